#include "layout/zaDiveDizu.LayoutEngine.SelectionLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "platform/Platform.Graphics.h"
#include "platform/Platform.KeyboardState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Left and top inclusive, right and bottom exclusive.
bool RectContains(const TdxRect& ARect, const TdxPoint& APoint) {
  return APoint.X >= ARect.Left && APoint.X < ARect.Right && APoint.Y >= ARect.Top && APoint.Y < ARect.Bottom;
}

constexpr int32_t HotZoneSizeInDocuments = 24;
constexpr int32_t ExtendedBoundsMargin = 75;
constexpr int32_t AnchorMarkSize = 30;

// Grows ABounds to at least AMinimum in both directions, keeping it centred.
TdxRect EnsureMinimumSize(TdxRect ABounds, int32_t AMinimum) {
  if (const int32_t d = AMinimum - ABounds.Width(); d > 0) {
    ABounds.Left -= d / 2;
    ABounds.Right = ABounds.Left + AMinimum;
  }
  if (const int32_t d = AMinimum - ABounds.Height(); d > 0) {
    ABounds.Top -= d / 2;
    ABounds.Bottom = ABounds.Top + AMinimum;
  }
  return ABounds;
}

// The size of 10 screen pixels: a handle is never smaller to aim at.
constexpr int32_t MinHotZoneSizeInPixels = 10;

}  // namespace

// ---- hot zones ----

TdxPoint TdxHotZone::TransformPoint(const TdxPoint& APoint) const {
  if (!FHitTestTransform) return APoint;
  const TdxPointF p = FHitTestTransform->Map(TdxPointF{static_cast<float>(APoint.X), static_cast<float>(APoint.Y)});
  return {static_cast<int32_t>(std::lround(p.X)), static_cast<int32_t>(std::lround(p.Y))};
}

TdxRect TdxHotZone::CalculateActualBounds(const TdxDocumentLayoutUnitConverter& AUnitConverter, float AScaleFactor,
                                          float ADpiX) const {
  const int32_t minimum = AUnitConverter.PixelsToLayoutUnits(MinHotZoneSizeInPixels, ADpiX * AScaleFactor);
  const bool enlarged = FGestureStateIndicator && FGestureStateIndicator->UseEnlargedHotZones();
  return EnsureMinimumSize(enlarged ? FExtendedBounds : FBounds, minimum);
}

bool TdxHotZone::HitTest(const TdxPoint& APoint, const TdxDocumentLayoutUnitConverter& AUnitConverter,
                         float AScaleFactor, float ADpi) const {
  return RectContains(CalculateActualBounds(AUnitConverter, AScaleFactor, ADpi), TransformPoint(APoint));
}

bool TdxRectangularObjectHotZone::GetCanKeepAspectRatio() const {
  // A floating object's run lies in the story of its anchor.
  const auto* floating = dynamic_cast<const TdxFloatingObjectBox*>(FBox);
  const TdxCustomPieceTable* pieceTable = floating ? floating->PieceTable() : FPieceTable;
  TdxRunBase* run = pieceTable ? FBox->GetRun(*pieceTable) : nullptr;
  const auto* picture = dynamic_cast<const IdxPictureContainerRun*>(run);
  const bool locked = picture ? picture->GetLockAspectRatio() : true;
  return locked != IsModifierKeyDown(TShiftStateItem::Shift);
}

TdxRect TdxRectangularObjectHotZone::CreateValidBoxBounds(const TdxPoint& APoint) const {
  return CreateValidBoxBoundsCore(TransformPoint(APoint));
}

TdxPoint TdxRectangularObjectHotZone::CalculateOffset(const TdxPoint& APoint) const {
  return CalculateOffsetCore(TransformPoint(APoint));
}

