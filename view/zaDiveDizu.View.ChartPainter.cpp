/*
 * Turns a chart into a flat scene of shapes and texts in layout units, then paints that scene.
 * LayOutChart runs a TChartLayout, which takes the frame's padding, the title and the legend in
 * turn off one shrinking rectangle, FArea, and fits the plot for the chart's kind into what is
 * left, so the order of those steps decides the picture. The plots share the same helpers:
 * AxisScale picks bounds and step, AxisTicks the labels, Along turns a value into a position.
 * PaintChartShapes draws the shapes in the order they were added, later ones covering earlier
 * ones, and PaintChart draws the texts after them. The texts keep plain pointers to fonts obtained
 * from the font cache, which must stay valid until the scene is painted.
 */
#include "view/zaDiveDizu.View.ChartPainter.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/dxFontHelpers.h"
#include "platform/Platform.Unicode.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// The most steps asked of the automatic scale. A step given by the file may make up to twice as
// many, and both AxisScale and AxisTicks rely on that same limit of 20.
constexpr int MaxAxisSteps = 10;
constexpr TdxAlphaColor FrameColor = 0xFF868686;
constexpr TdxAlphaColor GridColor = 0xFFD9D9D9;
constexpr TdxAlphaColor TextColor = 0xFF000000;
constexpr std::u16string_view FontName = u"Calibri";
// In points, while Font takes double sizes: the layout asks for 2 * 10 = 20 here and for 28, 14
// points, for the title. StepsUp also spaces the value labels by it.
constexpr int32_t TextPoints = 10;

// The edges are rounded one by one, not an origin and a size, so boxes that share an edge before
// rounding still share it after. Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
TdxRect RectOf(float ALeft, float ATop, float ARight, float ABottom) {
  return {static_cast<int32_t>(std::lround(ALeft)), static_cast<int32_t>(std::lround(ATop)),
          static_cast<int32_t>(std::lround(ARight)), static_cast<int32_t>(std::lround(ABottom))};
}

// Four corners clockwise from the top left, the first not repeated. That is enough for a fill; an
// outline drawn as a line has to add the first corner again, as LayOutFrame does.
TdxChartShape Box(const TdxRectF& ABounds, TdxAlphaColor AFill) {
  return {{{ABounds.Left, ABounds.Top},
           {ABounds.Right, ABounds.Top},
           {ABounds.Right, ABounds.Bottom},
           {ABounds.Left, ABounds.Bottom}},
          AFill};
}

// The empty fill makes PaintChartShapes skip the polygon and draw the line alone.
TdxChartShape Line(TdxPointF AFrom, TdxPointF ATo, TdxAlphaColor AColor, float AWidth) {
  return {{AFrom, ATo}, TdxAlphaColors::Empty, AColor, AWidth};
}

// True for percent stacking as well. Code that needs to tell the two apart tests for
// PercentStacked too.
bool IsStacked(const TdxChart& AChart) { return AChart.Grouping != TdxChartGrouping::Clustered; }

// Lines, scatter points and unfilled webs are drawn as lines, the others filled.
bool IsLined(const TdxChart& AChart) {
  return AChart.Kind == TdxChartKind::Line || AChart.Kind == TdxChartKind::Scatter ||
         (AChart.Kind == TdxChartKind::Radar && !AChart.Filled);
}

// A closed outline through the points.
TdxChartShape Outline(std::vector<TdxPointF> APoints, TdxAlphaColor AColor, float AWidth) {
  // A line through points joins neighbours and nothing more, so the first point comes again at the
  // end. The test keeps front() off an empty list, where it would be undefined.
  if (!APoints.empty()) APoints.push_back(APoints.front());
  return {std::move(APoints), TdxAlphaColors::Empty, AColor, AWidth};
}

