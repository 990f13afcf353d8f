/*
 * Turns the full editing control into a bare one-line sample by building it as usual and then
 * hiding everything around the text. Construction is in two steps: the tagged constructor only
 * passes the deferral on, and ConstructSimpleControl does the work from the body of the class
 * being built. Updates are forwarded to the inner control, and text goes in through an insert
 * command.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "dialogs/zaDiveDizu.Dialogs.SimpleInnerControl.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <limits>

TdxCustomSimpleDiveDizuControl::TdxCustomSimpleDiveDizuControl(QWidget* AParent)
    : TdxCustomSimpleDiveDizuControl(AParent, TDeferredConstruction{}) {
  ConstructSimpleControl();
}

// Whoever uses this constructor must call ConstructSimpleControl in its own body, as
// TdxSimpleDiveDizuControl does.
TdxCustomSimpleDiveDizuControl::TdxCustomSimpleDiveDizuControl(QWidget* AParent, TDeferredConstruction)
    : TdxCustomDiveDizuControl(AParent, TDeferredConstruction{}) {}

void TdxCustomSimpleDiveDizuControl::ConstructSimpleControl() {
  // Must come first: the options, views and document model are used right after it.
  ConstructControl();
  TzaDiveDizuControlOptions& options = *GetOptions();
  options.GetHorizontalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  options.GetVerticalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  options.HorizontalScrollbar()->SetVisibility(TzaDiveDizuScrollbarVisibility::Hidden);
  options.VerticalScrollbar()->SetVisibility(TzaDiveDizuScrollbarVisibility::Hidden);
  GetViews()->GetSimpleView()->Padding().SetAll(0, 0, 0, 0);
  SetBorderStyle(TcxControlBorderStyle::cxcbsNone);
  setEnabled(false);
  // A sample is one line however long: the page is as wide as a width can be.
  GetDocumentModel()->GetSections()->First()->Page().SetWidth(std::numeric_limits<int32_t>::max());
}

std::unique_ptr<TdxInnerDiveDizuControl> TdxCustomSimpleDiveDizuControl::CreateInnerControl() {
  return std::make_unique<TdxSimpleInnerDiveDizuControl>(GetInnerControlOwner());
}

void TdxCustomSimpleDiveDizuControl::BeginUpdate() { InnerControl()->BeginUpdate(); }

void TdxCustomSimpleDiveDizuControl::EndUpdate() { InnerControl()->EndUpdate(); }

void TdxCustomSimpleDiveDizuControl::SetText(const TdxString& AText) {
  TdxInsertTextCommand command(this);
  command.SetCommandSourceType(TdxCommandSourceType::Menu);
  command.SetText(AText);
  command.Execute();
}

void TdxCustomSimpleDiveDizuControl::mouseMoveEvent(QMouseEvent* AEvent) {
  // Presses and releases are not overridden here and still reach the base control.
  if (FEnableSelection) TdxCustomDiveDizuControl::mouseMoveEvent(AEvent);
}
