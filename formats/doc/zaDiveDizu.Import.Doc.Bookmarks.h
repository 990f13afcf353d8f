#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TdxPieceTable;

// Bookmarks and range edit permissions: a string table, a PLC of starts with one
// descriptor (BKF) each, and a PLC of ends. The iterators read the tables, convert
// the positions while the text is read, and hand finished ranges to a sink; on
// export they collect ranges and write the tables.

struct TdxDocBookmarkFirstDescriptor {
  int32_t FBookmarkLimitDescriptorIndex = 0;
  uint8_t FFirstColumnIndex = 0;
  uint8_t FLimitColumnIndex = 0;
  bool FColumn = false;
  bool operator==(const TdxDocBookmarkFirstDescriptor&) const = default;
};

// The starts: n + 1 positions and n descriptors whose limit index is ALimitIndexSize
// bytes wide (2 for bookmarks, 4 for permissions).
class TdxDocBookmarkFirstTable {
public:
  explicit TdxDocBookmarkFirstTable(int32_t ALimitIndexSize) : FLimitIndexSize(ALimitIndexSize) {}
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // Nothing when there are fewer than two positions.
  void Write(const TdxBinaryWriter& AWriter) const;
  void AddEntry(int32_t APosition, const TdxDocBookmarkFirstDescriptor& ADescriptor);

  std::vector<int32_t> FCharacterPositions;
  std::vector<TdxDocBookmarkFirstDescriptor> FBookmarkFirstDescriptors;

private:
  int32_t FLimitIndexSize;
};

class TdxDocBookmarkLimTable {
public:
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // Nothing when there are fewer than two positions.
  void Write(const TdxBinaryWriter& AWriter) const;

  std::vector<int32_t> FCharacterPositions;
};

enum class TdxDocRangeProtectionType : uint8_t { None, ReadOnly };

struct TdxDocProtectionInfo {
  static constexpr uint16_t NoneCode = 1;
  static constexpr uint16_t ReadOnlyCode = 4;
  uint16_t FUid = 0;
  TdxDocRangeProtectionType FProtectionType = TdxDocRangeProtectionType::None;
  bool operator==(const TdxDocProtectionInfo&) const = default;
};

// Per permission: an empty string and 8 bytes of protection data (user id, type code).
class TdxRangeEditPermissionsStringTable : public TdxDocStringTableBase {
public:
  static constexpr int32_t ProtectionDataSize = 8;
  TdxRangeEditPermissionsStringTable() { FExtraDataSize = ProtectionDataSize; }
  std::vector<TdxDocProtectionInfo> FProtectionInfos;

protected:
  int32_t CalcRecordsCount(const TdxBinaryReader& AReader) override;
  int32_t CalcExtraDataSize(const TdxBinaryReader& AReader) override;
  void ReadString(const TdxBinaryReader& AReader) override { AReader.Skip(2); }
  void ReadExtraData(const TdxBinaryReader& AReader) override;
  void WriteCount(const TdxBinaryWriter& AWriter) const override;
  void WriteString(const TdxBinaryWriter& AWriter, int32_t) const override { AWriter.WriteUInt16(0); }
  void WriteExtraData(const TdxBinaryWriter& AWriter, int32_t AIndex) const override;
  bool ShouldWrite() const override { return !FProtectionInfos.empty(); }
  int32_t WrittenCount() const override { return static_cast<int32_t>(FProtectionInfos.size()); }
};

// The user names with a 16-bit role each.
class TdxUserProtectionStringTable : public TdxDocStringTableBase {
public:
  static constexpr int32_t RoleSize = 2;
  static constexpr uint16_t EditorsRole = 0xFFFB;
  static constexpr uint16_t OwnersRole = 0xFFFC;
  TdxUserProtectionStringTable() { FExtraDataSize = RoleSize; }
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) override;
  // The 1-based index of AName, added with role 0 when new.
  uint16_t AddUser(const std::u16string& AName);

  std::vector<std::u16string> FUsers;
  std::vector<uint16_t> FRoles;
  std::vector<std::u16string> FEditors;
  std::vector<std::u16string> FOwners;

