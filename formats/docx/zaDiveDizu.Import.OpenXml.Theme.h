#pragma once

// The document's theme (the theme part's a:themeElements): its fonts, which run
// properties name through w:rFonts' theme attributes, and its colours, which drawings
// name through a:schemeClr.

#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

class TdxXmlReader;

// The major fonts for headings and the minor fonts for body text, each for Latin, East
// Asian and complex-script text.
struct TdxThemeFonts {
  std::string MajorLatin, MajorEastAsia, MajorBidi;
  std::string MinorLatin, MinorEastAsia, MinorBidi;

  // The typeface of a theme font as w:rFonts names it (majorHAnsi, minorEastAsia, ...);
  // empty for an unknown name or a font the theme leaves empty.
  const std::string& Typeface(std::string_view AThemeFont) const;
};

// The twelve colours of the theme's a:clrScheme by their slot (dk1, lt1, dk2, lt2,
// accent1 to accent6, hlink, folHlink), and the document's mapping of the text and
// background names (tx1, bg1, tx2, bg2) and the others onto those slots.
class TdxThemeColors {
public:
  // The colour a:schemeClr names; the empty colour when the theme gives none for it.
  TdxAlphaColor GetColorByName(std::string_view AName) const;
  void SetSlotColor(std::string_view ASlot, TdxAlphaColor AColor) { FSlots[std::string(ASlot)] = AColor; }
  // One attribute of the settings' w:clrSchemeMapping (t1="dark1", bg2="light2", ...);
  // an attribute or a value it does not know changes nothing.
  void SetMapping(std::string_view AAttribute, std::string_view AValue);
  // The attributes of w:clrSchemeMapping.
  static std::span<const std::string_view> MappingAttributes();
  void ClearSlots() { FSlots.clear(); }

private:
  std::map<std::string, TdxAlphaColor, std::less<>> FSlots;
  std::map<std::string, std::string, std::less<>> FMapping;  // a:schemeClr name to slot
};

struct TdxDocumentTheme {
  TdxThemeFonts Fonts;
  TdxThemeColors Colors;
};

// The first font scheme and the first colour scheme of a theme part into ATheme; the
// mapping of ATheme's colours is kept. A part without them leaves fonts or colours empty.
void ReadDocumentTheme(TdxXmlReader& AReader, TdxDocumentTheme& ATheme);

// AColor with its luminance changed as a:lumMod and a:lumOff change it: the HSL
// lightness times AModulation, plus AOffset (fractions of 1), within 0 and 1; the
// alpha is kept.
TdxAlphaColor ModulateLuminance(TdxAlphaColor AColor, double AModulation, double AOffset);
