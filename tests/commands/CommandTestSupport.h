#pragma once

// A control over a real document with a laid-out test view, for command tests.

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "control/TestInnerControl.h"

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

// Which control drives a command fixture: the test control, whose view the fixture
// keeps up to date itself, or the real inner control, whose handlers do that work.
enum class TCommandControl : uint8_t { Test, Inner };

// Deletes the fixture's own view, not one the inner control's repository owns.
struct TFixtureViewDeleter {
  TFixtureViewDeleter() = default;
  explicit TFixtureViewDeleter(bool AOwns) : Owns(AOwns) {}
  TFixtureViewDeleter(std::default_delete<TTestDiveDizuView>) {}
  bool Owns = true;
  void operator()(TTestDiveDizuView* AView) const {
    if (Owns) delete AView;
  }
};

class TCommandTestBase {
protected:
  TCommandTestBase() : TCommandTestBase(TCommandControl::Test) {}
  explicit TCommandTestBase(TCommandControl AKind)
      : FRig(AKind == TCommandControl::Inner ? std::make_unique<TInnerControlRig<>>() : nullptr),
        FOwnControl(FRig ? nullptr : std::make_unique<TTestDiveDizuControl>()),
        Control(FRig ? FRig->Host : *FOwnControl) {
    if (FRig) {
      // The plain test view is the print layout view the inner control activates.
      FRig->Owner.PlainPrintLayout = true;
      FRig->Inner->EndInitialize();
      View = std::unique_ptr<TTestDiveDizuView, TFixtureViewDeleter>(
          static_cast<TTestDiveDizuView*>(FRig->Inner->GetActiveView()), TFixtureViewDeleter(false));
      return;
    }
    View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
    Control.SetActiveView(View.get());
    // The view learns of selection changes at the model's last end-update, as in the control.
    FEndUpdateToken = Model().OnEndDocumentUpdate().Add([this](void*, const TdxEventArgs& AArgs) {
      const TdxDocumentModelDeferredChanges& changes =
          *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
      if (changes.SelectionChanged() || changes.ChangeActions().Contains(TdxDocumentModelChangeAction::RaiseSelectionChanged))
        View->OnSelectionChanged();
    });
  }
  ~TCommandTestBase() {
    if (FRig) return;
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
    if (FRig) {
      FRig->Inner->GetFormatter()->WaitForPrimaryLayoutComplete();
      View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
      return;
    }
    View->FormatDocument();
    View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  }
  void Select(int32_t AStart, int32_t AEnd) {
    InModelUpdate(Model(), [&] { Selection().SetInterval(AStart, AEnd); });
  }
  bool NothingUpdateLocked() { return !Control.GetIsUpdateLocked() && !Model().GetIsUpdateLocked(); }

  bool UsesInnerControl() const { return FRig != nullptr; }

private:
  std::unique_ptr<TInnerControlRig<>> FRig;
  std::unique_ptr<TTestDiveDizuControl> FOwnControl;

protected:
  TTestDiveDizuControl& Control;
  std::unique_ptr<TTestDiveDizuView, TFixtureViewDeleter> View;

private:
  TdxDocumentModelEvent::TToken FEndUpdateToken = 0;
};

}  // namespace velmo::test
