/*
 * Finds the log position where the caret lands when it moves vertically through text rows, table
 * cells and pages. CalculateNextPosition takes the caret's X, asks for a target row and turns that
 * row and X back into a position. Inside a column the row comes from ObtainTargetLayoutRow and the
 * table helpers; beyond its edge it comes from a neighbouring page row, which is generated when it
 * is not displayed yet. The up and down classes supply direction through virtual methods, and the
 * extending ones adjust the table rules and the result at the document's ends. X travels by
 * reference and may change on the way, so later steps must use the updated value.
 */
#include "commands/zaDiveDizu.Commands.Selection.VerticalCaretPosition.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.ScrollByPhysicalHeightCalculator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

namespace {

// Compares pointers, so the row must be the very object held by the layout. The result is -1 when
// it is not listed, and callers have to check that before indexing.
int32_t IndexOfRow(const std::vector<TdxRow*>& ARows, const TdxRow* ARow) {
  const auto found = std::find(ARows.begin(), ARows.end(), ARow);
  return found == ARows.end() ? -1 : static_cast<int32_t>(found - ARows.begin());
}

// Copies the pointers, not the rows, so that GetTargetLayoutRowCore can treat a column's rows and
// a cell's rows alike.
std::vector<TdxRow*> RowsOf(const TdxColumn& AColumn) {
  const TdxRowCollection& rows = AColumn.GetRows();
  std::vector<TdxRow*> result;
  result.reserve(static_cast<size_t>(rows.GetCount()));
  for (int32_t i = 0; i < rows.GetCount(); ++i) result.push_back(rows.GetItem(i));
  return result;
}

// Whether ATable is AOuter or lies nested somewhere inside it.
bool IsWithinTable(const TdxTable* ATable, const TdxTable* AOuter) {
  // The walk goes outwards through the parent cells and starts with the table itself, so a table
  // counts as being within itself.
  for (const TdxTable* table = ATable; table; table = table->ParentCell() ? table->ParentCell()->GetTable() : nullptr)
    if (table == AOuter) return true;
  return false;
}

// Needs a non-null table. For a table inside a cell of B, where B lies in a cell of A, the result
// is A.
const TdxTable* OutermostTable(const TdxTable* ATable) {
  const TdxTable* result = ATable;
  while (result->ParentCell()) result = result->ParentCell()->GetTable();
  return result;
}

// Gives the innermost table holding the row, or null for text outside tables.
const TdxTable* TableOfRow(const TdxRow& ARow) {
  const TdxTableCellViewInfo* cell = ARow.GetCellViewInfo();
  return cell ? &cell->TableViewInfo().Table() : nullptr;
}

TdxRect ShiftedHorizontally(const TdxRect& ARect, int32_t ADelta) {
  return TdxRect{ARect.Left + ADelta, ARect.Top, ARect.Right + ADelta, ARect.Bottom};
}

}  // namespace

// ---- the base ----

TzaDiveDizuView& TdxNextCaretPositionVerticalDirectionCalculator::View() const {
  return *FControl->GetInnerControl()->GetActiveView();
}

TdxPieceTable& TdxNextCaretPositionVerticalDirectionCalculator::ActivePieceTable() const {
  return *FControl->GetInnerControl()->GetDocumentModel()->GetActivePieceTable();
}

// There are three kinds of outcome: no value when the caret has no row layout or the target row
// belongs to another story, the direction's default position when there is no target row, and
// otherwise a position within the row found.
std::optional<int32_t> TdxNextCaretPositionVerticalDirectionCalculator::CalculateNextPosition(
    TdxCaretPosition& ACaretPosition) {
  int32_t x = ACaretPosition.X();
  // The left edge of the caret's character replaces the stored X when character layout can be
  // obtained; otherwise the stored X is used.
  if (ACaretPosition.Update(TdxDocumentLayoutDetailsLevel::Character))
    x = ACaretPosition.LayoutPosition().Character()->GetActualSizeBounds().Left;
  if (!ACaretPosition.LayoutPosition().IsValid(TdxDocumentLayoutDetailsLevel::Row)) return std::nullopt;
  TdxRow* row = GetTargetLayoutRowObtainTargetPageViewInfo(ACaretPosition, x);
  if (!row) return GetDefaultPosition();
  // The row's positions are counted in its own story and would point at unrelated text in the
  // active one.
  if (row->Paragraph()->PieceTable() != &ActivePieceTable()) return std::nullopt;
  // The X used here may differ from the caret's, since the row search can clamp it to a cell or
  // convert it to another page's coordinates.
  return CalculatePositionInRow(*row, x);
}

