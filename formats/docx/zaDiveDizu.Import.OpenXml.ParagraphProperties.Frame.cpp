/*
 * Reads a paragraph's frame attributes into the frame formatting held by the importer's current
 * position. Construction resets that formatting to the defaults, then ProcessElementOpen goes
 * through the attributes in a fixed order. Names are turned into enum values by the tables below,
 * and numbers come from the importer. Every value that is found passes through ApplyValue, which
 * also marks the position as containing a frame; an absent or unknown value changes nothing.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace {

using F = TdxParagraphFrameFormattingBase;

// The value of the name in the table; none for a name it does not hold.
template <typename T, size_t N>
std::optional<T> Find(const std::pair<std::string_view, T> (&ATable)[N], std::string_view AName) {
  // The comparison is case-sensitive, so "atleast" does not match "atLeast". None of the tables
  // holds an empty name, so an empty value finds nothing either.
  for (const auto& [name, value] : ATable)
    if (name == AName) return value;
  return std::nullopt;
}

constexpr std::pair<std::string_view, TdxParagraphFrameHorizontalRule> HorizontalRules[] = {
    {"auto", TdxParagraphFrameHorizontalRule::Auto},
    {"atLeast", TdxParagraphFrameHorizontalRule::AtLeast},
    {"exact", TdxParagraphFrameHorizontalRule::Exact}};

constexpr std::pair<std::string_view, TdxParagraphFrameTextWrapType> WrapTypes[] = {
    {"auto", TdxParagraphFrameTextWrapType::Auto},         {"around", TdxParagraphFrameTextWrapType::Around},
    {"none", TdxParagraphFrameTextWrapType::None},         {"notBeside", TdxParagraphFrameTextWrapType::NotBeside},
    {"through", TdxParagraphFrameTextWrapType::Through},   {"tight", TdxParagraphFrameTextWrapType::Tight}};

// The file's "text" means the paragraph here, but the column in the horizontal table that follows.
constexpr std::pair<std::string_view, TdxParagraphFrameVerticalPositionType> VerticalPositionTypes[] = {
    {"page", TdxParagraphFrameVerticalPositionType::Page},
    {"text", TdxParagraphFrameVerticalPositionType::Paragraph},
    {"margin", TdxParagraphFrameVerticalPositionType::Margin}};

constexpr std::pair<std::string_view, TdxParagraphFrameHorizontalPositionType> HorizontalPositionTypes[] = {
    {"page", TdxParagraphFrameHorizontalPositionType::Page},
    {"text", TdxParagraphFrameHorizontalPositionType::Column},
    {"margin", TdxParagraphFrameHorizontalPositionType::Margin}};

constexpr std::pair<std::string_view, TdxParagraphFrameHorizontalPositionAlignment> HorizontalAlignments[] = {
    {"left", TdxParagraphFrameHorizontalPositionAlignment::Left},
    {"center", TdxParagraphFrameHorizontalPositionAlignment::Center},
    {"right", TdxParagraphFrameHorizontalPositionAlignment::Right},
    {"inside", TdxParagraphFrameHorizontalPositionAlignment::Inside},
    {"outside", TdxParagraphFrameHorizontalPositionAlignment::Outside}};

// "inline" exists only for the vertical direction; the horizontal table has no such name.
constexpr std::pair<std::string_view, TdxParagraphFrameVerticalPositionAlignment> VerticalAlignments[] = {
    {"top", TdxParagraphFrameVerticalPositionAlignment::Top},
    {"center", TdxParagraphFrameVerticalPositionAlignment::Center},
    {"bottom", TdxParagraphFrameVerticalPositionAlignment::Bottom},
    {"inline", TdxParagraphFrameVerticalPositionAlignment::Inline},
    {"inside", TdxParagraphFrameVerticalPositionAlignment::Inside},
    {"outside", TdxParagraphFrameVerticalPositionAlignment::Outside}};

constexpr std::pair<std::string_view, TdxDropCapLocation> DropCaps[] = {
    {"none", TdxDropCapLocation::None}, {"drop", TdxDropCapLocation::Drop}, {"margin", TdxDropCapLocation::Margin}};

}  // namespace

// The destination writes straight into the position's formatting and keeps no copy. The reset must
// come before any attribute is read, or values left from an earlier frame would show through
// wherever this one is silent.
TdxFramePropertiesDestination::TdxFramePropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxLeafElementDestination(AImporter), FFrameProperties(&AImporter.GetPosition().ParagraphFrameFormatting()) {
  ResetFrameProperties(AImporter);
}

// Static and free of any destination's state: it needs only the importer. It restores the values
// alone and leaves the position's mark for containing a frame as it is.
void TdxFramePropertiesDestination::ResetFrameProperties(TdxWordProcessingMLBaseImporter& AImporter) {
  const auto& cache = TdxDocumentCache::Of(AImporter.GetDocumentModel());
  AImporter.GetPosition().ParagraphFrameFormatting().CopyFrom(cache.ParagraphFrameFormattingInfoCache().DefaultItem(),
                                                              TdxParagraphFrameFormattingOptions());
}

// More than a getter: asking for the properties marks the position as containing a frame. It is
// therefore called only when there is a value to store, and an element without a single usable
// attribute does not set the mark.
TdxParagraphFrameFormattingBase& TdxFramePropertiesDestination::GetFrameProperties() const {
  GetImporter().GetPosition().SetIsContainsParagraphFrame(true);
  return *FFrameProperties;
}

// type_identity_t keeps the setter out of template deduction, so T comes from AValue alone and the
// setter has to fit it.
template <typename T>
void TdxFramePropertiesDestination::ApplyValue(void (F::*ASetter)(std::type_identity_t<T>), T AValue) const {
  (GetFrameProperties().*ASetter)(AValue);
}

void TdxFramePropertiesDestination::ApplyNumber(TdxXmlReader& AReader, std::string_view AName,
                                                void (F::*ASetter)(int32_t)) const {
  // NoValue stands for a number that could not be had; the setter is then not called and the
  // default stays.
  const int32_t value = GetImporter().GetWpSTIntegerValue(AReader, AName);
  if (value != TdxDestinationAndXmlBasedImporter::NoValue) ApplyValue(ASetter, value);
}

void TdxFramePropertiesDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  ApplyNumber(AReader, "w", &F::SetWidth);
  // A height brings the rule AtLeast with it, and hRule is applied afterwards so that it can
  // replace it. With h="400" alone the rule is AtLeast; with h="400" and hRule="exact" it ends as
  // Exact. The other way round, AtLeast would overwrite the rule from the file.
  if (importer.GetWpSTIntegerValue(AReader, "h") != TdxDestinationAndXmlBasedImporter::NoValue) {
    ApplyNumber(AReader, "h", &F::SetHeight);
    ApplyValue(&F::SetHorizontalRule, TdxParagraphFrameHorizontalRule::AtLeast);
  }
  // Applied even when there is no height, so hRule alone still sets the rule and marks the frame.
  ApplyHorizontalRuleValue(importer.ReadAttribute(AReader, "hRule"));
  ApplyNumber(AReader, "vSpace", &F::SetVerticalPadding);
  ApplyNumber(AReader, "hSpace", &F::SetHorizontalPadding);
  ApplyWrapTypeValue(importer.ReadAttribute(AReader, "wrap"));
  ApplyVerticalPositionTypeValue(importer.ReadAttribute(AReader, "vAnchor"));
  ApplyHorizontalPositionTypeValue(importer.ReadAttribute(AReader, "hAnchor"));
  ApplyNumber(AReader, "x", &F::SetX);
  ApplyHorizontalPositionAlignmentValue(importer.ReadAttribute(AReader, "xAlign"));
  ApplyNumber(AReader, "y", &F::SetY);
  ApplyVerticalPositionAlignmentValue(importer.ReadAttribute(AReader, "yAlign"));
  ApplyDropCapValue(importer.ReadAttribute(AReader, "dropCap"));
  // Read independently of dropCap: a line count is stored even when no drop cap is named.
  ApplyNumber(AReader, "lines", &F::SetDropCapVerticalHeightInLines);
}

// An unknown rule leaves the one in force, which is AtLeast after a height and the default
// otherwise.
void TdxFramePropertiesDestination::ApplyHorizontalRuleValue(std::string_view AValue) {
  if (const auto rule = Find(HorizontalRules, AValue)) ApplyValue(&F::SetHorizontalRule, *rule);
}

void TdxFramePropertiesDestination::ApplyWrapTypeValue(std::string_view AValue) {
  if (const auto wrap = Find(WrapTypes, AValue)) ApplyValue(&F::SetTextWrapType, *wrap);
}

// For example, "text" stores Paragraph, while "column" is not in the table and keeps the default.
void TdxFramePropertiesDestination::ApplyVerticalPositionTypeValue(std::string_view AValue) {
  if (const auto type = Find(VerticalPositionTypes, AValue)) ApplyValue(&F::SetVerticalPositionType, *type);
}

void TdxFramePropertiesDestination::ApplyHorizontalPositionTypeValue(std::string_view AValue) {
  if (const auto type = Find(HorizontalPositionTypes, AValue)) ApplyValue(&F::SetHorizontalPositionType, *type);
}

// The alignment is stored beside the x offset rather than in place of it; nothing here clears one
// when the other is given.
void TdxFramePropertiesDestination::ApplyHorizontalPositionAlignmentValue(std::string_view AValue) {
  if (const auto alignment = Find(HorizontalAlignments, AValue))
    ApplyValue(&F::SetHorizontalPositionAlignment, *alignment);
}

void TdxFramePropertiesDestination::ApplyVerticalPositionAlignmentValue(std::string_view AValue) {
  if (const auto alignment = Find(VerticalAlignments, AValue)) ApplyValue(&F::SetVerticalPositionAlignment, *alignment);
}

// "none" is a value like the others: it is stored and marks the frame, whereas a name not in the
// table does neither.
void TdxFramePropertiesDestination::ApplyDropCapValue(std::string_view AValue) {
  if (const auto dropCap = Find(DropCaps, AValue)) ApplyValue(&F::SetDropCap, *dropCap);
}
