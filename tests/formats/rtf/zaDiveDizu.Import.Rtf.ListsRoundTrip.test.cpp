#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
  story.InsertPlainText(0, u"one\rtwo\rthree\rfour");
  TdxDefaultNumberingListHelper::InsertNumberingLists(source, source.UnitConverter(),
                                                      source.DocumentProperties().GetDefaultTabWidth());
  // A second numbering list on the first abstract list restarts its first level at 5.
  source.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&source, 0));
  IdxOverrideListLevel& restarted = source.GetNumberingLists().Last()->GetLevels().GetItem(0);
  restarted.SetOverrideStart(true);
  restarted.SetNewStart(5);
  const auto paragraph = [&](int32_t AIndex) -> TdxParagraph& {
    return static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(AIndex));
  };
  // Identifiers as a read document has them.
  for (int32_t i = 0; i < source.GetAbstractNumberingLists().Count(); ++i)
    source.GetAbstractNumberingLists().GetItem(i)->SetId(100 + i);
  for (int32_t i = 0; i < source.GetNumberingLists().Count(); ++i) source.GetNumberingLists().GetItem(i)->SetId(i + 1);
  story.AddNumberingListToParagraph(paragraph(0), 0, 0);
  story.AddNumberingListToParagraph(paragraph(1), 1, 0);
  story.AddNumberingListToParagraph(paragraph(2), 2, 2);
  story.AddNumberingListToParagraph(paragraph(3), 3, 1);

  const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");
  const auto target = velmo::test::LoadRtfModel(bytes);

  const TdxAbstractNumberingListCollection& expectedLists = source.GetAbstractNumberingLists();
  const TdxAbstractNumberingListCollection& actualLists = target->GetAbstractNumberingLists();
  ASSERT_EQ(actualLists.Count(), expectedLists.Count()) << bytes;
  for (int32_t list = 0; list < expectedLists.Count(); ++list)
    for (int32_t level = 0; level < TdxAbstractNumberingList::LevelCount; ++level) {
      SCOPED_TRACE("list " + std::to_string(list) + " level " + std::to_string(level));
      ExpectSameLevel(actualLists.GetItem(list)->GetLevels().GetItem(level),
                      expectedLists.GetItem(list)->GetLevels().GetItem(level));
    }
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

}  // namespace
