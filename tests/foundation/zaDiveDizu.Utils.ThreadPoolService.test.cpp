#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class TUntilCancelledTask : public IdxTask {
public:
  TdxTaskCompletedStatus Run(const TdxTaskCancelStatus& ACancelStatus) override {
    while (!ACancelStatus()) std::this_thread::yield();
    return TdxTaskCompletedStatus::Cancelled;
  }
  void OnComplete(TdxTaskCompletedStatus AStatus) override {
    Status = AStatus;
    Completed = true;
  }
  std::atomic<bool> Completed = false;
  TdxTaskCompletedStatus Status = TdxTaskCompletedStatus::Success;
};

TEST(BackgroundTaskController, CancelTasksEndsTheRunningTasksAsCancelled) {
  TdxUIThreadSyncService sync;
  TdxTaskDispatcher dispatcher(2, sync);
  TdxBackgroundTaskController controller(dispatcher);
  auto first = std::make_shared<TUntilCancelledTask>(), second = std::make_shared<TUntilCancelledTask>();
  controller.AddTask(first);
  controller.AddTask(second);
  controller.CancelTasks();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!(first->Completed && second->Completed) && std::chrono::steady_clock::now() < deadline) {
    sync.ProcessQueue();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(first->Status, TdxTaskCompletedStatus::Cancelled);
  EXPECT_EQ(second->Status, TdxTaskCompletedStatus::Cancelled);
}

}  // namespace
