/*
 * Widens the current table selection to whole rows, whole grid columns or one whole cell.
 * PerformChangeSelection derives the parameters from the document's selection and hands over to
 * the base class; ChangeSelection turns them into the new selection. A caller may set the
 * parameters itself: for rows and columns the calculation flag must then be off, while a cell that
 * is already set is kept. The history items fill such a command and call ChangeSelection directly.
 */
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.TableWidthsCalculator.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

namespace {

int32_t RowStartLogPosition(const TdxTableRow& ARow) { return GetCellStartLogPosition(*ARow.GetFirstCell()); }
// One past the last cell's end position, so that its end mark lies inside the interval.
int32_t RowEndLogPosition(const TdxTableRow& ARow) { return GetCellEndLogPosition(*ARow.GetLastCell()) + 1; }

}  // namespace

bool IsWholeSelectionInOneTable(const TzaDiveDizuCommand& ACommand) {
  return ACommand.GetDocumentModel()->GetSelection()->IsWholeSelectionInOneTable();
}

void ApplyTableCommandRestrictions(TzaDiveDizuCommand& ACommand, IdxCommandUIState* AState, bool AEnabled) {
  ACommand.ApplyCommandRestrictionOnEditableControl(
      AState, ACommand.GetDocumentModel()->GetDocumentCapabilities()->Tables(), AEnabled);
  ACommand.ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// The cast gives null for an empty or different structure. The commands below dereference the
// result, so they check IsWholeSelectionInOneTable first.
const TdxSelectedCellsCollection* SelectedCellsOf(const TdxSelection& ASelection) {
  return dynamic_cast<const TdxSelectedCellsCollection*>(ASelection.TableSelectionStructure().get());
}

std::unique_ptr<TdxTableWidthsCalculatorBase> TdxInnerControlDocumentServerOwner::CreateTableWidthsCalculator(
    TdxSimplePieceTable& APieceTable, int32_t APercentBaseWidth) {
  return std::make_unique<TdxTableWidthsCalculator>(APieceTable, FControl->GetMeasurer(), APercentBaseWidth);
}

// The collection keeps its rows in the order they were selected, so they are sorted by row index
// here. The result holds pointers and must not outlive the intervals.
std::vector<const TdxSelectedCellsIntervalInRow*> IntervalsFromTop(const TdxSelectedCellsCollection& ACells) {
  std::vector<const TdxSelectedCellsIntervalInRow*> result;
  for (int32_t i = 0; i < ACells.GetRowsCount(); ++i) result.push_back(ACells.GetItem(i));
  std::ranges::sort(result, {}, [](const TdxSelectedCellsIntervalInRow* AInterval) {
    return AInterval->Row()->GetIndexInTable();
  });
  return result;
}

void TdxTableSelectionCommandBase::ValidateBySelectValidator(TdxSelection& ASelection) {
  TdxFieldIsSelectValidator(GetActivePieceTable()).ValidateSelection(ASelection);
}

// ---- rows ----

TzaDiveDizuCommandId TdxSelectTableRowCommand::Id() { return TzaDiveDizuCommandId::SelectTableRow; }
TdxString TdxSelectTableRowCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSelectTableRowMenuCaption); }
TdxString TdxSelectTableRowCommand::GetDescription() { return GetResString(szaDiveDizuCommandSelectTableRowDescription); }

bool TdxSelectTableRowCommand::PerformChangeSelection() {
  // Overwrites rows and indices given by the setters when the selection lies in one table; with
  // the flag off they are kept.
  if (FCanCalculateExecutionParameters) CalculateExecutionParameters();
  return TdxTableSelectionCommandBase::PerformChangeSelection();
}

// The rows in the order the selection went, so that an upward selection stays upward.
void TdxSelectTableRowCommand::CalculateExecutionParameters() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // Leaves FRows as it was; if it is still null, ChangeSelection does nothing.
  if (!selection.IsWholeSelectionInOneTable()) return;
  const TdxSelectedCellsCollection& cells = *SelectedCellsOf(selection);
  TdxTableRow& first = *cells.GetFirst()->Row();
  FRows = &first.Table()->Rows();
  // First and last follow the selection's direction: from row 4 up to row 2 gives start 4 and end
  // 2.
  FStartRowIndex = first.GetIndexInTable();
  FEndRowIndex = cells.GetLast()->Row()->GetIndexInTable();
}

