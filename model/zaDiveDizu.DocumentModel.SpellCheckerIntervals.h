#pragma once

// The check-as-you-type bookkeeping of one story: what is still unchecked, what the
// checker found wrong and what the user ignores, each a sorted list of intervals that
// follow the edits; and the manager that turns every edit into unchecked text while
// holding back the word being typed.

#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.SpellingError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TdxPieceTable;

class TdxSpellCheckerInterval : public TdxChangeableDocumentInterval {
public:
  // Both ends in the story; ends are placed in their runs.
  TdxSpellCheckerInterval(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd);

protected:
  void OnChangedCore(bool, bool) override {}
};

class TdxUncheckedInterval : public TdxSpellCheckerInterval {
public:
  using TdxSpellCheckerInterval::TdxSpellCheckerInterval;
};

class TdxMisspelledInterval : public TdxSpellCheckerInterval {
public:
  TdxMisspelledInterval(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd, TdxSpellingError AErrorType)
      : TdxSpellCheckerInterval(APieceTable, AStart, AEnd), FErrorType(AErrorType) {}
  TdxSpellingError ErrorType() const { return FErrorType; }

private:
  TdxSpellingError FErrorType;
};

// Intervals of one kind, sorted by start and never overlapping, so every lookup is a
// binary search. Each structural notification of the story reaches every interval.
template <class T>
class TdxSpellCheckerIntervalCollection : public TdxEmptyStructureChangedListener {
public:
  using TIntervals = std::vector<T*>;
  using TOwnedIntervals = std::vector<std::unique_ptr<T>>;

