// The font layer on the fixed test font set (tests/fonts/fonts.conf). Fonts made
// at an em of 2048 units measure in the design units of the Liberation and
// DejaVu fonts, so the expected values are those of the fonts' own tables.
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

constexpr int32_t DesignEm = 2048;
// Kerning and ligatures together; tests that want neither pass an empty set.
const TdxCharacterPlacementOptions Shaping{TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate};

// Makes a font from a request and fails the test if none comes back. The check is an EXPECT
// because an ASSERT cannot be used in a function that returns a value, so a null handle would
// still reach the caller.
TdxPlatformFontHandle MakeFont(std::u16string AName, int32_t AEm = DesignEm, int32_t AWeight = 400, bool AItalic = false,
                               uint8_t ACharset = TdxFontCharsets::Default) {
  TdxFontRequest request;
  request.FaceName = std::move(AName);
  request.EmHeight = AEm;
  request.Weight = AWeight;
  request.Italic = AItalic;
  request.Charset = ACharset;
  TdxPlatformFontHandle font = CreatePlatformFont(request);
  EXPECT_TRUE(font);
  return font;
}

// Compares by file name alone, so the expected values do not depend on where the test fonts lie.
std::string FileName(const IdxPlatformFont& AFont) {
  return std::filesystem::path(AFont.GetFontFile().Path).filename().string();
}

// Owns the arrays that a placement writes to. Placement refers to them from outside, so tests read
// Dx, CaretPos and Glyphs here and take just the totals from Placement.
struct TPlaced {
  std::vector<int32_t> Dx;
  std::vector<int32_t> CaretPos;
  TdxPlacedGlyphs Glyphs;
  TdxCharacterPlacement Placement;
};

// Places a text and returns all results together. Both arrays get one entry per UTF-16 unit, so a
// surrogate pair takes two. They are sized before Placement is pointed at them, since a later
// resize could move their storage.
TPlaced Place(const IdxPlatformFont& AFont, std::u16string_view AText, TdxCharacterPlacementOptions AOptions,
              int32_t AMaxExtent = 0) {
  TPlaced placed;
  placed.Dx.resize(AText.size());
  placed.CaretPos.resize(AText.size());
  placed.Placement.Dx = placed.Dx;
  placed.Placement.CaretPos = placed.CaretPos;
  placed.Placement.Glyphs = &placed.Glyphs;
  AFont.GetCharacterPlacement(AText, AOptions, AMaxExtent, placed.Placement);
  return placed;
}

TEST(PlatformFonts, CharsetOfCodePageWalksTheTable) {
  for (const auto& entry : CodePageCharsets) EXPECT_EQ(CharsetOfCodePage(entry.CodePage), entry.Charset);
  EXPECT_EQ(CharsetOfCodePage(1250), 238);
  // A code page that is not in the table falls back to the Ansi charset.
  EXPECT_EQ(CharsetOfCodePage(12345), TdxFontCharsets::Ansi);
}

TEST(PlatformFonts, NamesResolveToTheFixedFontSet) {
  struct TCase {
    std::u16string Name;
    int32_t Weight;
    bool Italic;
    const char* File;
  };
  const TCase cases[] = {
      {u"Arial", 400, false, "LiberationSans-Regular.ttf"},
      {u"ARIAL", 400, false, "LiberationSans-Regular.ttf"},
      {u"Arial", 700, true, "LiberationSans-BoldItalic.ttf"},
      {u"times new roman", 400, false, "LiberationSerif-Regular.ttf"},
      {u"Courier New", 700, false, "LiberationMono-Bold.ttf"},
      {u"Calibri", 400, true, "Carlito-Italic.ttf"},
      {u"Cambria", 400, false, "Caladea-Regular.ttf"},
      {u"Tahoma", 400, false, "DejaVuSans.ttf"},
      {u"Liberation Sans", 400, false, "LiberationSans-Regular.ttf"},
      {u"DejaVu Sans", 700, false, "DejaVuSans-Bold.ttf"},
  };
  for (const auto& test : cases) {
    const auto font = MakeFont(test.Name, DesignEm, test.Weight, test.Italic);
    // The font answers with the name asked for, in the same letter case, even when the file behind
    // it belongs to another family, as with Arial and Liberation Sans.
    EXPECT_EQ(font->GetTextFace(), test.Name);
    EXPECT_EQ(FileName(*font), test.File);
    EXPECT_TRUE(std::filesystem::exists(font->GetFontFile().Path));
  }
}

