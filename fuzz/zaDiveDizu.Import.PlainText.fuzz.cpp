// Plain-text loading: any bytes load, and what is saved from them loads and saves
// again to the same bytes, but for line breaks at the end: a last line break ends the
// last paragraph rather than starting an empty one, so a saved empty last paragraph
// comes back one line break shorter.

#include "FuzzSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"

#include <cstddef>
#include <cstdint>

namespace {

std::vector<uint8_t> LoadAndSave(TdxDocumentModel& AModel, std::vector<uint8_t> ABytes) {
  TdxMemoryStream input(std::move(ABytes));
  TdxPlainTextDocumentImporter().LoadDocument(&AModel, input, nullptr);
  TdxMemoryStream output;
  TdxPlainTextDocumentExporter().SaveDocument(&AModel, output, nullptr);
  return output.TakeData();
}

// The bytes without the line breaks they end with.
std::vector<uint8_t> WithoutFinalLineBreaks(std::vector<uint8_t> ABytes) {
  while (!ABytes.empty() && (ABytes.back() == '\r' || ABytes.back() == '\n')) ABytes.pop_back();
  return ABytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterPlainTextFormats(), true);
  (void)registered;
  TdxDocumentModel& model = FuzzModel();
  const std::vector<uint8_t> saved = LoadAndSave(model, std::vector<uint8_t>(AData, AData + ASize));
  Require(WithoutFinalLineBreaks(LoadAndSave(model, saved)) == WithoutFinalLineBreaks(saved),
          "saved text loads and saves unchanged");
  model.SwitchToEmptyHistory(true);
  return 0;
}
