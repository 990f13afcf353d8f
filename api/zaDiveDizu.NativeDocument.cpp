#include "api/zaDiveDizu.NativeDocument.h"

#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <algorithm>

TdxReference<TdxNativeDocument> TdxNativeDocument::Create(TdxInnerDiveDizuDocumentServer* AServer) {
  return TdxNativeSubDocument::Create<TdxNativeDocument>(AServer->GetDocumentModel()->GetPieceTable(), AServer);
}

// ---- events ----

void TdxNativeDocument::DoSubscribeInternalAPIEvents() {
  TdxNativeSubDocument::DoSubscribeInternalAPIEvents();
  SubscribeInternalAPIEventsCore();
}

void TdxNativeDocument::DoUnsubscribeInternalAPIEvents() {
  UnsubscribeInternalAPIEventsCore();
  TdxNativeSubDocument::DoUnsubscribeInternalAPIEvents();
}

void TdxNativeDocument::SubscribeInternalAPIEventsCore() {
  if (FDocumentClearedSubscribed) return;
  TdxDocumentModel& model = *GetDocumentModel();
  FSectionInsertedToken = model.OnSectionInsertedEvent().Add([this](void*, const TdxEventArgs& A) { OnSectionInserted(A); });
  FSectionRemovedToken = model.OnSectionRemovedEvent().Add([this](void*, const TdxEventArgs& A) { OnSectionRemoved(A); });
  FDocumentClearedToken =
      GetDocumentModel()->OnInnerDocumentCleared().Add([this](void*, const TdxEventArgs&) { OnDocumentCleared(); });
  FDocumentClearedSubscribed = true;
}

void TdxNativeDocument::UnsubscribeInternalAPIEventsCore() {
  if (!FDocumentClearedSubscribed) return;
  GetDocumentModel()->OnSectionInsertedEvent().Remove(FSectionInsertedToken);
  GetDocumentModel()->OnSectionRemovedEvent().Remove(FSectionRemovedToken);
  GetDocumentModel()->OnInnerDocumentCleared().Remove(FDocumentClearedToken);
  FDocumentClearedSubscribed = false;
}

void TdxNativeDocument::OnDocumentCleared() { Invalidate(); }

// ---- caret, selection, active story ----

TdxPieceTable& TdxNativeDocument::ActiveStory() const { return *GetDocumentModel()->GetActivePieceTable(); }

namespace {

// Header, footer, text box and note stories get a sub-document object of their own.
bool ShouldCreateNewSubDocument(const TdxPieceTable& APieceTable) {
  return APieceTable.GetIsHeader() || APieceTable.GetIsFooter() || APieceTable.GetIsTextBox() ||
         APieceTable.GetIsNote();
}

}  // namespace

TdxReference<TdxNativeSubDocument> TdxNativeDocument::CreateNativeSubDocument(TdxPieceTable* APieceTable) {
  return TdxNativeSubDocument::Create(APieceTable, GetServer());
}

TdxApiRef<IzaDiveDizuSubDocument> TdxNativeDocument::GetActiveSubDocument() {
  TdxPieceTable& active = ActiveStory();
  if (&active == GetPieceTable() || !ShouldCreateNewSubDocument(active))
    return TdxApiRef<IzaDiveDizuSubDocument>(this);
  return TdxApiRef<IzaDiveDizuSubDocument>(CreateNativeSubDocument(&active).Get());
}

TdxNativeSubDocument::TPositionRef TdxNativeDocument::GetCaretPosition() {
  CheckValid(this);
  const int32_t end = GetDocumentModel()->GetSelection()->GetEnd();
  return ApiCast<TdxNativeSubDocument>(GetActiveSubDocument().Get()).CreatePositionCore(end);
}

TdxNativeSubDocument::TRangeRef TdxNativeDocument::GetSelection() {
  CheckValid(this);
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  auto& active = ApiCast<TdxNativeSubDocument>(GetActiveSubDocument().Get());
  const int32_t start = selection.GetNormalizedStart();
  return active.CreateRange(start, selection.GetNormalizedEnd() - start);
}

// ---- default formatting ----

TdxApiRef<IzaDiveDizuCharacterPropertiesBase> TdxNativeDocument::GetDefaultCharacterProperties() {
  if (!FDefaultCharacterProperties)
    FDefaultCharacterProperties =
        TdxNativeProperties::GetDefaultCharacterProperties(*GetDocumentModel()->GetDefaultCharacterProperties());
  return FDefaultCharacterProperties;
}

TdxApiRef<IzaDiveDizuParagraphPropertiesBase> TdxNativeDocument::GetDefaultParagraphProperties() {
  if (!FDefaultParagraphProperties)
    FDefaultParagraphProperties =
        TdxNativeProperties::GetDefaultParagraphProperties(*this, *GetDocumentModel()->GetDefaultParagraphProperties());
  return FDefaultParagraphProperties;
}

