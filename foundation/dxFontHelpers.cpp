// Font creation, metrics and font infos.
#include "foundation/dxFontHelpers.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.SymbolFonts.h"

#include <algorithm>
#include <cmath>

namespace {

// Raster fonts of old documents and their TrueType replacements, upper-cased.
constexpr std::pair<std::u16string_view, std::u16string_view> RasterToTTFMap[] = {
    {u"MS SANS SERIF", u"MICROSOFT SANS SERIF"},
    {u"MS SERIF", u"CAMBRIA"},
    {u"COURIER", u"COURIER NEW"},
};

constexpr size_t FaceNameLength = 31;
constexpr std::u16string_view FallbackFontName = u"Times New Roman";
constexpr uint32_t HheaTable = FontTableTag('h', 'h', 'e', 'a');
constexpr uint32_t OS2Table = FontTableTag('O', 'S', '/', '2');
constexpr uint32_t VdmxTable = FontTableTag('V', 'D', 'M', 'X');
constexpr size_t HheaReadSize = 36;
constexpr size_t OS2ReadLimit = 100;
// Code-page bits 17 to 21: Japanese, Simplified Chinese, Korean, Traditional Chinese, Johab.
constexpr uint32_t EastAsianCodePageBits = 0x003E0000;
// The part of an East Asian face's em above the baseline.
constexpr TdxExtended CjkAscentInEms = 0.86L;
constexpr uint32_t UseTypoMetricsSelection = 0x80;
// The Unicode subranges of the invariant locale (Basic Latin, Latin-1), the
// answer for a font without a signature of its own.
constexpr TdxFontInfo::TUnicodeSubrangeBits InvariantLocaleSubrangeBits{0b11};

int32_t Ceil(TdxExtended AValue) { return TdxRounding::Trunc(std::ceil(AValue)); }

// Trunc((a × b + c / 2) / c) with a 64-bit product.
int32_t MulDivRound(int64_t AValue, int64_t AMul, int64_t ADiv) {
  return static_cast<int32_t>((AValue * AMul + ADiv / 2) / ADiv);
}

// A big-endian 16-bit value; 0 beyond the data read.
uint16_t ReadWord(std::span<const uint8_t> AData, size_t AOffset) {
  if (AOffset + 2 > AData.size()) return 0;
  return static_cast<uint16_t>(AData[AOffset] << 8 | AData[AOffset + 1]);
}

// The ascender and descender from the Windows metrics of the OS/2 table, or its
// typographic ones when both Windows values are 0; the line gap is the part of
// the typographic gap the chosen ascender and descender leave, never negative.
void ReadOS2Metrics(std::span<const uint8_t> AOS2, TdxGdiFontHelper::TFontMetrics& AMetrics) {
  const int32_t typoAscender = int16_t(ReadWord(AOS2, 68));
  const int32_t typoDescender = int16_t(ReadWord(AOS2, 70));
  const int32_t typoLineGap = int16_t(ReadWord(AOS2, 72));
  const int32_t winAscent = ReadWord(AOS2, 74);
  const int32_t winDescent = ReadWord(AOS2, 76);
  const bool windows = winAscent != 0 || winDescent != 0;
  const int32_t ascender = windows ? winAscent : typoAscender;
  const int32_t descender = windows ? winDescent : -typoDescender;
  const int32_t lineGap = std::max(0, typoLineGap - ((ascender + descender) - (typoAscender - typoDescender)));
  AMetrics.Ascender = uint16_t(ascender);
  AMetrics.Descender = uint16_t(descender);
  AMetrics.LineGap = uint16_t(lineGap);
  AMetrics.LineSpacing = uint16_t(ascender + descender + lineGap);
}

// Reads the vertical metrics from the raw tables; false sends the caller to the
// text-metrics fallback.
bool ReadTableMetrics(const IdxPlatformFont& AFont, TdxGdiFontHelper::TFontMetrics& AMetrics) {
  TdxFontSignature signature;
  AMetrics.IsEastAsianFont = AFont.GetTextCharsetInfo(&signature) != TdxFontCharsets::Default &&
                             (signature.CodePageBits[0] & EastAsianCodePageBits) != 0;
  AMetrics.HasVDMXTable = AFont.GetFontData(VdmxTable, 0, {}) > 0;
  std::array<uint8_t, HheaReadSize> hhea{};
  if (AFont.GetFontData(HheaTable, 0, hhea) != int32_t(hhea.size())) return false;
  AMetrics.Ascender = ReadWord(hhea, 4);
  AMetrics.Descender = uint16_t(-int16_t(ReadWord(hhea, 6)));
  AMetrics.LineGap = ReadWord(hhea, 8);
  AMetrics.LineSpacing = uint16_t(AMetrics.Ascender + AMetrics.Descender + AMetrics.LineGap);
  const int32_t os2Size = AFont.GetFontData(OS2Table, 0, {});
  if (os2Size == FontDataError) return false;
  AMetrics.UseGlyphIndices = false;
  AMetrics.OS2TableRead = true;
  if (AMetrics.Ascender != 0 && AMetrics.Descender != 0) return true;
  std::array<uint8_t, OS2ReadLimit> os2{};
  const auto wanted = std::min<size_t>(size_t(os2Size), os2.size());
  if (AFont.GetFontData(OS2Table, 0, std::span(os2).first(wanted)) < int32_t(wanted)) return false;
  ReadOS2Metrics(std::span<const uint8_t>(os2).first(wanted), AMetrics);
  return true;
}

// The text metrics stand in for the tables; without outline metrics the
// underline and strikeout geometry is derived from the height.
void ApplyTextMetricFallback(TdxGdiFontHelper::TFontMetrics& AMetrics) {
  const TdxTextMetric& text = AMetrics.TextMetric;
  AMetrics.Ascender = uint16_t(text.Ascent);
  AMetrics.Descender = uint16_t(text.Descent);
  AMetrics.LineGap = uint16_t(text.ExternalLeading);
  AMetrics.LineSpacing = uint16_t(AMetrics.Ascender + AMetrics.Descender + AMetrics.LineGap);
  if (AMetrics.OutlineMetricsRead) return;
  TdxOutlineTextMetric& outline = AMetrics.OutlineMetrics;
  outline = {};
  const int32_t size = std::max(1, text.Height / 12);
  outline.StrikeoutSize = size;
  outline.UnderscoreSize = size;
  outline.UnderscorePosition = size >= 3 ? -MulDivRound(size, 2, 3) : -size;
  outline.StrikeoutPosition = TdxRounding::Round(3 * TdxExtended(text.Ascent + text.Descent - text.InternalLeading) / 11);
}

// The East Asian faces documents name are one em high, and their lines 1.3 times that;
// the faces that stand in for them here cover many scripts and are taller (Droid Sans
// Fallback 1.31 em, Noto CJK 1.45 em), so 1.3 times their height would make every line
// half as tall again. Such a face counts as one em, 0.86 of it above the baseline.
void FitEastAsianFaceToEm(TdxExtended AEm, int32_t& AAscent, int32_t& ADescent) {
  const int32_t em = Ceil(AEm);
  if (AAscent + ADescent <= em) return;
  AAscent = Ceil(AEm * CjkAscentInEms);
  ADescent = std::max(0, em - AAscent);
}

// A symbol face may set its scripts at a fifth of its em, a height no text is printed
// at; such a height gives way to the two thirds of the em that text faces use.
int32_t UsableScriptHeight(int32_t AHeight, const TdxTextMetric& AText) {
  const int32_t em = AText.Height - AText.InternalLeading;
  return 3 * AHeight < em ? MulDivRound(em, 2, 3) : AHeight;
}

TdxCharacterPlacement Place(const TdxFontInfo& AFontInfo, std::u16string_view AText) {
  TdxCharacterPlacement placement;
  AFontInfo.GdiFontHandle()->GetCharacterPlacement(AText, {}, 0, placement);
  return placement;
}

}  // namespace

