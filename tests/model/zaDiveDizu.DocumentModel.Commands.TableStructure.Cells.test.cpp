#include "model/zaDiveDizu.DocumentModel.Commands.TableStructure.h"

#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "TestTableStructureFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using M = TdxMergingState;
using TStrings = std::vector<std::string>;

using TableColumnInsertTest = TTableStructureTest;

TEST_F(TableColumnInsertTest, EveryRowGetsACellBesideThePatternsColumn) {
  struct TCase {
    const char* Name;
    bool Right;
    int32_t Cell;
    TStrings Texts;
  };
  const TCase cases[] = {
      {"left of the first", false, 0, {"|r0c0|r0c1", "|r1c0|r1c1"}},
      {"left of the second", false, 1, {"r0c0||r0c1", "r1c0||r1c1"}},
      {"right of the first", true, 0, {"r0c0||r0c1", "r1c0||r1c1"}},
      {"right of the last", true, 1, {"r0c0|r0c1|", "r1c0|r1c1|"}},
  };
  MakeTable(2, 2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TStrings before = State();
    TdxTableCell& pattern = Cell(1, c.Cell);
    if (c.Right)
      TdxPieceTableInsertColumnToTheRight(&Story(), pattern, false).Execute();
    else
      TdxPieceTableInsertColumnToTheLeft(&Story(), pattern, false).Execute();
    EXPECT_EQ(CellTexts(Table()), c.Texts);
    EXPECT_EQ(RowSpans(Table()), (std::vector<std::vector<int32_t>>{{1, 1, 1, 0}, {1, 1, 1, 0}}));
    ExpectConsistentStory(Story());
    ExpectOneUndoStep(before);
    History().Undo();
    History().Clear();
  }
}

// Four cells of 25 % and a new one as wide: 125 % scaled back to 100 %.
TEST_F(TableColumnInsertTest, PercentWidthsOverAHundredPercentAreScaledBack) {
  MakeTable(1, 4);
  InModelUpdate(Model(), [&] {
    Table().ForEachCell([](TdxTableCell& ACell) {
      ACell.Properties().PreferredWidth().SetType(TdxWidthUnitType::FiftiethsOfPercent);
      ACell.Properties().PreferredWidth().SetValue(1250);
    });
  });
  History().Clear();
  const TStrings before = State();
  TdxPieceTableInsertColumnToTheLeft(&Story(), Cell(0, 1), false).Execute();
  ASSERT_EQ(Table().Rows().GetItem(0)->Cells().Count(), 5);
  Table().ForEachCell([](TdxTableCell& ACell) {
    EXPECT_EQ(ACell.Properties().PreferredWidth().GetType(), TdxWidthUnitType::FiftiethsOfPercent);
    EXPECT_EQ(ACell.Properties().PreferredWidth().GetValue(), 1000);
  });
  ExpectOneUndoStep(before);
}

// Rows 1 and 2 have a cell over two columns: [2, 1] and [1, 2]. Right of the pattern's
// last column, or, where that column lies inside a wider cell, after the cell before
// it (before the wider cell when it is the row's first).
TEST_F(TableColumnInsertTest, ToTheRightInsideAWiderCellTheCellBeforeItIsTheNeighbour) {
  struct TCase {
    int32_t Pattern;
    TStrings Texts;
  };
  const TCase cases[] = {
      {0, {"r0c0||r0c1|r0c2", "|r1c0|r1c2", "r2c0||r2c2"}},
      {1, {"r0c0|r0c1||r0c2", "r1c0||r1c2", "r2c0||r2c2"}},
  };
  MakeTable(3, 3);
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(1, 1)).Execute();
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(2, 1)).Execute();
  InModelUpdate(Model(), [&] {
    for (const int32_t r : {1, 2}) Table().Rows().GetItem(r)->Properties().SetGridAfter(0);
    Cell(1, 0).SetColumnSpan(2);
    Cell(2, 1).SetColumnSpan(2);
  });
  History().Clear();
  ASSERT_EQ(CellTexts(Table()), (TStrings{"r0c0|r0c1|r0c2", "r1c0|r1c2", "r2c0|r2c2"}));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pattern);
    TdxPieceTableInsertColumnToTheRight(&Story(), Cell(0, c.Pattern), false).Execute();
    EXPECT_EQ(CellTexts(Table()), c.Texts);
    History().Undo();
  }
}

