// Reading a compound file. The file is untrusted: every count and sector number is
// checked against what the file holds before it is used, and each sector may
// belong to one chain only, so a damaged file ends with EdxOLEDocument instead
// of looping or allocating more than the file's own size.
#include "formats/core/dxOLEDocument.Internal.h"
#include "formats/core/dxOLEDocument.h"

#include <algorithm>
#include <cstring>

using namespace dxOLEDocumentInternal;

namespace {

using TEntryType = TdxOLEDocumentDirectoryEntryType;

uint16_t LE16(const uint8_t* ABytes) { return static_cast<uint16_t>(ABytes[0] | (ABytes[1] << 8)); }

uint32_t LE32(const uint8_t* ABytes) {
  return static_cast<uint32_t>(ABytes[0]) | (static_cast<uint32_t>(ABytes[1]) << 8) |
         (static_cast<uint32_t>(ABytes[2]) << 16) | (static_cast<uint32_t>(ABytes[3]) << 24);
}

bool IsSignature(const uint8_t* ABytes) { return std::memcmp(ABytes, Signature.data(), Signature.size()) == 0; }

void ReadWhole(TdxStream& AStream, void* ABuffer, int64_t ACount) {
  if (AStream.Read(ABuffer, ACount) != ACount) throw EdxOLEDocument();
}

// Appends the sector numbers of one whole sector at APosition to ATable.
void ReadSectorTable(TdxStream& AStream, int64_t APosition, int32_t ASectorSize, std::vector<uint32_t>& ATable) {
  std::vector<uint8_t> bytes(static_cast<size_t>(ASectorSize));
  AStream.SetPosition(APosition);
  ReadWhole(AStream, bytes.data(), ASectorSize);
  for (size_t i = 0; i < bytes.size(); i += 4) ATable.push_back(LE32(&bytes[i]));
}

// The source positions of a chain through ATable: ANeeded sectors, or up to the end
// of the chain when ANeeded is negative. A sector number outside the file, or one
// that another chain (or this one) already holds, makes the file invalid.
std::vector<int64_t> FollowChain(const std::vector<uint32_t>& ATable, std::vector<bool>& AUsed, uint32_t AFirst,
                                 int64_t ANeeded, int64_t AFirstOffset, int32_t ASectorSize) {
  if (ANeeded > static_cast<int64_t>(AUsed.size())) throw EdxOLEDocument();
  std::vector<int64_t> chain;
  if (ANeeded > 0) chain.reserve(static_cast<size_t>(ANeeded));
  uint32_t sector = AFirst;
  while (ANeeded < 0 ? sector != EndOfChain : static_cast<int64_t>(chain.size()) < ANeeded) {
    if (sector >= AUsed.size() || AUsed[sector]) throw EdxOLEDocument();
    AUsed[sector] = true;
    chain.push_back((static_cast<int64_t>(sector) + AFirstOffset) * ASectorSize);
    sector = sector < ATable.size() ? ATable[sector] : FreeSector;
  }
  return chain;
}

int64_t SectorsFor(int64_t ASize, int32_t ASectorSize) { return (ASize + ASectorSize - 1) / ASectorSize; }

bool HasData(const TdxOLEDocumentDirectoryEntry& AEntry) {
  const TEntryType type = AEntry.EntryType();
  return (type == TEntryType::ET_STREAM || type == TEntryType::ET_PROPERTY || type == TEntryType::ET_ROOT) &&
         AEntry.Size() > 0;
}

}  // namespace

struct TdxOLEDocument::TReadState {
  int64_t SectorCount = 0;  // sectors the file holds after the header
  std::vector<uint32_t> FAT;
  std::vector<bool> UsedSectors;
  bool MiniFATLoaded = false;
  std::vector<uint32_t> MiniFAT;
  std::vector<bool> UsedMiniSectors;
};

bool dxIsOLEStream(TdxStream& AStream) {
  const int64_t position = AStream.Position();
  if (AStream.Size() <= 1024) return false;
  uint8_t bytes[Signature.size()];
  const bool result = AStream.Read(bytes, sizeof(bytes)) == sizeof(bytes) && IsSignature(bytes);
  AStream.SetPosition(position);
  return result;
}

