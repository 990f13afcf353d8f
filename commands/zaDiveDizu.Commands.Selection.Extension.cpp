/*
 * Carries out the commands that replace the selection as a whole, select a field beside the caret,
 * or move editing to another story. UpdateUIStateCore decides whether a command is available, and
 * ChangeSelection or PerformChangeSelection then writes the new ends into the document model's
 * selection. The two field commands differ in the position they examine; their base finds the
 * field there and selects it. The upper-level command builds on the story change and reuses its
 * ActivatePieceTable and SetSelection, in that order, because the position it selects is counted
 * in the story being entered.
 */
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <array>

namespace {

TdxString InternalErrorText() { return GetResString(szaDiveDizuExceptionThrowInternalException); }

// The run is looked up in the position's own piece table rather than the active one, because a run
// index has meaning within a single story.
TdxRunBase* RunAt(const TdxDocumentModelPosition& APos) {
  return static_cast<TdxPieceTable*>(APos.PieceTable())->GetRuns()->GetItem(APos.RunIndex());
}

void SetVisibleAndChecked(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  AState->SetChecked(true);
}

}  // namespace

// ---- select all, deselect all ----

TzaDiveDizuCommandId TdxSelectAllCommand::Id() { return TzaDiveDizuCommandId::SelectAll; }
TdxString TdxSelectAllCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSelectAllMenuCaption); }
TdxString TdxSelectAllCommand::GetDescription() { return GetResString(szaDiveDizuCommandSelectAllDescription); }

void TdxSelectAllCommand::ChangeSelection(TdxSelection& ASelection) {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t start = pieceTable.GetDocumentStartLogPosition();
  // In a story running from 0 to 10 this selects 0 to 11, one past the position that
  // GetDocumentEndLogPosition reports.
  const int32_t end = pieceTable.GetDocumentEndLogPosition() + 1;
  ASelection.ClearMultiSelection();
  ASelection.SetStartCell(start);
  ASelection.SetStart(start);
  ASelection.SetEnd(end);
  ASelection.UpdateTableSelectionEnd(end, false);
}

TzaDiveDizuCommandId TdxDeselectAllCommand::Id() { return TzaDiveDizuCommandId::DeselectAll; }
TdxString TdxDeselectAllCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandDeselectAllMenuCaption); }
TdxString TdxDeselectAllCommand::GetDescription() { return GetResString(szaDiveDizuCommandDeselectAllDescription); }

void TdxDeselectAllCommand::ChangeSelection(TdxSelection& ASelection) {
  ASelection.ClearMultiSelection();
  ASelection.SetStart(0);
  // Equal ends make the length 0, which is what the field commands require and what
  // CanResetCurrentObjectSelection rejects.
  ASelection.SetEnd(0);
}

// ---- field selection beside the caret ----

TdxString TdxSelectFieldNextToCaretCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandSelectFieldNextToCaretMenuCaption);
}
TdxString TdxSelectFieldNextToCaretCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandSelectFieldNextToCaretDescription);
}
TdxString TdxSelectFieldPrevToCaretCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandSelectFieldPrevToCaretMenuCaption);
}
TdxString TdxSelectFieldPrevToCaretCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandSelectFieldPrevToCaretDescription);
}

TdxDocumentModelPosition TdxSelectFieldNextToCaretCommand::GetDeletedPosition(const TdxSelection& ASelection) const {
  // The command is enabled for an empty selection, where the normalized end is the caret itself,
  // so the run examined is the one that Delete would reach first.
  return ASelection.GetInterval().GetNormalizedEnd();
}

TdxDocumentModelPosition TdxSelectFieldPrevToCaretCommand::GetDeletedPosition(const TdxSelection& ASelection) const {
  const TdxDocumentModelPosition& start = ASelection.GetInterval().GetNormalizedStart();
  TdxPieceTable* pieceTable = GetActivePieceTable();
  // A caret at position 5 steps back to the character that Backspace would remove. At the document
  // start there is nothing to step back to, so the start itself is examined.
  if (start.LogPosition() > pieceTable->GetDocumentStartLogPosition())
    return TdxDocumentModelPosition::MoveBackward(start);
  return TdxPositionConverter::ToDocumentModelPosition(pieceTable, pieceTable->GetDocumentStartLogPosition());
}

