/*
 * Declares the commands that put a single character, a tab, a symbol, a break or a section break
 * into the document. Commands a user can run come in pairs: an outer command queues the deletion
 * of the selection and then a core command, and the core changes the model. The outer names its
 * core through GetInsertObjectCommandClass and borrows its caption and description, while the text
 * cores supply what to insert through GetInsertedText. The tab stop command stands apart from the
 * pairs, since it changes paragraph properties and inserts no text, and the breaks button just
 * opens a menu.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <span>

// Single special characters, the line, page and column breaks and the section breaks. A page or column
// break splits a non-empty paragraph first, so the break begins a paragraph; both stand
// only in the main text outside table cells.

class IdxInnerControl;

// Reduces a text insertion to one question, which character to insert. The inherited ModifyModel
// and InsertTextCore do the rest, so a subclass gets the caret checks, the input position's
// formatting and the auto-correct report without code of its own.
class TdxInsertSpecialCharacterCommandBase : public TdxInsertTextCoreBaseCommand {
public:
  using TdxInsertTextCoreBaseCommand::TdxInsertTextCoreBaseCommand;
  // One UTF-16 unit, so a character above U+FFFF, which needs a surrogate pair, cannot be given
  // here; such a command has to override GetInsertedText.
  virtual char16_t GetCharacter() const = 0;
  // The count comes first in this constructor: for the en dash it builds a string of length 1
  // holding U+2013. Swapping the arguments would still compile and give a string of 0x2013
  // characters.
  std::u16string GetInsertedText() const override { return std::u16string(1, GetCharacter()); }
};

// A break character in a run of its own, only in the main text outside cells.
class TdxInsertBreakCoreCommandBase : public TdxInsertSpecialCharacterCommandBase {
public:
  using TdxInsertSpecialCharacterCommandBase::TdxInsertSpecialCharacterCommandBase;
  // InsertTextCore resets the model's merging before and after the insertion when this is true.
  // Both resets matter: the first parts the break from the text before it, the second from the
  // text typed next.
  bool ResetMerging() const override { return true; }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Splits the paragraph only when it holds more than its mark.
class TdxInsertParagraphIntoNonEmptyParagraphCoreCommand : public TdxInsertParagraphCoreCommand {
public:
  using TdxInsertParagraphCoreCommand::TdxInsertParagraphCoreCommand;
  // Every concrete command must answer with its own class here. A subclass that forgets to
  // override it would pass for its parent wherever commands are told apart by class.
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertParagraphIntoNonEmptyParagraphCoreCommand>();
  }
  // Narrows the inherited state, which already depends on the paragraph capability and on document
  // protection, by the condition on the paragraph's content.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The break's state stands for the whole command.
class TdxInsertBreakCommandBase : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  // Replaces the single insert that the inherited version queues, since a break may need the
  // paragraph split ahead of it. CreateCommands has already queued the deletion of the selection
  // when this is called, so whatever is added here runs on a collapsed caret.
  void CreateInsertObjectCommands() override;
  // The inherited version returns the second entry of the command list, which is right only while
  // the insert directly follows the deletion. With a paragraph split in between, the second entry
  // is no longer the break, so this has to change together with CreateInsertObjectCommands.
  TdxCommand* GetInsertObjectCommand() override;
};

// A core command with its character and the outer command that runs it.
#define ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(ACore, AOuter, ACoreBase, AOuterBase, ACharacter)                 \
  class ACore : public ACoreBase {                                                                            \
  public:                                                                                                     \
    using ACoreBase::ACoreBase;                                                                               \
    static TdxString GetMenuCaption();                                                                        \
    static TdxString GetDescription();                                                                        \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<ACore>(); } \
    char16_t GetCharacter() const override { return ACharacter; }                                             \
  };                                                                                                          \
  class AOuter : public AOuterBase {                                                                          \
  public:                                                                                                     \
    using AOuterBase::AOuterBase;                                                                             \
    static TzaDiveDizuCommandId Id();                                                                         \
    static TdxString GetMenuCaption() { return ACore::GetMenuCaption(); }                                     \
    static TdxString GetDescription() { return ACore::GetDescription(); }                                     \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AOuter>(); } \
    const TdxControlCommandClass& GetInsertObjectCommandClass() const override {                              \
      return TdxControlCommandClass::Of<ACore>();                                                             \
    }                                                                                                         \
  };

// Each use defines a core and an outer class, but declares the core's GetMenuCaption and
// GetDescription and the outer's Id without bodies, so a new entry needs those three definitions
// as well. The third and fourth arguments must match: the page and column breaks take both break
// bases, which part the character from its neighbours and split the paragraph, while the line
// break and the symbols take the plain ones and may merge with the surrounding text.
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertLineBreakCoreCommand, TdxInsertLineBreakCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x000B')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertPageBreakCoreCommand, TdxInsertPageBreakCommand,
                                     TdxInsertBreakCoreCommandBase, TdxInsertBreakCommandBase, u'\x000C')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertColumnBreakCoreCommand, TdxInsertColumnBreakCommand,
                                     TdxInsertBreakCoreCommandBase, TdxInsertBreakCommandBase, u'\x000E')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertNonBreakingSpaceCoreCommand, TdxInsertNonBreakingSpaceCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x00A0')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertEnDashCoreCommand, TdxInsertEnDashCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x2013')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertEmDashCoreCommand, TdxInsertEmDashCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x2014')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertCopyrightSymbolCoreCommand, TdxInsertCopyrightSymbolCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x00A9')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertRegisteredTrademarkSymbolCoreCommand,
                                     TdxInsertRegisteredTrademarkSymbolCommand, TdxInsertSpecialCharacterCommandBase,
                                     TdxTransactedInsertObjectCommand, u'\x00AE')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertTrademarkSymbolCoreCommand, TdxInsertTrademarkSymbolCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x2122')
ZADIVEDIZU_INSERT_CHARACTER_COMMANDS(TdxInsertEllipsisCoreCommand, TdxInsertEllipsisCommand,
                                     TdxInsertSpecialCharacterCommandBase, TdxTransactedInsertObjectCommand, u'\x2026')
#undef ZADIVEDIZU_INSERT_CHARACTER_COMMANDS

// ---- tab ----

// Inserts the behaviour options' tab marker, one tab character by default.
class TdxInsertTabCoreCommand : public TdxInsertSpecialCharacterCommandBase {
public:
  using TdxInsertSpecialCharacterCommandBase::TdxInsertSpecialCharacterCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTabCoreCommand>();
  }
  // Needed because the base declares it pure virtual. The insertion itself goes through
  // GetInsertedText, which this class overrides, so changing the character here does not by itself
  // change what gets inserted.
  char16_t GetCharacter() const override { return u'\t'; }
  // The marker is a string and need not be one unit long, so lengths must be taken from it and not
  // assumed to be 1. If it is empty, InsertTextCore returns before touching the document.
  std::u16string GetInsertedText() const override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Declares nothing beyond its identity and its core. Deleting the selection and copying the core's
// enabled and visible state are inherited, so any rule on when a tab is allowed belongs in the
// core's UpdateUIStateCore.
class TdxInsertTabCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTabCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTabCoreCommand::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertTabCommand>(); }
  // The core is created from this class with the control as its one argument, so a core must be
  // constructible from the control alone.
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTabCoreCommand>();
  }
};

// ---- symbol ----

class TdxInsertSymbolCommandUIState : public TdxDefaultCommandUIState {
public:
  // Returns a reference into the state object, so it must not be kept longer than the state
  // itself. SetValue stores a copy, and the caller's own value can change or go away afterwards.
  const TdxSymbolProperties& Value() const { return FValue; }
  void SetValue(const TdxSymbolProperties& AValue) { FValue = AValue; }

private:
  // Holds a default-made value until SetValue is called, so whoever fills the state has to do so
  // before the command is executed with it.
  TdxSymbolProperties FValue;
};

// One character in the symbol's font; the caret stays after it with nothing selected.
// Runs only with a symbol state, which brings the character.
class TdxInsertSymbolCoreCommand : public TdxInsertTextCoreBaseCommand {
public:
  using TdxInsertTextCoreBaseCommand::TdxInsertTextCoreBaseCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertSymbolCoreCommand>();
  }
  // The outer command's UpdateUIState asks the core for a state through this method and passes
  // that state back to it. Overriding it lets the core meet its own state type there, whatever
  // type the outer's caller passed in.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // The inherited ModifyModel reports auto-correct before inserting unless this is false. A symbol
  // is picked deliberately, so it must not set off a replacement of the text before it.
  bool AllowAutoCorrect() const override { return false; }
  // Reads FSymbolInfo at the moment of the call, so the symbol has to be stored before the
  // insertion starts. One UTF-16 unit is inserted, the same limit as for the special characters.
  std::u16string GetInsertedText() const override { return std::u16string(1, FSymbolInfo.UnicodeChar); }
  // Extends the plain text insertion, because the symbol's font has to be applied to the inserted
  // character as well.
  void ModifyModel() override;

private:
  void ApplySymbolFont();

  // Carries the symbol from the state given at execution to GetInsertedText and the font step,
  // which take no state argument.
  TdxSymbolProperties FSymbolInfo;
};

// Run by the symbol dialog with the state its CreateDefaultCommandUIState gives.
class TdxInsertSymbolCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TdxString GetMenuCaption() { return TdxInsertSymbolCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertSymbolCoreCommand::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertSymbolCommand>();
  }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertSymbolCoreCommand>();
  }
  // Callers fill in the state that the outer command gives them, so the outer has to hand out a
  // symbol state too. The default state has no place for a character.
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
};

// ---- tab stops ----

// Adds one tab stop to every paragraph the selection touches (the ruler drops it); a stop
// at the same position gives way.
class TdxInsertTabToParagraphCommand : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  // Needs the tab stop as well as the control, so this command is built directly. Creating it
  // through its class, the way cores are created, would pass just the control.
  TdxInsertTabToParagraphCommand(IzaDiveDizuControl* AControl, const TdxTabInfo& ATab)
      : TdxSelectionBasedPropertyChangeCommandBase(AControl), FTab(ATab) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // Works on the range it is given and not on the selection itself, and returns the change actions
  // that the base class needs to learn what has to be refreshed.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd, IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  // A copy of the caller's tab stop, so the ruler's own object may change or go away before the
  // command runs.
  TdxTabInfo FTab;
};

// ---- the breaks drop-down ----

// The ribbon's "Breaks" button: it opens its menu and does nothing itself.
class TdxInsertBreakCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertBreakCommand>(); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Empty on purpose: choosing an entry of the menu runs that entry's own command, and this one
  // must leave the document as it is.
  void ExecuteCore() override {}
};

// ---- section breaks ----

// A section break at the caret; the new section starts as the subclass says. Only in
// the main text outside table cells.
class TdxInsertSectionBreakCoreCommand : public TdxInsertParagraphCoreCommand {
public:
  using TdxInsertParagraphCoreCommand::TdxInsertParagraphCoreCommand;
  // Read when the break is inserted, so it is the one thing that tells the four section break
  // cores apart in behaviour.
  virtual TzaDiveDizuSectionStartType GetStartType() const = 0;
  // Takes the place of the plain paragraph insertion. BeforeUpdate and AfterUpdate are still
  // inherited, so the input position's formatting is saved before the break and put back after it.
  void ModifyModel() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// AName is pasted into both class names and also used as an enumerator: NextPage gives
// TdxInsertSectionBreakNextPageCoreCommand, TdxInsertSectionBreakNextPageCommand and
// TzaDiveDizuSectionStartType::NextPage. It must therefore be spelled exactly like a member of
// that enumeration.
#define ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS(AName)                                                          \
  class TdxInsertSectionBreak##AName##CoreCommand : public TdxInsertSectionBreakCoreCommand {                    \
  public:                                                                                                        \
    using TdxInsertSectionBreakCoreCommand::TdxInsertSectionBreakCoreCommand;                                    \
    static TdxString GetMenuCaption();                                                                           \
    static TdxString GetDescription();                                                                           \
    const TdxControlCommandClass& GetCommandClass() const override {                                             \
      return TdxControlCommandClass::Of<TdxInsertSectionBreak##AName##CoreCommand>();                           \
    }                                                                                                            \
    TzaDiveDizuSectionStartType GetStartType() const override { return TzaDiveDizuSectionStartType::AName; }     \
  };                                                                                                             \
  class TdxInsertSectionBreak##AName##Command : public TdxTransactedInsertObjectCommand {                       \
  public:                                                                                                        \
    using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;                                    \
    static TzaDiveDizuCommandId Id();                                                                            \
    static TdxString GetMenuCaption() { return TdxInsertSectionBreak##AName##CoreCommand::GetMenuCaption(); }    \
    static TdxString GetDescription() { return TdxInsertSectionBreak##AName##CoreCommand::GetDescription(); }    \
    const TdxControlCommandClass& GetCommandClass() const override {                                             \
      return TdxControlCommandClass::Of<TdxInsertSectionBreak##AName##Command>();                                \
    }                                                                                                            \
    const TdxControlCommandClass& GetInsertObjectCommandClass() const override {                                 \
      return TdxControlCommandClass::Of<TdxInsertSectionBreak##AName##CoreCommand>();                            \
    }                                                                                                            \
  };

// A further kind needs a line here, the core's caption and description, and the outer's Id. It can
// be run by identifier only once it is also listed in InsertObjectCommandClasses.
ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS(NextPage)
ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS(OddPage)
ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS(EvenPage)
ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS(Continuous)
#undef ZADIVEDIZU_INSERT_SECTION_BREAK_COMMANDS

// The character and break commands, in identifier order.
std::span<const TdxControlCommandClass* const> InsertObjectCommandClasses();
void RegisterInsertObjectCommands(IdxInnerControl& AControl);
