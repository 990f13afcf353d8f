/*
 * Inserts tables, rows, columns and cells into the active piece table, and holds the dispatcher
 * logic shared by inserting and deleting cells. For rows and columns an outer command finds the
 * pattern row or cell from the selection and passes it to a core command, which inserts and then
 * selects the new part through a history item. A new table goes through three layers: the outer
 * command asks for the size in a form, the core works out position and width, and the inner one
 * changes the piece table. Values travel between the layers through setters, so these have to be
 * called before the next layer runs.
 */
#include "commands/zaDiveDizu.Commands.Tables.Insert.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Commands.TableMerge.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.CellLookups.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <climits>

namespace {

using TdxCreateTableState = IdxValueBasedCommandUIState<TdxCreateTableParameters>;

// The lookup goes by paragraph, so all positions within one paragraph give the same cell. The
// result can be null, which the column commands take as nothing to do.
TdxTableCell* CellAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  return APieceTable.GetTableCellsManager().GetCell(APieceTable.FindParagraphIndex(ALogPosition));
}

}  // namespace

// ---- a new table ----

TdxString TdxInsertTableCoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertTableMenuCaption); }
TdxString TdxInsertTableCoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertTableDescription); }

// The base call has to come first: the enabled flag it leaves in AState is passed on to the
// restriction on tables.
void TdxInsertTableCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertObjectCommandBase::UpdateUIStateCore(AState);
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Tables(),
                                           AState->GetEnabled());
}

// Settles the insert position, the caret target and the column width first, then leaves the
// insertion to a short-lived inner command that gets all of them through its setters.
void TdxInsertTableCoreCommand::ModifyModel() {
  // The default state of the insert command holds 0 rows and 0 columns, so running it without a
  // chosen size ends here and leaves the document as it is.
  if (FRowCount <= 0 || FColumnCount <= 0) return;
  const int32_t start = GetDocumentModel()->GetSelection()->GetEnd();
  // Inside a paragraph the table comes after the part before the start, split off.
  const TdxPieceTable& story = *GetActivePieceTable();
  const bool atParagraphStart = story.GetParagraphs()->GetItem(story.FindParagraphIndex(start))->GetLogPosition() == start;
  // Take a paragraph that starts at 10. With the start at 10 the first cell begins at 10 too; with
  // the start at 14 the split puts a paragraph mark at 14 and the first cell begins at 15. This
  // has to be worked out before the insertion, which changes the paragraphs it is read from.
  FFirstCellPosition = atParagraphStart ? start : start + 1;
  TdxInsertTableInnerCommand inner(DiveDizuControl());
  inner.SetCommandSourceType(GetCommandSourceType());
  inner.SetStartPosition(start);
  inner.SetRowCount(FRowCount);
  inner.SetColumnCount(FColumnCount);
  // Measured from the layout around the caret, so it has to happen before the table is in the
  // document.
  inner.SetColumnWidth(GetColumnWidth());
  inner.Execute();
}

// The caret goes to the first cell. If no table has been inserted yet the optional is empty and
// the given position stands.
int32_t TdxInsertTableCoreCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  return FFirstCellPosition.value_or(APos.LogPosition());
}

// Gives the width available at the caret in model units: the text width inside a cell, otherwise
// the width of the layout column. The result is 0 when the caret cannot be placed down to the
// table cell level or has neither a cell nor a column.
int32_t TdxInsertTableCoreCommand::GetColumnWidth() {
  TzaDiveDizuView& view = *GetActiveView();
  // The caret position is read from the layout, so formatting has to reach the selection before it
  // is updated.
  view.EnsureFormattingCompleteForSelection();
  if (!UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::TableCell)) return 0;
  const TdxDocumentLayoutPosition& position = GetCaretPosition().LayoutPosition();
  int32_t width = 0;
  // The cell is tested before the column, so a table nested in a cell is fitted to that cell and
  // not to the wider column around it.
  if (const TdxTableCellViewInfo* cell = position.TableCell())
    width = cell->TextWidth();
  else if (const TdxColumn* column = position.Column())
    width = column->Bounds().Width();
  else
    return 0;
  // One unit is taken off while the width is still in layout units, so this has to precede the
  // conversion. A width of 300 becomes 299, and a width of 1 stays 1 instead of dropping to 0.
  if (view.GetMatchHorizontalTableIndentsToTextEdge()) width = std::max(1, width - 1);
  return GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(width);
}

