#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Commands.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "TestSimpleDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

// "ab¶cd¶ef¶": a0 b1 ¶2 c3 d4 ¶5 e6 f7 ¶8.
class DeleteContent : public ::testing::Test {
protected:
  DeleteContent() {
    Model.Main().InsertPlainText(0, u"ab\rcd\ref");
    Model.Changes.clear();
  }

  void Delete(int32_t AStart, int32_t ALength) {
    TdxPieceTableDeleteTextCommand command(&Model.Main(), AStart, ALength);
    command.Execute();
  }

  TTestSimpleDocumentModel Model;
  const std::u16string FOriginal = u"ab\rcd\ref\r";
};

TEST_F(DeleteContent, EachRangeIsOneUndoStepThatUndoesAndRedoesExactly) {
  struct TCase {
    int32_t Start;
    int32_t Length;
    std::u16string Result;
  };
  const TCase cases[] = {
      {1, 1, u"a\rcd\ref\r"},       // inside a paragraph
      {2, 1, u"abcd\ref\r"},        // a mark merges its paragraph with the next
      {1, 6, u"af\r"},              // across paragraphs, the head merges with the tail
      {0, 3, u"cd\ref\r"},          // a whole paragraph
      {4, 2, u"ab\rcef\r"},         // a paragraph's end with its mark
      {3, 6, u"ab\r\r"},            // up to the final mark, which stays
      {0, 9, u"\r"},                // everything but the final mark
      {6, 3, u"ab\rcd\ref\r"},      // exactly the whole last paragraph: nothing
      {8, 1, u"ab\rcd\ref\r"},      // the final mark alone: nothing
      {20, 3, u"ab\rcd\ref\r"},     // beyond the story: nothing
      {1, 0, u"ab\rcd\ref\r"},      // empty: nothing
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "+" << c.Length);
    const int32_t steps = Model.History()->CurrentIndex();
    const int updates = Model.UpdatesBegun;
    Delete(c.Start, c.Length);
    EXPECT_EQ(Model.UpdatesBegun, updates + 1);
    EXPECT_EQ(StoryText(Model.Main()), c.Result);
    ExpectConsistentStory(Model.Main());
    EXPECT_FALSE(Model.GetIsUpdateLocked());
    if (c.Result == FOriginal) {
      EXPECT_EQ(Model.History()->CurrentIndex(), steps);
      continue;
    }
    EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
    Model.Undo();
    EXPECT_EQ(StoryText(Model.Main()), FOriginal);
    EXPECT_EQ(Model.Main().GetParagraphCount(), 3);
    ExpectConsistentStory(Model.Main());
    Model.Redo();
    EXPECT_EQ(StoryText(Model.Main()), c.Result);
    ExpectConsistentStory(Model.Main());
    Model.Undo();
  }
}

TEST_F(DeleteContent, WithoutMergingContentTheFirstParagraphKeepsItsMark) {
  Model.EditingOptions->SetMergeParagraphsContent(false);
  Delete(1, 6);
  EXPECT_EQ(StoryText(Model.Main()), u"a\rf\r");
  ExpectConsistentStory(Model.Main());
}

TEST_F(DeleteContent, AMergedParagraphKeepsTheFirstStyleUnlessToldOtherwise) {
  for (const bool useFirst : {true, false}) {
    Model.EditingOptions->SetMergeUseFirstParagraphStyle(useFirst);
    Model.Main().GetParagraphs()->GetItem(1)->SetParagraphStyleIndexCore(3);
    Delete(1, 3);
    EXPECT_EQ(Model.Main().GetParagraphs()->GetItem(0)->ParagraphStyleIndex(), useFirst ? 0 : 3);
    Model.Undo();
    EXPECT_EQ(Model.Main().GetParagraphs()->GetItem(0)->ParagraphStyleIndex(), 0);
    EXPECT_EQ(Model.Main().GetParagraphs()->GetItem(1)->ParagraphStyleIndex(), 3);
  }
}

TEST_F(DeleteContent, TheChangeIsReportedFromTheFirstTouchedParagraphToTheStoryEnd) {
  Delete(4, 3);
  const TReportedChangeType expected{TdxDocumentModelChangeType::DeleteContent, 2,
                                     std::numeric_limits<int32_t>::max()};
  EXPECT_EQ(Model.Changes.back(), expected);
}

// "x{a}bc›y¶": x0 {1 a2 }3 b4 c5 ›6 y7 ¶8, a field with code "a" and result "bc"
// that shows its result.
class DeleteFields : public ::testing::Test {
protected:
  DeleteFields() {
    Story().InsertText(0, u"xabcy");
    TdxPieceTableCreateFieldWithResultCommand(&Story(), 1, 2, 2, false).Execute();
    Story().ToggleFieldCodes(*Story().Fields().GetItem(0));
  }

  TTestSimplePieceTable& Story() { return Model.Main(); }

  TTestSimpleDocumentModel Model;
};

