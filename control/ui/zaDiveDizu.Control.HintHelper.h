#pragma once

// Hints that follow the mouse: a delay before one shows, a pause before it hides, and
// the window placed and drawn. The control's helper asks its tooltip service what to show.

#include "control/ui/zaDiveDizu.Utils.ToolTipService.h"
#include "platform/Platform.Timer.h"

#include <QLabel>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;
class TzaDiveDizuControlBase;

class TcxCustomHintHelper {
public:
  static constexpr uint32_t HintPause = 500;
  static constexpr uint32_t HintHidePause = 2500;

  TcxCustomHintHelper();
  virtual ~TcxCustomHintHelper();

  // Shown after the show delay (at once when the target asks), hidden after the hide pause.
  void ActivateHint(const TcxHintableObjectRef& ATarget);
  void CancelHint();
  bool IsHintWindowVisible() const { return FWindow && FWindow->isVisible(); }
  const QLabel* HintWindow() const { return FWindow.data(); }

protected:
  // The point in the caller's client coordinates.
  virtual bool PtInCaller(const TdxPoint& APoint) = 0;
  virtual void CorrectHintWindowRect(TdxRect& ARect);
  virtual QWidget* GetHintWinControl() = 0;
  virtual TdxRect GetHintControlBounds() = 0;
  virtual QWidget* GetOwnerWinControl() = 0;
  virtual bool IsHintAtMousePos() = 0;
  // The mouse in screen coordinates, when known.
  virtual std::optional<TdxPoint> GetMousePos() = 0;
  void ShowHint();

private:
  TdxRect CalculateHintWindowRect(IcxHintableObject2& ATarget);

  TcxHintableObjectRef FShowing;
  std::unique_ptr<IdxTimer> FShowTimer;
  std::unique_ptr<IdxTimer> FHideTimer;
  QPointer<QLabel> FWindow;
};

class TzaDiveDizuHintHelper : public TcxCustomHintHelper {
public:
  explicit TzaDiveDizuHintHelper(TzaDiveDizuControlBase& AControl) : FControl(AControl) {}
  // After the mouse controller saw the move; the point in client coordinates.
  void MouseMove(int32_t AX, int32_t AY);
  const TcxHintableObjectRef& GetHintTarget() const { return FHintTarget; }
  // The pointer's size in screen pixels, scaled like the control.
  TdxSize GetPointerSize() const;

protected:
  bool PtInCaller(const TdxPoint& APoint) override;
  // Just below the pointer: flush with its left edge, or for right-to-left ending at its right.
  void CorrectHintWindowRect(TdxRect& ARect) override;
  QWidget* GetHintWinControl() override;
  TdxRect GetHintControlBounds() override;
  QWidget* GetOwnerWinControl() override;
  bool IsHintAtMousePos() override { return FHintTarget && FHintTarget->IsHintAtMousePos(); }
  std::optional<TdxPoint> GetMousePos() override { return FMousePos; }

private:
  static const void* GetHintObject(const TcxHintableObjectRef& ATarget) {
    return ATarget ? ATarget->GetHintObject() : nullptr;
  }
  TcxHintableObjectRef CalculateToolTipInfo(const TdxPoint& APoint);
  void SetHintTarget(const TcxHintableObjectRef& ATarget);

  TzaDiveDizuControlBase& FControl;
  TcxHintableObjectRef FHintTarget;
  std::optional<TdxPoint> FMousePos;
};
