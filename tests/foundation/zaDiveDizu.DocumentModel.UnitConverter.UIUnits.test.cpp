/*
 * Checks how lengths are turned into text for display and how typed text becomes a length in
 * twips. Typed numbers are cut to the allowed decimals, while lengths coming from the model are
 * rounded, and the tests keep these two paths apart. Parsing and display share process-wide state,
 * namely the decimal separator and the unit texts; a test that changes either must put it back
 * before it ends. The default separator expected here is a comma.
 */
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using U = TzaDiveDizuDocumentUnit;

// The model unit is a twip here, so 1440 is one inch in the expected values. The two arguments are
// the screen resolution.
const TdxDocumentModelUnitTwipsConverter Converter(96, 96);

TEST(UnitAbbreviations, TheTableNamesEveryUnitButDocument) {
  // Indexed by the numeric value of the unit: document, inch, millimetre, centimetre, point. The
  // leading space belongs to the abbreviation, which is why inches print as 1\" without a gap.
  const char16_t* const expected[] = {u"", u"\"", u" mm", u" cm", u" pt"};
  for (size_t i = 0; i < TdxUnitAbbreviationDictionary::DefaultAbbreviations.size(); ++i) {
    const U unit = static_cast<U>(i);
    EXPECT_EQ(TdxUnitAbbreviationDictionary::IsValidUnit(unit), i != 0);
    EXPECT_EQ(TdxUnitAbbreviationDictionary::GetUnitAbbreviation(unit), expected[i]);
  }
  // 5 lies just past the last unit and must be refused without being looked up.
  EXPECT_FALSE(TdxUnitAbbreviationDictionary::IsValidUnit(static_cast<U>(5)));
}

// The replaced text serves both directions: \"2 cm.\" is recognised as centimetres although the
// default is inches, and it is printed with the same ending.
TEST(UnitAbbreviations, ALocalisedTextTakesEffectAtOnce) {
  auto& texts = TdxResourceStringsRepository::Instance();
  ASSERT_TRUE(texts.SetText(EngineTextsProductKey, "szaDiveDizuUnitsCentimeters", u" cm."));
  EXPECT_EQ(TdxUIUnit(u"2 cm.", U::Inch, TdxUnitPrecisions::GetDefaultPrecisions(), false).ToString(), u"2 cm.");
  // The repository is shared, so the change would reach later tests. The check above is an EXPECT,
  // which does not leave the function on failure, so the reset still runs.
  texts.ResetTexts(EngineTextsProductKey);
  EXPECT_EQ(TdxUIUnit(2.0f, U::Centimeter).ToString(), u"2 cm");
}

TEST(UnitPrecisions, DefaultsKeepTwoDecimalsForInchesAndCentimetres) {
  const TdxUnitPrecisions precisions = TdxUnitPrecisions::GetDefaultPrecisions();
  // The stored number is one less than the decimals shown: 1 for centimetres allows two places, as
  // in 2,54 cm, and 0 for millimetres allows one, as in 1,9 mm.
  const int32_t expected[] = {0, 1, 0, 1, 0};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(precisions.GetUnitPrecision(static_cast<U>(i)), expected[i]);
}

