/*
 * Collects long UTF-16 text in chunks of one size, with a writer on top that turns values into
 * lines and refuses work once closed. Text and single characters are written into the last chunk,
 * and a new one is opened when it is full; numbers are formatted to text first. The builder keeps
 * at least one chunk at all times, because appending takes the last chunk without looking whether
 * there is one. FTotalLength must follow every change to the chunk lengths, as Length answers from
 * it.
 */
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <cstring>

TdxChunkedStringBuilder::TdxChunkedStringBuilder() {
  AddChunk();
}

TdxChunkedStringBuilder::TdxChunkedStringBuilder(std::u16string_view AValue) : TdxChunkedStringBuilder() {
  Append(AValue);
}

TdxChunkedStringBuilder::TChunk& TdxChunkedStringBuilder::AddChunk() {
  // The buffer is not initialised; only its first FLength characters hold text. Chunks are held by
  // pointer, so a reference to one survives the growth of FChunks.
  FChunks.push_back(std::make_unique<TChunk>(FMaxChunkSize));
  return *FChunks.back();
}

void TdxChunkedStringBuilder::Append(std::u16string_view AValue) {
  if (!AValue.empty()) Append(AValue.data(), 0, static_cast<int32_t>(AValue.size()));
}

// The range is not checked against the view; the caller must keep it inside.
void TdxChunkedStringBuilder::Append(std::u16string_view AValue, int32_t AStartIndex, int32_t ACount) {
  Append(AValue.data(), AStartIndex, ACount);
}

void TdxChunkedStringBuilder::Append(const char16_t* AValue, int32_t AStartIndex, int32_t ACount) {
  if (ACount <= 0) return;
  const char16_t* source = AValue + AStartIndex;
  int32_t remaining = ACount;
  while (remaining > 0) {
    TChunk* chunk = &LastChunk();
    if (chunk->FLength == chunk->FCapacity) chunk = &AddChunk();
    // Takes what the chunk still has room for: with 32760 characters in it, a text of 20 is split
    // into 8 here and 12 in the next chunk.
    const int32_t count = std::min(remaining, chunk->FCapacity - chunk->FLength);
    std::memcpy(chunk->FBuffer.get() + chunk->FLength, source, count * sizeof(char16_t));
    chunk->FLength += count;
    source += count;
    remaining -= count;
  }
  FTotalLength += ACount;
}

void TdxChunkedStringBuilder::Append(char16_t AValue) {
  TChunk* chunk = &LastChunk();
  if (chunk->FLength == chunk->FCapacity) chunk = &AddChunk();
  chunk->FBuffer[chunk->FLength++] = AValue;
  ++FTotalLength;
}

// A byte is written as a decimal number, not as a character: 65 adds "65".
void TdxChunkedStringBuilder::Append(uint8_t AValue) { Append(IntToStr(AValue)); }
void TdxChunkedStringBuilder::Append(int32_t AValue) { Append(IntToStr(AValue)); }
void TdxChunkedStringBuilder::Append(int64_t AValue) { Append(IntToStr(AValue)); }
void TdxChunkedStringBuilder::Append(double AValue) { Append(Format(u"%g", {AValue})); }
// Widening 0.1f to double exposes digits such as 0.10000000149; seven significant digits bring
// back 0.1.
void TdxChunkedStringBuilder::Append(float AValue) { Append(Format(u"%.7g", {static_cast<double>(AValue)})); }

void TdxChunkedStringBuilder::AppendLine() { Append(u"\r\n"); }

void TdxChunkedStringBuilder::AppendLine(std::u16string_view AValue) {
  Append(AValue);
  AppendLine();
}

void TdxChunkedStringBuilder::SetChar(int32_t AIndex, char16_t AValue) {
  // Index 32770 is chunk 1, offset 2. The character must already exist, for the length is not
  // changed.
  FChunks[AIndex / FMaxChunkSize]->FBuffer[AIndex % FMaxChunkSize] = AValue;
}

std::u16string TdxChunkedStringBuilder::ToString() const {
  std::u16string result;
  result.reserve(FTotalLength);
  for (const auto& chunk : FChunks) result.append(chunk->FBuffer.get(), chunk->FLength);
  return result;
}

std::u16string TdxChunkedStringBuilder::ToString(int32_t AStartIndex, int32_t ALength) const {
  std::u16string result;
  result.reserve(ALength);
  int32_t chunkIndex = AStartIndex / FMaxChunkSize;
  // Only the first chunk is entered part way: start 32760 with length 20 takes 8 characters from
  // chunk 0, then 12 from the beginning of chunk 1. A length running past the end gives a shorter
  // text.
  int32_t offset = AStartIndex % FMaxChunkSize;
  int32_t remaining = ALength;
  while (remaining > 0 && chunkIndex < ChunkCount()) {
    const TChunk& chunk = *FChunks[chunkIndex++];
    const int32_t count = std::min(remaining, chunk.FLength - offset);
    result.append(chunk.FBuffer.get() + offset, count);
    remaining -= count;
    offset = 0;
  }
  return result;
}

