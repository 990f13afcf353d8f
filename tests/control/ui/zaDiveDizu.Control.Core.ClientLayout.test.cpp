/*
 * Checks how the control divides its client area among view, scroll bars and size grip, and how
 * that division reacts to zoom, options, scrolling, minimising and auto-size. The tests run
 * against a real shown widget: the fixture resizes and shows it, edits the document model inside
 * an update, and then pumps rendering and events until the layout has caught up. Expectations are
 * mostly computed from the live bars' own geometry, so they do not depend on how thick a style
 * draws a scroll bar. Where a test leaves out the pumping step after a change, the change itself
 * has to produce the final layout.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/zaDiveDizu.Control.Options.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/qt/Qt.UIThreadSync.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// Opens inherited members to the test bodies through using-declarations; nothing is overridden, so
// the behaviour under test is the base class's own.
class TLayoutControl : public TzaDiveDizuControlBase {
public:
  using TzaDiveDizuControlBase::CalcViewBestSize;
  using TzaDiveDizuControlBase::GetSizeGripBounds;
  using TzaDiveDizuControlBase::IsScrollBarsArea;
  using TzaDiveDizuControlBase::IsSizeGripArea;
  using TzaDiveDizuControlBase::OnResizeCore;
  using TzaDiveDizuControlBase::ScrollContent;
  using TzaDiveDizuControlBase::Zoom;

  TzaDiveDizuView& View() const { return *InnerControl()->GetActiveView(); }
  TdxOfficeScrollbar& HorizontalBar() { return Bar(Qt::Horizontal); }
  TdxOfficeScrollbar& VerticalBar() { return Bar(Qt::Vertical); }
  using TzaDiveDizuControlBase::GetVerticalScrollBarUpdateTimer;
  // The cast is to a reference, so options of another type raise std::bad_cast and fail the test
  // instead of yielding a null pointer.
  TzaDiveDizuControlCustomOptions& CustomOptions() {
    return dynamic_cast<TzaDiveDizuControlCustomOptions&>(*GetOptions());
  }

private:
  // Looks the bar up among the widget's descendants at the time of the call. Throwing when none
  // matches turns a missing bar into a reported failure, since there is no object a reference
  // could be bound to.
  TdxOfficeScrollbar& Bar(Qt::Orientation AOrientation) {
    for (TdxOfficeScrollbar* bar : findChildren<TdxOfficeScrollbar*>())
      if (bar->orientation() == AOrientation) return *bar;
    throw std::logic_error("no scroll bar");
  }
};

class ClientLayoutTest : public ::testing::Test {
protected:
  // The application object comes first because Qt widgets cannot be constructed without one. The
  // parameterised suites below inherit this pair of functions, so the thread sync is installed and
  // removed once for each suite that runs.
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InstallQtUIThreadSync();
  }
  static void TearDownTestSuite() { UninstallQtUIThreadSync(); }

  // The worker formats and the view generates its pages on the interface thread.
  static void Settle(TLayoutControl& AControl) {
    // One round is not enough: work delivered by processEvents can ask for more formatting, whose
    // result shows up in a later round. processEvents returns when nothing is pending and does not
    // wait for work still to come.
    for (int i = 0; i < 5; ++i) {
      AControl.InnerControl()->BeginDocumentRendering();
      AControl.InnerControl()->EndDocumentRendering();
      QCoreApplication::processEvents();
    }
  }
  // The size is set before the window is shown, so the first layout already uses the size the test
  // asked for.
  static void Show(TLayoutControl& AControl, int AWidth, int AHeight) {
    AControl.resize(AWidth, AHeight);
    AControl.show();
    Settle(AControl);
  }
  // Both inserts go to position 0, so the paragraph mark lands in front of the word just typed.
  // With ACount 2 the document begins with an empty paragraph, followed by two paragraphs that
  // read "line". The surrounding update makes the loop one change of the model.
  static void TypeLines(TLayoutControl& AControl, int ACount) {
    TdxDocumentModel& model = *AControl.GetDocumentModel();
    InUpdate(model, [&] {
      for (int i = 0; i < ACount; ++i) {
        model.GetPieceTable()->InsertText(0, u"line");
        model.GetPieceTable()->InsertParagraph(0);
      }
    });
    Settle(AControl);
  }
  static void TypeText(TLayoutControl& AControl, const std::u16string& AText) {
    TdxDocumentModel& model = *AControl.GetDocumentModel();
    InUpdate(model, [&] { model.GetPieceTable()->InsertText(0, AText); });
    Settle(AControl);
  }
};

}  // namespace

namespace {

// Builds right and bottom as left + width and top + height, because QRect::right() and bottom()
// name the last pixel inside. A widget at left 0 with width 400 gives Right 400 here, where
// QRect::right() gives 399. Adjoining rectangles therefore share an edge value.
TdxRect GeometryOf(const QWidget& AWidget) {
  const QRect g = AWidget.geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// ---- scroll bars ----

TEST_F(ClientLayoutTest, PagesThatFitShowNoHorizontalBarWithAuto) {
  TLayoutControl control;
  Show(control, 1400, 600);
  const TdxPageViewInfoGenerator& generator = control.View().PageViewInfoGenerator();
  // Without a generated page the width would be 0 and the comparison below would hold for nothing.
  ASSERT_GT(generator.MaxPageWidth(), 0);
  // The page width is scaled by the zoom before it is compared with the viewport; one unit of
  // excess is tolerated.
  ASSERT_LE(generator.MaxPageWidth() * generator.ScaleFactor(), generator.ViewPortBounds().Width() + 1);
  EXPECT_FALSE(control.HorizontalBar().isVisible());
  // With no horizontal bar, a control 600 high has its client rectangle end at 599.
  EXPECT_EQ(control.GetClientRectangle().Bottom, control.height() - 1);
}

TEST_F(ClientLayoutTest, ZoomingPastTheViewportShowsTheHorizontalBarAndLaysTheViewOutAgainInTheSameResize) {
  TLayoutControl control;
  Show(control, 1400, 600);
  ASSERT_FALSE(control.HorizontalBar().isVisible());
  const int32_t heightWithoutBar = control.GetViewBounds().Height();

  // No Settle follows, so the bar and both sets of bounds have to be right by the time
  // SetZoomFactor returns.
  control.View().SetZoomFactor(3.0f);

  ASSERT_TRUE(control.HorizontalBar().isVisible());
  const int32_t barHeight = control.HorizontalBar().height();
  ASSERT_GT(barHeight, 0);
  // The control's computed bounds and the bounds the view really holds are checked separately. If
  // the bar appeared without a second layout pass, the view would keep its old height and lie
  // under the bar.
  EXPECT_EQ(control.GetViewBounds().Height(), heightWithoutBar - barHeight);
  EXPECT_EQ(control.View().GetBounds().Height(), heightWithoutBar - barHeight);
  EXPECT_EQ(GeometryOf(control.HorizontalBar()).Bottom, control.height() - 1);
}

// One visibility setting per bar, and whether that bar should then be on screen.
struct TVisibilityCase {
  const char* Name;
  TzaDiveDizuScrollbarVisibility Horizontal;
  TzaDiveDizuScrollbarVisibility Vertical;
  bool HorizontalShown;
  bool VerticalShown;
};

class ClientLayoutVisibilityTest : public ClientLayoutTest, public ::testing::WithParamInterface<TVisibilityCase> {};

// An empty document that fits: Auto shows the vertical bar all the same.
TEST_P(ClientLayoutVisibilityTest, TheOptionsDecideWhichBarsShowForAnEmptyDocument) {
  const TVisibilityCase& c = GetParam();
  TLayoutControl control;
  Show(control, 1400, 600);
  // The options change on a control that is already shown, so the test also covers laying out
  // again after a change of option.
  control.CustomOptions().HorizontalScrollbar()->SetVisibility(c.Horizontal);
  control.CustomOptions().VerticalScrollbar()->SetVisibility(c.Vertical);
  Settle(control);
  EXPECT_EQ(control.HorizontalBar().isVisible(), c.HorizontalShown);
  EXPECT_EQ(control.VerticalBar().isVisible(), c.VerticalShown);
  // A bar takes room from the client rectangle only while it is shown. With a width of 1400 and a
  // bar 15 wide, right is 1400 - 1 - 15 = 1384; with the bar hidden it is 1399.
  const int32_t right = control.width() - 1 - (c.VerticalShown ? control.VerticalBar().width() : 0);
  const int32_t bottom = control.height() - 1 - (c.HorizontalShown ? control.HorizontalBar().height() : 0);
  EXPECT_EQ(control.GetClientRectangle().Right, right);
  EXPECT_EQ(control.GetClientRectangle().Bottom, bottom);
}

using V = TzaDiveDizuScrollbarVisibility;
// With Auto the two directions differ: the page fits in 1400, so the horizontal bar stays away
// while the vertical one remains. The lambda turns Name into the test's suffix, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Options, ClientLayoutVisibilityTest,
                         ::testing::Values(TVisibilityCase{"Auto", V::Auto, V::Auto, false, true},
                                           TVisibilityCase{"Visible", V::Visible, V::Visible, true, true},
                                           TVisibilityCase{"Hidden", V::Hidden, V::Hidden, false, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(ClientLayoutTest, TheSizeGripFillsTheCornerBetweenTheBars) {
  TLayoutControl control;
  Show(control, 400, 300);
  // Forces the horizontal bar on, so that the corner exists whatever the page width is.
  control.CustomOptions().HorizontalScrollbar()->SetVisibility(V::Visible);
  Settle(control);
  const TdxRect vertical = GeometryOf(control.VerticalBar());
  const TdxRect horizontal = GeometryOf(control.HorizontalBar());
  const TdxRect grip = control.GetSizeGripBounds();
  // The grip starts where the horizontal bar ends on the right and where the vertical bar ends at
  // the bottom, and reaches the outer edges of both. Neither gap nor overlap is allowed.
  EXPECT_EQ(grip, (TdxRect{horizontal.Right, vertical.Bottom, vertical.Right, horizontal.Bottom}));
  EXPECT_EQ(grip.Width(), vertical.Width());
  EXPECT_EQ(grip.Height(), horizontal.Height());
  EXPECT_EQ(grip.Right, control.width() - 1);
  EXPECT_EQ(grip.Bottom, control.height() - 1);
  EXPECT_TRUE(control.IsSizeGripArea({grip.Left, grip.Top}));
  // The left edge belongs to the grip, and the pixel before it already belongs to the horizontal
  // bar.
  EXPECT_FALSE(control.IsSizeGripArea({grip.Left - 1, grip.Top}));
  EXPECT_TRUE(control.IsScrollBarsArea({vertical.Left, vertical.Top}));
  EXPECT_TRUE(control.IsScrollBarsArea({horizontal.Left, horizontal.Top}));
  // The corner is not part of the scroll bar area, so a point there answers to one of the two hit
  // tests and not to both.
  EXPECT_FALSE(control.IsScrollBarsArea({grip.Left, grip.Top}));
  EXPECT_FALSE(control.IsScrollBarsArea({10, 10}));
}

// The vertical adapter holds the values of newly formatted pages back; the timer
// pushes them, but not while the document is being updated.
TEST_F(ClientLayoutTest, TheVerticalBarResynchronisesOnTheThreeSecondTimer) {
  TLayoutControl control;
  Show(control, 400, 300);
  QTimer* timer = control.GetVerticalScrollBarUpdateTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 3000);
  EXPECT_TRUE(timer->isActive());
  TdxScrollBarAdapter& adapter = control.View().VerticalScrollController().ScrollBarAdapter();
  // Taken before the lines are added, to show below that formatting alone leaves the bar's range
  // as it was.
  const int32_t maximum = control.VerticalBar().IGetMaximum();
  TypeLines(control, 120);
  ASSERT_FALSE(adapter.GetSynchronized());
  ASSERT_EQ(control.VerticalBar().IGetMaximum(), maximum);

  control.BeginUpdate();
  // Fires the signal by name, so the test need not wait three real seconds. The control is inside
  // BeginUpdate here, and the tick has to leave the adapter unsynchronised.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_FALSE(adapter.GetSynchronized());
  control.EndUpdate();
  Settle(control);

  // The same tick outside an update pushes the held values, and the bar's maximum then equals the
  // adapter's.
  QMetaObject::invokeMethod(timer, "timeout");
  EXPECT_TRUE(adapter.GetSynchronized());
  EXPECT_EQ(control.VerticalBar().IGetMaximum(), adapter.Maximum());
}

// The timer is null until the window has been shown, so code that can run earlier must allow for
// that.
TEST_F(ClientLayoutTest, TheTimerGoesWithTheWindow) {
  TLayoutControl control;
  EXPECT_EQ(control.GetVerticalScrollBarUpdateTimer(), nullptr);
  Show(control, 400, 300);
  EXPECT_NE(control.GetVerticalScrollBarUpdateTimer(), nullptr);
}

struct TScrollCase {
  const char* Name;
  TcxDirection Direction;
  int Moved;  // the sign of the bar's move
};

class ClientLayoutScrollTest : public ClientLayoutTest, public ::testing::WithParamInterface<TScrollCase> {};

TEST_P(ClientLayoutScrollTest, ScrollingContentMovesOnlyUpAndDownByALine) {
  const TScrollCase& c = GetParam();
  TLayoutControl control;
  Show(control, 400, 300);
  TypeLines(control, 120);
  // Two steps down give the Up case room to move; from the top of the document it could not scroll
  // and would look like the sideways cases.
  control.ScrollContent(TcxDirection::dirDown);
  control.ScrollContent(TcxDirection::dirDown);
  Settle(control);
  const int before = control.VerticalBar().value();
  ASSERT_GT(before, 0);
  control.ScrollContent(c.Direction);
  Settle(control);
  const int moved = control.VerticalBar().value() - before;
  // Reduces the distance to its sign, so the size of a line step is not fixed here: a move of -40
  // gives 0 - 1 = -1, a move of 40 gives 1, and no move gives 0.
  EXPECT_EQ((moved > 0) - (moved < 0), c.Moved);
}

INSTANTIATE_TEST_SUITE_P(Directions, ClientLayoutScrollTest,
                         ::testing::Values(TScrollCase{"Up", TcxDirection::dirUp, -1},
                                           TScrollCase{"Down", TcxDirection::dirDown, 1},
                                           TScrollCase{"Left", TcxDirection::dirLeft, 0},
                                           TScrollCase{"Right", TcxDirection::dirRight, 0}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// ---- minimising ----

TEST_F(ClientLayoutTest, MinimisingAndRestoringKeepsViewSizeAndScrollPosition) {
  TLayoutControl control;
  Show(control, 400, 300);
  TypeLines(control, 80);
  // The controller is moved first and the view is then told to take over the new position.
  control.View().VerticalScrollController().ScrollToAbsolutePosition(200);
  control.View().OnVerticalScroll();
  Settle(control);
  const TdxRect viewBounds = control.GetViewBounds();
  const int position = control.VerticalBar().value();
  // A position of 0 would also result from a control that lost its place, so the test needs a
  // value above it.
  ASSERT_GT(position, 0);

  control.showMinimized();
  // The tiny size is applied explicitly while minimised. A layout computed from it would shrink
  // the view and could pull the scroll position back, which the next two checks rule out.
  control.resize(1, 1);
  Settle(control);
  EXPECT_EQ(control.GetViewBounds(), viewBounds);
  EXPECT_EQ(control.VerticalBar().value(), position);

  control.showNormal();
  // Since the test itself set 1 by 1, it must also put the old size back before comparing.
  control.resize(400, 300);
  Settle(control);
  EXPECT_EQ(control.GetViewBounds(), viewBounds);
  EXPECT_EQ(control.VerticalBar().value(), position);
}

// ---- zoom gestures ----

struct TZoomCase {
  const char* Name;
  float Start;
  int32_t Delta;
  float Expected;
};

class ClientLayoutZoomTest : public ClientLayoutTest, public ::testing::WithParamInterface<TZoomCase> {};

TEST_P(ClientLayoutZoomTest, AZoomGestureStaysWithinTheBehaviourRange) {
  const TZoomCase& c = GetParam();
  TLayoutControl control;
  Show(control, 400, 300);
  TzaDiveDizuBehaviorOptions& behavior = *control.GetOptions()->GetBehavior();
  // The limits are set before the gesture. The starting factors used below, 1.0 and 1.5, lie
  // inside them.
  behavior.SetMinZoomFactor(0.5f);
  behavior.SetMaxZoomFactor(2.0f);
  control.View().SetZoomFactor(c.Start);
  bool handled = false;
  control.Zoom(c.Delta, handled);
  // The gesture counts as handled even when the limit cuts it short.
  EXPECT_TRUE(handled);
  EXPECT_FLOAT_EQ(control.View().ZoomFactor(), c.Expected);
}

// From 1.0, a delta of 200 adds 0.5 and one of -100 takes 0.25 away, which is Delta / 400 in both
// rows. The deltas of 4000 and -4000 reach far beyond the range and end exactly on 2.0 and 0.5.
INSTANTIATE_TEST_SUITE_P(Gestures, ClientLayoutZoomTest,
                         ::testing::Values(TZoomCase{"InRange", 1.0f, 200, 1.5f}, TZoomCase{"Out", 1.0f, -100, 0.75f},
                                           TZoomCase{"PastMaximum", 1.5f, 4000, 2.0f},
                                           TZoomCase{"PastMinimum", 1.0f, -4000, 0.5f}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

// ---- auto-size ----

TEST_F(ClientLayoutTest, WithVerticalAutoSizeTypingLinesGrowsTheHeight) {
  TLayoutControl control;
  control.SetActiveViewType(TzaDiveDizuViewType::Simple);
  Show(control, 300, 200);
  control.SetAutoSizeMode(TzaDiveDizuAutoSizeMode::Vertical);
  Settle(control);
  // Read after the mode is switched on, because switching can itself change the height; the growth
  // measured below then comes from the typed lines.
  const int32_t height = control.height();

  TypeLines(control, 40);
  control.CustomRefresh();
  EXPECT_GT(control.height(), height);
  // Asks for more than 10 pixels per line, 400 for 40 lines, so that a growth of a few pixels does
  // not pass.
  EXPECT_GT(control.height(), 40 * 10);
  EXPECT_EQ(control.width(), 300);
}

TEST_F(ClientLayoutTest, WithHorizontalAutoSizeALongLineWidensTheControl) {
  TLayoutControl control;
  control.SetActiveViewType(TzaDiveDizuViewType::Simple);
  Show(control, 300, 200);
  control.SetAutoSizeMode(TzaDiveDizuAutoSizeMode::Horizontal);
  // One word of 200 letters has no space to wrap at, so the line itself demands the width.
  TypeText(control, std::u16string(200, u'w'));
  control.CustomRefresh();
  EXPECT_GT(control.width(), 300);
  EXPECT_EQ(control.height(), 200);
}

TEST_F(ClientLayoutTest, WithHorizontalAutoSizeAMaximumWidthEqualToTheWidthKeepsTheWidth) {
  TLayoutControl control;
  control.SetActiveViewType(TzaDiveDizuViewType::Simple);
  Show(control, 300, 200);
  // Set before the mode is switched on. The text is the same as in the test above, where it widens
  // the control, so it is the maximum that holds the width at 300.
  control.setMaximumWidth(300);
  control.SetAutoSizeMode(TzaDiveDizuAutoSizeMode::Horizontal);
  TypeText(control, std::u16string(200, u'w'));
  control.CustomRefresh();
  EXPECT_EQ(control.width(), 300);
  EXPECT_EQ(control.height(), 200);
}

}  // namespace
