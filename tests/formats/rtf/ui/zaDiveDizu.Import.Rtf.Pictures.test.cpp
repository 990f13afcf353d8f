// Raster pictures of the RTF reader, decoded by the window toolkit's codec.
#include "formats/rtf/RtfPictureSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The codec serves both halves of each test: Png encodes the sample with it, and the reader needs
// it for the picture's natural size.
class RtfRasterPictures : public ::testing::Test {
protected:
  void SetUp() override {
    QtTestApplication();
    InstallQtImageCodec();
  }
  void TearDown() override { SetImageCodec(nullptr); }

  // A 96 x 48 picture at 96 DPI (1440 x 720 twips) stored as a PNG.
  static std::string Png() {
    TdxBitmap bitmap = TdxBitmap::Create(96, 48, 0xFF3366CC);
    // The density fixes the natural size: 96 pixels at 96 DPI are one inch, or 1440 twips.
    bitmap.DpiX = bitmap.DpiY = 96;
    TdxOfficeImage pixels;
    pixels.SetBitmap(bitmap);
    return HexOf(pixels.Encode(TdxImageDataFormat::dxImagePng));
  }
};

// A goal of 720 against a natural width of 1440 twips gives 50 percent. No goal height is given,
// so that scale stays at 100.
TEST_F(RtfRasterPictures, GoalWidthScalesTheNaturalSize) {
  const auto model = LoadRtfModel("{\\rtf1 {\\pict\\pngblip\\picwgoal720 " + Png() + "}}");
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(*model);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->GetScaleX(), 50.0f);
  EXPECT_EQ(pictures[0]->GetScaleY(), 100.0f);
  // The original size remains the unscaled one and is held in model units, hence the conversion
  // from twips.
  EXPECT_EQ(pictures[0]->GetOriginalSize(), model->UnitConverter().TwipsToModelUnits(TdxSize{1440, 720}));
}

// "picw" and "pich" play no part for a raster picture: its own size rules.
TEST_F(RtfRasterPictures, PixelSizeKeywordsDoNotChangeARasterPicture) {
  const auto model = LoadRtfModel("{\\rtf1 {\\pict\\pngblip\\picw10\\pich10\\pichgoal1440 " + Png() + "}}");
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(*model);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->GetScaleX(), 100.0f);
  // The goal height of 1440 is twice the natural 720 twips; had "\pich10" counted as the natural
  // height, the scale would differ.
  EXPECT_EQ(pictures[0]->GetScaleY(), 200.0f);
}

// Two groups with the same bytes make two runs, but both refer to a single entry in the image
// cache.
TEST_F(RtfRasterPictures, SamePictureTwiceIsOneImage) {
  const std::string group = "{\\pict\\pngblip " + Png() + "}";
  const auto model = LoadRtfModel("{\\rtf1 " + group + group + "}");
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(*model);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]->GetImage().Image(), pictures[1]->GetImage().Image());
  EXPECT_EQ(model->ImageCache().Count(), 1);
}

}  // namespace
