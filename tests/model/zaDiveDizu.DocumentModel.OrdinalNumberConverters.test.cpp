/*
 * Checks the converters that turn a counter into the text of a list number. Convert asks the
 * factory for the converter of a format and runs one value through it; the tables and the loops
 * over alphabets and Roman numerals are built on that. Other tests look at the converters
 * directly, for the type they report, the range they accept and the letters they hold. A value
 * outside the range of a letter or Roman converter gives an empty string, not an error.
 */
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"

#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using NF = TzaDiveDizuNumberingFormat;
using TConverter = TdxOrdinalBasedNumberConverter;

constexpr TdxLanguageId EnglishUS = 1033;

// Asks for a converter on each call and returns the text as a string of its own, so no row of a
// table depends on the one before.
TdxString Convert(NF AFormat, int64_t AValue) {
  return TConverter::CreateConverter(AFormat, EnglishUS)->ConvertNumber(AValue);
}

TEST(NumberConverters, ConvertCountersInEachFormat) {
  // Letters repeat instead of counting in base 26: 27 is "AA" and 53 is "AAA". The limit 780 is 26
  // × 30, thirty times Z, and 781 gives nothing. With 29 Russian letters, 780 works out as 779 /
  // 29 = 26 remainder 25, the 26th letter written 27 times. DecimalZero puts a zero before any
  // value below 10, hence "0-3" for -3.
  const struct {
    NF Format;
    int64_t Value;
    const char16_t* Text;
  } table[] = {
      {NF::Decimal, 12, u"12"},
      {NF::Decimal, std::numeric_limits<int64_t>::min(), u"-9223372036854775808"},
      {NF::Decimal, std::numeric_limits<int64_t>::max(), u"9223372036854775807"},
      {NF::UpperLetter, -1, u""},
      {NF::UpperLetter, 0, u""},
      {NF::UpperLetter, 1, u"A"},
      {NF::UpperLetter, 26, u"Z"},
      {NF::UpperLetter, 27, u"AA"},
      {NF::UpperLetter, 52, u"ZZ"},
      {NF::UpperLetter, 53, u"AAA"},
      {NF::UpperLetter, 780, u"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"},
      {NF::UpperLetter, 781, u""},
      {NF::LowerLetter, 28, u"bb"},
      {NF::LowerRoman, 0, u""},
      {NF::LowerRoman, 4, u"iv"},
      {NF::LowerRoman, 9, u"ix"},
      {NF::LowerRoman, 14, u"xiv"},
      {NF::LowerRoman, 3999, u"mmmcmxcix"},
      {NF::UpperRoman, 1994, u"MCMXCIV"},
      {NF::UpperRoman, 4000, u"MMMM"},
      {NF::RussianUpper, 9, u"И"},
      {NF::RussianUpper, 10, u"К"},
      {NF::RussianUpper, 28, u"Ю"},
      {NF::RussianUpper, 29, u"Я"},
      {NF::RussianUpper, 30, u"АА"},
      {NF::RussianUpper, 780, u"ЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫЫ"},
      {NF::RussianLower, 31, u"бб"},
      {NF::DecimalZero, 0, u"00"},
      {NF::DecimalZero, 7, u"07"},
      {NF::DecimalZero, -3, u"0-3"},
      {NF::DecimalZero, 10, u"10"},
      {NF::NumberInDash, 5, u"- 5 -"},
      {NF::NumberInDash, -5, u"- -5 -"},
      {NF::DecimalEnclosedParentheses, 5, u"(5)"},
      {NF::Bullet, 0, u"\u2022"},
      {NF::Bullet, 1, u"\u2022"},
      {NF::Bullet, 1000, u"\u2022"},
      {NF::Chicago, 12, u"12"},
      {NF::Hex, 12, u"12"},
      {NF::Hebrew1, 12, u"12"},
      {NF::None, 12, u"12"},
      {NF::CardinalText, 3, u"3"},
      {NF::Ordinal, 3, u"3"},
      {NF::OrdinalText, 3, u"3"},
  };
  // Comparing as UTF-8 makes a mismatch print as readable text, and the format number and value
  // tell which row it was.
  for (const auto& row : table)
    EXPECT_EQ(Utf16ToUtf8(Convert(row.Format, row.Value)), Utf16ToUtf8(row.Text))
        << static_cast<int>(row.Format) << " " << row.Value;
}

