#pragma once

#include "platform/Platform.UIThreadSync.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

enum class TdxTaskCompletedStatus : uint8_t { Success = 0, Fail = 1, Cancelled = 2 };

// Asked by a running task whether it should stop.
using TdxTaskCancelStatus = std::function<bool()>;

// Background work: Run on a pool thread, then OnComplete with its status.
class IdxTask {
public:
  virtual ~IdxTask() = default;
  virtual TdxTaskCompletedStatus Run(const TdxTaskCancelStatus& ACancelStatus) = 0;
  virtual void OnComplete(TdxTaskCompletedStatus AStatus) = 0;
};

// One submitted task as its submitter sees it.
class TdxTaskHandle {
public:
  void Cancel() { FCancelled.store(true); }
  bool IsCancelled() const { return FCancelled.load(); }
  // Run has returned and OnComplete has run or was dropped.
  bool IsFinished() const { return FFinished.load(); }

private:
  friend class TdxTaskDispatcher;
  std::atomic<bool> FCancelled{false};
  std::atomic<bool> FFinished{false};
};

// A pool of worker threads. Every task is run, even one cancelled before it
// started (it sees the cancellation and ends at once), so that whoever waits on
// it is released. A task added from the user-interface thread completes there,
// while its worker waits; one added from another thread completes on the worker.
// Destruction cancels everything, drops completions not yet delivered and joins.
class TdxTaskDispatcher {
public:
  // 0 threads: a small number fitting the machine.
  explicit TdxTaskDispatcher(int32_t AThreadCount = 0,
                             TdxUIThreadSyncService& AUIThreadSync = TdxUIThreadSyncService::Instance());
  TdxTaskDispatcher(const TdxTaskDispatcher&) = delete;
  TdxTaskDispatcher& operator=(const TdxTaskDispatcher&) = delete;
  ~TdxTaskDispatcher();

  static TdxTaskDispatcher& Instance();

  std::shared_ptr<TdxTaskHandle> Run(std::shared_ptr<IdxTask> ATask);

private:
  struct TJob {
    std::shared_ptr<IdxTask> Task;
    std::shared_ptr<TdxTaskHandle> Handle;
    bool CompleteInUIThread;
  };
  void StartThreads();
  void WorkerLoop();
  void Complete(const TJob& AJob, TdxTaskCompletedStatus AStatus);
  void CompleteInUIThread(const TJob& AJob, TdxTaskCompletedStatus AStatus);

  TdxUIThreadSyncService& FUIThreadSync;
  const int32_t FThreadCount;
  std::mutex FLock;
  std::condition_variable FWorkAvailable;
  std::deque<TJob> FJobs;
  std::vector<std::shared_ptr<TdxTaskHandle>> FActive;
  std::vector<std::thread> FThreads;
  bool FStopping = false;
};
