#pragma once

// Places and ranges of one story that follow its structural changes: the listener
// through which every follower hears of them, the anchor that corrects one position by
// fixed rules, and the intervals (a start and an end kept by two anchors) with their
// sorted collection.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Receives every structural change of a story, in this order of operations. Each
// names its story first; a follower ignores the stories that are not its own. The
// notifications come after the run list changed, so a follower may read new lengths.
class IdxDocumentModelStructureChangedListener {
public:
  virtual ~IdxDocumentModelStructureChangedListener() = default;
  virtual void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                   int32_t ARunIndex, void* ACell, bool AIsParagraphMerged,
                                   int32_t AActualParagraphIndex, int32_t AHistoryNotificationId) = 0;
  virtual void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                  int32_t ARunIndex, int32_t AHistoryNotificationId) = 0;
  virtual void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                                 int32_t ARunIndex, int32_t AHistoryNotificationId) = 0;
  virtual void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex,
                             int32_t ALength, int32_t AHistoryNotificationId) = 0;
  virtual void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                            int32_t ALength, int32_t AHistoryNotificationId) = 0;
  virtual void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                          int32_t ASplitOffset) = 0;
  virtual void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                           int32_t ASplitOffset, int32_t ATailRunLength) = 0;
  virtual void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                           int32_t ADeltaRunLength) = 0;
  virtual void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                             int32_t ADeltaRunLength) = 0;
  virtual void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) = 0;
  virtual void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) = 0;
  virtual void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) = 0;
  virtual void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) = 0;
};

// Passes one notification to one listener; what fans notifications out calls these.
class TdxDocumentModelStructureChangedNotifier {
public:
  using TListener = IdxDocumentModelStructureChangedListener;

  static void NotifyParagraphInserted(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                      int32_t AParagraphIndex, int32_t ARunIndex, void* ACell, bool AIsParagraphMerged,
                                      int32_t AActualParagraphIndex, int32_t AHistoryNotificationId) {
    AListener.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                  AActualParagraphIndex, AHistoryNotificationId);
  }
  static void NotifyParagraphRemoved(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                     int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId) {
    AListener.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  }
  static void NotifyParagraphMerged(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                    int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId) {
    AListener.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  }
  static void NotifyRunInserted(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
    AListener.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  }
  static void NotifyRunRemoved(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                               int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
    AListener.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  }
  static void NotifyRunSplit(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                             int32_t ARunIndex, int32_t ASplitOffset) {
    AListener.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  }
  static void NotifyRunJoined(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                              int32_t AJoinedRunIndex, int32_t ASplitOffset, int32_t ATailRunLength) {
    AListener.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  }
  static void NotifyRunMerged(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                              int32_t ARunIndex, int32_t ADeltaRunLength) {
    AListener.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  }
  static void NotifyRunUnmerged(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                int32_t ARunIndex, int32_t ADeltaRunLength) {
    AListener.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  }
  static void NotifyFieldRemoved(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
    AListener.OnFieldRemoved(APieceTable, AFieldIndex);
  }
  static void NotifyFieldInserted(TListener& AListener, TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
    AListener.OnFieldInserted(APieceTable, AFieldIndex);
  }
  static void NotifyBeginMultipleRunSplit(TListener& AListener, TdxCustomPieceTable* APieceTable) {
    AListener.OnBeginMultipleRunSplit(APieceTable);
  }
  static void NotifyEndMultipleRunSplit(TListener& AListener, TdxCustomPieceTable* APieceTable) {
    AListener.OnEndMultipleRunSplit(APieceTable);
  }
};

// Passes every structural change on to the followers that ForEachFollower names, in
// its order. A class that adds to a notification overrides it and calls this one.
class TdxStructureChangedForwarder : public IdxDocumentModelStructureChangedListener {
public:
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
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;
  void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;

protected:
  using TFollowerNotification = std::function<void(IdxDocumentModelStructureChangedListener&)>;
  virtual void ForEachFollower(const TFollowerNotification& ANotify) = 0;
};

// History notification ids (0 is none) at which a position must not move: ascending,
// each once. Undo and redo of one change raise its notifications with the same id.
using TdxNotificationIdList = std::vector<int32_t>;

