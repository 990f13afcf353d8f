// Writing a generated 500-page document as RTF into memory: 4,000 paragraphs of
// 450 characters (eight to a page), every other one bold and justified, with
// non-ASCII letters escaped on the way. The time should grow with the text alone.

#include "GeneratedDocument.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Populate(TdxDocumentModel& AModel, int32_t APages) {
  const std::u16string text = velmo::bench::ParagraphText();
  for (int32_t page = 0; page < APages; ++page) velmo::bench::AddTextPage(AModel, text);
}

void BM_WriteRtf(benchmark::State& AState) {
  TdxDocumentModel model;
  Populate(model, static_cast<int32_t>(AState.range(0)));
  int64_t length = 0;
  for (auto _ : AState) {
    TdxRtfExporter exporter(&model, nullptr);
    length = exporter.ExportSaveMemory()->Length();
    benchmark::DoNotOptimize(length);
  }
  AState.counters["characters"] = static_cast<double>(length);
  AState.SetBytesProcessed(AState.iterations() * length);
}

BENCHMARK(BM_WriteRtf)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
