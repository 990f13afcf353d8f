/*
 * Turns paragraphs, text runs and lists of the document model into a tree of HTML controls with
 * their CSS. The exporter keeps the open elements on a control stack. For a paragraph it asks the
 * export helper for an element, attaches it to the control on top, pushes it, writes the runs into
 * it and pops it again. The helper owns the controls it creates, so the tree must not outlive it.
 * Lists stay open between paragraphs, and their nesting level and indents are tracked beside the
 * stack, so opening and closing must go in pairs. Adjacent text of equal formatting is gathered
 * into one span.
 */
#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"
#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.MachineNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

using TTag = TdxHtmlTextWriterTag;

// In units of 300 to the inch. It is the step by which a list is taken to indent its items, so it
// is deducted from an item's own left indent when the margin is worked out.
constexpr int32_t ListIndentDocuments = 150;  // half an inch
constexpr std::u16string_view LineBreakMarkup = u"<br/>";
// Written as a soft hyphen, and treated as showing nothing when a paragraph is checked for visible
// content.
constexpr char16_t OptionalHyphen = 31;

// The second line break a browser needs to show one at a paragraph's end.
const std::u16string& BrowserLineBreakMarkup() {
  // The comments on both sides tell this added break from one that belongs to the text. The string
  // is built on the first call and then shared.
  static const std::u16string markup = u"<!--" + std::u16string(TdxComment::BrowserLineBreakStart) + u"-->" +
                                       std::u16string(LineBreakMarkup) + u"<!--" +
                                       std::u16string(TdxComment::BrowserLineBreakEnd) + u"-->";
  return markup;
}

// The text each special character is written as, built once from the reader's entities.
const std::unordered_map<char16_t, std::u16string>& SpecialCharacters() {
  // The fixed entries after the loop are plain assignments and so override whatever the entity
  // table supplied for the same characters. Keep them after the loop.
  static const std::unordered_map<char16_t, std::u16string> table = [] {
    std::unordered_map<char16_t, std::u16string> result;
    for (const auto& [name, character] : TdxHtmlSpecialSymbols::GetSpecialSymbolTable()) {
      if (name == u"amp") continue;
      // These two names are written as numeric references, since HTML 4 has no entity called apos
      // and HTML has none called thetasy. Other names become an entity of the same name, so "lt"
      // gives "&lt;".
      std::u16string text = name == u"apos" ? u"&#39;" : name == u"thetasy" ? u"&#977;" : u"&" + name + u";";
      auto [found, added] = result.emplace(character, text);
      // Of two names for one character the shorter, then the first in order, for a stable output.
      if (!added && (text.size() < found->second.size() || (text.size() == found->second.size() && text < found->second)))
        found->second = std::move(text);
    }
    result[u'&'] = u"&amp;";
    result[OptionalHyphen] = u"&shy;";
    result[char16_t(11)] = std::u16string(LineBreakMarkup);
    result[char16_t(12)] = u" ";
    result[char16_t(14)] = u" ";
    return result;
  }();
  return table;
}

// A control that is not a TdxHtmlControl has no tag to compare and gives false.
bool IsControl(TdxWebControlBase& AControl, TTag ATag) {
  const auto* control = dynamic_cast<const TdxHtmlControl*>(&AControl);
  return control && control->TagKey() == ATag;
}

// Indexed by the numeric value of the paragraph alignment, so the order must follow that
// enumeration, and a fifth alignment would need an entry here.
constexpr std::array<std::u16string_view, 4> AlignmentTexts = {u"left", u"right", u"center", u"justify"};

// Pairs a numbering format with the CSS list-style-type written for it.
struct TListFormatType {
  TzaDiveDizuNumberingFormat Format;
  std::u16string_view Type;
};
// Searched from the top. A format without an entry leaves the item with no list-style-type, so the
// browser's own choice applies.
constexpr TListFormatType ListFormatTypes[] = {
    {TzaDiveDizuNumberingFormat::Decimal, u"decimal"},
    {TzaDiveDizuNumberingFormat::AIUEOHiragana, u"hiragana"},
    {TzaDiveDizuNumberingFormat::AIUEOFullWidthHiragana, u"katakana"},
    {TzaDiveDizuNumberingFormat::DecimalZero, u"decimal-leading-zero"},
    {TzaDiveDizuNumberingFormat::Hebrew1, u"hebrew"},
    {TzaDiveDizuNumberingFormat::Hebrew2, u"hebrew"},
    {TzaDiveDizuNumberingFormat::Iroha, u"hiragana-iroha"},
    {TzaDiveDizuNumberingFormat::IrohaFullWidth, u"katakana-iroha"},
    {TzaDiveDizuNumberingFormat::LowerLetter, u"lower-latin"},
    {TzaDiveDizuNumberingFormat::LowerRoman, u"lower-roman"},
    {TzaDiveDizuNumberingFormat::UpperLetter, u"upper-latin"},
    {TzaDiveDizuNumberingFormat::UpperRoman, u"upper-roman"},
};

}  // namespace

// ---- text properties and CSS text ----

bool TdxHtmlExporterTextProperties::Equals(const TdxHtmlExporterTextProperties& AOther) const {
  // The script position is not compared. ExportCore deals with subscript and superscript before it
  // gets to its comparisons, so there both sides are normal text. A new formatting field must be
  // added here, or texts that differ in it would be merged into one span.
  return FFontName == AOther.FFontName && FBold == AOther.FBold && FItalic == AOther.FItalic &&
         FForeColor == AOther.FForeColor && FBackColor == AOther.FBackColor && FUnderline == AOther.FUnderline &&
         FStrikeout == AOther.FStrikeout && FAllCaps == AOther.FAllCaps && FDoubleFontSize == AOther.FDoubleFontSize &&
         FSpacing == AOther.FSpacing;
}

// Replaces character by character, so "R&D" becomes "R&amp;D". The result is markup, not text: a
// second pass would escape the ampersands again and show "&amp;" to the reader.
std::u16string TdxHtmlStyleHelper::PreprocessHtmlContentText(std::u16string_view AText, std::u16string_view ATabMarker) {
  const auto& table = SpecialCharacters();
  // When the marker is itself a tab there is nothing to replace, and tabs take the same path as
  // other characters.
  const bool replaceTabs = ATabMarker != u"\t";
  std::u16string result;
  result.reserve(AText.size());
  for (const char16_t character : AText) {
    if (character == u'\t' && replaceTabs) {
      result += ATabMarker;
    } else if (const auto found = table.find(character); found != table.end()) {
      result += found->second;
    } else {
      result += character;
    }
  }
  return result;
}

// Gives at most two decimals without trailing zeros: 1.5 goes through "1.50" to "1.5", and 12
// through "12.00" to "12".
std::u16string TdxHtmlStyleHelper::FormatNumber(double AValue) {
  std::string text = MachineFixed(AValue, 2);
  // Zeros are cut only behind a decimal point. Without this test a text such as "100" would shrink
  // to "1". The point also stops the loop, so the text cannot run empty.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative value such as -0.001 rounds to "-0.00" and is cut to "-0", which is written
  // as plain zero.
  if (text == "-0") text = "0";
  return Utf8ToUtf16(text);
}