// ---------------------------------------------------------------------------

TdxPlatformFontHandle TdxGdiFontHelper::CreateFont(const TdxString& AFontName, TFontStyles AFontStyle,
                                                   bool AUseOfficeFonts, TdxString& AActualName, float AFontSizeScale,
                                                   float ASize) {
  TdxFontRequest request;
  request.FaceName = GetActualFontName(AFontName, AUseOfficeFonts).substr(0, FaceNameLength);
  request.EmHeight = static_cast<float>(TdxExtended(ASize) / AFontSizeScale);
  request.Weight = AFontStyle.Contains(TFontStyle::fsBold) ? 700 : 400;
  request.Italic = AFontStyle.Contains(TFontStyle::fsItalic);
  request.Charset = AUseOfficeFonts ? TdxFontCharsets::Default : DefaultCharSet();
  // The layer resolves a family by its name and the configuration's aliases, so
  // a font that answers to another name means the family is not installed.
  TdxPlatformFontHandle font = CreatePlatformFont(request);
  if (font && InvariantSameText(font->GetTextFace(), request.FaceName)) {
    AActualName = request.FaceName;
    return font;
  }
  // An uninstalled symbol font keeps the family standing in for it: that font draws
  // the characters the symbol font's codes stand for.
  if (font && TdxSymbolFontCharacters::Find(request.FaceName)) {
    AActualName = font->GetTextFace();
    return font;
  }
  // A face of a family ("Calibri Light", "Arial Narrow") that is not installed is drawn in
  // its family where that is.
  for (size_t space = request.FaceName.rfind(u' '); space != TdxString::npos && space > 0;
       space = request.FaceName.rfind(u' ')) {
    request.FaceName.resize(space);
    font = CreatePlatformFont(request);
    if (font && InvariantSameText(font->GetTextFace(), request.FaceName)) {
      AActualName = request.FaceName;
      return font;
    }
  }
  AActualName = FallbackFontName;
  request.FaceName = AActualName;
  return CreatePlatformFont(request);
}

