// What the HTML writer writes, read by another program: LibreOffice's HTML filter
// reads both the style-sheet and the inline form and finds our text.
#include "HtmlExportTest.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

constexpr char Document[] = R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;}
\pard\plain Plain {\b bold} {\cf1 red} a{\super\chftn{\footnote\pard\plain{\super\chftn} Note text.}}\par
\pard\plain {\*\bkmkstart mark}Marked{\*\bkmkend mark} words\par
\trowd\trgaph0\clvmgf\cellx2000\cellx4000\pard\intbl Tall\cell Right one\cell\row
\trowd\trgaph0\clvmrg\cellx2000\cellx4000\pard\intbl\cell Right two\cell\row
\pard\plain After the table\par})";

std::string Converted(const THtmlOptionsSetup& ASetup) {
  const std::string html = ExportRtfAsHtml(Document, ASetup);
  const std::vector<uint8_t> text = TOfficeConversion().Convert("written.html", html, "txt", "HTML (StarWriter)");
  // Blanks that begin a span are written as no-break spaces, so they compare as blanks.
  std::string result(text.begin(), text.end());
  for (size_t at = result.find("\xC2\xA0"); at != std::string::npos; at = result.find("\xC2\xA0", at))
    result.replace(at, 2, " ");
  return result;
}

}  // namespace

TEST(HtmlExportInteropTest, LibreOfficeReadsBothForms) {
  ASSERT_TRUE(TOfficeConversion::Available()) << "soffice is not installed";
  for (const auto& setup : {THtmlOptionsSetup{}, THtmlOptionsSetup([](TdxHtmlDocumentExporterOptions& A) {
                              A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Inline);
                            })}) {
    const std::string text = Converted(setup);
    for (const char* part : {"Plain bold red a[1]", "Marked words", "Tall", "Right one", "Right two",
                             "After the table", "[1] Note text."})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_LT(text.find("Right two"), text.find("After the table")) << text;
  }
}
