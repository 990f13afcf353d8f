// Importing a generated style sheet of 2,000 paragraph styles whose bases form deep
// chains (each style based on the one before it, in reversed slot order, so that the
// ordering has to do the work): reading, ordering bases before derived styles and
// registering every style in a fresh model.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int32_t StyleCount = 2000;
constexpr int32_t ChainLength = 200;

std::vector<uint8_t> GeneratedSheet() {
  auto sheet = TdxDocStyleSheet::CreateDefault();
  for (int32_t slot = 0; slot < StyleCount; ++slot) {
    auto style = std::make_unique<TdxParagraphStyleDescription>();
    const std::string name = slot == 0 ? "Normal" : "Style " + std::to_string(slot);
    style->FStyleName.assign(name.begin(), name.end());
    style->FStyleIndex = slot;
    // Slot s is based on slot s + 1 within its chain; each chain's last style on Normal.
    const bool chainEnd = slot == 0 || slot % ChainLength == 0 || slot + 1 == StyleCount;
    style->FBaseStyleIndex = static_cast<int16_t>(slot == 0 ? TdxStyleDescriptionBase::EmptyStyleIndex
                                                            : chainEnd ? 0 : slot + 1);
    style->FParagraphUPX = {0x03, 0x24, static_cast<uint8_t>(slot % 3)};
    style->FCharacterUPX = {0x35, 0x08, static_cast<uint8_t>(slot % 2)};
    sheet->Styles().push_back(std::move(style));
  }
  TdxMemoryStream stream;
  sheet->Write(TdxBinaryWriter(stream));
  return stream.Data();
}

void BM_DocStyleSheetImport(benchmark::State& AState) {
  const std::vector<uint8_t> bytes = GeneratedSheet();
  for (auto _ : AState) {
    AState.PauseTiming();
    auto model = std::make_unique<TdxDocumentModel>();
    AState.ResumeTiming();
    {
      TdxDocCommandFactory factory(*model);
      TdxMemoryStream stream{std::vector<uint8_t>(bytes)};
      const auto sheet = TdxDocStyleSheet::FromStream(TdxBinaryReader(stream), 0, static_cast<int32_t>(bytes.size()));
      TdxDocStylesImportHelper helper(*model, TdxDocImportContext{factory, {}}, *sheet);
      helper.InitializeStyles();
      benchmark::DoNotOptimize(model->GetParagraphStyles()->Count());
    }
    AState.PauseTiming();
    model.reset();
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_DocStyleSheetImport)->Unit(benchmark::kMillisecond);

}  // namespace
