/*
 * Builds models with numbering lists, exports them as RTF text, checks that text for strictness
 * and loads it into a second model to compare the two. The first test sets up its source by hand
 * and compares definitions, list links, a start override and paragraph membership. The later tests
 * share a builder for the source and a save-and-read helper, and change single level settings in
 * between. Lists are matched by position, so counts are asserted before anything is indexed. An
 * override counts as kept when both its flag and its start value return.
 */
#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the number format, texts and left indent of a level; other indents and character
// formatting are not looked at. The checks are non-fatal, so one run reports all differing values
// of a level.
void ExpectSameLevel(const IdxListLevel& AActual, const IdxListLevel& AExpected) {
  const TdxListLevelProperties& actual = AActual.GetListLevelProperties();
  const TdxListLevelProperties& expected = AExpected.GetListLevelProperties();
  EXPECT_EQ(actual.GetFormat(), expected.GetFormat());
  EXPECT_EQ(actual.GetDisplayFormatString(), expected.GetDisplayFormatString());
  EXPECT_EQ(actual.GetStart(), expected.GetStart());
  EXPECT_EQ(actual.GetAlignment(), expected.GetAlignment());
  EXPECT_EQ(actual.GetSeparator(), expected.GetSeparator());
  EXPECT_EQ(AActual.GetParagraphProperties().GetLeftIndent(), AExpected.GetParagraphProperties().GetLeftIndent());
}

TEST(RtfListsRoundTripTest, ListsAndOverridesComeBackEqual) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  // Three paragraph breaks give four paragraphs, indexes 0 to 3, one for each numbering list used
  // below.
  story.InsertPlainText(0, u"one\rtwo\rthree\rfour");
  TdxDefaultNumberingListHelper::InsertNumberingLists(source, source.UnitConverter(),
                                                      source.DocumentProperties().GetDefaultTabWidth());
  // A second numbering list on the first abstract list restarts its first level at 5.
  source.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&source, 0));
  // The list just added is the last one, index 3 after the three default lists, and is read back
  // under that index at the end.
  IdxOverrideListLevel& restarted = source.GetNumberingLists().Last()->GetLevels().GetItem(0);
  restarted.SetOverrideStart(true);
  restarted.SetNewStart(5);
  const auto paragraph = [&](int32_t AIndex) -> TdxParagraph& {
    return static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(AIndex));
  };
  // Identifiers as a read document has them.
  for (int32_t i = 0; i < source.GetAbstractNumberingLists().Count(); ++i)
    source.GetAbstractNumberingLists().GetItem(i)->SetId(100 + i);
  // Numbering list identifiers start at 1 while indexes start at 0, so index 3 carries identifier
  // 4.
  for (int32_t i = 0; i < source.GetNumberingLists().Count(); ++i) source.GetNumberingLists().GetItem(i)->SetId(i + 1);
  // The arguments after the paragraph are the list index and the level index. The third paragraph,
  // for instance, goes to list 2 at level 2, so levels other than the first are covered too.
  story.AddNumberingListToParagraph(paragraph(0), 0, 0);
  story.AddNumberingListToParagraph(paragraph(1), 1, 0);
  story.AddNumberingListToParagraph(paragraph(2), 2, 2);
  story.AddNumberingListToParagraph(paragraph(3), 3, 1);

  const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
  // Copies one UTF-16 unit into one byte, which keeps the text intact only while the exporter
  // writes no character above 255.
  const std::string bytes(rtf.begin(), rtf.end());
  // The checker answers with a text of complaints, and an empty one means it found none.
  EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");
  const auto target = velmo::test::LoadRtfModel(bytes);

  const TdxAbstractNumberingListCollection& expectedLists = source.GetAbstractNumberingLists();
  const TdxAbstractNumberingListCollection& actualLists = target->GetAbstractNumberingLists();
  // Fatal, because the loops below index the read lists by the expected count. The whole RTF is
  // printed on failure.
  ASSERT_EQ(actualLists.Count(), expectedLists.Count()) << bytes;
  for (int32_t list = 0; list < expectedLists.Count(); ++list)
    for (int32_t level = 0; level < TdxAbstractNumberingList::LevelCount; ++level) {
      SCOPED_TRACE("list " + std::to_string(list) + " level " + std::to_string(level));
      ExpectSameLevel(actualLists.GetItem(list)->GetLevels().GetItem(level),
                      expectedLists.GetItem(list)->GetLevels().GetItem(level));
    }
  // Numbering lists are compared by the abstract list they point to, so the fourth must again
  // share abstract list 0 with the first.
  const TdxNumberingListCollection& numbering = target->GetNumberingLists();
  ASSERT_EQ(numbering.Count(), source.GetNumberingLists().Count()) << bytes;
  for (int32_t i = 0; i < numbering.Count(); ++i)
    EXPECT_EQ(numbering.GetItem(i)->AbstractNumberingListIndex(),
              source.GetNumberingLists().GetItem(i)->AbstractNumberingListIndex());
  const IdxOverrideListLevel& readBack = numbering.GetItem(3)->GetLevels().GetItem(0);
  EXPECT_TRUE(readBack.GetOverrideStart());
  EXPECT_EQ(readBack.GetNewStart(), 5);
  const TdxPieceTable& read = *target->GetPieceTable();
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(read.GetParagraphs()->GetItem(i)->GetOwnNumberingListIndex(), story.GetParagraphs()->GetItem(i)->GetOwnNumberingListIndex()) << i;
    EXPECT_EQ(read.GetParagraphs()->GetItem(i)->GetListLevelIndex(), story.GetParagraphs()->GetItem(i)->GetListLevelIndex()) << i;
  }
}