std::optional<int32_t> TdxNextCaretPositionVerticalDirectionCalculator::CalculatePositionInRow(TdxRow& ARow,
                                                                                             int32_t AX) const {
  const TdxTargetCharacter character = GetTargetCharacter(ARow, AX);
  int32_t result = character.FirstPosition.LogPosition();
  const int32_t last = ARow.GetLastPosition(ActivePieceTable()).LogPosition();
  const bool inside = AX >= character.Left && AX < character.Right;
  // Past the middle of a character the caret goes behind it. For a character at position 7
  // spanning 100 to 120, X 105 gives 7 and X 115 gives 8, while X 130 lies outside and gives 7.
  // The row's last position is not advanced, which would put the caret on the next row.
  if (result < last && inside && AX > (character.Left + character.Right) / 2) ++result;
  return result;
}

TdxTargetCharacter TdxNextCaretPositionVerticalDirectionCalculator::GetTargetCharacter(TdxRow& ARow, int32_t AX) const {
  // The detail row lives just for this call, so the position and edges are returned in place of
  // the character box.
  const std::unique_ptr<TdxDetailRow> detailRow = View().DocumentLayout().CreateDetailRow(ARow);
  const TdxCharacterBoxCollection& characters = detailRow->Characters();
  const int32_t index = FastHitTestIndexCore(characters, TdxBoxAndPointXComparable(AX), false);
  // A negative index, meaning no hit, falls back to the first character, so the row must hold at
  // least one.
  const TdxCharacterBox& box = *characters.GetItem(std::max(index, 0));
  const TdxRect bounds = box.Bounds();
  return {box.GetFirstPosition(ActivePieceTable()), bounds.Left, bounds.Right};
}

TdxColumn* TdxNextCaretPositionVerticalDirectionCalculator::GetTargetColumn(const TdxPage& APage, int32_t AX) const {
  TdxPageArea* area = GetTargetPageArea(APage);
  if (!area) return nullptr;
  const TdxColumnCollection& columns = area->Columns();
  // X must already be in the coordinates of APage, as
  // ObtainTargetRowFromCurrentPageViewInfoAndCaretX arranges before calling.
  const int32_t index = FastHitTestIndexCore(columns, TdxBoxAndPointXComparable(AX), false);
  return index < 0 ? nullptr : columns.GetItem(index);
}

TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::GetTargetLayoutRowObtainTargetPageViewInfo(
    TdxCaretPosition& ACaretPosition, int32_t& AX) {
  const TdxDocumentLayoutPosition& position = ACaretPosition.LayoutPosition();
  const TdxColumn& column = *position.Column();
  const std::vector<TdxRow*> rows = RowsOf(column);
  int32_t index = IndexOfRow(rows, position.Row());
  if (index < 0) return nullptr;
  // The move then starts one row higher, for example from row 2 when the layout reports row 3. Row
  // 0 has no predecessor in this column and stays.
  if (ShouldCorrectRow(*position.Row())) index = std::max(index - 1, 0);
  const TdxTableCellViewInfo* cell = rows[static_cast<size_t>(index)]->GetCellViewInfo();
  // X is brought inside the cell before any search, because the neighbouring cells are chosen by
  // X.
  CorrectCaretXOnExtendSelection(cell, AX);
  // Two cases leave the page: the row is at the column's edge, or it ends a table that itself
  // reaches that edge. This has to be settled before ObtainTargetLayoutRow, which indexes the
  // adjacent row directly.
  const bool otherPage = ShouldObtainTargetPageViewInfo(index, static_cast<int32_t>(rows.size())) ||
                         (cell && IsBoundaryTableCellRowOnCurrentPage(*cell, column, index));
  if (!otherPage) return ObtainTargetLayoutRow(column, index, AX);
  const TdxPageViewInfo* pageViewInfo = ACaretPosition.PageViewInfo();
  // Without a page view there is no target row, and CalculateNextPosition falls back to
  // GetDefaultPosition.
  return pageViewInfo ? ObtainTargetRowFromCurrentPageViewInfoAndCaretX(*pageViewInfo, cell, AX) : nullptr;
}

