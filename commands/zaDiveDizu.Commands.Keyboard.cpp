/*
 * Turns the Enter, Insert, Tab and Shift+Tab keys into document commands, mostly by choosing among
 * nested commands and running them. Tab first looks at the selection: inside one table it moves
 * between cells or appends a row, otherwise it changes the indent or inserts a tab character.
 * Shift+Tab reuses that path and overrides the direction hooks, so a change to the cell walk
 * affects both keys. The walk relies on the caret's top anchor index, which tells which row of a
 * vertically merged cell the caret stands for and is stepped when a move enters or leaves a row
 * through its first cell.
 */
#include "commands/zaDiveDizu.Commands.Keyboard.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <array>

namespace {

TdxSelection& SelectionOf(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetDocumentModel()->GetSelection(); }

}  // namespace

// ---- Enter ----

TdxString TdxOpenHyperlinkAtCaretPositionCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandOpenHyperlinkAtCaretPositionMenuCaption);
}
TdxString TdxOpenHyperlinkAtCaretPositionCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandOpenHyperlinkAtCaretPositionDescription);
}

// The separate flag lets a null result be remembered too, so the state update and the execution
// share one lookup and act on the same field.
TdxField* TdxOpenHyperlinkAtCaretPositionCommand::GetHyperlinkField() {
  if (!FHyperlinkFieldFound) {
    FHyperlinkField = GetHyperlinkFieldAtCaretPosition();
    FHyperlinkFieldFound = true;
  }
  return FHyperlinkField;
}

TdxField* TdxOpenHyperlinkAtCaretPositionCommand::GetHyperlinkFieldAtCaretPosition() {
  TdxCaretPosition& caret = GetActiveView()->CaretPosition();
  // The layout position is read after this update; where no character box results, there is no run
  // to look up and no hyperlink is reported.
  caret.Update(TdxDocumentLayoutDetailsLevel::Character);
  const TdxDocumentLayoutPosition& position = caret.LayoutPosition();
  if (!position.IsValid(TdxDocumentLayoutDetailsLevel::Character) || !position.Character()) return nullptr;
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxField* field = pieceTable.GetHyperlinkField(position.Character()->GetStartPos().RunIndex());
  if (!field || field->GetIsCodeView()) return nullptr;
  const TdxDocumentModelPosition at = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, caret.GetLogPosition());
  // The run comes from the character box while this test uses the logical caret position, which
  // can still be at the start of the field's code. Returning null there disables the link command,
  // so Enter moves on to the paragraph command.
  if (at.RunIndex() == field->Code().Start() && at.GetRunOffset() == 0) return nullptr;
  return field;
}

void TdxOpenHyperlinkAtCaretPositionCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  AState->SetEnabled(GetHyperlinkField() != nullptr);
  AState->SetVisible(true);
}

void TdxOpenHyperlinkAtCaretPositionCommand::ExecuteCore() {
  if (TdxField* field = GetHyperlinkField()) GetInnerControl()->OnHyperlinkClick(field, false);
}

TzaDiveDizuCommandId TdxEnterKeyCommand::Id() { return TzaDiveDizuCommandId::EnterKey; }
TdxString TdxEnterKeyCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandEnterKeyMenuCaption); }
TdxString TdxEnterKeyCommand::GetDescription() { return GetResString(szaDiveDizuCommandEnterKeyDescription); }

// The order decides the outcome: the first available command runs, so the hyperlink must be tried
// before the paragraph. Reversed, an editable document would get a new paragraph even on a link.
void TdxEnterKeyCommand::CreateCommands() {
  Commands().push_back(std::make_unique<TdxOpenHyperlinkAtCaretPositionCommand>(DiveDizuControl()));
  Commands().push_back(std::make_unique<TdxInsertParagraphCommand>(DiveDizuControl()));
}

// ---- Insert ----

TzaDiveDizuCommandId TdxToggleOvertypeCommand::Id() { return TzaDiveDizuCommandId::ToggleOvertype; }
TdxString TdxToggleOvertypeCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandToggleOvertypeMenuCaption); }
TdxString TdxToggleOvertypeCommand::GetDescription() { return GetResString(szaDiveDizuCommandToggleOvertypeDescription); }

void TdxToggleOvertypeCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(GetDocumentModel()->BehaviorOptions().OvertypeAllowed());
  AState->SetVisible(true);
  AState->SetChecked(DiveDizuControl()->GetOvertype());
}