TdxRect TdxRectangularObjectHotZone::ForceKeepOriginalAspectRatio(const TdxRect& ABounds,
                                                                  const TdxSize& AOriginalSize) const {
  if (!GetCanKeepAspectRatio() || AOriginalSize.cx <= 0 || AOriginalSize.cy <= 0) return ABounds;
  const double widthPercent = std::max(ABounds.Width() * 100.0 / AOriginalSize.cx, 1.0);
  const double heightPercent = std::max(ABounds.Height() * 100.0 / AOriginalSize.cy, 1.0);
  if (heightPercent >= widthPercent) {
    const auto width = static_cast<int32_t>(std::nearbyint(heightPercent * AOriginalSize.cx / 100));
    return ForceKeepOriginalAspectRatio(ABounds, width, ABounds.Height());
  }
  const auto height = static_cast<int32_t>(std::nearbyint(widthPercent * AOriginalSize.cy / 100));
  return ForceKeepOriginalAspectRatio(ABounds, ABounds.Width(), height);
}

TdxPoint TdxRectangularObjectRotationHotZone::CalculateOffsetCore(const TdxPoint& APoint) const {
  const TdxRect bounds = Bounds();
  return {bounds.Left + bounds.Width() / 2 - APoint.X, bounds.Top + bounds.Height() / 2 - APoint.Y};
}

TdxResizeHandleEdges ResizeHandleEdges(TdxResizeHandle AHandle) {
  // In the order of TdxResizeHandle: left, top, right, bottom.
  static constexpr std::array<TdxResizeHandleEdges, 8> Edges{{
      {true, true, false, false},   // TopLeft
      {false, true, true, false},   // TopRight
      {true, false, false, true},   // BottomLeft
      {false, false, true, true},   // BottomRight
      {false, true, false, false},  // TopMiddle
      {false, false, false, true},  // BottomMiddle
      {true, false, false, false},  // MiddleLeft
      {false, false, true, false},  // MiddleRight
  }};
  return Edges[static_cast<size_t>(AHandle)];
}

bool TdxRectangularObjectResizeHotZoneBase::GetCanKeepAspectRatio() const {
  return ResizeHandleEdges(FHandle).IsCorner() && TdxRectangularObjectHotZone::GetCanKeepAspectRatio();
}

TdxRect TdxRectangularObjectResizeHotZoneBase::CreateValidBoxBoundsCore(const TdxPoint& APoint) const {
  const TdxResizeHandleEdges edges = ResizeHandleEdges(FHandle);
  const TdxRect box = BoxBounds();
  return {edges.Left ? std::min(APoint.X, box.Right - 1) : box.Left,
          edges.Top ? std::min(APoint.Y, box.Bottom - 1) : box.Top,
          edges.Right ? std::max(APoint.X, box.Left + 1) : box.Right,
          edges.Bottom ? std::max(APoint.Y, box.Top + 1) : box.Bottom};
}

TdxPoint TdxRectangularObjectResizeHotZoneBase::CalculateOffsetCore(const TdxPoint& APoint) const {
  const TdxResizeHandleEdges edges = ResizeHandleEdges(FHandle);
  const TdxRect box = BoxBounds();
  const int32_t dx = edges.Left ? box.Left - APoint.X : edges.Right ? box.Right - APoint.X : 0;
  const int32_t dy = edges.Top ? box.Top - APoint.Y : edges.Bottom ? box.Bottom - APoint.Y : 0;
  return {dx, dy};
}

// The corner opposite the handle stays put; an edge-middle handle keeps no proportions.
TdxRect TdxRectangularObjectResizeHotZoneBase::ForceKeepOriginalAspectRatio(const TdxRect& ABounds, int32_t AWidth,
                                                                            int32_t AHeight) const {
  const TdxResizeHandleEdges edges = ResizeHandleEdges(FHandle);
  if (!edges.IsCorner()) return ABounds;
  const int32_t left = edges.Left ? ABounds.Right - AWidth : ABounds.Left;
  const int32_t top = edges.Top ? ABounds.Bottom - AHeight : ABounds.Top;
  return TdxRect::CreateSize(left, top, AWidth, AHeight);
}

// ---- the view's selection layouts ----

// ---- row items ----

