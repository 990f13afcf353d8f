// A test view painted through the control's paint order on the Qt canvas at 96 DPI,
// 300 layout units to the inch.
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/support/RecordingScrollBar.h"
#include "view/support/TestDocumentLayoutProvider.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <utility>
#include <vector>

namespace velmo::test {
namespace {

// A mid grey that none of the colour predicates below accepts: 128 just misses the limit of
// IsDark, and its blue is too low for IsSelection. Unpainted areas therefore never add to a count.
constexpr QRgb Backdrop = 0xFF808080;

int32_t Red(QRgb APixel) { return qRed(APixel); }
bool IsDark(QRgb APixel) { return qRed(APixel) < 128 && qGreen(APixel) < 128 && qBlue(APixel) < 128; }
bool IsRed(QRgb APixel) { return Red(APixel) > 180 && qGreen(APixel) < 100 && qBlue(APixel) < 100; }
// The selection's translucent blue over white paper.
bool IsSelection(QRgb APixel) { return qBlue(APixel) > 180 && qRed(APixel) < 200 && qRed(APixel) > 100; }

// Joins the test view and control to a Qt canvas and paints them into an image. Tests set up the
// text, call Show to lay it out, then Paint, as often as they need, to get pixels to compare or
// count.
class ViewPainterPixelsTest : public TViewTest {
protected:
  ViewPainterPixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
    Control.SetDocumentLayout(&ApiLayout);
  }
  // The control holds a pointer to ApiLayout, a member of this fixture, so it is detached before
  // the members are destroyed.
  ~ViewPainterPixelsTest() override {
    Control.SetDocumentLayout(nullptr);
    Control.SetScrollBars(nullptr, nullptr);
    SetCanvasFactory(nullptr);
  }

  // Lays everything out and finishes it, in a viewport of 3000 x 3600 layout units.
  void Show() {
    // Rows are formatted until the formatter reports Finish, and only then do the pages get their
    // final formatting, which works on the complete set of pages.
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(View->DocumentLayout()).FormatPages(View->DocumentLayout().Pages());
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 3600));
    Provider.RaiseDocumentLayoutInvalidated(0);
  }
  // AClip: the device clip in pixels, as the window's paint region gives it.
  QImage Paint(const TdxCaret* ACaret = nullptr, std::optional<TdxRectF> AClip = std::nullopt) {
    // The size matches the viewport set in Show: 3000 layout units at 300 to the inch are 10
    // inches, or 960 pixels at 96 DPI, and 3600 units are 1152 pixels.
    QImage image(960, 1152, QImage::Format_ARGB32_Premultiplied);
    image.fill(Backdrop);
    QPainter qt(&image);
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
    // Set before the paint pass starts, so the clip is in force for whatever the pass draws.
    if (AClip) graphics.SetClipRegion(TdxRegion::FromRect(*AClip));
    TdxCustomMarkExporter marks;
    TzaDiveDizuViewPaintPass(Control).Draw(graphics, Painter, ACaret, &marks);
    return image;
  }
  // Takes a plain function pointer, so a lambda passed here must not capture anything.
  static int32_t Count(const QImage& AImage, bool (*APredicate)(QRgb)) {
    int32_t count = 0;
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (APredicate(AImage.pixel(x, y))) ++count;
    return count;
  }
  TdxCharacterProperties& Properties(int32_t ARun) { return *Run(ARun).GetCharacterProperties(); }

  TTestDocumentLayoutProvider Provider{Model(), &View->DocumentLayout()};
  TzaDiveDizuDocumentLayout ApiLayout{Provider};
  TzaDiveDizuViewPainter Painter{*View};
};

TEST_F(ViewPainterPixelsTest, APageIsPaperWithItsTextOnIt) {
  SetParagraphs({u"Lorem ipsum dolor sit amet"});
  Show();
  const QImage image = Paint();
  EXPECT_GT(Count(image, IsDark), 50);
  EXPECT_GT(Count(image, [](QRgb APixel) { return APixel == 0xFFFFFFFF; }), 100000);
}

