// Laid-out documents printed into a report: the bricks made of each layout element.
#include "view/vuZEZaviRidiRuzadudAra.h"

#include "layout/TestNestedTextBoxes.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "view/PrintingTestSupport.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using PrintingExporterTest = TPrintingTest;

// Prints 150 one-row paragraphs over three pages. Print() fills the fixture's Report from the
// laid-out Pages(), and the test compares the two sides page by page. The page counts are asserted
// first, because the loop below indexes three pages of the report.
TEST_F(PrintingExporterTest, ThreePagesGiveThreeStackedPageBricksAndProgressAfterEach) {
  SetParagraphs(std::vector<std::u16string>(150, u"line"));
  SetExactly12pt();
  std::vector<int32_t> progress;
  // The callback captures the local vector by reference, so it has to be set before Print() and
  // must not be called once this test has returned.
  Report.OnProgress = [&](int32_t APercent) { progress.push_back(APercent); };
  Print();
  ASSERT_EQ(Pages().GetCount(), 3);
  ASSERT_EQ(Report.PageCount(), 3);
  // The percentages are cut, not rounded: 100 * 1 / 3 gives 33, 100 * 2 / 3 gives 66 (rounding
  // would give 67), and the last page gives exactly 100.
  EXPECT_EQ(progress, (std::vector<int32_t>{33, 66, 100}));
  for (int32_t i = 0; i < 3; ++i) {
    const TdxReportCell& page = Report.Page(i);
    EXPECT_NE(dynamic_cast<const TdxOfficeBrick*>(&page), nullptr);
    EXPECT_TRUE(page.Transparent());
    // Page bricks lie below one another in report coordinates. Multiplying the first page's height
    // by the index works here because the three pages are equally high; with mixed sizes the
    // heights before a page would have to be summed.
    EXPECT_EQ(page.BoundsRect().Top, i * Pages().First()->Bounds().Height());
    EXPECT_EQ(page.Height(), Pages().First()->Bounds().Height());
    EXPECT_GT(page.DataItemCount(), 0);
  }
}

TEST_F(PrintingExporterTest, WordsGiveTextBricksWithTheMeasurersGlyphsAndSpacesMarksAndBreaksNone) {
  // The \v breaks the line inside the first paragraph, so this text holds a space, a line break
  // and paragraph marks, and none of them may add an entry to the four words expected below.
  SetParagraphs({u"alpha beta\vgamma", u"delta"});
  Print();
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"alpha", u"beta", u"gamma", u"delta"}));
  const TdxOfficeTextBrick& alpha = *TextBricks().front();
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const TdxBox& box = *row.Boxes().First();
  // The lookup uses the text together with the box's own font, and finds what measuring left in
  // the cache. A miss returns null, hence the assertion before the glyph arrays are compared.
  const TdxTextViewInfo* info = Measurer.TextViewInfoCache().TryGetTextViewInfo(u"alpha", &box.GetFontInfo(Story()));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(alpha.Glyphs(), info->Glyphs().Indices);
  EXPECT_EQ(alpha.GlyphWidths(), info->Glyphs().Advances);
  EXPECT_EQ(alpha.Clusters(), info->Glyphs().Clusters);
  const TdxFontInfo& font = box.GetFontInfo(Story());
  // The brick is not simply the box: its top moves by the font's Free() less its DrawingOffset(),
  // while its height stays that of the box. A change to either font value moves the printed text
  // without changing the row.
  EXPECT_EQ(alpha.BoundsRect().Top, box.Bounds().Top + font.Free() - font.DrawingOffset());
  EXPECT_EQ(alpha.BoundsRect().Height(), box.Bounds().Height());
  // Black text; one font in the pool for all four words.
  EXPECT_EQ(alpha.Color(), TdxReportColors::Black);
  // Words of one font share a pool entry, so a count of 1 shows that the exporter looks a font up
  // before adding it.
  EXPECT_EQ(Report.Fonts().Count(), 1);
  EXPECT_EQ(Report.Fonts().Item(0).Size, 11);
}

