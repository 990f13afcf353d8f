// Whole files through the DOC importer: what the model holds afterwards.
#include "DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

const TBytes Special = {0x55, 0x08, 0x01};
const TBytes Deleted = {0x00, 0x08, 0x01};

class DocModel : public ::testing::Test {
protected:
  // Reads into the Model the fixture already holds, without replacing it, so what an earlier
  // import left is still there when the next one starts. The failure test depends on that.
  void Import(const TDocFile& AFile) {
    TdxMemoryStream stream(BuildDocFile(AFile));
    TdxDocImporter(*Model, Options).Import(&stream);
  }
  // A file read into a new document.
  void ImportNew(const TDocFile& AFile) {
    Model = std::make_unique<TdxDocumentModel>();
    Import(AFile);
  }
  // The message a file fails with, empty when it loads.
  std::string Failure(const TDocFile& AFile) {
    // Only an EPlatformException becomes a message. Any other exception leaves the helper and
    // fails the test, so a wrong exception type shows up as itself.
    try {
      Import(AFile);
    } catch (const EPlatformException& AError) {
      return AError.what();
    }
    return {};
  }
  std::u16string MainText() const { return StoryText(*Model->GetPieceTable()); }

  std::unique_ptr<TdxDocumentModel> Model = std::make_unique<TdxDocumentModel>();
  // The options outlive a single import: a flag set halfway through a test holds for its later
  // imports, even after ImportNew has swapped the model.
  std::shared_ptr<TdxDocDocumentImporterOptions> Options =
      TzaDiveDizuNotificationOptions::Create<TdxDocDocumentImporterOptions>();
};

}  // namespace

TEST_F(DocModel, AFileThatCannotBeReadLeavesAnEmptyDocument) {
  struct TCase {
    const char* Name;
    void (*Change)(TDocFile&);
    std::string Message;
  };
  // The lambdas must capture nothing, because Change is a plain function pointer. The third case
  // expects the version message although the file is also encrypted, so the version has to be
  // checked first.
  const TCase cases[] = {
      {"no WordDocument", [](TDocFile& F) { F.HasWordDocument = false; }, "Invalid Doc file"},
      {"version 0x69", [](TDocFile& F) { F.Version = 0x69; }, "Only MS Word 97 and later versions are supported"},
      {"old and encrypted", [](TDocFile& F) { F.Version = 0x69; F.Encrypted = true; },
       "Only MS Word 97 and later versions are supported"},
      {"encrypted", [](TDocFile& F) { F.Encrypted = true; }, "Encrypted files are not currently supported"},
      {"only 0Table", [](TDocFile& F) { F.TableStreamName = u"0Table"; }, "Invalid Doc file"},
  };
  for (const TCase& c : cases) {
    // Two sections are loaded first so that the failed import has something to clear. An empty
    // document still holds one paragraph mark and one section, hence "\r" and 1 below.
    ImportNew(Text(u"before\x0C" u"more\r"));
    ASSERT_EQ(Model->GetSections()->GetCount(), 2) << c.Name;
    TDocFile file = Text(u"ab\r");
    c.Change(file);
    EXPECT_EQ(Failure(file), c.Message) << c.Name;
    EXPECT_EQ(MainText(), u"\r") << c.Name;
    EXPECT_EQ(Model->GetSections()->GetCount(), 1) << c.Name;
  }
  // 0x6A is one above the refused 0x69, so the two versions pin the boundary from both sides.
  TDocFile newer = Text(u"ab\r");
  newer.Version = 0x6A;
  Model = std::make_unique<TdxDocumentModel>();
  EXPECT_EQ(Failure(newer), "");
  EXPECT_EQ(MainText(), u"ab\r");
}

TEST_F(DocModel, MarksInTheText) {
  struct TCase {
    std::u16string Text;
    std::u16string Expected;
    int32_t Sections;
  };
  // Literals are split after a hex escape because the escape takes in all hex digits behind it:
  // \x0Ccd would be the single character 0x0CCD.
  const TCase cases[] = {
      {u"ab\x0C" u"cd\r", u"ab\x1D" u"cd\r", 2},  // a section break inside the text
      {u"ab\r" u"cd\x0C", u"ab\rcd\r", 1},        // as the last mark, a paragraph
      {u"ab\x0E" u"cd\r", u"ab\x0E" u"cd\r", 1},  // a column break stays a character
      {u"a\x1E" u"b\r", u"a-b\r", 1},
      {u"a\r\nb\r", u"a\r\vb\r", 1},
  };
  for (const TCase& c : cases) {
    ImportNew(Text(c.Text));
    EXPECT_EQ(MainText(), c.Expected) << Utf16ToUtf8(c.Text);
    EXPECT_EQ(Model->GetSections()->GetCount(), c.Sections) << Utf16ToUtf8(c.Text);
    ExpectConsistentStory(*Model->GetPieceTable());
  }
}

