/*
 * Moves little-endian integers, raw bytes and UTF-16 text between memory and a stream, building
 * each value byte by byte so the host's byte order doesn't matter. The typed reads end in
 * ReadExactly, which raises the invalid-file exception rather than return a partial value. Reader
 * and writer hold no position of their own: they work at the stream's position, so objects sharing
 * a stream move each other, even through const methods.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

ZADIVEDIZU_IMPORT_DOC_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_IMPORT_DOC_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

}  // namespace

void ThrowInvalidDocFile() { throw EzaDiveDizuArgumentException(GetResString(szaDiveDizuImportDocInvalidFile)); }

std::u16string DocCleanString(std::u16string_view AText) {
  std::u16string result;
  result.reserve(AText.size());
  for (const char16_t character : AText) {
    const bool control = character < 32 && character != u'\t' && character != u'\n' && character != u'\r';
    // U+FFFF is dropped here as well as the control characters, so the result can be shorter than
    // the input and positions in the two may differ.
    if (!control && character != 0xFFFF) result.push_back(character);
  }
  return result;
}

TdxBinaryReader::TdxBinaryReader(TdxStream& AStream) : FStream(AStream), FSize(AStream.Size()) {}

bool TdxBinaryReader::Contains(int64_t AOffset, int64_t ACount) const {
  // Subtracting from FSize avoids the overflow that AOffset + ACount could cause. With FSize 100,
  // offset 96 accepts a count of 4 but not 5, and offset 100 accepts only 0. FSize is taken at
  // construction, so later growth of the stream isn't seen.
  return AOffset >= 0 && ACount >= 0 && AOffset <= FSize && ACount <= FSize - AOffset;
}

void TdxBinaryReader::CheckCount(int64_t ARegionEnd, int64_t ACount, int64_t AEntrySize) const {
  if (ACount < 0 || ACount * AEntrySize > ARegionEnd - Position()) ThrowInvalidDocFile();
}

void TdxBinaryReader::ReadExactly(void* ABuffer, int64_t ACount) const {
  // A short read raises too, even when the range lies within the recorded size.
  if (!Contains(Position(), ACount) || FStream.Read(ABuffer, ACount) != ACount) ThrowInvalidDocFile();
}

uint8_t TdxBinaryReader::ReadByte() const {
  uint8_t value = 0;
  ReadExactly(&value, 1);
  return value;
}

uint16_t TdxBinaryReader::ReadUInt16() const {
  uint8_t bytes[2];
  ReadExactly(bytes, 2);
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

uint32_t TdxBinaryReader::ReadUInt32() const {
  uint8_t bytes[4];
  ReadExactly(bytes, 4);
  return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
         (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

std::vector<uint8_t> TdxBinaryReader::ReadBytes(int64_t ACount) const {
  // Checked before the vector is created, so a huge or negative count can't trigger a huge
  // allocation.
  if (!Contains(Position(), ACount)) ThrowInvalidDocFile();
  std::vector<uint8_t> bytes(static_cast<size_t>(ACount));
  ReadExactly(bytes.data(), ACount);
  return bytes;
}

std::u16string TdxBinaryReader::ReadChars(int64_t ACount) const {
  if (ACount < 0 || !Contains(Position(), ACount * 2)) ThrowInvalidDocFile();
  const std::vector<uint8_t> bytes = ReadBytes(ACount * 2);
  std::u16string text(static_cast<size_t>(ACount), u'\0');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return text;
}

void TdxBinaryWriter::WriteUInt16(uint16_t AValue) const {
  const uint8_t bytes[2] = {static_cast<uint8_t>(AValue), static_cast<uint8_t>(AValue >> 8)};
  FStream.WriteBuffer(bytes, 2);
}

void TdxBinaryWriter::WriteUInt32(uint32_t AValue) const {
  const uint8_t bytes[4] = {static_cast<uint8_t>(AValue), static_cast<uint8_t>(AValue >> 8),
                            static_cast<uint8_t>(AValue >> 16), static_cast<uint8_t>(AValue >> 24)};
  FStream.WriteBuffer(bytes, 4);
}

void TdxBinaryWriter::WriteBytes(const std::vector<uint8_t>& ABytes) const {
  FStream.WriteBuffer(ABytes.data(), static_cast<int64_t>(ABytes.size()));
}

void TdxBinaryWriter::WriteZeros(int64_t ACount) const {
  // A negative count must stop here, since the cast to size_t would make it enormous.
  if (ACount <= 0) return;
  const std::vector<uint8_t> zeros(static_cast<size_t>(ACount), 0);
  FStream.WriteBuffer(zeros.data(), ACount);
}

void TdxBinaryWriter::WriteChars(std::u16string_view AText) const {
  std::vector<uint8_t> bytes;
  bytes.reserve(AText.size() * 2);
  for (const char16_t character : AText) {
    bytes.push_back(static_cast<uint8_t>(character));
    bytes.push_back(static_cast<uint8_t>(character >> 8));
  }
  WriteBytes(bytes);
}
