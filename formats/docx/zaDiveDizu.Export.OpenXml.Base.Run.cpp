// Runs: w:r, the w:rPr sequence, text with its tabs and breaks.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.XmlWriter.h"

#include <algorithm>

namespace {

// Turns a text run of the model into a w:r element, formatting first and letters after it. The
// text passes through narrowing steps: it is split at the characters that become elements of their
// own, the stretches between them have their illegal XML characters replaced, and long stretches
// are cut into pieces with a text element for each. Formatting is driven by the Use flags of the
// character properties and follows the sequence the schema fixes for w:rPr. The content writer and
// the field code depth are shared state, so calls must come in document order.
constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";

using TProperties = TdxCharacterProperties;

// A Boolean run property written as w:tag w:val. The model's bold, italic, size and font
// apply to the letters of every script; other programs take those of East Asian,
// right-to-left and complex scripts from their own elements and attributes, so those are
// written with the same values.
struct TFlag {
  std::string_view Tag;
  // Empty where the property has no complex-script element, as with caps; ExportRunPropertiesCore
  // then writes Tag alone.
  std::string_view ComplexScriptTag;
  // Use tells whether the run sets the property itself, Get gives the value. A property in use
  // with the value false is still written, as an explicit off that can cancel bold coming from a
  // style.
  bool (TProperties::*Use)() const;
  bool (TProperties::*Get)() const;
};

// The rows stand in the order w:rPr requires, because one loop writes them one after the other.
constexpr TFlag StyleFlags[] = {
    {"b", "bCs", &TProperties::GetUseFontBold, &TProperties::GetFontBold},
    {"i", "iCs", &TProperties::GetUseFontItalic, &TProperties::GetFontItalic},
    {"caps", {}, &TProperties::GetUseAllCaps, &TProperties::GetAllCaps},
};

bool IsColorSet(TdxAlphaColor AColor) { return !TdxAlphaColors::IsTransparentOrEmpty(AColor); }

bool IsHighSurrogate(char16_t ACharacter) { return ACharacter >= 0xD800 && ACharacter <= 0xDBFF; }

// Characters of the model a run writes as an element of their own: the tab, and DOC's two
// hyphens as the DOC reader keeps them (XML holds neither control character as text).
struct TCharacterElement {
  char16_t Character;
  std::string_view Name;
};
constexpr TCharacterElement CharacterElements[] = {
    {u'\t', "tab"}, {u'\x1E', "noBreakHyphen"}, {u'\x1F', "softHyphen"}};

// A UTF-16 unit takes at most three bytes of UTF-8.
constexpr size_t MaxTextPiece = static_cast<size_t>(TdxXmlReader::MaxTextBytes / 3);

}  // namespace

void TdxWordProcessingMLBaseExporter::ExportTextRun(TdxTextRun& ARun) {
  WriteWpElement("r", [&] {
    // The schema wants w:rPr as the first child of w:r, so the properties go out before any text.
    ExportRunProperties(ARun);
    // The stored letters: all caps is a property written with the run, not its text.
    ExportTextRunCore(ARun, GetExportedText(ARun));
  });
}

// Writes the stretch before a special character, then that character's element, and goes on behind
// it. For a, b, tab, c the loop stops at i = 2, writes "ab", writes the tab and sets from to 3;
// the call after the loop writes "c". Two tabs in a row give a stretch of length 0, which
// ExportTextCore skips. The split has to come before illegal characters are replaced, or the
// control characters that stand for hyphens would be gone.
void TdxWordProcessingMLBaseExporter::ExportTextRunCore(TdxTextRunBase&, const TdxString& AText) {
  const TdxCharMLDictionary& breaks = Vocabulary().FRunBreaksTable;
  int32_t from = 0;
  const auto length = static_cast<int32_t>(AText.size());
  for (int32_t i = 0; i < length; ++i) {
    const char16_t character = AText[i];
    // The break table takes precedence: a character found in both tables is written as a break.
    const auto found = breaks.find(character);
    const auto element = std::ranges::find(CharacterElements, character, &TCharacterElement::Character);
    if (found == breaks.end() && element == std::end(CharacterElements)) continue;
    ExportTextCore(AText, from, i - from);
    if (found != breaks.end())
      ExportBreak(GetWordProcessingMLValue(found->second));
    else
      WriteWpEmptyElement(element->Name);
    from = i + 1;
  }
  ExportTextCore(AText, from, length - from);
}

