#pragma once

// The states between a press and a drag: they wait until the pointer has moved past the
// system's drag distance and then hand the gesture to the state that carries it on; a
// release before that ends the gesture as a click. Then the drags themselves: the
// cancellable base that Esc ends, and the content drags of the selection and of data
// from elsewhere, with the drag caret at the drop position.

#include "control/zaDiveDizu.Control.Mouse.SelectionStates.h"
#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <memory>

class TdxCommand;

class TdxBeginMouseDragHelperState : public TzaDiveDizuMouseCustomState {
public:
  // No drag state: the drag that starts goes back to the default state.
  TdxBeginMouseDragHelperState(TzaDiveDizuMouseController* AController, const TdxPoint& AInitialPoint,
                               std::shared_ptr<TzaDiveDizuMouseCustomState> ADragState)
      : TzaDiveDizuMouseCustomState(AController), FDragState(std::move(ADragState)), FInitialPoint(AInitialPoint) {}

  bool GetStopClickTimerOnStart() override { return false; }
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;
  bool HandlePopupMenu(const TdxMouseEventArgs& AArgs) override;

  TzaDiveDizuMouseCustomState* DragState() const { return FDragState.get(); }
  const TdxPoint& InitialPoint() const { return FInitialPoint; }
  bool CancelOnRightMouseUp() const { return FCancelOnRightMouseUp; }
  void SetCancelOnRightMouseUp(bool AValue) { FCancelOnRightMouseUp = AValue; }
  bool CancelOnPopupMenu() const { return FCancelOnPopupMenu; }
  void SetCancelOnPopupMenu(bool AValue) { FCancelOnPopupMenu = AValue; }

protected:
  // Hands over to the drag state at the point.
  void StartDrag(const TdxPoint& APoint);
  bool HasDragStarted(const TdxPoint& APoint) const;

private:
  std::shared_ptr<TzaDiveDizuMouseCustomState> FDragState;
  TdxPoint FInitialPoint;
  bool FCancelOnRightMouseUp = false;
  bool FCancelOnPopupMenu = false;
};

// The editor's variant: the drag state hears of layout rebuilds while it waits, and the
// wheel starts it as a move from the press point.
class TzaDiveDizuBeginMouseDragHelperState : public TdxBeginMouseDragHelperState {
public:
  using TdxBeginMouseDragHelperState::TdxBeginMouseDragHelperState;
  void Start() override;
  void Finish() override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;

private:
  TdxEndDocumentUpdateSubscription FEndUpdate;
};

// A press on the selection: released without a drag, the caret goes to the release point.
class TdxBeginContentDragHelperState : public TzaDiveDizuBeginMouseDragHelperState {
public:
  using TzaDiveDizuBeginMouseDragHelperState::TzaDiveDizuBeginMouseDragHelperState;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  bool ResetSelectionOnMouseUp() const { return FResetSelectionOnMouseUp; }
  void SetResetSelectionOnMouseUp(bool AValue) { FResetSelectionOnMouseUp = AValue; }

private:
  bool FResetSelectionOnMouseUp = true;
};

// A press in the text: released without a drag, a hyperlink under the pointer is followed.
class TdxBeginMouseDragHyperlinkClickHandleHelperState : public TzaDiveDizuBeginMouseDragHelperState {
public:
  using TzaDiveDizuBeginMouseDragHelperState::TzaDiveDizuBeginMouseDragHelperState;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
};

// ---- the drags ----

// The pointer of a drag with these effects.
class TzaDiveDizuCursorsHelper {
public:
  static TdxCursor* GetCursor(TdxDragDropEffects AEffects);
};

// A drag that Esc ends: it takes the keys while it runs and may carry a data object.
class TdxCancellableDragMouseHandlerStateBase : public TzaDiveDizuMouseCustomState, public IdxKeyboardHandlerService {
public:
  using TzaDiveDizuMouseCustomState::TzaDiveDizuMouseCustomState;

  virtual IdxDataObject* GetDataObject(const TdxDragEventArgs& AArgs) const { return AArgs.Data; }
  virtual TdxDocumentLayoutDetailsLevel GetHitTestDetailsLevel() const = 0;
  // False where the desktop's drag loop drives the drag instead of the mouse events.
  virtual bool HandleDragDropManually() const { return true; }
  virtual void BeginVisualFeedback() {}
  virtual void EndVisualFeedback() {}
  virtual void ShowVisualFeedback() {}
  virtual void HideVisualFeedback() {}
  virtual TdxCursor* CalculateMouseCursor(TShiftState AShift) = 0;
  virtual std::shared_ptr<IdxDataObject> CreateDataObject() = 0;
  // Whether something was dropped.
  virtual bool CommitDrag(const TdxPoint& APoint, TShiftState AShift, IdxDataObject* ADataObject) = 0;
  // The effects the drop would have at the point.
  virtual TdxDragDropEffects ContinueDrag(const TdxPoint& APoint, TdxDragDropEffects AAllowedEffects,
                                          IdxDataObject* ADataObject, TShiftState AShift) = 0;
  TdxDragDropEffects ContinueDrag(const TdxDragEventArgs& AArgs);

