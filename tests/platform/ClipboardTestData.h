#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmo::test {

// Clipboard data as the native formats hold it, written out independently of the code under test.
inline std::vector<uint8_t> Bytes(std::string_view AText) {
  return {AText.begin(), AText.end()};
}

// UTF-16 little-endian, one unit after the other (zeros included).
inline std::vector<uint8_t> Utf16(std::u16string_view AText) {
  std::vector<uint8_t> bytes;
  for (char16_t c : AText) bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
  return bytes;
}

}  // namespace velmo::test
