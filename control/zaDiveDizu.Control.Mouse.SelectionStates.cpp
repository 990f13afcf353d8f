/*
 * While the mouse button is held, these states stretch the selection from the pressed spot to the
 * pointer, and on release they hand control back to the default state. Each move or wheel turn
 * goes to ContinueSelection, which either runs the extend command built by the state's own factory
 * method or replaces the state with one of another granularity, depending on the table cell under
 * the pointer compared with the start cell. A sibling state carries the gesture on, so a drag can
 * pass from characters to cells or rows and back. The hit of the press is shared by all these
 * steps and is taken again after a layout reset.
 */
#include "control/zaDiveDizu.Control.Mouse.SelectionStates.h"

#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.SelectedCells.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

int32_t NestingLevelOf(const TdxTableCell& ACell) { return ACell.GetTable()->NestedLevel(); }

}  // namespace

// ---- the anchor hit ----

TdxBox* TdxBoxAccessor::GetBox(const TzaDiveDizuHitTestResult& AHitTestResult, TdxBoxAccessorKind AKind) {
  // Box leaves the switch instead of returning inside it, so the function also has a result for a
  // value outside the listed kinds.
  switch (AKind) {
    case TdxBoxAccessorKind::Row:
      return AHitTestResult.Row();
    case TdxBoxAccessorKind::Character:
      return AHitTestResult.Character();
    case TdxBoxAccessorKind::Box:
      break;
  }
  return AHitTestResult.Box();
}

// A gesture outlives the event that started it, so the state keeps this copy and not the caller's
// object. The floating object box is carried over by a step of its own after CopyFrom.
std::unique_ptr<TzaDiveDizuHitTestResult> CloneHitTestResult(const TzaDiveDizuHitTestResult& ASource) {
  auto result = std::make_unique<TzaDiveDizuHitTestResult>(ASource.DocumentLayout(), ASource.GetPieceTable());
  result->CopyFrom(ASource);
  result->SetFloatingObjectBox(ASource.FloatingObjectBox());
  return result;
}

// ---- the end-of-update subscription ----

void TdxEndDocumentUpdateSubscription::Subscribe(TzaDiveDizuMouseCustomState& AState, THandler AHandler) {
  // The state must already be owned by a shared_ptr here. In a constructor weak_from_this gives an
  // empty pointer and the handler would never run, which is why subscribing belongs in Start. The
  // weak pointer also keeps the model's event from prolonging the state's life.
  const std::weak_ptr<TzaDiveDizuMouseCustomState> weak = AState.weak_from_this();
  FToken = AState.GetDocumentModel()->OnEndDocumentUpdate().Add(
      [weak, handler = std::move(AHandler)](void*, const TdxEventArgs& AArgs) {
        // The locked pointer holds the state for the whole call, since the handler may switch the
        // controller to another state and so drop the controller's reference.
        if (const std::shared_ptr<TzaDiveDizuMouseCustomState> self = weak.lock())
          handler(*self, static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs));
      });
  FSubscribed = true;
}

// For gestures that cannot go on with a new layout. IsFinished is checked first, because a state
// that has already ended must not push its successor out of the controller.
void TdxEndDocumentUpdateSubscription::CancelOnLayoutReset(TzaDiveDizuMouseCustomState& AState) {
  Subscribe(AState, [](TzaDiveDizuMouseCustomState& AGesture, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
    if (!AGesture.IsFinished() && ResetsLayout(AGesture, AArgs)) AGesture.GetController()->SwitchToDefaultState();
  });
}

// May be called repeatedly or without a subscription; the flag makes the further calls do nothing.
// One token is stored, so an object serves one subscription at a time.
void TdxEndDocumentUpdateSubscription::Unsubscribe(const TzaDiveDizuMouseCustomState& AState) {
  if (!FSubscribed) return;
  AState.GetDocumentModel()->OnEndDocumentUpdate().Remove(FToken);
  FSubscribed = false;
}

