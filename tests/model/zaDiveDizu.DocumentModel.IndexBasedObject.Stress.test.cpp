// The user-interface thread and the layout worker both file merged formatting in a
// document's caches while they read what the other filed. Built with ThreadSanitizer by
// scripts/tsan.sh, which runs the tests named Stress.

#include "model/TestDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using velmo::test::TTestDocumentModel;

// Each thread files the same colours, one in the other's reverse order, and reads each
// item back by the index it got; the cache grows across several of its storage blocks.
TEST(UniqueItemsCacheStress, TwoThreadsFilingTheSameValuesShareOneItemEachAndReadThemBack) {
  constexpr int32_t Values = 6000;
  TTestDocumentModel model;
  TdxCharacterFormattingInfoCache& cache = model.DocumentCache().MergedCharacterFormattingInfoCache();
  const int32_t initial = cache.GetCount();
  const auto colourOf = [](int32_t AValue) { return TdxAlphaColor{0x7F000000u | static_cast<uint32_t>(AValue)}; };
  const auto file = [&](bool AReversed, std::vector<int32_t>& AIndexes, int32_t& AMisreadCount) {
    for (int32_t n = 0; n < Values; ++n) {
      const int32_t value = AReversed ? Values - 1 - n : n;
      TdxCharacterFormattingInfo info;
      info.SetForeColor(colourOf(value));
      AIndexes[value] = cache.GetItemIndex(info);
      // An older item, which the other thread may have filed.
      const int32_t older = AIndexes[value / 2];
      if (cache.GetItem(AIndexes[value]).GetForeColor() != colourOf(value)) ++AMisreadCount;
      if (older >= 0 && cache.GetItem(older).GetForeColor() != colourOf(value / 2)) ++AMisreadCount;
    }
  };
  std::vector<int32_t> forward(Values, -1), backward(Values, -1);
  int32_t forwardMisreads = 0, backwardMisreads = 0;
  std::thread other([&] { file(true, backward, backwardMisreads); });
  file(false, forward, forwardMisreads);
  other.join();
  EXPECT_EQ(forwardMisreads, 0);
  EXPECT_EQ(backwardMisreads, 0);
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(cache.GetCount(), initial + Values);
}

}  // namespace
