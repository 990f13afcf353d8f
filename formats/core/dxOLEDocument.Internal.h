#pragma once

// What the reading and writing halves of the compound file share.

#include "platform/Platform.Stream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dxOLEDocumentInternal {

inline constexpr std::array<uint8_t, 8> Signature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr uint32_t FreeSector = 0xFFFFFFFF;
inline constexpr uint32_t EndOfChain = 0xFFFFFFFE;
inline constexpr uint32_t FATSector = 0xFFFFFFFD;
inline constexpr uint32_t DIFATSector = 0xFFFFFFFC;
inline constexpr uint32_t NoStream = 0xFFFFFFFF;
inline constexpr int32_t DirEntrySize = 128;
inline constexpr int32_t DirEntryNameSize = 64;
inline constexpr size_t HeaderFATSlots = 109;
inline constexpr char16_t RootEntryName[] = u"Root Entry";

// Copies ACount bytes from the start of ASource to ATarget's position.
void CopyData(TdxStream& ASource, TdxStream& ATarget, int64_t ACount);

// The entry number of each entry.
template <typename TEntry>
std::unordered_map<const TEntry*, uint32_t> EntryNumbers(const std::vector<std::unique_ptr<TEntry>>& AEntries) {
  std::unordered_map<const TEntry*, uint32_t> numbers;
  for (size_t i = 0; i < AEntries.size(); ++i) numbers.emplace(AEntries[i].get(), static_cast<uint32_t>(i));
  return numbers;
}

}  // namespace dxOLEDocumentInternal