TEST_F(DeleteFields, ARangeAroundAFieldOrExactlyItsResultTakesTheWholeField) {
  struct TCase {
    int32_t Start;
    int32_t Length;
    bool LeaveField;
    std::u16string Result;
    int32_t Fields;
  };
  const TCase cases[] = {
      {0, 8, false, u"\r", 0},                     // the field lies wholly inside
      {4, 2, false, u"xy\r", 0},                   // exactly the shown result
      {4, 2, true, u"x{a}\x203Ay\r", 1},          // the same, keeping the field
      {1, 5, false, u"x{a}\x203Ay\r", 1},         // across the code: only visible text goes
      {2, 4, false, u"x{a}\x203Ay\r", 1},
  };
  const std::u16string original = StoryText(Story());
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "+" << c.Length);
    TdxPieceTableDeleteTextCommand command(&Story(), c.Start, c.Length);
    command.FLeaveFieldIfResultIsRemoved = c.LeaveField;
    command.Execute();
    EXPECT_EQ(StoryText(Story()), c.Result);
    EXPECT_EQ(Story().Fields().GetCount(), c.Fields);
    ExpectConsistentStory(Story());
    Model.Undo();
    EXPECT_EQ(StoryText(Story()), original);
    ASSERT_EQ(Story().Fields().GetCount(), 1);
    EXPECT_EQ(Story().Fields().GetItem(0)->GetResultLength(Story()), 2);
  }
}

}  // namespace

namespace {

using TRanges = std::vector<std::pair<int32_t, int32_t>>;

// "ab¶cd§ef¶gh¶": a0 b1 ¶2 c3 d4 §5 e6 f7 ¶8 g9 h10 ¶11; the first section holds
// paragraphs 0-1, the second 2-3.
class DeleteSections : public ::testing::Test {
protected:
  DeleteSections() {
    Story().InsertPlainText(0, u"ab\rcdef\rgh");
    Model.InsertSection(5);
    FOriginalSections = Objects();
  }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSectionCollection& Sections() { return *Model.GetSections(); }
  std::vector<TdxCustomSection*> Objects() {
    std::vector<TdxCustomSection*> result;
    for (int32_t i = 0; i < Sections().GetCount(); ++i) result.push_back(Sections().GetItem(i));
    return result;
  }
  TRanges Ranges() {
    TRanges result;
    for (TdxCustomSection* section : Objects())
      result.emplace_back(section->FirstParagraphIndex(), section->LastParagraphIndex());
    return result;
  }

  TdxDocumentModel Model;
  std::vector<TdxCustomSection*> FOriginalSections;
  const std::u16string FOriginal = u"ab\rcd\x1D" u"ef\rgh\r";
  const TRanges FOriginalRanges{{0, 1}, {2, 3}};
};

}  // namespace

TEST_F(DeleteSections, WholeSectionsGoWithTheirObjectsAndUndoPutsTheSameObjectsBack) {
  struct TCase {
    int32_t Start;
    int32_t Length;
    std::u16string Result;
    std::vector<int32_t> Survivors;  // indices of the original section objects left
    TRanges Ranges;
    bool SectionBreakDeleted;
  };
  const TCase cases[] = {
      {0, 7, u"f\rgh\r", {1}, {{0, 1}}, true},                        // the first section whole, part of the next
      {0, 6, u"ef\rgh\r", {1}, {{0, 1}}, true},                       // exactly the first section
      {1, 6, u"af\rgh\r", {1}, {{0, 1}}, true},                       // from inside one section into the next
      {5, 1, u"ab\rcdef\rgh\r", {1}, {{0, 2}}, true},                 // only the section break
      {1, 3, u"ad\x1D" u"ef\rgh\r", {0, 1}, {{0, 0}, {1, 2}}, false},  // inside the first section
      {7, 3, u"ab\rcd\x1D" u"eh\r", {0, 1}, {{0, 1}, {2, 2}}, false},  // inside the last section
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "+" << c.Length);
    TdxPieceTableDeleteTextCommand command(&Story(), c.Start, c.Length);
    command.Execute();
    std::vector<TdxCustomSection*> survivors;
    for (const int32_t index : c.Survivors) survivors.push_back(FOriginalSections[index]);
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(StoryText(Story()), c.Result);
      EXPECT_EQ(Objects(), survivors);
      EXPECT_EQ(Ranges(), c.Ranges);
      ExpectConsistentStory(Story());
      Model.Undo();
      EXPECT_EQ(StoryText(Story()), FOriginal);
      EXPECT_EQ(Objects(), FOriginalSections);
      EXPECT_EQ(Ranges(), FOriginalRanges);
      ExpectConsistentStory(Story());
      if (pass == 0) Model.Redo();
    }
    EXPECT_EQ(command.SectionBreakDeleted(), c.SectionBreakDeleted);
  }
}

// "ab¶{c}d§e›f¶gh¶": a0 b1 ¶2 {3 c4 }5 d6 §7 e8 ›9 f10 ¶11, a field that shows its result
// "d§e" across the section break, as an index field makes one for its columns. The break
// alone goes by the field-aware deletion; the command still learns that a section went,
// which makes the layout start again at the merged section's start.
TEST_F(DeleteSections, ASectionBreakInsideAFieldsShownResultCountsAsDeleted) {
  TdxPieceTableCreateFieldWithResultCommand(&Story(), 3, 4, 3, false).Execute();
  Story().ToggleFieldCodes(*Story().Fields().GetItem(0));
  TdxPieceTableDeleteTextCommand command(&Story(), 7, 1);
  command.Execute();
  EXPECT_EQ(StoryText(Story()), u"ab\r{c}de\x203A" u"f\rgh\r");
  EXPECT_EQ(Ranges(), (TRanges{{0, 2}}));
  EXPECT_TRUE(command.SectionBreakDeleted());
}
