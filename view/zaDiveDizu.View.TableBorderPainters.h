#pragma once

// Table cell and paragraph borders as one, two or three parallel lines, and the
// joints where borders meet as grids of filled cells, every line snapped to whole
// device pixels.

#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.TableCorners.h"
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <memory>
#include <span>
#include <vector>

// What the border and corner painters need of the surface they draw on.
class IdxPainterWrapper {
public:
  virtual ~IdxPainterWrapper() = default;
  virtual void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) = 0;
  virtual TdxPointF GetSnappedPoint(const TdxPointF& APoint) = 0;
  virtual void SnapWidths(std::vector<float>& AWidths) = 0;
  virtual void SnapHeights(std::vector<float>& AHeights) = 0;
  virtual IdxCharacterLinePainter& GetHorizontalLinePainter() = 0;
  virtual IdxCharacterLinePainter& GetVerticalLinePainter() = 0;
};

// Over a painter and its two line painters; all three stay the caller's.
class TdxGraphicsPainterWrapper final : public IdxPainterWrapper {
public:
  TdxGraphicsPainterWrapper(TdxPainter& APainter, IdxCharacterLinePainter& AHorizontalLinePainter,
                            IdxCharacterLinePainter& AVerticalLinePainter)
      : FPainter(APainter), FHorizontalLinePainter(AHorizontalLinePainter),
        FVerticalLinePainter(AVerticalLinePainter) {}

  void FillRectangle(TdxAlphaColor AColor, const TdxRectF& ABounds) override { FPainter.FillRectangle(AColor, ABounds); }
  TdxPointF GetSnappedPoint(const TdxPointF& APoint) override { return FPainter.GetSnappedPoint(APoint); }
  void SnapWidths(std::vector<float>& AWidths) override { FPainter.SnapWidths(AWidths); }
  void SnapHeights(std::vector<float>& AHeights) override { FPainter.SnapHeights(AHeights); }
  IdxCharacterLinePainter& GetHorizontalLinePainter() override { return FHorizontalLinePainter; }
  IdxCharacterLinePainter& GetVerticalLinePainter() override { return FVerticalLinePainter; }

private:
  TdxPainter& FPainter;
  IdxCharacterLinePainter& FHorizontalLinePainter;
  IdxCharacterLinePainter& FVerticalLinePainter;
};

class TdxTableCornerPainter {
public:
  void DrawCorner(IdxPainterWrapper& APainter, float AX, float AY, const TdxCornerViewInfoBase& ACorner);
  // Where the corner's grid starts for a joint at (AX, AY), snapped.
  TdxPointF GetCornerSnappedPoint(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner, float AX,
                                  float AY);
  float GetCornerWidth(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner);
  float GetCornerHeight(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner);

private:
  // The band sizes between the running edges (fractions of ASize), snapped.
  static std::vector<float> GetSnappedSizes(const std::vector<float>& AEdges, float ASize);
  std::vector<float> GetSnappedWidths(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner);
  std::vector<float> GetSnappedHeights(IdxPainterWrapper& APainter, const TdxCornerViewInfoBase& ACorner);
  static float GetTotalSize(const std::vector<float>& ASizes);
};

class TdxTableBorderPainter {
public:
  TdxTableBorderPainter(IdxPainterWrapper& APainter, float AWidth)
      : FWidthF(AWidth), FPainter(APainter),
        FCornerPainter(std::make_unique<TdxTableCornerPainter>()) {}
  TdxTableBorderPainter(const TdxTableBorderPainter&) = delete;
  TdxTableBorderPainter& operator=(const TdxTableBorderPainter&) = delete;
  virtual ~TdxTableBorderPainter() = default;

  // AOffsets are running edges across the thickness, alternating gap and line.
  virtual void DrawHorizontalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets, const TdxPointF& ALeft,
                                   float AWidth) {
    DrawHorizontalLines(AColor, AOffsets, ALeft, AWidth, nullptr);
  }
  // With a line, each band is drawn by it; without one, filled.
  virtual void DrawHorizontalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets, const TdxPointF& ALeft,
                                   float AWidth, const TdxUnderline* AUnderline);
  virtual void DrawVerticalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets, const TdxPointF& ATop,
                                 float AHeight) {
    DrawVerticalLines(AColor, AOffsets, ATop, AHeight, nullptr);
  }
  virtual void DrawVerticalLines(TdxAlphaColor AColor, const std::vector<float>& AOffsets, const TdxPointF& ATop,
                                 float AHeight, const TdxUnderline* AUnderline);
  virtual void DrawBorder(const TdxTableBorderViewInfoBase& ABorderViewInfo, const TdxRect& ACellBounds);
  virtual void DrawHorizontalBorder(TdxAlphaColor AColor, const TdxPointF& ALeft, float AWidth) = 0;
  virtual void DrawVerticalBorder(TdxAlphaColor AColor, const TdxPointF& ATop, float AHeight) = 0;

  float WidthF() const { return FWidthF; }
  TdxTableCornerPainter& CornerPainter() const { return *FCornerPainter; }

protected:
  IdxPainterWrapper& Painter() const { return FPainter; }

private:
  // The bands between the running edges.
  static std::vector<float> BandSizes(const std::vector<float>& AOffsets);
  void DrawHorizontalBorderOf(const TdxTableBorderViewInfoBase& ABorderViewInfo, const TdxRect& ACellBounds,
                              TdxAlphaColor AColor);
  void DrawVerticalBorderOf(const TdxTableBorderViewInfoBase& ABorderViewInfo, const TdxRect& ACellBounds,
                            TdxAlphaColor AColor);
  // The start of a vertical border centred on AX.
  TdxPointF GetStartSnappedPoint(float AX, float AY);
  TdxPointF StartPoint(const TdxTableBorderViewInfoBase& ABorderViewInfo, float AX, float AY);
  TdxPointF EndPoint(const TdxTableBorderViewInfoBase& ABorderViewInfo, float AX, float AY);

  float FWidthF;
  IdxPainterWrapper& FPainter;
  std::unique_ptr<TdxTableCornerPainter> FCornerPainter;
};

// One line; a width of 0 is drawn 1 unit wide.
class TdxSingleBorderPainter : public TdxTableBorderPainter {
public:
  TdxSingleBorderPainter(IdxPainterWrapper& APainter, float AWidth, const TdxUnderline* AUnderline);
  void DrawHorizontalBorder(TdxAlphaColor AColor, const TdxPointF& ALeft, float AWidth) override;
  void DrawVerticalBorder(TdxAlphaColor AColor, const TdxPointF& ATop, float AHeight) override;

protected:
  std::vector<float> FOffsets;
  const TdxUnderline* FUnderline;
};

// Filled lines at the border style's compound edges (4 edges: two lines).
class TdxDoubleBorderPainter : public TdxSingleBorderPainter {
public:
  TdxDoubleBorderPainter(IdxPainterWrapper& APainter, float AWidth, std::span<const float> ADrawingCompoundArray);
};

// The same for 6 edges: three lines.
class TdxTripleBorderPainter final : public TdxDoubleBorderPainter {
public:
  using TdxDoubleBorderPainter::TdxDoubleBorderPainter;
};
