/*
 * Sends synthetic key, wheel and mouse events to a focused control and follows them to the
 * document, the selection, the view or the mouse controller. Typed characters travel in two
 * stages: the keyboard handler keeps them as pending text, and a later flush inserts them into the
 * document. The flush comes from a timer, from a turn of the event loop after the queued keys, or
 * from the loss of focus, and the tests separate these by choosing when events are processed. The
 * platform backends are shared by the whole process, so the suite installs them before its first
 * test and takes them out in reverse order after its last.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Cursor.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A shown form with the control focused and a line edit to take the focus away.
class ControlInputTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtTimers();
    InstallQtInputSettings();
    InstallQtKeyboardState();
  }
  static void TearDownTestSuite() {
    SetKeyboardStateBackend(nullptr);
    RegisterInputSettings(nullptr);
    SetTimerBackend(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  // Adding the widgets to the layout makes Form their parent, so Form deletes them and the two
  // pointers must not be deleted here. A fresh form is built for every test.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Form);
    Control = new TzaDiveDizuControlBase();
    Next = new QLineEdit();
    layout->addWidget(Control);
    layout->addWidget(Next);
    Form.resize(400, 400);
    Form.show();
    Form.activateWindow();
    ProcessEvents();
    Control->SetFocus();
    ProcessEvents();
    // A fatal failure in SetUp skips the test body. The tests rely on the focus, since the flush
    // timer does not run without it.
    ASSERT_TRUE(Control->hasFocus());
  }

  static void ProcessEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  // An empty result can mean two things: nothing is pending, or a handler of another type is
  // active at the moment.
  std::u16string PendingText() const {
    auto* handler = dynamic_cast<TzaDiveDizuKeyboardDefaultHandler*>(
        Control->InnerControl()->GetKeyboardController()->GetHandler());
    return handler ? handler->GetPendingText() : std::u16string();
  }
  TdxSelection& Selection() const { return *Control->GetDocumentModel()->GetSelection(); }

  QWidget Form;
  TzaDiveDizuControlBase* Control = nullptr;
  QLineEdit* Next = nullptr;
};

TEST_F(ControlInputTest, TypedCharactersReachTheDocumentOnTheFlushTimer) {
  QTest::keyClicks(Control, "ab");
  // Polls while processing events, so the test does not depend on the timer's exact interval.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Text() == u"ab"; }));
  EXPECT_TRUE(PendingText().empty());
}

// Without the focus the flush timer is stopped: only the flush after the queued keys can
// insert them, and it does on the next turn of the event loop.
TEST_F(ControlInputTest, KeysTypedInQuickSuccessionGoInOnceTheQueuedKeysAreTaken) {
  Next->setFocus();
  // The key events are sent straight to Control, so they arrive although the line edit now has the
  // focus.
  QTest::keyClicks(Control, "cd");
  ASSERT_FALSE(PendingText().empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(Text(), u"cd");
  EXPECT_TRUE(PendingText().empty());
}

TEST_F(ControlInputTest, LosingTheFocusInsertsThePendingText) {
  QTest::keyClicks(Control, "xy");
  ASSERT_FALSE(PendingText().empty());

  Next->setFocus();
  // No events are processed after setFocus, so the insertion has to happen while the focus change
  // itself is being handled.
  EXPECT_EQ(Text(), u"xy");
  EXPECT_TRUE(PendingText().empty());
}

// A key with its modifiers that should act as "select all".
struct TSelectAllCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

class ControlSelectAllTest : public ControlInputTest, public ::testing::WithParamInterface<TSelectAllCase> {};

TEST_P(ControlSelectAllTest, TheKeySelectsAllAndTypesNothing) {
  Control->InnerControl()->SetText(u"hello world");
  ProcessEvents();
  QTest::keyClick(Control, GetParam().Key, GetParam().Modifiers);
  ProcessEvents();

  EXPECT_EQ(Selection().GetStart(), 0);
  // "hello world" has 11 characters; a longer selection is accepted because it may take in the
  // closing paragraph mark.
  EXPECT_GE(Selection().GetLength(), 11);
  // Had the key also been typed, it would have replaced the selected text or shown up as pending.
  EXPECT_EQ(Text(), u"hello world");
  EXPECT_TRUE(PendingText().empty());
}

// The numeric pad's 5 arrives as the digit with the keypad modifier, or as Key_Clear when Num Lock
// is off, so both forms are covered.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControlSelectAllTest,
    ::testing::Values(TSelectAllCase{"CtrlA", Qt::Key_A, Qt::ControlModifier},
                      TSelectAllCase{"CtrlNumpad5", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier},
                      TSelectAllCase{"CtrlClear", Qt::Key_Clear, Qt::ControlModifier}),
    [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlInputTest, AKeyTheShortcutsTakeMovesTheCaret) {
  Control->InnerControl()->SetText(u"hello");
  ProcessEvents();
  // Start and end are set inside one update, which puts the caret behind "hello" without
  // announcing a half-made selection in between.
  Selection().BeginUpdate();
  Selection().SetStart(5);
  Selection().SetEnd(5);
  Selection().EndUpdate();
  QTest::keyClick(Control, Qt::Key_Home);
  ProcessEvents();
  EXPECT_EQ(Selection().GetEnd(), 0);
}

TEST_F(ControlInputTest, TabWithoutWantTabsMovesTheFocusAndLeavesTheDocument) {
  Control->SetWantTabs(false);
  QTest::keyClick(Control, Qt::Key_Tab);
  ProcessEvents();
  EXPECT_TRUE(Next->hasFocus());
  EXPECT_TRUE(Text().empty());
  // An empty text alone would not reveal an edit that was made and undone, so the modified flag is
  // checked too.
  EXPECT_FALSE(Control->GetModified());
}

TEST_F(ControlInputTest, AWheelNotchTowardsTheUserScrollsTheViewDown) {
  TdxString text;
  for (int i = 0; i < 200; ++i) text += u"line\r\n";
  Control->InnerControl()->SetText(text);
  TzaDiveDizuView* view = Control->InnerControl()->GetActiveView();
  // The view can scroll only as far as its pages are laid out, so the 200 lines must be formatted
  // before the wheel event is sent.
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  const int64_t before = view->GetTopInvisibleHeight();

  const QPoint local(100, 100);
  // Qt gives wheel angles in eighths of a degree, so -120 is 15 degrees, one usual notch, towards
  // the user. The pixel delta is left empty, as for a plain mouse wheel.
  QWheelEvent wheel(local, Control->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(Control, &wheel);
  ProcessEvents();

  EXPECT_TRUE(wheel.isAccepted());
  EXPECT_GT(view->GetTopInvisibleHeight(), before);
}

// Fails every insert before it changes anything.
class TRaisingInsertTextCommand : public TdxInsertTextCommand {
public:
  using TdxInsertTextCommand::TdxInsertTextCommand;
  void Execute() override { throw std::runtime_error("insert failed"); }
};

TEST_F(ControlInputTest, AFailedFlushShowsItsErrorOnceAndKeepsTheTextPending) {
  QTest::keyClicks(Control, "xy");
  ASSERT_FALSE(PendingText().empty());
  const auto dialogs = std::make_shared<TdxScriptedDialogs>();
  SetMessageBox(dialogs);
  // Registered while "xy" is still pending, so the first flush already meets the failing command.
  Control->InnerControl()->RegisterCommand(TdxControlCommandClass::Of<TRaisingInsertTextCommand>());

  QTest::qWait(350);  // several ticks of the flush timer
  SetMessageBox(nullptr);

  // The wait spans several ticks, yet one error is expected: a dialog on each tick would make the
  // control unusable.
  EXPECT_EQ(dialogs->Errors.size(), 1u);
  EXPECT_FALSE(PendingText().empty());
  // Joining both sides shows that no character was lost or doubled between them.
  EXPECT_EQ(Text() + PendingText(), u"xy");
}

// Qt turns the second press into a double-click event; the controller counts the presses itself.
TEST_F(ControlInputTest, ADoubleClickReachesTheMouseControllerAsASecondPressOnThePixel) {
  auto& mouse = dynamic_cast<TzaDiveDizuMouseController&>(*Control->InnerControl()->GetMouseController());
  QTest::mouseClick(Control, Qt::LeftButton, {}, QPoint(60, 60));
  // Same pixel as the click before: the click counts as 1 and this event has to bring the count to
  // 2.
  QTest::mouseDClick(Control, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(mouse.GetClickCount(), 2);
}

}  // namespace
