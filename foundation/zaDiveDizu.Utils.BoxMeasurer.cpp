/*
 * Measures text by shaping it with a platform font. MeasureText goes through a cache keyed by text
 * and font info address, and shapes only on a miss; character bounds and fitting lengths are
 * computed anew on each call. Whatever the path, the font has to be selected into the device
 * context before its Font() is read. Cache lookups take no lock, while additions are serialised by
 * one.
 */
#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"

#include "foundation/zaDiveDizu.Utils.LetterSpacing.h"

#include <utility>

namespace {

constexpr int32_t InitialCaretPosCount = 64;
// Shared by measuring, character bounds and fitting, so that all of them see the same kerning and
// ligatures.
const TdxCharacterPlacementOptions ShapingOptions{TdxCharacterPlacementOption::UseKerning,
                                                  TdxCharacterPlacementOption::Ligate};
// Shapes AText with AFontInfo's letter spacing in the advances of APlacement.
void PlaceSpacedCharacters(const IdxPlatformFont& AFont, std::u16string_view AText, const TdxFontInfo& AFontInfo,
                           TdxCharacterPlacement& APlacement) {
  TdxLetterSpacing::PlaceCharacters(AFont, AText, ShapingOptions, AFontInfo.LetterSpacing(), APlacement);
}

// Shaping costs the whole text's length, while a row takes a small part of a long box (a
// word without breaks is cut into boxes of thousands of characters, each shaped again for
// every row): the text is shaped in growing prefixes until the width ends inside one. A fit
// counts only some characters before the prefix's end, where a kerning pair or a ligature
// across the cut could still change the advances.
int32_t FindLengthToFitCore(const IdxPlatformFont& AFont, std::u16string_view AText, int32_t AMaxWidth) {
  constexpr size_t FirstPrefix = 256;
  constexpr size_t UnsettledTail = 32;
  TdxCharacterPlacementOptions options = ShapingOptions;
  options.Include(TdxCharacterPlacementOption::MaxExtent);
  // Prefixes grow as 256, 512, 1024 and so on. With 1000 characters, a fit of 224 in the first
  // prefix is accepted (224 + 32 = 256), but a fit of 230 is not, and 512 characters are shaped
  // next. The loop ends at the latest when the prefix is the whole text, which for an empty text
  // is the first round.
  for (size_t length = FirstPrefix;; length *= 2) {
    const std::u16string_view prefix = AText.substr(0, length);
    TdxCharacterPlacement placement;
    AFont.GetCharacterPlacement(prefix, options, AMaxWidth, placement);
    if (prefix.size() == AText.size() || static_cast<size_t>(placement.MaxFit) + UnsettledTail <= prefix.size())
      return placement.MaxFit;
  }
}

// The leading code units whose spaced advances stay within AMaxWidth.
int32_t FindSpacedLengthToFit(const IdxPlatformFont& AFont, std::u16string_view AText, const TdxFontInfo& AFontInfo,
                              int32_t AMaxWidth) {
  std::vector<int32_t> widths(AText.size());
  TdxCharacterPlacement placement;
  placement.Dx = widths;
  PlaceSpacedCharacters(AFont, AText, AFontInfo, placement);
  size_t fit = 0;
  // Stops before the first character that would cross the limit. Zero advances after a full row
  // still count: widths 10, 0, 5 with a limit of 10 give 2.
  for (int32_t extent = 0; fit < widths.size() && extent + widths[fit] <= AMaxWidth; ++fit) extent += widths[fit];
  return static_cast<int32_t>(fit);
}

}  // namespace

// ---------------------------------------------------------------------------

