#pragma once

// The idle mouse state: what a press, a double or triple click and a context-menu request
// mean at the point, the state that carries the gesture on, and the pointer shape.

#include "control/zaDiveDizu.Control.Mouse.SelectionStates.h"

#include <memory>

class TdxEnhancedSelectionManager;
class TdxField;
class TdxPieceTableIterator;

// Follows a hyperlink clicked under the hyperlink rules of the inner control.
class TdxHyperlinkMouseClickHandler {
public:
  explicit TdxHyperlinkMouseClickHandler(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  void HandleMouseUp(const TdxMouseEventArgs& AArgs);
  bool TryProcessHyperlinkClick(const TzaDiveDizuHitTestResult& AHitTestResult);

private:
  IzaDiveDizuControl* FControl;
};

class TzaDiveDizuMouseDefaultState : public TzaDiveDizuMouseCustomState {
public:
  using TzaDiveDizuMouseCustomState::TzaDiveDizuMouseCustomState;

  bool CanShowToolTip() override { return true; }
  bool GetAutoScrollEnabled() override { return false; }
  // A following press may still count as a double click.
  bool GetStopClickTimerOnStart() override { return false; }
  // Only a plain left press starts a gesture.
  void HandleMouseDown(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseDoubleClick(const TdxMouseEventArgs& AArgs) override;
  void HandleMouseTripleClick(const TdxMouseEventArgs& AArgs) override;
  // True: the control shows its content menu.
  bool HandlePopupMenu(const TdxMouseEventArgs& AArgs) override;

protected:
  std::unique_ptr<TzaDiveDizuHitTestResult> CalculateExactPageAreaHitTest(const TdxPoint& APoint);
  virtual void HandleMouseDownCore(const TdxPoint& APoint);
  // True when a handle, a table border or a band by a table took the press.
  bool HandleTableOrHotZoneMouseDown(const TzaDiveDizuHitTestResult& AHit, TdxEnhancedSelectionManager& AManager);
  // The hand over a hyperlink with its modifier keys held, else the calculated pointer.
  void HandleMouseMoveCore(const TdxMouseEventArgs& AArgs, const TdxPoint& APhysicalPoint,
                           const TzaDiveDizuHitTestResult* AHit) override;

  // ---- gestures ----
  void BeginCharacterSelection(const TzaDiveDizuHitTestResult& AHit);
  void BeginCharacterSelectionCore(const TzaDiveDizuHitTestResult& AHit);
  void BeginMultiSelection(const TzaDiveDizuHitTestResult& AHit);
  void BeginLineSelection(const TzaDiveDizuHitTestResult& AHit);
  void BeginWordsSelection(const TzaDiveDizuHitTestResult& AHit);
  void BeginParagraphsSelection(const TzaDiveDizuHitTestResult& AHit);
  void BeginTableRowsSelectionState(const TzaDiveDizuHitTestResult& AHit);
  void BeginTableColumnsSelectionState(const TzaDiveDizuHitTestResult& AHit);
  void BeginTableCellsSelectionState(const TzaDiveDizuHitTestResult& AHit);
  void BeginDragExistingSelection(const TzaDiveDizuHitTestResult& AHit, bool AResetSelectionOnMouseUp);
  void PerformEnhancedSelection(const TzaDiveDizuHitTestResult& AHit);
  // Waits for the drag threshold, then hands over to ADragState.
  void SwitchStateToDragState(const TzaDiveDizuHitTestResult& AHit,
                              std::shared_ptr<TzaDiveDizuMouseCustomState> ADragState);

  // ---- floating objects and pictures ----
  void SelectFloatingObject(const TzaDiveDizuHitTestResult& AHit, bool AAllowDrag, bool AAllowActivate);
  bool ActivateFloatingObjectTextBox(TdxPieceTable& ATextBox, const TzaDiveDizuHitTestResult& AHit);
  void DeactivateFloatingObject(const TzaDiveDizuHitTestResult& AHit);
  void SelectPicture(const TzaDiveDizuHitTestResult& AHit);

  // ---- the selection ----
  void ExtendSelectionToCursor(const TzaDiveDizuHitTestResult& AHit);
  void ExtendSelection(TdxPieceTableIterator& AIterator);
  void ExtendMultiSelection(TdxPieceTableIterator& AIterator, const TdxDocumentModelPosition& APosition);
  void SetSelection(int32_t AStart, int32_t AEnd, bool AClearMultiSelection);
  void PlaceCaretToPhysicalPoint(const TdxPoint& APoint);
  void ClearMultiSelection();
  bool TryProcessHyperlinkClick(const TzaDiveDizuHitTestResult& AHit);

  // ---- predicates ----
  bool IsInActivePieceTable(const TzaDiveDizuHitTestResult& AHit) const;
  bool ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AHit);
  bool ShouldDeactivateFloatingObject(const TzaDiveDizuHitTestResult& AHit);
  bool ShouldSelectPicture(const TzaDiveDizuHitTestResult& AHit);
  bool ShouldStartMultiSelection();
  bool ShouldExtendSelectionToCursor();
  bool ShouldBeginDragExistingSelection(const TzaDiveDizuHitTestResult& AHit);
  bool ShouldActivateFloatingObjectTextBox(const TzaDiveDizuHitTestResult& AHit);
  bool ShouldSwitchActivePieceTable(const TzaDiveDizuHitTestResult& AHit);
  bool IsHyperlinkActive();
  bool IsFloatingObjectSelected(const TzaDiveDizuHitTestResult& AHit);
  bool IsMouseDownInSelection(int32_t ALogPosition);

  TdxDocumentModel& DocumentModel() const { return *GetController()->GetDocumentModel(); }
  TdxPieceTable& ActivePieceTable() const { return *DocumentModel().GetActivePieceTable(); }
  TdxSelection& Selection() const { return *DocumentModel().GetSelection(); }
  TzaDiveDizuView& ActiveView() const { return *GetController()->GetActiveView(); }
};
