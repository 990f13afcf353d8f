/*
 * The tests run the commands that delete rows, columns, cells or a whole table, split a table and
 * toggle its grid lines. Each fixture test starts from a new 3 by 3 table; a typical one selects
 * cells, takes a snapshot, performs a command and checks the cell counts and texts. Where it then
 * calls Undo once and compares snapshots, it also proves that the command left a single undo step.
 * The dispatcher commands take another route: their operation travels in a state object handed to
 * ForceExecute. The last test needs no table and checks the list of command classes and their
 * captions.
 */
#include "TableCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Tables.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class DeleteTableCommandsTest : public ::testing::Test, public TTableCommandTestBase {
protected:
  // Cell texts give the row as a letter and the column as a digit from 1, so Cell(0, 0) holds a1
  // and Cell(2, 1) holds c2. The expectations below track cells by these texts.
  DeleteTableCommandsTest() {
    MakeTable(3, 3);
    FormatAndShow();
  }
  int32_t TableCount() { return Story().GetTables().GetCount(); }
  int32_t CellCount(int32_t ARow) { return Table().Rows().GetItem(ARow)->Cells().Count(); }
  std::u16string CellText(int32_t ARow, int32_t ACell) {
    // Log positions serve directly as indices into the story's text. The end position is that of
    // the cell's end mark, so the mark is left out and an empty cell gives an empty string.
    const TdxTableCell& cell = *Cell(ARow, ACell);
    return Text().substr(GetCellStartLogPosition(cell), GetCellEndLogPosition(cell) - GetCellStartLogPosition(cell));
  }
  // Perform has no way to name an operation, so this helper wraps it in a parameters state and
  // passes that to ForceExecute.
  template <class TCommand>
  void RunDispatched(TdxTableCellOperation AOperation) {
    TCommand command(&Control);
    const TdxCommandUIStateReference state(
        new TdxDefaultValueBasedCommandUIState<TdxTableCellsParameters>(TdxTableCellsParameters(AOperation)));
    command.ForceExecute(state.Get());
  }
};

TEST_F(DeleteTableCommandsTest, DeleteRowsIsDisabledForEveryRowWhileDeleteTableIsNot) {
  // Removing all three rows would leave a table without rows, so that case is left to the delete
  // table command. With two of three rows selected the row command is available again.
  SelectCells(Cell(0, 0), Cell(2, 2));
  EXPECT_FALSE(StateOf<TdxDeleteTableRowsCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxDeleteTableCommand>()->GetEnabled());
  SelectCells(Cell(0, 0), Cell(1, 2));
  EXPECT_TRUE(StateOf<TdxDeleteTableRowsCommand>()->GetEnabled());
}

TEST_F(DeleteTableCommandsTest, TheMenuItemsShowOnlyForWholeRowsOrColumns) {
  struct TCase {
    int32_t FromRow, FromCell, ToRow, ToCell;
    bool Rows, Columns;
  };
  // One cell is neither a whole row nor a whole column. Cells (0, 0) to (1, 2) fill two rows, and
  // (0, 1) to (2, 1) fill one column from top to bottom.
  for (const TCase& c : {TCase{0, 0, 0, 0, false, false}, TCase{0, 0, 1, 2, true, false},
                         TCase{0, 1, 2, 1, false, true}}) {
    SelectCells(Cell(c.FromRow, c.FromCell), Cell(c.ToRow, c.ToCell));
    const TdxCommandUIStateReference rows = StateOf<TdxDeleteTableRowsMenuCommand>();
    const TdxCommandUIStateReference columns = StateOf<TdxDeleteTableColumnsMenuCommand>();
    EXPECT_EQ(rows->GetVisible(), c.Rows) << c.FromRow << c.FromCell << c.ToRow << c.ToCell;
    EXPECT_EQ(rows->GetEnabled(), c.Rows);
    EXPECT_EQ(columns->GetVisible(), c.Columns);
  }
}

