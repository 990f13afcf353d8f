#pragma once

#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "commands/zaDiveDizu.Commands.Tables.Selection.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"

#include <cstdint>
#include <memory>
#include <optional>

// Inserting tables and their parts: a new table (through the insert-table form or with
// a given size), rows above or below, columns left or right, cells shifting their
// neighbours right or down, and the dispatchers the insert/delete-cells form runs.

class TdxTable;
class TdxTableCell;
class TdxTableRow;

// ---- a new table ----

class TdxInsertTableCoreCommand : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableCoreCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // A count of 0 or less inserts nothing.
  void ModifyModel() override;
  // The caret goes to the start of the new table's first cell.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
  // The width of the caret's cell text or column in model units, less one layout unit
  // where table indents meet the text edge; 0 without a caret position.
  virtual int32_t GetColumnWidth();

  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue) { FRowCount = AValue; }
  int32_t ColumnCount() const { return FColumnCount; }
  void SetColumnCount(int32_t AValue) { FColumnCount = AValue; }

private:
  int32_t FRowCount = 0;
  int32_t FColumnCount = 0;
  std::optional<int32_t> FFirstCellPosition;
};

// The form (preset to 2 rows and 5 columns) asks the size; the selection goes first.
class TdxInsertTableCommand : public TdxTransactedInsertObjectCommand {
public:
  using TdxTransactedInsertObjectCommand::TdxTransactedInsertObjectCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"Grid\\Grid.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxInsertTableCommand>(); }
  const TdxControlCommandClass& GetInsertObjectCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableCoreCommand>();
  }
  TdxCommandUIStateReference CreateDefaultCommandUIState() override;
  void ForceExecute(IdxCommandUIState* AState) override;
  void UpdateUIState(IdxCommandUIState* AState) override;
  void ForceExecuteCore(IdxCommandUIState* AState) override;
  // Without the form, for a caller that knows the size; one undo step.
  virtual void InsertTable(int32_t ARowCount, int32_t AColumnCount);

private:
  void OnInsertTableFormClosed(const TdxCreateTableParameters& AParameters, IdxCommandUIState* ACallbackData);
};

// Puts the table into the story with fixed column widths, in "Table Simple 1" when the
// document has it, joined to a table that ends right before it.
class TdxInsertTableInnerCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return {}; }
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableInnerCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  int32_t StartPosition() const { return FStartPosition; }
  void SetStartPosition(int32_t AValue) { FStartPosition = AValue; }
  int32_t RowCount() const { return FRowCount; }
  void SetRowCount(int32_t AValue) { FRowCount = AValue; }
  int32_t ColumnCount() const { return FColumnCount; }
  void SetColumnCount(int32_t AValue) { FColumnCount = AValue; }
  int32_t ColumnWidth() const { return FColumnWidth; }
  void SetColumnWidth(int32_t AValue) { FColumnWidth = AValue; }

private:
  int32_t FStartPosition = 0;
  int32_t FRowCount = 0;
  int32_t FColumnCount = 0;
  int32_t FColumnWidth = 0;
};

// ---- rows and columns ----

// Enabled while the whole selection lies in one table.
class TdxInsertTableElementCommandBase : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The ribbon's "Insert" drop-down: shown only while it can be used.
class TdxInsertTableElementMenuCommand : public TdxInsertTableElementCommandBase {
public:
  using TdxInsertTableElementCommandBase::TdxInsertTableElementCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription() { return {}; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableElementMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override {}
};

// Inserts next to its pattern row and selects the new row through a history item, so
// redo selects it again; one model update, one undo step.
class TdxInsertTableRowCoreCommandBase : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  using TdxInsertObjectCommandBase::ChangeSelection;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ModifyModel() override;
  virtual void ChangeSelection(TdxTableRow& ARow);
  // The new row.
  virtual TdxTableRow& InsertRow(TdxTableRow& ARow) = 0;

  TdxTableRow* Row() const { return FRow; }
  void SetRow(TdxTableRow* AValue) { FRow = AValue; }

private:
  TdxTableRow* FRow = nullptr;
};

