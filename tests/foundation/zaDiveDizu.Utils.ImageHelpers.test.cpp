/*
 * Covers the helpers around pictures: measuring and loading metafiles, building bitmap file
 * headers and palettes, copying and probing streams, and placing an image in a rectangle. Inputs
 * are small files, or byte arrays built and patched in place, and results are often checked by
 * reading header fields at fixed offsets. Stream positions matter throughout: some helpers start
 * at the current position, some ignore it, and probing has to leave it unchanged.
 */
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.ImageHelpers.h"

#include "support/MetafileTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> DataFile(const char* AName) {
  return ReadFileContents(velmo::test::DataPath() / "images" / AName);
}

// A device-independent bitmap header with the given depth, colours used and compression.
std::vector<uint8_t> DibHeader(uint16_t ABitCount, uint32_t AColorsUsed, uint32_t ACompression = 0) {
  TdxMemoryStream stream;
  TdxBitmapFileHelper::WriteBITMAPINFOHEADER(stream, 2, 2, 4, ABitCount, 1, TdxPalette(AColorsUsed));
  std::vector<uint8_t> header = stream.TakeData();
  // The header writer takes no compression argument, so the field at offset 16 is patched
  // afterwards, lowest byte first.
  for (int i = 0; i < 4; ++i) header[16 + i] = static_cast<uint8_t>(ACompression >> (8 * i));
  return header;
}

// Reads a little-endian value; AOffset + 3 must lie inside the data. The top byte is widened first
// because shifting a promoted int by 24 could run into its sign bit.
uint32_t ReadU32(const std::vector<uint8_t>& AData, size_t AOffset) {
  return AData[AOffset] | (AData[AOffset + 1] << 8) | (AData[AOffset + 2] << 16) | (uint32_t{AData[AOffset + 3]} << 24);
}

TEST(MetafilePhysicalDimensionCalculator, MeasuresTheWindowExtentItsRecordsSet) {
  TdxMetafilePhysicalDimensionCalculator calculator;
  // Results are in hundredths of a millimetre. The 1000 units count as pixels at 96 dpi, so 1000 x
  // 2540 / 96 gives 26458.
  EXPECT_EQ(calculator.Calculate(nullptr, DataFile("window-1000x500.wmf")), (TdxSize{26458, 13229}));
  std::vector<uint8_t> himetric = DataFile("window-1000x500.wmf");
  himetric[24] = 3;  // the mapping-mode record's parameter: hundredths of a millimetre
  EXPECT_EQ(calculator.Calculate(nullptr, himetric), (TdxSize{1000, 500}));
  const std::vector<uint8_t> emf = TdxMetafile::CreateEmf(TdxBitmap::Create(96, 48));
  TdxMemoryStream stream(emf);
  auto metafile = TdxOfficeMetafile::CreateFromStream(stream);
  EXPECT_EQ(calculator.Calculate(metafile.get(), emf), (TdxSize{2540, 1270}));        // no extent: its own pixels
  EXPECT_EQ(calculator.Calculate(metafile.get(), {1, 2, 3}), (TdxSize{2540, 1270}));  // its physical dimension
  // Both extents are the smallest int32, whose positive counterpart does not fit in an int32.
  const std::vector<uint8_t> mostNegative =
      velmo::test::TEmfBuilder().Record(TdxMetafile::EMR_SETWINDOWEXTEX, {0x80000000, 0x80000000}).Bytes();
  EXPECT_EQ(calculator.Calculate(nullptr, mostNegative), (TdxSize{2147483647, 2147483647}));  // saturated
}

