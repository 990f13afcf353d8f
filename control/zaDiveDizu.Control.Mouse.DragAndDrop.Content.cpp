// The content drags: the drag caret at the drop position, the effects, and the drop
// as one command.
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"

#include "commands/zaDiveDizu.Commands.DragAndDrop.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <cstdint>
#include <string>

namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

// The drag's data for a command that takes its own reference; the drag keeps it alive.
std::shared_ptr<IdxDataObject> Borrowed(IdxDataObject* ADataObject) {
  // The pointer is built with an empty owner, so releasing it deletes nothing and its use count is
  // 0, although it isn't null. It is valid only while the drag's data lives, so a command made
  // with it must be run and dropped within the same call.
  return std::shared_ptr<IdxDataObject>(std::shared_ptr<void>(), ADataObject);
}

const TzaDiveDizuBehaviorOptions& Behavior(IdxInnerControl& AInnerControl) {
  return *AInnerControl.GetOptions()->GetBehavior();
}

}  // namespace

// ---- TdxDragContentMouseHandlerStateCalculator ----

bool TdxDragContentMouseHandlerStateCalculator::CanDropContentTo(const TzaDiveDizuHitTestResult& AHitTestResult,
                                                                 TdxPieceTable& APieceTable) const {
  // Two ways lead to a yes. Either the page area under the point shows the story asked about, or
  // that story is a text box and the hit object is the one that holds it. The second way is needed
  // because the page area around a floating text box belongs to another story.
  if (!AHitTestResult.IsValid(TLevel::Box)) return false;
  if (AHitTestResult.PageArea() && AHitTestResult.PageArea()->GetPieceTable() == &APieceTable) return true;
  // For a story that isn't a text box the page area decided already, so the answer is final here.
  if (!APieceTable.GetIsTextBox() || !AHitTestResult.FloatingObjectBox()) return false;
  // Each cast may give null: a floating object whose content is not a text box, such as a picture,
  // ends as false in the return below.
  const auto* run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(AHitTestResult.FloatingObjectBox()->GetFloatingObjectRun());
  const auto* textBox = run ? dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
  return textBox && textBox->TextBox().PieceTable() == &APieceTable;
}

// ---- TzaDiveDizuDragCaretVisualizer ----

void TzaDiveDizuDragCaretVisualizer::Start() { FControl->CreateDragCaret(); }
void TzaDiveDizuDragCaretVisualizer::Finish() { FControl->DestroyDragCaret(); }

// Does nothing while the caret is visible, even when the position differs. To move the caret, hide
// it at the old position first and then show it at the new one, as ContinueDrag does.
void TzaDiveDizuDragCaretVisualizer::ShowCaret(int32_t ALogPosition) {
  TdxDragCaret* caret = FControl->GetDragCaret();
  if (caret && caret->Hidden()) Draw(ALogPosition, false);
}

// The null test covers calls made while the control has no drag caret. A caret already hidden is
// not drawn again, so callers may hide it as often as they like.
void TzaDiveDizuDragCaretVisualizer::HideCaret(int32_t ALogPosition) {
  TdxDragCaret* caret = FControl->GetDragCaret();
  if (caret && !caret->Hidden()) Draw(ALogPosition, true);
}

// Both callers have checked that the caret exists. Position and hidden flag are set before the
// control is asked to draw, so that the drawing sees the new values.
void TzaDiveDizuDragCaretVisualizer::Draw(int32_t ALogPosition, bool AHidden) {
  TdxDragCaret& caret = *FControl->GetDragCaret();
  caret.SetLogPosition(ALogPosition);
  caret.SetHidden(AHidden);
  FControl->DrawDragCaret();
}

// ---- TdxDragContentMouseHandlerStateBase ----

TdxDragContentMouseHandlerStateBase::TdxDragContentMouseHandlerStateBase(TzaDiveDizuMouseController* AController)
    : TdxCancellableDragMouseHandlerStateBase(AController) {
  // One visualizer serves the state for its whole life, while the control's caret is created in
  // BeginVisualFeedback and destroyed in EndVisualFeedback.
  FCaretVisualizer = CreateCaretVisualizer();
}

