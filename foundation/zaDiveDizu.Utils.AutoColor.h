#pragma once

#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <cstdint>

// The text colours that the automatic (empty) colour resolves to, and the luma
// below which a background counts as dark.
class TdxTextColors {
public:
  // The default boundary, about 60.76 on a 0..255 luma scale.
  static constexpr int32_t DarkLimit = 0x3CC312;

  TdxTextColors(TdxAlphaColor ADefaultBackgroundColor, TdxAlphaColor ALightTextColor, TdxAlphaColor ADarkTextColor,
                int32_t ADarkBoundary)
      : FDefaultBackgroundColor(ADefaultBackgroundColor),
        FLightTextColor(ALightTextColor),
        FDarkTextColor(ADarkTextColor),
        FDarkBoundary(ADarkBoundary) {}

  // From a colour scheme's background and text colour: the text colour is the
  // light one when it is lighter than the background, else the dark one.
  static TdxTextColors FromSkinColors(TdxAlphaColor ADefaultBackgroundColor, TdxAlphaColor ATextColor);
  // Black text on the platform's window colour. Made on first use, as the window
  // side registers the desktop's colours only when it starts.
  static const TdxTextColors& Defaults();

  TdxAlphaColor DefaultBackgroundColor() const { return FDefaultBackgroundColor; }
  TdxAlphaColor LightTextColor() const { return FLightTextColor; }
  TdxAlphaColor DarkTextColor() const { return FDarkTextColor; }
  int32_t DarkBoundary() const { return FDarkBoundary; }

private:
  TdxAlphaColor FDefaultBackgroundColor;
  TdxAlphaColor FLightTextColor;
  TdxAlphaColor FDarkTextColor;
  int32_t FDarkBoundary;
};

class TdxAutoColorUtils {
public:
  // Red, green and blue weighted by 19595, 38470 and 7471 (summing to 65536);
  // alpha is ignored.
  static int32_t CalculateLumaY(TdxAlphaColor AColor);
  static bool IsDarkColor(TdxAlphaColor AColor, int32_t ADarkBoundary) {
    return CalculateLumaY(AColor) < ADarkBoundary;
  }
  // An explicit fore colour stays; the automatic one becomes light text on a dark
  // background and dark text otherwise (also on an empty background).
  static TdxAlphaColor GetActualForeColor(TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                                          const TdxTextColors& ATextColors);
};
