#pragma once

#include <cstdint>

// The side a character takes at the gap word processors put between East Asian text
// and Latin letters or digits ("中a", "2007年"). East Asian: the letters and numbers
// of the CJK blocks (ideographs, kana, Hangul, Bopomofo, the iteration and number
// marks, enclosed numbers) and the full-width and half-width forms. Letter and
// Digit: the letters and numbers of every other script. Punctuation, symbols (the
// letterlike and number forms among them), marks and spaces take no side: "中，a",
// "中①" and "中 a" get no gap.
enum class TdxAutoSpaceClass : uint8_t { None, EastAsian, Letter, Digit };

TdxAutoSpaceClass AutoSpaceClassOf(char32_t ACh);
