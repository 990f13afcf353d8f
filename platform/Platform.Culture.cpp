/*
 * Supplies the invariant English culture, tells the day and month order of a short date format,
 * and holds the program's current culture. That culture is one shared immutable record, first
 * filled from the platform locale when something asks for it. Setting another builds the new
 * record at once and replaces the old one in a queued step, together with the format separators.
 */
#include "platform/Platform.Culture.h"

#include "platform/Platform.Application.h"
#include "platform/Platform.Locale.h"
#include "platform/Platform.SharedValue.h"

#include <utility>

namespace {

constexpr std::u16string_view InvariantShortMonthNames[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                           u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
constexpr std::u16string_view InvariantLongMonthNames[] = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr std::u16string_view InvariantShortDayNames[] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
constexpr std::u16string_view InvariantLongDayNames[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                        u"Thursday", u"Friday", u"Saturday"};

template <size_t N>
void Fill(std::array<std::u16string, N>& ANames, const std::u16string_view (&ATable)[N]) {
  for (size_t i = 0; i < N; ++i) ANames[i] = ATable[i];
}

// The second static runs its initializer once, even when several threads arrive together, so no
// caller gets the value before the platform culture is in it.
TdxSharedValue<TdxCultureRef>& Current() {
  static TdxSharedValue<TdxCultureRef> current;
  static const bool initialized =
      (current.Set(std::make_shared<const TdxCultureInfo>(TdxCultureInfo::FromPlatformLocale())), true);
  (void)initialized;
  return current;
}

}  // namespace

// Formats, separators and group sizes keep the record's defaults, and Name stays empty.
TdxCultureInfo TdxCultureInfo::Invariant() {
  TdxCultureInfo culture;
  culture.Language = InvariantLanguage;
  Fill(culture.ShortMonthNames, InvariantShortMonthNames);
  Fill(culture.LongMonthNames, InvariantLongMonthNames);
  Fill(culture.LongMonthNamesWithDay, InvariantLongMonthNames);
  Fill(culture.ShortDayNames, InvariantShortDayNames);
  Fill(culture.LongDayNames, InvariantLongDayNames);
  return culture;
}

// The first d or m outside quotes decides, in either case: "yyyy-MM-dd" meets M first and gives
// false. A format with neither letter also gives false.
bool TdxCultureInfo::WritesDayBeforeMonth() const {
  char16_t quote = 0;
  for (const char16_t c : ShortDateFormat) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'd' || c == u'D') {
      return true;
    } else if (c == u'm' || c == u'M') {
      return false;
    }
  }
  return false;
}

TdxCultureInfo TdxCultureInfo::FromPlatformLocale() { return FromLocale(LocaleCultureName(PlatformLocale())); }

TdxCultureRef TdxCultureController::CurrentCulture() { return Current().Get(); }

void TdxCultureController::SetCurrentCulture(TdxCultureInfo ACulture) {
  auto culture = std::make_shared<const TdxCultureInfo>(std::move(ACulture));
  // The lambda shares ownership of the record, which keeps it alive until the step runs.
  Queue([culture] {
    SetFormatSettings(culture->FormatSettings);
    Current().Set(culture);
  });
}
