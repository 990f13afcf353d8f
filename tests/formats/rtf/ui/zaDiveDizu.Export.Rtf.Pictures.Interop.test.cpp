// Real pictures, encoded by the window toolkit's codec, through our RTF writer and
// read by LibreOffice.
#include "formats/rtf/RtfModelLoad.h"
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

// Gives each test an empty document and the Qt codec that Picture needs. The codec is installed
// through free functions and not held by the fixture, so TearDown takes it out again.
class RtfPictureInteropTest : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
  }
  void TearDown() override { SetImageCodec(nullptr); }

  // A 96 x 48 red picture stored in AFormat.
  TdxOfficeImageReference Picture(TdxImageDataFormat AFormat) {
    // The pixels are encoded and then read back as an image, so the cache receives a picture that
    // comes from bytes in AFormat and not a bare bitmap. The tests rely on this to find both
    // "\pngblip" and "\jpegblip" in the output.
    TdxOfficeImage pixels;
    pixels.SetBitmap(TdxBitmap::Create(96, 48, 0xFFFF0000));
    TdxMemoryStream stream(pixels.Encode(AFormat));
    return TdxOfficeImageReference(&Model.ImageCache(), Model.ImageCache().FindOrAdd(TdxOfficeImage::CreateImage(stream)));
  }
  std::string Written() {
    const std::u16string rtf = TdxRtfExporter(&Model, nullptr).Export();
    // Each UTF-16 unit becomes one byte, which loses nothing while the writer's output is ASCII.
    return {rtf.begin(), rtf.end()};
  }
  static size_t Count(const std::string& AText, const std::string& AWord) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping matches count too: "aaa"
    // holds "aa" twice.
    for (size_t at = AText.find(AWord); at != std::string::npos; at = AText.find(AWord, at + 1)) ++count;
    return count;
  }

  TdxDocumentModel Model;
};

TEST_F(RtfPictureInteropTest, InlineAndFloatingPicturesArrive) {
  TdxPieceTable& story = *Model.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxOfficeImageReference png = Picture(TdxImageDataFormat::dxImagePng);
  // Position 1 lies between the letters. The picture takes one position itself, so the anchor
  // inserted at 2 falls between it and the "b".
  story.InsertInlinePicture(1, png, 100, 100);
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(2);
  TdxOfficeImageReference jpeg = Picture(TdxImageDataFormat::dxImageJpeg);
  anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, jpeg));
  // This width is also what the inline picture should have at 100 percent, so the check on
  // LibreOffice's output can add up the matches for both pictures.
  anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
  anchor.GetFloatingObjectProperties().SetOffset({720, 360});

  const std::string ours = Written();
  EXPECT_NE(ours.find("\\pngblip"), std::string::npos);
  EXPECT_NE(ours.find("89504e47"), std::string::npos);  // the PNG signature
  EXPECT_NE(ours.find("\\jpegblip"), std::string::npos);
  // The checks of our own output stand before this skip, so the writer is still tested where
  // LibreOffice is absent.
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const std::vector<uint8_t> bytes = velmo::test::TOfficeConversion().Convert("pictures.rtf", ours, "rtf");
  // An empty result ends the test here, as the searches below would only repeat the same failure.
  ASSERT_FALSE(bytes.empty());
  const std::string theirs(bytes.begin(), bytes.end());
  // Both pictures, each with the width we gave it (its own rounding may take a twip off).
  EXPECT_GE(Count(theirs, "\\picwgoal1439") + Count(theirs, "\\picwgoal1440"), 2u);
  EXPECT_NE(theirs.find("\\pngblip"), std::string::npos);
  EXPECT_NE(theirs.find("\\jpegblip"), std::string::npos);
  EXPECT_NE(theirs.find("\\shp"), std::string::npos);
}

// Returns the first run of the wanted kind in the main story, or null if there is none, so callers
// assert before they use it. The run belongs to the model and must not outlive it.
template <class TRun>
TRun* FirstRun(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i)
    if (auto* run = dynamic_cast<TRun*>(story.GetRuns()->GetItem(i))) return run;
  return nullptr;
}

// Writes a document and loads it with our own reader, without LibreOffice. The two scales differ,
// 50 and 150, so swapped axes would show; the offsets differ for the same reason.
TEST_F(RtfPictureInteropTest, InlineAndFloatingPicturesComeBackEqual) {
  TdxPieceTable& story = *Model.GetPieceTable();
  story.InsertText(0, u"ab");
  TdxOfficeImageReference png = Picture(TdxImageDataFormat::dxImagePng);
  story.InsertInlinePicture(1, png, 50, 150);
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(2);
  TdxOfficeImageReference jpeg = Picture(TdxImageDataFormat::dxImageJpeg);
  anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, jpeg));
  anchor.GetFloatingObjectProperties().SetActualSize({1440, 720});
  anchor.GetFloatingObjectProperties().SetOffset({720, 360});

  const std::string rtf = Written();
  // The run pointers below point into this copy, so it has to stay alive to the end of the test.
  const auto copy = velmo::test::LoadRtfModel(rtf);
  const auto* inlinePicture = FirstRun<TdxInlinePictureRun>(*copy);
  ASSERT_NE(inlinePicture, nullptr) << rtf;
  EXPECT_FLOAT_EQ(inlinePicture->GetPictureProperties().GetScaleX(), 50);
  EXPECT_FLOAT_EQ(inlinePicture->GetPictureProperties().GetScaleY(), 150);
  // Scaling leaves the stored image alone: it still measures 96 x 48 pixels at 50 by 150 percent.
  EXPECT_EQ(inlinePicture->GetImage().GetSizeInPixels(), (TdxSize{96, 48}));
  const auto* floating = FirstRun<TdxFloatingObjectAnchorRun>(*copy);
  ASSERT_NE(floating, nullptr) << rtf;
  EXPECT_EQ(floating->GetFloatingObjectProperties().GetActualSize(), (TdxSize{1440, 720}));
  EXPECT_EQ(floating->GetFloatingObjectProperties().GetOffset(), (TdxPoint{720, 360}));
  // The cast works on an address, so content of another kind gives null and a failed check instead
  // of an exception.
  EXPECT_NE(dynamic_cast<const TdxPictureFloatingObjectContent*>(&floating->GetContent()), nullptr);
}

}  // namespace