// Returns null unless the run is one of the field's own marks. Plain text inside a shown result is
// therefore not enough to take the whole field, although it belongs to one.
const TdxField* TdxSelectFieldNextPrevToCaretCommand::FieldAt(const TdxDocumentModelPosition& APos) const {
  const TdxRunBase* run = RunAt(APos);
  if (!dynamic_cast<const TdxFieldCodeRunBase*>(run) && !dynamic_cast<const TdxFieldResultEndRun*>(run)) return nullptr;
  return GetActivePieceTable()->FindFieldByRunIndex(APos.RunIndex());
}

void TdxSelectFieldNextPrevToCaretCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // The length is tested first, so the field lookup runs for a bare caret and is skipped when
  // something is already selected.
  AState->SetEnabled(selection.GetLength() == 0 && FieldAt(GetDeletedPosition(selection)));
  AState->SetVisible(true);
  AState->SetChecked(false);
}

void TdxSelectFieldNextPrevToCaretCommand::ChangeSelection(TdxSelection& ASelection) {
  // The field is looked up again instead of being remembered from UpdateUIStateCore, so the
  // command does not depend on that call. With no field the selection stays as it was.
  const TdxField* field = FieldAt(GetDeletedPosition(ASelection));
  if (!field) return;
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const int32_t first = TdxDocumentModelPosition::FromRunStart(pieceTable, field->GetFirstRunIndex()).LogPosition();
  // This is the position after the field's last character. A field filling positions 10 to 14
  // gives first 10 and last 15.
  const int32_t last = TdxDocumentModelPosition::FromRunEnd(pieceTable, field->GetLastRunIndex()).LogPosition();
  // With the codes hidden and nothing in the result, the field has no visible text of its own to
  // select, so the selection has to reach the visible positions on both sides.
  const bool emptyResultShown = !field->GetIsCodeView() && field->Result().Start() == field->Result().End();
  if (emptyResultShown) {
    SelectAroundEmptyResult(ASelection, first, last);
    return;
  }
  ASelection.SetStart(first);
  ASelection.SetEnd(last);
}

bool TdxSelectFieldNextPrevToCaretCommand::SelectAroundEmptyResult(TdxSelection& ASelection, int32_t AFirst,
                                                                   int32_t ALast) const {
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const TdxVisibleTextFilterBase& filter = pieceTable->NavigationVisibleTextFilter();
  const int32_t documentStart = pieceTable->GetDocumentStartLogPosition();
  const int32_t documentEnd = pieceTable->GetDocumentEndLogPosition();
  // The search backwards starts at the field's first position, so it finds the nearest visible
  // position in front of the field.
  int32_t start = filter.GetPrevVisibleLogPosition(TdxPositionConverter::ToDocumentModelPosition(pieceTable, AFirst), false);
  // From the field's last character: from the position after it the next visible one lies
  // past the following character, which Backspace would then delete too.
  int32_t end =
      filter.GetNextVisibleLogPosition(TdxPositionConverter::ToDocumentModelPosition(pieceTable, ALast - 1), false);
  // A position outside the document means that the filter found nothing visible on that side. Both
  // flags are taken before the clamping below, after which either value would look found.
  const bool startFound = start >= documentStart;
  const bool endFound = end <= documentEnd;
  if (!startFound) start = documentStart;
  if (!endFound) end = documentEnd;
  // With nothing visible on either side the selection is left alone. If just one side is missing,
  // the document bound stands in: in a document from 0 to 20, results of -1 and 12 select 0 to 12.
  if (!startFound && !endFound) return false;
  ASelection.SetStart(start);
  ASelection.SetEnd(end);
  return true;
}

