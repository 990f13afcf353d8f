/*
 * Turns small RTF documents into HTML and checks the content the export writes: spans, blanks,
 * character references, lists, tables, bookmarks and notes. The table-driven cases look for pieces
 * of the body after class names have been evened out. A larger mixed document then goes through
 * libxml2, first for well-formedness and then against the XHTML DTD. Round-trip cases feed the
 * HTML to the reader and look at the model that comes back. The case tables are built from strings
 * defined above them, so the order of definitions matters.
 */
#include "HtmlExportTest.h"
#include "HtmlSnippetTest.h"
#include "formats/html/zaDiveDizu.Export.Html.Content.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>

#include <filesystem>
#include <regex>

using namespace velmo::test;

namespace {

bool Contains(const std::string& AText, std::string_view APart) { return AText.find(APart) != std::string::npos; }

// Wraps a body in one shared header, so the cases can rely on its tables. The colour table opens
// with an empty entry for the automatic colour, which makes \cf1 red and leaves \cf0 as the
// default. The closing brace is added here, so a body must keep its own braces balanced.
std::string Rtf(std::string_view ABody) {
  return std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Symbol;}}{\colortbl;\red255\green0\blue0;})") +
         std::string(ABody) + "}";
}

// Class names vary with the declarations: the body with each class="cs…" as class="c".
std::string Normalized(const std::string& AHtml) {
  return std::regex_replace(BodyOf(AHtml), std::regex("class=\"cs[0-9A-F_]+\""), "class=\"c\"");
}

// The UTF-8 bytes of U+00A0. The cases compare exported bytes, so the character has to appear in
// its encoded form.
constexpr char NoBreak[] = "\xC2\xA0";

// Each string in Present must occur somewhere in the normalized body and none in Absent may.
// Position and number of occurrences are not checked, so a case that depends on those needs a test
// of its own.
struct TContentCase {
  const char* Name;
  std::string Body;
  std::vector<std::string> Present;
  std::vector<std::string> Absent;
};

