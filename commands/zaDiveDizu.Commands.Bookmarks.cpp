/*
 * Turns bookmark requests into edits of a piece table or of the selection, and sets the state of
 * the matching menu items. Creation runs in two steps: one command works out a position and a
 * length from the selection, then a core command writes them to the active piece table. Deletion
 * and selection start from a bookmark the caller already holds. Only the dialog command and its
 * context menu entry are listed for registration; the others need a name or a bookmark at
 * construction and are left out of the list.
 */
#include "commands/zaDiveDizu.Commands.Bookmarks.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <array>

namespace {

TdxDocumentCapability BookmarksCapability(const TzaDiveDizuCommand& ACommand) {
  return ACommand.GetDocumentModel()->GetDocumentCapabilities()->Bookmarks();
}

}  // namespace

// ---- the dialog ----

void TdxShowBookmarkFormCommand::ExecuteCore() { DiveDizuControl()->ShowBookmarkForm(); }

void TdxShowBookmarkFormCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  ApplyCommandRestrictionOnEditableControl(AState, BookmarksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

// ---- create and delete ----

void TdxBookmarkEditCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  // The thread is checked before any document state is read.
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, BookmarksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxCreateBookmarkCommand::ExecuteCore() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  // With ranges 5 to 8 and 12 to 20, the last one active, start is 5 and end is 20, so the
  // bookmark has length 15 and also covers the unselected text between. A bare caret gives length
  // 0.
  const int32_t start = selection.GetFirst()->GetNormalizedStart();
  const int32_t end = selection.GetActiveSelection()->GetNormalizedEnd();
  // The length goes before the position here. Both are int32_t, so swapped arguments would still
  // compile.
  TdxCreateBookmarkCoreCommand command(DiveDizuControl(), FBookmarkName, end - start, start);
  command.Execute();
}

void TdxCreateBookmarkCoreCommand::ExecuteCore() {
  // The piece table takes the position first, the reverse of this command's constructor.
  GetActivePieceTable()->CreateBookmark(FPosition, FLength, FBookmarkName);
}

void TdxDeleteBookmarkCommand::ExecuteCore() {
  // The bookmark's own piece table is used, not the active one, because the index below is valid
  // only in the collection that holds the bookmark.
  TdxPieceTable& pieceTable = *FBookmark->GetPieceTable();
  const int32_t index = pieceTable.Bookmarks().IndexOf(FBookmark);
  // A negative index means the bookmark was not found, and it must not reach DeleteBookmark.
  if (index < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Bookmark", index);
  pieceTable.DeleteBookmark(index);
}

// ---- select ----

void TdxSelectBookmarkCommand::ChangeSelection(TdxSelection& ASelection) {
  ASelection.ClearMultiSelection();
  ASelection.SetStart(FBookmark->GetStart());
  ASelection.SetEnd(FBookmark->GetEnd());
}

std::unique_ptr<TdxCommand> TdxSelectBookmarkCommand::CreateEnsureCaretVisibleVerticallyCommand() {
  auto result = std::make_unique<TdxEnsureCaretVisibleVerticallyCommand>(DiveDizuControl());
  result->SetRelativeCaretPosition(0.3f);
  return result;
}

void TdxSelectBookmarkCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  ApplyCommandsRestriction(AState, BookmarksCapability(*this), true);
  // Comes after the restriction, so the item stays visible whatever that call decided about
  // visibility.
  AState->SetVisible(true);
}

// ---- class-level answers ----

TzaDiveDizuCommandId TdxShowBookmarkFormCommand::Id() { return TzaDiveDizuCommandId::ShowBookmarkForm; }
TdxString TdxShowBookmarkFormCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandBookmarkMenuCaption); }
TdxString TdxShowBookmarkFormCommand::GetDescription() { return GetResString(szaDiveDizuCommandBookmarkDescription); }
// Only the identifier differs from the dialog command; the caption, description and image name are
// the inherited ones.
TzaDiveDizuCommandId TdxCreateBookmarkContextMenuItemCommand::Id() { return TzaDiveDizuCommandId::CreateBookmark; }

ZADIVEDIZU_COMMAND_TEXTS(TdxCreateBookmarkCommand, CreateBookmark)
ZADIVEDIZU_COMMAND_TEXTS(TdxSelectBookmarkCommand, SelectBookmark)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteBookmarkCommand, DeleteBookmark)

std::span<const TdxControlCommandClass* const> BookmarkCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, because the returned span only points at the array and is used after this function has
  // returned.
  static const std::array<const C*, 2> Result{&C::Of<TdxShowBookmarkFormCommand>(),
                                              &C::Of<TdxCreateBookmarkContextMenuItemCommand>()};
  return Result;
}

void RegisterBookmarkCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, BookmarkCommandClasses());
}
