/*
 * Drives the dialogs for inserting a table, splitting cells, and inserting or deleting cells, and
 * checks their texts, their input limits and their effect on the document. Some tests build a form
 * directly, initialize it and inspect its controller. The others queue a script with WhenShown and
 * then execute a command, which shows the form and applies what the script confirmed. The second
 * kind reads the result from the table in FTable and compares the history count with one taken
 * before the command. Refused input is collected in Messages, which the fixture's tests read
 * through Warnings.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertTableForm.h"

#include "commands/zaDiveDizu.Commands.Tables.Insert.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InsertDeleteCellsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SplitCellsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace velmo::test {
namespace {

// Adds a table, a cell selection and a standalone split form to the paragraph dialog fixture.
// SetTable must run before CellAt or SelectCells, since both go through FTable.
class TableCountDialogsTest : public TParagraphDialogsTest {
protected:
  // Replaces the text first and then inserts the table at position 0, so the table stands in front
  // of the "x". FTable is assigned inside the update and points into the document.
  void SetTable(int32_t ARows, int32_t ACells) {
    SetText(u"x");
    InModelUpdate([&] { FTable = MainStory().InsertTable(0, ARows, ACells); });
  }
  TdxTableCell* CellAt(int32_t ARow, int32_t ACell) const {
    return FTable->Rows().GetItem(ARow)->Cells().GetItem(ACell);
  }
  // The two cells are opposite ends of the selection. Passing the same cell twice, as (0, 0, 0, 0)
  // does, selects just that cell.
  void SelectCells(int32_t ARow1, int32_t ACell1, int32_t ARow2, int32_t ACell2) {
    InModelUpdate([&] {
      Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(CellAt(ARow1, ACell1),
                                                                                   CellAt(ARow2, ACell2));
    });
  }
  // Keeps only the second member of each recorded pair, the message text, in the order the
  // warnings came.
  std::vector<std::u16string> Warnings() const {
    std::vector<std::u16string> result;
    for (const auto& warning : Messages->Warned) result.push_back(warning.second);
    return result;
  }
  // A split form on its own, for the given proposal.
  TzaDiveDizuSplitTableCellsDialogForm& OpenSplit(int32_t AColumns, int32_t ARows, bool AMerge, int32_t AMerged,
                                                  bool ASquare = true) {
    // The proposal is columns, rows, whether to merge first, and the merged row count from which
    // the allowed divisors are worked out. ASquare is set separately because it is not a
    // constructor argument.
    TdxSplitTableCellsParameters parameters(AColumns, ARows, AMerge, AMerged);
    parameters.SetIsSelectedCellsSquare(ASquare);
    // The fixture owns the form, so the returned reference stays valid until the next OpenSplit or
    // the end of the test.
    FSplitForm = std::make_unique<TzaDiveDizuSplitTableCellsDialogForm>(Control);
    FSplitForm->Initialize(TdxSplitTableCellsFormControllerParameters(Control, parameters));
    FSplitForm->show();
    ProcessEvents();
    return *FSplitForm;
  }

  // Not owned: the table belongs to the document. It is null until SetTable has run.
  TdxTable* FTable = nullptr;
  std::unique_ptr<TzaDiveDizuSplitTableCellsDialogForm> FSplitForm;
};

// ---- Insert Table ----

TEST_F(TableCountDialogsTest, InsertTableShowsItsTextsAndInsertsTheTypedCountsAsOneUndoStep) {
  SetText(u"x");
  // Taken after SetText, so that the difference at the end counts the insertion alone.
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuInsertTableForm>([](TzaDiveDizuInsertTableForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Insert Table"));
    EXPECT_EQ(AForm.lblTableSize->text(), QStringLiteral("Table Size"));
    EXPECT_EQ(AForm.liColumns->text(), QStringLiteral("Number of &columns:"));
    EXPECT_EQ(AForm.liRows->text(), QStringLiteral("Number of &rows:"));
    EXPECT_EQ(AForm.btnOk->text(), QStringLiteral("OK"));
    // The two counts differ, so swapped rows and columns would show up in the checks on the
    // resulting table.
    Type(AForm.edtColumns, QStringLiteral("4"));
    Type(AForm.edtRows, QStringLiteral("3"));
    AForm.btnOk->click();
  });
  TdxInsertTableCommand(Control).Execute();
  ASSERT_EQ(MainStory().GetTables().GetCount(), 1);
  TdxTable& table = *MainStory().GetTables().GetFirst();
  EXPECT_EQ(table.Rows().Count(), 3);
  EXPECT_EQ(table.Rows().GetItem(0)->Cells().Count(), 4);
  EXPECT_EQ(History().GetCount(), steps + 1);
  EXPECT_TRUE(Messages->Warned.empty());
}

TEST_F(TableCountDialogsTest, ACancelledInsertTableInsertsNothing) {
  SetText(u"x");
  WhenShown<TzaDiveDizuInsertTableForm>([](TzaDiveDizuInsertTableForm& AForm) {
    Type(AForm.edtColumns, QStringLiteral("4"));
    AForm.btnCancel->click();
  });
  TdxInsertTableCommand(Control).Execute();
  EXPECT_EQ(MainStory().GetTables().GetCount(), 0);
}

TEST_F(TableCountDialogsTest, InsertTableRefusesCountsOutsideItsRangesAndKeepsTheLastValidOnes) {
  struct TCase {
    bool Columns;
    QString Text;
    int32_t Expected;
    std::vector<std::u16string> Warned;
  };
  // Each keystroke is checked by itself, so a refused one leaves the value reached before it. For
  // "64" the 6 is accepted and the 4 would pass 63, which leaves 6. "0" is refused at once, which
  // leaves the initial 5. For "32768" the first four digits stand as 3276 and the last one is
  // refused.
  const TCase cases[]{
      {true, QStringLiteral("63"), 63, {}},
      {true, QStringLiteral("64"), 6, {u"The number must be between 1 and 63."}},
      {true, QStringLiteral("0"), 5, {u"The number must be between 1 and 63."}},
      {false, QStringLiteral("32767"), 32767, {}},
      {false, QStringLiteral("32768"), 3276, {u"The number must be between 1 and 32767."}},
  };
  for (const TCase& test : cases) {
    // The message recorder outlives the loop's forms, so warnings from the previous case would
    // otherwise be counted again.
    Messages->Warned.clear();
    TzaDiveDizuInsertTableForm form(Control);
    // The parameters are rows first, then columns: 2 rows and 5 columns. That 5 is what the "0"
    // case falls back to.
    form.Initialize(TdxInsertTableFormControllerParameters(Control, TdxCreateTableParameters(2, 5)));
    form.show();
    Type(test.Columns ? form.edtColumns : form.edtRows, test.Text);
    const TdxInsertTableFormController& controller = form.InsertTableController();
    EXPECT_EQ(test.Columns ? controller.ColumnCount() : controller.RowCount(), test.Expected) << test.Text.toStdString();
    EXPECT_EQ(Warnings(), test.Warned) << test.Text.toStdString();
  }
}

TEST_F(TableCountDialogsTest, CountEditorsSwallowSignsAndExponents) {
  TzaDiveDizuInsertTableForm form(Control);
  form.Initialize(TdxInsertTableFormControllerParameters(Control, TdxCreateTableParameters(2, 5)));
  form.show();
  // The minus sign and both letters are dropped without ending the input, so "-1e2E" leaves the
  // digits 1 and 2, and the controller sees 12 columns.
  Type(form.edtColumns, QStringLiteral("-1e2E"));
  EXPECT_EQ(TextOf(form.edtColumns), QStringLiteral("12"));
  EXPECT_EQ(form.InsertTableController().ColumnCount(), 12);
}

// ---- Split Cells ----

TEST_F(TableCountDialogsTest, SplitAllowsOnlyDivisorsOfTheMergedRowCount) {
  // Six merged rows can be split evenly into 1, 2, 3 or 6 rows, and the editor's maximum is the
  // largest of these.
  TzaDiveDizuSplitTableCellsDialogForm& form = OpenSplit(2, 6, true, 6);
  EXPECT_EQ(form.SplitController().AllowedRowsCount(), (std::vector<int32_t>{1, 2, 3, 6}));
  EXPECT_EQ(form.edtNumberOfRows->MaxValue(), 6);
  for (const int32_t rows : {1, 2, 3, 6}) {
    Type(form.edtNumberOfRows, QString::number(rows));
    EXPECT_TRUE(form.IsRowsCountValid()) << rows;
  }
  EXPECT_TRUE(Messages->Warned.empty());
  // 4 is within the maximum of 6 but does not divide it, so the range check alone would let it
  // through. The divisor rule warns as soon as it is typed.
  Type(form.edtNumberOfRows, QStringLiteral("4"));
  EXPECT_FALSE(form.IsRowsCountValid());
  EXPECT_EQ(Warnings(), std::vector<std::u16string>{u"The number must be a divisor of 6."});
  // Cleared so that the next check sees only the warning raised by OK itself. The form must also
  // stay open, because the count is still invalid.
  Messages->Warned.clear();
  form.btnOk->click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Warnings(), std::vector<std::u16string>{u"The number must be a divisor of 6."});
}

TEST_F(TableCountDialogsTest, TheAllowedRowCountsAreOneAndTheDivisorsInOrder) {
  // The list always starts with 1 and ends with the merged count, so a prime such as 7 gives just
  // 1 and 7.
  const std::pair<int32_t, std::vector<int32_t>> cases[]{{12, {1, 2, 3, 4, 6, 12}}, {7, {1, 7}}, {2, {1, 2}}};
  for (const auto& [merged, expected] : cases) {
    TdxSplitTableCellsFormControllerParameters parameters(Control, TdxSplitTableCellsParameters(2, 1, true, merged));
    EXPECT_EQ(TdxSplitTableCellsFormController(parameters).CalculateAllowedRowsCount(), expected) << merged;
  }
  // With a single merged row the result is empty, not a list holding only 1, so callers must test
  // it before use.
  TdxSplitTableCellsFormControllerParameters single(Control, TdxSplitTableCellsParameters(2, 1, true, 1));
  EXPECT_FALSE(TdxSplitTableCellsFormController(single).CalculateAllowedRowsCount());
}

TEST_F(TableCountDialogsTest, ASelectionThatIsNoRectangleFixesTheRowsAtOne) {
  // Two rows are proposed and the merged count would allow them, but the last argument marks the
  // selection as not square. The row count is then forced to 1 and its editor disabled.
  TzaDiveDizuSplitTableCellsDialogForm& form = OpenSplit(3, 2, true, 2, false);
  EXPECT_EQ(TextOf(form.edtNumberOfRows), QStringLiteral("1"));
  EXPECT_FALSE(form.edtNumberOfRows->isEnabled());
  EXPECT_EQ(form.SplitController().RowsCount(), 1);
}

TEST_F(TableCountDialogsTest, ClearingMergeProposesTwoColumnsOfOneRowAndCheckingRestoresTheProposal) {
  TzaDiveDizuSplitTableCellsDialogForm& form = OpenSplit(6, 2, true, 2);
  EXPECT_EQ(form.cbMergeBeforeSplit->text(), QStringLiteral("Merge cells before split"));
  EXPECT_TRUE(form.cbMergeBeforeSplit->isEnabled());
  // Without merging, the proposal of 6 columns and 2 rows gives way to 2 columns and 1 row. The
  // original numbers have to be remembered, because checking the box again must bring back 6 and
  // 2.
  form.cbMergeBeforeSplit->click();
  EXPECT_EQ(TextOf(form.edtNumberOfColumns), QStringLiteral("2"));
  EXPECT_EQ(TextOf(form.edtNumberOfRows), QStringLiteral("1"));
  EXPECT_FALSE(form.edtNumberOfRows->isEnabled());
  EXPECT_FALSE(form.SplitController().MergeCellsBeforeSplit());
  EXPECT_EQ(form.SplitController().ColumnsCount(), 2);
  form.cbMergeBeforeSplit->click();
  EXPECT_EQ(TextOf(form.edtNumberOfColumns), QStringLiteral("6"));
  EXPECT_EQ(TextOf(form.edtNumberOfRows), QStringLiteral("2"));
  EXPECT_TRUE(form.edtNumberOfRows->isEnabled());
  EXPECT_TRUE(form.SplitController().MergeCellsBeforeSplit());
}

TEST_F(TableCountDialogsTest, ASplitWithoutMergingCannotBeSwitchedToMerging) {
  // When the proposal itself does not merge, the check box is both cleared and disabled, so the
  // click that restores merging in the previous test is not available here.
  TzaDiveDizuSplitTableCellsDialogForm& form = OpenSplit(2, 1, false, 1);
  EXPECT_FALSE(form.cbMergeBeforeSplit->isChecked());
  EXPECT_FALSE(form.cbMergeBeforeSplit->isEnabled());
}

TEST_F(TableCountDialogsTest, AConfirmedSplitDialogSplitsTheCellAsOneUndoStep) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuSplitTableCellsDialogForm>([](TzaDiveDizuSplitTableCellsDialogForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Split Cells"));
    // Only the selected cell is split: its 3 parts and the untouched neighbour make the 4 cells
    // expected in row 0.
    Type(AForm.edtNumberOfColumns, QStringLiteral("3"));
    AForm.btnOk->click();
  });
  TdxShowSplitTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 4);
  EXPECT_EQ(History().GetCount(), steps + 1);
}

TEST_F(TableCountDialogsTest, ACancelledSplitDialogChangesNothing) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  WhenShown<TzaDiveDizuSplitTableCellsDialogForm>(
      [](TzaDiveDizuSplitTableCellsDialogForm& AForm) { AForm.btnCancel->click(); });
  TdxShowSplitTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 2);
}

// ---- Insert and Delete Cells ----

TEST_F(TableCountDialogsTest, TheCellsDialogsReadAsTabled) {
  // Form and parameters are held through their base classes so that one loop can initialize and
  // read both dialogs.
  struct TCase {
    std::unique_ptr<TzaDiveDizuCustomInsertDeleteTableCellsDialogForm> Form;
    std::unique_ptr<TdxFormControllerParameters> Parameters;
    QStringList Texts;
  };
  const TdxTableCellsParameters cells(TdxTableCellOperation::ShiftToTheHorizontally);
  TCase cases[2];
  // Both dialogs share the same radio buttons, whose names follow the delete wording. In the
  // insert form the ShiftLeft button reads "right", ShiftUp reads "down", and the two Delete
  // buttons insert.
  cases[0] = {std::make_unique<TzaDiveDizuInsertTableCellsDialogForm>(Control),
              std::make_unique<TdxInsertTableCellsFormControllerParameters>(Control, cells),
              {"Insert Cells", "Shift cells r&ight", "Shift cells &down", "Insert entire &row",
               "Insert entire &column"}};
  cases[1] = {std::make_unique<TzaDiveDizuDeleteTableCellsDialogForm>(Control),
              std::make_unique<TdxDeleteTableCellsFormControllerParameters>(Control, cells),
              {"Delete Cells", "Shift cells &left", "Shift cells &up", "Delete entire &row", "Delete entire &column"}};
  for (TCase& test : cases) {
    test.Form->Initialize(*test.Parameters);
    const QStringList texts{test.Form->windowTitle(), test.Form->rbCellOperationShiftLeft->text(),
                            test.Form->rbCellOperationShiftUp->text(), test.Form->rbCellOperationDeleteRow->text(),
                            test.Form->rbCellOperationDeleteColumn->text()};
    EXPECT_EQ(texts, test.Texts);
  }
}

TEST_F(TableCountDialogsTest, DoubleClickingDeleteEntireRowClosesWithThatOperation) {
  SetTable(3, 2);
  SelectCells(1, 0, 1, 0);
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuDeleteTableCellsDialogForm>([](TzaDiveDizuDeleteTableCellsDialogForm& AForm) {
    EXPECT_TRUE(AForm.rbCellOperationShiftLeft->isChecked());
    // The double click both picks the operation and accepts the dialog, so the form is already
    // hidden when the next line runs. The point near the left edge hits the button itself, whereas
    // the default centre of a wide widget may lie beyond its label.
    QTest::mouseDClick(AForm.rbCellOperationDeleteRow, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(AForm.isVisible());
  });
  TdxShowDeleteTableCellsFormCommand(Control).Execute();
  // Deleting the middle of three rows leaves two, and the remaining rows keep both of their cells,
  // which rules out a shift of cells.
  EXPECT_EQ(FTable->Rows().Count(), 2);
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 2);
  EXPECT_EQ(History().GetCount(), steps + 1);
}

TEST_F(TableCountDialogsTest, AChosenInsertOperationRunsOnOkAndCancelRunsNothing) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  // A column insertion is chosen before cancelling, so an operation that ran despite the cancel
  // would change the cell count. ShiftUp, the "down" choice in this form, is the one preselected.
  WhenShown<TzaDiveDizuInsertTableCellsDialogForm>([](TzaDiveDizuInsertTableCellsDialogForm& AForm) {
    EXPECT_TRUE(AForm.rbCellOperationShiftUp->isChecked());
    QTest::mouseClick(AForm.rbCellOperationDeleteColumn, Qt::LeftButton, {}, QPoint(6, 6));
    AForm.btnCancel->click();
  });
  TdxShowInsertTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 2);
  // Each script serves one showing of the form, so the second command needs its own. The column
  // operation reaches past the selected cell: both rows grow from 2 to 3 cells.
  WhenShown<TzaDiveDizuInsertTableCellsDialogForm>([](TzaDiveDizuInsertTableCellsDialogForm& AForm) {
    QTest::mouseClick(AForm.rbCellOperationDeleteColumn, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(AForm.CellsController().CellOperations(), TdxTableCellOperation::ColumnOperation);
    AForm.btnOk->click();
  });
  TdxShowInsertTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 3);
  EXPECT_EQ(FTable->Rows().GetItem(1)->Cells().Count(), 3);
}

}  // namespace
}  // namespace velmo::test
