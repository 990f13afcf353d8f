#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "control/zaDiveDizu.Control.Mouse.SelectionStates.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <cstdlib>

// ---- TdxBeginMouseDragHelperState ----

bool TdxBeginMouseDragHelperState::HasDragStarted(const TdxPoint& APoint) const {
  const TdxSize dragSize = GetController()->GetDragSize();
  return std::abs(APoint.X - FInitialPoint.X) > dragSize.cx || std::abs(APoint.Y - FInitialPoint.Y) > dragSize.cy;
}

void TdxBeginMouseDragHelperState::StartDrag(const TdxPoint& APoint) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  if (FDragState)
    GetController()->SwitchStateCore(FDragState, APoint);
  else
    GetController()->SwitchToDefaultState();
}

void TdxBeginMouseDragHelperState::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  if (!HasDragStarted(AArgs.MousePos)) return;
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(AArgs.MousePos);
  if (FDragState) FDragState->HandleMouseMove(AArgs);
}

void TdxBeginMouseDragHelperState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  if (AArgs.Buttons.Contains(TdxMouseButton::mbLeft) ||
      (FCancelOnRightMouseUp && AArgs.Buttons.Contains(TdxMouseButton::mbRight)))
    GetController()->SwitchToDefaultState();
}

void TdxBeginMouseDragHelperState::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(TdxPoint{});
  if (FDragState) FDragState->HandleMouseWheel(AArgs);
}

bool TdxBeginMouseDragHelperState::HandlePopupMenu(const TdxMouseEventArgs&) {
  if (FCancelOnPopupMenu) GetController()->SwitchToDefaultState();
  return false;
}

// ---- TzaDiveDizuBeginMouseDragHelperState ----

void TzaDiveDizuBeginMouseDragHelperState::Start() {
  TdxBeginMouseDragHelperState::Start();
  // A state the controller still holds when it goes may outlive the document model: it
  // leaves its subscription behind, which then reaches nothing.
  const std::weak_ptr<TzaDiveDizuMouseCustomState> weak = weak_from_this();
  FEndUpdateToken = GetController()->GetDocumentModel()->OnEndDocumentUpdate().Add([weak](void*, const TdxEventArgs& AArgs) {
    const std::shared_ptr<TzaDiveDizuMouseCustomState> self = weak.lock();
    auto* state = static_cast<TzaDiveDizuBeginMouseDragHelperState*>(self.get());
    if (auto* handler = state ? dynamic_cast<IdxEndDocumentUpdateHandler*>(state->DragState()) : nullptr)
      handler->HandleEndDocumentUpdate(static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs));
  });
  FSubscribed = true;
}

void TzaDiveDizuBeginMouseDragHelperState::Finish() {
  TdxBeginMouseDragHelperState::Finish();
  if (!FSubscribed) return;
  GetController()->GetDocumentModel()->OnEndDocumentUpdate().Remove(FEndUpdateToken);
  FSubscribed = false;
}

void TzaDiveDizuBeginMouseDragHelperState::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(InitialPoint());
  if (DragState()) DragState()->HandleMouseMove(AArgs);
}

// ---- the click variants ----

void TdxBeginContentDragHelperState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  TzaDiveDizuBeginMouseDragHelperState::HandleMouseUp(AArgs);
  if (!FResetSelectionOnMouseUp) return;
  GetController()->GetDocumentModel()->GetSelection()->ClearMultiSelection();
  TdxPlaceCaretToPhysicalPointCommand2 command(GetControl());
  command.SetPhysicalPoint(AArgs.MousePos);
  command.ExecuteCore();
}

void TdxBeginMouseDragHyperlinkClickHandleHelperState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  TzaDiveDizuBeginMouseDragHelperState::HandleMouseUp(AArgs);
  TdxHyperlinkMouseClickHandler(GetControl()).HandleMouseUp(AArgs);
}
