// The handles and the anchor mark on the Qt canvas, one unit a pixel.
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"

#include "platform/qt/Qt.Canvas.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

constexpr uint32_t White = 0xFFFFFFFF;

// The rectangle and line calls do nothing here, so the pixels examined below do not come from
// them.
class TPlainSelectionPainter : public TzaDiveDizuSelectionPainter {
public:
  using TzaDiveDizuSelectionPainter::TzaDiveDizuSelectionPainter;
  void FillRectangle(const TdxRect&) override {}
  void DrawRectangle(const TdxRect&) override {}
  void DrawLine(const TdxPoint&, const TdxPoint&) override {}
};

class SelectionPainterPixels : public ::testing::Test {
protected:
  SelectionPainterPixels() {
    velmo::test::WidgetTestApplication();
    InstallQtCanvas();
  }
  ~SelectionPainterPixels() override { SetCanvasFactory(nullptr); }

  // Needs the canvas factory installed by the constructor. The inner block destroys the painter
  // and then the graphics before the bitmap is handed back for reading.
  static TdxBitmap Paint(const std::function<void(TzaDiveDizuSelectionPainter&)>& ADraw) {
    TdxBitmap bitmap = TdxBitmap::Create(64, 64, White);
    {
      TdxGraphics graphics(std::shared_ptr<IdxCanvasDevice>(GetCanvasFactory().CreateBitmapDevice(bitmap)));
      TPlainSelectionPainter painter(graphics);
      ADraw(painter);
    }
    return bitmap;
  }
  // Compares blue, green and red separately and ignores alpha. The casts to int come before the
  // subtraction because an unsigned difference would wrap for a darker colour.
  static bool Near(uint32_t AColor, uint32_t AExpected, int ATolerance) {
    for (int shift : {0, 8, 16})
      if (std::abs(static_cast<int>((AColor >> shift) & 0xFF) - static_cast<int>((AExpected >> shift) & 0xFF)) >
          ATolerance)
        return false;
    return true;
  }
  // The sum of the three channels, from 0 for black to 765 for white; the shifts bind tighter than
  // the masks.
  static int Brightness(uint32_t AColor) { return (AColor & 0xFF) + (AColor >> 8 & 0xFF) + (AColor >> 16 & 0xFF); }
};

TEST_F(SelectionPainterPixels, ASquareHandleHasAGreyOutlineAndFadesFromItsColourTowardsWhite) {
  const TdxBitmap bitmap = Paint([](TzaDiveDizuSelectionPainter& APainter) {
    APainter.DrawRectangularHotZone({10, 10, 50, 50}, TdxOfficeSelectionPainter::HotZoneRotationGradientColor);
  });
  // Smoothed, the one-pixel grey outline on the edge covers half of the white pixel outside.
  constexpr uint32_t HalfGreyOnWhite = 0xFFC0C0C0;
  // The rectangle runs from 10 to 50, so rows 9 and 50 and column 9 are the first pixels outside
  // it, where the outline spills over.
  EXPECT_TRUE(Near(bitmap.Pixel(30, 9), HalfGreyOnWhite, 12)) << bitmap.Pixel(30, 9);
  EXPECT_TRUE(Near(bitmap.Pixel(30, 50), HalfGreyOnWhite, 12)) << bitmap.Pixel(30, 50);
  EXPECT_TRUE(Near(bitmap.Pixel(9, 30), HalfGreyOnWhite, 12)) << bitmap.Pixel(9, 30);
  // Two pixels inside the top edge the fade has barely begun, hence the wider tolerance.
  EXPECT_TRUE(Near(bitmap.Pixel(30, 12), TdxOfficeSelectionPainter::HotZoneRotationGradientColor, 24))
      << bitmap.Pixel(30, 12);
  EXPECT_GT(Brightness(bitmap.Pixel(30, 47)), Brightness(bitmap.Pixel(30, 12)));
  EXPECT_EQ(bitmap.Pixel(5, 5), White);
}

TEST_F(SelectionPainterPixels, ARoundHandleLeavesItsCornersBlank) {
  const TdxBitmap bitmap = Paint([](TzaDiveDizuSelectionPainter& APainter) {
    APainter.DrawEllipticHotZone({10, 10, 50, 50}, TdxOfficeSelectionPainter::HotZoneGradientColor);
  });
  // This pixel is within the bounds but about 26 from the centre (30, 30), beyond the radius of
  // 20.
  EXPECT_EQ(bitmap.Pixel(11, 11), White);
  EXPECT_NE(bitmap.Pixel(30, 30), White);
}

}  // namespace
