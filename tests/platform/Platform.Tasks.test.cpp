/*
 * Sends a recording task through the dispatcher and checks on which thread it completes, with what
 * status, and what destroying the dispatcher does to it. A task added on the UI thread has its
 * completion queued in the sync service until ProcessQueue runs there, while one added from
 * another thread completes on its worker. Workers run at their own pace, so the tests poll for a
 * state instead of assuming it. The sync service is declared before the dispatcher and so outlives
 * it.
 */
#include "platform/Platform.Tasks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Records where and how it ran; with AWaitForCancel it runs until cancelled.
class TRecordingTask : public IdxTask {
public:
  explicit TRecordingTask(bool AWaitForCancel = false, bool AThrow = false)
      : FWaitForCancel(AWaitForCancel), FThrow(AThrow) {}
  TdxTaskCompletedStatus Run(const TdxTaskCancelStatus& ACancelStatus) override {
    RunThread = std::this_thread::get_id();
    if (FThrow) throw std::runtime_error("broken");
    while (FWaitForCancel && !ACancelStatus()) std::this_thread::yield();
    return FWaitForCancel ? TdxTaskCompletedStatus::Cancelled : TdxTaskCompletedStatus::Success;
  }
  void OnComplete(TdxTaskCompletedStatus AStatus) override {
    CompleteThread = std::this_thread::get_id();
    Status = AStatus;
    // Set last: a thread that sees this atomic flag true also sees the plain fields written above
    // it.
    Completed = true;
  }
  std::thread::id RunThread, CompleteThread;
  std::atomic<bool> Completed = false;
  TdxTaskCompletedStatus Status = TdxTaskCompletedStatus::Success;

private:
  bool FWaitForCancel, FThrow;
};

// Polls until the condition holds; gives up after a generous while so that a
// fault fails the test instead of hanging it.
template <class TCondition>
bool Eventually(TCondition ACondition) {
  // The steady clock keeps a change of the system time from shortening or stretching the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ACondition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(TaskDispatcher, TaskAddedOnTheUIThreadCompletesThere) {
  TdxUIThreadSyncService sync;
  TdxTaskDispatcher dispatcher(2, sync);
  auto task = std::make_shared<TRecordingTask>();
  auto handle = dispatcher.Run(task);
  ASSERT_TRUE(Eventually([&] { return sync.HasQueued(&dispatcher); }));
  // The task has run by now, but its completion still waits in the queue, so neither the flag nor
  // the handle may report the end yet.
  EXPECT_FALSE(task->Completed);
  EXPECT_FALSE(handle->IsFinished());
  sync.ProcessQueue();
  EXPECT_TRUE(task->Completed);
  EXPECT_EQ(task->CompleteThread, std::this_thread::get_id());
  EXPECT_NE(task->RunThread, std::this_thread::get_id());
  EXPECT_TRUE(Eventually([&] { return handle->IsFinished(); }));
}

TEST(TaskDispatcher, TaskAddedOnAnotherThreadCompletesOnTheWorker) {
  TdxUIThreadSyncService sync;
  TdxTaskDispatcher dispatcher(2, sync);
  auto task = std::make_shared<TRecordingTask>();
  std::thread([&] { dispatcher.Run(task); }).join();
  // The join above ends only the thread that added the task; the task itself may still be running
  // on a worker.
  ASSERT_TRUE(Eventually([&] { return task->Completed.load(); }));
  EXPECT_EQ(task->CompleteThread, task->RunThread);
  EXPECT_FALSE(sync.HasQueued(&dispatcher));
}

TEST(TaskDispatcher, StatusOfCancelledAndFailingTasks) {
  TdxUIThreadSyncService sync;
  TdxTaskDispatcher dispatcher(2, sync);
  auto waiting = std::make_shared<TRecordingTask>(true);
  auto failing = std::make_shared<TRecordingTask>(false, true);
  auto handle = dispatcher.Run(waiting);
  dispatcher.Run(failing);
  handle->Cancel();
  ASSERT_TRUE(Eventually([&] {
    // Both tasks were added on this thread, so their completions arrive only if the polling itself
    // empties the queue.
    sync.ProcessQueue();
    return waiting->Completed && failing->Completed;
  }));
  EXPECT_EQ(waiting->Status, TdxTaskCompletedStatus::Cancelled);
  EXPECT_EQ(failing->Status, TdxTaskCompletedStatus::Fail);
}

TEST(TaskDispatcher, DestructionCancelsRunningTasksAndDropsUndeliveredCompletions) {
  TdxUIThreadSyncService sync;
  auto running = std::make_shared<TRecordingTask>(true);
  auto finished = std::make_shared<TRecordingTask>();
  {
    TdxTaskDispatcher dispatcher(2, sync);
    dispatcher.Run(running);
    dispatcher.Run(finished);
    // The running task holds one of the two workers until it is cancelled, so the queued
    // completion can only be that of the finished one. Leaving the block then shows that the
    // destructor cancelled the running task, which would not end by itself.
    ASSERT_TRUE(Eventually([&] { return sync.HasQueued(&dispatcher); }));
  }
  EXPECT_FALSE(running->Completed);
  EXPECT_FALSE(finished->Completed);
  // The dispatcher is gone, so a completion left in the queue would be delivered on its behalf
  // after its end.
  sync.ProcessQueue();
  EXPECT_FALSE(finished->Completed);
}

}  // namespace
