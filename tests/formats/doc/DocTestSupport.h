/*
 * Builds, reads and patches little-endian byte lists for the DOC tests, and wraps them in memory
 * streams. TByteBuilder's appending calls return the builder itself, so a structure can be written
 * as one chain ending in Take. The Get and Put functions work on a finished list at a given
 * offset.
 */
#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

using TBytes = std::vector<uint8_t>;

// Little-endian bytes built piece by piece.
class TByteBuilder {
public:
  TByteBuilder& U8(std::initializer_list<uint8_t> AValues) {
    FBytes.insert(FBytes.end(), AValues);
    return *this;
  }
  TByteBuilder& U16(uint16_t AValue) { return Put(AValue, 2); }
  TByteBuilder& U32(uint32_t AValue) { return Put(AValue, 4); }
  // Two bytes per UTF-16 unit; a length or a terminator must be added by the caller.
  TByteBuilder& Chars(const std::u16string& AText) {
    for (const char16_t c : AText) U16(c);
    return *this;
  }
  TByteBuilder& Bytes(const TBytes& ABytes) {
    FBytes.insert(FBytes.end(), ABytes.begin(), ABytes.end());
    return *this;
  }
  TByteBuilder& Zeros(size_t ACount) {
    FBytes.resize(FBytes.size() + ACount);
    return *this;
  }
  // Returns a copy, so the builder keeps its bytes and can go on.
  TBytes Take() const { return FBytes; }

private:
  // Lowest byte first: 0x0835 becomes 35 08.
  TByteBuilder& Put(uint32_t AValue, int ACount) {
    for (int i = 0; i < ACount; ++i) FBytes.push_back(static_cast<uint8_t>(AValue >> (8 * i)));
    return *this;
  }
  TBytes FBytes;
};

// Uses at(), so an offset past the end throws instead of reading foreign memory.
inline uint16_t Get16(const TBytes& ABytes, size_t AOffset) {
  return static_cast<uint16_t>(ABytes.at(AOffset) | (ABytes.at(AOffset + 1) << 8));
}

inline uint32_t Get32(const TBytes& ABytes, size_t AOffset) {
  return Get16(ABytes, AOffset) | (static_cast<uint32_t>(Get16(ABytes, AOffset + 2)) << 16);
}

// Overwrites in place and never grows the list.
inline void Put16(TBytes& ABytes, size_t AOffset, uint16_t AValue) {
  ABytes.at(AOffset) = static_cast<uint8_t>(AValue);
  ABytes.at(AOffset + 1) = static_cast<uint8_t>(AValue >> 8);
}

inline void Put32(TBytes& ABytes, size_t AOffset, uint32_t AValue) {
  Put16(ABytes, AOffset, static_cast<uint16_t>(AValue));
  Put16(ABytes, AOffset + 2, static_cast<uint16_t>(AValue >> 16));
}

// A stream over bytes with its reader.
struct TReaderOf {
  explicit TReaderOf(TBytes ABytes) : Stream(std::move(ABytes)), Reader(Stream) {}
  // Must stay declared before Reader: members are initialised in this order, and Reader is
  // constructed from Stream.
  TdxMemoryStream Stream;
  TdxBinaryReader Reader;
};

// What AWrite writes into an empty stream.
template <class F>
TBytes Written(F&& AWrite) {
  TdxMemoryStream stream;
  TdxBinaryWriter writer(stream);
  AWrite(writer);
  return stream.Data();
}

}  // namespace velmo::test
