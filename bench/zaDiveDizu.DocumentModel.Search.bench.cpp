// Finding every occurrence of a word in a generated document of 125 and 500 pages
// (4,000 paragraphs of 450 characters at 500 pages), call by call as find next does:
// plainly (Boyer-Moore) and by regular expression. "lorem" stands in every paragraph
// thirteen times; "kobyla" nowhere, so that search reads the whole text once. The
// time should grow with the text alone.

#include "GeneratedDocument.h"
#include "model/zaDiveDizu.DocumentModel.Search.Provider.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

TdxDocumentModel& Document(int32_t APages) {
  static std::map<int32_t, std::unique_ptr<TdxDocumentModel>> documents;
  auto& model = documents[APages];
  if (!model) {
    model = std::make_unique<TdxDocumentModel>();
    const std::u16string text = velmo::bench::ParagraphText();
    for (int32_t page = 0; page < APages; ++page) velmo::bench::AddTextPage(*model, text);
    model->GetSelection()->SetStart(0);
    model->GetSelection()->SetEnd(0);
  }
  return *model;
}

// Every match from the document start until the search finishes.
int64_t FindAll(TdxDocumentModel& AModel, const TdxSearchParameters& AParameters) {
  TdxSearchContext& context = *AModel.SearchContext();
  context.BeginSearch(TdxSearchAction::Find, TzaDiveDizuSearchDirection::Forward);
  int64_t found = 0;
  while (!context.GetEndOfSearch())
    if (TdxTextSearchProvider::CreateForwardProvider(AModel.GetPieceTable(), AParameters, context)->FindNextPosition())
      ++found;
  context.EndSearch();
  return found;
}

void MeasureSearch(benchmark::State& AState, const std::u16string& AWord, bool ARegularExpression) {
  TdxDocumentModel& model = Document(static_cast<int32_t>(AState.range(0)));
  TdxSearchParameters parameters;
  parameters.SetSearchString(AWord);
  parameters.SetUseRegularExpression(ARegularExpression);
  int64_t found = 0;
  for (auto _ : AState) {
    found = FindAll(model, parameters);
    benchmark::DoNotOptimize(found);
  }
  const int64_t characters = model.GetPieceTable()->GetDocumentEndLogPosition();
  AState.counters["matches"] = static_cast<double>(found);
  AState.SetBytesProcessed(AState.iterations() * characters * 2);
}

void BM_FindEveryWordPlainly(benchmark::State& AState) { MeasureSearch(AState, u"lorem", false); }
void BM_FindEveryWordByRegularExpression(benchmark::State& AState) { MeasureSearch(AState, u"\\blor\\w+", true); }
void BM_FindAnAbsentWordPlainly(benchmark::State& AState) { MeasureSearch(AState, u"kobyla", false); }
void BM_FindAnAbsentWordByRegularExpression(benchmark::State& AState) { MeasureSearch(AState, u"kob\\w+a", true); }

BENCHMARK(BM_FindEveryWordPlainly)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEveryWordByRegularExpression)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAnAbsentWordPlainly)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAnAbsentWordByRegularExpression)->Arg(125)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
