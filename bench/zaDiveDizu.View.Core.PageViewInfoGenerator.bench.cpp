// Page view infos for a scroll position near the end of the layout: only the pages in
// the viewport become page view infos; with one page a row those above and below are
// measured in one step.
#include "view/PageViewInfoTestSupport.h"

#include <benchmark/benchmark.h>

namespace {

using velmo::test::TestPageGeneration;

// 600 × 400 finished pages, one a row; the viewport shows two of them, AFirstVisible
// and the next.
void Prepare(TestPageGeneration& AGeneration, int32_t APageCount, int32_t AFirstVisible) {
  for (int32_t i = 0; i < APageCount; ++i) AGeneration.Owner.Pages.Add(600, 400).SetPrimaryFormattingComplete(true);
  AGeneration.Generator.SetTopInvisibleHeight(static_cast<int64_t>(AFirstVisible) * 460 + 100);
}

// Near the end of the layout, or (second argument 0) at its top.
int32_t FirstVisible(const benchmark::State& AState) {
  return AState.range(1) ? static_cast<int32_t>(AState.range(0)) - 3 : 0;
}

void BM_GeneratePagesRunningHeight(benchmark::State& AState) {
  TestPageGeneration generation;
  Prepare(generation, static_cast<int32_t>(AState.range(0)), FirstVisible(AState));
  for (auto _ : AState) {
    generation.ResetPages(TdxPageGenerationStrategyType::RunningHeight);
    generation.Generator.GeneratePages(generation.Owner.Pages.Pages());
    benchmark::DoNotOptimize(generation.Owner.PageViewInfos.GetCount());
  }
  AState.counters["page view infos"] = generation.Owner.PageViewInfos.GetCount();
}
BENCHMARK(BM_GeneratePagesRunningHeight)->Args({5, 1})->Args({500, 1})->Args({500, 0});

// A scroll step as the view takes it: reset, then feed the pages until the viewport is
// filled; the complete state only adds heights.
void BM_GeneratePagesFirstPageOffset(benchmark::State& AState) {
  TestPageGeneration generation;
  const int32_t count = static_cast<int32_t>(AState.range(0));
  const int32_t firstVisible = FirstVisible(AState);
  Prepare(generation, count, firstVisible);
  for (auto _ : AState) {
    generation.ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
    generation.Generator.FirstPageOffsetAnchor().SetPageIndex(firstVisible);
    generation.Generator.FirstPageOffsetAnchor().SetVerticalOffset(100);
    generation.Generator.GeneratePages(generation.Owner.Pages.Pages());
    benchmark::DoNotOptimize(generation.Owner.PageViewInfos.GetCount());
  }
  AState.counters["page view infos"] = generation.Owner.PageViewInfos.GetCount();
}
BENCHMARK(BM_GeneratePagesFirstPageOffset)->Args({5, 1})->Args({500, 1})->Args({500, 0});

}  // namespace