void TdxOLEDocument::Load() {
  ReadHeader();
  TReadState state;
  state.SectorCount = std::max<int64_t>(FStream.Size() - 1, 0) / SectorSize();
  LoadFAT(state);
  ReadDirectory(state);
  LinkAfterReading();
  CreateDataViews(state);
}

void TdxOLEDocument::ReadHeader() {
  uint8_t signature[Signature.size()];
  if (FStream.Read(signature, sizeof(signature)) != sizeof(signature) || !IsSignature(signature))
    throw EdxOLEDocument();
  ReadWhole(FStream, FCLSID.data(), FCLSID.size());
  FVersion = dxReadLE<uint32_t>(FStream);
  FByteOrder = dxReadLE<uint16_t>(FStream);
  FSectorShift = dxReadLE<uint16_t>(FStream);
  FMiniSectorShift = dxReadLE<uint16_t>(FStream);
  // 512-byte sectors (version 3) and 4096-byte sectors (version 4) exist; any other
  // shift would make the sector arithmetic meaningless.
  if (FMiniSectorShift == 0 || FMiniSectorShift >= FSectorShift || (FSectorShift != 9 && FSectorShift != 12))
    throw EdxOLEDocument();
  uint8_t reserved[10];
  FStream.ReadBuffer(reserved, sizeof(reserved));
  FFATCount = dxReadLE<int32_t>(FStream);
  FDirEntryFirstSector = dxReadLE<uint32_t>(FStream);
  FTransaction = dxReadLE<uint32_t>(FStream);
  FMiniSectorCutoffSize = dxReadLE<int32_t>(FStream);
  FMiniFATFirstSector = dxReadLE<uint32_t>(FStream);
  FMiniFATCount = dxReadLE<int32_t>(FStream);
  FDIFATFirstSector = dxReadLE<uint32_t>(FStream);
  FDIFATCount = dxReadLE<int32_t>(FStream);
  uint8_t slots[HeaderFATSlots * 4];
  ReadWhole(FStream, slots, sizeof(slots));
  for (size_t i = 0; i < HeaderFATSlots; ++i) FFATInHeader[i] = LE32(&slots[4 * i]);
}

// The whole FAT, found through the header slots and then the DIFAT chain. Its size
// is bounded by the file: there cannot be more FAT sectors than sectors.
void TdxOLEDocument::LoadFAT(TReadState& AState) {
  if (FFATCount < 0 || FFATCount > AState.SectorCount) throw EdxOLEDocument();
  const auto count = static_cast<size_t>(FFATCount);
  std::vector<uint32_t> fatSectors(FFATInHeader.begin(), FFATInHeader.begin() + std::min(count, HeaderFATSlots));
  std::vector<uint32_t> difat;
  for (uint32_t sector = FDIFATFirstSector; fatSectors.size() < count; sector = difat.back()) {
    if (sector >= AState.SectorCount) throw EdxOLEDocument();
    difat.clear();
    ReadSectorTable(FStream, (int64_t{sector} + 1) * SectorSize(), SectorSize(), difat);
    const size_t take = std::min(difat.size() - 1, count - fatSectors.size());
    fatSectors.insert(fatSectors.end(), difat.begin(), difat.begin() + static_cast<std::ptrdiff_t>(take));
  }
  AState.FAT.reserve(count * static_cast<size_t>(SectorSize() / 4));
  for (uint32_t sector : fatSectors) {
    if (sector >= AState.SectorCount) throw EdxOLEDocument();
    ReadSectorTable(FStream, (int64_t{sector} + 1) * SectorSize(), SectorSize(), AState.FAT);
  }
  AState.UsedSectors.assign(static_cast<size_t>(AState.SectorCount), false);
}

void TdxOLEDocument::LoadMiniFAT(TReadState& AState) {
  AState.MiniFATLoaded = true;
  if (FMiniFATCount < 0) throw EdxOLEDocument();
  for (int64_t position :
       FollowChain(AState.FAT, AState.UsedSectors, FMiniFATFirstSector, FMiniFATCount, 1, SectorSize()))
    ReadSectorTable(FStream, position, SectorSize(), AState.MiniFAT);
  const int64_t miniStreamSize = FRootEntry ? FRootEntry->FData->Size() : 0;
  AState.UsedMiniSectors.assign(static_cast<size_t>(SectorsFor(miniStreamSize, MiniSectorSize())), false);
}