// Joins the declarations in the order of the collection's keys, for example "margin:0;color:red".
// There is no separator at the end, so a caller that appends more must add one first.
std::u16string TdxHtmlStyleHelper::CreateCssStyle(TdxCssStyleCollection& AStyle, std::u16string_view ASeparator) {
  std::u16string result;
  for (const std::u16string& name : AStyle.GetKeys()) {
    if (!result.empty()) result += ASeparator;
    result += name + u":" + AStyle.GetItem(name);
  }
  return result;
}

// ---- the helper ----

TdxHtmlExportHelper::TdxHtmlExportHelper(TdxDocumentModel& ADocumentModel, IdxScriptContainer& AScriptContainer,
                                         IdxOfficeImageRepository* AImageRepository,
                                         const TdxHtmlDocumentExporterOptions& AOptions)
    : FDocumentModel(ADocumentModel),
      FScriptContainer(AScriptContainer),
      FImageRepository(AImageRepository),
      FOptions(AOptions),
      FTableStyleHelper(ADocumentModel),
      FImageHelper(ADocumentModel, AOptions) {
  // At 96 the image helper keeps the resolution it was constructed with; another value is set for
  // both directions.
  if (const int32_t resolution = AOptions.OverrideImageResolution(); resolution != 96)
    FImageHelper.SetResolution(static_cast<float>(resolution), static_cast<float>(resolution));
  // The document defaults: the first character style over the default properties.
  TdxCharacterStyleCollection* styles = ADocumentModel.GetCharacterStyles();
  // Points into the object that merged owns, so merged has to stay in scope until the defaults
  // below are copied.
  const TdxCharacterFormattingInfo* info = nullptr;
  std::unique_ptr<TdxMergedCharacterProperties> merged;
  if (styles && styles->Count() > 0) {
    merged = styles->GetItem(0)->GetMergedWithDefaultCharacterProperties();
    info = &merged->Info();
  } else if (TdxCharacterProperties* defaults = ADocumentModel.GetDefaultCharacterProperties()) {
    merged = std::make_unique<TdxMergedCharacterProperties>(*defaults);
    info = &merged->Info();
  }
  // With neither a character style nor default properties, FDefaults keeps its initial values.
  if (!info) return;
  FDefaults.FFontName = info->GetFontName();
  FDefaults.FBold = info->GetFontBold();
  FDefaults.FItalic = info->GetFontItalic();
  // Colours go through the same conversion as those of a run, so RemoveDefaultProperties compares
  // like with like.
  FDefaults.FForeColor = TdxHtmlExporterTextProperties::ActualForeColor(info->GetForeColor());
  FDefaults.FBackColor = TdxHtmlExporterTextProperties::ActualBackColor(info->GetBackColor());
  FDefaults.FDoubleFontSize = info->GetDoubleFontSize();
}

TdxHtmlExportHelper::~TdxHtmlExportHelper() = default;

bool TdxHtmlExportHelper::IsInline() const {
  return FOptions.CssPropertiesExportType() == TdxCssPropertiesExportType::Inline;
}

// The helper keeps ownership and hands out a reference, which stays valid while the helper lives
// because the list holds pointers, not the controls themselves. The new control is not in the tree
// until the caller attaches it.
TdxHtmlGenericControl& TdxHtmlExportHelper::CreateControl(TTag ATag) {
  auto control = std::make_unique<TdxHtmlGenericControl>(ATag);
  TdxHtmlGenericControl& result = *control;
  FObjectsToDelete.push_back(std::move(control));
  return result;
}

TdxHtmlGenericControl& TdxHtmlExportHelper::CreateTextControl(std::u16string_view AText,
                                                              const TdxHtmlExporterTextProperties& AProperties,
                                                              bool AForce) {
  TdxHtmlGenericControl& span = CreateControl(TTag::Span);
  AppendText(span, AText);
  SetTextProperties(span, AProperties, AForce);
  return span;
}

// Takes markup that is already escaped and adds it as a further literal, so existing children of
// the parent stay in place. The literal is attached first and then moved into the helper's list;
// the move changes the owner, not the address.
void TdxHtmlExportHelper::AppendText(TdxWebControlBase& AParent, std::u16string_view AText) {
  auto literal = std::make_unique<TdxHtmlLiteralControl>(ConvertWhiteSpacesToOfficeSpace(AText));
  AParent.GetControls().Add(*literal);
  FObjectsToDelete.push_back(std::move(literal));
}

// Leaves a single blank or tab inside the text as it is and wraps the others. "a b" comes back
// unchanged, while "a  b" becomes "a", a span of two no-break spaces and "b".
std::u16string TdxHtmlExportHelper::ConvertWhiteSpacesToOfficeSpace(std::u16string_view AText) {
  // HTML folds blanks and tabs alike: several in a row show as one, one at a line start as none.
  constexpr std::u16string_view Folded = u" \t";
  if (AText.find_first_of(Folded) == std::u16string_view::npos) return std::u16string(AText);
  std::u16string result;
  // Leaves room for the added markup: at least 64 characters, or a twentieth of the length if that
  // is more, so a text of 2000 gets 100 extra.
  result.reserve(AText.size() + std::max<size_t>(64, AText.size() / 20));
  for (size_t i = 0; i < AText.size();) {
    if (Folded.find(AText[i]) == std::u16string_view::npos) {
      result += AText[i++];
      continue;
    }
    // When blanks run to the end of the text the search finds nothing, and the minimum turns that
    // into the text's length.
    const size_t end = std::min(AText.find_first_not_of(Folded, i), AText.size());
    // Position 0 is the start of the string passed in, which need not be the start of a line. The
    // line break is looked for in the result, because there it already stands as markup directly
    // before the blank.
    const size_t count = end - i;
    // Where a reader would drop or fold them, they are kept as no-break spaces.
    if (i == 0 || count > 1 || result.ends_with(LineBreakMarkup))
      result += u"<span style='mso-spacerun:yes'>" + std::u16string(count, u'\u00A0') + u"</span>";
    else
      result += AText[i];
    i = end;
  }
  return result;
}

// Font sizes are kept doubled so that half points fit in an integer: 21 is written as 10.5. With
// AUnderlineAndStrikeout false both lines are left out, as CreateListLevelControl wants for an
// item's marker.
void TdxHtmlExportHelper::FillCharacterStyle(const TdxHtmlExporterTextProperties& AProperties,
                                             bool AUnderlineAndStrikeout, TdxCssStyleCollection& AStyle) const {
  TdxHtmlStyleRender::GetHtmlStyle(AProperties.FFontName, TdxGraphicUnit::guPoint, AProperties.FBold, AStyle,
                                   AProperties.FBackColor, AProperties.FForeColor,
                                   AUnderlineAndStrikeout && AProperties.FUnderline,
                                   AUnderlineAndStrikeout && AProperties.FStrikeout, AProperties.FItalic,
                                   AProperties.FDoubleFontSize / 2.0, FOptions.FontUnit() == TdxHtmlFontUnit::Pixel);
}

