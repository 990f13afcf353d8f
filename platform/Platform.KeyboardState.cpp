/*
 * Routes every keyboard request to the one backend last set; while none is set, queries report
 * keys up and locks off, and a toggle does nothing. Each function holds its own shared pointer
 * during the call, so setting another backend meanwhile does not destroy the one in use.
 */
#include "platform/Platform.KeyboardState.h"

#include "platform/Platform.SharedValue.h"

namespace {

TdxSharedValue<std::shared_ptr<IdxKeyboardStateBackend>> GBackend;

}  // namespace

void SetKeyboardStateBackend(std::shared_ptr<IdxKeyboardStateBackend> ABackend) { GBackend.Set(std::move(ABackend)); }

bool IsModifierKeyDown(TShiftStateItem AKey) {
  const auto backend = GBackend.Get();
  return backend && backend->GetModifiers().Contains(AKey);
}

TdxLockKeyState GetCapsLockState() {
  const auto backend = GBackend.Get();
  return backend ? backend->GetCapsLockState() : TdxLockKeyState{};
}

TdxLockKeyState GetNumLockState() {
  const auto backend = GBackend.Get();
  return backend ? backend->GetNumLockState() : TdxLockKeyState{};
}

TdxLockKeyState GetScrollLockState() {
  const auto backend = GBackend.Get();
  return backend ? backend->GetScrollLockState() : TdxLockKeyState{};
}

void ToggleCapsLock() {
  if (const auto backend = GBackend.Get()) backend->ToggleCapsLock();
}