// The layout holds a font's em in whole layout units; the print size is the run's own.
TEST_F(PrintingExporterTest, EachRunPrintsAtItsSizeToTheHalfPoint) {
  // These sizes are multiples of a half, which a float holds exactly. That makes the doubling
  // below exact (10.5 becomes 21, 13.5 becomes 27, 72 becomes 144) and lets the printed sizes be
  // compared with plain equality.
  const std::vector<float> sizes{8, 9, 10.5f, 11, 13.5f, 72};
  SetParagraphs({u"a", u"b", u"c", u"d", u"e", u"f"});
  Update([&] {
    // Size i goes to the first run of paragraph i, so the text bricks, read in document order,
    // must give the sizes back in the order of the vector.
    for (size_t i = 0; i < sizes.size(); ++i)
      Story()
          .GetRuns()
          ->GetItem(Paragraph(static_cast<int32_t>(i)).GetFirstRunIndex())
          ->GetCharacterProperties()
          ->SetDoubleFontSize(static_cast<int32_t>(sizes[i] * 2));
  });
  Print();
  std::vector<float> printed;
  // A text brick holds an index into the report's font pool, not a size, so the size has to be
  // read through Fonts().
  for (const TdxOfficeTextBrick* brick : TextBricks()) printed.push_back(Report.Fonts().Item(brick->FontIndex()).Size);
  EXPECT_EQ(printed, sizes);
}

TEST_F(PrintingExporterTest, ATabWithoutLeaderMakesNoBrickAndADotLeaderATextBrickOfDots) {
  SetParagraphs({u"a\tb", u"c\td"});
  Update([&] {
    // Only the second paragraph gets a tab stop of its own, with a dot leader; the tab in the
    // first paragraph has no leader and so is expected to leave no brick between "a" and "b".
    Paragraph(1).SetOwnTabs(
        TdxTabFormattingInfo({TdxTabInfo(5000, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots)}));
  });
  Print();
  const std::vector<std::u16string> texts = Texts();
  // Two words from the first paragraph, then a word, the leader and a word from the second. The
  // count is asserted because the checks below index up to 4.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], u"a");
  EXPECT_EQ(texts[1], u"b");
  EXPECT_EQ(texts[2], u"c");
  // Needed beside the next check: an empty text would equal a string of zero dots and pass there.
  EXPECT_FALSE(texts[3].empty());
  EXPECT_EQ(texts[3], std::u16string(texts[3].size(), u'.'));
  EXPECT_TRUE(TextBricks()[3]->HasText());
  EXPECT_EQ(texts[4], u"d");
}

TEST_F(PrintingExporterTest, ACellRowsBricksMoveIntoTheCellsBrickWhichClipsThemToTheCell) {
  SetParagraphs({u""});
  // One row of two cells, so the cell under test is narrower than the table and its bounds differ
  // from the row's.
  TdxTable& table = InsertTable(0, 1, 2);
  SetCellText(Cell(table, 0, 0), u"Supercalifragilisticexpialidociousness");
  Print();
  const TdxReportCell& page = Report.Page(0);
  const TdxReportCell* row = nullptr;
  // There is no break, so the last child brick with items wins. The brick with the table's shading
  // can hold items too, and it comes before the rows; stopping at the first match could pick that
  // one.
  for (int32_t i = 0; i < page.CellCount(); ++i)
    if (page.Cell(i).DataItemCount() > 0) row = &page.Cell(i);
  ASSERT_NE(row, nullptr);
  const TdxTableViewInfo& info = *Pages().First()->Areas().First()->Columns().First()->GetInnerTables()->GetItem(0);
  // The expected clip rectangle comes from the layout's table, not from the report, so the
  // comparison ties the printed brick to the laid-out cell.
  const TdxRect cell = info.GetCellBounds(*info.Cells().GetItem(0));
  EXPECT_TRUE(row->ClipChildren());
  EXPECT_EQ(row->BoundsRect(), cell);
  // The word starts at the cell's left, in the cell's own coordinates.
  const auto& word = dynamic_cast<const TdxOfficeTextBrick&>(row->DataItem(0));
  EXPECT_EQ(word.BoundsRect().Left, 0);
  EXPECT_EQ(word.Text(), u"Supercalifragilisticexpialidociousness");
}

