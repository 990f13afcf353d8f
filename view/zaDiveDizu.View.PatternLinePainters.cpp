/*
 * Draws underlines and strikeouts as solid, double, dashed or wavy strokes. Each DrawUnderline or
 * DrawStrikeout overload picks a shared routine and, for dashed styles, a pattern from the
 * parameters, which are converted to layout units once per converter type and then kept in a
 * table. The double and wave routines compute as if the line ran horizontally, using RotateBounds
 * to enter that frame and rotating the result back. The vertical painter therefore only swaps axes
 * there and draws its lines downwards. Pens are borrowed from the painter and released after the
 * stroke.
 */
#include "view/zaDiveDizu.View.PatternLinePainters.h"

#include "platform/Platform.Screen.h"

#include <algorithm>
#include <cmath>

namespace {

// Dash then gap, repeating, in fifths of a pixel.
constexpr float ADotPattern[] = {10, 10};
// Divided by five, this is a dash of 8 pixels and a gap of 4. The entries come in pairs, so every
// repetition starts with a dash again.
constexpr float ADashPattern[] = {40, 20};
constexpr float ADashSmallGapPattern[] = {40, 10};
// Fifths allow fractions of a pixel: the dash is 8 pixels, while the dot and both gaps are 13 / 5
// = 2.6.
constexpr float ADashDotPattern[] = {40, 13, 13, 13};
// A dash of 6 pixels is followed by two dots of 2, with gaps of 2 between them all.
constexpr float ADashDotDotPattern[] = {30, 10, 10, 10, 10, 10};
constexpr float ALongDashPattern[] = {80, 40};
constexpr float ASectionStartPattern[] = {10, 10};
constexpr float APageBreakPattern[] = {10, 10};
// Marks of 2 pixels with gaps of 4 make this line sparser than the page break's 2 and 2.
constexpr float AColumnBreakPattern[] = {10, 20};
constexpr float FifthsPerPixel = 5;

TdxRectF RectOfSize(float AX, float AY, float AWidth, float AHeight) {
  return TdxRectF::CreateSize(AX, AY, AWidth, AHeight);
}

}  // namespace

// ---- parameters --------------------------------------------------------------------

std::vector<float> TdxPatternLinePainterParameters::CreatePattern(const TdxDocumentLayoutUnitConverter& AUnitConverter,
                                                                  float ADpi, std::span<const float> AFifthsOfPixel) {
  // Each entry is converted as though it were whole pixels and then divided by five, so the result
  // is a length in layout units, not yet in pen widths; DrawPatternLine does that last step.
  std::vector<float> pattern;
  pattern.reserve(AFifthsOfPixel.size());
  for (const float value : AFifthsOfPixel)
    pattern.push_back(AUnitConverter.PixelsToLayoutUnitsF(value, ADpi) / FifthsPerPixel);
  return pattern;
}

void TdxPatternLinePainterParameters::Initialize(const TdxDocumentLayoutUnitConverter& AUnitConverter, float ADpi) {
  FDotPattern = CreatePattern(AUnitConverter, ADpi, ADotPattern);
  FDashPattern = CreatePattern(AUnitConverter, ADpi, ADashPattern);
  FDashSmallGapPattern = CreatePattern(AUnitConverter, ADpi, ADashSmallGapPattern);
  FDashDotPattern = CreatePattern(AUnitConverter, ADpi, ADashDotPattern);
  FDashDotDotPattern = CreatePattern(AUnitConverter, ADpi, ADashDotDotPattern);
  FLongDashPattern = CreatePattern(AUnitConverter, ADpi, ALongDashPattern);
  // These two are lower limits for the drawing code: a patterned or wavy line thinner than one
  // pixel is skipped, and a wave never advances by less than two pixels per point.
  FPixelPenWidth = AUnitConverter.PixelsToLayoutUnitsF(1, ADpi);
  FPixelStep = AUnitConverter.PixelsToLayoutUnitsF(2, ADpi);
}