void TdxWordProcessingMLBaseExporter::ExportTextCore(const TdxString& AText, int32_t AFrom, int32_t ALength) {
  if (ALength <= 0) return;
  const std::u16string_view text(AText);
  ExportTextCore(ALength == static_cast<int32_t>(text.size()) ? text : text.substr(AFrom, ALength));
}

void TdxWordProcessingMLBaseExporter::ExportTextCore(std::u16string_view AText) {
  const TdxString text = TdxXmlTextHelper::ReplaceIllegalXmlCharacters(AText);
  // A run of megabytes goes as several texts of the run, each short enough for the reader.
  for (size_t from = 0; from < text.size();) {
    size_t length = std::min(text.size() - from, MaxTextPiece);
    // A surrogate pair must not be divided between two text elements, as neither half is a
    // character alone. With a limit of 4 and the units a, b, c, high, low, the first piece would
    // end on the high half, so it shrinks to 3 and the second piece holds the pair. At the very
    // end of the text nothing is held back, so the loop still advances.
    if (from + length < text.size() && IsHighSurrogate(text[from + length - 1])) --length;
    ExportTextPiece(std::u16string_view(text).substr(from, length));
    from += length;
  }
}

void TdxWordProcessingMLBaseExporter::ExportTextPiece(std::u16string_view AText) {
  // Inside a field's code the letters are the field's instruction, not document text, and go into
  // instrText.
  WriteWpElement(FFieldCodeDepth > 0 ? "instrText" : "t", [&] {
    // The attribute must precede the string, since a start tag is closed once content follows. The
    // test is made for each piece, so a space that lands on the edge of a cut is kept too.
    if (ShouldPreserveSpace(AText)) FDocumentContentWriter->WriteAttributeString("xml", "space", XmlNamespace, "preserve");
    FDocumentContentWriter->WriteString(AText);
  });
}

// Single spaces between letters survive without the attribute, so "a b" gives false, while " a",
// "a " and two spaces in a row give true.
bool TdxWordProcessingMLBaseExporter::ShouldPreserveSpace(std::u16string_view AText) {
  if (AText.empty()) return false;
  return AText.front() == u' ' || AText.back() == u' ' || AText.find(u"  ") != std::u16string_view::npos;
}

void TdxWordProcessingMLBaseExporter::ExportBreak(std::string_view AType) {
  WriteWpElement("br", [&] { WriteWpStringAttr("type", AType); });
}

// ---- run properties ----

bool TdxWordProcessingMLBaseExporter::ShouldExportRunProperties(TdxTextRunBase& ARun) {
  // An unset underline color does not count, the same condition ExportRunFontUnderline uses. When
  // nothing here holds, ExportRunProperties leaves out w:rPr altogether.
  const TProperties& properties = ARun.CharacterProperties();
  return properties.GetUseFontName() || properties.GetUseDoubleFontSize() || properties.GetUseFontBold() ||
         properties.GetUseFontItalic() || properties.GetUseFontUnderlineType() ||
         (properties.GetUseUnderlineColor() && IsColorSet(properties.GetUnderlineColor())) ||
         properties.GetUseUnderlineWordsOnly() || properties.GetUseFontStrikeoutType() || properties.GetUseAllCaps() ||
         properties.GetUseForeColor() || properties.GetUseScript() || properties.GetUseBackColor() ||
         properties.GetUseHidden() || properties.GetUseNoProof() || properties.GetUseSpacing() ||
         ARun.CharacterStyleIndex() > 0;
}

void TdxWordProcessingMLBaseExporter::ExportRunProperties(TdxTextRunBase& ARun) {
  if (!ShouldExportRunProperties(ARun)) return;
  WriteWpElement("rPr", [&] {
    if (ARun.CharacterStyleIndex() > 0) WriteWpStringValue("rStyle", GetCharacterStyleId(ARun.CharacterStyleIndex()));
    ExportRunPropertiesCore(ARun.CharacterProperties());
  });
}

