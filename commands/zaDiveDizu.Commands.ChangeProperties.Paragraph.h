/*
 * Applies paragraph formatting through modifier objects: a command builds one with CreateModifier,
 * and ChangeProperty hands it to the piece table with a start and a length. The toggle layer uses
 * the same modifier the other way round, reading the property back from the selected paragraphs to
 * decide the checked state. Indent commands come in two forms, one given its value at construction
 * and one that looks for a stop in a sorted list of positions. The list-aware indent commands
 * stand apart from the modifier classes and offer virtual hooks, which the Tab variants partly
 * replace. Style commands share the selection base but work paragraph by paragraph, without a
 * modifier.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The paragraph commands: alignment, line spacing, indents and the paragraph style,
// each changed over every paragraph a selected range touches (the caret's paragraph
// for an empty selection).

class TdxParagraph;

// T is the type of the changed property. A subclass supplies the modifier; the route from a
// selected range to the piece table and the basic UI state are settled here.
template <class T>
class TdxChangeParagraphFormattingCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;

  // The caller owns the result and dereferences it at once, so an override must not return null.
  // The toggle subclasses also call this just to read values during a UI update, so building a
  // modifier must not itself change the document.
  virtual std::unique_ptr<TdxParagraphPropertyModifier<T>> CreateModifier(IdxCommandUIState* AState) = 0;
  void ChangeParagraphFormatting(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                                 TdxParagraphPropertyModifier<T>& AModifier) {
    // The piece table takes a start and a length instead of two positions, so the end position
    // counts here just through RangeLength.
    GetActivePieceTable()->ApplyParagraphFormatting(AStart.LogPosition(), RangeLength(AStart, AEnd), AModifier);
  }
  // Returns an empty set of change actions: the change itself goes entirely through the modifier.
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override {
    // A new modifier is built for each call, so with several ranges the value is taken from AState
    // anew for each and nothing carries over from the range before.
    const std::unique_ptr<TdxParagraphPropertyModifier<T>> modifier = CreateModifier(AState);
    ChangeParagraphFormatting(AStart, AEnd, *modifier);
    return {};
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    // The document's ParagraphFormatting capability is applied first and the protection of the
    // selected paragraphs second, so both have a say in the final state.
    ApplyCommandRestrictionOnEditableControl(AState,
                                             GetDocumentModel()->GetDocumentCapabilities()->ParagraphFormatting());
    ApplyDocumentProtectionToSelectedParagraphs(AState);
  }

protected:
  // An empty range still names its paragraph.
  static int32_t RangeLength(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd) {
    // A range from 10 to 25 gives 15, and a caret at 10 gives max(1, 0) = 1. Without the minimum
    // of 1 a caret would pass on a length of zero.
    return std::max(1, AEnd.LogPosition() - AStart.LogPosition());
  }
};

// Adds a checked state to a formatting command. It is derived from the document on each UI update
// and not stored, so it can't go stale after an edit or an undo.
template <class T>
class TdxToggleChangeParagraphFormattingCommandBase : public TdxChangeParagraphFormattingCommandBase<T> {
public:
  using TdxChangeParagraphFormattingCommandBase<T>::TdxChangeParagraphFormattingCommandBase;

  // Judges a value that the whole range shares; ranges with mixed values are turned down before
  // this is asked.
  virtual bool IsCheckedValue(const T& AValue) const = 0;
  // Every paragraph of every range has one value that IsCheckedValue accepts.
  bool IsChecked() {
    // The modifier needs a state to be built from, but here it serves just to read, so a default
    // one is enough. Since CreateModifier runs inside IsChecked, an override of it must not call
    // IsChecked, or the two would recurse without end; it can take the checked flag from the state
    // it is given.
    const TdxCommandUIStateReference state = this->CreateDefaultCommandUIState();
    const std::unique_ptr<TdxParagraphPropertyModifier<T>> modifier = this->CreateModifier(state.Get());
    // One range that fails settles the answer, and the remaining ranges are not read.
    for (const TdxSelectionItem* item : this->GetSelectionItems())
      if (!IsCheckedCore(*item, *modifier)) return false;
    return true;
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override {
    // The base sets the restrictions first and the checked flag is added after it. IsChecked reads
    // the selected paragraphs, so the cost of a UI update grows with the selection.
    TdxChangeParagraphFormattingCommandBase<T>::UpdateUIStateCore(AState);
    AState->SetChecked(IsChecked());
  }

protected:
  bool IsCheckedCore(const TdxSelectionItem& AItem, const TdxParagraphPropertyModifier<T>& AModifier) {
    // Both positions are asked for with expanding switched off, so the state describes the
    // selection as it stands.
    const TdxDocumentModelPosition start = this->CalculateStartPosition(AItem, false);
    const TdxDocumentModelPosition end = this->CalculateEndPosition(AItem, false);
    T value{};
    // The order of the two operands matters: value is still the default T until
    // ObtainParagraphsPropertyValue has filled it, and IsCheckedValue must not see it before.
    return ObtainParagraphsPropertyValue(start.LogPosition(), this->RangeLength(start, end), value, AModifier) &&
           IsCheckedValue(value);
  }
  // True when every paragraph of the range has the first one's value, which AValue receives.
  bool ObtainParagraphsPropertyValue(int32_t AStart, int32_t ALength, T& AValue,
                                     const TdxParagraphPropertyModifier<T>& AModifier) {
    TdxPieceTable& pieceTable = *this->GetActivePieceTable();
    // Turns the character range into runs, whose paragraph indices bound the loop below. The
    // length of at least 1 from RangeLength keeps this a real range for a caret too.
    const std::unique_ptr<TdxRunInfo> runInfo = pieceTable.FindRunInfo(AStart, ALength);
    // The collection hands out a more general type; the cast is unchecked and relies on its items
    // being TdxParagraph objects.
    auto paragraph = [&](int32_t AIndex) -> const TdxParagraph& {
      return static_cast<const TdxParagraph&>(*pieceTable.GetParagraphs()->GetItem(AIndex));
    };
    // The first paragraph gives the reference value, so AValue is set even when the method goes on
    // to return false.
    AValue = AModifier.GetParagraphPropertyValue(paragraph(runInfo->Start().ParagraphIndex()));
    // The end index is included. For paragraphs 3 to 5 aligned Left, Left and Center, 3 is the
    // reference, 4 matches and 5 ends the search with false. A range inside one paragraph skips
    // the loop and is uniform by definition. Equality is left to the modifier, not to the operator
    // == of T.
    for (int32_t i = runInfo->Start().ParagraphIndex() + 1; i <= runInfo->End().ParagraphIndex(); ++i)
      if (!AModifier.IsValueEquals(AValue, AModifier.GetParagraphPropertyValue(paragraph(i)))) return false;
    return true;
  }
};

// Checked when the paragraphs have the command's alignment; then it gives them
// GetCheckedAlignment, else its own.
class TdxToggleParagraphAlignmentCommandBase : public TdxToggleChangeParagraphFormattingCommandBase<TzaDiveDizuParagraphAlignment> {
public:
  using TdxToggleChangeParagraphFormattingCommandBase::TdxToggleChangeParagraphFormattingCommandBase;

  virtual TzaDiveDizuParagraphAlignment GetAlignment() const = 0;
  // Switching off a checked alignment falls back to Left, so pressing Center twice on a
  // right-aligned paragraph gives Center and then Left, not Right again.
  virtual TzaDiveDizuParagraphAlignment GetCheckedAlignment() const { return TzaDiveDizuParagraphAlignment::Left; }
  bool IsCheckedValue(const TzaDiveDizuParagraphAlignment& AValue) const override { return AValue == GetAlignment(); }
  std::unique_ptr<TdxParagraphPropertyModifier<TzaDiveDizuParagraphAlignment>> CreateModifier(
      IdxCommandUIState* AState) override;
};

// Sets its spacing whether checked or not.
class TdxSetParagraphSpacingCommandBase : public TdxToggleChangeParagraphFormattingCommandBase<TzaDiveDizuParagraphLineSpacing> {
public:
  using TdxToggleChangeParagraphFormattingCommandBase::TdxToggleChangeParagraphFormattingCommandBase;

  virtual TzaDiveDizuParagraphLineSpacing GetLineSpacing() const = 0;
  bool IsCheckedValue(const TzaDiveDizuParagraphLineSpacing& AValue) const override {
    return AValue == GetLineSpacing();
  }
  std::unique_ptr<TdxParagraphPropertyModifier<TzaDiveDizuParagraphLineSpacing>> CreateModifier(
      IdxCommandUIState* AState) override;
};

class TdxToggleParagraphAlignmentLeftCommand : public TdxToggleParagraphAlignmentCommandBase {
public:
  using TdxToggleParagraphAlignmentCommandBase::TdxToggleParagraphAlignmentCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleParagraphAlignmentLeftCommand)
  TzaDiveDizuParagraphAlignment GetAlignment() const override { return TzaDiveDizuParagraphAlignment::Left; }
  // The inherited fallback is Left, which here would equal the command's own alignment and leave a
  // checked press without effect. With Justify the button alternates between the two.
  TzaDiveDizuParagraphAlignment GetCheckedAlignment() const override { return TzaDiveDizuParagraphAlignment::Justify; }
};

class TdxToggleParagraphAlignmentCenterCommand : public TdxToggleParagraphAlignmentCommandBase {
public:
  using TdxToggleParagraphAlignmentCommandBase::TdxToggleParagraphAlignmentCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleParagraphAlignmentCenterCommand)
  TzaDiveDizuParagraphAlignment GetAlignment() const override { return TzaDiveDizuParagraphAlignment::Center; }
};

class TdxToggleParagraphAlignmentRightCommand : public TdxToggleParagraphAlignmentCommandBase {
public:
  using TdxToggleParagraphAlignmentCommandBase::TdxToggleParagraphAlignmentCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleParagraphAlignmentRightCommand)
  TzaDiveDizuParagraphAlignment GetAlignment() const override { return TzaDiveDizuParagraphAlignment::Right; }
};

// Keeps the inherited fallback, so a checked press returns the paragraphs to Left.
class TdxToggleParagraphAlignmentJustifyCommand : public TdxToggleParagraphAlignmentCommandBase {
public:
  using TdxToggleParagraphAlignmentCommandBase::TdxToggleParagraphAlignmentCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxToggleParagraphAlignmentJustifyCommand)
  TzaDiveDizuParagraphAlignment GetAlignment() const override { return TzaDiveDizuParagraphAlignment::Justify; }
};

// This command and the two after it compare the same property with different values, so at most
// one of them is checked, and none is when the selected paragraphs differ in spacing.
class TdxSetSingleParagraphSpacingCommand : public TdxSetParagraphSpacingCommandBase {
public:
  using TdxSetParagraphSpacingCommandBase::TdxSetParagraphSpacingCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSingleParagraphSpacingCommand)
  TzaDiveDizuParagraphLineSpacing GetLineSpacing() const override { return TzaDiveDizuParagraphLineSpacing::Single; }
};

class TdxSetDoubleParagraphSpacingCommand : public TdxSetParagraphSpacingCommandBase {
public:
  using TdxSetParagraphSpacingCommandBase::TdxSetParagraphSpacingCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetDoubleParagraphSpacingCommand)
  TzaDiveDizuParagraphLineSpacing GetLineSpacing() const override { return TzaDiveDizuParagraphLineSpacing::Double; }
};

class TdxSetSesquialteralParagraphSpacingCommand : public TdxSetParagraphSpacingCommandBase {
public:
  using TdxSetParagraphSpacingCommandBase::TdxSetParagraphSpacingCommandBase;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxSetSesquialteralParagraphSpacingCommand)
  TzaDiveDizuParagraphLineSpacing GetLineSpacing() const override {
    return TzaDiveDizuParagraphLineSpacing::Sesquialteral;
  }
};

// ---- indents set to a value (the ruler) ----

// Created with the value, so these have no command-table entry.
class TdxChangeParagraphIndentValueCommandBase : public TdxChangeParagraphFormattingCommandBase<int32_t> {
public:
  TdxChangeParagraphIndentValueCommandBase(IzaDiveDizuControl* AControl, int32_t ANewIndent)
      : TdxChangeParagraphFormattingCommandBase(AControl), FNewIndent(ANewIndent) {}

protected:
  // Fixed when the command is created and protected so that the CreateModifier of a subclass can
  // read it. A different indent needs a new command object.
  int32_t FNewIndent;
};

// Stamps out one class per indent. The using line passes on the constructor with the control and
// the value; the captions and CreateModifier are just declared, so each class needs its own
// definitions of them.
#define ZADIVEDIZU_INDENT_VALUE_COMMAND(AClass)                                           \
  class AClass : public TdxChangeParagraphIndentValueCommandBase {                        \
  public:                                                                                 \
    using TdxChangeParagraphIndentValueCommandBase::TdxChangeParagraphIndentValueCommandBase; \
    static TdxString GetMenuCaption();                                                    \
    static TdxString GetDescription();                                                    \
    std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override; \
  };
// These three classes have identical declarations. Which indent one of them changes is decided
// solely by its CreateModifier.
ZADIVEDIZU_INDENT_VALUE_COMMAND(TdxChangeParagraphLeftIndentCommand)
ZADIVEDIZU_INDENT_VALUE_COMMAND(TdxChangeParagraphRightIndentCommand)
ZADIVEDIZU_INDENT_VALUE_COMMAND(TdxChangeParagraphFirstLineIndentCommand)
#undef ZADIVEDIZU_INDENT_VALUE_COMMAND

// ---- indents stepped to the next stop ----

// The stops are the tab stops of the first selected paragraph, the default tab grid
// and the indents of the neighbouring paragraphs (twips).
class TdxChangeParagraphIndentCommandBase : public TdxChangeParagraphFormattingCommandBase<int32_t> {
public:
  using TdxChangeParagraphFormattingCommandBase::TdxChangeParagraphFormattingCommandBase;

  // Virtual, as is AddParagraphTabs, so a subclass can change which stops are collected.
  virtual void FillTabsList();
  virtual void AddParagraphTabs(const TdxParagraph& AParagraph);
  int32_t GetStartParagraphIndex() const;
  int32_t GetEndParagraphIndex() const;
  int32_t GetDefaultTabWidth() const;
  int32_t GetNearRightDefaultTab(int32_t AIndent) const;
  // Const, as are the other searches, so it can't fill the list of stops itself: whatever it is to
  // find there must have been collected before the call.
  int32_t GetNearRightTab(int32_t AIndent) const;
  int32_t GetNearLeftDefaultTab(int32_t AIndent) const;
  int32_t GetNearLeftTab(int32_t AIndent) const;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

protected:
  const TdxParagraph& StartParagraph() const;
  const std::vector<int32_t>& TabsList() const { return FTabsList; }
  void InsertTab(int32_t APosition) {
    // upper_bound finds the first larger stop, so the list stays ascending after each insertion.
    // Adding 1000 to 720, 1440 gives 720, 1000, 1440. An equal stop is not dropped but placed
    // after its twin, so a search for the next stop has to compare strictly.
    FTabsList.insert(std::upper_bound(FTabsList.begin(), FTabsList.end(), APosition), APosition);
  }

private:
  // Ascending, in twips. It is private so that subclasses add through InsertTab and can't break
  // the order.
  std::vector<int32_t> FTabsList;
};

// Knows the caret's column before it changes the model, to keep indents inside it.
class TdxChangeParagraphIndentInColumnCommandBase : public TdxChangeParagraphIndentCommandBase {
public:
  using TdxChangeParagraphIndentCommandBase::TdxChangeParagraphIndentCommandBase;
  void ModifyDocumentModel(IdxCommandUIState* AState) override;

protected:
  // The caret's column width in twips, ANoColumn without a laid-out column.
  int32_t ColumnWidthOr(int32_t ANoColumn) const;
};

// A growing indent could run past the column, hence the base that knows the caret's column.
class TdxIncrementParagraphLeftIndentCommand : public TdxChangeParagraphIndentInColumnCommandBase {
public:
  using TdxChangeParagraphIndentInColumnCommandBase::TdxChangeParagraphIndentInColumnCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxIncrementParagraphFirstLineIndentCommand : public TdxChangeParagraphIndentInColumnCommandBase {
public:
  using TdxChangeParagraphIndentInColumnCommandBase::TdxChangeParagraphIndentInColumnCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

// A shrinking indent moves away from the far edge of the column, so the plain step base will do
// and no column is looked up.
class TdxDecrementParagraphLeftIndentCommand : public TdxChangeParagraphIndentCommandBase {
public:
  using TdxChangeParagraphIndentCommandBase::TdxChangeParagraphIndentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

class TdxDecrementParagraphFirstLineIndentCommand : public TdxChangeParagraphIndentCommandBase {
public:
  using TdxChangeParagraphIndentCommandBase::TdxChangeParagraphIndentCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> CreateModifier(IdxCommandUIState* AState) override;
};

// ---- Increase and Decrease Indent, Tab, Shift+Tab and Backspace ----

// The indent buttons and keys: list paragraphs change their list, others their indent.
class TdxChangeIndentCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  // These commands don't derive from the formatting bases above, so they have no modifier and need
  // a UI state of their own.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual bool SelectedOnlyParagraphWithNumeration() const;
  // The start paragraph is its list's first.
  virtual bool SelectedFirstParagraphInList() const;
  // An empty selection with the caret at its paragraph's start.
  virtual bool SelectionBeginFirstRowStartPos() const;

protected:
  int32_t GetStartIndex() const;
  // The paragraph of the last selected character.
  int32_t GetEndParagraphIndex() const;
  const TdxParagraph& StartParagraph() const;
  int32_t GetDefaultTabWidth() const;
  // Forced with a fresh default state of this command.
  void ForceExecuteNested(TdxCommand& ACommand);
};

class TdxIncrementParagraphIndentCommand : public TdxChangeIndentCommand {
public:
  using TdxChangeIndentCommand::TdxChangeIndentCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void ExecuteCore() override;
};

class TdxDecrementParagraphIndentCommand : public TdxChangeIndentCommand {
public:
  using TdxChangeIndentCommand::TdxChangeIndentCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void ExecuteCore() override;

private:
  // The first-line step is kept apart from the left indent, since a paragraph holds the two as
  // separate values.
  void DecrementParagraphFirstLineIndent();
};

// In a list's first paragraph the whole list moves, in a later one the paragraph's level.
class TdxIncrementIndentCommand : public TdxChangeIndentCommand {
public:
  using TdxChangeIndentCommand::TdxChangeIndentCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxIncrementIndentCommand)
  static TdxString GetImageName();
  void ExecuteCore() override;

protected:
  // The steps are separate virtual methods so that a subclass can replace one branch and keep the
  // rest.
  virtual void ProcessNumerationParagraph();
  virtual void IncrementNumerationParagraphIndent();
  virtual void IncrementNumerationFromParagraph();
  // Runs only when the step is enabled.
  virtual void IncrementParagraphIndent();
};

class TdxDecrementIndentCommand : public TdxChangeIndentCommand {
public:
  using TdxChangeIndentCommand::TdxChangeIndentCommand;
  ZADIVEDIZU_PROPERTY_COMMAND_CLASS(TdxDecrementIndentCommand)
  static TdxString GetImageName();
  void ExecuteCore() override;

protected:
  virtual void ProcessNumerationParagraph();
  virtual void DecrementNumerationParagraphIndent();
  virtual void DecrementNumerationFromParagraph();
  virtual void DecrementParagraphIndent();
};

// Tab and Shift+Tab: outside lists the first-line-aware steps of the keys.
class TdxIncrementIndentByTheTabCommand : public TdxIncrementIndentCommand {
public:
  using TdxIncrementIndentCommand::TdxIncrementIndentCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  // The sole step replaced here; list paragraphs go on through the inherited numeration methods
  // and behave as with the button.
  void IncrementParagraphIndent() override;
};

class TdxDecrementIndentByTheTabCommand : public TdxDecrementIndentCommand {
public:
  using TdxDecrementIndentCommand::TdxDecrementIndentCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  // Mirrors the Tab command: the step outside lists is replaced and the list handling stays
  // inherited.
  void DecrementParagraphIndent() override;
};

// ---- the paragraph style ----

// Whole paragraphs take a style and lose their direct formatting; subclasses choose the style.
class TdxChangeParagraphStyleCommandBase : public TdxSelectionBasedPropertyChangeCommandBase {
public:
  using TdxSelectionBasedPropertyChangeCommandBase::TdxSelectionBasedPropertyChangeCommandBase;

  // Asked with the paragraph at hand, so the chosen style may differ from one paragraph to the
  // next.
  virtual int32_t CalculateParagraphStyleIndex(const TdxParagraph& AParagraph) = 0;
  virtual void ChangeParagraphProperty(TdxParagraph& AParagraph);
  // Both ends are overridden together, because a style belongs to a whole paragraph while a
  // selection may start or stop in the middle of one.
  TdxDocumentModelPosition CalculateStartPosition(const TdxSelectionItem& AItem,
                                                  bool AAllowSelectionExpanding) const override;
  TdxDocumentModelPosition CalculateEndPosition(const TdxSelectionItem& AItem,
                                                bool AAllowSelectionExpanding) const override;
  TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                               const TdxDocumentModelPosition& AEnd,
                                               IdxCommandUIState* AState) override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The ribbon's style gallery: it keeps the default state and does nothing itself.
class TdxQuickStylesGalleryCommand : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  void ForceExecute(IdxCommandUIState*) override {}
  void UpdateUIStateCore(IdxCommandUIState*) override {}
};

// The alignment and spacing commands in identifier order, for the command table.
std::span<const TdxControlCommandClass* const> ParagraphFormattingCommandClasses();
void RegisterParagraphFormattingCommands(IdxInnerControl& AControl);
