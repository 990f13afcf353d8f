/*
 * Checks the document history apart from real edits, with items that only write to a log when they
 * are undone, redone or freed. The test model logs its update brackets into the same log, so one
 * comparison shows the order of calls and also when the history lets go of an item. The fixture
 * counts the completed operations and the changes of the modified state. Further tests cover the
 * identifier generator, the empty and the disabled history, and the transaction scope.
 */
#include "model/zaDiveDizu.DocumentModel.History.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestStory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// An item that writes what happens to it.
class TLoggedItem : public TdxHistoryItem {
public:
  TLoggedItem(TLog& ALog, std::string AName, bool AChangeModified = true)
      : TdxHistoryItem(nullptr), FLog(ALog), FName(std::move(AName)), FChangeModified(AChangeModified) {}
  // Makes ownership visible: a "free" entry tells at which point the history gave up the item.
  ~TLoggedItem() override { FLog.push_back("free " + FName); }
  bool GetChangeModified() const override { return FChangeModified; }
  bool FailUndo = false;

protected:
  void UndoCore() override {
    // Thrown before the entry is written, so a failed undo leaves no "undo" line in the log.
    if (FailUndo) throw std::runtime_error("undo failed");
    FLog.push_back("undo " + FName);
  }
  void RedoCore() override { FLog.push_back("redo " + FName); }

private:
  TLog& FLog;
  std::string FName;
  bool FChangeModified;
};

// The document model as the history sees it: its update brackets and main story.
class TTestDocumentModel : public IdxDocumentHistoryOwner {
public:
  explicit TTestDocumentModel(TLog& ALog) : FLog(ALog) {}
  void BeginUpdate() override { FLog.push_back("begin update"); }
  void EndUpdate() override { FLog.push_back("end update"); }
  TdxCustomPieceTable* GetMainPart() const override { return FMainPart.get(); }

private:
  TLog& FLog;
  std::unique_ptr<velmo::test::TTestPieceTable> FMainPart = velmo::test::CreateStory({{1}});
};

// A history that also reports the hook that the full document's history fills.
class TTestHistory : public TdxDocumentHistory {
public:
  using TdxDocumentHistory::TdxDocumentHistory;
  // Counts how often undone steps are cut off, which the tests compare with the number of calls
  // they expect.
  int CutOffs = 0;

protected:
  void OnCutOffHistory() override { ++CutOffs; }
};

class DocumentHistory : public testing::Test {
protected:
  DocumentHistory() {
    // The counters are fed by the history's own events, so they also show when an event is held
    // back.
    FHistory.OnOperationCompleted().Add([this](void* ASender, const TdxEventArgs&) {
      EXPECT_EQ(ASender, &FHistory);
      ++FOperationsCompleted;
    });
    FHistory.OnModifiedChanged().Add([this](void*, const TdxEventArgs&) { ++FModifiedChanges; });
  }
  std::unique_ptr<TLoggedItem> Item(const std::string& AName, bool AChangeModified = true) {
    return std::make_unique<TLoggedItem>(FLog, AName, AChangeModified);
  }
  // The pointer is only for comparison; the history owns the item and may free it at any later
  // step.
  TdxHistoryItem* Step(const std::string& AName) { return FHistory.Add(Item(AName)); }
  // Runs "add NAME", "view NAME" (an item that changes view state only), "undo", "redo", "save".
  void Run(const std::string& AScript) {
    // Each word is a whole command and takes no argument: "add" adds an item called x, "view" one
    // called v. An empty script does nothing.
    std::istringstream words(AScript);
    for (std::string word; words >> word;) {
      if (word == "undo") FHistory.Undo();
      else if (word == "redo") FHistory.Redo();
      else if (word == "save") FHistory.SetModified(false);
      else if (word == "add") FHistory.Add(Item("x"));
      else if (word == "view") FHistory.Add(Item("v", false));
    }
  }

  // Declared first, so it is destroyed last: the history's destructor frees items that still write
  // to this log.
  TLog FLog;
  TTestDocumentModel FModel{FLog};
  TTestHistory FHistory{&FModel};
  int FOperationsCompleted = 0;
  int FModifiedChanges = 0;
};

