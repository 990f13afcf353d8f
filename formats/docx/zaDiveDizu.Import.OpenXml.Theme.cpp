#include "formats/docx/zaDiveDizu.Import.OpenXml.Theme.h"

#include "platform/Platform.Xml.h"

const std::string& TdxThemeFonts::Typeface(std::string_view AThemeFont) const {
  static const std::string none;
  const bool major = AThemeFont.starts_with("major");
  if (!major && !AThemeFont.starts_with("minor")) return none;
  const std::string_view script = AThemeFont.substr(5);
  if (script == "Ascii" || script == "HAnsi") return major ? MajorLatin : MinorLatin;
  if (script == "EastAsia") return major ? MajorEastAsia : MinorEastAsia;
  if (script == "Bidi") return major ? MajorBidi : MinorBidi;
  return none;
}

TdxThemeFonts ReadThemeFonts(TdxXmlReader& AReader) {
  TdxThemeFonts fonts;
  // The major or minor set being read; none outside them.
  std::string* latin = nullptr;
  std::string* eastAsia = nullptr;
  std::string* bidi = nullptr;
  int setDepth = -1;
  bool seen = false;
  while (AReader.Read()) {
    const TdxXmlNodeType type = AReader.NodeType();
    if (type == TdxXmlNodeType::EndElement && AReader.Depth() == setDepth) {
      latin = eastAsia = bidi = nullptr;
      setDepth = -1;
      continue;
    }
    if (type == TdxXmlNodeType::EndElement && AReader.LocalName() == "fontScheme" && seen) break;
    if (type != TdxXmlNodeType::Element) continue;
    const std::string_view name = AReader.LocalName();
    if ((name == "majorFont" || name == "minorFont") && !AReader.IsEmptyElement()) {
      const bool major = name == "majorFont";
      latin = major ? &fonts.MajorLatin : &fonts.MinorLatin;
      eastAsia = major ? &fonts.MajorEastAsia : &fonts.MinorEastAsia;
      bidi = major ? &fonts.MajorBidi : &fonts.MinorBidi;
      setDepth = AReader.Depth();
      seen = true;
      continue;
    }
    if (!latin || AReader.Depth() != setDepth + 1) continue;
    std::string* target = name == "latin" ? latin : name == "ea" ? eastAsia : name == "cs" ? bidi : nullptr;
    if (target) *target = AReader.GetAttribute("typeface").value_or("");
  }
  return fonts;
}
