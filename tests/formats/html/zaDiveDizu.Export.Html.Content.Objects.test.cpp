/*
 * Checks the export of footnotes, endnotes and floating text boxes to HTML. Each case builds a
 * small RTF document, exports it with optional changes to the options, strips the generated class
 * names and searches the body. For notes, the order of the pieces matters as much as their text,
 * so positions in the body are compared. For text boxes, the numbers in the style show how outline
 * and margins are taken off the size of the shape.
 */
#include "HtmlExportTest.h"
#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include <regex>

using namespace velmo::test;

namespace {

bool Contains(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

std::string Rtf(std::string_view ABody) {
  return std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl;\red255\green0\blue0;})") +
         std::string(ABody) + "}";
}

std::string Body(std::string_view ABody, const THtmlOptionsSetup& ASetup = {}) {
  return std::regex_replace(BodyOf(ExportRtfAsHtml(Rtf(ABody), ASetup)), std::regex(" class=\"cs[0-9A-F_]+\""), "");
}

// Two references, after a and after b, so that numbering and order can be told apart. Each note
// text begins with its own number mark, which is where the link back is written.
const std::string TwoNotes = R"(\pard a{\super\chftn{\footnote\pard\plain{\super\chftn} First note.}} b{\super\chftn{\footnote\pard\plain{\super\chftn} Second note.}}\par)";

}  // namespace

// ---- notes ----

TEST(HtmlNoteTest, FirstFootnoteLinksToItsText) {
  const std::string body = Body(TwoNotes);
  // Reference and note point at each other: the reference links to _ftn0 and bears the name
  // _ftn_GoBack0, and the note has the two swapped. Names count from 0 while the number shown
  // counts from 1.
  EXPECT_TRUE(std::regex_search(body, std::regex("<a href=\"#_ftn0\" name=\"_ftn_GoBack0\"><span[^>]*><sup>\\[1\\]</sup></span></a>")))
      << body;
  EXPECT_TRUE(Contains(body, "<a href=\"#_ftn1\" name=\"_ftn_GoBack1\">")) << body;
}

TEST(HtmlNoteTest, NoteTextLinksBackAfterTheMainText) {
  const std::string body = Body(TwoNotes);
  const size_t back = body.find("<a href=\"#_ftn_GoBack0\" name=\"_ftn0\">");
  ASSERT_NE(back, std::string::npos) << body;
  // The text b stands after the first reference, so finding the note beyond it shows that the note
  // was not written in place.
  EXPECT_GT(back, body.find(">b<")) << body;
  EXPECT_LT(back, body.find("First note.")) << body;
  EXPECT_LT(body.find("First note."), body.find("Second note.")) << body;
}

TEST(HtmlNoteTest, EndnotesFollowFootnotes) {
  const std::string body = Body(
      R"(\pard a{\super\chftn{\footnote\ftnalt\pard\plain{\super\chftn} End one.}} b{\super\chftn{\footnote\pard\plain{\super\chftn} Foot one.}}\par)");
  EXPECT_TRUE(Contains(body, "<a href=\"#_endn0\" name=\"_endn_GoBack0\">")) << body;
  // The endnote is referenced first but written last, so the kind of note decides before the order
  // of references. Its names have their own prefix and also start at 0.
  EXPECT_LT(body.find("Foot one."), body.find("End one.")) << body;
}

TEST(HtmlNoteTest, PrefixAndFormatComeFromTheOptions) {
  const std::string body = Body(TwoNotes, [](TdxHtmlDocumentExporterOptions& A) {
    // The prefix replaces _ftn in the note name and in the name of the way back alike. The number
    // string is set into the format at %0:s, which turns 1 into (1).
    A.SetFootNoteNamePrefix(u"note");
    A.SetFootNoteNumberStringFormat(u"(%0:s)");
  });
  EXPECT_TRUE(Contains(body, "<a href=\"#note0\" name=\"note_GoBack0\">")) << body;
  EXPECT_TRUE(Contains(body, "(1)")) << body;
}

// ---- floating objects ----

namespace {

std::string Property(const std::string& AName, const std::string& AValue) {
  return "{\\sp{\\sn " + AName + "}{\\sv " + AValue + "}}";
}

// 2000 by 1000 twips: 100 by 50 points.
std::string TextBox(const std::string& AProperties) {
  // The properties go inside the shape instruction before its text, and the letters a and b around
  // the shape give the paragraph text of its own.
  return R"(\pard a{\shp{\*\shpinst\shpleft0\shptop0\shpright2000\shpbottom1000)" + AProperties +
         R"({\shptxt \pard inside\par}}}b\par)";
}

// 1 point of outline, 4 points of margin on every side.
const std::string Framed = Property("lineColor", "0") + Property("lineWidth", "12700") +
                           Property("dxTextLeft", "50800") + Property("dxTextRight", "50800") +
                           Property("dyTextTop", "50800") + Property("dyTextBottom", "50800");

}  // namespace

TEST(HtmlFloatingObjectTest, TextBoxIsNarrowerByOutlineAndMargins) {
  // Declarations are asked for inline so that border, padding and size can be read in the body
  // itself. The written width leaves out what border and padding add: 100 points less 2 x 1 of
  // outline and 2 x 4 of margin is 90.
  const std::string body = Body(TextBox(Framed), [](TdxHtmlDocumentExporterOptions& A) {
    A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Inline);
  });
  EXPECT_TRUE(Contains(body, "border-width:1pt;border-style:solid;border-color:#000000;")) << body;
  EXPECT_TRUE(Contains(body, "padding:4pt 4pt 4pt 4pt;")) << body;
  EXPECT_TRUE(Contains(body, "width:90pt;height:41pt;")) << body;
  EXPECT_TRUE(std::regex_search(body, std::regex("<div [^>]*>\\s*<p[^>]*><span[^>]*>inside</span></p>\\s*</div>"))) << body;
}

TEST(HtmlFloatingObjectTest, TextBoxWithoutOutlineOrMarginsKeepsItsSize) {
  // Outline and margins are switched off explicitly, so the case does not rest on the defaults for
  // a shape that leaves them out. The full 100 by 50 points must then appear, with neither border
  // nor padding declared.
  const std::string body = Body(TextBox(Property("fLine", "0") + Property("dxTextLeft", "0") +
                                        Property("dxTextRight", "0") + Property("dyTextTop", "0") +
                                        Property("dyTextBottom", "0")));
  EXPECT_TRUE(Contains(body, "width:100pt;height:50pt;")) << body;
  EXPECT_FALSE(Contains(body, "border-width")) << body;
  EXPECT_FALSE(Contains(body, "padding")) << body;
}
