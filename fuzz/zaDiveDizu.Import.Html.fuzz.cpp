// The HTML reader: any bytes load (the reader repairs instead of failing) through the
// pipeline, the open-tag stack, the tag handlers and the style-sheet rules; nothing
// crashes, and the model keeps a paragraph and stays usable for the next input.

#include "FuzzSupport.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterHtmlFormats(), true);
  (void)registered;
  TdxDocumentModel& model = FuzzModel();
  TdxMemoryStream probe(std::vector<uint8_t>(AData, AData + ASize));
  const int32_t rate = TdxHtmlImporter::Calculate(probe);
  Require(rate == 0 || rate == TdxHtmlImporter::ProbeRate, "the probe rates HTML or not");
  TdxMemoryStream input(std::vector<uint8_t>(AData, AData + ASize));
  TdxHtmlImporter(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>()).Import(&input);
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
