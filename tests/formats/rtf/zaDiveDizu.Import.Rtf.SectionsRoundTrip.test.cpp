// Sections, headers, footers and notes written by our RTF writer and read back.
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/TestFullDocumentModel.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "RtfStrictChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using H = TzaDiveDizuHeaderFooterType;
using velmo::test::InModelUpdate;
using velmo::test::StoryText;

// The cast is not checked at run time: it holds as long as the content's table is a TdxPieceTable,
// and AContent must not be null. Tests on imported models assert that before they call it.
TdxPieceTable& StoryOf(const TdxContentTypeBase* AContent) {
  return *static_cast<TdxPieceTable*>(AContent->PieceTable());
}

// Add must come first, because it makes the story that GetObjectCore then returns. The text goes
// before the story's own closing paragraph mark, which is why the tests read "head one\r".
void AddStory(TdxSectionHeadersFootersBase& AStories, H AType, const std::u16string& AText) {
  AStories.Add(AType);
  StoryOf(AStories.GetObjectCore(AType)).InsertPlainText(0, AText);
}

// Two sections: the first with a header, a first-page footer, two columns, a line
// grid and a footnote; the second continuous with an endnote and a header of its own.
void Build(TdxDocumentModel& AModel) {
  TdxPieceTable& body = *AModel.GetPieceTable();
  body.InsertPlainText(0, u"abcdef");
  // The split after three characters leaves "abc" in the first section and "def" in the second.
  // The section references are taken after it, as the second one does not exist before.
  AModel.InsertSection(3);
  TdxSection& first = *AModel.GetSections()->GetItem(0);
  TdxSection& second = *AModel.GetSections()->GetItem(1);
  InModelUpdate(AModel, [&] {
    first.GeneralSettings().SetDifferentFirstPage(true);
    first.Columns().SetColumnCount(2);
    first.Columns().SetSpace(500);
    // Set on the first section alone, so that the test can see whether the reader lets it leak
    // into the second.
    first.GeneralSettings().SetLineGridPitch(312);
    second.GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
    second.Margins().SetLeft(2000);
  });
  AddStory(first.Headers(), H::Odd, u"head one");
  AddStory(first.Footers(), H::First, u"foot first");
  AddStory(second.Headers(), H::Odd, u"head two");
  InModelUpdate(AModel, [&] {
    // The note's story is added before the run that refers to it. Both lists start empty, so index
    // 0 is the new note in each.
    StoryOf(AModel.GetFootNotes().Add(AModel)).InsertPlainText(0, u"foot note");
    body.InsertFootNoteRun(0, 1, 0);
    StoryOf(AModel.GetEndNotes().Add(AModel)).InsertPlainText(0, u"end note");
    body.InsertEndNoteRun(1, 6, 0);
  });
}

