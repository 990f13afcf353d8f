// Every page of a generated 500-page document painted at 96 DPI and encoded as PNG,
// on the Qt canvas offscreen. The layout measured and cached every run of text, so a
// paint shapes nothing: the "shaped" counter counts the runs shaped while painting.

#include "GeneratedDocument.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/zaDiveDizu.View.GraphicsPageRenderer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t Pages = 500;

class TLaidOutDocument : public IdxBoxMeasurerProvider {
public:
  TLaidOutDocument() : FMeasurer(&FModel, FGraphics), FLayout(&FModel, this) {
    FMeasurer.SetPieceTable(FModel.GetPieceTable());
    const std::u16string text = velmo::bench::ParagraphText();
    FModel.BeginUpdate();
    // A generated page holds a little more than one laid-out page.
    for (int32_t i = 0; i < Pages; ++i) velmo::bench::AddTextPage(FModel, text);
    FModel.EndUpdate();
    TdxPlainDocumentFormattingController controller(FLayout, *FModel.GetPieceTable());
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(FLayout).FormatPages(FLayout.Pages());
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }
  TdxDocumentModel& Model() { return FModel; }
  TdxPageCollection& PagesOf() { return FLayout.Pages(); }
  const TdxTextViewInfoCache& Cache() { return FMeasurer.TextViewInfoCache(); }

private:
  TdxDocumentModel FModel;
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  TdxDocumentLayout FLayout;
};

void BM_EveryPageToPng(benchmark::State& AState) {
  const TdxQtHeadlessPainting painting;
  TLaidOutDocument document;
  TdxGraphicsPageRenderer renderer(document.Model(), document.Cache(), 96);
  int64_t bytes = 0;
  for (auto _ : AState) {
    bytes = 0;
    for (int32_t i = 0; i < document.PagesOf().GetCount(); ++i) {
      const std::vector<uint8_t> png =
          GetImageCodec()->Encode(renderer.Render(*document.PagesOf().GetItem(i)), TdxImageDataFormat::dxImagePng);
      bytes += static_cast<int64_t>(png.size());
    }
    benchmark::DoNotOptimize(bytes);
  }
  AState.counters["pages"] = document.PagesOf().GetCount();
  AState.counters["shaped"] = renderer.ShapedRunCount();
  AState.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EveryPageToPng)->Unit(benchmark::kMillisecond)->Iterations(2);

// The paint alone, without the PNG encoder.
void BM_EveryPagePainted(benchmark::State& AState) {
  const TdxQtHeadlessPainting painting;
  TLaidOutDocument document;
  TdxGraphicsPageRenderer renderer(document.Model(), document.Cache(), 96);
  for (auto _ : AState)
    for (int32_t i = 0; i < document.PagesOf().GetCount(); ++i)
      benchmark::DoNotOptimize(renderer.Render(*document.PagesOf().GetItem(i)).Pixels.data());
  AState.counters["pages"] = document.PagesOf().GetCount();
  AState.counters["shaped"] = renderer.ShapedRunCount();
}
BENCHMARK(BM_EveryPagePainted)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
