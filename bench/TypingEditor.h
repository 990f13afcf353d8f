#pragma once

// An editing control with its view over a document the benchmark fills, laid out whole as
// the background formatter would have done, with the caret placed: then keys as the
// keyboard gives them.

#include "commands/zaDiveDizu.Commands.Insert.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <memory>

namespace velmo::bench {

class TTypingEditor {
public:
  ~TTypingEditor() { Control.SetActiveView(nullptr); }

  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }

  // Lays the filled document out and puts the caret at ACaret.
  void Open(int32_t ACaret) {
    Control.SetActiveView(View.get());
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 3000, 7000));
    velmo::test::InModelUpdate(Model(), [&] { Model().GetSelection()->SetInterval(ACaret, ACaret); });
  }

  template <class TCommand>
  void Run() {
    View->CaretPosition().Invalidate();
    TCommand command(&Control);
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }

  void TypeKey() {
    View->CaretPosition().Invalidate();
    TdxInsertTextCommand command(&Control);
    command.SetText(u"x");
    command.SetCommandSourceType(TdxCommandSourceType::Keyboard);
    command.Execute();
  }

  velmo::test::TTestDiveDizuControl Control;
  std::unique_ptr<velmo::test::TTestDiveDizuView> View =
      TzaDiveDizuView::Create<velmo::test::TTestDiveDizuView>(Control);
};

}  // namespace velmo::bench