  // Strictly within the pages, valid at the details level; else none.
  std::unique_ptr<TzaDiveDizuHitTestResult> CalculateHitTest(const TdxPoint& APoint) override;
  bool CanShowToolTip() override { return true; }
  bool GetAutoScrollEnabled() override { return true; }
  bool GetStopClickTimerOnStart() override { return false; }
  void Start() override;
  void Finish() override;
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;

  bool CanKeyDownModifyEdit(const TdxKeyEventArgs&) override { return false; }
  // Esc ends the drag at once; Ctrl changes the pointer.
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyUp(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyPress(TdxKeyPressEventArgs&) override { return false; }

  const std::shared_ptr<IdxDataObject>& DataObject() const { return FDataObject; }
  TdxPageViewInfo* GetPageViewInfo() const { return FPageViewInfo.Get(); }
  void SetPageViewInfo(TdxPageViewInfo* AValue) { FPageViewInfo = TdxReference<TdxPageViewInfo>(AValue); }

protected:
  // Back to the default state, which hears of the pointer at once.
  void CancelDrag();

private:
  std::shared_ptr<IdxDataObject> FDataObject;
  TdxReference<TdxPageViewInfo> FPageViewInfo;
  bool FKeyboardServiceAdded = false;
};

// Where content may be dropped; controls with other stories answer differently.
class TdxDragContentMouseHandlerStateCalculator {
public:
  // Down to a box, and in the story the hit shows or the text box of the hit object.
  bool CanDropContentTo(const TzaDiveDizuHitTestResult& AHitTestResult, TdxPieceTable& APieceTable) const;
  TdxDocumentModelPosition UpdateDocumentModelPosition(const TdxDocumentModelPosition& APosition) const { return APosition; }
  void UpdateVisualState() {}
  void OnInternalDragStart() {}
};

// Draws the drag caret, each change once.
class TzaDiveDizuDragCaretCustomVisualizer {
public:
  virtual ~TzaDiveDizuDragCaretCustomVisualizer() = default;
  virtual void Start() {}
  virtual void Finish() {}
  virtual void ShowCaret(int32_t ALogPosition) = 0;
  virtual void HideCaret(int32_t ALogPosition) = 0;
};

class TzaDiveDizuDragCaretVisualizer : public TzaDiveDizuDragCaretCustomVisualizer {
public:
  explicit TzaDiveDizuDragCaretVisualizer(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  void Start() override;
  void Finish() override;
  void ShowCaret(int32_t ALogPosition) override;
  void HideCaret(int32_t ALogPosition) override;

private:
  void Draw(int32_t ALogPosition, bool AHidden);
  IzaDiveDizuControl* FControl;
};

class TdxDragContentMouseHandlerStateBase : public TdxCancellableDragMouseHandlerStateBase {
public:
  explicit TdxDragContentMouseHandlerStateBase(TzaDiveDizuMouseController* AController);
  ~TdxDragContentMouseHandlerStateBase() override;

  // Copy with Ctrl, else Move.
  virtual TdxDragDropEffects CalculateDragDropEffects(TShiftState AShift);
  // Present, and a paste of it could run.
  virtual bool CanDropData(IdxDataObject* ADataObject);
  bool CanDropData(const TdxDragEventArgs& AArgs) { return CanDropData(GetDataObject(AArgs)); }
  virtual bool CanDropContentTo(const TzaDiveDizuHitTestResult& AHitTestResult);
  virtual std::unique_ptr<TzaDiveDizuDragCaretCustomVisualizer> CreateCaretVisualizer();
  virtual std::unique_ptr<TdxCommand> CreateDropCommand(const TdxDocumentModelPosition& APosition,
                                                        IdxDataObject* ADataObject, bool ACopy);
  virtual bool ShouldShowVisualFeedback(const TdxPoint&) { return true; }
  virtual void UpdateVisualState() { FCalculator.UpdateVisualState(); }
  TdxDocumentModelPosition GetHitTestDocumentModelPosition(const TzaDiveDizuHitTestResult& AHitTestResult);

