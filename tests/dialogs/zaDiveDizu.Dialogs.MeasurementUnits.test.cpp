/*
 * The tests follow a length from the text typed in a dialog to model units and back. A
 * TdxMeasurementUnitEditHelper holds one editor's suffix, step, decimals and bounds, and it
 * parses, formats and steps the text. ReadMeasurement and ValidateMeasurement combine such a
 * helper with a measurement type and the converter, cutting the result to whole twips except for
 * mtCustom. The Czech tests repeat this under a process locale with a decimal comma, and the last
 * test checks plain integers.
 */
#include "dialogs/zaDiveDizu.Dialogs.MeasurementUnits.h"

#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Model units are twips here, as the expected numbers show: 1440 to the inch and 20 to the point.
const TdxDocumentModelUnitTwipsConverter Converter(96, 96);

TEST(DialogUnits, EachUserUnitHasItsMeasurementTypeAndSuffix) {
  struct TCase {
    TzaDiveDizuDocumentUnit Unit;
    TdxMeasurementType Type;
    std::u16string_view Suffix;
  };
  const TCase cases[] = {
      {TzaDiveDizuDocumentUnit::Document, TdxMeasurementType::mtCustom, u""},
      {TzaDiveDizuDocumentUnit::Inch, TdxMeasurementType::mtInch, u"\""},
      {TzaDiveDizuDocumentUnit::Millimeter, TdxMeasurementType::mtMillimeter, u" mm"},
      {TzaDiveDizuDocumentUnit::Centimeter, TdxMeasurementType::mtCentimeter, u" cm"},
      {TzaDiveDizuDocumentUnit::Point, TdxMeasurementType::mtPoint, u" pt"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ToMeasurementType(c.Unit), c.Type) << static_cast<int>(c.Unit);
    EXPECT_EQ(GetUnitTypeDescription(c.Unit), c.Suffix) << static_cast<int>(c.Unit);
  }
}

TEST(DialogUnits, NumbersConvertToAndFromModelUnitsPerType) {
  EXPECT_FLOAT_EQ(MeasurementToModelUnits(Converter, TdxMeasurementType::mtInch, 0.5f), 720.0f);
  EXPECT_FLOAT_EQ(MeasurementToModelUnits(Converter, TdxMeasurementType::mtPoint, 12), 240.0f);
  EXPECT_FLOAT_EQ(MeasurementToModelUnits(Converter, TdxMeasurementType::mtCentimeter, 2.54f), 1440.0f);
  EXPECT_FLOAT_EQ(MeasurementToModelUnits(Converter, TdxMeasurementType::mtMillimeter, 25.4f), 1440.0f);
  // mtCustom has no unit to convert, so the number passes through unchanged.
  EXPECT_FLOAT_EQ(MeasurementToModelUnits(Converter, TdxMeasurementType::mtCustom, 7.5f), 7.5f);
  EXPECT_FLOAT_EQ(ModelUnitsToMeasurement(Converter, TdxMeasurementType::mtPoint, 240), 12.0f);
  // Document does not pass through here as mtCustom does above: 1440 twips come back as 1, the
  // length in inches.
  EXPECT_FLOAT_EQ(ModelUnitsToUIUnit(Converter, TzaDiveDizuDocumentUnit::Document, 1440), 1.0f);
}

// The arguments after the suffix are the step, the number of decimals, and the lower and upper
// bound in the editor's own unit.
TdxMeasurementUnitEditHelper InchHelper(double AMin = -22, double AMax = 22) {
  return TdxMeasurementUnitEditHelper(u"\"", 0.1, 2, AMin, AMax);
}

// Either separator is read, the unit may be left out, and spaces around the text are ignored. Text
// without a number gives null and not 0.
TEST(DialogUnits, TheHelperReadsCommaPointAndItsUnit) {
  const TdxMeasurementUnitEditHelper helper = InchHelper();
  EXPECT_EQ(helper.TryParse(u"0,5"), 0.5);
  EXPECT_EQ(helper.TryParse(u"0.5"), 0.5);
  EXPECT_EQ(helper.TryParse(u" 1,25\" "), 1.25);
  EXPECT_EQ(helper.TryParse(u"-2"), -2.0);
  EXPECT_EQ(helper.TryParse(u"abc"), std::nullopt);
  EXPECT_EQ(helper.TryParse(u""), std::nullopt);
}

