// Object handles and table borders dragged with real mouse and key events on a shown
// editing control: the feedback in the window, Shift and Esc mid-gesture, the wheel.
#include "control/zaDiveDizu.Control.Mouse.Resize.h"

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.InputSettings.h"
#include "platform/Platform.KeyboardState.h"
#include "platform/Platform.Timer.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.Timer.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "tests/control/MouseTestSupport.h"
#include "view/TestDiveDizuViewFixture.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// The control sits in a shown top-level form, so presses, keys and grabs pass through Qt's
// ordinary widget handling. Tests follow one pattern: build the document, let the layout settle,
// read the window position of a handle or border, then press, move and release there while
// checking which mouse state is current.
class ControlMouseResize : public ::testing::Test {
protected:
  // The application comes first because Qt needs one before any widget is created. The backends
  // installed after it serve the whole suite, and TearDownTestSuite takes them down in reverse
  // order.
  static void SetUpTestSuite() {
    WidgetTestApplication();
    InstallQtUIThreadSync();
    InstallQtCanvas();
    InstallQtTimers();
    InstallQtInputSettings();
  }
  static void TearDownTestSuite() {
    RegisterInputSettings(nullptr);
    SetTimerBackend(nullptr);
    SetCanvasFactory(nullptr);
    UninstallQtUIThreadSync();
  }

  void SetUp() override {
    // QTest's key events press no physical key, so a test that needs a held modifier writes it
    // into Keys, which this backend reports. TearDown clears the backend before the form and its
    // control are destroyed with the fixture.
    SetKeyboardStateBackend(Keys);
    auto* layout = new QVBoxLayout(&Form);
    // Adding the control to the form's layout makes it a child of Form, which deletes it; nothing
    // else here may do so.
    Control = new TzaDiveDizuControlBase();
    layout->addWidget(Control);
    Form.resize(700, 500);
    Form.show();
    Form.activateWindow();
    // Showing and activating a window completes through events, so they are pumped before the
    // focus is requested and again afterwards.
    ProcessEvents();
    Control->SetFocus();
    ProcessEvents();
  }
  void TearDown() override { SetKeyboardStateBackend(nullptr); }