bool TdxRowSelectionLayoutBase::HitTest(int32_t, const TdxPoint& ALogicalPoint) {
  return RectContains(FBounds, ALogicalPoint);
}

bool TdxRowSelectionLayout::Update() {
  const TdxRect start = FStart->Character()->Bounds();
  const TdxRect end = FEnd->Character()->Bounds();
  SetBounds({start.Left, start.Top, end.Right, end.Bottom});
  return true;
}

bool TdxEntireRowSelectionLayout::Update() {
  const TdxRow& row = *FStart->Row();
  const TdxRect bounds = row.Bounds();
  const TdxBoxCollection& boxes = row.Boxes();
  const int32_t left = boxes.GetCount() > 0 ? boxes.GetItem(0)->Bounds().Left : bounds.Left;
  const int32_t right = boxes.GetCount() > 0 ? boxes.GetItem(boxes.GetCount() - 1)->Bounds().Right : bounds.Right;
  SetBounds({left, bounds.Top, right, bounds.Bottom});
  return true;
}

// ---- rectangular-object items ----

TdxRectangularObjectSelectionLayoutBase::TdxRectangularObjectSelectionLayoutBase(IdxSelectionLayoutView* AView,
                                                                                 TdxCustomPieceTable* APieceTable,
                                                                                 int32_t AStart, TdxBox* ABox)
    : FView(AView),
      FBox(ABox),
      FLogStart(AStart),
      FLogEnd(AStart + 1),
      FPieceTable(APieceTable),
      FUnitConverter(&AView->GetDocumentModel()->LayoutUnitConverter()) {}

bool TdxFloatingObjectAnchorSelectionLayout::HitTest(int32_t, const TdxPoint& ALogicalPoint) {
  return RectContains(FAnchorBounds, ALogicalPoint);
}

std::shared_ptr<TdxResizableRectangularObjectSelectionLayout> TdxRectangularObjectSelectionLayout::CreateResizableLayout(
    IdxSelectionLayoutView* AView, TdxBox* ABox, int32_t AStart, TdxCustomPieceTable* APieceTable) {
  return std::make_shared<TdxResizableRectangularObjectSelectionLayout>(AView, APieceTable, AStart, ABox);
}

void TdxRectangularObjectSelectionLayout::Draw(IdxSelectionPainter& ASelectionPainter) {
  ASelectionPainter.Draw(*this);
  if (FAnchor) FAnchor->Draw(ASelectionPainter);
}

bool TdxRectangularObjectSelectionLayout::Update() {
  FAnchor.reset();
  return true;
}

bool TdxRectangularObjectSelectionLayout::HitTest(int32_t, const TdxPoint&) { throw TdxNotImplementedException(); }

TdxResizableRectangularObjectSelectionLayout::TdxResizableRectangularObjectSelectionLayout(
    IdxSelectionLayoutView* AView, TdxCustomPieceTable* APieceTable, int32_t AStart, TdxBox* ABox)
    : TdxRectangularObjectSelectionLayout(AView, APieceTable, AStart, ABox),
      FHotZoneSize(AlignSizeToPixel(UnitConverter().DocumentsToLayoutUnits(HotZoneSizeInDocuments))) {}

int32_t TdxResizableRectangularObjectSelectionLayout::AlignSizeToPixel(int32_t ALayoutSize) const {
  const float dpi = View()->GetDocumentModel()->ScreenDpi();
  int32_t pixels = UnitConverter().LayoutUnitsToPixels(ALayoutSize, dpi);
  if (pixels % 2 == 0) ++pixels;
  return UnitConverter().PixelsToLayoutUnits(pixels, dpi);
}

TdxRect TdxResizableRectangularObjectSelectionLayout::CalculateExtendedBounds(const TdxRect& ABounds) {
  return {ABounds.Left - ExtendedBoundsMargin, ABounds.Top - ExtendedBoundsMargin,
          ABounds.Right + ExtendedBoundsMargin, ABounds.Bottom + ExtendedBoundsMargin};
}