TzaDiveDizuCommandId TdxInsertTableCommand::Id() { return TzaDiveDizuCommandId::InsertTable; }
TdxString TdxInsertTableCommand::GetMenuCaption() { return TdxInsertTableCoreCommand::GetMenuCaption(); }
TdxString TdxInsertTableCommand::GetDescription() { return TdxInsertTableCoreCommand::GetDescription(); }

TdxCommandUIStateReference TdxInsertTableCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(
      new TdxDefaultValueBasedCommandUIState<TdxCreateTableParameters>(TdxCreateTableParameters(0, 0)));
}

// The order matters: the base sets the enabled flag, the restriction on tables takes it as input,
// and the protection of the selected text is applied to the outcome.
void TdxInsertTableCommand::UpdateUIState(IdxCommandUIState* AState) {
  TdxTransactedInsertObjectCommand::UpdateUIState(AState);
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Tables(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// Inserts nothing itself: it opens the form, and the insertion follows in OnInsertTableFormClosed.
// The callback captures this, so the command has to stay alive until the form has answered. The
// end notification is tied to the scope and is sent even if showing the form throws.
void TdxInsertTableCommand::ForceExecute(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  NotifyBeginCommandExecution(AState);
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  // The form opens with 2 rows and 5 columns.
  TdxCreateTableParameters parameters(2, 5);
  if (auto* state = dynamic_cast<TdxCreateTableState*>(AState)) {
    state->SetValue(parameters);
    // Read back from the state, so the form shows what the state really holds after the
    // assignment.
    parameters = state->GetValue();
  }
  DiveDizuControl()->ShowInsertTableForm(
      parameters,
      [this](const TdxCreateTableParameters& AParameters, TdxFormCallbackData AData) {
        OnInsertTableFormClosed(AParameters, AData);
      },
      AState);
}

void TdxInsertTableCommand::OnInsertTableFormClosed(const TdxCreateTableParameters& AParameters,
                                                    TdxFormCallbackData ACallbackData) {
  IzaDiveDizuControl& control = *DiveDizuControl();
  // The update is opened before the transaction. Locals end in reverse order, so the transaction
  // closes first and the control leaves its update afterwards, also on the early return.
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  // Callback data of another type cannot carry a size; the method then returns before the
  // insertion starts.
  auto* state = dynamic_cast<TdxCreateTableState*>(ACallbackData);
  if (!state) return;
  state->SetValue(AParameters);
  // The base version is named explicitly. A plain ForceExecute would call this class's override
  // and open the form again.
  TdxTransactedInsertObjectCommand::ForceExecute(ACallbackData);
}

// Carries the size from the state to the core command before the base runs it. With a state of
// another type the core keeps the counts it had. The cast is unchecked, so GetInsertObjectCommand
// has to supply a TdxInsertTableCoreCommand here.
void TdxInsertTableCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  if (auto* state = dynamic_cast<TdxCreateTableState*>(AState)) {
    auto& core = static_cast<TdxInsertTableCoreCommand&>(*GetInsertObjectCommand());
    core.SetRowCount(state->GetValue().RowCount());
    core.SetColumnCount(state->GetValue().ColumnCount());
  }
  TdxTransactedInsertObjectCommand::ForceExecuteCore(AState);
}

// The way in for callers that already know the size. It calls ForceExecuteCore directly, because
// ForceExecute would open the form. The counts are not tested here; ModifyModel of the core
// ignores a size with a zero or negative count.
void TdxInsertTableCommand::InsertTable(int32_t ARowCount, int32_t AColumnCount) {
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  const TdxCommandUIStateReference state(
      new TdxDefaultValueBasedCommandUIState<TdxCreateTableParameters>(TdxCreateTableParameters(ARowCount, AColumnCount)));
  ForceExecuteCore(state.Get());
}

TzaDiveDizuCommandId TdxInsertTableInnerCommand::Id() { return TzaDiveDizuCommandId::InsertTableInner; }

void TdxInsertTableInnerCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // Editable content is the sole condition at this level; the tables capability and document
  // protection are dealt with by the outer insert command.
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

void TdxInsertTableInnerCommand::ExecuteCore() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxTable& table = *pieceTable.InsertTable(FStartPosition, FRowCount, FColumnCount,
                                            TdxTableAutoFitBehaviorType::FixedColumnWidth, INT32_MIN, FColumnWidth,
                                            GetForceVisible(), GetActiveView()->GetMatchHorizontalTableIndentsToTextEdge());
  const int32_t style = GetDocumentModel()->GetTableStyles()->GetTableSimpleStyle();
  // The simple style is applied only if its index is zero or more. Otherwise the table keeps the
  // style it was inserted with.
  if (style >= 0) table.SetStyleIndex(style);
  // Comes last, after the style is set. Joining can merge the new table into the one before it, so
  // the reference should not be used past this point.
  pieceTable.JoinTableWithPrevious(table);
}