// Keeps one position, owned by someone else, valid across the structural changes of
// its story: run index, run start and paragraph index keep describing the run and
// paragraph that hold its log position. A position at an insertion point moves behind
// the new content unless it sat at what the undone change had removed.
class TdxDocumentModelPositionAnchor : public IdxDocumentModelStructureChangedListener {
public:
  explicit TdxDocumentModelPositionAnchor(TdxDocumentModelPosition& APos) : FPos(APos) {}
  // The id list is borrowed: changed in place, never destroyed.
  TdxDocumentModelPositionAnchor(TdxDocumentModelPosition& APos, TdxNotificationIdList* ANotChangeNotificationIds)
      : FPos(APos), FNotChangeNotificationIds(ANotChangeNotificationIds) {}
  TdxDocumentModelPositionAnchor(const TdxDocumentModelPositionAnchor&) = delete;
  TdxDocumentModelPositionAnchor& operator=(const TdxDocumentModelPositionAnchor&) = delete;

  TdxDocumentModelPosition GetPos() const { return FPos; }
  TdxDocumentModelPosition& Pos() const { return FPos; }
  // Whether the last notification for the position's story moved it.
  bool PositionChanged() const { return FPositionChanged; }
  // Null while there is none.
  const TdxNotificationIdList* NotChangeNotificationIds() const { return FNotChangeNotificationIds; }
  bool ShouldChange(int32_t AHistoryNotificationId) const;
  void AddNotChangeNotificationIds(int32_t AHistoryNotificationId);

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
  // Fields and the bracket of a run-split series move no position.
  void OnFieldRemoved(TdxCustomPieceTable*, int32_t) override {}
  void OnFieldInserted(TdxCustomPieceTable*, int32_t) override {}
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override {}
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override {}

private:
  // Runs ARule, which answers whether the position moved, for the position's story only.
  template <class F>
  void Follow(const TdxCustomPieceTable* APieceTable, F&& ARule) {
    if (APieceTable == FPos.PieceTable()) FPositionChanged = ARule();
  }
  bool ParagraphInserted(int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId);
  bool ParagraphRemoved(int32_t AParagraphIndex, int32_t AHistoryNotificationId);
  bool ParagraphMerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId);
  bool RunInserted(int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId);
  bool RunRemoved(int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId);
  bool RunSplit(int32_t ARunIndex, int32_t ASplitOffset);
  bool RunJoined(int32_t AJoinedRunIndex, int32_t ATailRunLength);
  // Text grew (positive) or shrank at the end of run ARunIndex.
  bool RunLengthChanged(int32_t ARunIndex, int32_t ADeltaRunLength);
  void ShiftParagraphIndex(int32_t ADelta) { FPos.SetParagraphIndex(FPos.ParagraphIndex() + ADelta); }
  void ShiftRun(int32_t ADeltaRunIndex, int32_t ADeltaLength);
  int32_t RunLength(int32_t ARunIndex) const;

  bool FPositionChanged = false;
  TdxDocumentModelPosition& FPos;
  TdxNotificationIdList* FNotChangeNotificationIds = nullptr;
  // Set when the anchor made the list itself; it goes with the anchor.
  std::unique_ptr<TdxNotificationIdList> FOwnedNotChangeNotificationIds;
};

class TdxBookmark;
class TdxRangePermission;

// What visits bookmarks and range permissions.
class IdxDocumentIntervalVisitor {
public:
  virtual ~IdxDocumentIntervalVisitor() = default;
  virtual void Visit(TdxBookmark& ABookmark) = 0;
  virtual void Visit(TdxRangePermission& APermission) = 0;
};

// A start and an end in one story, each a full model position. Notifications for the
// story go to the structural operations, which do nothing here. The ends are never
// swapped: the normalized accessors sort them.
class TdxCustomDocumentInterval : public IdxDocumentModelStructureChangedListener {
public:
  explicit TdxCustomDocumentInterval(TdxCustomPieceTable* APieceTable);
  TdxCustomDocumentInterval(const TdxCustomDocumentInterval&) = delete;
  TdxCustomDocumentInterval& operator=(const TdxCustomDocumentInterval&) = delete;

  virtual int32_t GetStart() const { return FInterval->Start().LogPosition(); }
  virtual int32_t GetEnd() const { return FInterval->End().LogPosition(); }
  int32_t GetLength() const;
  int32_t GetNormalizedStart() const { return FInterval->GetNormalizedStart().LogPosition(); }
  int32_t GetNormalizedEnd() const { return FInterval->GetNormalizedEnd().LogPosition(); }
  TdxCustomDocumentModel* GetDocumentModel() const { return FPieceTable->DocumentModel(); }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  const TdxRunInfo& Interval() const { return *FInterval; }

