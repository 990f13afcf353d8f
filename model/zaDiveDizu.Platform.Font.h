#pragma once

// The engine's compatibility settings, class-wide: the default font of the editing
// control, which every document's default character formatting takes. They live
// below the model because the model reads them; they are read and written on the
// user-interface thread only.

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>

class TzaDiveDizuControlCompatibility {
public:
  static const TdxString& DefaultFontName() { return FDefaultFontName; }
  static void SetDefaultFontName(TdxString AValue) { FDefaultFontName = std::move(AValue); }
  // In points.
  static float DefaultFontSize() { return FDefaultFontSize; }
  static void SetDefaultFontSize(float AValue) { FDefaultFontSize = AValue; }
  // In half points: twice the size, truncated toward zero.
  static int32_t DefaultDoubleFontSize();

private:
  static TdxString FDefaultFontName;
  static float FDefaultFontSize;
};
