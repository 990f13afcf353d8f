/*
 * Keeps bookmarks and range permissions in step with edits of the text, and lists their boundaries
 * in document order. A bookmark moves its two ends itself when a run is inserted or removed, while
 * permission boundaries that share a place are decided together, through a sorted list cached by
 * their collection. Both consult the history notification ids recorded per end, so that undoing a
 * removal puts an end back behind the restored text. The bookmark collection also keeps an index
 * by upper-cased name, which has to follow each insertion, deletion and renaming.
 */
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>

// ---- TdxBookmarkBase ----

bool TdxBookmarkBase::TdxHistoryNotificationsAccessor::ShouldChange(int32_t AHistoryNotificationId) const {
  // An id of 0 stands for no recorded change and never matches. The binary search relies on
  // AddChangeNotificationId keeping the list sorted.
  return FList && AHistoryNotificationId != 0 &&
         std::binary_search(FList->begin(), FList->end(), AHistoryNotificationId);
}

// Inserts at the lower bound, which keeps the ids sorted and free of duplicates. The list is
// created with the first id, so an interval without recorded removals carries none.
void TdxBookmarkBase::TdxHistoryNotificationsAccessor::AddChangeNotificationId(int32_t AHistoryNotificationId) {
  if (AHistoryNotificationId == 0) return;
  if (!FList) FList = std::make_unique<TdxNotificationIdList>();
  const auto place = std::lower_bound(FList->begin(), FList->end(), AHistoryNotificationId);
  if (place == FList->end() || *place != AHistoryNotificationId) FList->insert(place, AHistoryNotificationId);
}

TdxBookmarkBase::TdxBookmarkBase(TdxPieceTable* APieceTable, bool AForceUpdateInterval, int32_t AStart, int32_t AEnd)
    : TdxVisitableDocumentInterval(APieceTable), FForceUpdateInterval(AForceUpdateInterval) {
  SetStartCore(AStart);
  SetEndCore(AEnd);
}

TdxPieceTable* TdxBookmarkBase::GetPieceTable() const { return static_cast<TdxPieceTable*>(PieceTable()); }

// While the document's content is being set in deferred changes, position updates are skipped,
// unless the interval was created with AForceUpdateInterval. UpdateInterval goes round this check.
bool TdxBookmarkBase::ShouldUpdatePositions() const {
  if (FForceUpdateInterval) return true;
  const TdxCustomDocumentModelDeferredChanges* changes = GetDocumentModel()->DeferredChanges();
  return !changes || !changes->IsSetContentMode();
}

void TdxBookmarkBase::UpdateStartPosition() {
  if (ShouldUpdatePositions()) TdxVisitableDocumentInterval::UpdateStartPosition();
}

void TdxBookmarkBase::UpdateEndPosition() {
  if (ShouldUpdatePositions()) TdxVisitableDocumentInterval::UpdateEndPosition();
}

// Calls the inherited updates directly, so both ends are recalculated even in set content mode.
void TdxBookmarkBase::UpdateInterval() {
  TdxVisitableDocumentInterval::UpdateStartPosition();
  TdxVisitableDocumentInterval::UpdateEndPosition();
}

namespace {

// The run start and the position move by the same length, which keeps the offset inside the run
// unchanged.
void ShiftPosition(TdxDocumentModelPosition& APos, int32_t ADeltaRunIndex, int32_t ADeltaLength) {
  APos.SetRunIndex(APos.RunIndex() + ADeltaRunIndex);
  APos.SetRunStartLogPosition(APos.RunStartLogPosition() + ADeltaLength);
  APos.SetLogPosition(APos.LogPosition() + ADeltaLength);
}

// Text inserted at an end stays outside it unless the insertion undoes a removal
// recorded there.
bool FollowRunInserted(TdxDocumentModelPosition& APos, const TdxBookmarkBase::TdxHistoryNotificationsAccessor& AIds,
                       int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  // With a 5 character run inserted at index 3, a position in run 3 at offset 2 goes to run 4 and
  // 5 characters on. At offset 0 it stays where it is and so ends up before the new text, unless
  // the id was recorded for this end.
  const bool moves = ANewRunIndex < APos.RunIndex() ||
                     (ANewRunIndex == APos.RunIndex() &&
                      (APos.GetRunOffset() > 0 || AIds.ShouldChange(AHistoryNotificationId)));
  if (moves) ShiftPosition(APos, 1, ALength);
  return moves;
}

// Removing the run just before an end records the removal, so that its undo puts
// the end back after the restored text.
bool FollowRunRemoved(TdxDocumentModelPosition& APos, TdxBookmarkBase::TdxHistoryNotificationsAccessor& AIds,
                      int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  // A run behind the position leaves it alone. The result tells whether the position changed,
  // which the caller passes on to OnChanged.
  if (ARunIndex > APos.RunIndex()) return false;
  const int32_t offset = APos.GetRunOffset();
  if (ARunIndex == APos.RunIndex()) {
    // The position stood at the very start of the removed run, so the same run index and log
    // position now denote what followed that run.
    if (offset == 0) return false;
    // The position was inside the removed text and falls back to where that text began.
    APos.SetLogPosition(APos.RunStartLogPosition());
    return true;
  }
  // Say the position starts run 4 and run 3, 5 characters long, is removed under id 7: it moves to
  // the start of run 3 and 7 is recorded. When undo inserts run 3 under id 7, FollowRunInserted
  // finds the id and moves it back to run 4. With an offset above 0 no record is needed, as such a
  // position moves on insertion anyway.
  if (ARunIndex == APos.RunIndex() - 1 && offset == 0) AIds.AddChangeNotificationId(AHistoryNotificationId);
  ShiftPosition(APos, -1, -ALength);
  return true;
}

}  // namespace

