// A generated 500-page RTF document (40 paragraphs of about 80 characters a page,
// 20,000 paragraphs) with a font and colour table, character formatting in groups,
// hexadecimal and Unicode escapes, read by the registered RTF reader.

#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Pages = 500;
constexpr int ParagraphsPerPage = 40;

std::vector<uint8_t> GeneratedRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fcharset204 Arial Cyr;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "{\\*\\generator bench;}\\viewkind4\\uc1\n";
  for (int paragraph = 0; paragraph < Pages * ParagraphsPerPage; ++paragraph) {
    rtf += "\\pard\\plain\\f0\\fs24 Lorem ipsum dolor sit amet, {\\b consectetur} adipiscing elit, "
           "{\\i\\cf2 sed} do \\'9a\\'e8\\'f8 {\\f2 \\'e0\\'e1} \\u8364?";
    rtf += std::to_string(paragraph);
    rtf += "\\par\n";
  }
  rtf += "}";
  return {rtf.begin(), rtf.end()};
}

void BM_RtfLoad500Pages(benchmark::State& AState) {
  RegisterRtfFormats();
  const std::vector<uint8_t> bytes = GeneratedRtf();
  for (auto _ : AState) {
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &model, nullptr)->Import(&stream);
    benchmark::DoNotOptimize(model.GetPieceTable()->GetParagraphs()->GetCount());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RtfLoad500Pages)->Unit(benchmark::kMillisecond);

}  // namespace