// A number only when the whole text is one: "12.5" gives 12.5, while "12 kg" stops at the space
// and gives nothing. The parsing knows no locale, so the decimal sign is a point. Infinities and
// NaN do parse and are turned away by the finiteness test.
std::optional<double> NumberOf(const std::u16string& AText) {
  const std::string text = Utf16ToUtf8(AText);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The file's own bounds and step, where they make a scale of a sensible number of
// steps; the automatic scale of the values' range otherwise.
TdxChartAxisScale AxisScale(const TdxChartAxis& AAxis, std::pair<double, double> ARange, int AMaxSteps,
                            bool AExpand) {
  // The automatic scale is worked out in any case, since it fills in whichever of minimum, maximum
  // and step the file leaves out.
  const TdxChartAxisScale automatic = ChartValueAxisScale(ARange.first, ARange.second, AMaxSteps, AExpand);
  TdxChartAxisScale scale{AAxis.Minimum.value_or(automatic.Min), AAxis.Maximum.value_or(automatic.Max),
                          AAxis.MajorUnit.value_or(automatic.Step)};
  // A mix of given and automatic bounds can contradict itself: a given minimum of 200 over an
  // automatic maximum of 100 falls back to the automatic scale, as does a step of 1 over 0 to 100,
  // which would make 100 steps. The step is tested before it divides.
  if (scale.Max <= scale.Min || scale.Step <= 0 || (scale.Max - scale.Min) / scale.Step > 2 * MaxAxisSteps)
    return automatic;
  return scale;
}

using TTicks = std::vector<std::pair<double, std::u16string>>;

// The scale's steps from its lowest, each with its label.
TTicks AxisTicks(const TdxChartAxisScale& AScale, const std::string& AFormat) {
  TTicks result;
  // Each tick is multiplied out from the minimum, so rounding errors do not add up. The thousandth
  // of a step of tolerance keeps the last tick: with 0 to 0.3 by 0.1, 3 * 0.1 comes out slightly
  // above 0.3 and would otherwise be lost. The bound on i ends the loop after 21 ticks at the
  // latest.
  for (int i = 0; AScale.Min + i * AScale.Step <= AScale.Max + AScale.Step / 1000 && i <= 2 * MaxAxisSteps; ++i) {
    const double value = AScale.Min + i * AScale.Step;
    // A tick meant to be zero can miss it by a hair, as -0.3 + 3 * 0.1 does by about 6e-17. It is
    // labelled as exactly 0, since a tiny negative number would print with a minus sign before its
    // zeros.
    result.emplace_back(value, FormatChartValue(std::abs(value) < AScale.Step / 1000 ? 0 : value, AFormat));
  }
  return result;
}

// Where AValue lies on a plot's side from ALow to AHigh (AHigh the scale's maximum).
float Along(const TdxChartAxisScale& AScale, double AValue, float ALow, float AHigh) {
  // ALow may be the larger coordinate, as it is up an axis where y grows downwards: 50 on a scale
  // of 0 to 200 between 400 and 200 gives 400 + 0.25 * -200 = 350. Values beyond the scale land on
  // its edge. The scale's maximum must be above its minimum, as their difference divides.
  const auto share = static_cast<float>((std::clamp(AValue, AScale.Min, AScale.Max) - AScale.Min) /
                                        (AScale.Max - AScale.Min));
  return ALow + share * (AHigh - ALow);
}

// The value range the plot shows: per category sums when stacked, percents of them
// when stacked to a hundred.
std::pair<double, double> ValueRange(const TdxChart& AChart) {
  if (AChart.Grouping == TdxChartGrouping::PercentStacked) return {0, 1};
  // Starting with the bounds the wrong way round lets the first value replace both. If they are
  // still so at the end, no series had a value, and the range becomes 0 to 0.
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (size_t i = 0; i < AChart.PointCount(); ++i) {
    // Positive and negative values are summed apart because Placed stacks them on opposite sides
    // of zero: 3, -2 and 4 in one category span -2 to 7, not 0 to 5.
    double positive = 0, negative = 0;
    for (const TdxChartSeries& series : AChart.Series) {
      if (i >= series.Values.size() || !series.Values[i]) continue;
      const double value = *series.Values[i];
      if (IsStacked(AChart)) {
        (value < 0 ? negative : positive) += value;
      } else {
        low = std::min(low, value);
        high = std::max(high, value);
      }
    }
    if (IsStacked(AChart)) {
      low = std::min(low, negative);
      high = std::max(high, positive);
    }
  }
  return low <= high ? std::pair(low, high) : std::pair(0.0, 0.0);
}

// The value of series AS at point AI as the plot places it, its base below it.
struct TPlacedValue {
  // Both are numbers on the value axis, not positions; with percent stacking they are shares of 1.
  // Top lies below Base for a negative value.
  double Base = 0;
  double Top = 0;
  // Stays false for a point without a value, and such a point is left out of the drawing.
  bool Present = false;
};

// A block of lines slanted to rise at 45 degrees, right-aligned, its top right corner
// at the origin: the middles of its lines, how far it reaches down and left.
struct TSlantedBlock {
  std::vector<TdxPointF> Middles;
  float Down = 0;
  // Zero or negative, being an x measured from the origin, whereas Down is zero or positive.
  // LayOutAxes subtracts it to move the plot to the right.
  float Left = 0;
};

struct TLegendEntry {
  std::u16string Text;
  TdxAlphaColor Color;
  // The series' own place, or the category's in a pie. It is kept because the entries may be
  // reversed, while the marker's shape and the Markers flag still have to come from the right
  // series.
  size_t Index;
};

// Good for a single Run: laying out eats FArea up, and the finished scene is moved out of the
// object. The chart and the font cache are held by reference and must outlive it.
class TChartLayout {
public:
  TChartLayout(const TdxChart& AChart, const TdxRect& ABounds, TdxFontCache& AFontCache)
      : FChart(AChart),
        FFontCache(AFontCache),
        FMeasurer(&AFontCache.UnitConverter()),
        FArea{static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top), static_cast<float>(ABounds.Right),
              static_cast<float>(ABounds.Bottom)},
        FText(Font(2 * TextPoints, false)),
        FTitle(Font(28, true)) {
    // One point in layout units. Gaps, paddings, line widths and markers are multiples of it, so
    // they keep their size in points whatever the layout unit is.
    FPoint = AFontCache.UnitConverter().PointsToLayoutUnitsF(1);
  }

  TdxChartScene Run();

private:
  const TdxFontInfo& Font(int32_t ADoubleSize, bool ABold) const {
    TFontStyles style;
    if (ABold) style.Include(TFontStyle::fsBold);
    return *FFontCache.GetItem(
        FFontCache.CalcFontIndex(std::u16string(FontName), ADoubleSize, style, TdxCharacterFormattingScript::Normal));
  }
  float Width(const std::u16string& AText, const TdxFontInfo& AFont) const {
    return static_cast<float>(FMeasurer.MeasureString(AText, AFont).cx);
  }
  // Ascent with its free space plus descent. One value serves as the height of a text's box and as
  // the distance between lines, so stacked lines neither overlap nor drift apart.
  static float Height(const TdxFontInfo& AFont) { return static_cast<float>(AFont.AscentAndFree() + AFont.Descent()); }
  // AText with its box's left at AX (AAlign 0), centre (0.5) or right (1), its middle at
  // AY, turned by AAngle about that middle.
  void AddText(const std::u16string& AText, const TdxFontInfo& AFont, float AX, float AY, float AAlign,
               float AAngle = 0) {
    // An empty text adds no entry, so callers must not count on the list having grown. For the
    // others AAlign shifts the box by a share of its width: 40 wide at AX 100 starts at 100, 80 or
    // 60 for 0, 0.5 and 1.
    if (AText.empty()) return;
    const float width = Width(AText, AFont), height = Height(AFont);
    const float left = AX - width * AAlign, top = AY - height / 2;
    FScene.Texts.push_back({AText, RectOf(left, top, left + width, top + height), &AFont, TextColor, AAngle});
  }

  void LayOutFrame();
  void LayOutTitle();
  std::vector<TLegendEntry> LegendEntries() const;
  // A square, diamond or triangle by the series' place, centred at AAt.
  void AddMarker(TdxPointF AAt, size_t ASeries, TdxAlphaColor AColor);
  void LayOutLegend();
  void LayOutPie();
  std::vector<std::u16string> CategoryLabels() const;
  void LayOutRadar();
  void LayOutXY();
  // The x value of a scatter or bubble point, its number without x values.
  std::optional<double> XOf(const TdxChartSeries& ASeries, size_t APoint) const;
  void AddBubble(TdxPointF AAt, float ADiameter, TdxAlphaColor AColor);
  bool Vertical() const { return !(FChart.Kind == TdxChartKind::Bar && FChart.Horizontal); }
  TdxChartAxisScale ValueScale(float ALength) const;
  int StepsUp(float ALength) const;
  // The scale of most steps whose labels fit side by side along ALength.
  TdxChartAxisScale AcrossScale(const TdxChartAxis& AAxis, std::pair<double, double> ARange, float ALength,
                                bool AExpand, const std::string& AFormat) const;
  std::string ValueFormat() const;
  float ValuePosition(const TdxRectF& APlot, const TdxChartAxisScale& AScale, double AValue) const;
  void LayOutAxes();
  // AUp: the values run up the plot's left, else along its bottom.
  void LayOutValueAxis(const TdxRectF& APlot, const TdxChartAxisScale& AScale, const TTicks& ATicks,
                       const TdxChartAxis& AAxis, bool AUp);
  // ASlanted: the labels rise to the right at 45 degrees, each ending at its band's middle.
  void LayOutCategoryAxis(const TdxRectF& APlot, const std::vector<std::vector<std::u16string>>& ALabels,
                          bool ASlanted);
  std::vector<std::u16string> Wrapped(const std::u16string& AText, float AWidth) const;
  TSlantedBlock Slanted(const std::vector<std::u16string>& ALines) const;
  // AText, or as much of it as fits AWidth with an ellipsis.
  std::u16string Shortened(const std::u16string& AText, float AWidth) const;
  // The value of point APoint of series ASeries, when the chart shows values: centred at
  // AAt, or beyond it (above, or right of a bar across).
  void AddValueLabel(size_t ASeries, size_t APoint, TdxPointF AAt, bool ABeyond);
  void LayOutSeries(const TdxRectF& APlot, const TdxChartAxisScale& AScale, size_t ACount);
  TPlacedValue Placed(size_t ASeries, size_t APoint) const;
  TdxAlphaColor SeriesColor(size_t AIndex) const;

  const TdxChart& FChart;
  // Has to stay declared before FText and FTitle: members are initialised in the order of
  // declaration, and those two call Font, which reads this reference.
  TdxFontCache& FFontCache;
  TdxFontInfoMeasurer FMeasurer;
  // The space still free. Frame, title and legend each cut their part off it before the plot is
  // laid out.
  TdxRectF FArea;
  const TdxFontInfo& FText;
  const TdxFontInfo& FTitle;
  float FPoint = 1;
  TdxChartScene FScene;
  // The legend's texts wait here while the plot is laid out, and Run puts them after the plot's
  // own in the scene.
  std::vector<TdxChartText> FLegendTexts;
};

// The colour the file gives the series, or else the accent colour of its place. Legend and plot
// both ask here, which keeps the keys and the drawn series alike.
TdxAlphaColor TChartLayout::SeriesColor(size_t AIndex) const {
  const std::optional<TdxAlphaColor>& color = FChart.Series[AIndex].Color;
  return color ? *color : TdxChart::AccentColor(AIndex);
}

