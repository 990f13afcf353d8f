/*
 * Runs style text through a test parser whose handlers write down what they get, and compares both
 * the resulting elements and the recorded calls with what is expected. The text goes in through
 * Parse or ParseAttribute, the keyword table picks a handler by property name, and that handler
 * adds to the list in Calls and to the raw properties of the rule. The list outlives a single
 * test, so it has to be cleared before each use. Further tests cover unit conversion and the
 * property holders: rejected values, merging, default checks and applying to a table.
 */
#include "formats/core/zaDiveDizu.Import.CSSParser.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the handlers of the test parser received, in order.
using TCall = std::pair<std::u16string, std::vector<std::u16string>>;
// The handlers are plain functions without an object of their own, so they share this one list. It
// is created on first use and keeps its content until someone clears it.
std::vector<TCall>& Calls() {
  static std::vector<TCall> calls;
  return calls;
}

// The position in this array is the template argument of the handler, and the table is sized from
// it, so a new name needs no other change. The names are in upper case because the parser finds
// "color" under COLOR.
constexpr std::u16string_view HandledNames[] = {u"COLOR", u"FONT", u"FONT-FAMILY", u"MARGIN", u"BACKGROUND",
                                                u"X", u"Y", u"Z", u"W"};

// Records the call and sets a raw property, so that the rule counts as setting something.
template <size_t I>
void RecordingHandler(TdxCssProperties& AProperties, std::span<const TdxString> AValues) {
  // The name comes from the template argument, not from the parser, so a call recorded as MARGIN
  // proves that the MARGIN entry of the table was chosen.
  const std::u16string name(HandledNames[I]);
  Calls().emplace_back(name, std::vector<std::u16string>(AValues.begin(), AValues.end()));
  // Needs at least one value, since front() on an empty span is undefined. The raw property keeps
  // just the first value, while Calls holds the full list.
  AProperties.GetRawProperties()[name] = AValues.front();
}

template <size_t... I>
TdxCssKeywordTable MakeTable(std::index_sequence<I...>) {
  // Expands to one pair per index: index 0 gives COLOR with RecordingHandler<0>, index 3 gives
  // MARGIN with RecordingHandler<3>.
  return {{TdxString(HandledNames[I]), &RecordingHandler<I>}...};
}

class TestCssParser : public TdxCustomCssParser {
public:
  using TdxCustomCssParser::TdxCustomCssParser;
  const TdxCssKeywordTable& GetCssKeywordTable() const override {
    // Static because the method returns a reference, which must stay valid after the call. The
    // table is built once and shared by the parsers of all tests.
    static const TdxCssKeywordTable table = MakeTable(std::make_index_sequence<std::size(HandledNames)>());
    return table;
  }
};

class CssParserTest : public ::testing::Test {
protected:
  // Without this the calls of an earlier test would still be in the list and break the exact
  // comparisons.
  void SetUp() override { Calls().clear(); }

  // Must stay above Parser: members are built in the order of declaration and destroyed in
  // reverse, so the model outlives the parser that holds its address.
  TdxDocumentModel Model;
  TestCssParser Parser{&Model};
};

struct TSheetCase {
  // Plain ASCII, because the failure messages narrow it character by character.
  std::u16string Text;
  std::vector<std::u16string> Selectors;  // the tag name of each element's selector
  std::vector<TCall> Expected;
};

