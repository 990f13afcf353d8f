/*
 * Formats doubles through picture strings and compares the exact UTF-16 text, covering rounding,
 * sections, quoting, separators, locale and culture changes. Most cases go through FormatPicture;
 * those without a picture or with custom separators call the formatter directly. The current
 * culture is state outside the formatter, so the tests set it with a TCultureScope, in the fixture
 * or as a local. The last test replaces it on one thread while another thread formats.
 */
#include "fields/zaDiveDizu.DocumentModel.NumericFieldFormatter.h"

#include "TestCulture.h"
#include "platform/Platform.Application.h"
#include "support/TestSupport.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace velmo::test;

namespace {

// Builds a new formatter for each call, so separators set on one formatter cannot reach another
// result. The flag true means a picture is present, even if it is empty.
TdxString FormatPicture(const TdxString& APicture, double AValue) {
  return TdxNumericFieldFormatter().Format(APicture, true, AValue);
}

// A culture with "," groups and "." decimals.
class NumericPicture : public ::testing::Test {
protected:
  TCultureScope Culture{"en_US"};
};

TEST_F(NumericPicture, PicturesFormatTheirNumbers) {
  // Ties go to the even digit: 2.5 gives 2 and 0.125, exact in binary, gives 0.12, while 2.5000001
  // is past the tie and gives 3. The picture x0 keeps two digits, so 1234 becomes 34. With an
  // empty third section, as in 0;;, zero is still written as 0.
  const struct {
    const char16_t* Picture;
    double Value;
    const char16_t* Text;
  } table[] = {
      {u"#,##0.00", 1234.567, u"1,234.57"},
      {u"#,##0.00", -1234.567, u"-1,234.57"},
      {u"#,##0.00", 1234567.891, u"1,234,567.89"},
      {u"0.00", 2, u"2.00"},
      {u"0.00", 0.125, u"0.12"},
      {u"0", 2.5, u"2"},
      {u"0", -2.5, u"-2"},
      {u"0", 2.51, u"3"},
      {u"0", 2.5000001, u"3"},
      {u"##0", 5, u"  5"},
      {u"#.##", 2, u"2."},
      {u"x0", 1234, u"34"},
      {u"0;(0);'zero'", -5, u"(5)"},
      {u"0;(0);'zero'", 0, u"zero"},
      {u"0;(0);'zero'", 5, u"5"},
      {u".00", 5.25, u".25"},
      {u"+0", 5, u"+5"},
      {u"+0", -5, u"-5"},
      {u"+0", 0, u" 0"},
      {u"-0", 5, u" 5"},
      {u"0 'units'", 3, u"3 units"},
      {u"$#,##0", 1234, u"$1,234"},
      {u"0,000", 5, u"0,005"},
      {u"0.0#x", 1.5, u"1.5"},
      {u"\\\\0", 7, u"\\7"},
      {u"\\\"0\\\"", 7, u"\"7\""},
      {u"0;;", 0, u"0"},
      {u"0.000000000000", 1.25, u"1.250000000000"},
  };
  for (const auto& entry : table)
    EXPECT_EQ(FormatPicture(entry.Picture, entry.Value), entry.Text) << Utf16ToUtf8(entry.Picture) << " on " << entry.Value;
}

// 1e20 does not fit in int64_t and 1e-7 is a value that general formatting tends to write with an
// exponent, so neither an integer cast nor such text would pass here.
TEST_F(NumericPicture, LargeNumbersShowEveryDigit) {
  EXPECT_EQ(FormatPicture(u"#,##0", 1e20), u"100,000,000,000,000,000,000");
  EXPECT_EQ(FormatPicture(u"0", -1e16), u"-10000000000000000");
  EXPECT_EQ(FormatPicture(u"0.0000000000", 1e-7), u"0.0000001000");
}

TEST_F(NumericPicture, WithoutAPictureTheGeneralTextAndWithAnEmptyOneNothing) {
  EXPECT_EQ(TdxNumericFieldFormatter().Format(u"", false, 1.5), u"1.5");
  EXPECT_EQ(TdxNumericFieldFormatter().Format(u"", true, 1.5), u"");
}

// The C library's locale, which the window toolkit takes from the environment, has no say: the
// picture's point and the culture's separators stand under a locale with a decimal comma.
TEST_F(NumericPicture, TheCLibrarysCommaLocaleChangesNothing) {
  for (const char* locale : CommaLocales) {
    TScopedProcessLocale scope(locale);
    EXPECT_EQ(FormatPicture(u"#,##0.00", 1234.567), u"1,234.57") << locale;
    EXPECT_EQ(FormatPicture(u"0.000", 0.0626), u"0.063") << locale;
    EXPECT_EQ(FormatPicture(u"0.0000000000", 1e-7), u"0.0000001000") << locale;
    EXPECT_EQ(TdxNumericFieldFormatter().Format(u"", false, 10.5), u"10.5") << locale;
  }
}

TEST_F(NumericPicture, APictureIsCutToItsFirst64Characters) {
  // The picture has 1 + 63 + 3 = 67 characters, so the cut falls exactly before the three b's.
  const TdxString picture = u"0" + TdxString(63, u'a') + u"bbb";
  EXPECT_EQ(FormatPicture(picture, 7), u"7" + TdxString(63, u'a'));
}

TEST_F(NumericPicture, QuotesThatArePlainOrLeftOpenAreErrors) {
  EXPECT_EQ(MessageOf([] { FormatPicture(u"0\"", 1); }), u"Syntax Error, \".");
  EXPECT_EQ(MessageOf([] { FormatPicture(u"\"0", 1); }), u"Syntax Error, \".");
  EXPECT_EQ(MessageOf([] { FormatPicture(u"0 'open", 1); }), u"Error: pattern string contains unmatched quotes.");
  // A single quote as the very last character opens nothing and adds no text, unlike the open
  // quote with text after it above.
  EXPECT_EQ(FormatPicture(u"0'", 1), u"1");
}

TEST_F(NumericPicture, CustomSeparatorsReplaceTheCulturesInTheResult) {
  // The separators belong to this object, so both results must come from it and not from
  // FormatPicture.
  TdxNumericFieldFormatter formatter;
  formatter.CustomSeparators().SetFieldResultDecimalSeparator(u",");
  formatter.CustomSeparators().SetFieldResultGroupSeparator(u"'");
  EXPECT_EQ(formatter.Format(u"0.00", true, 1.5), u"1,50");
  EXPECT_EQ(formatter.Format(u"#,##0.00", true, 1234.5), u"1'234,50");
}

TEST(NumericPictureCulture, TheCulturesSeparatorsAndGroupSizeAreUsed) {
  TCultureScope culture("de_DE");
  EXPECT_EQ(FormatPicture(u"#,##0.00", 1234.567), u"1.234,57");
  TdxCultureInfo grouped = *TdxCultureController::CurrentCulture();
  // The single size repeats to the left: 123456 splits into 12, 34 and 56.
  grouped.NumberGroupSizes = {2};
  TdxCultureController::SetCurrentCulture(grouped);
  EXPECT_EQ(FormatPicture(u"#,##0", 123456), u"12.34.56");
}

// The background formatter formats page numbers while the user-interface thread
// may change the culture: each result is wholly in one culture.
TEST(NumericPictureCulture, ACultureReplacedWhileAnotherThreadFormatsIsNeverSeenHalfWay) {
  ASSERT_TRUE(IsMainThread());
  TCultureScope culture("en_US");
  const TdxCultureInfo english = *TdxCultureController::CurrentCulture();
  const TdxCultureInfo german = TdxCultureInfo::FromLocale("de_DE");
  std::atomic<bool> stop{false};
  std::atomic<int> mixed{0};
  std::thread formatter([&] {
    while (!stop) {
      const TdxString text = FormatPicture(u"#,##0.00", 1234.567);
      // Text that takes one separator from each culture, such as 1,234,57, matches neither string
      // and is counted. The main thread checks the count after the join.
      if (text != u"1,234.57" && text != u"1.234,57") ++mixed;
    }
  });
  for (int i = 0; i < 500; ++i) TdxCultureController::SetCurrentCulture(i % 2 ? english : german);
  // Must come before the join, since the formatting loop ends only when it sees this flag.
  stop = true;
  formatter.join();
  EXPECT_EQ(mixed, 0);
}

}  // namespace
