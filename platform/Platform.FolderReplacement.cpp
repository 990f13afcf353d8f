#include "platform/Platform.FolderReplacement.h"

#include "platform/Platform.FileReplacement.h"
#include "platform/Platform.Stream.Strs.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Removes what it can of a folder under a hidden name; what stays behind harms no one.
void RemoveQuietly(const std::filesystem::path& AFolder) {
  std::error_code error;
  std::filesystem::remove_all(AFolder, error);
}

bool ExchangeIsUnsupported(int AError) { return AError == EINVAL || AError == ENOSYS || AError == EOPNOTSUPP; }

bool IsEmptyFolder(const std::filesystem::path& AFolder) {
  std::error_code error;
  return std::filesystem::is_empty(AFolder, error) && !error;
}

// The folder at AName, locked; -1 when it is not there or another process holds it.
int LockedFolder(const std::filesystem::path& AName, bool AWait) {
  const int handle = ::open(AName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0 || ::flock(handle, LOCK_EX | (AWait ? 0 : LOCK_NB)) == 0) return handle;
  ::close(handle);
  return -1;
}

// The folder just made at AName, locked; -1 when another save's clean-up took it between its
// making and its locking, before this save held it.
int LockedNewFolder(const std::filesystem::path& AName) {
  const int handle = LockedFolder(AName, true);
  struct stat held {}, named {};
  if (handle >= 0 && ::fstat(handle, &held) == 0 && ::lstat(AName.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino)
    return handle;
  if (handle >= 0) ::close(handle);
  return -1;
}

// A replacement's hidden folder that no process holds locked is one whose save was killed,
// or an old folder whose removal was cut short.
void RemoveAbandonedFolders(const std::filesystem::path& AFolder) {
  std::vector<std::filesystem::path> abandoned;
  std::error_code error;
  const std::filesystem::path parent = AFolder.has_parent_path() ? AFolder.parent_path() : ".";
  const std::filesystem::directory_iterator end;
  for (auto entry = std::filesystem::directory_iterator(parent, error); !error && entry != end; entry.increment(error))
    if (IsUnguessableNameOf(entry->path(), AFolder)) abandoned.push_back(entry->path());
  for (const std::filesystem::path& name : abandoned) {
    const int handle = LockedFolder(name, false);
    if (handle < 0) continue;
    RemoveQuietly(name);
    ::close(handle);
  }
}

}  // namespace

TdxFolderReplacement::TdxFolderReplacement(const std::filesystem::path& AFolder) : FFolder(AFolder) {
  struct stat old {};
  if (::lstat(AFolder.c_str(), &old) == 0 && S_ISREG(old.st_mode)) RaiseFileError(sdxFolderCreateError, AFolder, EEXIST);
  RemoveAbandonedFolders(AFolder);
  for (;;) {
    const std::filesystem::path name = UnguessableNameBeside(AFolder);
    if (::mkdir(name.c_str(), 0777) == 0) {
      FLock = LockedNewFolder(name);
      if (FLock < 0) continue;
      FTemporary = name;
      return;
    }
    if (errno != EEXIST) RaiseFileError(sdxFolderCreateError, AFolder);
  }
}

TdxFolderReplacement::~TdxFolderReplacement() {
  if (!FTemporary.empty()) RemoveQuietly(FTemporary);
  if (FLock >= 0) ::close(FLock);
}

void TdxFolderReplacement::Rename(const std::filesystem::path& AFrom, const std::filesystem::path& ATo) const {
  if (::rename(AFrom.c_str(), ATo.c_str()) != 0) RaiseFileError(sdxFolderCreateError, FFolder);
}

// In one step where the file system can: no moment without a folder at the name. Afterwards
// the temporary name holds the old folder.
void TdxFolderReplacement::Exchange() {
  if (::renameat2(AT_FDCWD, FTemporary.c_str(), AT_FDCWD, FFolder.c_str(), RENAME_EXCHANGE) == 0) return;
  if (!ExchangeIsUnsupported(errno)) RaiseFileError(sdxFolderCreateError, FFolder);
  const std::filesystem::path old = UnguessableNameBeside(FFolder);
  Rename(FFolder, old);
  if (::rename(FTemporary.c_str(), FFolder.c_str()) != 0) {
    const int error = errno;
    (void)::rename(old.c_str(), FFolder.c_str());
    RaiseFileError(sdxFolderCreateError, FFolder, error);
  }
  FTemporary = old;
}

void TdxFolderReplacement::Commit() {
  struct stat old {};
  const bool replaces = ::lstat(FFolder.c_str(), &old) == 0;
  if (replaces && S_ISREG(old.st_mode)) RaiseFileError(sdxFolderCreateError, FFolder, EEXIST);
  if (IsEmptyFolder(FTemporary)) {
    RemoveQuietly(std::exchange(FTemporary, {}));
    if (!replaces) return;
    // The old folder leaves its name first, so that a removal cut short leaves no half of it there.
    const std::filesystem::path away = UnguessableNameBeside(FFolder);
    Rename(FFolder, away);
    RemoveQuietly(away);
  } else if (replaces) {
    if (S_ISDIR(old.st_mode)) (void)::chmod(FTemporary.c_str(), old.st_mode & 07777);
    Exchange();
    RemoveQuietly(std::exchange(FTemporary, {}));
  } else {
    Rename(FTemporary, FFolder);
    FTemporary.clear();
  }
}