TEST(PlatformFonts, AMissingFamilyAnswersToTheFamilyStandingIn) {
  const auto font = MakeFont(u"No Such Font");
  EXPECT_FALSE(InvariantSameText(font->GetTextFace(), u"No Such Font"));
  EXPECT_FALSE(font->GetTextFace().empty());
}

TEST(PlatformFonts, EnumerationListsFamiliesAndTheirAliases) {
  // A family is listed once per face, and the set folds those entries into one name.
  std::set<std::u16string> families;
  for (const auto& face : EnumFontFaces()) {
    families.insert(face.FamilyName);
    EXPECT_TRUE(face.TrueType);
  }
  for (const char16_t* name :
       {u"Arial", u"Times New Roman", u"Courier New", u"Calibri", u"Cambria", u"Tahoma", u"Liberation Sans", u"Carlito",
        u"DejaVu Sans", u"DejaVu Sans Condensed"})
    EXPECT_TRUE(families.count(name)) << std::string(name, name + std::char_traits<char16_t>::length(name));
  EXPECT_FALSE(families.count(u"MS Mincho"));
  // On Windows a leading @ marks the vertical variant of an East Asian font; no such names are
  // listed here.
  EXPECT_TRUE(std::none_of(families.begin(), families.end(), [](const auto& AName) { return AName.starts_with(u'@'); }));
}

TEST(PlatformFonts, FacesOfOneFamily) {
  const auto faces = EnumFontFaces(u"courier new");
  ASSERT_EQ(faces.size(), 4u);
  for (const auto& face : faces) {
    // The faces carry the name as it was asked for, in lower case, not the name stored in the
    // font.
    EXPECT_EQ(face.FamilyName, u"courier new");
    EXPECT_TRUE(face.FixedPitch);
    EXPECT_FALSE(face.Symbol);
  }
  // The four faces are regular, bold, italic and bold italic, so two are bold and two are italic.
  EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const auto& AFace) { return AFace.Weight == 700; }), 2);
  EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const auto& AFace) { return AFace.Italic; }), 2);
  EXPECT_TRUE(EnumFontFaces(u"No Such Font").empty());
}

TEST(PlatformFonts, MetricsAreTheFontTablesScaled) {
  const auto font = MakeFont(u"Liberation Sans");
  const TdxTextMetric text = font->GetTextMetrics();
  EXPECT_EQ(text.Ascent, 1854);  // usWinAscent
  EXPECT_EQ(text.Descent, 434);  // usWinDescent
  // The height is ascent plus descent, 1854 + 434 = 2288, and the internal leading is what exceeds
  // the em: 2288 - 2048 = 240.
  EXPECT_EQ(text.Height, 2288);
  EXPECT_EQ(text.InternalLeading, 240);
  EXPECT_EQ(text.ExternalLeading, 67);  // the hhea line gap
  TdxOutlineTextMetric outline;
  ASSERT_TRUE(font->GetOutlineTextMetrics(outline));
  EXPECT_EQ(outline.EmSquare, 2048u);
  EXPECT_EQ(outline.Selection, 0x40u);
  EXPECT_EQ(outline.Ascent, 1491);
  // This descent is negative because it is a position below the baseline, while the one in the
  // text metrics is a positive distance.
  EXPECT_EQ(outline.Descent, -431);
  EXPECT_EQ(outline.LineGap, 307);
  EXPECT_EQ(outline.SubscriptSize, (TdxFontVector{1434, 1331}));
  EXPECT_EQ(outline.SubscriptOffset, (TdxFontVector{0, 283}));
  EXPECT_EQ(outline.SuperscriptSize, (TdxFontVector{1434, 1331}));
  EXPECT_EQ(outline.SuperscriptOffset, (TdxFontVector{0, 977}));
  EXPECT_EQ(outline.StrikeoutSize, 102);
  EXPECT_EQ(outline.StrikeoutPosition, 530);
  EXPECT_EQ(outline.UnderscoreSize, 150);
  EXPECT_EQ(outline.UnderscorePosition, -67);
  EXPECT_EQ(outline.Panose, (TdxPanose{2, 11, 6, 4, 2, 2, 2, 2, 2, 4}));

  // At an em of 50 every value is rounded: 1854 × 50 / 2048 = 45.26.
  const TdxTextMetric small = MakeFont(u"Liberation Sans", 50)->GetTextMetrics();
  EXPECT_EQ(small.Ascent, 45);
  // 434 × 50 / 2048 = 10.6 rounds up to 11, and the line gap of 67 comes to 1.6 and so to 2.
  EXPECT_EQ(small.Descent, 11);
  EXPECT_EQ(small.ExternalLeading, 2);
}

