/*
 * Keeps logical positions and intervals attached to their content while the document's paragraphs
 * and runs are inserted, removed, split, joined or resized. Structure notifications reach the
 * intervals through a collection or a forwarder; an interval drops those of foreign piece tables,
 * then wraps its two ends in short-lived anchors that do the index arithmetic. An anchor rewrites
 * paragraph index, run index, run start and log position in place, and the interval then reports
 * once which ends moved. Lists of history notification ids, kept per end, let a later insertion
 * with a recorded id leave a position where it is. Some steps read run lengths from the piece
 * table, so they count on notifications arriving after the runs have been changed. The collection
 * owns its intervals, and its sorted add and binary search count on order by start, then end.
 */
#include "model/zaDiveDizu.DocumentModel.Intervals.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <algorithm>
#include <cstdlib>

// ---- TdxDocumentModelPositionAnchor ----

bool TdxDocumentModelPositionAnchor::ShouldChange(int32_t AHistoryNotificationId) const {
  // Id 0 stands for a change without a history id: it cannot be looked up, so the position moves
  // as usual.
  if (!FNotChangeNotificationIds || AHistoryNotificationId == 0) return true;
  // Binary search works only because AddNotChangeNotificationIds keeps the list in ascending
  // order.
  return !std::binary_search(FNotChangeNotificationIds->begin(), FNotChangeNotificationIds->end(),
                             AHistoryNotificationId);
}

// Records a change that must not push this position when an insertion with the same id arrives
// later. The list stays sorted and free of duplicates: adding 5 to 3, 7 gives 3, 5, 7, and adding
// 5 again changes nothing.
void TdxDocumentModelPositionAnchor::AddNotChangeNotificationIds(int32_t AHistoryNotificationId) {
  // ShouldChange lets id 0 through without a lookup, so storing it would have no effect.
  if (AHistoryNotificationId == 0) return;
  if (!FNotChangeNotificationIds) {
    // No list came from outside, so the anchor makes its own with this one id. It dies with the
    // anchor; an owner that wants to keep the ids must copy them first, as KeepIds does.
    FOwnedNotChangeNotificationIds = std::make_unique<TdxNotificationIdList>(1, AHistoryNotificationId);
    FNotChangeNotificationIds = FOwnedNotChangeNotificationIds.get();
    return;
  }
  // With a list from outside, the id goes straight into the caller's list, so nothing has to be
  // copied back.
  TdxNotificationIdList& ids = *FNotChangeNotificationIds;
  const auto place = std::lower_bound(ids.begin(), ids.end(), AHistoryNotificationId);
  if (place == ids.end() || *place != AHistoryNotificationId) ids.insert(place, AHistoryNotificationId);
}

// Moves run start and log position by the same amount, so the offset inside the run is kept. With
// run 3 starting at 20 and position 22, a shift by 1 run and 5 characters gives run 4, start 25,
// position 27.
void TdxDocumentModelPositionAnchor::ShiftRun(int32_t ADeltaRunIndex, int32_t ADeltaLength) {
  FPos.SetRunIndex(FPos.RunIndex() + ADeltaRunIndex);
  FPos.SetRunStartLogPosition(FPos.RunStartLogPosition() + ADeltaLength);
  FPos.SetLogPosition(FPos.LogPosition() + ADeltaLength);
}

// Reads the length the run has now, that is, after the change being notified. RunSplit and
// RunJoined depend on this.
int32_t TdxDocumentModelPositionAnchor::RunLength(int32_t ARunIndex) const {
  return FPos.PieceTable()->Runs()->GetItem(ARunIndex)->GetLength();
}

// Moves the paragraph index only; the run indexes and log positions are the business of the run
// notifications. A new paragraph at a later run of the position's own paragraph leaves the
// position in the first half. At exactly its run, the id list decides.
bool TdxDocumentModelPositionAnchor::ParagraphInserted(int32_t AParagraphIndex, int32_t ARunIndex,
                                                       int32_t AHistoryNotificationId) {
  const bool moves = AParagraphIndex < FPos.ParagraphIndex() || ARunIndex < FPos.RunIndex() ||
                     (ARunIndex == FPos.RunIndex() && ShouldChange(AHistoryNotificationId));
  if (moves) ShiftParagraphIndex(1);
  return moves;
}

