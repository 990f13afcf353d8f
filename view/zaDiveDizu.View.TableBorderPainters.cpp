/*
 * Draws table borders as parallel bands of line and gap, and the joints between them as small
 * grids of filled cells. DrawBorder picks the colour and direction from the view info, finds the
 * stretch left free between the corners, and passes it to the virtual DrawHorizontalBorder or
 * DrawVerticalBorder. The single, double and triple painters differ in the offsets they store,
 * which the shared line routines turn into band sizes, snap and paint. Borders ask the corner
 * painter for the same snapped origin and size that DrawCorner uses, so lines and joints meet
 * without a gap or an overlap.
 */
#include "view/zaDiveDizu.View.TableBorderPainters.h"

#include "model/zaDiveDizu.DocumentModel.Borders.h"

#include <cmath>
#include <numeric>

namespace {

// An empty colour stands for "not set" and is painted black; any other colour passes through
// unchanged.
TdxAlphaColor DrawnColor(TdxAlphaColor AColor) {
  return AColor == TdxAlphaColors::Empty ? TdxAlphaColors::Black : AColor;
}

float Ceil(float AValue) {
  return std::ceil(AValue);
}

}  // namespace

// ---- TdxTableCornerPainter ---------------------------------------------------------

std::vector<float> TdxTableCornerPainter::GetSnappedSizes(const std::vector<float>& AEdges, float ASize) {
  // Running fractions become separate band sizes, not yet snapped: edges {0, 0.25, 0.75, 1} with a
  // size of 4 give {0, 1, 2, 1}. The first band is the gap before the first edge.
  std::vector<float> sizes(AEdges.size());
  for (size_t i = 0; i < AEdges.size(); ++i) sizes[i] = (AEdges[i] - (i ? AEdges[i - 1] : 0)) * ASize;
  return sizes;
}

std::vector<float> TdxTableCornerPainter::GetSnappedWidths(IdxPainterWrapper& APainter,
                                                           const TdxCornerViewInfoBase& ACorner) {
  std::vector<float> widths = GetSnappedSizes(ACorner.Widths(), ACorner.WidthF());
  APainter.SnapWidths(widths);
  return widths;
}

std::vector<float> TdxTableCornerPainter::GetSnappedHeights(IdxPainterWrapper& APainter,
                                                            const TdxCornerViewInfoBase& ACorner) {
  std::vector<float> heights = GetSnappedSizes(ACorner.Heights(), ACorner.HeightF());
  APainter.SnapHeights(heights);
  return heights;
}

// Adds up the bands after snapping, so the total can differ from the corner's nominal size but
// matches what DrawCorner covers.
float TdxTableCornerPainter::GetTotalSize(const std::vector<float>& ASizes) {
  return std::accumulate(ASizes.begin(), ASizes.end(), 0.0f);
}

float TdxTableCornerPainter::GetCornerWidth(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner) {
  return GetTotalSize(GetSnappedWidths(APainter, ACorner));
}

float TdxTableCornerPainter::GetCornerHeight(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner) {
  return GetTotalSize(GetSnappedHeights(APainter, ACorner));
}

