#pragma once

// Bookmarks and range permissions: named and permitted ranges of a story whose ends
// follow its edits, their collections, the set operations on permissions, the
// boundaries (one end of one interval each) in document order, and the colours that
// tell permission owners apart.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxPieceTable;

// ---- the intervals ----

// A bookmark or a range permission. Insertions and removals move each end by its own
// rules: text inserted at an end stays outside it, unless an undo replays the removal
// recorded there, which puts the end back after the restored text.
class TdxBookmarkBase : public TdxVisitableDocumentInterval {
public:
  // Binds one end's list of the history ids at which that end must move.
  class TdxHistoryNotificationsAccessor {
  public:
    explicit TdxHistoryNotificationsAccessor(std::unique_ptr<TdxNotificationIdList>& AList) : FList(AList) {}
    bool ShouldChange(int32_t AHistoryNotificationId) const;
    // Ignores 0; keeps the list ascending, each id once.
    void AddChangeNotificationId(int32_t AHistoryNotificationId);

  private:
    std::unique_ptr<TdxNotificationIdList>& FList;
  };

  TdxBookmarkBase(TdxPieceTable* APieceTable, bool AForceUpdateInterval, int32_t AStart, int32_t AEnd);

  TdxPieceTable* GetPieceTable() const;
  bool CanExpand() const { return FCanExpand; }
  void SetCanExpand(bool AValue) { FCanExpand = AValue; }
  bool ForceUpdateInterval() const { return FForceUpdateInterval; }
  // Both ends recomputed from their log positions.
  void UpdateInterval();
  // The ends themselves, for the boundaries that move them.
  TdxDocumentModelPosition& StartPosition() { return MutableInterval().Start(); }
  TdxDocumentModelPosition& EndPosition() { return MutableInterval().End(); }
  void NotifyMoved(bool AStartChanged, bool AEndChanged) { OnChanged(AStartChanged, AEndChanged); }
  const TdxNotificationIdList* GetStartChangeNotificationIds() const { return FStartChangeNotificationIds.get(); }
  const TdxNotificationIdList* GetEndChangeNotificationIds() const { return FEndChangeNotificationIds.get(); }
  // Takes the interval out of its story's collection at AIndex.
  virtual void Delete(int32_t AIndex) = 0;

protected:
  // Positions are placed in their runs, except while content is set (the story
  // recomputes every interval at the end) unless the interval forces it.
  void UpdateStartPosition() override;
  void UpdateEndPosition() override;
  void RunInserted(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                   int32_t AHistoryNotificationId) override;
  void RunRemoved(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                  int32_t AHistoryNotificationId) override;
  void OnChangedCore(bool, bool) override {}

private:
  bool ShouldUpdatePositions() const;
  // An empty interval that may not expand keeps its end on its start.
  void KeepEmpty(bool AWasEmpty);

  bool FCanExpand = true;
  bool FForceUpdateInterval;
  std::unique_ptr<TdxNotificationIdList> FStartChangeNotificationIds;
  std::unique_ptr<TdxNotificationIdList> FEndChangeNotificationIds;
};

class TdxBookmarkCollection;

class TdxBookmark : public TdxBookmarkBase {
public:
  TdxBookmark(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd, bool AForceUpdateInterval = false)
      : TdxBookmarkBase(APieceTable, AForceUpdateInterval, AStart, AEnd) {}

  const TdxString& Name() const { return FName; }
  // Goes through the collection's name index while the bookmark is in a collection.
  void SetName(const TdxString& AValue);
  // Empty, or beginning with "_".
  bool GetIsHidden() const { return FName.empty() || FName.front() == u'_'; }
  // On the trimmed name: a letter first, then letters, digits and "_"; empty passes.
  static bool IsNameValid(const TdxString& AName);

  void Visit(IdxDocumentIntervalVisitor& AVisitor) override { AVisitor.Visit(*this); }
  void Delete(int32_t AIndex) override;

private:
  friend class TdxBookmarkCollection;

  TdxString FName;
  TdxBookmarkCollection* FIndexedBy = nullptr;
};

