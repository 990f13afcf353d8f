// Snapping a dragged marker to the ruler's tick marks, on both orientations.
#include "control/zaDiveDizu.Control.Ruler.MouseHandler.h"

#include "control/zaDiveDizu.Control.Ruler.Orientation.h"

#include <gtest/gtest.h>

namespace {

// Ticks 10 wide at 100, 200 and 300 (x on the horizontal ruler, y on the vertical one).
TdxRulerTickmarks MakeTicks(const TdxOrientation& AOrientation) {
  TdxRulerTickmarks ticks;
  for (float near : {100.0f, 200.0f, 300.0f}) {
    // The horizontal extent is 10 on both rulers: the middle is near + 5.
    const TdxRectF bounds = AOrientation.GetPrimaryCoordinate({1, 0}) == 1 ? TdxRectF::CreateSize(near, 0, 10, 4)
                                                                            : TdxRectF::CreateSize(0, near, 10, 10);
    ticks.push_back(std::make_unique<TdxRulerTickmarkHalf>(bounds, bounds));
  }
  return ticks;
}

TEST(RulerSnappingTest, ToTheTickUnderOrTheNearerOneAndUnchangedOutside) {
  const TdxHorizontalOrientation horizontal;
  const TdxVerticalOrientation vertical;
  struct TCase {
    int32_t Position;
    int32_t Expected;
  };
  // Between 110 (far of the first) and 200 (near of the second) the halfway point is 155.
  const TCase cases[] = {{104, 105}, {100, 105}, {110, 105}, {130, 105}, {154, 105}, {155, 105},
                         {156, 205}, {199, 205}, {305, 305}, {50, 50},   {99, 99},   {311, 311}, {400, 400}};
  for (const TdxOrientation* orientation : {static_cast<const TdxOrientation*>(&horizontal),
                                            static_cast<const TdxOrientation*>(&vertical)}) {
    const TdxRulerTickmarks ticks = MakeTicks(*orientation);
    for (const TCase& c : cases)
      EXPECT_EQ(SnapToTickmarks(ticks, *orientation, c.Position), c.Expected) << c.Position;
  }
}

TEST(RulerSnappingTest, NoTicksLeaveThePositionAlone) {
  const TdxHorizontalOrientation horizontal;
  EXPECT_EQ(SnapToTickmarks({}, horizontal, 123), 123);
}

}  // namespace
