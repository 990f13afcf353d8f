// Loading and saving a generated DOCX of 500 pages through the document server: the
// load runs the format chain on a scratch model and then into the document.

#include "GeneratedDocument.h"
#include "control/TestInnerDocumentServer.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"

#include <filesystem>

namespace {

using namespace velmo::bench;
using velmo::test::TTestInnerDocumentServer;
using velmo::test::TTestInnerDocumentServerOwner;

// The static's initializer runs once per process, so the second benchmark to call this registers
// nothing twice. The cast to void only keeps the compiler from warning about an unused variable.
void RegisterFormats() {
  static const bool registered = [] {
    TdxFieldCalculatorService::InitializeClass();
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterHtmlFormats();
    RegisterOpenXmlFormats();
    RegisterDocFormats();
    return true;
  }();
  (void)registered;
}

// Builds the document in a server of its own and saves it to memory, so the load benchmark starts
// with a server that has not held it. At 500 pages of eight paragraphs that is 4,000 paragraphs,
// or 1.8 million characters.
std::vector<uint8_t> GeneratedDocx(int32_t APages) {
  TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  TTestInnerDocumentServer server(owner, log);
  const std::u16string text = ParagraphText();
  for (int32_t page = 0; page < APages; ++page) AddTextPage(*server.GetDocumentModel(), text);
  TdxMemoryStream stream;
  server.SaveDocument(stream, TzaDiveDizuDocumentFormat::OpenXml);
  return stream.Data();
}

TdxString ScratchFile(const char* AName) {
  return (std::filesystem::temp_directory_path() / AName).u16string();
}

void BM_ServerLoadDocx(benchmark::State& AState) {
  RegisterFormats();
  // The load and the save benchmark use different file names, so neither touches the other's file.
  const TdxString name = ScratchFile("velmo-bench-server-load.docx");
  const std::vector<uint8_t> bytes = GeneratedDocx(static_cast<int32_t>(AState.range(0)));
  SaveFileContents(std::filesystem::path(name), bytes.data(), bytes.size());
  TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  TTestInnerDocumentServer server(owner, log);
  for (auto _ : AState) {
    server.LoadDocument(name);
    // The same log serves all iterations and is emptied after each load, so it does not grow with
    // their number.
    log.clear();
  }
  // Counts the bytes of the DOCX, a compressed package, so the throughput is lower than one
  // reckoned from the text.
  AState.SetBytesProcessed(AState.iterations() * static_cast<int64_t>(bytes.size()));
  std::filesystem::remove(std::filesystem::path(name));
}
BENCHMARK(BM_ServerLoadDocx)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ServerSaveDocx(benchmark::State& AState) {
  RegisterFormats();
  const TdxString name = ScratchFile("velmo-bench-server-save.docx");
  TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  TTestInnerDocumentServer server(owner, log);
  const std::u16string text = ParagraphText();
  for (int32_t page = 0; page < AState.range(0); ++page) AddTextPage(*server.GetDocumentModel(), text);
  // The document is filled once, untimed; each iteration saves it again under the same name.
  for (auto _ : AState) server.SaveDocument(name, TzaDiveDizuDocumentFormat::OpenXml);
  // The size comes from the file the last save left, so it has to be read before the file is
  // removed.
  AState.SetBytesProcessed(AState.iterations() *
                           static_cast<int64_t>(std::filesystem::file_size(std::filesystem::path(name))));
  std::filesystem::remove(std::filesystem::path(name));
}
BENCHMARK(BM_ServerSaveDocx)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