// Removing an earlier paragraph moves the index down by one. Removing the position's own paragraph
// keeps the index but records the id, so that an insertion with that id at the position's run does
// not push it on.
bool TdxDocumentModelPositionAnchor::ParagraphRemoved(int32_t AParagraphIndex, int32_t AHistoryNotificationId) {
  // This has to come before the early return below, which also covers the position's own
  // paragraph.
  if (AParagraphIndex == FPos.ParagraphIndex()) AddNotChangeNotificationIds(AHistoryNotificationId);
  if (AParagraphIndex >= FPos.ParagraphIndex() || FPos.ParagraphIndex() == 0) return false;
  ShiftParagraphIndex(-1);
  return true;
}

// For a position in paragraph 4, run 9: a merge of paragraph 4 at run 12 changes nothing, a merge
// of paragraph 4 at run 9 moves it to paragraph 3, and a merge of paragraph 5 at run 9 leaves it
// in 4 but records the id.
bool TdxDocumentModelPositionAnchor::ParagraphMerged(int32_t AParagraphIndex, int32_t ARunIndex,
                                                     int32_t AHistoryNotificationId) {
  const int32_t paragraphIndex = FPos.ParagraphIndex();
  // The merge happens behind the position within the same paragraph, so its paragraph index stays
  // valid. Without this test the next one would move it.
  if (AParagraphIndex == paragraphIndex && ARunIndex > FPos.RunIndex()) return false;
  // Paragraph 0 has no predecessor, so the index cannot drop below 0.
  if (AParagraphIndex <= paragraphIndex && paragraphIndex > 0) {
    ShiftParagraphIndex(-1);
    return true;
  }
  // The position sat on the removed mark: its paragraph is the one merged into.
  if (AParagraphIndex == paragraphIndex + 1 && ARunIndex == FPos.RunIndex())
    AddNotChangeNotificationIds(AHistoryNotificationId);
  return false;
}

// A run inserted exactly at the position's run index goes before the position, which is pushed
// right by the new length, unless the id was recorded when a run was removed there.
bool TdxDocumentModelPositionAnchor::RunInserted(int32_t ANewRunIndex, int32_t ALength,
                                                 int32_t AHistoryNotificationId) {
  const bool moves =
      ANewRunIndex < FPos.RunIndex() || (ANewRunIndex == FPos.RunIndex() && ShouldChange(AHistoryNotificationId));
  if (moves) ShiftRun(1, ALength);
  return moves;
}

// An earlier run's removal pulls the position back by one run and by that run's length. When the
// position's own run goes, the run index stays and the position falls to the run's start: with a
// run starting at 10, position 13 becomes 10.
bool TdxDocumentModelPositionAnchor::RunRemoved(int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  if (ARunIndex > FPos.RunIndex()) return false;
  if (ARunIndex < FPos.RunIndex()) {
    ShiftRun(-1, -ALength);
    return true;
  }
  // The run that followed the removed one now has its index and begins where it began.
  if (FPos.GetRunOffset() == 0)
    AddNotChangeNotificationIds(AHistoryNotificationId);
  else
    FPos.SetLogPosition(FPos.RunStartLogPosition());
  // Reported as a change even when the numbers are the same, because the run at this index is now
  // another one.
  return true;
}

// The log position never changes here, since a split adds no text. With run 3 starting at 10 and a
// split at offset 4, position 15 goes to run 4, starting at 14; position 14 also goes to the new
// run, at offset 0, while position 13 stays in run 3.
bool TdxDocumentModelPositionAnchor::RunSplit(int32_t ARunIndex, int32_t ASplitOffset) {
  if (ARunIndex > FPos.RunIndex() || (ARunIndex == FPos.RunIndex() && FPos.GetRunOffset() < ASplitOffset))
    return false;
  // The run at this index is already the shortened head, so its length is the distance to the
  // start of the tail. For positions in later runs the start is right as it is, and just the index
  // grows.
  if (ARunIndex == FPos.RunIndex()) FPos.SetRunStartLogPosition(FPos.RunStartLogPosition() + RunLength(ARunIndex));
  FPos.SetRunIndex(FPos.RunIndex() + 1);
  return true;
}

