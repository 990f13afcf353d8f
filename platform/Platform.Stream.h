#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// A stream that cannot deliver or take the bytes asked for.
class EPlatformStreamError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

enum class TdxSeekOrigin : uint8_t { Begin, Current, End };

// A positioned sequence of bytes: memory, a file, or a view another module provides.
class TdxStream {
public:
  virtual ~TdxStream() = default;

  // Up to ACount bytes; the number actually read (0 at the end).
  virtual int64_t Read(void* ABuffer, int64_t ACount) = 0;
  // The number of bytes written.
  virtual int64_t Write(const void* ABuffer, int64_t ACount) = 0;
  // The new position.
  virtual int64_t Seek(int64_t AOffset, TdxSeekOrigin AOrigin) = 0;
  virtual void SetSize(int64_t ASize) = 0;
  virtual int64_t Size();

  int64_t Position() { return Seek(0, TdxSeekOrigin::Current); }
  void SetPosition(int64_t APosition) { Seek(APosition, TdxSeekOrigin::Begin); }

  // Exactly ACount bytes, else EPlatformStreamError "Stream read error".
  void ReadBuffer(void* ABuffer, int64_t ACount);
  // Exactly ACount bytes, else EPlatformStreamError "Stream write error".
  void WriteBuffer(const void* ABuffer, int64_t ACount);
  // Copies ACount bytes from the source's position; 0 copies the whole source from
  // its start. Returns the number copied.
  int64_t CopyFrom(TdxStream& ASource, int64_t ACount);
  // The rest of the stream from the current position.
  std::vector<uint8_t> ReadToEnd();
};

// A growable stream in memory.
class TdxMemoryStream : public TdxStream {
public:
  TdxMemoryStream() = default;
  explicit TdxMemoryStream(std::vector<uint8_t> AData) : FData(std::move(AData)) {}

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TdxSeekOrigin AOrigin) override;
  void SetSize(int64_t ASize) override;
  int64_t Size() override { return static_cast<int64_t>(FData.size()); }

  const std::vector<uint8_t>& Data() const { return FData; }
  std::vector<uint8_t> TakeData();
  void Clear();
  // Raises EPlatformStreamError with the file name when the file cannot be read.
  void LoadFromFile(const std::filesystem::path& AFileName);
  // Writes the whole content with SaveFileContents.
  void SaveToFile(const std::filesystem::path& AFileName) const;

private:
  std::vector<uint8_t> FData;
  int64_t FPosition = 0;
};

// A stream on a file.
class TdxFileStream : public TdxStream {
public:
  enum class TMode : uint8_t { OpenRead, OpenReadWrite, Create };
  // Raises EPlatformStreamError with sdxFileOpenError (sdxFileCreateError) on failure.
  TdxFileStream(const std::filesystem::path& AFileName, TMode AMode);
  ~TdxFileStream() override;
  TdxFileStream(const TdxFileStream&) = delete;
  TdxFileStream& operator=(const TdxFileStream&) = delete;

  int64_t Read(void* ABuffer, int64_t ACount) override;
  int64_t Write(const void* ABuffer, int64_t ACount) override;
  int64_t Seek(int64_t AOffset, TdxSeekOrigin AOrigin) override;
  void SetSize(int64_t ASize) override;
  // Hands the written bytes to the disk; raises EPlatformStreamError when it cannot.
  void Flush();

private:
  std::FILE* FFile = nullptr;
};

// The whole content of a file; raises EPlatformStreamError when it cannot be read.
std::vector<uint8_t> ReadFileContents(const std::filesystem::path& AFileName);
// Writes a complete file or leaves the old one as it was: the bytes go to a
// temporary file beside it, which replaces the target only after it is complete.
void SaveFileContents(const std::filesystem::path& AFileName, const void* AData, size_t ASize);
// Writes a new file that only its owner may read or write; a file or link already
// at that name is not touched and raises EPlatformStreamError, as does a failed write
// (which leaves no file behind).
void SavePrivateFileContents(const std::filesystem::path& AFileName, const void* AData, size_t ASize);
