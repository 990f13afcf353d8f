#include "platform/Platform.Memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

constexpr size_t BlockSize = 64 << 20;

// A block whose every page is written, so that it is resident; the writes cannot be left out.
std::unique_ptr<char[]> TouchedBlock() {
  std::unique_ptr<char[]> block(new char[BlockSize]);
  volatile char* data = block.get();
  for (size_t i = 0; i < BlockSize; i += 4096) data[i] = 1;
  return block;
}

}  // namespace

TEST(ProcessMemory, TheResidentSizeGrowsWithMemoryTouched) {
  const int64_t before = ResidentMemorySize();
  EXPECT_GT(before, 0);
  const std::unique_ptr<char[]> block = TouchedBlock();
  EXPECT_GE(ResidentMemorySize() - before, static_cast<int64_t>(BlockSize) / 2);
}

// The budget counts from its creation: what the process held before is not charged.
TEST(ProcessMemory, ABudgetRaisesOutOfMemoryOnceTheProcessHoldsMoreThanItBeyondItsStart) {
  const std::unique_ptr<char[]> earlier = TouchedBlock();
  const TdxMemoryBudget budget(16 << 20);
  EXPECT_NO_THROW(budget.Check());
  const std::unique_ptr<char[]> later = TouchedBlock();
  EXPECT_THROW(budget.Check(), std::bad_alloc);
}
