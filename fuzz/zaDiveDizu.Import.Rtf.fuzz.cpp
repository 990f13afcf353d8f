// The RTF reader: any bytes either load or fail with one of the reader's own errors
// ("Invalid RTF file", "Unexpected end of file"), never with an argument error, and
// with nothing else escaping; nothing crashes, and the model stays usable for the next
// input.

#include "FuzzSupport.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterRtfFormats(), true);
  (void)registered;
  TdxDocumentModel& model = FuzzModel();
  auto importer = TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &model, nullptr);
  Require(importer != nullptr, "the RTF entry makes a reader");
  TdxMemoryStream input(std::vector<uint8_t>(AData, AData + ASize));
  try {
    importer->Import(&input);
  } catch (const EzaDiveDizuException& E) {
    RequireReadersOwnRefusal(E);
  }
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
