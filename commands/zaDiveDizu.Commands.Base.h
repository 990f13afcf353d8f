#pragma once

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

#include <span>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

// The framework nearly every command stands on: the menu-item command, the history
// commands, the caret-based and selection commands with their selection protocol, the
// field-aware selection validators and the bases that change a property over every
// selected range.

class TdxCaretPosition;
class TdxDocumentHistory;
class TdxField;
class TdxPieceTable;
class TdxRunInfo;
class TdxSelectedCellsCollection;
class TdxSelection;
class TdxTableCell;

// Runs its action when the scope ends, also while an exception unwinds.
template <class F>
class TdxFinally {
public:
  explicit TdxFinally(F AAction) : FAction(std::move(AAction)) {}
  TdxFinally(const TdxFinally&) = delete;
  TdxFinally& operator=(const TdxFinally&) = delete;
  ~TdxFinally() noexcept(false) {
    // A failure of the clean-up while another exception unwinds would terminate.
    if (std::uncaught_exceptions() > FUncaught) {
      try {
        FAction();
      } catch (...) {
      }
    } else {
      FAction();
    }
  }

private:
  F FAction;
  int FUncaught = std::uncaught_exceptions();
};

// The ordinary command: its work in ExecuteCore, between the execution notifications.
class TzaDiveDizuMenuItemSimpleCommand : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;

  void ForceExecute(IdxCommandUIState* AState) override;
  virtual void ExecuteCore() = 0;

protected:
  // From the menu, the keyboard or the mouse while hidden text is not shown: what the
  // user inserts must be visible.
  bool GetForceVisible() const;
  // The selected table cells; none when an item's ends are not both in cells.
  std::unique_ptr<TdxSelectedCellsCollection> GetSelectedCellsCollection() const;
};

// ---- history ----

class TdxHistoryCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;

  virtual bool CanPerformHistoryOperation(TdxDocumentHistory& AHistory) = 0;
  virtual void PerformHistoryOperation(TdxDocumentHistory& AHistory) = 0;
  // Enabled in an editable control whose Undo capability allows it and whose history can do it.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

protected:
  void InvalidateDocumentLayout();

private:
  TdxDocumentHistory& History() const;
};

class TdxUndoCommand : public TdxHistoryCommandBase {
public:
  using TdxHistoryCommandBase::TdxHistoryCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"History\\Undo.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxUndoCommand>(); }
  bool CanPerformHistoryOperation(TdxDocumentHistory& AHistory) override;
  void PerformHistoryOperation(TdxDocumentHistory& AHistory) override;
};

class TdxRedoCommand : public TdxHistoryCommandBase {
public:
  using TdxHistoryCommandBase::TdxHistoryCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"History\\Redo.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxRedoCommand>(); }
  bool CanPerformHistoryOperation(TdxDocumentHistory& AHistory) override;
  void PerformHistoryOperation(TdxDocumentHistory& AHistory) override;
};

class TdxClearUndoCommand : public TdxHistoryCommandBase {
public:
  using TdxHistoryCommandBase::TdxHistoryCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxClearUndoCommand>();
  }
  bool CanPerformHistoryOperation(TdxDocumentHistory&) override { return true; }
  void PerformHistoryOperation(TdxDocumentHistory& AHistory) override;
};

// ---- caret and selection ----

// Works with the active view's caret position.
class TzaDiveDizuCaretBasedCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;

  // A negative value leaves everything as it is.
  virtual void ApplyLayoutPreferredPageIndex(int32_t AValue);
  virtual bool UpdateCaretPosition(TdxDocumentLayoutDetailsLevel ADetailsLevel);

  TdxCaretPosition& GetCaretPosition() const;
};

