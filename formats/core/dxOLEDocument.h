#pragma once

#include "platform/Platform.Exceptions.h"
#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Stream.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// OLE compound files: a file of fixed-size sectors with an allocation table, a
// directory of named storages and streams, and a mini stream for small streams.

enum class TdxOLEDocumentMode : uint8_t { dmReading = 0, dmWriting = 1 };

enum class TdxOLEDocumentDirectoryEntryType : uint8_t {
  ET_EMPTY = 0,
  ET_STORAGE = 1,
  ET_STREAM = 2,
  ET_LOCKBYTES = 3,
  ET_PROPERTY = 4,
  ET_ROOT = 5
};

enum class TdxOLEDocumentDirectoryEntryColor : uint8_t { EC_BLACK = 0, EC_RED = 1 };

// The key under which the compound file's and the encrypted packages' texts are registered.
inline constexpr std::string_view dxOLELibraryProductKey = "ZaduzuvErozodUvor Library";

#define DXOLEDOCUMENT_STRS(X) X(sdxOLEDocumentInvalidStream, u"The stream is not valid OLE Document.")

DXOLEDOCUMENT_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Anything wrong with the structure of a compound file.
class EdxOLEDocument : public EPlatformException {
public:
  EdxOLEDocument();
};

// True when the stream is longer than 1024 bytes and the compound-file signature is
// at its position; the position is kept.
bool dxIsOLEStream(TdxStream& AStream);

// Little-endian numbers on a stream; a short read raises the stream read error.
template <typename T>
T dxReadLE(TdxStream& AStream) {
  uint8_t bytes[sizeof(T)];
  AStream.ReadBuffer(bytes, sizeof(T));
  uint64_t value = 0;
  for (size_t i = sizeof(T); i-- > 0;) value = (value << 8) | bytes[i];
  return static_cast<T>(value);
}

template <typename T>
void dxWriteLE(TdxStream& AStream, T AValue) {
  uint8_t bytes[sizeof(T)];
  auto value = static_cast<uint64_t>(AValue);
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(value);
    value >>= 8;
  }
  AStream.WriteBuffer(bytes, sizeof(T));
}

using TdxOLEClassID = std::array<uint8_t, 16>;
using TdxOLEFileTime = std::array<uint8_t, 8>;

// A read-only view over one chain of sectors of a source stream. The source is
// positioned anew before each piece, so views over one source can be read in turn.
class TOLEDocumentStreamReader : public TdxStream {
public:
  TOLEDocumentStreamReader(TdxStream& ASource, std::vector<int64_t> ASectorsChain, int32_t ASectorSize, int64_t ASize);

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;  // raises the stream write error
  int64_t Seek(int64_t AOffset, TdxSeekOrigin AOrigin) override;
  void SetSize(int64_t ASize) override;  // raises the stream write error
  int64_t Size() override { return FSize; }

private:
  TdxStream& FSource;
  std::vector<int64_t> FSectorsChain;  // source positions of the sectors
  int32_t FSectorSize;
  int64_t FSize;
  int64_t FPosition = 0;
};

class TdxOLEDocument;

class TdxOLEDocumentDirectoryEntry {
public:
  TdxOLEDocumentDirectoryEntry(TdxOLEDocument* ADocument, TdxOLEDocumentDirectoryEntry* AParent);
  virtual ~TdxOLEDocumentDirectoryEntry();
  TdxOLEDocumentDirectoryEntry(const TdxOLEDocumentDirectoryEntry&) = delete;
  TdxOLEDocumentDirectoryEntry& operator=(const TdxOLEDocumentDirectoryEntry&) = delete;

  // Name, type, colour, class identifier, times, size and a copy of the data.
  virtual void Assign(const TdxOLEDocumentDirectoryEntry& ASource);

  const std::u16string& Name() const { return FName; }
  TdxOLEDocumentDirectoryEntryType EntryType() const { return FEntryType; }
  TdxOLEDocumentDirectoryEntryColor Color() const { return FColor; }
  TdxOLEDocumentDirectoryEntry* Left() const { return FLeft; }
  TdxOLEDocumentDirectoryEntry* Right() const { return FRight; }
  TdxOLEDocumentDirectoryEntry* Child() const { return FChild; }
  TdxOLEDocumentDirectoryEntry* Parent() const { return FParent; }
  // The entries this storage holds, in the order they were added or reached.
  const std::vector<TdxOLEDocumentDirectoryEntry*>& Children() const { return FChildren; }
  const TdxOLEClassID& ID() const { return FID; }
  uint32_t SectorID() const { return FSectorID; }

  TdxStream* Data() const { return FData.get(); }
  // In writing mode the current length of the data.
  int64_t Size() const;
  // The child of that name, compared without regard to case; null for an empty name.
  TdxOLEDocumentDirectoryEntry* ChildByName(std::u16string_view AName) const;
  bool IsEmpty() const;
  bool SmallStream() const;
  int32_t SectorSize() const;

private:
  friend class TdxOLEDocument;