// ---- rows and columns ----

void TdxInsertTableElementCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  // The starting condition is that the whole selection lies in one table; the restrictions are
  // applied on top of that.
  ApplyTableCommandRestrictions(*this, AState, IsWholeSelectionInOneTable(*this));
}

TdxString TdxInsertTableElementMenuCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableElementMenuCaption);
}

void TdxInsertTableElementMenuCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertTableElementCommandBase::UpdateUIStateCore(AState);
  // The base has just set the item visible, so this has to follow its call. The menu entry then
  // disappears instead of being shown greyed out.
  AState->SetVisible(AState->GetEnabled());
}

void TdxInsertTableRowCoreCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertObjectCommandBase::UpdateUIStateCore(AState);
  ApplyTableCommandRestrictions(*this, AState, AState->GetEnabled());
}

// SetRow has to come first; without a row nothing is changed. InsertRow returns the new row, not
// the pattern, so it is the new row that gets selected.
void TdxInsertTableRowCoreCommandBase::ModifyModel() {
  if (!FRow) return;
  ChangeSelection(InsertRow(*FRow));
}

// The selection is changed through a history item, so it is recorded along with the insertion. The
// index is read after the insertion and passed twice, as both first and last row, which selects
// this one row.
void TdxInsertTableRowCoreCommandBase::ChangeSelection(TdxTableRow& ARow) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t index = ARow.GetIndexInTable();
  GetDocumentModel()
      ->AddHistoryItem(std::make_unique<TdxSelectTableRowHistoryItem>(&pieceTable, DiveDizuControl(), ARow.Table()->Index(),
                                                                    index, index))
      ->Execute();
}

TdxString TdxInsertTableRowAboveCoreCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableRowAboveMenuCaption);
}
TdxString TdxInsertTableRowAboveCoreCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableRowAboveDescription);
}

// ARow remains the same object and moves down by one, so its predecessor is now the new row. With
// a pattern row at index 2, the new row takes index 2 and the pattern index 3.
TdxTableRow& TdxInsertTableRowAboveCoreCommand::InsertRow(TdxTableRow& ARow) {
  GetActivePieceTable()->InsertTableRowAbove(ARow, GetForceVisible());
  return *ARow.GetPrevious();
}

int32_t TdxInsertTableRowAboveCoreCommand::ChangePosition(const TdxDocumentModelPosition&) {
  return GetCellEndLogPosition(*Row()->GetLastCell()) + 1;
}

TdxString TdxInsertTableRowBelowCoreCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableRowBelowMenuCaption);
}
TdxString TdxInsertTableRowBelowCoreCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableRowBelowDescription);
}

TdxTableRow& TdxInsertTableRowBelowCoreCommand::InsertRow(TdxTableRow& ARow) {
  GetActivePieceTable()->InsertTableRowBelow(ARow, GetForceVisible());
  return *ARow.GetNext();
}

