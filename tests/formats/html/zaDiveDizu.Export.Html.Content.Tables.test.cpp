/*
 * Checks how tables are written as HTML: attributes and styles of table, row and cell, merged and
 * nested cells, and the text of a border declaration. Most cases load an RTF table, export it with
 * inline declarations and search the body for plain pieces or patterns. The list of table cases
 * runs through one parameterized test, while structure is checked by counting tags and comparing
 * positions. The last test calls the border helper directly, with no export in between.
 */
#include "HtmlExportTest.h"
#include "formats/html/zaDiveDizu.Export.Html.Content.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include <regex>

using namespace velmo::test;

namespace {

bool Contains(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

size_t CountOf(const std::string& AText, std::string_view APart) {
  size_t count = 0;
  for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1)) ++count;
  return count;
}

// The first colour table entry is empty, so red is number 1; the border and background cases refer
// to it by that number and expect #FF0000.
std::string Rtf(std::string_view ABody) {
  return std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;})") +
         std::string(ABody) + "}";
}

// Inline declarations, so that the cases read them beside their elements.
std::string InlineBody(std::string_view ARtf) {
  // With this option the declarations stand in style attributes next to the elements, where a
  // plain search of the body can find them.
  return BodyOf(ExportRtfAsHtml(ARtf, [](TdxHtmlDocumentExporterOptions& A) {
    A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Inline);
  }));
}

// Closes the table with an ordinary paragraph, whose text also marks where the table must have
// ended.
const std::string TwoByTwo = Rtf(R"(\trowd\trgaph0\cellx2000\cellx4000\pard\intbl a\cell b\cell\row
\trowd\trgaph0\cellx2000\cellx4000\pard\intbl c\cell d\cell\row\pard after\par)");

struct TTableCase {
  const char* Name;
  std::string Body;
  std::vector<std::string> Present;
  std::vector<std::string> Absent;
};

