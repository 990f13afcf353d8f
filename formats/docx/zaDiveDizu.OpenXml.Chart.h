#pragma once

// A chart as the document shows it: the kind, the title, the series with the cached
// values of their cells, the legend and the axes. Read-only: it comes from the chart
// part of a drawing and is only drawn. The picture of the drawing carries it.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kinds not drawn (surface, stock) show frame, title and legend.
enum class TdxChartKind : uint8_t { Bar, Line, Area, Pie, Doughnut, Radar, Scatter, Bubble, Other };
enum class TdxChartGrouping : uint8_t { Clustered, Stacked, PercentStacked };
enum class TdxChartLegendPosition : uint8_t { None, Right, Left, Top, Bottom };

struct TdxChartSeries {
  std::u16string Name;
  // Category texts and values by point index; a point without a cached value is empty.
  std::vector<std::u16string> Categories;
  // The number format of categories cached as numbers (dates are days from 1900),
  // empty for texts.
  std::string CategoryFormat;
  std::vector<std::optional<double>> Values;
  // Scatter and bubble points: their x values, and a bubble's size (its area).
  std::vector<std::optional<double>> XValues;
  std::vector<std::optional<double>> BubbleSizes;
  // A line series marks its points.
  bool Markers = true;
  // The values' number format, which their labels keep.
  std::string NumberFormat = "General";
  // The series' own solid fill (or line colour for lines); the theme's accents otherwise.
  std::optional<TdxAlphaColor> Color;
};

struct TdxChartAxis {
  // The labels are shown: the axis is neither deleted nor without tick labels.
  bool Shown = true;
  // Lines across the plot at the axis' steps (the spokes of a radar's categories).
  bool Gridlines = false;
  // A category axis labels every so many categories from the first; 0 as room allows.
  int32_t LabelSkip = 0;
  std::u16string Title;
  // The spreadsheet number format of the labels ("General", "0.0", "0%", "#,##0").
  std::string NumberFormat = "General";
  // The value axis' own bounds and step, where the file gives them.
  std::optional<double> Minimum;
  std::optional<double> Maximum;
  std::optional<double> MajorUnit;
};

struct TdxChart {
  TdxChartKind Kind = TdxChartKind::Other;
  // Bars that run across (c:barDir "bar") rather than up.
  bool Horizontal = false;
  TdxChartGrouping Grouping = TdxChartGrouping::Clustered;
  // The gap between groups of bars in percent of a bar's width.
  int32_t GapWidth = 150;
  // Drawn flat, but its value axis keeps no room above the highest value.
  bool ThreeD = false;
  // A radar chart's series are filled webs rather than lines.
  bool Filled = false;
  std::u16string Title;
  std::vector<TdxChartSeries> Series;
  TdxChartLegendPosition Legend = TdxChartLegendPosition::None;
  // Scatter and bubble charts have the horizontal value axis here.
  TdxChartAxis CategoryAxis;
  TdxChartAxis ValueAxis;
  bool ShowValues = false;

  // The default theme's accent colours, by which series and slices are told apart.
  static TdxAlphaColor AccentColor(size_t AIndex);
  // The most points any series has.
  size_t PointCount() const;
  // The first series that has categories, null for none.
  const TdxChartSeries* CategorySeries() const;
  // The category texts as cached: the first series' that has them, else 1, 2, 3...
  std::vector<std::u16string> CategoryTexts() const;
};

// The picture standing in for a chart: an empty metafile of the drawing's size (what
// the writers see) that carries the chart. It is never written back.
class TdxChartImage final : public TdxOfficeEmfImage {
public:
  // ACrc32: of the chart part, so that different charts of one size stay apart.
  TdxChartImage(std::shared_ptr<const TdxChart> AChart, const TdxSize& ASizeInPixels, int32_t ACrc32);
  const TdxChart& Chart() const { return *FChart; }
  std::unique_ptr<TdxOfficeImage> Clone() override;

private:
  std::shared_ptr<const TdxChart> FChart;
};

// The chart a drawn picture carries, null for any other picture.
const TdxChart* ChartOf(TdxOfficeImage& AImage);
