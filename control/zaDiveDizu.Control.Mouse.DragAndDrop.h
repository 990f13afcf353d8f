#pragma once

// The states between a press and a drag: they wait until the pointer has moved past the
// system's drag distance and then hand the gesture to the state that carries it on; a
// release before that ends the gesture as a click.

#include "control/zaDiveDizu.Control.Mouse.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <memory>

class TdxBeginMouseDragHelperState : public TzaDiveDizuMouseCustomState {
public:
  // No drag state: the drag that starts goes back to the default state.
  TdxBeginMouseDragHelperState(TzaDiveDizuMouseController* AController, const TdxPoint& AInitialPoint,
                               std::shared_ptr<TzaDiveDizuMouseCustomState> ADragState)
      : TzaDiveDizuMouseCustomState(AController), FDragState(std::move(ADragState)), FInitialPoint(AInitialPoint) {}

  bool GetStopClickTimerOnStart() override { return false; }
  void HandleMouseMove(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;
  bool HandlePopupMenu(const TdxMouseEventArgs& AArgs) override;

  TzaDiveDizuMouseCustomState* DragState() const { return FDragState.get(); }
  const TdxPoint& InitialPoint() const { return FInitialPoint; }
  bool CancelOnRightMouseUp() const { return FCancelOnRightMouseUp; }
  void SetCancelOnRightMouseUp(bool AValue) { FCancelOnRightMouseUp = AValue; }
  bool CancelOnPopupMenu() const { return FCancelOnPopupMenu; }
  void SetCancelOnPopupMenu(bool AValue) { FCancelOnPopupMenu = AValue; }

protected:
  // Hands over to the drag state at the point.
  void StartDrag(const TdxPoint& APoint);
  bool HasDragStarted(const TdxPoint& APoint) const;

private:
  std::shared_ptr<TzaDiveDizuMouseCustomState> FDragState;
  TdxPoint FInitialPoint;
  bool FCancelOnRightMouseUp = false;
  bool FCancelOnPopupMenu = false;
};

// The editor's variant: the drag state hears of layout rebuilds while it waits, and the
// wheel starts it as a move from the press point.
class TzaDiveDizuBeginMouseDragHelperState : public TdxBeginMouseDragHelperState {
public:
  using TdxBeginMouseDragHelperState::TdxBeginMouseDragHelperState;
  void Start() override;
  void Finish() override;
  void HandleMouseWheel(const TdxMouseEventArgs& AArgs) override;

private:
  TdxDocumentModelEvent::TToken FEndUpdateToken = 0;
  bool FSubscribed = false;
};

// A press on the selection: released without a drag, the caret goes to the release point.
class TdxBeginContentDragHelperState : public TzaDiveDizuBeginMouseDragHelperState {
public:
  using TzaDiveDizuBeginMouseDragHelperState::TzaDiveDizuBeginMouseDragHelperState;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
  bool ResetSelectionOnMouseUp() const { return FResetSelectionOnMouseUp; }
  void SetResetSelectionOnMouseUp(bool AValue) { FResetSelectionOnMouseUp = AValue; }

private:
  bool FResetSelectionOnMouseUp = true;
};

// A press in the text: released without a drag, a hyperlink under the pointer is followed.
class TdxBeginMouseDragHyperlinkClickHandleHelperState : public TzaDiveDizuBeginMouseDragHelperState {
public:
  using TzaDiveDizuBeginMouseDragHelperState::TzaDiveDizuBeginMouseDragHelperState;
  void HandleMouseUp(const TdxMouseEventArgs& AArgs) override;
};
