#pragma once

// Find next, replace and replace all: each command is one step of the search the
// document's search context remembers between steps. The step opens the context, runs
// its nested core commands (replace, find and select, replace all) and always ends with
// the end-search command, which gives back the starting selection once the whole
// document has been searched. Each exhausted stretch is reported to the control's
// search-complete event, whose handler may ask to go on.

#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include <memory>
#include <span>

class TdxTextSearchProvider;

// ---- the steps the user runs ----

class TdxSearchCommandBase : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;

  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteAllAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }
  // Between the context's BeginSearch and EndSearch; an invalid regular expression's
  // message is shown, other failures pass on.
  void ForceExecute(IdxCommandUIState* AState) override;
  // The find and replace dialog tells a bad pattern itself: the failure passes on.
  void SetPassIncorrectPattern(bool AValue) { FPassIncorrectPattern = AValue; }

  virtual TdxSearchAction GetAction() const = 0;
  virtual TzaDiveDizuSearchDirection GetDirection() const = 0;
  virtual std::unique_ptr<TdxCommand> CreateEndSearchCommand();
  // The core commands before the end-search command, in execution order.
  virtual void PopulateCommands(TdxCommandCollection& ACommands) = 0;

protected:
  void CreateCommands() override;

private:
  bool FPassIncorrectPattern = false;
};

class TdxFindNextAndSelectCommandBase : public TdxSearchCommandBase {
public:
  using TdxSearchCommandBase::TdxSearchCommandBase;
  TdxSearchAction GetAction() const override { return TdxSearchAction::Find; }
  void PopulateCommands(TdxCommandCollection& ACommands) override { ACommands.push_back(CreateFindCommand()); }
  virtual std::unique_ptr<TdxCommand> CreateFindCommand() = 0;
};

class TdxFindAndSelectForwardCommand : public TdxFindNextAndSelectCommandBase {
public:
  using TdxFindNextAndSelectCommandBase::TdxFindNextAndSelectCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxFindAndSelectForwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Forward; }
  std::unique_ptr<TdxCommand> CreateFindCommand() override;
};

class TdxFindAndSelectBackwardCommand : public TdxFindNextAndSelectCommandBase {
public:
  using TdxFindNextAndSelectCommandBase::TdxFindNextAndSelectCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxFindAndSelectBackwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Backward; }
  std::unique_ptr<TdxCommand> CreateFindCommand() override;
};

// Replaces the selected match, then selects the next one.
class TdxReplaceCommandBase : public TdxSearchCommandBase {
public:
  using TdxSearchCommandBase::TdxSearchCommandBase;
  TdxSearchAction GetAction() const override { return TdxSearchAction::Replace; }
  void PopulateCommands(TdxCommandCollection& ACommands) override;
  virtual std::unique_ptr<TdxCommand> CreateFindCommand() = 0;
};

class TdxReplaceForwardCommand : public TdxReplaceCommandBase {
public:
  using TdxReplaceCommandBase::TdxReplaceCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceForwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Forward; }
  std::unique_ptr<TdxCommand> CreateFindCommand() override;
};

class TdxReplaceBackwardCommand : public TdxReplaceCommandBase {
public:
  using TdxReplaceCommandBase::TdxReplaceCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceBackwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Backward; }
  std::unique_ptr<TdxCommand> CreateFindCommand() override;
};

class TdxReplaceAllCommandBase : public TdxSearchCommandBase {
public:
  using TdxSearchCommandBase::TdxSearchCommandBase;
  TdxSearchAction GetAction() const override { return TdxSearchAction::ReplaceAll; }
  void PopulateCommands(TdxCommandCollection& ACommands) override;
  virtual std::unique_ptr<TdxCommand> CreateReplaceAllCommand() = 0;
};

class TdxReplaceAllForwardCommand : public TdxReplaceAllCommandBase {
public:
  using TdxReplaceAllCommandBase::TdxReplaceAllCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceAllForwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Forward; }
  std::unique_ptr<TdxCommand> CreateReplaceAllCommand() override;
};

class TdxReplaceAllBackwardCommand : public TdxReplaceAllCommandBase {
public:
  using TdxReplaceAllCommandBase::TdxReplaceAllCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceAllBackwardCommand>();
  }
  TzaDiveDizuSearchDirection GetDirection() const override { return TzaDiveDizuSearchDirection::Backward; }
  std::unique_ptr<TdxCommand> CreateReplaceAllCommand() override;
};