TdxString TdxGdiFontHelper::GetActualFontName(const TdxString& AFontName, bool AUseOfficeFonts) {
  if (!AUseOfficeFonts) return AFontName;
  const TdxString upperName = InvariantUpperCase(AFontName);
  const auto found = std::find_if(std::begin(RasterToTTFMap), std::end(RasterToTTFMap),
                                  [&](const auto& AEntry) { return AEntry.first == upperName; });
  if (found == std::end(RasterToTTFMap)) return AFontName;
  const TdxString replacement(found->second);
  return TdxFontCache::IsSystemTrueTypeFont(replacement) ? replacement : AFontName;
}

TdxGdiFontHelper::TFontMetrics TdxGdiFontHelper::GetFontMetrics(const IdxPlatformFont& AFont) {
  TFontMetrics metrics;
  metrics.UseGlyphIndices = true;
  metrics.TextMetric = AFont.GetTextMetrics();
  metrics.OutlineMetricsRead = AFont.GetOutlineTextMetrics(metrics.OutlineMetrics);
  if (!metrics.OutlineMetricsRead || !ReadTableMetrics(AFont, metrics)) ApplyTextMetricFallback(metrics);
  return metrics;
}

uint8_t TdxGdiFontHelper::DefaultCharSet() {
  static const uint8_t charset = CharsetOfCodePage(GetAnsiCodePage());
  return charset;
}

// ---------------------------------------------------------------------------

float TdxFontInfoMeasurer::MeasureCharacterWidthF(char16_t ACharacter, const TdxFontInfo& AFontInfo) const {
  return static_cast<float>(Place(AFontInfo, {&ACharacter, 1}).Width);
}

int32_t TdxFontInfoMeasurer::MeasureCharacterWidth(char16_t ACharacter, const TdxFontInfo& AFontInfo) const {
  return Ceil(MeasureCharacterWidthF(ACharacter, AFontInfo));
}

