#pragma once

// Scrolls the view while a drag holds the pointer near or beyond one of its edges: ten
// steps a second, the gesture continued at the pointer after each step so that a
// selection grows while the text scrolls under it.

#include "platform/Platform.Geometry.h"
#include "platform/Platform.Timer.h"

#include <cstdint>
#include <memory>
#include <vector>

class TzaDiveDizuMouseController;
struct TdxMouseEventArgs;

// One edge of the view: the strip within 16 pixels of it together with everything beyond.
class TdxAutoScrollerHotZone {
public:
  virtual ~TdxAutoScrollerHotZone() = default;
  // False for an empty rectangle: a view with no width or height never scrolls.
  virtual bool Initialize(const TdxPoint& AMousePosition);
  virtual bool CanActivate(const TdxPoint& AMousePosition) const = 0;
  virtual void PerformAutoScroll() = 0;
  virtual TdxRect CalculateHotZoneBounds() const = 0;
  const TdxRect& Bounds() const { return FBounds; }

private:
  TdxRect FBounds;
};
using TdxAutoScrollerHotZoneCollection = std::vector<std::unique_ptr<TdxAutoScrollerHotZone>>;

class TzaDiveDizuAutoScrollerHotZone : public TdxAutoScrollerHotZone {
public:
  explicit TzaDiveDizuAutoScrollerHotZone(TzaDiveDizuMouseController* AController) : FController(AController) {}
  TzaDiveDizuMouseController* GetController() const { return FController; }

protected:
  // The view's bounds moved to the origin: zones are in view points.
  TdxRect CalculateCompatibleViewBounds() const;
  // Pixels in layout units at the document's horizontal or vertical resolution.
  int32_t PixelsToLayoutUnits(int32_t APixels, bool AVertical) const;
  // Half an inch a step when the pointer is deeper than 10 pixels into the zone, else a sixth.
  int32_t CalculateStep(int32_t ADepth, bool AVertical) const;

private:
  TzaDiveDizuMouseController* FController;
};

class TzaDiveDizuVerticalScrollHotZone : public TzaDiveDizuAutoScrollerHotZone {
public:
  using TzaDiveDizuAutoScrollerHotZone::TzaDiveDizuAutoScrollerHotZone;
  void PerformAutoScroll() override;
  virtual int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const = 0;

protected:
  int32_t GetHotZoneHeight() const { return PixelsToLayoutUnits(16, true); }
};

class TzaDiveDizuVerticalScrollBackwardHotZone : public TzaDiveDizuVerticalScrollHotZone {
public:
  using TzaDiveDizuVerticalScrollHotZone::TzaDiveDizuVerticalScrollHotZone;
  bool CanActivate(const TdxPoint& AMousePosition) const override;
  TdxRect CalculateHotZoneBounds() const override;
  int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const override;
};

class TzaDiveDizuVerticalScrollForwardHotZone : public TzaDiveDizuVerticalScrollHotZone {
public:
  using TzaDiveDizuVerticalScrollHotZone::TzaDiveDizuVerticalScrollHotZone;
  bool CanActivate(const TdxPoint& AMousePosition) const override;
  TdxRect CalculateHotZoneBounds() const override;
  int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const override;
};

class TzaDiveDizuHorizontalScrollHotZone : public TzaDiveDizuAutoScrollerHotZone {
public:
  using TzaDiveDizuAutoScrollerHotZone::TzaDiveDizuAutoScrollerHotZone;
  void PerformAutoScroll() override;
  virtual int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const = 0;

protected:
  int32_t GetHotZoneWidth() const { return PixelsToLayoutUnits(16, false); }
  // Some of the document's width lies outside the view.
  bool CanScrollHorizontally() const;
};

class TzaDiveDizuHorizontalScrollBackwardHotZone : public TzaDiveDizuHorizontalScrollHotZone {
public:
  using TzaDiveDizuHorizontalScrollHotZone::TzaDiveDizuHorizontalScrollHotZone;
  bool CanActivate(const TdxPoint& AMousePosition) const override;
  TdxRect CalculateHotZoneBounds() const override;
  int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const override;
};

class TzaDiveDizuHorizontalScrollForwardHotZone : public TzaDiveDizuHorizontalScrollHotZone {
public:
  using TzaDiveDizuHorizontalScrollHotZone::TzaDiveDizuHorizontalScrollHotZone;
  bool CanActivate(const TdxPoint& AMousePosition) const override;
  TdxRect CalculateHotZoneBounds() const override;
  int32_t CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const override;
};

// The mouse controller activates it on entering a state that allows auto-scrolling and
// deactivates it on every state switch. Zone rectangles are taken once, at activation.
class TdxAutoScroller {
public:
  explicit TdxAutoScroller(TzaDiveDizuMouseController* AController);
  virtual ~TdxAutoScroller() = default;

  void Activate(const TdxPoint& AMousePosition);
  void Deactivate();
  // Ordinary pointer moves.
  void HandleMouseMove(const TdxPoint& AMousePosition);
  // Drag-over points of an incoming drag: the timer stops only outside every zone.
  void DoMouseMove(const TdxPoint& AMousePosition);
  void Suspend() { StopTimer(); }
  void Resume() { StartTimer(); }

  bool IsActive() const { return FIsActive; }
  TdxAutoScrollerHotZone* GetActiveHotZone() const { return FActiveHotZone; }
  bool IsTimerActive() const { return FTimer->IsActive(); }

protected:
  // Vertical before horizontal and backward before forward: in a corner the vertical
  // zone wins.
  virtual void PopulateHotZones();
  virtual void StartTimer();
  virtual void StopTimer();
  TdxAutoScrollerHotZoneCollection& HotZones() { return FHotZones; }

private:
  void TimerHandler();
  TdxAutoScrollerHotZone* CalculateActiveHotZone(const TdxPoint& AMousePosition) const;

  TzaDiveDizuMouseController* FController;
  bool FIsActive = false;
  std::unique_ptr<IdxTimer> FTimer;
  TdxAutoScrollerHotZoneCollection FHotZones;
  TdxAutoScrollerHotZone* FActiveHotZone = nullptr;
};