TEST_F(CssParserTest, StyleSheetsGiveElementsAndHandlerValues) {
  // Some cases are subtle. In "h1, h2" the handler runs once for two elements. A rule that sets
  // nothing gives no element, be it empty, without a known name or without a value. A blank before
  // a comma stays in the value ("a "), and "font size" is read as FONT. The ";" inside url() does
  // not end the value. Y and Z are known names, so their absence from the calls shows that the
  // nested block is skipped. A rule without its closing brace is dropped.
  const TSheetCase cases[] = {
      {u"p { color: red }", {u"P"}, {{u"COLOR", {u"red"}}}},
      {u"h1, h2 { margin: 0 }", {u"H1", u"H2"}, {{u"MARGIN", {u"0"}}}},
      {u"p { }", {}, {}},
      {u"p { unknown: 1 }", {}, {}},
      {u"p { font-family: 'Times New Roman', serif }", {u"P"}, {{u"FONT-FAMILY", {u"Times New Roman", u"serif"}}}},
      {u"p { x: a , b }", {u"P"}, {{u"X", {u"a ", u"b"}}}},
      {u"p { color: red !important }", {u"P"}, {{u"COLOR", {u"red"}}}},
      {u"p { background: url(a;b.png) }", {u"P"}, {{u"BACKGROUND", {u"url(a;b.png)"}}}},
      {u"/* note **/ p { color: red }", {u"P"}, {{u"COLOR", {u"red"}}}},
      {u"p { x: 1; y { z: 2 } w: 3 }", {u"P"}, {{u"X", {u"1"}}, {u"W", {u"3"}}}},
      {u"p { font size: 1pt }", {u"P"}, {{u"FONT", {u"1pt"}}}},
      {u"p { x: 1/2 }", {u"P"}, {{u"X", {u"1/2"}}}},
      {u"p { x: ; }", {}, {}},
      {u"p { color: red", {}, {}},
  };
  for (const auto& c : cases) {
    Calls().clear();
    // A new parser for each case, so that elements of the case before cannot shift the count or
    // the indexes.
    TestCssParser parser(&Model);
    TdxCssElementCollection* elements = parser.Parse(c.Text);
    // Text that yields no element still gives a collection, of size 0. Null is the answer to empty
    // text.
    ASSERT_NE(elements, nullptr);
    // An ASSERT rather than an EXPECT, because the loop below uses i to index c.Selectors as well.
    ASSERT_EQ(elements->size(), c.Selectors.size()) << std::string(c.Text.begin(), c.Text.end());
    for (size_t i = 0; i < elements->size(); ++i) {
      const TdxCssElement& element = *(*elements)[i];
      EXPECT_EQ(element.Index(), static_cast<int32_t>(i));
      ASSERT_EQ(element.Selector().Elements().size(), 1u);
      EXPECT_EQ(element.Selector().Elements()[0]->SimpleSelector().Name(), c.Selectors[i]);
      // Selectors of one rule must end up with equal properties: H1 and H2 both hold MARGIN = 0.
      // This works because each case has a single rule.
      EXPECT_EQ(element.Properties().GetRawProperties(), (*elements)[0]->Properties().GetRawProperties());
    }
    EXPECT_EQ(Calls(), c.Expected) << std::string(c.Text.begin(), c.Text.end());
  }
}

TEST_F(CssParserTest, EmptyInputGivesNull) {
  EXPECT_EQ(Parser.Parse(u""), nullptr);
  EXPECT_EQ(Parser.ParseAttribute(u""), nullptr);
}

// The value ends with the text here, without ";" or "}", and is still taken. A style sheet rule
// cut off in the same place is dropped.
TEST_F(CssParserTest, AttributeGivesOneElementWithAnEmptySelector) {
  TdxCssElementCollection* elements = Parser.ParseAttribute(u"color:red");
  ASSERT_NE(elements, nullptr);
  ASSERT_EQ(elements->size(), 1u);
  EXPECT_TRUE((*elements)[0]->Selector().Elements().empty());
  EXPECT_EQ(Calls(), (std::vector<TCall>{{u"COLOR", {u"red"}}}));
  // The parser must not leave its working properties locked once it has returned.
  EXPECT_FALSE(Parser.CssProperties().IsUpdateLocked());
}

// The index runs on through the whole sheet, 0 for "a" and 1 for "b", and the second rule must
// start from fresh properties, or COLOR would leak into it.
TEST_F(CssParserTest, ElementsCountOnAcrossRulesAndKeepTheirOwnProperties) {
  TdxCssElementCollection* elements = Parser.Parse(u"a { color: red } b { margin: 1 }");
  ASSERT_EQ(elements->size(), 2u);
  EXPECT_EQ((*elements)[1]->Index(), 1);
  EXPECT_EQ((*elements)[0]->Properties().GetRawProperties().count(u"MARGIN"), 0u);
  EXPECT_EQ((*elements)[1]->Properties().GetRawProperties().count(u"COLOR"), 0u);
}

// The é must come through unchanged, and é and É count as different, so names outside ASCII have
// to match exactly.
TEST(CssHelpersTest, CaseFoldingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(TdxCustomCssParser::ConvertKeyToUpper(u"font-size:é"), u"FONT-SIZE:é");
  EXPECT_TRUE(TdxCustomCssParser::CompareNoCase(u"Color", u"cOLOR"));
  EXPECT_FALSE(TdxCustomCssParser::CompareNoCase(u"é", u"É"));
}