using TableCellInsertTest = TTableStructureTest;

TEST_F(TableCellInsertTest, ACellBesideThePatternInItsRowOnly) {
  struct TCase {
    const char* Name;
    bool Right;
    TStrings Texts;
  };
  const TCase cases[] = {
      {"left", false, {"r0c0|r0c1", "|r1c0|r1c1"}},
      {"right", true, {"r0c0|r0c1", "r1c0||r1c1"}},
  };
  MakeTable(2, 2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TStrings before = State();
    if (c.Right)
      TdxPieceTableInsertTableCellToTheRight(&Story(), Server, Cell(1, 0), false).Execute();
    else
      TdxPieceTableInsertTableCellToTheLeft(&Story(), Server, Cell(1, 0), false).Execute();
    EXPECT_EQ(CellTexts(Table()), c.Texts);
    // The new cell is as wide as the pattern: the second row is one column longer.
    EXPECT_EQ(RowSpans(Table()), (std::vector<std::vector<int32_t>>{{1, 1, 1}, {1, 1, 1, 0}}));
    EXPECT_EQ(Cell(1, c.Right ? 1 : 0).Properties().PreferredWidth().GetValue(), 1000);
    ExpectConsistentStory(Story());
    ExpectOneUndoStep(before);
    History().Undo();
    History().Clear();
  }
}

// A cell inserted in the middle row left of a column merged over all three rows
// cuts the merge: none of the three cells is left merged.
TEST_F(TableCellInsertTest, ACellLeftOfAThreeRowMergeInTheMiddleRowUnmergesAll) {
  MakeTable(3, 2);
  SetMerging(1, {M::Restart, M::Continue, M::Continue});
  const TStrings before = State();
  TdxPieceTableInsertTableCellToTheLeft(&Story(), Server, Cell(1, 0), false).Execute();
  EXPECT_EQ(Merging(Table()), (TStrings{"none none", "none none none", "none none"}));
  EXPECT_EQ(Server.Created, 1);
  ExpectOneUndoStep(before);
}

// Every row's grid after shrinks by what the row has past the narrowest row end; a row
// longer than that without a grid after keeps none instead of failing.
TEST_F(TableCellInsertTest, GridsAfterShrinkToTheNarrowestRowEnd) {
  MakeTable(3, 3);
  InModelUpdate(Model(), [&] {
    Cell(0, 2).SetColumnSpan(2);                              // ends at 3, no grid after
    Table().Rows().GetItem(1)->Properties().SetGridAfter(2);  // ends at 2 + 2
  });
  InModelUpdate(Model(), [&] { TdxPieceTableInsertTableCellsBase::NormalizeTableGridAfter(Table()); });
  std::vector<int32_t> gridsAfter;
  Table().ForEachRow([&](TdxTableRow& ARow) { gridsAfter.push_back(ARow.Properties().GetGridAfter()); });
  EXPECT_EQ(gridsAfter, (std::vector<int32_t>{0, 0, 0}));
}

using TableCellDeleteTest = TTableStructureTest;

TEST_F(TableCellDeleteTest, ACellGoesWithItsTextAndTheRowClosesUp) {
  MakeTable(2, 3);
  const TStrings before = State();
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(0, 1)).Execute();
  EXPECT_EQ(CellTexts(Table()), (TStrings{"r0c0|r0c2", "r1c0|r1c1|r1c2"}));
  EXPECT_EQ(RowSpans(Table()), (std::vector<std::vector<int32_t>>{{1, 1, 1}, {1, 1, 1, 0}}));
  ExpectConsistentStory(Story());
  ExpectOneUndoStep(before);
}

TEST_F(TableCellDeleteTest, AMergedCellGoesWithTheCellsContinuingIt) {
  MakeTable(3, 3);
  SetMerging(1, {M::Restart, M::Continue, M::None});
  const TStrings before = State();
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(0, 1)).Execute();
  EXPECT_EQ(CellTexts(Table()), (TStrings{"r0c0|r0c2", "r1c0|r1c2", "r2c0|r2c1|r2c2"}));
  ExpectOneUndoStep(before);
}

using TableColumnDeleteTest = TTableStructureTest;

