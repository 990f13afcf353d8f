/*
 * Checks objects that hold an index into a shared cache of unique values instead of the value
 * itself. A setter changes a copy of the value, looks it up or files it in the cache, then moves
 * the object to that index through the history, which also reports the change to the model.
 * Between BeginUpdate and EndUpdate the changes gather in a working copy and give a single index
 * change at the end; BeginInit and EndInit do the same without history or report. The small number
 * family declared first has hooks that count calls, and the fixture ties it to a test model that
 * records what is reported.
 */
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using velmo::test::TReportedChange;
using velmo::test::TTestDocumentModel;

// A family of one number, declared the way every family is: its record, its cache
// with a default in model units, and its property object.
class TNumberInfo : public TdxCloneable<TNumberInfo> {
public:
  int32_t Value = 0;
  void CopyFrom(const TNumberInfo& ASource) { Value = ASource.Value; }
  bool Equals(const TNumberInfo& AOther) const { return Value == AOther.Value; }
  // Few hash codes, so that unequal numbers share them.
  uint32_t GetHashCode() const { return static_cast<uint32_t>(Value) % 3u; }
};

class TNumberCache : public TdxUniqueItemsCache<TNumberInfo> {
public:
  // AWithDefault chooses between a cache that starts with one item and an empty one, whose index 0
  // is not valid.
  TNumberCache(TdxCustomDocumentModel* ADocumentModel, bool AWithDefault)
      : TdxUniqueItemsCache<TNumberInfo>(ADocumentModel), FWithDefault(AWithDefault) {}

protected:
  std::unique_ptr<TNumberInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    if (!FWithDefault) return nullptr;
    auto result = std::make_unique<TNumberInfo>();
    // One point is 20 units in the test model, which is why the tests find 20 at index 0.
    result->Value = AUnitConverter.PointsToModelUnits(1);
    return result;
  }

private:
  bool FWithDefault;
};

// A family that appends its first items itself, two of them equal.
class TTwinNumberCache : public TdxUniqueItemsCache<TNumberInfo> {
public:
  using TdxUniqueItemsCache<TNumberInfo>::TdxUniqueItemsCache;

protected:
  // Replaces the usual start with a single default. The values land at indexes 0 to 3 as listed,
  // because AppendItem does not look for an equal item first.
  void InitItems(const IdxDocumentModelUnitConverter&) override {
    for (const int32_t value : {20, 4, 20, 7}) {
      auto item = std::make_unique<TNumberInfo>();
      item->Value = value;
      AppendItem(std::move(item));
    }
  }
  std::unique_ptr<TNumberInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override { return nullptr; }
};

// The two sets differ so that a report shows where it came from: a single setter gives Redraw, the
// end of a batch gives ResetPrimaryLayout.
const TdxDocumentModelChangeActions ValueActions{TdxDocumentModelChangeAction::Redraw};
const TdxDocumentModelChangeActions WholeValueActions{TdxDocumentModelChangeAction::ResetPrimaryLayout};

class TNumberProperties : public TzaDiveDizuIndexBasedObject<TNumberInfo> {
public:
  // The cache is held by reference and has to outlive the object.
  TNumberProperties(TdxCustomPieceTable* APieceTable, TNumberCache& ACache)
      : TzaDiveDizuIndexBasedObject<TNumberInfo>(APieceTable), FCache(ACache) {}

  int32_t GetValue() const { return GetInfo().Value; }
  void SetValue(int32_t AValue) {
    // The lambda changes the copy it is given and returns the actions to report. It captures
    // nothing; the new value is passed in as an argument.
    SetPropertyValue(
        [](TNumberInfo& AInfo, int32_t AValue) {
          AInfo.Value = AValue;
          return ValueActions;
        },
        AValue);
  }

  // While this is null, the affected range comes from the subscribers of OnObtainAffectedRange.
  IdxObtainAffectedRangeListener* Listener = nullptr;
  int Assignments = 0;
  int IndexChanges = 0;
  bool FailIndexChange = false;

protected:
  TdxUniqueItemsCache<TNumberInfo>& GetCache(TdxCustomDocumentModel&) const override { return FCache; }
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override { return WholeValueActions; }
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override { return Listener; }
  void OnEndAssign() override { ++Assignments; }
  void OnIndexChanged() override {
    ++IndexChanges;
    // Thrown after the count is raised, from within the execution of the history item, to test the
    // clean-up on that path.
    if (FailIndexChange) throw std::runtime_error("index change failed");
  }

private:
  TNumberCache& FCache;
};

