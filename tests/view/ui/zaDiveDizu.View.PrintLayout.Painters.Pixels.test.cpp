// The print layout view painted through the control's paint order on the Qt canvas at
// 96 DPI: letter pages of 816 x 1056 pixels, outlined, with the header decorations while
// a header is edited.
#include "view/zaDiveDizu.View.PrintLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/PrintLayoutViewTestSupport.h"
#include "view/support/TestDocumentLayoutProvider.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace velmo::test {
namespace {

using H = TzaDiveDizuHeaderFooterType;

// Opaque mid grey laid down before painting. The outline check further down relies on its value: a
// pixel counts as darkened when its red falls below 0x80.
constexpr QRgb Backdrop = 0xFF808080;

// Each channel may differ by at most 11, so a channel of 128 matches 117 to 139. The alpha byte of
// AColor is not compared.
bool Near(QRgb APixel, TdxAlphaColor AColor) {
  const auto channel = [](uint32_t AValue, int AShift) { return static_cast<int>((AValue >> AShift) & 0xFF); };
  return std::abs(qRed(APixel) - channel(AColor, 16)) < 12 && std::abs(qGreen(APixel) - channel(AColor, 8)) < 12 &&
         std::abs(qBlue(APixel) - channel(AColor, 0)) < 12;
}

// Provider, ApiLayout and Painter are built in declaration order, before the constructor's body
// runs, so the control is given a layout that already exists.
class PrintLayoutPixelsTest : public TPrintLayoutViewTest {
protected:
  PrintLayoutPixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
    Control.SetDocumentLayout(&ApiLayout);
  }
  ~PrintLayoutPixelsTest() override {
    // The control belongs to the base fixture and outlives ApiLayout, so it has to let go of the
    // layout here, while the member is still alive.
    Control.SetDocumentLayout(nullptr);
    SetCanvasFactory(nullptr);
  }

  // Two letter pages side by side, 1920 x 1152 pixels.
  QImage Show() {
    // At 300 units to the inch and 96 pixels to the inch, 6000 units are 1920 pixels and 3600
    // units are 1152, the size of the image below.
    FormatAndShow(6000);
    View.PerformResize(TdxRect::CreateSize(0, 0, 6000, 3600));
    Provider.RaiseDocumentLayoutInvalidated(0);
    QImage image(1920, 1152, QImage::Format_ARGB32_Premultiplied);
    image.fill(Backdrop);
    QPainter qt(&image);
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
    TdxCustomMarkExporter marks;
    TzaDiveDizuViewPaintPass(Control).Draw(graphics, *Painter, nullptr, &marks);
    return image;
  }
  int32_t Pixels(int32_t AValue) { return View.GetLayoutUnitConverter().LayoutUnitsToPixels(AValue, 96); }
  // The page's edges and the header's bottom in pixels.
  struct TPageGeometry {
    int32_t Left, Right, HeaderBottom, FooterTop;
  };
  // Valid after Show, which fills the page view infos. Header and footer bounds are measured from
  // the page's top, so the client top is added before the sum is converted. A page without a
  // header or footer gets -1, which the tests assert.
  TPageGeometry Geometry(int32_t APage) {
    const TdxPageViewInfo& info = *View.GetPageViewInfos().GetItem(APage);
    const TdxPage& page = *info.Page();
    const TdxRect& client = info.ClientBounds();
    return {Pixels(client.Left), Pixels(client.Right),
            page.Header() ? Pixels(client.Top + page.Header()->Bounds().Bottom) : -1,
            page.Footer() ? Pixels(client.Top + page.Footer()->Bounds().Top) : -1};
  }
  // The right and bottom edges are exclusive. The rectangle is cut to the image, so callers may
  // pass one that reaches past it, and an inverted one counts 0.
  static int32_t Count(const QImage& AImage, const TdxRect& ARect, TdxAlphaColor AColor) {
    int32_t count = 0;
    for (int y = std::max(0, ARect.Top); y < std::min(AImage.height(), ARect.Bottom); ++y)
      for (int x = std::max(0, ARect.Left); x < std::min(AImage.width(), ARect.Right); ++x)
        if (Near(AImage.pixel(x, y), AColor)) ++count;
    return count;
  }
  static int32_t CountAll(const QImage& AImage, TdxAlphaColor AColor) {
    return Count(AImage, {0, 0, AImage.width(), AImage.height()}, AColor);
  }