TEST(DialogUnits, TheHelperFormatsWithItsDecimalsAndUnit) {
  const TdxMeasurementUnitEditHelper helper = InchHelper();
  // Output has the comma only, whichever separator was typed, and no padding zeros: 0.5 becomes
  // 0,5 and not 0,50.
  EXPECT_EQ(helper.FormatValue(0.5), u"0,5\"");
  EXPECT_EQ(helper.FormatValue(22), u"22\"");
  EXPECT_EQ(helper.FormatValue(-22), u"-22\"");
  EXPECT_EQ(helper.FormatValue(1.234), u"1,23\"");
}

TEST(DialogUnits, StepsStayInsideTheBounds) {
  const TdxMeasurementUnitEditHelper helper = InchHelper(0, 1);
  // The tolerance is for binary fractions: a sum with 0.1 need not be exactly the literal 0.6.
  EXPECT_NEAR(*helper.IncrementValue(u"0,5", true), 0.6, 1e-9);
  EXPECT_NEAR(*helper.IncrementValue(u"0,5", false), 0.4, 1e-9);
  // 0.95 + 0.1 would be 1.05, so the step stops at the upper bound of 1.
  EXPECT_EQ(helper.IncrementValue(u"0,95", true), 1.0);
  EXPECT_EQ(helper.IncrementValue(u"0", false), 0.0);
  // Unreadable text has no value to step from, so the result is null and not a bound.
  EXPECT_EQ(helper.IncrementValue(u"x", true), std::nullopt);
}

TEST(DialogUnits, HalfAnInchReadsAsSevenHundredTwentyModelUnits) {
  EXPECT_EQ(ReadMeasurement(InchHelper(), TdxMeasurementType::mtInch, Converter, u"0,5", true), 720.0);
}

TEST(DialogUnits, AFractionOfATwipIsTruncatedTowardZero) {
  const TdxMeasurementUnitEditHelper points(u" pt", 1, 1, -100, 100);
  // 0.09 pt is 1.8 twips, -0.09 pt -1.8 twips.
  EXPECT_EQ(ReadMeasurement(points, TdxMeasurementType::mtPoint, Converter, u"0,09", true), 1.0);
  // Rounding down would give -2 here; truncation gives -1, so equal lengths on both sides of zero
  // stay symmetric.
  EXPECT_EQ(ReadMeasurement(points, TdxMeasurementType::mtPoint, Converter, u"-0,09", true), -1.0);
  // The same text stays 0.09 under mtCustom, because only real lengths are cut to whole twips.
  EXPECT_EQ(ReadMeasurement(points, TdxMeasurementType::mtCustom, Converter, u"0,09", true), 0.09);
}

TEST(DialogUnits, OutOfRangeReadsNullOnlyWhenTheRangeIsCorrected) {
  const TdxMeasurementUnitEditHelper helper = InchHelper(0, 1);
  EXPECT_EQ(ReadMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"2", true), std::nullopt);
  // With the last argument false the bounds are ignored, and 2 inches become 2 * 1440 = 2880. The
  // flag does not help text that is no number, as the next call shows.
  EXPECT_EQ(ReadMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"2", false), 2880.0);
  EXPECT_EQ(ReadMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"two", false), std::nullopt);
}

TEST(DialogUnits, ValidationNamesTheHelpersBounds) {
  const TdxMeasurementUnitEditHelper helper = InchHelper(0, 22);
  EXPECT_EQ(ValidateMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"1"), std::nullopt);
  const std::u16string expected = u"The measurement must be between 0\" and 22\".";
  EXPECT_EQ(ValidateMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"23"), expected);
  // Unreadable text gets the same range message as a number out of range.
  EXPECT_EQ(ValidateMeasurement(helper, TdxMeasurementType::mtInch, Converter, u"x"), expected);
}

