// A culture record from ICU's locale data.
#include "platform/Platform.Culture.h"

#include <unicode/udat.h>
#include <unicode/unum.h>

#include <algorithm>
#include <memory>

namespace {

struct TDateFormatCloser {
  void operator()(UDateFormat* AFormat) const { udat_close(AFormat); }
};
struct TNumberFormatCloser {
  void operator()(UNumberFormat* AFormat) const { unum_close(AFormat); }
};
using TDateFormat = std::unique_ptr<UDateFormat, TDateFormatCloser>;
using TNumberFormat = std::unique_ptr<UNumberFormat, TNumberFormatCloser>;

// Reads one text through an ICU call that takes a buffer and reports the length it needs.
template <class TRead>
std::u16string ReadText(TRead ARead) {
  // The loop runs at most twice. A text of 80 units overflows the first 64, ICU returns 80, and
  // the second call fills a buffer of exactly that size. The missing terminator is then only a
  // warning, which U_FAILURE does not count.
  std::u16string text(64, u'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // ICU calls do nothing when handed a status that already holds a failure, so each attempt
    // starts with a fresh one.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ARead(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      text.assign(static_cast<size_t>(length), u'\0');
      continue;
    }
    if (U_FAILURE(status)) return {};
    text.resize(static_cast<size_t>(length));
    return text;
  }
  return {};
}

// The time style comes before the date style, as in udat_open; UDAT_NONE leaves that half out of
// the pattern.
TDateFormat OpenDateFormat(UDateFormatStyle ATimeStyle, UDateFormatStyle ADateStyle, const char* ALocale) {
  UErrorCode status = U_ZERO_ERROR;
  TDateFormat format(udat_open(ATimeStyle, ADateStyle, ALocale, nullptr, 0, nullptr, 0, &status));
  // The handle is already owned at this point, so whatever ICU returned is closed on the failing
  // path too.
  if (U_FAILURE(status)) return nullptr;
  return format;
}

// Passing false asks for the unlocalized pattern, whose letters are the standard ones that
// PlatformLetters switches on.
std::u16string Pattern(UDateFormat* AFormat) {
  return ReadText([AFormat](UChar* ABuffer, int32_t ASize, UErrorCode* AStatus) {
    return udat_toPattern(AFormat, false, ABuffer, ASize, AStatus);
  });
}

template <size_t N>
void ReadNames(UDateFormat* AFormat, UDateFormatSymbolType AType, int32_t AFirstIndex,
               std::array<std::u16string, N>& ANames) {
  // AFirstIndex shifts ICU's numbering onto the array: with seven names and a first index of 1,
  // slots 0 to 6 take symbols 1 to 7.
  for (size_t i = 0; i < N; ++i) {
    std::u16string name = ReadText([&](UChar* ABuffer, int32_t ASize, UErrorCode* AStatus) {
      return udat_getSymbols(AFormat, AType, AFirstIndex + static_cast<int32_t>(i), ABuffer, ASize, AStatus);
    });
    // A name that is empty or could not be read leaves the slot as it was, so the caller's earlier
    // value stays.
    if (!name.empty()) ANames[i] = std::move(name);
  }
}

bool IsAsciiLetter(char16_t AChar) { return (AChar >= u'a' && AChar <= u'z') || (AChar >= u'A' && AChar <= u'Z'); }

// The platform's letters for a run of ICU's pattern letter; nothing for a letter
// the platform's conversion has no counterpart of (era, zone, fractions of seconds).
std::u16string PlatformLetters(char16_t ALetter, size_t ACount) {
  const size_t upToTwo = std::min<size_t>(ACount, 2);
  switch (ALetter) {
    case u'd': return std::u16string(upToTwo, u'd');
    case u'M':
    // Three letters or fewer keep their count, so "MMM" stays the short name; longer runs, the
    // five-letter narrow form included, become the full name.
    case u'L': return ACount <= 3 ? std::u16string(ACount, u'M') : u"MMMM";
    // The year in full, as the platform's own short dates write it: two digits leave the
    // century to be guessed.
    case u'y':
    case u'Y':
    case u'u': return u"yyyy";
    // Weekdays share the letter d with the day of the month, and only the run length tells them
    // apart: one or two for the number, three or four for the name.
    case u'E': return ACount <= 3 ? u"ddd" : u"dddd";
    case u'H':
    case u'h':
    case u'K':
    // The 12-hour and 24-hour letters all become h, so in the result only the "AM/PM" text still
    // marks a 12-hour pattern.
    case u'k': return std::u16string(upToTwo, u'h');
    case u'm': return std::u16string(upToTwo, u'n');
    case u's': return std::u16string(upToTwo, u's');
    case u'a':
    case u'b':
    case u'B': return u"AM/PM";
    default: return {};
  }
}

// A literal character of an ICU pattern, quoted where the platform would read it as a letter.
std::u16string PlatformLiteral(char16_t AChar) {
  // The double quote delimits the other literals, so it is itself wrapped in single quotes.
  if (AChar == u'"') return u"'\"'";
  if (AChar == u'\'' || IsAsciiLetter(AChar)) return std::u16string(u"\"") + AChar + u"\"";
  return std::u16string(1, AChar);
}

