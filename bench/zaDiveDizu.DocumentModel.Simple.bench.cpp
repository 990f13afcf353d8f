// Editing a long story.
//
// Typing: 200,000 characters typed one at a time, each its own document update, into
// the middle paragraph of a document of 10 or 1,000 paragraphs. The time per character
// must not grow with the document: merging lengthens one run and the paragraph shift
// touches one path of the paragraph tree.
//
// Run edits: a story of 10,000 paragraphs and 100,000 one-character runs; one run is
// inserted and deleted again, each its own document update, in the second paragraph
// or in the second-last one. An edit near the start must cost about what one near the
// end does: the run list must not move every later run. Reading every run by its
// index shows what finding a run by its index costs.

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

BENCHMARK(TypeCharactersOneAtATime)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

constexpr int32_t LongStoryParagraphs = 10000;
constexpr int32_t RunsPerParagraph = 10;  // nine one-character text runs and the mark
constexpr int32_t EditsBetweenCleanUps = 4096;

// LongStoryParagraphs paragraphs of RunsPerParagraph one-character runs each.
std::unique_ptr<TTestSimpleDocumentModel> CreateStoryOfShortRuns() {
  auto model = std::make_unique<TTestSimpleDocumentModel>();
  TdxSimplePieceTable& story = model->Main();
  model->BeginUpdate();
  int32_t logPosition = 0;
  for (int32_t p = 0; p < LongStoryParagraphs; ++p) {
    for (int32_t r = 1; r < RunsPerParagraph; ++r) {
      model->ResetMerging();
      story.InsertTextCore(p, logPosition++, false, u'x');
    }
    if (p + 1 < LongStoryParagraphs) story.InsertParagraphCore(p, logPosition++, false);
  }
  model->EndUpdate();
  model->History()->Clear();
  model->Notifications.clear();
  model->Reported.clear();
  return model;
}

// The history and the test model's records grow with every edit; they are emptied
// outside the timing.
void CleanUp(TTestSimpleDocumentModel& AModel) {
  AModel.History()->Clear();
  AModel.Notifications.clear();
  AModel.Reported.clear();
  AModel.Changes.clear();
}

// Inserts a run in the middle of paragraph range(0) and deletes it again.
void InsertAndDeleteRun(benchmark::State& AState) {
  const auto paragraphIndex = static_cast<int32_t>(AState.range(0));
  auto model = CreateStoryOfShortRuns();
  TdxSimplePieceTable& story = model->Main();
  const TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(paragraphIndex);
  const int32_t logPosition = paragraph.GetLogPosition() + RunsPerParagraph / 2;
  const int32_t runIndex = paragraph.GetFirstRunIndex() + RunsPerParagraph / 2;
  int32_t edits = 0;
  for (auto _ : AState) {
    model->BeginUpdate();
    model->ResetMerging();
    story.InsertTextCore(paragraphIndex, logPosition, false, u'y');
    model->EndUpdate();
    model->BeginUpdate();
    story.DeleteRuns(paragraphIndex, runIndex, 1);
    model->EndUpdate();
    if (++edits % EditsBetweenCleanUps != 0) continue;
    AState.PauseTiming();
    CleanUp(*model);
    AState.ResumeTiming();
  }
  benchmark::DoNotOptimize(story.Runs()->GetCount());
  AState.SetItemsProcessed(AState.iterations());
}

// The run list alone: one run in and out again at run index range(0).
void InsertAndExtractRunListEntry(benchmark::State& AState) {
  const auto runIndex = static_cast<int32_t>(AState.range(0));
  auto model = CreateStoryOfShortRuns();
  TdxSimplePieceTable& story = model->Main();
  TdxRunCollection& runs = *story.Runs();
  TdxSimpleParagraph* paragraph = story.GetParagraphs()->GetItem(0);
  for (auto _ : AState) {
    runs.Insert(runIndex, std::make_unique<TdxTextRun>(paragraph, 0, 1));
    benchmark::DoNotOptimize(runs.Extract(runIndex));
  }
  AState.SetItemsProcessed(AState.iterations());
}

// Every run by its index, as the layout and the run walks read them.
void ReadEveryRunByIndex(benchmark::State& AState) {
  auto model = CreateStoryOfShortRuns();
  const TdxRunCollection& runs = *model->Main().Runs();
  for (auto _ : AState) {
    int32_t length = 0;
    for (int32_t i = 0; i < runs.GetCount(); ++i) length += runs.GetItem(i)->GetLength();
    benchmark::DoNotOptimize(length);
  }
  AState.SetItemsProcessed(AState.iterations() * runs.GetCount());
}

}  // namespace

constexpr int32_t LongStoryRuns = LongStoryParagraphs * RunsPerParagraph;

BENCHMARK(InsertAndDeleteRun)->Arg(1)->Arg(LongStoryParagraphs - 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsertAndExtractRunListEntry)->Arg(5)->Arg(LongStoryRuns - 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadEveryRunByIndex)->Unit(benchmark::kMicrosecond);
