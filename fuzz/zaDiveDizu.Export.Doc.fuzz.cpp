// DOC round trip: whatever DOC our reader accepts (the input split into the three
// streams of a compound file, as the DocImport target does) is written by our writer
// as a file the reader accepts again, with the same text: a control character DOC reads
// as structure comes back as the writer's stand-in.
#include "CompoundFileTestSupport.h"
#include "RoundTripFuzzSupport.h"
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"

namespace {

void Read(TdxDocumentModel& AModel, std::vector<uint8_t> AFile) {
  TdxMemoryStream stream(std::move(AFile));
  TdxDocImporter(AModel, nullptr).Import(&stream);
}

bool HeldAsText(char16_t ACh) { return ACh == u'\r' || ACh == u'\n' || IsDocTextCharacter(ACh); }

std::u16string ComparableText(TdxDocumentModel& AModel) {
  return ReplaceUnwritableCharacters(PlainTextOf(AModel), HeldAsText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  std::vector<uint8_t> main = TakeStream(AData, ASize);
  std::vector<uint8_t> table = TakeStream(AData, ASize);
  std::vector<uint8_t> data(AData, AData + ASize);
  RequireRoundTrip(velmo::test::WriteCompoundFile(
                       {{u"WordDocument", std::move(main)}, {u"1Table", std::move(table)}, {u"Data", std::move(data)}}),
                   Read, WrittenBy<TdxDocExporter>, "written DOC reads back with the same text", ComparableText);
  return 0;
}
