/*
 * Checks the frame around the exported content: declaration, encoding mark, head, root element and
 * the three places styles can go, which are a sheet in the page, a linked file or inline
 * attributes. Most cases export one short document with a single option changed and look at the
 * resulting bytes. The class registry is tested on its own, as class names are derived from a hash
 * of the style text and hashes can collide. The last test saves through the exporter object into a
 * stream.
 */
#include "HtmlExportTest.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace velmo::test;

namespace {

// One run in the default format and one in red, so the output needs more than one span style and a
// colour to look for.
constexpr char Plain[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;}
\pard\plain Plain {\cf1 red}\par
})";

constexpr std::string_view XhtmlDeclaration =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";

struct TSkeletonCase {
  const char* Name;
  THtmlOptionsSetup Setup;
  std::function<void(const std::string&)> Check;
};

bool Contains(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

const TSkeletonCase SkeletonCases[] = {
    {"Utf8StartsWithTheXhtmlDeclarationAndNoMark", {},
     [](const std::string& AHtml) {
       // Comparing from the first byte also proves that no byte order mark comes before the
       // declaration.
       EXPECT_EQ(AHtml.substr(0, XhtmlDeclaration.size()), XhtmlDeclaration);
       EXPECT_TRUE(Contains(AHtml, "xmlns=\"http://www.w3.org/1999/xhtml\""));
       EXPECT_TRUE(Contains(AHtml, "xmlns:o=\"urn:schemas-microsoft-com:office:office\""));
     }},
    {"Utf16KeepsItsMark", [](TdxHtmlDocumentExporterOptions& A) { A.SetEncoding(1200); },
     [](const std::string& AHtml) {
       ASSERT_GE(AHtml.size(), 4u);
       // The length is given because the text contains a zero byte. Code page 1200 is
       // little-endian UTF-16: the mark is FF FE, and < follows as 3C 00.
       EXPECT_EQ(AHtml.substr(0, 4), std::string("\xFF\xFE<\0", 4));
     }},
    {"Html5HasItsShortDeclarationAndNoNamespaces", [](TdxHtmlDocumentExporterOptions& A) { A.SetUseHtml5(true); },
     [](const std::string& AHtml) {
       // 17 is the 15 characters of the declaration plus the carriage return and line feed.
       EXPECT_EQ(AHtml.substr(0, 17), "<!DOCTYPE html>\r\n");
       EXPECT_FALSE(Contains(AHtml, "xmlns"));
     }},
    {"MetaDeclaresTheCharset", {},
     [](const std::string& AHtml) {
       EXPECT_TRUE(Contains(AHtml, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"));
       EXPECT_TRUE(Contains(AHtml, "<title>"));
     }},
    {"BodyRootStartsWithBodyAndTheStyleFirst",
     [](TdxHtmlDocumentExporterOptions& A) { A.SetExportRootTag(TdxExportRootTag::Body); },
     [](const std::string& AHtml) {
       EXPECT_EQ(AHtml.substr(0, 6), "<body>");
       const size_t style = AHtml.find("<style");
       EXPECT_NE(style, std::string::npos);
       // Without a head the sheet moves into the body, and it has to stand before the first
       // paragraph that uses it.
       EXPECT_LT(style, AHtml.find("<p"));
     }},
    {"InlineWritesNoStyleSheet",
     [](TdxHtmlDocumentExporterOptions& A) { A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Inline); },
     [](const std::string& AHtml) {
       EXPECT_FALSE(Contains(AHtml, "<style"));
       EXPECT_FALSE(Contains(AHtml, "<link"));
       EXPECT_FALSE(Contains(AHtml, "class="));
       EXPECT_TRUE(Contains(AHtml, "style=\"color:#FF0000;"));
     }},
    {"NoPageColourNoBgcolor", {}, [](const std::string& AHtml) { EXPECT_FALSE(Contains(AHtml, "bgcolor")); }},
};

class HtmlSkeletonTest : public ::testing::TestWithParam<TSkeletonCase> {};

}  // namespace

TEST_P(HtmlSkeletonTest, Holds) { GetParam().Check(ExportRtfAsHtml(Plain, GetParam().Setup)); }

INSTANTIATE_TEST_SUITE_P(Options, HtmlSkeletonTest, ::testing::ValuesIn(SkeletonCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST(HtmlExporterTest, StyleSheetHoldsOneRulePerClassAndTheSkeletonItsLines) {
  const std::string html = ExportRtfAsHtml(Plain);
  // Cut off at the body, so that a match can only come from the head.
  const std::string head = html.substr(0, html.find("<body"));
  EXPECT_TRUE(Contains(head, "<head>\r\n\t\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" "
                             "/><title>\r\n\t\t</title>\r\n\t\t<style type=\"text/css\">\r\n\t\t\t.cs"))
      << head;
  EXPECT_TRUE(Contains(html, "<p class=\"cs"));
  EXPECT_TRUE(Contains(html, "<span class=\"cs"));
}

TEST(HtmlExporterTest, PageColourBecomesBgcolor) {
  auto model = LoadRtfModel(Plain);
  // The model colour has its alpha in the top byte; FF00FF00 is opaque green and is written as
  // #00FF00 without the alpha.
  model->DocumentProperties().SetPageBackColor(0xFF00FF00);
  EXPECT_TRUE(Contains(ExportHtmlBytes(*model), "<body bgcolor=\"#00FF00\">"));
}

TEST(HtmlExporterTest, LinkWithoutTargetWritesTheSheetIntoFilesFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmo-html-link";
  // Clears what an interrupted earlier run may have left, so that an old sheet cannot satisfy the
  // checks.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path previous = std::filesystem::current_path();
  // The sheet goes to a path relative to the working directory. That directory belongs to the
  // whole process, so it is put back right after the export, before any check.
  std::filesystem::current_path(folder);
  const std::string html = ExportRtfAsHtml(
      Plain, [](TdxHtmlDocumentExporterOptions& A) { A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Link); });
  std::filesystem::current_path(previous);
  EXPECT_TRUE(Contains(html, "<link rel=\"stylesheet\" type=\"text/css\" href=\"_files/style0.css\" />")) << html;
  EXPECT_FALSE(Contains(html, "<style"));
  // Opened through the folder's own path, as the working directory has been restored by now.
  std::ifstream sheet(folder / "_files" / "style0.css");
  std::stringstream text;
  text << sheet.rdbuf();
  EXPECT_TRUE(Contains(text.str(), ".cs")) << text.str();
  EXPECT_TRUE(Contains(text.str(), "color:#FF0000;"));
  std::filesystem::remove_all(folder);
}

TEST(HtmlStyleWebControlTest, TextsDifferingInCaseShareOneClassAndOneRule) {
  TdxStyleWebControl styles;
  const std::u16string first = styles.RegisterCssClass(u"color:red");
  // Texts are compared upper-cased, yet the rule below keeps the spelling that was registered
  // first.
  EXPECT_EQ(styles.RegisterCssClass(u"COLOR:RED"), first);
  EXPECT_EQ(first, TdxStyleWebControl::CalculateClassName(u"color:red"));
  EXPECT_EQ(first, u"cs" + std::u16string(u"") + first.substr(2));
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  styles.RenderStyles(writer);
  EXPECT_EQ(text.Text(), u"." + first + u"{color:red}\r\n");
}

TEST(HtmlStyleWebControlTest, ClassNameIsTheHexadecimalElfHashOfTheUpperCasedText) {
  // ELF hash of "A": 0x41; of "AB": 0x41 * 16 + 0x42 = 0x452.
  EXPECT_EQ(TdxStyleWebControl::CalculateClassName(u"a"), u"cs41");
  EXPECT_EQ(TdxStyleWebControl::CalculateClassName(u"ab"), u"cs452");
}

TEST(HtmlStyleWebControlTest, TextsWithOneHashGetNamesOfTheirOwn) {
  // "AA" and "B1" hash alike: 0x41 * 16 + 0x41 = 0x42 * 16 + 0x31.
  ASSERT_EQ(TdxStyleWebControl::CalculateClassName(u"aa"), TdxStyleWebControl::CalculateClassName(u"b1"));
  TdxStyleWebControl styles;
  const std::u16string first = styles.RegisterCssClass(u"aa");
  const std::u16string second = styles.RegisterCssClass(u"b1");
  EXPECT_NE(first, second);
  // Registering the second text again, in another case, must find the name it was given after the
  // collision and not the plain hash name of the first.
  EXPECT_EQ(styles.RegisterCssClass(u"B1"), second);
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  styles.RenderStyles(writer);
  EXPECT_EQ(text.Text(), u"." + first + u"{aa}\r\n." + second + u"{b1}\r\n");
}

TEST(HtmlStyleWebControlTest, ScriptBlocksAreNotSupported) {
  TdxStyleWebControl styles;
  // A key nobody registered reads as registered, so a caller that asks first will not go on to
  // register, which throws.
  EXPECT_TRUE(styles.IsClientScriptBlockRegistered(u"any"));
  EXPECT_THROW(styles.RegisterClientScriptBlock(u"k", u"s"), ENotSupportedException);
}

TEST(HtmlExporterTest, CharactersTheEncodingCannotHoldBecomeNumericReferences) {
  constexpr char Text[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}\pard\plain \u269?\u1078?\par})";
  const std::string html = ExportRtfAsHtml(Text, [](TdxHtmlDocumentExporterOptions& A) { A.SetEncoding(1250); });
  EXPECT_TRUE(Contains(html, "charset=windows-1250"));
  EXPECT_TRUE(Contains(html, "\xE8&#1078;")) << html;  // c with caron is in 1250, zhe is not
}

