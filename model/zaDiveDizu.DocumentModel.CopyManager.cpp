#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.CopyParagraphOperation.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.History.LastParagraph.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <unordered_map>

TdxDocumentModelCopyManager::TdxDocumentModelCopyManager(TdxSimplePieceTable* ASourcePieceTable,
                                                         TdxSimplePieceTable* ATargetPieceTable,
                                                         TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions,
                                                         TdxFormattingCopyOptions AFormattingCopyOptions)
    : TdxSimpleDocumentModelCopyManager(ASourcePieceTable, ATargetPieceTable, AParagraphNumerationCopyOptions,
                                        AFormattingCopyOptions),
      FTableCopyHelper(std::make_unique<TdxTableCopyHelper>(this)) {
  TdxDocumentFontTable* source = FindDocumentFontTable(*ASourcePieceTable->DocumentModel());
  TdxDocumentFontTable* target = FindDocumentFontTable(*ATargetPieceTable->DocumentModel());
  if (source && target && source != target) target->AddAbsent(*source);
}

// ---- copy options ----

TdxDocumentModelCopyOptions::TdxDocumentModelCopyOptions(int32_t AFrom, int32_t ALength)
    : FOwnedSelectionRanges(std::make_unique<TdxSelectionRangeCollection>(1, TdxSelectionRange{AFrom, ALength})),
      FSelectionRanges(FOwnedSelectionRanges.get()) {}

// ---- fields ----

bool TdxFieldsOperation::IsEntireFieldAffected(const TdxRunInfo& ARunInfo, const TdxField& AField) {
  return AField.Code().Start() >= ARunInfo.GetNormalizedStart().RunIndex() &&
         ARunInfo.GetNormalizedEnd().RunIndex() >= AField.Result().End();
}

bool TdxFieldsOperation::IsFieldCodeTextAffectedOnly(const TdxRunInfo& ARunInfo, const TdxField& AField) {
  return AField.Code().Start() < ARunInfo.GetNormalizedStart().RunIndex() &&
         ARunInfo.GetNormalizedEnd().RunIndex() < AField.Code().End();
}

bool TdxFieldsOperation::IsFieldResultTextAffectedOnly(const TdxRunInfo& ARunInfo, const TdxField& AField) {
  return ARunInfo.GetNormalizedStart().RunIndex() >= AField.Result().Start() &&
         ARunInfo.GetNormalizedEnd().RunIndex() < AField.Result().End();
}

bool TdxFieldsOperation::IsEntireFieldResultAffected(const TdxRunInfo& ARunInfo, const TdxField& AField) {
  const TdxFieldRunInterval& result = AField.Result();
  return !AField.GetIsCodeView() && result.End() - 1 >= result.Start() &&
         ARunInfo.GetNormalizedStart().RunIndex() == result.Start() &&
         ARunInfo.GetNormalizedEnd().RunIndex() + 1 == result.End();
}

void TdxFieldsOperation::EnsureIntervalContainsField(TdxRunInfo& ARunInfo, const TdxField& AField) {
  TdxSimplePieceTable* pieceTable = AField.PieceTable();
  if (AField.GetFirstRunIndex() < ARunInfo.Start().RunIndex())
    ARunInfo.Start() = TdxDocumentModelPosition::FromRunStart(pieceTable, AField.GetFirstRunIndex());
  if (AField.GetLastRunIndex() > ARunInfo.End().RunIndex())
    ARunInfo.End() = TdxDocumentModelPosition::FromRunStart(pieceTable, AField.GetLastRunIndex());
}

bool TdxCopyFieldsOperation::ShouldExtendInterval(const TdxRunInfo& ARunInfo, const TdxField& AField) const {
  if (IsEntireFieldAffected(ARunInfo, AField) || IsFieldCodeTextAffectedOnly(ARunInfo, AField)) return false;
  if (IsFieldResultTextAffectedOnly(ARunInfo, AField))
    return !FAllowCopyWholeFieldResult && IsEntireFieldResultAffected(ARunInfo, AField);
  return true;
}

void TdxCopyFieldsOperation::RecalculateRunInfo(TdxRunInfo& ARunInfo) const {
  const auto widen = [&](TdxField* AField) {
    for (TdxField* field = AField; field; field = field->GetParent())
      if (ShouldExtendInterval(ARunInfo, *field)) EnsureIntervalContainsField(ARunInfo, *field);
  };
  widen(FSourcePieceTable->FindFieldByRunIndex(ARunInfo.End().RunIndex()));
  widen(FSourcePieceTable->FindFieldByRunIndex(ARunInfo.Start().RunIndex()));
}