// Once the row is in, the pattern's next row is the new one, and the caret goes to the start of
// its first cell. Without a pattern row or a following row the given position stands.
int32_t TdxInsertTableRowBelowCoreCommand::ChangePosition(const TdxDocumentModelPosition& APos) {
  const TdxTableRow* next = Row() ? Row()->GetNext() : nullptr;
  return next ? GetCellStartLogPosition(*next->GetFirstCell()) : APos.LogPosition();
}

// Made on first use and then kept, so later calls get the same core command with the row last set
// on it. The downcast is unchecked: the class returned by GetInsertTableRowCommandClass has to
// derive from the core base.
TdxInsertTableRowCoreCommandBase& TdxInsertTableRowCommandBase::GetInsertRowCommand() {
  if (!FInsertRowCommand)
    FInsertRowCommand.reset(
        static_cast<TdxInsertTableRowCoreCommandBase*>(GetInsertTableRowCommandClass().Create(DiveDizuControl()).release()));
  return *FInsertRowCommand;
}

// The ranges are sorted, so the derived commands can take the first or the last of them without
// searching. The result is null when there are no ranges or the chosen paragraph lies outside a
// table.
TdxTableRow* TdxInsertTableRowCommandBase::FindPatternRow() {
  const std::unique_ptr<TdxSelectionRangeCollection> ranges =
      GetDocumentModel()->GetSelection()->GetSortedSelectionCollection();
  if (ranges->empty()) return nullptr;
  const TdxTableCell* cell = GetActivePieceTable()->GetTableCellsManager().GetCell(FindPatternRowParagraphIndex(*ranges));
  return cell ? cell->Row() : nullptr;
}

void TdxInsertTableRowCommandBase::ExecuteCore() {
  TdxTableRow* row = FindPatternRow();
  if (!row) return;
  TdxInsertTableRowCoreCommandBase& core = GetInsertRowCommand();
  core.SetCommandSourceType(GetCommandSourceType());
  // The core has no lookup of its own: the row has to be set before PerformModifyModel, and it
  // replaces the one from an earlier run.
  core.SetRow(row);
  core.PerformModifyModel();
}

TzaDiveDizuCommandId TdxInsertTableRowAboveCommand::Id() { return TzaDiveDizuCommandId::InsertTableRowAbove; }

int32_t TdxInsertTableRowAboveCommand::FindPatternRowParagraphIndex(const TdxSelectionRangeCollection& ASelections) {
  return GetActivePieceTable()->FindParagraphIndex(ASelections.front().FFrom);
}

TzaDiveDizuCommandId TdxInsertTableRowBelowCommand::Id() { return TzaDiveDizuCommandId::InsertTableRowBelow; }

// Looks for the row in which the last range ends. A range from 20 to 30 covers nothing of a
// paragraph starting at 30, yet the lookup at 30 finds that paragraph, which may already belong to
// the next row; the one before it is taken instead. A bare caret at 30 has length 0 and keeps its
// own paragraph. The test for index above 0 prevents a result of -1.
int32_t TdxInsertTableRowBelowCommand::FindPatternRowParagraphIndex(const TdxSelectionRangeCollection& ASelections) {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxSelectionRange& last = ASelections.back();
  const int32_t end = last.FFrom + last.FLength;
  const int32_t index = pieceTable.FindParagraphIndex(end);
  if (last.FLength > 0 && index > 0 && pieceTable.GetParagraphs()->GetItem(index)->GetLogPosition() == end)
    return index - 1;
  return index;
}

void TdxInsertTableColumnCoreCommandBase::ModifyModel() {
  if (!FPatternCell) return;
  ChangeSelection(InsertColumn(*FPatternCell));
}

