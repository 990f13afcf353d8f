#pragma once

#include "platform/Platform.KeyboardState.h"

#include <memory>
#include <string_view>

// The lock keys as the X server's keyboard extension (XKB) reports them, and Caps Lock
// as it sets it. The X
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

  TdxLockKeyState GetCapsLockState() { return GetState(FCapsLock); }
  // Off when the keymap has no such indicator.
  TdxLockKeyState GetNumLockState() { return GetState(FNumLock); }
  TdxLockKeyState GetScrollLockState() { return GetState(FScrollLock); }
  // Locks or unlocks the Lock modifier, as a press and release of Caps Lock would.
  void ToggleCapsLock();

  struct TLibrary;

private:
  // A lock's indicator bit (0: none) and its key (0: none).
  struct TLock {
    unsigned IndicatorMask = 0;
    unsigned char KeyCode = 0;
  };
  TdxXkbKeyboardLocks(const TLibrary& ALibrary, void* ADisplay, TLock ACapsLock, TLock ANumLock, TLock AScrollLock);
  static TLock FindLock(const TLibrary& ALibrary, void* ADisplay, const char* AIndicator, unsigned long AKeySym);
  TdxLockKeyState GetState(const TLock& ALock);

  const TLibrary& FLibrary;
  void* FDisplay;
  TLock FCapsLock;
  TLock FNumLock;
  TLock FScrollLock;
};

// Only Qt's xcb platform runs on an X server; offscreen, Wayland and the rest keep a
// keyboard that reports no locks.
bool QtPlatformHasXkbLocks(std::string_view AQtPlatformName);
