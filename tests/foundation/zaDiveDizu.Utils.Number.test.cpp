#include "foundation/zaDiveDizu.Utils.Number.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using S = TdxNumberStyle;
const TdxNumberStyles None{};
const TdxNumberStyles Trim{S::AllowLeadingWhite, S::AllowTrailingWhite};
const TdxNumberStyles Hex{S::AllowHexSpecifier};

template <class T>
std::optional<T> Parsed(std::u16string_view AText, TdxNumberStyles AStyles) {
  T value{};
  if (!TdxNumber::TryParse(AText, AStyles, value)) return std::nullopt;
  return value;
}

class TFormatSettingsScope {
public:
  explicit TFormatSettingsScope(char16_t ADecimalSeparator) : FSaved(GetFormatSettings()) {
    TdxFormatSettings settings = FSaved;
    settings.DecimalSeparator = ADecimalSeparator;
    SetFormatSettings(settings);
  }
  ~TFormatSettingsScope() { SetFormatSettings(FSaved); }

private:
  TdxFormatSettings FSaved;
};

TEST(Number, StrictIntegerConversion) {
  struct TCase {
    const char16_t* Text;
    std::optional<int32_t> Expected;
  } cases[] = {
      {u"42", 42}, {u"  42", 42}, {u"42 ", {}}, {u"\t42", {}}, {u"+7", 7}, {u"-7", -7},
      {u"$FF", 255}, {u"x10", 16}, {u"X10", 16}, {u"0x10", 16}, {u"0X1f", 31}, {u"-$10", -16},
      {u"$FFFFFFFF", -1}, {u"$7FFFFFFF", 2147483647}, {u"$100000000", {}},
      {u"2147483647", 2147483647}, {u"2147483648", {}}, {u"-2147483648", INT32_MIN}, {u"-2147483649", {}},
      {u"", {}}, {u"-", {}}, {u"$", {}}, {u"0x", {}}, {u"0", 0}, {u"1.5", {}}, {u"1e3", {}}, {u"12a", {}},
      {u"--1", {}}, {u"\uFF11", {}},
  };
  for (const TCase& c : cases) {
    int32_t value = 0;
    const bool parsed = TdxNumber::TryParse(c.Text, value);
    EXPECT_EQ(parsed ? std::optional(value) : std::nullopt, c.Expected) << Utf16ToUtf8(c.Text);
  }
}

TEST(Number, DecimalTakesASignAndDigitsOnly) {
  struct TCase {
    const char16_t* Text;
    std::optional<int32_t> Expected;
  } cases[] = {
      {u"42", 42},    {u"+7", 7},     {u"-7", -7},   {u"+-5", {}},           {u"-+5", {}},
      {u" 7", {}},    {u"7 ", {}},    {u"x7", {}},   {u"$10", {}},           {u"0x10", {}},
      {u"", {}},      {u"+", {}},     {u"1.5", {}},  {u"2147483647", 2147483647}, {u"2147483648", {}},
      {u"-2147483648", INT32_MIN},   {u"\uFF11", {}},
  };
  for (const TCase& c : cases) {
    int32_t value = 0;
    const bool parsed = TdxNumber::TryParseDecimal(c.Text, value);
    EXPECT_EQ(parsed ? std::optional(value) : std::nullopt, c.Expected) << Utf16ToUtf8(c.Text);
  }
}

