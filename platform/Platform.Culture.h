#pragma once

#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What number and date texts take from a culture. Date and time formats are in the
// platform's date-time letters (FormatDateTime, Platform.DateTime.h), names and
// separators as the culture writes them. A record is a plain value; the current one
// is shared immutable (TdxCultureRef).
struct TdxCultureInfo {
  std::string Name;  // the locale, "cs_CZ"
  TdxLanguageId Language = 1033;
  TdxFormatSettings FormatSettings{u'.', u','};
  // From the decimal separator leftwards; only the first size is used by the pictures.
  std::vector<int32_t> NumberGroupSizes{3};
  std::array<std::u16string, 12> ShortMonthNames;
  std::array<std::u16string, 12> LongMonthNames;
  // The long names as a date that gives the day writes them (Czech "2. ledna", beside "leden").
  std::array<std::u16string, 12> LongMonthNamesWithDay;
  std::array<std::u16string, 7> ShortDayNames;  // Sunday first
  std::array<std::u16string, 7> LongDayNames;
  std::u16string ShortDateFormat = u"MM/dd/yyyy";
  std::u16string ShortTimeFormat = u"hh:nn";
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';

  int32_t NumberGroupSize() const { return NumberGroupSizes.empty() ? 0 : NumberGroupSizes.front(); }
  // Whether the short date names the day before the month ("dd.MM.yyyy", not "M/d/yyyy").
  bool WritesDayBeforeMonth() const;

  // English names, "." and ",": what is left when a locale has no data.
  static TdxCultureInfo Invariant();
  // The locale's data from ICU ("cs_CZ", "en-US"); ICU falls back to its root data
  // for a locale it does not know.
  static TdxCultureInfo FromLocale(std::string_view ALocaleName);
  // The culture of the locale the process runs in (PlatformLocale).
  static TdxCultureInfo FromPlatformLocale();
};

using TdxCultureRef = std::shared_ptr<const TdxCultureInfo>;

// The program's culture: the platform locale's until another is set (the editor sets
// Czech at its start). Any thread may read it; it is
// replaced only on the user-interface thread, as a whole, so a reader keeps the
// record it took for as long as it holds it.
class TdxCultureController {
public:
  static TdxCultureRef CurrentCulture();
  // Replaces the current culture and the separators of Format (SetFormatSettings).
  // Called from another thread, the replacement is queued to the user-interface thread.
  static void SetCurrentCulture(TdxCultureInfo ACulture);
  static void SetCurrentLocale(std::string_view ALocaleName) {
    SetCurrentCulture(TdxCultureInfo::FromLocale(ALocaleName));
  }
};
