// The character properties of every run of a generated DOC text of 100,000 runs:
// each lookup finds its page by binary search, reads the page once and turns the
// run's property list into a container, so the whole pass stays linear in the runs.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int32_t RunCount = 100000;
constexpr int32_t RunLength = 7;
constexpr int32_t TextStart = 2048;

// The main stream: the text area and the pages behind it, with both bin tables.
struct TGeneratedFile {
  TGeneratedFile() {
    TdxMemoryStream pages;
    TdxFKPWriter writer(TextStart, nullptr, pages);
    const std::vector<std::vector<uint8_t>> lists = {
        {}, {0x35, 0x08, 0x01}, {0x36, 0x08, 0x01, 0x43, 0x4A, 0x18, 0x00}, {0x43, 0x4A, 0x20, 0x00}};
    for (int32_t i = 0; i < RunCount; ++i) {
      writer.WriteTextRun(i * RunLength, lists[static_cast<size_t>(i) % lists.size()]);
      if (i % 10 == 0) writer.WriteParagraph(i * RunLength, 0, {0x03, 0x24, 0x01});
    }
    const int32_t last = RunCount * RunLength;
    writer.Finish(last);
    const int32_t end = TextStart + 2 * last;
    Main.SetSize((end + TdxBinTable::PageSize - 1) / TdxBinTable::PageSize * TdxBinTable::PageSize);
    Main.SetPosition(Main.Size());
    Main.WriteBuffer(pages.Data().data(), static_cast<int64_t>(pages.Data().size()));
    Characters = writer.CharactersBinTable();
    Paragraphs = writer.ParagraphsBinTable();
  }
  TdxMemoryStream Main;
  TdxBinTable Characters;
  TdxBinTable Paragraphs;
};

const TGeneratedFile& File() {
  static const TGeneratedFile file;
  return file;
}

void BM_CharacterPropertiesOfEveryRun(benchmark::State& AState) {
  const TGeneratedFile& file = File();
  TdxMemoryStream main(file.Main.Data());
  const TdxBinaryReader reader(main);
  TdxDocumentModel model;
  TdxDocCommandFactory factory(model);
  for (auto _ : AState) {
    TdxFormattedDiskPageHelper helper(reader, std::make_unique<TdxBinTable>(file.Characters),
                                      std::make_unique<TdxBinTable>(file.Paragraphs), nullptr);
    for (int32_t i = 0; i < RunCount; ++i)
      benchmark::DoNotOptimize(helper.UpdateCharacterProperties(TextStart + 2 * i * RunLength, factory));
  }
  AState.SetItemsProcessed(AState.iterations() * RunCount);
}
BENCHMARK(BM_CharacterPropertiesOfEveryRun)->Unit(benchmark::kMillisecond);

void BM_TextRunBordersOfEveryPage(benchmark::State& AState) {
  const TGeneratedFile& file = File();
  TdxMemoryStream main(file.Main.Data());
  const TdxBinaryReader reader(main);
  TdxFormattedDiskPageHelper helper(reader, std::make_unique<TdxBinTable>(file.Characters),
                                    std::make_unique<TdxBinTable>(file.Paragraphs), nullptr);
  for (auto _ : AState) benchmark::DoNotOptimize(helper.GetTextRunBorders());
  AState.SetItemsProcessed(AState.iterations() * RunCount);
}
BENCHMARK(BM_TextRunBordersOfEveryPage)->Unit(benchmark::kMillisecond);

}  // namespace
