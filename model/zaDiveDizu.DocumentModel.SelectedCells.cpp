/*
 * Turns two table cells into a set of per-row cell intervals and answers questions about their
 * shape. The calculator maps both cells to grid columns, walks the rows from the start cell's row
 * towards the end cell's, and appends one interval per row. Intervals hold cell indexes, which
 * differ between rows with other spans, so shape checks go back to grid columns. The order of the
 * intervals carries the direction of the selection: the normalized accessors compare the first and
 * last rows to find the top one. Rows and cells are held as plain pointers, and the collection
 * owns just its intervals.
 */
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

const TdxSimpleParagraph& CellParagraph(const TdxTableCell& ACell, int32_t AParagraphIndex) {
  return *ACell.GetPieceTable()->GetParagraphs()->GetItem(AParagraphIndex);
}

// The number of cells a vertical merge started by ACell covers, ACell included.
int32_t VerticalSpan(const TdxTableCell& ACell) {
  const int32_t column = ACell.GetStartColumnIndexConsiderRowGrid();
  int32_t result = 1;
  // Stops at the first row that has no cell at this grid column or whose cell does not continue
  // the merge. The lookup is by grid column because the same cell index can lie elsewhere in
  // another row.
  for (TdxTableRow* row = ACell.Row()->GetNext(); row; row = row->GetNext()) {
    const TdxTableCell* cell = GetRowCellByColumnIndex(*row, column);
    if (!cell || !cell->IsContinueVerticalMerging()) break;
    ++result;
  }
  return result;
}

}  // namespace

int32_t GetCellStartLogPosition(const TdxTableCell& ACell) {
  return CellParagraph(ACell, ACell.StartParagraphIndex()).GetLogPosition();
}

int32_t GetCellEndLogPosition(const TdxTableCell& ACell) {
  return CellParagraph(ACell, ACell.EndParagraphIndex()).GetEndLogPosition();
}

TdxTableCell* GetRowCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumn) {
  // column is the left grid edge of the cell about to be tested. With grid-before 1 and spans 2
  // and 1, columns 1 and 2 give the first cell, 3 the second, and 0 and 4 none.
  int32_t column = ARow.Properties().GetGridBefore();
  for (int32_t i = 0; i < ARow.Cells().Count(); ++i) {
    TdxTableCell* cell = ARow.Cells().GetItem(i);
    if (AColumn < column) return nullptr;
    column += cell->GetColumnSpan();
    if (AColumn < column) return cell;
  }
  return nullptr;
}

// ---- one row's interval ----

TdxTableCell* TdxSelectedCellsIntervalInRow::CellOrNone(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < FRow->Cells().Count() ? FRow->Cells().GetItem(AIndex) : nullptr;
}

int32_t TdxSelectedCellsIntervalInRow::GetNormalizedColumnSpan() const {
  int32_t result = 0;
  for (int32_t i = GetNormalizedStartCellIndex(); i <= GetNormalizedEndCellIndex(); ++i)
    result += FRow->Cells().GetItem(i)->GetColumnSpan();
  return result;
}

// Goes through CellOrNone, so an interval whose indexes run past the row's cells can still be
// queried.
bool TdxSelectedCellsIntervalInRow::ContainsCell(const TdxTableCell* ACell) const {
  for (int32_t i = GetNormalizedStartCellIndex(); i <= GetNormalizedEndCellIndex(); ++i)
    if (CellOrNone(i) == ACell) return true;
  return false;
}

// ---- the structures ----

void TdxStartSelectedCellInTable::SetFirstSelectedCell(TdxTableCell* AStartCell, int32_t APos) {
  FFirstSelectedCell = AStartCell;
  SetOriginalStartLogPosition(APos);
}

TdxSelectedCellsCollection::TdxSelectedCellsCollection(TdxTableCell* AFirstSelectedCell,
                                                       int32_t AOriginalStartLogPosition) {
  SetFirstSelectedCell(AFirstSelectedCell, AOriginalStartLogPosition);
}

// Replaces an existing slot and destroys the interval held there; it does not grow the list, so
// AIndex must be below GetRowsCount().
void TdxSelectedCellsCollection::SetItem(int32_t AIndex, std::unique_ptr<TdxSelectedCellsIntervalInRow> AValue) {
  FInnerList[AIndex] = std::move(AValue);
}

// Destroys the matching interval, so AItem must not be used afterwards. A pointer that is not in
// the list changes nothing.
void TdxSelectedCellsCollection::Remove(const TdxSelectedCellsIntervalInRow* AItem) {
  std::erase_if(FInnerList, [&](const auto& AOwned) { return AOwned.get() == AItem; });
}

void TdxSelectedCellsCollection::AddSelectedCells(TdxTableRow* ARow, int32_t AStart, int32_t AEnd) {
  Add(std::make_unique<TdxSelectedCellsIntervalInRow>(ARow, AStart, AEnd));
}