// Selects by grid columns rather than by the cell's index in its row, because rows with merged
// cells hold fewer cells for the same columns. As with rows, a history item does the selecting.
void TdxInsertTableColumnCoreCommandBase::ChangeSelection(TdxTableCell& ACell) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  GetDocumentModel()
      ->AddHistoryItem(std::make_unique<TdxSelectTableColumnsHistoryItem>(
          &pieceTable, DiveDizuControl(), ACell.GetTable()->Index(), ACell.GetStartColumnIndexConsiderRowGrid(),
          ACell.GetEndColumnIndexConsiderRowGrid()))
      ->Execute();
}

TdxString TdxInsertTableColumnToTheLeftCoreCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableColumnToTheLeftMenuCaption);
}
TdxString TdxInsertTableColumnToTheLeftCoreCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableColumnToTheLeftDescription);
}

// The index is read after the insertion, when the pattern cell has already moved one to the right.
// A cell that was at index 2 is then at 3, and 3 - 1 leads to the new cell.
TdxTableCell& TdxInsertTableColumnToTheLeftCoreCommand::InsertColumn(TdxTableCell& APatternCell) {
  GetActivePieceTable()->InsertColumnToTheLeft(APatternCell, GetForceVisible());
  return *APatternCell.Row()->Cells().GetItem(APatternCell.GetIndexInRow() - 1);
}

TdxString TdxInsertTableColumnToTheRightCoreCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableColumnToTheRightMenuCaption);
}
TdxString TdxInsertTableColumnToTheRightCoreCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableColumnToTheRightDescription);
}

// Inserting on the right leaves the pattern cell's index alone, so the new cell is the one after
// it: pattern at 2, new cell at 3.
TdxTableCell& TdxInsertTableColumnToTheRightCoreCommand::InsertColumn(TdxTableCell& APatternCell) {
  GetActivePieceTable()->InsertColumnToTheRight(APatternCell, GetForceVisible());
  return *APatternCell.Row()->Cells().GetItem(APatternCell.GetIndexInRow() + 1);
}

TdxInsertTableColumnCoreCommandBase& TdxInsertTableColumnCommandBase::GetInsertColumnCommand() {
  if (!FInsertColumnCommand)
    FInsertColumnCommand.reset(static_cast<TdxInsertTableColumnCoreCommandBase*>(
        GetInsertTableColumnCommandClass().Create(DiveDizuControl()).release()));
  return *FInsertColumnCommand;
}

void TdxInsertTableColumnCommandBase::ExecuteCore() {
  // Opened before the search, so the insertion and the selection that follows it fall into one
  // transaction. It ends with the method, also when no cell is found.
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxTableCell* cell = FindPatternCell();
  if (!cell) return;
  TdxInsertTableColumnCoreCommandBase& core = GetInsertColumnCommand();
  core.SetCommandSourceType(GetCommandSourceType());
  core.SetPatternCell(cell);
  core.PerformModifyModel();
}

TzaDiveDizuCommandId TdxInsertTableColumnToTheLeftCommand::Id() {
  return TzaDiveDizuCommandId::InsertTableColumnToTheLeft;
}

// Goes by the start of the selection: with several columns selected, the new one is placed before
// them.
TdxTableCell* TdxInsertTableColumnToTheLeftCommand::FindPatternCell() {
  return CellAt(*GetActivePieceTable(), GetDocumentModel()->GetSelection()->GetFirst()->GetNormalizedStart());
}

TzaDiveDizuCommandId TdxInsertTableColumnToTheRightCommand::Id() {
  return TzaDiveDizuCommandId::InsertTableColumnToTheRight;
}

// Goes by the end of the selection instead, so the new column follows the selected ones.
TdxTableCell* TdxInsertTableColumnToTheRightCommand::FindPatternCell() {
  return CellAt(*GetActivePieceTable(), GetDocumentModel()->GetSelection()->GetNormalizedVirtualEnd());
}

// ---- cells ----

TdxString TdxInsertTableCellsWithShiftToTheHorizontallyCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableCellsMenuCaption);
}
TdxString TdxInsertTableCellsWithShiftToTheHorizontallyCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableCellsDescription);
}

