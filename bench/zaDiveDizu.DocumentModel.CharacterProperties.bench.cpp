// Character formatting at the size of a long document: setting one property on every
// run of a 100,000-run story inside one document update (one undo step), and the
// formatting cache's linear lookup once it holds 10,000 distinct values.

#include "../tests/model/TestDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using velmo::test::TTestDocumentModel;

constexpr int32_t RunCount = 100000;
constexpr int32_t RunsPerParagraph = 10;
constexpr int32_t DistinctFormattings = 10000;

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

// Formatting objects that differ in their fore colour.
std::vector<std::unique_ptr<TdxCharacterFormattingBase>> DistinctValues(TTestDocumentModel& AModel) {
  std::vector<std::unique_ptr<TdxCharacterFormattingBase>> result;
  const TdxCharacterFormattingBase& root = AModel.DocumentCache().CharacterFormattingCache().GetItem(1);
  for (int32_t i = 0; i < DistinctFormattings; ++i) {
    result.push_back(root.Clone());
    result.back()->SetForeColor(0xFF000000u | static_cast<uint32_t>(i + 1));
  }
  return result;
}

// Every value is new: each lookup scans the whole cache and appends a copy.
void AddDistinctFormattings(benchmark::State& AState) {
  for (auto _ : AState) {
    AState.PauseTiming();
    auto model = std::make_unique<TTestDocumentModel>();
    auto values = DistinctValues(*model);
    TdxCharacterFormattingCache& cache = model->DocumentCache().CharacterFormattingCache();
    AState.ResumeTiming();
    for (const auto& value : values) benchmark::DoNotOptimize(cache.GetItemIndex(*value));
    AState.PauseTiming();
    values.clear();
    model.reset();
    AState.ResumeTiming();
  }
  AState.SetItemsProcessed(AState.iterations() * DistinctFormattings);
}
BENCHMARK(AddDistinctFormattings)->Unit(benchmark::kMillisecond);

// Every value is cached already: a lookup meets it after scanning the newer items.
void LookUpDistinctFormattings(benchmark::State& AState) {
  TTestDocumentModel model;
  const auto values = DistinctValues(model);
  TdxCharacterFormattingCache& cache = model.DocumentCache().CharacterFormattingCache();
  for (const auto& value : values) cache.GetItemIndex(*value);
  for (auto _ : AState)
    for (const auto& value : values) benchmark::DoNotOptimize(cache.GetItemIndex(*value));
  AState.counters["cache items"] = cache.GetCount();
  AState.SetItemsProcessed(AState.iterations() * DistinctFormattings);
}
BENCHMARK(LookUpDistinctFormattings)->Unit(benchmark::kMillisecond);

}  // namespace