// A range that one user or group may edit while the document is protected.
class TdxRangePermission : public TdxBookmarkBase {
public:
  TdxRangePermission(TdxPieceTable* APieceTable, int32_t AStart, int32_t AEnd);

  TdxRangePermissionProperties& Properties() const { return *FProperties; }
  int32_t GetPropertiesIndex() const { return FProperties->GetIndex(); }
  const TdxString& GetUserName() const { return FProperties->GetUserName(); }
  void SetUserName(const TdxString& AValue) { FProperties->SetUserName(AValue); }
  const TdxString& GetGroup() const { return FProperties->GetGroup(); }
  void SetGroup(const TdxString& AValue) { FProperties->SetGroup(AValue); }

  // The same range and properties.
  std::unique_ptr<TdxRangePermission> Clone() const;
  // From the smaller start to the larger end, with this permission's properties.
  std::unique_ptr<TdxRangePermission> Union(const TdxRangePermission& AOther) const;
  // What remains of this permission outside AOther (none, one or two parts).
  std::vector<std::unique_ptr<TdxRangePermission>> Subtract(const TdxRangePermission* AOther) const;
  bool IsGranted() const;

  void Visit(IdxDocumentIntervalVisitor& AVisitor) override { AVisitor.Visit(*this); }
  void Delete(int32_t AIndex) override;

private:
  std::unique_ptr<TdxRangePermission> CreatePart(int32_t AStart, int32_t AEnd) const;

  std::unique_ptr<TdxRangePermissionProperties> FProperties;
};

// A bookmark with positions resolved, as readers and writers carry it.
struct TdxBookmarkInfo {
  TdxBookmark* FBookmark = nullptr;
  int32_t FStartPosition = 0;
  int32_t FEndPosition = 0;
};

using TdxBookmarkBaseList = std::vector<TdxBookmarkBase*>;
using TdxBookmarkList = std::vector<TdxBookmark*>;
using TdxRangePermissionList = std::vector<TdxRangePermission*>;

// ---- the collections ----

class TdxBookmarkBaseCollection : public TdxDocumentIntervalCollection {
public:
  using TdxDocumentIntervalCollection::TdxDocumentIntervalCollection;

  TdxBookmarkBase* GetBookmarkBase(int32_t AIndex) const { return static_cast<TdxBookmarkBase*>(GetItem(AIndex)); }
  void Clear();
  void UpdateIntervals();
  // The items with start >= AStart, end <= AStart + ALength and start < AStart + ALength.
  TdxBookmarkBaseList GetEntireBookmarksCore(int32_t AStart, int32_t ALength) const;
};

// Holds bookmarks only, with an index by upper-cased name so that finding a name and
// making one unique cost a lookup, not a walk over every bookmark.
class TdxBookmarkCollection : public TdxBookmarkBaseCollection {
public:
  using TdxBookmarkBaseCollection::TdxBookmarkBaseCollection;
  ~TdxBookmarkCollection() override;

  TdxBookmark* GetItem(int32_t AIndex) const { return static_cast<TdxBookmark*>(GetBookmarkBase(AIndex)); }
  // The first of that name exactly, letter case included; none when absent.
  TdxBookmark* FindByName(const TdxString& AName) const;
  // Whether a bookmark has this name in any letter case.
  bool ContainsNameIgnoringCase(const TdxString& AName) const;

protected:
  void InsertCore(int32_t AIndex, std::unique_ptr<TdxDocumentInterval> AInterval) override;
  std::unique_ptr<TdxDocumentInterval> DeleteCore(int32_t AIndex, bool ADestroy) override;

private:
  friend class TdxBookmark;

  void AddToIndex(TdxBookmark* ABookmark);
  void RemoveFromIndex(TdxBookmark* ABookmark);
  void Rename(TdxBookmark* ABookmark, const TdxString& AName);

  std::unordered_map<TdxString, std::vector<TdxBookmark*>> FByUpperName;
};

class TdxVisitableDocumentIntervalBoundaryCollection;

