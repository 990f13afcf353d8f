#pragma once

// Clipboard items by format name, held as the bytes the clipboard hands out.

#include "foundation/zaDiveDizu.Utils.PasteSource.h"

#include <map>
#include <string>
#include <utility>

namespace velmo::test {

class TTestPasteSource : public TdxPasteSource {
public:
  explicit TTestPasteSource(std::map<TdxString, std::string> AItems) : FItems(std::move(AItems)) {}
  TdxBytes GetData(const TdxString& AFormat, bool) override {
    const auto item = FItems.find(AFormat);
    return item == FItems.end() ? TdxBytes() : TdxBytes(item->second.begin(), item->second.end());
  }
  bool ContainsData(const TdxString& AFormat, bool) override { return FItems.contains(AFormat); }

private:
  std::map<TdxString, std::string> FItems;
};

}  // namespace velmo::test
