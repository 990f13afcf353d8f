/*
 * Converts numbers to English words, ordinal suffixes, dollar text and single characters, and
 * compares each result with a fixed string. The word and suffix tests call their converters
 * directly, while the list format test goes through CreateConverter, which picks a converter by
 * format and language. That path depends on a word converter maker held in static state, so the
 * test installs one first and clears it at the end.
 */
#include "fields/zaDiveDizu.DocumentModel.FieldFormatter.h"
#include "fields/zaDiveDizu.NumberConverters.EnglishUS.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct TCase {
  int64_t Value;
  const char16_t* Text;
};

// Groups of three digits are spelled from the highest scale down and groups of zero are left out,
// so 1000001 is One million one. The largest int64_t reaches the quintillions, and a negative
// value gives empty text.
TEST(NumberConverters, CardinalWordsJoinScaleGroupsHundredsTensAndUnits) {
  const TCase table[] = {
      {0, u"Zero"},
      {7, u"Seven"},
      {19, u"Nineteen"},
      {20, u"Twenty"},
      {21, u"Twenty-one"},
      {99, u"Ninety-nine"},
      {100, u"One hundred"},
      {101, u"One hundred one"},
      {110, u"One hundred ten"},
      {1234, u"One thousand two hundred thirty-four"},
      {999999, u"Nine hundred ninety-nine thousand nine hundred ninety-nine"},
      {1000001, u"One million one"},
      {1000000000000000000, u"One quintillion"},
      {std::numeric_limits<int64_t>::max(),
       u"Nine quintillion two hundred twenty-three quadrillion three hundred seventy-two trillion thirty-six "
       u"billion eight hundred fifty-four million seven hundred seventy-five thousand eight hundred seven"},
      {-1, u""},
  };
  for (const TCase& entry : table)
    EXPECT_EQ(TdxDescriptiveCardinalEnglishNumberConverter().ConvertNumber(entry.Value), entry.Text) << entry.Value;
}

// 1234 keeps One thousand two hundred thirty as cardinals and changes only four to fourth. In a
// hyphenated pair only the part after the hyphen changes, and a round number changes its scale
// word, as in One millionth.
TEST(NumberConverters, OrdinalWordsMakeOnlyTheLastWordOrdinal) {
  const TCase table[] = {
      {0, u"Zeroth"},      {1, u"First"},         {12, u"Twelfth"},           {21, u"Twenty-first"},
      {40, u"Fortieth"},   {100, u"One hundredth"}, {1000, u"One thousandth"}, {1000000, u"One millionth"},
      {1234, u"One thousand two hundred thirty-fourth"}, {-5, u""},
  };
  for (const TCase& entry : table)
    EXPECT_EQ(TdxDescriptiveOrdinalEnglishNumberConverter().ConvertNumber(entry.Value), entry.Text) << entry.Value;
}

// Endings 11, 12 and 13 take th before the last digit is looked at: 111 ends in 11 and gives
// 111th, while 121 ends in 21 and gives 121st. Negative values take th whatever their digits, so
// -22 gives -22th.
TEST(NumberConverters, OrdinalSuffixesFollowTheLastTwoDigits) {
  const TCase table[] = {
      {1, u"1st"},     {2, u"2nd"},     {3, u"3rd"},     {4, u"4th"},     {11, u"11th"},   {12, u"12th"},
      {13, u"13th"},   {20, u"20th"},   {21, u"21st"},   {22, u"22nd"},   {23, u"23rd"},   {100, u"100th"},
      {101, u"101st"}, {111, u"111th"}, {112, u"112th"}, {121, u"121st"}, {211, u"211th"}, {1001, u"1001st"},
      {-1, u"-1th"},   {-22, u"-22th"},
  };
  for (const TCase& entry : table)
    EXPECT_EQ(TdxOrdinalEnglishNumberConverter().ConvertNumber(entry.Value), entry.Text) << entry.Value;
}

