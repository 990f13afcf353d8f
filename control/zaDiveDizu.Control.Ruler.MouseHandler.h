#pragma once

// The rulers' mouse handling: hovering shows a marker's pointer, a press on a marker
// starts a drag after the drag distance, a press on an empty place of the horizontal
// ruler makes a marker of the toggle's kind; a drag snaps to the tick marks (not with
// Alt), shows a guide line across the document and previews the change; the release
// commits, Escape cancels and Enter commits a running drag.
#include "control/zaDiveDizu.Control.Ruler.HotZones.h"
#include "control/zaDiveDizu.Control.Ruler.ViewInfo.h"
#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "control/zaDiveDizu.Utils.Mouse.h"

#include <cstdint>

class TdxOrientation;

// Where the ruler's mouse input goes.
class TdxRulerMouseController {
public:
  virtual ~TdxRulerMouseController() = default;
  virtual void Initialize() {}
  virtual void MouseDown(const TdxMouseEventArgs&) {}
  virtual void MouseUp(const TdxMouseEventArgs&) {}
  virtual void MouseMove(const TdxMouseEventArgs&) {}
  virtual void MouseDoubleClick(const TdxMouseEventArgs&) {}
  // A running drag is abandoned.
  virtual void Cancel() {}
  virtual void DoCancelMode() {}
};

// What the mouse handling asks of its ruler window besides the markers' needs.
class IdxRulerMouseHost : public IdxRulerHotZoneHost {
public:
  // A window pixel as a ruler position (the view info's coordinates).
  virtual TdxPoint ToRulerPoint(const TdxPoint& APixel) const = 0;
  virtual bool IsDocumentEditable() const = 0;
  virtual void SetRulerCursor(TCursor ACursor) = 0;
  virtual void RepaintRuler() = 0;
  virtual void InvalidateEditingControl() = 0;
  // The stack the drag's key handling joins; none without an inner control.
  virtual TdxCustomKeyboardController* GetKeyboardController() = 0;
  // The caret page's client bounds; false without a page.
  virtual bool TryGetGuidePage(TdxRect& APageClient) const = 0;
  // Draws the guide line at a page layout coordinate, or takes it away when it is there.
  virtual void ToggleGuideLine(int32_t AValue) = 0;
  virtual void ShowDialog(TdxRulerDialog ADialog) = 0;
  virtual bool IsAltDown() const = 0;
  virtual int32_t GetStartDragDistance() const = 0;
};

// The middle of the tick mark under APosition, else of the nearer neighbour (the near
// one when halfway); before the first and after the last tick APosition itself.
int32_t SnapToTickmarks(const TdxRulerTickmarks& ATickmarks, const TdxOrientation& AOrientation, int32_t APosition);

class TdxRulerMouseHandler : public TdxRulerMouseController, public IdxKeyboardHandlerService {
public:
  enum class TState : uint8_t { Default, BeginDrag, Drag };

  explicit TdxRulerMouseHandler(IdxRulerMouseHost& AControl) : FControl(AControl) {}
  ~TdxRulerMouseHandler() override;

  void MouseDown(const TdxMouseEventArgs& AArgs) override;
  void MouseUp(const TdxMouseEventArgs& AArgs) override;
  void MouseMove(const TdxMouseEventArgs& AArgs) override;
  void MouseDoubleClick(const TdxMouseEventArgs& AArgs) override;
  void Cancel() override;
  void DoCancelMode() override { Cancel(); }

  // ---- keys while dragging ----
  bool CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) override;
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyUp(TdxKeyEventArgs&) override { return false; }
  bool HandleKeyPress(TdxKeyPressEventArgs&) override { return false; }

  // Along the ruler, unchanged while Alt is held.
  int32_t GetSnappedPosition(int32_t APosition) const;
  // The marker under a ruler point: the list is scanned from its end.
  TdxRulerHotZoneRef HitTest(const TdxPoint& APoint) const;
  TState State() const { return FState; }
  const TdxRulerHotZoneRef& HotZone() const { return FHotZone; }

protected:
  virtual bool IsHorizontal() const = 0;
  // A new marker of the toggle's kind at an empty place of the current area; none elsewhere.
  virtual TdxRulerHotZoneRef CreateZone(const TdxPoint&) { return {}; }
  // The toggle click of the horizontal ruler; true when the pixel hit it.
  virtual bool HandleToggleClick(const TdxPoint&) { return false; }
  const TdxOrientation& Orientation() const;
  IdxRulerMouseHost& Control() const { return FControl; }

private:
  void StartDrag();
  void MouseMoveCore(const TdxPoint& APoint);
  void Commit();
  void SwitchToDefault();
  void ToggleGuideLine();
  TdxPoint Snapped(const TdxPoint& APoint) const;

  IdxRulerMouseHost& FControl;
  TState FState = TState::Default;
  TdxRulerHotZoneRef FHotZone;
  TdxPoint FPressPixel{};
  TdxPoint FPoint{};
  bool FHasGuidePage = false;
  TdxRect FGuidePage{};
  bool FKeyboardHandlerAdded = false;
};

class TdxHorizontalRulerMouseHandler : public TdxRulerMouseHandler {
public:
  using TdxRulerMouseHandler::TdxRulerMouseHandler;

protected:
  bool IsHorizontal() const override { return true; }
  TdxRulerHotZoneRef CreateZone(const TdxPoint& APoint) override;
  bool HandleToggleClick(const TdxPoint& APixel) override;
};

class TdxVerticalRulerMouseHandler : public TdxRulerMouseHandler {
public:
  using TdxRulerMouseHandler::TdxRulerMouseHandler;

protected:
  bool IsHorizontal() const override { return false; }
};
