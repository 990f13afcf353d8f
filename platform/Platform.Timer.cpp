/*
 * Routes timer creation and the tick count to one shared backend, with an inert timer and a count
 * of 0 as the fallback.
 */
#include "platform/Platform.Timer.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxTimerBackend>> GBackend;

// Remembers its interval and active state but discards the event, so it stays inert even if a
// backend is installed later.
class TdxIdleTimer final : public IdxTimer {
public:
  void SetInterval(uint32_t AMilliseconds) override { FInterval = AMilliseconds; }
  uint32_t GetInterval() const override { return FInterval; }
  void SetSingleShot(bool) override {}
  void Start() override { FActive = true; }
  void Stop() override { FActive = false; }
  bool IsActive() const override { return FActive; }
  void SetOnTimer(std::function<void()>) override {}

private:
  uint32_t FInterval = 0;
  bool FActive = false;
};

}  // namespace

void SetTimerBackend(std::shared_ptr<IdxTimerBackend> ABackend) { GBackend.Set(std::move(ABackend)); }

std::shared_ptr<IdxTimerBackend> GetTimerBackend() { return GBackend.Get(); }

uint32_t GetTickCount() {
  // The local copy keeps the backend alive through the call even if another is installed
  // meanwhile.
  const auto backend = GBackend.Get();
  return backend ? backend->GetTickCount() : 0;
}

std::unique_ptr<IdxTimer> CreateTimer() {
  const auto backend = GBackend.Get();
  return backend ? backend->CreateTimer() : std::make_unique<TdxIdleTimer>();
}
