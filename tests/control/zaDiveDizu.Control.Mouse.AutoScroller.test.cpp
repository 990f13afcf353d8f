/*
 * Checks scrolling that goes on by itself while a drag holds the pointer near an edge of the view.
 * A mouse move or drag-over places the pointer in a hot zone, and each timer tick then scrolls by
 * a step and continues the drag state at the pointer. The current mouse state decides whether
 * scrolling is allowed at all, so the tests first switch the controller to a drag state of their
 * own. Timers are advanced by hand, and the scroll distance is read from the view after each tick.
 */
#include "control/zaDiveDizu.Control.Mouse.AutoScroller.h"

#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "platform/Platform.Screen.h"
#include "tests/commands/SelectionCommandTestSupport.h"
#include "tests/control/ManualTimers.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace velmo::test {
namespace {

// A drag that allows auto-scrolling (or not) and records where it was continued; a
// release ends it as a selection drag does.
class TDragState : public TzaDiveDizuMouseCustomState {
public:
  TDragState(TzaDiveDizuMouseController* AController, bool AAutoScroll, std::vector<TdxPoint>& AContinued)
      : TzaDiveDizuMouseCustomState(AController), FAutoScroll(AAutoScroll), FContinued(AContinued) {}
  bool GetAutoScrollEnabled() override { return FAutoScroll; }
  void ContinueSelection(const TdxMouseEventArgs& AArgs) override { FContinued.push_back(AArgs.MousePos); }
  void HandleMouseUp(const TdxMouseEventArgs&) override {
    // Switching states drops the controller's reference to this one. The local pointer keeps the
    // object alive until the method returns.
    const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
    GetController()->SwitchToDefaultState();
  }

private:
  bool FAutoScroll;
  // Refers to the fixture's vector, so the state must be gone before that vector is.
  std::vector<TdxPoint>& FContinued;
};

const TShiftState LeftHeld{TShiftStateItem::Left};
constexpr int32_t ViewWidth = 3000;
constexpr int32_t ViewHeight = 1000;

// The test view is laid out in documents (1/300 inch) on a 96 DPI screen: the mouse
// comes in pixels, the zones are in documents.
class AutoScroller : public TSelectionViewTest {
protected:
  AutoScroller() {
    // Installed before the controller is made, so the timers it creates are the manual ones.
    SetTimerBackend(Timers);
    ShowManyPages(ViewHeight);
    Control.ViewBounds = TdxRect{0, 0, ViewWidth, ViewHeight};
    Mouse = TzaDiveDizuMouseController::Create(&Control);
  }
  ~AutoScroller() override {
    // The controller goes first, while the manual timers are still installed. It also holds the
    // drag state, which refers to Continued, and Continued is declared after Mouse and so would
    // otherwise be destroyed before it.
    Mouse.reset();
    SetTimerBackend(nullptr);
  }

  void StartDrag(bool AAutoScroll = true) {
    Mouse->SwitchStateCore(std::make_shared<TDragState>(Mouse.get(), AAutoScroll, Continued), TdxPoint{});
  }
  // The pixel whose view point is nearest to a view coordinate.
  static int32_t Pixel(int32_t AViewCoordinate) {
    // One pixel is 3.125 documents, so rounding can move a point by about 1.6 units. The tests
    // therefore keep a few units away from a zone's border: 953 becomes pixel 305, which is about
    // 953.1.
    return static_cast<int32_t>(std::lround(AViewCoordinate * DefaultScreenDpi / 300.0));
  }
  void MoveTo(int32_t AViewX, int32_t AViewY) { Mouse->MouseMove(LeftHeld, Pixel(AViewX), Pixel(AViewY)); }
  // Scroll distances of a number of ticks, one per tick.
  std::vector<int32_t> Ticks(int32_t ACount) {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < ACount; ++i) {
      // Measured afresh for each tick, so every entry is one step: positive for down, negative for
      // up, zero when nothing moved.
      const int32_t before = TopInvisibleHeight();
      Timers->Advance(100);
      result.push_back(TopInvisibleHeight() - before);
    }
    return result;
  }
  int32_t Pixels(int32_t APixels) {
    return Model().LayoutUnitConverter().PixelsToLayoutUnits(APixels, Model().ScreenDpiY());
  }
  int32_t MaxTopInvisibleHeight() {
    const TdxPageViewInfoGenerator& generator = View->PageViewInfoGenerator();
    // The furthest the view can scroll: the total height less the part that is visible.
    return static_cast<int32_t>(generator.GetTotalHeight() - generator.GetVisibleHeight());
  }

