#pragma once

// Mouse and drag-and-drop event records, the state interface the mouse controller hands
// each event to, and the controller's entry points.

#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.Keyboard.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <cstdint>
#include <memory>
#include <vector>

class IdxDataObject;

enum class TdxMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
using TdxMouseButtons = TdxEnumSet<TdxMouseButton, 8>;

struct TdxMouseEventArgs {
  TdxMouseEventArgs() = default;
  TdxMouseEventArgs(TdxMouseButtons AButtons, TShiftState AShift, const TdxPoint& AMousePos)
      : Buttons(AButtons), Shift(AShift), MousePos(AMousePos) {}
  TdxMouseEventArgs(TShiftState AShift, const TdxPoint& AMousePos, int32_t AWheelDelta, bool AHorizontal)
      : Shift(AShift), MousePos(AMousePos), WheelDelta(AWheelDelta), Horizontal(AHorizontal) {}
  TdxMouseButtons Buttons;
  TShiftState Shift;
  TdxPoint MousePos;
  // 120 per wheel notch.
  int32_t WheelDelta = 0;
  bool Horizontal = false;
};
using TdxMouseEventArgsArray = std::vector<TdxMouseEventArgs>;

// The drop effects as the window system's bits: Copy 1, Move 2, Link 4, Scroll 0x80000000.
uint32_t dxDragDropEffectsToOleDragDropEffects(TdxDragDropEffects AEffects);
TdxDragDropEffects dxOleDragDropEffectsToDragDropEffects(uint32_t AEffects);

struct TdxDragEventArgs {
  TdxDragDropEffects AllowedEffect;
  IdxDataObject* Data = nullptr;
  TdxDragDropEffects Effect;
  TShiftState KeyState;
  // Screen pixels as the window hands them on; view coordinates once the controller converted them.
  int32_t X = 0;
  int32_t Y = 0;
  TdxPoint GetP() const { return TdxPoint{X, Y}; }
  void SetP(const TdxPoint& AValue) {
    X = AValue.X;
    Y = AValue.Y;
  }
};

enum class TdxDragAction : uint8_t { Cancel = 0, Continue = 1, Drop = 2 };

struct TdxQueryContinueDragEventArgs {
  // Esc cancels; releasing both the left and the right button drops.
  TdxQueryContinueDragEventArgs(bool AEscapePressed, TShiftState AKeyStates);
  TdxDragAction Action = TdxDragAction::Continue;
  bool EscapePressed = false;
  TShiftState KeyStates;
};

struct TdxGiveFeedbackEventArgs {
  TdxDragDropEffects Effect;
  bool UseDefaultCursors = true;
};

class IdxCustomMouseState {
public:
  virtual ~IdxCustomMouseState() = default;
  virtual void HandleLongMouseDown() = 0;
  virtual void HandleMouseDown(const TdxMouseEventArgs& AArgs) = 0;
  virtual void HandleMouseDoubleClick(const TdxMouseEventArgs& AArgs) = 0;
  virtual void HandleMouseTripleClick(const TdxMouseEventArgs& AArgs) = 0;
  virtual void HandleMouseMove(const TdxMouseEventArgs& AArgs) = 0;
  virtual void HandleMouseUp(const TdxMouseEventArgs& AArgs) = 0;
  virtual void HandleMouseWheel(const TdxMouseEventArgs& AArgs) = 0;
  virtual void DoCancelMode() = 0;
  virtual void DoDragEnter(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragOver(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragDrop(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragLeave() = 0;
  virtual void GiveFeedback(TdxGiveFeedbackEventArgs& AArgs) = 0;
  virtual void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) = 0;
};

// The control's entry points: client pixels, except wheel and drag positions in screen pixels.
class TdxCustomMouseController {
public:
  virtual ~TdxCustomMouseController() = default;
  virtual void MouseDown(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) = 0;
  virtual void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) = 0;
  virtual void MouseUp(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) = 0;
  // Always handled.
  virtual bool MouseWheel(TShiftState AShift, int32_t AWheelDelta, const TdxPoint& AMousePos) = 0;
  virtual void DoCancelMode() = 0;
  // True when the control shows its built-in content menu.
  virtual bool DoContextPopup(const TdxMouseEventArgs& AArgs) = 0;
  virtual void DoDragEnter(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragOver(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragDrop(TdxDragEventArgs& AArgs) = 0;
  virtual void DoDragLeave() = 0;
  virtual void GiveFeedback(TdxGiveFeedbackEventArgs& AArgs) = 0;
  virtual void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) = 0;
};
