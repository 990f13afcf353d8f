/*
 * Checks how the handles of a selected object are hit and what a drag on them yields. The hit
 * tests cover a minimum size in pixels that follows the zoom, the larger bounds for touch and the
 * transform for rotated objects. The drag tests cover the new box, the offset from the handle and
 * the correction that keeps proportions. The zones are built over one shared box and gesture
 * indicator, and the Shift key is read through a replaceable keyboard backend.
 */
#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "platform/Platform.Graphics.h"
#include "platform/Platform.KeyboardState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// 300 units an inch at 100 DPI: 10 pixels are 30 units.
const TdxDocumentLayoutUnitDocumentConverter Converter(100, 100);

// The flag can be flipped after a zone has been built: the zone gets a pointer to the indicator
// and sees the new value at its next hit test.
class TIndicator : public IdxGestureStateIndicator {
public:
  bool UseEnlargedHotZones() const override { return Enlarged; }
  bool Enlarged = false;
};

// Reports Shift or no modifier at all, according to the flag at the time of the call.
class TKeyboard : public IdxKeyboardStateBackend {
public:
  TShiftState GetModifiers() override { return Shift ? TShiftState{TShiftStateItem::Shift} : TShiftState{}; }
  bool Shift = false;
};

class HotZoneTest : public ::testing::Test {
protected:
  // The backend is set through a free function and not held by the fixture, so it is taken out
  // here; otherwise a Shift left pressed by one test would reach the next. The destructor runs
  // even when an assertion has ended the test early.
  ~HotZoneTest() override { SetKeyboardStateBackend(nullptr); }

  // The handle is a template argument of the zone class, so it has to be known at compile time.
  // The zone is given the address of Indicator and must not outlive the fixture.
  template <TdxResizeHandle AHandle>
  std::unique_ptr<TdxRectangularObjectHotZone> Zone() {
    return std::make_unique<TdxRectangularObjectResizeHotZone<AHandle>>(Box.Get(), &Indicator, nullptr);
  }
  // Turns a handle known only at run time into the matching template instance, which lets the
  // table-driven tests loop over handles. The null at the end is reached only by a value that the
  // switch does not list.
  std::unique_ptr<TdxRectangularObjectHotZone> Zone(TdxResizeHandle AHandle) {
    switch (AHandle) {
      case TdxResizeHandle::TopLeft: return Zone<TdxResizeHandle::TopLeft>();
      case TdxResizeHandle::TopRight: return Zone<TdxResizeHandle::TopRight>();
      case TdxResizeHandle::BottomLeft: return Zone<TdxResizeHandle::BottomLeft>();
      case TdxResizeHandle::BottomRight: return Zone<TdxResizeHandle::BottomRight>();
      case TdxResizeHandle::TopMiddle: return Zone<TdxResizeHandle::TopMiddle>();
      case TdxResizeHandle::BottomMiddle: return Zone<TdxResizeHandle::BottomMiddle>();
      case TdxResizeHandle::MiddleLeft: return Zone<TdxResizeHandle::MiddleLeft>();
      case TdxResizeHandle::MiddleRight: return Zone<TdxResizeHandle::MiddleRight>();
    }
    return nullptr;
  }

  TIndicator Indicator;
  // An object with no run: its proportions count as locked.
  TdxReference<TdxFloatingObjectBox> Box{new TdxFloatingObjectBox(nullptr, {100, 100, 200, 200})};
};

// The zone is 4 units wide with its centre at 102. The minimum is 30 units, so it reaches from 102
// - 15 = 87 to 87 + 30 = 117. The left and top edges belong to the zone, the right and bottom ones
// do not: 116 is a hit and 117 a miss.
TEST_F(HotZoneTest, ANarrowZoneIsHitInTenPixelsAroundItsCentre) {
  auto zone = Zone<TdxResizeHandle::TopLeft>();
  zone->SetBounds({100, 100, 104, 104});
  EXPECT_EQ(zone->CalculateActualBounds(Converter, 1, 100), (TdxRect{87, 87, 117, 117}));
  struct TCase { TdxPoint Point; bool Hit; };
  const TCase cases[] = {{{87, 87}, true}, {{116, 116}, true}, {{102, 102}, true},
                         {{86, 102}, false}, {{117, 102}, false}, {{102, 86}, false}, {{102, 117}, false}};
  for (const TCase& c : cases)
    EXPECT_EQ(zone->HitTest(c.Point, Converter, 1, 100), c.Hit) << c.Point.X << ", " << c.Point.Y;
}

