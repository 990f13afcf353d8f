#pragma once

// The gap a paragraph's auto-space switches put between an East Asian character and a
// Latin letter or digit beside it ("中a", "2007年"): one fifth of the font size of the
// character before the boundary, added after that character. The measurer adds it to
// the width of a text box whose last character stands at such a boundary with the
// next visible character, so that the rows, justification, the hit test and the
// painters, which all take the box's width, agree; the character formatter cuts a box
// at every boundary, so that gaps only fall at box ends.

#include <cstdint>
#include <string_view>

class TdxBoxInfo;
class TdxFontInfo;
class TdxSimpleParagraph;
class TdxSimplePieceTable;

class TdxAutoSpace {
public:
  // Whether a gap goes between ABefore and AAfter when the switch for letters
  // (ALetters) and the one for digits (ADigits) are as given.
  static bool Between(char32_t ABefore, char32_t AAfter, bool ALetters, bool ADigits);
  // Whether a gap could go between two adjacent code units under some switches (the
  // character formatter's cut); a surrogate counts as part of an ideograph.
  static bool MayGoBetween(char16_t ABefore, char16_t AAfter);
  // The gap after the box whose text ABoxText is in AFont, in layout units; 0 when the
  // character after it is no partner of its last one or the paragraph's switch is off.
  static int32_t AfterBox(const TdxSimplePieceTable& APieceTable, const TdxBoxInfo& ABoxInfo,
                          std::u16string_view ABoxText, const TdxFontInfo& AFont);
};
