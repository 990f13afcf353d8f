/*
 * Parses integers and floating-point numbers from UTF-16 text, reporting failure by a false result
 * instead of an exception. Integer overloads end in StrictToInt, which handles sign, hexadecimal
 * prefix and overflow; the style flags only decide which white space is trimmed first and whether
 * the digits are hexadecimal. Floating-point overloads ignore the styles: ScanFloat checks the
 * text and rewrites it in ASCII, then std::from_chars converts it. They differ in the decimal
 * separator, fixed or from the format settings, and in whether trailing blanks are allowed.
 */
#include "foundation/zaDiveDizu.Utils.Number.h"

#include "platform/Platform.Format.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

namespace {

bool IsWhiteSpace(char16_t AChar) { return AChar == u' ' || (AChar >= u'\t' && AChar <= u'\r'); }

int DigitValue(char16_t AChar, bool AHex) {
  if (AChar >= u'0' && AChar <= u'9') return AChar - u'0';
  if (!AHex) return -1;
  if (AChar >= u'a' && AChar <= u'f') return AChar - u'a' + 10;
  if (AChar >= u'A' && AChar <= u'F') return AChar - u'A' + 10;
  return -1;
}

size_t SkipBlanks(std::u16string_view AText, size_t APos) {
  while (APos < AText.size() && AText[APos] == u' ') ++APos;
  return APos;
}

// Consumes a hexadecimal prefix at APos; true when there was one.
bool SkipHexPrefix(std::u16string_view AText, size_t& APos) {
  std::u16string_view rest = AText.substr(APos);
  if (rest.starts_with(u"0x") || rest.starts_with(u"0X")) {
    APos += 2;
    return true;
  }
  if (rest.starts_with(u'$') || rest.starts_with(u'x') || rest.starts_with(u'X')) {
    ++APos;
    return true;
  }
  return false;
}

// The strict integer conversion of both widths. Hexadecimal values may set the
// top bit; decimal ones must fit the signed range.
template <class T>
bool StrictToInt(std::u16string_view AText, T& AResult) {
  using TUnsigned = std::make_unsigned_t<T>;
  size_t pos = SkipBlanks(AText, 0);
  const bool negative = pos < AText.size() && AText[pos] == u'-';
  if (pos < AText.size() && (AText[pos] == u'-' || AText[pos] == u'+')) ++pos;
  const bool hex = SkipHexPrefix(AText, pos);
  // The negative range reaches one further, so -2147483648 fits in 32 bits while 2147483648 does
  // not.
  const TUnsigned limit = static_cast<TUnsigned>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
  constexpr size_t maxHexDigits = sizeof(T) * 2;
  TUnsigned value = 0;
  AResult = 0;
  // Reached with nothing after the blanks, sign or prefix, as in "-" or "0x".
  if (pos == AText.size()) return false;
  for (size_t digits = 1; pos < AText.size(); ++pos, ++digits) {
    const int digit = DigitValue(AText[pos], hex);
    if (digit < 0) return false;
    // Tested before the digit is added, so value never wraps. For 2147483648 the value so far is
    // 214748364 and (2147483647 - 8) / 10 is 214748363, so the 8 is refused. Hexadecimal input is
    // limited by its digit count, leading zeros included.
    if (hex ? digits > maxHexDigits : value > (limit - digit) / 10) return false;
    value = hex ? (value << 4 | digit) : value * 10 + digit;
    // Stored at each step, so a failed parse leaves the digits read so far: "12a" returns false
    // with 12 in AResult.
    AResult = static_cast<T>(value);
  }
  // Negating in the unsigned type lets the lowest value through without signed overflow. The cast
  // also turns "$FFFFFFFF" into -1 for 32 bits.
  AResult = static_cast<T>(negative ? TUnsigned(0) - value : value);
  return true;
}

template <class T>
bool TryParseInteger(std::u16string_view AValue, TdxNumberStyles AStyles, T& AResult) {
  const TdxString text = TdxNumber::GetValueText(AValue, AStyles);
  // The added prefix makes StrictToInt read "FF" as 255. As it takes one prefix and looks for the
  // sign before it, text with its own "0x" or a minus fails under this style.
  if (AStyles.Contains(TdxNumberStyle::AllowHexSpecifier)) return StrictToInt(u"$" + text, AResult);
  return StrictToInt(text, AResult);
}

// Reads [blanks] [sign] digits [separator digits] [e [sign] digits] [blanks]
// into the plain ASCII form that std::from_chars takes.
bool ScanFloat(std::u16string_view AText, char16_t ASeparator, bool ATrailingBlanks, std::string& AAscii) {
  size_t pos = SkipBlanks(AText, 0);
  auto take = [&](char16_t AChar) {
    if (pos >= AText.size() || AText[pos] != AChar) return false;
    ++pos;
    return true;
  };
  auto digits = [&] {
    const size_t start = pos;
    while (pos < AText.size() && DigitValue(AText[pos], false) >= 0) AAscii += static_cast<char>(AText[pos++]);
    return pos - start;
  };
  // std::from_chars accepts a minus but no leading plus, so a plus is consumed without being
  // copied.
  if (take(u'-')) AAscii += '-';
  else take(u'+');
  size_t mantissaDigits = digits();
  if (take(ASeparator)) {
    AAscii += '.';
    mantissaDigits += digits();
  }
  // Digits on one side of the separator are enough: ".5" and "5." pass, a lone separator does not.
  if (mantissaDigits == 0) return false;
  if (take(u'e') || take(u'E')) {
    AAscii += 'e';
    if (take(u'-')) AAscii += '-';
    else take(u'+');
    if (digits() == 0) return false;
  }
  if (ATrailingBlanks) pos = SkipBlanks(AText, pos);
  // Anything left over, such as a second separator, makes the text invalid.
  return pos == AText.size();
}

template <class T>
bool TryParseFloat(std::u16string_view AValue, char16_t ASeparator, bool ATrailingBlanks, T& AResult) {
  std::string ascii;
  if (!ScanFloat(AValue, ASeparator, ATrailingBlanks, ascii)) return false;
  T value{};
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // A value out of range for T fails here, and AResult keeps what it held before, unlike in the
  // integer parsers.
  if (error != std::errc() || end != ascii.data() + ascii.size()) return false;
  AResult = value;
  return true;
}

}  // namespace

