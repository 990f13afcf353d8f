#include "commands/zaDiveDizu.Commands.Fields.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldDataService.h"
#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Character.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

void SetEnabledWhenEditable(TzaDiveDizuCommand& ACommand, IdxCommandUIState* AState) {
  AState->SetEnabled(ACommand.IsContentEditable());
  AState->SetVisible(true);
}

bool IsMailMergeDataReady(TdxDocumentModel& AModel) {
  const auto service = AModel.GetService<IdxFieldDataService>();
  return service && service->GetBoundMode();
}

// Every field of every story shows its code or its result.
void ShowAllFieldCodes(TdxDocumentModel& AModel, bool AShowCodes) {
  InUpdate(AModel, [&] {
    for (TdxCustomPieceTable* pieceTable : AModel.GetPieceTables(false))
      static_cast<TdxSimplePieceTable*>(pieceTable)->ToggleAllFieldCodes(AShowCodes);
    AModel.ResetParagraphs();
  });
}

bool NeedsQuotes(const std::u16string& AFieldName) {
  return std::any_of(AFieldName.begin(), AFieldName.end(), [](char16_t AChar) {
    return AChar == u'"' || AChar == u'\\' || TdxCharacter::IsWhiteSpace(AChar);
  });
}

}  // namespace

std::u16string MergeFieldCode(const std::u16string& AFieldName) {
  if (!NeedsQuotes(AFieldName)) return u"MERGEFIELD " + AFieldName;
  return u"MERGEFIELD \"" + EscapeFieldCodeQuotedText(AFieldName) + u"\"";
}

// ---- all codes, all results ----

void TdxShowAllFieldResultsCommand::ExecuteCore() { ShowAllFieldCodes(*GetDocumentModel(), false); }

void TdxShowAllFieldResultsCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  AState->SetChecked(false);
}

void TdxShowAllFieldCodesCommand::ExecuteCore() { ShowAllFieldCodes(*GetDocumentModel(), true); }

void TdxShowAllFieldCodesCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(GetActivePieceTable()->CanContainCompositeContent());
  AState->SetVisible(true);
  AState->SetChecked(false);
}

// ---- create field ----

TdxField* TdxCreateFieldCommand::CreateField(bool AForceVisible, const TdxSelection& ASelection, int32_t ALogPosition) {
  return GetActivePieceTable()->CreateField(ALogPosition, ASelection.GetNormalizedEnd() - ASelection.GetNormalizedStart(),
                                            AForceVisible);
}

void TdxCreateFieldCommand::ExecuteCore() {
  TdxDocumentModel& model = *GetDocumentModel();
  InUpdate(model, [&] {
    const bool forceVisible = GetForceVisible();
    TdxSelection& selection = *model.GetSelection();
    const int32_t position = selection.GetNormalizedStart();
    const bool empty = selection.GetNormalizedEnd() == position;
    // An empty code gets two spaces for the user to type between.
    if (empty) {
      GetActivePieceTable()->InsertText(position, u"  ", forceVisible);
      selection.SetInterval(position, position + 2);
    }
    CreateField(forceVisible, selection, position);
    const int32_t caret = position + (empty ? 2 : 1);
    selection.SetInterval(caret, caret);
  });
}

void TdxCreateFieldCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledWhenEditable(*this, AState);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- merge fields and merged data ----

void TdxShowInsertMergeFieldFormCommand::ExecuteCore() { DiveDizuControl()->ShowInsertMergeFieldForm(); }

void TdxShowInsertMergeFieldFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable() && IsMailMergeDataReady(*GetDocumentModel()));
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxToggleViewMergedDataCommand::ExecuteCore() {
  TzaDiveDizuMailMergeOptions& options = *GetOptions()->GetMailMerge();
  options.SetViewMergedData(!options.ViewMergedData());
}

void TdxToggleViewMergedDataCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsMailMergeDataReady(*GetDocumentModel()));
  AState->SetVisible(true);
  AState->SetChecked(GetOptions()->GetMailMerge()->ViewMergedData());
}

TdxCommandUIStateReference TdxInsertMergeFieldCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(new TdxDefaultValueBasedCommandUIState<std::u16string>());
}

void TdxInsertMergeFieldCommand::ForceExecute(IdxCommandUIState* AState) {
  if (const auto* state = dynamic_cast<const IdxValueBasedCommandUIState<std::u16string>*>(AState)) {
    if (!state->GetValue().empty()) FFieldName = state->GetValue();
  }
  TzaDiveDizuMenuItemSimpleCommand::ForceExecute(AState);
}