// Holds range permissions only. Their ends follow insertions and merges as a group
// at each place, so that text typed at the end of a range the user may edit joins
// that range; the boundary list is rebuilt after any permission comes or goes.
class TdxRangePermissionCollection : public TdxBookmarkBaseCollection {
public:
  explicit TdxRangePermissionCollection(TdxCustomPieceTable* APieceTable);
  ~TdxRangePermissionCollection() override;

  TdxRangePermission* GetItem(int32_t AIndex) const {
    return static_cast<TdxRangePermission*>(GetBookmarkBase(AIndex));
  }

  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;

protected:
  void OnDocumentIntervalInserted(int32_t AIndex) override;
  void OnDocumentIntervalRemoved(int32_t AIndex) override;

private:
  TdxVisitableDocumentIntervalBoundaryCollection& Boundaries();

  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryCollection> FBoundaries;
};

// A working list of permissions kept apart from any story's collection: in list
// order, with set operations over ranges only (users and groups are not compared).
class TdxRangePermissionCollectionEx : public TdxRangePermissionCollection {
public:
  using TdxRangePermissionCollection::TdxRangePermissionCollection;
  // A member of the list goes away; for any other range every member it overlaps
  // (bounds excluded) keeps only what lies outside it. False for none.
  virtual bool Remove(const TdxRangePermission* APermission);
  // A member, or lying inside one.
  virtual bool Contains(const TdxRangePermission* APermission) const;

protected:
  // A permission already contained goes away and 0 is answered; otherwise it is
  // united with every member that meets it, which go, and the union is appended.
  int32_t AddCore(std::unique_ptr<TdxDocumentInterval> AInterval) override;
};

// Both own their items: a permission moved into one is moved out again to go back.
class TdxRangePermissionMergedCollection : public TdxRangePermissionCollectionEx {
public:
  using TdxRangePermissionCollectionEx::TdxRangePermissionCollectionEx;
};

class TdxOwnedRangePermissionMergedCollection : public TdxRangePermissionMergedCollection {
public:
  using TdxRangePermissionMergedCollection::TdxRangePermissionMergedCollection;
};

// ---- boundaries ----

enum class TdxBookmarkBoundaryOrder : uint8_t { Start = 0, End = 1 };

// What writes the ends of bookmarks and permissions where they fall among the runs.
class IdxDocumentIntervalBoundaryExporter {
public:
  virtual ~IdxDocumentIntervalBoundaryExporter() = default;
  virtual void ExportBookmarkStart(TdxBookmark& ABookmark) = 0;
  virtual void ExportBookmarkEnd(TdxBookmark& ABookmark) = 0;
  virtual void ExportRangePermissionStart(TdxRangePermission& APermission) = 0;
  virtual void ExportRangePermissionEnd(TdxRangePermission& APermission) = 0;
};

// One end of one interval. The layout makes the start or end box by the order.
class TdxVisitableDocumentIntervalBoundary {
public:
  explicit TdxVisitableDocumentIntervalBoundary(TdxBookmarkBase* AInterval) : FInterval(AInterval) {}
  TdxVisitableDocumentIntervalBoundary(const TdxVisitableDocumentIntervalBoundary&) = delete;
  TdxVisitableDocumentIntervalBoundary& operator=(const TdxVisitableDocumentIntervalBoundary&) = delete;
  virtual ~TdxVisitableDocumentIntervalBoundary() = default;

  TdxBookmarkBase* Interval() const { return FInterval; }
  int32_t IntervalIndex() const { return FIntervalIndex; }
  void SetIntervalIndex(int32_t AValue) { FIntervalIndex = AValue; }

  virtual TdxBookmarkBoundaryOrder GetOrder() const = 0;
  // The interval's own end, not a copy.
  virtual TdxDocumentModelPosition& GetPosition() const = 0;
  virtual void Export(IdxDocumentIntervalBoundaryExporter& AExporter) = 0;

private:
  TdxBookmarkBase* FInterval;
  int32_t FIntervalIndex = -1;
};