// The format whose converter CreateConverter returns for each of the formats.
NF ExpectedConverterType(NF AFormat) {
  // A format that gets a converter of its own needs a case here; without one the test expects
  // Decimal for it.
  switch (AFormat) {
    case NF::Bullet:
    case NF::DecimalEnclosedParentheses:
    case NF::DecimalZero:
    case NF::LowerLetter:
    case NF::LowerRoman:
    case NF::NumberInDash:
    case NF::RussianLower:
    case NF::RussianUpper:
    case NF::UpperLetter:
    case NF::UpperRoman: return AFormat;
    default: return NF::Decimal;
  }
}

TEST(NumberConverters, CreateConverterGivesDecimalForEveryFormatWithoutOneOfItsOwn) {
  // Casting the index reaches each format because the enumeration runs without gaps from 0 to its
  // count.
  for (size_t i = 0; i < TzaDiveDizuNumberingFormatCount; ++i) {
    const auto format = static_cast<NF>(i);
    EXPECT_EQ(TConverter::CreateConverter(format, EnglishUS)->GetType(), ExpectedConverterType(format)) << i;
  }
}

TEST(NumberConverters, RangesOfEachKind) {
  constexpr int64_t Min = std::numeric_limits<int64_t>::min();
  constexpr int64_t Max = std::numeric_limits<int64_t>::max();
  // Both Russian formats stop at 780 like the Latin ones, although 780 is not a multiple of their
  // 29 letters.
  const struct {
    NF Format;
    int64_t MinValue;
    int64_t MaxValue;
  } table[] = {
      {NF::Decimal, Min, Max},     {NF::UpperLetter, 1, 780},  {NF::LowerLetter, 1, 780},
      {NF::RussianUpper, 1, 780},  {NF::RussianLower, 1, 780}, {NF::UpperRoman, 1, 32767},
      {NF::LowerRoman, 1, 32767},  {NF::NumberInDash, Min, Max}, {NF::DecimalZero, Min, Max},
      {NF::Bullet, Min, Max},      {NF::DecimalEnclosedParentheses, Min, Max},
  };
  for (const auto& row : table) {
    const auto converter = TConverter::CreateConverter(row.Format, EnglishUS);
    EXPECT_EQ(converter->GetMinValue(), row.MinValue) << static_cast<int>(row.Format);
    EXPECT_EQ(converter->GetMaxValue(), row.MaxValue) << static_cast<int>(row.Format);
  }
}

TEST(NumberConverters, EachAlphabetLetterIsItsOwnNumber) {
  const struct {
    NF Format;
    std::u16string_view Alphabet;
  } table[] = {
      {NF::UpperLetter, TdxUpperLatinLetterNumberConverter::FUpperLetter},
      {NF::LowerLetter, TdxLowerLatinLetterNumberConverter::FLowerLetter},
      {NF::RussianUpper, TdxRussianUpperNumberConverter::FRussianUpper},
      {NF::RussianLower, TdxRussianLowerNumberConverter::FRussianLower},
  };
  // Counters start at 1 and alphabet positions at 0, hence the + 1: position 0 must come out as
  // number 1.
  for (const auto& row : table)
    for (size_t i = 0; i < row.Alphabet.size(); ++i)
      EXPECT_EQ(Convert(row.Format, static_cast<int64_t>(i) + 1), TdxString(1, row.Alphabet[i]));
}