// Copies go before every target field that holds the target run.
int32_t TdxCopyFieldsOperation::GetInsertPosition(int32_t AFieldIndex, int32_t ARunIndex) const {
  if (AFieldIndex < 0) return ~AFieldIndex;
  int32_t result = AFieldIndex;
  while (result > 0 && FTargetPieceTable->Fields().GetItem(result - 1)->GetLastRunIndex() >= ARunIndex) --result;
  return result;
}

TdxField* TdxCopyFieldsOperation::CopyField(const TdxField& ASource, int32_t ADelta, int32_t AIndex) {
  std::unique_ptr<TdxField> copy = ASource.CloneToNewPieceTable(FTargetPieceTable);
  copy->Code().SetInterval(ASource.Code().Start() + ADelta, ASource.Code().End() + ADelta);
  copy->Result().SetInterval(ASource.Result().Start() + ADelta, ASource.Result().End() + ADelta);
  TdxField* field = copy.get();
  // The undo item links the copy to the field around it and to the copies inside it.
  auto item = std::make_unique<TdxInsertFieldHistoryItem>(FTargetPieceTable);
  item->FInsertedFieldIndex = AIndex;
  item->SetInsertedField(std::move(copy));
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  if (!FSourcePieceTable->IsHyperlinkField(ASource)) return field;
  if (!GetTargetModel()->DocumentCapabilities()->HyperlinksAllowed())
    FUpdateFieldsParameters->FFieldsToDelete.push_back(field);
  else
    FTargetPieceTable->InsertHyperlinkInfo(AIndex, FSourcePieceTable->GetHyperlinkInfo(ASource));
  return field;
}

void TdxCopyFieldsOperation::Execute(const TdxRunInfo& ARunInfo, int32_t ARunIndex) {
  FUpdateFieldsParameters.reset();
  const TdxFieldCollectionBase& fields = FSourcePieceTable->Fields();
  const std::vector<int32_t> sources =
      fields.GetIndicesWithinRuns(ARunInfo.GetNormalizedStart().RunIndex(), ARunInfo.GetNormalizedEnd().RunIndex());
  if (sources.empty()) return;
  FUpdateFieldsParameters = std::make_unique<TdxUpdateFieldsParameters>();
  const int32_t delta = ARunIndex - ARunInfo.GetNormalizedStart().RunIndex();
  const int32_t fieldIndex = FTargetPieceTable->FindFieldIndexByRunIndex(ARunIndex);
  FUpdateFieldsParameters->FParent = fieldIndex >= 0 ? FTargetPieceTable->Fields().GetItem(fieldIndex) : nullptr;
  int32_t insertPosition = GetInsertPosition(fieldIndex, ARunIndex);
  std::unordered_map<const TdxField*, TdxField*> copies;
  for (const int32_t source : sources) {
    TdxField* copy = CopyField(*fields.GetItem(source), delta, insertPosition++);
    copies.emplace(fields.GetItem(source), copy);
    FUpdateFieldsParameters->FFields.push_back(copy);
  }
  // A copy keeps its copied parent; the others go inside the target field around them.
  for (const auto& [source, copy] : copies) {
    const auto parent = copies.find(source->GetParent());
    copy->SetParent(parent != copies.end() ? parent->second : FUpdateFieldsParameters->FParent);
  }
}

void TdxCopyFieldsOperation::UpdateCopiedFields() {
  if (!FUpdateFieldsParameters) return;
  TdxFieldList& toDelete = FUpdateFieldsParameters->FFieldsToDelete;
  for (auto it = toDelete.rbegin(); it != toDelete.rend(); ++it) {
    std::erase(FUpdateFieldsParameters->FFields, *it);
    FTargetPieceTable->DeleteFieldWithoutResult(**it);
  }
  toDelete.clear();
  // Only the full story has a field updater.
  auto* target = dynamic_cast<TdxPieceTable*>(FTargetPieceTable);
  if (FSuppressFieldsUpdate || !target) return;
  target->FieldUpdater().UpdateFields(FUpdateFieldsParameters->FFields, FUpdateFieldsParameters->FParent,
                                      FUpdateFieldOperationType);
}

// ---- the document variable router ----

void TdxCalculateDocumentVariableEventRouter::OnCalculateDocumentVariable(
    void*, TdxCalculateDocumentVariableEventArgs& AArguments) const {
  AArguments.SetResult(FSourceModel->Variables().GetVariableValue(AArguments.VariableName(), AArguments.Arguments()));
  AArguments.SetHandled(true);
}

// ---- the source's undo frame ----

