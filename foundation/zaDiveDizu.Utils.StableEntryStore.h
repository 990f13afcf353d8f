#pragma once

// An append-only store whose entries never move once stored. The count is published after
// the entry, so one thread reads an entry by an index it holds (an index below a count it
// has read) while another appends: caches shared by the user-interface thread and the
// layout worker keep their items here. One thread appends at a time.

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

template <class TEntry>
class TdxStableEntryStore {
public:
  int32_t Count() const { return FCount.load(std::memory_order_acquire); }
  const TEntry& operator[](int32_t AIndex) const {
    const auto [block, offset] = Locate(AIndex);
    return FBlocks[block][offset];
  }
  // The new entry's index.
  int32_t PushBack(TEntry AEntry) {
    const int32_t index = FCount.load(std::memory_order_relaxed);
    const auto [block, offset] = Locate(index);
    if (!FBlocks[block]) FBlocks[block] = std::make_unique<TEntry[]>(size_t{1} << (block + FirstBlockBits));
    FBlocks[block][offset] = std::move(AEntry);
    FCount.store(index + 1, std::memory_order_release);
    return index;
  }

private:
  // Block k holds 256 << k entries; the blocks cover every non-negative 32-bit index.
  static constexpr int FirstBlockBits = 8;
  static constexpr int BlockCount = 32 - FirstBlockBits;
  static std::pair<size_t, size_t> Locate(int32_t AIndex) {
    const uint32_t shifted = static_cast<uint32_t>(AIndex) + (1u << FirstBlockBits);
    const int block = std::bit_width(shifted) - 1 - FirstBlockBits;
    return {static_cast<size_t>(block), shifted - (1u << (block + FirstBlockBits))};
  }
  std::array<std::unique_ptr<TEntry[]>, BlockCount> FBlocks;
  std::atomic<int32_t> FCount{0};
};
