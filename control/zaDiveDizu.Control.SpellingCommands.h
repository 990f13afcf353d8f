#pragma once

// The commands that act on the spelling error at the caret, and the one that runs the
// spelling dialog. They stand above the spell checker (they edit the document through
// the control), so they live with the control rather than in spelling/; the content
// context menu makes them by identifier and, for the word-bearing entries, through
// the suggestion factory below.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "platform/Platform.SpellingError.h"

#include <memory>
#include <optional>
#include <span>

class IdxInnerControl;
class IdxSpellChecker3;
class IdxUnknown;
class TdxMisspelledInterval;
class TdxSpellCheckerDiveDizuControlTextController;

class TdxSpellCheckerCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;

  // Enabled with a registered checker when the command's own test holds; always visible.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  virtual bool CanExecuteCommand() = 0;

  static IdxSpellChecker3* SpellChecker();
  // The misspelled interval of the active story holding the selection's normalised start.
  TdxMisspelledInterval* MisspelledInterval() const;
  // The interval's visible text; empty without an interval.
  TdxString MisspelledWord() const;
  bool IsIntervalOfType(TdxSpellingError AError) const;
  bool IsIntervalEditable() const;
  // The control as the spell checker's ignore lists know it.
  IdxUnknown* SpellCheckedControl() const;
};

class TdxReplaceMisspellingCommand : public TdxSpellCheckerCommandBase {
public:
  explicit TdxReplaceMisspellingCommand(IzaDiveDizuControl* AControl, TdxString ASuggestion = {})
      : TdxSpellCheckerCommandBase(AControl), FSuggestion(std::move(ASuggestion)) {}
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxReplaceMisspellingCommand>();
  }
  // The suggestion itself once one is set.
  TdxString GetObjectMenuCaption() const override;
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  // The state's string, else the set suggestion, else the checker's first one.
  void ForceExecute(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
  const TdxString& Suggestion() const { return FSuggestion; }

protected:
  bool CanExecuteCommand() override;
  // Replaces the interval's text and leaves the caret after the new word.
  void ReplaceMisspelling(int32_t AStart, int32_t AEnd);

  TdxString FSuggestion;
};

// One suggestion of the context menu's auto-correct sub-menu: the replacement, and the
// pair joins the auto-correct replacement list.
class TdxAutoCorrectMisspellingCommand : public TdxReplaceMisspellingCommand {
public:
  using TdxReplaceMisspellingCommand::TdxReplaceMisspellingCommand;
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxAutoCorrectMisspellingCommand>();
  }
  void ExecuteCore() override;
};

class TdxDeleteRepeatedWordCommand : public TdxSpellCheckerCommandBase {
public:
  using TdxSpellCheckerCommandBase::TdxSpellCheckerCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteRepeatedWordCommand>();
  }
  void ExecuteCore() override;

protected:
  bool CanExecuteCommand() override;
};

class TdxIgnoreMisspellingCommand : public TdxSpellCheckerCommandBase {
public:
  using TdxSpellCheckerCommandBase::TdxSpellCheckerCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxIgnoreMisspellingCommand>();
  }
  void ExecuteCore() override;

protected:
  bool CanExecuteCommand() override;
};

class TdxIgnoreAllMisspellingsCommand : public TdxSpellCheckerCommandBase {
public:
  using TdxSpellCheckerCommandBase::TdxSpellCheckerCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxIgnoreAllMisspellingsCommand>();
  }
  void ExecuteCore() override;

protected:
  bool CanExecuteCommand() override;
};

class TdxAddWordToDictionaryCommand : public TdxSpellCheckerCommandBase {
public:
  using TdxSpellCheckerCommandBase::TdxSpellCheckerCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxAddWordToDictionaryCommand>();
  }
  void ExecuteCore() override;

protected:
  bool CanExecuteCommand() override;
};

class TdxCheckSpellingCommand : public TdxSpellCheckerCommandBase {
public:
  using TdxSpellCheckerCommandBase::TdxSpellCheckerCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\SpellCheck.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxCheckSpellingCommand>();
  }
  bool GetShowsModalDialog() const override { return true; }
  void ExecuteCore() override;

protected:
  bool CanExecuteCommand() override { return true; }
};

// Only the holder of the auto-correct sub-menu: its state stays as created.
class TdxAutoCorrectPlaceholderMenuCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxAutoCorrectPlaceholderMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  void ExecuteCore() override {}
};

std::span<const TdxControlCommandClass* const> SpellingCommandClasses();
// Adds the spelling commands to the control's command table.
void RegisterSpellingCommands(IdxInnerControl& AControl);
// The context menu's maker of word-bearing entries: a suggestion of ReplaceMisspelling
// or AutoCorrectMisspelling, or the ReplaceMisspelling entry without one.
std::unique_ptr<TdxControlCommand> CreateSpellingSuggestionCommand(IzaDiveDizuControl* AControl,
                                                                   TzaDiveDizuCommandId ACommandId,
                                                                   const std::optional<TdxString>& ASuggestion);