// Drops declarations that repeat the document defaults, so text in the default size gets no
// font-size. Underline, strikeout, capitals and spacing have no entry here and are kept.
void TdxHtmlExportHelper::RemoveDefaultProperties(const TdxHtmlExporterTextProperties& AProperties,
                                                  TdxCssStyleCollection& AStyle) const {
  const std::pair<std::u16string_view, bool> checks[] = {
      {u"background-color", AProperties.FBackColor == FDefaults.FBackColor},
      {u"font-size", AProperties.FDoubleFontSize == FDefaults.FDoubleFontSize},
      {u"font-family", AProperties.FFontName == FDefaults.FFontName},
      {u"font-weight", AProperties.FBold == FDefaults.FBold},
      {u"font-style", AProperties.FItalic == FDefaults.FItalic},
      {u"color", AProperties.FForeColor == FDefaults.FForeColor}};
  for (const auto& check : checks)
    if (check.second) AStyle.Remove(check.first);
}

// Inline export copies the declarations one by one into the element's style and does not use
// AExtra. Otherwise they are joined into one text, AExtra is put behind them, and the element gets
// the class name the script container returns for it. Without any text the element gets no class
// attribute.
void TdxHtmlExportHelper::ApplyDeclarations(TdxHtmlControl& AControl, TdxCssStyleCollection& ADeclarations,
                                            std::u16string AExtra) {
  if (IsInline()) {
    for (const std::u16string& name : ADeclarations.GetKeys()) AControl.GetStyle().Add(name, ADeclarations.GetItem(name));
    return;
  }
  std::u16string text = TdxHtmlStyleHelper::CreateCssStyle(ADeclarations, u";");
  if (!text.empty() && !AExtra.empty()) text += u";";
  text += AExtra;
  if (!text.empty()) AControl.SetAttribute(u"class", FScriptContainer.RegisterCssClass(text));
}

// AForce keeps declarations that equal the defaults. ExportCore sets it for text directly in a
// list item, because the item carries the font of its numbering, and text that left out a default
// would inherit that font instead.
void TdxHtmlExportHelper::SetTextProperties(TdxHtmlControl& AControl, const TdxHtmlExporterTextProperties& AProperties,
                                            bool AForce) {
  const bool anchor = AControl.TagKey() == TTag::A;
  TdxCssStyleCollection style;
  FillCharacterStyle(AProperties, true, style);
  if (!FOptions.DefaultCharacterPropertiesExportToCss() && !AForce) RemoveDefaultProperties(AProperties, style);
  if (AProperties.FAllCaps) style.Add(u"text-transform", u"uppercase");
  // Zero is normal spacing and needs no declaration.
  if (AProperties.FSpacing != 0)
    style.Add(u"letter-spacing", TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(AProperties.FSpacing)));
  // Browsers underline links by themselves, so a link without underline and strikeout has to say
  // so.
  if (anchor && !AProperties.FUnderline && !AProperties.FStrikeout) style.Add(u"text-decoration", u"none");
  ApplyDeclarations(AControl, style);
}

double TdxHtmlExportHelper::ToPoints(int32_t AModelUnits) const {
  return FDocumentModel.UnitConverter().ModelUnitsToPointsF(static_cast<float>(AModelUnits));
}

// Levels 1 to 6 become H1 to H6, so level 3 reads entry 2 and gives H3. Other levels, or
// AIgnoreOutlineLevel, give a plain paragraph; the range test also keeps the index within the
// array.
TTag TdxHtmlExportHelper::CalculateParagraphTag(const TdxParagraph& AParagraph, bool AIgnoreOutlineLevel) const {
  static constexpr TTag Headings[] = {TTag::H1, TTag::H2, TTag::H3, TTag::H4, TTag::H5, TTag::H6};
  const int32_t level = AParagraph.GetOutlineLevel();
  return !AIgnoreOutlineLevel && level >= 1 && level <= 6 ? Headings[level - 1] : TTag::P;
}

// Lists the stops in one value separated by blanks, each as alignment, leader if there is one, and
// position in points. A centred stop with the second leader starts "center dotted". Without stops
// the result is empty and the caller writes no tab-stops declaration.
std::u16string TdxHtmlExportHelper::CreateTabStops(const TdxParagraph& AParagraph) const {
  // Both arrays are read by the numeric value of the tab's alignment and leader, so their order
  // must match those enumerations. The empty leader texts write no leader word.
  static constexpr std::u16string_view Alignments[] = {u"left", u"center", u"right", u"decimal"};
  static constexpr std::u16string_view Leaders[] = {u"", u"dotted", u"middot", u"dashed", u"lined", u"heavy", u""};
  std::u16string result;
  const std::unique_ptr<TdxTabFormattingInfo> tabs = AParagraph.GetTabs();
  for (const TdxTabInfo& tab : tabs->Items()) {
    if (tab.Deleted()) continue;
    std::u16string text(Alignments[static_cast<size_t>(tab.Alignment())]);
    const std::u16string_view leader = Leaders[static_cast<size_t>(tab.Leader())];
    if (!leader.empty()) text += u" " + std::u16string(leader);
    text += u" " + TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(tab.Position()));
    result += (result.empty() ? u"" : u" ") + text;
  }
  return result;
}

// An empty result means that no line-height is declared, as for single spacing. A multiple is a
// bare factor, so 1.15 gives "1.15", while exact and minimum heights are sizes in points.
std::u16string TdxHtmlExportHelper::GetLineHeight(const TdxParagraph& AParagraph) const {
  using L = TzaDiveDizuParagraphLineSpacing;
  const float spacing = AParagraph.GetLineSpacing();
  switch (AParagraph.GetLineSpacingType()) {
    case L::Single: return {};
    case L::Sesquialteral: return u"1.5";
    case L::Double: return u"2";
    case L::Multiple: return TdxHtmlStyleHelper::FormatNumber(spacing);
    case L::Exactly:
      // The value carries a second declaration behind a semicolon. Written out after
      // "line-height:", it reads as a height and an Office rule that makes the height exact.
      return TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(static_cast<int32_t>(spacing))) +
             u";mso-line-height-rule:exactly";
    case L::AtLeast: {
      // CSS line-height has no minimum, so the required height is compared with the font size of
      // the paragraph mark. With a mark of 24 half points, a minimum of 18 points is written as a
      // size, while 12 is not above the mark's 12 and gives "1".
      const double points = ToPoints(static_cast<int32_t>(spacing));
      // The cast is unchecked and relies on a paragraph's last run, its mark, being a text run.
      const auto& mark = static_cast<const TdxTextRunBase&>(
          *static_cast<const TdxPieceTable*>(AParagraph.GetPieceTable())->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
      return points > mark.GetMergedCharacterFormatting().GetDoubleFontSize() / 2.0
                 ? TdxHtmlStyleHelper::GetHtmlSizeInPoints(points)
                 : u"1";
    }
  }
  return {};
}

