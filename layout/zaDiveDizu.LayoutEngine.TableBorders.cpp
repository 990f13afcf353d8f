/*
 * Finds cells in a table row by grid column and works out which vertical border, and how wide,
 * belongs to a cell's left or right side. The look-ups count columns from the row's grid before
 * and add up cell spans on each call, with nothing cached. The border methods weigh a cell against
 * its direct neighbour in the row, and the width methods repeat that over a vertical merge and
 * keep the largest. A column number has meaning only together with the index kind, model or
 * layout, it was counted in.
 */
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"

#include <algorithm>

// ---- vertical border calculator ----

namespace {

// Use the same ALayoutIndex here and in ColumnSpan within one walk, or the sums mix two grids.
int32_t GridBefore(TdxTableRow& ARow, bool ALayoutIndex) {
  return ALayoutIndex ? ARow.LayoutProperties().FGridBefore : ARow.GetGridBefore();
}

int32_t ColumnSpan(TdxTableCell& ACell, bool ALayoutIndex) {
  return ALayoutIndex ? ACell.LayoutProperties().FColumnSpan : ACell.GetColumnSpan();
}

// Spacing in another unit type counts as none, so neighbouring cells then still share one border.
bool HasPositiveSpacing(const TdxTableRow& ARow) {
  const TdxCellSpacing& spacing = ARow.GetCellSpacing();
  return spacing.GetType() == TdxWidthUnitType::ModelUnits && spacing.GetValue() > 0;
}

}  // namespace

// Uses model values only. With a grid before of 1 and spans 2 and 3 the cells cover columns 1 to 2
// and 3 to 5, so column 3 gives the second cell, while 0 and 6 give null.
TdxTableCell* TdxTableCellVerticalBorderCalculator::GetCellByColumnIndex(const TdxTableRow& ARow,
                                                                        int32_t AColumnIndex) {
  int32_t start = ARow.GetGridBefore();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    const int32_t end = start + cell->GetColumnSpan() - 1;
    if (start <= AColumnIndex && AColumnIndex <= end) return cell;
    start = end + 1;
  }
  return nullptr;
}

TdxTableCell* TdxTableCellVerticalBorderCalculator::GetCellByEndColumnIndex(const TdxTableRow& ARow,
                                                                           int32_t AColumnIndex) {
  TdxTableCell* cell = GetCellByColumnIndex(ARow, AColumnIndex);
  if (!cell) return nullptr;
  // A cell running on past AColumnIndex does not count, so the one before it is taken. With spans
  // 2 and 3 from column 0, column 3 lies inside the second cell (2 to 4) and gives the first,
  // while column 4 gives the second. Inside the row's first cell the result is null.
  if (AColumnIndex >= GetStartColumnIndex(*cell, false) + cell->GetColumnSpan() - 1) return cell;
  const int32_t index = cell->GetIndexInRow();
  return index > 0 ? ARow.Cells().GetItem(index - 1) : nullptr;
}

TdxTableCell* TdxTableCellVerticalBorderCalculator::GetCellByStartColumnIndex(TdxTableRow& ARow,
                                                                             int32_t AStartColumnIndex,
                                                                             bool ALayoutIndex) {
  int32_t start = GridBefore(ARow, ALayoutIndex);
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    // Takes the first cell starting at or after the column, not the one covering it: with spans 2
    // and 3 from column 0, column 1 gives the second cell.
    if (start >= AStartColumnIndex) return cell;
    start += ColumnSpan(*cell, ALayoutIndex);
  }
  return nullptr;
}

TdxTableCellList TdxTableCellVerticalBorderCalculator::GetCellsByIntervalColumnIndex(const TdxTableRow& ARow,
                                                                                    int32_t AStartColumnIndex,
                                                                                    int32_t AEndColumnIndex) {
  TdxTableCellList result;
  for (int32_t column = AStartColumnIndex; column <= AEndColumnIndex;) {
    TdxTableCell* cell = GetCellByColumnIndex(ARow, column);
    // An interval that starts in the grid before gives an empty list, even if cells follow further
    // on.
    if (!cell) break;
    result.push_back(cell);
    column = GetStartColumnIndex(*cell, false) + cell->GetColumnSpan();
  }
  return result;
}