TdxSize TdxFontInfoMeasurer::MeasureString(std::u16string_view AText, const TdxFontInfo& AFontInfo) const {
  const TdxCharacterPlacement placement = Place(AFontInfo, AText);
  return {placement.Width, placement.Height};
}

float TdxFontInfoMeasurer::MeasureMaxDigitWidthF(const TdxFontInfo& AFontInfo) const {
  float widest = 0;
  for (char16_t digit = u'0'; digit <= u'9'; ++digit)
    widest = std::max(widest, AFontInfo.GdiFontHandle()->GetCharWidthFloat(digit));
  return widest > 0 ? FUnitConverter->PixelsToLayoutUnitsF(widest, FDpi) : 0;
}

// ---------------------------------------------------------------------------

void TdxFontInfo::TCharacterDrawingAbilityTable::Grow(char16_t ACharacter) {
  if (FCalculated.size() > ACharacter) return;
  FCalculated.resize(size_t(ACharacter) + 1);
  FDrawingAbility.resize(size_t(ACharacter) + 1);
}

bool TdxFontInfo::TCharacterDrawingAbilityTable::GetDrawingAbility(char16_t ACharacter, bool& AAbility) {
  Grow(ACharacter);
  if (!FCalculated[ACharacter]) return false;
  AAbility = FDrawingAbility[ACharacter];
  return true;
}

void TdxFontInfo::TCharacterDrawingAbilityTable::SetDrawingAbility(char16_t ACharacter, bool AValue) {
  Grow(ACharacter);
  FCalculated[ACharacter] = true;
  FDrawingAbility[ACharacter] = AValue;
}

TdxFontInfo::TdxFontInfo(const TdxFontInfoMeasurer& AMeasurer, const TdxString& AFontName, float ADoubleFontSize,
                         TFontStyles AFontStyle, bool AAllowCjkFont, bool AUseOfficeFonts)
    : FCharacterDrawingAbilityTable(std::make_unique<TCharacterDrawingAbilityTable>()),
      FName(AFontName),
      FSizeInPoints(ADoubleFontSize / 2),
      FStyle(AFontStyle) {
  // The platform font is made at the exact size, so text is as wide as the
  // document's own (its em stays in the font, GetEmHeight); the size in points keeps
  // the converter's whole font units of the double size, halved, and the vertical
  // metrics follow it.
  CreateFont(AMeasurer, AUseOfficeFonts);
  // Without a single installed font nothing can be laid out.
  if (!FGdiFontHandle) TzaDiveDizuExceptions::ThrowInternalException();
  FSizeInPoints = std::floor(ADoubleFontSize) / 2;
  CalculateFontParameters(AMeasurer, AAllowCjkFont, AUseOfficeFonts);
}

void TdxFontInfo::CreateFont(const TdxFontInfoMeasurer& AMeasurer, bool AUseOfficeFonts) {
  FGdiFontHandle = TdxGdiFontHelper::CreateFont(FName, FStyle, AUseOfficeFonts, FFamilyName,
                                                AMeasurer.UnitConverter().GetFontSizeScale(), FSizeInPoints);
}

void TdxFontInfo::CalculateFontParameters(const TdxFontInfoMeasurer& AMeasurer, bool AAllowCjkFont,
                                          bool AUseOfficeFonts) {
  const TdxGdiFontHelper::TFontMetrics metrics = TdxGdiFontHelper::GetFontMetrics(*FGdiFontHandle);
  CalculateFontVerticalParameters(metrics, AMeasurer.UnitConverter().GetFontSizeScale(), AAllowCjkFont,
                                  AUseOfficeFonts);
  CalculateUnderlineAndStrikeoutParameters(metrics);
  AdjustFontParameters();
  FSpaceWidth = TdxRounding::Round(AMeasurer.MeasureCharacterWidthF(u' ', *this));
  // The marks and separators the layout measures, rounded up.
  const std::pair<char16_t, int32_t*> widths[] = {
      {u'\u00B6', &FPilcrowSignWidth}, {u'\u00A0', &FNonBreakingSpaceWidth}, {u'_', &FUnderscoreWidth},
      {u'\u00B7', &FMiddleDotWidth},   {u'.', &FDotWidth},                    {u'-', &FDashWidth},
      {u'=', &FEqualSignWidth},
  };
  for (const auto& [character, width] : widths) *width = AMeasurer.MeasureCharacterWidth(character, *this);
  FCharset = FGdiFontHandle->GetTextCharsetInfo(nullptr);
  FMaxDigitWidth = AMeasurer.MeasureMaxDigitWidthF(*this);
}

