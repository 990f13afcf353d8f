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

// Scatter charts are drawn as lines; the kinds not drawn show frame, title and legend.
enum class TdxChartKind : uint8_t { Bar, Line, Area, Pie, Doughnut, Other };
enum class TdxChartGrouping : uint8_t { Clustered, Stacked, PercentStacked };
enum class TdxChartLegendPosition : uint8_t { None, Right, Left, Top, Bottom };

struct TdxChartSeries {
  std::u16string Name;
  // Category texts and values by point index; a point without a cached value is empty.
  std::vector<std::u16string> Categories;
  std::vector<std::optional<double>> Values;
  // A line series marks its points.
  bool Markers = true;
  // The values' number format, which their labels keep.
  std::string NumberFormat = "General";
  // The series' own solid fill (or line colour for lines); the theme's accents otherwise.
  std::optional<TdxAlphaColor> Color;
};

struct TdxChartAxis {
  bool Shown = true;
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
  std::u16string Title;
  std::vector<TdxChartSeries> Series;
  TdxChartLegendPosition Legend = TdxChartLegendPosition::None;
  TdxChartAxis CategoryAxis;
  TdxChartAxis ValueAxis;
  bool ShowValues = false;

  // The default theme's accent colours, by which series and slices are told apart.
  static TdxAlphaColor AccentColor(size_t AIndex);
  // The most points any series has.
  size_t PointCount() const;
  // The category texts: the first series' that has them, else 1, 2, 3...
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
