/*
 * Keeps sorted lists of text ranges for one piece table (misspelled, ignored, or still waiting for
 * a check) and moves them along as the text is edited. When a run is inserted, removed or merged,
 * the manager drops the marks at that place, passes the notification to the lists and records the
 * range as a pending edit. Once the document update ends, or at once if none is open, the pending
 * range is widened to words and added to the unchecked list. The word being typed is held out of
 * that list until the selection leaves it. Lookup is a binary search by start, so the lists must
 * stay ordered and free of overlaps.
 */
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"

#include <algorithm>
#include <utility>

// ---- intervals ----

TdxSpellCheckerInterval::TdxSpellCheckerInterval(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd)
    : TdxChangeableDocumentInterval(APieceTable) {
  SetStartCore(AStart);
  SetEndCore(AEnd);
}

// ---- collections ----

template <class T>
bool TdxSpellCheckerIntervalCollection<T>::IsOwn(const TdxCustomPieceTable* APieceTable) const {
  // Identity, not equality: a notification for another story of the same document must not move
  // these intervals.
  return APieceTable == FPieceTable;
}

// Returns the index of the interval holding APosition, or the complement of the index where one
// starting there would be inserted. The start is inside and the end is not. With [2,5) and [8,12),
// position 4 gives 0, while position 5 gives ~1, since an interval starting at 5 belongs between
// the two.
template <class T>
int32_t TdxSpellCheckerIntervalCollection<T>::Search(int32_t APosition) const {
  // Finds the first interval that starts after APosition, so the one just before it is the only
  // candidate to hold the position. This needs the list ordered by start.
  const auto after = std::upper_bound(FInnerList.begin(), FInnerList.end(), APosition,
                                      [](int32_t APos, const std::unique_ptr<T>& AItem) { return APos < AItem->GetStart(); });
  const auto index = static_cast<int32_t>(after - FInnerList.begin()) - 1;
  if (index >= 0 && APosition < FInnerList[index]->GetEnd()) return index;
  // The complement of any index from 0 up is negative, so callers can tell a miss from a hit by
  // the sign and get the insertion index back with a second ~.
  return ~(index + 1);
}

// Looks for this very object, not for an equal range. AInterval must not be null, as its start is
// read at once; Extract makes that check for its callers.
template <class T>
int32_t TdxSpellCheckerIntervalCollection<T>::IndexOf(const T* AInterval) const {
  const int32_t index = Search(AInterval->GetStart());
  if (index >= 0 && FInnerList[index].get() == AInterval) return index;
  // Only an empty interval is not found by its start.
  const auto found = std::find_if(FInnerList.begin(), FInnerList.end(),
                                  [AInterval](const std::unique_ptr<T>& AItem) { return AItem.get() == AInterval; });
  // Gives a plain -1 on a miss, not the complement that Search returns, so the result must not be
  // turned into an insertion index.
  return found == FInnerList.end() ? -1 : static_cast<int32_t>(found - FInnerList.begin());
}

// Makes no check of order or overlap. The caller must pass an index that keeps the list sorted,
// normally the complement of a failed Search.
template <class T>
void TdxSpellCheckerIntervalCollection<T>::Insert(int32_t AIndex, std::unique_ptr<T> AInterval) {
  FInnerList.insert(FInnerList.begin() + AIndex, std::move(AInterval));
}

template <class T>
std::unique_ptr<T> TdxSpellCheckerIntervalCollection<T>::Delete(int32_t AIndex) {
  // The pointer is moved out before the slot is erased, so the interval lives on in the result; a
  // caller that ignores the result destroys it. Later items move down by one, which matters to
  // loops that delete as they go.
  std::unique_ptr<T> result = std::move(FInnerList[AIndex]);
  FInnerList.erase(FInnerList.begin() + AIndex);
  return result;
}

template <class T>
int32_t TdxSpellCheckerIntervalCollection<T>::Add(std::unique_ptr<T> AInterval) {
  const int32_t index = Search(AInterval->GetStart());
  // A start inside an existing interval would break the order that Search depends on, so it is an
  // internal error and not a case to merge. AddIfNotExists and the unchecked list's own Add deal
  // with such input before it gets here.
  if (index >= 0) TzaDiveDizuExceptions::ThrowInternalException();
  Insert(~index, std::move(AInterval));
  return ~index;
}

