#pragma once

#include "platform/Platform.Keyboard.h"

#include <memory>

// Which modifier keys are down now, outside an input event (a drag asks while it
// runs). The screen's backend answers; without one no key is down.
class IdxKeyboardStateBackend {
public:
  virtual ~IdxKeyboardStateBackend() = default;
  virtual TShiftState GetModifiers() = 0;
};

void SetKeyboardStateBackend(std::shared_ptr<IdxKeyboardStateBackend> ABackend);
bool IsModifierKeyDown(TShiftStateItem AKey);