TEST_F(DocModel, ADeletedParagraphMarkJoinsItsParagraphsOnlyWhileDeletedTextIsIgnored) {
  // Position 2 is the first \r, and the empty entry at 3 ends the deleted span, so just that mark
  // is deleted.
  const TDocFile file = Text(u"ab\rcd\r", {{2, Deleted}, {3, {}}});
  ImportNew(file);
  EXPECT_EQ(MainText(), u"abcd\r");
  Options->SetIgnoreDeletedText(false);
  ImportNew(file);
  EXPECT_EQ(MainText(), u"ab\rcd\r");
}

// The comment's text stays in its own story: the commented text is all the model gets.
TEST_F(DocModel, ACommentedTextKeepsItsTextAndGetsNoComment) {
  // The main story takes positions 0 to 3 and the comment's story the four from 4 on, which is
  // what Comments = 4 states. The \x05 marks stand at 2 and 4.
  TDocFile file = Text(u"ab\x05\r" u"\x05x\r\r", {{2, Special}, {3, {}}, {4, Special}, {5, {}}});
  file.Comments = 4;
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FCommentsReferenceOffset, F.FCommentsReferenceSize, [&] {
      // One reference at position 2, then the main story's end, 4, as the closing position, then
      // 30 zero bytes as the data of that one entry.
      W.WriteInt32(2);
      W.WriteInt32(4);
      W.WriteZeros(30);
    });
    WriteRegion(W, F.FCommentsTextOffset, F.FCommentsTextSize, [&] {
      // These positions count from the start of the comment's story: its text is 0 to 3, and the
      // story ends at 4 after one more mark.
      for (const int32_t cp : {0, 3, 4}) W.WriteInt32(cp);
    });
  };
  Import(file);
  EXPECT_EQ(MainText(), u"ab\r");
  ExpectConsistentStory(*Model->GetPieceTable());
}

// A footnote whose text ends inside a table keeps the paragraph after the table out of
// sight: hidden at 1 pt.
TEST_F(DocModel, ANoteEndingInATableHidesItsLastParagraph) {
  TdxDocBinaryWriter cell, row;
  TdxDocParagraphPropertiesActions::InTableAction(cell, 1);
  TdxDocParagraphPropertiesActions::InTableAction(row, 1);
  WriteDocModifier<TdxDocCommandTableTrailer>(row, true);
  // The note: its number and "x" in a cell, its row mark, then the note's closing mark.
  TDocFile file = Text(u"a\x02\r" u"\x02x\x07\x07\r", {{1, Special}, {2, {}}, {3, Special}, {4, {}}});
  file.Footnotes = 5;
  // The cell's paragraph starts at position 3 and the row mark stands at 6. The closing mark at 7
  // gets no table properties.
  file.Paragraphs = {{3, cell.Bytes()}, {6, row.Bytes()}};
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FFootNotesReferenceOffset, F.FFootNotesReferenceSize, [&] {
      W.WriteInt32(1);
      W.WriteInt32(3);
      W.WriteUInt16(1);
    });
    WriteRegion(W, F.FFootNotesTextOffset, F.FFootNotesTextSize, [&] {
      // The note's own range ends at 4, right behind the row mark. That is what makes it end
      // inside the table.
      for (const int32_t cp : {0, 4, 5}) W.WriteInt32(cp);
    });
  };
  Import(file);
  ASSERT_EQ(Model->GetFootNotes().GetCount(), 1);
  auto& note = static_cast<TdxPieceTable&>(*Model->GetFootNotes().GetItem(0)->PieceTable());
  ExpectConsistentStory(note);
  ASSERT_EQ(note.GetTables().GetCount(), 1);
  const TdxTextRunBase& last = *note.GetRuns()->Last();
  EXPECT_TRUE(last.CharacterProperties().GetHidden());
  // The size is held doubled, so 2 means 1 pt.
  EXPECT_EQ(last.CharacterProperties().GetDoubleFontSize(), 2);
  EXPECT_FALSE(Model->GetPieceTable()->GetRuns()->Last()->CharacterProperties().GetHidden());
}