std::shared_ptr<TdxSelectedCellsCollection> TdxSelectTableRowCommand::GetSelectedCells() {
  auto result = std::make_shared<TdxSelectedCellsCollection>();
  // Both ends are included: start 4 and end 2 visit 4, 3, 2 and stop at 1, and equal indices visit
  // one row.
  const int32_t step = FEndRowIndex < FStartRowIndex ? -1 : 1;
  for (int32_t index = FStartRowIndex; index != FEndRowIndex + step; index += step) GetSelectedCellsCore(*result, index);
  return result;
}

void TdxSelectTableRowCommand::GetSelectedCellsCore(TdxSelectedCellsCollection& ACollection, int32_t ARowIndex) {
  TdxTableRow* row = FRows->GetItem(ARowIndex);
  ACollection.AddSelectedCells(row, 0, row->Cells().Count() - 1);
}

void TdxSelectTableRowCommand::ChangeSelection(TdxSelection& ASelection) {
  if (!FRows) return;
  ASelection.ClearSelectionInTable();
  // The outer bounds come from the upper and lower rows whatever the direction, which is then put
  // back by swapping the interval's ends.
  const TdxTableRow& upper = *FRows->GetItem(std::min(FStartRowIndex, FEndRowIndex));
  const TdxTableRow& lower = *FRows->GetItem(std::max(FStartRowIndex, FEndRowIndex));
  const int32_t start = RowStartLogPosition(upper);
  const int32_t end = RowEndLogPosition(lower);
  if (FEndRowIndex < FStartRowIndex)
    ASelection.SetInterval(end, start);
  else
    ASelection.SetInterval(start, end);
  std::shared_ptr<TdxSelectedCellsCollection> cells = GetSelectedCells();
  // Read after SetInterval, so it is the new start: for a backwards range, the end of the lower
  // row.
  cells->SetOriginalStartLogPosition(ASelection.GetStart());
  ASelection.SetTableSelectionStructure(std::move(cells));
  ASelection.RemoveIntersectedSelectionItems(1);
  ValidateBySelectValidator(ASelection);
}

// ---- columns ----

TzaDiveDizuCommandId TdxSelectTableColumnsCommand::Id() { return TzaDiveDizuCommandId::SelectTableColumns; }
TdxString TdxSelectTableColumnsCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandSelectTableColumnsMenuCaption);
}
TdxString TdxSelectTableColumnsCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandSelectTableColumnsDescription);
}

bool TdxSelectTableColumnsCommand::PerformChangeSelection() {
  if (FCanCalculateExecutionParameters) CalculateExecutionParameters();
  return TdxTableSelectionCommandBase::PerformChangeSelection();
}

void TdxSelectTableColumnsCommand::CalculateExecutionParameters() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (!selection.IsWholeSelectionInOneTable()) return;
  const TdxSelectedCellsCollection& cells = *SelectedCellsOf(selection);
  FRows = &cells.GetFirst()->GetTable()->Rows();
  // These extremes give way to the first interval, then the range grows to the union: intervals
  // over grid columns 1 to 2 and 2 to 4 give 1 to 4. Normalized cells keep left and right in order
  // for an interval selected right to left.
  FStartColumnIndex = INT32_MAX;
  FEndColumnIndex = INT32_MIN;
  for (int32_t i = 0; i < cells.GetRowsCount(); ++i) {
    const TdxSelectedCellsIntervalInRow& interval = *cells.GetItem(i);
    FStartColumnIndex = std::min(FStartColumnIndex, interval.GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid());
    FEndColumnIndex = std::max(FEndColumnIndex, interval.GetNormalizedEndCell()->GetEndColumnIndexConsiderRowGrid());
  }
}

// Rows can begin or end short of the column, so the search runs down until a row has a cell
// covering it.
TdxTableCell* TdxSelectTableColumnsCommand::GetStartCell() const {
  for (int32_t i = 0; i < FRows->Count(); ++i)
    if (TdxTableCell* cell = GetRowCellByColumnIndex(*FRows->GetItem(i), FStartColumnIndex)) return cell;
  return nullptr;
}

// A covering cell is replaced by the first cell of its vertical merge group. A column left of the
// row's first cell gives that cell; a column past the last one gives null, and GetEndCell tries
// the next row.
TdxTableCell* TdxSelectTableColumnsCommand::GetCellByColumnIndex(TdxTableRow& ARow, int32_t AColumnIndex) const {
  if (TdxTableCell* cell = GetRowCellByColumnIndex(ARow, AColumnIndex))
    return ARow.Table()->GetFirstCellInVerticalMergingGroup(cell);
  if (AColumnIndex < ARow.GetFirstCell()->GetStartColumnIndexConsiderRowGrid()) return ARow.GetFirstCell();
  return nullptr;
}