void TzaDiveDizuPatternLinePainterParameters::Initialize(const TdxDocumentLayoutUnitConverter& AUnitConverter,
                                                         float ADpi) {
  FSectionStartPattern = CreatePattern(AUnitConverter, ADpi, ASectionStartPattern);
  FPageBreakPattern = CreatePattern(AUnitConverter, ADpi, APageBreakPattern);
  FColumnBreakPattern = CreatePattern(AUnitConverter, ADpi, AColumnBreakPattern);
  // The base call fills the shared patterns and the pixel limits that underlines rely on. It has
  // to be qualified, as a plain call would come back to this method.
  TdxPatternLinePainterParameters::Initialize(AUnitConverter, ADpi);
}

// Parameters are keyed by the converter's type, so converters of one type share the set built from
// the first of them. The lock covers both lookup and creation, which keeps two threads from
// building the same entry. The set lives on the heap, so the returned reference does not depend on
// where the table keeps its entries.
const TzaDiveDizuPatternLinePainterParameters& TdxPatternLinePainterParametersTable::Get(
    const TdxDocumentLayoutUnitConverter& AUnitConverter) {
  const std::lock_guard lock(FLock);
  std::unique_ptr<TzaDiveDizuPatternLinePainterParameters>& item = FItems[typeid(AUnitConverter)];
  if (!item) {
    // The set is stored only after Initialize has finished. If that raises, the slot stays empty
    // and the next call builds it again, rather than returning a half-filled set.
    auto parameters = std::make_unique<TzaDiveDizuPatternLinePainterParameters>();
    parameters->Initialize(AUnitConverter, GetScreenLogicalDpiY());
    item = std::move(parameters);
  }
  return *item;
}

// ---- TdxPatternLinePainter ---------------------------------------------------------

float TdxPatternLinePainter::ScreenDpi() {
  return GetScreenLogicalDpiY();
}

float TdxPatternLinePainter::UnitsToPixels(float ADpi, float AValue) const {
  return FUnitConverter.LayoutUnitsToPixelsF(AValue, ADpi);
}

float TdxPatternLinePainter::PixelsToUnits(float ADpi, float AValue) const {
  return FUnitConverter.PixelsToLayoutUnitsF(AValue, ADpi);
}

// Rounds a length in layout units to whole pixels and converts it back. In the default rounding
// mode halves go to the even neighbour, so 2.5 pixels become 2 and 3.5 become 4.
float TdxPatternLinePainter::RoundToPixels(float ADpi, float AValue) const {
  return PixelsToUnits(ADpi, std::nearbyint(UnitsToPixels(ADpi, AValue)));
}

TdxRectF TdxPatternLinePainter::MakeBoundsAtLeast2PixelsHigh(const TdxRectF& ABounds) const {
  const float twoPixels = PixelsToUnits(ScreenDpi(), 2);
  // The comparison is strict, so heights that round to 3 pixels or more are kept as they are, and
  // anything lower becomes exactly 2 pixels high: 1 grows to 2 and 2.4 shrinks to 2. The top edge
  // stays in place.
  if (twoPixels < RoundToPixels(ScreenDpi(), ABounds.Height())) return ABounds;
  return RectOfSize(ABounds.Left, ABounds.Top, ABounds.Width(), twoPixels);
}

void TdxPatternLinePainter::DrawLine(const TdxGPPen& APen, const TdxRectF& ABounds) {
  // The stroke follows the top edge, and the rectangle's height plays no part; thickness comes
  // from the pen. Callers that want the line lower must move the top.
  FPainter.DrawLine(APen, ABounds.Left, ABounds.Top, ABounds.Right, ABounds.Top);
}

void TdxPatternLinePainter::DrawSolidLine(const TdxRectF& ABounds, TdxAlphaColor AColor) {
  // The shorter side is the thickness, so the same code serves both directions: 200 by 3 and 3 by
  // 200 both give a pen of 3.
  std::unique_ptr<TdxGPPen> pen = FPainter.GetPen(AColor, std::min(ABounds.Width(), ABounds.Height()));
  DrawLine(*pen, ABounds);
  FPainter.ReleasePen(std::move(pen));
}

