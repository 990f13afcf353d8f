#include "layout/zaDiveDizu.LayoutEngine.Counters.h"

#include <algorithm>

TdxCounterItemList::iterator TdxCounter::LowerBound(int32_t ALogPosition) {
  return std::lower_bound(FItems.begin(), FItems.end(), ALogPosition,
                          [](const TdxCounterItem& AItem, int32_t APosition) { return AItem.FLogPosition < APosition; });
}

// A position before the last one seen (formatting out of order) is inserted in its
// place rather than appended, so that the binary search keeps finding every item.
int32_t TdxCounter::Increment(int32_t ALogPosition) {
  const auto found = LowerBound(ALogPosition);
  if (found != FItems.end() && found->FLogPosition == ALogPosition) return found->FValue;
  const int32_t value = FLastValue++;
  FItems.insert(found, {ALogPosition, value});
  return value;
}

void TdxCounter::Reset() {
  FItems.clear();
  FLastValue = 1;
}

// The next value follows the last position kept, even when nothing was forgotten: a
// restart of the numbering on a later page or section no longer applies.
void TdxCounter::ResetFrom(int32_t ALogPosition) {
  FItems.erase(LowerBound(ALogPosition), FItems.end());
  FLastValue = FItems.empty() ? 1 : FItems.back().FValue + 1;
}

TdxCounter* TdxCounters::RegisterCounter(const TdxString& AId) {
  auto& slot = FItems[AId];
  slot = std::make_unique<TdxCounter>();
  return slot.get();
}

TdxCounter* TdxCounters::GetCounter(const TdxString& AId) const {
  const auto found = FItems.find(AId);
  return found == FItems.end() ? nullptr : found->second.get();
}

void TdxCounters::Reset() {
  for (auto& [id, counter] : FItems) counter->Reset();
}

void TdxCounters::ResetFrom(int32_t ALogPosition) {
  for (auto& [id, counter] : FItems) counter->ResetFrom(ALogPosition);
}
