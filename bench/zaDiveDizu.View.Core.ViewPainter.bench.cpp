// One full paint of the control's visible page through the view painter (empty page,
// page painter over the layout API, selection, screen-only marks) on the Qt canvas at
// 96 DPI. Only the visible pages are walked, so a page of a 500-page document costs
// what a page of a 5-page document costs, near its top or near its end.
#include "GeneratedDocument.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/TestFullDocumentModel.h"
#include "platform/qt/Qt.Canvas.h"
#include "view/support/RecordingScrollBar.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/support/TestDocumentLayoutProvider.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace velmo::test;

// APageCount generated pages, laid out and finished, in a viewport a page high (two pages show).
class TPaintedView {
public:
  explicit TPaintedView(int32_t APageCount) {
    TdxDocumentModel& model = *Control.GetDocumentModel();
    const std::u16string text = velmo::bench::ParagraphText();
    InModelUpdate(model, [&] {
      for (int32_t i = 0; i < APageCount; ++i) velmo::bench::AddTextPage(model, text);
    });
    Control.SetActiveView(View.get());
    Control.SetScrollBars(nullptr, &VerticalBar);
    Control.SetDocumentLayout(&ApiLayout);
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(View->DocumentLayout()).FormatPages(View->DocumentLayout().Pages());
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 3600));
  }
  ~TPaintedView() {
    Control.SetDocumentLayout(nullptr);
    Control.SetScrollBars(nullptr, nullptr);
    Control.SetActiveView(nullptr);
  }
  void ScrollTo(int64_t AValue) {
    View->VerticalScrollController().ScrollToAbsolutePosition(AValue);
    View->OnVerticalScroll();
  }
  void Paint(QImage& AImage) {
    QPainter qt(&AImage);
    TdxGraphics graphics(std::make_shared<TdxQtCanvasDevice>(qt));
    TdxCustomMarkExporter marks;
    TzaDiveDizuViewPaintPass(Control).Draw(graphics, Painter, nullptr, &marks);
  }

  TTestDiveDizuControl Control;
  TRecordingScrollBar VerticalBar;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
  TTestDocumentLayoutProvider Provider{*Control.GetDocumentModel(), &View->DocumentLayout()};
  TzaDiveDizuDocumentLayout ApiLayout{Provider};
  TzaDiveDizuViewPainter Painter{*View};
};

void BM_ViewPaintOfTheVisiblePage(benchmark::State& AState) {
  const TdxQtHeadlessPainting painting;
  TPaintedView view(static_cast<int32_t>(AState.range(0)));
  // Near the end of the document, or (second argument 0) at its top.
  if (AState.range(1)) view.ScrollTo(view.View->GetTotalHeight() - 2 * view.View->GetVisibleHeight());
  QImage image(960, 1152, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : AState) {
    image.fill(Qt::gray);
    view.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  AState.counters["pages"] = view.View->DocumentLayout().Pages().GetCount();
  AState.counters["visible pages"] = view.View->GetPageViewInfos().GetCount();
}
BENCHMARK(BM_ViewPaintOfTheVisiblePage)->Args({5, 0})->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

}  // namespace
