/*
 * Runs commands against the document model through one skeleton: check the UI thread, announce the
 * start, do the work inside a model update, announce the end. Selection commands take the current
 * position from the selection, let the derived class compute a new log position, write it back and
 * hand the result to a validator that corrects it for fields and merged table cells. Property
 * commands instead walk the selection items, gather the change actions of each one and apply them
 * together. Scope guards close notifications and control updates in reverse order, also when the
 * work raises.
 */
#include "commands/zaDiveDizu.Commands.Base.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

// None outside a table and for an index outside the story.
TdxTableCell* CellOfParagraph(TdxPieceTable& APieceTable, int32_t AParagraphIndex) {
  // Callers rely on this range check: a walk over neighbouring paragraphs may step to -1 or to the
  // paragraph count, and the null result is what ends it.
  if (AParagraphIndex < 0 || AParagraphIndex >= APieceTable.GetParagraphCount()) return nullptr;
  return APieceTable.GetTableCellsManager().GetCell(AParagraphIndex);
}

// None before the story's start: an empty range at 0 has no character before its end.
TdxTableCell* CellAtLogPosition(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  if (ALogPosition < 0) return nullptr;
  return CellOfParagraph(APieceTable, APieceTable.FindParagraphIndex(ALogPosition));
}

// The model's update bracket, closed also when the work raises.
}  // namespace

// ---- TzaDiveDizuMenuItemSimpleCommand ----

void TzaDiveDizuMenuItemSimpleCommand::ForceExecute(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  NotifyBeginCommandExecution(AState);
  // Set up only after the begin notification has returned, so an end notification is sent only for
  // a start that was announced, and is then sent even if ExecuteCore raises.
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  ExecuteCore();
}

bool TzaDiveDizuMenuItemSimpleCommand::GetForceVisible() const {
  const TdxCommandSourceType source = GetCommandSourceType();
  const bool fromUser = source == TdxCommandSourceType::Menu || source == TdxCommandSourceType::Keyboard ||
                        source == TdxCommandSourceType::Mouse;
  return fromUser && !GetDocumentModel()->FormattingMarkVisibilityOptions().ShowHiddenText();
}

// With fewer than two items the table structure kept by the selection is copied; with several,
// each item contributes one interval of cells. Callers must tell two results apart: an empty
// collection means that no table cells are selected, while null comes only from the several-item
// path, when an item has an end outside a table.
std::unique_ptr<TdxSelectedCellsCollection> TzaDiveDizuMenuItemSimpleCommand::GetSelectedCellsCollection() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  auto result = std::make_unique<TdxSelectedCellsCollection>();
  if (selection.GetItemCount() < 2) {
    const TdxSelectedTableStructurePtr& structure = selection.TableSelectionStructure();
    if (!structure) return result;
    result->SetOriginalStartLogPosition(structure->OriginalStartLogPosition());
    // A structure of another type passes on its original start position but no rows.
    if (const auto* cells = dynamic_cast<const TdxSelectedCellsCollection*>(structure.get()))
      for (int32_t i = 0; i < cells->GetRowsCount(); ++i) {
        const TdxSelectedCellsIntervalInRow& row = *cells->GetItem(i);
        result->AddSelectedCells(row.Row(), row.GetNormalizedStartCellIndex(), row.GetNormalizedEndCellIndex());
      }
    return result;
  }
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  for (const TdxSelectionItem* item : selection.GetItems()) {
    TdxTableCell* first = CellAtLogPosition(pieceTable, item->GetNormalizedStart());
    // The item's end is exclusive, so the last selected character is one before it: an item from
    // 10 to 15 is looked up at 10 and 14. An empty item at 0 asks for -1, finds no cell and makes
    // the whole result null.
    TdxTableCell* last = CellAtLogPosition(pieceTable, item->GetNormalizedEnd() - 1);
    if (!first || !last) return nullptr;
    result->AddSelectedCells(first->Row(), first->GetIndexInRow(), last->GetIndexInRow());
  }
  return result;
}