// Underline and strikeout kinds of one word: the brick each makes and its least height in screen pixels.
struct TCharacterLineCase {
  TzaDiveDizuUnderlineType Underline;
  TzaDiveDizuStrikeoutType Strikeout;
  // Compared with the brick's ClassName() as a C string, which tells apart the kinds that share
  // the base TdxLineBrick.
  const char* Class;
  int32_t Pixels;
};

class PrintedCharacterLineTest : public TPrintingTest, public ::testing::WithParamInterface<TCharacterLineCase> {};

// Each case sets either an underline or a strikeout on a single word, leaving the other at None,
// so whatever line brick appears belongs to the kind under test.
TEST_P(PrintedCharacterLineTest, IsALineBrickUnderTheWordAtLeastItsPatternHigh) {
  const TCharacterLineCase& c = GetParam();
  SetParagraphs({u"word"});
  Update([&] {
    TdxCharacterProperties& properties = *Story().GetRuns()->GetItem(0)->GetCharacterProperties();
    properties.SetFontUnderlineType(c.Underline);
    properties.SetFontStrikeoutType(c.Strikeout);
  });
  Print();
  const auto lines = Items<TdxLineBrick>(Report.Page(0));
  // Even a double line is expected as a single brick, whose height covers both strokes. Two bricks
  // would fail here, before lines[0] is read.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_STREQ(lines[0]->ClassName(), c.Class);
  EXPECT_TRUE(lines[0]->Transparent());
  EXPECT_EQ(lines[0]->Color(), TdxReportColors::Black);
  // The least heights are given in pixels at 96 dpi, while bricks are measured in layout units.
  // For a double line the brick must be at least three times this value high.
  const int32_t pixel = Model.LayoutUnitConverter().PixelsToLayoutUnits(1, 96);
  EXPECT_GE(lines[0]->Height(), c.Pixels * pixel);
  const TdxRect word = FirstColumnRows(*Pages().First()).First()->Boxes().First()->Bounds();
  EXPECT_EQ(lines[0]->BoundsRect().Left, word.Left);
  EXPECT_EQ(lines[0]->BoundsRect().Right, word.Right);
  // One range serves both kinds: a strikeout starts inside the word's box, and an underline may
  // start as low as its bottom edge, but neither may start at or above the top.
  EXPECT_GT(lines[0]->BoundsRect().Top, word.Top);
  EXPECT_LE(lines[0]->BoundsRect().Top, word.Bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrintedCharacterLineTest,
    ::testing::Values(
        TCharacterLineCase{TzaDiveDizuUnderlineType::Single, TzaDiveDizuStrikeoutType::None, "TdxSolidLineBrick", 1},
        TCharacterLineCase{TzaDiveDizuUnderlineType::Double, TzaDiveDizuStrikeoutType::None, "TdxSolidLineBrick", 3},
        TCharacterLineCase{TzaDiveDizuUnderlineType::ThickSingle, TzaDiveDizuStrikeoutType::None, "TdxSolidLineBrick",
                           3},
        TCharacterLineCase{TzaDiveDizuUnderlineType::Wave, TzaDiveDizuStrikeoutType::None, "TdxWavyLineBrick", 3},
        TCharacterLineCase{TzaDiveDizuUnderlineType::Dashed, TzaDiveDizuStrikeoutType::None, "TdxPatternLineBrick", 1},
        TCharacterLineCase{TzaDiveDizuUnderlineType::None, TzaDiveDizuStrikeoutType::Single, "TdxSolidLineBrick", 1},
        TCharacterLineCase{TzaDiveDizuUnderlineType::None, TzaDiveDizuStrikeoutType::Double, "TdxSolidLineBrick", 3}));

TEST_F(PrintingExporterTest, AHighlightedRunIsARectangleBrickUnderItsText) {
  SetParagraphs({u"marked"});
  Update([&] { Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetBackColor(0xFFFFFF00); });
  Print();
  const TdxReportCell& page = Report.Page(0);
  // Bricks are drawn in item order, so the test compares positions; -1 stands for not found.
  int32_t highlight = -1;
  int32_t text = -1;
  for (int32_t i = 0; i < page.DataItemCount(); ++i) {
    // Type and colour must both match, as other rectangles may be on the page.
    if (auto* rect = dynamic_cast<const TdxOfficeRectBrick*>(&page.DataItem(i));
        rect && rect->Color() == TdxReportColors::FromAlphaColor(0xFFFFFF00))
      highlight = i;
    if (dynamic_cast<const TdxOfficeTextBrick*>(&page.DataItem(i))) text = i;
  }
  // Without this check a missing highlight would stay at -1 and still count as lying before the
  // text. A missing text needs no check of its own, since -1 is not greater than a valid index.
  ASSERT_GE(highlight, 0);
  EXPECT_LT(highlight, text);
  // Report colours drop the alpha byte and hold red in the lowest byte: 0xFFFFFF00 has red FF,
  // green FF and blue 00, which gives 0x0000FFFF.
  EXPECT_EQ(TdxReportColors::FromAlphaColor(0xFFFFFF00), 0x0000FFFFu);
}

TEST_F(PrintingExporterTest, ThePagesBackgroundIsTheDocumentsPageColourOnlyWhenAppliedToWholePages) {
  SetParagraphs({u"x"});
  Update([&] { Model.DocumentProperties().SetPageBackColor(0xFF102030); });
  // The document is laid out once and exported twice. Print() is not used because the exporter has
  // to be configured before it runs.
  FormatAll();
  for (const bool apply : {false, true}) {
    // A new exporter and a new report for each pass keep the first setting from showing up in the
    // second result.
    TdxPrintingDocumentExporter exporter(&Model, &Colors);
    exporter.SetApplyBackgroundToEntirePage(apply);
    TdxReport report;
    exporter.Export(Layout, report);
    EXPECT_EQ(report.PageBackground().Brush, apply);
    // With the option off, the report stays white although the document has a page colour. With it
    // on, 0xFF102030 becomes 0x00302010, red and blue having changed places.
    EXPECT_EQ(report.PageBackground().Color, apply ? 0x00302010u : TdxReportColors::White);
  }
}

TEST_F(PrintingExporterTest, AStoredReportLoadsBackEqual) {
  SetParagraphs({u"alpha beta", u"gamma"});
  Update([&] {
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Double);
    Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetDoubleFontSize(21);  // a size of half points
  });
  Print();
  TdxMemoryStream stream;
  Report.SaveToStream(stream);
  // Saving leaves the position behind the last byte written, and loading reads from the current
  // position, so the stream has to be rewound first.
  stream.SetPosition(0);
  TdxReport loaded;
  loaded.LoadFromStream(stream);
  ASSERT_EQ(loaded.PageCount(), Report.PageCount());
  EXPECT_EQ(loaded.Fonts(), Report.Fonts());
  EXPECT_EQ(loaded.PageSettings(0), Report.PageSettings(0));
  const TdxReportCell& a = Report.Page(0);
  const TdxReportCell& b = loaded.Page(0);
  ASSERT_EQ(b.DataItemCount(), a.DataItemCount());
  for (int32_t i = 0; i < a.DataItemCount(); ++i) {
    // The class has to survive the round trip as well: a brick read back as another class could
    // still have equal bounds and colour.
    EXPECT_STREQ(b.DataItem(i).ClassName(), a.DataItem(i).ClassName());
    EXPECT_EQ(b.DataItem(i).BoundsRect(), a.DataItem(i).BoundsRect());
    EXPECT_EQ(b.DataItem(i).Color(), a.DataItem(i).Color());
    if (auto* text = dynamic_cast<const TdxOfficeTextBrick*>(&a.DataItem(i))) {
      // The cast to a reference throws if the loaded brick is no text brick, which fails the test
      // instead of reading through a null pointer.
      const auto& back = dynamic_cast<const TdxOfficeTextBrick&>(b.DataItem(i));
      EXPECT_EQ(back.Glyphs(), text->Glyphs());
      EXPECT_EQ(back.GlyphWidths(), text->GlyphWidths());
      EXPECT_EQ(back.Text(), text->Text());
    }
  }
}

