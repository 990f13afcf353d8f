/*
 * Carries out a drop as a chain of subcommands: save the selected content, delete it when the drop
 * is a move, put the selection at the target, then paste. The copy subcommand keeps the saved data
 * object, and the paste subcommand reads it through a reference to that copy, so the copy has to
 * run first and stay alive until the paste is done. Content dragged in from outside brings its own
 * data object and ends up selected after the paste.
 */
#include "commands/zaDiveDizu.Commands.DragAndDrop.h"

#include "commands/zaDiveDizu.Commands.Delete.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <algorithm>

namespace {

// The drop commands are never shown: their texts are the internal-error text.
TdxString InternalErrorText() { return GetResString(szaDiveDizuExceptionThrowInternalException); }

}  // namespace

// ---- TdxCopyAndSaveContentCommand ----

TdxCopyAndSaveContentCommand::TdxCopyAndSaveContentCommand(IzaDiveDizuControl* AControl)
    : TzaDiveDizuMenuItemSimpleCommand(AControl) {}

TdxString TdxCopyAndSaveContentCommand::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxCopyAndSaveContentCommand::GetDescription() { return InternalErrorText(); }

void TdxCopyAndSaveContentCommand::ExecuteCore() {
  const std::unique_ptr<TdxSelectionRangeCollection> ranges =
      GetDocumentModel()->GetSelection()->GetSortedSelectionCollection();
  auto saved = std::make_shared<TdxDragAndDropDataObject>();
  // The object is stored only once it is filled, so if the copy raises, FSavedContent keeps its
  // earlier value.
  GetInnerControl()->CreateCopySelectionManager()->SetDataObject(GetActivePieceTable(), *ranges, *saved);
  FSavedContent = std::move(saved);
}

void TdxCopyAndSaveContentCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  // An empty selection leaves nothing to save, so the command is disabled but stays visible.
  AState->SetEnabled(GetDocumentModel()->GetSelection()->GetLength() > 0);
  AState->SetVisible(true);
  AState->SetChecked(false);
}

// ---- TdxPasteSavedContentCommand ----

TdxPasteSavedContentCommand::TdxPasteSavedContentCommand(IzaDiveDizuControl* AControl,
                                                         const TdxCopyAndSaveContentCommand& ACopyCommand)
    : TdxPasteDataObjectCoreCommand(AControl), FCopyCommand(ACopyCommand) {}

// Before the copy ran there is nothing to paste.
void TdxPasteSavedContentCommand::UpdateUIState(IdxCommandUIState* AState) {
  // The paste is created before the copy has run, so the content is picked up here rather than in
  // the constructor. Comparing the pointers avoids setting the same object twice.
  if (FCopyCommand.SavedContent() && DataObject() != FCopyCommand.SavedContent())
    SetDataObject(FCopyCommand.SavedContent());
  if (!DataObject()) {
    AState->SetEnabled(false);
    AState->SetVisible(true);
    return;
  }
  TdxPasteDataObjectCoreCommand::UpdateUIState(AState);
}

void TdxPasteSavedContentCommand::ForceExecute(IdxCommandUIState* AState) {
  // Repeated from UpdateUIState because the copy may have produced its content since the state was
  // last queried.
  if (FCopyCommand.SavedContent() && DataObject() != FCopyCommand.SavedContent())
    SetDataObject(FCopyCommand.SavedContent());
  TdxPasteDataObjectCoreCommand::ForceExecute(AState);
}

// ---- TdxDragMoveContentCommandBase ----

TdxDragMoveContentCommandBase::TdxDragMoveContentCommandBase(IzaDiveDizuControl* AControl,
                                                             const TdxDocumentModelPosition& ATargetPosition)
    : TdxTransactedMultiCommand(AControl), FTargetPosition(ATargetPosition), FAnchor(FTargetPosition) {}

TdxString TdxDragMoveContentCommandBase::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxDragMoveContentCommandBase::GetDescription() { return InternalErrorText(); }

void TdxDragMoveContentCommandBase::CreateCommands() {
  TdxCommandCollection& commands = Commands();
  if (std::unique_ptr<TdxCopyAndSaveContentCommand> copy = CreateCopyContentCommand()) {
    // A borrowed pointer: the command collection owns the copy. If an override returns null,
    // FCopyCommand is not set here, so the paste must then be overridden too, as the default one
    // dereferences it.
    FCopyCommand = copy.get();
    commands.push_back(std::move(copy));
  }
  // The deletion has to follow the copy, which reads the selection this command removes.
  if (!CopyContent()) commands.push_back(std::make_unique<TdxDeleteNonEmptySelectionCommand>(DiveDizuControl()));
  commands.push_back(std::make_unique<TdxSimpleSetSelectionCommand>(DiveDizuControl(), FTargetPosition));
  commands.push_back(CreatePasteContentCommand());
}

