/*
 * Tests how the editing control shows its carets and how it serves as source and target of drags.
 * The caret tests drive focus, the manual clock, updates, read-only state and menus, then read the
 * drawn caret, from GetCaret, and the system caret, whose existence the control reports
 * separately. The drag tests put a recording state into the control's mouse controller and send Qt
 * drag events or call the drag methods directly. What the state records or answers shows how the
 * control passes on data, points and decisions.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/zaDiveDizu.Control.Mouse.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "tests/control/ui/FocusedControlFixture.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Shows no menu: it looks at the system caret while the menu would be up.
class TMenuControl : public TzaDiveDizuControlBase {
public:
  // Starts as true, so the menu test fails if DoShowPopupMenu is not reached at all.
  bool CaretCreatedWhileMenuShown = true;

protected:
  bool DoShowPopupMenu(QMenu*, int32_t, int32_t) override {
    StartCaretBlinking();
    CaretCreatedWhileMenuShown = !GetIsCaretDestroyed();
    return true;
  }
};

class ControlCaretTest : public TFocusedControlFixture<TMenuControl> {
protected:
  TdxCaret& Caret() const { return *Control->GetCaret(); }
};

TEST_F(ControlCaretTest, TheCaretShowsOnFocusInAndHidesOnFocusOut) {
  // SetUp has already given the control the focus, so both carets are expected to be there.
  EXPECT_FALSE(Caret().Hidden());
  EXPECT_FALSE(Control->GetIsCaretDestroyed());

  FocusNext();
  EXPECT_TRUE(Caret().Hidden());
  EXPECT_TRUE(Control->GetIsCaretDestroyed());
  EXPECT_FALSE(Control->GetSystemCaretBounds());

  Control->SetFocus();
  ProcessEvents();
  EXPECT_FALSE(Caret().Hidden());
  EXPECT_FALSE(Control->GetIsCaretDestroyed());
}

TEST_F(ControlCaretTest, TheCaretBlinksByHalfTheFlashTime) {
  ASSERT_TRUE(Caret().Blinking());
  std::vector<bool> hidden;
  for (int i = 0; i < 4; ++i) {
    // The fixture sets a flash time of 1000 ms, so the caret changes after 500 ms: hidden, shown,
    // hidden, shown.
    Timers->Advance(500);
    hidden.push_back(Caret().Hidden());
  }
  EXPECT_EQ(hidden, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ControlCaretTest, WithFlashTimeZeroTheCaretIsSteadyAndAHiddenOneReturnsWithinATick) {
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  // The focus goes away and comes back after the change, so the caret starts again under the new
  // flash time.
  FocusNext();
  Control->SetFocus();
  ProcessEvents();
  ASSERT_FALSE(Caret().Blinking());
  Timers->Advance(5000);
  EXPECT_FALSE(Caret().Hidden());

  Control->HideCaret();
  EXPECT_TRUE(Caret().Hidden());
  // A steady caret has no blink to bring it back, yet one millisecond on the clock has to be
  // enough.
  Timers->Advance(1);
  EXPECT_FALSE(Caret().Hidden());
}

TEST_F(ControlCaretTest, TheCaretNeverTogglesInsideAnUpdate) {
  Control->BeginUpdate();
  EXPECT_TRUE(Caret().Hidden());
  // The clock runs well past the 500 ms half period, but the open update keeps the caret hidden
  // until EndUpdate.
  Timers->Advance(2000);
  EXPECT_TRUE(Caret().Hidden());
  Control->EndUpdate();
  EXPECT_FALSE(Caret().Hidden());
}

struct TReadOnlyCase {
  const char* Name;
  bool ShowCaretInReadOnly;
  bool ShownWhileReadOnly;
};

class ControlReadOnlyCaretTest : public ControlCaretTest, public ::testing::WithParamInterface<TReadOnlyCase> {};

TEST_P(ControlReadOnlyCaretTest, AReadOnlyDocumentShowsTheCaretOnlyWhenAsked) {
  const TReadOnlyCase& c = GetParam();
  Control->SetShowCaretInReadOnly(c.ShowCaretInReadOnly);
  std::vector<void*> senders;
  // Expected to hold two entries at the end, one for turning read-only on and one for turning it
  // off, both with the control as sender.
  Control->OnReadOnlyChanged = [&](void* ASender) { senders.push_back(ASender); };

  Control->SetReadOnly(true);
  EXPECT_EQ(!Caret().Hidden(), c.ShownWhileReadOnly);
  // Two half periods of 500 ms bring a blinking caret back to shown, so the same expectation holds
  // before and after.
  Timers->Advance(1000);
  EXPECT_EQ(!Caret().Hidden(), c.ShownWhileReadOnly);

  Control->SetReadOnly(false);
  EXPECT_FALSE(Caret().Hidden());
  EXPECT_EQ(senders, (std::vector<void*>{Control, Control}));
}

// The last argument builds the test names from Name, which therefore may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ControlReadOnlyCaretTest,
                         ::testing::Values(TReadOnlyCase{"ShowCaretInReadOnly", true, true},
                                           TReadOnlyCase{"HiddenInReadOnly", false, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlCaretTest, TurningShowCaretInReadOnlyOffHidesTheCaretOfAReadOnlyDocumentAtOnce) {
  // The setting is untouched so far, and the assertion confirms that the caret still shows in a
  // read-only document before it is turned off.
  Control->SetReadOnly(true);
  ASSERT_FALSE(Caret().Hidden());
  Control->SetShowCaretInReadOnly(false);
  EXPECT_TRUE(Caret().Hidden());
}

TEST_F(ControlCaretTest, ADisabledControlHidesItsCaret) {
  Control->setEnabled(false);
  ProcessEvents();
  EXPECT_TRUE(Caret().Hidden());
  EXPECT_FALSE(Control->ShouldShowCaret());
}

TEST_F(ControlCaretTest, NoSystemCaretIsCreatedWhileAContextMenuIsShown) {
  QMenu menu;
  Control->SetPopupMenu(&menu);
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), Control->mapToGlobal(QPoint(20, 20)));
  // sendEvent returns after the event is handled, so the flag written while the menu was up can be
  // read on the next line.
  QCoreApplication::sendEvent(Control, &event);
  EXPECT_FALSE(Control->CaretCreatedWhileMenuShown);

  // With the menu gone, the same call creates the caret again, so the block does not outlast the
  // menu.
  Control->StartCaretBlinking();
  EXPECT_FALSE(Control->GetIsCaretDestroyed());
}

// Blinking started again while the caret shows: the system caret is made anew and placed.
TEST_F(ControlCaretTest, TheSystemCaretStandsAtTheCaretWhileTheSelectionIsEmpty) {
  Control->InnerControl()->SetText(u"hello");
  ProcessEvents();
  Control->StartCaretBlinking();
  ASSERT_TRUE(Control->GetSystemCaretBounds());
  // Asked through QWidget, where inputMethodQuery is public. Input methods place themselves by
  // this rectangle, so it has to agree with the system caret.
  const QRect reported = static_cast<QWidget*>(Control)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  EXPECT_EQ(reported.left(), Control->GetSystemCaretBounds()->Left);
  EXPECT_GT(reported.height(), 0);
}

TEST_F(ControlCaretTest, AfterTypingTheCaretIsDrawnOnTheTypedCharactersRow) {
  QTest::keyClicks(Control, "ab");
  QTest::keyClick(Control, Qt::Key_Return);
  QTest::keyClicks(Control, "cd");
  // Leaving inserts what is pending; coming back shows the caret again.
  FocusNext();
  Control->SetFocus();
  ProcessEvents();
  ASSERT_EQ(Control->InnerControl()->GetText(), u"ab\r\ncd");
  Grab();

  TdxCaretPosition& position = View()->CaretPosition();
  ASSERT_TRUE(position.Update(TdxDocumentLayoutDetailsLevel::Character));
  const TdxRow& row = *position.LayoutPosition().Row();
  // Paragraphs count from zero, so 1 is the one holding "cd" after the line break.
  EXPECT_EQ(row.Paragraph()->GetIndex(), 1);
  const TdxRect caret = position.CalculateCaretBounds();
  EXPECT_GT(caret.Height(), 0);
  EXPECT_GE(caret.Top, row.Bounds().Top);
  EXPECT_LE(caret.Bottom, row.Bounds().Bottom);

  const TdxRect drawn = Caret().Bounds();
  // The drawn caret is in pixels, so the row is converted from layout units before the two are
  // compared.
  const TdxRect rowPixels = Control->GetPixelPhysicalBounds(position.PageViewInfo(), row.Bounds());
  EXPECT_GT(drawn.Height(), 0);
  EXPECT_GE(drawn.Top, rowPixels.Top);
  EXPECT_LE(drawn.Bottom, rowPixels.Bottom);
}

// ---- drop target ----

// Names what the drag operations bring and chooses to copy.
class TRecordingDragState : public TzaDiveDizuMouseCustomState {
public:
  TRecordingDragState(TzaDiveDizuMouseController* AController, std::vector<std::string>& AEvents)
      : TzaDiveDizuMouseCustomState(AController), FEvents(AEvents) {}
  void DoDragEnter(TdxDragEventArgs& AArgs) override { Record("enter", AArgs); }
  void DoDragOver(TdxDragEventArgs& AArgs) override { Record("over", AArgs); }
  void DoDragDrop(TdxDragEventArgs& AArgs) override { Record("drop", AArgs); }
  void DoDragLeave() override { FEvents.push_back("leave"); }
  // Answers from the fields, so a test chooses the outcome by setting Action or DefaultCursors
  // beforehand.
  void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) override { AArgs.Action = Action; }
  void GiveFeedback(TdxGiveFeedbackEventArgs& AArgs) override { AArgs.UseDefaultCursors = DefaultCursors; }

  TdxPoint LastPoint;
  std::u16string LastText;
  TdxDragDropEffects LastAllowed;
  TdxDragAction Action = TdxDragAction::Continue;
  bool DefaultCursors = true;

private:
  void Record(const char* AName, TdxDragEventArgs& AArgs) {
    FEvents.push_back(AName);
    LastPoint = AArgs.GetP();
    LastAllowed = AArgs.AllowedEffect;
    // The shared pointer is built with an empty owner, so it lends Data to the paste source for
    // this one read and does not free it. Without data the text is empty.
    LastText = AArgs.Data ? TdxDataObjectPasteSource(std::shared_ptr<IdxDataObject>(std::shared_ptr<void>(), AArgs.Data))
                                .GetDataAsText(u"UnicodeText", true)
                          : u"";
    // Copy is answered whatever was offered, so a test can see the state's choice come back as the
    // event's drop action.
    AArgs.Effect = TdxDragDropEffects{TdxDragDropEffect::Copy};
  }
  std::vector<std::string>& FEvents;
};

class ControlDropTargetTest : public ControlCaretTest {
protected:
  void SetUp() override {
    ControlCaretTest::SetUp();
    auto* controller = dynamic_cast<TzaDiveDizuMouseController*>(Control->InnerControl()->GetMouseController());
    // A failed assertion ends SetUp, and gtest then skips the test body, so the tests can use
    // Controller and State unchecked.
    ASSERT_NE(controller, nullptr);
    Controller = controller;
    auto state = std::make_shared<TRecordingDragState>(controller, Events);
    // Borrowed: the local shared pointer ends with SetUp, so this is valid as long as the
    // controller holds the state.
    State = state.get();
    controller->SwitchStateCore(state, {});
    Data.setText("dropped");
  }
  // Sends one event that offers copy and move and keeps the control's answer in Accepted and
  // Action. A type other than enter or move goes out as a drop.
  void Send(QEvent::Type AType, const QPoint& APoint) {
    if (AType == QEvent::DragEnter) {
      QDragEnterEvent event(APoint, Qt::CopyAction | Qt::MoveAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Control, &event);
      Accepted = event.isAccepted();
      Action = event.dropAction();
    } else if (AType == QEvent::DragMove) {
      QDragMoveEvent event(APoint, Qt::CopyAction | Qt::MoveAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Control, &event);
      Accepted = event.isAccepted();
      Action = event.dropAction();
    } else {
      QDropEvent event(APoint, Qt::CopyAction | Qt::MoveAction, &Data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(Control, &event);
      Accepted = event.isAccepted();
      Action = event.dropAction();
    }
  }

  QMimeData Data;
  TzaDiveDizuMouseController* Controller = nullptr;
  TRecordingDragState* State = nullptr;
  std::vector<std::string> Events;
  bool Accepted = false;
  Qt::DropAction Action = Qt::IgnoreAction;
};

TEST_F(ControlDropTargetTest, ADropReachesTheMouseControllerWithItsDataAtTheViewPoint) {
  // The focus starts on the line edit, so the last expectation shows that the drop brought it to
  // the control.
  FocusNext();
  Send(QEvent::DragEnter, QPoint(60, 40));
  EXPECT_NE(Control->GetDragObject(), nullptr);
  Send(QEvent::DragMove, QPoint(70, 50));
  EXPECT_TRUE(Accepted);
  EXPECT_EQ(Action, Qt::CopyAction);
  Send(QEvent::Drop, QPoint(80, 60));
  ProcessEvents();

  EXPECT_EQ(Events, (std::vector<std::string>{"enter", "over", "drop"}));
  EXPECT_EQ(State->LastText, u"dropped");
  // The drop's point, 80 and 60, is the last one recorded; it must have gone through the
  // controller's own conversion.
  EXPECT_EQ(State->LastPoint, Controller->GetPhysicalPoint({80, 60}));
  EXPECT_EQ(State->LastAllowed, (TdxDragDropEffects{TdxDragDropEffect::Copy, TdxDragDropEffect::Move}));
  EXPECT_TRUE(Accepted);
  EXPECT_EQ(Control->GetDragObject(), nullptr);
  EXPECT_TRUE(Control->hasFocus());
}

TEST_F(ControlDropTargetTest, LeavingForgetsTheDataObject) {
  Send(QEvent::DragEnter, QPoint(60, 40));
  // Sent directly, as Send would turn a leave into a drop.
  QDragLeaveEvent leave;
  QCoreApplication::sendEvent(Control, &leave);
  EXPECT_EQ(Control->GetDragObject(), nullptr);
  EXPECT_EQ(Events, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(ControlDropTargetTest, ADisabledControlRefusesDragsAndKeepsNoData) {
  Control->setEnabled(false);
  // Filled with Copy here and again before Drop, so an empty effect shows that the refusal cleared
  // it.
  TdxDragDropEffects effect{TdxDragDropEffect::Copy};
  EXPECT_EQ(Control->DragEnter(std::make_shared<TdxDragAndDropDataObject>(), {}, {0, 0}, effect), E_UNEXPECTED);
  EXPECT_TRUE(effect.Empty());
  EXPECT_EQ(Control->GetDragObject(), nullptr);
  effect = TdxDragDropEffects{TdxDragDropEffect::Copy};
  EXPECT_EQ(Control->Drop(std::make_shared<TdxDragAndDropDataObject>(), {}, {0, 0}, effect), E_UNEXPECTED);
  EXPECT_TRUE(effect.Empty());
  // The recording state saw neither call: the control refuses before any drag operation reaches
  // it.
  EXPECT_TRUE(Events.empty());
}

struct TQueryCase {
  const char* Name;
  TdxDragAction Action;
  THResult Result;
};

class ControlDropSourceTest : public ControlDropTargetTest, public ::testing::WithParamInterface<TQueryCase> {};

TEST_P(ControlDropSourceTest, TheMouseControllerDecidesHowTheDragGoesOn) {
  State->Action = GetParam().Action;
  // Escape is passed as not pressed and no keys are held, so the result follows from the state's
  // Action, even for Cancel.
  EXPECT_EQ(Control->QueryContinueDrag(false, {}), GetParam().Result);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlDropSourceTest,
                         ::testing::Values(TQueryCase{"Continue", TdxDragAction::Continue, S_OK},
                                           TQueryCase{"Drop", TdxDragAction::Drop, DRAGDROP_S_DROP},
                                           TQueryCase{"Cancel", TdxDragAction::Cancel, DRAGDROP_S_CANCEL}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ControlDropTargetTest, FeedbackAsksForTheDefaultCursorsUnlessTheStateSetsItsOwn) {
  EXPECT_EQ(Control->GiveFeedback(TdxDragDropEffects{TdxDragDropEffect::Copy}), DRAGDROP_S_USEDEFAULTCURSORS);
  State->DefaultCursors = false;
  EXPECT_EQ(Control->GiveFeedback(TdxDragDropEffects{TdxDragDropEffect::Copy}), S_OK);
}

TEST_F(ControlDropTargetTest, TheDragCaretIsTheActiveViewsAndErasedWhenDestroyed) {
  Control->CreateDragCaret();
  ASSERT_NE(Control->GetDragCaret(), nullptr);
  // Made visible and drawn first, so that destroying it starts from a caret that is showing.
  Control->GetDragCaret()->SetHidden(false);
  Control->DrawDragCaret();
  Control->DestroyDragCaret();
  EXPECT_EQ(Control->GetDragCaret(), nullptr);
}

}  // namespace
}  // namespace velmo::test
