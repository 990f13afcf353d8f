/*
 * Does the affine matrix arithmetic, cuts clip regions and holds the shared canvas factory. A
 * region is either infinite, with an empty list, or a finite list of rectangles; Intersect and
 * Exclude rebuild that list and never store an empty rectangle. SetCanvasFactory has to register a
 * factory before GetCanvasFactory is called.
 */
#include "platform/Platform.Graphics.h"

#include "platform/pdf/Pdf.Canvas.h"

#include "platform/Platform.SharedValue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// What an infinite region stands for when it has to be cut.
constexpr float Far = 4194304.0f;
constexpr TdxRectF Everything{-Far, -Far, Far, Far};

// Strict comparisons: rectangles that merely share an edge do not overlap, so Exclude keeps them
// whole.
bool Overlap(const TdxRectF& A, const TdxRectF& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool IsEmptyRect(const TdxRectF& ARect) {
  return ARect.Width() <= 0 || ARect.Height() <= 0;
}

TdxSharedValue<std::shared_ptr<IdxCanvasFactory>> GFactory;

}  // namespace

TdxMatrix TdxMatrix::Rotation(float ADegrees) {
  const double radians = ADegrees * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
  return {cosine, sine, -sine, cosine, 0, 0};
}

// Order matters: a translation by 10 followed by a scaling by 2 maps x = 1 to 22, the reverse
// order maps it to 12.
TdxMatrix TdxMatrix::Then(const TdxMatrix& B) const {
  return {M11 * B.M11 + M12 * B.M21, M11 * B.M12 + M12 * B.M22,      M21 * B.M11 + M22 * B.M21,
          M21 * B.M12 + M22 * B.M22, DX * B.M11 + DY * B.M21 + B.DX, DX * B.M12 + DY * B.M22 + B.DY};
}

std::optional<TdxMatrix> TdxMatrix::Inverted() const {
  // The product of two floats is exact in double. Only a determinant of exactly zero, as from a
  // scale of 0, yields no result.
  const double determinant = double{M11} * M22 - double{M12} * M21;
  if (determinant == 0) return std::nullopt;
  const auto f = [determinant](double AValue) { return static_cast<float>(AValue / determinant); };
  return TdxMatrix{
      f(M22), f(-M12), f(-M21), f(M11), f(double{M21} * DY - double{M22} * DX), f(double{M12} * DX - double{M11} * DY)};
}

TdxPointF TdxMatrix::Map(const TdxPointF& P) const {
  return {P.X * M11 + P.Y * M21 + DX, P.X * M12 + P.Y * M22 + DY};
}

TdxRectF TdxMatrix::MapRect(const TdxRectF& R) const {
  // Rotation or skew can make any corner the outermost one, so all four are mapped.
  const TdxPointF corners[] = {Map({R.Left, R.Top}), Map({R.Right, R.Top}), Map({R.Left, R.Bottom}),
                               Map({R.Right, R.Bottom})};
  TdxRectF bounds{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
  for (const TdxPointF& corner : corners) {
    bounds.Left = std::min(bounds.Left, corner.X);
    bounds.Top = std::min(bounds.Top, corner.Y);
    bounds.Right = std::max(bounds.Right, corner.X);
    bounds.Bottom = std::max(bounds.Bottom, corner.Y);
  }
  return bounds;
}

TdxRegion TdxRegion::FromRect(const TdxRectF& ARect) {
  TdxRegion region;
  // An empty rectangle gives a finite region without rectangles, which clips everything away
  // instead of nothing.
  if (!IsEmptyRect(ARect)) region.FRects.push_back(ARect);
  return region;
}

TdxRectF TdxRegion::Bounds() const {
  if (FInfinite) return Everything;
  if (FRects.empty()) return {};
  TdxRectF bounds = FRects.front();
  for (const TdxRectF& rect : FRects) {
    bounds.Left = std::min(bounds.Left, rect.Left);
    bounds.Top = std::min(bounds.Top, rect.Top);
    bounds.Right = std::max(bounds.Right, rect.Right);
    bounds.Bottom = std::max(bounds.Bottom, rect.Bottom);
  }
  return bounds;
}

void TdxRegion::Intersect(const TdxRectF& ARect) {
  if (FInfinite) {
    *this = FromRect(ARect);
    return;
  }
  std::vector<TdxRectF> result;
  for (const TdxRectF& rect : FRects) {
    const TdxRectF part{std::max(rect.Left, ARect.Left), std::max(rect.Top, ARect.Top),
                        std::min(rect.Right, ARect.Right), std::min(rect.Bottom, ARect.Bottom)};
    if (!IsEmptyRect(part)) result.push_back(part);
  }
  FRects = std::move(result);
}

void TdxRegion::Exclude(const TdxRectF& ARect) {
  // An infinite region has no rectangle to cut, so it becomes the square Everything first and
  // stays finite afterwards.
  if (FInfinite) *this = FromRect(Everything);
  std::vector<TdxRectF> result;
  for (const TdxRectF& rect : FRects) {
    if (!Overlap(rect, ARect)) {
      result.push_back(rect);
      continue;
    }
    // Cutting (2, 2, 4, 4) out of (0, 0, 10, 10) leaves full-width bands from 0 to 2 and 4 to 10,
    // plus the sides (0, 2, 2, 4) and (4, 2, 10, 4). The pieces do not overlap; where ARect
    // reaches past an edge, the piece there has no positive extent and is dropped.
    const float top = std::max(rect.Top, ARect.Top), bottom = std::min(rect.Bottom, ARect.Bottom);
    for (const TdxRectF& piece :
         {TdxRectF{rect.Left, rect.Top, rect.Right, top}, TdxRectF{rect.Left, bottom, rect.Right, rect.Bottom},
          TdxRectF{rect.Left, top, ARect.Left, bottom}, TdxRectF{ARect.Right, top, rect.Right, bottom}})
      if (!IsEmptyRect(piece)) result.push_back(piece);
  }
  FRects = std::move(result);
}

std::unique_ptr<IdxPagedCanvasDevice> IdxCanvasFactory::CreatePdfDevice(const std::string& AFileName,
                                                                       const TdxSize& APageSize, float ADpi) {
  return std::make_unique<TdxPdfCanvasDevice>(
      AFileName, TdxSizeF{static_cast<float>(APageSize.cx), static_cast<float>(APageSize.cy)}, ADpi);
}

void SetCanvasFactory(std::shared_ptr<IdxCanvasFactory> AFactory) {
  GFactory.Set(std::move(AFactory));
}

IdxCanvasFactory& GetCanvasFactory() {
  const std::shared_ptr<IdxCanvasFactory> factory = GFactory.Get();
  if (!factory) throw EPlatformGraphicsError(u"NotImplemented");
  return *factory;
}

bool HasCanvasFactory() {
  return GFactory.Get() != nullptr;
}
