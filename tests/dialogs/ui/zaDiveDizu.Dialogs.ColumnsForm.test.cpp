/*
 * Tests the columns dialog through the command that opens it, on a section whose text width is
 * fixed so that column widths can be worked out by hand. Each test hands Run a script, which works
 * the form while it is open and has to close it, by rejecting or by OK. Column widths and spacings
 * are read from the form's controller, while texts, check marks and read-only states come from the
 * widgets. Only the last test confirms and then looks at the section and the undo history.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ColumnsForm.h"

#include "dialogs/ui/PageSetupDialogTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace velmo::test {
namespace {

using TForm = TzaDiveDizuColumnsSetupDialogForm;

// Unscoped, so that a value converts to the index PresetButton takes; the order has to match the
// form's buttons.
enum TPreset { One, Two, Three, Left, Right };

// The text between the margins is 9000 wide: at most 12 columns of 720.
class ColumnsFormTest : public TPageLayoutDialogTest {
protected:
  void SetUp() override {
    TPageLayoutDialogTest::SetUp();
    RegisterColumnsSetupDialogForm();
    SetText(u"Text");
    InUpdate(Model(), [&] {
      // 12240 less two margins of 1620 leaves 9000. The expected widths in the tests below all
      // rest on these three numbers.
      SectionAt(0).Page().SetWidth(12240);
      SectionAt(0).Margins().SetLeft(1620);
      SectionAt(0).Margins().SetRight(1620);
    });
  }
  void SetColumns(int32_t ACount, int32_t ASpace) {
    InUpdate(Model(), [&] {
      SectionAt(0).Columns().SetColumnCount(ACount);
      SectionAt(0).Columns().SetSpace(ASpace);
    });
  }
  void Run(std::function<void(TForm&)> AScript) {
    // The script is registered before the command runs, because the form is already closed when
    // Execute returns. The final check catches a form that never appeared, which would otherwise
    // let a script full of expectations pass unseen. Being an ASSERT in a helper, it ends Run but
    // not the calling test.
    WhenShown<TForm>(std::move(AScript));
    TdxShowColumnsSetupFormCommand(Control).Execute();
    ASSERT_TRUE(Shown);
  }
  struct TColumn {
    int32_t Width;
    int32_t Spacing;
    bool operator==(const TColumn&) const = default;
  };
  static std::vector<TColumn> Columns(const TForm& AForm) {
    std::vector<TColumn> result;
    for (const auto& column : AForm.GetController()->ColumnsInfo().Columns())
      result.push_back({column->Width().value_or(-1), column->Spacing().value_or(-1)});
    return result;
  }
  static void TypeCount(TForm& AForm, const QString& AText) {
    // Replaces the selected text as typing would, without finishing the edit, so the form has to
    // react to the text change alone.
    LineEditOf(AForm.ColumnCount())->selectAll();
    LineEditOf(AForm.ColumnCount())->insert(AText);
  }
  static void Type(TdxMeasurementUnitEdit* AEdit, const QString& AText) {
    LineEditOf(AEdit)->setText(AText);
    // Setting the text from code does not raise this signal in Qt, so it is emitted by hand to
    // make the form take the value over.
    emit AEdit->editingFinished();
  }
};

TEST_F(ColumnsFormTest, ShowsItsTextsAndEveryApplyType) {
  Run([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Columns"));
    EXPECT_EQ(AForm.PresetButton(Two)->text(), QStringLiteral("T&wo"));
    EXPECT_EQ(AForm.PresetButton(Left)->text(), QStringLiteral("Left"));
    EXPECT_EQ(AForm.EqualColumnWidth()->text(), QStringLiteral("&Equal column width"));
    ASSERT_EQ(AForm.ApplyTo()->count(), 4);
    EXPECT_EQ(AForm.ApplyTo()->itemText(3), QStringLiteral("This point forward"));
    EXPECT_EQ(AForm.ApplyTo()->currentIndex(), 0);
    EXPECT_TRUE(AForm.PresetButton(One)->isChecked());
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, ACountAboveTheFittingColumnsIsCutAndZeroIsIgnored) {
  Run([](TForm& AForm) {
    TypeCount(AForm, QStringLiteral("20"));
    EXPECT_EQ(AForm.GetController()->ColumnsInfo().ColumnCount(), 12);
    EXPECT_EQ(AForm.RowCount(), 12);
    EXPECT_EQ(AForm.ColumnCount()->text(), QStringLiteral("12"));
    TypeCount(AForm, QStringLiteral("0"));
    EXPECT_EQ(AForm.GetController()->ColumnsInfo().ColumnCount(), 12);
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, TwoOnOneColumnWithoutSpacingGivesTwoEqualColumns1800Apart) {
  SetColumns(1, 0);
  Run([](TForm& AForm) {
    AForm.PresetButton(Two)->click();
    // 9000 less one gap of 1800 leaves 7200, or 3600 for each column. The last column has no gap
    // after it, so its spacing is 0.
    EXPECT_EQ(Columns(AForm), (std::vector<TColumn>{{3600, 1800}, {3600, 0}}));
    EXPECT_TRUE(AForm.PresetButton(Two)->isChecked());
    EXPECT_FALSE(AForm.PresetButton(One)->isChecked());
    EXPECT_EQ(AForm.Row(1).EditIndex()->text(), QStringLiteral("2:"));
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, LeftGivesANarrowFirstColumn) {
  Run([](TForm& AForm) {
    AForm.PresetButton(Left)->click();
    // Again 7200 is left to share out, and 2102 + 5098 uses all of it.
    EXPECT_EQ(Columns(AForm), (std::vector<TColumn>{{2102, 1800}, {5098, 0}}));
    EXPECT_EQ(AForm.EqualColumnWidth()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(AForm.PresetButton(Left)->isChecked());
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, WithEqualWidthOnlyTheFirstRowEditsAndItsSpacingEvensTheColumns) {
  SetColumns(3, 720);
  Run([](TForm& AForm) {
    ASSERT_EQ(AForm.RowCount(), 3);
    EXPECT_EQ(AForm.EqualColumnWidth()->checkState(), Qt::Checked);
    EXPECT_FALSE(AForm.Row(0).EditWidth()->isReadOnly());
    EXPECT_FALSE(AForm.Row(0).EditSpacing()->isReadOnly());
    for (int32_t i = 1; i < 3; ++i) {
      EXPECT_TRUE(AForm.Row(i).EditWidth()->isReadOnly()) << i;
      EXPECT_TRUE(AForm.Row(i).EditSpacing()->isReadOnly()) << i;
    }
    Type(AForm.Row(0).EditSpacing(), QStringLiteral("1\""));
    // One inch is 1440. Two gaps take 2880 of the 9000, and the remaining 6120 gives three columns
    // of 2040.
    EXPECT_EQ(Columns(AForm), (std::vector<TColumn>{{2040, 1440}, {2040, 1440}, {2040, 0}}));
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, WithoutEqualWidthEveryRowEditsButTheLastSpacing) {
  SetColumns(3, 720);
  Run([](TForm& AForm) {
    AForm.EqualColumnWidth()->setCheckState(Qt::Unchecked);
    // Changing the check state from code does not raise clicked, so the signal is sent by hand.
    emit AForm.EqualColumnWidth()->clicked(false);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(AForm.Row(i).EditWidth()->isReadOnly()) << i;
    EXPECT_FALSE(AForm.Row(1).EditSpacing()->isReadOnly());
    EXPECT_TRUE(AForm.Row(2).EditSpacing()->isReadOnly());
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, AMixedCountShowsZeroAndLeavesTheRowsAlone) {
  InUpdate(Model(), [&] { Model().InsertSection(2); });
  // A second update, because the second section exists only after the first one. Both sections get
  // the same page measures, so that they differ in the column count alone, 1 against 2.
  InUpdate(Model(), [&] {
    for (int32_t i = 0; i < 2; ++i) {
      SectionAt(i).Page().SetWidth(12240);
      SectionAt(i).Margins().SetLeft(1620);
      SectionAt(i).Margins().SetRight(1620);
    }
    SectionAt(1).Columns().SetColumnCount(2);
  });
  Select(0, 4);
  Run([](TForm& AForm) {
    EXPECT_FALSE(AForm.GetController()->ColumnsInfo().ColumnCount().has_value());
    EXPECT_EQ(AForm.ColumnCount()->text(), QStringLiteral("0"));
    for (int32_t i = 0; i < TForm::PresetCount; ++i) EXPECT_FALSE(AForm.PresetButton(i)->isChecked()) << i;
    AForm.reject();
  });
}

TEST_F(ColumnsFormTest, OkWritesTheColumnsAsOneStep) {
  const int32_t steps = UndoSteps();
  Run([](TForm& AForm) {
    AForm.PresetButton(Three)->click();
    PressOk(AForm);
  });
  EXPECT_FALSE(StayedOpen);
  EXPECT_EQ(SectionAt(0).Columns().GetColumnCount(), 3);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

}  // namespace
}  // namespace velmo::test
