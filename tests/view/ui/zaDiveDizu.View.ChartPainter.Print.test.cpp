// Charts of DOCX drawings printed: their words as text bricks in reading order, and a
// damaged chart part that leaves the rest of the document.
#include "view/zaDiveDizu.View.ChartPainter.h"

#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "model/TestStoryText.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/PrintingTestSupport.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

constexpr std::string_view ChartNamespaces =
    " xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"";

// A series named AName with categories and values from literal caches.
std::string Series(std::string_view AName, const std::vector<std::string>& ACategories,
                   const std::vector<std::string>& AValues) {
  std::string result = "<c:ser><c:tx><c:strRef><c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>" +
                       std::string(AName) + "</c:v></c:pt></c:strCache></c:strRef></c:tx><c:cat><c:strRef><c:strCache>";
  for (size_t i = 0; i < ACategories.size(); ++i)
    result += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + ACategories[i] + "</c:v></c:pt>";
  result += "</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:numCache><c:formatCode>General</c:formatCode>";
  for (size_t i = 0; i < AValues.size(); ++i)
    result += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + AValues[i] + "</c:v></c:pt>";
  return result + "</c:numCache></c:numRef></c:val></c:ser>";
}

std::string ChartPart(std::string_view AChart) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c:chartSpace" + std::string(ChartNamespaces) + "><c:chart>" +
         std::string(AChart) + "</c:chart></c:chartSpace>";
}

std::string Title(std::string_view AText) {
  return "<c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>" + std::string(AText) +
         "</a:t></a:r></a:p></c:rich></c:tx></c:title>";
}

const std::vector<std::string> Quarters{"Q1", "Q2", "Q3"};

// The chart's shapes are painted into a picture, which needs the canvas.
class ChartPrintingTest : public TPrintingTest {
protected:
  ChartPrintingTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~ChartPrintingTest() override { SetCanvasFactory(nullptr); }
  // "Before", an inline chart of 4 x 3 inches whose part is AChartPart, "After".
  void LoadChart(const std::string& AChartPart) {
    const std::string drawing =
        "<w:drawing><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<wp:extent cx=\"3657600\" cy=\"2743200\"/><wp:docPr id=\"1\" name=\"Chart 1\"/>"
        "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
        "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"rIdChart\"/>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing>";
    TParts parts =
        UsualParts(test::Paragraph("Before") + "<w:p><w:r>" + drawing + "</w:r></w:p>" + test::Paragraph("After"),
                   {{"rIdChart", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart",
                     "charts/chart1.xml", ""}});
    parts.push_back({"word/charts/chart1.xml", AChartPart});
    TdxMemoryStream stream(Package(parts));
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
  }
  std::vector<std::u16string> PrintedTexts() {
    Print();
    return Texts();
  }
  // The numbers printed of forty categories Q1 to Q40, slanted, with the category
  // axis' own settings ASettings.
  std::vector<int> ShownQuarters(const std::string& ASettings) {
    std::vector<std::string> categories, values;
    for (int i = 1; i <= 40; ++i) {
      categories.push_back("Q" + std::to_string(i));
      values.push_back("1");
    }
    LoadChart(ChartPart("<c:plotArea><c:barChart>" + Series("Only", categories, values) + "</c:barChart><c:catAx>" +
                        ASettings + "</c:catAx><c:valAx><c:delete val=\"1\"/></c:valAx></c:plotArea>"));
    std::vector<int> result;
    for (const std::u16string& text : PrintedTexts())
      if (text.starts_with(u"Q")) result.push_back(std::stoi(Utf16ToUtf8(text.substr(1))));
    return result;
  }
};

