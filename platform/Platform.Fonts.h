#pragma once

#include "platform/Platform.Character.h"

#include "platform/Platform.EnumSet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The font layer: installed faces, fonts made at a size in device units, their
// metrics and raw tables, character coverage and the placement of characters
// with kerning and ligatures. Fonts do not depend on a device: a font made at
// an em height of 50 measures in units of 1/50 em, whatever the unit is.

// The character-set byte of created fonts and of the font tables of documents.
struct TdxFontCharsets {
  static constexpr uint8_t Ansi = 0;
  static constexpr uint8_t Default = 1;
  static constexpr uint8_t Symbol = 2;
};

// The code-page bits of a font signature, with their code pages and character sets.
struct TdxCodePageCharset {
  uint8_t SignatureBit;
  int32_t CodePage;
  uint8_t Charset;
};
inline constexpr std::array<TdxCodePageCharset, 16> CodePageCharsets = {{
    {0, 1252, 0},    {1, 1250, 238},  {2, 1251, 204},  {3, 1253, 161},  {4, 1254, 162},  {5, 1255, 177},
    {6, 1256, 178},  {7, 1257, 186},  {8, 1258, 163},  {16, 874, 222},  {17, 932, 128},  {18, 936, 134},
    {19, 949, 129},  {20, 950, 136},  {21, 1361, 130}, {31, 42, 2},
}};
// The character set of a code page; Ansi for a code page the table lacks.
uint8_t CharsetOfCodePage(int32_t ACodePage);

// One installed face as enumerated.
struct TdxFontFace {
  std::u16string FamilyName;
  int32_t Weight = 400;  // 100..900
  bool Italic = false;
  bool TrueType = false;  // an outline font the layer measures; a raster font otherwise
  bool Symbol = false;    // symbol character set
  bool FixedPitch = false;
};

// Every installed face, once under each of its family names. The family names
// documents commonly ask for ("Arial", "Times New Roman") are listed as families
// of their own where the font configuration binds them to an installed family.
std::vector<TdxFontFace> EnumFontFaces();
// The faces of one family (letter case ignored), under the name as given.
std::vector<TdxFontFace> EnumFontFaces(std::u16string_view AFamilyName);

struct TdxFontRequest {
  std::u16string FaceName;
  // The character height in device units. Fractions are kept: the advances of a
  // document's text must scale to its exact size, or lines break elsewhere.
  float EmHeight = 0;
  int32_t Weight = 400;
  bool Italic = false;
  uint8_t Charset = TdxFontCharsets::Default;  // Default: the layer chooses
};

struct TdxTextMetric {
  int32_t Height = 0;
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t InternalLeading = 0;
  int32_t ExternalLeading = 0;
};

struct TdxFontVector {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TdxFontVector&) const = default;
};

using TdxPanose = std::array<uint8_t, 10>;

// The outline metrics of a font in device units. Subscript offsets point down,
// superscript offsets up; the underscore position is negative below the baseline.
struct TdxOutlineTextMetric {
  TdxPanose Panose{};
  uint32_t Selection = 0;  // the OS/2 selection flags
  uint32_t EmSquare = 0;
  int32_t Ascent = 0;
  int32_t Descent = 0;  // negative
  int32_t LineGap = 0;
  TdxFontVector SubscriptSize;
  TdxFontVector SubscriptOffset;
  TdxFontVector SuperscriptSize;
  TdxFontVector SuperscriptOffset;
  int32_t StrikeoutSize = 0;
  int32_t StrikeoutPosition = 0;
  int32_t UnderscoreSize = 0;
  int32_t UnderscorePosition = 0;
};

// The Unicode subset bits and code-page bits a font claims.
struct TdxFontSignature {
  std::array<uint32_t, 4> UnicodeSubsetBits{};
  std::array<uint32_t, 2> CodePageBits{};
};

struct TdxGlyphRange {
  char16_t First = 0;
  uint32_t Count = 0;
};

enum class TdxCharacterPlacementOption : uint8_t { UseKerning = 0, Ligate = 1, MaxExtent = 2 };
using TdxCharacterPlacementOptions = TdxEnumSet<TdxCharacterPlacementOption, 3>;

struct TdxFontFile {
  std::string Path;
  int32_t Index = 0;
  bool operator==(const TdxFontFile&) const = default;
};

// The glyphs from FirstGlyph on come from File: a face standing in for the
// font where it lacks characters, or the font's own face again.
struct TdxGlyphFace {
  int32_t FirstGlyph = 0;
  TdxFontFile File;
  bool operator==(const TdxGlyphFace&) const = default;
};

// The glyphs of a placed text in drawing order. Each glyph's advance is in whole
// units, and the glyphs of a cluster add up to the advance of its characters;
// Clusters holds the first code unit of each glyph's cluster, so drawing,
// hit testing and the text of a printed run agree on what each glyph shows.
struct TdxPlacedGlyphs {
  std::vector<uint16_t> Indices;
  std::vector<int32_t> Advances;
  std::vector<int32_t> Clusters;
  std::vector<TdxGlyphFace> Faces;  // empty: every glyph from the font's own face
  size_t Count() const { return Indices.size(); }
  void Clear() {
    Indices.clear();
    Advances.clear();
    Clusters.clear();
    Faces.clear();
  }
};

