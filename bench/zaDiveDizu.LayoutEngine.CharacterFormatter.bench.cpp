// Cutting and measuring the paragraphs of a generated 500-page document, as the
// first pass of formatting does: cold (the measurer's cache emptied first) and
// cached (every word already shaped).

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times cutting the paragraphs of one generated document into measured boxes, with an emptied and
// with a filled text cache. Both benchmarks share a single document object that owns the model and
// the measurer, so the cache outlives a benchmark and each must first bring it into the state it
// needs. The cold one clears it at the start of every pass, and the cached one runs an untimed
// pass before its loop.
constexpr int32_t Pages = 500;
constexpr int32_t ParagraphsPerPage = 8;  // of about 60 words each

// Words vary with the paragraph, so that the cold pass shapes many distinct texts.
std::u16string ParagraphText(int32_t AIndex) {
  static constexpr std::u16string_view Words[] = {
      u"Příliš", u"žluťoučký", u"kůň", u"úpěl", u"ďábelské", u"ódy", u"the", u"quick", u"brown", u"fox",
      u"jumps", u"over", u"lazy", u"dog", u"typography", u"kerning", u"ligatures", u"well-known", u"—", u"1 234,56"};
  std::u16string text;
  for (int32_t i = 0; i < 60; ++i) {
    if (i > 0) text += i % 13 == 0 ? u"\t" : u" ";
    // Steps of 3 through 20 words reach every word before one repeats, so the 60 places use each
    // word three times.
    text += Words[(AIndex * 7 + i * 3) % std::size(Words)];
    // Seven words (i = 0, 9, ... 54) get a suffix of their paragraph's own: paragraph 27 starts
    // with "foxb-27". Letter and number together repeat only after 13,000 paragraphs, more than
    // the 4,000 generated here.
    if (i % 9 == 0) {
      const std::string number = std::to_string(AIndex % 1000);
      text += static_cast<char16_t>(u'a' + AIndex % 26);
      text += u'-';
      text.append(number.begin(), number.end());
    }
  }
  return text;
}

class TGeneratedDocument {
public:
  TGeneratedDocument() : FMeasurer(&FModel, FGraphics) {
    TdxPieceTable& story = *FModel.GetPieceTable();
    FModel.BeginUpdate();
    // Filled from the last paragraph to the first, so every insertion goes to position 0 and no
    // end position has to be tracked. No break follows paragraph 0, as it would leave an empty
    // paragraph at the front.
    for (int32_t i = Pages * ParagraphsPerPage - 1; i >= 0; --i) {
      story.InsertText(0, ParagraphText(i));
      if (i > 0) story.InsertParagraph(0);
    }
    FModel.EndUpdate();
    FMeasurer.SetPieceTable(&story);
  }

  // Every paragraph cut into boxes and measured; the box count.
  int64_t FormatAll() {
    TdxPieceTable& story = *FModel.GetPieceTable();
    int64_t boxes = 0;
    for (int32_t i = 0; i < story.GetParagraphs()->GetCount(); ++i) {
      TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(i);
      TdxParagraphCharacterFormatter(story, FMeasurer)
          .Format(std::make_unique<TdxParagraphCharacterIterator>(paragraph, story, *story.VisibleTextFilter()));
      boxes += TdxParagraphBoxCollection::Of(paragraph).GetCount();
    }
    return boxes;
  }
  TdxGdiBoxMeasurer& Measurer() { return FMeasurer; }

private:
  // The declaration order matters: members are constructed in it, and the measurer takes the model
  // and the graphics.
  TdxDocumentModel FModel;
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
};

TGeneratedDocument& Document() {
  // Built on the first call, which both benchmarks make before their loops, so generating the text
  // is not timed.
  static TGeneratedDocument document;
  return document;
}

void BM_FormatParagraphsCold(benchmark::State& AState) {
  TGeneratedDocument& document = Document();
  int64_t boxes = 0;
  for (auto _ : AState) {
    // Clearing happens within the loop, so its own cost is included in the cold time.
    document.Measurer().TextViewInfoCache().Clear();
    boxes = document.FormatAll();
  }
  AState.counters["paragraphs"] = Pages * ParagraphsPerPage;
  AState.counters["boxes"] = static_cast<double>(boxes);
  AState.SetItemsProcessed(AState.iterations() * Pages * ParagraphsPerPage);
}
BENCHMARK(BM_FormatParagraphsCold)->Unit(benchmark::kMillisecond);

void BM_FormatParagraphsCached(benchmark::State& AState) {
  TGeneratedDocument& document = Document();
  document.FormatAll();
  for (auto _ : AState) benchmark::DoNotOptimize(document.FormatAll());
  AState.counters["distinct texts"] = document.Measurer().TextViewInfoCache().Count();
  AState.SetItemsProcessed(AState.iterations() * Pages * ParagraphsPerPage);
}
BENCHMARK(BM_FormatParagraphsCached)->Unit(benchmark::kMillisecond);

}  // namespace