// ---- history ----

TdxDocumentHistory& TdxHistoryCommandBase::History() const { return *GetDocumentModel()->History(); }

void TdxHistoryCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Undo(),
                                           CanPerformHistoryOperation(History()));
}

// The derived class's operation and the layout invalidation share one model update, with the
// operation first so that the layout is dropped for the document as it stands afterwards.
void TdxHistoryCommandBase::ExecuteCore() {
  CheckExecutedAtUIThread();
  InUpdate(*GetDocumentModel(), [&] {
    PerformHistoryOperation(History());
    InvalidateDocumentLayout();
  });
}

void TdxHistoryCommandBase::InvalidateDocumentLayout() {
  GetDocumentModel()->InvalidateDocumentLayout();
  DiveDizuControl()->EnsureCaretVisible(false);
}

TzaDiveDizuCommandId TdxUndoCommand::Id() { return TzaDiveDizuCommandId::Undo; }
TdxString TdxUndoCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandUndoMenuCaption); }
TdxString TdxUndoCommand::GetDescription() { return GetResString(szaDiveDizuCommandUndoDescription); }
bool TdxUndoCommand::CanPerformHistoryOperation(TdxDocumentHistory& AHistory) { return AHistory.GetCanUndo(); }
void TdxUndoCommand::PerformHistoryOperation(TdxDocumentHistory& AHistory) { AHistory.Undo(); }

TzaDiveDizuCommandId TdxRedoCommand::Id() { return TzaDiveDizuCommandId::Redo; }
TdxString TdxRedoCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandRedoMenuCaption); }
TdxString TdxRedoCommand::GetDescription() { return GetResString(szaDiveDizuCommandRedoDescription); }
bool TdxRedoCommand::CanPerformHistoryOperation(TdxDocumentHistory& AHistory) { return AHistory.GetCanRedo(); }
void TdxRedoCommand::PerformHistoryOperation(TdxDocumentHistory& AHistory) { AHistory.Redo(); }

TzaDiveDizuCommandId TdxClearUndoCommand::Id() { return TzaDiveDizuCommandId::ClearUndo; }
TdxString TdxClearUndoCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandClearUndoMenuCaption); }
TdxString TdxClearUndoCommand::GetDescription() { return GetResString(szaDiveDizuCommandClearUndoDescription); }
void TdxClearUndoCommand::PerformHistoryOperation(TdxDocumentHistory& AHistory) { AHistory.SmartClear(); }

// ---- TzaDiveDizuCaretBasedCommand ----

TdxCaretPosition& TzaDiveDizuCaretBasedCommand::GetCaretPosition() const { return GetActiveView()->CaretPosition(); }

bool TzaDiveDizuCaretBasedCommand::UpdateCaretPosition(TdxDocumentLayoutDetailsLevel ADetailsLevel) {
  return GetCaretPosition().Update(ADetailsLevel);
}

// The preferred page is held in two places, the caret position and the selection layout of the
// active view. Both are set here so that they agree on the page.
void TzaDiveDizuCaretBasedCommand::ApplyLayoutPreferredPageIndex(int32_t AValue) {
  if (AValue < 0) return;
  GetCaretPosition().SetPreferredPageIndex(AValue);
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  // Inside an update the header's layout would otherwise keep the old page until the end.
  if (pieceTable.GetIsHeaderFooter() && GetDocumentModel()->GetIsUpdateLockedOrOverlapped()) {
    using A = TdxDocumentModelChangeAction;
    pieceTable.ApplyChangesCore({A::Redraw, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting,
                                 A::RaiseSelectionChanged, A::ResetRuler},
                                -1, -1);
  }
  GetActiveView()->SelectionLayout().SetPreferredPageIndex(AValue);
}

// ---- TzaDiveDizuSelectionCommand ----

TdxSelection& TzaDiveDizuSelectionCommand::Selection() const { return *GetDocumentModel()->GetSelection(); }

