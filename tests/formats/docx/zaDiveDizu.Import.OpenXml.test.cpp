/*
 * Drives the reader of OpenXml packages from the outside: small packages are built in memory or
 * read from sample files, loaded into a document model, and judged by the resulting story text and
 * the message raised. Most tests share a fixture that registers the plain text, RTF and OpenXml
 * formats first, because detection and embedded chunks depend on that registration. Some loads go
 * through the test importer, which exposes limits and picture callbacks, others through the
 * registered importer or the model's own file loading. A story ends with a paragraph mark, so "\r"
 * alone stands for an empty document in the expectations.
 */
#include "formats/docx/OpenXmlPackageSupport.h"

#include "formats/core/CompoundFileTestSupport.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestStoryText.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.ExternalContent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo::test;

namespace {

// Narrow text lets results be compared with plain literals and printed readably when a check
// fails.
std::string Utf8(const std::u16string& AText) { return Utf16ToUtf8(AText); }

class OpenXmlPackageTest : public ::testing::Test {
protected:
  // Runs before each test, so the registrations are repeated within one process and have to bear
  // that. The Model member is built with the fixture object, before this runs; a test that needs a
  // model made after registration has to create its own.
  void SetUp() override {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterOpenXmlFormats();
  }

  // Loads with the test importer; the message of what it raised, empty when it loaded.
  std::string Load(const std::vector<uint8_t>& APackage) {
    // A new importer for each call, but the same Model: a second Load in one test meets whatever
    // the first left there.
    TPackageTestImporter importer(Model);
    return Utf8(MessageOf([&] { importer.Load(APackage); }));
  }
  std::string Text() const { return Utf8(StoryText(*Model.GetPieceTable())); }

  TdxDocumentModel Model;
};

// What MessageOf yields when the callable ends without an exception, so a successful load is
// checked by comparing with this text and not with an empty string.
constexpr char NothingRaised[] = "<nothing raised>";

}  // namespace

// ---- rating ----

TEST_F(OpenXmlPackageTest, RatesPackagesByTheirRelationshipAndDocumentEntries) {
  // The ".RELS" case shows that the ending counts in any folder and in either letter case, but
  // earns only 1 where the usual package earns 3. The last two cases must come back as 0 and not
  // as an exception, since rating runs on files of other formats too.
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
    int32_t Rating;
  } cases[] = {
      {"usual package", Package(UsualParts(Paragraph("a"))), 3},
      {"a ZIP with one .rels entry", Package({{"folder/x.RELS", "data"}, {"other.txt", "data"}}), 1},
      {"a ZIP of other files", Package({{"a.txt", "data"}}), 0},
      {"no ZIP", {'{', '\\', 'r', 't', 'f', '1', '}'}, 0},
      {"a damaged ZIP", {'P', 'K', 3, 4, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    TdxMemoryStream stream(c.Data);
    EXPECT_EQ(TdxOpenXmlDocumentImporter().Calculate(stream), c.Rating) << c.Name;
    // Rating has to put the stream back to its start: whoever reads it next, another importer or
    // the load itself, begins at the current position.
    EXPECT_EQ(stream.Position(), 0) << c.Name;
  }
}

// The plain text and RTF formats are registered as well, so the package has to win against them by
// its content alone; no file name is given.
TEST_F(OpenXmlPackageTest, TheImportManagerPicksTheReaderForAPackage) {
  const std::vector<uint8_t> data = Package(UsualParts(Paragraph("a")));
  TdxMemoryStream stream(data);
  TdxDocumentImportManagerService manager;
  EXPECT_EQ(manager.DetectFormat(&stream), TzaDiveDizuDocumentFormat::OpenXml);
}

// ---- finding the main document and its parts ----

TEST_F(OpenXmlPackageTest, FindsTheMainDocumentWhereverThePackageNamesIt) {
  const std::string rtf = "{\\rtf1\\ansi Chunk\\par}";
  // In the expected texts a chunk at the end of the document is followed by one more empty
  // paragraph: "Hello\rChunk\r\r" is the body's paragraph, the chunk's paragraph and that empty
  // one. Without package relations the reader falls back to document.xml at the root. In the last
  // case rId1 has the right type but an empty target, so the search has to go on to rId2.
  const struct {
    const char* Name;
    TParts Parts;
    const char* Text;
  } cases[] = {
      {"usual", UsualParts(Paragraph("Hello")), "Hello\r"},
      {"leading slash, relations beside it",
       {{"_rels/.rels", RootRelations("/word/document.xml")},
        {"word/document.xml", DocumentPart(Paragraph("Hello") + AltChunk("rIdC"))},
        {"word/_rels/document.xml.rels", RelationsPart({{"rIdC", std::string(AltChunkRelation), "chunk.rtf", ""}})},
        {"word/chunk.rtf", rtf}},
       "Hello\rChunk\r\r"},
      {"no package relations, document.xml at the root", {{"document.xml", DocumentPart(Paragraph("Root"))}}, "Root\r"},
      {"names differing in case",
       {{"_rels/.rels", RootRelations("word/document.xml")},
        {"Word/Document.XML", DocumentPart(Paragraph("Hello") + AltChunk("rIdC"))},
        {"WORD/_RELS/document.xml.rels", RelationsPart({{"rIdC", std::string(AltChunkRelation), "Chunk.RTF", ""}})},
        {"word/chunk.rtf", rtf}},
       "Hello\rChunk\r\r"},
      {"a relationship without target is ignored",
       {{"_rels/.rels", RelationsPart({{"rId1", std::string(OfficeDocumentRelation), "", ""},
                                       {"rId2", std::string(OfficeDocumentRelation), "main.xml", ""}})},
        {"main.xml", DocumentPart(Paragraph("Main"))}},
       "Main\r"},
  };
  for (const auto& c : cases) {
    // Each case gets its own model, so text left by an earlier case cannot make a later one pass.
    TdxDocumentModel model;
    TPackageTestImporter importer(model);
    EXPECT_EQ(Utf8(MessageOf([&] { importer.Load(Package(c.Parts)); })), NothingRaised) << c.Name;
    EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), c.Text) << c.Name;
    ExpectConsistentStory(*model.GetPieceTable());
  }
}

