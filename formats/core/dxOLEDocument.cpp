/*
 * Holds a compound file in memory as a flat list of directory entries, with links that form the
 * tree of storages and streams. In reading mode the constructor loads at once and entry data are
 * views on the source stream, so that stream must outlive the document; in writing mode each entry
 * starts with an empty memory stream for the caller to fill. Lookups and new streams go through
 * the children lists. LinkAfterReading builds these from entry numbers, and Assign uses the same
 * path to rebuild the links of a copy.
 */
#include "formats/core/dxOLEDocument.h"

#include "formats/core/dxOLEDocument.Internal.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

using namespace dxOLEDocumentInternal;

// One list drives these definitions and the address table below, so a text added to
// DXOLEDOCUMENT_STRS is registered as well.
DXOLEDOCUMENT_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

using TEntryType = TdxOLEDocumentDirectoryEntryType;

const TdxResourceString* const GTexts[] = {DXOLEDOCUMENT_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(dxOLELibraryProductKey, GTexts);

}  // namespace

EdxOLEDocument::EdxOLEDocument() : EPlatformException(GetResString(sdxOLEDocumentInvalidStream)) {}

// The source is rewound, but the target is written from wherever it stands. Pieces are at most 1
// MiB, so 2.5 MiB go over as 1, 1 and 0.5. A source shorter than ACount raises the read error
// after part of the target is written.
void dxOLEDocumentInternal::CopyData(TdxStream& ASource, TdxStream& ATarget, int64_t ACount) {
  constexpr int64_t BufferSize = 1 << 20;
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min(ACount, BufferSize)));
  ASource.SetPosition(0);
  for (int64_t remaining = ACount; remaining > 0;) {
    const int64_t piece = std::min(remaining, BufferSize);
    ASource.ReadBuffer(buffer.data(), piece);
    ATarget.WriteBuffer(buffer.data(), piece);
    remaining -= piece;
  }
}

// TOLEDocumentStreamReader

TOLEDocumentStreamReader::TOLEDocumentStreamReader(TdxStream& ASource, std::vector<int64_t> ASectorsChain,
                                                   int32_t ASectorSize, int64_t ASize)
    : FSource(ASource), FSectorsChain(std::move(ASectorsChain)), FSectorSize(ASectorSize), FSize(ASize) {}

int64_t TOLEDocumentStreamReader::Read(void* ABuffer, int64_t ACount) {
  // Cuts the request to what is left: with size 1000 and position 900, a request for 512 gives
  // 100. A negative request gives 0.
  const int64_t count = std::clamp<int64_t>(FSize - FPosition, 0, std::max<int64_t>(ACount, 0));
  auto* target = static_cast<uint8_t*>(ABuffer);
  int64_t done = 0;
  while (done < count) {
    // A piece never crosses a sector, since neighbours in the chain may lie far apart in the
    // source. With 512-byte sectors, position 700 is offset 188 of chain item 1, and at most 324
    // bytes are read there.
    const int64_t offset = FPosition % FSectorSize;
    const int64_t piece = std::min<int64_t>(FSectorSize - offset, count - done);
    FSource.SetPosition(FSectorsChain[static_cast<size_t>(FPosition / FSectorSize)] + offset);
    const int64_t read = FSource.Read(target + done, piece);
    done += read;
    FPosition += read;
    // A short source ends the read; the position has moved only by the bytes delivered.
    if (read < piece) break;
  }
  return done;
}

int64_t TOLEDocumentStreamReader::Write(const void*, int64_t) { throw EPlatformStreamError(u"Stream write error"); }

int64_t TOLEDocumentStreamReader::Seek(int64_t AOffset, TdxSeekOrigin AOrigin) {
  const int64_t base = AOrigin == TdxSeekOrigin::Begin ? 0 : (AOrigin == TdxSeekOrigin::Current ? FPosition : FSize);
  // Seeking outside the view stops at its nearest end instead of failing.
  FPosition = std::clamp<int64_t>(base + AOffset, 0, FSize);
  return FPosition;
}

void TOLEDocumentStreamReader::SetSize(int64_t) { throw EPlatformStreamError(u"Stream write error"); }

// TdxOLEDocumentDirectoryEntry

TdxOLEDocumentDirectoryEntry::TdxOLEDocumentDirectoryEntry(TdxOLEDocument* ADocument,
                                                           TdxOLEDocumentDirectoryEntry* AParent)
    : FParent(AParent), FDocument(ADocument) {}