TEST(DialogUnits, ValidationComparesTheTruncatedValue) {
  // -0.04 pt is -0.8 twips, truncated to 0: inside a lower bound of 0. 0.06 pt is 1.2 twips,
  // truncated to 1 twip = 0.05 pt: below a lower bound of 0.06.
  const TdxMeasurementUnitEditHelper fromZero(u" pt", 1, 2, 0, 10);
  EXPECT_EQ(ValidateMeasurement(fromZero, TdxMeasurementType::mtPoint, Converter, u"-0,04"), std::nullopt);
  const TdxMeasurementUnitEditHelper aboveOneTwip(u" pt", 1, 2, 0.06, 10);
  EXPECT_NE(ValidateMeasurement(aboveOneTwip, TdxMeasurementType::mtPoint, Converter, u"0,06"), std::nullopt);
}

// The bounds are in points because the helper and the type are: 1000 lies within 1584 and 1600
// does not. No user unit is passed in, so none can affect the outcome.
TEST(DialogUnits, ValidationOfAPointEditorComparesPointsWhateverTheUserUnit) {
  const TdxMeasurementUnitEditHelper spacing(u" pt", 6, 0, 0, 1584);
  EXPECT_EQ(ValidateMeasurement(spacing, TdxMeasurementType::mtPoint, Converter, u"1000"), std::nullopt);
  EXPECT_NE(ValidateMeasurement(spacing, TdxMeasurementType::mtPoint, Converter, u"1600"), std::nullopt);
}

// A Czech desktop's process locale writes and reads numbers of the C library with a decimal
// comma: the dialogs' numbers must follow the program's culture (a comma too) and read a typed
// comma or point alike.
struct TCzechCase {
  std::u16string_view Text;
  TdxMeasurementType Type;
  std::optional<double> ModelUnits;
};

TEST(DialogUnits, UnderTheCzechLocaleATypedCommaOrPointReadsAsTheLength) {
  // The locale object comes first so that the parsing and formatting below run while it is in
  // force.
  const velmo::test::TScopedProcessLocale czech("cs_CZ.UTF-8");
  const TdxMeasurementUnitEditHelper margins(u" cm", 0.1, 2, -55.88, 55.88);
  using T = TdxMeasurementType;
  // The centimetre rows are divided by 2.54, multiplied by 1440 and cut toward zero: 2.5 cm is
  // 1417.3 twips, read as 1417, and -1.25 cm is -708.7, read as -708. The mtCustom rows keep their
  // fraction. A space inside the number, a second separator or another unit's suffix makes the
  // text unreadable.
  const TCzechCase cases[] = {
      {u"3,5 cm", T::mtCentimeter, 1984},  // 3.5 cm is 1984.25 twips
      {u"3.5 cm", T::mtCentimeter, 1984},
      {u"2,5", T::mtCentimeter, 1417},
      {u"-1,25 cm", T::mtCentimeter, -708},
      {u"1,15", T::mtCustom, 1.15},
      {u"1.15", T::mtCustom, 1.15},
      {u"2 50 cm", T::mtCentimeter, std::nullopt},
      {u"3,5,1 cm", T::mtCentimeter, std::nullopt},
      {u"3,5 mm", T::mtCentimeter, std::nullopt},
  };
  for (const TCzechCase& c : cases) {
    const std::optional<double> value = ReadMeasurement(margins, c.Type, Converter, TdxString(c.Text), true);
    // This one must stop the test on a mismatch, since the comparison below dereferences both
    // optionals.
    ASSERT_EQ(value.has_value(), c.ModelUnits.has_value()) << Utf16ToUtf8(c.Text);
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.ModelUnits) << Utf16ToUtf8(c.Text);
    }
  }
}

