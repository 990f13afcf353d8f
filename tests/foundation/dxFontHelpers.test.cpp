// Font infos, font caches, installed fonts and substitution on the fixed test
// font set. Expected metrics follow from the fonts' tables: Liberation Sans
// (Arial) has an em of 2048, hhea ascender 1854, descender 434, line gap 67.
#include "foundation/dxFontHelpers.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using TScript = TdxCharacterFormattingScript;
using S = TdxSupportedFontStyle;

TdxFontCache& DocumentCache() { return *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96); }
TdxFontCache& TwipsCache() { return *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Twip, 96); }

const TdxFontInfo& FontInfo(TdxFontCache& ACache, const TdxString& AName, int32_t ADoubleSize = 24,
                            TScript AScript = TScript::Normal, TFontStyles AStyle = {}) {
  return *ACache.GetItem(ACache.CalcFontIndex(AName, ADoubleSize, AStyle, AScript));
}

class TFontsContainer : public IdxFontsContainer {
public:
  explicit TFontsContainer(TdxFontCache& ACache) : FCache(ACache) {}
  TdxFontCache* GetFontCache() override { return &FCache; }

private:
  TdxFontCache& FCache;
};

TEST(FontCacheManager, CachesAreSharedByEqualConverters) {
  struct TCase {
    TdxDocumentLayoutUnit Unit1;
    float Dpi1;
    TdxDocumentLayoutUnit Unit2;
    float Dpi2;
    bool Shared;
  };
  const TCase cases[] = {
      {TdxDocumentLayoutUnit::Document, 96, TdxDocumentLayoutUnit::Document, 120, true},
      {TdxDocumentLayoutUnit::Twip, 96, TdxDocumentLayoutUnit::Twip, 300, true},
      {TdxDocumentLayoutUnit::Pixel, 96, TdxDocumentLayoutUnit::Pixel, 96, true},
      {TdxDocumentLayoutUnit::Pixel, 96, TdxDocumentLayoutUnit::Pixel, 120, false},
      {TdxDocumentLayoutUnit::Pixel, 300, TdxDocumentLayoutUnit::Document, 300, false},
  };
  for (const auto& test : cases) {
    TdxFontCache* first = TdxFontCacheManager::GetFontCache(test.Unit1, test.Dpi1);
    TdxFontCache* second = TdxFontCacheManager::GetFontCache(test.Unit2, test.Dpi2);
    EXPECT_EQ(first == second, test.Shared);
  }
  TdxFontCache* vcl = TdxFontCacheManager::GetVCLFontCache(TdxDocumentLayoutUnit::Document, 96);
  EXPECT_NE(vcl, &DocumentCache());
  EXPECT_FALSE(vcl->UseOfficeFonts());
  EXPECT_TRUE(DocumentCache().UseOfficeFonts());
}

TEST(FontCache, NamesDifferingInCaseShareOneFontInfo) {
  TdxFontCache cache(TdxDocumentLayoutUnit::Document, true, 96);
  const int32_t index = cache.CalcFontIndex(u"Arial", 24, {}, TScript::Normal);
  EXPECT_EQ(cache.CalcFontIndex(u"ARIAL", 24, {}, TScript::Normal), index);
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.GetItem(index)->Name(), u"Arial");
  EXPECT_EQ(cache.GetItem(index)->FamilyName(), u"Arial");
  EXPECT_NE(cache.CalcFontIndex(u"Arial", 24, {TFontStyle::fsBold}, TScript::Normal), index);
  EXPECT_NE(cache.CalcFontIndex(u"Arial", 26, {}, TScript::Normal), index);
  EXPECT_THROW(cache.GetItem(cache.Count()), EzaDiveDizuException);
}

