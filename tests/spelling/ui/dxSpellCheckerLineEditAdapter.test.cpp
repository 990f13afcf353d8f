// Auto-correct as the user types in Qt's one-line edit boxes: the hook tells the spell
// checker of the focused box and of each key before the box takes it.
#include "spelling/ui/dxSpellCheckerLineEditAdapter.h"

#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "view/ui/WidgetTestApplication.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace velmo::test {
namespace {

// Sets up one line edit in a shown dialog with the hook installed. The dialog owns the boxes, so
// Edit is a plain pointer. Members are destroyed in reverse order, which takes the dialog and its
// boxes away before the checker.
class LineEditAutoCorrect : public ::testing::Test {
protected:
  static void SetUpTestSuite() { WidgetTestApplication(); }
  LineEditAutoCorrect() {
    Options().SetActive(true);
    // Suggestions are off, so a correction can come only from the replacement list and the capital
    // rules.
    Options().SetAutomaticallyUseSuggestions(false);
    Options().Replacements().Add(u"teh", u"the");
    new QVBoxLayout(Dialog.get());
    Edit = AddEdit();
    // The lambda looks Accepts up at each question, so a test can swap the condition after the
    // hook is in place.
    InstallSpellCheckerLineEdits([this](QLineEdit& AEdit) { return Accepts(AEdit); });
    Dialog->show();
    // Keyboard focus needs an active window. The box is focused only after the hook is installed,
    // so the hook can see the focus arrive.
    Dialog->activateWindow();
    Edit->setFocus();
  }
  // The body runs before the members are destroyed, so the hook is gone before the checker, the
  // boxes and Accepts that it works with.
  ~LineEditAutoCorrect() override { UninstallSpellCheckerLineEdits(); }

  TdxSpellCheckerAutoCorrectOptions& Options() { return Checker.AutoCorrectOptions(); }
  TdxSpellCheckerCustomAutoCorrectManager& Manager() { return *Checker.AutoCorrectManager(); }
  QLineEdit* AddEdit(QWidget* AParent = nullptr) {
    auto* edit = new QLineEdit(AParent ? AParent : Dialog.get());
    // With a parent given, that parent goes into the dialog's layout and the box stays inside it.
    Dialog->layout()->addWidget(AParent ? AParent : edit);
    return edit;
  }
  static std::u16string Text(const QLineEdit* AEdit) { return AEdit->text().toStdU16String(); }

  TdxSpellChecker Checker;
  std::unique_ptr<QDialog> Dialog = std::make_unique<QDialog>();
  QLineEdit* Edit = nullptr;
  std::function<bool(QLineEdit&)> Accepts = [](QLineEdit&) { return true; };
};

struct TTypedCase {
  const char* Typed;
  std::u16string Expected;
};

// GoogleTest finds this function by argument type and prints the typed text for a failing case
// instead of raw bytes.
void PrintTo(const TTypedCase& ACase, std::ostream* AStream) { *AStream << ACase.Typed; }

class LineEditTypedWord : public LineEditAutoCorrect, public ::testing::WithParamInterface<TTypedCase> {};

}  // namespace

TEST_P(LineEditTypedWord, IsCorrectedWhenTheKeyAfterItIsTyped) {
  // The keys go in one at a time, as from a keyboard, so the correction happens in the middle of
  // the sequence and later keys land in the corrected text.
  QTest::keyClicks(Edit, QString::fromUtf8(GetParam().Typed));
  EXPECT_EQ(Text(Edit), GetParam().Expected);
  // After the word is exchanged, the cursor must stand behind the last typed key and not at the
  // end of the word.
  EXPECT_EQ(Edit->cursorPosition(), Edit->text().size());
}

INSTANTIATE_TEST_SUITE_P(Rules, LineEditTypedWord,
                         ::testing::Values(TTypedCase{"Je teh ", u"Je the "},        // from the list
                                           TTypedCase{"Je teh, a", u"Je the, a"},    // a comma ends it too
                                           TTypedCase{"Je Teh ", u"Je The "},        // capitalised as typed
                                           TTypedCase{"Je THe ", u"Je The "},        // two initial capitals
                                           TTypedCase{"teh ", u"The "},              // and the sentence's capital
                                           TTypedCase{"Je tehdy ", u"Je tehdy "}));  // another word

