// What the DOC writer makes of notes, pictures, tables and fields, in the file and
// read back by our reader.
#include "DocStrictChecker.h"
#include "DocTestSupport.h"
#include "OfficeArtTestSupport.h"
#include "formats/core/CompoundFileTestSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo::test {
namespace {

// The streams are copied out of the compound file, so the checks can address them by byte offset
// after that file is closed. Bytes keeps the complete file for the strict checker and the reader.
struct TFile {
  TBytes Bytes, Main, Table, Data;
  bool HasData = false;

  // Reads a 32-bit field of the file header, which stands at the start of the main stream. AOffset
  // is a byte offset: 76, 80, 84 and 100 give the lengths in characters of the main text, the
  // notes, the headers and the text boxes.
  uint32_t Fib(size_t AOffset) const { return Get32(Main, AOffset); }
  // Character position p lies at byte 0x800 + 2 * p, two bytes a character. Positions run on
  // through the stories, so a story's start is the sum of the lengths before it: the notes start
  // at Fib(76), the headers at Fib(76) + Fib(80).
  std::u16string Text(uint32_t AFrom, uint32_t ACount) const {
    std::u16string text;
    for (uint32_t i = 0; i < ACount; ++i) text += static_cast<char16_t>(Get16(Main, 0x800 + 2 * (AFrom + i)));
    return text;
  }
};

// Exports straight through TdxDocExporter and opens the result again as a compound file. Nothing
// is checked here; the tests pass Bytes to CheckDocFile themselves.
TFile Save(TdxDocumentModel& AModel) {
  TdxMemoryStream output;
  TdxDocExporter(&AModel, nullptr).Export(output);
  TFile file;
  file.Bytes = output.TakeData();
  TdxMemoryStream stream(file.Bytes);
  TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  file.Main = StreamContents(document.StreamByName(u"WordDocument"));
  file.Table = StreamContents(document.StreamByName(u"1Table"));
  // A file without a Data stream is a legitimate result, so a null here leaves HasData false
  // instead of failing.
  if (TdxStream* data = document.StreamByName(u"Data")) {
    file.HasData = true;
    file.Data = StreamContents(data);
  }
  return file;
}

// Imports into a fresh model, so what a test finds there came from the file and not from the model
// that was saved.
std::unique_ptr<TdxDocumentModel> Read(const TBytes& AFile) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(AFile);
  TdxDocImporter(*model, nullptr).Import(&stream);
  return model;
}

std::u16string PlainText(TdxDocumentModel& AModel) {
  return TdxPlainTextExporter(&AModel, nullptr).ExportSaveMemory()->ToString();
}

class TDocExporterContentTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // A footnote with ANote as its text, referenced at the end of the first paragraph.
  void AddFootNote(const std::u16string& ANote) {
    // The count before the addition is the index the new note gets. The reference run finds its
    // note by this index, so it has to be taken before Add.
    const int32_t index = Model.GetFootNotes().GetCount();
    TdxFootNote& note = *Model.GetFootNotes().Add(Model);
    static_cast<TdxPieceTable&>(*note.PieceTable()).InsertText(0, ANote);
    // The paragraph index is fixed at 0 while the position is the end of the story, so the two
    // agree as long as the story has one paragraph. Repeated calls append their references, which
    // keeps the notes' indexes in text order.
    Story().InsertFootNoteRun(0, Story().GetDocumentEndLogPosition(), index);
  }

  // Floating objects anchored at the start of AStory, so each new one comes first.
  TdxFloatingObjectAnchorRun& Picture(TdxPieceTable& AStory) {
    TdxFloatingObjectAnchorRun& anchor = *AStory.InsertFloatingObjectAnchor(0);
    TdxOfficeImageReference image(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(200)));
    // The content is built with its anchor, so the anchor must be in the story before the picture
    // can be set.
    anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, image));
    return anchor;
  }
  TdxFloatingObjectAnchorRun& TextBox(TdxPieceTable& AStory, const std::u16string& AText) {
    TdxFloatingObjectAnchorRun& anchor = *AStory.InsertFloatingObjectAnchor(0);
    // The box's text lives in a story of its own, created in the same model. It is filled first
    // and then handed to the anchor as content.
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, AText);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, story));
    return anchor;
  }
  // The story of the first note; AddFootNote must have run before.
  TdxPieceTable& FootNoteStory() {
    return static_cast<TdxPieceTable&>(*Model.GetFootNotes().GetItem(0)->PieceTable());
  }

  TdxDocumentModel Model;
};