uint32_t TdxTextViewInfoCache::MurmurHash2(std::u16string_view AText) {
  constexpr uint32_t multiplier = 0x5BD1E995;
  auto mix = [](uint32_t AValue) {
    AValue *= multiplier;
    AValue ^= AValue >> 24;
    return AValue * multiplier;
  };
  // Seed 0, combined with the number of characters; the data are the code
  // units as little-endian bytes, so a 4-byte block is two characters.
  uint32_t hash = static_cast<uint32_t>(AText.size());
  size_t index = 0;
  // Comparing index + 1 with the size, rather than index with size - 1, avoids unsigned
  // wrap-around on an empty text.
  for (; index + 1 < AText.size(); index += 2)
    hash = (hash * multiplier) ^ mix(uint32_t(AText[index]) | uint32_t(AText[index + 1]) << 16);
  // An odd length leaves one code unit over: of three characters, the loop takes two and this step
  // the third.
  if (index < AText.size()) {
    hash ^= AText[index];
    hash *= multiplier;
  }
  hash ^= hash >> 13;
  hash *= multiplier;
  return hash ^ (hash >> 15);
}

uint32_t TdxTextViewInfoCache::CalculateHash(std::u16string_view AText, const TdxFontInfo* AFontInfo) {
  // The font info counts by address, not content, so equal infos at two addresses get separate
  // entries. Cutting the address to 32 bits can only cause hash collisions, which Find resolves by
  // comparing the full pointer and the text.
  const auto identity = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(AFontInfo));
  return (identity / 8) * 33 ^ MurmurHash2(AText);
}

TdxTextViewInfo* TdxTextViewInfoCache::Find(uint32_t AHash, std::u16string_view AText,
                                            const TdxFontInfo* AFontInfo) const {
  // The acquire load pairs with the release store in AddTextViewInfo, so a reader without the lock
  // sees a complete item, including its FNext.
  for (TItem* item = FTable[AHash % TableSize].load(std::memory_order_acquire); item; item = item->FNext)
    if (item->FHash == AHash && item->FFontInfo == AFontInfo && item->FText == AText) return &item->FTextViewInfo;
  return nullptr;
}

TdxTextViewInfo* TdxTextViewInfoCache::TryGetTextViewInfo(std::u16string_view AText,
                                                          const TdxFontInfo* AFontInfo) const {
  return Find(CalculateHash(AText, AFontInfo), AText, AFontInfo);
}

TdxTextViewInfo& TdxTextViewInfoCache::AddTextViewInfo(std::u16string_view AText, const TdxFontInfo* AFontInfo,
                                                       std::unique_ptr<TdxTextViewInfo> ATextInfo) {
  const uint32_t hash = CalculateHash(AText, AFontInfo);
  // Built before the lock is taken, to keep allocation and text copying out of the locked part.
  // ATextInfo must not be null; its content is moved out.
  auto item = std::make_unique<TItem>(TItem{hash, TdxString(AText), AFontInfo, std::move(*ATextInfo), nullptr});
  const std::lock_guard lock(FAddLock);
  // Another thread may have added the same text since the caller's lookup. Its entry wins and the
  // new item is discarded, so callers must use the returned reference.
  if (TdxTextViewInfo* existing = Find(hash, AText, AFontInfo)) return *existing;
  std::atomic<TItem*>& head = FTable[hash % TableSize];
  // The link to the old head must be set before the item is published, or a reader could lose the
  // rest of the chain.
  item->FNext = head.load(std::memory_order_relaxed);
  head.store(item.get(), std::memory_order_release);
  FCount.fetch_add(1, std::memory_order_relaxed);
  // From here the table owns the item, until Clear deletes it.
  return item.release()->FTextViewInfo;
}

void TdxTextViewInfoCache::Clear() {
  // Entries are deleted, so pointers and references handed out earlier end with this call. The
  // exchange moves on to FNext before the old item is destroyed.
  for (uint32_t i = 0; i < TableSize; ++i)
    for (TItem* item = FTable[i].exchange(nullptr); item;) delete std::exchange(item, item->FNext);
  FCount = 0;
}

int32_t TdxTextViewInfoCache::Count() const { return FCount.load(std::memory_order_relaxed); }

