#pragma once

// The editing control's mouse: presses counted into single, double and triple clicks,
// window points turned into view points, wheel scrolling and Ctrl+wheel zooming, and
// each event handed to the one current mouse state.

#include "control/zaDiveDizu.Control.Mouse.AutoScroller.h"
#include "control/zaDiveDizu.Control.Mouse.Feedback.h"
#include "control/zaDiveDizu.Utils.Mouse.h"
#include "platform/Platform.Timer.h"

#include <functional>
#include <memory>

class IdxInnerControl;
class TdxControlCommand;
class TdxDocumentModel;
class TdxField;
class TdxPage;
class TdxPieceTable;
class TdxTableViewInfo;
class TzaDiveDizuHitTestResult;
class TzaDiveDizuMouseController;
class TzaDiveDizuMouseCustomState;
class TzaDiveDizuView;

class IzaDiveDizuMouseState : public IdxCustomMouseState {
public:
  virtual TzaDiveDizuMouseCustomState* GetState() = 0;
};

// What the states share beyond the entry points: the object under the pointer, the
// table a table state works on, and the switch of the edited story.
class TzaDiveDizuCustomMouseController : public TdxCustomMouseController {
public:
  TzaDiveDizuCustomMouseController();
  ~TzaDiveDizuCustomMouseController() override;
  // The field whose run the pointer is on, or none; the pointer's state sets it on every move.
  virtual TdxField* GetActiveObject() const { return FActiveObject; }
  void SetActiveObject(TdxField* AValue) { FActiveObject = AValue; }
  TdxTableViewInfo* GetTableViewInfo() const;
  void SetTableViewInfo(TdxTableViewInfo* AValue);

  virtual void ControlBeginUpdate() = 0;
  virtual void ControlEndUpdate() = 0;
  // Makes the story the edited one, in the section of the hit where it has one.
  virtual void ChangeActivePieceTable(TdxPieceTable* APieceTable, const TzaDiveDizuHitTestResult* AHitTestResult) = 0;
  // A click outside an inline picture of an active text box goes back to the story of
  // the box's anchor, with the anchor selected. True when it did.
  bool DeactivateTextBoxPieceTableIfNeed(TdxPieceTable* APieceTable, const TzaDiveDizuHitTestResult& AHitTestResult);
  // An inline picture was hit, unless a floating object in front of the text covers it.
  bool IsInlinePictureBoxHit(const TzaDiveDizuHitTestResult& AHitTestResult) const;

private:
  TdxField* FActiveObject = nullptr;
  TdxReference<TdxTableViewInfo> FTableViewInfo;
};

// A state ignores what it has no use for. States are shared: one that replaces itself
// while its own method runs keeps a reference until it returns.
class TzaDiveDizuMouseCustomState : public IzaDiveDizuMouseState,
                                    public std::enable_shared_from_this<TzaDiveDizuMouseCustomState> {
public:
  explicit TzaDiveDizuMouseCustomState(TzaDiveDizuMouseController* AController) : FController(AController) {}
  TzaDiveDizuMouseCustomState* GetState() override { return this; }

  void HandleLongMouseDown() override {}
  void HandleMouseDown(const TdxMouseEventArgs&) override {}
  void HandleMouseDoubleClick(const TdxMouseEventArgs&) override {}
  void HandleMouseTripleClick(const TdxMouseEventArgs&) override {}
  // Hit-tests the point for HandleMouseMoveCore.
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs&) override {}
  void HandleMouseWheel(const TdxMouseEventArgs&) override {}
  void DoCancelMode() override {}
  void DoDragEnter(TdxDragEventArgs&) override {}
  void DoDragOver(TdxDragEventArgs&) override {}
  void DoDragDrop(TdxDragEventArgs&) override {}
  void DoDragLeave() override {}
  void GiveFeedback(TdxGiveFeedbackEventArgs&) override {}
  void QueryContinueDrag(TdxQueryContinueDragEventArgs&) override {}

  // The nearest character in the edited story; none away from every page.
  virtual std::unique_ptr<TzaDiveDizuHitTestResult> CalculateHitTest(const TdxPoint& APoint);
  // Hovers when the state wants it and tells the controller the object under the pointer.
  virtual void HandleMouseMoveCore(const TdxMouseEventArgs& AArgs, const TdxPoint& APhysicalPoint,
                                   const TzaDiveDizuHitTestResult* AHitTestResult);
  // The field of the box exactly under the pointer, or none.
  virtual TdxField* CalculateActiveObject(const TzaDiveDizuHitTestResult* AHitTestResult);
  virtual TdxField* CalculateActiveObjectCore(int32_t ARunIndex);
  virtual void UpdateHover(const TzaDiveDizuHitTestResult*) {}
  virtual bool HandlePopupMenu(const TdxMouseEventArgs&) { return false; }
  virtual bool CanShowToolTip() { return false; }
  virtual bool UseHover() { return false; }
  virtual bool SuppressDefaultMouseWheelProcessing() { return false; }
  virtual bool GetAutoScrollEnabled() { return true; }
  virtual bool GetStopClickTimerOnStart() { return true; }
  // After the auto-scroller scrolled: carry the gesture on at the pointer.
  virtual void ContinueSelection(const TdxMouseEventArgs&) {}
  // Only a left-button release ends what a left press started.
  virtual bool CanHandleMouseUp(const TdxMouseEventArgs& AArgs);
  virtual void Start();
  virtual void Finish() { FIsFinished = true; }
  bool IsFinished() const { return FIsFinished; }
  // A begin-drag state waits for a standard content drag; the wheel then does not scroll.
  virtual bool IsWaitingForStandardDrag() const { return false; }

  TzaDiveDizuMouseController* GetController() const { return FController; }
  IzaDiveDizuControl* GetControl() const;
  IdxInnerControl* GetInnerControl() const;
  TdxDocumentModel* GetDocumentModel() const;
  TdxPieceTable* GetActivePieceTable() const;
  void SetMouseCursor(TdxCursor* ACursor);
  // The page of the hit floating object when one was hit, else the hit page.
  static TdxPage* GetTopLevelPage(const TzaDiveDizuHitTestResult& AHitTestResult);