TEST(PlatformFonts, RawTablesAreReadAsStored) {
  const auto font = MakeFont(u"Arial");
  constexpr uint32_t hhea = FontTableTag('h', 'h', 'e', 'a');
  // An empty buffer asks for the size of the table without copying anything.
  EXPECT_EQ(font->GetFontData(hhea, 0, {}), 36);
  std::array<uint8_t, 36> header{};
  ASSERT_EQ(font->GetFontData(hhea, 0, header), 36);
  // Font tables store numbers with the high byte first, so the value is put together by hand: 7 ×
  // 256 + 62 = 1854.
  EXPECT_EQ(header[4] << 8 | header[5], 1854);  // ascender
  std::array<uint8_t, 10> tail{};
  // Only 6 of the 36 bytes lie after offset 30, so fewer bytes are returned than the buffer could
  // take.
  EXPECT_EQ(font->GetFontData(hhea, 30, tail), 6);
  // An offset at the very end is an error, not a read of zero bytes; a table the font does not
  // have gives the same error.
  EXPECT_EQ(font->GetFontData(hhea, 36, tail), FontDataError);
  EXPECT_GT(font->GetFontData(FontTableTag('O', 'S', '/', '2'), 0, {}), 0);
  EXPECT_EQ(font->GetFontData(FontTableTag('V', 'D', 'M', 'X'), 0, {}), FontDataError);
}

TEST(PlatformFonts, CharsetFollowsTheRequestAndTheAnsiCodePage) {
  TdxFontSignature signature;
  // The default charset is resolved through the ANSI code page, so 1250 gives 238. An explicit
  // charset, such as 204 below, is kept as requested.
  EXPECT_EQ(MakeFont(u"Arial")->GetTextCharsetInfo(&signature), 238);  // code page 1250
  EXPECT_EQ(signature.CodePageBits[0], 0x600001BFu);
  EXPECT_EQ(signature.UnicodeSubsetBits[0], 0xE0000AFFu);
  EXPECT_EQ(MakeFont(u"Arial", DesignEm, 400, false, 204)->GetTextCharsetInfo(nullptr), 204);
  // The code page is a global setting. It is put back to 1250 afterwards, because other tests
  // expect that value.
  SetAnsiCodePage(1252);
  EXPECT_EQ(MakeFont(u"Arial")->GetTextCharsetInfo(nullptr), TdxFontCharsets::Ansi);
  SetAnsiCodePage(1250);
}

