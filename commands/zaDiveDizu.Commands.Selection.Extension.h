#pragma once

// Selection commands that go beyond moving the caret: the mouse-driven extensions by
// words, paragraphs, lines, table rows and cells from an initial box, select line,
// select all, deselect all, shrink to start, the field selections Delete and Backspace
// make, the change of the active story (entering and leaving headers, footers and text
// boxes) and select-upper-level-object.

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"

#include <span>
#include <cstdint>
#include <memory>

class TdxPieceTableIterator;
class TdxSection;

// ---- extension by the mouse (the mouse states keep the command between moves) ----

class TdxExtendSelectionByRangesCommandBase : public TdxPlaceCaretToPhysicalPointCommand {
public:
  using TdxPlaceCaretToPhysicalPointCommand::TdxPlaceCaretToPhysicalPointCommand;
  bool ExtendSelection() const override { return true; }
  bool HitTestOnlyInPageClientBounds() const override { return false; }

  TdxBox* InitialBox() const { return FInitialBox.Get(); }
  // Also remembers the box's first position.
  void SetInitialBox(TdxBox* AValue);
  int32_t InitialLogPosition() const { return FInitialLogPosition; }

private:
  TdxReference<TdxBox> FInitialBox;
  int32_t FInitialLogPosition = 0;
};

// A drag after a single press: the selection's end follows the point character by character.
class TdxExtendSelectionByCharactersCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  using TdxExtendSelectionByRangesCommandBase::TdxExtendSelectionByRangesCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByCharactersCommand>();
  }
};

// Grows the selection by whole elements of an iterator: the initial element stays whole.
class TdxExtendSelectionByRangesCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  using TdxExtendSelectionByRangesCommandBase::TdxExtendSelectionByRangesCommandBase;
  void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;

protected:
  virtual std::unique_ptr<TdxPieceTableIterator> CreateIterator() = 0;
};

class TdxExtendSelectionByWordsCommand : public TdxExtendSelectionByRangesCommand {
public:
  using TdxExtendSelectionByRangesCommand::TdxExtendSelectionByRangesCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByWordsCommand>();
  }

protected:
  std::unique_ptr<TdxPieceTableIterator> CreateIterator() override;
};

class TdxExtendSelectionByParagraphsCommand : public TdxExtendSelectionByRangesCommand {
public:
  using TdxExtendSelectionByRangesCommand::TdxExtendSelectionByRangesCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByParagraphsCommand>();
  }

protected:
  std::unique_ptr<TdxPieceTableIterator> CreateIterator() override;
};

// Whole rows of text from the initial row.
class TdxExtendSelectionByLinesCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  using TdxExtendSelectionByRangesCommandBase::TdxExtendSelectionByRangesCommandBase;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByLinesCommand>();
  }
  void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;
};

// Whole table rows at one nesting level; the selection's start stays.
class TdxExtendSelectionByTableRowsCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  TdxExtendSelectionByTableRowsCommand(IzaDiveDizuControl* AControl, int32_t ANestingLevel = 0);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByTableRowsCommand>();
  }
  bool ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;
  void ChangeSelectionStart(TdxSelection&, int32_t, int32_t, const TzaDiveDizuHitTestResult&) override {}

  int32_t NestingLevel() const { return FNestingLevel; }
  int32_t StartLogPosition() const { return FStartLogPosition; }
  void SetStartLogPosition(int32_t AValue) { FStartLogPosition = AValue; }
  int32_t EndLogPosition() const { return FEndLogPosition; }
  void SetEndLogPosition(int32_t AValue) { FEndLogPosition = AValue; }

private:
  int32_t FNestingLevel;
  int32_t FStartLogPosition = 0;
  int32_t FEndLogPosition = 0;
};

// Whole rows from the row where the drag began to the row under the point, in the
// direction of the drag.
class TdxExtendSelectionByStartTableRowsCommand : public TdxExtendSelectionByTableRowsCommand {
public:
  using TdxExtendSelectionByTableRowsCommand::TdxExtendSelectionByTableRowsCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByStartTableRowsCommand>();
  }
  bool ChangeSelectionEnd(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;

  int32_t StartRowIndex() const { return FStartRowIndex; }
  void SetStartRowIndex(int32_t AValue) { FStartRowIndex = AValue; }

private:
  int32_t FStartRowIndex = -1;
};

// Whole grid columns from the start column to the column under the point.
class TdxExtendSelectionByTableColumnsCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  TdxExtendSelectionByTableColumnsCommand(IzaDiveDizuControl* AControl, int32_t ANestedLevel = 0,
                                          int32_t AStartColumnIndex = 0);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByTableColumnsCommand>();
  }
  void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;

  int32_t NestedLevel() const { return FNestedLevel; }
  int32_t StartColumnIndex() const { return FStartColumnIndex; }
  void SetStartColumnIndex(int32_t AValue) { FStartColumnIndex = AValue; }

private:
  int32_t FNestedLevel;
  int32_t FStartColumnIndex;
};

// A rectangle of cells from the start cell to the cell under the point.
class TdxExtendSelectionByCellsCommand : public TdxExtendSelectionByRangesCommandBase {
public:
  TdxExtendSelectionByCellsCommand(IzaDiveDizuControl* AControl, TdxTableCell* AStartCell = nullptr);
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxExtendSelectionByCellsCommand>();
  }
  void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;

  TdxTableCell* StartCell() const { return FStartCell; }
  void SetStartCell(TdxTableCell* AValue) { FStartCell = AValue; }

private:
  TdxTableCell* FStartCell;
};