TEST_F(OpenXmlPackageTest, TheMainDocumentIsTheOfficeDocumentRelationsTargetWhereverItLies) {
  for (const char* target : {"word/document2.xml", "/word/document2.xml", "/WORD/Document2.XML", "main/text.xml"}) {
    // Entry names in the ZIP carry no leading slash while a relation's target may:
    // "/word/document2.xml" becomes the entry "word/document2.xml", and "main/text.xml" stays as
    // it is.
    const std::string part = std::string(target).substr(target[0] == '/' ? 1 : 0);
    TdxDocumentModel model;
    // The part at the usual place, word/document.xml, is a decoy. A reader that looked there first
    // would produce "Not this" instead of "Moved".
    TdxMemoryStream stream(Package({{"_rels/.rels", RootRelations(target)},
                                    {"word/document.xml", DocumentPart(Paragraph("Not this"))},
                                    {part, DocumentPart(Paragraph("Moved"))}}));
    EXPECT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr); })),
              NothingRaised)
        << target;
    EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), "Moved\r") << target;
  }
}

namespace {

constexpr char StrictWord[] = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr char StrictRelations[] = "http://purl.oclc.org/ooxml/officeDocument/relationships";

// The prefixes are the ones Transitional parts use and only the namespaces behind them differ, so
// a reader that matches elements by namespace has to know both sets.
std::string StrictPart(const char* ARoot, std::string_view AContent) {
  return std::string("<w:") + ARoot + " xmlns:w=\"" + StrictWord + "\" xmlns:r=\"" + StrictRelations + "\">" +
         std::string(AContent) + "</w:" + ARoot + ">";
}

// The id is built from the type, for example "rIdstyles", so ids stay unique only while a
// relations part names each type once.
std::string StrictRelation(const char* AType, const char* ATarget) {
  return std::string("<Relationship Id=\"rId") + AType + "\" Type=\"" + StrictRelations + "/" + AType +
         "\" Target=\"" + ATarget + "\"/>";
}

// The wrapper keeps the package namespace, which Strict and Transitional files share; only the
// relation types inside are Strict.
std::string RelationsOf(std::string_view ARelations) {
  return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
         std::string(ARelations) + "</Relationships>";
}

}  // namespace

TEST_F(OpenXmlPackageTest, StrictDocumentsReadLikeTransitionalOnes) {
  // Strict files write indents as start and end and may give measures with a unit, where
  // Transitional ones use left and right in twips. The values here are chosen to convert to whole
  // twips.
  const std::string body =
      "<w:body><w:p><w:pPr><w:pStyle w:val=\"Note\"/><w:ind w:start=\"36pt\" w:end=\"1in\"/></w:pPr>"
      "<w:r><w:rPr><w:sz w:val=\"28\"/></w:rPr><w:t>Strict</w:t></w:r></w:p>"
      "<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p></w:body>";
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"Note\"><w:name w:val=\"My note\"/>"
      "<w:pPr><w:spacing w:after=\"12pt\"/></w:pPr></w:style>";
  const std::string footnotes = "<w:footnote w:id=\"1\"><w:p><w:r><w:t>Foot</w:t></w:r></w:p></w:footnote>";
  // The notes part is called notes.xml, not footnotes.xml, so it can be found only through its
  // relation.
  TdxMemoryStream stream(Package({
      {"_rels/.rels", RelationsOf(StrictRelation("officeDocument", "word/document.xml"))},
      {"word/document.xml", StrictPart("document", body)},
      {"word/_rels/document.xml.rels",
       RelationsOf(StrictRelation("styles", "styles.xml") + StrictRelation("footnotes", "notes.xml"))},
      {"word/styles.xml", StrictPart("styles", styles)},
      {"word/notes.xml", StrictPart("footnotes", footnotes)},
  }));
  // An ASSERT, because the lines below take paragraphs, runs and notes by index and would reach
  // into an empty story if the load had failed.
  ASSERT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr); })),
            NothingRaised);
  // Only the first paragraph is compared; what the footnote reference puts into the second is left
  // open.
  EXPECT_EQ(Text().substr(0, 7), "Strict\r");
  const auto& paragraph = static_cast<TdxParagraph&>(*Model.GetPieceTable()->GetParagraphs()->GetItem(0));
  const TdxDocumentModelUnitConverter& units = Model.UnitConverter();
  EXPECT_EQ(paragraph.GetParagraphStyle()->StyleName(), u"My note");
  // A point is 20 twips and an inch 1440: 36pt gives 720 and 1in gives 1440.
  EXPECT_EQ(paragraph.GetLeftIndent(), units.TwipsToModelUnits(720));
  EXPECT_EQ(paragraph.GetRightIndent(), units.TwipsToModelUnits(1440));
  // Comes from the style and not from the paragraph itself: 12pt is 240 twips. It holds only if
  // the Strict styles part was found and its style applied.
  EXPECT_EQ(paragraph.GetSpacingAfter(), units.TwipsToModelUnits(240));
  // w:sz counts half points, and so does the double font size, so 28 passes through unchanged and
  // means 14 points.
  EXPECT_EQ(Model.GetPieceTable()->GetRuns()->GetItem(0)->GetDoubleFontSize(), 28);
  ASSERT_EQ(Model.GetFootNotes().GetCount(), 1);
  // Compares the first four characters only, so whatever ends the note's story is not pinned down.
  EXPECT_EQ(Utf8(StoryText(static_cast<const TdxSimplePieceTable&>(*Model.GetFootNotes().GetItem(0)->PieceTable()))).substr(0, 4), "Foot");
}