// The view translates the update's change actions into a reset type, and every type except None
// counts. Without an active view the answer is false.
bool TdxEndDocumentUpdateSubscription::ResetsLayout(const TzaDiveDizuMouseCustomState& AState,
                                                    const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  const TzaDiveDizuView* view = AState.GetController()->GetActiveView();
  return view && view->CalculateDocumentLayoutResetType(AArgs.DeferredChanges()->ChangeActions()) !=
                     TdxDocumentLayoutResetType::None;
}

// ---- the base ----

TdxContinueSelectionByRangesMouseHandlerState::TdxContinueSelectionByRangesMouseHandlerState(
    TzaDiveDizuMouseController* AController, TdxBoxAccessorKind AInitialBoxAccessor,
    const TzaDiveDizuHitTestResult& AInitialHitTestResult)
    : TzaDiveDizuMouseCustomState(AController),
      FInitialHitTestResult(CloneHitTestResult(AInitialHitTestResult)),
      FInitialBoxAccessor(AInitialBoxAccessor) {
  // Runs in the body because it reads the cloned hit and the accessor kind, which must be
  // initialized by then. The cell is found once, from the press, and a later refresh of the hit
  // does not look it up again.
  FStartCell = CalculateStartCell();
}

TdxContinueSelectionByRangesMouseHandlerState::~TdxContinueSelectionByRangesMouseHandlerState() = default;

TdxPieceTable& TdxContinueSelectionByRangesMouseHandlerState::ActivePieceTable() const {
  return *GetController()->GetDocumentModel()->GetActivePieceTable();
}

// The cell is that of the paragraph where the pressed box begins. Null means that the press gave
// no box or that the paragraph lies in no table; the states read both as a gesture begun outside
// tables.
TdxTableCell* TdxContinueSelectionByRangesMouseHandlerState::CalculateStartCell() {
  const TdxBox* box = GetInitialBox();
  if (!box) return nullptr;
  TdxPieceTable& pieceTable = ActivePieceTable();
  return pieceTable.GetTableCellsManager().GetCell(box->GetFirstPosition(pieceTable).ParagraphIndex());
}

void TdxContinueSelectionByRangesMouseHandlerState::Start() {
  TzaDiveDizuMouseCustomState::Start();
  // The downcast holds because the subscription hands back the very state it was given, which is
  // this one.
  FEndUpdate.Subscribe(*this, [](TzaDiveDizuMouseCustomState& AState, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
    static_cast<TdxContinueSelectionByRangesMouseHandlerState&>(AState).HandleEndDocumentUpdate(AArgs);
  });
}

void TdxContinueSelectionByRangesMouseHandlerState::Finish() {
  TzaDiveDizuMouseCustomState::Finish();
  FEndUpdate.Unsubscribe(*this);
}

// Marks the hit as stale and leaves the new hit test to the next reader, so several updates
// between two mouse moves cost one hit test.
void TdxContinueSelectionByRangesMouseHandlerState::HandleEndDocumentUpdate(
    const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  if (TdxEndDocumentUpdateSubscription::ResetsLayout(*this, AArgs)) FIsInvalidInitialHitTestResult = true;
}

// After a layout reset the press's physical point is hit again, once the visible area has been
// formatted, because the hit is made against that layout. The refresh replaces the stored object,
// so neither the returned reference nor a box taken from it should be kept across document
// updates.
TzaDiveDizuHitTestResult& TdxContinueSelectionByRangesMouseHandlerState::GetInitialHitTestResult() {
  if (FIsInvalidInitialHitTestResult) {
    GetController()->GetActiveView()->EnforceFormattingCompleteForVisibleArea();
    if (std::unique_ptr<TzaDiveDizuHitTestResult> fresh = GetHitTestResult(FInitialHitTestResult->PhysicalPoint()))
      FInitialHitTestResult = std::move(fresh);
    FIsInvalidInitialHitTestResult = false;
  }
  return *FInitialHitTestResult;
}

TdxBox* TdxContinueSelectionByRangesMouseHandlerState::GetInitialBox() {
  return TdxBoxAccessor::GetBox(GetInitialHitTestResult(), FInitialBoxAccessor);
}

std::unique_ptr<TzaDiveDizuHitTestResult> TdxContinueSelectionByRangesMouseHandlerState::GetHitTestResult(
    const TdxPoint& APoint) {
  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&ActivePieceTable());
  request.PhysicalPoint = APoint;
  request.DetailsLevel = TdxDocumentLayoutDetailsLevel::Character;
  return GetController()->GetActiveView()->HitTestCore(request, false);
}

// Returns -1 when the point gives no valid hit down to the character; callers must test for it
// before asking the cells manager.
int32_t TdxContinueSelectionByRangesMouseHandlerState::GetParagraph(const TdxPoint& APoint) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = GetHitTestResult(APoint);
  if (!hit || !hit->IsValid(TdxDocumentLayoutDetailsLevel::Character)) return -1;
  return hit->Character()->GetFirstPosition(*hit->GetPieceTable()).ParagraphIndex();
}

TdxTableCell* TdxContinueSelectionByRangesMouseHandlerState::GetCurrentCell(const TdxPoint& APoint) {
  const int32_t paragraph = GetParagraph(APoint);
  return paragraph < 0 ? nullptr : ActivePieceTable().GetTableCellsManager().GetCell(paragraph);
}

// The cell's first paragraph stands for the cell in the lookup. For a start cell at level 1 and a
// requested level 0, this gives the outer cell around it.
TdxTableCell* TdxContinueSelectionByRangesMouseHandlerState::CellAtNestingLevel(TdxTableCell& ACell,
                                                                               int32_t ANestingLevel) const {
  return ActivePieceTable().GetTableCellsManager().GetCellByNestingLevel(ACell.StartParagraphIndex(), ANestingLevel);
}

// True when the pointer is in another cell of the start cell's table. The pointer's cell is first
// looked up at the start cell's level, so a nested table counts as the cell that holds it: with
// the start in cell A at level 0, a pointer in a level 1 table inside neighbour B compares B with
// A and gives true, while a nested table inside A compares A with itself and gives false.
bool TdxContinueSelectionByRangesMouseHandlerState::NeedSwitchStateToTableCellsMouseHandlerState(const TdxPoint& APoint) {
  if (!FStartCell) return false;
  const int32_t paragraph = GetParagraph(APoint);
  if (paragraph < 0 || !ActivePieceTable().GetTableCellsManager().GetCell(paragraph)) return false;
  const int32_t level = NestingLevelOf(*FStartCell);
  TdxTableCell* current = ActivePieceTable().GetTableCellsManager().GetCellByNestingLevel(paragraph, level);
  if (!current) return false;
  TdxTableCell* start = FStartCell;
  // The lookup may answer with a cell of another level than asked. With the start at level 1 and
  // the pointer in a level 0 cell, the start is raised to the level 0 cell around it, so that both
  // sides of the comparison belong to the same depth.
  if (NestingLevelOf(*current) != level) start = CellAtNestingLevel(*FStartCell, NestingLevelOf(*current));
  return start && current != start && current->GetTable() == start->GetTable();
}

void TdxContinueSelectionByRangesMouseHandlerState::SwitchTo(
    std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> ANewState, const TdxPoint& APoint) {
  // The controller may release its last reference to this state during the switch, while this
  // method and its callers are still running; the local pointer keeps the object alive until the
  // switch returns.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  GetController()->SwitchStateCore(std::move(ANewState), APoint);
}

// The common step of all granularities: the derived state chooses the command, and the anchor box
// and pointer are set before it runs. GetInitialBox is asked anew each time, so the box comes from
// the current layout.
void TdxContinueSelectionByRangesMouseHandlerState::ExtendSelection(const TdxPoint& APoint) {
  const std::unique_ptr<TdxExtendSelectionByRangesCommandBase> command = CreateExtendSelectionCommand();
  command->SetSuppressClearOutdatedSelectionItems(true);
  command->SetInitialBox(GetInitialBox());
  command->SetPhysicalPoint(APoint);
  command->Execute();
}

void TdxContinueSelectionByRangesMouseHandlerState::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  ExtendSelection(AArgs.MousePos);
}

TCursor TdxContinueSelectionByRangesMouseHandlerState::CalculateCursor(const TdxMouseEventArgs& AArgs) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = GetHitTestResult(AArgs.MousePos);
  return GetController()->GetInnerControl()->CreateMouseCursorCalculator()->Calculate(hit.get(), AArgs.MousePos);
}

void TdxContinueSelectionByRangesMouseHandlerState::HandleMouseMove(const TdxMouseEventArgs& AArgs) {
  // ContinueSelection may replace this state, yet the cursor is still worked out on this object
  // afterwards. Without the extra reference that call could reach a destroyed state.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  ContinueSelection(AArgs);
  SetMouseCursor(TdxCursor::Of(CalculateCursor(AArgs)));
}

// The moves have already applied the selection, so the release writes nothing and just ends the
// gesture.
void TdxContinueSelectionByRangesMouseHandlerState::HandleMouseUp(const TdxMouseEventArgs&) {
  GetController()->SwitchToDefaultState();
}

// A wheel event carries a pointer position too, so it takes the same path as a move, including a
// possible change of state.
void TdxContinueSelectionByRangesMouseHandlerState::HandleMouseWheel(const TdxMouseEventArgs& AArgs) {
  ContinueSelection(AArgs);
}

// ---- characters, words, paragraphs, lines ----

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByCharactersMouseHandlerState::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByCharactersCommand>(GetControl());
}

void TdxContinueSelectionByCharactersMouseHandlerState::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  const TdxPoint& point = AArgs.MousePos;
  // Another cell of the start's table is tested first and turns the drag into a cell selection.
  // Next comes a pointer that entered a table from outside or went deeper, which selects rows.
  // Everything else, including a pointer that left the table, extends by characters.
  if (NeedSwitchStateToTableCellsMouseHandlerState(point)) {
    TdxTableCell* current = GetCurrentCell(point);
    auto cells = CreateSibling<TdxContinueSelectionByTableCellsMouseHandlerState>();
    // The cell under the pointer exists here, as the test above requires one. The start is taken
    // at that cell's level: a press at level 1 with the pointer in a level 0 cell starts the cell
    // selection from the outer cell. It must be set before the switch, because the cells state
    // extends from it.
    cells->SetStartCell(CellAtNestingLevel(*StartCell(), NestingLevelOf(*current)));
    SwitchTo(cells, point);
    return;
  }
  TdxTableCell* current = GetCurrentCell(point);
  if (current && (!StartCell() || NestingLevelOf(*current) > NestingLevelOf(*StartCell()))) {
    const std::unique_ptr<TzaDiveDizuHitTestResult> hit = GetHitTestResult(point);
    // Unless the pointer is exactly on a table row, this move changes nothing and the selection
    // stays as the last one left it.
    if (!hit || !hit->Accuracy().Contains(TdxHitTestAccuracy::ExactTableRow) || !hit->TableRow()) return;
    // A drag that began outside tables selects rows of the outermost table, level 0, however deep
    // the pointer is. One that began in a cell uses the level of the row that was hit.
    const int32_t level = StartCell() ? hit->TableRow()->TableViewInfo().Table().NestedLevel() : 0;
    SwitchTo(CreateSibling<TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState>(level), point);
    return;
  }
  ExtendSelection(point);
}

void TdxContinueSelectionByWordsAndParagraphsMouseHandlerStateBase::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  const TdxPoint& point = AArgs.MousePos;
  TdxTableCell* current = GetCurrentCell(point);
  // Outside tables and within the start cell the selection grows by the state's own unit. A
  // different nesting level, deeper or shallower, or a start outside tables leads to rows, and
  // another cell of the same level leads to cells.
  if (!current) {
    ExtendSelection(point);
  } else if (!StartCell() || NestingLevelOf(*current) != NestingLevelOf(*StartCell())) {
    const std::unique_ptr<TzaDiveDizuHitTestResult> hit = GetHitTestResult(point);
    // Without a row in the hit, the level of the cell under the pointer serves instead.
    const int32_t level = hit && hit->TableRow() ? hit->TableRow()->TableViewInfo().Table().NestedLevel()
                                                 : NestingLevelOf(*current);
    SwitchTo(GetNewMouseHandlerState(level), point);
  } else if (current != StartCell()) {
    SwitchTo(CreateSibling<TdxContinueSelectionByTableCellsMouseHandlerState>(), point);
  } else {
    ExtendSelection(point);
  }
}

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByWordsMouseHandlerState::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByWordsCommand>(GetControl());
}

std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState>
TdxContinueSelectionByWordsMouseHandlerState::GetNewMouseHandlerState(int32_t ANestingLevel) {
  // This rows state leads back to words when the pointer leaves the rows, so the drag keeps the
  // unit it began with. The paragraphs state has a counterpart of its own.
  return CreateSibling<TdxContinueSelectionByTableRowsAfterWordsMouseHandlerState>(ANestingLevel);
}

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByParagraphsMouseHandlerState::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByParagraphsCommand>(GetControl());
}

std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState>
TdxContinueSelectionByParagraphsMouseHandlerState::GetNewMouseHandlerState(int32_t ANestingLevel) {
  return CreateSibling<TdxContinueSelectionByTableRowsAfterParagraphsMouseHandlerState>(ANestingLevel);
}

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByLinesMouseHandlerState::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByLinesCommand>(GetControl());
}

TCursor TdxContinueSelectionByLinesMouseHandlerState::CalculateCursor(const TdxMouseEventArgs&) {
  return TzaDiveDizuCursors::SelectRow();
}

void TdxContinueSelectionByLinesMouseHandlerState::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  const TdxPoint& point = AArgs.MousePos;
  if (StartCell()) ExtendSelection(point);
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = GetHitTestResult(point);
  // Any table row under the pointer hands the drag to the rows state, at the level of that row's
  // own table.
  if (hit && hit->TableRow()) {
    const int32_t level = hit->TableRow()->TableViewInfo().Table().NestedLevel();
    SwitchTo(CreateSibling<TdxContinueSelectionByTableRowsAfterRowMouseHandlerState>(level), point);
    return;
  }
  ExtendSelection(point);
}

// ---- table rows ----

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByTableRowsMouseHandlerStateBase::CreateExtendSelectionCommand() {
  auto command = std::make_unique<TdxExtendSelectionByTableRowsCommand>(GetControl(), FNestingLevel);
  const TdxSelection& selection = *GetController()->GetDocumentModel()->GetSelection();
  const TdxBox* box = GetInitialBox();
  // The anchor is the pressed box's position, or the selection's start if there is no box. The
  // next line overrides both when the gesture began in a cell and a table selection exists, as
  // that structure remembers where the selection originally started.
  int32_t start = box ? box->GetFirstPosition(ActivePieceTable()).LogPosition() : selection.GetNormalizedStart();
  if (StartCell() && selection.TableSelectionStructure()) start = selection.TableSelectionStructure()->OriginalStartLogPosition();
  command->SetStartLogPosition(start);
  command->SetEndLogPosition(selection.GetNormalizedEnd());
  return command;
}

TCursor TdxContinueSelectionByTableRowsMouseHandlerStateBase::CalculateCursor(const TdxMouseEventArgs&) {
  return TzaDiveDizuCursors::SelectRow();
}