// ---- the active story ----

TdxChangeActivePieceTableCommand::TdxChangeActivePieceTableCommand(IzaDiveDizuControl* AControl,
                                                                   TdxPieceTable* ANewActivePieceTable,
                                                                   TdxSection* ASection, int32_t APreferredPageIndex)
    : TzaDiveDizuSelectionCommand(AControl),
      FNewActivePieceTable(ANewActivePieceTable),
      FSection(ANewActivePieceTable && !ANewActivePieceTable->GetIsMain() ? ASection : nullptr),
      FPreferredPageIndex(APreferredPageIndex) {}

// A null story is resolved to the main text at each call rather than in the constructor, so
// FNewActivePieceTable may stay null for the command's whole life.
TdxPieceTable* TdxChangeActivePieceTableCommand::NewActivePieceTable() const {
  return FNewActivePieceTable ? FNewActivePieceTable : GetDocumentModel()->GetPieceTable();
}

// Caption and description are both the internal exception text. TdxSelectUpperLevelObjectCommand
// declares neither, so naming them through that class gives these as well.
TdxString TdxChangeActivePieceTableCommand::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxChangeActivePieceTableCommand::GetDescription() { return InternalErrorText(); }

bool TdxChangeActivePieceTableCommand::PerformChangeSelection() {
  // FSection is null whenever the target is the main text, because the constructor drops a section
  // passed along with it.
  ActivatePieceTable(NewActivePieceTable(), FSection);
  return true;
}

// Entering a header, footer or text box keeps the selection start that the model has after the
// switch and just sets the start cell from it. Returning to the main text puts the caret at the
// first position of the page the caret was laid out on, so the user stays on that page. Without a
// layout valid down to the page, the selection is not moved.
void TdxChangeActivePieceTableCommand::ActivatePieceTable(TdxPieceTable* ANewPieceTable, TdxSection* ASection) {
  TdxDocumentModel& model = *GetDocumentModel();
  model.SetActivePieceTable(ANewPieceTable, ASection);
  if (!ANewPieceTable->GetIsMain()) {
    model.GetSelection()->SetStartCell(model.GetSelection()->GetStart());
    return;
  }
  const TdxDocumentLayoutPosition& caret = GetCaretPosition().LayoutPosition();
  if (caret.IsValid(TdxDocumentLayoutDetailsLevel::Page))
    SetSelection(caret.Page()->GetFirstPosition(*ANewPieceTable).LogPosition(), 0);
}

// The changes are grouped in one update. The start cell comes last because it is taken from the
// new start. Position 40 with length 1 selects 40 to 41, and length 0 leaves a bare caret at 40.
void TdxChangeActivePieceTableCommand::SetSelection(int32_t ALogPosition, int32_t ALength) {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxSelection& selection = *model.GetSelection();
    selection.SetStart(ALogPosition);
    selection.SetEnd(ALogPosition + ALength);
    selection.SetStartCell(selection.GetStart());
  });
}

void TdxChangeActivePieceTableCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetVisibleAndChecked(AState);
  AState->SetEnabled(true);
  const TdxPieceTable& pieceTable = *NewActivePieceTable();
  if (pieceTable.GetIsHeaderFooter()) {
    const TdxDocumentCapabilitiesOptions& capabilities = *GetDocumentModel()->GetDocumentCapabilities();
    // Headers and footers can be entered in the print layout view alone. Both restrictions below
    // receive the enabled state reached so far, so this result is carried into them.
    AState->SetEnabled(GetActiveViewType() == TzaDiveDizuViewType::PrintLayout);
    ApplyCommandRestrictionOnEditableControl(AState, capabilities.HeadersFooters(), AState->GetEnabled());
    ApplyCommandRestrictionOnEditableControl(AState, capabilities.Sections(), AState->GetEnabled());
  } else if (pieceTable.GetIsTextBox()) {
    ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->FloatingObjects(),
                                             AState->GetEnabled());
  }
}

