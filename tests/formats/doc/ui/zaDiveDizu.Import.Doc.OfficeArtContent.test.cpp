// Raster pictures of the drawings, decoded and encoded by the window toolkit's codec.
#include "formats/doc/OfficeArtTestSupport.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Each test runs with the codec installed and leaves none behind, because SetImageCodec holds one
// codec for the whole process and a later test would otherwise find this one still set.
class OfficeArtPictures : public ::testing::Test {
protected:
  void SetUp() override {
    QtTestApplication();
    InstallQtImageCodec();
  }
  void TearDown() override { SetImageCodec(nullptr); }

  // A 6 x 4 picture stored in AFormat; a GIF (which the codec only reads) of 1 x 1.
  static std::unique_ptr<TdxOfficeImage> Picture(TdxImageDataFormat AFormat, uint32_t AColor) {
    static const TBytes gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, '!', 0xF9, 4, 1,
                            0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    TdxOfficeImage pixels;
    pixels.SetBitmap(TdxBitmap::Create(6, 4, AColor));
    // The GIF branch stores the fixed bytes above, so AColor and the 6 x 4 size have no effect
    // there. The other formats are encoded from the bitmap and loaded again, which gives the image
    // stored data in that format.
    TdxMemoryStream stream(AFormat == TdxImageDataFormat::dxImageGif ? gif : pixels.Encode(AFormat));
    auto image = TdxOfficeImage::CreateImage(stream);
    EXPECT_NE(image, nullptr);
    return image;
  }
};

}  // namespace

TEST_F(OfficeArtPictures, BitmapsAndGifsAreWrittenAsPngRecords) {
  struct TCase {
    TdxImageDataFormat Format;
    uint16_t TypeCode;
    uint16_t Instance;
    uint8_t BlipType;
  };
  // Instance sits above the four version bits of the record's first word, so 0x6E0 is stored as
  // 0x6E00 and 0x46A as 0x46A0.
  const TCase cases[] = {{TdxImageDataFormat::dxImageBitmap, 0xF01E, 0x6E0, 6},
                         {TdxImageDataFormat::dxImageGif, 0xF01E, 0x6E0, 6},
                         {TdxImageDataFormat::dxImagePng, 0xF01E, 0x6E0, 6},
                         {TdxImageDataFormat::dxImageJpeg, 0xF01D, 0x46A, 5}};
  for (const TCase& c : cases) {
    const auto image = Picture(c.Format, 0xFF2080C0);
    const TdxFileBlipStoreEntry entry(*image, false);
    EXPECT_EQ(entry.BlipType(), c.BlipType);
    const TBytes bytes = Written([&](const TdxBinaryWriter& AWriter) { entry.Write(AWriter); });
    EXPECT_EQ(bytes[8], c.BlipType);                                 // btWin32
    EXPECT_EQ(Get32(bytes, 8 + 28), 0x44u);                          // foDelay of the in-place form
    // The embedded blip record starts at 44: 8 bytes of entry header and 36 of fixed fields come
    // before it.
    EXPECT_EQ(Get16(bytes, 44), c.Instance << 4);
    EXPECT_EQ(Get16(bytes, 46), c.TypeCode);
    EXPECT_EQ(Get32(bytes, 4), bytes.size() - 8);
    if (c.TypeCode == 0xF01E) {
      // The picture data follows the blip's 8-byte header, a 16-byte identifier and one tag byte,
      // so the PNG signature is expected at 44 + 8 + 17 = 69.
      const TBytes png{bytes.begin() + 44 + 8 + 17, bytes.begin() + 44 + 8 + 21};
      EXPECT_EQ(png, (TBytes{0x89, 'P', 'N', 'G'}));
    }
  }
}

