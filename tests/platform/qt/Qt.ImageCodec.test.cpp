/*
 * Checks the image codec by sending small bitmaps through encoding, format detection and decoding.
 * Lossless formats must return the same pixels, while JPEG is judged by size and by how the error
 * falls as quality rises. Further tests cover refused formats, resolution, palette length and data
 * that is no picture. Encode reports failure by raising, Decode by an empty optional.
 */
#include "platform/qt/Qt.ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <QBuffer>
#include <QImage>

namespace {

TdxBitmap Sample() {
  TdxBitmap bitmap = TdxBitmap::Create(3, 2, 0xFF000000);
  bitmap.Pixel(0, 0) = 0xFFFF0000;
  bitmap.Pixel(2, 1) = 0xFF00FF00;
  return bitmap;
}

// Encodes with Qt alone, bypassing the codec, so that a test can hand Decode an indexed picture,
// which a TdxBitmap of 32-bit pixels does not express.
std::vector<uint8_t> Saved(const QImage& AImage, const char* AFormat) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  AImage.save(&buffer, AFormat);
  return {data.begin(), data.end()};
}

TEST(QtImageCodec, EncodesAndDecodesTheOfficeRasterFormats) {
  struct TCase {
    TdxImageDataFormat Format;
    bool Lossless;
  };
  const TCase cases[] = {
      {TdxImageDataFormat::dxImageBitmap, true}, {TdxImageDataFormat::dxImagePng, true},
      {TdxImageDataFormat::dxImageTiff, true},   {TdxImageDataFormat::dxImageIcon, true},
      {TdxImageDataFormat::dxImageJpeg, false},
  };
  TdxQtImageCodec codec;
  for (const TCase& c : cases) {
    const std::vector<uint8_t> data = codec.Encode(Sample(), c.Format);
    EXPECT_EQ(codec.Detect(data), c.Format);
    const std::optional<TdxBitmap> decoded = codec.Decode(data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width, 3);
    EXPECT_EQ(decoded->Height, 2);
    if (c.Lossless) {
      EXPECT_EQ(decoded->Pixels, Sample().Pixels);
    }
  }
  // A memory bitmap is written in a form that is recognised as an ordinary bitmap, so this format
  // does not come back from Detect as itself and stays out of the table above.
  EXPECT_EQ(codec.Detect(codec.Encode(Sample(), TdxImageDataFormat::dxImageMemoryBmp)),
            TdxImageDataFormat::dxImageBitmap);
}

// A photograph-like picture (a smooth gradient with fine noise) through JPEG: the higher
// the quality asked for, the closer it comes back.
TEST(QtImageCodec, AHigherJpegQualityKeepsAPictureCloser) {
  TdxBitmap picture;
  picture.Width = picture.Height = 64;
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      // The noise lies between 0 and 22, which keeps each channel within its byte: red reaches at
      // most 63 * 3 + 22 = 211, green 63 * 4 = 252 and blue 63 + 63 + 22 = 148. A larger value
      // would spill into the neighbouring channel.
      const uint32_t noise = (x * 7919u + y * 104729u) % 23;
      picture.Pixels.push_back(0xFF000000u | (x * 3 + noise) << 16 | (y * 4) << 8 | (x + y + noise));
    }
  TdxQtImageCodec codec;
  // Sums the absolute differences of blue, green and red over the whole picture; alpha is left
  // out. The sums are compared with each other and not with a fixed limit, so the test does not
  // depend on the exact output of the JPEG library.
  const auto error = [&](int32_t AQuality) {
    const std::optional<TdxBitmap> decoded =
        codec.Decode(codec.Encode(picture, TdxImageDataFormat::dxImageJpeg, AQuality));
    int64_t sum = 0;
    for (size_t i = 0; i < picture.Pixels.size(); ++i)
      for (int shift : {0, 8, 16})
        sum += std::abs(int32_t(picture.Pixels[i] >> shift & 0xFF) - int32_t(decoded->Pixels[i] >> shift & 0xFF));
    return sum;
  };
  EXPECT_LT(error(90), error(50));
  EXPECT_LT(error(50), error(10));
}

TEST(QtImageCodec, FormatsItCannotWriteRaise) {
  TdxQtImageCodec codec;
  for (TdxImageDataFormat format : {TdxImageDataFormat::dxImageGif, TdxImageDataFormat::dxImageEmf,
                                    TdxImageDataFormat::dxImageWmf, TdxImageDataFormat::dxImageExif})
    EXPECT_THROW(codec.Encode(Sample(), format), EPlatformImageError);
  // A bitmap without pixels raises too, even for a format that can be written.
  EXPECT_THROW(codec.Encode(TdxBitmap(), TdxImageDataFormat::dxImagePng), EPlatformImageError);
}

TEST(QtImageCodec, ResolutionIsWhatTheDataStatesOrNothing) {
  TdxQtImageCodec codec;
  TdxBitmap bitmap = Sample();
  bitmap.DpiX = 300;
  bitmap.DpiY = 150;
  const std::optional<TdxBitmap> stated = codec.Decode(codec.Encode(bitmap, TdxImageDataFormat::dxImagePng));
  ASSERT_TRUE(stated);
  // PNG stores whole pixels per metre, so 300 dpi becomes 11811 and returns as about 299.9994;
  // hence the tolerance.
  EXPECT_NEAR(stated->DpiX, 300, 0.1);
  EXPECT_NEAR(stated->DpiY, 150, 0.1);
  // A bitmap file whose header gives no pixels per metre.
  std::vector<uint8_t> bmp = codec.Encode(Sample(), TdxImageDataFormat::dxImageBitmap);
  // Bytes 38 to 45 of a bitmap file hold the horizontal and vertical pixels per metre, four bytes
  // each. With both zero the decoder must report 0 and not a default resolution.
  std::fill(bmp.begin() + 38, bmp.begin() + 46, 0);
  const std::optional<TdxBitmap> unstated = codec.Decode(bmp);
  ASSERT_TRUE(unstated);
  EXPECT_EQ(unstated->DpiX, 0);
  EXPECT_EQ(unstated->DpiY, 0);
}

TEST(QtImageCodec, PaletteLengthOfIndexedPictures) {
  QImage indexed(4, 4, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)});
  // Index 1 is white in the colour table, which is why the decoded pixel is 0xFFFFFFFF.
  indexed.fill(1);
  TdxQtImageCodec codec;
  const std::optional<TdxBitmap> bmp = codec.Decode(Saved(indexed, "bmp"));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->PaletteLength, 4);
  EXPECT_EQ(bmp->Pixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(codec.Decode(codec.Encode(Sample(), TdxImageDataFormat::dxImagePng))->PaletteLength, 0);
}

TEST(QtImageCodec, TextIsNoPicture) {
  const std::string text = "<html><body>not a picture</body></html>";
  const std::vector<uint8_t> data(text.begin(), text.end());
  TdxQtImageCodec codec;
  EXPECT_EQ(codec.Detect(data), TdxImageDataFormat::dxImageUnknown);
  EXPECT_FALSE(codec.Decode(data));
}

}  // namespace
