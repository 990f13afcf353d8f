// The clipboard's "HTML Format" header: any bytes give a fragment that lies inside
// the markup, and the fragment comments around it are cleaned without a fault.

#include "FuzzSupport.h"
#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::vector<uint8_t> bytes(AData, AData + ASize);
  const TdxHtmlClipboardData data(bytes);
  Require(0 <= data.StartFragment(), "a fragment before the markup");
  Require(data.StartFragment() <= data.EndFragment(), "a fragment that ends before it starts");
  Require(static_cast<size_t>(data.EndFragment()) <= data.HtmlContent().size(), "a fragment past the markup");
  const TdxString cleaned =
      TdxPieceTablePasteHtmlClipboardDataCommand::ClearHTMLContent(data.HtmlContent(), data.StartFragment(),
                                                                   data.EndFragment());
  Require(cleaned.size() <= data.HtmlContent().size(), "cleaning made the markup longer");
  return 0;
}
