/*
 * Checks how a paragraph's characters are first cut into boxes, before any rows exist. An iterator
 * feeds the characters to the formatter, which ends a box where the kind of character, the run or
 * a length limit requires it, has the measurer size it and stores it in the paragraph's box
 * collection. The tests read that collection back as kinds, lengths and start positions. The
 * measurer has to be set to the piece table being formatted, and text has to be changed before
 * formatting, since the boxes describe the text as it was then.
 */
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"

#include "layout/TestParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The box kinds of a paragraph, by a short name each.
std::string Kinds(const TdxParagraphBoxCollection& ABoxes) {
  const std::vector<std::pair<std::function<bool(const TdxBox&)>, const char*>> names = {
      {&Is<TdxTextBox>, "text"},
      {&Is<TdxSpaceBoxa>, "spaces"},
      {&Is<TdxSingleSpaceBox>, "space"},
      {&Is<TdxTabSpaceBox>, "tab"},
      {&Is<TdxLineBreakBox>, "line"},
      {&Is<TdxPageBreakBox>, "page"},
      {&Is<TdxColumnBreakBox>, "column"},
      {&Is<TdxParagraphMarkBox>, "mark"},
      {&Is<TdxLayoutDependentTextBox>, "layout"},
  };
  std::string result;
  for (int32_t i = 0; i < ABoxes.GetCount(); ++i) {
    // All the kinds are tried without stopping, so a later match in the table replaces an earlier
    // one; "?" remains for a box that matches none.
    const char* name = "?";
    for (const auto& [is, kind] : names)
      if (is(*ABoxes.GetItem(i))) name = kind;
    result += (result.empty() ? "" : " ") + std::string(name);
  }
  return result;
}

}  // namespace

TEST_F(TParagraphFormattingTest, TextIsCutIntoWordsSpacesDashesBreaksAndTheMark) {
  // One space and several give different kinds of box, and wide Unicode spaces count as spaces.
  // Dashes are kept apart from the words, so "a-b" makes three text boxes, yet a run of dashes is
  // not cut at each one: "---" makes two. Every paragraph ends with its mark, which is all that an
  // empty one has.
  const struct {
    std::u16string Text;
    const char* Kinds;
  } cases[] = {
      {u"", "mark"},
      {u"word  word", "text spaces text mark"},
      {u"word word", "text space text mark"},
      {u"a--b", "text text text text mark"},
      {u"a-b", "text text text mark"},
      {u"---", "text text mark"},
      {u"a\tb", "text tab text mark"},
      {u"a\vb", "text line text mark"},
      {u"a\fb", "text page text mark"},
      {u"a\x000E", "text column mark"},
      {u"a\u2002\u2003b", "text spaces text mark"},
      {u"x\u2014\u2013y", "text text text text mark"},
  };
  for (const auto& c : cases) {
    // A new model for each case, so that no text or boxes are left over from the one before.
    TdxDocumentModel model;
    TdxGdiBoxMeasurer measurer(&model, Graphics);
    // Must come before formatting: the boxes carry only run indexes and offsets, which the
    // measurer looks up in its piece table.
    measurer.SetPieceTable(model.GetPieceTable());
    TdxPieceTable& story = *model.GetPieceTable();
    if (!c.Text.empty()) InModelUpdate(model, [&] { story.InsertText(0, c.Text); });
    TdxSimpleParagraph& paragraph = *story.GetParagraphs()->First();
    TdxParagraphCharacterFormatter(story, measurer)
        .Format(std::make_unique<TdxParagraphCharacterIterator>(paragraph, story, *story.VisibleTextFilter()));
    EXPECT_EQ(Kinds(TdxParagraphBoxCollection::Of(paragraph)), c.Kinds) << std::string(c.Text.begin(), c.Text.end());
  }
}

TEST_F(TParagraphFormattingTest, BoxesCoverTheirCharactersAndAreMeasured) {
  SetText(u"word  word");
  const TdxParagraphBoxCollection& boxes = Format();
  ASSERT_EQ(boxes.GetCount(), 4);
  // The word, its two spaces, the second word and the paragraph mark.
  const int32_t lengths[] = {4, 2, 4, 1};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Length(*boxes.GetItem(i)), lengths[i]) << i;
    EXPECT_GT(boxes.GetItem(i)->Bounds().Width(), 0) << i;
    EXPECT_GT(boxes.GetItem(i)->Bounds().Height(), 0) << i;
  }
  // Both words measure alike.
  EXPECT_EQ(boxes.GetItem(0)->Bounds(), boxes.GetItem(2)->Bounds());
  // The second word follows four letters and two spaces, so it starts at offset 6.
  EXPECT_EQ(boxes.GetItem(2)->GetStartPos().Offset(), 6);
}

TEST_F(TParagraphFormattingTest, ALongWordIsSplitEvery3001Characters) {
  SetText(std::u16string(7000, u'x'));
  const TdxParagraphBoxCollection& boxes = Format();
  // 7000 = 3001 + 3001 + 998, and the paragraph mark is the fourth box. The third piece therefore
  // starts at offset 6002.
  ASSERT_EQ(boxes.GetCount(), 4);
  EXPECT_EQ(Length(*boxes.GetItem(0)), 3001);
  EXPECT_EQ(Length(*boxes.GetItem(1)), 3001);
  EXPECT_EQ(Length(*boxes.GetItem(2)), 998);
  EXPECT_EQ(boxes.GetItem(2)->GetStartPos().Offset(), 6002);
}