TEST_F(TDocExporterContentTest, TwoMainTextBoxesWriteTheirStoriesAndAnEightyTwoByteTable) {
  Story().InsertText(0, u"body");
  // Both boxes are anchored at position 0, so the later one, "one", stands first in the text and
  // must be written first.
  TextBox(Story(), u"two");
  TextBox(Story(), u"one");
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // Four positions of 4 bytes and three records of 22 bytes: 16 + 66 = 82. Two boxes need three
  // records because a closing one follows them.
  EXPECT_EQ(file.Fib(606), 82u);  // 4 positions, 3 records
  EXPECT_EQ(file.Fib(622), 0u);   // no header text boxes
  const uint32_t main = file.Fib(76), boxes = file.Fib(100);
  // Each box's paragraph is followed by one more mark, and a last mark closes the whole: 5 + 5 + 1
  // = 11 characters. The boxes' text can start right at the end of the main text here because
  // there are no notes or headers between them.
  EXPECT_EQ(file.Text(main, boxes), u"one\r\rtwo\r\r\r");
  // The shapes' identifiers in anchor order, as their addresses store them.
  const uint32_t shapes = file.Fib(474);
  ASSERT_EQ(file.Fib(478), 4u * 3 + 26u * 2);
  // The three positions take 12 bytes, so the first address starts at 12 and the second 26 bytes
  // later. Each address begins with its shape's identifier.
  EXPECT_EQ(Get32(file.Table, shapes + 12), 1026u);
  EXPECT_EQ(Get32(file.Table, shapes + 12 + 26), 1027u);
  const auto read = Read(file.Bytes);
  // The comparison stops after four characters, so it makes no demand on how the boxes show up in
  // the plain text behind the body.
  EXPECT_EQ(PlainText(*read).substr(0, 4), u"body");
}

TEST_F(TDocExporterContentTest, TheFirstFloatingObjectOfAHeaderIs2049) {
  Story().InsertText(0, u"body");
  TdxSection& section = *Model.GetSections()->First();
  // The section has no odd page header of its own until it is added, and the next line needs its
  // story.
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  auto& header = static_cast<TdxPieceTable&>(*section.GetInnerOddPageHeader()->PieceTable());
  header.InsertText(0, u"head");
  // The header's picture is made before the main text's. The identifiers below therefore show that
  // numbering goes by story and not by order of creation.
  Picture(header);
  Picture(Story());
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // One anchor gives two positions, 8 bytes, before the first address. The main text's addresses
  // are found through offset 474, the headers' through 482; 1026 is 1024 + 2 and 2049 is 2048 + 1,
  // so the two drawings number from different blocks.
  EXPECT_EQ(Get32(file.Table, file.Fib(474) + 8), 1026u);
  EXPECT_EQ(Get32(file.Table, file.Fib(482) + 8), 2049u);
}

TEST_F(TDocExporterContentTest, ObjectsFloatingInANoteKeepTheirPictureAndText) {
  Story().InsertText(0, u"text");
  AddFootNote(u"note");
  TextBox(FootNoteStory(), u"boxed");
  // Anchored after the text box but at the same position 0, so the picture comes first in the
  // note.
  Picture(FootNoteStory());
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // The picture becomes an inline one, the text box's text stands at its anchor on a line of its own.
  EXPECT_EQ(file.Text(file.Fib(76), file.Fib(80)), u"\x01\v" u"boxed\vnote\r\r");
  const auto read = Read(file.Bytes);
  TdxPieceTable& note = static_cast<TdxPieceTable&>(*read->GetFootNotes().GetItem(0)->PieceTable());
  // The picture comes back as an inline run, no longer as a floating anchor, and still ahead of
  // the note's text.
  EXPECT_NE(dynamic_cast<TdxInlinePictureRun*>(note.GetRuns()->GetItem(0)), nullptr);
}

