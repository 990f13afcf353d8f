// DOCX written by another program: an RTF document the test builds, converted to DOCX by
// LibreOffice and read back through the registered package reader; and a DOCX with
// tracked changes and one with a chart, whose words LibreOffice prints the same after our
// round trip.
#include "formats/docx/ChartPackageSupport.h"
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/TestStoryLookup.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "support/CommandOutput.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

using namespace velmo::test;

namespace {

// The source stays ASCII: \'f8 is the byte F8, which code page 1250 reads as ř, so P\'f8\'edli\'9a
// arrives as Příliš. The size in \fs32 counts half points, that is 16 points. The numbers after
// \cellx are right edges in twips, so the columns are 2000 and 4000 wide.
constexpr char Document[] = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}}
\pard\plain\qc Centred {\b bold} and {\i italic}\par
\pard\plain\qr {\f1\fs32 Large Arial}\par
\pard\plain\qj P\'f8\'edli\'9a \'9elu\'9dou\'e8k\'fd k\'f9\'f2 {\ul underlined}\par
\trowd\cellx2000\cellx6000\pard\plain\intbl A1\cell B1\cell\row
\trowd\cellx2000\cellx6000\pard\plain\intbl A2\cell B2\cell\row
\pard\plain After\par
})";

// The conversion starts an outside program, so it runs once for the suite and the bytes are kept
// in the static Converted. Each test then loads them into a Model of its own and may change it
// freely.
class OpenXmlInteropTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    if (TOfficeConversion::Available()) Converted = TOfficeConversion().Convert("built.rtf", Document, "docx");
  }
  void SetUp() override {
    // Without LibreOffice the bytes are empty, so the skip has to come before the assertion that
    // would report them as a failure.
    if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    ASSERT_FALSE(Converted.empty());
    RegisterOpenXmlFormats();
    TdxMemoryStream stream(Converted);
    TdxDocumentImportManagerService manager;
    // The stream that was examined is the one loaded next, so this also shows that detection
    // leaves it usable. A failed assertion here keeps the test body from running on an empty
    // model.
    ASSERT_EQ(manager.DetectFormat(&stream), TzaDiveDizuDocumentFormat::OpenXml);
    ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr));
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  // The leading :: is needed because this member hides the free function of the same name and
  // would otherwise be the one looked up.
  const TdxParagraph* ParagraphStarting(std::u16string_view AText) { return ::ParagraphStarting(Main(), AText); }
  // The formatting of the first run holding AText.
  const TdxCharacterFormattingInfo* RunWith(std::u16string_view AText) {
    // The text must lie within a single run; if it is split over two runs or absent, the result is
    // null. Callers therefore check for null before they read the formatting.
    const TdxTextRunBase* run = RunWhere(Main(), [AText](std::u16string_view ARun) { return ARun.find(AText) != ARun.npos; });
    return run ? &run->GetMergedCharacterFormatting() : nullptr;
  }

  static inline std::vector<uint8_t> Converted;
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(OpenXmlInteropTest, TextArrivesParagraphByParagraph) {
  ExpectConsistentStory(Main());
  const std::u16string text = StoryText(Main());
  // The parts are searched for one by one, not compared with the whole story, which also holds the
  // table's text and the last paragraph.
  for (const std::u16string_view part :
       {u"Centred bold and italic\r", u"Large Arial\r", u"Příliš žluťoučký kůň underlined\r"})
    EXPECT_NE(text.find(part), std::u16string::npos) << Utf16ToUtf8(std::u16string(part)) << " in " << Utf16ToUtf8(text);
}

TEST_F(OpenXmlInteropTest, ParagraphPropertiesArrive) {
  // The alignments follow \qc, \qr and \qj in the RTF source. The right and justified paragraphs
  // also show that the setting of the one before does not carry over.
  const struct {
    const char16_t* Start;
    TzaDiveDizuParagraphAlignment Alignment;
  } cases[] = {{u"Centred", TzaDiveDizuParagraphAlignment::Center},
               {u"Large", TzaDiveDizuParagraphAlignment::Right},
               {u"Příliš", TzaDiveDizuParagraphAlignment::Justify}};
  for (const auto& c : cases) {
    const TdxParagraph* paragraph = ParagraphStarting(c.Start);
    ASSERT_NE(paragraph, nullptr) << Utf16ToUtf8(c.Start);
    EXPECT_EQ(paragraph->GetAlignment(), c.Alignment) << Utf16ToUtf8(c.Start);
  }
}

TEST_F(OpenXmlInteropTest, RunPropertiesArrive) {
  ASSERT_NE(RunWith(u"bold"), nullptr);
  EXPECT_TRUE(RunWith(u"bold")->GetFontBold());
  // The bold run must not be italic as well: this catches formatting that runs on from one piece
  // of text to the next.
  EXPECT_FALSE(RunWith(u"bold")->GetFontItalic());
  ASSERT_NE(RunWith(u"italic"), nullptr);
  EXPECT_TRUE(RunWith(u"italic")->GetFontItalic());
  ASSERT_NE(RunWith(u"Large Arial"), nullptr);
  // This size is in half points too, so the 32 of \fs32 arrives unchanged.
  EXPECT_EQ(RunWith(u"Large Arial")->GetDoubleFontSize(), 32);
  EXPECT_EQ(RunWith(u"Large Arial")->GetFontName(), u"Arial");
  ASSERT_NE(RunWith(u"underlined"), nullptr);
  EXPECT_EQ(RunWith(u"underlined")->GetFontUnderlineType(), TzaDiveDizuUnderlineType::Single);
}

