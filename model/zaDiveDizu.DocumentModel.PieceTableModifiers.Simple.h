#pragma once

// The inserters of a simple story: text, paragraph marks, inline pictures, separators.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <memory>

class TdxSimpleTextInserter : public TdxObjectInserter {
public:
  using TdxObjectInserter::TdxObjectInserter;

  bool CanMerge(int32_t ALogPosition) override;
  void Merge(int32_t ALogPosition, int32_t AParagraphIndex) override;
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;
};

class TdxParagraphInserter : public TdxObjectInserter {
public:
  explicit TdxParagraphInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;
};

class TdxInlinePictureInserter : public TdxObjectInserter {
public:
  TdxInlinePictureInserter(TdxSimplePieceTable* APieceTable, const TdxOfficeImageReference& AImage, float AScaleX,
                           float AScaleY, TdxAlphaColor AFillColor = 0, bool AUseScreenDpi = false);
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;

private:
  TdxAlphaColor FFillColor;
  std::unique_ptr<TdxOfficeImageReference> FImage;
  float FScaleX;
  float FScaleY;
  bool FUseScreenDpi;
};

class TdxSeparatorTextRunInserter : public TdxObjectInserter {
public:
  explicit TdxSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;
};

std::unique_ptr<TdxObjectInserter> CreateSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable);