TEST_F(TDocExporterContentTest, OneFootNoteWritesTheHeaderStoryTheNoteStoryAndAFinalMark) {
  Story().InsertText(0, u"text");
  AddFootNote(u"note");
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  const uint32_t main = file.Fib(76), notes = file.Fib(80), headers = file.Fib(84);
  // The reference is the single character 0x02, so the main text is 4 + 1 + 1 = 6 characters long.
  EXPECT_EQ(file.Text(0, main), u"text\x02\r");
  EXPECT_EQ(file.Text(main, notes), u"note\r\r");  // the note's mark, then an empty paragraph
  // The six separator stories and the section's six empty ones, then the guard mark.
  EXPECT_EQ(file.Text(main + notes, headers), u"\x03\r\r\x04\r\r\x03\r\r\x04\r\r\r");
  // The text's end in bytes: 6 characters of main text, 6 of notes and 13 of headers, plus the
  // final mark, give 0x800 + 2 * 26 = 2100. That mark belongs to none of the three lengths, hence
  // the 1 added here.
  EXPECT_EQ(file.Fib(28), 0x800 + 2 * (main + notes + headers + 1));
  EXPECT_EQ(file.Text(main + notes + headers, 1), u"\r");
  const auto read = Read(file.Bytes);
  ASSERT_EQ(read->GetFootNotes().GetCount(), 1);
  // The reader resolves the reference character to a numbered note, which the plain text shows as
  // [1] with the note's text below a line.
  EXPECT_EQ(PlainText(*read), u"text[1]\r\n------------------------------------------------------------\r\nnote");
}

TEST_F(TDocExporterContentTest, ThreeFootNotesMakeA22ByteReferenceTable) {
  Story().InsertText(0, u"abc");
  for (const char16_t* note : {u"one", u"two", u"three"}) AddFootNote(note);
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // Four positions of 4 bytes and three numbers of 2 bytes: 16 + 6 = 22. The loop below relies on
  // this layout, so a wrong size ends the test.
  ASSERT_EQ(file.Fib(174), 22u);
  const uint32_t plc = file.Fib(170);
  // The numbers follow the 16 bytes of positions and count from 1, while the model's note indexes
  // count from 0.
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(Get16(file.Table, plc + 16 + 2 * i), i + 1);
  EXPECT_EQ(Read(file.Bytes)->GetFootNotes().GetCount(), 3);
}

TEST_F(TDocExporterContentTest, AnInlinePictureGoesToTheDataStream) {
  Story().InsertText(0, u"ab");
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(200)));
  Story().InsertInlinePicture(1, picture, 100, 100);
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  ASSERT_TRUE(file.HasData);
  // The flags of a document without pictures are 0x12F0; the added bit 0x0008 tells readers that
  // the file has a picture.
  EXPECT_EQ(Get16(file.Main, 10), 0x12F8);
  // The literal is split because b is a hexadecimal digit: written together, \x01b would be one
  // escape sequence.
  EXPECT_EQ(file.Text(0, 4), u"a\x01" u"b\r");
  // The picture's character run carries the data offset (sprmCPicLocation), here 0.
  const uint32_t page = Get32(file.Table, file.Fib(250) + 8) * 512;
  // The modifier's code 0x6A03, low byte first, and its four-byte operand. The offset is 0 because
  // the picture is the first thing in the Data stream.
  const TBytes location = {0x03, 0x6A, 0x00, 0x00, 0x00, 0x00};
  // The search is limited to the 512 bytes of this page, so the same bytes elsewhere in the stream
  // can't satisfy it.
  EXPECT_NE(std::search(file.Main.begin() + page, file.Main.begin() + page + 512, location.begin(), location.end()),
            file.Main.begin() + page + 512);
  // The inline shape's identifier, 1026, stands in the descriptor.
  const TBytes shape = {0x02, 0x04, 0x00, 0x00};
  // 1026 is 0x0402, stored low byte first. The search covers the whole stream, so it proves that
  // the identifier is present but not where it stands.
  EXPECT_NE(std::search(file.Data.begin(), file.Data.end(), shape.begin(), shape.end()), file.Data.end());
  const auto read = Read(file.Bytes);
  // Run 0 is the letter before the picture, which was inserted at position 1.
  EXPECT_NE(dynamic_cast<TdxInlinePictureRun*>(read->GetPieceTable()->GetRuns()->GetItem(1)), nullptr);
}