TdxTableCell* TdxSelectTableColumnsCommand::GetEndCell() const {
  for (int32_t i = 0; i < FRows->Count(); ++i)
    if (TdxTableCell* cell = GetCellByColumnIndex(*FRows->GetItem(i), FEndColumnIndex)) return cell;
  // Stands in when no row yields a cell, so that ChangeSelection has an end cell for its start
  // cell.
  return FRows->First()->GetLastCell();
}

void TdxSelectTableColumnsCommand::ChangeSelection(TdxSelection& ASelection) {
  if (!FRows) return;
  ASelection.ClearSelectionInTable();
  TdxTableCell* start = GetStartCell();
  if (!start) return;
  if (!ASelection.TableSelectionStructure()) ASelection.SetStartCell(GetCellStartLogPosition(*start));
  ASelection.ManuallySetTableSelectionStructureAndChangeSelection(start, GetEndCell(), true);
  ValidateBySelectValidator(ASelection);
}

// ---- one cell ----

TzaDiveDizuCommandId TdxSelectTableCellCommand::Id() { return TzaDiveDizuCommandId::SelectTableCell; }
TdxString TdxSelectTableCellCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSelectTableCellMenuCaption); }
TdxString TdxSelectTableCellCommand::GetDescription() { return GetResString(szaDiveDizuCommandSelectTableCellDescription); }

// Gives no cell for several rows, or for a square selection in one row whose interval length is
// above 0. Otherwise the top left cell is taken.
TdxTableCell* TdxSelectTableCellCommand::CalculateCell() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (!selection.IsWholeSelectionInOneTable()) return nullptr;
  const TdxSelectedCellsCollection& cells = *SelectedCellsOf(selection);
  if (cells.GetRowsCount() > 1) return nullptr;
  if (cells.GetFirst()->GetNormalizedLength() > 0 && cells.IsSquare()) return nullptr;
  return cells.GetTopLeftCell();
}

bool TdxSelectTableCellCommand::PerformChangeSelection() {
  // A cell from SetCell wins. A calculated one is kept too, so running the same object again
  // reuses it.
  if (!FCell) FCell = CalculateCell();
  return TdxTableSelectionCommandBase::PerformChangeSelection();
}

void TdxSelectTableCellCommand::ChangeSelection(TdxSelection& ASelection) {
  if (!FCell) return;
  ASelection.ClearSelectionInTable();
  ASelection.SetInterval(GetCellStartLogPosition(*FCell), GetCellEndLogPosition(*FCell) + 1);
  // Must follow SetInterval, because it reads the start of the new interval.
  ASelection.SetStartCell(ASelection.GetNormalizedStart());
  ValidateBySelectValidator(ASelection);
}

// ---- selection history ----

TdxSelectTableElementsHistoryItem::TdxSelectTableElementsHistoryItem(TdxPieceTable* APieceTable,
                                                                     IzaDiveDizuControl* AControl, int32_t ATableIndex,
                                                                     int32_t AStartIndex, int32_t AEndIndex)
    : TdxHistoryItem(APieceTable),
      FControl(AControl),
      FTableIndex(ATableIndex),
      FStartIndex(AStartIndex),
      FEndIndex(AEndIndex) {}

// The item stores the table's index, not a pointer, so the table is looked up anew at each redo;
// the index must fit the piece table's state at that moment.
TdxTable& TdxSelectTableElementsHistoryItem::Table() const {
  return *static_cast<TdxPieceTable*>(PieceTable())->GetTables().GetTable(FTableIndex);
}

TdxSelection& TdxSelectTableElementsHistoryItem::Selection() const {
  return *static_cast<TdxDocumentModel*>(GetDocumentModel())->GetSelection();
}

// The setters supply what CalculateExecutionParameters would derive, and PerformChangeSelection is
// bypassed, so the selection present at redo does not decide the range.
void TdxSelectTableRowHistoryItem::RedoCore() {
  TdxSelectTableRowCommand command(Control());
  command.SetRows(&Table().Rows());
  command.SetStartRowIndex(StartIndex());
  command.SetEndRowIndex(EndIndex());
  command.ChangeSelection(Selection());
}

void TdxSelectTableColumnsHistoryItem::RedoCore() {
  TdxSelectTableColumnsCommand command(Control());
  command.SetRows(&Table().Rows());
  command.SetStartColumnIndex(StartIndex());
  command.SetEndColumnIndex(EndIndex());
  command.ChangeSelection(Selection());
}
