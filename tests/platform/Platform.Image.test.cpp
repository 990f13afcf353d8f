#include "platform/Platform.Image.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t SixteenMegapixels = 16 * 1024 * 1024;

TEST(FitBitmapSize, DrawnPicturesKeepSizesUpToSixteenMegapixelsAndSidesOf65535AndScaleLargerOnesInProportion) {
  const struct {
    TdxSize Claimed;
    TdxSize Expected;  // (0, 0): scaled, square
  } cases[] = {
      {{100, 50}, {100, 50}},
      {{0, -5}, {1, 1}},
      {{4096, 4096}, {4096, 4096}},
      {{65535, 256}, {65535, 256}},
      {{2147483647, 1}, {65535, 1}},
      {{1, 2147483647}, {1, 65535}},
      {{100000, 200}, {65535, 131}},  // within the pixels, too long a side for a JPEG
      {{1000000000, 20}, {65535, 1}},  // a missing picture's placeholder at <img width="1e9">
      {{37795, 37795}, {}},        // an enhanced metafile framed 10 m x 10 m, at 96 DPI
      {{6291360, 6291360}, {}},    // a placeable Windows metafile of 65535 units at 1 unit per inch
      {{2147483647, 2147483647}, {}},
  };
  for (const auto& c : cases) {
    const TdxSize fitted = FitBitmapSize(c.Claimed);
    EXPECT_LE(int64_t{fitted.cx} * fitted.cy, SixteenMegapixels) << c.Claimed.cx;
    if (c.Expected != TdxSize{}) {
      EXPECT_EQ(fitted, c.Expected) << c.Claimed.cx;
      continue;
    }
    EXPECT_EQ(fitted.cx, fitted.cy) << c.Claimed.cx;
    EXPECT_GE(int64_t{fitted.cx} * fitted.cy, SixteenMegapixels * 99 / 100) << c.Claimed.cx;
  }
}

TEST(Bitmap, MoreThanSixtyFourMegapixelsAreRefused) {
  for (const TdxSize size : {TdxSize{8192, 8193}, TdxSize{100000, 100000}, TdxSize{2147483647, 2147483647}})
    EXPECT_THROW(TdxBitmap::Create(size.cx, size.cy), EPlatformImageError) << size.cx << " x " << size.cy;
  EXPECT_TRUE(TdxBitmap::Create(-3, 5).Empty());
}

}  // namespace