// The document's three default lists, and a fourth numbering list on the first; a
// paragraph in the first.
std::unique_ptr<TdxDocumentModel> DefaultLists() {
  // The lists receive a raw pointer to this model. Returning the unique_ptr moves only the owner,
  // so the model keeps its address and those pointers stay valid.
  auto model = std::make_unique<TdxDocumentModel>();
  model->GetPieceTable()->InsertPlainText(0, u"one");
  TdxDefaultNumberingListHelper::InsertNumberingLists(*model, model->UnitConverter(),
                                                      model->DocumentProperties().GetDefaultTabWidth());
  model->AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(model.get(), 0));
  // The writer writes the lists from the first one in use.
  TdxPieceTable& story = *model->GetPieceTable();
  story.AddNumberingListToParagraph(static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(0)), 0, 0);
  return model;
}

// Uses EXPECT for the strict check because a fatal assertion cannot be used in a function that
// returns a value. A complaint is therefore recorded and the text is still read.
std::unique_ptr<TdxDocumentModel> SavedAndRead(TdxDocumentModel& AModel) {
  const std::u16string rtf = TdxRtfExporter(&AModel, nullptr).Export();
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");
  return velmo::test::LoadRtfModel(bytes);
}

// A reader gives the k-th override level group to level k.
TEST(RtfListsRoundTripTest, AStartOverrideComesBackOnItsOwnLevel) {
  // First, middle and last of the nine levels. With an override on level 2, groups for levels 0
  // and 1 must be written before it; if they were left out, the start of 5 would come back on
  // level 0.
  for (const int32_t overridden : {0, 2, 8}) {
    SCOPED_TRACE(overridden);
    // A new model for each pass keeps the override of the previous pass out of this one.
    const auto source = DefaultLists();
    IdxOverrideListLevel& level = source->GetNumberingLists().Last()->GetLevels().GetItem(overridden);
    level.SetOverrideStart(true);
    level.SetNewStart(5);
    const auto target = SavedAndRead(*source);
    ASSERT_EQ(target->GetNumberingLists().Count(), 4);
    const TdxListLevelCollection& levels = target->GetNumberingLists().Last()->GetLevels();
    for (int32_t i = 0; i < levels.Count(); ++i) {
      // Checks the other levels as well, so a start that slipped to a neighbour or was spread over
      // several levels fails here.
      EXPECT_EQ(levels.GetItem(i).GetOverrideStart(), i == overridden) << i;
      if (i == overridden) EXPECT_EQ(levels.GetItem(i).GetNewStart(), 5);
    }
  }
}

// RTF's own keywords say only whether a level restarts; how far up the level is that
// restarts it travels in a group other readers skip.
TEST(RtfListsRoundTripTest, LevelsRestartAfterTheSameLevels) {
  // The four cases use different levels, so they can be set on one list and tested in one round
  // trip. The last sets the suppress flag with a relative level of 0.
  const struct {
    int32_t Level;
    int32_t Relative;
    bool Suppressed;
  } cases[] = {{1, 0, false}, {2, 1, false}, {5, 4, false}, {3, 0, true}};
  const auto source = DefaultLists();
  TdxAbstractNumberingList& multilevel = *source->GetAbstractNumberingLists().GetItem(2);
  for (const auto& c : cases) {
    TdxListLevelProperties& values = multilevel.GetLevels().GetItem(c.Level).GetListLevelProperties();
    values.SetRelativeRestartLevel(c.Relative);
    values.SetSuppressRestart(c.Suppressed);
  }
  const auto target = SavedAndRead(*source);
  // The list table follows the identifiers; the override table keeps the lists' order.
  ASSERT_EQ(target->GetNumberingLists().Count(), 4);
  // Reaches the definition through numbering list 2 instead of a position among the abstract
  // lists, since that position may differ after reading.
  const TdxListLevelCollection& levels = target->GetNumberingLists().GetItem(2)->AbstractNumberingList().GetLevels();
  for (const auto& c : cases) {
    EXPECT_EQ(levels.GetItem(c.Level).GetListLevelProperties().GetRelativeRestartLevel(), c.Relative) << c.Level;
    EXPECT_EQ(levels.GetItem(c.Level).GetListLevelProperties().GetSuppressRestart(), c.Suppressed) << c.Level;
  }
}

}  // namespace