void InsertTable(TdxPieceTable& AStory) {
  TdxTable& table = *AStory.InsertTable(AStory.GetDocumentEndLogPosition(), 2, 2, 2000);
  const char16_t* texts[] = {u"a1", u"b1", u"a2", u"b2"};
  // Filled from the last cell back to the first, so that inserted text moves no cell that is still
  // to be filled. The index gives row i / 2 and column i % 2: 2 is row 1, column 0, which takes
  // "a2".
  for (int32_t i = 3; i >= 0; --i) {
    const TdxTableCell& cell = *table.Rows().GetItem(i / 2)->Cells().GetItem(i % 2);
    AStory.InsertText(AStory.Paragraphs()->GetItemBase(cell.StartParagraphIndex())->GetLogPosition(), texts[i]);
  }
}

TEST_F(TDocExporterContentTest, AnotherProgramReadsOurTextPicturesAndTables) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  Story().InsertText(0, u"Our words");
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(200, 40, 40)));
  // Position 3 lies between "Our" and the space, so the picture splits the words. That is why they
  // are looked for separately below.
  Story().InsertInlinePicture(3, picture, 100, 100);
  InsertTable(Story());
  const TFile file = Save(Model);
  const std::string_view bytes(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size());
  const TBytes converted = TOfficeConversion().Convert("ours.doc", bytes, "fodt");
  const std::string xml(converted.begin(), converted.end());
  EXPECT_NE(xml.find("Our"), std::string::npos);
  EXPECT_NE(xml.find("words"), std::string::npos);
  EXPECT_NE(xml.find("<draw:frame"), std::string::npos);
  // The space at the end keeps the search from matching longer element names such as
  // table:table-cell.
  EXPECT_NE(xml.find("<table:table "), std::string::npos);
  size_t cells = 0;
  // Moving on by one character from each match finds the next opening tag. Closing tags don't
  // match, as a slash follows their bracket.
  for (size_t at = xml.find("<table:table-cell"); at != std::string::npos; at = xml.find("<table:table-cell", at + 1))
    ++cells;
  EXPECT_EQ(cells, 4u);
  for (const char* text : {">a1<", ">b1<", ">a2<", ">b2<"}) EXPECT_NE(xml.find(text), std::string::npos) << text;
}

TEST_F(TDocExporterContentTest, CellsEndWithTheTableMarkAndEveryRowWithItsOwn) {
  Story().InsertText(0, u"before");
  InsertTable(Story());
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // A cell's text ends with the mark 0x07 in place of the paragraph mark, and a further 0x07 ends
  // the row. So a row is 3 + 3 + 1 = 7 characters, and the closing paragraph mark belongs to the
  // paragraph after the table.
  EXPECT_EQ(file.Text(0, file.Fib(76)), u"before\ra1\ab1\a\aa2\ab2\a\a\r");
  const auto read = Read(file.Bytes);
  ASSERT_EQ(read->GetPieceTable()->GetTables().GetCount(), 1);
  const TdxTable& back = *read->GetPieceTable()->GetTables().GetTable(0);
  EXPECT_EQ(back.Rows().Count(), 2);
  EXPECT_EQ(back.GetFirstRow()->Cells().Count(), 2);
}

TEST_F(TDocExporterContentTest, ANestedTableEndsItsCellsAndRowsWithParagraphMarks) {
  // An outer table of two one-cell rows; its first cell holds a one-row table of three
  // cells (paragraphs 0-2) and then paragraph 3.
  Story().InsertPlainText(0, std::u16string(6, u'\r'));
  // Starts with paragraphs 0 and 1 as the two rows. The calls below then stretch the first cell to
  // paragraphs 0 to 3 and move the second to paragraph 4.
  TdxTable& outer = *Story().ConvertParagraphsToTable(0, 2, 1);
  TdxTableCell& holder = *outer.GetFirstRow()->GetFirstCell();
  Story().ChangeCellEndParagraphIndex(holder, 3);
  Story().ChangeCellStartParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 4);
  Story().ChangeCellEndParagraphIndex(*outer.GetLastRow()->GetFirstCell(), 4);
  // The inner table is made last, when the outer cell already spans paragraphs 0 to 3 and can hold
  // all three inner cells.
  Story().ConvertParagraphsToTable(0, 1, 3);
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  // Three inner cells and the inner row's end give four paragraph marks. Paragraph 3 then closes
  // the outer cell with 0x07 and the row adds another; the second row gives two more, and
  // paragraphs 5 and 6 remain outside.
  EXPECT_EQ(file.Text(0, file.Fib(76)), u"\r\r\r\r\a\a\a\a\r\r");
  EXPECT_EQ(Read(file.Bytes)->GetPieceTable()->GetTables().GetCount(), 2);
}

