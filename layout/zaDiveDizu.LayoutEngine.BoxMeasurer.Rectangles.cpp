/*
 * Finds the smallest upright rectangle around a set of points, and uses that for a transformed
 * rectangle by mapping its four corners first.
 */
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"

#include "platform/Platform.Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

TdxRect TdxRectangleUtils::BoundingRectangle(std::span<const TdxPoint> APoints) {
  if (APoints.empty()) return {};
  // The sides start inverted, so the first point replaces all four. A single point gives a
  // rectangle of zero width and height.
  TdxRect result{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                 std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
  for (const TdxPoint& point : APoints) {
    result.Left = std::min(result.Left, point.X);
    result.Top = std::min(result.Top, point.Y);
    result.Right = std::max(result.Right, point.X);
    result.Bottom = std::max(result.Bottom, point.Y);
  }
  return result;
}

TdxRect TdxRectangleUtils::BoundingRectangle(const TdxRect& ABounds, const TdxMatrix& ATransform) {
  const TdxPoint corners[] = {{ABounds.Left, ABounds.Top},
                              {ABounds.Right, ABounds.Top},
                              {ABounds.Right, ABounds.Bottom},
                              {ABounds.Left, ABounds.Bottom}};
  TdxPoint mapped[4];
  for (size_t i = 0; i < 4; ++i) {
    const TdxPointF point = ATransform.Map(TdxPointF{float(corners[i].X), float(corners[i].Y)});
    // Corners round to the nearest unit, not outward, so the result can lie up to half a unit
    // inside the exact shape.
    mapped[i] = {static_cast<int32_t>(std::lround(point.X)), static_cast<int32_t>(std::lround(point.Y))};
  }
  return BoundingRectangle(mapped);
}