TdxApiRef<IzaDiveDizuTablePropertiesBase> TdxNativeDocument::GetDefaultTableProperties() {
  if (!FDefaultTableProperties)
    FDefaultTableProperties =
        TdxNativeProperties::GetDefaultTableProperties(*this, GetDocumentModel()->GetDefaultTableProperties());
  return FDefaultTableProperties;
}

TdxApiRef<IzaDiveDizuSelectionCollection> TdxNativeDocument::GetSelections() {
  if (!FSelections) FSelections = TdxApiRef<IzaDiveDizuSelectionCollection>(new TdxNativeSelectionCollection(this));
  return FSelections;
}

void TdxNativeDocument::SetCaretPosition(const IzaDiveDizuDocumentPosition* AValue) {
  CheckValid(this);
  const TdxNativeDocumentPosition& position =
      ApiCast<TdxNativeSubDocument>(GetActiveSubDocument().Get()).CheckDocumentPosition(AValue);
  const int32_t start = std::min(position.GetLogPosition(), ActiveStory().GetDocumentEndLogPosition());
  SetSelectionCore(start, start, true);
}

void TdxNativeDocument::SetSelection(const IzaDiveDizuDocumentRange* AValue) {
  CheckValid(this);
  const TdxNativeDocumentRange& range =
      ApiCast<TdxNativeSubDocument>(GetActiveSubDocument().Get()).CheckDocumentRange(AValue);
  SetSelectionCore(range.GetStart()->GetLogPosition(), range.GetEnd()->GetLogPosition(), true);
}

IzaDiveDizuControl* TdxNativeDocument::EditingControl() const {
  auto* owner = dynamic_cast<IdxInnerDiveDizuControlOwner*>(GetServer()->GetOwner());
  return owner ? owner->GetDiveDizuControl() : nullptr;
}

template <class TCommand, class... TArgs>
void TdxNativeDocument::RunCommand(TArgs&&... AArgs) {
  IzaDiveDizuControl* control = EditingControl();
  if (!control) return;
  TCommand command(control, std::forward<TArgs>(AArgs)...);
  command.ForceExecute(command.CreateDefaultCommandUIState().Get());
}

void TdxNativeDocument::ChangeActiveDocument(const IzaDiveDizuSubDocument* ADocument) {
  const auto& document = ApiCast<const TdxNativeSubDocument>(ADocument);
  TdxPieceTable* story = document.GetPieceTable();
  if (!EditingControl() || story == &ActiveStory()) return;
  if (story->GetIsHeader())
    RunCommand<TdxMakeNearestHeaderActiveCommand>(static_cast<TdxSectionHeader*>(story->ContentType()));
  else if (story->GetIsFooter())
    RunCommand<TdxMakeNearestFooterActiveCommand>(static_cast<TdxSectionFooter*>(story->ContentType()));
  else
    RunCommand<TdxChangeActivePieceTableCommand>(story, nullptr, -1);
}

// ---- clipboard ----

void TdxNativeDocument::Copy(const IzaDiveDizuDocumentRange* ARange) {
  CheckDocumentRange(ARange);
  const TdxSelectionRangeCollection ranges = GetSelectionRangeCollection(ARange);
  if (ranges.empty()) return;
  TdxCopySelectionManager(dynamic_cast<IdxInnerControl*>(GetServer())).CopyDocumentRange(GetPieceTable(), ranges);
}

void TdxNativeDocument::Cut(const IzaDiveDizuDocumentRange* ARange) {
  InUpdate(*GetDocumentModel(), [&] {
    Copy(ARange);
    Delete(ARange);
  });
}

void TdxNativeDocument::Copy() { RunCommand<TdxCopySelectionCommand>(); }
void TdxNativeDocument::Cut() { RunCommand<TdxCutSelectionCommand>(); }
void TdxNativeDocument::Paste() { RunCommand<TdxPasteSelectionCommand>(); }

void TdxNativeDocument::Paste(TzaDiveDizuDocumentFormat AFormat) {
  IzaDiveDizuControl* control = EditingControl();
  if (!control) return;
  TdxPasteSelectionCommand command(control);
  command.SetFormat(AFormat);
  command.ForceExecute(command.CreateDefaultCommandUIState().Get());
}

// ---- protection and encryption ----

bool TdxNativeDocument::GetIsDocumentProtected() {
  return GetDocumentModel()->ProtectionProperties().GetEnforceProtection();
}

void TdxNativeDocument::Protect(const std::u16string& APassword) {
  GetDocumentModel()->EnforceDocumentProtection(APassword);
}

void TdxNativeDocument::Unprotect() { GetDocumentModel()->ForceRemoveDocumentProtection(); }

void TdxNativeDocument::SetEncryptionPassword(const std::u16string& APassword) {
  GetDocumentModel()->GetEncryptionProperties()->SetPassword(APassword);
}

bool TdxNativeDocument::HasEncryptionPassword() { return GetDocumentModel()->GetEncryptionProperties()->IsEncrypted(); }
