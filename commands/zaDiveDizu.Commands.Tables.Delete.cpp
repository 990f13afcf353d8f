/*
 * Deletes rows, columns, cells or a whole table, splits a table at a row, and toggles the table
 * grid lines. The structural commands share the document model's selection: the UI-state methods
 * read it to decide availability, and PerformModifyModel reads it again when it edits the active
 * piece table. Where the caret must move, its new position is worked out before the edit, while
 * the cells it depends on still exist, and ChangePosition hands it back afterwards. Menu variants
 * narrow their base command's state, so that an item that cannot be used is hidden instead of
 * greyed.
 */
#include "commands/zaDiveDizu.Commands.Tables.Delete.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.Commands.TableStructure.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>
#include <climits>

namespace {

// Asks ACommand about its availability in a fresh state, so the caller's own state is not touched
// until it copies what it needs.
TdxCommandUIStateReference StateOf(TdxCommand& ACommand) {
  TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
  ACommand.UpdateUIState(state.Get());
  return state;
}

// A menu item shown exactly while its command can run and AWhole holds.
void ShowOnlyWhenWhole(IdxCommandUIState* AState, bool AWhole) {
  // The enabled flag is narrowed first because visibility is then copied from it; in the reverse
  // order an item ruled out by AWhole could stay visible.
  AState->SetEnabled(AState->GetEnabled() && AWhole);
  AState->SetVisible(AState->GetEnabled());
}

}  // namespace

// ---- rows ----

TzaDiveDizuCommandId TdxDeleteTableRowsCommand::Id() { return TzaDiveDizuCommandId::DeleteTableRows; }
TdxString TdxDeleteTableRowsCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandDeleteTableRowsMenuCaption); }
TdxString TdxDeleteTableRowsCommand::GetDescription() { return GetResString(szaDiveDizuCommandDeleteTableRowsDescription); }

void TdxDeleteTableRowsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // The base goes first because UpdateUIStateEnabled combines its own test with the enabled flag
  // already in AState.
  TdxTableSelectionCommandBase::UpdateUIStateCore(AState);
  UpdateUIStateEnabled(AState);
}

void TdxDeleteTableRowsCommand::UpdateUIStateEnabled(IdxCommandUIState* AState) {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (!selection.IsWholeSelectionInOneTable()) {
    AState->SetEnabled(false);
    return;
  }
  const std::vector<TdxTableRow*> rows = selection.GetSelectedTableRows();
  const int32_t count = static_cast<int32_t>(rows.size());
  // Some rows must be selected, but not the full table: with four rows, one to three selected pass
  // and four do not. The count test comes first, which keeps front() from being called on an empty
  // list.
  const bool some = count > 0 && count < rows.front()->Table()->Rows().Count();
  ApplyTableCommandRestrictions(*this, AState, AState->GetEnabled() && some);
}

void TdxDeleteTableRowsCommand::PerformModifyModel() {
  // The rows are read again at execution, and an empty list leaves the document unchanged.
  const std::vector<TdxTableRow*> rows = GetDocumentModel()->GetSelection()->GetSelectedTableRows();
  if (!rows.empty()) PerformModifyModelCore(rows);
}

// Deleting every row would leave the table's normalisation a table that is gone: that
// case deletes the table.
void TdxDeleteTableRowsCommand::PerformModifyModelCore(const std::vector<TdxTableRow*>& ARows) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  // The table is taken from the first row before the loop, because the rows in ARows cannot be
  // asked for it once they are deleted.
  TdxTable& table = *ARows.front()->Table();
  if (static_cast<int32_t>(ARows.size()) >= table.Rows().Count()) {
    pieceTable.DeleteTableWithContent(table);
    return;
  }
  // Walks the list from its end, so deleting a row does not disturb the entries still to be
  // visited. The column spans are normalised once, after the last row has gone.
  for (auto row = ARows.rbegin(); row != ARows.rend(); ++row) pieceTable.DeleteTableRowWithContent(**row);
  table.NormalizeCellColumnSpans();
}

