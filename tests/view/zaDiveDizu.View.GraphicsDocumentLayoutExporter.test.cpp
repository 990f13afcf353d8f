// The painting exporters over a painter that writes down what it is asked to draw.
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/TestNestedTextBoxes.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Unicode.h"
#include "view/TestLogPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Opens the current row and the piece table switch of any exporter to the tests, which can then
// export single boxes without walking a whole page.
template <class TExporter>
class TExposed : public TExporter {
public:
  using TExporter::TExporter;
  using TExporter::SetCurrentRow;
  using TExporter::WithPieceTable;
};

// Formats real documents and exports them into a painter that logs its calls. Text, fills, images
// and rotations can then be checked as strings and in order.
class GraphicsExporterTest : public TTableFormattingTest {
protected:
  // The painter draws on the canvas and the canvas on the device, so the three members have to
  // stay declared in this order: members are initialized in declaration order, whatever the list
  // says.
  GraphicsExporterTest() : Device(std::make_shared<TRecordingDevice>()), Canvas(Device), Painter(Canvas) {}

  // Paragraph AIndex in a frame one inch wide, at (5000, 5000) twips from the margins.
  void FrameParagraph(int32_t AIndex) {
    // The properties have to be created first, because the next line dereferences them. Callers
    // run this inside a model update.
    Paragraph(AIndex).CreateFrameProperties();
    TdxFrameProperties& frame = *Paragraph(AIndex).GetFrameProperties();
    frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
    frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
    frame.SetX(5000);
    frame.SetY(5000);
    // 1440 twips are one inch. Tests rely on this width to make a longer text wrap into several
    // rows.
    frame.SetWidth(1440);
  }

  // The screen exporters take the view's scale factor after the rest.
  template <class TExporter = TdxGraphicsDocumentLayoutExporter, class... TMore>
  std::unique_ptr<TExporter> MakeExporter(TMore... AMore) {
    // The exporter is given the fixture's painter and a pointer to its colours, so it must not
    // outlive the fixture.
    return std::make_unique<TExporter>(&Model, Painter,
                                       std::make_unique<TdxWinFormsGraphicsDocumentLayoutExporterAdapter>(),
                                       TdxRect{0, 0, 100000, 100000}, &Colors, AMore...);
  }
  // The first page laid out and exported.
  S ExportFirstPage(TdxGraphicsDocumentLayoutExporter& AExporter) {
    // The order matters: the pages have to exist before the final formatter runs over them, and
    // both steps come before the export. The log is not cleared here, so a test that exports twice
    // has to clear it in between.
    FormatAll();
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
    Pages().First()->ExportTo(AExporter);
    return Painter.Log;
  }
  TdxFormattingMarkVisibilityOptions& Marks() {
    // The model hands out a more general type; the cast relies on its options object being of this
    // class.
    return static_cast<TdxFormattingMarkVisibilityOptions&>(Model.FormattingMarkVisibilityOptions());
  }

  std::shared_ptr<TRecordingDevice> Device;
  TdxGraphics Canvas;
  TLogPainter Painter;
  TdxTextColors Colors{TdxAlphaColors::White, TdxAlphaColors::White, TdxAlphaColors::Black, TdxTextColors::DarkLimit};
};

TEST_F(GraphicsExporterTest, ThreeSpacesShowThreeDotsSpreadOverTheirBoxAndAParagraphMark) {
  SetParagraphs({u"a   b"});
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  exporter->SetShowWhitespace(true);
  ExportFirstPage(*exporter);
  // The run of three spaces is one entry, not three.
  const S spaces = Painter.Only("spaces");
  ASSERT_EQ(spaces.size(), 1u);
  // The prefix is 7 bytes of "spaces " and three dots of 2 bytes each in UTF-8, 13 in all.
  // Whatever follows in the entry is left out of the comparison.
  EXPECT_EQ(spaces[0].substr(0, 13), "spaces \u00B7\u00B7\u00B7");
  EXPECT_EQ(Painter.Only("text \u00B6").size(), 1u);
  // The painter gives 10 units over three dots 4, 3 and 3.
  EXPECT_EQ(TdxGdiPainter::SpreadWidth(10, 3), (std::vector<float>{4, 3, 3}));
}

