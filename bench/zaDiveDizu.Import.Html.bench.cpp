// A generated 500-page HTML document (40 paragraphs of about 80 characters a page,
// 20,000 paragraphs) with bold and italic runs, entities and line breaks: tokenized
// alone, and imported whole through the pipeline with small tag handlers.

#include "formats/html/HtmlTestImporter.h"
#include "foundation/zaDiveDizu.Options.Import.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;

// The text is generated once and shared by both benchmarks, so its construction stays out of the
// measured loops.
const std::string& GeneratedHtml() {
  static const std::string html = [] {
    std::string text = "<!DOCTYPE html>\n<html><head><meta charset=utf-8></head><body>\n";
    for (int paragraph = 0; paragraph < Pages * ParagraphsPerPage; ++paragraph) {
      // The escaped bytes are UTF-8 letters of two bytes each, in line with the charset named in
      // the head. A hex escape takes in every hex digit that follows it, so the space after the
      // last one must stay.
      text += "<p>Lorem ipsum dolor sit amet, <b>consectetur</b> adipiscing elit, <i>sed</i> do "
              "\xC5\xA1\xC4\x8D\xC5\x99 &amp; &euro;<br>";
      text += std::to_string(paragraph);
      text += "</p>\n";
    }
    return text + "</body></html>";
  }();
  return html;
}

void BM_HtmlTokenize500Pages(benchmark::State& AState) {
  const std::string& html = GeneratedHtml();
  // Each byte becomes one character without decoding UTF-8, so the three escaped letters arrive as
  // six characters. The number of characters therefore equals the byte count reported below.
  const std::u16string characters(html.begin(), html.end());
  for (auto _ : AState) {
    // Reading uses up the reader, so every pass starts with a new reader and parser. The loop ends
    // when ParseNext returns an empty reference.
    TdxStringReader reader(characters);
    TdxHtmlParser parser;
    int64_t count = 0;
    while (parser.ParseNext(reader)) ++count;
    benchmark::DoNotOptimize(count);
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(html.size()));
}
BENCHMARK(BM_HtmlTokenize500Pages)->Unit(benchmark::kMillisecond);

void BM_HtmlImport500Pages(benchmark::State& AState) {
  const std::string& html = GeneratedHtml();
  const std::vector<uint8_t> bytes(html.begin(), html.end());
  for (auto _ : AState) {
    // A new model for each pass keeps the paragraph count and the cost independent of earlier
    // passes.
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    velmo::test::TTestHtmlImporter(&model, TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>())
        .Import(&stream);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_HtmlImport500Pages)->Unit(benchmark::kMillisecond);

}  // namespace