// ---- units ----

TdxUnit Length(float AValue, TdxUnitType AType) { return TdxUnit(AValue, AType, -3.0e38f, 3.0e38f); }

TEST_F(CssParserTest, LengthsBecomeModelUnits) {
  const TUnitConverter converter(Model.UnitConverter());
  TdxUnitConversionParameters at96 = CreateEmptyUnitConversionParameters();
  struct TCase {
    TdxUnit Unit;
    int32_t Expected;
  };
  // Model units are 1440 to the inch, so 12 points give 12 * 20 = 240, 10 pixels give 10 * 1440 /
  // 96 = 150 and 254 mm are 10 inches, 14400. Em and percentage have nothing to relate to here and
  // give 0. Results beyond the int32_t range stop at its ends instead of overflowing.
  const TCase cases[] = {
      {Length(1, TdxUnitType::Inch), 1440},     {Length(12, TdxUnitType::Point), 240},
      {Length(10, TdxUnitType::Pixel), 150},    {Length(1, TdxUnitType::Pica), 240},
      {Length(254, TdxUnitType::Mm), 14400},   {Length(2, TdxUnitType::Em), 0},
      {Length(50, TdxUnitType::Percentage), 0}, {Length(1e30f, TdxUnitType::Inch), INT32_MAX},
      {Length(-1e30f, TdxUnitType::Cm), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(converter.ToModelUnits(c.Unit, at96), c.Expected) << c.Unit.Value();
  // The overload without parameters treats a relative unit in the same way.
  EXPECT_EQ(converter.ToModelUnits(Length(2, TdxUnitType::Em)), 0);

  TdxUnitConversionParameters based = CreateEmptyUnitConversionParameters();
  // The base is a font size in points: 2 em are 2 * 10 * 20 = 400 model units, and an ex counts as
  // half an em, which gives 200.
  based.BaseValue = 10;
  EXPECT_EQ(converter.ToModelUnits(Length(2, TdxUnitType::Em), based), 400);
  EXPECT_EQ(converter.ToModelUnits(Length(2, TdxUnitType::Ex), based), 200);
  // A resolution of zero must give 0 and not a division by zero.
  based.Resolution = 0;
  EXPECT_EQ(converter.ToModelUnits(Length(10, TdxUnitType::Pixel), based), 0);
}

TEST(CssRelativePropertiesTest, RelativeUnitsSetTheFlag) {
  TdxRelativeProperties relative;
  EXPECT_TRUE(relative.IsDefaultProperties());
  // An absolute unit makes the object differ from the default without making it relative; the two
  // questions are separate.
  relative.SetUnitRelativeWidth(u"px");
  EXPECT_FALSE(relative.HasRelativeProperties());
  EXPECT_FALSE(relative.IsDefaultProperties());
  relative.SetUnitRelativeFontSize(u"em");
  // The flag sticks: a later absolute unit does not take back what "em" has set. Clear does.
  relative.SetUnitRelativeFontSize(u"pt");
  EXPECT_TRUE(relative.HasRelativeProperties());
  // The comparison is case sensitive, so callers have to pass units in lower case.
  EXPECT_FALSE(TdxRelativeProperties::IsRelative(u"EM"));
  relative.Clear();
  EXPECT_TRUE(relative.IsDefaultProperties());
  EXPECT_FALSE(relative.HasRelativeProperties());
}

// ---- holders ----

struct TRejectCase {
  const char* Name;
  // Set and Get capture the holders of the test by reference, so a case must not outlive them.
  std::function<void(int32_t)> Set;
  std::function<std::pair<int32_t, bool>()> Get;  // value and flag
  std::u16string Message;
};

TEST(CssHoldersTest, NegativeValuesAreRejectedAndTheOldValueStays) {
  TdxHtmlListLevelProperties level;
  TdxHtmlTableProperties table;
  TdxHtmlTableRowProperties row;
  TdxHtmlImageProperties image;
  const auto width = [](int32_t A) { return TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, A); };
  const TRejectCase cases[] = {
      {"Start", [&](int32_t A) { level.SetStart(A); }, [&] { return std::pair{level.Start(), level.UseStart()}; },
       u"'-1' is not a valid value for 'Start'"},
      {"Width", [&](int32_t A) { table.SetWidth(width(A)); },
       [&] { return std::pair{table.Width().GetValue(), table.UseWidth()}; }, u"'-1' is not a valid value for 'Width'"},
      {"CellMargins", [&](int32_t A) { table.SetCellMargins(width(A)); },
       [&] { return std::pair{table.CellMargins().GetValue(), table.UseCellMargins()}; },
       u"'-1' is not a valid value for 'CellMargins'"},
      {"CellSpacing", [&](int32_t A) { table.SetCellSpacing(width(A)); },
       [&] { return std::pair{table.CellSpacing().GetValue(), table.UseCellSpacing()}; },
       u"'-1' is not a valid value for 'CellSpacing'"},
      {"Height", [&](int32_t A) { row.SetHeight(TdxHeightUnitInfo(A, TdxHeightUnitType::Exact)); },
       [&] { return std::pair{row.Height().GetValue(), row.UseHeight()}; }, u"'-1' is not a valid value for 'Height'"},
      {"ImageWidth", [&](int32_t A) { image.SetWidth(width(A)); },
       [&] { return std::pair{image.Width().GetValue(), image.UseWidth()}; }, u"'-1' is not a valid value for 'Width'"},
      {"ImageHeight", [&](int32_t A) { image.SetHeight(width(A)); },
       [&] { return std::pair{image.Height().GetValue(), image.UseHeight()}; },
       u"'-1' is not a valid value for 'Height'"},
  };
  for (const auto& c : cases) {
    // A valid value first, so that both the value and its flag differ from a fresh holder and a
    // lost old value would show.
    c.Set(5);
    try {
      c.Set(-1);
      // Reached when the setter does not throw. ADD_FAILURE records the failure and goes on, so
      // the check of the old value still runs.
      ADD_FAILURE() << c.Name << " accepted -1";
    } catch (const EzaDiveDizuException& E) {
      EXPECT_EQ(E.Message(), c.Message) << c.Name;
    }
    EXPECT_EQ(c.Get(), (std::pair{5, true})) << c.Name;
  }
}

TEST(CssHoldersTest, MergingPrefersThisHolderThenTheOther) {
  TdxHtmlTableProperties mine;
  TdxHtmlTableProperties other;
  mine.SetWidth(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 100));
  // Borders merge one by one: both holders set the top border and 7 wins over 9, while the left
  // border is set in the other holder alone and is taken from there.
  mine.BordersProperties().TopBorder().SetWidth(7);
  other.SetWidth(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 200));
  other.SetBorderCollapse(TdxBorderCollapse::Collapse);
  other.BordersProperties().TopBorder().SetWidth(9);
  other.BordersProperties().LeftBorder().SetColor(0xFF00FF00);
  other.SetSetInnerBorders(true);

  // The result is a new holder owned by the caller.
  const std::unique_ptr<TdxHtmlTableProperties> merged = mine.MergeWith(other);
  EXPECT_EQ(merged->Width().GetValue(), 100);
  EXPECT_TRUE(merged->UseBorderCollapse());
  EXPECT_EQ(merged->BorderCollapse(), TdxBorderCollapse::Collapse);
  EXPECT_EQ(merged->BordersProperties().TopBorder().Width(), 7);
  EXPECT_EQ(merged->BordersProperties().LeftBorder().Color(), 0xFF00FF00u);
  EXPECT_TRUE(merged->SetInnerBorders());
  // What neither holder has set stays unset in the result, and its getter gives the default.
  EXPECT_FALSE(merged->UseCellSpacing());
  EXPECT_EQ(merged->TableAlignment(), TzaDiveDizuTableRowAlignment::Left);

  TdxHtmlImageProperties image;
  TdxHtmlImageProperties otherImage;
  otherImage.SetAlignment(TdxHtmlImageAlignment::Right);
  otherImage.SetCssFloat(TdxHtmlCssFloat::Left);
  const auto mergedImage = image.MergeWith(otherImage);
  // The image holders differ by property: the alignment stays that of this holder even when unset,
  // while the float is taken from the other.
  EXPECT_EQ(mergedImage->Alignment(), TdxHtmlImageAlignment::None);
  EXPECT_EQ(mergedImage->CssFloat(), TdxHtmlCssFloat::Left);
}

