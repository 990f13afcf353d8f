/*
 * Finds cells of a table row by grid column, walking the row from its grid before and adding up
 * column spans. Each lookup by column gives FindCell its own test on a cell's first and last
 * column. With one column of grid before and spans 2 and 3, the cells cover columns 1 to 2 and 3
 * to 5, so column 0 has no cell. The vertical walk repeats such a lookup row by row.
 */
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"

namespace TdxTableCellLookups {

namespace {

// Calls AVisit(cell, first column, last column) for each cell until it answers true;
// answers that cell.
template <class TVisit>
TdxTableCell* FindCell(const TdxTableRow& ARow, TVisit&& AVisit) {
  int32_t start = ARow.Properties().GetGridBefore();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    const int32_t end = start + cell->GetColumnSpan() - 1;
    if (AVisit(*cell, start, end)) return cell;
    start = end + 1;
  }
  return nullptr;
}

}  // namespace

TdxTableCell* GetCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex) {
  return FindCell(ARow, [&](TdxTableCell&, int32_t AStart, int32_t AEnd) {
    return AStart <= AColumnIndex && AColumnIndex <= AEnd;
  });
}

TdxTableCell* GetCellByEndColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex) {
  return FindCell(ARow, [&](TdxTableCell&, int32_t, int32_t AEnd) { return AEnd == AColumnIndex; });
}

TdxTableCell* GetCellByStartColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex) {
  return FindCell(ARow, [&](TdxTableCell&, int32_t AStart, int32_t) { return AStart >= AColumnIndex; });
}

TdxTableCellList GetCellsByIntervalColumnIndex(const TdxTableRow& ARow, int32_t AStart, int32_t AEnd) {
  TdxTableCellList result;
  FindCell(ARow, [&](TdxTableCell& ACell, int32_t ACellStart, int32_t ACellEnd) {
    if (ACellEnd >= AStart && ACellStart <= AEnd) result.push_back(&ACell);
    // Answering false keeps the walk going to the end of the row.
    return false;
  });
  return result;
}

// Looks only downward, so the whole group comes back only when ACell is its first cell.
TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell) {
  TdxTableCellList result{&ACell};
  if (ACell.GetVerticalMerging() == TdxMergingState::None) return result;
  const int32_t column = ACell.GetStartColumnIndexConsiderRowGrid();
  for (TdxTableRow* row = ACell.Row()->GetNext(); row; row = row->GetNext()) {
    TdxTableCell* cell = GetCellByColumnIndex(*row, column);
    // A restarting cell begins another group, so it ends this one too.
    if (!cell || cell->GetVerticalMerging() != TdxMergingState::Continue) break;
    result.push_back(cell);
  }
  return result;
}

}  // namespace TdxTableCellLookups