// Equal ends can part on an insertion when just one of them has recorded the notification id.
// Unless FCanExpand is set, the end is then put back on the start, so that an empty interval does
// not take in the text.
void TdxBookmarkBase::KeepEmpty(bool AWasEmpty) {
  if (AWasEmpty && !FCanExpand && EndPosition() != StartPosition()) EndPosition().CopyFrom(StartPosition());
}

void TdxBookmarkBase::RunInserted(int32_t, int32_t ANewRunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  // Has to be read before either end moves, since KeepEmpty asks about the state before the
  // insertion.
  const bool wasEmpty = StartPosition() == EndPosition();
  TdxHistoryNotificationsAccessor startIds(FStartChangeNotificationIds);
  TdxHistoryNotificationsAccessor endIds(FEndChangeNotificationIds);
  const bool startChanged = FollowRunInserted(StartPosition(), startIds, ANewRunIndex, ALength, AHistoryNotificationId);
  const bool endChanged = FollowRunInserted(EndPosition(), endIds, ANewRunIndex, ALength, AHistoryNotificationId);
  KeepEmpty(wasEmpty);
  OnChanged(startChanged, endChanged);
}

// KeepEmpty is not needed here: how an end follows a removal depends on its position alone, so
// equal ends stay equal. The ids are only written, for a later undo.
void TdxBookmarkBase::RunRemoved(int32_t, int32_t ARunIndex, int32_t ALength, int32_t AHistoryNotificationId) {
  TdxHistoryNotificationsAccessor startIds(FStartChangeNotificationIds);
  TdxHistoryNotificationsAccessor endIds(FEndChangeNotificationIds);
  const bool startChanged = FollowRunRemoved(StartPosition(), startIds, ARunIndex, ALength, AHistoryNotificationId);
  const bool endChanged = FollowRunRemoved(EndPosition(), endIds, ARunIndex, ALength, AHistoryNotificationId);
  OnChanged(startChanged, endChanged);
}

// ---- TdxBookmark ----

bool TdxBookmark::IsNameValid(const TdxString& AName) {
  // Blanks around the name are ignored by the check but not removed from the name. Inside them a
  // letter must come first, followed by letters, digits or underscores: " Part_1 " passes, "1st"
  // and "a b" do not.
  size_t first = 0;
  size_t last = AName.size();
  while (first < last && TdxCharacter::IsWhiteSpace(AName[first])) ++first;
  while (last > first && TdxCharacter::IsWhiteSpace(AName[last - 1])) --last;
  // An empty name, or one of blanks alone, counts as valid.
  if (first == last) return true;
  if (!TdxCharacter::IsLetter(AName[first])) return false;
  return std::all_of(AName.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                     AName.begin() + static_cast<std::ptrdiff_t>(last),
                     [](char16_t ACh) { return TdxCharacter::IsLetterOrDigit(ACh) || ACh == u'_'; });
}

// An indexed bookmark must be renamed by its collection, because the index key is made from the
// name. Setting FName directly would leave the bookmark filed under its old name.
void TdxBookmark::SetName(const TdxString& AValue) {
  if (FIndexedBy)
    FIndexedBy->Rename(this, AValue);
  else
    FName = AValue;
}

void TdxBookmark::Delete(int32_t AIndex) { GetPieceTable()->DeleteBookmarkCore(AIndex); }

// ---- TdxRangePermission ----

TdxRangePermission::TdxRangePermission(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd)
    : TdxBookmarkBase(APieceTable, false, AStart, AEnd),
      FProperties(std::make_unique<TdxRangePermissionProperties>(APieceTable)) {}