// The path is build, write, check the syntax, read into an empty model, compare, and write again.
// The strict check on the written text tells a writer's mistake from a reader's.
TEST(RtfSectionsRoundTrip, SectionsHeadersFootersAndNotesComeBack) {
  TdxDocumentModel source;
  Build(source);
  const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
  // Each UTF-16 unit is cut to one byte, which loses nothing as long as the written text stays
  // within ASCII.
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");

  TdxDocumentModel target;
  TdxMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  TdxRtfImporter(&target, nullptr).Import(&stream);
  // Comparing the text first covers the body as a whole, including the places where the notes and
  // the section break stand.
  EXPECT_EQ(StoryText(*target.GetPieceTable()), StoryText(*source.GetPieceTable()));
  ASSERT_EQ(target.GetSections()->GetCount(), 2);
  TdxSection& first = *target.GetSections()->GetItem(0);
  TdxSection& second = *target.GetSections()->GetItem(1);
  EXPECT_TRUE(first.GeneralSettings().GetInfo().GetDifferentFirstPage());
  EXPECT_EQ(first.Columns().GetInfo().GetColumnCount(), 2);
  EXPECT_EQ(first.Columns().GetInfo().GetSpace(), 500);
  EXPECT_EQ(first.GeneralSettings().GetInfo().GetLineGridPitch(), 312);
  // A section takes over the settings of the one before it unless they are reset. A pitch of 312
  // here would mean that the first section's grid was carried on.
  EXPECT_EQ(second.GeneralSettings().GetInfo().GetLineGridPitch(), 0);
  EXPECT_EQ(second.GeneralSettings().GetInfo().GetStartType(), TzaDiveDizuSectionStartType::Continuous);
  EXPECT_EQ(second.Margins().GetInfo().GetLeft(), 2000);
  // StoryOf dereferences its argument, so the missing header has to end the test here. The same
  // goes for the footer and the second header below.
  ASSERT_NE(first.GetInnerOddPageHeader(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(first.GetInnerOddPageHeader())), u"head one\r");
  ASSERT_NE(first.GetInnerFirstPageFooter(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(first.GetInnerFirstPageFooter())), u"foot first\r");
  ASSERT_NE(second.GetInnerOddPageHeader(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(second.GetInnerOddPageHeader())), u"head two\r");
  ASSERT_EQ(target.GetFootNotes().GetCount(), 1);
  ASSERT_EQ(target.GetEndNotes().GetCount(), 1);
  // The note must be tied to a run in the body. A note that was read but has no reference would
  // still pass the count above.
  EXPECT_TRUE(target.GetFootNotes().GetItem(0)->GetIsReferenced());
  EXPECT_TRUE(target.GetEndNotes().GetItem(0)->GetIsReferenced());
  // The text is searched and not compared as a whole, so the story may hold more than what was
  // typed into the note.
  const std::u16string footNote = StoryText(StoryOf(target.GetFootNotes().GetItem(0)));
  EXPECT_NE(footNote.find(u"foot note"), std::u16string::npos) << std::string(footNote.begin(), footNote.end());
  const std::u16string endNote = StoryText(StoryOf(target.GetEndNotes().GetItem(0)));
  EXPECT_NE(endNote.find(u"end note"), std::u16string::npos);

  // The second save writes sections, headers, footers and notes as the first did
  // (the reader's own character defaults change only the document head).
  const std::u16string again = TdxRtfExporter(&target, nullptr).Export();
  // The comparison starts at the first \sectd and so leaves the head out. If either text had no
  // \sectd, find would give npos and substr would throw, so the check cannot pass on two empty
  // strings.
  EXPECT_EQ(again.substr(again.find(u"\\sectd")), rtf.substr(rtf.find(u"\\sectd")));
}

// An envelope's section before one of the default size: the later section keeps its
// letter paper.
TEST(RtfSectionsRoundTrip, APaperKindStaysWithItsSection) {
  TdxDocumentModel source;
  source.GetPieceTable()->InsertPlainText(0, u"envelope letter");
  // The split falls inside the first word, which does not matter because the text is not checked.
  // The second section is never touched afterwards and keeps the default paper.
  source.InsertSection(5);
  TdxSection& envelope = *source.GetSections()->GetItem(0);
  InModelUpdate(source, [&] {
    // Kind and size are separate values and all three are set: 5940 by 13680 twips is 4.125 by 9.5
    // inches.
    envelope.Page().SetPaperKind(TzaDiveDizuPaperKind::Number10Envelope);
    envelope.Page().SetWidth(5940);
    envelope.Page().SetHeight(13680);
  });
  const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
  const std::string bytes(rtf.begin(), rtf.end());
  TdxDocumentModel target;
  TdxMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  TdxRtfImporter(&target, nullptr).Import(&stream);
  ASSERT_EQ(target.GetSections()->GetCount(), 2);
  const TdxPageInfo& first = target.GetSections()->GetItem(0)->Page().GetInfo();
  const TdxPageInfo& second = target.GetSections()->GetItem(1)->Page().GetInfo();
  EXPECT_EQ(first.GetWidth(), 5940);
  EXPECT_EQ(first.GetHeight(), 13680);
  EXPECT_EQ(first.GetPaperKind(), TzaDiveDizuPaperKind::Number10Envelope);
  // If the reader or the writer carried the envelope on, this would read 5940. The written RTF is
  // added to the message to show which side did it.
  EXPECT_EQ(second.GetWidth(), 12240) << bytes;
  EXPECT_EQ(second.GetHeight(), 15840);
  // The kind has to come back along with the size, not stay at that of the envelope.
  EXPECT_EQ(second.GetPaperKind(), TzaDiveDizuPaperKind::Letter);
}

}  // namespace