// Only the columns selected in every row go: 1..3 in one row and 2..4 in the other
// delete 2..3.
TEST_F(TableColumnDeleteTest, OnlyTheColumnsSelectedInEveryRowGo) {
  MakeTable(2, 5);
  const TStrings before = State();
  TdxSelectedCellsCollection cells;
  cells.AddSelectedCells(Table().Rows().GetItem(0), 1, 3);
  cells.AddSelectedCells(Table().Rows().GetItem(1), 2, 4);
  TdxPieceTableDeleteTableColumnsCommand(&Story(), Server, cells).Execute();
  EXPECT_EQ(CellTexts(Table()), (TStrings{"r0c0|r0c1|r0c4", "r1c0|r1c1|r1c4"}));
  EXPECT_EQ(RowSpans(Table()), (std::vector<std::vector<int32_t>>{{1, 1, 1, 0}, {1, 1, 1, 0}}));
  ExpectConsistentStory(Story());
  ExpectOneUndoStep(before);
}

TEST_F(TableColumnDeleteTest, DeletingEveryCellOfTheOnlyRowDeletesTheTable) {
  MakeTable(1, 3);
  const TStrings before = State();
  TdxSelectedCellsCollection cells;
  cells.AddSelectedCells(Table().Rows().GetItem(0), 0, 2);
  TdxPieceTableDeleteTableColumnsCommand(&Story(), Server, cells).Execute();
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  ExpectConsistentStory(Story());
  ExpectOneUndoStep(before);
}

// A column that holds all of a row's cells takes the row with it.
TEST_F(TableColumnDeleteTest, ARowWhollyInTheColumnsGoesWithItsText) {
  MakeTable(3, 2);
  // The second row keeps one cell and a grid after.
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(1, 1)).Execute();
  History().Clear();
  const TStrings before = State();
  TdxSelectedCellsCollection cells;
  cells.AddSelectedCells(Table().Rows().GetItem(0), 0, 0);
  cells.AddSelectedCells(Table().Rows().GetItem(1), 0, 0);
  TdxPieceTableDeleteTableColumnsCommand(&Story(), Server, cells).Execute();
  EXPECT_EQ(CellTexts(Table()), (TStrings{"r0c1", "r2c1"}));
  ExpectOneUndoStep(before);
}

// Rows [2] and [1, 1], the second row's two cells selected: both columns go, the
// rows one by one, and with the last row the table; nothing touches it after.
TEST_F(TableColumnDeleteTest, ColumnsHoldingEveryRowDeleteTheTableRowByRow) {
  MakeTable(2, 2);
  TdxPieceTableDeleteTableCellWithContentCommand(&Story(), Server, Cell(0, 1)).Execute();
  InModelUpdate(Model(), [&] {
    Table().Rows().GetItem(0)->Properties().SetGridAfter(0);
    Cell(0, 0).SetColumnSpan(2);
  });
  History().Clear();
  const TStrings before = State();
  TdxSelectedCellsCollection cells;
  cells.AddSelectedCells(Table().Rows().GetItem(1), 0, 1);
  ASSERT_FALSE(cells.IsSelectedEntireTable());
  TdxPieceTableDeleteTableColumnsCommand(&Story(), Server, cells).Execute();
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
  EXPECT_EQ(Story().GetParagraphCount(), 1);
  ExpectConsistentStory(Story());
  ExpectOneUndoStep(before);
}

// Column 1 merged over both rows; column 0 deleted: the second row is left with a
// continued cell only and goes, and the merge's start, now alone, is unmerged.
TEST_F(TableColumnDeleteTest, ARowOfContinuedCellsLeftOverGoesAndTheMergeEnds) {
  MakeTable(2, 2);
  SetMerging(1, {M::Restart, M::Continue});
  const TStrings before = State();
  TdxSelectedCellsCollection cells;
  cells.AddSelectedCells(Table().Rows().GetItem(0), 0, 0);
  TdxPieceTableDeleteTableColumnsCommand(&Story(), Server, cells).Execute();
  EXPECT_EQ(CellTexts(Table()), (TStrings{"r0c1"}));
  EXPECT_EQ(Merging(Table()), (TStrings{"none"}));
  ExpectConsistentStory(Story());
  ExpectOneUndoStep(before);
}

}  // namespace
