/*
 * Keeps a sorted list of point sizes and steps through it for growing and shrinking fonts, going
 * by tens beyond its end. The public steps take and return half points, while the virtual core
 * methods work in whole points.
 */
#include "foundation/zaDiveDizu.Utils.FontSizes.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>

void TdxPredefinedFontSizeCollection::Add(int32_t AValue) {
  // One search gives both the duplicate test and the insertion place that keeps the order Search
  // relies on.
  const TSearch search = Search(AValue);
  if (!search.Found) FItems.insert(FItems.begin() + search.Index, AValue);
}

void TdxPredefinedFontSizeCollection::CreateDefaultContent() {
  for (int32_t size : DefaultSizes) Add(size);
}

TdxPredefinedFontSizeCollection::TSearch TdxPredefinedFontSizeCollection::Search(int32_t AItem) const {
  const auto found = std::ranges::lower_bound(FItems, AItem);
  return {found != FItems.end() && *found == AItem, static_cast<int32_t>(found - FItems.begin())};
}

int32_t TdxPredefinedFontSizeCollection::ValidateDoubleFontSize(int32_t AValue) {
  return std::clamp(AValue, MinDoubleFontSize, MaxDoubleFontSize);
}

float TdxPredefinedFontSizeCollection::ValidateFontSize(float AValue) {
  // 10.3 doubles to 20.6, rounds to 21 and returns as 10.5.
  return ValidateDoubleFontSize(TdxRounding::Round(AValue * 2.0L)) / 2.0f;
}

// Doubling in 64 bits: a point size near the integer limit must not overflow.
int32_t TdxPredefinedFontSizeCollection::ToValidDoubleFontSize(int32_t AFontSize) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{AFontSize} * 2, MinDoubleFontSize, MaxDoubleFontSize));
}

int32_t TdxPredefinedFontSizeCollection::CalculateNextDoubleFontSize(int32_t AFontSize) const {
  // 23 half points become 11 points, step to 12 and return as 24.
  return ToValidDoubleFontSize(CalculateNextFontSizeCore(AFontSize / 2));
}

int32_t TdxPredefinedFontSizeCollection::CalculatePreviousDoubleFontSize(int32_t AFontSize) const {
  return ToValidDoubleFontSize(CalculatePreviousFontSizeCore(AFontSize / 2));
}

int32_t TdxPredefinedFontSizeCollection::CalculateNextFontSizeCore(int32_t AItem) const {
  if (FItems.empty() || AItem < FItems.front()) return AItem + 1;
  const TSearch search = Search(AItem);
  const int32_t index = search.Found ? search.Index + 1 : search.Index;
  // Past the list the next ten follows: 72 gives 80.
  return index < Count() ? FItems[index] : CalcNextTen(AItem);
}

int32_t TdxPredefinedFontSizeCollection::CalculatePreviousFontSizeCore(int32_t AItem) const {
  if (FItems.empty() || AItem <= FItems.front()) return AItem - 1;
  const TSearch search = Search(AItem);
  // AItem is above the first size here, so the index is at least 1: 13 finds 14 and returns 12.
  if (search.Found || search.Index < Count()) return FItems[search.Index - 1];
  const int32_t last = FItems.back();
  // With 72 as the last size, 85 gives 80 and 80 gives 72.
  return AItem <= CalcNextTen(last) ? last : CalcPrevTen(AItem);
}
