// Pictures of the HTML writer on a host without a canvas to draw metafiles on.
#include "formats/html/HtmlExportTest.h"

#include "platform/Platform.Graphics.h"
#include "support/TestSupport.h"

#include <fstream>
#include <iterator>

using namespace velmo::test;

namespace {

std::string HexOfFile(const std::filesystem::path& APath) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::ifstream file(APath, std::ios::binary);
  std::string result;
  for (auto it = std::istreambuf_iterator<char>(file); it != std::istreambuf_iterator<char>(); ++it) {
    const auto byte = static_cast<uint8_t>(*it);
    result += Digits[byte >> 4];
    result += Digits[byte & 15];
  }
  return result;
}

}  // namespace

// Drawn into a PNG where the host has a canvas; without one the save still succeeds and
// the picture goes as the metafile it is, at its displayed size.
TEST(HtmlPictureWithoutCanvasTest, AMetafileIsWrittenAsItIs) {
  ASSERT_FALSE(HasCanvasFactory());
  const std::string rtf = R"({\rtf1\ansi\pard a{\pict\wmetafile8\picw26458\pich13229\picwgoal3000\pichgoal1500 )" +
                          HexOfFile(DataPath() / "images" / "window-1000x500.wmf") + R"(}b\par})";
  const std::string body = BodyOf(ExportRtfAsHtml(rtf, [](TdxHtmlDocumentExporterOptions& A) { A.SetEmbedImages(true); }));
  const size_t image = body.find("<img ");
  ASSERT_NE(image, std::string::npos) << body;
  const std::string tag = body.substr(image, body.find("/>", image) - image);
  EXPECT_NE(tag.find("src=\"data:application/x-msmetafile;base64,"), std::string::npos) << tag.substr(0, 200);
  EXPECT_NE(tag.find("width=\"200\""), std::string::npos) << tag.substr(0, 200);
  EXPECT_NE(tag.find("height=\"100\""), std::string::npos) << tag.substr(0, 200);
}