TEST_F(LineEditAutoCorrect, TheListAloneGivesTheWordInItsCase) {
  // The same keys give "The " while sentence capitals are on, so this separates the list's own
  // result from that rule.
  Options().SetCorrectSentenceCaps(false);
  QTest::keyClicks(Edit, "teh ");
  EXPECT_EQ(Text(Edit), u"the ");
}

TEST_F(LineEditAutoCorrect, ReturnCorrectsTheWordAndStillReachesTheBox) {
  QSignalSpy returned(Edit, &QLineEdit::returnPressed);
  QTest::keyClicks(Edit, "Je teh");
  QTest::keyClick(Edit, Qt::Key_Return);
  EXPECT_EQ(Text(Edit), u"Je the");
  // The key must be passed on after the correction, and only once: a swallowed key would give 0,
  // one delivered twice 2.
  EXPECT_EQ(returned.count(), 1);
}

TEST_F(LineEditAutoCorrect, TheWordIsCorrectedInsideTheText) {
  Edit->setText(QStringLiteral("Je  konec."));
  // Offset 3 lies between the two blanks. Four typed characters move the cursor to 7, and the text
  // behind it stays untouched.
  Edit->setCursorPosition(3);
  QTest::keyClicks(Edit, "teh ");
  EXPECT_EQ(Text(Edit), u"Je the  konec.");
  EXPECT_EQ(Edit->cursorPosition(), 7);
}

TEST_F(LineEditAutoCorrect, NothingIsCorrectedWhileAutoCorrectIsOff) {
  Options().SetActive(false);
  QTest::keyClicks(Edit, "Je teh ");
  EXPECT_EQ(Text(Edit), u"Je teh ");
}