TEST(FontCache, ThreadsAskingForOneFontGetOneFontInfo) {
  TdxFontCache cache(TdxDocumentLayoutUnit::Document, true, 96);
  std::vector<int32_t> indexes(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < indexes.size(); ++i)
    threads.emplace_back([&, i] { indexes[i] = cache.CalcFontIndex(i % 2 ? u"Arial" : u"Cambria", 24, {}, TScript::Normal); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(cache.Count(), 2);
  for (size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(indexes[i], indexes[i % 2]);
}

TEST(FontCache, NamesWithEqualHashesNeverShareAFontInfo) {
  // ELF hash: "AQ" = 0x41 × 16 + 0x51 = 0x461 = 0x42 × 16 + 0x41 = "BA".
  EXPECT_EQ(TdxFontCache::CalcHash(u"AQ", 50, {}, TScript::Normal), TdxFontCache::CalcHash(u"ba", 50, {}, TScript::Normal));
  EXPECT_EQ(TdxFontCache::CalcHash(u"AQ", 50, {}, TScript::Normal), uint64_t(0x461) << 32 | 50 << 6);
  TdxFontCache& cache = DocumentCache();
  const int32_t first = cache.CalcFontIndex(u"AQ", 24, {}, TScript::Normal);
  const int32_t second = cache.CalcFontIndex(u"BA", 24, {}, TScript::Normal);
  EXPECT_NE(first, second);
  EXPECT_EQ(cache.GetItem(first)->Name(), u"AQ");
  EXPECT_EQ(cache.GetItem(second)->Name(), u"BA");
}

TEST(FontCache, KeyPacksScriptStyleAndSize) {
  const uint64_t key = TdxFontCache::CalcHash(u"", 100, {TFontStyle::fsBold, TFontStyle::fsItalic}, TScript::Superscript);
  EXPECT_EQ(key, uint64_t(2 | 3 << 2 | 100 << 6));
}

TEST(FontCache, AFontThatIsNotInstalledIsMadeAsTimesNewRoman) {
  const TdxFontInfo& missing = FontInfo(DocumentCache(), u"No Such Font");
  EXPECT_EQ(missing.Name(), u"No Such Font");
  EXPECT_EQ(missing.FamilyName(), u"Times New Roman");
  EXPECT_EQ(missing.LineSpacing(), FontInfo(DocumentCache(), u"Times New Roman").LineSpacing());
}

// A face named after its family and a style is drawn in the family where only that is installed.
TEST(FontCache, AMissingFaceOfAnInstalledFamilyIsMadeAsTheFamily) {
  struct TCase {
    TdxString Name;
    TdxString FamilyName;
  };
  const TCase cases[] = {{u"Calibri Light", u"Calibri"},
                         {u"Arial Narrow Bold", u"Arial"},
                         {u"No Such Font", u"Times New Roman"}};
  for (const auto& test : cases) {
    const TdxFontInfo& font = FontInfo(DocumentCache(), test.Name);
    EXPECT_EQ(font.Name(), test.Name);
    EXPECT_EQ(font.FamilyName(), test.FamilyName) << Utf16ToUtf8(test.Name);
  }
}

TEST(FontCache, OfficeFontsReplaceRasterFontsThatHaveAnInstalledReplacement) {
  struct TCase {
    bool UseOfficeFonts;
    TdxString Name;
    TdxString FamilyName;
  };
  const TCase cases[] = {
      {true, u"Courier", u"COURIER NEW"},
      {true, u"MS Serif", u"CAMBRIA"},
      {true, u"MS Sans Serif", u"Times New Roman"},  // Microsoft Sans Serif is not installed
      {false, u"Courier", u"Times New Roman"},
  };
  for (const auto& test : cases) {
    TdxFontCache& cache = *(test.UseOfficeFonts ? &DocumentCache()
                                                : TdxFontCacheManager::GetVCLFontCache(TdxDocumentLayoutUnit::Document, 96));
    EXPECT_EQ(FontInfo(cache, test.Name).FamilyName(), test.FamilyName);
  }
}

TEST(FontInfo, VerticalMetricsOfOfficeFontsComeFromTheHorizontalHeader) {
  // Document units: 12 points = 50 units. Ascent Ceil(1854 × 50 / 2048) = 46,
  // descent Ceil(10.6) = 11, line spacing Ceil(2355 × 50 / 2048) = 58.
  const TdxFontInfo& arial = FontInfo(DocumentCache(), u"Arial");
  EXPECT_FLOAT_EQ(arial.SizeInPoints(), 50);
  EXPECT_EQ(arial.Ascent(), 46);
  EXPECT_EQ(arial.Descent(), 11);
  EXPECT_EQ(arial.LineSpacing(), 58);
  EXPECT_EQ(arial.Free(), 1);
  EXPECT_EQ(arial.AscentAndFree(), 47);
  EXPECT_EQ(arial.DrawingOffset(), -1);  // the platform ascent Round(45.26) = 45, less 46
  EXPECT_EQ(arial.GdiOffset(), 0);
  EXPECT_FALSE(arial.UseGetGlyphIndices());
  EXPECT_FALSE(arial.IsCJKFont());
  EXPECT_EQ(arial.Panose(), (TdxPanose{2, 11, 6, 4, 2, 2, 2, 2, 2, 4}));
  EXPECT_EQ(arial.Charset(), 238);

  // 11-point Calibri: an em of 11 × 300 / 72 = 45.83 units; hhea 1536, 512, 452
  // give Ceil(34.4) = 35, Ceil(11.5) = 12 and Ceil(55.9) = 56.
  const TdxFontInfo& calibri = FontInfo(DocumentCache(), u"Calibri", 22);
  EXPECT_FLOAT_EQ(calibri.SizeInPoints(), 45.5f);  // 22 × 25 div 6 = 91 units, halved
  EXPECT_FLOAT_EQ(calibri.GdiFontHandle()->GetEmHeight(), 45.833332f);
  EXPECT_EQ(calibri.Ascent(), 35);
  EXPECT_EQ(calibri.Descent(), 12);
  EXPECT_EQ(calibri.Free(), 9);

  // Twips: an em of 240; Ceil(217.3) = 218, Ceil(50.9) = 51, Ceil(276.0) = 276.
  const TdxFontInfo& twips = FontInfo(TwipsCache(), u"Arial");
  EXPECT_EQ(twips.Ascent(), 218);
  EXPECT_EQ(twips.Descent(), 51);
  EXPECT_EQ(twips.Free(), 7);
}

// An East Asian face's line is 1.3 times its height. The test face (cut from the
// stand-in face for Chinese and Japanese) is taller than its em: win ascent 267 and
// descent 68 at an em of 256, so 1.3 times that made lines of 1.7 em. It counts as one em:
// at 10.5 points an em of 43.75 units gives 44, Ceil(37.6) = 38 of it above the baseline;
// the line is Ceil(57.2) = 58, its 14 units more shared above (7) and below (7).
TEST(FontInfo, AnEastAsianFaceTallerThanItsEmMakesLinesOfOnePointThreeEms) {
  const TdxFontInfo& face = FontInfo(DocumentCache(), u"CJK Sample", 21);
  ASSERT_TRUE(face.IsCJKFont());
  EXPECT_EQ(face.Ascent(), 45);
  EXPECT_EQ(face.Descent(), 13);
  EXPECT_EQ(face.LineSpacing(), 58);
}

TEST(FontInfo, OtherFontsUseThePlatformMetricsUnlessTheyAskForTypographicOnes) {
  TdxFontCache& vcl = *TdxFontCacheManager::GetVCLFontCache(TdxDocumentLayoutUnit::Document, 96);
  // Liberation Sans: Windows ascent 45 + descent 11 + external leading 2.
  const TdxFontInfo& arial = FontInfo(vcl, u"Arial");
  EXPECT_EQ(arial.Ascent(), 45);
  EXPECT_EQ(arial.Descent(), 11);
  EXPECT_EQ(arial.Free(), 2);
  // Caladea sets the use-typographic-metrics bit: hhea 900, 250, 0 at an em of 1000.
  const TdxFontInfo& cambria = FontInfo(vcl, u"Cambria");
  EXPECT_EQ(cambria.Ascent(), 45);
  EXPECT_EQ(cambria.Descent(), 13);
  EXPECT_EQ(cambria.LineSpacing(), 58);
  EXPECT_EQ(cambria.Free(), 0);
}

TEST(FontInfo, LineGeometryComesFromTheOutlineMetrics) {
  // post underline -67 / 150, OS/2 strikeout 530 / 102, sub- and superscript
  // sizes 1434 × 1331 with offsets 283 down and 977 up, all × 50 / 2048.
  const TdxFontInfo& arial = FontInfo(DocumentCache(), u"Arial");
  EXPECT_EQ(arial.UnderlinePosition(), 2);
  EXPECT_EQ(arial.UnderlineThickness(), 4);
  EXPECT_EQ(arial.StrikeoutPosition(), 13);
  EXPECT_EQ(arial.StrikeoutThickness(), 2);
  EXPECT_EQ(arial.SubscriptSize(), (TdxSize{35, 32}));
  EXPECT_EQ(arial.SubscriptOffset(), (TdxPoint{0, 7}));
  EXPECT_EQ(arial.SuperscriptSize(), (TdxSize{35, 32}));
  EXPECT_EQ(arial.SuperscriptOffset(), (TdxPoint{0, -24}));
}

TEST(FontInfo, ScriptHeightsUnderAThirdOfTheEmAreTwoThirdsOfIt) {
  // Tiny Script gives both heights 409 of its 2048 units, 10 of an em of 50: they
  // become 33. The widths stay 1434 × 50 / 2048 = 35; Arial's heights stay 32.
  const TdxFontInfo& tiny = FontInfo(DocumentCache(), u"Tiny Script");
  EXPECT_EQ(tiny.SubscriptSize(), (TdxSize{35, 33}));
  EXPECT_EQ(tiny.SuperscriptSize(), (TdxSize{35, 33}));
  EXPECT_EQ(FontInfo(DocumentCache(), u"Arial").SuperscriptSize(), (TdxSize{35, 32}));
}

TEST(FontInfo, WidthsOfSpecialCharacters) {
  // Advances in 1/64 units, rounded: the space 569 × 50 / 2048 = 13.9 → 14,
  // the digits 1139 → 27.8125 unrounded.
  const TdxFontInfo& arial = FontInfo(DocumentCache(), u"Arial");
  EXPECT_EQ(arial.SpaceWidth(), 14);
  EXPECT_EQ(arial.NonBreakingSpaceWidth(), 14);
  EXPECT_EQ(arial.DotWidth(), 14);
  EXPECT_EQ(arial.DashWidth(), 17);
  EXPECT_EQ(arial.EqualSignWidth(), 29);
  EXPECT_EQ(arial.UnderscoreWidth(), 28);
  EXPECT_EQ(arial.MiddleDotWidth(), 17);
  EXPECT_EQ(arial.PilcrowSignWidth(), 27);
  EXPECT_FLOAT_EQ(arial.MaxDigitWidth(), 27.8125f);

  // Text extents are not kerned: A and V at 33.35 each, 33 apiece as they are alone;
  // the platform height 45 + 11.
  const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 96);
  const TdxFontInfoMeasurer measurer(converter.get());
  EXPECT_EQ(measurer.MeasureString(u"AV", arial), (TdxSize{66, 56}));
  EXPECT_EQ(measurer.MeasureCharacterWidth(u'A', arial), 33);
}

// A font made at a whole number of units measured 10-point text 0.8 % wide (42 for
// 41.67) and 9-point text 1.3 %, so lines broke earlier than the document's own: the
// font is made at the exact size, while the size in points keeps the whole font units
// of the double size (d × 25 div 6), halved.
TEST(FontInfo, TextIsMeasuredAtTheDocumentsExactSize) {
  struct TCase {
    int32_t DoubleSize;
    float Em;            // points × 300 / 72
    float SizeInPoints;  // (d × 25 div 6) / 2
  };
  const TCase cases[] = {{18, 37.5f, 37.5f},           {20, 41.666667f, 41.5f}, {21, 43.75f, 43.5f},
                         {22, 45.833333f, 45.5f},      {24, 50, 50},            {28, 58.333333f, 58},
                         {37, 77.083333f, 77}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.DoubleSize);
    const TdxFontInfo& arial = FontInfo(DocumentCache(), u"Arial", test.DoubleSize);
    EXPECT_FLOAT_EQ(arial.SizeInPoints(), test.SizeInPoints);
    EXPECT_FLOAT_EQ(arial.GdiFontHandle()->GetEmHeight(), test.Em);
    // The advance of "A" is 1366 of the em's 2048; placed as the layout places text,
    // twenty of them end where their exact sum rounds to.
    TdxCharacterPlacement placement;
    arial.GdiFontHandle()->GetCharacterPlacement(
        std::u16string(20, u'A'), {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate}, 0,
        placement);
    EXPECT_NEAR(placement.Width, 20 * 1366 * test.Em / 2048, 1);
  }
}

// The platform ascent of the font made at 43.75 units is Round(1854 × 43.75 / 2048) =
// 40; the ascender scaled at 43.5 units, k = Trunc(43.5 / 2048 × 65536 + 0.5) = 1392,
// is MulDivRound(1854, 1392, 65536) = 39: the offset is 1. At 12 points both give 45.
TEST(FontInfo, TheGdiOffsetFollowsTheSizeInPoints) {
  EXPECT_EQ(FontInfo(DocumentCache(), u"Arial", 21).GdiOffset(), 1);
  EXPECT_EQ(FontInfo(DocumentCache(), u"Arial", 24).GdiOffset(), 0);
}

class TAdjustableFontInfo : public TdxFontInfo {
public:
  using TdxFontInfo::TdxFontInfo;
  void Adjust(int32_t AAscent, int32_t ADescent, int32_t ALineSpacing) {
    FAscent = AAscent;
    FDescent = ADescent;
    FLineSpacing = ALineSpacing;
    AdjustFontParameters();
  }
};

TEST(FontInfo, LineSpacingBelowAscentAndDescentCutsTheDescent) {
  struct TCase {
    int32_t Ascent, Descent, LineSpacing;
    int32_t AdjustedAscent, AdjustedDescent, Free;
  };
  const TCase cases[] = {
      {40, 12, 58, 40, 12, 6},  // room to spare
      {40, 10, 50, 40, 10, 0},  // exact
      {40, 12, 50, 40, 10, 0},  // descent cut
      {60, 12, 50, 50, 0, 0},   // ascent alone too tall
  };
  const auto converter = TdxDocumentLayoutUnitConverter::CreateConverter(TdxDocumentLayoutUnit::Document, 96);
  const TdxFontInfoMeasurer measurer(converter.get());
  TAdjustableFontInfo fontInfo(measurer, u"Arial", 24, {}, true, true);
  for (const auto& test : cases) {
    fontInfo.Adjust(test.Ascent, test.Descent, test.LineSpacing);
    EXPECT_EQ(fontInfo.Ascent(), test.AdjustedAscent);
    EXPECT_EQ(fontInfo.Descent(), test.AdjustedDescent);
    EXPECT_EQ(fontInfo.Free(), test.Free);
  }
}

TEST(FontCache, SuperscriptFontsAreMadeAtTheBaseSuperscriptHeight) {
  // Twips: the base is made at 240; its superscript height Round(1331 × 240 /
  // 2048) = 156 twips is Round(7.8) = 8 points, passed as the double size 16.
  TdxFontCache& cache = TwipsCache();
  const int32_t base = cache.CalcFontIndex(u"Arial", 24, {}, TScript::Normal);
  const int32_t superscript = cache.CalcFontIndex(u"Arial", 24, {}, TScript::Superscript);
  const TdxFontInfo& script = *cache.GetItem(superscript);
  EXPECT_EQ(cache.GetItem(base)->SuperscriptSize().cy, 156);
  EXPECT_FLOAT_EQ(script.SizeInPoints(), 8);
  EXPECT_EQ(script.BaseFontIndex(), base);
  // The base sits 114 above (977 × 240 / 2048) but the script font's top would
  // then rise above the base's: ascent and free 150 against 225, so -75.
  EXPECT_EQ(script.SuperscriptOffset().Y, -75);
  EXPECT_EQ(cache.CalcFontIndex(u"Arial", 24, {}, TScript::Superscript), superscript);

  TFontsContainer container(cache);
  EXPECT_EQ(&script.GetBaseFontInfo(container), cache.GetItem(base));
  EXPECT_EQ(script.GetBaseAscentAndFree(container), 225);
  EXPECT_EQ(script.GetBaseDescent(container), 51);
}

TEST(FontCache, SubscriptFontsKeepTheirLineInsideTheBaseLine) {
  // Min(33, 150 + 276 - 184 - 225) = 17.
  TdxFontCache& cache = TwipsCache();
  const TdxFontInfo& script = FontInfo(cache, u"Arial", 24, TScript::Subscript);
  EXPECT_FLOAT_EQ(script.SizeInPoints(), 8);
  EXPECT_EQ(script.SubscriptOffset().Y, 17);
  EXPECT_EQ(script.BaseFontIndex(), cache.CalcFontIndex(u"Arial", 24, {}, TScript::Normal));
}

TEST(FontCache, EachBaseFontHasItsOwnScriptFont) {
  // 12 and 12.5 points both give 8-point superscripts, placed against different bases.
  TdxFontCache& cache = TwipsCache();
  const TdxFontInfo& small = FontInfo(cache, u"Arial", 24, TScript::Superscript);
  const TdxFontInfo& large = FontInfo(cache, u"Arial", 25, TScript::Superscript);
  EXPECT_NE(&small, &large);
  EXPECT_FLOAT_EQ(large.SizeInPoints(), 8);
  EXPECT_EQ(large.BaseFontIndex(), cache.CalcFontIndex(u"Arial", 25, {}, TScript::Normal));
  EXPECT_EQ(small.SuperscriptOffset().Y, -75);
  EXPECT_EQ(large.SuperscriptOffset().Y, -85);
}

TEST(FontCache, CharsetByFontName) {
  TdxFontCache cache(TdxDocumentLayoutUnit::Document, true, 96);
  EXPECT_EQ(cache.GetCharsetByFontName(u"Arial"), 238);
  EXPECT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.GetItem(0)->Name(), u"ARIAL");
  EXPECT_EQ(cache.GetCharsetByFontName(u"arial"), 238);
  EXPECT_EQ(cache.Count(), 1);
}

