/*
 * Starts tasks and keeps their handles under a lock; finished ones are dropped at each add, so the
 * list doesn't pile up.
 */
#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"

void TdxBackgroundTaskController::AddTask(std::shared_ptr<IdxTask> ATask) {
  if (!ATask) return;
  auto handle = FDispatcher.Run(std::move(ATask));
  std::lock_guard lock(FLock);
  std::erase_if(FTasks, [](const auto& ATask) { return ATask->IsFinished(); });
  FTasks.push_back(std::move(handle));
}

void TdxBackgroundTaskController::CancelTasks() {
  std::lock_guard lock(FLock);
  for (const auto& task : FTasks) task->Cancel();
  FTasks.clear();
}
