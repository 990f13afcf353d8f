// Pictures of the HTML writer, encoded and decoded by the window toolkit's codec.
#include "formats/html/HtmlExportTest.h"
#include "formats/html/HtmlSnippetTest.h"

#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "platform/Platform.Crypto.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <fstream>
#include <iterator>

#include <libxml/parser.h>

using namespace velmo::test;

namespace {

// Each byte gives two lowercase digits, high half first, so 0x1F becomes "1f"; no separators or
// line breaks are added.
std::string Hex(const std::vector<uint8_t>& ABytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string result;
  for (const uint8_t byte : ABytes) {
    result += Digits[byte >> 4];
    result += Digits[byte & 15];
  }
  return result;
}

// A file that can't be opened gives an empty vector, not an error, so a missing picture only shows
// up in a later assertion.
std::vector<uint8_t> FileBytes(const std::filesystem::path& APath) {
  std::ifstream file(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// APicture follows \pict directly, so it must begin with a control word. The picture stands
// between "a" and "b" in a single paragraph.
std::string Rtf(std::string_view APicture) {
  return R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}\pard a{\pict)" + std::string(APicture) + R"(}b\par})";
}

// Type holds the RTF control words for the picture's kind and source size; Bytes is the raw file,
// not yet in hex.
struct TPicture {
  std::string Type;
  std::vector<uint8_t> Bytes;
};

class HtmlPictureTest : public ::testing::Test {
protected:
  void SetUp() override {
    QtTestApplication();
    InstallQtImageCodec();
    InstallQtCanvas();
  }
  // The codec and the canvas factory are global to the process, so they are taken out again before
  // the next test.
  void TearDown() override {
    SetImageCodec(nullptr);
    SetCanvasFactory(nullptr);
  }

  // Needs the codec that SetUp installs. The bitmap has the 2:1 shape of the size Export asks for.
  static std::vector<uint8_t> Jpeg() {
    TdxBitmap bitmap = TdxBitmap::Create(20, 10, 0xFF3366CC);
    return GetImageCodec()->Encode(bitmap, TdxImageDataFormat::dxImageJpeg);
  }

  // The picture at 3000 by 1500 twips: 200 by 100 pixels.
  static std::string Export(const TPicture& APicture, const THtmlOptionsSetup& ASetup = {}) {
    // The space after \pichgoal1500 ends the control word. Without it, leading decimal digits of
    // the hex data would be read as part of the number.
    const std::string rtf = Rtf(APicture.Type + R"(\picwgoal3000\pichgoal1500 )" + Hex(APicture.Bytes));
    return BodyOf(ExportRtfAsHtml(rtf, [&](TdxHtmlDocumentExporterOptions& A) {
      // Set before ASetup runs, so a test can still override it.
      A.SetEmbedImages(true);
      if (ASetup) ASetup(A);
    }));
  }

  // Tag is empty when the body has no image. Bitmap is empty when the source is not a data address
  // or its bytes can't be decoded.
  struct TImage {
    std::string Tag;
    std::string ContentType;
    std::optional<TdxBitmap> Bitmap;
  };
  // Searched by hand: a regular expression over a long address runs out of stack.
  static TImage FirstImage(const std::string& ABody) {
    const size_t start = ABody.find("<img ");
    if (start == std::string::npos) return {};
    const std::string tag = ABody.substr(start, ABody.find("/>", start) + 2 - start);
    const size_t data = tag.find("src=\"data:");
    if (data == std::string::npos) return {tag, {}, std::nullopt};
    // 10 is the length of src="data: and 8 that of ;base64, below. In
    // src="data:image/png;base64,AAAA" the type starts at 10, the marker at 19 and the text at 27,
    // and the quote at 31 leaves 4 characters.
    const size_t type = data + 10, base64 = tag.find(";base64,", type);
    const std::string text = tag.substr(base64 + 8, tag.find('"', base64) - base64 - 8);
    const auto bytes = Base64Decode(Utf8ToUtf16(text));
    return {tag, tag.substr(type, base64 - type), bytes ? GetImageCodec()->Decode(*bytes) : std::nullopt};
  }
};

}  // namespace

TEST_F(HtmlPictureTest, JpegKeepsItsFormatAndSize) {
  const std::string body = Export({R"(\jpegblip\picw20\pich10)", Jpeg()});
  const TImage image = FirstImage(body);
  ASSERT_FALSE(image.Tag.empty()) << body;
  EXPECT_EQ(image.ContentType, "image/jpeg");
  EXPECT_NE(image.Tag.find("width=\"200\""), std::string::npos) << image.Tag;
  EXPECT_NE(image.Tag.find("height=\"100\""), std::string::npos) << image.Tag;
  EXPECT_NE(image.Tag.find("alt=\"\""), std::string::npos) << image.Tag;
  EXPECT_NE(image.Tag.find("border-width:0px"), std::string::npos) << image.Tag;
  ASSERT_TRUE(image.Bitmap);
  // The picture itself is not scaled: it keeps its 20 pixels, and only the tag's attributes
  // stretch it to 200.
  EXPECT_EQ(image.Bitmap->Width, 20);
}

