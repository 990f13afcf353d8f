#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "platform/Platform.Encoding.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

// The text pieces of a DOC file: each piece is a run of character positions
// stored at one file offset, as 8-bit (code page 1252) or UTF-16LE characters.

class TdxPieceDescriptor {
public:
  static constexpr int32_t Size = 8;
  static constexpr int32_t CompressedFlag = 0x40000000;

  // The 8 bytes of a descriptor (fewer raise "Invalid Doc file").
  static TdxPieceDescriptor FromByteArray(std::span<const uint8_t> ABytes);
  static TdxPieceDescriptor FromFileOffset(int32_t AFc);
  void Read(std::span<const uint8_t> ABytes);
  std::vector<uint8_t> ToByteArray() const;

  bool IsCompressed() const { return (FFc & CompressedFlag) != 0; }
  const TdxEncoding& GetEncoding() const;
  // The byte offset of the piece's first character in the WordDocument stream.
  int32_t GetOffset() const;
  int32_t Fc() const { return FFc; }
  uint16_t DescriptorStart() const { return FDescriptorStart; }
  uint16_t DescriptorEnd() const { return FDescriptorEnd; }

  bool operator==(const TdxPieceDescriptor&) const = default;

private:
  uint16_t FDescriptorStart = 0;
  int32_t FFc = 0;
  uint16_t FDescriptorEnd = 0;
};

// The code page of every 8-bit piece, whatever the document's language.
const TdxEncoding& DocSingleByteEncoding();

class TdxComplexFileInformation;

class TdxDocPieceTable {
public:
  // The pieces of a file: the CLX's piece table, or without one the default table at
  // fcMin over the main text, the footnotes and the headers and footers.
  static TdxDocPieceTable Create(const TdxComplexFileInformation& AClx, const TdxFileInformationBlock& AFib);
  static TdxDocPieceTable FromByteArray(std::span<const uint8_t> APieceTable);
  // One piece at ATextStartOffset over CPs 0 to ALastCharacterPosition, one byte a
  // character in code page 1252.
  static TdxDocPieceTable CreateDefault(int32_t ATextStartOffset, int32_t ALastCharacterPosition);
  std::vector<uint8_t> ToByteArray() const;

  const TdxEncoding& GetEncoding(int32_t AIndex) const;
  int32_t GetOffset(int32_t AIndex) const;
  // The byte length of the piece.
  int64_t GetLength(int32_t AIndex) const;
  void AddEntry(int32_t ACharacterPosition, const TdxPieceDescriptor& APieceDescriptor);
  void AddLastPosition(int32_t ACharacterPosition);

  bool IsDefault() const { return FIsDefault; }
  int32_t PcdCount() const { return FPcdCount; }
  const std::vector<int32_t>& CharacterPositions() const { return FCharacterPositions; }
  const std::vector<TdxPieceDescriptor>& PieceDescriptors() const { return FPieceDescriptors; }

  bool operator==(const TdxDocPieceTable&) const = default;

private:
  bool FIsDefault = false;
  int32_t FPcdCount = 0;
  std::vector<int32_t> FCharacterPositions;
  std::vector<TdxPieceDescriptor> FPieceDescriptors;
};

// The CLX: property entries, which are skipped, and the piece table.
class TdxComplexFileInformation {
public:
  // Reads only when ASize is not 0 and the range lies inside the table stream;
  // otherwise the CLX is absent and holds no piece table.
  static std::unique_ptr<TdxComplexFileInformation> FromStream(const TdxBinaryReader& AReader, int32_t AOffset,
                                                              int32_t ASize);
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  // The byte 2, the 32-bit length of the piece table and its bytes.
  void Write(const TdxBinaryWriter& AWriter) const;

  const std::vector<uint8_t>& PieceTable() const { return FPieceTable; }
  void SetPieceTable(std::vector<uint8_t> AValue) { FPieceTable = std::move(AValue); }

private:
  void ExtractPieceTable(std::span<const uint8_t> AClx);

  std::vector<uint8_t> FPieceTable;
};

// An integer list that collects positions and yields them sorted and distinct.
class TdxPositionList {
public:
  void UnionWith(std::span<const int32_t> AValues) { FItems.insert(FItems.end(), AValues.begin(), AValues.end()); }
  // Sorts itself (when not ASorted already), drops duplicates and returns the values.
  std::vector<int32_t> CreateList(bool ASorted);

private:
  std::vector<int32_t> FItems;
};

// The DOC reader's own classes whose names the model uses for other things.
namespace zaDiveDizu::Import::Doc {

// Maps the file's character positions that structures refer to (bookmarks,
// comments, permissions) onto log positions of the model being built.
class TdxPositionConverter {
public:
  struct TPositionConverterState {
    int32_t FStart = 0;
    int32_t FEnd = 0;
    std::unordered_map<int32_t, int32_t> FPositionsMapping;
    std::unordered_map<int32_t, int32_t> FSkippedPositionsMapping;
    int32_t FCurrentPositionIndex = -1;
  };

  void BeginInit();
  void AppendPositions(std::span<const int32_t> APositions);
  void EndInit();

  void BeginEmbeddedContent(int32_t AStart, int32_t AEnd);
  void EndEmbeddedContent();

  void AdvanceNext(int32_t ALogPosition, int32_t AOriginalPosition, int32_t ALength);
  bool ContainsPosition(int32_t APosition) const;
  bool TryConvert(int32_t APosition, bool ASkipDeletedPosition, int32_t& ALogPosition) const;
  bool TryConvert(int32_t APosition, int32_t& ALogPosition) const { return TryConvert(APosition, false, ALogPosition); }
  int32_t GetNextObtainablePosition(int32_t APosition) const;
  int32_t GetPrevObtainablePosition(int32_t APosition) const;

  bool EditEnabled() const { return FEditEnabled; }
  const std::vector<int32_t>& OriginalPositions() const { return FOriginalPositions; }

private:
  // The index of APosition among the listed positions, or -1.
  int32_t IndexOf(int32_t APosition) const;
  int32_t MappedAt(size_t AIndex, bool& AFound) const;

  bool FEditEnabled = false;
  std::vector<int32_t> FOriginalPositions;
  TdxPositionList FUniquePositions;
  TPositionConverterState* FCurrentState = nullptr;
  std::vector<TPositionConverterState*> FStates;
  std::vector<std::unique_ptr<TPositionConverterState>> FStateList;
};

}  // namespace zaDiveDizu::Import::Doc
