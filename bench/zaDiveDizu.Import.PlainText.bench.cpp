// A generated 500-page text (40 lines of 80 characters a page, 1.6 million
// characters in 20,000 paragraphs) loaded into a document model and saved back as
// UTF-8 plain text.

#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Times loading, opening and saving the same generated text. Each benchmark registers the formats
// and builds its input before the timed loop, so it can also run alone under a filter. The load
// and open benchmarks make a new model on every pass, while the save benchmark fills one model up
// front and then only writes it out.
constexpr int Pages = 500;
constexpr int LinesPerPage = 40;
constexpr int CharactersPerLine = 80;

std::vector<uint8_t> GeneratedText() {
  static const std::string words = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
  std::string text;
  for (int line = 0; line < Pages * LinesPerPage; ++line) {
    for (int i = 0; i < CharactersPerLine; ++i) text += words[(line + i) % words.size()];
    // The line end adds two bytes to the 80 characters, which makes 20,000 * 82 = 1,640,000 bytes
    // in all.
    text += "\r\n";
  }
  return {text.begin(), text.end()};
}

void BM_PlainTextLoad500Pages(benchmark::State& AState) {
  RegisterPlainTextFormats();
  const std::vector<uint8_t> bytes = GeneratedText();
  for (auto _ : AState) {
    // Built inside the loop so that each pass loads into an empty model; creating and destroying
    // the model is therefore part of the measured time.
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxPlainTextDocumentImporter().LoadDocument(&model, stream, nullptr);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainTextLoad500Pages)->Unit(benchmark::kMillisecond);

// Opening the file as the editor does: the load chain on a scratch model, then the
// document itself.
void BM_PlainTextOpenFile500Pages(benchmark::State& AState) {
  RegisterPlainTextFormats();
  const std::vector<uint8_t> bytes = GeneratedText();
  // The process id in the name keeps benchmark runs going on at the same time from overwriting or
  // removing each other's file.
  const auto path = std::filesystem::temp_directory_path() / ("velmo-bench-" + std::to_string(getpid()) + ".txt");
  SaveFileContents(path, bytes.data(), bytes.size());
  for (auto _ : AState) {
    TdxDocumentModel model;
    model.LoadDocumentFile(path.u16string());
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
  }
  std::filesystem::remove(path);
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainTextOpenFile500Pages)->Unit(benchmark::kMillisecond);

void BM_PlainTextSave500Pages(benchmark::State& AState) {
  RegisterPlainTextFormats();
  const std::vector<uint8_t> bytes = GeneratedText();
  TdxDocumentModel model;
  TdxMemoryStream input(bytes);
  TdxPlainTextDocumentImporter().LoadDocument(&model, input, nullptr);
  for (auto _ : AState) {
    TdxMemoryStream output;
    TdxPlainTextDocumentExporter().SaveDocument(&model, output, nullptr);
    benchmark::DoNotOptimize(output.Data().size());
  }
  // The rate is based on the size of the loaded text, not on the number of bytes written to
  // output.
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainTextSave500Pages)->Unit(benchmark::kMillisecond);

}  // namespace