// The reverse of RunSplit: the text stays in place, so the log position is kept and a position
// behind the joined run loses one from its run index.
bool TdxDocumentModelPositionAnchor::RunJoined(int32_t AJoinedRunIndex, int32_t ATailRunLength) {
  if (FPos.RunIndex() <= AJoinedRunIndex) return false;
  // The position was in the tail, whose run start must go back to the head's start. The joined
  // length minus the tail length is the head length: head 4 at 10 and tail 6 at 14 give 14 + 6 -
  // 10 = 10.
  if (FPos.RunIndex() == AJoinedRunIndex + 1)
    FPos.SetRunStartLogPosition(FPos.RunStartLogPosition() + ATailRunLength - RunLength(AJoinedRunIndex));
  FPos.SetRunIndex(FPos.RunIndex() - 1);
  return true;
}

// Serves both merged and unmerged runs, so the sign of the delta gives the direction. A change in
// the position's own run is ignored and the position keeps its offset from the run start; later
// runs slide by the delta.
bool TdxDocumentModelPositionAnchor::RunLengthChanged(int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (ARunIndex >= FPos.RunIndex()) return false;
  ShiftRun(0, ADeltaRunLength);
  return true;
}

// The unnamed arguments (section, cell, merged flag and actual paragraph index) have no influence
// on an anchor. The lambda's result tells whether the position moved, and the interval later reads
// that as PositionChanged.
void TdxDocumentModelPositionAnchor::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                                                         int32_t ARunIndex, void*, bool, int32_t,
                                                         int32_t AHistoryNotificationId) {
  Follow(APieceTable, [&] { return ParagraphInserted(AParagraphIndex, ARunIndex, AHistoryNotificationId); });
}

void TdxDocumentModelPositionAnchor::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                                                        int32_t, int32_t AHistoryNotificationId) {
  Follow(APieceTable, [&] { return ParagraphRemoved(AParagraphIndex, AHistoryNotificationId); });
}

void TdxDocumentModelPositionAnchor::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                                                       int32_t ARunIndex, int32_t AHistoryNotificationId) {
  Follow(APieceTable, [&] { return ParagraphMerged(AParagraphIndex, ARunIndex, AHistoryNotificationId); });
}

void TdxDocumentModelPositionAnchor::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t, int32_t ANewRunIndex,
                                                   int32_t ALength, int32_t AHistoryNotificationId) {
  Follow(APieceTable, [&] { return RunInserted(ANewRunIndex, ALength, AHistoryNotificationId); });
}

void TdxDocumentModelPositionAnchor::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t, int32_t ARunIndex,
                                                  int32_t ALength, int32_t AHistoryNotificationId) {
  Follow(APieceTable, [&] { return RunRemoved(ARunIndex, ALength, AHistoryNotificationId); });
}

void TdxDocumentModelPositionAnchor::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t, int32_t ARunIndex,
                                                int32_t ASplitOffset) {
  Follow(APieceTable, [&] { return RunSplit(ARunIndex, ASplitOffset); });
}

// The split offset is not needed: RunJoined works out the head length from the joined run and the
// tail length.
void TdxDocumentModelPositionAnchor::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t, int32_t AJoinedRunIndex,
                                                 int32_t, int32_t ATailRunLength) {
  Follow(APieceTable, [&] { return RunJoined(AJoinedRunIndex, ATailRunLength); });
}

void TdxDocumentModelPositionAnchor::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t, int32_t ARunIndex,
                                                 int32_t ADeltaRunLength) {
  Follow(APieceTable, [&] { return RunLengthChanged(ARunIndex, ADeltaRunLength); });
}

void TdxDocumentModelPositionAnchor::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t, int32_t ARunIndex,
                                                   int32_t ADeltaRunLength) {
  Follow(APieceTable, [&] { return RunLengthChanged(ARunIndex, ADeltaRunLength); });
}

// ---- TdxCustomDocumentInterval ----

TdxCustomDocumentInterval::TdxCustomDocumentInterval(TdxCustomPieceTable* APieceTable)
    : FPieceTable(APieceTable), FInterval(std::make_unique<TdxRunInfo>(APieceTable)) {}