private:
  TzaDiveDizuMouseController* FController;
  bool FIsFinished = false;
};

class TzaDiveDizuMouseController : public TzaDiveDizuCustomMouseController {
public:
  template <class T = TzaDiveDizuMouseController>
  static std::unique_ptr<T> Create(IzaDiveDizuControl* AControl) {
    std::unique_ptr<T> result(new T(AControl));
    result->Initialize();
    return result;
  }
  ~TzaDiveDizuMouseController() override;

  void MouseDown(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TdxMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  bool MouseWheel(TShiftState AShift, int32_t AWheelDelta, const TdxPoint& AMousePos) override;
  void DoCancelMode() override;
  bool DoContextPopup(const TdxMouseEventArgs& AArgs) override;
  void DoDragEnter(TdxDragEventArgs& AArgs) override;
  void DoDragOver(TdxDragEventArgs& AArgs) override;
  void DoDragDrop(TdxDragEventArgs& AArgs) override;
  void DoDragLeave() override;
  void GiveFeedback(TdxGiveFeedbackEventArgs& AArgs) override;
  void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) override;

  // Finishes the current state, then starts the new one.
  void SwitchStateCore(std::shared_ptr<TzaDiveDizuMouseCustomState> ANewState, const TdxPoint& AMousePosition);
  void SwitchToDefaultState();
  TzaDiveDizuMouseCustomState* GetState() const { return FState.get(); }

  IzaDiveDizuControl* GetControl() const { return FControl; }
  void ControlBeginUpdate() override { FControl->BeginUpdate(); }
  void ControlEndUpdate() override { FControl->EndUpdate(); }
  void ChangeActivePieceTable(TdxPieceTable* APieceTable, const TzaDiveDizuHitTestResult* AHitTestResult) override;
  // None once the field left the edited story: an edit since the last move may have deleted it.
  TdxField* GetActiveObject() const override;
  IdxInnerControl* GetInnerControl() const;
  TzaDiveDizuView* GetActiveView() const;
  TdxDocumentModel* GetDocumentModel() const;
  // The client point in layout units, less the view's offset inside the window.
  TdxPoint GetPhysicalPoint(const TdxPoint& AClientPoint) const;
  // The window's mapping of screen to client pixels; the widget sets it.
  void SetScreenToClient(std::function<TdxPoint(const TdxPoint&)> AValue) { FScreenToClient = std::move(AValue); }
  TdxPoint ScreenToClient(const TdxPoint& AScreenPoint) const;
  // The pointer's screen position; the widget sets it. Without it the last client point
  // a mouse event brought stands for the pointer.
  void SetCursorScreenPosition(std::function<TdxPoint()> AValue) { FCursorScreenPosition = std::move(AValue); }
  // The pointer now as a view point, no buttons: for re-evaluating it without an event.
  TdxMouseEventArgs CreateFakeMouseMoveEventArgs() const;
  TdxAutoScroller& GetAutoScroller() const { return *FAutoScroller; }
  // The window's drawing of gesture feedback; the widget sets it, none without a window.
  void SetFeedbackPainter(std::unique_ptr<IdxMouseFeedbackPainter> AValue) { FFeedbackPainter = std::move(AValue); }
  IdxMouseFeedbackPainter* GetFeedbackPainter() const { return FFeedbackPainter.get(); }

