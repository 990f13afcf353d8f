#include "platform/Platform.FileReplacement.h"

#include "platform/Platform.Stream.Strs.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write past the file-size limit then fails with EFBIG, which a save reports and
// cleans up after, instead of the signal killing the program mid-save.
void IgnoreFileSizeSignal() {
  static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

void WriteAll(int AHandle, const void* AData, size_t ASize, const std::filesystem::path& AFileName) {
  const auto* data = static_cast<const char*>(AData);
  while (ASize > 0) {
    const ssize_t count = ::write(AHandle, data, ASize);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) RaiseFileError(sdxFileWriteError, AFileName, count < 0 ? errno : ENOSPC);
    data += count;
    ASize -= static_cast<size_t>(count);
  }
}

std::filesystem::path FolderOf(const std::filesystem::path& AFileName) {
  return AFileName.has_parent_path() ? AFileName.parent_path() : std::filesystem::path(".");
}

constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t RandomLength = 12;

std::string UnguessablePrefix(const std::filesystem::path& AFileName) {
  return "." + AFileName.filename().string().substr(0, 200) + ".velmo-";
}

// Whether the user may write the file itself, not only its folder: a save over a file the
// user may not change would otherwise replace it. Root may write any file, but a file that
// grants no one writing is left alone for root too.
bool MayWrite(const std::filesystem::path& AFileName, const struct stat& AStatus) {
  if (::geteuid() == 0) return (AStatus.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::faccessat(AT_FDCWD, AFileName.c_str(), W_OK, AT_EACCESS) == 0;
}

bool FileSystemHasNoAnonymousFiles(int AError) {
  return AError == EOPNOTSUPP || AError == EISDIR || AError == EINVAL;
}

}  // namespace

std::filesystem::path UnguessableNameBeside(const std::filesystem::path& AFileName) {
  uint8_t random[RandomLength] = {};
  if (getrandom(random, sizeof random, 0) != sizeof random) RaiseFileError(sdxFileCreateError, AFileName);
  std::string name = UnguessablePrefix(AFileName);
  for (const uint8_t byte : random) name += Letters[byte % (sizeof Letters - 1)];
  return FolderOf(AFileName) / name;
}

bool IsUnguessableNameOf(const std::filesystem::path& AName, const std::filesystem::path& AFileName) {
  const std::string prefix = UnguessablePrefix(AFileName);
  const std::string name = AName.filename().string();
  return name.size() == prefix.size() + RandomLength && name.starts_with(prefix) &&
         name.find_first_not_of(Letters, prefix.size()) == std::string::npos;
}

std::filesystem::path FollowLinks(const std::filesystem::path& AFileName) {
  std::filesystem::path result = AFileName;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(result, error))) return result;
    const std::filesystem::path link = std::filesystem::read_symlink(result, error);
    if (error) RaiseFileError(sdxFileCreateError, AFileName, error.value());
    result = link.is_absolute() ? link : result.parent_path() / link;
  }
  RaiseFileError(sdxFileCreateError, AFileName, ELOOP);
}

TdxFileReplacement::TdxFileReplacement(const std::filesystem::path& AFileName)
    : FFileName(AFileName), FTarget(FollowLinks(AFileName)) {
  IgnoreFileSizeSignal();
  struct stat old {};
  const bool exists = ::stat(FTarget.c_str(), &old) == 0;
  // A device, a pipe or a socket is never replaced by a file (as root, /dev/null would be).
  if (exists && S_ISDIR(old.st_mode)) RaiseFileError(sdxFileCreateError, AFileName, EISDIR);
  if (exists && !S_ISREG(old.st_mode)) RaiseFileError(sdxFileCreateError, AFileName, sdxFileNotRegular);
  if (exists && !MayWrite(FTarget, old)) RaiseFileError(sdxFileCreateError, AFileName, EACCES);
  FReplacesFile = exists;
  FOldMode = old.st_mode & 07777;
  FOldOwner = old.st_uid;
  FOldGroup = old.st_gid;
  // A file that replaces another is its owner's alone until it takes the old one's rights.
  const mode_t mode = FReplacesFile ? S_IRUSR | S_IWUSR : 0666;
  FHandle = ::open(FolderOf(FTarget).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (FHandle < 0 && FileSystemHasNoAnonymousFiles(errno)) CreateNamed(mode);
  if (FHandle < 0) RaiseFileError(sdxFileCreateError, AFileName);
}

// Exclusive and never through a link: whatever is found at the name is left alone.
void TdxFileReplacement::CreateNamed(uint32_t AMode) {
  do {
    const std::filesystem::path name = UnguessableNameBeside(FTarget);
    FHandle = ::open(name.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, AMode);
    if (FHandle >= 0) FTemporary = name;
  } while (FHandle < 0 && errno == EEXIST);
}

TdxFileReplacement::~TdxFileReplacement() {
  if (FHandle >= 0) ::close(FHandle);
  if (!FTemporary.empty()) ::unlink(FTemporary.c_str());
}

void TdxFileReplacement::Write(const void* AData, size_t ASize) {
  WriteAll(FHandle, AData, ASize, FFileName);
}

void TdxFileReplacement::TakeOldFileRights() const {
  if (!FReplacesFile) return;
  // Changing the owner needs privileges; a member of the old group may still give that.
  if (::fchown(FHandle, FOldOwner, FOldGroup) != 0) (void)::fchown(FHandle, static_cast<uid_t>(-1), FOldGroup);
  // After the owner: a change of owner clears the set-user and set-group bits.
  (void)::fchmod(FHandle, FOldMode);
}

// An anonymous file gets a name only now, for the moment before it replaces the old one.
void TdxFileReplacement::LinkIntoFolder() {
  if (!FTemporary.empty()) return;
  const std::string handlePath = "/proc/self/fd/" + std::to_string(FHandle);
  for (;;) {
    const std::filesystem::path name = UnguessableNameBeside(FTarget);
    if (::linkat(AT_FDCWD, handlePath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      FTemporary = name;
      return;
    }
    if (errno != EEXIST) RaiseFileError(sdxFileWriteError, FFileName);
  }
}

void TdxFileReplacement::Commit() {
  TakeOldFileRights();
  if (::fsync(FHandle) != 0) RaiseFileError(sdxFileWriteError, FFileName);
  LinkIntoFolder();
  const int closed = ::close(FHandle);
  FHandle = -1;
  if (closed != 0) RaiseFileError(sdxFileWriteError, FFileName);
  if (::rename(FTemporary.c_str(), FTarget.c_str()) != 0) RaiseFileError(sdxFileCreateError, FFileName);
  FTemporary.clear();
}