TEST_F(DocumentHistory, AOneItemTransactionCommitsTheItemItself) {
  FHistory.BeginTransaction();
  TdxHistoryItem* item = Step("a");
  EXPECT_TRUE(FHistory.HasChangesInCurrentTransaction());
  EXPECT_EQ(FHistory.EndTransaction(), item);
  ASSERT_EQ(FHistory.GetCount(), 1);
  EXPECT_EQ(FHistory.GetItem(0), item);
  EXPECT_EQ(FHistory.CurrentIndex(), 0);
  EXPECT_EQ(FHistory.Transaction(), nullptr);
  EXPECT_EQ(FOperationsCompleted, 1);
  // A "free a" here would mean that the item was destroyed along with the composite that held it
  // during the transaction.
  EXPECT_TRUE(FLog.empty()) << "the item survives its composite";
}

TEST_F(DocumentHistory, ThreeItemsCommitOneCompositeUndoneInReverse) {
  TdxCompositeHistoryItem* transaction = FHistory.BeginTransaction();
  EXPECT_EQ(transaction->PieceTable(), FModel.GetMainPart());
  for (const char* name : {"a", "b", "c"}) Step(name);
  EXPECT_EQ(FHistory.EndTransaction(), transaction);
  ASSERT_EQ(FHistory.GetCount(), 1);
  EXPECT_EQ(FHistory.GetCurrent(), transaction);
  EXPECT_EQ(transaction->GetCount(), 3);
  FHistory.Undo();
  EXPECT_EQ(FLog, (TLog{"begin update", "undo c", "undo b", "undo a", "end update"}));
  EXPECT_EQ(FHistory.CurrentIndex(), -1);
  FLog.clear();
  FHistory.Redo();
  EXPECT_EQ(FLog, (TLog{"begin update", "redo a", "redo b", "redo c", "end update"}));
  // One for the commit, one for the undo and one for the redo; the three items inside do not count
  // on their own.
  EXPECT_EQ(FOperationsCompleted, 3);
}

TEST_F(DocumentHistory, AnEmptyTransactionGivesNoStepAndNoOperationCompleted) {
  FHistory.BeginTransaction();
  EXPECT_FALSE(FHistory.HasChangesInCurrentTransaction());
  EXPECT_EQ(FHistory.EndTransaction(), nullptr);
  EXPECT_EQ(FHistory.GetCount(), 0);
  EXPECT_EQ(FOperationsCompleted, 0);
  EXPECT_EQ(FHistory.EndTransaction(), nullptr) << "an end without a transaction is ignored";
  EXPECT_EQ(FHistory.TransactionLevel(), 0);
}

TEST_F(DocumentHistory, NestedTransactionsCommitOnceAtTheOutermostEnd) {
  FHistory.BeginTransaction();
  FHistory.BeginTransaction();
  Step("a");
  // The inner end returns the open transaction, but the history has no step until the level is
  // back at zero.
  EXPECT_NE(FHistory.EndTransaction(), nullptr);
  EXPECT_EQ(FHistory.GetCount(), 0);
  Step("b");
  FHistory.EndTransaction();
  ASSERT_EQ(FHistory.GetCount(), 1);
  EXPECT_EQ(static_cast<TdxCompositeHistoryItem*>(FHistory.GetItem(0))->GetCount(), 2);
}

TEST_F(DocumentHistory, AddingAfterAnUndoDestroysTheUndoneSteps) {
  Step("a");
  Step("b");
  FHistory.Undo();
  EXPECT_TRUE(FHistory.GetCanRedo());
  Step("c");
  EXPECT_EQ(FHistory.GetCount(), 2);
  EXPECT_FALSE(FHistory.GetCanRedo());
  EXPECT_EQ(FHistory.CutOffs, 1);
  // "b" is freed only when "c" takes its place, after the undo has ended. "a" is still a step and
  // does not appear.
  EXPECT_EQ(FLog, (TLog{"begin update", "undo b", "end update", "free b"}));
}

TEST_F(DocumentHistory, ModifiedComparesTheCurrentStepWithTheSavedOne) {
  const struct {
    const char* Script;
    bool Modified;
    // The index of the step at which the document was saved: -1 stands for the state before the
    // first step, -2 for a saved state that can't be reached any more.
    int32_t UnmodifiedIndex;
  } cases[] = {
      {"", false, -1},
      {"add", true, -1},
      {"add undo", false, -1},
      {"add add save", false, 1},
      {"add add save undo", true, 1},
      {"add add save undo redo", false, 1},
      {"add add save undo add", true, -2},
      {"add add save undo add undo undo", true, -2},  // the saved state is gone for good
      {"add save view", false, 0},
      {"add save view undo undo", true, 0},
  };
  for (const auto& c : cases) {
    // Each script starts from an empty, unmodified history. In "add add save undo add" the new
    // step gets index 1, the same as the saved one, so the index has to become -2 or the document
    // would pass as saved. "add save view" stays unmodified at index 1, since only a view item
    // lies past the saved index 0; two undos from there cross the first step, and the document
    // counts as modified.
    FHistory.Clear();
    Run(c.Script);
    EXPECT_EQ(FHistory.GetModified(), c.Modified) << c.Script;
    EXPECT_EQ(FHistory.UnmodifiedIndex(), c.UnmodifiedIndex) << c.Script;
  }
}