  void StartClickTimer();
  void StopClickTimer();
  bool IsClickTimerActive() const;
  int32_t GetClickCount() const { return FClickCount; }
  // The events being handled, the innermost last.
  const TdxMouseEventArgsArray& GetHitInfos() const { return FHitInfos; }
  TdxSize GetDragSize() const { return FDragSize; }
  // The wheel's vertical step for a rate (1 per notch of 3 lines): half an inch a notch,
  // never more than the visible height, in layout units.
  int32_t CalculateVerticalWheelOffset(float ARate) const;
  int32_t CalculateHorizontalWheelOffset(float ARate) const;

protected:
  explicit TzaDiveDizuMouseController(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  // The idle state; the default state of the control replaces it.
  virtual std::shared_ptr<TzaDiveDizuMouseCustomState> CreateDefaultState();
  virtual void HandleClickTimer();
  virtual std::unique_ptr<TdxAutoScroller> CreateAutoScroller();
  virtual void CalculateAndSaveHitInfo(const TdxMouseEventArgs&) {}
  virtual TdxMouseEventArgs ConvertMouseEventArgs(const TdxMouseEventArgs& AArgs) const;
  virtual void ConvertMouseDragEventArgs(TdxDragEventArgs& AArgs) const;
  virtual std::unique_ptr<TdxControlCommand> CreateZoomCommand(const TdxMouseEventArgs& AArgs);
  virtual bool SupportsTripleClick() const { return true; }
  virtual void PerformWheelZoom(const TdxMouseEventArgs& AArgs);
  virtual void PerformWheelScroll(const TdxMouseEventArgs& AArgs);
  void SmallScrollDown(float ARate) { SmallScrollVerticallyCore(ARate); }
  void SmallScrollUp(float ARate) { SmallScrollVerticallyCore(-ARate); }
  void SmallScrollLeft(float ARate) { SmallScrollHorizontallyCore(-ARate); }
  void SmallScrollRight(float ARate) { SmallScrollHorizontallyCore(ARate); }
  virtual void SmallScrollVerticallyCore(float ARate);
  virtual void SmallScrollHorizontallyCore(float ARate);
  virtual void HandleMouseDown(const TdxMouseEventArgs& AArgs);
  virtual void HandleMouseDoubleClick(const TdxMouseEventArgs& AArgs);
  virtual void HandleMouseTripleClick(const TdxMouseEventArgs& AArgs);
  virtual void HandleMouseMove(const TdxMouseEventArgs& AArgs);
  virtual void HandleMouseUp(const TdxMouseEventArgs& AArgs);
  virtual void HandleMouseWheel(const TdxMouseEventArgs& AArgs);

private:
  void Initialize();
  // Pushes the event for the state's call and pops it also when the state raises.
  template <class F>
  void WithHitInfo(const TdxMouseEventArgs& AArgs, F AHandle);
  int32_t VisibleExtent(bool AVertical) const;
  int32_t WheelStep(float ARate, int32_t AVisible) const;

  IzaDiveDizuControl* FControl;
  std::unique_ptr<TdxAutoScroller> FAutoScroller;
  std::unique_ptr<IdxMouseFeedbackPainter> FFeedbackPainter;
  std::shared_ptr<TzaDiveDizuMouseCustomState> FState;
  std::unique_ptr<IdxTimer> FTimer;
  int32_t FClickCount = 0;
  TdxPoint FClickScreenPoint;
  bool FCreating = true;
  TdxSize FDragSize;
  TdxMouseEventArgsArray FHitInfos;
  TdxPoint FLastDragPoint;
  TdxDragDropEffects FLastDragDropEffects;
  std::function<TdxPoint(const TdxPoint&)> FScreenToClient;
  std::function<TdxPoint()> FCursorScreenPosition;
  TdxPoint FLastClientPoint;
};
