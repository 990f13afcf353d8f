#pragma once

// Timers and the millisecond tick count of the user-interface thread. The program
// installs a backend that runs on its event loop; without one the tick count stands at
// 0 and timers never fire, so input code stays deterministic until a backend or a
// test's manual clock drives it.

#include <cstdint>
#include <functional>
#include <memory>

// A timer of the user-interface thread; the event runs there.
class IdxTimer {
public:
  virtual ~IdxTimer() = default;
  virtual void SetInterval(uint32_t AMilliseconds) = 0;
  virtual uint32_t GetInterval() const = 0;
  // A one-shot timer stops itself before its event runs.
  virtual void SetSingleShot(bool AValue) = 0;
  // Starting a running timer starts its interval again.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  virtual void SetOnTimer(std::function<void()> AEvent) = 0;
};

class IdxTimerBackend {
public:
  virtual ~IdxTimerBackend() = default;
  // Milliseconds since an arbitrary start; wraps at 2^32.
  virtual uint32_t GetTickCount() = 0;
  virtual std::unique_ptr<IdxTimer> CreateTimer() = 0;
};

void SetTimerBackend(std::shared_ptr<IdxTimerBackend> ABackend);
std::shared_ptr<IdxTimerBackend> GetTimerBackend();
uint32_t GetTickCount();
// A timer of the backend installed now; one that never fires without a backend.
std::unique_ptr<IdxTimer> CreateTimer();
