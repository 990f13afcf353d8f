#pragma once

#include "platform/Platform.ResourceStrings.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Little-endian reading and writing of the DOC streams. Every count a file
// gives is checked against the stream before anything is allocated: reading
// past the end raises "Invalid Doc file".

// The DOC reader's messages, registered under the engine's key.
#define ZADIVEDIZU_IMPORT_DOC_STRS(X) \
  X(szaDiveDizuImportDocInvalidFile, u"Invalid Doc file") \
  X(szaDiveDizuImportDocInvalidOfficeArtContent, u"Invalid OfficeArt content!")

ZADIVEDIZU_IMPORT_DOC_STRS(VELMO_DECLARE_RESOURCE_STRING)

// Raises the reader's one argument exception, "Invalid Doc file".
[[noreturn]] void ThrowInvalidDocFile();

// Removes the control characters below 32 other than tab, line feed and carriage
// return, and U+FFFF: every string read from a DOC file goes through here.
std::u16string DocCleanString(std::u16string_view AText);

class TdxBinaryReader {
public:
  explicit TdxBinaryReader(TdxStream& AStream);

  int64_t Position() const { return FStream.Position(); }
  void Seek(int64_t APosition) const { FStream.SetPosition(APosition); }
  void Skip(int64_t ACount) const { FStream.Seek(ACount, TdxSeekOrigin::Current); }
  int64_t Size() const { return FSize; }
  // Whether [AOffset, AOffset + ACount) lies inside the stream (ACount >= 0).
  bool Contains(int64_t AOffset, int64_t ACount) const;
  // Raises "Invalid Doc file" unless ACount entries of AEntrySize bytes fit between the
  // position and ARegionEnd: counts a file gives are bounded by their region.
  void CheckCount(int64_t ARegionEnd, int64_t ACount, int64_t AEntrySize) const;

  uint8_t ReadByte() const;
  uint16_t ReadUInt16() const;
  int16_t ReadInt16() const { return static_cast<int16_t>(ReadUInt16()); }
  uint32_t ReadUInt32() const;
  int32_t ReadInt32() const { return static_cast<int32_t>(ReadUInt32()); }
  std::vector<uint8_t> ReadBytes(int64_t ACount) const;
  // ACount UTF-16 code units, as they stand.
  std::u16string ReadChars(int64_t ACount) const;

private:
  void ReadExactly(void* ABuffer, int64_t ACount) const;

  TdxStream& FStream;
  int64_t FSize;
};

class TdxBinaryWriter {
public:
  explicit TdxBinaryWriter(TdxStream& AStream) : FStream(AStream) {}

  int64_t Position() const { return FStream.Position(); }
  void Seek(int64_t APosition) const { FStream.SetPosition(APosition); }

  void WriteByte(uint8_t AValue) const { FStream.WriteBuffer(&AValue, 1); }
  void WriteUInt16(uint16_t AValue) const;
  void WriteInt16(int16_t AValue) const { WriteUInt16(static_cast<uint16_t>(AValue)); }
  void WriteUInt32(uint32_t AValue) const;
  void WriteInt32(int32_t AValue) const { WriteUInt32(static_cast<uint32_t>(AValue)); }
  void WriteBytes(const std::vector<uint8_t>& ABytes) const;
  void WriteZeros(int64_t ACount) const;
  // The code units as UTF-16LE, without a terminator.
  void WriteChars(std::u16string_view AText) const;

private:
  TdxStream& FStream;
};