class TdxInsertTableRowAboveCoreCommand : public TdxInsertTableRowCoreCommandBase {
public:
  using TdxInsertTableRowCoreCommandBase::TdxInsertTableRowCoreCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowAboveCoreCommand>();
  }
  TdxTableRow& InsertRow(TdxTableRow& ARow) override;
  // One past the end of the pattern row.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

class TdxInsertTableRowBelowCoreCommand : public TdxInsertTableRowCoreCommandBase {
public:
  using TdxInsertTableRowCoreCommandBase::TdxInsertTableRowCoreCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowBelowCoreCommand>();
  }
  TdxTableRow& InsertRow(TdxTableRow& ARow) override;
  // The start of the row after the pattern row, where a Tab in the last cell goes.
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;
};

class TdxInsertTableRowCommandBase : public TdxInsertTableElementCommandBase {
public:
  using TdxInsertTableElementCommandBase::TdxInsertTableElementCommandBase;
  void ExecuteCore() override;

  // Made on first use: a constructor cannot reach the subclass's class.
  virtual TdxInsertTableRowCoreCommandBase& GetInsertRowCommand();
  virtual const TdxControlCommandClass& GetInsertTableRowCommandClass() const = 0;
  virtual TdxTableRow* FindPatternRow();
  virtual int32_t FindPatternRowParagraphIndex(const TdxSelectionRangeCollection& ASelections) = 0;

private:
  std::unique_ptr<TdxInsertTableRowCoreCommandBase> FInsertRowCommand;
};

class TdxInsertTableRowAboveCommand : public TdxInsertTableRowCommandBase {
public:
  using TdxInsertTableRowCommandBase::TdxInsertTableRowCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTableRowAboveCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTableRowAboveCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableRowsAbove.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowAboveCommand>();
  }
  const TdxControlCommandClass& GetInsertTableRowCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowAboveCoreCommand>();
  }
  int32_t FindPatternRowParagraphIndex(const TdxSelectionRangeCollection& ASelections) override;
};

class TdxInsertTableRowBelowCommand : public TdxInsertTableRowCommandBase {
public:
  using TdxInsertTableRowCommandBase::TdxInsertTableRowCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTableRowBelowCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTableRowBelowCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableRowsBelow.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowBelowCommand>();
  }
  const TdxControlCommandClass& GetInsertTableRowCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableRowBelowCoreCommand>();
  }
  // A selection that ends at a row's start belongs to the row above.
  int32_t FindPatternRowParagraphIndex(const TdxSelectionRangeCollection& ASelections) override;
};

// Inserts a column next to its pattern cell and selects it through a history item.
class TdxInsertTableColumnCoreCommandBase : public TdxInsertObjectCommandBase {
public:
  using TdxInsertObjectCommandBase::TdxInsertObjectCommandBase;
  using TdxInsertObjectCommandBase::ChangeSelection;
  void ModifyModel() override;
  // The new cell of the pattern cell's row.
  virtual TdxTableCell& InsertColumn(TdxTableCell& APatternCell) = 0;
  virtual void ChangeSelection(TdxTableCell& ACell);

  TdxTableCell* PatternCell() const { return FPatternCell; }
  void SetPatternCell(TdxTableCell* AValue) { FPatternCell = AValue; }

private:
  TdxTableCell* FPatternCell = nullptr;
};

class TdxInsertTableColumnToTheLeftCoreCommand : public TdxInsertTableColumnCoreCommandBase {
public:
  using TdxInsertTableColumnCoreCommandBase::TdxInsertTableColumnCoreCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheLeftCoreCommand>();
  }
  TdxTableCell& InsertColumn(TdxTableCell& APatternCell) override;
};

class TdxInsertTableColumnToTheRightCoreCommand : public TdxInsertTableColumnCoreCommandBase {
public:
  using TdxInsertTableColumnCoreCommandBase::TdxInsertTableColumnCoreCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheRightCoreCommand>();
  }
  TdxTableCell& InsertColumn(TdxTableCell& APatternCell) override;
};

