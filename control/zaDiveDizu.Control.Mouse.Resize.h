#pragma once

// Resizing and rotating a selected picture or floating object by its handles, and dragging
// a table's row or column border. Each gesture shows where it goes while the button is
// held, writes one change on release and changes nothing on Esc.

#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"
#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "platform/Platform.Graphics.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <functional>
#include <optional>
#include <memory>
#include <vector>

class IdxPictureContainerRun;
class TdxBox;
class TdxFloatingObjectAnchorRun;
class TdxRectangularObjectHotZone;
class TdxTableRowViewInfoBase;
class TdxTableViewInfo;
class TdxVirtualTableColumn;

// Angles in degrees, clockwise.
class TdxObjectRotationAngleCalculator {
public:
  // The initial angle turned by the pointer's direction from the rectangle's centre
  // (straight above keeps it); the point is first taken into the object's unrotated frame.
  static float CalculateAngle(const TdxPoint& APoint, const TdxRect& ARect, const TdxMatrix* ATransform,
                              float AInitialAngle);
  // Multiples of 15 with Shift held, else 0, 90, 180 or 270 within 3 degrees.
  static float SnapAngle(float AAngle);
  static float SnapAngle(float AStep, float ADelta, float AAngle);
  static float NormalizeAngle(float AAngle);
  static float CalculateSnap(float AAngle, float ABaseAngle, float ADelta);
};

// What the gesture keyboard service reaches of its gesture.
class IdxMouseGestureKeys {
public:
  virtual ~IdxMouseGestureKeys() = default;
  // The Shift key went down or up: the gesture is shown again for the same pointer.
  virtual void Update() = 0;
  // Esc: back to the default state, nothing written.
  virtual void Cancel() = 0;
};

// Stands in for the control's keyboard handler while a gesture lasts: typing does nothing.
class TzaDiveDizuRectangularObjectResizeKeyboardHandlerService : public TdxKeyboardHandlerServiceWrapper {
public:
  TzaDiveDizuRectangularObjectResizeKeyboardHandlerService(IdxMouseGestureKeys& AOwner,
                                                           IdxKeyboardHandlerService* AService)
      : TdxKeyboardHandlerServiceWrapper(AService), FOwner(AOwner) {}
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyUp(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyPress(TdxKeyPressEventArgs&) override { return false; }

private:
  IdxMouseGestureKeys& FOwner;
  bool FShiftPressed = false;
};

// Puts the gesture keyboard service in place of the inner control's current handler and
// back; nothing without an inner control.
class TdxMouseGestureKeyboardHandler {
public:
  TdxMouseGestureKeyboardHandler(IdxInnerControl* AInnerControl, IdxMouseGestureKeys& AOwner)
      : FInnerControl(AInnerControl), FOwner(AOwner) {}
  ~TdxMouseGestureKeyboardHandler() { Restore(); }
  void Install();
  void Restore();

private:
  TdxCustomKeyboardController* KeyboardController() const;

  IdxInnerControl* FInnerControl;
  IdxMouseGestureKeys& FOwner;
  IdxKeyboardHandlerService* FOldKeyboardHandler = nullptr;
  std::unique_ptr<TzaDiveDizuRectangularObjectResizeKeyboardHandlerService> FService;
};

// Shows the object's new bounds as a frame at the page in the next paints.
class TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy {
public:
  explicit TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy(IdxMouseFeedbackPainter* APainter)
      : FPainter(APainter) {}
  virtual ~TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy() = default;
  virtual void BeginVisualFeedback(const TdxRect& ABounds, TdxPageViewInfo* APageViewInfo) {
    ShowVisualFeedback(ABounds, APageViewInfo);
  }
  virtual void ShowVisualFeedback(const TdxRect& ABounds, TdxPageViewInfo* APageViewInfo);
  virtual void HideVisualFeedback();
  virtual void EndVisualFeedback() { HideVisualFeedback(); }

private:
  IdxMouseFeedbackPainter* FPainter;
};

class TzaDiveDizuRectangularObjectResizeMouseHandlerState : public TzaDiveDizuMouseCustomState,
                                                             public IdxMouseGestureKeys {
public:
  TzaDiveDizuRectangularObjectResizeMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                      TdxRectangularObjectHotZone& AHotZone,
                                                      const TzaDiveDizuHitTestResult& AInitialHitTestResult);
  ~TzaDiveDizuRectangularObjectResizeMouseHandlerState() override;