TdxPointF TdxTableCornerPainter::GetCornerSnappedPoint(IdxPainterWrapper& APainter,
                                                       const TdxCornerViewInfoBase& ACorner, float AX, float AY) {
  const float w = static_cast<float>(ACorner.GetWidth()), h = static_cast<float>(ACorner.GetHeight());
  // Half the width rounded up to a whole number: a width of 3 gives 2, a width of 4 gives 2. The
  // height is halved the same way below.
  const float cw = static_cast<float>((ACorner.GetWidth() + ACorner.GetWidth() % 2) / 2);
  const float ch = static_cast<float>((ACorner.GetHeight() + ACorner.GetHeight() % 2) / 2);
  // The grid's offset from the joint, by where the corner lies in the table.
  struct TOffset {
    float X, Y;
  };
  // Indexed directly by the corner type, so the rows must stay in the order of the enum's values,
  // and a new type needs a row at its own position. An offset of 0 starts the grid at the joint, a
  // full size ends it there, and a half size centres it. For example, InnerTopRight with width 3
  // and a joint at X 100 starts at 97.
  const TOffset offsets[] = {
      {-cw, 0},   // Normal
      {-w, 0},    // OuterHorizontalStart
      {-cw, -h},  // OuterVerticalStart
      {0, 0},     // OuterHorizontalEnd
      {-cw, 0},   // OuterVerticalEnd
      {0, 0},     // InnerTopLeft
      {-cw, 0},   // InnerTopMiddle
      {-w, 0},    // InnerTopRight
      {0, -ch},   // InnerLeftMiddle
      {-w, -ch},  // InnerRightMiddle
      {0, -h},    // InnerBottomLeft
      {-cw, -h},  // InnerBottomMiddle
      {-w, -h},   // InnerBottomRight
      {-cw, -ch}  // InnerNormal
  };
  const TOffset& offset = offsets[static_cast<size_t>(ACorner.CornerType())];
  return APainter.GetSnappedPoint({AX + offset.X, AY + offset.Y});
}

void TdxTableCornerPainter::DrawCorner(IdxPainterWrapper& APainter, float AX, float AY,
                                       const TdxCornerViewInfoBase& ACorner) {
  const std::vector<float> widths = GetSnappedWidths(APainter, ACorner);
  const std::vector<float> heights = GetSnappedHeights(APainter, ACorner);
  const TdxPointF origin = GetCornerSnappedPoint(APainter, ACorner, AX, AY);
  const TdxAlphaColor color = DrawnColor(ACorner.GetColor());
  const TdxCornerPattern& pattern = ACorner.Pattern();
  float top = origin.Y;
  // Pattern cell (row, column) fills height band row + 1 and width band column + 1, because band 0
  // is only the leading gap. The loop limits stop at the shorter of pattern and bands, which also
  // covers empty ones.
  for (size_t row = 0; row < pattern.size() && row + 1 < heights.size(); ++row) {
    top += heights[row];
    float left = origin.X;
    for (size_t column = 0; column < pattern[row].size() && column + 1 < widths.size(); ++column) {
      // Advance before testing the cell, so that blank cells still take up their width.
      left += widths[column];
      if (pattern[row][column])
        APainter.FillRectangle(color, TdxRectF::CreateSize(left, top, widths[column + 1], heights[row + 1]));
    }
  }
}

// ---- TdxTableBorderPainter ---------------------------------------------------------

std::vector<float> TdxTableBorderPainter::BandSizes(const std::vector<float>& AOffsets) {
  // Same differencing as for corners, but the offsets are already scaled to the border's width:
  // {0, 1, 2, 3} gives {0, 1, 1, 1}.
  std::vector<float> sizes(AOffsets.size());
  for (size_t i = 0; i < AOffsets.size(); ++i) sizes[i] = AOffsets[i] - (i ? AOffsets[i - 1] : 0);
  return sizes;
}

// Snaps the thickness of each band rather than its position, then stacks the bands downwards from
// ALeft.Y. That keeps line widths even, but relies on the caller passing a start point that is
// already snapped.
void TdxTableBorderPainter::DrawHorizontalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets,
                                                const TdxPointF& ALeft, float AWidth,
                                                const TdxUnderline* AUnderline) {
  // With no offsets there is nothing to draw, and bands[0] below would not exist.
  if (AOffsets.empty()) return;
  std::vector<float> bands = BandSizes(AOffsets);
  FPainter.SnapHeights(bands);
  float y = ALeft.Y + bands[0];
  // Odd bands are lines and even bands are gaps, so {0, 1, 2, 1} paints from 0 to 1 and from 3 to
  // 4.
  for (size_t i = 1; i < bands.size(); i += 2) {
    const float line = bands[i];
    // The pattern line receives a rectangle whose top is the middle of the band, while a plain
    // fill starts at the band's upper edge.
    if (AUnderline)
      AUnderline->Draw(FPainter.GetHorizontalLinePainter(), TdxRectF::CreateSize(ALeft.X, y + line / 2, AWidth, line),
                       AColor);
    else
      FPainter.FillRectangle(AColor, TdxRectF::CreateSize(ALeft.X, y, AWidth, line));
    y += line;
    // The last line has no gap after it when the number of offsets is even.
    if (i + 1 < bands.size()) y += bands[i + 1];
  }
}

