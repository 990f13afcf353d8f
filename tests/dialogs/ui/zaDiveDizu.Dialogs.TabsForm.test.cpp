/*
 * Drives the tabs dialog with simulated clicks and key presses and checks what it shows, what its
 * controller holds and what it hands back. Most tests open the form directly through the fixture,
 * whose helpers then read that current form. Two states have to be told apart: the controller's
 * edited stops, which change while the dialog is open, and the values in the form's parameters,
 * which are read after OK or Cancel. The last two tests run the commands instead and look at the
 * paragraphs, the default tab width and the undo history.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TabsForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace velmo::test {
namespace {

using A = TzaDiveDizuTabAlignmentType;

class TabsDialogTest : public TParagraphDialogsTest {
protected:
  // The dialog on the given stops, shown as a plain window.
  TzaDiveDizuTabsDialogForm& Open(const std::vector<TdxTabInfo>& ATabs, int32_t ADefaultTabWidth = 720) {
    // A second Open in the same test destroys the previous form, so a reference returned earlier
    // must not be used any more.
    Form = std::make_unique<TzaDiveDizuTabsDialogForm>(Control);
    Form->Initialize(TdxTabsFormControllerParameters(Control, {TdxTabFormattingInfo(ATabs), ADefaultTabWidth}));
    Form->show();
    ProcessEvents();
    return *Form;
  }
  // The values the caller gets back, as opposed to EditedPositions, which reads the working list.
  // The cast relies on Open having passed parameters of exactly this type.
  const TdxTabsFormValues& Result() const {
    return static_cast<const TdxTabsFormControllerParameters&>(Form->GetControllerParameters()).Values;
  }
  // Positions from the controller in model units, so a difference of a few twips that the listed
  // text rounds away is still visible here.
  std::vector<int32_t> EditedPositions() const {
    std::vector<int32_t> result;
    for (const TdxTabInfo& tab : Form->TabsController().TabFormattingInfo().Items()) result.push_back(tab.Position());
    return result;
  }
  QStringList ListedPositions() const {
    QStringList result;
    for (int i = 0; i < Form->lbTabStopPosition->count(); ++i) result << Form->lbTabStopPosition->item(i)->text();
    return result;
  }
  // On its indicator: a click beside the caption does not count.
  static void ClickRadio(QRadioButton* AButton) {
    QTest::mouseClick(AButton, Qt::LeftButton, {}, QPoint(6, AButton->height() / 2));
  }
  void ClickListItem(int32_t AIndex) {
    QListWidget& list = *Form->lbTabStopPosition;
    // The item rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list widget itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(AIndex)).center());
  }

  std::unique_ptr<TzaDiveDizuTabsDialogForm> Form;
};

TEST_F(TabsDialogTest, ShowsTheCaptionsAndTheStopsInTheUserUnit) {
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(Centimeters(1)), TdxTabInfo(Centimeters(2.5f))});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tabs"));
  EXPECT_EQ(form.btnSet->text(), QStringLiteral("&Set"));
  EXPECT_EQ(form.btnClearAll->text(), QStringLiteral("Clear &All"));
  EXPECT_EQ(form.rbLeader[0]->text(), QStringLiteral("(&None)"));
  // The expected texts use a decimal comma and centimetres, and the first stop is already selected
  // when the dialog comes up.
  EXPECT_EQ(ListedPositions(), (QStringList{QStringLiteral("1 cm"), QStringLiteral("2,5 cm")}));
  EXPECT_EQ(form.teTabStopPosition->text(), QStringLiteral("1 cm"));
  EXPECT_EQ(form.lbTabStopPosition->currentRow(), 0);
  EXPECT_TRUE(form.rbAlignment[0]->isChecked());
  EXPECT_TRUE(form.rbLeader[0]->isChecked());
  // The default width of 720 twips is half an inch, hence 1,27 cm.
  EXPECT_EQ(TextOf(form.seDefaultTabStops), QStringLiteral("1,27 cm"));
}

TEST_F(TabsDialogTest, WithoutStopsThePositionIsEmptyAndSetAndClearAreDisabled) {
  TzaDiveDizuTabsDialogForm& form = Open({});
  EXPECT_TRUE(form.teTabStopPosition->text().isEmpty());
  EXPECT_FALSE(form.btnSet->isEnabled());
  EXPECT_FALSE(form.btnClear->isEnabled());
  // Text in the box is enough to enable both buttons, even though the list still holds no stop to
  // clear.
  Type(form.teTabStopPosition, QStringLiteral("4"));
  EXPECT_TRUE(form.btnSet->isEnabled());
  EXPECT_TRUE(form.btnClear->isEnabled());
}

TEST_F(TabsDialogTest, SettingAPositionWithinFourTwipsOfAStopAddsNothingAndShowsTheStop) {
  // Three twips are about 0.005 cm, so this stop is also displayed as 2,5 cm. The typed value
  // therefore differs from it in the model but not on screen.
  const int32_t existing = Centimeters(2.5f) + 3;
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(existing)});
  Type(form.teTabStopPosition, QStringLiteral("2,5"));
  QTest::mouseClick(form.btnSet, Qt::LeftButton);
  // The comparison is exact: the old position must survive, neither replaced by the typed one nor
  // joined by it.
  EXPECT_EQ(EditedPositions(), std::vector<int32_t>{existing});
  EXPECT_EQ(form.teTabStopPosition->text(), QStringLiteral("2,5 cm"));
  EXPECT_EQ(form.lbTabStopPosition->currentRow(), 0);
}

TEST_F(TabsDialogTest, SetAddsAStopWithTheCheckedAlignmentAndLeader) {
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(Centimeters(1))});
  // The position is typed before the radio buttons are clicked, because a click while an existing
  // stop is shown changes that stop.
  Type(form.teTabStopPosition, QStringLiteral("4,5"));
  ClickRadio(form.rbAlignment[3]);
  ClickRadio(form.rbLeader[1]);
  QTest::mouseClick(form.btnSet, Qt::LeftButton);
  const TdxTabFormattingInfo& tabs = form.TabsController().TabFormattingInfo();
  ASSERT_EQ(tabs.GetCount(), 2);
  EXPECT_EQ(tabs.GetItem(1), TdxTabInfo(Centimeters(4.5f), A::Decimal, TzaDiveDizuTabLeaderType::Dots));
  EXPECT_EQ(ListedPositions(), (QStringList{QStringLiteral("1 cm"), QStringLiteral("4,5 cm")}));
}

TEST_F(TabsDialogTest, ATypedPositionWithRightBecomesARightStopOnOk) {
  TzaDiveDizuTabsDialogForm& form = Open({});
  Type(form.teTabStopPosition, QStringLiteral("3"));
  ClickRadio(form.rbAlignment[2]);
  // Set is never pressed here: OK itself has to turn the pending position and alignment into a
  // stop.
  QTest::mouseClick(form.btnOk, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  ASSERT_EQ(Result().TabInfo.GetCount(), 1);
  EXPECT_EQ(Result().TabInfo.GetItem(0), TdxTabInfo(Centimeters(3), A::Right));
}

TEST_F(TabsDialogTest, ChoosingAnAlignmentChangesTheShownStop) {
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(Centimeters(1)), TdxTabInfo(Centimeters(2))});
  ClickListItem(1);
  // The change reaches the controller straight from the radio button, without Set, and only for
  // the selected second stop.
  ClickRadio(form.rbAlignment[1]);
  const TdxTabFormattingInfo& tabs = form.TabsController().TabFormattingInfo();
  ASSERT_EQ(tabs.GetCount(), 2);
  EXPECT_EQ(tabs.GetItem(0).Alignment(), A::Left);
  EXPECT_EQ(tabs.GetItem(1).Alignment(), A::Center);
}

TEST_F(TabsDialogTest, ClearingShowsTheStopThatTookThePlaceAndListsTheClearedOnesAscending) {
  TzaDiveDizuTabsDialogForm& form =
      Open({TdxTabInfo(Centimeters(1)), TdxTabInfo(Centimeters(2)), TdxTabInfo(Centimeters(3))});
  // Row 1 is the 2 cm stop. Once it is cleared, 3 cm moves into row 1 and is shown, so the next
  // click on Clear removes that one without a new selection.
  ClickListItem(1);
  QTest::mouseClick(form.btnClear, Qt::LeftButton);
  EXPECT_EQ(form.teTabStopPosition->text(), QStringLiteral("3 cm"));
  EXPECT_EQ(ListedPositions(), (QStringList{QStringLiteral("1 cm"), QStringLiteral("3 cm")}));
  QTest::mouseClick(form.btnClear, Qt::LeftButton);  // the last stop: the new last one comes up
  EXPECT_EQ(form.teTabStopPosition->text(), QStringLiteral("1 cm"));
  EXPECT_EQ(form.lblRemoveTabStops->text(), QStringLiteral("2 cm; 3 cm"));
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  // Only 1 cm is left in the working list at this point, yet the parameters still hold the three
  // original stops after Cancel.
  EXPECT_EQ(Result().TabInfo.GetCount(), 3);
}

TEST_F(TabsDialogTest, ClearAllEmptiesTheListAndTheLabelReadsAll) {
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(Centimeters(1)), TdxTabInfo(Centimeters(2))});
  QTest::mouseClick(form.btnClearAll, Qt::LeftButton);
  EXPECT_EQ(form.lbTabStopPosition->count(), 0);
  EXPECT_TRUE(form.teTabStopPosition->text().isEmpty());
  EXPECT_EQ(form.lblRemoveTabStops->text(), QStringLiteral("All"));
  // After Clear All, a stop that is added and cleared again must not turn the label into a list
  // such as "5 cm"; it keeps reading "All".
  Type(form.teTabStopPosition, QStringLiteral("5"));
  QTest::mouseClick(form.btnSet, Qt::LeftButton);
  ClickListItem(0);
  QTest::mouseClick(form.btnClear, Qt::LeftButton);
  EXPECT_EQ(form.lblRemoveTabStops->text(), QStringLiteral("All"));
  QTest::mouseClick(form.btnOk, Qt::LeftButton);
  EXPECT_EQ(Result().TabInfo.GetCount(), 0);
}

// Leaving the box marks it; Set and OK refuse the position with the message, once each.
TEST_F(TabsDialogTest, AnInvalidPositionIsReportedAndKeepsTheDialogOpen) {
  struct TCase {
    QString Text;
    QString Error;
  };
  // The limits are 22 inches either way: 22 times 2.54 is 55.88. The first case, typed without a
  // unit, is read as centimetres and lies one inch beyond.
  const QString range = QStringLiteral("The value must be between -55,88 cm and 55,88 cm.");
  const TCase cases[] = {
      {QStringLiteral("58,42"), range},  // 23 inches
      {QStringLiteral("100 cm"), range},
      {QStringLiteral("abc"), QStringLiteral("This is not a valid tab stop.")},
  };
  for (const TCase& test : cases) {
    Messages->Errors.clear();
    TzaDiveDizuTabsDialogForm& form = Open({});
    Type(form.teTabStopPosition, test.Text);
    // Tab moves the focus out of the box, which sets the error and the tooltip but must not bring
    // up a message yet.
    QTest::keyClick(form.teTabStopPosition, Qt::Key_Tab);
    EXPECT_EQ(ToDialogText(form.PositionError()), test.Error);
    EXPECT_EQ(form.teTabStopPosition->toolTip(), test.Error);
    EXPECT_TRUE(Messages->Errors.empty());
    for (QPushButton* button : {form.btnSet, form.btnOk}) {
      // Emptied before each click, so the count of one applies to that button alone. The assertion
      // on the count also guards the access to the first entry below.
      Messages->Errors.clear();
      QTest::mouseClick(button, Qt::LeftButton);
      ASSERT_EQ(Messages->Errors.size(), 1u) << test.Text.toStdString();
      EXPECT_EQ(QString::fromStdU16String(Messages->Errors[0].second), test.Error);
      EXPECT_TRUE(form.isVisible()) << test.Text.toStdString();
      EXPECT_EQ(form.TabsController().TabFormattingInfo().GetCount(), 0);
    }
    // Closes the refused dialog before the next round's Open replaces it.
    form.reject();
  }
}

TEST_F(TabsDialogTest, CancelLeavesTheCallersListAndWidth) {
  TzaDiveDizuTabsDialogForm& form = Open({TdxTabInfo(Centimeters(1))}, 720);
  // Changes both the width and the stops, so Cancel has two separate edits to discard.
  Type(form.seDefaultTabStops, QStringLiteral("2"));
  QTest::mouseClick(form.btnClearAll, Qt::LeftButton);
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  EXPECT_EQ(Result().TabInfo.GetCount(), 1);
  EXPECT_EQ(Result().DefaultTabWidth, 720);
}

// ---- through the command ----

TEST_F(TabsDialogTest, TheCommandAppliesTheStopsAndTheDefaultWidthAsOneUndoStep) {
  SetText(u"First\r\nSecond");
  // The selection runs from the start of the text to the end of the second paragraph, so the
  // command has to reach both.
  Select(0, ParagraphAt(1).GetEndLogPosition());
  const int32_t width = Model().DocumentProperties().GetDefaultTabWidth();
  const int32_t steps = History().GetCount();
  // The callback is registered before Execute, since the dialog is opened, filled in and accepted
  // before Execute returns.
  WhenShown<TzaDiveDizuTabsDialogForm>([](TzaDiveDizuTabsDialogForm& AForm) {
    Type(AForm.seDefaultTabStops, QStringLiteral("2"));
    Type(AForm.teTabStopPosition, QStringLiteral("3"));
    QTest::mouseClick(AForm.btnOk, Qt::LeftButton);
  });
  TdxShowTabsFormCommand(Control).Execute();
  EXPECT_EQ(Model().DocumentProperties().GetDefaultTabWidth(), Centimeters(2));
  for (int32_t i = 0; i < 2; ++i) {
    const std::unique_ptr<TdxTabFormattingInfo> tabs = ParagraphAt(i).GetOwnTabs();
    ASSERT_EQ(tabs->GetCount(), 1) << i;
    EXPECT_EQ(tabs->GetItem(0).Position(), Centimeters(3));
  }
  // The width and the stops of two paragraphs change, yet the history grows by one entry, and the
  // single Undo below takes back both kinds of change.
  EXPECT_EQ(History().GetCount(), steps + 1);
  History().Undo();
  EXPECT_EQ(Model().DocumentProperties().GetDefaultTabWidth(), width);
  EXPECT_EQ(ParagraphAt(0).GetOwnTabs()->GetCount(), 0);
}

TEST_F(TabsDialogTest, OpenedFromTheParagraphDialogItHidesThatDialog) {
  SetText(u"Text");
  // Starts as false, so the test also fails if the inner callback never runs. It outlives both
  // callbacks, which capture it by reference.
  bool paragraphHidden = false;
  WhenShown<TzaDiveDizuParagraphDialogForm>([&](TzaDiveDizuParagraphDialogForm& AParagraph) {
    // Registered while the paragraph dialog is up and before its Tabs button is clicked, because
    // that click opens the second dialog.
    WhenShown<TzaDiveDizuTabsDialogForm>([&](TzaDiveDizuTabsDialogForm& ATabs) {
      paragraphHidden = AParagraph.isHidden();
      Type(ATabs.teTabStopPosition, QStringLiteral("2"));
      QTest::mouseClick(ATabs.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(AParagraph.btnTabs, Qt::LeftButton);
  });
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_TRUE(paragraphHidden);
  // The test clicks OK only in the tabs dialog, and the stop must still arrive in the paragraph.
  ASSERT_EQ(ParagraphAt(0).GetOwnTabs()->GetCount(), 1);
  EXPECT_EQ(ParagraphAt(0).GetOwnTabs()->GetItem(0).Position(), Centimeters(2));
}

}  // namespace
}  // namespace velmo::test