TdxDragContentMouseHandlerStateBase::~TdxDragContentMouseHandlerStateBase() = default;

std::unique_ptr<TzaDiveDizuDragCaretCustomVisualizer> TdxDragContentMouseHandlerStateBase::CreateCaretVisualizer() {
  return std::make_unique<TzaDiveDizuDragCaretVisualizer>(GetController()->GetControl());
}

void TdxDragContentMouseHandlerStateBase::Start() {
  TdxCancellableDragMouseHandlerStateBase::Start();
  // No document position is -1, so the first valid ContinueDrag takes the full path and sets the
  // caret position and the pointer, even when a state object is started again.
  FCaretLogPosition = -1;
}

void TdxDragContentMouseHandlerStateBase::Finish() {
  TdxCancellableDragMouseHandlerStateBase::Finish();
  // Redrawn last, after the base has ended the visual feedback and removed the drag caret.
  GetControl()->Redraw(TdxRefreshAction::Selection);
}

// Gives exactly one effect and doesn't ask what the source allows; callers intersect the result
// with the allowed effects.
TdxDragDropEffects TdxDragContentMouseHandlerStateBase::CalculateDragDropEffects(TShiftState AShift) {
  return {AShift.Contains(TShiftStateItem::Ctrl) ? TdxDragDropEffect::Copy : TdxDragDropEffect::Move};
}

TdxCursor* TdxDragContentMouseHandlerStateBase::CalculateMouseCursor(TShiftState AShift) {
  return TzaDiveDizuCursorsHelper::GetCursor(CalculateDragDropEffects(AShift));
}

// Nothing is offered where the options forbid dropping: the pointer then says so.
bool TdxDragContentMouseHandlerStateBase::CanDropData(IdxDataObject* ADataObject) {
  // The null test comes first because the data is handed to a command next. That command is built
  // only to be asked whether it could run; it never executes here.
  if (!ADataObject || !Behavior(*GetInnerControl()).DropAllowed()) return false;
  return TdxPasteDataObjectCoreCommand(GetControl(), Borrowed(ADataObject)).CanExecute();
}

bool TdxDragContentMouseHandlerStateBase::CanDropContentTo(const TzaDiveDizuHitTestResult& AHitTestResult) {
  return FCalculator.CanDropContentTo(AHitTestResult, *GetActivePieceTable());
}

TdxDocumentModelPosition TdxDragContentMouseHandlerStateBase::GetHitTestDocumentModelPosition(
    const TzaDiveDizuHitTestResult& AHitTestResult) {
  // The hit must have a character or a box, as one from CalculateHitTest has. The character gives
  // the finer position: in a box that starts at 40 with one position per character, a pointer over
  // the fifth character gives 44, while the box alone would give 40.
  TdxPieceTable& pieceTable = *static_cast<TdxPieceTable*>(AHitTestResult.GetPieceTable());
  const TdxBox* box = AHitTestResult.Character() ? static_cast<const TdxBox*>(AHitTestResult.Character())
                                                 : AHitTestResult.Box();
  return FCalculator.UpdateDocumentModelPosition(box->GetFirstPosition(pieceTable));
}

void TdxDragContentMouseHandlerStateBase::BeginVisualFeedback() { FCaretVisualizer->Start(); }
void TdxDragContentMouseHandlerStateBase::EndVisualFeedback() { FCaretVisualizer->Finish(); }
// Showing and hiding both use the stored position, so FCaretLogPosition may change only while the
// caret is hidden.
void TdxDragContentMouseHandlerStateBase::ShowVisualFeedback() { FCaretVisualizer->ShowCaret(FCaretLogPosition); }
void TdxDragContentMouseHandlerStateBase::HideVisualFeedback() { FCaretVisualizer->HideCaret(FCaretLogPosition); }

