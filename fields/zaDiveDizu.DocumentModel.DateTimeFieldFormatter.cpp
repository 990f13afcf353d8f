/*
 * Turns a date-time value into text by walking a picture string. InternalFormat gives the picture
 * to a reader that decodes the value once, then at each position tries a formatting letter, the
 * am/pm keyword, quoted text and finally a plain character. For a letter, TryCreateItem supplies
 * an item that rounds the run length to one it supports and formats the matching part. Without a
 * picture, FormatByDefault bypasses the reader and uses the platform's FormatDateTime.
 */
#include "fields/zaDiveDizu.DocumentModel.DateTimeFieldFormatter.h"

#include "platform/Platform.Unicode.h"

#include <algorithm>

namespace {

constexpr int32_t NumericPatternsLength[] = {1, 2};
constexpr int32_t CombinedPatternsLength[] = {1, 2, 3, 4};
constexpr int32_t YearPatternsLength[] = {2, 4};

using TCreateItem = std::unique_ptr<TdxDateTimeFormattingItem> (*)(const TdxCultureInfo&);

template <class TItem>
std::unique_ptr<TdxDateTimeFormattingItem> MakeItem(const TdxCultureInfo& ACulture) {
  return std::make_unique<TItem>(ACulture);
}

constexpr struct {
  char16_t Letter;
  TCreateItem Create;
} ItemByLetter[] = {
    {u'd', MakeItem<TdxDayFormattingItem>},    {u'D', MakeItem<TdxDayFormattingItem>},
    {u'M', MakeItem<TdxMonthFormattingItem>},  {u'y', MakeItem<TdxYearFormattingItem>},
    {u'Y', MakeItem<TdxYearFormattingItem>},   {u'H', MakeItem<TdxHour24FormattingItem>},
    {u'h', MakeItem<TdxHour12FormattingItem>}, {u'm', MakeItem<TdxMinuteFormattingItem>},
    {u's', MakeItem<TdxSecondFormattingItem>}, {u'S', MakeItem<TdxSecondFormattingItem>},
};

// The picture gives the day as a number ("d", "dd"; not a day's name) outside its quoted
// text, which is read as the picture reader reads it.
bool GivesTheDay(std::u16string_view APicture) {
  for (size_t i = 0; i < APicture.size();) {
    const char16_t c = APicture[i];
    // The bounds match ProcessAsEmbedText, so both agree on what is quoted: in "'d' MMMM" the d is
    // text and does not count as a day.
    if (c == u'\'' && i + 2 < APicture.size()) {
      const size_t close = APicture.find(u'\'', i + 2);
      // The reader raises an error at this unclosed quote, so the answer no longer matters.
      if (close == std::u16string_view::npos) return false;
      i = close + 1;
      continue;
    }
    size_t count = 1;
    while (i + count < APicture.size() && APicture[i + count] == c) ++count;
    // Runs of three or four letters write the weekday's name, so "dddd, MMMM" keeps the plain
    // month name.
    if ((c == u'd' || c == u'D') && count <= 2) return true;
    i += count;
  }
  return false;
}

// A month named beside its day takes the form a date writes it in (Czech "2. ledna 2027").
TdxCultureInfo ForPicture(const TdxCultureInfo& ACulture, std::u16string_view APicture) {
  // Works on a copy so that the caller's culture keeps its own month names; only the long names
  // change, which leaves "MMM" unaffected.
  TdxCultureInfo culture = ACulture;
  if (GivesTheDay(APicture)) culture.LongMonthNames = ACulture.LongMonthNamesWithDay;
  return culture;
}

// Reads a picture from left to right; each step appends its output and returns the
// number of picture characters it took.
class TPictureReader {
public:
  TPictureReader(std::u16string_view APicture, TdxDateTime AValue, const TdxCultureInfo& ACulture,
                 std::u16string_view AAMPMKeyword)
      : FPicture(APicture),
        FDateTime(DecodeDateTime(AValue)),
        FCulture(ForPicture(ACulture, APicture)),
        FAMPMKeyword(AAMPMKeyword) {}

  TdxString Run() {
    // Each step must return at least 1, or the loop would not end.
    for (size_t i = 0; i < FPicture.size();) i += ProcessNextChar(i);
    return FResult;
  }

private:
  size_t ProcessNextChar(size_t AIndex) {
    const char16_t c = FPicture[AIndex];
    // Letters are tried before the keyword, which works because "a" is not a formatting letter.
    // Once the whole keyword matches, its "m" is skipped; in a lone "am" the "a" is copied and the
    // "m" gives the minutes.
    if (const auto item = TdxDateTimeFieldFormatter::TryCreateItem(c, FCulture)) return ProcessAsFormattingItem(AIndex, *item);
    if (IsKeyword(FAMPMKeyword, AIndex)) return ProcessAsAMPMKeyword();
    if (c == u'\'') return ProcessAsEmbedText(AIndex);
    FResult += c;
    return 1;
  }

  // A run longer than the item's longest length is cut there; the rest is a run of its own.
  size_t ProcessAsFormattingItem(size_t AIndex, const TdxDateTimeFormattingItem& AItem) {
    size_t count = 1;
    while (AIndex + count < FPicture.size() && FPicture[AIndex + count] == FPicture[AIndex]) ++count;
    const int32_t length = AItem.GetAvailablePatternLength(static_cast<int32_t>(count));
    FResult += AItem.Format(length, FDateTime);
    // The supported length can exceed the run, so the smaller one is consumed. For 2027, "y" is
    // formatted with length 2 but takes one character, while "yyyyy" takes four and then one,
    // giving "202727".
    return std::min(count, static_cast<size_t>(length));
  }

