#include "view/zaDiveDizu.View.Core.Commands.h"

#include "foundation/zaDiveDizu.ServiceManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Exceptions.h"
#include "view/zaDiveDizu.View.Core.Control.h"

// ---- TdxCommand ----

void TdxCommand::UpdateUIStateCore(IdxCommandUIState*) { throw EPlatformAbstractError(); }

void TdxCommand::UpdateUIStateViaService(IdxCommandUIState*) { (void)ServiceProvider(); }

void TdxCommand::Execute() {
  TdxCommandUIStateReference state = CreateDefaultCommandUIState();
  UpdateUIState(state.Get());
  if (state->GetVisible() && state->GetEnabled()) ForceExecute(state.Get());
}

bool TdxCommand::CanExecute() {
  TdxCommandUIStateReference state = CreateDefaultCommandUIState();
  UpdateUIState(state.Get());
  return state->GetVisible() && state->GetEnabled();
}

TdxCommandUIStateReference TdxCommand::CreateDefaultCommandUIState() {
  return TdxCommandUIStateReference(new TdxDefaultCommandUIState());
}

void TdxCommand::ForceExecute(IdxCommandUIState*) { throw EPlatformAbstractError(); }

void TdxCommand::UpdateUIState(IdxCommandUIState* AState) {
  UpdateUIStateCore(AState);
  UpdateUIStateViaService(AState);
  if (FHideDisabled && !AState->GetEnabled()) AState->SetVisible(false);
}

TdxString TdxCommand::GetDescription() { throw EPlatformAbstractError(); }

TdxString TdxCommand::GetMenuCaption() { throw EPlatformAbstractError(); }

// ---- TdxControlCommand ----

void TdxControlCommand::NotifyBeginCommandExecution(IdxCommandUIState* AState) {
  if (IdxCommandExecutionListenerService* listener = GetCommandExecutionListener())
    listener->BeginCommandExecution(this, AState);
}

void TdxControlCommand::NotifyEndCommandExecution(IdxCommandUIState* AState) {
  if (IdxCommandExecutionListenerService* listener = GetCommandExecutionListener())
    listener->EndCommandExecution(this, AState);
}

// The window control and the object behind the contract are one object.
IdxServiceProvider* TdxControlCommand::ServiceProvider() const {
  return dynamic_cast<IdxServiceProvider*>(FDiveDizuControl);
}

// ---- TzaDiveDizuCommand: the control's parts ----

IdxInnerControl* TzaDiveDizuCommand::GetInnerControl() const { return DiveDizuControl()->GetInnerControl(); }

TdxDocumentModel* TzaDiveDizuCommand::GetDocumentModel() const { return GetInnerControl()->GetDocumentModel(); }

TdxPieceTable* TzaDiveDizuCommand::GetActivePieceTable() const { return GetDocumentModel()->GetActivePieceTable(); }

TzaDiveDizuView* TzaDiveDizuCommand::GetActiveView() const { return GetInnerControl()->GetActiveView(); }

TzaDiveDizuViewType TzaDiveDizuCommand::GetActiveViewType() const { return GetInnerControl()->GetActiveViewType(); }

TzaDiveDizuControlOptionsBase* TzaDiveDizuCommand::GetOptions() const { return GetInnerControl()->GetOptions(); }

bool TzaDiveDizuCommand::IsContentEditable() { return GetInnerControl()->GetIsEditable(); }

bool TzaDiveDizuCommand::CanEditSelection() { return GetActivePieceTable()->CanEditSelection(); }

bool TzaDiveDizuCommand::GetIsDocumentProtectionEnabled() const {
  return GetDocumentModel()->GetIsDocumentProtectionEnabled();
}

// ---- restrictions ----

void TzaDiveDizuCommand::ApplyCommandsRestriction(IdxCommandUIState* AState, TdxDocumentCapability AOption,
                                                  bool AAdditionEnabledCondition) {
  AState->SetEnabled(AAdditionEnabledCondition && AOption != TdxDocumentCapability::Disabled &&
                     AOption != TdxDocumentCapability::Hidden);
  AState->SetVisible(AOption != TdxDocumentCapability::Hidden);
}

void TzaDiveDizuCommand::ApplyCommandRestrictionOnEditableControl(IdxCommandUIState* AState,
                                                                  TdxDocumentCapability AOption) {
  ApplyCommandsRestriction(AState, AOption, IsContentEditable());
}

void TzaDiveDizuCommand::ApplyCommandRestrictionOnEditableControl(IdxCommandUIState* AState,
                                                                  TdxDocumentCapability AOption,
                                                                  bool AAdditionEnabledCondition) {
  ApplyCommandRestrictionOnEditableControl(AState, AOption);
  AState->SetEnabled(AState->GetEnabled() && AAdditionEnabledCondition);
}

void TzaDiveDizuCommand::ApplyCommandRestrictionOnReadOnlyControl(IdxCommandUIState* AState) {
  if (DiveDizuControl()->GetReadOnly()) AState->SetEnabled(false);
}

// ---- protection ----

void TzaDiveDizuCommand::ApplyDocumentProtectionToSelectedCharacters(IdxCommandUIState* AState) {
  AState->SetEnabled(AState->GetEnabled() && CanEditSelection());
}

