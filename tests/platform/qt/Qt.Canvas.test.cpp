#include "platform/Platform.Canvas.h"
#include "platform/Platform.MetafilePlayer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/MetafileTestSupport.h"

#include <gtest/gtest.h>
#include <QColor>

namespace {

constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

class QtCanvasTest : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtCanvas();
    InstallQtImageCodec();
  }
  void TearDown() override {
    SetCanvasFactory(nullptr);
    SetImageCodec(nullptr);
  }
  template <class TDraw>
  TdxBitmap Paint(int32_t ASize, TDraw ADraw) {
    TdxBitmap bitmap = TdxBitmap::Create(ASize, ASize);
    {
      TdxGPCanvas canvas(GetCanvasFactory().CreateBitmapDevice(bitmap));
      ADraw(canvas);
    }
    return bitmap;
  }
};

using velmo::test::TWmfBuilder;

TEST_F(QtCanvasTest, FillsWithinTheClipAndTheTransform) {
  const TdxGPSolidBrush red(Red);
  const TdxBitmap bitmap = Paint(10, [&](TdxGPCanvas& ACanvas) {
    ACanvas.TranslateWorldTransform(2, 2);
    ACanvas.ExcludeClipRect({2, 2, 4, 4});
    ACanvas.FillRectangle(&red, {0, 0, 6, 6});
  });
  EXPECT_EQ(bitmap.Pixel(3, 3), Red);
  EXPECT_EQ(bitmap.Pixel(5, 5), 0u);  // excluded
  EXPECT_EQ(bitmap.Pixel(1, 1), 0u);  // before the translated rectangle
  EXPECT_EQ(bitmap.Pixel(8, 8), 0u);
}

TEST_F(QtCanvasTest, GradientRunsFromTheFirstColourToTheSecond) {
  TdxBrushData gradient;
  gradient.Kind = TdxBrushData::TKind::LinearGradient;
  gradient.Color = Red;
  gradient.EndColor = Blue;
  gradient.Bounds = {0, 0, 20, 20};
  const TdxBitmap bitmap = Paint(20, [&](TdxGPCanvas& ACanvas) {
    ACanvas.Device().FillPolygons(ACanvas.DeviceTransform(), ACanvas.ClipRegion(), gradient,
                                  {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, TdxFillMode::Alternate);
  });
  EXPECT_GT(qRed(bitmap.Pixel(0, 10)), 200);
  EXPECT_GT(qBlue(bitmap.Pixel(19, 10)), 200);
}

TEST_F(QtCanvasTest, TextIsMeasuredAndDrawn) {
  const TdxGPSolidBrush black(0xFF000000);
  const TdxGPFont font(u"Liberation Sans", 24, 0, TdxGraphicUnit::guPixel);
  TdxSizeF measured;
  const TdxBitmap bitmap = Paint(64, [&](TdxGPCanvas& ACanvas) {
    measured = ACanvas.MeasureString(u"Ahoj", font, nullptr, 0);
    ACanvas.DrawString(u"Ahoj", font, &black, {0, 0, 64, 64}, nullptr);
  });
  EXPECT_GT(measured.cx, 30);
  EXPECT_GT(measured.cy, 20);
  int inked = 0;
  for (uint32_t pixel : bitmap.Pixels) inked += qAlpha(pixel) > 128;
  EXPECT_GT(inked, 20);
}

TEST_F(QtCanvasTest, EnhancedMetafileOfABitmapPlaysIntoTheDestination) {
  const auto metafile = TdxMetafile::Load(TdxMetafile::CreateEmf(TdxBitmap::Create(4, 4, Blue)));
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(12, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {2, 2, 10, 10}); });
  EXPECT_EQ(bitmap.Pixel(6, 6), Blue);
  EXPECT_EQ(bitmap.Pixel(1, 1), 0u);
  EXPECT_EQ(bitmap.Pixel(11, 11), 0u);
}

TEST_F(QtCanvasTest, WindowsMetafileShapesMapTheirWindowOntoTheDestination) {
  const std::vector<uint8_t> bits = TWmfBuilder()
                                        .Record(0x020B, {0, 0})
                                        .Record(0x020C, {100, 100})
                                        .Record(0x02FC, {0, 0xFF00, 0x0000, 0})  // solid brush, green
                                        .Record(0x012D, {0})
                                        .Record(0x02FA, {5, 0, 0, 0, 0})  // null pen
                                        .Record(0x012D, {1})
                                        .Record(0x041B, {50, 50, 0, 0})  // rectangle 0,0 - 50,50
                                        .Bytes();
  const auto metafile = TdxMetafile::FromWmfBits(bits, TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(metafile);
  const TdxBitmap bitmap = Paint(10, [&](TdxGPCanvas& ACanvas) { PlayMetafile(*metafile, ACanvas, {0, 0, 10, 10}); });
  EXPECT_EQ(bitmap.Pixel(2, 2), Green);
  EXPECT_EQ(bitmap.Pixel(7, 7), 0u);
}

TEST_F(QtCanvasTest, MetafileRendersIntoPixelsForTheRasterCodecs) {
  TdxSmartImage image;
  image.LoadFromBytes(TdxMetafile::CreateEmf(TdxBitmap::Create(3, 3, Red)));
  const std::optional<TdxBitmap> decoded = TdxQtImageCodec().Decode(image.Encode(TdxImageDataFormat::dxImagePng));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width, 3);
  EXPECT_EQ(decoded->Pixel(1, 1), Red);
}

}  // namespace