// A forward selection ending at a row's first position shows its caret at the end of the
// row before (in a table, the end of the previous cell): the move starts from there.
bool TdxNextCaretPositionVerticalDirectionCalculator::ShouldCorrectRow(const TdxRow& ARow) const {
  const TdxSelection& selection = *FControl->GetInnerControl()->GetDocumentModel()->GetSelection();
  // For a row starting at 50, a selection made from 40 to 50 qualifies. One made backwards from 60
  // to 50 does not, since its caret is shown at 50 itself.
  return selection.GetLength() != 0 && selection.GetEnd() > selection.GetStart() &&
         selection.GetEnd() == ARow.GetFirstPosition(ActivePieceTable()).LogPosition();
}

TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::ObtainTargetLayoutRow(const TdxColumn& AColumn,
                                                                               int32_t ARowIndex, int32_t AX) {
  const TdxRowCollection& rows = AColumn.GetRows();
  const TdxTableCellViewInfo* cell = rows.GetItem(ARowIndex)->GetCellViewInfo();
  if (cell) return ObtainTargetLayoutRowFromNextCellInCurrentTable(AColumn, ARowIndex, *cell, AX);
  TdxRow* row = rows.GetItem(GetNextLayoutRowIndexInDirection(ARowIndex));
  // The adjacent row in the column's order may belong to a cell far from the caret, so a table is
  // entered through the cell that matches X.
  return row->GetCellViewInfo() ? EnterTableRow(AColumn, *row, AX) : row;
}

// A binary search that needs the cells ordered from left to right. With cells at 0, 100 and 200,
// all 100 wide, X 150 hits the second at once. An X beside the row ends at the nearest edge cell:
// 350 gives the third and -5 the first. Null is returned just for a row without cells.
TdxTableCellViewInfo* TdxNextCaretPositionVerticalDirectionCalculator::FindTableCellViewInfoInTableRowByX(
    const TdxTableRowViewInfoBase& ARow, int32_t AX) {
  const TdxTableCellViewInfoCollection& cells = ARow.Cells();
  if (cells.GetCount() == 0) return nullptr;
  int32_t low = 0;
  int32_t high = cells.GetCount() - 1;
  while (low < high) {
    const int32_t middle = (low + high) / 2;
    const TdxTableCellViewInfo& cell = *cells.GetItem(middle);
    if (AX < cell.Left())
      high = middle;
    else if (AX >= cell.Left() + cell.Width())
      low = middle + 1;
    else
      return cells.GetItem(middle);
  }
  return cells.GetItem(low);
}

// ARow must lie in a table. It identifies the table and serves as the fallback; the row actually
// chosen comes from the first table row when moving down and from the last when moving up.
TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::EnterTableRow(const TdxColumn& AColumn, TdxRow& ARow,
                                                                       int32_t AX) const {
  TdxTableViewInfo& table = ARow.GetCellViewInfo()->TableViewInfo();
  const TdxTableRowViewInfoCollection& tableRows = table.Rows();
  const TdxTableRowViewInfoBase* tableRow = IsForward() ? tableRows.GetItem(0) : tableRows.GetItem(tableRows.Count() - 1);
  const TdxTableCellViewInfoCollection& cells = tableRow->Cells();
  TdxTableCellViewInfo* target = FindTableCellViewInfoInTableRowByX(*tableRow, AX);
  // A cell that continues from an earlier page has no rows here: the next one with rows.
  for (int32_t i = target ? cells.IndexOf(target) : cells.Count(); i < cells.Count(); ++i) {
    // The rows are limited to this column, so a cell spread over several columns offers just the
    // part lying here.
    const std::vector<TdxRow*> cellRows = cells.GetItem(i)->GetRows(AColumn);
    if (!cellRows.empty()) return GetTargetLayoutRowCore(cellRows);
  }
  return &ARow;
}