// A run's theme font is the theme's typeface, before the font named beside it; a theme
// font the theme leaves empty gives way to that font.
TEST_F(OpenXmlPackageTest, ThemeFontsAreTheTypefacesOfTheDocumentsTheme) {
  // Major and minor Latin fonts differ, so a mix-up of the two shows. The East Asian and complex
  // script typefaces are present but empty, which is the case that has to give way to the named
  // font.
  const std::string theme =
      "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
      "<a:fontScheme name=\"Test\"><a:majorFont><a:latin typeface=\"Cambria\"/><a:ea typeface=\"\"/>"
      "<a:cs typeface=\"\"/></a:majorFont><a:minorFont><a:latin typeface=\"Georgia\"/><a:ea typeface=\"\"/>"
      "<a:cs typeface=\"\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";
  // Runs without fonts of their own take these defaults, which is how the run "plain" comes to the
  // minor font.
  const std::string styles =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:hAnsiTheme=\"minorHAnsi\"/>"
      "</w:rPr></w:rPrDefault></w:docDefaults>";
  const auto run = [](std::string_view AFonts, std::string_view AText) {
    return "<w:r><w:rPr><w:rFonts " + std::string(AFonts) + "/></w:rPr><w:t>" + std::string(AText) + "</w:t></w:r>";
  };
  // Four runs, four ways to a font: majorHAnsi beats the Arial beside it and gives Cambria; no
  // fonts at all gives the default's Georgia; majorEastAsia is empty in the theme, so Arial
  // remains; majorAscii, set only through hAnsiTheme, gives Cambria again.
  const std::string body = "<w:p>" + run("w:ascii=\"Arial\" w:asciiTheme=\"majorHAnsi\"", "major") +
                           "<w:r><w:t>plain</w:t></w:r>" +
                           run("w:ascii=\"Arial\" w:asciiTheme=\"majorEastAsia\"", "empty") +
                           run("w:hAnsiTheme=\"majorAscii\"", "hansi") + "</w:p>";
  const std::string word = std::string(dxOpenXml::WordProcessingNamespace);
  TdxMemoryStream stream(Package({
      {"_rels/.rels", RootRelations("word/document.xml")},
      {"word/document.xml", DocumentPart(body)},
      {"word/_rels/document.xml.rels",
       RelationsPart({{"rId1", std::string(dxOpenXml::StylesType), "styles.xml", ""},
                      {"rId2", std::string(dxOpenXml::ThemeType), "theme/theme1.xml", ""}})},
      {"word/styles.xml", "<w:styles xmlns:w=\"" + word + "\">" + styles + "</w:styles>"},
      {"word/theme/theme1.xml", theme},
  }));
  ASSERT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr); })),
            NothingRaised);
  const TdxTextRunCollection& runs = *Model.GetPieceTable()->GetRuns();
  const std::vector<std::u16string> fonts{u"Cambria", u"Georgia", u"Arial", u"Cambria"};
  // At least four and not exactly four, because paragraph marks are runs as well; the check only
  // keeps the indexing below within range.
  ASSERT_GE(runs.GetCount(), 4);
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(static_cast<const TdxTextRunBase&>(*runs.GetItem(i)).GetMergedCharacterFormatting().GetFontName(),
              fonts[static_cast<size_t>(i)])
        << i;
}

TEST_F(OpenXmlPackageTest, MalformedXmlInAnyPartFailsTheLoadAndLoadsNothing) {
  // The breaks differ in kind: an element left open, a prefix bound to nothing, an end tag that
  // does not match, a stray "<", a second root element and a start tag cut off. Each sits in a
  // side part, so an importer that swallowed errors outside the main document would fail here.
  const struct {
    const char* Type;
    const char* Target;
    const char* Content;
  } parts[] = {
      {"styles", "styles.xml", "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:style>"},
      // a prefix bound to no namespace: libxml2 reads on, telling only its error handler
      {"styles", "styles.xml", "<w:styles><w:style w:type=\"paragraph\" w:styleId=\"A\"/></w:styles>"},
      {"numbering", "numbering.xml", "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w14:x/></w:numbering>"},
      {"numbering", "numbering.xml", "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:num></w:numbering>"},
      {"footnotes", "footnotes.xml", "<w:footnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:footnote><"},
      {"endnotes", "endnotes.xml", "<w:endnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/><x/>"},
      {"settings", "settings.xml", "<?xml version=\"1.0\"?><w:settings"},
  };
  for (const auto& part : parts) {
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + std::string(part.Type);
    // The relation rId9 ties the broken part to the main document; without it the reader would
    // have no reason to open the part. The main document is well formed and would load as "Text"
    // by itself.
    TParts package = UsualParts(Paragraph("Text"), {{"rId9", type, part.Target, ""}});
    package.push_back({std::string("word/") + part.Target, part.Content});
    TdxDocumentModel model;
    TdxMemoryStream stream(Package(package));
    EXPECT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr); })),
              "Invalid OpenXml file")
        << part.Type;
    // The paragraph "Text" must not survive: a failure in a side part empties the whole load.
    EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), "\r") << part.Type;
  }
}

