/*
 * Inserts pictures through InsertRtfImage without needing picture data in the RTF text.
 * TPictureImporter starts with a TPictureDestination, whose keyword table sends "testpicture" to a
 * handler that fills an image record and hands it to InsertRtfImage. The keyword's number decides
 * whether the record has an image. The tests then inspect the runs of the main story or its plain
 * text.
 */
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInsertion.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The body with one more keyword, "testpicture", standing for a finished picture group.
class TPictureDestination : public TdxDefaultDestination {
public:
  using TdxDefaultDestination::TdxDefaultDestination;
  // Has to return this class: a clone of the base class would not know the added keyword.
  TdxRtfDestinationPtr CreateClone() override {
    return std::make_shared<TPictureDestination>(Importer(), GetPieceTable());
  }

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override {
    // Built once, on the first call, from a copy of the body's table, so the added keyword doesn't
    // reach other destinations. Being static, it outlives the pointer returned here.
    static const TdxKeywordTranslatorTable table = [] {
      TdxKeywordTranslatorTable result = BodyKeywordHT();
      result.Add("testpicture", &Picture);
      return result;
    }();
    return &table;
  }

private:
  static void Picture(TdxRtfImporter& AImporter, int32_t AValue, bool) {
    TdxRtfImageInfo info;
    // With \testpicture0 the image is left unset, which stands for a picture group that gave no
    // picture.
    if (AValue != 0) info.FRtfImage = AImporter.GetDocumentModel()->CreateImage(std::make_unique<TdxOfficeImage>());
    // A scale of 0 is the edge case here: the run gets a horizontal scale of 1, while 250 passes
    // through unchanged.
    info.FScaleX = 0;
    info.FScaleY = 250;
    info.FSizeInModelUnits = TdxSize{300, 200};
    info.FPseudoInline = true;
    InsertRtfImage(AImporter, info);
  }
};

class TPictureImporter : public TdxRtfImporter {
public:
  using TdxRtfImporter::TdxRtfImporter;
  TdxRtfDestinationPtr CreateDefaultDestination() override {
    return std::make_shared<TPictureDestination>(*this, GetPieceTable());
  }
};

void Load(TdxDocumentModel& AModel, const std::string& ARtf) {
  TPictureImporter importer(&AModel, nullptr);
  TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
  importer.Import(&stream);
}

TEST(RtfImageInsertionTest, PictureBecomesAnInlineRun) {
  TdxDocumentModel model;
  Load(model, "{\\rtf1 a\\testpicture1 b}");
  const TdxPieceTable& story = *model.GetPieceTable();
  // Run 0 is "a", so the picture is expected at index 1.
  auto* picture = dynamic_cast<TdxInlinePictureRun*>(story.GetRuns()->GetItem(1));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetScaleX(), 1.0f);
  EXPECT_EQ(picture->GetScaleY(), 250.0f);
  EXPECT_EQ(picture->GetOriginalSize(), (TdxSize{300, 200}));
  EXPECT_TRUE(picture->GetPictureProperties().GetPseudoInline());
}

TEST(RtfImageInsertionTest, SpaceWithoutPictureOrCapability) {
  TdxDocumentModel model;
  Load(model, "{\\rtf1 a\\testpicture0 b}");
  std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
  // The space after \testpicture0 just ends the keyword, so the one in "a b" is what the insertion
  // put in the picture's place.
  EXPECT_EQ(TdxPlainTextExporter(&model, options).ExportSaveMemory()->ToString(), u"a b");
  TdxDocumentModel forbidden;
  // Set before loading, because the capability is consulted while the picture is inserted.
  forbidden.GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  Load(forbidden, "{\\rtf1 a\\testpicture1 b}");
  for (int32_t i = 0; i < forbidden.GetPieceTable()->GetRuns()->GetCount(); ++i)
    EXPECT_EQ(dynamic_cast<TdxInlinePictureRun*>(forbidden.GetPieceTable()->GetRuns()->GetItem(i)), nullptr);
}

}  // namespace