TzaDiveDizuCommandId TdxDeleteTableRowsMenuCommand::Id() { return TzaDiveDizuCommandId::DeleteTableRowsMenuItem; }

// Starts from the availability of a rows command on the same control, then also requires entire
// rows to be selected. That command refuses a selection covering the full table, so with three of
// three rows selected this item is hidden too.
void TdxDeleteTableRowsMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxDeleteTableRowsCommand command(DiveDizuControl());
  const TdxCommandUIStateReference state = StateOf(command);
  AState->SetEnabled(state->GetEnabled());
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  ShowOnlyWhenWhole(AState, cells && cells->IsSelectedEntireTableRows());
}

void TdxDeleteTableRowsMenuCommand::ExecuteCore() {
  TdxDeleteTableRowsCommand command(DiveDizuControl());
  // The source type is passed on before Execute, so the inner command runs as if it had been
  // invoked the same way as this one.
  command.SetCommandSourceType(GetCommandSourceType());
  command.Execute();
}

// ---- columns ----

TzaDiveDizuCommandId TdxDeleteTableColumnsCommand::Id() { return TzaDiveDizuCommandId::DeleteTableColumns; }
TdxString TdxDeleteTableColumnsCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDeleteTableColumnsMenuCaption);
}
TdxString TdxDeleteTableColumnsCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandDeleteTableColumnsDescription);
}

// True when the selection holds cells and they are not empty; the null test has to come first. It
// serves both the UI state and the check made at execution.
bool TdxDeleteTableColumnsCommand::CanDeleteTableColumns() {
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  return cells && cells->GetIsNotEmpty();
}

void TdxDeleteTableColumnsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  ApplyTableCommandRestrictions(*this, AState, CanDeleteTableColumns());
}

void TdxDeleteTableColumnsCommand::PerformModifyModel() {
  // Stored in a field because ChangePosition needs the same answer later, when the deletion may
  // already have changed the selection.
  FIsNotEmptySelectedCells = CanDeleteTableColumns();
  if (!FIsNotEmptySelectedCells) return;
  const std::unique_ptr<TdxSelectedCellsCollection> cells = GetSelectedCellsCollection();
  PerformModifyModelCore(*cells);
}

void TdxDeleteTableColumnsCommand::PerformModifyModelCore(const TdxSelectedCellsCollection& ASelectedCells) {
  // Must come before the deletion, since it reads the start columns of cells that are about to go.
  CalculateNewLogPosition(ASelectedCells);
  TdxInnerControlDocumentServerOwner server(*GetInnerControl());
  GetActivePieceTable()->DeleteTableColumns(ASelectedCells, server);
}

// Finds the leftmost grid column among the selected rows and puts the caret at the start of the
// cell there in the table's first row, even if the selection begins lower down. For rows starting
// at columns 2, 1 and 3 the result is column 1. If the first row has no cell at that column, its
// first cell is used. ASelectedCells must not be empty, which PerformModifyModel checks
// beforehand.
void TdxDeleteTableColumnsCommand::CalculateNewLogPosition(const TdxSelectedCellsCollection& ASelectedCells) {
  int32_t column = INT32_MAX;
  for (int32_t i = 0; i < ASelectedCells.GetRowsCount(); ++i)
    column = std::min(column, ASelectedCells.GetItem(i)->GetNormalizedStartCell()->GetStartColumnIndexConsiderRowGrid());
  const TdxTableRow& first = *ASelectedCells.GetFirst()->GetTable()->GetFirstRow();
  const TdxTableCell* cell = GetRowCellByColumnIndex(first, column);
  FNewLogPosition = GetCellStartLogPosition(cell ? *cell : *first.GetFirstCell());
}

int32_t TdxDeleteTableColumnsCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  // With nothing deleted, FNewLogPosition was not calculated for this run, so the caret keeps its
  // position.
  return FIsNotEmptySelectedCells ? FNewLogPosition : APos.LogPosition();
}