  TTestDocumentLayoutProvider Provider{Model(), &View.DocumentLayout()};
  TzaDiveDizuDocumentLayout ApiLayout{Provider};
  std::unique_ptr<TzaDiveDizuViewPainter> Painter = View.CreatePainter();
};

TEST_F(PrintLayoutPixelsTest, AnEditedHeaderShowsADashedLineAtItsBottomWithItsCaptionTab) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header text"});
  SetPages(1);
  Activate(header);
  const QImage image = Show();
  const TPageGeometry page = Geometry(0);
  ASSERT_GT(page.HeaderBottom, 0);
  ASSERT_EQ(page.FooterTop, -1);

  // A pen two pixels wide on the header's bottom, from 2 pixels inside the page's left edge
  // to 2 beyond its right edge, dashed: coloured and uncoloured stretches alternate.
  const int32_t y = page.HeaderBottom;
  // Rows y - 1 and y are counted. The 100 pixels left out at both sides keep the line's ends and
  // the page's edges from upsetting the proportion.
  const int32_t onLine =
      Count(image, {page.Left + 100, y - 1, page.Right - 100, y + 1}, TdxHeaderFooterMarkColors::Line);
  // For a page 816 pixels wide this is 2 * 616 = 1232, so between 617 and 1107 pixels must be
  // coloured. A missing line fails the lower limit and a solid one the upper.
  const int32_t area = 2 * (page.Right - page.Left - 200);
  EXPECT_GT(onLine, area / 2);
  EXPECT_LT(onLine, area * 9 / 10);
  // Rows y - 6 to y - 3 and y + 1 to y + 3 must be free of the line's colour. Row y - 2 is in
  // neither count, which leaves a row for rounding.
  EXPECT_EQ(Count(image, {page.Left + 100, y - 6, page.Right - 100, y - 2}, TdxHeaderFooterMarkColors::Line), 0);
  EXPECT_EQ(Count(image, {page.Left + 100, y + 1, page.Right - 100, y + 4}, TdxHeaderFooterMarkColors::Line), 0);
  EXPECT_EQ(Count(image, {page.Right + 3, y - 3, page.Right + 20, y + 3}, TdxHeaderFooterMarkColors::Line), 0);

  // The tab hangs below the line's left end: mark colour with Carlito text on it.
  const TdxRect tab{page.Left, y + 1, page.Left + 160, y + 30};
  EXPECT_GT(Count(image, tab, TdxHeaderFooterMarkColors::MarkBack), 300);
  // Pixels blended between the text and tab colours can fall outside Near's tolerance, so the text
  // needs far fewer matches than the tab.
  EXPECT_GT(Count(image, tab, TdxHeaderFooterMarkColors::MarkText), 20);
  // Only one tab: the header is not linked to a previous section.
  EXPECT_EQ(Count(image, {page.Left + 200, y + 1, page.Right + 20, y + 30}, TdxHeaderFooterMarkColors::MarkBack), 0);
  // No footer, no footer line.
  EXPECT_EQ(Count(image, {page.Left, y + 40, page.Right + 20, 1152}, TdxHeaderFooterMarkColors::Line), 0);
  // The page's outline: one layout unit, a third of a pixel, of black.
  const QRgb edge = std::min(
      {image.pixel(page.Left - 1, y + 200), image.pixel(page.Left, y + 200), image.pixel(page.Left + 1, y + 200)});
  // With equal alpha, the smallest packed value is the one with the least red, so this tests the
  // darkest of the three columns around the edge. Row y + 200 is well below the tab. Equal red and
  // blue rule out a tint from the decorations.
  EXPECT_LT(qRed(edge), 0x80);
  EXPECT_EQ(qRed(edge), qBlue(edge));
}

