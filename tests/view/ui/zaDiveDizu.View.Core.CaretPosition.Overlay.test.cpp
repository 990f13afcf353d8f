// The caret overlay inverts pixels on a Qt raster image: shown once, hidden by the same drawing.
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.Canvas.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Opaque pixels of many colours, so that an inversion anywhere shows.
QImage PatternImage() {
  // The alpha set by qRgb is 255, so the premultiplied format keeps the colours unchanged and
  // pixel values read back exactly as written. x * 6 reaches 234 and y * 8 reaches 232, both
  // within a byte; the product needs the modulo.
  QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  return image;
}

// The painter lives only for this call, so the drawing has ended before the caller reads the
// image.
void DrawCaret(QImage& AImage, const TdxCaret& ACaret) {
  QPainter painter(&AImage);
  TdxGPCanvas canvas(std::make_shared<TdxQtCanvasDevice>(painter));
  ACaret.Draw(canvas);
}

// Right and Bottom of Bounds are exclusive, and InvertedPixels counts only what falls on the 40 x
// 30 image.
struct TOverlayCase {
  const char* Name;
  TdxRect Bounds;
  int32_t InvertedPixels;
};

class TCaretOverlay : public ::testing::TestWithParam<TOverlayCase> {
protected:
  TCaretOverlay() { velmo::test::WidgetTestApplication(); }
};

TEST_P(TCaretOverlay, ShowingAndHidingTheCaretRestoresThePixelsExactly) {
  const TOverlayCase& c = GetParam();
  TdxCaret caret;
  caret.SetBounds(c.Bounds);
  const QImage original = PatternImage();
  QImage image = original;

  DrawCaret(image, caret);
  int32_t inverted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == original.pixel(x, y)) continue;
      ++inverted;
      // The mask flips the three colour channels and leaves alpha alone.
      EXPECT_EQ(image.pixel(x, y), (original.pixel(x, y) ^ 0x00FFFFFFu)) << x << "," << y;
    }
  EXPECT_EQ(inverted, c.InvertedPixels);

  // Inverting twice gives the first value again, so hiding needs no saved background.
  DrawCaret(image, caret);
  EXPECT_EQ(image, original);
}

// PartlyOutside keeps columns 38 and 39 and rows 25 to 29, which makes 2 x 5 = 10 pixels.
INSTANTIATE_TEST_SUITE_P(Carets, TCaretOverlay,
                         ::testing::Values(TOverlayCase{"OnePixelWide", TdxRect{5, 4, 6, 20}, 16},
                                           TOverlayCase{"ThreePixelsWide", TdxRect{10, 0, 13, 30}, 90},
                                           TOverlayCase{"PartlyOutside", TdxRect{38, 25, 44, 40}, 10},
                                           TOverlayCase{"Empty", TdxRect{7, 7, 7, 7}, 0}),
                         [](const ::testing::TestParamInfo<TOverlayCase>& AInfo) { return AInfo.param.Name; });

}  // namespace