// Returns the intervals that touch [AStart, AEnd), including those that only partly lie in it. The
// pointers are borrowed: the collection still owns the intervals, and deleting one leaves its
// pointer dangling.
template <class T>
typename TdxSpellCheckerIntervalCollection<T>::TIntervals TdxSpellCheckerIntervalCollection<T>::GetIntervals(
    int32_t AStart, int32_t AEnd) const {
  int32_t first = Search(AStart);
  // When nothing holds AStart, the range begins with the first interval after it.
  if (first < 0) first = ~first;
  // AEnd is exclusive, so the last position looked up is the one before it; the max keeps an AEnd
  // of 0 from asking for -1. With [2,5) and [8,12), asking for 4 to 8 searches 7, gets ~1 and so
  // ends at index 0: only [2,5) is returned.
  int32_t last = Search(std::max(AEnd - 1, 0));
  if (last < 0) last = ~last - 1;
  TIntervals result;
  for (int32_t i = first; i <= last; ++i) result.push_back(FInnerList[i].get());
  return result;
}

// Unlike Search, this also accepts a position right at the end of an interval, as for a caret just
// behind a word. Where one interval ends and the next begins, the next one wins because Search
// finds it first.
template <class T>
T* TdxSpellCheckerIntervalCollection<T>::FindInterval(int32_t APosition) const {
  const int32_t index = Search(APosition);
  if (index >= 0) return FInnerList[index].get();
  const int32_t before = ~index - 1;
  return before >= 0 && FInnerList[before]->GetEnd() == APosition ? FInnerList[before].get() : nullptr;
}

// Returns the first interval that overlaps the range: the one holding AStart, or else the next one
// if it starts before AEnd. With [8,12), the range 5 to 8 finds nothing and 5 to 9 finds it.
template <class T>
T* TdxSpellCheckerIntervalCollection<T>::FindInterval(int32_t AStart, int32_t AEnd) const {
  const int32_t index = Search(AStart);
  if (index >= 0) return FInnerList[index].get();
  const int32_t next = ~index;
  return next < GetCount() && FInnerList[next]->GetStart() < AEnd ? FInnerList[next].get() : nullptr;
}

// Takes the interval out of the list and hands its ownership to the caller. Null, or an interval
// that is not in this list, gives null and changes nothing.
template <class T>
std::unique_ptr<T> TdxSpellCheckerIntervalCollection<T>::Extract(T* AInterval) {
  const int32_t index = AInterval ? IndexOf(AInterval) : -1;
  return index < 0 ? nullptr : Delete(index);
}

template <class T>
typename TdxSpellCheckerIntervalCollection<T>::TOwnedIntervals TdxSpellCheckerIntervalCollection<T>::ExtractRange(
    const TIntervals& AIntervals) {
  TOwnedIntervals result;
  // Looks each interval up afresh, because every removal shifts the indexes behind it. Pointers
  // not found in the list are skipped, so the result can be shorter than the input.
  for (T* interval : AIntervals)
    if (auto extracted = Extract(interval)) result.push_back(std::move(extracted));
  return result;
}

// The extracted intervals are destroyed as soon as the result is dropped, so the pointers in
// AIntervals must not be used afterwards.
template <class T>
void TdxSpellCheckerIntervalCollection<T>::RemoveRange(const TIntervals& AIntervals) {
  (void)ExtractRange(AIntervals);
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                               int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                               bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                               int32_t AHistoryNotificationId) {
  // The collection does not compute positions itself: it hands the notification to the intervals,
  // and they adjust their own bounds. The handlers below follow the same pattern.
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                  AActualParagraphIndex, AHistoryNotificationId);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                              int32_t AParagraphIndex, int32_t ARunIndex,
                                                              int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                             int32_t AParagraphIndex, int32_t ARunIndex,
                                                             int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                         int32_t ANewRunIndex, int32_t ALength,
                                                         int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                        int32_t ARunIndex, int32_t ALength,
                                                        int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                      int32_t ARunIndex, int32_t ASplitOffset) {
  NotifyAll(APieceTable,
            [&](T& AInterval) { AInterval.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset); });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                       int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                                       int32_t ATailRunLength) {
  NotifyAll(APieceTable, [&](T& AInterval) {
    AInterval.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                       int32_t ARunIndex, int32_t ADeltaRunLength) {
  NotifyAll(APieceTable,
            [&](T& AInterval) { AInterval.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength); });
}

template <class T>
void TdxSpellCheckerIntervalCollection<T>::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                         int32_t ARunIndex, int32_t ADeltaRunLength) {
  NotifyAll(APieceTable,
            [&](T& AInterval) { AInterval.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength); });
}