TEST_F(OpenXmlPackageTest, APackageTheReaderRefusesIsNeverOpenedAsText) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "velmo-refused-package.docx";
  // The ZIP and its relation are sound, so the file is recognised as a package; only the root
  // element of the main document is wrong.
  const std::vector<uint8_t> refused =
      Package({{"_rels/.rels", RootRelations("word/document.xml")}, {"word/document.xml", "<w:styles/>"}});
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the model opens it below.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(refused.data()), refused.size());
  Model.GetPieceTable()->InsertText(0, u"Kept");
  EXPECT_EQ(Utf8(MessageOf([&] { Model.LoadDocumentFile(path.u16string()); })), "Invalid OpenXml file");
  // Loading by file name keeps the old content on a refusal, unlike the importer's own
  // LoadDocument, which leaves an empty story in the tests where reading fails.
  EXPECT_EQ(Text(), "Kept\r");
  // The checks above are EXPECTs, which go on after a failure, so the temporary file is removed
  // either way.
  std::filesystem::remove(path);
}

// Printing lays out a copy of the document: its frames must be the copy's own.
TEST_F(OpenXmlPackageTest, FramedParagraphsKeepTheirFramesInThePrintCopy) {
  std::string body;
  // Every frame has its own width, so a copy that gave all paragraphs the same frame, or shifted
  // them by one, would be noticed.
  for (const char* width : {"1000", "2000", "3000"})
    body += std::string("<w:p><w:pPr><w:framePr w:w=\"") + width + "\" w:hAnchor=\"page\" w:x=\"100\"/></w:pPr>"
            "<w:r><w:t>Framed</w:t></w:r></w:p>";
  TdxMemoryStream stream(Package(UsualParts(body + Paragraph("Plain"))));
  ASSERT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr); })),
            NothingRaised);
  const std::unique_ptr<TdxDocumentModel> copy = Model.CreateDocumentModelForExport({});
  const auto& paragraphs = *copy->GetPieceTable()->GetParagraphs();
  ASSERT_EQ(paragraphs.GetCount(), 4);
  const TdxDocumentModelUnitConverter& units = Model.UnitConverter();
  for (int32_t i = 0; i < 3; ++i) {
    const std::unique_ptr<TdxMergedFrameProperties> frame = paragraphs.GetItem(i)->GetMergedFrameProperties();
    ASSERT_NE(frame, nullptr) << i;
    // The widths follow the loop above: index 0 expects 1000 twips, index 1 expects 2000 and index
    // 2 expects 3000.
    EXPECT_EQ(frame->Info().GetWidth(), units.TwipsToModelUnits(1000 * (i + 1))) << i;
  }
  // The unframed paragraph has to report no frame at all, not one with default values.
  EXPECT_EQ(paragraphs.GetItem(3)->GetMergedFrameProperties(), nullptr);
}

// The print copy's paragraphs look as the document's: a one-paragraph text box (whose copy
// once ended inside the paragraph and kept the new box's default paragraph) and a section
// break's mark (whose size once stayed the default, so a tiny break took a line).
TEST_F(OpenXmlPackageTest, ThePrintCopyKeepsTextBoxParagraphsAndSectionBreakMarks) {
  const std::string box =
      "<w:p><w:r><w:pict><v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\" style=\"width:100pt;height:50pt\">"
      "<v:textbox><w:txbxContent><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:t>Boxed</w:t></w:r></w:p>"
      "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
  // A sectPr within the paragraph's own properties ends a section there. The size 2 is in half
  // points, one point, and belongs to the paragraph mark because the paragraph has no other run.
  const std::string tinyBreak = "<w:p><w:pPr><w:rPr><w:sz w:val=\"2\"/></w:rPr><w:sectPr/></w:pPr></w:p>";
  TdxMemoryStream stream(Package(UsualParts(box + tinyBreak + Paragraph("After"))));
  ASSERT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr); })),
            NothingRaised);
  const std::unique_ptr<TdxDocumentModel> copy = Model.CreateDocumentModelForExport({});
  const TdxSimplePieceTable* boxStory = nullptr;
  // The text box's story has no fixed place among the piece tables, so it is found by its text.
  // Should the copy have lost that text, the pointer stays null and the ASSERT below stops the
  // test.
  for (TdxCustomPieceTable* story : copy->GetPieceTables(false))
    if (Utf8(StoryText(*static_cast<TdxSimplePieceTable*>(story))) == "Boxed\r")
      boxStory = static_cast<TdxSimplePieceTable*>(story);
  ASSERT_NE(boxStory, nullptr);
  ASSERT_EQ(boxStory->GetParagraphs()->GetCount(), 1);
  EXPECT_EQ(boxStory->GetParagraphs()->First()->GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  const TdxSimplePieceTable& body = *copy->GetPieceTable();
  ASSERT_EQ(copy->GetSections()->GetCount(), 2);
  // Index 1, as the paragraph that anchors the box is index 0. Its last run is the paragraph mark,
  // which carries the size being checked.
  const TdxSimpleParagraph& breakParagraph = *body.GetParagraphs()->GetItem(1);
  EXPECT_EQ(body.GetRuns()->GetItem(breakParagraph.GetLastRunIndex())->GetDoubleFontSize(), 2);
}

// A real package whose local headers differ from its central directory, with an element
// no edition names (w:p2) in its body: office programs open it, skip that element (its
// text too, as LibreOffice does) and read the rest.
TEST_F(OpenXmlPackageTest, AnInconsistentArchiveWithAnUnknownElementLoads) {
  TdxMemoryStream stream(ReadFileContents(DataPath() / "docx" / "unknown-element.docx"));
  ASSERT_EQ(Utf8(MessageOf([&] { TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr); })),
            NothingRaised);
  EXPECT_EQ(Text().find("Video"), std::string::npos);
  // 12240 twips are 8.5 inches. Checking the page width shows that the section's properties were
  // still read despite the unknown element.
  EXPECT_EQ(Model.GetSections()->First()->Page().GetWidth(), Model.UnitConverter().TwipsToModelUnits(12240));
}

