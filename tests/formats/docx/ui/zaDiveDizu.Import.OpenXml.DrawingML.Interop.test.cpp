// A picture in a DOCX that LibreOffice saved: a document with a PNG picture built here,
// written by our writer, converted by LibreOffice and read back.
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Sends a document with one line of text and one scaled picture through our DOCX writer,
// LibreOffice's DOCX conversion and our importer, then compares the result with the source. SetUp
// skips the test when soffice is not there; otherwise it starts the Qt application and installs
// the Qt image codec, which is state shared beyond the fixture and is taken out again in TearDown.
// FirstPicture walks the imported story's runs to find the picture to compare.
class DrawingMLInteropTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    QtTestApplication();
    InstallQtImageCodec();
  }
  // GoogleTest runs this after a skip in SetUp too, so it must also work when no codec was
  // installed.
  void TearDown() override { SetImageCodec(nullptr); }
};

// Returns the first picture in run order, or null when the story has none. The story keeps the
// ownership.
const TdxInlinePictureRun* FirstPicture(TdxPieceTable& AStory) {
  for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i)
    if (const auto* picture = dynamic_cast<const TdxInlinePictureRun*>(AStory.Runs()->GetItem(i))) return picture;
  return nullptr;
}

}  // namespace

TEST_F(DrawingMLInteropTest, LibreOfficesDocxOfADocumentWithAPictureReadsWithIt) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertPlainText(0, u"Picture follows");
  TdxMemoryStream png(ReadFileContents(DataPath() / "images" / "two-by-two.png"));
  const std::unique_ptr<TdxOfficeImageReference> image = source.CreateImage(png);
  // The two scales differ, so a swap of the axes on the way would show.
  story.InsertInlinePicture(story.GetDocumentEndLogPosition(), *image, 1000, 500);
  const std::vector<uint8_t> ours = SaveDocx(source);
  const std::vector<uint8_t> converted = TOfficeConversion().Convert(
      "picture.docx", std::string_view(reinterpret_cast<const char*>(ours.data()), ours.size()), "docx");
  ASSERT_FALSE(converted.empty());

  TdxDocumentModel target;
  TdxMemoryStream stream(converted);
  ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&target, stream, nullptr));
  TdxPieceTable& main = *target.GetPieceTable();
  ExpectConsistentStory(main);
  EXPECT_EQ(StoryText(main).find(u"Picture follows"), 0u);
  const TdxInlinePictureRun* picture = FirstPicture(main);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetImage().GetSizeInTwips(), image->GetSizeInTwips());
  // The scales pass through another program's sizes, so a difference of 1 is accepted, while the
  // image's own size must match exactly.
  EXPECT_NEAR(picture->GetScaleX(), 1000, 1);
  EXPECT_NEAR(picture->GetScaleY(), 500, 1);
}
