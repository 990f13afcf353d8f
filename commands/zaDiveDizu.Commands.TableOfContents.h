/*
 * Declares three families of commands that end up in one registration list: inserting tables and
 * captions as fields, updating tables, and changing heading levels. Each insertion comes as a
 * pair, a core command that knows the field code and an outer transacted command that carries the
 * identifier and borrows the core's texts and image. Captions add a prefix step between deleting
 * the selection and inserting the field. The heading commands share one base that chooses for each
 * paragraph between a style and an outline level, and derived classes only calculate the level.
 * Static members describe a class to TdxControlCommandClass, while GetCommandClass leads from an
 * object back to that description.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.IDs.h"

#include <cstdint>
#include <span>
#include <vector>

// Tables of contents, figures, tables and equations as TOC fields of fixed codes, captions
// as a prefix word and a SEQ field, updating every table of the main text, and the heading
// level of paragraphs ("Heading 1" to "Heading 9" or a paragraph's own outline level).

class IdxInnerControl;
class TdxParagraph;

// ---- tables ----

// Only in the main text; the new table is calculated twice, so that its page numbers
// stand for the layout that the table itself has changed.
class TdxInsertTableOfContentsCoreBaseCommand : public TdxInsertFieldCoreCommand {
public:
  using TdxInsertFieldCoreCommand::TdxInsertFieldCoreCommand;
  // Called with the newly inserted field; both passes go through the base's update, so the field
  // code is the same for each.
  void UpdateField(TdxField& AField) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// A field core command of one fixed code, its own texts and its image.
#define ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(AClass, ABase, ACode, AImage)                               \
  class AClass : public ABase {                                                                         \
  public:                                                                                               \
    explicit AClass(IzaDiveDizuControl* AControl) : ABase(AControl, ACode) {}                           \
    static TdxString GetMenuCaption();                                                                  \
    static TdxString GetDescription();                                                                  \
    static TdxString GetImageName() { return AImage; }                                                  \
    const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<AClass>(); } \
  };

// In a TOC code \h makes the entries hyperlinks, and \c "Figure" lists the paragraphs numbered by
// SEQ Figure fields instead of headings. The quoted name therefore has to match the sequence name
// in the caption codes further down. It is not the visible prefix, so replacing the prefix text
// does not disturb the tables.
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertTableOfContentsCoreCommand, TdxInsertTableOfContentsCoreBaseCommand,
                                    u"TOC \\h", u"DiveDizu\\InsertTableOfContents.png")
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertTableOfEquationsCoreCommand, TdxInsertTableOfContentsCoreBaseCommand,
                                    u"TOC \\h \\c \"Equation\"", u"DiveDizu\\InsertTableOfEquations.png")
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertTableOfFiguresCoreCommand, TdxInsertTableOfContentsCoreBaseCommand,
                                    u"TOC \\h \\c \"Figure\"", u"DiveDizu\\InsertTableOfFigures.png")
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertTableOfTablesCoreCommand, TdxInsertTableOfContentsCoreBaseCommand,
                                    u"TOC \\h \\c \"Table\"", u"DiveDizu\\InsertTableCaption.png")

// ---- captions ----

class TdxInsertCaptionCoreBaseCommand : public TdxInsertFieldCoreCommand {
public:
  using TdxInsertFieldCoreCommand::TdxInsertFieldCoreCommand;
};

// Each SEQ field counts on its own sequence, so figures and tables are numbered independently: a
// table placed after two figures is still Table 1. The switch \* ARABIC writes the number in
// ordinary digits. These codes stay fixed whatever the language of the prefix.
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertEquationCaptionCoreCommand, TdxInsertCaptionCoreBaseCommand,
                                    u"SEQ Equation \\* ARABIC", u"DiveDizu\\InsertEquationCaption.png")
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertFigureCaptionCoreCommand, TdxInsertCaptionCoreBaseCommand,
                                    u"SEQ Figure \\* ARABIC", u"DiveDizu\\InsertFigureCaption.png")
ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND(TdxInsertTableCaptionCoreCommand, TdxInsertCaptionCoreBaseCommand,
                                    u"SEQ Table \\* ARABIC", u"DiveDizu\\InsertTableCaption.png")
#undef ZADIVEDIZU_FIXED_FIELD_CORE_COMMAND

// The transacted insertion of one core command, with its identifier; its texts and image
// are the core's.
template <class TSelf, class TCore, TzaDiveDizuCommandId AId, class TBase = TdxTransactedInsertObjectCommand>
class TdxInsertFieldObjectCommand : public TBase {
public:
  using TBase::TBase;
  // The identifier belongs to the outer command, which is the one listed for registration; the
  // core classes have no Id of their own here.
  static TzaDiveDizuCommandId Id() { return AId; }
  // Forwarding to the core keeps one source for the texts and the image, so the menu item and the
  // command it runs cannot drift apart.
  static TdxString GetMenuCaption() { return TCore::GetMenuCaption(); }
  static TdxString GetDescription() { return TCore::GetDescription(); }
  static TdxString GetImageName() { return TCore::GetImageName(); }
  // TSelf has to be the concrete class that derives from this template, since its description is
  // what callers receive. Naming another class would give the object that class's identity.
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TSelf>(); }
  // Names the core class as the inner command of the transaction, which ties the outer command to
  // its field code.
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TCore>();
  }
};

// One name yields all the parts: InsertTableOfFigures gives TdxInsertTableOfFiguresCommand, wraps
// TdxInsertTableOfFiguresCoreCommand and takes the enumerator InsertTableOfFigures. All three
// spellings must therefore agree when a table is added.
#define ZADIVEDIZU_INSERT_TABLE_COMMAND(AName)                                                                  \
  class Tdx##AName##Command                                                                                     \
      : public TdxInsertFieldObjectCommand<Tdx##AName##Command, Tdx##AName##CoreCommand, TzaDiveDizuCommandId::AName> { \
  public:                                                                                                       \
    using TdxInsertFieldObjectCommand::TdxInsertFieldObjectCommand;                                             \
  };
ZADIVEDIZU_INSERT_TABLE_COMMAND(InsertTableOfContents)
ZADIVEDIZU_INSERT_TABLE_COMMAND(InsertTableOfEquations)
ZADIVEDIZU_INSERT_TABLE_COMMAND(InsertTableOfFigures)
ZADIVEDIZU_INSERT_TABLE_COMMAND(InsertTableOfTables)
#undef ZADIVEDIZU_INSERT_TABLE_COMMAND

// Deletes the selection, inserts the prefix and a space, then the SEQ field; the field's
// core command stands for the whole.
class TdxInsertCaptionCommandBase : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  // The word alone, without a trailing space, which CreateCommands adds. It is asked for when the
  // inner commands are built.
  virtual TdxString GetPrefix() const = 0;
  // Overridden because the extra prefix step moves the field command from the second place to the
  // third. Callers must allow for null while the list is still shorter than that.
  TdxCommand* GetInsertObjectCommand() override;

protected:
  // Relies on the pure virtual GetPrefix, so it can run only once the derived object is fully
  // constructed, not from a base constructor.
  void CreateCommands() override;
};

// The prefix function is a template argument, so each caption command is a distinct type without a
// hand-written class. The template passes itself on as TSelf and the caption base as TBase, which
// puts the prefix step beneath the shared identifier and texts.
template <class TCore, TzaDiveDizuCommandId AId, TdxString (*APrefix)()>
class TdxInsertCaptionCommand
    : public TdxInsertFieldObjectCommand<TdxInsertCaptionCommand<TCore, AId, APrefix>, TCore, AId,
                                         TdxInsertCaptionCommandBase> {
public:
  using TdxInsertFieldObjectCommand<TdxInsertCaptionCommand, TCore, AId,
                                    TdxInsertCaptionCommandBase>::TdxInsertFieldObjectCommand;
  // Calls the function anew each time instead of keeping the text, so a replaced resource string
  // shows in the next caption built.
  TdxString GetPrefix() const override { return APrefix(); }
};

// Plain functions, because the aliases below pass their addresses as template arguments; a text
// looked up at run time could not be passed that way.
TdxString EquationCaptionPrefix();
TdxString FigureCaptionPrefix();
TdxString TableCaptionPrefix();

using TdxInsertEquationCaptionCommand =
    TdxInsertCaptionCommand<TdxInsertEquationCaptionCoreCommand, TzaDiveDizuCommandId::InsertEquationCaption,
                            &EquationCaptionPrefix>;
using TdxInsertFigureCaptionCommand =
    TdxInsertCaptionCommand<TdxInsertFigureCaptionCoreCommand, TzaDiveDizuCommandId::InsertFigureCaption,
                            &FigureCaptionPrefix>;
using TdxInsertTableCaptionCommand =
    TdxInsertCaptionCommand<TdxInsertTableCaptionCoreCommand, TzaDiveDizuCommandId::InsertTableCaption,
                            &TableCaptionPrefix>;

// ---- menu anchors of drop-down lists: they do nothing themselves ----

class TdxInsertTableOfFiguresPlaceholderCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::InsertTableOfFiguresPlaceholder; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableOfCaptions.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableOfFiguresPlaceholderCommand>();
  }
  // Empty on purpose: the class exists to give the drop-down its caption, image and enabled state.
  void ExecuteCore() override {}
  // Enabled exactly when the active story is the main text, in line with the table commands, which
  // are refused elsewhere.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

class TdxInsertCaptionPlaceholderCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::InsertCaptionPlaceholder; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\InsertCaption.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertCaptionPlaceholderCommand>();
  }
  void ExecuteCore() override {}
  // Can switch the item off outside the main text but does not switch it on, so the caller's
  // starting state counts.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Unlike the two anchors above, its state follows paragraph editing: it asks for editable content,
// the paragraph style capability and unprotected paragraphs, and it is not tied to the main text.
class TdxAddParagraphsToTableOfContentsCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::AddParagraphsToTableOfContents; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\AddParagraphToTableOfContents.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxAddParagraphsToTableOfContentsCommand>();
  }
  void ExecuteCore() override {}
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// ---- updating ----

// With the caret in any field: every TOC field of the main text, in field order.
class TdxUpdateTableOfContentsCommand : public TdxFieldBasedDiveDizuMenuItemSimpleCommand {
public:
  using TdxFieldBasedDiveDizuMenuItemSimpleCommand::TdxFieldBasedDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::UpdateTableOfContents; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\UpdateTableOfContents.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxUpdateTableOfContentsCommand>();
  }
  // Works on the main piece table of the model, not on the active one, so the tables updated are
  // the same wherever the command is run from.
  void ExecuteCore() override;
  // Sets both flags outright: visible in any case, and enabled when the content is editable and
  // the active story can hold composite content. It expects to be called on the UI thread.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// Inherits the execution, the state and the image, so it also recalculates every TOC field of the
// main text, tables of contents included. Only its identity and texts differ.
class TdxUpdateTableOfFiguresCommand : public TdxUpdateTableOfContentsCommand {
public:
  using TdxUpdateTableOfContentsCommand::TdxUpdateTableOfContentsCommand;
  // Static members are not virtual, so the identifier and texts are declared again here; otherwise
  // looking them up on this class would find those of the contents command.
  static TzaDiveDizuCommandId Id() { return TzaDiveDizuCommandId::UpdateTableOfFigures; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxUpdateTableOfFiguresCommand>();
  }
};

// Every field of the story whose first code word is "TOC", in field order.
std::vector<TdxField*> GetTocFields(TdxPieceTable& APieceTable);

// ---- heading levels ----

// A heading level of 0 gives the default paragraph style, 1 to 9 "Heading N", both
// without direct paragraph formatting; -1 moves the paragraph's own outline level instead.
class TdxChangeHeadingLevelCommandBase : public TdxChangeParagraphStyleCommandBase {
public:
  using TdxChangeParagraphStyleCommandBase::TdxChangeParagraphStyleCommandBase;
  // The choice is made for each paragraph separately, so within one selection some paragraphs may
  // get a new style while others only have their own outline level moved.
  void ChangeParagraphProperty(TdxParagraph& AParagraph) override;
  // Asks CalculateHeadingLevel again rather than being given the level, so that method must answer
  // the same for an unchanged paragraph and have no side effects.
  int32_t CalculateParagraphStyleIndex(const TdxParagraph& AParagraph) override;
  // Must be -1 or lie within 0 to 9; values from 1 up are used to look up a heading style.
  virtual int32_t CalculateHeadingLevel(const TdxParagraph& AParagraph) = 0;
  // Consulted only after a negative heading level. A result outside 0 to 9 leaves the paragraph as
  // it is.
  virtual int32_t CalculateOutlineLevel(const TdxParagraph& AParagraph) = 0;
};

// One step deeper (+1) or higher (-1), within 1 to 9 for heading styles and 0 to 9 for
// a paragraph's own level.
template <int32_t AStep, TzaDiveDizuCommandId AId>
class TdxStepParagraphOutlineLevelCommand : public TdxChangeHeadingLevelCommandBase {
public:
  using TdxChangeHeadingLevelCommandBase::TdxChangeHeadingLevelCommandBase;
  static TzaDiveDizuCommandId Id() { return AId; }
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    // Inside the template the bare name means this very instantiation, so the two step commands
    // get separate descriptions.
    return TdxControlCommandClass::Of<TdxStepParagraphOutlineLevelCommand>();
  }
  // For example, a paragraph in "Heading 2" with no level of its own gives 3 for the +1 command
  // and 1 for the -1 command; with an own level of 4 both give -1.
  int32_t CalculateHeadingLevel(const TdxParagraph& AParagraph) override;
  // Continues that example: the own level of 4 becomes 5 or 3, and the style stays "Heading 2".
  int32_t CalculateOutlineLevel(const TdxParagraph& AParagraph) override;
};

using TdxIncrementParagraphOutlineLevelCommand =
    TdxStepParagraphOutlineLevelCommand<1, TzaDiveDizuCommandId::IncrementParagraphOutlineLevel>;
using TdxDecrementParagraphOutlineLevelCommand =
    TdxStepParagraphOutlineLevelCommand<-1, TzaDiveDizuCommandId::DecrementParagraphOutlineLevel>;

// For commands that set a fixed level whatever the paragraph has now. As the level is never
// negative, the change always takes the style route, even for a paragraph with its own outline
// level.
class TdxSetParagraphHeadingLevelCommandBase : public TdxChangeHeadingLevelCommandBase {
public:
  using TdxChangeHeadingLevelCommandBase::TdxChangeHeadingLevelCommandBase;
  // Has to be within 0 to 9, where 0 selects the default paragraph style.
  virtual int32_t GetLevel() const = 0;
  int32_t CalculateHeadingLevel(const TdxParagraph&) override { return GetLevel(); }
  // Needed because the base declares it pure; ChangeParagraphProperty does not get as far as
  // calling it while GetLevel is 0 or more.
  int32_t CalculateOutlineLevel(const TdxParagraph&) override { return GetLevel(); }
};

// Level 0 is body text ("Do Not Show in Table of Contents"), 1 to 9 the heading levels.
template <int32_t ALevel>
class TdxSetParagraphLevelCommand : public TdxSetParagraphHeadingLevelCommandBase {
public:
  using TdxSetParagraphHeadingLevelCommandBase::TdxSetParagraphHeadingLevelCommandBase;
  // Worked out from ALevel, so the ten commands need no identifier argument, but their enumerators
  // must follow one another without a gap.
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  // The hint repeats the caption with the number already filled in: level 2 shows "Level 2" in
  // both places.
  static TdxString GetDescription() { return GetMenuCaption(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSetParagraphLevelCommand>();
  }
  int32_t GetLevel() const override { return ALevel; }
};

using TdxSetParagraphBodyTextLevelCommand = TdxSetParagraphLevelCommand<0>;
using TdxSetParagraphHeading1LevelCommand = TdxSetParagraphLevelCommand<1>;
using TdxSetParagraphHeading2LevelCommand = TdxSetParagraphLevelCommand<2>;
using TdxSetParagraphHeading3LevelCommand = TdxSetParagraphLevelCommand<3>;
using TdxSetParagraphHeading4LevelCommand = TdxSetParagraphLevelCommand<4>;
using TdxSetParagraphHeading5LevelCommand = TdxSetParagraphLevelCommand<5>;
using TdxSetParagraphHeading6LevelCommand = TdxSetParagraphLevelCommand<6>;
using TdxSetParagraphHeading7LevelCommand = TdxSetParagraphLevelCommand<7>;
using TdxSetParagraphHeading8LevelCommand = TdxSetParagraphLevelCommand<8>;
using TdxSetParagraphHeading9LevelCommand = TdxSetParagraphLevelCommand<9>;

// The table-of-contents, caption and heading-level commands, in identifier order.
std::span<const TdxControlCommandClass* const> TableOfContentsCommandClasses();
// Makes the whole list known to one control; call it for each control that should offer these
// commands.
void RegisterTableOfContentsCommands(IdxInnerControl& AControl);