  void Start() override;
  void Finish() override;
  bool SuppressDefaultMouseWheelProcessing() override { return true; }
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseWheel(const TdxMouseEventArgs&) override {}
  void Update() override;
  void Cancel() override { GetController()->SwitchToDefaultState(); }

  const TdxRect& ObjectActualBounds() const { return FObjectActualBounds; }
  float RotationAngle() const { return FRotationAngle; }
  TdxPageViewInfo* GetPageViewInfo() const { return FPageViewInfo.Get(); }

protected:
  virtual void SetActionCursor();
  virtual void UpdateObjectProperties(const TdxPoint& APoint);
  virtual void ApplySizeChanges(IdxPictureContainerRun& AObject);
  virtual void ApplyRunChanges(TdxFloatingObjectAnchorRun&) {}
  TdxRectangularObjectHotZone& HotZone() const { return *FHotZone; }
  const TdxRect& InitialActualSizeBounds() const { return FInitialActualSizeBounds; }
  const TdxPoint& InitialOffset() const { return FInitialOffset; }
  void SetObjectActualBounds(const TdxRect& AValue) { FObjectActualBounds = AValue; }
  void SetRotationAngle(float AValue) { FRotationAngle = AValue; }

private:
  void UpdateLastLogicalPoint(const TdxPoint& APoint);
  void ShowVisualFeedback();
  // The box with its outline follows the actual-size rectangle.
  TdxRect CalculateBoxBounds() const;
  TdxRect ForceKeepOriginalAspectRatio(const TdxRect& ABounds) const;
  void CommitChanges();
  void CommitFloatingObjectChanges(TdxFloatingObjectAnchorRun& ARun);
  void CommitFloatingObjectSizeChangesCore(TdxFloatingObjectAnchorRun& ARun);
  // From the old top-left to where the rotated feedback put the new one, in layout units.
  TdxPoint CalculateOffset() const;

  // The pressed handle as the state's own, with its box and transform: the selection
  // layout may build its handles again while the gesture lasts.
  TdxReference<TdxBox> FBox;
  std::optional<TdxMatrix> FHitTestTransform;
  std::unique_ptr<TdxRectangularObjectHotZone> FHotZone;
  TdxPoint FInitialLogicalPoint;
  TdxPage* FInitialPage;
  std::unique_ptr<TzaDiveDizuRectangularObjectResizeMouseHandlerStateStrategy> FPlatformStrategy;
  TdxRect FObjectActualBounds;
  TdxReference<TdxPageViewInfo> FPageViewInfo;
  TdxPoint FInitialOffset;
  TdxMouseGestureKeyboardHandler FKeyboardHandler;
  TdxEndDocumentUpdateSubscription FEndUpdate;
  TdxPoint FLastLogicalPoint;
  TdxRect FInitialBounds;
  TdxRect FInitialActualSizeBounds;
  float FRotationAngle;
};

class TzaDiveDizuRectangularObjectRotateMouseHandlerState : public TzaDiveDizuRectangularObjectResizeMouseHandlerState {
public:
  TzaDiveDizuRectangularObjectRotateMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                      TdxRectangularObjectHotZone& AHotZone,
                                                      const TzaDiveDizuHitTestResult& AInitialHitTestResult);

protected:
  void SetActionCursor() override;
  void UpdateObjectProperties(const TdxPoint& APoint) override;
  void ApplySizeChanges(IdxPictureContainerRun&) override {}
  void ApplyRunChanges(TdxFloatingObjectAnchorRun& ARun) override;

private:
  float FInitialRotationAngle;
};

// ---- table borders ----

// A table border drag: the line follows the pointer on the press's page, the release
// writes the border through one command when it moved; Esc and the keys are the
// cancellable drag's.
class TdxResizeTableBorderMouseHandlerStateBase : public TdxCancellableDragMouseHandlerStateBase {
public:
  TdxResizeTableBorderMouseHandlerStateBase(TzaDiveDizuMouseController* AController,
                                            const TzaDiveDizuHitTestResult& AInitialHitTestResult, int32_t APosition);
  ~TdxResizeTableBorderMouseHandlerStateBase() override;

