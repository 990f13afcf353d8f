/*
 * Builds small metafiles in memory, loads them through TdxMetafile and checks their kind, size,
 * records and raw bits. Enhanced metafiles come from CreateEmf or a builder; Windows metafiles
 * come from CreateWmfBits, either bare or behind a placeable header. The rest covers extreme
 * sizes, sizes that cannot be written, and damaged data, which Load must answer with an empty
 * result.
 */
#include "platform/Platform.Metafile.h"

#include "support/MetafileTestSupport.h"

#include <gtest/gtest.h>

namespace {

TdxBitmap Bitmap(int32_t AWidth, int32_t AHeight) {
  return TdxBitmap::Create(AWidth, AHeight, 0xFF336699);
}

// The header takes 22 bytes: six fixed ones and eight 16-bit words, the last three of them zero.
// Only the low 16 bits of a value are written, so -32768 becomes 0x8000.
std::vector<uint8_t> Placeable(const TdxRect& ABox, uint16_t AInch, const std::vector<uint8_t>& ABits) {
  std::vector<uint8_t> data = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
  for (int32_t value : {ABox.Left, ABox.Top, ABox.Right, ABox.Bottom, int32_t{AInch}, 0, 0, 0})
    velmo::test::AppendLE(data, static_cast<uint32_t>(value), 2);
  data.insert(data.end(), ABits.begin(), ABits.end());
  return data;
}

// Returning true from the callback asks for the next record, so the list holds the types in file
// order.
std::vector<uint32_t> EmfTypes(const TdxMetafile& AMetafile) {
  std::vector<uint32_t> types;
  AMetafile.EnumerateEmfRecords([&](const TdxEmfRecord& ARecord) {
    types.push_back(ARecord.Type);
    return true;
  });
  return types;
}

std::vector<uint16_t> WmfFunctions(const TdxMetafile& AMetafile) {
  std::vector<uint16_t> functions;
  AMetafile.EnumerateWmfRecords([&](const TdxWmfRecord& ARecord) {
    functions.push_back(ARecord.Function);
    return true;
  });
  return functions;
}

TEST(Metafile, EnhancedMetafileOfABitmapMeasuresAt96Dpi) {
  const auto metafile = TdxMetafile::Load(TdxMetafile::CreateEmf(Bitmap(4, 3)));
  ASSERT_TRUE(metafile);
  EXPECT_EQ(metafile->Kind(), TdxMetafile::TKind::Emf);
  EXPECT_EQ(metafile->SizeInPixels(), (TdxSize{4, 3}));
  // At 96 DPI a pixel is 2540 / 96 hundredths of a millimeter: 4 pixels give 105.8, rounded to
  // 106, and 3 give 79.4, rounded to 79.
  EXPECT_EQ(metafile->SizeInHundredthsOfMillimeter(), (TdxSize{106, 79}));
  // The header is itself enumerated, as the first record.
  EXPECT_EQ(EmfTypes(*metafile), (std::vector<uint32_t>{TdxMetafile::EMR_HEADER, TdxMetafile::EMR_STRETCHDIBITS}));
  EXPECT_TRUE(TdxMetafile::IsEnhanced(metafile->Data()));
}

TEST(Metafile, WindowsMetafileBitsTakeTheirSizeFromTheWindowOrThePictureDescription) {
  // The window of 5 x 4 differs from the bitmap of 4 x 3 on purpose, to show which of the two
  // gives the size.
  const std::vector<uint8_t> bits = TdxMetafile::CreateWmfBits(Bitmap(4, 3), {5, 4});
  // Extents of 0 describe no size, so it is taken from the window records in the bits.
  const auto fromRecords = TdxMetafile::FromWmfBits(bits, TdxMetafile::MM_ANISOTROPIC, 0, 0);
  ASSERT_TRUE(fromRecords);
  EXPECT_EQ(fromRecords->SizeInPixels(), (TdxSize{5, 4}));
  EXPECT_EQ(fromRecords->SizeInHundredthsOfMillimeter(), (TdxSize{132, 106}));
  EXPECT_EQ(fromRecords->LogicalBounds(), (TdxRectF{0, 0, 5, 4}));
  EXPECT_EQ(WmfFunctions(*fromRecords),
            (std::vector<uint16_t>{TdxMetafile::META_SETMAPMODE, TdxMetafile::META_SETWINDOWORG,
                                   TdxMetafile::META_SETWINDOWEXT, TdxMetafile::META_STRETCHDIB}));
  struct TCase {
    int32_t MapMode, XExt, YExt;
    TdxSize HundredthsOfMillimeter;
  };
  // Extents that are given win over the window and are read in the unit of the map mode. Under
  // MM_ANISOTROPIC and MM_HIMETRIC they are already hundredths of a millimeter; 96 pixels and 1440
  // twips are both one inch, thus 2540.
  const TCase cases[] = {
      {TdxMetafile::MM_ANISOTROPIC, 2540, 1270, {2540, 1270}},
      {TdxMetafile::MM_HIMETRIC, 100, 50, {100, 50}},
      {TdxMetafile::MM_TEXT, 96, 48, {2540, 1270}},
      {6 /* twips */, 1440, 720, {2540, 1270}},
  };
  for (const TCase& c : cases) {
    const auto described = TdxMetafile::FromWmfBits(bits, c.MapMode, c.XExt, c.YExt);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->SizeInHundredthsOfMillimeter(), c.HundredthsOfMillimeter);
  }
}