// The absolute value is needed because the end may lie before the start; the normalized getters
// serve the range tests for the same reason.
int32_t TdxCustomDocumentInterval::GetLength() const { return std::abs(GetEnd() - GetStart()); }

// Sets the start by log position. An unchanged value returns early, so no change is reported, and
// a negative one is rejected before the interval is touched.
void TdxCustomDocumentInterval::SetStartCore(int32_t ALogPosition) {
  if (ALogPosition == FInterval->Start().LogPosition()) return;
  if (ALogPosition < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", ALogPosition);
  FInterval->Start().SetLogPosition(ALogPosition);
  // The log position alone is not enough: the other parts of the start are looked up from it
  // before OnChanged, so that whoever reacts to the change finds a consistent position.
  UpdateStartPosition();
  OnChanged(true, false);
}

void TdxCustomDocumentInterval::SetEndCore(int32_t ALogPosition) {
  if (ALogPosition == FInterval->End().LogPosition()) return;
  if (ALogPosition < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"logPosition", ALogPosition);
  FInterval->End().SetLogPosition(ALogPosition);
  UpdateEndPosition();
  OnChanged(false, true);
}

// Takes a complete position, so unlike the overload with a log position it needs no lookup in the
// piece table. The caller must supply one whose parts agree with each other.
void TdxCustomDocumentInterval::SetStartCore(const TdxDocumentModelPosition& APosition) {
  if (APosition == FInterval->Start()) return;
  FInterval->Start().CopyFrom(APosition);
  OnChanged(true, false);
}

void TdxCustomDocumentInterval::SetEndCore(const TdxDocumentModelPosition& APosition) {
  if (APosition == FInterval->End()) return;
  FInterval->End().CopyFrom(APosition);
  OnChanged(false, true);
}

// Recomputes the start from the log position it already holds; that value is the input, and the
// interval's run info receives the result.
void TdxCustomDocumentInterval::UpdateStartPosition() {
  FPieceTable->CalculateRunInfoStart(FInterval->Start().LogPosition(), *FInterval);
}

void TdxCustomDocumentInterval::UpdateEndPosition() {
  FPieceTable->CalculateRunInfoEnd(FInterval->End().LogPosition(), *FInterval);
}

// Both setters and FollowEnds come through here, so OnChangedCore runs only when at least one end
// has moved.
void TdxCustomDocumentInterval::OnChanged(bool AStartChanged, bool AEndChanged) {
  if (AStartChanged || AEndChanged) OnChangedCore(AStartChanged, AEndChanged);
}

// Both bounds are inclusive: an interval from 5 to 10 contains 5 to 10 but not 5 to 11. AStart is
// tested against the lower bound and AEnd against the upper one, so the arguments must be in
// ascending order.
bool TdxCustomDocumentInterval::Contains(int32_t AStart, int32_t AEnd) const {
  return AStart >= GetNormalizedStart() && AEnd <= GetNormalizedEnd();
}

// A null interval is not contained. The other interval's normalized ends provide the ascending
// order that the overload expects.
bool TdxCustomDocumentInterval::Contains(const TdxCustomDocumentInterval* AInterval) const {
  return AInterval && Contains(AInterval->GetNormalizedStart(), AInterval->GetNormalizedEnd());
}

bool TdxCustomDocumentInterval::IntersectsWith(const TdxCustomDocumentInterval* AInterval) const {
  return AInterval && IntersectsWith(AInterval->GetNormalizedStart(), AInterval->GetNormalizedEnd());
}

// Touching counts as intersecting: 5 to 10 and 10 to 12 share position 10 and give true. Use
// IntersectsWithExcludingBounds where a shared bound must not count.
bool TdxCustomDocumentInterval::IntersectsWith(int32_t AStart, int32_t AEnd) const {
  return AEnd >= GetNormalizedStart() && GetNormalizedEnd() >= AStart;
}

// Strict comparison, so 5 to 10 and 10 to 12 do not intersect. An empty interval at 5 still
// intersects 3 to 8, but an empty one at 3 does not.
bool TdxCustomDocumentInterval::IntersectsWithExcludingBounds(const TdxCustomDocumentInterval* AInterval) const {
  if (!AInterval) return false;
  // Two empty intervals at the same place would fail the strict test below (5 < 5), so they are
  // accepted here.
  if (GetLength() == 0 && AInterval->GetLength() == 0 && GetNormalizedStart() == AInterval->GetNormalizedStart())
    return true;
  return GetNormalizedStart() < AInterval->GetNormalizedEnd() && AInterval->GetNormalizedStart() < GetNormalizedEnd();
}

// The structure handlers from here on share one pattern: a notification for another piece table is
// dropped, because its indexes mean nothing in this one, and the rest goes to the handler without
// the On prefix.
void TdxCustomDocumentInterval::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                    int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                    bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                    int32_t AHistoryNotificationId) {
  if (IsOwn(APieceTable))
    ParagraphInserted(ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged, AActualParagraphIndex,
                      AHistoryNotificationId);
}