// At 50 units an "A" or a "V" is 33.35 wide: unkerned, "AV" is 33 + 33, the widths of
// its characters alone; kerned it is narrower, while a pair the font does not kern
// stays as wide as its characters.
TEST(PlatformFonts, AnUnkernedPlacementIsAsWideAsItsCharactersAlone) {
  // Makes the font at an em of 50, where rounding matters, and returns the width of the whole
  // placement.
  const auto width = [](const char16_t* AFamily, const std::u16string& AText, TdxCharacterPlacementOptions AOptions) {
    return Place(*MakeFont(AFamily, 50), AText, AOptions).Placement.Width;
  };
  // Ligatures stay on here and only kerning is left out, so the sums also show that none of these
  // texts is joined.
  const TdxCharacterPlacementOptions plain{TdxCharacterPlacementOption::Ligate};
  for (const char16_t* family : {u"Arial", u"Courier New", u"Times New Roman"})
    for (const std::u16string text : {u"AV", u"HH", u"Wave"}) {
      int32_t alone = 0;
      for (char16_t character : text) alone += width(family, std::u16string(1, character), plain);
      EXPECT_EQ(width(family, text, plain), alone) << Utf16ToUtf8(text);
    }
  EXPECT_EQ(width(u"Arial", u"AV", plain), 66);
  // The kerning of 152 design units is 152 × 50 / 2048 = 3.7 units at this size, enough to show
  // after rounding.
  EXPECT_LT(width(u"Arial", u"AV", Shaping), 66);
  EXPECT_EQ(width(u"Courier New", u"HH", Shaping), 2 * width(u"Courier New", u"H", Shaping));
}

TEST(PlatformFonts, PlacementKernsAndLigates) {
  // Dx holds the advance of each UTF-16 unit and CaretPos the place where it starts. A ligature
  // gives its whole advance to its first character and 0 to the rest, so in "xfi" both f and i
  // start at 1212. The second half of a surrogate pair is treated likewise: b starts at 1366 +
  // 1536 = 2902.
  struct TCase {
    const char16_t* Family;
    std::u16string Text;
    TdxCharacterPlacementOptions Options;
    std::vector<int32_t> Dx;
    std::vector<int32_t> CaretPos;
    int32_t GlyphCount;
  };
  const TCase cases[] = {
      {u"Liberation Sans", u"AV", {}, {1366, 1366}, {0, 1366}, 2},
      {u"Liberation Sans", u"AV", Shaping, {1214, 1366}, {0, 1214}, 2},  // kerning pair A-V: -152
      {u"DejaVu Sans", u"fi", {}, {721, 569}, {0, 721}, 2},
      {u"DejaVu Sans", u"fi", Shaping, {1290, 0}, {0, 0}, 1},  // one ligature glyph
      {u"DejaVu Sans", u"xfi", Shaping, {1212, 1290, 0}, {0, 1212, 1212}, 2},
      {u"Liberation Sans", u"A\U00020000b", Shaping, {1366, 1536, 0, 1139}, {0, 1366, 1366, 2902}, 3},
  };
  for (const auto& test : cases) {
    const auto placed = Place(*MakeFont(test.Family), test.Text, test.Options);
    EXPECT_EQ(placed.Dx, test.Dx);
    EXPECT_EQ(placed.CaretPos, test.CaretPos);
    EXPECT_EQ(placed.Placement.GlyphCount, test.GlyphCount);
    EXPECT_EQ(placed.Glyphs.Count(), size_t(test.GlyphCount));
    int32_t width = 0;
    for (int32_t dx : test.Dx) width += dx;
    EXPECT_EQ(placed.Placement.Width, width);
    // Without the MaxExtent option the extent of 0 is no limit, and the whole text counts as
    // fitting, in UTF-16 units.
    EXPECT_EQ(placed.Placement.MaxFit, int32_t(test.Text.size()));
  }
  EXPECT_EQ(Place(*MakeFont(u"Liberation Sans"), u"AV", Shaping).Placement.Height, 2288);
}