// The ending selects the unit and must match exactly, including case; otherwise the default
// applies to the whole text. So \"3 CM\" with a millimetre default leaves a number that is not
// valid and becomes 0 mm. Extra decimals are cut, not rounded: 1,99 mm gives 1,9. Document units
// have no text of their own, so that default turns into inches.
TEST(UIUnit, TypedTextsAreSplitCutAndNormalised) {
  struct TCase {
    const char16_t* Text;
    U DefaultUnit;
    U Unit;
    float Value;
    const char16_t* Shown;
  } cases[] = {
      {u"2,546 cm", U::Inch, U::Centimeter, 2.54f, u"2,54 cm"},
      {u"0,5", U::Centimeter, U::Centimeter, 0.5f, u"0,5 cm"},
      {u"00,50 cm", U::Inch, U::Centimeter, 0.5f, u"0,5 cm"},
      {u",5 cm", U::Inch, U::Centimeter, 0.5f, u"0,5 cm"},
      {u"12", U::Point, U::Point, 12, u"12 pt"},
      {u"+7 pt", U::Inch, U::Point, 7, u"7 pt"},
      {u"-3 mm", U::Inch, U::Millimeter, -3, u"-3 mm"},
      {u"1,99 mm", U::Inch, U::Millimeter, 1.9f, u"1,9 mm"},
      {u"-", U::Centimeter, U::Centimeter, 0, u"0 cm"},
      {u"abc cm", U::Inch, U::Centimeter, 0, u"0 cm"},
      {u"1,2,3 cm", U::Inch, U::Centimeter, 0, u"0 cm"},
      {u"1,5\"", U::Centimeter, U::Inch, 1.5f, u"1,5\""},
      {u"3cm", U::Inch, U::Centimeter, 3, u"3 cm"},
      {u"3 CM", U::Millimeter, U::Millimeter, 0, u"0 mm"},
      {u"3 cm ", U::Millimeter, U::Millimeter, 0, u"0 mm"},
      {u"4", U::Document, U::Inch, 4, u"4\""},
  };
  for (const TCase& c : cases) {
    const TdxUIUnit unit(c.Text, c.DefaultUnit, TdxUnitPrecisions::GetDefaultPrecisions(), false);
    EXPECT_EQ(unit.UnitType(), c.Unit) << Utf16ToUtf8(c.Text);
    EXPECT_FLOAT_EQ(unit.Value(), c.Value) << Utf16ToUtf8(c.Text);
    EXPECT_EQ(unit.ToString(), c.Shown) << Utf16ToUtf8(c.Text);
  }
  // The cut happens before conversion: 2,546 becomes 2,54 cm, exactly one inch. Converting the
  // uncut number would give about 1443 twips.
  EXPECT_EQ(Converter.ToTwipsUnit(TdxUIUnit(u"2,546 cm", U::Inch, TdxUnitPrecisions::GetDefaultPrecisions(), false)),
            1440);
}

TEST(UIUnit, PercentTextsEndInThePercentSign) {
  const TdxUIUnit unit(u"50%", U::Centimeter, TdxUnitPrecisions::GetDefaultPrecisions(), true);
  EXPECT_TRUE(unit.IsValueInPercent());
  // A percentage has no length unit, and the inch stored here replaces the requested centimetres.
  EXPECT_EQ(unit.UnitType(), U::Inch);
  EXPECT_FLOAT_EQ(unit.Value(), 50);
  EXPECT_EQ(unit.ToString(), u"50%");
  // The flag makes the number pass through unscaled; as inches, 50 would become 72000.
  EXPECT_EQ(Converter.ToTwipsUnit(unit, true), 50);
}

// Unlike the constructor, TryParse reports bad numbers instead of replacing them with zero. A lone
// minus sign is accepted but leaves an empty number text, so only the unit is shown, where the
// constructor shows a zero.
TEST(UIUnit, TryParseChecksTheNumberAndKeepsItsText) {
  struct TCase {
    const char16_t* Text;
    bool Percent;
    bool Parsed;
    float Value;
    const char16_t* Shown;
  } cases[] = {
      {u"2,50 cm", false, true, 2.5f, u"2,5 cm"},
      {u"-1,25\"", false, true, -1.25f, u"-1,25\""},
      {u"75%", true, true, 75, u"75%"},
      {u"-", false, true, 0, u" mm"},
      {u"abc", false, false, 0, u""},
      {u"1.5 cm", false, false, 0, u""},
      {u"3 CM", false, false, 0, u""},
  };
  for (const TCase& c : cases) {
    // A fresh object for each row lets the failing rows show that the result has value 0 and empty
    // text.
    TdxUIUnit result;
    EXPECT_EQ(TdxUIUnit::TryParse(c.Text, U::Millimeter, result, c.Percent), c.Parsed) << Utf16ToUtf8(c.Text);
    EXPECT_FLOAT_EQ(result.Value(), c.Value) << Utf16ToUtf8(c.Text);
    EXPECT_EQ(result.ToString(), c.Shown) << Utf16ToUtf8(c.Text);
  }
  TdxUIUnit parsed;
  ASSERT_TRUE(TdxUIUnit::TryParse(u"2,54 cm", U::Inch, parsed, false));
  EXPECT_EQ(Converter.ToTwipsUnit(parsed), 1440);
}

