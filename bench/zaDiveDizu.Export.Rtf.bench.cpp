// Writing a generated 500-page document as RTF into memory: 4,000 paragraphs of
// 450 characters (eight to a page), every other one bold and justified, with
// non-ASCII letters escaped on the way. The time should grow with the text alone.

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int32_t ParagraphsPerPage = 8;

std::u16string ParagraphText() {
  std::u16string text;
  while (text.size() < 450) text += u"P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 lorem ipsum; ";
  return text.substr(0, 450);
}

void Populate(TdxDocumentModel& AModel, int32_t APages) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  const std::u16string text = ParagraphText();
  for (int32_t i = 0; i < APages * ParagraphsPerPage; ++i) {
    const int32_t start = story.GetDocumentEndLogPosition();
    story.InsertText(start, text);
    auto& paragraph = *story.GetParagraphs()->GetItem(story.GetParagraphs()->GetCount() - 1);
    if (i % 2) {
      story.GetRuns()->GetItem(paragraph.GetLastRunIndex() - 1)->GetCharacterProperties()->SetFontBold(true);
      paragraph.SetAlignment(TzaDiveDizuParagraphAlignment::Justify);
    }
    story.InsertParagraph(story.GetDocumentEndLogPosition());
  }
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
