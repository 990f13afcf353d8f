/*
 * Turns mouse and key input on a ruler into changes of its markers, as a small state machine that
 * goes from Default to BeginDrag on a press and to Drag once the pointer has moved far enough. The
 * pressed marker, the last snapped point and the page for the guide line are kept between events.
 * Moves preview through the marker's OnMove, and its Commit applies the result. A finished or
 * cancelled press returns through SwitchToDefault, which drops the marker and the key handling.
 * The horizontal ruler adds the toggle click and the creation of markers.
 */
#include "control/zaDiveDizu.Control.Ruler.MouseHandler.h"

#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.Orientation.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint16_t VkReturn = 13;
constexpr uint16_t VkEscape = 27;

// Left and top edges count as inside, right and bottom do not, so of two rectangles sharing an
// edge just one contains a point on it.
bool Contains(const TdxRect& ABounds, const TdxPoint& APoint) {
  return ABounds.Left <= APoint.X && APoint.X < ABounds.Right && ABounds.Top <= APoint.Y && APoint.Y < ABounds.Bottom;
}

// The fraction is cut off: a near edge of 10.5 and a width of 4 give 12.
int32_t MiddleOf(const TdxRulerTickmark& ATick, const TdxOrientation& AOrientation) {
  // The horizontal extent on both rulers: a turned number snaps exactly to its step.
  return static_cast<int32_t>(AOrientation.GetNearPrimaryCoordinate(ATick.Bounds()) + ATick.Bounds().Width() / 2);
}

}  // namespace

int32_t SnapToTickmarks(const TdxRulerTickmarks& ATickmarks, const TdxOrientation& AOrientation, int32_t APosition) {
  const auto position = static_cast<float>(APosition);
  // The binary search needs the ticks in ascending order along the ruler. It finds the first tick
  // whose far edge is not before the position.
  const auto it = std::lower_bound(ATickmarks.begin(), ATickmarks.end(), position,
                                   [&](const std::unique_ptr<TdxRulerTickmark>& ATick, float AValue) {
                                     return AOrientation.GetFarPrimaryCoordinate(ATick->Bounds()) < AValue;
                                   });
  if (it != ATickmarks.end() && AOrientation.GetNearPrimaryCoordinate((*it)->Bounds()) <= position)
    return MiddleOf(**it, AOrientation);
  // Also covers an empty list, and keeps the step back to the previous tick within the list.
  if (it == ATickmarks.begin() || it == ATickmarks.end()) return APosition;
  const TdxRulerTickmark& before = **(it - 1);
  const TdxRulerTickmark& after = **it;
  const float toAfter = AOrientation.GetNearPrimaryCoordinate(after.Bounds()) - position;
  const float toBefore = position - AOrientation.GetFarPrimaryCoordinate(before.Bounds());
  // With ticks at 10 to 12 and 20 to 22, position 16 is 4 away from both and gives 11, while 17 is
  // 3 from the later one and gives 21.
  return MiddleOf(toAfter >= toBefore ? before : after, AOrientation);
}

// ---- TdxRulerMouseHandler ----

TdxRulerMouseHandler::~TdxRulerMouseHandler() {
  // Destruction in the middle of a drag must not leave the controller with a pointer to this
  // object.
  if (FKeyboardHandlerAdded)
    if (TdxCustomKeyboardController* keyboard = FControl.GetKeyboardController()) keyboard->RemoveHandler(this);
}

const TdxOrientation& TdxRulerMouseHandler::Orientation() const {
  return FControl.GetRulerViewInfo().Control().GetOrientation();
}

int32_t TdxRulerMouseHandler::GetSnappedPosition(int32_t APosition) const {
  if (FControl.IsAltDown()) return APosition;
  return SnapToTickmarks(FControl.GetRulerViewInfo().RulerTickmarks(), Orientation(), APosition);
}

TdxPoint TdxRulerMouseHandler::Snapped(const TdxPoint& APoint) const {
  const TdxOrientation& orientation = Orientation();
  return orientation.CreatePoint(GetSnappedPosition(orientation.GetPrimaryCoordinate(APoint)),
                                 orientation.GetSecondaryCoordinate(APoint));
}

// Where zones overlap, the one added last wins, so a marker just appended by CreateZone is found
// before older ones.
TdxRulerHotZoneRef TdxRulerMouseHandler::HitTest(const TdxPoint& APoint) const {
  const TdxRulerHotZones& zones = FControl.GetRulerViewInfo().HotZones();
  for (auto it = zones.rbegin(); it != zones.rend(); ++it)
    if (Contains((*it)->Bounds(), APoint)) return *it;
  return {};
}