// A click left of a row: the whole row.
class TdxSelectLineCommand : public TdxPlaceCaretToPhysicalPointCommand {
public:
  using TdxPlaceCaretToPhysicalPointCommand::TdxPlaceCaretToPhysicalPointCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectLineCommand>();
  }
  bool ExtendSelection() const override { return false; }
  bool HitTestOnlyInPageClientBounds() const override { return false; }
  void ChangeSelection(TdxSelection& ASelection, int32_t ALogPosition, const TzaDiveDizuHitTestResult& AHit) override;
};

// A selection command that changes the selection wholesale: no caret update first, no
// remembered X, and the current position stays where it is.
class TdxWholeSelectionCommandBase : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  // The whole document is the selection: there is nothing to scroll to.
  void EnsureCaretVisibleVertically() override {}
};

class TdxSelectAllCommand : public TdxWholeSelectionCommandBase {
public:
  using TdxWholeSelectionCommandBase::TdxWholeSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Actions\\SelectAll2.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxSelectAllCommand>(); }
  // Up to the document end + 1: the final paragraph mark is taken in.
  void ChangeSelection(TdxSelection& ASelection) override;
};

class TdxDeselectAllCommand : public TdxWholeSelectionCommandBase {
public:
  using TdxWholeSelectionCommandBase::TdxWholeSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeselectAllCommand>();
  }
  // The caret goes to the start of the active story.
  void ChangeSelection(TdxSelection& ASelection) override;
};

// Collapses the selection to its lower end.
class TdxShrinkSelectionToStartCommand : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShrinkSelectionToStartCommand>();
  }
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return true; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
};

// Selects the field beside the caret, so that Delete or Backspace takes it whole.
class TdxSelectFieldNextPrevToCaretCommand : public TzaDiveDizuSelectionCommand {
public:
  using TzaDiveDizuSelectionCommand::TzaDiveDizuSelectionCommand;

  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return true; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::None;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  // Enabled on an empty selection beside a field code or a field result's end mark.
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ChangeSelection(TdxSelection& ASelection) override;

  // The position whose run decides: after the selection, or before it.
  virtual TdxDocumentModelPosition GetDeletedPosition(const TdxSelection& ASelection) const = 0;

private:
  const TdxField* FieldAt(const TdxDocumentModelPosition& APos) const;
  // An empty result shown: the visible positions around the field, or none.
  bool SelectAroundEmptyResult(TdxSelection& ASelection, int32_t AFirst, int32_t ALast) const;
};

class TdxSelectFieldNextToCaretCommand : public TdxSelectFieldNextPrevToCaretCommand {
public:
  using TdxSelectFieldNextPrevToCaretCommand::TdxSelectFieldNextPrevToCaretCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectFieldNextToCaretCommand>();
  }
  TdxDocumentModelPosition GetDeletedPosition(const TdxSelection& ASelection) const override;
};

class TdxSelectFieldPrevToCaretCommand : public TdxSelectFieldNextPrevToCaretCommand {
public:
  using TdxSelectFieldNextPrevToCaretCommand::TdxSelectFieldNextPrevToCaretCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectFieldPrevToCaretCommand>();
  }
  TdxDocumentModelPosition GetDeletedPosition(const TdxSelection& ASelection) const override;
};

// Makes another story the edited one: a header, a footer, a text box or the main text.
class TdxChangeActivePieceTableCommand : public TzaDiveDizuSelectionCommand {
public:
  // No story given means the main text.
  explicit TdxChangeActivePieceTableCommand(IzaDiveDizuControl* AControl, TdxPieceTable* ANewActivePieceTable = nullptr,
                                            TdxSection* ASection = nullptr, int32_t APreferredPageIndex = -1);
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxChangeActivePieceTableCommand>();
  }
  bool GetTryToKeepCaretX() const override { return false; }
  bool GetTreatStartPositionAsCurrent() const override { return false; }
  bool GetExtendSelection() const override { return false; }
  TdxDocumentLayoutDetailsLevel GetUpdateCaretPositionBeforeChangeSelectionDetailsLevel() const override {
    return TdxDocumentLayoutDetailsLevel::PageArea;
  }
  bool CanChangePosition(const TdxDocumentModelPosition&) override { return true; }
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override { return APos.LogPosition(); }
  bool PerformChangeSelection() override;
  void AfterUpdate() override { ApplyLayoutPreferredPageIndex(FPreferredPageIndex); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  virtual void SetSelection(int32_t ALogPosition, int32_t ALength);
  virtual void ActivatePieceTable(TdxPieceTable* ANewPieceTable, TdxSection* ASection);

  TdxPieceTable* NewActivePieceTable() const;
  TdxSection* Section() const { return FSection; }
  int32_t PreferredPageIndex() const { return FPreferredPageIndex; }

private:
  TdxPieceTable* FNewActivePieceTable;
  TdxSection* FSection;
  int32_t FPreferredPageIndex;
};

// Esc-like climb: from a text box to the box itself, from an object to the text around
// it, from a header or footer to the main text.
class TdxSelectUpperLevelObjectCommand : public TdxChangeActivePieceTableCommand {
public:
  explicit TdxSelectUpperLevelObjectCommand(IzaDiveDizuControl* AControl);
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxSelectUpperLevelObjectCommand>();
  }
  bool PerformChangeSelection() override;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;

  // Collapses a selected floating object or inline picture to its start; whether it did.
  virtual bool ResetCurrentObjectSelection();
  virtual bool CanResetCurrentObjectSelection() const;
};

class IdxInnerControl;

// Select all, deselect all and selecting the enclosing object, in identifier order.
std::span<const TdxControlCommandClass* const> WholeSelectionCommandClasses();
void RegisterWholeSelectionCommands(IdxInnerControl& AControl);
