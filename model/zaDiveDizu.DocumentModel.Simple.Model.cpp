/*
 * Runs the document-wide side of the simple model: it builds and frees shared objects, routes
 * structure notifications, keeps section bounds in step with paragraphs and turns selection and
 * option changes into change actions. Paragraph and run events go to the deferred changes of the
 * running update, and paragraph events of the main story then shift the sections.
 * CreateDocumentObjects has to run before the main story, the selection, the insertion records or
 * the image cache are used, whereas default properties and styles are made by the clearing
 * methods. The unsafe editor works at a lower level, partly through history items and partly
 * straight on the collections.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.Section.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <limits>

namespace {

// Stands for the end of a story whatever its number of runs, so no caller has to look up the last
// index.
constexpr int32_t WholeStoryEnd = std::numeric_limits<int32_t>::max();

// Default properties lie beneath the formatting of the entire document, so a change to them is
// reported as touching every run.
void AnswerWholeStory(TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
  E.SetStart(0);
  E.SetEnd(WholeStoryEnd);
}

}  // namespace

// Filters

void TdxSimplePieceTable::SetShowHiddenText(bool AValue) {
  if (AValue)
    FVisibleTextFilter = std::make_unique<TdxEmptyTextFilter>(this);
  else
    FVisibleTextFilter = std::make_unique<TdxVisibleTextFilter>(this);
}

// Selections

void TdxCustomSelection::BeginUpdate() {
  // The flag is reset by the outermost call alone, so a nested update keeps what was recorded
  // before it.
  if (FUpdateCount++ == 0) FActiveSelectionChanged = false;
}

// A close without a matching begin is ignored. With two nested updates the first close lowers the
// count from 2 to 1 and returns; the second runs the notification, sets the count to 0 and then
// raises at most one change.
void TdxCustomSelection::CloseUpdate(void (TdxCustomSelection::*ALastNotification)()) {
  if (FUpdateCount == 0) return;
  if (FUpdateCount > 1) {
    --FUpdateCount;
    return;
  }
  // Still locked: whatever the notification reports joins the one deferred change.
  TryFinally([&] { (this->*ALastNotification)(); }, [this] { FUpdateCount = 0; });
  if (!FChangedInUpdate) return;
  // Cleared before the event is raised, so a handler that opens an update of its own does not find
  // the old mark and raise the change again.
  FChangedInUpdate = false;
  RaiseChanged();
}

void TdxCustomSelection::RaiseChanged() {
  // Inside an update the change is just noted, however often it is reported, and CloseUpdate
  // raises it once at the end.
  if (IsUpdateLocked()) {
    FChangedInUpdate = true;
    return;
  }
  FChangedEvent.Invoke(this);
}

std::unique_ptr<TdxSelectionPersistentInfo> TdxSimpleSelection::GetSelectionPersistentInfo() const {
  auto result = std::make_unique<TdxSelectionPersistentInfo>(PieceTable());
  result->SetStart(GetStart());
  result->SetEnd(GetEnd());
  return result;
}

void TdxSimpleSelection::RestoreSelection(const TdxSelectionPersistentInfo& AInfo) {
  // The update joins the clearing and the two new bounds into one change event, so listeners do
  // not see a half restored selection.
  BeginUpdate();
  TryFinally(
      [&] {
        ClearMultiSelection(0);
        SetStart(AInfo.Start());
        SetEnd(AInfo.End());
      },
      [this] { EndUpdate(); });
}

// TdxUnsafeDocumentModelEditor

void TdxUnsafeDocumentModelEditor::DeleteRuns(TdxSimplePieceTable& APieceTable, int32_t AStartRunIndex,
                                              int32_t ACount) {
  // The paragraph is taken from the first run alone, so all ACount runs must belong to that same
  // paragraph.
  APieceTable.DeleteRuns(APieceTable.GetRuns()->GetItem(AStartRunIndex)->Paragraph()->GetIndex(), AStartRunIndex,
                         ACount);
}

void TdxUnsafeDocumentModelEditor::DeleteAllRunsInParagraph(TdxSimplePieceTable& APieceTable, int32_t AIndex) {
  const TdxSimpleParagraph& paragraph = *APieceTable.GetParagraphs()->GetItem(AIndex);
  const int32_t firstRunIndex = paragraph.GetFirstRunIndex();
  // The last run index is inclusive, hence the added 1: runs 4 to 6 make 3. The run of the
  // paragraph mark is part of this range.
  DeleteRuns(APieceTable, firstRunIndex, paragraph.GetLastRunIndex() - firstRunIndex + 1);
}

void TdxUnsafeDocumentModelEditor::DeleteParagraphs(TdxSimplePieceTable& APieceTable, int32_t AStartParagraphIndex,
                                                    int32_t ACount, TdxTableCell* ACell) {
  auto item = std::make_unique<TdxParagraphsDeletedHistoryItem>(&APieceTable);
  // The section is looked up before the item executes, while the index still refers to a paragraph
  // that exists.
  item->FSectionIndex = FDocumentModel->LookupSectionIndexByParagraphIndex(AStartParagraphIndex);
  item->FParagraphIndex = AStartParagraphIndex;
  item->FDeletedParagraphsCount = ACount;
  item->SetTableCell(ACell);
  item->Execute();
  // The item is handed to the history after it has executed, so a failure in Execute leaves no
  // item behind.
  FDocumentModel->AddHistoryItem(std::move(item));
}

void TdxUnsafeDocumentModelEditor::DeleteSections(int32_t AStartSectionIndex, int32_t ACount) {
  auto item = std::make_unique<TdxSectionsDeletedHistoryItem>(*FDocumentModel);
  item->FSectionIndex = AStartSectionIndex;
  item->FDeletedSectionsCount = ACount;
  item->Execute();
  FDocumentModel->AddHistoryItem(std::move(item));
}

void TdxUnsafeDocumentModelEditor::MergeParagraphs(TdxSimplePieceTable& APieceTable,
                                                   TdxSimpleParagraph& AFirstParagraph,
                                                   TdxSimpleParagraph& ASecondParagraph, bool AUseFirstParagraphStyle,
                                                   TdxTableCell* ACell) {
  auto item = std::make_unique<TdxMergeParagraphsHistoryItem>(&APieceTable);
  // The item holds plain pointers to both paragraphs and takes no ownership of them here.
  item->FStartParagraph = &AFirstParagraph;
  item->FEndParagraph = &ASecondParagraph;
  item->FUseFirstParagraphStyle = AUseFirstParagraphStyle;
  item->SetTableCell(ACell);
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
}

// Sets up the single paragraph of an empty story, with no history item. The run and paragraph
// collections must be empty, because first run, last run and position are all written as 0. The
// length of 1 is the paragraph mark itself.
void TdxUnsafeDocumentModelEditor::InsertFirstParagraph(TdxSimplePieceTable& APieceTable) {
  APieceTable.TextBuffer().Append(RunKindCharacter(TdxRunKind::ParagraphMark));
  std::unique_ptr<TdxSimpleParagraph> owned = APieceTable.CreateParagraph();
  // Taken before the move, since the smart pointer is null once the collection owns the paragraph.
  TdxSimpleParagraph* paragraph = owned.get();
  APieceTable.GetParagraphs()->Add(std::move(owned));
  paragraph->SetLength(1);
  paragraph->SetRelativeFirstRunIndex(0);
  paragraph->SetRelativeLastRunIndex(0);
  paragraph->SetRelativeLogPosition(0);
  auto run = std::make_unique<TdxParagraphRun>(paragraph);
  // The mark was appended above, so its character is the last one in the buffer: in a buffer that
  // was empty this gives 0.
  run->SetStartIndex(APieceTable.TextBuffer().Length() - 1);
  APieceTable.Runs()->Add(std::move(run));
}

void TdxUnsafeDocumentModelEditor::InsertFirstSection() {
  std::unique_ptr<TdxCustomSection> section = FDocumentModel->CreateSection();
  // The section spans paragraph 0 alone, the one that InsertFirstParagraph creates.
  section->SetFirstParagraphIndex(0);
  section->SetLastParagraphIndex(0);
  FDocumentModel->Sections()->Add(std::move(section));
}

void TdxUnsafeDocumentModelEditor::ReplaceParagraphRunWithSectionRun(TdxSimplePieceTable& APieceTable,
                                                                     std::unique_ptr<TdxSectionRun> ASectionRun,
                                                                     int32_t ARunIndex) {
  TdxRunBase* run = APieceTable.Runs()->GetItem(ARunIndex);
  // A run that is not a paragraph run stays in place, and the section run passed in is freed on
  // return.
  if (!dynamic_cast<TdxParagraphRun*>(run)) return;
  // Read before SetItem, because the replaced run comes back as a result that is dropped here,
  // which destroys it.
  const int32_t startIndex = run->StartIndex();
  APieceTable.Runs()->SetItem(ARunIndex, std::move(ASectionRun));
  // The character is overwritten in place, so the buffer keeps its length and the start indexes of
  // other runs stay valid.
  APieceTable.TextBuffer().SetChar(startIndex, RunKindCharacter(TdxRunKind::SectionMark));
}

// The reverse exchange, which gives the caller ownership of the section run that was taken out.
// ASectionRun must be the run stored at ARunIndex, as the replaced run is cast back to
// TdxSectionRun without a check.
std::unique_ptr<TdxSectionRun> TdxUnsafeDocumentModelEditor::ReplaceSectionRunWithParagraphRun(
    TdxSimplePieceTable& APieceTable, TdxSectionRun& ASectionRun, int32_t ARunIndex) {
  std::unique_ptr<TdxParagraphRun> paragraphRun = ASectionRun.CreateParagraphRun();
  const int32_t startIndex = paragraphRun->StartIndex();
  std::unique_ptr<TdxRunBase> replaced = APieceTable.Runs()->SetItem(ARunIndex, std::move(paragraphRun));
  APieceTable.TextBuffer().SetChar(startIndex, RunKindCharacter(TdxRunKind::ParagraphMark));
  return std::unique_ptr<TdxSectionRun>(static_cast<TdxSectionRun*>(replaced.release()));
}

// TdxSimpleDocumentModel

TdxSimpleDocumentModel::TdxSimpleDocumentModel() = default;

TdxSimpleDocumentModel::TdxSimpleDocumentModel(float ADpiX, float ADpiY) : TdxCustomDocumentModel(ADpiX, ADpiY) {}

// Takes the document apart in a fixed order. Handlers are removed while the objects that hold them
// still exist: the default properties are unsubscribed before they are reset, and ReleaseSelection
// detaches the selection before freeing it.
TdxSimpleDocumentModel::~TdxSimpleDocumentModel() {
  BeforeDestruction();
  UnsubscribeDefaultPropertiesEvents();
  FDefaultCharacterProperties.reset();
  FDefaultParagraphProperties.reset();
  ReleaseSelection();
  FUnsafeEditor.reset();
  FParagraphStyles.reset();
  FCharacterStyles.reset();
  FStyleLinkManager.reset();
  FLastInsertedRunInfo.reset();
  FLastInsertedInlinePictureRunInfo.reset();
  FLastInsertedSeparatorRunInfo.reset();
  // The handler captures this model, so it is removed before the model lets go of the options. The
  // pointer is null when CreateOptions has not run.
  if (FFormattingMarkVisibilityOptions)
    FFormattingMarkVisibilityOptions->Changed().Remove(FFormattingMarkVisibilityOptionsToken);
  FFormattingMarkVisibilityOptions.reset();
}

TdxSimplePieceTable* TdxSimpleDocumentModel::GetMainPieceTable() const {
  // Requires the content type, so this cannot be called before CreateDocumentObjects has made it.
  return static_cast<TdxSimplePieceTable*>(FContentType->PieceTable());
}

std::vector<TdxCustomPieceTable*> TdxSimpleDocumentModel::GetPieceTables(bool AIncludeUnreferenced) const {
  std::vector<TdxCustomPieceTable*> result = TdxCustomDocumentModel::GetPieceTables(AIncludeUnreferenced);
  GetMainPieceTable()->AddPieceTables(result, AIncludeUnreferenced);
  return result;
}

bool TdxSimpleDocumentModel::ValidateActivePieceTable() const {
  // Unreferenced stories are left out, so an active story that the document no longer refers to
  // fails the test.
  const std::vector<TdxCustomPieceTable*> pieceTables = GetPieceTables(false);
  return std::find(pieceTables.begin(), pieceTables.end(), GetActivePieceTableCore()) != pieceTables.end();
}

// One record of each kind serves all stories. Asking on behalf of another story resets the record,
// so going from one story to a second and back gives an emptied record and not the earlier
// insertion.
template <class T>
T& TdxSimpleDocumentModel::RecordOf(T& ARecord, TdxSimplePieceTable* APieceTable) {
  if (ARecord.PieceTable() != APieceTable) ARecord.Reset(APieceTable);
  return ARecord;
}

TdxLastInsertedRunInfo& TdxSimpleDocumentModel::GetLastInsertedRunInfo(TdxSimplePieceTable* APieceTable) {
  return RecordOf(*FLastInsertedRunInfo, APieceTable);
}

TdxLastInsertedInlinePictureRunInfo& TdxSimpleDocumentModel::GetLastInsertedInlinePictureRunInfo(
    TdxSimplePieceTable* APieceTable) {
  return RecordOf(*FLastInsertedInlinePictureRunInfo, APieceTable);
}

TdxLastInsertedSeparatorRunInfo& TdxSimpleDocumentModel::GetLastInsertedSeparatorRunInfo(
    TdxSimplePieceTable* APieceTable) {
  return RecordOf(*FLastInsertedSeparatorRunInfo, APieceTable);
}

void TdxSimpleDocumentModel::ResetMerging() {
  // With null as its story the record matches no real one, so the next GetLastInsertedRunInfo
  // resets it for whichever story asks. The test allows a call before the record has been made.
  if (FLastInsertedRunInfo) FLastInsertedRunInfo->Reset(nullptr);
}

std::unique_ptr<TdxRunPropertyModifierBase> TdxSimpleDocumentModel::CreateRunCharacterStyleKeepOldStyleProperties(
    int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle) {
  return TdxRunCharacterStyleModifier::CreateRunCharacterStyleKeepOldStyleProperties(
      AStyleIndex, AApplyDefaultHyperlinkStyle, TdxUsedCharacterFormattingOptions());
}

std::unique_ptr<TdxRunPropertyModifierBase> TdxSimpleDocumentModel::CreateReplaceRunCharacterStyleProperties(
    int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties) {
  return TdxRunCharacterStyleModifier::CreateReplaceRunCharacterStyleProperties(AStyleIndex, ASourceProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxSimpleDocumentModel::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetMainPart(), *FDefaultCharacterProperties);
}

void TdxSimpleDocumentModel::OnCharacterPropertiesChanged() {
  // Text in any story may inherit from the default properties, so the caches of all stories are
  // dropped.
  ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxSimpleDocumentModel::CreateParagraphPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetMainPart(), *FDefaultParagraphProperties);
}

void TdxSimpleDocumentModel::OnParagraphPropertiesChanged() {
  ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Paragraph);
}

// ---- structure notifications ----

TdxSimpleDocumentModel::TdxStructureListeners TdxSimpleDocumentModel::GetStructureListeners(
    TdxStructureNotificationKind AKind) const {
  // Paragraph and run events go to the deferred changes, while the other kinds get a null entry
  // that NotifyStructureListeners skips. Outside an update there are no deferred changes, so the
  // entry is null for those two kinds as well.
  const bool structural = AKind == TdxStructureNotificationKind::Paragraph || AKind == TdxStructureNotificationKind::Run;
  return {structural ? GetDeferredChanges() : nullptr};
}

template <class TNotify>
void TdxSimpleDocumentModel::NotifyStructureListeners(TdxStructureNotificationKind AKind, TNotify&& ANotify) const {
  const TdxCustomDocumentModelDeferredChanges* changes = DeferredChanges();
  // While content is being set the listeners hear nothing. The section shifts are not affected,
  // because the paragraph methods make them outside this function.
  if (changes && changes->IsSetContentMode()) return;
  for (IdxDocumentModelStructureChangedListener* listener : GetStructureListeners(AKind))
    if (listener) ANotify(*listener);
}

void TdxSimpleDocumentModel::ShiftSectionsOfMainStory(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                      int32_t ADelta) {
  // Section bounds count paragraphs of the main story, so a paragraph added to another story must
  // not move them.
  if (APieceTable == GetMainPart()) RecalcSectionIndices(ASectionIndex, ADelta);
}

void TdxSimpleDocumentModel::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                 int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                 bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                 int32_t AHistoryNotificationId) {
  NotifyStructureListeners(TdxStructureNotificationKind::Paragraph, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                          AActualParagraphIndex, AHistoryNotificationId);
  });
  // Runs after the listeners, which therefore still see the old section bounds. It also runs when
  // there is no listener.
  ShiftSectionsOfMainStory(APieceTable, ASectionIndex, 1);
}

void TdxSimpleDocumentModel::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                int32_t AParagraphIndex, int32_t ARunIndex,
                                                int32_t AHistoryNotificationId) {
  NotifyStructureListeners(TdxStructureNotificationKind::Paragraph, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
  ShiftSectionsOfMainStory(APieceTable, ASectionIndex, -1);
}

void TdxSimpleDocumentModel::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                               int32_t AParagraphIndex, int32_t ARunIndex,
                                               int32_t AHistoryNotificationId) {
  NotifyStructureListeners(TdxStructureNotificationKind::Paragraph, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
  // Merging turns two paragraphs into one, so the sections shrink by one just as they do for a
  // removal.
  ShiftSectionsOfMainStory(APieceTable, ASectionIndex, -1);
}

// Run events need no section shift, since the bounds are paragraph indexes. During an update the
// deferred changes use them to move the queued run indexes of the story.
void TdxSimpleDocumentModel::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                           int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxSimpleDocumentModel::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                                          int32_t ALength, int32_t AHistoryNotificationId) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxSimpleDocumentModel::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                                        int32_t ASplitOffset) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxSimpleDocumentModel::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                         int32_t AJoinedRunIndex, int32_t ASplitOffset, int32_t ATailRunLength) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

// A merge alters the length of a run but not the run indexes, and the deferred changes class does
// not override this event or its counterpart OnRunUnmerged.
void TdxSimpleDocumentModel::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                                         int32_t ADeltaRunLength) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxSimpleDocumentModel::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                           int32_t ARunIndex, int32_t ADeltaRunLength) {
  NotifyStructureListeners(TdxStructureNotificationKind::Run, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxSimpleDocumentModel::OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  NotifyStructureListeners(TdxStructureNotificationKind::Field, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnFieldRemoved(APieceTable, AFieldIndex);
  });
}

void TdxSimpleDocumentModel::OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  NotifyStructureListeners(TdxStructureNotificationKind::Field, [&](IdxDocumentModelStructureChangedListener& L) {
    L.OnFieldInserted(APieceTable, AFieldIndex);
  });
}

void TdxSimpleDocumentModel::OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  NotifyStructureListeners(TdxStructureNotificationKind::MultipleRunSplit,
                           [&](IdxDocumentModelStructureChangedListener& L) { L.OnBeginMultipleRunSplit(APieceTable); });
}

void TdxSimpleDocumentModel::OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  NotifyStructureListeners(TdxStructureNotificationKind::MultipleRunSplit,
                           [&](IdxDocumentModelStructureChangedListener& L) { L.OnEndMultipleRunSplit(APieceTable); });
}

// ---- sections ----

int32_t TdxSimpleDocumentModel::LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const {
  // Binary search for the first section whose last paragraph is not before AParagraphIndex. With
  // last paragraphs 3, 7 and 10, paragraph 5 gives section 1. A paragraph beyond the last section
  // gives the section count, here 3, which is not a valid index.
  const TdxCustomSectionCollection& sections = *Sections();
  int32_t low = 0;
  int32_t high = sections.GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t last = sections.GetItem(middle)->LastParagraphIndex();
    if (last == AParagraphIndex) return middle;
    if (last < AParagraphIndex)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return low;
}

// The section at AFrom keeps its first paragraph and moves its last; the sections after it move
// both. With sections 0 to 3 and 4 to 7, adding a paragraph to the first gives 0 to 4 and 5 to 8.
void TdxSimpleDocumentModel::RecalcSectionIndices(int32_t AFrom, int32_t ADelta) {
  TdxCustomSectionCollection& sections = *Sections();
  // An index outside the collection changes nothing, which also covers the count that the section
  // lookup returns on a miss.
  if (AFrom < 0 || AFrom >= sections.GetCount()) return;
  TdxCustomSection& first = *sections.GetItem(AFrom);
  first.SetLastParagraphIndex(first.LastParagraphIndex() + ADelta);
  for (int32_t i = AFrom + 1; i < sections.GetCount(); ++i) {
    TdxCustomSection& section = *sections.GetItem(i);
    section.SetFirstParagraphIndex(section.FirstParagraphIndex() + ADelta);
    section.SetLastParagraphIndex(section.LastParagraphIndex() + ADelta);
  }
}

namespace {

TdxCharacterFormattingOptions EmptyCharacterOptions() {
  return TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetEmptyCharacterFormattingOption());
}

TdxParagraphFormattingOptions EmptyParagraphOptions() {
  return TdxParagraphFormattingOptions(TdxParagraphFormattingOptions::EmptyParagraphFormattingOption());
}

}  // namespace

// Joins the cache's default values with empty options. ResetCharacterFormatting writes the same
// pair into an existing object, so a reset object and a new one start from the same state. The
// paragraph methods follow the same pattern.
std::unique_ptr<TdxCharacterFormattingBase> TdxSimpleDocumentModel::CreateEmptyCharacterFormatting() {
  return std::make_unique<TdxCharacterFormattingBase>(
      GetMainPart(), EmptyCharacterOptions(), &GetCache().CharacterFormattingInfoCache().GetDefaultItem(), this);
}

std::unique_ptr<TdxParagraphFormattingBase> TdxSimpleDocumentModel::CreateEmptyParagraphFormatting() {
  return std::make_unique<TdxParagraphFormattingBase>(
      GetMainPart(), EmptyParagraphOptions(), &GetCache().ParagraphFormattingInfoCache().GetDefaultItem(), this);
}

void TdxSimpleDocumentModel::ResetCharacterFormatting(TdxCharacterFormattingBase& ACharacterFormatting) const {
  ACharacterFormatting.ReplaceInfo(GetCache().CharacterFormattingInfoCache().GetDefaultItem(), EmptyCharacterOptions());
}

void TdxSimpleDocumentModel::ResetParagraphFormatting(TdxParagraphFormattingBase& AParagraphFormatting) const {
  AParagraphFormatting.ReplaceInfo(GetCache().ParagraphFormattingInfoCache().GetDefaultItem(), EmptyParagraphOptions());
}

void TdxSimpleDocumentModel::ResetDocumentFormattingCaches(TdxResetFormattingCacheType AResetFormattingCacheType) {
  // Unreferenced stories are included, so that their cached formatting does not go stale either.
  for (TdxCustomPieceTable* pieceTable : GetPieceTables(true))
    static_cast<TdxSimplePieceTable*>(pieceTable)->ResetFormattingCaches(AResetFormattingCacheType);
}

std::unique_ptr<TdxOfficeImageReference> TdxSimpleDocumentModel::CreateImage(
    std::unique_ptr<TdxOfficeImage> ANativeImage) {
  // The image goes through FindOrAdd, and the reference keeps a plain pointer to the cache, so the
  // cache has to outlive the reference.
  return std::make_unique<TdxOfficeImageReference>(FImageCache.get(), FImageCache->FindOrAdd(std::move(ANativeImage)));
}

std::unique_ptr<TdxOfficeImageReference> TdxSimpleDocumentModel::CreateImage(TdxStream& AStream) {
  return CreateImage(TdxOfficeImage::CreateImage(AStream));
}

void TdxSimpleDocumentModel::ResetUncheckedSpellIntervals() {
  for (TdxCustomPieceTable* pieceTable : GetPieceTables(false))
    static_cast<TdxSimplePieceTable*>(pieceTable)->InitializeUncheckedInterval();
}

void TdxSimpleDocumentModel::ResetSpellCheck(TdxCustomPieceTable* APieceTable, int32_t AStartRunIndex,
                                             int32_t AEndRunIndex, bool AFlag) {
  using A = TdxDocumentModelChangeAction;
  TdxDocumentModelChangeActions actions{A::Redraw, A::ResetSecondaryLayout, A::ResetSelectionLayout};
  // With AFlag set, the unchecked intervals stay as they are and the other resets still take
  // place.
  if (!AFlag) actions.Include(A::ResetUncheckedIntervals);
  BeginUpdate();
  // The update is closed even when applying the changes throws, so the model does not stay locked.
  TryFinally([&] { APieceTable->ApplyChangesCore(actions, AStartRunIndex, AEndRunIndex); }, [this] { EndUpdate(); });
}

// The old selection goes first, while the stored token still belongs to it; the token is then
// overwritten by the new subscription. The new selection must not be null, as it is used at once.
void TdxSimpleDocumentModel::SwitchToSelectionCore(std::unique_ptr<TdxSimpleSelection> ANewSelection) {
  ReleaseSelection();
  FSelection = std::move(ANewSelection);
  FSelectionChangedToken = FSelection->Changed().Add([this](void*) { OnSelectionChangedCore(); });
}

void TdxSimpleDocumentModel::ReleaseSelection() {
  if (FSelection) FSelection->Changed().Remove(FSelectionChangedToken);
  FSelection.reset();
}

bool TdxSimpleDocumentModel::SelectionLengthChanged() const {
  const TdxSimpleDocumentModelDeferredChanges* changes = GetDeferredChanges();
  // Outside an update there is no starting length to compare with, so the answer is false.
  return changes && changes->GetSelectionLengthChanged();
}

TdxSimpleDocumentModelDeferredChanges* TdxSimpleDocumentModel::GetDeferredChanges() const {
  // The unchecked cast relies on CreateDeferredChanges, which makes objects of exactly this type.
  // Null stays null.
  return static_cast<TdxSimpleDocumentModelDeferredChanges*>(DeferredChanges());
}

TdxSortedRunIndexCollection& TdxSimpleDocumentModel::GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable) {
  // The deferred changes are used without a test, so this may be called only while an update is
  // open.
  return GetDeferredChanges()->GetRunIndicesForSplit(APieceTable);
}

void TdxSimpleDocumentModel::OnSelectionChangedCore() {
  // The inner event is raised at every change, even inside an update; the outer one is held back
  // until no update is open.
  if (!FOnInnerSelectionChanged.Empty()) FOnInnerSelectionChanged.Invoke(this);
  if (!GetIsUpdateLocked()) {
    if (!FOnSelectionChanged.Empty()) FOnSelectionChanged.Invoke(this);
    return;
  }
  using A = TdxDocumentModelChangeAction;
  TdxDocumentModelChangeActions actions{A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting,
                                        A::RaiseSelectionChanged, A::ForceResetHorizontalRuler,
                                        A::ForceResetVerticalRuler};
  // Moving a bare caret has length 0 before and after and needs no redraw. Going from 5 selected
  // characters to a caret changes the length, and any selection that is not empty counts too, even
  // when its length stayed the same.
  if (SelectionLengthChanged() || FSelection->GetLength() != 0) actions.Include(A::Redraw);
  GetActivePieceTableCore()->ApplyChangesCore(actions, -1, -1);
}

std::unique_ptr<TdxCustomDocumentModelDeferredChanges> TdxSimpleDocumentModel::CreateDeferredChanges() {
  return std::make_unique<TdxSimpleDocumentModelDeferredChanges>(this);
}

void TdxSimpleDocumentModel::CreateDocumentObjects() {
  TdxCustomDocumentModel::CreateDocumentObjects();
  // Has to come before the records and the selection below, because GetMainPieceTable reads the
  // content type.
  FContentType = CreateMainContentType();
  FUnsafeEditor = std::make_unique<TdxUnsafeDocumentModelEditor>(this);
  FLastInsertedRunInfo = std::make_unique<TdxLastInsertedRunInfo>();
  FLastInsertedInlinePictureRunInfo = std::make_unique<TdxLastInsertedInlinePictureRunInfo>();
  FLastInsertedSeparatorRunInfo = std::make_unique<TdxLastInsertedSeparatorRunInfo>();
  // Tied to the main story from the start, so the first request for that story does not reset the
  // record again.
  FLastInsertedRunInfo->Reset(GetMainPieceTable());
  FLastInsertedInlinePictureRunInfo->Reset(GetMainPieceTable());
  FLastInsertedSeparatorRunInfo->Reset(GetMainPieceTable());
  FImageCache = std::make_unique<TdxImageCache>();
  SwitchToSelectionCore(std::make_unique<TdxSimpleSelection>(GetMainPieceTable()));
}

void TdxSimpleDocumentModel::CreateOptions() {
  TdxCustomDocumentModel::CreateOptions();
  FFormattingMarkVisibilityOptions = CreateFormattingMarkVisibilityOptions();
}

void TdxSimpleDocumentModel::SubscribeOptionsEvents() {
  TdxCustomDocumentModel::SubscribeOptionsEvents();
  // The options are used without a test, so CreateOptions must have run. The token is kept for the
  // destructor, which removes the handler.
  FFormattingMarkVisibilityOptionsToken = FFormattingMarkVisibilityOptions->Changed().Add(
      [this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
        OnFormattingMarkVisibilityOptionsChanged(AArgs);
      });
}

void TdxSimpleDocumentModel::OnFormattingMarkVisibilityOptionsChanged(
    const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  const TzaDiveDizuOptionsActions& actions = AArgs.Actions();
  // Just these two options affect which text is visible; a change to any other one is ignored
  // here.
  if (actions.Contains(TzaDiveDizuOptionsAction::ShowHiddenText) || actions.Contains(TzaDiveDizuOptionsAction::HiddenText))
    OnShowHiddenTextOptionsChanged();
}

void TdxSimpleDocumentModel::OnShowHiddenTextOptionsChanged() {
  using A = TdxDocumentModelChangeAction;
  // All filters are replaced inside one update, so the layout resets belong to the same update as
  // the new filters.
  BeginUpdate();
  TryFinally(
      [this] {
        const bool showHiddenText = FFormattingMarkVisibilityOptions->ShowHiddenText();
        // Stories that are not referenced at the moment get the new filter too, so that they agree
        // with the option if they are used again.
        for (TdxCustomPieceTable* pieceTable : GetPieceTables(true))
          static_cast<TdxSimplePieceTable*>(pieceTable)->SetShowHiddenText(showHiddenText);
        // The change is applied once, through the main story and over its full range, not once for
        // each story.
        GetMainPieceTable()->ApplyChangesCore(
            {A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting,
             A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler},
            0, WholeStoryEnd);
      },
      [this] { EndUpdate(); });
}

void TdxSimpleDocumentModel::SubscribeDefaultPropertiesEvents() {
  // The handler is attached to the property object that exists now. When a clear replaces the
  // object, the subscription goes with it and has to be made again.
  if (FDefaultCharacterProperties) FDefaultCharacterProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
  if (FDefaultParagraphProperties) FDefaultParagraphProperties->OnObtainAffectedRange().Add(AnswerWholeStory);
}

void TdxSimpleDocumentModel::UnsubscribeDefaultPropertiesEvents() {
  // Clear drops every handler on the event, not just the one that SubscribeDefaultPropertiesEvents
  // added.
  if (FDefaultCharacterProperties) FDefaultCharacterProperties->OnObtainAffectedRange().Clear();
  if (FDefaultParagraphProperties) FDefaultParagraphProperties->OnObtainAffectedRange().Clear();
}

// Together with EndClearDocument this brackets a clear: the old property objects lose their
// handlers here, and the objects that exist at the end receive them there.
void TdxSimpleDocumentModel::BeginClearDocument() { UnsubscribeDefaultPropertiesEvents(); }

void TdxSimpleDocumentModel::EndClearDocument() { SubscribeDefaultPropertiesEvents(); }

void TdxSimpleDocumentModel::ClearDocumentContent() {
  // The undo items point at runs, paragraphs and styles that the clear frees: a
  // cleared document has nothing to undo.
  if (History()) History()->Clear();
  GetMainPieceTable()->Clear();
  TdxCustomDocumentModel::ClearDocumentContent();
  // The record may describe a run that the clear has just removed, so it must not be used for
  // merging later text.
  ResetMerging();
  // The cache is emptied after the main story, whose runs may still hold image references into it.
  FImageCache->Clear();
}

void TdxSimpleDocumentModel::ClearDocumentCore() {
  TdxCustomDocumentModel::ClearDocumentCore();
  ClearDocumentDefaultProperties();
  ClearDocumentProperties();
  ClearDocumentStyles();
}

void TdxSimpleDocumentModel::ClearDocumentDefaultProperties() {
  // Creates the two objects first, since InitializeDefaultProperties uses them without a null
  // test.
  ClearDocumentDefaultPropertiesCore();
  InitializeDefaultProperties();
}

void TdxSimpleDocumentModel::ClearDocumentDefaultPropertiesCore() {
  // These are new objects, not reset ones, so pointers to the former properties and handlers
  // attached to them do not carry over.
  FDefaultParagraphProperties = std::make_unique<TdxParagraphProperties>(*this);
  FDefaultCharacterProperties = std::make_unique<TdxCharacterProperties>(*this);
}

void TdxSimpleDocumentModel::InitializeDefaultProperties() {
  FDefaultParagraphProperties->SetIndexInitial(1);
  FDefaultCharacterProperties->SetIndexInitial(1);
}

void TdxSimpleDocumentModel::ClearDocumentStyles() {
  FCharacterStyles = std::make_unique<TdxCharacterStyleCollection>(this);
  FParagraphStyles = std::make_unique<TdxParagraphStyleCollection>(this);
  // The link manager is replaced along with both style collections, so that no links to styles of
  // the former collections remain.
  FStyleLinkManager = std::make_unique<TdxStyleLinkManager>(this);
}
