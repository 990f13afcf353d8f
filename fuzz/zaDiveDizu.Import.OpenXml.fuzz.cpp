// The DOCX package reader. An input that starts as a ZIP archive or a compound file is
// read as it is; any other is split into the parts of a package (each behind its 32-bit
// length, the last taking the rest) and zipped. Reading must end with a document or a
// reader failure, never hang or crash, and stay within the package bounds.
#include "FuzzSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "platform/Platform.Zip.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 8> PartNames = {
    "_rels/.rels",      "word/document.xml", "word/_rels/document.xml.rels", "word/chunk.rtf",
    "word/chunk.docx",  "word/chunk.htm",    "word/media/image1.png",        "[Content_Types].xml"};

std::vector<uint8_t> PackageOf(const uint8_t* AData, size_t ASize) {
  TdxZipArchiveWriter writer;
  for (size_t i = 0; i < PartNames.size() && ASize > 0; ++i)
    writer.Add(PartNames[i], i + 1 < PartNames.size() ? TakeStream(AData, ASize)
                                                      : std::vector<uint8_t>(AData, AData + ASize));
  return writer.Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  static const bool registered = (RegisterRtfFormats(), RegisterHtmlFormats(), RegisterOpenXmlFormats(), true);
  (void)registered;
  const bool asItIs = ASize >= 2 && ((AData[0] == 'P' && AData[1] == 'K') || (AData[0] == 0xD0 && AData[1] == 0xCF));
  TdxMemoryStream input(asItIs ? std::vector<uint8_t>(AData, AData + ASize) : PackageOf(AData, ASize));
  TdxDocumentModel& model = FuzzModel();
  TdxOpenXmlImporter importer(&model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  importer.SetPackageLimits({int64_t{64} << 20, 4096});
  try {
    importer.Import(&input);
  } catch (const EPlatformException&) {
  }
  Require(model.GetPieceTable()->GetParagraphs()->GetCount() >= 1, "the model keeps a paragraph");
  return 0;
}
