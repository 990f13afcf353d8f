#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// ".NAME.velmo-" and twelve random letters and digits, in AFileName's folder; a long NAME
// is cut, so that the whole stays within the 255 bytes a file name may have.
std::filesystem::path UnguessableNameBeside(const std::filesystem::path& AFileName);
// Whether AName is one UnguessableNameBeside gives for AFileName.
bool IsUnguessableNameOf(const std::filesystem::path& AName, const std::filesystem::path& AFileName);
// The file a name finally points to, following a link at each step; a dangling link gives
// the file it would create. Raises EPlatformStreamError naming AFileName for a loop.
std::filesystem::path FollowLinks(const std::filesystem::path& AFileName);

// A new file that takes the place of AFileName only when it is committed, complete.
// A link at the name is followed: the file it points to is replaced and the link kept.
// The new file is made exclusively in that file's folder, anonymous where the file system
// allows (else under a hidden name no one can guess), so nothing can be planted in its
// way and a process killed while writing leaves nothing behind. It takes the old file's
// permission bits and, where the process may set them, its owner and group. A file the
// user may not write is refused, whatever its folder allows; a file of several names (hard
// links) is replaced under this one, the others keeping the old text. Failures raise
// EPlatformStreamError naming AFileName and the reason.
class TdxFileReplacement {
public:
  explicit TdxFileReplacement(const std::filesystem::path& AFileName);
  // Drops the new file unless it was committed.
  ~TdxFileReplacement();
  TdxFileReplacement(const TdxFileReplacement&) = delete;
  TdxFileReplacement& operator=(const TdxFileReplacement&) = delete;

  void Write(const void* AData, size_t ASize);
  // Hands the bytes to the disk and puts the new file in the old one's place.
  void Commit();

private:
  void CreateNamed(uint32_t AMode);
  void TakeOldFileRights() const;
  void LinkIntoFolder();

  std::filesystem::path FFileName;   // as the user gave it, for the messages
  std::filesystem::path FTarget;     // the file the name finally points to
  std::filesystem::path FTemporary;  // the new file's name while it has one
  int FHandle = -1;
  bool FReplacesFile = false;
  uint32_t FOldMode = 0;
  uint32_t FOldOwner = 0;
  uint32_t FOldGroup = 0;
};