// The template's members are defined in this source file and not in the header, so the two element
// types in use are instantiated here, below the definitions. A collection of another type would
// need its own line, or it would fail to link.
template class TdxSpellCheckerIntervalCollection<TdxMisspelledInterval>;
template class TdxSpellCheckerIntervalCollection<TdxUncheckedInterval>;

// Accepts the same range twice: the second interval is dropped and the first stays, with the error
// type it already had. A start that falls inside an interval with other bounds is an internal
// error.
void TdxMisspelledIntervalCollection::AddIfNotExists(std::unique_ptr<TdxMisspelledInterval> AInterval) {
  const int32_t index = Search(AInterval->GetStart());
  if (index < 0) {
    Insert(~index, std::move(AInterval));
    return;
  }
  const TdxMisspelledInterval& existing = *GetItem(index);
  if (existing.GetStart() != AInterval->GetStart() || existing.GetEnd() != AInterval->GetEnd())
    TzaDiveDizuExceptions::ThrowInternalException();
}

// An interval whose whole text was removed shrinks to length 0. It is deleted here because no text
// is left in it to check, and Search cannot find an empty interval.
void TdxUncheckedIntervalCollection::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  // Runs from the back, so that deleting an item does not shift the ones still to be visited.
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    TdxUncheckedInterval& interval = *GetItem(i);
    interval.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
    if (interval.GetLength() == 0) Delete(i);
  }
}

// Makes the given range unchecked whatever was there before: overlapped parts are cut out, the new
// interval goes in, and touching neighbours are joined. With [0,10) in the list, adding [5,15)
// cuts it into [0,5) and [5,10), removes the second part and ends with the single interval [0,15).
int32_t TdxUncheckedIntervalCollection::Add(std::unique_ptr<TdxUncheckedInterval> AInterval) {
  // Only an empty interval can still meet one that holds its start, and that one is
  // unchecked already: an edit that removed a word's letters inside unchecked text.
  if (AInterval->GetStart() >= AInterval->GetEnd()) {
    const int32_t holder = Search(AInterval->GetStart());
    if (holder >= 0) return holder;
  }
  // Clearing the range first is what lets the base Add succeed, since it throws if the new start
  // is already held.
  RemoveRange(ObtainIntervals(AInterval->GetStart(), AInterval->GetEnd()));
  const int32_t index = TdxSpellCheckerIntervalCollection::Add(std::move(AInterval));
  TryMergeIntervals(index);
  return index;
}

// Cuts one interval in two at APosition. A position on or outside its bounds changes nothing and
// gives false, so no empty piece is created. Splitting [0,10) at 4 leaves [0,4) at AIndex and puts
// [4,10) right after it.
bool TdxUncheckedIntervalCollection::SplitInterval(int32_t AIndex, int32_t APosition) {
  TdxUncheckedInterval& interval = *GetItem(AIndex);
  if (APosition <= interval.GetStart() || APosition >= interval.GetEnd()) return false;
  // The tail must be built while the interval still has its old end; the next statement shortens
  // it.
  auto tail = std::make_unique<TdxUncheckedInterval>(PieceTable(), APosition, interval.GetEnd());
  interval.SetEnd(APosition);
  Insert(AIndex + 1, std::move(tail));
  return true;
}

// Joins the interval at AIndex with a neighbour on either side that touches it exactly. Intervals
// with a gap between them stay apart.
void TdxUncheckedIntervalCollection::TryMergeIntervals(int32_t AIndex) {
  int32_t index = AIndex;
  if (index > 0 && GetItem(index - 1)->GetEnd() == GetItem(index)->GetStart()) {
    GetItem(index - 1)->SetEnd(GetItem(index)->GetEnd());
    // Deletes the current interval, now covered by the one before it, and then steps back so that
    // index names the joined interval for the check on its right side.
    Delete(index--);
  }
  if (index + 1 < GetCount() && GetItem(index + 1)->GetStart() == GetItem(index)->GetEnd()) {
    GetItem(index)->SetEnd(GetItem(index + 1)->GetEnd());
    Delete(index + 1);
  }
}

// Cuts the list at both bounds, so that the returned intervals lie wholly inside the range and can
// be removed without losing anything outside it. With [0,10), asking for 3 to 6 leaves [0,3),
// [3,6) and [6,10) and returns the middle one. The list changes even when the caller only reads
// the result.
TdxUncheckedIntervalCollection::TIntervals TdxUncheckedIntervalCollection::ObtainIntervals(int32_t AStart,
                                                                                            int32_t AEnd) {
  const int32_t first = Search(AStart);
  if (first >= 0) SplitInterval(first, AStart);
  // Searched only after the first cut, because that cut may have added an item and moved the
  // indexes.
  const int32_t last = Search(AEnd);
  if (last >= 0) SplitInterval(last, AEnd);
  return AStart < AEnd ? GetIntervals(AStart, AEnd) : TIntervals{};
}