void TdxCustomDocumentInterval::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                   int32_t AParagraphIndex, int32_t ARunIndex,
                                                   int32_t AHistoryNotificationId) {
  if (IsOwn(APieceTable)) ParagraphRemoved(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxCustomDocumentInterval::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                  int32_t AParagraphIndex, int32_t ARunIndex,
                                                  int32_t AHistoryNotificationId) {
  if (IsOwn(APieceTable)) ParagraphMerged(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxCustomDocumentInterval::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                              int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  if (IsOwn(APieceTable)) RunInserted(AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
}

void TdxCustomDocumentInterval::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                             int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  if (IsOwn(APieceTable)) RunRemoved(AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
}

void TdxCustomDocumentInterval::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                           int32_t ARunIndex, int32_t ASplitOffset) {
  if (IsOwn(APieceTable)) RunSplit(AParagraphIndex, ARunIndex, ASplitOffset);
}

void TdxCustomDocumentInterval::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                            int32_t AJoinedRunIndex, int32_t ASplitOffset, int32_t ATailRunLength) {
  if (IsOwn(APieceTable)) RunJoined(AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
}

void TdxCustomDocumentInterval::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                            int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (IsOwn(APieceTable)) RunMerged(AParagraphIndex, ARunIndex, ADeltaRunLength);
}

void TdxCustomDocumentInterval::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                              int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (IsOwn(APieceTable)) RunUnmerged(AParagraphIndex, ARunIndex, ADeltaRunLength);
}

void TdxCustomDocumentInterval::OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  if (IsOwn(APieceTable)) FieldRemoved(AFieldIndex);
}

void TdxCustomDocumentInterval::OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  if (IsOwn(APieceTable)) FieldInserted(AFieldIndex);
}

// ---- TdxDocumentInterval ----

namespace {

// An end's list is the anchor's once the anchor had to make one.
void KeepIds(const TdxDocumentModelPositionAnchor& AAnchor, std::unique_ptr<TdxNotificationIdList>& AList) {
  // A list that already existed was passed to the anchor and updated in place, so it needs no
  // copy. A list made by the anchor is copied because the anchor is destroyed when FollowEnds
  // returns.
  if (!AList && AAnchor.NotChangeNotificationIds())
    AList = std::make_unique<TdxNotificationIdList>(*AAnchor.NotChangeNotificationIds());
}

}  // namespace

// Runs one notification over both ends. The anchors work directly on the interval's own positions,
// so nothing is written back afterwards. AWithIds is false for the run changes that carry no
// history id; the id lists are then neither passed in nor updated.
template <class F>
void TdxDocumentInterval::FollowEnds(bool AWithIds, F&& ANotify) {
  // Held by reference, so that KeepIds can fill a list that is still null.
  std::unique_ptr<TdxNotificationIdList>& startIds = MutableNotChangedStartIds();
  std::unique_ptr<TdxNotificationIdList>& endIds = MutableNotChangedEndIds();
  TdxDocumentModelPositionAnchor start(MutableInterval().Start(), AWithIds ? startIds.get() : nullptr);
  TdxDocumentModelPositionAnchor end(MutableInterval().End(), AWithIds ? endIds.get() : nullptr);
  ANotify(start);
  ANotify(end);
  if (AWithIds) {
    KeepIds(start, startIds);
    KeepIds(end, endIds);
  }
  // Called once, after both ends have been updated, so a reaction to the change does not see a
  // moved start with an old end.
  OnChanged(start.PositionChanged(), end.PositionChanged());
}

