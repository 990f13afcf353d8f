/*
 * Checks the input box through its static entry points, which block until the box closes, and once
 * on a box built directly. A script queued with WhenShown runs while the call blocks, types into
 * the box and closes it, after which the test compares the returned value.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.InputBox.h"

#include "dialogs/ui/DialogTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace velmo::test {
namespace {

class TInputBoxTest : public TDialogTest {
protected:
  // Runs AAnswer on the input box once it is shown modally.
  void WhenShown(std::function<void(TzaDiveDizuDialogInputBox&)> AAnswer) {
    // A zero timeout fires only when an event loop runs, here the one the modal box starts.
    // WhenShown must therefore come before the blocking call.
    QTimer::singleShot(0, [AAnswer = std::move(AAnswer)] {
      auto* box = dynamic_cast<TzaDiveDizuDialogInputBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      AAnswer(*box);
    });
  }
};

TEST_F(TInputBoxTest, CancelReturnsTheDefault) {
  WhenShown([](TzaDiveDizuDialogInputBox& ABox) {
    // The typed text differs from the default, so a cancel that returned the edit's content would
    // fail the test.
    QTest::keyClicks(ABox.ValueEdit(), QStringLiteral("changed"));
    QTest::mouseClick(ABox.CancelButton(), Qt::LeftButton);
  });
  EXPECT_EQ(TzaDiveDizuDialogs::InputBox(u"Caption", u"Name:", u"Everyone"), u"Everyone");
}

TEST_F(TInputBoxTest, OkReturnsTheTypedText) {
  WhenShown([](TzaDiveDizuDialogInputBox& ABox) {
    EXPECT_EQ(ABox.windowTitle(), QStringLiteral("Add users"));
    EXPECT_EQ(ABox.Prompt()->text(), QStringLiteral("User name:"));
    EXPECT_EQ(ABox.ValueEdit()->text(), QStringLiteral("jan"));
    ABox.ValueEdit()->selectAll();
    QTest::keyClicks(ABox.ValueEdit(), QStringLiteral("petra"));
    QTest::keyClick(ABox.ValueEdit(), Qt::Key_Return);  // OK is the default button
  });
  TdxString value = u"jan";
  EXPECT_TRUE(TzaDiveDizuDialogs::InputQuery(u"Add users", u"User name:", value));
  EXPECT_EQ(value, u"petra");
}

TEST_F(TInputBoxTest, TheButtonsReadOkAndCancel) {
  TzaDiveDizuDialogInputBox box;
  box.ApplyLocalization();
  EXPECT_EQ(box.OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(box.CancelButton()->text(), QStringLiteral("Cancel"));
  EXPECT_TRUE(box.OkButton()->isDefault());
  EXPECT_EQ(box.ValueEdit()->width(), 200);
}

}  // namespace
}  // namespace velmo::test