TEST_F(HotZoneTest, TheMinimumFollowsTheZoomAndAWideZoneKeepsItsBounds) {
  auto zone = Zone<TdxResizeHandle::TopLeft>();
  // Half of 15 rounds down to 7, so the zone starts at 102 - 7 = 95 and ends at 95 + 15 = 110.
  zone->SetBounds({100, 100, 104, 104});
  // At 200 % ten pixels are 15 units.
  EXPECT_EQ(zone->CalculateActualBounds(Converter, 2, 100), (TdxRect{95, 95, 110, 110}));
  // At 60 by 40 units both sides already exceed the minimum of 30, so nothing is widened.
  zone->SetBounds({100, 100, 160, 140});
  EXPECT_EQ(zone->CalculateActualBounds(Converter, 1, 100), (TdxRect{100, 100, 160, 140}));
}

// The point (30, 30) is far outside the normal bounds but within the extended ones, so only the
// indicator's flag decides the result.
TEST_F(HotZoneTest, TouchInputUsesTheExtendedBounds) {
  auto zone = Zone<TdxResizeHandle::TopLeft>();
  zone->SetBounds({100, 100, 140, 140});
  zone->SetExtendedBounds({25, 25, 215, 215});
  EXPECT_FALSE(zone->HitTest({30, 30}, Converter, 1, 100));
  Indicator.Enlarged = true;
  EXPECT_TRUE(zone->HitTest({30, 30}, Converter, 1, 100));
}

// The point is transformed and the zone stays put: (10, 120) becomes (110, 120) and is inside,
// while (120, 120) becomes (220, 120) and is outside.
TEST_F(HotZoneTest, ARotatedObjectsZoneIsHitThroughTheBackwardTransform) {
  auto zone = Zone<TdxResizeHandle::TopLeft>();
  zone->SetBounds({100, 100, 140, 140});
  const TdxMatrix shift = TdxMatrix::Translation(100, 0);
  zone->SetHitTestTransform(&shift);
  EXPECT_TRUE(zone->HitTest({10, 120}, Converter, 1, 100));
  EXPECT_FALSE(zone->HitTest({120, 120}, Converter, 1, 100));
}

// An edge dragged past its opposite stops one unit short of it, so the box never becomes empty or
// inverted: a left edge pulled to 300 stays at 199. The offset is the handle's original place
// minus the point, without that limit: 100 - 300 = -200. It is 0 along an axis the handle does not
// move.
TEST_F(HotZoneTest, DraggingAHandleMovesOnlyItsEdgesAndNeverCrossesTheOppositeOnes) {
  // The box is (100, 100, 200, 200); every drag goes to (300, 300) or (0, 0).
  struct TCase { TdxResizeHandle Handle; TdxPoint Point; TdxRect Bounds; TdxPoint Offset; };
  const TCase cases[] = {
      {TdxResizeHandle::TopLeft, {300, 300}, {199, 199, 200, 200}, {-200, -200}},
      {TdxResizeHandle::TopLeft, {90, 80}, {90, 80, 200, 200}, {10, 20}},
      {TdxResizeHandle::TopMiddle, {300, 300}, {100, 199, 200, 200}, {0, -200}},
      {TdxResizeHandle::TopRight, {0, 300}, {100, 199, 101, 200}, {200, -200}},
      {TdxResizeHandle::MiddleLeft, {300, 300}, {199, 100, 200, 200}, {-200, 0}},
      {TdxResizeHandle::MiddleRight, {0, 0}, {100, 100, 101, 200}, {200, 0}},
      {TdxResizeHandle::BottomLeft, {300, 0}, {199, 100, 200, 101}, {-200, 200}},
      {TdxResizeHandle::BottomMiddle, {0, 0}, {100, 100, 200, 101}, {0, 200}},
      {TdxResizeHandle::BottomRight, {0, 0}, {100, 100, 101, 101}, {200, 200}},
      {TdxResizeHandle::BottomRight, {250, 260}, {100, 100, 250, 260}, {-50, -60}},
  };
  for (const TCase& c : cases) {
    const auto zone = Zone(c.Handle);
    EXPECT_EQ(zone->CreateValidBoxBounds(c.Point), c.Bounds) << static_cast<int>(c.Handle);
    EXPECT_EQ(zone->CalculateOffset(c.Point), c.Offset) << static_cast<int>(c.Handle);
  }
}

