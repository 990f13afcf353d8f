/*
 * Gives the New, Open, Save and Save As commands their state and action. A state update passes one
 * behaviour option to a restriction helper, and an action works through the inner control, with
 * New also replacing the content of the document model itself. New and Open go on only when the
 * inner control agrees to close the existing document. The two saves clear the modified flag after
 * a reported success, which in turn withdraws Save until the next change.
 */
#include "commands/zaDiveDizu.Commands.File.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <array>

namespace {

// Dereferences the options and their behaviour part unchecked, so both must exist before a
// command's state is updated.
TzaDiveDizuBehaviorOptions& Behavior(const TzaDiveDizuCommand& ACommand) { return *ACommand.GetOptions()->GetBehavior(); }

}  // namespace

// ---- New ----

TzaDiveDizuCommandId TdxCreateEmptyDocumentCommand::Id() { return TzaDiveDizuCommandId::FileNew; }
TdxString TdxCreateEmptyDocumentCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandNewEmptyDocumentMenuCaption);
}
TdxString TdxCreateEmptyDocumentCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandNewEmptyDocumentDescription);
}

void TdxCreateEmptyDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  // New goes through the editable-control variant of the restriction, where the other three
  // commands use the plain one.
  ApplyCommandRestrictionOnEditableControl(AState, Behavior(*this).CreateNew());
}

void TdxCreateEmptyDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  // Asked before the update begins, so a refusal leaves both the content and the modified flag as
  // they were.
  if (!GetInnerControl()->CanCloseExistingDocument()) return;
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    // Both steps run inside one InUpdate call; the flag is cleared before the old content is
    // replaced.
    model.SetModified(false);
    model.InternalAPI()->CreateNewDocument();
  });
}

// ---- Open ----

TzaDiveDizuCommandId TdxLoadDocumentCommand::Id() { return TzaDiveDizuCommandId::FileOpen; }
TdxString TdxLoadDocumentCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandLoadDocumentMenuCaption); }
TdxString TdxLoadDocumentCommand::GetDescription() { return GetResString(szaDiveDizuCommandLoadDocumentDescription); }

void TdxLoadDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  // The last argument is the command's own condition: true leaves the decision to the Open option,
  // where Save passes the modified flag instead.
  ApplyCommandsRestriction(AState, Behavior(*this).Open(), true);
}

void TdxLoadDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  if (GetInnerControl()->CanCloseExistingDocument()) GetInnerControl()->LoadDocument();
}

// ---- Save ----

TzaDiveDizuCommandId TdxSaveDocumentCommand::Id() { return TzaDiveDizuCommandId::FileSave; }
TdxString TdxSaveDocumentCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSaveDocumentMenuCaption); }
TdxString TdxSaveDocumentCommand::GetDescription() { return GetResString(szaDiveDizuCommandSaveDocumentDescription); }

void TdxSaveDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandsRestriction(AState, Behavior(*this).Save(), GetInnerControl()->GetModified());
}

void TdxSaveDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  // A save that returns false keeps the flag set, so the changes still count as unsaved and Save
  // stays on offer.
  if (GetInnerControl()->SaveDocument()) GetInnerControl()->SetModified(false);
}

// ---- Save As ----

TzaDiveDizuCommandId TdxSaveDocumentAsCommand::Id() { return TzaDiveDizuCommandId::FileSaveAs; }
TdxString TdxSaveDocumentAsCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandSaveDocumentAsMenuCaption); }
TdxString TdxSaveDocumentAsCommand::GetDescription() { return GetResString(szaDiveDizuCommandSaveDocumentAsDescription); }

void TdxSaveDocumentAsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandsRestriction(AState, Behavior(*this).SaveAs(), true);
}

void TdxSaveDocumentAsCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  if (GetInnerControl()->SaveDocumentAs()) GetInnerControl()->SetModified(false);
}

// ---- the command table ----

std::span<const TdxControlCommandClass* const> FileCommandClasses() {
  using C = TdxControlCommandClass;
  // Built on the first call and kept for the program's life, so the returned span stays valid. The
  // size must match the list: with fewer entries than 4 the rest would be null pointers.
  static const std::array<const C*, 4> Result{&C::Of<TdxCreateEmptyDocumentCommand>(), &C::Of<TdxLoadDocumentCommand>(),
                                              &C::Of<TdxSaveDocumentCommand>(), &C::Of<TdxSaveDocumentAsCommand>()};
  return Result;
}

void RegisterFileCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, FileCommandClasses());
}
