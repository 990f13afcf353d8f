/*
 * Checks how exported pictures get their addresses, either as numbered files in a folder or as
 * base64 text inside the address. Small pictures are made with Qt or read from a test file, handed
 * to a provider, and the resulting name, file bytes or data address is compared. The file tests
 * share a provider whose numbering carries on from call to call, so the order of writes within a
 * test matters.
 */
#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"
#include "foundation/zaDiveDizu.Utils.UriProviderService.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include <unistd.h>
#include <filesystem>

namespace {

std::vector<uint8_t> Saved(const char* AFormat) {
  QImage image(3, 3, QImage::Format_Indexed8);
  image.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
  // Index 1 is the orange entry of the table. The same format gives the same bytes on a second
  // call, which the comparison with the written JPEG relies on.
  image.fill(1);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, AFormat);
  return {data.begin(), data.end()};
}

std::unique_ptr<TdxOfficeImage> Picture(const std::vector<uint8_t>& AData) {
  TdxMemoryStream stream(AData);
  return TdxOfficeImage::CreateImage(stream);
}

class PictureFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
    // The process id keeps parallel runs apart. The folder is only named here; the provider has to
    // create it when it writes.
    FFolder = std::filesystem::temp_directory_path() / ("velmo-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(FFolder);
  }
  void TearDown() override {
    std::filesystem::remove_all(FFolder);
    SetImageCodec(nullptr);
  }
  TdxString Write(TdxOfficeImage& AImage) {
    // The page is not written; its path tells the provider which folder to use.
    return FProvider.CreateImageUri(Utf8ToUtf16((FFolder / "page.html").string()), &AImage, u"");
  }
  // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole text is
  // returned.
  TdxString Name(const TdxString& AUri) const { return AUri.substr(AUri.find_last_of(u'/') + 1); }
  std::filesystem::path FFolder;
  TdxFileBasedUriProvider FProvider;
};

TEST_F(PictureFilesTest, PngAndJpegPicturesAreNumberedAsTheyAreWritten) {
  const auto png = Picture(Saved("png")), jpeg = Picture(Saved("jpeg"));
  ASSERT_TRUE(png && jpeg);
  EXPECT_EQ(Name(Write(*png)), u"image0.png");
  EXPECT_EQ(Name(Write(*png)), u"image1.png");
  EXPECT_EQ(Name(Write(*png)), u"image2.png");
  std::filesystem::remove(FFolder / "image0.png");
  // The freed number 0 is not reused, because counting goes on from the last PNG.
  EXPECT_EQ(Name(Write(*png)), u"image3.png");
  EXPECT_EQ(Name(Write(*jpeg)), u"image0.jpg");
  // The JPEG in between made the count start over, and image0.png is free since its removal.
  EXPECT_EQ(Name(Write(*png)), u"image0.png");
  // The JPEG bytes reach the file unchanged, not encoded a second time.
  EXPECT_EQ(ReadFileContents(FFolder / "image0.jpg"), Saved("jpeg"));
}

TEST_F(PictureFilesTest, InMemoryBitmapsAreWrittenAndNamedAsPng) {
  TdxOfficeImage pixels;
  pixels.SetBitmap(TdxBitmap::Create(2, 2, 0xFF00FF00));
  EXPECT_EQ(Name(Write(pixels)), u"image0.png");
  TdxMemoryStream written(ReadFileContents(FFolder / "image0.png"));
  EXPECT_EQ(TdxQtImageCodec().Detect(written.Data()), TdxImageDataFormat::dxImagePng);
}

TEST_F(PictureFilesTest, EmbeddedPicturesSayWhichFormatTheirBytesAreIn) {
  TdxDataStringUriProvider embedded;
  const auto png = Picture(Saved("png"));
  const auto gif = Picture(ReadFileContents(velmo::test::DataPath() / "images" / "one-red-pixel.gif"));
  ASSERT_TRUE(png && gif);
  EXPECT_EQ(gif->GetRawFormat(), TdxOfficeImageFormat::Gif);
  EXPECT_EQ(gif->Bitmap()->Pixel(0, 0), 0xFFFF0000u);
  const TdxString pngUri = embedded.CreateImageUri(u"", png.get(), u"");
  EXPECT_TRUE(pngUri.starts_with(u"data:image/png;base64,"));
  const TdxString gifUri = embedded.CreateImageUri(u"", gif.get(), u"");  // GIF cannot be written: PNG
  EXPECT_TRUE(gifUri.starts_with(u"data:image/png;base64,"));
  // Decoding the address again shows that the base64 part holds a complete picture, not just the
  // right prefix.
  std::unique_ptr<TdxStream> read = TdxDataStringUriStreamProvider().GetStream(gifUri, 0);
  ASSERT_TRUE(read);
  EXPECT_TRUE(TdxImageLoaderHelper::IsImageStream(*read));
}

}  // namespace
