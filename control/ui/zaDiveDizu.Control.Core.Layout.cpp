/*
 * Serves the document and layout side of the control: it creates the document API object and the
 * layout API object on first request, keeps the handler lists for layout events and brackets
 * layout reads against the background formatter. Both API objects are made only once there is an
 * inner control to build on. BeginLayoutAccess and EndLayoutAccess share a depth counter and must
 * be called in pairs.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.View.h"

IzaDiveDizuDocument* TzaDiveDizuControlBase::GetDocument() {
  if (!FInnerControl) return nullptr;
  if (!FDocument) FDocument = std::make_unique<TDocument>(*FInnerControl->GetDocumentModel());
  return FDocument.get();
}

TzaDiveDizuDocumentLayout* TzaDiveDizuControlBase::InternalGetDocumentLayout() {
  if (!FInnerControl) return nullptr;
  if (!FDocumentLayout) FDocumentLayout = std::make_unique<TzaDiveDizuDocumentLayout>(*this);
  return FDocumentLayout.get();
}

TdxDocumentLayout* TzaDiveDizuControlBase::GetDocumentLayout() {
  TzaDiveDizuView* view = FInnerControl ? FInnerControl->GetActiveView() : nullptr;
  return view ? &view->DocumentLayout() : nullptr;
}

TdxEventToken TzaDiveDizuControlBase::AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) {
  return FDocumentLayoutInvalidated.Add(std::move(AHandler));
}

TdxEventToken TzaDiveDizuControlBase::AddPageFormatted(TdxPageFormattedHandler AHandler) {
  return FPageFormatted.Add(std::move(AHandler));
}

TdxEventToken TzaDiveDizuControlBase::AddDocumentFormatted(TdxNotifyHandler AHandler) {
  return FDocumentFormatted.Add(std::move(AHandler));
}

void TzaDiveDizuControlBase::RemoveDocumentLayoutInvalidated(TdxEventToken AToken) {
  FDocumentLayoutInvalidated.Remove(AToken);
}

void TzaDiveDizuControlBase::RemovePageFormatted(TdxEventToken AToken) {
  FPageFormatted.Remove(AToken);
}

void TzaDiveDizuControlBase::RemoveDocumentFormatted(TdxEventToken AToken) {
  FDocumentFormatted.Remove(AToken);
}

void TzaDiveDizuControlBase::PerformPageSecondaryFormatting(TdxPage& APage) {
  if (TdxBackgroundFormatter* formatter = FInnerControl->GetFormatter()) formatter->PerformPageSecondaryFormatting(APage);
}

void TzaDiveDizuControlBase::WaitForPrimaryLayoutComplete() {
  if (TdxBackgroundFormatter* formatter = FInnerControl->GetFormatter()) formatter->WaitForPrimaryLayoutComplete();
}

void TzaDiveDizuControlBase::RaiseDocumentLayoutInvalidated() {
  // With no handler registered the event arguments are not even built.
  if (!FDocumentLayoutInvalidated.Empty()) FDocumentLayoutInvalidated.Invoke(this, TdxPageFormattedEventArgs(0));
}

// Only the outermost access holds the worker.
void TzaDiveDizuControlBase::BeginLayoutAccess() {
  // For two nested accesses the depth runs 0, 1, 2: the first call finds 0 and reaches the
  // formatter, the second finds 1 and returns.
  if (FLayoutAccessDepth++ > 0) return;
  if (TdxBackgroundFormatter* formatter = FInnerControl->GetFormatter()) formatter->BeginDocumentRendering();
}

void TzaDiveDizuControlBase::EndLayoutAccess() {
  // Lowered before the test: leaving the inner of two accesses gives 1 and returns, leaving the
  // outer gives 0 and lets the formatter go on.
  if (--FLayoutAccessDepth > 0) return;
  if (TdxBackgroundFormatter* formatter = FInnerControl->GetFormatter()) formatter->EndDocumentRendering();
}
