// Measuring the word boxes of a generated 500-page document through the layout's
// measurer, as the character formatter does: cold (the cache emptied first, every
// distinct word shaped) and cached (every word found).

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int32_t PageCount = 500;
constexpr int32_t ParagraphsPerPage = 3;

// About 150 words a paragraph, varied by a number so that not every word repeats.
std::u16string ParagraphText(int32_t AIndex) {
  static constexpr std::u16string_view Sentences[] = {
      u"Příliš žluťoučký kůň úpěl ďábelské ódy, zatímco redakce připravovala nové vydání. ",
      u"The quick brown fox jumps over the lazy dog, and five boxing wizards jump quickly. ",
      u"Typography arranges type to make written language legible, readable and appealing. ",
      u"Řádek se láme tam, kde by další slovo přesáhlo šířku sloupce, a dlouhá slova se dělí. ",
  };
  std::u16string text;
  for (int32_t i = 0; i < 12; ++i) {
    text += Sentences[(AIndex + i) % 4];
    for (char c : std::to_string(AIndex * 7 + i)) text += char16_t(c);
    text += u' ';
  }
  return text;
}

struct TDocument {
  TDocument() {
    TdxPieceTable& story = *Model.GetPieceTable();
    for (int32_t i = 0; i < PageCount * ParagraphsPerPage; ++i) {
      const std::u16string text = ParagraphText(i);
      story.InsertText(story.GetDocumentEndLogPosition(), text);
      story.InsertParagraph(story.GetDocumentEndLogPosition());
    }
    // The word boxes: each stretch without spaces of each run.
    for (int32_t run = 0; run < story.Runs()->GetCount(); ++run) {
      const std::u16string text = story.GetRunText(run);
      for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(u' ', start), text.size());
        if (end > start)
          Words.emplace_back(TdxFormatterPosition(run, int32_t(start), 0), TdxFormatterPosition(run, int32_t(end - 1), 0));
        start = end + 1;
      }
    }
  }
  TdxDocumentModel Model;
  std::vector<TdxBoxInfo> Words;
};

TDocument& Document() {
  static TDocument document;
  return document;
}

void MeasureAll(benchmark::State& AState, bool ACold) {
  TDocument& document = Document();
  TdxMeasureGraphics graphics;
  TdxGdiBoxMeasurer measurer(&document.Model, graphics);
  for (TdxBoxInfo& word : document.Words) measurer.MeasureText(word);
  for (auto _ : AState) {
    if (ACold) measurer.OnLayoutUnitChanged();
    for (TdxBoxInfo& word : document.Words) measurer.MeasureText(word);
    benchmark::DoNotOptimize(document.Words.back().Size());
  }
  AState.SetItemsProcessed(AState.iterations() * int64_t(document.Words.size()));
  AState.counters["words"] = double(document.Words.size());
}

void BM_Measure500PagesCold(benchmark::State& AState) { MeasureAll(AState, true); }
void BM_Measure500PagesCached(benchmark::State& AState) { MeasureAll(AState, false); }

}  // namespace

BENCHMARK(BM_Measure500PagesCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Measure500PagesCached)->Unit(benchmark::kMillisecond);