TEST_F(GraphicsExporterTest, TheLastParagraphOfACellShowsTheEndOfCellMark) {
  SetParagraphs({u""});
  // The table goes in before the empty paragraph, which stays behind it and supplies the one
  // ordinary paragraph mark.
  TdxTable& table = InsertTable(0, 1, 2);
  // Only the first cell gets text; the empty second one has to show its end mark as well.
  SetCellText(Cell(table, 0, 0), u"x");
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  exporter->SetShowWhitespace(true);
  ExportFirstPage(*exporter);
  // Two cells end, the paragraph after the table does not.
  EXPECT_EQ(Painter.Only("text \u00A4").size(), 2u);
  EXPECT_EQ(Painter.Only("text \u00B6").size(), 1u);
}

TEST_F(GraphicsExporterTest, HiddenMarksShowOnlyWhenTheirOptionIsVisible) {
  SetParagraphs({u"a   b"});
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  ExportFirstPage(*exporter);
  EXPECT_TRUE(Painter.Only("spaces").empty());
  EXPECT_TRUE(Painter.Only("text \u00B6").empty());

  // The same pages are exported again without formatting, so the option has to be read during the
  // export. Clearing the log keeps the first export out of the counts.
  Painter.Log.clear();
  Marks().SetSpace(TzaDiveDizuFormattingMarkVisibility::Visible);
  Pages().First()->ExportTo(*exporter);
  EXPECT_EQ(Painter.Only("spaces").size(), 1u);
  EXPECT_TRUE(Painter.Only("text \u00B6").empty());
}

TEST_F(GraphicsExporterTest, ALineBreakShowsItsArrowOnlyWhileWhitespaceIsShown) {
  SetParagraphs({u"a"});
  FormatAll();
  // All these options are made visible to show that none of them brings out the arrow; only the
  // exporter's whitespace switch does.
  Marks().SetParagraphMark(TzaDiveDizuFormattingMarkVisibility::Visible);
  Marks().SetSpace(TzaDiveDizuFormattingMarkVisibility::Visible);
  Marks().SetTabCharacter(TzaDiveDizuFormattingMarkVisibility::Visible);
  Marks().SetSeparator(TzaDiveDizuFormattingMarkVisibility::Visible);
  // The box is made by hand and exported on its own, so the log can hold nothing but the arrow.
  TdxLineBreakBox box;
  box.SetBounds({100, 100, 130, 160});
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  exporter->ExportLineBreakBox(box);
  EXPECT_TRUE(Painter.Log.empty());
  exporter->SetShowWhitespace(true);
  exporter->ExportLineBreakBox(box);
  EXPECT_EQ(Painter.Log, (S{"polygon 9"}));
}

TEST_F(GraphicsExporterTest, APageBreakNarrowerThanItsTextShowsOnlyItsLine) {
  SetParagraphs({u"a"});
  FormatAll();
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  exporter->SetShowWhitespace(true);
  TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  // Outside a page export nobody sets the current row, so the test has to do it before exporting a
  // break box by itself.
  exporter->SetCurrentRow(&row);
  TdxPageBreakBox narrow;
  // This box is 20 units wide, the later one 2000. Both have the row's height, so only the width
  // decides whether the label is drawn.
  narrow.SetBounds({100, row.Bounds().Top, 120, row.Bounds().Bottom});
  exporter->ExportPageBreakBox(narrow);
  EXPECT_TRUE(Painter.Only("text").empty());
  EXPECT_FALSE(Painter.Only("line").empty());

  Painter.Log.clear();
  TdxPageBreakBox wide;
  wide.SetBounds({100, row.Bounds().Top, 2100, row.Bounds().Bottom});
  exporter->ExportPageBreakBox(wide);
  EXPECT_EQ(Painter.Only("text").size(), 1u);
  // The first 15 characters cover "text " and "Page Break"; the rest of the entry is ignored.
  EXPECT_EQ(Painter.Only("text")[0].substr(0, 15), "text Page Break");
}