TEST(HtmlExporterTest, PixelFontUnitWritesPixelSizes) {
  const std::string html =
      ExportRtfAsHtml(Plain, [](TdxHtmlDocumentExporterOptions& A) { A.SetFontUnit(TdxHtmlFontUnit::Pixel); });
  // The default size is 12 points, which at 96 pixels to the inch is 12 * 96 / 72 = 16 pixels.
  EXPECT_TRUE(Contains(html, "font-size:16px")) << html;
  EXPECT_FALSE(Contains(html, "font-size:12pt"));
}

TEST(HtmlExporterTest, RegisteredWithTheFormatsAndTheSavePath) {
  RegisterHtmlExportFormat();
  auto model = LoadRtfModel(Plain);
  TdxHtmlDocumentExporter exporter;
  EXPECT_EQ(exporter.Format(), TzaDiveDizuDocumentFormat::Html);
  EXPECT_FALSE(exporter.SupportsEncryption());
  TdxMemoryStream stream;
  // The options come from a temporary that lives until the end of this statement, long enough for
  // the save but not beyond it.
  EXPECT_TRUE(exporter.SaveDocument(model.get(), stream, exporter.SetupSaving().get()));
  const std::string html(stream.Data().begin(), stream.Data().end());
  EXPECT_EQ(html.substr(0, XhtmlDeclaration.size()), XhtmlDeclaration);
  EXPECT_TRUE(Contains(html, "Plain"));
}
