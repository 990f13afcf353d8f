#pragma once

#include "platform/Platform.Culture.h"

#include <cstdint>
#include <string>
#include <string_view>

// A date-time is the number of days since 30 December 1899; its fraction is the
// time of day (for a day before that date, the fraction of its magnitude). Dates
// are Gregorian, years 1 to 9999.
using TdxDateTime = double;

struct TdxDateTimeParts {
  int32_t Year = 0;
  int32_t Month = 0;
  int32_t Day = 0;
  int32_t Hour = 0;
  int32_t Minute = 0;
  int32_t Second = 0;
  int32_t Millisecond = 0;
  int32_t DayOfWeek = 0;  // 0 Sunday .. 6 Saturday
};

// Both raise EPlatformArgument outside the years 1 to 9999 (and for no number).
TdxDateTimeParts DecodeDateTime(TdxDateTime AValue);
TdxDateTime EncodeDateTime(int32_t AYear, int32_t AMonth, int32_t ADay, int32_t AHour = 0, int32_t AMinute = 0,
                           int32_t ASecond = 0, int32_t AMillisecond = 0);

// The clock's date and time in the system's time zone.
TdxDateTime LocalNow();

// The platform's date-time text. Letters, in either case: d dd (day), ddd dddd (day
// names), m mm (month, or minute straight after an hour), mmm mmmm (month names),
// yy yyyy (a run of one or two y is the two-digit year), h hh (hour; 12-hour when
// the format holds am/pm or a/p), n nn (minute), s ss (second), am/pm and a/p
// (written in the case given), "/" and ":" (the culture's separators); text in
// single or double quotes is copied; every other character is copied.
std::u16string FormatDateTime(std::u16string_view AFormat, TdxDateTime AValue, const TdxCultureInfo& ACulture);
