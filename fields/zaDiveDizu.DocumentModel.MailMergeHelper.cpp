/*
 * Merges the records of a data service into a target document, one filled-in copy of the template
 * at a time. ExecuteMailMerge brackets the run between the service's start and end, while
 * ExecuteMailMergeCore readies the target, asks the started handlers and loops over the records.
 * For each record a temporary model receives the template's content and the merge's services, has
 * its fields updated and is then copied to the end of the target. A handler's cancel travels back
 * as a false result: at the start it ends the run before any record, at a record it ends the loop
 * with that record left out.
 */
#include "fields/zaDiveDizu.DocumentModel.MailMergeHelper.h"

#include "foundation/zaDiveDizu.ServiceUtils.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <array>

namespace {

constexpr std::array HeaderFooterTypes{TzaDiveDizuHeaderFooterType::Odd, TzaDiveDizuHeaderFooterType::Even,
                                       TzaDiveDizuHeaderFooterType::First};

// The cast is unchecked: it relies on the table's paragraphs being TdxParagraph objects.
TdxParagraph& ParagraphOf(TdxPieceTable& APieceTable, int32_t AIndex) {
  return *static_cast<TdxParagraph*>(APieceTable.GetParagraphs()->GetItem(AIndex));
}

// The record's own header or footer content of each type into the target section's.
void CopyHeadersFooters(TdxSectionHeadersFootersBase& ASource, TdxSectionHeadersFootersBase& ATarget,
                        void (*ACopy)(TdxPieceTable&, TdxPieceTable&)) {
  for (const TzaDiveDizuHeaderFooterType type : HeaderFooterTypes) {
    TdxSectionHeaderFooterBase* source = ASource.GetObjectCore(type);
    // A type the record lacks is skipped, so the target keeps whatever it has for that type.
    if (!source) continue;
    ATarget.Add(type);  // a fresh one: what the section copy brought along is the template's
    ACopy(*static_cast<TdxPieceTable*>(source->PieceTable()),
          *static_cast<TdxPieceTable*>(ATarget.GetObjectCore(type)->PieceTable()));
  }
}

// Moves the copy's insertion point to the end of the target. The parts of the position must agree:
// the run is split at the end position, so the run start equals the log position. The paragraph
// index is looked up first because the split needs it.
void SetTargetPositionToEnd(TdxDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable& target = *ACopyManager.TargetPieceTable();
  const int32_t logPosition = target.GetDocumentEndLogPosition();
  const int32_t paragraphIndex = target.FindParagraphIndex(logPosition);
  TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  position.SetLogPosition(logPosition);
  position.SetParagraphIndex(paragraphIndex);
  position.SetRunStartLogPosition(logPosition);
  position.SetRunIndex(target.SplitRunAtLogPosition(paragraphIndex, logPosition));
}

void LinkToPrevious(TdxSectionHeadersFootersBase& AHeadersFooters) {
  for (const TzaDiveDizuHeaderFooterType type : HeaderFooterTypes)
    if (!AHeadersFooters.IsLinkedToPrevious(type) && AHeadersFooters.CanLinkToPrevious(type))
      AHeadersFooters.LinkToPrevious(type);
}

}  // namespace

// Empty until a start has been raised, so the progress display must ask after
// RaiseMailMergeStarted.
TdxString TdxMailMergeHelper::GetOperationDescription() const {
  return FStartedArgs ? FStartedArgs->OperationDescription() : TdxString();
}

bool TdxMailMergeHelper::RaiseMailMergeStarted(TdxDocumentModel& ATarget) {
  FStartedArgs = std::make_unique<TdxMailMergeStartedEventArgs>(&ATarget);
  MailMergeStarted.Invoke(*FStartedArgs);
  return !FStartedArgs->Cancel();
}

void TdxMailMergeHelper::ExecuteMailMerge(TdxDocumentModel& ATarget) {
  const auto service = FSourceModel.GetService<IdxMailMergeDataService>();
  // A bound service passes without a data source in the options; an unbound one needs it.
  if (!service || (!service->GetBoundMode() && !FOptions.GetDataSource())) return;
  const std::shared_ptr<IdxMailMergeDataService> records = service->StartMailMerge(FOptions);
  if (!records) return;
  // A successful StartMailMerge must be matched by EndMailMerge, also when a record throws.
  TryFinally([&] { ExecuteMailMergeCore(ATarget, *records); }, [&] { service->EndMailMerge(*records); });
}