TEST_F(GraphicsExporterTest, AnInactiveStoryIsDrawnAtHalfAlphaOverWhite) {
  SetParagraphs({u"body"});
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  // Checked before another story becomes active: the exporter starts with the body, which is the
  // active story, so red passes unchanged.
  EXPECT_EQ(exporter->GetActualColor(0xFFFF0000), 0xFFFF0000u);
  // This story is created without an anchor in the body, so it does not count as part of it.
  TdxTextBoxContentType& other = *TdxTextBoxContentType::CreateStory(Model);
  Model.SetActivePieceTable(other.PieceTable());
  EXPECT_TRUE(exporter->ShouldGrayContent());
  // Half alpha over white moves each channel halfway to FF: 00 becomes 7F and FF stays FF. Black
  // therefore turns grey, and red keeps its red channel while green and blue rise to 7F.
  EXPECT_EQ(exporter->GetActualColor(0xFF000000), 0xFF7F7F7Fu);
  EXPECT_EQ(exporter->GetActualColor(0xFFFF0000), 0xFFFF7F7Fu);
  // The story being edited keeps its colours.
  exporter->WithPieceTable(other.PieceTable(), [&] { EXPECT_FALSE(exporter->ShouldGrayContent()); });
  // The other story is still active here, so only this switch can have turned the graying off.
  exporter->SetDrawInactivePieceTableWithDifferentColor(false);
  EXPECT_FALSE(exporter->ShouldGrayContent());
}

TEST_F(GraphicsExporterTest, ATextBoxOfTheBodyCountsAsTheBody) {
  SetParagraphs({u"body"});
  TdxTextBoxContentType* textBox = nullptr;
  Update([&] {
    // The anchor at position 2 splits "body" in the middle and ties the text box to the body.
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(2);
    textBox = TdxTextBoxContentType::CreateStory(Model);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, *textBox));
  });
  // The active story is now the text box and not the body being exported, yet nothing is grayed,
  // because the box belongs to the body.
  Model.SetActivePieceTable(textBox->PieceTable());
  const auto exporter = MakeExporter();
  EXPECT_FALSE(exporter->ShouldGrayContent());
}

class NestedTextBoxesPaintTest : public GraphicsExporterTest, public ::testing::WithParamInterface<TNestedBoxMarkup> {};

// Each box paints its own rows and then the boxes in it, three deep, in the body's colours.
TEST_P(NestedTextBoxesPaintTest, ABoxInABoxPaintsItsRowsAsTheBody) {
  // The same three levels are loaded from each markup, so every format has to lead to the same
  // painting.
  LoadNestedTextBoxes(Model, GetParam(), 3);
  const auto exporter = MakeExporter();
  ExportFirstPage(*exporter);
  // Fills, lines and other entries are dropped, leaving the order of the texts alone.
  std::erase_if(Painter.Sequence, [](const std::string& AEntry) { return !AEntry.starts_with("text "); });
  ASSERT_FALSE(Painter.Sequence.empty());
  // The innermost box has to come last; painting a box's inner boxes before its own rows would
  // move this entry forward.
  EXPECT_EQ(Painter.Sequence.back(), "text L3");
  // The expected list is as long as the recorded one, so this asks for black in every text without
  // fixing how many there are. A box taken for an inactive story would be recorded in a lighter
  // colour.
  EXPECT_EQ(Painter.TextColors, std::vector<TdxAlphaColor>(Painter.TextColors.size(), TdxAlphaColors::Black));
}
INSTANTIATE_TEST_SUITE_P(Markups, NestedTextBoxesPaintTest,
                         ::testing::Values(TNestedBoxMarkup::DrawingML, TNestedBoxMarkup::Vml, TNestedBoxMarkup::Rtf));

TEST_F(GraphicsExporterTest, TextUnderTheReadableHeightBecomesAHatchBarAndItsMarksVanish) {
  SetParagraphs({u"a"});
  FormatAll();
  const auto exporter = MakeExporter<TdxScreenOptimizedGraphicsDocumentLayoutExporter>(1.0f);
  exporter->SetShowWhitespace(true);
  exporter->SetMinReadableTextHeight(6);
  // 2 pixels at 96 DPI are 6.25 units, rounded up.
  EXPECT_EQ(exporter->Pixel(), 7);
  TdxTextBox small;
  // This box is 5 units high, one less than the limit of 6. The readable one below is exactly 6
  // high and is drawn as text, so the limit itself still counts as readable.
  small.SetBounds({0, 100, 50, 105});
  TdxParagraphMarkBox smallMark;
  smallMark.SetBounds({50, 100, 60, 105});
  exporter->ExportTextBox(small);
  exporter->ExportParagraphMarkBox(smallMark);
  // The bar runs from 0 to 50, the width of the text box. The mark's box from 50 to 60 adds
  // nothing, although whitespace is shown.
  EXPECT_EQ(Painter.Log, (S{"hatch 0,107,50,108"}));

  Painter.Log.clear();
  TdxTextBox readable;
  readable.SetBounds({0, 100, 50, 106});
  exporter->ExportTextBox(readable);
  EXPECT_EQ(Painter.Only("text").size(), 1u);
  EXPECT_TRUE(Painter.Only("hatch").empty());
}