TEST(MetafileHelper, MetafileBitsBecomeTheMatchingPictureClass) {
  TdxMemoryStream wmfBits(DataFile("window-1000x500.wmf"));
  const auto wmf = TdxMetafileHelper::CreateMetafile(wmfBits, TdxMetafile::MM_ANISOTROPIC, 2540, 1270);
  ASSERT_TRUE(dynamic_cast<TdxOfficeWmfImage*>(wmf.get()));
  // The size follows the window extent in the file, not the 2540 x 1270 passed in, which would be
  // 96 x 48 pixels at 96 dpi.
  EXPECT_EQ(wmf->GetSizeInPixels(), (TdxSize{1000, 500}));
  TdxMemoryStream emfBits(TdxMetafile::CreateEmf(TdxBitmap::Create(3, 3)));
  EXPECT_TRUE(dynamic_cast<TdxOfficeEmfImage*>(TdxMetafileHelper::CreateMetafile(emfBits, 8, 0, 0).get()));
  TdxMemoryStream garbage(std::vector<uint8_t>(64, 0x41));
  EXPECT_THROW(TdxMetafileHelper::CreateMetafile(garbage, 8, 0, 0), EzaDiveDizuException);
}

TEST(DibHelper, FileHeaderPointsPastTheColourTable) {
  struct TCase {
    uint16_t BitCount;
    uint32_t ColorsUsed, Compression, Offset;
  };
  // The offset is 14 bytes of file header, 40 of info header and 4 for each colour. Zero colours
  // used means the full table for the depth, so 8 bits gives 256 x 4 = 1024, while 24 bits has
  // none. The last case has three 4-byte masks instead, hence 12.
  const TCase cases[] = {
      {8, 0, 0, 14 + 40 + 1024}, {8, 256, 0, 14 + 40 + 1024}, {8, 2, 0, 14 + 40 + 8},
      {1, 0, 0, 14 + 40 + 8},    {4, 0, 0, 14 + 40 + 64},     {24, 0, 0, 54},
      {32, 0, 3, 54 + 12},
  };
  for (const TCase& c : cases) {
    std::vector<uint8_t> dib = DibHeader(c.BitCount, c.ColorsUsed, c.Compression);
    dib.resize(dib.size() + c.ColorsUsed * 4 + 16, 0x5A);
    TdxMemoryStream source(dib);
    // Leaves the source at its end, so the helper must take the whole stream whatever its
    // position.
    source.Seek(0, TdxSeekOrigin::End);
    const auto file = TdxDibHelper::CreateBmpFileStreamForDib(source, 2, 2);
    EXPECT_EQ(file->Position(), 0);
    EXPECT_EQ(ReadU32(file->Data(), 10), c.Offset) << c.BitCount << " bits";
    EXPECT_EQ(ReadU32(file->Data(), 2), dib.size() + 14);
    EXPECT_EQ(std::vector<uint8_t>(file->Data().begin() + 14, file->Data().end()), dib);
  }
}

TEST(BitmapFileHelper, HeadersOfRawBitmapBits) {
  TdxMemoryStream stream;
  const TdxPalette& palette = TdxPaletteHelper::GetPalette(24);
  TdxBitmapFileHelper::WriteBITMAPFILEHEADER(stream, 54 + 12, 54);
  TdxBitmapFileHelper::WriteBITMAPINFOHEADER(stream, 2, 2, 6, 24, 1, palette);
  const std::vector<uint8_t>& data = stream.Data();
  ASSERT_EQ(data.size(), 54u);
  EXPECT_EQ(ReadU32(data, 10), 54u);
  EXPECT_EQ(ReadU32(data, 14), 40u);
  EXPECT_EQ(data[28], 24);
  EXPECT_EQ(ReadU32(data, 34), 12u);  // height x bytes per line
  EXPECT_EQ(ReadU32(data, 46), 0u);   // no palette
  TdxMemoryStream entries;
  // Entries are stored as blue, green, red and a zero byte, so the alpha is not kept.
  TdxBitmapFileHelper::WritePalette(entries, {0xFF102030});
  EXPECT_EQ(entries.Data(), (std::vector<uint8_t>{0x30, 0x20, 0x10, 0}));
}

