/*
 * Checks how pictures are imported, cached, measured, drawn on and exported, with the Qt codec and
 * canvas plugged in. The fixture installs both before each test and removes them afterwards, since
 * they are shared global state. Most tests turn bytes into an image through Import, ask for
 * another format and then inspect the result with a codec of their own. A codec that fails on
 * request replaces the installed one where the fallback to PNG is under test.
 */
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/MetafileTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>

#include <new>

namespace {

// The Qt codec, except that writing AFormat (any format for dxImageUnknown) fails
// the way AFail does.
class TFailingCodec : public TdxQtImageCodec {
public:
  TFailingCodec(TdxImageDataFormat AFormat, void (*AFail)()) : FFormat(AFormat), FFail(AFail) {}
  std::vector<uint8_t> Encode(const TdxBitmap& ABitmap, TdxImageDataFormat AFormat, int32_t AQuality = -1) override {
    // FFail is expected to throw; if it returned, the picture would be encoded as usual.
    if (FFormat == TdxImageDataFormat::dxImageUnknown || AFormat == FFormat) FFail();
    return TdxQtImageCodec::Encode(ABitmap, AFormat, AQuality);
  }

private:
  TdxImageDataFormat FFormat;
  void (*FFail)();
};

void NoWriter() { throw EPlatformImageError(u"no writer"); }
void OutOfMemory() { throw std::bad_alloc(); }

constexpr int64_t SixteenMegapixels = 16 * 1024 * 1024;

// What a file claims: an enhanced metafile framed 10 m x 10 m; a placeable Windows
// metafile boxed -32768 to 32767 at one unit per inch.
std::vector<uint8_t> TenMetreEmf() {
  // The frame is in hundredths of a millimetre: 1000000 x 0.01 mm is 10 m.
  return velmo::test::TEmfBuilder().Frame(0, 0, 1000000, 1000000).Bytes();
}

std::vector<uint8_t> WidestPlaceableWmf() {
  std::vector<uint8_t> file = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
  // Each value is stored as two bytes, low byte first, so -32768 becomes 00 80. The box is 65535
  // units wide, which at one unit per inch claims 65535 inches.
  for (int32_t value : {-32768, -32768, 32767, 32767, 1, 0, 0, 0})
    velmo::test::AppendLE(file, static_cast<uint32_t>(value), 2);
  const std::vector<uint8_t> bits = velmo::test::TWmfBuilder().Record(0x020C, {2, 2}).Bytes();
  file.insert(file.end(), bits.begin(), bits.end());
  return file;
}

// The pixel size that encoded picture data states.
TdxSize EncodedSize(const std::vector<uint8_t>& AData) {
  QByteArray data(reinterpret_cast<const char*>(AData.data()), static_cast<qsizetype>(AData.size()));
  QBuffer buffer(&data);
  // QImageReader opens the buffer itself and takes the size from the header without decoding the
  // pixels. Unreadable data gives -1 x -1, which fails the size checks of the caller.
  const QSize size = QImageReader(&buffer).size();
  return {size.width(), size.height()};
}

class OfficeImageWithCodecTest : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
    InstallQtCanvas();
  }
  void TearDown() override {
    // Also removes a failing codec that a test has put in place of the Qt one.
    SetImageCodec(nullptr);
    SetCanvasFactory(nullptr);
  }
  static std::vector<uint8_t> Png() { return ReadFileContents(velmo::test::DataPath() / "images" / "two-by-two.png"); }
  // Gives null when the data is no readable picture, so tests check the result before using it.
  static std::unique_ptr<TdxOfficeImage> Import(const std::vector<uint8_t>& AData) {
    TdxMemoryStream stream(AData);
    return TdxOfficeImage::CreateImage(stream);
  }
};

// The file is read and decoded twice, so the cache can find the match only by content, not by
// pointer. The cache is declared first and therefore outlives both references.
TEST_F(OfficeImageWithCodecTest, SamePngImportedTwiceIsOneCachedPictureWithTwoReferences) {
  TdxImageCache cache;
  TdxOfficeImageReference first(&cache, cache.FindOrAdd(Import(Png())));
  TdxOfficeImageReference second(&cache, cache.FindOrAdd(Import(Png())));
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(first.Image(), second.Image());
  EXPECT_EQ(first.GetRawFormat(), TdxOfficeImageFormat::Png);
}