TEST_F(DeleteTableCommandsTest, DeleteRowsTakesTheSelectedRowsInOneUndoStep) {
  // Only the middle cells are selected, but the command works on the rows they lie in. Rows a and
  // b go, and c1 becomes cell (0, 0).
  SelectCells(Cell(0, 1), Cell(1, 1));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableRowsCommand>();
  ASSERT_EQ(Table().Rows().Count(), 1);
  EXPECT_EQ(CellText(0, 0), u"c1");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
  // Checked after both the command and its undo, so an update lock left open by either would show
  // here.
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(DeleteTableCommandsTest, DeleteColumnsPutsTheCaretInTheFirstRowAtTheColumn) {
  SelectCells(Cell(0, 1), Cell(2, 1));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableColumnsCommand>();
  ASSERT_EQ(CellCount(0), 2);
  EXPECT_EQ(CellText(0, 1), u"a3");
  EXPECT_EQ(CellText(2, 1), u"c3");
  // The selection reached down to the last row, yet what remains is a plain caret in row 0, at the
  // cell that moved into the deleted column's place.
  EXPECT_EQ(Selection().GetLength(), 0);
  EXPECT_EQ(Selection().GetStart(), GetCellStartLogPosition(*Cell(0, 1)));
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, DeletingCellsShiftingLeftOverWholeRowsDeletesTheRows) {
  // Rows 1 and 2 are selected from edge to edge, so no cell is left in them to shift. The command
  // must remove the rows rather than keep them empty.
  SelectCells(Cell(1, 0), Cell(2, 2));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>();
  ASSERT_EQ(TableCount(), 1);
  ASSERT_EQ(Table().Rows().Count(), 1);
  EXPECT_EQ(CellText(0, 2), u"a3");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, DeletingCellsShiftingLeftOverTheWholeTableDeletesTheTable) {
  SelectCells(Cell(0, 0), Cell(2, 2));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>();
  // With every cell selected the same command removes the table itself, so the check counts tables
  // instead of reading rows.
  EXPECT_EQ(TableCount(), 0);
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, DeletingACellShiftingLeftClosesTheRow) {
  SelectCells(Cell(0, 1), Cell(0, 1));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>();
  // Only the selected cell's row gets shorter: row 0 drops to two cells while row 1 keeps three.
  ASSERT_EQ(CellCount(0), 2);
  EXPECT_EQ(CellCount(1), 3);
  EXPECT_EQ(CellText(0, 1), u"a3");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, DeletingACellShiftingUpMovesTheColumnUp) {
  SelectCells(Cell(0, 1), Cell(0, 1));
  const std::string before = TableSnapshot();
  Perform<TdxDeleteTableCellsWithShiftToTheVerticallyCommand>();
  // Within the column a2 disappears, b2 takes its place in row 0 and c2 moves to row 1.
  EXPECT_EQ(CellText(0, 1), u"b2");
  EXPECT_EQ(CellText(1, 1), u"c2");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, DeleteTableTakesTheTableWithItsText) {
  CaretInCell(Cell(1, 1));
  Perform<TdxDeleteTableCommand>();
  EXPECT_EQ(TableCount(), 0);
  EXPECT_EQ(Text().find(u"b2"), std::u16string::npos);
}

TEST_F(DeleteTableCommandsTest, SplitTableMakesTheRowTheFirstOfANewTableAndKeepsTheCaret) {
  CaretInCell(Cell(1, 2));
  // Read before the command, because the split moves this row into another table. The caret starts
  // in the third cell and is expected at this position afterwards.
  const int32_t rowStart = GetCellStartLogPosition(*Cell(1, 0));
  const std::string before = TableSnapshot();
  Perform<TdxSplitTableCommand>();
  ASSERT_EQ(TableCount(), 2);
  EXPECT_EQ(Selection().GetStart(), rowStart);
  EXPECT_EQ(Selection().GetLength(), 0);
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(DeleteTableCommandsTest, TableCommandsAreDisabledOutsideATable) {
  const int32_t end = Story().GetDocumentEndLogPosition();
  Select(end, end);
  EXPECT_FALSE(StateOf<TdxDeleteTableRowsCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxDeleteTableColumnsCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxDeleteTableCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxSplitTableCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxToggleTableAutoFitPlaceholderMenuCommand>()->GetVisible());
  // Performing the command with the caret outside the table must do no harm: the table is still
  // there.
  Perform<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>();
  EXPECT_EQ(TableCount(), 1);
}

TEST_F(DeleteTableCommandsTest, TheTablesCapabilityDisablesTheStructureCommands) {
  // The caret is inside a cell, so only the capability can be what disables the commands.
  CaretInCell(Cell(1, 1));
  Model().GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxDeleteTableCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxInsertTableRowAboveCommand>()->GetEnabled());
}

TEST_F(DeleteTableCommandsTest, GridLinesGoFromAutoToShownToHidden) {
  ASSERT_EQ(Model().TableOptions().GridLines(), TzaDiveDizuTableGridLinesVisibility::Auto);
  // The option has three values but the checked state only two: Auto counts as unchecked. That is
  // why the first toggle leads to Visible and not to Hidden.
  EXPECT_FALSE(StateOf<TdxToggleShowTableGridLinesCommand>()->GetChecked());
  Perform<TdxToggleShowTableGridLinesCommand>();
  EXPECT_EQ(Model().TableOptions().GridLines(), TzaDiveDizuTableGridLinesVisibility::Visible);
  EXPECT_TRUE(StateOf<TdxToggleShowTableGridLinesCommand>()->GetChecked());
  Perform<TdxToggleShowTableGridLinesCommand>();
  EXPECT_EQ(Model().TableOptions().GridLines(), TzaDiveDizuTableGridLinesVisibility::Hidden);
}

TEST_F(DeleteTableCommandsTest, TheDeleteDispatcherRunsTheChosenOperation) {
  SelectCells(Cell(1, 0), Cell(1, 0));
  TdxDeleteTableCellsDispatcherCommand plain(&Control);
  // Run with its default state, the dispatcher must not delete a row.
  TdxCommandUIStateReference defaultState = plain.CreateDefaultCommandUIState();
  plain.ForceExecute(defaultState.Get());
  EXPECT_EQ(Table().Rows().Count(), 3);
  RunDispatched<TdxDeleteTableCellsDispatcherCommand>(TdxTableCellOperation::RowOperation);
  EXPECT_EQ(Table().Rows().Count(), 2);
  // The row that held the selection is gone, so a cell is selected anew before the column
  // operation.
  SelectCells(Cell(0, 2), Cell(0, 2));
  RunDispatched<TdxDeleteTableCellsDispatcherCommand>(TdxTableCellOperation::ColumnOperation);
  EXPECT_EQ(CellCount(0), 2);
  EXPECT_EQ(CellCount(1), 2);
}

TEST_F(DeleteTableCommandsTest, DispatchedRowDeletionOfEveryRowDeletesTheTable) {
  // One cell in each row is enough for the row operation to reach every row. The dispatcher then
  // deletes the table, where the plain row command is disabled.
  SelectCells(Cell(0, 0), Cell(2, 0));
  const std::string before = TableSnapshot();
  RunDispatched<TdxDeleteTableCellsDispatcherCommand>(TdxTableCellOperation::RowOperation);
  EXPECT_EQ(TableCount(), 0);
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST(TableCommandClasses, AreListedInIdentifierOrderWithTheirCaptions) {
  // Starting at -1 lets an identifier of 0 pass. The strict comparison rejects duplicates as well
  // as a wrong order.
  int previous = -1;
  for (const TdxControlCommandClass* commandClass : TableCommandClasses()) {
    const int id = static_cast<int>(commandClass->Id());
    EXPECT_GT(id, previous);
    previous = id;
  }
  EXPECT_EQ(TdxSelectTableRowCommand::GetMenuCaption(), u"Select Row");
  EXPECT_EQ(TdxDeleteTableCellsDispatcherCommand::GetMenuCaption(), u"Delete Cells...");
  EXPECT_EQ(TdxInsertTableCellsDispatcherCommand::GetMenuCaption(), u"Insert Cells");
  EXPECT_EQ(TdxToggleShowTableGridLinesCommand::GetMenuCaption(), u"View &Gridlines");
  EXPECT_EQ(TdxTableStylesGalleryCommand::GetMenuCaption(), u"Table Styles");
  EXPECT_EQ(TdxInsertTableColumnToTheRightCommand::GetMenuCaption(), u"Insert Right");
  EXPECT_EQ(TdxInsertTableCommand::GetImageName(), u"Grid\\Grid.png");
}

}  // namespace
}  // namespace velmo::test