// AStartCell must not be null here, whereas TdxStartSelectedCellInTable accepts null.
void TdxSelectedCellsCollection::SetFirstSelectedCell(TdxTableCell* AStartCell, int32_t APos) {
  const int32_t index = AStartCell->GetIndexInRow();
  AddSelectedCells(AStartCell->Row(), index, index);
  SetOriginalStartLogPosition(APos);
}

TdxTableCell* TdxSelectedCellsCollection::GetFirstSelectedCell() const {
  return FInnerList.empty() ? nullptr : GetFirst()->GetStartCell();
}

// The result is a position in the interval list, not a row number of the table. Intervals added
// for table rows 5, 4, 3 give 2, the slot of row 3. With a single interval both candidates are 0.
int32_t TdxSelectedCellsCollection::GetNormalizedTopRowIndex() const {
  return GetFirst()->Row()->GetIndexInTable() < GetLast()->Row()->GetIndexInTable() ? GetTopRowIndex()
                                                                                    : GetBottomRowIndex();
}

int32_t TdxSelectedCellsCollection::GetNormalizedBottomRowIndex() const {
  return GetNormalizedTopRowIndex() == GetTopRowIndex() ? GetBottomRowIndex() : GetTopRowIndex();
}

TdxSelectedCellsIntervalInRow* TdxSelectedCellsCollection::GetNormalizedFirst() const {
  return FInnerList.empty() ? nullptr : GetItem(GetNormalizedTopRowIndex());
}

TdxTableCell* TdxSelectedCellsCollection::GetTopLeftCell() const {
  TdxSelectedCellsIntervalInRow* first = GetNormalizedFirst();
  return first ? first->GetNormalizedStartCell() : nullptr;
}

// The normalized length is the end index minus the start index, so 0 means one cell.
bool TdxSelectedCellsCollection::GetSelectedOnlyOneCell() const {
  return GetRowsCount() == 1 && GetFirst()->GetNormalizedLength() == 0;
}

// An interval with either end outside its row makes the whole collection count as empty.
bool TdxSelectedCellsCollection::GetIsNotEmpty() const {
  return !FInnerList.empty() && std::ranges::all_of(FInnerList, [](const auto& AInterval) {
           return AInterval->GetStartCell() && AInterval->GetEndCell();
         });
}

std::vector<TdxTableRow*> TdxSelectedCellsCollection::GetSelectedTableRows() const {
  std::vector<TdxTableRow*> result;
  for (const auto& interval : FInnerList) result.push_back(interval->Row());
  return result;
}

// Counts the table rows occupied at one grid column. A merge is counted whole at its starting
// cell, even where it reaches below the selected rows, and its continuing cells add nothing.
int32_t TdxSelectedCellsCollection::GetSelectedRowsCount(int32_t AColumnIndex) const {
  int32_t result = 0;
  for (const auto& interval : FInnerList) {
    const TdxTableCell* cell = GetRowCellByColumnIndex(*interval->Row(), AColumnIndex);
    if (!cell) continue;
    switch (cell->GetVerticalMerging()) {
      case TdxMergingState::Continue: break;
      case TdxMergingState::Restart: result += VerticalSpan(*cell); break;
      default: ++result;
    }
  }
  return result;
}

// GetIsNotEmpty comes first because the lines below dereference the first interval and its end
// cells.
bool TdxSelectedCellsCollection::IsSquare() const {
  if (!GetIsNotEmpty()) return false;
  const int32_t c1 = GetTopLeftCell()->GetStartColumnIndexConsiderRowGrid();
  const int32_t c2 = GetNormalizedFirst()->GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid();
  for (const auto& interval : FInnerList) {
    if (interval->GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid() != c1) return false;
    if (interval->GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid() != c2) return false;
  }
  // Equal left and right edges are not enough, since a vertical merge can stick out below. With
  // two rows selected, a column holding a merge of three rows counts 3 while a plain column counts
  // 2, so the result is false.
  const int32_t count = GetSelectedRowsCount(c1);
  for (int32_t column = c1 + 1; column <= c2; ++column)
    if (GetSelectedRowsCount(column) != count) return false;
  return true;
}

// Tests just the two opposite corners, relying on the intervals between them being contiguous.
bool TdxSelectedCellsCollection::IsSelectedEntireTable() const {
  if (FInnerList.empty()) return false;
  return GetNormalizedFirst()->GetNormalizedStartCell()->GetIsFirstCellInTable() &&
         GetNormalizedLast()->GetNormalizedEndCell()->GetIsLastCellInTable();
}

bool TdxSelectedCellsCollection::IsSelectedEntireTableRows() const {
  return !FInnerList.empty() && std::ranges::all_of(FInnerList, [](const auto& AInterval) {
           return AInterval->GetNormalizedStartCell()->GetIsFirstCellInRow() &&
                  AInterval->GetNormalizedEndCell()->GetIsLastCellInRow();
         });
}

// Compares counts alone, which relies on the collection holding one interval per table row.
bool TdxSelectedCellsCollection::IsSelectedEntireTableColumns() const {
  return !FInnerList.empty() && GetRowsCount() == GetFirstSelectedCell()->GetTable()->Rows().Count();
}

