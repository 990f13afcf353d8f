// Case mapping of names on ICU's character properties.
#include "platform/Platform.Unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

// Maps one code point to one, without a locale, so "ß" stays "ß". U16_NEXT moves the index itself,
// by two for a surrogate pair.
std::u16string UpperCase(std::u16string_view AText) {
  std::u16string result;
  result.reserve(AText.size());
  const auto length = static_cast<int32_t>(AText.size());
  for (int32_t i = 0; i < length;) {
    UChar32 code;
    U16_NEXT(AText.data(), i, length, code);
    code = u_toupper(code);
    if (U_IS_BMP(code)) {
      result += static_cast<char16_t>(code);
    } else {
      result += static_cast<char16_t>(U16_LEAD(code));
      result += static_cast<char16_t>(U16_TRAIL(code));
    }
  }
  return result;
}

// Texts of different length are unequal at once, before either is mapped.
bool SameText(std::u16string_view A, std::u16string_view B) {
  return A.size() == B.size() && UpperCase(A) == UpperCase(B);
}
