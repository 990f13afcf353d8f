/*
 * Checks which runs and log positions the visible text filters let through for fields, hidden
 * text, merged table cells and floating object anchors. A test puts text into the story, builds a
 * field, table or anchor in it, and asks filters that work on that same story. A filter answers
 * from the state at the time of the call, so one object can be asked again after a field's view or
 * a cell's merging has changed. Runs are mostly found by their text, while log positions count
 * each character, field marks included.
 */
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.VisibleTextFilter.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Fixture around one full document model, with helpers that name runs by their text.
class VisibleTextFilters : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  std::u16string RunText(int32_t AIndex) {
    return Story().GetRuns()->GetItem(AIndex)->GetRawTextFast(Story().TextBuffer());
  }
  int32_t RunIndexOf(const std::u16string& AText) {
    // Compares the whole text of a run and takes the first match, so a text used as a name should
    // occur once in the story.
    for (int32_t i = 0; i < Story().GetRuns()->GetCount(); ++i)
      if (RunText(i) == AText) return i;
    ADD_FAILURE() << "no run";
    return -1;
  }
  void Hide(int32_t ARunIndex) {
    // Sets the hidden property inside a model update, for the whole run.
    InModelUpdate(Model, [&] { Story().GetRuns()->GetItem(ARunIndex)->GetCharacterProperties()->SetHidden(true); });
  }
  // Which of the runs named by their text each filter shows.
  std::vector<bool> Shown(const TdxVisibleTextFilterBase& AFilter, const std::vector<std::u16string>& ARuns) {
    // The answers keep the order of the given texts, so they can be compared with a row of
    // expected values.
    std::vector<bool> result;
    for (const auto& text : ARuns) result.push_back(AFilter.IsRunVisible(RunIndexOf(text)));
    return result;
  }

  TTestFullDocumentModel Model;
};

// "ab{CODE}RES›xy¶": runs ab { CODE } RES › xy ¶.
class FieldFilters : public VisibleTextFilters {
protected:
  // The arguments of CreateField are the start of the code, its end (exclusive) and the length of
  // the result: CODE is 2 to 5, and RES the three characters from 6. The field adds three marks,
  // which moves R from position 6 to 8. The tests start in result view.
  void SetUp() override {
    Story().InsertPlainText(0, u"abCODERESxy");
    Field = Story().CreateField(2, 6, 3);
    Field->SetIsCodeView(false);
  }
  TdxField* Field = nullptr;
};

}  // namespace

TEST_F(FieldFilters, RunKindsByFilterAndView) {
  ASSERT_NE(Field, nullptr);
  const std::vector<std::u16string> runs{u"ab", u"{", u"CODE", u"}", u"RES", u" ", u"xy"};
  TdxVisibleTextFilter visible(&Story());
  TdxEmptyTextFilter empty(&Story());
  struct TCase {
    bool CodeView;
    std::vector<bool> Expected;
  };
  // Result view shows RES and hides the code with both braces. Code view does the reverse, and the
  // mark that ends the result is shown in neither.
  const TCase cases[]{
      {false, {true, false, false, false, true, false, true}},
      {true, {true, true, true, true, false, false, true}},
  };
  for (const TCase& c : cases) {
    // Both filters were made before the view is switched, so they must read it from the field on
    // each call.
    Field->SetIsCodeView(c.CodeView);
    EXPECT_EQ(Shown(visible, runs), c.Expected) << c.CodeView;
    EXPECT_EQ(Shown(empty, runs), c.Expected) << c.CodeView;
  }
}

TEST_F(FieldFilters, HiddenResultTextIsHiddenOnlyWhereHiddenTextIsNotShown) {
  const int32_t res = RunIndexOf(u"RES");
  // The field shows its result here, so the hidden property alone decides.
  Hide(res);
  EXPECT_FALSE(TdxVisibleTextFilter(&Story()).IsRunVisible(res));
  EXPECT_FALSE(TdxVisibleOnlyTextFilter(&Story()).IsRunVisible(res));
  EXPECT_TRUE(TdxEmptyTextFilter(&Story()).IsRunVisible(res));
}

TEST_F(FieldFilters, TheFinalMarkStaysVisibleUnderTheVisibleTextFilter) {
  const int32_t last = Story().GetRuns()->GetCount() - 1;
  // The last run is the final paragraph mark. IsRunVisibleCore still reports it as Hidden; it is
  // IsRunVisible of this filter that makes the exception, and the visible-only filter makes none.
  Hide(last);
  EXPECT_TRUE(TdxVisibleTextFilter(&Story()).IsRunVisible(last));
  EXPECT_EQ(TdxVisibleTextFilter(&Story()).IsRunVisibleCore(last), TdxRunVisibility::Hidden);
  EXPECT_FALSE(TdxVisibleOnlyTextFilter(&Story()).IsRunVisible(last));
}

