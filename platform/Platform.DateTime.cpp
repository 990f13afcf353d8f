/*
 * Converts between date-time values and calendar parts, writes a value as text by a format, and
 * reads the local clock. A value counts days from 30 December 1899, with the time of day in its
 * fraction. Both directions go through day numbers counted from 1970 and refuse years outside 1 to
 * 9999. Formatting decodes the value once, then a writer walks the format token by token, moving
 * on by the characters each token took.
 */
#include "platform/Platform.DateTime.h"

#include "platform/Platform.Exceptions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace {

constexpr int64_t MillisecondsPerDay = 86400000;
// Days from 30 December 1899 to 1 January 1970, and the range of the years 1 to 9999.
constexpr int64_t UnixEpochDays = 25569;
constexpr double MinDays = -693593;
// Exclusive: 2958465 is 31 December 9999.
constexpr double MaxDays = 2958466;

[[noreturn]] void RaiseInvalid() { throw EPlatformArgument(u"Invalid argument to date encode"); }

// Civil dates from day numbers and back, counted from 1 January 1970 (the
// proleptic Gregorian calendar in 400-year eras).
void CivilFromDays(int64_t ADays, TdxDateTimeParts& AParts) {
  // Moves the origin to 1 March of year 0, so that a leap day comes last in its counted year.
  // ADays 0 gives era 4, year 369 of the era and day 306 of that year, which is 1 January 1970.
  const int64_t z = ADays + 719468;
  // Division truncates towards zero, so negative numbers are lowered first to make it round down.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, and the first five take 153 days. Months 10 and 11 are January
  // and February, which belong to the next calendar year.
  const int64_t mp = (5 * doy + 2) / 153;
  AParts.Day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  AParts.Month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  AParts.Year = static_cast<int32_t>(yoe + era * 400 + (AParts.Month <= 2 ? 1 : 0));
}

// The inverse of CivilFromDays, with the same years from March: January 1970 is month 10 of year
// 1969. It checks nothing, so the date must be valid already.
int64_t DaysFromCivil(int64_t AYear, int64_t AMonth, int64_t ADay) {
  const int64_t y = AYear - (AMonth <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (AMonth > 2 ? AMonth - 3 : AMonth + 9) + 2) / 5 + ADay - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeapYear(int32_t AYear) { return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0); }

int32_t DaysInMonth(int32_t AYear, int32_t AMonth) {
  constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return AMonth == 2 && IsLeapYear(AYear) ? 29 : days[AMonth - 1];
}

std::u16string Number(int32_t AValue, size_t AMinimumDigits) {
  std::u16string text;
  // The test for empty text makes zero come out as "0".
  for (int32_t rest = AValue < 0 ? -AValue : AValue; rest > 0 || text.empty(); rest /= 10)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + rest % 10));
  if (text.size() < AMinimumDigits) text.insert(0, AMinimumDigits - text.size(), u'0');
  return AValue < 0 ? u"-" + text : text;
}

char16_t Upper(char16_t AChar) { return AChar >= u'a' && AChar <= u'z' ? AChar - (u'a' - u'A') : AChar; }

// APos must not be past the end, or the unsigned subtraction would wrap.
bool StartsWithText(std::u16string_view AText, size_t APos, std::u16string_view AKeyword) {
  if (AText.size() - APos < AKeyword.size()) return false;
  for (size_t i = 0; i < AKeyword.size(); ++i)
    if (Upper(AText[APos + i]) != Upper(AKeyword[i])) return false;
  return true;
}

// Looked up before writing starts, because the hour may come before the marker, as in "h:nn
// am/pm".
bool HasAmPm(std::u16string_view AFormat) {
  for (size_t i = 0; i < AFormat.size(); ++i)
    if (StartsWithText(AFormat, i, u"am/pm") || StartsWithText(AFormat, i, u"a/p")) return true;
  return false;
}

