/*
 * Computes how much vertical room borders, top margins and cell spacing take at a separator
 * between table rows. Separator i lies above row i, and the separator numbered like the row count
 * lies below the last row. CreateCalculator picks the variant by cell spacing and position;
 * CalculateBottomTextIndent then runs that variant's core in model units and converts the result
 * to layout units. The variants without spacing also hand the border segments they used back to
 * the caller.
 */
#include "layout/zaDiveDizu.LayoutEngine.BottomTextIndent.h"

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"

#include <algorithm>

namespace {

// A margin given in any type other than model units counts as 0.
int32_t TopMargin(const TdxTableCell& ACell) {
  const TdxMarginUnitBase& margin = ACell.GetActualTopMargin();
  return margin.GetType() == TdxWidthUnitType::ModelUnits ? margin.GetValue() : 0;
}

// The largest AValue over the row's cells.
template <class TValue>
int32_t MaxOverCells(const TdxTableRow& ARow, TValue AValue) {
  // Starting at 0 means that a row without cells gives 0 and the result is never negative.
  int32_t result = 0;
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) result = std::max(result, AValue(*ARow.Cells().GetItem(i)));
  return result;
}

}  // namespace

// The row index is capped to a real row: with 3 rows, separator 3 uses row 2. The table needs at
// least one row, or the index would be -1.
TdxBottomTextIndentCalculatorBase::TdxBottomTextIndentCalculatorBase(
    const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable, int32_t ARowSeparatorIndex)
    : FRowIndex(std::min(ARowSeparatorIndex, ATable.Rows().Count() - 1)), FRowSeparatorIndex(ARowSeparatorIndex),
      FConverter(&AConverter), FTable(&ATable) {}

std::unique_ptr<TdxBottomTextIndentCalculatorBase> TdxBottomTextIndentCalculatorBase::CreateCalculator(
    const TdxDocumentModelUnitToLayoutUnitConverter& AConverter, TdxTable& ATable, int32_t ARowSeparatorIndex) {
  const int32_t rowCount = ATable.Rows().Count();
  const TdxTableRow& row = *ATable.Rows().GetItem(std::min(ARowSeparatorIndex, rowCount - 1));
  // Spacing is tested first because its calculator handles the top and bottom separators itself.
  // Without spacing, the separator below the last row needs a variant of its own.
  if (GetActualCellSpacing(row) > 0)
    return std::make_unique<TdxSpacingBottomTextIndentCalculator>(AConverter, ATable, ARowSeparatorIndex);
  if (ARowSeparatorIndex < rowCount)
    return std::make_unique<TdxNoSpacingBottomTextIndentCalculator>(AConverter, ATable, ARowSeparatorIndex);
  return std::make_unique<TdxNoSpacingLastAnchorBottomTextIndentCalculator>(AConverter, ATable, ARowSeparatorIndex);
}

// ABorders is an output: the core either replaces it with a new list or sets it to null when there
// is spacing.
int32_t TdxBottomTextIndentCalculatorBase::CalculateBottomTextIndent(
    std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) {
  return FConverter->ToLayoutUnits(CalculateBottomTextIndentCore(ABorders));
}

int32_t TdxNoSpacingBottomTextIndentCalculator::CalculateBottomTextIndentCore(
    std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) {
  ABorders = std::make_unique<TdxHorizontalCellBordersInfoList>(GetBordersInfo());
  int32_t result = 0;
  // The widest segment decides. A border of 15 over a margin of 30 gives 45 and beats a border of
  // 20 without a margin. A segment without a border is skipped together with its cell's margin.
  for (const TdxHorizontalCellBordersInfo& segment : *ABorders)
    if (segment.FBorder) result = std::max(result, GetBottomTextIndentForCell(segment));
  return result;
}

TdxHorizontalCellBordersInfoList TdxNoSpacingBottomTextIndentCalculator::GetBordersInfo() const {
  return TdxTableCellHorizontalBorderCalculator(Table()).GetTopBorders(*Table().Rows().GetItem(RowIndex()));
}

int32_t TdxNoSpacingBottomTextIndentCalculator::GetBottomTextIndentForCell(
    const TdxHorizontalCellBordersInfo& ASegment) const {
  return GetActualBorderWidth(*ASegment.FBorder) + (ASegment.FBelowCell ? TopMargin(*ASegment.FBelowCell) : 0);
}

TdxHorizontalCellBordersInfoList TdxNoSpacingLastAnchorBottomTextIndentCalculator::GetBordersInfo() const {
  return TdxTableCellHorizontalBorderCalculator(Table()).GetBottomBorders(*Table().GetLastRow());
}

int32_t TdxNoSpacingLastAnchorBottomTextIndentCalculator::GetBottomTextIndentForCell(
    const TdxHorizontalCellBordersInfo& ASegment) const {
  // The width comes from the bottom border of the cell above, not from the segment's own border.
  // No margin is added, as no row follows.
  return ASegment.FAboveCell ? GetActualBorderWidth(ASegment.FAboveCell->GetActualBottomCellBorder()) : 0;
}

int32_t TdxSpacingBottomTextIndentCalculator::CalculateBottomTextIndentCore(
    std::unique_ptr<TdxHorizontalCellBordersInfoList>& ABorders) {
  ABorders.reset();
  // Borders are not shared when cells are spaced apart, so both sides add up. A bottom border of
  // 10 above, 30 for top border and margin below and a spacing of 15 give 55.
  return GetMaxBottomBorderCell(RowSeparatorIndex() - 1) + GetMaxTopBorderCell(RowSeparatorIndex()) +
         GetActualCellSpacing(*Table().Rows().GetItem(RowIndex()));
}

int32_t TdxSpacingBottomTextIndentCalculator::GetMaxBottomBorderCell(int32_t ARowIndex) const {
  // Nil, None and Disabled measure 0.
  if (ARowIndex < 0) return GetActualBorderWidth(Table().GetActualTopBorder());
  return MaxOverCells(*Table().Rows().GetItem(ARowIndex), [](const TdxTableCell& ACell) {
    return GetActualBorderWidth(ACell.GetActualBottomCellBorder());
  });
}

int32_t TdxSpacingBottomTextIndentCalculator::GetMaxTopBorderCell(int32_t ARowIndex) const {
  // Below the last row the table's bottom border stands in, without a margin.
  if (ARowIndex >= Table().Rows().Count()) return GetActualBorderWidth(Table().GetActualBottomBorder());
  return MaxOverCells(*Table().Rows().GetItem(ARowIndex), [](const TdxTableCell& ACell) {
    // Border and margin are added per cell before the maximum is taken: cells with 10 + 0 and 5 +
    // 20 give 25, not 30.
    return GetActualBorderWidth(ACell.GetActualTopCellBorder()) + TopMargin(ACell);
  });
}