// The new permission gets this one's properties index, so every piece made by Clone, Union and
// Subtract carries the properties of the permission it was called on.
std::unique_ptr<TdxRangePermission> TdxRangePermission::CreatePart(int32_t AStart, int32_t AEnd) const {
  auto result = std::make_unique<TdxRangePermission>(GetPieceTable(), AStart, AEnd);
  result->Properties().SetIndexInitial(GetPropertiesIndex());
  return result;
}

std::unique_ptr<TdxRangePermission> TdxRangePermission::Clone() const { return CreatePart(GetStart(), GetEnd()); }

// AOther contributes its extent only; its properties are dropped. Normalized ends are used so that
// a permission whose start lies behind its end is covered too.
std::unique_ptr<TdxRangePermission> TdxRangePermission::Union(const TdxRangePermission& AOther) const {
  return CreatePart(std::min(GetNormalizedStart(), AOther.GetNormalizedStart()),
                    std::max(GetNormalizedEnd(), AOther.GetNormalizedEnd()));
}

// The pieces are new objects in document order and this permission is left as it is: 0 to 10
// without 3 to 5 gives 0 to 3 and 5 to 10. The list is empty when AOther covers this permission,
// and holds a clone when they do not overlap.
std::vector<std::unique_ptr<TdxRangePermission>> TdxRangePermission::Subtract(const TdxRangePermission* AOther) const {
  std::vector<std::unique_ptr<TdxRangePermission>> result;
  if (!AOther || !IntersectsWithExcludingBounds(AOther)) {
    result.push_back(Clone());
    return result;
  }
  if (GetNormalizedStart() < AOther->GetNormalizedStart())
    result.push_back(CreatePart(GetNormalizedStart(), AOther->GetNormalizedStart()));
  if (GetNormalizedEnd() > AOther->GetNormalizedEnd())
    result.push_back(CreatePart(AOther->GetNormalizedEnd(), GetNormalizedEnd()));
  return result;
}

bool TdxRangePermission::IsGranted() const { return GetPieceTable()->IsPermissionGranted(*this); }

// The piece table is handed the permission itself, so the index is not needed.
void TdxRangePermission::Delete(int32_t) { GetPieceTable()->DeleteRangePermission(*this); }

// ---- collections ----

void TdxBookmarkBaseCollection::Clear() {
  // Going from the end keeps the remaining indexes valid while the collection shrinks.
  for (int32_t i = GetCount() - 1; i >= 0; --i) Delete(i, true);
}

void TdxBookmarkBaseCollection::UpdateIntervals() {
  for (int32_t i = 0; i < GetCount(); ++i) GetBookmarkBase(i)->UpdateInterval();
}

TdxBookmarkBaseList TdxBookmarkBaseCollection::GetEntireBookmarksCore(int32_t AStart, int32_t ALength) const {
  TdxBookmarkBaseList result;
  const int32_t end = AStart + ALength;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TdxBookmarkBase* item = GetBookmarkBase(i);
    // The last condition leaves out an empty interval at the far edge. For start 10 and length 5,
    // an interval from 12 to 12 or from 10 to 15 is taken, one from 15 to 15 is not. A length of 0
    // therefore finds nothing.
    if (item->GetStart() >= AStart && item->GetEnd() <= end && item->GetStart() < end) result.push_back(item);
  }
  return result;
}

// The index goes before the base class part of the collection does. Clearing the back pointers
// keeps a bookmark that is still around from renaming itself through an index that no longer
// exists.
TdxBookmarkCollection::~TdxBookmarkCollection() {
  for (const auto& [name, bookmarks] : FByUpperName)
    for (TdxBookmark* bookmark : bookmarks) bookmark->FIndexedBy = nullptr;
}

// The index finds the names that are equal but for case, and the exact comparison then picks among
// them. Names may repeat, and a bucket is in the order of adding and renaming, so the lowest index
// in the collection decides which bookmark counts as the first.
TdxBookmark* TdxBookmarkCollection::FindByName(const TdxString& AName) const {
  const auto found = FByUpperName.find(InvariantUpperCase(AName));
  if (found == FByUpperName.end()) return nullptr;
  TdxBookmark* first = nullptr;
  int32_t firstIndex = GetCount();
  for (TdxBookmark* bookmark : found->second) {
    if (bookmark->Name() != AName) continue;
    const int32_t index = IndexOfCore(bookmark);
    if (index < firstIndex) {
      first = bookmark;
      firstIndex = index;
    }
  }
  return first;
}

