#pragma once

#include <filesystem>

// A new folder that takes the place of AFolder only when it is committed, complete: its files
// are written into a hidden folder made exclusively beside it, which is exchanged with the old
// folder in one step; the old one is removed afterwards. A new folder left empty replaces the
// old one by nothing. Without a commit the new folder is removed and the old one stays as it
// was; a process killed before the commit leaves the old one as it was too, and its hidden
// folder (which it held locked) is removed by the next replacement of AFolder. A link at
// AFolder is replaced itself, never what it points to; a file there is not touched and
// raises. Failures raise EPlatformStreamError naming AFolder and the reason.
class TdxFolderReplacement {
public:
  explicit TdxFolderReplacement(const std::filesystem::path& AFolder);
  // Removes the new folder unless it was committed.
  ~TdxFolderReplacement();
  TdxFolderReplacement(const TdxFolderReplacement&) = delete;
  TdxFolderReplacement& operator=(const TdxFolderReplacement&) = delete;

  // Where the new folder's files are written until the commit.
  const std::filesystem::path& Path() const { return FTemporary; }
  // Puts the new folder in the old one's place, with the old one's permission bits.
  void Commit();

private:
  void Rename(const std::filesystem::path& AFrom, const std::filesystem::path& ATo) const;
  void Exchange();

  std::filesystem::path FFolder;
  std::filesystem::path FTemporary;  // the new folder while it is not in place
  int FLock = -1;                    // the new folder, locked while this object lives
};
