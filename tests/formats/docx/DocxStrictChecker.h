#pragma once

// A strict reader of the WordprocessingML packages our writer makes: what Word checks
// before it opens a file, as far as our parts go.

#include "platform/Platform.Zip.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::test {

// An unpacked package.
class TDocxPackage {
public:
  explicit TDocxPackage(std::span<const uint8_t> AArchive);

  const std::vector<TdxZipEntry>& Entries() const { return FEntries; }
  std::vector<std::string> Names() const;
  bool Contains(std::string_view AName) const { return Find(AName) != nullptr; }
  // The entry's bytes as text; empty when there is no such entry.
  std::string Part(std::string_view AName) const;
  const TdxZipEntry* Find(std::string_view AName) const;

private:
  std::vector<TdxZipEntry> FEntries;
};

// Every fault found, one line each; empty for a sound package. Checks that every part
// is well-formed XML with its prefixes bound, that the content types cover every part,
// that each relationship part has a source, unique ids and targets that exist, that
// every r:id and r:embed names a relationship of its part, and that the children of
// w:pPr, w:rPr, w:sectPr, w:tblPr, w:tcPr and w:settings come in the schema's order.
std::vector<std::string> CheckDocxPackage(const TDocxPackage& APackage);
std::vector<std::string> CheckDocxPackage(std::span<const uint8_t> AArchive);

// The order of the children of AParent (a WordprocessingML local name), from the
// ECMA-376 schema; empty for an element the checker does not order.
const std::vector<std::string_view>& SchemaChildOrder(std::string_view AParent);

}  // namespace velmo::test
