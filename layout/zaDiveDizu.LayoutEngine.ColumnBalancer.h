#pragma once

// Balances the columns of a section that a Continuous section ends: on the section's last
// page its text fills the columns to one height, the lowest that holds it, and the next
// section goes on right below. The section's last area is laid out again with its bottom
// moved up to that height, then down by a row's height at a time while the text does not
// fit in it.

#include "model/zaDiveDizu.DocumentModel.Core.h"

#include <cstdint>
#include <set>
#include <tuple>

class TdxDocumentFormattingController;
class TdxPageArea;

class TdxColumnBalancer {
public:
  // The heights tried before the area keeps its full height.
  static constexpr int32_t MaxTries = 6;

  // Called once the last paragraph of section ASectionIndex is laid out: whether its last
  // area is to be laid out again from AFrom, the area's bounds already set for it.
  bool Balance(TdxDocumentFormattingController& AController, int32_t ASectionIndex, TdxDocumentModelPosition& AFrom);
  // Once the layout was reset to AFrom: the controllers go on in the area as bounded.
  void ContinueInBalancedArea(TdxDocumentFormattingController& AController) const;
  // The document changed: every section is balanced anew.
  void Clear();

private:
  using TKey = std::tuple<int32_t, int32_t, int32_t>;  // section, page index, area top

  bool Start(TdxDocumentFormattingController& AController, const TKey& AKey, TdxPageArea& AArea,
             TdxDocumentModelPosition& AFrom);
  bool Retry(TdxDocumentFormattingController& AController, TdxDocumentModelPosition& AFrom);
  void SetAreaBottom(TdxDocumentFormattingController& AController, int32_t ABottom) const;
  TdxPageArea* BalancedArea(TdxDocumentFormattingController& AController) const;

  std::set<TKey> FSettled;
  bool FActive = false;
  TKey FKey{-1, -1, 0};
  int32_t FAreaIndex = 0;
  TdxDocumentModelPosition FFrom;
  int32_t FFullBottom = 0;
  int32_t FBottom = 0;
  int32_t FStep = 0;
  int32_t FTries = 0;
};
