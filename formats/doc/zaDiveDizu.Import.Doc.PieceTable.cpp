#include "formats/doc/zaDiveDizu.Import.Doc.PieceTable.h"

#include <algorithm>
#include <climits>

namespace {

uint32_t Little32(std::span<const uint8_t> ABytes, size_t AOffset) {
  return static_cast<uint32_t>(ABytes[AOffset]) | (static_cast<uint32_t>(ABytes[AOffset + 1]) << 8) |
         (static_cast<uint32_t>(ABytes[AOffset + 2]) << 16) | (static_cast<uint32_t>(ABytes[AOffset + 3]) << 24);
}

uint16_t Little16(std::span<const uint8_t> ABytes, size_t AOffset) {
  return static_cast<uint16_t>(ABytes[AOffset] | (ABytes[AOffset + 1] << 8));
}

void Append16(std::vector<uint8_t>& ABytes, uint16_t AValue) {
  ABytes.push_back(static_cast<uint8_t>(AValue));
  ABytes.push_back(static_cast<uint8_t>(AValue >> 8));
}

void Append32(std::vector<uint8_t>& ABytes, uint32_t AValue) {
  for (int shift = 0; shift < 32; shift += 8) ABytes.push_back(static_cast<uint8_t>(AValue >> shift));
}

constexpr uint8_t ClxPropertyEntry = 1;
constexpr uint8_t ClxPieceTableEntry = 2;

}  // namespace

const TdxEncoding& DocSingleByteEncoding() {
  static const TdxEncoding* encoding = TdxEncoding::GetEncoding(1252);
  return *encoding;
}

TdxPieceDescriptor TdxPieceDescriptor::FromByteArray(std::span<const uint8_t> ABytes) {
  TdxPieceDescriptor result;
  result.Read(ABytes);
  return result;
}

TdxPieceDescriptor TdxPieceDescriptor::FromFileOffset(int32_t AFc) {
  TdxPieceDescriptor result;
  result.FFc = AFc;
  return result;
}

void TdxPieceDescriptor::Read(std::span<const uint8_t> ABytes) {
  if (ABytes.size() < Size) ThrowInvalidDocFile();
  FDescriptorStart = Little16(ABytes, 0);
  FFc = static_cast<int32_t>(Little32(ABytes, 2));
  FDescriptorEnd = Little16(ABytes, 6);
}

std::vector<uint8_t> TdxPieceDescriptor::ToByteArray() const {
  std::vector<uint8_t> bytes;
  Append16(bytes, FDescriptorStart);
  Append32(bytes, static_cast<uint32_t>(FFc));
  Append16(bytes, FDescriptorEnd);
  return bytes;
}

const TdxEncoding& TdxPieceDescriptor::GetEncoding() const {
  return IsCompressed() ? DocSingleByteEncoding() : TdxEncoding::Unicode();
}

int32_t TdxPieceDescriptor::GetOffset() const { return IsCompressed() ? (FFc & ~CompressedFlag) / 2 : FFc; }

TdxDocPieceTable TdxDocPieceTable::Create(const TdxComplexFileInformation& AClx, const TdxFileInformationBlock& AFib) {
  if (!AClx.PieceTable().empty()) return FromByteArray(AClx.PieceTable());
  const int64_t last = static_cast<int64_t>(AFib.FMainDocumentLength) + AFib.FFootNotesLength + AFib.FHeadersFootersLength;
  return CreateDefault(AFib.FFirstCharacterFileOffset, static_cast<int32_t>(std::clamp<int64_t>(last, 0, INT32_MAX)));
}

TdxDocPieceTable TdxDocPieceTable::FromByteArray(std::span<const uint8_t> APieceTable) {
  TdxDocPieceTable table;
  if (APieceTable.size() < 4) return table;
  const size_t count = (APieceTable.size() - 4) / 12;
  table.FPcdCount = static_cast<int32_t>(count);
  for (size_t i = 0; i <= count; ++i) table.FCharacterPositions.push_back(static_cast<int32_t>(Little32(APieceTable, 4 * i)));
  const size_t descriptors = 4 * (count + 1);
  for (size_t i = 0; i < count; ++i)
    table.FPieceDescriptors.push_back(TdxPieceDescriptor::FromByteArray(APieceTable.subspan(descriptors + 8 * i, 8)));
  return table;
}

