#pragma once

// Events in the manner of the operating system's event objects: signalled or not,
// reset by hand or by the one wait they release. Events waited on together share one
// monitor, so that a wait for any of them sees every change under one lock.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <span>

class TdxSyncEvent;

class TdxEventMonitor {
public:
  TdxEventMonitor() = default;
  TdxEventMonitor(const TdxEventMonitor&) = delete;
  TdxEventMonitor& operator=(const TdxEventMonitor&) = delete;

private:
  friend class TdxSyncEvent;
  friend int32_t WaitForAnyEvent(std::span<TdxSyncEvent* const>, int32_t);
  std::mutex FLock;
  std::condition_variable FChanged;
};

class TdxSyncEvent {
public:
  static constexpr int32_t Infinite = -1;

  TdxSyncEvent(TdxEventMonitor& AMonitor, bool AManualReset, bool AInitiallySet)
      : FMonitor(&AMonitor), FManualReset(AManualReset), FSet(AInitiallySet) {}
  TdxSyncEvent(const TdxSyncEvent&) = delete;
  TdxSyncEvent& operator=(const TdxSyncEvent&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;
  // True once signalled (an auto-reset event is then no longer signalled); false on a time-out.
  bool Wait(int32_t ATimeoutMs = Infinite);
  bool ManualReset() const { return FManualReset; }

private:
  friend int32_t WaitForAnyEvent(std::span<TdxSyncEvent* const>, int32_t);
  // Under the monitor's lock.
  bool TryConsume();

  TdxEventMonitor* FMonitor;
  bool FManualReset;
  bool FSet;
};

class TdxAutoResetEvent : public TdxSyncEvent {
public:
  TdxAutoResetEvent(TdxEventMonitor& AMonitor, bool AInitiallySet) : TdxSyncEvent(AMonitor, false, AInitiallySet) {}
};

class TdxManualResetEvent : public TdxSyncEvent {
public:
  TdxManualResetEvent(TdxEventMonitor& AMonitor, bool AInitiallySet) : TdxSyncEvent(AMonitor, true, AInitiallySet) {}
};

inline constexpr int32_t WaitTimeout = -1;

// Waits until one of the events (all of one monitor) is signalled and answers the lowest
// index among those signalled, consuming it when it resets itself; WaitTimeout after
// ATimeoutMs (TdxSyncEvent::Infinite: no limit).
int32_t WaitForAnyEvent(std::span<TdxSyncEvent* const> AEvents, int32_t ATimeoutMs);
inline int32_t WaitForAnyEvent(std::initializer_list<TdxSyncEvent*> AEvents, int32_t ATimeoutMs) {
  return WaitForAnyEvent(std::span<TdxSyncEvent* const>(AEvents.begin(), AEvents.size()), ATimeoutMs);
}