void TdxPatternLinePainter::DrawPatternLine(const TdxRectF& ABounds, TdxAlphaColor AColor,
                                            const std::vector<float>& APattern) {
  const float thickness = RotateBounds(ABounds).Height();
  // Besides skipping lines too thin to see, this keeps a zero thickness from reaching the division
  // below.
  if (thickness < GetParameters().PixelPenWidth()) return;
  // Dash patterns are measured in pen widths.
  std::vector<float> pattern(APattern);
  for (float& entry : pattern) entry /= thickness;
  std::unique_ptr<TdxGPPen> pen = FPainter.GetPen(AColor, thickness);
  pen->SetDashPattern(std::move(pattern));
  DrawLine(*pen, ABounds);
  FPainter.ReleasePen(std::move(pen));
}

void TdxPatternLinePainter::DrawDoubleSolidLine(const TdxRectF& ABounds, TdxAlphaColor AColor) {
  const TdxRectF bounds = RotateBounds(ABounds);
  const float dpi = FUnitConverter.GetDpi();
  const float onePixel = PixelsToUnits(dpi, 1);
  // A quarter of the height goes to each line, with at least one pixel. When units equal pixels, a
  // height of 12 gives a thickness of 3 and strokes at 1.5 and 10.5 below the top.
  const float thickness = std::max(RoundToPixels(dpi, bounds.Height() / 4), onePixel);
  const TdxRectF upper = RectOfSize(bounds.Left, bounds.Top + thickness / 2, bounds.Width(), thickness);
  const float lowerTop = bounds.Bottom - thickness / 2;
  // The distance is also at least one pixel, so the two lines stay apart in a very low band. At a
  // height of 2 the strokes fall at 0.5 and 2.5, the second already below the band.
  const float gap = std::max(RoundToPixels(dpi, lowerTop - upper.Bottom), onePixel);
  const TdxRectF lower = RectOfSize(bounds.Left, upper.Bottom + std::trunc(gap), bounds.Width(), thickness);
  // RotateBounds is its own inverse, so the second call returns each rectangle to the page's
  // orientation, which DrawSolidLine expects.
  DrawSolidLine(RotateBounds(upper), AColor);
  DrawSolidLine(RotateBounds(lower), AColor);
}

void TdxPatternLinePainter::DrawWaveUnderline(const TdxRectF& ABounds, const TdxGPPen& APen, float AStep) {
  const TdxRectF bounds = RotateBounds(ABounds);
  if (bounds.Height() < GetParameters().PixelPenWidth()) return;
  // The lower limit keeps a tiny or zero step from producing a division by zero or a huge number
  // of points.
  const float step = std::max(AStep, GetParameters().PixelStep());
  const int64_t count = static_cast<int64_t>(std::ceil(bounds.Width() / step));
  // One point makes no line, so a band no wider than a single step is left without a wave.
  if (count <= 1) return;
  std::vector<TdxPointF> points;
  points.reserve(static_cast<size_t>(count));
  // Even points lie on the top edge and odd ones on the bottom. A width of 11 with step 2 gives 6
  // points at 0, 2, 4, 6, 8 and 10; the last always falls short of the right end.
  for (int64_t i = 0; i < count; ++i)
    points.push_back(RotatePoint({bounds.Left + step * static_cast<float>(i), i % 2 ? bounds.Bottom : bounds.Top}));
  FPainter.DrawLines(APen, points);
}

void TdxPatternLinePainter::DrawWaveUnderline(const TdxRectF& ABounds, const TdxGPPen& APen) {
  const float height = RotateBounds(ABounds).Height();
  // Using the rounded height as the step makes each stroke advance about as far as it rises, so
  // the wave slopes at roughly 45 degrees and grows with its band.
  DrawWaveUnderline(ABounds, APen, std::max(RoundToPixels(ScreenDpi(), height), GetParameters().PixelStep()));
}

void TdxPatternLinePainter::DrawWaveUnderline(const TdxRectF& ABounds, TdxAlphaColor AColor, float APenWidth) {
  std::unique_ptr<TdxGPPen> pen = FPainter.GetPen(AColor, APenWidth);
  DrawWaveUnderline(ABounds, *pen);
  FPainter.ReleasePen(std::move(pen));
}