// The mirror image of the header case: the line lies on the footer's top and the tab is looked for
// in the rows above it.
TEST_F(PrintLayoutPixelsTest, AnEditedFooterShowsItsLineAtItsTopWithTheTabAboveIt) {
  TdxPieceTable& footer = AddFooter(H::Odd, {u"Footer text"});
  SetPages(1);
  Activate(footer);
  const QImage image = Show();
  const TPageGeometry page = Geometry(0);
  ASSERT_EQ(page.HeaderBottom, -1);
  ASSERT_GT(page.FooterTop, 0);
  const int32_t y = page.FooterTop;
  // The strip is two rows high, so its width alone is half its area: the same lower limit as for
  // the header's line.
  EXPECT_GT(Count(image, {page.Left + 100, y - 1, page.Right - 100, y + 1}, TdxHeaderFooterMarkColors::Line),
            page.Right - page.Left - 200);
  EXPECT_GT(Count(image, {page.Left, y - 30, page.Left + 160, y - 1}, TdxHeaderFooterMarkColors::MarkBack), 300);
  EXPECT_EQ(Count(image, {page.Left, y + 1, page.Right + 20, 1152}, TdxHeaderFooterMarkColors::MarkBack), 0);
  EXPECT_EQ(Count(image, {page.Left, 0, page.Right + 20, y - 40}, TdxHeaderFooterMarkColors::Line), 0);
}

// Activate is not called here, so the body stays the edited text although the pages have both a
// header and a footer.
TEST_F(PrintLayoutPixelsTest, WhileTheBodyIsEditedNoPageIsDecorated) {
  AddHeader(H::Odd, {u"Header text"});
  AddFooter(H::Odd, {u"Footer text"});
  SetPages(2);
  const QImage image = Show();
  // Two pages must really be shown, or the zero counts below would prove nothing.
  ASSERT_EQ(View.GetPageViewInfos().GetCount(), 2);
  EXPECT_EQ(CountAll(image, TdxHeaderFooterMarkColors::Line), 0);
  EXPECT_EQ(CountAll(image, TdxHeaderFooterMarkColors::MarkBack), 0);
}

TEST_F(PrintLayoutPixelsTest, ALinkedHeaderOfTheNextSectionShowsSameAsPreviousAtTheLinesRightEnd) {
  TdxPieceTable& header = AddHeader(H::Odd, {u"Header text"});
  SetPages(2);
  // With the paragraph's own page break off, the section inserted at its start is what begins the
  // second page. The page count after Show confirms it.
  Update([&] { Story().GetParagraphs()->GetItem(1)->SetPageBreakBefore(false); });
  Model().InsertSection(Story().GetParagraphs()->GetItem(1)->GetLogPosition());
  ASSERT_EQ(Model().GetSections()->GetCount(), 2);
  // The new section has no odd header of its own and uses the first section's, so editing that one
  // header decorates both pages.
  ASSERT_TRUE(Section(1).Headers().IsLinkedToPrevious(H::Odd));
  Activate(header);
  const QImage image = Show();
  ASSERT_EQ(View.GetPageViewInfos().GetCount(), 2);
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TPageGeometry page = Geometry(i);
    // The strip covers the last 200 pixels of the line, clear of the caption tab at the left end,
    // so mark colour here comes from the link tab.
    const TdxRect rightEnd{page.Right - 200, page.HeaderBottom + 1, page.Right + 10, page.HeaderBottom + 30};
    const int32_t linkTab = Count(image, rightEnd, TdxHeaderFooterMarkColors::MarkBack);
    // The first section has no section before it to be linked to, so its page must have no tab at
    // this end.
    if (i == 0)
      EXPECT_EQ(linkTab, 0);
    else
      EXPECT_GT(linkTab, 300);
  }
}

}  // namespace
}  // namespace velmo::test
