#pragma once

// The text of the generated documents the writer benchmarks save: pages of eight
// paragraphs of 450 characters with Czech letters, every other one bold and justified.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"

#include <benchmark/benchmark.h>

#include <string>

namespace velmo::bench {

inline constexpr int32_t ParagraphsPerPage = 8;

inline std::u16string ParagraphText() {
  std::u16string text;
  while (text.size() < 450) text += u"P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 lorem ipsum; ";
  return text.substr(0, 450);
}

// Appends the paragraph with AText; the odd ones bold and justified.
inline void AddParagraph(TdxDocumentModel& AModel, const std::u16string& AText, int32_t AIndex) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  story.InsertText(story.GetDocumentEndLogPosition(), AText);
  auto& paragraph = *story.GetParagraphs()->GetItem(story.GetParagraphs()->GetCount() - 1);
  if (AIndex % 2) {
    story.GetRuns()->GetItem(paragraph.GetLastRunIndex() - 1)->GetCharacterProperties()->SetFontBold(true);
    paragraph.SetAlignment(TzaDiveDizuParagraphAlignment::Justify);
  }
  story.InsertParagraph(story.GetDocumentEndLogPosition());
}

// One page of text paragraphs.
inline void AddTextPage(TdxDocumentModel& AModel, const std::u16string& AText) {
  for (int32_t i = 0; i < ParagraphsPerPage; ++i) AddParagraph(AModel, AText, i);
}

// A 2×2 table with a word in each cell at the story's end.
inline void AddTable(TdxPieceTable& AStory) {
  TdxTable& table = *AStory.InsertTable(AStory.GetDocumentEndLogPosition(), 2, 2, 2000);
  for (int32_t i = 3; i >= 0; --i) {
    const TdxTableCell& cell = *table.Rows().GetItem(i / 2)->Cells().GetItem(i % 2);
    AStory.InsertText(AStory.Paragraphs()->GetItemBase(cell.StartParagraphIndex())->GetLogPosition(), u"cell");
  }
}

// Runs AWrite into a fresh memory stream per iteration; the bytes of the last one are
// the "bytes" counter and the throughput.
template <class TWrite>
void MeasureWrites(benchmark::State& AState, TWrite AWrite) {
  int64_t size = 0;
  for (auto _ : AState) {
    TdxMemoryStream output;
    AWrite(output);
    size = output.Size();
    benchmark::DoNotOptimize(size);
  }
  AState.counters["bytes"] = static_cast<double>(size);
  AState.SetBytesProcessed(AState.iterations() * size);
}

}  // namespace velmo::bench
