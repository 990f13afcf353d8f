#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// 32-bit ARGB, alpha in the top byte; 0 is the empty colour (nothing given).
using TdxAlphaColor = uint32_t;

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