  std::u16string FName;
  TdxOLEDocumentDirectoryEntryType FEntryType = TdxOLEDocumentDirectoryEntryType::ET_EMPTY;
  TdxOLEDocumentDirectoryEntryColor FColor = TdxOLEDocumentDirectoryEntryColor::EC_RED;
  TdxOLEDocumentDirectoryEntry* FLeft = nullptr;
  TdxOLEDocumentDirectoryEntry* FRight = nullptr;
  TdxOLEDocumentDirectoryEntry* FChild = nullptr;
  TdxOLEDocumentDirectoryEntry* FParent = nullptr;
  std::vector<TdxOLEDocumentDirectoryEntry*> FChildren;
  // The links as entry numbers, between reading the directory and linking it.
  uint32_t FLeftID = 0;
  uint32_t FRightID = 0;
  uint32_t FChildID = 0;
  TdxOLEClassID FID{};
  TdxOLEFileTime FCreationTime{};
  TdxOLEFileTime FModificationTime{};
  uint32_t FSectorID = 0;
  int64_t FSize = 0;
  std::unique_ptr<TdxStream> FData;
  TdxOLEDocument* FDocument;
  bool FInitialized = false;
};

class TdxOLEDocument {
public:
  // Reading: reads the header and the directory at once (AStream at offset 0);
  // writing: starts an empty document that Commit writes to AStream.
  TdxOLEDocument(TdxStream& AStream, TdxOLEDocumentMode AMode);
  ~TdxOLEDocument();
  TdxOLEDocument(const TdxOLEDocument&) = delete;
  TdxOLEDocument& operator=(const TdxOLEDocument&) = delete;

  // Copies the class identifier and every entry with its data and links.
  void Assign(const TdxOLEDocument& ASource);

  TdxOLEDocumentDirectoryEntry* CreateDirEntry(const std::u16string& AName, TdxOLEDocumentDirectoryEntryType AEntryType,
                                               bool ACheckExisting, TdxOLEDocumentDirectoryEntry* AParent);
  // The data of the stream of that name under AParent (the root when null), made
  // when there is none.
  TdxStream* CreateStream(TdxOLEDocumentDirectoryEntry* AParent, const std::u16string& AName);
  TdxStream* StreamByName(std::u16string_view AName, TdxOLEDocumentDirectoryEntry* AParent = nullptr) const;
  TdxOLEDocumentDirectoryEntry* FindByName(std::u16string_view AName, TdxOLEDocumentDirectoryEntry* AParent = nullptr) const;
  // Writing mode: lays out and writes the whole file at the stream's position.
  void Commit();

  int32_t IndexOf(const TdxOLEDocumentDirectoryEntry* AEntry) const;
  int32_t Count() const { return static_cast<int32_t>(FDirEntries.size()); }
  TdxOLEDocumentDirectoryEntry* Items(int32_t AIndex) const { return FDirEntries[static_cast<size_t>(AIndex)].get(); }
  TdxOLEDocumentDirectoryEntry* Root() const { return FDirEntries.empty() ? nullptr : FDirEntries.front().get(); }

  TdxOLEDocumentMode Mode() const { return FMode; }
  uint32_t Version() const { return FVersion; }
  int32_t MiniSectorCutoffSize() const { return FMiniSectorCutoffSize; }
  int32_t SectorSize() const { return 1 << FSectorShift; }
  int32_t MiniSectorSize() const { return 1 << FMiniSectorShift; }

private:
  struct TReadState;
  struct TLayout;

  void Load();
  void ReadHeader();
  void LoadFAT(TReadState& AState);
  void LoadMiniFAT(TReadState& AState);
  void ReadDirectory(TReadState& AState);
  void ReadEntry(const uint8_t* ABytes);
  void LinkAfterReading();
  void CreateDataViews(TReadState& AState);
  std::unique_ptr<TdxStream> DataView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry);
  std::unique_ptr<TdxStream> RegularView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry);
  std::unique_ptr<TdxStream> MiniView(TReadState& AState, const TdxOLEDocumentDirectoryEntry& AEntry);

  void MarkWrittenEntries();
  static bool IsWritten(const TdxOLEDocumentDirectoryEntry& AEntry);
  void BuildTrees();
  void PlaceMiniStream(TLayout& ALayout);
  void PlaceSectors(TLayout& ALayout);
  void WriteHeader();
  void WriteDirectory(const TLayout& ALayout);
  void WriteTables(const TLayout& ALayout);
  void WriteData(const TLayout& ALayout);

  TdxOLEDocumentMode FMode;
  TdxStream& FStream;
  TdxOLEClassID FCLSID{};
  uint32_t FVersion = 0x0003003E;
  uint16_t FByteOrder = 0xFFFE;
  uint16_t FSectorShift = 9;
  uint16_t FMiniSectorShift = 6;
  int32_t FFATCount = 1;
  uint32_t FDirEntryFirstSector = 0;
  uint32_t FTransaction = 0;
  int32_t FMiniSectorCutoffSize = 4096;
  uint32_t FMiniFATFirstSector = 0xFFFFFFFE;
  int32_t FMiniFATCount = 0;
  uint32_t FDIFATFirstSector = 0xFFFFFFFE;
  int32_t FDIFATCount = 0;
  std::array<uint32_t, 109> FFATInHeader{};
  std::vector<std::unique_ptr<TdxOLEDocumentDirectoryEntry>> FDirEntries;
  TdxOLEDocumentDirectoryEntry* FRootEntry = nullptr;
  bool FTreeLocked = false;
};