// Forgets both the ignored places and the words ignored everywhere. Recover calls the base version
// instead, to keep the words.
void TdxIgnoredList::Clear() {
  TdxMisspelledIntervalCollection::Clear();
  FIgnoreAllList.clear();
}

bool TdxIgnoredList::Contains(const std::u16string& AWord) const {
  return std::find(FIgnoreAllList.begin(), FIgnoreAllList.end(), AWord) != FIgnoreAllList.end();
}

// A text range is ignored if its word is on the list for the whole document, or if an ignored
// place overlaps it. The place need not match the range exactly.
bool TdxIgnoredList::Contains(int32_t AStart, int32_t AEnd, const std::u16string& AWord) const {
  return Contains(AWord) || FindInterval(AStart, AEnd) != nullptr;
}

void TdxIgnoredList::Add(const std::u16string& AWord) {
  // Keeps the words unique; the comparison is exact, so words that differ in case are separate
  // entries.
  if (!Contains(AWord)) FIgnoreAllList.push_back(AWord);
}

bool TdxIgnoredList::Remove(const std::u16string& AWord) { return std::erase(FIgnoreAllList, AWord) > 0; }

// Ignores this one place only, leaving the same word elsewhere alone. Nothing is misspelled here,
// so the interval carries seUnknown as its error type.
void TdxIgnoredList::Add(int32_t AStart, int32_t AEnd) {
  Add(std::make_unique<TdxMisspelledInterval>(PieceTable(), AStart, AEnd, TdxSpellingError::seUnknown));
}

// ---- the manager ----

TzaDiveDizuSpellCheckerManager::TzaDiveDizuSpellCheckerManager(TdxPieceTable* APieceTable)
    : FPieceTable(APieceTable),
      FMisspelledIntervals(std::make_unique<TdxMisspelledIntervalCollection>(APieceTable)),
      FUncheckedIntervals(std::make_unique<TdxUncheckedIntervalCollection>(APieceTable)),
      FIgnoredIntervals(std::make_unique<TdxIgnoredList>(APieceTable)) {}

// Both event handlers capture this, so neither may stay registered once the manager is gone.
TzaDiveDizuSpellCheckerManager::~TzaDiveDizuSpellCheckerManager() {
  UnsubscribeSelectionChanged();
  UnsubscribeChangeEnd();
}

bool TzaDiveDizuSpellCheckerManager::IsOwn(const TdxCustomPieceTable* APieceTable) const {
  return APieceTable == FPieceTable;
}

void TzaDiveDizuSpellCheckerManager::Clear() {
  FShouldCheckDocument = true;
  ClearIntervals();
  ClearModifiedWordInfo();
}

void TzaDiveDizuSpellCheckerManager::ClearIntervals() {
  // The pending edit refers to the lists being emptied. If a change-end handler is still
  // registered, it finds no edit and has nothing to add.
  FPendingEdit.reset();
  FMisspelledIntervals->Clear();
  FUncheckedIntervals->Clear();
  FIgnoredIntervals->Clear();
}

// Ends the hold on the word being typed. The selection is watched only for the sake of that word,
// so the subscription goes with it.
void TzaDiveDizuSpellCheckerManager::ClearModifiedWordInfo() {
  FModifiedWordStart = NoWord;
  FModifiedWordEnd = NoWord;
  UnsubscribeSelectionChanged();
}

void TzaDiveDizuSpellCheckerManager::SubscribeSelectionChanged() {
  // Drops any earlier registration first, so there is never more than one and the token always
  // belongs to the current one.
  UnsubscribeSelectionChanged();
  FSelectionChangedToken =
      FPieceTable->GetDocumentModel()->OnInnerSelectionChanged().Add([this](void*) { OnSelectionChanged(); });
}

// A model being destroyed may have freed its events already; it raises none again. The flag is asked of
// the base: by the time the piece tables go, the model is no longer a whole TdxDocumentModel.
bool TzaDiveDizuSpellCheckerManager::ModelHasEvents() const {
  const TdxCustomDocumentModel* model = FPieceTable->DocumentModel();
  return model && !model->IsDestroying();
}