bool TdxBookmarkCollection::ContainsNameIgnoringCase(const TdxString& AName) const {
  // Testing for the key is enough because RemoveFromIndex erases a bucket once it is empty.
  return FByUpperName.contains(InvariantUpperCase(AName));
}

void TdxBookmarkCollection::InsertCore(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval) {
  // The pointer is taken before ownership passes to the base class, as AInterval is empty after
  // the move.
  auto* bookmark = static_cast<TdxBookmark*>(AInterval.get());
  TdxBookmarkBaseCollection::InsertCore(AIndex, std::move(AInterval));
  AddToIndex(bookmark);
}

std::unique_ptr<TdxDocumentInterval> TdxBookmarkCollection::DeleteCore(int32_t AIndex, bool ADestroy) {
  // Comes before the base call, which may destroy the bookmark whose name is needed to find its
  // bucket.
  RemoveFromIndex(GetItem(AIndex));
  return TdxBookmarkBaseCollection::DeleteCore(AIndex, ADestroy);
}

void TdxBookmarkCollection::AddToIndex(TdxBookmark* ABookmark) {
  FByUpperName[InvariantUpperCase(ABookmark->Name())].push_back(ABookmark);
  ABookmark->FIndexedBy = this;
}

// The bookmark must be in the index, under the name it has now; the bucket is used without
// checking that it was found.
void TdxBookmarkCollection::RemoveFromIndex(TdxBookmark* ABookmark) {
  const auto found = FByUpperName.find(InvariantUpperCase(ABookmark->Name()));
  std::erase(found->second, ABookmark);
  if (found->second.empty()) FByUpperName.erase(found);
  ABookmark->FIndexedBy = nullptr;
}

// The order matters: the old name is needed to find the old bucket, and the new one must be set
// before the bookmark is filed again.
void TdxBookmarkCollection::Rename(TdxBookmark* ABookmark, const TdxString& AName) {
  RemoveFromIndex(ABookmark);
  ABookmark->FName = AName;
  AddToIndex(ABookmark);
}

TdxRangePermissionCollection::TdxRangePermissionCollection(TdxCustomPieceTable* APieceTable)
    : TdxBookmarkBaseCollection(APieceTable) {}

TdxRangePermissionCollection::~TdxRangePermissionCollection() = default;

// The cached boundaries refer to the permissions themselves, so they are dropped whenever one is
// added or removed and are built again on the next demand.
void TdxRangePermissionCollection::OnDocumentIntervalInserted(int32_t AIndex) {
  FBoundaries.reset();
  TdxBookmarkBaseCollection::OnDocumentIntervalInserted(AIndex);
}

void TdxRangePermissionCollection::OnDocumentIntervalRemoved(int32_t AIndex) {
  FBoundaries.reset();
  TdxBookmarkBaseCollection::OnDocumentIntervalRemoved(AIndex);
}

// Two boundaries per permission are built on demand and kept between edits. Sorting on each call
// matters to the updater, which collects boundaries of equal position by looking at neighbours.
TdxVisitableDocumentIntervalBoundaryCollection& TdxRangePermissionCollection::Boundaries() {
  if (!FBoundaries) {
    FBoundaries = std::make_unique<TdxVisitableDocumentIntervalBoundaryCollection>();
    for (int32_t i = 0; i < GetCount(); ++i) {
      FBoundaries->Add(std::make_unique<TdxRangePermissionStartBoundary>(GetItem(i)));
      FBoundaries->Add(std::make_unique<TdxRangePermissionEndBoundary>(GetItem(i)));
    }
  }
  // Edits keep the order of positions but for the ties, so this is cheap.
  FBoundaries->Sort(TdxVisitableDocumentIntervalBoundaryCollection::CompareByPosition);
  return *FBoundaries;
}

void TdxRangePermissionCollection::OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                                 int32_t ANewRunIndex, int32_t ALength,
                                                 int32_t AHistoryNotificationId) {
  // Edits of another piece table do not concern these permissions, and without permissions there
  // is no need to build boundaries.
  if (APieceTable != PieceTable() || GetCount() == 0) return;
  TdxRangePermissionBoundaryUpdater(static_cast<TdxPieceTable*>(PieceTable()),
                                    std::make_unique<TdxRunInsertedUpdateStrategy>())
      .Update(Boundaries(), AParagraphIndex, AHistoryNotificationId, ALength, ANewRunIndex);
}