void TdxResizableRectangularObjectSelectionLayout::AddHotZone(std::unique_ptr<TdxHotZone> AHotZone,
                                                              const TdxRect& ABounds) {
  AHotZone->SetBounds(ABounds);
  AHotZone->SetExtendedBounds(CalculateExtendedBounds(ABounds));
  AHotZone->SetHitTestTransform(HitTestTransform());
  AHotZone->SetGestureStateIndicator(View()->GetGestureStateIndicator());
  View()->AddHotZone(std::move(AHotZone));
}

std::unique_ptr<TdxFloatingObjectAnchorSelectionLayout>
TdxResizableRectangularObjectSelectionLayout::TryCreateAnchorSelectionItem() {
  const auto* box = dynamic_cast<const TdxFloatingObjectBox*>(Box());
  if (!box) return nullptr;
  TdxDocumentLayoutPosition position(&View()->DocumentLayout(), box->PieceTable(), LogStart());
  if (!position.Update(View()->DocumentLayout().Pages(), TdxDocumentLayoutDetailsLevel::Row) || !position.Row())
    return nullptr;
  auto anchor = std::make_unique<TdxFloatingObjectAnchorSelectionLayout>(View(), PieceTable(), LogStart(), Box());
  const TdxRow& row = *position.Row();
  const TdxRect corner = row.Boxes().GetCount() > 0 ? row.Boxes().GetItem(0)->Bounds() : row.Bounds();
  anchor->SetAnchorBounds(TdxRect::CreateSize(corner.Left, corner.Top, AnchorMarkSize, AnchorMarkSize));
  return anchor;
}

bool TdxResizableRectangularObjectSelectionLayout::Update() {
  if (!TdxRectangularObjectSelectionLayout::Update()) return false;
  const auto* floating = dynamic_cast<const TdxFloatingObjectBox*>(Box());
  TdxRect bounds = floating ? floating->GetActualSizeBounds() : Box()->Bounds();
  if (auto anchor = TryCreateAnchorSelectionItem()) {
    anchor->Update();
    SetAnchor(std::move(anchor));
  }
  bounds = EnsureMinimumSize(bounds, 3 * FHotZoneSize);
  const int32_t handle = AlignSizeToPixel(FHotZoneSize * 6 / 5);
  IdxGestureStateIndicator* indicator = View()->GetGestureStateIndicator();
  const int32_t centerX = bounds.Left + bounds.Width() / 2;
  const int32_t centerY = bounds.Top + bounds.Height() / 2;
  if (floating) {
    auto rotation = std::make_unique<TdxRectangularObjectRotationHotZone>(Box(), indicator, PieceTable());
    rotation->SetLineEnd({centerX, bounds.Top});
    AddHotZone(std::move(rotation), RectangleFromCenter(centerX, bounds.Top - 2 * handle, handle));
  }
  const auto add = [&]<class THotZone>(int32_t AX, int32_t AY) {
    AddHotZone(std::make_unique<THotZone>(Box(), indicator, PieceTable()), RectangleFromCenter(AX, AY, handle));
  };
  add.operator()<TdxRectangularObjectTopLeftHotZone>(bounds.Left, bounds.Top);
  add.operator()<TdxRectangularObjectTopRightHotZone>(bounds.Right - 1, bounds.Top);
  add.operator()<TdxRectangularObjectBottomLeftHotZone>(bounds.Left, bounds.Bottom - 1);
  add.operator()<TdxRectangularObjectBottomRightHotZone>(bounds.Right - 1, bounds.Bottom - 1);
  add.operator()<TdxRectangularObjectTopMiddleHotZone>(centerX, bounds.Top);
  add.operator()<TdxRectangularObjectBottomMiddleHotZone>(centerX, bounds.Bottom - 1);
  add.operator()<TdxRectangularObjectMiddleLeftHotZone>(bounds.Left, centerY);
  add.operator()<TdxRectangularObjectMiddleRightHotZone>(bounds.Right - 1, centerY);
  return true;
}
