#include "commands/zaDiveDizu.Commands.Bookmarks.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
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
  CheckExecutedAtUIThread();
  ApplyCommandRestrictionOnEditableControl(AState, BookmarksCapability(*this));
  ApplyDocumentProtectionToSelectedCharacters(AState);
}

void TdxCreateBookmarkCommand::ExecuteCore() {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t start = selection.GetFirst()->GetNormalizedStart();
  const int32_t end = selection.GetActiveSelection()->GetNormalizedEnd();
  TdxCreateBookmarkCoreCommand command(DiveDizuControl(), FBookmarkName, end - start, start);
  command.Execute();
}

void TdxCreateBookmarkCoreCommand::ExecuteCore() {
  GetActivePieceTable()->CreateBookmark(FPosition, FLength, FBookmarkName);
}

void TdxDeleteBookmarkCommand::ExecuteCore() {
  TdxPieceTable& pieceTable = *FBookmark->GetPieceTable();
  const int32_t index = pieceTable.Bookmarks().IndexOf(FBookmark);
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
  AState->SetVisible(true);
}

// ---- class-level answers ----

TzaDiveDizuCommandId TdxShowBookmarkFormCommand::Id() { return TzaDiveDizuCommandId::ShowBookmarkForm; }
TdxString TdxShowBookmarkFormCommand::GetMenuCaption() { return GetResString(szaDiveDizuCommandBookmarkMenuCaption); }
TdxString TdxShowBookmarkFormCommand::GetDescription() { return GetResString(szaDiveDizuCommandBookmarkDescription); }
TzaDiveDizuCommandId TdxCreateBookmarkContextMenuItemCommand::Id() { return TzaDiveDizuCommandId::CreateBookmark; }

#define ZADIVEDIZU_BOOKMARK_COMMAND_TEXTS(AName)                                                                   \
  TdxString Tdx##AName##Command::GetMenuCaption() { return GetResString(szaDiveDizuCommand##AName##MenuCaption); } \
  TdxString Tdx##AName##Command::GetDescription() { return GetResString(szaDiveDizuCommand##AName##Description); }
ZADIVEDIZU_BOOKMARK_COMMAND_TEXTS(CreateBookmark)
ZADIVEDIZU_BOOKMARK_COMMAND_TEXTS(SelectBookmark)
ZADIVEDIZU_BOOKMARK_COMMAND_TEXTS(DeleteBookmark)
#undef ZADIVEDIZU_BOOKMARK_COMMAND_TEXTS

std::span<const TdxControlCommandClass* const> BookmarkCommandClasses() {
  using C = TdxControlCommandClass;
  static const std::array<const C*, 2> Result{&C::Of<TdxShowBookmarkFormCommand>(),
                                              &C::Of<TdxCreateBookmarkContextMenuItemCommand>()};
  return Result;
}

void RegisterBookmarkCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : BookmarkCommandClasses()) AControl.RegisterCommand(*commandClass);
}