  explicit TdxSpellCheckerIntervalCollection(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxSpellCheckerIntervalCollection(const TdxSpellCheckerIntervalCollection&) = delete;
  TdxSpellCheckerIntervalCollection& operator=(const TdxSpellCheckerIntervalCollection&) = delete;

  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;

  virtual void Clear() { FInnerList.clear(); }
  // An interval that already holds the new start raises the internal error and
  // changes nothing. Answers the new interval's index.
  virtual int32_t Add(std::unique_ptr<T> AInterval);
  // The intervals that overlap [AStart, AEnd).
  TIntervals GetIntervals(int32_t AStart, int32_t AEnd) const;
  // The one holding the position, else the one ending there; null when none.
  T* FindInterval(int32_t APosition) const;
  // One that overlaps [AStart, AEnd), null when none.
  T* FindInterval(int32_t AStart, int32_t AEnd) const;
  void RemoveRange(const TIntervals& AIntervals);
  void RemoveRange(int32_t AStart, int32_t AEnd) { RemoveRange(GetIntervals(AStart, AEnd)); }
  void Remove(T* AInterval) { Extract(AInterval); }
  void Remove(int32_t APosition) { Remove(FindInterval(APosition)); }
  TOwnedIntervals ExtractRange(const TIntervals& AIntervals);
  TOwnedIntervals ExtractRange(int32_t AStart, int32_t AEnd) { return ExtractRange(GetIntervals(AStart, AEnd)); }
  // Null when the interval is not in the collection.
  std::unique_ptr<T> Extract(T* AInterval);
  std::unique_ptr<T> Extract(int32_t APosition) { return Extract(FindInterval(APosition)); }

  int32_t GetCount() const { return static_cast<int32_t>(FInnerList.size()); }
  T* GetItem(int32_t AIndex) const { return FInnerList[AIndex].get(); }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

protected:
  // The index of the interval holding the position, else the complement of the index
  // where an interval starting there would go.
  int32_t Search(int32_t APosition) const;
  int32_t IndexOf(const T* AInterval) const;
  void Insert(int32_t AIndex, std::unique_ptr<T> AInterval);
  std::unique_ptr<T> Delete(int32_t AIndex);
  bool IsOwn(const TdxCustomPieceTable* APieceTable) const;
  template <class F>
  void NotifyAll(const TdxCustomPieceTable* APieceTable, F&& ANotify) {
    if (!IsOwn(APieceTable)) return;
    for (const auto& interval : FInnerList) ANotify(*interval);
  }

private:
  TdxPieceTable* FPieceTable;
  TOwnedIntervals FInnerList;
};

extern template class TdxSpellCheckerIntervalCollection<TdxMisspelledInterval>;
extern template class TdxSpellCheckerIntervalCollection<TdxUncheckedInterval>;

class TdxMisspelledIntervalCollection : public TdxSpellCheckerIntervalCollection<TdxMisspelledInterval> {
public:
  using TdxSpellCheckerIntervalCollection::TdxSpellCheckerIntervalCollection;
  // An exact duplicate is dropped; another interval holding the start raises the
  // internal error.
  void AddIfNotExists(std::unique_ptr<TdxMisspelledInterval> AInterval);
};

// Touching unchecked intervals are always merged into one.
class TdxUncheckedIntervalCollection : public TdxSpellCheckerIntervalCollection<TdxUncheckedInterval> {
public:
  using TdxSpellCheckerIntervalCollection::TdxSpellCheckerIntervalCollection;
  // Intervals emptied by the removal go.
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  // Replaces the unchecked pieces inside the new range, then merges with its neighbours.
  int32_t Add(std::unique_ptr<TdxUncheckedInterval> AInterval) override;
  // Cuts the interval at the position when it lies strictly inside; answers whether it did.
  bool SplitInterval(int32_t AIndex, int32_t APosition);
  void TryMergeIntervals(int32_t AIndex);
  // Exactly the unchecked pieces inside [AStart, AEnd), cutting the intervals at both ends.
  TIntervals ObtainIntervals(int32_t AStart, int32_t AEnd);
};

// Stretches the user ignored once, and words ignored everywhere.
class TdxIgnoredList : public TdxMisspelledIntervalCollection {
public:
  using TdxMisspelledIntervalCollection::TdxMisspelledIntervalCollection;
  using TdxMisspelledIntervalCollection::Add;
  void Clear() override;
  bool Contains(int32_t AStart, int32_t AEnd, const std::u16string& AWord) const;
  bool Contains(const std::u16string& AWord) const;
  void Add(const std::u16string& AWord);
  bool Remove(const std::u16string& AWord);
  using TdxMisspelledIntervalCollection::Remove;
  void Add(int32_t AStart, int32_t AEnd);

private:
  std::vector<std::u16string> FIgnoreAllList;
};

// The check-as-you-type bookkeeping of one story; the story without a spell checker
// has the empty one.
//
// Structural notifications arrive between the steps of one change (an undo puts a
// paragraph back before its mark run, a deletion takes runs out before their
// paragraphs), when runs, paragraphs, tables and fields do not yet agree. Then only the
// intervals follow the edit; the words around it are found once the change is whole,
// just before the model ends its update, and so is whatever the selection did meanwhile.
// A fault of this bookkeeping stays in it: the story is then checked again whole.
class TzaDiveDizuSpellCheckerManager : public TdxEmptyStructureChangedListener {
public:
  static constexpr int32_t NoWord = -1;

  explicit TzaDiveDizuSpellCheckerManager(TdxPieceTable* APieceTable);
  TzaDiveDizuSpellCheckerManager(const TzaDiveDizuSpellCheckerManager&) = delete;
  TzaDiveDizuSpellCheckerManager& operator=(const TzaDiveDizuSpellCheckerManager&) = delete;
  ~TzaDiveDizuSpellCheckerManager() override;

  virtual void Clear();
  virtual void ClearIntervals();
  virtual void ClearModifiedWordInfo();
  // The edited range becomes unchecked, widened to whole words, unless it is hidden.
  virtual void CalculateUncheckedInterval(int32_t AStart, int32_t AEnd);
  virtual void CalculateUncheckedIntervalCore(int32_t AStart, int32_t AEnd);

  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;

  virtual std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateInstance(TdxPieceTable* APieceTable);
  // The caller owns the unchecked pieces inside [AStart, AEnd), taken out here.
  virtual TdxUncheckedIntervalCollection::TOwnedIntervals PopUncheckedIntervals(int32_t AStart, int32_t AEnd);
  // A repeated-word error starting exactly at AStart stays.
  virtual void RemoveMisspelledIntervals(int32_t AStart, int32_t AEnd);
  virtual void CreateMisspelledInterval(int32_t AStart, int32_t AEnd, TdxSpellingError AErrorType);
  // The whole story becomes unchecked.
  virtual void InitializeUncheckedInterval();
  virtual void Initialize() { InitializeUncheckedInterval(); }

