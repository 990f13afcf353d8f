// The measurement cache and the box measurer base on the fixed test font set, in
// document units: a 12-point font has an em of 50 units.
#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class TTestBoxMeasurer : public TdxCustomBoxMeasurer {
public:
  using TdxCustomBoxMeasurer::AdjustCharacterBoundsForLigature;
  using TdxCustomBoxMeasurer::CalculateCharactersBounds;
  using TdxCustomBoxMeasurer::EstimateCaretPositionsForLigatures;
  int32_t Created = 0;

protected:
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(TdxFontDC& ADC, std::u16string_view AText,
                                                      const TdxFontInfo& AFontInfo) override {
    ++Created;
    return CreateTextViewInfoCore(ADC, AText, AFontInfo);
  }
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(std::u16string_view AText, const TdxFontInfo& AFontInfo) override {
    return CreateTextViewInfo(FDC, AText, AFontInfo);
  }

private:
  TdxFontDC FDC;
};

TdxFontCache& Cache() { return *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96); }

const TdxFontInfo& Font(const TdxString& AName, TdxFontCache& ACache = Cache()) {
  return *ACache.GetItem(ACache.CalcFontIndex(AName, 24, {}, TdxCharacterFormattingScript::Normal));
}

// 12 points with a letter spacing in twips.
const TdxFontInfo& SpacedFont(const TdxString& AName, int32_t ATwips) {
  return *Cache().GetItem(Cache().CalcFontIndex(AName, 24, {}, TdxCharacterFormattingScript::Normal, ATwips));
}

TEST(TextViewInfoCache, MurmurHash2OfTheCodeUnits) {
  const std::pair<std::u16string_view, uint32_t> cases[] = {
      {u"", 0x00000000},     {u"a", 0x92685F5E},    {u"ab", 0x48568827},
      {u"abc", 0xC804A05A},  {u"word", 0x045FA5C0}, {u"Příliš žluťoučký kůň", 0x5B93EFDD},
  };
  for (const auto& [text, hash] : cases) EXPECT_EQ(TdxTextViewInfoCache::MurmurHash2(text), hash);
}

TEST(TextViewInfoCache, EntriesAreKeyedByTextAndFontInfo) {
  TdxTextViewInfoCache cache;
  const TdxFontInfo* first = &Font(u"Arial");
  const TdxFontInfo* second = &Font(u"Cambria");
  cache.AddTextViewInfo(u"word", first, std::make_unique<TdxTextViewInfo>(TdxSize{1, 1}, std::vector<int32_t>{}, TdxPlacedGlyphs{}));
  EXPECT_TRUE(cache.TryGetTextViewInfo(u"word", first));
  EXPECT_FALSE(cache.TryGetTextViewInfo(u"Word", first));
  EXPECT_FALSE(cache.TryGetTextViewInfo(u"word", second));
  EXPECT_EQ(cache.Count(), 1);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0);
  EXPECT_FALSE(cache.TryGetTextViewInfo(u"word", first));
}

// Two threads may measure one word: the entry added first is the one both go on with.
TEST(TextViewInfoCache, AnEqualEntryAddedLaterLeavesTheFirstInPlace) {
  TdxTextViewInfoCache cache;
  const TdxFontInfo* font = &Font(u"Arial");
  auto entry = [](int32_t AWidth) {
    return std::make_unique<TdxTextViewInfo>(TdxSize{AWidth, 1}, std::vector<int32_t>{}, TdxPlacedGlyphs{});
  };
  TdxTextViewInfo& first = cache.AddTextViewInfo(u"word", font, entry(10));
  TdxTextViewInfo& second = cache.AddTextViewInfo(u"word", font, entry(20));
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(cache.TryGetTextViewInfo(u"word", font)->Size().cx, 10);
  EXPECT_EQ(cache.Count(), 1);
}

TEST(BoxMeasurer, TheSameTextIsShapedOncePerFontInfo) {
  TTestBoxMeasurer measurer;
  const TdxFontInfo& arial = Font(u"Arial");
  const TdxSize size = measurer.MeasureText(u"word", arial);
  EXPECT_EQ(measurer.MeasureText(u"word", arial), size);
  EXPECT_EQ(measurer.Created, 1);
  EXPECT_EQ(measurer.TextViewInfoCache().Count(), 1);

  // The same font in another cache is another font info.
  TdxFontCache other(TdxDocumentLayoutUnit::Document, true, 96);
  measurer.MeasureText(u"word", Font(u"Arial", other));
  EXPECT_EQ(measurer.TextViewInfoCache().Count(), 2);

  measurer.TextViewInfoCache().Clear();
  EXPECT_EQ(measurer.MeasureText(u"word", arial), size);
  EXPECT_EQ(measurer.Created, 3);
}