// Works like OnRunInserted but for text that was appended to an existing run. The id passed is 0,
// so no boundary is taken for one that replays a removal.
void TdxRangePermissionCollection::OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex,
                                               int32_t ARunIndex, int32_t ADeltaRunLength) {
  if (APieceTable != PieceTable() || GetCount() == 0) return;
  TdxRangePermissionBoundaryUpdater(static_cast<TdxPieceTable*>(PieceTable()),
                                    std::make_unique<TdxRunMergedUpdateStrategy>())
      .Update(Boundaries(), AParagraphIndex, 0, ADeltaRunLength, ARunIndex);
}

int32_t TdxRangePermissionCollectionEx::AddCore(std::unique_ptr<TdxDocumentInterval> AInterval) {
  std::unique_ptr<TdxRangePermission> added(static_cast<TdxRangePermission*>(AInterval.release()));
  // A permission that lies within an existing one adds nothing: it is destroyed here and the
  // collection stays as it was.
  if (Contains(added.get())) return 0;
  // The new permission grows with each one it absorbs: adding 3 to 22 to the permissions 0 to 5
  // and 20 to 30 first gives 3 to 30, then 0 to 30. Union is called on the existing permission, so
  // the result has the properties of the last one absorbed, that with the lowest index. Walking
  // down allows deleting on the way.
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    if (!GetItem(i)->IntersectsWith(added.get())) continue;
    added = GetItem(i)->Union(*added);
    Delete(i, true);
  }
  Insert(GetCount(), std::move(added));
  return GetCount() - 1;
}

// A permission that is itself in the collection is deleted whole. Any other one serves as a range
// to cut out of the permissions it overlaps, and the result is true even if there were none.
bool TdxRangePermissionCollectionEx::Remove(const TdxRangePermission* APermission) {
  if (!APermission) return false;
  const int32_t own = IndexOf(APermission);
  if (own >= 0) {
    Delete(own, true);
    return true;
  }
  for (int32_t i = GetCount() - 1; i >= 0; --i) {
    if (!GetItem(i)->IntersectsWithExcludingBounds(APermission)) continue;
    std::vector<std::unique_ptr<TdxRangePermission>> parts = GetItem(i)->Subtract(APermission);
    Delete(i, true);
    // The pieces take the place of the permission they came from. As the loop runs downwards, it
    // does not visit them again.
    for (size_t p = 0; p < parts.size(); ++p) Insert(i + static_cast<int32_t>(p), std::move(parts[p]));
  }
  return true;
}

// A permission counts as contained when a single stored one covers it; coverage by several
// together is not recognised.
bool TdxRangePermissionCollectionEx::Contains(const TdxRangePermission* APermission) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (GetItem(i) == APermission || GetItem(i)->Contains(APermission)) return true;
  return false;
}

// ---- boundaries ----

void TdxVisitableDocumentIntervalBoundaryCollection::CheckRange(int32_t AIndex, int32_t ACount) const {
  if (AIndex < 0 || ACount < 0 || AIndex + ACount > GetCount()) throw EPlatformArgument(u"Argument out of range");
}

// The pointers are borrowed, so the caller may reorder the returned list without disturbing the
// collection, as UpdateGroup does.
TdxBoundaryList TdxVisitableDocumentIntervalBoundaryCollection::GetRange(int32_t AIndex, int32_t ALength) const {
  CheckRange(AIndex, ALength);
  TdxBoundaryList result;
  for (int32_t i = AIndex; i < AIndex + ALength; ++i) result.push_back(FItems[i].get());
  return result;
}

void TdxVisitableDocumentIntervalBoundaryCollection::Sort(int32_t AIndex, int32_t ACount,
                                                          TdxBoundaryComparer AComparer) {
  CheckRange(AIndex, ACount);
  // The sort is not stable, so boundaries that compare equal end up in no defined order. Code that
  // depends on the order among ties needs a comparer that breaks them.
  std::sort(FItems.begin() + AIndex, FItems.begin() + AIndex + ACount,
            [AComparer](const auto& AX, const auto& AY) { return AComparer(*AX, *AY) < 0; });
}

namespace {

int32_t Sign(int32_t AValue) { return AValue < 0 ? -1 : (AValue > 0 ? 1 : 0); }

int32_t CompareOrder(const TdxVisitableDocumentIntervalBoundary& AX, const TdxVisitableDocumentIntervalBoundary& AY) {
  return Sign(static_cast<int32_t>(AX.GetOrder()) - static_cast<int32_t>(AY.GetOrder()));
}

}  // namespace

// Boundaries at one position compare equal here; UpdateGroup puts such ties in order by
// CompareByOrder.
int32_t TdxVisitableDocumentIntervalBoundaryCollection::CompareByPosition(
    const TdxVisitableDocumentIntervalBoundary& AX, const TdxVisitableDocumentIntervalBoundary& AY) {
  return Sign(AX.GetPosition().LogPosition() - AY.GetPosition().LogPosition());
}

