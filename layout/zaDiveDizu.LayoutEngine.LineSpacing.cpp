#include "layout/zaDiveDizu.LayoutEngine.LineSpacing.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Format.h"

#include <algorithm>

namespace {

// A fixed spacing in layout units: the model value truncated, converted, at least 1.
int32_t FixedSpacing(float ALineSpacing, const TdxDocumentModelUnitToLayoutUnitConverter& AConverter) {
  return std::max(1, AConverter.ToLayoutUnits(static_cast<int32_t>(ALineSpacing)));
}

}  // namespace

std::unique_ptr<TdxLineSpacingCalculatorBase> TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(
    const TdxSimpleParagraph& AParagraph) {
  return GetLineSpacingCalculator(AParagraph.GetLineSpacingType(), AParagraph.GetLineSpacing(),
                                  AParagraph.PieceTable()->DocumentModel()->ToDocumentLayoutUnitConverter());
}

std::unique_ptr<TdxLineSpacingCalculatorBase> TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(
    TzaDiveDizuParagraphLineSpacing AType, float ALineSpacing,
    const TdxDocumentModelUnitToLayoutUnitConverter& AConverter) {
  using T = TzaDiveDizuParagraphLineSpacing;
  switch (AType) {
    case T::Sesquialteral:
      return std::make_unique<TdxSesquialteralSpacingCalculator>();
    case T::Double:
      return std::make_unique<TdxDoubleSpacingCalculator>();
    case T::Multiple:
      // A document may carry a negative (or undefined) multiplier; the page must still be laid out.
      if (!(ALineSpacing >= 0)) return std::make_unique<TdxSingleSpacingCalculator>();
      return std::make_unique<TdxMultipleSpacingCalculator>(ALineSpacing == 0 ? 1.0f : ALineSpacing);
    case T::Exactly:
      return std::make_unique<TdxExactlySpacingCalculator>(FixedSpacing(ALineSpacing, AConverter));
    case T::AtLeast:
      return std::make_unique<TdxAtLeastSpacingCalculator>(FixedSpacing(ALineSpacing, AConverter));
    default:
      return std::make_unique<TdxSingleSpacingCalculator>();
  }
}

int32_t TdxLineSpacingCalculatorBase::CalculateSpacing(int32_t ARowHeight, int32_t AMaxAscentAndFree,
                                                       int32_t AMaxPictureHeight, int32_t AMaxDescent) const {
  if (AMaxAscentAndFree == 0 && AMaxDescent == 0) return ARowHeight;
  const int32_t textHeight = AMaxAscentAndFree + AMaxDescent;
  const int32_t spacing = CalculateSpacingCore(textHeight);
  if (AMaxPictureHeight > AMaxAscentAndFree)
    return CalculateSpacingInlineObjectCase(ARowHeight, AMaxDescent, AMaxPictureHeight, spacing, textHeight);
  return spacing;
}

int32_t TdxLineSpacingCalculatorBase::CalculateSpacingInlineObjectCase(int32_t ARowHeight, int32_t,
                                                                       int32_t, int32_t ASpacing,
                                                                       int32_t ATextHeight) const {
  return ASpacing + ARowHeight - ATextHeight;
}

int32_t TdxLineSpacingCalculatorBase::CalcRowHeight(int32_t AOldRowHeight, int32_t ANewBoxHeight) const {
  return std::max(AOldRowHeight, ANewBoxHeight);
}

int32_t TdxLineSpacingCalculatorBase::CalcRowHeightFromInlineObject(int32_t AOldRowHeight, int32_t AMaxPictureHeight,
                                                                    int32_t AMaxDescent) const {
  return std::max(AOldRowHeight, AMaxPictureHeight + AMaxDescent);
}

int32_t TdxSingleSpacingCalculator::CalculateSpacingInlineObjectCase(int32_t, int32_t AMaxDescent,
                                                                     int32_t AMaxPictureHeight, int32_t,
                                                                     int32_t) const {
  return AMaxPictureHeight + AMaxDescent;
}

TdxMultipleSpacingCalculator::TdxMultipleSpacingCalculator(float AMultiplier) : FMultiplier(AMultiplier) {
  if (!(AMultiplier > 0)) {
    TzaDiveDizuExceptions::ThrowArgumentException(u"multiplier", Format(u"%g", {static_cast<double>(AMultiplier)}));
  }
}

int32_t TdxMultipleSpacingCalculator::CalculateSpacingCore(int32_t ARowHeight) const {
  return static_cast<int32_t>(static_cast<float>(ARowHeight) * FMultiplier);
}
