/*
 * Resolves automatic text colours by comparing fixed-point luma values, where white gives 255 *
 * 65536 = 16711680 and still fits in int32_t. FromSkinColors picks the text pair and the dark
 * boundary that GetActualForeColor later tests backgrounds against.
 */
#include "foundation/zaDiveDizu.Utils.AutoColor.h"

#include "platform/Platform.Screen.h"

#include <algorithm>

namespace {

constexpr TdxAlphaColor OpaqueBlack = 0xFF000000;
constexpr TdxAlphaColor OpaqueWhite = 0xFFFFFFFF;

}  // namespace

TdxTextColors TdxTextColors::FromSkinColors(TdxAlphaColor ADefaultBackgroundColor, TdxAlphaColor ATextColor) {
  const int32_t backgroundLuma = TdxAutoColorUtils::CalculateLumaY(ADefaultBackgroundColor);
  // The boundary is moved so that the scheme's own background falls on the right side. Lighter
  // text on grey 0x808080 (luma 8388608) gives boundary 8388609, so that grey counts as dark.
  if (TdxAutoColorUtils::CalculateLumaY(ATextColor) > backgroundLuma)
    return {ADefaultBackgroundColor, ATextColor, OpaqueBlack, std::max(backgroundLuma + 1, DarkLimit)};
  return {ADefaultBackgroundColor, OpaqueWhite, ATextColor, std::min(backgroundLuma - 1, DarkLimit)};
}

const TdxTextColors& TdxTextColors::Defaults() {
  static const TdxTextColors defaults = FromSkinColors(GetScreenWindowColor(), OpaqueBlack);
  return defaults;
}

int32_t TdxAutoColorUtils::CalculateLumaY(TdxAlphaColor AColor) {
  const auto component = [AColor](int AShift) { return static_cast<int32_t>((AColor >> AShift) & 0xFF); };
  return component(16) * 19595 + component(8) * 38470 + component(0) * 7471;
}

TdxAlphaColor TdxAutoColorUtils::GetActualForeColor(TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                                                    const TdxTextColors& ATextColors) {
  if (AForeColor != 0) return AForeColor;
  // An empty background has luma 0 and would pass as dark, hence the separate zero test.
  if (ABackColor != 0 && IsDarkColor(ABackColor, ATextColors.DarkBoundary())) return ATextColors.LightTextColor();
  return ATextColors.DarkTextColor();
}