void TdxToggleOvertypeCommand::ExecuteCore() { DiveDizuControl()->SetOvertype(!DiveDizuControl()->GetOvertype()); }

// ---- Tab ----

TzaDiveDizuCommandId TdxTabKeyCommand::Id() { return TzaDiveDizuCommandId::TabKey; }
TdxString TdxTabKeyCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandTabKeyMenuCaption); }
TdxString TdxTabKeyCommand::GetDescription() { return GetResString(szaDiveDizuCommandTabKeyDescription); }

// The nested command gets a fresh state, so nothing set in the key command's state reaches it. Its
// state is not updated here; a caller that depends on the enabled flag must check it first, as
// AppendTableRowAtBottom does.
void TdxTabKeyCommand::ForceExecuteWithOwnState(TdxCommand& ACommand) {
  const TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
  ACommand.ForceExecute(state.Get());
}

void TdxTabKeyCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
}

void TdxTabKeyCommand::ExecuteCore() {
  TdxSelection& selection = SelectionOf(*this);
  if (selection.IsWholeSelectionInOneTable()) {
    // With several cells selected the move starts from the top left one. It runs before the
    // cleanup below, which collapses the multi-selection and derives the start cell from the new
    // selection.
    ProcessSingleCell(*SelectedCellsOf(selection)->GetTopLeftCell());
    TdxDocumentModel& model = *GetDocumentModel();
    model.BeginUpdate();
    // Ends the update even when a call below raises, keeping BeginUpdate and EndUpdate paired.
    TdxFinally endUpdate([&] { model.EndUpdate(); });
    selection.ClearMultiSelection();
    selection.SetStartCell(selection.GetNormalizedStart());
    return;
  }
  if (ShouldChangeIndent()) {
    ChangeIndent();
    return;
  }
  ForceExecuteWithOwnState(*CreateInsertTabCommand());
}

// All four conditions must hold, otherwise Tab falls through to inserting a tab character.
bool TdxTabKeyCommand::ShouldChangeIndent() {
  return GetActiveView()->SelectionLayout().IsSelectionStartFromBeginRow() && SelectedWholeRow() &&
         !IsSelectedOneParagraphWithTab() && GetDocumentModel()->GetDocumentCapabilities()->ParagraphFormattingAllowed();
}

// A selection over more than one row, or up to its row's end, counts as whole rows.
bool TdxTabKeyCommand::SelectedWholeRow() {
  const TdxSelection& selection = SelectionOf(*this);
  // For a bare caret the paragraph decides: length 1 outside a list gives false, so Tab types a
  // character, while length 2 or a list item allows the indent.
  if (selection.GetLength() == 0) {
    const TdxParagraph& paragraph = *GetActivePieceTable()->FindParagraph(selection.GetStart());
    return paragraph.Length() > 1 || paragraph.IsInList();
  }
  TdxSelectionLayout& layout = GetActiveView()->SelectionLayout();
  const TdxRow* startRow = layout.GetStartLayoutPosition().Row();
  const TdxDocumentLayoutPosition& end = layout.GetEndLayoutPosition();
  const bool sameRow = startRow == end.Row();
  const TdxCharacterBox* box = end.Character();
  // Without an end box or end row the end of the row cannot be compared, so the selection counts
  // as whole rows just when its two ends lie in different rows.
  if (!box || !end.Row()) return !sameRow;
  return box->GetEndPos() == end.Row()->Boxes().Last()->GetEndPos() || !sameRow;
}

// A paragraph with tab stops of its own, outside a list, receives a tab character instead of an
// indent. A selection across two paragraphs returns false and can still be indented.
bool TdxTabKeyCommand::IsSelectedOneParagraphWithTab() {
  const TdxRunInfo& interval = SelectionOf(*this).GetInterval();
  const int32_t index = interval.GetNormalizedStart().ParagraphIndex();
  if (index != interval.GetNormalizedEnd().ParagraphIndex()) return false;
  const TdxParagraph& paragraph = static_cast<const TdxParagraph&>(*GetActivePieceTable()->GetParagraphs()->GetItem(index));
  return paragraph.GetOwnTabs()->GetCount() > 0 && !paragraph.IsInList();
}