// The glyphs [First, End) of a placement that come from one face, and the
// characters [TextStart, TextEnd) they show.
struct TdxGlyphFaceSpan {
  size_t First = 0;
  size_t End = 0;
  TdxFontFile File;
  int32_t TextStart = 0;
  int32_t TextEnd = 0;
};
// The placed glyphs of a text of ATextLength code units split where the face
// changes; one span for glyphs all of AOwnFace, none for no glyphs.
std::vector<TdxGlyphFaceSpan> SplitGlyphsByFace(const TdxPlacedGlyphs& AGlyphs, const TdxFontFile& AOwnFace,
                                                size_t ATextLength);

// What a placement fills: the arrays that are given, sized to the text (one
// entry per UTF-16 code unit), and the counts. Characters joined into one
// cluster (a ligature) share the caret position of its first character, which
// carries the cluster's whole advance. Characters the font lacks are placed in a
// face that has them, found through the font configuration. A font standing in
// for a symbol font places the characters its codes stand for (GetShownText).
struct TdxCharacterPlacement {
  std::span<int32_t> Dx;
  std::span<int32_t> CaretPos;
  TdxPlacedGlyphs* Glyphs = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t GlyphCount = 0;
  int32_t MaxFit = 0;  // with MaxExtent: the leading characters within the extent
};

constexpr uint32_t FontTableTag(char A, char B, char C, char D) {
  return uint32_t(uint8_t(A)) << 24 | uint32_t(uint8_t(B)) << 16 | uint32_t(uint8_t(C)) << 8 | uint8_t(D);
}
inline constexpr int32_t FontDataError = -1;

// A font at one em height, weight and slant. Safe to use from several threads.
class IdxPlatformFont {
public:
  virtual ~IdxPlatformFont() = default;
  // The family name the font answers to: the name asked for when the
  // configuration resolves it, else the family that stands in for it.
  virtual std::u16string GetTextFace() const = 0;
  virtual TdxTextMetric GetTextMetrics() const = 0;
  // The character height the font was made at, fractions kept (the metrics are whole units).
  virtual float GetEmHeight() const = 0;
  virtual bool GetOutlineTextMetrics(TdxOutlineTextMetric& AMetric) const = 0;
  // Bytes of a raw table from AOffset into ABuffer: the count copied; the table's
  // size when ABuffer is empty; FontDataError when the table does not exist.
  virtual int32_t GetFontData(uint32_t ATable, uint32_t AOffset, std::span<uint8_t> ABuffer) const = 0;
  // The character set the font was made with; ASignature receives its signature.
  // Default when the font has no signature.
  virtual uint8_t GetTextCharsetInfo(TdxFontSignature* ASignature) const = 0;
  // The characters of the Basic Multilingual Plane the font covers, ascending.
  virtual std::vector<TdxGlyphRange> GetFontUnicodeRanges() const = 0;
  virtual void GetCharacterPlacement(std::u16string_view AText, TdxCharacterPlacementOptions AOptions,
                                     int32_t AMaxExtent, TdxCharacterPlacement& AResults) const = 0;
  // The advance of one character, unrounded.
  virtual float GetCharWidthFloat(char16_t ACharacter) const = 0;
  // The nominal glyph of each code unit, 0 for a character the font lacks.
  virtual void GetGlyphIndices(std::u16string_view AText, std::span<uint16_t> AGlyphs) const = 0;
  // Where the face comes from, for painting its glyphs.
  virtual TdxFontFile GetFontFile() const = 0;
  // The characters the glyphs of AText show, one for each code unit: a font
  // standing in for an uninstalled symbol font shows the characters its codes
  // stand for; any other font shows AText.
  virtual std::u16string GetShownText(std::u16string_view AText) const = 0;
};
using TdxPlatformFontHandle = std::shared_ptr<IdxPlatformFont>;

// Reads the installed faces now. The engine's font module calls it before it
// keeps fonts of its own, so that the layer outlives them at shutdown.
void InitializeFontLayer();

// The installed font that best fits the request; null only when no font is installed.
TdxPlatformFontHandle CreatePlatformFont(const TdxFontRequest& ARequest);

// A measuring surface: the font selected into it places the characters.
class TdxFontDC {
public:
  // Selects AFont and returns the font selected before.
  TdxPlatformFontHandle SelectFont(TdxPlatformFontHandle AFont) {
    FFont.swap(AFont);
    return AFont;
  }
  const TdxPlatformFontHandle& Font() const { return FFont; }

private:
  TdxPlatformFontHandle FFont;
};

// Selects a font for the scope and restores the previous one.
class TdxFontSelection {
public:
  TdxFontSelection(TdxFontDC& ADC, TdxPlatformFontHandle AFont) : FDC(ADC), FPrevious(ADC.SelectFont(std::move(AFont))) {}
  ~TdxFontSelection() { FDC.SelectFont(std::move(FPrevious)); }
  TdxFontSelection(const TdxFontSelection&) = delete;
  TdxFontSelection& operator=(const TdxFontSelection&) = delete;

private:
  TdxFontDC& FDC;
  TdxPlatformFontHandle FPrevious;
};
