/*
 * Runs Format over a table of format texts, arguments and expected results, then with a comma as
 * decimal separator, then over inputs that must raise EPlatformConversion. The separators are
 * passed in as settings, so the expected texts state them outright.
 */
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

const TdxFormatSettings Point{u'.', u','};

struct TCase {
  const char16_t* Format;
  std::initializer_list<TdxFormatArg> Args;
  const char16_t* Expected;
};

// An index also moves the place where the next plain specifier reads: "%1:s %s" over a, b, c gives
// b and then c. A star takes its width from the arguments, so {4, 1} prints 1 in four columns.
TEST(Format, FillsSpecifiersLikeTheEngineMessagesExpect) {
  const TCase cases[] = {
      {u"'%s' is not a valid value for '%s'", {u"5", u"index"}, u"'5' is not a valid value for 'index'"},
      {u"%d items", {42}, u"42 items"},
      {u"%1:s-%0:s", {u"a", u"b"}, u"b-a"},
      {u"%1:s %s", {u"a", u"b", u"c"}, u"b c"},
      {u"%5d|%-5d|", {42, 42}, u"   42|42   |"},
      {u"%.3d", {7}, u"007"},
      {u"%x", {255}, u"FF"},
      {u"%x", {-1}, u"FFFFFFFF"},
      {u"%u", {-1}, u"4294967295"},
      {u"100%%", {}, u"100%"},
      {u"%.2s", {u"abc"}, u"ab"},
      {u"%*d", {4, 1}, u"   1"},
      {u"%.2f", {3.14159}, u"3.14"},
      {u"%n", {1234567.891}, u"1,234,567.89"},
      {u"%e", {1234.5}, u"1.23450000000000E+003"},
      {u"%g", {0.5}, u"0.5"},
      {u"%g", {1e-7}, u"1E-7"},
      {u"%g", {1e20}, u"1E20"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Format(c.Format, c.Args, Point), c.Expected) << Utf16ToUtf8(c.Format);
}

TEST(Format, UsesTheCultureDecimalSeparator) {
  EXPECT_EQ(Format(u"%.1f", {2.5}, TdxFormatSettings{u',', u'\u00A0'}), u"2,5");
}

// A mismatch raises in both directions, text for %d and a number for %s.
TEST(Format, RaisesForMissingOrMismatchedArguments) {
  EXPECT_THROW(Format(u"%d", {}), EPlatformConversion);
  EXPECT_THROW(Format(u"%d", {u"text"}), EPlatformConversion);
  EXPECT_THROW(Format(u"%s", {3}), EPlatformConversion);
  EXPECT_THROW(Format(u"%q", {3}), EPlatformConversion);
  EXPECT_THROW(Format(u"trailing %", {3}), EPlatformConversion);
}

}  // namespace
