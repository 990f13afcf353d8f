/*
 * Checks the conversion between calendar dates and day numbers, and the formatting of such values.
 * The whole part counts days from 30 December 1899 and the fraction holds the time of day.
 * Encoding and decoding are tested against the same table, and dates outside the supported years
 * raise an exception.
 */
#include "platform/Platform.DateTime.h"

#include "platform/Platform.Exceptions.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, DaysCountFrom30December1899) {
  // Whole days are exact in a double, so the values can be compared without a tolerance. Weekdays
  // count from Sunday as 0.
  const struct {
    int32_t Year, Month, Day;
    double Value;
    int32_t DayOfWeek;
  } table[] = {
      {1899, 12, 30, 0, 6}, {1900, 1, 1, 2, 1},        {2024, 3, 5, 45356, 2},
      {2000, 2, 29, 36585, 2}, {1, 1, 1, -693593, 1}, {9999, 12, 31, 2958465, 5},
  };
  for (const auto& entry : table) {
    EXPECT_EQ(EncodeDateTime(entry.Year, entry.Month, entry.Day), entry.Value) << entry.Year;
    const TdxDateTimeParts parts = DecodeDateTime(entry.Value);
    EXPECT_EQ(parts.Year, entry.Year);
    EXPECT_EQ(parts.Month, entry.Month);
    EXPECT_EQ(parts.Day, entry.Day);
    EXPECT_EQ(parts.DayOfWeek, entry.DayOfWeek) << entry.Year;
  }
}

TEST(DateTime, TheFractionIsTheTimeOfDay) {
  const TdxDateTimeParts parts = DecodeDateTime(EncodeDateTime(2024, 3, 5, 14, 5, 9, 250));
  EXPECT_EQ(parts.Hour, 14);
  EXPECT_EQ(parts.Minute, 5);
  EXPECT_EQ(parts.Second, 9);
  EXPECT_EQ(parts.Millisecond, 250);
  // A time that rounds to the next midnight is that midnight.
  const TdxDateTimeParts late = DecodeDateTime(45356.9999999999);
  // The value lies about 9 microseconds before midnight and rounds up to it, so the day must move
  // on with the hour.
  EXPECT_EQ(late.Day, 6);
  EXPECT_EQ(late.Hour, 0);
  // Before 1899 the time is the fraction's magnitude.
  EXPECT_EQ(DecodeDateTime(-1.25).Hour, 6);
  // The whole part -1 gives 29 December, and the quarter is added as 6 hours, not subtracted.
  EXPECT_EQ(DecodeDateTime(-1.25).Day, 29);
}

TEST(DateTime, DatesOutsideTheYears1To9999AreRefused) {
  EXPECT_THROW(EncodeDateTime(2023, 2, 29), EPlatformArgument);
  EXPECT_THROW(EncodeDateTime(10000, 1, 1), EPlatformArgument);
  EXPECT_THROW(DecodeDateTime(3e6), EPlatformArgument);
  // NaN compares false with both limits, so a check for too small or too large alone would let it
  // through.
  EXPECT_THROW(DecodeDateTime(std::numeric_limits<double>::quiet_NaN()), EPlatformArgument);
}

TEST(DateTime, FormatDateTimeWritesThePlatformsLetters) {
  TdxCultureInfo culture = TdxCultureInfo::Invariant();
  culture.DateSeparator = u'.';
  const TdxDateTime value = EncodeDateTime(2024, 3, 5, 14, 5, 9);
  // A slash writes the culture's separator, here a point. The letters mm mean minutes after an
  // hour and the month elsewhere, and an AM/PM mark turns 14 into 2.
  const struct {
    const char16_t* Format;
    const char16_t* Text;
  } table[] = {
      {u"M/d/yyyy", u"3.5.2024"},
      {u"DD/MM/YY", u"05.03.24"},
      {u"dddd d mmmm", u"Tuesday 5 March"},
      {u"ddd mmm", u"Tue Mar"},
      {u"hh:nn:ss", u"14:05:09"},
      {u"h:mm", u"14:05"},
      {u"h:nn AM/PM", u"2:05 PM"},
      {u"h:nn a/p", u"2:05 p"},
      {u"'d' \"m\" x", u"d m x"},
  };
  for (const auto& entry : table) EXPECT_EQ(FormatDateTime(entry.Format, value, culture), entry.Text) << Utf16ToUtf8(entry.Format);
}

}  // namespace