// Moves the caret or changes the selection: modify the model, compute the new
// position, change the selection, validate it against fields, keep the caret visible.
class TzaDiveDizuSelectionCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;

  // True: vertical movement keeps the remembered caret X; False: the new position defines it.
  virtual bool GetTryToKeepCaretX() const = 0;
  // For a non-extending command: whether the current position is the selection's lower end.
  virtual bool GetTreatStartPositionAsCurrent() const = 0;
  // True for the commands that move only the selection's end.
  virtual bool GetExtendSelection() const = 0;
  // None: the caret is not brought up to date before the command works.
  virtual TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const = 0;
  virtual bool GetShouldUpdateCaretY() const { return true; }
  virtual bool CanChangePosition(const TdxDocumentModelPosition& APos) = 0;
  // The new log position, from the current position.
  virtual int32_t ChangePosition(const TdxDocumentModelPosition& APos) = 0;
  virtual const TdxDocumentModelPosition& CalculateSelectionCurrentPosition(const TdxSelection& ASelection) const;
  virtual int32_t ExtendSelectionStartToParagraphMark(TdxSelection& ASelection, int32_t ALogPosition);
  virtual int32_t ExtendSelectionEndToParagraphMark(TdxSelection& ASelection, int32_t ALogPosition);
  virtual void UpdateTableSelectionAfterSelectionUpdated(int32_t ALogPosition);
  virtual void ValidateSelection(TdxSelection& ASelection, bool AIsSelectionExtended);
  // True makes the selection use the previous box's bounds for the caret.
  virtual bool ApplyNewPositionToSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition);
  virtual void ChangeSelectionStart(TdxSelection& ASelection, int32_t ALogPosition);
  virtual void BeforeUpdate() {}
  virtual void AfterUpdate() {}
  // Whether the selection was or is non-empty.
  virtual bool PerformChangeSelection();
  virtual void EnsureCaretVisibleVertically();
  virtual int32_t GetSelectionEndParagraphIndex() const;
  virtual bool IsSelectionEndInTableCell() const;
  virtual bool IsSelectionEndAfterTableCell() const;
  virtual TdxTableCell* GetSelectionEndTableCell() const;
  // The command that scrolls the caret into view vertically.
  virtual std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleVerticallyCommand();
  // Brought up to the before-change level.
  virtual bool UpdateCaretPosition();
  using TzaDiveDizuCaretBasedCommand::UpdateCaretPosition;
  // The visible position at or before APos, outside field boundaries.
  virtual int32_t GetLeftVisibleLogPosition(const TdxDocumentModelPosition& APos) const;
  // Editing commands change the document here.
  virtual void PerformModifyModel() {}
  virtual void ChangeSelection(TdxSelection& ASelection);

  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  bool ShouldEnsureCaretVisibleVerticallyBeforeUpdate() const { return FShouldEnsureCaretVisibleVerticallyBeforeUpdate; }
  void SetShouldEnsureCaretVisibleVerticallyBeforeUpdate(bool AValue) {
    FShouldEnsureCaretVisibleVerticallyBeforeUpdate = AValue;
  }
  bool ShouldEnsureCaretVisibleVerticallyAfterUpdate() const { return FShouldEnsureCaretVisibleVerticallyAfterUpdate; }
  void SetShouldEnsureCaretVisibleVerticallyAfterUpdate(bool AValue) {
    FShouldEnsureCaretVisibleVerticallyAfterUpdate = AValue;
  }

protected:
  // The command that scrolls the caret into view horizontally.
  virtual std::unique_ptr<TdxCommand> CreateEnsureCaretVisibleHorizontallyCommand();

private:
  TdxSelection& Selection() const;
  void UpdateCaretXAndY();
  TdxTableCell* CellOfParagraph(int32_t AParagraphIndex) const;

  bool FShouldEnsureCaretVisibleVerticallyBeforeUpdate = true;
  bool FShouldEnsureCaretVisibleVerticallyAfterUpdate = true;
};

// ---- selection validation ----