TEST_F(FieldFilters, RunSearchesAndClonesKeepTheirRules) {
  TdxVisibleTextFilter filter(&Story());
  const int32_t code = RunIndexOf(u"CODE");
  // In result view the search starts on a hidden run and passes the closing brace. Backwards from
  // RES it passes the whole code part and ends at ab.
  EXPECT_EQ(filter.FindVisibleRunForward(code), RunIndexOf(u"RES"));
  EXPECT_EQ(filter.GetNextVisibleRunIndex(RunIndexOf(u"RES")), RunIndexOf(u"xy"));
  EXPECT_EQ(filter.GetPrevVisibleRunIndex(RunIndexOf(u"RES")), RunIndexOf(u"ab"));
  // The story has a single paragraph, so the search ends at its mark, the last run.
  EXPECT_EQ(filter.FindVisibleParagraphRunForward(0), Story().GetRuns()->GetCount() - 1);
  auto clone = filter.Clone(&Story());
  // The clone must keep the concrete filter type, as another type would follow other rules.
  EXPECT_NE(dynamic_cast<TdxVisibleTextFilter*>(clone.get()), nullptr);
}

// Log positions: a0 b1 {2 C3 O4 D5 E6 }7 R8 E9 S10 ›11 x12 y13 ¶14.
TEST_F(FieldFilters, CaretMovesStepOverTheHiddenFieldParts) {
  TdxVisibleTextFilter filter(&Story());
  // Position 2 is behind b and 8 is before R, with just hidden runs between them. Without the flag
  // a move may end on either side, 2 to 8 or back; with it the move goes one visible character
  // further, to 9 or to 1.
  EXPECT_EQ(filter.GetNextVisibleLogPosition(1, false), 2);
  EXPECT_EQ(filter.GetNextVisibleLogPosition(2, false), 8);
  EXPECT_EQ(filter.GetNextVisibleLogPosition(2, true), 9);
  EXPECT_EQ(filter.GetPrevVisibleLogPosition(8, false), 2);
  EXPECT_EQ(filter.GetPrevVisibleLogPosition(8, true), 1);
  // Position 4 lies inside the hidden code and resolves forward to the start of the result.
  EXPECT_EQ(filter.GetVisibleLogPosition(filter.GetModelPosition(4)), 8);
}

TEST_F(FieldFilters, TheForwardMoveEndsAtTheStoryEnd) {
  TdxVisibleTextFilter filter(&Story());
  TdxDocumentModelPosition end = filter.GetModelPosition(14);
  // The final mark is at 14, so 15 is one past it. A forward move from there must return the same
  // position, with and without the flag.
  end.SetLogPosition(15);
  for (bool skip : {false, true}) EXPECT_EQ(filter.GetNextVisibleLogPosition(end, skip), end.LogPosition()) << skip;
}

TEST_F(VisibleTextFilters, CellMarksAreForcedVisibleOrHiddenUnderAVerticalMerge) {
  InModelUpdate(Model, [&] {
    while (Story().GetParagraphCount() < 3) Story().InsertParagraph(0);
  });
  // The first two paragraphs become the two cells and the third stays outside. None has text, so
  // each is a single run and the run index equals the paragraph index.
  TdxTable& table = *Story().ConvertParagraphsToTable(0, 2, 1);
  std::vector<TdxTableCell*> cells;
  table.ForEachCell([&](TdxTableCell& ACell) { cells.push_back(&ACell); });
  ASSERT_EQ(cells.size(), 2u);
  TdxEmptyTextFilter filter(&Story());
  EXPECT_EQ(filter.IsRunVisibleCore(0), TdxRunVisibility::ForceVisible);
  // The second cell now continues the one above it, which turns its mark from forced visible to
  // hidden. The paragraph outside the table is plainly visible.
  InModelUpdate(Model, [&] { cells[1]->SetVerticalMerging(TdxMergingState::Continue); });
  EXPECT_EQ(filter.IsRunVisibleCore(1), TdxRunVisibility::Hidden);
  EXPECT_TRUE(filter.IsPositionOnInvisibleCellParagraph(filter.GetModelPosition(1)));
  EXPECT_EQ(filter.IsRunVisibleCore(2), TdxRunVisibility::Visible);
}