// A table of contents' line: the dots of a right tab reach the page number, ending less than
// two dots before it, at a tab five inches from the margin.
TEST_F(ViewPainterPixelsTest, TabLeaderDotsReachTheRightAlignedPageNumber) {
  SetParagraphs({u"Intro\t12"});
  Update([&] {
    Paragraph(0).SetOwnTabs(
        TdxTabFormattingInfo({TdxTabInfo(7200, TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots)}));
  });
  Show();
  const QImage image = Paint();
  // The runs of columns with ink, left to right.
  std::vector<std::pair<int, int>> runs;
  // Each run is a half-open range of columns: ink in columns 10, 11 and 13 gives {10, 12} and {13,
  // 14}. The backdrop has to be excluded by name because its grey of 128 would pass as ink.
  for (int x = 0; x < image.width(); ++x) {
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
      ink = image.pixel(x, y) != Backdrop && qGray(image.pixel(x, y)) < 200;
    if (!ink) continue;
    if (!runs.empty() && runs.back().second == x)
      ++runs.back().second;
    else
      runs.push_back({x, x + 1});
  }
  // From the right: the number's strokes, then the last of the narrow dots.
  size_t last = runs.size();
  while (last > 0 && runs[last - 1].second - runs[last - 1].first > 2) --last;
  // The loop stepped back over the runs wider than two columns, so last is now the index of the
  // number's first stroke and last - 1 that of the final dot. Having more than 20 runs before it
  // also keeps the index last - 11 below in range.
  ASSERT_GT(last, 20u);
  const int numberLeft = runs[last].first;
  const int lastDotRight = runs[last - 1].second;
  // Averaged over ten gaps, since dots placed on whole pixels can be unevenly spaced.
  const double pitch = (runs[last - 1].first - runs[last - 11].first) / 10.0;
  EXPECT_LT(numberLeft - lastDotRight, 2 * pitch) << numberLeft << " " << lastDotRight << " " << pitch;
}

TEST_F(ViewPainterPixelsTest, NothingIsDrawnOutsideTheWindowsPaintRegion) {
  SetParagraphs({u"Lorem ipsum dolor sit amet, consectetur adipiscing elit"});
  Select(0, 20);
  Show();
  const QImage image = Paint(nullptr, TdxRectF{0, 0, 300, 1152});
  int32_t inside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (x >= 300) {
        // An assertion that stops the test at the first stray pixel, instead of reporting up to
        // 660 columns of them.
        ASSERT_EQ(image.pixel(x, y), Backdrop) << x << "," << y;
      } else if (IsDark(image.pixel(x, y))) {
        ++inside;
      }
    }
  // Without this a paint that drew nothing would pass.
  EXPECT_GT(inside, 20);
}

TEST_F(ViewPainterPixelsTest, AHandlerThatClearsThePainterLeavesThePageBlankWhileTheSelectionIsDrawn) {
  SetParagraphs({u"Lorem ipsum dolor sit amet"});
  Show();
  Select(0, 11);
  std::vector<int32_t> pages;
  bool emptyInside = true;
  Control.OnBeforePagePaint = [&](void*, TzaDiveDizuBeforePagePaintEventArgs& AArgs) {
    pages.push_back(AArgs.PageIndex());
    emptyInside = emptyInside && !AArgs.Page() && !AArgs.Canvas();
    // Taking the painter away suppresses the page's contents but not the selection, which the
    // counts below tell apart: the selection's blue is above 180, so it is not counted as dark.
    AArgs.SetPainter(nullptr);
  };
  const QImage image = Paint();
  // The handler ran exactly once, for page index 0.
  EXPECT_EQ(pages, std::vector<int32_t>{0});
  EXPECT_TRUE(emptyInside);
  EXPECT_EQ(Count(image, IsDark), 0);
  EXPECT_GT(Count(image, IsSelection), 200);
}

TEST_F(ViewPainterPixelsTest, AHandlerThatKeepsThePainterSeesNeitherPageNorCanvasYet) {
  SetParagraphs({u"Lorem ipsum"});
  Show();
  bool emptyInside = true;
  Control.OnBeforePagePaint = [&](void*, TzaDiveDizuBeforePagePaintEventArgs& AArgs) {
    emptyInside = emptyInside && AArgs.Painter() && !AArgs.Page() && !AArgs.Canvas();
  };
  const QImage image = Paint();
  EXPECT_TRUE(emptyInside);
  EXPECT_GT(Count(image, IsDark), 20);
}