TdxChartScene TChartLayout::Run() {
  // Too small an area gives an empty scene without even a frame. An area that passes can still
  // turn negative once the padding is taken off, so each of the plots checks its own room again.
  if (FArea.Width() < 4 || FArea.Height() < 4) return {};
  LayOutFrame();
  LayOutTitle();
  LayOutLegend();
  const TdxChartKind kind = FChart.Kind;
  // A kind of Other, or an axis chart without points, ends with frame, title and legend. Pies and
  // radars are called regardless, for they test for emptiness themselves.
  if (kind == TdxChartKind::Pie || kind == TdxChartKind::Doughnut)
    LayOutPie();
  else if (kind == TdxChartKind::Radar)
    LayOutRadar();
  else if ((kind == TdxChartKind::Scatter || kind == TdxChartKind::Bubble) && FChart.PointCount() > 0)
    LayOutXY();
  else if (kind != TdxChartKind::Other && FChart.PointCount() > 0)
    LayOutAxes();
  FScene.Texts.insert(FScene.Texts.end(), FLegendTexts.begin(), FLegendTexts.end());
  // A member is not moved by a plain return, so the move is spelled out; it saves copying the
  // shapes and texts and leaves this layout spent.
  return std::move(FScene);
}

void TChartLayout::LayOutFrame() {
  FScene.Shapes.push_back(Box(FArea, 0xFFFFFFFF));
  const float w = 0.75f * FPoint;
  const TdxPointF corners[] = {
      {FArea.Left, FArea.Top}, {FArea.Right, FArea.Top}, {FArea.Right, FArea.Bottom}, {FArea.Left, FArea.Bottom}};
  FScene.Shapes.push_back(
      {{corners[0], corners[1], corners[2], corners[3], corners[0]}, TdxAlphaColors::Empty, FrameColor, w});
  const float padding = 7 * FPoint;
  FArea = {FArea.Left + padding, FArea.Top + padding, FArea.Right - padding, FArea.Bottom - padding};
}

void TChartLayout::LayOutTitle() {
  if (FChart.Title.empty()) return;
  const float height = Height(FTitle);
  AddText(FChart.Title, FTitle, (FArea.Left + FArea.Right) / 2, FArea.Top + height / 2, 0.5f);
  // The title's line and four points below it leave the area, so legend and plot start beneath.
  FArea.Top += height + 4 * FPoint;
}

// Slices are told apart by category, everything else by series; stacked series are
// listed from the top of the stack.
std::vector<TLegendEntry> TChartLayout::LegendEntries() const {
  std::vector<TLegendEntry> result;
  if (FChart.Kind == TdxChartKind::Pie || FChart.Kind == TdxChartKind::Doughnut) {
    const std::vector<std::u16string> categories = CategoryLabels();
    // The colour goes by the category's place, just as LayOutPie colours the slice at the same
    // place. The two agree even where a slice without a positive value is not drawn.
    for (size_t i = 0; i < categories.size(); ++i) result.push_back({categories[i], TdxChart::AccentColor(i), i});
    return result;
  }
  // A series without a name is listed by its number counted from one, "Series 1" for the first.
  for (size_t i = 0; i < FChart.Series.size(); ++i)
    result.push_back(
        {FChart.Series[i].Name.empty() ? u"Series " + Utf8ToUtf16(std::to_string(i + 1)) : FChart.Series[i].Name,
         SeriesColor(i), i});
  const bool vertical = FChart.Legend == TdxChartLegendPosition::Left || FChart.Legend == TdxChartLegendPosition::Right;
  // With series A, B and C stacked upwards, C is on top, and a legend down the side reads C, B, A.
  // Legends in a row keep the series' order, as do horizontal bars, whose stacks grow sideways.
  if (vertical && IsStacked(FChart) && !FChart.Horizontal) std::reverse(result.begin(), result.end());
  return result;
}

void TChartLayout::LayOutLegend() {
  if (FChart.Legend == TdxChartLegendPosition::None) return;
  const auto entries = LegendEntries();
  if (entries.empty()) return;
  const float line = Height(FText), key = line * 0.6f, gap = 4 * FPoint;
  // A line series' key is a piece of its line with a marker.
  const float keyWidth = IsLined(FChart) ? 3 * key : key;
  // AY is the middle of the entry's line, on which key and text are both centred.
  const auto addEntry = [&](const TLegendEntry& AEntry, float AX, float AY) {
    if (!IsLined(FChart)) {
      FScene.Shapes.push_back(Box({AX, AY - key / 2, AX + key, AY + key / 2}, AEntry.Color));
    } else {
      FScene.Shapes.push_back(Line({AX, AY}, {AX + keyWidth, AY}, AEntry.Color, 2.25f * FPoint));
      // Index may address the series here because lined charts list series. A pie's entries carry
      // category numbers, but those take the branch above.
      if (FChart.Series[AEntry.Index].Markers) AddMarker({AX + keyWidth / 2, AY}, AEntry.Index, AEntry.Color);
    }
    // AddText can write to nothing but the scene, so whatever it appended is copied to
    // FLegendTexts and cut off again. Going by the count also copes with an empty text, which
    // appends nothing.
    const size_t count = FScene.Texts.size();
    AddText(AEntry.Text, FText, AX + keyWidth + gap, AY, 0);
    FLegendTexts.insert(FLegendTexts.end(), FScene.Texts.begin() + static_cast<std::ptrdiff_t>(count),
                        FScene.Texts.end());
    FScene.Texts.resize(count);
  };
  if (FChart.Legend == TdxChartLegendPosition::Left || FChart.Legend == TdxChartLegendPosition::Right) {
    float width = 0;
    for (const auto& entry : entries) width = std::max(width, keyWidth + gap + Width(entry.Text, FText));
    // Half the area at most, so that one long name cannot take the whole width from the plot.
    width = std::min(width, FArea.Width() / 2);
    const bool right = FChart.Legend == TdxChartLegendPosition::Right;
    const float x = right ? FArea.Right - width : FArea.Left;
    // The middle of the first line when the block is centred on the area: three lines of 20 about
    // 100 start at 100 - 30 + 10 = 80 and go on at 100 and 120.
    float y = (FArea.Top + FArea.Bottom) / 2 - line * static_cast<float>(entries.size()) / 2 + line / 2;
    for (const auto& entry : entries) {
      addEntry(entry, x, y);
      y += line;
    }
    (right ? FArea.Right : FArea.Left) += right ? -(width + gap) : width + gap;
    return;
  }
  float width = 0;
  // The same advance as in the drawing loop below. The two have to change together, or the row is
  // no longer centred.
  for (const auto& entry : entries) width += keyWidth + gap + Width(entry.Text, FText) + 2 * gap;
  const bool top = FChart.Legend == TdxChartLegendPosition::Top;
  const float y = top ? FArea.Top + line / 2 : FArea.Bottom - line / 2;
  // A row wider than the area starts at its left edge instead of to the left of it.
  float x = std::max(FArea.Left, (FArea.Left + FArea.Right - width) / 2);
  for (const auto& entry : entries) {
    addEntry(entry, x, y);
    x += keyWidth + gap + Width(entry.Text, FText) + 2 * gap;
  }
  (top ? FArea.Top : FArea.Bottom) += top ? line + gap : -(line + gap);
}

