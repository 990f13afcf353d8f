// DOCX round trip: whatever DOCX our reader accepts (inputs as OpenXmlPackageOf makes
// them) is written by our writer as a package the reader accepts again, with the same
// text.
#include "OpenXmlFuzzSupport.h"
#include "RoundTripFuzzSupport.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.Options.Import.h"

namespace {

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
  RequireRoundTrip(OpenXmlPackageOf(AData, ASize), Read, WrittenBy<TdxOpenXmlExporter>, "written DOCX reads back with the same text");
  return 0;
}
