/*
 * Converts points and rectangles between the view's physical coordinates and a page's logical
 * ones, and works out which part of a page is visible or may be painted. The conversions share the
 * matrix of CreateTransformMatrix: the physical direction applies it, the logical direction
 * applies its inverse. CreatePhysicalRectangleFast does the same arithmetic without a matrix and
 * truncates where the others round. The scale factor, the horizontal scroll offset and the page's
 * client bounds are read on each call, so a result holds only until one of them changes.
 */
#include "view/zaDiveDizu.View.Core.View.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "platform/Platform.Graphics.h"

#include <algorithm>
#include <cmath>

namespace {

// Cuts towards zero, so 7.5 gives 7 and -1.5 gives -1.
int32_t Trunc(double AValue) { return static_cast<int32_t>(AValue); }
int32_t Ceil(double AValue) { return static_cast<int32_t>(std::ceil(AValue)); }

TdxRect ToRect(const TdxRectF& ARect) {
  return {static_cast<int32_t>(std::lround(ARect.Left)), static_cast<int32_t>(std::lround(ARect.Top)),
          static_cast<int32_t>(std::lround(ARect.Right)), static_cast<int32_t>(std::lround(ARect.Bottom))};
}

TdxRectF ToRectF(const TdxRect& ARect) {
  return {static_cast<float>(ARect.Left), static_cast<float>(ARect.Top), static_cast<float>(ARect.Right),
          static_cast<float>(ARect.Bottom)};
}

// Rectangles that merely touch do not intersect: 0..10 and 10..20 give Left 10 and Right 10, which
// comes back as the default rectangle.
TdxRect Intersect(const TdxRect& A, const TdxRect& B) {
  const TdxRect result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                       std::min(A.Bottom, B.Bottom)};
  return result.Right <= result.Left || result.Bottom <= result.Top ? TdxRect() : result;
}

}  // namespace

// ---- coordinate transforms ------------------------------------------------------

TdxMatrix TzaDiveDizuView::CreateTransformMatrix(const TdxRect& APageClientBounds) const {
  const float scale = GetScaleFactor();
  // Scaling comes first, so the translation stays in physical units and is not scaled itself. With
  // scale 2, a client left of 30 and 10 scrolled away, logical X 50 becomes 2 * 50 + 30 - 10 =
  // 120.
  return TdxMatrix::Scaling(scale, scale)
      .Then(TdxMatrix::Translation(static_cast<float>(APageClientBounds.Left - GetPhysicalLeftInvisibleWidth()),
                                   static_cast<float>(APageClientBounds.Top)));
}

TdxPoint TzaDiveDizuView::CreateLogicalPoint(const TdxRect& AClientBounds, const TdxPoint& APoint) const {
  // A matrix that cannot be inverted, as with a scale of 0, is replaced by a default one, so the
  // empty optional is never read. With the numbers above, physical X 120 goes back to (120 - 20) /
  // 2 = 50.
  const TdxMatrix inverse = CreateTransformMatrix(AClientBounds).Inverted().value_or(TdxMatrix());
  const TdxPointF point = inverse.Map({static_cast<float>(APoint.X), static_cast<float>(APoint.Y)});
  return {static_cast<int32_t>(std::lround(point.X)), static_cast<int32_t>(std::lround(point.Y))};
}

TdxRect TzaDiveDizuView::CreateLogicalRectangle(const TdxPageViewInfo& APageViewInfo, const TdxRect& ABounds) const {
  const TdxMatrix inverse = CreateTransformMatrix(APageViewInfo.ClientBounds()).Inverted().value_or(TdxMatrix());
  return ToRect(inverse.MapRect(ToRectF(ABounds)));
}

TdxPoint TzaDiveDizuView::CreatePhysicalPoint(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) const {
  const TdxPointF point = CreateTransformMatrix(APageViewInfo.ClientBounds())
                              .Map({static_cast<float>(APoint.X), static_cast<float>(APoint.Y)});
  return {static_cast<int32_t>(std::lround(point.X)), static_cast<int32_t>(std::lround(point.Y))};
}

TdxRect TzaDiveDizuView::CreatePhysicalRectangle(const TdxPageViewInfo& APageViewInfo, const TdxRect& ABounds) const {
  return CreatePhysicalRectangle(APageViewInfo.ClientBounds(), ABounds);
}

