#pragma once

#include "platform/Platform.EnumSet.h"

#include <cstdint>

// Modifier keys and mouse buttons held during an input event.
enum class TShiftStateItem : uint8_t { Shift, Alt, Ctrl, Left, Right, Middle, Double };
using TShiftState = TdxEnumSet<TShiftStateItem, 8>;
