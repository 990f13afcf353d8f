/*
 * Carries a mouse gesture from the press to a running drag. A helper state waits at the press
 * point; enough movement or the wheel hands over to the drag state it holds, while a release ends
 * the gesture as a click. The cancellable base then turns mouse, wheel and key events into
 * ContinueDrag, CommitDrag or CancelDrag, which the concrete drags fill in. Switching states can
 * release the state whose method is running, so methods that still need it afterwards first take a
 * reference to themselves.
 */
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "control/zaDiveDizu.Control.Mouse.SelectionStates.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cstdlib>

// ---- TdxBeginMouseDragHelperState ----

bool TdxBeginMouseDragHelperState::HasDragStarted(const TdxPoint& APoint) const {
  // The distance must be exceeded, and one axis is enough: with a drag size of 4 and a press at
  // 100, a move to 104 still waits and one to 105 starts the drag.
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
  // FDragState is a member of this state and is read after the switch, so the state must outlive
  // it.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(AArgs.MousePos);
  // The move that passed the threshold is handed on as well, so the drag reacts to it without
  // waiting for the next one.
  if (FDragState) FDragState->HandleMouseMove(AArgs);
}

// Other buttons leave the state waiting; the right one ends it only when the flag asks for that.
void TdxBeginMouseDragHelperState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  if (AArgs.Buttons.Contains(TdxMouseButton::mbLeft) ||
      (FCancelOnRightMouseUp && AArgs.Buttons.Contains(TdxMouseButton::mbRight)))
    GetController()->SwitchToDefaultState();
}

// The wheel starts the drag at once, without the distance test.
void TdxBeginMouseDragHelperState::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(TdxPoint{});
  if (FDragState) FDragState->HandleMouseWheel(AArgs);
}

// The result is false in either case, so no content menu is shown while a press is pending.
bool TdxBeginMouseDragHelperState::HandlePopupMenu(const TdxMouseEventArgs&) {
  if (FCancelOnPopupMenu) GetController()->SwitchToDefaultState();
  return false;
}

// ---- TzaDiveDizuBeginMouseDragHelperState ----

void TzaDiveDizuBeginMouseDragHelperState::Start() {
  TdxBeginMouseDragHelperState::Start();
  FEndUpdate.Subscribe(*this, [](TzaDiveDizuMouseCustomState& AState, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
    // The cast holds because the subscription was made with this object. A drag state that is null
    // or doesn't handle document updates gives null in the next cast and is skipped.
    auto& state = static_cast<TzaDiveDizuBeginMouseDragHelperState&>(AState);
    if (auto* handler = dynamic_cast<IdxEndDocumentUpdateHandler*>(state.DragState()))
      handler->HandleEndDocumentUpdate(AArgs);
  });
}

void TzaDiveDizuBeginMouseDragHelperState::Finish() {
  TdxBeginMouseDragHelperState::Finish();
  FEndUpdate.Unsubscribe(*this);
}

void TzaDiveDizuBeginMouseDragHelperState::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  StartDrag(InitialPoint());
  if (DragState()) DragState()->HandleMouseMove(AArgs);
}

// ---- the click variants ----

void TdxBeginContentDragHelperState::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  // On a left release this has already gone back to the default state, so the caret is placed
  // after the gesture has ended. The control is still reached through this object below, hence the
  // reference above.
  TzaDiveDizuBeginMouseDragHelperState::HandleMouseUp(AArgs);
  // With the flag off, a click leaves the selection as it was.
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

// ---- TzaDiveDizuCursorsHelper ----

TdxCursor* TzaDiveDizuCursorsHelper::GetCursor(TdxDragDropEffects AEffects) {
  using E = TdxDragDropEffect;
  // One of the four effects is enough for the hand; an empty set, as for a refused drop, gives the
  // default pointer.
  const bool drops = AEffects.Contains(E::Scroll) || AEffects.Contains(E::Link) || AEffects.Contains(E::Copy) ||
                     AEffects.Contains(E::Move);
  return TdxCursor::Of(drops ? TzaDiveDizuCursors::Hand() : TzaDiveDizuCursors::Default());
}

// ---- TdxCancellableDragMouseHandlerStateBase ----