TEST_F(OpenXmlInteropTest, TablesArrive) {
  ExpectConsistentStory(Main());
  ASSERT_EQ(Main().GetTables().GetCount(), 1);
  TdxTable& table = *Main().GetTables().GetTable(0);
  ASSERT_EQ(table.Rows().Count(), 2);
  // Each text is found in the story first, and the cell at the same row and column must then hold
  // that paragraph. The order of the texts alone would not show that the cells have the right
  // bounds.
  const char16_t* texts[2][2] = {{u"A1", u"B1"}, {u"A2", u"B2"}};
  for (int32_t row = 0; row < 2; ++row) {
    ASSERT_EQ(table.Rows().GetItem(row)->Cells().Count(), 2);
    for (int32_t cell = 0; cell < 2; ++cell) {
      const TdxTableCell& item = *table.Rows().GetItem(row)->Cells().GetItem(cell);
      const TdxParagraph* paragraph = ParagraphStarting(texts[row][cell]);
      ASSERT_NE(paragraph, nullptr) << Utf16ToUtf8(texts[row][cell]);
      EXPECT_TRUE(item.ContainsParagraph(paragraph->GetIndex())) << Utf16ToUtf8(texts[row][cell]);
    }
  }
  // The paragraph after the table must belong to no cell, which would fail if the last row ran on
  // past its end.
  const TdxParagraph* after = ParagraphStarting(u"After");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Main().GetParagraphCellCore(after->GetIndex()), nullptr);
  // The second column is twice as wide as the first.
  const TdxTableRow& first = *table.Rows().GetItem(0);
  // The edges 2000 and 6000 give widths of 2000 and 4000. Their ratio is checked, not the numbers
  // themselves, so the unit of the stored widths does not matter, and 20 units are left for
  // rounding on the way.
  const int32_t left = first.Cells().GetItem(0)->Properties().PreferredWidth().GetValue();
  const int32_t right = first.Cells().GetItem(1)->Properties().PreferredWidth().GetValue();
  EXPECT_NEAR(right, 2 * left, 20);
}

