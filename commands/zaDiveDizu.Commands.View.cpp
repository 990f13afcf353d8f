/*
 * Runs the commands that alter how a document is displayed. UpdateUIStateCore fills a state with
 * what the menu shows, and ExecuteCore then makes the change on the model, the options or the
 * active view. The value-based zoom commands and the page colour command add ForceExecute, which
 * copies a value from the state into a field before ExecuteCore needs it. The current setting is
 * read back from its owner on each update, so a change made elsewhere shows up too. The class list
 * at the end is what registration hands to the control.
 */
#include "commands/zaDiveDizu.Commands.View.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

// Looks the options up anew on each call, so a zoom limit or permission changed in the meantime
// counts the next time a command is updated or run.
TzaDiveDizuBehaviorOptions& Behavior(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetOptions()->GetBehavior(); }

// The first visible position at or after a log position.
int32_t VisiblePositionFrom(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  // The filter judges visibility by run, so the plain log position is first converted to a model
  // position, which knows its run.
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&APieceTable, ALogPosition);
  const TdxVisibleTextFilterBase& filter = APieceTable.NavigationVisibleTextFilter();
  // A position in a visible run comes back unchanged, which lets the caller tell by comparison
  // that nothing has to move.
  if (filter.IsRunVisible(position.RunIndex())) return ALogPosition;
  return filter.GetVisibleLogPosition(position);
}

}  // namespace

// ---- hidden text ----

void TdxToggleShowWhitespaceCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  AState->SetChecked(GetDocumentModel()->FormattingMarkVisibilityOptions().ShowHiddenText());
}

void TdxToggleShowWhitespaceCommand::ExecuteCore() {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    TdxSimpleFormattingMarkVisibilityOptions& options = model.FormattingMarkVisibilityOptions();
    options.SetShowHiddenText(!options.ShowHiddenText());
  });
  // Comes after the update, when the option already has its new value, because the ends must be
  // judged by what is visible now.
  EnsureSelectionVisible();
}

void TdxToggleShowWhitespaceCommand::EnsureSelectionVisible() {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // Both ends are worked out before either is written, so moving the start cannot influence the
  // end. If the text at 10 to 19 is hidden and 20 is visible, a selection from 5 to 12 becomes 5
  // to 20.
  const int32_t start = VisiblePositionFrom(pieceTable, selection.GetStart());
  const int32_t end = VisiblePositionFrom(pieceTable, selection.GetEnd());
  // With both ends already visible, no model update is opened and the selection is not written.
  if (start == selection.GetStart() && end == selection.GetEnd()) return;
  InUpdate(*GetDocumentModel(), [&] {
    selection.SetStart(start);
    selection.SetEnd(end);
  });
}

// ---- rulers ----

bool TdxToggleShowRulersCommandBase::IsRulerVisible(TzaDiveDizuRulerVisibility AVisibility) const {
  // Auto is resolved through the active view, so the same stored option can count as visible in
  // one view and hidden in another. Hidden matches neither branch.
  return AVisibility == TzaDiveDizuRulerVisibility::Visible ||
         (AVisibility == TzaDiveDizuRulerVisibility::Auto && GetShowRulerByDefault());
}

void TdxToggleShowRulersCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetVisible(true);
  // Enabling depends on the view alone, not on the stored option: a ruler the user has hidden must
  // stay enabled, or it could not be brought back.
  AState->SetEnabled(GetShowRulerByDefault());
  AState->SetChecked(IsRulerVisible(GetModifyOptions().Visibility()));
}

void TdxToggleShowRulersCommandBase::ExecuteCore() {
  TdxRulerOptions& options = GetModifyOptions();
  // Switching on stores Auto rather than Visible, so an option that began as Visible goes to
  // Hidden and then to Auto. Where the view does not show the ruler by default, Auto counts as
  // hidden and is stored again unchanged.
  options.SetVisibility(IsRulerVisible(options.Visibility()) ? TzaDiveDizuRulerVisibility::Hidden
                                                             : TzaDiveDizuRulerVisibility::Auto);
}