class TRangeListener : public IdxObtainAffectedRangeListener {
public:
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override {
    ++Calls;
    // The range 3 to 4 differs from the 0 to 5 of the fixture's subscriber, so a report tells
    // which of the two was asked.
    E.SetStart(3);
    E.SetEnd(4);
  }
  int Calls = 0;
};

class IndexBasedObject : public ::testing::Test {
protected:
  IndexBasedObject() {
    Properties.OnObtainAffectedRange().Add([this](TdxIndexBasedObject* ASender, TdxObtainAffectedRangeEventArgs& E) {
      EXPECT_EQ(ASender, &Properties);
      E.SetStart(0);
      E.SetEnd(5);
    });
  }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  TTestDocumentModel Model;
  // The order of these members matters: the cache needs the model and Properties needs both, and
  // they are destroyed in reverse. Create is used because a base class constructor could not reach
  // the overrides that supply the first items.
  std::unique_ptr<TNumberCache> Cache =
      TdxUniqueItemsCache<TNumberInfo>::Create<TNumberCache>(Model.UnitConverter(), &Model, true);
  TNumberProperties Properties{Model.GetMainPart(), *Cache};
};

TEST_F(IndexBasedObject, TheCacheStartsWithItsDefaultInModelUnits) {
  EXPECT_EQ(Cache->GetCount(), 1);
  EXPECT_EQ(Cache->GetDefaultItem().Value, 20);
  EXPECT_EQ(Properties.GetIndex(), 0);
  EXPECT_EQ(Properties.GetValue(), 20);
}

TEST_F(IndexBasedObject, ACacheWithoutDefaultStartsEmpty) {
  auto empty = TdxUniqueItemsCache<TNumberInfo>::Create<TNumberCache>(Model.UnitConverter(), &Model, false);
  EXPECT_EQ(empty->GetCount(), 0);
  EXPECT_FALSE(empty->IsIndexValid(0));
}

TEST_F(IndexBasedObject, LookupFindsEqualItemsAndAppendsCopiesOfNewOnes) {
  TNumberInfo item;
  item.Value = 20;
  EXPECT_EQ(Cache->GetItemIndex(item), 0);
  item.Value = 5;
  EXPECT_EQ(Cache->AddItem(item), 1);
  // Had the cache kept a reference to the caller's item, this line would turn the filed 5 into 6.
  item.Value = 6;  // the cache kept a copy
  EXPECT_EQ(Cache->GetItem(1).Value, 5);
  EXPECT_EQ(Cache->GetItemIndex(item), 2);
  EXPECT_EQ(Cache->GetCount(), 3);
}

// 4, 7, 10 and 13 share a hash code; the newer of the two 20s is met first, as a scan
// from the newest item meets it.
TEST_F(IndexBasedObject, LookupAnswersTheNewestEqualItemAmongThoseSharingItsHashCode) {
  auto cache = TdxUniqueItemsCache<TNumberInfo>::Create<TTwinNumberCache>(Model.UnitConverter(), &Model);
  const struct {
    int32_t Value;
    // The cache starts as 20, 4, 20, 7, so 20 is answered with index 2 and not 0. The first
    // lookups of 10 and 13 append them at 4 and 5; the later lookup of 10 finds index 4 again.
    // That makes four first items and two new ones, six in all.
    int32_t Index;
  } lookups[] = {{20, 2}, {4, 1}, {7, 3}, {10, 4}, {4, 1}, {13, 5}, {7, 3}, {10, 4}, {20, 2}};
  TNumberInfo item;
  for (const auto& lookup : lookups) {
    item.Value = lookup.Value;
    EXPECT_EQ(cache->GetItemIndex(item), lookup.Index) << lookup.Value;
  }
  EXPECT_EQ(cache->GetCount(), 6);
}

TEST_F(IndexBasedObject, AnIndexOutsideTheCacheRaises) {
  EXPECT_THROW(Cache->GetItem(1), EzaDiveDizuException);
  EXPECT_THROW(Cache->GetItem(-1), EzaDiveDizuException);
}

TEST_F(IndexBasedObject, ASetterRecordsOneIndexChangeAndUndoReportsTheSameActions) {
  Properties.SetValue(7);
  EXPECT_EQ(Properties.GetIndex(), 1);
  EXPECT_EQ(Properties.GetValue(), 7);
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Properties.Assignments, 1);
  Model.Undo();
  EXPECT_EQ(Properties.GetIndex(), 0);
  Model.Redo();
  EXPECT_EQ(Properties.GetIndex(), 1);
  const TReportedChange change{ValueActions, 0, 5};
  // The three entries come from the setter, the undo and the redo, with equal actions and range
  // each time.
  EXPECT_EQ(Model.Reported, (std::vector{change, change, change}));
}