TEST_F(PrintingExporterTest, AShapeWithOutlineWidthZeroAndEqualBoundsPrintsFourStripsOneUnitThick) {
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = FloatingObject(0);
    run.GetShape().SetOutlineColor(0xFF0000FF);
    run.GetShape().SetOutlineWidth(0);
  });
  Print();
  // Equal bounds are the precondition of this case: the box leaves no room between its edge and
  // its content from which an outline thickness could be taken.
  ASSERT_EQ(Box().Bounds(), Box().ContentBounds());
  const TdxRect b = Box().Bounds();
  std::vector<TdxRect> strips;
  for (const TdxOfficeRectBrick* brick : Items<TdxOfficeRectBrick>(Report.Page(0)))
    if (brick->Color() == TdxReportColors::FromAlphaColor(0xFF0000FF)) strips.push_back(brick->BoundsRect());
  // The order is left, top, right, bottom, and the vectors compare in order. A box {10, 10, 50,
  // 30} gives {10, 10, 11, 30}, {10, 10, 50, 11}, {50, 10, 51, 30} and {10, 30, 50, 31}: the left
  // and top strips lie inside the box, the right and bottom ones just outside.
  EXPECT_EQ(strips, (std::vector<TdxRect>{{b.Left, b.Top, b.Left + 1, b.Bottom},
                                          {b.Left, b.Top, b.Right, b.Top + 1},
                                          {b.Right, b.Top, b.Right + 1, b.Bottom},
                                          {b.Left, b.Bottom, b.Right, b.Bottom + 1}}));
}

