/*
 * Keeps one queue of owner-tagged procedures that is drained either from the front or for a single
 * owner. The lock covers only the queue and the wake-up pointer; procedures and the wake-up run
 * after it is released, so they may call back into the service. Items leave the queue before they
 * run, so withdrawing an owner cannot stop one already taken.
 */
#include "platform/Platform.UIThreadSync.h"

TdxUIThreadSyncService::TdxUIThreadSyncService() : FUIThread(std::this_thread::get_id()) {}

TdxUIThreadSyncService& TdxUIThreadSyncService::Instance() {
  static TdxUIThreadSyncService instance;
  return instance;
}

namespace {

// Made while the program starts, so that the starting thread is the user-interface thread.
[[maybe_unused]] const TdxUIThreadSyncService& GInstance = TdxUIThreadSyncService::Instance();

}  // namespace

void TdxUIThreadSyncService::EnqueueInvokeInUIThread(const void* AOwner, TProcedure AProcedure) {
  std::shared_ptr<const std::function<void()>> wakeUp;
  {
    std::lock_guard lock(FLock);
    FQueue.push_back({AOwner, std::move(AProcedure)});
    // Shared ownership keeps this callback alive if SetWakeUp replaces it before the call below.
    wakeUp = FWakeUp;
  }
  FQueued.notify_all();
  if (wakeUp) (*wakeUp)();
}

std::deque<TdxUIThreadSyncService::TItem> TdxUIThreadSyncService::TakeOwner(const void* AOwner) {
  std::deque<TItem> taken;
  std::lock_guard lock(FLock);
  for (auto it = FQueue.begin(); it != FQueue.end();) {
    if (it->Owner != AOwner) {
      ++it;
      continue;
    }
    taken.push_back(std::move(*it));
    it = FQueue.erase(it);
  }
  return taken;
}

void TdxUIThreadSyncService::RemoveOwner(const void* AOwner) {
  TakeOwner(AOwner);
}

void TdxUIThreadSyncService::ProcessQueue(const void* AOwner) {
  // The owner's items are all taken out beforehand: if one raises, the rest are destroyed without
  // running.
  for (TItem& item : TakeOwner(AOwner)) {
    TProcedure procedure = std::move(item.Procedure);
    procedure();
  }
}

bool TdxUIThreadSyncService::TakeFront(TItem& AItem) {
  std::lock_guard lock(FLock);
  if (FQueue.empty()) return false;
  AItem = std::move(FQueue.front());
  FQueue.pop_front();
  return true;
}

void TdxUIThreadSyncService::ProcessQueue() {
  size_t pending;
  {
    std::lock_guard lock(FLock);
    // Fixes the number of runs: with 3 queued, a procedure that enqueues a fourth leaves it for
    // the next call.
    pending = FQueue.size();
  }
  for (TItem item; pending > 0 && TakeFront(item); --pending) {
    TProcedure procedure = std::move(item.Procedure);
    item = {};
    procedure();
  }
}

bool TdxUIThreadSyncService::HasQueued(const void* AOwner) const {
  std::lock_guard lock(FLock);
  for (const TItem& item : FQueue)
    if (item.Owner == AOwner) return true;
  return false;
}

bool TdxUIThreadSyncService::WaitForQueued(int ATimeoutMs) {
  std::unique_lock lock(FLock);
  // A zero or negative timeout only checks the queue; the predicate keeps a spurious wake-up from
  // ending the wait early.
  if (ATimeoutMs > 0)
    FQueued.wait_for(lock, std::chrono::milliseconds(ATimeoutMs), [this] { return !FQueue.empty(); });
  return !FQueue.empty();
}

void TdxUIThreadSyncService::SetWakeUp(std::function<void()> AWakeUp) {
  std::lock_guard lock(FLock);
  FWakeUp = AWakeUp ? std::make_shared<const std::function<void()>>(std::move(AWakeUp)) : nullptr;
}