void TdxRulerMouseHandler::MouseDown(const TdxMouseEventArgs& AArgs) {
  if (!FControl.IsDocumentEditable() || FState != TState::Default) return;
  // Tested with the raw window pixel, before the conversion to ruler coordinates, because the
  // toggle is compared by its display bounds.
  if (HandleToggleClick(AArgs.MousePos)) return;
  const TdxPoint point = FControl.ToRulerPoint(AArgs.MousePos);
  TdxRulerHotZoneRef zone = HitTest(point);
  if (!zone) zone = CreateZone(point);
  if (!zone || !zone->Enabled() || !zone->CanEdit() || !zone->CanActivate(AArgs) || !zone->CanDrag()) return;
  FHotZone = zone;
  FState = TState::BeginDrag;
  FPressPixel = AArgs.MousePos;
  FPoint = point;
  zone->Activate();
  FControl.RepaintRuler();
  // A right click on a tab: deleted and put back at once.
  if (AArgs.Buttons != TdxMouseButtons{TdxMouseButton::mbLeft}) {
    zone->Commit(point);
    SwitchToDefault();
  }
}

void TdxRulerMouseHandler::MouseMove(const TdxMouseEventArgs& AArgs) {
  const TdxPoint point = FControl.ToRulerPoint(AArgs.MousePos);
  switch (FState) {
    case TState::Default: {
      const TdxRulerHotZoneRef zone = FControl.IsDocumentEditable() ? HitTest(point) : nullptr;
      FControl.SetRulerCursor(zone && zone->CanEdit() ? zone->GetCursor() : TzaDiveDizuCursors::Default());
      return;
    }
    case TState::BeginDrag: {
      const int32_t distance = FControl.GetStartDragDistance();
      // Exceeding the distance on one axis is enough: with a distance of 4, an offset of (4, 4)
      // still waits and (5, 0) starts the drag.
      if (std::abs(AArgs.MousePos.X - FPressPixel.X) <= distance &&
          std::abs(AArgs.MousePos.Y - FPressPixel.Y) <= distance)
        return;
      StartDrag();
      break;
    }
    case TState::Drag: break;
  }
  // Toggling at the old point takes the line away, and the second call draws it at the new one.
  // MouseMoveCore changes FPoint, so it has to stay between the two.
  ToggleGuideLine();
  MouseMoveCore(point);
  ToggleGuideLine();
}

void TdxRulerMouseHandler::StartDrag() {
  FState = TState::Drag;
  if (TdxCustomKeyboardController* keyboard = FControl.GetKeyboardController()) {
    keyboard->AddHandler(this);
    FKeyboardHandlerAdded = true;
  }
  if (!FHotZone->IsNew()) FHotZone->AddFakeHotZone();
  // Read once per drag, so that drawing and removing the line work with the same page bounds.
  FHasGuidePage = FControl.TryGetGuidePage(FGuidePage);
  // Applies the press point first, so FPoint is already snapped when the first guide line is
  // drawn.
  MouseMoveCore(FPoint);
  ToggleGuideLine();
}

void TdxRulerMouseHandler::MouseMoveCore(const TdxPoint& APoint) {
  FPoint = Snapped(APoint);
  FHotZone->OnMove(FPoint);
  FControl.RepaintRuler();
}

void TdxRulerMouseHandler::ToggleGuideLine() {
  // Does nothing outside Drag, so callers ending a drag must toggle before SwitchToDefault.
  if (FState == TState::Drag && FHasGuidePage)
    FControl.ToggleGuideLine(FHotZone->GetVisualFeedbackValue(FPoint, FGuidePage));
}

void TdxRulerMouseHandler::MouseUp(const TdxMouseEventArgs& AArgs) {
  const TdxPoint point = FControl.ToRulerPoint(AArgs.MousePos);
  switch (FState) {
    case TState::Default: return;
    case TState::BeginDrag: {
      // A click on an empty place commits the new marker; on an existing one it changes nothing.
      const TdxRulerHotZoneRef zone = FHotZone;
      if (zone->IsNew()) {
        FPoint = Snapped(point);
        zone->Commit(FPoint);
      }
      SwitchToDefault();
      FControl.ResetRuler();
      FControl.InvalidateEditingControl();
      return;
    }
    case TState::Drag:
      FPoint = Snapped(point);
      Commit();
      return;
  }
}