// Among boundaries at one position, permissions that end there come before those that start there,
// because their own start is smaller.
int32_t TdxVisitableDocumentIntervalBoundaryCollection::CompareByOrder(const TdxVisitableDocumentIntervalBoundary& AX,
                                                                       const TdxVisitableDocumentIntervalBoundary& AY) {
  if (const int32_t byStart = Sign(AX.Interval()->GetNormalizedStart() - AY.Interval()->GetNormalizedStart()))
    return byStart;
  if (const int32_t byEnd = Sign(AX.Interval()->GetNormalizedEnd() - AY.Interval()->GetNormalizedEnd())) return byEnd;
  return CompareOrder(AX, AY);
}

// The interval number keeps the two boundaries of an empty interval together among others at the
// same position, and their kind then decides between them.
int32_t TdxVisitableDocumentIntervalBoundaryCollection::CompareByPositionAndIndex(
    const TdxVisitableDocumentIntervalBoundary& AX, const TdxVisitableDocumentIntervalBoundary& AY) {
  if (const int32_t byPosition = CompareByPosition(AX, AY)) return byPosition;
  if (const int32_t byIndex = Sign(AX.IntervalIndex() - AY.IntervalIndex())) return byIndex;
  return CompareOrder(AX, AY);
}

// ---- permission boundary updates ----

namespace {

// The cast holds because the updater is given boundaries made from range permissions.
TdxRangePermission& PermissionOf(TdxVisitableDocumentIntervalBoundary& ABoundary) {
  return static_cast<TdxRangePermission&>(*ABoundary.Interval());
}

void NotifyMoved(TdxVisitableDocumentIntervalBoundary& ABoundary) {
  const bool isStart = ABoundary.GetOrder() == TdxBookmarkBoundaryOrder::Start;
  PermissionOf(ABoundary).NotifyMoved(isStart, !isStart);
}

}  // namespace

// Only a boundary exactly at the place of insertion leaves a choice between staying before the new
// text and moving behind it.
bool TdxRunInsertedUpdateStrategy::IsBoundaryAffected(const TdxDocumentModelPosition& APosition,
                                                      int32_t ANewRunIndex) const {
  return APosition.RunIndex() == ANewRunIndex && APosition.GetRunOffset() == 0;
}

void TdxRunInsertedUpdateStrategy::ShiftBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary,
                                                 int32_t AParagraphIndex, int32_t AHistoryNotificationId,
                                                 int32_t ALength, int32_t ANewRunIndex) const {
  TdxDocumentModelPositionAnchor anchor(ABoundary.GetPosition());
  anchor.OnRunInserted(ABoundary.GetPosition().PieceTable(), AParagraphIndex, ANewRunIndex, ALength,
                       AHistoryNotificationId);
  // The permission is told only when the anchor reports a change, and only about the end that this
  // boundary stands for.
  if (anchor.PositionChanged()) NotifyMoved(ABoundary);
}

bool TdxRunMergedUpdateStrategy::IsBoundaryAffected(const TdxDocumentModelPosition& APosition,
                                                    int32_t ANewRunIndex) const {
  // The run at ANewRunIndex has grown at its end, so the boundary in question is the one at the
  // start of the run after it.
  return APosition.RunIndex() == ANewRunIndex + 1 && APosition.GetRunOffset() == 0;
}

void TdxRunMergedUpdateStrategy::ShiftBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary,
                                               int32_t AParagraphIndex, int32_t, int32_t ALength,
                                               int32_t ANewRunIndex) const {
  TdxDocumentModelPositionAnchor anchor(ABoundary.GetPosition());
  anchor.OnRunMerged(ABoundary.GetPosition().PieceTable(), AParagraphIndex, ANewRunIndex, ALength);
  if (anchor.PositionChanged()) NotifyMoved(ABoundary);
}

// Keeps the boundary before the merged text by placing it inside the grown run; its log position
// does not change.
void TdxRunMergedUpdateStrategy::RemainBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t,
                                                int32_t ALength, int32_t ANewRunIndex) const {
  TdxDocumentModelPosition& pos = ABoundary.GetPosition();
  const TdxRunBase& run = *pos.PieceTable()->Runs()->GetItem(ANewRunIndex);
  pos.SetRunIndex(ANewRunIndex);
  // The run's length already includes the merged text. If a run starting at 100 grew from 10 to 13
  // characters, a boundary at 110 gets 110 + 3 - 13 = 100 as its run start.
  pos.SetRunStartLogPosition(pos.LogPosition() + ALength - run.GetLength());
  // The boundary belonged to the following run, which may be in another paragraph.
  pos.SetParagraphIndex(run.Paragraph()->GetIndex());
  NotifyMoved(ABoundary);
}

