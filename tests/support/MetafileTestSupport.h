#pragma once

#include "platform/Platform.Geometry.h"
#include "platform/Platform.Metafile.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace velmo::test {

// Little-endian numbers: ASize bytes appended, four bytes overwritten.
inline void AppendLE(std::vector<uint8_t>& ABytes, uint32_t AValue, int ASize) {
  for (int i = 0; i < ASize; ++i) ABytes.push_back(static_cast<uint8_t>(AValue >> (8 * i)));
}

inline void PutLE32(std::vector<uint8_t>& ABytes, size_t AOffset, uint32_t AValue) {
  for (int i = 0; i < 4; ++i) ABytes[AOffset + i] = static_cast<uint8_t>(AValue >> (8 * i));
}

// Windows-metafile bits (no placeable header) built record by record.
class TWmfBuilder {
public:
  TWmfBuilder& Record(uint16_t AFunction, std::initializer_list<uint16_t> AParams) {
    return Record(AFunction, std::vector<uint16_t>(AParams));
  }
  TWmfBuilder& Record(uint16_t AFunction, const std::vector<uint16_t>& AParams) {
    for (uint16_t word : {static_cast<uint16_t>(3 + AParams.size()), uint16_t{0}, AFunction})
      AppendLE(FRecords, word, 2);
    for (uint16_t word : AParams) AppendLE(FRecords, word, 2);
    return *this;
  }
  std::vector<uint8_t> Bytes() {
    Record(TdxMetafile::META_EOF, {});
    std::vector<uint8_t> bytes;
    for (uint16_t word : {1, 9, 0x0300, 0, 0, 4, 0, 16, 0}) AppendLE(bytes, word, 2);
    bytes.insert(bytes.end(), FRecords.begin(), FRecords.end());
    return bytes;
  }

private:
  std::vector<uint8_t> FRecords;
};

// An enhanced metafile of ASize pixels built record by record, each record its
// type and its 32-bit parameters.
class TEmfBuilder {
public:
  explicit TEmfBuilder(const TdxSize& ASize = {16, 16}) : FBytes(TdxMetafile::CreateEmptyEmf(ASize)) {
    FBytes.resize(HeaderSize);  // the end record comes with Bytes
  }
  TEmfBuilder& Record(uint32_t AType, std::initializer_list<uint32_t> AParams) {
    return Record(AType, std::vector<uint32_t>(AParams));
  }
  TEmfBuilder& Record(uint32_t AType, const std::vector<uint32_t>& AParams) {
    AppendLE(FBytes, AType, 4);
    AppendLE(FBytes, static_cast<uint32_t>(8 + 4 * AParams.size()), 4);
    for (uint32_t value : AParams) AppendLE(FBytes, value, 4);
    ++FRecords;
    return *this;
  }
  // The frame in hundredths of a millimetre, as the header states it.
  TEmfBuilder& Frame(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
    const int32_t edges[] = {ALeft, ATop, ARight, ABottom};
    for (size_t i = 0; i < 4; ++i) PutLE32(FBytes, 24 + 4 * i, static_cast<uint32_t>(edges[i]));
    return *this;
  }
  std::vector<uint8_t> Bytes() {
    Record(TdxMetafile::EMR_EOF, {0, 16, 20});
    PutLE32(FBytes, 48, static_cast<uint32_t>(FBytes.size()));
    PutLE32(FBytes, 52, FRecords + 1);
    return FBytes;
  }

private:
  static constexpr size_t HeaderSize = 88;
  std::vector<uint8_t> FBytes;
  uint32_t FRecords = 0;
};

}  // namespace velmo::test