// Rounding to the shown places differs from the cutting of typed text: 100 twips are 0.1764 cm and
// show as 0,18. The sign survives even when the digits round to zero, so -1 twip shows as -0 cm.
// Document units give an empty text and a value of 0.
TEST(UIUnit, ModelLengthsShowRoundedToTheUnitsPlaces) {
  struct TCase {
    int32_t Twips;
    U Unit;
    const char16_t* Shown;
  } cases[] = {
      {1440, U::Inch, u"1\""},       {567, U::Centimeter, u"1 cm"}, {30, U::Point, u"1,5 pt"},
      {1000, U::Millimeter, u"17,6 mm"}, {100, U::Centimeter, u"0,18 cm"}, {-720, U::Inch, u"-0,5\""},
      {-1, U::Centimeter, u"-0 cm"}, {1440, U::Document, u""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Converter.ToUIUnit(c.Twips, c.Unit).ToString(), c.Shown) << c.Twips;
  EXPECT_FLOAT_EQ(Converter.ToUIUnit(1440, U::Document).Value(), 0);
}

// 0.125 and 0.375 are exact in binary, so they are true ties at two decimals. They go to the even
// digit, down to 0,12 and up to 0,38.
TEST(UIUnit, RoundingOfTheTextTakesHalvesToEven) {
  struct TCase {
    float Value;
    const char16_t* Shown;
  } cases[] = {{0.125f, u"0,12 cm"}, {0.375f, u"0,38 cm"}, {-0.001f, u"-0 cm"}, {2.5f, u"2,5 cm"}};
  for (const TCase& c : cases) EXPECT_EQ(TdxUIUnit(c.Value, U::Centimeter).ToString(), c.Shown) << c.Value;
}

TEST(UIUnit, PercentValuesAreNotConverted) {
  const TdxUIUnit unit = Converter.ToUIUnitF(50, U::Point, true);
  EXPECT_TRUE(unit.IsValueInPercent());
  EXPECT_EQ(unit.ToString(), u"50%");
}

// A fraction is never dropped: 0.0001 cm is about 0.057 twip and counts as 1, or -1 when negative.
// This makes exact inputs delicate, since 2.54 cm must come out as 1440 and an error of one bit
// upward would give 1441. Results beyond 32 bits stop at the limit.
TEST(UIUnit, AnyFractionOfATwipCountsAwayFromZero) {
  struct TCase {
    TdxUIUnit Unit;
    int32_t Twips;
  } cases[] = {
      {TdxUIUnit(0.0001f, U::Centimeter), 1}, {TdxUIUnit(-0.0001f, U::Centimeter), -1},
      {TdxUIUnit(1, U::Inch), 1440},         {TdxUIUnit(2.54f, U::Centimeter), 1440},
      {TdxUIUnit(25.4f, U::Millimeter), 1440}, {TdxUIUnit(72, U::Point), 1440},
      {TdxUIUnit(), 0},                      {TdxUIUnit(1e9f, U::Inch), INT32_MAX},
  };
  for (const TCase& c : cases) EXPECT_EQ(Converter.ToTwipsUnit(c.Unit), c.Twips) << Utf16ToUtf8(c.Unit.ToString());
}

// The value must be limited before the cast, because converting an out-of-range double or a NaN to
// an integer is undefined in C++. NaN is mapped to the upper limit.
TEST(UIUnit, ToIntTruncatesAndSaturates) {
  struct TCase {
    double Value;
    int32_t Expected;
  } cases[] = {{2.9, 2}, {-2.9, -2}, {1e10, INT32_MAX}, {-1e10, INT32_MIN}, {std::nan(""), INT32_MAX}};
  for (const TCase& c : cases) EXPECT_EQ(TdxDocumentModelUnitConverter::ToInt(c.Value), c.Expected) << c.Value;
}

TEST(UIUnitConverter, UsesItsOwnPrecisions) {
  // As with the defaults, each entry shows one more decimal than its number: 2 for centimetres
  // gives 0,176 and 1 for millimetres gives 17,64.
  const TdxUIUnitConverter converter(TdxUnitPrecisions({0, 2, 1, 2, 1}));
  EXPECT_EQ(converter.ToUIUnit(100, U::Centimeter).ToString(), u"0,176 cm");
  EXPECT_EQ(converter.CreateUIUnit(u"0,17638 cm", U::Inch).ToString(), u"0,176 cm");
  EXPECT_EQ(converter.ToUIUnit(1000, U::Millimeter).ToString(), u"17,64 mm");
  EXPECT_EQ(converter.ToUIUnitF(5, U::Document).ToString(), u"");
}

// Trailing zeros go only after a separator, so 100 keeps its zeros and 10,0 becomes 10. In
// GetValidValueString the precision is the plain count of decimals, and unusable text becomes a
// zero with that many places, such as 0,00.
TEST(UIUnit, TextHelpers) {
  struct TTrim {
    const char16_t *Text, *Expected;
  } trims[] = {{u"2,50", u"2,5"}, {u"3,00", u"3"},   {u"007", u"7"}, {u"00,5", u"0,5"}, {u"0,5", u"0,5"},
               {u"0", u"0"},      {u"000", u"000"}, {u"100", u"100"}, {u"10,0", u"10"}};
  for (const TTrim& c : trims) EXPECT_EQ(TdxUIUnit::TrimInsignificantZeros(c.Text), c.Expected) << Utf16ToUtf8(c.Text);

  struct TValid {
    const char16_t* Text;
    int32_t Precision;
    const char16_t* Expected;
  } valid[] = {{u"2,546", 2, u"2,54"}, {u"", 2, u"0,00"},    {u"5", 0, u"5"},      {u",5", 1, u"0,5"},
               {u"1,2,3", 2, u"0,00"}, {u"1a", 2, u"0,00"}, {u"7,", 2, u"7,00"}, {u"", 0, u"0"}};
  for (const TValid& c : valid)
    EXPECT_EQ(TdxUIUnit::GetValidValueString(c.Text, c.Precision), c.Expected) << Utf16ToUtf8(c.Text);

  struct TNumber {
    const char16_t* Text;
    bool Matches;
    const char16_t* Value;
    bool Negative;
  } numbers[] = {{u" -2,5 ", true, u"2,5", true}, {u"+3", true, u"3", false}, {u"-", true, u"", false},
                 {u"-,", true, u",", false},       {u"", true, u"", false},    {u"1,2,3", false, u"0", false},
                 {u"1.5", false, u"0", false},     {u"--1", false, u"0", false}};
  for (const TNumber& c : numbers) {
    TdxString value;
    // Starts as true so that the rows expecting false prove that the function writes it, also when
    // the text does not match.
    bool negative = true;
    EXPECT_EQ(TdxUIUnit::TryParseFloatValue(c.Text, value, negative), c.Matches) << Utf16ToUtf8(c.Text);
    EXPECT_EQ(value, c.Value) << Utf16ToUtf8(c.Text);
    EXPECT_EQ(negative, c.Negative) << Utf16ToUtf8(c.Text);
  }
}

TEST(UIUnit, FollowsTheCulturesDecimalSeparator) {
  const TdxFormatSettings czech = GetFormatSettings();
  SetFormatSettings({u'.', u','});
  const std::u16string typed =
      TdxUIUnit(u"2.546 cm", U::Inch, TdxUnitPrecisions::GetDefaultPrecisions(), false).ToString();
  const std::u16string shown = Converter.ToUIUnit(30, U::Point).ToString();
  // Both texts are built while the point is the separator, and the saved settings return before
  // they are compared, so a failed check cannot leave the changed separator behind.
  SetFormatSettings(czech);
  EXPECT_EQ(typed, u"2.54 cm");
  EXPECT_EQ(shown, u"1.5 pt");
}

TEST(ConvertValue, WalksEveryPairOfUnits) {
  // Units per inch in the order of the enumeration. Any conversion is then value * perInch[to] /
  // perInch[from]: 10 mm in points is 10 * 72 / 25.4 = 28.35.
  const float perInch[] = {300, 1, 25.4f, 2.54f, 72};
  for (size_t from = 0; from < 5; ++from)
    for (size_t to = 0; to < 5; ++to) {
      const float converted = ConvertValue(10, static_cast<U>(from), static_cast<U>(to));
      EXPECT_NEAR(converted, 10 * perInch[to] / perInch[from], 1e-4f * converted) << from << " " << to;
    }
  EXPECT_FLOAT_EQ(ConvertValue(1, U::Inch, U::Centimeter), 2.54f);
  // Compared exactly, because the conversion to twips counts any excess as a whole extra twip.
  EXPECT_EQ(ConvertValue(2.54f, U::Centimeter, U::Inch), 1.0f);
  EXPECT_NEAR(ConvertValue(210, U::Millimeter, U::Inch), 8.2677f, 1e-4f);
  EXPECT_EQ(ConvertValue(7.5f, U::Document, U::Document), 7.5f);
  // A unit outside the enumeration leaves the value unchanged.
  EXPECT_EQ(ConvertValue(7.5f, static_cast<U>(9), U::Inch), 7.5f);
}

}  // namespace
