/*
 * Checks which style rules apply to an element and how relative lengths are resolved once its font
 * size is known. Most tests import a page with a style sheet and read the resulting run or
 * paragraph; one calls the width helper directly. The order of resolution matters: the font size
 * comes first, because other em lengths on the same element are measured by it.
 */
#include "HtmlSnippetTest.h"
#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"

namespace {

using HtmlCssRulesTest = HtmlSnippetTest;

// Wraps rules and body into a whole page, with the sheet in the head so that it is read before the
// elements it styles.
std::string Sheet(std::string_view ARules, std::string_view ABody) {
  return "<html><head><style>" + std::string(ARules) + "</style></head><body>" + std::string(ABody) + "</body></html>";
}

// Both orders must give red, which rules out an import that simply applies the rules as they come.
TEST_F(HtmlCssRulesTest, TheMoreSpecificRuleWinsWhateverTheSheetOrder) {
  for (const std::string_view rules : {"p.x { color: red } p { color: blue }", "p { color: blue } p.x { color: red }"}) {
    Model.ClearDocument();
    Import(Sheet(rules, "<p class=x>t</p>"));
    EXPECT_EQ(RunOf(u"t").GetForeColor(), 0xFFFF0000u) << rules;
  }
}

TEST_F(HtmlCssRulesTest, OfEqualSpecificityTheLaterWins) {
  Import(Sheet("p { color: blue } p { color: red }", "<p>t</p>"));
  EXPECT_EQ(RunOf(u"t").GetForeColor(), 0xFFFF0000u);
}

// An id together with a class is more specific than either alone, and the attribute still has to
// win.
TEST_F(HtmlCssRulesTest, TheStyleAttributeWinsOverEveryRule) {
  Import(Sheet("#i.x { color: blue }", "<p id=i class=x style=\"color: red\">t</p>"));
  EXPECT_EQ(RunOf(u"t").GetForeColor(), 0xFFFF0000u);
}

// The paragraph sits two divs below the body, so "body > p" fails. The id and the attribute prefix
// match in any case, Q for q and A for abc, while an equality test needs the whole value.
TEST_F(HtmlCssRulesTest, SelectorMatching) {
  struct TCase {
    std::string_view Selector;
    bool Bold;
  } cases[] = {
      {"div p", true},         {"body > p", false},      {"div > div > p", true}, {"body > div p", true},
      {"span p", false},       {"div div p", false},    {"p:hover", false},      {"*", true},
      {"p[title]", true},      {"p[title^='A']", true}, {"p[title='a']", false}, {"div[title] p", true},
      {"p.y", false},          {"p#Q", true},           {"zz", false},          {"div > p", true},
  };
  for (const TCase& item : cases) {
    Model.ClearDocument();
    Import(Sheet(std::string(item.Selector) + " { font-weight: bold }", "<div><div><p id=q title=abc>t</p></div></div>"));
    EXPECT_EQ(RunOf(u"t").GetFontBold(), item.Bold) << item.Selector;
  }
}

// 2em of the default 12 points is 24, stored doubled as 48. The margin is then 1em of the new
// size, 24 points and not 12.
TEST_F(HtmlCssRulesTest, RelativeFontSizeAndTheLengthsThatFollowIt) {
  Import(Sheet("p { font-size: 2em; margin-left: 1em }", "<p>t</p>"));
  EXPECT_EQ(RunOf(u"t").GetDoubleFontSize(), 48);
  EXPECT_EQ(ParagraphOf(u"t").GetLeftIndent(), PointsToModelUnits(24));
}

// 2rem is twice the 10 points of the html element, stored doubled as 40; the default size would
// have given 48.
TEST_F(HtmlCssRulesTest, RemFollowsTheRootSize) {
  Import("<html style=\"font-size: 10pt\"><body><p style=\"font-size: 2rem\">t</p></body></html>");
  EXPECT_EQ(RunOf(u"t").GetDoubleFontSize(), 40);
}

// The base is the full width of the page, margins included, and the result is rounded to a whole
// unit.
TEST_F(HtmlCssRulesTest, PercentIndentsFollowThePageWidth) {
  Import(Sheet("p { margin-left: 10% }", "<p>t</p>"));
  const TdxSectionCollection& sections = *Model.GetSections();
  const int32_t width = sections.GetItem(0)->Page().GetWidth();
  EXPECT_EQ(ParagraphOf(u"t").GetLeftIndent(), static_cast<int32_t>(std::nearbyint(width / 10.0)));
}

// With an amount of 2 and a size of 12 points, em gives 24 points and ex half of that. A
// percentage is stored in fiftieths, so 2 becomes 100 and 50 becomes 2500. An absolute unit is not
// handled here and yields a Nil width.
TEST_F(HtmlCssRulesTest, RelativeWidths) {
  const IdxDocumentModelUnitConverter& converter = Model.UnitConverter();
  struct TCase {
    std::u16string_view Unit;
    TdxWidthUnitType Type;
    int32_t Value;
  } cases[] = {
      {u"em", TdxWidthUnitType::ModelUnits, converter.PointsToModelUnits(24)},
      {u"ex", TdxWidthUnitType::ModelUnits, converter.PointsToModelUnits(12)},
      {u"rem", TdxWidthUnitType::ModelUnits, converter.PointsToModelUnits(24)},
      {u"%", TdxWidthUnitType::FiftiethsOfPercent, 100},
      {u"pt", TdxWidthUnitType::Nil, 0},
  };
  for (const TCase& item : cases) {
    const TdxWidthUnitInfo width = TdxTagBaseHelper::GetRelativeWidth(converter, item.Unit, 12, 24, 2);
    EXPECT_EQ(width.GetType(), item.Type);
    EXPECT_EQ(width.GetValue(), item.Value);
  }
  EXPECT_EQ(TdxTagBaseHelper::GetRelativeWidth(converter, u"%", 12, 24, 50).GetValue(), 2500);
}

// The product is held at the same largest size as an absolute one, instead of wrapping in the 16
// bits that store it.
TEST_F(HtmlCssRulesTest, HugeRelativeFontSizesStopAtTheLargestSize) {
  Import(Sheet("p { font-size: 100000em }", "<p>t</p>"));
  EXPECT_EQ(RunOf(u"t").GetDoubleFontSize(), 3276);
}

// Inside such a span all three blanks survive, where ordinary whitespace handling could merge
// them.
TEST_F(HtmlCssRulesTest, SpaceRunsKeepTheirBlanks) {
  Import("<p>a<span style=\"mso-spacerun: yes\">&nbsp;&nbsp; </span>b</p>");
  EXPECT_EQ(Text(), u"a   b|");
}

}  // namespace
