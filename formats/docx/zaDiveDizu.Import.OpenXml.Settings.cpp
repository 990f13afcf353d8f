/*
 * Turns the settings and web settings of a WordprocessingML document into values of the document
 * model. Container elements map child names to destinations through handler tables, and leaf
 * destinations read their attributes when the element opens and write them straight to the model
 * or the importer. A w:div works differently: its children hand integers to the div through
 * setters, and the div writes the margins when it closes. Note settings go to the model's first
 * section, so that section must exist before the part is read. Numbers pass through one parser
 * that yields nothing for empty or malformed text.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Settings.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Sections.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"

#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Crypto.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The legacy hash is written as eight hexadecimal digits of four bytes, first byte first.
constexpr std::string_view NoLegacyPassword = "00000000";

// An absent result covers both empty text and text the given styles do not accept, so callers need
// a single test.
std::optional<int64_t> ParseNumber(std::string_view AValue, TdxNumberStyles AStyles) {
  int64_t value = 0;
  if (AValue.empty() || !TdxNumber::TryParse(Utf8ToUtf16(AValue), AStyles, value)) return std::nullopt;
  return value;
}

// Absent, all-zero and unreadable values all count as no password. Otherwise the digits are read
// as one number and split from the top byte down, so "1A2B3C4D" gives the bytes 1A, 2B, 3C, 4D,
// the order in which they are written.
std::optional<TdxBytes> LegacyPasswordHash(std::string_view AValue) {
  if (AValue.empty() || AValue == NoLegacyPassword) return std::nullopt;
  const std::optional<int64_t> value = ParseNumber(AValue, TdxNumberStyles{TdxNumberStyle::AllowHexSpecifier});
  // The parser works in 64 bits, so the range is checked before the cast to 32 bits. Without this,
  // more than eight digits could be cut down to a different hash.
  if (!value || *value < 0 || *value > 0xFFFFFFFF) return std::nullopt;
  const auto hash = static_cast<uint32_t>(*value);
  return TdxBytes{static_cast<uint8_t>(hash >> 24), static_cast<uint8_t>(hash >> 16), static_cast<uint8_t>(hash >> 8),
                  static_cast<uint8_t>(hash)};
}

// Algorithms the model does not know are none.
TdxHashAlgorithmType HashAlgorithm(int32_t AValue) {
  // The number from the file is cast directly, so the enum's values must keep the numbering the
  // file uses and SHA512 must stay the last of them.
  constexpr auto Last = static_cast<int32_t>(TdxHashAlgorithmType::SHA512);
  return AValue >= 0 && AValue <= Last ? static_cast<TdxHashAlgorithmType>(AValue) : TdxHashAlgorithmType::None;
}

// The value of a hexadecimal digit in either case, or -1 for another character. For example 'b'
// gives 1 + 10 = 11.
int32_t HexDigit(char16_t ACh) {
  if (ACh >= u'0' && ACh <= u'9') return ACh - u'0';
  if (ACh >= u'a' && ACh <= u'f') return ACh - u'a' + 10;
  if (ACh >= u'A' && ACh <= u'F') return ACh - u'A' + 10;
  return -1;
}

// The character of "_xHHHH_" at AIndex, if one stands there.
std::optional<char16_t> EscapedCharacter(std::u16string_view AText, size_t AIndex) {
  // The form takes seven characters: the underscore and "x" at offsets 0 and 1, four digits at 2
  // to 5, the closing underscore at 6. The length test comes first, so the reads after it stay
  // inside the text.
  if (AIndex + 7 > AText.size() || AText[AIndex] != u'_' || AText[AIndex + 1] != u'x' || AText[AIndex + 6] != u'_')
    return std::nullopt;
  int32_t code = 0;
  for (size_t i = AIndex + 2; i < AIndex + 6; ++i) {
    const int32_t digit = HexDigit(AText[i]);
    if (digit < 0) return std::nullopt;
    // Each digit shifts the earlier ones up by one hexadecimal place: 0041 runs through 0, 0, 4
    // and 4 * 16 + 1 = 65, the letter A. Four digits reach at most FFFF, which fits one UTF-16
    // unit.
    code = code * 16 + digit;
  }
  return static_cast<char16_t>(code);
}

// Makes the reader for one child of w:div, with the setter chosen at compile time. The div is
// looked up here, while it is still the top destination. The lambda keeps a reference to it, so
// the div has to outlive the child's reader, which holds because the child is nested in it.
template <void (TdxDivDestination::*Setter)(int32_t)>
TdxDestinationPtr OnDivProperty(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxDivDestination& div = TdxDivDestination::GetThis(AImporter);
  return std::make_shared<TdxPropertyDestination>(AImporter, [&div](int32_t AValue) { (div.*Setter)(AValue); });
}

}  // namespace

// ---- w:settings ----

// The document's note settings are those of its first section; a section's own w:sectPr
// may override them later.
template <class TDestination, TdxSectionFootNote& (TdxSection::*ANotes)() const>
TdxDestinationPtr OnDocumentNoteProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // The member pointer picks footnotes or endnotes, so both elements share this handler. The
  // destination keeps a reference into the first section and writes there directly.
  return std::make_shared<TDestination>(AImporter, (AImporter.GetDocumentModel().GetSections()->First()->*ANotes)());
}

// The table is static and shared by all destinations of this class. Its handlers therefore get the
// importer as an argument and must hold no state of one import.
const TdxElementHandlerTable& TdxDocumentSettingsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"autoHyphenation", CreateDestination<TdxDocumentSettingsAutoHyphenationDestination>},
      {"clrSchemeMapping", CreateDestination<TdxColorSchemeMappingDestination>},
      {"defaultTabStop", CreateDestination<TdxDocumentSettingsDefaultTabStopDestination>},
      {"evenAndOddHeaders", CreateDestination<TdxDocumentSettingsDifferentOddAndEvenPagesDestination>},
      {"gutterAtTop", CreateDestination<TdxDocumentSettingsGutterAtTopDestination>},
      {"documentProtection", CreateDestination<TdxDocumentProtectionDestination>},
      {"docVars", CreateDestination<TdxDocumentVariablesDestination>},
      {"displayBackgroundShape", CreateDestination<TdxDisplayBackgroundShapeDestination>},
      {"footnotePr", OnDocumentNoteProperties<TdxDocumentLevelFootNotePropertiesDestination, &TdxSection::FootNote>},
      {"endnotePr", OnDocumentNoteProperties<TdxDocumentLevelEndNotePropertiesDestination, &TdxSection::EndNote>}};
  return table;
}

void TdxDocumentSettingsAutoHyphenationDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  GetDocumentModel().DocumentProperties().SetHyphenateDocument(GetImporter().GetWpSTOnOffValue(AReader, "val"));
}

void TdxDocumentSettingsDefaultTabStopDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t value = GetImporter().GetWpSTIntegerValue(AReader, "val");
  // Zero and negative widths leave before the model is touched, so they cannot replace a usable
  // tab width.
  if (value < 1) return;
  // A small positive width may convert to 0 in coarser model units; the lower bound of 1 keeps the
  // stored width positive.
  GetDocumentModel().DocumentProperties().SetDefaultTabWidth(std::max(1, GetUnitConverter().TwipsToModelUnits(value)));
}

void TdxDocumentSettingsDifferentOddAndEvenPagesDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  GetDocumentModel().DocumentProperties().SetDifferentOddAndEvenPages(GetImporter().GetWpSTOnOffValue(AReader, "val"));
}

void TdxDocumentSettingsGutterAtTopDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The flag is kept on the importer rather than in the document properties, since it concerns how
  // sections are read.
  GetImporter().SetGutterAtTop(GetImporter().GetWpSTOnOffValue(AReader, "val", true));
}

void TdxColorSchemeMappingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The theme colours belong to the package importer. Any other importer built on the same base
  // has none, and the element is then passed over.
  auto* package = dynamic_cast<TdxOpenXmlImporter*>(&GetImporter());
  if (!package) return;
  for (const std::string_view attribute : TdxThemeColors::MappingAttributes())
    package->ThemeColors().SetMapping(attribute, GetImporter().ReadAttribute(AReader, attribute));
}

void TdxDisplayBackgroundShapeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  GetDocumentModel().DocumentProperties().SetDisplayBackgroundShape(GetImporter().GetWpSTOnOffValue(AReader, "val"));
}

// ---- w:documentProtection ----

void TdxDocumentProtectionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxDocumentProtectionProperties& protection = GetDocumentModel().ProtectionProperties();
  // The protection values are set as one group between BeginInit and EndInit. Base64 decoding can
  // throw halfway through, so the handler closes the group before passing the error on, and
  // EndInit runs once on either path.
  protection.BeginInit();
  try {
    ReadProtection(AReader);
  } catch (...) {
    protection.EndInit();
    throw;
  }
  protection.EndInit();
}

// Must run inside the BeginInit and EndInit pair of ProcessElementOpen. Hash, salt and the older
// password hash are set when the file gives them; enforcement, algorithm and iteration count are
// written every time, with defaults for missing attributes.
void TdxDocumentProtectionDestination::ReadProtection(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxDocumentProtectionProperties& protection = GetDocumentModel().ProtectionProperties();
  const std::string hash = importer.ReadAttribute(AReader, "hash");
  if (!hash.empty()) protection.SetPasswordHash(Base64Decode(hash));
  const std::string salt = importer.ReadAttribute(AReader, "salt");
  if (!salt.empty()) protection.SetPasswordPrefix(Base64Decode(salt));
  if (const std::optional<TdxBytes> legacy = LegacyPasswordHash(importer.ReadAttribute(AReader, "unprotectPassword")))
    protection.SetWord2003PasswordHash(*legacy);
  const std::string edit = importer.ReadAttribute(AReader, "edit");
  // Both spellings of read-only are accepted. Another kind of editing restriction leaves the
  // model's protection type as it was.
  if (edit == "readOnly" || edit == "read-only") protection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  // Unlike the on/off elements of this part, a missing attribute here means off: protection has to
  // be switched on explicitly.
  protection.SetEnforceProtection(importer.GetWpSTOnOffValue(AReader, "enforcement", false));
  protection.SetHashAlgorithmType(HashAlgorithm(importer.GetWpSTIntegerValue(AReader, "cryptAlgorithmSid", 0)));
  // Without a count the password hash is taken to have been made with one iteration.
  protection.SetHashIterationCount(importer.GetWpSTIntegerValue(AReader, "cryptSpinCount", 1));
}

// ---- w:docVars ----

const TdxElementHandlerTable& TdxDocumentVariablesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"docVar", CreateDestination<TdxOpenXmlDocumentVariableDestination>}};
  return table;
}

void TdxOpenXmlDocumentVariableDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string name = GetImporter().ReadAttribute(AReader, "name");
  const std::string value = GetImporter().ReadAttribute(AReader, "val");
  // A variable missing its name or its value is left out. The test looks at the raw value, before
  // any escapes are decoded.
  if (name.empty() || value.empty()) return;
  GetDocumentModel().Variables().Add(Utf8ToUtf16(name), TdxVariant(DecodeXmlName(Utf8ToUtf16(value))));
}

// One pass from left to right, and decoded characters are not looked at again. An escaped
// underscore therefore protects what follows: "_x005F_x0041_" becomes "_x0041_" and not "A". An
// incomplete or malformed escape is copied as it stands.
std::u16string TdxOpenXmlDocumentVariableDestination::DecodeXmlName(std::u16string_view AValue) {
  std::u16string result;
  result.reserve(AValue.size());
  for (size_t i = 0; i < AValue.size(); ++i) {
    if (const std::optional<char16_t> escaped = EscapedCharacter(AValue, i)) {
      result += *escaped;
      // Six here and one from the loop step over the seven characters of the escape.
      i += 6;
    } else {
      result += AValue[i];
    }
  }
  return result;
}

// ---- w:webSettings ----

const TdxElementHandlerTable& TdxDocumentWebSettingsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"divs", CreateDestination<TdxDivsDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxDivsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"div", CreateDestination<TdxDivDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxDivDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"bodyDiv", OnDivProperty<&TdxDivDestination::SetIsBodyDiv>},
                                            {"marLeft", OnDivProperty<&TdxDivDestination::SetLeftMargin>},
                                            {"marRight", OnDivProperty<&TdxDivDestination::SetRightMargin>},
                                            {"marTop", OnDivProperty<&TdxDivDestination::SetTopMargin>},
                                            {"marBottom", OnDivProperty<&TdxDivDestination::SetBottomMargin>}};
  return table;
}

// The cast is unchecked, so this may be called only while a w:div is the top destination, as it is
// when the handlers of its children run.
TdxDivDestination& TdxDivDestination::GetThis(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxDivDestination&>(*AImporter.PeekDestination());
}

void TdxDivDestination::ProcessElementClose(TdxXmlReader&) {
  // Whether this is the body's div is known for sure only at the end, since w:bodyDiv may follow
  // the margins. Other divs drop what they collected. For the body's div a margin that was not
  // given is written as 0.
  if (!FIsBodyDiv) return;
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  TdxWebSettings& settings = GetDocumentModel().HtmlSettings();
  settings.SetLeftMargin(converter.TwipsToModelUnits(FLeftMargin));
  settings.SetTopMargin(converter.TwipsToModelUnits(FTopMargin));
  settings.SetRightMargin(converter.TwipsToModelUnits(FRightMargin));
  settings.SetBottomMargin(converter.TwipsToModelUnits(FBottomMargin));
}

// Looks for "val" in the element's own namespace first and then without a namespace, so both ways
// of writing the attribute are read.
void TdxPropertyDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  std::optional<std::string> value = AReader.GetAttribute("val", AReader.NamespaceURI());
  if (!value) value = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "val");
  const std::optional<int64_t> number = ParseNumber(*value, TdxDestinationAndXmlBasedImporter::IntegerStyles());
  // The parser accepts 64-bit numbers, but the setter takes 32 bits. A value such as 3000000000 is
  // above the limit of 2147483647 and is ignored rather than wrapped to a negative margin.
  if (number && *number >= INT32_MIN && *number <= INT32_MAX) FSetter(static_cast<int32_t>(*number));
}