// ---- TzaDiveDizuPatternLinePainter -------------------------------------------------

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineSingle&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawSolidLine(ABounds, AColor);
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickSingle&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawSolidLine(ABounds, AColor);
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDouble&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawDoubleSolidLine(ABounds, AColor);
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DotPattern());
}

// Thick styles reuse the thin style's pattern. Their weight comes from the height of the bounds
// alone, and DrawPatternLine scales the pattern to match.
void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DotPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDashed&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickDashed&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDashSmallGap&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashSmallGapPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDashDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashDotPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickDashDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashDotPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDashDotDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashDotDotPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickDashDotDotted&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.DashDotDotPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineLongDashed&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.LongDashPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineThickLongDashed&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawPatternLine(ABounds, AColor, FParameters.LongDashPattern());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineWave&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  // WaveBand receives the bounds in the horizontal frame, as it does for the double wave below,
  // while DrawWaveUnderline applies RotateBounds to its argument itself.
  DrawWaveUnderline(WaveBand(RotateBounds(ABounds)), AColor, 0);
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineHeavyWave&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  // The heavy wave differs from the plain one only in its pen, two pixels wide in layout units.
  DrawWaveUnderline(WaveBand(RotateBounds(ABounds)), AColor, 2 * FParameters.PixelPenWidth());
}

void TzaDiveDizuPatternLinePainter::DrawUnderline(const TdxUnderlineDoubleWave&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  const TdxRectF bounds = RotateBounds(ABounds);
  // Each wave gets half the height, rounded to whole pixels and at least one. A height of 6 splits
  // into 3 and 3; 7 gives 3.5, rounded to 4 for each, so the lower band ends one pixel below the
  // bounds.
  const float height = std::max(RoundToPixels(ScreenDpi(), bounds.Height() / 2), PixelsToUnits(ScreenDpi(), 1));
  const TdxRectF upper = RectOfSize(bounds.Left, bounds.Top, bounds.Width(), height);
  const TdxRectF lower = RectOfSize(bounds.Left, upper.Bottom, bounds.Width(), height);
  DrawWaveUnderline(WaveBand(upper), AColor, 0);
  DrawWaveUnderline(WaveBand(lower), AColor, 0);
}

void TzaDiveDizuPatternLinePainter::DrawStrikeout(const TdxStrikeoutSingle&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawSolidLine(ABounds, AColor);
}

void TzaDiveDizuPatternLinePainter::DrawStrikeout(const TdxStrikeoutDouble&, const TdxRectF& ABounds,
                                                  TdxAlphaColor AColor) {
  DrawDoubleSolidLine(ABounds, AColor);
}

// ---- the two directions ------------------------------------------------------------

TdxPatternLinePainterParametersTable& TzaDiveDizuHorizontalPatternLinePainter::GetParametersTable() {
  // The table is created on the first call and shared by all painters of this direction, which is
  // why its lookup takes a lock. The vertical painter keeps a separate one.
  static TdxPatternLinePainterParametersTable table;
  return table;
}

TdxPatternLinePainterParametersTable& TzaDiveDizuVerticalPatternLinePainter::GetParametersTable() {
  static TdxPatternLinePainterParametersTable table;
  return table;
}

void TzaDiveDizuVerticalPatternLinePainter::DrawLine(const TdxGPPen& APen, const TdxRectF& ABounds) {
  // The left edge plays the part that the top edge has in the horizontal painter: rotation turns
  // one into the other.
  Painter().DrawLine(APen, ABounds.Left, ABounds.Top, ABounds.Left, ABounds.Bottom);
}

TdxRectF TzaDiveDizuVerticalPatternLinePainter::RotateBounds(const TdxRectF& ABounds) const {
  // Swaps the axes: left 50, top 10, width 3 and height 200 become left 10, top 50, width 200 and
  // height 3. Applying it twice restores the original, and the shared routines depend on that to
  // rotate their results back.
  return RectOfSize(ABounds.Top, ABounds.Left, ABounds.Height(), ABounds.Width());
}