  TdxPieceTable* PieceTable() const { return FPieceTable; }
  TdxMisspelledIntervalCollection& MisspelledIntervals() const { return *FMisspelledIntervals; }
  TdxUncheckedIntervalCollection& UncheckedIntervals() const { return *FUncheckedIntervals; }
  TdxIgnoredList& IgnoredList() const { return *FIgnoredIntervals; }
  int32_t ModifiedWordStart() const { return FModifiedWordStart; }
  int32_t ModifiedWordEnd() const { return FModifiedWordEnd; }
  bool ShouldCheckDocument() const { return FShouldCheckDocument; }
  void SetShouldCheckDocument(bool AValue) { FShouldCheckDocument = AValue; }

protected:
  void OnSelectionChanged();
  void ProcessModifiedWord();
  void ResetModification();
  void CalculateModifiedWordInfo(int32_t APosition);
  bool IsRangeVisible(int32_t AStart, int32_t AEnd) const;
  bool IsRangeEditable(int32_t AStart, int32_t AEnd) const;

private:
  bool IsOwn(const TdxCustomPieceTable* APieceTable) const;
  int32_t RunStart(int32_t ARunIndex) const;
  // Misspelled and ignored marks that hold AStart or end there (AEnd < 0), or overlap
  // [AStart, AEnd), go.
  void RemoveMarks(int32_t AStart, int32_t AEnd);
  // Passes one notification to the three collections and the pending edit.
  template <class F>
  void NotifyCollections(F&& ANotify) {
    ANotify(static_cast<IdxDocumentModelStructureChangedListener&>(*FMisspelledIntervals));
    ANotify(static_cast<IdxDocumentModelStructureChangedListener&>(*FUncheckedIntervals));
    ANotify(static_cast<IdxDocumentModelStructureChangedListener&>(*FIgnoredIntervals));
    if (FPendingEdit) ANotify(static_cast<IdxDocumentModelStructureChangedListener&>(*FPendingEdit));
  }
  // Runs one notification's or the completion's work; a fault drops every interval and
  // leaves the whole story to be checked again.
  template <class F>
  void Contain(F&& AWork) {
    try {
      AWork();
    } catch (...) {
      Recover();
    }
  }
  void Recover();
  // The edited range joins the pending edit, done at once outside an update.
  void AddPendingEdit(int32_t AStart, int32_t AEnd);
  bool IsChangeUnderWay() const;
  bool HistoryRecordsEdits() const;
  void CompleteChange();
  void CompleteChangeCore();
  void CheckSelection();
  void SubscribeSelectionChanged();
  void UnsubscribeSelectionChanged();
  void SubscribeChangeEnd();
  void UnsubscribeChangeEnd();
  bool ModelHasEvents() const;

  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxMisspelledIntervalCollection> FMisspelledIntervals;
  std::unique_ptr<TdxUncheckedIntervalCollection> FUncheckedIntervals;
  std::unique_ptr<TdxIgnoredList> FIgnoredIntervals;
  int32_t FModifiedWordStart = NoWord;
  int32_t FModifiedWordEnd = NoWord;
  bool FShouldCheckDocument = false;
  TdxNotifyEvent::TToken FSelectionChangedToken = 0;
  // Every edit since the change began, its words not yet found.
  std::unique_ptr<TdxUncheckedInterval> FPendingEdit;
  // The history kept the last pending edit: its word is the one being typed.
  bool FPendingEditRecorded = false;
  bool FCheckStoryAgain = false;
  TdxDocumentModelEvent::TToken FChangeEndToken = 0;
};

// Keeps every collection empty: nothing is ever checked.
class TdxEmptySpellCheckerManager : public TzaDiveDizuSpellCheckerManager {
public:
  using TzaDiveDizuSpellCheckerManager::TzaDiveDizuSpellCheckerManager;
  void Clear() override {}
  void Initialize() override {}
  void OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) override {}
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunJoined(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunSplit(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunUnmerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateInstance(TdxPieceTable* APieceTable) override {
    return std::make_unique<TdxEmptySpellCheckerManager>(APieceTable);
  }
};
