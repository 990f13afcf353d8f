/*
 * Runs whole doc files through the importer and checks the document model that comes out; the last
 * test drives the fields importer directly. Import builds a file in memory from a TDocFile and
 * loads it into Model, which lives as long as the test, so a second Import meets what the first
 * one left. Fields and notes are described twice in a file, by marks in the text and by tables of
 * positions, and the numbers of both must agree.
 */
#include "DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ContentBuilder.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FieldsImporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The property list given to field marks and note references. Other runs get an empty list, so the
// run tables below switch at these characters.
const TBytes Special = {0x55, 0x08, 0x01};

class DocImporter : public ::testing::Test {
protected:
  void Import(const TDocFile& AFile) {
    TdxMemoryStream stream(BuildDocFile(AFile));
    TdxDocImporter(Model, Options).Import(&stream);
  }
  std::u16string MainText() const { return StoryText(*Model.GetPieceTable()); }

  TdxDocumentModel Model;
  std::shared_ptr<TdxDocDocumentImporterOptions> Options;
};

}  // namespace

TEST_F(DocImporter, TextParagraphsAndSectionsReachTheMainStory) {
  // The literals are split behind the hex escapes because an escape takes in all hex digits after
  // it, and "cd" would become part of the character.
  Import(Text(u"ab\x0C" u"cd\rline\r\nbreak\r"));
  // The section mark stands in the model as its own character; a paragraph mark then LF: a mark and a line break.
  EXPECT_EQ(MainText(), u"ab\x1D" u"cd\rline\r\vbreak\r");
  EXPECT_EQ(Model.GetSections()->GetCount(), 2);
  ExpectConsistentStory(*Model.GetPieceTable());
}

TEST_F(DocImporter, AFieldBecomesAModelField) {
  // The marks stand at 0, 7 and 9 and the paragraph mark at 10. The field table lists the three
  // marks and closes with 11, the length of the text.
  TDocFile file = Text(u"\x13 PAGE \x14" u"1\x15\r", {{0, Special}, {1, {}}, {7, Special}, {8, {}}, {9, Special}, {10, {}}});
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFieldTableOffset, F.FMainDocumentFieldTableSize,
                [&] { WriteFieldTable(W, {0, 7, 9, 11}, {{0x13, 33}, {0x14, 0}, {0x15, 0x80}}); });
  };
  Import(file);
  TdxPieceTable& story = *Model.GetPieceTable();
  ASSERT_EQ(story.Fields().GetCount(), 1);
  const TdxField& field = *story.Fields().GetItem(0);
  EXPECT_EQ(field.Code().Start(), 0);
  // The paragraph mark is the last run, so the count less 2 is the index of the field's end mark.
  EXPECT_EQ(field.Result().End(), story.Runs()->GetCount() - 2);
  ExpectConsistentStory(story);
}

// An IF field holding a PAGE field; the outer end carries the lock flag.
TEST_F(DocImporter, NestedFieldsGetTheirParentAndTheirLockFlag) {
  TDocFile file = Text(u"\x13 IF \x13 PAGE \x14" u"1\x15\x14" u"x\x15\r",
                       {{0, Special}, {1, {}}, {5, Special}, {6, {}}, {12, Special}, {13, {}}, {14, Special},
                        {16, {}}, {17, Special}, {18, {}}});
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FMainDocumentFieldTableOffset, F.FMainDocumentFieldTableSize, [&] {
      // The inner end at 14 and the outer separator at 15 are neighbours: they share one Special
      // run but need an entry each. 0x10 is the lock flag, set beside 0x80 on the outer end alone.
      WriteFieldTable(W, {0, 5, 12, 14, 15, 17, 19},
                      {{0x13, 88}, {0x13, 33}, {0x14, 0}, {0x15, 0x80}, {0x14, 0}, {0x15, 0x80 | 0x10}});
    });
  };
  Import(file);
  TdxPieceTable& story = *Model.GetPieceTable();
  ASSERT_EQ(story.Fields().GetCount(), 2);
  const TdxField* outer = story.Fields().GetItem(0);
  const TdxField* inner = story.Fields().GetItem(1);
  // The test doesn't rely on the order of the fields in the list; the one whose code starts at 0
  // is the outer.
  if (outer->Code().Start() != 0) std::swap(outer, inner);
  EXPECT_EQ(outer->Code().Start(), 0);
  EXPECT_EQ(inner->GetParent(), outer);
  EXPECT_EQ(outer->GetParent(), nullptr);
  EXPECT_TRUE(outer->GetLocked());
  EXPECT_FALSE(inner->GetLocked());
  EXPECT_LT(inner->Result().End(), outer->Code().End());
  ExpectConsistentStory(story);
}

