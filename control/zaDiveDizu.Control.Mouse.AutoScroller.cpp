/*
 * Scrolls the view step by step while the pointer rests in a strip along one of its edges or
 * beyond it. Activate builds the four zones, and mouse moves do nothing until it has found a
 * usable one. A move picks the zone under the pointer and starts or stops the timer; each tick
 * then lets that zone scroll once and passes a made-up mouse move to the controller's state, so a
 * selection follows the scrolling. The active zone is a bare pointer into the zone list and must
 * not outlive it.
 */
#include "control/zaDiveDizu.Control.Mouse.AutoScroller.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "platform/Platform.Exceptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <exception>

namespace {

// Milliseconds. At ten ticks a second the slow step covers 500 documents units, about 1.7 inches,
// and the fast one 1500, or 5 inches.
constexpr uint32_t AutoScrollInterval = 100;
constexpr int32_t HotZoneDepthInPixels = 16;
// Depth counts from the zone's inner edge, and only a greater depth is fast: at exactly 10 pixels
// the step is still slow.
constexpr int32_t FastScrollThresholdInPixels = 10;
// Half an inch and a sixth of an inch in documents (1/300 inch).
constexpr int32_t FastStepInDocuments = 150;
constexpr int32_t SlowStepInDocuments = 50;
// The part of a zone beyond the view: far enough for any pointer position.
constexpr int32_t FarBeyondStart = -0x20000000;
// Around a quarter of the int32_t maximum, which leaves room to add a view edge or take a zone's
// width without overflow.
constexpr int32_t FarBeyondExtent = 0x1FFFFFFF;

// Needs an active view; CalculateActiveHotZone returns before asking the zones when there is none.
const TdxPageViewInfoGenerator& Generator(const TzaDiveDizuMouseController& AController) {
  return AController.GetActiveView()->PageViewInfoGenerator();
}

}  // namespace

// ---- zones ----

bool TdxAutoScrollerHotZone::Initialize(const TdxPoint&) {
  FBounds = CalculateHotZoneBounds();
  // A view without width makes the vertical zones unusable, one without height the horizontal
  // ones.
  return FBounds.Width() >= 1 && FBounds.Height() >= 1;
}

// Moved, not cut: keeping the right and bottom edges of a view offset inside the window
// would put the strips beyond the view by that offset.
TdxRect TzaDiveDizuAutoScrollerHotZone::CalculateCompatibleViewBounds() const {
  const TdxRect view = FController->GetControl()->GetViewBounds();
  return TdxRect::CreateSize(0, 0, view.Width(), view.Height());
}

int32_t TzaDiveDizuAutoScrollerHotZone::PixelsToLayoutUnits(int32_t APixels, bool AVertical) const {
  // The two axes can differ in resolution, so the caller has to say which one the distance lies
  // on.
  const TdxDocumentModel& model = *FController->GetDocumentModel();
  return model.LayoutUnitConverter().PixelsToLayoutUnits(APixels, AVertical ? model.ScreenDpiY() : model.ScreenDpiX());
}

int32_t TzaDiveDizuAutoScrollerHotZone::CalculateStep(int32_t ADepth, bool AVertical) const {
  const bool fast = ADepth > PixelsToLayoutUnits(FastScrollThresholdInPixels, AVertical);
  return FController->GetDocumentModel()->LayoutUnitConverter().DocumentsToLayoutUnits(fast ? FastStepInDocuments
                                                                                              : SlowStepInDocuments);
}

// The step runs first, then the state continues its gesture at the pointer in the
// newly scrolled view.
void TzaDiveDizuVerticalScrollHotZone::PerformAutoScroll() {
  // The same pointer position serves the step size and the continued gesture.
  const TdxMouseEventArgs args = GetController()->CreateFakeMouseMoveEventArgs();
  TdxScrollVerticallyByPhysicalOffsetCommand command(GetController()->GetControl());
  command.SetPhysicalOffset(CalculatePhysicalOffset(args));
  command.Execute();
  GetController()->GetState()->ContinueSelection(args);
}