TdxDocPieceTable TdxDocPieceTable::CreateDefault(int32_t ATextStartOffset, int32_t ALastCharacterPosition) {
  TdxDocPieceTable table;
  table.FIsDefault = true;
  table.AddEntry(0, TdxPieceDescriptor::FromFileOffset(ATextStartOffset));
  table.AddLastPosition(ALastCharacterPosition);
  return table;
}

std::vector<uint8_t> TdxDocPieceTable::ToByteArray() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(4 * FCharacterPositions.size() + 8 * FPieceDescriptors.size());
  for (const int32_t position : FCharacterPositions) Append32(bytes, static_cast<uint32_t>(position));
  for (const TdxPieceDescriptor& descriptor : FPieceDescriptors) {
    const std::vector<uint8_t> piece = descriptor.ToByteArray();
    bytes.insert(bytes.end(), piece.begin(), piece.end());
  }
  return bytes;
}

const TdxEncoding& TdxDocPieceTable::GetEncoding(int32_t AIndex) const {
  return FIsDefault ? DocSingleByteEncoding() : FPieceDescriptors[static_cast<size_t>(AIndex)].GetEncoding();
}

int32_t TdxDocPieceTable::GetOffset(int32_t AIndex) const {
  return FPieceDescriptors[static_cast<size_t>(AIndex)].GetOffset();
}

int64_t TdxDocPieceTable::GetLength(int32_t AIndex) const {
  const auto index = static_cast<size_t>(AIndex);
  const int64_t characters =
      static_cast<int64_t>(FCharacterPositions[index + 1]) - static_cast<int64_t>(FCharacterPositions[index]);
  const bool singleByte = FIsDefault || FPieceDescriptors[index].IsCompressed();
  return singleByte ? characters : 2 * characters;
}

void TdxDocPieceTable::AddEntry(int32_t ACharacterPosition, const TdxPieceDescriptor& APieceDescriptor) {
  FCharacterPositions.push_back(ACharacterPosition);
  FPieceDescriptors.push_back(APieceDescriptor);
  FPcdCount = static_cast<int32_t>(FPieceDescriptors.size());
}

void TdxDocPieceTable::AddLastPosition(int32_t ACharacterPosition) { FCharacterPositions.push_back(ACharacterPosition); }

std::unique_ptr<TdxComplexFileInformation> TdxComplexFileInformation::FromStream(const TdxBinaryReader& AReader,
                                                                                int32_t AOffset, int32_t ASize) {
  auto result = std::make_unique<TdxComplexFileInformation>();
  if (ASize != 0) result->Read(AReader, AOffset, ASize);
  return result;
}

void TdxComplexFileInformation::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FPieceTable.clear();
  if (!AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  ExtractPieceTable(AReader.ReadBytes(ASize));
}

void TdxComplexFileInformation::ExtractPieceTable(std::span<const uint8_t> AClx) {
  size_t offset = 0;
  while (offset < AClx.size()) {
    const size_t rest = AClx.size() - offset;
    if (AClx[offset] == ClxPieceTableEntry) {
      if (rest < 5) return;
      const uint32_t length = Little32(AClx, offset + 1);
      if (length > rest - 5) return;
      const auto start = AClx.begin() + static_cast<std::ptrdiff_t>(offset + 5);
      FPieceTable.assign(start, start + length);
      return;
    }
    if (AClx[offset] != ClxPropertyEntry || rest < 3) return;
    offset += 3 + Little16(AClx, offset + 1);
  }
}

void TdxComplexFileInformation::Write(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteByte(ClxPieceTableEntry);
  AWriter.WriteUInt32(static_cast<uint32_t>(FPieceTable.size()));
  AWriter.WriteBytes(FPieceTable);
}

std::vector<int32_t> TdxPositionList::CreateList(bool ASorted) {
  if (!ASorted) std::sort(FItems.begin(), FItems.end());
  FItems.erase(std::unique(FItems.begin(), FItems.end()), FItems.end());
  return FItems;
}