protected:
  int32_t CalcExtraDataSize(const TdxBinaryReader& AReader) override;
  void ReadString(const TdxBinaryReader& AReader) override { FUsers.push_back(ReadText(AReader)); }
  void ReadExtraData(const TdxBinaryReader& AReader) override { FRoles.push_back(AReader.ReadUInt16()); }
  void WriteString(const TdxBinaryWriter& AWriter, int32_t AIndex) const override;
  void WriteExtraData(const TdxBinaryWriter& AWriter, int32_t AIndex) const override;
  bool ShouldWrite() const override { return !FUsers.empty(); }
  int32_t WrittenCount() const override { return static_cast<int32_t>(FUsers.size()); }
};

struct TdxDocBookmark {
  int32_t FOriginalStartPosition = 0;
  int32_t FOriginalEndPosition = 0;
  std::u16string FName;
};

struct TdxDocImportRangePermissionInfo {
  static constexpr std::u16string_view EveryoneGroup = u"everyone";
  std::u16string FUserName;
  std::u16string FGroup;
  int32_t FOriginalStartPosition = 0;
  int32_t FOriginalEndPosition = 0;
  TdxDocRangeProtectionType FProtectionType = TdxDocRangeProtectionType::None;
  bool IsValid() const {
    return (!FUserName.empty() || !FGroup.empty()) && FOriginalEndPosition >= FOriginalStartPosition;
  }
};

// Where converted ranges go: the model's bookmarks and range permissions of one
// piece table, wired by the importer.
class IdxDocRangeSink {
public:
  virtual ~IdxDocRangeSink() = default;
  virtual void CreateBookmark(int32_t AStart, int32_t ALength, const std::u16string& AName) = 0;
  virtual void ApplyRangeEditPermission(int32_t AStart, int32_t AEnd, const TdxDocImportRangePermissionInfo& AInfo) = 0;
};

// The ranges of a read file into one story: bookmarks with their names made unique as
// the document's options say, permissions merged with what their owner holds already.
class TdxDocPieceTableRangeSink final : public IdxDocRangeSink {
public:
  explicit TdxDocPieceTableRangeSink(TdxPieceTable& APieceTable) : FPieceTable(APieceTable) {}
  void CreateBookmark(int32_t AStart, int32_t ALength, const std::u16string& AName) override;
  void ApplyRangeEditPermission(int32_t AStart, int32_t AEnd, const TdxDocImportRangePermissionInfo& AInfo) override;

private:
  TdxPieceTable& FPieceTable;
};

class TdxDocBookmarkIteratorBase {
public:
  explicit TdxDocBookmarkIteratorBase(int32_t ALimitIndexSize) : FFirstTable(ALimitIndexSize) {}
  virtual ~TdxDocBookmarkIteratorBase() = default;

  void AdvanceNext(int32_t ALogPosition, int32_t AFilePosition, int32_t ALength) {
    FConverter.AdvanceNext(ALogPosition, AFilePosition, ALength);
  }
  void BeginEmbeddedContent(int32_t AStart, int32_t AEnd) { FConverter.BeginEmbeddedContent(AStart, AEnd); }
  void EndEmbeddedContent() { FConverter.EndEmbeddedContent(); }
  // Appends the last character position to both position tables.
  void Finish(int32_t ALastCharacterPosition);
  virtual void Write(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const = 0;

  const TdxDocBookmarkFirstTable& FirstTable() const { return FFirstTable; }
  const TdxDocBookmarkLimTable& LimTable() const { return FLimTable; }

protected:
  void InitConverter();
  // Converts both ends for the current range; AOnlyOne tells whether exactly one
  // converted before the retry that allows removed text.
  bool TryConvertRange(int32_t AStart, int32_t AEnd, bool AKeepRemoved, bool ARetryBoth, int32_t& ALogStart,
                       int32_t& ALogEnd) const;
  void WriteTables(int32_t& AFirstOffset, int32_t& AFirstSize, int32_t& ALimOffset, int32_t& ALimSize,
                   const TdxBinaryWriter& AWriter) const;
  // Ranges in start order: the starts with their end indexes, and the ends sorted.
  void FillTables(const std::vector<std::pair<int32_t, int32_t>>& ARanges);

  TdxDocBookmarkFirstTable FFirstTable;
  TdxDocBookmarkLimTable FLimTable;
  zaDiveDizu::Import::Doc::TdxPositionConverter FConverter;
};

class TdxDocBookmarkIterator final : public TdxDocBookmarkIteratorBase {
public:
  TdxDocBookmarkIterator() : TdxDocBookmarkIteratorBase(2) {}
  static std::unique_ptr<TdxDocBookmarkIterator> Create(const TdxFileInformationBlock& AFib,
                                                        bool AKeepBookmarksForRemovedRanges,
                                                        const TdxBinaryReader& AReader);
  // Creates the pending bookmarks whose ends lie in the current range.
  void InsertBookmarks(IdxDocRangeSink& ASink);