// The highest value, 6, gets a step of room above it.
TEST_F(ChartPrintingTest, ABarChartPrintsTitleAxisLabelsCategoriesAndLegendInReadingOrder) {
  LoadChart(ChartPart(Title("Sales") +
                      "<c:plotArea><c:barChart><c:barDir val=\"col\"/><c:grouping val=\"clustered\"/>" +
                      Series("North", Quarters, {"3", "5", "2"}) + Series("South", Quarters, {"4", "1", "6"}) +
                      "</c:barChart><c:catAx><c:delete val=\"0\"/></c:catAx><c:valAx><c:title><c:tx><c:rich><a:p><a:r>"
                      "<a:t>Units</a:t></a:r></a:p></c:rich></c:tx></c:title></c:valAx></c:plotArea>"
                      "<c:legend><c:legendPos val=\"r\"/></c:legend>"));
  EXPECT_EQ(PrintedTexts(),
            (std::vector<std::u16string>{u"Before", u"Sales", u"7", u"6", u"5", u"4", u"3", u"2", u"1", u"0", u"Units",
                                         u"Q1", u"Q2", u"Q3", u"North", u"South", u"After"}));
}

// The file's bounds and step stand; category labels wider than their band break.
TEST_F(ChartPrintingTest, AValueAxisKeepsTheBoundsAndStepOfTheFile) {
  LoadChart(ChartPart("<c:plotArea><c:lineChart>" +
                      Series("Only", {"Northern Southern", "B", "C", "D", "E"}, {"3", "5", "4", "6", "7"}) +
                      "</c:lineChart><c:catAx/><c:valAx><c:scaling><c:max val=\"8\"/><c:min val=\"2\"/></c:scaling>"
                      "<c:majorUnit val=\"3\"/></c:valAx></c:plotArea>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"8", u"5", u"2", u"Northern", u"Southern", u"B",
                                                         u"C", u"D", u"E", u"After"}));
}

// One series: its name is the title a title without text shows; slices are told
// apart by category in the legend; the values are printed on the slices.
TEST_F(ChartPrintingTest, APieChartPrintsItsValuesAndCategories) {
  LoadChart(ChartPart("<c:title/><c:plotArea><c:pieChart><c:dLbls><c:showVal val=\"1\"/></c:dLbls>" +
                      Series("Share", {"Red", "Green", "Blue"}, {"50", "30", "20"}) +
                      "</c:pieChart></c:plotArea><c:legend><c:legendPos val=\"b\"/></c:legend>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"Share", u"50", u"30", u"20", u"Red", u"Green",
                                                         u"Blue", u"After"}));
}