TEST_F(IndexBasedObject, AnUnchangedValueRecordsNothing) {
  // 20 is the value already held, so the setter stops before the history, the hooks and the cache.
  Properties.SetValue(20);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Properties.Assignments, 0);
  EXPECT_EQ(Cache->GetCount(), 1);
}

TEST_F(IndexBasedObject, EqualValuesShareOneIndex) {
  TNumberProperties other(Model.GetMainPart(), *Cache);
  Properties.SetValue(9);
  other.SetValue(9);
  EXPECT_EQ(other.GetIndex(), Properties.GetIndex());
  EXPECT_EQ(Cache->GetCount(), 2);
}

TEST_F(IndexBasedObject, WithoutListenerOrSubscriberNothingIsReportedButTheChangeIsRecorded) {
  // This object has no listener, and the fixture subscribes only to Properties, so nobody can name
  // a range for it.
  TNumberProperties silent(Model.GetMainPart(), *Cache);
  silent.SetValue(3);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(silent.IndexChanges, 1);
}

TEST_F(IndexBasedObject, TheOwnersListenerNamesTheRangeUnlessDirectNotificationsAreSuppressed) {
  TRangeListener listener;
  Properties.Listener = &listener;
  Properties.SetValue(1);
  EXPECT_EQ(Model.Reported.back(), (TReportedChange{ValueActions, 3, 4}));
  Properties.BeginUpdate();
  // Suppression is a state of the running batch, so it comes after BeginUpdate. The listener is
  // then passed over and its count stays 1, while the subscriber still gives 0 to 5.
  Properties.SuppressDirectNotifications();
  Properties.SetValue(2);
  Properties.EndUpdate();
  EXPECT_EQ(listener.Calls, 1);
  EXPECT_EQ(Model.Reported.back(), (TReportedChange{WholeValueActions, 0, 5}));
}

TEST_F(IndexBasedObject, ABatchUpdateCollectsChangesIntoOneIndexChange) {
  Properties.BeginUpdate();
  Properties.SetValue(1);
  Properties.BeginUpdate();
  Properties.SetValue(2);
  // The inner end only closes its own level. The index moves at the outermost EndUpdate.
  Properties.EndUpdate();
  Properties.SetValue(3);
  EXPECT_EQ(Properties.GetValue(), 3);  // reads see the working copy
  EXPECT_EQ(Properties.GetIndex(), 0);
  EXPECT_TRUE(Properties.GetIsUpdateLocked());
  Properties.EndUpdate();
  EXPECT_EQ(Properties.GetBatchUpdateHelper(), nullptr);
  EXPECT_EQ(Properties.GetValue(), 3);
  EXPECT_EQ(HistoryCount(), 1);
  // The two items are the default 20 and the final 3.
  EXPECT_EQ(Cache->GetCount(), 2);  // the intermediate values were never cached
  EXPECT_EQ(Model.Reported, (std::vector{TReportedChange{WholeValueActions, 0, 5}}));
  Model.Undo();
  EXPECT_EQ(Properties.GetValue(), 20);
}

TEST_F(IndexBasedObject, ABatchThatRestoresTheValueRecordsNothing) {
  Properties.BeginUpdate();
  Properties.SetValue(1);
  // The comparison is made at the end of the batch against the value held before it, so the step
  // through 1 leaves no trace.
  Properties.SetValue(20);
  Properties.EndUpdate();
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Properties.Assignments, 0);
}