TEST_F(LineEditAutoCorrect, CtrlZTeachesTheLastRuleItsException) {
  QTest::keyClicks(Edit, "Je THe ");
  ASSERT_EQ(Text(Edit), u"Je The ");
  // Right after a correction, Ctrl+Z also records the word as typed, "THe", among the exceptions
  // of the rule that changed it.
  QTest::keyClick(Edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_GE(Options().InitialCapsExceptions().Find(u"THe"), 0);
}

TEST_F(LineEditAutoCorrect, TheCorrectedBoxFollowsTheFocus) {
  QLineEdit* second = AddEdit();
  // No key has ended this word yet, so it must stay as typed when the focus moves on.
  QTest::keyClicks(Edit, "Je teh");
  second->setFocus();
  // The leading "A" keeps "teh" away from the start of the sentence, so the expected word has no
  // capital.
  QTest::keyClicks(second, "A teh ");
  EXPECT_EQ(Text(Edit), u"Je teh");
  EXPECT_EQ(Text(second), u"A the ");
  EXPECT_EQ(Manager().Edit(), TdxSpellCheckerLineEdit::Of(second));
}

TEST_F(LineEditAutoCorrect, ABoxDestroyedWhileCorrectedLeavesTheManager) {
  QTest::keyClicks(Edit, "Je teh ");
  // Without an edit here, the null check after the deletion would prove nothing.
  ASSERT_NE(Manager().Edit(), nullptr);
  delete Edit;
  EXPECT_EQ(Manager().Edit(), nullptr);
}

namespace {

// A box that holds no prose, or one the host refuses, is never corrected.
struct TBoxes {
  QDialog& Dialog;
  QLineEdit& Edit;
  // A reference to the fixture's own condition: a case that assigns to it changes what the
  // installed hook asks.
  std::function<bool(QLineEdit&)>& Accepts;
};

struct TLeftAloneCase {
  const char* Name;
  // Prepares the existing box or creates another widget, and returns the line edit to be tested.
  std::function<QLineEdit*(TBoxes&)> Make;
};

void PrintTo(const TLeftAloneCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

class LineEditLeftAlone : public LineEditAutoCorrect, public ::testing::WithParamInterface<TLeftAloneCase> {};

template <class TWidget>
TWidget* AddWidget(QDialog& ADialog) {
  auto* widget = new TWidget(&ADialog);
  ADialog.layout()->addWidget(widget);
  // The dialog is already visible, so the new child is shown at once; a hidden widget could not
  // take the focus.
  widget->show();
  return widget;
}

}  // namespace

TEST_P(LineEditLeftAlone, KeepsWhatIsTyped) {
  TBoxes boxes{*Dialog, *Edit, Accepts};
  QLineEdit* edit = GetParam().Make(boxes);
  // Put in directly: some of these boxes take no typed letters.
  edit->setText(QStringLiteral("Je teh"));
  // The cursor goes to the end, so that the blank would complete "teh" and start a correction in
  // an ordinary box.
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Space);
  // Only the corrected word is ruled out, since some of these boxes may alter or refuse the text
  // itself.
  EXPECT_FALSE(edit->text().contains(QStringLiteral("the")));
  // A box that simply dropped the text would pass the check above, so the hook's own decision is
  // asked for too.
  EXPECT_FALSE(IsSpellCheckerLineEdit(*edit));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LineEditLeftAlone,
    ::testing::Values(TLeftAloneCase{"APasswordBox",
                                     [](TBoxes& ABoxes) {
                                       ABoxes.Edit.setEchoMode(QLineEdit::Password);
                                       return &ABoxes.Edit;
                                     }},
                      TLeftAloneCase{"AReadOnlyBox",
                                     [](TBoxes& ABoxes) {
                                       ABoxes.Edit.setReadOnly(true);
                                       return &ABoxes.Edit;
                                     }},
                      TLeftAloneCase{"ABoxWithAValidator",
                                     [](TBoxes& ABoxes) {
                                       // The box is the validator's parent and deletes it along
                                       // with itself; setValidator alone would not take ownership.
                                       ABoxes.Edit.setValidator(new QRegularExpressionValidator(&ABoxes.Edit));
                                       return &ABoxes.Edit;
                                     }},
                      TLeftAloneCase{"ABoxWithAnInputMask",
                                     [](TBoxes& ABoxes) {
                                       ABoxes.Edit.setInputMask("xxxxxxxxxx");
                                       return &ABoxes.Edit;
                                     }},
                      TLeftAloneCase{"AnEditableComboBox",
                                     [](TBoxes& ABoxes) {
                                       auto* combo = AddWidget<QComboBox>(ABoxes.Dialog);
                                       // A combo box has a line edit only once it is editable;
                                       // before that, lineEdit() returns null.
                                       combo->setEditable(true);
                                       return combo->lineEdit();
                                     }},
                      TLeftAloneCase{"ASpinBox",
                                     [](TBoxes& ABoxes) {
                                       // QSpinBox does not offer its line edit publicly, so it is
                                       // looked up among the children.
                                       return AddWidget<QSpinBox>(ABoxes.Dialog)->findChild<QLineEdit*>();
                                     }},
                      TLeftAloneCase{"ABoxUnderAWidgetLeftAlone",
                                     [](TBoxes& ABoxes) {
                                       // The dialog is marked, not the box, so the setting has to
                                       // reach the widgets below it.
                                       DisableSpellCheckerAutoCorrect(ABoxes.Dialog);
                                       return &ABoxes.Edit;
                                     }},
                      TLeftAloneCase{"ABoxTheHostRefuses",
                                     [](TBoxes& ABoxes) {
                                       // The hook was installed with a condition that accepts all
                                       // boxes; this replaces it while the hook stays in place.
                                       ABoxes.Accepts = [](QLineEdit&) { return false; };
                                       return &ABoxes.Edit;
                                     }}),
    [](const ::testing::TestParamInfo<TLeftAloneCase>& AInfo) { return std::string(AInfo.param.Name); });

}  // namespace velmo::test