TdxOLEDocumentDirectoryEntry::~TdxOLEDocumentDirectoryEntry() = default;

// Links, parent and first sector are left alone, because they belong to the source's document. The
// data become a memory stream in either mode, and the copying moves the position of the source's
// data.
void TdxOLEDocumentDirectoryEntry::Assign(const TdxOLEDocumentDirectoryEntry& ASource) {
  FName = ASource.FName;
  FEntryType = ASource.FEntryType;
  FColor = ASource.FColor;
  FID = ASource.FID;
  FCreationTime = ASource.FCreationTime;
  FModificationTime = ASource.FModificationTime;
  FSize = ASource.FSize;
  auto data = std::make_unique<TdxMemoryStream>();
  CopyData(*ASource.FData, *data, ASource.FData->Size());
  FData = std::move(data);
}

int64_t TdxOLEDocumentDirectoryEntry::Size() const {
  return FDocument->Mode() == TdxOLEDocumentMode::dmWriting ? FData->Size() : FSize;
}

TdxOLEDocumentDirectoryEntry* TdxOLEDocumentDirectoryEntry::ChildByName(std::u16string_view AName) const {
  if (AName.empty()) return nullptr;
  const auto found = std::find_if(FChildren.begin(), FChildren.end(),
                                  [&](const TdxOLEDocumentDirectoryEntry* AChild) { return InvariantSameText(AChild->FName, AName); });
  return found == FChildren.end() ? nullptr : *found;
}

// Lock-bytes entries count as empty too, and so does a storage without data of its own, whatever
// children it holds.
bool TdxOLEDocumentDirectoryEntry::IsEmpty() const {
  const bool known = FEntryType == TEntryType::ET_STORAGE || FEntryType == TEntryType::ET_STREAM ||
                     FEntryType == TEntryType::ET_PROPERTY || FEntryType == TEntryType::ET_ROOT;
  return FName.empty() || Size() == 0 || !known;
}

bool TdxOLEDocumentDirectoryEntry::SmallStream() const {
  // The cutoff itself is excluded: at the default 4096, a stream of 4095 bytes uses 64-byte mini
  // sectors and one of 4096 uses 512-byte sectors.
  return Size() < FDocument->MiniSectorCutoffSize() && FEntryType != TEntryType::ET_STORAGE &&
         FEntryType != TEntryType::ET_ROOT;
}

int32_t TdxOLEDocumentDirectoryEntry::SectorSize() const {
  return SmallStream() ? FDocument->MiniSectorSize() : FDocument->SectorSize();
}

// TdxOLEDocument: entries and lookups

TdxOLEDocument::TdxOLEDocument(TdxStream& AStream, TdxOLEDocumentMode AMode) : FMode(AMode), FStream(AStream) {
  FFATInHeader.fill(FreeSector);
  if (FMode == TdxOLEDocumentMode::dmReading) Load();
}

TdxOLEDocument::~TdxOLEDocument() = default;

void TdxOLEDocument::Assign(const TdxOLEDocument& ASource) {
  FCLSID = ASource.FCLSID;
  FDirEntries.clear();
  // The old root went with the entries, and CreateDirEntry sets a new one only while this is null.
  FRootEntry = nullptr;
  FTreeLocked = true;
  // Entries are recreated in the source's order, so a position there is also valid here. Links are
  // kept as numbers until the end because an entry may point to a later one.
  const auto numbers = EntryNumbers(ASource.FDirEntries);
  const auto number = [&](const TdxOLEDocumentDirectoryEntry* AEntry) { return AEntry ? numbers.at(AEntry) : NoStream; };
  for (const auto& source : ASource.FDirEntries) {
    TdxOLEDocumentDirectoryEntry* entry = CreateDirEntry(source->FName, source->FEntryType, false, nullptr);
    entry->Assign(*source);
    entry->FLeftID = number(source->FLeft);
    entry->FRightID = number(source->FRight);
    entry->FChildID = number(source->FChild);
  }
  FTreeLocked = false;
  LinkAfterReading();
}

