/*
 * Fits the view, the scroll bars and the size grip into the control's area, and fits the control
 * to its content when auto-size is on. A resize starts from the full client area, takes off the
 * bars, turns the rest into layout units and hands it to the view; since the view's new layout can
 * change the need for a horizontal bar, the pass may repeat. FClientBounds and FViewBounds hold
 * the result of the last pass. FInsideResize and FIsUpdateAutoSizeMode keep resizing and
 * auto-sizing from calling each other without end.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/ui/zaDiveDizu.Control.Painter.h"

#include "control/zaDiveDizu.Control.Options.h"
#include "foundation/zaDiveDizu.Options.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Simple.h"

#include <algorithm>
#include <cmath>

namespace {

// A zoom gesture step of 400 is 100 %.
constexpr float ZoomGestureStepsPerFactor = 400.0f;

// Left and top belong to the rectangle, right and bottom do not. Rectangles that touch therefore
// never both claim a point, and an empty one contains none.
bool Contains(const TdxRect& ARect, const TdxPoint& APoint) {
  return APoint.X >= ARect.Left && APoint.X < ARect.Right && APoint.Y >= ARect.Top && APoint.Y < ARect.Bottom;
}

// Adds the width to the left edge because QRect::right() is one pixel short of it: left 10 and
// width 5 give right() 14, while Contains needs 15.
TdxRect BoundsOf(const QWidget& AWidget) {
  const QRect geometry = AWidget.geometry();
  return {geometry.left(), geometry.top(), geometry.left() + geometry.width(), geometry.top() + geometry.height()};
}

// Asks for visibility relative to the parent, so the answer does not depend on whether the window
// itself is on screen. A bar that does not exist is never hit.
bool IsVisibleIn(const QWidget* AWidget, const TdxPoint& APoint) {
  return AWidget && AWidget->isVisibleTo(AWidget->parentWidget()) && Contains(BoundsOf(*AWidget), APoint);
}

}  // namespace

// ---- the resize loop ----

TzaDiveDizuView* TzaDiveDizuControlBase::ActiveView() const {
  // Null before the inner control exists; callers check for it and mostly do nothing then.
  return FInnerControl ? FInnerControl->GetActiveView() : nullptr;
}

// Repeats while the horizontal bar's need keeps changing; starts over when the
// control's own size changed meanwhile (auto-size).
void TzaDiveDizuControlBase::OnResizeCore(bool AEnsureCaretVisibleOnResize,
                                          bool AEnsureOptimalHorizontalScrollbarPosition) {
  if (!FInnerControl) return;
  bool sizeChanged = true;
  while (sizeChanged) {
    // The size is remembered before the pass, because laying out the view may resize the control
    // and make these bounds stale.
    const QSize size = this->size();
    const TdxRect bounds = CalculateInitialClientBounds();
    // Each round sets the bars' visibility first, then lays out with it. The inner loop also ends
    // when the control's size has changed, since the bounds must then be computed anew.
    do UpdateScrollbarsVisibility();
    while (PerformResize(bounds, AEnsureCaretVisibleOnResize, AEnsureOptimalHorizontalScrollbarPosition) &&
           size == this->size());
    sizeChanged = size != this->size();
  }
  UpdateRulersCore();
  UpdateVerticalScrollBar(false);
}

// Does one layout pass and returns true when the view's new layout changed the horizontal bar's
// height, so that the space just given out no longer fits. Only that bar is compared: the vertical
// one depends on the options, not on the content.
bool TzaDiveDizuControlBase::PerformResize(const TdxRect& AClientBounds, bool AEnsureCaretVisibleOnResize,
                                           bool AEnsureOptimalHorizontalScrollbarPosition) {
  // Set back to the full area on each pass, because the end of the previous pass may have taken
  // the bars off it.
  FClientBounds = AClientBounds;
  const int32_t verticalWidth = CalculateVerticalScrollbarWidth();
  const int32_t horizontalHeight = CalculateHorizontalScrollbarHeight();
  // An overlapping bar lies on top of the text: the client area keeps its full size, the vertical
  // bar runs to the bottom and there is no corner for a grip.
  const bool overlaps = FHorizontalScrollBar && FHorizontalScrollBar->IsOverlapScrollBar();
  const int32_t verticalBottomOffset = overlaps ? 0 : horizontalHeight;
  // Both rectangles must be computed before FClientBounds shrinks below, as they are measured from
  // its outer edges.
  const TdxRect vertical = GetVerticalScrollbarBounds(verticalWidth, 0, verticalBottomOffset);
  const TdxRect horizontal{FClientBounds.Left, FClientBounds.Bottom - horizontalHeight,
                           FClientBounds.Right - verticalWidth, FClientBounds.Bottom};
  if (FVerticalScrollBar) FVerticalScrollBar->setGeometry(vertical.Left, vertical.Top, vertical.Width(), vertical.Height());
  if (FHorizontalScrollBar)
    FHorizontalScrollBar->setGeometry(horizontal.Left, horizontal.Top, horizontal.Width(), horizontal.Height());
  if (overlaps)
    FSizeGripBounds = {};
  else {
    const TdxPoint corner{FClientBounds.Right, FClientBounds.Bottom};
    // With a client area of 800 x 600 and bars 17 thick, the view keeps 783 x 583, the vertical
    // bar takes 783 to 800 across and 0 to 583 down, and the grip gets the 17 x 17 corner from
    // (783, 583) to (800, 600).
    FClientBounds.Right -= verticalWidth;
    FClientBounds.Bottom -= horizontalHeight;
    FSizeGripBounds = {horizontal.Right, vertical.Bottom, corner.X, corner.Y};
  }
  PerformRulersResize();
  ResizeView(AEnsureCaretVisibleOnResize, AEnsureOptimalHorizontalScrollbarPosition);
  // Asked again after ResizeView, when the view's scroll range and page widths reflect the new
  // size.
  return CalculateHorizontalScrollbarHeight() != horizontalHeight;
}

void TzaDiveDizuControlBase::ResizeView(bool AEnsureCaretVisibleOnResize,
                                        bool AEnsureOptimalHorizontalScrollbarPosition) {
  // FViewBounds keeps the position within the control, in layout units; the view itself is told
  // only the size, with its origin at 0, 0.
  FViewBounds = CalculateViewBounds(FClientBounds);
  if (TzaDiveDizuView* view = ActiveView())
    view->OnResize(TdxRect{0, 0, FViewBounds.Width(), FViewBounds.Height()}, AEnsureCaretVisibleOnResize,
                   AEnsureOptimalHorizontalScrollbarPosition);
}

// A minimised form has no client area: the view keeps the last one it had.
TdxRect TzaDiveDizuControlBase::CalculateInitialClientBounds() {
  if (!window()->isMinimized()) FLastValidClientRectangle = TdxRect{0, 0, width(), height()};
  // The border is taken off the result and not off the stored rectangle, so repeated calls do not
  // shrink it further.
  const int32_t border = GetBorderSize();
  const TdxRect& last = FLastValidClientRectangle;
  return {last.Left + border, last.Top + border, last.Right - border, last.Bottom - border};
}

// Takes the view's padding off in pixels, before the conversion to layout units. CalcViewBestSize
// adds the same padding back.
TdxRect TzaDiveDizuControlBase::CalculateViewPixelBounds(const TdxRect& AClientBounds) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return AClientBounds;
  const TdxRect padding = view->GetActualPadding();
  return {AClientBounds.Left + padding.Left, AClientBounds.Top + padding.Top, AClientBounds.Right - padding.Right,
          AClientBounds.Bottom - padding.Bottom};
}

TdxRect TzaDiveDizuControlBase::CalculateViewBounds(const TdxRect& AClientBounds) {
  return PixelsToLayoutUnits(CalculateViewPixelBounds(AClientBounds));
}

TdxRect TzaDiveDizuControlBase::CalculateActualViewBounds(const TdxRect& ABounds) { return CalculateViewBounds(ABounds); }

// Converts the corner and the size separately and adds them up, so that the resulting width does
// not vary with the rectangle's position. Without a view there is no converter and the pixels are
// returned as they are.
TdxRect TzaDiveDizuControlBase::PixelsToLayoutUnits(const TdxRect& ABounds) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return ABounds;
  const TdxDocumentLayoutUnitConverter& converter = view->GetLayoutUnitConverter();
  const TdxPoint topLeft = converter.PixelsToLayoutUnits(TdxPoint{ABounds.Left, ABounds.Top}, GetDpiX(), GetDpiY());
  const TdxSize size = converter.PixelsToLayoutUnits(TdxSize{ABounds.Width(), ABounds.Height()}, GetDpiX(), GetDpiY());
  return {topLeft.X, topLeft.Y, topLeft.X + size.cx, topLeft.Y + size.cy};
}

// While updates are locked the inner control is asked to remember the resize; otherwise it happens
// at once, keeps the caret in view and repaints.
void TzaDiveDizuControlBase::OnDeferredResizeCore() {
  if (GetIsUpdateLocked()) return FInnerControl->DeferResize();
  OnResizeCore(true);
  RedrawEnsureSecondaryFormattingComplete();
}

// Calls OnResizeCore directly, inside its own update, because OnDeferredResizeCore would only put
// the work off while updates are locked.
void TzaDiveDizuControlBase::OnViewPaddingChanged() {
  if (!FInnerControl) return;
  BeginUpdate();
  TryFinally(
      [this] {
        OnResizeCore(true);
        RedrawEnsureSecondaryFormattingComplete();
      },
      [this] { EndUpdate(); });
}

void TzaDiveDizuControlBase::OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs&) {
  if (FWindowExists) OnDeferredResizeCore();
}

// The caret stays where it is: the user moved the window, not the text. An
// auto-sized control then takes the height its content wants for the new width.
void TzaDiveDizuControlBase::BoundsChanged() {
  if (!FWindowExists || !FInnerControl) return;
  // The old value is kept so that a nested call, caused by the SetBounds below, neither auto-sizes
  // again nor clears the flag for the outer call.
  const bool wasInsideResize = std::exchange(FInsideResize, true);
  BeginUpdate();
  // Intermediate sizes are not painted.
  std::unique_ptr<TzaDiveDizuControlPainter> painter =
      std::exchange(FPainter, std::make_unique<TdxEmptyDiveDizuControlPainter>(*this));
  TryFinally(
      [&] {
        OnResizeCore(false);
        if (!wasInsideResize &&
            (FAutoSizeMode == TzaDiveDizuAutoSizeMode::Vertical || FAutoSizeMode == TzaDiveDizuAutoSizeMode::Both)) {
          // The width is passed as fixed, so even in mode Both it stays as the user set it and
          // only the height follows the text. SetBounds takes this size unchanged because
          // FInsideResize is set.
          const TdxSize best = CalcBestSize(width(), height(), true);
          SetBounds(x(), y(), best.cx, best.cy);
        }
      },
      [&] {
        // The real painter must be back before EndUpdate, or painting set off there would go to
        // the empty one.
        FPainter = std::move(painter);
        EndUpdate();
        FInsideResize = wasInsideResize;
      });
}

// ---- the scroll bars ----

int32_t TzaDiveDizuControlBase::CalculateVerticalScrollbarWidth() {
  if (!FVerticalScrollBar || !CalculateVerticalScrollbarVisibility()) return 0;
  return FVerticalScrollBar->sizeHint().width();
}

int32_t TzaDiveDizuControlBase::CalculateHorizontalScrollbarHeight() {
  if (!FHorizontalScrollBar || !CalculateHorizontalScrollbarVisibility()) return 0;
  return FHorizontalScrollBar->sizeHint().height();
}

// Null without an inner control or with options of another type. The vertical bar then shows and
// the horizontal one behaves as Auto.
TzaDiveDizuControlCustomOptions* TzaDiveDizuControlBase::ScrollbarOptions() const {
  return FInnerControl ? dynamic_cast<TzaDiveDizuControlCustomOptions*>(GetOptions()) : nullptr;
}

// The content plays no part here: a bar with nothing to scroll stays visible and
// UpdateScrollbarsVisibility disables it.
bool TzaDiveDizuControlBase::CalculateVerticalScrollbarVisibility() {
  const TzaDiveDizuControlCustomOptions* options = ScrollbarOptions();
  return !options || options->VerticalScrollbar()->Visibility() != TzaDiveDizuScrollbarVisibility::Hidden;
}

// With Auto: when the view can scroll sideways, or its widest page is wider than the
// viewport by more than a pixel's rounding.
bool TzaDiveDizuControlBase::CalculateHorizontalScrollbarVisibility() {
  const TzaDiveDizuControlCustomOptions* options = ScrollbarOptions();
  const TzaDiveDizuScrollbarVisibility visibility =
      options ? options->HorizontalScrollbar()->Visibility() : TzaDiveDizuScrollbarVisibility::Auto;
  if (visibility != TzaDiveDizuScrollbarVisibility::Auto) return visibility == TzaDiveDizuScrollbarVisibility::Visible;
  TzaDiveDizuView* view = ActiveView();
  if (!view) return false;
  if (view->HorizontalScrollController().IsScrollPossible()) return true;
  // The widest page must be computed anew before MaxPageWidth is read below. A width of 1000 at
  // scale 0.5 gives 500, which needs no bar in a viewport of 500; at scale 0.51 it gives 510, more
  // than 501, and the bar shows.
  TdxPageViewInfoGenerator& generator = view->PageViewInfoGenerator();
  generator.CalculateMaxPageWidth(view->FormattingController().PageController().PageBoundsCalculator(),
                                  *GetDocumentModel()->GetSections());
  return generator.MaxPageWidth() * generator.ScaleFactor() > generator.ViewPortBounds().Width() + 1;
}

void TzaDiveDizuControlBase::UpdateScrollbarsVisibility() {
  TzaDiveDizuView* view = ActiveView();
  const auto update = [](TdxOfficeScrollbar* ABar, bool AVisible, const TdxOfficeScrollControllerBase* AController) {
    if (!ABar) return;
    ABar->setVisible(AVisible);
    // The enabled state of a hidden bar is left alone. A visible bar without a view has no
    // controller and is disabled.
    if (AVisible) ABar->setEnabled(AController && AController->IsScrollPossible());
  };
  update(FVerticalScrollBar.get(), CalculateVerticalScrollbarVisibility(),
         view ? &view->VerticalScrollController() : nullptr);
  update(FHorizontalScrollBar.get(), CalculateHorizontalScrollbarVisibility(),
         view ? &view->HorizontalScrollController() : nullptr);
}

// Reads the current FClientBounds, so the result depends on whether the bars have already been
// taken off it.
TdxRect TzaDiveDizuControlBase::GetVerticalScrollbarBounds(int32_t AWidth, int32_t ATopOffset, int32_t ABottomOffset) {
  return {FClientBounds.Right - AWidth, FClientBounds.Top + ATopOffset, FClientBounds.Right,
          FClientBounds.Bottom - ABottomOffset};
}

// The vertical adapter holds back the values the formatter's pages give: pushed now,
// or only when the thumb would not move forward.
void TzaDiveDizuControlBase::UpdateVerticalScrollBar(bool AAvoidJump) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return;
  TdxScrollBarAdapter& adapter = view->VerticalScrollController().ScrollBarAdapter();
  if (AAvoidJump)
    adapter.SynchronizeScrollBarAvoidJump();
  else
    adapter.EnsureSynchronized();
}

// ---- hit areas ----

bool TzaDiveDizuControlBase::IsScrollBarsArea(const TdxPoint& APoint) const {
  return TdxVCLControl::IsScrollBarsArea(APoint) || IsVisibleIn(FHorizontalScrollBar.get(), APoint) ||
         IsVisibleIn(FVerticalScrollBar.get(), APoint);
}

bool TzaDiveDizuControlBase::IsScrollBarsCapture() const {
  const QWidget* grabber = QWidget::mouseGrabber();
  // The null check matters: with no grabber, a bar that does not exist would compare equal to it
  // and count as capturing.
  return grabber && (grabber == FHorizontalScrollBar.get() || grabber == FVerticalScrollBar.get());
}

bool TzaDiveDizuControlBase::IsSizeGripArea(const TdxPoint& APoint) const { return Contains(FSizeGripBounds, APoint); }

// ---- scrolling and zoom ----

void TzaDiveDizuControlBase::ScrollContent(TcxDirection ADirection) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return;
  if (ADirection == TcxDirection::dirUp) view->VerticalScrollController().ScrollLineUp();
  if (ADirection == TcxDirection::dirDown) view->VerticalScrollController().ScrollLineDown();
}

// Screen distances are divided by the scale, cut towards zero and turned in sign, since dragging
// the content down reveals what is above. A delta of 30 at scale 1.5 scrolls by -20; one of 1 at
// scale 2 scrolls by 0.
void TzaDiveDizuControlBase::ScrollContentByGesture(int32_t ADeltaX, int32_t ADeltaY) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return;
  const float scale = view->GetScaleFactor();
  if (ADeltaY != 0) {
    view->VerticalScrollController().ScrollByTopInvisibleHeightDelta(-static_cast<int64_t>(std::trunc(ADeltaY / scale)));
    view->OnVerticalScroll();
  }
  if (ADeltaX != 0) {
    view->HorizontalScrollController().ScrollByLeftInvisibleWidthDelta(-static_cast<int64_t>(std::trunc(ADeltaX / scale)));
    view->OnHorizontalScroll();
  }
}

void TzaDiveDizuControlBase::Zoom(int32_t ADelta, bool& AHandled) {
  // The gesture counts as handled even without a view to zoom.
  AHandled = true;
  TzaDiveDizuView* view = ActiveView();
  if (!view) return;
  const TzaDiveDizuBehaviorOptions& behavior = *GetOptions()->GetBehavior();
  // Added to the current factor: a delta of 100 takes 1.0 to 1.25, which is then held within the
  // limits of the behavior options.
  const float zoom = view->ZoomFactor() + static_cast<float>(ADelta) / ZoomGestureStepsPerFactor;
  view->SetZoomFactor(std::clamp(zoom, behavior.MinZoomFactor(), behavior.MaxZoomFactor()));
}

// ---- auto-size ----

void TzaDiveDizuControlBase::SetAutoSizeMode(TzaDiveDizuAutoSizeMode AValue) {
  if (FAutoSizeMode == AValue) return;
  FAutoSizeMode = AValue;
  // Setting the present bounds again lets SetBounds apply the new mode at once; with None they
  // stay as they are.
  SetBounds(x(), y(), width(), height());
}

void TzaDiveDizuControlBase::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  // With either flag set the caller has already worked out the size, and computing it again here
  // could replace it or recurse.
  if (FAutoSizeMode != TzaDiveDizuAutoSizeMode::None && !FIsUpdateAutoSizeMode && !FInsideResize) {
    const TdxSize best = CalcBestSize(AWidth, AHeight, false);
    AWidth = best.cx;
    AHeight = best.cy;
  }
  setGeometry(ALeft, ATop, AWidth, AHeight);
}

void TzaDiveDizuControlBase::UpdateControlAutoSize() {
  if (FAutoSizeMode == TzaDiveDizuAutoSizeMode::None || FIsUpdateAutoSizeMode || FInsideResize) return;
  FIsUpdateAutoSizeMode = true;
  TryFinally(
      [this] {
        // QWIDGETSIZE_MAX is Qt's value for no maximum. A control that has grown to a real
        // maximum, say 400 wide with a maximum of 400, is treated as fixed so that its text wraps
        // there.
        const bool maxWidthEqualsWidth = maximumWidth() != QWIDGETSIZE_MAX && maximumWidth() == width();
        const bool fixedWidth = FAutoSizeMode != TzaDiveDizuAutoSizeMode::Horizontal || maxWidthEqualsWidth;
        FContentSize = CalcBestSize(width(), height(), fixedWidth);
        // Leaves only the lambda; the flag is still cleared afterwards. An unchanged best size
        // causes no new SetBounds.
        if (FContentSize == FLastSize) return;
        SetBounds(x(), y(), FContentSize.cx, FContentSize.cy);
        FLastSize = FContentSize;
      },
      [this] { FIsUpdateAutoSizeMode = false; });
}

// A fixed width is the width given: wrapped text is a little narrower than its
// column, and taking its width would shrink the control, unfix the width and let the
// unwrapped text widen it again, without end.
TdxSize TzaDiveDizuControlBase::CalcBestSize(int32_t AWidth, int32_t AHeight, bool AFixedWidth) {
  const TdxSize view = CalcViewBestSize(AFixedWidth);
  // Adds what surrounds the view: a content width of 300 with a border of 1 and a bar of 17 gives
  // 300 + 2 + 17 = 319. Each mode below then replaces only the sides it governs.
  const int32_t bestWidth = AFixedWidth ? AWidth : view.cx + 2 * GetBorderSize() + CalculateVerticalScrollbarWidth();
  const int32_t bestHeight = view.cy + 2 * GetBorderSize() + CalculateHorizontalScrollbarHeight();
  switch (FAutoSizeMode) {
    case TzaDiveDizuAutoSizeMode::Horizontal: return {bestWidth, AHeight};
    case TzaDiveDizuAutoSizeMode::Vertical: return {AWidth, bestHeight};
    case TzaDiveDizuAutoSizeMode::Both: return {bestWidth, bestHeight};
    // None has no best size, so callers rule that mode out before they ask.
    case TzaDiveDizuAutoSizeMode::None: break;
  }
  return {};
}

// Only the simple view fits its size to the content; the page views have none.
TdxSize TzaDiveDizuControlBase::CalcViewBestSize(bool AFixedWidth) {
  TzaDiveDizuView* view = ActiveView();
  auto* simple = dynamic_cast<TdxSimpleView*>(view);
  if (!simple) return {};
  const TdxSize best = simple->CalcBestSize(AFixedWidth);
  const TdxRect padding = view->GetActualPadding();
  return {best.cx + padding.Left + padding.Right, best.cy + padding.Top + padding.Bottom};
}
