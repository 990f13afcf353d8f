/*
 * Converts between UTF-8 and UTF-16 one code point at a time and folds the case of ASCII letters.
 * Both conversions pass through a char32_t: the decoding half turns malformed input into U+FFFD,
 * so the encoding half receives only valid code points. Case folding maps unit to unit and keeps
 * the length.
 */
#include "platform/Platform.Unicode.h"

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes one UTF-8 sequence at AText[i]; advances i past it.
char32_t DecodeUtf8(std::string_view AText, size_t& i) {
  const auto lead = static_cast<unsigned char>(AText[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t code = 0;
  // The smallest code that needs a sequence of this length; it rejects overlong forms, as C0 80
  // yields 0, which is below 0x80.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; minimum = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; minimum = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; minimum = 0x10000; }
  else return ReplacementCharacter;
  for (int k = 0; k < extra; ++k) {
    if (i >= AText.size()) return ReplacementCharacter;
    const auto next = static_cast<unsigned char>(AText[i]);
    // The offending byte is not consumed, so the next call decodes it afresh: E2 41 gives U+FFFD
    // and then the letter A.
    if ((next & 0xC0) != 0x80) return ReplacementCharacter;
    code = (code << 6) | (next & 0x3F);
    ++i;
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return (code < minimum || code > 0x10FFFF || surrogate) ? ReplacementCharacter : code;
}

// Expects a code up to 0x10FFFF that is no surrogate, since it checks neither. U+20AC takes the
// three-byte branch and yields E2 82 AC.
void AppendUtf8(std::string& AOut, char32_t ACode) {
  if (ACode < 0x80) {
    AOut += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    AOut += static_cast<char>(0xC0 | (ACode >> 6));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    AOut += static_cast<char>(0xE0 | (ACode >> 12));
    AOut += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    AOut += static_cast<char>(0xF0 | (ACode >> 18));
    AOut += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    AOut += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view AText) {
  std::u16string result;
  // Enough without regrowth, since no sequence yields more units than it has bytes: four bytes
  // make two units.
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size();) {
    const char32_t code = DecodeUtf8(AText, i);
    if (code < 0x10000) {
      result += static_cast<char16_t>(code);
    } else {
      // For U+1F600 the offset is 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten,
      // 0x200, give DE00.
      result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      result += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return result;
}

std::string Utf16ToUtf8(std::u16string_view AText) {
  std::string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    char32_t code = AText[i];
    const bool high = code >= 0xD800 && code <= 0xDBFF;
    const bool low = code >= 0xDC00 && code <= 0xDFFF;
    if (high && i + 1 < AText.size() && AText[i + 1] >= 0xDC00 && AText[i + 1] <= 0xDFFF) {
      // Advancing i here consumes the low half, which the loop would otherwise see as a lone
      // surrogate. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (AText[++i] - 0xDC00);
    } else if (high || low) {
      code = ReplacementCharacter;
    }
    AppendUtf8(result, code);
  }
  return result;
}

std::u16string IntToStr(long long AValue) {
  const std::string digits = std::to_string(AValue);
  // Digits and the minus sign are ASCII, so widening each char gives the right UTF-16 unit.
  return std::u16string(digits.begin(), digits.end());
}

namespace {

char16_t AsciiLower(char16_t AChar) { return AChar >= u'A' && AChar <= u'Z' ? AChar + (u'a' - u'A') : AChar; }
char16_t AsciiUpper(char16_t AChar) { return AChar >= u'a' && AChar <= u'z' ? AChar - (u'a' - u'A') : AChar; }

}  // namespace

std::u16string AsciiLowerCase(std::u16string_view AText) {
  std::u16string result(AText);
  for (char16_t& c : result) c = AsciiLower(c);
  return result;
}

std::u16string AsciiUpperCase(std::u16string_view AText) {
  std::u16string result(AText);
  for (char16_t& c : result) c = AsciiUpper(c);
  return result;
}

bool AsciiSameText(std::u16string_view A, std::u16string_view B) {
  // Folding cannot change a length, so unequal sizes already mean different texts, and B[i] below
  // stays in range.
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (AsciiLower(A[i]) != AsciiLower(B[i])) return false;
  return true;
}