TEST_F(TParagraphFormattingTest, ARunBoundaryEndsABox) {
  SetText(u"abcd");
  // Splits the run after "ab". The text has no break there, but a box refers to one run, so "ab"
  // and "cd" become separate boxes.
  InModelUpdate(Model, [&] { Story().SplitTextRun(0, 0, 2); });
  const TdxParagraphBoxCollection& boxes = Format();
  ASSERT_EQ(boxes.GetCount(), 3);
  EXPECT_EQ(Length(*boxes.GetItem(0)), 2);
  EXPECT_EQ(boxes.GetItem(1)->GetStartPos().RunIndex(), 1);
}

// A box ends wherever an auto-space gap may go, also where no line may break ("b" before
// the iteration mark) and beside a character beyond the Basic Multilingual Plane, so
// that the gap the measurer adds falls at a box's end.
TEST_F(TParagraphFormattingTest, ABoxEndsWhereAnAutoSpaceGapMayGo) {
  // Lengths count UTF-16 units, so the character beyond the Basic Multilingual Plane has length 2
  // although it is one character. The final 1 in each list is the paragraph mark.
  const struct {
    std::u16string Text;
    std::vector<int32_t> Lengths;
  } cases[] = {
      {u"ab\u3005", {2, 1, 1}},
      {u"\U00020000ab", {2, 2, 1}},
      {u"ab\U00020000", {2, 2, 1}},
  };
  for (const auto& c : cases) {
    // The loop variable is a reference into the array, so the pointer difference is the index of
    // the case.
    SCOPED_TRACE(&c - cases);
    TdxDocumentModel model;
    TdxGdiBoxMeasurer measurer(&model, Graphics);
    measurer.SetPieceTable(model.GetPieceTable());
    TdxPieceTable& story = *model.GetPieceTable();
    InModelUpdate(model, [&] { story.InsertText(0, c.Text); });
    TdxSimpleParagraph& paragraph = *story.GetParagraphs()->First();
    TdxParagraphCharacterFormatter(story, measurer)
        .Format(std::make_unique<TdxParagraphCharacterIterator>(paragraph, story, *story.VisibleTextFilter()));
    const TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(paragraph);
    std::vector<int32_t> lengths;
    for (int32_t i = 0; i < boxes.GetCount(); ++i) lengths.push_back(Length(*boxes.GetItem(i)));
    EXPECT_EQ(lengths, c.Lengths);
  }
}

TEST_F(TParagraphFormattingTest, PageAndColumnBreaksInATableCellAreSpaces) {
  InModelUpdate(Model, [&] {
    // A second paragraph is added first, so that one remains after the table once paragraph 0 has
    // become its only cell.
    Story().InsertParagraph(0);
    // The column break stands last because a hex escape takes in all the hex digits that follow: a
    // letter "b" after it would become part of the character's code.
    Story().InsertText(0, u"a\fb\x000E");
    Story().ConvertParagraphsToTable(0, 1, 1);
  });
  // Outside a cell the same characters give page and column break boxes, so the check below means
  // something only if the paragraph really is in one.
  ASSERT_TRUE(Paragraph(0).IsInCell());
  EXPECT_EQ(Kinds(Format(0)), "text space text space mark");
}

TEST_F(TParagraphFormattingTest, LayoutDependentTextIsOneBoxOfSizeZero) {
  SetText(u"a-");
  InModelUpdate(Model, [&] { Story().InsertLayoutDependentTextRun(0, 2, TdxFootNoteNumberResultFormatting::Instance()); });
  const TdxParagraphBoxCollection& boxes = Format();
  EXPECT_EQ(Kinds(boxes), "text text layout mark");
  // This text is not measured here, so its box has empty bounds, and the collection as a whole
  // does not count as valid.
  EXPECT_EQ(boxes.GetItem(2)->Bounds(), TdxRect());
  EXPECT_FALSE(boxes.GetIsValid());
  // Dashes do not end layout-dependent text; they end words.
  TdxParagraphCharacterFormatter formatter(Story(), Measurer);
  // The state is built directly on a formatter, so its rule for ending a box can be asked without
  // formatting a paragraph.
  const TdxCharacterFormatterLayoutDependentTextState layoutState(formatter);
  EXPECT_FALSE(layoutState.IsTerminatorChar(u'-'));
  EXPECT_TRUE(layoutState.IsTerminatorChar(u' '));
}

TEST_F(TParagraphFormattingTest, ANumberedParagraphGetsItsNumberBoxWithTheLevelsSeparator) {
  SetText(u"item");
  // Without a list there is no number box; the same paragraph is formatted again below once it has
  // joined one.
  EXPECT_EQ(Format().NumberingListBox(), nullptr);
  InModelUpdate(Model, [&] {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().AddNumberingListToParagraph(Paragraph(), 0, 0);
  });
  const TdxParagraphBoxCollection& boxes = Format();
  const auto* number = dynamic_cast<const TdxNumberingListBoxWithSeparator*>(boxes.NumberingListBox());
  // The cast gives null both for a missing number box and for one without a separator, so this one
  // check covers the two.
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->NumberingListText(), static_cast<TdxParagraph&>(Paragraph()).GetNumberingListText());
  EXPECT_GT(number->InitialBounds().Width(), 0);
  EXPECT_TRUE(Is<TdxTabSpaceBox>(*number->SeparatorBox()));
  // The number and its separator are held beside the collection, not in it: the boxes counted here
  // are still just the text and the mark.
  EXPECT_EQ(Kinds(boxes), "text mark");
}