// A package whose main document is missing or unreadable is a damaged document.
TEST_F(OpenXmlPackageTest, APackageWithoutAReadableMainDocumentIsAnInvalidFile) {
  const std::string theme =
      "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office\"/>";
  // The entity refers to a file outside the package. The load has to fail as a whole instead of
  // placing that file's content in the text.
  const std::string externalEntity =
      "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
      "<w:body><w:p><w:r><w:t>&secret;</w:t></w:r></w:p></w:body></w:document>";
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
  } cases[] = {
      {"only a theme", Package({{"word/theme/theme1.xml", theme}})},
      {"no main part", Package({{"_rels/.rels", RootRelations("word/document.xml")}, {"word/other.xml", "<a/>"}})},
      {"a main part of another root",
       Package({{"_rels/.rels", RootRelations("word/document.xml")}, {"word/document.xml", "<w:styles/>"}})},
      {"an external entity", Package({{"_rels/.rels", RootRelations("word/document.xml")},
                                      {"word/document.xml", externalEntity}})},
  };
  // All cases share the fixture's Model, which is enough here because only the message is
  // compared.
  for (const auto& c : cases) EXPECT_EQ(Load(c.Data), "Invalid OpenXml file") << c.Name;
}

// Named after no parameter of ours: the reader's own message.
TEST_F(OpenXmlPackageTest, WhatIsNoPackageOfADocumentIsAnInvalidFile) {
  const std::string invalid = "Invalid OpenXml file";
  // Neither input is a ZIP. The second is a compound file, the container encrypted packages come
  // in, but has no EncryptionInfo stream, so it must get the ordinary message and not one about
  // encryption.
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
  } cases[] = {
      {"plain text", {'h', 'e', 'l', 'l', 'o'}},
      {"a compound file without encryption", WriteCompoundFile({{u"WordDocument", {1, 2, 3}}})},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.Data), invalid) << c.Name;
}

TEST_F(OpenXmlPackageTest, AnEncryptionDescriptionWithoutPackageIsNotSupported) {
  // The EncryptionInfo stream alone turns the refusal into one about encryption: the file counts
  // as encrypted even though no encrypted package lies beside the description.
  EXPECT_EQ(Load(WriteCompoundFile({{u"EncryptionInfo", {4, 0, 4, 0}}})), "Encrypted files are not currently supported");
}

// The reader's own refusal, with the archive's reason.
TEST_F(OpenXmlPackageTest, ADamagedArchiveIsAnInvalidFileForTheArchivesReason) {
  const std::vector<uint8_t> package = Package(UsualParts(Paragraph("Hello")));
  std::vector<uint8_t> cut = package;
  // A ZIP ends with a directory end record of at least 22 bytes, so dropping 30 bytes takes away
  // the record a reader needs to find the entries.
  cut.resize(cut.size() - 30);
  // The main document's deflated data begin with a block type deflate does not have.
  std::vector<uint8_t> deflated = package;
  const std::string bytes(package.begin(), package.end());
  // A local file header has 30 fixed bytes followed directly by the entry's name, so stepping back
  // 30 from the name gives the header's start. This works only while the first occurrence of the
  // name in the archive is the one in that header.
  const size_t header = bytes.find("word/document.xml") - 30;
  // The data begin after the 30 fixed bytes, the 17 characters of the name and the extra field,
  // whose length is stored low byte first at offsets 28 and 29. With no extra field that is header
  // + 47. In 0xFF the two bits after the lowest are both set, which is block type 3, the one
  // deflate reserves.
  deflated[header + 30 + 17 + (package[header + 28] | package[header + 29] << 8)] = 0xFF;
  const struct {
    const char* Name;
    std::vector<uint8_t> Data;
    const char* Refusal;
  } cases[] = {
      {"cut short", cut, "Invalid OpenXml file. The ZIP archive is damaged."},
      {"damaged deflate data", deflated,
       "Invalid OpenXml file. The compressed data of the entry \"word/document.xml\" are damaged."},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.Data), c.Refusal) << c.Name;
}

// ---- the registry entry ----

TEST_F(OpenXmlPackageTest, LoadDocumentReportsTheReadersFailure) {
  TdxOpenXmlDocumentImporter importer;
  // The value "perhaps" is no on/off value, and it stands in the second paragraph, so the first
  // one, "a", has been read by the time the reader fails.
  const std::vector<uint8_t> data = Package({{"_rels/.rels", RootRelations("word/document.xml")},
                                             {"word/document.xml", DocumentPart(Paragraph("a") + "<w:p><w:r><w:rPr><w:b w:val=\"perhaps\"/></w:rPr></w:r></w:p>")}});
  TdxMemoryStream stream(data);
  bool loaded = false;
  EXPECT_EQ(Utf8(MessageOf([&] { loaded = importer.LoadDocument(&Model, stream, nullptr); })), "Invalid OpenXml file");
  // The exception leaves the lambda before the assignment, so the flag keeps its initial value; a
  // quiet return of true would show here.
  EXPECT_FALSE(loaded);
  // The paragraph read before the error must be gone too.
  EXPECT_EQ(Text(), "\r");
}

TEST_F(OpenXmlPackageTest, TheRegistryMakesTheReaderForFullModelsOnly) {
  EXPECT_NE(TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::OpenXml, &Model, nullptr), nullptr);
  EXPECT_EQ(TdxImportOpenXmlFormat().GetDocumentFormat(), TzaDiveDizuDocumentFormat::OpenXml);
}

// ---- linked pictures ----

class OpenXmlLinkedPictureTest : public OpenXmlPackageTest {
protected:
  // The policy is set by a free function and outlives the test, so it is put back to its default
  // here; otherwise later tests would run with local files allowed.
  void TearDown() override { SetExternalContentPolicy({}); }

