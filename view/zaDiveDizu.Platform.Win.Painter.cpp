/*
 * Paints layout output onto a canvas and converts between layout units and device pixels where
 * edges must be crisp. The base painter reduces colour, snapping and rotation calls to a few
 * primitives; the GDI+ painter supplies those on the graphics object, and the GDI painters replace
 * its string drawing with placed glyph runs. Text passes a visibility test, then shaping or a
 * cached glyph list, then one run per font face. Clip, rotation, smoothing and pixel-offset state
 * lives on the canvas and on stacks here, so each push needs its matching pop, in reverse order
 * for nested ones.
 */
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.LetterSpacing.h"
#include "platform/Platform.Fonts.h"
#include "view/zaDiveDizu.View.DrawnPicture.h"

#include <cmath>
#include <utility>

namespace {

// Layout rectangles for text drawn at a point and for measuring: wide enough never to wrap.
constexpr float UnlimitedLayoutSize = 536870912.0f;
// As a float this literal rounds to 536870912, so measuring and point drawing work with the same
// width.
constexpr float UnlimitedMeasureWidth = 536870911.0f;

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

// Halves go to the even neighbour under the default floating-point rounding mode: 2.5 gives 2 and
// 3.5 gives 4.
int32_t RoundHalfEven(float AValue) {
  return static_cast<int32_t>(std::nearbyint(AValue));
}

// Rounds the four edges separately, so a size can change by one: edges 0.5 and 1.5 become 0 and 2,
// turning a width of 1 into 2.
TdxRect RoundRect(const TdxRectF& ARect) {
  return {RoundHalfEven(ARect.Left), RoundHalfEven(ARect.Top), RoundHalfEven(ARect.Right),
          RoundHalfEven(ARect.Bottom)};
}

// Rectangles that do not overlap give an inverted result, with Left beyond Right or Top beyond
// Bottom. A caller that needs a real overlap has to compare the edges, as VisibleTextBounds does.
TdxRectF Intersection(const TdxRectF& A, const TdxRectF& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
}

uint8_t StyleOf(const TdxFontInfo& AFontInfo) {
  uint8_t style = 0;
  if (AFontInfo.Bold()) style |= static_cast<uint8_t>(TdxGPFontStyle::Bold);
  if (AFontInfo.Italic()) style |= static_cast<uint8_t>(TdxGPFontStyle::Italic);
  return style;
}

// The canvas's text sits this much lower than the device-context text the layout
// measured, except for CJK fonts, which carry no drawing offset.
float GdiPlusYCorrection(const TdxFontInfo& AFontInfo) {
  // With Free 3 and DrawingOffset 2, text moves down by 1; in a CJK font with the same Free it
  // moves by the full 3.
  return static_cast<float>(AFontInfo.IsCJKFont() ? AFontInfo.Free()
                                                  : AFontInfo.Free() - AFontInfo.DrawingOffset());
}

// Moves the top entry out before removing it. An empty stack means a pop without its push and is
// reported first, because back() on an empty vector is undefined.
template <class T>
T PopBack(std::vector<T>& AStack) {
  if (AStack.empty()) TzaDiveDizuExceptions::ThrowInternalException();
  T value = std::move(AStack.back());
  AStack.pop_back();
  return value;
}

// Puts the canvas clip back however the drawing ends.
class TClipRestorer {
public:
  // Keeps its own copy of the region, so later clip changes on the canvas do not touch the saved
  // one.
  explicit TClipRestorer(TdxGraphics& AGraphics) : FGraphics(AGraphics), FClip(AGraphics.ClipRegion()) {}
  ~TClipRestorer() { FGraphics.SetClipRegion(std::move(FClip)); }
  // Not copyable: a second restorer would set the saved clip again at the end of its own scope,
  // over whatever clip is current by then.
  TClipRestorer(const TClipRestorer&) = delete;
  TClipRestorer& operator=(const TClipRestorer&) = delete;

private:
  TdxGraphics& FGraphics;
  TdxRegion FClip;
};

// Sets a smoothing mode for one scope. The old mode is read in the initialiser list, before the
// constructor body replaces it, and the destructor puts it back on every way out of the scope.
class TSmoothingRestorer {
public:
  TSmoothingRestorer(TdxGraphics& AGraphics, TdxSmoothingMode AMode)
      : FGraphics(AGraphics), FMode(AGraphics.SmoothingMode()) {
    AGraphics.SetSmoothingMode(AMode);
  }
  ~TSmoothingRestorer() { FGraphics.SetSmoothingMode(FMode); }
  TSmoothingRestorer(const TSmoothingRestorer&) = delete;
  TSmoothingRestorer& operator=(const TSmoothingRestorer&) = delete;

private:
  TdxGraphics& FGraphics;
  TdxSmoothingMode FMode;
};

}  // namespace

