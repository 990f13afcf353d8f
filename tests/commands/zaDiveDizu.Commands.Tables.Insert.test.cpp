/*
 * The first half creates tables through the size form, the second inserts rows, columns and cells
 * into an existing 3 by 3 table. For the form, AnswerForm installs a handler on the control;
 * performing the insert command raises a form request, the handler replies through the callback,
 * and the table goes in at the caret or in place of the selected text. The second half checks the
 * cell texts to see what moved, and the selected cells, which Structure turns into a short string,
 * to see what the command left selected.
 */
#include "TableCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// No table exists at the start; each test sets its own text and so decides where the caret can
// stand.
class InsertTableCommandTest : public ::testing::Test, public TTableCommandTestBase {
protected:
  // The form answers with the given size, or is cancelled.
  void AnswerForm(int32_t ARows, int32_t AColumns, bool AConfirm = true) {
    // The handler runs later, when a command shows the form, so it captures the sizes by value. It
    // stays installed until the next call replaces it. When AConfirm is false it returns without
    // calling the callback, which is how a cancelled form looks to the command.
    Control.OnFormShowing = [=](const TFormRequest& ARequest) {
      if (AConfirm)
        ARequest.Answer<TdxShowInsertTableFormCallback>(TdxCreateTableParameters(ARows, AColumns), ARequest.CallbackData);
    };
  }
  int32_t CaretColumnWidth() {
    // Invalidating first makes Update work out the position again from the current layout instead
    // of relying on an earlier one.
    View->CaretPosition().Invalidate();
    View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Column);
    return Model().ToDocumentLayoutUnitConverter().ToModelUnits(
        View->CaretPosition().LayoutPosition().Column()->Bounds().Width());
  }
  // Adds the bare values, so the sum only means something when all cells of the row use the same
  // width unit.
  int32_t RowWidth(const TdxTableRow& ARow) {
    int32_t sum = 0;
    for (int32_t i = 0; i < ARow.Cells().Count(); ++i) sum += ARow.Cells().GetItem(i)->GetPreferredWidth().GetValue();
    return sum;
  }
  TdxTableStyleCollection& TableStyles() { return *Model().GetTableStyles(); }
};

TEST_F(InsertTableCommandTest, TheFormStartsAtTwoRowsAndFiveColumns) {
  SetText(u"abc");
  Perform<TdxInsertTableCommand>();
  // No handler is installed here, so the form is requested but gets no answer, and the document
  // stays without a table.
  ASSERT_EQ(Control.FormRequests.size(), 1u);
  const TdxCreateTableParameters& parameters = Control.FormRequests[0].Argument<TdxCreateTableParameters>(0);
  EXPECT_EQ(parameters.RowCount(), 2);
  EXPECT_EQ(parameters.ColumnCount(), 5);
  EXPECT_EQ(Story().GetTables().GetCount(), 0);
}

