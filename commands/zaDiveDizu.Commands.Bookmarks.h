#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"

#include <cstdint>
#include <memory>
#include <span>

// Creating, selecting and deleting bookmarks and opening the bookmark dialog. The
// dialog and the hyperlinks to bookmarks run the create, select and delete commands.

class IdxInnerControl;
class TdxBookmark;

class TdxShowBookmarkFormCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Actions\\Bookmark.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShowBookmarkFormCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The context menu's entry for the same dialog.
class TdxCreateBookmarkContextMenuItemCommand : public TdxShowBookmarkFormCommand {
public:
  using TdxShowBookmarkFormCommand::TdxShowBookmarkFormCommand;
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCreateBookmarkContextMenuItemCommand>();
  }
};

// The bookmark and selection edits: on the user-interface thread, with the Bookmarks
// capability, over editable characters.
class TdxBookmarkEditCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// One bookmark from the first selected range's start to the last one's end.
class TdxCreateBookmarkCommand : public TdxBookmarkEditCommandBase {
public:
  TdxCreateBookmarkCommand(IzaDiveDizuControl* AControl, TdxString ABookmarkName)
      : TdxBookmarkEditCommandBase(AControl), FBookmarkName(std::move(ABookmarkName)) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  void ExecuteCore() override;

private:
  TdxString FBookmarkName;
};

class TdxCreateBookmarkCoreCommand : public TdxBookmarkEditCommandBase {
public:
  TdxCreateBookmarkCoreCommand(IzaDiveDizuControl* AControl, TdxString ABookmarkName, int32_t ALength,
                               int32_t APosition)
      : TdxBookmarkEditCommandBase(AControl),
        FBookmarkName(std::move(ABookmarkName)),
        FPosition(APosition),
        FLength(ALength) {}
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  void ExecuteCore() override;

private:
  TdxString FBookmarkName;
  int32_t FPosition;
  int32_t FLength;
};

// Selects the bookmark's range, also in a read-only control, and scrolls it three
// tenths of the free height down the view.
class TdxSelectBookmarkCommand : public TzaDiveDizuSelectionCommand {
public:
  TdxSelectBookmarkCommand(IzaDiveDizuControl* AControl, TdxBookmark* ABookmark)
      : TzaDiveDizuSelectionCommand(AControl), FBookmark(ABookmark) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return true; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Box;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  void ChangeSelection(TdxSelection& ASelection) override;
  std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleVerticallyCommand() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  TdxBookmark* FBookmark;
};

class TdxDeleteBookmarkCommand : public TdxBookmarkEditCommandBase {
public:
  TdxDeleteBookmarkCommand(IzaDiveDizuControl* AControl, TdxBookmark* ABookmark)
      : TdxBookmarkEditCommandBase(AControl), FBookmark(ABookmark) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }
  // A bookmark no longer in its story's collection raises the argument error naming "Bookmark".
  void ExecuteCore() override;

private:
  TdxBookmark* FBookmark;
};

// The bookmark commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> BookmarkCommandClasses();
void RegisterBookmarkCommands(IdxInnerControl& AControl);