std::string TdxChunkedStringBuilder::GetBytes(const TdxEncoding& AEncoding) const {
  return AEncoding.GetBytes(ToString());
}

void TdxChunkedStringBuilder::Clear() {
  // Keeps the first chunk and its buffer for reuse and frees the others.
  FChunks.resize(1);
  FChunks.front()->FLength = 0;
  FTotalLength = 0;
}

void TdxChunkedStringBuilder::AppendExistingBuffersUnsafe(TdxChunkedStringBuilder* ASource) {
  if (!ASource || ASource->FTotalLength == 0) return;
  if (ASource->FMaxChunkSize != FMaxChunkSize)
    throw EPlatformArgument(Format(u"stringBuilder.MaxBufferSize = %d", {ASource->FMaxChunkSize}));
  // Only pointers move. This builder's last chunk may stay partly filled in the middle of the
  // list, which ToString() copes with by going by each chunk's own length.
  std::move(ASource->FChunks.begin(), ASource->FChunks.end(), std::back_inserter(FChunks));
  FTotalLength += ASource->FTotalLength;
  ASource->FChunks.clear();
  ASource->FTotalLength = 0;
  // The source needs a chunk again before its next append.
  ASource->AddChunk();
}

TdxChunkedStringBuilderWriter::TdxChunkedStringBuilderWriter(TdxChunkedStringBuilder* AStringBuilder)
    : FStringBuilder(AStringBuilder), FEncoding(&TdxEncoding::Default()) {}

void TdxChunkedStringBuilderWriter::CheckOpen() const {
  if (!FIsOpen) TzaDiveDizuExceptions::ThrowInvalidOperationException(u"writer is closed");
}

void TdxChunkedStringBuilderWriter::Write(char16_t AValue) {
  CheckOpen();
  FStringBuilder->Append(AValue);
}

void TdxChunkedStringBuilderWriter::Write(std::u16string_view AValue) {
  CheckOpen();
  FStringBuilder->Append(AValue);
}

void TdxChunkedStringBuilderWriter::Write(const char16_t* AValue, int32_t AIndex, int32_t ACount) {
  CheckOpen();
  FStringBuilder->Append(AValue, AIndex, ACount);
}

void TdxChunkedStringBuilderWriter::WriteLine() { WriteLine(std::u16string_view()); }

void TdxChunkedStringBuilderWriter::WriteLine(std::u16string_view AValue) {
  CheckOpen();
  FStringBuilder->AppendLine(AValue);
}

void TdxChunkedStringBuilderWriter::WriteLine(char16_t AValue) { WriteLine(std::u16string_view(&AValue, 1)); }

void TdxChunkedStringBuilderWriter::WriteLine(const char16_t* AValue, int32_t AIndex, int32_t ACount) {
  // A negative count would become a huge size in the view; as 0 it writes just the line break.
  WriteLine(std::u16string_view(AValue + AIndex, std::max(ACount, 0)));
}

// The explicit view matters: a bare literal pointer converts to bool before it converts to a view,
// so the call would choose this same overload and recurse without end.
void TdxChunkedStringBuilderWriter::WriteLine(bool AValue) { WriteLine(std::u16string_view(AValue ? u"True" : u"False")); }
void TdxChunkedStringBuilderWriter::WriteLine(int32_t AValue) { WriteLine(IntToStr(AValue)); }
// Widened first, so 4294967295 does not turn into -1.
void TdxChunkedStringBuilderWriter::WriteLine(uint32_t AValue) { WriteLine(IntToStr(static_cast<int64_t>(AValue))); }
void TdxChunkedStringBuilderWriter::WriteLine(int64_t AValue) { WriteLine(IntToStr(AValue)); }
void TdxChunkedStringBuilderWriter::WriteLine(uint64_t AValue) { WriteLine(Format(u"%g", {static_cast<double>(AValue)})); }
void TdxChunkedStringBuilderWriter::WriteLine(float AValue) { WriteLine(Format(u"%.7g", {static_cast<double>(AValue)})); }
void TdxChunkedStringBuilderWriter::WriteLine(double AValue) { WriteLine(Format(u"%g", {AValue})); }
void TdxChunkedStringBuilderWriter::WriteLine(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs) {
  // Checked before formatting, so a closed writer is reported ahead of an error in the format.
  CheckOpen();
  WriteLine(Format(AFormat, AArgs));
}