class TDateTimeWriter {
public:
  // A value out of range raises here, before any text is written. The writer only refers to the
  // format and the culture, so both must outlive it.
  TDateTimeWriter(std::u16string_view AFormat, TdxDateTime AValue, const TdxCultureInfo& ACulture)
      : FFormat(AFormat), FParts(DecodeDateTime(AValue)), FCulture(ACulture), FTwelveHour(HasAmPm(AFormat)) {}

  std::u16string Run() {
    for (size_t i = 0; i < FFormat.size();) i += WriteToken(i);
    return FResult;
  }

private:
  size_t RunLength(size_t APos) const {
    size_t count = 1;
    while (APos + count < FFormat.size() && Upper(FFormat[APos + count]) == Upper(FFormat[APos])) ++count;
    return count;
  }

  // Writes the token at APos; returns how many characters it took.
  size_t WriteToken(size_t APos) {
    const char16_t c = FFormat[APos];
    if (c == u'"' || c == u'\'') return WriteQuoted(APos);
    if (c == u'/') return Write(std::u16string(1, FCulture.DateSeparator), 1);
    if (c == u':') return Write(std::u16string(1, FCulture.TimeSeparator), 1);
    const char16_t letter = Upper(c);
    if (letter < u'A' || letter > u'Z') return Write(std::u16string(1, c), 1);
    // Separators and quoted text do not change the last letter, so in "hh:mm" the m still follows
    // an h and means minutes.
    const char16_t previous = std::exchange(FLastLetter, letter);
    const size_t count = RunLength(APos);
    switch (letter) {
      case u'D': return WriteDay(count);
      case u'M': return previous == u'H' ? WriteNumber(FParts.Minute, count) : WriteMonth(count);
      case u'Y': return Write(count <= 2 ? Number(FParts.Year % 100, 2) : Number(FParts.Year, 4), count);
      // On the twelve-hour clock 0 becomes 12, 12 stays and 13 becomes 1.
      case u'H': return WriteNumber(FTwelveHour ? (FParts.Hour + 11) % 12 + 1 : FParts.Hour, count);
      case u'N': return WriteNumber(FParts.Minute, count);
      case u'S': return WriteNumber(FParts.Second, count);
      case u'A': return WriteAmPm(APos);
      default: return Write(std::u16string(1, c), 1);
    }
  }

  size_t Write(const std::u16string& AText, size_t AConsumed) {
    FResult += AText;
    return AConsumed;
  }

  // One or two letters give the number, with two digits for two; longer runs go on.
  size_t WriteNumber(int32_t AValue, size_t ACount) {
    return Write(Number(AValue, ACount >= 2 ? 2 : 1), ACount >= 2 ? 2 : 1);
  }

  size_t WriteDay(size_t ACount) {
    if (ACount <= 2) return WriteNumber(FParts.Day, ACount);
    const auto& names = ACount == 3 ? FCulture.ShortDayNames : FCulture.LongDayNames;
    // At most four letters are taken: "ddddd" gives the full name, and the fifth d starts a new
    // token that writes the day number.
    return Write(names[FParts.DayOfWeek], ACount == 3 ? 3 : 4);
  }

  size_t WriteMonth(size_t ACount) {
    if (ACount <= 2) return WriteNumber(FParts.Month, ACount);
    const auto& names = ACount == 3 ? FCulture.ShortMonthNames : FCulture.LongMonthNames;
    return Write(names[FParts.Month - 1], ACount == 3 ? 3 : 4);
  }

  // The marker is taken whole, so its slash does not become the date separator. The case of its
  // first letter sets that of the output, and an A that starts no marker is copied.
  size_t WriteAmPm(size_t APos) {
    const bool pm = FParts.Hour >= 12;
    const bool upper = FFormat[APos] == u'A';
    if (StartsWithText(FFormat, APos, u"am/pm")) return Write(upper ? (pm ? u"PM" : u"AM") : (pm ? u"pm" : u"am"), 5);
    if (StartsWithText(FFormat, APos, u"a/p")) return Write(upper ? (pm ? u"P" : u"A") : (pm ? u"p" : u"a"), 3);
    return Write(std::u16string(1, FFormat[APos]), 1);
  }

