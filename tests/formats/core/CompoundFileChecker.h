#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

// Checks a compound file of 512-byte sectors against the format's rules as a strict
// reader applies them, independently of the reader under test: header values, a
// FAT entry for every sector, FAT and DIFAT sectors marked as such, the DIFAT chain
// ended, every sector in exactly one chain, chains as long as their streams, free
// directory slots, and each storage's children in a red-black tree in name order.
// Returns an empty text when the file is valid, else the first rule it breaks.
std::string CheckCompoundFile(const std::vector<uint8_t>& AFile);

}  // namespace velmo::test
