// Paragraphs: w:p and the w:pPr sequence with its spacing, indents, borders, shading,
// frame and tab stops.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.XmlWriter.h"

#include <algorithm>
#include <cmath>

namespace {

using TProperties = TdxParagraphProperties;

// A Boolean paragraph property written as w:tag w:val.
struct TFlag {
  std::string_view Tag;
  // Use tells whether the property is set at all and Get gives its value. Both are member
  // pointers, called on the properties object through the .* operator.
  bool (TProperties::*Use)() const;
  bool (TProperties::*Get)() const;
};

// Written whenever set, false too: a false one undoes its style's true.
constexpr TFlag PaginationFlags[] = {
    {"keepNext", &TProperties::GetUseKeepWithNext, &TProperties::GetKeepWithNext},
    {"keepLines", &TProperties::GetUseKeepLinesTogether, &TProperties::GetKeepLinesTogether},
    {"pageBreakBefore", &TProperties::GetUsePageBreakBefore, &TProperties::GetPageBreakBefore},
};

// 22 times 1440 twips per inch. ExportTab applies the limit on both sides of zero.
constexpr int32_t MaxTabPosition = 31680;  // 22 inches in twips

}  // namespace

TdxTextRunBase& TdxWordProcessingMLBaseExporter::ParagraphMarkRun(TdxParagraph& AParagraph) const {
  // The paragraph's last run is its mark, whose character formatting goes into the w:rPr inside
  // w:pPr. The cast is unchecked and relies on that run being a text run.
  return static_cast<TdxTextRunBase&>(*PieceTable()->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
}

int32_t TdxWordProcessingMLBaseExporter::ExportParagraph(TdxParagraph& AParagraph) {
  WriteWpElement("p", [&] {
    // The schema allows w:pPr only as the first child of w:p, so the properties go out before the
    // runs.
    ExportParagraphProperties(AParagraph);
    ExportParagraphRuns(AParagraph);
  });
  return AParagraph.GetIndex();
}

// Decides whether w:pPr is written at all. ExportParagraphProperties returns at once on false, so
// a kind of formatting added there needs a test here too, or a paragraph that has nothing else
// would lose it.
bool TdxWordProcessingMLBaseExporter::ShouldExportParagraphProperties(TdxParagraph& AParagraph) {
  // Any property set directly on the paragraph is enough, whatever its value.
  if (!AParagraph.ParagraphProperties().GetInfo().Options().Value().Empty()) return true;
  if (ShouldExportRunProperties(ParagraphMarkRun(AParagraph)) || AParagraph.IsInList()) return true;
  if (ShouldExportSectionProperties(AParagraph) || TdxParagraphFrameExportHelper::FrameToExport(AParagraph))
    return true;
  // A style or a w:numPr of its own (numbering switched off included) is formatting the
  // paragraph would lose without w:pPr.
  if (AParagraph.ParagraphStyleIndex() > 0) return true;
  if (ShouldExportParagraphNumbering(AParagraph.GetOwnNumberingListIndex()) && AParagraph.ShouldExportNumbering())
    return true;
  // The paragraph may have no tabs of its own, which gives null. Tabs that are all default ones do
  // not count either.
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AParagraph.GetOwnTabs();
  return tabs && ShouldExportTabProperties(*tabs);
}

void TdxWordProcessingMLBaseExporter::ExportParagraphProperties(TdxParagraph& AParagraph) {
  if (!ShouldExportParagraphProperties(AParagraph)) return;
  // Owns the tabs until the function returns; parts.Tabs below is only a raw pointer to them.
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AParagraph.GetOwnTabs();
  TdxParagraphPropertiesParts parts;
  // The parts are callbacks so that the core can place each one at its position in the sequence.
  // They capture locals by reference, which works because they run before this function returns.
  parts.Style = [&] { ExportParagraphStyle(AParagraph); };
  if (const TdxFrameProperties* frame = TdxParagraphFrameExportHelper::FrameToExport(AParagraph))
    parts.Frame = [this, frame] { ExportParagraphFrame(*frame); };
  // The same pair of tests as in ShouldExportParagraphProperties; the two places have to stay
  // alike.
  if (ShouldExportParagraphNumbering(AParagraph.GetOwnNumberingListIndex()) && AParagraph.ShouldExportNumbering())
    parts.Numbering = [&] { ExportParagraphListReference(AParagraph); };
  parts.Tabs = tabs.get();
  // These close w:pPr in schema order: division id, run properties of the mark, section
  // properties. A section's properties travel in the paragraph that ends it.
  parts.Finish = [&] {
    if (Model().HtmlSettings().IsBodyMarginsSet()) WriteWpIntValue("divId", WebSettingsDivisionId);
    ExportRunProperties(ParagraphMarkRun(AParagraph));
    if (ShouldExportSectionProperties(AParagraph)) ExportSectionProperties(*CurrentSection());
  };
  WriteWpElement("pPr", [&] { ExportParagraphPropertiesCore(AParagraph.ParagraphProperties(), parts); });
}

void TdxWordProcessingMLBaseExporter::ExportParagraphPropertiesCore(const TdxParagraphProperties& AProperties) {
  // For callers that have only properties: with empty parts no style, frame, numbering, tabs or
  // closing elements are written.
  ExportParagraphPropertiesCore(AProperties, TdxParagraphPropertiesParts());
}

// Writes the children of w:pPr in the order the schema demands, which is why the parts are called
// in between the plain properties. A property is written only when its Use getter says it is set,
// so anything unset is left to the style. The caller opens the w:pPr element.
void TdxWordProcessingMLBaseExporter::ExportParagraphPropertiesCore(const TdxParagraphProperties& AProperties,
                                                                    const TdxParagraphPropertiesParts& AParts) {
  const auto run = [](const std::function<void()>& APart) {
    // Calling an empty std::function would throw, so unset parts are skipped here.
    if (APart) APart();
  };
  run(AParts.Style);
  for (const TFlag& flag : PaginationFlags)
    if ((AProperties.*flag.Use)()) WriteWpBoolValue(flag.Tag, (AProperties.*flag.Get)());
  run(AParts.Frame);
  if (AProperties.GetUseWidowOrphanControl()) WriteWpBoolValue("widowControl", AProperties.GetWidowOrphanControl());
  run(AParts.Numbering);
  // The element name depends on the vocabulary, and the two spellings differ in more than case.
  if (AProperties.GetUseSuppressLineNumbers())
    WriteWpBoolValue(GetWordProcessingMLValue(TdxWordProcessingMLValue("suppressLineNumbers", "supressLineNumbers")),
                     AProperties.GetSuppressLineNumbers());
  // False keeps empty borders: one that is set to nothing must still be written to override the
  // style's border.
  ExportParagraphBorders(AProperties, false);
  if (AProperties.GetUseBackColor()) ExportParagraphBackground(AProperties.GetBackColor());
  // A null pointer means the caller has no tabs; ExportTabProperties checks for itself whether the
  // list holds any worth writing.
  if (AParts.Tabs) ExportTabProperties(*AParts.Tabs);
  if (AProperties.GetUseSuppressHyphenation())
    WriteWpBoolValue("suppressAutoHyphens", AProperties.GetSuppressHyphenation());
  if (AProperties.GetUseAutoSpaceAsianLatin()) WriteWpBoolValue("autoSpaceDE", AProperties.GetAutoSpaceAsianLatin());
  if (AProperties.GetUseAutoSpaceAsianDigits()) WriteWpBoolValue("autoSpaceDN", AProperties.GetAutoSpaceAsianDigits());
  // One w:spacing element carries all five values, so any one of them opens it, and the method
  // then tests each again.
  if (AProperties.GetUseSpacingBefore() || AProperties.GetUseSpacingAfter() || AProperties.GetUseLineSpacing() ||
      AProperties.GetUseBeforeAutoSpacing() || AProperties.GetUseAfterAutoSpacing())
    ExportParagraphSpacing(AProperties, AParts.AutoSpacingOff);
  if (AProperties.GetUseFirstLineIndent() || AProperties.GetUseLeftIndent() || AProperties.GetUseRightIndent())
    ExportParagraphIndentation(AProperties);
  if (AProperties.GetUseContextualSpacing())
    WriteWpBoolValue("contextualSpacing", AProperties.GetContextualSpacing());
  if (AProperties.GetUseAlignment()) WriteWpStringValue("jc", ConvertAlignment(AProperties.GetAlignment()));
  if (AProperties.GetUseOutlineLevel()) ExportParagraphOutlineLevel(AProperties.GetOutlineLevel());
  run(AParts.Finish);
}

void TdxWordProcessingMLBaseExporter::ExportParagraphStyle(TdxParagraph& AParagraph) {
  // Index 0 is the default style, which applies without being named.
  if (AParagraph.ParagraphStyleIndex() > 0)
    WriteWpStringValue("pStyle", GetParagraphStyleId(AParagraph.ParagraphStyleIndex()));
}

bool TdxWordProcessingMLBaseExporter::ShouldExportParagraphNumbering(int32_t ANumberingListIndex) {
  // Lists from 0 up and -2, the explicit "no list" that GetNumberingListIndexForExport turns into
  // 0. Other negatives, such as -1, give no numbering reference.
  return ANumberingListIndex >= 0 || ANumberingListIndex == -2;
}

// Body text (0) is written as 9, so that it still overrides a heading style's level.
void TdxWordProcessingMLBaseExporter::ExportParagraphOutlineLevel(int32_t AOutlineLevel) {
  if (AOutlineLevel == 0) WriteWpIntValue("outlineLvl", 9);
  // The model counts heading levels from 1 and the file from 0, so level 1 becomes 0 and level 9
  // becomes 8. Values outside 0 to 9 write nothing.
  if (AOutlineLevel >= 1 && AOutlineLevel <= 9) WriteWpIntValue("outlineLvl", AOutlineLevel - 1);
}

void TdxWordProcessingMLBaseExporter::ExportParagraphBackground(TdxAlphaColor AColor) {
  WriteWpElement("shd", [&] {
    // The "clear" pattern draws nothing over the fill, so the fill colour shows as it is.
    WriteWpStringAttr("val", "clear");
    WriteWpStringAttr("fill", ConvertColorToString(AColor));
  });
}

int32_t TdxWordProcessingMLBaseExporter::ConvertLineSpacingValue(TzaDiveDizuParagraphLineSpacing ALineSpacing,
                                                                 float AValue) const {
  using S = TzaDiveDizuParagraphLineSpacing;
  // The unit of the result depends on the type: 240ths of a line for the relative kinds, twips for
  // the exact and minimum ones. The lineRule attribute tells a reader which applies.
  switch (ALineSpacing) {
    case S::Single: return 240;
    case S::Sesquialteral: return 360;
    case S::Double: return 480;
    case S::Exactly:
    // Here AValue is a length in model units and is converted; for the three fixed types above it
    // is ignored.
    case S::AtLeast: return static_cast<int32_t>(std::nearbyint(GetUnitConverter().ModelUnitsToTwipsF(AValue)));
    // AValue is a multiple of a single line: 1.15 gives 276. Rounding matters, since 1.15 as a
    // float lies slightly off and truncation could give 275.
    default: return static_cast<int32_t>(std::nearbyint(static_cast<double>(AValue) * 240.0));
  }
}

void TdxWordProcessingMLBaseExporter::ExportParagraphSpacing(const TdxParagraphProperties& AProperties,
                                                             bool AAutoSpacingOff) {
  WriteWpElement("spacing", [&] {
    if (AProperties.GetUseLineSpacing()) {
      // Rule and amount come from the same line spacing type and are written together; one without
      // the other would be read in the wrong unit.
      WriteWpStringAttr("lineRule", ConvertLineSpacing(AProperties.GetLineSpacingType()));
      WriteWpIntAttr("line", ConvertLineSpacingValue(AProperties.GetLineSpacingType(), AProperties.GetLineSpacing()));
    }
    if (AProperties.GetUseSpacingBefore()) WriteWpIntAttr("before", ModelUnitsToTwips(AProperties.GetSpacingBefore()));
    if (AProperties.GetUseSpacingAfter()) WriteWpIntAttr("after", ModelUnitsToTwips(AProperties.GetSpacingAfter()));
    // A set value of true is always written, false only when the caller asks for it through
    // AAutoSpacingOff. The getter still supplies the value, so the flag never turns a true into
    // false.
    if (AProperties.GetUseBeforeAutoSpacing() && (AAutoSpacingOff || AProperties.GetBeforeAutoSpacing()))
      WriteWpBoolAttr(GetWordProcessingMLValue(TdxWordProcessingMLValue("beforeAutospacing", "before-autospacing")),
                      AProperties.GetBeforeAutoSpacing());
    if (AProperties.GetUseAfterAutoSpacing() && (AAutoSpacingOff || AProperties.GetAfterAutoSpacing()))
      WriteWpBoolAttr(GetWordProcessingMLValue(TdxWordProcessingMLValue("afterAutospacing", "after-autospacing")),
                      AProperties.GetAfterAutoSpacing());
  });
}

void TdxWordProcessingMLBaseExporter::ExportParagraphIndentation(const TdxParagraphProperties& AProperties) {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  WriteWpElement("ind", [&] {
    if (AProperties.GetUseFirstLineIndentType()) {
      const int32_t indent = ModelUnitsToTwips(AProperties.GetFirstLineIndent());
      // The direction lies in the attribute's name, not in a sign: the amount is passed on
      // unchanged for both an indented and a hanging first line.
      switch (AProperties.GetFirstLineIndentType()) {
        // An explicit 0 is needed to cancel a first-line indent that comes from the style.
        case F::None: WriteWpIntAttr(GetWordProcessingMLValue("firstLine"), 0); break;
        case F::Indented: WriteWpIntAttr(GetWordProcessingMLValue("firstLine"), indent); break;
        case F::Hanging: WriteWpIntAttr("hanging", indent); break;
      }
    }
    if (AProperties.GetUseLeftIndent()) WriteWpIntAttr("left", ModelUnitsToTwips(AProperties.GetLeftIndent()));
    if (AProperties.GetUseRightIndent()) WriteWpIntAttr("right", ModelUnitsToTwips(AProperties.GetRightIndent()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportParagraphBorders(const TdxParagraphProperties& AProperties,
                                                             bool ASkipEmptyBorders) {
  struct TSide {
    std::string_view Tag;
    bool Used;
    const TdxBorderInfo& Border;
  };
  // The order is the one the schema sets for the children of w:pBdr.
  const TSide sides[] = {{"top", AProperties.GetUseTopBorder(), AProperties.GetTopBorder()},
                         {"left", AProperties.GetUseLeftBorder(), AProperties.GetLeftBorder()},
                         {"bottom", AProperties.GetUseBottomBorder(), AProperties.GetBottomBorder()},
                         {"right", AProperties.GetUseRightBorder(), AProperties.GetRightBorder()}};
  // A side counts when it is set and, if empty borders are to be skipped, when it has a line style
  // or a width. A width above 0 with style None still counts.
  const auto counts = [&](const TSide& ASide) {
    return ASide.Used && !(ASkipEmptyBorders && ASide.Border.GetStyle() == TdxBorderLineStyle::None &&
                           ASide.Border.GetWidth() == 0);
  };
  // Checked first so that no empty w:pBdr is written when no side counts.
  if (std::none_of(std::begin(sides), std::end(sides), counts)) return;
  WriteWpElement("pBdr", [&] {
    for (const TSide& side : sides)
      if (counts(side)) ExportParagraphBorder(side.Tag, side.Border);
  });
}

void TdxWordProcessingMLBaseExporter::ExportParagraphBorder(std::string_view ATag, const TdxBorderInfo& ABorder) {
  const auto& converter = GetUnitConverter();
  WriteWpElement(ATag, [&] {
    WriteWpStringAttr("val", ConvertBorderLineStyle(ABorder.GetStyle()));
    // The file wants eighths of a point. Multiplying before the cast keeps the fraction: 0.75
    // points give 6, where truncating first would give 0.
    WriteWpIntAttr("sz", static_cast<int64_t>(converter.ModelUnitsToPointsF(ABorder.GetWidth() * 8.0f)));
    // The distance is in whole points, and a fraction is cut off: 1.5 points become 1.
    WriteWpIntAttr("space", static_cast<int64_t>(converter.ModelUnitsToPointsF(static_cast<float>(ABorder.GetOffset()))));
    WriteWpBoolAttr("shadow", ABorder.GetShadow());
    WriteWpBoolAttr("frame", ABorder.GetFrame());
    WriteWpStringAttr("color", ConvertColorToString(ABorder.GetColor()));
  });
}

bool TdxWordProcessingMLBaseExporter::ShouldExportTabProperties(const TdxTabFormattingInfo& ATabs) {
  // One tab that is not a default one is enough; an empty list gives false.
  return std::any_of(ATabs.Items().begin(), ATabs.Items().end(), [](const TdxTabInfo& ATab) { return !ATab.IsDefault(); });
}

void TdxWordProcessingMLBaseExporter::ExportTabProperties(const TdxTabFormattingInfo& ATabs) {
  // Repeats the test for callers that have not made it, since w:tabs must not be written without a
  // child.
  if (!ShouldExportTabProperties(ATabs)) return;
  WriteWpElement("tabs", [&] {
    for (const TdxTabInfo& tab : ATabs.Items())
      if (!tab.IsDefault()) ExportTab(tab);
  });
}

void TdxWordProcessingMLBaseExporter::ExportTab(const TdxTabInfo& ATab) {
  WriteWpElement("tab", [&] {
    // A deleted tab is written too, as "clear": that is how the paragraph removes a tab stop
    // inherited from its style. Its own alignment is then of no interest.
    WriteWpStringAttr("val", ATab.Deleted() ? std::string("clear") : ConvertTabAlignment(ATab.Alignment()));
    // Positions past the limit are moved to it and not dropped: 40000 twips become 31680 and
    // -40000 become -31680.
    WriteWpIntAttr("pos", std::clamp(ModelUnitsToTwips(ATab.Position()), -MaxTabPosition, MaxTabPosition));
    WriteWpStringAttr("leader", ConvertTabLeader(ATab.Leader()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportParagraphFrame(const TdxFrameProperties& AFrame) {
  // Passes each attribute name through the vocabulary lookup first, so the names below are keys
  // and may be written differently.
  const auto attribute = [this](std::string_view AName, const std::string& AValue) {
    WriteWpStringAttr(GetWordProcessingMLValue(AName), AValue);
  };
  const auto twips = [this](int32_t AValue) { return std::to_string(ModelUnitsToTwips(AValue)); };
  using HA = TdxParagraphFrameHorizontalPositionAlignment;
  using VA = TdxParagraphFrameVerticalPositionAlignment;
  // Nearly all values depend on their own Use getter, so the frame states only what is set.
  // Lengths go through the twips helper; rules, anchors and alignments go through the Convert
  // methods.
  WriteWpElement("framePr", [&] {
    if (AFrame.GetUseWidth()) attribute("w", twips(AFrame.GetWidth()));
    if (AFrame.GetUseHeight()) attribute("h", twips(AFrame.GetHeight()));
    if (AFrame.GetUseHorizontalRule()) attribute("hRule", ConvertHorizontalRule(AFrame.GetHorizontalRule()));
    if (AFrame.GetUseHorizontalPadding()) attribute("hSpace", twips(AFrame.GetHorizontalPadding()));
    if (AFrame.GetUseVerticalPadding()) attribute("vSpace", twips(AFrame.GetVerticalPadding()));
    if (AFrame.GetUseTextWrapType()) attribute("wrap", ConvertWrapType(AFrame.GetTextWrapType()));
    if (AFrame.GetUseVerticalPositionType())
      attribute("vAnchor", ConvertVerticalPositionType(AFrame.GetVerticalPositionType()));
    if (AFrame.GetUseHorizontalPositionType())
      attribute("hAnchor", ConvertHorizontalPositionType(AFrame.GetHorizontalPositionType()));
    if (AFrame.GetUseX()) attribute("x", twips(AFrame.GetX()));
    // None has no entry in the alignment table and would come out as the fallback "left", so it is
    // filtered here and the x position stands alone.
    if (AFrame.GetUseHorizontalPositionAlignment() && AFrame.GetHorizontalPositionAlignment() != HA::None)
      attribute("xAlign", ConvertHorizontalPositionAlignment(AFrame.GetHorizontalPositionAlignment()));
    if (AFrame.GetUseY()) attribute("y", twips(AFrame.GetY()));
    // As for xAlign: None would otherwise be written as "top".
    if (AFrame.GetUseVerticalPositionAlignment() && AFrame.GetVerticalPositionAlignment() != VA::None)
      attribute("yAlign", ConvertVerticalPositionAlignment(AFrame.GetVerticalPositionAlignment()));
    // Leaves only the lambda, so the element is still closed properly. Without a drop cap neither
    // of the two attributes below is written.
    if (AFrame.GetDropCap() == TdxDropCapLocation::None) return;
    attribute("dropCap", ConvertDropCap(AFrame.GetDropCap()));
    // A plain count of lines, so it is not converted to twips.
    attribute("lines", std::to_string(AFrame.GetDropCapVerticalHeightInLines()));
  });
}

// ---- the frame's values ----

namespace {

// Searches the table from the start and returns the first match, or the fallback for a value it
// does not list. The array's length is deduced from the argument, so adding a row needs no other
// change.
template <typename T, size_t N>
std::string ValueOf(const std::pair<T, std::string_view> (&ATable)[N], T AValue, std::string_view AFallback) {
  for (const auto& [key, text] : ATable)
    if (key == AValue) return std::string(text);
  return std::string(AFallback);
}

using HR = TdxParagraphFrameHorizontalRule;
// Any other rule is written as "auto", the fallback ConvertHorizontalRule passes.
constexpr std::pair<HR, std::string_view> HorizontalRules[] = {{HR::AtLeast, "atLeast"}, {HR::Exact, "exact"}};
using W = TdxParagraphFrameTextWrapType;
constexpr std::pair<W, std::string_view> WrapTypes[] = {{W::Auto, "auto"},         {W::Around, "around"},
                                                        {W::None, "none"},         {W::NotBeside, "notBeside"},
                                                        {W::Through, "through"},   {W::Tight, "tight"}};
using VT = TdxParagraphFrameVerticalPositionType;
// The format has no word for the paragraph as an anchor; it calls it "text".
constexpr std::pair<VT, std::string_view> VerticalTypes[] = {
    {VT::Page, "page"}, {VT::Paragraph, "text"}, {VT::Margin, "margin"}};
using HT = TdxParagraphFrameHorizontalPositionType;
// Here "text" stands for the column, unlike in the vertical table, so the two cannot share rows.
constexpr std::pair<HT, std::string_view> HorizontalTypes[] = {
    {HT::Page, "page"}, {HT::Column, "text"}, {HT::Margin, "margin"}};
using HA = TdxParagraphFrameHorizontalPositionAlignment;
// HA::None is left out because ExportParagraphFrame does not convert it.
constexpr std::pair<HA, std::string_view> HorizontalAlignments[] = {{HA::Left, "left"},     {HA::Center, "center"},
                                                                    {HA::Right, "right"},   {HA::Inside, "inside"},
                                                                    {HA::Outside, "outside"}};
using DC = TdxDropCapLocation;
// No row for None: ConvertDropCap gives "none" through its fallback.
constexpr std::pair<DC, std::string_view> DropCaps[] = {{DC::Drop, "drop"}, {DC::Margin, "margin"}};
using VA = TdxParagraphFrameVerticalPositionAlignment;
constexpr std::pair<VA, std::string_view> VerticalAlignments[] = {{VA::Top, "top"},       {VA::Center, "center"},
                                                                  {VA::Bottom, "bottom"}, {VA::Inline, "inline"},
                                                                  {VA::Inside, "inside"}, {VA::Outside, "outside"}};

}  // namespace

std::string TdxWordProcessingMLBaseExporter::ConvertHorizontalRule(TdxParagraphFrameHorizontalRule AValue) {
  return ValueOf(HorizontalRules, AValue, "auto");
}
std::string TdxWordProcessingMLBaseExporter::ConvertWrapType(TdxParagraphFrameTextWrapType AValue) {
  return ValueOf(WrapTypes, AValue, "auto");
}
std::string TdxWordProcessingMLBaseExporter::ConvertVerticalPositionType(TdxParagraphFrameVerticalPositionType AValue) {
  // An unlisted anchor becomes "page" here and in the horizontal counterpart.
  return ValueOf(VerticalTypes, AValue, "page");
}
std::string TdxWordProcessingMLBaseExporter::ConvertHorizontalPositionType(
    TdxParagraphFrameHorizontalPositionType AValue) {
  return ValueOf(HorizontalTypes, AValue, "page");
}
std::string TdxWordProcessingMLBaseExporter::ConvertHorizontalPositionAlignment(
    TdxParagraphFrameHorizontalPositionAlignment AValue) {
  return ValueOf(HorizontalAlignments, AValue, "left");
}
std::string TdxWordProcessingMLBaseExporter::ConvertVerticalPositionAlignment(
    TdxParagraphFrameVerticalPositionAlignment AValue) {
  return ValueOf(VerticalAlignments, AValue, "top");
}
std::string TdxWordProcessingMLBaseExporter::ConvertDropCap(TdxDropCapLocation AValue) {
  return ValueOf(DropCaps, AValue, "none");
}
