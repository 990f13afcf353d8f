/*
 * Implements the stream helpers on top of Read, Write and Seek, then the memory and file streams
 * that supply these, and whole-file loading and saving. Read and Write may return fewer bytes than
 * asked for, while ReadBuffer and WriteBuffer turn a short count into an exception. File failures
 * that carry a name and a reason pass through RaiseFileError, whose texts are registered here for
 * localisation.
 */
#include "platform/Platform.Stream.h"

#include "platform/Platform.FileReplacement.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

PLATFORM_STREAM_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {PLATFORM_STREAM_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GTextsRegistration(PlatformTextsProductKey, GTexts);

// The reasons a user meets with files in the program's language; the system's text for the rest.
std::u16string FileErrorReason(int AError) {
  // Several codes share one message, such as a missing file and a path whose parent is not a
  // folder; codes without a message of their own get the system's text.
  switch (AError) {
    case ENOENT:
    case ENOTDIR:
      return GetResString(sdxFileNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
      return GetResString(sdxFileAccessDenied);
    case EISDIR:
      return GetResString(sdxFileIsDirectory);
    case ENOSPC:
    case EDQUOT:
      return GetResString(sdxFileDiskFull);
    case EFBIG:
      return GetResString(sdxFileTooLarge);
    default:
      return Utf8ToUtf16(std::strerror(AError));
  }
}

}  // namespace

namespace {

// Takes the finished reason text; both public overloads end here after turning their code or
// resource string into text.
[[noreturn]] void RaiseFileError(const TdxResourceString& AWhat, const std::filesystem::path& AFileName,
                                 const std::u16string& AReason) {
  throw EPlatformStreamError(Format(GetResString(AWhat), {Utf8ToUtf16(AFileName.string()), AReason}));
}

}  // namespace

void RaiseFileError(const TdxResourceString& AWhat, const std::filesystem::path& AFileName, int AError) {
  RaiseFileError(AWhat, AFileName, FileErrorReason(AError));
}

void RaiseFileError(const TdxResourceString& AWhat, const std::filesystem::path& AFileName,
                    const TdxResourceString& AReason) {
  RaiseFileError(AWhat, AFileName, GetResString(AReason));
}

// Measures by seeking to the end and back, so this version needs a seekable stream and leaves the
// position as it was.
int64_t TdxStream::Size() {
  const int64_t position = Position();
  const int64_t size = Seek(0, TdxSeekOrigin::End);
  SetPosition(position);
  return size;
}

void TdxStream::ReadBuffer(void* ABuffer, int64_t ACount) {
  // A count of zero skips the call, so an empty vector's data pointer may be passed.
  if (ACount != 0 && Read(ABuffer, ACount) != ACount) throw EPlatformStreamError(u"Stream read error");
}

void TdxStream::WriteBuffer(const void* ABuffer, int64_t ACount) {
  if (ACount != 0 && Write(ABuffer, ACount) != ACount) throw EPlatformStreamError(u"Stream write error");
}

int64_t TdxStream::CopyFrom(TdxStream& ASource, int64_t ACount) {
  // Zero means the whole source from its beginning; any other count is taken from the source's
  // current position.
  if (ACount == 0) {
    ASource.SetPosition(0);
    ACount = ASource.Size();
  }
  // The buffer holds at most 65536 bytes: copying 150000 goes in chunks of 65536, 65536 and 18928.
  // Chunks already written stay in place if a later one fails.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(ACount, 1 << 16)));
  int64_t remaining = ACount;
  while (remaining > 0) {
    const int64_t chunk = std::min<int64_t>(remaining, static_cast<int64_t>(buffer.size()));
    ASource.ReadBuffer(buffer.data(), chunk);
    WriteBuffer(buffer.data(), chunk);
    remaining -= chunk;
  }
  return ACount;
}

std::vector<uint8_t> TdxStream::ReadToEnd() {
  // A position beyond the end gives zero bytes instead of a negative count.
  const int64_t count = std::max<int64_t>(Size() - Position(), 0);
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  ReadBuffer(bytes.data(), count);
  return bytes;
}

int64_t TdxMemoryStream::Read(void* ABuffer, int64_t ACount) {
  // Limited to what is left: with 10 bytes, position 8 and a request for 5, the count is 2. Past
  // the end it is 0.
  const int64_t count = std::clamp<int64_t>(Size() - FPosition, 0, std::max<int64_t>(ACount, 0));
  if (count > 0) std::memcpy(ABuffer, FData.data() + FPosition, static_cast<size_t>(count));
  FPosition += count;
  return count;
}

int64_t TdxMemoryStream::Write(const void* ABuffer, int64_t ACount) {
  if (ACount <= 0) return 0;
  // Grows only when the write passes the end. With 4 bytes, position 6 and 3 to write, the size
  // becomes 9 and the skipped bytes 4 and 5 are zero.
  if (FPosition + ACount > Size()) FData.resize(static_cast<size_t>(FPosition + ACount));
  std::memcpy(FData.data() + FPosition, ABuffer, static_cast<size_t>(ACount));
  FPosition += ACount;
  return ACount;
}

int64_t TdxMemoryStream::Seek(int64_t AOffset, TdxSeekOrigin AOrigin) {
  const int64_t base = AOrigin == TdxSeekOrigin::Begin ? 0 : (AOrigin == TdxSeekOrigin::Current ? FPosition : Size());
  // Stops at the beginning but not at the end; a position past the end is valid and matters to the
  // next Write.
  FPosition = std::max<int64_t>(base + AOffset, 0);
  return FPosition;
}

void TdxMemoryStream::SetSize(int64_t ASize) {
  FData.resize(static_cast<size_t>(std::max<int64_t>(ASize, 0)));
  // Cutting the data pulls a position behind the new end back to it.
  FPosition = std::min(FPosition, Size());
}

std::vector<uint8_t> TdxMemoryStream::TakeData() {
  FPosition = 0;
  // Hands the bytes over without copying them and leaves an empty stream ready for reuse.
  return std::exchange(FData, {});
}

void TdxMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

void TdxMemoryStream::LoadFromFile(const std::filesystem::path& AFileName) {
  // If reading throws, the old data and position are still intact.
  FData = ReadFileContents(AFileName);
  FPosition = 0;
}

void TdxMemoryStream::SaveToFile(const std::filesystem::path& AFileName) const {
  SaveFileContents(AFileName, FData.data(), FData.size());
}

TdxFileStream::TdxFileStream(const std::filesystem::path& AFileName, TMode AMode) {
  // "r+b" needs an existing file and keeps its contents; "w+b" creates the file or empties an
  // existing one.
  const char* mode = AMode == TMode::OpenRead ? "rb" : (AMode == TMode::OpenReadWrite ? "r+b" : "w+b");
  FFile = std::fopen(AFileName.c_str(), mode);
  // The default argument reads errno at this point, so no call that could change it may come
  // between fopen and here.
  if (!FFile) RaiseFileError(AMode == TMode::Create ? sdxFileCreateError : sdxFileOpenError, AFileName);
}

TdxFileStream::~TdxFileStream() {
  if (FFile) std::fclose(FFile);
}

int64_t TdxFileStream::Read(void* ABuffer, int64_t ACount) {
  return ACount <= 0 ? 0 : static_cast<int64_t>(std::fread(ABuffer, 1, static_cast<size_t>(ACount), FFile));
}

int64_t TdxFileStream::Write(const void* ABuffer, int64_t ACount) {
  return ACount <= 0 ? 0 : static_cast<int64_t>(std::fwrite(ABuffer, 1, static_cast<size_t>(ACount), FFile));
}

int64_t TdxFileStream::Seek(int64_t AOffset, TdxSeekOrigin AOrigin) {
  const int whence = AOrigin == TdxSeekOrigin::Begin ? SEEK_SET : (AOrigin == TdxSeekOrigin::Current ? SEEK_CUR : SEEK_END);
  if (fseeko(FFile, AOffset, whence) != 0) throw EPlatformStreamError(u"Stream seek error");
  return ftello(FFile);
}

void TdxFileStream::SetSize(int64_t ASize) {
  // Buffered bytes must reach the file before it is cut or extended; written later, they could
  // change the size again.
  std::fflush(FFile);
  if (ftruncate(fileno(FFile), ASize) != 0) throw EPlatformStreamError(u"Stream write error");
}

void TdxFileStream::Flush() {
  // The order matters: fflush passes the library's buffer to the system, and only then can fsync
  // force it to the device.
  if (std::fflush(FFile) != 0 || fsync(fileno(FFile)) != 0) throw EPlatformStreamError(u"Stream write error");
}

std::vector<uint8_t> ReadFileContents(const std::filesystem::path& AFileName) {
  TdxFileStream file(AFileName, TdxFileStream::TMode::OpenRead);
  return file.ReadToEnd();
}

void SaveFileContents(const std::filesystem::path& AFileName, const void* AData, size_t ASize) {
  TdxFileReplacement file(AFileName);
  file.Write(AData, ASize);
  file.Commit();
}

void SavePrivateFileContents(const std::filesystem::path& AFileName, const void* AData, size_t ASize) {
  // O_EXCL makes this fail if the name already exists, so nothing is overwritten, and the mode
  // limits access to the owner from the moment of creation.
  const int file = ::open(AFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) RaiseFileError(sdxFileCreateError, AFileName);
  const auto* data = static_cast<const char*>(AData);
  size_t written = 0;
  while (written < ASize) {
    const ssize_t count = ::write(file, data + written, ASize - written);
    // An interrupted call wrote nothing and is repeated; a partial write only advances the offset
    // and the loop sends the rest.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ::close(file);
      // A half-written file is not left behind.
      std::filesystem::remove(AFileName);
      throw EPlatformStreamError(u"Stream write error");
    }
    written += static_cast<size_t>(count);
  }
  // Closing can report a write error that surfaced late, so it counts as a failed save too.
  if (::close(file) != 0) {
    std::filesystem::remove(AFileName);
    throw EPlatformStreamError(u"Stream write error");
  }
}