// ---- TdxPainter --------------------------------------------------------------------

TdxRectF TdxPainter::ApplyClipBounds(const TdxRectF& AClipBounds) {
  // The old bounds must be read before the new ones are set; the caller keeps the returned value
  // to restore them later.
  const TdxRectF old = GetRectangularClipBounds();
  SetClipBounds(AClipBounds);
  return old;
}

// The colour is stored in the painter, not just used for this call: later strings drawn without a
// colour use it too.
void TdxPainter::DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                            const TdxRect& ARectangle) {
  SetTextForeColor(AForeColor);
  DrawString(AText, AFontInfo, ARectangle);
}

void TdxPainter::DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                            const TdxRect& ARectangle, const TdxGPStringFormat& AStringFormat) {
  SetTextForeColor(AForeColor);
  DrawString(AText, AFontInfo, ARectangle, AStringFormat);
}

void TdxPainter::DrawSpacesString(const TdxString& AText, const TdxFontInfo& AFontInfo, TdxAlphaColor AForeColor,
                                  const TdxRect& ARectangle) {
  SetTextForeColor(AForeColor);
  DrawSpacesString(AText, AFontInfo, ARectangle);
}

void TdxPainter::FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) {
  FillRectangle(AColor, RoundRect(ABounds));
}

void TdxPainter::FillEllipse(const TdxGPBrush& ABrush, const TdxRectF& ABounds) {
  FillEllipse(ABrush, RoundRect(ABounds));
}

// Position and size are each cut toward zero, not rounded as in the rectangle overload: x 1.9 with
// width 2.9 becomes x 1 with width 2.
void TdxPainter::FillEllipse(const TdxGPBrush& ABrush, float AX, float AY, float AWidth, float AHeight) {
  FillEllipse(ABrush, TdxRect::CreateSize(static_cast<int32_t>(AX), static_cast<int32_t>(AY),
                                          static_cast<int32_t>(AWidth), static_cast<int32_t>(AHeight)));
}

void TdxPainter::DrawImage(TdxOfficeImage&, const TdxRect&, const TdxSize&, TdxImageSizeMode) {}

void TdxPainter::SnapWidths(std::vector<float>& AWidths) {
  SnapSizes(AWidths, TAxis::X);
}

void TdxPainter::SnapHeights(std::vector<float>& AHeights) {
  SnapSizes(AHeights, TAxis::Y);
}

// Each entry is a size by itself, never a running position.
void TdxPainter::SnapSizes(std::vector<float>& ASizes, TAxis AAxis) {
  if (ASizes.empty()) return;
  const auto along = [AAxis](TdxPointF& APoint) -> float& { return AAxis == TAxis::X ? APoint.X : APoint.Y; };
  // One point more than there are sizes: point 0 stays at the origin and picks up the transform's
  // translation, which is subtracted from the others to leave pure lengths.
  std::vector<TdxPointF> points(ASizes.size() + 1);
  for (size_t i = 0; i < ASizes.size(); ++i) along(points[i + 1]) = ASizes[i];
  TransformToPixels(points);
  for (size_t i = 1; i < points.size(); ++i) {
    const float pixels = along(points[i]) - along(points[0]);
    // A zero size stays zero, and any other becomes a whole number of pixels, at least one, so
    // thin lines do not vanish. At 0.1 pixel per unit, 14 gives 1.4 and then 1 pixel, 16 gives 2,
    // and 3 gives 0.3, raised to 1; mapped back they are 10, 20 and 10.
    along(points[i]) =
        ASizes[i - 1] == 0 ? 0.0f : std::max(1.0f, static_cast<float>(static_cast<int64_t>(pixels + 0.5f)));
  }
  // Cleared only after the loop, which still needs the translation held here. From now on the
  // points hold lengths measured from zero, and the same subtraction after the way back removes
  // the inverse's translation.
  along(points[0]) = 0;
  TransformToLayoutUnits(points);
  for (size_t i = 1; i < points.size(); ++i) ASizes[i - 1] = along(points[i]) - along(points[0]);
}