  // How many of the two linked pictures of a package the importer answered.
  int32_t LinkedPictures(const std::string& ATarget) {
    int32_t found = 0;
    TPackageTestImporter importer(Model);
    // The callback has to be in place before Load, as it is called while the body is being read.
    // It counts a picture only when the importer returns something for its relation id.
    importer.OnPicture = [&](TPackageTestImporter& AImporter, const std::string& AId) {
      if (AImporter.LookupExternalImageByRelationId(AId, AImporter.DocumentRootFolder())) ++found;
    };
    // Two pictures share the external relation rIdP and one uses the internal rIdI, so the count
    // is 2 when the link may be followed. A result of 3 would mean that the internal picture was
    // taken for a linked one.
    const std::string body = "<w:p><w:pict r:id=\"rIdP\"/><w:pict r:id=\"rIdP\"/><w:pict r:id=\"rIdI\"/></w:p>";
    importer.Load(Package(UsualParts(body, {{"rIdP", std::string(ImageRelation), ATarget, "External"},
                                            {"rIdI", std::string(ImageRelation), "media/inner.png", ""}})));
    return found;
  }
};

TEST_F(OpenXmlLinkedPictureTest, NothingOutsideThePackageIsReadWhileExternalContentIsOff) {
  // No policy is set in this test, so the default has to refuse local files and web targets alike.
  EXPECT_EQ(LinkedPictures("file:///tmp/picture.png"), 0);
  EXPECT_EQ(LinkedPictures("http://example.invalid/picture.png"), 0);
}

TEST_F(OpenXmlLinkedPictureTest, AllowedLinkedPicturesComeAsOnePictureShownTwice) {
  TdxExternalContentPolicy policy;
  // Raises a single permission; the second check below relies on the others keeping their
  // defaults.
  policy.AllowLocalFiles = true;
  SetExternalContentPolicy(policy);
  // Only the linked ones: a picture inside the package is no linked picture.
  EXPECT_EQ(LinkedPictures((DataPath() / "images" / "two-by-two.png").string()), 2);
  // Downloads stay off while only local files are allowed.
  EXPECT_EQ(LinkedPictures("http://example.invalid/picture.png"), 0);
}

// ---- alternative-format chunks ----

TEST_F(OpenXmlPackageTest, ChunksAreInsertedWhereTheyStandInTheirOrder) {
  // The first chunk stands between two paragraphs and the second ends the body, so the two
  // situations are told apart: only the one at the end is followed by an extra empty paragraph,
  // the last "\r" of the expected text.
  TParts parts = UsualParts(Paragraph("One") + AltChunk("rId1") + Paragraph("Two") + AltChunk("rId2"),
                            {{"rId1", std::string(AltChunkRelation), "first.rtf", ""},
                             {"rId2", std::string(AltChunkRelation), "second.rtf", ""}});
  parts.push_back({"word/first.rtf", "{\\rtf1\\ansi {\\b First}\\par}"});
  parts.push_back({"word/second.rtf", "{\\rtf1\\ansi Second\\par}"});
  EXPECT_EQ(Load(Package(parts)), NothingRaised);
  EXPECT_EQ(Text(), "One\rFirst\rTwo\rSecond\r\r");
  ExpectConsistentStory(*Model.GetPieceTable());
}

TEST_F(OpenXmlPackageTest, ChunksWithoutPartOrOfAnUnknownFormatAreLeftOut) {
  // Three ways to miss: rIdX leads to a part of unknown format, rIdMissing to a part that is not
  // in the package, and rIdNone has no relation at all. None of them may raise or leave an empty
  // paragraph between "One" and "Two".
  TParts parts = UsualParts(Paragraph("One") + AltChunk("rIdX") + AltChunk("rIdMissing") + AltChunk("rIdNone") +
                                Paragraph("Two"),
                            {{"rIdX", std::string(AltChunkRelation), "chunk.xyz", ""},
                             {"rIdMissing", std::string(AltChunkRelation), "gone.rtf", ""}});
  parts.push_back({"word/chunk.xyz", "whatever"});
  EXPECT_EQ(Load(Package(parts)), NothingRaised);
  EXPECT_EQ(Text(), "One\rTwo\r");
}

TEST_F(OpenXmlPackageTest, AChunkMayBeAPackageItself) {
  TParts parts = UsualParts(Paragraph("Outer") + AltChunk("rId1"), {{"rId1", std::string(AltChunkRelation), "inner.docx", ""}});
  const std::vector<uint8_t> inner = Package(UsualParts(Paragraph("Inner")));
  // Built from iterators, so the zero bytes of the inner ZIP are kept; a string made from a plain
  // character pointer would end at the first one.
  parts.push_back({"word/inner.docx", std::string(inner.begin(), inner.end())});
  EXPECT_EQ(Load(Package(parts)), NothingRaised);
  EXPECT_EQ(Text(), "Outer\rInner\r\r");
}

// ---- bounds ----

namespace {

// A package whose document holds one chunk that is the package ANested levels down.
std::vector<uint8_t> NestedPackage(int32_t ANested) {
  // Ends the recursion, so ANested must not be negative. NestedPackage(2) is a package holding a
  // package that holds the one with "Core".
  if (ANested == 0) return Package(UsualParts(Paragraph("Core")));
  TParts parts = UsualParts(AltChunk("rId1"), {{"rId1", std::string(AltChunkRelation), "inner.docx", ""}});
  const std::vector<uint8_t> inner = NestedPackage(ANested - 1);
  parts.push_back({"word/inner.docx", std::string(inner.begin(), inner.end())});
  return Package(parts);
}

}  // namespace