// The indent must not reset what the user set up to type next.
void TdxTabKeyCommand::ChangeIndent() {
  std::unique_ptr<TdxInputPosition> kept;
  // A clone is needed because the indent command may change the caret's live input position. The
  // caret is updated before the formatting is copied back, so the copy lands on the position that
  // typing will use.
  if (SelectionOf(*this).GetLength() == 0) kept = GetCaretPosition().GetInputPosition().Clone();
  ForceExecuteWithOwnState(*CreateIncrementIndentByTheTabCommand());
  if (!kept) return;
  UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::Character);
  GetCaretPosition().GetInputPosition().CopyFormattingFrom(*kept);
}

std::unique_ptr<TdxCommand> TdxTabKeyCommand::CreateIncrementIndentByTheTabCommand() {
  return std::make_unique<TdxIncrementIndentByTheTabCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxTabKeyCommand::CreateInsertTabCommand() {
  return std::make_unique<TdxInsertTabCommand>(DiveDizuControl());
}

// These hooks define the direction of travel and must agree with each other: the edge test has to
// name the cell after which GetNextCell leaves the row.
TdxTableCell* TdxTabKeyCommand::GetNextCell(TdxTableCell& ACell) { return ACell.GetNext(); }
bool TdxTabKeyCommand::IsLastCellInDirection(TdxTableCell& ACell) { return ACell.GetIsLastCellInRow(); }
bool TdxTabKeyCommand::ShouldAppendTableRowAtBottom(TdxTableCell& ACell) { return ACell.GetIsLastCellInTable(); }

void TdxTabKeyCommand::ModifyCaretPositionCellTopAnchor() {
  TdxCaretPosition& caret = GetCaretPosition();
  caret.SetTableCellTopAnchorIndex(caret.TableCellTopAnchorIndex() + 1);
}

// An anchor from zero up is a row index, cut to the last row: with 3 rows, 1 gives row 1 and 3
// gives the last row. A negative anchor keeps ACell's row while its size is below the anchor
// count: with 4 anchors, -1 keeps it and -4 gives the last row. Without a laid out cell the count
// is 0, so a negative anchor gives the last row.
TdxTableRow& TdxTabKeyCommand::RowOfTopAnchor(TdxTableCell& ACell) {
  TdxTable& table = *ACell.GetTable();
  const int32_t anchor = GetCaretPosition().TableCellTopAnchorIndex();
  if (anchor >= 0) return anchor < table.Rows().Count() ? *table.Rows().GetItem(anchor) : *table.GetLastRow();
  const TdxTableCellViewInfo* cell = GetCaretPosition().LayoutPosition().TableCell();
  const int32_t anchors = cell ? cell->TableViewInfo().Anchors().Count() : 0;
  return -anchor < anchors ? *ACell.Row() : *table.GetLastRow();
}

TdxTableCell& TdxTabKeyCommand::CellOfTopAnchorRow(TdxTableCell& ACell) {
  TdxTableRow& row = RowOfTopAnchor(ACell);
  const int32_t index = ACell.GetTable()->GetAbsoluteCellIndexInRow(&row, ACell.GetStartColumnIndexConsiderRowGrid(), false);
  // Rows may hold different numbers of cells, so the index is clamped: in a row of 2, index 3
  // becomes 1. The row must have at least one cell.
  return *row.Cells().GetItem(std::clamp(index, 0, row.Cells().Count() - 1));
}

// A merged cell at the row's edge is replaced by the cell in the caret's anchor row. Otherwise the
// walk would continue from the row where the merge starts, and a merge reaching the last row would
// not lead to an appended row.
TdxTableCell& TdxTabKeyCommand::GetCurrentCell(TdxTableCell& ACell) {
  if (!IsLastCellInDirection(ACell) || ACell.GetVerticalMerging() != TdxMergingState::Restart) return ACell;
  return CellOfTopAnchorRow(ACell);
}

TdxTableCell& TdxTabKeyCommand::GetNextUnmergedCellFromCoveredCell(TdxTableCell& ACell) { return CellOfTopAnchorRow(ACell); }

void TdxTabKeyCommand::ProcessSingleCell(TdxTableCell& ACell) {
  TdxTableCell& current = GetCurrentCell(ACell);
  if (ShouldAppendTableRowAtBottom(current)) {
    AppendTableRowAtBottom(*current.GetTable());
    return;
  }
  TdxTableCell* next = GetNextCell(current);
  if (!next) return;
  // Taken from the first neighbour and not recomputed when next is replaced below.
  bool nextRow = current.GetRowIndex() != next->GetRowIndex();
  const TdxMergingState merging = current.GetVerticalMerging();
  // Leaves a merged cell along the caret's row. If the first column is merged over rows 0 to 2 and
  // the anchor is 1, the plain neighbour is in row 0, but this picks the second cell of row 1.
  if (merging == TdxMergingState::Continue ||
      (merging == TdxMergingState::Restart && next->GetVerticalMerging() == TdxMergingState::None)) {
    next = GetNextCell(GetNextUnmergedCellFromCoveredCell(current));
    if (!next) return;
  }
  // A covered cell is replaced by the one that starts its merge. Clearing nextRow after stepping
  // the anchor prevents a second step below and tells SelectEntireCell not to update the caret's
  // Y.
  if (next->GetVerticalMerging() == TdxMergingState::Continue) {
    next = next->GetTable()->GetFirstCellInVerticalMergingGroup(next);
    if (nextRow && next->GetIsFirstCellInRow()) {
      ModifyCaretPositionCellTopAnchor();
      nextRow = false;
    }
  }
  // Going forward this needs a row with a single cell; going backward it is the usual step from a
  // row's first cell to the row above.
  if (nextRow && current.GetIsFirstCellInRow()) {
    ModifyCaretPositionCellTopAnchor();
    nextRow = false;
  }
  SelectEntireCell(*next, nextRow);
}

void TdxTabKeyCommand::SelectEntireCell(TdxTableCell& ACell, bool AShouldUpdateCaretY) {
  TdxSelectTableCellCommand command(DiveDizuControl());
  command.SetCell(&ACell);
  command.SetShouldUpdateCaretY(AShouldUpdateCaretY);
  ForceExecuteWithOwnState(command);
}

void TdxTabKeyCommand::AppendTableRowAtBottom(TdxTable& ATable) {
  TdxInsertTableRowBelowCoreCommand command(DiveDizuControl());
  command.SetRow(ATable.GetLastRow());
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  // The row is added only if the command, already given its target row, reports itself enabled and
  // visible.
  if (state->GetEnabled() && state->GetVisible()) command.ForceExecute(state.Get());
}

// ---- Shift+Tab ----

TzaDiveDizuCommandId TdxShiftTabKeyCommand::Id() { return TzaDiveDizuCommandId::ShiftTabKey; }

void TdxShiftTabKeyCommand::ChangeIndent() { ForceExecuteWithOwnState(*CreateDecrementIndentByTheTabCommand()); }

std::unique_ptr<TdxCommand> TdxShiftTabKeyCommand::CreateDecrementIndentByTheTabCommand() {
  return std::make_unique<TdxDecrementIndentByTheTabCommand>(DiveDizuControl());
}

TdxTableCell* TdxShiftTabKeyCommand::GetNextCell(TdxTableCell& ACell) { return ACell.GetPrevious(); }
// Backward travel leaves a row at its first cell, so GetCurrentCell resolves merged cells at that
// edge.
bool TdxShiftTabKeyCommand::IsLastCellInDirection(TdxTableCell& ACell) { return ACell.GetIsFirstCellInRow(); }

// The index may drop below zero, which RowOfTopAnchor handles as a separate case.
void TdxShiftTabKeyCommand::ModifyCaretPositionCellTopAnchor() {
  TdxCaretPosition& caret = GetCaretPosition();
  caret.SetTableCellTopAnchorIndex(caret.TableCellTopAnchorIndex() - 1);
}

void TdxShiftTabKeyCommand::ProcessSingleCell(TdxTableCell& ACell) {
  // The anchor test matters when the first cell is merged downward: at anchor 2 the base method
  // continues from the covered cell in row 2 and reaches the last cell of row 1.
  if (ACell.GetIsFirstCellInTable() && GetCaretPosition().TableCellTopAnchorIndex() == 0) return;
  TdxTabKeyCommand::ProcessSingleCell(ACell);
}

// ---- registration ----

std::span<const TdxControlCommandClass* const> KeyboardCommandClasses() {
  using C = TdxControlCommandClass;
  // Static storage keeps the returned span valid. The size must match the entries, since a missing
  // one would leave a null pointer that registration dereferences.
  static const std::array<const C*, 5> Result{
      &C::Of<TdxTabKeyCommand>(), &C::Of<TdxShiftTabKeyCommand>(), &C::Of<TdxInsertTabCommand>(),
      &C::Of<TdxEnterKeyCommand>(), &C::Of<TdxToggleOvertypeCommand>(),
  };
  return Result;
}

void RegisterKeyboardCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : KeyboardCommandClasses()) AControl.RegisterCommand(*commandClass);
}
