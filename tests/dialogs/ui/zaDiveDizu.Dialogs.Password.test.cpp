/*
 * Checks the password dialog in its query form, with one box and a reveal button, and in its form
 * for new passwords, with two boxes that must agree. Each test queues an answer for the modal
 * form, calls ShowQueryPasswordDialog and then looks at the returned flag and the password
 * argument. That argument works in both directions: it brings in a password set earlier and
 * carries the new one out. An empty password is a valid result, so only the flag tells it from a
 * cancel.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"

#include "dialogs/ui/DialogTestSupport.h"
#include "dialogs/ui/ModalDialogTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace velmo::test {
namespace {

using K = TdxQueryPasswordKind;

class TPasswordDialogTest : public TDialogTest {
protected:
  static void WhenShown(std::function<void(TdxQueryPasswordForm&)> AAnswer) {
    WhenModalShown<TdxQueryPasswordForm>(std::move(AAnswer));
  }
  // Keys are sent without clearing the boxes first, so text already typed there stays. A test that
  // corrects an entry has to clear the box itself.
  static void Type(TdxQueryPasswordForm& AForm, const QString& AFirst, const QString& ASecond) {
    QTest::keyClicks(AForm.PasswordEdit(), AFirst);
    QTest::keyClicks(AForm.RepeatPasswordEdit(), ASecond);
  }
};

// The repeat box and the reveal button exclude each other: the first guards a new password against
// typing errors, the second serves a query. An empty caption falls back to "Enter password", and
// any other is used as the window title.
TEST_F(TPasswordDialogTest, EachKindShowsItsLabelsBoxesAndCaption) {
  struct TCase {
    K Kind;
    const char16_t* Caption;
    QString Title;
    QString Label;
    bool Repeat;
  };
  const TCase cases[]{
      {K::Query, u"", QStringLiteral("Enter password"), QStringLiteral("Password:"), false},
      {K::Query, u"Unprotect Document", QStringLiteral("Unprotect Document"), QStringLiteral("Password:"), false},
      {K::SetNewWithConfirmation, u"Start Enforcing Protection", QStringLiteral("Start Enforcing Protection"),
       QStringLiteral("&Enter new password (optional):"), true},
      {K::SetNewWithOptionalConfirmation, u"Encrypt File Contents", QStringLiteral("Encrypt File Contents"),
       QStringLiteral("&Enter new password (optional):"), true},
  };
  for (const TCase& test : cases) {
    WhenShown([&](TdxQueryPasswordForm& AForm) {
      EXPECT_EQ(AForm.windowTitle(), test.Title);
      EXPECT_EQ(AForm.PasswordLabel()->text(), test.Label);
      EXPECT_EQ(AForm.PasswordEdit()->echoMode(), QLineEdit::Password);
      EXPECT_EQ(AForm.RepeatPasswordEdit()->isVisible(), test.Repeat);
      EXPECT_EQ(AForm.RevealButton()->isVisible(), !test.Repeat);
      if (test.Repeat) {
        EXPECT_EQ(AForm.RepeatPasswordLabel()->text(), QStringLiteral("Reenter &password to confirm:"));
        EXPECT_EQ(AForm.RepeatPasswordEdit()->echoMode(), QLineEdit::Password);
      }
      EXPECT_EQ(AForm.OkButton()->text(), QStringLiteral("OK"));
      EXPECT_EQ(AForm.CancelButton()->text(), QStringLiteral("Cancel"));
      QTest::mouseClick(AForm.CancelButton(), Qt::LeftButton);
    });
    TdxString password;
    // Cancel is reported as false for every kind.
    EXPECT_FALSE(ShowQueryPasswordDialog(test.Kind, password, test.Caption, nullptr));
  }
}

// The entries differ in their last letter, so OK has to warn and leave the form open. Once the
// second box is corrected, Return in it accepts the form as the OK button would.
TEST_F(TPasswordDialogTest, DifferentNewPasswordsWarnAndKeepTheDialogOpenUntilTheyAgree) {
  WhenShown([this](TdxQueryPasswordForm& AForm) {
    Type(AForm, QStringLiteral("tajne"), QStringLiteral("tajny"));
    QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(AForm.isVisible());
    ASSERT_EQ(Messages->Warned.size(), 1u);
    EXPECT_EQ(Messages->Warned[0].second, u"The passwords do not match.");
    AForm.RepeatPasswordEdit()->clear();
    QTest::keyClicks(AForm.RepeatPasswordEdit(), QStringLiteral("tajne"));
    QTest::keyClick(AForm.RepeatPasswordEdit(), Qt::Key_Return);
  });
  TdxString password;
  EXPECT_TRUE(ShowQueryPasswordDialog(K::SetNewWithConfirmation, password, u"", nullptr));
  EXPECT_EQ(password, u"tajne");
}

// Two empty boxes agree with each other, so the answer is accepted as an empty password and not
// treated as a mistake.
TEST_F(TPasswordDialogTest, TwoEmptyBoxesAreAccepted) {
  WhenShown([](TdxQueryPasswordForm& AForm) { QTest::mouseClick(AForm.OkButton(), Qt::LeftButton); });
  TdxString password;
  EXPECT_TRUE(ShowQueryPasswordDialog(K::SetNewWithConfirmation, password, u"", nullptr));
  EXPECT_TRUE(password.empty());
  EXPECT_TRUE(Messages->Warned.empty());
}

// Revealing changes just the echo mode; the text in the box, and so the result, stays "heslo".
TEST_F(TPasswordDialogTest, TheQueryRevealButtonShowsTheTypedText) {
  WhenShown([](TdxQueryPasswordForm& AForm) {
    QTest::keyClicks(AForm.PasswordEdit(), QStringLiteral("heslo"));
    QTest::mouseClick(AForm.RevealButton(), Qt::LeftButton);
    EXPECT_EQ(AForm.PasswordEdit()->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
  });
  TdxString password;
  EXPECT_TRUE(ShowQueryPasswordDialog(K::Query, password, u"", nullptr));
  EXPECT_EQ(password, u"heslo");
}

// The password set before never reaches a widget: the boxes hold a marker for "unchanged".
TEST_F(TPasswordDialogTest, ASetPasswordIsShownAsUnchangedAndKeptOrReplacedOrCleared) {
  // Runs the dialog over an existing password, lets AEdit change the boxes, confirms and returns
  // the password that comes out. The checks before AEdit make sure that the boxes are filled, but
  // not with the old text.
  const auto run = [](std::function<void(TdxQueryPasswordForm&)> AEdit) {
    WhenShown([AEdit](TdxQueryPasswordForm& AForm) {
      EXPECT_FALSE(AForm.PasswordEdit()->text().contains(QStringLiteral("stare")));
      EXPECT_FALSE(AForm.PasswordEdit()->text().isEmpty());
      AEdit(AForm);
      QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
    });
    TdxString password = u"stare";
    EXPECT_TRUE(ShowQueryPasswordDialog(K::SetNewWithOptionalConfirmation, password, u"", nullptr));
    return password;
  };
  // Three outcomes: untouched boxes keep the old password, typed text replaces it, cleared boxes
  // remove it.
  EXPECT_EQ(run([](TdxQueryPasswordForm&) {}), u"stare");
  EXPECT_EQ(run([](TdxQueryPasswordForm& AForm) {
              // Nothing is cleared before typing, so the result is exactly "nove" only if the keys
              // replace the marker instead of being added to it.
              Type(AForm, QStringLiteral("nove"), QStringLiteral("nove"));
            }),
            u"nove");
  EXPECT_EQ(run([](TdxQueryPasswordForm& AForm) {
              AForm.PasswordEdit()->clear();
              AForm.RepeatPasswordEdit()->clear();
            }),
            u"");
}

// Both kinds that set a new password share one mode; whether the confirmation is optional does not
// show in it.
TEST_F(TPasswordDialogTest, TheControlsKindsMapToTheDialogsModes) {
  EXPECT_EQ(GetPasswordDialogFormMode(K::Query), TdxPasswordDialogFormMode::pdmQuery);
  EXPECT_EQ(GetPasswordDialogFormMode(K::SetNewWithConfirmation), TdxPasswordDialogFormMode::pdmNew);
  EXPECT_EQ(GetPasswordDialogFormMode(K::SetNewWithOptionalConfirmation), TdxPasswordDialogFormMode::pdmNew);
}

}  // namespace
}  // namespace velmo::test
