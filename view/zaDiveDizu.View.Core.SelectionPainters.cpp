/*
 * Draws the items of a selection: a fill for a text row, a frame or fill with handles for an
 * object, and a glyph for an anchor. Handles come back to the painter as a visitor, and the Visit
 * overloads choose shape and colour before DrawHotZoneShape paints them. Rotation is applied to
 * the world transform for the whole object, with the previous transform kept on a stack, so each
 * successful push needs its pop.
 */
#include "view/zaDiveDizu.View.Core.SelectionPainters.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cmath>

namespace {

// Puts a saved render mode back, also when drawing raises.
class TRenderModesScope {
public:
  // The old modes are read in the initializer list, before the body overwrites them.
  explicit TRenderModesScope(TdxGraphics& AGraphics)
      : FGraphics(AGraphics), FSmoothing(AGraphics.SmoothingMode()), FPixelOffset(AGraphics.PixelOffsetMode()) {
    AGraphics.SetSmoothingMode(TdxSmoothingMode::HighQuality);
    AGraphics.SetPixelOffsetMode(TdxPixelOffsetMode::HighQuality);
  }
  ~TRenderModesScope() {
    FGraphics.SetPixelOffsetMode(FPixelOffset);
    FGraphics.SetSmoothingMode(FSmoothing);
  }
  TRenderModesScope(const TRenderModesScope&) = delete;
  TRenderModesScope& operator=(const TRenderModesScope&) = delete;

private:
  TdxGraphics& FGraphics;
  TdxSmoothingMode FSmoothing;
  TdxPixelOffsetMode FPixelOffset;
};

TdxRectF ToRectF(const TdxRect& R) {
  return {static_cast<float>(R.Left), static_cast<float>(R.Top), static_cast<float>(R.Right),
          static_cast<float>(R.Bottom)};
}

// Whole units: a width of 5 puts the centre 2 from the left edge.
TdxPoint CenterOf(const TdxRect& R) { return {R.Left + R.Width() / 2, R.Top + R.Height() / 2}; }

// The hot zones of the selection item drawn last: the handles belong to it.
TdxHotZoneCollection* LastHotZones(IdxSelectionLayoutView* AView) {
  auto* view = dynamic_cast<TzaDiveDizuView*>(AView);
  // A view of another class or an empty selection has no handles to draw.
  if (!view || view->SelectionLayout().Count() == 0) return nullptr;
  TdxSelectionLayout& layout = view->SelectionLayout();
  return &layout.GetItem(layout.Count() - 1).HotZones();
}

}  // namespace

// ---- office selection painter ----

TdxOfficeSelectionPainter::~TdxOfficeSelectionPainter() = default;

// The gradient spans ABounds, so a brush fits just the handle it was made for and is not kept for
// the next one.
std::unique_ptr<TdxGPBrush> TdxOfficeSelectionPainter::CreateFillBrush(const TdxRect& ABounds, TdxAlphaColor AColor) {
  auto brush = std::make_unique<TdxLinearGradientBrush>(ABounds, AColor, TdxAlphaColors::White,
                                                        TdxLinearGradientMode::Vertical);
  brush->SetSigmaBellShape(1.0f, 0.5f);
  return brush;
}

void TdxOfficeSelectionPainter::DrawHotZoneShape(const TdxRect& ABounds, TdxAlphaColor AColor, TShape AShape) {
  TRenderModesScope modes(FGraphics);
  const auto brush = CreateFillBrush(ABounds, AColor);
  const TdxGPPen pen(HotZoneBorderColor, 1);
  const TdxRectF bounds = ToRectF(ABounds);
  if (AShape == TShape::Ellipse) {
    // The fill goes first, so that the border lies over its edge.
    FGraphics.FillEllipse(brush.get(), bounds);
    FGraphics.DrawEllipse(&pen, bounds);
  } else {
    FGraphics.FillRectangle(brush.get(), bounds);
    FGraphics.DrawRectangle(&pen, bounds);
  }
}

void TdxOfficeSelectionPainter::DrawRectangularHotZone(const TdxRect& ABounds, TdxAlphaColor AColor) {
  DrawHotZoneShape(ABounds, AColor, TShape::Rectangle);
}

void TdxOfficeSelectionPainter::DrawEllipticHotZone(const TdxRect& ABounds, TdxAlphaColor AColor) {
  DrawHotZoneShape(ABounds, AColor, TShape::Ellipse);
}