void TzaDiveDizuSpellCheckerManager::UnsubscribeSelectionChanged() {
  if (FSelectionChangedToken == 0) return;
  // The token is reset below even when the event is not touched, so a second call does nothing.
  if (ModelHasEvents()) FPieceTable->GetDocumentModel()->OnInnerSelectionChanged().Remove(FSelectionChangedToken);
  FSelectionChangedToken = 0;
}

bool TzaDiveDizuSpellCheckerManager::IsChangeUnderWay() const {
  return FPieceTable->GetDocumentModel()->GetIsUpdateLocked();
}

void TzaDiveDizuSpellCheckerManager::SubscribeChangeEnd() {
  // Many edits can arrive within one update; one registration serves them all.
  if (FChangeEndToken != 0) return;
  FChangeEndToken = FPieceTable->GetDocumentModel()->OnBeforeEndDocumentUpdate().Add(
      [this](void*, const TdxEventArgs&) { CompleteChange(); });
}

void TzaDiveDizuSpellCheckerManager::UnsubscribeChangeEnd() {
  if (FChangeEndToken == 0) return;
  if (ModelHasEvents()) FPieceTable->GetDocumentModel()->OnBeforeEndDocumentUpdate().Remove(FChangeEndToken);
  FChangeEndToken = 0;
}

// Gives up the tracked positions and asks for the whole story to be checked again. The words
// ignored everywhere hold no positions, so they are kept; the ignored places are dropped with the
// rest.
void TzaDiveDizuSpellCheckerManager::Recover() {
  FPendingEdit.reset();
  FMisspelledIntervals->Clear();
  FUncheckedIntervals->Clear();
  FIgnoredIntervals->TdxMisspelledIntervalCollection::Clear();
  FModifiedWordStart = NoWord;
  FModifiedWordEnd = NoWord;
  FCheckStoryAgain = true;
  // During an update the text may still change, so the new interval for the story is set up only
  // when the update ends.
  if (IsChangeUnderWay()) {
    SubscribeChangeEnd();
    return;
  }
  try {
    CompleteChangeCore();
  } catch (...) {
    // The story stays unchecked until the next change completes.
  }
}

// Edits within one update grow into a single range that covers them: [10,14) followed by [20,22)
// becomes [10,22), with the text between included. The range is worked through when the update
// ends, or right away if none is open.
void TzaDiveDizuSpellCheckerManager::AddPendingEdit(int32_t AStart, int32_t AEnd) {
  // The latest edit decides this for the whole pending range; CalculateModifiedWordInfo reads it
  // later.
  FPendingEditRecorded = HistoryRecordsEdits();
  if (!FPendingEdit) {
    FPendingEdit = std::make_unique<TdxUncheckedInterval>(FPieceTable, AStart, AEnd);
  } else {
    if (AStart < FPendingEdit->GetStart()) FPendingEdit->SetStart(AStart);
    if (AEnd > FPendingEdit->GetEnd()) FPendingEdit->SetEnd(AEnd);
  }
  if (IsChangeUnderWay())
    SubscribeChangeEnd();
  else
    CompleteChangeCore();
}

void TzaDiveDizuSpellCheckerManager::CompleteChange() {
  // Unsubscribing comes first because SubscribeChangeEnd does nothing while a token is set. A
  // registration made during the work below is then a new one and is not lost.
  UnsubscribeChangeEnd();
  Contain([this] { CompleteChangeCore(); });
}

void TzaDiveDizuSpellCheckerManager::CompleteChangeCore() {
  // Reads and clears the flag in one step. A full restart replaces the pending edit and the held
  // word, as the whole story becomes unchecked anyway.
  if (std::exchange(FCheckStoryAgain, false)) {
    FPendingEdit.reset();
    ClearModifiedWordInfo();
    InitializeUncheckedInterval();
    return;
  }
  // Moving the edit out empties the member before the work starts, so an edit arriving from now on
  // begins a new range.
  const std::unique_ptr<TdxUncheckedInterval> edit = std::move(FPendingEdit);
  if (!edit) return;
  CalculateUncheckedInterval(edit->GetStart(), edit->GetEnd());
  // The selection may have left the word already, after the edit.
  if (FModifiedWordStart != NoWord) CheckSelection();
}

void TzaDiveDizuSpellCheckerManager::InitializeUncheckedInterval() {
  FUncheckedIntervals->Clear();
  FUncheckedIntervals->Add(std::make_unique<TdxUncheckedInterval>(FPieceTable, FPieceTable->GetDocumentStartLogPosition(),
                                                                  FPieceTable->GetDocumentEndLogPosition()));
}

