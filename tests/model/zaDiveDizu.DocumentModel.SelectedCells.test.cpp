/*
 * Checks how a drag between two table cells becomes a set of row intervals, and what that set
 * answers about its shape and corners. The calculator takes a start and an end cell and gives one
 * interval per row in drag order, so a drag upwards lists the bottom row first. The normalized
 * queries put the ends in order and leave the stored ones as dragged. A single log position can
 * also give a start structure, whose type depends on whether a table cell lies there. In these
 * tables a cell takes three log positions, the last being its end mark.
 */
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "platform/Platform.Unicode.h"
#include "TestTableSelectionFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace velmo::test;

namespace {

using SelectedCellsTest = TableSelectionFixture;

TEST_F(SelectedCellsTest, AnIntervalKeepsItsDraggedOrderAndNormalisesOnDemand) {
  TdxTable& table = MakeTable(1, 4);
  TdxTableRow* row = table.GetFirstRow();
  const TdxSelectedCellsIntervalInRow backward(row, 3, 1);
  EXPECT_EQ(backward.GetNormalizedStartCellIndex(), 1);
  EXPECT_EQ(backward.GetNormalizedEndCellIndex(), 3);
  // The length is the distance between the two indexes, not the number of cells: 3 - 1 = 2 for
  // three cells, and 0 for a single cell.
  EXPECT_EQ(backward.GetNormalizedLength(), 2);
  EXPECT_EQ(backward.GetLeftCell(), Cell(table, 0, 1));
  EXPECT_EQ(backward.GetStartCell(), Cell(table, 0, 3));
  EXPECT_FALSE(backward.GetIsContainsOnlyOneCell());
  EXPECT_TRUE(backward.ContainsCell(Cell(table, 0, 2)));
  EXPECT_FALSE(backward.ContainsCell(Cell(table, 0, 0)));
  EXPECT_EQ(backward.GetTable(), &table);

  const TdxSelectedCellsIntervalInRow one(row, 2, 2);
  EXPECT_EQ(one.GetNormalizedLength(), 0);
  EXPECT_TRUE(one.GetIsContainsOnlyOneCell());
  // The row has cells 0 to 3, so index 4 finds no cell and gives null, while the other end still
  // resolves to its cell.
  const TdxSelectedCellsIntervalInRow pastTheEnd(row, 4, 0);
  EXPECT_EQ(pastTheEnd.GetStartCell(), nullptr);
  EXPECT_EQ(pastTheEnd.GetEndCell(), Cell(table, 0, 0));
}

TEST_F(SelectedCellsTest, ColumnSpansAddUpAndPickTheCellsOfGridColumns) {
  TdxTable& table = MakeTable(1, 3);
  const std::array<int32_t, 3> spans = {2, 1, 3};
  for (int32_t i = 0; i < 3; ++i) Cell(table, 0, i)->SetColumnSpan(spans[i]);
  // Indexes count cells but spans count grid columns, so three cells give 2 + 1 + 3 = 6.
  EXPECT_EQ(TdxSelectedCellsIntervalInRow(table.GetFirstRow(), 0, 2).GetNormalizedColumnSpan(), 6);

  struct TCase {
    int32_t StartColumn, EndColumn, First, Last;
  };
  const TdxTableStructureBySelectionCalculator calculator(&Story());
  // Column 1 is the second column of cell 0 and column 3 the first of cell 2, so columns 1 to 3
  // take cells 0 to 2. Column 2 belongs to cell 1 alone.
  for (const TCase& c : {TCase{1, 3, 0, 2}, TCase{3, 3, 2, 2}, TCase{2, 2, 1, 1}}) {
    SCOPED_TRACE(c.StartColumn);
    // Cells 0..2 cover grid columns [0, 2), [2, 3), [3, 6).
    TdxTableCell* start = GetRowCellByColumnIndex(*table.GetFirstRow(), c.StartColumn);
    TdxTableCell* end = GetRowCellByColumnIndex(*table.GetFirstRow(), c.EndColumn);
    const auto cells = calculator.Calculate(start, end);
    ASSERT_EQ(cells->GetRowsCount(), 1);
    EXPECT_EQ(cells->GetItem(0)->GetNormalizedStartCellIndex(), c.First);
    EXPECT_EQ(cells->GetItem(0)->GetNormalizedEndCellIndex(), c.Last);
  }
}

TEST_F(SelectedCellsTest, ARectangleDraggedUpAndLeftIsHeldAsBackwardRowsFromTheBottom) {
  TdxTable& table = MakeTable(3, 4);
  const TdxTableStructureBySelectionCalculator calculator(&Story());
  const auto cells = calculator.Calculate(Cell(table, 2, 3), Cell(table, 0, 1));
  ASSERT_EQ(cells->GetRowsCount(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Item 0 is row 2, where the drag began, and item 2 is row 0. Each keeps start 3 and end 1,
    // the direction of the drag.
    EXPECT_EQ(cells->GetItem(i)->Row(), table.Rows().GetItem(2 - i));
    EXPECT_EQ(cells->GetItem(i)->StartCellIndex(), 3);
    EXPECT_EQ(cells->GetItem(i)->EndCellIndex(), 1);
  }
  EXPECT_EQ(cells->GetNormalizedTopRowIndex(), cells->GetRowsCount() - 1);
  EXPECT_EQ(cells->GetTopLeftCell(), Cell(table, 0, 1));
  EXPECT_EQ(cells->GetFirstSelectedCell(), Cell(table, 2, 3));
  EXPECT_TRUE(cells->GetIsNotEmpty());
  EXPECT_TRUE(cells->IsSquare());
  EXPECT_FALSE(cells->IsSelectedEntireTable());
  // Column 0 is left out, so no row is complete. Columns 1 to 3 are taken in each of the three
  // rows, which is enough for entire columns.
  EXPECT_FALSE(cells->IsSelectedEntireTableRows());
  EXPECT_TRUE(cells->IsSelectedEntireTableColumns());
  EXPECT_EQ(cells->GetSelectedTableRows(),
            (std::vector<TdxTableRow*>{table.Rows().GetItem(2), table.Rows().GetItem(1), table.Rows().GetItem(0)}));

  const auto whole = calculator.Calculate(Cell(table, 0, 0), Cell(table, 2, 3));
  EXPECT_TRUE(whole->IsSelectedEntireTable());
  EXPECT_TRUE(whole->IsSelectedEntireTableRows());
}

TEST_F(SelectedCellsTest, AnLShapeOrAMergeReachingOutIsNoSquare) {
  TdxTable& table = MakeTable(3, 3);
  const TdxTableStructureBySelectionCalculator calculator(&Story());
  auto lShape = calculator.Calculate(Cell(table, 0, 0), Cell(table, 1, 1));
  // The result is a rectangle, so the L is made by hand: row 0 keeps cells 0 to 1 and row 1 is cut
  // back to cell 0.
  lShape->GetItem(1)->SetEndCellIndex(0);
  EXPECT_FALSE(lShape->IsSquare());

  // The merged cell covers rows 1 and 2 of column 1. A rectangle that ends at row 1 cuts through
  // it and is no square; one that reaches row 2 holds it whole.
  Cell(table, 1, 1)->SetVerticalMerging(TdxMergingState::Restart);
  Cell(table, 2, 1)->SetVerticalMerging(TdxMergingState::Continue);
  EXPECT_FALSE(calculator.Calculate(Cell(table, 0, 0), Cell(table, 1, 1))->IsSquare());
  EXPECT_TRUE(calculator.Calculate(Cell(table, 0, 0), Cell(table, 2, 1))->IsSquare());
}

TEST_F(SelectedCellsTest, CellsOfTwoTablesAreAnInternalError) {
  MakeParagraphs(5);
  // Paragraphs 0 and 1 form one table and 3 and 4 the other. Paragraph 2 stays between them as
  // plain text and keeps the tables apart.
  TdxTable& first = *Story().ConvertParagraphsToTable(0, 1, 2);
  TdxTable& second = *Story().ConvertParagraphsToTable(3, 1, 2);
  const TdxTableStructureBySelectionCalculator calculator(&Story());
  try {
    calculator.Calculate(Cell(first, 0, 0), Cell(second, 0, 1));
    // Reached only when the call returns normally, so a missing exception fails the test too.
    ADD_FAILURE() << "no error";
  } catch (const TdxInternalException& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), "Internal error!");
  }
}