// The text is the address of the object GetControl returns, written in decimal without a
// terminator: address 4096 becomes the four bytes of "4096". It identifies a control only within
// this process and while that object lives.
std::vector<uint8_t> TdxDragContentMouseHandlerStateBase::ControlIdentity(IzaDiveDizuControl* AControl) {
  const std::string text = std::to_string(reinterpret_cast<uintptr_t>(AControl->GetControl()));
  return {text.begin(), text.end()};
}

std::shared_ptr<IdxDataObject> TdxDragContentMouseHandlerStateBase::CreateDataObject() {
  auto result = std::make_shared<TdxDragAndDropDataObject>();
  const std::unique_ptr<TdxSelectionRangeCollection> ranges = GetDocumentModel()->GetSelection()->GetSortedSelectionCollection();
  // The copy manager fills the object with the selection's formats first; the control's identity
  // is added afterwards as one more format.
  GetInnerControl()->CreateCopySelectionManager()->SetDataObject(GetActivePieceTable(), *ranges, *result);
  TdxDragAndDropDataObject& data = *result;
  data.Open();
  // Closes the data on every way out, also when SetData throws. The returned pointer is made
  // before this runs, so the object is still alive then.
  const TdxFinally close([&] { data.Close(); });
  data.SetData(DiveDizuDataFormatSelection, ControlIdentity(GetControl()));
  return result;
}

TdxDragDropEffects TdxDragContentMouseHandlerStateBase::ContinueDrag(const TdxPoint& APoint,
                                                                     TdxDragDropEffects AAllowedEffects,
                                                                     IdxDataObject* ADataObject, TShiftState AShift) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(APoint);
  // Without usable data or a valid place the caret is hidden but FCaretLogPosition keeps its
  // value. When the pointer comes back to the same position, the branch for an unchanged position
  // shows the caret again.
  if (!CanDropData(ADataObject) || !hit || !CanDropContentTo(*hit)) {
    HideVisualFeedback();
    SetDragCursor(TdxCursor::Of(TzaDiveDizuCursors::Default()));
    return {TdxDragDropEffect::None};
  }
  // Ctrl held over a source that allows only Move leaves no effect at all: Copy and Move have
  // nothing in common, so the pointer becomes the default one.
  const TdxDragDropEffects effects = CalculateDragDropEffects(AShift) & AAllowedEffects;
  const int32_t position = GetHitTestDocumentModelPosition(*hit).LogPosition();
  // Moves within one character end here. The caret is only switched on or off as needed, and the
  // visualizer skips the drawing when nothing changes.
  if (position == FCaretLogPosition) {
    if (ShouldShowVisualFeedback(hit->LogicalPoint()))
      ShowVisualFeedback();
    else
      HideVisualFeedback();
    return effects;
  }
  // Hide, store, show, in this order: going from 12 to 15, the caret is erased at 12, 15 is
  // stored, and the caret is drawn at 15. Storing first would draw the hidden caret at the wrong
  // place.
  HideVisualFeedback();
  FCaretLogPosition = position;
  UpdateVisualState();
  if (ShouldShowVisualFeedback(hit->LogicalPoint())) ShowVisualFeedback();
  SetDragCursor(TzaDiveDizuCursorsHelper::GetCursor(effects));
  return effects;
}

// Doesn't test the data; a caller that depends on it must ask CanDropData itself. True means that
// a drop command was run, not that it changed the document.
bool TdxDragContentMouseHandlerStateBase::CommitDrag(const TdxPoint& APoint, TShiftState AShift,
                                                     IdxDataObject* ADataObject) {
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(APoint);
  if (!hit || !CanDropContentTo(*hit)) return false;
  // The caret goes before the command runs, since the command may change the text it stands in.
  HideVisualFeedback();
  const TdxDocumentModelPosition position = GetHitTestDocumentModelPosition(*hit);
  CreateDropCommand(position, ADataObject, AShift.Contains(TShiftStateItem::Ctrl))->Execute();
  return true;
}