bool TdxToggleShowHorizontalRulerCommand::GetShowRulerByDefault() const {
  return GetActiveView()->GetShowHorizontalRulerByDefault();
}

TdxRulerOptions& TdxToggleShowHorizontalRulerCommand::GetModifyOptions() const {
  // Returned by reference, so that the toggle in the base class writes to the control's own
  // options and not to a copy.
  return *GetOptions()->GetHorizontalRuler();
}

bool TdxToggleShowVerticalRulerCommand::GetShowRulerByDefault() const {
  return GetActiveView()->GetShowVerticalRulerByDefault();
}

TdxRulerOptions& TdxToggleShowVerticalRulerCommand::GetModifyOptions() const {
  return *GetOptions()->GetVerticalRuler();
}

// ---- zoom ----

void TdxZoomCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandsRestriction(AState, Behavior(*this).Zooming());
}

void TdxZoomCommandBase::ExecuteCore() {
  CheckExecutedAtUIThread();
  // The subclass decides only the new factor; reading the old one and writing the result happen
  // here for every zoom command.
  SetZoomFactor(CalculateNewZoomFactor(GetZoomFactor()));
}

float TdxZoomCommandBase::GetZoomFactor() const { return GetActiveView()->ZoomFactor(); }

void TdxZoomCommandBase::SetZoomFactor(float AValue) { GetActiveView()->SetZoomFactor(AValue); }

float TdxZoomCommandBase::MaxZoomFactor() const { return Behavior(*this).MaxZoomFactor(); }

float TdxZoomCommandBase::MinZoomFactor() const { return Behavior(*this).MinZoomFactor(); }

// The default maximum is a limit like any other: zooming past it would rasterise glyphs
// at thousands of times their size.
float TdxZoomInCommand::CalculateNewZoomFactor(float AOldZoomFactor) {
  // The step is added, not multiplied: 1.0 becomes 1.1 with the default step, and 4.95 under a
  // maximum of 5.0 becomes 5.0. A factor already above the maximum comes down to it.
  return std::min(AOldZoomFactor + GetActualDelta(), MaxZoomFactor());
}

float TdxZoomOutCommand::CalculateNewZoomFactor(float AOldZoomFactor) {
  // The mirror of zooming in: 0.15 less 0.1 under a minimum of 0.1 gives 0.1, so repeated steps
  // cannot reach zero while the minimum is positive.
  return std::max(AOldZoomFactor - GetActualDelta(), MinZoomFactor());
}

TdxCommandUIStateReference TdxZoomValueCommandBase::CreateDefaultCommandUIState() {
  auto* state = new TdxDefaultValueBasedCommandUIState<float>();
  // The reference takes hold of the new state at once; the typed pointer is kept only because the
  // value is set through the concrete type.
  TdxCommandUIStateReference result(state);
  state->SetValue(GetZoomFactor() * GetValueScale());
  return result;
}

void TdxZoomValueCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxZoomCommandBase::UpdateUIStateCore(AState);
  // A state of another kind, such as a plain menu item's, gets just the restriction flags from the
  // base class.
  if (auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<float>*>(AState))
    valueState->SetValue(GetZoomFactor() * GetValueScale());
}

void TdxZoomValueCommandBase::ForceExecute(IdxCommandUIState* AState) {
  // Read before the base class runs, because ExecuteCore receives no state and works from FValue.
  // A state without a value leaves an FValue set earlier in place.
  if (auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<float>*>(AState)) FValue = valueState->GetValue();
  TdxZoomCommandBase::ForceExecute(AState);
}

// ---- views ----

void TdxSwitchActiveViewCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  AState->SetChecked(GetViewType() == GetActiveViewType());
}

// Asks the control for the view type even when that view is already active; no comparison is made
// here.
void TdxSwitchActiveViewCommand::ExecuteCore() { GetInnerControl()->SetActiveViewType(GetViewType()); }

// ---- page colour ----