// Carlito (the stand-in for Calibri) joins "tt", "ff", "ffi", "ffl" and "fi":
// one glyph a ligature, whose cluster starts at its first character.
TEST(PlatformFonts, PlacedGlyphsCarryTheShapersAdvancesAndClusters) {
  // A cluster is the index of the first character a glyph covers, so a gap in the numbers shows a
  // ligature. In "waffle" the glyph for "ffl" starts at 2 and the next one at 5.
  struct TCase {
    std::u16string Text;
    std::vector<int32_t> Clusters;
  };
  const TCase cases[] = {
      {u"little", {0, 1, 2, 4, 5}}, {u"coffee", {0, 1, 2, 4, 5}}, {u"Bottom", {0, 1, 2, 4, 5}},
      {u"office", {0, 1, 4, 5}},    {u"waffle", {0, 1, 2, 5}},    {u"fits", {0, 2, 3}},
      {u"attic", {0, 1, 4}},        {u"word", {0, 1, 2, 3}},  // "tti" is one glyph
  };
  // At an em of 200 the advances are rounded, and their sum still has to equal the width of the
  // placement.
  const auto font = MakeFont(u"Calibri", 200);
  for (const auto& test : cases) {
    const auto placed = Place(*font, test.Text, Shaping);
    const TdxPlacedGlyphs& glyphs = placed.Glyphs;
    EXPECT_EQ(glyphs.Clusters, test.Clusters);
    ASSERT_EQ(glyphs.Advances.size(), glyphs.Count());
    // An empty list means that every glyph comes from the font's own face.
    EXPECT_TRUE(glyphs.Faces.empty());
    int32_t sum = 0;
    for (size_t i = 0; i < glyphs.Count(); ++i) {
      // A glyph advances by its whole cluster, the advance of the cluster's first character.
      EXPECT_EQ(glyphs.Advances[i], placed.Dx[size_t(glyphs.Clusters[i])]);
      EXPECT_GT(glyphs.Advances[i], 0);
      sum += glyphs.Advances[i];
    }
    EXPECT_EQ(sum, placed.Placement.Width);
  }
}

// What the font lacks comes from a face that has it; what no face has stays the
// missing glyph, still placed.
TEST(PlatformFonts, CharactersTheFontLacksArePlacedInAFaceThatHasThem) {
  const auto carlito = MakeFont(u"Calibri");
  const std::string own = carlito->GetFontFile().Path;
  const auto placed = Place(*carlito, u"a\u2713\u2713b", Shaping);  // check marks
  ASSERT_EQ(placed.Glyphs.Count(), 4u);
  // A new entry starts wherever the face changes, so going back to the font's own face for "b"
  // needs a third one.
  ASSERT_EQ(placed.Glyphs.Faces.size(), 3u);
  EXPECT_EQ(placed.Glyphs.Faces[0], (TdxGlyphFace{0, {own, 0}}));
  EXPECT_EQ(placed.Glyphs.Faces[1].FirstGlyph, 1);
  EXPECT_TRUE(std::filesystem::path(placed.Glyphs.Faces[1].File.Path).filename().string().starts_with("DejaVu"))
      << placed.Glyphs.Faces[1].File.Path;  // the only faces of the test set with U+2713
  EXPECT_EQ(placed.Glyphs.Faces[2], (TdxGlyphFace{3, {own, 0}}));
  // Glyph 0 is the missing glyph, so no character was left without a shape.
  for (const uint16_t glyph : placed.Glyphs.Indices) EXPECT_NE(glyph, 0);
  EXPECT_EQ(placed.Glyphs.Indices[1], placed.Glyphs.Indices[2]);
  EXPECT_NEAR(placed.Dx[1], placed.Dx[2], 1);  // the same advance, rounded where each ends
  EXPECT_GT(placed.Dx[1], 0);

  // The last argument is the length of the text, which closes the last span. Ends are exclusive:
  // the middle span covers glyphs 1 and 2 and characters 1 and 2.
  const std::vector<TdxGlyphFaceSpan> spans = SplitGlyphsByFace(placed.Glyphs, carlito->GetFontFile(), 4);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(std::make_pair(spans[1].First, spans[1].End), std::make_pair(size_t(1), size_t(3)));
  EXPECT_EQ(std::make_pair(spans[1].TextStart, spans[1].TextEnd), std::make_pair(1, 3));
  EXPECT_EQ(std::make_pair(spans[2].TextStart, spans[2].TextEnd), std::make_pair(3, 4));

  const auto nowhere = Place(*carlito, u"a一", Shaping);  // no face of the test set has this ideograph
  EXPECT_EQ(nowhere.Glyphs.Count(), 2u);
  EXPECT_EQ(nowhere.Glyphs.Indices[1], 0);
  EXPECT_GT(nowhere.Dx[1], 0);
  // Nothing was taken from another face, so the list stays empty and the missing glyph is the
  // font's own.
  EXPECT_TRUE(nowhere.Glyphs.Faces.empty());
}