TEST_F(SelectedCellsTest, TheStartStructureDependsOnWhetherThePositionIsInATable) {
  TdxTable& table = MakeTable(1, 2);
  const TdxTableStructureBySelectionCalculator calculator(&Story());
  // Cell 1 holds positions 3 to 5, so 4 lies inside it. Position 6 is the first one after the
  // table and gives the structure without a cell.
  const TdxSelectedTableStructurePtr inside = calculator.SetStartCell(4);
  ASSERT_NE(dynamic_cast<TdxSelectedCellsCollection*>(inside.get()), nullptr);
  EXPECT_EQ(inside->GetFirstSelectedCell(), Cell(table, 0, 1));
  EXPECT_EQ(inside->OriginalStartLogPosition(), 4);
  EXPECT_TRUE(inside->GetSelectedOnlyOneCell());

  const TdxSelectedTableStructurePtr outside = calculator.SetStartCell(6);
  ASSERT_NE(dynamic_cast<TdxStartSelectedCellInTable*>(outside.get()), nullptr);
  EXPECT_EQ(outside->GetFirstSelectedCell(), nullptr);
  EXPECT_FALSE(outside->GetIsNotEmpty());
  EXPECT_EQ(outside->GetRowsCount(), 0);
  EXPECT_EQ(outside->OriginalStartLogPosition(), 6);

  // A collection built from a start structure takes over its one cell as a row and keeps the log
  // position it was started from.
  const TdxSelectedCellsCollection fromStart(TdxStartSelectedCellInTable(Cell(table, 0, 0), 1));
  EXPECT_EQ(fromStart.GetRowsCount(), 1);
  EXPECT_EQ(fromStart.OriginalStartLogPosition(), 1);
}