void TdxCopySourceHistoryState::BeforeExecute(TdxSimplePieceTable& ASource) {
  TdxCustomDocumentModel& model = *ASource.DocumentModel();
  model.BeginSuppressPerformLayout();
  FHistoryDisabled = dynamic_cast<TdxDisabledHistory*>(model.History()) != nullptr;
  if (FHistoryDisabled) {
    FOldUndoValue = model.DocumentCapabilities()->Undo();
    model.DocumentCapabilities()->SetUndo(TdxDocumentCapability::Enabled);
    model.History()->BeginTransaction();
  }
  const TdxCompositeHistoryItem* transaction = model.History()->Transaction();
  FTransactionItemCountBeforeExecute = transaction ? transaction->GetCount() : 0;
  FActive = true;
}

void TdxCopySourceHistoryState::AfterExecute(TdxSimplePieceTable& ASource) {
  if (!FActive) return;
  FActive = false;
  TdxCustomDocumentModel& model = *ASource.DocumentModel();
  TryFinally(
      [&] {
        TdxCompositeHistoryItem* transaction = model.History()->Transaction();
        for (int32_t i = transaction ? transaction->GetCount() - 1 : -1; i >= FTransactionItemCountBeforeExecute; --i) {
          if (transaction->GetItem(i)->PieceTable() != &ASource) continue;
          transaction->GetItem(i)->Undo();
          transaction->Extract(i);
        }
      },
      [&] {
        if (FHistoryDisabled) {
          model.History()->EndTransaction();
          model.DocumentCapabilities()->SetUndo(FOldUndoValue);
        }
        model.EndSuppressPerformLayout();
      });
}

// ---- the section walker ----

namespace {

// An empty last paragraph after another goes; a simple story has no table cells to keep
// it and no trailing space to drop.
void FixLastParagraphOf(TdxSimplePieceTable& ATarget) {
  if (auto* target = dynamic_cast<TdxPieceTable*>(&ATarget)) {
    target->FixLastParagraph();
    return;
  }
  const int32_t count = ATarget.GetParagraphCount();
  if (count < 2 || !ATarget.GetParagraphs()->Last()->GetIsEmpty()) return;
  InUpdate(*ATarget.DocumentModel(), [&] {
    TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxRemoveLastParagraphHistoryItem>(&ATarget, count));
    ATarget.ContentType()->FixLastParagraphOfLastSection(count);
  });
}

// While ABody copies, the target's variable requests go to the source's variables;
// only between two full documents, and not from an intermediate copy.
template <class TBody>
void WithDocumentVariablesRouted(TdxCustomDocumentModel& ASource, TdxCustomDocumentModel& ATarget, TBody&& ABody) {
  auto* source = dynamic_cast<TdxDocumentModel*>(&ASource);
  auto* target = dynamic_cast<TdxDocumentModel*>(&ATarget);
  if (!source || !target || source == target || source->IntermediateModel()) {
    ABody();
    return;
  }
  const TdxCalculateDocumentVariableEventRouter router(source);
  const auto token = target->OnCalculateDocumentVariable().Add(
      [&router](void* ASender, TdxCalculateDocumentVariableEventArgs& AArguments) {
        router.OnCalculateDocumentVariable(ASender, AArguments);
      });
  TryFinally(ABody, [&] { target->OnCalculateDocumentVariable().Remove(token); });
}

}  // namespace

TdxSimplePieceTable* CopySourceOf(const TdxDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable* source = ACopyManager.GetSourcePieceTable();
  if (source == ACopyManager.TargetPieceTable())
    TzaDiveDizuExceptions::ThrowArgumentException(u"targetPieceTable", u"the source story");
  return source;
}

TdxCopySectionOperation::TdxCopySectionOperation(TdxDocumentModelCopyManager* ACopyManager)
    : TdxSectionBasedOperation(CopySourceOf(*ACopyManager)), FCopyManager(ACopyManager) {}

TdxCopySectionOperation::~TdxCopySectionOperation() = default;

void TdxCopySectionOperation::BeforeExecute() { FSourceHistory.BeforeExecute(*FPieceTable); }

void TdxCopySectionOperation::AfterExecute() { FSourceHistory.AfterExecute(*FPieceTable); }

bool TdxCopySectionOperation::ExecuteCore(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  TdxCustomDocumentModel& source = *FPieceTable->DocumentModel();
  TdxCustomDocumentModel& target = *FCopyManager->GetTargetModel();
  bool result = false;
  source.BeginUpdate();
  try {
    TryFinally(
        [&] {
          InUpdate(target, [&] {
            WithDocumentVariablesRouted(source, target,
                                        [&] { result = ExecuteCopy(AInfo, ADocumentLastParagraphSelected); });
          });
        },
        [&] { source.EndUpdate(); });
  } catch (...) {
    // The frame skips AfterExecute on a failure; the source's splits go back anyway.
    AfterExecute();
    throw;
  }
  return result;
}

