/*
 * Turns drawing calls in page units into calls on an IdxCanvasDevice, passing along the current
 * clip and a matrix that joins the world transform with the page unit and scale. Clip and world
 * transform can be restored from stacks, while render modes go to the device as soon as they are
 * set. DcTransform is a separate mapping with window and viewport, used by LPtoDP and not part of
 * the drawing matrix. Metafiles are played back through the canvas itself.
 */
#include "platform/Platform.Canvas.h"

#include "platform/Platform.MetafilePlayer.h"

#include <cmath>

namespace {

[[noreturn]] void RaiseInvalidParameter() {
  throw EPlatformGraphicsError(u"InvalidParameter");
}

// Raises before the device is reached; the callers can then use the reference without a check of
// their own.
template <class T>
const T& Checked(const T* AValue) {
  if (!AValue) RaiseInvalidParameter();
  return *AValue;
}

void CheckPoints(const std::vector<TdxPointF>& APoints) {
  if (APoints.empty()) RaiseInvalidParameter();
}

// The corners follow the outline; in another order the polygon's edges would cross.
std::vector<TdxPointF> Corners(const TdxRectF& ARect) {
  return {{ARect.Left, ARect.Top}, {ARect.Right, ARect.Top}, {ARect.Right, ARect.Bottom}, {ARect.Left, ARect.Bottom}};
}

// Logical units per inch of the fixed mapping modes (low metric to twips).
constexpr double FixedModeUnitsPerInch[] = {254, 2540, 100, 1000, 1440};

}  // namespace

void TdxGPPen::SetDashPattern(std::vector<float> AValue) {
  // An empty pattern changes nothing, so the pen keeps its present style.
  if (AValue.empty()) return;
  FData.DashPattern = std::move(AValue);
  FData.DashStyle = TdxDashStyle::Custom;
}

TdxBrushData TdxGPTextureBrush::Data() const {
  TdxBrushData brush;
  brush.Kind = TdxBrushData::TKind::Texture;
  brush.Texture = FTexture;
  brush.Bounds = FTile;
  return brush;
}

TdxBrushData TdxGPHatchBrush::Data() const {
  TdxBrushData brush = TdxBrushData::Solid(FForeColor);
  brush.Kind = TdxBrushData::TKind::Hatch50;
  brush.EndColor = FBackColor;
  return brush;
}

TdxGPCanvas::TdxGPCanvas(std::shared_ptr<IdxCanvasDevice> ADevice) : FDevice(std::move(ADevice)) {
  if (!FDevice) RaiseInvalidParameter();
}

void TdxGPCanvas::MultiplyWorldTransform(const TdxMatrix& AMatrix, bool APrepend) {
  // A.Then(B) applies A first. With a world scale of 2 and a translation by 10, the point 1 goes
  // to (1 + 10) * 2 = 22 when prepended and to 1 * 2 + 10 = 12 when appended.
  FWorldTransform = APrepend ? AMatrix.Then(FWorldTransform) : FWorldTransform.Then(AMatrix);
}

void TdxGPCanvas::TranslateWorldTransform(float ADX, float ADY, bool APrepend) {
  MultiplyWorldTransform(TdxMatrix::Translation(ADX, ADY), APrepend);
}

void TdxGPCanvas::RotateWorldTransform(float AAngle, bool APrepend) {
  MultiplyWorldTransform(TdxMatrix::Rotation(AAngle), APrepend);
}

void TdxGPCanvas::SetSmoothingMode(TdxSmoothingMode AValue) {
  // The modes are kept as one set and sent whole, so changing one leaves the others as they were.
  FRenderModes.Smoothing = AValue;
  FDevice->SetRenderModes(FRenderModes);
}

void TdxGPCanvas::SetPixelOffsetMode(TdxPixelOffsetMode AValue) {
  FRenderModes.PixelOffset = AValue;
  FDevice->SetRenderModes(FRenderModes);
}

void TdxGPCanvas::SetRasterOperation(TdxRasterOperation AValue) {
  FRenderModes.RasterOperation = AValue;
  FDevice->SetRenderModes(FRenderModes);
}

// At 96 dpi a point is 1.33 pixels, a document unit 0.32 and a millimeter about 3.78.
float TdxGPCanvas::PixelsPerUnit(TdxGraphicUnit AUnit, float ADpi) const {
  switch (AUnit) {
    case TdxGraphicUnit::guPoint: return ADpi / 72;
    case TdxGraphicUnit::guInch: return ADpi;
    case TdxGraphicUnit::guDocument: return ADpi / 300;
    case TdxGraphicUnit::guMillimeter: return ADpi / 25.4f;
    default:  // world, display and pixel units are device pixels
      return 1;
  }
}

