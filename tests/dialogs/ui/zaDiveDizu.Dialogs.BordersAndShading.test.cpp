/*
 * Tests the borders and shading dialog on tables in a real control, from reading the selected
 * cells to writing the result back. A test builds a table, sets cell borders, selects cells and
 * opens the form; it then works the buttons and presses OK. The order matters, because the form
 * takes its lines, preset and fill from the selection at opening, and the document is checked
 * after OK. Results are read as the borders and fills the cells actually show, while the preview
 * is judged by its pixels.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BordersAndShading.h"

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace velmo::test {
namespace {

using L = TdxBorderLineStyle;
using S = TdxTableBorderSide;
using B = TdxTableCellBorderLine;

constexpr TdxAlphaColor Black = 0xFF000000;
constexpr TdxAlphaColor Red = 0xFFFF0000;

// The colour dialog answers with the colour the test chose.
class TTestBorderShadingForm : public TzaDiveDizuBorderShadingDialogForm {
public:
  // Set it before clicking the colour button: the click asks for a colour and gets this one at
  // once, with no modal dialog in between.
  QColor NextColor;

protected:
  std::optional<QColor> ExecuteColorDialog(const QColor&) override { return NextColor; }
};

// The helpers are public because the case table's lambdas call them through a reference to this
// class, and C++ refuses protected access from a derived test that way.
class BordersAndShadingTest : public TCustomControlTest {
public:
  void SetTable(int32_t ARows, int32_t ACells) {
    SetText(u"x");
    InUpdate(Model(), [&] { FTable = MainStory().InsertTable(0, ARows, ACells); });
    // Tests start from cells without borders, whatever a new table would bring along.
    SetAllSides(L::None);
  }
  TdxTableCell* CellAt(int32_t ARow, int32_t ACell) const { return FTable->Rows().GetItem(ARow)->Cells().GetItem(ACell); }
  int32_t Rows() const { return FTable->Rows().Count(); }
  // Counted in the first row, which is enough because the tables here are rectangular.
  int32_t Cells() const { return FTable->Rows().GetItem(0)->Cells().Count(); }
  // Writes this cell's own side only. The neighbour's side on the same edge keeps its value, so
  // SetAllSides visits every cell.
  void SetSide(TdxTableCell* ACell, S ASide, L AStyle, int32_t AWidth = 10, TdxAlphaColor AColor = Black) {
    InUpdate(Model(), [&] {
      TdxBorderBase& border = ACell->Properties().Borders().Border(ASide);
      border.SetStyle(AStyle);
      border.SetWidth(AWidth);
      border.SetColor(AColor);
    });
  }
  void SetAllSides(L AStyle) {
    for (int32_t r = 0; r < Rows(); ++r)
      for (int32_t c = 0; c < Cells(); ++c)
        for (const S side : {S::Top, S::Bottom, S::Left, S::Right}) SetSide(CellAt(r, c), side, AStyle);
  }
  // Single outside, none inside.
  void SetOuterSidesOnly() {
    // In a 3 by 3 table the corner (0, 0) gets its top and left sides, and the cell in the middle
    // gets none.
    for (int32_t r = 0; r < Rows(); ++r)
      for (int32_t c = 0; c < Cells(); ++c) {
        SetSide(CellAt(r, c), S::Top, r == 0 ? L::Single : L::None);
        SetSide(CellAt(r, c), S::Bottom, r == Rows() - 1 ? L::Single : L::None);
        SetSide(CellAt(r, c), S::Left, c == 0 ? L::Single : L::None);
        SetSide(CellAt(r, c), S::Right, c == Cells() - 1 ? L::Single : L::None);
      }
  }
  // The order of the two cells is the direction of the selection: (0, 2) then (0, 0) is a row
  // selected from right to left.
  void SelectCells(int32_t ARow1, int32_t ACell1, int32_t ARow2, int32_t ACell2) {
    InUpdate(Model(), [&] {
      Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(CellAt(ARow1, ACell1),
                                                                                   CellAt(ARow2, ACell2));
    });
  }
  void SelectAll() { SelectCells(0, 0, Rows() - 1, Cells() - 1); }
  TTestBorderShadingForm& Open() {
    // Kept in a member because the form's parameters take only the raw pointer. The cast yields
    // null when the selection is not one of cells; the check is non-fatal since a fatal one cannot
    // be used in a function that returns a value.
    FCells = std::dynamic_pointer_cast<TdxSelectedCellsCollection>(Model().GetSelection()->TableSelectionStructure());
    EXPECT_TRUE(FCells);
    TdxBorderShadingFormControllerParameters parameters(Control, FCells.get(), &Model());
    // A further Open replaces the form, so a reference returned earlier is no longer valid then.
    FForm = std::make_unique<TTestBorderShadingForm>();
    FForm->Initialize(parameters);
    FForm->resize(500, 400);
    FForm->show();
    ProcessEvents();
    return *FForm;
  }
  void ClickOk() { QTest::mouseClick(FForm->btnOk, Qt::LeftButton); }
  TdxBorderShadingFormController& Controller() const { return FForm->BorderShadingController(); }
  // Gives the first checked preset, or null when none is down.
  QToolButton* DownPreset() const {
    for (QToolButton* button : {FForm->btnNone, FForm->btnBox, FForm->btnAll, FForm->btnGrid, FForm->btnCustom})
      if (button->isChecked()) return button;
    return nullptr;
  }
  void ChooseStyle(L AStyle) {
    const int32_t row = FForm->BorderLineStyleRow(AStyle);
    // A style that is not listed has no row, and the helper stops before using it as an index.
    ASSERT_GE(row, 0);
    FForm->lbBorderLineStyle->setCurrentIndex(FForm->lbBorderLineStyle->model()->index(row, 0));
  }
  void ChooseWidth(int32_t AWidth) {
    // The entries carry their width in model units as data, so 60 picks the weight of 3 points; -1
    // means there is no such weight.
    const int index = FForm->cmbBorderLineWeight->findData(AWidth);
    ASSERT_GE(index, 0);
    FForm->cmbBorderLineWeight->setCurrentIndex(index);
  }
  // Reads the border in effect for the cell, not only the properties set on it.
  const TdxBorderInfo& Actual(int32_t ARow, int32_t ACell, S ASide) const {
    const TdxTableCell& cell = *CellAt(ARow, ACell);
    switch (ASide) {
      case S::Top: return cell.GetActualTopCellBorder();
      case S::Bottom: return cell.GetActualBottomCellBorder();
      case S::Left: return cell.GetActualLeftCellBorder();
      default: return cell.GetActualRightCellBorder();
    }
  }

  TdxTable* FTable = nullptr;
  std::shared_ptr<TdxSelectedCellsCollection> FCells;
  std::unique_ptr<TTestBorderShadingForm> FForm;
};

TEST_F(BordersAndShadingTest, TheFormShowsItsTextsAndHidesApplyToAndOptions) {
  SetTable(2, 2);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Borders and Shading"));
  EXPECT_EQ(form.btnAll->text(), QStringLiteral("&All"));
  EXPECT_EQ(form.btnBox->text(), QStringLiteral("Bo&x"));
  EXPECT_EQ(form.lblBordersPreviewTxt->text(), QStringLiteral("Click on diagram below or use buttons to apply  borders"));
  EXPECT_EQ(form.cmbApplyTo->count(), 2);
  // The box is filled with two entries but kept out of sight. The form has been shown by Open, so
  // a false here means the control itself is hidden.
  EXPECT_FALSE(form.cmbApplyTo->isVisible());
  EXPECT_FALSE(form.btnOptions->isVisible());
  EXPECT_EQ(form.cmbBorderLineWeight->count(), 9);
}

// The six buttons beside the preview had neither picture nor text.
TEST_F(BordersAndShadingTest, EachLineButtonShowsThePreviewsLinesWithItsOwnInBlack) {
  SetTable(2, 2);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  // A point on each line, in the order of TdxTableCellBorderLine, none on another line.
  const QPoint points[] = {{6, 1}, {6, 14}, {4, 8}, {1, 5}, {14, 5}, {8, 4}};
  const std::pair<QToolButton*, B> buttons[] = {
      {form.btnHorizontBorderUp, B::Up},       {form.btnHorizontBorderDown, B::Down},
      {form.btnHorizontBorderIn, B::HorizontalIn}, {form.btnVerticalBorderLeft, B::Left},
      {form.btnVerticalBorderRight, B::Right}, {form.btnVerticalBorderIn, B::VerticalIn}};
  for (const auto& [button, line] : buttons) {
    SCOPED_TRACE(static_cast<int>(line));
    ASSERT_FALSE(button->icon().isNull());
    const QImage picture = button->icon().pixmap(QSize(16, 16)).toImage();
    // The index of a point equals the enum value of its line, so each button must be opaque and
    // nearly black at its own point and not at the other five. For Left, which is 3, only (1, 5)
    // may match.
    for (size_t i = 0; i < std::size(points); ++i) {
      const QRgb pixel = picture.pixel(points[i]);
      EXPECT_EQ(qAlpha(pixel) > 128 && qGray(pixel) < 64, i == static_cast<size_t>(line)) << i;
    }
  }
}

TEST_F(BordersAndShadingTest, ThePresetDownAtOpeningFollowsTheCells) {
  struct TCase {
    const char* Name;
    int32_t Rows, Cells;
    std::function<void(BordersAndShadingTest&)> Setup;
    // A pointer to member, because the cases are written down before any form exists; it is
    // applied to the form opened in each pass.
    QToolButton* TTestBorderShadingForm::*Expected;
  };
  const TCase cases[] = {
      {"all single", 2, 3, [](BordersAndShadingTest& T) { T.SetAllSides(L::Single); }, &TTestBorderShadingForm::btnAll},
      {"no borders", 2, 3, [](BordersAndShadingTest&) {}, &TTestBorderShadingForm::btnNone},
      {"outer only", 3, 3, [](BordersAndShadingTest& T) { T.SetOuterSidesOnly(); }, &TTestBorderShadingForm::btnBox},
  };
  for (const TCase& c : cases) {
    SetTable(c.Rows, c.Cells);
    c.Setup(*this);
    SelectAll();
    TTestBorderShadingForm& form = Open();
    EXPECT_EQ(DownPreset(), form.*c.Expected) << c.Name;
    // The form goes before the next pass replaces the table it was opened on.
    FForm.reset();
  }
}

TEST_F(BordersAndShadingTest, OneCellShowsNoInsideButtonsAndIsBoxWhenItsSidesAgree) {
  SetTable(2, 2);
  // The other cells stay without borders, which must not matter. A single cell has no inside
  // lines, so four equal sides read as Box and not as All.
  for (const S side : {S::Top, S::Bottom, S::Left, S::Right}) SetSide(CellAt(0, 0), side, L::Single);
  SelectCells(0, 0, 0, 0);
  TTestBorderShadingForm& form = Open();
  EXPECT_FALSE(form.btnHorizontBorderIn->isVisible());
  EXPECT_FALSE(form.btnVerticalBorderIn->isVisible());
  EXPECT_TRUE(form.btnHorizontBorderUp->isVisible());
  EXPECT_EQ(DownPreset(), form.btnBox);
}

TEST_F(BordersAndShadingTest, MixedTopBordersShowASilverBarAndStayUntouchedOnOk) {
  SetTable(2, 2);
  SetAllSides(L::Single);
  // The top line now has Single over one cell and Double over the other, so there is no common
  // value: the controller reports none and the preview line is Unknown.
  SetSide(CellAt(0, 1), S::Top, L::Double);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  EXPECT_FALSE(Controller().BorderLine(B::Up).has_value());
  EXPECT_EQ(form.PreviewBorderControl().BorderLineState(B::Up), TdxBorderLineState::Unknown);
  const QImage preview = form.pbBordersPreview->grab().toImage();
  // A third of the width keeps clear of the side lines and of the inside line in the middle.
  const int x = preview.width() / 3;
  // The bar is silver at rows 0 and 4 and has ended by row 8. The mask drops the alpha byte from
  // the comparison.
  for (const int y : {0, 4}) EXPECT_EQ(preview.pixel(x, y) & 0xFFFFFF, 0xC0C0C0u) << y;
  EXPECT_NE(preview.pixel(x, 8) & 0xFFFFFF, 0xC0C0C0u);
  ClickOk();
  // OK leaves a line without a common value alone, so both cells keep their different styles.
  EXPECT_EQ(Actual(0, 0, S::Top).GetStyle(), L::Single);
  EXPECT_EQ(Actual(0, 1, S::Top).GetStyle(), L::Double);
}

TEST_F(BordersAndShadingTest, MixedTopBordersAreWrittenOnceTheUserSetsThatLine) {
  SetTable(2, 2);
  SetAllSides(L::Single);
  SetSide(CellAt(0, 1), S::Top, L::Double);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  QTest::mouseClick(form.btnHorizontBorderUp, Qt::LeftButton);  // on with the current border
  ClickOk();
  EXPECT_EQ(Actual(0, 1, S::Top).GetStyle(), Actual(0, 0, S::Top).GetStyle());
}

TEST_F(BordersAndShadingTest, GridGivesTheInsideLinesSingleAtFifteenTwipsWhateverTheWidth) {
  SetTable(2, 2);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  // Style and width are chosen before Grid is pressed, so the outer lines take Double at 60 while
  // the inside ones must ignore both.
  ChooseStyle(L::Double);
  ChooseWidth(60);
  QTest::mouseClick(form.btnGrid, Qt::LeftButton);
  ClickOk();
  // Converted rather than written as a number, so the check follows the units of the model.
  const int32_t gridWidth = Model().UnitConverter().TwipsToModelUnits(15);
  // Right and bottom of cell (0, 0) are inside lines in a 2 by 2 table. Its top and the right side
  // of (1, 1) are outer ones.
  for (const S side : {S::Right}) {
    EXPECT_EQ(Actual(0, 0, side).GetStyle(), L::Single);
    EXPECT_EQ(Actual(0, 0, side).GetWidth(), gridWidth);
  }
  EXPECT_EQ(Actual(0, 0, S::Bottom).GetStyle(), L::Single);
  EXPECT_EQ(Actual(0, 0, S::Bottom).GetWidth(), gridWidth);
  EXPECT_EQ(Actual(0, 0, S::Top).GetStyle(), L::Double);
  EXPECT_EQ(Actual(0, 0, S::Top).GetWidth(), 60);
  EXPECT_EQ(Actual(1, 1, S::Right).GetStyle(), L::Double);
}

TEST_F(BordersAndShadingTest, ANewStyleOrColourReappliesThePresetThatIsDown) {
  SetTable(2, 2);
  SetAllSides(L::Single);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  ASSERT_EQ(DownPreset(), form.btnAll);
  ChooseStyle(L::Double);
  form.NextColor = QColor(Qt::red);
  // Button 1 asks for a colour through ExecuteColorDialog, which answers with NextColor.
  QTest::mouseClick(form.cmbBorderLineColor->Button(1), Qt::LeftButton);
  const QImage preview = form.pbBordersPreview->grab().toImage();
  // One pixel on the top line and one on the left line: red in both shows that All was applied
  // again without another click on it.
  EXPECT_EQ(preview.pixel(preview.width() / 3, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(preview.pixel(0, preview.height() / 3) & 0xFFFFFF, 0xFF0000u);
  ClickOk();
  for (const S side : {S::Top, S::Bottom, S::Left, S::Right}) {
    EXPECT_EQ(Actual(0, 0, side).GetStyle(), L::Double);
    EXPECT_EQ(Actual(0, 0, side).GetColor(), Red);
  }
}

TEST_F(BordersAndShadingTest, CustomSwitchesOnEveryLineThatWasOffAndLaterChoicesOnlyReachNewLines) {
  SetTable(2, 2);
  SelectAll();
  TTestBorderShadingForm& form = Open();
  ASSERT_EQ(DownPreset(), form.btnNone);
  // Chosen while None is down, so no line shows it yet; Custom then switches all six on with this
  // style.
  ChooseStyle(L::Dotted);
  QTest::mouseClick(form.btnCustom, Qt::LeftButton);
  for (QToolButton* button : {form.btnHorizontBorderUp, form.btnHorizontBorderIn, form.btnHorizontBorderDown,
                              form.btnVerticalBorderLeft, form.btnVerticalBorderIn, form.btnVerticalBorderRight})
    EXPECT_TRUE(button->isChecked());
  ChooseStyle(L::Double);  // Custom: only lines switched afterwards use it
  ClickOk();
  EXPECT_EQ(Actual(0, 0, S::Top).GetStyle(), L::Dotted);
  EXPECT_EQ(Actual(0, 0, S::Right).GetStyle(), L::Dotted);
}

TEST_F(BordersAndShadingTest, AFillForTheWholeTableGoesIntoTheTableBackground) {
  SetTable(2, 2);
  // One green cell among unfilled ones gives no common fill, so the controller has no colour to
  // show at opening.
  InUpdate(Model(), [&] { CellAt(0, 0)->Properties().SetBackgroundColor(0xFF00FF00); });
  SelectAll();
  TTestBorderShadingForm& form = Open();
  EXPECT_FALSE(Controller().FillColor().has_value());
  // The shading controls are on the second page, which has to be in front before its button can be
  // clicked.
  form.lcgTabControl->setCurrentIndex(1);
  form.NextColor = QColor(Qt::red);
  QTest::mouseClick(form.cmbShadingColor->Button(1), Qt::LeftButton);
  ClickOk();
  EXPECT_EQ(FTable->Properties().GetBackgroundColor(), Red);
  // The cell's own green is no longer in use, otherwise it would hide the table's new red.
  EXPECT_FALSE(CellAt(0, 0)->Properties().GetUse(TdxTableCellPropertiesOptions::MaskUseBackgroundColor));
  EXPECT_EQ(CellAt(0, 0)->GetActualBackgroundColor(), Red);
}

TEST_F(BordersAndShadingTest, ARowSelectedRightToLeftReadsAndFillsLikeLeftToRight) {
  SetTable(2, 3);
  SetAllSides(L::Single);
  // Only the right end of the row differs. If the direction of the selection swapped the ends,
  // Double would turn up as the left line.
  SetSide(CellAt(0, 2), S::Right, L::Double);
  for (const bool backwards : {false, true}) {
    if (backwards)
      SelectCells(0, 2, 0, 0);
    else
      SelectCells(0, 0, 0, 2);
    Open();
    EXPECT_EQ(Controller().BorderLine(B::Right)->GetStyle(), L::Double) << backwards;
    EXPECT_EQ(Controller().BorderLine(B::Left)->GetStyle(), L::Single) << backwards;
    // Three cells in one row have vertical lines between them but no horizontal one.
    EXPECT_TRUE(Controller().BorderLineVerticalInVisible());
    EXPECT_FALSE(Controller().BorderLineHorizontalInVisible());
    FForm->NextColor = QColor(Qt::red);
    QTest::mouseClick(FForm->cmbShadingColor->Button(1), Qt::LeftButton);
    ClickOk();
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(CellAt(0, c)->GetActualBackgroundColor(), Red) << backwards << c;
    // The row below is not selected and must stay unfilled.
    EXPECT_NE(CellAt(1, 0)->GetActualBackgroundColor(), Red);
    // Takes the red away again, so the second pass has to prove its own fill.
    InUpdate(Model(), [&] {
      for (int32_t c = 0; c < 3; ++c) CellAt(0, c)->Properties().SetBackgroundColor(0);
    });
  }
}

TEST_F(BordersAndShadingTest, OkIsOneUndoStepAndCancelChangesNothing) {
  SetTable(2, 2);
  SelectAll();
  {
    // All is pressed before Cancel, so there is a pending change that must be dropped.
    TTestBorderShadingForm& form = Open();
    QTest::mouseClick(form.btnAll, Qt::LeftButton);
    QTest::mouseClick(form.btnCancel, Qt::LeftButton);
    EXPECT_EQ(Actual(0, 0, S::Top).GetStyle(), L::None);
  }
  // Counted after the cancelled dialog, so the one new step belongs to OK.
  const int32_t before = Model().History()->GetCount();
  TTestBorderShadingForm& form = Open();
  QTest::mouseClick(form.btnAll, Qt::LeftButton);
  ClickOk();
  EXPECT_EQ(Model().History()->GetCount(), before + 1);
  EXPECT_NE(Actual(0, 0, S::Top).GetStyle(), L::None);
  // A single undo has to clear the borders of all cells; the first and the last are checked.
  Model().History()->Undo();
  EXPECT_EQ(Actual(0, 0, S::Top).GetStyle(), L::None);
  EXPECT_EQ(Actual(1, 1, S::Right).GetStyle(), L::None);
}

}  // namespace
}  // namespace velmo::test