// The first series' slices clockwise from twelve o'clock.
void TChartLayout::LayOutPie() {
  if (FChart.Series.empty()) return;
  const TdxChartSeries& series = FChart.Series.front();
  // Missing, zero and negative values are left out both of the total and of the slices, so the
  // sweeps still make a full turn: 1, -2 and 3 give a total of 4 and slices of 90 and 270 degrees.
  double total = 0;
  for (const std::optional<double>& value : series.Values)
    if (value && *value > 0) total += *value;
  const float radius = std::min(FArea.Width(), FArea.Height()) / 2;
  if (total <= 0 || radius <= 0) return;
  const TdxPointF centre{(FArea.Left + FArea.Right) / 2, (FArea.Top + FArea.Bottom) / 2};
  const bool doughnut = FChart.Kind == TdxChartKind::Doughnut;
  // Sine for x and minus cosine for y put angle 0 at the top and, with y growing downwards, let
  // growing angles run clockwise: a quarter turn points right.
  const auto at = [&](double AAngle, float ARadius) {
    return TdxPointF{centre.X + ARadius * static_cast<float>(std::sin(AAngle)),
                     centre.Y - ARadius * static_cast<float>(std::cos(AAngle))};
  };
  double angle = 0;
  for (size_t i = 0; i < series.Values.size(); ++i) {
    if (!series.Values[i] || *series.Values[i] <= 0) continue;
    const double sweep = *series.Values[i] / total * 2 * std::numbers::pi;
    // The arc becomes straight pieces of about two degrees: a quarter of the pie gets 0.25 * 180 =
    // 45 of them. A sliver still gets two.
    const int steps = std::max(2, static_cast<int>(sweep / (2 * std::numbers::pi) * 180));
    TdxChartShape slice{{}, TdxChart::AccentColor(i)};
    // A ring's slice is one polygon: along the outer arc, then back along an inner arc of half the
    // radius. The return must run backwards, or the outline would cross itself. A pie's slice
    // closes through the centre instead.
    for (int s = 0; s <= steps; ++s) slice.Points.push_back(at(angle + sweep * s / steps, radius));
    if (doughnut)
      for (int s = steps; s >= 0; --s) slice.Points.push_back(at(angle + sweep * s / steps, radius / 2));
    else
      slice.Points.push_back(centre);
    FScene.Shapes.push_back(std::move(slice));
    if (FChart.ShowValues) {
      // For a ring 0.75 is halfway between its inner edge at 0.5 and its outer edge at 1. In a
      // full slice the label sits at 0.65, further out than the middle, where the slice is wider.
      const TdxPointF middle = at(angle + sweep / 2, radius * (doughnut ? 0.75f : 0.65f));
      AddText(FormatChartValue(*series.Values[i], series.NumberFormat), FText, middle.X, middle.Y, 0.5f);
    }
    angle += sweep;
  }
}

// Spokes clockwise from twelve o'clock, one a category; the values run out from the
// centre, their labels beside the first spoke, the categories' beyond the spokes' ends.
void TChartLayout::LayOutRadar() {
  const std::vector<std::u16string> categories = CategoryLabels();
  const float line = Height(FText), gap = 4 * FPoint;
  float labelWidth = 0;
  if (FChart.CategoryAxis.Shown)
    for (const std::u16string& category : categories) labelWidth = std::max(labelWidth, Width(category, FText));
  const float labelHeight = FChart.CategoryAxis.Shown ? line : 0;
  // Labels take at most a quarter of the width on either side, so long category names cannot
  // shrink the web to nothing.
  const float radius = std::min(FArea.Width() / 2 - std::min(labelWidth, FArea.Width() / 4) - gap,
                                FArea.Height() / 2 - labelHeight - gap);
  // Leaving here without categories also keeps angleOf from dividing by zero; it is first called
  // further down.
  if (radius <= 0 || categories.empty()) return;
  const TdxPointF centre{(FArea.Left + FArea.Right) / 2, (FArea.Top + FArea.Bottom) / 2};
  // With four categories the spokes point up, right, down and left.
  const auto angleOf = [&](size_t AI) { return 2 * std::numbers::pi * static_cast<double>(AI) / categories.size(); };
  const auto at = [&](size_t AI, float ARadius) {
    return TdxPointF{centre.X + ARadius * static_cast<float>(std::sin(angleOf(AI))),
                     centre.Y - ARadius * static_cast<float>(std::cos(angleOf(AI)))};
  };
  // Rings two lines apart at least.
  const int steps = std::clamp(static_cast<int>(radius / (2 * line)), 2, MaxAxisSteps);
  const TdxChartAxisScale scale = AxisScale(FChart.ValueAxis, ValueRange(FChart), steps, true);
  const TTicks ticks = AxisTicks(scale, FChart.ValueAxis.NumberFormat);
  const float width = 0.75f * FPoint;
  for (const auto& tick : ticks) {
    const float distance = Along(scale, tick.first, 0, radius);
    // A ring at the centre would shrink to a point, so the tick at the scale's minimum gets none.
    if (!FChart.ValueAxis.Gridlines || distance <= 0) continue;
    std::vector<TdxPointF> ring;
    for (size_t i = 0; i < categories.size(); ++i) ring.push_back(at(i, distance));
    FScene.Shapes.push_back(Outline(std::move(ring), GridColor, width));
  }
  // The first spoke doubles as the value axis: it is drawn even without gridlines, and in the
  // frame's colour.
  for (size_t i = 0; i < categories.size(); ++i)
    if (FChart.CategoryAxis.Gridlines || i == 0)
      FScene.Shapes.push_back(Line(centre, at(i, radius), i == 0 ? FrameColor : GridColor, width));
  if (FChart.ValueAxis.Shown)
    for (size_t i = ticks.size(); i-- > 0;)
      AddText(ticks[i].second, FText, centre.X + gap, centre.Y - Along(scale, ticks[i].first, 0, radius), 0);
  if (FChart.CategoryAxis.Shown)
    for (size_t i = 0; i < categories.size(); ++i) {
      // The label's box touches the point beyond the spoke on the side facing the centre.
      const TdxPointF end = at(i, radius + gap);
      AddText(categories[i], FText, end.X + static_cast<float>(std::sin(angleOf(i))) * Width(categories[i], FText) / 2,
              end.Y - static_cast<float>(std::cos(angleOf(i))) * line / 2, 0.5f);
    }
  for (size_t s = 0; s < FChart.Series.size(); ++s) {
    const TdxChartSeries& series = FChart.Series[s];
    std::vector<TdxPointF> web;
    // A series may be shorter than the list of categories. Points without a value are left out,
    // and the web joins the neighbours on either side directly.
    for (size_t i = 0; i < categories.size() && i < series.Values.size(); ++i)
      if (series.Values[i]) {
        web.push_back(at(i, Along(scale, *series.Values[i], 0, radius)));
        AddValueLabel(s, i, web.back(), true);
      }
    if (web.empty()) continue;
    const TdxAlphaColor color = SeriesColor(s);
    if (FChart.Filled)
      FScene.Shapes.push_back({web, color});
    else
      FScene.Shapes.push_back(Outline(web, color, 2.25f * FPoint));
    if (series.Markers)
      for (const TdxPointF& point : web) AddMarker(point, s, color);
  }
}

// Without any x values the points count 1, 2, 3. If the series has x values but none for this
// point, the result is empty and the point is left out rather than numbered.
std::optional<double> TChartLayout::XOf(const TdxChartSeries& ASeries, size_t APoint) const {
  if (ASeries.XValues.empty()) return static_cast<double>(APoint + 1);
  return APoint < ASeries.XValues.size() ? ASeries.XValues[APoint] : std::nullopt;
}