TEST(BoxMeasurer, MeasurementsKernAndKeepCharacterWidths) {
  // Liberation Sans: A and V advance 1366, kerned 1214; × 50 / 2048.
  TTestBoxMeasurer measurer;
  TdxFontDC dc;
  const TdxFontInfo& arial = Font(u"Arial");
  EXPECT_EQ(measurer.MeasureText(dc, u"AV", arial), (TdxSize{63, 56}));
  EXPECT_EQ(measurer.MeasureText(u"A", arial).cx + measurer.MeasureText(u"V", arial).cx, 66);
  const TdxTextViewInfo* info = measurer.TextViewInfoCache().TryGetTextViewInfo(u"AV", &arial);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->CharacterWidths(), (std::vector<int32_t>{30, 33}));
  EXPECT_EQ(info->GlyphCount(), 2);
  EXPECT_EQ(info->Glyphs().Indices, (std::vector<uint16_t>{36, 57}));
  EXPECT_EQ(info->Glyphs().Advances, info->CharacterWidths());
  EXPECT_EQ(info->Glyphs().Clusters, (std::vector<int32_t>{0, 1}));
}

TEST(BoxMeasurer, ALigatureIsOneGlyphWithItsWidthOnTheFirstCharacter) {
  TTestBoxMeasurer measurer;
  const TdxFontInfo& calibri = Font(u"Calibri");
  EXPECT_EQ(measurer.MeasureText(u"fi", calibri).cx, 26);
  const TdxTextViewInfo* info = measurer.TextViewInfoCache().TryGetTextViewInfo(u"fi", &calibri);
  EXPECT_EQ(info->CharacterWidths(), (std::vector<int32_t>{26, 0}));
  EXPECT_EQ(info->GlyphCount(), 1);
  // The glyph's own advance is the whole ligature's; its cluster starts at "f".
  EXPECT_EQ(info->Glyphs().Advances, (std::vector<int32_t>{26}));
  EXPECT_EQ(info->Glyphs().Clusters, (std::vector<int32_t>{0}));
}

TEST(BoxMeasurer, CharacterBoundsSplitLigatures) {
  struct TCase {
    std::u16string Text;
    std::vector<int32_t> Widths;
  };
  const TCase cases[] = {
      {u"xfi", {22, 13, 13}},       // Carlito's fi ligature at the end: two halves
      {u"ffi", {14, 13, 13}},       // 40 over three characters, the first the wider
      {u"fix", {13, 13, 22}},
      {u"x", {22}},
  };
  TTestBoxMeasurer measurer;
  TdxFontDC dc;
  const TdxFontInfo& calibri = Font(u"Calibri");
  for (const auto& test : cases) {
    const TdxSize size = measurer.MeasureText(test.Text, calibri);
    const TdxRect bounds = TdxRect::CreateSize(100, 10, size.cx, size.cy);
    const std::vector<TdxRect> characters = measurer.MeasureCharactersBounds(dc, test.Text, calibri, bounds);
    ASSERT_EQ(characters.size(), test.Widths.size());
    int32_t left = bounds.Left;
    for (size_t i = 0; i < characters.size(); ++i) {
      EXPECT_EQ(characters[i], TdxRect::CreateSize(left, 10, test.Widths[i], size.cy)) << i;
      left += test.Widths[i];
    }
    EXPECT_EQ(left, bounds.Right);
  }
  EXPECT_TRUE(measurer.MeasureCharactersBounds(dc, u"", calibri, {}).empty());
  EXPECT_FALSE(dc.Font());
}

TEST(BoxMeasurer, BoundsFromCaretPositions) {
  struct TCase {
    std::vector<int32_t> CaretPositions;
    int32_t Width;
    std::vector<int32_t> Lefts;
  };
  const TCase cases[] = {
      {{0, 10, 25}, 40, {0, 10, 25, 40}},
      {{0, 0, 0, 30}, 40, {0, 10, 20, 30, 40}},  // a ligature of three characters
      {{0, 0, 7}, 10, {0, 4, 7, 10}},            // 7 over two: 4 and 3
      {{0, 5, 5}, 5, {0, 5, 5, 5}},              // empty at the end: no width to share
  };
  for (const auto& test : cases) {
    std::vector<TdxRect> bounds =
        TTestBoxMeasurer::CalculateCharactersBounds(test.CaretPositions, TdxRect::CreateSize(0, 0, test.Width, 5));
    TTestBoxMeasurer::EstimateCaretPositionsForLigatures(bounds);
    ASSERT_EQ(bounds.size() + 1, test.Lefts.size());
    for (size_t i = 0; i < bounds.size(); ++i) {
      EXPECT_EQ(bounds[i].Left, test.Lefts[i]);
      EXPECT_EQ(bounds[i].Right, test.Lefts[i + 1]);
    }
  }
}

TEST(BoxMeasurer, FindLengthToFitCountsTheCharactersThatFit) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {29, 0}, {30, 1}, {62, 1}, {63, 2}, {1000, 2}};
  TTestBoxMeasurer measurer;
  TdxFontDC dc;
  const TdxFontInfo& arial = Font(u"Arial");
  for (const auto& [width, length] : cases) EXPECT_EQ(measurer.FindLengthToFit(dc, u"AV", arial, width, true), length);
  EXPECT_FALSE(dc.Font());
  EXPECT_EQ(measurer.FindLengthToFit(dc, u"", arial, 100, false), 0);
  EXPECT_EQ(dc.Font(), arial.GdiFontHandle());
}

