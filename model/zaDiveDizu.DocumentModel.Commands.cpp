/*
 * Carries out edits on a full document: inserting another document's content, a section break or
 * an auto-correct replacement, and copying ranges with their styles, tables, bookmarks and
 * permissions into another document. The entry methods build a command and execute it at once,
 * except that the copy command goes back to the caller, who sets its flags and executes it. A
 * document-model command calculates its parameters inside an execution frame, then makes the
 * change, then reports it. Both kinds of content copy work through a copy manager whose target
 * position tells where content goes: the insertion places it first, and the copy command notes it
 * before each range.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

// ---- content of another document ----

TdxPieceTableInsertContentConvertedToDocumentModelCommand::TdxPieceTableInsertContentConvertedToDocumentModelCommand(
    TdxPieceTable* ATargetPieceTable, TdxDocumentModel* ASourceModel, int32_t ALogPosition,
    TzaDiveDizuInsertOptions AInsertOptions, bool AForceVisible)
    : TdxPieceTableCommandT(ATargetPieceTable, ALogPosition, AForceVisible),
      FInsertOptions(AInsertOptions),
      FSourceModel(ASourceModel) {}

// The source length is taken from its last paragraph: one that starts at 10 with length 5 gives
// 15. Unless FCopyLastParagraph is set, the copy takes 14 and leaves out the story's last
// position, so the target gets no extra paragraph end.
void TdxPieceTableInsertContentConvertedToDocumentModelCommand::ExecuteCore() {
  const TdxSimpleParagraph& last = *FSourceModel->GetPieceTable()->GetParagraphs()->Last();
  const int32_t documentLength = last.GetLogPosition() + last.Length();
  // The source's option can only switch the flag on; a true set by the caller stays true.
  if (FSourceModel->MailMergeOptions().KeepLastParagraph()) FCopyLastParagraph = true;
  const std::unique_ptr<TdxDocumentModelCopyManager> copyManager =
      GetPieceTable()->GetCopyManager(FSourceModel->GetPieceTable(), FInsertOptions);
  // Has to come before CopyContent, which reads the paragraph index from the target position.
  SetTargetPosition(*copyManager);
  copyManager->CopyAdditionalInfo(FCopyBetweenInternalModels);
  CopyContent(*copyManager, FCopyLastParagraph ? documentLength : documentLength - 1);
}

// Makes sure that a run begins exactly at FLogPosition, then points the copy manager at that run.
// With a run that starts at 10 and a log position of 14, the run is split at offset 4 and the
// index moves on to the second part, which starts at 14.
void TdxPieceTableInsertContentConvertedToDocumentModelCommand::SetTargetPosition(
    TdxDocumentModelCopyManager& ACopyManager) const {
  TdxPieceTable& target = *GetPieceTable();
  const int32_t paragraphIndex = target.FindParagraphIndex(FLogPosition);
  int32_t runIndex = -1;
  const int32_t runStart =
      target.FindRunStartLogPosition(target.GetParagraphs()->GetItem(paragraphIndex), FLogPosition, runIndex);
  // At a run start nothing is split, since the run already begins where the content goes in.
  if (runStart != FLogPosition) {
    target.SplitTextRun(paragraphIndex, runIndex, FLogPosition - runStart);
    ++runIndex;
  }
  TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  position.SetLogPosition(FLogPosition);
  position.SetParagraphIndex(paragraphIndex);
  position.SetRunIndex(runIndex);
  // Holds in both cases: either the run already began here or the split made it begin here.
  position.SetRunStartLogPosition(FLogPosition);
}

void TdxPieceTableInsertContentConvertedToDocumentModelCommand::CopyContent(TdxDocumentModelCopyManager& ACopyManager,
                                                                            int32_t ALength) const {
  TdxTableCopyHelper& tables = ACopyManager.TableCopyHelper();
  // The table helper needs the first target paragraph before any content goes in, so this is read
  // after SetTargetPosition and before Execute.
  tables.FTargetStartParagraphIndex = ACopyManager.TargetPosition().ParagraphIndex();
  TdxCopySectionOperation operation(&ACopyManager);
  operation.FSuppressParentFieldsUpdate = FSuppressParentFieldsUpdate;
  operation.FSuppressFieldsUpdate = FSuppressFieldsUpdate;
  operation.FIsMergingTableCell = FIsMergingTableCell;
  operation.FSuppressCopySectionProperties = FSuppressCopySectionProperties;
  operation.FRemoveLeadingPageBreak = FRemoveLeadingPageBreak;
  // Without the flag the operation keeps its own default update type.
  if (FPasteFromIE) operation.FUpdateFieldOperationType = TdxUpdateFieldOperationType::PasteFromIE;
  operation.Execute(0, ALength, true);
}

// ---- the document's entry ----

void TdxDocumentModel::InsertSection(int32_t ALogPosition, bool AForceVisible) {
  // A negative position fails in the constructor, before the command opens its frame.
  TdxDocumentModelInsertSectionAtLogPositionCommand(this, ALogPosition, AForceVisible).Execute();
}

// Nothing is copied yet: the caller owns the command, may set its public flags and then calls
// Execute. The command holds AOptions by reference, so a temporary must not be passed here.
std::unique_ptr<TdxDocumentModelCopyCommand> TdxDocumentModel::CreateDocumentModelCopyCommand(
    TdxPieceTable* ASourcePieceTable, TdxDocumentModel* ATargetModel, const TdxDocumentModelCopyOptions& AOptions) {
  return std::make_unique<TdxDocumentModelCopyCommand>(ASourcePieceTable, ATargetModel, AOptions);
}

void TdxPieceTable::InsertDocumentModelContent(TdxDocumentModel* ASourceModel, int32_t ALogPosition,
                                               TzaDiveDizuInsertOptions AInsertOptions, bool AForceVisible) {
  // The command's flags keep their defaults on this path, so the source's last paragraph end stays
  // out unless the source's mail merge options ask for it.
  TdxPieceTableInsertContentConvertedToDocumentModelCommand(this, ASourceModel, ALogPosition, AInsertOptions,
                                                            AForceVisible)
      .Execute();
}

// ---- document-model commands ----

void TdxDocumentModelCommand::Execute() {
  // Stands outside the guarded part: if calculating the parameters throws, neither ExecuteCore nor
  // EndExecute runs. Once it has returned, EndExecute runs even when ExecuteCore throws.
  BeginExecute();
  TryFinally([&] { ExecuteCore(); }, [&] { EndExecute(); });
}

void TdxDocumentModelCommand::BeginExecute() {
  FFrame = std::make_unique<TdxCommandExecutionFrame>(*FDocumentModel);
  // The order matters: the range to report is worked out from the paragraph index that
  // CalculateExecutionParameters stores.
  FFrame->Begin([&] {
    CalculateExecutionParameters();
    CalculateApplyChangesParameters();
  });
}

// Needs the frame made by BeginExecute, and reports the change through it.
void TdxDocumentModelCommand::EndExecute() { FFrame->End([&] { ApplyChanges(); }); }

// Looks the paragraph up afresh on each call, so the run indexes are those of the moment. For a
// paragraph with runs 3 to 5, a delta of 1 reports 3 to 6 and a delta of 0 reports 3 to 5.
void TdxDocumentModelInsertObjectCommand::ApplyChangesOver(int32_t AEndRunDelta) const {
  const TdxSimpleParagraph& paragraph = *GetPieceTable()->GetParagraphs()->GetItem(FApplyChangesParagraphIndex);
  GetPieceTable()->ApplyChanges(GetChangeType(), paragraph.GetFirstRunIndex(),
                                paragraph.GetLastRunIndex() + AEndRunDelta);
}

// Picks the paragraph to report over and makes a first report before the change. If paragraph 7 is
// the last of its section, the report starts from paragraph 6; paragraph 0 has none before it and
// is used itself. A negative section index counts as not closing a section.
void TdxDocumentModelInsertObjectCommand::CalculateApplyChangesParameters() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  const int32_t sectionIndex = pieceTable.LookupSectionIndexByParagraphIndex(FParagraphIndex);
  const bool closesSection =
      sectionIndex >= 0 && FDocumentModel->Sections()->GetItem(sectionIndex)->LastParagraphIndex() == FParagraphIndex;
  FApplyChangesParagraphIndex = closesSection && FParagraphIndex > 0 ? FParagraphIndex - 1 : FParagraphIndex;
  // This report reaches one run beyond the paragraph; ApplyChanges makes the second one after the
  // change, without the extra run.
  ApplyChangesOver(1);
}

void TdxDocumentModelInsertObjectCommand::ApplyChanges() { ApplyChangesOver(0); }

TdxDocumentModelInsertObjectAtLogPositionCommand::TdxDocumentModelInsertObjectAtLogPositionCommand(
    TdxDocumentModel* ADocumentModel, int32_t ALogPosition, bool AForceVisible)
    : TdxDocumentModelInsertObjectCommand(ADocumentModel), FForceVisible(AForceVisible), FLogPosition(ALogPosition) {
  CheckCommandLogPosition(ALogPosition);
}

// Runs while the frame opens, so a position beyond the story's end fails before the paragraph
// lookup and before ExecuteCore touches the story.
int32_t TdxDocumentModelInsertObjectAtLogPositionCommand::CalculateInsertionParagraphIndex() {
  CheckInsertionLogPosition(*GetPieceTable(), FLogPosition);
  return GetPieceTable()->FindParagraphIndex(FLogPosition);
}

void TdxDocumentModelInsertSectionAtLogPositionCommand::ExecuteCore() {
  if (FDocumentModel->DocumentCapabilities()->SectionsAllowed())
    FDocumentModel->SafeEditor().InsertSectionCore(FParagraphIndex, FLogPosition, FForceVisible);
  else
    GetPieceTable()->InsertParagraphCore(FParagraphIndex, FLogPosition, FForceVisible);
  // Applies to both branches, and uses the paragraph index calculated before the insertion.
  GetPieceTable()->ApplyNumberingToInsertedParagraph(FParagraphIndex);
}

// ---- auto-correct ----

void TdxPieceTableApplyAutoCorrectCommand::ExecuteCore() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  // Recorded ahead of the text changes, so that undo, which goes backwards through the history,
  // restores the text first and calls the rule's Undo last.
  GetDocumentModel()->History()->Add(std::make_unique<TzaDiveDizuAutoCorrectHistoryItem>(&pieceTable, FRule))->Execute();
  // Deleting first keeps FLogPosition valid for the insertion: to replace 3 characters at 20,
  // positions 20 to 22 go and the new text starts at 20. Inserting first would push the old
  // characters behind the new text.
  TdxPieceTableDeleteTextCommand(&pieceTable, FLogPosition, FLength).Execute();
  TdxPieceTableInsertPlainTextAtLogPositionCommand(&pieceTable, FLogPosition, FText, false).Execute();
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // Set after both text changes, so the start cell matches the selection start they leave behind.
  selection.SetStartCell(selection.GetStart());
}

// ARule may be null; the history item then has nothing to take back on undo.
void TdxPieceTable::ApplyAutoCorrect(int32_t ALogPosition, int32_t ALength, const std::u16string& AText,
                                     std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule) {
  TdxPieceTableApplyAutoCorrectCommand(this, ALogPosition, ALength, AText, std::move(ARule)).Execute();
}

// ---- bookmarks and range permissions ----

void TdxBookmarkCopyOperation::InsertBookmark(TdxPieceTable& ATargetPieceTable, int32_t AStart, int32_t ALength,
                                              const TdxBookmarkBase& ABookmark) {
  // The downcast relies on the bookmark coming from this operation's own GetEntireBookmarks.
  ATargetPieceTable.CreateBookmarkCore(AStart, ALength, static_cast<const TdxBookmark&>(ABookmark).Name(),
                                       FForceUpdateInterval);
}

void TdxRangePermissionCopyOperation::InsertBookmark(TdxPieceTable& ATargetPieceTable, int32_t AStart,
                                                     int32_t ALength, const TdxBookmarkBase& ABookmark) {
  const TdxDocumentModel& target = *ATargetPieceTable.GetDocumentModel();
  const TdxDocumentModel& source = *static_cast<TdxPieceTable*>(ABookmark.PieceTable())->GetDocumentModel();
  // The source is found through the permission's own piece table, as only the target is passed in.
  // An export or intermediate target takes the permissions even from a protected source.
  if (!target.ModelForExport() && !target.IntermediateModel() && source.GetIsDocumentProtectionEnabled()) return;
  // Takes an end position, not a length: start 5 with length 3 becomes 5 and 8.
  ATargetPieceTable.ApplyDocumentPermission(AStart, AStart + ALength,
                                            static_cast<const TdxRangePermission&>(ABookmark).Properties().GetInfo());
}

// Replaces the section copy for the walked range, so the inherited Execute carries over bookmarks
// and permissions only.
bool TdxCopyBookmarksOperation::ExecuteCore(const TdxRunInfo& AInfo, bool) {
  CopyBookmarksToTargetModel(AInfo);
  return true;
}

void TdxCopyBookmarksOperation::CopyBookmarksToTargetModel(const TdxRunInfo& AInfo) {
  auto* source = dynamic_cast<TdxPieceTable*>(FPieceTable);
  auto* target = dynamic_cast<TdxPieceTable*>(FCopyManager->TargetPieceTable());
  // If either story is not a full one nothing is copied, yet ExecuteCore still returns true.
  if (!source || !target) return;
  InUpdate(*source->DocumentModel(), [&] {
    InUpdate(*target->DocumentModel(), [&] {
      // Leaves only the inner function, so both updates still end. It skips the range permissions
      // as well as the bookmarks.
      if (!target->DocumentModel()->DocumentCapabilities()->BookmarksAllowed()) return;
      TdxBookmarkCopyOperation bookmarks;
      bookmarks.FForceUpdateInterval = true;
      CopyBookmarksToTargetModelCore(bookmarks, *source, *target, AInfo);
      TdxRangePermissionCopyOperation permissions;
      CopyBookmarksToTargetModelCore(permissions, *source, *target, AInfo);
    });
  });
}

// Shifts each bookmark by the distance between the source start and the target position: with a
// range from 100 and a target position of 40, a bookmark at 105 goes to 45. The length stays the
// same.
void TdxCopyBookmarksOperation::CopyBookmarksToTargetModelCore(TdxBookmarkCopyOperationBase& AOperation,
                                                               const TdxPieceTable& ASource, TdxPieceTable& ATarget,
                                                               const TdxRunInfo& AInfo) const {
  const int32_t start = AInfo.Start().LogPosition();
  const int32_t end = AInfo.End().LogPosition();
  // The end position counts as part of the range, hence the added 1: 100 to 109 asks for 10
  // positions.
  for (const TdxBookmarkBase* bookmark : AOperation.GetEntireBookmarks(ASource, start, end - start + 1))
    AOperation.InsertBookmark(ATarget, FTargetBookmarksPosition.LogPosition() + bookmark->GetStart() - start,
                              bookmark->GetLength(), *bookmark);
}

// ---- copy command ----

namespace {

// Walks the target's styles and matches by name, since indexes need not agree between documents.
// If the target has styles A and B and the source B and C, only B changes. The style object stays
// in place, so whatever refers to it sees the new properties.
template <class TCollection>
void ReplaceStylesCore(TCollection& ATarget, const TCollection& ASource) {
  for (int32_t i = 0; i < ATarget.Count(); ++i) {
    TdxStyleBase& style = *ATarget.GetItem(i);
    if (const TdxStyleBase* namesake = ASource.GetStyleByName(style.StyleName())) style.CopyProperties(*namesake);
  }
}

}  // namespace

void TdxDocumentModelCopyCommand::ReplaceDefaultProperties(TdxDocumentModel& ATargetModel,
                                                           const TdxDocumentModel& ASourceModel) {
  ATargetModel.GetDefaultCharacterProperties()->CopyFrom(ASourceModel.GetDefaultCharacterProperties()->GetInfo());
  ATargetModel.GetDefaultParagraphProperties()->CopyFrom(ASourceModel.GetDefaultParagraphProperties()->GetInfo());
  ATargetModel.GetDefaultTableCellProperties().CopyFrom(ASourceModel.GetDefaultTableCellProperties());
  ATargetModel.GetDefaultTableProperties().CopyFrom(ASourceModel.GetDefaultTableProperties());
  ATargetModel.GetDefaultTableRowProperties().CopyFrom(ASourceModel.GetDefaultTableRowProperties());
  ATargetModel.DocumentProperties().CopyFrom(ASourceModel.DocumentProperties().GetInfo());
}

void TdxDocumentModelCopyCommand::ReplaceDefaultStyles(TdxDocumentModel& ATargetModel,
                                                       const TdxDocumentModel& ASourceModel) {
  ReplaceStylesCore(*ATargetModel.GetCharacterStyles(), *ASourceModel.GetCharacterStyles());
  ReplaceStylesCore(*ATargetModel.GetParagraphStyles(), *ASourceModel.GetParagraphStyles());
  ReplaceStylesCore(*ATargetModel.GetTableStyles(), *ASourceModel.GetTableStyles());
  ReplaceStylesCore(*ATargetModel.GetTableCellStyles(), *ASourceModel.GetTableCellStyles());
  ReplaceStylesCore(ATargetModel.GetNumberingListStyles(), ASourceModel.GetNumberingListStyles());
}

void TdxDocumentModelCopyCommand::CopyDocumentVariables(TdxDocumentModel& ATargetModel,
                                                        const TdxDocumentModel& ASourceModel) {
  const TdxDocumentVariableCollection& source = ASourceModel.Variables();
  // The target's variables are not cleared first, so those with names unknown to the source
  // remain.
  for (const std::u16string& name : source.GetVariableNames()) ATargetModel.Variables().Add(name, source.GetItem(name));
}

void TdxDocumentModelCopyCommand::NormalizeTables(TdxDocumentModel& ATargetModel, TdxPieceTable& APieceTable) {
  InUpdate(ATargetModel, [&] {
    APieceTable.GetTables().ForEach([](TdxTable& ATable) {
      // Taken once, before any row is padded, so that all rows are measured against the same
      // width.
      const int32_t columns = ATable.FindTotalColumnsCountInTable();
      ATable.ForEachRow([&](TdxTableRow& ARow) {
        const int32_t missing = columns - ATable.GetTotalCellsInRowConsiderGrid(ARow);
        // Adds to the value already there: a row that covers 3 of 5 columns and has a grid-after
        // of 1 ends up with 3.
        if (missing > 0) ARow.Properties().SetGridAfter(ARow.Properties().GetGridAfter() + missing);
      });
      // The normalizing steps come after the padding so that they work on the filled-up rows.
      ATable.Normalize();
      ATable.NormalizeCellColumnSpans();
      ATable.NormalizeTableCellVerticalMerging();
    });
  });
}

std::unique_ptr<TdxCopySectionOperation> TdxDocumentModelCopyCommand::CreateCopySectionOperation(
    TdxDocumentModelCopyManager& ACopyManager) const {
  auto result = std::make_unique<TdxCopySectionOperation>(&ACopyManager);
  // ExecuteCore copies the bookmarks itself once all ranges are in; leaving this on would bring
  // them in twice.
  result->FShouldCopyBookmarks = false;
  result->FSuppressFieldsUpdate = FSuppressFieldsUpdate;
  result->FAllowCopyWholeFieldResult = FAllowCopyWholeFieldResult;
  result->FRemoveLeadingPageBreak = FRemoveLeadingPageBreak;
  result->FUpdateFieldOperationType = FUpdateFieldOperationType;
  return result;
}

// Prepares the target's defaults, styles and variables, copies the ranges, then normalizes tables,
// adds bookmarks and lets the fields update. The steps build on each other: bookmarks need their
// text in place, and FinishCopy expects them to be there.
void TdxDocumentModelCopyCommand::ExecuteCore() {
  const TdxDocumentModel& source = *GetDocumentModel();
  if (FOptions.FDefaultPropertiesCopyOptions == TdxDefaultPropertiesCopyOptions::Always)
    ReplaceDefaultProperties(*FTargetModel, source);
  // Runs whatever the options say, and before any content is copied, so it touches only styles the
  // target already had.
  ReplaceDefaultStyles(*FTargetModel, source);
  if (FOptions.FCopyDocumentVariables) CopyDocumentVariables(*FTargetModel, source);
  TdxDocumentModelCopyManager copyManager(GetPieceTable(), FTargetModel->GetPieceTable(),
                                          FOptions.FParagraphNumerationCopyOptions, FOptions.FFormattingCopyOptions);
  copyManager.TableCopyHelper().FCopyFromNestedLevel = FTableCopyFromNestedLevel;
  // The operation holds a pointer to the copy manager, which is declared first and so outlives it.
  const std::unique_ptr<TdxCopySectionOperation> operation = CreateCopySectionOperation(copyManager);
  std::vector<TdxDocumentModelPosition> targetPositions;
  for (const TdxSelectionRange& range : FOptions.SelectionRanges()) {
    // Stores a copy of the position before the range goes in, because copying moves it on. Ranges
    // of 10 and 5 positions copied whole from position 0 give 0 and 10.
    targetPositions.push_back(copyManager.TargetPosition());
    operation->Execute(range.FFrom, range.FLength, false);
  }
  NormalizeTables(*FTargetModel, *FTargetModel->GetActivePieceTable());
  CopyBookmarks(copyManager, targetPositions);
  // Off by default; placed after the bookmarks and before the field update, so both sets of
  // intervals are current when fields are processed.
  if (FUpdateIntervals)
    for (TdxCustomPieceTable* pieceTable : FTargetModel->GetPieceTables(true))
      static_cast<TdxPieceTable*>(pieceTable)->UpdateIntervals();
  FinishCopy(*operation);
  if (FFixLastParagraph) FTargetModel->GetPieceTable()->FixLastParagraph();
}

// Pairs ranges and positions by index, so ATargetPositions needs an entry for each range;
// ExecuteCore adds one per range in the same order.
void TdxDocumentModelCopyCommand::CopyBookmarks(TdxDocumentModelCopyManager& ACopyManager,
                                                const std::vector<TdxDocumentModelPosition>& ATargetPositions) const {
  const TdxSelectionRangeCollection& ranges = FOptions.SelectionRanges();
  for (size_t i = 0; i < ranges.size(); ++i) {
    const std::unique_ptr<TdxCopyBookmarksOperation> operation = CreateCopyBookmarkOperation(ACopyManager);
    operation->FTargetBookmarksPosition = ATargetPositions[i];
    operation->Execute(ranges[i].FFrom, ranges[i].FLength, false);
  }
}

// The copied fields update with structure notifications forced, as when loading.
void TdxDocumentModelCopyCommand::FinishCopy(TdxCopySectionOperation& AOperation) const {
  // The earlier value is put back rather than a plain false, even if the update throws, so a
  // caller that had already forced notifications keeps them.
  const bool forceNotify = FTargetModel->ForceNotifyStructureChanged();
  FTargetModel->SetForceNotifyStructureChanged(true);
  TryFinally([&] { AOperation.AfterBookmarkCopied(); },
             [&] { FTargetModel->SetForceNotifyStructureChanged(forceNotify); });
}
