#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

int32_t TdxBoxAndFormatterPositionComparable::CompareTo(const TdxBox& ABox) const {
  if (ABox.EndPos() < FPosition) return -1;
  if (FPosition < ABox.StartPos()) return 1;
  return 0;
}

int32_t TdxBoxAndFormatterPositionComparable::BinarySearch(const TdxBoxCollection& ABoxes) const {
  int32_t low = 0;
  int32_t high = ABoxes.GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t comparison = CompareTo(*ABoxes.GetItem(middle));
    if (comparison == 0) return middle;
    if (comparison < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return ~low;
}