TdxTableCell* TzaDiveDizuSelectionCommand::CellOfParagraph(int32_t AParagraphIndex) const {
  // The leading :: is needed: inside the class the plain name finds this one-argument member first
  // and hides the function of the same name in the file.
  return ::CellOfParagraph(*GetActivePieceTable(), AParagraphIndex);
}

void TzaDiveDizuSelectionCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  // Asks about the same position that ChangeSelection later moves from, so the enabled state and
  // the execution judge the same starting point.
  AState->SetEnabled(CanChangePosition(CalculateSelectionCurrentPosition(Selection())));
  AState->SetVisible(true);
  AState->SetChecked(false);
}

// The order matters. The caret is brought up to date and scrolled into view before the model
// changes, the selection changes inside the model update, and scrolling and redrawing follow once
// that update is closed. The control's own update brackets it all and ends last.
void TzaDiveDizuSelectionCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  UpdateCaretPosition();
  if (FShouldEnsureCaretVisibleVerticallyBeforeUpdate) EnsureCaretVisibleVertically();
  BeforeUpdate();
  bool changed = false;
  InUpdate(*GetDocumentModel(), [&] {
    // The document is modified first, so the new position is computed against the changed text.
    PerformModifyModel();
    changed = PerformChangeSelection();
  });
  AfterUpdate();
  if (FShouldEnsureCaretVisibleVerticallyAfterUpdate) EnsureCaretVisibleVertically();
  UpdateCaretXAndY();
  // A plain caret move, empty before and empty after, skips this step. If a selection was or is
  // shown, the caret is recalculated down to the character and the selection is redrawn.
  if (changed) {
    UpdateCaretPosition(TdxDocumentLayoutDetailsLevel::Character);
    control.RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction::Selection);
  }
}

void TzaDiveDizuSelectionCommand::UpdateCaretXAndY() {
  TdxCaretPosition& caret = GetCaretPosition();
  const TdxDocumentLayoutPosition& layoutPosition = caret.LayoutPosition();
  // A command that keeps the caret X leaves the stored value alone, so several vertical moves
  // through lines of different length can return to the same column. Without caret bounds there is
  // nothing to measure and the old X stays.
  if (!GetTryToKeepCaretX() && caret.HasCaretBounds()) caret.SetX(caret.CalculateCaretBounds().Left);
  if (GetShouldUpdateCaretY()) {
    const TdxTableCellViewInfo* cell = layoutPosition.TableCell();
    // -1 stands for a caret outside any table cell.
    caret.SetTableCellTopAnchorIndex(cell ? cell->TopAnchorIndex() : -1);
  }
}

bool TzaDiveDizuSelectionCommand::UpdateCaretPosition() {
  return UpdateCaretPosition(GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel());
}

bool TzaDiveDizuSelectionCommand::PerformChangeSelection() {
  TdxSelection& selection = Selection();
  // Read before the change, because afterwards the old length is gone. A selection of 5 characters
  // that collapses to 0 still returns true, since its highlight has to be removed from the screen.
  const int32_t oldLength = selection.GetLength();
  InUpdate(*GetDocumentModel(), [&] { ChangeSelection(selection); });
  return selection.GetLength() != 0 || oldLength != 0;
}

// Picks the end of the selection from which movement starts. With the start at 20 and the end at
// 12, an extending command gets 12, the moving end, whatever its direction. A non-extending one
// gets 12 if it treats the start as current, otherwise 20. The result refers into the selection's
// own interval, so use it before the selection is changed.
const TdxDocumentModelPosition& TzaDiveDizuSelectionCommand::CalculateSelectionCurrentPosition(
    const TdxSelection& ASelection) const {
  const TdxRunInfo& interval = ASelection.GetInterval();
  if (GetExtendSelection()) return interval.End();
  const bool startIsLower = interval.Start() <= interval.End();
  if (GetTreatStartPositionAsCurrent()) return startIsLower ? interval.Start() : interval.End();
  return interval.End() >= interval.Start() ? interval.End() : interval.Start();
}