TEST_F(OpenXmlPackageTest, PackagesUnpackWithinOneBudgetForTheWholeImport) {
  // Goes into an XML comment of the inner document: it uses up unpacked bytes without adding
  // anything to the expected text.
  const std::string big(200000, 'x');
  TParts parts = UsualParts(Paragraph("Outer") + AltChunk("rId1"), {{"rId1", std::string(AltChunkRelation), "inner.docx", ""}});
  const std::vector<uint8_t> inner = Package(UsualParts(Paragraph("Inner") + "<!--" + big + "-->"));
  parts.push_back({"word/inner.docx", std::string(inner.begin(), inner.end())});
  const std::vector<uint8_t> outer = Package(parts);
  // The limits are unpacked bytes and entries. 1 << 20 is 1,048,576 bytes, ample for both
  // packages, while 150,000 is less than the 200,000 characters of the inner comment alone. With 6
  // entries the bytes suffice but the two packages together hold too many parts.
  const struct {
    const char* Name;
    TdxZipLimits Limits;
    bool Loads;
  } cases[] = {
      {"enough for both", {1 << 20, 16}, true},
      // The outer package alone fits; its chunk's parts do not fit in what is left.
      {"too small for the chunk", {150000, 16}, false},
      {"too few entries for the chunk", {1 << 20, 6}, false},
  };
  for (const auto& c : cases) {
    TdxDocumentModel model;
    // Existing text shows what the load does to the model: a success replaces it, and a refusal
    // halfway leaves "\r", neither "Before" nor the outer paragraph already read.
    model.GetPieceTable()->InsertText(0, u"Before");
    TPackageTestImporter importer(model);
    importer.SetPackageLimits(c.Limits);
    const std::string message = Utf8(MessageOf([&] { importer.Load(outer); }));
    if (c.Loads) {
      EXPECT_EQ(message, NothingRaised) << c.Name;
      EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), "Outer\rInner\r\r") << c.Name;
    } else {
      // Looks only for the words the archive's refusals share, since running out of bytes and
      // running out of entries need not be reported alike.
      EXPECT_NE(message.find("The ZIP archive"), std::string::npos) << c.Name << ": " << message;
      EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), "\r") << c.Name;
    }
  }
}

// A package of a few kilobytes that unpacks into 300,000 paragraphs is refused as out of
// memory once reading it has added its budget to the process, long before it is read
// whole; within the budget a document loads as usual.
TEST_F(OpenXmlPackageTest, APackageExpandingBeyondTheMemoryBudgetIsRefusedAsOutOfMemory) {
  std::string paragraphs;
  for (int32_t i = 0; i < 300000; ++i) paragraphs += Paragraph("x");
  const std::vector<uint8_t> expanding = Package(UsualParts(paragraphs));
  // Makes sure the package really is small, so that the refusal below can come only from what it
  // expands to and not from its own size.
  ASSERT_LT(expanding.size(), 100000u);
  // 32 << 20 is 33,554,432 bytes, the growth allowed while loading.
  constexpr int64_t Budget = 32 << 20;
  const struct {
    const char* Name;
    std::vector<uint8_t> Package;
    std::string Message;
    std::string Text;
  } cases[] = {
      {"expanding", expanding, "There is not enough memory to finish the operation.", "\r"},
      {"small", Package(UsualParts(Paragraph("One") + Paragraph("Two"))), NothingRaised, "One\rTwo\r"},
  };
  for (const auto& c : cases) {
    TdxDocumentModel model;
    model.GetPieceTable()->InsertText(0, u"Before");
    TPackageTestImporter importer(model);
    // Has to be set before Load, which is where the growth is watched.
    importer.SetMaxMemoryGrowth(Budget);
    // What the program shows for any failure: out of memory is no reader's own refusal.
    std::string message = NothingRaised;
    // Caught here by its standard base class instead of through MessageOf, so a failure of any
    // exception type derived from it ends up as a message to compare.
    try {
      importer.Load(c.Package);
    } catch (const std::exception& AError) {
      message = Utf8(ExceptionMessage(AError));
    }
    EXPECT_EQ(message, c.Message) << c.Name;
    EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), c.Text) << c.Name;
  }
}

TEST_F(OpenXmlPackageTest, ChunkPackagesNestAFewLevelsAtMost) {
  // Exactly the limit still loads; the call further down adds one level and must be refused, which
  // pins the boundary from both sides.
  EXPECT_EQ(Load(NestedPackage(TdxOpenXmlImporter::MaxChunkNesting)), NothingRaised);
  // A chunk at the end of its document keeps the paragraph after it, at every level.
  EXPECT_EQ(Text(), "Core" + std::string(TdxOpenXmlImporter::MaxChunkNesting + 1, '\r'));
  EXPECT_EQ(Load(NestedPackage(TdxOpenXmlImporter::MaxChunkNesting + 1)),
            "The document's embedded packages nest too deeply.");
  // The same Model held the text of the first load until now, so this also shows that the refused
  // load cleared it.
  EXPECT_EQ(Text(), "\r");
}

// ---- encrypted packages ----

namespace {

std::vector<uint8_t> EncryptedFile(const char* AName) { return ReadFileContents(DataPath() / "encrypted" / AName); }

// Pairs a sample file with the password that opens it. Both members point to literals, which lets
// the table below be constexpr.
struct TEncryptedCase {
  const char* File;
  const char16_t* Password;
};
constexpr TEncryptedCase EncryptedCases[] = {{"agile-VelvetSweatshop.docx", u"VelvetSweatshop"},
                                             {"standard-solrcell.docx", u"solrcell"}};

}  // namespace

