#pragma once

// Underlines, strikeouts, border lines, error waves and break marks fitted into a
// rectangle in layout units. Dashes, pen widths and wave steps are whole screen
// pixels converted to layout units, so lines look alike at every zoom. The vertical
// painter works in a frame with x and y swapped, so every step is written for a
// horizontal line running left to right with its thickness as the height.

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.PatternLine.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <typeindex>
#include <vector>

// Dash patterns in layout units, one set per kind of layout unit, made at the
// screen's resolution.
class TdxPatternLinePainterParameters {
public:
  virtual ~TdxPatternLinePainterParameters() = default;

  // Every source pattern (fifths of a pixel) to layout units at ADpi.
  virtual void Initialize(const TdxDocumentLayoutUnitConverter& AUnitConverter, float ADpi);

  const std::vector<float>& DotPattern() const { return FDotPattern; }
  const std::vector<float>& DashPattern() const { return FDashPattern; }
  const std::vector<float>& DashSmallGapPattern() const { return FDashSmallGapPattern; }
  const std::vector<float>& DashDotPattern() const { return FDashDotPattern; }
  const std::vector<float>& DashDotDotPattern() const { return FDashDotDotPattern; }
  const std::vector<float>& LongDashPattern() const { return FLongDashPattern; }
  // One pixel, and two, in layout units.
  float PixelPenWidth() const { return FPixelPenWidth; }
  float PixelStep() const { return FPixelStep; }

protected:
  static std::vector<float> CreatePattern(const TdxDocumentLayoutUnitConverter& AUnitConverter, float ADpi,
                                          std::span<const float> AFifthsOfPixel);

private:
  std::vector<float> FDotPattern;
  std::vector<float> FDashPattern;
  std::vector<float> FDashSmallGapPattern;
  std::vector<float> FDashDotPattern;
  std::vector<float> FDashDotDotPattern;
  std::vector<float> FLongDashPattern;
  float FPixelPenWidth = 0;
  float FPixelStep = 0;
};

// Adds the marks of section, page and column breaks. The converter is used while
// initialising only: the parameters outlive the painter that made them.
class TzaDiveDizuPatternLinePainterParameters final : public TdxPatternLinePainterParameters {
public:
  void Initialize(const TdxDocumentLayoutUnitConverter& AUnitConverter, float ADpi) override;
  const std::vector<float>& SectionStartPattern() const { return FSectionStartPattern; }
  const std::vector<float>& PageBreakPattern() const { return FPageBreakPattern; }
  const std::vector<float>& ColumnBreakPattern() const { return FColumnBreakPattern; }

private:
  std::vector<float> FSectionStartPattern;
  std::vector<float> FPageBreakPattern;
  std::vector<float> FColumnBreakPattern;
};

// Parameters by class of layout unit converter, shared by every painter of one class.
class TdxPatternLinePainterParametersTable {
public:
  // The parameters for that converter's class, made at the screen's DPI on first use.
  const TzaDiveDizuPatternLinePainterParameters& Get(const TdxDocumentLayoutUnitConverter& AUnitConverter);

private:
  std::mutex FLock;
  std::map<std::type_index, std::unique_ptr<TzaDiveDizuPatternLinePainterParameters>> FItems;
};