TEST(Metafile, PlaceableHeaderGivesBoundsAndUnitsPerInch) {
  const std::vector<uint8_t> bits = TdxMetafile::CreateWmfBits(Bitmap(2, 2), {1000, 500});
  // 1000 units at 1000 per inch are one inch: 96 pixels or 2540 hundredths of a millimeter. The
  // height of 500 gives half of that.
  const auto metafile = TdxMetafile::Load(Placeable({0, 0, 1000, 500}, 1000, bits));
  ASSERT_TRUE(metafile);
  EXPECT_EQ(metafile->Kind(), TdxMetafile::TKind::Wmf);
  EXPECT_EQ(metafile->SizeInPixels(), (TdxSize{96, 48}));
  EXPECT_EQ(metafile->SizeInHundredthsOfMillimeter(), (TdxSize{2540, 1270}));
  // Bits leaves out the placeable header that Data still carries, and FromWmfBits accepts only
  // bits without it.
  EXPECT_EQ(std::vector<uint8_t>(metafile->Bits().begin(), metafile->Bits().end()), bits);
  EXPECT_FALSE(TdxMetafile::FromWmfBits(metafile->Data(), TdxMetafile::MM_ANISOTROPIC, 0, 0));
}

TEST(Metafile, ClaimedSizesSaturateInsteadOfOverflowing) {
  const auto emf =
      TdxMetafile::Load(velmo::test::TEmfBuilder().Frame(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX).Bytes());
  ASSERT_TRUE(emf);
  // The frame is 4294967295 wide, more than an int32_t can hold, so it stops at 2147483647. The
  // size in pixels follows from the stopped value: 2147483647 * 96 / 2540 is about 81164736.
  EXPECT_EQ(emf->SizeInHundredthsOfMillimeter(), (TdxSize{2147483647, 2147483647}));
  EXPECT_EQ(emf->SizeInPixels(), (TdxSize{81164736, 81164736}));
  const auto wmf =
      TdxMetafile::Load(Placeable({-32768, -32768, 32767, 32767}, 1, TdxMetafile::CreateWmfBits(Bitmap(2, 2), {2, 2})));
  ASSERT_TRUE(wmf);
  // The box is 65535 units wide at 1 unit per inch: 65535 * 96 pixels and 65535 * 2540 hundredths
  // of a millimeter. Both fit in 32 bits, but the width no longer fits in a signed 16-bit number.
  EXPECT_EQ(wmf->SizeInPixels(), (TdxSize{6291360, 6291360}));
  EXPECT_EQ(wmf->SizeInHundredthsOfMillimeter(), (TdxSize{166458900, 166458900}));
}

TEST(Metafile, BitmapsAndFramesBeyondSixteenBitsAreNotWritten) {
  // 32767 is the largest signed 16-bit value and the last extent accepted; 32768 would read back
  // as negative. An extent of 0 is refused as well.
  EXPECT_NO_THROW(TdxMetafile::CreateWmfBits(Bitmap(2, 2), {32767, 2}));
  EXPECT_THROW(TdxMetafile::CreateWmfBits(Bitmap(2, 2), {32768, 2}), EPlatformImageError);
  EXPECT_THROW(TdxMetafile::CreateWmfBits(Bitmap(2, 2), {2, 0}), EPlatformImageError);
  EXPECT_THROW(TdxMetafile::CreateEmf(Bitmap(32768, 1)), EPlatformImageError);
}

TEST(Metafile, MalformedDataIsRejected) {
  std::vector<uint8_t> wmf = TdxMetafile::CreateWmfBits(Bitmap(2, 2), {2, 2});
  std::vector<uint8_t> tooLong = wmf;
  tooLong[18] = 0xFF;  // the first record claims more than there is
  std::vector<uint8_t> zeroSize = wmf;
  // The first record follows the 18-byte header and starts with its 32-bit size. With a size of
  // zero a walk over the records would never move on.
  std::fill(zeroSize.begin() + 18, zeroSize.begin() + 22, 0);
  std::vector<uint8_t> emf = TdxMetafile::CreateEmf(Bitmap(2, 2));
  // 100 bytes end inside the second record, which starts at offset 88.
  std::vector<uint8_t> truncated(emf.begin(), emf.begin() + 100);
  std::vector<uint8_t> oddSize = emf;
  // The size of the second record lies 4 bytes after its start at 88. Adding 2 breaks the rule
  // that sizes in an enhanced metafile are multiples of 4.
  oddSize[88 + 4] += 2;
  const std::string text = "just some text, long enough to look like a header of something";
  const std::vector<std::vector<uint8_t>> cases = {
      tooLong, zeroSize, truncated, oddSize, std::vector<uint8_t>(text.begin(), text.end()), {}};
  for (const std::vector<uint8_t>& data : cases) EXPECT_FALSE(TdxMetafile::Load(data));
}

TEST(Metafile, RecordParametersBeyondTheRecordReadAsZero) {
  const auto metafile = TdxMetafile::Load(TdxMetafile::CreateWmfBits(Bitmap(2, 2), {7, 9}));
  ASSERT_TRUE(metafile);
  metafile->EnumerateWmfRecords([](const TdxWmfRecord& ARecord) {
    if (ARecord.Function != TdxMetafile::META_SETWINDOWEXT) return true;
    // The record stores the height before the width, so a window of {7, 9} reads as 9 and then 7.
    // It has just these two parameters, which makes Word(2) the first one past its end.
    EXPECT_EQ(ARecord.SignedWord(0), 9);
    EXPECT_EQ(ARecord.SignedWord(1), 7);
    EXPECT_EQ(ARecord.Word(2), 0);
    return false;
  });
}

}  // namespace