// A kind that is not drawn keeps its title and legend.
TEST_F(ChartPrintingTest, ASurfaceChartPrintsItsTitleAndLegendOnly) {
  LoadChart(ChartPart(Title("Web") + "<c:plotArea><c:surfaceChart>" + Series("Spokes", Quarters, {"1", "2", "3"}) +
                      "</c:surfaceChart></c:plotArea><c:legend/>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"Web", u"Spokes", u"After"}));
}

// Numbers of AValues in a cache of the format AFormat, for categories or x values.
std::string NumberCache(std::string_view AFormat, const std::vector<std::string>& AValues) {
  std::string result = "<c:numRef><c:numCache><c:formatCode>" + std::string(AFormat) + "</c:formatCode>";
  for (size_t i = 0; i < AValues.size(); ++i)
    result += "<c:pt idx=\"" + std::to_string(i) + "\"><c:v>" + AValues[i] + "</c:v></c:pt>";
  return result + "</c:numCache></c:numRef>";
}

// The value labels run up the first spoke from the centre (printed from the top); the
// categories, dates cached as numbers, go clockwise from twelve o'clock.
TEST_F(ChartPrintingTest, ARadarChartPrintsItsValuesUpTheFirstSpokeAndItsCategoriesRound) {
  LoadChart(ChartPart(Title("Web") + "<c:plotArea><c:radarChart><c:radarStyle val=\"marker\"/><c:ser><c:cat>" +
                      NumberCache("m/d/yyyy", {"37261", "37262", "37263"}) + "</c:cat><c:val>" +
                      NumberCache("General", {"32", "12", "28"}) +
                      "</c:val></c:ser></c:radarChart><c:catAx/><c:valAx/></c:plotArea>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"Web", u"40", u"20", u"0", u"1/5/2002",
                                                         u"1/6/2002", u"1/7/2002", u"After"}));
}

// Values shown: each point of a web carries its value above it, after the axes' labels.
TEST_F(ChartPrintingTest, ARadarChartShowsItsValuesAtItsPoints) {
  LoadChart(ChartPart("<c:plotArea><c:radarChart><c:dLbls><c:showVal val=\"1\"/></c:dLbls>" +
                      Series("Web", Quarters, {"7", "5", "3"}) +
                      "</c:radarChart><c:catAx><c:delete val=\"1\"/></c:catAx><c:valAx><c:delete val=\"1\"/>"
                      "</c:valAx></c:plotArea>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"7", u"5", u"3", u"After"}));
}

// The x axis is the value axis along the bottom, though it comes first, its labels in
// its own format and as many as fit across; the y axis' "General" labels each have the
// decimals of their own value.
TEST_F(ChartPrintingTest, ABubbleChartPrintsBothValueAxes) {
  LoadChart(ChartPart("<c:plotArea><c:bubbleChart><c:ser><c:xVal>" + NumberCache("General", {"0.7", "1.8", "2.6"}) +
                      "</c:xVal><c:yVal>" + NumberCache("General", {"2.7", "3.2", "0.8"}) + "</c:yVal><c:bubbleSize>" +
                      NumberCache("General", {"10", "4", "8"}) +
                      "</c:bubbleSize></c:ser></c:bubbleChart><c:valAx><c:axPos val=\"b\"/>"
                      "<c:numFmt formatCode=\"0.0\"/></c:valAx><c:valAx><c:axPos val=\"l\"/><c:numFmt formatCode=\"General\"/></c:valAx>"
                      "</c:plotArea>"));
  EXPECT_EQ(PrintedTexts(),
            (std::vector<std::u16string>{u"Before", u"3.5", u"3", u"2.5", u"2", u"1.5", u"1", u"0.5", u"0", u"0.0",
                                         u"0.5", u"1.0", u"1.5", u"2.0", u"2.5", u"3.0", u"After"}));
}

// Eight categories of a word wider than their band each: the labels rise to the right,
// turned about their middles; the values stay level.
TEST_F(ChartPrintingTest, CategoryLabelsTooWideForTheirBandsSlant) {
  std::vector<std::string> categories, values;
  for (int i = 1; i <= 8; ++i) {
    categories.push_back("Categories " + std::to_string(i));
    values.push_back(std::to_string(i));
  }
  LoadChart(ChartPart("<c:plotArea><c:barChart>" + Series("Only", categories, values) +
                      "</c:barChart><c:catAx/><c:valAx/></c:plotArea>"));
  Print();
  size_t slanted = 0;
  for (const TdxOfficeTextBrick* brick : TextBricks()) {
    const auto* turned = dynamic_cast<const TdxOfficeRotatedTextBrick*>(brick);
    EXPECT_EQ(turned != nullptr, brick->Text().starts_with(u"Categories")) << Utf16ToUtf8(brick->Text());
    if (!turned) continue;
    ++slanted;
    EXPECT_FLOAT_EQ(turned->Rotation().Angle, -45);
    const TdxRect& box = turned->BoundsRect();
    EXPECT_NEAR(turned->Rotation().Centre.X, (box.Left + box.Right) / 2, 1);
  }
  EXPECT_EQ(slanted, 8u);
}

// A slanted label that would reach down more than half the chart breaks at its spaces.
TEST_F(ChartPrintingTest, ALongSlantedLabelBreaksIntoLines) {
  const std::string longest = "The first and by far the longest category of them all";
  LoadChart(ChartPart("<c:plotArea><c:barChart>" +
                      Series("Only", {longest, "Bb", "Cc", "Dd", "Ee", "Ff", "Gg", "Categories"},
                             {"1", "2", "3", "4", "5", "6", "7", "8"}) +
                      "</c:barChart><c:catAx/><c:valAx/></c:plotArea>"));
  Print();
  std::u16string first;
  size_t lines = 0;
  for (const TdxOfficeTextBrick* brick : TextBricks())
    if (dynamic_cast<const TdxOfficeRotatedTextBrick*>(brick) && first.size() < longest.size()) {
      first += (first.empty() ? u"" : u" ") + brick->Text();
      ++lines;
    }
  EXPECT_EQ(first, Utf8ToUtf16(longest));
  EXPECT_GT(lines, 1u);
}

// A word too long to slant within half the chart is cut short.
TEST_F(ChartPrintingTest, ASlantedWordTooLongIsCutShort) {
  std::string word;
  for (int i = 0; i < 8; ++i) word += "Supercalifragilistic";
  LoadChart(ChartPart("<c:plotArea><c:lineChart>" + Series("Only", {word, "B"}, {"1", "2"}) +
                      "</c:lineChart><c:catAx/><c:valAx/></c:plotArea>"));
  Print();
  std::vector<std::u16string> slanted;
  for (const TdxOfficeTextBrick* brick : TextBricks())
    if (dynamic_cast<const TdxOfficeRotatedTextBrick*>(brick)) slanted.push_back(brick->Text());
  ASSERT_EQ(slanted.size(), 2u);
  EXPECT_TRUE(slanted[0].ends_with(u"\u2026"));
  EXPECT_GT(slanted[0].size(), 10u);
  EXPECT_EQ(Utf8ToUtf16(word).substr(0, slanted[0].size() - 1), slanted[0].substr(0, slanted[0].size() - 1));
  EXPECT_EQ(slanted[1], u"B");
}

// With no room for every label, every so many are shown from the first.
TEST_F(ChartPrintingTest, CategoryLabelsWithoutRoomShowEverySoMany) {
  const std::vector<int> shown = ShownQuarters("");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front(), 1);
  const int step = shown[1] - shown[0];
  EXPECT_GT(step, 1);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], step);
}

