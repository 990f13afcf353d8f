// Tables wide beyond any page: a DOCX table of 2 rows of N cells (a grid column of
// 10 twips each) and an HTML row of N cells, for N from 2,000 to 16,000. Each is read into
// a new document, laid out on pages as the print layout does, and saved as RTF. Every
// step must take time in proportion to the cells: the time per cell stays the same as N
// doubles.

#include "PrintLayoutPages.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.Zip.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The exact final size is reserved first, so the appends never reallocate and the cost grows
// linearly with ACount. A count of zero gives an empty string; a negative one would turn into a
// huge size_t in the reserve, so callers pass only positive sizes.
std::string Repeated(const std::string& AText, int64_t ACount) {
  std::string result;
  result.reserve(AText.size() * static_cast<size_t>(ACount));
  for (int64_t i = 0; i < ACount; ++i) result += AText;
  return result;
}

std::vector<uint8_t> Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// The same row text goes in twice, so AColumns of 2,000 gives 2,000 grid columns and 4,000 cells
// of one paragraph each. The paragraphs before and after keep the table from being the first or
// last thing in the body.
std::vector<uint8_t> DocxTable(int64_t AColumns) {
  const std::string row = "<w:tr>" + Repeated("<w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>", AColumns) + "</w:tr>";
  const std::string document =
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
      "<w:p><w:r><w:t>before</w:t></w:r></w:p><w:tbl><w:tblGrid>" +
      Repeated("<w:gridCol w:w=\"10\"/>", AColumns) + "</w:tblGrid>" + row + row +
      "</w:tbl><w:p><w:r><w:t>after</w:t></w:r></w:p></w:body></w:document>";
  TdxZipArchiveWriter writer;
  // An OPC package is read through these parts: the root relationship leads to word/document.xml,
  // and the override gives that part its content type. The part name must be the same in all three
  // places, with a leading slash only in the override.
  writer.Add("[Content_Types].xml",
             Bytes("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                   "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                   "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"));
  writer.Add("_rels/.rels",
             Bytes("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
  writer.Add("word/document.xml", Bytes(document));
  return writer.Finish();
}

std::vector<uint8_t> HtmlRow(int64_t ACells) {
  return Bytes("<html><body><table><tr>" + Repeated("<td>x</td>", ACells) + "</tr></table><p>after</p></body></html>");
}

// Any format other than OpenXml gets the HTML bytes, so a benchmark for a third format needs its
// own branch here, or its importer would be handed HTML.
std::vector<uint8_t> File(TzaDiveDizuDocumentFormat AFormat, int64_t ACells) {
  return AFormat == TzaDiveDizuDocumentFormat::OpenXml ? DocxTable(ACells) : HtmlRow(ACells);
}

std::unique_ptr<TdxDocumentModel> Load(TzaDiveDizuDocumentFormat AFormat, const std::vector<uint8_t>& AFile) {
  // The comma expression makes a bool out of the call, and the static runs it once, on the first
  // Load of the process, however many benchmarks follow. It stands before GetImporter so that the
  // importers are registered by the time one is asked for.
  static const bool registered = (RegisterDocumentFormats(), true);
  (void)registered;
  auto model = std::make_unique<TdxDocumentModel>();
  TdxMemoryStream stream(AFile);
  TdxImportFileFormats::GetImporter(AFormat, model.get(), nullptr)->Import(&stream);
  return model;
}

// The file is built before the loop and stays out of the time. The loaded model is a temporary
// that dies at the end of the statement, so each iteration pays for creating, filling and
// destroying one document.
void BM_WideTableLoad(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const std::vector<uint8_t> file = File(AFormat, AState.range(0));
  for (auto _ : AState) benchmark::DoNotOptimize(Load(AFormat, file)->GetPieceTable()->GetParagraphs()->GetCount());
  AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}

// One model, loaded outside the loop, serves all iterations. The pages counter holds the count of
// the last iteration; a change in it between two runs means that the times compare different
// layouts.
void BM_WideTableLayout(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const std::unique_ptr<TdxDocumentModel> model = Load(AFormat, File(AFormat, AState.range(0)));
  int32_t pages = 0;
  for (auto _ : AState) pages = PagesLaidOutAfresh(AState, *model);
  AState.counters["pages"] = pages;
  // An item is one unit of N: a grid column of two cells in the DOCX table, but a single cell in
  // the HTML row. Rates are therefore comparable between sizes of one format, not directly between
  // the formats.
  AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}

void BM_WideTableSaveRtf(benchmark::State& AState, TzaDiveDizuDocumentFormat AFormat) {
  const std::unique_ptr<TdxDocumentModel> model = Load(AFormat, File(AFormat, AState.range(0)));
  int64_t length = 0;
  for (auto _ : AState) {
    // A new exporter for each iteration keeps anything gathered by one save from shortening the
    // next.
    TdxRtfExporter exporter(model.get(), nullptr);
    length = exporter.ExportSaveMemory()->Length();
    benchmark::DoNotOptimize(length);
  }
  AState.counters["rtf_characters"] = static_cast<double>(length);
  AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}

// Each size doubles the one before, so linear work from 2,000 to 16,000 takes about 8 times as
// long, while quadratic work would take about 64 times.
void Sizes(benchmark::internal::Benchmark* ABenchmark) {
  for (const int64_t cells : {2000, 4000, 8000, 16000}) ABenchmark->Arg(cells);
  ABenchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_WideTableLoad, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WideTableLoad, Html, TzaDiveDizuDocumentFormat::Html)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WideTableLayout, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WideTableLayout, Html, TzaDiveDizuDocumentFormat::Html)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WideTableSaveRtf, Docx, TzaDiveDizuDocumentFormat::OpenXml)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_WideTableSaveRtf, Html, TzaDiveDizuDocumentFormat::Html)->Apply(Sizes);

}  // namespace