TdxMatrix TdxGPCanvas::DeviceTransform() const {
  // The world transform comes first, so its translations are in page units and get scaled as well:
  // on a page in points at 144 dpi, a shift of 72 moves by 144 pixels.
  return FWorldTransform.Then(
      TdxMatrix::Scaling(PixelsPerUnit(FPageUnit, DpiX()) * FPageScale, PixelsPerUnit(FPageUnit, DpiY()) * FPageScale));
}

TdxRectF TdxGPCanvas::ClipBounds() const {
  // The clip is kept in device pixels and mapped back to world units. A transform without an
  // inverse, such as a scale of 0, gives an empty rectangle.
  const std::optional<TdxMatrix> toWorld = DeviceTransform().Inverted();
  return toWorld ? toWorld->MapRect(FClip.Bounds()) : TdxRectF{};
}

void TdxGPCanvas::RestoreClipRegion() {
  // A restore without a matching save is ignored.
  if (FClipStack.empty()) return;
  FClip = std::move(FClipStack.back());
  FClipStack.pop_back();
}

void TdxGPCanvas::RestoreWorldTransform() {
  if (FTransformStack.empty()) return;
  FWorldTransform = FTransformStack.back();
  FTransformStack.pop_back();
}

TdxMatrix TdxGPCanvas::DcTransform() const {
  double scaleX = 1, scaleY = 1;
  if (FMapMode == 7 || FMapMode == 8) {
    // Viewport over window: a window of 200 by 100 shown in a viewport of 400 by 300 gives scales
    // 2 and 3, which mode 7 reduces to 2 on both axes. A window extent of 0 counts as scale 1
    // rather than dividing by zero.
    scaleX = FWindowExt.cx ? static_cast<double>(FViewportExt.cx) / FWindowExt.cx : 1;
    scaleY = FWindowExt.cy ? static_cast<double>(FViewportExt.cy) / FWindowExt.cy : 1;
    if (FMapMode == 7) {  // isotropic: the smaller scale on both axes, signs kept
      const double scale = std::min(std::abs(scaleX), std::abs(scaleY));
      scaleX = std::copysign(scale, scaleX);
      scaleY = std::copysign(scale, scaleY);
    }
  } else if (FMapMode >= 2 && FMapMode <= 6) {
    // Mode 2 takes the table's first entry, so 254 units cover 96 pixels at 96 dpi. The vertical
    // scale is negative because y grows upwards in these modes.
    scaleX = DpiX() / FixedModeUnitsPerInch[FMapMode - 2];
    scaleY = -DpiY() / FixedModeUnitsPerInch[FMapMode - 2];
  }
  // The order matters: the window origin moves to zero, then the scale applies, then the viewport
  // origin is added. With origins 10 and 5 and a scale of 2, 30 becomes (30 - 10) * 2 + 5 = 45.
  return TdxMatrix::Translation(static_cast<float>(-FWindowOrg.X), static_cast<float>(-FWindowOrg.Y))
      .Then(TdxMatrix::Scaling(static_cast<float>(scaleX), static_cast<float>(scaleY)))
      .Then(TdxMatrix::Translation(static_cast<float>(FViewportOrg.X), static_cast<float>(FViewportOrg.Y)));
}

TdxPoint TdxGPCanvas::LPtoDP(const TdxPoint& APoint) const {
  const TdxPointF mapped = DcTransform().Map({static_cast<float>(APoint.X), static_cast<float>(APoint.Y)});
  // Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  return {static_cast<int32_t>(std::lround(mapped.X)), static_cast<int32_t>(std::lround(mapped.Y))};
}

void TdxGPCanvas::DrawLines(const TdxGPPen* APen, const std::vector<TdxPointF>& APoints) {
  const TdxGPPen& pen = Checked(APen);
  CheckPoints(APoints);
  // The last argument leaves the line open; DrawPolygon passes true to join the last point to the
  // first.
  FDevice->DrawLines(DeviceTransform(), FClip, pen.Data(), APoints, false);
}

void TdxGPCanvas::DrawPolygon(const TdxGPPen* APen, const std::vector<TdxPointF>& APoints) {
  const TdxGPPen& pen = Checked(APen);
  CheckPoints(APoints);
  FDevice->DrawLines(DeviceTransform(), FClip, pen.Data(), APoints, true);
}

