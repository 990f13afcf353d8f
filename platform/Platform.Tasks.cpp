/*
 * Moves each submitted job through one queue to lazily started workers, runs it there, and
 * delivers its completion on that worker or through the user-interface queue. FLock guards the job
 * queue, the active handles and the stop flag. A worker whose completion went to the
 * user-interface queue blocks until the queued closure is destroyed, so shutdown must withdraw
 * those closures before it joins the threads.
 */
#include "platform/Platform.Tasks.h"

#include <algorithm>

namespace {

// Signals the waiting worker when the queued completion is destroyed, whether it
// ran or was dropped.
struct TCompletionSignal {
  std::mutex Lock;
  std::condition_variable Done;
  bool Finished = false;
};

class TCompletionGuard {
public:
  explicit TCompletionGuard(std::shared_ptr<TCompletionSignal> ASignal) : FSignal(std::move(ASignal)) {}
  TCompletionGuard(const TCompletionGuard&) = delete;
  TCompletionGuard& operator=(const TCompletionGuard&) = delete;
  ~TCompletionGuard() {
    std::lock_guard lock(FSignal->Lock);
    FSignal->Finished = true;
    FSignal->Done.notify_all();
  }

private:
  std::shared_ptr<TCompletionSignal> FSignal;
};

int32_t DefaultThreadCount() {
  // hardware_concurrency may answer 0 when the number is unknown, which gives 2 threads; 3 stays 3
  // and 16 becomes 4.
  return static_cast<int32_t>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
}

}  // namespace

TdxTaskDispatcher::TdxTaskDispatcher(int32_t AThreadCount, TdxUIThreadSyncService& AUIThreadSync)
    : FUIThreadSync(AUIThreadSync), FThreadCount(AThreadCount > 0 ? AThreadCount : DefaultThreadCount()) {}

TdxTaskDispatcher::~TdxTaskDispatcher() {
  {
    std::lock_guard lock(FLock);
    FStopping = true;
    for (const auto& handle : FActive) handle->Cancel();
  }
  FWorkAvailable.notify_all();
  FUIThreadSync.RemoveOwner(this);
  for (std::thread& thread : FThreads) thread.join();
}

TdxTaskDispatcher& TdxTaskDispatcher::Instance() {
  // The default argument builds the synchronisation service first, so it outlives this dispatcher,
  // whose destructor still calls it.
  static TdxTaskDispatcher instance;
  return instance;
}

std::shared_ptr<TdxTaskHandle> TdxTaskDispatcher::Run(std::shared_ptr<IdxTask> ATask) {
  auto handle = std::make_shared<TdxTaskHandle>();
  {
    std::lock_guard lock(FLock);
    if (FStopping) handle->Cancel();
    StartThreads();
    // The submitting thread must be judged here; on the worker the question would get a different
    // answer.
    FJobs.push_back({std::move(ATask), handle, FUIThreadSync.IsUIThread()});
    FActive.push_back(handle);
  }
  FWorkAvailable.notify_one();
  return handle;
}

void TdxTaskDispatcher::StartThreads() {
  if (!FThreads.empty()) return;
  for (int32_t i = 0; i < FThreadCount; ++i) FThreads.emplace_back([this] { WorkerLoop(); });
}

void TdxTaskDispatcher::WorkerLoop() {
  for (;;) {
    TJob job;
    {
      std::unique_lock lock(FLock);
      FWorkAvailable.wait(lock, [this] { return FStopping || !FJobs.empty(); });
      // Stopping alone does not end a worker: jobs still queued are taken first and run with
      // cancelled handles.
      if (FJobs.empty()) return;
      job = std::move(FJobs.front());
      FJobs.pop_front();
    }
    TdxTaskCompletedStatus status;
    try {
      status = job.Task->Run([handle = job.Handle] { return handle->IsCancelled(); });
    } catch (...) {
      status = TdxTaskCompletedStatus::Fail;
    }
    Complete(job, status);
    std::lock_guard lock(FLock);
    std::erase(FActive, job.Handle);
    job.Handle->FFinished.store(true);
  }
}

void TdxTaskDispatcher::Complete(const TJob& AJob, TdxTaskCompletedStatus AStatus) {
  if (AJob.CompleteInUIThread) return CompleteInUIThread(AJob, AStatus);
  try {
    AJob.Task->OnComplete(AStatus);
  } catch (...) {
    // A worker thread has nobody to report to; the pool keeps running.
  }
}

void TdxTaskDispatcher::CompleteInUIThread(const TJob& AJob, TdxTaskCompletedStatus AStatus) {
  auto signal = std::make_shared<TCompletionSignal>();
  {
    std::lock_guard lock(FLock);
    // Checked under the lock that the destructor takes to set FStopping, so a completion is either
    // queued early enough for RemoveOwner to withdraw it or not queued at all.
    if (FStopping) return;
    // Only the closure keeps the guard once this block ends, so an OnComplete that raises releases
    // the worker too.
    auto guard = std::make_shared<TCompletionGuard>(signal);
    FUIThreadSync.EnqueueInvokeInUIThread(this, [task = AJob.Task, AStatus, guard] { task->OnComplete(AStatus); });
  }
  std::unique_lock lock(signal->Lock);
  signal->Done.wait(lock, [&signal] { return signal->Finished; });
}