// Moves a point onto the device pixel grid by cutting its device coordinates toward zero, then
// returns it in layout units. Device x 7.9 becomes 7.
TdxPointF TdxPainter::GetSnappedPoint(const TdxPointF& APoint) {
  std::vector<TdxPointF> points{APoint};
  TransformToPixels(points);
  points[0] = {std::trunc(points[0].X), std::trunc(points[0].Y)};
  TransformToLayoutUnits(points);
  return points[0];
}

// Whole turns such as 0, 360 or -720 degrees push nothing and return false. Call PopTransform only
// after a true result, or the stacks lose their balance.
bool TdxPainter::TryPushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) {
  if (std::fmod(AAngleInDegrees, 360.0f) == 0) return false;
  PushRotationTransform(ACenter, AAngleInDegrees);
  return true;
}

// While colour changes are disallowed the new value is dropped without notice, so the overloads
// taking a colour draw in the one set before.
void TdxPainter::SetTextForeColor(TdxAlphaColor AValue) {
  if (FAllowChangeTextForeColor) FTextForeColor = AValue;
}

// ---- TdxGdiPlusPainter -------------------------------------------------------------

TdxGdiPlusPainter::TdxGdiPlusPainter(TdxGraphics& AGraphics)
    : TdxPainter(AGraphics), FDpiY(static_cast<int32_t>(AGraphics.DpiY())),
      FRectangularClipBounds(AGraphics.ClipBounds()) {
  // This format serves the overloads that take none; without NoWrap, a string wider than its
  // rectangle would break into several lines.
  FStringFormat.Data().NoWrap = true;
}

// The field takes the bounds read back from the canvas, not AValue, so it matches the clip the
// canvas really holds.
void TdxGdiPlusPainter::SetClipBounds(const TdxRectF& AValue) {
  Graphics().SetClipRect(AValue);
  FRectangularClipBounds = Graphics().ClipBounds();
}

void TdxGdiPlusPainter::DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) {
  DrawString(AText, AFontInfo, ABounds, FStringFormat);
}

void TdxGdiPlusPainter::DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds,
                                   const TdxGPStringFormat& AStringFormat) {
  const TdxGPSolidBrush brush(TextForeColor());
  const TdxGPFont font(AFontInfo.FamilyName(), AFontInfo.SizeInPoints(), StyleOf(AFontInfo), TdxGraphicUnit::guPoint);
  TdxRectF bounds = ToRectF(ABounds);
  const float correction = GdiPlusYCorrection(AFontInfo);
  // Top and bottom move together, which shifts the text and keeps the rectangle's height.
  bounds.Top += correction;
  bounds.Bottom += correction;
  Graphics().DrawString(AText, font, &brush, bounds, &AStringFormat);
}

// Draws with the top-left corner at the given point. No vertical font correction is added here,
// unlike in the overloads that take a TdxFontInfo.
void TdxGdiPlusPainter::DrawString(const TdxString& AText, const TdxGPBrush& ABrush, const TdxGPFont& AFont, float AX,
                                   float AY) {
  Graphics().DrawString(AText, AFont, &ABrush,
                        TdxRectF::CreateSize(AX, AY, UnlimitedLayoutSize, UnlimitedLayoutSize), &FStringFormat);
}

// Uses the same format as point drawing, so the measured size fits what that overload draws.
TdxSizeF TdxGdiPlusPainter::MeasureString(const TdxString& AText, const TdxGPFont& AFont) {
  return Graphics().MeasureString(AText, AFont, &FStringFormat, UnlimitedMeasureWidth);
}

