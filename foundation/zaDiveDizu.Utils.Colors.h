#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// 32-bit ARGB, alpha in the top byte; 0 is the empty colour (nothing given).
using TdxAlphaColor = uint32_t;

// Colour arithmetic and texts shared by the writers.
class TdxAlphaColors {
public:
  static constexpr TdxAlphaColor Empty = 0;
  static constexpr TdxAlphaColor Transparent = 0x00FFFFFF;
  static constexpr TdxAlphaColor White = 0xFFFFFFFF;
  static constexpr TdxAlphaColor Black = 0xFF000000;

  static constexpr uint8_t Alpha(TdxAlphaColor AColor) { return AColor >> 24; }
  static constexpr uint8_t Red(TdxAlphaColor AColor) { return (AColor >> 16) & 0xFF; }
  static constexpr uint8_t Green(TdxAlphaColor AColor) { return (AColor >> 8) & 0xFF; }
  static constexpr uint8_t Blue(TdxAlphaColor AColor) { return AColor & 0xFF; }
  // No colour at all: the empty colour or any fully transparent one.
  static constexpr bool IsTransparentOrEmpty(TdxAlphaColor AColor) { return Alpha(AColor) == 0; }
  // AColor laid over an opaque ABackground: each channel weighted by the colour's
  // alpha, rounded; the result is opaque.
  static TdxAlphaColor Blend(TdxAlphaColor AColor, TdxAlphaColor ABackground);
  // "#RRGGBB" in upper-case hexadecimal; the alpha is not written.
  static std::u16string ToHtml(TdxAlphaColor AColor);
};

// HTML and CSS colour texts: "#" with 3, 4, 6 or 8 hexadecimal digits, six bare
// hexadecimal digits, "rgb(r, g, b)" or a colour name. Bad text gives 0, never an
// exception.
class TdxMarkupLanguageColorParser {
public:
  struct TNamedColor {
    std::u16string_view Name;  // lower case
    TdxAlphaColor Color;       // opaque
  };
  // The CSS colour names and the CSS2 system-colour keywords (fixed light-theme
  // values), sorted by name.
  static std::span<const TNamedColor> NamedColors();

  static TdxAlphaColor ParseColor(std::u16string_view AValue);
  // Ignores letter case; 0 for an unknown name.
  static TdxAlphaColor GetColorByName(std::u16string_view AValue);
  // The hexadecimal pair at AStartIndex; -1 when it is not one.
  static int32_t GetColor(std::u16string_view AValue, int32_t AStartIndex);
  static TdxAlphaColor GetColorByRgb(std::u16string_view AValue);
  static TdxAlphaColor GetColorByArgb(std::u16string_view AValue);
  // The text after "rgb(": three integers, each ended by "," or ")".
  static TdxAlphaColor ParseRGB(std::u16string_view AValue);
};
