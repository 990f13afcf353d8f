// DOCX of our writer read by LibreOffice: it converts our file to RTF of its own, which
// our reader reads back.
#include "DocxExportTestSupport.h"
#include "formats/rtf/RtfModelLoad.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Checks that LibreOffice understands our DOCX: a model with a table, a field and a footnote is
// exported, converted to RTF and loaded by our RTF reader. StoryText joins the text runs of a
// story and skips runs of other kinds, and the test uses it for the body as well as for the note.
// The checks look for content and structure rather than an exact copy, because another program has
// rewritten the document in between.
std::u16string StoryText(const TdxPieceTable& AStory) {
  std::u16string text;
  for (int32_t i = 0; i < AStory.GetRuns()->GetCount(); ++i)
    if (dynamic_cast<const TdxTextRun*>(AStory.GetRuns()->GetItem(i))) text += AStory.GetRunNonEmptyText(i);
  return text;
}

TEST(DocxWriterInteropTest, TablesFieldsAndNotesOfOurWriterArrive) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertPlainText(0, u"a\rb\rc\rd\rSee  PAGE 3");
  // Positions 12 to 17 hold " PAGE ", and the one character at 18 is the result "3".
  story.CreateField(12, 18, 1);
  // The first four paragraphs, a to d, become the cells of two rows; the fifth, with the field,
  // stays below the table.
  TdxTable& table = *story.ConvertParagraphsToTable(0, 2, 2);
  table.Rows().GetItem(0)->Cells().GetItem(0)->Properties().SetBackgroundColor(0xFFFFFF00);
  TdxFootNote& note = *model.GetFootNotes().Add(model);
  static_cast<TdxPieceTable&>(*note.PieceTable()).InsertText(0, u"note");
  // The reference needs the index of the paragraph it stands in, here the last one, and the index
  // of the note, here 0.
  story.InsertFootNoteRun(story.GetParagraphs()->GetCount() - 1, story.GetDocumentEndLogPosition(), 0);

  TdxMemoryStream stream;
  TdxOpenXmlExporter(&model, nullptr).Export(stream);
  const std::vector<uint8_t> theirs = TOfficeConversion().Convert(
      "ours.docx", std::string_view(reinterpret_cast<const char*>(stream.Data().data()), stream.Data().size()), "rtf");
  ASSERT_FALSE(theirs.empty());
  const auto copy = LoadRtfModel(std::string(theirs.begin(), theirs.end()));
  TdxPieceTable& read = *copy->GetPieceTable();

  ASSERT_EQ(read.GetTables().GetCount(), 1);
  const TdxTable& readTable = *read.GetTables().GetTable(0);
  ASSERT_EQ(readTable.Rows().Count(), 2);
  EXPECT_EQ(readTable.Rows().GetItem(1)->Cells().Count(), 2);
  const std::u16string text = StoryText(read);
  for (const std::u16string part : {u"a", u"b", u"c", u"d", u"See"}) EXPECT_NE(text.find(part), std::u16string::npos);
  // At least one field is asked for, so further fields from the conversion would not fail the
  // test.
  ASSERT_GE(read.Fields().GetCount(), 1);
  EXPECT_NE(text.find(u"PAGE"), std::u16string::npos);
  ASSERT_EQ(copy->GetFootNotes().GetCount(), 1);
  EXPECT_NE(StoryText(static_cast<TdxPieceTable&>(*copy->GetFootNotes().GetItem(0)->PieceTable())).find(u"note"),
            std::u16string::npos);
}

}  // namespace
}  // namespace velmo::test