// Start and bullet font of a list level, and background and inner borders flag of a table, leave
// the holder at its default. A number format or a border line does not.
TEST(CssHoldersTest, DefaultTestsIgnoreWhatDoesNotCount) {
  TdxHtmlListLevelProperties level;
  level.SetStart(3);
  level.SetBulletFontName(u"Symbol");
  EXPECT_TRUE(level.IsDefaultProperties());
  level.SetFormat(TzaDiveDizuNumberingFormat::Bullet);
  EXPECT_FALSE(level.IsDefaultProperties());

  TdxHtmlTableProperties table;
  table.SetBackgroundColor(0xFF0000FF);
  table.SetSetInnerBorders(true);
  EXPECT_TRUE(table.IsDefaultProperties());
  table.BordersProperties().BottomBorder().SetLineStyle(TdxBorderLineStyle::Double);
  EXPECT_FALSE(table.IsDefaultProperties());

  TdxHtmlImageProperties image;
  image.SetCssFloat(TdxHtmlCssFloat::Right);
  // Takes back the float, and further down the out-of-flow flag and the top offset, so the image
  // counts as default again.
  image.ResetPlacement();
  EXPECT_TRUE(image.IsDefaultProperties());
  image.SetOutOfFlow(true);
  image.SetTop(20);
  EXPECT_FALSE(image.IsDefaultProperties());
  image.ResetPlacement();
  EXPECT_TRUE(image.IsDefaultProperties());
}

