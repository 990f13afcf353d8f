// The paragraph tree at the sizes of a short letter and of a very long book: finding
// the paragraph of a log position and inserting a paragraph (with the shift of every
// later paragraph) must both stay logarithmic.

#include "../tests/model/TestStory.h"
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t ParagraphLength = 40;
constexpr int32_t RunsPerParagraph = 2;

// The story the paragraphs belong to.
TdxCustomPieceTable* Story() {
  static const auto Story = velmo::test::CreateStory({});
  return Story.get();
}

// Places a new paragraph at AIndex the way the piece table does: insert it, shift
// the later paragraphs, then give it the place of the paragraph it displaced.
void InsertParagraph(TdxCustomParagraphCollection& ATree, int32_t AIndex) {
  const int32_t count = ATree.GetCount();
  const TdxCustomParagraph* displaced = AIndex < count ? ATree.GetItem(AIndex) : nullptr;
  const int32_t logPosition = displaced ? displaced->GetLogPosition() : count * ParagraphLength;
  const int32_t firstRunIndex = displaced ? displaced->GetFirstRunIndex() : count * RunsPerParagraph;
  auto owned = std::make_unique<velmo::test::TTestParagraph>(Story());
  TdxCustomParagraph* paragraph = owned.get();
  paragraph->SetLength(ParagraphLength);
  ATree.Insert(AIndex, std::move(owned));
  ATree.RecalcParagraphsPositionsCore(AIndex + 1, count, ParagraphLength, RunsPerParagraph);
  paragraph->SetRelativeLogPosition(logPosition);
  paragraph->SetRelativeFirstRunIndex(firstRunIndex);
  paragraph->SetRelativeLastRunIndex(firstRunIndex + RunsPerParagraph - 1);
}

void RemoveParagraph(TdxCustomParagraphCollection& ATree, int32_t AIndex) {
  ATree.RemoveAt(AIndex);
  ATree.RecalcParagraphsPositionsCore(AIndex, ATree.GetCount() - 1, -ParagraphLength, -RunsPerParagraph);
}

std::unique_ptr<TdxCustomParagraphCollection> BuildTree(int32_t ACount) {
  auto result = std::make_unique<TdxCustomParagraphCollection>(16);
  for (int32_t i = 0; i < ACount; ++i) InsertParagraph(*result, i);
  return result;
}

// Pseudo-random values below AMax, drawn before timing starts.
std::vector<int32_t> RandomValues(int32_t AMax) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<int32_t> distribution(0, AMax - 1);
  std::vector<int32_t> result(1 << 16);
  for (int32_t& value : result) value = distribution(random);
  return result;
}

void BM_FindParagraphOfLogPosition(benchmark::State& AState) {
  const auto count = static_cast<int32_t>(AState.range(0));
  const auto tree = BuildTree(count);
  const std::vector<int32_t> positions = RandomValues(count * ParagraphLength);
  size_t next = 0;
  for (auto _ : AState) {
    benchmark::DoNotOptimize(tree->SearchByLogPosition(positions[next]));
    next = (next + 1) % positions.size();
  }
}
BENCHMARK(BM_FindParagraphOfLogPosition)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000);

// Once the tree has grown by a tenth, as many paragraphs are removed untimed, so the
// size measured stays the size asked for.
void BM_InsertParagraph(benchmark::State& AState) {
  const auto count = static_cast<int32_t>(AState.range(0));
  const auto tree = BuildTree(count);
  const std::vector<int32_t> places = RandomValues(count);
  const int32_t batch = std::max(count / 10, 1);
  size_t next = 0;
  int32_t inserted = 0;
  const auto nextPlace = [&] {
    next = (next + 1) % places.size();
    return places[next];
  };
  for (auto _ : AState) {
    InsertParagraph(*tree, nextPlace());
    if (++inserted < batch) continue;
    AState.PauseTiming();
    for (; inserted > 0; --inserted) RemoveParagraph(*tree, nextPlace());
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_InsertParagraph)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000);

}  // namespace