void TChartLayout::AddBubble(TdxPointF AAt, float ADiameter, TdxAlphaColor AColor) {
  constexpr int steps = 48;
  TdxChartShape circle{{}, AColor};
  // A polygon of 48 corners stands in for the circle. The first corner is not repeated, as the
  // shape is filled and has no outline.
  for (int i = 0; i < steps; ++i) {
    const double angle = 2 * std::numbers::pi * i / steps;
    circle.Points.push_back({AAt.X + ADiameter / 2 * static_cast<float>(std::cos(angle)),
                             AAt.Y + ADiameter / 2 * static_cast<float>(std::sin(angle))});
  }
  FScene.Shapes.push_back(std::move(circle));
}

// Scatter and bubble charts: the y values up the left, the x values along the bottom,
// each point where its two values meet. A bubble's area follows its size, the largest
// a quarter of the plot's smaller side across.
void TChartLayout::LayOutXY() {
  const float line = Height(FText), gap = 4 * FPoint;
  const TdxChartAxis &xAxis = FChart.CategoryAxis, &yAxis = FChart.ValueAxis;
  std::pair<double, double> xRange{HUGE_VAL, -HUGE_VAL}, yRange{HUGE_VAL, -HUGE_VAL};
  // Taken over all series, so that bubbles of different series can be compared by size.
  double largest = 0;
  for (const TdxChartSeries& series : FChart.Series)
    for (size_t i = 0; i < series.Values.size(); ++i) {
      const std::optional<double> x = XOf(series, i);
      if (!x || !series.Values[i]) continue;
      xRange = {std::min(xRange.first, *x), std::max(xRange.second, *x)};
      yRange = {std::min(yRange.first, *series.Values[i]), std::max(yRange.second, *series.Values[i])};
      if (i < series.BubbleSizes.size() && series.BubbleSizes[i]) largest = std::max(largest, *series.BubbleSizes[i]);
    }
  // The ranges are still the wrong way round when no point has both its values; then neither axes
  // nor points are laid out.
  if (xRange.first > xRange.second) return;
  // The last label along the bottom is centred on the plot's right edge.
  TdxRectF plot{FArea.Left, FArea.Top + line / 2, FArea.Right - (xAxis.Shown ? line : 0),
                FArea.Bottom - (xAxis.Shown ? line + gap : 0) - (xAxis.Title.empty() ? 0 : line + gap)};
  // The height is known first and gives the y scale; the width of that scale's labels gives the
  // plot's left edge; only then is the width known that the x scale needs. The order cannot be
  // changed.
  const TdxChartAxisScale yScale = AxisScale(yAxis, yRange, StepsUp(plot.Height()), true);
  const TTicks yTicks = AxisTicks(yScale, yAxis.NumberFormat);
  float labelWidth = 0;
  if (yAxis.Shown)
    for (const auto& tick : yTicks) labelWidth = std::max(labelWidth, Width(tick.second, FText));
  const float leftTitle = yAxis.Title.empty() ? 0 : Width(yAxis.Title, FText) + gap;
  plot.Left += leftTitle + (labelWidth > 0 ? std::min(labelWidth, FArea.Width() / 3) + gap : 0);
  if (plot.Width() <= 0 || plot.Height() <= 0) return;
  // The x scale asks for no extra room beyond the outermost values, unlike the y scale.
  const TdxChartAxisScale xScale = AcrossScale(xAxis, xRange, plot.Width(), false, xAxis.NumberFormat);
  LayOutValueAxis(plot, yScale, yTicks, yAxis, true);
  if (!yAxis.Title.empty()) AddText(yAxis.Title, FText, FArea.Left, (plot.Top + plot.Bottom) / 2, 0);
  LayOutValueAxis(plot, xScale, AxisTicks(xScale, xAxis.NumberFormat), xAxis, false);
  if (!xAxis.Title.empty()) AddText(xAxis.Title, FText, (plot.Left + plot.Right) / 2, FArea.Bottom - line / 2, 0.5f);
  const auto point = [&](double AX, double AY) {
    return TdxPointF{Along(xScale, AX, plot.Left, plot.Right), Along(yScale, AY, plot.Bottom, plot.Top)};
  };
  const float biggest = std::min(plot.Width(), plot.Height()) / 4;
  for (size_t s = 0; s < FChart.Series.size(); ++s) {
    const TdxChartSeries& series = FChart.Series[s];
    const TdxAlphaColor color = SeriesColor(s);
    std::vector<TdxPointF> points;
    for (size_t i = 0; i < series.Values.size(); ++i) {
      const std::optional<double> x = XOf(series, i);
      if (!x || !series.Values[i]) continue;
      points.push_back(point(*x, *series.Values[i]));
      AddValueLabel(s, i, points.back(), true);
      if (FChart.Kind == TdxChartKind::Bubble && i < series.BubbleSizes.size() && series.BubbleSizes[i] &&
          *series.BubbleSizes[i] > 0 && largest > 0)
        AddBubble(points.back(), biggest * static_cast<float>(std::sqrt(*series.BubbleSizes[i] / largest)), color);
    }
    if (FChart.Kind != TdxChartKind::Scatter || points.empty()) continue;
    // A series of one point makes a line of one point, which PaintChartShapes passes over. Its
    // marker is still drawn.
    FScene.Shapes.push_back({points, TdxAlphaColors::Empty, color, 2.25f * FPoint});
    if (series.Markers)
      for (const TdxPointF& at : points) AddMarker(at, s, color);
  }
  const float width = 0.75f * FPoint;
  // Both axes run through zero. Where the file's own bounds leave zero out, Along moves the line
  // to the nearest edge of the plot. They are added last and so lie over the data.
  const float xAt = point(0, 0).X, yAt = point(0, 0).Y;
  FScene.Shapes.push_back(Line({plot.Left, yAt}, {plot.Right, yAt}, FrameColor, width));
  FScene.Shapes.push_back(Line({xAt, plot.Top}, {xAt, plot.Bottom}, FrameColor, width));
}

void TChartLayout::AddMarker(TdxPointF AAt, size_t ASeries, TdxAlphaColor AColor) {
  // Half the square's side. The other two shapes reach beyond it to make up for their corners: a
  // diamond of reach r would cover 2 r² against the square's 4 r², at 1.3 r it covers about 3.4
  // r².
  const float r = 2.5f * FPoint;
  const float x = AAt.X, y = AAt.Y;
  // The shapes repeat every three series, so the fourth has a square again like the first.
  switch (ASeries % 3) {
    case 0:
      FScene.Shapes.push_back(Box({x - r, y - r, x + r, y + r}, AColor));
      break;
    case 1:
      FScene.Shapes.push_back({{{x, y - r * 1.3f}, {x + r * 1.3f, y}, {x, y + r * 1.3f}, {x - r * 1.3f, y}}, AColor});
      break;
    default:
      FScene.Shapes.push_back({{{x, y - r * 1.3f}, {x + r * 1.2f, y + r}, {x - r * 1.2f, y + r}}, AColor});
  }
}

TPlacedValue TChartLayout::Placed(size_t ASeries, size_t APoint) const {
  const auto valueOf = [&](size_t AS) -> std::optional<double> {
    const std::vector<std::optional<double>>& values = FChart.Series[AS].Values;
    return APoint < values.size() ? values[APoint] : std::nullopt;
  };
  const std::optional<double> value = valueOf(ASeries);
  if (!value) return {};
  if (!IsStacked(FChart)) return {0, *value, true};
  // The base is the sum of the earlier series of the same sign, the total that of all absolute
  // values. For 3, -2 and 4 the third value runs from 3 to 7, the second from 0 to -2; stacked to
  // a hundred, the third runs from 3/9 to 7/9.
  double base = 0, total = 0;
  for (size_t s = 0; s < FChart.Series.size(); ++s) {
    const std::optional<double> other = valueOf(s);
    if (!other) continue;
    total += std::abs(*other);
    if (s < ASeries && (*other < 0) == (*value < 0)) base += *other;
  }
  if (FChart.Grouping == TdxChartGrouping::PercentStacked) {
    // With nothing but zeros in the category there are no shares to work out, so the point counts
    // as absent instead of dividing by zero.
    if (total == 0) return {};
    return {base / total, (base + *value) / total, true};
  }
  return {base, base + *value, true};
}