void TdxMailMergeHelper::ExecuteMailMergeCore(TdxDocumentModel& ATarget, IdxMailMergeDataService& AService) {
  // Started handlers already see the template's properties and default styles in the target. These
  // stay there even if a handler cancels.
  PrepareTargetModel(ATarget);
  // Returning here also skips MailMergeFinished, whereas a cancel at a record just leaves the loop
  // and the event is still raised.
  if (!RaiseMailMergeStarted(ATarget)) return;
  TdxProgressIndication progress(FSourceModel);
  progress.Begin(GetOperationDescription(), 0, AService.GetRecordCount(), 0);
  // The record models share the service; it is not theirs to free.
  const std::shared_ptr<IdxMailMergeDataService> shared(&AService, [](IdxMailMergeDataService*) {});
  TryFinally(
      [&] {
        // The service already stands on the first record, so merging comes before moving. With
        // three records MailMergeRecord runs three times and the third MoveNextRecord returns
        // false. After a cancelled record the service is not moved on.
        for (bool first = true; MailMergeRecord(ATarget, shared, first) && AService.MoveNextRecord(); first = false)
          progress.SetProgress(AService.GetActiveRecord());
        ATarget.GetPieceTable()->FixLastParagraph();
      },
      [&] { progress.End(); });
  // The merge is complete at this point, so the cancel flag of these arguments has no effect.
  Raise(MailMergeFinished, static_cast<TdxCustomDocumentModel*>(&ATarget));
}

void TdxMailMergeHelper::PrepareTargetModel(TdxDocumentModel& ATarget) {
  ATarget.DocumentProperties().CopyFrom(FSourceModel.DocumentProperties().GetInfo());
  TdxDocumentModelCopyCommand::ReplaceDefaultProperties(ATarget, FSourceModel);
  TdxDocumentModelCopyCommand::ReplaceDefaultStyles(ATarget, FSourceModel);
  if (FOptions.GetCopyTemplateStyles()) CopyTemplateStyles(ATarget);
}

// Copies every character and paragraph style of the template, whether or not the records' text
// uses it.
void TdxMailMergeHelper::CopyTemplateStyles(TdxDocumentModel& ATarget) {
  const TdxCharacterStyleCollection& characterStyles = *FSourceModel.GetCharacterStyles();
  for (int32_t i = 0; i < characterStyles.Count(); ++i) characterStyles.GetItem(i)->Copy(ATarget);
  const TdxParagraphStyleCollection& paragraphStyles = *FSourceModel.GetParagraphStyles();
  for (int32_t i = 0; i < paragraphStyles.Count(); ++i) paragraphStyles.GetItem(i)->Copy(ATarget);
}

// The order is fixed: content first with field updates held back, then the services, then the
// field update in PrepareRecordResult. Updating during the copy would run fields before the
// record's data service is in place. The record model is local and dies on return, so its result
// must be in the target by then.
bool TdxMailMergeHelper::MailMergeRecord(TdxDocumentModel& ATarget,
                                         const std::shared_ptr<IdxMailMergeDataService>& AService, bool AIsFirst) {
  std::unique_ptr<TdxDocumentModel> record = ATarget.CreateNew();
  record->SetIntermediateModel(true);
  record->FieldOptions().Assign(&FSourceModel.FieldOptions());
  // DOCVARIABLE fields of the record read the target's variables.
  const auto route = record->OnCalculateDocumentVariable().Add(
      [&ATarget](void*, TdxCalculateDocumentVariableEventArgs& AArguments) {
        // A result set by an earlier handler wins over the target's variable.
        if (AArguments.Handled()) return;
        AArguments.SetResult(ATarget.Variables().GetItem(AArguments.VariableName()));
        AArguments.SetHandled(true);
      });
  record->BeginSetContent();
  TdxPieceTable& source = *FSourceModel.GetPieceTable();
  const int32_t start = source.GetDocumentStartLogPosition();
  // The length counts the end position too: a start of 0 and an end of 10 give 11.
  const std::unique_ptr<TdxDocumentModelCopyOptions> options =
      FSourceModel.CreateDocumentModelCopyOptions(start, source.GetDocumentEndLogPosition() - start + 1);
  options->FCopyDocumentVariables = true;
  TryFinally(
      [&] {
        const auto command = FSourceModel.CreateDocumentModelCopyCommand(&source, record.get(), *options);
        command->FFixLastParagraph = AllowFixLastParagraph(source);
        command->FSuppressFieldsUpdate = true;
        command->Execute();
        if (!AService->GetBoundMode()) TzaDiveDizuExceptions::ThrowInternalException();
        // The same object serves as field data and as mail merge service, so the copy's fields
        // read the record the loop stands on.
        TdxServiceUtils::ReplaceService<IdxFieldDataService>(*record, AService);
        TdxServiceUtils::ReplaceService<IdxMailMergeDataService>(*record, AService);
        TdxServiceUtils::ReplaceService<IdxFieldCalculatorService>(
            *record, FSourceModel.GetService<IdxFieldCalculatorService>());
      },
      [&] { record->EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false); });
  bool result = false;
  // The route must last through the field update, which may ask for document variables, and is
  // taken off even if that throws.
  TryFinally(
      [&] {
        result = PrepareRecordResult(ATarget, *record);
        if (result) AppendRecordResult(ATarget, *record, AIsFirst);
      },
      [&] { record->OnCalculateDocumentVariable().Remove(route); });
  return result;
}