// The row through which the move leaves the cell, within this column.
TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::GetCellBoundaryRow(const TdxTableCellViewInfo& ACell,
                                                                            const TdxColumn& AColumn) const {
  return IsForward() ? ACell.GetLastRow(AColumn) : ACell.GetFirstRow(AColumn);
}

TdxTableCellViewInfo* TdxNextCaretPositionVerticalDirectionCalculator::GetTargetCellViewInfoFromNextTableRow(
    const TdxTableCellViewInfo& ACell, int32_t AX) const {
  const TdxTableRowViewInfoCollection& tableRows = ACell.TableViewInfo().Rows();
  const int32_t first = tableRows.IndexOf(ACell.GetTableRow());
  // The cell's table row is not in the collection, so there is no place to step from.
  if (first < 0) return nullptr;
  const int32_t step = IsForward() ? 1 : -1;
  for (int32_t i = first + step; i >= 0 && i < tableRows.Count(); i += step) {
    TdxTableCellViewInfo* cell = FindTableCellViewInfoInTableRowByX(*tableRows.GetItem(i), AX);
    // A vertically merged cell spans the rows it covers: look beyond them.
    if (cell && cell != &ACell) return cell;
  }
  return nullptr;
}

// Chooses between three moves: into the next cell of this table when the caret is on the cell's
// edge row, to the adjacent row inside the same cell, or out of the table. Moving down in a cell
// of three rows, row 1 leads to row 2, and row 2 leads to the first row of the cell below or, if
// there is none, out of the table.
TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::ObtainTargetLayoutRowFromNextCellInCurrentTable(
    const TdxColumn& AColumn, int32_t ARowIndex, const TdxTableCellViewInfo& ACell, int32_t AX) {
  TdxTableCellViewInfo* next = GetTargetCellViewInfoFromNextTableRow(ACell, AX);
  const std::vector<TdxRow*> cellRows = ACell.GetRows(AColumn);
  const int32_t index = IndexOfRow(cellRows, AColumn.GetRows().GetItem(ARowIndex));
  const bool boundary = IsForward() ? index + 1 == static_cast<int32_t>(cellRows.size()) : index == 0;
  if (ShouldJumpToNextCellInCurrentTable(false, next, boundary)) {
    const std::vector<TdxRow*> nextRows = next->GetRows(AColumn);
    return nextRows.empty() ? AColumn.GetRows().First() : GetTargetLayoutRowCore(nextRows);
  }
  // The index is -1 when the row is not among the cell's rows, so it is checked before being used
  // to step.
  if (!boundary && index >= 0) return cellRows[static_cast<size_t>(index + (IsForward() ? 1 : -1))];
  return MoveFromInnerIntoOuterTable(AColumn, ACell, AX);
}

// Walks the column from the cell's edge row in the direction of the move until it meets a row
// outside this table. A text row or a row of an enclosing cell is returned as it is, while a
// neighbouring table is entered by X.
TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::MoveFromInnerIntoOuterTable(const TdxColumn& AColumn,
                                                                                     const TdxTableCellViewInfo& ACell,
                                                                                     int32_t AX) const {
  const std::vector<TdxRow*> rows = RowsOf(AColumn);
  const TdxTable* table = &ACell.TableViewInfo().Table();
  const int32_t step = IsForward() ? 1 : -1;
  for (int32_t i = IndexOfRow(rows, GetCellBoundaryRow(ACell, AColumn)) + step;
       i >= 0 && i < static_cast<int32_t>(rows.size()); i += step) {
    TdxRow& row = *rows[static_cast<size_t>(i)];
    const TdxTable* rowTable = TableOfRow(row);
    // Later cells of the same table and tables nested in it also follow in the column's order;
    // they are passed over because the move is meant to leave the table.
    if (rowTable && IsWithinTable(rowTable, table)) continue;
    // Text after the table, text of the enclosing cell, or another table next to it.
    if (!rowTable || IsWithinTable(table, rowTable)) return &row;
    return EnterTableRow(AColumn, row, AX);
  }
  // The column ended while still inside the table, so the caller gets no row and the default
  // position applies.
  return nullptr;
}