  size_t ProcessAsAMPMKeyword() {
    // Hour is on the 24-hour scale, so midnight (0) gives AM and noon (12) gives PM.
    FResult += FDateTime.Hour < 12 ? u"AM" : u"PM";
    return FAMPMKeyword.size();
  }

  // The character after the quote is always text; the text ends before the next quote.
  size_t ProcessAsEmbedText(size_t AIndex) {
    // With fewer than two characters left after it, the quote is dropped and reading goes on
    // behind it.
    if (AIndex + 2 >= FPicture.size()) return 1;
    const size_t close = FPicture.find(u'\'', AIndex + 2);
    if (close == std::u16string_view::npos) TdxFieldFormatter::ThrowUnmatchedQuotesError();
    FResult += FPicture.substr(AIndex + 1, close - AIndex - 1);
    // Counts both quotes: for "'at'" at index 0, close is 3, the text is two characters long and
    // four are consumed.
    return close - AIndex + 1;
  }

  bool IsKeyword(std::u16string_view AKeyword, size_t AIndex) const {
    // The length test comes first so that a shorter tail is never compared; AIndex lies inside the
    // picture, so the subtraction cannot wrap.
    return FPicture.size() - AIndex >= AKeyword.size() && AsciiSameText(FPicture.substr(AIndex, AKeyword.size()), AKeyword);
  }

  std::u16string_view FPicture;
  TdxDateTimeParts FDateTime;
  // Held by value because the items keep only a reference to their culture.
  const TdxCultureInfo FCulture;
  std::u16string_view FAMPMKeyword;
  TdxString FResult;
};

}  // namespace

// TdxDateTimeFormattingItem

int32_t TdxDateTimeFormattingItem::GetAvailablePatternLength(int32_t ALength) const {
  const auto lengths = GetPatternsLength();
  // Relies on ascending lengths. For years (2, 4), a run of 1 becomes 2, 3 becomes 4, and 5 falls
  // back to 4.
  const auto found = std::find_if(lengths.begin(), lengths.end(), [ALength](int32_t AItem) { return AItem >= ALength; });
  return found == lengths.end() ? lengths.back() : *found;
}

std::span<const int32_t> TdxNumericFormattingItem::GetPatternsLength() const { return NumericPatternsLength; }

TdxString TdxNumericFormattingItem::Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const {
  return FormatInteger(GetNumericValue(ADateTime), APatternLength);
}

TdxString TdxNumericFormattingItem::FormatInteger(int32_t AValue, int32_t APatternLength) {
  const TdxString text = IntToStr(AValue);
  return APatternLength == 2 && text.size() == 1 ? u"0" + text : text;
}

std::span<const int32_t> TdxCombinedFormattingItem::GetPatternsLength() const { return CombinedPatternsLength; }

TdxString TdxCombinedFormattingItem::Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const {
  if (APatternLength == 3) return GetAbbreviatedName(ADateTime);
  if (APatternLength == 4) return GetFullName(ADateTime);
  return TdxNumericFormattingItem::Format(APatternLength, ADateTime);
}

TdxString TdxDayFormattingItem::GetAbbreviatedName(const TdxDateTimeParts& ADateTime) const {
  // DayOfWeek is used as the index unshifted, whereas the month lookups subtract 1 because Month
  // starts at 1.
  return Culture().ShortDayNames[static_cast<size_t>(ADateTime.DayOfWeek)];
}

TdxString TdxDayFormattingItem::GetFullName(const TdxDateTimeParts& ADateTime) const {
  return Culture().LongDayNames[static_cast<size_t>(ADateTime.DayOfWeek)];
}

TdxString TdxMonthFormattingItem::GetAbbreviatedName(const TdxDateTimeParts& ADateTime) const {
  return Culture().ShortMonthNames[static_cast<size_t>(ADateTime.Month - 1)];
}

TdxString TdxMonthFormattingItem::GetFullName(const TdxDateTimeParts& ADateTime) const {
  return Culture().LongMonthNames[static_cast<size_t>(ADateTime.Month - 1)];
}

std::span<const int32_t> TdxYearFormattingItem::GetPatternsLength() const { return YearPatternsLength; }

TdxString TdxYearFormattingItem::Format(int32_t APatternLength, const TdxDateTimeParts& ADateTime) const {
  // 2005 gives "05" through the padding in FormatInteger; year 5 skips this branch and gives "5".
  if (APatternLength == 2 && ADateTime.Year > 99) return TdxNumericFormattingItem::FormatInteger(ADateTime.Year % 100, 2);
  return IntToStr(ADateTime.Year);
}

// TdxDateTimeFieldFormatter

std::unique_ptr<TdxDateTimeFormattingItem> TdxDateTimeFieldFormatter::TryCreateItem(char16_t AChar,
                                                                                    const TdxCultureInfo& ACulture) {
  for (const auto& entry : ItemByLetter)
    if (entry.Letter == AChar) return entry.Create(ACulture);
  return nullptr;
}

TdxString TdxDateTimeFieldFormatter::FormatByDefault(TdxDateTime AValue) {
  const TdxCultureRef culture = GetCulture();
  // The view may point into the culture's own string, so the culture is held in a local until
  // formatting is done.
  const std::u16string_view format = FUseCurrentCultureDateTimeFormat ? culture->ShortDateFormat : FDefaultFormat;
  return FormatDateTime(format, AValue, *culture);
}

TdxString TdxDateTimeFieldFormatter::InternalFormat(const TdxString& AFormat, TdxDateTime AValue) {
  const TdxCultureRef culture = GetCulture();
  return TPictureReader(AFormat, AValue, *culture, FAMPMKeyword).Run();
}