// One history transaction around the core command.
class TdxInsertTableColumnCommandBase : public TdxInsertTableElementCommandBase {
public:
  using TdxInsertTableElementCommandBase::TdxInsertTableElementCommandBase;
  void ExecuteCore() override;
  TdxString GetObjectMenuCaption() const override { return GetInsertTableColumnCommandClass().GetMenuCaption(); }
  TdxString GetObjectDescription() const override { return GetInsertTableColumnCommandClass().GetDescription(); }

  virtual TdxInsertTableColumnCoreCommandBase& GetInsertColumnCommand();
  virtual const TdxControlCommandClass& GetInsertTableColumnCommandClass() const = 0;
  virtual TdxTableCell* FindPatternCell() = 0;

private:
  std::unique_ptr<TdxInsertTableColumnCoreCommandBase> FInsertColumnCommand;
};

class TdxInsertTableColumnToTheLeftCommand : public TdxInsertTableColumnCommandBase {
public:
  using TdxInsertTableColumnCommandBase::TdxInsertTableColumnCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTableColumnToTheLeftCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTableColumnToTheLeftCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableColumnsToTheLeft.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheLeftCommand>();
  }
  const TdxControlCommandClass& GetInsertTableColumnCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheLeftCoreCommand>();
  }
  // The cell at the first item's start.
  TdxTableCell* FindPatternCell() override;
};

class TdxInsertTableColumnToTheRightCommand : public TdxInsertTableColumnCommandBase {
public:
  using TdxInsertTableColumnCommandBase::TdxInsertTableColumnCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption() { return TdxInsertTableColumnToTheRightCoreCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxInsertTableColumnToTheRightCoreCommand::GetDescription(); }
  static TdxString GetImageName() { return u"DiveDizu\\InsertTableColumnsToTheRight.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheRightCommand>();
  }
  const TdxControlCommandClass& GetInsertTableColumnCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableColumnToTheRightCoreCommand>();
  }
  // The cell at the selection's virtual end.
  TdxTableCell* FindPatternCell() override;
};

// ---- cells ----

// New cells left of every selected interval, as many as it has; bottom row first.
class TdxInsertTableCellsWithShiftToTheHorizontallyCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableCellsWithShiftToTheHorizontallyCommand>();
  }
  void PerformModifyModel() override;
};

// The selected cells move down: rows are added at the table's end, as many as the
// shortest vertical merge of an interval covers, and the cells they continue are emptied.
class TdxInsertTableCellsWithShiftToTheVerticallyCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableCellsWithShiftToTheVerticallyCommand>();
  }
  void PerformModifyModel() override;

  virtual int32_t CalculateInsertedRowsCount(const TdxSelectedCellsIntervalInRow& ARow);
  virtual void DeleteContentInCells(TdxTableCell& ACell);
  virtual void DeleteTextInCells(TdxTableRow& ARow, int32_t ACount);

private:
  // False when the table ran out of rows before the interval was done.
  bool InsertCellsOfInterval(const TdxSelectedCellsIntervalInRow& AInterval, int32_t ACount);
};

// Runs the command of the operation the insert/delete-cells form chose.
class TdxInsertDeleteTableCellsDispatcherCommandBase : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Does nothing unless AState carries the form's parameters.
  void ForceExecute(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  virtual std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheHorizontally() = 0;
  virtual std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheVertically() = 0;
  virtual std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithRow() = 0;
  virtual std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithColumn() = 0;

  const TdxTableCellsParameters& CellsParameters() const { return FCellsParameters; }

private:
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> CreateOperationCommand();

  TdxTableCellsParameters FCellsParameters{TdxTableCellOperation::ShiftToTheHorizontally};
};

class TdxInsertTableCellsDispatcherCommand : public TdxInsertDeleteTableCellsDispatcherCommandBase {
public:
  using TdxInsertDeleteTableCellsDispatcherCommandBase::TdxInsertDeleteTableCellsDispatcherCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxInsertTableCellsDispatcherCommand>();
  }
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheHorizontally() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheVertically() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithRow() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithColumn() override;
};