TEST(CssHoldersTest, TableHolderAppliesBordersAndAZeroWidthMeansNone) {
  TdxDocumentModel model;
  TdxTableProperties properties(model.GetPieceTable());
  TdxHtmlTableProperties table;
  // The width decides over the style: Single with width 0 arrives in the table as None, whereas
  // the left border, 15 wide, keeps its Double style.
  table.BordersProperties().TopBorder().SetWidth(0);
  table.BordersProperties().TopBorder().SetLineStyle(TdxBorderLineStyle::Single);
  table.BordersProperties().LeftBorder().SetWidth(15);
  table.BordersProperties().LeftBorder().SetLineStyle(TdxBorderLineStyle::Double);
  table.SetCellSpacing(TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 30));
  // Makes the spacing of 30 set above irrelevant, which is why the last check expects 0.
  table.SetBorderCollapse(TdxBorderCollapse::Collapse);
  table.ApplyPropertiesToTable(properties);

  const TdxTableBorders& borders = properties.Borders();
  EXPECT_EQ(borders.GetTopBorder().GetStyle(), TdxBorderLineStyle::None);
  EXPECT_EQ(borders.GetLeftBorder().GetStyle(), TdxBorderLineStyle::Double);
  EXPECT_EQ(borders.GetLeftBorder().GetWidth(), 15);
  // Without inner borders the inside lines are switched off.
  EXPECT_EQ(borders.GetInsideVerticalBorder().GetStyle(), TdxBorderLineStyle::None);
  EXPECT_EQ(borders.GetInsideVerticalBorder().GetWidth(), 0);
  EXPECT_EQ(properties.PreferredWidth().GetType(), TdxWidthUnitType::Auto);
  // Collapsed borders leave the cell spacing alone.
  EXPECT_EQ(properties.CellSpacing().GetValue(), 0);
}

TEST_F(CssParserTest, PropertiesStartDefaultAndCopyEverything) {
  TdxCssProperties properties(Model.GetPieceTable());
  EXPECT_TRUE(properties.IsDefaultProperties());
  EXPECT_EQ(properties.CharacterProperties().GetFontName(), u"Times New Roman");
  // The size is stored doubled: 24 stands for 12 points.
  EXPECT_EQ(properties.CharacterProperties().GetDoubleFontSize(), 24);
  // Called for its side effect: the getter creates the dictionary if there is none.
  // GetHasRawProperties looks at the content instead and stays false.
  properties.GetRawProperties();
  EXPECT_FALSE(properties.IsDefaultProperties());  // an existing empty dictionary counts
  EXPECT_FALSE(properties.GetHasRawProperties());

  TdxCssProperties source(Model.GetPieceTable());
  source.SetCssFloat(TdxHtmlCssFloat::Right);
  source.ListLevelProperties().SetFormat(TzaDiveDizuNumberingFormat::Bullet);
  properties.CopyFrom(source);
  EXPECT_EQ(properties.CssFloat(), TdxHtmlCssFloat::Right);
  EXPECT_TRUE(properties.ListLevelProperties().UseFormat());
  EXPECT_FALSE(properties.GetHasRawProperties());
  properties.Reset(Model);
  EXPECT_TRUE(properties.IsDefaultProperties());
}

}  // namespace