// Writes the block formatting for plain paragraphs and list items alike. ANestingLevel is the
// number of open HTML lists, 0 outside them, and AParentOffset is the indent that the enclosing
// lists already supply.
void TdxHtmlExportHelper::FillParagraphStyle(const TdxParagraph& AParagraph, int32_t AParentOffset,
                                             int32_t ANestingLevel, TdxCssStyleCollection& AStyle) const {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  // Expects one of the four alignments that AlignmentTexts holds.
  AStyle.Add(u"text-align", AlignmentTexts[static_cast<size_t>(AParagraph.GetAlignment())]);
  const F indentType = AParagraph.GetFirstLineIndentType();
  const int32_t indent = AParagraph.GetFirstLineIndent();
  // In a list only a positive first line indent is written. A hanging one is left out there,
  // because the browser already sets the marker in front of the text. Outside lists the indent is
  // written in any case, and a hanging indent of 18 points becomes -18.
  if (ANestingLevel == 0 || (indentType == F::Indented && indent > 0)) {
    const double points = indentType == F::Indented ? ToPoints(indent) : indentType == F::Hanging ? -ToPoints(indent) : 0;
    AStyle.Add(u"text-indent", TdxHtmlStyleHelper::GetHtmlSizeInPoints(points));
  }
  // Margins of nested items add up in a browser, so a list item gets only what its lists do not
  // supply. With an outer item at half an inch, the first level gives 0.5 - 0.5 = 0. An inner item
  // at one inch then has a parent offset of 0.5 + 0.5 and also gets 0. The first level is held at
  // zero or above, deeper ones may become negative.
  int32_t left = AParagraph.GetLeftIndent();
  if (ANestingLevel == 1)
    left = std::max(0, left - FDocumentModel.UnitConverter().DocumentsToModelUnits(ListIndentDocuments));
  else if (ANestingLevel > 1)
    left -= AParentOffset;
  // Contextual spacing drops the space both before and after, whatever the neighbouring paragraphs
  // are. Otherwise both are rounded to whole points.
  const bool contextual = AParagraph.GetContextualSpacing();
  const double before = contextual ? 0 : std::round(ToPoints(AParagraph.GetSpacingBefore()));
  const double after = contextual ? 0 : std::round(ToPoints(AParagraph.GetSpacingAfter()));
  // CSS reads four margin values as top, right, bottom and left, so the order of these parts
  // matters.
  AStyle.Add(u"margin", TdxHtmlStyleHelper::GetHtmlSizeInPoints(before) + u" " +
                            TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(AParagraph.GetRightIndent())) + u" " +
                            TdxHtmlStyleHelper::GetHtmlSizeInPoints(after) + u" " +
                            TdxHtmlStyleHelper::GetHtmlSizeInPoints(ToPoints(left)));
  if (const std::u16string lineHeight = GetLineHeight(AParagraph); !lineHeight.empty())
    AStyle.Add(u"line-height", lineHeight);
  if (AParagraph.GetPageBreakBefore()) AStyle.Add(u"page-break-before", u"always");
  // The mso- properties are meant for Office; browsers skip declarations they do not know.
  if (AParagraph.GetBeforeAutoSpacing()) AStyle.Add(u"mso-margin-top-alt", u"auto");
  if (AParagraph.GetAfterAutoSpacing()) AStyle.Add(u"mso-margin-bottom-alt", u"auto");
  if (AParagraph.GetKeepWithNext()) AStyle.Add(u"page-break-after", u"avoid");
  if (AParagraph.GetKeepLinesTogether()) AStyle.Add(u"page-break-inside", u"avoid");
  const TdxAlphaColor back = AParagraph.GetBackColor();
  if (!TdxAlphaColors::IsTransparentOrEmpty(back)) AStyle.Add(u"background", TdxHtmlConvert::ToHtml(back));
}

// Both callers in the exporter pass zero for offset and nesting level, so these paragraphs get
// their full left margin. The control comes back unattached.
TdxHtmlGenericControl& TdxHtmlExportHelper::CreateParagraphControl(const TdxParagraph& AParagraph,
                                                                   bool AIgnoreOutlineLevel, int32_t AParentOffset,
                                                                   int32_t ANestingLevel) {
  TdxHtmlGenericControl& control = CreateControl(CalculateParagraphTag(AParagraph, AIgnoreOutlineLevel));
  TdxCssStyleCollection style;
  if (const std::u16string tabs = CreateTabStops(AParagraph); !tabs.empty()) style.Add(u"tab-stops", tabs);
  FillParagraphStyle(AParagraph, AParentOffset, ANestingLevel, style);
  ApplyDeclarations(control, style);
  return control;
}

// The no-break space gives the paragraph content, while its style keeps it from being shown.
TdxHtmlGenericControl& TdxHtmlExportHelper::CreateHiddenParagraphControl() {
  TdxHtmlGenericControl& control = CreateControl(TTag::P);
  TdxCssStyleCollection style;
  style.Add(u"display", u"none");
  ApplyDeclarations(control, style);
  AppendText(control, u"&nbsp;");
  return control;
}

// A bullet is chosen by font first and by its character second: Courier New gives a circle and
// Wingdings a square, whatever the character. In other fonts a format starting with "o" gives a
// circle, anything else a disc.
std::u16string TdxHtmlExportHelper::GetHtmlListLevelType(const IdxListLevel& ALevel) {
  const TdxListLevelProperties& properties = ALevel.GetListLevelProperties();
  if (ALevel.GetBulletLevel() || properties.GetFormat() == TzaDiveDizuNumberingFormat::Bullet) {
    const std::u16string& font = ALevel.GetMergedCharacterFormatting().GetFontName();
    const std::u16string& format = properties.GetDisplayFormatString();
    if (font == u"Courier New") return u"circle";
    if (font == u"Wingdings") return u"square";
    return !format.empty() && format[0] == u'o' ? u"circle" : u"disc";
  }
  // A level whose format has no placeholder shows no number, so it is written like a bullet even
  // if its format is a counting one.
  if (TdxNumberingListHelper::HoldsNoPlaceholder(properties.GetDisplayFormatString())) return u"disc";
  for (const TListFormatType& entry : ListFormatTypes)
    if (entry.Format == properties.GetFormat()) return std::u16string(entry.Type);
  return {};
}