TEST_F(TDocExporterContentTest, WithoutFootNoteCapabilityAReferenceWritesNoCharacter) {
  Story().InsertText(0, u"text");
  AddFootNote(u"note");
  // Switched off after the note is in the model, so the reference run exists and the writer has to
  // leave out its 0x02.
  Model.GetDocumentCapabilities()->SetFootNotes(TdxDocumentCapability::Disabled);
  const TFile file = Save(Model);
  EXPECT_EQ(file.Text(0, file.Fib(76)), u"text\r");
}

// A percentage position relative to the type the box leaves at its default (the page),
// and the distances from the text around it.
TEST_F(TDocExporterContentTest, ABoxKeepsWhatItsPercentagePositionIsRelativeToAndItsDistancesFromTheText) {
  Story().InsertPlainText(0, u"text");
  TdxFloatingObjectProperties& properties = TextBox(Story(), u"boxed").GetFloatingObjectProperties();
  properties.SetPercentOffsetX(5900);
  properties.SetLeftDistance(144);
  properties.SetTopDistance(0);
  properties.SetRightDistance(144);
  properties.SetBottomDistance(4320);
  // A precondition of the case: the position type must still be unset, or the test would show no
  // more than that an explicit type survives.
  ASSERT_FALSE(properties.GetUseHorizontalPositionType());
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  const auto read = Read(file.Bytes);
  TdxPieceTable& story = *read->GetPieceTable();
  const TdxFloatingObjectAnchorRun* box = nullptr;
  // Stops at the first floating anchor; the cast gives null for other kinds of run.
  for (int32_t i = 0; i < story.GetRuns()->GetCount() && !box; ++i)
    box = dynamic_cast<const TdxFloatingObjectAnchorRun*>(story.GetRuns()->GetItem(i));
  ASSERT_NE(box, nullptr);
  const TdxFloatingObjectProperties& back = box->GetFloatingObjectProperties();
  EXPECT_EQ(back.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
  EXPECT_EQ(back.GetPercentOffsetX(), 5900);
  EXPECT_EQ(back.GetLeftDistance(), 144);
  // A distance of zero that was set must come back as zero and not as the reader's default.
  EXPECT_EQ(back.GetTopDistance(), 0);
  EXPECT_EQ(back.GetRightDistance(), 144);
  EXPECT_EQ(back.GetBottomDistance(), 4320);
}

TEST_F(TDocExporterContentTest, BookmarksAndFormattingComeBack) {
  Story().InsertPlainText(0, u"first line\rsecond line");
  // The paragraph mark ends the first run, so bold covers the first line alone.
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetFontBold(true);
  Story().GetParagraphs()->GetItem(1)->SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  // The bookmark spans the word "first"; the checks below compare its name.
  Story().CreateBookmark(0, 5, u"mark");
  const TFile file = Save(Model);
  ASSERT_EQ(CheckDocFile(file.Bytes), "");
  const auto read = Read(file.Bytes);
  TdxPieceTable& story = *read->GetPieceTable();
  EXPECT_EQ(PlainText(*read), u"first line\r\nsecond line");
  EXPECT_TRUE(story.GetRuns()->GetItem(0)->GetFontBold());
  EXPECT_EQ(story.GetParagraphs()->GetItem(1)->GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  ASSERT_EQ(story.Bookmarks().GetCount(), 1);
  EXPECT_EQ(story.Bookmarks().GetItem(0)->Name(), u"mark");
}

}  // namespace
}  // namespace velmo::test