TEST_F(OfficeArtPictures, RoundTripOfPngJpegAndEmfPictures) {
  const auto png = Picture(TdxImageDataFormat::dxImagePng, 0xFF102030);
  const auto jpeg = Picture(TdxImageDataFormat::dxImageJpeg, 0xFFC0C0C0);
  const auto emf = EmfOfSize(50000, 40, 20);
  TdxOfficeArtContent content;
  content.SetPageBackColor(0xFFFFEEDD);
  // The pictures take 1026, 1027 and 1028. The increment after the last one leaves spid at 1029,
  // which is the text box's identifier here and in the lookup near the end.
  uint32_t spid = 1026;
  for (TdxOfficeImage* image : {static_cast<TdxOfficeImage*>(png.get()), static_cast<TdxOfficeImage*>(jpeg.get()),
                                static_cast<TdxOfficeImage*>(emf.get())})
    content.InsertPictureFloatingObject(*image, TdxDocContentState::MainDocument, spid++, {});
  content.InsertTextBoxFloatingObject(TdxDocContentState::MainDocument, spid, 1, {});
  content.GetMainDocumentDrawing().FDrawingContainer->SetBackgroundShapeProperties();
  const TWrittenContent written = WriteContent(content);
  const auto read = ReadContent(written.Table, written.Main);

  const TBytes pictures[] = {png->StoredData(), jpeg->StoredData(), emf->StoredData()};
  const TdxOfficeImageFormat formats[] = {TdxOfficeImageFormat::Png, TdxOfficeImageFormat::Jpeg, TdxOfficeImageFormat::Emf};
  const auto& blips = read->DrawingContainer().FBlipContainer.FBlips;
  ASSERT_EQ(blips.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const auto& entry = static_cast<const TdxFileBlipStoreEntry&>(*blips[i]);
    const auto& before = static_cast<const TdxFileBlipStoreEntry&>(*content.DrawingContainer().FBlipContainer.FBlips[i]);
    EXPECT_EQ(entry.Uid(), before.Uid());
    ASSERT_NE(entry.EmbeddedBlip(), nullptr);
    EXPECT_EQ(entry.EmbeddedBlip()->ImageBytes(), pictures[i]);
    ASSERT_NE(entry.Image(), nullptr);
    EXPECT_FALSE(entry.HasPlaceholder());
    EXPECT_EQ(entry.Image()->GetRawFormat(), formats[i]);
    // Comparing addresses proves that the shape refers to the entry in the blip store and not to
    // an equal copy of it.
    EXPECT_EQ(read->MainDocumentBlips().Find(1026 + static_cast<uint32_t>(i))->Blip, blips[i].get());
  }
  // 44 is the entry's 8-byte header plus its 36 fixed bytes, so the picture's own record is not
  // counted.
  EXPECT_EQ(blips[0]->GetSize(), 44);
  EXPECT_EQ(static_cast<const TdxFileBlipStoreEntry&>(*blips[0]).Image()->GetSizeInPixels(), (TdxSize{6, 4}));
  EXPECT_EQ(read->MainDocumentBlips().Find(spid)->ArtProperties->FTextIndex, 1);
  EXPECT_EQ(read->Drawings()[0].FDrawingContainer->GetBackgroundShape()->FArtProperties.FFillColor, 0xFFFFEEDDu);
}

TEST_F(OfficeArtPictures, DibRecordsBecomeBitmapFiles) {
  const auto bitmap = Picture(TdxImageDataFormat::dxImageBitmap, 0xFF00FF00);
  const TBytes file = bitmap->StoredData();
  // A bitmap file opens with a 14-byte file header and a 40-byte info header; more than 54 bytes
  // means that pixels follow.
  ASSERT_GT(file.size(), 54u);
  const TBytes dib(file.begin() + 14, file.end());
  // The record holds the bitmap without its 14-byte file header, after 17 bytes of identifier and
  // tag. A correct size below therefore shows that the reader made up the missing header, without
  // which the codec could not load the data.
  const TBytes record = Record(0, 0x7A8, 0xF01F, TByteBuilder().Zeros(17).Bytes(dib).Take());
  TReaderOf reader(record);
  TdxDocOfficeImageCreator creator;
  const auto blip =
      TdxBlipBase::CreateBlipFromStream(reader.Reader, TdxOfficeArtRecordHeader::Read(reader.Reader), creator);
  ASSERT_NE(blip->Image(), nullptr);
  EXPECT_EQ(blip->Image()->GetSizeInPixels(), (TdxSize{6, 4}));
}
