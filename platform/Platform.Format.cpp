/*
 * Builds text from a format string with '%' specifiers and a list of typed arguments. Run copies
 * plain text and, for each specifier, lets ParseSpecifier fill FSpec, takes the next argument,
 * converts it by type letter and pads the result. FSpec and FNext are the state the steps share,
 * so parsing has to come before the argument is taken. Number texts are made with '.' and ','
 * first and get the separators of the settings last. A bad specifier, a missing argument or one of
 * the wrong type raises EPlatformConversion.
 */
#include "platform/Platform.Format.h"

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.SharedValue.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.MachineNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The process-wide settings, used by the Format overloads that are given none; those take one copy
// at the start, so a change made meanwhile does not mix separators within one text.
TdxSharedValue<TdxFormatSettings> GSettings;

// One parsed specifier. A Width or Precision of -1 means none was given, which differs from a
// precision of 0.
struct TSpec {
  bool LeftJustify = false;
  int Width = -1;
  int Precision = -1;
  char16_t Type = 0;
};

class TFormatter {
public:
  TFormatter(std::u16string_view AFormat, std::span<const TdxFormatArg> AArgs, const TdxFormatSettings& ASettings)
      : FFormat(AFormat), FArgs(AArgs), FSettings(ASettings) {}

  std::u16string Run() {
    std::u16string result;
    for (size_t i = 0; i < FFormat.size(); ++i) {
      if (FFormat[i] != u'%') {
        result += FFormat[i];
        continue;
      }
      if (i + 1 < FFormat.size() && FFormat[i + 1] == u'%') {
        result += u'%';
        ++i;
        continue;
      }
      // The position returned is that of the type letter, which the loop's own increment then
      // steps over. '*' takes its arguments during parsing, ahead of the value: "%*d" with 5 and
      // 42 gives 42 padded to five characters.
      i = ParseSpecifier(i + 1);
      result += Pad(Convert(NextArg()));
    }
    return result;
  }

private:
  [[noreturn]] void RaiseInvalid() const {
    throw EPlatformConversion(u"Format '" + std::u16string(FFormat) +
                              u"' invalid or incompatible with argument");
  }

  // Running out of arguments raises; arguments left over at the end are ignored.
  const TdxFormatArg& NextArg() {
    if (FNext >= FArgs.size()) RaiseInvalid();
    return FArgs[FNext++];
  }

  // Reads digits or '*' at APos; returns -1 when there are none.
  int ReadNumber(size_t& APos) {
    if (APos < FFormat.size() && FFormat[APos] == u'*') {
      ++APos;
      // Only a signed integer argument can supply a width or precision.
      const auto* value = std::get_if<int64_t>(&NextArg().Value());
      if (!value) RaiseInvalid();
      return static_cast<int>(*value);
    }
    int number = -1;
    while (APos < FFormat.size() && FFormat[APos] >= u'0' && FFormat[APos] <= u'9')
      number = (number < 0 ? 0 : number * 10) + (FFormat[APos++] - u'0');
    return number;
  }

  // Parses the specifier after '%'; returns the position of its type letter.
  size_t ParseSpecifier(size_t APos) {
    FSpec = TSpec{};
    size_t pos = APos;
    // Leading digits may be an argument index or a width, and only a ':' after them tells which.
    // So they are scanned ahead while pos stays put, and without a ':' they are read again as the
    // width.
    size_t digitsEnd = pos;
    while (digitsEnd < FFormat.size() && FFormat[digitsEnd] >= u'0' && FFormat[digitsEnd] <= u'9') ++digitsEnd;
    if (digitsEnd < FFormat.size() && FFormat[digitsEnd] == u':') {
      // The index also moves the arguments that follow: after "%1:s" a plain "%s" takes argument
      // 2. A ':' without digits counts as index 0.
      FNext = static_cast<size_t>(std::max(ReadNumber(pos), 0));
      pos = digitsEnd + 1;
    }
    if (pos < FFormat.size() && FFormat[pos] == u'-') {
      FSpec.LeftJustify = true;
      ++pos;
    }
    FSpec.Width = ReadNumber(pos);
    if (pos < FFormat.size() && FFormat[pos] == u'.') {
      ++pos;
      // A '.' without digits, or a negative value from '*', gives precision 0.
      FSpec.Precision = std::max(ReadNumber(pos), 0);
    }
    // Reached by a lone '%' at the end of the format, or by one such as "%5" without a type
    // letter.
    if (pos >= FFormat.size()) RaiseInvalid();
    FSpec.Type = FFormat[pos];
    if (FSpec.Type >= u'A' && FSpec.Type <= u'Z') FSpec.Type += u'a' - u'A';
    return pos;
  }

