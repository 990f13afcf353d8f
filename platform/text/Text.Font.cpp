// Fonts on FreeType (metrics, signature, raw tables) and HarfBuzz (shaping).
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.SymbolFonts.h"
#include "platform/text/Text.Internal.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace velmo::text {
namespace {

// One FreeType library; faces are opened and closed under its lock. Faces keep
// it alive, so it outlives the last font whatever the order of shutdown.
class TFreeType {
public:
  static std::shared_ptr<TFreeType> Get() {
    static const std::shared_ptr<TFreeType> library(new TFreeType);
    return library;
  }
  ~TFreeType() { FT_Done_FreeType(FLibrary); }

  FT_Face OpenFace(const std::string& APath, int32_t AIndex) {
    std::lock_guard lock(FLock);
    FT_Face face = nullptr;
    return FT_New_Face(FLibrary, APath.c_str(), AIndex, &face) == 0 ? face : nullptr;
  }
  void CloseFace(FT_Face AFace) {
    std::lock_guard lock(FLock);
    FT_Done_Face(AFace);
  }

private:
  TFreeType() { FT_Init_FreeType(&FLibrary); }
  FT_Library FLibrary = nullptr;
  std::mutex FLock;
};

bool HasSymbolCharMap(FT_Face AFace) {
  for (int i = 0; i < AFace->num_charmaps; ++i)
    if (AFace->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) return true;
  return false;
}

// One face of a font file, shared by every font made from it. The unscaled
// tables are copied when it opens; the raw-table reads share the FreeType face
// under a lock, while HarfBuzz shapes on its own face object without one.
class TSharedFace {
public:
  // The open faces by file and index, kept while some font uses them.
  struct TCache {
    std::mutex Lock;
    std::map<std::pair<std::string, int32_t>, std::weak_ptr<TSharedFace>> Faces;
  };
  static TCache& Cache() {
    static TCache cache;
    return cache;
  }

  static std::shared_ptr<TSharedFace> Open(const std::string& APath, int32_t AIndex) {
    TCache& cache = Cache();
    std::lock_guard guard(cache.Lock);
    auto& slot = cache.Faces[{APath, AIndex}];
    if (auto face = slot.lock()) return face;
    auto face = std::make_shared<TSharedFace>(APath, AIndex);
    if (!face->FFace || !face->HbFace) return nullptr;
    slot = face;
    return face;
  }

  TSharedFace(const std::string& APath, int32_t AIndex) : FFreeType(TFreeType::Get()) {
    FFace = FFreeType->OpenFace(APath, AIndex);
    if (!FFace || !FT_IS_SFNT(FFace)) return;
    ReadTables();
    if (hb_blob_t* blob = hb_blob_create_from_file_or_fail(APath.c_str())) {
      HbFace = hb_face_create(blob, static_cast<unsigned>(AIndex));
      hb_blob_destroy(blob);
    }
  }
  ~TSharedFace() {
    if (HbFace) hb_face_destroy(HbFace);
    if (FFace) FFreeType->CloseFace(FFace);
  }
  TSharedFace(const TSharedFace&) = delete;
  TSharedFace& operator=(const TSharedFace&) = delete;

  int32_t LoadTable(uint32_t ATable, uint32_t AOffset, std::span<uint8_t> ABuffer) const {
    std::lock_guard lock(FLock);
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(FFace, ATable, 0, nullptr, &size) != 0) return FontDataError;
    if (ABuffer.empty()) return static_cast<int32_t>(size);
    if (AOffset >= size) return FontDataError;
    FT_ULong count = std::min<FT_ULong>(ABuffer.size(), size - AOffset);
    if (FT_Load_Sfnt_Table(FFace, ATable, AOffset, ABuffer.data(), &count) != 0) return FontDataError;
    return static_cast<int32_t>(count);
  }

  hb_face_t* HbFace = nullptr;
  uint16_t UnitsPerEm = 0;
  bool IsSymbol = false;
  bool HasOS2 = false;
  TT_OS2 OS2{};
  TT_HoriHeader Hhea{};
  TT_Postscript Post{};

private:
  void ReadTables() {
    UnitsPerEm = FFace->units_per_EM;
    IsSymbol = HasSymbolCharMap(FFace);
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
      OS2 = *os2;
      HasOS2 = true;
    }
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_HHEA))) Hhea = *hhea;
    if (auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_POST))) Post = *post;
  }

  std::shared_ptr<TFreeType> FFreeType;
  FT_Face FFace = nullptr;
  mutable std::mutex FLock;
};

