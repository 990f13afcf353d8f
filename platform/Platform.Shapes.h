#pragma once

#include "platform/Platform.Geometry.h"

#include <optional>
#include <vector>

// The rectangle whose corners, from the top left clockwise, APoints are; none for any other
// shape. Devices draw such a polygon as a rectangle, which a PDF page takes as one operator.
inline std::optional<TdxRectF> RectangleOf(const std::vector<TdxPointF>& APoints) {
  if (APoints.size() != 4) return std::nullopt;
  const TdxPointF& topLeft = APoints[0];
  const TdxPointF& bottomRight = APoints[2];
  if (APoints[1].Y != topLeft.Y || APoints[1].X != bottomRight.X || APoints[3].X != topLeft.X ||
      APoints[3].Y != bottomRight.Y || topLeft.X >= bottomRight.X || topLeft.Y >= bottomRight.Y)
    return std::nullopt;
  return TdxRectF{topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}