// The start or end (AOrder) of an interval of kind TInterval.
template <class TInterval, TdxBookmarkBoundaryOrder AOrder>
class TdxIntervalBoundary : public TdxVisitableDocumentIntervalBoundary {
public:
  explicit TdxIntervalBoundary(TInterval* AInterval) : TdxVisitableDocumentIntervalBoundary(AInterval) {}
  TInterval& Typed() const { return static_cast<TInterval&>(*Interval()); }
  TdxBookmarkBoundaryOrder GetOrder() const override { return AOrder; }
  TdxDocumentModelPosition& GetPosition() const override {
    return AOrder == TdxBookmarkBoundaryOrder::Start ? Typed().StartPosition() : Typed().EndPosition();
  }
};

class TdxBookmarkStartBoundary : public TdxIntervalBoundary<TdxBookmark, TdxBookmarkBoundaryOrder::Start> {
public:
  using TdxIntervalBoundary::TdxIntervalBoundary;
  void Export(IdxDocumentIntervalBoundaryExporter& AExporter) override { AExporter.ExportBookmarkStart(Typed()); }
};

class TdxBookmarkEndBoundary : public TdxIntervalBoundary<TdxBookmark, TdxBookmarkBoundaryOrder::End> {
public:
  using TdxIntervalBoundary::TdxIntervalBoundary;
  void Export(IdxDocumentIntervalBoundaryExporter& AExporter) override { AExporter.ExportBookmarkEnd(Typed()); }
};

class TdxRangePermissionStartBoundary
    : public TdxIntervalBoundary<TdxRangePermission, TdxBookmarkBoundaryOrder::Start> {
public:
  using TdxIntervalBoundary::TdxIntervalBoundary;
  void Export(IdxDocumentIntervalBoundaryExporter& AExporter) override {
    AExporter.ExportRangePermissionStart(Typed());
  }
};

class TdxRangePermissionEndBoundary : public TdxIntervalBoundary<TdxRangePermission, TdxBookmarkBoundaryOrder::End> {
public:
  using TdxIntervalBoundary::TdxIntervalBoundary;
  void Export(IdxDocumentIntervalBoundaryExporter& AExporter) override {
    AExporter.ExportRangePermissionEnd(Typed());
  }
};

using TdxBoundaryList = std::vector<TdxVisitableDocumentIntervalBoundary*>;
// Negative when the first comes first.
using TdxBoundaryComparer =
    int32_t (*)(const TdxVisitableDocumentIntervalBoundary&, const TdxVisitableDocumentIntervalBoundary&);

class TdxVisitableDocumentIntervalBoundaryCollection {
public:
  void Add(std::unique_ptr<TdxVisitableDocumentIntervalBoundary> ABoundary) { FItems.push_back(std::move(ABoundary)); }
  void Clear() { FItems.clear(); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxVisitableDocumentIntervalBoundary* GetItem(int32_t AIndex) const { return FItems[AIndex].get(); }
  // A slice outside the list raises the argument error "Argument out of range".
  TdxBoundaryList GetRange(int32_t AIndex, int32_t ALength) const;
  // Not stable.
  void Sort(int32_t AIndex, int32_t ACount, TdxBoundaryComparer AComparer);
  void Sort(TdxBoundaryComparer AComparer) { Sort(0, GetCount(), AComparer); }

  // By log position.
  static int32_t CompareByPosition(const TdxVisitableDocumentIntervalBoundary& AX,
                                   const TdxVisitableDocumentIntervalBoundary& AY);
  // By normalized start, normalized end, then start before end.
  static int32_t CompareByOrder(const TdxVisitableDocumentIntervalBoundary& AX,
                                const TdxVisitableDocumentIntervalBoundary& AY);
  // By log position, interval index, then start before end.
  static int32_t CompareByPositionAndIndex(const TdxVisitableDocumentIntervalBoundary& AX,
                                           const TdxVisitableDocumentIntervalBoundary& AY);

private:
  void CheckRange(int32_t AIndex, int32_t ACount) const;

  std::vector<std::unique_ptr<TdxVisitableDocumentIntervalBoundary>> FItems;
};

// Visitors that make the start or the end boundary of what they visit.
class TdxVisitableDocumentIntervalStartBoundaryFactory : public IdxDocumentIntervalVisitor {
public:
  void Visit(TdxBookmark& ABookmark) override { FBoundary = std::make_unique<TdxBookmarkStartBoundary>(&ABookmark); }
  void Visit(TdxRangePermission& APermission) override {
    FBoundary = std::make_unique<TdxRangePermissionStartBoundary>(&APermission);
  }
  std::unique_ptr<TdxVisitableDocumentIntervalBoundary> FBoundary;
};

class TdxVisitableDocumentIntervalEndBoundaryFactory : public IdxDocumentIntervalVisitor {
public:
  void Visit(TdxBookmark& ABookmark) override { FBoundary = std::make_unique<TdxBookmarkEndBoundary>(&ABookmark); }
  void Visit(TdxRangePermission& APermission) override {
    FBoundary = std::make_unique<TdxRangePermissionEndBoundary>(&APermission);
  }
  std::unique_ptr<TdxVisitableDocumentIntervalBoundary> FBoundary;
};

// Moves a story's permission boundaries over an insertion or a merge of runs.
class TdxRangePermissionBoundaryUpdateStrategy {
public:
  virtual ~TdxRangePermissionBoundaryUpdateStrategy() = default;
  // Exactly at the edit: such boundaries move as a group.
  virtual bool IsBoundaryAffected(const TdxDocumentModelPosition& APosition, int32_t ANewRunIndex) const = 0;
  virtual void ShiftBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AParagraphIndex,
                             int32_t AHistoryNotificationId, int32_t ALength, int32_t ANewRunIndex) const = 0;
  virtual void RemainBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AParagraphIndex,
                              int32_t ALength, int32_t ANewRunIndex) const = 0;
};