void TdxFontInfo::CalculateFontVerticalParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics, float AFontSizeScale,
                                                  bool AAllowCjkFont, bool AUseOfficeFonts) {
  const TdxTextMetric& text = AMetrics.TextMetric;
  const TdxOutlineTextMetric& outline = AMetrics.OutlineMetrics;
  FUseGetGlyphIndices = AMetrics.UseGlyphIndices;
  FIsCJKFont = AMetrics.IsEastAsianFont && AAllowCjkFont;
  if (!AMetrics.OS2TableRead) {
    FAscent = AMetrics.Ascender;
    FDescent = AMetrics.Descender;
    FLineSpacing = FAscent + FDescent + AMetrics.LineGap;
  } else if (AUseOfficeFonts || FIsCJKFont || (outline.Selection & UseTypoMetricsSelection)) {
    FPanose = outline.Panose;
    const TdxExtended em = TdxExtended(FSizeInPoints) / AFontSizeScale;
    const TdxExtended factor = em / outline.EmSquare;
    FAscent = Ceil(AMetrics.Ascender * factor);
    FDescent = Ceil(AMetrics.Descender * factor);
    FLineSpacing = Ceil(AMetrics.LineSpacing * factor);
    if (FIsCJKFont) {
      FCjkUnderlineSize = Ceil(em * 51 / 1024);
    } else {
      const auto scale = TdxRounding::Trunc<int64_t>(factor * 65536 + 0.5L);
      FGdiOffset = text.Ascent - MulDivRound(AMetrics.Ascender, scale, 65536);
      if (AMetrics.HasVDMXTable) FGdiOffset = std::min(FGdiOffset, 0);
      FDrawingOffset = text.Ascent - FAscent;
    }
  } else {
    FPanose = outline.Panose;
    FAscent = text.Ascent;
    FDescent = text.Descent;
    FLineSpacing = text.Ascent + text.Descent + text.ExternalLeading;
  }
  if (!FIsCJKFont) return;
  FitEastAsianFaceToEm(TdxExtended(FSizeInPoints) / AFontSizeScale, FAscent, FDescent);
  CalculateCJKFontParameters(AMetrics);
}

void TdxFontInfo::CalculateCJKFontParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics) {
  const TdxOutlineTextMetric& outline = AMetrics.OutlineMetrics;
  const int32_t textAscent = AMetrics.TextMetric.Ascent;
  if (outline.Selection & UseTypoMetricsSelection) {
    FAscent = outline.Ascent;
    FDescent = -outline.Descent;
    FLineSpacing = FAscent + FDescent + outline.LineGap;
    FDrawingOffset = textAscent - FAscent;
    return;
  }
  const int32_t ascent = FAscent;
  const int32_t descent = FDescent;
  FCjkUnderlinePosition = Ceil(ascent * 1.15L + descent * 0.85L);
  const int32_t lineSpacing = Ceil((ascent + descent) * 1.3L);
  const int32_t extra = lineSpacing - (ascent + descent);
  const int32_t half = extra / 2;
  FAscent = ascent + half;
  FDescent = descent + (extra - half);
  FLineSpacing = lineSpacing;
  FCjkUnderlinePosition -= FAscent;
  FApplyCjkUnderline = true;
  FDrawingOffset = textAscent - FAscent;
}

