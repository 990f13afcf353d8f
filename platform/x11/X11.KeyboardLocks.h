#pragma once

#include "platform/Platform.KeyboardState.h"

#include <memory>
#include <string_view>

// Caps Lock as the X server's keyboard extension (XKB) reports and sets it. The X
// library is loaded at run time, so a program on another window system neither needs
// it nor loads it.
class TdxXkbKeyboardLocks {
public:
  // Null when the library, the display or its keyboard extension is missing, or the
  // keymap has no Caps Lock indicator: the caller then keeps reporting nothing.
  // A null or empty name is the display of $DISPLAY.
  static std::unique_ptr<TdxXkbKeyboardLocks> Open(const char* ADisplayName = nullptr);
  ~TdxXkbKeyboardLocks();
  TdxXkbKeyboardLocks(const TdxXkbKeyboardLocks&) = delete;
  TdxXkbKeyboardLocks& operator=(const TdxXkbKeyboardLocks&) = delete;

  TdxLockKeyState GetCapsLockState();
  // Locks or unlocks the Lock modifier, as a press and release of Caps Lock would.
  void ToggleCapsLock();

  struct TLibrary;

private:
  TdxXkbKeyboardLocks(const TLibrary& ALibrary, void* ADisplay, unsigned AIndicatorMask, unsigned char AKeyCode);

  const TLibrary& FLibrary;
  void* FDisplay;
  unsigned FIndicatorMask;
  unsigned char FKeyCode;
};

// Only Qt's xcb platform runs on an X server; offscreen, Wayland and the rest keep a
// keyboard that reports no locks.
bool QtPlatformHasXkbLocks(std::string_view AQtPlatformName);