class TdxRunInsertedUpdateStrategy : public TdxRangePermissionBoundaryUpdateStrategy {
public:
  bool IsBoundaryAffected(const TdxDocumentModelPosition& APosition, int32_t ANewRunIndex) const override;
  void ShiftBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AParagraphIndex,
                     int32_t AHistoryNotificationId, int32_t ALength, int32_t ANewRunIndex) const override;
  void RemainBoundary(TdxVisitableDocumentIntervalBoundary&, int32_t, int32_t, int32_t) const override {}
};

class TdxRunMergedUpdateStrategy : public TdxRangePermissionBoundaryUpdateStrategy {
public:
  bool IsBoundaryAffected(const TdxDocumentModelPosition& APosition, int32_t ANewRunIndex) const override;
  void ShiftBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AParagraphIndex,
                     int32_t AHistoryNotificationId, int32_t ALength, int32_t ANewRunIndex) const override;
  void RemainBoundary(TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AParagraphIndex, int32_t ALength,
                      int32_t ANewRunIndex) const override;
};

class TdxRangePermissionBoundaryUpdater {
public:
  TdxRangePermissionBoundaryUpdater(TdxPieceTable* APieceTable,
                                    std::unique_ptr<TdxRangePermissionBoundaryUpdateStrategy> AUpdateStrategy)
      : FPieceTable(APieceTable), FUpdateStrategy(std::move(AUpdateStrategy)) {}
  void Update(TdxVisitableDocumentIntervalBoundaryCollection& ABoundaries, int32_t AParagraphIndex,
              int32_t AHistoryNotificationId, int32_t ALength, int32_t ANewRunIndex);

private:
  // An undo re-inserting text whose removal was recorded at the end: the end goes back
  // after it, so that undo gives the range its old extent.
  static bool ReplaysRemoval(const TdxVisitableDocumentIntervalBoundary& ABoundary, int32_t AHistoryNotificationId);
  // An end the edit should join: granted to the user, or any end without protection.
  bool ShouldFollow(const TdxVisitableDocumentIntervalBoundary& ABoundary) const;
  // Orders the boundaries at one place and shifts or keeps each of them.
  void UpdateGroup(TdxBoundaryList& AGroup, int32_t AParagraphIndex, int32_t AHistoryNotificationId, int32_t ALength,
                   int32_t ANewRunIndex) const;

  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxRangePermissionBoundaryUpdateStrategy> FUpdateStrategy;
};

// ---- iterators ----

