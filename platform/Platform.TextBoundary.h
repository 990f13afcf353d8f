#pragma once

#include <cstdint>
#include <string_view>

// User-perceived characters (grapheme clusters) of UTF-16 text: a base with its
// combining marks, a surrogate pair, an emoji sequence joined by ZWJ or variation
// selectors. A lone surrogate is one character. Offsets are in code units.
class TdxTextBoundary {
public:
  // Whether a caret may stand at AOffset (0 and the text's length always qualify).
  static bool IsGraphemeBoundary(std::u16string_view AText, int32_t AOffset);
  // The nearest boundary after AOffset (the length at the end).
  static int32_t NextGraphemeBoundary(std::u16string_view AText, int32_t AOffset);
  // The nearest boundary before AOffset (0 at the start).
  static int32_t PreviousGraphemeBoundary(std::u16string_view AText, int32_t AOffset);
};

// Line-break opportunities of East Asian text by the Unicode line-breaking
// rules: between ideographs, kana and Hangul syllables, and between them and
// Latin words, except before closing and after opening punctuation. Breaks at
// spaces and dashes are the layout's own and are not answered here.
class TdxLineBreaks {
public:
  // The dashes a line may break after: hyphen-minus, en and em dash.
  static constexpr bool IsDash(char16_t ACh) { return ACh == u'-' || ACh == u'\u2013' || ACh == u'\u2014'; }
  // Whether a line may break between two adjacent characters of which one is East Asian.
  static bool BreaksBetween(char16_t ABefore, char16_t AAfter);
};
