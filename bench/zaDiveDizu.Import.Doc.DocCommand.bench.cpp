// DOC property modifiers at the size of a large file: a million modifiers parsed and
// applied, as character runs (10 modifiers a run), paragraphs (10 a paragraph, tabs
// and borders among them) and table rows (8 a row), and as one long grpprl.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int64_t ModifierCount = 1000000;

using TBytes = std::vector<uint8_t>;

const TBytes CharacterRun{0x35, 0x08, 0x01, 0x36, 0x08, 0x81, 0x43, 0x4A, 0x18, 0x00, 0x4F, 0x4A, 0x01, 0x00,
                          0x3E, 0x2A, 0x01, 0x70, 0x68, 0x12, 0x34, 0x56, 0x00, 0x48, 0x2A, 0x01, 0x30, 0x4A,
                          0x0A, 0x00, 0x42, 0x2A, 0x06, 0x15, 0x68, 1, 2, 3, 4};
const TBytes Paragraph{0x03, 0x24, 0x01, 0x11, 0x84, 0x98, 0xFE, 0x5E, 0x84, 0xD0, 0x02, 0x13, 0xA4, 0x78, 0x00,
                       0x12, 0x64, 0xF0, 0x00, 0x01, 0x00, 0x06, 0x24, 0x01, 0x40, 0x26, 0x01, 0x24, 0x64, 0x06,
                       0x01, 0x06, 0x02, 0x0D, 0xC6, 0x07, 0x01, 0xD0, 0x02, 0x01, 0xA0, 0x05, 0x0A, 0x00, 0x46,
                       0x01, 0x00};
const TBytes TableRow{0x0E, 0x94, 0xF8, 0xFF, 0x07, 0x94, 0x70, 0xFE, 0x02, 0x96, 0x6C, 0x00, 0x35, 0xD6, 0x05,
                      0x00, 0x03, 0x03, 0x64, 0x00, 0x24, 0x56, 0x00, 0x02, 0x14, 0xF6, 0x03, 0xD0, 0x07, 0x8A,
                      0x54, 0x01, 0x00, 0x2F, 0xD6, 0x0B, 0x01, 0x02, 0x05, 0, 0, 0xFF, 0, 16, 3, 0, 0};

// As the reader fills a document: without undo history, inside one update.
struct TReadingModel {
  TReadingModel() {
    Model.SwitchToEmptyHistory(true);
    Model.BeginUpdate();
  }
  ~TReadingModel() { Model.EndUpdate(); }
  TdxDocumentModel Model;
};

void ParseAndApply(benchmark::State& AState, const TBytes& AGrpprl, int64_t AModifiersPerList) {
  TReadingModel reading;
  TdxDocCommandFactory factory(reading.Model);
  const int64_t lists = ModifierCount / AModifiersPerList;
  for (auto _ : AState) {
    for (int64_t i = 0; i < lists; ++i) benchmark::DoNotOptimize(TdxDocCommandHelper::Traverse(AGrpprl, factory, nullptr));
  }
  AState.SetItemsProcessed(AState.iterations() * lists * AModifiersPerList);
}

void ParseAndApplyCharacterRuns(benchmark::State& AState) { ParseAndApply(AState, CharacterRun, 10); }
void ParseAndApplyParagraphs(benchmark::State& AState) { ParseAndApply(AState, Paragraph, 12); }
void ParseAndApplyTableRows(benchmark::State& AState) { ParseAndApply(AState, TableRow, 8); }

// One grpprl of a million modifiers into one container: parsing stays linear.
void ParseAndApplyOneLongList(benchmark::State& AState) {
  TBytes grpprl;
  grpprl.reserve(ModifierCount * 3);
  for (int64_t i = 0; i < ModifierCount; ++i) grpprl.insert(grpprl.end(), {0x35, 0x08, static_cast<uint8_t>(i & 1)});
  TReadingModel reading;
  TdxDocCommandFactory factory(reading.Model);
  for (auto _ : AState) benchmark::DoNotOptimize(TdxDocCommandHelper::Traverse(grpprl, factory, nullptr));
  AState.SetItemsProcessed(AState.iterations() * ModifierCount);
}

}  // namespace

BENCHMARK(ParseAndApplyCharacterRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndApplyParagraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndApplyTableRows)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndApplyOneLongList)->Unit(benchmark::kMillisecond);
