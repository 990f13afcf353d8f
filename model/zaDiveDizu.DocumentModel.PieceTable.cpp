/*
 * Runs one story of a document on top of TdxSimplePieceTable, adding bookmarks, range permissions,
 * tables, text boxes and spell checking to its runs, paragraphs and fields. Text is read back by
 * walking the runs between two positions. Structural edits arrive through paired hooks: the Core
 * half brings the paragraph's cached boxes up to date and then tells the core listeners, while the
 * Do half passes the same event to the table cells manager. Edits that change a paragraph's text
 * also drop the cached table layout for it. Passes that split runs go from the last run to the
 * first, since a split shifts the indexes after it.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.Fields.Collection.h"
#include "model/zaDiveDizu.DocumentModel.History.LastParagraph.h"
#include "model/zaDiveDizu.DocumentModel.History.Run.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "model/zaDiveDizu.DocumentModel.VisibleTextFilter.h"

#include <algorithm>
#include <typeinfo>
#include <functional>
#include <tuple>
#include <unordered_map>

// ---- content types ----

void TdxMainContentType::FixLastParagraphOfLastSection(int32_t AOriginalParagraphCount) {
  auto* pieceTable = static_cast<TdxSimplePieceTable*>(PieceTable());
  // Goes through the history, as does the paragraph removal it follows, so undo covers both. The
  // count is the one from before that removal.
  TzaDiveDizuHistoryItem::AddAndExecute(
      std::make_unique<TdxFixLastParagraphOfLastSectionHistoryItem>(pieceTable, AOriginalParagraphCount));
}

// Only stores the number among the document's extended properties; no history item is made for it.
void TdxMainContentType::SetPageCount(int32_t APageCount) {
  static_cast<TdxDocumentModel*>(GetDocumentModel())->ExtendedDocumentProperties().FPages = APageCount;
}

// ---- the story ----

TdxPieceTable::TdxPieceTable(TdxDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType)
    : TdxSimplePieceTable(ADocumentModel, AContentType),
      FBookmarks(std::make_unique<TdxBookmarkCollection>(this)),
      FTables(std::make_unique<TdxTableCollection>()), FMyTables(std::make_unique<TdxTableCellsManager>(this)),
      FRangePermissions(std::make_unique<TdxRangePermissionCollection>(this)),
      FSpellCheckerManager(AContentType->CreateSpellCheckerManager(this)) {
  // A virtual call made while the base constructor runs does not reach this class's overrides, so
  // this setup waits until the base part and the members exist.
  RecreateFieldCollection();
  // Besides setting the flag, this creates the navigation text filter.
  SetShowHiddenText(false);
}

TdxPieceTable::~TdxPieceTable() {
  // Deferred changes may hold run indexes noted for this story, and these must not outlive it. The
  // cast yields null both when there are no deferred changes and when they are of another kind,
  // and then there is nothing to remove.
  if (auto* changes = dynamic_cast<TdxSimpleDocumentModelDeferredChanges*>(DocumentModel()->DeferredChanges()))
    changes->RemoveRunIndicesForSplit(this);
}

TdxDocumentModel* TdxPieceTable::GetDocumentModel() const { return static_cast<TdxDocumentModel*>(DocumentModel()); }

// The position of the last paragraph's mark, not the one after it: a last paragraph at 20 of
// length 5 gives 24. The story must have at least one paragraph.
int32_t TdxPieceTable::GetDocumentEndLogPosition() const {
  const TdxSimpleParagraph& last = *GetParagraphs()->Last();
  return last.GetLogPosition() + last.Length() - 1;
}

// A story holding just one paragraph mark starts and ends at the same position, so the difference
// is 0; a single character makes it 1.
bool TdxPieceTable::GetIsEmpty() const { return GetDocumentEndLogPosition() - GetDocumentStartLogPosition() < 1; }

// Collects this story and, through its text boxes, the stories nested in it, each at most once. A
// story left out as unreferenced still has its text boxes searched.
void TdxPieceTable::AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) {
  if ((AIncludeUnreferenced || GetIsReferenced()) && std::find(AResult.begin(), AResult.end(), this) == AResult.end())
    AResult.push_back(this);
  // A text box whose story is this one is passed over, or the call would repeat itself without
  // end.
  for (const TdxTextBoxContentType* textBox : FTextBoxes)
    if (textBox->PieceTable() != this) textBox->PieceTable()->AddPieceTables(AResult, AIncludeUnreferenced);
}

void TdxPieceTable::Clear() {
  // Marks on the text go with it: a reload would otherwise keep the last document's.
  FBookmarks->Clear();
  FRangePermissions->Clear();
  TdxSimplePieceTable::Clear();
  FMyTables->Clear();
  FTables->Clear();
  // Only the list is emptied; the text boxes it points to are not deleted here.
  FTextBoxes.clear();
  FSpellCheckerManager->Clear();
  FCalculatorCache->Clear();
}

void TdxPieceTable::ResetParagraphs(int32_t AFrom, int32_t ATo) {
  // The calculator cache is dropped whole, whatever range was given.
  FCalculatorCache->Clear();
  // A table's cached grid was measured from its cells' paragraphs; text changes reset
  // it where they happen (undo reports no layout reset range).
  FMyTables->ResetCachedTableLayoutInfo(AFrom, ATo);
  // Both ends are inclusive and clamped, so a caller may pass more than there is: -1 to 50 in a
  // story of ten paragraphs becomes 0 to 9.
  const int32_t to = std::min(ATo, GetParagraphCount() - 1);
  for (int32_t i = std::max(AFrom, 0); i <= to; ++i) GetParagraphs()->GetItem(i)->BoxCollection().InvalidateChangedBoxes();
}

// Passes AEdit the paragraph's boxes and the run's index counted from the paragraph's first run:
// run 12 in a paragraph that begins with run 10 is reported as 2. A paragraph index out of range
// is ignored.
template <class TEdit>
void TdxPieceTable::ReportRunEdit(int32_t AParagraphIndex, int32_t ARunIndex, const TEdit& AEdit) {
  if (AParagraphIndex < 0 || AParagraphIndex >= GetParagraphCount()) return;
  TdxSimpleParagraph& paragraph = *GetParagraphs()->GetItem(AParagraphIndex);
  AEdit(paragraph.BoxCollection(), ARunIndex - paragraph.GetFirstRunIndex());
}

// A paragraph split, joined with the next or gone: the boxes of it and of the next are
// cut again whole.
void TdxPieceTable::InvalidateBoxesAround(int32_t AParagraphIndex) {
  // Once the last paragraph is gone its index lies past the end. Index 5 with five paragraphs left
  // gives an upper bound of 4, and the loop does nothing.
  const int32_t to = std::min(AParagraphIndex + 1, GetParagraphCount() - 1);
  for (int32_t i = std::max(AParagraphIndex, 0); i <= to; ++i)
    GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
}

// This factory and the two after it supply the document model's own classes where the base class
// asks for a part. Each call makes a new object, which the caller owns.
std::unique_ptr<TdxFieldCollectionBase> TdxPieceTable::CreateFieldCollection() {
  return std::make_unique<TdxFieldCollection>(this);
}

std::unique_ptr<TdxCustomDeleteContentOperation> TdxPieceTable::CreateDeleteContentOperation() {
  return std::make_unique<TdxDeleteContentOperation>(this);
}

std::unique_ptr<TdxSimpleTextRunsDeletedHistoryItem> TdxPieceTable::CreateTextRunsDeletedHistoryItem() {
  return std::make_unique<TdxTextRunsDeletedHistoryItem>(this);
}

// The previous filter is destroyed here, so a pointer to it must not be kept across this call.
void TdxPieceTable::SetShowHiddenText(bool AValue) {
  TdxSimplePieceTable::SetShowHiddenText(AValue);
  if (AValue)
    FNavigationVisibleTextFilter = std::make_unique<TdxEmptyTextFilterSkipFloatingObjects>(this);
  else
    FNavigationVisibleTextFilter = std::make_unique<TdxVisibleTextFilterSkipFloatingObjects>(this);
}

void TdxPieceTable::SetSpellCheckerManager(std::unique_ptr<TzaDiveDizuSpellCheckerManager> AValue) {
  // Here AValue and the member own the same object, and AValue would delete it on return and leave
  // the member dangling. Releasing AValue leaves the member as sole owner.
  if (AValue.get() == FSpellCheckerManager.get()) {
    (void)AValue.release();  // already ours
    return;
  }
  FSpellCheckerManager = std::move(AValue);
}

// ---- queries ----

TdxParagraph* TdxPieceTable::FindParagraph(int32_t ALogPosition) const {
  return static_cast<TdxParagraph*>(GetParagraphs()->GetItem(FindParagraphIndex(ALogPosition)));
}

// Returns the text around a position, up to ClusterContext positions to either side but never
// beyond the paragraph, with the position's offset in that text. If the paragraph starts at 100
// and the position is 103, with ClusterContext above 3, the text starts at 100 and the offset is
// 3.
TdxPieceTable::TClusterContext TdxPieceTable::GetClusterContext(int32_t ALogPosition) const {
  const TdxParagraph& paragraph = *FindParagraph(ALogPosition);
  const int32_t start = std::max(paragraph.GetLogPosition(), ALogPosition - ClusterContext);
  const int32_t end = std::min(paragraph.GetEndLogPosition() + 1, ALogPosition + ClusterContext);
  TClusterContext result{{}, ALogPosition - start};
  int32_t runIndex = -1;
  int32_t runStart = FindRunStartLogPosition(&paragraph, start, runIndex);
  for (; runIndex >= 0 && runIndex <= paragraph.GetLastRunIndex() && runStart < end; ++runIndex) {
    const TdxTextRunBase& run = *GetRuns()->GetItem(runIndex);
    // Cuts the run to the window. For a window of 103 to 106 and a run of length 10 at 100, from
    // is 3 and count is min(10, 6) - 3 = 3, so characters 3 to 5 are read.
    const int32_t from = std::max(start - runStart, 0);
    const int32_t count = std::min(run.GetLength(), end - runStart) - from;
    // Moved on before the skip below, so that an empty slice still leaves runStart at the next
    // run.
    runStart += run.GetLength();
    if (count <= 0) continue;
    std::u16string text = run.GetText(TextBuffer(), from, from + count - 1);
    // A run whose text does not match its length in positions is replaced by that many object
    // replacement characters. Otherwise the returned offset would no longer point at ALogPosition.
    if (static_cast<int32_t>(text.size()) != count) text.assign(static_cast<size_t>(count), u'\uFFFC');
    result.Text += text;
  }
  return result;
}

// ATo is exclusive here but inclusive in the run's own method, hence the - 1: 2 to 5 reads
// characters 2, 3 and 4.
std::u16string TdxPieceTable::RunText(int32_t ARunIndex, int32_t AFrom, int32_t ATo) const {
  const TdxTextRunBase& run = *GetRuns()->GetItem(ARunIndex);
  if (AFrom == 0 && ATo == run.GetLength()) return run.GetPlainText(TextBuffer());
  return run.GetPlainText(TextBuffer(), AFrom, ATo - 1);
}

// List number text belongs in front of a paragraph, so only the paragraph's first run gets it;
// other runs give an empty string.
std::u16string TdxPieceTable::NumberTextBefore(int32_t ARunIndex) const {
  const TdxSimpleParagraph& paragraph = *GetRuns()->GetItem(ARunIndex)->GetParagraph();
  if (paragraph.GetFirstRunIndex() != ARunIndex || !paragraph.IsInList()) return {};
  return paragraph.GetNumberingListText();
}

// The end is exclusive, and an empty or reversed range gives an empty string. From offset 1 in
// "abc", over "def", to offset 1 in "gh" the result is "bcdefg". Number text goes in wherever the
// range takes in the start of a list paragraph, except when both ends lie in one run.
std::u16string TdxPieceTable::GetPlainText(const TdxDocumentModelPosition& AStartPos,
                                           const TdxDocumentModelPosition& AEndPos) const {
  if (AEndPos.LogPosition() <= AStartPos.LogPosition()) return {};
  const int32_t startRun = AStartPos.RunIndex();
  const int32_t endRun = AEndPos.RunIndex();
  if (startRun == endRun) return RunText(startRun, AStartPos.GetRunOffset(), AEndPos.GetRunOffset());
  std::u16string result;
  if (AStartPos.GetRunOffset() == 0) result += NumberTextBefore(startRun);
  result += RunText(startRun, AStartPos.GetRunOffset(), GetRuns()->GetItem(startRun)->GetLength());
  for (int32_t i = startRun + 1; i < endRun; ++i)
    result += NumberTextBefore(i) + RunText(i, 0, GetRuns()->GetItem(i)->GetLength());
  // With an end offset of 0 the range stops right before this run, so neither its text nor its
  // number belongs to the result.
  if (AEndPos.GetRunOffset() > 0) result += NumberTextBefore(endRun) + RunText(endRun, 0, AEndPos.GetRunOffset());
  return result;
}

// The same walk as GetPlainText but without list numbers. The predicate is asked once for each run
// touched, by run index, and a refused run adds nothing.
std::u16string TdxPieceTable::GetFilteredPlainText(const TdxDocumentModelPosition& AStart,
                                                   const TdxDocumentModelPosition& AEnd,
                                                   const std::function<bool(int32_t)>& APredicate) const {
  if (AEnd.LogPosition() <= AStart.LogPosition()) return {};
  const int32_t startRun = AStart.RunIndex();
  const int32_t endRun = AEnd.RunIndex();
  auto take = [&](int32_t ARunIndex, int32_t AFrom, int32_t ATo) {
    return APredicate(ARunIndex) ? RunText(ARunIndex, AFrom, ATo) : std::u16string();
  };
  if (startRun == endRun) return take(startRun, AStart.GetRunOffset(), AEnd.GetRunOffset());
  std::u16string result = take(startRun, AStart.GetRunOffset(), GetRuns()->GetItem(startRun)->GetLength());
  for (int32_t i = startRun + 1; i < endRun; ++i) result += take(i, 0, GetRuns()->GetItem(i)->GetLength());
  if (AEnd.GetRunOffset() > 0) result += take(endRun, 0, AEnd.GetRunOffset());
  return result;
}

bool TdxPieceTable::HasInlinePicture(const TdxRunInfo& ARunInfo) const {
  // The end run is exclusive.
  for (int32_t i = ARunInfo.GetNormalizedStart().RunIndex(); i < ARunInfo.GetNormalizedEnd().RunIndex(); ++i)
    if (dynamic_cast<const TdxInlinePictureRun*>(GetRuns()->GetItem(i))) return true;
  return false;
}

bool TdxPieceTable::ShouldCheckWord(const TdxDocumentModelPosition& AStart,
                                    const TdxDocumentModelPosition& AEnd) const {
  // The first condition makes sure the start run is looked at even if the word lies within it.
  // Start and end at 4 check run 4; start 4 and end 6 check runs 4 and 5. One run open to proofing
  // is enough.
  for (int32_t i = AStart.RunIndex(); i == AStart.RunIndex() || i < AEnd.RunIndex(); ++i)
    if (!GetRuns()->GetItem(i)->GetNoProof()) return true;
  return false;
}

// Takes the fields that lie wholly within the two runs, both inclusive. For runs 5 to 10, a field
// over 8 to 9 is taken, and one over 2 to 6 is passed over.
std::vector<TdxField*> TdxPieceTable::GetEntireFieldsFromInterval(int32_t AStartRunIndex, int32_t AEndRunIndex) const {
  std::vector<TdxField*> result;
  for (int32_t i = 0; i < Fields().GetCount(); ++i) {
    TdxField* field = Fields().GetItem(i);
    if (field->GetFirstRunIndex() < AStartRunIndex) continue;
    // Stopping here relies on the fields being ordered by their last run: once one ends past the
    // interval, so do those after it.
    if (field->GetLastRunIndex() > AEndRunIndex) break;
    result.push_back(field);
  }
  return result;
}

// Only direct children are returned, not deeper ones. A null parent gives the fields that have no
// parent.
std::vector<TdxField*> TdxPieceTable::CollectFieldsToProcess(const TdxField* AParent) const {
  std::vector<TdxField*> result;
  for (int32_t i = 0; i < Fields().GetCount(); ++i)
    if (Fields().GetItem(i)->GetParent() == AParent) result.push_back(Fields().GetItem(i));
  return result;
}

// ---- maintenance ----

void TdxPieceTable::ClearFontCacheIndices() {
  for (int32_t i = 0; i < GetRuns()->GetCount(); ++i) GetRuns()->GetItem(i)->ResetFontCacheIndex();
}

namespace {

// A merged result for every combination met of what decides it: the paragraph's part
// (as its own cached result records it), the run's character style and properties.
// Runs of alternating formatting are then merged once per combination, not once a run.
class TRunMergedResults {
public:
  // A combination met for the first time gets a default-constructed result, and later runs with
  // the same one share it. References to elements of an unordered_map stay valid when more are
  // added.
  TdxRunMergedCharacterPropertiesCachedResult& For(const TdxTextRunBase& ARun) {
    TdxParagraphMergedCharacterPropertiesCachedResult paragraph;
    ARun.GetParagraph()->TryUseMergedCharacterCachedResult(paragraph);
    return FResults[{paragraph.ParagraphStyleIndex(), paragraph.TableCell(), ARun.CharacterStyleIndex(),
                     ARun.CharacterProperties().GetIndex()}];
  }

private:
  using TKey = std::tuple<int32_t, const TdxTableCell*, int32_t, int32_t>;
  // The standard library has no hash for tuples, so the parts are mixed by hand.
  struct THash {
    size_t operator()(const TKey& AKey) const {
      const auto& [paragraphStyle, cell, characterStyle, properties] = AKey;
      size_t result = std::hash<const TdxTableCell*>()(cell);
      // The cast to unsigned keeps a negative index from being sign-extended when size_t is wider:
      // -1 enters as 4294967295.
      for (const int32_t value : {paragraphStyle, characterStyle, properties})
        result = result * 31 + static_cast<uint32_t>(value);
      return result;
    }
  };
  std::unordered_map<TKey, TdxRunMergedCharacterPropertiesCachedResult, THash> FResults;
};

}  // namespace

void TdxPieceTable::SplitTextRunsByCharset() {
  if (!Owner().UseFontSubstitution()) return;
  TRunMergedResults merged;
  for (int32_t i = GetRuns()->GetCount() - 1; i >= 0; --i) {
    const auto* run = dynamic_cast<const TdxTextRun*>(GetRuns()->GetItem(i));
    if (!run) continue;
    // A negative index marks a run whose formatting has not been merged yet. It is worked out
    // here, with the shared results, before the split is tried.
    if (run->MergedCharacterFormattingCacheIndex() < 0) run->EnsureMergedCharacterFormattingCacheIndexCalculated(merged.For(*run));
    SplitTextRunByCharsetCore(i);
  }
}

void TdxPieceTable::PerformTextRunSplit(const TdxSortedRunIndexCollection& ARunIndices) {
  if (!Owner().UseFontSubstitution()) return;
  // Splitting a run moves only the indexes above it, which are done by then.
  std::vector<int32_t> indices;
  // Copied out so that the walk below does not depend on the collection while runs are being
  // split. It relies on the collection being in ascending order.
  for (int32_t i = 0; i < ARunIndices.GetCount(); ++i) indices.push_back(ARunIndices.GetItem(i));
  // Indexes at or beyond the current run count are skipped, since runs may have gone after they
  // were noted.
  for (auto it = indices.rbegin(); it != indices.rend(); ++it)
    if (*it < GetRuns()->GetCount()) SplitTextRunByCharsetCore(*it);
}

// The last paragraph may go only if it is empty and another stands before it. One that follows a
// table cell stays, or the story would end inside the table.
bool TdxPieceTable::ShouldFixLastParagraph() const {
  const int32_t count = GetParagraphCount();
  return count >= 2 && GetParagraphs()->Last()->GetIsEmpty() && !GetParagraphs()->GetItem(count - 2)->IsInCell();
}

void TdxPieceTable::FixLastParagraph() {
  InUpdate(*DocumentModel(), [this] {
    if (ShouldFixLastParagraph()) {
      // Taken before the removal, because both the history item and the section fix need the
      // original count.
      const int32_t count = GetParagraphCount();
      TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxRemoveLastParagraphHistoryItem>(this, count));
      ContentType()->FixLastParagraphOfLastSection(count);
    }
    // Comes after the removal, so that it looks at the paragraph which is now the last.
    if (!DocumentModel()->DocumentCapabilities()->ParagraphsAllowed()) RemoveTrailingSpaceOfLastParagraph();
  });
}

void TdxPieceTable::FixTables() {
  const TdxTableCollection& tables = GetTables();
  for (int32_t i = 0; i < tables.GetCount(); ++i) {
    TdxTable& table = *tables.GetTable(i);
    table.Normalize();
    table.NormalizeTableGrid();
    table.NormalizeCellColumnSpans();
  }
}

// Only a space goes: content copied or loaded without paragraphs has one in place
// of each paragraph break, and any other character is the user's text.
void TdxPieceTable::RemoveTrailingSpaceOfLastParagraph() {
  const int32_t count = GetRuns()->GetCount();
  if (count < 2) return;
  // The last run is the closing paragraph mark, so the text that may end in a space is in the run
  // before it: index 3 of five runs.
  const int32_t runIndex = count - 2;
  if (!dynamic_cast<const TdxTextRun*>(GetRuns()->GetItem(runIndex))) return;
  const std::u16string text = GetRunText(runIndex);
  if (text.empty() || text.back() != u' ') return;
  // When the space is all the run holds, the run is deleted whole.
  if (text.size() == 1) {
    Owner().UnsafeEditor().DeleteRuns(*this, runIndex, 1);
    return;
  }
  // The end position is that of the final mark, so the space sits one before it: with the mark at
  // 24, position 23 is deleted.
  CreateDeleteContentOperation()->Execute(GetDocumentEndLogPosition() - 1, 1, false);
}

void TdxPieceTable::OnEndSetContent() {
  // Splitting changes the runs, so it comes before the intervals are updated.
  SplitTextRunsByCharset();
  UpdateIntervals();
  InitializeUncheckedInterval();
}

// ---- hooks ----

void TdxPieceTable::ParagraphInsertedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                          void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                          int32_t AHistoryNotificationId) {
  // Done before the listeners are told, so that one asking for boxes in its handler does not get
  // the old ones.
  InvalidateBoxesAround(AParagraphIndex);
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphInserted(this, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                          AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxPieceTable::DoParagraphInserted(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                        bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                        int32_t AHistoryNotificationId) {
  FMyTables->OnParagraphInserted(this, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                 AActualParagraphIndex, AHistoryNotificationId);
}

void TdxPieceTable::ParagraphRemovedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                         int32_t AHistoryNotificationId) {
  InvalidateBoxesAround(AParagraphIndex);
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphRemoved(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxPieceTable::DoParagraphRemoved(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                       int32_t AHistoryNotificationId) {
  FMyTables->OnParagraphRemoved(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxPieceTable::ParagraphMergedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                        int32_t AHistoryNotificationId) {
  InvalidateBoxesAround(AParagraphIndex);
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnParagraphMerged(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxPieceTable::DoParagraphMerged(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                      int32_t AHistoryNotificationId) {
  FMyTables->OnParagraphMerged(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxPieceTable::RunInsertedCore(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                                    int32_t AHistoryNotificationId) {
  // Only text is followed: a field's marks, say, make its code show or hide.
  const bool text = typeid(*GetRuns()->GetItem(ANewRunIndex)) == typeid(TdxTextRun);
  // The typeid test matches TdxTextRun exactly, so a run of a derived class also has the whole
  // paragraph's boxes dropped.
  ReportRunEdit(AParagraphIndex, ANewRunIndex, [&](TdxSimpleParagraphBoxCollection& B, int32_t R) {
    if (text)
      B.RunInserted(R);
    else
      B.InvalidateBoxes();
  });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunInserted(this, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxPieceTable::DoRunInserted(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                                  int32_t AHistoryNotificationId) {
  FMyTables->OnRunInserted(this, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  // New text can change the measured width of the cell it is in, so the cached grid is reset for
  // this one paragraph.
  FMyTables->ResetCachedTableLayoutInfo(AParagraphIndex, AParagraphIndex);
}

void TdxPieceTable::RunRemovedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                                   int32_t AHistoryNotificationId) {
  ReportRunEdit(AParagraphIndex, ARunIndex, [](TdxSimpleParagraphBoxCollection& B, int32_t R) { B.RunRemoved(R); });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunRemoved(this, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxPieceTable::DoRunRemoved(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                                 int32_t AHistoryNotificationId) {
  FMyTables->OnRunRemoved(this, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  FMyTables->ResetCachedTableLayoutInfo(AParagraphIndex, AParagraphIndex);
}

void TdxPieceTable::RunMergedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  // The run already has its merged length here, so the old one is worked back: length 12 with 5
  // added was 7 before.
  const int32_t oldLength = GetRuns()->GetItem(ARunIndex)->GetLength() - ADeltaRunLength;
  ReportRunEdit(AParagraphIndex, ARunIndex,
                [&](TdxSimpleParagraphBoxCollection& B, int32_t R) { B.RunMerged(R, oldLength); });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunMerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxPieceTable::DoRunMerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  FMyTables->OnRunMerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  FMyTables->ResetCachedTableLayoutInfo(AParagraphIndex, AParagraphIndex);
}

void TdxPieceTable::RunUnmergedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  // The run has already been cut back, so its present length is what remains after the undone
  // merge.
  const int32_t newLength = GetRuns()->GetItem(ARunIndex)->GetLength();
  ReportRunEdit(AParagraphIndex, ARunIndex,
                [&](TdxSimpleParagraphBoxCollection& B, int32_t R) { B.RunUnmerged(R, newLength); });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunUnmerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxPieceTable::DoRunUnmerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  FMyTables->OnRunUnmerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  FMyTables->ResetCachedTableLayoutInfo(AParagraphIndex, AParagraphIndex);
}

void TdxPieceTable::RunSplitCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) {
  ReportRunEdit(AParagraphIndex, ARunIndex,
                [&](TdxSimpleParagraphBoxCollection& B, int32_t R) { B.RunSplit(R, ASplitOffset); });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunSplit(this, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

// The table layout cache is left alone, unlike for inserted or merged runs: a split leaves the
// paragraph's characters as they were. The same goes for a join.
void TdxPieceTable::DoRunSplit(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) {
  FMyTables->OnRunSplit(this, AParagraphIndex, ARunIndex, ASplitOffset);
}

void TdxPieceTable::RunJoinedCore(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                  int32_t ATailRunLength) {
  // The tail's characters follow the joined run's own.
  const int32_t joinedAt = GetRuns()->GetItem(AJoinedRunIndex)->GetLength() - ATailRunLength;
  // A joined run of length 9 with a tail of 4 is reported as joined at 5. The listeners get
  // ASplitOffset and the tail length as they came in.
  ReportRunEdit(AParagraphIndex, AJoinedRunIndex,
                [&](TdxSimpleParagraphBoxCollection& B, int32_t R) { B.RunJoined(R, joinedAt); });
  NotifyCoreListeners([&](IdxDocumentModelStructureChangedListener& L) {
    L.OnRunJoined(this, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxPieceTable::DoRunJoined(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                int32_t ATailRunLength) {
  FMyTables->OnRunJoined(this, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
}

void TdxPieceTable::DoFieldInserted(int32_t AFieldIndex) { FMyTables->OnFieldInserted(this, AFieldIndex); }

// A field that an undo item took out may be freed with the item later: no cached
// number may keep pointing at it.
void TdxPieceTable::DoFieldRemoved(int32_t AFieldIndex) {
  // Comes first, so that nothing set off by the notification below can read a number of the
  // removed field.
  Fields().ClearCounters();
  FMyTables->OnFieldRemoved(this, AFieldIndex);
}