TEST(PaletteHelper, IndexedDepthsHaveTheirPalettes) {
  struct TCase {
    int32_t BitsPerPixel;
    size_t Size;
  };
  // A depth without a palette, such as 24 or 2, gives an empty one rather than an error.
  for (const TCase& c : {TCase{1, 2}, TCase{4, 16}, TCase{8, 256}, TCase{24, 0}, TCase{2, 0}})
    EXPECT_EQ(TdxPaletteHelper::GetPalette(c.BitsPerPixel).size(), c.Size);
  EXPECT_EQ(TdxPaletteHelper::GetPalette(1), (TdxPalette{0xFF000000, 0xFFFFFFFF}));
  EXPECT_EQ(TdxPaletteHelper::GetPalette(8).back(), 0xFFFFFFFFu);
  // Comparing addresses shows that repeated calls return the same object and not a fresh copy.
  EXPECT_EQ(&TdxPaletteHelper::GetPalette(4), &TdxPaletteHelper::GetPalette(4));
}

TEST(ImageLoaderHelper, StreamsAreCopiedAndProbedWithoutMovingThem) {
  TdxMemoryStream source(std::vector<uint8_t>(3000, 7));
  // WriteTo must copy all 3000 bytes even though only one lies after this position.
  source.SetPosition(2999);
  TdxMemoryStream copy;
  TdxStreamHelper::WriteTo(source, copy);
  EXPECT_EQ(copy.Size(), 3000);
  source.SetPosition(1000);
  // Unlike WriteTo, this starts at the current position; -1 means up to the end, so 3000 - 1000 =
  // 2000 bytes.
  EXPECT_EQ(TdxImageLoaderHelper::GetMemoryStream(source, -1)->Size(), 2000);
  source.SetPosition(0);
  EXPECT_EQ(TdxImageLoaderHelper::GetMemoryStream(source, 10)->Size(), 10);

  const std::string text = "Dear reader, this is text.";
  TdxMemoryStream textStream(std::vector<uint8_t>(text.begin(), text.end()));
  // A position other than zero shows that probing returns to where it started, not merely to the
  // beginning.
  textStream.SetPosition(4);
  EXPECT_FALSE(TdxImageLoaderHelper::IsImageStream(textStream));
  EXPECT_EQ(textStream.Position(), 4);
  TdxMemoryStream emf(TdxMetafile::CreateEmf(TdxBitmap::Create(2, 2)));
  EXPECT_TRUE(TdxImageLoaderHelper::IsImageStream(emf));
  EXPECT_EQ(emf.Position(), 0);
}

TEST(ImageTool, PlacesTheImageInTheBoundsForEachSizeMode) {
  struct TCase {
    TdxImageSizeMode Mode;
    TdxSize Image;
    TdxRectF Expected;
  };
  const TdxRect bounds{10, 20, 110, 70};  // 100 x 50
  // CenterImage halves the spare room: (100 - 40) / 2 = 30 puts left at 40. ZoomImage takes the
  // smaller of 100 / 40 and 50 / 10, so 2.5 gives 100 x 25, centred from 32.5. Squeeze shrinks a
  // 200 x 50 image the same way, but one that already fits keeps its size at the origin instead of
  // at the bounds, as Tile does.
  const TCase cases[] = {
      {TdxImageSizeMode::Normal, {40, 10}, {10, 20, 50, 30}},
      {TdxImageSizeMode::AutoSize, {40, 10}, {10, 20, 50, 30}},
      {TdxImageSizeMode::StretchImage, {40, 10}, {10, 20, 110, 70}},
      {TdxImageSizeMode::CenterImage, {40, 10}, {40, 40, 80, 50}},
      {TdxImageSizeMode::ZoomImage, {40, 10}, {10, 32.5f, 110, 57.5f}},
      {TdxImageSizeMode::Squeeze, {40, 10}, {0, 0, 40, 10}},
      {TdxImageSizeMode::Squeeze, {200, 50}, {10, 32.5f, 110, 57.5f}},
      {TdxImageSizeMode::Tile, {40, 10}, {0, 0, 40, 10}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TdxImageTool::CalculateImageRectCore(bounds, c.Image, c.Mode), c.Expected) << static_cast<int>(c.Mode);
}

}  // namespace