void TdxFontInfo::CalculateUnderlineAndStrikeoutParameters(const TdxGdiFontHelper::TFontMetrics& AMetrics) {
  const TdxOutlineTextMetric& outline = AMetrics.OutlineMetrics;
  if (FApplyCjkUnderline) {
    FUnderlinePosition = FCjkUnderlinePosition;
    FUnderlineThickness = FCjkUnderlineSize;
  } else {
    FUnderlinePosition = -outline.UnderscorePosition;
    FUnderlineThickness = outline.UnderscoreSize;
  }
  FStrikeoutPosition = outline.StrikeoutPosition;
  FStrikeoutThickness = outline.StrikeoutSize;
  FSubscriptSize = {outline.SubscriptSize.X, UsableScriptHeight(outline.SubscriptSize.Y, AMetrics.TextMetric)};
  FSubscriptOffset = {outline.SubscriptOffset.X, outline.SubscriptOffset.Y};
  FSuperscriptSize = {outline.SuperscriptSize.X, UsableScriptHeight(outline.SuperscriptSize.Y, AMetrics.TextMetric)};
  FSuperscriptOffset = {outline.SuperscriptOffset.X, -outline.SuperscriptOffset.Y};
}

void TdxFontInfo::AdjustFontParameters() {
  FFree = FLineSpacing - FAscent - FDescent;
  if (FFree >= 0) return;
  FDescent = FLineSpacing - FAscent;
  if (FDescent < 0) {
    FAscent = FLineSpacing;
    FDescent = 0;
  }
  FFree = 0;
}

bool TdxFontInfo::CanDrawCharacter(const TdxUnicodeRangeInfo& ARangeInfo, char16_t ACharacter) {
  std::lock_guard lock(FDrawingAbilityLock);
  bool ability = false;
  if (FCharacterDrawingAbilityTable->GetDrawingAbility(ACharacter, ability)) return ability;
  ability = CalculateCanDrawCharacter(ARangeInfo, ACharacter);
  FCharacterDrawingAbilityTable->SetDrawingAbility(ACharacter, ability);
  return ability;
}

bool TdxFontInfo::CalculateCanDrawCharacter(const TdxUnicodeRangeInfo& ARangeInfo, char16_t ACharacter) {
  const TdxUnicodeSubrange* subrange = ARangeInfo.LookupSubrange(ACharacter);
  if (!subrange) return false;
  if (!FUnicodeSubrangeBitsCalculated) CalculateSupportedUnicodeSubrangeBits();
  return FUnicodeSubrangeBits.test(size_t(subrange->Bit));
}

void TdxFontInfo::CalculateSupportedUnicodeSubrangeBits() {
  FUnicodeSubrangeBits = InvariantLocaleSubrangeBits;
  TdxFontSignature signature;
  if (FGdiFontHandle->GetTextCharsetInfo(&signature) != TdxFontCharsets::Default) {
    FUnicodeSubrangeBits.reset();
    for (size_t bit = 0; bit < FUnicodeSubrangeBits.size(); ++bit)
      FUnicodeSubrangeBits[bit] = signature.UnicodeSubsetBits[bit / 32] >> (bit % 32) & 1;
  }
  FUnicodeSubrangeBitsCalculated = true;
}

const TdxFontInfo& TdxFontInfo::GetBaseFontInfo(IdxFontsContainer& AContainer) const {
  if (FBaseFontIndex < 0) return *this;
  return *AContainer.GetFontCache()->GetItem(FBaseFontIndex);
}

std::vector<TdxFontCharacterRange> TdxFontInfo::GetFontUnicodeRanges(const IdxPlatformFont& AFont) {
  const std::vector<TdxGlyphRange> glyphRanges = AFont.GetFontUnicodeRanges();
  std::vector<TdxFontCharacterRange> ranges(glyphRanges.size());
  if (ranges.empty()) return ranges;
  for (size_t i = 0; i < glyphRanges.size(); ++i) ranges[i].CopyFrom(glyphRanges[i]);
  ranges.push_back({0x0000, 0x00FF});
  ranges.push_back({0xF000, 0xF0FF});
  return ranges;
}
