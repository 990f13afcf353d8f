#pragma once

#include "platform/Platform.Format.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxEncoding;

// A growing UTF-16 text kept in chunks of 32768 characters, so appending never
// moves what is there and long texts never need one block. Every chunk but the
// last is full, which makes indexed access one division — except after
// AppendExistingBuffersUnsafe, after which only whole-text operations are valid.
class TdxChunkedStringBuilder {
public:
  static constexpr int32_t DefaultMaxChunkSize = 32768;

  TdxChunkedStringBuilder();
  explicit TdxChunkedStringBuilder(std::u16string_view AValue);

  void Append(std::u16string_view AValue);
  void Append(std::u16string_view AValue, int32_t AStartIndex, int32_t ACount);
  void Append(const char16_t* AValue, int32_t AStartIndex, int32_t ACount);
  void Append(char16_t AValue);
  void Append(uint8_t AValue);
  void Append(int32_t AValue);
  void Append(int64_t AValue);
  void Append(double AValue);
  void Append(float AValue);
  void AppendLine();
  void AppendLine(std::u16string_view AValue);

  // No range check: AIndex must be below the length. Inline: the layout reads its text
  // a character at a time.
  char16_t GetChar(int32_t AIndex) const {
    const auto index = static_cast<uint32_t>(AIndex), size = static_cast<uint32_t>(FMaxChunkSize);
    return FChunks[index / size]->FBuffer[index % size];
  }
  void SetChar(int32_t AIndex, char16_t AValue);

  std::u16string ToString() const;
  // ALength must be at least 1.
  std::u16string ToString(int32_t AStartIndex, int32_t ALength) const;
  std::string GetBytes(const TdxEncoding& AEncoding) const;
  void Clear();

  // Moves the chunks of ASource to the end of this builder without copying and
  // leaves ASource empty and usable. Raises EPlatformArgument when the chunk
  // sizes differ.
  void AppendExistingBuffersUnsafe(TdxChunkedStringBuilder* ASource);

  int32_t Length() const { return FTotalLength; }
  int32_t MaxChunkSize() const { return FMaxChunkSize; }
  int32_t ChunkCount() const { return static_cast<int32_t>(FChunks.size()); }
  int32_t ChunkLength(int32_t AIndex) const { return FChunks[AIndex]->FLength; }

private:
  struct TChunk {
    explicit TChunk(int32_t ACapacity) : FCapacity(ACapacity), FBuffer(new char16_t[ACapacity]) {}
    int32_t FCapacity;
    std::unique_ptr<char16_t[]> FBuffer;
    int32_t FLength = 0;
  };

  TChunk& LastChunk() { return *FChunks.back(); }
  TChunk& AddChunk();

  int32_t FMaxChunkSize = DefaultMaxChunkSize;
  std::vector<std::unique_ptr<TChunk>> FChunks;
  int32_t FTotalLength = 0;
};

// A text writer over a chunked string builder (not owned).
class TdxChunkedStringBuilderWriter {
public:
  explicit TdxChunkedStringBuilderWriter(TdxChunkedStringBuilder* AStringBuilder);

  void Close() { FIsOpen = false; }
  void Flush() {}
  TdxChunkedStringBuilder* GetStringBuilder() const { return FStringBuilder; }
  const TdxEncoding& Encoding() const { return *FEncoding; }
  std::u16string ToString() const { return FStringBuilder->ToString(); }

  // Writing to a closed writer raises EPlatformInvalidOperation "writer is closed".
  void Write(char16_t AValue);
  void Write(std::u16string_view AValue);
  void Write(const char16_t* AValue, int32_t AIndex, int32_t ACount);
  void WriteLine();
  void WriteLine(std::u16string_view AValue);
  void WriteLine(char16_t AValue);
  void WriteLine(const char16_t* AValue, int32_t AIndex, int32_t ACount);
  void WriteLine(bool AValue);
  void WriteLine(int32_t AValue);
  void WriteLine(uint32_t AValue);
  void WriteLine(int64_t AValue);
  void WriteLine(uint64_t AValue);
  void WriteLine(float AValue);
  void WriteLine(double AValue);
  void WriteLine(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs);

private:
  void CheckOpen() const;

  TdxChunkedStringBuilder* FStringBuilder;
  const TdxEncoding* FEncoding;
  bool FIsOpen = true;
};