TEST_F(HtmlPictureTest, MetafileBecomesABitmapOnePixelNarrower) {
  const std::string body =
      Export({R"(\wmetafile8\picw26458\pich13229)", FileBytes(DataPath() / "images" / "window-1000x500.wmf")});
  const TImage image = FirstImage(body);
  ASSERT_FALSE(image.Tag.empty()) << body;
  // The display size goes into the bitmap's own pixels here, so the tag needs no width.
  EXPECT_EQ(image.Tag.find("width="), std::string::npos) << image.Tag;
  ASSERT_TRUE(image.Bitmap) << image.ContentType;
  EXPECT_EQ(image.Bitmap->Width, 199);
  EXPECT_EQ(image.Bitmap->Height, 100);
}

TEST_F(HtmlPictureTest, SizeAlwaysWritesTheMetafilesSize) {
  const std::string body =
      Export({R"(\wmetafile8\picw26458\pich13229)", FileBytes(DataPath() / "images" / "window-1000x500.wmf")},
             [](TdxHtmlDocumentExporterOptions& A) { A.SetExportImageSize(TdxExportImageSize::Always); });
  // The width written is the 200 pixels asked for, not the 199 of the bitmap in the test above.
  const TImage image = FirstImage(body);
  EXPECT_NE(image.Tag.find("width=\"200\""), std::string::npos) << body;
}

TEST_F(HtmlPictureTest, PictureLiesInTheParagraphsText) {
  const std::string body = Export({R"(\pngblip\picw2\pich2)", FileBytes(DataPath() / "images" / "two-by-two.png")});
  // It joins the text span it shares its formatting with.
  const size_t image = body.find(">a<img ");
  ASSERT_NE(image, std::string::npos) << body.substr(0, 300);
  // The first "/>b</span>" must be the end of this very image, which proves that nothing, not even
  // a new span, comes between the picture and "b".
  EXPECT_EQ(body.find("/>b</span>"), body.find("/>", image)) << body.substr(0, 300);
  EXPECT_EQ(FirstImage(body).ContentType, "image/png");
}

TEST_F(HtmlPictureTest, OutputWithPicturesIsWellFormed) {
  // Export would return only what is inside the body, while the XML parser needs the whole page
  // with its single root element.
  const std::string rtf = Rtf(R"(\jpegblip\picw20\pich10\picwgoal3000\pichgoal1500 )" + Hex(Jpeg()));
  const std::string html = ExportRtfAsHtml(rtf, [](TdxHtmlDocumentExporterOptions& A) { A.SetEmbedImages(true); });
  // Without a recovery option the parser returns null for markup that is not well formed.
  // XML_PARSE_HUGE lifts its length limits, which a long embedded picture could exceed.
  xmlDocPtr document = xmlReadMemory(html.data(), static_cast<int>(html.size()), "export.html", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_HUGE);
  EXPECT_NE(document, nullptr) << html.substr(0, 400);
  xmlFreeDoc(document);
}

namespace {

// Opens the fixture's protected members so that a test of another fixture can use the reader as a
// local object. The empty TestBody is needed because the base class leaves it pure virtual.
class THtmlReader : public HtmlSnippetTest {
public:
  using HtmlSnippetTest::Import;
  using HtmlSnippetTest::Model;
  using HtmlSnippetTest::Options;
  using HtmlSnippetTest::Story;
  void TestBody() override {}
};

}  // namespace

TEST_F(HtmlPictureTest, EmbeddedPictureComesBackWithItsSize) {
  const std::string rtf = Rtf(R"(\pngblip\picw200\pich100\picwgoal3000\pichgoal1500 )" +
                              Hex(FileBytes(DataPath() / "images" / "two-hundred-by-one-hundred.png")));
  const std::string html = ExportRtfAsHtml(rtf, [](TdxHtmlDocumentExporterOptions& A) { A.SetEmbedImages(true); });
  THtmlReader reader;
  // The picture must be loaded by the time Import returns, as it is inspected right after.
  reader.Options->SetAsyncImageLoading(false);
  reader.Import(html);
  std::vector<TdxInlinePictureRun*> pictures;
  for (int32_t i = 0; i < reader.Story().GetRuns()->GetCount(); ++i)
    if (auto* run = dynamic_cast<TdxInlinePictureRun*>(reader.Story().GetRuns()->GetItem(i))) pictures.push_back(run);
  ASSERT_EQ(pictures.size(), 1u);
  TdxOfficeImage& image = *pictures[0]->GetImage().Image();
  EXPECT_EQ(image.GetRawFormat(), TdxOfficeImageFormat::Png);
  EXPECT_EQ(image.GetSizeInPixels().cx, 200);
  // This size is in model units, so it is converted at 96 dpi: 3000 twips are 200 pixels and 1500
  // are 100.
  const TdxSize size = pictures[0]->GetActualSize();
  EXPECT_EQ(reader.Model.UnitConverter().ModelUnitsToPixels(size.cx, 96), 200);
  EXPECT_EQ(reader.Model.UnitConverter().ModelUnitsToPixels(size.cy, 96), 100);
}
