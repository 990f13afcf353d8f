#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The comment tables of a DOC file: author names, range tags, range starts and ends,
// and one reference record (ATRD) per comment mark. Only read.

class TdxDocCommentsAuthorTable {
public:
  // Strings one after another until the region ends.
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  std::vector<std::u16string> FData;
};

// The range tags, kept as decimal text.
class TdxDocCommentsNameTable : public TdxDocStringTableBase {
public:
  static constexpr int32_t MaxCount = 16379;
  static constexpr int32_t EntrySize = 12;
  std::vector<std::u16string> FExtraData;

protected:
  int32_t CalcRecordsCount(const TdxBinaryReader& AReader) override;
  void ReadString(const TdxBinaryReader& AReader) override;
};

class TdxDocCommentsFirstTable {
public:
  // Reads the starts and their descriptor values and orders both by the values.
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  std::vector<int32_t> FCharacterPositions;
  std::vector<int32_t> FIndexCharacterPositions;
};

class TdxDocCommentsLimTable {
public:
  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  std::vector<int32_t> FCharacterPositions;
};

class TdxDocCommentsInfoTable {
public:
  static constexpr int32_t ReferenceRecordSize = 30;
  static constexpr int32_t ExtensionRecordSize = 18;
  static constexpr std::u16string_view GeneratedNamePrefix = u"dxcomment";

  void Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);

  std::vector<int32_t> FReferenceLimTable;
  std::vector<std::u16string> FInitialsTable;
  std::vector<int32_t> FAuthorIndexTable;
  std::vector<std::u16string> FReferenceNameTable;
  std::vector<int32_t> FDateTimeDTTMTable;
  std::vector<int32_t> FParentTable;
  std::vector<int32_t> FOffsetParentTable;

private:
  void ReadReference(const TdxBinaryReader& AReader, int32_t AIndex);
  void ReadExtension(const TdxBinaryReader& AReader);
};

class TdxDocCommentsIterator {
public:
  static std::unique_ptr<TdxDocCommentsIterator> Create(const TdxFileInformationBlock& AFib,
                                                        const TdxBinaryReader& AReader);

  void AdvanceNext(int32_t ALogPosition, int32_t AFilePosition, int32_t ALength) {
    FConverter.AdvanceNext(ALogPosition, AFilePosition, ALength);
  }
  void BeginEmbeddedContent(int32_t AStart, int32_t AEnd) { FConverter.BeginEmbeddedContent(AStart, AEnd); }
  void EndEmbeddedContent() { FConverter.EndEmbeddedContent(); }

  const TdxDocCommentsAuthorTable& AuthorTable() const { return FAuthorTable; }
  const TdxDocCommentsNameTable& NameTable() const { return FNameTable; }
  const TdxDocCommentsFirstTable& FirstTable() const { return FFirstTable; }
  const TdxDocCommentsLimTable& LimTable() const { return FLimTable; }
  const TdxDocCommentsInfoTable& InfoTable() const { return FInfoTable; }
  const zaDiveDizu::Import::Doc::TdxPositionConverter& Converter() const { return FConverter; }
  const std::vector<int32_t>& CommentsReferences() const { return FInfoTable.FReferenceLimTable; }

private:
  void Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader);
  // Comments without a range get their reference position as start and end.
  void AlignCommentsWithoutRange();
  void InitConverter();

  TdxDocCommentsAuthorTable FAuthorTable;
  TdxDocCommentsNameTable FNameTable;
  TdxDocCommentsFirstTable FFirstTable;
  TdxDocCommentsLimTable FLimTable;
  TdxDocCommentsInfoTable FInfoTable;
  zaDiveDizu::Import::Doc::TdxPositionConverter FConverter;
};