int32_t TzaDiveDizuSelectionCommand::ExtendSelectionStartToParagraphMark(TdxSelection& ASelection,
                                                                        int32_t ALogPosition) {
  return TdxEnhancedSelectionManager(GetActivePieceTable()).ExtendSelectionStartToParagraphMark(ASelection, ALogPosition);
}

int32_t TzaDiveDizuSelectionCommand::ExtendSelectionEndToParagraphMark(TdxSelection& ASelection, int32_t ALogPosition) {
  return TdxEnhancedSelectionManager(GetActivePieceTable()).ExtendSelectionEndToParagraphMark(ASelection, ALogPosition);
}

void TzaDiveDizuSelectionCommand::UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) {
  Selection().SetStartCell(ALogPosition);
}

// The caller passes true only if the selection became longer. An unchanged length, such as 3
// before and 3 after, therefore goes to the validator for shrinking selections.
void TzaDiveDizuSelectionCommand::ValidateSelection(TdxSelection& ASelection, bool AIsSelectionExtended) {
  std::unique_ptr<TdxSelectionValidator> validator;
  if (AIsSelectionExtended)
    validator = std::make_unique<TdxFieldIsSelectValidator>(GetActivePieceTable());
  else
    validator = std::make_unique<TdxFieldIsUnselectValidator>(GetActivePieceTable());
  validator->ValidateSelection(ASelection);
}

// The base version only stores the end. An override may place it elsewhere and return true, which
// ChangeSelection combines with its own reason for using the previous box.
bool TzaDiveDizuSelectionCommand::ApplyNewPositionToSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition) {
  ASelection.SetEnd(ALogPosition);
  return false;
}

// Must run after the new end is set: a non-extending command takes its start from the selection's
// virtual end, which would otherwise still reflect the old position.
void TzaDiveDizuSelectionCommand::ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition) {
  if (GetExtendSelection())
    ASelection.SetStart(ExtendSelectionStartToParagraphMark(ASelection, ALogPosition));
  else
    ASelection.SetStart(ASelection.GetVirtualEnd());
}

// Moves the end first, then the start, then corrects the result for tables and fields. The old
// paragraph and length are read before the first write because the later steps compare them with
// the new ones.
void TzaDiveDizuSelectionCommand::ChangeSelection(TdxSelection& ASelection) {
  const bool extend = GetExtendSelection();
  int32_t newPos = ChangePosition(CalculateSelectionCurrentPosition(ASelection));
  const int32_t documentEnd = GetActivePieceTable()->GetDocumentEndLogPosition();
  bool usePrevious = false;
  if (extend) {
    // An extending selection may reach one position past the document end, while a plain caret may
    // not. With the end at 100, a new position of 105 becomes 101 here and 100 in the other
    // branch.
    newPos = std::min(newPos, documentEnd + 1);
    // The adjusted end is only compared, not stored: a difference means that the paragraph mark
    // was taken in, and the caret is then drawn from the previous box.
    usePrevious = ExtendSelectionEndToParagraphMark(ASelection, newPos) != newPos;
  } else {
    newPos = std::min(newPos, documentEnd);
  }
  const int32_t oldEndParagraph = ASelection.GetInterval().End().ParagraphIndex();
  const int32_t oldLength = ASelection.GetLength();
  // The call must stay on the left of the ||. With the operands swapped, a true usePrevious would
  // skip the call and the selection's end would not be moved.
  usePrevious = ApplyNewPositionToSelectionEnd(ASelection, newPos) || usePrevious;
  ChangeSelectionStart(ASelection, newPos);
  // The start was taken from the virtual end, so copying it back makes both ends equal and leaves
  // a bare caret.
  if (!extend) ASelection.SetEnd(ASelection.GetStart());
  ASelection.SetUsePreviousBoxBounds(usePrevious);
  if (!extend) ASelection.ClearMultiSelection();
  const TdxTableCell* oldCell = CellOfParagraph(oldEndParagraph);
  const TdxTableCell* newCell = CellOfParagraph(ASelection.GetInterval().End().ParagraphIndex());
  const int32_t newLength = ASelection.GetLength();
  // A selection that shrank from outside a table into a cell keeps its table selection start.
  if (newLength >= oldLength || !newCell || oldCell) UpdateTableSelectionAfterSelectionUpdated(newPos);
  // Runs last because it may move the ends again, and its answer depends on both lengths.
  ValidateSelection(ASelection, oldLength < newLength);
}

