#include "formats/doc/zaDiveDizu.Import.Doc.Comments.h"

#include <algorithm>
#include <numeric>

namespace {

std::u16string DecimalText(int32_t AValue) {
  const std::string text = std::to_string(AValue);
  return {text.begin(), text.end()};
}

std::vector<int32_t> ReadPositions(const TdxBinaryReader& AReader, int32_t ACount) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < ACount; ++i) result.push_back(AReader.ReadInt32());
  return result;
}

}  // namespace

void TdxDocCommentsAuthorTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FData.clear();
  if (ASize <= 0 || !AReader.Contains(AOffset, ASize)) return;
  const int64_t end = static_cast<int64_t>(AOffset) + ASize;
  AReader.Seek(AOffset);
  while (end - AReader.Position() >= 2) {
    const uint16_t count = AReader.ReadUInt16();
    AReader.CheckCount(end, count, 2);
    FData.push_back(DocCleanString(AReader.ReadChars(count)));
  }
}

int32_t TdxDocCommentsNameTable::CalcRecordsCount(const TdxBinaryReader& AReader) {
  const int32_t count = std::min<int32_t>(TdxDocStringTableBase::CalcRecordsCount(AReader), MaxCount);
  // After the extra-data size, each entry takes 12 bytes of the region.
  AReader.CheckCount(FEnd - 2, count, EntrySize);
  return count;
}

void TdxDocCommentsNameTable::ReadString(const TdxBinaryReader& AReader) {
  AReader.Skip(4);
  FExtraData.push_back(DecimalText(AReader.ReadInt32()));
  AReader.Skip(4);
}

void TdxDocCommentsFirstTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  FIndexCharacterPositions.clear();
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  const int32_t count = (ASize - 4) / 4;
  AReader.Seek(AOffset);
  std::vector<int32_t> starts = ReadPositions(AReader, count / 2);
  AReader.Skip(4);
  std::vector<int32_t> values = ReadPositions(AReader, count - count / 2);
  // Order the starts by their values (the order of the ends they refer to); stable,
  // each start kept with its value.
  std::vector<size_t> order(std::min(starts.size(), values.size()));
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t ALeft, size_t ARight) { return values[ALeft] < values[ARight]; });
  for (const size_t index : order) {
    FCharacterPositions.push_back(starts[index]);
    FIndexCharacterPositions.push_back(values[index]);
  }
}

void TdxDocCommentsLimTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  FCharacterPositions = ReadPositions(AReader, (ASize - 4) / 4);
}

void TdxDocCommentsInfoTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  const int32_t count = (ASize - 4) / (4 + ReferenceRecordSize);
  AReader.Seek(AOffset);
  FReferenceLimTable = ReadPositions(AReader, count);
  AReader.Skip(4);
  for (int32_t i = 0; i < count; ++i) ReadReference(AReader, i);
  // The extension records follow when the stream holds them.
  if (!AReader.Contains(AReader.Position(), static_cast<int64_t>(count) * ExtensionRecordSize)) return;
  for (int32_t i = 0; i < count; ++i) ReadExtension(AReader);
}

void TdxDocCommentsInfoTable::ReadReference(const TdxBinaryReader& AReader, int32_t AIndex) {
  const uint8_t length = std::min<uint8_t>(AReader.ReadByte(), 9);
  AReader.Skip(1);
  const std::u16string initials = AReader.ReadChars(9);
  FInitialsTable.push_back(DocCleanString(initials.substr(0, length)));
  FAuthorIndexTable.push_back(AReader.ReadUInt16());
  AReader.Skip(4);
  const int32_t tag = AReader.ReadInt32();
  FReferenceNameTable.push_back(tag == -1 ? std::u16string(GeneratedNamePrefix) + DecimalText(AIndex) : DecimalText(tag));
}

void TdxDocCommentsInfoTable::ReadExtension(const TdxBinaryReader& AReader) {
  FDateTimeDTTMTable.push_back(AReader.ReadInt32());
  AReader.Skip(2);
  FParentTable.push_back(AReader.ReadInt32());
  FOffsetParentTable.push_back(AReader.ReadInt32());
  AReader.Skip(4);
}

std::unique_ptr<TdxDocCommentsIterator> TdxDocCommentsIterator::Create(const TdxFileInformationBlock& AFib,
                                                                       const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocCommentsIterator>();
  result->Read(AFib, AReader);
  result->AlignCommentsWithoutRange();
  result->InitConverter();
  return result;
}

void TdxDocCommentsIterator::Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader) {
  FAuthorTable.Read(AReader, AFib.FCommentsAuthorTableOffset, AFib.FCommentsAuthorTableSize);
  FNameTable.Read(AReader, AFib.FCommentsNameTableOffset, AFib.FCommentsNameTableSize);
  FFirstTable.Read(AReader, AFib.FCommentsFirstTableOffset, AFib.FCommentsFirstTableSize);
  FLimTable.Read(AReader, AFib.FCommentsLimTableOffset, AFib.FCommentsLimTableSize);
  FInfoTable.Read(AReader, AFib.FCommentsReferenceOffset, AFib.FCommentsReferenceSize);
}

void TdxDocCommentsIterator::AlignCommentsWithoutRange() {
  // Comment i without a range takes index i in both lists; one merging pass instead
  // of an insertion per comment.
  const auto align = [&](std::vector<int32_t>& APositions) {
    std::vector<int32_t> result;
    size_t next = 0;
    const auto& names = FInfoTable.FReferenceNameTable;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i].find(TdxDocCommentsInfoTable::GeneratedNamePrefix) != std::u16string::npos)
        result.push_back(FInfoTable.FReferenceLimTable[i]);
      else if (next < APositions.size())
        result.push_back(APositions[next++]);
    }
    result.insert(result.end(), APositions.begin() + static_cast<std::ptrdiff_t>(next), APositions.end());
    APositions = std::move(result);
  };
  align(FFirstTable.FCharacterPositions);
  align(FLimTable.FCharacterPositions);
}

void TdxDocCommentsIterator::InitConverter() {
  FConverter.BeginInit();
  FConverter.AppendPositions(FFirstTable.FCharacterPositions);
  FConverter.AppendPositions(FLimTable.FCharacterPositions);
  FConverter.EndInit();
}
