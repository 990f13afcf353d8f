#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The Unicode characters that the codes of the common symbol fonts stand for,
// so that text in such a font draws as the font would show it where the font is
// not installed. A code is 0x20..0xFF, or the same code in the symbol area
// U+F020..U+F0FF where documents keep it. Each code stands for one character of
// the Basic Multilingual Plane, so that a text keeps its length and every glyph
// keeps the code unit it was placed for: a code whose character lies beyond it
// (pictographs no installed face has) counts as having none and shows as its byte,
// whichever way the document keeps it (an RTF or DOC file keeps the byte).
class TdxSymbolFontCharacters {
public:
  static constexpr char16_t FirstCode = 0x20;
  static constexpr char16_t SymbolAreaBase = 0xF000;
  static constexpr size_t CodeCount = 0x100 - FirstCode;

  // Consecutive codes First..Last standing for consecutive characters from Character on.
  struct TRun {
    uint8_t First;
    uint8_t Last;
    char16_t Character;
  };

  explicit TdxSymbolFontCharacters(std::initializer_list<TRun> ARuns);

  // The table of a symbol font by its family name, letter case ignored; null for any other font.
  static const TdxSymbolFontCharacters* Find(std::u16string_view AFontName);

  // The character ACode stands for; for a code without one its byte, and ACode itself
  // when it is no code.
  char16_t Character(char16_t ACode) const;
  // AText with each code replaced by its character.
  std::u16string Text(std::u16string_view AText) const;
  // Whether some character of AText is a code with a character or in the symbol area.
  bool Changes(std::u16string_view AText) const;

private:
  std::array<char16_t, CodeCount> FCharacters{};  // 0: no character
};