void TzaDiveDizuSelectionCommand::EnsureCaretVisibleVertically() {
  // Does nothing while the model is locked in an update. ExecuteCore calls this outside its own
  // model update, so the scrolling is skipped only if someone further out holds one.
  if (GetDocumentModel()->GetIsUpdateLocked()) return;
  // An override of the factory may return null to leave out the vertical scroll; the horizontal
  // one below can be left out the same way.
  if (std::unique_ptr<TdxCommand> vertical = CreateEnsureCaretVisibleVerticallyCommand()) vertical->Execute();
  // Scrolling vertically can change where the caret lies in the layout, so it is refreshed before
  // the horizontal step uses it.
  UpdateCaretPosition();
  if (GetTryToKeepCaretX()) return;
  if (std::unique_ptr<TdxCommand> horizontal = CreateEnsureCaretVisibleHorizontallyCommand()) horizontal->Execute();
}

std::unique_ptr<TdxCommand> TzaDiveDizuSelectionCommand::CreateEnsureCaretVisibleVerticallyCommand() {
  return std::make_unique<TdxEnsureCaretVisibleVerticallyCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TzaDiveDizuSelectionCommand::CreateEnsureCaretVisibleHorizontallyCommand() {
  return std::make_unique<TdxEnsureCaretVisibleHorizontallyCommand>(DiveDizuControl());
}

// Uses the last range in sorted order, whatever order the ranges were selected in. The position is
// the one just after the range: from 10 with length 5 it is the paragraph holding 15. At least one
// range must exist.
int32_t TzaDiveDizuSelectionCommand::GetSelectionEndParagraphIndex() const {
  const std::unique_ptr<TdxSelectionRangeCollection> ranges = Selection().GetSortedSelectionCollection();
  const TdxSelectionRange& last = ranges->back();
  return GetActivePieceTable()->FindParagraphIndex(last.FFrom + last.FLength);
}

bool TzaDiveDizuSelectionCommand::IsSelectionEndInTableCell() const { return GetSelectionEndTableCell() != nullptr; }

// True for the first paragraph behind a table: if paragraph 6 lies in a cell and 7 does not, an
// end in 7 qualifies. At index 0 there is no paragraph before it, so the answer is false.
bool TzaDiveDizuSelectionCommand::IsSelectionEndAfterTableCell() const {
  const int32_t index = GetSelectionEndParagraphIndex();
  return index > 0 && CellOfParagraph(index - 1) && !CellOfParagraph(index);
}

TdxTableCell* TzaDiveDizuSelectionCommand::GetSelectionEndTableCell() const {
  return CellOfParagraph(GetSelectionEndParagraphIndex());
}

int32_t TzaDiveDizuSelectionCommand::GetLeftVisibleLogPosition(const TdxDocumentModelPosition& APos) const {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t result = pieceTable.NavigationVisibleTextFilter().GetVisibleLogPosition(APos, true);
  // A filter result before the start of the document means that no visible position was found on
  // that side, and the given position is kept.
  return result < pieceTable.GetDocumentStartLogPosition() ? APos.LogPosition() : result;
}

// ---- TdxSelectionValidator ----

TdxDocumentModel* TdxSelectionValidator::GetDocumentModel() const { return FPieceTable->GetDocumentModel(); }

// Fields come before tables: correcting a field can move the selection's ends, and the table
// offsets are counted from those ends. An empty selection cannot cut a field, so it gets table
// offsets only.
void TdxSelectionValidator::ValidateSelection(TdxSelection& ASelection) {
  if (ASelection.GetLength() == 0) {
    ValidateTableActiveSelection(ASelection);
    return;
  }
  ValidateFieldSelectionCore(ASelection);
  ValidateTableSelectionCore(ASelection);
}

bool TdxSelectionValidator::IsInContinuedMergeCell(int32_t AParagraphIndex) const {
  const TdxTableCell* cell = CellOfParagraph(*FPieceTable, AParagraphIndex);
  return cell && cell->GetVerticalMerging() == TdxMergingState::Continue;
}

// With paragraphs 4, 5 and 6 in continuation cells and 7 outside, the result is 3 from 4 forwards,
// 3 from 6 backwards and 0 from 7. The walk also stops at either end of the story, where no cell
// is found.
int32_t TdxSelectionValidator::CalculateOffset(int32_t AParagraphIndex, bool AForward) const {
  const int32_t step = AForward ? 1 : -1;
  int32_t count = 0;
  for (int32_t index = AParagraphIndex; IsInContinuedMergeCell(index); index += step) ++count;
  return count;
}

void TdxSelectionValidator::ValidateTableActiveSelection(TdxSelection& ASelection) {
  if (ASelection.GetItemCount() != 1) return;
  TdxSelectionItem& item = *ASelection.GetActiveSelection();
  // Both ends of an empty selection lie in the same paragraph, so one forward count serves for
  // both, with opposite signs: a count of 2 gives 2 and -2.
  const int32_t offset = CalculateOffset(FPieceTable->FindParagraphIndex(item.GetStart()), true);
  item.SetLeftOffset(offset);
  item.SetRightOffset(-offset);
}

void TdxSelectionValidator::ValidateTableSelectionCore(TdxSelection& ASelection) {
  const bool multiple = ASelection.GetItemCount() > 1;
  for (TdxSelectionItem* item : ASelection.GetItems()) {
    // Cleared first so that a mark from an earlier validation does not survive. Only a selection
    // of several items can set it again.
    item->SetIsCovered(false);
    if (multiple && IsSelectedItemCovered(*item)) {
      item->SetIsCovered(true);
      // A covered item keeps the offsets it had before.
      continue;
    }
    // The left offset counts forwards from the start and the right one backwards from the end, so
    // both walks head into the item.
    item->SetLeftOffset(CalculateOffset(FPieceTable->FindParagraphIndex(item->GetNormalizedStart()), true));
    item->SetRightOffset(CalculateOffset(FPieceTable->FindParagraphIndex(item->GetNormalizedEnd()), false));
  }
}

// An item is covered if each of its positions lies in a continuation cell. The first position
// elsewhere ends the loop, and an empty item counts as covered because there is nothing to test.
bool TdxSelectionValidator::IsSelectedItemCovered(const TdxSelectionItem& AItem) const {
  for (int32_t position = AItem.GetNormalizedStart(); position < AItem.GetNormalizedEnd(); ++position)
    if (!IsInContinuedMergeCell(FPieceTable->FindParagraphIndex(position))) return false;
  return true;
}

void TdxSelectionValidator::ValidateFieldSelectionCore(TdxSelection& ASelection) {
  // Taken once, before any correction. Both ends are tested against these original runs, even
  // after the field at the end has already changed the selection.
  const std::unique_ptr<TdxRunInfo> runInfo =
      FPieceTable->FindRunInfo(ASelection.GetNormalizedStart(), ASelection.GetLength());
  const TdxField* endField = FPieceTable->FindFieldByRunIndex(runInfo->End().RunIndex());
  if (endField) ChangeFieldSelection(ASelection, *runInfo, endField);
  const TdxField* startField = FPieceTable->FindFieldByRunIndex(runInfo->Start().RunIndex());
  // If both ends lie in the same field, its chain of parents has already been handled above.
  if (startField && startField != endField) ChangeFieldSelection(ASelection, *runInfo, startField);
}

void TdxSelectionValidator::ChangeFieldSelection(TdxSelection& ASelection, const TdxRunInfo& ARunInfo,
                                                 const TdxField* AField) {
  // Goes from the innermost field outwards, so a selection that cuts nested fields is corrected
  // for each level it cuts.
  for (const TdxField* field = AField; field; field = field->GetParent())
    if (ShouldExtendInterval(ARunInfo, *field)) ChangeFieldSelectionCore(ASelection, *field);
}

// The boundaries tested depend on what the field shows: its code runs in code view, otherwise the
// stretch from the end of the code to the end of the result.
bool TdxSelectionValidator::ShouldExtendInterval(const TdxRunInfo& ARunInfo, const TdxField& AField) const {
  if (AField.GetIsCodeView()) return ShouldChangeInterval(ARunInfo, AField.Code().Start(), AField.Code().End());
  return ShouldChangeInterval(ARunInfo, AField.Code().End(), AField.Result().End());
}

// Take a field part from run 5 to 9. A selection over runs 7 to 12 leaves it at the end and one
// over 2 to 7 enters it at the start, so both need correcting. One over 2 to 12 holds it whole and
// one over 6 to 8 stays inside, so neither does. A start exactly on run 5 counts as outside: 5 to
// 7 is corrected, 5 to 12 is not.
bool TdxSelectionValidator::ShouldChangeInterval(const TdxRunInfo& ARunInfo, int32_t AStartRunIndex,
                                                 int32_t AEndRunIndex) const {
  const int32_t start = ARunInfo.Start().RunIndex();
  const int32_t end = ARunInfo.End().RunIndex();
  return (AStartRunIndex < start && end >= AEndRunIndex) || (AStartRunIndex >= start && end < AEndRunIndex);
}

int32_t TdxSelectionValidator::FieldFirstLogPosition(const TdxField& AField) const {
  return TdxDocumentModelPosition::FromRunStart(FPieceTable, AField.GetFirstRunIndex()).LogPosition();
}

int32_t TdxSelectionValidator::FieldLastLogPosition(const TdxField& AField) const {
  return TdxDocumentModelPosition::FromRunEnd(FPieceTable, AField.GetLastRunIndex()).LogPosition();
}

// Both ends may move, but only outwards, and the direction is kept. With a field from 10 to 15, a
// selection from 12 to 18 becomes 10 to 18; the same one made backwards, start 18 and end 12,
// keeps its start and gets end 10.
void TdxFieldIsSelectValidator::ChangeFieldSelectionCore(TdxSelection& ASelection, const TdxField& AField) {
  const int32_t first = FieldFirstLogPosition(AField);
  const int32_t last = FieldLastLogPosition(AField);
  const int32_t start = ASelection.GetStart();
  const int32_t end = ASelection.GetEnd();
  if (start < end) {
    ASelection.SetStart(std::min(start, first));
    ASelection.SetEnd(std::max(end, last));
  } else if (end < start) {
    ASelection.SetEnd(std::min(end, first));
    ASelection.SetStart(std::max(start, last));
  }
}

// Only the end moves; the anchor stays where the user put it. With a field from 10 to 15, an end
// at 12 goes back to 10 when the anchor is at 5, and to 15 when the anchor is at 20.
void TdxFieldIsUnselectValidator::ChangeFieldSelectionCore(TdxSelection& ASelection, const TdxField& AField) {
  const int32_t start = ASelection.GetStart();
  const int32_t end = ASelection.GetEnd();
  if (start < end)
    ASelection.SetEnd(std::min(end, FieldFirstLogPosition(AField)));
  else if (end < start)
    ASelection.SetEnd(std::max(end, FieldLastLogPosition(AField)));
}

// ---- property changes ----

TdxDocumentModelPosition TdxSelectionBasedCommandBase::CalculateStartPosition(const TdxSelectionItem& AItem,
                                                                              bool AAllowSelectionExpanding) const {
  return AItem.CalculateStartPosition(AAllowSelectionExpanding);
}

TdxDocumentModelPosition TdxSelectionBasedCommandBase::CalculateEndPosition(const TdxSelectionItem& AItem,
                                                                            bool AAllowSelectionExpanding) const {
  return AItem.CalculateEndPosition(AAllowSelectionExpanding);
}

std::vector<TdxSelectionItem*> TdxSelectionBasedPropertyChangeCommandBase::GetSelectionItems() const {
  return GetDocumentModel()->GetSelection()->GetItems();
}

void TdxSelectionBasedPropertyChangeCommandBase::ForceExecute(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  // Tested before anything is announced or locked, so a rejected state leaves no notification and
  // no open update.
  if (!ValidateUIState(AState)) return;
  NotifyBeginCommandExecution(AState);
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  // Declared after the notification guard and so destroyed before it: the control's update is
  // closed by the time the end of the command is announced.
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  ModifyDocumentModel(AState);
  // Still inside the control's update, but after the model's own update has ended.
  control.EnsureCaretVisible(true);
}

void TdxSelectionBasedPropertyChangeCommandBase::ModifyDocumentModel(IdxCommandUIState* AState) {
  InUpdate(*GetDocumentModel(), [&] { ModifyDocumentModelCore(AState); });
}

void TdxSelectionBasedPropertyChangeCommandBase::ModifyDocumentModelCore(IdxCommandUIState* AState) {
  // Collects the union of the actions from all items, so the piece table is told once after the
  // loop rather than once per range.
  TdxDocumentModelChangeActions actions;
  for (TdxSelectionItem* item : GetSelectionItems()) {
    // Asked before the positions are computed. A rejected item only drops out of the change; the
    // remaining items are still processed.
    const bool valid = ValidateSelectionInterval(*item);
    const TdxDocumentModelPosition start = CalculateStartPosition(*item, true);
    const TdxDocumentModelPosition end = CalculateEndPosition(*item, true);
    if (valid) actions |= ChangeProperty(start, end, AState);
  }
  GetActivePieceTable()->ApplyChangesCore(actions, -1, -1);
}

// Tests the same expanded ranges that ModifyDocumentModelCore changes, so permission is asked for
// exactly the text affected. One range that may not be edited refuses the whole selection.
bool TdxSelectionBasedPropertyChangeCommandBase::CanEditSelection() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  for (const TdxSelectionItem* item : GetDocumentModel()->GetSelection()->GetItems())
    if (!pieceTable.CanEditRange(CalculateStartPosition(*item, true).LogPosition(),
                                 CalculateEndPosition(*item, true).LogPosition()))
      return false;
  return true;
}

