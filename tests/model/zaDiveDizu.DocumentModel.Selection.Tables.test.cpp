/*
 * Checks how a selection that touches tables is turned into text ranges. Tests either name two
 * corner cells directly or replay a drag: set an interval, set the start cell, move the end, then
 * update the table selection with that same position. The table structure and the list of items
 * are two views of one selection, so many tests compare both. Ranges are given as start and end in
 * drag order, which makes a backward one start at the larger number.
 */
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "TestTableSelectionFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

using TRanges = std::vector<std::pair<int32_t, int32_t>>;

class TableCellSelectionTest : public TableSelectionFixture {
protected:
  TdxSelection& Selection() { return *Model.GetSelection(); }
  TRanges Ranges() {
    TRanges result;
    for (const TdxSelectionItem* item : Selection().GetItems()) result.emplace_back(item->GetStart(), item->GetEnd());
    return result;
  }
  // Null when the structure is of another type, such as the one that holds only a start cell, so
  // tests assert on it before use.
  TdxSelectedCellsCollection* Cells() {
    return dynamic_cast<TdxSelectedCellsCollection*>(Selection().TableSelectionStructure().get());
  }
  void SelectRectangle(TdxTable& ATable, std::pair<int32_t, int32_t> AFrom, std::pair<int32_t, int32_t> ATo) {
    Selection().ManuallySetTableSelectionStructureAndChangeSelection(Cell(ATable, AFrom.first, AFrom.second),
                                                                     Cell(ATable, ATo.first, ATo.second));
  }
};

TEST_F(TableCellSelectionTest, CellsDraggedFromBottomRightToTopLeftBecomeBackwardItemsFromTheBottomRow) {
  TdxTable& table = MakeTable(3, 4);
  // Position 33 is the text start of cell (2, 3). The rectangle that follows replaces the
  // structure but keeps this as its original start position.
  Selection().SetStartCell(33);
  SelectRectangle(table, {2, 3}, {0, 1});
  // Cell (r, c) is paragraph 4r + c: its text starts at 3 times that, its end mark two further.
  EXPECT_EQ(Ranges(), (TRanges{{36, 27}, {24, 15}, {12, 3}}));
  ASSERT_NE(Cells(), nullptr);
  EXPECT_EQ(Cells()->GetFirst()->Row(), table.Rows().GetItem(2));
  EXPECT_EQ(Cells()->OriginalStartLogPosition(), 33);
  EXPECT_TRUE(Selection().IsWholeSelectionInOneTable());
  EXPECT_EQ(Selection().GetSelectedTableRows().size(), 3u);
  EXPECT_TRUE(Selection().IsValidSelectedCells());
  for (const TdxSelectionItem* item : Selection().GetItems()) EXPECT_TRUE(item->IsSelectionInTable());
}

TEST_F(TableCellSelectionTest, DraggingOutOfANestedCellIntoTheNextEnclosingCellSelectsTheEnclosingCells) {
  TdxTable& outer = MakeTable(1, 2);
  // The one-cell table is made from paragraph 0, which is already the first cell of the outer
  // table, and so becomes nested in it.
  TdxTable& inner = *Story().ConvertParagraphsToTable(0, 1, 1);
  ASSERT_EQ(inner.ParentCell(), Cell(outer, 0, 0));
  Selection().SetInterval(1, 1);
  Selection().SetStartCell(1);
  ASSERT_EQ(Selection().TableSelectionStructure()->GetFirstSelectedCell(), Cell(inner, 0, 0));

  // Position 4 lies in the second outer cell, which the inner table does not reach. The start is
  // therefore raised from the inner cell to the outer one around it, and the range grows from 1 to
  // 4 into 0 to 6, both outer cells with their marks.
  Selection().SetEnd(4);
  Selection().UpdateTableSelectionEnd(4);
  ASSERT_NE(Cells(), nullptr);
  ASSERT_EQ(Cells()->GetRowsCount(), 1);
  EXPECT_EQ(Cells()->GetItem(0)->Row(), outer.GetFirstRow());
  EXPECT_EQ(Cells()->GetItem(0)->StartCellIndex(), 0);
  EXPECT_EQ(Cells()->GetItem(0)->EndCellIndex(), 1);
  EXPECT_EQ(Ranges(), (TRanges{{0, 6}}));
}