bool TdxNumber::TryParse(std::u16string_view AValue, int32_t& AResult) { return StrictToInt(AValue, AResult); }

bool TdxNumber::TryParseDecimal(std::u16string_view AValue, int32_t& AResult) {
  // StrictToInt alone would also take leading blanks and hexadecimal prefixes; this check admits
  // just one optional sign and decimal digits, so "$10" and " 10" are refused.
  const size_t sign = !AValue.empty() && (AValue[0] == u'+' || AValue[0] == u'-') ? 1 : 0;
  const bool digitsOnly = AValue.size() > sign && std::all_of(AValue.begin() + sign, AValue.end(), [](char16_t AChar) {
    return AChar >= u'0' && AChar <= u'9';
  });
  return digitsOnly && StrictToInt(AValue, AResult);
}

bool TdxNumber::TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, int32_t& AResult) {
  return TryParseInteger(AValue, AStyles, AResult);
}

bool TdxNumber::TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, int64_t& AResult) {
  return TryParseInteger(AValue, AStyles, AResult);
}

bool TdxNumber::TryParse(std::u16string_view AValue, TdxNumberStyles, double& AResult) {
  return TryParseFloat(AValue, u'.', false, AResult);
}

bool TdxNumber::TryParse(std::u16string_view AValue, TdxNumberStyles, float& AResult) {
  return TryParseFloat(AValue, GetFormatSettings().DecimalSeparator, true, AResult);
}

bool TdxNumber::TryParseCultureDouble(std::u16string_view AValue, double& AResult) {
  return TryParseFloat(AValue, GetFormatSettings().DecimalSeparator, true, AResult);
}

bool TdxNumber::TryParseTyped(std::u16string_view AValue, double& AResult) {
  const char16_t separator = GetFormatSettings().DecimalSeparator;
  TdxString text(AValue);
  // Lets a typed point serve as the decimal separator too: with a comma in the settings both "1.5"
  // and "1,5" give 1.5, while "1.234,5" ends up with two separators and fails.
  std::ranges::replace(text, u'.', separator);
  return TryParseFloat(text, separator, true, AResult);
}

TdxString TdxNumber::GetValueText(std::u16string_view AValue, TdxNumberStyles AStyles) {
  // StrictToInt skips leading spaces by itself, but not tabs or line breaks, and accepts nothing
  // after the digits; those pass only when the flags have them trimmed here.
  if (AStyles.Contains(TdxNumberStyle::AllowLeadingWhite))
    while (!AValue.empty() && IsWhiteSpace(AValue.front())) AValue.remove_prefix(1);
  if (AStyles.Contains(TdxNumberStyle::AllowTrailingWhite))
    while (!AValue.empty() && IsWhiteSpace(AValue.back())) AValue.remove_suffix(1);
  return TdxString(AValue);
}
