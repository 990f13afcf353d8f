// The inner control's scrolling, zoom and units: each reaches the active view.

#include "control/zaDiveDizu.Control.InnerControl.h"

#include "model/zaDiveDizu.DocumentModel.History.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"

// ---- scrolling ----

void TdxInnerDiveDizuControl::ScrollToCaret(float ARelativeVerticalPosition) {
  // One bracket holds both commands, so redraws and resizes they defer are carried out once, at
  // the last EndUpdate, and it is closed even when a command raises.
  BeginUpdate();
  TryFinally(
      [&] {
        TdxEnsureCaretVisibleVerticallyCommand vertical(FOwner->GetDiveDizuControl());
        vertical.SetRelativeCaretPosition(ARelativeVerticalPosition);
        vertical.Execute();
        TdxEnsureCaretVisibleHorizontallyCommand horizontal(FOwner->GetDiveDizuControl());
        horizontal.Execute();
      },
      [this] { EndUpdate(); });
}

void TdxInnerDiveDizuControl::UpdateVerticalScrollBar(bool AAvoidJump) {
  if (!FActiveView) return;
  TdxScrollBarAdapter& adapter = FActiveView->VerticalScrollController().ScrollBarAdapter();
  if (AAvoidJump)
    adapter.SynchronizeScrollBarAvoidJump();
  else
    adapter.EnsureSynchronized();
}

int64_t TdxInnerDiveDizuControl::GetVerticalScrollValue() {
  // Zero stands for no active view, so the position can be asked for before the views exist.
  return FActiveView ? FActiveView->VerticalScrollController().ScrollBarAdapter().Value() : 0;
}

void TdxInnerDiveDizuControl::SetVerticalScrollValue(int64_t AValue) {
  if (!FActiveView) return;
  // The controller moves first and the view is told afterwards, so whatever OnVerticalScroll reads
  // is already the new position.
  FActiveView->VerticalScrollController().ScrollToAbsolutePosition(AValue);
  FActiveView->OnVerticalScroll();
}

void TdxInnerDiveDizuControl::SetVerticalScrollPosition(int64_t AValue) {
  TdxScrollVerticallyByPhysicalOffsetEnsurePageGenerationCommand command(FOwner->GetDiveDizuControl());
  // The command takes a distance, not a position: from 300, a value of 450 gives an offset of 150
  // and a value of 100 gives -200.
  command.SetPhysicalOffset(static_cast<int32_t>(AValue - GetVerticalScrollPosition()));
  command.Execute();
}

// ---- units ----

void TdxInnerDiveDizuControl::SetMeasurementUnit(TzaDiveDizuDocumentUnit AValue) {
  // The unit is set before the rulers update, so they do not redraw with the one being left.
  TdxInnerDiveDizuDocumentServer::SetMeasurementUnit(AValue);
  FOwner->UpdateHorizontalRuler();
  FOwner->UpdateVerticalRuler();
}

void TdxInnerDiveDizuControl::SetLayoutUnit(TdxDocumentLayoutUnit AValue) {
  if (GetLayoutUnit() == AValue) return;
  TdxInnerDiveDizuDocumentServer::SetLayoutUnit(AValue);
  // Without a view the base class has still taken the unit; there is just nothing in the window to
  // bring up to date.
  if (!FActiveView) return;
  // The view is resized first, the rulers and bars follow it, and the redraw comes last so that it
  // paints them all in step.
  FOwner->ResizeView(true);
  FOwner->UpdateHorizontalRuler();
  FOwner->UpdateVerticalRuler();
  UpdateVerticalScrollBar(false);
  FActiveView->UpdateHorizontalScrollBar();
  FOwner->Redraw();
}

void TdxInnerDiveDizuControl::SetDocumentModelLayoutUnitCore(TdxDocumentLayoutUnit AValue) {
  // The view hears of the switch on both sides of it: once while the old unit still holds, and
  // again after the base class has changed it and the subscribers of OnLayoutUnitChanged have run.
  if (FActiveView) FActiveView->OnLayoutUnitChanging();
  TdxInnerDiveDizuDocumentServer::SetDocumentModelLayoutUnitCore(AValue);
  Raise(OnLayoutUnitChanged);
  if (FActiveView) FActiveView->OnLayoutUnitChanged();
}

void TdxInnerDiveDizuControl::CreateNewMeasurementAndDrawingStrategy() {
  TdxInnerDiveDizuDocumentServer::CreateNewMeasurementAndDrawingStrategy();
  if (TdxBackgroundFormatter* formatter = GetFormatter()) formatter->OnNewMeasurementAndDrawingStrategyChanged();
}
