/*
 * Reads the font and colour schemes of a document theme and answers lookups of theme fonts and
 * colours by name. ReadDocumentTheme walks the part once and fills the fonts and the colour slots;
 * SetMapping separately records which slot a document colour name stands for. GetColorByName joins
 * the two at lookup time, so slots and mappings may arrive in either order. ModulateLuminance then
 * lightens or darkens a colour by way of its hue, saturation and lightness.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Theme.h"

#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// The names a:schemeClr gives the colours a document may map, the w:clrSchemeMapping
// attribute that maps each, and the slot each stands for while unmapped.
struct TMappedName {
  std::string_view Name, Attribute, Slot;
};
constexpr std::array<TMappedName, 12> MappedNames{{
    {"tx1", "t1", "dk1"},
    {"bg1", "bg1", "lt1"},
    {"tx2", "t2", "dk2"},
    {"bg2", "bg2", "lt2"},
    {"accent1", "accent1", "accent1"},
    {"accent2", "accent2", "accent2"},
    {"accent3", "accent3", "accent3"},
    {"accent4", "accent4", "accent4"},
    {"accent5", "accent5", "accent5"},
    {"accent6", "accent6", "accent6"},
    {"hlink", "hyperlink", "hlink"},
    {"folHlink", "followedHyperlink", "folHlink"},
}};

// The values of w:clrSchemeMapping and the slots they name.
struct TMappingValue {
  std::string_view Value, Slot;
};
constexpr std::array<TMappingValue, 12> MappingValues{{
    {"dark1", "dk1"},
    {"light1", "lt1"},
    {"dark2", "dk2"},
    {"light2", "lt2"},
    {"accent1", "accent1"},
    {"accent2", "accent2"},
    {"accent3", "accent3"},
    {"accent4", "accent4"},
    {"accent5", "accent5"},
    {"accent6", "accent6"},
    {"hyperlink", "hlink"},
    {"followedHyperlink", "folHlink"},
}};

// The next node inside the element at ADepth; false at its end tag or the part's end.
bool ReadWithin(TdxXmlReader& AReader, int ADepth) {
  // The element must have a separate end tag: on an empty element the loop would run on into
  // whatever follows it.
  return AReader.Read() && !(AReader.NodeType() == TdxXmlNodeType::EndElement && AReader.Depth() == ADepth);
}

bool IsStartTag(const TdxXmlReader& AReader) { return AReader.NodeType() == TdxXmlNodeType::Element; }

// The reader on a:fontScheme's start tag.
TdxThemeFonts ReadFontScheme(TdxXmlReader& AReader) {
  TdxThemeFonts fonts;
  const int depth = AReader.Depth();
  // The major or minor set being read; none outside them.
  std::string* latin = nullptr;
  std::string* eastAsia = nullptr;
  std::string* bidi = nullptr;
  while (ReadWithin(AReader, depth)) {
    if (!IsStartTag(AReader)) continue;
    const std::string_view name = AReader.LocalName();
    if (AReader.Depth() == depth + 1) {
      const bool major = name == "majorFont";
      const bool set = major || name == "minorFont";
      // All three pointers are set or cleared together, so testing latin alone below is enough.
      // Any other child of the scheme clears them, which keeps its contents out of the fonts.
      latin = !set ? nullptr : major ? &fonts.MajorLatin : &fonts.MinorLatin;
      eastAsia = !set ? nullptr : major ? &fonts.MajorEastAsia : &fonts.MinorEastAsia;
      bidi = !set ? nullptr : major ? &fonts.MajorBidi : &fonts.MinorBidi;
      continue;
    }
    if (!latin || AReader.Depth() != depth + 2) continue;
    // Other elements at this level, such as the fonts for single scripts, match no target and are
    // passed over.
    std::string* target = name == "latin" ? latin : name == "ea" ? eastAsia : name == "cs" ? bidi : nullptr;
    if (target) *target = AReader.GetAttribute("typeface").value_or("");
  }
  return fonts;
}

// A slot's colour element: a:srgbClr's value, or the last colour a:sysClr stood for.
TdxAlphaColor SlotColor(const TdxXmlReader& AReader) {
  const std::string_view name = AReader.LocalName();
  const std::optional<std::string> value = name == "srgbClr"  ? AReader.GetAttribute("val")
                                           : name == "sysClr" ? AReader.GetAttribute("lastClr")
                                                              : std::nullopt;
  // Anything but six characters, and any other kind of colour element, gives Empty, and the caller
  // then leaves the slot unset.
  if (!value || value->size() != 6) return TdxAlphaColors::Empty;
  return TdxMarkupLanguageColorParser::GetColorByRgb(Utf8ToUtf16(*value));
}

// The reader on a:clrScheme's start tag.
void ReadColorScheme(TdxXmlReader& AReader, TdxThemeColors& AColors) {
  const int depth = AReader.Depth();
  std::string slot;
  while (ReadWithin(AReader, depth)) {
    if (!IsStartTag(AReader)) continue;
    // Copied into a string because the name is needed after the reader has moved on to the colour
    // element inside the slot.
    if (AReader.Depth() == depth + 1) slot = AReader.LocalName();
    if (AReader.Depth() != depth + 2) continue;
    const TdxAlphaColor color = SlotColor(AReader);
    if (color != TdxAlphaColors::Empty) AColors.SetSlotColor(slot, color);
  }
}

// One channel of an HSL colour, with the hue as a fraction of a full turn. Callers shift a hue
// within 0 to 1 by at most a third, so one wrap suffices. The value climbs from AP to AQ in the
// first sixth, stays until a half and falls back by two thirds: with AP 0 and AQ 1, a hue of 1/12
// gives 0.5.
double HueToChannel(double AP, double AQ, double AHue) {
  if (AHue < 0) AHue += 1;
  if (AHue > 1) AHue -= 1;
  if (AHue < 1.0 / 6) return AP + (AQ - AP) * 6 * AHue;
  if (AHue < 1.0 / 2) return AQ;
  if (AHue < 2.0 / 3) return AP + (AQ - AP) * (2.0 / 3 - AHue) * 6;
  return AP;
}

uint32_t ChannelByte(double AValue) { return static_cast<uint32_t>(std::lround(std::clamp(AValue, 0.0, 1.0) * 255)); }

}  // namespace

const std::string& TdxThemeFonts::Typeface(std::string_view AThemeFont) const {
  static const std::string none;
  const bool major = AThemeFont.starts_with("major");
  if (!major && !AThemeFont.starts_with("minor")) return none;
  // Both prefixes are five characters long, so "majorHAnsi" leaves "HAnsi" and yields the major
  // Latin font.
  const std::string_view script = AThemeFont.substr(5);
  if (script == "Ascii" || script == "HAnsi") return major ? MajorLatin : MinorLatin;
  if (script == "EastAsia") return major ? MajorEastAsia : MinorEastAsia;
  if (script == "Bidi") return major ? MajorBidi : MinorBidi;
  return none;
}

TdxAlphaColor TdxThemeColors::GetColorByName(std::string_view AName) const {
  std::string_view slot = AName;
  // An explicit mapping wins over the default slot, and a name in neither list is taken as a slot
  // itself. So "tx1" means "dk1" until t1 is mapped to light1, after which it means "lt1".
  if (const auto mapped = FMapping.find(AName); mapped != FMapping.end())
    slot = mapped->second;
  else if (const auto name = std::ranges::find(MappedNames, AName, &TMappedName::Name); name != MappedNames.end())
    slot = name->Slot;
  const auto found = FSlots.find(slot);
  return found == FSlots.end() ? TdxAlphaColors::Empty : found->second;
}

void TdxThemeColors::SetMapping(std::string_view AAttribute, std::string_view AValue) {
  const auto name = std::ranges::find(MappedNames, AAttribute, &TMappedName::Attribute);
  const auto value = std::ranges::find(MappingValues, AValue, &TMappingValue::Value);
  // Stored under the colour name, "tx1" for the attribute "t1", because lookups use that name. An
  // unknown attribute or value changes nothing.
  if (name != MappedNames.end() && value != MappingValues.end()) FMapping[std::string(name->Name)] = value->Slot;
}

std::span<const std::string_view> TdxThemeColors::MappingAttributes() {
  // Static, since the returned span only refers to the array.
  static const std::array<std::string_view, MappedNames.size()> attributes = [] {
    std::array<std::string_view, MappedNames.size()> result;
    std::ranges::transform(MappedNames, result.begin(), &TMappedName::Attribute);
    return result;
  }();
  return attributes;
}

void ReadDocumentTheme(TdxXmlReader& AReader, TdxDocumentTheme& ATheme) {
  // Clearing first keeps fonts and colours of an earlier theme from showing through where this one
  // has none.
  ATheme.Fonts = {};
  ATheme.Colors.ClearSlots();
  bool fontsRead = false;
  bool colorsRead = false;
  while (!(fontsRead && colorsRead) && AReader.Read()) {
    // Empty schemes are skipped because the readers below rely on an end tag; a later scheme with
    // content can still be taken.
    if (!IsStartTag(AReader) || AReader.IsEmptyElement()) continue;
    const std::string_view name = AReader.LocalName();
    if (name == "fontScheme" && !fontsRead) {
      ATheme.Fonts = ReadFontScheme(AReader);
      fontsRead = true;
    } else if (name == "clrScheme" && !colorsRead) {
      ReadColorScheme(AReader, ATheme.Colors);
      colorsRead = true;
    }
  }
}

TdxAlphaColor ModulateLuminance(TdxAlphaColor AColor, double AModulation, double AOffset) {
  // Returns the colour untouched, without a round trip through floating point.
  if (AModulation == 1 && AOffset == 0) return AColor;
  const double r = TdxAlphaColors::Red(AColor) / 255.0;
  const double g = TdxAlphaColors::Green(AColor) / 255.0;
  const double b = TdxAlphaColors::Blue(AColor) / 255.0;
  const double high = std::max({r, g, b});
  const double low = std::min({r, g, b});
  const double delta = high - low;
  const double lightness = std::clamp((high + low) / 2 * AModulation + AOffset, 0.0, 1.0);
  double red = lightness, green = lightness, blue = lightness;
  // A grey has no hue, and black or white would divide by zero below, so greys keep all channels
  // at the new lightness.
  if (delta > 0) {
    const double saturation = (high + low) / 2 > 0.5 ? delta / (2 - high - low) : delta / (high + low);
    // The comparisons are exact because high is a copy of one of the channels. Adding 6 when green
    // is below blue keeps the hue from going negative.
    const double hue = (high == r   ? (g - b) / delta + (g < b ? 6 : 0)
                        : high == g ? (b - r) / delta + 2
                                    : (r - g) / delta + 4) / 6;
    // For pure red with a modulation of 0.75, lightness is 0.5 * 0.75 = 0.375 and saturation 1, so
    // q is 0.75 and p is 0. Red becomes 191, while green and blue stay 0.
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    red = HueToChannel(p, q, hue + 1.0 / 3);
    green = HueToChannel(p, q, hue);
    blue = HueToChannel(p, q, hue - 1.0 / 3);
  }
  // The top byte is carried over from the input, so the alpha does not change.
  return (AColor & 0xFF000000u) | ChannelByte(red) << 16 | ChannelByte(green) << 8 | ChannelByte(blue);
}