TEST_F(VisibleTextFilters, OnlyTheNavigationFiltersSkipAnchors) {
  Story().InsertPlainText(0, u"ab");
  // The anchor goes between a and b and splits their run, so the runs are a, the anchor, b and the
  // paragraph mark.
  Story().InsertFloatingObjectAnchor(1);
  const int32_t anchor = 1;
  ASSERT_NE(dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(anchor)), nullptr);
  EXPECT_TRUE(TdxVisibleTextFilter(&Story()).IsRunVisible(anchor));
  EXPECT_TRUE(TdxEmptyTextFilter(&Story()).IsRunVisible(anchor));
  EXPECT_FALSE(TdxVisibleTextFilterSkipFloatingObjects(&Story()).IsRunVisible(anchor));
  EXPECT_FALSE(TdxEmptyTextFilterSkipFloatingObjects(&Story()).IsRunVisible(anchor));
  // The story's own navigation filter is of the skipping kind.
  EXPECT_NE(dynamic_cast<TdxVisibleTextFilterSkipFloatingObjects*>(&Story().NavigationVisibleTextFilter()), nullptr);
}

TEST_F(FieldFilters, VisiblePositionsLeaveFieldBoundarySpots) {
  TdxVisibleTextFilter filter(&Story());
  const IdxVisibleTextFilter& asked = filter;
  // With the flag set, position 8 at the start of the result goes back to 2, in front of the
  // field. Position 12, before x, stays where it is.
  EXPECT_EQ(asked.GetVisibleLogPosition(filter.GetModelPosition(8), false), 8);
  EXPECT_EQ(asked.GetVisibleLogPosition(filter.GetModelPosition(8), true), 2);
  EXPECT_EQ(asked.GetVisibleLogPosition(filter.GetModelPosition(12), true), 12);
  EXPECT_EQ(asked.GetNextVisibleLogPosition(2, true), 9);
  // The outer field's opening brace is hidden in result view, yet the answer is false. The nested
  // test below has the case that gives true: an inner field hidden by the one around it.
  EXPECT_FALSE(filter.IsPositionBeforeInvisibleFieldCodeStartRun(filter.GetModelPosition(2)));
}

// An inner field "{R}ES›" in the result of the outer one:
// a b { C O D E } { R } E S › › x y ¶.
TEST_F(FieldFilters, NestedFieldRunsShowOnlyWhereEveryEnclosingFieldShowsThem) {
  // Uses positions that count the outer field's marks: R at 8 becomes the code, and the two
  // characters from 9 the result. The new field lies wholly in the outer result, which makes the
  // outer field its parent.
  TdxField* inner = Story().CreateField(8, 9, 2);
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->GetParent(), Field);
  const std::vector<std::u16string> runs{u"CODE", u"R", u"ES", u"xy"};
  struct TCase {
    bool OuterCodeView;
    bool InnerCodeView;
    std::vector<bool> Expected;
    bool InnerStartVisible;
  };
  // With the outer field in code view its whole result is hidden, so the inner view makes no
  // difference and the last two rows are equal. With the outer result shown, the inner view
  // chooses between R and ES.
  const TCase cases[]{
      {false, false, {false, false, true, true}, true},
      {false, true, {false, true, false, true}, true},
      {true, false, {true, false, false, true}, false},
      {true, true, {true, false, false, true}, false},
  };
  TdxVisibleTextFilter visible(&Story());
  TdxEmptyTextFilter empty(&Story());
  // Run index and position are taken once, before the loop, since switching a view changes what is
  // shown but moves nothing.
  const int32_t innerStart = inner->GetFirstRunIndex();
  const TdxDocumentModelPosition atInnerStart = visible.GetModelPosition(8);
  for (const TCase& c : cases) {
    Field->SetIsCodeView(c.OuterCodeView);
    inner->SetIsCodeView(c.InnerCodeView);
    EXPECT_EQ(Shown(visible, runs), c.Expected) << c.OuterCodeView << c.InnerCodeView;
    EXPECT_EQ(Shown(empty, runs), c.Expected) << c.OuterCodeView << c.InnerCodeView;
    // Depends on the outer view alone: the place before the inner field counts as visible even
    // while the inner code is hidden.
    EXPECT_EQ(visible.IsPositionVisible(innerStart), c.InnerStartVisible);
    EXPECT_EQ(visible.IsPositionBeforeInvisibleFieldCodeStartRun(atInnerStart), !c.InnerStartVisible);
    EXPECT_EQ(visible.IsPositionBeforeInvisibleFieldCodeEndRun(atInnerStart), !c.InnerStartVisible);
  }
}