void TdxOLEDocument::ReadDirectory(TReadState& AState) {
  const std::vector<int64_t> chain =
      FollowChain(AState.FAT, AState.UsedSectors, FDirEntryFirstSector, -1, 1, SectorSize());
  const int64_t size = static_cast<int64_t>(chain.size()) * SectorSize();
  TOLEDocumentStreamReader view(FStream, chain, SectorSize(), size);
  uint8_t bytes[DirEntrySize];
  FTreeLocked = true;
  for (int64_t i = 0; i < size / DirEntrySize; ++i) {
    ReadWhole(view, bytes, DirEntrySize);
    ReadEntry(bytes);
  }
  FTreeLocked = false;
}

void TdxOLEDocument::ReadEntry(const uint8_t* ABytes) {
  std::u16string name;
  for (int i = 0; i < DirEntryNameSize / 2 && LE16(ABytes + 2 * i) != 0; ++i) name += static_cast<char16_t>(LE16(ABytes + 2 * i));
  const auto type = name.empty() ? TEntryType::ET_EMPTY : static_cast<TEntryType>(ABytes[66]);
  TdxOLEDocumentDirectoryEntry* entry = CreateDirEntry(name, type, false, nullptr);
  entry->FColor = static_cast<TdxOLEDocumentDirectoryEntryColor>(ABytes[67]);
  entry->FLeftID = LE32(ABytes + 68);
  entry->FRightID = LE32(ABytes + 72);
  entry->FChildID = LE32(ABytes + 76);
  std::memcpy(entry->FID.data(), ABytes + 80, entry->FID.size());
  std::memcpy(entry->FCreationTime.data(), ABytes + 100, entry->FCreationTime.size());
  std::memcpy(entry->FModificationTime.data(), ABytes + 108, entry->FModificationTime.size());
  entry->FSectorID = LE32(ABytes + 116);
  entry->FSize = std::max(static_cast<int32_t>(LE32(ABytes + 120)), 0);
}

// Views for the root, then for every entry of the tree, then for the entries outside
// it (never found by name, but reachable through Items). Those come last so that a
// stale entry can never take sectors from a live one, and a chain of theirs that is
// damaged or runs into sectors already taken leaves that entry empty instead of
// refusing the file; the sectors it reached stay taken, so all chains together
// still walk each sector at most once. Their small entries go first, so that the
// mini FAT is claimed before any stale regular chain.
void TdxOLEDocument::CreateDataViews(TReadState& AState) {
  if (FRootEntry && HasData(*FRootEntry)) FRootEntry->FData = RegularView(AState, *FRootEntry);
  for (const auto& entry : FDirEntries)
    if (entry.get() != FRootEntry && entry->FInitialized && HasData(*entry)) entry->FData = DataView(AState, *entry);
  for (const bool small : {true, false})
    for (const auto& entry : FDirEntries) {
      if (entry->FInitialized || !HasData(*entry) || entry->SmallStream() != small) continue;
      try {
        entry->FData = DataView(AState, *entry);
      } catch (const EdxOLEDocument&) {
      }
    }
}

std::unique_ptr<TdxStream> TdxOLEDocument::DataView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry) {
  return AEntry.SmallStream() ? MiniView(AState, AEntry) : RegularView(AState, AEntry);
}

std::unique_ptr<TdxStream> TdxOLEDocument::RegularView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry) {
  const int64_t needed = SectorsFor(AEntry.FSize, SectorSize());
  return std::make_unique<TOLEDocumentStreamReader>(
      FStream, FollowChain(AState.FAT, AState.UsedSectors, AEntry.FSectorID, needed, 1, SectorSize()), SectorSize(),
      AEntry.FSize);
}

std::unique_ptr<TdxStream> TdxOLEDocument::MiniView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry) {
  if (!FRootEntry) throw EdxOLEDocument();  // no mini stream to read from
  if (!AState.MiniFATLoaded) LoadMiniFAT(AState);
  const int64_t needed = SectorsFor(AEntry.FSize, MiniSectorSize());
  std::vector<int64_t> chain =
      FollowChain(AState.MiniFAT, AState.UsedMiniSectors, AEntry.FSectorID, needed, 0, MiniSectorSize());
  return std::make_unique<TOLEDocumentStreamReader>(*FRootEntry->FData, std::move(chain), MiniSectorSize(),
                                                    AEntry.FSize);
}