std::unique_ptr<TdxCopyAndSaveContentCommand> TdxDragMoveContentCommandBase::CreateCopyContentCommand() {
  return std::make_unique<TdxCopyAndSaveContentCommand>(DiveDizuControl());
}

std::unique_ptr<TdxCommand> TdxDragMoveContentCommandBase::CreatePasteContentCommand() {
  return std::make_unique<TdxPasteSavedContentCommand>(DiveDizuControl(), *FCopyCommand);
}

bool TdxDragMoveContentCommandBase::IsTargetEditable() {
  const int32_t target = FTargetPosition.LogPosition();
  // The range is empty, start and end both at the target, since a drop inserts there and replaces
  // nothing.
  return GetInnerControl()->GetIsEditable() && GetActivePieceTable()->CanEditRange(target, target);
}

// Onto the dragged selection itself nothing happens; a move also needs a source it may delete.
bool TdxDragMoveContentCommandBase::CanDropAtTarget() {
  TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t start = selection.GetNormalizedStart();
  const int32_t target = FTargetPosition.LogPosition();
  // Both ends count as inside. With a selection from 10 to 15, targets 10 through 15 are refused,
  // for a copy as well as a move, while 9 and 16 pass.
  if (selection.GetLength() > 0 && start <= target && target <= start + selection.GetLength()) return false;
  return CopyContent() || GetActivePieceTable()->CanEditSelection();
}

void TdxDragMoveContentCommandBase::UpdateUIState(IdxCommandUIState* AState) {
  if (!IsTargetEditable() || !CanDropAtTarget()) {
    AState->SetEnabled(false);
    AState->SetVisible(true);
    return;
  }
  TdxTransactedMultiCommand::UpdateUIState(AState);
}

void TdxDragMoveContentCommandBase::ForceExecuteCore(IdxCommandUIState* AState) {
  TdxCustomInternalAPI& api = *GetDocumentModel()->InternalAPI();
  // The anchor is registered only while the subcommands run. In a move of 10 to 15 onto 30, the
  // text that stood at 30 stands at 25 after the deletion, so a fixed number would miss it. The
  // guard unregisters the anchor even when a subcommand raises.
  api.RegisterAnchor(&FAnchor);
  const TdxFinally unregister([&] { api.UnregisterAnchor(&FAnchor); });
  TdxTransactedMultiCommand::ForceExecuteCore(AState);
}

// ---- TdxDragCopyExternalContentCommand ----

TdxDragCopyExternalContentCommand::TdxDragCopyExternalContentCommand(IzaDiveDizuControl* AControl,
                                                                     const TdxDocumentModelPosition& ATargetPosition,
                                                                     std::shared_ptr<IdxDataObject> ADataObject)
    : TdxDragCopyContentCommand(AControl, ATargetPosition), FDataObject(std::move(ADataObject)) {}

std::unique_ptr<TdxCommand> TdxDragCopyExternalContentCommand::CreatePasteContentCommand() {
  // Pastes the object handed to the constructor, so FCopyCommand is not needed here.
  return std::make_unique<TdxPasteDataObjectCoreCommand>(DiveDizuControl(), FDataObject);
}

// The content does not come from the current selection, so neither the overlap test nor the right
// to delete the source matters. UpdateUIState still checks that the target is editable.
bool TdxDragCopyExternalContentCommand::CanDropAtTarget() { return true; }

void TdxDragCopyExternalContentCommand::ForceExecute(IdxCommandUIState* AState) {
  // Taken as a plain number before the paste, because TargetPosition is read again afterwards for
  // the other end. If it goes from 20 to 25, the selection becomes 20 to 25; if it stays put, the
  // selection is empty.
  const int32_t start = TargetPosition().LogPosition();
  TdxDragCopyContentCommand::ForceExecute(AState);
  TdxDocumentModel& model = *GetDocumentModel();
  model.BeginUpdate();
  const TdxFinally endUpdate([&] { model.EndUpdate(); });
  TdxSelection& selection = *model.GetSelection();
  selection.SetStart(start);
  selection.SetEnd(TargetPosition().LogPosition());
}
