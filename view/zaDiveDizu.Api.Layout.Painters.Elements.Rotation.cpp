// Apart from the element model: the painting layer's graphics types clash with the model's.
#include "view/zaDiveDizu.Api.Layout.Painters.Elements.h"

#include "platform/Platform.Graphics.h"

#include <cmath>

// Turns the four corners one by one, since a rotated rectangle no longer has upright sides. The
// result runs left-top, right-top, right-bottom, left-bottom as before the turn. Coordinates round
// to the nearest integer, halves away from zero: 10.5 gives 11, -10.5 gives -11.
std::array<TdxPoint, 4> TzaDiveDizuLayoutFloatingObject::RotatedCorners(const TdxRect& ABounds, float ADegrees) {
  const TdxMatrix rotation = TdxMatrix::Rotation(ADegrees);
  const auto map = [&](int32_t AX, int32_t AY) {
    const TdxPointF point = rotation.Map({static_cast<float>(AX), static_cast<float>(AY)});
    return TdxPoint{static_cast<int32_t>(std::lround(point.X)), static_cast<int32_t>(std::lround(point.Y))};
  };
  return {map(ABounds.Left, ABounds.Top), map(ABounds.Right, ABounds.Top), map(ABounds.Right, ABounds.Bottom),
          map(ABounds.Left, ABounds.Bottom)};
}