// ---------------------------------------------------------------------------

TEST(UnicodeRangeInfo, TheTableIsAscendingAndComplete) {
  const TdxUnicodeRangeInfo info;
  const auto& ranges = info.Ranges();
  EXPECT_EQ(ranges.size(), 134u);
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_LE(ranges[i].LowValue, ranges[i].HiValue);
    if (i > 0) {
      EXPECT_GT(ranges[i].LowValue, ranges[i - 1].HiValue);
    }
    EXPECT_EQ(info.LookupSubrange(ranges[i].LowValue), &ranges[i]);
    EXPECT_EQ(info.LookupSubrange(ranges[i].HiValue), &ranges[i]);
  }
}

TEST(UnicodeRangeInfo, CharactersFindTheirSubrange) {
  const std::pair<char16_t, int32_t> cases[] = {
      {u'A', 0},       {u'\u00E9', 1},  {u'\u03A9', 7},  {u'\u0416', 9},  {u'\u0501', 9},  {u'\u0915', 15},
      {u'\u0D05', 23}, {u'\u1700', 84}, {u'\u1770', 84}, {u'\u4E00', 59}, {u'\uAC00', 56}, {char16_t(0xD800), 57},
      {u'\uE000', 60}, {u'\uFFFF', 69}, {u'\u0860', -1}, {u'\u18B0', -1},
  };
  const TdxUnicodeRangeInfo info;
  for (const auto& [character, bit] : cases) {
    const TdxUnicodeSubrange* subrange = info.LookupSubrange(character);
    EXPECT_EQ(subrange ? subrange->Bit : -1, bit) << int(character);
  }
}

