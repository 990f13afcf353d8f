#pragma once

#include "platform/Platform.EnumSet.h"

#include <cstdint>

// Modifier keys and mouse buttons held during an input event.
enum class TShiftStateItem : uint8_t { Shift, Alt, Ctrl, Left, Right, Middle, Double };
using TShiftState = TdxEnumSet<TShiftStateItem, 8>;

// A shortcut value: a key code in the low 13 bits, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = uint16_t;