  static void ProcessEvents() {
    // Handlers may post further events, which a later pass picks up. The count is fixed, so a
    // repeating timer cannot hold the test here.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  TdxDocumentModel& Model() const { return *Control->GetDocumentModel(); }
  TdxPieceTable& Story() const { return *Model().GetPieceTable(); }
  TzaDiveDizuView& View() const { return *Control->InnerControl()->GetActiveView(); }
  TzaDiveDizuMouseController& Mouse() const {
    // A cast to a reference throws std::bad_cast if the control runs another kind of mouse
    // controller, instead of giving null.
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control->InnerControl()->GetMouseController());
  }
  template <class TState>
  TState* StateAs() const { return dynamic_cast<TState*>(Mouse().GetState()); }
  // Position in the undo history. Tests compare it before and after a gesture: one more means a
  // single undoable change, an equal value means none.
  int32_t Steps() const { return Model().History()->CurrentIndex(); }
  // Waits for the layout before pumping events, so that positions read afterwards belong to the
  // finished layout and its repaint has had a turn.
  void Settle() {
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  void Select(int32_t AStart, int32_t AEnd) {
    InModelUpdate(Model(), [&] { Model().GetSelection()->SetInterval(AStart, AEnd); });
    Settle();
  }
  // The fixed format without alpha lets two grabs be compared directly, as whole images or pixel
  // by pixel.
  QImage Grab() const { return Control->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Window pixels of a logical point of the first page.
  QPoint ClientAt(const TdxPoint& ALogicalPoint) const {
    // The page's own placement is applied first, then the view's corner inside the control. Both
    // are in layout units, so they must be added before the conversion to pixels at the model's
    // screen resolution.
    const TdxPoint physical = View().CreatePhysicalPoint(*View().ViewInfo().PageViewInfos().First(), ALogicalPoint);
    const TdxRect bounds = Control->GetViewBounds();
    const TdxPoint pixels = Model().LayoutUnitConverter().LayoutUnitsToPixels(
        TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top}, Model().ScreenDpiX(), Model().ScreenDpiY());
    return {pixels.X, pixels.Y};
  }
  void Press(const QPoint& APoint) { QTest::mousePress(Control, Qt::LeftButton, {}, APoint); }
  void MoveTo(const QPoint& APoint) { QTest::mouseMove(Control, APoint); }
  void Release(const QPoint& APoint) { QTest::mouseRelease(Control, Qt::LeftButton, {}, APoint); }

  // A 2 x 1 inch text box with a locked ratio, not aligned, selected.
  TdxFloatingObjectAnchorRun& AddBox() {
    Control->InnerControl()->SetText(u"first paragraph with some words\nsecond paragraph");
    Settle();
    AddSquareTextBox(Model(), Story(), 0, u"box");
    // The box goes in at position 0, so its anchor is the first run, and the selection from 0 to 1
    // made below covers just that run.
    auto& run = *dynamic_cast<TdxFloatingObjectAnchorRun*>(Story().GetRuns()->GetItem(0));
    InModelUpdate(Model(), [&] {
      TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
      properties.SetLockAspectRatio(true);
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
      properties.SetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment::None);
      properties.SetOffset({1440, 1440});
    });
    Settle();
    Select(0, 1);
    return run;
  }
  QPoint BottomRightHandle() {
    // Hot zones belong to the selection layout, so it is brought up to date before they are read.
    // An object must be selected already, as AddBox leaves it.
    View().SelectionLayout().Update();
    TdxHotZoneCollection& zones = View().SelectionLayout().GetItem(0).HotZones();
    for (int32_t i = 0; i < zones.Count(); ++i)
      if (auto* zone = dynamic_cast<TdxRectangularObjectResizeHotZoneBase*>(zones.GetItem(i));
          zone && zone->Handle() == TdxResizeHandle::BottomRight) {
        const TdxRect bounds = zone->Bounds();
        // Aims at the middle of the handle, which leaves room for rounding to pixels: edges at 100
        // and 110 give 105.
        return ClientAt({(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
      }
    // Failing here stops the test before it presses on some unrelated point.
    throw std::runtime_error("no handle");
  }
  TdxSize ActualSize(const TdxFloatingObjectAnchorRun& ARun) const { return ARun.GetFloatingObjectProperties().GetActualSize(); }

  // Shared with the backend, so a change made through this pointer is seen by the next query of
  // the keyboard state.
  std::shared_ptr<THeldKeys> Keys = std::make_shared<THeldKeys>();
  QWidget Form;
  TzaDiveDizuControlBase* Control = nullptr;
};

TEST_F(ControlMouseResize, ACornerDragShowsAFrameAndTheReleaseResizesKeepingTheRatioInOneStep) {
  TdxFloatingObjectAnchorRun& run = AddBox();
  const TdxSize before = ActualSize(run);
  const QPoint handle = BottomRightHandle();
  const int32_t steps = Steps();
  const QImage idle = Grab();
  Press(handle);
  ASSERT_NE(StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>(), nullptr);
  // The pull is deliberately off the box's ratio. If each side followed the pointer, a box of 200
  // x 100 pixels would become 260 x 105, a ratio of 2.48 instead of 2, far outside the tolerance
  // of 0.02 checked at the end.
  MoveTo(handle + QPoint(60, 5));
  ProcessEvents();
  // Grabbed while the button is still down, so the difference from the idle picture is the drag's
  // own feedback.
  EXPECT_NE(Grab(), idle);
  Release(handle + QPoint(60, 5));
  ProcessEvents();
  EXPECT_NE(StateAs<TzaDiveDizuMouseDefaultState>(), nullptr);
  EXPECT_EQ(Steps(), steps + 1);
  const TdxSize after = ActualSize(run);
  EXPECT_GT(after.cx, before.cx);
  EXPECT_NEAR(static_cast<double>(after.cx) / after.cy, static_cast<double>(before.cx) / before.cy, 0.02);
}

TEST_F(ControlMouseResize, ShiftPressedAndReleasedMidDragChangesTheBoundsForTheSamePointer) {
  AddBox();
  const QPoint handle = BottomRightHandle();
  Press(handle);
  // A purely sideways move makes the lock visible in the height: a box of 200 x 100 pixels becomes
  // 260 x 130 with the ratio kept and 260 x 100 without it. The right edge is the same in both.
  MoveTo(handle + QPoint(60, 0));
  auto* state = StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  const TdxRect locked = state->ObjectActualBounds();
  // The held keys are set before the event is sent, because QTest delivers it at once and the
  // handler must find both in agreement. The pointer does not move again, so the new bounds have
  // to come from the key event alone.
  Keys->Keys = TShiftState{TShiftStateItem::Shift};
  QTest::keyPress(Control, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_LT(state->ObjectActualBounds().Height(), locked.Height());
  EXPECT_EQ(state->ObjectActualBounds().Right, locked.Right);
  Keys->Keys = {};
  QTest::keyRelease(Control, Qt::Key_Shift);
  EXPECT_EQ(state->ObjectActualBounds(), locked);
  // Leaves the drag, so that the fixture is not torn down in the middle of a gesture.
  QTest::keyClick(Control, Qt::Key_Escape);
}

TEST_F(ControlMouseResize, EscapeEndsTheResizeWithNothingChangedTypingDoesNothingAndTheWheelStays) {
  TdxFloatingObjectAnchorRun& run = AddBox();
  const TdxSize before = ActualSize(run);
  const int32_t steps = Steps();
  const QPoint handle = BottomRightHandle();
  const TdxString text = Control->InnerControl()->GetText();
  Press(handle);
  MoveTo(handle + QPoint(40, 40));
  const TdxRect page = View().GetPageViewInfos().First()->Bounds();
  // An angle delta of -120 is one notch of an ordinary wheel, turned down. The left button is
  // given as held, as it is during a drag.
  QWheelEvent wheel(QPointF(handle + QPoint(40, 40)), Control->mapToGlobal(QPointF(handle + QPoint(40, 40))), QPoint(),
                    QPoint(0, -120), Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Control, &wheel);
  // Unchanged page bounds show that the view did not scroll under the dragged object.
  EXPECT_EQ(View().GetPageViewInfos().First()->Bounds(), page);
  QTest::keyClicks(Control, "xy");
  QTest::keyClick(Control, Qt::Key_Escape);
  EXPECT_NE(StateAs<TzaDiveDizuMouseDefaultState>(), nullptr);
  // The button is still down after Escape, so its release arrives in the default state and must
  // not apply the abandoned size.
  Release(handle + QPoint(40, 40));
  EXPECT_EQ(ActualSize(run), before);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(Control->InnerControl()->GetText(), text);
}

// A timer changes the document mid-gesture and the worker lays it out again: the gesture
// ends, and the release writes to no object.
TEST_F(ControlMouseResize, TextInsertedBeforeTheObjectByATimerEndsTheResize) {
  TdxFloatingObjectAnchorRun& run = AddBox();
  const TdxSize before = ActualSize(run);
  const QPoint handle = BottomRightHandle();
  Press(handle);
  MoveTo(handle + QPoint(40, 20));
  ASSERT_NE(StateAs<TzaDiveDizuRectangularObjectResizeMouseHandlerState>(), nullptr);
  // A zero timer fires from the event loop, so the insertion happens between two mouse events and
  // not inside a handler.
  QTimer::singleShot(0, Control, [&] { InModelUpdate(Model(), [&] { Story().InsertText(0, u"new text "); }); });
  ProcessEvents();
  Settle();
  EXPECT_NE(StateAs<TzaDiveDizuMouseDefaultState>(), nullptr);
  // Counted after the insertion, which may itself add a step, so the comparison covers only the
  // late move and release.
  const int32_t steps = Steps();
  MoveTo(handle + QPoint(80, 40));
  Release(handle + QPoint(80, 40));
  ProcessEvents();
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(ActualSize(run), before);
  EXPECT_EQ(Control->InnerControl()->GetText().substr(0, 9), u"new text ");
}

class ControlTableBorderDrag : public ControlMouseResize {
protected:
  void AddTable() {
    Control->InnerControl()->SetText(u"before words\n\nafter words");
    Settle();
    InModelUpdate(Model(), [&] {
      // The text splits into three paragraphs, and the one at index 1 is empty; the table goes
      // there, with words before and after it.
      Story().InsertTable(Story().GetParagraphs()->GetItem(1)->GetLogPosition(), 2, 2,
                          TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
    });
    Settle();
  }
  TdxTableViewInfo& Table() const {
    // Looked up at each call instead of being kept, so a test that asks after a drag reads the
    // layout of that moment.
    return *View().DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetTables().GetItem(0);
  }
  // The strip of row 0's bottom border lies just below its anchor line.
  QPoint RowBorder() const {
    const TdxTableViewInfo& table = Table();
    // Halfway between the first two column positions keeps the point clear of the vertical
    // borders. Anchor 1 is the line between row 0 and row 1.
    return ClientAt({(table.GetAlignedPosition(0) + table.GetAlignedPosition(1)) / 2,
                     table.Anchors().GetItem(1)->VerticalPosition() + 3});
  }
};

TEST_F(ControlTableBorderDrag, TheDraggedRowBorderShowsALineThatEscapeRemovesWithTheTableUnchanged) {
  AddTable();
  const int32_t steps = Steps();
  const QPoint border = RowBorder();
  const QImage idle = Grab();
  Press(border);
  MoveTo(border + QPoint(0, 25));
  ASSERT_NE(StateAs<TdxResizeTableRowMouseHandlerState>(), nullptr);
  ProcessEvents();
  const QImage dragging = Grab();
  // A line across the page where the pointer is, give or take the pixel of the press
  // offset; the band is far from the blinking caret.
  const auto widestChange = [&](const QImage& AImage) {
    int32_t widest = 0;
    // Takes the most changed pixels in any one row of the band, so a line one pixel off is still
    // found, while scattered changes in several rows do not add up to one.
    for (int y = border.y() + 22; y <= border.y() + 28; ++y) {
      int32_t changed = 0;
      for (int x = 0; x < idle.width(); ++x)
        if (AImage.pixel(x, y) != idle.pixel(x, y)) ++changed;
      widest = std::max(widest, changed);
    }
    return widest;
  };
  EXPECT_GT(widestChange(dragging), 300);
  QTest::keyClick(Control, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_NE(StateAs<TzaDiveDizuMouseDefaultState>(), nullptr);
  // The same band must match the idle picture again, so Escape has to repaint the place where the
  // line was.
  EXPECT_EQ(widestChange(Grab()), 0);
  Release(border + QPoint(0, 25));
  EXPECT_EQ(Steps(), steps);
}

TEST_F(ControlTableBorderDrag, AReleasedRowBorderSetsTheRowHeightInOneStep) {
  AddTable();
  const int32_t steps = Steps();
  const QPoint border = RowBorder();
  Press(border);
  MoveTo(border + QPoint(0, 30));
  Release(border + QPoint(0, 30));
  ProcessEvents();
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_GT(Table().Rows().GetItem(0)->Row().Properties().Height().GetValue(), 0);
}

// The table the drag shows stays as it is: keys typed meanwhile change nothing.
TEST_F(ControlTableBorderDrag, TypingDuringARowBorderDragDoesNothing) {
  AddTable();
  const TdxString text = Control->InnerControl()->GetText();
  const QPoint border = RowBorder();
  Press(border);
  MoveTo(border + QPoint(0, 10));
  MoveTo(border - QPoint(0, 60));
  auto* state = StateAs<TdxResizeTableRowMouseHandlerState>();
  ASSERT_NE(state, nullptr);
  QTest::keyClicks(Control, "xy");
  QTest::keyClick(Control, Qt::Key_Delete);
  // The same pointer, not just the same type, shows that the keys neither ended the drag nor
  // started another.
  EXPECT_EQ(StateAs<TdxResizeTableRowMouseHandlerState>(), state);
  EXPECT_EQ(Control->InnerControl()->GetText(), text);
  QTest::keyClick(Control, Qt::Key_Escape);
  EXPECT_NE(StateAs<TzaDiveDizuMouseDefaultState>(), nullptr);
  Release(border - QPoint(0, 60));
}

}  // namespace
}  // namespace velmo::test