std::unique_ptr<TzaDiveDizuSpellCheckerManager> TzaDiveDizuSpellCheckerManager::CreateInstance(TdxPieceTable* APieceTable) {
  return std::make_unique<TzaDiveDizuSpellCheckerManager>(APieceTable);
}

// Hands the unchecked text of a range over to the caller, who then owns the intervals; the list no
// longer counts that text as unchecked. With [0,100) unchecked, taking 20 to 50 returns [20,50)
// and leaves [0,20) and [50,100).
TdxUncheckedIntervalCollection::TOwnedIntervals TzaDiveDizuSpellCheckerManager::PopUncheckedIntervals(int32_t AStart,
                                                                                                      int32_t AEnd) {
  return FUncheckedIntervals->ExtractRange(FUncheckedIntervals->ObtainIntervals(AStart, AEnd));
}

void TzaDiveDizuSpellCheckerManager::RemoveMisspelledIntervals(int32_t AStart, int32_t AEnd) {
  TdxMisspelledIntervalCollection::TIntervals intervals = FMisspelledIntervals->GetIntervals(AStart, AEnd);
  // A repeated-word mark that begins exactly at AStart is taken off the removal list and so
  // survives. The list is ordered, so only its first item can start there.
  if (!intervals.empty() && intervals.front()->GetStart() == AStart &&
      intervals.front()->ErrorType() == TdxSpellingError::seRepeating)
    intervals.erase(intervals.begin());
  FMisspelledIntervals->RemoveRange(intervals);
}

void TzaDiveDizuSpellCheckerManager::CreateMisspelledInterval(int32_t AStart, int32_t AEnd, TdxSpellingError AErrorType) {
  FMisspelledIntervals->AddIfNotExists(std::make_unique<TdxMisspelledInterval>(FPieceTable, AStart, AEnd, AErrorType));
}

// A removal's place may lie past the last run: the story's final mark went.
int32_t TzaDiveDizuSpellCheckerManager::RunStart(int32_t ARunIndex) const {
  const int32_t count = FPieceTable->GetRuns()->GetCount();
  // A run index at or past the count falls through to the end of the last run. With two runs of
  // lengths 5 and 3, index 2 gives 5 + 3 = 8; with no runs the answer is 0.
  if (ARunIndex < count) return TdxDocumentModelPosition::FromRunStart(FPieceTable, ARunIndex).LogPosition();
  return count == 0 ? 0 : RunStart(count - 1) + FPieceTable->GetRuns()->GetItem(count - 1)->GetLength();
}

void TzaDiveDizuSpellCheckerManager::RemoveMarks(int32_t AStart, int32_t AEnd) {
  // A negative end means a single place and not a range. Inserted and merged text pass -1, since
  // no old text was covered there and only a mark at that spot is affected.
  if (AEnd < 0) {
    FMisspelledIntervals->Remove(AStart);
    FIgnoredIntervals->Remove(AStart);
    return;
  }
  FMisspelledIntervals->RemoveRange(AStart, AEnd);
  FIgnoredIntervals->RemoveRange(AStart, AEnd);
}

// Structural notifications

void TzaDiveDizuSpellCheckerManager::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                         int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                         bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                         int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  // A new paragraph moves positions but leaves the marks alone, and no pending edit is recorded.
  // The other paragraph handlers, and those for splitting and joining runs, work the same way.
  Contain([&] {
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                    AActualParagraphIndex, AHistoryNotificationId);
    });
  });
}

void TzaDiveDizuSpellCheckerManager::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                       int32_t AParagraphIndex, int32_t ARunIndex,
                                                       int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
    });
  });
}

