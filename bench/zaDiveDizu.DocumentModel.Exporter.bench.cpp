// Walking a long document as a writer does.
//
// A document of 20,000 paragraphs (about 500 pages), every tenth paragraph with a
// bookmark that starts and ends inside its text and every tenth with a field. Each
// iteration walks the whole document with a writer that only counts the text runs it
// is given: the runs are split at the 4,000 bookmark ends before the walk and joined
// again through the history afterwards. The time must grow with the document, not
// faster.

#include "model/zaDiveDizu.DocumentModel.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class TCountingExporter : public TdxDocumentModelExporter {
public:
  using TdxDocumentModelExporter::TdxDocumentModelExporter;
  void Export(TdxStream&) override { TdxDocumentModelExporter::Export(); }
  int64_t TextRuns = 0;

protected:
  void ExportTextRun(TdxTextRun&) override { ++TextRuns; }
};

std::unique_ptr<TdxDocumentModel> CreateDocument(int32_t AParagraphCount) {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxPieceTable& story = *model->GetPieceTable();
  const std::u16string text = u"The quick brown fox jumps over the lazy dog near the river bank.";
  model->BeginUpdate();
  for (int32_t i = 0; i < AParagraphCount; ++i) {
    const int32_t start = story.GetDocumentEndLogPosition();
    story.InsertText(start, text);
    if (i % 10 == 0) story.CreateBookmark(start + 4, 15, Utf8ToUtf16("Mark" + std::to_string(i)));
    if (i % 10 == 5) story.CreateField(start + 20, 5);
    if (i + 1 < AParagraphCount) story.InsertParagraph(story.GetDocumentEndLogPosition());
  }
  model->EndUpdate();
  model->History()->Clear();
  return model;
}

void ExportDocumentWithBookmarksAndFields(benchmark::State& AState) {
  const auto paragraphCount = static_cast<int32_t>(AState.range(0));
  const auto model = CreateDocument(paragraphCount);
  for (auto _ : AState) {
    TCountingExporter exporter(model.get(), nullptr);
    exporter.TdxDocumentModelExporter::Export();
    benchmark::DoNotOptimize(exporter.TextRuns);
  }
  AState.SetItemsProcessed(AState.iterations() * paragraphCount);
}
BENCHMARK(ExportDocumentWithBookmarksAndFields)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
