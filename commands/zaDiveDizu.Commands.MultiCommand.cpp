/*
 * Runs a list of nested commands as one and derives a single UI state from theirs. Execution and
 * state update both walk Commands(), which builds the list on first use, and ask each nested
 * command for a fresh state before deciding about it. The transacted variant puts a control
 * update, a history transaction and a highlighting pause around the plain execution.
 */
#include "commands/zaDiveDizu.Commands.MultiCommand.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <utility>

namespace {

bool IsAvailable(const IdxCommandUIState& AState) { return AState.GetEnabled() && AState.GetVisible(); }

void CopyState(const IdxCommandUIState& ASource, IdxCommandUIState& ATarget) {
  ATarget.SetEnabled(ASource.GetEnabled());
  ATarget.SetVisible(ASource.GetVisible());
  ATarget.SetChecked(ASource.GetChecked());
}

// Computed just before it is used: a command sees the document as the ones before it left it.
TdxCommandUIStateReference CurrentState(TdxCommand& ACommand) {
  TdxCommandUIStateReference state = ACommand.CreateDefaultCommandUIState();
  ACommand.UpdateUIState(state.Get());
  return state;
}

}  // namespace

// ---- TdxMultiCommand ----

TdxCommandCollection& TdxMultiCommand::Commands() {
  // The flag goes up before CreateCommands runs, because that method fills the list through
  // Commands() itself and would otherwise recurse without end.
  if (!FCommandsCreated) {
    FCommandsCreated = true;
    CreateCommands();
  }
  return FCommands;
}

bool TdxMultiCommand::ExecuteCommand(TdxCommand& ACommand, IdxCommandUIState* AState) {
  ACommand.ForceExecute(AState);
  return true;
}

void TdxMultiCommand::SetCommandSourceType(TdxCommandSourceType AValue) {
  if (AValue == GetCommandSourceType()) return;
  TzaDiveDizuMenuItemSimpleCommand::SetCommandSourceType(AValue);
  // Reads the value back through GetCommandSourceType, so the base setter has to run first.
  UpdateNestedCommandsSourceType();
}

void TdxMultiCommand::UpdateNestedCommandsSourceType() {
  for (const std::unique_ptr<TdxCommand>& command : Commands()) command->SetCommandSourceType(GetCommandSourceType());
}

void TdxMultiCommand::UpdateUIState(IdxCommandUIState* AState) {
  const bool all = GetUpdateUIStateMode() == TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable;
  TdxCommandCollection& commands = Commands();
  // States off, on: any mode skips the first command uncopied, copies the second and returns.
  // States on, off: all mode copies both, so the target ends up with the unavailable one's state.
  for (const std::unique_ptr<TdxCommand>& command : commands) {
    const TdxCommandUIStateReference state = CurrentState(*command);
    const bool available = IsAvailable(*state);
    if (available || all) CopyState(*state, *AState);
    // Any mode stops at the first available command, all mode at the first unavailable one.
    if (available != all) return;
  }
  // Reached when no command stopped the loop: any mode found none available, all mode found none
  // unavailable. An empty list is disabled in both modes.
  AState->SetEnabled(!commands.empty() && all);
  AState->SetVisible(true);
  AState->SetChecked(false);
}

void TdxMultiCommand::ForceExecute(IdxCommandUIState* AState) {
  NotifyBeginCommandExecution(AState);
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  ForceExecuteCore(AState);
}

void TdxMultiCommand::ForceExecuteCore(IdxCommandUIState* AState) {
  const bool firstOnly = GetExecutionMode() == TdxMultiCommandExecutionMode::ExecuteFirstAvailable;
  for (const std::unique_ptr<TdxCommand>& command : Commands()) {
    // The fresh state only decides whether the command runs; what it receives is the caller's
    // AState.
    if (!IsAvailable(*CurrentState(*command))) continue;
    if (ExecuteCommand(*command, AState) && firstOnly) return;
  }
}

// ---- TdxTransactedMultiCommand ----

void TdxTransactedMultiCommand::ForceExecute(IdxCommandUIState* AState) {
  NotifyBeginCommandExecution(AState);
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  TdxDocumentModel& model = *GetDocumentModel();
  // Declared after the update guard, so the transaction closes before EndUpdate is called.
  TdxHistoryTransaction transaction(model.History());
  {
    model.SuspendSyntaxHighlight();
    TdxFinally resume([&] { model.ResumeSyntaxHighlight(); });
    // The base method notifies as well, so begin and end notifications come in two nested pairs.
    TdxMultiCommand::ForceExecute(AState);
  }
  model.ForceSyntaxHighlight();
  transaction.SetSuppressRaiseOperationComplete(true);
}

// ---- TdxCustomTransactedMultiCommand ----

TdxCustomTransactedMultiCommand::TdxCustomTransactedMultiCommand(IzaDiveDizuControl* AControl,
                                                                 TdxCommandCollection ACommands,
                                                                 TdxMultiCommandExecutionMode AExecutionMode,
                                                                 TdxMultiCommandUpdateUIStateMode AUpdateUIStateMode)
    : TdxTransactedMultiCommand(AControl), FExecutionMode(AExecutionMode), FUpdateUIStateMode(AUpdateUIStateMode) {
  // This first call reaches the empty CreateCommands of this class, which leaves the list to the
  // loop below.
  TdxCommandCollection& commands = Commands();
  for (std::unique_ptr<TdxCommand>& command : ACommands) commands.push_back(std::move(command));
}