// The same walk turned by a quarter: bands are snapped as widths and stacked to the right from
// ATop.X, and AHeight is the length of each line.
void TdxTableBorderPainter::DrawVerticalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets,
                                              const TdxPointF& ATop, float AHeight, const TdxUnderline* AUnderline) {
  if (AOffsets.empty()) return;
  std::vector<float> bands = BandSizes(AOffsets);
  FPainter.SnapWidths(bands);
  float x = ATop.X + bands[0];
  for (size_t i = 1; i < bands.size(); i += 2) {
    const float line = bands[i];
    if (AUnderline)
      AUnderline->Draw(FPainter.GetVerticalLinePainter(), TdxRectF::CreateSize(x + line / 2, ATop.Y, line, AHeight),
                       AColor);
    else
      FPainter.FillRectangle(AColor, TdxRectF::CreateSize(x, ATop.Y, line, AHeight));
    x += line;
    if (i + 1 < bands.size()) x += bands[i + 1];
  }
}

// With a start corner this is the origin of that corner's grid, not yet the place where the line
// begins; callers add the corner's size themselves.
TdxPointF TdxTableBorderPainter::StartPoint(const TdxTableBorderViewInfoBase& ABorderViewInfo, float AX, float AY) {
  if (!ABorderViewInfo.HasStartCorner()) return FPainter.GetSnappedPoint({AX, AY});
  return FCornerPainter->GetCornerSnappedPoint(FPainter, *ABorderViewInfo.GetStartCorner(), AX, AY);
}

TdxPointF TdxTableBorderPainter::EndPoint(const TdxTableBorderViewInfoBase& ABorderViewInfo, float AX, float AY) {
  if (!ABorderViewInfo.HasEndCorner()) return FPainter.GetSnappedPoint({AX, AY});
  return FCornerPainter->GetCornerSnappedPoint(FPainter, *ABorderViewInfo.GetEndCorner(), AX, AY);
}

TdxPointF TdxTableBorderPainter::GetStartSnappedPoint(float AX, float AY) {
  // The fraction is dropped before halving and the half is rounded up: 3.7 becomes 3 and shifts by
  // 2, while anything below 1 shifts by 0.
  const int32_t width = static_cast<int32_t>(FWidthF);
  return FPainter.GetSnappedPoint({AX - Ceil(static_cast<float>(width) / 2), AY});
}

// The line runs from the far side of the start corner to the near side of the end corner. With a
// cell from 10 to 110, an InnerTopLeft start and an InnerTopRight end, both 3 wide and unchanged
// by snapping, it starts at 13, ends at 107 and is 94 long.
void TdxTableBorderPainter::DrawHorizontalBorderOf(const TdxTableBorderViewInfoBase& ABorderViewInfo,
                                                   const TdxRect& ACellBounds, TdxAlphaColor AColor) {
  const bool top = ABorderViewInfo.GetBorderType() & TdxBorderTypes::Top;
  const float x = static_cast<float>(ACellBounds.Left);
  const float y = static_cast<float>(top ? ACellBounds.Top : ACellBounds.Bottom);
  TdxPointF start = StartPoint(ABorderViewInfo, x, y);
  const TdxPointF end = EndPoint(ABorderViewInfo, x + static_cast<float>(ACellBounds.Width()), y);
  if (ABorderViewInfo.HasStartCorner())
    start.X += FCornerPainter->GetCornerWidth(FPainter, *ABorderViewInfo.GetStartCorner());
  DrawHorizontalBorder(AColor, start, end.X - start.X);
}