TEST_F(IndexBasedObject, AnAssignmentInsideABatchThatChangesNothingRunsTheHooksOnceAtTheEnd) {
  TNumberInfo same;
  same.Value = 20;
  Properties.BeginUpdate();
  // Copying an equal value changes nothing but still counts as an assignment. The batch only
  // remembers that it happened, so two copies lead to one run of the hooks, when the batch ends.
  Properties.CopyFrom(same);
  Properties.CopyFrom(same);
  EXPECT_TRUE(Properties.GetBatchUpdateHelper()->FakeAssignDetected());
  EXPECT_EQ(Properties.Assignments, 0);
  const int updates = Model.DeferredChangesCreated;
  Properties.EndUpdate();
  EXPECT_EQ(Properties.Assignments, 1);
  EXPECT_EQ(Model.DeferredChangesCreated, updates + 1);  // an empty model update
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(IndexBasedObject, CancellingABatchUpdateKeepsTheIndex) {
  Properties.BeginUpdate();
  Properties.SetValue(1);
  // The working copy is dropped, and reads go back to the cached item at the old index.
  Properties.CancelUpdate();
  EXPECT_EQ(Properties.GetIndex(), 0);
  EXPECT_EQ(Properties.GetValue(), 20);
  EXPECT_EQ(Properties.GetBatchUpdateHelper(), nullptr);
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(IndexBasedObject, ABatchInitialisationAdoptsTheValueWithoutHistoryEvenWhenCancelled) {
  for (const bool cancel : {false, true}) {
    const int32_t value = cancel ? 11 : 10;
    Properties.BeginInit();
    Properties.SetValue(value);
    // ReplaceInfo is refused during an initialisation: it returns false and the value just set
    // stays.
    EXPECT_FALSE(Properties.ReplaceInfo(TNumberInfo(), ValueActions));
    // Unlike CancelUpdate, CancelInit keeps the value that was set, so both rounds end with the
    // new number.
    if (cancel)
      Properties.CancelInit();
    else
      Properties.EndInit();
    EXPECT_EQ(Properties.GetValue(), value);
    EXPECT_EQ(Properties.GetBatchUpdateHelper(), nullptr);
  }
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_TRUE(Model.Reported.empty());
  EXPECT_EQ(Properties.IndexChanges, 0);
}

TEST_F(IndexBasedObject, ABatchInitialisationCanKeepItsIndex) {
  Properties.BeginInit();
  // The value 10 is given up at EndInit because no index is looked up for it; the object stays on
  // the default.
  Properties.SuppressIndexRecalculationOnEndInit();
  Properties.SetValue(10);
  Properties.EndInit();
  EXPECT_EQ(Properties.GetIndex(), 0);
}

TEST_F(IndexBasedObject, CopyingAnObjectAdoptsItsIndexOrRunsTheHooksWhenEqual) {
  TNumberProperties source(Model.GetMainPart(), *Cache);
  Properties.CopyFrom(source);
  EXPECT_EQ(HistoryCount(), 0);
  EXPECT_EQ(Properties.Assignments, 1);
  source.SetValue(4);
  Properties.CopyFrom(source);
  EXPECT_EQ(Properties.GetIndex(), source.GetIndex());
  // One entry belongs to the source's own setter and one to the copy. The first copy, between
  // equal indexes, ran the hooks but added none.
  EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(IndexBasedObject, CopyFromCoreTakesTheIndexWithoutHistory) {
  TNumberProperties source(Model.GetMainPart(), *Cache);
  source.SetValue(4);
  Properties.CopyFromCore(source);
  EXPECT_EQ(Properties.GetIndex(), source.GetIndex());
  // The single entry is the source's setter. CopyFromCore moves the index and calls
  // OnIndexChanged, but cannot be undone.
  EXPECT_EQ(HistoryCount(), 1);
  EXPECT_EQ(Properties.IndexChanges, 1);
}

// The item that failed at its first execution is not kept for undo.
TEST_F(IndexBasedObject, AFailingIndexChangeStillClosesTheAssignmentAndTheUpdate) {
  Properties.FailIndexChange = true;
  EXPECT_THROW(Properties.SetValue(5), std::runtime_error);
  // OnEndAssign and the end of the model update still run while the exception passes through, so
  // the model is not left locked.
  EXPECT_EQ(Properties.Assignments, 1);
  EXPECT_FALSE(Model.GetIsUpdateLocked());
  EXPECT_EQ(HistoryCount(), 0);
}

TEST_F(IndexBasedObject, BatchOperationsWithoutABatchRaiseTheInternalError) {
  // Each of these calls needs the helper that BeginUpdate or BeginInit creates, and raises when
  // there is none.
  EXPECT_THROW(Properties.EndUpdate(), EzaDiveDizuException);
  EXPECT_THROW(Properties.CancelInit(), EzaDiveDizuException);
  EXPECT_THROW(Properties.ResumeDirectNotifications(), EzaDiveDizuException);
}

TEST_F(IndexBasedObject, APropertyObjectNeedsAPieceTable) {
  try {
    TNumberProperties orphan(nullptr, *Cache);
    FAIL();
  } catch (const EPlatformArgument& E) {
    // The message is the name of the rejected argument, raised by the constructor before the
    // object exists.
    EXPECT_EQ(E.Message(), u"DocumentModelPart");
  }
}

}  // namespace