  size_t WriteQuoted(size_t APos) {
    const size_t close = FFormat.find(FFormat[APos], APos + 1);
    // Without a closing quote the rest of the format is literal. In "'at' h" the close is at 3, so
    // "at" is written and four characters are taken.
    const size_t end = close == std::u16string_view::npos ? FFormat.size() : close;
    FResult += FFormat.substr(APos + 1, end - APos - 1);
    return (close == std::u16string_view::npos ? end : end + 1) - APos;
  }

  std::u16string_view FFormat;
  TdxDateTimeParts FParts;
  const TdxCultureInfo& FCulture;
  bool FTwelveHour;
  char16_t FLastLetter = 0;
  std::u16string FResult;
};

}  // namespace

TdxDateTimeParts DecodeDateTime(TdxDateTime AValue) {
  // The negated test refuses NaN too. The lower limit is one day less because the fraction of a
  // negative value runs downwards: -693593.75 is still 1 January of year 1, at 18:00.
  if (!(AValue > MinDays - 1 && AValue < MaxDays)) RaiseInvalid();
  int64_t days = static_cast<int64_t>(std::trunc(AValue));
  int64_t milliseconds = std::llround(std::fabs(AValue - std::trunc(AValue)) * MillisecondsPerDay);
  // Rounding can reach a full day, which would decode as hour 24: the fraction of 1.9999999999
  // gives 86400000, so the value becomes day 2 at midnight.
  if (milliseconds >= MillisecondsPerDay) {
    milliseconds -= MillisecondsPerDay;
    days += AValue < 0 ? -1 : 1;
  }
  TdxDateTimeParts parts;
  CivilFromDays(days - UnixEpochDays, parts);
  // The carry above can leave the range, so the year is tested again.
  if (parts.Year < 1 || parts.Year > 9999) RaiseInvalid();
  // Day 0 was a Saturday, 6 when Sunday is 0. The second remainder brings negative days into 0..6.
  parts.DayOfWeek = static_cast<int32_t>(((days + 6) % 7 + 7) % 7);
  parts.Hour = static_cast<int32_t>(milliseconds / 3600000);
  parts.Minute = static_cast<int32_t>(milliseconds / 60000 % 60);
  parts.Second = static_cast<int32_t>(milliseconds / 1000 % 60);
  parts.Millisecond = static_cast<int32_t>(milliseconds % 1000);
  return parts;
}

TdxDateTime EncodeDateTime(int32_t AYear, int32_t AMonth, int32_t ADay, int32_t AHour, int32_t AMinute,
                           int32_t ASecond, int32_t AMillisecond) {
  // The month is tested before DaysInMonth uses it as an index.
  if (AYear < 1 || AYear > 9999 || AMonth < 1 || AMonth > 12 || ADay < 1 || ADay > DaysInMonth(AYear, AMonth) ||
      AHour < 0 || AHour > 23 || AMinute < 0 || AMinute > 59 || ASecond < 0 || ASecond > 59 || AMillisecond < 0 ||
      AMillisecond > 999)
    RaiseInvalid();
  const auto days = static_cast<double>(DaysFromCivil(AYear, AMonth, ADay) + UnixEpochDays);
  const double time =
      static_cast<double>(((AHour * 60 + AMinute) * 60 + ASecond) * 1000 + AMillisecond) / MillisecondsPerDay;
  // On negative days the time is subtracted, as DecodeDateTime reads it: day -1 at 06:00 is -1.25,
  // not -0.75.
  return days >= 0 ? days + time : days - time;
}

std::u16string FormatDateTime(std::u16string_view AFormat, TdxDateTime AValue, const TdxCultureInfo& ACulture) {
  return TDateTimeWriter(AFormat, AValue, ACulture).Run();
}

TdxDateTime LocalNow() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      static_cast<int32_t>(duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  // A leap second can give tm_sec 60, which EncodeDateTime would refuse, so it is held at 59.
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59), milliseconds);
}