TEST_F(SelectedCellsTest, AWholeCellIsItsTextWithTheEndMark) {
  TdxTable& table = MakeTable(2, 2);
  TdxTableCell* cell = Cell(table, 1, 0);  // text at 6, end mark at 8
  const TdxSelectedCellsCollection one(cell, 6);
  struct TCase {
    int32_t Start, End;
    bool Whole;
  };
  // The end is exclusive, so 6 to 9 takes in the mark at 8. An end of 8 misses the mark, and a
  // start of 7 misses the first character.
  for (const TCase& c : {TCase{6, 9, true}, TCase{6, 8, false}, TCase{7, 9, false}}) {
    SCOPED_TRACE(c.End);
    Model.GetSelection()->SetInterval(c.Start, c.End);
    EXPECT_EQ(one.IsWholeCellSelected(cell), c.Whole);
  }
  EXPECT_FALSE(one.IsWholeCellSelected(Cell(table, 0, 0)));

  const TdxTableStructureBySelectionCalculator calculator(&Story());
  // With two cells in the row the answer comes from the cells held: the selection is still 7 to 9
  // from the loop, which touches neither of them.
  const auto row = calculator.Calculate(Cell(table, 0, 0), Cell(table, 0, 1));
  EXPECT_TRUE(row->IsWholeCellSelected(Cell(table, 0, 1)));
  EXPECT_FALSE(row->IsWholeCellSelected(cell));
}

}  // namespace