// No symbol font is installed: the codes of one, plain or in the symbol area, are
// placed and shown as the characters they stand for, from a face that has them; the
// same codes in another font stay letters.
TEST(PlatformFonts, ASymbolFontsCodesArePlacedAsTheirCharacters) {
  const auto wingdings = MakeFont(u"Wingdings");
  // Mixes plain codes with codes in the symbol area, which starts at F000: F0A7 is code A7 and
  // F0FC is code FC.
  const std::u16string codes = u"l\xF0A7\xF0FCx";
  const auto placed = Place(*wingdings, codes, Shaping);
  // The same font places the real characters, so equal glyphs, faces and advances show that the
  // codes were translated before shaping.
  const auto characters = Place(*wingdings, u"●▪✔⌧", Shaping);
  EXPECT_EQ(placed.Glyphs.Indices, characters.Glyphs.Indices);
  EXPECT_EQ(placed.Glyphs.Faces, characters.Glyphs.Faces);
  EXPECT_EQ(placed.Dx, characters.Dx);
  for (const uint16_t glyph : placed.Glyphs.Indices) EXPECT_NE(glyph, 0);
  EXPECT_EQ(wingdings->GetShownText(codes), u"●▪✔⌧");
  EXPECT_EQ(wingdings->GetCharWidthFloat(u'l'), wingdings->GetCharWidthFloat(u'●'));

  const auto symbol = MakeFont(u"Symbol");
  // F062 is code 62, the letter b, so the plain and the shifted code together give alpha and beta.
  EXPECT_EQ(Place(*symbol, u"a\xF062", Shaping).Glyphs.Indices, Place(*symbol, u"αβ", Shaping).Glyphs.Indices);

  const auto sans = MakeFont(u"Liberation Sans");
  // A font that is not a symbol font returns its text unchanged, even the codes in the symbol
  // area.
  EXPECT_EQ(sans->GetShownText(codes), codes);
  EXPECT_NE(Place(*sans, u"l", Shaping).Glyphs.Indices, Place(*sans, u"●", Shaping).Glyphs.Indices);
}

// East Asian text in a Latin font: its characters, the punctuation among them too,
// are placed in the one face of the test set that has them (tests/fonts/cjk), a full
// em each, and the Latin letters around them stay in the font's own face.
TEST(PlatformFonts, EastAsianTextTheFontLacksIsPlacedInAFaceThatHasIt) {
  struct TCase {
    std::u16string Font;
    std::u16string Text;
    std::vector<std::pair<int32_t, bool>> Faces;  // each face's first glyph, and whether it is the East Asian one
  };
  // The first text has no Latin letter, so one East Asian run starts at glyph 0. In the second the
  // run covers glyphs 1 and 2, and the font's own face returns at 3.
  const TCase cases[] = {
      {u"Times New Roman", u"東京、日本語テスト。", {{0, true}}},
      {u"Arial", u"a中文b", {{0, false}, {1, true}, {3, false}}},
      {u"Courier New", u"x漢字かな", {{0, false}, {1, true}}},
  };
  for (const auto& test : cases) {
    const auto font = MakeFont(test.Font);
    const auto placed = Place(*font, test.Text, Shaping);
    const std::string name = Utf16ToUtf8(test.Text);
    // One glyph per character is what allows Dx to be indexed by glyph further down.
    ASSERT_EQ(placed.Glyphs.Count(), test.Text.size()) << name;
    for (const uint16_t glyph : placed.Glyphs.Indices) EXPECT_NE(glyph, 0) << name;
    ASSERT_EQ(placed.Glyphs.Faces.size(), test.Faces.size()) << name;
    for (size_t i = 0; i < test.Faces.size(); ++i) {
      const TdxGlyphFace& face = placed.Glyphs.Faces[i];
      EXPECT_EQ(face.FirstGlyph, test.Faces[i].first) << name << " " << i;
      if (!test.Faces[i].second) {
        EXPECT_EQ(face.File, font->GetFontFile()) << name << " " << i;
        continue;
      }
      EXPECT_EQ(std::filesystem::path(face.File.Path).filename(), "CjkSample-Regular.ttf") << name << " " << i;
      // A run ends where the next one starts, and the last one at the number of glyphs.
      const size_t end = i + 1 < test.Faces.size() ? size_t(test.Faces[i + 1].first) : placed.Glyphs.Count();
      for (size_t glyph = size_t(face.FirstGlyph); glyph < end; ++glyph) {
        EXPECT_EQ(placed.Glyphs.Advances[glyph], DesignEm) << name << " " << glyph;
        EXPECT_EQ(placed.Dx[glyph], DesignEm) << name << " " << glyph;
      }
    }
  }
}

