#pragma once

#include "formats/core/dxOLEDocument.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmo::test {

// A written compound file with these streams under the root, in this order.
inline std::vector<uint8_t> WriteCompoundFile(
    const std::vector<std::pair<std::u16string, std::vector<uint8_t>>>& AStreams) {
  TdxMemoryStream file;
  TdxOLEDocument document(file, TdxOLEDocumentMode::dmWriting);
  TdxOLEDocumentDirectoryEntry* root =
      document.CreateDirEntry(u"Root Entry", TdxOLEDocumentDirectoryEntryType::ET_ROOT, false, nullptr);
  for (const auto& [name, bytes] : AStreams)
    document.CreateStream(root, name)->WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  document.Commit();
  return file.TakeData();
}

// The whole content of a stream, from its start.
inline std::vector<uint8_t> StreamContents(TdxStream* AStream) {
  AStream->SetPosition(0);
  return AStream->ReadToEnd();
}

}  // namespace velmo::test
