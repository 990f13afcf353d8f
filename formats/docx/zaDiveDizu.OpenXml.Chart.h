#pragma once

// A chart as the document shows it: the kind, the title, the series with the cached
// values of their cells, the legend and the axes. Read-only: it comes from the chart
// part of a drawing and is only drawn. The picture of the drawing carries it, with the
// chart part and the parts it relates to as they were read, which the DOCX writer writes
// back; the other writers write the picture the chart is drawn as.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class TdxFontCache;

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

struct TdxChartPackagePart;

// A relationship of a kept part: to another kept part, or to an address outside the package.
struct TdxChartPackageRelation {
  std::string Id;
  std::string Type;
  std::shared_ptr<const TdxChartPackagePart> Part;
  // The address of an external relationship (its part is null), as written.
  std::string ExternalTarget;
};

// A part of the package a chart came from (the chart part, its style and colours, its
// embedded workbook, its shapes), kept byte for byte with its content type and its own
// relationships; a part two relationships name is one part.
struct TdxChartPackagePart {
  // Where it lay in its package ("word/charts/chart1.xml"): a writer keeps its file name.
  std::string Name;
  std::string ContentType;
  std::vector<uint8_t> Data;
  std::vector<TdxChartPackageRelation> Relations;
};

// The parts a chart keeps: its own, and the document's theme it takes its colours from
// (null when the document has none).
struct TdxChartParts {
  std::shared_ptr<const TdxChartPackagePart> Chart;
  std::shared_ptr<const TdxChartPackagePart> Theme;
};

// The picture standing in for a chart: an empty metafile of the drawing's size that
// carries the chart and its parts.
class TdxChartImage final : public TdxOfficeEmfImage {
public:
  // ACrc32: of the chart part, so that different charts of one size stay apart.
  TdxChartImage(std::shared_ptr<const TdxChart> AChart, TdxChartParts AParts, const TdxSize& ASizeInPixels,
                int32_t ACrc32);
  const TdxChart& Chart() const { return *FChart; }
  const TdxChartParts& Parts() const { return FParts; }
  std::unique_ptr<TdxOfficeImage> Clone() override;
  // The chart drawn at twice the screen's resolution into a PNG picture of the chart's
  // size, made once.
  TdxOfficeImage* DrawnPicture(TdxFontCache& AFontCache) override;

private:
  std::shared_ptr<const TdxChart> FChart;
  TdxChartParts FParts;
  std::mutex FDrawnLock;
  std::unique_ptr<TdxOfficeImage> FDrawn;
};

// The chart picture behind a picture (or a reference to it), null for any other picture.
const TdxChartImage* ChartImageOf(TdxOfficeImage& AImage);
// The chart a drawn picture carries, null for any other picture.
const TdxChart* ChartOf(TdxOfficeImage& AImage);

// Draws a chart into a bitmap of ASizeInPixels device pixels at ADpi, in the fonts of
// AFontCache; an empty bitmap when it cannot. The view installs the one it paints pages
// with (InstallChartPictures); without one a chart's picture stays empty.
using TdxChartDrawing = std::function<TdxBitmap(const TdxChart& AChart, const TdxSize& ASizeInPixels, float ADpi,
                                                 TdxFontCache& AFontCache)>;
void SetChartDrawing(TdxChartDrawing ADrawing);