// Either event can refuse the record. A refusal at the start saves the field update; one at the
// finish comes after it but before the append, so nothing of the record reaches the target.
bool TdxMailMergeHelper::PrepareRecordResult(TdxDocumentModel& ATarget, TdxDocumentModel& ARecord) {
  if (!Raise(MailMergeRecordStarted, static_cast<TdxCustomDocumentModel*>(&ATarget),
             static_cast<TdxCustomDocumentModel*>(&ARecord)))
    return false;
  // The separators have to be in place before the fields are updated and their numbers formatted.
  ARecord.MailMergeOptions().SetCustomSeparators(FSourceModel.MailMergeOptions().CustomSeparators());
  UpdateFields(ARecord);
  return Raise(MailMergeRecordFinished, static_cast<TdxCustomDocumentModel*>(&ATarget),
               static_cast<TdxCustomDocumentModel*>(&ARecord));
}

void TdxMailMergeHelper::UpdateFields(TdxDocumentModel& ARecord) {
  ARecord.BeginUpdate();
  TryFinally(
      [&] {
        for (TdxCustomPieceTable* pieceTable : ARecord.GetPieceTables(false)) {
          auto* story = dynamic_cast<TdxSimplePieceTable*>(pieceTable);
          // Piece tables of another kind fail the cast and are left as they are.
          if (story) TdxMailMergeFieldUpdater(story).UpdateFields(TdxUpdateFieldOperationType::Normal);
        }
      },
      [&] { ARecord.EndUpdate(); });
}

// The new section must exist before the copy, which writes at the target's end, and the header
// work needs the section in which the copy has landed.
void TdxMailMergeHelper::AppendRecordResult(TdxDocumentModel& ATarget, TdxDocumentModel& ARecord, bool AIsFirst) {
  BeforeRecordInserted(ATarget, AIsFirst);
  CopyFromIntermediateResult(*ARecord.GetPieceTable(), *ATarget.GetPieceTable());
  AfterRecordInserted(ARecord, ATarget);
}

// The first record uses the section the target already has, so three records in NewSection mode
// cause two insertions. The start type is set on the section that is last before the insertion.
void TdxMailMergeHelper::BeforeRecordInserted(TdxDocumentModel& ATarget, bool AIsFirst) {
  if (AIsFirst || FOptions.GetMergeMode() != TzaDiveDizuMergeMode::NewSection) return;
  ATarget.GetSections()->Last()->GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::NextPage);
  ATarget.InsertSection(ATarget.GetPieceTable()->GetDocumentEndLogPosition());
}

void TdxMailMergeHelper::AfterRecordInserted(TdxDocumentModel& ARecord, TdxDocumentModel& ATarget) {
  if (FOptions.GetMergeMode() != TzaDiveDizuMergeMode::NewSection) return;
  TdxSection& target = *ATarget.GetSections()->Last();
  if (FOptions.GetHeaderFooterLinkToPrevious()) {
    // The copy gave the new section the record's own; it shows the earlier ones instead.
    if (ATarget.GetSections()->GetCount() > 1) {
      // A lone section has nothing before it to link to, so its headers and footers stay as they
      // are.
      LinkToPrevious(target.Headers());
      LinkToPrevious(target.Footers());
    }
    return;
  }
  TdxSection& source = *ARecord.GetSections()->Last();
  // The copy routine is passed as a pointer because it is a protected member, which the free
  // function cannot name itself.
  CopyHeadersFooters(source.Headers(), target.Headers(), &CopyFromIntermediateResult);
  CopyHeadersFooters(source.Footers(), target.Footers(), &CopyFromIntermediateResult);
}

// Appends one piece table to another and serves body text, headers and footers alike. The target
// position must be set before the operation runs, since that is where the content goes.
void TdxMailMergeHelper::CopyFromIntermediateResult(TdxPieceTable& ASource, TdxPieceTable& ATarget) {
  TdxDocumentModelCopyManager copyManager(&ASource, &ATarget, TdxParagraphNumerationCopyOptions::CopyIfWholeSelected,
                                          TdxFormattingCopyOptions::KeepSourceFormatting);
  SetTargetPositionToEnd(copyManager);
  TdxCopySectionOperation operation(&copyManager);
  operation.FFixLastParagraph = true;
  const int32_t start = ASource.GetDocumentStartLogPosition();
  operation.Execute(start, ASource.GetDocumentEndLogPosition() - start + 1, false);
}

// The size check comes first because count - 2 would be -1 for a single paragraph. A template with
// a row of three one-paragraph cells and an empty paragraph has a count of 4: index 3 is empty and
// index 2 lies in a cell, so the result is true.
bool TdxMailMergeHelper::AllowFixLastParagraph(TdxPieceTable& ATemplate) const {
  if (FOptions.GetMergeMode() != TzaDiveDizuMergeMode::JoinTables) return false;
  const int32_t count = ATemplate.GetParagraphCount();
  return count > 1 && ParagraphOf(ATemplate, count - 1).GetIsEmpty() &&
         ParagraphOf(ATemplate, count - 2).GetCell() != nullptr;
}
