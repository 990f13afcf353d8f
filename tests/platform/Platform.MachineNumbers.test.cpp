/*
 * Checks that the machine number functions write and read a decimal point whatever the C library's
 * locale is, and that Format follows the settings it is given instead. Each test holds a
 * TScopedProcessLocale while it calls them, and the first two repeat their checks for each of
 * CommaLocales.
 */
#include "platform/Platform.Format.h"
#include "platform/Platform.MachineNumbers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using velmo::test::CommaLocales;
using velmo::test::TScopedProcessLocale;

TEST(MachineNumbers, WriteAPointUnderEveryLocale) {
  for (const char* locale : CommaLocales) {
    TScopedProcessLocale scope(locale);
    EXPECT_EQ(MachineFixed(0.06, 4), "0.0600") << locale;
    EXPECT_EQ(MachineFixed(-1234567.5, 1), "-1234567.5") << locale;
    // 1e300 has 301 digits before the point; the point and two decimals make 304 characters, so
    // the result must not be cut to a small fixed buffer.
    EXPECT_EQ(MachineFixed(1e300, 2).size(), 304u) << locale;
    EXPECT_EQ(MachineScientific(1234.5, 14), "1.23450000000000e+03") << locale;
    EXPECT_EQ(MachineGeneral(10.5, 6), "10.5") << locale;
    EXPECT_EQ(MachineGeneral(1e20, 15), "1e+20") << locale;
    // The sum is slightly above 0.3 as a double; rounding to 15 digits hides that.
    EXPECT_EQ(MachineGeneral(0.1 + 0.2, 15), "0.3") << locale;
    // The argument stays a float: widened to double, its shortest text would show the float's
    // rounding error, near 0.0500000007.
    EXPECT_EQ(MachineShortest(0.05f), "0.05") << locale;
    EXPECT_EQ(MachineShortest(2.5), "2.5") << locale;
  }
}

TEST(MachineNumbers, ReadAPointAndTheLongestNumberUnderEveryLocale) {
  struct TCase {
    const char* Text;
    double Value;
    size_t Length;
  };
  // Length counts from the start of the text, with leading spaces and sign: "  -0.25" uses 7.
  // "2,5" stops at the comma after 1. "1e-999" underflows to 0 but still uses its 6 characters,
  // while a text without a number uses 0.
  const TCase cases[] = {
      {"10.5pt", 10.5, 4},  {"  -0.25", -0.25, 7}, {"+3", 3, 2},     {"1e3x", 1000, 3},
      {"2,5", 2, 1},        {".5", 0.5, 2},        {"pt", 0, 0},     {"", 0, 0},
      {"-", 0, 0},          {"+-1", 0, 0},         {"1e-999", 0, 6},
  };
  for (const char* locale : CommaLocales) {
    TScopedProcessLocale scope(locale);
    for (const TCase& c : cases) {
      // No case expects 99, so a length left unwritten shows up as a failure.
      size_t length = 99;
      EXPECT_EQ(ParseMachineNumber(c.Text, &length), c.Value) << c.Text << " " << locale;
      EXPECT_EQ(length, c.Length) << c.Text << " " << locale;
    }
    EXPECT_TRUE(std::isinf(ParseMachineNumber("1e999"))) << locale;
    EXPECT_LT(ParseMachineNumber("-1e999"), 0) << locale;
  }
}

// The number texts a user reads take the culture's separators, not the C library's: under
// a comma locale the decimal comma must not be taken for a thousands separator.
TEST(MachineNumbers, FormatShowsTheCulturesSeparatorsUnderACommaLocale) {
  const TdxFormatSettings czech{u',', u'\u00A0'};
  TScopedProcessLocale scope("cs_CZ.UTF-8");
  EXPECT_EQ(Format(u"%.2f cm", {2.5}, czech), u"2,50 cm");
  EXPECT_EQ(Format(u"%g", {1.15}, czech), u"1,15");
  EXPECT_EQ(Format(u"%n", {1234.5}, czech), u"1\u00A0234,50");
  EXPECT_EQ(Format(u"%e", {1234.5}, czech), u"1,23450000000000E+003");
  EXPECT_EQ(Format(u"%.2f", {2.5}, {u'.', u','}), u"2.50");
}

}  // namespace
