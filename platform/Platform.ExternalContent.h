#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a document may make the program read from outside itself: files named by
// a path and data at a web address (pictures, style sheets). Both are off until
// the user allows them; what is read is always limited in size and time.
struct TdxExternalContentPolicy {
  bool AllowLocalFiles = false;
  bool AllowDownloads = false;
  int64_t MaxSize = 32 * 1024 * 1024;  // bytes of one file or download
  uint32_t Timeout = 30000;            // milliseconds of a download whose caller gives none
  std::string UserAgent = "VelmoEditor";
};

TdxExternalContentPolicy GetExternalContentPolicy();
void SetExternalContentPolicy(const TdxExternalContentPolicy& APolicy);

// Whether APolicy lets a document read AAddress: a web address needs downloads,
// anything else names a file.
bool MayReadExternalContent(std::u16string_view AAddress, const TdxExternalContentPolicy& APolicy);
