#pragma once

// A control over a real document with a laid-out test view, for command tests.

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmo::test {

// Makes every class of a group creatable by identifier, also those the control's table
// leaves out because the keyboard or the mouse makes them by class: tests run them by id.
inline void RegisterEveryClass(IdxInnerControl& AControl, std::span<const TdxControlCommandClass* const> AClasses) {
  for (const TdxControlCommandClass* commandClass : AClasses) AControl.RegisterCommand(*commandClass);
}

// Records the begin and end of every execution.
class TRecordingListener : public IdxCommandExecutionListenerService {
public:
  void BeginCommandExecution(TdxCommand*, IdxCommandUIState*) override { Calls.emplace_back("begin"); }
  void EndCommandExecution(TdxCommand*, IdxCommandUIState*) override { Calls.emplace_back("end"); }
  std::vector<std::string> Calls;
};

class TCommandTestBase {
protected:
  // The view learns of selection changes at the model's last end-update, as in the control.
  TCommandTestBase() {
    Control.SetActiveView(View.get());
    FEndUpdateToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      if (changes.SelectionChanged() || changes.ChangeActions().Contains(TdxDocumentModelChangeAction::RaiseSelectionChanged))
        View->OnSelectionChanged();
    });
  }
  ~TCommandTestBase() {
    Model().OnEndDocumentUpdate().Remove(FEndUpdateToken);
    Control.SetActiveView(nullptr);
  }

  TdxDocumentModel& Model() { return *Control.GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  TdxSelection& Selection() { return *Model().GetSelection(); }
  void SetText(const std::u16string& AText) {
    InModelUpdate(Model(), [&] { Story().InsertText(0, AText); });
    FormatAndShow();
  }
  void FormatAndShow() {
    TdxDocumentFormatter formatter(View->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  }
  void Select(int32_t AStart, int32_t AEnd) {
    InModelUpdate(Model(), [&] { Selection().SetInterval(AStart, AEnd); });
  }
  bool NothingUpdateLocked() { return !Control.GetIsUpdateLocked() && !Model().GetIsUpdateLocked(); }

  TTestDiveDizuControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);

private:
  TdxDocumentModelEvent::TToken FEndUpdateToken = 0;
};

}  // namespace velmo::test
