#pragma once

#include "platform/Platform.Tasks.h"

#include <memory>
#include <mutex>
#include <vector>

// Starts background tasks (pictures loaded from an address, for one).
class IdxThreadPoolService {
public:
  virtual ~IdxThreadPoolService() = default;
  virtual void AddTask(std::shared_ptr<IdxTask> ATask) = 0;
};

// Hands tasks to the process-wide dispatcher and keeps them so that the owner
// (the control) can cancel its own background work; destruction cancels it too.
class TdxBackgroundTaskController : public IdxThreadPoolService {
public:
  explicit TdxBackgroundTaskController(TdxTaskDispatcher& ADispatcher = TdxTaskDispatcher::Instance())
      : FDispatcher(ADispatcher) {}
  ~TdxBackgroundTaskController() override { CancelTasks(); }

  void AddTask(std::shared_ptr<IdxTask> ATask) override;
  void CancelTasks();

private:
  TdxTaskDispatcher& FDispatcher;
  std::mutex FLock;
  std::vector<std::shared_ptr<TdxTaskHandle>> FTasks;
};
