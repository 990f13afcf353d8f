#pragma once

// Timers that fire when the test moves the clock past them, so that timer driven input
// runs without waiting. A running timer given a new interval starts again, and a
// repeating one fires as often as it would, as Qt's do.

#include "platform/Platform.Timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace velmo::test {

class TManualTimers : public IdxTimerBackend {
public:
  class TTimer : public IdxTimer {
  public:
    explicit TTimer(TManualTimers& AOwner) : FOwner(AOwner) { FOwner.Timers.push_back(this); }
    ~TTimer() override { std::erase(FOwner.Timers, this); }
    void SetInterval(uint32_t AValue) override {
      FInterval = AValue;
      if (FActive) Start();
    }
    uint32_t GetInterval() const override { return FInterval; }
    void SetSingleShot(bool AValue) override { FSingleShot = AValue; }
    void Start() override {
      FActive = true;
      FDue = FOwner.Now + FInterval;
    }
    void Stop() override { FActive = false; }
    bool IsActive() const override { return FActive; }
    void SetOnTimer(std::function<void()> AEvent) override { FEvent = std::move(AEvent); }
    void FireIfDue() {
      if (!FActive || FOwner.Now < FDue) return;
      FActive = !FSingleShot;
      FDue = FOwner.Now + FInterval;
      if (FEvent) FEvent();
    }

  private:
    TManualTimers& FOwner;
    uint32_t FInterval = 0;
    uint32_t FDue = 0;
    bool FSingleShot = false;
    bool FActive = false;
    std::function<void()> FEvent;
  };

  uint32_t GetTickCount() override { return Now; }
  std::unique_ptr<IdxTimer> CreateTimer() override { return std::make_unique<TTimer>(*this); }
  // One millisecond at a time, so that each timer fires as often as it would.
  void Advance(uint32_t AMilliseconds) {
    for (uint32_t i = 0; i < AMilliseconds; ++i) {
      ++Now;
      for (TTimer* timer : std::vector<TTimer*>(Timers)) timer->FireIfDue();
    }
  }
  uint32_t Now = 0;
  std::vector<TTimer*> Timers;
};

}  // namespace velmo::test
