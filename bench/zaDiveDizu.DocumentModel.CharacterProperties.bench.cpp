// Character formatting at the size of a long document: setting one property on every
// run of a 100,000-run story inside one document update (one undo step), and the
// formatting cache's lookup with 100 to 100,000 distinct values in it.

#include "../tests/model/TestDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using velmo::test::TTestDocumentModel;

constexpr int32_t RunCount = 100000;
constexpr int32_t RunsPerParagraph = 10;

std::unique_ptr<TTestDocumentModel> CreateLongDocument() {
  auto model = std::make_unique<TTestDocumentModel>();
  for (int32_t i = 0; i < RunCount / RunsPerParagraph; ++i)
    model->MainPieceTable().AddParagraph({5, 7, 3, 9, 4, 6, 8, 2, 5, 1});
  return model;
}

void SetBoldOnEveryRunInOneUpdate(benchmark::State& AState) {
  auto model = CreateLongDocument();
  bool bold = true;
  for (auto _ : AState) {
    model->BeginUpdate();
    for (int32_t i = 0; i < RunCount; ++i) model->RunProperties(i).SetFontBold(bold);
    model->EndUpdate();
    AState.PauseTiming();
    benchmark::DoNotOptimize(model->History()->GetCount());
    model->History()->Clear();
    model->Reported.clear();
    bold = !bold;
    AState.ResumeTiming();
  }
  AState.SetItemsProcessed(AState.iterations() * RunCount);
}
BENCHMARK(SetBoldOnEveryRunInOneUpdate)->Unit(benchmark::kMillisecond);

// AState.range(0) formatting objects that differ in their fore colour.
std::vector<std::unique_ptr<TdxCharacterFormattingBase>> DistinctValues(TTestDocumentModel& AModel,
                                                                        benchmark::State& AState) {
  std::vector<std::unique_ptr<TdxCharacterFormattingBase>> result;
  const TdxCharacterFormattingBase& root = AModel.DocumentCache().CharacterFormattingCache().GetItem(1);
  for (int64_t i = 0; i < AState.range(0); ++i) {
    result.push_back(root.Clone());
    result.back()->SetForeColor(0xFF000000u | static_cast<uint32_t>(i + 1));
  }
  return result;
}

// Every value is new: each lookup misses and appends a copy.
void AddDistinctFormattings(benchmark::State& AState) {
  for (auto _ : AState) {
    AState.PauseTiming();
    auto model = std::make_unique<TTestDocumentModel>();
    auto values = DistinctValues(*model, AState);
    TdxCharacterFormattingCache& cache = model->DocumentCache().CharacterFormattingCache();
    AState.ResumeTiming();
    for (const auto& value : values) benchmark::DoNotOptimize(cache.GetItemIndex(*value));
    AState.PauseTiming();
    values.clear();
    model.reset();
    AState.ResumeTiming();
  }
  AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}
BENCHMARK(AddDistinctFormattings)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond);

// Every value is cached already; one lookup per iteration, through all of them in
// turn. The time per lookup must not grow with the cache.
void LookUpDistinctFormattings(benchmark::State& AState) {
  TTestDocumentModel model;
  const auto values = DistinctValues(model, AState);
  TdxCharacterFormattingCache& cache = model.DocumentCache().CharacterFormattingCache();
  for (const auto& value : values) cache.GetItemIndex(*value);
  size_t next = 0;
  for (auto _ : AState) {
    benchmark::DoNotOptimize(cache.GetItemIndex(*values[next]));
    if (++next == values.size()) next = 0;
  }
  AState.counters["cache items"] = cache.GetCount();
}
BENCHMARK(LookUpDistinctFormattings)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kNanosecond);

}  // namespace
