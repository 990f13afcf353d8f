#pragma once

#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"

#include <memory>
#include <span>

// The commands that exist for a key: Enter (follow the hyperlink under the caret, or
// else a new paragraph), Insert (overtype), Tab and Shift+Tab (from cell to cell, a new
// row after the last cell, the indent of whole lines, or a tab character), and the
// tab character itself.

class IdxInnerControl;
class TdxField;
class TdxTable;
class TdxTableCell;
class TdxTableRow;

// The tab character: TdxInsertTabCommand of the insert commands.

// ---- Enter ----

// The hyperlink whose text holds the caret; the control follows it.
class TdxOpenHyperlinkAtCaretPositionCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxOpenHyperlinkAtCaretPositionCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  // Found on first use and kept for the command's short life.
  TdxField* GetHyperlinkField();

private:
  // None outside a hyperlink, on a field shown as code, or just before the field.
  TdxField* GetHyperlinkFieldAtCaretPosition();

  TdxField* FHyperlinkField = nullptr;
  bool FHyperlinkFieldFound = false;
};

class TdxEnterKeyCommand : public TdxMultiCommand {
public:
  using TdxMultiCommand::TdxMultiCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxEnterKeyCommand>(); }
  TdxMultiCommandExecutionMode GetExecutionMode() const override {
    return TdxMultiCommandExecutionMode::ExecuteFirstAvailable;
  }
  TdxMultiCommandUpdateUIStateMode GetUpdateUIStateMode() const override {
    return TdxMultiCommandUpdateUIStateMode::EnableIfAnyAvailable;
  }

protected:
  void CreateCommands() override;
};

// ---- Insert ----

class TdxToggleOvertypeCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleOvertypeCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
};

// ---- Tab and Shift+Tab ----

// In a table: the next cell, or a new row after the last one. Elsewhere: the indent of
// whole lines, or a tab character typed over the selection.
class TdxTabKeyCommand : public TzaDiveDizuCaretBasedCommand {
public:
  using TzaDiveDizuCaretBasedCommand::TzaDiveDizuCaretBasedCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxTabKeyCommand>(); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;

  virtual void SelectEntireCell(TdxTableCell& ACell, bool AShouldUpdateCaretY);
  virtual void AppendTableRowAtBottom(TdxTable& ATable);
  virtual void ChangeIndent();
  virtual std::unique_ptr<TdxCommand> CreateIncrementIndentByTheTabCommand();
  virtual std::unique_ptr<TdxCommand> CreateInsertTabCommand();
  virtual TdxTableCell* GetNextCell(TdxTableCell& ACell);
  virtual bool IsLastCellInDirection(TdxTableCell& ACell);
  virtual void ModifyCaretPositionCellTopAnchor();
  virtual void ProcessSingleCell(TdxTableCell& ACell);
  virtual bool ShouldAppendTableRowAtBottom(TdxTableCell& ACell);

protected:
  // Runs ACommand with a default state of its own.
  static void ForceExecuteWithOwnState(TdxCommand& ACommand);

private:
  bool ShouldChangeIndent();
  bool SelectedWholeRow();
  bool IsSelectedOneParagraphWithTab();
  TdxTableCell& GetCurrentCell(TdxTableCell& ACell);
  TdxTableCell& GetNextUnmergedCellFromCoveredCell(TdxTableCell& ACell);
  // The row the caret's remembered top anchor stands for, and the cell of it under ACell.
  TdxTableRow& RowOfTopAnchor(TdxTableCell& ACell);
  TdxTableCell& CellOfTopAnchorRow(TdxTableCell& ACell);
};

class TdxShiftTabKeyCommand : public TdxTabKeyCommand {
public:
  using TdxTabKeyCommand::TdxTabKeyCommand;
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxShiftTabKeyCommand>();
  }
  void ChangeIndent() override;
  TdxTableCell* GetNextCell(TdxTableCell& ACell) override;
  bool IsLastCellInDirection(TdxTableCell& ACell) override;
  void ModifyCaretPositionCellTopAnchor() override;
  // Nothing in the table's first cell at its first anchor.
  void ProcessSingleCell(TdxTableCell& ACell) override;
  bool ShouldAppendTableRowAtBottom(TdxTableCell&) override { return false; }

  virtual std::unique_ptr<TdxCommand> CreateDecrementIndentByTheTabCommand();
};

// The key commands with identifiers, in identifier order.
std::span<const TdxControlCommandClass* const> KeyboardCommandClasses();
void RegisterKeyboardCommands(IdxInnerControl& AControl);