// An end that follows takes the new text into its permission. Without document protection every
// end does so; under protection only the end of a granted permission does.
bool TdxRangePermissionBoundaryUpdater::ShouldFollow(const TdxVisitableDocumentIntervalBoundary& ABoundary) const {
  if (ABoundary.GetOrder() != TdxBookmarkBoundaryOrder::End) return false;
  if (!FPieceTable->GetDocumentModel()->GetIsDocumentProtectionEnabled()) return true;
  return static_cast<const TdxRangePermission&>(*ABoundary.Interval()).IsGranted();
}

// True when this end had recorded the removal that is now being undone. Such a boundary must go
// back behind the restored text whatever ShouldFollow says.
bool TdxRangePermissionBoundaryUpdater::ReplaysRemoval(const TdxVisitableDocumentIntervalBoundary& ABoundary,
                                                       int32_t AHistoryNotificationId) {
  const TdxBookmarkBase& interval = *ABoundary.Interval();
  const TdxNotificationIdList* ids = ABoundary.GetOrder() == TdxBookmarkBoundaryOrder::Start
                                         ? interval.GetStartChangeNotificationIds()
                                         : interval.GetEndChangeNotificationIds();
  return AHistoryNotificationId != 0 && ids && std::binary_search(ids->begin(), ids->end(), AHistoryNotificationId);
}

void TdxRangePermissionBoundaryUpdater::UpdateGroup(TdxBoundaryList& AGroup, int32_t AParagraphIndex,
                                                    int32_t AHistoryNotificationId, int32_t ALength,
                                                    int32_t ANewRunIndex) const {
  // Position alone cannot order this group, as its members share one; the extents of their
  // permissions do.
  std::sort(AGroup.begin(), AGroup.end(), [](const auto* AX, const auto* AY) {
    return TdxVisitableDocumentIntervalBoundaryCollection::CompareByOrder(*AX, *AY) < 0;
  });
  const auto follower =
      std::find_if(AGroup.begin(), AGroup.end(), [this](const auto* ABoundary) { return ShouldFollow(*ABoundary); });
  // The whole run of ends the follower stands in moves with it, and all after them.
  auto firstShifted = follower;
  // With a refused end, a granted end and a start at one place, the granted end is the follower
  // and the walk takes in the refused end before it, so all three move. A boundary of the other
  // kind stops the walk and stays. Without a follower firstShifted is the group's end and the
  // whole group stays.
  while (follower != AGroup.end() && firstShifted != AGroup.begin() &&
         (*(firstShifted - 1))->GetOrder() == (*follower)->GetOrder())
    --firstShifted;
  for (auto it = AGroup.begin(); it != AGroup.end(); ++it) {
    if (it < firstShifted)
      FUpdateStrategy->RemainBoundary(**it, AParagraphIndex, ALength, ANewRunIndex);
    else
      FUpdateStrategy->ShiftBoundary(**it, AParagraphIndex, AHistoryNotificationId, ALength, ANewRunIndex);
  }
}

// Needs the boundaries sorted by position. Those away from the edit, or replaying a removal, are
// moved one by one by the strategy; the others are decided as a group, since one permission's
// choice affects its neighbours.
void TdxRangePermissionBoundaryUpdater::Update(TdxVisitableDocumentIntervalBoundaryCollection& ABoundaries,
                                               int32_t AParagraphIndex, int32_t AHistoryNotificationId,
                                               int32_t ALength, int32_t ANewRunIndex) {
  const int32_t count = ABoundaries.GetCount();
  int32_t i = 0;
  while (i < count) {
    TdxVisitableDocumentIntervalBoundary& boundary = *ABoundaries.GetItem(i);
    if (!FUpdateStrategy->IsBoundaryAffected(boundary.GetPosition(), ANewRunIndex) ||
        ReplaysRemoval(boundary, AHistoryNotificationId)) {
      FUpdateStrategy->ShiftBoundary(boundary, AParagraphIndex, AHistoryNotificationId, ALength, ANewRunIndex);
      ++i;
      continue;
    }
    // Taken before anything in the group moves, because the extent of the group is found by
    // comparing with it.
    const int32_t logPosition = boundary.GetPosition().LogPosition();
    int32_t groupEnd = i + 1;
    while (groupEnd < count && ABoundaries.GetItem(groupEnd)->GetPosition().LogPosition() == logPosition) ++groupEnd;
    TdxBoundaryList group = ABoundaries.GetRange(i, groupEnd - i);
    UpdateGroup(group, AParagraphIndex, AHistoryNotificationId, ALength, ANewRunIndex);
    i = groupEnd;
  }
}

