// The DOCX package reader (inputs as OpenXmlPackageOf makes them). Reading must end
// with a document or a reader failure, never hang or crash, and stay within the
// package bounds.
#include "OpenXmlFuzzSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Options.Import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterRtfFormats(), RegisterHtmlFormats(), RegisterOpenXmlFormats(), true);
  (void)registered;
  TdxMemoryStream input(OpenXmlPackageOf(AData, ASize));
  TdxDocumentModel& model = FuzzModel();
  TdxOpenXmlImporter importer(&model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  importer.SetPackageLimits({int64_t{64} << 20, 4096});
  try {
    importer.Import(&input);
  } catch (const EPlatformException& E) {
    RequireReadersOwnRefusal(E);
  }
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
