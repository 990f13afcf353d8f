// The rulers drawn on the Qt canvas at 96 DPI over an A4 page with 2.5 cm
// margins in centimetres: 0 at the margin, a number every 37.73 pixels.
#include "control/zaDiveDizu.Control.Ruler.Painters.h"

#include "control/RulerTestSupport.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmo::test {
namespace {

// Reads the three low bytes of the pixel and ignores the top one. All three must be below 110, so
// a mid grey such as 0x808080 (128 in each) or a strong single colour is not counted as ink.
bool IsDark(uint32_t APixel) {
  return ((APixel >> 16) & 0xFF) < 110 && ((APixel >> 8) & 0xFF) < 110 && (APixel & 0xFF) < 110;
}

class RulerPixelsTest : public ::testing::Test {
protected:
  // The Host member is already built when this body starts. The view info has to be initialised
  // before the painter receives it and before a test reads its bounds or areas.
  RulerPixelsTest() {
    WidgetTestApplication();
    InstallQtCanvas();
    ViewInfo =
        std::make_unique<TdxHorizontalRulerViewInfo>(Host, true, 0, Paragraph(), MakeA4SectionProperties(Host.Model));
    ViewInfo->Initialize();
    Host.Painter.Initialize(*ViewInfo);
  }
  // The canvas factory is a global setting, so it is cleared here for the tests that follow. The
  // members are destroyed afterwards, ViewInfo before the Host it was built on.
  ~RulerPixelsTest() override { SetCanvasFactory(nullptr); }
  TdxSimpleParagraph& Paragraph() { return *Host.Model.GetPieceTable()->GetParagraphs()->First(); }

  TdxBitmap Draw() {
    const TdxRect& band = ViewInfo->DisplayClientBounds();
    TdxBitmap bitmap = TdxBitmap::Create(band.Right + 10, Host.RulerHeight, TdxAlphaColors::White);
    // Set before the device is created, so that the device is made from a bitmap already marked as
    // 96 DPI, the scale behind the pixel numbers in these tests.
    bitmap.DpiX = bitmap.DpiY = 96;
    {
      // The inner scope ends the canvas first and then its device, so both are finished with the
      // bitmap before it is returned and its pixels are read.
      const std::shared_ptr<IdxCanvasDevice> device = GetCanvasFactory().CreateBitmapDevice(bitmap);
      TdxGPCanvas canvas(device);
      Host.Painter.DrawBackground(canvas, TdxRect{0, 0, bitmap.Width, bitmap.Height});
      Host.Painter.DrawInPixels(canvas, *ViewInfo, {0, 0});
    }
    return bitmap;
  }
  // Dark pixels in the text band's rows within [AFrom, ATo).
  int32_t InkIn(const TdxBitmap& ABitmap, int32_t AFrom, int32_t ATo) const {
    // The columns are clamped to the bitmap, so a range that runs past its left or right edge
    // counts just the part inside. The rows are not clamped: the band must lie within the bitmap's
    // height.
    const TdxRect& band = ViewInfo->DisplayClientBounds();
    int32_t ink = 0;
    for (int32_t y = band.Top; y < band.Bottom; ++y)
      for (int32_t x = std::max(AFrom, 0); x < std::min(ATo, ABitmap.Width); ++x) ink += IsDark(ABitmap.Pixel(x, y));
    return ink;
  }

  THorizontalRulerHost Host;
  std::unique_ptr<TdxHorizontalRulerViewInfo> ViewInfo;
};

}  // namespace

TEST_F(RulerPixelsTest, ZeroAtTheLeftMarginAndANumberEveryCentimetre) {
  const TdxBitmap bitmap = Draw();
  const float areaLeft = ViewInfo->DisplayActiveAreaCollection()[0].Left;
  // 40 layout units of page offset and 2.5 cm of margin.
  EXPECT_NEAR(areaLeft, (40 + 1417 * 300 / 1440.0f) * 96 / 300, 1);
  const float centimetre = 37.73f;
  // Two whole centimetres fit into the 2.5 cm left margin, hence -2, and 15 still lies inside the
  // 16 cm text width. With the area starting at about 107.3, i = -2 looks around x = 32 and i = 15
  // around x = 673.
  for (int32_t i = -2; i <= 15; ++i) {
    SCOPED_TRACE(i);
    const auto x = static_cast<int32_t>(std::lround(areaLeft + i * centimetre));
    // Each number's glyphs sit within 4 pixels of its step.
    EXPECT_GT(InkIn(bitmap, x - 4, x + 5), 3);
  }
  // Halfway between 0 and 1 there is a half tick and no digit: a one pixel wide column.
  const auto half = static_cast<int32_t>(areaLeft + centimetre / 2);
  // With the area at about 107.3, half is 126: ink is expected in columns 125 to 127 and none in
  // 129 to 132. Column 128 belongs to neither check.
  EXPECT_GT(InkIn(bitmap, half - 1, half + 2), 0);
  EXPECT_EQ(InkIn(bitmap, half + 3, half + 7), 0);
}