TEST(DialogUnits, UnderTheCzechLocaleShownLengthsHaveTheCommaAndReadBackAsValid) {
  const velmo::test::TScopedProcessLocale czech("cs_CZ.UTF-8");
  struct TShown {
    TdxMeasurementUnitEditHelper Helper;
    TdxMeasurementType Type;
    double Value;
    std::u16string_view Text;
  };
  using T = TdxMeasurementType;
  // The rows at 55.88 cm, which is 22 inches or 31680 twips, sit exactly on a bound, where the
  // smallest conversion error would push the value out. The float 1.15f is slightly off 1.15 once
  // widened to double, and the two decimals hide that.
  const TShown cases[] = {
      {{u" cm", 0.1, 2, -55.88, 55.88}, T::mtCentimeter, 2.5, u"2,5 cm"},
      {{u" cm", 0.1, 2, -55.88, 55.88}, T::mtCentimeter, -55.88, u"-55,88 cm"},
      {{u" cm", 0.1, 2, -55.88, 55.88}, T::mtCentimeter, 55.88, u"55,88 cm"},
      {{u" cm", 0.1, 2, -55.88, 55.88}, T::mtCentimeter, 0, u"0 cm"},
      {{u" pt", 6, 2, 0, 1584}, T::mtPoint, 10, u"10 pt"},
      {{u" mm", 1, 2, 0, 5588}, T::mtMillimeter, 1234.5, u"1234,5 mm"},  // never grouped
      {{u"", 0.5, 2, 0.06, 132}, T::mtCustom, 1.15f, u"1,15"},           // the line spacing, from a float
  };
  for (const TShown& c : cases) {
    const TdxString shown = c.Helper.FormatValue(c.Value);
    EXPECT_EQ(shown, c.Text);
    // What the editor shows must be accepted when it is read back unchanged, bounds included.
    EXPECT_EQ(ValidateMeasurement(c.Helper, c.Type, Converter, shown), std::nullopt) << Utf16ToUtf8(shown);
  }
}

TEST(DialogUnits, UnderTheCzechLocaleTheRangeMessageShowsTheBoundsWithTheComma) {
  const velmo::test::TScopedProcessLocale czech("cs_CZ.UTF-8");
  const TdxMeasurementUnitEditHelper margins(u" cm", 0.1, 2, -55.88, 55.88);
  EXPECT_EQ(ValidateMeasurement(margins, TdxMeasurementType::mtCentimeter, Converter, u"60 cm"),
            u"The measurement must be between -55,88 cm and 55,88 cm.");
}

struct TIntegerCase {
  const char* Name;
  std::u16string_view Text;
  // The editor's bounds may have fractions, while the given ones are integers.
  double EditorMin, EditorMax;
  int32_t Min, Max;
  bool Valid;
  std::u16string_view Error;
};

// Given bounds come first. When both are 0 the editor's are used, cut to integers, so 63.9 limits
// to 63 and 70 fails. When these are 0 too, there is no range check. Being a number is a separate
// condition: 99999999999 does not fit in int32_t and gets the message for an invalid number even
// without a range.
TEST(DialogUnits, IntegerTextsAreCheckedAgainstTheBoundsOrTheEditors) {
  const TIntegerCase cases[] = {
      {"inside given bounds", u"5", 0, 0, 1, 63, true, u""},
      {"below given bounds", u"0", 0, 0, 1, 63, false, u"The number must be between 1 and 63."},
      {"the editor's bounds for zeros", u"70", 1, 63.9, 0, 0, false, u"The number must be between 1 and 63."},
      {"a maximum of 0 accepts any integer", u"-123456", 0, 0, 0, 0, true, u""},
      {"not a number", u"12a", 0, 0, 1, 63, false, u"This is not a valid number."},
      {"empty", u"", 0, 0, 0, 0, false, u"This is not a valid number."},
      {"beyond the integer range", u"99999999999", 0, 0, 0, 0, false, u"This is not a valid number."},
  };
  for (const TIntegerCase& c : cases) {
    const TdxIntegerCheck check = CheckIntegerText(TdxString(c.Text), c.EditorMin, c.EditorMax, c.Min, c.Max);
    EXPECT_EQ(check.Valid, c.Valid) << c.Name;
    EXPECT_EQ(check.ErrorText, c.Error) << c.Name;
  }
}

}  // namespace
