#include "control/zaDiveDizu.Control.Mouse.DragFloatingObject.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "control/zaDiveDizu.Control.Mouse.FloatingObjectLayoutModifier.h"
#include "foundation/zaDiveDizu.Utils.Graphics.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cmath>

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

TdxRectF ToRectF(const TdxRect& ARect) {
  return TdxRectF{static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
                  static_cast<float>(ARect.Bottom)};
}

TdxAlphaColor WithAlphaScaled(TdxAlphaColor AColor, float AFactor) {
  const auto alpha = static_cast<uint32_t>(std::lround(TdxAlphaColors::Alpha(AColor) * AFactor));
  return (alpha << 24) | (AColor & 0x00FFFFFF);
}

}  // namespace

// ---- TdxShadowedFloatingObjectPainter ----

void TdxShadowedFloatingObjectPainter::Paint(TdxGraphics& AGraphics) {
  if (FRotationAngle == 0) return PaintCore(AGraphics);
  AGraphics.SaveWorldTransform();
  const TdxSmoothingMode smoothing = AGraphics.SmoothingMode();
  const TdxFinally restore([&] {
    AGraphics.SetSmoothingMode(smoothing);
    AGraphics.RestoreWorldTransform();
  });
  const float centerX = (FBounds.Left + FBounds.Right) / 2.0f;
  const float centerY = (FBounds.Top + FBounds.Bottom) / 2.0f;
  AGraphics.TranslateWorldTransform(centerX, centerY);
  AGraphics.RotateWorldTransform(FRotationAngle);
  AGraphics.TranslateWorldTransform(-centerX, -centerY);
  AGraphics.SetSmoothingMode(TdxSmoothingMode::HighQuality);
  PaintCore(AGraphics);
}

TdxRect TdxShadowedFloatingObjectPainter::CalculateContentBounds() const {
  const int32_t left = FBounds.Left + FInitialContentBounds.Left - FInitialShapeBounds.Left;
  const int32_t top = FBounds.Top + FInitialContentBounds.Top - FInitialShapeBounds.Top;
  return TdxRect::CreateSize(left, top,
                             FInitialContentBounds.Width() + FBounds.Width() - FInitialShapeBounds.Width(),
                             FInitialContentBounds.Height() + FBounds.Height() - FInitialShapeBounds.Height());
}

std::vector<TdxRect> TdxShadowedFloatingObjectPainter::CalculateOutlineBands(const TdxRect& AShapeBounds,
                                                                             const TdxRect& AContentBounds) const {
  if (FInitialShapeBounds == FInitialContentBounds) return {};
  const TdxRect& s = AShapeBounds;
  const TdxRect& c = AContentBounds;
  return {TdxRect{s.Left, s.Top, c.Left, s.Bottom}, TdxRect{c.Left, s.Top, c.Right, c.Top},
          TdxRect{c.Right, s.Top, s.Right, s.Bottom}, TdxRect{c.Left, c.Bottom, c.Right, s.Bottom}};
}

void TdxShadowedFloatingObjectPainter::PaintCore(TdxGraphics& AGraphics) {
  const TdxRect content = CalculateContentBounds();
  DrawFeedbackShape(AGraphics, FBounds, FOutlineColor, FFillColor, content);
  if (FImage && ShouldDrawImage()) DrawImage(AGraphics, content);
  const TdxGPPen frame(0x80000000, 1);
  AGraphics.DrawRectangle(&frame, ToRectF(FBounds));
}

void TdxShadowedFloatingObjectPainter::DrawFeedbackShape(TdxGraphics& AGraphics, const TdxRect& AShapeBounds,
                                                         TdxAlphaColor ABrushColor, TdxAlphaColor AFillColor,
                                                         const TdxRect& AContentBounds) {
  if (!TdxAlphaColors::IsTransparentOrEmpty(AFillColor)) {
    const TdxGPSolidBrush fill(AFillColor);
    AGraphics.FillRectangle(&fill, ToRectF(AContentBounds));
  }
  const TdxGPSolidBrush outline(ABrushColor);
  for (const TdxRect& band : CalculateOutlineBands(AShapeBounds, AContentBounds))
    AGraphics.FillRectangle(&outline, ToRectF(band));
}

void TdxShadowedFloatingObjectPainter::DrawImage(TdxGraphics& AGraphics, const TdxRect& ABounds) {
  if (FAlpha == 1.0f) return AGraphics.DrawImage(*FImage, ToRectF(ABounds));
  AGraphics.SaveClipRegion();
  const TdxFinally restore([&] { AGraphics.RestoreClipRegion(); });
  AGraphics.IntersectClipRect(ToRectF(ABounds));
  AGraphics.DrawImage(*FImage, ToRectF(ABounds), FAlpha);
}