void TdxRulerMouseHandler::Commit() {
  ToggleGuideLine();
  // The local reference keeps the marker usable after SwitchToDefault resets FHotZone. The state
  // is thus already Default while the marker commits.
  const TdxRulerHotZoneRef zone = FHotZone;
  SwitchToDefault();
  zone->Commit(FPoint);
  FControl.RepaintRuler();
}

void TdxRulerMouseHandler::Cancel() {
  if (FState != TState::Drag) return;
  ToggleGuideLine();
  SwitchToDefault();
  FControl.ResetRuler();
  FControl.InvalidateEditingControl();
}

// Leaves FPoint untouched, which Commit still reads afterwards. Without a started drag the flag is
// false and no handler is removed.
void TdxRulerMouseHandler::SwitchToDefault() {
  if (FKeyboardHandlerAdded)
    if (TdxCustomKeyboardController* keyboard = FControl.GetKeyboardController()) keyboard->RemoveHandler(this);
  FKeyboardHandlerAdded = false;
  FState = TState::Default;
  FHotZone.reset();
}

void TdxRulerMouseHandler::MouseDoubleClick(const TdxMouseEventArgs& AArgs) {
  if (!FControl.IsDocumentEditable()) return;
  const TdxPoint point = FControl.ToRulerPoint(AArgs.MousePos);
  TdxRulerHotZoneRef zone = HitTest(point);
  // An empty place gets a new marker as in MouseDown, so that the toggle's kind decides which
  // dialog opens.
  if (!zone) zone = CreateZone(point);
  if (!zone || !zone->Enabled() || !zone->CanEdit()) return;
  const TdxRulerDialog dialog = zone->GetDoubleClickDialog();
  if (dialog != TdxRulerDialog::None) FControl.ShowDialog(dialog);
  FControl.ResetRuler();
}

bool TdxRulerMouseHandler::CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) { return AArgs.KeyData == VkReturn; }

bool TdxRulerMouseHandler::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  if (AArgs.KeyData == VkEscape) Cancel();
  else if (AArgs.KeyData == VkReturn && FState == TState::Drag) Commit();
  return true;
}

// ---- horizontal ----

bool TdxHorizontalRulerMouseHandler::HandleToggleClick(const TdxPoint& APixel) {
  // The cast is unchecked: this handler must be paired with a control whose view info is the
  // horizontal one.
  auto& info = static_cast<TdxHorizontalRulerViewInfo&>(Control().GetRulerViewInfo());
  TdxTabTypeToggleHotZone* toggle = info.TabTypeToggle();
  if (!toggle || !Contains(toggle->DisplayBounds(), APixel)) return false;
  toggle->Commit(APixel);
  Control().RepaintRuler();
  return true;
}

TdxRulerHotZoneRef TdxHorizontalRulerMouseHandler::CreateZone(const TdxPoint& APoint) {
  auto& info = static_cast<TdxHorizontalRulerViewInfo&>(Control().GetRulerViewInfo());
  TdxTabTypeToggleHotZone* toggle = info.TabTypeToggle();
  if (!toggle) return {};
  const TdxRectF& area = info.ActiveAreaCollection()[info.GetCurrentActiveAreaIndex()];
  // The area is rounded to whole coordinates before the test: 10.4 to 99.6 becomes 10 to 100 and
  // accepts 10 through 99.
  const TdxRect rounded{static_cast<int32_t>(std::round(area.Left)), static_cast<int32_t>(std::round(area.Top)),
                        static_cast<int32_t>(std::round(area.Right)), static_cast<int32_t>(std::round(area.Bottom))};
  if (!Contains(rounded, APoint)) return {};
  const int32_t position = GetSnappedPosition(APoint.X);
  TdxRulerHotZoneRef zone = toggle->GetHotZone().Clone();
  // The cell indent is taken off before the conversion: a snapped position of 120 with an indent
  // of 20 converts 100.
  zone->SetNewValue(info.GetRulerModelPosition(position - info.GetAdditionalCellIndent(true)));
  // The flag makes a plain click commit the marker in MouseUp and makes StartDrag skip the fake
  // zone.
  zone->SetIsNew(true);
  // The list and the caller refer to the same marker, so later moves through FHotZone also affect
  // the listed one.
  info.HotZones().push_back(zone);
  return zone;
}