bool TdxNextCaretPositionVerticalDirectionCalculator::IsBoundaryTableCellRowOnCurrentPage(
    const TdxTableCellViewInfo& ACell, const TdxColumn& AColumn, int32_t ARowIndex) const {
  // Anchors are compared instead of table rows, so a merged cell counts by the edge it reaches.
  // With four anchors, a cell whose bottom anchor index is 3 touches the table's lower edge.
  const bool inBoundaryTableRow = IsForward()
                                      ? ACell.BottomAnchorIndex() + 1 == ACell.TableViewInfo().Anchors().Count()
                                      : ACell.TopAnchorIndex() == 0;
  if (!inBoundaryTableRow) return false;
  const TdxRowCollection& rows = AColumn.GetRows();
  // The caret must also be on the cell's own edge row; further inside, the move still has rows
  // left in the cell.
  if (GetCellBoundaryRow(ACell, AColumn) != rows.GetItem(ARowIndex)) return false;
  const TdxRow& columnBoundary = IsForward() ? *rows.Last() : *rows.First();
  const TdxTable* boundaryTable = TableOfRow(columnBoundary);
  // Text beyond the table in this column would be the next target, so the column's edge row has to
  // belong to the same table. Outermost tables are compared so that an edge row in a nested table
  // counts too.
  return boundaryTable && OutermostTable(boundaryTable) == OutermostTable(&ACell.TableViewInfo().Table());
}

void TdxNextCaretPositionVerticalDirectionCalculator::CorrectCaretXOnExtendSelection(const TdxTableCellViewInfo* ACell,
                                                                                     int32_t& AX) const {
  if (!ACell) return;
  // Keeps X within the cell, whose right edge is exclusive as in
  // FindTableCellViewInfoInTableRowByX. A cell at 200 with width 100 allows 200 to 299, so 350
  // becomes 299; a cell of zero width gives its left edge.
  AX = std::clamp(AX, ACell->Left(), ACell->Left() + std::max(ACell->Width() - 1, 0));
}

bool TdxNextCaretPositionVerticalDirectionCalculator::ShouldJumpToNextCellInCurrentTable(
    bool AJumpsIntoNestedTable, const TdxTableCellViewInfo* ANextCell, bool AIsBoundaryRow) const {
  // The extending calculators override this to leave a cell earlier, so the caller must go through
  // this method and not test the edge row alone.
  return ANextCell && AIsBoundaryRow && !AJumpsIntoNestedTable;
}

// ---- other pages ----

int32_t TdxNextCaretPositionUpDirectionCalculator::CalculateFirstInvisiblePageIndex() const {
  return CalculateFirstInvisiblePageIndexBackward(View());
}

int32_t TdxNextCaretPositionDownDirectionCalculator::CalculateFirstInvisiblePageIndex() const {
  return CalculateFirstInvisiblePageIndexForward(View());
}

int32_t TdxNextCaretPositionDownDirectionCalculator::CalculateFirstInvalidPageIndex() const {
  // An exclusive bound, one past the last page, so generating downwards can reach the end of the
  // document.
  return View().DocumentLayout().Pages().GetCount();
}

TdxPageViewInfoRow* TdxNextCaretPositionVerticalDirectionCalculator::GenerateTargetPageViewInfoRow() {
  const TdxPageCollection& pages = View().DocumentLayout().Pages();
  TdxInvisiblePageRowsGenerator generator(pages, View().PageViewInfoGenerator());
  int32_t first = CalculateFirstInvisiblePageIndex();
  int32_t invalid = CalculateFirstInvalidPageIndex();
  // A negative index means that there is no invisible page in this direction. Unless the direction
  // is fixed, generation then starts over from page 0 with all pages allowed.
  if (first < 0 && !FFixedDirection) {
    first = 0;
    invalid = pages.GetCount();
  }
  if (first < 0 || first >= pages.GetCount()) return nullptr;
  generator.SetFirstPageIndex(first);
  generator.SetFirstInvalidPageIndex(invalid);
  // The row is held in FCurrentPageRow, from which ObtainTargetRowFromCurrentPageViewInfoAndCaretX
  // reads it after this method has returned.
  FCurrentPageRow = generator.GenerateNextRow();
  if (FCurrentPageRow) CorrectGeneratedRowPagesHorizontalLocation(*FCurrentPageRow);
  return FCurrentPageRow.Get();
}

