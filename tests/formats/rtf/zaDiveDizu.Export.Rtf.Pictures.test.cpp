// Pictures, floating objects and the page background as our writer puts them.
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A picture of a chosen stored format whose bytes in any format are two marker bytes:
// the writer's choices show without an image codec.
class TTestImage : public TdxOfficeImage {
public:
  // Only the format is kept. The size comes later, from the bitmap that Picture passes to
  // CreateHandleFromBitmap.
  explicit TTestImage(TdxOfficeImageFormat AFormat) : FFormat(AFormat) {}
  TdxOfficeImageFormat GetRawFormat() override { return FFormat; }
  // The second byte is the format asked for, not the stored one, so a conversion needs no codec.
  // Each call makes a new stream, which the caller owns.
  std::unique_ptr<TdxMemoryStream> GetImageBytesStream(TdxOfficeImageFormat AFormat) override {
    return std::make_unique<TdxMemoryStream>(std::vector<uint8_t>{0xAB, static_cast<uint8_t>(AFormat)});
  }

private:
  TdxOfficeImageFormat FFormat;
};

// Holds one model per test. A test puts a picture or an anchor in it, changes the settings, and
// then calls Written, which exports the model as it stands. InlinePicture and Anchor both insert
// "ab" first, so a test that goes through several cases calls Reset before each of them.
class RtfPictureWriterTest : public ::testing::Test {
protected:
  // A 96 x 48 picture stored in AFormat.
  TdxOfficeImageReference Picture(TdxOfficeImageFormat AFormat) {
    auto image = std::make_unique<TTestImage>(AFormat);
    // The bitmap gives the image its size of 96 x 48. Its pixels do not reach the file, because
    // the bytes come from GetImageBytesStream.
    image->CreateHandleFromBitmap(TdxBitmap::Create(96, 48));
    // The image goes into the cache of the current model, and the reference is made from that
    // cache and what FindOrAdd returns. The picture therefore belongs with the model that M()
    // gives at this moment.
    return TdxOfficeImageReference(&M().ImageCache(), M().ImageCache().FindOrAdd(std::move(image)));
  }
  // Puts the picture at position 1, between "a" and "b". The scales are percentages. The run
  // returned lives in the model, so it is gone after Reset.
  TdxInlinePictureRun& InlinePicture(TdxOfficeImageFormat AFormat, int32_t AScaleX = 100, int32_t AScaleY = 100) {
    TdxOfficeImageReference picture = Picture(AFormat);
    Story().InsertText(0, u"ab");
    return *Story().InsertInlinePicture(1, picture, AScaleX, AScaleY);
  }
  // The anchor has no content yet: the tests of plain shapes leave it so, and the others call
  // SetContent.
  TdxFloatingObjectAnchorRun& Anchor() {
    Story().InsertText(0, u"ab");
    return *Story().InsertFloatingObjectAnchor(1);
  }
  TdxPieceTable& Story() { return *M().GetPieceTable(); }
  // Exports the model as it is now, so a test may change a setting and call this again. Each
  // export also goes through the strict checker.
  std::string Written(bool ADuplicateAsMetafile = false) {
    std::shared_ptr<TdxRtfDocumentExporterOptions> options =
        TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
    options->Compatibility().SetDuplicateObjectAsMetafile(ADuplicateAsMetafile);
    const std::u16string rtf = TdxRtfExporter(&M(), options).Export();
    std::string result(rtf.begin(), rtf.end());
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(velmo::test::CheckStrictRtf(result), "");
    return result;
  }
  // Builds the complete group of one shape property. Two results joined into one search text also
  // check that the properties follow each other with nothing between them.
  static std::string Property(const std::string& AName, const std::string& AValue) {
    return "{\\sp{\\sn " + AName + "}{\\sv " + AValue + "}}";
  }

  TdxDocumentModel& M() { return *FModel; }
  // Replaces the model, so runs and anchors taken from the old one must not be used afterwards.
  void Reset() { FModel = std::make_unique<TdxDocumentModel>(); }

private:
  std::unique_ptr<TdxDocumentModel> FModel = std::make_unique<TdxDocumentModel>();
};

TEST_F(RtfPictureWriterTest, InlinePicturesByFormat) {
  // Expected has to occur in the file and Absent must not.
  struct TCase {
    TdxOfficeImageFormat Format;
    bool Duplicate;
    const char* Expected;
    const char* Absent;
  };
  // Gif and Bmp are written as Png, while Jpeg stays as it is. A Wmf is written bare even when a
  // duplicate is asked for: "shppict" is also part of "nonshppict", so that one search rules out
  // both groups. In the second row the leading "}}" shows that the duplicate directly follows the
  // first picture.
  const TCase cases[] = {
      {TdxOfficeImageFormat::Png, false, "{\\*\\shppict{\\pict\\pngblip\\picw", "nonshppict"},
      {TdxOfficeImageFormat::Png, true, "}}{\\nonshppict{\\pict\\wmetafile8\\picw", "jpegblip"},
      {TdxOfficeImageFormat::Gif, false, "{\\*\\shppict{\\pict\\pngblip\\picw", "gif"},
      {TdxOfficeImageFormat::Bmp, false, "{\\*\\shppict{\\pict\\pngblip\\picw", "nonshppict"},
      {TdxOfficeImageFormat::Jpeg, false, "{\\*\\shppict{\\pict\\jpegblip\\picw", "pngblip"},
      {TdxOfficeImageFormat::Wmf, true, "{\\pict\\wmetafile8\\picw", "shppict"},
  };
  for (const TCase& c : cases) {
    // Without a new model the pictures of earlier rows would still be in the file and could
    // satisfy or break the searches of this one.
    Reset();
    InlinePicture(c.Format);
    const std::string rtf = Written(c.Duplicate);
    EXPECT_NE(rtf.find(c.Expected), std::string::npos) << static_cast<int>(c.Format) << rtf.substr(0, 400);
    EXPECT_EQ(rtf.find(c.Absent), std::string::npos) << static_cast<int>(c.Format);
  }
}

