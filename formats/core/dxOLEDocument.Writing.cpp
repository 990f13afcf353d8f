// Writing a compound file: 512-byte sectors, the directory first, then the DIFAT,
// FAT and mini-FAT sectors, then the mini stream and the large streams.
#include "formats/core/dxOLEDocument.Internal.h"
#include "formats/core/dxOLEDocument.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

using namespace dxOLEDocumentInternal;

namespace {

using TEntry = TdxOLEDocumentDirectoryEntry;
using TEntryType = TdxOLEDocumentDirectoryEntryType;
using TColor = TdxOLEDocumentDirectoryEntryColor;

constexpr int32_t WrittenSectorSize = 512;
constexpr int32_t WrittenMiniSectorSize = 64;
constexpr uint32_t SectorNumbersPerSector = WrittenSectorSize / 4;
constexpr uint32_t FATNumbersPerDIFATSector = SectorNumbersPerSector - 1;
constexpr uint32_t DirEntriesPerSector = WrittenSectorSize / DirEntrySize;
constexpr size_t MaxWrittenNameLength = 31;

uint64_t CeilDiv(uint64_t AValue, uint64_t ADivisor) { return (AValue + ADivisor - 1) / ADivisor; }

bool HoldsData(const TEntry& AEntry) {
  return AEntry.EntryType() == TEntryType::ET_STREAM || AEntry.EntryType() == TEntryType::ET_PROPERTY;
}

bool HoldsEntries(const TEntry& AEntry) {
  return AEntry.EntryType() == TEntryType::ET_STORAGE || AEntry.EntryType() == TEntryType::ET_ROOT;
}

std::u16string_view WrittenName(const TEntry& AEntry) {
  return std::u16string_view(AEntry.Name()).substr(0, MaxWrittenNameLength);
}

// The order of names in a storage's tree: shorter names first, names of one length
// by their upper-case forms.
bool NameLess(const TEntry* A, const TEntry* B) {
  const std::u16string_view a = WrittenName(*A);
  const std::u16string_view b = WrittenName(*B);
  if (a.size() != b.size()) return a.size() < b.size();
  return InvariantUpperCase(a) < InvariantUpperCase(b);
}

// Sets ACount consecutive sectors from AFirst as one chain.
void AppendChain(std::vector<uint32_t>& ATable, uint32_t AFirst, uint32_t ACount) {
  if (ATable.size() < size_t{AFirst} + ACount) ATable.resize(size_t{AFirst} + ACount, FreeSector);
  for (uint32_t i = 0; i < ACount; ++i) ATable[AFirst + i] = i + 1 < ACount ? AFirst + i + 1 : EndOfChain;
}

uint32_t DIFATSectorsFor(uint64_t AFATSectors) {
  return AFATSectors > HeaderFATSlots
             ? static_cast<uint32_t>(CeilDiv(AFATSectors - HeaderFATSlots, FATNumbersPerDIFATSector))
             : 0;
}

void Pad(TdxStream& AStream, int64_t ASize, int32_t AMultiple) {
  const auto count = static_cast<size_t>((AMultiple - ASize % AMultiple) % AMultiple);
  const std::vector<uint8_t> padding(count, 0xFF);
  AStream.WriteBuffer(padding.data(), static_cast<int64_t>(count));
}

void WriteNumbers(TdxStream& AStream, const std::vector<uint32_t>& ANumbers) {
  std::vector<uint8_t> bytes(ANumbers.size() * 4);
  for (size_t i = 0; i < ANumbers.size(); ++i)
    for (size_t k = 0; k < 4; ++k) bytes[4 * i + k] = static_cast<uint8_t>(ANumbers[i] >> (8 * k));
  AStream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void Put16(uint8_t* ATarget, uint16_t AValue) {
  ATarget[0] = static_cast<uint8_t>(AValue);
  ATarget[1] = static_cast<uint8_t>(AValue >> 8);
}

void Put32(uint8_t* ATarget, uint32_t AValue) {
  for (int k = 0; k < 4; ++k) ATarget[k] = static_cast<uint8_t>(AValue >> (8 * k));
}

// A free directory slot: zeros, with the three links set to "no entry".
std::array<uint8_t, DirEntrySize> FreeEntryBytes() {
  std::array<uint8_t, DirEntrySize> bytes{};
  for (size_t offset : {68, 72, 76}) Put32(&bytes[offset], NoStream);
  return bytes;
}

}  // namespace

struct TdxOLEDocument::TLayout {
  uint32_t DirSectors = 0;
  uint32_t DIFATSectors = 0;
  uint32_t FATSectors = 0;
  uint32_t MiniFATSectors = 0;
  uint32_t FirstFATSector = 0;
  std::vector<uint32_t> FAT;
  std::vector<uint32_t> MiniFAT;
  std::vector<TEntry*> LargeEntries;  // data in regular sectors, the root's mini stream first
};

void TdxOLEDocument::Commit() {
  if (FMode != TdxOLEDocumentMode::dmWriting) return;
  if (!FRootEntry || Root() != FRootEntry) throw EPlatformInvalidOperation(u"The compound file has no root entry.");
  MarkWrittenEntries();
  BuildTrees();
  TLayout layout;
  layout.DirSectors = static_cast<uint32_t>(CeilDiv(FDirEntries.size(), DirEntriesPerSector));
  PlaceMiniStream(layout);
  PlaceSectors(layout);
  WriteHeader();
  WriteDirectory(layout);
  WriteTables(layout);
  WriteData(layout);
}

// Only the root and what its storages hold are written; an entry outside that tree
// (a copied orphan, the child of a stream) becomes a free slot, as no reader could
// reach it.
void TdxOLEDocument::MarkWrittenEntries() {
  for (const auto& entry : FDirEntries) entry->FInitialized = false;
  FRootEntry->FInitialized = true;
  std::vector<TEntry*> pending{FRootEntry};
  while (!pending.empty()) {
    TEntry* storage = pending.back();
    pending.pop_back();
    if (!HoldsEntries(*storage)) continue;
    for (TEntry* child : storage->FChildren) {
      if (child->FInitialized) continue;
      child->FInitialized = true;
      pending.push_back(child);
    }
  }
}

bool TdxOLEDocument::IsWritten(const TEntry& AEntry) {
  return AEntry.FInitialized && AEntry.FEntryType != TEntryType::ET_EMPTY;
}

// Each storage's children become a balanced binary tree in name order. Its levels
// are full except perhaps the last; colouring that last level red (when it is not
// full) gives every path the same number of black entries, so the tree is a valid
// red-black tree.
void TdxOLEDocument::BuildTrees() {
  for (const auto& entry : FDirEntries) {
    entry->FLeft = entry->FRight = entry->FChild = nullptr;
    entry->FColor = TColor::EC_BLACK;
  }
  for (const auto& storage : FDirEntries) {
    if (!IsWritten(*storage) || !HoldsEntries(*storage)) continue;
    std::vector<TEntry*> sorted;
    std::copy_if(storage->FChildren.begin(), storage->FChildren.end(), std::back_inserter(sorted),
                 [](const TEntry* AChild) { return IsWritten(*AChild); });
    if (sorted.empty()) continue;
    std::stable_sort(sorted.begin(), sorted.end(), NameLess);
    const int levels = std::bit_width(sorted.size());
    const bool full = std::has_single_bit(sorted.size() + 1);
    const auto link = [&](const auto& ASelf, size_t ALow, size_t AHigh, int ALevel) -> TEntry* {
      if (ALow >= AHigh) return nullptr;
      const size_t middle = ALow + (AHigh - ALow) / 2;
      TEntry* node = sorted[middle];
      node->FColor = !full && ALevel == levels - 1 ? TColor::EC_RED : TColor::EC_BLACK;
      node->FLeft = ASelf(ASelf, ALow, middle, ALevel + 1);
      node->FRight = ASelf(ASelf, middle + 1, AHigh, ALevel + 1);
      return node;
    };
    storage->FChild = link(link, 0, sorted.size(), 0);
  }
}

// The mini stream is rebuilt in the root's data from every small stream, each padded
// to whole mini sectors.
void TdxOLEDocument::PlaceMiniStream(TLayout& ALayout) {
  auto& miniStream = static_cast<TdxMemoryStream&>(*FRootEntry->FData);
  miniStream.Clear();
  uint32_t miniSectors = 0;
  ALayout.LargeEntries.push_back(FRootEntry);
  for (const auto& entry : FDirEntries) {
    entry->FSectorID = 0;
    if (entry.get() == FRootEntry || !IsWritten(*entry) || !HoldsData(*entry)) continue;
    if (!entry->SmallStream()) {
      ALayout.LargeEntries.push_back(entry.get());
      continue;
    }
    const int64_t size = entry->Size();
    if (size == 0) continue;
    const auto count = static_cast<uint32_t>(CeilDiv(static_cast<uint64_t>(size), WrittenMiniSectorSize));
    entry->FSectorID = miniSectors;
    CopyData(*entry->FData, miniStream, size);
    Pad(miniStream, size, WrittenMiniSectorSize);
    AppendChain(ALayout.MiniFAT, miniSectors, count);
    miniSectors += count;
  }
  ALayout.MiniFATSectors = static_cast<uint32_t>(CeilDiv(miniSectors, SectorNumbersPerSector));
  ALayout.MiniFAT.resize(size_t{ALayout.MiniFATSectors} * SectorNumbersPerSector, FreeSector);
}

// The FAT must hold a number for every sector of the file, its own sectors and the
// DIFAT sectors included. Starting from room for the FAT itself and one DIFAT
// sector, the count grows until that holds, which matters once more than one DIFAT
// sector is needed.
void TdxOLEDocument::PlaceSectors(TLayout& ALayout) {
  uint64_t dataSectors = 0;
  for (const TEntry* entry : ALayout.LargeEntries)
    dataSectors += CeilDiv(static_cast<uint64_t>(entry->Size()), WrittenSectorSize);
  const uint64_t others = dataSectors + ALayout.DirSectors + ALayout.MiniFATSectors;
  uint64_t fatSectors = CeilDiv(others + 1, FATNumbersPerDIFATSector);
  while (fatSectors * SectorNumbersPerSector < others + fatSectors + DIFATSectorsFor(fatSectors)) ++fatSectors;
  ALayout.FATSectors = static_cast<uint32_t>(fatSectors);
  ALayout.DIFATSectors = DIFATSectorsFor(fatSectors);

  std::vector<uint32_t>& fat = ALayout.FAT;
  AppendChain(fat, 0, ALayout.DirSectors);
  uint32_t next = ALayout.DirSectors;
  FDIFATFirstSector = ALayout.DIFATSectors > 0 ? next : EndOfChain;
  fat.resize(size_t{next} + ALayout.DIFATSectors, DIFATSector);
  next += ALayout.DIFATSectors;
  ALayout.FirstFATSector = next;
  fat.resize(size_t{next} + ALayout.FATSectors, FATSector);
  next += ALayout.FATSectors;
  FMiniFATFirstSector = ALayout.MiniFATSectors > 0 ? next : EndOfChain;
  AppendChain(fat, next, ALayout.MiniFATSectors);
  next += ALayout.MiniFATSectors;
  for (TEntry* entry : ALayout.LargeEntries) {
    const auto count = static_cast<uint32_t>(CeilDiv(static_cast<uint64_t>(entry->Size()), WrittenSectorSize));
    entry->FSectorID = count > 0 ? next : (entry == FRootEntry ? EndOfChain : 0);
    AppendChain(fat, next, count);
    next += count;
  }
  fat.resize(size_t{ALayout.FATSectors} * SectorNumbersPerSector, FreeSector);

  FFATCount = static_cast<int32_t>(ALayout.FATSectors);
  FMiniFATCount = static_cast<int32_t>(ALayout.MiniFATSectors);
  FDIFATCount = static_cast<int32_t>(ALayout.DIFATSectors);
  FDirEntryFirstSector = 0;
  for (size_t k = 0; k < HeaderFATSlots; ++k)
    FFATInHeader[k] = k < ALayout.FATSectors ? ALayout.FirstFATSector + static_cast<uint32_t>(k) : FreeSector;
}

void TdxOLEDocument::WriteHeader() {
  FStream.WriteBuffer(Signature.data(), Signature.size());
  if (FStream.Write(FCLSID.data(), FCLSID.size()) != static_cast<int64_t>(FCLSID.size())) throw EdxOLEDocument();
  dxWriteLE<uint32_t>(FStream, FVersion);
  dxWriteLE<uint16_t>(FStream, FByteOrder);
  dxWriteLE<uint16_t>(FStream, FSectorShift);
  dxWriteLE<uint16_t>(FStream, FMiniSectorShift);
  const uint8_t reserved[10] = {};
  FStream.WriteBuffer(reserved, sizeof(reserved));
  for (uint32_t value : {static_cast<uint32_t>(FFATCount), FDirEntryFirstSector, FTransaction,
                         static_cast<uint32_t>(FMiniSectorCutoffSize), FMiniFATFirstSector,
                         static_cast<uint32_t>(FMiniFATCount), FDIFATFirstSector, static_cast<uint32_t>(FDIFATCount)})
    dxWriteLE<uint32_t>(FStream, value);
  std::vector<uint8_t> slots(HeaderFATSlots * 4);
  for (size_t k = 0; k < HeaderFATSlots; ++k) Put32(&slots[4 * k], FFATInHeader[k]);
  if (FStream.Write(slots.data(), static_cast<int64_t>(slots.size())) != static_cast<int64_t>(slots.size()))
    throw EdxOLEDocument();
}

void TdxOLEDocument::WriteDirectory(const TLayout& ALayout) {
  const auto numbers = EntryNumbers(FDirEntries);
  const auto number = [&](const TEntry* AEntry) { return AEntry ? numbers.at(AEntry) : NoStream; };
  const auto freeEntry = FreeEntryBytes();
  for (const auto& entry : FDirEntries) {
    if (!IsWritten(*entry)) {
      FStream.WriteBuffer(freeEntry.data(), DirEntrySize);
      continue;
    }
    std::array<uint8_t, DirEntrySize> bytes{};
    const std::u16string_view name = WrittenName(*entry);
    for (size_t i = 0; i < name.size(); ++i) Put16(&bytes[2 * i], name[i]);
    Put16(&bytes[64], static_cast<uint16_t>(2 * name.size() + 2));
    bytes[66] = static_cast<uint8_t>(entry->FEntryType);
    bytes[67] = static_cast<uint8_t>(entry->FColor);
    Put32(&bytes[68], number(entry->FLeft));
    Put32(&bytes[72], number(entry->FRight));
    Put32(&bytes[76], number(entry->FChild));
    std::memcpy(&bytes[80], entry->FID.data(), entry->FID.size());
    std::memcpy(&bytes[100], entry->FCreationTime.data(), entry->FCreationTime.size());
    std::memcpy(&bytes[108], entry->FModificationTime.data(), entry->FModificationTime.size());
    Put32(&bytes[116], entry->FSectorID);
    const bool sized = HoldsData(*entry) || entry.get() == FRootEntry;
    Put32(&bytes[120], sized ? static_cast<uint32_t>(entry->Size()) : 0);
    FStream.WriteBuffer(bytes.data(), DirEntrySize);
  }
  for (size_t slot = FDirEntries.size(); slot < size_t{ALayout.DirSectors} * DirEntriesPerSector; ++slot)
    FStream.WriteBuffer(freeEntry.data(), DirEntrySize);
}

// The DIFAT sectors list the FAT sectors beyond the header's 109, 127 to a sector,
// each linking to the next; the last one ends the chain.
void TdxOLEDocument::WriteTables(const TLayout& ALayout) {
  for (uint32_t i = 0; i < ALayout.DIFATSectors; ++i) {
    std::vector<uint32_t> numbers(SectorNumbersPerSector, FreeSector);
    for (uint32_t k = 0; k < FATNumbersPerDIFATSector; ++k) {
      const uint64_t fatIndex = HeaderFATSlots + uint64_t{i} * FATNumbersPerDIFATSector + k;
      if (fatIndex < ALayout.FATSectors) numbers[k] = ALayout.FirstFATSector + static_cast<uint32_t>(fatIndex);
    }
    numbers.back() = i + 1 < ALayout.DIFATSectors ? FDIFATFirstSector + i + 1 : EndOfChain;
    WriteNumbers(FStream, numbers);
  }
  WriteNumbers(FStream, ALayout.FAT);
  WriteNumbers(FStream, ALayout.MiniFAT);
}

void TdxOLEDocument::WriteData(const TLayout& ALayout) {
  for (TEntry* entry : ALayout.LargeEntries) {
    const int64_t size = entry->Size();
    CopyData(*entry->FData, FStream, size);
    Pad(FStream, size, WrittenSectorSize);
  }
}