namespace zaDiveDizu::Import::Doc {

void TdxPositionConverter::BeginInit() {
  FEditEnabled = true;
  FUniquePositions = TdxPositionList();
}

void TdxPositionConverter::AppendPositions(std::span<const int32_t> APositions) {
  if (FEditEnabled) FUniquePositions.UnionWith(APositions);
}

void TdxPositionConverter::EndInit() {
  FEditEnabled = false;
  FOriginalPositions = FUniquePositions.CreateList(false);
}

void TdxPositionConverter::BeginEmbeddedContent(int32_t AStart, int32_t AEnd) {
  if (FCurrentState) FStates.push_back(FCurrentState);
  auto state = std::make_unique<TPositionConverterState>();
  state->FStart = AStart;
  state->FEnd = AEnd;
  const auto first = std::lower_bound(FOriginalPositions.begin(), FOriginalPositions.end(), AStart);
  if (first != FOriginalPositions.end() && *first <= AEnd)
    state->FCurrentPositionIndex = static_cast<int32_t>(first - FOriginalPositions.begin());
  FCurrentState = state.get();
  FStateList.push_back(std::move(state));
}

void TdxPositionConverter::EndEmbeddedContent() {
  FCurrentState = FStates.empty() ? nullptr : FStates.back();
  if (!FStates.empty()) FStates.pop_back();
}

void TdxPositionConverter::AdvanceNext(int32_t ALogPosition, int32_t AOriginalPosition, int32_t ALength) {
  if (!FCurrentState || FCurrentState->FCurrentPositionIndex < 0) return;
  TPositionConverterState& state = *FCurrentState;
  auto index = static_cast<size_t>(state.FCurrentPositionIndex);
  const size_t count = FOriginalPositions.size();
  const int64_t end = static_cast<int64_t>(AOriginalPosition) + ALength;
  for (; index < count && FOriginalPositions[index] < AOriginalPosition && FOriginalPositions[index] <= state.FEnd;
       ++index)
    state.FSkippedPositionsMapping[FOriginalPositions[index]] = ALogPosition;
  for (; index < count && FOriginalPositions[index] < end && FOriginalPositions[index] <= state.FEnd; ++index)
    state.FPositionsMapping[FOriginalPositions[index]] = ALogPosition + (FOriginalPositions[index] - AOriginalPosition);
  const bool more = index < count && FOriginalPositions[index] <= state.FEnd;
  state.FCurrentPositionIndex = more ? static_cast<int32_t>(index) : -1;
}

bool TdxPositionConverter::ContainsPosition(int32_t APosition) const {
  return FCurrentState && FCurrentState->FStart <= APosition && APosition <= FCurrentState->FEnd;
}

bool TdxPositionConverter::TryConvert(int32_t APosition, bool ASkipDeletedPosition, int32_t& ALogPosition) const {
  if (!FCurrentState) return false;
  const auto found = FCurrentState->FPositionsMapping.find(APosition);
  if (found != FCurrentState->FPositionsMapping.end()) {
    ALogPosition = found->second;
    return true;
  }
  if (ASkipDeletedPosition) return false;
  const auto skipped = FCurrentState->FSkippedPositionsMapping.find(APosition);
  if (skipped == FCurrentState->FSkippedPositionsMapping.end()) return false;
  ALogPosition = skipped->second;
  return true;
}

int32_t TdxPositionConverter::IndexOf(int32_t APosition) const {
  const auto found = std::lower_bound(FOriginalPositions.begin(), FOriginalPositions.end(), APosition);
  if (found == FOriginalPositions.end() || *found != APosition) return -1;
  return static_cast<int32_t>(found - FOriginalPositions.begin());
}

int32_t TdxPositionConverter::MappedAt(size_t AIndex, bool& AFound) const {
  AFound = false;
  if (!FCurrentState) return 0;
  const auto found = FCurrentState->FPositionsMapping.find(FOriginalPositions[AIndex]);
  AFound = found != FCurrentState->FPositionsMapping.end();
  return AFound ? found->second : 0;
}

int32_t TdxPositionConverter::GetNextObtainablePosition(int32_t APosition) const {
  for (auto index = static_cast<size_t>(IndexOf(APosition) + 1); index < FOriginalPositions.size(); ++index) {
    bool found = false;
    const int32_t value = MappedAt(index, found);
    if (found) return value;
  }
  return 0;
}

int32_t TdxPositionConverter::GetPrevObtainablePosition(int32_t APosition) const {
  for (int32_t index = IndexOf(APosition) - 1; index >= 0; --index) {
    bool found = false;
    const int32_t value = MappedAt(static_cast<size_t>(index), found);
    if (found) return value;
  }
  return 0;
}

}  // namespace zaDiveDizu::Import::Doc
