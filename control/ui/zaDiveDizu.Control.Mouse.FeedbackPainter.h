#pragma once

// The editing control's drawing of mouse-gesture feedback: reversible lines stay in the
// painter's overlay; a frame is handed to the painter as a drawing of each paint while
// it is shown, so that a repaint meanwhile keeps it.

#include "control/zaDiveDizu.Control.Mouse.Feedback.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <QObject>

#include <optional>

class TzaDiveDizuControlBase;

class TdxControlMouseFeedbackPainter : public QObject, public IdxMouseFeedbackPainter {
public:
  explicit TdxControlMouseFeedbackPainter(TzaDiveDizuControlBase& AControl);
  ~TdxControlMouseFeedbackPainter() override;
  void DrawReversibleHorizontalLine(int32_t AY, TdxPageViewInfo& APageViewInfo) override;
  void DrawReversibleVerticalLine(int32_t AX, TdxPageViewInfo& APageViewInfo) override;
  void ShowFrame(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) override;
  void Invalidate() override;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  TzaDiveDizuControlBase& FControl;
  std::optional<TdxRect> FFrame;
  TdxReference<TdxPageViewInfo> FFramePage;
};
