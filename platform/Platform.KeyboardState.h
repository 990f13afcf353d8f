#pragma once

#include "platform/Platform.Keyboard.h"

#include <memory>

// Which modifier keys are down now, outside an input event (a drag asks while it
// runs). The screen's backend answers; without one no key is down.
// A lock key as the keyboard reports it: its lock on, the key held down.
struct TdxLockKeyState {
  bool Toggled = false;
  bool Down = false;
  bool operator==(const TdxLockKeyState&) const = default;
};

class IdxKeyboardStateBackend {
public:
  virtual ~IdxKeyboardStateBackend() = default;
  virtual TShiftState GetModifiers() = 0;
  // Without a keyboard that reports its locks: off, and nothing to switch.
  virtual TdxLockKeyState GetCapsLockState() { return {}; }
  virtual TdxLockKeyState GetNumLockState() { return {}; }
  virtual TdxLockKeyState GetScrollLockState() { return {}; }
  // As if the Caps Lock key were pressed and released.
  virtual void ToggleCapsLock() {}
};

void SetKeyboardStateBackend(std::shared_ptr<IdxKeyboardStateBackend> ABackend);
bool IsModifierKeyDown(TShiftStateItem AKey);
TdxLockKeyState GetCapsLockState();
TdxLockKeyState GetNumLockState();
TdxLockKeyState GetScrollLockState();
void ToggleCapsLock();
