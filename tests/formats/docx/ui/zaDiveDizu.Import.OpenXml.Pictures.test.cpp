// Pictures inside a package, decoded by the window system's raster codecs.
#include "formats/docx/OpenXmlPackageSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// Loads a small package whose body holds one picture element and, from inside the importer's
// picture callback, looks images up by relation id. The lookups cover a decodable picture, a
// metafile, a part that is no picture, a relation without a part and an id without a relation.
// Each outcome is turned into a word, and the list is compared once after the load. The fixture
// installs the Qt codec that the decoding uses and removes it afterwards, since the codec is
// shared beyond the test.
class OpenXmlPackagePictures : public ::testing::Test {
protected:
  void SetUp() override {
    QtTestApplication();
    InstallQtImageCodec();
  }
  void TearDown() override { SetImageCodec(nullptr); }
};

// A picture that does not decode is shown as the placeholder, which is no loaded picture.
std::string PlaceholderOrNot(TdxOfficeImageReference* APicture) {
  // Null means that the lookup gave no reference at all, which is a different outcome from a
  // reference to a placeholder.
  if (!APicture) return "none";
  return APicture->Image()->GetIsLoaded() ? "decoded" : "placeholder";
}

}  // namespace

TEST_F(OpenXmlPackagePictures, PicturesOfThePackageAreDecodedOncePerRelation) {
  const auto file = [](const char* AName) {
    const std::vector<uint8_t> bytes = ReadFileContents(DataPath() / "images" / AName);
    return std::string(bytes.begin(), bytes.end());
  };
  // Four relations are declared but only three parts follow: rIdGone points to a file that is not
  // in the package.
  TParts parts = UsualParts("<w:p><w:pict r:id=\"rIdPicture\"/></w:p>",
                            {{"rIdPicture", std::string(ImageRelation), "media/picture.png", ""},
                             {"rIdWmf", std::string(ImageRelation), "media/window.wmf", ""},
                             {"rIdText", std::string(ImageRelation), "media/text.png", ""},
                             {"rIdGone", std::string(ImageRelation), "media/gone.png", ""}});
  parts.push_back({"word/media/picture.png", file("two-by-two.png")});
  parts.push_back({"word/media/window.wmf", file("window-1000x500.wmf")});
  // The name ends in .png but the content is plain text, so the lookup finds the part and the
  // decoding fails.
  parts.push_back({"word/media/text.png", "no picture"});
  std::vector<std::string> results;
  TdxDocumentModel model;
  TPackageTestImporter importer(model);
  // The callback must be set before Load, which triggers it at the w:pict element. If it did not
  // run, results would stay empty and the comparison would fail.
  importer.OnPicture = [&](TPackageTestImporter& AImporter, const std::string&) {
    const std::string_view root = AImporter.DocumentRootFolder();
    TdxOfficeImageReference* picture = AImporter.LookupImageByRelationId("rIdPicture", root);
    TdxOfficeImageReference* wmf = AImporter.LookupMetafileByRelationId("rIdWmf", root, 2540, 1270);
    // A braced list is evaluated from left to right. Equal pointers from two lookups of one id
    // show that the second did not decode again.
    results = {picture ? "picture" : "none",
               picture && AImporter.LookupImageByRelationId("rIdPicture", root) == picture ? "cached" : "again",
               wmf ? "metafile" : "none",
               wmf && AImporter.LookupMetafileByRelationId("rIdWmf", root, 2540, 1270) == wmf ? "cached" : "again",
               PlaceholderOrNot(AImporter.LookupImageByRelationId("rIdText", root)),
               AImporter.LookupImageByRelationId("rIdGone", root) ? "missing part decoded" : "none",
               AImporter.LookupImageByRelationId("rIdNoSuch", root) ? "no relation decoded" : "none"};
  };
  importer.Load(Package(parts));
  EXPECT_EQ(results,
            (std::vector<std::string>{"picture", "cached", "metafile", "cached", "placeholder", "none", "none"}));
}