// Adds as many cells to each row as are selected in it, pushing the selected ones to the right. A
// selection that is not wholly in one table changes nothing.
void TdxInsertTableCellsWithShiftToTheHorizontallyCommand::PerformModifyModel() {
  if (!IsWholeSelectionInOneTable(*this)) return;
  const std::unique_ptr<TdxSelectedCellsCollection> cells = GetSelectedCellsCollection();
  TdxInnerControlDocumentServerOwner server(*GetInnerControl());
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  std::vector<const TdxSelectedCellsIntervalInRow*> intervals = IntervalsFromTop(*cells);
  // From the bottom row up, so text added in one row does not move the log positions of the rows
  // still to be done.
  std::ranges::reverse(intervals);
  for (const TdxSelectedCellsIntervalInRow* interval : intervals) {
    TdxTableCell& start = *interval->GetNormalizedStartCell();
    // Runs once more than the length, since a length of 0 still means one selected cell; a length
    // of 2 inserts three. The start cell stays the reference throughout and ends up to the right
    // of all the new cells.
    for (int32_t i = 0; i <= interval->GetNormalizedLength(); ++i)
      pieceTable.InsertTableCellToTheLeft(start, GetForceVisible(), server);
  }
}

TdxString TdxInsertTableCellsWithShiftToTheVerticallyCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableCellsMenuCaption);
}
TdxString TdxInsertTableCellsWithShiftToTheVerticallyCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableCellsDescription);
}

void TdxInsertTableCellsWithShiftToTheVerticallyCommand::PerformModifyModel() {
  if (!IsWholeSelectionInOneTable(*this)) return;
  const std::unique_ptr<TdxSelectedCellsCollection> cells = GetSelectedCellsCollection();
  for (const TdxSelectedCellsIntervalInRow* interval : IntervalsFromTop(*cells)) {
    const int32_t count = CalculateInsertedRowsCount(*interval);
    // The number of rows is settled before the insertion, as the insertion changes the spans it is
    // counted from. The clean-up is skipped if the rows ran out on the way.
    if (InsertCellsOfInterval(*interval, count)) DeleteTextInCells(*interval->Row(), count);
  }
}

// The smallest vertical span among the selected cells of the row decides how many times they are
// shifted. Spans of 3, 1 and 2 give 1. INT32_MAX is merely a starting value that the first cell
// replaces.
int32_t TdxInsertTableCellsWithShiftToTheVerticallyCommand::CalculateInsertedRowsCount(
    const TdxSelectedCellsIntervalInRow& ARow) {
  int32_t result = INT32_MAX;
  for (int32_t i = ARow.GetNormalizedStartCellIndex(); i <= ARow.GetNormalizedEndCellIndex(); ++i) {
    TdxTableCell& cell = *ARow.Row()->Cells().GetItem(i);
    result = std::min(result, static_cast<int32_t>(TdxTableCellLookups::GetVerticalSpanCells(cell).size()));
  }
  return result;
}

bool TdxInsertTableCellsWithShiftToTheVerticallyCommand::InsertCellsOfInterval(
    const TdxSelectedCellsIntervalInRow& AInterval, int32_t ACount) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxInnerControlDocumentServerOwner server(*GetInnerControl());
  TdxTable& table = *AInterval.GetTable();
  TdxTableRow* row = AInterval.Row();
  for (int32_t n = 0; n < ACount; ++n) {
    // A row is added at the bottom in each pass before anything is shifted, so the lowest cells
    // have somewhere to move to.
    pieceTable.InsertTableRowBelow(*table.GetLastRow(), GetForceVisible());
    // Rows need not hold equally many cells. If the interval ends at index 4 and this row has
    // three cells, the loop starts at index 2 instead of reading past the end.
    const int32_t last = std::min(AInterval.GetNormalizedEndCellIndex(), row->Cells().Count() - 1);
    for (int32_t i = last; i >= AInterval.GetNormalizedStartCellIndex(); --i)
      pieceTable.InsertTableCellWithShiftToTheDown(*row->Cells().GetItem(i), GetForceVisible(), server);
    row = row->GetNext();
    if (!row) return false;
  }
  return true;
}

