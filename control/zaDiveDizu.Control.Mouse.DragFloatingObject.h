#pragma once

// Dragging a selected floating object: a semi-transparent image of it follows the
// pointer, keeping the pointer's offset to its corner; the release re-anchors and moves
// it as one undo step. The feedback is drawn inside the control's next paint.

#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectFormatting.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class TdxDocumentLayoutUnitConverter;
class TdxFloatingObjectAnchorRun;
class TdxGraphics;
class TdxSmartImage;

// The look of a floating object while it is dragged or resized, in layout units.
class TdxShadowedFloatingObjectPainter {
public:
  explicit TdxShadowedFloatingObjectPainter(const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}

  void Paint(TdxGraphics& AGraphics);
  // The content rectangle for the shape at FBounds: the same offset from the corner,
  // grown with the shape.
  TdxRect CalculateContentBounds() const;
  // Between shape and content; none when the initial bounds agree.
  std::vector<TdxRect> CalculateOutlineBands(const TdxRect& AShapeBounds, const TdxRect& AContentBounds) const;
  bool ShouldDrawImage() const { return FShadowDisplayMode == TdxResizingShadowDisplayMode::Content; }

  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }
  void SetImage(TdxSmartImage* AValue) { FImage = AValue; }
  void SetRotationAngle(float AValue) { FRotationAngle = AValue; }
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  void SetInitialShapeBounds(const TdxRect& AValue) { FInitialShapeBounds = AValue; }
  void SetInitialContentBounds(const TdxRect& AValue) { FInitialContentBounds = AValue; }
  TdxAlphaColor FillColor() const { return FFillColor; }
  void SetFillColor(TdxAlphaColor AValue) { FFillColor = AValue; }
  TdxAlphaColor OutlineColor() const { return FOutlineColor; }
  void SetOutlineColor(TdxAlphaColor AValue) { FOutlineColor = AValue; }
  float Alpha() const { return FAlpha; }
  void SetAlpha(float AValue) { FAlpha = AValue; }
  void SetShadowDisplayMode(TdxResizingShadowDisplayMode AValue) { FShadowDisplayMode = AValue; }

protected:
  void PaintCore(TdxGraphics& AGraphics);
  void DrawFeedbackShape(TdxGraphics& AGraphics, const TdxRect& AShapeBounds, TdxAlphaColor ABrushColor,
                         TdxAlphaColor AFillColor, const TdxRect& AContentBounds);
  void DrawImage(TdxGraphics& AGraphics, const TdxRect& ABounds);

private:
  const TdxDocumentLayoutUnitConverter* FUnitConverter;
  TdxSmartImage* FImage = nullptr;  // not owned
  float FRotationAngle = 0;
  TdxRect FBounds;
  TdxRect FInitialShapeBounds;
  TdxRect FInitialContentBounds;
  TdxAlphaColor FFillColor = TdxAlphaColors::Empty;
  TdxAlphaColor FOutlineColor = TdxAlphaColors::Empty;
  float FAlpha = 1.0f;
  TdxResizingShadowDisplayMode FShadowDisplayMode = TdxResizingShadowDisplayMode::Content;
};

// Where an object may go; a control with other rules answers differently.
class TdxDragFloatingObjectMouseHandlerStateCalculator {
public:
  void Init(TdxFloatingObjectAnchorRun* ARun, const TdxPoint& AOffset) {
    FAnchor = ARun;
    FLogicalPointOffset = AOffset;
  }
  bool CanDropTo(const TzaDiveDizuHitTestResult&) const { return true; }
  TdxFloatingObjectAnchorRun* Anchor() const { return FAnchor; }
  const TdxPoint& LogicalPointOffset() const { return FLogicalPointOffset; }

private:
  TdxFloatingObjectAnchorRun* FAnchor = nullptr;
  TdxPoint FLogicalPointOffset;
};

class TdxDragFloatingObjectManuallyMouseHandlerState;

// How the feedback reaches the window.
class TdxDragFloatingObjectManuallyMouseHandlerStateStrategy {
public:
  explicit TdxDragFloatingObjectManuallyMouseHandlerStateStrategy(TdxDragFloatingObjectManuallyMouseHandlerState& AState)
      : FState(AState) {}
  virtual ~TdxDragFloatingObjectManuallyMouseHandlerStateStrategy() = default;
  virtual void ShowVisualFeedbackCore(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo, TdxSmartImage* AImage) = 0;
  virtual void HideVisualFeedbackCore(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) = 0;
  virtual TdxSmartImage* CreateFeedbackImage(TdxSmartImage* AGraphic) = 0;
  virtual void BeginVisualFeedback() = 0;
  virtual void EndVisualFeedback() = 0;
  TdxDragFloatingObjectManuallyMouseHandlerState& GetState() const { return FState; }

private:
  TdxDragFloatingObjectManuallyMouseHandlerState& FState;
};