TEST_F(GraphicsExporterTest, TheErrorPenIsRedWithoutASpellChecker) {
  SetParagraphs({u"a"});
  const auto exporter = MakeExporter<TdxScreenOptimizedGraphicsDocumentLayoutExporterNoLineNumbers>(1.0f);
  EXPECT_EQ(exporter->ErrorWavyLinePen().Color(), 0xFFFF0000u);
}

// One layout unit (300 to the inch, 0.32 pixels at 96 DPI) at the view's scale, in whole
// pixels: up to one pixel the pen is the one-pixel pen (width 0).
TEST_F(GraphicsExporterTest, TheErrorPenIsWholeDevicePixelsWide) {
  SetParagraphs({u"a"});
  const struct {
    float Scale;
    // The width is in layout units, so whole pixels are divided by the pixels per unit. At scale 5
    // a unit is 1.6 pixels, rounded to 2, and 2 / 1.6 = 1.25. At scale 10 it is 3.2 pixels,
    // rounded to 3, and 3 / 3.2 = 0.9375. At scale 4 it is 1.28 pixels, which rounds to 1 and
    // gives the pen of width 0.
    float Width;
  } cases[] = {{1.0f, 0}, {1.1f, 0}, {4.0f, 0}, {5.0f, 1.25f}, {10.0f, 0.9375f}};
  for (const auto& c : cases) {
    const auto exporter = MakeExporter<TdxScreenOptimizedGraphicsDocumentLayoutExporter>(c.Scale);
    EXPECT_FLOAT_EQ(exporter->ErrorWavyLinePen().Width(), c.Width) << c.Scale;
  }
}

TEST_F(GraphicsExporterTest, ATableRowsBackgroundFillsOnlyTheRowAndCellShadingItsCell) {
  SetParagraphs({u""});
  TdxTable& table = InsertTable(0, 1, 2);
  Update([&] {
    // The table's colour is expected over the whole row, while the second cell's own colour gets a
    // fill of its own with that cell's background bounds.
    table.Properties().SetBackgroundColor(0xFF00FF00);
    Cell(table, 0, 1).Properties().SetBackgroundColor(0xFF0000FF);
  });
  const auto exporter = MakeExporter<TExposed<TdxGraphicsDocumentLayoutExporter>>();
  ExportFirstPage(*exporter);
  const TdxTableViewInfo& info = *Pages().First()->Areas().First()->Columns().First()->GetInnerTables()->GetItem(0);
  const TdxRect row = info.Rows().GetItem(0)->GetBounds();
  const TdxRect cell = info.Cells().GetItem(1)->GetBackgroundBounds();
  const S fills = Painter.Only("fill");
  // The fills are searched rather than compared as a list, so neither their order nor further
  // fills matter here.
  EXPECT_NE(std::find(fills.begin(), fills.end(), "fill " + RectText(row)), fills.end());
  EXPECT_NE(std::find(fills.begin(), fills.end(), "fill " + RectText(cell)), fills.end());
}

TEST_F(GraphicsExporterTest, ObjectsBehindTheTextComeFirstThenTheTextThenTheOthersByZOrderThenFrames) {
  SetExactly12pt();
  SetParagraphs({u"first", u"framed", u"second"});
  // Adds a filled shape one inch square. The last digit of the fill colour repeats the Z-order, so
  // a log entry tells which shape it came from.
  const auto shape = [&](int32_t ALogPosition, int32_t AZOrder, bool ABehind, TdxAlphaColor AFill) {
    Update([&] {
      TdxFloatingObjectAnchorRun& run = *Story().InsertFloatingObjectAnchor(ALogPosition);
      TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
      properties.SetActualSize({1440, 1440});
      // Without wrapping, the shapes do not push the text aside, so each paragraph stays a single
      // text entry.
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::None);
      properties.SetIsBehindDoc(ABehind);
      properties.SetZOrder(AZOrder);
      run.GetShape().SetFillColor(AFill);
    });
  };
  // The shapes are inserted with falling Z-orders at the same position, so drawing them in
  // insertion order would give 3 before 2 and fail.
  shape(0, 3, false, 0xFF000003);
  shape(0, 2, false, 0xFF000002);
  shape(0, 1, true, 0xFF000001);
  Update([&] {
    // Anchors do not add paragraphs, so index 1 is still the one with "framed". Its text has to
    // leave the body's flow and come after the shapes, right behind its own shading.
    FrameParagraph(1);
    Paragraph(1).SetBackColor(0xFF0000AA);
  });
  const auto exporter = MakeExporter();
  ExportFirstPage(*exporter);
  EXPECT_EQ(Painter.Sequence, (S{"fill FF000001", "text first", "text second", "fill FF000002", "fill FF000003",
                                 "fill FF0000AA", "text framed"}));
}