// Two decimal lists: \ls1 has three levels that start at 1, \ls2 has one level that starts at 5. A
// level text such as \'02\'01. means two characters, the number of level 1 followed by a full
// stop. This is a dynamically initialized global, so it has to stay above the tables and the
// document that add it to their bodies; used earlier it would not yet be constructed.
const std::string Bullets = R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'00.;}{\levelnumbers\'01;}}
{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'01.;}{\levelnumbers\'01;}}
{\listlevel\levelnfc0\levelstartat1{\leveltext\'02\'02.;}{\levelnumbers\'01;}}\listid1}
{\list\listtemplateid2{\listlevel\levelnfc0\levelstartat5{\leveltext\'02\'00.;}{\levelnumbers\'01;}}\listid2}}
{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}{\listoverride\listid2\listoverridecount0\ls2}})";

// The first blank after an RTF control word only ends that word. In "\plain  x" one blank is
// therefore left as text, and because it leads the paragraph it becomes a spacerun. In "a  b c"
// the two blanks together become two no-break spaces, while the single one before c stays plain.
// In the first case \b0 changes nothing, so ab and cd share a span, and \cf1 opens the second one.
const TContentCase ContentCases[] = {
    {"AlikeRunsShareOneSpan", Rtf(R"(\pard\plain ab{\b0 cd}{\cf1 ef}\par)"),
     {"<span class=\"c\">ab" "cd</span><span class=\"c\">ef</span>"}, {}},
    {"BlanksBecomeSpaceruns", Rtf(R"(\pard\plain a  b c\par)"),
     {std::string("a<span style='mso-spacerun:yes'>") + NoBreak + NoBreak + "</span>b c"}, {}},
    {"LeadingBlankIsASpacerun", Rtf(R"(\pard\plain  x\par)"),
     {std::string("<span style='mso-spacerun:yes'>") + NoBreak + "</span>x"}, {}},
    {"SpecialCharactersBecomeReferences", Rtf(R"(\pard\plain <&\~z\line y\page w\par)"),
     {"&lt;&amp;&nbsp;z<br/>y w"}, {}},
    {"EmptyParagraphHoldsAnOfficeParagraph", Rtf(R"(\pard\plain\par\pard\plain x\par)"),
     {"<p class=\"c\"><span class=\"c\"><o:p>&nbsp;</o:p></span></p>"}, {}},
    {"OutlineLevelOneIsAHeading", Rtf(R"(\pard\plain\outlinelevel0 Title\par\pard\plain x\par)"),
     {"<h1 class=\"c\">", "<span class=\"c\">Title</span></h1>"}, {"<p class=\"c\"><span class=\"c\">Title"}},
    {"HiddenTextAndFieldCodesWriteNothing",
     Rtf(R"(\pard\plain a{\v secret}{\field{\*\fldinst{ PAGE }}{\fldrslt 7}}b\par)"), {"a7b"}, {"secret", "PAGE"}},
    {"HeadersAndFootersWriteNothing", Rtf(R"({\header\pard\plain Top\par}{\footer\pard\plain Bottom\par}\pard\plain body\par)"),
     {"body"}, {"Top", "Bottom"}},
    {"ListAtLevelTwoOpensTwoEnclosingLists", Rtf(Bullets + R"(\pard\plain\ls1\ilvl2 deep\par\pard\plain after\par)"),
     {"<ol style=\"margin-top:0;margin-bottom:0;\">"}, {}},
    {"ListStartingAtFiveWritesStartAndValue", Rtf(Bullets + R"(\pard\plain\ls2\ilvl0 five\par\pard\plain after\par)"),
     {"start=\"5\"", "value=\"5\""}, {}},
};

class HtmlContentTest : public ::testing::TestWithParam<TContentCase> {};

}  // namespace

TEST_P(HtmlContentTest, Writes) {
  // Normalizing first lets the expected strings say class="c" whatever declarations the class
  // stands for.
  const std::string body = Normalized(ExportRtfAsHtml(GetParam().Body));
  for (const std::string& part : GetParam().Present) EXPECT_TRUE(Contains(body, part)) << part << "\n" << body;
  for (const std::string& part : GetParam().Absent) EXPECT_FALSE(Contains(body, part)) << part << "\n" << body;
}

// GoogleTest builds the test names from Name, so each must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Documents, HtmlContentTest, ::testing::ValuesIn(ContentCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// \ilvl counts from zero: level 2 sits inside levels 0 and 1, which gives three lists for a single
// item.
TEST(HtmlContentListTest, LevelTwoNestsThreeListElements) {
  const std::string body = Normalized(ExportRtfAsHtml(Rtf(Bullets + R"(\pard\plain\ls1\ilvl2 deep\par\pard\plain after\par)")));
  size_t count = 0;
  // Searching on from at + 1 counts each opening tag once and ends when find returns npos.
  for (size_t at = body.find("<ol"); at != std::string::npos; at = body.find("<ol", at + 1)) ++count;
  EXPECT_EQ(count, 3u) << body;
  // A missing closing tag fails here as well, since npos is not less than any position.
  EXPECT_LT(body.find("</ol>"), body.find("after"));
}

// In this format the number is ordinary text at the start of the paragraph, parted from the
// content by a tab. The second paragraph reads 2., so counting goes on across paragraphs although
// no list element is written.
TEST(HtmlContentListTest, PlainTextFormatWritesNumberedParagraphs) {
  const std::string body = Normalized(ExportRtfAsHtml(
      Rtf(Bullets + R"(\pard\plain\ls1\ilvl0 one\par\pard\plain\ls1\ilvl0 two\par)"),
      [](TdxHtmlDocumentExporterOptions& A) {
        A.SetHtmlNumberingListExportFormat(TdxHtmlNumberingListExportFormat::PlainTextFormat);
      }));
  EXPECT_FALSE(Contains(body, "<ol")) << body;
  EXPECT_TRUE(Contains(body, "1.\tone")) << body;
  EXPECT_TRUE(Contains(body, "2.\ttwo")) << body;
}

TEST(HtmlContentTextTest, TabsBecomeTheMarker) {
  const std::string body = Normalized(ExportRtfAsHtml(Rtf(R"(\pard\plain a\tab b\par)"),
                                                      [](TdxHtmlDocumentExporterOptions& A) { A.SetTabMarker(u"->"); }));
  // The marker stands in for the tab itself, with nothing added around it.
  EXPECT_TRUE(Contains(body, "a->b")) << body;
}

TEST(HtmlContentTextTest, WhiteSpaceConversion) {
  // A single blank between two characters stays as it is. Three in a row are all replaced, not
  // just the second and third, and a single blank right after a tag counts as leading and is
  // replaced too.
  EXPECT_EQ(TdxHtmlExportHelper::ConvertWhiteSpacesToOfficeSpace(u"a b"), u"a b");
  EXPECT_EQ(TdxHtmlExportHelper::ConvertWhiteSpacesToOfficeSpace(u"a   b"),
            u"a<span style='mso-spacerun:yes'>\u00A0\u00A0\u00A0</span>b");
  EXPECT_EQ(TdxHtmlExportHelper::ConvertWhiteSpacesToOfficeSpace(u"a<br/> b"),
            u"a<br/><span style='mso-spacerun:yes'>\u00A0</span>b");
  EXPECT_EQ(TdxHtmlStyleHelper::FormatNumber(12), u"12");
  // Numbers are rounded to two decimals: 1.256 gives 1.26. A value that rounds to zero loses its
  // sign, so -0.001 gives 0 and not -0.
  EXPECT_EQ(TdxHtmlStyleHelper::FormatNumber(1.256), u"1.26");
  EXPECT_EQ(TdxHtmlStyleHelper::FormatNumber(-0.001), u"0");
}

// ---- well-formed XHTML ----

namespace {

// Lets libxml2 find the XHTML DTD on the local disk, which it needs because the parse is not
// allowed to use the network.
constexpr char XhtmlCatalog[] = "/usr/share/xml/w3c-sgml-lib/schema/dtd/catalog.xml";

// Puts the structures that nest or carry identifiers into one document: a two-level list, an empty
// paragraph, a line break, a vertically merged cell, a bookmark inside a cell and a footnote
// inside a table. Element order and repeated ids are thereby checked together.
const std::string Mixed = Rtf(Bullets + R"(\pard\plain\qc <Centred> & {\b bold}{\i it}\par
\pard\plain\ls1\ilvl0 one\par\pard\plain\ls1\ilvl1 two\par\pard\plain\par\pard\plain a  b\line c\par
\trowd\trgaph0\clvmgf\clNoWrap\clvertalt\cellx2000\cellx4000\pard\intbl tall\cell {\*\bkmkstart mark}b{\*\bkmkend mark}\cell\row
\trowd\trgaph0\clvmrg\cellx2000\cellx4000\pard\intbl\cell d{\super\chftn{\footnote\pard\plain{\super\chftn} Note.}}\cell\row
\pard\plain after\par)");

}  // namespace

TEST(HtmlXhtmlTest, OutputIsWellFormed) {
  // The raw output is parsed, without Normalized, which would cut away everything outside the
  // body.
  const std::string html = ExportRtfAsHtml(Mixed);
  // Without the recover option libxml2 returns null for a text that is not well-formed, so the
  // null check is the whole test. The message flags only keep the parser quiet; the HTML is
  // printed on failure instead.
  xmlDocPtr document = xmlReadMemory(html.data(), static_cast<int>(html.size()), "export.html", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
  ASSERT_NE(document, nullptr) << html;
  xmlFreeDoc(document);
}

// The messages of one parse, but those about the Office namespace declarations, which
// the writer puts in on purpose for Office readers and which no XHTML DTD declares.
std::vector<std::string> ValidationErrors(const std::string& AHtml) {
  std::vector<std::string> errors;
  // The handler is library state outside this function and holds a pointer to the local vector.
  // The lambda captures nothing so that it can convert to a C function pointer; the vector reaches
  // it as the user data.
  xmlSetStructuredErrorFunc(&errors, [](void* AErrors, xmlError* AError) {
    const std::string message = AError->message ? AError->message : "";
    const bool office = message.find("xmlns:v") != std::string::npos || message.find("xmlns:o") != std::string::npos;
    if (!office) static_cast<std::vector<std::string>*>(AErrors)->push_back(message);
  });
  xmlParserCtxtPtr context = xmlNewParserCtxt();
  // DTDVALID reports violations through the handler but still returns a document. A returned
  // document thus says nothing about validity; the collected messages do.
  xmlDocPtr document = xmlCtxtReadMemory(context, AHtml.data(), static_cast<int>(AHtml.size()), "export.html", nullptr,
                                         XML_PARSE_NONET | XML_PARSE_DTDLOAD | XML_PARSE_DTDVALID);
  // Read before the context is freed, as wellFormed lives in it.
  if (!document || !context->wellFormed) errors.push_back("not well-formed");
  xmlFreeDoc(document);
  xmlFreeParserCtxt(context);
  // Must run before the return: a later parse would otherwise write into a vector that no longer
  // exists.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return errors;
}

TEST(HtmlXhtmlTest, OutputIsValidForTheXhtmlDtd) {
  if (!std::filesystem::exists(XhtmlCatalog)) GTEST_SKIP() << "w3c-sgml-lib is not installed";
  // Has to come before the first parse, or the DTD named in the document could not be found
  // locally.
  xmlLoadCatalog(XhtmlCatalog);
  // Runs once with the default options and once with inline styles, because the two forms put
  // different attributes on the elements.
  for (const auto& setup : {THtmlOptionsSetup{}, THtmlOptionsSetup([](TdxHtmlDocumentExporterOptions& A) {
                              A.SetCssPropertiesExportType(TdxCssPropertiesExportType::Inline);
                            })}) {
    // The Office paragraph of empty paragraphs is for Office readers: its content stands in.
    const std::string html =
        std::regex_replace(ExportRtfAsHtml(Mixed, setup), std::regex("<o:p>&nbsp;</o:p>"), "&nbsp;");
    const std::vector<std::string> errors = ValidationErrors(html);
    std::string messages;
    for (const std::string& error : errors) messages += error;
    EXPECT_TRUE(errors.empty()) << messages << "\n" << html;
  }
}

// ---- round trips through the reader ----

namespace {

// The whole reader, its look-ups open to the cases.
class THtmlReader : public HtmlSnippetTest {
public:
  using HtmlSnippetTest::Import;
  using HtmlSnippetTest::ParagraphOf;
  using HtmlSnippetTest::RunOf;
  using HtmlSnippetTest::Story;
  using HtmlSnippetTest::Text;
  // Test declares TestBody pure virtual, so an empty one is needed to create the fixture as a
  // plain object within another test.
  void TestBody() override {}
};

// Check receives the reader after the import and does its own assertions on the model.
struct TRoundTripCase {
  const char* Name;
  std::string Body;
  std::function<void(THtmlReader&)> Check;
};

const TRoundTripCase RoundTripCases[] = {
    {"Text", Rtf(R"(\pard\plain First <line> & more\par\pard\plain Second  line\par)"),
     [](THtmlReader& A) {
       const std::u16string text = A.Text();
       EXPECT_NE(text.find(u"First <line> & more"), std::u16string::npos);
       // The writer turns these two blanks into no-break spaces in a spacerun; they must come back
       // as ordinary ones.
       EXPECT_NE(text.find(u"Second  line"), std::u16string::npos) << Utf16ToUtf8(text);
     }},
    {"CharacterFormatting", Rtf(R"(\pard\plain {\b bold} {\i italic} {\ul under} {\cf1 red} {\fs40 large}\par)"),
     [](THtmlReader& A) {
       EXPECT_TRUE(A.RunOf(u"bold").GetFontBold());
       EXPECT_TRUE(A.RunOf(u"italic").GetFontItalic());
       EXPECT_EQ(A.RunOf(u"under").GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
       EXPECT_EQ(A.RunOf(u"red").GetForeColor(), 0xFFFF0000u);
       // \fs counts half points and so does the doubled size: both are 40 for a 20 point font.
       EXPECT_EQ(A.RunOf(u"large").GetDoubleFontSize(), 40);
     }},
    {"ParagraphFormatting", Rtf(R"(\pard\plain\qc Centred\par\pard\plain\qr Right\par)"),
     [](THtmlReader& A) {
       EXPECT_EQ(A.ParagraphOf(u"Centred").GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
       EXPECT_EQ(A.ParagraphOf(u"Right").GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
     }},
    {"Lists", Rtf(Bullets + R"(\pard\plain\ls1\ilvl0 one\par\pard\plain\ls1\ilvl0 two\par\pard\plain after\par)"),
     [](THtmlReader& A) {
       EXPECT_TRUE(A.ParagraphOf(u"one").IsInList());
       EXPECT_TRUE(A.ParagraphOf(u"two").IsInList());
       EXPECT_FALSE(A.ParagraphOf(u"after").IsInList());
     }},
    {"Tables", Rtf(R"(\trowd\trgaph0\clvmgf\cellx2000\cellx4000\pard\intbl tall\cell b\cell\row
\trowd\trgaph0\clvmrg\cellx2000\cellx4000\pard\intbl\cell d\cell\row\pard after\par)"),
     [](THtmlReader& A) {
       // Stops the case here, since the next line dereferences the first table.
       ASSERT_EQ(A.Story().GetTables().GetCount(), 1);
       const TdxTable& table = *A.Story().GetTables().GetFirst();
       ASSERT_EQ(table.Rows().Count(), 2);
       EXPECT_EQ(table.Rows().GetItem(0)->Cells().Count(), 2);
       // The cell spans two rows in HTML but must come back as the start of a vertical merge, with
       // the second row still holding two cells. That is why d is looked for at index 1 below.
       EXPECT_EQ(table.Rows().GetItem(0)->Cells().GetItem(0)->GetVerticalMerging(), TdxMergingState::Restart);
       EXPECT_EQ(A.ParagraphOf(u"tall").GetCell(), table.Rows().GetItem(0)->Cells().GetItem(0));
       EXPECT_EQ(A.ParagraphOf(u"d").GetCell(), table.Rows().GetItem(1)->Cells().GetItem(1));
       EXPECT_EQ(A.ParagraphOf(u"after").GetCell(), nullptr);
     }},
    {"Bookmarks", Rtf(R"(\pard a {\*\bkmkstart mark}marked{\*\bkmkend mark} b\par)"),
     [](THtmlReader& A) {
       const TdxBookmarkList bookmarks = A.Story().GetBookmarks(true);
       ASSERT_EQ(bookmarks.size(), 1u);
       EXPECT_EQ(bookmarks[0]->Name(), u"mark");
       EXPECT_NE(A.Text().find(u"a marked b"), std::u16string::npos) << Utf16ToUtf8(A.Text());
     }},
    {"Notes", Rtf(R"(\pard a{\super\chftn{\footnote\pard\plain{\super\chftn} Note text.}} b\par)"),
     [](THtmlReader& A) {
       // Both references come back as links, into the note and back.
       const std::u16string text = A.Text();
       EXPECT_NE(text.find(u"HYPERLINK \\l \"_ftn0\""), std::u16string::npos) << Utf16ToUtf8(text);
       EXPECT_NE(text.find(u"HYPERLINK \\l \"_ftn_GoBack0\""), std::u16string::npos) << Utf16ToUtf8(text);
       // The note text has to follow the text that refers to it, not stand at the place of the
       // reference.
       EXPECT_LT(text.find(u"[1] b"), text.find(u"[1] Note text.")) << Utf16ToUtf8(text);
     }},
};

class HtmlRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

}  // namespace

// Export and import both run in full for each case, so a failure can come from either side.
TEST_P(HtmlRoundTrip, ComesBackEqual) {
  const std::string html = ExportRtfAsHtml(GetParam().Body);
  THtmlReader reader;
  reader.Import(html);
  GetParam().Check(reader);
}

INSTANTIATE_TEST_SUITE_P(Documents, HtmlRoundTrip, ::testing::ValuesIn(RoundTripCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });
