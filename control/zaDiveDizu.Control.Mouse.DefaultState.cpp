/*
 * Turns mouse presses, multiple clicks, moves and right clicks over the document into selection
 * gestures. A point is hit-tested first, and an ordered chain of predicates then picks the
 * gesture, so the first match decides what a press does. Most gestures run a command that makes
 * the first selection and also switch the controller to a state that is handed the later drag.
 * Predicates read the active piece table and the selection while gestures change them, so a press
 * that changes the active piece table is sometimes run again from its point with a fresh hit test.
 * Entry points that may switch state hold a shared pointer to this object, so that it outlives the
 * switch until they return.
 */
#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.KeyboardState.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// Null in two cases: the object's run is not an anchor run, or its content is something other than
// a text box.
const TdxTextBoxFloatingObjectContent* TextBoxContentOf(const TdxFloatingObjectBox& ABox) {
  const auto* run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  return run ? dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
}

// The story inside the text box, as distinct from the story its anchor lies in; null when the
// object is not a text box.
TdxPieceTable* TextBoxPieceTableOf(const TdxFloatingObjectBox& ABox) {
  const TdxTextBoxFloatingObjectContent* content = TextBoxContentOf(ABox);
  return content ? static_cast<TdxPieceTable*>(content->TextBox().PieceTable()) : nullptr;
}

// The anchor's story and position of a floating object.
TdxPieceTable& AnchorPieceTableOf(const TdxFloatingObjectBox& ABox) { return *static_cast<TdxPieceTable*>(ABox.PieceTable()); }
int32_t AnchorLogPositionOf(const TdxFloatingObjectBox& ABox) {
  return ABox.GetFirstPosition(*ABox.PieceTable()).LogPosition();
}

}  // namespace

// ---- TdxHyperlinkMouseClickHandler ----

void TdxHyperlinkMouseClickHandler::HandleMouseUp(const TdxMouseEventArgs& AArgs) {
  TzaDiveDizuView* view = FControl->GetInnerControl()->GetActiveView();
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = view->CalculateHitTest(AArgs.MousePos, TLevel::Box);
  // The button set is compared as a whole, so a release reported with a second button besides the
  // left one follows no link.
  if (hit && hit->IsValid(TLevel::Box) && AArgs.Buttons == TdxMouseButtons{TdxMouseButton::mbLeft})
    TryProcessHyperlinkClick(*hit);
}

// False means the click was not used up, and callers in the press chain then go on to extend the
// selection or select the picture. A field that is showing its code is treated as plain text here.
bool TdxHyperlinkMouseClickHandler::TryProcessHyperlinkClick(const TzaDiveDizuHitTestResult& AHitTestResult) {
  IdxInnerControl* inner = FControl->GetInnerControl();
  TdxField* field = inner->GetActiveView()->GetHyperlinkField(AHitTestResult);
  if (!field || field->GetIsCodeView()) return false;
  return inner->OnHyperlinkClick(field, true);
}

// ---- hit tests ----

std::unique_ptr<TzaDiveDizuHitTestResult> TzaDiveDizuMouseDefaultState::CalculateExactPageAreaHitTest(
    const TdxPoint& APoint) {
  // Page and page area must be hit exactly, while the level goes down to the character. Searching
  // any piece table lets the result land in a story that is not active, which is what
  // ShouldSwitchActivePieceTable needs to compare.
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&ActivePieceTable());
  request.PhysicalPoint = APoint;
  request.DetailsLevel = TLevel::Character;
  request.Accuracy = TdxHitTestAccuracy::ExactPage | TdxHitTestAccuracy::ExactPageArea;
  request.SearchAnyPieceTable = true;
  std::unique_ptr<TzaDiveDizuHitTestResult> result = ActiveView().HitTestCore(request, true);
  // A point beside the page's areas reaches the level without an area.
  if (!result || !result->IsValid(TLevel::PageArea) || !result->PageArea() || !result->Page()) return nullptr;
  return result;
}

// ---- the press ----

void TzaDiveDizuMouseDefaultState::HandleMouseDown(const TdxMouseEventArgs& AArgs) {
  // Exactly the left button: a press with left and right together is ignored.
  if (AArgs.Buttons != TdxMouseButtons{TdxMouseButton::mbLeft}) return;
  // The press may replace this state in the controller, and the code after the switch still uses
  // members.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  HandleMouseDownCore(AArgs.MousePos);
}

// The order of the tests is the behaviour: table edges and handles come before objects, objects
// before line selection, and modifier keys before plain text. It is also called again by
// BeginDragExistingSelection and DeactivateFloatingObject after they have changed the active
// story, so it must depend only on the point and the current state.
void TzaDiveDizuMouseDefaultState::HandleMouseDownCore(const TdxPoint& APoint) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(APoint);
  if (!hit) {
    // Without an ordinary hit, only floating objects can still react, found through the nearest
    // page. A press on a handle of the selection does nothing here.
    const std::unique_ptr<TzaDiveDizuHitTestResult> page = ActiveView().CalculateNearestPageHitTest(APoint, false);
    if (!page || ActiveView().SelectionLayout().CalculateHotZone(*page, ActiveView())) return;
    if (ShouldSelectFloatingObject(*page))
      SelectFloatingObject(*page, true, true);
    else if (ShouldDeactivateFloatingObject(*page))
      DeactivateFloatingObject(*page);
    return;
  }
  TdxEnhancedSelectionManager manager(&ActivePieceTable());
  if (HandleTableOrHotZoneMouseDown(*hit, manager)) return;
  if (ShouldSelectFloatingObject(*hit)) {
    SelectFloatingObject(*hit, true, true);
  } else if (manager.ShouldSelectEntireRow(*hit)) {
    // Tested before the Ctrl key, so a Ctrl press in this place replaces the selection instead of
    // adding a range.
    BeginLineSelection(*hit);
  } else if (ShouldStartMultiSelection()) {
    // Tested before Shift: Ctrl+Shift over a non-empty selection begins another range, while with
    // an empty selection ShouldStartMultiSelection fails and the same press extends to the cursor.
    BeginMultiSelection(*hit);
  } else if (ShouldExtendSelectionToCursor()) {
    // A hyperlink gets the press first; the selection is extended only when no link took it.
    if (!TryProcessHyperlinkClick(*hit)) ExtendSelectionToCursor(*hit);
  } else if (ShouldSelectPicture(*hit)) {
    if (!TryProcessHyperlinkClick(*hit)) SelectPicture(*hit);
  } else if (IsInActivePieceTable(*hit)) {
    // Reached only when no modifier, object, picture or table gesture claimed the press.
    BeginCharacterSelection(*hit);
  } else if (ShouldDeactivateFloatingObject(*hit)) {
    DeactivateFloatingObject(*hit);
  }
}

// The resize and rotate states of handles and table borders come with the object drags:
// until then such a press ends here, so that it does not also move the caret.
bool TzaDiveDizuMouseDefaultState::HandleTableOrHotZoneMouseDown(const TzaDiveDizuHitTestResult& AHit,
                                                                  TdxEnhancedSelectionManager& AManager) {
  // A handle uses up the press only while the control is editable; in a read-only control the
  // remaining tests still run.
  if (ActiveView().SelectionLayout().CalculateHotZone(AHit, ActiveView()) && GetInnerControl()->GetIsEditable())
    return true;
  if (AManager.ShouldResizeTableRow(*GetControl(), AHit, AManager.CalculateTableRowToResize(AHit))) return true;
  const std::unique_ptr<TdxVirtualTableColumn> column = AManager.CalculateTableCellsToResizeHorizontally(AHit);
  if (AManager.ShouldResizeTableCellsHorizontally(*GetControl(), AHit, column.get())) return true;
  // Resizing has been ruled out by now, so a press near a table border that could mean either is a
  // resize. The Begin methods return without selecting when the hit has no row or cell, and the
  // press still counts as handled.
  if (AManager.ShouldSelectEntireTableColumn(AHit)) {
    BeginTableColumnsSelectionState(AHit);
  } else if (AManager.ShouldSelectEntireTableRow(AHit)) {
    BeginTableRowsSelectionState(AHit);
  } else if (AManager.ShouldSelectEntireTableCell(AHit)) {
    BeginTableCellsSelectionState(AHit);
  } else {
    return false;
  }
  return true;
}

// ---- double and triple clicks ----

void TzaDiveDizuMouseDefaultState::HandleMouseDoubleClick(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  // Changing the active story takes precedence over selecting: a double click in another story's
  // area only switches to it, and selects no word.
  if (const std::unique_ptr<TzaDiveDizuHitTestResult> area = CalculateExactPageAreaHitTest(AArgs.MousePos)) {
    if (ShouldSwitchActivePieceTable(*area)) {
      TdxPageArea& pageArea = *area->PageArea();
      TdxChangeActivePieceTableCommand command(GetControl(), static_cast<TdxPieceTable*>(pageArea.GetPieceTable()),
                                               pageArea.Section(), area->Page()->PageIndex());
      command.Execute();
      return;
    }
  }
  // A second, ordinary hit test is needed because the exact one above is null for points beside
  // the page areas, where a double click can still select a paragraph.
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(AArgs.MousePos);
  if (hit && IsInActivePieceTable(*hit)) PerformEnhancedSelection(*hit);
}

// Each case takes a larger unit than a single press in the same place: a cell becomes its row, a
// line its paragraph, and a caret position its word. The cell test comes first, as in the press
// chain.
void TzaDiveDizuMouseDefaultState::PerformEnhancedSelection(const TzaDiveDizuHitTestResult& AHit) {
  TdxEnhancedSelectionManager manager(&ActivePieceTable());
  if (manager.ShouldSelectEntireTableCell(AHit))
    BeginTableRowsSelectionState(AHit);
  else if (manager.ShouldSelectEntireRow(AHit))
    BeginParagraphsSelection(AHit);
  else
    BeginWordsSelection(AHit);
}

// One unit further than the double click: a word grows to its paragraph, and a paragraph chosen
// beside the line grows to the whole document.
void TzaDiveDizuMouseDefaultState::HandleMouseTripleClick(const TdxMouseEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(AArgs.MousePos);
  if (!hit || !IsInActivePieceTable(*hit)) return;
  if (TdxEnhancedSelectionManager(&ActivePieceTable()).ShouldSelectEntireRow(*hit))
    TdxSelectAllCommand(GetControl()).Execute();
  else
    BeginParagraphsSelection(*hit);
}

// ---- the pointer ----

void TzaDiveDizuMouseDefaultState::HandleMouseMoveCore(const TdxMouseEventArgs& AArgs, const TdxPoint& APhysicalPoint,
                                                       const TzaDiveDizuHitTestResult* AHit) {
  TzaDiveDizuMouseCustomState::HandleMouseMoveCore(AArgs, APhysicalPoint, AHit);
  // The hand appears only while the modifier keys for following links are held; otherwise a link
  // gets the cursor computed for the hit.
  if (IsHyperlinkActive() && GetInnerControl()->IsHyperlinkModifierKeysPress()) {
    SetMouseCursor(TdxCursor::Of(TzaDiveDizuCursors::Hand()));
    return;
  }
  SetMouseCursor(TdxCursor::Of(GetInnerControl()->CreateMouseCursorCalculator()->Calculate(AHit, APhysicalPoint)));
}

bool TzaDiveDizuMouseDefaultState::IsHyperlinkActive() {
  const TdxField* field = GetController()->GetActiveObject();
  return field && ActivePieceTable().IsHyperlinkField(*field);
}

// ---- the context menu ----

bool TzaDiveDizuMouseDefaultState::HandlePopupMenu(const TdxMouseEventArgs& AArgs) {
  // Unlike the left press, this accepts other buttons held together with the right one. The result
  // is false without the right button or for a hit in another story, and true otherwise, even
  // where nothing was hit.
  if (!AArgs.Buttons.Contains(TdxMouseButton::mbRight)) return false;
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(AArgs.MousePos);
  if (!hit) return true;
  // While the active story is not a text box, any floating object under the pointer counts,
  // including one that ShouldSelectFloatingObject turned down. No drag is allowed, and an object
  // that is already selected is left as it is.
  if (ShouldSelectFloatingObject(*hit) || (hit->FloatingObjectBox() && !ActivePieceTable().GetIsTextBox())) {
    if (!IsFloatingObjectSelected(*hit)) SelectFloatingObject(*hit, false, true);
    return true;
  }
  if (!IsInActivePieceTable(*hit)) return false;
  // The character gives the finer position; the box stands in when the hit has none. With neither,
  // the selection stays unchanged.
  const TdxBox* box = hit->Character() ? static_cast<const TdxBox*>(hit->Character()) : hit->Box();
  // A right click inside the selection keeps it, so that the menu applies to the selected text;
  // outside, the caret moves to the click first.
  if (box && !IsMouseDownInSelection(box->GetFirstPosition(ActivePieceTable()).LogPosition())) {
    ClearMultiSelection();
    PlaceCaretToPhysicalPoint(AArgs.MousePos);
  }
  return true;
}

// ---- beginning selection gestures ----

void TzaDiveDizuMouseDefaultState::SwitchStateToDragState(const TzaDiveDizuHitTestResult& AHit,
                                                          std::shared_ptr<TzaDiveDizuMouseCustomState> ADragState) {
  // The drag state is not entered directly: the helper state holds it together with the press
  // point, and is set to cancel on a popup menu or a right button release.
  auto state = std::make_shared<TdxBeginMouseDragHelperState>(GetController(), AHit.PhysicalPoint(), std::move(ADragState));
  state->SetCancelOnPopupMenu(true);
  state->SetCancelOnRightMouseUp(true);
  GetController()->SwitchStateCore(state, AHit.PhysicalPoint());
}

void TzaDiveDizuMouseDefaultState::BeginCharacterSelection(const TzaDiveDizuHitTestResult& AHit) {
  // A press inside the selection may be the start of dragging it, so the selection must not be
  // cleared yet. Passing true asks for the reset at the release instead.
  if (ShouldBeginDragExistingSelection(AHit)) {
    BeginDragExistingSelection(AHit, true);
    return;
  }
  // Cleared here and not in the core method, because BeginMultiSelection shares that method and
  // has to keep the earlier ranges.
  ClearMultiSelection();
  BeginCharacterSelectionCore(AHit);
}

void TzaDiveDizuMouseDefaultState::BeginCharacterSelectionCore(const TzaDiveDizuHitTestResult& AHit) {
  // The state is switched before the caret command runs, so this object is no longer the
  // controller's current state for the second half of the method.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  auto characters = std::make_shared<TdxContinueSelectionByCharactersMouseHandlerState>(
      GetController(), TdxBoxAccessorKind::Character, AHit);
  GetController()->SwitchStateCore(std::make_shared<TdxBeginMouseDragHyperlinkClickHandleHelperState>(
                                       GetController(), AHit.PhysicalPoint(), characters),
                                   AHit.PhysicalPoint());
  TdxPlaceCaretToPhysicalPointCommand2 command(GetControl());
  command.SetPhysicalPoint(AHit.PhysicalPoint());
  command.SetSuppressClearOutdatedSelectionItems(true);
  command.ExecuteCore();
}

void TzaDiveDizuMouseDefaultState::BeginMultiSelection(const TzaDiveDizuHitTestResult& AHit) {
  // Ranges are added only within the active story; a Ctrl press in another one leaves the
  // selection alone.
  if (!IsInActivePieceTable(AHit)) return;
  Selection().BeginMultiSelection(&ActivePieceTable());
  BeginCharacterSelectionCore(AHit);
}

void TzaDiveDizuMouseDefaultState::BeginLineSelection(const TzaDiveDizuHitTestResult& AHit) {
  TdxSelectLineCommand command(GetControl());
  command.SetPhysicalPoint(AHit.PhysicalPoint());
  command.ExecuteCore();
  ClearMultiSelection();
  SwitchStateToDragState(
      AHit, std::make_shared<TdxContinueSelectionByLinesMouseHandlerState>(GetController(), TdxBoxAccessorKind::Row, AHit));
}

void TzaDiveDizuMouseDefaultState::BeginWordsSelection(const TzaDiveDizuHitTestResult& AHit) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  auto words = std::make_shared<TdxContinueSelectionByWordsMouseHandlerState>(GetController(),
                                                                              TdxBoxAccessorKind::Character, AHit);
  GetController()->SwitchStateCore(
      std::make_shared<TzaDiveDizuBeginMouseDragHelperState>(GetController(), AHit.PhysicalPoint(), words),
      AHit.PhysicalPoint());
  // The state for the drag is already in place; the word under the click is selected afterwards.
  // Without Ctrl, the word is found from the start of the current selection and not from the hit.
  TdxWordsDocumentModelIterator iterator(&ActivePieceTable());
  if (ShouldStartMultiSelection() && AHit.Character())
    ExtendMultiSelection(iterator, AHit.Character()->GetFirstPosition(ActivePieceTable()));
  else
    ExtendSelection(iterator);
}

void TzaDiveDizuMouseDefaultState::BeginParagraphsSelection(const TzaDiveDizuHitTestResult& AHit) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  auto paragraphs = std::make_shared<TdxContinueSelectionByParagraphsMouseHandlerState>(
      GetController(), TdxBoxAccessorKind::Character, AHit);
  GetController()->SwitchStateCore(
      std::make_shared<TzaDiveDizuBeginMouseDragHelperState>(GetController(), AHit.PhysicalPoint(), paragraphs),
      AHit.PhysicalPoint());
  // There is no Ctrl branch as there is for words: a paragraph gesture replaces the whole
  // selection.
  TdxParagraphsDocumentModelIterator iterator(&ActivePieceTable());
  ExtendSelection(iterator);
}

void TzaDiveDizuMouseDefaultState::BeginTableRowsSelectionState(const TzaDiveDizuHitTestResult& AHit) {
  if (!AHit.TableRow()) return;
  if (ShouldStartMultiSelection()) Selection().BeginMultiSelection(&ActivePieceTable());
  TdxTable& table = AHit.TableRow()->TableViewInfo().Table();
  TdxTableRow& row = AHit.TableRow()->Row();
  // With vertically merged cells the selection starts at the top of the group. If the first cell
  // of row 3 is merged with those of rows 1 and 2, startRowIndex is 1, and the drag state extends
  // from row 1 as well.
  const int32_t startRowIndex = table.GetFirstCellInVerticalMergingGroup(row.Cells().GetItem(0))->Row()->GetIndexInTable();
  TdxSelectTableRowCommand command(GetControl());
  command.SetRows(&table.Rows());
  // Start and end are the same row: the press selects one row, and the drag state gets its index
  // as the place to extend from.
  command.SetStartRowIndex(startRowIndex);
  command.SetEndRowIndex(startRowIndex);
  command.SetCanCalculateExecutionParameters(false);
  command.SetShouldEnsureCaretVisibleVerticallyAfterUpdate(false);
  command.Execute();
  SwitchStateToDragState(AHit, std::make_shared<TdxContinueSelectionByStartTableRowsMouseHandlerState>(
                                   GetController(), TdxBoxAccessorKind::Row, AHit, startRowIndex));
}

void TzaDiveDizuMouseDefaultState::BeginTableColumnsSelectionState(const TzaDiveDizuHitTestResult& AHit) {
  if (!AHit.TableCell()) return;
  if (ShouldStartMultiSelection()) Selection().BeginMultiSelection(&ActivePieceTable());
  TdxTableCell& cell = AHit.TableCell()->Cell();
  TdxTable& table = *cell.GetTable();
  // Start and end columns are read separately because a cell can span several. The drag state gets
  // only the start, together with the table's nesting level.
  const int32_t startColumnIndex = cell.GetStartColumnIndexConsiderRowGrid();
  TdxSelectTableColumnsCommand command(GetControl());
  command.SetRows(&table.Rows());
  command.SetStartColumnIndex(startColumnIndex);
  command.SetEndColumnIndex(cell.GetEndColumnIndexConsiderRowGrid());
  command.SetCanCalculateExecutionParameters(false);
  command.Execute();
  SwitchStateToDragState(AHit, std::make_shared<TdxContinueSelectionByTableColumnsMouseHandlerState>(
                                   GetController(), TdxBoxAccessorKind::Box, AHit, startColumnIndex, table.NestedLevel()));
}

void TzaDiveDizuMouseDefaultState::BeginTableCellsSelectionState(const TzaDiveDizuHitTestResult& AHit) {
  if (!AHit.TableCell()) return;
  if (ShouldStartMultiSelection()) Selection().BeginMultiSelection(&ActivePieceTable());
  TdxSelectTableCellCommand command(GetControl());
  command.SetCell(&AHit.TableCell()->Cell());
  command.SetShouldEnsureCaretVisibleVerticallyBeforeUpdate(false);
  command.SetShouldEnsureCaretVisibleVerticallyAfterUpdate(false);
  command.Execute();
  SwitchStateToDragState(AHit, std::make_shared<TdxContinueSelectionByStartTableCellsMouseHandlerState>(
                                   GetController(), TdxBoxAccessorKind::Box, AHit));
}

// The content drag states come later: a drag from the selection then ends the gesture,
// a release without one still places the caret.
void TzaDiveDizuMouseDefaultState::BeginDragExistingSelection(const TzaDiveDizuHitTestResult& AHit,
                                                              bool AResetSelectionOnMouseUp) {
  // The hit was taken while the text box was active and no longer applies, so the whole press is
  // run again from its point.
  if (GetController()->DeactivateTextBoxPieceTableIfNeed(&ActivePieceTable(), AHit)) {
    HandleMouseDownCore(AHit.PhysicalPoint());
    return;
  }
  if (!GetControl()->UseStandardDragDropMode()) {
    // Outside the standard drag mode both dragging and dropping must be allowed. If either is not,
    // the method returns without switching state, and the selection stays.
    const TzaDiveDizuBehaviorOptions& behavior = *GetInnerControl()->GetOptions()->GetBehavior();
    if (!behavior.DragAllowed() || !behavior.DropAllowed()) return;
  }
  auto state = std::make_shared<TdxBeginContentDragHelperState>(GetController(), AHit.PhysicalPoint(), nullptr);
  // True for a press on selected text, where a plain release should drop the selection; false for
  // floating objects and pictures, which stay selected after the click.
  state->SetResetSelectionOnMouseUp(AResetSelectionOnMouseUp);
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  GetController()->SwitchStateCore(state, AHit.PhysicalPoint());
}

// ---- floating objects and pictures ----

void TzaDiveDizuMouseDefaultState::SelectFloatingObject(const TzaDiveDizuHitTestResult& AHit, bool AAllowDrag,
                                                        bool AAllowActivate) {
  // The hit must have a floating object box; each caller checks this first.
  const TdxFloatingObjectBox& box = *AHit.FloatingObjectBox();
  TdxPieceTable& anchorPieceTable = AnchorPieceTableOf(box);
  // SetSelection works on the active story, so the anchor's story has to be made active before the
  // anchor position means anything.
  if (&anchorPieceTable != &ActivePieceTable()) GetController()->ChangeActivePieceTable(&anchorPieceTable, &AHit);
  const int32_t anchor = AnchorLogPositionOf(box);
  // An object takes up one position in its anchor's story: an anchor at 57 gives the selection 57
  // to 58.
  SetSelection(anchor, anchor + 1, true);
  // ShouldActivateFloatingObjectTextBox has already established that the content is a text box,
  // which the dereference relies on. Once the text box is active the press is finished, and no
  // drag of the object begins.
  if (AAllowActivate && ShouldActivateFloatingObjectTextBox(AHit) && ActivateFloatingObjectTextBox(*TextBoxPieceTableOf(box), AHit))
    return;
  if (AAllowDrag && ShouldBeginDragExistingSelection(AHit)) BeginDragExistingSelection(AHit, false);
}

bool TzaDiveDizuMouseDefaultState::ActivateFloatingObjectTextBox(TdxPieceTable& ATextBox,
                                                                 const TzaDiveDizuHitTestResult& AHit) {
  GetController()->ControlBeginUpdate();
  const TdxFinally endUpdate([&] { GetController()->ControlEndUpdate(); });
  // The story changes before the caret is placed, so that the point is resolved inside the text
  // box. Both steps lie in one control update.
  GetController()->ChangeActivePieceTable(&ATextBox, &AHit);
  ClearMultiSelection();
  PlaceCaretToPhysicalPoint(AHit.PhysicalPoint());
  return true;
}

void TzaDiveDizuMouseDefaultState::DeactivateFloatingObject(const TzaDiveDizuHitTestResult& AHit) {
  if (const TdxFloatingObjectBox* box = AHit.FloatingObjectBox()) {
    // The press fell on an object of another story, which is selected, or entered if it is a text
    // box, without a drag. An object anchored in the active story needs nothing.
    if (&AnchorPieceTableOf(*box) != &ActivePieceTable()) SelectFloatingObject(AHit, false, true);
    return;
  }
  {
    GetController()->ControlBeginUpdate();
    const TdxFinally endUpdate([&] { GetController()->ControlEndUpdate(); });
    // The way out of a text box leads through its anchor run to the story that contains the
    // anchor.
    const auto* textBox = dynamic_cast<const TdxTextBoxContentType*>(ActivePieceTable().ContentType());
    TdxPieceTable* anchorPieceTable =
        textBox && textBox->AnchorRun() ? static_cast<TdxPieceTable*>(textBox->AnchorRun()->GetPieceTable()) : nullptr;
    GetController()->ChangeActivePieceTable(anchorPieceTable, nullptr);
    ClearMultiSelection();
    PlaceCaretToPhysicalPoint(AHit.PhysicalPoint());
  }
  // The inner block has ended the control update by now. Running the press again in the new story
  // lets one click both leave the text box and begin a selection or select an object there.
  HandleMouseDownCore(AHit.PhysicalPoint());
}

void TzaDiveDizuMouseDefaultState::SelectPicture(const TzaDiveDizuHitTestResult& AHit) {
  // Like a floating object, an inline picture takes up one position. ShouldSelectPicture has
  // checked that the hit has a box.
  const int32_t start = AHit.Box()->GetFirstPosition(ActivePieceTable()).LogPosition();
  SetSelection(start, start + 1, true);
  if (ShouldBeginDragExistingSelection(AHit)) BeginDragExistingSelection(AHit, false);
}

// ---- the selection ----

void TzaDiveDizuMouseDefaultState::ExtendSelectionToCursor(const TzaDiveDizuHitTestResult& AHit) {
  if (!IsInActivePieceTable(AHit)) return;
  TdxExtendSelectionToPhysicalPointCommand command(GetControl());
  command.SetPhysicalPoint(AHit.PhysicalPoint());
  command.ExecuteCore();
}

// Grows the selection's start to the whole element around it. For an element from 5 to 12 and a
// start at 8, MoveBack gives 5 and MoveForward gives 12. A start at 5 is kept as it is, since
// moving back from there would take in the element before.
void TzaDiveDizuMouseDefaultState::ExtendSelection(TdxPieceTableIterator& AIterator) {
  const TdxDocumentModelPosition position = Selection().GetInterval().Start();
  const TdxDocumentModelPosition start = AIterator.IsNewElement(position) ? position : AIterator.MoveBack(position);
  SetSelection(start.LogPosition(), AIterator.MoveForward(position).LogPosition(), true);
}

void TzaDiveDizuMouseDefaultState::ExtendMultiSelection(TdxPieceTableIterator& AIterator,
                                                        const TdxDocumentModelPosition& APosition) {
  // The same growth as in ExtendSelection, but from the clicked position and as a further range:
  // the selection's own start belongs to an earlier range here.
  Selection().BeginMultiSelection(&ActivePieceTable());
  const TdxDocumentModelPosition start = AIterator.IsNewElement(APosition) ? APosition : AIterator.MoveBack(APosition);
  SetSelection(start.LogPosition(), AIterator.MoveForward(APosition).LogPosition(), false);
}

// AStart and AEnd are positions in the active story and may come in either order.
// AClearMultiSelection decides whether the earlier ranges are dropped or the new interval is set
// beside them.
void TzaDiveDizuMouseDefaultState::SetSelection(int32_t AStart, int32_t AEnd, bool AClearMultiSelection) {
  TdxDocumentModel& model = DocumentModel();
  TdxSelection& selection = Selection();
  TdxPieceTable& pieceTable = ActivePieceTable();
  model.BeginUpdate();
  // The guards are destroyed in reverse order, so the selection's update ends inside the model's,
  // after the redraw below has been requested.
  const TdxFinally endModelUpdate([&] { model.EndUpdate(); });
  selection.BeginUpdate();
  const TdxFinally endSelectionUpdate([&] { selection.EndUpdate(); });
  if (AClearMultiSelection) {
    selection.ClearMultiSelection();
    selection.SetStart(AStart);
    selection.SetEnd(AEnd);
  } else {
    selection.SetInterval(AStart, AEnd);
  }
  selection.SetStartCell(AStart);
  TdxFieldIsSelectValidator(&pieceTable).ValidateSelection(selection);
  // FindRunInfo takes a first position and a length, so a backward selection is turned round: 12
  // to 5 becomes position 5 with length 7. The redraw is then limited to the runs in that range.
  const int32_t from = std::min(AStart, AEnd);
  const std::unique_ptr<TdxRunInfo> range = pieceTable.FindRunInfo(from, std::max(AStart, AEnd) - from);
  using A = TdxDocumentModelChangeAction;
  pieceTable.ApplyChangesCore({A::Redraw, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting, A::ResetRuler},
                              range->Start().RunIndex(), range->End().RunIndex());
}

void TzaDiveDizuMouseDefaultState::PlaceCaretToPhysicalPoint(const TdxPoint& APoint) {
  TdxPlaceCaretToPhysicalPointCommand2 command(GetControl());
  command.SetPhysicalPoint(APoint);
  command.ExecuteCore();
}

void TzaDiveDizuMouseDefaultState::ClearMultiSelection() { Selection().ClearMultiSelection(); }

bool TzaDiveDizuMouseDefaultState::TryProcessHyperlinkClick(const TzaDiveDizuHitTestResult& AHit) {
  // The handler's own button check and hit test are bypassed, because the press has already been
  // through both.
  return TdxHyperlinkMouseClickHandler(GetControl()).TryProcessHyperlinkClick(AHit);
}

// ---- predicates ----

bool TzaDiveDizuMouseDefaultState::IsInActivePieceTable(const TzaDiveDizuHitTestResult& AHit) const {
  return AHit.GetPieceTable() == &ActivePieceTable();
}

bool TzaDiveDizuMouseDefaultState::ShouldSelectFloatingObject(const TzaDiveDizuHitTestResult& AHit) {
  // Inline pictures can also arrive with a floating object box; they are left to
  // ShouldSelectPicture.
  if (!AHit.IsValid(TLevel::Page) || !AHit.FloatingObjectBox() || GetController()->IsInlinePictureBoxHit(AHit)) return false;
  const TdxFloatingObjectBox& box = *AHit.FloatingObjectBox();
  // An object anchored in the active story is selected wherever it is hit. For other stories the
  // selection manager decides by the exact point.
  if (box.PieceTable() == &ActivePieceTable()) return true;
  return TdxEnhancedSelectionManager(&ActivePieceTable()).ShouldSelectFloatingObject(box, AHit.LogicalPoint());
}

// Answers whether a press leaves the active text box: it fell on no object, or on one anchored in
// a different story. In the press chain, hits in the text box's own text never get this far,
// because IsInActivePieceTable catches them first.
bool TzaDiveDizuMouseDefaultState::ShouldDeactivateFloatingObject(const TzaDiveDizuHitTestResult& AHit) {
  if (!AHit.IsValid(TLevel::Page) || !ActivePieceTable().GetIsTextBox()) return false;
  const TdxFloatingObjectBox* box = AHit.FloatingObjectBox();
  return !box || box->PieceTable() != &ActivePieceTable();
}

bool TzaDiveDizuMouseDefaultState::ShouldSelectPicture(const TzaDiveDizuHitTestResult& AHit) {
  if (!IsInActivePieceTable(AHit) || !AHit.IsValid(TLevel::Box)) return false;
  // A hit test can answer with a box near the point, so one exact match is required; otherwise a
  // press beside a picture would select it.
  if (!AHit.Accuracy().Contains(TdxHitTestAccuracy::ExactBox) && !AHit.Accuracy().Contains(TdxHitTestAccuracy::ExactCharacter))
    return false;
  return dynamic_cast<const TdxInlinePictureBox*>(AHit.Box()) != nullptr;
}

bool TzaDiveDizuMouseDefaultState::ShouldStartMultiSelection() {
  // With nothing selected there is no range to keep, so Ctrl alone does not start a multiple
  // selection.
  return IsModifierKeyDown(TShiftStateItem::Ctrl) && Selection().GetLength() > 0;
}

bool TzaDiveDizuMouseDefaultState::ShouldExtendSelectionToCursor() { return IsModifierKeyDown(TShiftStateItem::Shift); }

bool TzaDiveDizuMouseDefaultState::ShouldBeginDragExistingSelection(const TzaDiveDizuHitTestResult& AHit) {
  TdxPieceTable& pieceTable = ActivePieceTable();
  // The position is that of the thing hit, in falling priority: the object's anchor, the start of
  // an inline picture, the character, then the box. It stays at -1 when the hit has none of them,
  // and no drag begins.
  int32_t position = -1;
  // Inside an active text box the object's anchor belongs to another story, so its position could
  // not be compared with the selection there.
  if (AHit.FloatingObjectBox() && !pieceTable.GetIsTextBox())
    position = AnchorLogPositionOf(*AHit.FloatingObjectBox());
  else if (AHit.Character() && AHit.Box() && dynamic_cast<const TdxInlinePictureBox*>(AHit.Box()))
    position = AHit.Box()->GetFirstPosition(pieceTable).LogPosition();
  else if (AHit.Character())
    position = AHit.Character()->GetFirstPosition(pieceTable).LogPosition();
  else if (AHit.Box())
    position = AHit.Box()->GetFirstPosition(pieceTable).LogPosition();
  if (position < 0) return false;
  return ActiveView().SelectionLayout().HitTest(position, AHit.LogicalPoint());
}

bool TzaDiveDizuMouseDefaultState::ShouldActivateFloatingObjectTextBox(const TzaDiveDizuHitTestResult& AHit) {
  const TdxFloatingObjectBox* box = AHit.FloatingObjectBox();
  if (!box || !TextBoxContentOf(*box) || !box->DocumentLayout()) return false;
  // Where the manager would take the press as selecting the object itself, its text is not
  // entered; elsewhere on the box it is.
  return !TdxEnhancedSelectionManager(&ActivePieceTable()).ShouldSelectFloatingObject(*box, AHit.LogicalPoint());
}

bool TzaDiveDizuMouseDefaultState::ShouldSwitchActivePieceTable(const TzaDiveDizuHitTestResult& AHit) {
  // The hit must have a page area, which CalculateExactPageAreaHitTest guarantees for its results.
  if (AHit.PageArea()->GetPieceTable() == &ActivePieceTable()) return false;
  if (const TdxFloatingObjectBox* box = AHit.FloatingObjectBox()) {
    // A floating object under the pointer settles the question alone: only a text box whose story
    // is not yet active allows the switch, in any view type.
    TdxPieceTable* textBox = TextBoxPieceTableOf(*box);
    return textBox && textBox != &ActivePieceTable();
  }
  // Without an object, areas of other stories can be entered by double click only in the print
  // layout view.
  return GetInnerControl()->GetActiveViewType() == TzaDiveDizuViewType::PrintLayout;
}

bool TzaDiveDizuMouseDefaultState::IsFloatingObjectSelected(const TzaDiveDizuHitTestResult& AHit) {
  const TdxFloatingObjectBox& box = *AHit.FloatingObjectBox();
  const int32_t anchor = AnchorLogPositionOf(box);
  // The selection must cover the anchor and nothing more: with the anchor at 57, only 57 to 58
  // matches, and a longer text selection containing the object does not.
  return box.PieceTable() == &ActivePieceTable() && Selection().GetNormalizedStart() == anchor &&
         Selection().GetNormalizedEnd() == anchor + 1;
}

bool TzaDiveDizuMouseDefaultState::IsMouseDownInSelection(int32_t ALogPosition) {
  const TdxSelection& selection = Selection();
  for (int32_t i = 0; i < selection.GetItemCount(); ++i) {
    const TdxSelectionItem& item = *selection.GetItem(i);
    // Both ends count as inside: for an item from 5 to 12, a click at position 12 still keeps the
    // selection.
    if (item.GetNormalizedStart() <= ALogPosition && ALogPosition <= item.GetNormalizedEnd()) return true;
  }
  return false;
}