  void AddBookmarkStart(const std::u16string& AName, int32_t APosition);
  void AddBookmarkEnd(const std::u16string& AName, int32_t APosition);
  // Orders the collected bookmarks and fills the tables.
  void Finish(int32_t ALastCharacterPosition);
  void Write(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const override;

  const std::vector<TdxDocBookmark>& Bookmarks() const { return FBookmarks; }
  const TdxDocStringTable& BookmarkNames() const { return FBookmarkNames; }

private:
  void Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader);
  void InitBookmarks();

  std::vector<TdxDocBookmark> FBookmarks;
  bool FKeepBookmarksForRemovedRanges = false;
  TdxDocStringTable FBookmarkNames;
  // Export: name -> (start, end); end -1 until seen. Kept in first-seen order.
  std::vector<std::u16string> FDescriptionOrder;
  std::map<std::u16string, std::pair<int32_t, int32_t>> FBookmarkDescriptions;
};

// One model permission the writer exports: its identity and user name.
struct TdxDocExportRangePermission {
  const void* FIdentity = nullptr;
  std::u16string FUserName;
};

class TdxDocRangeEditPermissionIterator final : public TdxDocBookmarkIteratorBase {
public:
  TdxDocRangeEditPermissionIterator() : TdxDocBookmarkIteratorBase(4) {}
  static std::unique_ptr<TdxDocRangeEditPermissionIterator> Create(const TdxFileInformationBlock& AFib,
                                                                   bool AKeepPermissionsForRemovedRanges,
                                                                   const TdxBinaryReader& AReader);
  void InsertRangeEditPermissions(IdxDocRangeSink& ASink);

  void AddPermissionStart(const TdxDocExportRangePermission& APermission, int32_t APosition);
  void AddPermissionEnd(const TdxDocExportRangePermission& APermission, int32_t APosition);
  // Orders the collected permissions and fills the tables.
  void Finish(int32_t ALastCharacterPosition);
  void Write(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const override;

  const std::vector<TdxDocImportRangePermissionInfo>& Permissions() const { return FPermissions; }
  const TdxRangeEditPermissionsStringTable& ProtectionInfos() const { return FProtectionInfos; }
  const TdxUserProtectionStringTable& Users() const { return FUsers; }

private:
  void Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader);
  void InitRangeEditPermissions();
  // The users an id names: by index, by group, or none.
  std::vector<TdxDocImportRangePermissionInfo> CreateInfos(uint16_t AUid) const;

  bool FKeepPermissionsForRemovedRanges = false;
  TdxRangeEditPermissionsStringTable FProtectionInfos;
  TdxUserProtectionStringTable FUsers;
  std::vector<TdxDocImportRangePermissionInfo> FPermissions;
  std::map<const void*, int32_t> FPermissionStartPositions;
  struct TExportedRange {
    int32_t Start;
    int32_t End;
    uint16_t Uid;
  };
  std::vector<TExportedRange> FExportedRanges;
};