TEST_F(RtfPictureWriterTest, RasterHeaderHasTheImageSizesAndTheScales) {
  // The scales are written beside goals of the full size, so the goals do not change with them.
  InlinePicture(TdxOfficeImageFormat::Png, 50, 200);
  // 96 x 48 pixels at 96 dpi: 1440 x 720 twips, 2540 x 1270 hundredths of a millimetre.
  EXPECT_NE(Written().find("\\pict\\pngblip\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\\picscalex50\\picscaley200"),
            std::string::npos);
}

TEST_F(RtfPictureWriterTest, LargeGoalsAreHalvedAndTheScalesDoubled) {
  TdxInlinePictureRun& run = InlinePicture(TdxOfficeImageFormat::Wmf, 50, 100);
  // 70000 is halved twice, to 35000 and then 17500, and the height goes along from 2000 to 500.
  // The scales double each time to keep the size: 50 becomes 200 and 100 becomes 400. \picw
  // follows the halved goal: 17500 * 2540 / 1440 is 30868.
  run.SetOriginalSize({70000, 2000});
  const std::string rtf = Written();
  EXPECT_NE(rtf.find("\\picw30868\\pich"), std::string::npos) << rtf.substr(0, 300);
  EXPECT_NE(rtf.find("\\picwgoal17500\\pichgoal500\\picscalex200\\picscaley400"), std::string::npos);
}

TEST_F(RtfPictureWriterTest, TinyScalesWriteOne) {
  TdxInlinePictureRun& run = InlinePicture(TdxOfficeImageFormat::Png);
  // A scale of 0.4 is raised to 1, as 0 would leave no picture to see, and 2.5 is written as 2.
  // The fractions are set here because InlinePicture takes whole numbers.
  run.GetPictureProperties().SetScaleX(0.4f);
  run.GetPictureProperties().SetScaleY(2.5f);
  EXPECT_NE(Written().find("\\picscalex1\\picscaley2"), std::string::npos);
}

TEST_F(RtfPictureWriterTest, AnObjectWithoutSettingsWritesItsRectangleAndDefaults) {
  TdxFloatingObjectAnchorRun& anchor = Anchor();
  anchor.GetFloatingObjectProperties().SetOffset({100, 200});
  anchor.GetFloatingObjectProperties().SetActualSize({300, 400});
  // The right and bottom edges are sums: 100 + 300 is 400 and 200 + 400 is 600. The search text
  // runs to the closing braces of the shape, so it fixes the order of the properties and allows no
  // others.
  EXPECT_NE(Written().find("{\\shp{\\*\\shpinst\\shpleft100\\shptop200\\shpright400\\shpbottom600\\shpwr3\\shpfblwtxt0"
                           "\\shpbxignore\\shpbyignore" +
                           Property("fLine", "0") + Property("fFilled", "0") + Property("fBehindDocument", "0") +
                           // The model's side distances of 0, which a reader would take as 1/8 inch.
                           Property("dxWrapDistLeft", "0") + Property("dxWrapDistRight", "0") + "}}"),
            std::string::npos);
}

TEST_F(RtfPictureWriterTest, RotationTurnsTheRectangleAboutItsCentre) {
  struct TCase {
    int32_t Degrees;
    const char* Rectangle;
  };
  // The centre is 1000, 500. With the sides swapped the rectangle is 1000 wide and 2000 high about
  // it, which gives 500, -500, 1500, 1500. The swap begins at 45 degrees and has ended at 135, so
  // 44 and 135 keep the plain rectangle.
  const TCase cases[] = {
      {90, "\\shpleft500\\shptop-500\\shpright1500\\shpbottom1500"},
      {45, "\\shpleft500\\shptop-500\\shpright1500\\shpbottom1500"},
      {270, "\\shpleft500\\shptop-500\\shpright1500\\shpbottom1500"},
      {135, "\\shpleft0\\shptop0\\shpright2000\\shpbottom1000"},
      {44, "\\shpleft0\\shptop0\\shpright2000\\shpbottom1000"},
  };
  for (const TCase& c : cases) {
    Reset();
    TdxFloatingObjectAnchorRun& anchor = Anchor();
    anchor.GetFloatingObjectProperties().SetOffset({0, 0});
    anchor.GetFloatingObjectProperties().SetActualSize({2000, 1000});
    anchor.GetShape().SetRotation(c.Degrees * 60000);
    const std::string rtf = Written();
    EXPECT_NE(rtf.find(c.Rectangle), std::string::npos) << c.Degrees;
    // The model counts 60000ths of a degree and the file 65536ths: 90 degrees are 5400000 in one
    // and 5898240 in the other.
    EXPECT_NE(rtf.find(Property("rotation", std::to_string(c.Degrees * 65536))), std::string::npos) << c.Degrees;
  }
}