void TdxGdiPlusPainter::FillRectangle(const TdxGPBrush& ABrush, const TdxRectF& ABounds) {
  Graphics().FillRectangle(&ABrush, ABounds);
}

void TdxGdiPlusPainter::FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) {
  const TdxGPSolidBrush brush(AColor);
  Graphics().FillRectangle(&brush, ABounds);
}

void TdxGdiPlusPainter::FillRectangle(const TdxGPBrush& ABrush, const TdxRect& AActualBounds) {
  Graphics().FillRectangle(&ABrush, ToRectF(AActualBounds));
}

void TdxGdiPlusPainter::FillRectangle(TdxAlphaColor AColor, const TdxRect& AActualBounds) {
  FillRectangle(AColor, ToRectF(AActualBounds));
}

void TdxGdiPlusPainter::DrawRectangle(const TdxGPPen& APen, const TdxRect& ABounds) {
  Graphics().DrawRectangle(&APen, ToRectF(ABounds));
}

void TdxGdiPlusPainter::FillEllipse(const TdxGPBrush& ABrush, const TdxRect& ABounds) {
  Graphics().FillEllipse(&ABrush, ToRectF(ABounds));
}

void TdxGdiPlusPainter::FillPolygon(const TdxGPBrush& ABrush, const std::vector<TdxPointF>& APoints) {
  const TSmoothingRestorer smoothing(Graphics(), TdxSmoothingMode::AntiAlias);
  Graphics().FillPolygon(&ABrush, APoints);
}

// The bounds may be moved and resized by a few pixels so that the picture maps one to one to
// device pixels; GetCorrectedBounds decides when.
void TdxGdiPlusPainter::DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, TdxImageSizeMode ASizing) {
  TdxOfficeImage& picture = DrawnPicture(AImg);
  DrawImageCore(picture, TdxSnapToDevicePixelsHelper::GetCorrectedBounds(Graphics(), picture.Size(), ToRectF(ABounds)),
                ASizing);
}

void TdxGdiPlusPainter::DrawImage(TdxOfficeImage& AImg, const TdxRect& ABounds, const TdxSize&,
                                  TdxImageSizeMode ASizing) {
  // Must come before the clip is narrowed, since it saves the clip it finds.
  // FRectangularClipBounds is not touched and fits the canvas again once the scope ends.
  const TClipRestorer restorer(Graphics());
  // The corrected picture can reach slightly past ABounds, so drawing is clipped to them;
  // intersecting with the current clip bounds keeps the clip from growing beyond those.
  Graphics().SetClipRect(Intersection(Graphics().ClipBounds(), ToRectF(ABounds)));
  DrawImage(AImg, ABounds, ASizing);
}

// The sizing mode has no effect here, and the picture fills the bounds. Tiling is done by the
// override in TzaDiveDizuGdiPainter.
void TdxGdiPlusPainter::DrawImageCore(TdxOfficeImage& AImg, const TdxRectF& ABounds, TdxImageSizeMode) {
  Graphics().DrawImage(AImg, ABounds, 1);
}

void TdxGdiPlusPainter::ExcludeCellBounds(const TdxRect& ARect, const TdxRect&) {
  Graphics().ExcludeClipRect(ToRectF(ARect));
}

// Under a rotation there are no whole device pixels to snap to.
void TdxGdiPlusPainter::SnapWidths(std::vector<float>& AWidths) {
  if (!GetHasTransform()) TdxPainter::SnapWidths(AWidths);
}

void TdxGdiPlusPainter::SnapHeights(std::vector<float>& AHeights) {
  if (!GetHasTransform()) TdxPainter::SnapHeights(AHeights);
}

void TdxGdiPlusPainter::TransformToPixels(std::vector<TdxPointF>& APoints) {
  const TdxMatrix toDevice = Graphics().DeviceTransform();
  for (TdxPointF& point : APoints) point = toDevice.Map(point);
}

