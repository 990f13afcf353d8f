/*
 * Turns a chart part into a TdxChart and hangs it as a picture on the floating object being
 * imported. ReadTree first loads the part whole, and the functions after it look elements up in
 * that tree by local name, mostly taking the first match. ReadChartPart reads the plot area before
 * the title, because a title without text may borrow the name of the only series.
 * ProcessElementOpen drives it all and also keeps the raw parts through ReadChartParts; it makes
 * the picture only when both steps succeed.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Chart.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Utils.CheckSumStream.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// A chart part is small; beyond these it is taken as damaged.
constexpr size_t MaxNodes = 200000;
// Elements may nest 64 deep and the next level throws. This also bounds the recursion when the
// tree is destroyed, as each node destroys its children.
constexpr int MaxDepth = 64;
// Going past this limit is no error, unlike the two above: points with a higher index are left
// out.
constexpr size_t MaxPoints = 4096;

// The part as a tree of local names: the chart is read by looking things up in it.
struct TNode {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Attributes;
  // The text directly inside the element, joined from all its pieces; text inside a child stays
  // with the child.
  std::string Text;
  std::vector<TNode> Children;

  // The result points into the tree, so it holds only as long as the root lives and its child
  // lists don't change. Of several children with the name, the first is taken.
  const TNode* Child(std::string_view AName) const {
    for (const TNode& child : Children)
      if (child.Name == AName) return &child;
    return nullptr;
  }
  const TNode* Path(std::initializer_list<std::string_view> ANames) const {
    const TNode* node = this;
    for (const std::string_view name : ANames)
      if (!(node = node->Child(name))) return nullptr;
    return node;
  }
  std::optional<std::string> Attribute(std::string_view AName) const {
    for (const auto& attribute : Attributes)
      if (attribute.first == AName) return attribute.second;
    return std::nullopt;
  }
  // c:xxx val="..." of a child.
  std::string Value(std::string_view AChild, std::string ADefault = {}) const {
    // The default also stands in for a child that is there but has no val, so callers can't tell
    // the two apart.
    const TNode* child = Child(AChild);
    return child ? child->Attribute("val").value_or(ADefault) : ADefault;
  }
  // A boolean child: absent is ADefault, present without a value true.
  bool Flag(std::string_view AChild, bool ADefault) const {
    const TNode* child = Child(AChild);
    if (!child) return ADefault;
    const std::string value = child->Attribute("val").value_or("1");
    return value == "1" || value == "true";
  }
};

TNode ReadTree(TdxXmlReader& AReader) {
  TNode root;
  // The chain of open elements, the nameless root at the bottom. The pointers stay good while
  // vectors grow: an open element is the last child of its parent, and the parent gets another
  // child only after that element has been popped.
  std::vector<TNode*> open{&root};
  size_t count = 0;
  while (AReader.Read()) {
    const TdxXmlNodeType type = AReader.NodeType();
    if (type == TdxXmlNodeType::Element) {
      if (++count > MaxNodes || open.size() > MaxDepth) throw EPlatformXmlError(u"The chart part is too large");
      TNode& node = open.back()->Children.emplace_back();
      node.Name = AReader.LocalName();
      // The strings are moved out of the reader, so this element's attributes can't be read from
      // it again.
      for (TdxXmlAttribute& attribute : AReader.Attributes())
        node.Attributes.emplace_back(std::move(attribute.LocalName), std::move(attribute.Value));
      if (!AReader.IsEmptyElement()) open.push_back(&node);
    } else if (type == TdxXmlNodeType::EndElement) {
      if (open.size() > 1) open.pop_back();
    } else if (type == TdxXmlNodeType::Text || type == TdxXmlNodeType::Whitespace) {
      open.back()->Text += AReader.Value();
    }
  }
  return root;
}

// The whole text must be one finite number: " 1.5 " gives 1.5, while an empty text, "12px",
// "1e999" and "nan" give none. Callers rely on the empty case to treat a missing value as unset.
std::optional<double> ParseNumber(std::string_view AText) {
  while (!AText.empty() && AText.front() == ' ') AText.remove_prefix(1);
  while (!AText.empty() && AText.back() == ' ') AText.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(AText.data(), AText.data() + AText.size(), value);
  if (error != std::errc() || end != AText.data() + AText.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The points of a c:strCache or c:numCache by index.
template <class T, class TConvert>
std::vector<T> CachePoints(const TNode& ACache, TConvert AConvert) {
  // A cache may leave points out, so each goes to its own index and the gaps keep an empty value.
  // With a ptCount of 3 and points at 0 and 5, the result grows to six entries, of which 1 to 4
  // are empty.
  std::vector<T> result;
  if (const std::optional<double> count = ParseNumber(ACache.Value("ptCount", "0")); count && *count > 0)
    result.resize(static_cast<size_t>(std::min(*count, static_cast<double>(MaxPoints))));
  for (const TNode& point : ACache.Children) {
    if (point.Name != "pt") continue;
    const std::optional<double> index = ParseNumber(point.Attribute("idx").value_or(""));
    const TNode* value = point.Child("v");
    // The range is checked on the double, before the cast: converting one that doesn't fit the
    // integer type is undefined.
    if (!index || *index < 0 || *index >= static_cast<double>(MaxPoints) || !value) continue;
    const auto i = static_cast<size_t>(*index);
    if (i >= result.size()) result.resize(i + 1);
    result[i] = AConvert(value->Text);
  }
  return result;
}

// The cache of a reference (c:strRef, c:numRef, c:multiLvlStrRef) or literal below ANode.
const TNode* CacheOf(const TNode& ANode) {
  // References are tried before literals. A reference without a cache does not end the search;
  // null comes back only when no literal is found either.
  for (const std::string_view name : {"strRef", "numRef", "multiLvlStrRef"})
    if (const TNode* ref = ANode.Child(name))
      for (const std::string_view cache : {"strCache", "numCache", "multiLvlStrCache"})
        if (const TNode* found = ref->Child(cache)) return found;
  for (const std::string_view name : {"strLit", "numLit"})
    if (const TNode* literal = ANode.Child(name)) return literal;
  return nullptr;
}

std::vector<std::u16string> Texts(const TNode& ANode) {
  const TNode* cache = CacheOf(ANode);
  if (!cache) return {};
  // A multi-level cache's first level is the innermost category.
  if (const TNode* level = cache->Child("lvl")) cache = level;
  // Numbers come through as the text they are stored as, without their format applied; ReadSeries
  // keeps the format code of categories beside them.
  return CachePoints<std::u16string>(*cache, [](const std::string& AText) { return Utf8ToUtf16(AText); });
}

// The text of rich text (its a:t, paragraphs joined by a space) or of a reference.
std::u16string TextOf(const TNode& ATx) {
  // Rich text decides the result even when it is empty; the reference and the plain value below
  // are then not tried.
  if (const TNode* rich = ATx.Child("rich")) {
    std::u16string result;
    for (const TNode& paragraph : rich->Children) {
      if (paragraph.Name != "p") continue;
      std::u16string text;
      for (const TNode& run : paragraph.Children)
        if (const TNode* t = run.Child("t"); t && (run.Name == "r" || run.Name == "fld")) text += Utf8ToUtf16(t->Text);
      if (!text.empty()) result += (result.empty() ? u"" : u" ") + text;
    }
    return result;
  }
  std::u16string result;
  // The points of a reference are joined without a space: "Sales" and "2024" give "Sales2024".
  for (const std::u16string& text : Texts(ATx)) result += text;
  if (const TNode* v = ATx.Child("v"); v && result.empty()) result = Utf8ToUtf16(v->Text);
  return result;
}

// "FF8000" becomes the opaque 0xFFFF8000, and "accent3" asks for accent colour 2, counted from
// zero. A malformed RGB value falls through to the scheme colour; scheme names other than accent1
// to accent6 give none. Elements below the colour that would modify it are not looked at.
std::optional<TdxAlphaColor> ColorOf(const TNode& AFill) {
  if (const TNode* rgb = AFill.Child("srgbClr")) {
    const std::string hex = rgb->Attribute("val").value_or("");
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.size() == 6 && error == std::errc() && end == hex.data() + hex.size()) return 0xFF000000u | value;
  }
  if (const TNode* scheme = AFill.Child("schemeClr")) {
    const std::string name = scheme->Attribute("val").value_or("");
    if (name.size() == 7 && name.starts_with("accent") && name[6] >= '1' && name[6] <= '6')
      return TdxChart::AccentColor(name[6] - '1');
  }
  return std::nullopt;
}

// Lines and unfilled webs take the colour of their line, the others of their fill.
std::optional<TdxAlphaColor> SeriesColor(const TNode& ASeries, bool ALined) {
  const TNode* shape = ASeries.Child("spPr");
  if (!shape) return std::nullopt;
  const TNode* fill = ALined ? shape->Path({"ln", "solidFill"}) : shape->Child("solidFill");
  return fill ? ColorOf(*fill) : std::nullopt;
}

std::vector<std::optional<double>> Numbers(const TNode& ANode) {
  const TNode* cache = CacheOf(ANode);
  // A point whose text is no number, such as "#N/A", ends up as the same gap as a point that is
  // missing.
  return cache ? CachePoints<std::optional<double>>(*cache, ParseNumber) : std::vector<std::optional<double>>{};
}

// The format code of a cache of numbers; "General" for none.
std::string NumberFormatOf(const TNode& ANode) {
  const TNode* cache = CacheOf(ANode);
  const TNode* format = cache && cache->Name != "strCache" ? cache->Child("formatCode") : nullptr;
  return format && !format->Text.empty() ? format->Text : std::string("General");
}

// Needs the kind and the filled setting already in AChart, since they decide whether the colour
// comes from the line or the fill. In a combined chart that is the kind of the first group, not of
// the series' own.
TdxChartSeries ReadSeries(const TNode& ASeries, const TdxChart& AChart) {
  TdxChartSeries result;
  if (const TNode* tx = ASeries.Child("tx")) result.Name = TextOf(*tx);
  if (const TNode* cat = ASeries.Child("cat")) {
    result.Categories = Texts(*cat);
    if (const std::string format = NumberFormatOf(*cat); format != "General") result.CategoryFormat = format;
  }
  // Scatter and bubble points have x values; texts there number the points 1, 2, 3...
  if (const TNode* x = ASeries.Child("xVal")) {
    result.XValues = Numbers(*x);
    if (const TNode* cache = CacheOf(*x); cache && cache->Name == "strCache") result.XValues.clear();
  }
  if (const TNode* size = ASeries.Child("bubbleSize")) result.BubbleSizes = Numbers(*size);
  if (const TNode* val = ASeries.Child("val") ? ASeries.Child("val") : ASeries.Child("yVal")) {
    result.Values = Numbers(*val);
    result.NumberFormat = NumberFormatOf(*val);
  }
  const bool lined = AChart.Kind == TdxChartKind::Line || AChart.Kind == TdxChartKind::Scatter ||
                     (AChart.Kind == TdxChartKind::Radar && !AChart.Filled);
  result.Color = SeriesColor(ASeries, lined);
  // Without a marker element the default of the series stands. ReadPlotArea may still turn markers
  // off afterwards for the whole group.
  if (const TNode* marker = ASeries.Child("marker")) result.Markers = marker->Value("symbol", "auto") != "none";
  return result;
}

struct TKindName {
  std::string_view Name;
  TdxChartKind Kind;
};
// The 3D forms share the kind of the flat ones; ReadPlotArea tells them apart by name. Groups
// listed as Other still have their series read, while a name not in the table is skipped
// altogether.
constexpr TKindName KindNames[] = {
    {"barChart", TdxChartKind::Bar},           {"bar3DChart", TdxChartKind::Bar},
    {"lineChart", TdxChartKind::Line},         {"line3DChart", TdxChartKind::Line},
    {"scatterChart", TdxChartKind::Scatter},   {"areaChart", TdxChartKind::Area},
    {"area3DChart", TdxChartKind::Area},       {"pieChart", TdxChartKind::Pie},
    {"pie3DChart", TdxChartKind::Pie},         {"ofPieChart", TdxChartKind::Pie},
    {"doughnutChart", TdxChartKind::Doughnut}, {"radarChart", TdxChartKind::Radar},
    {"surfaceChart", TdxChartKind::Other},     {"surface3DChart", TdxChartKind::Other},
    {"stockChart", TdxChartKind::Other},       {"bubbleChart", TdxChartKind::Bubble},
};

std::optional<TdxChartKind> KindOf(std::string_view AName) {
  for (const TKindName& kind : KindNames)
    if (kind.Name == AName) return kind.Kind;
  return std::nullopt;
}

TdxChartAxis ReadAxis(const TNode& AAxis) {
  TdxChartAxis result;
  // Two things hide an axis: being marked as deleted, or having its labels set to "none".
  result.Shown = !AAxis.Flag("delete", false) && AAxis.Value("tickLblPos", "nextTo") != "none";
  result.Gridlines = AAxis.Child("majorGridlines") != nullptr;
  // Limited before the cast so that a huge value fits the integer. A value of 2.5 becomes 2, and a
  // missing one or one below 1 leaves the default.
  if (const std::optional<double> skip = ParseNumber(AAxis.Value("tickLblSkip")); skip && *skip >= 1)
    result.LabelSkip = static_cast<int32_t>(std::min(*skip, static_cast<double>(MaxPoints)));
  if (const TNode* title = AAxis.Child("title")) {
    const TNode* tx = title->Child("tx");
    result.Title = tx ? TextOf(*tx) : u"";
    if (result.Title.empty()) result.Title = u"Axis Title";
  }
  if (const TNode* format = AAxis.Child("numFmt"))
    result.NumberFormat = format->Attribute("formatCode").value_or("General");
  if (const TNode* scaling = AAxis.Child("scaling")) {
    // A bound that is absent reads as an empty string and so stays unset.
    result.Minimum = ParseNumber(scaling->Value("min"));
    result.Maximum = ParseNumber(scaling->Value("max"));
  }
  result.MajorUnit = ParseNumber(AAxis.Value("majorUnit"));
  return result;
}

// The plot area: every chart group's series, the kind and settings of the first one.
void ReadPlotArea(const TNode& APlotArea, TdxChart& AChart) {
  bool first = true;
  for (const TNode& group : APlotArea.Children) {
    const std::optional<TdxChartKind> kind = KindOf(group.Name);
    if (!kind) continue;
    if (first) {
      AChart.Kind = *kind;
      AChart.Horizontal = group.Value("barDir", "col") == "bar";
      AChart.ThreeD = group.Name.find("3D") != std::string::npos;
      AChart.Filled = group.Value("radarStyle") == "filled";
      // A missing gap counts as 150, while one outside 0 to 500 is ignored and leaves the chart's
      // own default.
      if (const std::optional<double> gap = ParseNumber(group.Value("gapWidth", "150"));
          gap && *gap >= 0 && *gap <= 500)
        AChart.GapWidth = static_cast<int32_t>(*gap);
      // Whatever is not one of the two stacked forms, "standard" included, counts as clustered.
      const std::string grouping = group.Value("grouping", "clustered");
      AChart.Grouping = grouping == "stacked"          ? TdxChartGrouping::Stacked
                        : grouping == "percentStacked" ? TdxChartGrouping::PercentStacked
                                                       : TdxChartGrouping::Clustered;
      first = false;
    }
    // There is one switch for the whole chart: a single group or series that shows its values
    // turns it on, and a later one can't turn it off.
    if (const TNode* labels = group.Child("dLbls")) AChart.ShowValues |= labels->Flag("showVal", false);
    for (const TNode& series : group.Children)
      if (series.Name == "ser") {
        // The series of all groups go into one list in document order. The marker rules below act
        // on the series just added, so they must follow the push and override what ReadSeries
        // found.
        AChart.Series.push_back(ReadSeries(series, AChart));
        // A line chart group without markers turns them off for its series, as does a
        // web of plain lines.
        if (group.Name == "lineChart" && !group.Flag("marker", true)) AChart.Series.back().Markers = false;
        if (group.Name == "radarChart" && group.Value("radarStyle", "standard") != "marker")
          AChart.Series.back().Markers = false;
        if (const TNode* labels = series.Child("dLbls")) AChart.ShowValues |= labels->Flag("showVal", false);
      }
  }
  // Scatter and bubble charts have two value axes: the one along the bottom or top is
  // the horizontal one.
  const bool twoValueAxes = AChart.Kind == TdxChartKind::Scatter || AChart.Kind == TdxChartKind::Bubble;
  // The first axis that fits each role wins, so secondary axes later in the plot area are passed
  // over.
  bool categoryRead = false, valueRead = false;
  for (const TNode& axis : APlotArea.Children) {
    const std::string position = axis.Value("axPos");
    // In a scatter chart with value axes at "b" and "l", the first becomes the category axis and
    // the second the value axis. In other kinds the element name alone decides, and a series axis
    // fits neither role.
    const bool horizontal = twoValueAxes ? axis.Name == "valAx" && (position == "b" || position == "t")
                                         : axis.Name == "catAx" || axis.Name == "dateAx";
    if (horizontal && !categoryRead) {
      AChart.CategoryAxis = ReadAxis(axis);
      categoryRead = true;
    } else if (axis.Name == "valAx" && !horizontal && !valueRead) {
      AChart.ValueAxis = ReadAxis(axis);
      valueRead = true;
    }
  }
}

// Right also takes the top right corner, "tr", and values that are not known.
TdxChartLegendPosition LegendPositionOf(const std::string& AValue) {
  if (AValue == "l") return TdxChartLegendPosition::Left;
  if (AValue == "t") return TdxChartLegendPosition::Top;
  if (AValue == "b") return TdxChartLegendPosition::Bottom;
  return TdxChartLegendPosition::Right;
}

// A title without text of its own is the series' name for one series.
std::u16string ChartTitle(const TNode& ATitle, const TdxChart& AChart) {
  if (const TNode* tx = ATitle.Child("tx"))
    if (std::u16string text = TextOf(*tx); !text.empty()) return text;
  // Relies on the series having been read; several series, or one without a name, get the fixed
  // text below.
  if (AChart.Series.size() == 1 && !AChart.Series.front().Name.empty()) return AChart.Series.front().Name;
  return u"Chart Title";
}

}  // namespace

std::shared_ptr<const TdxChart> ReadChartPart(TdxXmlReader& AReader) {
  const TNode root = ReadTree(AReader);
  // The root stands above the document element, so the path starts with chartSpace. Null tells the
  // caller that the part holds no chart; a part over the limits throws instead.
  const TNode* chartNode = root.Path({"chartSpace", "chart"});
  if (!chartNode) return nullptr;
  auto chart = std::make_shared<TdxChart>();
  if (const TNode* plotArea = chartNode->Child("plotArea")) ReadPlotArea(*plotArea, *chart);
  if (const TNode* title = chartNode->Child("title"); title && !chartNode->Flag("autoTitleDeleted", false))
    chart->Title = ChartTitle(*title, *chart);
  if (const TNode* legend = chartNode->Child("legend"))
    chart->Legend = LegendPositionOf(legend->Value("legendPos", "r"));
  return chart;
}

void TdxChartDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  auto* importer = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (!importer) return;
  const std::string part =
      RelatedPart(*importer, importer->ReadAttribute(AReader, "id", dxOpenXml::RelationsNamespace));
  const TdxMemoryStream* stream = part.empty() ? nullptr : importer->GetPackageFileStream(part);
  if (!stream) return;
  std::shared_ptr<const TdxChart> chart;
  TdxChartParts kept;
  try {
    const std::unique_ptr<TdxXmlReader> reader = importer->GetPackageFileXmlReader(part);
    if (reader) chart = ReadChartPart(*reader);
    if (chart) kept = ReadChartParts(*importer, part);
  } catch (const std::exception&) {
    // A damaged chart or relationship part leaves the drawing empty; the rest of the
    // document loads.
  }
  // Tests the kept part and not the chart: when ReadChartParts throws, the chart is already set
  // but the kept parts are still empty.
  if (!kept.Chart) return;
  TdxFloatingObjectImportInfo& info = GetFloatingObjectImportInfo();
  // Model units are twips: pixels at 96 DPI are fifteen of them.
  const TdxSize pixels{std::clamp(info.FWidth / 15, 1, 32767), std::clamp(info.FHeight / 15, 1, 32767)};
  const std::vector<uint8_t>& bytes = stream->Data();
  // The checksum covers the bytes of the chart part, not the drawn picture. It starts from all
  // ones and is inverted below, the usual form of CRC-32.
  const uint32_t crc = TdxCrc32CheckSum::Update(0xFFFFFFFF, bytes.data(), static_cast<int64_t>(bytes.size()));
  std::unique_ptr<TdxOfficeImageReference> image = importer->GetDocumentModel().CreateImage(
      std::make_unique<TdxChartImage>(chart, std::move(kept), pixels, static_cast<int32_t>(~crc)));
  // The import info does not own its picture: the importer keeps this one to the end.
  info.FImage = image.get();
  // Moving the pointer leaves the image where it is, so the address stored above stays good for as
  // long as the importer holds it. The address has to be taken first, as the move empties the
  // variable.
  importer->AddToGarbageCollector(std::shared_ptr<TdxOfficeImageReference>(std::move(image)));
}