  std::u16string Pad(std::u16string AText) const {
    // Width is a minimum: longer text is returned whole, and a negative width from '*' pads
    // nothing.
    if (FSpec.Width < 0 || AText.size() >= static_cast<size_t>(FSpec.Width)) return AText;
    const std::u16string fill(FSpec.Width - AText.size(), u' ');
    return FSpec.LeftJustify ? AText + fill : fill + AText;
  }

  std::u16string Convert(const TdxFormatArg& AArg) const {
    const auto& value = AArg.Value();
    switch (FSpec.Type) {
      case u'd': return Integer(value, false);
      case u'u': return Integer(value, true);
      case u'x': return Hex(value);
      case u'e':
      case u'f':
      case u'g':
      case u'n': return Float(value);
      case u's': return String(value);
      default: RaiseInvalid();
    }
  }

  static std::u16string Ascii(const std::string& AText) { return std::u16string(AText.begin(), AText.end()); }

  // For integers the precision is a least number of digits, with the sign not counted: "-42" at
  // precision 5 becomes "-00042".
  std::u16string WithMinimumDigits(std::u16string ADigits) const {
    const bool negative = !ADigits.empty() && ADigits[0] == u'-';
    const size_t digits = ADigits.size() - (negative ? 1 : 0);
    if (FSpec.Precision > 0 && digits < static_cast<size_t>(FSpec.Precision))
      ADigits.insert(negative ? 1 : 0, std::u16string(FSpec.Precision - digits, u'0'));
    return ADigits;
  }

  std::u16string Integer(const TdxFormatArg::TValue& AValue, bool AUnsigned) const {
    if (const auto* signedValue = std::get_if<int64_t>(&AValue)) {
      // The cast keeps the low 32 bits, so -1 prints as 4294967295.
      if (AUnsigned) return WithMinimumDigits(Ascii(std::to_string(static_cast<uint32_t>(*signedValue))));
      return WithMinimumDigits(Ascii(std::to_string(*signedValue)));
    }
    if (const auto* unsignedValue = std::get_if<uint64_t>(&AValue))
      return WithMinimumDigits(Ascii(std::to_string(*unsignedValue)));
    RaiseInvalid();
  }

  std::u16string Hex(const TdxFormatArg::TValue& AValue) const {
    uint64_t bits = 0;
    if (const auto* signedValue = std::get_if<int64_t>(&AValue)) {
      // Values that fit 32 bits, signed or unsigned, are shown as 32 bits: -1 gives FFFFFFFF, not
      // sixteen digits. Below that range all 64 bits are kept: -2147483649 gives FFFFFFFF7FFFFFFF.
      const bool fits32 = *signedValue >= INT32_MIN && *signedValue <= UINT32_MAX;
      bits = fits32 ? static_cast<uint32_t>(*signedValue) : static_cast<uint64_t>(*signedValue);
    } else if (const auto* unsignedValue = std::get_if<uint64_t>(&AValue)) {
      bits = *unsignedValue;
    } else {
      RaiseInvalid();
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(bits));
    return WithMinimumDigits(Ascii(buffer));
  }

  // Rewrites the C exponent the way the program's number texts write it:
  // scientific "E+003" (sign, at least three digits), general "E20" / "E-7".
  static std::string FixExponent(const std::string& AText, bool AScientific) {
    const size_t e = AText.find_first_of("eE");
    if (e == std::string::npos) return AText;
    // Relies on a sign standing right after the exponent letter; the digits begin behind it.
    const char sign = AText[e + 1];
    std::string digits = AText.substr(e + 2);
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    // "1.5e+20" becomes "1.5E+020" in scientific form and "1.5E20" in general form; "1e-07" in
    // general form becomes "1E-7".
    if (AScientific) digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    const std::string signText = (AScientific || sign == '-') ? std::string(1, sign) : std::string();
    return AText.substr(0, e) + "E" + signText + digits;
  }