// The calls follow the schema's sequence for w:rPr, in which w:sz comes after w:color and
// w:vertAlign after w:shd; a new property has to go in at its schema position, not at the end.
void TdxWordProcessingMLBaseExporter::ExportRunPropertiesCore(const TdxCharacterProperties& AProperties) {
  if (AProperties.GetUseFontName()) ExportRunFontName(AProperties.GetFontName());
  for (const TFlag& flag : StyleFlags) {
    if (!(AProperties.*flag.Use)()) continue;
    WriteWpBoolValue(flag.Tag, (AProperties.*flag.Get)());
    if (!flag.ComplexScriptTag.empty()) WriteWpBoolValue(flag.ComplexScriptTag, (AProperties.*flag.Get)());
  }
  if (AProperties.GetUseFontStrikeoutType()) ExportRunFontStrikeout(AProperties.GetFontStrikeoutType());
  if (AProperties.GetUseNoProof()) ExportRunNoProof(AProperties.GetNoProof());
  if (AProperties.GetUseHidden()) WriteWpBoolValue("vanish", AProperties.GetHidden());
  if (AProperties.GetUseForeColor()) WriteWpStringValue("color", ConvertColorToString(AProperties.GetForeColor()));
  if (AProperties.GetUseSpacing()) WriteWpIntValue("spacing", AProperties.GetSpacing());
  if (AProperties.GetUseDoubleFontSize()) {
    // w:sz counts half points, as the doubled size does, so 10.5 points is 21 and needs no
    // conversion.
    WriteWpIntValue("sz", AProperties.GetDoubleFontSize());
    WriteWpIntValue("szCs", AProperties.GetDoubleFontSize());
  }
  ExportRunFontUnderline(AProperties);
  if (AProperties.GetUseBackColor()) ExportRunBackColor(AProperties.GetBackColor());
  if (AProperties.GetUseScript()) ExportRunFontScript(AProperties.GetScript());
  ExportRunLangInfo(AProperties);
}

void TdxWordProcessingMLBaseExporter::ExportRunFontName(const TdxString& AFontName) {
  const TdxString name = PrepareFontName(AFontName);
  WriteWpElement("rFonts", [&] {
    WriteWpStringAttr("ascii", name);
    WriteWpStringAttr(GetWordProcessingMLValue("hAnsi"), name);
    WriteWpStringAttr("eastAsia", name);
    WriteWpStringAttr("cs", name);
  });
}

void TdxWordProcessingMLBaseExporter::ExportRunFontStrikeout(TzaDiveDizuStrikeoutType AType) {
  // Single and double strikeout are separate elements. None is written as strike with the value
  // false, not left out, so that it can override a style.
  if (AType == TzaDiveDizuStrikeoutType::Double)
    WriteWpBoolValue("dstrike", true);
  else
    WriteWpBoolValue("strike", AType != TzaDiveDizuStrikeoutType::None);
}

void TdxWordProcessingMLBaseExporter::ExportRunNoProof(bool ANoProof) { WriteWpBoolValue("noProof", ANoProof); }

void TdxWordProcessingMLBaseExporter::ExportRunFontScript(TdxCharacterFormattingScript AScript) {
  WriteWpStringValue("vertAlign", ConvertScript(AScript));
}

void TdxWordProcessingMLBaseExporter::ExportRunFontUnderline(const TdxCharacterProperties& AProperties) {
  const bool type = AProperties.GetUseFontUnderlineType();
  const bool color = AProperties.GetUseUnderlineColor() && IsColorSet(AProperties.GetUnderlineColor());
  const bool wordsOnly = AProperties.GetUseUnderlineWordsOnly();
  if (!type && !color && !wordsOnly) return;
  WriteWpElement("u", [&] {
    // w:u has one value for both line type and words only, and "words" means a single line. Words
    // only therefore shows just with Single; with Double, for instance, the type is written.
    if (wordsOnly && AProperties.GetUnderlineWordsOnly() && type &&
        AProperties.GetFontUnderlineType() == TzaDiveDizuUnderlineType::Single)
      WriteWpStringAttr("val", "words");
    else if (type)
      WriteWpStringAttr("val", ConvertUnderlineType(AProperties.GetFontUnderlineType()));
    if (color) WriteWpStringAttr("color", ConvertColorToString(AProperties.GetUnderlineColor()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportRunBackColor(TdxAlphaColor AColor) {
  // Transparent writes nothing, while another color that IsTransparentOrEmpty accepts reaches
  // ExportTextShading and becomes an explicit "nil" shading.
  if (AColor != TdxAlphaColors::Transparent) ExportTextShading(AColor);
}

void TdxWordProcessingMLBaseExporter::ExportTextShading(TdxAlphaColor AColor) {
  const bool none = TdxAlphaColors::IsTransparentOrEmpty(AColor);
  WriteWpElement("shd", [&] {
    WriteWpStringAttr("val", none ? "nil" : "clear");
    WriteWpStringAttr("fill", none ? std::string("auto") : ConvertColorToString(AColor));
  });
}