  // A new log position is placed in its run and paragraph; an equal one changes
  // nothing, a negative one raises the argument error naming "logPosition" first.
  void SetStartCore(int32_t ALogPosition);
  void SetEndCore(int32_t ALogPosition);
  // A whole position is taken as it is when its log position differs.
  void SetStartCore(const TdxDocumentModelPosition& APosition);
  void SetEndCore(const TdxDocumentModelPosition& APosition);
  const TdxNotificationIdList* NotChangedStartIds() const { return FNotChangedStartIds.get(); }
  const TdxNotificationIdList* NotChangedEndIds() const { return FNotChangedEndIds.get(); }
  void SetNotChangedStartIds(std::unique_ptr<TdxNotificationIdList> AList) { FNotChangedStartIds = std::move(AList); }
  void SetNotChangedEndIds(std::unique_ptr<TdxNotificationIdList> AList) { FNotChangedEndIds = std::move(AList); }

  // Bounds included; null is contained in nothing and meets nothing.
  bool Contains(int32_t AStart, int32_t AEnd) const;
  bool Contains(const TdxCustomDocumentInterval* AInterval) const;
  bool IntersectsWith(const TdxCustomDocumentInterval* AInterval) const;
  bool IntersectsWith(int32_t AStart, int32_t AEnd) const;
  // Touching is not enough; two empty intervals at one place do intersect.
  bool IntersectsWithExcludingBounds(const TdxCustomDocumentInterval* AInterval) const;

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
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override {}
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override {}

protected:
  // Calls OnChangedCore when either end changed.
  virtual void OnChanged(bool AStartChanged, bool AEndChanged);
  virtual void UpdateStartPosition();
  virtual void ParagraphInserted(int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) {}
  virtual void ParagraphRemoved(int32_t, int32_t, int32_t, int32_t) {}
  virtual void ParagraphMerged(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunInserted(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunJoined(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunRemoved(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunSplit(int32_t, int32_t, int32_t) {}
  virtual void RunMerged(int32_t, int32_t, int32_t) {}
  virtual void RunUnmerged(int32_t, int32_t, int32_t) {}
  virtual void FieldInserted(int32_t) {}
  virtual void FieldRemoved(int32_t) {}
  virtual void UpdateEndPosition();
  virtual void OnChangedCore(bool AStartChanged, bool AEndChanged) = 0;

  TdxRunInfo& MutableInterval() { return *FInterval; }
  std::unique_ptr<TdxNotificationIdList>& MutableNotChangedStartIds() { return FNotChangedStartIds; }
  std::unique_ptr<TdxNotificationIdList>& MutableNotChangedEndIds() { return FNotChangedEndIds; }

private:
  bool IsOwn(const TdxCustomPieceTable* APieceTable) const { return APieceTable == FPieceTable; }

  TdxCustomPieceTable* FPieceTable;
  std::unique_ptr<TdxRunInfo> FInterval;
  std::unique_ptr<TdxNotificationIdList> FNotChangedStartIds;
  std::unique_ptr<TdxNotificationIdList> FNotChangedEndIds;
};

// An interval whose ends follow the structural changes: each notification goes to an
// anchor on the start and then to one on the end. Insertions and removals carry the
// ends' id lists, so undoing a removal puts an end back in front of what it restores.
class TdxDocumentInterval : public TdxCustomDocumentInterval {
public:
  using TdxCustomDocumentInterval::TdxCustomDocumentInterval;

protected:
  void ParagraphInserted(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                         bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                         int32_t AHistoryNotificationId) override;
  void ParagraphRemoved(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                        int32_t AHistoryNotificationId) override;
  void ParagraphMerged(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                       int32_t AHistoryNotificationId) override;
  void RunInserted(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                   int32_t AHistoryNotificationId) override;
  void RunJoined(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                 int32_t ATailRunLength) override;
  void RunRemoved(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                  int32_t AHistoryNotificationId) override;
  void RunSplit(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) override;
  void RunMerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;
  void RunUnmerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;

private:
  // ANotify tells one anchor; AWithIds lends the ends' id lists and keeps what they became.
  template <class F>
  void FollowEnds(bool AWithIds, F&& ANotify);
};

// Bookmarks and range permissions: intervals a visitor walks.
class TdxVisitableDocumentInterval : public TdxDocumentInterval {
public:
  using TdxDocumentInterval::TdxDocumentInterval;
  virtual void Visit(IdxDocumentIntervalVisitor& AVisitor) = 0;
};

// Selection items and check-as-you-type intervals: intervals anyone may move.
class TdxChangeableDocumentInterval : public TdxDocumentInterval {
public:
  using TdxDocumentInterval::TdxDocumentInterval;
  virtual void SetEnd(int32_t AValue) { SetEndCore(AValue); }
  virtual void SetStart(int32_t AValue) { SetStartCore(AValue); }
};

class TdxDocumentIntervalEventArgs : public TdxEventArgs {
public:
  explicit TdxDocumentIntervalEventArgs(int32_t AIndex) : FIndex(AIndex) {}
  int32_t Index() const { return FIndex; }

private:
  int32_t FIndex;
};

// Sender = the collection.
using TdxDocumentIntervalEvent = TdxMulticastEvent<void* /*ASender*/, const TdxDocumentIntervalEventArgs& /*AArgs*/>;

// Orders intervals by start, then by end: -1, 0 or 1.
class TdxDocumentIntervalComparer {
public:
  virtual ~TdxDocumentIntervalComparer() = default;
  virtual int32_t Compare(const TdxDocumentInterval& AX, const TdxDocumentInterval& AY) const;
};

// Compares an interval with what is sought: negative when the interval comes first.
using TdxDocumentIntervalPredicate = std::function<int32_t(const TdxDocumentInterval&)>;

// The intervals of one story, kept in comparer order and owned; it passes each
// structural notification for its story to every interval in index order. Indexes
// outside the list raise the argument error naming "Index".
class TdxDocumentIntervalCollection : public IdxDocumentModelStructureChangedListener {
public:
  explicit TdxDocumentIntervalCollection(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxDocumentIntervalCollection(const TdxDocumentIntervalCollection&) = delete;
  TdxDocumentIntervalCollection& operator=(const TdxDocumentIntervalCollection&) = delete;
  ~TdxDocumentIntervalCollection() override = default;

  // Behind every equal interval; answers the index. A null interval raises the
  // argument error naming "interval".
  virtual int32_t Add(std::unique_ptr<TdxDocumentInterval> AInterval);
  void Insert(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval);
  // With ADestroy the interval goes; without, the caller gets it back.
  std::unique_ptr<TdxDocumentInterval> Delete(int32_t AIndex, bool ADestroy);
  // The count is taken once, before the first call.
  void ForEach(const std::function<void(TdxDocumentInterval&)>& AAction) { ForEachCore(AAction); }
  int32_t IndexOf(const TdxDocumentInterval* AInterval) const { return IndexOfCore(AInterval); }
  // The index of a match, else the complement of where one would go.
  int32_t BinarySearch(const TdxDocumentIntervalPredicate& APredicate) const { return BinarySearchCore(APredicate); }
  int32_t GetCount() const { return static_cast<int32_t>(FInnerList.size()); }
  TdxDocumentInterval* GetItem(int32_t AIndex) const;
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  TdxDocumentIntervalEvent& OnInserted() { return FOnInserted; }
  TdxDocumentIntervalEvent& OnRemoved() { return FOnRemoved; }

  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  // Run insertions and merges are the ones the bookmark collections handle their own way.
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
  void OnFieldRemoved(TdxCustomPieceTable*, int32_t) override {}
  void OnFieldInserted(TdxCustomPieceTable*, int32_t) override {}
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override {}
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override {}

protected:
  virtual int32_t AddCore(std::unique_ptr<TdxDocumentInterval> AInterval);
  virtual std::unique_ptr<TdxDocumentIntervalComparer> CreateDocumentIntervalComparer() const;
  virtual void InsertCore(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval);
  virtual void OnDocumentIntervalInserted(int32_t AIndex);
  virtual void OnDocumentIntervalRemoved(int32_t AIndex);
  virtual std::unique_ptr<TdxDocumentInterval> DeleteCore(int32_t AIndex, bool ADestroy);
  virtual void ForEachCore(const std::function<void(TdxDocumentInterval&)>& AAction);
  virtual int32_t IndexOfCore(const TdxDocumentInterval* AInterval) const;
  virtual int32_t BinarySearchCore(const TdxDocumentIntervalPredicate& APredicate) const;

  // Tells every interval in index order, for this collection's story only.
  template <class F>
  void NotifyAll(const TdxCustomPieceTable* APieceTable, F&& ANotify) {
    if (APieceTable != FPieceTable) return;
    for (int32_t i = 0; i < GetCount(); ++i) ANotify(*FInnerList[i]);
  }

private:
  void CheckIndex(int32_t AIndex, int32_t ACount) const;

  TdxCustomPieceTable* FPieceTable;
  std::vector<std::unique_ptr<TdxDocumentInterval>> FInnerList;
  TdxDocumentIntervalEvent FOnInserted;
  TdxDocumentIntervalEvent FOnRemoved;
};