bool TdxSelectedCellsCollection::IsWholeCellSelected(const TdxTableCell* ACell) const {
  if (FInnerList.empty() || ACell->GetTable() != GetFirst()->GetTable()) return false;
  if (GetSelectedOnlyOneCell()) {
    if (ACell != GetFirst()->GetNormalizedStartCell()) return false;
    const auto* model = dynamic_cast<const TdxSimpleDocumentModel*>(ACell->GetDocumentModel());
    const TdxSimpleSelection* selection = model ? model->Selection() : nullptr;
    if (!selection || selection->PieceTable() != ACell->GetPieceTable()) return false;
    // Positions are compared only after the piece tables are known to match. The end position is
    // inclusive, hence the + 1: a cell from 10 to 14 needs a selection of length 5.
    const int32_t start = GetCellStartLogPosition(*ACell);
    return selection->GetNormalizedStart() == start &&
           selection->GetLength() == GetCellEndLogPosition(*ACell) - start + 1;
  }
  const auto interval = std::ranges::find_if(FInnerList, [&](const auto& AItem) { return AItem->Row() == ACell->Row(); });
  return interval != FInnerList.end() && (*interval)->ContainsCell(ACell);
}

// ---- the calculator ----

TdxSelectedTableStructurePtr TdxTableStructureBySelectionCalculator::SetStartCell(int32_t ALogPosition) const {
  TdxTableCell* cell = FPieceTable->GetTableCellsManager().GetCell(FPieceTable->FindParagraphIndex(ALogPosition));
  if (cell) return std::make_shared<TdxSelectedCellsCollection>(cell, ALogPosition);
  // Outside a table the position is still kept, with a null cell, so GetIsNotEmpty() is false and
  // GetRowsCount() is 0.
  return std::make_shared<TdxStartSelectedCellInTable>(nullptr, ALogPosition);
}

std::shared_ptr<TdxSelectedCellsCollection> TdxTableStructureBySelectionCalculator::Calculate(
    TdxTableCell* AStartCell, TdxTableCell* AEndCell, bool AIsColumnSelected) const {
  if (AStartCell->GetTable() != AEndCell->GetTable()) throw TdxInternalException();
  // The original start position of the result stays 0; a caller that needs it has to set it.
  auto result = std::make_shared<TdxSelectedCellsCollection>();
  const TdxTable& table = *AStartCell->GetTable();
  const int32_t startCol = AStartCell->GetStartColumnIndexConsiderRowGrid();
  const int32_t endCol = AEndCell->GetStartColumnIndexConsiderRowGrid();
  const int32_t startRow = AStartCell->GetRowIndex();
  int32_t endRow = AEndCell->GetRowIndex();
  // Within one row the columns decide the direction, otherwise the rows do.
  const bool forwards = startRow == endRow ? endCol >= startCol : endRow >= startRow;
  const int32_t minCol = std::min(startCol, endCol);
  const int32_t maxCol = std::max(startCol, endCol);
  if (AIsColumnSelected) endRow = table.Rows().Count() - 1;
  // Column indexes name a cell's left edge, so a span is added to reach the right edge. From
  // column 1 to an end cell at column 3 with span 2, the range is 1 to 3 + 2 - 1 = 4.
  const int32_t span = forwards && !AIsColumnSelected ? AEndCell->GetColumnSpan() : AStartCell->GetColumnSpan();
  const int32_t step = forwards ? 1 : -1;
  // Ends at the first row that yields no interval, so the collected rows stay adjacent.
  for (int32_t row = startRow; forwards ? row <= endRow : row >= endRow; row += step)
    if (!CalculateSelectedCells(*result, table.Rows().GetItem(row), minCol, maxCol + span - 1, forwards)) break;
  return result;
}

bool TdxTableStructureBySelectionCalculator::CalculateSelectedCells(TdxSelectedCellsCollection& ACollection,
                                                                    TdxTableRow* ARow, int32_t AStartColumn,
                                                                    int32_t AEndColumn, bool AForwards) {
  // After each addition column is the grid edge just past cell i, so a cell partly inside the
  // range is taken whole. For spans 2, 1, 2 and columns 1 to 3 the edges are 2, 3, 5, giving cells
  // 0 to 2. A row that ends early keeps its last cell as the end.
  int32_t column = ARow->Properties().GetGridBefore();
  int32_t first = -1;
  int32_t last = -1;
  for (int32_t i = 0; i < ARow->Cells().Count(); ++i) {
    column += ARow->Cells().GetItem(i)->GetColumnSpan();
    last = i;
    if (first < 0 && column > AStartColumn) first = i;
    if (column > AEndColumn) break;
  }
  // The row ends before the start column, or has no cells; nothing is added and Calculate stops.
  if (first < 0) return false;
  // A backwards selection stores the right-hand cell as the start, so the interval keeps its
  // direction.
  if (AForwards)
    ACollection.AddSelectedCells(ARow, first, last);
  else
    ACollection.AddSelectedCells(ARow, last, first);
  return true;
}