void TzaDiveDizuSpellCheckerManager::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                        int32_t AParagraphIndex, int32_t ARunIndex,
                                                        int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
    });
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                int32_t ARunIndex, int32_t ASplitOffset) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
    });
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                                 int32_t ATailRunLength) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
    });
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                   int32_t ANewRunIndex, int32_t ALength,
                                                   int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    // The run is already in the table, so its start and length can be read from there. The old
    // mark is removed before the lists are notified, while they still hold the positions from
    // before the insertion.
    const int32_t start = RunStart(ANewRunIndex);
    const int32_t end = start + FPieceTable->GetRuns()->GetItem(ANewRunIndex)->GetLength();
    RemoveMarks(start, -1);
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
    });
    // Added after the lists have been notified, because start and end are already positions in the
    // changed text.
    AddPendingEdit(start, end);
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    const int32_t start = RunStart(ARunIndex);
    // The run is gone, so start is the place where it stood, and the removed text covered start to
    // start + ALength in the old positions. The marks must go before the lists shift, or that
    // range would hit the text that moved up behind it.
    RemoveMarks(start, start + ALength);
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
    });
    // No text is left to cover, so the edit is an empty range at the seam. It still matters: the
    // letters on either side may now form a new word, and the range is widened to words later.
    AddPendingEdit(start, start);
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    const int32_t end = RunStart(ARunIndex) + FPieceTable->GetRuns()->GetItem(ARunIndex)->GetLength();
    // The run has already grown, so the added text is its last ADeltaRunLength characters. A run
    // starting at 10 that is now 8 long after gaining 3 gives end 18 and start 15.
    const int32_t start = end - ADeltaRunLength;
    RemoveMarks(start, -1);
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
    });
    AddPendingEdit(start, end);
  });
}

void TzaDiveDizuSpellCheckerManager::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                   int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (!IsOwn(APieceTable)) return;
  Contain([&] {
    const int32_t runStart = RunStart(ARunIndex);
    const int32_t newEnd = runStart + FPieceTable->GetRuns()->GetItem(ARunIndex)->GetLength();
    // The run already has its shorter length. Starting at 10 with length 4 and a delta of -3, it
    // ends at 14, and marks from 14 to 17 are removed.
    RemoveMarks(newEnd, newEnd - ADeltaRunLength);
    NotifyCollections([&](IdxDocumentModelStructureChangedListener& AListener) {
      AListener.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
    });
    AddPendingEdit(runStart, runStart);
  });
}

// The edited range

bool TzaDiveDizuSpellCheckerManager::IsRangeVisible(int32_t AStart, int32_t AEnd) const {
  const TdxVisibleTextFilterBase* filter = FPieceTable->VisibleTextFilter();
  // Without a filter no text is hidden.
  if (!filter) return true;
  const TdxDocumentModelPosition start = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AStart);
  const TdxDocumentModelPosition end = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AEnd);
  if (start.RunIndex() == end.RunIndex()) return filter->IsRunVisible(start.RunIndex());
  // An end at offset 0 touches none of that run's text, so the run before it is the last one
  // looked at. A range from run 2 to the very start of run 4 tests runs 2 and 3. One visible run
  // is enough.
  const int32_t endRun = end.GetRunOffset() == 0 ? end.RunIndex() - 1 : end.RunIndex();
  for (int32_t i = start.RunIndex(); i <= endRun; ++i)
    if (filter->IsRunVisible(i)) return true;
  return endRun < start.RunIndex() && filter->IsRunVisible(start.RunIndex());
}

bool TzaDiveDizuSpellCheckerManager::IsRangeEditable(int32_t AStart, int32_t AEnd) const {
  return FPieceTable->CanEditRange(AStart, AEnd);
}

// An edit's range ends after its last run, one past the story's end when that run is the
// final mark, which is no text to check.
void TzaDiveDizuSpellCheckerManager::CalculateUncheckedInterval(int32_t AStart, int32_t AEnd) {
  const int32_t end = FPieceTable->GetDocumentEndLogPosition();
  AStart = std::min(AStart, end);
  AEnd = std::min(AEnd, end);
  // Hidden text is not checked. A word still held from earlier typing is released at this point,
  // because the current edit will not take its place.
  if (!IsRangeVisible(AStart, AEnd)) {
    ResetModification();
    return;
  }
  // In a range that may not be edited nothing becomes unchecked, and a word held from earlier
  // stays held.
  if (!IsRangeEditable(AStart, AEnd)) return;
  CalculateUncheckedIntervalCore(AStart, AEnd);
  CalculateModifiedWordInfo(AEnd);
}

// Widens the range outwards to word bounds before adding it, since an edit inside a word affects
// the whole word. The iterator moves both positions in place.
void TzaDiveDizuSpellCheckerManager::CalculateUncheckedIntervalCore(int32_t AStart, int32_t AEnd) {
  TdxSpellCheckerWordIterator words(FPieceTable);
  TdxDocumentModelPosition start = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AStart);
  TdxDocumentModelPosition end = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AEnd);
  words.MoveToPrevWordStart(start);
  words.MoveToNextWordEnd(end);
  FUncheckedIntervals->Add(std::make_unique<TdxUncheckedInterval>(FPieceTable, start.LogPosition(), end.LogPosition()));
}