// Arabic in a font without it: shaped right to left in the face that has it,
// its letters joined (no glyph the isolated form), glyphs in drawing order.
TEST(PlatformFonts, ArabicIsShapedJoinedRightToLeft) {
  // The letters are stored in reading order, the first one read at index 0.
  const std::u16string word = u"\u0628\u064A\u062A";  // "bayt"
  const auto liberation = MakeFont(u"Liberation Sans");
  const auto placed = Place(*liberation, word, Shaping);
  ASSERT_EQ(placed.Glyphs.Count(), 3u);
  ASSERT_EQ(placed.Glyphs.Faces.size(), 1u);
  EXPECT_TRUE(std::filesystem::path(placed.Glyphs.Faces[0].File.Path).filename().string().starts_with("DejaVuSans"))
      << placed.Glyphs.Faces[0].File.Path;
  // Glyphs run from left to right, so the first glyph belongs to the last letter, at index 2.
  EXPECT_EQ(placed.Glyphs.Clusters, (std::vector<int32_t>{2, 1, 0}));
  // Each letter alone is its isolated form; in the word, its initial, medial and final forms.
  for (size_t i = 0; i < 3; ++i) {
    const auto alone = Place(*liberation, word.substr(i, 1), Shaping);
    ASSERT_EQ(alone.Glyphs.Count(), 1u);
    EXPECT_EQ(alone.Glyphs.Faces, placed.Glyphs.Faces);
    // Because of that reversed order, letter i is found at glyph 2 - i.
    EXPECT_NE(placed.Glyphs.Indices[2 - i], alone.Glyphs.Indices[0]) << i;
  }
}

TEST(PlatformFonts, MaxExtentCountsWholeClusters) {
  struct TCase {
    const char16_t* Family;
    std::u16string Text;
    int32_t MaxExtent;
    int32_t Fit;
    int32_t Width;
  };
  // The limit is inclusive. Kerned, "AV" measures 1214 + 1366 = 2580, so 2579 fits one character
  // and 2580 fits both. In "xfi" the ligature is one cluster of 1290 after an x of 1212, so the
  // fit goes from 1 at 2501 straight to 3 at 2502.
  const TCase cases[] = {
      {u"Liberation Sans", u"AV", 1213, 0, 0},    {u"Liberation Sans", u"AV", 1214, 1, 1214},
      {u"Liberation Sans", u"AV", 2579, 1, 1214}, {u"Liberation Sans", u"AV", 2580, 2, 2580},
      {u"DejaVu Sans", u"xfi", 2501, 1, 1212},    {u"DejaVu Sans", u"xfi", 2502, 3, 2502},
  };
  for (const auto& test : cases) {
    // Works on a copy, since Shaping is constant and shared by the other tests.
    TdxCharacterPlacementOptions options = Shaping;
    const auto placed =
        Place(*MakeFont(test.Family), test.Text, options.Include(TdxCharacterPlacementOption::MaxExtent), test.MaxExtent);
    EXPECT_EQ(placed.Placement.MaxFit, test.Fit) << test.MaxExtent;
    EXPECT_EQ(placed.Placement.Width, test.Width) << test.MaxExtent;
  }
}

