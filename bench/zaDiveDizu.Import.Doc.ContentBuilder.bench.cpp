// Reading a generated DOC of about 500 pages (15,000 paragraphs of 100 characters,
// a run change every 37 characters): into object lists (borders are one sorted list
// searched by binary search and every page is read once, so the pass stays linear),
// and the whole import into a document.

#include "formats/doc/DocFileTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.ContentBuilder.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t ParagraphCount = 15000;
constexpr int32_t ParagraphLength = 100;
constexpr int32_t RunLength = 37;

std::vector<uint8_t> GeneratedFile() {
  velmo::test::TDocFile file;
  std::u16string paragraph(ParagraphLength - 1, u'x');
  paragraph += u'\r';
  for (int32_t i = 0; i < ParagraphCount; ++i) file.Text += paragraph;
  const std::vector<uint8_t> bold = {0x35, 0x08, 0x01};
  for (int32_t cp = RunLength; cp < static_cast<int32_t>(file.Text.size()); cp += 2 * RunLength) {
    file.Runs[cp] = bold;
    file.Runs[cp + RunLength] = {};
  }
  return velmo::test::BuildDocFile(file);
}

void BM_DocContentBuilderReads500Pages(benchmark::State& AState) {
  const std::vector<uint8_t> bytes = GeneratedFile();
  TdxDocumentModel model;
  for (auto _ : AState) {
    TdxMemoryStream stream(bytes);
    TdxDocContentBuilder builder(model, TdxDocReaderOptions());
    builder.BuildDocumentContent(stream);
    benchmark::DoNotOptimize(builder.Iterator().MainTextDocObjects().size());
  }
}
BENCHMARK(BM_DocContentBuilderReads500Pages)->Unit(benchmark::kMillisecond);

void BM_DocImporterReads500PagesIntoADocument(benchmark::State& AState) {
  const std::vector<uint8_t> bytes = GeneratedFile();
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxDocImporter(model, nullptr).Import(&stream);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphCount());
  }
}
BENCHMARK(BM_DocImporterReads500PagesIntoADocument)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
