#pragma once

#include "foundation/dxFontHelpers.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Geometry.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

// An object measured by its size alone (a picture), in model units.
class IdxRectangularObject {
public:
  virtual ~IdxRectangularObject() = default;
  virtual TdxSize GetActualSize() const = 0;
};

// One shaped text: its size, the advance of each character and its glyphs
// with their own advances and clusters.
class TdxTextViewInfo {
public:
  TdxTextViewInfo(TdxSize ASize, std::vector<int32_t> ACharacterWidths, TdxPlacedGlyphs AGlyphs)
      : FCharacterWidths(std::move(ACharacterWidths)), FGlyphs(std::move(AGlyphs)), FSize(ASize) {}

  const std::vector<int32_t>& CharacterWidths() const { return FCharacterWidths; }
  int32_t GlyphCount() const { return static_cast<int32_t>(FGlyphs.Count()); }
  const TdxPlacedGlyphs& Glyphs() const { return FGlyphs; }
  const TdxSize& Size() const { return FSize; }

private:
  std::vector<int32_t> FCharacterWidths;
  TdxPlacedGlyphs FGlyphs;
  TdxSize FSize;
};

// The measurements of (text, font info) pairs in a fixed table of buckets. The
// layout and a shaper working ahead of it on another thread share it: adding takes
// a lock, finding takes none, for an entry goes in whole at the head of its bucket
// and stays where it is until Clear, which no other thread may run beside.
class TdxTextViewInfoCache {
public:
  static constexpr uint32_t TableSize = 33703;  // a prime

  TdxTextViewInfoCache() : FTable(std::make_unique<std::atomic<TItem*>[]>(TableSize)) {}
  ~TdxTextViewInfoCache() { Clear(); }
  TdxTextViewInfoCache(const TdxTextViewInfoCache&) = delete;
  TdxTextViewInfoCache& operator=(const TdxTextViewInfoCache&) = delete;

  // The cached measurement or null; valid until Clear.
  TdxTextViewInfo* TryGetTextViewInfo(std::u16string_view AText, const TdxFontInfo* AFontInfo) const;
  // The entry kept for the pair: ATextInfo, or the equal one another thread added first.
  TdxTextViewInfo& AddTextViewInfo(std::u16string_view AText, const TdxFontInfo* AFontInfo,
                                   std::unique_ptr<TdxTextViewInfo> ATextInfo);
  void Clear();
  int32_t Count() const;

  // The font info's identity mixed with the MurmurHash2 of the text's UTF-16 code units.
  static uint32_t CalculateHash(std::u16string_view AText, const TdxFontInfo* AFontInfo);
  static uint32_t MurmurHash2(std::u16string_view AText);

private:
  struct TItem {
    uint32_t FHash;
    TdxString FText;
    const TdxFontInfo* FFontInfo;
    TdxTextViewInfo FTextViewInfo;  // in the item: a lookup reads one block less
    TItem* FNext;                   // added to the bucket before this one
  };

  TdxTextViewInfo* Find(uint32_t AHash, std::u16string_view AText, const TdxFontInfo* AFontInfo) const;

  std::mutex FAddLock;
  std::atomic<int32_t> FCount = 0;
  std::unique_ptr<std::atomic<TItem*>[]> FTable;
};

// The base of the layout's measurer: shapes texts once per (text, font info)
// and answers character bounds and fit-to-width questions.
class TdxCustomBoxMeasurer {
public:
  TdxCustomBoxMeasurer();
  virtual ~TdxCustomBoxMeasurer() = default;

  virtual TdxSize MeasureText(std::u16string_view AText, const TdxFontInfo& AFontInfo);
  virtual TdxSize MeasureText(TdxFontDC& ADC, std::u16string_view AText, const TdxFontInfo& AFontInfo);
  // One rectangle per character within ABounds; the characters of a ligature
  // share its width evenly, so the caret can stop inside it.
  virtual std::vector<TdxRect> MeasureCharactersBounds(TdxFontDC& ADC, std::u16string_view AText,
                                                       const TdxFontInfo& AFontInfo, const TdxRect& ABounds);
  // The number of leading characters within AMaxWidth; the font stays selected
  // in ADC unless ARestoreFont.
  int32_t FindLengthToFit(TdxFontDC& ADC, std::u16string_view AText, const TdxFontInfo& AFontInfo, int32_t AMaxWidth,
                          bool ARestoreFont);
  // The scratch caret buffer with room for AItemsCount positions; it only grows.
  std::span<int32_t> GetCaretPosBuffer(int32_t AItemsCount);
  TdxTextViewInfoCache& TextViewInfoCache() { return *FTextViewInfoCache; }

protected:
  // Shapes the text in the font info's font (kerning and ligatures) into a new measurement.
  virtual std::unique_ptr<TdxTextViewInfo> CreateTextViewInfoCore(TdxFontDC& ADC, std::u16string_view AText,
                                                                  const TdxFontInfo& AFontInfo);
  virtual std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(TdxFontDC& ADC, std::u16string_view AText,
                                                              const TdxFontInfo& AFontInfo) = 0;
  virtual std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(std::u16string_view AText,
                                                              const TdxFontInfo& AFontInfo) = 0;

  static void NominalGlyphs(const IdxPlatformFont& AFont, std::u16string_view AText,
                            const std::vector<int32_t>& AWidths, TdxPlacedGlyphs& AGlyphs);
  static std::vector<TdxRect> CalculateCharactersBounds(std::span<const int32_t> ACaretPositions,
                                                        const TdxRect& ABounds);
  static void EstimateCaretPositionsForLigatures(std::vector<TdxRect>& ABounds);
  static void AdjustCharacterBoundsForLigature(std::span<TdxRect> ABounds);

private:
  std::vector<int32_t> FCaretPosBuffer;
  std::unique_ptr<TdxTextViewInfoCache> FTextViewInfoCache;
};
