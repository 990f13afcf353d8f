/*
 * Checks the line numbering dialog against the numbering stored in a document section. A test
 * first stores known values with SetNumbering, because the dialog is filled from the section when
 * it opens. Run then queues a script and executes the command; the script reads or changes the
 * controls while the dialog is shown and closes it with OK or reject. Afterwards the section, the
 * undo count and the recorded warnings show what the dialog stored or refused.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.LineNumbersForm.h"

#include "dialogs/ui/PageSetupDialogTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QRadioButton>

namespace velmo::test {
namespace {

using TForm = TzaDiveDizuLineNumberingDialogForm;
using R = TzaDiveDizuLineNumberingRestart;

class LineNumbersFormTest : public TPageLayoutDialogTest {
protected:
  void SetUp() override {
    TPageLayoutDialogTest::SetUp();
    RegisterLineNumberingDialogForm();
    SetText(u"One\r\nTwo");
  }
  void SetNumbering(int32_t AStep, int32_t AStart, int32_t ADistance, R ARestart) {
    InUpdate(Model(), [&] {
      TdxSectionLineNumbering& numbering = SectionAt(0).LineNumbering();
      numbering.SetStep(AStep);
      numbering.SetStartingLineNumber(AStart);
      numbering.SetDistance(ADistance);
      numbering.SetNumberingRestartType(ARestart);
    });
  }
  void Run(std::function<void(TForm&)> AScript) {
    // The script is queued before the command because the dialog lives inside Execute; when Run
    // returns, the result can be read.
    WhenShown<TForm>(std::move(AScript));
    TdxShowLineNumberingFormCommand(Control).Execute();
    // Catches a script that never ran. A failed ASSERT leaves Run but not the calling test, so the
    // checks after Run still execute.
    ASSERT_TRUE(Shown);
  }
  const TdxSectionLineNumbering& Numbering() { return SectionAt(0).LineNumbering(); }
};

TEST_F(LineNumbersFormTest, ShowsTheSectionsNumbering) {
  // A distance of 720 is shown as half an inch, so 1440 units make one inch.
  SetNumbering(5, 3, 720, R::NewSection);
  Run([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Line Numbers"));
    EXPECT_EQ(AForm.AddLineNumbering()->text(), QStringLiteral("Add &line numbering"));
    EXPECT_TRUE(AForm.AddLineNumbering()->isChecked());
    EXPECT_TRUE(AForm.Options()->isEnabled());
    EXPECT_EQ(AForm.StartAt()->text(), QStringLiteral("3"));
    EXPECT_EQ(AForm.CountBy()->text(), QStringLiteral("5"));
    // Half an inch, with the culture's decimal separator.
    EXPECT_TRUE(AForm.FromText()->text().startsWith(QStringLiteral("0"))) << AForm.FromText()->text().toStdString();
    EXPECT_TRUE(AForm.FromText()->text().endsWith(QStringLiteral("5\""))) << AForm.FromText()->text().toStdString();
    EXPECT_TRUE(AForm.RestartButton(R::NewSection)->isChecked());
    AForm.reject();
  });
}

TEST_F(LineNumbersFormTest, AStepOfZeroOpensUncheckedAndDisabledCountingByOne) {
  // Step 0 is how the section says that lines are not numbered. The dialog shows 1 instead, since
  // 0 is outside the 1 to 100 that the count accepts.
  SetNumbering(0, 1, 0, R::NewPage);
  Run([](TForm& AForm) {
    EXPECT_FALSE(AForm.AddLineNumbering()->isChecked());
    EXPECT_FALSE(AForm.Options()->isEnabled());
    EXPECT_EQ(AForm.CountBy()->text(), QStringLiteral("1"));
    AForm.reject();
  });
}

TEST_F(LineNumbersFormTest, CheckingTheBoxEnablesTheOptionsAndOkStoresThemAsOneStep) {
  SetNumbering(0, 1, 0, R::NewPage);
  // Counted after SetNumbering, so the preparation is not part of the difference.
  const int32_t steps = UndoSteps();
  Run([](TForm& AForm) {
    AForm.AddLineNumbering()->click();
    EXPECT_TRUE(AForm.Options()->isEnabled());
    AForm.CountBy()->SetText(QStringLiteral("2"));
    AForm.StartAt()->SetText(QStringLiteral("10"));
    AForm.RestartButton(R::Continuous)->click();
    PressOk(AForm);
  });
  EXPECT_FALSE(StayedOpen);
  EXPECT_EQ(Numbering().GetStep(), 2);
  EXPECT_EQ(Numbering().GetStartingLineNumber(), 10);
  EXPECT_EQ(Numbering().GetNumberingRestartType(), R::Continuous);
  // Step, start and restart type changed together, yet a single undo covers them.
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(LineNumbersFormTest, UncheckingStoresStepZeroAndKeepsTheRest) {
  SetNumbering(5, 3, 720, R::NewSection);
  Run([](TForm& AForm) {
    // The box starts ticked because the step is 5, so one click clears it.
    AForm.AddLineNumbering()->click();
    EXPECT_FALSE(AForm.Options()->isEnabled());
    PressOk(AForm);
  });
  EXPECT_EQ(Numbering().GetStep(), 0);
  EXPECT_EQ(Numbering().GetStartingLineNumber(), 3);
  EXPECT_EQ(Numbering().GetDistance(), 720);
  EXPECT_EQ(Numbering().GetNumberingRestartType(), R::NewSection);
}

TEST_F(LineNumbersFormTest, AnEmptyDistanceStoresZero) {
  SetNumbering(5, 3, 720, R::NewSection);
  Run([](TForm& AForm) {
    // Empty text counts as a distance of 0, not as an invalid number: OK closes the dialog without
    // complaint.
    AForm.FromText()->SetText(QString());
    PressOk(AForm);
  });
  EXPECT_FALSE(StayedOpen);
  EXPECT_EQ(Numbering().GetDistance(), 0);
}

TEST_F(LineNumbersFormTest, AStartOutsideOneTo32767KeepsTheDialogOpen) {
  // These are the nearest values outside the range on either side, 1 - 1 and 32767 + 1.
  for (const char* start : {"0", "32768"}) {
    SetNumbering(5, 3, 720, R::NewSection);
    // Warnings pile up in the shared recorder, and each round expects exactly one.
    Messages->Warned.clear();
    Run([start](TForm& AForm) {
      AForm.StartAt()->SetText(QString::fromLatin1(start));
      PressOk(AForm);
    });
    EXPECT_TRUE(StayedOpen) << start;
    ASSERT_EQ(Messages->Warned.size(), 1u) << start;
    EXPECT_EQ(Messages->Warned[0].second, u"The number must be between 1 and 32767.") << start;
    EXPECT_EQ(Numbering().GetStartingLineNumber(), 3) << start;
  }
}

TEST_F(LineNumbersFormTest, ACountOutsideOneTo100IsRefusedWhenTheEditLosesTheFocus) {
  SetNumbering(5, 3, 720, R::NewSection);
  Run([this](TForm& AForm) {
    AForm.CountBy()->SetText(QStringLiteral("101"));
    // Setting the text does not check the range; losing the focus does. The event goes straight to
    // the inner line edit, so no real focus change is needed.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(LineEditOf(AForm.CountBy()), &leave);
    ASSERT_EQ(Messages->Warned.size(), 1u);
    EXPECT_EQ(Messages->Warned[0].second, u"The number must be between 1 and 100.");
    AForm.reject();
  });
}

}  // namespace
}  // namespace velmo::test