  TdxDocumentLayoutDetailsLevel GetHitTestDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Character; }
  void Start() override;
  void Finish() override;
  TdxCursor* CalculateMouseCursor(TShiftState AShift) override;
  void BeginVisualFeedback() override;
  void EndVisualFeedback() override;
  void ShowVisualFeedback() override;
  void HideVisualFeedback() override;
  // The selection as RTF, plain text, picture sizes and the source control's identity.
  std::shared_ptr<IdxDataObject> CreateDataObject() override;
  bool CommitDrag(const TdxPoint& APoint, TShiftState AShift, IdxDataObject* ADataObject) override;
  TdxDragDropEffects ContinueDrag(const TdxPoint& APoint, TdxDragDropEffects AAllowedEffects, IdxDataObject* ADataObject,
                                  TShiftState AShift) override;
  using TdxCancellableDragMouseHandlerStateBase::ContinueDrag;

  int32_t CaretLogPosition() const { return FCaretLogPosition; }
  // The decimal text that names this control in a drag's data.
  static std::vector<uint8_t> ControlIdentity(IzaDiveDizuControl* AControl);

protected:
  // The desktop's drag loop shows its own pointers.
  virtual void SetDragCursor(TdxCursor* ACursor) { SetMouseCursor(ACursor); }
  TdxDragContentMouseHandlerStateCalculator& Calculator() { return FCalculator; }

private:
  TdxDragContentMouseHandlerStateCalculator FCalculator;
  int32_t FCaretLogPosition = -1;
  std::unique_ptr<TzaDiveDizuDragCaretCustomVisualizer> FCaretVisualizer;
};

// Driven by the mouse events: for controls that do not use the desktop's drag loop.
class TdxDragContentManuallyMouseHandlerState : public TdxDragContentMouseHandlerStateBase {
public:
  using TdxDragContentMouseHandlerStateBase::TdxDragContentMouseHandlerStateBase;
};

// Driven by the desktop's drag loop, whose notifications arrive as the drag operations.
class TdxDragContentStandardMouseHandlerStateBase : public TdxDragContentMouseHandlerStateBase {
public:
  using TdxDragContentMouseHandlerStateBase::TdxDragContentMouseHandlerStateBase;
  bool HandleDragDropManually() const override { return false; }
  void DoDragEnter(TdxDragEventArgs& AArgs) override { AArgs.Effect = ContinueDrag(AArgs); }
  void DoDragOver(TdxDragEventArgs& AArgs) override { AArgs.Effect = ContinueDrag(AArgs); }
  void DoDragDrop(TdxDragEventArgs& AArgs) override;
  // Cancelled when dragging is not allowed or Esc was pressed.
  void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) override;

protected:
  virtual void DoDragDropCore(TdxDragEventArgs& AArgs);
  void SetDragCursor(TdxCursor*) override {}
};

// The control's own selection dragged: the drag loop runs from Start to the drop or the
// cancel, with the control as the source.
class TdxDragContentStandardMouseHandlerState : public TdxDragContentStandardMouseHandlerStateBase {
public:
  // AStartDragLoop false: the own drag came back into the control and the running loop
  // goes on; the state is its drop target only.
  explicit TdxDragContentStandardMouseHandlerState(TzaDiveDizuMouseController* AController, bool AStartDragLoop = true)
      : TdxDragContentStandardMouseHandlerStateBase(AController), FStartDragLoop(AStartDragLoop) {}
  void Start() override;
  void DoDragEnter(TdxDragEventArgs& AArgs) override;
  void DoDragLeave() override;
  void QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) override;
  bool DragToExternalTarget() const { return FDragToExternalTarget; }

private:
  bool FDragToExternalTarget = true;
  bool FStartDragLoop;
};

// Data dragged in from elsewhere: copied in, or opened when it is a document file.
class TdxDragExternalContentMouseHandlerState : public TdxDragContentStandardMouseHandlerStateBase {
public:
  using TdxDragContentStandardMouseHandlerStateBase::TdxDragContentStandardMouseHandlerStateBase;
  TdxDragDropEffects CalculateDragDropEffects(TShiftState) override { return {TdxDragDropEffect::Copy}; }
  std::shared_ptr<IdxDataObject> CreateDataObject() override { return nullptr; }
  TdxDragDropEffects ContinueDrag(const TdxPoint& APoint, TdxDragDropEffects AAllowedEffects, IdxDataObject* ADataObject,
                                  TShiftState AShift) override;
  using TdxDragContentStandardMouseHandlerStateBase::ContinueDrag;
  bool CommitDrag(const TdxPoint& APoint, TShiftState AShift, IdxDataObject* ADataObject) override;
  std::unique_ptr<TdxCommand> CreateDropCommand(const TdxDocumentModelPosition& APosition, IdxDataObject* ADataObject,
                                                bool ACopy) override;
  void DoDragOver(TdxDragEventArgs& AArgs) override;
  void DoDragLeave() override;

private:
  std::unique_ptr<TdxCommand> CreatePasteDocumentCommand(IdxDataObject* ADataObject);
};