int32_t TdxTableCellVerticalBorderCalculator::GetStartColumnIndex(TdxTableCell& ACell, bool ALayoutIndex) {
  TdxTableRow& row = *ACell.Row();
  int32_t result = GridBefore(row, ALayoutIndex);
  for (int32_t i = 0, index = ACell.GetIndexInRow(); i < index; ++i) result += ColumnSpan(*row.Cells().GetItem(i), ALayoutIndex);
  return result;
}

// The start column, a walk over the cells before, is counted only for a merge's first cell.
TdxTableCellList TdxTableCellVerticalBorderCalculator::GetVerticalSpanCells(TdxTableCell& ACell, bool ALayoutIndex) {
  // A cell that continues a merge is returned alone too; a group is gathered only from its first
  // cell.
  if (ACell.GetVerticalMerging() != TdxMergingState::Restart) return {&ACell};
  return GetVerticalSpanCells(ACell, GetStartColumnIndex(ACell, ALayoutIndex), ALayoutIndex);
}

TdxTableCellList TdxTableCellVerticalBorderCalculator::GetVerticalSpanCells(TdxTableCell& ACell,
                                                                           int32_t AStartColumnIndex,
                                                                           bool ALayoutIndex) {
  TdxTableCellList result{&ACell};
  if (ACell.GetVerticalMerging() != TdxMergingState::Restart) return result;
  for (TdxTableRow* row = ACell.Row()->GetNext(); row; row = row->GetNext()) {
    TdxTableCell* cell = GetCellByStartColumnIndex(*row, AStartColumnIndex, ALayoutIndex);
    // The first row without a continuing cell closes the group, so a later merge further down is
    // not joined to it.
    if (!cell || cell->GetVerticalMerging() != TdxMergingState::Continue) break;
    result.push_back(cell);
  }
  return result;
}

const TdxBorderInfo& TdxTableCellVerticalBorderCalculator::GetLeftBorder(const TdxTableBorderCalculator& ACalculator,
                                                                         const TdxTableCell& ACell) const {
  const int32_t index = ACell.GetIndexInRow();
  // Spaced cells keep their own borders, and the first cell has no neighbour to compare with.
  if (HasPositiveSpacing(*ACell.Row()) || index == 0) return ACell.GetActualLeftCellBorder();
  const TdxTableCell& neighbour = *ACell.Row()->Cells().GetItem(index - 1);
  return *ACalculator.GetVerticalBorderSource(*FTable, &neighbour.GetActualRightCellBorder(),
                                              &ACell.GetActualLeftCellBorder());
}

const TdxBorderInfo& TdxTableCellVerticalBorderCalculator::GetRightBorder(const TdxTableBorderCalculator& ACalculator,
                                                                          const TdxTableCell& ACell) const {
  TdxTableCell* neighbour = ACell.GetNextCellInRow();
  if (HasPositiveSpacing(*ACell.Row()) || !neighbour) return ACell.GetActualRightCellBorder();
  return *ACalculator.GetVerticalBorderSource(*FTable, &neighbour->GetActualLeftCellBorder(),
                                              &ACell.GetActualRightCellBorder());
}

int32_t TdxTableCellVerticalBorderCalculator::GetLeftBorderWidth(const TdxTableBorderCalculator& ACalculator,
                                                                 TdxTableCell& ACell, bool ALayoutIndex) const {
  // The rows of a merge can have different neighbours and so different borders: widths of 2, 6 and
  // 4 give 6.
  int32_t result = 0;
  for (TdxTableCell* cell : GetVerticalSpanCells(ACell, ALayoutIndex))
    result = std::max(result, ACalculator.GetActualWidth(GetLeftBorder(ACalculator, *cell)));
  return result;
}

int32_t TdxTableCellVerticalBorderCalculator::GetRightBorderWidth(const TdxTableBorderCalculator& ACalculator,
                                                                  TdxTableCell& ACell) const {
  int32_t result = 0;
  // The group is gathered by layout columns here, where GetLeftBorderWidth leaves that choice to
  // its caller.
  for (TdxTableCell* cell : GetVerticalSpanCells(ACell, true))
    result = std::max(result, ACalculator.GetActualWidth(GetRightBorder(ACalculator, *cell)));
  return result;
}
