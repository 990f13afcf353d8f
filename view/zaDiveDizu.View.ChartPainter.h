#pragma once

// Draws a chart into its drawing's box: frame, title, legend, and for the kinds it
// knows the plot with its gridlines, axis labels and bars, lines, areas or slices.
// The chart is first laid out as shapes and texts in layout units, so that the screen
// paints both while printing turns the texts into text bricks.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.Image.h"

#include <string>
#include <string_view>
#include <vector>

class TdxFontCache;
class TdxFontInfo;
class TdxPainter;
struct TdxChart;

// A value axis from Min to Max in steps of Step.
struct TdxChartAxisScale {
  double Min = 0;
  double Max = 1;
  double Step = 1;
};

// Steps of 1, 2 or 5 times a power of ten, the smallest giving at most AMaxSteps of
// them from the lowest to the highest value, which take in 0. With AExpand a value on
// or within a twentieth of the outermost step gets one step more of room.
TdxChartAxisScale ChartValueAxisScale(double AMinimum, double AMaximum, int AMaxSteps, bool AExpand);
// AValue in a spreadsheet number format: decimals, percent and thousands separators
// are followed, a format of day, month and year letters prints the date of that many
// days from 1900; "General" gives the shortest text of ten digits at most, so that
// the labels of an axis differ in their decimals as their values do (0, 0.5, 1).
std::u16string FormatChartValue(double AValue, std::string_view AFormat);

// A filled polygon (AFill set) or a line along the points.
struct TdxChartShape {
  std::vector<TdxPointF> Points;
  TdxAlphaColor Fill = TdxAlphaColors::Empty;
  TdxAlphaColor Line = TdxAlphaColors::Empty;
  float LineWidth = 0;
};

// A text in its font, its box as a row's text box has it.
struct TdxChartText {
  std::u16string Text;
  TdxRect Bounds;
  const TdxFontInfo* Font = nullptr;
  TdxAlphaColor Color = TdxAlphaColors::Black;
  // Turned clockwise by Angle degrees about the middle of its box.
  float Angle = 0;
  TdxPoint Middle() const { return {(Bounds.Left + Bounds.Right) / 2, (Bounds.Top + Bounds.Bottom) / 2}; }
};

struct TdxChartScene {
  std::vector<TdxChartShape> Shapes;
  // In reading order: title, axis labels, data labels, legend.
  std::vector<TdxChartText> Texts;
};

TdxChartScene LayOutChart(const TdxChart& AChart, const TdxRect& ABounds, TdxFontCache& AFontCache);
void PaintChartShapes(TdxPainter& APainter, const TdxChartScene& AScene);
// The shapes, then the texts on top.
void PaintChart(TdxPainter& APainter, const TdxChart& AChart, const TdxRect& ABounds, TdxFontCache& AFontCache);

// The chart painted as a page shows it into a bitmap of ASizeInPixels device pixels at
// ADpi, laid out in the fonts of AFontCache; empty without the registered canvas factory
// (.Picture.cpp).
TdxBitmap RenderChart(const TdxChart& AChart, const TdxSize& ASizeInPixels, float ADpi, TdxFontCache& AFontCache);
// Gives charts the pictures the writers of formats that cannot hold a chart write for them
// (SetChartDrawing): the program calls it at its start, beside its canvas.
void InstallChartPictures();