// The plot's height (its width for horizontal bars) in steps the labels fit. A 3-D
// plot's depth takes about a quarter of it where it is drawn so.
TdxChartAxisScale TChartLayout::ValueScale(float ALength) const {
  if (FChart.ThreeD) ALength *= 0.75f;
  // Percent stacking must end at exactly 100%, so it asks for no step of room above the values;
  // neither do 3-D charts.
  const bool expand = !FChart.ThreeD && FChart.Grouping != TdxChartGrouping::PercentStacked;
  if (!Vertical()) return AcrossScale(FChart.ValueAxis, ValueRange(FChart), ALength, expand, ValueFormat());
  return AxisScale(FChart.ValueAxis, ValueRange(FChart), StepsUp(ALength), expand);
}

// Labels up an axis are a tenth more than their font's size apart.
int TChartLayout::StepsUp(float ALength) const {
  // One step for every 11 points of height: a plot 70 points high gets 6 steps, one of 200 points
  // would get 18 and is held at 10. There are never fewer than two.
  return std::clamp(static_cast<int>(ALength / (1.1f * TextPoints * FPoint)), 2, MaxAxisSteps);
}

TdxChartAxisScale TChartLayout::AcrossScale(const TdxChartAxis& AAxis, std::pair<double, double> ARange,
                                            float ALength, bool AExpand, const std::string& AFormat) const {
  const float gap = 4 * FPoint;
  // Tries 10 steps first and one fewer each time until the widest label and a gap fit between two
  // ticks. With six ticks over 300 units there are 60 for each label, so 50 and a gap of 8 fit.
  // Two steps are taken whether they fit or not, which ends the loop. Fewer than two ticks return
  // before the division by their number less one.
  for (int steps = MaxAxisSteps;; --steps) {
    const TdxChartAxisScale scale = AxisScale(AAxis, ARange, steps, AExpand);
    const TTicks ticks = AxisTicks(scale, AFormat);
    float widest = 0;
    for (const auto& tick : ticks) widest = std::max(widest, Width(tick.second, FText));
    if (steps == 2 || ticks.size() < 2 || widest + gap <= ALength / static_cast<float>(ticks.size() - 1)) return scale;
  }
}

// Stacked to a hundred, the values are percents.
std::string TChartLayout::ValueFormat() const {
  // Placed gives shares of 1 here, which the format multiplies by a hundred: 0.2 reads "20%". The
  // axis's own format is passed over in that case.
  return FChart.Grouping == TdxChartGrouping::PercentStacked ? std::string("0%") : FChart.ValueAxis.NumberFormat;
}

// The cached texts; categories cached as numbers in their format.
std::vector<std::u16string> TChartLayout::CategoryLabels() const {
  std::vector<std::u16string> result = FChart.CategoryTexts();
  const TdxChartSeries* source = FChart.CategorySeries();
  if (source && !source->CategoryFormat.empty())
    for (size_t i = 0; i < source->Categories.size(); ++i)
      if (const std::optional<double> value = NumberOf(source->Categories[i]))
        result[i] = FormatChartValue(*value, source->CategoryFormat);
  return result;
}

// Vertical plots put the values up the left and the categories under the plot;
// horizontal bars turn both.
void TChartLayout::LayOutAxes() {
  const float line = Height(FText), gap = 4 * FPoint;
  const std::vector<std::u16string> categories = CategoryLabels();
  const TdxChartAxis& leftAxis = Vertical() ? FChart.ValueAxis : FChart.CategoryAxis;
  const TdxChartAxis& bottomAxis = Vertical() ? FChart.CategoryAxis : FChart.ValueAxis;
  // The half line on top leaves room for the upper half of the highest value label, which is
  // centred on the plot's top edge.
  TdxRectF plot{FArea.Left, FArea.Top + line / 2, FArea.Right,
                FArea.Bottom - (bottomAxis.Shown ? line + gap : 0) - (bottomAxis.Title.empty() ? 0 : line + gap)};
  float labelWidth = 0;
  if (!Vertical() && leftAxis.Shown)
    for (const std::u16string& category : categories) labelWidth = std::max(labelWidth, Width(category, FText));
  const float leftTitle = leftAxis.Title.empty() ? 0 : Width(leftAxis.Title, FText) + gap;
  // Upright plots know their height now, and the labels' width follows from the scale. Horizontal
  // bars need the width of the category labels before their scale, which is why those were
  // measured above.
  TdxChartAxisScale scale = ValueScale(Vertical() ? plot.Height() : plot.Width() - leftTitle - labelWidth);
  TTicks ticks = AxisTicks(scale, ValueFormat());
  if (Vertical() && leftAxis.Shown)
    for (const auto& tick : ticks) labelWidth = std::max(labelWidth, Width(tick.second, FText));
  plot.Left += leftTitle + (labelWidth > 0 ? std::min(labelWidth, FArea.Width() / 3) + gap : 0);
  // Category labels wider than their band break at their spaces, under each other; a
  // word wider still slants them all, which takes the height of the longest one slanted.
  std::vector<std::vector<std::u16string>> labels;
  size_t lines = 1;
  bool slanted = false;
  float longest = 0;
  const float band = plot.Width() / static_cast<float>(categories.size());
  for (const std::u16string& category : categories) {
    labels.push_back(Vertical() ? Wrapped(category, band) : std::vector<std::u16string>{category});
    lines = std::max(lines, labels.back().size());
    // A line still too wide after wrapping is a long word or a third line that took the rest. One
    // such line slants the whole axis. Labels beside horizontal bars are neither wrapped nor
    // slanted.
    for (const std::u16string& text : labels.back()) slanted |= Vertical() && Width(text, FText) > band;
    longest = std::max(longest, Width(category, FText));
  }
  // One line is already reserved under the plot, so just the further ones count: three lines take
  // two more.
  float below = static_cast<float>(lines - 1) * line;
  if (slanted) {
    // Slanted, a label breaks at its spaces where it would reach down more than half
    // the chart, and a word longer still is cut short.
    const float longestLine = FArea.Height() / 2 / (std::numbers::sqrt2_v<float> / 2) - line;
    // A line of width w slanted at 45 degrees reaches down (w + line) * 0.707; longestLine is that
    // formula solved for half the chart's height. One line is taken off Down below because the
    // plot's bottom already allows for it.
    for (size_t i = 0; i < categories.size(); ++i) {
      labels[i] = longest > longestLine ? Wrapped(categories[i], longestLine) : std::vector{categories[i]};
      for (std::u16string& text : labels[i]) text = Shortened(text, longestLine);
      below = std::max(below, Slanted(labels[i]).Down - line);
    }
    below = std::min(below, FArea.Height() / 2);
    // The first label reaches left of its band's middle; the plot keeps two thirds of
    // the width for itself.
    if (bottomAxis.Shown)
      plot.Left = std::max(plot.Left, std::min(FArea.Left - Slanted(labels.front()).Left - band / 2,
                                               FArea.Left + FArea.Width() / 3));
  }
  if (bottomAxis.Shown && below > 0) {
    plot.Bottom -= below;
    // The steps are those of the plot's height left.
    if (Vertical()) {
      scale = ValueScale(plot.Height());
      ticks = AxisTicks(scale, ValueFormat());
    }
  }
  if (plot.Width() <= 0 || plot.Height() <= 0) return;
  // Gridlines go in before the series, which cover them, and the axis line comes last, over the
  // ends of the bars.
  LayOutValueAxis(plot, scale, ticks, FChart.ValueAxis, Vertical());
  if (!leftAxis.Title.empty()) AddText(leftAxis.Title, FText, FArea.Left, (plot.Top + plot.Bottom) / 2, 0);
  LayOutCategoryAxis(plot, labels, slanted);
  if (!bottomAxis.Title.empty())
    AddText(bottomAxis.Title, FText, (plot.Left + plot.Right) / 2, FArea.Bottom - line / 2, 0.5f);
  LayOutSeries(plot, scale, categories.size());
  // The category axis lies at zero, or at the nearest end of a scale without zero: at 20 on a
  // scale from 20 to 100.
  const float axis = ValuePosition(plot, scale, std::clamp(0.0, scale.Min, scale.Max));
  FScene.Shapes.push_back(Vertical() ? Line({plot.Left, axis}, {plot.Right, axis}, FrameColor, 0.75f * FPoint)
                                     : Line({axis, plot.Top}, {axis, plot.Bottom}, FrameColor, 0.75f * FPoint));
}

