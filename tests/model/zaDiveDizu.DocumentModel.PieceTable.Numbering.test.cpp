/*
 * Checks how the story numbers paragraphs, with Google Test: putting them in lists, taking them
 * out, splitting list items and validating list and level indexes. The fixture builds one model
 * holding the default lists and the single paragraph "a". Tests edit through the story, then read
 * the paragraph's own list index, its resolved list state and the list's reference count. A
 * paragraph's own index of -1 leaves the choice to its style, -2 refuses a list even when the
 * style has one, and 0 or more names a list.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using velmo::test::MessageOf;

namespace {

class PieceTableNumberingTest : public ::testing::Test {
protected:
  // The letter "a" takes position 0 and its paragraph mark position 1; the split positions in the
  // tests count from there.
  void SetUp() override {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().InsertPlainText(0, u"a");
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) { return *Story().GetParagraphs()->GetItem(AIndex); }
  // Counts only paragraphs whose own index names the list. A paragraph numbered through its style
  // adds nothing, so the count can be 0 while IsInList is true.
  int32_t Referring(int32_t AList) { return Model.GetNumberingLists().GetItem(AList)->ReferringParagraphsCount(); }
  int32_t AddStyle(const char16_t* AName) {
    return Model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, AName));
  }

  TdxDocumentModel Model;
};

TEST_F(PieceTableNumberingTest, TheFullModelHoldsTheDefaultLists) {
  EXPECT_EQ(Model.GetAbstractNumberingLists().Count(), 3);
  // Ids start at 1 while indexes start at 0, so the two must not be interchanged.
  EXPECT_EQ(Model.GetNumberingLists().GetItem(0)->Id(), 1);
  EXPECT_EQ(TdxNumberingListHelper::GetListType(*Model.GetAbstractNumberingLists().GetItem(1)),
            TzaDiveDizuNumberingType::Bullet);
  // Clearing takes the lists along with the text, so a test that clears the document can no longer
  // use list indexes 0 to 2.
  Model.ClearDocument();
  EXPECT_EQ(Model.GetAbstractNumberingLists().Count(), 0);
  EXPECT_EQ(Model.GetNumberingLists().Count(), 0);
}

TEST_F(PieceTableNumberingTest, AddingAParagraphToAListIsOneUndoStep) {
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 2);
  EXPECT_TRUE(Paragraph(0).IsInList());
  EXPECT_EQ(Paragraph(0).GetListLevelIndex(), 2);
  EXPECT_EQ(Referring(0), 1);
  Model.Undo();
  EXPECT_FALSE(Paragraph(0).IsInList());
  EXPECT_EQ(Referring(0), 0);
}

// The style supplies the list here, so clearing the own index to -1 would leave the paragraph
// numbered. Removal has to write -2 instead, and undo has to return to -1, not to a list index.
TEST_F(PieceTableNumberingTest, RemovingAStyleNumberedParagraphOverridesTheStyle) {
  Model.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(0);
  ASSERT_TRUE(Paragraph(0).IsInList());
  Story().RemoveParagraphFromList(0);
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -2);
  EXPECT_FALSE(Paragraph(0).IsInList());
  EXPECT_EQ(Referring(0), 0);
  Model.Undo();
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_TRUE(Paragraph(0).IsInList());
  EXPECT_EQ(Referring(0), 0);

  // The second entry point, given the paragraph instead of its index, must write the same
  // override.
  Story().RemoveNumberingFromParagraph(Paragraph(0));
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -2);
  EXPECT_FALSE(Paragraph(0).IsInList());
}

TEST_F(PieceTableNumberingTest, RemovingNumberingFromAParagraphInNoListRaises) {
  // The step count is taken first to show that a refused call leaves no entry in the history.
  const int32_t steps = Model.History()->GetCount();
  EXPECT_EQ(MessageOf([&] { Story().RemoveNumberingFromParagraph(Paragraph(0)); }),
            u"'TdxParagraph' is not a valid value for 'paragraph'");
  EXPECT_EQ(MessageOf([&] { Story().DeleteNumerationFromParagraph(Paragraph(0)); }),
            u"'TdxParagraph' is not a valid value for 'paragraph'");
  EXPECT_EQ(Model.History()->GetCount(), steps);
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
}

TEST_F(PieceTableNumberingTest, EnterInAnEmptyItemOfADirectlyNumberedListEndsTheList) {
  const int32_t style = AddStyle(u"List Paragraph");
  Paragraph(0).SetParagraphStyleIndex(style);
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 0);
  // Position 1 lies between "a" and its mark, so the new second paragraph is empty. It inherits
  // the list, which raises the reference count from 1 to 2.
  Story().InsertParagraph(1);  // "a" | empty item
  ASSERT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_TRUE(Paragraph(0).IsInList());
  EXPECT_TRUE(Paragraph(1).IsInList());
  EXPECT_EQ(Referring(0), 2);

  // Positions 0 and 1 hold "a" and its mark, so 2 is the mark of the empty item. The split still
  // happens, giving three paragraphs, but both empty ones leave the list and fall back to style 0.
  Story().InsertParagraph(2);  // Enter in the empty item
  ASSERT_EQ(Story().GetParagraphCount(), 3);
  EXPECT_TRUE(Paragraph(0).IsInList());
  for (int32_t i = 1; i < 3; ++i) {
    EXPECT_FALSE(Paragraph(i).IsInList()) << i;
    EXPECT_EQ(Paragraph(i).ParagraphStyleIndex(), 0) << i;
  }
  EXPECT_EQ(Referring(0), 1);
  // One undo must restore the paragraph count, the list, the style and the reference count
  // together.
  Model.Undo();
  EXPECT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_TRUE(Paragraph(1).IsInList());
  EXPECT_EQ(Paragraph(1).ParagraphStyleIndex(), style);
  EXPECT_EQ(Referring(0), 2);
}

TEST_F(PieceTableNumberingTest, EnterInAnEmptyItemOfAStyleListOverridesTheStyleInBoth) {
  Model.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(1);
  Story().InsertParagraph(1);
  Story().InsertParagraph(2);
  // Returning to -1 would bring the style's list 1 straight back, so both empty paragraphs get -2
  // here, unlike in the directly numbered case.
  for (int32_t i = 1; i < 3; ++i) EXPECT_EQ(Paragraph(i).GetOwnNumberingListIndex(), -2) << i;
  EXPECT_TRUE(Paragraph(0).IsInList());
}

TEST_F(PieceTableNumberingTest, SplittingAParagraphWithoutListKeepsMinusTwoInBoth) {
  Story().AddNumberingListToParagraph(Paragraph(0), -2, 0);
  // Splitting at position 0 puts an empty paragraph before "a"; the refusal of a list must reach
  // both halves.
  Story().InsertParagraph(0);
  ASSERT_EQ(Story().GetParagraphCount(), 2);
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -2);
  EXPECT_EQ(Paragraph(1).GetOwnNumberingListIndex(), -2);
}

TEST_F(PieceTableNumberingTest, SplitListItemMarkTakesTheItemMarkFormatting) {
  Story().AddNumberingListToParagraph(Paragraph(0), 0, 0);
  auto& mark = static_cast<TdxTextRunBase&>(*Story().GetRuns()->GetItem(Paragraph(0).GetLastRunIndex()));
  mark.GetCharacterProperties()->SetFontBold(true);
  // The split inserts a new mark for paragraph 0, and the old bold mark moves on with paragraph 1.
  // The last run of paragraph 0 therefore has to be looked up again.
  Story().InsertParagraph(1);
  auto& newMark = static_cast<TdxTextRunBase&>(*Story().GetRuns()->GetItem(Paragraph(0).GetLastRunIndex()));
  EXPECT_TRUE(newMark.CharacterProperties().GetFontBold());
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), 0);
}

TEST_F(PieceTableNumberingTest, DeletingNumerationKeepsTheTextInPlace) {
  // Both rows start from a left indent of 1440 with a hang of 360. List 0 leaves 1440 as it is,
  // while list 2 gives 1440 - 360 = 1080.
  const struct {
    int32_t List;
    int32_t LeftIndent;
  } table[] = {{0, 1440}, {2, 1080}};  // simple: less the original indent; multilevel: less the hang
  for (const auto& row : table) {
    TdxSimpleParagraph& paragraph = Paragraph(0);
    // Set again for each row, because deleting the numeration clears the hang and may lower the
    // left indent.
    paragraph.SetLeftIndent(1440);
    paragraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
    paragraph.SetFirstLineIndent(360);
    Story().AddNumberingListToParagraph(paragraph, row.List, 0);
    Story().DeleteNumerationFromParagraph(paragraph);
    EXPECT_EQ(paragraph.GetLeftIndent(), row.LeftIndent) << row.List;
    EXPECT_EQ(paragraph.GetFirstLineIndentType(), TzaDiveDizuParagraphFirstLineIndent::None);
    EXPECT_EQ(paragraph.GetFirstLineIndent(), 0);
    EXPECT_FALSE(paragraph.IsInList());
  }
}

TEST_F(PieceTableNumberingTest, ValidListsAndLevels) {
  EXPECT_TRUE(TdxPieceTable::IsValidNumberingListIndex(0));
  EXPECT_TRUE(TdxPieceTable::IsValidNumberingListIndex(-2));
  EXPECT_FALSE(TdxPieceTable::IsValidNumberingListIndex(-1));
  // Levels run from 0 to 8, so 9 and -1 fail on an existing list. List 7 lies beyond the three
  // default lists, and -1 is refused because it names no choice, while -2 is a valid one.
  const struct {
    int32_t List;
    int32_t Level;
    bool Valid;
  } table[] = {{-2, 0, true}, {-1, 0, false}, {0, 8, true}, {0, 9, false}, {0, -1, false}, {7, 0, false}};
  for (const auto& row : table)
    EXPECT_EQ(Story().IsNumberingListLevelIndexValid(Paragraph(0), row.List, row.Level), row.Valid)
        << row.List << " " << row.Level;
  EXPECT_EQ(MessageOf([&] { Story().ApplyListLevelIndexToParagraph(Paragraph(0), 1); }), u"Not implemented");
}

// Starts from an explicit -2 and a direct left indent. The change of style must clear both, so
// that the new style alone decides numbering and indent.
TEST_F(PieceTableNumberingTest, ChangingTheStyleOfANumberedParagraphDropsTheOverride) {
  Story().AddNumberingListToParagraph(Paragraph(0), -2, 0);
  Paragraph(0).SetLeftIndent(500);
  const int32_t style = AddStyle(u"Quote");
  Story().DeleteNumerationFromParagraphAndChangeParagraphStyle(Paragraph(0), style);
  EXPECT_EQ(Paragraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), style);
  EXPECT_FALSE(Paragraph(0).ParagraphProperties().GetUseLeftIndent());
}

}  // namespace
