#pragma once

#include <cstdint>

// The page units of a graphics object.
enum class TdxGraphicUnit : uint8_t {
  guWorld = 0, guDisplay = 1, guPixel = 2, guPoint = 3, guInch = 4, guDocument = 5, guMillimeter = 6
};
