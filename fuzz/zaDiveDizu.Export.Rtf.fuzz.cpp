// RTF round trip: whatever RTF our reader accepts is written by our writer as RTF the
// reader accepts again, with the same text.

#include "FuzzSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

std::u16string TextOf(TdxDocumentModel& AModel) {
  std::shared_ptr<TdxPlainTextDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentExporterOptions>();
  return TdxPlainTextExporter(&AModel, options).ExportSaveMemory()->ToString();
}

void Read(TdxDocumentModel& AModel, std::vector<uint8_t> ABytes) {
  TdxMemoryStream stream(std::move(ABytes));
  TdxRtfImporter(&AModel, nullptr).Import(&stream);
}

std::vector<uint8_t> Written(TdxDocumentModel& AModel) {
  const std::u16string rtf = TdxRtfExporter(&AModel, nullptr).Export();
  std::vector<uint8_t> bytes;
  for (char16_t c : rtf) {
    Require(c < 0x80, "the writer writes 7-bit ASCII");
    bytes.push_back(static_cast<uint8_t>(c));
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxDocumentModel& model = FuzzModel();
  try {
    Read(model, std::vector<uint8_t>(AData, AData + ASize));
  } catch (const std::exception&) {
    // Bad input is refused with an error; only what the reader accepts goes on.
    return 0;
  }
  const std::u16string text = TextOf(model);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  Read(again, Written(model));
  Require(TextOf(again) == text, "written RTF reads back with the same text");
  return 0;
}