TzaDiveDizuCommandId TdxDeleteTableColumnsMenuCommand::Id() { return TzaDiveDizuCommandId::DeleteTableColumnsMenuItem; }

void TdxDeleteTableColumnsMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // The base makes the item visible whatever the selection, so the narrowing to entire columns has
  // to follow it.
  TdxDeleteTableColumnsCommand::UpdateUIStateCore(AState);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  ShowOnlyWhenWhole(AState, cells && cells->IsSelectedEntireTableColumns());
}

// ---- the table ----

TdxString TdxDeleteTableCoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandDeleteTableMenuCaption); }
TdxString TdxDeleteTableCoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandDeleteTableDescription); }

void TdxDeleteTableCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  ApplyTableCommandRestrictions(*this, AState, IsWholeSelectionInOneTable(*this));
}

void TdxDeleteTableCoreCommand::PerformModifyModel() {
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  // Without selected cells there is no first cell to find the table through, so the command leaves
  // the document as it is.
  if (!cells || !cells->GetIsNotEmpty()) return;
  FDeletedTable = cells->GetFirstSelectedCell()->GetTable();
  GetActivePieceTable()->DeleteTableWithContent(*FDeletedTable);
}

TzaDiveDizuCommandId TdxDeleteTableCommand::Id() { return TzaDiveDizuCommandId::DeleteTable; }

// ---- cells ----

TdxString TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsMenuCaption);
}
TdxString TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsDescription);
}

// Compares the normalized ends, so a selection made from right to left gives the same answer as
// one made from left to right.
bool TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::IsSelectedEntireRow(
    const TdxSelectedCellsIntervalInRow& AInterval) const {
  return AInterval.GetNormalizedStartCell()->GetIsFirstCellInRow() && AInterval.GetNormalizedEndCell()->GetIsLastCellInRow();
}

bool TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::IsSelectedEntireTable(
    const TdxSelectedCellsCollection& ASelectedCells) const {
  return ASelectedCells.IsSelectedEntireTable();
}

void TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::DeleteEntireRow(TdxTableRow& ARow) {
  // The table is fetched before the row is deleted, because it is still needed for normalising the
  // spans and ARow can no longer supply it.
  TdxTable& table = *ARow.Table();
  GetActivePieceTable()->DeleteTableRowWithContent(ARow);
  table.NormalizeCellColumnSpans();
}

void TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::DeleteEntireTable() {
  TdxDeleteTableCommand command(DiveDizuControl());
  // Calls PerformModifyModel directly instead of Execute, so the deletion belongs to the change
  // this command is already making. The inner command finds the table through the selection, which
  // must therefore still be in place.
  command.PerformModifyModel();
}

void TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::PerformModifyModel() {
  if (!IsWholeSelectionInOneTable(*this)) return;
  const std::unique_ptr<TdxSelectedCellsCollection> cells = GetSelectedCellsCollection();
  // The full-table case is settled before anything is measured or removed; the normalisation at
  // the end needs a table that still exists.
  if (IsSelectedEntireTable(*cells)) {
    DeleteEntireTable();
    return;
  }
  TdxTable& table = *cells->GetFirstSelectedCell()->GetTable();
  TdxInnerControlDocumentServerOwner server(*GetInnerControl());
  // Column widths are measured once, before the first deletion, so cells in different rows are
  // removed against the same original layout.
  TdxTableWidthsContainer widths = TdxTableColumnWidthCalculator(table, server).CalculateWidths();
  std::vector<const TdxSelectedCellsIntervalInRow*> intervals = IntervalsFromTop(*cells);
  // Works from the bottom interval to the top, so removing a row does not shift the ones still
  // waiting. A selection may mix both cases: a fully selected row is removed as a row, while a
  // partly selected one loses just its cells.
  std::ranges::reverse(intervals);
  for (const TdxSelectedCellsIntervalInRow* interval : intervals)
    if (IsSelectedEntireRow(*interval))
      DeleteEntireRow(*interval->Row());
    else
      DeleteCellsOfInterval(*interval, widths, server);
  widths = {};
  // The table, its grid and its rows are normalised after the last interval, because the cell
  // deletions leave vertical merging unnormalised.
  table.Normalize();
  table.NormalizeTableGrid();
  GetActivePieceTable()->NormalizeTableRows(table);
}

