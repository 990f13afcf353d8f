// The DOCX main part as the document reader reads it: any bytes either load or fail
// with one of the reader's own errors; nothing else escapes, nothing crashes, and the
// model stays usable for the next input.

#include "FuzzSupport.h"
#include "formats/docx/OpenXmlTestSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxDocumentModel& model = FuzzModel();
  velmo::test::TOpenXmlTestImporter importer(model, [](TdxWordProcessingMLBaseImporter& AImporter) -> TdxDestinationPtr {
    return std::make_shared<TdxDocumentDestination>(AImporter);
  });
  TdxMemoryStream input(std::vector<uint8_t>(AData, AData + ASize));
  try {
    importer.Import(&input);
  } catch (const EzaDiveDizuException&) {
  }
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
