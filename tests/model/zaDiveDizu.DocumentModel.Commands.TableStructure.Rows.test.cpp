/*
 * Checks inserting a table row above or below an existing one: the texts of the new row, how it
 * joins vertical merges, which cell it takes its properties from, and how enclosing tables grow.
 * Each scenario builds a table through the fixture, runs one insert command on a row picked by
 * index, then compares a readable dump of the table with the expected one. Cases that share a
 * table must undo and clear the history in between, as the expected texts assume an untouched 2x2
 * table.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.TableStructure.h"

#include "TestTableStructureFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using M = TdxMergingState;
using TStrings = std::vector<std::string>;

class TableRowInsertTest : public TTableStructureTest {
protected:
  void InsertBelow(int32_t ARow) {
    TdxPieceTableInsertTableRowBelowCommand(&Story(), *Table().Rows().GetItem(ARow), false).Execute();
  }
  void InsertAbove(int32_t ARow) {
    TdxPieceTableInsertTableRowAboveCommand(&Story(), *Table().Rows().GetItem(ARow), false).Execute();
  }
};

TEST_F(TableRowInsertTest, ARowBelowOrAboveHasEmptyCellsAndIsOneUndoStep) {
  struct TCase {
    const char* Name;
    bool Below;
    int32_t Row;
    TStrings Texts;
  };
  // Texts holds one string per row with cells split by a bar, so "|" is a row of two empty cells.
  const TCase cases[] = {
      {"below the first", true, 0, {"r0c0|r0c1", "|", "r1c0|r1c1"}},
      {"below the last", true, 1, {"r0c0|r0c1", "r1c0|r1c1", "|"}},
      {"above the first", false, 0, {"|", "r0c0|r0c1", "r1c0|r1c1"}},
      {"above the last", false, 1, {"r0c0|r0c1", "|", "r1c0|r1c1"}},
  };
  MakeTable(2, 2);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TStrings before = State();
    c.Below ? InsertBelow(c.Row) : InsertAbove(c.Row);
    EXPECT_EQ(CellTexts(Table()), c.Texts);
    // Four cell paragraphs and the final one make 5; the two new cells add one each.
    EXPECT_EQ(Story().GetParagraphCount(), 7);
    ExpectConsistentStory(Story());
    ExpectOneUndoStep(before);
    // Puts the 2x2 table back for the next case; the clear then drops the redo step as well.
    History().Undo();
    History().Clear();
  }
}

// Column 1 is merged vertically; the new row's cell in that column.
TEST_F(TableRowInsertTest, TheNewRowJoinsOrLeavesTheVerticalMerge) {
  struct TCase {
    const char* Name;
    std::vector<M> Merging;
    bool Below;
    int32_t Row;
    TStrings After;
  };
  // After lists column 0 and then column 1 for each row. A new row between a restart and a
  // continue cell must itself continue, or the merge would be cut in two; above the restart or
  // below the last continue cell it stays out.
  const TCase cases[] = {
      {"below a restart cell", {M::Restart, M::Continue}, true, 0, {"none restart", "none continue", "none continue"}},
      {"below a last-row continue cell",
       {M::Restart, M::Continue},
       true,
       1,
       {"none restart", "none continue", "none none"}},
      {"below a continue cell whose merge goes on",
       {M::Restart, M::Continue, M::Continue},
       true,
       1,
       {"none restart", "none continue", "none continue", "none continue"}},
      {"above a restart cell", {M::Restart, M::Continue}, false, 0, {"none none", "none restart", "none continue"}},
      {"above a continue cell",
       {M::Restart, M::Continue},
       false,
       1,
       {"none restart", "none continue", "none continue"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The row count differs between cases (2 or 3), so the table is built anew instead of undone.
    ResetModel();
    MakeTable(static_cast<int32_t>(c.Merging.size()), 2);
    SetMerging(1, c.Merging);
    c.Below ? InsertBelow(c.Row) : InsertAbove(c.Row);
    EXPECT_EQ(Merging(Table()), c.After);
  }
}

// The new cell below a continued cell in the last row is made from the merge's first cell.
TEST_F(TableRowInsertTest, BelowTheLastContinuedCellTheMergesFirstCellIsThePattern) {
  MakeTable(2, 2);
  SetMerging(1, {M::Restart, M::Continue});
  InModelUpdate(Model(), [&] { Cell(0, 1).Properties().PreferredWidth().SetValue(777); });
  // Drops the setup steps, leaving the insertion as the one step checked at the end.
  History().Clear();
  const TStrings before = State();
  InsertBelow(1);
  const TdxTableCell& cell = Cell(2, 1);
  EXPECT_EQ(cell.Properties().PreferredWidth().GetValue(), 777);
  EXPECT_EQ(cell.GetVerticalMerging(), M::None);
  // Column 0 is not merged, so its new cell must not pick up the 777.
  EXPECT_EQ(Cell(2, 0).Properties().PreferredWidth().GetValue(), 1000);
  ExpectOneUndoStep(before);
}

// A table nested two levels deep: the new row's paragraph is taken out of the
// innermost table's first cell only; the enclosing cells grow around it.
TEST_F(TableRowInsertTest, AboveANestedTableTheEnclosingCellsKeepTheirStart) {
  TdxTable* inner = nullptr;
  TdxTableCell* outer = nullptr;
  TdxTableCell* middle = nullptr;
  InModelUpdate(Model(), [&] {
    // Gives six paragraphs, 0 to 5. The outer cell then takes 0 to 4, the middle one 0 to 3 and
    // the inner rows 0 and 1, which leaves 5 outside every table.
    for (int i = 0; i < 5; ++i) Story().InsertParagraph(0);
    outer = Story().ConvertParagraphsToTable(0, 1, 1)->GetFirstRow()->GetFirstCell();
    Story().ChangeCellEndParagraphIndex(*outer, 4);
    middle = Story().ConvertParagraphsToTable(0, 1, 1)->GetFirstRow()->GetFirstCell();
    Story().ChangeCellEndParagraphIndex(*middle, 3);
    inner = Story().ConvertParagraphsToTable(0, 2, 1);
  });
  History().Clear();
  ASSERT_EQ(inner->NestedLevel(), 2);
  const TStrings before = State();
  TdxPieceTableInsertTableRowAboveCommand(&Story(), *inner->GetFirstRow(), false).Execute();
  std::vector<int32_t> ranges;
  inner->ForEachCell([&](TdxTableCell& ACell) {
    ranges.push_back(ACell.StartParagraphIndex());
    ranges.push_back(ACell.EndParagraphIndex());
  });
  // Pairs of start and end for the three inner rows, each one paragraph long.
  EXPECT_EQ(ranges, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(middle->StartParagraphIndex(), 0);
  // Both enclosing ends move by the one new paragraph, 3 to 4 and 4 to 5, while their starts stay
  // at 0.
  EXPECT_EQ(middle->EndParagraphIndex(), 4);
  EXPECT_EQ(outer->StartParagraphIndex(), 0);
  EXPECT_EQ(outer->EndParagraphIndex(), 5);
  ExpectOneUndoStep(before);
}

}  // namespace