  std::shared_ptr<TManualTimers> Timers = std::make_shared<TManualTimers>();
  std::unique_ptr<TzaDiveDizuMouseController> Mouse;
  std::vector<TdxPoint> Continued;
};

}  // namespace

TEST_F(AutoScroller, TheBottomZoneScrollsDownEachTickASixthOfAnInchNearTheEdgeHalfAnInchDeeper) {
  ASSERT_EQ(Pixels(16), Documents(50));
  // 16 pixels are 50 documents, so the zone starts at 950. Ten pixels are about 31 documents,
  // which puts the threshold near 981: a pointer at 953 or 981 gets the small step, and one at 985
  // or 1300 the large one.
  const int32_t zoneTop = ViewHeight - Pixels(16);
  struct TCase {
    int32_t Y;
    int32_t Step;
  };
  // The threshold is 10 pixels into the zone; beyond the view counts as deep.
  const std::vector<TCase> cases{
      {zoneTop + 3, Documents(50)},
      {zoneTop + Pixels(10), Documents(50)},
      {zoneTop + Pixels(10) + 4, Documents(150)},
      {ViewHeight + 300, Documents(150)},
  };
  for (const TCase& c : cases) {
    ScrollTo(0);
    StartDrag();
    MoveTo(100, c.Y);
    // Drops what the move itself recorded, so the three entries expected below come from the three
    // ticks.
    Continued.clear();
    EXPECT_EQ(Ticks(3), std::vector<int32_t>(3, c.Step)) << c.Y;
    // The drag goes on at the pointer after every step.
    EXPECT_EQ(Continued, std::vector<TdxPoint>(3, Mouse->CreateFakeMouseMoveEventArgs().MousePos)) << c.Y;
  }
}

TEST_F(AutoScroller, LeavingTheZoneOrReleasingTheButtonStopsScrolling) {
  StartDrag();
  // 40 above the bottom is 960, inside the zone but short of the threshold, hence the small step.
  MoveTo(100, ViewHeight - 40);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(50)});
  MoveTo(100, ViewHeight / 2);
  EXPECT_FALSE(Mouse->GetAutoScroller().IsTimerActive());
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, 0));

  // The same drag scrolls again on coming back: leaving the zone stops the timer but does not end
  // the drag. The release further down has to deactivate the scroller as well.
  MoveTo(100, ViewHeight - 40);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(50)});
  Mouse->MouseUp(TdxMouseButton::mbLeft, TShiftState{}, Pixel(100), Pixel(ViewHeight - 40));
  EXPECT_FALSE(Mouse->GetAutoScroller().IsActive());
  EXPECT_FALSE(Mouse->GetAutoScroller().IsTimerActive());
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, 0));
  // The idle state never scrolls, wherever the pointer is.
  Mouse->MouseMove(TShiftState{}, Pixel(100), Pixel(ViewHeight + 100));
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{0});
}

TEST_F(AutoScroller, TheTopZoneScrollsUp) {
  // Leaves room above: the four ticks use 2 × 50 + 2 × 150 = 400 of the 2000.
  ScrollTo(2000);
  StartDrag();
  const int32_t zoneBottom = Pixels(16);
  MoveTo(100, zoneBottom - 3);
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, -Documents(50)));
  MoveTo(100, -200);
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, -Documents(150)));
}

TEST_F(AutoScroller, NothingScrollsPastTheDocumentsEnds) {
  StartDrag();
  MoveTo(100, -200);
  // The view is already at the top, so the top zone does not take the pointer and no timer has to
  // run.
  EXPECT_EQ(Mouse->GetAutoScroller().GetActiveHotZone(), nullptr);
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, 0));

  const int32_t end = MaxTopInvisibleHeight();
  // With 200 left, the first tick scrolls 150 and the second only the remaining 50; the other two
  // must not move the view.
  ScrollTo(end - Documents(200));
  MoveTo(100, ViewHeight + 300);
  Ticks(4);
  EXPECT_EQ(TopInvisibleHeight(), end);
  // At the end the bottom zone no longer takes the pointer.
  StartDrag();
  MoveTo(100, ViewHeight + 300);
  EXPECT_EQ(Mouse->GetAutoScroller().GetActiveHotZone(), nullptr);
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, 0));
}