TEST_F(OfficeImageWithCodecTest, PngWithoutResolutionCountsAs96Dpi) {
  const auto image = Import(Png());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetHorizontalResolution(), 96);
  // Two pixels at 96 dpi are 2 x 1440 / 96 = 30 twips.
  EXPECT_EQ(image->GetSizeInTwips(), (TdxSize{30, 30}));
  TdxBitmap stated = *image->Bitmap();
  stated.DpiX = stated.DpiY = 300;
  const auto highResolution = Import(TdxQtImageCodec().Encode(stated, TdxImageDataFormat::dxImagePng));
  // PNG stores whole pixels per metre, so 300 dpi comes back as slightly less; hence the
  // tolerance.
  EXPECT_NEAR(highResolution->GetHorizontalResolution(), 300, 0.1);
  // 2 x 1440 / 300 is 9.6 twips, and the fraction is dropped.
  EXPECT_EQ(highResolution->GetSizeInTwips(), (TdxSize{9, 9}));
}

TEST_F(OfficeImageWithCodecTest, SafeBytesFallBackToPngWhenTheCodecCannotWrite) {
  const auto image = Import(Png());
  const auto formatOf = [](const std::vector<uint8_t>& ABytes) { return TdxQtImageCodec().Detect(ABytes); };
  EXPECT_EQ(formatOf(image->GetImageBytesSafe(TdxOfficeImageFormat::Jpeg)), TdxImageDataFormat::dxImageJpeg);
  // Qt has no GIF writer, so the safe call answers with PNG instead of throwing.
  EXPECT_EQ(formatOf(image->GetImageBytesSafe(TdxOfficeImageFormat::Gif)), TdxImageDataFormat::dxImagePng);
  // Only TIFF fails from here on, which leaves PNG working as the fallback: the plain call throws
  // while the safe one still delivers a picture.
  SetImageCodec(std::make_shared<TFailingCodec>(TdxImageDataFormat::dxImageTiff, NoWriter));
  EXPECT_THROW(image->GetImageBytesStream(TdxOfficeImageFormat::Tiff), EPlatformImageError);
  EXPECT_EQ(formatOf(image->GetImageBytesSafe(TdxOfficeImageFormat::Tiff)), TdxImageDataFormat::dxImagePng);
  EXPECT_TRUE(TdxMetafile::IsEnhanced(image->GetImageBytesSafe(TdxOfficeImageFormat::Emf)));
}

TEST_F(OfficeImageWithCodecTest, RunningOutOfMemoryNeverEscapesTheSafeBytes) {
  // The import comes first, while the codec still works.
  const auto image = Import(Png());
  SetImageCodec(std::make_shared<TFailingCodec>(TdxImageDataFormat::dxImageBitmap, OutOfMemory));
  EXPECT_EQ(TdxQtImageCodec().Detect(image->GetImageBytesSafe(TdxOfficeImageFormat::Bmp)),
            TdxImageDataFormat::dxImagePng);
  // Now the PNG fallback fails as well. With nothing left to return, the safe call throws, but as
  // EPlatformImageError rather than std::bad_alloc, so callers have one type to catch.
  SetImageCodec(std::make_shared<TFailingCodec>(TdxImageDataFormat::dxImageUnknown, OutOfMemory));
  EXPECT_THROW(image->GetImageBytesStreamSafe(TdxOfficeImageFormat::Bmp), EPlatformImageError);
}

// Whatever size the data claims, a metafile is drawn at 16 megapixels at most,
// in its own proportions.
TEST_F(OfficeImageWithCodecTest, HugeClaimedSizesExportAsPicturesOfAtMostSixteenMegapixels) {
  const struct {
    std::vector<uint8_t> Data;
    TdxOfficeImageFormat Format;
  } cases[] = {
      {TenMetreEmf(), TdxOfficeImageFormat::Png},
      {WidestPlaceableWmf(), TdxOfficeImageFormat::Bmp},
      {TenMetreEmf(), TdxOfficeImageFormat::Wmf},
  };
  for (const auto& c : cases) {
    const auto image = Import(c.Data);
    ASSERT_TRUE(image);
    const std::vector<uint8_t> bytes = image->GetImageBytesSafe(c.Format);
    // Load gives null for PNG and BMP bytes, whose size is then read from the picture header. The
    // WMF case is measured as a metafile.
    const std::shared_ptr<const TdxMetafile> wmf = TdxMetafile::Load(bytes);
    const TdxSize size = wmf ? wmf->SizeInPixels() : EncodedSize(bytes);
    // The lower bound catches a limit that shrinks too far; 4096 x 4096 would meet the upper bound
    // exactly.
    EXPECT_GT(size.cx, 2048) << static_cast<int>(c.Format);
    EXPECT_EQ(size.cx, size.cy) << static_cast<int>(c.Format);
    // The product is taken in 64 bits because 65535 x 65535, for example, does not fit in 32.
    EXPECT_LE(int64_t{size.cx} * size.cy, SixteenMegapixels) << static_cast<int>(c.Format);
  }
}