namespace {

// Tracked changes of every kind the reader meets: runs inserted and deleted, paragraphs
// inserted (the last items of a list) and deleted, a move, and changes inside a table
// cell and a hyperlink. The settings show the document as it reads with the changes
// made, which is what our reader keeps.
constexpr char Change[] = R"( w:author="A" w:date="2024-01-01T00:00:00Z")";

std::string TrackedChangesBody() {
  // Change begins with a blank because it is placed straight after the quote that closes the w:id
  // value.
  const std::string change = Change;
  const auto inserted = [&](int AId, const std::string& AText) {
    return "<w:ins w:id=\"" + std::to_string(AId) + "\"" + change + "><w:r><w:t xml:space=\"preserve\">" + AText +
           "</w:t></w:r></w:ins>";
  };
  // Deleted text is held in w:delText and not in w:t, so it differs from inserted text in both the
  // outer and the inner element.
  const auto deleted = [&](int AId, const std::string& AText) {
    return "<w:del w:id=\"" + std::to_string(AId) + "\"" + change + "><w:r><w:delText xml:space=\"preserve\">" + AText +
           "</w:delText></w:r></w:del>";
  };
  // The first w:ins marks the paragraph mark as inserted, the second the text. A call therefore
  // uses two ids, AId and AId + 1: the calls with 3 and 5 take 3 to 6, and the next change starts
  // at 7.
  const auto insertedParagraph = [&](int AId, const std::string& AText) {
    return "<w:p><w:pPr><w:rPr><w:ins w:id=\"" + std::to_string(AId) + "\"" + change + "/></w:rPr></w:pPr>" +
           inserted(AId + 1, AText) + "</w:p>";
  };
  // With the changes made, this reads "Kept words arrived here", the three items, " stays Landed",
  // the cell "Cell grown" and the link "Linked". The dropped paragraph loses its text and its
  // mark, so nothing of it remains. The preserved blanks matter: without them "words" and
  // "arrived" would print as one word and the lists of words would differ.
  return "<w:p><w:r><w:t xml:space=\"preserve\">Kept words </w:t></w:r>" + inserted(1, "arrived ") +
         deleted(2, "vanished ") + "<w:r><w:t>here</w:t></w:r></w:p>" + "<w:p><w:r><w:t>First item</w:t></w:r></w:p>" +
         insertedParagraph(3, "Second item") + insertedParagraph(5, "Third item") +
         "<w:p><w:pPr><w:rPr><w:del w:id=\"7\"" + change + "/></w:rPr></w:pPr>" + deleted(8, "Dropped paragraph") +
         "</w:p>" + "<w:p><w:moveFrom w:id=\"9\"" + change + "><w:r><w:t>Moved</w:t></w:r></w:moveFrom>" +
         "<w:r><w:t xml:space=\"preserve\"> stays </w:t></w:r><w:moveTo w:id=\"10\"" + change +
         "><w:r><w:t>Landed</w:t></w:r></w:moveTo></w:p>" +
         "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r><w:t xml:space=\"preserve\">Cell "
         "</w:t></w:r>" +
         inserted(11, "grown") + deleted(12, "shrunk") + "</w:p></w:tc></w:tr></w:tbl>" +
         "<w:p><w:hyperlink w:anchor=\"top\">" + inserted(13, "Linked") + deleted(14, "Unlinked") + "</w:hyperlink></w:p>";
}

std::vector<uint8_t> TrackedChangesPackage() {
  const std::string main = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
  const std::string settings = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
  // The settings part is declared twice, by a content type here and by a relation of the main
  // document. The test below first checks that the printed words follow these settings before it
  // relies on them.
  return Package(
      {{"[Content_Types].xml",
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"" + main + "\"/>"
        "<Override PartName=\"/word/settings.xml\" ContentType=\"" + settings + "\"/></Types>"},
       {"_rels/.rels", RootRelations("word/document.xml")},
       {"word/document.xml", DocumentPart(TrackedChangesBody())},
       {"word/_rels/document.xml.rels",
        RelationsPart({{"rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings",
                        "settings.xml", ""}})},
       {"word/settings.xml",
        "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:revisionView w:insDel=\"0\" w:formatting=\"0\"/></w:settings>"}});
}

// The words LibreOffice prints for a DOCX, sorted: where a line breaks plays no part.
std::vector<std::string> PrintedWords(const std::vector<uint8_t>& ADocx, const std::string& AName) {
  // The size is passed along with the pointer because a DOCX is a ZIP file and may hold zero
  // bytes.
  const std::vector<uint8_t> pdf = TOfficeConversion().Convert(
      AName + ".docx", std::string_view(reinterpret_cast<const char*>(ADocx.data()), ADocx.size()), "pdf");
  // The process id keeps test processes that run at the same time from writing to one file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmo-" + AName + "-" + std::to_string(getpid()) + ".pdf");
  // The unnamed stream is closed at the end of this statement, so the whole file is on disk before
  // pdftotext opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pdf.data()), std::streamsize(pdf.size()));
  const std::string text = OutputOf("pdftotext -q '" + path.string() + "' -");
  std::filesystem::remove(path);
  std::vector<std::string> words;
  const std::regex word("\\w+");
  for (auto at = std::sregex_iterator(text.begin(), text.end(), word); at != std::sregex_iterator(); ++at)
    words.push_back(at->str());
  // Callers use binary_search on the result, which needs this order. Repeated words stay in the
  // list, so a word printed once too often also shows as a difference.
  std::sort(words.begin(), words.end());
  return words;
}

}  // namespace

TEST(OpenXmlTrackedChangesInteropTest, ARoundTripKeepsEveryWordLibreOfficeShows) {
  if (!TOfficeConversion::Available() || !HasProgram("pdftotext"))
    GTEST_SKIP() << "soffice or pdftotext is not installed";
  const std::vector<uint8_t> original = TrackedChangesPackage();
  const std::vector<std::string> theirs = PrintedWords(original, "tracked");
  // LibreOffice shows the document with its changes made: the test compares that.
  ASSERT_TRUE(std::binary_search(theirs.begin(), theirs.end(), "arrived"));
  ASSERT_FALSE(std::binary_search(theirs.begin(), theirs.end(), "vanished"));

  RegisterOpenXmlFormats();
  TdxDocumentModel model;
  TdxMemoryStream stream(original);
  ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr));
  // Both lists come from the same printing steps, so a difference between them points to our load
  // or save.
  EXPECT_EQ(PrintedWords(SaveDocx(model), "ours"), theirs);
}

// LibreOffice draws the chart of our save from the chart part we wrote back: its title,
// series, categories and axis numbers print as the original's.
TEST(OpenXmlChartInteropTest, ARoundTripKeepsTheChartLibreOfficePrints) {
  if (!TOfficeConversion::Available() || !HasProgram("pdftotext"))
    GTEST_SKIP() << "soffice or pdftotext is not installed";
  const std::vector<uint8_t> original = ChartPackage();
  const std::vector<std::string> theirs = PrintedWords(original, "chart");
  // These words show that the original prints its chart at all. If it did not, two lists that both
  // lack the chart would be equal and the test would pass without having compared it.
  for (const char* word : {"Harvest", "season", "Apples", "Pears", "Winter", "Summer"})
    ASSERT_TRUE(std::binary_search(theirs.begin(), theirs.end(), word)) << word;

  TdxDocumentModel model;
  TdxMemoryStream stream(original);
  ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&model, stream, nullptr));
  // A save that lost the chart or part of its data would lack some of these words, or the numbers
  // of the axis, and the lists would differ.
  EXPECT_EQ(PrintedWords(SaveDocx(model), "ours"), theirs);
}