// The starts and ends of a story's intervals in document order: by log position,
// then interval index, then start before end.
class TdxVisitableDocumentIntervalBoundaryIterator {
public:
  // Populated and sorted at once; each kind's constructor populates again by its own
  // rules, as a constructor reaches only its own class's overrides.
  TdxVisitableDocumentIntervalBoundaryIterator(TdxPieceTable* APieceTable, bool AIncludeHiddenIntervals)
      : FPieceTable(APieceTable), FIncludeHiddenIntervals(AIncludeHiddenIntervals) {
    TdxVisitableDocumentIntervalBoundaryIterator::PopulateBoundariesCore();
  }
  TdxVisitableDocumentIntervalBoundaryIterator(const TdxVisitableDocumentIntervalBoundaryIterator&) = delete;
  TdxVisitableDocumentIntervalBoundaryIterator& operator=(const TdxVisitableDocumentIntervalBoundaryIterator&) =
      delete;
  virtual ~TdxVisitableDocumentIntervalBoundaryIterator() = default;

  bool IsDone() const { return FCurrentIndex >= FVisitableDocumentIntervalBoundaries->GetCount(); }
  TdxVisitableDocumentIntervalBoundary* InternalGetCurrent() const {
    return FVisitableDocumentIntervalBoundaries->GetItem(FCurrentIndex);
  }
  void MoveNext() { ++FCurrentIndex; }
  void Reset() { FCurrentIndex = 0; }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

protected:
  virtual void PopulateBookmarksCore(TdxBookmarkBaseList& AList) const;
  virtual void PopulateBoundariesCore();
  // Both ends of each visible interval of the list, with its index in the list.
  virtual void PopulateBoundariesCore(const TdxBookmarkBaseList& AList);
  virtual bool IsVisibleInterval(const TdxBookmarkBase&) const { return true; }
  bool IncludeHiddenIntervals() const { return FIncludeHiddenIntervals; }
  void ClearBoundaries();
  // In document order.
  void SortBoundaries();

private:
  int32_t FCurrentIndex = 0;
  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxVisitableDocumentIntervalBoundaryCollection> FVisitableDocumentIntervalBoundaries =
      std::make_unique<TdxVisitableDocumentIntervalBoundaryCollection>();
  bool FIncludeHiddenIntervals;
};

// The bookmarks, then the range permissions.
class TdxVisitableDocumentIntervalBasedObjectBoundaryIterator : public TdxVisitableDocumentIntervalBoundaryIterator {
public:
  TdxVisitableDocumentIntervalBasedObjectBoundaryIterator(TdxPieceTable* APieceTable, bool AIncludeHiddenIntervals)
      : TdxVisitableDocumentIntervalBoundaryIterator(APieceTable, AIncludeHiddenIntervals) {
    TdxVisitableDocumentIntervalBasedObjectBoundaryIterator::PopulateBoundariesCore();
  }

protected:
  using TdxVisitableDocumentIntervalBoundaryIterator::PopulateBoundariesCore;
  void PopulateBoundariesCore() override;
};

// The range permissions only; under protection only those granted to the user.
class TdxRangePermissionBoundaryIterator : public TdxVisitableDocumentIntervalBoundaryIterator {
public:
  TdxRangePermissionBoundaryIterator(TdxPieceTable* APieceTable, bool AIncludeHiddenIntervals)
      : TdxVisitableDocumentIntervalBoundaryIterator(APieceTable, AIncludeHiddenIntervals) {
    PopulateBoundariesCore();
  }

protected:
  void PopulateBookmarksCore(TdxBookmarkBaseList& AList) const override;
  bool IsVisibleInterval(const TdxBookmarkBase& AInterval) const override;
};

// ---- colours ----

// One colour per permission owner (user, and ":" and the group when there is one),
// taken from the process-wide cycle when the owner is new.
class TdxRangePermissionColorer {
public:
  TdxAlphaColor GetColor(const TdxRangePermission& APermission);
  // Forgets the owners; the cycle goes on where it was.
  void Reset() { FRangeColors.clear(); }

private:
  std::unordered_map<TdxString, TdxAlphaColor> FRangeColors;
};
