// Playing a Windows metafile of many object records. Each new object takes the
// lowest free index, which must cost the same whatever the number of objects:
// the time per record stays flat from 10,000 to 40,000 records.

#include "../tests/support/MetafileTestSupport.h"
#include "../tests/support/RecordingCanvasDevice.h"
#include "platform/Platform.MetafilePlayer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// ARecords brushes; with AFreeing, once half of them exist, each further brush
// first frees one of those, spread over all of them.
std::vector<uint8_t> ObjectRecords(int64_t ARecords, bool AFreeing) {
  velmo::test::TWmfBuilder wmf;
  wmf.Record(0x020C, {16, 16});
  const int64_t half = ARecords / 2;
  for (int64_t i = 0; i < ARecords; ++i) {
    if (AFreeing && i >= half) wmf.Record(0x01F0, {static_cast<uint16_t>(i * 7919 % half)});
    wmf.Record(0x02FC, {0, static_cast<uint16_t>(i), 0, 0});
  }
  return wmf.Bytes();
}

void PlayObjectRecords(benchmark::State& AState, bool AFreeing) {
  const auto metafile = TdxMetafile::Load(ObjectRecords(AState.range(0), AFreeing));
  TdxGPCanvas canvas(std::make_shared<velmo::test::TRecordingDevice>());
  for (auto _ : AState) PlayMetafile(*metafile, canvas, {0, 0, 16, 16});
  AState.SetItemsProcessed(AState.iterations() * AState.range(0));
}

BENCHMARK_CAPTURE(PlayObjectRecords, Create, false)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayObjectRecords, FreeAndCreate, true)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