TdxOLEDocumentDirectoryEntry* TdxOLEDocument::CreateDirEntry(const std::u16string& AName, TEntryType AEntryType,
                                                             bool ACheckExisting, TdxOLEDocumentDirectoryEntry* AParent) {
  // A child of that name is returned whatever its type, so AEntryType may differ from what comes
  // back.
  if (ACheckExisting && AParent)
    if (TdxOLEDocumentDirectoryEntry* existing = AParent->ChildByName(AName)) return existing;
  auto entry = std::make_unique<TdxOLEDocumentDirectoryEntry>(this, AParent);
  entry->FName = AName;
  entry->FEntryType = AEntryType;
  if (FMode == TdxOLEDocumentMode::dmWriting)
    entry->FData = std::make_unique<TdxMemoryStream>();
  else
    entry->FData = std::make_unique<TOLEDocumentStreamReader>(FStream, std::vector<int64_t>{}, SectorSize(), 0);
  // The list owns the entry; raw pointers to it stay valid when the list grows.
  TdxOLEDocumentDirectoryEntry* result = entry.get();
  FDirEntries.push_back(std::move(entry));
  if (AEntryType == TEntryType::ET_ROOT && !FRootEntry) FRootEntry = result;
  if (!FTreeLocked && AParent && AEntryType != TEntryType::ET_EMPTY) AParent->FChildren.push_back(result);
  return result;
}

TdxStream* TdxOLEDocument::CreateStream(TdxOLEDocumentDirectoryEntry* AParent, const std::u16string& AName) {
  // An entry already there is handed back with its present data, so a second call continues the
  // same stream.
  if (TdxOLEDocumentDirectoryEntry* existing = FindByName(AName, AParent)) return existing->Data();
  TdxOLEDocumentDirectoryEntry* parent = AParent ? AParent : FRootEntry;
  if (!parent) throw EPlatformInvalidOperation(u"The compound file has no root entry.");
  return CreateDirEntry(AName, TEntryType::ET_STREAM, false, parent)->Data();
}

TdxStream* TdxOLEDocument::StreamByName(std::u16string_view AName, TdxOLEDocumentDirectoryEntry* AParent) const {
  TdxOLEDocumentDirectoryEntry* entry = FindByName(AName, AParent);
  return entry ? entry->Data() : nullptr;
}

TdxOLEDocumentDirectoryEntry* TdxOLEDocument::FindByName(std::u16string_view AName,
                                                         TdxOLEDocumentDirectoryEntry* AParent) const {
  // The root's own name finds the root under any parent.
  if (InvariantSameText(AName, RootEntryName)) return FRootEntry;
  const TdxOLEDocumentDirectoryEntry* parent = AParent ? AParent : FRootEntry;
  return parent ? parent->ChildByName(AName) : nullptr;
}

int32_t TdxOLEDocument::IndexOf(const TdxOLEDocumentDirectoryEntry* AEntry) const {
  const auto found = std::find_if(FDirEntries.begin(), FDirEntries.end(),
                                  [&](const auto& AItem) { return AItem.get() == AEntry; });
  return found == FDirEntries.end() ? -1 : static_cast<int32_t>(found - FDirEntries.begin());
}

// Turns the entry numbers into links and walks the tree from the root: every entry
// reached joins the children of the storage above it. The visited flag keeps a
// damaged, cyclic tree from looping, and the walk keeps its own stack so that a
// deep one cannot exhaust the call stack.
void TdxOLEDocument::LinkAfterReading() {
  const auto entryAt = [&](uint32_t AID) {
    // Numbers past the list, the no-stream mark among them, become null links.
    return AID < FDirEntries.size() ? FDirEntries[AID].get() : nullptr;
  };
  for (const auto& entry : FDirEntries) {
    entry->FLeft = entryAt(entry->FLeftID);
    entry->FRight = entryAt(entry->FRightID);
    entry->FChild = entryAt(entry->FChildID);
    entry->FParent = nullptr;
    entry->FChildren.clear();
    entry->FInitialized = false;
  }
  if (!FRootEntry) return;
  // Marked first, so that a link back to the root is skipped.
  FRootEntry->FInitialized = true;
  std::vector<std::pair<TdxOLEDocumentDirectoryEntry*, TdxOLEDocumentDirectoryEntry*>> pending{
      {FRootEntry->FChild, FRootEntry}};
  while (!pending.empty()) {
    const auto [entry, parent] = pending.back();
    pending.pop_back();
    if (!entry || entry->FInitialized) continue;
    entry->FInitialized = true;
    entry->FParent = parent;
    parent->FChildren.push_back(entry);
    // Siblings share the parent, while the child link goes one level down. The last item pushed is
    // taken first, so an entry M with left D and right T gives the children M, D, T, not a sorted
    // order.
    pending.insert(pending.end(), {{entry->FChild, entry}, {entry->FRight, parent}, {entry->FLeft, parent}});
  }
}