// ---------------------------------------------------------------------------

TdxCustomBoxMeasurer::TdxCustomBoxMeasurer()
    : FCaretPosBuffer(InitialCaretPosCount), FTextViewInfoCache(std::make_unique<TdxTextViewInfoCache>()) {}

TdxSize TdxCustomBoxMeasurer::MeasureText(std::u16string_view AText, const TdxFontInfo& AFontInfo) {
  if (const TdxTextViewInfo* cached = FTextViewInfoCache->TryGetTextViewInfo(AText, &AFontInfo)) return cached->Size();
  return FTextViewInfoCache->AddTextViewInfo(AText, &AFontInfo, CreateTextViewInfo(AText, AFontInfo)).Size();
}

TdxSize TdxCustomBoxMeasurer::MeasureText(TdxFontDC& ADC, std::u16string_view AText, const TdxFontInfo& AFontInfo) {
  // A hit returns without touching ADC; only a miss passes it on.
  if (const TdxTextViewInfo* cached = FTextViewInfoCache->TryGetTextViewInfo(AText, &AFontInfo)) return cached->Size();
  return FTextViewInfoCache->AddTextViewInfo(AText, &AFontInfo, CreateTextViewInfo(ADC, AText, AFontInfo)).Size();
}

std::unique_ptr<TdxTextViewInfo> TdxCustomBoxMeasurer::CreateTextViewInfoCore(TdxFontDC& ADC, std::u16string_view AText,
                                                                              const TdxFontInfo& AFontInfo) {
  const TdxFontSelection selection(ADC, AFontInfo.GdiFontHandle());
  const IdxPlatformFont& font = *ADC.Font();
  std::vector<int32_t> widths(AText.size());
  TdxPlacedGlyphs glyphs;
  TdxCharacterPlacement placement;
  placement.Dx = widths;
  placement.Glyphs = &glyphs;
  PlaceSpacedCharacters(font, AText, AFontInfo, placement);
  // Only the glyphs are replaced. The size and the advances still come from shaping, so the layout
  // stays the same.
  if (AFontInfo.UseGetGlyphIndices()) NominalGlyphs(font, AText, widths, glyphs);
  return std::make_unique<TdxTextViewInfo>(TdxSize{placement.Width, placement.Height}, std::move(widths),
                                           std::move(glyphs));
}

// One glyph a character, each with the character's advance.
void TdxCustomBoxMeasurer::NominalGlyphs(const IdxPlatformFont& AFont, std::u16string_view AText,
                                         const std::vector<int32_t>& AWidths, TdxPlacedGlyphs& AGlyphs) {
  AGlyphs.Clear();
  AGlyphs.Indices.resize(AText.size());
  AFont.GetGlyphIndices(AText, AGlyphs.Indices);
  AGlyphs.Advances = AWidths;
  // Each glyph belongs to the character at its own index, so the clusters run 0, 1, 2 and so on.
  for (size_t i = 0; i < AText.size(); ++i) AGlyphs.Clusters.push_back(static_cast<int32_t>(i));
}

std::vector<TdxRect> TdxCustomBoxMeasurer::MeasureCharactersBounds(TdxFontDC& ADC, std::u16string_view AText,
                                                                   const TdxFontInfo& AFontInfo, const TdxRect& ABounds) {
  if (AText.empty()) return {};
  const TdxFontSelection selection(ADC, AFontInfo.GdiFontHandle());
  TdxCharacterPlacement placement;
  // The shared buffer may be longer than the text; cutting it to the text's length gives exactly
  // one rectangle per character later.
  placement.CaretPos = GetCaretPosBuffer(static_cast<int32_t>(AText.size())).first(AText.size());
  PlaceSpacedCharacters(*ADC.Font(), AText, AFontInfo, placement);
  std::vector<TdxRect> bounds = CalculateCharactersBounds(placement.CaretPos, ABounds);
  EstimateCaretPositionsForLigatures(bounds);
  return bounds;
}