// Which sides of a framed paragraph have a border, and how many lines and joints that draws.
struct TFrameBordersCase {
  const char* Name;
  bool Left, Top, Right, Bottom;
  // The expected numbers of side lines and corner joints. Both are drawn as fills in the border
  // colour, so the test can compare only their sum.
  int32_t Sides, Corners;
};

class FrameBordersTest : public GraphicsExporterTest, public ::testing::WithParamInterface<TFrameBordersCase> {};

TEST_P(FrameBordersTest, AFramedParagraphsBordersRunAlongItsFrameAndJoinAtItsCorners) {
  const TFrameBordersCase& c = GetParam();
  SetExactly12pt();
  SetParagraphs({u"first", u"framed"});
  Update([&] {
    FrameParagraph(1);
    TdxBorderInfo border;
    border.SetStyle(TdxBorderLineStyle::Single);
    border.SetWidth(20);
    border.SetColor(0xFF0000CC);
    // Sides without a flag are left untouched, and the colour is used nowhere else in the
    // document, so counting its fills counts border parts only.
    if (c.Left) Paragraph(1).SetLeftBorder(border);
    if (c.Top) Paragraph(1).SetTopBorder(border);
    if (c.Right) Paragraph(1).SetRightBorder(border);
    if (c.Bottom) Paragraph(1).SetBottomBorder(border);
  });
  const auto exporter = MakeExporter();
  ExportFirstPage(*exporter);
  // For the left and bottom borders this is 2 lines and 3 joints, 5 fills: the top left, bottom
  // left and bottom right corners each touch a bordered side. The top border alone gives 1 + 2 =
  // 3.
  EXPECT_EQ(std::count(Painter.Sequence.begin(), Painter.Sequence.end(), "fill FF0000CC"), c.Sides + c.Corners);
}

// A side is one line; a corner is drawn wherever a side with a border ends.
INSTANTIATE_TEST_SUITE_P(Sides, FrameBordersTest,
                         ::testing::Values(TFrameBordersCase{"LeftAndBottom", true, false, false, true, 2, 3},
                                           TFrameBordersCase{"AllFour", true, true, true, true, 4, 4},
                                           TFrameBordersCase{"TopOnly", false, true, false, false, 1, 2},
                                           TFrameBordersCase{"None", false, false, false, false, 0, 0}),
                         [](const ::testing::TestParamInfo<TFrameBordersCase>& AInfo) { return AInfo.param.Name; });

TEST_F(GraphicsExporterTest, AFramesShadingFillsItsRowsFromTheFramesTopToItsBottom) {
  SetExactly12pt();
  // Narrow enough for three rows in the one-inch frame.
  SetParagraphs({u"first", u"framed text runs over rows"});
  Update([&] {
    FrameParagraph(1);
    Paragraph(1).SetBackColor(0xFF0000AA);
  });
  const auto exporter = MakeExporter();
  ExportFirstPage(*exporter);
  // The frame is read only after the export, since formatting creates it. It has a layout of its
  // own, whose rows are compared below.
  const TdxParagraphFrameBox& frame = *Pages().First()->GetInnerParagraphFrames()->First();
  ASSERT_NE(frame.DocumentLayout(), nullptr);
  const TdxRowCollection& rows = FirstColumnRows(*frame.DocumentLayout()->Pages().First());
  // At least two rows are needed; with a single one, stretching the first row up and the last row
  // down could not be told apart.
  ASSERT_GT(rows.GetCount(), 1);
  const TdxRect content = frame.ContentBounds();
  S expected;
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRect& row = rows.GetItem(i)->Bounds();
    // The first row's fill starts at the frame's content top and the last one's ends at its
    // bottom, so no unshaded strip is left above or below the text. Rows in between keep their own
    // height, and all fills span the content width.
    const int32_t top = i == 0 ? content.Top : row.Top;
    const int32_t bottom = i == rows.GetCount() - 1 ? content.Bottom : row.Bottom;
    expected.push_back("fill " + RectText({content.Left, top, content.Right, bottom}));
  }
  EXPECT_EQ(Painter.Only("fill"), expected);
}