TdxRect TzaDiveDizuView::CreatePhysicalRectangle(const TdxRect& APageClientBounds, const TdxRect& ABounds) const {
  return ToRect(CreateTransformMatrix(APageClientBounds).MapRect(ToRectF(ABounds)));
}

TdxRect TzaDiveDizuView::CreatePhysicalRectangleFast(const TdxPageViewInfo& APageViewInfo,
                                                     const TdxRect& ABounds) const {
  const double scale = GetScaleFactor();
  const TdxRect& client = APageViewInfo.ClientBounds();
  // Width and height are scaled by themselves, so equal logical sizes stay equal wherever they
  // stand. At scale 1.5 a width of 5 gives 7 everywhere, while rounding both edges gives 7 for
  // 1..6 (2..9) but 8 for 2..7 (3..11).
  return TdxRect::CreateSize(Trunc(scale * ABounds.Left + client.Left - GetPhysicalLeftInvisibleWidth()),
                             Trunc(scale * ABounds.Top + client.Top), Trunc(ABounds.Width() * scale),
                             Trunc(ABounds.Height() * scale));
}

TdxRect TzaDiveDizuView::CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const {
  const double scale = GetScaleFactor();
  const TdxRect& client = APageViewInfo.ClientBounds();
  // The client size goes back to logical units and is rounded up, so a partly covered unit stays
  // inside the clip: a width of 101 at scale 2 gives 51. The rectangle starts at the page's own
  // origin, not at its place in the view.
  return ExpandClipBoundsToPaddings({0, 0, Ceil(client.Width() / scale), Ceil(client.Height() / scale) + 1});
}

TdxRect TzaDiveDizuView::ExpandClipBoundsToPaddings(const TdxRect& ARect) const {
  const TdxDocumentLayoutUnitConverter& converter = GetLayoutUnitConverter();
  const TdxRect padding = GetActualPadding();
  // Multiplied before the integer division, so a padding of 10 gives 30 / 4 = 7 pixels; dividing
  // first would give 0. The left padding widens both sides, and the top one both the upper and the
  // lower edge.
  const int32_t horizontal = converter.PixelsToLayoutUnits(padding.Left * 3 / 4, FControl.GetDpiX());
  const int32_t vertical = converter.PixelsToLayoutUnits(padding.Top * 3 / 4, FControl.GetDpiY());
  return {ARect.Left - horizontal, ARect.Top - vertical, ARect.Right + horizontal, ARect.Bottom + vertical};
}

TdxRect TzaDiveDizuView::GetActualPadding() const {
  const float scale = FControl.GetScaleFactor();
  // Rounds each padding to whole pixels after scaling, so 5 at a factor of 1.5 becomes 8.
  const auto scaled = [scale](int32_t AValue) { return static_cast<int32_t>(std::lround(AValue * scale)); };
  return {scaled(FPadding.Left()), scaled(FPadding.Top()), scaled(FPadding.Right()), scaled(FPadding.Bottom())};
}

TdxRect TzaDiveDizuView::CalculateVisiblePageBounds(const TdxRect& APageBounds,
                                                    const TdxPageViewInfo& APageViewInfo) const {
  const TdxRect& bounds = APageViewInfo.Bounds();
  // Keeps the ratio below from dividing by zero for a page without height.
  if (bounds.Height() <= 0) return {};
  const TdxRect& viewPort = FPageViewInfoGenerator->ViewPortBounds();
  // Only the vertical extent of the view port limits the page; the band is as wide as possible, so
  // horizontal scrolling cuts nothing off.
  const TdxRect band = TdxRect::CreateSize(0, viewPort.Top, std::numeric_limits<int32_t>::max(), viewPort.Height());
  const TdxRect visible = Intersect(bounds, band);
  const double ratio = static_cast<double>(APageBounds.Height()) / bounds.Height();
  TdxRect result = APageBounds;
  // Top and Bottom count from the page's upper edge in the units of APageBounds. A page 1000 high
  // shown 500 high at -100 in a view port of 0..300 has ratio 2, so Top is 2 * 100 = 200 and
  // Bottom is 200 + 2 * 300 = 800. Left and Right stay those of APageBounds.
  result.Top = static_cast<int32_t>(std::floor(ratio * (visible.Top - bounds.Top)));
  result.Bottom = result.Top + Ceil(ratio * visible.Height());
  return result;
}