int32_t TdxCustomBoxMeasurer::FindLengthToFit(TdxFontDC& ADC, std::u16string_view AText, const TdxFontInfo& AFontInfo,
                                              int32_t AMaxWidth, bool ARestoreFont) {
  TdxPlatformFontHandle previous = ADC.SelectFont(AFontInfo.GdiFontHandle());
  // Without letter spacing the search can stop after a short prefix; with spacing the whole text
  // is shaped.
  const int32_t fit = AFontInfo.LetterSpacing() == 0 ? FindLengthToFitCore(*ADC.Font(), AText, AMaxWidth)
                                                      : FindSpacedLengthToFit(*ADC.Font(), AText, AFontInfo, AMaxWidth);
  // When ARestoreFont is false, the font of AFontInfo stays selected in ADC after the call.
  if (ARestoreFont) ADC.SelectFont(std::move(previous));
  return fit;
}

std::span<int32_t> TdxCustomBoxMeasurer::GetCaretPosBuffer(int32_t AItemsCount) {
  // The buffer grows but does not shrink here. Growing may move it, so a span from an earlier call
  // must not be used after this one.
  if (AItemsCount > 0 && FCaretPosBuffer.size() < size_t(AItemsCount)) FCaretPosBuffer.resize(size_t(AItemsCount));
  return FCaretPosBuffer;
}

std::vector<TdxRect> TdxCustomBoxMeasurer::CalculateCharactersBounds(std::span<const int32_t> ACaretPositions,
                                                                     const TdxRect& ABounds) {
  const size_t count = ACaretPositions.size();
  std::vector<TdxRect> bounds(count);
  for (size_t i = 0; i < count; ++i) {
    // A character ends where the next begins, and the last one at the right edge. Positions 0, 10,
    // 25 in bounds with Left 100 and width 40 give 100 to 110, 110 to 125 and 125 to 140.
    const int32_t next = i + 1 < count ? ACaretPositions[i + 1] : ABounds.Width();
    bounds[i] = TdxRect::CreateSize(ABounds.Left + ACaretPositions[i], ABounds.Top, next - ACaretPositions[i],
                                    ABounds.Height());
  }
  return bounds;
}

// A run of empty rectangles followed by a non-empty one is a ligature: its
// width is spread over all its characters.
void TdxCustomBoxMeasurer::EstimateCaretPositionsForLigatures(std::vector<TdxRect>& ABounds) {
  size_t index = 0;
  while (index < ABounds.size()) {
    const size_t start = index;
    while (index < ABounds.size() && ABounds[index].Width() == 0) ++index;
    // For widths 7, 0, 0, 9 the run starts at 1 and stops at 3, so the last three rectangles share
    // the 9 units. Empty rectangles at the end of the text have no wide one after them and stay
    // empty.
    if (index > start && index < ABounds.size())
      AdjustCharacterBoundsForLigature(std::span(ABounds).subspan(start, index - start + 1));
    ++index;
  }
}

// Widths differ by one unit at most, the first ones the wider.
void TdxCustomBoxMeasurer::AdjustCharacterBoundsForLigature(std::span<TdxRect> ABounds) {
  const auto count = static_cast<int32_t>(ABounds.size());
  // Width and left edge are read before the loop, because its last round overwrites this
  // rectangle.
  const int32_t width = ABounds.back().Width();
  int32_t left = ABounds.back().Left;
  for (int32_t i = 0; i < count; ++i) {
    // Width 10 over three characters gives 4, 3 and 3. The parts add up to the old width, so the
    // next character still adjoins.
    const int32_t characterWidth = width / count + (i < width % count ? 1 : 0);
    ABounds[size_t(i)].Left = left;
    ABounds[size_t(i)].Right = left + characterWidth;
    left += characterWidth;
  }
}
