// The DOC reader on arbitrary streams: the input is split into the WordDocument, the
// table and the Data stream (each of the first two behind its 32-bit length), put into
// a compound file, and read into a document. Reading must end with a document or a
// reader failure, never hang or crash.
#include "CompoundFileTestSupport.h"
#include "FuzzSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  std::vector<uint8_t> main = TakeStream(AData, ASize);
  std::vector<uint8_t> table = TakeStream(AData, ASize);
  std::vector<uint8_t> data(AData, AData + ASize);
  TdxMemoryStream file(velmo::test::WriteCompoundFile(
      {{u"WordDocument", std::move(main)}, {u"1Table", std::move(table)}, {u"Data", std::move(data)}}));
  try {
    TdxDocImporter(FuzzModel(), nullptr).Import(&file);
  } catch (const EPlatformException& E) {
    RequireReadersOwnRefusal(E);
  }
  return 0;
}