// True only for a history that really keeps edits: it exists, is not disabled, and is not the
// empty kind.
bool TzaDiveDizuSpellCheckerManager::HistoryRecordsEdits() const {
  const TdxDocumentHistory* history = FPieceTable->GetDocumentModel()->History();
  return history && !history->GetIsHistoryDisabled() && !dynamic_cast<const TdxEmptyHistory*>(history);
}

// Not for an edit the history did not keep: loading, setting content, undo and redo.
void TzaDiveDizuSpellCheckerManager::CalculateModifiedWordInfo(int32_t APosition) {
  if (!FPendingEditRecorded) return;
  TdxSpellCheckerWordIterator words(FPieceTable);
  // Finds the word around the end of the edit, where typing goes on. It is taken out of the
  // unchecked list so that it is not marked as wrong while it is half written.
  const TdxDocumentModelPosition start =
      words.MoveToWordStart(TdxPositionConverter::ToDocumentModelPosition(FPieceTable, APosition), true);
  const TdxDocumentModelPosition end = words.MoveToWordEnd(start);
  FModifiedWordStart = start.LogPosition();
  FModifiedWordEnd = end.LogPosition();
  const auto held = FUncheckedIntervals->ObtainIntervals(FModifiedWordStart, FModifiedWordEnd);
  // Nothing in the word was waiting for a check, so there is nothing to hold back and no need to
  // watch the selection. Its bounds stay set until the next check of the selection or a reset.
  if (held.empty()) return;
  FUncheckedIntervals->RemoveRange(held);
  SubscribeSelectionChanged();
}

// A selection that moves after an edit of the change under way is looked at once the change is whole.
void TzaDiveDizuSpellCheckerManager::OnSelectionChanged() {
  if (FPendingEdit && IsChangeUnderWay()) return;
  Contain([this] { CheckSelection(); });
}

void TzaDiveDizuSpellCheckerManager::CheckSelection() {
  const TdxSimpleSelection* selection = FPieceTable->GetDocumentModel()->Selection();
  // A selection in another story says nothing about the caret here, so the word stays held.
  if (!selection || selection->PieceTable() != FPieceTable) return;
  const int32_t caret = selection->GetNormalizedEnd();
  // Both ends count as inside: for a word from 5 to 9, a caret at 9, right behind the last letter,
  // still keeps it held. Selecting any text releases it, even within the word.
  if (selection->GetLength() == 0 && FModifiedWordStart <= caret && caret <= FModifiedWordEnd) return;
  ProcessModifiedWord();
  ClearModifiedWordInfo();
}

// Puts the held word back into the unchecked list and resets the spell check for its runs. It does
// not clear the word itself; both callers do that right after.
void TzaDiveDizuSpellCheckerManager::ProcessModifiedWord() {
  const int32_t documentStart = FPieceTable->GetDocumentStartLogPosition();
  const int32_t documentEnd = FPieceTable->GetDocumentEndLogPosition();
  const auto inStory = [&](int32_t APos) { return documentStart <= APos && APos <= documentEnd; };
  // The bounds are plain numbers kept since the edit, and the story may have become shorter. They
  // are tested before being turned into positions.
  if (!inStory(FModifiedWordStart) || !inStory(FModifiedWordEnd)) return;
  if (!IsRangeVisible(FModifiedWordStart, FModifiedWordEnd) || !IsRangeEditable(FModifiedWordStart, FModifiedWordEnd))
    return;
  const int32_t startRun = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, FModifiedWordStart).RunIndex();
  const int32_t endRun = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, FModifiedWordEnd).RunIndex();
  CalculateUncheckedIntervalCore(FModifiedWordStart, FModifiedWordEnd);
  FPieceTable->GetDocumentModel()->ResetSpellCheck(startRun, endRun, true);
}

void TzaDiveDizuSpellCheckerManager::ResetModification() {
  // Requires a non-empty word that still ends within the story; otherwise the word is simply
  // forgotten.
  if (FModifiedWordStart < FModifiedWordEnd && FModifiedWordEnd <= FPieceTable->GetDocumentEndLogPosition())
    ProcessModifiedWord();
  ClearModifiedWordInfo();
}

// ---- where stories get their managers ----

std::unique_ptr<TzaDiveDizuSpellCheckerManager> TdxContentTypeBase::CreateSpellCheckerManager(TdxPieceTable* APieceTable) {
  // The document model creates the manager, so the model in use decides which kind a story gets.
  return APieceTable->GetDocumentModel()->CreateEmptySpellCheckerManager(APieceTable);
}