// The data object is unused here: a drop of the control's own content gets just the control and
// the position. The state for external data overrides this and passes the data on.
std::unique_ptr<TdxCommand> TdxDragContentMouseHandlerStateBase::CreateDropCommand(const TdxDocumentModelPosition& APosition,
                                                                                   IdxDataObject*, bool ACopy) {
  if (ACopy) return std::make_unique<TdxDragCopyContentCommand>(GetControl(), APosition);
  return std::make_unique<TdxDragMoveContentCommand>(GetControl(), APosition);
}

// ---- TdxDragContentStandardMouseHandlerStateBase ----

void TdxDragContentStandardMouseHandlerStateBase::DoDragDrop(TdxDragEventArgs& AArgs) {
  // The switch replaces this state in the controller, which may release the last reference to it;
  // the local one keeps it alive until the method returns.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  DoDragDropCore(AArgs);
  GetController()->SwitchToDefaultState();
}

// The source hears of the effect the drop had; none when nothing was dropped.
void TdxDragContentStandardMouseHandlerStateBase::DoDragDropCore(TdxDragEventArgs& AArgs) {
  // Set first, so that every way out without a drop reports none.
  AArgs.Effect = {TdxDragDropEffect::None};
  if (!Behavior(*GetInnerControl()).DropAllowed()) return;
  if (CommitDrag(AArgs.GetP(), AArgs.KeyState, GetDataObject(AArgs)))
    AArgs.Effect = CalculateDragDropEffects(AArgs.KeyState) & AArgs.AllowedEffect;
}

void TdxDragContentStandardMouseHandlerStateBase::QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) {
  // Returning here leaves Action as the caller set it, so the drag loop goes on or drops as it
  // decided.
  if (Behavior(*GetInnerControl()).DragAllowed() && !AArgs.EscapePressed) return;
  AArgs.Action = TdxDragAction::Cancel;
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  HideVisualFeedback();
  GetController()->SwitchToDefaultState();
}

// ---- TdxDragContentStandardMouseHandlerState ----

// The desktop's loop runs here until the drop or the cancel. A loop that ended without
// telling the state (the desktop cancelled it itself) still ends the drag.
void TdxDragContentStandardMouseHandlerState::Start() {
  // Notifications that arrive during the loop may switch the controller to another state while
  // this method is still running, so the state must hold itself.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  // Must come before the loop, because it creates the data object that the loop is given.
  TdxDragContentStandardMouseHandlerStateBase::Start();
  if (!FStartDragLoop) {
    FDragToExternalTarget = false;
    return;
  }
  Calculator().OnInternalDragStart();
  if (Behavior(*GetInnerControl()).DragAllowed())
    GetControl()->DoDragDrop(DataObject().get(), {TdxDragDropEffect::Copy, TdxDragDropEffect::Move});
  // A drop, a leave or a cancel during the loop has usually switched the state already. The test
  // keeps this call from ending whichever state took over in the meantime.
  if (GetController()->GetState() == this) GetController()->SwitchToDefaultState();
}

// The flag starts as true, so a drag that never enters the control counts as going elsewhere.
void TdxDragContentStandardMouseHandlerState::DoDragEnter(TdxDragEventArgs& AArgs) {
  FDragToExternalTarget = false;
  AArgs.Effect = ContinueDrag(AArgs);
}

// The controller goes back to its default state here although the drag loop may still be running
// inside Start, which holds its own reference to this state.
void TdxDragContentStandardMouseHandlerState::DoDragLeave() {
  FDragToExternalTarget = true;
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  HideVisualFeedback();
  GetController()->SwitchToDefaultState();
}

