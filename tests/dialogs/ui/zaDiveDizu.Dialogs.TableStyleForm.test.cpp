/*
 * Works the table style dialog through its widgets and checks the preview, the controller's
 * working copy of the style and what OK writes to the document. A test opens the form on one of
 * three styles, picks an area, triggers actions and confirms; until then the edits live in the
 * copy that the preview table uses. Borders, fonts, alignment and tabs end up in different places
 * of the style, and the tests tell these apart. The last fixture also saves the result as docx and
 * reads it back into a second control.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableStyleForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <filesystem>
#include <vector>

#include <unistd.h>

namespace velmo::test {
namespace {

using TArea = TdxConditionalTableArea;
using S = TdxTableBorderSide;

// The four outer sides and both inside lines, which is what the all-borders and no-border commands
// are expected to cover.
constexpr S GAllSides[] = {S::Top, S::Left, S::Right, S::Bottom, S::InsideHorizontal, S::InsideVertical};

class TableStyleDialogTest : public TParagraphDialogsTest {
protected:
  void SetUp() override {
    TParagraphDialogsTest::SetUp();
    SetText(u"Before the table");
    Grid = AddStyle(u"Grid", nullptr);
    Plain = AddStyle(u"Plain", nullptr);
    // Grid Child descends from Grid, so the parent list of Grid has a descendant to leave out.
    GridChild = AddStyle(u"Grid Child", Grid);
  }
  // The collection owns the style; the tests keep bare pointers to it for comparison.
  TdxTableStyle* AddStyle(const TdxString& AName, TdxTableStyle* AParent) {
    TdxTableStyleCollection& styles = *Model().GetTableStyles();
    return styles.GetItem(styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), AName, AParent)));
  }
  TzaDiveDizuTableStyleDialogForm& Open(TdxTableStyle* AStyle) {
    // A second call destroys the earlier form, so a reference returned by the first call must not
    // be used after it; such tests go on through Form.
    Form = std::make_unique<TzaDiveDizuTableStyleDialogForm>(Control);
    Form->Initialize(TdxTableStyleFormControllerParameters(Control, AStyle));
    Form->show();
    ProcessEvents();
    return *Form;
  }
  TdxTableStyleFormController& Controller() const { return Form->TableStyleController(); }
  static QStringList Items(const QComboBox* ACombo) {
    QStringList result;
    for (int i = 0; i < ACombo->count(); ++i) result << ACombo->itemText(i);
    return result;
  }
  // A click does not promise that the form closes: a name already in use keeps it open with its
  // edits.
  void Ok() { QTest::mouseClick(Form->btnOk, Qt::LeftButton); }
  // The row is looked up by the area stored with it, since the list order does not follow the enum
  // values: "Whole table" is row 0 but carries 12.
  void SelectArea(TArea AArea) { Form->cmbApplyTo->setCurrentIndex(Form->cmbApplyTo->findData(static_cast<int>(AArea))); }
  // Reads the cell from the start of its first paragraph to the end of its last one in the
  // preview's own document. Trailing line breaks and the character 0x07 are stripped, so "Jan"
  // compares equal whatever ends the cell.
  TdxString PreviewCellText(int32_t ARow, int32_t AColumn) const {
    TdxTable& table = *Controller().PreviewTable();
    const TdxTableCell& cell = *table.Rows().GetItem(ARow)->Cells().GetItem(AColumn);
    TdxPieceTable& story = *Form->PreviewDiveDizuControl->GetDocumentModel()->GetPieceTable();
    TdxString text = story.GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&story, cell.StartParagraphIndex()),
                                        TdxDocumentModelPosition::FromParagraphEnd(&story, cell.EndParagraphIndex()));
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == 0x07)) text.pop_back();
    return text;
  }
  // Takes the common base of table and cell borders, so one helper serves both kinds.
  static const TdxBorderInfo& Side(TdxBordersBase& ABorders, S ASide) { return ABorders.Border(ASide).GetInfo(); }

  TdxTableStyle* Grid = nullptr;
  TdxTableStyle* Plain = nullptr;
  TdxTableStyle* GridChild = nullptr;
  std::unique_ptr<TzaDiveDizuTableStyleDialogForm> Form;
};

// The presets, the four sides and the inside lines, each group after a separator of its own.
TEST_F(TableStyleDialogTest, TheBorderMenuHoldsThePresetsTheSidesAndTheInsideLinesInGroups) {
  Open(Grid);
  QStringList entries;
  for (const QAction* action : Form->btnBorders->menu()->actions())
    entries << (action->isSeparator() ? QString("-") : action->objectName());
  EXPECT_EQ(entries, (QStringList{"aToggleTableCellsAllBorders", "aResetTableCellsBorders",
                                  "aToggleTableCellsOutsideBorder", "aToggleTableCellsInsideBorder", "-",
                                  "aToggleTableCellsTopBorder", "aToggleTableCellsBottomBorder",
                                  "aToggleTableCellsLeftBorder", "aToggleTableCellsRightBorder", "-",
                                  "aToggleTableCellsInsideHorizontalBorder", "aToggleTableCellsInsideVerticalBorder"}));
}

TEST_F(TableStyleDialogTest, ThePreviewHoldsTheFiveByFiveSample) {
  Open(Grid);
  // The totals add up both ways: East is 7 + 7 + 5 = 19, January is 7 + 6 + 8 = 21, and the corner
  // is 19 + 17 + 24 = 60.
  const std::vector<std::vector<TdxString>> expected = {{u" ", u"Jan", u"Feb", u"Mar", u"Total"},
                                                        {u"East", u"7", u"7", u"5", u"19"},
                                                        {u"West", u"6", u"4", u"7", u"17"},
                                                        {u"South", u"8", u"7", u"9", u"24"},
                                                        {u"Total", u"21", u"18", u"21", u"60"}};
  TdxTable* table = Controller().PreviewTable();
  // The checks on the table and its counts are fatal, because the loops below would otherwise read
  // through a null pointer or past the last cell.
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Rows().Count(), 5);
  for (int32_t row = 0; row < 5; ++row) {
    ASSERT_EQ(table->Rows().GetItem(row)->Cells().Count(), 5);
    for (int32_t column = 0; column < 5; ++column)
      EXPECT_EQ(PreviewCellText(row, column), expected[row][column]) << row << "," << column;
  }
  EXPECT_EQ(table->GetTableStyle()->StyleName(), u"Grid");
  // The preview is for looking at only and takes no input.
  EXPECT_FALSE(Form->PreviewDiveDizuControl->isEnabled());
}

TEST_F(TableStyleDialogTest, TheCaptionsAndTheAreasInTheirOrder) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Modify Style"));
  EXPECT_EQ(form.btnFormat->text(), QStringLiteral("F&ormat"));
  EXPECT_EQ(form.edtName->text(), QStringLiteral("Grid"));
  EXPECT_EQ(Items(form.cmbApplyTo),
            QStringList({"Whole table", "Header row", "Total row", "First column", "Last column", "Odd banded rows",
                         "Even banded rows", "Odd banded columns", "Even banded columns", "Top left cell",
                         "Top right cell", "Bottom left cell", "Bottom right cell"}));
  // These are the area values behind the rows, which SelectArea searches for. They do not fall
  // steadily: the banded rows carry 5 and 4 and stand before the banded columns with 7 and 6.
  const int expectedTypes[] = {12, 11, 10, 9, 8, 5, 4, 7, 6, 2, 3, 0, 1};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(form.cmbApplyTo->itemData(i).toInt(), expectedTypes[i]) << i;
  EXPECT_EQ(form.cmbApplyTo->currentText(), QStringLiteral("Whole table"));
  const std::pair<QAction*, const char*> actions[] = {
      {form.aToggleTableCellsAllBorders, "&All Borders"},
      {form.aResetTableCellsBorders, "&No Border"},
      {form.aToggleTableCellsOutsideBorder, "Out&side Borders"},
      {form.aToggleTableCellsInsideBorder, "&Inside Borders"},
      {form.aToggleTableCellsTopBorder, "To&p Border"},
      {form.aToggleTableCellsInsideVerticalBorder, "Inside &Vertical Border"},
      {form.aToggleTableCellsMiddleLeftAlignment, "Align Center Left"},
      {form.aToggleTableCellsMiddleCenterAlignment, "Align Center"},
      {form.aToggleTableCellsBottomRightAlignment, "Align Bottom Right"}};
  for (const auto& [action, text] : actions) EXPECT_EQ(action->text(), QString::fromLatin1(text));
  EXPECT_TRUE(form.aToggleTableCellsTopBorder->isCheckable());
}

TEST_F(TableStyleDialogTest, SelectingAnAreaAndOkAddsNoConditionalStyle) {
  Open(Grid);
  // Looking at an area is not an edit. If choosing one created its part, OK would leave empty
  // parts in the style.
  for (TArea area : {TArea::FirstRow, TArea::OddColumnBanding, TArea::BottomRightCell}) SelectArea(area);
  Ok();
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_FALSE(Grid->HasConditionalStyleProperties());
}

TEST_F(TableStyleDialogTest, AnAreaGetsItsConditionalStyleAtItsFirstChange) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  SelectArea(TArea::FirstRow);
  form.aToggleFontBold->trigger();
  SelectArea(TArea::OddColumnBanding);
  // One alignment command writes to two places: bottom goes to the cell properties of the area and
  // centre to its paragraph properties.
  form.aToggleTableCellsBottomCenterAlignment->trigger();
  Ok();
  TdxTableConditionalStyleProperties& parts = Grid->ConditionalStyleProperties();
  ASSERT_TRUE(parts.ContainsStyle(TArea::FirstRow));
  EXPECT_TRUE(parts.GetItem(TArea::FirstRow)->CharacterProperties().GetFontBold());
  ASSERT_TRUE(parts.ContainsStyle(TArea::OddColumnBanding));
  TdxTableConditionalStyle& band = *parts.GetItem(TArea::OddColumnBanding);
  EXPECT_EQ(band.TableCellProperties().GetVerticalAlignment(), TdxVerticalAlignment::Bottom);
  EXPECT_EQ(band.ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  // The band size is read from the style's table properties and not from the area: one column to a
  // band.
  EXPECT_EQ(Grid->TableProperties().GetTableStyleColBandSize(), 1);
  for (TArea area : {TArea::WholeTable, TArea::LastRow, TArea::TopLeftCell}) EXPECT_FALSE(parts.ContainsStyle(area));
}

TEST_F(TableStyleDialogTest, InTheWholeTableBordersGoToTheTableAndTheFontToAWholeTablePart) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  // No area is selected, so the whole table is being edited.
  form.aToggleTableCellsOutsideBorder->trigger();
  form.aToggleFontItalic->trigger();
  Ok();
  TdxTableBorders& borders = Grid->TableProperties().Borders();
  for (S side : {S::Top, S::Left, S::Right, S::Bottom}) {
    EXPECT_EQ(Side(borders, side).GetStyle(), TdxBorderLineStyle::Single) << static_cast<int>(side);
    // 10 is half a point at 20 units to a point, the line weight the form starts with here.
    EXPECT_EQ(Side(borders, side).GetWidth(), 10) << static_cast<int>(side);
  }
  // The outside command must leave the inside lines unset, and the cell borders of the style as
  // well, as the lines belong to the table.
  EXPECT_FALSE(borders.GetUseInsideHorizontalBorder());
  EXPECT_FALSE(Grid->TableCellProperties().Borders().GetUseTopBorder());
  // The font takes another way than the borders: it makes a whole-table part, and the style's own
  // CharacterProperties shows the same italic.
  ASSERT_TRUE(Grid->ConditionalStyleProperties().ContainsStyle(TArea::WholeTable));
  EXPECT_TRUE(Grid->CharacterProperties().GetFontItalic());
}

// A command that finds its sides already as the current border switches them off.
TEST_F(TableStyleDialogTest, ABorderCommandTogglesAndNoBorderAlwaysResetsAllSix) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  SelectArea(TArea::LastRow);
  form.aToggleTableCellsAllBorders->trigger();
  // These are the borders of the last-row area in the controller's copy, so they follow each
  // command without OK.
  TdxBordersBase& borders = Controller().GetCurrentBorders();
  for (S side : GAllSides) EXPECT_EQ(Side(borders, side).GetStyle(), TdxBorderLineStyle::Single);
  // The check marks are brought up to date when the menu is about to show, so the signal is sent
  // before they are read.
  emit form.btnBorders->menu()->aboutToShow();
  EXPECT_TRUE(form.aToggleTableCellsTopBorder->isChecked());
  // The top side already matches the current border, so the command turns it off. It becomes Nil,
  // and the bottom side keeps its line.
  form.aToggleTableCellsTopBorder->trigger();
  EXPECT_EQ(Side(borders, S::Top).GetStyle(), TdxBorderLineStyle::Nil);
  EXPECT_EQ(Side(borders, S::Bottom).GetStyle(), TdxBorderLineStyle::Single);
  emit form.btnBorders->menu()->aboutToShow();
  EXPECT_FALSE(form.aToggleTableCellsTopBorder->isChecked());
  EXPECT_TRUE(form.aToggleTableCellsBottomBorder->isChecked());
  // The second run starts from sides that are already Nil; a toggling command would bring the
  // lines back.
  for (int run = 0; run < 2; ++run) {
    form.aResetTableCellsBorders->trigger();
    for (S side : GAllSides) EXPECT_EQ(Side(borders, side).GetStyle(), TdxBorderLineStyle::Nil) << run;
  }
  // The button takes over the caption of the command used last.
  EXPECT_EQ(form.btnBorders->text(), QStringLiteral("&No Border"));
  EXPECT_FALSE(form.PreviewDiveDizuControl->isEnabled());
}

TEST_F(TableStyleDialogTest, AZeroWidthShowsAsHalfAPointAndNilAsSingle) {
  // The form takes its first line from the left border of the style's cells. Style Nil with width
  // 0 would draw nothing, so the form starts from a usable line instead: Single and 10.
  InModelUpdate([&] {
    TdxTableCellBorders& borders = Grid->TableCellProperties().Borders();
    borders.GetLeftBorder().SetStyle(TdxBorderLineStyle::Nil);
    borders.GetLeftBorder().SetWidth(0);
  });
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  EXPECT_EQ(form.BorderInfo().GetStyle(), TdxBorderLineStyle::Single);
  EXPECT_EQ(form.BorderInfo().GetWidth(), 10);  // 0.5 pt in twips
  EXPECT_EQ(form.cmbLineWeight->Value(), 10);
  // A left border that has a style and a width of its own is taken over as it is: Double and 30.
  InModelUpdate([&] {
    TdxTableCellBorders& borders = Plain->TableCellProperties().Borders();
    borders.GetLeftBorder().SetStyle(TdxBorderLineStyle::Double);
    borders.GetLeftBorder().SetWidth(30);
  });
  Open(Plain);
  EXPECT_EQ(Form->BorderInfo().GetStyle(), TdxBorderLineStyle::Double);
  EXPECT_EQ(Form->cmbLineWeight->Value(), 30);
}

TEST_F(TableStyleDialogTest, TheParentListOffersUnderlyingPropertiesThenValidParents) {
  // Grid, its child and its grandchild form one chain. Any of them as the parent of Grid would
  // close a circle, so the list must leave out all three.
  AddStyle(u"Grandchild", GridChild);
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  const QStringList parents = Items(form.cmbParent);
  ASSERT_FALSE(parents.isEmpty());
  EXPECT_EQ(parents[0], QStringLiteral("(underlying properties)"));
  EXPECT_TRUE(parents.contains(QStringLiteral("Plain")));
  for (const char* name : {"Grid", "Grid Child", "Grandchild"}) EXPECT_FALSE(parents.contains(QString::fromLatin1(name)));
  // Grid was made without a parent, which the first row stands for.
  EXPECT_EQ(form.cmbParent->currentIndex(), 0);
  EXPECT_FALSE(Items(form.cmbCurrentStyle).contains(QStringLiteral("Normal Table")));
  // Opened on the child, the list may offer Grid, and its current parent is selected.
  Open(GridChild);
  EXPECT_EQ(Form->cmbParent->currentText(), QStringLiteral("Grid"));
  Form->cmbParent->setCurrentIndex(Form->cmbParent->findText(QStringLiteral("Plain")));
  Ok();
  EXPECT_EQ(GridChild->Parent(), Plain);
}

TEST_F(TableStyleDialogTest, ANameOfAnotherTableStyleIsRefusedAndTheEditsStay) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  form.aToggleFontBold->trigger();
  Type(form.edtName, QStringLiteral("Plain"));
  // Plain belongs to another style, so OK only warns: the form stays open, the bold edit is kept
  // and the document still has the old name.
  Ok();
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second, u"This style name already exists.");
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.aToggleFontBold->isChecked());
  EXPECT_EQ(Grid->StyleName(), u"Grid");
  // The second OK uses the same form, and the bold set before the refusal is written along with
  // the new name.
  Type(form.edtName, QStringLiteral("Grid Renamed"));
  Ok();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Grid->StyleName(), u"Grid Renamed");
  EXPECT_TRUE(Grid->CharacterProperties().GetFontBold());
}

TEST_F(TableStyleDialogTest, RenamingAndCancelLeaveTheDocumentAsItWas) {
  // Counted before the form opens, so neither opening, editing nor cancelling may add a step.
  const int32_t steps = History().GetCount();
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  Type(form.edtName, QStringLiteral("Renamed"));
  form.aToggleFontBold->trigger();
  form.aToggleTableCellsAllBorders->trigger();
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  EXPECT_EQ(Grid->StyleName(), u"Grid");
  EXPECT_FALSE(Grid->HasConditionalStyleProperties());
  EXPECT_FALSE(Grid->TableProperties().Borders().GetUseTopBorder());
  EXPECT_EQ(History().GetCount(), steps);
}

TEST_F(TableStyleDialogTest, AnotherCurrentStyleRebuildsTheCopyFromTheDocument) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  // This edit is meant to be lost: choosing another style drops the copy and builds a new one from
  // the document.
  form.aToggleFontBold->trigger();
  form.cmbCurrentStyle->setCurrentIndex(form.cmbCurrentStyle->findText(QStringLiteral("Plain")));
  EXPECT_EQ(form.edtName->text(), QStringLiteral("Plain"));
  EXPECT_EQ(Controller().GetTableSourceStyle(), Plain);
  EXPECT_EQ(Controller().EditedTableStyle().StyleName(), u"Plain");
  EXPECT_FALSE(form.aToggleFontBold->isChecked());
  // The preview table uses the edited copy itself, not a style equal to it, which is how edits
  // show there.
  EXPECT_EQ(Controller().PreviewTable()->GetTableStyle(), &Controller().EditedTableStyle());
  // Rebuilding must replace the sample table; a second one would mean that the old preview content
  // was kept.
  EXPECT_EQ(Form->PreviewDiveDizuControl->GetDocumentModel()->GetPieceTable()->GetTables().GetCount(), 1);
  // The colour editors are still in use after the switch and must not gain further buttons from
  // it.
  for (TdxColorEdit* colors : {form.cmbFontColor, form.cmbLineColor, form.cmbShadingColor})
    EXPECT_EQ(colors->ButtonCount(), 2);
  form.aToggleFontItalic->trigger();
  Ok();
  // Only Plain was current when OK was pressed, so it gets the italic and the earlier bold never
  // reaches Grid.
  EXPECT_FALSE(Grid->CharacterProperties().GetUseFontBold());
  EXPECT_TRUE(Plain->CharacterProperties().GetFontItalic());
}

TEST_F(TableStyleDialogTest, AnInvalidFontSizeWarnsAndRestoresTheSize) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  Type(form.cmbFontSize->lineEdit(), QStringLiteral("big"));
  QTest::keyClick(form.cmbFontSize->lineEdit(), Qt::Key_Return);
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second, u"This is not a valid number.");
  // The rejected text must not count as a change: the area still has no part of its own, so the
  // pointer is null.
  EXPECT_FALSE(Controller().GetCurrentConditionalStyle());
  Type(form.cmbFontSize->lineEdit(), QStringLiteral("14"));
  QTest::keyClick(form.cmbFontSize->lineEdit(), Qt::Key_Return);
  Ok();
  // The size is kept in half points, so 14 is stored as 28.
  EXPECT_EQ(Grid->CharacterProperties().GetDoubleFontSize(), 28);
}

TEST_F(TableStyleDialogTest, OkThroughTheControlIsOneUndoStep) {
  const int32_t steps = History().GetCount();
  // The steps are set up first, because the command opens the form itself and the lambda confirms
  // it from inside.
  WhenShown<TzaDiveDizuTableStyleDialogForm>([this](TzaDiveDizuTableStyleDialogForm& AForm) {
    AForm.cmbApplyTo->setCurrentIndex(AForm.cmbApplyTo->findData(static_cast<int>(TArea::FirstRow)));
    AForm.aToggleFontBold->trigger();
    AForm.aToggleTableCellsBottomBorder->trigger();
    QTest::mouseClick(AForm.btnOk, Qt::LeftButton);
  });
  TdxShowTableStyleFormCommand(Control, Grid).Execute();
  ASSERT_TRUE(Grid->ConditionalStyleProperties().ContainsStyle(TArea::FirstRow));
  TdxTableConditionalStyle& header = *Grid->ConditionalStyleProperties().GetItem(TArea::FirstRow);
  EXPECT_EQ(header.TableCellProperties().Borders().GetBottomBorder().GetStyle(), TdxBorderLineStyle::Single);
  // Making the area, its bold and its bottom border together count as one step, so a single undo
  // removes them all.
  EXPECT_EQ(History().GetCount(), steps + 1);
  History().Undo();
  EXPECT_FALSE(Grid->HasConditionalStyleProperties());
  History().Redo();
  // Redo must bring back the same object. The reference taken before undo is read again below, so
  // this check is fatal and comes first.
  ASSERT_EQ(Grid->ConditionalStyleProperties().GetItem(TArea::FirstRow), &header);
  EXPECT_TRUE(header.CharacterProperties().GetFontBold());
  EXPECT_EQ(header.TableCellProperties().Borders().GetBottomBorder().GetStyle(), TdxBorderLineStyle::Single);
}

// The style, weight and colour chosen in the table bar make the border the commands apply.
TEST_F(TableStyleDialogTest, TheChosenLineStyleAndWeightAreWhatTheBordersGet) {
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  SelectArea(TArea::TopLeftCell);  // an area shows its own line first
  // The row of the double line is found by trying each one and reading the border it makes, so the
  // order of the list does not matter; -1 means that none was found.
  int doubleRow = -1;
  for (int row = 0; row < form.cmbLineStyle->count(); ++row) {
    form.cmbLineStyle->setCurrentIndex(row);
    if (form.BorderInfo().GetStyle() == TdxBorderLineStyle::Double) doubleRow = row;
  }
  ASSERT_GE(doubleRow, 0);
  // The loop leaves the last row selected, so the double line has to be chosen again.
  form.cmbLineStyle->setCurrentIndex(doubleRow);
  form.cmbLineWeight->setCurrentIndex(form.cmbLineWeight->findData(30));  // 1.5 pt
  EXPECT_EQ(form.BorderInfo().GetWidth(), 30);
  form.cmbLineColor->Button(2)->click();  // automatic
  form.aToggleTableCellsAllBorders->trigger();
  Ok();
  TdxTableConditionalStyle& corner = *Grid->ConditionalStyleProperties().GetItem(TArea::TopLeftCell);
  TdxTableCellBorders& borders = corner.TableCellProperties().Borders();
  // For an area the inside lines are stored with the cell borders too, so all six sides are
  // checked in one place.
  for (S side : GAllSides) {
    EXPECT_EQ(Side(borders, side).GetStyle(), TdxBorderLineStyle::Double) << static_cast<int>(side);
    EXPECT_EQ(Side(borders, side).GetWidth(), 30) << static_cast<int>(side);
  }
}

// The Font, Paragraph and Tabs dialogs and the shading colour reach the area being edited.
TEST_F(TableStyleDialogTest, TheFormatDialogsAndTheShadingReachTheArea) {
  // The three handlers take the place of the dialogs. They change the values they are given, and
  // mrOk makes the form accept these as if a user had confirmed them.
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs& AArgs) {
    TdxMergedCharacterProperties& values = AArgs.ControllerParameters().Values;
    values.Info().SetFontName(u"Liberation Mono");
    values.Info().SetFontBold(true);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  Control->OnTabsFormShowing = [this](void*, TdxTabsFormShowingEventArgs& AArgs) {
    AArgs.ControllerParameters().Values.TabInfo = TdxTabFormattingInfo({TdxTabInfo(Centimeters(3))});
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  Control->OnParagraphFormShowing = [](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    AArgs.ControllerParameters().Values.Info().SetAlignment(TzaDiveDizuParagraphAlignment::Right);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  SelectArea(TArea::LastRow);
  form.aFontDialog->trigger();
  form.aParagraphDialog->trigger();
  // The font dialog's values must also show in the form's own bold button and font box, not only
  // in the style.
  EXPECT_TRUE(form.aToggleFontBold->isChecked());
  EXPECT_EQ(form.cmbFontEdit->GetFontName(), u"Liberation Mono");
  form.cmbShadingColor->Button(2)->click();  // automatic: no colour
  form.aTabsDialog->trigger();
  Ok();
  ASSERT_TRUE(Grid->ConditionalStyleProperties().ContainsStyle(TArea::LastRow));
  TdxTableConditionalStyle& total = *Grid->ConditionalStyleProperties().GetItem(TArea::LastRow);
  EXPECT_EQ(total.CharacterProperties().GetFontName(), u"Liberation Mono");
  EXPECT_TRUE(total.CharacterProperties().GetFontBold());
  // Automatic means no colour, yet it is a choice: the area records that it sets the shading,
  // while the style's own paragraph properties do not.
  EXPECT_TRUE(total.ParagraphProperties().GetUseBackColor());
  EXPECT_EQ(total.ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Right);
  EXPECT_FALSE(Grid->ParagraphProperties().GetUseBackColor());
  // Tabs go another way than fonts and paragraphs: although the last row was being edited, they
  // are kept by the style itself.
  const std::unique_ptr<TdxTabFormattingInfo> tabs = Grid->Tabs().GetTabs();
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0).Position(), Centimeters(3));
}

class TableStyleRoundTripTest : public TableStyleDialogTest {
protected:
  static void SetUpTestSuite() {
    // The docx format is registered once for the suite, after the base set-up, so that saving and
    // loading can find it.
    TableStyleDialogTest::SetUpTestSuite();
    RegisterOpenXmlFormats();
  }
  void TearDown() override {
    TableStyleDialogTest::TearDown();
    // Runs even when a fatal check ended the test early; remove_all accepts a folder that was
    // never created.
    std::filesystem::remove_all(Folder());
  }
  static std::filesystem::path Folder() {
    // The process number keeps test runs going on at the same time out of each other's folder.
    return std::filesystem::temp_directory_path() / ("velmo-table-style-" + std::to_string(::getpid()));
  }
};

// What the dialog made survives our writer and reader.
TEST_F(TableStyleRoundTripTest, TheAreasAndBordersSurviveDocx) {
  // Gives the document a table that uses Grid, so the saved file holds the style in use and not
  // just its definition.
  InModelUpdate([&] {
    TdxTable* table = MainStory().InsertTable(0, 2, 2);
    table->SetStyleIndex(Model().GetTableStyles()->IndexOf(Grid));
  });
  TzaDiveDizuTableStyleDialogForm& form = Open(Grid);
  // The outside border is set before an area is chosen, so it belongs to the whole table; the
  // edits after each SelectArea go to that area.
  form.aToggleTableCellsOutsideBorder->trigger();
  SelectArea(TArea::FirstRow);
  form.aToggleFontBold->trigger();
  form.aToggleTableCellsBottomBorder->trigger();
  SelectArea(TArea::LastColumn);
  form.aToggleFontItalic->trigger();
  Ok();
  std::filesystem::create_directories(Folder());
  const std::filesystem::path file = Folder() / "styles.docx";
  Control->GetApiDocument()->SaveDocument(file.string(), TzaDiveDizuDocumentFormat::OpenXml);

  // A second control has its own document, so what is checked below can only have come from the
  // file.
  TzaDiveDizuControl reader;
  reader.GetApiDocument()->LoadDocument(file.string(), TzaDiveDizuDocumentFormat::OpenXml);
  // The pointers of the fixture belong to the first document, so the style is looked up by name;
  // the null check must come before it is used.
  auto* style = static_cast<TdxTableStyle*>(reader.GetDocumentModel()->GetTableStyles()->GetStyleByName(u"Grid"));
  ASSERT_NE(style, nullptr);
  TdxTableBorders& borders = style->TableProperties().Borders();
  for (S side : {S::Top, S::Left, S::Right, S::Bottom})
    EXPECT_EQ(Side(borders, side).GetStyle(), TdxBorderLineStyle::Single) << static_cast<int>(side);
  TdxTableConditionalStyleProperties& parts = style->ConditionalStyleProperties();
  ASSERT_TRUE(parts.ContainsStyle(TArea::FirstRow));
  TdxTableConditionalStyle& header = *parts.GetItem(TArea::FirstRow);
  EXPECT_TRUE(header.CharacterProperties().GetFontBold());
  EXPECT_EQ(header.TableCellProperties().Borders().GetBottomBorder().GetStyle(), TdxBorderLineStyle::Single);
  ASSERT_TRUE(parts.ContainsStyle(TArea::LastColumn));
  EXPECT_TRUE(parts.GetItem(TArea::LastColumn)->CharacterProperties().GetFontItalic());
  // The last row was never edited, so neither writing nor reading may make a part for it.
  EXPECT_FALSE(parts.ContainsStyle(TArea::LastRow));
}

}  // namespace
}  // namespace velmo::test