// The editing control's feedback: the window shows the painter's drawing in every paint
// until it is hidden (nothing without a window); the picture shows at 60 % opacity.
class TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy
    : public TdxDragFloatingObjectManuallyMouseHandlerStateStrategy {
public:
  static constexpr float FeedbackAlpha = 0.6f;
  using TdxDragFloatingObjectManuallyMouseHandlerStateStrategy::TdxDragFloatingObjectManuallyMouseHandlerStateStrategy;
  void ShowVisualFeedbackCore(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo, TdxSmartImage* AImage) override;
  void HideVisualFeedbackCore(const TdxRect& ABounds, TdxPageViewInfo& APageViewInfo) override;
  TdxSmartImage* CreateFeedbackImage(TdxSmartImage* AGraphic) override { return AGraphic; }
  void BeginVisualFeedback() override;
  void EndVisualFeedback() override;
  TdxShadowedFloatingObjectPainter* Painter() const { return FPainter.get(); }

private:
  IdxMouseFeedbackPainter* FeedbackPainter() const;

  std::shared_ptr<TdxShadowedFloatingObjectPainter> FPainter;
};

class TdxDragFloatingObjectManuallyMouseHandlerState : public TdxCancellableDragMouseHandlerStateBase {
public:
  static constexpr TdxPoint Unassigned{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};

  TdxDragFloatingObjectManuallyMouseHandlerState(TzaDiveDizuMouseController* AController,
                                                 const TzaDiveDizuHitTestResult& AHitTestResult);
  ~TdxDragFloatingObjectManuallyMouseHandlerState() override;

  virtual std::unique_ptr<TdxDragFloatingObjectManuallyMouseHandlerStateStrategy> CreatePlatformStrategy();
  void Start() override;
  TdxDocumentLayoutDetailsLevel GetHitTestDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::None; }
  void BeginVisualFeedback() override;
  void EndVisualFeedback() override;
  void ShowVisualFeedback() override;
  void HideVisualFeedback() override;
  TdxCursor* CalculateMouseCursor(TShiftState) override;
  std::shared_ptr<IdxDataObject> CreateDataObject() override { return nullptr; }
  // Moves the object so that its corner keeps the offset to the point: one undo step.
  bool CommitDrag(const TdxPoint& APoint, TShiftState AShift, IdxDataObject* ADataObject) override;
  TdxDragDropEffects ContinueDrag(const TdxPoint& APoint, TdxDragDropEffects AAllowedEffects, IdxDataObject* ADataObject,
                                  TShiftState AShift) override;
  using TdxCancellableDragMouseHandlerStateBase::ContinueDrag;
  // The wheel neither scrolls nor zooms while an object is dragged.
  bool SuppressDefaultMouseWheelProcessing() override { return true; }

  bool CalculateHitTestAndCurrentPoint(const TdxPoint& APoint);
  const TdxPoint& CurrentTopLeftCorner() const { return FCurrentTopLeftCorner; }
  const TdxRect& InitialShapeBounds() const { return FInitialShapeBounds; }
  const TdxRect& InitialContentBounds() const { return FInitialContentBounds; }
  TdxFloatingObjectAnchorRun* GetRun() const { return FRun; }
  float RotationAngle() const { return FRotationAngle; }
  TdxDragFloatingObjectManuallyMouseHandlerStateStrategy& PlatformStrategy() const { return *FPlatformStrategy; }

private:
  bool HasFeedback() const;

  TdxPoint FCurrentTopLeftCorner = Unassigned;
  TdxPoint FInitialLogicalClickPoint;
  TdxSmartImage* FImage = nullptr;  // the picture's, not owned
  TdxPoint FClickPointLogicalOffset;
  std::unique_ptr<TzaDiveDizuHitTestResult> FCurrentHitTestResult;
  TdxFloatingObjectAnchorRun* FRun = nullptr;
  int32_t FFloatingObjectAnchorRunIndex = -1;
  TdxPoint FOldTopLeftCorner;
  TdxRect FInitialShapeBounds;
  TdxRect FInitialContentBounds;
  int32_t FMinAffectedRunIndex = 0;
  std::unique_ptr<TdxDragFloatingObjectManuallyMouseHandlerStateStrategy> FPlatformStrategy;
  float FRotationAngle = 0;
  TdxDragFloatingObjectMouseHandlerStateCalculator FCalculator;
};