// Row selection here is for a table the pointer came into from elsewhere. It ends when the pointer
// is in no cell or back in the start cell's table; with no start cell, any cell keeps it going.
bool TdxContinueSelectionByTableRowsMouseHandlerStateBase::NeedSwitchState(const TdxPoint& APoint) {
  TdxTableCell* current = GetCurrentCell(APoint);
  return !current || (StartCell() && StartCell()->GetTable() == current->GetTable());
}

void TdxContinueSelectionByTableRowsMouseHandlerStateBase::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  if (NeedSwitchState(AArgs.MousePos))
    SwitchState(AArgs.MousePos);
  else
    ExtendSelection(AArgs.MousePos);
}

// The nesting level is that of the table whose row was pressed, or 0 if the hit has no row.
TdxContinueSelectionByStartTableRowsMouseHandlerState::TdxContinueSelectionByStartTableRowsMouseHandlerState(
    TzaDiveDizuMouseController* AController, TdxBoxAccessorKind AInitialBoxAccessor,
    const TzaDiveDizuHitTestResult& AInitialHitTestResult, int32_t AStartRowIndex)
    : TdxContinueSelectionByTableRowsMouseHandlerStateBase(
          AController, AInitialBoxAccessor, AInitialHitTestResult,
          AInitialHitTestResult.TableRow() ? AInitialHitTestResult.TableRow()->TableViewInfo().Table().NestedLevel() : 0),
      FStartRowIndex(AStartRowIndex) {}

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByStartTableRowsMouseHandlerState::CreateExtendSelectionCommand() {
  // The anchor is the pressed row's index, so the base's search for a start and end position is
  // not needed.
  auto command = std::make_unique<TdxExtendSelectionByStartTableRowsCommand>(GetControl(), NestingLevel());
  command->SetStartRowIndex(FStartRowIndex);
  return command;
}

// The reverse of the base test: this gesture began on a row, so the start cell's own table keeps
// it and a cell of a different table ends it.
bool TdxContinueSelectionByStartTableRowsMouseHandlerState::NeedSwitchState(const TdxPoint& APoint) {
  TdxTableCell* current = GetCurrentCell(APoint);
  return !current || (StartCell() && StartCell()->GetTable() != current->GetTable());
}

void TdxContinueSelectionByStartTableRowsMouseHandlerState::SwitchState(const TdxPoint& APoint) {
  SwitchTo(CreateSibling<TdxContinueSelectionByCharactersMouseHandlerState>(), APoint);
}

// Each of the states entered from another unit goes back to that unit: characters here, then
// lines, words and paragraphs below.
void TdxContinueSelectionByTableRowsAfterCharactersMouseHandlerState::SwitchState(const TdxPoint& APoint) {
  SwitchTo(CreateSibling<TdxContinueSelectionByCharactersMouseHandlerState>(), APoint);
}

void TdxContinueSelectionByTableRowsAfterRowMouseHandlerState::SwitchState(const TdxPoint& APoint) {
  SwitchTo(CreateSibling<TdxContinueSelectionByLinesMouseHandlerState>(), APoint);
}

TCursor TdxContinueSelectionByTableRowsAfterWordsMouseHandlerState::CalculateCursor(const TdxMouseEventArgs&) {
  // Replaces the row cursor of the base, so a drag by words keeps its text cursor over the rows.
  return TzaDiveDizuCursors::IBeam();
}

void TdxContinueSelectionByTableRowsAfterWordsMouseHandlerState::SwitchState(const TdxPoint& APoint) {
  SwitchTo(CreateSibling<TdxContinueSelectionByWordsMouseHandlerState>(), APoint);
}

void TdxContinueSelectionByTableRowsAfterParagraphsMouseHandlerState::SwitchState(const TdxPoint& APoint) {
  SwitchTo(CreateSibling<TdxContinueSelectionByParagraphsMouseHandlerState>(), APoint);
}

