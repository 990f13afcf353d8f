#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ZIP packages in memory, on libzip.

// A damaged archive, one that is not a ZIP archive, or one that unpacks beyond the limits.
class EPlatformZipError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

struct TdxZipEntry {
  std::string Name;  // as stored, "/" between folders
  std::vector<uint8_t> Data;
};

// Archives are untrusted: a small file can claim, or unpack to, gigabytes.
struct TdxZipLimits {
  int64_t MaxTotalSize = int64_t{1} << 30;
  size_t MaxEntries = 65536;
};

// Every file entry of AArchive, unpacked, in archive order (folder entries left out).
// Raises EPlatformZipError for a damaged archive, a checksum mismatch or a limit passed.
std::vector<TdxZipEntry> ExtractZipArchive(std::span<const uint8_t> AArchive, const TdxZipLimits& ALimits = {});

// The names of the file entries of AArchive, in archive order, read from its directory
// alone. Raises EPlatformZipError for a damaged archive.
std::vector<std::string> ListZipArchive(std::span<const uint8_t> AArchive);

// Builds an archive in memory; entries are deflated and stored in the order added.
class TdxZipArchiveWriter {
public:
  // A "\" in AName is stored as "/"; adding a name again replaces the entry.
  void Add(std::string_view AName, std::vector<uint8_t> AData);
  // The archive's bytes; the writer is empty afterwards.
  std::vector<uint8_t> Finish();

private:
  std::vector<TdxZipEntry> FEntries;
};