// Dropped elsewhere, the other application has the data; the text here stays.
void TdxDragContentStandardMouseHandlerState::QueryContinueDrag(TdxQueryContinueDragEventArgs& AArgs) {
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  TdxDragContentStandardMouseHandlerStateBase::QueryContinueDrag(AArgs);
  // If the base has just cancelled the drag, Action is Cancel and this is skipped, so the state
  // isn't switched twice.
  if (AArgs.Action == TdxDragAction::Drop && FDragToExternalTarget && GetController()->GetState() == this)
    GetController()->SwitchToDefaultState();
}

// ---- TdxDragExternalContentMouseHandlerState ----

std::unique_ptr<TdxCommand> TdxDragExternalContentMouseHandlerState::CreatePasteDocumentCommand(IdxDataObject* ADataObject) {
  // The command holds the data without owning it. Both callers use it and let it go within one
  // call.
  auto command = std::make_unique<TdxPasteLoadDocumentFromFileCommand>(GetControl());
  command->SetPasteSource(std::make_shared<TdxDataObjectPasteSource>(Borrowed(ADataObject)));
  return command;
}

TdxDragDropEffects TdxDragExternalContentMouseHandlerState::ContinueDrag(const TdxPoint& APoint,
                                                                         TdxDragDropEffects AAllowedEffects,
                                                                         IdxDataObject* ADataObject, TShiftState AShift) {
  const TdxDragDropEffects effects =
      TdxDragContentStandardMouseHandlerStateBase::ContinueDrag(APoint, AAllowedEffects, ADataObject, AShift);
  // Opening the data as a document is tried only when it can't be dropped as content. That
  // includes a pointer over no valid place, since opening needs no position.
  if (effects.Contains(TdxDragDropEffect::Copy) || effects.Contains(TdxDragDropEffect::Move) || !ADataObject) return effects;
  // Asked again because the base gives the same empty result for forbidden dropping as for
  // unsuitable data.
  if (!Behavior(*GetInnerControl()).DropAllowed()) return effects;
  return CreatePasteDocumentCommand(ADataObject)->CanExecute() ? TdxDragDropEffects{TdxDragDropEffect::Copy} : effects;
}

bool TdxDragExternalContentMouseHandlerState::CommitDrag(const TdxPoint& APoint, TShiftState AShift,
                                                         IdxDataObject* ADataObject) {
  // The data is tested here because the base doesn't do it. A false from the base means that no
  // command was run, so going on to open the document can't drop the data twice.
  if (CanDropData(ADataObject) && TdxDragContentStandardMouseHandlerStateBase::CommitDrag(APoint, AShift, ADataObject))
    return true;
  if (!ADataObject) return false;
  std::unique_ptr<TdxCommand> command = CreatePasteDocumentCommand(ADataObject);
  if (!command->CanExecute()) return false;
  command->Execute();
  return true;
}

// The copy flag is ignored: data from elsewhere is copied in whatever keys are held.
std::unique_ptr<TdxCommand> TdxDragExternalContentMouseHandlerState::CreateDropCommand(
    const TdxDocumentModelPosition& APosition, IdxDataObject* ADataObject, bool) {
  return std::make_unique<TdxDragCopyExternalContentCommand>(GetControl(), APosition, Borrowed(ADataObject));
}

void TdxDragExternalContentMouseHandlerState::DoDragOver(TdxDragEventArgs& AArgs) {
  TdxDragContentStandardMouseHandlerStateBase::DoDragOver(AArgs);
  const std::unique_ptr<TzaDiveDizuHitTestResult> hit = CalculateHitTest(AArgs.GetP());
  // Over a place without a table cell the last table stays set; leaving the control clears it.
  if (hit && hit->TableCell()) GetController()->SetTableViewInfo(&hit->TableCell()->TableViewInfo());
}

void TdxDragExternalContentMouseHandlerState::DoDragLeave() {
  // The controller is reached through this state again after the switch, so the state must still
  // exist then.
  const std::shared_ptr<TzaDiveDizuMouseCustomState> self = shared_from_this();
  HideVisualFeedback();
  GetController()->SwitchToDefaultState();
  GetController()->SetTableViewInfo(nullptr);
}
