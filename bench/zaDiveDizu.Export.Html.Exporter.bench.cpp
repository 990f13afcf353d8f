// Writing a generated 500-page document as HTML into memory: 4,000 paragraphs of
// 450 characters (eight to a page), every other one bold and justified, through the
// content walk, the style sheet and the control tree, encoded as UTF-8.

#include "GeneratedDocument.h"
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_WriteHtml(benchmark::State& AState) {
  TdxDocumentModel model;
  const std::u16string text = velmo::bench::ParagraphText();
  for (int32_t page = 0; page < AState.range(0); ++page) velmo::bench::AddTextPage(model, text);
  velmo::bench::MeasureWrites(AState, [&](TdxMemoryStream& AOutput) { TdxHtmlExporter(&model, nullptr).Export(AOutput); });
}

BENCHMARK(BM_WriteHtml)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