void TdxGdiPlusPainter::TransformToLayoutUnits(std::vector<TdxPointF>& APoints) {
  if (APoints.empty()) return;
  const std::optional<TdxMatrix> toWorld = Graphics().DeviceTransform().Inverted();
  // A transform that flattens an axis has no inverse; the points then keep the values they came
  // with.
  if (!toWorld) return;
  for (TdxPointF& point : APoints) point = toWorld->Map(point);
}

std::unique_ptr<TdxGPPen> TdxGdiPlusPainter::GetPen(TdxAlphaColor AColor) {
  return std::make_unique<TdxGPPen>(AColor);
}

std::unique_ptr<TdxGPPen> TdxGdiPlusPainter::GetPen(TdxAlphaColor AColor, float AThickness) {
  return std::make_unique<TdxGPPen>(AColor, AThickness);
}

std::unique_ptr<TdxGPBrush> TdxGdiPlusPainter::GetBrush(TdxAlphaColor AColor) {
  return std::make_unique<TdxGPSolidBrush>(AColor);
}

void TdxGdiPlusPainter::DrawLine(const TdxGPPen& APen, float AX1, float AY1, float AX2, float AY2) {
  Graphics().DrawLines(&APen, {{AX1, AY1}, {AX2, AY2}});
}

void TdxGdiPlusPainter::DrawLines(const TdxGPPen& APen, const std::vector<TdxPointF>& APoints) {
  Graphics().DrawLines(&APen, APoints);
}

// Turns the canvas about ACenter until PopTransform. World transform, clip region and rectangular
// bounds are all saved, because each changes meaning or value under the rotation.
void TdxGdiPlusPainter::PushRotationTransform(const TdxPoint& ACenter, float AAngleInDegrees) {
  TdxGraphics& graphics = Graphics();
  graphics.SaveWorldTransform();
  ++FTransformsStackCount;
  // Saved before the transform changes, so the bounds are in the outer coordinates, the ones
  // PopTransform needs.
  FRectangularBounds.push_back(FRectangularClipBounds);
  const float x = static_cast<float>(ACenter.X), y = static_cast<float>(ACenter.Y);
  // Moves the centre to the origin, turns, and moves back, which leaves the centre in place: for
  // centre (100, 50), that point goes to (0, 0), stays there in the turn and returns to (100, 50).
  graphics.MultiplyWorldTransform(
      TdxMatrix::Translation(-x, -y).Then(TdxMatrix::Rotation(AAngleInDegrees)).Then(TdxMatrix::Translation(x, y)));
  graphics.SaveClipRegion();
  // The clip has different bounds when seen in the turned coordinates, so they are read again.
  FRectangularClipBounds = graphics.ClipBounds();
}

void TdxGdiPlusPainter::PopTransform() {
  // Popped first, so that a pop without a push raises the exception before any canvas state is
  // altered.
  const TdxRectF bounds = PopBack(FRectangularBounds);
  Graphics().RestoreClipRegion();
  Graphics().RestoreWorldTransform();
  --FTransformsStackCount;
  // These bounds belong to the outer coordinates and may be set only once the world transform is
  // back.
  SetClipBounds(bounds);
}

// False selects the default mode, not the one in force before; that one returns with
// PopSmoothingMode.
void TdxGdiPlusPainter::PushSmoothingMode(bool AHighQuality) {
  FSmoothingModeStack.push_back(Graphics().SmoothingMode());
  Graphics().SetSmoothingMode(AHighQuality ? TdxSmoothingMode::HighQuality : TdxSmoothingMode::Default);
}

void TdxGdiPlusPainter::PopSmoothingMode() {
  Graphics().SetSmoothingMode(PopBack(FSmoothingModeStack));
}

// Has a stack of its own, so pixel-offset and smoothing pushes may overlap without disturbing each
// other.
void TdxGdiPlusPainter::PushPixelOffsetMode(bool AHighQuality) {
  FPixelModeStack.push_back(Graphics().PixelOffsetMode());
  Graphics().SetPixelOffsetMode(AHighQuality ? TdxPixelOffsetMode::HighQuality : TdxPixelOffsetMode::Default);
}

