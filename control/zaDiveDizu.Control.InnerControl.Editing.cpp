// The inner control's editing state: read-only and overtype, UpdateUI requests and the
// idle call, the owner's font, and the convenience commands.

#include "control/zaDiveDizu.Control.InnerControl.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

using I = TzaDiveDizuCommandId;

// ---- read-only and overtype ----

void TdxInnerDiveDizuControl::SetReadOnly(bool AValue) {
  // Setting the current value again does nothing, so handlers hear of real changes only, and a
  // handler that sets the same value does not recurse.
  if (FReadOnly == AValue) return;
  // Stored before the event, so that a handler reading the state already sees the new value.
  FReadOnly = AValue;
  ResetSpellChecker();
  Raise(OnReadOnlyChanged);
  OnUpdateUI();
}

void TdxInnerDiveDizuControl::SetOvertype(bool AValue) {
  if (FOvertype == AValue) return;
  FOvertype = AValue;
  Raise(OnOvertypeChanged);
  OnUpdateUI();
}

std::unique_ptr<TdxControlCommand> TdxInnerDiveDizuControl::CreateTypingCommand() {
  // The mode is read when the command is created; toggling overtype later does not alter a command
  // already handed out.
  return CreateCommand(FOvertype ? I::OvertypeText : I::InsertText);
}

// ---- UpdateUI ----

void TdxInnerDiveDizuControl::OnUpdateUI() {
  // Requests made between two idle calls collapse into one: three calls here set the same flag and
  // lead to a single update.
  if (FUpdateUIOnIdle) {
    FForceUpdateUIOnIdle = true;
    return;
  }
  OnUpdateUICore();
}

void TdxInnerDiveDizuControl::OnUpdateUICore() {
  // While updates are locked the request is only noted, which relies on FDeferredChanges existing
  // for as long as the lock is held.
  if (GetIsUpdateLocked()) {
    FDeferredChanges->RaiseUpdateUI = true;
    return;
  }
  RaiseUpdateUI();
}

void TdxInnerDiveDizuControl::OnApplicationIdle() {
  TdxInnerDiveDizuDocumentServer::OnApplicationIdle();
  if (!FForceUpdateUIOnIdle) return;
  // Cleared before the update, so a request made by a handler during it is kept for the next idle
  // call.
  FForceUpdateUIOnIdle = false;
  // Goes to the core method because OnUpdateUI would merely set the flag again and the update
  // would never be raised.
  OnUpdateUICore();
}

// ---- the owner's font ----

void TdxInnerDiveDizuControl::ApplyFontAndForeColorCore(TdxCharacterProperties& AProperties) {
  // Colour and font are separate choices of the owner; either can apply without the other.
  if (FOwner->ShouldApplyForeColor()) AProperties.SetForeColor(FOwner->GetFont().Color);
  if (FOwner->ShouldApplyFont()) FOwner->ApplyFont(AProperties, FOwner->GetFont());
}

// ---- convenience commands: by class, as the table need not hold them ----

namespace {

template <class TCommand>
void Run(IzaDiveDizuControl* AControl) {
  TCommand command(AControl);
  command.Execute();
}

template <class TCommand>
bool CanRun(IzaDiveDizuControl* AControl) {
  TCommand command(AControl);
  return command.CanExecute();
}

}  // namespace

void TdxInnerDiveDizuControl::Undo() { Run<TdxUndoCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::Redo() { Run<TdxRedoCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::ClearUndo() { Run<TdxClearUndoCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::Cut() { Run<TdxCutSelectionCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::Copy() { Run<TdxCopySelectionCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::Paste() { Run<TdxPasteSelectionCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::SelectAll() { Run<TdxSelectAllCommand>(FOwner->GetDiveDizuControl()); }
void TdxInnerDiveDizuControl::DeselectAll() { Run<TdxDeselectAllCommand>(FOwner->GetDiveDizuControl()); }
bool TdxInnerDiveDizuControl::CanUndo() { return CanRun<TdxUndoCommand>(FOwner->GetDiveDizuControl()); }
bool TdxInnerDiveDizuControl::CanRedo() { return CanRun<TdxRedoCommand>(FOwner->GetDiveDizuControl()); }