TEST_F(TableCellSelectionTest, ASelectionInOneCellBecomesACellOnlyPastItsEndMark) {
  TdxTable& table = MakeTable(1, 2);
  Selection().SetInterval(0, 0);
  Selection().SetStartCell(0);
  // The end mark of the first cell is at 2 and the end is exclusive, so 0 to 2 is still plain
  // text. An end of 3 takes in the mark and turns it into a cell selection.
  Selection().SetEnd(2);
  Selection().UpdateTableSelectionEnd(2);
  EXPECT_EQ(Ranges(), (TRanges{{0, 2}}));
  EXPECT_FALSE(Selection().GetActiveSelection()->IsSelectionInTable());

  Selection().SetEnd(3);
  Selection().UpdateTableSelectionEnd(3);
  EXPECT_EQ(Ranges(), (TRanges{{0, 3}}));
  EXPECT_TRUE(Selection().GetActiveSelection()->IsSelectionInTable());
  ASSERT_NE(Cells(), nullptr);
  EXPECT_TRUE(Cells()->IsWholeCellSelected(Cell(table, 0, 0)));
}

TEST_F(TableCellSelectionTest, LeavingTheTableForTheTextFarBelowKeepsOnlyTheStartCell) {
  MakeParagraphs(4);
  Story().ConvertParagraphsToTable(0, 1, 2);
  Selection().SetInterval(0, 0);
  Selection().SetStartCell(0);
  // The table ends before position 6 and paragraph 2 fills 6 to 8, so 10 is one paragraph further
  // down. The end stays where it was put.
  Selection().SetEnd(10);
  Selection().UpdateTableSelectionEnd(10);
  EXPECT_NE(dynamic_cast<TdxStartSelectedCellInTable*>(Selection().TableSelectionStructure().get()), nullptr);
  EXPECT_EQ(Selection().GetEnd(), 10);
}

TEST_F(TableCellSelectionTest, ExtendingBackwardsOutOfTheTableTakesTheWholeStartRow) {
  MakeParagraphs(5);
  Story().ConvertParagraphsToTable(1, 2, 2);  // cell (1, 1) is paragraph 4, its end mark at 14
  Selection().SetInterval(13, 13);
  Selection().SetStartCell(13);
  // The table begins at 3, so 1 is in the paragraph above it. The start moves from 13 to 15, just
  // past the end mark of the row's last cell; without that step the backward range would cut the
  // row at 13.
  Selection().SetEnd(1);
  Selection().UpdateTableSelectionStart(1);
  EXPECT_EQ(Ranges(), (TRanges{{15, 1}}));
}

TEST_F(TableCellSelectionTest, ARectangleAcrossTwoTablesRaisesAndLeavesTheSelectionAsItWas) {
  MakeParagraphs(5);
  TdxTable& first = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& second = *Story().ConvertParagraphsToTable(3, 1, 2);
  Selection().SetInterval(1, 2);
  Selection().SetStartCell(1);
  // Kept to show that the failed call leaves the very same structure in place, not a rebuilt one.
  const TdxSelectedTableStructurePtr before = Selection().TableSelectionStructure();
  EXPECT_THROW(Selection().ManuallySetTableSelectionStructureAndChangeSelection(Cell(first, 0, 0), Cell(second, 0, 1)),
               TdxInternalException);
  EXPECT_EQ(Ranges(), (TRanges{{1, 2}}));
  EXPECT_EQ(Selection().TableSelectionStructure(), before);
}

TEST_F(TableCellSelectionTest, ANewRectangleOfAMultiSelectionRemovesTheWholeGesturesItOverlaps) {
  TdxTable& table = MakeTable(3, 3);
  SelectRectangle(table, {0, 0}, {1, 1});  // rows 0 and 1
  Selection().BeginMultiSelection(&Story());
  // Cell (2, 2) is paragraph 8, so it takes 24 to 27 and shares nothing with the first gesture.
  SelectRectangle(table, {2, 2}, {2, 2});  // apart from the first
  EXPECT_EQ(Ranges(), (TRanges{{0, 6}, {9, 15}, {24, 27}}));

  Selection().BeginMultiSelection(&Story());
  // Cell (1, 1) is 12 to 15, inside the earlier 9 to 15. The whole first gesture goes, even its
  // row 0 to 6 that is not met. The item 24 to 27 only touches the new 21 to 24 and stays.
  SelectRectangle(table, {1, 1}, {2, 1});  // meets the first gesture's second row
  EXPECT_EQ(Ranges(), (TRanges{{24, 27}, {12, 15}, {21, 24}}));
  // The surviving item keeps the generation of its own gesture; numbers are not closed up after
  // the removal.
  EXPECT_EQ(Selection().GetItem(0)->Generation(), 1);
  EXPECT_EQ(Selection().GetActiveSelection()->Generation(), 2);
}

}  // namespace