bool TdxCopySectionOperation::ExecuteCopy(const TdxRunInfo& AInfo, bool ADocumentLastParagraphSelected) {
  // Sections, paragraphs and fields of the target undo as one step.
  TdxHistoryTransaction transaction(FCopyManager->GetTargetModel()->History());
  auto fields = std::make_unique<TdxCopyFieldsOperation>(FPieceTable, FCopyManager->TargetPieceTable());
  fields->FAllowCopyWholeFieldResult = FAllowCopyWholeFieldResult;
  fields->FSuppressFieldsUpdate = FSuppressFieldsUpdate;
  fields->FUpdateFieldOperationType = FUpdateFieldOperationType;
  TdxRunInfo info(FPieceTable);
  info.CopyFrom(AInfo);
  fields->RecalculateRunInfo(info);
  TdxDocumentModelPosition targetStart = FCopyManager->TargetPosition();
  const bool result = TdxSelectionBasedOperation::ExecuteCore(info, ADocumentLastParagraphSelected);
  if (FCopyManager->ParagraphWasInsertedBeforeTable() || FIsMergingTableCell) {
    targetStart.SetLogPosition(targetStart.LogPosition() + 1);
    targetStart.SetRunIndex(targetStart.RunIndex() + 1);
  }
  fields->Execute(info, targetStart.RunIndex());
  if (FShouldCopyBookmarks) {
    const std::unique_ptr<TdxCopyBookmarksOperation> bookmarks = CreateBookmarkCopyOperation();
    bookmarks->FTargetBookmarksPosition = targetStart;
    bookmarks->CopyBookmarksToTargetModel(info);
    AfterBookmarkCopied(*fields);
  } else
    FUnfinishedCopyOperations.push_back(std::move(fields));
  if (FFixLastParagraph) FixLastParagraphOf(*FCopyManager->TargetPieceTable());
  if (FRemoveLeadingPageBreak) FCopyManager->TargetPieceTable()->GetParagraphs()->First()->SetPageBreakBefore(false);
  return result;
}

void CopyWholeStory(TdxSimplePieceTable& ASource, TdxSimplePieceTable& ATarget) {
  TdxDocumentModelCopyManager copyManager(&ASource, &ATarget, TdxParagraphNumerationCopyOptions::CopyAlways,
                                          TdxFormattingCopyOptions::UseDestinationStyles);
  TdxCopySectionOperation operation(&copyManager);
  operation.FFixLastParagraph = true;
  const int32_t start = ASource.GetDocumentStartLogPosition();
  operation.Execute(start, ASource.GetDocumentEndLogPosition() + 1 - start, false);
}

std::unique_ptr<TdxCopyBookmarksOperation> TdxCopySectionOperation::CreateBookmarkCopyOperation() const {
  return std::make_unique<TdxCopyBookmarksOperation>(FCopyManager);
}

void TdxCopySectionOperation::AfterBookmarkCopied(TdxCopyFieldsOperation& AOperation) { AOperation.UpdateCopiedFields(); }

void TdxCopySectionOperation::AfterBookmarkCopied() {
  for (const auto& operation : FUnfinishedCopyOperations) operation->UpdateCopiedFields();
  FUnfinishedCopyOperations.clear();
}

bool TdxCopySectionOperation::ProcessContentSameParent(const TdxRunInfo& AInfo, bool AAllowMerge,
                                                       bool ADocumentLastParagraphSelected) {
  if (!TryCopyLastSection(AInfo, ADocumentLastParagraphSelected))
    return TdxSelectionBasedOperation::ProcessContentSameParent(AInfo, AAllowMerge, ADocumentLastParagraphSelected);
  ProcessContentInsideParent(AInfo, AAllowMerge, ADocumentLastParagraphSelected);
  return true;
}

void TdxCopySectionOperation::ProcessContentInsideParent(const TdxRunInfo& AInfo, bool, bool) {
  TdxTableCopyHelper& tables = FCopyManager->TableCopyHelper();
  tables.FTargetStartParagraphIndex = FCopyManager->TargetPosition().ParagraphIndex();
  TdxCopyParagraphOperation operation(FCopyManager);
  operation.FIsMergingTableCell = FIsMergingTableCell;
  operation.ExecuteCore(AInfo, false);
  tables.CopyTables(AInfo);
  if (!FSuppressJoinTables) JoinTables(AInfo);
}