TEST(NumberConverters, AlphabetsHoldTheirLetters) {
  EXPECT_EQ(TdxUpperLatinLetterNumberConverter().GetAlphabetSize(), 26u);
  EXPECT_EQ(TdxLowerLatinLetterNumberConverter().GetAlphabetSize(), 26u);
  EXPECT_EQ(TdxRussianUpperNumberConverter().GetAlphabetSize(), 29u);
  EXPECT_EQ(TdxRussianLowerNumberConverter().GetAlphabetSize(), 29u);
  // Ё, Й, Ъ, Ь in both cases are left out.
  for (const char16_t letter : u"\u0401\u0419\u042A\u042C\u0451\u0439\u044A\u044C") {
    // A loop over a string literal also visits its terminating zero, which is no letter.
    if (!letter) continue;
    EXPECT_EQ(TdxRussianUpperNumberConverter::FRussianUpper.find(letter), std::u16string_view::npos);
    EXPECT_EQ(TdxRussianLowerNumberConverter::FRussianLower.find(letter), std::u16string_view::npos);
  }
  // In Unicode these small letters lie 0x20 after their capitals, as U+0410 and U+0430 do. The
  // equal offset also proves that both alphabets list their letters in the same order.
  for (size_t i = 0; i < 29; ++i)
    EXPECT_EQ(TdxRussianLowerNumberConverter::FRussianLower[i],
              TdxRussianUpperNumberConverter::FRussianUpper[i] + 0x20);
}

TEST(NumberConverters, RomanTablesAscendAndEachEntryIsItsOwnNumeral) {
  // One index ties the three tables together: FArabic[i] is the value of both FRoman[i] entries,
  // so an entry added to one table has to go into the others at the same place.
  const auto& arabic = TdxRomanNumberConverter::FArabic;
  EXPECT_TRUE(std::is_sorted(arabic.begin(), arabic.end()));
  for (size_t i = 0; i < arabic.size(); ++i) {
    EXPECT_EQ(Convert(NF::UpperRoman, arabic[i]), TdxUpperRomanNumberConverterClassic::FRoman[i]);
    EXPECT_EQ(Convert(NF::LowerRoman, arabic[i]), TdxLowerRomanNumberConverterClassic::FRoman[i]);
    EXPECT_EQ(AsciiLowerCase(TdxUpperRomanNumberConverterClassic::FRoman[i]),
              TdxLowerRomanNumberConverterClassic::FRoman[i]);
  }
}

// A counter from a file near 2^31 would otherwise become two million M.
TEST(NumberConverters, RomanNumeralsStopAtTheLargest16BitCounter) {
  // 32767 is 32 thousands and 767, which is written DCCLXVII.
  EXPECT_EQ(Convert(NF::UpperRoman, 32767), TdxString(32, u'M') + u"DCCLXVII");
  EXPECT_EQ(Convert(NF::UpperRoman, 32768), u"");
  EXPECT_EQ(Convert(NF::LowerRoman, std::numeric_limits<int32_t>::max()), u"");
  size_t longest = 0;
  TdxUpperRomanNumberConverterClassic converter;
  // The longest numeral is that of 31888: 31 M and the 12 letters of DCCCLXXXVIII make 43. The
  // value 32888 would need 44 but lies above the limit.
  for (int64_t value = 1; value <= TdxRomanNumberConverter::MaxValue; ++value)
    longest = std::max(longest, converter.ConvertNumber(value).size());
  EXPECT_EQ(longest, 43u);
}

TEST(NumberConverters, NamedFactoriesGiveTheirClasses) {
  // The reported type stands in for the class, as each of these four factories takes no format.
  EXPECT_EQ(TConverter::GetUpperLatinLetterNumberConverter()->GetType(), NF::UpperLetter);
  EXPECT_EQ(TConverter::GetLowerLatinLetterNumberConverter()->GetType(), NF::LowerLetter);
  EXPECT_EQ(TConverter::GetUpperRomanNumberConverterClassic()->GetType(), NF::UpperRoman);
  EXPECT_EQ(TConverter::GetLowerRomanNumberConverterClassic()->GetType(), NF::LowerRoman);
}

TEST(NumberConverters, TheNumberingDialogOffersFourteenFormats) {
  // Comparing vectors fixes the order as well as the content. Being offered does not mean having a
  // converter: Ordinal, CardinalText, OrdinalText and Chicago are listed, yet CreateConverter
  // gives the decimal one for them.
  EXPECT_EQ(TConverter::GetSupportNumberingFormat(),
            (std::vector{NF::Decimal, NF::UpperRoman, NF::LowerRoman, NF::UpperLetter, NF::LowerLetter, NF::Ordinal,
                         NF::CardinalText, NF::OrdinalText, NF::DecimalZero, NF::RussianUpper, NF::RussianLower,
                         NF::DecimalEnclosedParentheses, NF::NumberInDash, NF::Chicago}));
}

}  // namespace