// ---- TdxSimpleSetSelectionCommand ----

TdxString TdxSimpleSetSelectionCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuExceptionThrowInternalException);
}

TdxString TdxSimpleSetSelectionCommand::GetDescription() {
  return GetResString(szaDiveDizuExceptionThrowInternalException);
}

void TdxSimpleSetSelectionCommand::ExecuteCore() {
  InUpdate(*GetDocumentModel(), [&] {
    TdxSelection& selection = *GetDocumentModel()->GetSelection();
    // FPos is a reference, so the position is read when the command runs, not when it was created.
    // Its owner must keep it alive until then, and any move made in between is taken into account.
    selection.SetStart(FPos.LogPosition());
    selection.SetEnd(FPos.LogPosition());
  });
}

void TdxSimpleSetSelectionCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  AState->SetChecked(false);
}

std::span<const TdxControlCommandClass* const> HistoryCommandClasses() {
  using C = TdxControlCommandClass;
  // Static because the returned span only points at the elements; a local array would be gone when
  // the caller reads it.
  static const std::array<const C*, 3> Result{&C::Of<TdxUndoCommand>(), &C::Of<TdxRedoCommand>(), &C::Of<TdxClearUndoCommand>()};
  return Result;
}

void RegisterHistoryCommands(IdxInnerControl& AControl) { RegisterCommandClasses(AControl, HistoryCommandClasses()); }