bool TdxOfficeSelectionPainter::TryPushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) {
  // 0, 360 and -720 all end here with the stack untouched.
  if (std::fmod(AAngleInDegrees, 360.0f) == 0) return false;
  // PopTransform restores this copy instead of turning back, so no rounding error stays in the
  // transform.
  FTransformsStack.push_back(FGraphics.WorldTransform());
  const auto cx = static_cast<float>(ACenter.X);
  const auto cy = static_cast<float>(ACenter.Y);
  // Moves the centre to the origin, turns, and moves it back, so that the centre keeps its place.
  const TdxMatrix rotation =
      TdxMatrix::Translation(-cx, -cy).Then(TdxMatrix::Rotation(AAngleInDegrees)).Then(TdxMatrix::Translation(cx, cy));
  FGraphics.MultiplyWorldTransform(rotation, true);
  return true;
}

void TdxOfficeSelectionPainter::PopTransform() {
  // Needs an entry on the stack, which is why callers keep the result of TryPushRotationTransform.
  FGraphics.SetWorldTransform(FTransformsStack.back());
  FTransformsStack.pop_back();
}

// ---- the editor's selection painter ----

void TzaDiveDizuSelectionPainter::Draw(TdxRowSelectionLayoutBase& ARowSelection) {
  FillRectangle(ARowSelection.Bounds());
}

void TzaDiveDizuSelectionPainter::Draw(TdxRectangularObjectSelectionLayout& AObjectSelection) {
  const TdxRect bounds = AObjectSelection.Box()->GetActualSizeBounds();
  const bool rotated = TryPushRotationTransform(CenterOf(bounds), GetBoxEffectiveRotationAngle(*AObjectSelection.Box()));
  try {
    // A resizable object keeps its content in view inside a frame; another one is covered by the
    // same fill as text.
    if (AObjectSelection.GetResizable())
      DrawRectangle(bounds);
    else
      FillRectangle(bounds);
    // Drawn before the rotation is taken off, so the handles turn with the frame. They are those
    // of the view's last selection item, whichever object is being drawn.
    if (TdxHotZoneCollection* hotZones = LastHotZones(AObjectSelection.View()))
      for (int32_t i = 0; i < hotZones->Count(); ++i) DrawHotZone(*hotZones->GetItem(i));
  } catch (...) {
    // Without this, later drawing on the same graphics would stay turned and the stack would keep
    // an extra entry.
    if (rotated) PopTransform();
    throw;
  }
  if (rotated) PopTransform();
}

void TzaDiveDizuSelectionPainter::Draw(TdxFloatingObjectAnchorSelectionLayout& AAnchorSelection) {
  const TdxCustomDocumentModel& model = *AAnchorSelection.View()->GetDocumentModel();
  const TdxDocumentLayoutUnitConverter& converter = AAnchorSelection.UnitConverter();
  const float dpiX = model.ScreenDpiX();
  const float dpiY = model.ScreenDpiY();
  // On a whole pixel, so that the glyph is not smeared.
  const TdxPoint corner{AAnchorSelection.AnchorBounds().Left, AAnchorSelection.AnchorBounds().Top};
  const TdxPoint anchor = converter.PixelsToLayoutUnits(converter.LayoutUnitsToPixels(corner, dpiX, dpiY), dpiX, dpiY);
  TdxSmartImage& image = AnchorImage();
  // The image's size is in pixels and has to be in layout units, like the anchor, before the two
  // are combined.
  const TdxSize size = converter.PixelsToLayoutUnits(image.Size(), dpiX, dpiY);
  // The glyph hangs to the left of the anchor: with anchor.X at 300 and a width of 20 it covers
  // 280 to 300.
  Graphics().DrawImage(image, ToRectF({anchor.X - size.cx, anchor.Y, anchor.X, anchor.Y + size.cy}), 1);
}

void TzaDiveDizuSelectionPainter::Visit(TdxRectangularObjectRotationHotZone& AHotZone) {
  // The line runs to the handle's centre, so it is drawn before the ellipse that covers its end.
  DrawLine(CenterOf(AHotZone.Bounds()), AHotZone.LineEnd());
  DrawEllipticHotZone(AHotZone.Bounds(), HotZoneRotationGradientColor);
}

void TzaDiveDizuSelectionPainter::Visit(TdxRectangularObjectResizeHotZoneBase& AHotZone) {
  // Corner handles are round, those in the middle of a side rectangular.
  if (ResizeHandleEdges(AHotZone.Handle()).IsCorner())
    DrawEllipticHotZone(AHotZone.Bounds(), HotZoneGradientColor);
  else
    DrawRectangularHotZone(AHotZone.Bounds(), HotZoneGradientColor);
}

TdxSmartImage& TzaDiveDizuSelectionPainter::AnchorImage() {
  // Made at the first call; the language lets one thread initialize it while others wait.
  static const std::unique_ptr<TdxSmartImage> Image = CreateImageFromResource(u"DXRECANCHOR");
  return *Image;
}
