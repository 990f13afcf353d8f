// Typing into a long story: 200,000 characters typed one at a time, each its own
// document update, into the middle paragraph of a document of 10 or 1,000 paragraphs.
// The time per character must not grow with the document: merging lengthens one run
// and the paragraph shift touches one path of the paragraph tree.

#include "../tests/model/TestSimpleDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using velmo::test::TTestSimpleDocumentModel;

constexpr int32_t TypedCharacters = 200000;

std::unique_ptr<TTestSimpleDocumentModel> CreateDocument(int32_t AParagraphCount) {
  auto model = std::make_unique<TTestSimpleDocumentModel>();
  TdxSimplePieceTable& story = model->Main();
  model->BeginUpdate();
  for (int32_t i = 1; i < AParagraphCount; ++i) {
    story.InsertTextCore(0, 0, false, u"Paragraph text");
    story.InsertParagraphCore(0, 14, false);
  }
  model->EndUpdate();
  return model;
}

void TypeCharactersOneAtATime(benchmark::State& AState) {
  const auto paragraphCount = static_cast<int32_t>(AState.range(0));
  for (auto _ : AState) {
    AState.PauseTiming();
    auto model = CreateDocument(paragraphCount);
    TdxSimplePieceTable& story = model->Main();
    TdxInputPosition position(&story);
    position.SetParagraphIndex(paragraphCount / 2);
    position.SetLogPosition(story.GetParagraphs()->GetItem(paragraphCount / 2)->GetLogPosition());
    const std::u16string character(1, u'x');
    AState.ResumeTiming();
    for (int32_t i = 0; i < TypedCharacters; ++i) {
      model->BeginUpdate();
      story.InsertTextCore(position, character, false);
      model->EndUpdate();
    }
    benchmark::DoNotOptimize(story.Runs()->GetCount());
  }
  AState.SetItemsProcessed(AState.iterations() * TypedCharacters);
}

}  // namespace

BENCHMARK(TypeCharactersOneAtATime)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
