#pragma once

// The rows of shortcut tables: a virtual key or a typed character, the modifiers held and
// the command they run. The tables of the editing control and of the dialogs' preview
// control are built from them.

#include "platform/Platform.Keyboard.h"

#include <cstdint>

enum class TzaDiveDizuCommandId : uint16_t;

namespace TdxKeyTableModifiers {
inline const TShiftState NoShift{};
inline const TShiftState Shift{TShiftStateItem::Shift};
inline const TShiftState Ctrl{TShiftStateItem::Ctrl};
inline const TShiftState CtrlShift{TShiftStateItem::Ctrl, TShiftStateItem::Shift};
inline const TShiftState Alt{TShiftStateItem::Alt};
inline const TShiftState AltShift{TShiftStateItem::Alt, TShiftStateItem::Shift};
inline const TShiftState CtrlAlt{TShiftStateItem::Ctrl, TShiftStateItem::Alt};
}  // namespace TdxKeyTableModifiers

struct TdxKeyTableEntry {
  uint16_t Key;
  const TShiftState* Shift;
  TzaDiveDizuCommandId Command;
};

struct TdxCharTableEntry {
  char16_t Char;
  const TShiftState* Shift;
  TzaDiveDizuCommandId Command;
};
