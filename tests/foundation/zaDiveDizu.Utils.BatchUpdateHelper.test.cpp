/*
 * Checks the nesting counter that turns many begin and end calls into one transaction for a
 * handler. The recorder owns the helper and is also its handler, so each callback can look at the
 * helper's lock state, start another update or destroy the helper. The expected lists therefore
 * fix both the order of the notifications and the moment the lock is taken and released. The init
 * variant maps the same notifications to initialisation callbacks.
 */
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records each notification with whether the helper was locked at that moment.
class TRecorder : public IdxBatchUpdateHandler {
public:
  TRecorder() : FHelper(std::make_unique<TdxBatchUpdateHelper>(this)) {}
  explicit TRecorder(TdxBatchUpdateHelper::TLifetimeStrategy AStrategy)
      : FHelper(std::make_unique<TdxBatchUpdateHelper>(this, AStrategy)) {}

  void OnFirstBeginUpdate() override { Record("first-begin"); if (BeginInsideFirstBegin) FHelper->BeginUpdate(); }
  void OnBeginUpdate() override { Record("begin"); }
  void OnEndUpdate() override { Record("end"); }
  void OnLastEndUpdate() override {
    // Recording has to come first, because it reads the lock state through FHelper, which the last
    // step may reset to null.
    Record("last-end");
    if (BeginInsideLastEnd) FHelper->BeginUpdate();
    if (FreeInsideLastEnd) FHelper.reset();
  }
  void OnCancelUpdate() override { Record("cancel"); }
  void OnLastCancelUpdate() override { Record("last-cancel"); }

  // Appends "+" when the helper is locked during the callback and "-" when it is not, so "end+"
  // means the lock was still held.
  void Record(const std::string& AName) {
    Calls.push_back(AName + (FHelper->GetIsUpdateLocked() ? "+" : "-"));
  }

  std::unique_ptr<TdxBatchUpdateHelper> FHelper;
  std::vector<std::string> Calls;
  bool BeginInsideFirstBegin = false;
  bool BeginInsideLastEnd = false;
  bool FreeInsideLastEnd = false;
};

using TCalls = std::vector<std::string>;

// The outermost begin notifies before it locks, hence "first-begin-" and "begin-", while the
// nested one reports "begin+". On the way out both ends still see the lock, and only last-end runs
// unlocked.
TEST(BatchUpdateHelper, NestedUpdatesNotifyInOrderWithTheLockState) {
  TRecorder recorder;
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->EndUpdate();
  recorder.FHelper->EndUpdate();
  EXPECT_EQ(recorder.Calls, (TCalls{"first-begin-", "begin-", "begin+", "end+", "end+", "last-end-"}));
  EXPECT_FALSE(recorder.FHelper->GetIsUpdateLocked());
}

// A begin made inside these two callbacks must neither notify again nor add to the count,
// otherwise the single EndUpdate would leave the helper locked or the handler would recurse.
TEST(BatchUpdateHelper, BeginInsideFirstBeginOrLastEndIsIgnored) {
  TRecorder recorder;
  recorder.BeginInsideFirstBegin = true;
  recorder.BeginInsideLastEnd = true;
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->EndUpdate();
  EXPECT_EQ(recorder.Calls, (TCalls{"first-begin-", "begin-", "end+", "last-end-"}));
  EXPECT_FALSE(recorder.FHelper->GetIsUpdateLocked());
}

// With no update open, neither call may notify or push the count below zero.
TEST(BatchUpdateHelper, UnbalancedEndAndCancelDoNothing) {
  TRecorder recorder;
  recorder.FHelper->EndUpdate();
  recorder.FHelper->CancelUpdate();
  EXPECT_TRUE(recorder.Calls.empty());
}

// A cancelled transaction ends with the cancel pair in place of end and last-end, with the same
// lock states.
TEST(BatchUpdateHelper, CancelNotifiesCancellationOnly) {
  TRecorder recorder;
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->CancelUpdate();
  EXPECT_EQ(recorder.Calls, (TCalls{"first-begin-", "begin-", "cancel+", "last-cancel-"}));
}