void TdxGdiPlusPainter::PopPixelOffsetMode() {
  Graphics().SetPixelOffsetMode(PopBack(FPixelModeStack));
}

// ---- TdxGdiPainter -----------------------------------------------------------------

std::optional<TdxRect> TdxGdiPainter::VisibleTextBounds(const TdxRect& ABounds) const {
  // Snaps the left edge to a pixel and keeps the width, then tests whether any part of the clip is
  // touched. An empty result tells the caller to skip the text, which saves shaping it.
  TdxRect bounds = ABounds;
  bounds.Left = FUnitConverter.SnapToPixels(ABounds.Left, Graphics().DpiX());
  bounds.Right = bounds.Left + ABounds.Width();
  const TdxRegion& clip = Graphics().ClipRegion();
  if (clip.IsInfinite()) return bounds;
  // The clip's rectangles are compared in device coordinates, so the text bounds are mapped there
  // first.
  const TdxRectF device = Graphics().DeviceTransform().MapRect(ToRectF(bounds));
  for (const TdxRectF& rect : clip.Rects()) {
    const TdxRectF common = Intersection(rect, device);
    // The comparison is strict: rectangles that merely share an edge do not count, and neither do
    // bounds of zero width or height. One real overlap is enough to draw the whole string.
    if (common.Left < common.Right && common.Top < common.Bottom) return bounds;
  }
  return std::nullopt;
}

void TdxGdiPainter::DrawString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds,
                               const TdxGPStringFormat&) {
  // Turned, the glyph runs turn with the canvas; nothing is snapped to its pixels then.
  if (GetHasTransform()) return DefaultDrawStringImplementation(AText, AFontInfo, ABounds);
  if (const std::optional<TdxRect> bounds = VisibleTextBounds(ABounds))
    DefaultDrawStringImplementation(AText, AFontInfo, *bounds);
}

// Shapes the text on every call; the override in TzaDiveDizuGdiPainter tries cached glyphs first.
void TdxGdiPainter::DefaultDrawStringImplementation(const TdxString& AText, const TdxFontInfo& AFontInfo,
                                                    const TdxRect& ABounds) {
  DrawNonCachedString(AFontInfo, AText, ABounds);
}

void TdxGdiPainter::DrawNonCachedString(const TdxFontInfo& AFontInfo, const TdxString& AText,
                                        const TdxRect& ABounds) {
  if (AText.empty()) return;
  const IdxPlatformFont& font = *AFontInfo.GdiFontHandle();
  TdxPlacedGlyphs glyphs;
  TdxCharacterPlacement placement;
  placement.Glyphs = &glyphs;
  // Counts shaping passes, here and in DrawSpacesString; text drawn from cached glyphs leaves it
  // unchanged.
  ++FShapedRunCount;
  // Spaced as the measurer spaces what the layout measured.
  TdxLetterSpacing::PlaceCharacters(font, AText,
                                    {TdxCharacterPlacementOption::Ligate, TdxCharacterPlacementOption::UseKerning},
                                    AFontInfo.LetterSpacing(), placement);
  // Glyph runs start on the baseline, not at the top: bounds with Top 100 and an AscentAndFree of
  // 18 put it at 118.
  DrawGlyphs(font, {static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top + AFontInfo.AscentAndFree())},
             glyphs, AText);
}

// Draws one run for each stretch of glyphs from the same font file, since a run names a single
// file. AAdvances, where it has an entry, replaces the advance found by shaping.
void TdxGdiPainter::DrawGlyphs(const IdxPlatformFont& AFont, const TdxPointF& AOrigin, const TdxPlacedGlyphs& AGlyphs,
                               std::u16string_view AText, const std::vector<float>& AAdvances) {
  float x = AOrigin.X;
  for (const TdxGlyphFaceSpan& span : SplitGlyphsByFace(AGlyphs, AFont.GetFontFile(), AText.size())) {
    TdxGlyphRunData run;
    run.FontFile = span.File.Path;
    run.Size = AFont.GetEmHeight();
    run.Color = TextForeColor();
    run.Origin = {x, AOrigin.Y};
    run.Text = AFont.GetShownText(AText.substr(span.TextStart, span.TextEnd - span.TextStart));
    for (size_t i = span.First; i < span.End; ++i) {
      run.Glyphs.push_back(AGlyphs.Indices[i]);
      run.Advances.push_back(i < AAdvances.size() ? AAdvances[i] : static_cast<float>(AGlyphs.Advances[i]));
      // Clusters index the whole text, while the run carries just its own part: cluster 7 in a
      // span whose text starts at 5 becomes 2.
      run.Clusters.push_back(AGlyphs.Clusters[i] - span.TextStart);
      // Carries the pen position on to the next span: starting at 10 with advances 6 and 7, the
      // following run begins at 23.
      x += run.Advances.back();
    }
    Graphics().DrawGlyphRun(run);
  }
}

