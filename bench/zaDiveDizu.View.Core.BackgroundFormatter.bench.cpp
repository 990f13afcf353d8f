// The background formatter over a generated document: how long until the first pages can
// be painted (the worker lays out only what the paint's predicate asks for, so this must
// not grow with the document), and how long the worker takes to lay the whole document
// out and give every page its secondary pass.

#include "GeneratedDocument.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "view/zaDiveDizu.View.Core.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int32_t VisiblePages = 2;

class TBackgroundDocument : public IdxBoxMeasurerProvider {
public:
  explicit TBackgroundDocument(int32_t APageCount) : FMeasurer(&FModel, FGraphics) {
    FMeasurer.SetPieceTable(FModel.GetPieceTable());
    const std::u16string text = velmo::bench::ParagraphText();
    FModel.BeginUpdate();
    for (int32_t page = 0; page < APageCount; ++page) velmo::bench::AddTextPage(FModel, text);
    FModel.EndUpdate();
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }

  // A layout from nothing, the paragraphs' boxes measured again; the worker not yet started.
  void Restart() {
    FFormatter.reset();
    FController.reset();
    TdxPieceTable& story = *FModel.GetPieceTable();
    for (int32_t i = 0; i < story.GetParagraphs()->GetCount(); ++i)
      story.GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
    FLayout = std::make_unique<TdxDocumentLayout>(&FModel, this);
    FController = std::make_unique<TdxPlainDocumentFormattingController>(*FLayout, story);
    FFormatter = std::make_unique<TdxBackgroundFormatter>(*FController, TdxCommentPadding());
  }
  TdxBackgroundFormatter& Formatter() { return *FFormatter; }
  int32_t PageCount() const { return FLayout->Pages().GetCount(); }
  // Holds once the rows reach past the first visible pages' worth of paragraphs.
  TdxDocumentModelPositionPredicate VisiblePagesFormatted() const {
    const TdxPieceTable& story = *FModel.GetPieceTable();
    const int32_t end =
        story.GetParagraphs()->GetItem(VisiblePages * velmo::bench::ParagraphsPerPage)->GetLogPosition();
    return [end](const TdxDocumentModelPosition& APosition) { return APosition.LogPosition() > end; };
  }

private:
  TdxDocumentModel FModel;
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  std::unique_ptr<TdxDocumentLayout> FLayout;
  std::unique_ptr<TdxPlainDocumentFormattingController> FController;
  std::unique_ptr<TdxBackgroundFormatter> FFormatter;
};

TBackgroundDocument& Document(int32_t APageCount) {
  static std::map<int32_t, std::unique_ptr<TBackgroundDocument>> documents;
  std::unique_ptr<TBackgroundDocument>& document = documents[APageCount];
  if (!document) document = std::make_unique<TBackgroundDocument>(APageCount);
  return *document;
}

void BM_FirstPaintOfAGeneratedDocument(benchmark::State& AState) {
  TBackgroundDocument& document = Document(static_cast<int32_t>(AState.range(0)));
  int32_t pages = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    document.Restart();
    AState.ResumeTiming();
    document.Formatter().Start();
    document.Formatter().BeginDocumentRendering(document.VisiblePagesFormatted());
    pages = document.PageCount();
    document.Formatter().EndDocumentRendering();
  }
  AState.counters["pages laid out"] = pages;
}
BENCHMARK(BM_FirstPaintOfAGeneratedDocument)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_CompleteBackgroundLayoutOfAGeneratedDocument(benchmark::State& AState) {
  TBackgroundDocument& document = Document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) {
    AState.PauseTiming();
    document.Restart();
    AState.ResumeTiming();
    document.Formatter().Start();
    // The first paint waits for the whole layout and every page's secondary pass.
    document.Formatter().BeginDocumentRendering();
    document.Formatter().EndDocumentRendering();
  }
  AState.counters["pages"] = document.PageCount();
}
BENCHMARK(BM_CompleteBackgroundLayoutOfAGeneratedDocument)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