// ---- TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy ----

void TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy::BeginVisualFeedback() {
  TdxDragFloatingObjectManuallyMouseHandlerState& state = GetState();
  FPainter = std::make_shared<TdxShadowedFloatingObjectPainter>(state.GetDocumentModel()->LayoutUnitConverter());
  FPainter->SetInitialShapeBounds(state.InitialShapeBounds());
  FPainter->SetInitialContentBounds(state.InitialContentBounds());
  FPainter->SetAlpha(FeedbackAlpha);
  if (TdxFloatingObjectAnchorRun* run = state.GetRun()) {
    FPainter->SetFillColor(WithAlphaScaled(run->GetShape().GetFillColor(), FeedbackAlpha));
    FPainter->SetOutlineColor(WithAlphaScaled(run->GetShape().GetOutlineColor(), FeedbackAlpha));
  }
}

void TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy::ShowVisualFeedbackCore(const TdxRect& ABounds,
                                                                                            TdxPageViewInfo& APageViewInfo,
                                                                                            TdxSmartImage* AImage) {
  if (!FPainter) return;
  FPainter->SetImage(AImage);
  FPainter->SetBounds(ABounds);
  FPainter->SetRotationAngle(GetState().RotationAngle());
  if (IdxMouseFeedbackPainter* feedback = FeedbackPainter()) {
    const std::shared_ptr<TdxShadowedFloatingObjectPainter> painter = FPainter;
    feedback->ShowDrawing(APageViewInfo, [painter](TdxGraphics& AGraphics) { painter->Paint(AGraphics); });
  }
  GetState().GetControl()->Redraw(TdxRefreshAction::Selection);
}

void TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy::HideVisualFeedbackCore(const TdxRect&,
                                                                                            TdxPageViewInfo&) {
  if (IdxMouseFeedbackPainter* feedback = FeedbackPainter()) feedback->Invalidate();
  GetState().GetControl()->Redraw(TdxRefreshAction::Selection);
}

void TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy::EndVisualFeedback() {
  if (FPainter)
    if (IdxMouseFeedbackPainter* feedback = FeedbackPainter()) feedback->Invalidate();
  FPainter.reset();
}

IdxMouseFeedbackPainter* TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy::FeedbackPainter() const {
  return GetState().GetController()->GetFeedbackPainter();
}

// ---- TdxDragFloatingObjectManuallyMouseHandlerState ----

TdxDragFloatingObjectManuallyMouseHandlerState::TdxDragFloatingObjectManuallyMouseHandlerState(
    TzaDiveDizuMouseController* AController, const TzaDiveDizuHitTestResult& AHitTestResult)
    : TdxCancellableDragMouseHandlerStateBase(AController) {
  const TdxFloatingObjectBox& box = *AHitTestResult.FloatingObjectBox();
  FPlatformStrategy = CreatePlatformStrategy();
  FInitialLogicalClickPoint = AHitTestResult.LogicalPoint();
  FOldTopLeftCorner = TdxPoint{box.Bounds().Left, box.Bounds().Top};
  FClickPointLogicalOffset =
      TdxPoint{FOldTopLeftCorner.X - FInitialLogicalClickPoint.X, FOldTopLeftCorner.Y - FInitialLogicalClickPoint.Y};
  FInitialShapeBounds = box.Bounds();
  FInitialContentBounds = box.ContentBounds();
  // The runs from the start of the page the drag began on may lay out anew.
  if (const TdxPage* page = GetTopLevelPage(AHitTestResult))
    FMinAffectedRunIndex = page->GetFirstPosition(*box.PieceTable()).RunIndex();
  FRotationAngle = box.RotationAngle();
}

TdxDragFloatingObjectManuallyMouseHandlerState::~TdxDragFloatingObjectManuallyMouseHandlerState() = default;

std::unique_ptr<TdxDragFloatingObjectManuallyMouseHandlerStateStrategy>
TdxDragFloatingObjectManuallyMouseHandlerState::CreatePlatformStrategy() {
  return std::make_unique<TdxWinFormsDragFloatingObjectManuallyMouseHandlerStateStrategy>(*this);
}

void TdxDragFloatingObjectManuallyMouseHandlerState::Start() {
  if (GetInnerControl()->GetIsEditable()) {
    FCurrentTopLeftCorner = Unassigned;
    TdxSelection& selection = *GetDocumentModel()->GetSelection();
    auto& pieceTable = *static_cast<TdxPieceTable*>(selection.GetPieceTable());
    const std::unique_ptr<TdxRunInfo> info = pieceTable.FindRunInfo(selection.GetNormalizedStart(), 1);
    FFloatingObjectAnchorRunIndex = info->Start().RunIndex();
    FRun = dynamic_cast<TdxFloatingObjectAnchorRun*>(pieceTable.GetRuns()->GetItem(FFloatingObjectAnchorRunIndex));
    if (FRun) {
      auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(&FRun->GetContent());
      FImage = FPlatformStrategy->CreateFeedbackImage(picture ? &picture->Image() : nullptr);
      FCalculator.Init(FRun, FClickPointLogicalOffset);
    }
  }
  TdxCancellableDragMouseHandlerStateBase::Start();
}

