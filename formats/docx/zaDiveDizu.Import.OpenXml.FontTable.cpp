/*
 * Reads the font table in one forward pass, telling entries from their properties by depth below
 * the root: one level down is a font, two levels down a property of it. The font being read is
 * held back until the next entry or the end of the table shows that it is complete. Property texts
 * are turned into enum values or bytes by small parsers that return nothing on bad input, and the
 * caller then puts in a neutral value.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.FontTable.h"

#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::pair<std::string_view, TdxFontFamilyKind> Families[] = {
    {"auto", TdxFontFamilyKind::Auto},     {"roman", TdxFontFamilyKind::Roman},   {"swiss", TdxFontFamilyKind::Swiss},
    {"modern", TdxFontFamilyKind::Modern}, {"script", TdxFontFamilyKind::Script}, {"decorative", TdxFontFamilyKind::Decorative},
};
constexpr std::pair<std::string_view, TdxFontPitchKind> Pitches[] = {
    {"default", TdxFontPitchKind::Default}, {"fixed", TdxFontPitchKind::Fixed}, {"variable", TdxFontPitchKind::Variable}};

// The comparison is exact and case-sensitive, so "Roman" is not found.
template <class T, size_t N>
std::optional<T> Lookup(const std::pair<std::string_view, T> (&ATable)[N], std::string_view AValue) {
  const auto found = std::find_if(std::begin(ATable), std::end(ATable), [&](const auto& AEntry) { return AEntry.first == AValue; });
  if (found == std::end(ATable)) return std::nullopt;
  return found->second;
}

std::optional<uint8_t> HexByte(std::string_view AValue) {
  uint8_t value = 0;
  const auto [end, error] = std::from_chars(AValue.data(), AValue.data() + AValue.size(), value, 16);
  // The whole text must be used up: "EE" gives 238, while "1FF" overflows the byte, "0x12" stops
  // at the "x" and an empty text has no digits, so all three give nothing.
  if (error != std::errc() || end != AValue.data() + AValue.size()) return std::nullopt;
  return value;
}

// Twenty hexadecimal digits, two per byte.
std::optional<TdxPanose> Panose(std::string_view AValue) {
  TdxPanose panose{};
  // Checked first so that each two-character slice below lies inside the text. In "020B..." the
  // slice for i = 1 is "0B", which gives 11.
  if (AValue.size() != 2 * panose.size()) return std::nullopt;
  for (size_t i = 0; i < panose.size(); ++i) {
    const std::optional<uint8_t> byte = HexByte(AValue.substr(2 * i, 2));
    if (!byte) return std::nullopt;
    panose[i] = *byte;
  }
  return panose;
}

// A name not listed here is ignored, and a property given twice keeps its last value.
void ReadProperty(TdxDocumentFont& AFont, std::string_view AName, const std::string& AValue) {
  if (AName == "altName") {
    AFont.AlternateName = Utf8ToUtf16(AValue);
  } else if (AName == "family") {
    AFont.Family = Lookup(Families, AValue).value_or(TdxFontFamilyKind::Auto);
  } else if (AName == "pitch") {
    AFont.Pitch = Lookup(Pitches, AValue).value_or(TdxFontPitchKind::Default);
  } else if (AName == "panose1") {
    AFont.Panose = Panose(AValue).value_or(TdxPanose{});
  } else if (AName == "charset") {
    const std::optional<uint8_t> charset = HexByte(AValue);
    AFont.Charset = charset ? *charset : TdxDocumentFont::NoCharset;
  }
}

}  // namespace

std::vector<TdxDocumentFont> ReadFontTable(TdxXmlReader& AReader, std::string_view AWordNamespace) {
  std::vector<TdxDocumentFont> fonts;
  const int rootDepth = AReader.Depth();
  std::optional<TdxDocumentFont> font;
  // The root's end tag stands at rootDepth and ends the loop, so the reader is not carried past
  // the table.
  while (AReader.Read() && AReader.Depth() > rootDepth) {
    if (AReader.NodeType() != TdxXmlNodeType::Element || AReader.NamespaceURI() != AWordNamespace) continue;
    if (AReader.Depth() == rootDepth + 1) {
      if (font && !font->Name.empty()) fonts.push_back(std::move(*font));
      // Needed even after the move, which leaves the optional engaged. It also makes the children
      // of an element other than "font" find no font to change.
      font.reset();
      if (AReader.LocalName() != "font") continue;
      font.emplace();
      font->Name = Utf8ToUtf16(AReader.GetAttribute("name", AWordNamespace).value_or(""));
    } else if (font && AReader.Depth() == rootDepth + 2) {
      // A property without "val" is passed over and leaves the field as it was.
      if (const std::optional<std::string> value = AReader.GetAttribute("val", AWordNamespace))
        ReadProperty(*font, AReader.LocalName(), *value);
    }
  }
  // No further entry follows the last font to push it, so that is done here.
  if (font && !font->Name.empty()) fonts.push_back(std::move(*font));
  return fonts;
}