TEST(Number, StylesTrimAndSelectHexadecimal) {
  struct TCase {
    const char16_t* Text;
    TdxNumberStyles Styles;
    std::optional<int32_t> Expected;
  } cases[] = {
      {u" 42 ", Trim, 42},
      {u" 42 ", None, {}},
      {u" 42", None, 42},
      {u"\t42\r\n", Trim, 42},
      {u"   ", Trim, {}},
      {u"ff", Hex, 255},
      {u"0x10", Hex, {}},
      {u"FFFFFFFF", Hex, -1},
      {u" ff\t", TdxNumberStyles{S::AllowLeadingWhite, S::AllowTrailingWhite, S::AllowHexSpecifier}, 255},
      {u"ff", None, {}},
      {u"-5", TdxNumberStyles{S::AllowDecimalPoint, S::AllowThousands, S::AllowExponent}, -5},
      {u"1,000", TdxNumberStyles{S::AllowThousands}, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Parsed<int32_t>(c.Text, c.Styles), c.Expected);
}

TEST(Number, SixtyFourBitConversion) {
  struct TCase {
    const char16_t* Text;
    TdxNumberStyles Styles;
    std::optional<int64_t> Expected;
  } cases[] = {
      {u"9223372036854775807", None, INT64_MAX},
      {u"9223372036854775808", None, {}},
      {u"-9223372036854775808", None, INT64_MIN},
      {u"4294967296", None, 4294967296},
      {u"FFFFFFFFFFFFFFFF", Hex, -1},
      {u"1FFFFFFFFFFFFFFFF", Hex, {}},
      {u"100000000", Hex, 4294967296},
  };
  for (const TCase& c : cases) EXPECT_EQ(Parsed<int64_t>(c.Text, c.Styles), c.Expected);
}

TEST(Number, DoubleIsCultureIndependent) {
  TFormatSettingsScope culture(u',');
  struct TCase {
    const char16_t* Text;
    std::optional<double> Expected;
  } cases[] = {
      {u"1.5", 1.5}, {u" 1.5", 1.5}, {u"1.5 ", {}}, {u"-2.5e3", -2500}, {u"1E-2", 0.01}, {u"+3", 3},
      {u".5", 0.5}, {u"1,5", {}}, {u"", {}}, {u".", {}}, {u"e5", {}}, {u"1e", {}}, {u"1e+", {}}, {u"1e999", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Parsed<double>(c.Text, Trim), c.Expected);
}

TEST(Number, SingleFollowsTheCultureDecimalSeparator) {
  struct TCase {
    char16_t Separator;
    const char16_t* Text;
    std::optional<float> Expected;
  } cases[] = {
      {u',', u"1,5", 1.5f}, {u',', u"1.5", {}}, {u',', u" 2,25 ", 2.25f}, {u'.', u"1.5", 1.5f}, {u'.', u"1,5", {}},
  };
  for (const TCase& c : cases) {
    TFormatSettingsScope culture(c.Separator);
    EXPECT_EQ(Parsed<float>(c.Text, None), c.Expected);
  }
}

TEST(Number, ATypedNumberTakesTheCultureSeparatorOrAPoint) {
  struct TCase {
    char16_t Separator;
    const char16_t* Text;
    std::optional<double> Expected;
  } cases[] = {
      {u',', u"3,5", 3.5},   {u',', u"3.5", 3.5},  {u',', u" -1,25 ", -1.25}, {u',', u"1,5,2", {}},
      {u',', u"2 50", {}},  {u',', u"", {}},      {u'.', u"3.5", 3.5},       {u'.', u"3,5", {}},
  };
  for (const TCase& c : cases) {
    TFormatSettingsScope culture(c.Separator);
    double value = 0;
    const std::optional<double> parsed =
        TdxNumber::TryParseTyped(c.Text, value) ? std::optional<double>(value) : std::nullopt;
    EXPECT_EQ(parsed, c.Expected) << Utf16ToUtf8(c.Text);
  }
}

TEST(Number, GetValueTextTrimsOnlyAsAsked) {
  struct TCase {
    const char16_t* Text;
    TdxNumberStyles Styles;
    const char16_t* Expected;
  } cases[] = {
      {u"", Trim, u""},
      {u" \t", Trim, u""},
      {u" \v", TdxNumberStyles{S::AllowTrailingWhite}, u""},
      {u" a ", TdxNumberStyles{S::AllowLeadingWhite}, u"a "},
      {u" a ", TdxNumberStyles{S::AllowTrailingWhite}, u" a"},
      {u" a ", None, u" a "},
      {u"\u00A0a", Trim, u"\u00A0a"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxNumber::GetValueText(c.Text, c.Styles), c.Expected);
}

}  // namespace
