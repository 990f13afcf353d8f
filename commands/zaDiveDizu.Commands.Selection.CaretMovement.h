/*
 * Declares the caret movement commands as thin layers over one shared base, so a concrete command
 * states only what differs from its neighbours. A movement class answers a few questions (which
 * end of a range counts as current, how detailed the caret's layout must be, whether to extend)
 * and supplies the new position, mostly through ChangePosition. Screen moves replace the selection
 * step itself, because they also scroll. Each concrete class passes itself to
 * TdxMovementCommandClass, including extend classes, whose plain parent has already been wrapped
 * once. The classes declare no data members of their own, so their answers come from the document,
 * the layout and the view.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Selection.VerticalCaretPosition.h"

#include <cstdint>
#include <memory>
#include <span>

// The commands behind the arrow keys, Home, End, Page Up and Page Down with their
// Ctrl and Shift variants. None changes the document; each computes a new caret
// position from the current one. An extend variant derives from its plain command,
// moves only the selection's end and otherwise inherits everything.

class IdxInnerControl;

// Gives a command class its class record; T is the most derived class.
template <class T, class TBase>
class TdxMovementCommandClass : public TBase {
public:
  using TBase::TBase;
  // An extend command passes through this template twice, once inside its plain parent and once
  // for itself. The outer override wins, so TdxExtendNextWordCommand reports its own record;
  // deriving it straight from TdxNextWordCommand would leave it reporting the plain command's
  // record.
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<T>(); }
};

// The common answers: every movement command may move from anywhere and keeps no caret X.
class TdxCaretMovementCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  // Only the screen and line families answer true. They move vertically, where the caret should
  // return to its column after passing through a shorter row.
  bool GetTryToKeepCaretX() const override { return false; }
  // Extend classes flip this single answer and inherit the position logic, so a fix to a plain
  // move also reaches its Shift form.
  bool GetExtendSelection() const override { return false; }
  // Character, word, paragraph and whole-document moves keep None. Commands that depend on where
  // the caret sits in the layout override it: Row for line moves and line edges, Page for page
  // moves, Character for screen moves. A new command that reads the caret's row or page in its
  // position logic must raise the level too.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  // Only the screen family narrows this.
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }

protected:
  // The selection is a range (not only a caret) that a plain move collapses.
  bool HasSelectionToCollapse() const;
  // DocumentStart() and DocumentEnd() bound the plain moves. DocumentEnd() lies before the final
  // paragraph mark, which is why the extending commands that may take in that mark go to
  // DocumentEnd() + 1.
  int32_t DocumentStart() const;
  int32_t DocumentEnd() const;
};

// The extend character, word and paragraph commands keep the table selection's end cell.
template <class TBase>
class TdxExtendHorizontalCommand : public TBase {
public:
  using TBase::TBase;
  // This layer sits between an extend class and its plain parent, so one definition serves all six
  // character, word and paragraph extend commands. The page, screen, line and document extend
  // commands override GetExtendSelection() themselves instead.
  bool GetExtendSelection() const override { return true; }
  // Called with the new position once the selection has changed. The line commands and the extend
  // to document end have overrides of their own, so a change here does not reach them.
  void UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) override;
};

// ---- characters ----

class TdxPreviousCharacterCommand : public TdxMovementCommandClass<TdxPreviousCharacterCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  // Id() is static and found by name in the class, not virtually. An extend class that forgot to
  // declare its own would compile and silently share the identifier of its plain parent.
  static TzaDiveDizuCommandId Id();
  // Extend classes declare no caption or description, so looking either up on them finds the plain
  // command's text.
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // Chooses the range's start as the point a backward move is measured from. Do not assume that
  // the answer follows direction everywhere: both word commands and both screen commands answer
  // true, and both paragraph commands answer false.
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

// The inheritance chain runs from this class through the class record layer and the extend layer
// to TdxPreviousCharacterCommand, so ChangePosition is the plain command's. No limit has to
// change, since moving back stops at the same document start with or without Shift.
class TdxExtendPreviousCharacterCommand
    : public TdxMovementCommandClass<TdxExtendPreviousCharacterCommand, TdxExtendHorizontalCommand<TdxPreviousCharacterCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
};

class TdxNextCharacterCommand : public TdxMovementCommandClass<TdxNextCharacterCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  // GetMaxPosition() is the limit for this move and the only part the extend form replaces.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  // The document end; one further (the final paragraph mark) when extending.
  virtual int32_t GetMaxPosition() const { return DocumentEnd(); }
};

class TdxExtendNextCharacterCommand
    : public TdxMovementCommandClass<TdxExtendNextCharacterCommand, TdxExtendHorizontalCommand<TdxNextCharacterCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();

protected:
  // With DocumentEnd() at 100, the plain command stops at 100 while this one may reach 101, which
  // lets Shift+Right select the final paragraph mark. A caret without a range has no use for that
  // position.
  int32_t GetMaxPosition() const override { return DocumentEnd() + 1; }
};

// ---- words ----

class TdxPrevNextWordCommand : public TdxCaretMovementCommandBase {
public:
  using TdxCaretMovementCommandBase::TdxCaretMovementCommandBase;
  // Answered here for both directions, so even a forward word move is measured from the start of a
  // selected range.
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  // One implementation serves both directions and asks GetForward() which way to go; the concrete
  // word classes add no position logic.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  // Pure virtual, so this class cannot be created itself and a new word command has to choose a
  // direction.
  virtual bool GetForward() const = 0;
};

class TdxPreviousWordCommand : public TdxMovementCommandClass<TdxPreviousWordCommand, TdxPrevNextWordCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  bool GetForward() const override { return false; }
};

class TdxExtendPreviousWordCommand
    : public TdxMovementCommandClass<TdxExtendPreviousWordCommand, TdxExtendHorizontalCommand<TdxPreviousWordCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
};

class TdxNextWordCommand : public TdxMovementCommandClass<TdxNextWordCommand, TdxPrevNextWordCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  bool GetForward() const override { return true; }
};

// Unlike the character and paragraph forms, this one raises no upper limit, because the word
// family has no GetMaxPosition() to override.
class TdxExtendNextWordCommand
    : public TdxMovementCommandClass<TdxExtendNextWordCommand, TdxExtendHorizontalCommand<TdxNextWordCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
};

// ---- paragraphs ----

class TdxPrevNextParagraphCommandBase : public TdxCaretMovementCommandBase {
public:
  using TdxCaretMovementCommandBase::TdxCaretMovementCommandBase;
  // Answered here for both directions, so a backward paragraph move is measured from the end of a
  // selected range, unlike the backward character move.
  bool GetTreatStartPositionAsCurrent() const override { return false; }

protected:
  // The paragraph's start when its first run is visible, else the start of the next
  // visible run; none (-1) when no visible run follows. APreferPrevious: a visible run
  // found only in a later paragraph gives way to the last visible run before this one.
  int32_t GetVisibleParagraphStart(int32_t AParagraphIndex, bool APreferPrevious) const;
};

class TdxPreviousParagraphCommand : public TdxMovementCommandClass<TdxPreviousParagraphCommand, TdxPrevNextParagraphCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // Uses the base's search for a visible start, whose -1 means that no visible run was found and
  // must not be used as a position.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

private:
  // Neither virtual nor accessible to derived classes: the lower limit is the same for the plain
  // and the extend command. Only the upper limit varies with extension.
  int32_t GetMinPosition() const;
};

class TdxExtendPreviousParagraphCommand
    : public TdxMovementCommandClass<TdxExtendPreviousParagraphCommand, TdxExtendHorizontalCommand<TdxPreviousParagraphCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
};

class TdxNextParagraphCommand : public TdxMovementCommandClass<TdxNextParagraphCommand, TdxPrevNextParagraphCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // GetMaxPosition() supplies the answer when no paragraph follows, so it has to be a complete
  // target and not merely a cap.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  // From the last paragraph: the visible end of the document.
  virtual int32_t GetMaxPosition() const;
};

class TdxExtendNextParagraphCommand
    : public TdxMovementCommandClass<TdxExtendNextParagraphCommand, TdxExtendHorizontalCommand<TdxNextParagraphCommand>> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();

protected:
  // Replaces the visible end by the position after the final paragraph mark, so that extending
  // from the last paragraph takes the mark in. For a DocumentEnd() of 100 this gives 101, whether
  // or not the text before it is visible.
  int32_t GetMaxPosition() const override { return DocumentEnd() + 1; }
};

// ---- pages ----

class TdxPrevNextPageCommandBase : public TdxCaretMovementCommandBase {
public:
  using TdxCaretMovementCommandBase::TdxCaretMovementCommandBase;
  // The target is found from the caret's page, so the caret's layout must be known down to the
  // page before the position is computed. A finer level is not requested, as the column plays no
  // part in a page move.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Page;
  }
  // Replaces the usual scrolling so that the target row gets the margin given by
  // PhysicalOffsetAboveTargetRow(). The caller owns the returned command.
  std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleVerticallyCommand() override;

  // One inch above the target row, in layout units at the view's scale.
  int32_t PhysicalOffsetAboveTargetRow() const;

protected:
  // The index of the caret's page among the formatted pages; -1 when it has none.
  int32_t CaretPageIndex() const;
  // Expects an index among the formatted pages, so a -1 from CaretPageIndex() has to be handled
  // before calling this.
  int32_t PageFirstPosition(int32_t APageIndex) const;
  // Goes together with CaretPageIndex(): with 5 formatted pages the last index is 4, and a
  // next-page move from there has no page to go to.
  int32_t PageCount() const;
};

class TdxPreviousPageCommand : public TdxMovementCommandClass<TdxPreviousPageCommand, TdxPrevNextPageCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

// Page extension skips the extend layer used for characters and words, so the table selection
// update stays the one inherited from the common base.
class TdxExtendPreviousPageCommand : public TdxMovementCommandClass<TdxExtendPreviousPageCommand, TdxPreviousPageCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

class TdxNextPageCommand : public TdxMovementCommandClass<TdxNextPageCommand, TdxPrevNextPageCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  // Takes the result of GetLastPagePosition() when the caret is already on the last page, which is
  // the one case where plain and extending moves part.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  // Where the command goes from the last page: the first position of that page.
  virtual int32_t GetLastPagePosition(int32_t APageIndex) const { return PageFirstPosition(APageIndex); }
};

class TdxExtendNextPageCommand : public TdxMovementCommandClass<TdxExtendNextPageCommand, TdxNextPageCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }

protected:
  // The plain command falls back to the top of the last page, which would shrink or reverse a
  // selection being extended downwards. Extending therefore goes to the document end, and the page
  // index is not needed.
  int32_t GetLastPagePosition(int32_t) const override { return DocumentEnd(); }
};

// ---- screens ----

class TdxPrevNextScreenCommandBase : public TdxCaretMovementCommandBase {
public:
  using TdxCaretMovementCommandBase::TdxCaretMovementCommandBase;
  // Measured from the range's start in both directions, as with words.
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  bool GetTryToKeepCaretX() const override { return true; }
  // The finest level any command here asks for: the new caret is placed at a physical point, so
  // the current one must be located exactly.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Character;
  }
  // Only in the main story: headers, footers and text boxes have no screens to page.
  bool CanChangePosition(const TdxDocumentModelPosition& APos) override;
  // Used only when the view cannot scroll: the document's start or end.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
  // Replaces the whole selection step, because a screen move has to scroll the view first and then
  // place the caret by its point on the screen. The helpers below are its stages. Their "no
  // result" values differ from those of other families: CalculateCaretNewLogPosition() returns
  // INT32_MAX, not -1, so the two must not be mixed.
  void ChangeSelection(TdxSelection& ASelection) override;

protected:
  // The concrete screen classes supply nothing but this direction; scrolling, placing and checking
  // are shared.
  virtual bool GetForward() const = 0;
  // Whether the view scrolled by one screen.
  bool ScrollScreen();
  // The selection's end where the place-caret command put it; none: computed anew.
  bool ShouldCalculateNewCaretLogPosition(int32_t AOldEnd, int32_t ANewEnd) const;
  // Needs the selection's end from before the move. Placing the caret overwrites that end, so it
  // has to be read first.
  bool IsNewPositionInCorrectDirection(int32_t AOldEnd, int32_t ANewEnd) const;
  // Hands ownership to the caller. The calculator depends on direction, since the search for a row
  // runs up or down.
  std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateCaretPositionCalculator() const;
  // INT32_MAX for none.
  int32_t CalculateCaretNewLogPosition(const TdxPoint& APhysicalPoint);
  // Places the caret (extending: the selection's end) at the point, keeping the caret X.
  virtual std::unique_ptr<TdxCommand> CreatePlaceCaretToPhysicalPointCommand(const TdxPoint& APhysicalPoint);
};

class TdxPreviousScreenCommand : public TdxMovementCommandClass<TdxPreviousScreenCommand, TdxPrevNextScreenCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  bool GetForward() const override { return false; }
};

// Inherits the place-caret factory as well, which has to consult GetExtendSelection() to move only
// the selection's end.
class TdxExtendPreviousScreenCommand : public TdxMovementCommandClass<TdxExtendPreviousScreenCommand, TdxPreviousScreenCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

class TdxNextScreenCommand : public TdxMovementCommandClass<TdxNextScreenCommand, TdxPrevNextScreenCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();

protected:
  bool GetForward() const override { return true; }
};

class TdxExtendNextScreenCommand : public TdxMovementCommandClass<TdxExtendNextScreenCommand, TdxNextScreenCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

// ---- line start and end ----

class TdxStartOfLineCommand : public TdxMovementCommandClass<TdxStartOfLineCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  // The edges of a line are those of the laid out row, not of the paragraph, so the caret's row
  // has to be current first.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Row;
  }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

class TdxExtendStartOfLineCommand : public TdxMovementCommandClass<TdxExtendStartOfLineCommand, TdxStartOfLineCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

class TdxEndOfLineCommand : public TdxMovementCommandClass<TdxEndOfLineCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // Measured from the range's end, so with several rows selected End works on the last of them,
  // while Home works on the first.
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Row;
  }
  // The result is not the final caret position, since ApplyNewPositionToSelectionEnd() below may
  // still move it. In a wrapped row holding positions 10 to 19 the caret ends at 20; if 19 is a
  // paragraph mark or a line break, it stays at 19, because 20 would belong to the next row.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
  // Returns the position untouched to switch off the usual widening to the paragraph mark. This
  // command settles the end itself in ApplyNewPositionToSelectionEnd(), and a second adjustment
  // could carry it beyond the row.
  int32_t ExtendSelectionEndToParagraphMark(TdxSelection&, int32_t ALogPosition) override { return ALogPosition; }
  // Past the row's last character unless that is the row's paragraph mark or line break.
  bool ApplyNewPositionToSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition) override;
};

class TdxExtendEndOfLineCommand : public TdxMovementCommandClass<TdxExtendEndOfLineCommand, TdxEndOfLineCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

// ---- document start and end ----

class TdxStartOfDocumentCommand : public TdxMovementCommandClass<TdxStartOfDocumentCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  // The current position is ignored, so the layout level can stay None.
  int32_t ChangePosition(const TdxDocumentModelPosition&) override { return DocumentStart(); }
  std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleVerticallyCommand() override;
};

class TdxExtendStartOfDocumentCommand
    : public TdxMovementCommandClass<TdxExtendStartOfDocumentCommand, TdxStartOfDocumentCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
};

class TdxEndOfDocumentCommand : public TdxMovementCommandClass<TdxEndOfDocumentCommand, TdxCaretMovementCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  // The extend form inherits this unchanged: its target is DocumentEnd() as well, not
  // DocumentEnd() + 1 as for extending by character or paragraph.
  int32_t ChangePosition(const TdxDocumentModelPosition&) override { return DocumentEnd(); }
  std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleVerticallyCommand() override;
};

class TdxExtendEndOfDocumentCommand : public TdxMovementCommandClass<TdxExtendEndOfDocumentCommand, TdxEndOfDocumentCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
  // Only the extend to the document end adjusts the table selection in its own way; its
  // counterpart for the document start keeps the inherited update.
  void UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) override;
};

// ---- lines ----

class TdxLineUpDownCommandBase : public TdxCaretMovementCommandBase {
public:
  using TdxCaretMovementCommandBase::TdxCaretMovementCommandBase;
  bool GetTryToKeepCaretX() const override { return true; }
  // The search for the neighbouring row starts from the caret's row, so that row must be laid out
  // first.
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::Row;
  }
  // Shared by all four line commands. Direction and extension reach it only through the calculator
  // that CreateNextCaretPositionCalculator() returns.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

protected:
  // Creates a new calculator owned by the caller. As it is pure virtual, each direction has to
  // supply one.
  virtual std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateNextCaretPositionCalculator() const = 0;
};

class TdxPreviousLineCommand : public TdxMovementCommandClass<TdxPreviousLineCommand, TdxLineUpDownCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  bool GetTreatStartPositionAsCurrent() const override { return true; }

protected:
  std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateNextCaretPositionCalculator() const override;
};

class TdxExtendPreviousLineCommand : public TdxMovementCommandClass<TdxExtendPreviousLineCommand, TdxPreviousLineCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
  void UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) override;

protected:
  // Extending needs a calculator of its own although the position logic is shared, so a change to
  // the plain command's calculator has to be considered here separately.
  std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateNextCaretPositionCalculator() const override;
};

class TdxNextLineCommand : public TdxMovementCommandClass<TdxNextLineCommand, TdxLineUpDownCommandBase> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  // A downward move leaves from the range's end and an upward one from its start, so each starts
  // at the edge it is heading for.
  bool GetTreatStartPositionAsCurrent() const override { return false; }

protected:
  std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateNextCaretPositionCalculator() const override;
};

class TdxExtendNextLineCommand : public TdxMovementCommandClass<TdxExtendNextLineCommand, TdxNextLineCommand> {
public:
  using TdxMovementCommandClass::TdxMovementCommandClass;
  static TzaDiveDizuCommandId Id();
  bool GetExtendSelection() const override { return true; }
  void UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition) override;

protected:
  std::unique_ptr<TdxNextCaretPositionLineCalculator> CreateNextCaretPositionCalculator() const override;
};

// The 32 movement command classes, in identifier order, for the command table.
std::span<const TdxControlCommandClass* const> CaretMovementCommandClasses();
// A new concrete command class needs a place in the table above, at the point its identifier
// demands, and the count in that comment has to follow.
void RegisterCaretMovementCommands(IdxInnerControl& AControl);