TEST_F(DocumentHistory, ModifiedChangesAreReported) {
  Run("add");
  EXPECT_EQ(FModifiedChanges, 1);
  Run("save");
  EXPECT_EQ(FModifiedChanges, 2);
  Run("save");
  EXPECT_EQ(FModifiedChanges, 2) << "no change, no event";
  // Stands for text that grew an earlier step: the document becomes modified although the current
  // step is the same, and a second call reports no change.
  FHistory.SetModifiedTextAppended(false);
  EXPECT_TRUE(FHistory.GetModified());
  EXPECT_EQ(FModifiedChanges, 3);
  FHistory.SetModifiedTextAppended(false);
  EXPECT_EQ(FModifiedChanges, 3);
  Run("save");
  FHistory.SetModified(true);
  EXPECT_EQ(FHistory.UnmodifiedIndex(), -2);
  // The save and the SetModified(true) after it are one change each, 4 and 5.
  EXPECT_EQ(FModifiedChanges, 5);
}

TEST_F(DocumentHistory, WhileDisabledOnlyTheLastItemIsKept) {
  FHistory.DisableHistory();
  FHistory.DisableHistory();
  Step("a");
  Step("b");
  // Adding "b" frees "a" at once, as only the newest item is held while the history is disabled.
  EXPECT_EQ(FLog, (TLog{"free a"}));
  EXPECT_EQ(FHistory.GetCount(), 0);
  FHistory.EnableHistory();
  // Disabling counts, so after two calls the first enable changes nothing and "b" is still held.
  // The third call below has no match and must not upset the count.
  EXPECT_TRUE(FHistory.GetIsHistoryDisabled());
  EXPECT_EQ(FLog.size(), 1u);
  FHistory.EnableHistory();
  FHistory.EnableHistory();
  EXPECT_FALSE(FHistory.GetIsHistoryDisabled());
  EXPECT_EQ(FLog, (TLog{"free a", "free b"}));
}

TEST_F(DocumentHistory, AFailingUndoRestoresTheFrameAndPropagates) {
  auto item = Item("a");
  item->FailUndo = true;
  FHistory.Add(std::move(item));
  EXPECT_THROW(FHistory.Undo(), std::runtime_error);
  EXPECT_FALSE(FHistory.GetIsHistoryDisabled());
  // The update is closed even though the undo threw, and the current index stays at 0, so the step
  // still counts as done.
  EXPECT_EQ(FLog, (TLog{"begin update", "end update"}));
  EXPECT_EQ(FHistory.CurrentIndex(), 0);
}

TEST_F(DocumentHistory, ClearingInsideATransactionKeepsItOpen) {
  FHistory.BeginTransaction();
  Step("a");
  FHistory.Clear();
  EXPECT_EQ(FLog, (TLog{"free a"}));
  // Goes into the transaction opened before the clear, which now holds this item alone and so
  // commits it without a composite.
  TdxHistoryItem* item = Step("b");
  EXPECT_EQ(FHistory.EndTransaction(), item);
  EXPECT_EQ(FHistory.GetCount(), 1);
}

TEST_F(DocumentHistory, ClearingForgetsEveryStepAndTheSavedState) {
  const struct {
    bool Smart;
    int ExpectedCutOffs;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    FHistory.CutOffs = 0;
    // Leaves a step undone and a saved index of 1, so the clear has both to forget. The script
    // itself cuts nothing off; the one expected call comes from SmartClear.
    Run("add add save undo");
    c.Smart ? FHistory.SmartClear() : FHistory.Clear();
    EXPECT_EQ(FHistory.CutOffs, c.ExpectedCutOffs) << c.Smart;
    EXPECT_EQ(FHistory.GetCount(), 0) << c.Smart;
    EXPECT_EQ(FHistory.CurrentIndex(), -1) << c.Smart;
    EXPECT_EQ(FHistory.UnmodifiedIndex(), -1) << c.Smart;
    EXPECT_FALSE(FHistory.GetModified()) << c.Smart;
  }
}