TEST_F(AutoScroller, MovingIntoAnotherZoneScrollsTheOtherWay) {
  ScrollTo(2000);
  StartDrag();
  MoveTo(100, ViewHeight + 300);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(150)});
  // Goes straight from one zone to the other without crossing the middle, so the direction has to
  // change with no stop between.
  MoveTo(100, -300);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{-Documents(150)});
}

TEST_F(AutoScroller, ANarrowViewScrollsSidewaysButInACornerOnlyVertically) {
  constexpr int32_t narrow = 1000;
  Resize(narrow, ViewHeight);
  Control.ViewBounds = TdxRect{0, 0, narrow, ViewHeight};
  const TdxPageViewInfoGenerator& generator = View->PageViewInfoGenerator();
  // Sideways scrolling needs a page wider than the view, so the rest of the test would mean
  // nothing without this.
  ASSERT_LT(generator.VisibleWidth(), generator.TotalWidth());
  const auto left = [&] { return static_cast<int32_t>(generator.LeftInvisibleWidth()); };
  StartDrag();
  MoveTo(narrow + 300, ViewHeight / 2);
  Timers->Advance(100);
  EXPECT_EQ(left(), Documents(150));
  // At 47 the pointer is in the shallow part of the left zone, so the view goes back by 50, from
  // 150 to 100.
  MoveTo(Pixels(16) - 3, ViewHeight / 2);
  Timers->Advance(100);
  EXPECT_EQ(left(), Documents(100));
  // Bottom-left: down, not sideways.
  MoveTo(-300, ViewHeight + 300);
  // Both edges are passed here, but only the vertical one counts, so the left offset stays at 100.
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(150)});
  EXPECT_EQ(left(), Documents(100));
}

TEST_F(AutoScroller, TheZonesLieAtTheEdgesOfAViewOffsetInsideTheWindow) {
  constexpr int32_t offset = 100;
  Control.ViewBounds = TdxRect{offset, offset, offset + ViewWidth, offset + ViewHeight};
  StartDrag();
  // A view point is the client point less the view's offset.
  Mouse->MouseMove(LeftHeld, Pixel(offset + 100), Pixel(offset + ViewHeight - Pixels(16) + 10));
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(50)});
  // Client y 1040 is view y 940, just above the zone; unshifted it would still be inside and
  // scroll.
  Mouse->MouseMove(LeftHeld, Pixel(offset + 100), Pixel(offset + ViewHeight - Pixels(16) - 10));
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{0});
}

TEST_F(AutoScroller, AStateThatDoesNotAllowItNeverScrolls) {
  StartDrag(false);
  // Permission is asked when the state is switched to, so the scroller is inactive before the
  // pointer moves.
  EXPECT_FALSE(Mouse->GetAutoScroller().IsActive());
  MoveTo(100, ViewHeight + 300);
  EXPECT_EQ(Ticks(2), std::vector<int32_t>(2, 0));
}

TEST_F(AutoScroller, AViewWithoutSizeStaysInactive) {
  // Emptied before the drag starts, because the scroller decides at that moment whether it becomes
  // active.
  Control.ViewBounds = TdxRect{};
  StartDrag();
  EXPECT_FALSE(Mouse->GetAutoScroller().IsActive());
  MoveTo(100, ViewHeight + 300);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{0});
}

TEST_F(AutoScroller, AnIncomingDragScrollsAtItsDragOverPoints) {
  StartDrag();
  TdxDragEventArgs enter;
  Mouse->DoDragEnter(enter);
  TdxDragEventArgs over;
  // The point is in client pixels, as for a mouse move, and the drag-over alone has to bring the
  // scroller to the zone; no MouseMove is sent in this test.
  over.SetP(TdxPoint{Pixel(100), Pixel(ViewHeight - 40)});
  Mouse->DoDragOver(over);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{Documents(50)});
  TdxDragEventArgs away;
  away.SetP(TdxPoint{Pixel(100), Pixel(ViewHeight / 2)});
  Mouse->DoDragOver(away);
  EXPECT_EQ(Ticks(1), std::vector<int32_t>{0});
}

}  // namespace velmo::test
