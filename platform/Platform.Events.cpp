/*
 * Builds waitable events on the one mutex and condition variable of their monitor. Set raises a
 * flag under the lock and wakes the waiters, which then recheck their own events inside
 * WaitForAnyEvent; the wait for a single event takes the same path.
 */
#include "platform/Platform.Events.h"

#include "platform/Platform.Exceptions.h"

namespace {

// Waits on the monitor until APredicate holds; false on a time-out.
template <class TPredicate>
bool WaitUntil(std::unique_lock<std::mutex>& ALock, std::condition_variable& AChanged, int32_t ATimeoutMs,
               TPredicate APredicate) {
  // Infinite is -1, which wait_for would treat as a time-out already past, so the unlimited wait
  // needs its own call.
  if (ATimeoutMs == TdxSyncEvent::Infinite) {
    AChanged.wait(ALock, APredicate);
    return true;
  }
  return AChanged.wait_for(ALock, std::chrono::milliseconds(ATimeoutMs), APredicate);
}

}  // namespace

void TdxSyncEvent::Set() {
  {
    std::lock_guard lock(FMonitor->FLock);
    FSet = true;
  }
  // Waiters for different events share this condition variable; waking just one could pick a
  // thread whose event is not set and leave the right one asleep.
  FMonitor->FChanged.notify_all();
}

void TdxSyncEvent::Reset() {
  std::lock_guard lock(FMonitor->FLock);
  FSet = false;
}

bool TdxSyncEvent::IsSet() const {
  std::lock_guard lock(FMonitor->FLock);
  return FSet;
}

bool TdxSyncEvent::Wait(int32_t ATimeoutMs) {
  TdxSyncEvent* self = this;
  return WaitForAnyEvent(std::span<TdxSyncEvent* const>(&self, 1), ATimeoutMs) == 0;
}

bool TdxSyncEvent::TryConsume() {
  // Test and reset share one hold of the lock, so an auto-reset event releases one waiter, even if
  // Set was called twice before it.
  if (!FSet) return false;
  if (!FManualReset) FSet = false;
  return true;
}

int32_t WaitForAnyEvent(std::span<TdxSyncEvent* const> AEvents, int32_t ATimeoutMs) {
  if (AEvents.empty()) throw EPlatformArgument(u"No event to wait for");
  TdxEventMonitor& monitor = *AEvents.front()->FMonitor;
  for (const TdxSyncEvent* event : AEvents)
    if (event->FMonitor != &monitor) throw EPlatformArgument(u"Events waited on together share one monitor");
  std::unique_lock lock(monitor.FLock);
  int32_t signalled = WaitTimeout;
  // The predicate also runs before any sleep, so an event already set is taken even with a timeout
  // of 0. It consumes as it tests and stops at the first hit, leaving later signalled events set.
  WaitUntil(lock, monitor.FChanged, ATimeoutMs, [&] {
    int32_t index = 0;
    for (TdxSyncEvent* event : AEvents) {
      if (event->TryConsume()) {
        signalled = index;
        return true;
      }
      ++index;
    }
    return false;
  });
  return signalled;
}
