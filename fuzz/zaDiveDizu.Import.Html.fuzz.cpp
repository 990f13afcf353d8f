// The HTML reader: any bytes load (the reader repairs instead of failing) through the
// pipeline, the open-tag stack and a few small handlers; nothing crashes, and the
// model keeps a paragraph and stays usable for the next input.

#include "FuzzSupport.h"
#include "formats/html/HtmlTestImporter.h"
#include "foundation/zaDiveDizu.Options.Import.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxDocumentModel& model = FuzzModel();
  TdxMemoryStream probe(std::vector<uint8_t>(AData, AData + ASize));
  const int32_t rate = TdxHtmlImporter::Calculate(probe);
  Require(rate == 0 || rate == TdxHtmlImporter::ProbeRate, "the probe rates HTML or not");
  TdxMemoryStream input(std::vector<uint8_t>(AData, AData + ASize));
  try {
    velmo::test::TTestHtmlImporter(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>())
        .Import(&input);
  } catch (const std::runtime_error&) {
    // The handler of "u" fails on purpose: the document is cleared and reads again.
  }
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