// The file says every tenth.
TEST_F(ChartPrintingTest, CategoryLabelsShowEverySoManyAsTheFileAsks) {
  EXPECT_EQ(ShownQuarters("<c:tickLblSkip val=\"10\"/>"), (std::vector<int>{1, 11, 21, 31}));
}

// A deleted axis and one without tick labels print no labels.
TEST_F(ChartPrintingTest, AxesDeletedOrWithoutTickLabelsPrintNoLabels) {
  LoadChart(ChartPart(Title("Bare") + "<c:plotArea><c:barChart>" + Series("Only", Quarters, {"1", "2", "3"}) +
                      "</c:barChart><c:catAx><c:tickLblPos val=\"none\"/></c:catAx><c:valAx><c:delete val=\"1\"/>"
                      "</c:valAx></c:plotArea>"));
  EXPECT_EQ(PrintedTexts(), (std::vector<std::u16string>{u"Before", u"Bare", u"After"}));
}

// Broken XML, no XML and an empty part: no chart, the rest of the document loads.
TEST_F(ChartPrintingTest, ADamagedChartPartLeavesTheRestOfTheDocument) {
  for (const std::string& part :
       {ChartPart(Title("Lost")).substr(0, 120), std::string("not xml at all <"), std::string()}) {
    Model.ClearDocument();
    LoadChart(part);
    EXPECT_EQ(StoryText(*Model.GetPieceTable()), u"Before\r\rAfter\r") << part;
    for (int32_t i = 0; i < Model.GetPieceTable()->Runs()->GetCount(); ++i)
      EXPECT_EQ(dynamic_cast<TdxInlinePictureRun*>(Model.GetPieceTable()->Runs()->GetItem(i)), nullptr) << part;
  }
}

}  // namespace
}  // namespace velmo::test