TEST_F(RulerPixelsTest, TheAreasHaveTheirColours) {
  const TdxBitmap bitmap = Draw();
  const TdxRect& band = ViewInfo->DisplayClientBounds();
  const TdxRectF& area = ViewInfo->DisplayActiveAreaCollection()[0];
  // One row below the band's top edge, and a few pixels in from each area's side, so that the
  // samples miss the borders between areas.
  const int32_t y = band.Top + 1;
  EXPECT_EQ(bitmap.Pixel(band.Left + 2, y), TdxRulerPalette::InactiveAreaColor);
  EXPECT_EQ(bitmap.Pixel(static_cast<int32_t>(area.Left) + 3, y), TdxRulerPalette::ActiveAreaColor);
  EXPECT_EQ(bitmap.Pixel(static_cast<int32_t>(area.Right) + 3, y), TdxRulerPalette::InactiveAreaColor);
  EXPECT_EQ(bitmap.Pixel(band.Left + 2, 1), TdxRulerPalette::ControlColor);
}

TEST_F(RulerPixelsTest, DefaultTabMarksSitBelowTheBand) {
  const TdxBitmap bitmap = Draw();
  // Stops the test when there are no marks, because front() on an empty collection is undefined.
  ASSERT_FALSE(ViewInfo->DisplayDefaultTabsCollection().empty());
  const TdxRect& mark = ViewInfo->DisplayDefaultTabsCollection().front();
  EXPECT_GE(mark.Top, ViewInfo->DisplayClientBounds().Bottom);
  EXPECT_EQ(bitmap.Pixel(mark.Left, mark.Top), TdxRulerPalette::DefaultTabColor);
}

// Has no fixture, so it installs and clears the canvas factory itself.
TEST(VerticalRulerPixelsTest, TurnedNumbersSitAtTheirStepsInsideTheBand) {
  WidgetTestApplication();
  InstallQtCanvas();
  TVerticalRulerHost host;
  TdxVerticalRulerViewInfo viewInfo(host, {}, true, MakeA4SectionProperties(host.Model));
  viewInfo.Initialize();
  host.Painter.Initialize(viewInfo);
  const TdxRect& band = viewInfo.DisplayClientBounds();
  TdxBitmap bitmap = TdxBitmap::Create(host.RulerWidth, band.Bottom + 10, TdxAlphaColors::White);
  bitmap.DpiX = bitmap.DpiY = 96;
  {
    const std::shared_ptr<IdxCanvasDevice> device = GetCanvasFactory().CreateBitmapDevice(bitmap);
    TdxGPCanvas canvas(device);
    host.Painter.DrawBackground(canvas, TdxRect{0, 0, bitmap.Width, bitmap.Height});
    host.Painter.DrawInPixels(canvas, viewInfo, {0, 0});
  }
  // The checks below read nothing but the finished bitmap and the view info's bounds, so the
  // factory can go before them.
  SetCanvasFactory(nullptr);
  const auto inkIn = [&](int32_t AFrom, int32_t ATo) {
    int32_t ink = 0;
    for (int32_t y = std::max(AFrom, 0); y < std::min(ATo, bitmap.Height); ++y)
      for (int32_t x = band.Left; x < band.Right; ++x) ink += IsDark(bitmap.Pixel(x, y));
    return ink;
  };
  const float areaTop = viewInfo.DisplayActiveAreaCollection()[0].Top;
  for (int32_t i = -2; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const auto y = static_cast<int32_t>(std::lround(areaTop + i * 37.73f));
    // A turned label runs downwards from half a text height above its step.
    EXPECT_GT(inkIn(y - 6, y + 12), 3);
  }
  // Nothing is drawn outside the band's columns but the background.
  for (int32_t y = 0; y < bitmap.Height; ++y) EXPECT_FALSE(IsDark(bitmap.Pixel(0, y)));
}

}  // namespace velmo::test
