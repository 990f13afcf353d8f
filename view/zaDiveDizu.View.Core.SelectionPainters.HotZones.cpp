/*
 * Picks the mouse cursor for a selection handle. DefaultCursor chooses by the zone's class and its
 * edges, as if the object stood upright. If the zone has a hit-test transform and belongs to an
 * object, that cursor becomes an angle, the box's rotation is taken off, and the result is rounded
 * to one of four sizing cursors.
 */
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"

#include <cmath>
#include <optional>

namespace {

// The direction a sizing cursor points in, in degrees; none for the others.
std::optional<double> CursorAngle(TCursor ACursor) {
  if (ACursor == TzaDiveDizuCursors::SizeWE()) return 0;
  if (ACursor == TzaDiveDizuCursors::SizeNESW()) return 45;
  if (ACursor == TzaDiveDizuCursors::SizeNS()) return 90;
  if (ACursor == TzaDiveDizuCursors::SizeNWSE()) return 135;
  return std::nullopt;
}

TCursor DefaultCursor(TdxHotZone& AHotZone) {
  if (dynamic_cast<TdxRectangularObjectRotationHotZone*>(&AHotZone)) return TzaDiveDizuCursors::BeginRotate();
  const auto* resize = dynamic_cast<TdxRectangularObjectResizeHotZoneBase*>(&AHotZone);
  if (!resize) return TzaDiveDizuCursors::Default();
  const TdxResizeHandleEdges edges = ResizeHandleEdges(resize->Handle());
  if (!edges.IsCorner()) return edges.Left || edges.Right ? TzaDiveDizuCursors::SizeWE() : TzaDiveDizuCursors::SizeNS();
  // Left and Top agree at the top left (both set) and the bottom right (both clear), the two ends
  // of one diagonal.
  return edges.Left == edges.Top ? TzaDiveDizuCursors::SizeNWSE() : TzaDiveDizuCursors::SizeNESW();
}

}  // namespace

float GetBoxEffectiveRotationAngle(const TdxBox& ABox) {
  const auto* floating = dynamic_cast<const TdxFloatingObjectBox*>(&ABox);
  return floating ? floating->RotationAngle() : 0;
}

TCursor CalculateRotatedCursor(TCursor ADefault, float AObjectRotationInDegrees) {
  const std::optional<double> defaultAngle = CursorAngle(ADefault);
  if (!defaultAngle) return ADefault;
  // SizeWE on an object turned by 30 gives -30, then 150 below, which is SizeNWSE.
  double angle = *defaultAngle - AObjectRotationInDegrees;
  // Whole turns go by the integer part, so that the fraction stays.
  angle -= static_cast<double>(static_cast<int64_t>(angle) / 360 * 360);
  // A sizing cursor looks the same after half a turn, so the remainder is folded into the range
  // from 0 to 180.
  if (angle >= 180) angle -= 180;
  if (angle <= -180) angle += 180;
  if (angle < 0) angle += 180;
  // The horizontal cursor takes both ends of the range: 10 and 170 give SizeWE.
  if (angle < 22.5 || angle >= 157.5) return TzaDiveDizuCursors::SizeWE();
  if (angle <= 67.5) return TzaDiveDizuCursors::SizeNESW();
  if (angle < 112.5) return TzaDiveDizuCursors::SizeNS();
  return TzaDiveDizuCursors::SizeNWSE();
}

TCursor GetHotZoneCursor(TdxHotZone& AHotZone) {
  const TCursor cursor = DefaultCursor(AHotZone);
  const auto* objectZone = dynamic_cast<const TdxRectangularObjectHotZone*>(&AHotZone);
  if (!AHotZone.HitTestTransform() || !objectZone) return cursor;
  return CalculateRotatedCursor(cursor, GetBoxEffectiveRotationAngle(*objectZone->Box()));
}
