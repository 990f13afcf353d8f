#pragma once

// Counters of the layout being built: each hands out one number per distinct log
// position, so re-formatting the same text gives the same numbers (note references).

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct TdxCounterItem {
  int32_t FLogPosition;
  int32_t FValue;
};
using TdxCounterItemList = std::vector<TdxCounterItem>;

class TdxCounter {
public:
  // The value given to ALogPosition, handing out the next one when it is new.
  int32_t Increment(int32_t ALogPosition);
  void Reset();
  // Forgets the positions from ALogPosition on, so that numbering resumes there.
  void ResetFrom(int32_t ALogPosition);
  // Whether a position at or after ALogPosition holds a value.
  bool HasItemFrom(int32_t ALogPosition) const {
    return !FItems.empty() && FItems.back().FLogPosition >= ALogPosition;
  }
  int32_t LastValue() const { return FLastValue; }
  // The value the next new position gets.
  void SetLastValue(int32_t AValue) { FLastValue = AValue; }
  const TdxCounterItemList& Items() const { return FItems; }

private:
  TdxCounterItemList::iterator LowerBound(int32_t ALogPosition);

  TdxCounterItemList FItems;
  int32_t FLastValue = 0;
};

class TdxCounters {
public:
  TdxCounter* RegisterCounter(const TdxString& AId);
  // Null for a name never registered.
  TdxCounter* GetCounter(const TdxString& AId) const;
  void UnregisterCounter(const TdxString& AKey) { FItems.erase(AKey); }
  void Clear() { FItems.clear(); }
  void Reset();
  void ResetFrom(int32_t ALogPosition);

private:
  std::unordered_map<TdxString, std::unique_ptr<TdxCounter>> FItems;
};