// Upright, the lowest value belongs to the plot's bottom, which has the larger y.
float TChartLayout::ValuePosition(const TdxRectF& APlot, const TdxChartAxisScale& AScale, double AValue) const {
  return Vertical() ? Along(AScale, AValue, APlot.Bottom, APlot.Top) : Along(AScale, AValue, APlot.Left, APlot.Right);
}

// Gridlines and the value labels, top to bottom (left to right across).
void TChartLayout::LayOutValueAxis(const TdxRectF& APlot, const TdxChartAxisScale& AScale, const TTicks& ATicks,
                                   const TdxChartAxis& AAxis, bool AUp) {
  const float gap = 4 * FPoint;
  for (size_t i = ATicks.size(); i-- > 0;) {
    // i counts down in both cases. Up the side that yields the highest tick first; across, the
    // index is turned round and yields the leftmost first.
    const std::pair<double, std::u16string>& tick = ATicks[AUp ? i : ATicks.size() - 1 - i];
    const float p = AUp ? Along(AScale, tick.first, APlot.Bottom, APlot.Top)
                        : Along(AScale, tick.first, APlot.Left, APlot.Right);
    if (AAxis.Gridlines)
      FScene.Shapes.push_back(AUp ? Line({APlot.Left, p}, {APlot.Right, p}, GridColor, 0.75f * FPoint)
                                  : Line({p, APlot.Top}, {p, APlot.Bottom}, GridColor, 0.75f * FPoint));
    // An axis that is not shown loses its labels but keeps its gridlines.
    if (!AAxis.Shown) continue;
    if (AUp)
      AddText(tick.second, FText, APlot.Left - gap, p, 1);
    else
      AddText(tick.second, FText, p, APlot.Bottom + gap + Height(FText) / 2, 0.5f);
  }
}

// In category order: the first at the bottom of horizontal bars.
void TChartLayout::LayOutCategoryAxis(const TdxRectF& APlot, const std::vector<std::vector<std::u16string>>& ALabels,
                                      bool ASlanted) {
  if (!FChart.CategoryAxis.Shown || ALabels.empty()) return;
  const float gap = 4 * FPoint, line = Height(FText);
  const float band = (Vertical() ? APlot.Width() : APlot.Height()) / static_cast<float>(ALabels.size());
  // Labels that would overlap show every so many from the first: slanted ones need
  // their lines' height across the slant, those beside horizontal bars their line's.
  size_t lines = 1;
  for (const std::vector<std::u16string>& label : ALabels) lines = std::max(lines, label.size());
  // Slanted labels a band apart are only 0.707 of a band apart when measured across the slant.
  // Upright labels that are not slanted fit their bands already, so their room has no limit and
  // none is left out.
  const float room = ASlanted ? band * std::numbers::sqrt2_v<float> / 2 : Vertical() ? HUGE_VALF : band;
  const float needed = static_cast<float>(lines) * line;
  // A skip given by the file comes first. Otherwise, with a band of 20, the room across the slant
  // is 14.1, and a line of 18 shows every second label. The limit to the number of labels is
  // applied before the conversion, as a tiny room could give a number too large for it. The result
  // must stay at least 1, or the loop below would not advance.
  const size_t skip = FChart.CategoryAxis.LabelSkip > 0 ? static_cast<size_t>(FChart.CategoryAxis.LabelSkip)
                      : room < needed ? static_cast<size_t>(std::min(std::ceil(needed / room),
                                                                     static_cast<float>(ALabels.size())))
                                      : 1;
  for (size_t i = 0; i < ALabels.size(); i += skip) {
    const float middle = (static_cast<float>(i) + 0.5f) * band;
    if (ASlanted) {
      // The block's top right corner under the band's middle.
      const TSlantedBlock block = Slanted(ALabels[i]);
      for (size_t l = 0; l < ALabels[i].size(); ++l)
        AddText(ALabels[i][l], FText, APlot.Left + middle + block.Middles[l].X,
                APlot.Bottom + gap + block.Middles[l].Y, 0.5f, -45);
      continue;
    }
    // Beside horizontal bars a label has a single line, LayOutAxes having left it unwrapped, so l
    // moves nothing there. Counting up from the bottom puts the first category lowest.
    for (size_t l = 0; l < ALabels[i].size(); ++l)
      if (Vertical())
        AddText(ALabels[i][l], FText, APlot.Left + middle, APlot.Bottom + gap + (static_cast<float>(l) + 0.5f) * line,
                0.5f);
      else
        AddText(ALabels[i][l], FText, APlot.Left - gap, APlot.Bottom - middle, 1);
  }
}

std::u16string TChartLayout::Shortened(const std::u16string& AText, float AWidth) const {
  if (Width(AText, FText) <= AWidth) return AText;
  // The longest start that fits, found by halving; a pair of surrogates stays whole.
  size_t low = 0, high = AText.size();
  while (low < high) {
    // Rounded up, so that low moves on when middle fits; rounded down, low 3 and high 4 would try
    // 3 for ever. The ellipsis is measured along with the text, as it takes room too. If not even
    // one character fits beside it, the ellipsis is left alone.
    const size_t middle = (low + high + 1) / 2;
    if (Width(AText.substr(0, middle) + u"\u2026", FText) <= AWidth)
      low = middle;
    else
      high = middle - 1;
  }
  // The cut may fall between the halves of a surrogate pair; the first half is then dropped too,
  // since alone it is no character.
  if (low > 0 && AText[low - 1] >= 0xD800 && AText[low - 1] <= 0xDBFF) --low;
  return AText.substr(0, low) + u"\u2026";
}

TSlantedBlock TChartLayout::Slanted(const std::vector<std::u16string>& ALines) const {
  const float half = std::numbers::sqrt2_v<float> / 2, line = Height(FText);
  const float height = static_cast<float>(ALines.size()) * line;
  float width = 0;
  for (const std::u16string& text : ALines) width = std::max(width, Width(text, FText));
  // A point of the unturned block, from its middle, turned up by 45 degrees and taken
  // from the top right corner.
  const auto turned = [&](float AX, float AY) {
    return TdxPointF{half * (AX + AY + (height - width) / 2), half * (AY - AX + (height + width) / 2)};
  };
  TSlantedBlock result;
  for (size_t l = 0; l < ALines.size(); ++l) {
    // The shift that aligns a shorter line to the right: 60 wide in a block of 100, its middle
    // lies 20 right of the block's.
    const float w = Width(ALines[l], FText), x = (width - w) / 2;
    const float y = (static_cast<float>(l) + 0.5f) * line - height / 2;
    result.Middles.push_back(turned(x, y));
    // The corners of the lines themselves are measured, not those of the block, so the empty space
    // before a short line claims no room.
    for (const float dx : {-w / 2, w / 2})
      for (const float dy : {-line / 2, line / 2}) {
        const TdxPointF corner = turned(x + dx, y + dy);
        result.Down = std::max(result.Down, corner.Y);
        result.Left = std::min(result.Left, corner.X);
      }
  }
  return result;
}