TEST_F(DocImporter, ANoteGetsItsOwnStoryAReferenceRunAndItsNumber) {
  TDocFile file = Text(u"a\x02\r" u"\x02x\r\r", {{1, Special}, {2, {}}, {3, Special}, {4, {}}});
  // The four characters are the note's mark, x, its paragraph mark and one more paragraph mark
  // that closes the note text. Hence the text positions 0, 3 and 4: the note owns the first three.
  // In the reference table 1 is the place of the mark and 3 the length of the main text.
  file.Footnotes = 4;
  file.Tables = [](const TdxBinaryWriter& W, TdxFileInformationBlock& F) {
    WriteRegion(W, F.FFootNotesReferenceOffset, F.FFootNotesReferenceSize, [&] {
      W.WriteInt32(1);
      W.WriteInt32(3);
      W.WriteUInt16(1);
    });
    WriteRegion(W, F.FFootNotesTextOffset, F.FFootNotesTextSize, [&] {
      for (const int32_t cp : {0, 3, 4}) W.WriteInt32(cp);
    });
  };
  Import(file);
  ASSERT_EQ(Model.GetFootNotes().GetCount(), 1);
  const TdxFootNote& note = *Model.GetFootNotes().GetItem(0);
  TdxPieceTable& main = *Model.GetPieceTable();
  auto* reference = dynamic_cast<TdxFootNoteRun*>(main.Runs()->GetItem(1));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->NoteIndex(), 0);
  EXPECT_EQ(note.ReferenceRun(), reference);
  auto& noteStory = static_cast<TdxPieceTable&>(*note.PieceTable());
  // The note's own number comes first, then its text.
  auto* number = dynamic_cast<TdxFootNoteRun*>(noteStory.Runs()->GetItem(0));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->NoteIndex(), 0);
  EXPECT_EQ(StoryText(noteStory).substr(1), u"x\r");
  EXPECT_EQ(main.Runs()->GetCount(), 3);
  ExpectConsistentStory(main);
  ExpectConsistentStory(noteStory);
}

TEST_F(DocImporter, AFileThatFailsLeavesTheDocumentEmpty) {
  // The model is filled first, so the checks show that a failed import also removes the old text.
  // One paragraph mark and one section remain.
  Import(Text(u"before\r"));
  TDocFile file = Text(u"ab\r");
  file.Encrypted = true;
  EXPECT_THROW(Import(file), EPlatformException);
  EXPECT_EQ(MainText(), u"\r");
  EXPECT_EQ(Model.GetSections()->GetCount(), 1);
}

// A field whose marks come with two separators keeps one code end.
TEST(DocFieldsImporter, ASecondSeparatorInOneFieldIsIgnored) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // The stack of open fields belongs to the caller and must be empty again after the end mark. The
  // second separator adds no run.
  TdxDocFieldsImporter::TFieldInfoStack stack;
  TdxDocFieldsImporter fields(story, stack);
  TdxInputPosition position(&story);
  model.BeginUpdate();
  fields.ProcessFieldBegin(position);
  fields.ProcessFieldSeparator(position);
  fields.ProcessFieldSeparator(position);
  fields.ProcessFieldEnd(position, nullptr);
  model.EndUpdate();
  ASSERT_EQ(story.Fields().GetCount(), 1);
  EXPECT_TRUE(stack.empty());
  // The field's three marks and the paragraph mark.
  EXPECT_EQ(story.Runs()->GetCount(), 4);
  ExpectConsistentStory(story);
}
