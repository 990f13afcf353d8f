#pragma once

// Opens an encrypted package with our own compound-file reader.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::test {

// The decrypted package; nothing when the bytes are no encrypted package.
std::optional<std::vector<uint8_t>> DecryptPackage(const std::vector<uint8_t>& AFile, const std::u16string& APassword);

}  // namespace velmo::test