  static std::string GroupThousands(const std::string& AText) {
    const bool negative = !AText.empty() && AText[0] == '-';
    const size_t begin = negative ? 1 : 0;
    const size_t point = AText.find('.');
    const size_t end = point == std::string::npos ? AText.size() : point;
    std::string grouped;
    for (size_t i = begin; i < end; ++i) {
      // A comma goes in wherever a multiple of three integer digits remains, but not before the
      // first: "-1234567.89" gives "-1,234,567.89".
      if (i > begin && (end - i) % 3 == 0) grouped += ',';
      grouped += AText[i];
    }
    return (negative ? "-" : "") + grouped + AText.substr(end);
  }

  // Has to run last, since GroupThousands looks for '.'. Replacing in a single pass lets the two
  // separators trade places: "1,234.5" can become "1.234,5".
  std::u16string Localize(const std::string& AText) const {
    std::u16string result;
    for (char c : AText) {
      if (c == '.') result += FSettings.DecimalSeparator;
      else if (c == ',') result += FSettings.ThousandSeparator;
      else result += static_cast<char16_t>(c);
    }
    return result;
  }

  std::u16string Float(const TdxFormatArg::TValue& AValue) const {
    double number = 0;
    // Integers are not converted: an integer argument for a floating type raises.
    if (const auto* floating = std::get_if<double>(&AValue)) number = *floating;
    else RaiseInvalid();
    if (std::isnan(number)) return u"NAN";
    if (std::isinf(number)) return number > 0 ? u"INF" : u"-INF";
    switch (FSpec.Type) {
      case u'e': {
        // Here the precision counts the digit before the point too, hence one less is passed on;
        // the default of 15 passes 14.
        return Localize(FixExponent(MachineScientific(number, (FSpec.Precision < 0 ? 15 : FSpec.Precision) - 1), true));
      }
      case u'f':
        return Localize(MachineFixed(number, FSpec.Precision < 0 ? 2 : FSpec.Precision));
      case u'n':
        return Localize(GroupThousands(MachineFixed(number, FSpec.Precision < 0 ? 2 : FSpec.Precision)));
      default: {
        // For the general form a precision of 0 means the same as none: 15.
        return Localize(FixExponent(MachineGeneral(number, FSpec.Precision <= 0 ? 15 : FSpec.Precision), false));
      }
    }
  }

  std::u16string String(const TdxFormatArg::TValue& AValue) const {
    const auto* text = std::get_if<std::u16string>(&AValue);
    if (!text) RaiseInvalid();
    // For strings the precision is a maximum, in UTF-16 code units: "%.3s" cuts "abcdef" to "abc".
    if (FSpec.Precision >= 0 && text->size() > static_cast<size_t>(FSpec.Precision))
      return text->substr(0, FSpec.Precision);
    return *text;
  }

  std::u16string_view FFormat;
  std::span<const TdxFormatArg> FArgs;
  // Held by reference, as the format and arguments are held by view, so all three must outlive the
  // formatter; the Format functions use it only within one statement.
  const TdxFormatSettings& FSettings;
  size_t FNext = 0;
  TSpec FSpec;
};

}  // namespace

TdxFormatSettings GetFormatSettings() {
  return GSettings.Get();
}

void SetFormatSettings(const TdxFormatSettings& ASettings) {
  GSettings.Set(ASettings);
}

std::u16string Format(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs) {
  const TdxFormatSettings settings = GetFormatSettings();
  return Format(AFormat, AArgs, settings);
}

std::u16string Format(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs,
                      const TdxFormatSettings& ASettings) {
  return TFormatter(AFormat, std::span(AArgs.begin(), AArgs.size()), ASettings).Run();
}

std::u16string Format(std::u16string_view AFormat, std::span<const TdxFormatArg> AArgs) {
  const TdxFormatSettings settings = GetFormatSettings();
  return TFormatter(AFormat, AArgs, settings).Run();
}