// A box that keeps its size prints the rows that reach into it, not the rest of its story.
TEST_F(PrintingExporterTest, ATextBoxOfFixedSizePrintsOnlyTheRowsThatReachIntoIt) {
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = FloatingObject(0);
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, story);
    // Fitting has to be off, otherwise the box could grow to hold all six rows and nothing would
    // be cut.
    content->TextBoxProperties().SetResizeShapeToFitText(false);
    // The run takes ownership and content is null afterwards, so the text below is inserted
    // through the story reference and not through content.
    run.SetContent(std::move(content));
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, u"one\rtwo\rthree\rfour\rfive\rsix");
  });
  Print();
  // Half an inch less the margins holds two rows of 11 pt.
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"body", u"one", u"two"}));
}

struct TNestedBoxesPrint {
  TNestedBoxMarkup Markup;
  // The words in the order of their bricks, so a box printed at another place fails as surely as a
  // missing one.
  std::vector<std::u16string> Texts;
};
class NestedTextBoxesPrintTest : public TPrintingTest, public ::testing::WithParamInterface<TNestedBoxesPrint> {};

// Each box prints its own rows and the boxes in it, three deep. A DrawingML or RTF box as wide
// as its parent pushes the parent's row below itself, out of the parent: only the deepest
// box's row shows; VML boxes lie in front of their parent's text.
TEST_P(NestedTextBoxesPrintTest, ABoxInABoxPrintsItsRows) {
  LoadNestedTextBoxes(Model, GetParam().Markup, 3);
  Print();
  EXPECT_EQ(Texts(), GetParam().Texts);
}
// L1 and L2 are the rows pushed out of their parents in the DrawingML and RTF cases, which is why
// those two lists are equal; the VML list keeps them, after the body's words.
INSTANTIATE_TEST_SUITE_P(
    Markups, NestedTextBoxesPrintTest,
    ::testing::Values(TNestedBoxesPrint{TNestedBoxMarkup::DrawingML, {u"before", u"L0", u"after", u"L3"}},
                      TNestedBoxesPrint{TNestedBoxMarkup::Vml, {u"before", u"L0", u"after", u"L1", u"L2", u"L3"}},
                      TNestedBoxesPrint{TNestedBoxMarkup::Rtf, {u"before", u"L0", u"after", u"L3"}}));

