// The simple and draft views painted through the control's paint order on the Qt canvas
// at 96 DPI, 300 layout units to the inch.
#include "layout/zaDiveDizu.LayoutEngine.BoundsCalculators.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/TestNonPrintViews.h"
#include "view/support/TestDocumentLayoutProvider.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

constexpr QRgb Backdrop = 0xFF808080;
constexpr TdxAlphaColor PageRed = 0xFFFF0000;

bool IsDark(QRgb APixel) { return qRed(APixel) < 128 && qGreen(APixel) < 128 && qBlue(APixel) < 128; }
bool IsRed(QRgb APixel) { return qRed(APixel) > 180 && qGreen(APixel) < 100 && qBlue(APixel) < 100; }

class NonPrintViewPixelsTest : public TNonPrintViewTest {
protected:
  NonPrintViewPixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
  }
  ~NonPrintViewPixelsTest() override {
    Control.SetDocumentLayout(nullptr);
    SetCanvasFactory(nullptr);
  }

  // Lays the view of AType out over 10 x 6 inches and paints it: the surround by the
  // control's background painter, then the view painter.
  QImage Paint(TzaDiveDizuViewType AType) {
    QImage image(960, 576, QImage::Format_ARGB32_Premultiplied);
    image.fill(Backdrop);
    PaintOn(image, AType, image.rect());
    return image;
  }
  // The same paint limited to AArea, as a window repaints only the area asked for.
  void PaintOn(QImage& AImage, TzaDiveDizuViewType AType, const QRect& AArea) {
    TzaDiveDizuView& view = Show(AType, 3000, 1800);
    FormatAll(view.FormattingController());
    TdxParagraphFinalFormatter(view.DocumentLayout()).FormatPages(view.DocumentLayout().Pages());
    view.PerformResize(view.GetBounds());
    TTestDocumentLayoutProvider provider(Model(), &view.DocumentLayout());
    TzaDiveDizuDocumentLayout layout(provider);
    Control.SetDocumentLayout(&layout);
    provider.RaiseDocumentLayoutInvalidated(0);
    {
      QPainter qt(&AImage);
      qt.setClipRect(AArea);
      TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
      graphics.SetClipRect({static_cast<float>(AArea.left()), static_cast<float>(AArea.top()),
                            static_cast<float>(AArea.right() + 1), static_cast<float>(AArea.bottom() + 1)});
      {
        const TdxGraphicsToLayoutUnitsModifier modifier(graphics, view.GetLayoutUnitConverter());
        Control.GetBackgroundPainter()->Draw(graphics, view.GetBounds());
      }
      const std::unique_ptr<TzaDiveDizuViewPainter> painter = view.CreatePainter();
      TdxCustomMarkExporter marks;
      TzaDiveDizuViewPaintPass(Control).Draw(graphics, *painter, nullptr, &marks);
    }
    Control.SetDocumentLayout(nullptr);
  }
  static int32_t Count(const QImage& AImage, bool (*APredicate)(QRgb)) {
    int32_t count = 0;
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (APredicate(AImage.pixel(x, y))) ++count;
    return count;
  }
  static int32_t RightmostDark(const QImage& AImage) {
    int32_t result = -1;
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x)
        if (IsDark(AImage.pixel(x, y))) result = std::max(result, x);
    return result;
  }
};

TEST_F(NonPrintViewPixelsTest, TheSimpleViewWrapsAtTheViewAndTheDraftViewAtTheTextWidthOnTheirOwnColours) {
  std::u16string text;
  for (int i = 0; i < 80; ++i) text += u"wrapping ";
  SetParagraphs({text, u"Second paragraph"});
  InModelUpdate(Model(), [&] {
    Model().DocumentProperties().SetPageBackColor(PageRed);
    Model().DocumentProperties().SetDisplayBackgroundShape(false);
  });
  const QImage simple = Paint(TzaDiveDizuViewType::Simple);
  const QImage draft = Paint(TzaDiveDizuViewType::Draft);
  // The simple view's page is the view: its text runs on towards the view's right edge;
  // the draft view's page is the section's text width.
  const TdxRect textArea =
      TdxPageBoundsCalculator(Model().ToDocumentLayoutUnitConverter()).CalculatePageClientBounds(Section());
  const int32_t textWidth = textArea.Width() * 96 / 300;
  ASSERT_LT(textWidth, 700);
  EXPECT_GT(RightmostDark(simple), 700);
  EXPECT_LE(RightmostDark(draft), textWidth);
  EXPECT_GT(RightmostDark(draft), textWidth - 100);
  // The page colour regardless of background shapes in the simple view, the view's own in the draft view.
  EXPECT_GT(Count(simple, IsRed), 960 * 576 / 2);
  EXPECT_EQ(Count(draft, IsRed), 0);
  EXPECT_GT(Count(draft, [](QRgb APixel) { return APixel == 0xFFFFFFFF; }), 960 * 576 / 2);
  // Below the text the background painter's colour fills the whole width: no paper of its own.
  for (int x = 0; x < 960; x += 40) {
    EXPECT_EQ(simple.pixel(x, 560), 0xFFFF0000u) << x;
    EXPECT_EQ(draft.pixel(x, 560), 0xFFFFFFFFu) << x;
  }
}

// A repaint of a band through the middle of the text, over paper wiped where the band
// lies, gives the full paint's pixels again: the rows it skips are outside the band.
TEST_F(NonPrintViewPixelsTest, APaintOfABandGivesTheFullPaintsPixelsThere) {
  std::u16string text;
  for (int i = 0; i < 80; ++i) text += u"wrapping ";
  SetParagraphs({text, text, text, u"Last paragraph"});
  for (const TzaDiveDizuViewType type : {TzaDiveDizuViewType::Simple, TzaDiveDizuViewType::Draft}) {
    const QImage full = Paint(type);
    // Thin bands a few pixels apart cut rows at every height; a wide one skips rows on both sides.
    std::vector<QRect> bands{QRect(100, 40, 300, 7), QRect(0, 300, 960, 200)};
    for (int y = 120; y < 160; y += 3) bands.emplace_back(0, y, 960, 4);
    int32_t ink = 0;
    for (const QRect& band : bands) {
      QImage partial = full.copy();
      partial.fill(Qt::magenta);
      PaintOn(partial, type, band);
      const QImage expected = full.copy(band);
      ink += Count(expected, IsDark);
      EXPECT_TRUE(partial.copy(band) == expected) << static_cast<int>(type) << " " << band.y();
    }
    EXPECT_GT(ink, 1000);
  }
}

}  // namespace
}  // namespace velmo::test
