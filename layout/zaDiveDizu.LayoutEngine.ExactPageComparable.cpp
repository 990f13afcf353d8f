/*
 * Tells whether a log position lies before, inside or after a page, page area or column. Pages and
 * areas pass the question down to their first and last children until a column answers it. A
 * column goes by its own first and last positions, unless the position belongs to a table cell
 * whose table has a piece in that column; the table piece or the cell's rows there then decide.
 */
#include "layout/zaDiveDizu.LayoutEngine.ExactPageComparable.h"

#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

template <class TBox, class TChildren, class TCompareChild>
int32_t TdxExactPageComparable::CompareContainer(const TBox& ABox, const TChildren& AChildren,
                                                 TCompareChild ACompareChild) const {
  const int32_t first = ABox.GetFirstPosition(FPieceTable).LogPosition();
  if (FLogPosition < first) return 1;
  if (FLogPosition == first || AChildren.IsEmpty()) return 0;
  // A position past the first child and not past the last gives 0, even in a gap between children.
  // With children holding 10..19 and 30..39, position 25 gives -1, then 1, and so 0 here; position
  // 45 gives -1 twice and so -1.
  const int32_t result = ACompareChild(*AChildren.First());
  if (AChildren.GetCount() == 1 || result >= 0) return result;
  return ACompareChild(*AChildren.Last()) < 0 ? -1 : 0;
}

int32_t TdxExactPageComparable::ExactPageAndLogPositionCompare(const TdxPage& APage) const {
  return CompareContainer(APage, APage.Areas(),
                          [this](const TdxPageArea& AArea) { return ExactPageAreaAndLogPositionCompare(AArea); });
}

int32_t TdxExactPageComparable::ExactPageAreaAndLogPositionCompare(const TdxPageArea& AArea) const {
  return CompareContainer(AArea, AArea.Columns(),
                          [this](const TdxColumn& AColumn) { return ExactColumnAndLogPositionCompare(AColumn); });
}

int32_t TdxExactPageComparable::ExactColumnAndLogPositionCompare(const TdxColumn& AColumn) const {
  const int32_t first = AColumn.GetFirstPosition(FPieceTable).LogPosition();
  if (FLogPosition < first) return 1;
  if (FLogPosition == first) return 0;
  if (AColumn.GetShouldProcessTables())
    if (const std::optional<int32_t> result = CompareWithTables(AColumn)) return *result;
  return FLogPosition > AColumn.GetLastPosition(FPieceTable).LogPosition() ? -1 : 0;
}

// A table that continues into the next column holds the positions of its cells'
// rows laid out here, not everything up to the column's last row.
std::optional<int32_t> TdxExactPageComparable::CompareWithTables(const TdxColumn& AColumn) const {
  // For another kind of piece table, or a position without a paragraph or cell, the loop is not
  // entered and the caller falls back to the column's last position.
  const auto* story = dynamic_cast<const TdxPieceTable*>(&FPieceTable);
  const TdxParagraph* paragraph = story ? story->FindParagraph(FLogPosition) : nullptr;
  for (const TdxTableCell* cell = paragraph ? paragraph->GetCell() : nullptr; cell;
       cell = cell->GetTable()->ParentCell()) {
    const TdxTableCellViewInfo* cellViewInfo = nullptr;
    const TdxTableViewInfo* piece = FindTable(*AColumn.GetInnerTables(), *cell, cellViewInfo);
    if (!piece) continue;
    if (piece->GetSingleColumn()) return 0;
    // The piece does not show the cell, so row indexes decide: for a piece starting at row 5, a
    // cell in row 3 gives 2 (before), one in row 8 gives -3 (after).
    if (!cellViewInfo) return piece->TopRowIndex() - cell->GetRowIndex();
    if (cellViewInfo->GetSingleColumn()) return 0;
    return CompareWithCellRows(AColumn, *cellViewInfo);
  }
  return std::nullopt;
}

int32_t TdxExactPageComparable::CompareWithCellRows(const TdxColumn& AColumn, const TdxTableCellViewInfo& ACell) const {
  const TdxRow* first = ACell.GetFirstRow(AColumn);
  if (!first || FLogPosition < first->GetFirstPosition(FPieceTable).LogPosition()) return 1;
  const TdxRow* last = ACell.GetLastRow(AColumn);
  if (!last) return 1;
  return FLogPosition > last->GetLastPosition(FPieceTable).LogPosition() ? -1 : 0;
}

namespace {

// The cell's view in the piece: first where the cell stands in its own row's views, as it
// does unless a merge from above stands before it (the spell checker asks for every word of
// a row of thousands of cells), else the last of the piece's cells that shows it.
const TdxTableCellViewInfo* FindCellViewInfo(const TdxTableViewInfo& APiece, const TdxTableCell& ACell) {
  // The cell's row counts within the table, the views' rows within the piece: row 7 of a piece
  // starting at row 5 is view row 2.
  const int32_t row = ACell.GetRowIndex() - APiece.TopRowIndex();
  if (row >= 0 && row < APiece.Rows().Count()) {
    const TdxTableCellViewInfoCollection& cells = APiece.Rows().GetItem(row)->Cells();
    const int32_t index = ACell.GetIndexInRow();
    if (index < cells.Count() && &cells.GetItem(index)->Cell() == &ACell) return cells.GetItem(index);
  }
  const TdxTableCellViewInfo* result = nullptr;
  for (int32_t c = 0; c < APiece.Cells().Count(); ++c)
    if (&APiece.Cells().GetItem(c)->Cell() == &ACell) result = APiece.Cells().GetItem(c);
  return result;
}

}  // namespace

const TdxTableViewInfo* TdxExactPageComparable::FindTable(const TdxTableViewInfoCollection& ATables,
                                                          const TdxTableCell& ACell,
                                                          const TdxTableCellViewInfo*& ACellViewInfo) {
  for (int32_t i = 0; i < ATables.Count(); ++i) {
    const TdxTableViewInfo& piece = *ATables.GetItem(i);
    if (&piece.Table() != ACell.GetTable()) continue;
    // The piece is returned even if it does not show the cell. ACellViewInfo then keeps the null
    // set by CompareWithTables, which takes it as the sign to compare row indexes.
    if (const TdxTableCellViewInfo* cell = FindCellViewInfo(piece, ACell)) ACellViewInfo = cell;
    return &piece;
  }
  return nullptr;
}
