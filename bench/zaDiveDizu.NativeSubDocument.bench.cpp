// Typing through the document API while many positions stay anchored: every
// insertion moves each live position behind it.

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "control/TestInnerDocumentServer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_TypedInsertionsWithLivePositions(benchmark::State& AState) {
  const int32_t count = static_cast<int32_t>(AState.range(0));
  for (auto _ : AState) {
    // Building the server, the document and the anchors is kept off the clock, and each iteration
    // starts from a fresh document, so text from one pass never lengthens the next.
    AState.PauseTiming();
    velmo::test::TTestInnerDocumentServerOwner owner;
    std::vector<std::string> log;
    velmo::test::TTestInnerDocumentServer server(owner, log);
    TdxReference<TdxNativeSubDocument> document =
        TdxNativeSubDocument::Create(server.GetDocumentModel()->GetPieceTable(), &server);
    // Holding the references here keeps all the positions alive through the whole insertion loop;
    // dropping them early would leave fewer anchors to maintain.
    std::vector<TdxApiRef<IzaDiveDizuDocumentPosition>> positions;
    positions.reserve(count);
    for (int32_t i = 0; i < count; ++i) positions.push_back(document->CreatePosition(0));
    AState.ResumeTiming();
    for (int32_t i = 0; i < count; ++i) document->InsertText(positions[static_cast<size_t>(i)].Get(), u"a");
    benchmark::DoNotOptimize(document->GetLength());
  }
  // Counts single insertions, not passes: one iteration with an argument of 10000 reports 10000
  // items.
  AState.SetItemsProcessed(AState.iterations() * count);
}
BENCHMARK(BM_TypedInsertionsWithLivePositions)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