TEST(PlatformFonts, AnEmptyTextHasNoExtent) {
  TdxCharacterPlacement placement;
  MakeFont(u"Arial")->GetCharacterPlacement(u"", Shaping, 0, placement);
  EXPECT_EQ(placement.Width, 0);
  // Even the height is 0 for an empty text, not the height of the font.
  EXPECT_EQ(placement.Height, 0);
  EXPECT_EQ(placement.GlyphCount, 0);
  EXPECT_EQ(placement.MaxFit, 0);
}

TEST(PlatformFonts, ShortPlacementArraysAreRefused) {
  // One entry for two characters: the call has to throw instead of writing past the end or filling
  // the array partly.
  std::vector<int32_t> dx(1);
  TdxCharacterPlacement placement;
  placement.Dx = dx;
  EXPECT_THROW(MakeFont(u"Arial")->GetCharacterPlacement(u"AV", Shaping, 0, placement), EPlatformArgument);
}

TEST(PlatformFonts, CharacterWidthsAndGlyphs) {
  const auto font = MakeFont(u"Liberation Sans");
  // This is the advance of the character alone, the same 1366 that an unkerned placement gives it.
  EXPECT_FLOAT_EQ(font->GetCharWidthFloat(u'A'), 1366);
  EXPECT_FLOAT_EQ(font->GetCharWidthFloat(u'0'), 1139);
  std::array<uint16_t, 3> glyphs{};
  font->GetGlyphIndices(u"AV\u4E00", glyphs);
  // A character the font lacks keeps its place in the array with glyph 0, so the indices still
  // line up with the text.
  EXPECT_EQ(glyphs, (std::array<uint16_t, 3>{36, 57, 0}));
}

TEST(PlatformFonts, CoverageComesInAscendingRanges) {
  // A range holds Count characters from First on, so First + Count is already outside it.
  auto covers = [](const std::vector<TdxGlyphRange>& ARanges, char16_t ACharacter) {
    return std::any_of(ARanges.begin(), ARanges.end(), [&](const TdxGlyphRange& ARange) {
      return ARange.First <= ACharacter && ACharacter < ARange.First + ARange.Count;
    });
  };
  const auto liberation = MakeFont(u"Liberation Sans")->GetFontUnicodeRanges();
  ASSERT_FALSE(liberation.empty());
  EXPECT_EQ(liberation.front().First, u' ');
  EXPECT_EQ(liberation.front().Count, 95u);  // U+0020..U+007E
  // The comparison is strict, so the ranges neither overlap nor touch: at least one uncovered code
  // lies between two of them, and neighbours are merged into one.
  for (size_t i = 1; i < liberation.size(); ++i)
    EXPECT_GT(liberation[i].First, liberation[i - 1].First + liberation[i - 1].Count);
  EXPECT_TRUE(covers(liberation, u'\u05D0'));
  // The Lao letter is missing here but present in DejaVu Sans, so the ranges describe the font
  // itself and not the faces that could stand in for it.
  EXPECT_FALSE(covers(liberation, u'\u0E81'));
  EXPECT_TRUE(covers(MakeFont(u"DejaVu Sans")->GetFontUnicodeRanges(), u'\u0E81'));
}

TEST(PlatformFonts, SelectionRestoresThePreviousFont) {
  TdxFontDC dc;
  const auto first = MakeFont(u"Arial");
  dc.SelectFont(first);
  {
    // The object needs a name: an unnamed temporary would be destroyed at the end of the
    // statement, and the old font would be back before the check.
    const TdxFontSelection selection(dc, MakeFont(u"Cambria"));
    EXPECT_NE(dc.Font(), first);
  }
  EXPECT_EQ(dc.Font(), first);
}

}  // namespace
