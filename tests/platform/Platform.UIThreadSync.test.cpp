/*
 * Checks the queue that carries requests from any thread to the UI thread, where ProcessQueue runs
 * them in the order they were made, for all owners or for one.
 */
#include "platform/Platform.UIThreadSync.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(UIThreadSync, RunsInRequestOrderAndRemovesByOwner) {
  TdxUIThreadSyncService sync;
  std::string log;
  // Owners are told apart by address alone, so two variables of equal value are still two owners.
  const int ownerA = 0, ownerB = 0;
  sync.EnqueueInvokeInUIThread(&ownerA, [&] { log += "a1 "; });
  sync.EnqueueInvokeInUIThread(&ownerB, [&] { log += "b1 "; });
  sync.EnqueueInvokeInUIThread(&ownerA, [&] { log += "a2 "; });
  sync.RemoveOwner(&ownerB);
  EXPECT_FALSE(sync.HasQueued(&ownerB));
  sync.ProcessQueue();
  EXPECT_EQ(log, "a1 a2 ");
  EXPECT_FALSE(sync.HasQueued(&ownerA));
}

TEST(UIThreadSync, AnOwnersRequestsCanRunAheadOfTheOthers) {
  TdxUIThreadSyncService sync;
  std::string log;
  const int ownerA = 0, ownerB = 0;
  sync.EnqueueInvokeInUIThread(&ownerA, [&] { log += "a1 "; });
  sync.EnqueueInvokeInUIThread(&ownerB, [&] { log += "b1 "; });
  sync.EnqueueInvokeInUIThread(&ownerB, [&] { log += "b2 "; });
  // Only the requests of this owner run; a1 was queued first but stays for the next full round.
  sync.ProcessQueue(&ownerB);
  EXPECT_EQ(log, "b1 b2 ");
  sync.ProcessQueue();
  EXPECT_EQ(log, "b1 b2 a1 ");
}

TEST(UIThreadSync, RequestMadeWhileProcessingWaitsForTheNextRound) {
  TdxUIThreadSyncService sync;
  int runs = 0;
  // If the inner request ran in the same round, a request that queues itself again would keep
  // ProcessQueue from returning.
  sync.EnqueueInvokeInUIThread(nullptr, [&] {
    ++runs;
    sync.EnqueueInvokeInUIThread(nullptr, [&] { ++runs; });
  });
  sync.ProcessQueue();
  EXPECT_EQ(runs, 1);
  sync.ProcessQueue();
  EXPECT_EQ(runs, 2);
}

TEST(UIThreadSync, RequestsFromManyThreadsAllArriveAndWakeUpFollowsEach) {
  TdxUIThreadSyncService sync;
  std::atomic<int> wakeUps = 0;
  sync.SetWakeUp([&] { ++wakeUps; });
  // A plain int is enough, because the requests run in ProcessQueue on this thread after the
  // workers are joined. Four threads with 250 requests each give 1000.
  int runs = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) sync.EnqueueInvokeInUIThread(&sync, [&] { ++runs; });
    });
  for (std::thread& thread : threads) thread.join();
  sync.ProcessQueue();
  EXPECT_EQ(runs, 1000);
  EXPECT_EQ(wakeUps.load(), 1000);
}

TEST(UIThreadSync, TheCreatingThreadIsTheUIThread) {
  TdxUIThreadSyncService sync;
  // Starts with the wrong answer, so the check passes only if the worker really wrote its result.
  bool onWorker = true;
  std::thread([&] { onWorker = sync.IsUIThread(); }).join();
  EXPECT_TRUE(sync.IsUIThread());
  EXPECT_FALSE(onWorker);
}

}  // namespace