TEST_F(InsertTableCommandTest, ConfirmingThreeByFourInsertsItInTheSimpleStyleAcrossTheColumn) {
  SetText(u"abc");
  Caret(3);
  // Measured while the caret still stands in plain text, before there is a table to influence the
  // position.
  const int32_t width = CaretColumnWidth();
  AnswerForm(3, 4);
  Perform<TdxInsertTableCommand>();
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  TdxTable& table = Table();
  ASSERT_EQ(table.Rows().Count(), 3);
  // The sum must match exactly in every row, so a remainder left by dividing the width among four
  // columns may not be dropped.
  for (int32_t r = 0; r < 3; ++r) {
    ASSERT_EQ(table.Rows().GetItem(r)->Cells().Count(), 4);
    // Away from the text edge the table adds the cells' default margins of 108 on either side.
    EXPECT_EQ(RowWidth(*table.Rows().GetItem(r)), width + 2 * 108);
  }
  EXPECT_EQ(table.StyleIndex(), TableStyles().GetTableSimpleStyle());
  EXPECT_EQ(table.Rows().GetItem(0)->GetFirstCell()->GetPreferredWidth().GetType(), TdxWidthUnitType::ModelUnits);
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(InsertTableCommandTest, MatchingTheTextEdgeLeavesOneLayoutUnitOfTheColumn) {
  Model().LayoutOptions().PrintLayoutView().SetMatchHorizontalTableIndentsToTextEdge(true);
  SetText(u"abc");
  Caret(3);
  View->CaretPosition().Invalidate();
  View->CaretPosition().Update(TdxDocumentLayoutDetailsLevel::Column);
  // Kept in layout units because the one unit is taken off before the conversion. With a column
  // 1000 wide the command must return the model value of 999, not the model value of 1000 less
  // one.
  const int32_t layoutWidth = View->CaretPosition().LayoutPosition().Column()->Bounds().Width();
  TdxInsertTableCoreCommand core(&Control);
  EXPECT_EQ(core.GetColumnWidth(), Model().ToDocumentLayoutUnitConverter().ToModelUnits(layoutWidth - 1));
  // Called directly, so no form is involved.
  TdxInsertTableCommand(&Control).InsertTable(3, 4);
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
}

TEST_F(InsertTableCommandTest, WithoutTheSimpleStyleTheTableKeepsTheDefault) {
  SetText(u"abc");
  // With the simple style deleted, the insertion must still succeed and leave the table on style
  // index 0.
  InModelUpdate(Model(), [&] { TableStyles().Delete(*TableStyles().GetItem(TableStyles().GetTableSimpleStyle())); });
  TdxInsertTableCommand(&Control).InsertTable(1, 2);
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  EXPECT_EQ(Table().StyleIndex(), 0);
}

TEST_F(InsertTableCommandTest, ACountOfZeroOrACancelledFormInsertsNothingAndLeavesNoHistory) {
  SetText(u"abc");
  const int32_t steps = Model().History()->GetCount();
  struct TCase {
    int32_t Rows, Columns;
    bool Confirm;
  };
  // Zero rows, zero columns and a cancelled form each leave the text as it was, including its
  // final paragraph mark.
  for (const TCase& c : {TCase{0, 4, true}, TCase{3, 0, true}, TCase{3, 4, false}}) {
    AnswerForm(c.Rows, c.Columns, c.Confirm);
    Perform<TdxInsertTableCommand>();
    EXPECT_EQ(Story().GetTables().GetCount(), 0);
    EXPECT_EQ(Text(), u"abc\r");
  }
  // Three runs may add no more than two history entries in total, so a command that left one entry
  // per run would fail.
  EXPECT_LE(Model().History()->GetCount(), steps + 2);
  EXPECT_TRUE(NothingUpdateLocked());
}

TEST_F(InsertTableCommandTest, SelectedTextGoesFirstInTheSameUndoStep) {
  SetText(u"abcdef");
  const std::string before = TableSnapshot();
  // The range 1 to 4 covers bcd. A single Undo has to remove the table and bring these letters
  // back, so both changes must sit in one step.
  Select(1, 4);
  AnswerForm(2, 2);
  Perform<TdxInsertTableCommand>();
  ASSERT_EQ(Story().GetTables().GetCount(), 1);
  EXPECT_EQ(Text().find(u"bcd"), std::u16string::npos);
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(InsertTableCommandTest, TheStateFollowsTheTablesCapability) {
  SetText(u"abc");
  EXPECT_TRUE(StateOf<TdxInsertTableCommand>()->GetEnabled());
  Model().GetDocumentCapabilities()->SetTables(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxInsertTableCommand>()->GetEnabled());
}

// ---- rows and columns ----

class InsertTableElementsTest : public ::testing::Test, public TTableCommandTestBase {
protected:
  InsertTableElementsTest() {
    MakeTable(3, 3);
    FormatAndShow();
  }
  // Which rows and cells of each selected interval.
  std::string Structure() {
    const TdxSelectedCellsCollection* cells = SelectedCells();
    if (!cells) return "none";
    std::string result;
    for (int32_t i = 0; i < cells->GetRowsCount(); ++i) {
      const TdxSelectedCellsIntervalInRow& row = *cells->GetItem(i);
      // Each interval prints as row:first-last and a space, so cells 1 and 2 of rows 0 and 1 give
      // "0:1-2 1:1-2 " with the trailing space. Normalized indices make the result independent of
      // the selection's direction.
      result += std::to_string(row.Row()->GetIndexInTable()) + ":" + std::to_string(row.GetNormalizedStartCellIndex()) +
                "-" + std::to_string(row.GetNormalizedEndCellIndex()) + " ";
    }
    return result;
  }
  std::u16string CellText(int32_t ARow, int32_t ACell) {
    const TdxTableCell& cell = *Cell(ARow, ACell);
    return Text().substr(GetCellStartLogPosition(cell), GetCellEndLogPosition(cell) - GetCellStartLogPosition(cell));
  }
};

TEST_F(InsertTableElementsTest, InsertBelowASelectionEndingAtARowStartInsertsBelowTheRowAbove) {
  // Cells a2 and a3 whole, the selection reaching the start of the next row.
  Select(GetCellStartLogPosition(*Cell(0, 1)), GetCellStartLogPosition(*Cell(1, 0)));
  // The text range ends in row 1, but the cell structure set here names only row 0. The new row is
  // therefore expected at index 1, with b1 pushed down to row 2.
  auto cells = std::make_shared<TdxSelectedCellsCollection>();
  cells->AddSelectedCells(Table().GetFirstRow(), 1, 2);
  Selection().SetTableSelectionStructure(cells);
  const std::string before = TableSnapshot();
  Perform<TdxInsertTableRowBelowCommand>();
  ASSERT_EQ(Table().Rows().Count(), 4);
  EXPECT_EQ(CellText(1, 0), u"");
  EXPECT_EQ(CellText(2, 0), u"b1");
  EXPECT_EQ(Structure(), "1:0-2 ");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(InsertTableElementsTest, InsertAboveOnTheFirstRowSelectsTheNewFirstRow) {
  CaretInCell(Cell(0, 1));
  Perform<TdxInsertTableRowAboveCommand>();
  ASSERT_EQ(Table().Rows().Count(), 4);
  EXPECT_EQ(CellText(0, 1), u"");
  EXPECT_EQ(CellText(1, 1), u"a2");
  EXPECT_EQ(Structure(), "0:0-2 ");
  EXPECT_EQ(Selection().GetNormalizedStart(), GetCellStartLogPosition(*Cell(0, 0)));
  // The selection ends one position past the end mark of the new row's last cell, so the whole row
  // is covered.
  EXPECT_EQ(Selection().GetNormalizedEnd(), GetCellEndLogPosition(*Cell(0, 2)) + 1);
}

TEST_F(InsertTableElementsTest, InsertRightOnTheLastCellSelectsTheNewLastColumn) {
  CaretInCell(Cell(2, 2));
  const std::string before = TableSnapshot();
  Perform<TdxInsertTableColumnToTheRightCommand>();
  ASSERT_EQ(Table().GetFirstRow()->Cells().Count(), 4);
  EXPECT_EQ(CellText(0, 3), u"");
  // The caret was in the bottom row only, yet every row gets a cell at index 3 and all three new
  // cells end up selected.
  EXPECT_EQ(Structure(), "0:3-3 1:3-3 2:3-3 ");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(InsertTableElementsTest, InsertLeftPutsTheColumnBeforeThePatternCell) {
  CaretInCell(Cell(1, 1));
  Perform<TdxInsertTableColumnToTheLeftCommand>();
  EXPECT_EQ(CellText(1, 1), u"");
  // The new column takes index 1 and b2 moves to index 2.
  EXPECT_EQ(CellText(1, 2), u"b2");
  EXPECT_EQ(Structure(), "0:1-1 1:1-1 2:1-1 ");
}

TEST_F(InsertTableElementsTest, ElementCommandsAreDisabledOutsideATable) {
  const int32_t end = Story().GetDocumentEndLogPosition();
  Select(end, end);
  EXPECT_FALSE(StateOf<TdxInsertTableRowBelowCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxInsertTableColumnToTheLeftCommand>()->GetEnabled());
  // Outside a table the menu command hides itself, while the row and column commands are merely
  // disabled.
  EXPECT_FALSE(StateOf<TdxInsertTableElementMenuCommand>()->GetVisible());
  CaretInCell(Cell(0, 0));
  EXPECT_TRUE(StateOf<TdxInsertTableRowBelowCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxInsertTableElementMenuCommand>()->GetVisible());
}

TEST_F(InsertTableElementsTest, InsertCellsShiftingRightPutsNewCellsBeforeTheSelection) {
  // Two selected cells per row mean two new cells per row. Row 0 becomes a1, empty, empty, a2, a3,
  // so a2 lands at index 3, and b3 likewise at index 4. Row 2 is outside the selection and keeps
  // three cells.
  SelectCells(Cell(0, 1), Cell(1, 2));
  const std::string before = TableSnapshot();
  Perform<TdxInsertTableCellsWithShiftToTheHorizontallyCommand>();
  ASSERT_EQ(Table().Rows().GetItem(0)->Cells().Count(), 5);
  ASSERT_EQ(Table().Rows().GetItem(1)->Cells().Count(), 5);
  ASSERT_EQ(Table().Rows().GetItem(2)->Cells().Count(), 3);
  EXPECT_EQ(CellText(0, 1), u"");
  EXPECT_EQ(CellText(0, 3), u"a2");
  EXPECT_EQ(CellText(1, 4), u"b3");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(InsertTableElementsTest, InsertCellsShiftingDownUnderAThreeRowMergeAddsThreeRows) {
  InModelUpdate(Model(), [&] { Story().MergeTableCellsVertically(*Cell(0, 0), 3); });
  FormatAndShow();
  // Only the first cell of the merged group is selected, but the group is three rows tall, so the
  // table grows from three rows to six.
  SelectCells(Cell(0, 0), Cell(0, 0));
  const std::string before = TableSnapshot();
  Perform<TdxInsertTableCellsWithShiftToTheVerticallyCommand>();
  ASSERT_EQ(Table().Rows().Count(), 6);
  std::string column;
  for (int32_t r = 0; r < 6; ++r) {
    const std::u16string text = CellText(r, 0);
    // Each entry is the merge state as a number followed by the cell text. Rows 0 to 2 give 2, 1,
    // 1 without text; row 3 gives 0 and the texts of the three merged cells joined by paragraph
    // marks.
    column += std::to_string(static_cast<int>(Cell(r, 0)->GetVerticalMerging())) + std::string(text.begin(), text.end()) + " ";
  }
  // An empty merged group of three rows stands where the cell was; its text moved down three rows.
  EXPECT_EQ(column, "2 1 1 0a1\rb1\rc1 0 0 ");
  Undo();
  EXPECT_EQ(TableSnapshot(), before);
}

TEST_F(InsertTableElementsTest, TheInsertDispatcherRunsTheChosenOperationAndIgnoresOtherStates) {
  CaretInCell(Cell(1, 1));
  TdxInsertTableCellsDispatcherCommand plain(&Control);
  TdxCommandUIStateReference defaultState = plain.CreateDefaultCommandUIState();
  // The default state must not insert a row.
  plain.ForceExecute(defaultState.Get());
  EXPECT_EQ(Table().Rows().Count(), 3);
  struct TCase {
    TdxTableCellOperation Operation;
    int32_t Rows, CellsInRow1;
  };
  // The cases build on each other: the first takes the table to four rows of three cells, the
  // second keeps the four rows and widens them to four cells.
  for (const TCase& c : {TCase{TdxTableCellOperation::RowOperation, 4, 3},
                         TCase{TdxTableCellOperation::ColumnOperation, 4, 4}}) {
    TdxInsertTableCellsDispatcherCommand command(&Control);
    const TdxCommandUIStateReference state(
        new TdxDefaultValueBasedCommandUIState<TdxTableCellsParameters>(TdxTableCellsParameters(c.Operation)));
    command.ForceExecute(state.Get());
    EXPECT_EQ(Table().Rows().Count(), c.Rows);
    EXPECT_EQ(Table().Rows().GetItem(1)->Cells().Count(), c.CellsInRow1);
    // An insertion leaves the new cells selected, so the caret goes back into a single cell before
    // the next case.
    CaretInCell(Cell(2, 1));
  }
}

}  // namespace
}  // namespace velmo::test