TdxDragDropEffects TdxCancellableDragMouseHandlerStateBase::ContinueDrag(const TdxDragEventArgs& AArgs) {
  // The data is fetched through the virtual GetDataObject, so a derived drag can supply another
  // object than the event's.
  return ContinueDrag(AArgs.GetP(), AArgs.AllowedEffect, GetDataObject(AArgs), AArgs.KeyState);
}

std::unique_ptr<TzaDiveDizuHitTestResult> TdxCancellableDragMouseHandlerStateBase::CalculateHitTest(const TdxPoint& APoint) {
  TzaDiveDizuView* view = GetController()->GetActiveView();
  if (!view) return nullptr;
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(GetActivePieceTable());
  request.PhysicalPoint = APoint;
  request.DetailsLevel = GetHitTestDetailsLevel();
  request.Accuracy = TdxHitTestAccuracies(static_cast<TdxHitTestAccuracy>(view->GetDefaultHitTestPageAccuracy()));
  std::unique_ptr<TzaDiveDizuHitTestResult> result = view->HitTestCore(request, true);
  // A hit that doesn't reach the state's details level is turned into null, so callers have only
  // one failure to test for.
  return result && result->IsValid(GetHitTestDetailsLevel()) ? std::move(result) : nullptr;
}

void TdxCancellableDragMouseHandlerStateBase::Start() {
  TzaDiveDizuMouseCustomState::Start();
  GetControl()->AddKeyboardService(this);
  FKeyboardServiceAdded = true;
  // Created before the visual feedback and before a derived Start goes on, which may need it for
  // the drag loop. It may be null, as it is for data from elsewhere.
  FDataObject = CreateDataObject();
  BeginVisualFeedback();
}

void TdxCancellableDragMouseHandlerStateBase::Finish() {
  EndVisualFeedback();
  // The flag pairs each removal with an earlier registration, so a Finish without a Start, or a
  // second one, removes nothing.
  if (FKeyboardServiceAdded) GetControl()->RemoveKeyboardService(this);
  FKeyboardServiceAdded = false;
  TzaDiveDizuMouseCustomState::Finish();
}

void TdxCancellableDragMouseHandlerStateBase::CancelDrag() {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  // Must come before the switch, because Finish ends the visual feedback and the caret can't be
  // hidden after that.
  HideVisualFeedback();
  TzaDiveDizuMouseController* controller = GetController();
  controller->SwitchToDefaultState();
  // GetState now gives the new state. The made-up move lets it set its pointer without waiting for
  // the mouse to move.
  controller->GetState()->HandleMouseMove(controller->CreateFakeMouseMoveEventArgs());
}

void TdxCancellableDragMouseHandlerStateBase::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  if (HandleDragDropManually())
    ContinueDrag(AArgs.MousePos, {TdxDragDropEffect::Copy, TdxDragDropEffect::Move}, FDataObject.get(), AArgs.Shift);
}

void TdxCancellableDragMouseHandlerStateBase::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  // When the desktop's loop drives the drag, the drop arrives through DoDragDrop, and acting here
  // too would drop twice.
  if (!HandleDragDropManually()) return;
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  HideVisualFeedback();
  CommitDrag(AArgs.MousePos, AArgs.Shift, nullptr);
  // The drag ends whether or not something was dropped; the result of CommitDrag is not used.
  GetController()->SwitchToDefaultState();
}

void TdxCancellableDragMouseHandlerStateBase::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  ContinueDrag(AArgs.MousePos, {TdxDragDropEffect::Copy, TdxDragDropEffect::Move}, nullptr, AArgs.Shift);
}

bool TdxCancellableDragMouseHandlerStateBase::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  if (TdxKeyboardHelper::GetKeyData(AArgs.KeyData) == TdxVirtualKeys::Escape) {
    CancelDrag();
    return true;
  }
  // Only Ctrl changes the effect, so other keys leave the pointer alone. The false result lets the
  // key go on to others.
  if (AArgs.ShiftState.Contains(TShiftStateItem::Ctrl)) SetMouseCursor(CalculateMouseCursor(AArgs.ShiftState));
  return false;
}

bool TdxCancellableDragMouseHandlerStateBase::HandleKeyUp(TdxKeyEventArgs& AArgs) {
  // Worked out after each release: once Ctrl is up the shift state no longer contains it, and the
  // pointer follows the plain effect again.
  SetMouseCursor(CalculateMouseCursor(AArgs.ShiftState));
  return false;
}