// ---- iterators ----

void TdxVisitableDocumentIntervalBoundaryIterator::PopulateBookmarksCore(TdxBookmarkBaseList& AList) const {
  for (TdxBookmark* bookmark : FPieceTable->GetBookmarks(FIncludeHiddenIntervals)) AList.push_back(bookmark);
}

void TdxVisitableDocumentIntervalBoundaryIterator::ClearBoundaries() { FVisitableDocumentIntervalBoundaries->Clear(); }

void TdxVisitableDocumentIntervalBoundaryIterator::SortBoundaries() {
  // Ties are broken by interval number, so SetIntervalIndex must have been called on the
  // boundaries before this.
  FVisitableDocumentIntervalBoundaries->Sort(TdxVisitableDocumentIntervalBoundaryCollection::CompareByPositionAndIndex);
}

void TdxVisitableDocumentIntervalBoundaryIterator::PopulateBoundariesCore() {
  // The overload taking a list only appends, so the clearing has to happen here for a repeated
  // call not to double the boundaries.
  ClearBoundaries();
  TdxBookmarkBaseList bookmarks;
  PopulateBookmarksCore(bookmarks);
  PopulateBoundariesCore(bookmarks);
  SortBoundaries();
}

void TdxVisitableDocumentIntervalBoundaryIterator::PopulateBoundariesCore(const TdxBookmarkBaseList& AList) {
  // The number given to an interval is its place in AList, counting those skipped as not visible.
  for (size_t i = 0; i < AList.size(); ++i) {
    if (!IsVisibleInterval(*AList[i])) continue;
    // Visiting an interval leaves its boundary in the factory, from which it is moved into the
    // collection below, so each interval gets a fresh pair.
    TdxVisitableDocumentIntervalStartBoundaryFactory start;
    TdxVisitableDocumentIntervalEndBoundaryFactory end;
    AList[i]->Visit(start);
    AList[i]->Visit(end);
    for (auto* boundary : {&start.FBoundary, &end.FBoundary}) {
      (*boundary)->SetIntervalIndex(static_cast<int32_t>(i));
      FVisitableDocumentIntervalBoundaries->Add(std::move(*boundary));
    }
  }
}

namespace {

TdxBookmarkBaseList RangePermissionsOf(const TdxPieceTable& APieceTable) {
  const TdxRangePermissionCollection& permissions = APieceTable.RangePermissions();
  TdxBookmarkBaseList result;
  for (int32_t i = 0; i < permissions.GetCount(); ++i) result.push_back(permissions.GetItem(i));
  return result;
}

}  // namespace

// Each list numbers its own intervals.
void TdxVisitableDocumentIntervalBasedObjectBoundaryIterator::PopulateBoundariesCore() {
  ClearBoundaries();
  TdxBookmarkBaseList bookmarks;
  PopulateBookmarksCore(bookmarks);
  // Both lists go into the same collection, which is sorted once at the end. A bookmark and a
  // permission can have the same number, in which case their kind of boundary decides a tie.
  PopulateBoundariesCore(bookmarks);
  PopulateBoundariesCore(RangePermissionsOf(*PieceTable()));
  SortBoundaries();
}

void TdxRangePermissionBoundaryIterator::PopulateBookmarksCore(TdxBookmarkBaseList& AList) const {
  AList = RangePermissionsOf(*PieceTable());
}

// Under document protection only permissions granted to the current state of the document are
// walked. The cast relies on PopulateBookmarksCore supplying nothing but range permissions.
bool TdxRangePermissionBoundaryIterator::IsVisibleInterval(const TdxBookmarkBase& AInterval) const {
  if (!PieceTable()->GetDocumentModel()->GetIsDocumentProtectionEnabled()) return true;
  return static_cast<const TdxRangePermission&>(AInterval).IsGranted();
}

// ---- colours ----

TdxAlphaColor TdxRangePermissionColorer::GetColor(const TdxRangePermission& APermission) {
  // User name and group together form the key, as in "user1:group1", or just "user1" without a
  // group. Permissions that agree in both share a colour.
  TdxString key = APermission.GetUserName();
  if (!APermission.GetGroup().empty()) key += u":" + APermission.GetGroup();
  const auto found = FRangeColors.find(key);
  if (found != FRangeColors.end()) return found->second;
  // A colour is asked for only when the key is new and is then remembered, so later calls for the
  // same user and group return the same one.
  const TdxAlphaColor color = TdxRangePermissionOptions::GetColor();
  FRangeColors.emplace(std::move(key), color);
  return color;
}