// Keeps a selection from cutting a field in two and records how far its ends lie in
// vertically merged table cells.
class TdxSelectionValidator {
public:
  explicit TdxSelectionValidator(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxSelectionValidator(const TdxSelectionValidator&) = delete;
  TdxSelectionValidator& operator=(const TdxSelectionValidator&) = delete;
  virtual ~TdxSelectionValidator() = default;

  virtual void ValidateSelection(TdxSelection& ASelection);

  // The consecutive paragraphs from AParagraphIndex that lie in continuation cells of a vertical merge.
  int32_t CalculateOffset(int32_t AParagraphIndex, bool AForward) const;
  TdxDocumentModel* GetDocumentModel() const;

protected:
  virtual void ChangeFieldSelectionCore(TdxSelection& ASelection, const TdxField& AField) = 0;
  // Whether the range crosses exactly one boundary of the run range.
  virtual bool ShouldChangeInterval(const TdxRunInfo& ARunInfo, int32_t AStartRunIndex, int32_t AEndRunIndex) const;
  virtual bool ShouldExtendInterval(const TdxRunInfo& ARunInfo, const TdxField& AField) const;
  virtual void ValidateTableActiveSelection(TdxSelection& ASelection);
  virtual void ValidateFieldSelectionCore(TdxSelection& ASelection);
  virtual void ValidateTableSelectionCore(TdxSelection& ASelection);

  // The rule for AField, then for each of its parents.
  void ChangeFieldSelection(TdxSelection& ASelection, const TdxRunInfo& ARunInfo, const TdxField* AField);
  bool IsSelectedItemCovered(const TdxSelectionItem& AItem) const;
  TdxPieceTable* PieceTable() const { return FPieceTable; }
  // The log positions of the start of the field's first run and the end of its last.
  int32_t FieldFirstLogPosition(const TdxField& AField) const;
  int32_t FieldLastLogPosition(const TdxField& AField) const;

private:
  bool IsInContinuedMergeCell(int32_t AParagraphIndex) const;

  TdxPieceTable* FPieceTable;
};

// A growing selection takes in the whole field.
class TdxFieldIsSelectValidator : public TdxSelectionValidator {
public:
  using TdxSelectionValidator::TdxSelectionValidator;

protected:
  void ChangeFieldSelectionCore(TdxSelection& ASelection, const TdxField& AField) override;
};

// A shrinking selection's moving end leaves the field on the anchor's side.
class TdxFieldIsUnselectValidator : public TdxSelectionValidator {
public:
  using TdxSelectionValidator::TdxSelectionValidator;

protected:
  void ChangeFieldSelectionCore(TdxSelection& ASelection, const TdxField& AField) override;
};

// ---- property changes over the selection ----

class TdxSelectionBasedCommandBase : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;

  virtual TdxDocumentModelPosition CalculateStartPosition(const TdxSelectionItem& AItem,
                                                          bool AAllowSelectionExpanding) const;
  virtual TdxDocumentModelPosition CalculateEndPosition(const TdxSelectionItem& AItem,
                                                        bool AAllowSelectionExpanding) const;
};

// Changes one property over every selected range and reports all the changes at once.
class TdxSelectionBasedPropertyChangeCommandBase : public TdxSelectionBasedCommandBase {
public:
  using TdxSelectionBasedCommandBase::TdxSelectionBasedCommandBase;

  // The change actions the change caused.
  virtual TdxDocumentModelChangeActions ChangeProperty(const TdxDocumentModelPosition& AStart,
                                                       const TdxDocumentModelPosition& AEnd,
                                                       IdxCommandUIState* AState) = 0;
  virtual std::vector<TdxSelectionItem*> GetSelectionItems() const;
  virtual void ModifyDocumentModel(IdxCommandUIState* AState);
  virtual void ModifyDocumentModelCore(IdxCommandUIState* AState);
  virtual bool ValidateSelectionInterval(const TdxSelectionItem&) { return true; }
  virtual bool ValidateUIState(IdxCommandUIState*) { return true; }

  void ForceExecute(IdxCommandUIState* AState) override;
  bool CanEditSelection() override;
};

// Collapses the selection to a position its creator owns.
class TdxSimpleSetSelectionCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  TdxSimpleSetSelectionCommand(IzaDiveDizuControl* AControl, const TdxDocumentModelPosition& APos)
      : TzaDiveDizuMenuItemSimpleCommand(AControl), FPos(APos) {}
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  TdxString GetObjectDescription() const override { return GetDescription(); }
  TdxString GetObjectMenuCaption() const override { return GetMenuCaption(); }

  void ExecuteCore() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

private:
  const TdxDocumentModelPosition& FPos;
};

class IdxInnerControl;

// Undo, redo and clearing the undo list, in identifier order.
std::span<const TdxControlCommandClass* const> HistoryCommandClasses();
void RegisterHistoryCommands(IdxInnerControl& AControl);
