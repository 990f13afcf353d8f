/*
 * Drives the table properties dialog over a table of three rows and two columns, and checks what
 * its pages show and what OK, Cancel and the dialogs opened from it leave in the document. A test
 * prepares the model in InModelUpdate, calls Open with a block of cells, works the widgets, and
 * then reads the table, row and cell properties or the undo count back. The form sits between the
 * two: its controller holds the values being edited, and Controller can be used only once Open has
 * made a form. Percent expectations are computed from ColumnWidth, so they follow the page of the
 * test document.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.CellOptionsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOptionsForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>

#include <limits>

namespace velmo::test {
namespace {

using W = TdxWidthUnitType;
using A = TzaDiveDizuTableRowAlignment;

class TablePropertiesDialogTest : public TParagraphDialogsTest {
protected:
  // The unit is set before a form opens, since the width editors show their text in it: 4000 model
  // units read "200 pt", 20 units to a point.
  void SetUp() override {
    TParagraphDialogsTest::SetUp();
    Control->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Point);
    SetText(u"x");
    InModelUpdate([&] { FTable = MainStory().InsertTable(0, 3, 2); });
  }
  // The border handler is not tied to the fixture object and its lambda refers to locals of one
  // test, so it is cleared here before another test can reach it.
  void TearDown() override {
    SetShowBorderShadingFormHandler(nullptr);
    TParagraphDialogsTest::TearDown();
  }
  TdxTableRow& Row(int32_t AIndex) const { return *FTable->Rows().GetItem(AIndex); }
  TdxTableCell& Cell(int32_t ARow, int32_t ACell) const { return *Row(ARow).Cells().GetItem(ACell); }
  static void SetWidth(TdxWidthUnit& AUnit, W AType, int32_t AValue) { AUnit.CopyFrom(TdxWidthUnitInfo(AType, AValue)); }
  // The form on the cells of rows ARow1..ARow2, columns ACell1..ACell2.
  TzaDiveDizuTablePropertiesDialogForm& Open(int32_t ARow1, int32_t ACell1, int32_t ARow2, int32_t ACell2) {
    // The controller parameters take a bare pointer to the cells, so the fixture owns the
    // collection while the form is in use.
    FCells = std::make_unique<TdxSelectedCellsCollection>();
    // Both ends are included: Open(0, 0, 1, 0) adds one entry for row 0 and one for row 1, each
    // holding column 0 alone.
    for (int32_t r = ARow1; r <= ARow2; ++r) FCells->AddSelectedCells(&Row(r), ACell1, ACell2);
    FForm = std::make_unique<TzaDiveDizuTablePropertiesDialogForm>(Control);
    FForm->Initialize(TdxTablePropertiesFormControllerParameters(Control, FCells.get()));
    FForm->show();
    ProcessEvents();
    return *FForm;
  }
  // Dereferences FForm, so Open must have run first; after a second Open it gives the controller
  // of the new form.
  TdxTablePropertiesFormController& Controller() const { return FForm->TablePropertiesController(); }
  // The width of the first text column of the only section, from its page and margins.
  int32_t ColumnWidth() const {
    const TdxSection& section = *Model().GetSections()->GetItem(0);
    return section.Page().GetWidth() - section.Margins().GetLeft() - section.Margins().GetRight();
  }

  TdxTable* FTable = nullptr;
  std::unique_ptr<TdxSelectedCellsCollection> FCells;
  std::unique_ptr<TzaDiveDizuTablePropertiesDialogForm> FForm;
};

TEST_F(TablePropertiesDialogTest, ShowsItsPagesAndTexts) {
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Table Properties"));
  // The tabs are read by index, so the comparison fixes their order as well as their captions.
  const QStringList pages{form.Pages->tabText(0), form.Pages->tabText(1), form.Pages->tabText(2),
                          form.Pages->tabText(3)};
  EXPECT_EQ(pages, (QStringList{"&Table", "&Row", "Col&umn", "C&ell"}));
  EXPECT_EQ(form.btnBorder->text(), QStringLiteral("Borders and Shading..."));
  EXPECT_EQ(form.cbSpecifyHeight->text(), QStringLiteral("&Specify height:"));
  EXPECT_EQ(form.rgTableAlignmenRight->text(), QStringLiteral("Rig&ht"));
  EXPECT_EQ(form.cmbTableWidthType->itemText(0), QStringLiteral("Percent"));
  EXPECT_EQ(form.cmbTableWidthType->itemText(1), QStringLiteral("Points"));
  EXPECT_EQ(form.cmbRowHeightType->itemText(0), QStringLiteral("Exactly"));
  EXPECT_EQ(form.cmbRowHeightType->itemText(1), QStringLiteral("At least"));
}

// A label's access key works only through the editor it names; without one Qt shows the "&".
TEST_F(TablePropertiesDialogTest, EveryLabelWithAnAccessKeyFocusesItsEditor) {
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  int withKey = 0;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    // A label counts when an ampersand is followed by some other character, as in "&Indent"; plain
    // labels need no editor and are passed over.
    if (!label->text().contains(QRegularExpression("&[^&]"))) continue;
    ++withKey;
    EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
  }
  // Without this count the loop would also pass when no label matched.
  EXPECT_EQ(withKey, 5);  // "&Measure in:" on three pages, "&Indent from left:", "Row height &is:"
}

TEST_F(TablePropertiesDialogTest, MixedCellWidthsShowGreyAndOkLeavesEveryWidthAsOneUndoStep) {
  InModelUpdate([&] {
    SetWidth(Cell(0, 0).Properties().PreferredWidth(), W::ModelUnits, 1000);
    SetWidth(Cell(0, 1).Properties().PreferredWidth(), W::ModelUnits, 2000);
  });
  // The block spans both cells of row 0, so the form meets 1000 and 2000 at once and has no single
  // width to show.
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 1);
  EXPECT_EQ(form.cbCellPreferredWidth->checkState(), Qt::PartiallyChecked);
  const int32_t steps = History().GetCount();
  form.btnOk->click();
  EXPECT_FALSE(form.isVisible());
  // An OK that changes nothing may add one step or none, so only the upper bound is checked.
  EXPECT_LE(History().GetCount(), steps + 1);
  EXPECT_EQ(Cell(0, 0).Properties().PreferredWidth().GetValue(), 1000);
  EXPECT_EQ(Cell(0, 1).Properties().PreferredWidth().GetValue(), 2000);
}

TEST_F(TablePropertiesDialogTest, DifferentRowHeightsGreySpecifyHeightAndAHeightOfZeroIsNone) {
  InModelUpdate([&] { Row(0).Properties().Height().CopyFrom(TdxHeightUnitInfo(300, TdxHeightUnitType::Exact)); });
  // Row 0 is exactly 300 high and row 1 has no height set, so a form over both rows can show
  // neither state.
  EXPECT_EQ(Open(0, 0, 1, 0).cbSpecifyHeight->checkState(), Qt::PartiallyChecked);
  // The type alone does not count as a height: with Exact and a value of 0, row 1 opens with the
  // box clear and its editor disabled.
  InModelUpdate([&] { Row(1).Properties().Height().CopyFrom(TdxHeightUnitInfo(0, TdxHeightUnitType::Exact)); });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(1, 0, 1, 0);
  EXPECT_EQ(form.cbSpecifyHeight->checkState(), Qt::Unchecked);
  EXPECT_FALSE(form.seHeight->isEnabled());
}

TEST_F(TablePropertiesDialogTest, PercentIsWholePercentOfTheFirstColumnWithItsLimits) {
  InModelUpdate([&] { SetWidth(FTable->Properties().PreferredWidth(), W::ModelUnits, 4000); });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  EXPECT_EQ(form.cbTablePreferredWidth->checkState(), Qt::Checked);
  EXPECT_EQ(TextOf(form.seTablePreferredWidth), QStringLiteral("200 pt"));
  // Index 0 is percent. The width turns into a whole percent by integer division: with a column of
  // 9000 units, 4000 * 100 / 9000 gives 44.
  form.cmbTableWidthType->setCurrentIndex(0);
  EXPECT_EQ(Controller().TableWidth, 4000 * 100 / ColumnWidth());
  EXPECT_EQ(Controller().TableWidthUnitType, W::FiftiethsOfPercent);
  // The upper limit belongs to the editor and not to the unit: a table may take 600 percent of the
  // column, a cell only 100.
  EXPECT_EQ(form.GetMeasurementUnitEditHelper(form.seTablePreferredWidth)->MaxValue(), 600);
  form.cmbCellWidthType->setCurrentIndex(0);
  EXPECT_EQ(form.GetMeasurementUnitEditHelper(form.seCellPreferredWidth)->MaxValue(), 100);
  form.btnOk->click();
  EXPECT_EQ(FTable->Properties().PreferredWidth().GetType(), W::FiftiethsOfPercent);
  // The model keeps fiftieths of a percent, and the factor 50 is applied after the division has
  // dropped the remainder: 44 percent is stored as 2200.
  EXPECT_EQ(FTable->Properties().PreferredWidth().GetValue(), 4000 * 100 / ColumnWidth() * 50);
}

TEST_F(TablePropertiesDialogTest, ConversionsUseTheFirstColumnSaturateAndGiveZeroForAColumnOfZero) {
  Open(0, 0, 0, 0);
  TdxTablePropertiesFormController& c = Controller();
  constexpr int32_t max = std::numeric_limits<int32_t>::max();
  // The second argument of CalculateValue is the unit to convert to. With the widest possible
  // column, max * 100 does not fit in int32_t, so getting 100 shows that the product is not cut
  // off; 600 percent of that column stops at max.
  c.SetPageFirstColumnWidth(max);
  EXPECT_EQ(c.CalculateValue(max, W::FiftiethsOfPercent), 100);
  EXPECT_EQ(c.CalculateValue(600, W::ModelUnits), max);
  c.SetPageFirstColumnWidth(1);
  EXPECT_EQ(c.CalculateValue(max, W::FiftiethsOfPercent), max);
  // The column width is the divisor here, so zero needs an answer of its own. Without a target
  // unit there is no value at all.
  c.SetPageFirstColumnWidth(0);
  EXPECT_EQ(c.CalculateValue(5000, W::FiftiethsOfPercent), 0);
  EXPECT_EQ(c.CalculateValue(5000, std::nullopt), std::nullopt);
  EXPECT_EQ(PercentToModelUnit(max, W::FiftiethsOfPercent), max);
}

TEST_F(TablePropertiesDialogTest, TheColumnUnitSwitchesTheCellUnitAndAnUnchangedRestatementWritesNothing) {
  InModelUpdate([&] {
    for (int32_t r = 0; r < 3; ++r)
      for (int32_t c = 0; c < 2; ++c) SetWidth(Cell(r, c).Properties().PreferredWidth(), W::ModelUnits, 2000);
    // Column 0 now holds 2000, 2000 and 3000, so the column page is mixed while the selected cell
    // has a definite width of 2000.
    SetWidth(Cell(2, 0).Properties().PreferredWidth(), W::ModelUnits, 3000);
  });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  EXPECT_EQ(form.cbColumnPreferredWidth->checkState(), Qt::PartiallyChecked);
  form.cmbColumnWidthType->setCurrentIndex(0);
  EXPECT_EQ(form.cmbCellWidthType->currentIndex(), 0);
  EXPECT_EQ(Controller().CellWidthUnitType, W::FiftiethsOfPercent);
  EXPECT_EQ(Controller().CellWidth, 2000 * 100 / ColumnWidth());
  // The link works both ways: changing the cell unit moves the column unit too.
  form.cmbCellWidthType->setCurrentIndex(1);
  EXPECT_EQ(form.cmbColumnWidthType->currentIndex(), 1);
  // OK is pressed with percent on show, although the model holds model units. Writing that
  // restatement would lose precision: with a column of 9000 units, 2000 becomes 22 percent, which
  // is 1980 again. The width must therefore stay 2000 in its old unit.
  form.cmbCellWidthType->setCurrentIndex(0);
  form.btnOk->click();
  EXPECT_EQ(Cell(0, 0).Properties().PreferredWidth().GetType(), W::ModelUnits);
  EXPECT_EQ(Cell(0, 0).Properties().PreferredWidth().GetValue(), 2000);
  EXPECT_EQ(Cell(2, 0).Properties().PreferredWidth().GetValue(), 3000);
}

TEST_F(TablePropertiesDialogTest, RightAlignmentWritesIndentZeroToTheTableAndEveryRowAsOneUndoStep) {
  InModelUpdate([&] { SetWidth(FTable->Properties().TableIndent(), W::ModelUnits, 500); });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  EXPECT_TRUE(form.rgTableAlignmentLeft->isChecked());
  EXPECT_TRUE(form.seIndentFromLeft->isEnabled());
  form.rgTableAlignmenRight->click();
  EXPECT_FALSE(form.seIndentFromLeft->isEnabled());
  // Counted after the click on the radio button, so the one added step comes from OK alone.
  const int32_t steps = History().GetCount();
  form.btnOk->click();
  EXPECT_EQ(History().GetCount(), steps + 1);
  EXPECT_EQ(FTable->Properties().TableIndent().GetValue(), 0);
  // Only a cell of row 0 was selected, yet alignment belongs to the whole table and reaches all
  // three rows.
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(Row(r).Properties().GetTableRowAlignment(), A::Right) << r;
}

TEST_F(TablePropertiesDialogTest, RowsThatDifferInAlignmentKeepItAndTheIndent) {
  InModelUpdate([&] {
    SetWidth(FTable->Properties().TableIndent(), W::ModelUnits, 500);
    Row(2).Properties().SetTableRowAlignment(A::Center);
  });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  // Two rows are left aligned and one is centred, so no button can stand for them, and the indent
  // has no alignment to go with.
  for (QRadioButton* radio : {form.rgTableAlignmentLeft, form.rgTableAlignmenCenter, form.rgTableAlignmenRight})
    EXPECT_FALSE(radio->isChecked());
  EXPECT_FALSE(form.seIndentFromLeft->isEnabled());
  form.btnOk->click();
  EXPECT_EQ(FTable->Properties().TableIndent().GetValue(), 500);
  EXPECT_EQ(Row(0).Properties().GetTableRowAlignment(), A::Left);
  EXPECT_EQ(Row(2).Properties().GetTableRowAlignment(), A::Center);
}

TEST_F(TablePropertiesDialogTest, BordersWithOnlyACaretEditTheWholeTableAndLeaveTheCaret) {
  const int32_t caret = GetCellStartLogPosition(Cell(1, 1));
  Select(caret, caret);
  std::vector<int32_t> rows;
  // The handler takes the place of the border dialog and records the size of the block it is
  // given. GetNormalizedLength is the distance between the first and last cell, so a row of two
  // cells gives 1 + 1 = 2.
  SetShowBorderShadingFormHandler(
      [&](QWidget*, IzaDiveDizuControl*, TdxSelectedCellsCollection& ACells, TdxDocumentModel&) {
        rows.push_back(ACells.GetRowsCount());
        rows.push_back(ACells.GetFirst()->GetNormalizedLength() + 1);
      });
  // The form itself is opened on one cell, so the 3 rows of 2 cells must come from the button
  // widening the block to the table.
  TzaDiveDizuTablePropertiesDialogForm& form = Open(1, 1, 1, 1);
  form.btnBorder->click();
  EXPECT_EQ(rows, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(Model().GetSelection()->GetStart(), caret);
  EXPECT_EQ(Model().GetSelection()->GetEnd(), caret);
}

TEST_F(TablePropertiesDialogTest, ACellOptionsChangeConfirmedInsideStaysAfterCancel) {
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  // Registered before the click that opens the inner dialog. Clearing the wrap box sets NoWrap,
  // the opposite flag, and the inner OK writes it on its own, so the outer Cancel does not take it
  // back.
  WhenShown<TzaDiveDizuTableCellOptionsDialogForm>([](TzaDiveDizuTableCellOptionsDialogForm& ACellForm) {
    ACellForm.cbWrapText->click();
    ACellForm.btnOk->click();
  });
  form.btnCellOptions->click();
  form.btnCancel->click();
  EXPECT_TRUE(Cell(0, 0).Properties().GetNoWrap());
}

TEST_F(TablePropertiesDialogTest, TheCommandOpensTheDialogAndCancelChangesNothing) {
  InModelUpdate([&] {
    Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(&Cell(0, 0), &Cell(1, 1));
  });
  // Counted once the selection is in place, so whatever the selection did to the history is left
  // out.
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuTablePropertiesDialogForm>([](TzaDiveDizuTablePropertiesDialogForm& AForm) {
    AForm.rgTableAlignmenCenter->click();
    AForm.btnCancel->click();
  });
  TdxShowTablePropertiesFormCommand(Control).Execute();
  EXPECT_EQ(History().GetCount(), steps);
  EXPECT_EQ(Row(0).Properties().GetTableRowAlignment(), A::Left);
}

TEST_F(TablePropertiesDialogTest, OnlySwitchingTheRowHeightTypeWritesIt) {
  InModelUpdate([&] { Row(0).Properties().Height().CopyFrom(TdxHeightUnitInfo(300, TdxHeightUnitType::Minimum)); });
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  EXPECT_EQ(form.cbSpecifyHeight->checkState(), Qt::Checked);
  EXPECT_EQ(form.cmbRowHeightType->currentIndex(), 1);
  // The value stays untouched, so the test shows that a new type is enough for OK to write the
  // height: 300 at least becomes 300 exactly.
  form.cmbRowHeightType->setCurrentIndex(0);
  form.btnOk->click();
  EXPECT_EQ(Row(0).Properties().Height().GetType(), TdxHeightUnitType::Exact);
  EXPECT_EQ(Row(0).Properties().Height().GetValue(), 300);
}

TEST_F(TablePropertiesDialogTest, TableOptionsOpenThroughTheControlAndTheirChangeStaysAfterCancel) {
  TzaDiveDizuTablePropertiesDialogForm& form = Open(0, 0, 0, 0);
  // The layout is read first because the click toggles it; the test then holds whichever layout a
  // new table has.
  const bool resized = FTable->GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit;
  WhenShown<TzaDiveDizuTableOptionsDialogForm>([](TzaDiveDizuTableOptionsDialogForm& AOptions) {
    AOptions.cbResizeToFitContent->click();
    AOptions.btnOk->click();
  });
  form.btnTableOptions->click();
  form.btnCancel->click();
  EXPECT_EQ(FTable->GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit, !resized);
}

}  // namespace
}  // namespace velmo::test