// One shaped glyph: its advance in 26.6 units, the first code unit of its
// cluster and the face it comes from (0: the font's own, k: its k-th stand-in).
struct TShapedGlyph {
  uint32_t Glyph;
  uint32_t Cluster;
  int32_t Advance;
  uint32_t Face;
};

// The per-thread scratch of shaping: the buffers and the per-character arrays
// are reused, so placing characters allocates only when a text is longer than
// any before it on that thread.
struct TShapeScratch {
  TShapeScratch() : Buffer(hb_buffer_create()) {}
  ~TShapeScratch() {
    hb_buffer_destroy(Buffer);
    hb_buffer_destroy(StandInBuffer);
  }
  hb_buffer_t* Buffer;
  hb_buffer_t* StandInBuffer = hb_buffer_create();
  std::vector<TShapedGlyph> Glyphs, Replaced;
  std::vector<int32_t> Advances, Pens, Dx, CaretPos;
  std::vector<uint8_t> Starts;
};
TShapeScratch& Scratch() {
  thread_local TShapeScratch scratch;
  return scratch;
}

std::span<int32_t> ArrayFor(std::span<int32_t> AGiven, std::vector<int32_t>& AScratch, size_t ACount) {
  if (!AGiven.empty()) {
    if (AGiven.size() < ACount) throw EPlatformArgument(u"The placement array is shorter than the text");
    return AGiven;
  }
  if (AScratch.size() < ACount) AScratch.resize(ACount);
  return {AScratch.data(), ACount};
}

// 26.6 fixed point to whole units, halves away from zero.
int32_t RoundPosition(int32_t AValue) { return AValue >= 0 ? (AValue + 32) >> 6 : -((32 - AValue) >> 6); }

// The script a stand-in face is chosen for. The East Asian scripts one text mixes
// count as one, so that such a text keeps one face.
uint32_t StandInScriptOf(char32_t ACharacter) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), ACharacter);
  switch (script) {
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO:
      return HB_SCRIPT_HAN;
    default:
      return script;
  }
}

