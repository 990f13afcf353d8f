#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

// Checks a written DOC file as a strict reader would, apart from our reader: a valid
// compound file holding only "WordDocument", "1Table" and a non-empty "Data" under
// "Root Entry"; the FIB's identification, table-stream choice and pair count; every
// fc/lcb pair inside the table stream; the sizes and ascending positions of the PLCs
// the writer makes; the bin tables' pages inside "WordDocument" with their runs in
// order; and every property modifier list (pages, the Data stream, section blocks)
// parsing exactly to its end. Returns an empty text for a valid file, else the first
// rule it breaks.
std::string CheckDocFile(const std::vector<uint8_t>& AFile);

}  // namespace velmo::test