// ICU's pattern letters as the platform's date-time letters. "/" and ":" stay: they
// are the culture's own separators, which are read from the same patterns.
std::u16string ToPlatformFormat(std::u16string_view APattern) {
  // Quoted text is converted one character at a time: "d 'de' MMMM" becomes d, a space, "d" and
  // "e" each in its own double quotes, a space and MMMM.
  std::u16string result;
  for (size_t i = 0; i < APattern.size();) {
    const char16_t c = APattern[i];
    if (c == u'\'') {
      if (i + 1 < APattern.size() && APattern[i + 1] == u'\'') {
        result += PlatformLiteral(u'\'');
        i += 2;
        continue;
      }
      const size_t close = APattern.find(u'\'', i + 1);
      // A quote that is never closed runs to the end of the pattern; i then lands past the size
      // and the loop stops.
      const size_t end = close == std::u16string_view::npos ? APattern.size() : close;
      for (size_t j = i + 1; j < end; ++j) result += PlatformLiteral(APattern[j]);
      i = end + 1;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      result += c;
      ++i;
      continue;
    }
    size_t count = 1;
    while (i + count < APattern.size() && APattern[i + count] == c) ++count;
    // The whole run goes over in one call because its length selects the form: "dd/MM/y" gives
    // "dd/MM/yyyy".
    result += PlatformLetters(c, count);
    i += count;
  }
  return result;
}

// The first character of a pattern between its fields: the culture's separator.
char16_t SeparatorOf(std::u16string_view APattern, char16_t ADefault) {
  // "dd.MM.y" gives a full stop and "HH:mm" a colon. White space is passed over, so a separator
  // that follows a space is still found.
  for (const char16_t c : APattern)
    if (!IsAsciiLetter(c) && c != u'\'' && !TdxCharacter::IsWhiteSpace(c)) return c;
  return ADefault;
}

// One short-date formatter supplies the pattern as well as the month and day names. If it cannot
// be opened, all the date fields keep the values ACulture came with; the time is read separately
// below.
void ReadDateData(const char* ALocale, TdxCultureInfo& ACulture) {
  if (const TDateFormat date = OpenDateFormat(UDAT_NONE, UDAT_SHORT, ALocale)) {
    const std::u16string pattern = Pattern(date.get());
    ACulture.ShortDateFormat = ToPlatformFormat(pattern);
    // The separator is taken from ICU's pattern rather than the converted one, where added double
    // quotes would be mistaken for it.
    ACulture.DateSeparator = SeparatorOf(pattern, ACulture.DateSeparator);
    ReadNames(date.get(), UDAT_STANDALONE_SHORT_MONTHS, 0, ACulture.ShortMonthNames);
    ReadNames(date.get(), UDAT_STANDALONE_MONTHS, 0, ACulture.LongMonthNames);
    // Some languages inflect a month name beside a day number: Russian uses the genitive there and
    // the nominative alone. Hence the two lists of long names.
    ReadNames(date.get(), UDAT_MONTHS, 0, ACulture.LongMonthNamesWithDay);
    // ICU counts weekdays from 1, Sunday first.
    ReadNames(date.get(), UDAT_STANDALONE_SHORT_WEEKDAYS, 1, ACulture.ShortDayNames);
    ReadNames(date.get(), UDAT_STANDALONE_WEEKDAYS, 1, ACulture.LongDayNames);
  }
  if (const TDateFormat time = OpenDateFormat(UDAT_SHORT, UDAT_NONE, ALocale)) {
    const std::u16string pattern = Pattern(time.get());
    ACulture.ShortTimeFormat = ToPlatformFormat(pattern);
    ACulture.TimeSeparator = SeparatorOf(pattern, ACulture.TimeSeparator);
  }
}

void ReadNumberData(const char* ALocale, TdxCultureInfo& ACulture) {
  UErrorCode status = U_ZERO_ERROR;
  const TNumberFormat number(unum_open(UNUM_DECIMAL, nullptr, 0, ALocale, nullptr, &status));
  if (U_FAILURE(status)) return;
  const auto symbol = [&number](UNumberFormatSymbol ASymbol, char16_t ADefault) {
    const std::u16string text = ReadText([&](UChar* ABuffer, int32_t ASize, UErrorCode* AStatus) {
      return unum_getSymbol(number.get(), ASymbol, ABuffer, ASize, AStatus);
    });
    // The setting holds a single UTF-16 unit, so only the first one of the symbol is used; the
    // empty check must come before front().
    return text.empty() ? ADefault : text.front();
  };
  ACulture.FormatSettings.DecimalSeparator = symbol(UNUM_DECIMAL_SEPARATOR_SYMBOL, u'.');
  ACulture.FormatSettings.ThousandSeparator = symbol(UNUM_GROUPING_SEPARATOR_SYMBOL, u',');
  const int32_t primary = unum_getAttribute(number.get(), UNUM_GROUPING_SIZE);
  const int32_t secondary = unum_getAttribute(number.get(), UNUM_SECONDARY_GROUPING_SIZE);
  // Sizes run from the decimal separator leftwards. A primary of 3 with no secondary gives {3};
  // Indian grouping, 3 then 2, gives {3, 2}. A primary of zero or less falls back to 3.
  ACulture.NumberGroupSizes = {primary > 0 ? primary : 3};
  if (secondary > 0 && secondary != primary) ACulture.NumberGroupSizes.push_back(secondary);
}

}  // namespace

// Starting from the invariant culture means that whatever ICU fails to deliver still has a usable
// value, so no error is reported to the caller.
TdxCultureInfo TdxCultureInfo::FromLocale(std::string_view ALocaleName) {
  TdxCultureInfo culture = Invariant();
  culture.Name = ALocaleName;
  // "en-US" becomes "en_US" before the language lookup and the ICU calls, which all receive the
  // changed name.
  std::replace(culture.Name.begin(), culture.Name.end(), '-', '_');
  culture.Language = LanguageOfLocaleName(culture.Name);
  // Both readers get a pointer into culture.Name while they write to culture, so they must not
  // assign Name.
  ReadDateData(culture.Name.c_str(), culture);
  ReadNumberData(culture.Name.c_str(), culture);
  return culture;
}
