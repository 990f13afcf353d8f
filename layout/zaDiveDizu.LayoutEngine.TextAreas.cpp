/*
 * Does the interval arithmetic for the free stretches of a text row. The collection merges and
 * splits its areas through Union and Subtract, and leaves them in no particular order, so Sort has
 * to run before BinarySearchTextAreas is asked for a position.
 */
#include "layout/zaDiveDizu.LayoutEngine.TextAreas.h"

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include <algorithm>

TdxTextArea TdxTextArea::Union(const TdxTextArea& AOther) const {
  return {std::min(Start, AOther.Start), std::max(End, AOther.End)};
}

// [0 - 100] without [40 - 60] gives [0 - 40] and [60 - 100]. An area that merely touches this one
// takes nothing away.
std::vector<TdxTextArea> TdxTextArea::Subtract(const TdxTextArea& AOther) const {
  if (!IntersectsWithExcludingBounds(AOther)) return {*this};
  if (AOther.Contains(*this)) return {};
  std::vector<TdxTextArea> result;
  // Drops the empty piece that arises when both areas share an edge.
  auto addIfNotEmpty = [&result](int32_t AStart, int32_t AEnd) {
    if (AEnd > AStart) result.push_back({AStart, AEnd});
  };
  if (Contains(AOther)) {
    addIfNotEmpty(Start, AOther.Start);
    addIfNotEmpty(AOther.End, End);
  } else if (Start >= AOther.Start) {
    addIfNotEmpty(AOther.End, End);
  } else {
    addIfNotEmpty(Start, AOther.Start);
  }
  return result;
}

std::string TdxTextArea::ToString() const {
  return "[" + std::to_string(Start) + " - " + std::to_string(End) + "]";
}

int32_t BinarySearchTextAreas(const TdxTextAreaList& AAreas, int32_t AX, bool* AFound) {
  // The layout's box search asks for a count and items by index.
  struct TAreas {
    const TdxTextAreaList& FAreas;
    int32_t GetCount() const { return static_cast<int32_t>(FAreas.size()); }
    const TdxTextArea* GetItem(int32_t AIndex) const { return &FAreas[static_cast<size_t>(AIndex)]; }
  };
  return BinarySearchBoxes(TAreas{AAreas}, TdxTextAreaAndXComparable(AX), AFound);
}

void TdxTextAreaCollectionEx::Add(const TdxTextArea& AArea) {
  for (const TdxTextArea& area : FInnerList)
    if (area.Contains(AArea)) return;
  TdxTextArea merged = AArea;
  // Merged grows during the pass: adding [10 - 20] to [0 - 5] and [20 - 30] keeps the first and
  // ends as [10 - 30]. One pass is enough as long as stored areas do not touch each other.
  std::erase_if(FInnerList, [&merged](const TdxTextArea& AExisting) {
    if (!AExisting.IntersectsWith(merged)) return false;
    merged = merged.Union(AExisting);
    return true;
  });
  if (merged.GetWidth() > 0) FInnerList.push_back(merged);
}

bool TdxTextAreaCollectionEx::Remove(const TdxTextArea& AArea) {
  if (const auto found = std::find(FInnerList.begin(), FInnerList.end(), AArea); found != FInnerList.end()) {
    FInnerList.erase(found);
    return true;
  }
  TdxTextAreaList result;
  // Cutting one stretch out of separate areas splits at most one of them, hence one extra place.
  result.reserve(FInnerList.size() + 1);
  for (const TdxTextArea& area : FInnerList) {
    if (!area.IntersectsWithExcludingBounds(AArea)) {
      result.push_back(area);
      continue;
    }
    for (const TdxTextArea& piece : area.Subtract(AArea)) result.push_back(piece);
  }
  FInnerList = std::move(result);
  return true;
}

// Looks for an equal area: [10 - 20] is not found in a collection holding [0 - 30].
bool TdxTextAreaCollectionEx::Contains(const TdxTextArea& AArea) const {
  return std::find(FInnerList.begin(), FInnerList.end(), AArea) != FInnerList.end();
}

void TdxTextAreaCollectionEx::Sort() {
  std::stable_sort(FInnerList.begin(), FInnerList.end(),
                   [](const TdxTextArea& A, const TdxTextArea& B) { return A.Start < B.Start; });
}
