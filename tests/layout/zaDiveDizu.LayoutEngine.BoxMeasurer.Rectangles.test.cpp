// Bounding rectangles of points and of turned boxes.
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"

#include "platform/Platform.Graphics.h"

#include <gtest/gtest.h>

TEST(RectangleUtils, BoundingRectangles) {
  EXPECT_EQ(TdxRectangleUtils::BoundingRectangle(std::span<const TdxPoint>()), TdxRect{});
  const TdxPoint points[] = {{5, 7}, {-2, 9}, {3, -4}};
  EXPECT_EQ(TdxRectangleUtils::BoundingRectangle(points), (TdxRect{-2, -4, 5, 9}));
  // A quarter turn about the centre of a 40 x 20 box.
  const TdxMatrix turn =
      TdxMatrix::Translation(-20, -10).Then(TdxMatrix::Rotation(90)).Then(TdxMatrix::Translation(20, 10));
  EXPECT_EQ(TdxRectangleUtils::BoundingRectangle({0, 0, 40, 20}, turn), (TdxRect{10, -10, 30, 30}));
}