// AText in lines of at most AWidth where its spaces allow, three lines at most.
std::vector<std::u16string> TChartLayout::Wrapped(const std::u16string& AText, float AWidth) const {
  // Starts with one empty line, so back() is always valid and an empty text still gives one line.
  std::vector<std::u16string> result{u""};
  size_t start = 0;
  while (start <= AText.size()) {
    const size_t end = std::min(AText.find(u' ', start), AText.size());
    const std::u16string word = AText.substr(start, end - start);
    const std::u16string joined = result.back().empty() ? word : result.back() + u" " + word;
    // A new line starts when the next word would not fit, but a third line takes all the rest,
    // however long. A single word is never split, so a line can end up wider than AWidth;
    // LayOutAxes checks for that and slants the labels.
    if (!result.back().empty() && Width(joined, FText) > AWidth && result.size() < 3)
      result.push_back(word);
    else
      result.back() = joined;
    start = end + 1;
  }
  return result;
}

// The point must have a value, since it is read without a test; the callers pass no others. The
// number shown is the series' own, even where the bar stands for a sum or a share.
void TChartLayout::AddValueLabel(size_t ASeries, size_t APoint, TdxPointF AAt, bool ABeyond) {
  if (!FChart.ShowValues) return;
  const TdxChartSeries& series = FChart.Series[ASeries];
  const std::u16string text = FormatChartValue(*series.Values[APoint], series.NumberFormat);
  if (!ABeyond)
    AddText(text, FText, AAt.X, AAt.Y, 0.5f);
  else if (Vertical())
    AddText(text, FText, AAt.X, AAt.Y - Height(FText) / 2, 0.5f);
  else
    AddText(text, FText, AAt.X + 2 * FPoint, AAt.Y, 0);
}

void TChartLayout::LayOutSeries(const TdxRectF& APlot, const TdxChartAxisScale& AScale, size_t ACount) {
  const bool vertical = Vertical();
  const float band = (vertical ? APlot.Width() : APlot.Height()) / static_cast<float>(ACount);
  // A point along the category axis (from the plot's start) and a value across it.
  const auto point = [&](float AAlong, double AValue) {
    const float across = ValuePosition(APlot, AScale, AValue);
    return vertical ? TdxPointF{APlot.Left + AAlong, across} : TdxPointF{across, APlot.Bottom - AAlong};
  };
  const size_t seriesCount = FChart.Series.size();
  for (size_t s = 0; s < seriesCount; ++s) {
    const TdxAlphaColor color = SeriesColor(s);
    std::vector<TdxPointF> line, lower;
    for (size_t i = 0; i < ACount; ++i) {
      const TPlacedValue placed = Placed(s, i);
      // A missing point leaves no gap in a line or an area: the points on either side are joined
      // directly.
      if (!placed.Present) continue;
      const float start = static_cast<float>(i) * band;
      if (FChart.Kind == TdxChartKind::Bar) {
        // The gap between groups is a share of one bar's width.
        const float bars = IsStacked(FChart) ? 1.0f : static_cast<float>(seriesCount);
        // Three series with a gap width of 150 in a band of 90: 90 / (3 + 1.5) = 20 for a bar, 60
        // for the group, and so 15 free on either side. Stacked series share one bar.
        const float width = band / (bars + static_cast<float>(FChart.GapWidth) / 100), group = bars * width;
        const float offset = start + (band - group) / 2 + (IsStacked(FChart) ? 0 : width * static_cast<float>(s));
        // Opposite corners in no fixed order: a negative value or a horizontal bar swaps them, so
        // the box below sorts them out with min and max.
        const TdxPointF a = point(offset, placed.Base), b = point(offset + width, placed.Top);
        FScene.Shapes.push_back(
            Box({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, color));
        // Stacked bars carry their labels inside, others above their ends.
        const TdxPointF end = point(offset + width / 2, placed.Top);
        AddValueLabel(s, i, IsStacked(FChart) ? point(offset + width / 2, (placed.Base + placed.Top) / 2) : end,
                      !IsStacked(FChart));
        continue;
      }
      line.push_back(point(start + band / 2, placed.Top));
      // The lower edge of an area: the top of the series beneath when stacked, otherwise zero.
      lower.push_back(point(start + band / 2, placed.Base));
      AddValueLabel(s, i, line.back(), true);
    }
    // Bars have added their boxes above and leave the line empty, so they end here together with
    // series that have no values.
    if (line.empty()) continue;
    if (FChart.Kind == TdxChartKind::Area) {
      std::vector<TdxPointF> area = line;
      // Out along the values and back along the bases, in reverse, to form one closed outline.
      area.insert(area.end(), lower.rbegin(), lower.rend());
      FScene.Shapes.push_back({std::move(area), color});
    } else if (FChart.Kind == TdxChartKind::Line) {
      // A copy for the markers, because the next line moves the points into the shape.
      const std::vector<TdxPointF> points = line;
      FScene.Shapes.push_back({std::move(line), TdxAlphaColors::Empty, color, 2.25f * FPoint});
      if (FChart.Series[s].Markers)
        for (const TdxPointF& point : points) AddMarker(point, s, color);
    }
  }
}

}  // namespace

TdxChartScene LayOutChart(const TdxChart& AChart, const TdxRect& ABounds, TdxFontCache& AFontCache) {
  return TChartLayout(AChart, ABounds, AFontCache).Run();
}

void PaintChartShapes(TdxPainter& APainter, const TdxChartScene& AScene) {
  for (const TdxChartShape& shape : AScene.Shapes) {
    // Fewer than two points make neither a line nor a surface, as with a series of a single value.
    if (shape.Points.size() < 2) continue;
    // The fill goes before the outline, which would otherwise be half covered by it.
    if (shape.Fill != TdxAlphaColors::Empty) {
      std::unique_ptr<TdxGPBrush> brush = APainter.GetBrush(shape.Fill);
      APainter.FillPolygon(*brush, shape.Points);
      // Handed back to the painter instead of simply dropped, so that a painter which keeps its
      // brushes can use it again; the pen below likewise.
      APainter.ReleaseBrush(std::move(brush));
    }
    if (shape.Line != TdxAlphaColors::Empty) {
      std::unique_ptr<TdxGPPen> pen = APainter.GetPen(shape.Line, shape.LineWidth);
      APainter.DrawLines(*pen, shape.Points);
      APainter.ReleasePen(std::move(pen));
    }
  }
}

void PaintChart(TdxPainter& APainter, const TdxChart& AChart, const TdxRect& ABounds, TdxFontCache& AFontCache) {
  const TdxChartScene scene = LayOutChart(AChart, ABounds, AFontCache);
  PaintChartShapes(APainter, scene);
  for (const TdxChartText& text : scene.Texts) {
    // Lives for one text, so its rotation is popped before the next is drawn, even if drawing
    // raises. A text with angle 0 pushes nothing.
    const TdxRotationTransformScope turned(APainter, text.Middle(), text.Angle);
    APainter.DrawString(text.Text, *text.Font, text.Color, text.Bounds);
  }
}