bool TdxDragFloatingObjectManuallyMouseHandlerState::CalculateHitTestAndCurrentPoint(const TdxPoint& APoint) {
  TzaDiveDizuView& view = *GetController()->GetActiveView();
  SetPageViewInfo(view.GetPageViewInfoFromPoint(APoint, false));
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(GetActivePieceTable());
  request.PhysicalPoint = APoint;
  request.Accuracy = TdxHitTestAccuracies{};
  request.DetailsLevel = TLevel::Column;
  FCurrentHitTestResult = view.HitTestCore(request, false);
  if (!FCurrentHitTestResult) return false;
  const TdxPoint& hit = FCurrentHitTestResult->LogicalPoint();
  FCurrentTopLeftCorner = TdxPoint{hit.X + FClickPointLogicalOffset.X, hit.Y + FClickPointLogicalOffset.Y};
  return true;
}

TdxDragDropEffects TdxDragFloatingObjectManuallyMouseHandlerState::ContinueDrag(const TdxPoint& APoint,
                                                                                TdxDragDropEffects AAllowedEffects,
                                                                                IdxDataObject*, TShiftState) {
  if (!FRun || !CalculateHitTestAndCurrentPoint(APoint)) return {TdxDragDropEffect::None};
  HideVisualFeedback();
  ShowVisualFeedback();
  return AAllowedEffects & TdxDragDropEffects{TdxDragDropEffect::Move};
}

bool TdxDragFloatingObjectManuallyMouseHandlerState::CommitDrag(const TdxPoint& APoint, TShiftState, IdxDataObject*) {
  if (!FRun || !static_cast<TdxPieceTable*>(FRun->GetPieceTable())->CanEditSelection()) return false;
  if (!GetInnerControl()->GetIsEditable() || !CalculateHitTestAndCurrentPoint(APoint)) return false;
  HideVisualFeedback();
  IzaDiveDizuControl& control = *GetControl();
  control.BeginUpdate();
  const TdxFinally endUpdate([&] { control.EndUpdate(); });
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  const float scale = GetController()->GetActiveView()->GetScaleFactor();
  const TdxPoint physical{APoint.X + static_cast<int32_t>(std::lround(FClickPointLogicalOffset.X * scale)),
                          APoint.Y + static_cast<int32_t>(std::lround(FClickPointLogicalOffset.Y * scale))};
  TdxFloatingObjectLayoutModifier modifier(&control, FFloatingObjectAnchorRunIndex, FRun);
  modifier.SetOldTopLeftCorner(FOldTopLeftCorner);
  modifier.SetCurrentTopLeftCorner(FCurrentTopLeftCorner);
  modifier.SetMinAffectedRunIndex(FMinAffectedRunIndex);
  modifier.Commit(physical);
  FRun->Select();
  return true;
}

bool TdxDragFloatingObjectManuallyMouseHandlerState::HasFeedback() const {
  return FCurrentTopLeftCorner != Unassigned && GetPageViewInfo() && FCurrentHitTestResult;
}

void TdxDragFloatingObjectManuallyMouseHandlerState::ShowVisualFeedback() {
  if (!HasFeedback()) return;
  const TdxRect bounds = TdxRect::CreateSize(FCurrentTopLeftCorner.X, FCurrentTopLeftCorner.Y,
                                             FInitialShapeBounds.Width(), FInitialShapeBounds.Height());
  FPlatformStrategy->ShowVisualFeedbackCore(bounds, *GetPageViewInfo(), FImage);
}

void TdxDragFloatingObjectManuallyMouseHandlerState::HideVisualFeedback() {
  if (HasFeedback()) FPlatformStrategy->HideVisualFeedbackCore(TdxRect{}, *GetPageViewInfo());
}

void TdxDragFloatingObjectManuallyMouseHandlerState::BeginVisualFeedback() { FPlatformStrategy->BeginVisualFeedback(); }
void TdxDragFloatingObjectManuallyMouseHandlerState::EndVisualFeedback() { FPlatformStrategy->EndVisualFeedback(); }

TdxCursor* TdxDragFloatingObjectManuallyMouseHandlerState::CalculateMouseCursor(TShiftState) {
  return TdxCursor::Of(TzaDiveDizuCursors::Default());
}