void TdxNextCaretPositionVerticalDirectionCalculator::ObtainTargetPageViewInfoRow(
    const TdxPageViewInfo& APageViewInfo) {
  const TdxPageViewInfoRowCollection& pageRows = View().PageViewInfoGenerator().ActiveGenerator().PageRows();
  int32_t index = -1;
  for (int32_t i = 0; i < pageRows.GetCount() && index < 0; ++i)
    if (pageRows.GetItem(i)->IndexOf(&APageViewInfo) >= 0) index = i;
  // A page row that is not found, or one at the edge of those displayed, needs a generated
  // neighbour. The other branch indexes the neighbour directly and depends on this test.
  if (index < 0 || ShouldObtainTargetPageViewInfo(index, pageRows.GetCount()))
    GenerateTargetPageViewInfoRow();
  else
    FCurrentPageRow = TdxReference<TdxPageViewInfoRow>(ObtainExistingTargetPageViewInfoRow(pageRows, index));
}

TdxRow* TdxNextCaretPositionVerticalDirectionCalculator::ObtainTargetRowFromCurrentPageViewInfoAndCaretX(
    const TdxPageViewInfo& APageViewInfo, const TdxTableCellViewInfo*, int32_t& AX) {
  // Pages can lie at different places in the view, so X goes from this page to physical
  // coordinates and then into the target page's own. Y plays no part in the choice and is 0.
  const TdxPoint physical = View().CreatePhysicalPoint(APageViewInfo, TdxPoint{AX, 0});
  ObtainTargetPageViewInfoRow(APageViewInfo);
  if (!FCurrentPageRow) return nullptr;
  const TdxPageViewInfo* target = FCurrentPageRow->GetPageAtPoint(TdxPoint{physical.X, 0}, false);
  if (!target) return nullptr;
  // Written back to the caller, so that the character in the target row is picked with the target
  // page's X.
  AX = View().CreateLogicalPoint(target->ClientBounds(), physical).X;
  TdxColumn* column = GetTargetColumn(*target->Page(), AX);
  if (!column || column->GetRows().GetCount() == 0) return nullptr;
  TdxRow* row = GetTargetLayoutRowCore(RowsOf(*column));
  // The edge row may belong to any cell of a table, so the cell is chosen again by X.
  return row->GetCellViewInfo() ? EnterTableRow(*column, *row, AX) : row;
}

// ---- directions ----

void TdxNextCaretPositionUpDirectionCalculator::CorrectGeneratedRowPagesHorizontalLocation(TdxPageViewInfoRow& ARow) const {
  // Lays the pages out in reverse item order, starting at the first item's left edge. With item 0
  // at 0 to 100 and item 1 at 100 to 180, item 1 moves to 0 to 80 and item 0 to 80 to 180.
  if (ARow.GetCount() == 0) return;
  int32_t left = ARow.First()->Bounds().Left;
  for (int32_t i = ARow.GetCount() - 1; i >= 0; --i) {
    TdxPageViewInfo& page = *ARow.GetItem(i);
    const int32_t delta = left - page.Bounds().Left;
    const TdxRect bounds = ShiftedHorizontally(page.Bounds(), delta);
    page.SetBounds(bounds);
    // The client bounds move by the same distance, because the conversion of X to the target page
    // is based on them.
    page.SetClientBounds(ShiftedHorizontally(page.ClientBounds(), delta));
    left = bounds.Right;
  }
}