void TzaDiveDizuCommand::ApplyDocumentProtectionToSelectedParagraphs(IdxCommandUIState* AState) {
  if (!AState->GetEnabled() || !GetIsDocumentProtectionEnabled()) return;
  const TdxSelectionItemList widened = ExtendSelectionToParagraphBoundary();
  std::vector<TdxSelectionItem*> items;
  items.reserve(widened.size());
  for (const auto& item : widened) items.push_back(item.get());
  AState->SetEnabled(GetActivePieceTable()->CanEditSelectionItems(items));
}

void TzaDiveDizuCommand::ApplyDocumentProtectionToSelectedSections(IdxCommandUIState* AState) {
  if (!AState->GetEnabled() || !GetIsDocumentProtectionEnabled()) return;
  const std::unique_ptr<TdxSelectionItem> range = ExtendSelectionToSectionBoundary();
  AState->SetEnabled(range->PieceTable()->CanEditRange(range->GetNormalizedStart(), range->GetNormalizedEnd()));
}

void TzaDiveDizuCommand::ApplyDocumentProtectionToTable(IdxCommandUIState* AState, TdxTable* ATable) {
  if (AState->GetEnabled()) AState->SetEnabled(CanEditTable(ATable));
}

bool TzaDiveDizuCommand::CanEditTable(TdxTable* ATable) {
  if (!GetIsDocumentProtectionEnabled()) return true;
  TdxSimplePieceTable* pieceTable = ATable->GetPieceTable();
  const TdxSimpleParagraphCollection& paragraphs = *pieceTable->GetParagraphs();
  const int32_t start = paragraphs.GetItem(ATable->GetFirstRow()->GetFirstCell()->StartParagraphIndex())->GetLogPosition();
  const int32_t end = paragraphs.GetItem(ATable->GetLastRow()->GetLastCell()->EndParagraphIndex())->GetEndLogPosition();
  return pieceTable->CanEditRange(start, end);
}

// ---- widening the selection ----

namespace {

// A copy in the item's own story, so that the selection's item stays untouched.
std::unique_ptr<TdxSelectionItem> CopyOfFirstItem(const TdxSelection& ASelection) {
  const TdxSelectionItem& first = *ASelection.GetFirst();
  auto result = std::make_unique<TdxSelectionItem>(first.PieceTable());
  result->SetStart(first.GetStart());
  result->SetEnd(first.GetEnd());
  return result;
}

}  // namespace

std::unique_ptr<TdxSelectionItem> TzaDiveDizuCommand::ExtendToParagraphBoundary(const TdxSelectionItem& AItem) {
  TdxCustomPieceTable* pieceTable = AItem.PieceTable();
  const TdxParagraphBaseCollection& paragraphs = *pieceTable->Paragraphs();
  const int32_t startIndex = pieceTable->FindParagraphIndex(AItem.GetNormalizedStart());
  int32_t endIndex = pieceTable->FindParagraphIndex(AItem.GetNormalizedEnd());
  if (endIndex != startIndex && paragraphs.GetItemBase(endIndex)->GetLogPosition() == AItem.GetNormalizedEnd())
    --endIndex;
  const TdxParagraphBase& last = *paragraphs.GetItemBase(endIndex);
  int32_t end = last.GetLogPosition() + last.Length();
  if (endIndex == paragraphs.GetCount() - 1) --end;
  auto result = std::make_unique<TdxSelectionItem>(pieceTable);
  result->SetStart(paragraphs.GetItemBase(startIndex)->GetLogPosition());
  result->SetEnd(end);
  return result;
}

TdxSelectionItemList TzaDiveDizuCommand::ExtendSelectionToParagraphBoundary() {
  TdxSelectionItemList result;
  for (TdxSelectionItem* item : GetDocumentModel()->GetSelection()->GetItems())
    result.push_back(ExtendToParagraphBoundary(*item));
  return result;
}

std::unique_ptr<TdxSelectionItem> TzaDiveDizuCommand::ExtendSelectionToSectionBoundary() {
  TdxDocumentModel& documentModel = *GetDocumentModel();
  const TdxSelection& selection = *documentModel.GetSelection();
  const int32_t startSection = documentModel.FindSectionIndex(selection.GetNormalizedStart());
  const int32_t endSection = documentModel.FindSectionIndex(selection.GetNormalizedEnd());
  if (startSection < 0 || endSection < 0) return CopyOfFirstItem(selection);
  TdxPieceTable* pieceTable = documentModel.GetPieceTable();
  auto result = std::make_unique<TdxSelectionItem>(pieceTable);
  const TdxSimpleParagraphCollection& paragraphs = *pieceTable->GetParagraphs();
  const TdxCustomSectionCollection& sections = *documentModel.Sections();
  const TdxParagraphBase& last = *paragraphs.GetItem(sections.GetItem(endSection)->LastParagraphIndex());
  result->SetStart(paragraphs.GetItem(sections.GetItem(startSection)->FirstParagraphIndex())->GetLogPosition());
  result->SetEnd(last.GetLogPosition() + last.Length());
  return result;
}
