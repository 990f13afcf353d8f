#pragma once

// The editing control's drawing of mouse-gesture feedback: reversible lines stay in the
// painter's overlay, frames ride on the next paint.

#include "control/zaDiveDizu.Control.Mouse.Feedback.h"

class TzaDiveDizuControlBase;

class TdxControlMouseFeedbackPainter : public IdxMouseFeedbackPainter {
public:
  explicit TdxControlMouseFeedbackPainter(TzaDiveDizuControlBase& AControl) : FControl(AControl) {}
  void DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) override;
  void DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) override;
  void ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) override;
  void Invalidate() override;

private:
  TzaDiveDizuControlBase& FControl;
};
