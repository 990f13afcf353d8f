#pragma once

// What the mouse-state tests share: modifier keys the test holds, and the manual clock
// installed before the inner control makes its mouse controller.

#include "platform/Platform.KeyboardState.h"
#include "tests/control/ManualTimers.h"

#include <memory>

namespace velmo::test {

class THeldKeys : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return Keys; }
  TShiftState Keys;
};

struct TMouseTestClock {
  TMouseTestClock() { SetTimerBackend(Timers); }
  ~TMouseTestClock() { SetTimerBackend(nullptr); }
  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
};

}  // namespace velmo::test
