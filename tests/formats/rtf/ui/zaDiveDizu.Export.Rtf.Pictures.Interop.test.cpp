// Real pictures, encoded by the window toolkit's codec, through our RTF writer and
// read by LibreOffice.
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RtfPictureInteropTest : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
  }
  void TearDown() override { SetImageCodec(nullptr); }

  // A 96 x 48 red picture stored in AFormat.
  TdxOfficeImageReference Picture(TdxImageDataFormat AFormat) {
    TdxOfficeImage pixels;
    pixels.SetBitmap(TdxBitmap::Create(96, 48, 0xFFFF0000));
    TdxMemoryStream stream(pixels.Encode(AFormat));
    return TdxOfficeImageReference(&Model.ImageCache(), Model.ImageCache().FindOrAdd(TdxOfficeImage::CreateImage(stream)));
  }
  std::string Written() {
    const std::u16string rtf = TdxRtfExporter(&Model, nullptr).Export();
    return {rtf.begin(), rtf.end()};
  }
  static size_t Count(const std::string& AText, const std::string& AWord) {
    size_t count = 0;
    for (size_t at = AText.find(AWord); at != std::string::npos; at = AText.find(AWord, at + 1)) ++count;
    return count;
  }

  TdxDocumentModel Model;
};

TEST_F(RtfPictureInteropTest, InlineAndFloatingPicturesArrive) {
  TdxPieceTable& story = *Model.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxOfficeImageReference png = Picture(TdxImageDataFormat::dxImagePng);
  story.InsertInlinePicture(1, png, 100, 100);
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(2);
  TdxOfficeImageReference jpeg = Picture(TdxImageDataFormat::dxImageJpeg);
  anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, jpeg));
  anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
  anchor.GetFloatingObjectProperties().SetOffset({720, 360});

  const std::string ours = Written();
  EXPECT_NE(ours.find("\\pngblip"), std::string::npos);
  EXPECT_NE(ours.find("89504e47"), std::string::npos);  // the PNG signature
  EXPECT_NE(ours.find("\\jpegblip"), std::string::npos);
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const std::vector<uint8_t> bytes = velmo::test::TOfficeConversion().Convert("pictures.rtf", ours, "rtf");
  ASSERT_FALSE(bytes.empty());
  const std::string theirs(bytes.begin(), bytes.end());
  // Both pictures, each with the width we gave it (its own rounding may take a twip off).
  EXPECT_GE(Count(theirs, "\\picwgoal1439") + Count(theirs, "\\picwgoal1440"), 2u);
  EXPECT_NE(theirs.find("\\pngblip"), std::string::npos);
  EXPECT_NE(theirs.find("\\jpegblip"), std::string::npos);
  EXPECT_NE(theirs.find("\\shp"), std::string::npos);
}

}  // namespace