// After its one transaction the helper ignores further calls: the second begin and end and the
// final cancel add nothing to the list.
TEST(BatchUpdateHelper, FreeAfterTransactionServesOneTransaction) {
  TRecorder recorder(TdxBatchUpdateHelper::TLifetimeStrategy::FreeAfterTransaction);
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->EndUpdate();
  recorder.FHelper->BeginUpdate();
  recorder.FHelper->EndUpdate();
  recorder.FHelper->CancelUpdate();
  EXPECT_EQ(recorder.Calls, (TCalls{"first-begin-", "begin-", "end+", "last-end-"}));
}

TEST(BatchUpdateHelper, HandlerMayDestroyAFreeAfterTransactionHelperInLastEnd) {
  TRecorder recorder(TdxBatchUpdateHelper::TLifetimeStrategy::FreeAfterTransaction);
  recorder.FreeInsideLastEnd = true;
  // The raw pointer is needed because the recorder's own pointer becomes null while EndUpdate is
  // still running.
  TdxBatchUpdateHelper* helper = recorder.FHelper.get();
  helper->BeginUpdate();
  helper->EndUpdate();  // destroys the helper; must not touch it afterwards (checked by sanitizers)
  EXPECT_EQ(recorder.FHelper, nullptr);
}

// An exception from the handler must still leave the count at zero. The next BeginUpdate proves it
// by reporting first-begin again instead of a nested begin.
TEST(BatchUpdateHelper, PersistentHelperStaysUsableWhenLastEndRaises) {
  struct TRaising : TRecorder {
    void OnLastEndUpdate() override { throw std::runtime_error("handler failed"); }
  } recorder;
  recorder.FHelper->BeginUpdate();
  EXPECT_THROW(recorder.FHelper->EndUpdate(), std::runtime_error);
  recorder.Calls.clear();
  recorder.FHelper->BeginUpdate();
  EXPECT_EQ(recorder.Calls, (TCalls{"first-begin-", "begin-"}));
}

class TInitRecorder : public IdxBatchInitHandler {
public:
  void OnBeginInit() override { Calls.push_back("begin-init"); }
  void OnEndInit() override { Calls.push_back("end-init"); }
  void OnFirstBeginInit() override { Calls.push_back("first-begin-init"); }
  void OnLastEndInit() override { Calls.push_back("last-end-init"); }
  void OnCancelInit() override { Calls.push_back("cancel-init"); }
  void OnLastCancelInit() override { Calls.push_back("last-cancel-init"); }
  std::vector<std::string> Calls;
};

// Only the first transaction is translated. The second BeginUpdate leaves the list at its four
// entries.
TEST(BatchInitHelper, TranslatesUpdatesIntoInitialisationOnce) {
  TInitRecorder handler;
  TdxBatchInitHelper<int> helper(&handler);
  EXPECT_EQ(helper.GetBatchInitHandler(), &handler);
  helper.BeginUpdate();
  helper.EndUpdate();
  helper.BeginUpdate();
  EXPECT_EQ(handler.Calls, (TCalls{"first-begin-init", "begin-init", "end-init", "last-end-init"}));
}

// Each suppression needs its own resume: after two suppressions and one resume direct
// notifications are still off. Index recalculation has a separate counter.
TEST(BatchUpdateHelperT, SuppressionCountersEnableAtZero) {
  TInitRecorder handler;
  TdxBatchInitHelper<int> helper(&handler);
  helper.SuppressDirectNotifications();
  helper.SuppressDirectNotifications();
  helper.ResumeDirectNotifications();
  EXPECT_FALSE(helper.GetIsDirectNotificationsEnabled());
  helper.ResumeDirectNotifications();
  EXPECT_TRUE(helper.GetIsDirectNotificationsEnabled());
  helper.SuppressIndexRecalculationOnEndInit();
  EXPECT_FALSE(helper.GetIsIndexRecalculationOnEndInitEnabled());
}

}  // namespace