  // The row and column view infos are the start's layout: a relayout ends the drag.
  void Start() override;
  void Finish() override;
  bool GetAutoScrollEnabled() override { return false; }
  bool SuppressDefaultMouseWheelProcessing() override { return true; }
  TdxDocumentLayoutDetailsLevel GetHitTestDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Page; }
  std::shared_ptr<IdxDataObject> CreateDataObject() override { return nullptr; }
  // The nearest page's: a pointer gone past the page's edge still moves the border to
  // its limit, where a drag's strict hit would leave it short of it.
  std::unique_ptr<TzaDiveDizuHitTestResult> CalculateHitTest(const TdxPoint& APoint) override;
  void BeginVisualFeedback() override { ShowVisualFeedback(); }
  void EndVisualFeedback() override { HideVisualFeedback(); }
  void ShowVisualFeedback() override;
  void HideVisualFeedback() override;
  TdxDragDropEffects ContinueDrag(const TdxPoint& APoint, TdxDragDropEffects AAllowedEffects, IdxDataObject* ADataObject,
                                  TShiftState AShift) override;
  using TdxCancellableDragMouseHandlerStateBase::ContinueDrag;
  // The border where the last move put it, snapped once more with the release's keys.
  bool CommitDrag(const TdxPoint& APoint, TShiftState AShift, IdxDataObject* ADataObject) override;
  // Esc as in every drag; other keys do nothing, so the table the drag shows stays as it is.
  bool HandleKeyDown(TdxKeyEventArgs& AArgs) override;
  bool HandleKeyPress(TdxKeyPressEventArgs&) override { return true; }

  int32_t Position() const { return FPosition; }
  int32_t InitialPosition() const { return FInitialPosition; }

protected:
  virtual void DrawReversibleLineCore(int32_t APosition) = 0;
  // The position the pointer's layout point gives, snapped and limited.
  virtual int32_t CalculatePosition(const TdxPoint& ALogicalPoint, TShiftState AShift) = 0;
  // Runs the command that puts the border at the position.
  virtual void CommitPosition(int32_t APosition, TShiftState AShift) = 0;
  IdxMouseFeedbackPainter* FeedbackPainter() const { return GetController()->GetFeedbackPainter(); }
  // The pixel distance within which a border lands on another one, in layout units.
  int32_t SnapDistance(float ADpi) const;
  // The nearest of the sorted positions within the distance of AValue, else AValue.
  static int32_t SnapToNearest(const std::vector<int32_t>& APositions, int32_t AValue,
                               const std::function<bool(size_t)>& AShouldSnap);

private:
  TdxPage* FInitialPage;
  int32_t FInitialPosition;
  int32_t FPosition;
  bool FLineShown = false;
  TdxEndDocumentUpdateSubscription FEndUpdate;
};

class TdxResizeTableRowMouseHandlerState : public TdxResizeTableBorderMouseHandlerStateBase {
public:
  TdxResizeTableRowMouseHandlerState(TzaDiveDizuMouseController* AController,
                                     const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                     TdxTableRowViewInfoBase& ATableRow);
  int32_t SnapVertically(int32_t AY, TShiftState AShift) const;
  TdxCursor* CalculateMouseCursor(TShiftState) override;

protected:
  void DrawReversibleLineCore(int32_t AY) override;
  int32_t CalculatePosition(const TdxPoint& ALogicalPoint, TShiftState AShift) override;
  void CommitPosition(int32_t AY, TShiftState AShift) override;

private:
  TdxReference<TdxTableRowViewInfoBase> FTableRow;
  int32_t FReferenceTop;
  int32_t FMouseCursorOffset;
};

class TdxResizeTableVirtualColumnMouseHandlerState : public TdxResizeTableBorderMouseHandlerStateBase {
public:
  TdxResizeTableVirtualColumnMouseHandlerState(TzaDiveDizuMouseController* AController,
                                               const TzaDiveDizuHitTestResult& AInitialHitTestResult,
                                               std::unique_ptr<TdxVirtualTableColumn> AColumn);
  ~TdxResizeTableVirtualColumnMouseHandlerState() override;
  int32_t SnapHorizontally(int32_t AX, TShiftState AShift) const;
  TdxCursor* CalculateMouseCursor(TShiftState) override;

protected:
  void DrawReversibleLineCore(int32_t AX) override;
  int32_t CalculatePosition(const TdxPoint& ALogicalPoint, TShiftState AShift) override;
  void CommitPosition(int32_t AX, TShiftState AShift) override;

private:
  int32_t Limit(int32_t AX) const;

  std::unique_ptr<TdxVirtualTableColumn> FColumn;
  int32_t FReferenceLeft;
  int32_t FReferenceRight;
};
