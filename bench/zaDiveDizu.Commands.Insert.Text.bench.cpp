// One key typed through the insert-text command at a caret in the middle of a long
// document. Typing extends the run the last key made and lays out only the visible
// area, so a key in a 500-page document costs about what it costs in a one-page one.
#include "commands/zaDiveDizu.Commands.Insert.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velmo::test;

constexpr int32_t ParagraphsPerPage = 40;

class TTypingDocument {
public:
  explicit TTypingDocument(int32_t APageCount) {
    TdxDocumentModel& model = *Control.GetDocumentModel();
    TdxPieceTable& story = *model.GetPieceTable();
    const int32_t count = APageCount * ParagraphsPerPage;
    InModelUpdate(model, [&] {
      for (int32_t i = 0; i < count; ++i) {
        const int32_t end = story.GetDocumentEndLogPosition();
        story.InsertText(end, u"A paragraph of some words");
        if (i + 1 < count) story.InsertParagraph(end + 25);
      }
    });
    Control.SetActiveView(View.get());
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 7000));
    const int32_t caret = story.GetParagraphs()->GetItem(count / 2)->GetLogPosition() + 2;
    InModelUpdate(model, [&] { model.GetSelection()->SetInterval(caret, caret); });
  }
  ~TTypingDocument() { Control.SetActiveView(nullptr); }

  void TypeKey() {
    View->CaretPosition().Invalidate();
    TdxInsertTextCommand command(&Control);
    command.SetText(u"x");
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }

  TTestDiveDizuControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
};

void BM_TypeOneKey(benchmark::State& AState) {
  TTypingDocument document(static_cast<int32_t>(AState.range(0)));
  for (auto _ : AState) document.TypeKey();
}
BENCHMARK(BM_TypeOneKey)->Arg(1)->Arg(500)->Iterations(2000);

}  // namespace