// Shares out a non-negative width in whole units, the remainder going one each to the first
// entries, so the sum is exact: 10 over 3 gives 4, 3, 3. A count of zero or less gives an empty
// list, and the division is never reached.
std::vector<float> TdxGdiPainter::SpreadWidth(int32_t AWidth, int32_t ACount) {
  std::vector<float> widths(static_cast<size_t>(std::max(ACount, 0)));
  for (int32_t i = 0; i < ACount; ++i) widths[i] = static_cast<float>(AWidth / ACount + (i < AWidth % ACount ? 1 : 0));
  return widths;
}

// Stretches the glyphs over the full width of the bounds, whatever their natural advances. The
// width is shared by glyph count, not character count, because shaping may join characters. Empty
// text and text under a rotation draw nothing.
void TdxGdiPainter::DrawSpacesString(const TdxString& AText, const TdxFontInfo& AFontInfo, const TdxRect& ABounds) {
  if (AText.empty() || GetHasTransform()) return;
  const std::optional<TdxRect> bounds = VisibleTextBounds(ABounds);
  if (!bounds) return;
  const IdxPlatformFont& font = *AFontInfo.GdiFontHandle();
  TdxPlacedGlyphs glyphs;
  TdxCharacterPlacement placement;
  placement.Glyphs = &glyphs;
  ++FShapedRunCount;
  font.GetCharacterPlacement(AText, {TdxCharacterPlacementOption::Ligate, TdxCharacterPlacementOption::UseKerning}, 0,
                             placement);
  // Glyph tops at the bounds' top: the baseline lies the font's ascent below.
  DrawGlyphs(font, {static_cast<float>(bounds->Left), static_cast<float>(bounds->Top + font.GetTextMetrics().Ascent)},
             glyphs, AText, SpreadWidth(ABounds.Width(), static_cast<int32_t>(glyphs.Count())));
}

// ---- TzaDiveDizuGdiPainter ---------------------------------------------------------

void TzaDiveDizuGdiPainter::DefaultDrawStringImplementation(const TdxString& AText, const TdxFontInfo& AFontInfo,
                                                            const TdxRect& ABounds) {
  // A hit reuses the stored glyphs and skips shaping; a miss falls back to shaping the text for
  // this call.
  if (const TdxTextViewInfo* info = FTextViewInfoCache.TryGetTextViewInfo(AText, &AFontInfo))
    return DrawStringCore(ABounds, *info, AFontInfo, AText);
  DrawNonCachedString(AFontInfo, AText, ABounds);
}

// Computes the baseline exactly as DrawNonCachedString does, so text lands in the same place
// whether or not its glyphs were cached. The glyphs must belong to AText, because their clusters
// index it.
void TzaDiveDizuGdiPainter::DrawStringCore(const TdxRect& ABounds, const TdxTextViewInfo& ATextInfo,
                                           const TdxFontInfo& AFontInfo, std::u16string_view AText) {
  DrawGlyphs(*AFontInfo.GdiFontHandle(),
             {static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top + AFontInfo.AscentAndFree())},
             ATextInfo.Glyphs(), AText);
}

