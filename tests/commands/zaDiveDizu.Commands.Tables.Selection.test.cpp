/*
 * These tests cover the commands that widen a selection to whole rows, columns or a cell. A
 * selection has two sides that must agree: its log positions in the text, and the list of row
 * intervals that Structure prints. The tests set a starting selection in a 3 by 3 table, run a
 * command and check one or both sides. The last two tests skip the commands and call the history
 * items directly.
 */
#include "TableCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class TableSelectionCommandsTest : public ::testing::Test, public TTableCommandTestBase {
protected:
  TableSelectionCommandsTest() {
    MakeTable(3, 3);
    FormatAndShow();
  }
  // The first and last cell of every selected row interval, in selection order.
  std::string Structure() {
    const TdxSelectedCellsCollection* cells = SelectedCells();
    if (!cells) return "none";
    std::string result;
    for (int32_t i = 0; i < cells->GetRowsCount(); ++i) {
      const TdxSelectedCellsIntervalInRow& row = *cells->GetItem(i);
      // The indices are printed as stored, not normalized, so an interval running from right to
      // left would show as 2-0.
      result += std::to_string(row.Row()->GetIndexInTable()) + ":" + std::to_string(row.StartCellIndex()) + "-" +
                std::to_string(row.EndCellIndex()) + " ";
    }
    return result;
  }
  int32_t RowStart(int32_t ARow) { return GetCellStartLogPosition(*Cell(ARow, 0)); }
  // Adding 1 steps past the end mark of the row's last cell. The fixed index 2 relies on three
  // cells per row.
  int32_t RowEnd(int32_t ARow) { return GetCellEndLogPosition(*Cell(ARow, 2)) + 1; }
};

TEST_F(TableSelectionCommandsTest, SelectRowTakesTheWholeRowsOfTheSelection) {
  SelectCells(Cell(0, 1), Cell(1, 1));
  Perform<TdxSelectTableRowCommand>();
  EXPECT_EQ(Selection().GetStart(), RowStart(0));
  EXPECT_EQ(Selection().GetEnd(), RowEnd(1));
  EXPECT_EQ(Structure(), "0:0-2 1:0-2 ");
  EXPECT_TRUE(SelectedCells()->IsSelectedEntireTableRows());
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(TableSelectionCommandsTest, SelectRowUpwardsGivesABackwardSelectionOfWholeRows) {
  SelectCells(Cell(2, 1), Cell(1, 0));
  Perform<TdxSelectTableRowCommand>();
  // The start lies behind the end because the selection runs upwards. Only the order of the rows
  // is reversed; within each row the cells still go from 0 to 2.
  EXPECT_EQ(Selection().GetStart(), RowEnd(2));
  EXPECT_EQ(Selection().GetEnd(), RowStart(1));
  EXPECT_EQ(Structure(), "2:0-2 1:0-2 ");
}

TEST_F(TableSelectionCommandsTest, SelectRowOutsideATableLeavesTheSelection) {
  const int32_t after = Story().GetDocumentEndLogPosition();
  Select(after, after);
  Perform<TdxSelectTableRowCommand>();
  EXPECT_EQ(Selection().GetStart(), after);
  EXPECT_EQ(Selection().GetLength(), 0);
}

TEST_F(TableSelectionCommandsTest, SelectRowDrivenFromOutsideUsesItsIndices) {
  CaretInCell(Cell(0, 0));
  TdxSelectTableRowCommand command(&Control);
  // With the calculation off, the command takes the rows and indices given below. The caret in row
  // 0 would otherwise decide the result.
  command.SetCanCalculateExecutionParameters(false);
  command.SetRows(&Table().Rows());
  command.SetStartRowIndex(2);
  command.SetEndRowIndex(0);
  command.Execute();
  EXPECT_EQ(Selection().GetStart(), RowEnd(2));
  EXPECT_EQ(Selection().GetEnd(), RowStart(0));
  EXPECT_EQ(Structure(), "2:0-2 1:0-2 0:0-2 ");
}

TEST_F(TableSelectionCommandsTest, SelectColumnsCoversTheGridColumnsDownTheTable) {
  // Cells of one row are enough: their columns are selected in all three rows.
  SelectCells(Cell(1, 1), Cell(1, 2));
  Perform<TdxSelectTableColumnsCommand>();
  EXPECT_EQ(Structure(), "0:1-2 1:1-2 2:1-2 ");
  EXPECT_TRUE(SelectedCells()->IsSelectedEntireTableColumns());
}

TEST_F(TableSelectionCommandsTest, SelectColumnsEndsAtTheFirstCellOfAVerticalMerge) {
  // Merges the last column over rows 0 and 1, then starts from the cell below the merge. The
  // result still lists one interval for each row, the merged ones included.
  InModelUpdate(Model(), [&] { Story().MergeTableCellsVertically(*Cell(0, 2), 2); });
  FormatAndShow();
  SelectCells(Cell(2, 2), Cell(2, 2));
  Perform<TdxSelectTableColumnsCommand>();
  EXPECT_EQ(Structure(), "0:2-2 1:2-2 2:2-2 ");
}

TEST_F(TableSelectionCommandsTest, SelectCellTakesTheWholeCellWithItsEndMark) {
  CaretInCell(Cell(1, 1), 1);
  Perform<TdxSelectTableCellCommand>();
  EXPECT_EQ(Selection().GetNormalizedStart(), GetCellStartLogPosition(*Cell(1, 1)));
  EXPECT_EQ(Selection().GetNormalizedEnd(), GetCellEndLogPosition(*Cell(1, 1)) + 1);
  EXPECT_EQ(Structure(), "1:1-1 ");
}

TEST_F(TableSelectionCommandsTest, SelectCellKeepsARectangleOfSeveralCells) {
  // Several cells are already selected, so the command must leave both ends where they are.
  SelectCells(Cell(0, 0), Cell(0, 1));
  const int32_t start = Selection().GetStart();
  const int32_t end = Selection().GetEnd();
  Perform<TdxSelectTableCellCommand>();
  EXPECT_EQ(Selection().GetStart(), start);
  EXPECT_EQ(Selection().GetEnd(), end);
}

TEST_F(TableSelectionCommandsTest, RowHistoryItemSelectsItsRowsOnRedoAndNothingOnUndo) {
  CaretInCell(Cell(0, 0));
  TdxSelectTableRowHistoryItem item(&Story(), &Control, 0, 1, 2);
  InModelUpdate(Model(), [&] { item.Redo(); });
  EXPECT_EQ(Structure(), "1:0-2 2:0-2 ");
  // Undo leaves the selection alone, and the item does not count as a change to the document.
  item.Undo();
  EXPECT_EQ(Structure(), "1:0-2 2:0-2 ");
  EXPECT_FALSE(item.GetChangeModified());
}

TEST_F(TableSelectionCommandsTest, ColumnsHistoryItemSelectsItsGridColumns) {
  CaretInCell(Cell(0, 0));
  TdxSelectTableColumnsHistoryItem item(&Story(), &Control, 0, 0, 0);
  InModelUpdate(Model(), [&] { item.Redo(); });
  EXPECT_EQ(Structure(), "0:0-0 1:0-0 2:0-0 ");
}

}  // namespace
}  // namespace velmo::test
