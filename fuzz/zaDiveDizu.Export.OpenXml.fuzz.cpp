// DOCX round trip: whatever DOCX our reader accepts (inputs as OpenXmlPackageOf makes
// them) is written by our writer as a package the reader accepts again, with the same
// text.
#include "OpenXmlFuzzSupport.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"

#include <exception>

namespace {

std::u16string TextOf(TdxDocumentModel& AModel) {
  return TdxPlainTextExporter(&AModel, nullptr).ExportSaveMemory()->ToString();
}

void Read(TdxDocumentModel& AModel, std::vector<uint8_t> APackage) {
  TdxOpenXmlImporter importer(&AModel, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  importer.SetPackageLimits({int64_t{64} << 20, 4096});
  TdxMemoryStream stream(std::move(APackage));
  importer.Import(&stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  // Chunks of DOCX only: the reader reads what the writer writes, nothing an RTF or
  // HTML chunk could bring (tables, pictures) that it does not read back yet.
  static const bool registered = (RegisterOpenXmlFormats(), true);
  (void)registered;
  TdxDocumentModel& model = FuzzModel();
  try {
    Read(model, OpenXmlPackageOf(AData, ASize));
  } catch (const std::exception&) {
    // Bad input is refused with an error; only what the reader accepts goes on.
    return 0;
  }
  const std::u16string text = TextOf(model);
  TdxMemoryStream written;
  TdxOpenXmlExporter(&model, nullptr).Export(written);
  TdxDocumentModel again;
  again.SwitchToEmptyHistory(true);
  Read(again, written.TakeData());
  Require(TextOf(again) == text, "written DOCX reads back with the same text");
  return 0;
}
