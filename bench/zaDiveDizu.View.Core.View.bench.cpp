// A scroll step of the view: the page view infos are reset and generated again from the
// pages already laid out; the layout itself is never touched (the page count is the
// same after the steps). The pages above and below the viewport are measured in one
// step each, so a step near the end of a long document costs about what a short
// document's step costs.
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "view/support/RecordingScrollBar.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmo::test;

constexpr int32_t ParagraphsPerPage = 54;

// APageCount pages of one-line paragraphs, laid out, in a viewport of about two pages.
class TScrollingView {
public:
  explicit TScrollingView(int32_t APageCount) {
    TdxPieceTable& story = *Control.GetDocumentModel()->GetPieceTable();
    InModelUpdate(*Control.GetDocumentModel(), [&] {
      for (int32_t i = 0; i < APageCount * ParagraphsPerPage; ++i) {
        const int32_t end = story.GetDocumentEndLogPosition();
        story.InsertText(end, u"Paragraph");
        if (i + 1 < APageCount * ParagraphsPerPage) story.InsertParagraph(end + 9);
      }
      for (int32_t i = 0; i < story.GetParagraphs()->GetCount(); ++i) {
        TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(i);
        paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
        paragraph.SetLineSpacing(240);
        paragraph.SetSpacingBefore(0);
        paragraph.SetSpacingAfter(0);
      }
    });
    Control.SetActiveView(View.get());
    Control.SetScrollBars(nullptr, &VerticalBar);
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 7000));
  }
  ~TScrollingView() { Control.SetActiveView(nullptr); }

  // One step to a position near the end of the document.
  void ScrollTo(int64_t AValue) {
    View->VerticalScrollController().ScrollToAbsolutePosition(AValue);
    View->OnVerticalScroll();
  }

  TTestDiveDizuControl Control;
  TRecordingScrollBar VerticalBar;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
};

void BM_ViewScrollStep(benchmark::State& AState) {
  TScrollingView view(static_cast<int32_t>(AState.range(0)));
  // Near the end of the document, or (second argument 0) near its top.
  const int64_t end = AState.range(1) ? view.View->GetTotalHeight() - view.View->GetVisibleHeight() : 1800;
  const int32_t pages = view.View->GetPageCount();
  bool odd = false;
  for (auto _ : AState) {
    view.ScrollTo(end - (odd ? 1200 : 600));
    odd = !odd;
    benchmark::DoNotOptimize(view.View->ViewInfo().PageViewInfos().GetCount());
  }
  AState.counters["pages"] = pages;
  AState.counters["page view infos"] = view.View->ViewInfo().PageViewInfos().GetCount();
  AState.counters["pages after"] = view.View->GetPageCount();
}
BENCHMARK(BM_ViewScrollStep)->Args({5, 1})->Args({500, 1})->Args({500, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