class TStartingGenerator : public TdxNotificationIdGenerator {
public:
  // Sets the last identifier handed out, so the crossing of zero is reached without drawing two
  // billion of them first.
  explicit TStartingGenerator(int32_t ALastId) { FLastId = ALastId; }
};

TEST(NotificationIdGenerator, IdentifiersStartAboveTheLowestValueAndSkipZero) {
  TdxNotificationIdGenerator fresh;
  EXPECT_EQ(fresh.GenerateId(), -2147483647);
  EXPECT_EQ(fresh.GenerateId(), -2147483646);
  TStartingGenerator nearZero(-2);
  // After -1 the next value would be 0, which is what the empty generator gives for every call, so
  // it is left out and 1 follows.
  EXPECT_EQ(nearZero.GenerateId(), -1);
  EXPECT_EQ(nearZero.GenerateId(), 1);
  EXPECT_EQ(TdxEmptyNotificationIdGenerator().GenerateId(), 0);

  TLog log;
  TTestDocumentModel model(log);
  EXPECT_EQ(TdxDocumentHistory(&model).GetNotificationId(), -2147483647);
  EXPECT_EQ(TdxEmptyHistory(&model).GetNotificationId(), 0);
}

TEST(EmptyHistory, KeepsItemsWithoutSteps) {
  TLog log;
  TTestDocumentModel model(log);
  {
    TdxEmptyHistory history(&model);
    history.BeginTransaction();
    EXPECT_FALSE(history.HasChangesInCurrentTransaction());
    history.Add(std::make_unique<TLoggedItem>(log, "a"));
    // The item counts as a change, yet the end of the transaction gives no step for it.
    EXPECT_TRUE(history.HasChangesInCurrentTransaction());
    EXPECT_EQ(history.EndTransaction(), nullptr);
    history.Add(std::make_unique<TLoggedItem>(log, "b"));
    EXPECT_EQ(history.GetCount(), 0);
    EXPECT_FALSE(history.GetCanUndo());
    EXPECT_TRUE(log.empty());
  }
  // The history held both items until it was destroyed at the end of the block above, and freed
  // them in the order they were added.
  EXPECT_EQ(log, (TLog{"free a", "free b"}));
}

TEST(DisabledHistory, KeepsItemsButNeverMovesTheCurrentStep) {
  TLog log;
  TTestDocumentModel model(log);
  TdxDisabledHistory history(&model);
  history.BeginTransaction();
  EXPECT_FALSE(history.HasChangesInCurrentTransaction());
  history.Add(std::make_unique<TLoggedItem>(log, "a"));
  EXPECT_TRUE(history.HasChangesInCurrentTransaction());
  history.EndTransaction();
  EXPECT_FALSE(history.HasChangesInCurrentTransaction());
  history.Add(std::make_unique<TLoggedItem>(log, "b"));
  EXPECT_EQ(history.GetCount(), 2);
  // Two items are held, but with the current index at -1 there is nothing to undo and nothing that
  // counts as modified. The modified state changes only through the explicit call below.
  EXPECT_EQ(history.CurrentIndex(), -1);
  EXPECT_FALSE(history.GetCanUndo());
  EXPECT_FALSE(history.GetModified());
  history.SetModified(true);
  EXPECT_TRUE(history.GetModified());
}

TEST_F(DocumentHistory, ATransactionScopeCanSuppressTheOperationCompletedOfItsStep) {
  const struct {
    bool Suppress;
    int Expected;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& c : cases) {
    FOperationsCompleted = 0;
    {
      TdxHistoryTransaction transaction(&FHistory);
      // Applies to the transaction of this scope; the check after the block makes sure that the
      // history is back to raising the event for the steps that follow.
      transaction.SetSuppressRaiseOperationComplete(c.Suppress);
      Step("a");
      Step("b");
    }
    EXPECT_EQ(FOperationsCompleted, c.Expected) << c.Suppress;
    EXPECT_EQ(FHistory.TransactionLevel(), 0);
    EXPECT_FALSE(FHistory.SuppressRaiseOperationComplete());
  }
}

TEST(HistoryTransaction, OutlivingItsHistoryIsHarmless) {
  TLog log;
  TTestDocumentModel model(log);
  auto history = std::make_unique<TdxDocumentHistory>(&model);
  TdxHistoryTransaction transaction(history.get());
  history->Add(std::make_unique<TLoggedItem>(log, "a"));
  // Destroys the history while its transaction is still open, and the open transaction's item goes
  // with it. The scope object ends later, at the end of the test, and has to notice that there is
  // no transaction left to close.
  history.reset();
  EXPECT_EQ(log, (TLog{"free a"}));
}

}  // namespace