void TdxGPCanvas::FillPolygon(const TdxGPBrush* ABrush, const std::vector<TdxPointF>& APoints, TdxFillMode AFillMode) {
  const TdxGPBrush& brush = Checked(ABrush);
  CheckPoints(APoints);
  FDevice->FillPolygons(DeviceTransform(), FClip, brush.Data(), {APoints}, AFillMode);
}

void TdxGPCanvas::DrawRectangle(const TdxGPPen* APen, const TdxRectF& ARect) {
  DrawPolygon(APen, Corners(ARect));
}

void TdxGPCanvas::FillRectangle(const TdxGPBrush* ABrush, const TdxRectF& ARect) {
  FillPolygon(ABrush, Corners(ARect));
}

void TdxGPCanvas::DrawEllipse(const TdxGPPen* APen, const TdxRectF& ARect) {
  // The device takes the pen by address, so its data needs a local that lasts through the call.
  // The null brush asks for the outline alone; FillEllipse does the reverse.
  const TdxPenData pen = Checked(APen).Data();
  FDevice->DrawEllipse(DeviceTransform(), FClip, &pen, nullptr, ARect);
}

void TdxGPCanvas::FillEllipse(const TdxGPBrush* ABrush, const TdxRectF& ARect) {
  const TdxBrushData brush = Checked(ABrush).Data();
  FDevice->DrawEllipse(DeviceTransform(), FClip, nullptr, &brush, ARect);
}

void TdxGPCanvas::DrawBitmap(const TdxBitmap& ABitmap, const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) {
  if (ABitmap.Empty()) return;
  FDevice->DrawBitmap(DeviceTransform(), FClip, ABitmap, ADest, ASource, AOpacity);
}

void TdxGPCanvas::DrawImage(TdxSmartImage& AImage, const TdxRectF& ADest, float AOpacity) {
  // Playback draws on this canvas, so its current transform and clip apply to the metafile too. An
  // image with neither metafile nor bitmap draws nothing.
  if (const TdxMetafile* metafile = AImage.Metafile()) return PlayMetafile(*metafile, *this, ADest);
  const TdxBitmap* bitmap = AImage.Bitmap();
  if (!bitmap) return;
  DrawBitmap(*bitmap, ADest,
             TdxRectF::CreateSize(0, 0, static_cast<float>(bitmap->Width), static_cast<float>(bitmap->Height)),
             AOpacity);
}

// The device transform scales the text again, so the page's own factor is divided out here. At 96
// dpi, 12 points become 12 * 1.333 / 1 = 16 on a pixel page and stay 12 on a page in points with
// scale 1. A size in world units passes unchanged.
TdxFontData TdxGPCanvas::FontInWorldUnits(const TdxGPFont& AFont) const {
  float size = AFont.Size();
  if (AFont.Unit() != TdxGraphicUnit::guWorld)
    size *= PixelsPerUnit(AFont.Unit(), DpiY()) / (PixelsPerUnit(FPageUnit, DpiY()) * FPageScale);
  return TdxFontData{AFont.FamilyName(), size, AFont.Style()};
}

void TdxGPCanvas::DrawString(const std::u16string& AText, const TdxGPFont& AFont, const TdxGPBrush* ABrush,
                             const TdxRectF& ALayout, const TdxGPStringFormat* AFormat) {
  const TdxBrushData brush = Checked(ABrush).Data();
  FDevice->DrawString(DeviceTransform(), FClip, AText, FontInWorldUnits(AFont), brush, ALayout,
                      AFormat ? AFormat->Data() : TdxStringFormatData());
}

void TdxGPCanvas::DrawGlyphRun(const TdxGlyphRunData& ARun) {
  if (ARun.Glyphs.empty()) return;
  FDevice->DrawGlyphRun(DeviceTransform(), FClip, ARun);
}

TdxSizeF TdxGPCanvas::MeasureString(const std::u16string& AText, const TdxGPFont& AFont,
                                    const TdxGPStringFormat* AFormat, float AMaxWidth) {
  // Uses the same font conversion and default format as DrawString, so text is measured at the
  // size it is drawn with.
  return FDevice->MeasureString(AText, FontInWorldUnits(AFont), AFormat ? AFormat->Data() : TdxStringFormatData(),
                                AMaxWidth);
}