// The offset is taken from the centre of the zone, not of the box: (150, 50) minus (130, 70) is
// (20, -20). Rotation does not resize, so the box and the proportions passed in come back
// unchanged.
TEST_F(HotZoneTest, TheRotationHandleKeepsTheBoxAndMeasuresFromItsCentre) {
  TdxRectangularObjectRotationHotZone zone(Box.Get(), &Indicator, nullptr);
  zone.SetBounds({140, 40, 160, 60});
  EXPECT_EQ(zone.CreateValidBoxBounds({0, 0}), (TdxRect{100, 100, 200, 200}));
  EXPECT_EQ(zone.CalculateOffset({130, 70}), (TdxPoint{20, -20}));
  EXPECT_EQ(zone.ForceKeepOriginalAspectRatio({0, 0, 10, 50}, TdxSize{10, 10}), (TdxRect{0, 0, 10, 50}));
}

// The side with the larger growth factor wins, and the corner opposite the handle stays fixed. At
// 200 by 50 the factors are 2 and 1, so the height becomes 100: downwards for a bottom handle,
// upwards to 150 - 100 = 50 for a top one. At 100 by 150 they are 1 and 3, so the width becomes
// 300 and the left edge 200 - 300 = -100.
TEST_F(HotZoneTest, KeepingTheAspectRatioGrowsTheSideThatGrewMostAgainstTheOppositeCorner) {
  // Twice as wide as the original 100 x 50, as high: the height follows the width.
  struct TCase { TdxResizeHandle Handle; TdxRect Bounds; TdxRect Expected; };
  const TCase cases[] = {
      {TdxResizeHandle::BottomRight, {100, 100, 300, 150}, {100, 100, 300, 200}},
      {TdxResizeHandle::TopLeft, {100, 100, 300, 150}, {100, 50, 300, 150}},
      {TdxResizeHandle::TopRight, {100, 100, 300, 150}, {100, 50, 300, 150}},
      {TdxResizeHandle::BottomLeft, {100, 100, 300, 150}, {100, 100, 300, 200}},
      // Three times as high: the width follows, the right edge stays.
      {TdxResizeHandle::TopLeft, {100, 100, 200, 250}, {-100, 100, 200, 250}},
      // An edge handle never keeps proportions.
      {TdxResizeHandle::MiddleRight, {100, 100, 300, 150}, {100, 100, 300, 150}},
      {TdxResizeHandle::TopMiddle, {100, 100, 300, 150}, {100, 100, 300, 150}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Zone(c.Handle)->ForceKeepOriginalAspectRatio(c.Bounds, TdxSize{100, 50}), c.Expected)
        << static_cast<int>(c.Handle);
}

TEST_F(HotZoneTest, ShiftInvertsTheLockedAspectRatio) {
  // The test keeps its own pointer to the backend so that it can press Shift after handing it
  // over; the existing zone picks up the change at its next call.
  auto keyboard = std::make_shared<TKeyboard>();
  SetKeyboardStateBackend(keyboard);
  const auto corner = Zone<TdxResizeHandle::BottomRight>();
  EXPECT_TRUE(corner->GetCanKeepAspectRatio());
  keyboard->Shift = true;
  EXPECT_FALSE(corner->GetCanKeepAspectRatio());
  // These bounds would grow to a height of 100 if proportions were kept; with Shift down they come
  // back as they are.
  EXPECT_EQ(corner->ForceKeepOriginalAspectRatio({100, 100, 300, 150}, TdxSize{100, 50}), (TdxRect{100, 100, 300, 150}));
  EXPECT_FALSE(Zone<TdxResizeHandle::MiddleLeft>()->GetCanKeepAspectRatio());
}

// One zero side is enough: no growth factor can be computed against a width of 0, so the bounds
// are returned untouched.
TEST_F(HotZoneTest, AnEmptyOriginalSizeLeavesTheBoundsAlone) {
  EXPECT_EQ(Zone<TdxResizeHandle::BottomRight>()->ForceKeepOriginalAspectRatio({0, 0, 30, 40}, TdxSize{0, 50}),
            (TdxRect{0, 0, 30, 40}));
}

}  // namespace