TdxPageArea* TdxNextCaretPositionUpDirectionCalculator::GetTargetPageArea(const TdxPage& APage) const {
  // Moving up enters a page from below, so its last area is taken, and GetTargetLayoutRowCore
  // likewise takes the last row. The down calculator mirrors both.
  return APage.Areas().Last();
}

TdxPageArea* TdxNextCaretPositionDownDirectionCalculator::GetTargetPageArea(const TdxPage& APage) const {
  return APage.Areas().First();
}

TdxRow* TdxNextCaretPositionUpDirectionCalculator::GetTargetLayoutRowCore(const std::vector<TdxRow*>& ARows) const {
  return ARows.empty() ? nullptr : ARows.back();
}

TdxRow* TdxNextCaretPositionDownDirectionCalculator::GetTargetLayoutRowCore(const std::vector<TdxRow*>& ARows) const {
  return ARows.empty() ? nullptr : ARows.front();
}

TdxPageViewInfoRow* TdxNextCaretPositionLineUpCalculator::ObtainExistingTargetPageViewInfoRow(
    const TdxPageViewInfoRowCollection& ARows, int32_t AIndex) const {
  // AIndex must be above 0, which ObtainTargetPageViewInfoRow checks through
  // ShouldObtainTargetPageViewInfo before calling.
  return ARows.GetItem(AIndex - 1);
}

TdxPageViewInfoRow* TdxNextCaretPositionLineDownCalculator::ObtainExistingTargetPageViewInfoRow(
    const TdxPageViewInfoRowCollection& ARows, int32_t AIndex) const {
  // The mirrored condition applies: a row must follow AIndex in the collection.
  return ARows.GetItem(AIndex + 1);
}

// ---- extending ----

template <class TBase>
bool TdxExtendNextCaretPositionLineCalculator<TBase>::ShouldJumpToNextCellInCurrentTable(
    bool AJumpsIntoNestedTable, const TdxTableCellViewInfo* ANextCell, bool AIsBoundaryRow) const {
  const bool base = TBase::ShouldJumpToNextCellInCurrentTable(AJumpsIntoNestedTable, ANextCell, AIsBoundaryRow);
  const TdxSelection& selection = *this->Control()->GetInnerControl()->GetDocumentModel()->GetSelection();
  const TdxSelectedTableStructurePtr& structure = selection.TableSelectionStructure();
  if (!structure || dynamic_cast<const TdxStartSelectedCellInTable*>(structure.get())) return base;
  // Once more than one cell is selected, the selection grows by cells, so the move goes to the
  // next cell even from the middle of the current one. With two cells selected, the first of three
  // text rows leads straight to the next cell and not to the second row. No structure, or one of
  // type TdxStartSelectedCellInTable, keeps the base rule.
  return base || (ANextCell && !structure->GetSelectedOnlyOneCell());
}

// The template's member is defined in this source file, so its instantiations have to be listed
// here; a calculator on another base needs its own line.
template class TdxExtendNextCaretPositionLineCalculator<TdxNextCaretPositionLineUpCalculator>;
template class TdxExtendNextCaretPositionLineCalculator<TdxNextCaretPositionLineDownCalculator>;

std::optional<int32_t> TdxExtendNextCaretPositionLineUpCalculator::GetDefaultPosition() const {
  // With no row further up, extending runs to the start of the first paragraph.
  return ActivePieceTable().GetParagraphs()->First()->GetLogPosition();
}

std::optional<int32_t> TdxExtendNextCaretPositionLineDownCalculator::GetDefaultPosition() const {
  // With no row further down, extending runs to the end of the last paragraph.
  return ActivePieceTable().GetParagraphs()->Last()->GetEndLogPosition();
}

void TdxExtendNextCaretPositionLineDownCalculator::CorrectCaretXOnExtendSelection(const TdxTableCellViewInfo* ACell,
                                                                                  int32_t& AX) const {
  // Replaces the base's clamping: the incoming X is ignored and a point 10 units before the cell's
  // right edge is used. A cell at 200 with width 100 gives 290 wherever the caret was. Outside
  // tables X is unchanged.
  if (ACell) AX = ACell->Left() + ACell->Width() - 10;
}