TEST_F(RtfPictureWriterTest, ShapePropertiesOfAnObject) {
  TdxFloatingObjectAnchorRun& anchor = Anchor();
  TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  properties.SetLeftDistance(180);  // 114305 EMU
  // Distances are written in EMU, 635 to a twip: 360 becomes 228600. The left distance set above
  // equals what a reader assumes, so it is left out and stands in the absent list.
  properties.SetRightDistance(360);
  properties.SetTopDistance(0);
  // 50000 stands for 50 percent. The file counts tenths of a percent, hence 500.
  properties.SetRelativeWidth(
      TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Page, 50000));
  properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Character);
  properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  properties.SetLockAspectRatio(true);
  properties.SetIsBehindDoc(true);
  // The file keeps red in the lowest byte and drops the alpha: this red becomes 255, and the blue
  // outline 255 * 65536, which is 16711680.
  anchor.GetShape().SetFillColor(0xFFFF0000);
  anchor.GetShape().SetOutlineColor(0xFF0000FF);
  // 20 twips are one point, 12700 EMU.
  anchor.GetShape().SetOutlineWidth(20);
  anchor.SetName(u"a}b");
  const std::string rtf = Written();
  for (const std::string& expected :
       {std::string("\\shpwr2\\shpbxmargin\\shpbxignore\\shpbymargin\\shpbyignore"), Property("posrelh", "3"),
        Property("posrelv", "0"), Property("fLockAspectRatio", "1"), Property("fBehindDocument", "1"),
        Property("dxWrapDistRight", "228600"), Property("dyWrapDistTop", "0"), Property("sizerelh", "1"),
        Property("pctHoriz", "500"), Property("fFilled", "1") + Property("fillColor", "255"),
        Property("lineWidth", "12700") + Property("lineColor", "16711680"), Property("wzName", "a\\}b")})
    EXPECT_NE(rtf.find(expected), std::string::npos) << expected;
  // The brace after "fLine" limits the search to the property of exactly that name. It is written
  // as 0 for an object without an outline, and this one has an outline.
  for (const char* absent : {"dxWrapDistLeft", "fLine}", "shpfblwtxt"})
    EXPECT_EQ(rtf.find(absent), std::string::npos) << absent;
  // A name of blanks counts as no name, so the property is left out altogether.
  anchor.SetName(u"  ");
  EXPECT_EQ(Written().find("wzName"), std::string::npos);
}

TEST_F(RtfPictureWriterTest, FloatingPictureAndTextBox) {
  TdxFloatingObjectAnchorRun& picture = Anchor();
  TdxOfficeImageReference image = Picture(TdxOfficeImageFormat::Png);
  picture.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(picture, image));
  // With duplicates on, the picture is written twice: in "pib" for readers that know shapes, and
  // as a metafile in \shprslt for those that do not.
  std::string rtf = Written(true);
  EXPECT_NE(rtf.find("{\\sp{\\sn pib}{\\sv{\\pict\\pngblip"), std::string::npos);
  EXPECT_NE(rtf.find("{\\shprslt\\par\\pard{\\pict\\wmetafile8"), std::string::npos);

  Reset();
  TdxFloatingObjectAnchorRun& box = Anchor();
  TdxTextBoxContentType* story = TdxTextBoxContentType::CreateStory(M());
  static_cast<TdxPieceTable&>(*story->PieceTable()).InsertText(0, u"inside");
  auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(box, *story);
  // 144 twips times 635 gives the 91440 EMU searched for below.
  content->TextBoxProperties().SetLeftMargin(144);
  content->TextBoxProperties().SetWrapText(false);
  box.SetContent(std::move(content));
  rtf = Written();
  EXPECT_NE(rtf.find(Property("dxTextLeft", "91440")), std::string::npos);
  // The text group has to come directly after the last property.
  EXPECT_NE(rtf.find(Property("WrapText", "2") + "{\\shptxt"), std::string::npos);
  EXPECT_NE(rtf.find("inside"), std::string::npos);
}

TEST_F(RtfPictureWriterTest, PageBackground) {
  // Without a page colour no background group is written at all.
  EXPECT_EQ(Written().find("background"), std::string::npos);
  // Green is the middle byte in either byte order, so it becomes 255 * 256, which is 65280.
  M().DocumentProperties().SetPageBackColor(0xFF00FF00);
  EXPECT_NE(Written().find("{\\*\\background{\\shp{\\*\\shpinst" + Property("fillColor", "65280") + "}}}"),
            std::string::npos);
}

}  // namespace
