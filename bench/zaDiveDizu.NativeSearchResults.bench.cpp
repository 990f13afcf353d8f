// FindAll through the document API over a generated 500-page story: every match is
// a live range, and the search walks the story once.

#include "api/zaDiveDizu.NativeSearchResults.h"
#include "control/TestInnerDocumentServer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// About eight paragraphs of 60 words make a page; each paragraph names "needle" once.
std::u16string GeneratedText(int32_t APages) {
  std::u16string paragraph;
  for (int32_t word = 0; word < 60; ++word) paragraph += word == 30 ? u"needle " : u"lorem ipsum ";
  std::u16string result;
  for (int32_t i = 0; i < APages * 8; ++i) result += paragraph + u"\r\n";
  return result;
}

void BM_FindAllOfAWord(benchmark::State& AState) {
  velmo::test::TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  velmo::test::TTestInnerDocumentServer server(owner, log);
  TdxReference<TdxNativeSubDocument> document =
      TdxNativeSubDocument::Create(server.GetDocumentModel()->GetPieceTable(), &server);
  const int32_t pages = static_cast<int32_t>(AState.range(0));
  document->AppendText(GeneratedText(pages));
  size_t found = 0;
  for (auto _ : AState) {
    found = document->FindAll(u"needle", {}).size();
    benchmark::DoNotOptimize(found);
  }
  if (found != static_cast<size_t>(pages) * 8) AState.SkipWithError("wrong number of matches");
  AState.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindAllOfAWord)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