TEST_F(GraphicsExporterTest, EachParagraphOfAFrameKeepsItsOwnShading) {
  SetParagraphs({u"first", u"one", u"two"});
  SetExactly12pt();
  Update([&] {
    // Both paragraphs get identical frame settings and follow each other, so they share one frame,
    // as the count below confirms.
    FrameParagraph(1);
    FrameParagraph(2);
    Paragraph(1).SetBackColor(0xFF0000AA);
    Paragraph(2).SetBackColor(0xFF0000BB);
  });
  const auto exporter = MakeExporter();
  ExportFirstPage(*exporter);
  ASSERT_EQ(Pages().First()->GetInnerParagraphFrames()->GetCount(), 1);
  // The frame's shadings all come before its texts, so the second paragraph's fill cannot cover
  // the first one's text.
  EXPECT_EQ(Painter.Sequence, (S{"text first", "fill FF0000AA", "fill FF0000BB", "text one", "text two"}));
}

// A picture of 20 x 10 pixels in the model's image cache.
TdxOfficeImageReference NewPicture(TdxDocumentModel& AModel) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
  // The cache takes the image over, and the returned reference names its entry there. The local
  // pointer must not be used after the move.
  return TdxOfficeImageReference(&AModel.ImageCache(), AModel.ImageCache().FindOrAdd(std::move(image)));
}

class InlinePictureTest : public GraphicsExporterTest, public ::testing::WithParamInterface<int32_t> {};

// A picture no taller than its row keeps the page's clip; a taller one in a row of
// exactly 12 pt is clipped to the row, and the clip comes back afterwards.
TEST_P(InlinePictureTest, IsDrawnInItsBoxClippedToItsRow) {
  SetParagraphs({u"ab"});
  SetExactly12pt();
  Update([&] {
    TdxOfficeImageReference picture = NewPicture(Model);
    // The same scale goes in for both directions, so the picture keeps its proportions.
    Story().InsertInlinePicture(1, picture, GetParam(), GetParam());
  });
  const auto exporter = MakeExporter();
  // Taken before the export, so it can serve both as the clip expected for the small picture and
  // as the state to be restored.
  const TdxRectF pageClip = Painter.GetRectangularClipBounds();
  ExportFirstPage(*exporter);
  const TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  const TdxBox* picture = nullptr;
  // The picture sits between "a" and "b", so its box is searched for by type instead of relying on
  // an index.
  for (int32_t i = 0; i < row.Boxes().GetCount(); ++i)
    if (dynamic_cast<const TdxInlinePictureBox*>(row.Boxes().GetItem(i))) picture = row.Boxes().GetItem(i);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(Painter.Only("image"), (S{"image " + RectText(picture->Bounds())}));
  ASSERT_EQ(Painter.ImageClips.size(), 1u);
  const bool taller = picture->Bounds().Height() > row.Bounds().Height();
  // Makes sure that the two scales really cover both branches: 100 has to fit into the row and
  // 1000 has to exceed it. Otherwise the clip check could pass without testing anything.
  EXPECT_EQ(taller, GetParam() > 100);
  EXPECT_EQ(Painter.ImageClips[0], taller ? TdxGraphicsDocumentLayoutExporter::ToRectF(row.Bounds()) : pageClip);
  // The clip has to be back to the page's after the picture; otherwise everything drawn later
  // would be cut to this row.
  EXPECT_EQ(Painter.GetRectangularClipBounds(), pageClip);
}

INSTANTIATE_TEST_SUITE_P(Scales, InlinePictureTest, ::testing::Values(100, 1000));

