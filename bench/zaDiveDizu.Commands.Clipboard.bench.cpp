// Copy of a whole 500-page document through the copy command, and its paste into an
// empty document through the paste command, over the clipboard of the process.
#include "GeneratedDocument.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Clipboard.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmo::test;

// A control and its view over a generated document, laid out to the end before any command runs.
// With a page count of 0 the document stays empty, which is how the paste benchmark makes its
// target.
class TClipboardDocument {
public:
  explicit TClipboardDocument(int32_t APageCount) {
    TdxDocumentModel& model = *Control.GetDocumentModel();
    const std::u16string text = velmo::bench::ParagraphText();
    // All the pages go in under one model update, before the view is attached to the control.
    InModelUpdate(model, [&] {
      for (int32_t i = 0; i < APageCount; ++i) velmo::bench::AddTextPage(model, text);
    });
    Control.SetActiveView(View.get());
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 7000));
  }
  // Members are destroyed in reverse order, View before Control, so the control has to let go of
  // the view first or it would be left pointing at a destroyed one.
  ~TClipboardDocument() { Control.SetActiveView(nullptr); }

  void SelectAll() {
    TdxDocumentModel& model = *Control.GetDocumentModel();
    const int32_t end = model.GetPieceTable()->GetDocumentEndLogPosition();
    InModelUpdate(model, [&] { model.GetSelection()->SetInterval(0, end); });
  }
  void Copy() {
    View->CaretPosition().Invalidate();
    TdxCopySelectionCommand(&Control).Execute();
  }
  void Paste() {
    View->CaretPosition().Invalidate();
    TdxPasteSelectionCommand(&Control).Execute();
  }

  TTestDiveDizuControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
};

// Both benchmarks call this first. The new in-memory clipboard keeps the copies off the desktop's
// clipboard and drops what an earlier benchmark left.
void Prepare() {
  RegisterPlainTextFormats();
  RegisterRtfFormats();
  SetClipboard(std::make_shared<TdxMemoryClipboard>());
}

void BM_CopySelection(benchmark::State& AState) {
  Prepare();
  TClipboardDocument document(static_cast<int32_t>(AState.range(0)));
  document.SelectAll();
  for (auto _ : AState) document.Copy();
  // Read after the loop, so it is the size of the last copy's RTF.
  AState.counters["rtf_bytes"] = static_cast<double>(TdxClipboard::GetRtf().size());
}
BENCHMARK(BM_CopySelection)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PasteSelection(benchmark::State& AState) {
  Prepare();
  {
    // The inner block destroys the source document before the first paste, so the pastes work from
    // the clipboard alone.
    TClipboardDocument source(static_cast<int32_t>(AState.range(0)));
    source.SelectAll();
    source.Copy();
  }
  for (auto _ : AState) {
    AState.PauseTiming();
    // Every paste needs an empty document, or the second would add to the first one's text.
    // Building and destroying the target happen with the timer paused.
    auto target = std::make_unique<TClipboardDocument>(0);
    AState.ResumeTiming();
    target->Paste();
    AState.PauseTiming();
    target.reset();
    AState.ResumeTiming();
  }
}
BENCHMARK(BM_PasteSelection)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