void TdxTableBorderPainter::DrawVerticalBorderOf(const TdxTableBorderViewInfoBase& ABorderViewInfo,
                                                 const TdxRect& ACellBounds, TdxAlphaColor AColor) {
  const bool left = ABorderViewInfo.GetBorderType() & TdxBorderTypes::Left;
  const float x = static_cast<float>(left ? ACellBounds.Left : ACellBounds.Right);
  const float y = static_cast<float>(ACellBounds.Top);
  TdxPointF start = StartPoint(ABorderViewInfo, x, y);
  // Kept for both adjustments below: X may be replaced according to the corner's type, and Y moves
  // past the corner's height.
  const TdxCornerViewInfoBase* corner = ABorderViewInfo.HasStartCorner() ? ABorderViewInfo.GetStartCorner() : nullptr;
  // Compares by enum order: types up to OuterVerticalEnd centre the line on the cell edge by the
  // border's own width, and later types keep the X of the corner's grid. Reordering the enum would
  // change which borders are centred.
  if (corner && corner->CornerType() <= TdxCornerViewInfoType::OuterVerticalEnd)
    start.X = GetStartSnappedPoint(x, y).X;
  // Only Y is used from the end point; the line keeps the X of its start.
  const TdxPointF end = EndPoint(ABorderViewInfo, x, y + static_cast<float>(ACellBounds.Height()));
  if (corner) start.Y += FCornerPainter->GetCornerHeight(FPainter, *corner);
  DrawVerticalBorder(AColor, start, end.Y - start.Y);
}

void TdxTableBorderPainter::DrawBorder(const TdxTableBorderViewInfoBase& ABorderViewInfo,
                                       const TdxRect& ACellBounds) {
  const TdxBorderInfo* border = ABorderViewInfo.GetBorder();
  // A missing border takes the same path as an unset colour and is drawn black.
  const TdxAlphaColor color = DrawnColor(border ? border->GetColor() : TdxAlphaColors::Empty);
  const uint8_t type = ABorderViewInfo.GetBorderType();
  if (type & TdxBorderTypes::Horizontal) DrawHorizontalBorderOf(ABorderViewInfo, ACellBounds, color);
  if (type & TdxBorderTypes::Vertical) DrawVerticalBorderOf(ABorderViewInfo, ACellBounds, color);
}

// ---- the border painters -----------------------------------------------------------

TdxSingleBorderPainter::TdxSingleBorderPainter(IdxPainterWrapper& APainter, float AWidth,
                                               const TdxUnderline* AUnderline)
    : TdxTableBorderPainter(APainter, AWidth == 0 ? 1 : AWidth), FOffsets{0, WidthF()}, FUnderline(AUnderline) {}

// FOffsets decides how many lines appear, so the double and triple painters inherit this method
// unchanged.
void TdxSingleBorderPainter::DrawHorizontalBorder(TdxAlphaColor AColor, const TdxPointF& ALeft, float AWidth) {
  DrawHorizontalLines(AColor, FOffsets, ALeft, AWidth, FUnderline);
}

void TdxSingleBorderPainter::DrawVerticalBorder(TdxAlphaColor AColor, const TdxPointF& ATop, float AHeight) {
  DrawVerticalLines(AColor, FOffsets, ATop, AHeight, FUnderline);
}

// The base constructor has already turned a width of 0 into 1, and passing no underline means the
// lines are filled.
TdxDoubleBorderPainter::TdxDoubleBorderPainter(IdxPainterWrapper& APainter, float AWidth,
                                               std::span<const float> ADrawingCompoundArray)
    : TdxSingleBorderPainter(APainter, AWidth, nullptr) {
  // Replaces the single line's offsets with the fractions scaled by the width: width 4 with {0,
  // 0.25, 0.75, 1} gives {0, 1, 3, 4}, two lines of 1 around a gap of 2. The values are copied, so
  // the span need not outlive the constructor; an empty span leaves nothing to draw.
  FOffsets.clear();
  for (const float edge : ADrawingCompoundArray) FOffsets.push_back(WidthF() * edge);
}