TdxCommandUIStateReference TdxChangePageColorCommand::CreateDefaultCommandUIState() {
  // Starts without the document's colour, unlike the zoom state; UpdateUIStateCore puts it in.
  return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<TdxAlphaColor>());
}

void TdxChangePageColorCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // The page colour is stored with the document, so it needs editable content, which the ruler and
  // view commands do not ask for.
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  if (auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<TdxAlphaColor>*>(AState))
    valueState->SetValue(GetDocumentModel()->DocumentProperties().GetPageBackColor());
}

void TdxChangePageColorCommand::ForceExecute(IdxCommandUIState* AState) {
  auto* valueState = dynamic_cast<IdxValueBasedCommandUIState<TdxAlphaColor>*>(AState);
  // Without a colour in the state nothing runs, so a colour left in FColor by an earlier call is
  // not applied again.
  if (!valueState) return;
  FColor = valueState->GetValue();
  TzaDiveDizuMenuItemSimpleCommand::ForceExecute(AState);
}

void TdxChangePageColorCommand::ExecuteCore() {
  TdxDocumentProperties& properties = GetDocumentModel()->DocumentProperties();
  // The flag and the colour change in one update. The flag is switched on whatever the colour is,
  // and it is not switched off again here.
  InUpdate(properties, [&] {
    properties.SetDisplayBackgroundShape(true);
    properties.SetPageBackColor(FColor);
  });
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxToggleShowWhitespaceCommand, ToggleShowWhitespace, ToggleWhitespace)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleShowHorizontalRulerCommand, ToggleShowHorizontalRuler, ToggleShowHorizontalRuler)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleShowVerticalRulerCommand, ToggleShowVerticalRuler, ToggleShowVerticalRuler)
ZADIVEDIZU_COMMAND_CLASS(TdxZoomInCommand, ZoomIn, ZoomIn)
ZADIVEDIZU_COMMAND_CLASS(TdxZoomOutCommand, ZoomOut, ZoomOut)
ZADIVEDIZU_COMMAND_CLASS(TdxZoomCommand, Zoom, Zoom)
ZADIVEDIZU_COMMAND_CLASS(TdxZoomPercentCommand, ZoomPercent, Zoom)
ZADIVEDIZU_COMMAND_CLASS(TdxSwitchToDraftViewCommand, SwitchToDraftView, SwitchToDraftView)
ZADIVEDIZU_COMMAND_CLASS(TdxSwitchToPrintLayoutViewCommand, SwitchToPrintLayoutView, SwitchToPrintLayoutView)
ZADIVEDIZU_COMMAND_CLASS(TdxSwitchToSimpleViewCommand, SwitchToSimpleView, SwitchToSimpleView)
ZADIVEDIZU_COMMAND_CLASS(TdxChangePageColorCommand, ChangePageColor, ChangePageColor)

std::span<const TdxControlCommandClass* const> ViewCommandClasses() {
  using C = TdxControlCommandClass;
  // Built on the first call and kept until the program ends, which keeps the returned span valid.
  // The size is written out: a removed entry without a lower count would leave a null pointer at
  // the end, and an extra one does not compile.
  static const std::array<const C*, 11> Result{
      &C::Of<TdxToggleShowWhitespaceCommand>(),      &C::Of<TdxZoomInCommand>(),
      &C::Of<TdxZoomOutCommand>(),                   &C::Of<TdxSwitchToDraftViewCommand>(),
      &C::Of<TdxSwitchToPrintLayoutViewCommand>(),   &C::Of<TdxSwitchToSimpleViewCommand>(),
      &C::Of<TdxZoomCommand>(),                      &C::Of<TdxZoomPercentCommand>(),
      &C::Of<TdxToggleShowHorizontalRulerCommand>(), &C::Of<TdxToggleShowVerticalRulerCommand>(),
      &C::Of<TdxChangePageColorCommand>()};
  return Result;
}

// Takes its classes from the list above, so a command missing there is not registered by this
// call.
void RegisterViewCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, ViewCommandClasses());
}