class TdxPatternLinePainter {
public:
  // Both stay the caller's.
  TdxPatternLinePainter(IdxPatternLinePaintingSupport& APainter, const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : FPainter(APainter), FUnitConverter(AUnitConverter) {}
  TdxPatternLinePainter(const TdxPatternLinePainter&) = delete;
  TdxPatternLinePainter& operator=(const TdxPatternLinePainter&) = delete;
  virtual ~TdxPatternLinePainter() = default;

  virtual const TdxPatternLinePainterParameters& GetParameters() const = 0;

  // A band under one pixel high draws nothing: its dashes would be endless.
  void DrawPatternLine(const TdxRectF& ABounds, TdxAlphaColor AColor, const std::vector<float>& APattern);
  void DrawSolidLine(const TdxRectF& ABounds, TdxAlphaColor AColor);
  void DrawDoubleSolidLine(const TdxRectF& ABounds, TdxAlphaColor AColor);
  // Nothing for a band under one pixel high; the step is never under two pixels.
  void DrawWaveUnderline(const TdxRectF& ABounds, const TdxGPPen& APen, float AStep);
  void DrawWaveUnderline(const TdxRectF& ABounds, const TdxGPPen& APen);
  // Pen width 0: the thinnest line the device draws.
  void DrawWaveUnderline(const TdxRectF& ABounds, TdxAlphaColor AColor, float APenWidth);
  // Along the rectangle's top (horizontal) or left edge (vertical), the pen centred on it.
  virtual void DrawLine(const TdxGPPen& APen, const TdxRectF& ABounds);

protected:
  float UnitsToPixels(float ADpi, float AValue) const;
  float PixelsToUnits(float ADpi, float AValue) const;
  // To the nearest whole pixel at ADpi.
  float RoundToPixels(float ADpi, float AValue) const;
  virtual TdxRectF RotateBounds(const TdxRectF& ABounds) const { return ABounds; }
  virtual TdxPointF RotatePoint(const TdxPointF& APoint) const { return APoint; }
  // In the horizontal frame.
  TdxRectF MakeBoundsAtLeast2PixelsHigh(const TdxRectF& ABounds) const;
  static float ScreenDpi();
  IdxPatternLinePaintingSupport& Painter() const { return FPainter; }
  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return FUnitConverter; }
  // The rectangle in the horizontal frame made at least two pixels high, back in the painter's frame.
  TdxRectF WaveBand(const TdxRectF& AHorizontalBand) const {
    return RotateBounds(MakeBoundsAtLeast2PixelsHigh(AHorizontalBand));
  }

private:
  IdxPatternLinePaintingSupport& FPainter;
  const TdxDocumentLayoutUnitConverter& FUnitConverter;
};

// The editor's painter of every underline and strikeout kind.
class TzaDiveDizuPatternLinePainter : public TdxPatternLinePainter, public IdxCharacterLinePainter {
public:
  TzaDiveDizuPatternLinePainter(IdxPatternLinePaintingSupport& APainter,
                                const TdxDocumentLayoutUnitConverter& AUnitConverter,
                                TdxPatternLinePainterParametersTable& ATable)
      : TdxPatternLinePainter(APainter, AUnitConverter), FParameters(ATable.Get(AUnitConverter)) {}

  const TdxPatternLinePainterParameters& GetParameters() const override { return FParameters; }
  std::vector<float> GetColumnBreakPattern() const { return FParameters.ColumnBreakPattern(); }
  std::vector<float> GetPageBreakPattern() const { return FParameters.PageBreakPattern(); }
  std::vector<float> GetSectionStartPattern() const { return FParameters.SectionStartPattern(); }

  void DrawUnderline(const TdxUnderlineSingle&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDashed&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDashSmallGap&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDashDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDashDotDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDouble&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineHeavyWave&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineLongDashed&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickSingle&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickDashed&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickDashDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickDashDotDotted&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineThickLongDashed&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineDoubleWave&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawUnderline(const TdxUnderlineWave&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawStrikeout(const TdxStrikeoutSingle&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;
  void DrawStrikeout(const TdxStrikeoutDouble&, const TdxRectF& ABounds, TdxAlphaColor AColor) override;

private:
  const TzaDiveDizuPatternLinePainterParameters& FParameters;
};

class TzaDiveDizuHorizontalPatternLinePainter final : public TzaDiveDizuPatternLinePainter {
public:
  TzaDiveDizuHorizontalPatternLinePainter(IdxPatternLinePaintingSupport& APainter,
                                          const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TzaDiveDizuPatternLinePainter(APainter, AUnitConverter, GetParametersTable()) {}
  static TdxPatternLinePainterParametersTable& GetParametersTable();
};

class TzaDiveDizuVerticalPatternLinePainter final : public TzaDiveDizuPatternLinePainter {
public:
  TzaDiveDizuVerticalPatternLinePainter(IdxPatternLinePaintingSupport& APainter,
                                        const TdxDocumentLayoutUnitConverter& AUnitConverter)
      : TzaDiveDizuPatternLinePainter(APainter, AUnitConverter, GetParametersTable()) {}
  static TdxPatternLinePainterParametersTable& GetParametersTable();
  void DrawLine(const TdxGPPen& APen, const TdxRectF& ABounds) override;

protected:
  TdxRectF RotateBounds(const TdxRectF& ABounds) const override;
  TdxPointF RotatePoint(const TdxPointF& APoint) const override { return {APoint.Y, APoint.X}; }
};