// ---- table columns and cells ----

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByTableColumnsMouseHandlerState::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByTableColumnsCommand>(GetControl(), FNestedLevel, FStartColumnIndex);
}

TCursor TdxContinueSelectionByTableColumnsMouseHandlerState::CalculateCursor(const TdxMouseEventArgs&) {
  return TzaDiveDizuCursors::SelectTableColumn();
}

void TdxContinueSelectionByTableColumnsMouseHandlerState::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  // Any cell continues the column selection, whichever table it is in; only a pointer outside all
  // cells turns the drag into one by characters.
  if (GetCurrentCell(AArgs.MousePos))
    ExtendSelection(AArgs.MousePos);
  else
    SwitchTo(CreateSibling<TdxContinueSelectionByCharactersMouseHandlerState>(), AArgs.MousePos);
}

std::unique_ptr<TdxExtendSelectionByRangesCommandBase>
TdxContinueSelectionByTableCellsMouseHandlerStateBase::CreateExtendSelectionCommand() {
  return std::make_unique<TdxExtendSelectionByCellsCommand>(GetControl(), StartCell());
}

// A cell of the start's level or deeper keeps the cell selection. A shallower cell, no cell or no
// start cell ends it.
bool TdxContinueSelectionByTableCellsMouseHandlerStateBase::NeedSwitchState(const TdxPoint& APoint) {
  TdxTableCell* current = GetCurrentCell(APoint);
  return !current || !StartCell() || NestingLevelOf(*current) < NestingLevelOf(*StartCell());
}

// The characters state takes over from the cell selection, which this state first
// makes whole over fields, then goes on at the same point.
void TdxContinueSelectionByTableCellsMouseHandlerStateBase::ContinueSelection(const TdxMouseEventArgs& AArgs) {
  if (!NeedSwitchState(AArgs.MousePos)) {
    ExtendSelection(AArgs.MousePos);
    return;
  }
  // The selection is changed before the switch, so the characters state begins from the result.
  ChangeSelection();
  const std::shared_ptr<TdxContinueSelectionByRangesMouseHandlerState> characters =
      CreateSibling<TdxContinueSelectionByCharactersMouseHandlerState>();
  // This object is still needed after the switch, for the start cell used in the validation. The
  // new state has a local owner as well, because its ContinueSelection may switch again at once.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  GetController()->SwitchStateCore(characters, AArgs.MousePos);
  TdxExtendSelectionByCellsCommand(GetControl(), StartCell()).ValidateSelection();
  characters->ContinueSelection(AArgs);
}

TCursor TdxContinueSelectionByStartTableCellsMouseHandlerState::CalculateCursor(const TdxMouseEventArgs&) {
  return TzaDiveDizuCursors::SelectTableCell();
}

// Returning to the start cell also ends the cell selection: a drag from A to B selects cells, and
// moving back into A selects characters again.
bool TdxContinueSelectionByTableCellsMouseHandlerState::NeedSwitchState(const TdxPoint& APoint) {
  return TdxContinueSelectionByTableCellsMouseHandlerStateBase::NeedSwitchState(APoint) ||
         GetCurrentCell(APoint) == StartCell();
}

void TdxContinueSelectionByTableCellsMouseHandlerState::ChangeSelection() {
  TdxDocumentModel& model = *GetController()->GetDocumentModel();
  TdxSelection& selection = *model.GetSelection();
  // Must be read before the table selection is cleared below, since the original start comes from
  // its structure.
  const int32_t start = selection.TableSelectionStructure() ? selection.TableSelectionStructure()->OriginalStartLogPosition()
                                                            : selection.GetStart();
  model.BeginUpdate();
  // Closes the update on every way out, an exception included, so BeginUpdate is always matched.
  const TdxFinally endUpdate([&] { model.EndUpdate(); });
  selection.ClearSelectionInTable();
  selection.SetStartCell(start);
  selection.SetStart(start);
}
