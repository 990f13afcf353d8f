#include "control/ui/zaDiveDizu.Control.Mouse.FeedbackPainter.h"

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "control/ui/zaDiveDizu.Control.Painter.h"

// The painter is made again with the view: it is asked for each time.
void TdxControlMouseFeedbackPainter::DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) {
  if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) painter->DrawReversibleHorizontalLine(AY, APageViewInfo);
}

void TdxControlMouseFeedbackPainter::DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) {
  if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) painter->DrawReversibleVerticalLine(AX, APageViewInfo);
}

void TdxControlMouseFeedbackPainter::ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) {
  if (TzaDiveDizuControlPainter* painter = FControl.GetPainter()) painter->DeferredDrawReversibleFrame(ABounds, APageViewInfo);
  Invalidate();
}

void TdxControlMouseFeedbackPainter::Invalidate() { FControl.update(); }