// ---- select upper-level object ----

TdxSelectUpperLevelObjectCommand::TdxSelectUpperLevelObjectCommand(IzaDiveDizuControl* AControl)
    : TdxChangeActivePieceTableCommand(AControl, nullptr, nullptr, -1) {}

TzaDiveDizuCommandId TdxSelectUpperLevelObjectCommand::Id() { return TzaDiveDizuCommandId::SelectUpperLevelObject; }

// Climbs one level per call. In the main text a selected object collapses to a caret; from a text
// box its anchor becomes selected; in a header or footer a selected object collapses first, and a
// further call goes to the main text.
bool TdxSelectUpperLevelObjectCommand::PerformChangeSelection() {
  TdxPieceTable& active = *GetActivePieceTable();
  if (active.GetIsMain()) return ResetCurrentObjectSelection();
  if (active.GetIsTextBox()) {
    TdxRunBase& anchor = *static_cast<TdxTextBoxContentType&>(*active.ContentType()).AnchorRun();
    auto* anchorStory = static_cast<TdxPieceTable*>(anchor.GetPieceTable());
    TdxSection* section = nullptr;
    if (anchorStory->GetIsHeaderFooter()) {
      const TdxDocumentLayoutPosition& caret = GetCaretPosition().LayoutPosition();
      // The section has to be read from the caret before ActivatePieceTable switches the story. It
      // stays null if the layout does not reach the page area.
      if (caret.IsValid(TdxDocumentLayoutDetailsLevel::PageArea)) section = caret.PageArea()->Section();
    }
    ActivatePieceTable(anchorStory, section);
    // Length 1 covers the anchor's single character, so the box itself is selected. When the
    // anchor is a floating object run, the next call finds it through
    // CanResetCurrentObjectSelection and collapses it.
    SetSelection(TdxDocumentModelPosition::FromRunStart(anchorStory, anchor.GetRunIndex()).LogPosition(), 1);
    return true;
  }
  // The constructor passes no story to the base, so NewActivePieceTable is the main text here.
  if (!ResetCurrentObjectSelection()) ActivatePieceTable(NewActivePieceTable(), nullptr);
  return true;
}

bool TdxSelectUpperLevelObjectCommand::CanResetCurrentObjectSelection() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // An object occupies one position: 7 to 8 over a picture qualifies, while a bare caret or 7 to 9
  // does not.
  if (selection.GetLength() != 1) return false;
  const TdxRunBase* run = RunAt(selection.GetInterval().GetNormalizedStart());
  return dynamic_cast<const TdxFloatingObjectAnchorRun*>(run) || dynamic_cast<const TdxInlinePictureRun*>(run);
}

bool TdxSelectUpperLevelObjectCommand::ResetCurrentObjectSelection() {
  if (!CanResetCurrentObjectSelection()) return false;
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // The normalized start is the lower end, so a selection made backwards from 8 to 7 also
  // collapses to 7.
  const int32_t start = selection.GetNormalizedStart();
  SetSelection(start, 0);
  return true;
}

void TdxSelectUpperLevelObjectCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetVisibleAndChecked(AState);
  // Disabled in just one case, the main text without a selected object, which is where
  // PerformChangeSelection would change nothing.
  AState->SetEnabled(!GetActivePieceTable()->GetIsMain() || CanResetCurrentObjectSelection());
}

std::span<const TdxControlCommandClass* const> WholeSelectionCommandClasses() {
  using C = TdxControlCommandClass;
  // The array is static because the returned span merely points into it; a local array would be
  // gone when the function returns.
  static const std::array<const C*, 3> Result{&C::Of<TdxSelectAllCommand>(), &C::Of<TdxDeselectAllCommand>(), &C::Of<TdxSelectUpperLevelObjectCommand>()};
  return Result;
}

void RegisterWholeSelectionCommands(IdxInnerControl& AControl) { RegisterCommandClasses(AControl, WholeSelectionCommandClasses()); }