TEST_F(OpenXmlPackageTest, EncryptedPackagesOpenWithTheStoredPasswordAndKeepIt) {
  for (const auto& c : EncryptedCases) {
    TdxDocumentModel model;
    model.GetEncryptionProperties()->SetPassword(c.Password);
    int32_t prompts = 0;
    // The comma expression counts the call and then returns true. The handler is there only to
    // prove that it is not asked while the stored password fits.
    model.SetOnEncryptionPasswordQuery([&](void*, TdxString&) { return ++prompts, true; });
    TPackageTestImporter importer(model);
    EXPECT_EQ(Utf8(MessageOf([&] { importer.Load(EncryptedFile(c.File)); })), NothingRaised) << c.File;
    // More than one character means more than the lone paragraph mark of an empty story, so
    // decrypted text did arrive.
    EXPECT_GT(StoryText(*model.GetPieceTable()).size(), 1u) << c.File;
    EXPECT_EQ(prompts, 0) << c.File;
    EXPECT_EQ(model.GetEncryptionProperties()->Password(), c.Password) << c.File;
  }
}

TEST_F(OpenXmlPackageTest, EncryptedPackagesOpenWithThePasswordThePromptGives) {
  for (const auto& c : EncryptedCases) {
    TdxDocumentModel model;
    // Three tries leave room for the wrong answer and the right one that follows; with a single
    // try the load would end at the first.
    model.GetEncryptionProperties()->SetTryCount(3);
    int32_t prompts = 0;
    model.SetOnEncryptionPasswordQuery([&](void*, TdxString& APassword) {
      // The first call makes prompts 1, which is below 2, and answers wrongly; the second makes it
      // 2 and gives the real password. Hence exactly two prompts are expected.
      APassword = ++prompts < 2 ? u"wrong" : c.Password;
      return true;
    });
    TPackageTestImporter importer(model);
    EXPECT_EQ(Utf8(MessageOf([&] { importer.Load(EncryptedFile(c.File)); })), NothingRaised) << c.File;
    EXPECT_EQ(prompts, 2) << c.File;
    // The password that worked is the one kept, not the first answer.
    EXPECT_EQ(model.GetEncryptionProperties()->Password(), c.Password) << c.File;
  }
}

TEST_F(OpenXmlPackageTest, AWrongPasswordOrACancelledPromptLoadsNothing) {
  for (const auto& c : EncryptedCases) {
    for (const bool cancel : {false, true}) {
      TdxDocumentModel model;
      model.GetPieceTable()->InsertText(0, u"Kept");
      model.GetEncryptionProperties()->SetTryCount(2);
      // The handler fills in a password even when it cancels, so it must be the return value, and
      // not an untouched password, that stops the load.
      model.SetOnEncryptionPasswordQuery([&](void*, TdxString& APassword) {
        APassword = u"wrong";
        return !cancel;
      });
      TPackageTestImporter importer(model);
      bool aborted = false;
      const std::string message = Utf8(MessageOf([&] {
        // Cancelling raises EPlatformAbort. It is caught inside the callable, so MessageOf sees no
        // exception and the cancelled case compares equal to NothingRaised; the flag records that
        // the abort really came.
        try {
          importer.Load(EncryptedFile(c.File));
        } catch (const EPlatformAbort&) {
          aborted = true;
        }
      }));
      EXPECT_EQ(message, cancel ? NothingRaised : "The password you supplied is not correct.") << c.File;
      EXPECT_EQ(aborted, cancel) << c.File;
      // The password is settled before the model is touched, so the old text survives here,
      // whereas a package refused while being read leaves an empty story.
      EXPECT_EQ(Utf8(StoryText(*model.GetPieceTable())), "Kept\r") << c.File;
      // An answer that failed, or one given along with a cancel, must not be stored, or a later
      // load would try it as the document's password.
      EXPECT_TRUE(model.GetEncryptionProperties()->Password().empty()) << c.File;
    }
  }
}

// ---- the whole reader ----

TEST_F(OpenXmlPackageTest, TheRegisteredReaderReadsTheBodyAndItsChunks) {
  // The chunk stands before another paragraph, so no extra empty paragraph follows it in the
  // expected text.
  TParts parts = UsualParts("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Bold</w:t></w:r></w:p>" + AltChunk("rId1") +
                                Paragraph("After"),
                            {{"rId1", std::string(AltChunkRelation), "chunk.rtf", ""}});
  parts.push_back({"word/chunk.rtf", "{\\rtf1\\ansi {\\i Chunk}\\par}"});
  const std::vector<uint8_t> data = Package(parts);
  TdxMemoryStream stream(data);
  ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
  EXPECT_EQ(Text(), "Bold\rChunk\rAfter\r");
  ExpectConsistentStory(*Model.GetPieceTable());
  // Indexes count paragraph marks too: run 0 is "Bold", run 1 its mark and run 2 "Chunk". The
  // formatting is the merged one, as the character properties finally apply.
  const auto run = [&](int32_t AIndex) {
    return static_cast<const TdxTextRunBase*>(Model.GetPieceTable()->Runs()->GetItem(AIndex))->GetMergedCharacterFormatting();
  };
  EXPECT_TRUE(run(0).GetFontBold());
  EXPECT_TRUE(run(2).GetFontItalic());
}

TEST_F(OpenXmlPackageTest, AnEncryptedFileOpensWithOnePromptAndKeepsItsPassword) {
  // A model made after the registration: its import services list the formats registered then.
  TdxDocumentModel model;
  int32_t prompts = 0;
  model.SetOnEncryptionPasswordQuery([&](void*, TdxString& APassword) {
    ++prompts;
    APassword = u"solrcell";
    return true;
  });
  // No format is passed in, so an encrypted file, a compound file and not a ZIP on the outside,
  // has to be recognised as OpenXml from the file itself.
  EXPECT_EQ(model.LoadDocumentFile((DataPath() / "encrypted" / "standard-solrcell.docx").u16string()),
            TzaDiveDizuDocumentFormat::OpenXml);
  // Recognising the format and reading the document may together ask only once; a second prompt
  // would mean that the answer was not carried over.
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(model.GetEncryptionProperties()->Password(), u"solrcell");
  EXPECT_GT(StoryText(*model.GetPieceTable()).size(), 1u);
}