void TdxInsertMergeFieldCommand::ExecuteCore() {
  TdxInsertFieldCommand command(DiveDizuControl());
  command.SetFieldCode(MergeFieldCode(FFieldName));
  command.SetCommandSourceType(GetCommandSourceType());
  command.Execute();
}

void TdxInsertMergeFieldCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledWhenEditable(*this, AState);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- the field at the caret ----

bool TdxFieldBasedDiveDizuMenuItemSimpleCommand::ValidateField() {
  if (FField) return true;
  TdxPieceTable* pieceTable = GetActivePieceTable();
  const int32_t logPosition = GetActiveView()->CaretPosition().GetLogPosition();
  if (!pieceTable->FindParagraph(logPosition)) return false;
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(pieceTable, logPosition);
  FField = pieceTable->FindFieldByRunIndex(position.RunIndex());
  return FField != nullptr;
}

void TdxFieldBasedDiveDizuMenuItemSimpleCommand::ForceExecute(IdxCommandUIState* AState) {
  if (ValidateField()) TzaDiveDizuMenuItemSimpleCommand::ForceExecute(AState);
}

void TdxFieldBasedDiveDizuMenuItemSimpleCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledWhenEditable(*this, AState);
}

void TdxToggleFieldCodesCommand::ExecuteCore() { GetActivePieceTable()->ToggleFieldCodesFromCommandOrApi(*Field()); }

void TdxUpdateFieldCommand::ExecuteCore() {
  GetActivePieceTable()->FieldUpdater().UpdateFieldAndNestedFields(*Field());
}

// ---- update fields ----

void TdxUpdateFieldsCommand::ModifyDocumentModelCore(IdxCommandUIState*) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t start = selection.GetNormalizedStart();
  const int32_t length = std::max(1, selection.GetNormalizedEnd() - start);
  // The runs of the first and the last character, found without splitting a run.
  const int32_t firstRun = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, start).RunIndex();
  const int32_t lastRun = TdxPositionConverter::ToDocumentModelPosition(&pieceTable, start + length - 1).RunIndex();
  TdxField* first = FindFirstField(firstRun);
  if (!first) return;
  TdxField* last = FindLastField(lastRun);
  if (!last) last = first;
  TdxFieldList fields;
  const TdxFieldCollectionBase& all = pieceTable.Fields();
  for (int32_t i = first->Index(); i <= last->Index(); ++i)
    if (!all.GetItem(i)->GetParent()) fields.push_back(all.GetItem(i));
  pieceTable.FieldUpdater().UpdateFields(fields, TdxUpdateFieldOperationType::Normal);
}

void TdxUpdateFieldsCommand::UpdateUIStateCore(IdxCommandUIState* AState) { SetEnabledWhenEditable(*this, AState); }

TdxField* TdxUpdateFieldsCommand::FindFirstField(int32_t ARunIndex) const {
  const TdxFieldCollectionBase& fields = GetActivePieceTable()->Fields();
  int32_t low = 0;
  for (int32_t count = fields.GetCount(); count > 0;) {
    const int32_t step = count / 2;
    if (fields.GetItem(low + step)->GetLastRunIndex() < ARunIndex) {
      low += step + 1;
      count -= step + 1;
    } else {
      count = step;
    }
  }
  return low < fields.GetCount() ? fields.GetItem(low)->GetTopLevelParent() : nullptr;
}

TdxField* TdxUpdateFieldsCommand::FindLastField(int32_t ARunIndex) const {
  const int32_t index = FindLastFieldIndex(ARunIndex);
  return index >= 0 ? GetActivePieceTable()->Fields().GetItem(index)->GetTopLevelParent() : nullptr;
}

int32_t TdxUpdateFieldsCommand::FindLastFieldIndex(int32_t ARunIndex) const {
  const TdxFieldCollectionBase& fields = GetActivePieceTable()->Fields();
  // The first field ending after the run; the one before it ends at or before the run.
  int32_t low = 0;
  for (int32_t count = fields.GetCount(); count > 0;) {
    const int32_t step = count / 2;
    if (fields.GetItem(low + step)->GetLastRunIndex() <= ARunIndex) {
      low += step + 1;
      count -= step + 1;
    } else {
      count = step;
    }
  }
  return low - 1;
}

// ---- insert a field with a code ----

std::u16string TdxInsertFieldCoreCommand::GetInsertedText() const { return u" " + FFieldCode + u" "; }