TEST_F(PrintingExporterTest, SolidCellBordersBecomeRectangleBricks) {
  SetParagraphs({u""});
  SetAllBorders(InsertTable(0, 1, 2), TdxBorderLineStyle::Single);
  Print();
  int32_t black = 0;
  for (const TdxOfficeRectBrick* brick : Items<TdxOfficeRectBrick>(Report.Page(0)))
    black += brick->Color() == TdxReportColors::Black ? 1 : 0;
  // A row of two cells has three upright edges and at least a top and a bottom one, which makes 5.
  // It is a lower bound, so edges drawn in a piece for each cell pass too.
  EXPECT_GE(black, 5);
  EXPECT_TRUE(Items<TdxLineBrick>(Report.Page(0)).empty());
}

TEST_F(PrintingExporterTest, DottedCellBordersBecomePatternLineBricksAcrossAndAlong) {
  SetParagraphs({u""});
  SetAllBorders(InsertTable(0, 1, 2), TdxBorderLineStyle::Dotted);
  Print();
  const auto lines = Items<TdxPatternLineBrick>(Report.Page(0));
  ASSERT_GE(lines.size(), 5u);
  int32_t vertical = 0;
  // Counts the lines that are not horizontal; the left, middle and right edges of the two cells
  // give the 3 expected below.
  for (const TdxPatternLineBrick* line : lines) vertical += line->Horizontal() ? 0 : 1;
  EXPECT_GE(vertical, 3);
}

// Table shading goes into bricks of the page's own.
TEST_F(PrintingExporterTest, AnEmptyCellBackgroundIsARectangleBrickOfNoColour) {
  SetParagraphs({u""});
  InsertTable(0, 1, 1);
  Print();
  const TdxReportCell& page = Report.Page(0);
  std::vector<const TdxOfficeRectBrick*> rects;
  for (int32_t i = 0; i < page.CellCount(); ++i)
    for (const TdxOfficeRectBrick* brick : Items<TdxOfficeRectBrick>(page.Cell(i))) rects.push_back(brick);
  // Without a rectangle the loop below would have nothing to check and would pass.
  ASSERT_FALSE(rects.empty());
  for (const TdxOfficeRectBrick* brick : rects) EXPECT_EQ(brick->Color(), TdxReportColors::None);
}

// A page draws the bricks it holds before its own items, the cells' rows among them: the
// shading of a table comes in a brick before the rows, and none is among the page's items.
TEST_F(PrintingExporterTest, ACellsShadingIsDrawnBeforeItsText) {
  SetParagraphs({u""});
  TdxTable& table = InsertTable(0, 1, 1);
  SetCellText(Cell(table, 0, 0), u"shaded");
  Update([&] { Cell(table, 0, 0).Properties().SetBackgroundColor(0xFF0000FF); });
  Print();
  const TdxReportCell& page = Report.Page(0);
  const TdxReportColor blue = TdxReportColors::FromAlphaColor(0xFF0000FF);
  const auto isBlue = [&](const TdxOfficeRectBrick* ABrick) { return ABrick->Color() == blue; };
  int32_t shading = -1;
  int32_t text = -1;
  for (int32_t i = 0; i < page.CellCount(); ++i) {
    const auto rects = Items<TdxOfficeRectBrick>(page.Cell(i));
    // The test on shading < 0 keeps the first match, and the same goes for text, so the comparison
    // below is between the first blue brick and the first brick with words.
    if (shading < 0 && std::any_of(rects.begin(), rects.end(), isBlue)) shading = i;
    if (text < 0 && !Items<TdxOfficeTextBrick>(page.Cell(i)).empty()) text = i;
  }
  ASSERT_GE(shading, 0);
  ASSERT_GE(text, 0);
  EXPECT_LT(shading, text);
  // The page's own items are drawn after its child bricks, so a blue rectangle among them would
  // cover the words.
  const auto own = Items<TdxOfficeRectBrick>(page);
  EXPECT_TRUE(std::none_of(own.begin(), own.end(), isBlue));
}

}  // namespace
}  // namespace velmo::test