TEST_F(ViewPainterPixelsTest, AtHalfZoomTheReadableHeightDoublesAndSuchRowsLoseTheirUnderlines) {
  SetParagraphs({u"tiny underlined words"});
  Update([&] {
    // A double size of 10 is 5 points, about 21 layout units, which places the row between the two
    // readable heights, 19 and 38. The red underline can then be counted apart from the dark text.
    for (int32_t run = 0; run < Story().GetRuns()->GetCount(); ++run) {
      Properties(run).SetDoubleFontSize(10);
      Properties(run).SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
      Properties(run).SetUnderlineColor(0xFFFF0000);
    }
    // Paragraph spacing is removed so that the row's height comes from the small text alone.
    Paragraph(0).SetSpacingBefore(0);
    Paragraph(0).SetSpacingAfter(0);
    Paragraph(0).SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  });
  Show();
  const QImage full = Paint();
  const int32_t fullHeight = Painter.MinReadableTextHeight();
  // 6 pixels at 96 DPI in 300-DPI layout units.
  EXPECT_EQ(fullHeight, 19);
  View->SetZoomFactor(0.5f);
  Provider.RaiseDocumentLayoutInvalidated(0);
  const QImage half = Paint();
  // On screen the limit stays at 6 pixels; at half zoom that is 12 unzoomed pixels, or 37.5 layout
  // units, rounded to 38.
  EXPECT_EQ(Painter.MinReadableTextHeight(), 38);
  const int32_t rowHeight = Rows().First()->Bounds().Height();
  // The premise of the test: the row is readable at full size and too low at half zoom. With
  // another row height the underline counts would prove nothing.
  ASSERT_GE(rowHeight, fullHeight);
  ASSERT_LT(rowHeight, 38);
  EXPECT_GT(Count(full, IsRed), 10);
  EXPECT_EQ(Count(half, IsRed), 0);
  // The text is still there, as hatch bars.
  EXPECT_GT(Count(half, IsDark), 10);
}

TEST_F(ViewPainterPixelsTest, ScrolledHorizontallyContentMarksAndCaretMoveByTheSamePixels) {
  Update([&] { Model().FormattingMarkVisibilityOptions().SetShowHiddenText(true); });
  SetParagraphs({u"visible hidden visible"});
  // "visible " is eight characters long, so the split falls just before "hidden".
  Split(0, 0, 8);
  Update([&] { Properties(1).SetHidden(true); });
  Show();
  TRecordingScrollBar horizontal;
  Control.SetScrollBars(&horizontal, nullptr);
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Character);
  TdxCaret caret;
  // Two pixels wide over the first row, in the page's layout units.
  const TdxRect row = Rows().First()->Bounds();
  caret.SetBounds({row.Left, row.Top, row.Left + 6, row.Bottom});
  caret.SetHidden(false);
  ASSERT_NE(View->CaretPosition().PageViewInfo(), nullptr);
  const QImage before = Paint(&caret);
  // Compares with a painting without the caret, because a caret that was never drawn would also
  // seem to move correctly.
  EXPECT_NE(before, Paint()) << "the caret is drawn";
  // 300 layout units are 96 pixels.
  View->PageViewInfoGenerator().SetLeftInvisibleWidth(300);
  // The offset is a whole number of pixels, so scrolling causes no different smoothing and the
  // images can be compared exactly.
  ASSERT_EQ(View->GetPhysicalLeftInvisibleWidth(), 300);
  const QImage after = Paint(&caret);
  int32_t compared = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x + 96 < before.width(); ++x) {
      // Content moves left by 96 pixels: column 0 after scrolling shows what was in column 96. The
      // loop ends at column 863, as the last 96 columns have no counterpart in the first image.
      ASSERT_EQ(after.pixel(x, y), before.pixel(x + 96, y)) << x << "," << y;
      ++compared;
    }
  EXPECT_GT(compared, 0);
  EXPECT_GT(Count(before, IsDark), 50);
}

TEST_F(ViewPainterPixelsTest, DrawingAReversibleLineOrFrameTwiceRestoresThePixels) {
  SetParagraphs({u"Lorem ipsum dolor sit amet"});
  Show();
  const QImage original = Paint();
  TdxPageViewInfo& page = *View->GetPageViewInfos().First();
  const std::vector<std::function<void(TdxGraphics&)>> drawings{
      [&](TdxGraphics& AGraphics) { Painter.DrawReversibleHorizontalLineAtPage(AGraphics, 400, page); },
      [&](TdxGraphics& AGraphics) { Painter.DrawReversibleVerticalLineAtPage(AGraphics, 500, page); },
      [&](TdxGraphics& AGraphics) { Painter.DrawReversibleFrameAtPage(AGraphics, {300, 300, 900, 700}, page); }};
  for (const auto& draw : drawings) {
    // A fresh copy for each drawing, so one that failed to restore its pixels cannot disturb the
    // next.
    QImage image = original;
    const auto drawOnce = [&] {
      QPainter qt(&image);
      TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
      // Must stay alive during the draw, since the positions are in layout units: the line at 400
      // belongs 128 pixels into the page. Declared last, it is destroyed before the graphics it
      // refers to.
      const TdxGraphicsToLayoutUnitsModifier modifier(graphics, View->GetLayoutUnitConverter());
      draw(graphics);
    };
    drawOnce();
    // Guards against a drawing that changes nothing, which would trivially pass the restore check.
    EXPECT_NE(image, original);
    drawOnce();
    EXPECT_EQ(image, original);
  }
}

}  // namespace
}  // namespace velmo::test