void TdxDeleteTableCellsWithShiftToTheHorizontallyCommand::DeleteCellsOfInterval(
    const TdxSelectedCellsIntervalInRow& AInterval, const TdxTableWidthsContainer& AWidths,
    IdxInnerDiveDizuDocumentServerOwner& AServer) {
  // Runs from the highest index down, so removing a cell does not renumber those still to be
  // visited: for cells 1 to 3 the order is 3, 2, 1.
  for (int32_t i = AInterval.GetNormalizedEndCellIndex(); i >= AInterval.GetNormalizedStartCellIndex(); --i) {
    TdxTableCell& cell = *AInterval.Row()->Cells().GetItem(i);
    // A Continue cell is the lower part of a vertically merged cell, not a cell with content of
    // its own, so it is passed over.
    if (cell.GetVerticalMerging() == TdxMergingState::Continue) continue;
    TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand command(GetActivePieceTable(), AWidths, AServer, cell);
    // Vertical merging is left alone per cell, since neighbouring rows may still be waiting for
    // their deletions; PerformModifyModel normalises the table afterwards.
    command.SetCanNormalizeCellVerticalMerging(false);
    command.SetUseDeltaBetweenColumnsUpdate(true);
    command.Execute();
  }
}

TdxString TdxDeleteTableCellsWithShiftToTheVerticallyCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsMenuCaption);
}
TdxString TdxDeleteTableCellsWithShiftToTheVerticallyCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsDescription);
}

void TdxDeleteTableCellsWithShiftToTheVerticallyCommand::PerformModifyModel() {
  if (!IsWholeSelectionInOneTable(*this)) return;
  // The temporary collection lives until the end of this statement, which covers the call that
  // uses it.
  GetActivePieceTable()->DeleteTableCellsWithShiftToTheUp(*GetSelectedCellsCollection());
}

TdxString TdxDeleteTableCellsDispatcherCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsMenuCaption);
}
TdxString TdxDeleteTableCellsDispatcherCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandDeleteTableCellsDescription);
}

// Like the three factories below, this builds a command on the same control without running it and
// passes ownership to the caller.
std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand>
TdxDeleteTableCellsDispatcherCommand::TableCellsOperationWithShiftToTheHorizontally() {
  return std::make_unique<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>(DiveDizuControl());
}

std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand>
TdxDeleteTableCellsDispatcherCommand::TableCellsOperationWithShiftToTheVertically() {
  return std::make_unique<TdxDeleteTableCellsWithShiftToTheVerticallyCommand>(DiveDizuControl());
}

// Uses the ordinary rows command, so choosing rows while the full table is selected ends in
// deleting the table.
std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TdxDeleteTableCellsDispatcherCommand::TableCellsOperationWithRow() {
  return std::make_unique<TdxDeleteTableRowsCommand>(DiveDizuControl());
}

std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TdxDeleteTableCellsDispatcherCommand::TableCellsOperationWithColumn() {
  return std::make_unique<TdxDeleteTableColumnsCommand>(DiveDizuControl());
}

// ---- split ----

TzaDiveDizuCommandId TdxSplitTableCommand::Id() { return TzaDiveDizuCommandId::SplitTable; }
TdxString TdxSplitTableCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSplitTableMenuCaption); }
TdxString TdxSplitTableCommand::GetDescription() { return GetResString(szaDiveDizuCommandSplitTableDescription); }

void TdxSplitTableCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  bool enabled = IsWholeSelectionInOneTable(*this);
  // The cells are dereferenced only after the one-table test has succeeded. Either end cell may be
  // null, and both must belong to the same table for the split to be offered.
  if (enabled) {
    const TdxTableCell* start = cells->GetFirst()->GetStartCell();
    const TdxTableCell* end = cells->GetLast()->GetEndCell();
    enabled = start && end && start->GetTable() == end->GetTable();
  }
  ApplyTableCommandRestrictions(*this, AState, enabled);
}

void TdxSplitTableCommand::PerformModifyModel() {
  const TdxSelectedCellsCollection* cells = SelectedCellsOf(*GetDocumentModel()->GetSelection());
  if (!cells || !cells->GetIsNotEmpty()) return;
  const TdxTableCell& start = *cells->GetFirst()->GetNormalizedStartCell();
  const TdxTableRow& row = *start.Row();
  // The caret target is read before the split, while the row still belongs to the original table.
  // It is the first cell of the row, not the first selected cell: a selection starting in the
  // third cell of row 2 splits at row 2 and puts the caret at that row's start.
  FFirstCellLogPosition = GetCellStartLogPosition(*row.GetFirstCell());
  GetActivePieceTable()->SplitTable(row.Table()->Index(), row.GetIndexInTable(), GetForceVisible());
}

int32_t TdxSplitTableCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  // Zero is a valid position, for a table at the very start of the document, so a negative value
  // is what marks that no split position was recorded.
  return FFirstCellLogPosition >= 0 ? FFirstCellLogPosition : APos.LogPosition();
}

// ---- switches and placeholders ----

TzaDiveDizuCommandId TdxToggleShowTableGridLinesCommand::Id() { return TzaDiveDizuCommandId::ToggleShowTableGridLines; }
TdxString TdxToggleShowTableGridLinesCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandToggleShowTableGridLinesMenuCaption);
}
TdxString TdxToggleShowTableGridLinesCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandToggleShowTableGridLinesDescription);
}

void TdxToggleShowTableGridLinesCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  // The check mark mirrors the document's grid line option, and the item stays enabled whatever is
  // selected.
  AState->SetChecked(GetDocumentModel()->TableOptions().GridLines() == TzaDiveDizuTableGridLinesVisibility::Visible);
}

void TdxToggleShowTableGridLinesCommand::ExecuteCore() {
  TdxTableOptions& options = GetDocumentModel()->TableOptions();
  // Anything other than Visible switches to Visible, matching the test that sets the check mark.
  options.SetGridLines(options.GridLines() == TzaDiveDizuTableGridLinesVisibility::Visible
                           ? TzaDiveDizuTableGridLinesVisibility::Hidden
                           : TzaDiveDizuTableGridLinesVisibility::Visible);
}

TzaDiveDizuCommandId TdxToggleTableAutoFitPlaceholderCommand::Id() {
  return TzaDiveDizuCommandId::ToggleTableAutoFitPlaceholder;
}
TdxString TdxToggleTableAutoFitPlaceholderCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitPlaceholderMenuCaption);
}
TdxString TdxToggleTableAutoFitPlaceholderCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandToggleTableAutoFitPlaceholderDescription);
}

void TdxToggleTableAutoFitPlaceholderCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  // Uses the same condition as deleting the table: the whole selection must lie in one table.
  ApplyTableCommandRestrictions(*this, AState, IsWholeSelectionInOneTable(*this));
}

TzaDiveDizuCommandId TdxToggleTableAutoFitPlaceholderMenuCommand::Id() {
  return TzaDiveDizuCommandId::ToggleTableAutoFitMenuPlaceholder;
}

void TdxToggleTableAutoFitPlaceholderMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxToggleTableAutoFitPlaceholderCommand::UpdateUIStateCore(AState);
  // Visibility is copied after the base has run, because the base shows the item even when it is
  // disabled.
  AState->SetVisible(AState->GetEnabled());
}

TdxString TdxTableStylesGalleryCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandTableStylesGalleryCaption); }
