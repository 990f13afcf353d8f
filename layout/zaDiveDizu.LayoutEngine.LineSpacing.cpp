/*
 * Turns a paragraph's line spacing rule into row heights and baselines. GetLineSpacingCalculator
 * picks a calculator for the rule; its height methods serve a row that is filling or ending, and
 * FormatRow then places the boxes. For that, FormatRow creates a parameter calculator that fits
 * the rule, feeds it the boxes one by one, asks it for the baseline and sets each box's top from
 * it. The row's height must be final before FormatRow, since the at-least rule and multiples below
 * 1 derive the baseline from it. The box index ties the two passes together: a value stored for a
 * box is read back by the same index.
 */
#include "layout/zaDiveDizu.LayoutEngine.LineSpacing.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Format.h"

#include <algorithm>

namespace {

// A fixed spacing in layout units: the model value truncated, converted, at least 1.
int32_t FixedSpacing(float ALineSpacing, const TdxDocumentModelUnitToLayoutUnitConverter& AConverter) {
  // The fraction is dropped before conversion, so 12.7 is converted as 12. A spacing of 0.9
  // becomes 0 model units, and the lower bound of 1 keeps the row from having no height.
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
  // The readers keep a file's spacing within the model's range, but a program may set any
  // value: beyond it a row's height would overflow.
  const float spacing = TdxParagraphFormattingInfo::ClampLineSpacing(AType, ALineSpacing);
  switch (AType) {
    case T::Sesquialteral:
      return std::make_unique<TdxSesquialteralSpacingCalculator>();
    case T::Double:
      return std::make_unique<TdxDoubleSpacingCalculator>();
    // The test reads the raw ALineSpacing, not the clamped value, and is written as a negation
    // because NaN fails every comparison and so also ends up as single.
    case T::Multiple:
      // A document may carry a negative (or undefined) multiplier; the page must still be laid out.
      if (!(ALineSpacing >= 0)) return std::make_unique<TdxSingleSpacingCalculator>();
      // Zero passes the test above but would make the constructor throw, so it is replaced by 1.
      return std::make_unique<TdxMultipleSpacingCalculator>(spacing == 0 ? 1.0f : spacing);
    case T::Exactly:
      return std::make_unique<TdxExactlySpacingCalculator>(FixedSpacing(spacing, AConverter));
    case T::AtLeast:
      return std::make_unique<TdxAtLeastSpacingCalculator>(FixedSpacing(spacing, AConverter));
    default:
      return std::make_unique<TdxSingleSpacingCalculator>();
  }
}

// Rounds up by integer division: with a pitch of 20, a height of 41 gives 60 / 20 * 20 = 60, while
// 40 gives 59 / 20 * 20 = 40. Without a pitch, or for a height of zero or less, the value is
// returned as it came.
int32_t TdxLineSpacingCalculatorBase::SnapToLineGrid(int32_t AHeight) const {
  if (FLineGridPitch <= 0 || AHeight <= 0) return AHeight;
  return (AHeight + FLineGridPitch - 1) / FLineGridPitch * FLineGridPitch;
}

int32_t TdxLineSpacingCalculatorBase::CalculateSpacing(int32_t ARowHeight, int32_t AMaxAscentAndFree,
                                                       int32_t AMaxPictureHeight, int32_t AMaxDescent) const {
  // With neither ascent nor descent there is no text height to apply the rule to, so the row keeps
  // its height apart from the grid.
  if (AMaxAscentAndFree == 0 && AMaxDescent == 0) return SnapToLineGrid(ARowHeight);
  // On a grid the rule counts in grid lines: one and a half lines are one and a half pitches.
  const int32_t textHeight = SnapToLineGrid(AMaxAscentAndFree + AMaxDescent);
  const int32_t spacing = CalculateSpacingCore(textHeight);
  // A picture no taller than the text's ascent does not change the result.
  if (AMaxPictureHeight > AMaxAscentAndFree)
    return SnapToLineGrid(
        CalculateSpacingInlineObjectCase(ARowHeight, AMaxDescent, AMaxPictureHeight, spacing, textHeight));
  return spacing;
}

// Adds the space the rule gives the text to the height of the row with its picture, so the picture
// itself is not multiplied. Double spacing, text height 20 and row height 50 give 40 + 50 - 20 =
// 70.
int32_t TdxLineSpacingCalculatorBase::CalculateSpacingInlineObjectCase(int32_t ARowHeight, int32_t,
                                                                       int32_t, int32_t ASpacing,
                                                                       int32_t ATextHeight) const {
  return ASpacing + ARowHeight - ATextHeight;
}

// Taking the greater value means that a lower box added later cannot shrink the row.
int32_t TdxLineSpacingCalculatorBase::CalcRowHeight(int32_t AOldRowHeight, int32_t ANewBoxHeight) const {
  return SnapToLineGrid(std::max(AOldRowHeight, ANewBoxHeight));
}

// The picture stands on the baseline, so the descent below it is added: a picture of 46 and a
// descent of 4 need 50.
int32_t TdxLineSpacingCalculatorBase::CalcRowHeightFromInlineObject(int32_t AOldRowHeight, int32_t AMaxPictureHeight,
                                                                    int32_t AMaxDescent) const {
  return SnapToLineGrid(std::max(AOldRowHeight, AMaxPictureHeight + AMaxDescent));
}

// Single spacing adds nothing to the text, so the height is built from the picture and the descent
// alone; CalculateSpacing snaps it to the grid afterwards.
int32_t TdxSingleSpacingCalculator::CalculateSpacingInlineObjectCase(int32_t, int32_t AMaxDescent,
                                                                     int32_t AMaxPictureHeight, int32_t,
                                                                     int32_t) const {
  return AMaxPictureHeight + AMaxDescent;
}

TdxMultipleSpacingCalculator::TdxMultipleSpacingCalculator(float AMultiplier) : FMultiplier(AMultiplier) {
  // The negated test rejects NaN as well as zero and negative values.
  if (!(AMultiplier > 0)) {
    TzaDiveDizuExceptions::ThrowArgumentException(u"multiplier", Format(u"%g", {static_cast<double>(AMultiplier)}));
  }
}

int32_t TdxMultipleSpacingCalculator::CalculateSpacingCore(int32_t ARowHeight) const {
  // Truncates: a height of 21 with a multiplier of 1.25 is 26.25 and gives 26.
  return static_cast<int32_t>(static_cast<float>(ARowHeight) * FMultiplier);
}

// ---- box metrics ---------------------------------------------------------------

int32_t TdxRowBoxMetrics::CalcBoxAscentAndFree(const TdxBox& ABox) const { return ABox.CalcAscentAndFree(*FPieceTable); }
int32_t TdxRowBoxMetrics::CalcBoxDescent(const TdxBox& ABox) const { return ABox.CalcDescent(*FPieceTable); }
int32_t TdxRowBoxMetrics::CalcBaseBoxAscentAndFree(const TdxBox& ABox) const {
  return ABox.CalcBaseAscentAndFree(*FPieceTable);
}
int32_t TdxRowBoxMetrics::CalcBaseBoxDescent(const TdxBox& ABox) const { return ABox.CalcBaseDescent(*FPieceTable); }

// The result is added to a box's top when it is aligned, so a positive value moves the box down
// and a negative one up. Boxes whose run is not a text run are not shifted.
int32_t TdxRowBoxMetrics::CalculateSubscriptOrSuperScriptOffset(const TdxBox& ABox) const {
  const auto* run = dynamic_cast<const TdxTextRunBase*>(ABox.GetRun(*FPieceTable));
  if (!run) return 0;
  switch (run->GetScript()) {
    case TdxCharacterFormattingScript::Subscript:
      return ABox.GetFontInfo(*FPieceTable).SubscriptOffset().Y;
    case TdxCharacterFormattingScript::Superscript:
      return ABox.GetFontInfo(*FPieceTable).SuperscriptOffset().Y;
    default:
      return 0;
  }
}

// ---- baselines -----------------------------------------------------------------

std::vector<TdxBox*> TdxLineSpacingCalculatorBase::GetRowContentBoxes(const TdxRow& ARow) {
  const TdxBoxCollection& boxes = ARow.Boxes();
  std::vector<TdxBox*> result;
  result.reserve(static_cast<size_t>(boxes.GetCount()) + 1);
  for (int32_t i = 0; i < boxes.GetCount(); ++i) result.push_back(boxes.GetItem(i));
  // The number goes last, so the row's own boxes keep the same indexes here as in the row.
  if (TdxBox* numberingListBox = ARow.NumberingListBox()) result.push_back(numberingListBox);
  return result;
}

std::unique_ptr<TdxRowSpacingParametersCalculatorBase> TdxLineSpacingCalculatorBase::CreateParametersCalculator(
    const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const {
  return std::make_unique<TdxRowSpacingParametersCalculator>(AFormatter, AParameterCount);
}

// The multiplier is passed on because values below 1 need a different baseline.
std::unique_ptr<TdxRowSpacingParametersCalculatorBase> TdxMultipleSpacingCalculator::CreateParametersCalculator(
    const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const {
  return std::make_unique<TdxMultipleSpacingParametersCalculator>(AFormatter, AParameterCount, FMultiplier);
}

// The baseline was derived from the spacing when this calculator was built, so the boxes' metrics
// cannot move it.
std::unique_ptr<TdxRowSpacingParametersCalculatorBase> TdxExactlySpacingCalculator::CreateParametersCalculator(
    const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const {
  return std::make_unique<TdxExactlyRowSpacingParametersCalculator>(AFormatter, AParameterCount, FBaseLineOffset);
}

std::unique_ptr<TdxRowSpacingParametersCalculatorBase> TdxAtLeastSpacingCalculator::CreateParametersCalculator(
    const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const {
  return std::make_unique<TdxAtLeastRowSpacingParametersCalculator>(AFormatter, AParameterCount);
}

// Runs in two passes, because the baseline depends on the whole row: the first collects metrics
// from each box, the second moves the boxes. A row with neither boxes nor a number is left
// untouched, its baseline offset included.
void TdxLineSpacingCalculatorBase::FormatRow(const TdxRowBoxMetrics& AFormatter, TdxRow& ARow) const {
  const std::vector<TdxBox*> boxes = GetRowContentBoxes(ARow);
  if (boxes.empty()) return;
  const auto parameters = CreateParametersCalculator(AFormatter, static_cast<int32_t>(boxes.size()));
  for (size_t i = 0; i < boxes.size(); ++i) parameters->ProcessBox(*boxes[i], static_cast<int32_t>(i));
  // The parameter calculators give an offset that excludes the space before; it is added here
  // once. A calculator that starts from the full row height must therefore subtract it first.
  ARow.SetBaseLineOffset(parameters->CalculateRowBaseLineOffset(ARow) + ARow.SpaceBefore());
  AlignRowBoxesToBaseLine(AFormatter, ARow, boxes, *parameters);
}

// Moves boxes vertically and keeps their heights. With the row's top at 100, a baseline offset of
// 30 and a stored value of 18, an unshifted box gets its top at 112.
void TdxLineSpacingCalculatorBase::AlignRowBoxesToBaseLine(
    const TdxRowBoxMetrics& AFormatter, TdxRow& ARow, const std::vector<TdxBox*>& ABoxes,
    const TdxRowSpacingParametersCalculatorBase& AParameters) const {
  const int32_t baseLine = ARow.Bounds().Top + ARow.BaseLineOffset();
  for (size_t i = 0; i < ABoxes.size(); ++i) {
    TdxBox& box = *ABoxes[i];
    TdxRect bounds = box.Bounds();
    const int32_t height = bounds.Height();
    bounds.Top = baseLine - AParameters.ParameterValue(static_cast<int32_t>(i)) +
                 AFormatter.CalculateSubscriptOrSuperScriptOffset(box);
    bounds.Bottom = bounds.Top + height;
    box.SetBounds(bounds);
  }
}

// ---- parameter calculators -------------------------------------------------------

void TdxRowSpacingParametersCalculatorBase::ProcessParameterValue(const TdxBox& ABox, int32_t AValue) {
  // Keeps separate maxima for line breaks, visible content and white space, so that the choice
  // between them can wait until the whole row is seen. The line break test comes first and wins
  // over the white space test.
  int32_t& maximum = ABox.IsLineBreak()          ? FMaxMarkParameterValue
                     : ABox.IsNotWhiteSpaceBox() ? FMaxParameterValue
                                                 : FMaxSpaceParameterValue;
  maximum = std::max(maximum, AValue);
}

// Visible content decides if it has a positive value, then line breaks, then spaces. A space of 40
// beside text of 16 therefore gives 16, while a row of spaces alone still gets a value from them.
// The maxima start at 0, so the result is never negative.
int32_t TdxRowSpacingParametersCalculatorBase::CalculateActualMaxParameterValue() const {
  if (FMaxParameterValue > 0) return FMaxParameterValue;
  if (FMaxMarkParameterValue > 0) return FMaxMarkParameterValue;
  return FMaxSpaceParameterValue;
}

// Uses two measures: the base ascent goes into the row's maximum, and the box's own ascent is
// stored to position that box.
void TdxRowSpacingParametersCalculator::ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) {
  ProcessParameterValue(ABox, Formatter().CalcBaseBoxAscentAndFree(ABox));
  SetParameterValue(ABoxIndex, Formatter().CalcBoxAscentAndFree(ABox));
}

void TdxDescentParametersCalculator::ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) {
  const int32_t descent = Formatter().CalcBoxDescent(ABox);
  ProcessParameterValue(ABox, descent);
  SetParameterValue(ABoxIndex, descent);
}

// This calculator serves as a collector of descents for the multiple rule, which reads its maximum
// and never asks it for a baseline.
int32_t TdxDescentParametersCalculator::CalculateRowBaseLineOffset(const TdxRow&) const {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(u"CalculateRowBaseLineOffset");
}

TdxMultipleSpacingParametersCalculator::TdxMultipleSpacingParametersCalculator(const TdxRowBoxMetrics& AFormatter,
                                                                               int32_t AParameterCount,
                                                                               float AMultiplier)
    : TdxRowSpacingParametersCalculator(AFormatter, AParameterCount), FMultiplier(AMultiplier) {
  // The pointer also acts as the flag for a compressed row: it stays null for a multiplier of 1 or
  // more, and the descents are then not measured.
  if (AMultiplier < 1)
    FDescentParametersCalculator = std::make_unique<TdxDescentParametersCalculator>(AFormatter, AParameterCount);
}

void TdxMultipleSpacingParametersCalculator::ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) {
  TdxRowSpacingParametersCalculator::ProcessBox(ABox, ABoxIndex);
  if (FDescentParametersCalculator) FDescentParametersCalculator->ProcessBox(ABox, ABoxIndex);
}

// Raises the baseline by the amount that ascent and descent exceed the row height. Ascent 16,
// descent 4 and height 12 overflow by 8, so the baseline is at 8 and the descent still fits; the
// top of the text is what goes beyond the row. From a height of 20 up the offset stays 16.
int32_t TdxMultipleSpacingParametersCalculator::CalculateRowBaseLineOffset(const TdxRow& ARow) const {
  const int32_t ascent = CalculateActualMaxParameterValue();
  if (!FDescentParametersCalculator) return ascent;
  const int32_t descent = FDescentParametersCalculator->CalculateActualMaxParameterValue();
  return ascent - std::max(0, descent + ascent - ARow.GetHeight());
}

// Stores the value for alignment but leaves the maxima at 0, as this rule's baseline does not use
// them.
void TdxExactlyRowSpacingParametersCalculator::ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) {
  SetParameterValue(ABoxIndex, Formatter().CalcBoxAscentAndFree(ABox));
}

// Here the maximum gathered is the descent, not the ascent, because the baseline is measured up
// from the row's bottom. The stored value is still the ascent, which alignment needs.
void TdxAtLeastRowSpacingParametersCalculator::ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) {
  if (ABox.IsInlinePicture()) FMaxPictureHeight = std::max(FMaxPictureHeight, ABox.Bounds().Height());
  ProcessParameterValue(ABox, Formatter().CalcBaseBoxDescent(ABox));
  SetParameterValue(ABoxIndex, Formatter().CalcBoxAscentAndFree(ABox));
}

// Height 40, descent 4 and space before 6 give 30; FormatRow adds the 6 back, so the baseline lies
// at 36, leaving 4 below it for the descent. A row marked as the paragraph's last uses its stored
// original height instead of its current one.
int32_t TdxAtLeastRowSpacingParametersCalculator::CalculateRowBaseLineOffsetCore(const TdxRow& ARow) const {
  const int32_t height = ARow.GetLastParagraphRow() ? ARow.LastParagraphRowOriginalHeight() : ARow.GetHeight();
  return height - CalculateActualMaxParameterValue() - ARow.SpaceBefore();
}

// The offset is at least the tallest inline picture's height, so that much room remains above the
// baseline: a picture of 50 overrides a computed 30.
int32_t TdxAtLeastRowSpacingParametersCalculator::CalculateRowBaseLineOffset(const TdxRow& ARow) const {
  return std::max(FMaxPictureHeight, CalculateRowBaseLineOffsetCore(ARow));
}
