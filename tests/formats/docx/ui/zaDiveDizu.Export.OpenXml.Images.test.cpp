// Pictures stored in the package, encoded by the window toolkit's codec: one entry per
// picture and part, with the extension and content type of the bytes stored.
#include "formats/docx/DocxTestSupport.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Each inline picture as its relationship reference, whatever draws it.
class TPictureReferenceExporter : public TdxOpenXmlExporter {
public:
  using TdxOpenXmlExporter::TdxOpenXmlExporter;

protected:
  // Puts just the image reference in a w:pict inside the run, so the tests see the stored pictures
  // and relations without depending on drawing markup.
  void ExportInlinePictureRun(TdxInlinePictureRun& ARun) override {
    WriteWpElement("r", [&] { WriteWpElement("pict", [&] { ExportImageData(ARun); }); });
  }
};

// Each test starts with the codec installed and a model holding the text abc. Pictures go into the
// model through its image cache, Save exports and checks it, and Media lists the picture entries.
class DocxPictures : public ::testing::Test {
protected:
  void SetUp() override {
    velmo::test::QtTestApplication();
    InstallQtImageCodec();
    Story().InsertText(0, u"abc");
  }
  // The codec is set for the whole process, so it is taken out again; TearDown also runs after a
  // failed assertion.
  void TearDown() override { SetImageCodec(nullptr); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // A picture read from ABytes.
  TdxOfficeImageReference Picture(const std::vector<uint8_t>& ABytes) { return PictureIn(Model, ABytes); }
  // The reference is tied to the image cache of AModel, so a picture for another model has to be
  // made again from its bytes.
  static TdxOfficeImageReference PictureIn(TdxDocumentModel& AModel, const std::vector<uint8_t>& ABytes) {
    TdxMemoryStream stream(ABytes);
    return TdxOfficeImageReference(&AModel.ImageCache(), AModel.ImageCache().FindOrAdd(TdxOfficeImage::CreateImage(stream)));
  }
  // A 32 x 16 picture encoded as AFormat.
  static std::vector<uint8_t> Encoded(TdxImageDataFormat AFormat, TdxAlphaColor AColor = 0xFFFF0000) {
    TdxOfficeImage pixels;
    pixels.SetBitmap(TdxBitmap::Create(32, 16, AColor));
    return pixels.Encode(AFormat);
  }
  // A one-pixel GIF of the colour AR, AG, AB (the codec reads GIF but does not write it).
  static std::vector<uint8_t> Gif(uint8_t AR, uint8_t AG, uint8_t AB) {
    // Only the three colour bytes vary, so different colours give files of equal length but
    // different content.
    return {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, AR,   AG,
            AB,   0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
            0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  }
  void Insert(TdxPieceTable& AStory, TdxOfficeImageReference& AImage, int32_t ACount) {
    // Each picture goes in at position 0, ahead of the text and of those inserted before it.
    for (int32_t i = 0; i < ACount; ++i) AStory.InsertInlinePicture(0, AImage, 100, 100);
  }
  TDocxPackage Save(std::shared_ptr<IdxExporterOptions> AOptions = nullptr) {
    TdxMemoryStream stream;
    TPictureReferenceExporter(&Model, std::move(AOptions)).Export(stream);
    TDocxPackage package(stream.Data());
    std::string all;
    for (const std::string& problem : CheckDocxPackage(package)) all += problem + "\n";
    EXPECT_EQ(all, "");
    return package;
  }
  static std::vector<std::string> Media(const TDocxPackage& APackage) {
    std::vector<std::string> result;
    // Matches media/ anywhere in the name, so it finds both the default folder and word/media.
    for (const std::string& name : APackage.Names())
      if (name.find("media/") != std::string::npos) result.push_back(name);
    return result;
  }

  TdxDocumentModel Model;
};

TEST_F(DocxPictures, APictureShownThreeTimesIsStoredOnceAndAgainForAHeader) {
  TdxOfficeImageReference picture = Picture(Encoded(TdxImageDataFormat::dxImagePng));
  Insert(Story(), picture, 3);
  TdxSection& section = *Model.GetSections()->First();
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  // The header is a part of its own with its own relations, so the same picture needs a second
  // entry and id there.
  Insert(static_cast<TdxPieceTable&>(*section.GetInnerOddPageHeader()->PieceTable()), picture, 1);

  const TDocxPackage package = Save();
  EXPECT_EQ(Media(package), (std::vector<std::string>{"media/image1.png", "media/image2.png"}));
  const std::string relations = package.Part("word/_rels/document.xml.rels");
  // Three runs, one relation: the document part refers to Relimage1 three times but declares it
  // once.
  EXPECT_EQ(CountOf(relations, "Id=\"Relimage1\""), 1u);
  EXPECT_NE(relations.find("Id=\"Relimage1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/image\" Target=\"/media/image1.png\""),
            std::string::npos)
      << relations;
  EXPECT_EQ(relations.find("Relimage2"), std::string::npos);
  // The picture tables come before RelStyle1.
  EXPECT_LT(relations.find("Relimage1"), relations.find("RelStyle1"));
  EXPECT_NE(package.Part("word/_rels/header1.xml.rels").find("Id=\"Relimage2\""), std::string::npos);
  EXPECT_EQ(CountOf(package.Part("word/document.xml"), "r:id=\"Relimage1\""), 3u);
  EXPECT_EQ(CountOf(package.Part("[Content_Types].xml"), "Extension=\"png\""), 1u);
}

TEST_F(DocxPictures, TheAlternateFolderKeepsPicturesUnderWord) {
  TdxOfficeImageReference picture = Picture(Encoded(TdxImageDataFormat::dxImagePng));
  Insert(Story(), picture, 1);
  std::shared_ptr<TdxOpenXmlDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentExporterOptions>();
  options->SetAlternateImageFolder(true);
  const TDocxPackage package = Save(options);
  // With the option off the entry would be media/image1.png, as in the other tests; here entry and
  // target both move under word.
  EXPECT_EQ(Media(package), (std::vector<std::string>{"word/media/image1.png"}));
  EXPECT_NE(package.Part("word/_rels/document.xml.rels").find("Target=\"/word/media/image1.png\""), std::string::npos);
}

TEST_F(DocxPictures, EachPictureIsStoredAsItsOwnFileWithItsContentType) {
  const struct {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Entry;
    const char* ContentType;
  } cases[] = {
      {"PNG", Encoded(TdxImageDataFormat::dxImagePng), "media/image1.png", "image/png"},
      {"JPEG", Encoded(TdxImageDataFormat::dxImageJpeg), "media/image1.jpg", "image/jpeg"},
      {"GIF", Gif(0xFF, 0, 0), "media/image1.gif", "image/gif"},
      {"BMP", Encoded(TdxImageDataFormat::dxImageBitmap), "media/image1.bmp", "image/bmp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh model for each case, so the numbering begins again and every entry is image1.
    TdxDocumentModel model;
    model.GetPieceTable()->InsertText(0, u"x");
    TdxOfficeImageReference picture = PictureIn(model, c.Bytes);
    model.GetPieceTable()->InsertInlinePicture(0, picture, 100, 100);
    TdxMemoryStream stream;
    TPictureReferenceExporter(&model, nullptr).Export(stream);
    const TDocxPackage package(stream.Data());
    EXPECT_TRUE(CheckDocxPackage(package).empty());
    const TdxZipEntry* entry = package.Find(c.Entry);
    // An assertion, since the entry is dereferenced next; a missing one ends the whole test,
    // including the cases still to come.
    ASSERT_NE(entry, nullptr) << package.Names().front();
    // Equal bytes show that the picture was stored as read, not decoded and encoded again.
    EXPECT_EQ(entry->Data, c.Bytes);
    // Takes what follows the last dot: media/image1.jpg gives jpg, whose content type is
    // image/jpeg, so the type cannot be derived from the extension.
    const std::string extension = std::string(c.Entry).substr(std::string(c.Entry).rfind('.') + 1);
    EXPECT_NE(package.Part("[Content_Types].xml")
                  .find("<Default Extension=\"" + extension + "\" ContentType=\"" + c.ContentType + "\"/>"),
              std::string::npos)
        << package.Part("[Content_Types].xml");
  }
}

TEST_F(DocxPictures, PixelsWithoutAFileAreStoredAsABitmapFile) {
  // Made from a bitmap alone, so there are no file bytes to store and the exporter has to choose a
  // format.
  auto pixels = std::make_unique<TdxOfficeImage>();
  pixels->SetBitmap(TdxBitmap::Create(32, 16, 0xFF00FF00));
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::move(pixels)));
  Insert(Story(), picture, 1);
  const TDocxPackage package = Save();
  // A BMP file begins with BM; this shows that a file with its header is stored, not bare pixels.
  EXPECT_TRUE(package.Part("media/image1.bmp").starts_with("BM"));
  EXPECT_NE(package.Part("[Content_Types].xml").find("<Default Extension=\"bmp\" ContentType=\"image/bmp\"/>"),
            std::string::npos);
}

TEST_F(DocxPictures, TwoPicturesOfOneFormatShareTheirDefaultEntry) {
  TdxOfficeImageReference red = Picture(Gif(0xFF, 0, 0));
  TdxOfficeImageReference blue = Picture(Gif(0, 0, 0xFF));
  Insert(Story(), red, 1);
  Insert(Story(), blue, 1);
  const TDocxPackage package = Save();
  EXPECT_EQ(Media(package).size(), 2u);
  // Two entries, since the colours differ, but one Default: a second one for the same extension
  // would make the content types invalid.
  EXPECT_EQ(CountOf(package.Part("[Content_Types].xml"), "Extension=\"gif\""), 1u);
}

}  // namespace
}  // namespace velmo::test
