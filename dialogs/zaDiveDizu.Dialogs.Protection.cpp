#include "dialogs/zaDiveDizu.Dialogs.Protection.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "view/zaDiveDizu.View.Core.Control.h"


namespace {

bool IsProtected(TdxDocumentModel& ADocumentModel) {
  return TdxDocumentProtection::GetIsDocumentProtectionEnabled(ADocumentModel);
}

void SetEnabledAndVisible(IdxCommandUIState* AState, bool AEnabled) {
  AState->SetEnabled(AEnabled);
  AState->SetVisible(true);
}

}  // namespace

// ---- protect ----

void TdxProtectDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledAndVisible(AState, !IsProtected(*GetDocumentModel()));
  ApplyCommandRestrictionOnReadOnlyControl(AState);
}

void TdxProtectDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  DiveDizuControl()->ShowDocumentProtectionQueryNewPasswordForm(
      TdxString(), [this](const TdxString& APassword) { ShowPasswordFormCallback(APassword); });
}

void TdxProtectDocumentCommand::ShowPasswordFormCallback(const TdxString& APassword) {
  GetDocumentModel()->EnforceDocumentProtection(APassword);
}

// ---- unprotect ----

void TdxUnprotectDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledAndVisible(AState, IsProtected(*GetDocumentModel()));
  ApplyCommandRestrictionOnReadOnlyControl(AState);
}

void TdxUnprotectDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  if (GetDocumentModel()->RemoveDocumentProtection(TdxString())) return;
  DiveDizuControl()->ShowDocumentProtectionQueryPasswordForm(
      TdxString(), [this](const TdxString& APassword) { ShowPasswordFormCallback(APassword); });
}

void TdxUnprotectDocumentCommand::ShowPasswordFormCallback(const TdxString& APassword) {
  if (!GetDocumentModel()->RemoveDocumentProtection(APassword))
    DiveDizuControl()->ShowWarningMessage(GetResString(szaDiveDizuExceptionDocumentProtectionInvalidPassword));
}

// ---- encrypt ----

void TdxEncryptDocumentCommand::UpdateUIStateCore(IdxCommandUIState* AState) { SetEnabledAndVisible(AState, true); }

// The form gets the stored password itself, not a copy: it only tells whether one is set.
void TdxEncryptDocumentCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  DiveDizuControl()->ShowDocumentEncryptQueryNewPasswordForm(
      GetDocumentModel()->GetEncryptionProperties()->Password(),
      [this](const TdxString& APassword) { ShowPasswordFormCallback(APassword); });
}

void TdxEncryptDocumentCommand::ShowPasswordFormCallback(const TdxString& APassword) {
  GetDocumentModel()->GetEncryptionProperties()->SetPassword(APassword);
}

ZADIVEDIZU_COMMAND_CLASS(TdxProtectDocumentCommand, ProtectDocument, ProtectDocument)
ZADIVEDIZU_COMMAND_CLASS(TdxUnprotectDocumentCommand, UnprotectDocument, UnprotectDocument)
ZADIVEDIZU_COMMAND_CLASS(TdxEncryptDocumentCommand, EncryptDocument, EncryptDocument)