// 48 twips of letter spacing are 10 document units after each character: the width,
// the character advances, the glyph advances, the caret stops and the fitting agree.
TEST(BoxMeasurer, LetterSpacingFollowsEveryCharacter) {
  TTestBoxMeasurer measurer;
  TdxFontDC dc;
  const TdxFontInfo& spaced = SpacedFont(u"Arial", 48);
  ASSERT_NE(&spaced, &Font(u"Arial"));
  EXPECT_EQ(spaced.LetterSpacing(), 10);
  // Arial "AV" kerned: 30 and 33.
  EXPECT_EQ(measurer.MeasureText(u"AV", spaced).cx, 83);
  const TdxTextViewInfo* info = measurer.TextViewInfoCache().TryGetTextViewInfo(u"AV", &spaced);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->CharacterWidths(), (std::vector<int32_t>{40, 43}));
  EXPECT_EQ(info->Glyphs().Advances, (std::vector<int32_t>{40, 43}));
  const std::vector<TdxRect> bounds =
      measurer.MeasureCharactersBounds(dc, u"AV", spaced, TdxRect::CreateSize(0, 0, 83, 56));
  ASSERT_EQ(bounds.size(), 2u);
  EXPECT_EQ(bounds[0], TdxRect::CreateSize(0, 0, 40, 56));
  EXPECT_EQ(bounds[1], TdxRect::CreateSize(40, 0, 43, 56));
  const std::pair<int32_t, int32_t> fits[] = {{39, 0}, {40, 1}, {82, 1}, {83, 2}};
  for (const auto& [width, length] : fits) EXPECT_EQ(measurer.FindLengthToFit(dc, u"AV", spaced, width, true), length);
  // Spaced letters are not joined: Calibri's "fi" is two glyphs.
  const TdxFontInfo& calibri = SpacedFont(u"Calibri", 48);
  measurer.MeasureText(u"fi", calibri);
  EXPECT_EQ(measurer.TextViewInfoCache().TryGetTextViewInfo(u"fi", &calibri)->GlyphCount(), 2);
}

// Condensing takes room away after each character, but never more than the character has.
TEST(BoxMeasurer, NegativeLetterSpacingCondensesDownToNothing) {
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {{-48, {20, 23}}, {-240, {0, 0}}};
  TTestBoxMeasurer measurer;
  for (const auto& [twips, widths] : cases) {
    const TdxFontInfo& font = SpacedFont(u"Arial", twips);
    EXPECT_EQ(measurer.MeasureText(u"AV", font).cx, widths[0] + widths[1]) << twips;
    EXPECT_EQ(measurer.TextViewInfoCache().TryGetTextViewInfo(u"AV", &font)->CharacterWidths(), widths) << twips;
  }
}

TEST(BoxMeasurer, AVeryLongTextReportsItsFullWidth) {
  // W: 1933 × 50 / 2048 = 47.19 a character, 141 563 for 3000 of them (the rounding
  // of each does not add up), far beyond 16 bits in all.
  TTestBoxMeasurer measurer;
  const TdxFontInfo& arial = Font(u"Arial");
  const std::u16string text(3000, u'W');
  EXPECT_EQ(measurer.MeasureText(text, arial).cx, 141563);
  const auto& widths = measurer.TextViewInfoCache().TryGetTextViewInfo(text, &arial)->CharacterWidths();
  EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), 141563);
}

// A long box is fitted from its start, also where the width ends near the end of what
// the fitting shaped first: the count is the characters whose kerned advances fit.
TEST(BoxMeasurer, ALongTextFitsAsManyCharactersAsTheirAdvancesAllow) {
  TTestBoxMeasurer measurer;
  TdxFontDC dc;
  const TdxFontInfo& arial = Font(u"Arial");
  std::u16string text;
  while (text.size() < 3000) text += u"AVAWTo.";
  measurer.MeasureText(text, arial);
  const auto& widths = measurer.TextViewInfoCache().TryGetTextViewInfo(text, &arial)->CharacterWidths();
  for (const int32_t count : {10, 230, 250, 256, 300, 600, 2999}) {
    const int32_t width = std::accumulate(widths.begin(), widths.begin() + count, 0);
    EXPECT_EQ(measurer.FindLengthToFit(dc, text, arial, width, true), count) << count;
  }
  EXPECT_EQ(measurer.FindLengthToFit(dc, text, arial, INT32_MAX, true), static_cast<int32_t>(text.size()));
}

TEST(BoxMeasurer, AnEmptyTextHasNoSize) {
  TTestBoxMeasurer measurer;
  EXPECT_EQ(measurer.MeasureText(u"", Font(u"Arial")), (TdxSize{0, 0}));
}

TEST(BoxMeasurer, TheCaretBufferOnlyGrows) {
  TTestBoxMeasurer measurer;
  EXPECT_EQ(measurer.GetCaretPosBuffer(1).size(), 64u);
  EXPECT_EQ(measurer.GetCaretPosBuffer(100).size(), 100u);
  EXPECT_EQ(measurer.GetCaretPosBuffer(10).size(), 100u);
}

}  // namespace
