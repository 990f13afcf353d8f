#pragma once

// The tab stops of the paragraph being formatted: the next stop after a position,
// the widths of centre, right and decimal tabs once the text after them is known,
// and the leader characters that fill a tab.

#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxBoxCollection;
class TdxBoxMeasurer;
class TdxCustomDocumentModel;
class TdxCustomPieceTable;
class TdxFontInfo;
class TdxRow;
class TdxSimpleParagraph;
class TdxTabSpaceBox;

class TdxTabsController {
public:
  TdxTabsController() = default;

  int32_t ColumnLeft() const { return FColumnLeft; }
  void SetColumnLeft(int32_t AValue) { FColumnLeft = AValue; }
  int32_t ParagraphRight() const { return FParagraphRight; }
  void SetParagraphRight(int32_t AValue) { FParagraphRight = AValue; }
  const TdxTabFormattingInfo& Tabs() const { return *FTabs; }
  bool SingleDecimalTabInTable() const { return FSingleDecimalTabInTable; }

  void BeginParagraph(const TdxSimpleParagraph& AParagraph);
  // The first stop after APos (model units), else a default stop at the next
  // multiple of the document's default tab width.
  TdxTabInfo GetNextTab(int32_t APos) const;

  void SaveLastTabPosition(int32_t ABoxIndex) { FTabStack.push_back(ABoxIndex); }
  // Forgets the open tab when its box was removed from the row.
  void UpdateLastTabPosition(int32_t ABoxesCount);
  void ClearLastTabPosition() { FTabStack.clear(); }
  bool HasOpenTab() const { return !FTabStack.empty(); }
  int32_t LastTabPosition() const { return FTabStack.back(); }

  // The width of the last open centre, right or decimal tab now that the text after
  // it is in the row (left tabs 0; 0 when no tab is open). A tab box takes the width;
  // without one (a cell's single decimal tab) the row's text offset grows by it.
  int32_t CalcLastTabWidth(TdxRow& ARow, TdxBoxMeasurer& AMeasurer);
  // Where the decimal separator of the text in boxes AFrom..ATo begins.
  int32_t FindDecimalPointPosition(const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ARowLeft,
                                   TdxBoxMeasurer& AMeasurer, int32_t ATo) const;

  // -1 without a leader, else how many leader characters the box holds as they are drawn;
  // the leader text is left measured in the measurer's cache.
  static int32_t CalculateLeaderCount(const TdxTabSpaceBox& ABox, const TdxCustomPieceTable& APieceTable,
                                      TdxBoxMeasurer& AMeasurer);
  static char16_t GetTabLeaderCharacter(TzaDiveDizuTabLeaderType ALeaderType);
  static int32_t GetTabLeaderCharacterWidth(TzaDiveDizuTabLeaderType ALeaderType, const TdxFontInfo& AFontInfo);
  // -1 without a leader, else how many leader characters fill AWidth (a width below 1 counts as 1).
  static int32_t CalculateLeaderCount(TzaDiveDizuTabLeaderType ALeaderType, int32_t AWidth, int32_t ALeaderWidth);

  // The default tab width of a document in model units; 0 for a document without properties.
  static int32_t GetDefaultTabWidth(const TdxCustomDocumentModel& ADocumentModel);

private:
  int32_t CalcLastRightTabWidth(int32_t ATabPosition, int32_t ALastRight) const;
  int32_t CalcLastCenterTabWidth(int32_t ATabPosition, int32_t ATabLeft, int32_t ALastRight) const;
  int32_t CalcLastDecimalTabWidth(int32_t ATabPosition, int32_t ADecimalPoint, int32_t ALastRight) const;
  // Text within the paragraph ends at the paragraph's right edge at the latest.
  int32_t AdjustAlignedTabWidth(int32_t ATabPosition, int32_t AWidth, int32_t ALastRight) const;
  std::unique_ptr<TdxTabFormattingInfo> ObtainTabs(const TdxSimpleParagraph& AParagraph) const;

  int32_t FColumnLeft = 0;
  int32_t FParagraphRight = 0;
  TdxCustomDocumentModel* FDocumentModel = nullptr;
  std::unique_ptr<TdxTabFormattingInfo> FTabs = std::make_unique<TdxTabFormattingInfo>();
  // Box indexes of tabs whose width is still open; -1 for a table cell's single decimal tab.
  std::vector<int32_t> FTabStack;
  TdxCustomPieceTable* FPieceTable = nullptr;
  const TdxSimpleParagraph* FParagraph = nullptr;
  bool FSingleDecimalTabInTable = false;
};
