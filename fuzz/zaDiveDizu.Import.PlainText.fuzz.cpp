// Plain-text loading: any bytes load, and the text written back loads into the same
// paragraphs.

#include "FuzzSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxDocumentModel& model = FuzzModel();
  TdxMemoryStream input(std::vector<uint8_t>(AData, AData + ASize));
  LoadPlainTextContent(model, input, nullptr);
  const int32_t paragraphs = model.GetPieceTable()->GetParagraphs()->GetCount();

  TdxMemoryStream output;
  TdxPlainTextExporter(&model, nullptr).SaveText(output);
  output.SetPosition(0);
  LoadPlainTextContent(model, output, nullptr);
  // Only a final empty paragraph is not written back.
  const int32_t reloaded = model.GetPieceTable()->GetParagraphs()->GetCount();
  Require(reloaded == paragraphs || reloaded == paragraphs - 1, "paragraphs survive a save and a load");
  model.SwitchToEmptyHistory(true);
  return 0;
}