// AStart writes the start attribute even when the counter is 1. The caller still has to attach the
// list and push it.
TdxNumberingListWebControl& TdxHtmlExportHelper::CreateNumberingListControl(const TdxParagraph&,
                                                                            const TdxAbstractNumberingList& AList,
                                                                            int32_t ALevel, int32_t ACounter,
                                                                            bool AStart) {
  // By the level: a bullet level under a numbered one is a list a reader does not count.
  const bool bullet = TdxNumberingListHelper::GetLevelType(AList, ALevel) == TzaDiveDizuNumberingType::Bullet;
  auto control = std::make_unique<TdxNumberingListWebControl>(bullet ? TTag::Ul : TTag::Ol, &AList, ALevel);
  TdxNumberingListWebControl& result = *control;
  FObjectsToDelete.push_back(std::move(control));
  // Browsers put space around a list by themselves. Taking it away leaves the distances to the
  // margins of the items.
  result.GetStyle().Add(TdxHtmlTextWriterStyle::MarginTop, u"0");
  result.GetStyle().Add(TdxHtmlTextWriterStyle::MarginBottom, u"0");
  // A numbered list that goes on from an earlier one says so, or a reader counts from one again.
  if (AStart || (!bullet && ACounter != 1)) result.SetAttribute(u"start", IntToStr(ACounter));
  return result;
}

// The item's own style sets the look of its marker, so it takes the font of the numbering level
// and not that of the paragraph's text. Expects the list to have been opened already, since offset
// and nesting level describe it.
TdxHtmlGenericControl& TdxHtmlExportHelper::CreateListLevelControl(const TdxParagraph& AParagraph,
                                                                   const TdxAbstractNumberingList& AList,
                                                                   int32_t ACounter, int32_t AParentOffset,
                                                                   int32_t ANestingLevel) {
  const IdxListLevel& level = AList.GetLevels().GetItem(AParagraph.GetListLevelIndex());
  TdxHtmlGenericControl& item = CreateControl(TTag::Li);
  TdxCssStyleCollection style;
  FillParagraphStyle(AParagraph, AParentOffset, ANestingLevel, style);
  if (const std::u16string type = GetHtmlListLevelType(level); !type.empty()) style.Add(u"list-style-type", type);
  const TdxCharacterFormattingInfo& numbering = level.GetMergedCharacterFormatting();
  TdxHtmlExporterTextProperties properties;
  // Symbol shows ordinary letters as Greek ones, so the item's style names Arial instead.
  properties.FFontName = numbering.GetFontName() == u"Symbol" ? u"Arial" : numbering.GetFontName();
  properties.FBold = numbering.GetFontBold();
  properties.FItalic = numbering.GetFontItalic();
  properties.FForeColor = TdxHtmlExporterTextProperties::ActualForeColor(numbering.GetForeColor());
  properties.FBackColor = TdxHtmlExporterTextProperties::ActualBackColor(numbering.GetBackColor());
  properties.FDoubleFontSize = numbering.GetDoubleFontSize();
  FillCharacterStyle(properties, false, style);
  // Defaults are removed in inline export only; a class text keeps the full set of font
  // declarations.
  if (IsInline() && !FOptions.DefaultCharacterPropertiesExportToCss()) RemoveDefaultProperties(properties, style);
  ApplyDeclarations(item, style);
  const int32_t start = level.GetListLevelProperties().GetStart();
  // Only the item at the start value is given a number. With a start of 5, the item with counter 5
  // gets value 5, and the browser counts on from there for the next.
  if (start != 1 && ACounter == start) item.SetAttribute(u"value", IntToStr(start));
  return item;
}

// ---- the content exporter ----

TdxHtmlContentExporter::TdxHtmlContentExporter(TdxDocumentModel* ADocumentModel,
                                               std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions,
                                               IdxOfficeImageRepository* AImageRepository,
                                               IdxScriptContainer* AScriptContainer)
    : TdxDocumentModelExporter(ADocumentModel, AOptions), FOptions(std::move(AOptions)) {
  // Runs after FOptions is set, because the helper is built from it. The script container is
  // dereferenced and must not be null, while the image repository is passed on as a pointer.
  FExportHelper = CreateHtmlExportHelper(AImageRepository, *AScriptContainer);
}

TdxHtmlContentExporter::~TdxHtmlContentExporter() = default;

std::unique_ptr<TdxHtmlExportHelper> TdxHtmlContentExporter::CreateHtmlExportHelper(
    IdxOfficeImageRepository* AImageRepository, IdxScriptContainer& AScriptContainer) {
  return std::make_unique<TdxHtmlExportHelper>(*GetDocumentModel(), AScriptContainer, AImageRepository, *FOptions);
}

// AParent becomes the bottom of this export's part of the stack, so top-level paragraphs and lists
// are attached to it.
void TdxHtmlContentExporter::Export(TdxWebControlBase& AParent) {
  const size_t depth = FControlStack.size();
  PushControl(AParent);
  try {
    TdxDocumentModelExporter::Export();
  } catch (...) {
    // Controls left open by the failed export are dropped before the exception goes on, so the
    // stack is again as the caller had it.
    FControlStack.resize(depth);
    throw;
  }
  FControlStack.resize(depth);
}

// A true result promises a list that is not null, which lets the list code dereference it without
// a test.
bool TdxHtmlContentExporter::ShouldExportAsList(const TdxParagraph& AParagraph) const {
  return AParagraph.IsInList() && AParagraph.ShouldExportNumbering() && AParagraph.GetAbstractNumberingList();
}

int32_t TdxHtmlContentExporter::ExportParagraph(TdxParagraph& AParagraph) {
  // A cell hands its paragraphs over unfiltered: a wholly hidden one, such as the one the
  // reader puts between neighbouring tables, writes nothing here either.
  if (!ShouldExportParagraph(AParagraph)) return AParagraph.GetIndex();
  // A preceding paragraph in the same cell whose mark is hidden runs on into this one, so its
  // element is used again. The pointer is cleared at once and set anew further down if this
  // paragraph's mark is hidden too. A paragraph skipped above leaves it alone, so the joining
  // reaches past hidden paragraphs.
  TdxWebControlBase* joining = FJoiningCell == AParagraph.GetCell() ? FJoiningParagraphControl : nullptr;
  FJoiningParagraphControl = nullptr;
  if (ShouldExportAsList(AParagraph)) {
    ExportParagraphInList(AParagraph);
    // Lists are otherwise closed by the next paragraph outside them. After the last paragraph of
    // the piece table none follows, so they close here.
    if (AParagraph.GetIndex() == PieceTable()->GetParagraphs()->GetCount() - 1) CloseNumberingLists();
  } else {
    if (CurrentList()) CloseNumberingLists();
    // Holds while the content is written and goes back to 0 afterwards, so a list opened by a
    // later paragraph counts its indents from zero.
    FCurrentListLeftIndent = AParagraph.GetLeftIndent();
    if (joining) {
      // The element is already in the tree, so it is pushed but not attached again.
      // ExportParagraphContent takes it off the stack.
      PushControl(*joining);
      ExportParagraphContent(AParagraph, true);
    } else {
      joining = &FExportHelper->CreateParagraphControl(AParagraph, FOptions->IgnoreParagraphOutlineLevel(), 0, 0);
      ExportParagraphCore(AParagraph, *joining);
    }
    FCurrentListLeftIndent = 0;
    // In a chain of hidden marks, joining is still the first paragraph's element, so they all end
    // up in that one.
    if (HidesParagraphEnd(AParagraph)) {
      FJoiningParagraphControl = joining;
      FJoiningCell = AParagraph.GetCell();
    }
  }
  // Tells ShouldAddNumberingListStartAttribute whether the next list paragraph goes on with the
  // same list.
  FPreviousParagraph = &AParagraph;
  return AParagraph.GetIndex();
}