// List levels of the spelled-out formats write the words Word and LibreOffice print
// ("One", "1st", "First") in an English language, decimal digits in one without words.
TEST(NumberConverters, SpelledOutListFormatsUseTheWordConvertersOfTheirLanguage) {
  using NF = TzaDiveDizuNumberingFormat;
  // Has to be set before CreateConverter runs, because without a maker even English falls back to
  // digits, as the last check shows.
  TdxOrdinalBasedNumberConverter::SetWordConverterMaker(CreateEnglishWordNumberConverter);
  const struct {
    NF Format;
    TdxLanguageId Language;
    int64_t Value;
    const char16_t* Text;
  } table[] = {
      {NF::CardinalText, 1033, 1, u"One"},       {NF::CardinalText, 1033, 2, u"Two"},
      {NF::CardinalText, 1033, 21, u"Twenty-one"}, {NF::CardinalText, 2057, 3, u"Three"},
      {NF::CardinalText, 9, 11, u"Eleven"},      {NF::Ordinal, 1033, 1, u"1st"},
      {NF::Ordinal, 1033, 2, u"2nd"},            {NF::Ordinal, 1033, 3, u"3rd"},
      {NF::Ordinal, 1033, 4, u"4th"},            {NF::Ordinal, 1033, 11, u"11th"},
      {NF::Ordinal, 1033, 21, u"21st"},          {NF::OrdinalText, 1033, 1, u"First"},
      {NF::OrdinalText, 1033, 2, u"Second"},     {NF::OrdinalText, 1033, 21, u"Twenty-first"},
      {NF::CardinalText, 1029, 3, u"3"},         {NF::Ordinal, 1029, 3, u"3"},
      {NF::OrdinalText, 1031, 3, u"3"},          {NF::Decimal, 1033, 3, u"3"},
  };
  for (const auto& row : table)
    EXPECT_EQ(TdxOrdinalBasedNumberConverter::CreateConverter(row.Format, row.Language)->ConvertNumber(row.Value), row.Text)
        << static_cast<int>(row.Format) << " " << row.Language << " " << row.Value;
  // Clears the static maker so that it does not carry over into tests that run later in the same
  // process.
  TdxOrdinalBasedNumberConverter::SetWordConverterMaker(nullptr);
  EXPECT_EQ(TdxOrdinalBasedNumberConverter::CreateConverter(NF::CardinalText, 1033)->ConvertNumber(3), u"3");
}

// Cents are rounded before the dollars are spelled: 1.999 is 199.9 cents, which becomes 200 and so
// Two and 00/100. Zero cents are written 00, but 5 cents stay a single digit. A value far beyond
// the integer range, 1e300, gives empty text.
TEST(NumberConverters, DollarTextWritesUnpaddedCentsAndCarriesACentThatRoundsUp) {
  const struct {
    double Value;
    const char16_t* Text;
  } table[] = {
      {0, u"Zero and 00/100"},
      {0.5, u"Zero and 50/100"},
      {7, u"Seven and 00/100"},
      {5.05, u"Five and 5/100"},
      {123.45, u"One hundred twenty-three and 45/100"},
      {1.999, u"Two and 00/100"},
      {0.995, u"One and 00/100"},
      {1e300, u""},
  };
  for (const auto& entry : table)
    EXPECT_EQ(TdxNumberToEnglishDollarTextConverter().Convert(entry.Value), entry.Text) << entry.Value;
}

// Numbers count from 1, so with three characters 1 is the first, 3 is the last, and 0 and 4 have
// no result.
TEST(NumberConverters, SingleCharacterTablesCoverOneToTheirLength) {
  constexpr TdxNumberToSingleCharConverter converter{u"abc"};
  EXPECT_EQ(converter.TryConvert(1), u'a');
  EXPECT_EQ(converter.TryConvert(3), u'c');
  EXPECT_FALSE(converter.TryConvert(0));
  EXPECT_FALSE(converter.TryConvert(4));
}

}  // namespace