// Punctuation, digits and marks that any script uses: they stay in the face of
// the characters around them where it has them.
bool IsOfEveryScript(char32_t ACharacter) {
  const uint32_t script = StandInScriptOf(ACharacter);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

constexpr hb_tag_t KerningTag = HB_TAG('k', 'e', 'r', 'n');
constexpr hb_tag_t LigaturesTag = HB_TAG('l', 'i', 'g', 'a');
constexpr hb_tag_t ContextualLigaturesTag = HB_TAG('c', 'l', 'i', 'g');

hb_feature_t Feature(hb_tag_t ATag, bool AOn) {
  return {ATag, AOn ? 1u : 0u, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// A fixed language: measurements must not follow the process locale. Looked up once,
// languages are interned for the process's life.
hb_language_t ShapingLanguage() {
  static const hb_language_t language = hb_language_from_string("und", -1);
  return language;
}

class TTextFont final : public IdxPlatformFont {
public:
  // ASymbolCharacters: the codes of the symbol font the request names, which this face stands in for.
  TTextFont(std::shared_ptr<TSharedFace> AFace, TMatchedFace&& AMatch, const TdxFontRequest& ARequest,
            const TdxSymbolFontCharacters* ASymbolCharacters = nullptr)
      : FFace(std::move(AFace)), FSymbolCharacters(ASymbolCharacters), FFile{std::move(AMatch.Path), AMatch.Index},
        FFaceName(std::move(AMatch.FaceName)), FCoverage(std::move(AMatch.Coverage)),
        FEmHeight(std::max(1.0f, ARequest.EmHeight)),
        FScale(double(FEmHeight) / std::max<uint16_t>(1, FFace->UnitsPerEm)), FCharset(ChooseCharset(ARequest.Charset)),
        FFont(hb_font_create(FFace->HbFace)), FRequest(ARequest) {
    const auto scale = static_cast<int>(std::lround(double(FEmHeight) * 64));
    hb_font_set_scale(FFont, scale, scale);
    hb_font_make_immutable(FFont);
    FTextMetric = CalculateTextMetric();
  }
  ~TTextFont() override { hb_font_destroy(FFont); }
  TTextFont(const TTextFont&) = delete;
  TTextFont& operator=(const TTextFont&) = delete;

  std::u16string GetTextFace() const override { return FFaceName; }
  TdxTextMetric GetTextMetrics() const override { return FTextMetric; }
  float GetEmHeight() const override { return FEmHeight; }
  TdxFontFile GetFontFile() const override { return FFile; }
  std::u16string GetShownText(std::u16string_view AText) const override {
    return FSymbolCharacters ? FSymbolCharacters->Text(AText) : std::u16string(AText);
  }

  bool GetOutlineTextMetrics(TdxOutlineTextMetric& AMetric) const override {
    if (!FFace->HasOS2) return false;
    const TT_OS2& os2 = FFace->OS2;
    std::copy(std::begin(os2.panose), std::end(os2.panose), AMetric.Panose.begin());
    AMetric.Selection = os2.fsSelection;
    AMetric.EmSquare = FFace->UnitsPerEm;
    AMetric.Ascent = Scale(os2.sTypoAscender);
    AMetric.Descent = Scale(os2.sTypoDescender);
    AMetric.LineGap = Scale(os2.sTypoLineGap);
    AMetric.SubscriptSize = {Scale(os2.ySubscriptXSize), Scale(os2.ySubscriptYSize)};
    AMetric.SubscriptOffset = {Scale(os2.ySubscriptXOffset), Scale(os2.ySubscriptYOffset)};
    AMetric.SuperscriptSize = {Scale(os2.ySuperscriptXSize), Scale(os2.ySuperscriptYSize)};
    AMetric.SuperscriptOffset = {Scale(os2.ySuperscriptXOffset), Scale(os2.ySuperscriptYOffset)};
    AMetric.StrikeoutSize = Scale(os2.yStrikeoutSize);
    AMetric.StrikeoutPosition = Scale(os2.yStrikeoutPosition);
    AMetric.UnderscoreSize = Scale(FFace->Post.underlineThickness);
    AMetric.UnderscorePosition = Scale(FFace->Post.underlinePosition);
    return true;
  }

  int32_t GetFontData(uint32_t ATable, uint32_t AOffset, std::span<uint8_t> ABuffer) const override {
    return FFace->LoadTable(ATable, AOffset, ABuffer);
  }

  uint8_t GetTextCharsetInfo(TdxFontSignature* ASignature) const override {
    if (ASignature) *ASignature = Signature();
    return FFace->HasOS2 ? FCharset : TdxFontCharsets::Default;
  }

  std::vector<TdxGlyphRange> GetFontUnicodeRanges() const override {
    std::vector<TdxGlyphRange> ranges;
    if (!FCoverage) return ranges;
    FcChar32 map[FC_CHARSET_MAP_SIZE];
    FcChar32 next;
    for (FcChar32 base = FcCharSetFirstPage(FCoverage.get(), map, &next); base != FC_CHARSET_DONE && base <= 0xFFFF;
         base = FcCharSetNextPage(FCoverage.get(), map, &next))
      AppendPage(base, map, ranges);
    return ranges;
  }

  void GetCharacterPlacement(std::u16string_view AText, TdxCharacterPlacementOptions AOptions, int32_t AMaxExtent,
                             TdxCharacterPlacement& AResults) const override {
    std::u16string shown;
    if (FSymbolCharacters && FSymbolCharacters->Changes(AText)) AText = shown = FSymbolCharacters->Text(AText);
    const size_t count = AText.size();
    TShapeScratch& scratch = Scratch();
    const std::span<int32_t> dx = ArrayFor(AResults.Dx, scratch.Dx, count);
    const std::span<int32_t> caret = ArrayFor(AResults.CaretPos, scratch.CaretPos, count);
    Shape(AText, AOptions, scratch.Buffer, 0, 0, scratch.Glyphs);
    if (!FFace->IsSymbol) PlaceMissingInStandIns(AText, AOptions, scratch);
    PlaceClusters(scratch, count, dx, caret, !AOptions.Contains(TdxCharacterPlacementOption::UseKerning));
    if (AResults.Glyphs) FillGlyphs(scratch, *AResults.Glyphs);
    size_t fit = 0;
    int32_t extent = 0;
    const bool limited = AOptions.Contains(TdxCharacterPlacementOption::MaxExtent);
    for (; fit < count && (!limited || extent + dx[fit] <= AMaxExtent); ++fit) extent += dx[fit];
    AResults.Width = extent;
    AResults.Height = count ? FTextMetric.Height : 0;
    AResults.GlyphCount = static_cast<int32_t>(scratch.Glyphs.size());
    AResults.MaxFit = static_cast<int32_t>(fit);
  }

  float GetCharWidthFloat(char16_t ACharacter) const override {
    return hb_font_get_glyph_h_advance(FFont, NominalGlyph(ACharacter)) / 64.0f;
  }

  void GetGlyphIndices(std::u16string_view AText, std::span<uint16_t> AGlyphs) const override {
    const size_t count = std::min(AText.size(), AGlyphs.size());
    for (size_t i = 0; i < count; ++i) AGlyphs[i] = static_cast<uint16_t>(NominalGlyph(AText[i]));
  }

private:
  int32_t Scale(double AValue) const { return static_cast<int32_t>(std::lround(AValue * FScale)); }

  hb_codepoint_t NominalGlyph(char16_t ACharacter) const {
    hb_codepoint_t glyph = 0;
    if (FSymbolCharacters) ACharacter = FSymbolCharacters->Character(ACharacter);
    return hb_font_get_nominal_glyph(FFont, ACharacter, &glyph) ? glyph : 0;
  }

  // The Windows ascent and descent where the font gives them, else the
  // horizontal header's; the external leading is the line gap left over.
  TdxTextMetric CalculateTextMetric() const {
    const TT_OS2& os2 = FFace->OS2;
    const TT_HoriHeader& hhea = FFace->Hhea;
    const bool windows = FFace->HasOS2 && (os2.usWinAscent || os2.usWinDescent);
    const double ascent = windows ? os2.usWinAscent : hhea.Ascender;
    const double descent = windows ? os2.usWinDescent : -hhea.Descender;
    TdxTextMetric metric;
    metric.Ascent = Scale(ascent);
    metric.Descent = Scale(descent);
    metric.Height = metric.Ascent + metric.Descent;
    metric.InternalLeading = metric.Height - static_cast<int32_t>(std::lround(FEmHeight));
    metric.ExternalLeading = Scale(std::max(0.0, hhea.Line_Gap - ((ascent + descent) - (hhea.Ascender - hhea.Descender))));
    return metric;
  }

  TdxFontSignature Signature() const {
    TdxFontSignature signature;
    if (!FFace->HasOS2) return signature;
    const TT_OS2& os2 = FFace->OS2;
    signature.UnicodeSubsetBits = {static_cast<uint32_t>(os2.ulUnicodeRange1), static_cast<uint32_t>(os2.ulUnicodeRange2),
                                   static_cast<uint32_t>(os2.ulUnicodeRange3), static_cast<uint32_t>(os2.ulUnicodeRange4)};
    signature.CodePageBits = {static_cast<uint32_t>(os2.ulCodePageRange1), static_cast<uint32_t>(os2.ulCodePageRange2)};
    return signature;
  }

  // A symbol font keeps the symbol set. Otherwise the set asked for, then that
  // of the ANSI code page, then the Western one, then the first the font
  // supports; a font without code-page bits supports the Western set.
  uint8_t ChooseCharset(uint8_t ARequested) const {
    if (FFace->IsSymbol) return TdxFontCharsets::Symbol;
    const uint32_t bits = FFace->HasOS2 && FFace->OS2.version >= 1 ? FFace->OS2.ulCodePageRange1 : 1;
    auto supports = [bits](uint8_t ACharset) {
      return std::any_of(CodePageCharsets.begin(), CodePageCharsets.end(), [&](const TdxCodePageCharset& AEntry) {
        return AEntry.Charset == ACharset && (bits >> AEntry.SignatureBit & 1);
      });
    };
    for (uint8_t candidate : {ARequested, CharsetOfCodePage(GetAnsiCodePage()), TdxFontCharsets::Ansi})
      if (candidate != TdxFontCharsets::Default && supports(candidate)) return candidate;
    for (const auto& entry : CodePageCharsets)
      if (bits >> entry.SignatureBit & 1) return entry.Charset;
    return TdxFontCharsets::Ansi;
  }

  static void AppendPage(FcChar32 ABase, const FcChar32* AMap, std::vector<TdxGlyphRange>& ARanges) {
    for (unsigned bit = 0; bit < 256; ++bit) {
      if (!(AMap[bit / 32] >> (bit % 32) & 1)) continue;
      const auto character = static_cast<char16_t>(ABase + bit);
      if (!ARanges.empty() && ARanges.back().First + ARanges.back().Count == character)
        ++ARanges.back().Count;
      else
        ARanges.push_back({character, 1});
    }
  }

  // Appends the glyphs of AText to AGlyphs, their clusters counted from AFirst.
  void Shape(std::u16string_view AText, TdxCharacterPlacementOptions AOptions, hb_buffer_t* ABuffer, uint32_t AFirst,
             uint32_t AFaceIndex, std::vector<TShapedGlyph>& AGlyphs, bool AAppend = false) const {
    hb_buffer_clear_contents(ABuffer);
    hb_buffer_add_utf16(ABuffer, reinterpret_cast<const uint16_t*>(AText.data()), static_cast<int>(AText.size()), 0,
                        static_cast<int>(AText.size()));
    // Every character its own caret stop, combining marks included.
    hb_buffer_set_cluster_level(ABuffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_language(ABuffer, ShapingLanguage());
    hb_buffer_guess_segment_properties(ABuffer);
    const bool ligate = AOptions.Contains(TdxCharacterPlacementOption::Ligate);
    const hb_feature_t features[] = {Feature(KerningTag, AOptions.Contains(TdxCharacterPlacementOption::UseKerning)),
                                     Feature(LigaturesTag, ligate), Feature(ContextualLigaturesTag, ligate)};
    hb_shape(FFont, ABuffer, features, std::size(features));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(ABuffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(ABuffer, nullptr);
    if (!AAppend) AGlyphs.clear();
    for (unsigned i = 0; i < count; ++i)
      AGlyphs.push_back({infos[i].codepoint, infos[i].cluster + AFirst, positions[i].x_advance, AFaceIndex});
  }

  // Each run of glyphs the font lacks is shaped anew in the faces that have its
  // characters; what no installed face has stays the font's missing glyph.
  void PlaceMissingInStandIns(std::u16string_view AText, TdxCharacterPlacementOptions AOptions,
                              TShapeScratch& AScratch) const {
    std::vector<TShapedGlyph>& glyphs = AScratch.Glyphs;
    if (std::none_of(glyphs.begin(), glyphs.end(), [](const TShapedGlyph& AGlyph) { return AGlyph.Glyph == 0; })) return;
    std::vector<TShapedGlyph>& result = AScratch.Replaced;
    result.clear();
    for (size_t i = 0; i < glyphs.size();) {
      if (glyphs[i].Glyph != 0) {
        result.push_back(glyphs[i++]);
        continue;
      }
      size_t end = i;
      uint32_t first = glyphs[i].Cluster, last = first;
      for (; end < glyphs.size() && glyphs[end].Glyph == 0; ++end) {
        first = std::min(first, glyphs[end].Cluster);
        last = std::max(last, glyphs[end].Cluster);
      }
      const size_t from = result.size();
      PlaceInStandIns(AText, AOptions, first, ClusterEnd(glyphs, last, AText.size()), AScratch);
      // Right to left the pieces of the run stand in reverse order.
      if (glyphs[i].Cluster > glyphs[end - 1].Cluster) ReversePieces(result, from);
      i = end;
    }
    glyphs.swap(result);
  }

  // The end of the cluster starting at ACluster: the next cluster's start.
  static uint32_t ClusterEnd(const std::vector<TShapedGlyph>& AGlyphs, uint32_t ACluster, size_t ALength) {
    uint32_t end = static_cast<uint32_t>(ALength);
    for (const TShapedGlyph& glyph : AGlyphs)
      if (glyph.Cluster > ACluster) end = std::min(end, glyph.Cluster);
    return end;
  }

  // Pieces of consecutive characters that one face has, each shaped in it.
  void PlaceInStandIns(std::u16string_view AText, TdxCharacterPlacementOptions AOptions, uint32_t AFirst,
                       uint32_t AEnd, TShapeScratch& AScratch) const {
    for (uint32_t start = AFirst; start < AEnd;) {
      const auto [face, font] = StandInFor(CodePointAt(AText, start));
      uint32_t end = NextCharacter(AText, start);
      for (char32_t next; end < AEnd && font && font->Covers(next = CodePointAt(AText, end)) &&
                          (IsOfEveryScript(next) || StandInFor(next).first == face);)
        end = NextCharacter(AText, end);
      const TTextFont& shaper = font ? *font : *this;
      shaper.Shape(AText.substr(start, end - start), AOptions, AScratch.StandInBuffer, start, face, AScratch.Replaced,
                   true);
      start = end;
    }
  }

  // Puts the pieces appended from AFrom (each ascending in its clusters' first
  // character) in reverse order, keeping the order within each piece.
  static void ReversePieces(std::vector<TShapedGlyph>& AGlyphs, size_t AFrom) {
    std::vector<TShapedGlyph> pieces(AGlyphs.begin() + static_cast<std::ptrdiff_t>(AFrom), AGlyphs.end());
    AGlyphs.resize(AFrom);
    for (size_t end = pieces.size(); end > 0;) {
      size_t start = end - 1;
      while (start > 0 && pieces[start - 1].Face == pieces[end - 1].Face) --start;
      AGlyphs.insert(AGlyphs.end(), pieces.begin() + static_cast<std::ptrdiff_t>(start),
                     pieces.begin() + static_cast<std::ptrdiff_t>(end));
      end = start;
    }
  }

  static char32_t CodePointAt(std::u16string_view AText, uint32_t AIndex) {
    const char16_t unit = AText[AIndex];
    if (unit >= 0xD800 && unit < 0xDC00 && AIndex + 1 < AText.size() && AText[AIndex + 1] >= 0xDC00 &&
        AText[AIndex + 1] < 0xE000)
      return 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (AText[AIndex + 1] - 0xDC00);
    return unit;
  }
  static uint32_t NextCharacter(std::u16string_view AText, uint32_t AIndex) {
    return AIndex + (CodePointAt(AText, AIndex) > 0xFFFF ? 2 : 1);
  }

  bool Covers(char32_t ACharacter) const { return FCoverage && FcCharSetHasChar(FCoverage.get(), ACharacter); }

  // The face standing in for the font at ACharacter, by its index from 1 and
  // kept for the font's life; index 0 and null when no installed face has it.
  std::pair<uint32_t, std::shared_ptr<const TTextFont>> StandInFor(char32_t ACharacter) const {
    std::lock_guard lock(FStandInLock);
    const auto known = FStandInOf.find(ACharacter);
    if (known != FStandInOf.end())
      return {known->second, known->second ? FStandIns[known->second - 1] : nullptr};
    uint32_t index = 0;
    TMatchedFace match;
    if (MatchFallbackFace(FRequest, ACharacter, StandInScriptOf(ACharacter), match) && match.Path != FFile.Path) {
      const auto same = std::find_if(FStandIns.begin(), FStandIns.end(),
                                     [&](const auto& AFont) { return AFont->FFile.Path == match.Path; });
      if (same == FStandIns.end()) {
        if (auto face = TSharedFace::Open(match.Path, match.Index)) {
          FStandIns.push_back(std::make_shared<const TTextFont>(std::move(face), std::move(match), FRequest));
          index = static_cast<uint32_t>(FStandIns.size());
        }
      } else {
        index = static_cast<uint32_t>(same - FStandIns.begin()) + 1;
      }
    }
    FStandInOf.emplace(ACharacter, index);
    return {index, index ? FStandIns[index - 1] : nullptr};
  }

  TdxFontFile FileOfFace(uint32_t AFace) const {
    std::lock_guard lock(FStandInLock);
    return AFace ? FStandIns[AFace - 1]->FFile : FFile;
  }

  // The glyphs with whole advances: each glyph ends where the exact pen, from its
  // cluster's place, rounds to, so a cluster's glyphs add up to its Dx.
  void FillGlyphs(const TShapeScratch& AScratch, TdxPlacedGlyphs& AResult) const {
    AResult.Clear();
    const std::vector<TShapedGlyph>& glyphs = AScratch.Glyphs;
    int32_t pen = 0;
    bool standIns = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const TShapedGlyph& glyph = glyphs[i];
      if (i == 0 || glyph.Cluster != glyphs[i - 1].Cluster) pen = AScratch.Pens[glyph.Cluster];
      AResult.Indices.push_back(static_cast<uint16_t>(glyph.Glyph));
      AResult.Advances.push_back(RoundPosition(pen + glyph.Advance) - RoundPosition(pen));
      AResult.Clusters.push_back(static_cast<int32_t>(glyph.Cluster));
      pen += glyph.Advance;
      if (i == 0 ? glyph.Face != 0 : glyph.Face != glyphs[i - 1].Face) {
        AResult.Faces.push_back({static_cast<int32_t>(i), FileOfFace(glyph.Face)});
        standIns = true;
      }
    }
    if (!standIns) return;
    if (AResult.Faces.front().FirstGlyph != 0) AResult.Faces.insert(AResult.Faces.begin(), {0, FFile});
  }

  // The advance of a cluster goes to its first character, in whole units; the
  // other characters of the cluster get none and its caret position. The pen is
  // kept exact and rounded where each cluster ends, so rounding errors do not add
  // up along the text. Unkerned (AWholeClusters) each cluster is placed as if alone,
  // its own advance rounded: the text is as wide as its characters one by one.
  static void PlaceClusters(TShapeScratch& AScratch, size_t ACount, std::span<int32_t> ADx, std::span<int32_t> ACaret,
                            bool AWholeClusters) {
    AScratch.Advances.assign(ACount, 0);
    AScratch.Starts.assign(ACount, 0);
    AScratch.Pens.assign(ACount, 0);
    for (const TShapedGlyph& glyph : AScratch.Glyphs) {
      AScratch.Advances[glyph.Cluster] += glyph.Advance;
      AScratch.Starts[glyph.Cluster] = 1;
    }
    int32_t pen = 0;
    for (size_t i = 0; i < ACount; ++i) {
      const bool start = AScratch.Starts[i] || i == 0;
      AScratch.Pens[i] = pen;
      ADx[i] = start ? RoundPosition(pen + AScratch.Advances[i]) - RoundPosition(pen) : 0;
      ACaret[i] = start ? RoundPosition(pen) : ACaret[i - 1];
      pen += AScratch.Advances[i];
      if (AWholeClusters) pen = RoundPosition(pen) * 64;
    }
  }

  std::shared_ptr<TSharedFace> FFace;
  const TdxSymbolFontCharacters* FSymbolCharacters;
  TdxFontFile FFile;
  std::u16string FFaceName;
  TCharSetPtr FCoverage;
  float FEmHeight;
  double FScale;
  uint8_t FCharset;
  hb_font_t* FFont;
  TdxTextMetric FTextMetric;
  TdxFontRequest FRequest;
  mutable std::mutex FStandInLock;
  mutable std::vector<std::shared_ptr<const TTextFont>> FStandIns;
  mutable std::map<char32_t, uint32_t> FStandInOf;
};

}  // namespace
}  // namespace velmo::text

using namespace velmo::text;

void InitializeFontLayer() {
  LoadInstalledFaces();
  TFreeType::Get();
  TSharedFace::Cache();
}

TdxPlatformFontHandle CreatePlatformFont(const TdxFontRequest& ARequest) {
  TMatchedFace match;
  if (!MatchFace(ARequest, match)) return nullptr;
  auto face = TSharedFace::Open(match.Path, match.Index);
  if (!face) return nullptr;
  // A face with a symbol character map is the symbol font itself and maps its codes.
  const TdxSymbolFontCharacters* symbolCharacters =
      face->IsSymbol ? nullptr : TdxSymbolFontCharacters::Find(ARequest.FaceName);
  return std::make_shared<TTextFont>(std::move(face), std::move(match), ARequest, symbolCharacters);
}