TEST(FontCharacterSet, RangesSetBitsUpToTheLastCharacter) {
  TdxFontCharacterSet set({{u'A', u'Z'}, {0x30, 0x39}, {0x100, 0xFF}}, {});
  EXPECT_TRUE(set.ContainsChar(u'A'));
  EXPECT_TRUE(set.ContainsChar(u'Z'));
  EXPECT_TRUE(set.ContainsChar(u'5'));
  EXPECT_FALSE(set.ContainsChar(u'a'));
  EXPECT_FALSE(set.ContainsChar(u'\u0100'));
  set.AddRange({0xFFF0, 0x10FFFF});
  EXPECT_TRUE(set.ContainsChar(u'\uFFFF'));
}

TEST(FontCharacterSet, PanoseDistanceIsTheSumOfSquares) {
  const TdxFontCharacterSet arial({}, {2, 11, 6, 4, 2, 2, 2, 2, 2, 4});
  const TdxFontCharacterSet dejaVu({}, {2, 11, 6, 3, 3, 8, 4, 2, 2, 4});
  const TdxFontCharacterSet high({}, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(TdxFontCharacterSet::CalculatePanoseDistance(arial, arial), 0);
  EXPECT_EQ(TdxFontCharacterSet::CalculatePanoseDistance(arial, dejaVu), 1 + 1 + 36 + 4);
  EXPECT_EQ(TdxFontCharacterSet::CalculatePanoseDistance(high, TdxFontCharacterSet({}, {})), 255 * 255);
}

TEST(FontCache, EveryCharacterSetCoversLatin1AndTheSymbolArea) {
  TdxFontCharacterSet* arial = DocumentCache().GetFontCharacterSet(u"Arial");
  ASSERT_TRUE(arial);
  EXPECT_EQ(DocumentCache().GetFontCharacterSet(u"ARIAL"), arial);
  EXPECT_TRUE(arial->ContainsChar(u'\u00E9'));
  EXPECT_TRUE(arial->ContainsChar(u'\u0085'));  // a control character the font has no glyph for
  EXPECT_TRUE(arial->ContainsChar(u'\uF020'));
  EXPECT_TRUE(arial->ContainsChar(u'\u05D0'));
  EXPECT_FALSE(arial->ContainsChar(u'\u0E81'));
  EXPECT_TRUE(DocumentCache().GetFontCharacterSet(u"DejaVu Sans")->ContainsChar(u'\u0E81'));
  EXPECT_EQ(arial->Panose(), (TdxPanose{2, 11, 6, 4, 2, 2, 2, 2, 2, 4}));
}

TEST(FontInfo, CanDrawCharacterFollowsTheFontSignature) {
  const std::pair<char16_t, bool> cases[] = {
      {u'A', true},
      {u'\u00B6', true},
      {u'\u0416', true},   // Cyrillic, bit 9 of the signature
      {u'\u4E00', false},  // no test font claims CJK
      {u'\u0860', false},  // in no subrange
      {u'\u0915', false},
  };
  TdxFontCache& cache = DocumentCache();
  TdxFontInfo& arial = *cache.GetItem(cache.CalcFontIndex(u"Arial", 24, {}, TScript::Normal));
  for (int round = 0; round < 2; ++round)
    for (const auto& [character, drawable] : cases)
      EXPECT_EQ(cache.ShouldUseDefaultFontToDrawInvisibleCharacter(arial, character), drawable) << int(character);
}

TEST(FontLink, TheCodePageIsTheFirstThatRoundTripsTheCharacter) {
  const std::pair<char16_t, int32_t> cases[] = {
      {u'A', 1252},      {u'\u010D', 1250}, {u'\u0416', 1251}, {u'\u03A9', 1253}, {u'\u05D0', 1255},
      {u'\u0627', 1256}, {u'\u0E01', 874},  {u'\u3042', 932},  {u'\u4E00', 932},  {u'\uAC00', 949},
      {u'\u0E81', 1250},  // in none: the ANSI code page
  };
  // Asked again, each answer is the kept one.
  for (int round = 0; round < 2; ++round)
    for (const auto& [character, codePage] : cases)
      EXPECT_EQ(TdxFontLink::GetCharCodePage(character), codePage) << int(character) << " round " << round;
}

TEST(FontCache, SubstituteFontsComeBackUpperCased) {
  struct TCase {
    TdxString Source;
    char16_t Character;
    TdxString Substitute;
    const char16_t* CandidateSet;  // the set handed back, null when untouched
  };
  const TCase cases[] = {
      // Installed sources go straight to the PANOSE search: DejaVu Sans and its
      // alias Tahoma tie at 42, the first in name order wins.
      {u"Arial", u'\u2654', u"DEJAVU SANS", nullptr},
      {u"Arial", u'\u05D0', u"ARIAL", nullptr},
      {u"Arial", u'\u0E01', u"Arial", nullptr},  // no font has it
      // Others try the code page's font first: 1255 gives Times New Roman.
      {u"No Such Font", u'\u05D0', u"TIMES NEW ROMAN", u"Times New Roman"},
      // 874 gives Tahoma, which lacks the Thai character; its set still comes back.
      {u"No Such Font", u'\u0E01', u"No Such Font", u"Tahoma"},
      // In no code page: Times New Roman lacks it, PANOSE finds DejaVu Sans.
      {u"No Such Font", u'\u0E81', u"DEJAVU SANS", u"Times New Roman"},
  };
  TdxFontCache& cache = DocumentCache();
  ASSERT_TRUE(cache.GetFontCharacterSet(u"No Such Font"));
  TdxFontCharacterSet untouched({}, {});
  for (const auto& test : cases) {
    TdxString name;
    TdxFontCharacterSet* set = &untouched;
    cache.FindSubstituteFont(test.Source, test.Character, name, set);
    EXPECT_EQ(name, test.Substitute);
    EXPECT_EQ(set, test.CandidateSet ? cache.GetFontCharacterSet(test.CandidateSet) : &untouched);
  }
}

TEST(FontCache, SubstitutionWithoutASourceSetKeepsTheSourceName) {
  TdxString name;
  TdxFontCharacterSet* set = nullptr;
  DocumentCache().FindSubstituteFont(u"Never Asked For", u'\u0E81', name, set);
  EXPECT_EQ(name, u"Never Asked For");
}

// ---------------------------------------------------------------------------

TEST(InstalledFonts, TheListHoldsTrueTypeFamiliesByName) {
  const TdxTrueTypeFontList fonts = TdxFontCache::CreateSystemTrueTypeFonts();
  auto find = [&](std::u16string_view AName) {
    return std::find_if(fonts.begin(), fonts.end(), [&](const auto& AItem) { return AItem.first == AName; });
  };
  for (const char16_t* name : {u"Arial", u"Times New Roman", u"Tahoma", u"Liberation Sans", u"DejaVu Sans"})
    EXPECT_NE(find(name), fonts.end());
  EXPECT_EQ(find(u"Courier New")->second->FontType(), 0x204);
  EXPECT_EQ(find(u"Arial")->second->FontType(), 0x4);
  EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end(), [](const auto& A, const auto& B) {
    return InvariantUpperCase(A.first) < InvariantUpperCase(B.first);
  }));
  EXPECT_TRUE(TdxFontCache::IsSystemTrueTypeFont(u"TIMES NEW ROMAN"));
  EXPECT_FALSE(TdxFontCache::IsSystemTrueTypeFont(u"MS MINCHO"));
}

