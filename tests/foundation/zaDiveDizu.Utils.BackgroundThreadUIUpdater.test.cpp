/*
 * Checks how UI updates requested on a worker thread reach the UI thread. The deferred updater
 * collects owner and procedure pairs, ReplayTo hands them to the invoking updater, and that one
 * queues them in the sync service until ProcessQueue runs them.
 */
#include "foundation/zaDiveDizu.Utils.BackgroundThreadUIUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The procedure holds ALog by reference, so the log must outlive every queue that still holds the
// procedure.
TdxProcedureRef Procedure(std::string& ALog, const char* AText) {
  return std::make_shared<const std::function<void()>>([&ALog, AText] { ALog += AText; });
}

TEST(DeferredBackgroundThreadUIUpdater, KeepsEachOwnerProcedurePairOnceAtItsLastRequest) {
  std::string log;
  // Both owners have the value 0; only their addresses tell them apart.
  const int ownerA = 0, ownerB = 0;
  const TdxProcedureRef first = Procedure(log, "1"), second = Procedure(log, "2");
  TdxDeferredBackgroundThreadUIUpdater deferred;
  deferred.UpdateUI(&ownerA, first);
  deferred.UpdateUI(&ownerA, second);
  deferred.UpdateUI(&ownerB, first);
  // Repeats the first request, which therefore leaves its old place and moves to the end: A2, B1,
  // A1.
  deferred.UpdateUI(&ownerA, first);
  const std::vector<TdxOwnedProcedure> expected = {{&ownerA, second}, {&ownerB, first}, {&ownerA, first}};
  EXPECT_EQ(deferred.Updates(), expected);
}

TEST(DeferredBackgroundThreadUIUpdater, ReplaysInOrderThroughTheUIThreadQueue) {
  std::string log;
  TdxUIThreadSyncService sync;
  TdxBeginInvokeBackgroundThreadUIUpdater invoker(sync);
  TdxDeferredBackgroundThreadUIUpdater deferred;
  std::thread formatter([&] {
    deferred.UpdateUI(&log, Procedure(log, "a"));
    deferred.UpdateUI({&log, Procedure(log, "b")});
  });
  formatter.join();
  deferred.ReplayTo(invoker);
  EXPECT_TRUE(deferred.Updates().empty());
  // Replaying empties the deferred list but runs nothing yet; the text appears only once the queue
  // is processed.
  EXPECT_EQ(log, "");
  sync.ProcessQueue();
  EXPECT_EQ(log, "ab");
}

TEST(BeginInvokeBackgroundThreadUIUpdater, RequestsOfAnOwnerThatWentAwayAreDropped) {
  std::string log;
  TdxUIThreadSyncService sync;
  TdxBeginInvokeBackgroundThreadUIUpdater invoker(sync);
  const int gone = 0, alive = 0;
  invoker.UpdateUI(&gone, Procedure(log, "x"));
  invoker.UpdateUI(&alive, Procedure(log, "y"));
  sync.RemoveOwner(&gone);
  sync.ProcessQueue();
  EXPECT_EQ(log, "y");
}

}  // namespace