void TdxInsertTableCellsWithShiftToTheVerticallyCommand::DeleteContentInCells(TdxTableCell& ACell) {
  const TdxSelectionRange range = GetTableCellRange(ACell);
  GetActivePieceTable()->DeleteContent(range.FFrom, range.FLength, false);
}

// Empties the cells that continue a vertical merge in up to ACount rows below ARow. They are
// covered by the cell above them, so text left there would stay in the document unseen. All cells
// of those rows are checked, not just those of the selected columns.
void TdxInsertTableCellsWithShiftToTheVerticallyCommand::DeleteTextInCells(TdxTableRow& ARow, int32_t ACount) {
  TdxTableRow* row = ARow.GetNext();
  for (int32_t n = 0; n < ACount && row; ++n, row = row->GetNext())
    for (int32_t i = 0; i < row->Cells().Count(); ++i) {
      TdxTableCell& cell = *row->Cells().GetItem(i);
      if (cell.GetVerticalMerging() == TdxMergingState::Continue) DeleteContentInCells(cell);
    }
}

// ---- dispatchers ----

void TdxInsertDeleteTableCellsDispatcherCommandBase::UpdateUIStateCore(IdxCommandUIState*) {}

// Keeps the requested operation in a field before handing over to the base, because ExecuteCore
// takes no state and reads the choice from there. A state of another type, or null, ends the call
// without any effect.
void TdxInsertDeleteTableCellsDispatcherCommandBase::ForceExecute(IdxCommandUIState* AState) {
  const auto* state = dynamic_cast<const IdxValueBasedCommandUIState<TdxTableCellsParameters>*>(AState);
  if (!state) return;
  FCellsParameters = state->GetValue();
  TzaDiveDizuMenuItemSimpleCommand::ForceExecute(AState);
}

std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TdxInsertDeleteTableCellsDispatcherCommandBase::CreateOperationCommand() {
  switch (FCellsParameters.CellOperation()) {
    case TdxTableCellOperation::ShiftToTheVertically:
      return TableCellsOperationWithShiftToTheVertically();
    case TdxTableCellOperation::RowOperation:
      return TableCellsOperationWithRow();
    case TdxTableCellOperation::ColumnOperation:
      return TableCellsOperationWithColumn();
    // The horizontal shift doubles as the fallback, so a command is created for any value of the
    // operation.
    default:
      return TableCellsOperationWithShiftToTheHorizontally();
  }
}

// A new command is made for each run and destroyed when the method ends. Its ExecuteCore is called
// directly, so the source type has to be passed on by hand beforehand.
void TdxInsertDeleteTableCellsDispatcherCommandBase::ExecuteCore() {
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> command = CreateOperationCommand();
  command->SetCommandSourceType(GetCommandSourceType());
  command->ExecuteCore();
}

TdxString TdxInsertTableCellsDispatcherCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandInsertTableCellsMenuCaption);
}
TdxString TdxInsertTableCellsDispatcherCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandInsertTableCellsDescription);
}

std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand>
TdxInsertTableCellsDispatcherCommand::TableCellsOperationWithShiftToTheHorizontally() {
  return std::make_unique<TdxInsertTableCellsWithShiftToTheHorizontallyCommand>(DiveDizuControl());
}

std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand>
TdxInsertTableCellsDispatcherCommand::TableCellsOperationWithShiftToTheVertically() {
  return std::make_unique<TdxInsertTableCellsWithShiftToTheVerticallyCommand>(DiveDizuControl());
}

// The row operation inserts above the selection, so the new row takes the place of the first
// selected one and pushes it down.
std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TdxInsertTableCellsDispatcherCommand::TableCellsOperationWithRow() {
  return std::make_unique<TdxInsertTableRowAboveCommand>(DiveDizuControl());
}

// The column operation likewise inserts on the left, and the selected column moves right.
std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TdxInsertTableCellsDispatcherCommand::TableCellsOperationWithColumn() {
  return std::make_unique<TdxInsertTableColumnToTheLeftCommand>(DiveDizuControl());
}
