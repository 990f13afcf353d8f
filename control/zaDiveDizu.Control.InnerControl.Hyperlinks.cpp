/*
 * Turns a shortcut value into modifier bits and compares them with the keys held down.
 */
#include "control/zaDiveDizu.Control.InnerControl.Hyperlinks.h"

#include "platform/Platform.KeyboardState.h"

namespace {

constexpr TShortCut ShiftBit = 0x2000;
constexpr TShortCut CtrlBit = 0x4000;
constexpr TShortCut AltBit = 0x8000;
constexpr TShortCut ModifierMask = ShiftBit | CtrlBit | AltBit;
constexpr TShortCut KeyMask = 0x1FFF;

TShortCut ModifierKeyBit(TShortCut AKey) {
  switch (AKey) {
    case 16: return ShiftBit;
    case 17: return CtrlBit;
    case 18: return AltBit;
    default: return 0;
  }
}

}  // namespace

TShortCut HyperlinkModifierBits(TShortCut AModifierKeys) {
  // Either spelling of a modifier gives the same bits: 17 and 0x4000 both become 0x4000, while an
  // ordinary key such as 65 adds nothing.
  return static_cast<TShortCut>((AModifierKeys & ModifierMask) | ModifierKeyBit(AModifierKeys & KeyMask));
}

bool IsHyperlinkModifierKeysPressed(TShortCut AModifierKeys, TShortCut APressedModifiers) {
  // Extra modifiers fail: Ctrl asked with Ctrl+Shift held compares 0x4000 to 0x6000. A value of 0
  // matches only when none is held.
  return HyperlinkModifierBits(AModifierKeys) == (APressedModifiers & ModifierMask);
}

TShortCut PressedModifierKeys() {
  TShortCut result = 0;
  if (IsModifierKeyDown(TShiftStateItem::Shift)) result |= ShiftBit;
  if (IsModifierKeyDown(TShiftStateItem::Ctrl)) result |= CtrlBit;
  if (IsModifierKeyDown(TShiftStateItem::Alt)) result |= AltBit;
  return result;
}
