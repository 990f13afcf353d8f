#pragma once

// The editing control's drawing of mouse-gesture feedback: reversible lines stay in the
// painter's overlay; a frame or drawing is handed to the painter as a deferred drawing of
// each paint while it is shown, so that a repaint meanwhile keeps it.

#include "control/zaDiveDizu.Control.Mouse.Feedback.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <QObject>

#include <functional>

class TzaDiveDizuControlBase;
class TzaDiveDizuControlPainter;

class TdxControlMouseFeedbackPainter : public QObject, public IdxMouseFeedbackPainter {
public:
  explicit TdxControlMouseFeedbackPainter(TzaDiveDizuControlBase& AControl);
  ~TdxControlMouseFeedbackPainter() override;
  void DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) override;
  void DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) override;
  void ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) override;
  void ShowDrawing(TdxPageViewInfo& APageViewInfo, std::function<void(TdxGraphics&)> ADraw) override;
  void Invalidate() override;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  using TRegistration = std::function<void(TzaDiveDizuControlPainter&, TdxPageViewInfo&)>;
  void Show(TdxPageViewInfo& APageViewInfo, TRegistration ARegistration);

  TzaDiveDizuControlBase& FControl;
  // Hands the shown feedback to the painter for one paint.
  TRegistration FRegistration;
  TdxReference<TdxPageViewInfo> FPage;
};
