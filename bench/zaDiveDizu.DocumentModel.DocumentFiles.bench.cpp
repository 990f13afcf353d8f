// A generated 500-page document (eight paragraphs of 450 characters with Czech letters
// a page, every other one bold and justified, a 2×2 table on every page) written by our
// own writers as DOCX, DOC and RTF; for each format the three steps of a conversion to
// PDF: reading the file into a new document, laying that out on pages as the print
// layout does, and printing it to PDF through the print link (print copy, its layout,
// the report and the painting). Counters: the file's and the PDF's sizes, the pages.

#include "GeneratedDocument.h"

#include "PrintLayoutPages.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t Pages = 500;

// The plain-text module also installs the document file service that saves the files.
void RegisterFormats() {
  RegisterPlainTextFormats();
  RegisterRtfFormats();
  RegisterDocFormats();
  RegisterOpenXmlFormats();
}

// The generated document in AFormat, written once per format.
const std::vector<uint8_t>& File(TzaDiveDizuDocumentFormat AFormat) {
  static std::map<TzaDiveDizuDocumentFormat, std::vector<uint8_t>> files;
  std::vector<uint8_t>& file = files[AFormat];
  if (file.empty()) {
    RegisterFormats();
    TdxDocumentModel model;
    const std::u16string text = velmo::bench::ParagraphText();
    model.BeginUpdate();
    for (int32_t page = 0; page < Pages; ++page) {
      velmo::bench::AddTextPage(model, text);
      velmo::bench::AddTable(*model.GetPieceTable());
    }
    model.EndUpdate();
    TdxMemoryStream output;
    GetDocumentFileService()->SaveDocument(model, output, AFormat, nullptr, u"");
    file = output.TakeData();
  }
  return file;
}

std::unique_ptr<TdxDocumentModel> Load(TzaDiveDizuDocumentFormat AFormat) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(File(AFormat));
  TdxImportFileFormats::GetImporter(AFormat, model.get(), nullptr)->Import(&stream);
  return model;
}

void BM_Load(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const std::vector<uint8_t>& file = File(AFormat);
  for (auto _ : AState) benchmark::DoNotOptimize(Load(AFormat)->GetPieceTable()->GetParagraphs()->GetCount());
  AState.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_Layout(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const std::unique_ptr<TdxDocumentModel> model = Load(AFormat);
  int32_t pages = 0;
  for (auto _ : AState) pages = PagesLaidOutAfresh(AState, *model);
  AState.counters["pages"] = pages;
}

void BM_Print(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const TdxQtHeadlessPainting painting;
  const std::unique_ptr<TdxDocumentModel> model = Load(AFormat);
  const std::filesystem::path pdf =
      std::filesystem::temp_directory_path() / ("velmo-files-bench-" + std::to_string(getpid()) + ".pdf");
  TzaDiveDizuControlReportLink link(*model);
  for (auto _ : AState) {
    link.ConstructReport();
    link.Print(*CreatePdfPrinter(pdf.string()));
  }
  AState.counters["pages"] = link.Report().PageCount();
  AState.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  std::filesystem::remove(pdf);
}

BENCHMARK_CAPTURE(BM_Load, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Doc, TzaDiveDizuDocumentFormat::Doc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, Rtf, TzaDiveDizuDocumentFormat::Rtf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Layout, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Layout, Doc, TzaDiveDizuDocumentFormat::Doc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Layout, Rtf, TzaDiveDizuDocumentFormat::Rtf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Print, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Print, Doc, TzaDiveDizuDocumentFormat::Doc)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_Print, Rtf, TzaDiveDizuDocumentFormat::Rtf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