void TzaDiveDizuGdiPainter::DrawImageCore(TdxOfficeImage& AImg, const TdxRectF& ABounds, TdxImageSizeMode ASizing) {
  // Stays null for the other sizing modes and for a picture without a bitmap; both then take the
  // stretching path of the base painter.
  const TdxBitmap* bitmap = ASizing == TdxImageSizeMode::Tile ? AImg.Bitmap() : nullptr;
  const std::optional<TdxMatrix> toWorld = Graphics().DeviceTransform().Inverted();
  if (!bitmap || !toWorld) return TdxGdiPlusPainter::DrawImageCore(AImg, ABounds, ASizing);
  // One picture pixel per device pixel, tiles from the bounds' top-left.
  const TdxPointF origin = toWorld->Map({0, 0});
  // Subtracting the mapped origin removes the translation and leaves a size. At 2 device pixels
  // per unit, a 64 by 32 bitmap gives tiles of 32 by 16 units.
  const TdxPointF extent = toWorld->Map({static_cast<float>(bitmap->Width), static_cast<float>(bitmap->Height)});
  // The brush gets its own copy of the bitmap, so it does not depend on how long the picture's
  // lives.
  const TdxGPTextureBrush brush(std::make_shared<const TdxBitmap>(*bitmap),
                                TdxRectF::CreateSize(ABounds.Left, ABounds.Top, extent.X - origin.X,
                                                     extent.Y - origin.Y));
  Graphics().FillRectangle(&brush, ABounds);
}

// ---- TdxEmptyPainter ---------------------------------------------------------------

std::unique_ptr<TdxGPPen> TdxEmptyPainter::GetPen(TdxAlphaColor AColor) {
  return std::make_unique<TdxGPPen>(AColor);
}

std::unique_ptr<TdxGPPen> TdxEmptyPainter::GetPen(TdxAlphaColor AColor, float AThickness) {
  return std::make_unique<TdxGPPen>(AColor, AThickness);
}

// Ignores the colour asked for and hands out a black brush, while the pens above keep theirs. The
// caller owns the result.
std::unique_ptr<TdxGPBrush> TdxEmptyPainter::GetBrush(TdxAlphaColor) {
  return std::make_unique<TdxGPSolidBrush>(TdxAlphaColors::Black);
}

// ---- TdxSnapToDevicePixelsHelper ---------------------------------------------------

TdxRectF TdxSnapToDevicePixelsHelper::GetCorrectedBounds(const TdxGPCanvas& AGraphics, const TdxSize& ASizeInPixel,
                                                         const TdxRectF& ABounds) {
  // Largest difference, in device pixels per axis, at which a picture is still drawn at its own
  // size; exactly 5 still counts.
  constexpr int32_t Tolerance = 5;
  const TdxMatrix toDevice = AGraphics.DeviceTransform();
  const std::optional<TdxMatrix> toWorld = toDevice.Inverted();
  const TdxPointF topLeft = toDevice.Map({ABounds.Left, ABounds.Top});
  const TdxPointF bottomRight = toDevice.Map({ABounds.Right, ABounds.Bottom});
  const int32_t width = static_cast<int32_t>(bottomRight.X - topLeft.X);
  const int32_t height = static_cast<int32_t>(bottomRight.Y - topLeft.Y);
  // Pictures that are clearly scaled, and transforms without an inverse, keep their bounds. The
  // sizes compared were cut to whole pixels above.
  if (!toWorld || std::abs(ASizeInPixel.cx - width) > Tolerance || std::abs(ASizeInPixel.cy - height) > Tolerance)
    return ABounds;
  // Rounds the corner to a whole pixel and then adds the picture's own size. A 100 by 50 picture
  // whose bounds map to (10.4, 20.6) and (113.9, 73.1) measures 103 by 52, within tolerance, and
  // ends up at (10, 21) to (110, 71) on the device.
  const TdxPointF snapped{std::trunc(topLeft.X + 0.5f), std::trunc(topLeft.Y + 0.5f)};
  const TdxPointF start = toWorld->Map(snapped);
  const TdxPointF end = toWorld->Map(
      {snapped.X + static_cast<float>(ASizeInPixel.cx), snapped.Y + static_cast<float>(ASizeInPixel.cy)});
  return {start.X, start.Y, end.X, end.Y};
}