// ---- the core commands ----

// The selection commands that only set the selection: no caret update before the
// change, the selection's end is the caret.
class TdxSearchSelectionCoreCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetDescription(); }

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  bool GetExtendSelection() const override { return true; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }

protected:
  TdxSearchContext& Context() const;
  TdxSearchParameters& Parameters() const;
};

// Selects the next match; reports each stretch that holds no more.
class TdxFindAndSelectCoreCommandBase : public TdxSearchSelectionCoreCommandBase {
public:
  using TdxSearchSelectionCoreCommandBase::TdxSearchSelectionCoreCommandBase;
  void ChangeSelection(TdxSelection& ASelection) override;
  // Enabled with a search string.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // The next match (owned by the caller) or none.
  virtual std::unique_ptr<TdxRunInfo> FindNextPosition();
  virtual std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() = 0;
};

class TdxFindAndSelectForwardCoreCommand : public TdxFindAndSelectCoreCommandBase {
public:
  using TdxFindAndSelectCoreCommandBase::TdxFindAndSelectCoreCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxFindAndSelectForwardCoreCommand>();
  }
  std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() override;
};

class TdxFindAndSelectBackwardCoreCommand : public TdxFindAndSelectCoreCommandBase {
public:
  using TdxFindAndSelectCoreCommandBase::TdxFindAndSelectCoreCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxFindAndSelectBackwardCoreCommand>();
  }
  std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() override;
};

// Once the whole document has been searched, the starting selection comes back.
class TdxEndSearchCoreCommand : public TdxSearchSelectionCoreCommandBase {
public:
  using TdxSearchSelectionCoreCommandBase::TdxSearchSelectionCoreCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxEndSearchCoreCommand>();
  }
  void ChangeSelection(TdxSelection& ASelection) override;
  // Enabled when the search is finished.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Replace all searches from the end of the selection it starts with.
class TdxBeginReplaceAllCoreCommand : public TdxSearchSelectionCoreCommandBase {
public:
  using TdxSearchSelectionCoreCommandBase::TdxSearchSelectionCoreCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxBeginReplaceAllCoreCommand>();
  }
  bool GetTryToKeepCaretX() const override { return true; }
  void ChangeSelection(TdxSelection& ASelection) override;
  // Enabled only at the start of a search.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Replaces the selected match: during a search the selection is the last match; at its
// start only a selection that reads as the search string, letter case aside.
class TdxReplaceCoreCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceCoreCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  virtual bool CanReplaceSelectedText();
  // One undo step; the search goes on behind the replacement.
  virtual void ReplaceText(int32_t APosition, int32_t ALength);

protected:
  // Whether the selection holds exactly AText, letter case ignored.
  bool CompareStringWithSelectedText(const TdxString& AText);
};

// Replaces every match of the search's current stretch as one undo step.
class TdxReplaceAllCoreCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TdxString GetMenuCaption() { return u"InternalError"; }
  static TdxString GetDescription() { return u"InternalError"; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  // Outside a protected document every range may be edited.
  virtual bool CanEdit(int32_t AStart, int32_t ALength);
  virtual std::unique_ptr<TdxReplaceCoreCommand> CreateReplaceCommand();
  // A match left as it is (empty or protected) is passed by, not taken as replaced.
  virtual void DoReplaceAll();
  virtual std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() = 0;

protected:
  // Made on first use (a constructor cannot reach the subclass's creator).
  TdxReplaceCoreCommand& InnerReplaceCommand();

private:
  std::unique_ptr<TdxReplaceCoreCommand> FInnerReplaceCommand;
};

class TdxReplaceAllForwardCoreCommand : public TdxReplaceAllCoreCommand {
public:
  using TdxReplaceAllCoreCommand::TdxReplaceAllCoreCommand;
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceAllForwardCoreCommand>();
  }
  std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() override;
};

class TdxReplaceAllBackwardCoreCommand : public TdxReplaceAllCoreCommand {
public:
  using TdxReplaceAllCoreCommand::TdxReplaceAllCoreCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceAllBackwardCoreCommand>();
  }
  std::unique_ptr<TdxTextSearchProvider> CreateTextSearchProvider() override;
};

// The search commands the command table creates by identifier (replace forward and
// replace all forward; find forward and backward are made by class), in identifier order.
std::span<const TdxControlCommandClass* const> SearchCommandClasses();
void RegisterSearchCommands(IdxInnerControl& AControl);