// The anchor receives the interval's own piece table; the notification was already checked against
// it before it got here.
void TdxDocumentInterval::ParagraphInserted(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                            void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                            int32_t AHistoryNotificationId) {
  FollowEnds(true, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphInserted(PieceTable(), ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxDocumentInterval::ParagraphRemoved(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                           int32_t AHistoryNotificationId) {
  FollowEnds(true, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphRemoved(PieceTable(), ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxDocumentInterval::ParagraphMerged(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                                          int32_t AHistoryNotificationId) {
  FollowEnds(true, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnParagraphMerged(PieceTable(), ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

// Text inserted at the first bound stays outside and text inserted at the last bound is taken in.
// With a start at run 3, position 10, and an end at the beginning of run 5, position 20, a new run
// 5 of length 4 gives 10 to 24, while a new run 3 gives 14 to 24. Recorded ids can hold either end
// back.
void TdxDocumentInterval::RunInserted(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                                      int32_t AHistoryNotificationId) {
  FollowEnds(true, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunInserted(PieceTable(), AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

// An interval lying wholly inside the removed run collapses instead of disappearing: with a run
// starting at 10, an interval from 13 to 15 becomes an empty one at 10.
void TdxDocumentInterval::RunRemoved(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                                     int32_t AHistoryNotificationId) {
  FollowEnds(true, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunRemoved(PieceTable(), AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

// A join carries no history id, so the id lists take no part; the same holds for splits, merges
// and unmerges below.
void TdxDocumentInterval::RunJoined(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                    int32_t ATailRunLength) {
  FollowEnds(false, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunJoined(PieceTable(), AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxDocumentInterval::RunSplit(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) {
  FollowEnds(false, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunSplit(PieceTable(), AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxDocumentInterval::RunMerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  FollowEnds(false, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunMerged(PieceTable(), AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxDocumentInterval::RunUnmerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) {
  FollowEnds(false, [&](TdxDocumentModelPositionAnchor& AAnchor) {
    AAnchor.OnRunUnmerged(PieceTable(), AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

// ---- TdxDocumentIntervalComparer ----

int32_t TdxDocumentIntervalComparer::Compare(const TdxDocumentInterval& AX, const TdxDocumentInterval& AY) const {
  // Reduces the differences to -1, 0 or 1. The subtractions cannot overflow as long as the
  // positions are not negative.
  auto sign = [](int32_t AValue) { return AValue < 0 ? -1 : (AValue > 0 ? 1 : 0); };
  // Orders by start and, for equal starts, by end, so 3 to 5 comes before 3 to 9. Start and end
  // are taken as they stand, not normalized.
  const int32_t byStart = sign(AX.GetStart() - AY.GetStart());
  return byStart != 0 ? byStart : sign(AX.GetEnd() - AY.GetEnd());
}

// ---- TdxDocumentIntervalCollection ----

void TdxDocumentIntervalCollection::CheckIndex(int32_t AIndex, int32_t ACount) const {
  // ACount is an exclusive limit. Insert passes the count plus one, which makes the place behind
  // the last item valid.
  if (AIndex < 0 || AIndex >= ACount) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
}

// Takes ownership and returns the index where the interval landed. The null test must come before
// AddCore, which dereferences the interval.
int32_t TdxDocumentIntervalCollection::Add(std::unique_ptr<TdxDocumentInterval> AInterval) {
  if (!AInterval) TzaDiveDizuExceptions::ThrowArgumentException(u"interval", u"");
  return AddCore(std::move(AInterval));
}

// Finds the sorted place, behind items that compare equal, so equal intervals keep the order in
// which they were added. This requires the list to be sorted already; Insert accepts whatever
// index it is given and does not check the order.
int32_t TdxDocumentIntervalCollection::AddCore(std::unique_ptr<TdxDocumentInterval> AInterval) {
  const std::unique_ptr<TdxDocumentIntervalComparer> comparer = CreateDocumentIntervalComparer();
  const TdxDocumentInterval& added = *AInterval;
  int32_t index = BinarySearchCore([&](const TdxDocumentInterval& AItem) { return comparer->Compare(AItem, added); });
  if (index < 0) {
    // A negative result is the complement of the insertion place, so complementing it again gives
    // the index.
    index = ~index;
  } else {
    // The search may stop at any of several equal items, so the loop walks past the others. With
    // starts 3, 5, 5, 5, 9 and equal ends among the fives, adding another such 5 hits index 2 and
    // ends at index 4.
    ++index;
    while (index < GetCount() && comparer->Compare(*FInnerList[index], added) == 0) ++index;
  }
  Insert(index, std::move(AInterval));
  return index;
}

std::unique_ptr<TdxDocumentIntervalComparer> TdxDocumentIntervalCollection::CreateDocumentIntervalComparer() const {
  return std::make_unique<TdxDocumentIntervalComparer>();
}

// Inserts at a given index; an index equal to the count appends. The event is raised after the
// item is stored, so a handler can already fetch it by that index.
void TdxDocumentIntervalCollection::Insert(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval) {
  if (!AInterval) TzaDiveDizuExceptions::ThrowArgumentException(u"interval", u"");
  CheckIndex(AIndex, GetCount() + 1);
  InsertCore(AIndex, std::move(AInterval));
  OnDocumentIntervalInserted(AIndex);
}

// Stores the item without checks or events; Insert does both around it.
void TdxDocumentIntervalCollection::InsertCore(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval) {
  FInnerList.insert(FInnerList.begin() + AIndex, std::move(AInterval));
}

void TdxDocumentIntervalCollection::OnDocumentIntervalInserted(int32_t AIndex) {
  if (!FOnInserted.Empty()) FOnInserted.Invoke(this, TdxDocumentIntervalEventArgs(AIndex));
}

void TdxDocumentIntervalCollection::OnDocumentIntervalRemoved(int32_t AIndex) {
  if (!FOnRemoved.Empty()) FOnRemoved.Invoke(this, TdxDocumentIntervalEventArgs(AIndex));
}

// Returns the removed interval to the caller, or null when ADestroy is set. The event comes after
// the removal, so its index tells where the item was, and GetItem with that index no longer finds
// it.
std::unique_ptr<TdxDocumentInterval> TdxDocumentIntervalCollection::Delete(int32_t AIndex, bool ADestroy) {
  CheckIndex(AIndex, GetCount());
  std::unique_ptr<TdxDocumentInterval> result = DeleteCore(AIndex, ADestroy);
  OnDocumentIntervalRemoved(AIndex);
  return result;
}

std::unique_ptr<TdxDocumentInterval> TdxDocumentIntervalCollection::DeleteCore(int32_t AIndex, bool ADestroy) {
  // Moved out before the erase, which would otherwise destroy the interval together with its slot.
  std::unique_ptr<TdxDocumentInterval> result = std::move(FInnerList[AIndex]);
  FInnerList.erase(FInnerList.begin() + AIndex);
  if (ADestroy) result.reset();
  return result;
}

// The count is read once before the loop, so the action must not remove items: later indexes would
// run past the end of the list.
void TdxDocumentIntervalCollection::ForEachCore(const std::function<void(TdxDocumentInterval&)>& AAction) {
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count; ++i) AAction(*FInnerList[i]);
}

// Searches by identity, not with the comparer, since several intervals may have the same bounds.
// Gives -1 when the interval is not in the list.
int32_t TdxDocumentIntervalCollection::IndexOfCore(const TdxDocumentInterval* AInterval) const {
  const auto found = std::find_if(FInnerList.begin(), FInnerList.end(),
                                  [AInterval](const auto& AItem) { return AItem.get() == AInterval; });
  return found == FInnerList.end() ? -1 : static_cast<int32_t>(found - FInnerList.begin());
}

// The predicate tells how an item lies relative to the target: negative when the item comes before
// it, positive when after. The list must be sorted in that same order.
int32_t TdxDocumentIntervalCollection::BinarySearchCore(const TdxDocumentIntervalPredicate& APredicate) const {
  int32_t low = 0;
  int32_t high = GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t comparison = APredicate(*FInnerList[middle]);
    if (comparison == 0) return middle;
    if (comparison < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  // The complement is negative even for place 0, so it cannot be confused with a found index.
  // Seeking 5 in 2, 4, 8 ends with low at 2 and returns -3.
  return ~low;
}

// The pointer is not an owning one; it becomes invalid once the collection destroys the interval.
TdxDocumentInterval* TdxDocumentIntervalCollection::GetItem(int32_t AIndex) const {
  CheckIndex(AIndex, GetCount());
  return FInnerList[AIndex].get();
}

// The collection's handlers pass the notification on to the intervals with its arguments
// unchanged, including the piece table, which an interval needs for its own check.
void TdxDocumentIntervalCollection::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                        int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                        bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                        int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                  AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxDocumentIntervalCollection::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                       int32_t AParagraphIndex, int32_t ARunIndex,
                                                       int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxDocumentIntervalCollection::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                      int32_t AParagraphIndex, int32_t ARunIndex,
                                                      int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxDocumentIntervalCollection::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t ANewRunIndex, int32_t ALength,
                                                  int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxDocumentIntervalCollection::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxDocumentIntervalCollection::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                               int32_t ARunIndex, int32_t ASplitOffset) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxDocumentIntervalCollection::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                                int32_t ATailRunLength) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxDocumentIntervalCollection::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                int32_t ARunIndex, int32_t ADeltaRunLength) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxDocumentIntervalCollection::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                  int32_t ARunIndex, int32_t ADeltaRunLength) {
  NotifyAll(APieceTable, [&](IdxDocumentModelStructureChangedListener& AInterval) {
    AInterval.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

// ---- forwarding ----

void TdxStructureChangedForwarder::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                       int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                                       bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                                       int32_t AHistoryNotificationId) {
  // The forwarder keeps no list of followers: a subclass supplies them through ForEachFollower.
  // The piece table is passed on unfiltered, so it is up to a follower to ignore foreign ones.
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                  AActualParagraphIndex, AHistoryNotificationId);
  });
}

void TdxStructureChangedForwarder::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                      int32_t AParagraphIndex, int32_t ARunIndex,
                                                      int32_t AHistoryNotificationId) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxStructureChangedForwarder::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                                     int32_t AParagraphIndex, int32_t ARunIndex,
                                                     int32_t AHistoryNotificationId) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  });
}

void TdxStructureChangedForwarder::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ANewRunIndex, int32_t ALength,
                                                 int32_t AHistoryNotificationId) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxStructureChangedForwarder::OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunRemoved(APieceTable, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  });
}

void TdxStructureChangedForwarder::OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                              int32_t ARunIndex, int32_t ASplitOffset) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunSplit(APieceTable, AParagraphIndex, ARunIndex, ASplitOffset);
  });
}

void TdxStructureChangedForwarder::OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                               int32_t AJoinedRunIndex, int32_t ASplitOffset,
                                               int32_t ATailRunLength) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunJoined(APieceTable, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  });
}

void TdxStructureChangedForwarder::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                               int32_t ARunIndex, int32_t ADeltaRunLength) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunMerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

void TdxStructureChangedForwarder::OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ARunIndex, int32_t ADeltaRunLength) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnRunUnmerged(APieceTable, AParagraphIndex, ARunIndex, ADeltaRunLength);
  });
}

// Field notifications carry no run or paragraph index, just the field's own index in the piece
// table.
void TdxStructureChangedForwarder::OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnFieldRemoved(APieceTable, AFieldIndex);
  });
}

void TdxStructureChangedForwarder::OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnFieldInserted(APieceTable, AFieldIndex);
  });
}

// The begin and end notifications are passed on separately, at the moment they arrive, so a
// follower sees them in the same order relative to the split notifications as the forwarder does.
void TdxStructureChangedForwarder::OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnBeginMultipleRunSplit(APieceTable);
  });
}

void TdxStructureChangedForwarder::OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) {
  ForEachFollower([&](IdxDocumentModelStructureChangedListener& AFollower) {
    AFollower.OnEndMultipleRunSplit(APieceTable);
  });
}