// Sizes in the RTF are twips, 20 to the point: a row height of 400 gives 20pt and a padding of 100
// gives 5pt. Cell spacing is in pixels instead, so 150 twips, or 7.5 points, become 10. The absent
// " align=" starts with a blank so that it cannot match inside valign.
const TTableCase TableCases[] = {
    {"NoCellSpacingCollapsesBorders", TwoByTwo,
     {"<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse;"}, {}},
    {"CellSpacingIsWrittenInPixels",
     Rtf(R"(\trowd\trgaph0\trspdl150\trspdfl3\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"cellspacing=\"10\""}, {"border-collapse"}},
    {"CentredTableIsAligned", Rtf(R"(\trowd\trqc\trgaph0\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"align=\"center\""}, {}},
    {"RightTableIsAligned", Rtf(R"(\trowd\trqr\trgaph0\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"align=\"right\""}, {}},
    {"LeftTableHasNoAlignment", TwoByTwo, {}, {" align=\""}},
    {"RowHeightInPoints", Rtf(R"(\trowd\trgaph0\trrh400\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"<tr style=\"height:20pt;\">"}, {}},
    {"NoWrapHasAValue", Rtf(R"(\trowd\trgaph0\clNoWrap\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"nowrap=\"nowrap\""}, {}},
    {"TopAlignedCell", Rtf(R"(\trowd\trgaph0\clvertalt\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"valign=\"top\""}, {}},
    {"BottomAlignedCell", Rtf(R"(\trowd\trgaph0\clvertalb\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"valign=\"bottom\""}, {}},
    {"HorizontallyMergedCellSpansColumns",
     Rtf(R"(\trowd\trgaph0\clmgf\cellx2000\clmrg\cellx4000\cellx6000\pard\intbl ab\cell\cell c\cell\row
\trowd\trgaph0\cellx2000\cellx4000\cellx6000\pard\intbl d\cell e\cell f\cell\row\pard after\par)"),
     {"colspan=\"2\""}, {}},
    {"CellBordersAreWritten",
     Rtf(R"(\trowd\trgaph0\clbrdrt\brdrs\brdrw20\brdrcf1\clbrdrb\brdrdb\brdrw10\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"border-top:1pt #FF0000 solid", "border-bottom:1pt #000000 double", "border-left:none"}, {}},
    {"CellPaddingInPoints", Rtf(R"(\trowd\trgaph0\trpaddl100\trpaddfl3\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"padding:0pt 0pt 0pt 5pt"}, {}},
    {"CellBackground", Rtf(R"(\trowd\trgaph0\clcbpat1\cellx2000\pard\intbl a\cell\row\pard after\par)"),
     {"background-color:#FF0000"}, {}},
};

class HtmlTableTest : public ::testing::TestWithParam<TTableCase> {};

}  // namespace

TEST_P(HtmlTableTest, Writes) {
  const std::string body = InlineBody(GetParam().Body);
  for (const std::string& part : GetParam().Present) EXPECT_TRUE(Contains(body, part)) << part << "\n" << body;
  for (const std::string& part : GetParam().Absent) EXPECT_FALSE(Contains(body, part)) << part << "\n" << body;
}

// The Name of a case ends up in the test name, so no two may be equal and blanks or punctuation
// are not allowed.
INSTANTIATE_TEST_SUITE_P(Documents, HtmlTableTest, ::testing::ValuesIn(TableCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST(HtmlTableStructureTest, CellsNestInRowsInTheTable) {
  const std::string body = InlineBody(TwoByTwo);
  EXPECT_EQ(CountOf(body, "<table"), 1u) << body;
  EXPECT_EQ(CountOf(body, "<tr"), 2u) << body;
  EXPECT_EQ(CountOf(body, "<td"), 4u) << body;
  EXPECT_TRUE(std::regex_search(body, std::regex("<td[^>]*>\\s*<p[^>]*>\\s*<span[^>]*>a</span>"))) << body;
  // A missing closing tag would give the largest size_t as its position, so this fails as well
  // when the table is never closed.
  EXPECT_LT(body.find("</table>"), body.find("after")) << body;
}

TEST(HtmlTableStructureTest, VerticallyMergedCellIsWrittenOnceWithRowSpan) {
  const std::string body = InlineBody(Rtf(R"(\trowd\trgaph0\clvmgf\cellx2000\cellx4000\pard\intbl top\cell b\cell\row
\trowd\trgaph0\clvmrg\cellx2000\cellx4000\pard\intbl\cell d\cell\row
\trowd\trgaph0\clvmrg\cellx2000\cellx4000\pard\intbl\cell f\cell\row\pard after\par)"));
  // Three rows of two columns would be six cells. The two that continue the merge are left out, so
  // top, b, d and f remain, and only the first of them carries the row span.
  EXPECT_EQ(CountOf(body, "<td"), 4u) << body;
  EXPECT_EQ(CountOf(body, "rowspan=\"3\""), 1u) << body;
}

TEST(HtmlTableStructureTest, NestedTableLiesInItsCell) {
  const std::string body = InlineBody(Rtf(R"(\trowd\trgaph0\cellx4000\pard\intbl outer\par
\pard\intbl\itap2 inner\nestcell{\*\nesttableprops\trowd\trgaph0\cellx2000\nestrow}\pard\intbl\cell\row\pard after\par)"));
  EXPECT_EQ(CountOf(body, "<table"), 2u) << body;
  // Requires the inner table to close before the outer cell and the outer cell before the outer
  // table. The class [\s\S] is used because a dot does not match line breaks.
  EXPECT_TRUE(std::regex_search(body, std::regex("outer[\\s\\S]*<table[\\s\\S]*inner[\\s\\S]*</table>[\\s\\S]*</td>[\\s\\S]*</table>"))) << body;
}

TEST(HtmlTableStyleHelperTest, BorderTexts) {
  auto model = LoadRtfModel(TwoByTwo);
  TdxHtmlTableStyleHelper helper(*model);
  struct TCase {
    TdxBorderLineStyle Style;
    int32_t Width;
    TdxAlphaColor Color;
    std::u16string Text;
  };
  // Widths count 20 to the point, so 30 gives 1.5pt, while 2 would be 0.1pt and is raised to 1pt.
  // Colour 0 becomes windowtext; other colours lose their alpha byte, so 0xFF0000FF gives #0000FF.
  // The three styles without a line give none whatever their width, and Wave is written as solid.
  const TCase cases[] = {
      {TdxBorderLineStyle::None, 20, 0, u"none"},
      {TdxBorderLineStyle::Nil, 20, 0, u"none"},
      {TdxBorderLineStyle::Disabled, 20, 0, u"none"},
      {TdxBorderLineStyle::Single, 30, 0, u"1.5pt windowtext solid"},
      {TdxBorderLineStyle::Single, 2, 0xFF0000FF, u"1pt #0000FF solid"},
      {TdxBorderLineStyle::Dotted, 40, 0, u"2pt windowtext dotted"},
      {TdxBorderLineStyle::Dashed, 40, 0, u"2pt windowtext dashed"},
      {TdxBorderLineStyle::Outset, 40, 0, u"2pt windowtext outset"},
      {TdxBorderLineStyle::Inset, 40, 0, u"2pt windowtext inset"},
      {TdxBorderLineStyle::Wave, 40, 0, u"2pt windowtext solid"},
  };
  for (const TCase& entry : cases) {
    TdxBorderInfo border;
    border.SetStyle(entry.Style);
    border.SetWidth(entry.Width);
    border.SetColor(entry.Color);
    EXPECT_EQ(helper.GetHtmlBorder(border), entry.Text) << Utf16ToUtf8(entry.Text);
  }
}
