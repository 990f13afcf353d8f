#include "foundation/zaDiveDizu.Utils.Units.h"
#include "support/TestSupport.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using velmo::test::MessageOf;

namespace {

using T = TdxUnitType;

const char16_t* const InternalError = u"An internal error occurred";

struct TParsed {
  const char16_t* Text;
  float Value;
  TdxUnitType Type;
};

template <class TUnit>
void ExpectParsed(const TParsed& ACase) {
  const TUnit unit(ACase.Text);
  EXPECT_FLOAT_EQ(unit.Value(), ACase.Value) << Utf16ToUtf8(ACase.Text);
  EXPECT_EQ(unit.Type(), ACase.Type) << Utf16ToUtf8(ACase.Text);
}

TEST(StringValueParser, SplitsAtTheLastDigitOrFullStop) {
  struct TCase {
    const char16_t* Text;
    const char16_t* Value;
    const char16_t* Unit;
  } cases[] = {
      {u"12pt", u"12", u"pt"}, {u"12 pt", u"12", u" pt"}, {u"pt", u"", u"pt"},
      {u"1.5e3in", u"1.5e3", u"in"}, {u"5.", u"5.", u""}, {u"a1b2c", u"a1b2", u"c"},
  };
  for (const TCase& c : cases) {
    const TdxStringValueParser::TSplitResult split = TdxStringValueParser::SplitUnitFromValue(c.Text);
    EXPECT_EQ(split.Value, c.Value);
    EXPECT_EQ(split.Unit, c.Unit);
  }
}

TEST(StringValueParser, TryParse) {
  struct TCase {
    const char16_t* Text;
    TdxValueInfo Expected;
  } cases[] = {
      {u"", TdxValueInfo::Empty()},
      {u"1.5em", TdxValueInfo(1.5f, u"em")},
      {u"1e5px", TdxValueInfo(100000.0f, u"px")},
      {u"abc", TdxValueInfo(u"abc")},
      {u"1,5cm", TdxValueInfo(u"cm")},
  };
  for (const TCase& c : cases) EXPECT_EQ(TdxStringValueParser::TryParse(c.Text), c.Expected);
  EXPECT_TRUE(TdxStringValueParser::TryParse(u"").IsEmpty());
}

TEST(ValueInfo, EqualityIgnoresUnitCaseButNotValueOrValidity) {
  struct TCase {
    TdxValueInfo A, B;
    bool Equal;
  } cases[] = {
      {TdxValueInfo(12, u"PT"), TdxValueInfo(12, u"pt"), true},
      {TdxValueInfo(12, u"pt"), TdxValueInfo(13, u"pt"), false},
      {TdxValueInfo(0, u"pt"), TdxValueInfo(u"pt"), false},
      {TdxValueInfo(NAN, u"pt"), TdxValueInfo(NAN, u"pt"), false},
      {TdxValueInfo(), TdxValueInfo::Empty(), true},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.A == c.B, c.Equal);
  TdxValueInfo info(3, u"cm");
  info.Clear();
  EXPECT_TRUE(info.IsEmpty());
}

TEST(Unit, ParsesCssLengths) {
  const TParsed cases[] = {
      {u"12pt", 12, T::Point}, {u"12PT", 12, T::Point},   {u"12", 12, T::Pixel},       {u"12.7px", 12, T::Pixel},
      {u"-12.7px", -12, T::Pixel}, {u"50%", 50, T::Percentage}, {u"pt", 0, T::Pixel}, {u"32767px", 32767, T::Pixel},
      {u"-32768", -32768, T::Pixel}, {u"1.5em", 1.5f, T::Em}, {u"2ex", 2, T::Ex},     {u"1in", 1, T::Inch},
      {u"3mm", 3, T::Mm},          {u"4.5cm", 4.5f, T::Cm},   {u"2pc", 2, T::Pica},   {u"", 0, T::Pixel},
  };
  for (const TParsed& c : cases) ExpectParsed<TdxUnit>(c);
}

TEST(Unit, ParsesRotationsAndVmlLengths) {
  const TParsed rotations[] = {
      {u"90", 90, T::Deg}, {u"5898240fd", 5898240, T::Fd}, {u"5898240FD", 5898240, T::Fd}, {u"x", 0, T::Deg},
  };
  for (const TParsed& c : rotations) ExpectParsed<TdxRotationUnit>(c);
  const TParsed lengths[] = {
      {u"914400", 914400, T::Emu}, {u"10.9", 10, T::Emu}, {u"1.5in", 1.5f, T::Inch}, {u"12.7px", 12, T::Pixel},
      {u"72pt", 72, T::Point},     {u"", 0, T::Emu},
  };
  for (const TParsed& c : lengths) ExpectParsed<TdxVmlUnit>(c);
}

// The lengths of CSS and VML are read and written with their point under a C library locale
// with a decimal comma, which the window toolkit takes from the environment.
TEST(Unit, CssAndVmlLengthsKeepTheirPointUnderACommaLocale) {
  for (const char* locale : velmo::test::CommaLocales) {
    velmo::test::TScopedProcessLocale scope(locale);
    for (const TParsed& c : {TParsed{u"10.5pt", 10.5f, T::Point}, {u"1.15em", 1.15f, T::Em}, {u"-0.25in", -0.25f, T::Inch}})
      ExpectParsed<TdxUnit>(c);
    ExpectParsed<TdxVmlUnit>({u"72.75pt", 72.75f, T::Point});
    EXPECT_EQ(TdxVmlUnit(2.25f, T::Cm).ToString(), u"2.25cm") << locale;
  }
}

TEST(Unit, BadUnitsAndOutOfRangeValuesRaise) {
  struct TCase {
    std::function<void()> Make;
    const char16_t* Message;
  } cases[] = {
      {[] { TdxUnit(u"12 pt"); }, u"' pt' is not a valid value for 'UnitType'"},
      {[] { TdxUnit(u"12deg"); }, u"'deg' is not a valid value for 'UnitType'"},
      {[] { TdxVmlUnit(u"50%"); }, u"'%' is not a valid value for 'UnitType'"},
      {[] { TdxRotationUnit(u"90deg"); }, u"'deg' is not a valid value for 'UnitType'"},
      {[] { TdxUnit(u"40000px"); }, InternalError},
      {[] { TdxUnit(u"-32769"); }, InternalError},
      {[] { TdxUnit(2048); }, InternalError},
      {[] { TdxUnit(-32769); }, InternalError},
      {[] { TdxUnit(NAN, T::Point); }, InternalError},
      {[] { TdxVmlUnit(3e9f, T::Emu); }, InternalError},
      {[] { TdxUnit(u"32767px"); }, u"<nothing raised>"},
      {[] { TdxUnit(2047); }, u"<nothing raised>"},
      {[] { TdxUnit(-32768); }, u"<nothing raised>"},
      {[] { TdxUnit(5.0f, T::Point, 5, 5); }, u"<nothing raised>"},
  };
  for (const TCase& c : cases) EXPECT_EQ(MessageOf(c.Make), c.Message);
}

TEST(Unit, ValueConstructorsTruncateOnlyPixelsAndEmus) {
  struct TCase {
    TdxUnitBase* Unit;
    float Value;
    TdxUnitType Type;
  };
  TdxUnit pixel(12.7f), point(12.7f, T::Point), defaultUnit;
  TdxVmlUnit emu(-3.9f, T::Emu), defaultVml;
  TdxRotationUnit defaultRotation;
  const TCase cases[] = {
      {&pixel, 12, T::Pixel}, {&point, 12.7f, T::Point}, {&defaultUnit, 0, T::Pixel},
      {&emu, -3, T::Emu},     {&defaultVml, 0, T::Emu},  {&defaultRotation, 0, T::Deg},
  };
  for (const TCase& c : cases) {
    EXPECT_FLOAT_EQ(c.Unit->Value(), c.Value);
    EXPECT_EQ(c.Unit->Type(), c.Type);
  }
}

TEST(Unit, UnitTablesMapEveryNameInEitherCase) {
  struct TTable {
    std::span<const TdxStringUnitValueParser::TUnitName> Names;
    TdxUnitType (*TypeOf)(std::u16string_view);
  } tables[] = {
      {TdxStringUnitValueParser::UnitNames(), TdxStringUnitValueParser::GetTypeFromString},
      {TdxStringUnitValueParser::RotationUnitNames(), TdxStringUnitValueParser::GetRotationUnitTypeFromString},
      {TdxStringUnitValueParser::VmlUnitNames(), TdxStringUnitValueParser::GetVmlUnitTypeFromString},
  };
  for (const TTable& table : tables)
    for (const auto& name : table.Names) {
      EXPECT_EQ(table.TypeOf(name.Name), name.Type);
      EXPECT_EQ(table.TypeOf(AsciiUpperCase(name.Name)), name.Type);
    }
  for (const auto& name : TdxStringUnitValueParser::VmlUnitNames())
    EXPECT_EQ(TdxVmlUnit(1.0f, name.Type).GetSuffix(), name.Name);
}

TEST(VmlUnit, WritesFileTextWithAFullStopWhateverTheCulture) {
  const TdxFormatSettings saved = GetFormatSettings();
  SetFormatSettings({u',', u'\u00A0'});
  struct TCase {
    TdxVmlUnit Unit;
    const char16_t* Text;
  } cases[] = {
      {TdxVmlUnit(914400.0f, T::Emu), u"914400"}, {TdxVmlUnit(1.5f, T::Inch), u"1.5in"},
      {TdxVmlUnit(12.7f, T::Pixel), u"12px"},     {TdxVmlUnit(2.25f, T::Cm), u"2.25cm"},
      {TdxVmlUnit(0.1f, T::Point), u"0.1pt"},     {TdxVmlUnit(-0.5f, T::Emu), u"0"},
      {TdxVmlUnit(-7.5f, T::Mm), u"-7.5mm"},      {TdxVmlUnit(3.0f, T::Pica), u"3pc"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Unit.ToString(), c.Text);
    const TdxVmlUnit readBack(c.Unit.ToString());
    EXPECT_FLOAT_EQ(readBack.Value(), c.Unit.Value());
    EXPECT_EQ(readBack.Type(), c.Unit.Type());
  }
  SetFormatSettings(saved);
}

}  // namespace
