/*
 * Opens the table options and cell options dialogs on a table of two rows and two cells per row,
 * and checks both what they show and what OK writes. Values that differ among rows or cells appear
 * as an empty box or a partly checked one, and a box left in that state must not overwrite them.
 * Besides the values, tests look at the use flags, which tell whether a table, row or cell carries
 * a setting of its own. Lengths are entered in points, and 20 model units make one point, so "10"
 * is stored as 200.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOptionsForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.CellOptionsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"

#include <QLabel>
#include <QPushButton>

namespace velmo::test {
namespace {

constexpr TdxWidthUnitType MU = TdxWidthUnitType::ModelUnits;

// FTable is a plain pointer to the table in the document, so it is valid only while that table
// exists. The forms are owned here, one of each kind at a time.
class TableOptionsDialogsTest : public TParagraphDialogsTest {
protected:
  void SetUp() override {
    TParagraphDialogsTest::SetUp();
    // The texts in the edit boxes depend on this unit; the expected "1 pt" and the typed numbers
    // hold only for points.
    Control->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Point);
    SetText(u"x");
    InModelUpdate([&] { FTable = MainStory().InsertTable(0, 2, 2); });
  }
  TdxTableRow& Row(int32_t AIndex) const { return *FTable->Rows().GetItem(AIndex); }
  TdxTableCell& Cell(int32_t ARow, int32_t ACell) const { return *Row(ARow).Cells().GetItem(ACell); }
  template <class F>
  void Change(F AAction) {
    InModelUpdate(AAction);
  }
  static void Set(TdxWidthUnit& AUnit, int32_t AValue) { AUnit.CopyFrom(TdxWidthUnitInfo(MU, AValue)); }
  // The table takes the first row's value, so equal arguments give one uniform spacing and
  // different ones a mixed state. The values are stored ones, half of what the dialog shows.
  void SetRowSpacings(int32_t AFirst, int32_t ASecond) {
    Change([&] {
      Set(FTable->Properties().CellSpacing(), AFirst);
      Set(Row(0).Properties().CellSpacing(), AFirst);
      Set(Row(1).Properties().CellSpacing(), ASecond);
    });
  }
  TzaDiveDizuTableOptionsDialogForm& OpenTableOptions() {
    // Opening again destroys the earlier form of this kind, so a reference returned before must
    // not be used after that.
    FTableForm = std::make_unique<TzaDiveDizuTableOptionsDialogForm>(Control);
    FTableForm->Initialize(TdxTableOptionsFormControllerParameters(Control, FTable));
    FTableForm->show();
    ProcessEvents();
    return *FTableForm;
  }
  TzaDiveDizuTableCellOptionsDialogForm& OpenCellOptions(const TdxTableCellList& ACells) {
    FCellForm = std::make_unique<TzaDiveDizuTableCellOptionsDialogForm>(Control);
    FCellForm->Initialize(TdxTableCellOptionsFormControllerParameters(Control, ACells));
    FCellForm->show();
    ProcessEvents();
    return *FCellForm;
  }
  // Presses OK and tells whether the document got exactly one undo step.
  template <class TForm>
  bool PressOkAsOneStep(TForm& AForm) {
    // Taken right before OK, so changes made while preparing the table do not count. A closed
    // dialog is checked on its own; the result tells whether exactly one step was added.
    const int32_t steps = History().GetCount();
    AForm.btnOk->click();
    EXPECT_FALSE(AForm.isVisible());
    return History().GetCount() == steps + 1;
  }
  std::vector<int32_t> RowSpacings() const {
    return {Row(0).Properties().CellSpacing().GetValue(), Row(1).Properties().CellSpacing().GetValue()};
  }

  TdxTable* FTable = nullptr;
  std::unique_ptr<TzaDiveDizuTableOptionsDialogForm> FTableForm;
  std::unique_ptr<TzaDiveDizuTableCellOptionsDialogForm> FCellForm;
};

// ---- Table Options ----

TEST_F(TableOptionsDialogsTest, TableOptionsShowsItsTexts) {
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Table Options"));
  EXPECT_EQ(form.lblMargins->text(), QStringLiteral("Default cell margins"));
  EXPECT_EQ(form.lciTopMargin->text(), QStringLiteral("&Top:"));
  EXPECT_EQ(form.lciBottomMargin->text(), QStringLiteral("&Bottom:"));
  EXPECT_EQ(form.cbAllowCellSpacing->text(), QStringLiteral("Allow &spacing between cells"));
  EXPECT_EQ(form.cbResizeToFitContent->text(), QStringLiteral("Automatically resi&ze to fit contents"));
  EXPECT_EQ(form.btnCancel->text(), QStringLiteral("Cancel"));
}

TEST_F(TableOptionsDialogsTest, MixedSpacingOpensCheckedAndEmptyAndUncheckingChangesNoSpacing) {
  // Rows at 100 and 50 have no common value, so the box is empty.
  SetRowSpacings(100, 50);
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  EXPECT_TRUE(form.cbAllowCellSpacing->isChecked());
  EXPECT_EQ(TextOf(form.edtSpacingBetweenCells), QString());
  // Unchecking a uniform spacing resets it, but here there was no common value to remove, so both
  // rows and the table keep theirs.
  form.cbAllowCellSpacing->click();
  form.btnOk->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(RowSpacings(), (std::vector<int32_t>{100, 50}));
  EXPECT_EQ(FTable->Properties().CellSpacing().GetValue(), 100);
}

TEST_F(TableOptionsDialogsTest, NoSpacingOpensUncheckedAndCheckingProposesOnePoint) {
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  EXPECT_FALSE(form.cbAllowCellSpacing->isChecked());
  EXPECT_FALSE(form.edtSpacingBetweenCells->isEnabled());
  form.cbAllowCellSpacing->click();
  EXPECT_EQ(TextOf(form.edtSpacingBetweenCells), QStringLiteral("1 pt"));
  // The controller holds the spacing as shown, 1 point or 20 units; it is not halved until it is
  // written.
  EXPECT_EQ(form.TableOptionsController().CellSpacing, 20);
  EXPECT_TRUE(form.edtSpacingBetweenCells->isEnabled());
}

TEST_F(TableOptionsDialogsTest, TheSpacingShowsTwiceTheStoredValueAndAnEnteredOneIsHalvedIntoEveryRow) {
  SetRowSpacings(100, 100);
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  // The stored 100 is doubled to 200, which is 10 points.
  EXPECT_EQ(TextOf(form.edtSpacingBetweenCells), QStringLiteral("10 pt"));
  // 7.5 points, typed with a decimal comma, are 150 units in the controller and 75 in the table
  // and in both rows.
  Type(form.edtSpacingBetweenCells, QStringLiteral("7,5"));
  EXPECT_EQ(form.TableOptionsController().CellSpacing, 150);
  EXPECT_TRUE(PressOkAsOneStep(form));
  EXPECT_EQ(FTable->Properties().CellSpacing().GetValue(), 75);
  EXPECT_EQ(RowSpacings(), (std::vector<int32_t>{75, 75}));
}

TEST_F(TableOptionsDialogsTest, UncheckingAUniformSpacingResetsTheTableAndTheRowsThatCarriedTheirOwn) {
  SetRowSpacings(100, 100);
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  form.cbAllowCellSpacing->click();
  EXPECT_TRUE(PressOkAsOneStep(form));
  EXPECT_EQ(FTable->Properties().CellSpacing().GetValue(), 0);
  // A value of 0 alone could still be a spacing set on purpose. The cleared flag shows that the
  // table no longer carries one, and the same is checked for both rows.
  EXPECT_FALSE(FTable->Properties().GetUse(TdxTablePropertiesOptions::MaskUseCellSpacing));
  EXPECT_EQ(RowSpacings(), (std::vector<int32_t>{0, 0}));
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_FALSE(Row(i).Properties().GetUse(TdxTableRowPropertiesOptions::MaskUseCellSpacing)) << i;
}

TEST_F(TableOptionsDialogsTest, ATypedMarginOverridesTheRowExceptionsForThatSideOnly) {
  Change([&] {
    Set(FTable->Properties().CellMargins().Left(), 100);
    // Row 0 now differs from the table on the left, 300 against 100, and has its own 40 at the
    // top, so both boxes open empty.
    Set(Row(0).TablePropertiesException().CellMargins().Left(), 300);
    Set(Row(0).TablePropertiesException().CellMargins().Top(), 40);
  });
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  EXPECT_EQ(TextOf(form.edtLeftMargin), QString());
  EXPECT_EQ(TextOf(form.edtTopMargin), QString());
  // 10 points become 200 on the table. The left exception of row 0 has to lose its flag, or the
  // row would go on using 300; the top box stays empty, so that exception keeps its flag and its
  // 40.
  Type(form.edtLeftMargin, QStringLiteral("10"));
  EXPECT_TRUE(PressOkAsOneStep(form));
  EXPECT_EQ(FTable->Properties().CellMargins().Left().GetValue(), 200);
  const TdxTableProperties& exception = Row(0).TablePropertiesException();
  EXPECT_FALSE(exception.GetUse(TdxTablePropertiesOptions::MaskUseLeftMargin));
  EXPECT_TRUE(exception.GetUse(TdxTablePropertiesOptions::MaskUseTopMargin));
  EXPECT_EQ(exception.CellMargins().Top().GetValue(), 40);
}

TEST_F(TableOptionsDialogsTest, AMarginOutOfRangeKeepsTheDialogOpenAndCancelChangesNothing) {
  TzaDiveDizuTableOptionsDialogForm& form = OpenTableOptions();
  // 2000 points exceed the limit of 1584, so OK reports an error and leaves the dialog open for a
  // correction.
  Type(form.edtTopMargin, QStringLiteral("2000"));
  form.btnOk->click();
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(Messages->Errors.size(), 1u);
  EXPECT_EQ(Messages->Errors[0].second, u"The measurement must be between 0 pt and 1584 pt.");
  Type(form.edtTopMargin, QStringLiteral("20"));
  form.btnCancel->click();
  // 20 points would be stored as 400, so any other value shows that Cancel did not write the
  // accepted entry.
  EXPECT_NE(FTable->Properties().CellMargins().Top().GetValue(), 400);
}

// ---- Cell Options ----

TEST_F(TableOptionsDialogsTest, CellOptionsShowsMixedSidesEmptyAndWritesOnlyTheSidesFilledIn) {
  Change([&] {
    Set(Cell(0, 0).Properties().CellMargins().Left(), 100);
    Set(Cell(0, 1).Properties().CellMargins().Left(), 200);
  });
  TzaDiveDizuTableCellOptionsDialogForm& form = OpenCellOptions({&Cell(0, 0), &Cell(0, 1)});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cell Options"));
  EXPECT_EQ(form.cbSameAsWholeTable->text(), QStringLiteral("&Same as the whole table"));
  EXPECT_FALSE(form.cbSameAsWholeTable->isChecked());
  EXPECT_EQ(TextOf(form.edtLeftMargin), QString());
  // Margins are not halved as the spacing is: 15 points become 300 in both cells. The left box
  // stays empty, so the cells keep 100 and 200.
  Type(form.edtRightMargin, QStringLiteral("15"));
  EXPECT_TRUE(PressOkAsOneStep(form));
  EXPECT_EQ(Cell(0, 0).GetActualLeftMargin().GetValue(), 100);
  EXPECT_EQ(Cell(0, 1).GetActualLeftMargin().GetValue(), 200);
  EXPECT_EQ(Cell(0, 0).GetActualRightMargin().GetValue(), 300);
  EXPECT_EQ(Cell(0, 1).GetActualRightMargin().GetValue(), 300);
}

TEST_F(TableOptionsDialogsTest, SameAsTheWholeTableWritesTheDefaultMarginsAndClearsTheFlags) {
  // One cell has a margin of its own and the other none, and both must end in the same state.
  Change([&] { Set(Cell(0, 0).Properties().CellMargins().Left(), 100); });
  TzaDiveDizuTableCellOptionsDialogForm& form = OpenCellOptions({&Cell(0, 0), &Cell(0, 1)});
  EXPECT_TRUE(form.edtLeftMargin->isEnabled());
  // The box starts unchecked because of that one margin; checking it disables the margin boxes,
  // since their values no longer apply.
  form.cbSameAsWholeTable->click();
  EXPECT_FALSE(form.edtLeftMargin->isEnabled());
  EXPECT_TRUE(PressOkAsOneStep(form));
  const int32_t defaultLeft = Model().GetDefaultTableCellProperties().CellMargins().Left().GetValue();
  for (TdxTableCell* cell : {&Cell(0, 0), &Cell(0, 1)}) {
    // The default value is written and the flag cleared, so the cell stops overriding the table's
    // margin even though a number is stored.
    EXPECT_EQ(cell->Properties().CellMargins().Left().GetValue(), defaultLeft);
    EXPECT_FALSE(cell->Properties().GetUse(TdxTableCellPropertiesOptions::MaskUseLeftMargin));
  }
}

TEST_F(TableOptionsDialogsTest, WrapTextShowsTheNegatedNoWrapAndAGreyBoxLeavesEachFlag) {
  Change([&] { Cell(0, 0).Properties().SetNoWrap(true); });
  TzaDiveDizuTableCellOptionsDialogForm& form = OpenCellOptions({&Cell(0, 0), &Cell(0, 1)});
  // The box shows the opposite of the no-wrap flag. One cell has the flag and the other does not,
  // so the box is partly checked, and OK must leave both flags as they are.
  EXPECT_EQ(form.cbWrapText->checkState(), Qt::PartiallyChecked);
  form.btnOk->click();
  EXPECT_TRUE(Cell(0, 0).Properties().GetNoWrap());
  EXPECT_FALSE(Cell(0, 1).Properties().GetNoWrap());
  // This replaces the form opened above, so the earlier reference is no longer valid from here on.
  TzaDiveDizuTableCellOptionsDialogForm& single = OpenCellOptions({&Cell(0, 0)});
  EXPECT_EQ(single.cbWrapText->checkState(), Qt::Unchecked);
  // With one cell the state is definite: no-wrap is set, so the box is unchecked, and checking it
  // clears the flag.
  single.cbWrapText->click();
  EXPECT_TRUE(PressOkAsOneStep(single));
  EXPECT_FALSE(Cell(0, 0).Properties().GetNoWrap());
}

}  // namespace
}  // namespace velmo::test