TEST(InstalledFonts, TheScanSkipsVerticalRasterNamelessAndRepeatedFaces) {
  auto face = [](std::u16string AName, bool ATrueType, bool ASymbol = false, bool AFixed = false) {
    TdxFontFace result;
    result.FamilyName = std::move(AName);
    result.TrueType = ATrueType;
    result.Symbol = ASymbol;
    result.FixedPitch = AFixed;
    return result;
  };
  TdxTrueTypeFontInfoMap fonts;
  TdxFontCache::AddSystemTrueTypeFonts({face(u"@Vertical", true), face(u"Raster", false), face(u"", true),
                                        face(u"Sans", true), face(u"SANS", true, true), face(u"Symbols", true, true),
                                        face(u"Mono", true, false, true)},
                                       fonts);
  ASSERT_EQ(fonts.size(), 3u);
  EXPECT_EQ(fonts.at(u"SANS")->FontName(), u"Sans");
  EXPECT_EQ(fonts.at(u"SANS")->FontType(), 0x4);
  EXPECT_EQ(fonts.at(u"SYMBOLS")->FontType(), 0x104);
  EXPECT_EQ(fonts.at(u"MONO")->FontType(), 0x204);
}

TEST(InstalledFonts, SupportedStylesAreNormalised) {
  using TStyles = TdxSupportedFontStyles;
  const std::pair<TStyles, TStyles> cases[] = {
      {{S::Bold}, {S::Regular, S::BoldItalic}},
      {{S::Italic}, {S::Regular, S::BoldItalic}},
      {{S::Regular}, {S::Regular, S::Bold, S::Italic, S::BoldItalic}},
      {{}, {S::Regular, S::Bold, S::Italic, S::BoldItalic}},
      {{S::Bold, S::Italic}, {S::Bold, S::Italic, S::BoldItalic}},
      {{S::BoldItalic}, {S::BoldItalic}},
  };
  for (const auto& [styles, normalised] : cases) EXPECT_EQ(TdxGdiFontHelper::NormalizeSupportedStyles(styles), normalised);
}

TEST(InstalledFonts, StylesOfInstalledFamilies) {
  struct TCase {
    TdxString Family;
    std::array<bool, 6> NativeStyles;
  };
  const TCase cases[] = {
      {u"Arial", {true, true, true, false, false, true}},
      {u"DejaVu Sans Light", {true, false, false, false, false, false}},  // one extra-light face
      {u"No Such Font", {true, false, false, false, false, false}},
  };
  for (const auto& test : cases) {
    TdxTrueTypeFontInfo font(test.Family, TdxTrueTypeFontInfo::TrueTypeFontType);
    TdxSupportedFontStylesInfo info;
    font.GetStylesInfo(info);
    EXPECT_EQ(info.SupportedStyles, (TdxSupportedFontStyles{S::Regular, S::Bold, S::Italic, S::BoldItalic}));
    EXPECT_EQ(info.NativeStyles, test.NativeStyles);
  }
}

}  // namespace