void TdxInsertFieldCoreCommand::ModifyModel() {
  MoveCaretBeforeFieldShowingResult();
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t length = static_cast<int32_t>(GetInsertedText().size());
  const int32_t documentEnd = pieceTable.GetDocumentEndLogPosition();
  const int32_t position = GetDocumentModel()->GetSelection()->GetEnd();
  TdxInsertTextCoreBaseCommand::ModifyModel();
  // Nothing went in where the caret may not stand.
  if (pieceTable.GetDocumentEndLogPosition() != documentEnd + length) return;
  if (TdxField* field = pieceTable.CreateField(position, length, GetForceVisible())) UpdateField(*field);
}

void TdxInsertFieldCoreCommand::UpdateField(TdxField& AField) {
  TdxUpdateFieldCommand command(DiveDizuControl(), &AField);
  command.Execute();
}

void TdxInsertFieldCoreCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertTextCoreBaseCommand::UpdateUIStateCore(AState);
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

TdxInsertFieldCoreCommand& TdxInsertFieldCommand::Core() {
  return static_cast<TdxInsertFieldCoreCommand&>(*GetInsertObjectCommand());
}

std::u16string TdxInsertFieldCommand::GetFieldCode() { return Core().FieldCode(); }

void TdxInsertFieldCommand::SetFieldCode(std::u16string AValue) { Core().SetFieldCode(std::move(AValue)); }

void TdxInsertHeaderFooterFieldCommandBase::CreateInsertObjectCommands() {
  TdxInsertFieldCommand::CreateInsertObjectCommands();
  static_cast<TdxInsertFieldCoreCommand&>(*Commands().back()).SetFieldCode(FInitialCode);
}

void TdxInsertHeaderFooterFieldCommandBase::UpdateUIState(IdxCommandUIState* AState) {
  TdxInsertFieldCommand::UpdateUIState(AState);
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->HeadersFooters(),
                                           AState->GetEnabled());
  if (AState->GetEnabled())
    AState->SetEnabled(GetActivePieceTable()->GetIsHeaderFooter() &&
                       GetActiveViewType() == TzaDiveDizuViewType::PrintLayout);
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_CLASS(TdxCreateFieldCommand, CreateField, CreateField)
ZADIVEDIZU_COMMAND_CLASS(TdxUpdateFieldCommand, UpdateField, UpdateField)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleFieldCodesCommand, ToggleFieldCodes, ToggleFieldCodes)
ZADIVEDIZU_COMMAND_CLASS(TdxShowInsertMergeFieldFormCommand, ShowInsertMergeFieldForm, ShowInsertMergeFieldForm)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleViewMergedDataCommand, ToggleViewMergedData, ToggleViewMergedData)
ZADIVEDIZU_COMMAND_CLASS(TdxShowAllFieldCodesCommand, ShowAllFieldCodes, ShowAllFieldCodes)
ZADIVEDIZU_COMMAND_CLASS(TdxShowAllFieldResultsCommand, ShowAllFieldResults, ShowAllFieldResults)
ZADIVEDIZU_COMMAND_CLASS(TdxInsertPageNumberFieldCommand, InsertPageNumberField, InsertPageNumberField)
ZADIVEDIZU_COMMAND_CLASS(TdxInsertPageCountFieldCommand, InsertPageCountField, InsertPageCountField)
ZADIVEDIZU_COMMAND_CLASS(TdxUpdateFieldsCommand, UpdateFields, UpdateFields)

TzaDiveDizuCommandId TdxInsertMergeFieldCommand::Id() { return TzaDiveDizuCommandId::InsertMailMergeField; }
TdxString TdxInsertMergeFieldCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertMergeFieldMenuCaption); }
TdxString TdxInsertMergeFieldCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertMergeFieldDescription); }
TdxString TdxInsertFieldCoreCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandInsertFieldMenuCaption); }
TdxString TdxInsertFieldCoreCommand::GetDescription() { return GetResString(szaDiveDizuCommandInsertFieldDescription); }

std::span<const TdxControlCommandClass* const> FieldCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 11> Result{
      &C::Of<TdxCreateFieldCommand>(),          &C::Of<TdxUpdateFieldCommand>(),
      &C::Of<TdxToggleFieldCodesCommand>(),     &C::Of<TdxShowInsertMergeFieldFormCommand>(),
      &C::Of<TdxToggleViewMergedDataCommand>(), &C::Of<TdxShowAllFieldCodesCommand>(),
      &C::Of<TdxShowAllFieldResultsCommand>(),  &C::Of<TdxInsertPageNumberFieldCommand>(),
      &C::Of<TdxInsertPageCountFieldCommand>(), &C::Of<TdxInsertMergeFieldCommand>(),
      &C::Of<TdxUpdateFieldsCommand>()};
  return Result;
}

void RegisterFieldCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, FieldCommandClasses());
}