TEST_F(OfficeImageWithCodecTest, MetafilesExportAsPixelsAndAsWindowsMetafiles) {
  const auto emf = Import(TdxMetafile::CreateEmf(TdxBitmap::Create(4, 2, 0xFF00FF00)));
  const std::optional<TdxBitmap> png = TdxQtImageCodec().Decode(emf->GetImageBytesSafe(TdxOfficeImageFormat::Png));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->Pixel(2, 1), 0xFF00FF00u);
  // The call names no size, so the 4 x 2 pixels have to come out of the metafile bits.
  const auto wmf = TdxMetafile::FromWmfBits(emf->GetWmfImageBytes(), TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(wmf);
  EXPECT_EQ(wmf->SizeInPixels(), (TdxSize{4, 2}));
}

TEST_F(OfficeImageWithCodecTest, DeviceIndependentAndRawBitmapsDecodeWithTheirColours) {
  // A 2 x 1 bitmap of 8 bits with a 256-entry colour table: index 1 is red.
  TdxMemoryStream dib;
  TdxPalette palette(256, 0xFF000000);
  palette[1] = 0xFFFF0000;
  TdxBitmapFileHelper::WriteBITMAPINFOHEADER(dib, 2, 1, 4, 8, 1, palette);
  TdxBitmapFileHelper::WritePalette(dib, palette);
  // One row: index 1, index 0 and two bytes that pad it to the stride of 4. The length is passed
  // explicitly because the literal contains zeros.
  dib.WriteBuffer("\x01\x00\x00\x00", 4);
  const auto indexed = TdxDibHelper::CreateDib(dib, 2, 1, 4);
  ASSERT_TRUE(indexed);
  EXPECT_EQ(indexed->Bitmap()->Pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(indexed->Bitmap()->Pixel(1, 0), 0xFF000000u);
  // Raw 24-bit bits in blue, green, red order, bottom row first: blue, green over white, black.
  TdxMemoryStream bits(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0});
  // Two pixels of three bytes take 6 bytes, padded to a stride of 8. The source has no alpha, yet
  // the pixels are expected to be opaque.
  const auto raw = TdxBitmapHelper::CreateBitmap(bits, 2, 2, 8, 24, 1);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->Bitmap()->Pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(raw->Bitmap()->Pixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(raw->Bitmap()->Pixel(0, 1), 0xFFFFFFFFu);
}

TEST_F(OfficeImageWithCodecTest, GraphicsDrawsIntoAnImage) {
  TdxOfficeImage image;
  image.SetBitmap(TdxBitmap::Create(6, 6, 0xFFFFFFFF));
  const int32_t before = image.CalculateCrc32();
  {
    // The inner scope ends the drawing before the image is read. The square covers (1, 1) but not
    // (4, 4), and the checksum must follow the new pixels instead of keeping the value computed
    // before.
    TdxGraphics graphics(image);
    const TdxGPSolidBrush red(0xFFFF0000);
    graphics.FillRectangle(&red, {0, 0, 3, 3});
  }
  EXPECT_EQ(image.Bitmap()->Pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(image.Bitmap()->Pixel(4, 4), 0xFFFFFFFFu);
  EXPECT_NE(image.CalculateCrc32(), before);
}

TEST_F(OfficeImageWithCodecTest, TextAndBrokenDataAreNoPictures) {
  std::vector<uint8_t> broken = Png();
  broken.resize(40);  // the header promises more than there is
  EXPECT_FALSE(Import(broken));
  TdxMemoryStream stream(broken);
  EXPECT_FALSE(TdxImageLoaderHelper::IsImageStream(stream));
  TdxMemoryStream png(Png());
  EXPECT_TRUE(TdxImageLoaderHelper::IsImageStream(png));
}

}  // namespace
