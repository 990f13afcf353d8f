// The readers of dropped data: a "FileDrop" block of any length gives names that lie
// within it, and the names written again read back the same; the picture-scale list
// of the same bytes is read or refused.

#include "FuzzSupport.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

std::vector<uint8_t> FileDropBlock(const std::vector<TdxString>& ANames) {
  std::vector<uint8_t> block;
  const auto append = [&block](char16_t AUnit) {
    block.push_back(static_cast<uint8_t>(AUnit & 0xFF));
    block.push_back(static_cast<uint8_t>(AUnit >> 8));
  };
  for (const TdxString& name : ANames) {
    for (const char16_t unit : name) append(unit);
    append(0);
  }
  append(0);
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::vector<TdxString> names = ParseFileDropList({AData, ASize});
  size_t units = 0;
  for (const TdxString& name : names) {
    Require(!name.empty() && name.find(u'\0') == TdxString::npos, "a dropped name is empty or holds a zero");
    units += name.size() + 1;
  }
  Require(units <= ASize / 2 + 1, "the dropped names reach beyond their block");
  Require(ParseFileDropList(FileDropBlock(names)) == names, "the dropped names read back differently");
  ParseImageScales(std::string_view(reinterpret_cast<const char*>(AData), ASize));
  return 0;
}
