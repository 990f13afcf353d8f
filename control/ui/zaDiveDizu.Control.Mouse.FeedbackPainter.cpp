/*
 * Feeds mouse-gesture feedback into the control's own painting. ShowFrame and ShowDrawing both end
 * in Show, which stores one closure with its page and asks for a repaint. The event filter sees
 * the Paint event before the control does and runs the closure, which queues a deferred drawing
 * that the same paint then carries out. Invalidate drops the closure and repaints without it.
 * Reversible lines bypass this state and go straight to the painter, which keeps them itself.
 */
#include "control/ui/zaDiveDizu.Control.Mouse.FeedbackPainter.h"

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "control/ui/zaDiveDizu.Control.Painter.h"

#include <QEvent>

TdxControlMouseFeedbackPainter::TdxControlMouseFeedbackPainter(TzaDiveDizuControlBase& AControl) : FControl(AControl) {
  FControl.installEventFilter(this);
}

TdxControlMouseFeedbackPainter::~TdxControlMouseFeedbackPainter() { FControl.removeEventFilter(this); }

// The painter is made again with the view: it is asked for each time.
void TdxControlMouseFeedbackPainter::DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) {
  if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) painter->DrawReversibleHorizontalLine(AY, APageViewInfo);
}

void TdxControlMouseFeedbackPainter::DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) {
  if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) painter->DrawReversibleVerticalLine(AX, APageViewInfo);
}

void TdxControlMouseFeedbackPainter::ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) {
  // The bounds are captured by value because the closure runs at later paints, after the caller's
  // rectangle may be gone.
  Show(APageViewInfo, [ABounds](TzaDiveDizuControlPainter& APainter, TdxPageViewInfo& APage) {
    APainter.DeferredDrawReversibleFrame(ABounds, APage);
  });
}

void TdxControlMouseFeedbackPainter::ShowDrawing(TdxPageViewInfo& APageViewInfo,
                                                 std::function<void(TdxGraphics&)> ADraw) {
  Show(APageViewInfo, [draw = std::move(ADraw)](TzaDiveDizuControlPainter& APainter, TdxPageViewInfo& APage) {
    APainter.DeferredDraw(APage, draw);
  });
}

// There is one slot: showing a second frame or drawing replaces the first.
void TdxControlMouseFeedbackPainter::Show(TdxPageViewInfo& APageViewInfo, TRegistration ARegistration) {
  FRegistration = std::move(ARegistration);
  FPage = TdxReference<TdxPageViewInfo>(&APageViewInfo);
  FControl.update();
}

void TdxControlMouseFeedbackPainter::Invalidate() {
  FRegistration = nullptr;
  FPage = {};
  FControl.update();
}

// Each paint draws the registered drawings once: the feedback is registered for every one.
bool TdxControlMouseFeedbackPainter::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == &FControl && AEvent->type() == QEvent::Paint && FRegistration && FPage.Get())
    if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) FRegistration(*painter, *FPage.Get());
  // False lets the Paint event go on to the control, whose paint consumes what was just
  // registered.
  return false;
}