template <class TParam>
class RotatedObjectExportTest : public GraphicsExporterTest, public ::testing::WithParamInterface<TParam> {
protected:
  // An object of 1 x 0.5 inch at the start of the body, turned by ADegrees.
  TdxFloatingObjectAnchorRun& TurnedObject(int32_t ADegrees) {
    // Inserts into the body, so callers wrap it in a model update and give the object its content
    // themselves.
    TdxFloatingObjectAnchorRun& run = *Story().InsertFloatingObjectAnchor(0);
    run.GetFloatingObjectProperties().SetActualSize({1440, 720});
    run.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    // Rotations are stored in 60000ths of a degree: 45 degrees become 2700000.
    run.FloatingObject().Shape().SetRotation(ADegrees * 60000);
    return run;
  }
  // Valid only once the page has been formatted, so it is called after ExportBody.
  const TdxFloatingObjectBox& Box() { return *Pages().First()->GetInnerFloatingObjects()->First(); }
  // The rotation entry for the box's centre.
  std::string Rotation(int32_t ADegrees) {
    const TdxRect& bounds = Box().Bounds();
    // The centre uses whole-number halves, so an odd width or height is rounded down.
    return "rotate " + std::to_string(bounds.Left + bounds.Width() / 2) + "," +
           std::to_string(bounds.Top + bounds.Height() / 2) + " by " + std::to_string(ADegrees);
  }
  // Pictures, rotations and the object's text, without the body's text.
  S Drawn() {
    S result;
    for (const std::string& entry : Painter.Log) {
      // Tested before the general "text " prefix, which it also matches. The entry is cut to its
      // start, so the expected lists need no further details; any other text belongs to the body
      // and is dropped.
      if (entry.rfind("text inside", 0) == 0)
        result.push_back("text inside");
      else if (entry.rfind("text ", 0) != 0)
        result.push_back(entry);
    }
    return result;
  }
  void ExportBody() {
    const auto exporter = MakeExporter();
    ExportFirstPage(*exporter);
  }
};

using TurnedPictureTest = RotatedObjectExportTest<int32_t>;

TEST_P(TurnedPictureTest, IsDrawnInsideItsRotationAboutItsCentre) {
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = TurnedObject(GetParam());
    // The picture is read from the model's cache, and its content belongs to the anchor run from
    // here on.
    run.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(run, NewPicture(Model)));
  });
  ExportBody();
  // The image is logged with the unturned content rectangle, because the turn comes from the
  // painter's transform and not from changed coordinates.
  const std::string image = "image " + RectText(Box().ContentBounds());
  // A whole turn pushes nothing.
  if (GetParam() % 360 == 0)
    EXPECT_EQ(Drawn(), (S{image}));
  else
    EXPECT_EQ(Drawn(), (S{Rotation(GetParam()), image, "pop"}));
  // Each pushed rotation has to be popped again, or the rest of the page would be turned as well.
  EXPECT_FALSE(Painter.GetHasTransform());
}

INSTANTIATE_TEST_SUITE_P(Degrees, TurnedPictureTest, ::testing::Values(30, 90, 360));

using TurnedTextBoxTest = RotatedObjectExportTest<bool>;

TEST_P(TurnedTextBoxTest, TextTurnsWithItsBoxUnlessUpright) {
  const bool upright = GetParam();
  SetParagraphs({u"body"});
  Update([&] {
    TdxFloatingObjectAnchorRun& run = TurnedObject(45);
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, textBox);
    // Upright is set before the content moves into the run, since the local pointer is empty
    // afterwards.
    content->TextBoxProperties().SetUpright(upright);
    run.SetContent(std::move(content));
    // The text goes into the box's own story, not the body, so it is exported as part of the
    // turned object.
    static_cast<TdxPieceTable&>(*textBox.PieceTable()).InsertText(0, u"inside");
  });
  ExportBody();
  // An upright box still turns its shape, but the rotation is popped before the text is drawn.
  // Otherwise the text is drawn between the rotation and the pop and turns with the box.
  if (upright)
    EXPECT_EQ(Drawn(), (S{Rotation(45), "pop", "text inside"}));
  else
    EXPECT_EQ(Drawn(), (S{Rotation(45), "text inside", "pop"}));
}

// Bool() runs the test for false and for true, so both orders of text and pop are covered.
INSTANTIATE_TEST_SUITE_P(Upright, TurnedTextBoxTest, ::testing::Bool());

}  // namespace
}  // namespace velmo::test