// The last run of a paragraph is its mark. If the mark is not exported, the paragraph has no
// visible end and the next one continues it.
bool TdxHtmlContentExporter::HidesParagraphEnd(const TdxParagraph& AParagraph) const {
  return !ShouldExportRun(*PieceTable()->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
}

// Attaches before pushing, because CurrentParent must still be the outer control at that point.
// The matching pop is in ExportParagraphContent.
void TdxHtmlContentExporter::ExportParagraphCore(TdxParagraph& AParagraph, TdxWebControlBase& AControl) {
  AddControlToChild(CurrentParent(), AControl);
  PushControl(AControl);
  ExportParagraphContent(AParagraph, false);
}

// Expects the paragraph's element on top of the stack and removes it on the way out. Callers push
// and do not pop.
void TdxHtmlContentExporter::ExportParagraphContent(TdxParagraph& AParagraph, bool AJoined) {
  const size_t depth = FControlStack.size();
  // A line of its own only for a paragraph that neither joins nor is joined.
  const bool ownLine = !AJoined && !HidesParagraphEnd(AParagraph);
  try {
    ReopenHyperlink();
    // First and last run are the same when the paragraph holds nothing but its mark.
    if (AParagraph.GetFirstRunIndex() == AParagraph.GetLastRunIndex()) {
      TryToExportBookmarks(AParagraph.GetFirstRunIndex(), 0);
      if (ownLine) ExportEmptyParagraph(AParagraph);
      TryToExportBookmarks(AParagraph.GetFirstRunIndex(), 0);
    } else {
      // Forgets a line break from an earlier paragraph, which would otherwise get the extra break
      // meant for this one.
      FTrailingLineBreakControl = nullptr;
      // An unchanged count after the runs means that no picture control was made, so a picture run
      // alone cannot be relied on to fill the line.
      const int32_t pictures = FExportHelper->ImageControlCount();
      ExportParagraphRuns(AParagraph);
      // Has to wait for the last run, since text after a line break makes the extra break
      // needless.
      KeepTrailingLineBreak();
      // Field marks, and pictures that got no address, write nothing a browser shows;
      // the line they stand on must still show.
      if (ownLine && FExportHelper->ImageControlCount() == pictures && HoldsOnlyMarksAndPictures(AParagraph))
        ExportEmptyParagraph(AParagraph);
    }
  } catch (...) {
    // Cutting to one below the entry depth removes the paragraph's element together with anything
    // opened above it, such as a link.
    FControlStack.resize(depth - 1);
    throw;
  }
  FControlStack.resize(depth - 1);
}

// Field codes are not written: a paragraph of an empty hyperlink shows nothing either.
bool TdxHtmlContentExporter::HoldsOnlyMarksAndPictures(const TdxParagraph& AParagraph) const {
  const TdxTextRunCollection& runs = *PieceTable()->GetRuns();
  // Counts nested field codes, whose runs are not output. The loop stops before the last run, so
  // the paragraph mark itself does not count as content.
  int32_t codeDepth = 0;
  for (int32_t i = AParagraph.GetFirstRunIndex(); i < AParagraph.GetLastRunIndex(); ++i) {
    const TdxRunBase* run = runs.GetItem(i);
    if (dynamic_cast<const TdxFieldCodeStartRun*>(run)) {
      ++codeDepth;
      continue;
    }
    if (dynamic_cast<const TdxFieldCodeEndRun*>(run)) {
      // A code end whose start lies in an earlier paragraph must not take the depth below zero, or
      // the next field here would be counted wrongly.
      codeDepth = std::max(0, codeDepth - 1);
      continue;
    }
    // Hidden text writes nothing either, and optional hyphens only soft hyphens, which
    // show nothing on a line that does not break at them.
    const auto* text = dynamic_cast<const TdxTextRunBase*>(run);
    if (text && text->GetHidden() && !ShouldExportHiddenText()) continue;
    const auto* plain = dynamic_cast<const TdxTextRun*>(run);
    // An empty text passes this test as well, since it holds no character other than the hyphen.
    if (plain && plain->GetText().find_first_not_of(OptionalHyphen) == std::u16string::npos) continue;
    const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(run);
    // Ends at the first run outside a field code that could show something. A floating anchor is
    // passed over only if its content is a picture.
    if (codeDepth == 0 && !dynamic_cast<const TdxFieldResultEndRun*>(run) &&
        !dynamic_cast<const TdxInlinePictureRun*>(run) && !(anchor && anchor->GetPictureContent()))
      return false;
  }
  return true;
}

// Writes a no-break space so the line keeps its height. The height comes from the formatting of
// the paragraph mark; underline, strikeout and script are taken off, as they would draw a line at
// the blank or shift it.
void TdxHtmlContentExporter::ExportEmptyParagraph(TdxParagraph& AParagraph) {
  const auto& mark = static_cast<const TdxTextRunBase&>(*PieceTable()->GetRuns()->GetItem(AParagraph.GetLastRunIndex()));
  TdxHtmlExporterTextProperties properties = CreateHtmlExporterTextProperties(mark);
  properties.FScript = TdxCharacterFormattingScript::Normal;
  properties.FUnderline = false;
  properties.FStrikeout = false;
  ExportCore(properties, u"<o:p>&nbsp;</o:p>");
}

TdxHtmlExporterTextProperties TdxHtmlContentExporter::CreateHtmlExporterTextProperties(const TdxTextRunBase& ARun) const {
  const TdxCharacterFormattingInfo& info = ARun.GetMergedCharacterFormatting();
  TdxHtmlExporterTextProperties result;
  result.FFontName = info.GetFontName();
  result.FBold = info.GetFontBold();
  result.FItalic = info.GetFontItalic();
  result.FForeColor = TdxHtmlExporterTextProperties::ActualForeColor(info.GetForeColor());
  result.FBackColor = TdxHtmlExporterTextProperties::ActualBackColor(info.GetBackColor());
  // The kinds of underline and strikeout are reduced to yes or no, so a double underline is
  // exported like a single one.
  result.FUnderline = info.GetFontUnderlineType() != TzaDiveDizuUnderlineType::None;
  result.FStrikeout = info.GetFontStrikeoutType() != TzaDiveDizuStrikeoutType::None;
  result.FAllCaps = info.GetAllCaps();
  result.FScript = info.GetScript();
  result.FDoubleFontSize = info.GetDoubleFontSize();
  result.FSpacing = info.GetSpacing();
  return result;
}

std::u16string TdxHtmlContentExporter::ProcessRunText(const TdxTextRun& ARun) const {
  return TdxHtmlStyleHelper::PreprocessHtmlContentText(GetExportedText(ARun), FOptions->TabMarker());
}

// A run that gives no text leaves the earlier trailing break in force, because nothing visible has
// followed it.
void TdxHtmlContentExporter::ExportTextRun(TdxTextRun& ARun) {
  const std::u16string text = ProcessRunText(ARun);
  if (text.empty()) return;
  ExportCore(CreateHtmlExporterTextProperties(ARun), text);
  // The break is looked for in the run's plain text, as the exported text already holds markup in
  // its place. After subscript or superscript FLastCreatedTextControl is null, so no extra break
  // is added there.
  FTrailingLineBreakControl =
      ARun.GetPlainText(PieceTable()->TextBuffer()).ends_with(u'\x000B') ? FLastCreatedTextControl : nullptr;
}

// The break goes into the span that already ends with one, so it has the same font. Clearing the
// pointer keeps it from being added twice.
void TdxHtmlContentExporter::KeepTrailingLineBreak() {
  if (FTrailingLineBreakControl) FExportHelper->AppendText(*FTrailingLineBreakControl, BrowserLineBreakMarkup());
  FTrailingLineBreakControl = nullptr;
}

// Writes text in one of three ways: as a script element within a span, as an addition to the
// previous span, or as a new span. The caller passes text that is already escaped.
void TdxHtmlContentExporter::ExportCore(const TdxHtmlExporterTextProperties& AProperties, std::u16string_view AText) {
  TdxWebControlBase& parent = CurrentParent();
  const bool force = IsControl(parent, TTag::Li);
  if (AProperties.FScript != TdxCharacterFormattingScript::Normal) {
    const bool sub = AProperties.FScript == TdxCharacterFormattingScript::Subscript;
    TdxHtmlGenericControl& script = FExportHelper->CreateControl(sub ? TTag::Sub : TTag::Sup);
    FExportHelper->AppendText(script, AText);
    // The font goes on the outer span and the script element lies within it, so the browser's
    // smaller size for sub and sup works on the font size set there.
    TdxHtmlGenericControl& span = FExportHelper->CreateControl(TTag::Span);
    FExportHelper->SetTextProperties(span, AProperties, force);
    span.GetControls().Add(script);
    AddControlToChild(parent, span);
    // Script text is not extended: text that follows, even of the same script, gets elements of
    // its own.
    FLastCreatedTextControl = nullptr;
    return;
  }
  // The previous span takes more text only while it is still the last child of the current parent.
  // A picture or list added after it, or a change of parent, ends the merging and so keeps the
  // order of the content. Two bold runs in a row become one span with two literals.
  TdxWebControlCollection& children = parent.GetControls();
  if (FLastCreatedTextControl && children.GetCount() > 0 &&
      &children.GetItem(children.GetCount() - 1) == FLastCreatedTextControl &&
      AProperties.Equals(FLastExportedTextProperties)) {
    FExportHelper->AppendText(*FLastCreatedTextControl, AText);
    return;
  }
  // Inside a link the anchor carries the formatting its text shares.
  const bool asAnchor = FHyperlinkControl == &parent && FHyperlinkProperties && AProperties.Equals(*FHyperlinkProperties);
  // A span that matches the anchor is made without style of its own and inherits from it.
  TdxHtmlGenericControl& span = asAnchor ? FExportHelper->CreateControl(TTag::Span)
                                         : FExportHelper->CreateTextControl(AText, AProperties, force);
  if (asAnchor) FExportHelper->AppendText(span, AText);
  AddControlToChild(parent, span);
  // Remembered together, since the next call may extend this span only if its properties equal
  // these.
  FLastCreatedTextControl = &span;
  FLastExportedTextProperties = AProperties;
}

// ---- lists ----

TdxNumberingListWebControl* TdxHtmlContentExporter::CurrentList() const {
  return FControlStack.empty() ? nullptr : dynamic_cast<TdxNumberingListWebControl*>(FControlStack.back());
}

void TdxHtmlContentExporter::ExportParagraphInList(TdxParagraph& AParagraph) {
  // Worked out before the format is chosen, because both ways of writing a list need the counters.
  const std::vector<int32_t> counters = GetPieceTableNumberingListCounters().CalculateNextCounters(AParagraph);
  if (FOptions->HtmlNumberingListExportFormat() == TdxHtmlNumberingListExportFormat::PlainTextFormat)
    return ExportParagraphInListAsText(AParagraph, counters);
  const TdxAbstractNumberingList& list = *AParagraph.GetAbstractNumberingList();
  // Must come before the item is created, as it may change the nesting level and parent offset
  // handed over below.
  EnsureNumberingListControl(AParagraph, list, counters);
  const int32_t counter = counters.empty() ? 1 : counters.back();
  TdxHtmlGenericControl& item =
      FExportHelper->CreateListLevelControl(AParagraph, list, counter, FParentListLeftIndent, FListControlNestingLevel);
  // Set after the lists are in place, so that a list opened now records the indent of the item
  // before it, and a deeper list opened by the next paragraph records this one.
  FCurrentListLeftIndent = AParagraph.GetLeftIndent();
  ExportParagraphCore(AParagraph, item);
}

// Writes the number as ordinary text at the front of a plain paragraph, so no HTML list is open in
// this format. The element is pushed before the number is written, and ExportParagraphContent pops
// it.
void TdxHtmlContentExporter::ExportParagraphInListAsText(TdxParagraph& AParagraph,
                                                         const std::vector<int32_t>& ACounters) {
  if (CurrentList()) CloseNumberingLists();
  FCurrentListLeftIndent = AParagraph.GetLeftIndent();
  TdxHtmlGenericControl& control =
      FExportHelper->CreateParagraphControl(AParagraph, FOptions->IgnoreParagraphOutlineLevel(), 0, 0);
  AddControlToChild(CurrentParent(), control);
  PushControl(control);
  ExportCore(NumberingTextProperties(AParagraph),
             AParagraph.GetNumberingListText(ACounters) + AParagraph.GetListLevelSeparator());
  ExportParagraphContent(AParagraph, false);
  FCurrentListLeftIndent = 0;
}

// Font name, bold and italic come from the numbering level; size, colours, lines and spacing
// follow the paragraph's first run.
TdxHtmlExporterTextProperties TdxHtmlContentExporter::NumberingTextProperties(const TdxParagraph& AParagraph) const {
  const auto& first =
      static_cast<const TdxTextRunBase&>(*PieceTable()->GetRuns()->GetItem(AParagraph.GetFirstRunIndex()));
  TdxHtmlExporterTextProperties result = CreateHtmlExporterTextProperties(first);
  const TdxCharacterFormattingInfo& numbering = AParagraph.GetAbstractNumberingList()
                                                    ->GetLevels()
                                                    .GetItem(AParagraph.GetListLevelIndex())
                                                    .GetMergedCharacterFormatting();
  result.FFontName = numbering.GetFontName();
  result.FBold = numbering.GetFontBold();
  result.FItalic = numbering.GetFontItalic();
  result.FScript = TdxCharacterFormattingScript::Normal;
  return result;
}

// Leaves the list that the next item belongs to on top of the stack. Within one abstract list a
// deeper level opens a single list, even when it skips levels, the same level changes nothing, and
// a shallower one closes lists. With levels 0, 1 and 2 open, an item at level 0 closes two lists
// and goes into the first.
void TdxHtmlContentExporter::EnsureNumberingListControl(const TdxParagraph& AParagraph,
                                                        const TdxAbstractNumberingList& AList,
                                                        const std::vector<int32_t>& ACounters) {
  const int32_t level = AParagraph.GetListLevelIndex();
  const int32_t counter = ACounters.empty() ? 1 : ACounters.back();
  TdxNumberingListWebControl* current = CurrentList();
  if (current && current->AbstractList() == &AList) {
    if (level > current->CurrentLevelIndex()) return CreateNumberingListControl(AParagraph, AList, level, counter);
    if (level < current->CurrentLevelIndex()) CloseListsWithSmallerLevelIndex(level);
    return;
  }
  if (current) {
    // Read before the list is closed, because afterwards the top of the stack is a different
    // control.
    const int32_t closedLevel = current->CurrentLevelIndex();
    ClosePreviousNumberingList();
    if (level < closedLevel) CloseListsWithSmallerLevelIndex(level);
  }
  // If an outer list is still open, the new one nests in it. Otherwise the levels above are opened
  // first, so a first paragraph at level 2 gets lists for levels 0 and 1 around its own.
  if (!CurrentList() && level > 0) CreateEnclosingLists(AParagraph, AList, ACounters, 0);
  CreateNumberingListControl(AParagraph, AList, level, counter);
}

// Gives the outer levels their own counters: with counters 3 and 2 for a paragraph at level 1, the
// list of level 0 is created with 3. A level beyond the counters takes the last one, and 1 if
// there are none.
void TdxHtmlContentExporter::CreateEnclosingLists(const TdxParagraph& AParagraph, const TdxAbstractNumberingList& AList,
                                                  const std::vector<int32_t>& ACounters, int32_t AFromLevel) {
  for (int32_t i = AFromLevel; i < AParagraph.GetListLevelIndex(); ++i) {
    const int32_t counter =
        static_cast<size_t>(i) < ACounters.size() ? ACounters[i] : (ACounters.empty() ? 1 : ACounters.back());
    CreateNumberingListControl(AParagraph, AList, i, counter);
  }
}

// Without a preceding paragraph the attribute is asked for only when the level does not start at
// 1. After one of the same numbering list it is not asked for, though CreateNumberingListControl
// still writes it for a numbered list whose counter is not 1. After another list it is asked for
// at the same or a shallower level.
bool TdxHtmlContentExporter::ShouldAddNumberingListStartAttribute(const TdxParagraph& AParagraph,
                                                                  const TdxAbstractNumberingList& AList) const {
  const int32_t level = AParagraph.GetListLevelIndex();
  if (!FPreviousParagraph) return AList.GetLevels().GetItem(level).GetListLevelProperties().GetStart() != 1;
  if (FPreviousParagraph->GetNumberingListIndex() == AParagraph.GetNumberingListIndex()) return false;
  const int32_t previousLevel = FPreviousParagraph->GetListLevelIndex();
  return (FPreviousParagraph->IsInList() && level < previousLevel) || level == previousLevel;
}

void TdxHtmlContentExporter::CreateNumberingListControl(const TdxParagraph& AParagraph,
                                                        const TdxAbstractNumberingList& AList, int32_t ALevel,
                                                        int32_t ACounter) {
  // A nested list belongs inside the item before it, so that item is pushed again as the parent.
  // If the open list has no item yet, as in CreateEnclosingLists, the new list is put directly
  // into it.
  if (CurrentList()) {
    TdxWebControlCollection& children = CurrentParent().GetControls();
    if (children.GetCount() > 0 && IsControl(children.GetItem(children.GetCount() - 1), TTag::Li))
      PushControl(children.GetItem(children.GetCount() - 1));
  }
  TdxNumberingListWebControl& list = FExportHelper->CreateNumberingListControl(
      AParagraph, AList, ALevel, ACounter, ShouldAddNumberingListStartAttribute(AParagraph, AList));
  AddControlToChild(CurrentParent(), list);
  PushControl(list);
  IncreaseListControlNestingLevel();
}

// Saves the indent in force when the list opens, so it can come back when the list closes. The
// parent offset is that indent plus half an inch.
void TdxHtmlContentExporter::IncreaseListControlNestingLevel() {
  ++FListControlNestingLevel;
  FListLeftIndents.push_back(FCurrentListLeftIndent);
  FParentListLeftIndent =
      GetDocumentModel()->UnitConverter().DocumentsToModelUnits(ListIndentDocuments) + FCurrentListLeftIndent;
}

// Undoes one IncreaseListControlNestingLevel and needs an indent on the stack. With indents 0 and
// half an inch saved, half an inch becomes the current indent again, and the parent offset is
// worked out from the remaining 0, giving half an inch. With none left the offset is 0.
void TdxHtmlContentExporter::DecreaseListControlNestingLevel() {
  --FListControlNestingLevel;
  FCurrentListLeftIndent = FListLeftIndents.back();
  FListLeftIndents.pop_back();
  FParentListLeftIndent =
      FListLeftIndents.empty()
          ? 0
          : GetDocumentModel()->UnitConverter().DocumentsToModelUnits(ListIndentDocuments) + FListLeftIndents.back();
}

// Takes off the list and then the item it was nested in, which CreateNumberingListControl had
// pushed. Without the second step the outer list would not be on top, and CurrentList would not
// find it.
void TdxHtmlContentExporter::ClosePreviousNumberingList() {
  PopControl();
  DecreaseListControlNestingLevel();
  if (IsControl(CurrentParent(), TTag::Li)) PopControl();
}

// Closes the innermost list without comparing its level, then goes on while the list on top is
// deeper than ALevel. With levels 0, 1 and 2 open and ALevel 1, only the list of level 2 goes.
void TdxHtmlContentExporter::CloseListsWithSmallerLevelIndex(int32_t ALevel) {
  if (!CurrentList()) return;
  do {
    ClosePreviousNumberingList();
  } while (CurrentList() && CurrentList()->CurrentLevelIndex() > ALevel);
}

void TdxHtmlContentExporter::CloseNumberingLists() {
  // Every open list closes, so the nesting level and the indents return to none.
  while (CurrentList()) ClosePreviousNumberingList();
  // Text after the lists then begins a span of its own instead of extending the last one.
  FLastCreatedTextControl = nullptr;
}
