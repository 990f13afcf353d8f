#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Platform.Font.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>

namespace {

using TdxBoldDestination = TdxOnOffCharacterDestination<&IdxCharacterProperties::SetFontBold>;
using TdxItalicDestination = TdxOnOffCharacterDestination<&IdxCharacterProperties::SetFontItalic>;
using TdxAllCapsDestination = TdxOnOffCharacterDestination<&IdxCharacterProperties::SetAllCaps>;
using TdxHiddenTextDestination = TdxOnOffCharacterDestination<&IdxCharacterProperties::SetHidden>;
using TdxNoProofDestination = TdxOnOffCharacterDestination<&IdxCharacterProperties::SetNoProof>;
using TdxSingleStrikeThroughDestination = TdxStrikeThroughDestination<TzaDiveDizuStrikeoutType::Single>;
using TdxDoubleStrikeThroughDestination = TdxStrikeThroughDestination<TzaDiveDizuStrikeoutType::Double>;

// A handler that makes a property destination over the formatting being filled.
template <typename TDestination>
TdxDestinationPtr Property(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, TdxRunPropertiesBaseDestination::GetCharacterProperties(AImporter));
}

TdxDestinationPtr RunStyle(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxRunStyleReferenceDestination>(AImporter);
}

}  // namespace

// ---- the run properties ----

TdxElementHandlerTable TdxRunPropertiesBaseDestination::CreateElementHandlerTable() {
  return {{"b", Property<TdxBoldDestination>},
          {"i", Property<TdxItalicDestination>},
          {"caps", Property<TdxAllCapsDestination>},
          {"vanish", Property<TdxHiddenTextDestination>},
          {"color", Property<TdxForeColorDestination>},
          {"highlight", Property<TdxBackColorDestination>},
          {"shd", Property<TdxShadingDestination>},
          {"strike", Property<TdxSingleStrikeThroughDestination>},
          {"dstrike", Property<TdxDoubleStrikeThroughDestination>},
          {"u", Property<TdxUnderlineDestination>},
          {"sz", Property<TdxFontSizeDestination>},
          {"spacing", Property<TdxCharacterSpacingDestination>},
          {"vertAlign", Property<TdxFontScriptDestination>},
          {"rFonts", Property<TdxFontNameDestination>},
          {"noProof", Property<TdxNoProofDestination>}};
}

const TdxElementHandlerTable& TdxRunPropertiesBaseDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

IdxCharacterProperties& TdxRunPropertiesBaseDestination::GetCharacterProperties(TdxWordProcessingMLBaseImporter& AImporter) {
  return *static_cast<TdxRunPropertiesBaseDestination&>(*AImporter.PeekDestination()).FCharacterProperties;
}

TdxRunPropertiesDestination::TdxRunPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                         TdxCharacterFormattingBase& AFormatting)
    : TdxRunPropertiesBaseDestination(AImporter, AFormatting) {
  AImporter.GetPosition().SetCharacterStyleIndex(0);
}

const TdxElementHandlerTable& TdxRunPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("rStyle", RunStyle);
    return result;
  }();
  return table;
}

// ---- one property each ----

bool TdxCharacterFormattingLeafElementDestination::Value(TdxXmlReader& AReader) const {
  return GetImporter().GetWpSTOnOffValue(AReader, "val");
}

void TdxUnderlineDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  ImportUnderlineType(AReader);
  ImportUnderlineColor(AReader);
}

void TdxUnderlineDestination::ImportUnderlineType(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "val");
  if (value.empty()) {
    CharacterProperties().SetFontUnderlineType(TzaDiveDizuUnderlineType::None);
  } else if (value == "words") {
    CharacterProperties().SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
    CharacterProperties().SetUnderlineWordsOnly(true);
  } else {
    CharacterProperties().SetFontUnderlineType(importer.GetWpEnumValueCore(
        value, importer.Vocabulary().FUnderlineTable, TzaDiveDizuUnderlineType::Single));
  }
}

void TdxUnderlineDestination::ImportUnderlineColor(TdxXmlReader& AReader) {
  const TdxAlphaColor color = GetImporter().GetWpSTColorValue(AReader, "color");
  if (color != TdxAlphaColors::Empty) CharacterProperties().SetUnderlineColor(color);
}

template <auto Type>
void TdxStrikeThroughDestination<Type>::ProcessElementOpen(TdxXmlReader& AReader) {
  CharacterProperties().SetFontStrikeoutType(Value(AReader) ? Type : TzaDiveDizuStrikeoutType::None);
}

void TdxForeColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  if (importer.ReadAttribute(AReader, "val") == "auto") {
    CharacterProperties().SetForeColor(TdxAlphaColors::Empty);
    return;
  }
  const TdxAlphaColor color = importer.GetWpSTColorValue(AReader, "val");
  if (color != TdxAlphaColors::Empty) CharacterProperties().SetForeColor(color);
}

void TdxBackColorDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "val");
  if (value.empty()) return;
  const TdxAlphaColor color =
      importer.GetWpEnumValueCore(value, importer.Vocabulary().FPredefinedBackgroundColors, TdxAlphaColors::Empty);
  if (color != TdxAlphaColors::Empty) CharacterProperties().SetBackColor(color);
}

void TdxShadingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxAlphaColor fill = importer.GetWpSTColorValue(AReader, "fill");
  if (fill == TdxAlphaColors::Empty) return;
  // Patterned shading is not imported.
  const std::string pattern = importer.ReadAttribute(AReader, "val");
  if (!pattern.empty() && pattern != "nil" && pattern != "clear") return;
  // A highlight read before wins.
  const TdxAlphaColor back = CharacterProperties().GetBackColor();
  if (back == TdxAlphaColors::Transparent || back == TdxAlphaColors::Empty) CharacterProperties().SetBackColor(fill);
}

void TdxFontSizeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t halfPoints = GetImporter().GetWpSTIntegerValue(AReader, "val", -1);
  // Up to the model's largest size: its 16 bits would wrap a larger one.
  if (halfPoints >= 1)
    CharacterProperties().SetDoubleFontSize(std::min(halfPoints, TdxPredefinedFontSizeCollection::MaxDoubleFontSize));
}

void TdxCharacterSpacingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t twips = TdxCharacterFormattingInfo::ClampSpacing(GetImporter().GetWpSTIntegerValue(AReader, "val", 0));
  CharacterProperties().SetSpacing(GetUnitConverter().TwipsToModelUnits(twips));
}

void TdxFontScriptDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string value = GetImporter().ReadAttribute(AReader, "val");
  using S = TdxCharacterFormattingScript;
  if (value == "baseline") CharacterProperties().SetScript(S::Normal);
  else if (value == "subscript") CharacterProperties().SetScript(S::Subscript);
  else if (value == "superscript") CharacterProperties().SetScript(S::Superscript);
}

void TdxFontNameDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  std::string name;
  if (ReadFontName(AReader, name)) CharacterProperties().SetFontName(Utf8ToUtf16(name));
}

// A theme font, where the theme names it, stands before the font named beside it.
bool TdxFontNameDestination::ReadFontName(TdxXmlReader& AReader, std::string& AFontName) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const auto* package = dynamic_cast<const TdxOpenXmlImporter*>(&importer);
  for (const std::string_view attribute : {"ascii", "hAnsi"}) {
    if (package) {
      AFontName = package->ThemeFonts().Typeface(importer.ReadAttribute(AReader, std::string(attribute) + "Theme"));
      if (!AFontName.empty()) return true;
    }
    AFontName = importer.ReadAttribute(AReader, attribute);
    if (!AFontName.empty()) return true;
  }
  return false;
}

bool TdxDefaultFontNameDestination::ReadFontName(TdxXmlReader& AReader, std::string& AFontName) {
  if (!TdxFontNameDestination::ReadFontName(AReader, AFontName))
    AFontName = Utf16ToUtf8(TzaDiveDizuControlCompatibility::DefaultFontName());
  return !AFontName.empty();
}

// ---- w:rStyle ----

void TdxRunStyleReferenceBaseDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string value = GetImporter().ReadAttribute(AReader, "val");
  if (value.empty()) return;
  const int32_t index = LookupStyleIndex(value);
  if (index >= 0) AssignCharacterStyleIndex(index);
}

int32_t TdxRunStyleReferenceBaseDestination::LookupStyleIndex(std::string_view AValue) const {
  return GetImporter().LookupCharacterStyleIndex(AValue);
}

void TdxRunStyleReferenceDestination::AssignCharacterStyleIndex(int32_t AIndex) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  if (importer.GetDocumentModel().GetDocumentCapabilities()->CharacterStyleAllowed())
    importer.GetPosition().SetCharacterStyleIndex(AIndex);
}
