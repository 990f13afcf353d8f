#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs procedures later on the user-interface thread, in the order they were
// requested. Any thread may enqueue; the window toolkit's backend drains the queue
// from its event loop (it installs a wake-up that schedules ProcessQueue there).
// Every request carries its owner, so an owner that goes away withdraws what it
// still has queued.
class TdxUIThreadSyncService {
public:
  using TProcedure = std::function<void()>;

  // The thread that creates the service is taken as the user-interface thread.
  TdxUIThreadSyncService();
  TdxUIThreadSyncService(const TdxUIThreadSyncService&) = delete;
  TdxUIThreadSyncService& operator=(const TdxUIThreadSyncService&) = delete;

  static TdxUIThreadSyncService& Instance();

  void EnqueueInvokeInUIThread(const void* AOwner, TProcedure AProcedure);
  // Drops the owner's queued procedures; one that is running goes on.
  void RemoveOwner(const void* AOwner);
  // Runs the procedures queued before the call, each outside the lock, so a
  // procedure may enqueue again (it runs at the next call). A procedure that
  // raises leaves the rest queued.
  void ProcessQueue();
  // Runs the owner's queued procedures now, in their order (user-interface thread).
  void ProcessQueue(const void* AOwner);
  bool HasQueued(const void* AOwner) const;
  // Waits up to ATimeoutMs for something to be queued; true when the queue is not empty.
  bool WaitForQueued(int ATimeoutMs);

  bool IsUIThread() const { return std::this_thread::get_id() == FUIThread.load(); }
  void SetUIThread(std::thread::id AThread) { FUIThread.store(AThread); }
  // Called on the enqueuing thread after every request; empty to stop waking.
  void SetWakeUp(std::function<void()> AWakeUp);

private:
  struct TItem {
    const void* Owner;
    TProcedure Procedure;
  };
  bool TakeFront(TItem& AItem);
  std::deque<TItem> TakeOwner(const void* AOwner);

  mutable std::mutex FLock;
  std::condition_variable FQueued;
  std::deque<TItem> FQueue;
  std::shared_ptr<const std::function<void()>> FWakeUp;
  std::atomic<std::thread::id> FUIThread;
};
