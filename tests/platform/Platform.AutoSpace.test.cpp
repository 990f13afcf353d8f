#include "platform/Platform.AutoSpace.h"

#include <gtest/gtest.h>

namespace {

using C = TdxAutoSpaceClass;

// The sides as a reference word processor spaces them from "a" or "1".
TEST(AutoSpaceClass, EastAsianLettersAndNumbersLatinLettersAndDigitsAndTheRest) {
  const struct {
    char32_t Character;
    C Class;
  } cases[] = {
      {U'\u4E2D', C::EastAsian},   // ideograph
      {U'\U00020000', C::EastAsian},  // beyond the Basic Multilingual Plane
      {U'\u3042', C::EastAsian},   // hiragana
      {U'\u30A2', C::EastAsian},   // katakana
      {U'\u30FC', C::EastAsian},   // prolonged sound mark
      {U'\uFF71', C::EastAsian},   // half-width katakana
      {U'\uAC00', C::EastAsian},   // Hangul syllable
      {U'\u1100', C::EastAsian},   // Hangul jamo
      {U'\u3131', C::EastAsian},   // compatibility jamo
      {U'\u3105', C::EastAsian},   // Bopomofo
      {U'\u3005', C::EastAsian},   // iteration mark
      {U'\u3007', C::EastAsian},   // ideographic zero
      {U'\u3220', C::EastAsian},   // parenthesised ideograph one
      {U'\uFF21', C::EastAsian},   // full-width A
      {U'\uFF11', C::EastAsian},   // full-width 1
      {U'a', C::Letter},
      {U'Z', C::Letter},
      {U'\u00E9', C::Letter},      // é
      {U'\u00DF', C::Letter},      // ß
      {U'\u03B1', C::Letter},      // Greek
      {U'\u0434', C::Letter},      // Cyrillic
      {U'\u05D0', C::Letter},      // Hebrew
      {U'\u0E01', C::Letter},      // Thai
      {U'0', C::Digit},
      {U'9', C::Digit},
      {U'\u00B2', C::Digit},       // superscript two
      {U'\u0663', C::Digit},       // Arabic-Indic three
      {U'\uFF0C', C::None},        // full-width comma
      {U'\u3002', C::None},        // ideographic full stop
      {U'\u3001', C::None},        // ideographic comma
      {U'\u300C', C::None},        // corner bracket
      {U'\u30FB', C::None},        // katakana middle dot
      {U'\u3000', C::None},        // ideographic space
      {U' ', C::None},
      {U'(', C::None},
      {U'%', C::None},
      {U'$', C::None},
      {U'\u2113', C::None},        // script small l
      {U'\u216B', C::None},        // roman numeral twelve
      {U'\u2460', C::None},        // circled digit one
      {U'\u0310', C::None},        // combining mark
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoSpaceClassOf(c.Character), c.Class) << std::hex << static_cast<uint32_t>(c.Character);
}

}  // namespace
