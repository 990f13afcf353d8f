// The picture-scale list that copy writes and paste reads: any input is read or
// refused, and what is read is written and read again to the same scales.

#include "FuzzSupport.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::string_view input(reinterpret_cast<const char*>(AData), ASize);
  const std::optional<std::vector<TdxImageScale>> scales = ParseImageScales(input);
  if (!scales) return 0;
  const std::optional<std::vector<TdxImageScale>> again = ParseImageScales(FormatImageScales(*scales));
  Require(again.has_value() && *again == *scales, "the written scales read back differently");
  return 0;
}