void TzaDiveDizuHorizontalScrollHotZone::PerformAutoScroll() {
  const TdxMouseEventArgs args = GetController()->CreateFakeMouseMoveEventArgs();
  TdxScrollHorizontallyByPhysicalOffsetCommand command(GetController()->GetControl());
  command.SetPhysicalOffset(CalculatePhysicalOffset(args));
  command.Execute();
  GetController()->GetState()->ContinueSelection(args);
}

bool TzaDiveDizuHorizontalScrollHotZone::CanScrollHorizontally() const {
  // When the whole width is visible, neither horizontal zone can activate.
  const TdxPageViewInfoGenerator& generator = Generator(*GetController());
  return generator.VisibleWidth() < generator.TotalWidth();
}

TdxRect TzaDiveDizuVerticalScrollBackwardHotZone::CalculateHotZoneBounds() const {
  TdxRect result = CalculateCompatibleViewBounds();
  // Open towards the outside, so a pointer dragged above the view still counts, and the further
  // out it is, the deeper.
  result.Top = FarBeyondStart;
  result.Bottom = GetHotZoneHeight();
  return result;
}

bool TzaDiveDizuVerticalScrollBackwardHotZone::CanActivate(const TdxPoint& AMousePosition) const {
  // Asked on mouse moves, not on timer ticks. With nothing hidden above, the zone declines and a
  // later one in the list may take the pointer.
  return Generator(*GetController()).GetTopInvisibleHeight() > 0 && AMousePosition.Y <= Bounds().Bottom;
}

int32_t TzaDiveDizuVerticalScrollBackwardHotZone::CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const {
  // Negative scrolls back. On the zone's edge the depth is 0, which gives the slow step.
  return -CalculateStep(Bounds().Bottom - AArgs.MousePos.Y, true);
}

TdxRect TzaDiveDizuVerticalScrollForwardHotZone::CalculateHotZoneBounds() const {
  TdxRect result = CalculateCompatibleViewBounds();
  // Top has to be taken from the view's bottom before that is overwritten. With a view 600 high
  // and a zone height of 20, the zone starts at 580.
  result.Top = result.Bottom - GetHotZoneHeight();
  result.Bottom = result.Top + FarBeyondExtent;
  return result;
}

bool TzaDiveDizuVerticalScrollForwardHotZone::CanActivate(const TdxPoint& AMousePosition) const {
  const TdxPageViewInfoGenerator& generator = Generator(*GetController());
  // The end is reached when the hidden part above equals total minus visible: with 1000 in total
  // and 300 visible, the zone declines from 700 on.
  return generator.GetTopInvisibleHeight() < generator.GetTotalHeight() - generator.GetVisibleHeight() &&
         AMousePosition.Y >= Bounds().Top;
}

int32_t TzaDiveDizuVerticalScrollForwardHotZone::CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const {
  return CalculateStep(AArgs.MousePos.Y - Bounds().Top, true);
}

TdxRect TzaDiveDizuHorizontalScrollBackwardHotZone::CalculateHotZoneBounds() const {
  TdxRect result = CalculateCompatibleViewBounds();
  result.Left = FarBeyondStart;
  result.Right = GetHotZoneWidth();
  return result;
}

bool TzaDiveDizuHorizontalScrollBackwardHotZone::CanActivate(const TdxPoint& AMousePosition) const {
  return CanScrollHorizontally() && Generator(*GetController()).LeftInvisibleWidth() > 0 &&
         AMousePosition.X <= Bounds().Right;
}

int32_t TzaDiveDizuHorizontalScrollBackwardHotZone::CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const {
  return -CalculateStep(Bounds().Right - AArgs.MousePos.X, false);
}

TdxRect TzaDiveDizuHorizontalScrollForwardHotZone::CalculateHotZoneBounds() const {
  TdxRect result = CalculateCompatibleViewBounds();
  // Left comes first here too, while Right is still the view's edge.
  result.Left = result.Right - GetHotZoneWidth();
  result.Right = result.Left + FarBeyondExtent;
  return result;
}

bool TzaDiveDizuHorizontalScrollForwardHotZone::CanActivate(const TdxPoint& AMousePosition) const {
  const TdxPageViewInfoGenerator& generator = Generator(*GetController());
  return CanScrollHorizontally() &&
         generator.LeftInvisibleWidth() < generator.TotalWidth() - generator.VisibleWidth() &&
         AMousePosition.X >= Bounds().Left;
}

