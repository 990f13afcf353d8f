#pragma once

// The fonts of a document's theme (the theme part's a:fontScheme): the major fonts
// for headings and the minor fonts for body text, each for Latin, East Asian and
// complex-script text. Run properties name them through w:rFonts' theme attributes.

#include <string>
#include <string_view>

class TdxXmlReader;

struct TdxThemeFonts {
  std::string MajorLatin, MajorEastAsia, MajorBidi;
  std::string MinorLatin, MinorEastAsia, MinorBidi;

  // The typeface of a theme font as w:rFonts names it (majorHAnsi, minorEastAsia, ...);
  // empty for an unknown name or a font the theme leaves empty.
  const std::string& Typeface(std::string_view AThemeFont) const;
};

// The first font scheme of a theme part; a part without one gives empty fonts.
TdxThemeFonts ReadThemeFonts(TdxXmlReader& AReader);