int32_t TzaDiveDizuHorizontalScrollForwardHotZone::CalculatePhysicalOffset(const TdxMouseEventArgs& AArgs) const {
  return CalculateStep(AArgs.MousePos.X - Bounds().Left, false);
}

// ---- the scroller ----

TdxAutoScroller::TdxAutoScroller(TzaDiveDizuMouseController* AController)
    : FController(AController), FTimer(CreateTimer()) {
  // Sets the pace only; the timer starts when the pointer enters a zone.
  FTimer->SetInterval(AutoScrollInterval);
}

void TdxAutoScroller::Activate(const TdxPoint& AMousePosition) {
  FIsActive = false;
  FHotZones.clear();
  PopulateHotZones();
  // One zone with an area is enough to make the scroller active.
  for (const std::unique_ptr<TdxAutoScrollerHotZone>& zone : FHotZones)
    if (zone->Initialize(AMousePosition)) FIsActive = true;
}

// The timer stops too: an idle control need not wake ten times a second.
void TdxAutoScroller::Deactivate() {
  StopTimer();
  FIsActive = false;
  FHotZones.clear();
  // It pointed into the list just cleared.
  FActiveHotZone = nullptr;
}

void TdxAutoScroller::PopulateHotZones() {
  // The order decides in the corners, where two zones can match: the vertical one wins as long as
  // it can still scroll.
  FHotZones.push_back(std::make_unique<TzaDiveDizuVerticalScrollBackwardHotZone>(FController));
  FHotZones.push_back(std::make_unique<TzaDiveDizuVerticalScrollForwardHotZone>(FController));
  FHotZones.push_back(std::make_unique<TzaDiveDizuHorizontalScrollBackwardHotZone>(FController));
  FHotZones.push_back(std::make_unique<TzaDiveDizuHorizontalScrollForwardHotZone>(FController));
}

// Entering another zone restarts the timer for the new direction.
void TdxAutoScroller::HandleMouseMove(const TdxPoint& AMousePosition) {
  if (!FIsActive) return;
  TdxAutoScrollerHotZone* zone = CalculateActiveHotZone(AMousePosition);
  // Leaves the timer running while the pointer moves within one zone. Restarting it here would put
  // off the tick with every move, and a steadily moving pointer might never scroll.
  if (zone == FActiveHotZone) return;
  StopTimer();
  FActiveHotZone = zone;
  if (FActiveHotZone) StartTimer();
}

void TdxAutoScroller::DoMouseMove(const TdxPoint& AMousePosition) {
  if (!FIsActive) return;
  TdxAutoScrollerHotZone* zone = CalculateActiveHotZone(AMousePosition);
  if (zone == FActiveHotZone) return;
  // Needed only when leaving the zones, as StartTimer stops a running timer itself.
  if (!zone) StopTimer();
  FActiveHotZone = zone;
  if (FActiveHotZone) StartTimer();
}

TdxAutoScrollerHotZone* TdxAutoScroller::CalculateActiveHotZone(const TdxPoint& AMousePosition) const {
  // Without a view the answer is no zone, which makes the callers stop the timer.
  if (!FController->GetActiveView()) return nullptr;
  for (const std::unique_ptr<TdxAutoScrollerHotZone>& zone : FHotZones)
    if (zone->CanActivate(AMousePosition)) return zone.get();
  return nullptr;
}

void TdxAutoScroller::StartTimer() {
  StopTimer();
  FTimer->SetOnTimer([this] { TimerHandler(); });
  FTimer->Start();
}

void TdxAutoScroller::StopTimer() { FTimer->Stop(); }

// No exception may leave a timer event. A failed step stops scrolling until the pointer
// enters a zone again, so its error shows once, not ten times a second.
void TdxAutoScroller::TimerHandler() {
  if (!FActiveHotZone) return;
  try {
    FActiveHotZone->PerformAutoScroll();
  } catch (const std::exception& AException) {
    StopTimer();
    // Cleared before the message appears, so a tick that still arrives meanwhile does nothing. The
    // next mouse move that finds a zone, even the same one, counts as entering it and starts the
    // timer again.
    FActiveHotZone = nullptr;
    FController->GetControl()->ShowErrorMessage(ExceptionMessage(AException));
  }
}
