/*
 * Declares commands that remove or split parts of the table under the selection, and a few table
 * tab commands that leave the table's structure alone. The editing commands build on
 * TdxTableSelectionCommandBase and put their change into PerformModifyModel, while
 * UpdateUIStateCore decides how the command is offered. Where the caret needs a place of its own
 * afterwards, the command keeps a log position in a field and overrides ChangePosition. The cells
 * dispatcher does no deleting itself: its base picks one of four factory methods and runs the
 * command it returns.
 */
#pragma once

#include "commands/zaDiveDizu.Commands.Tables.Insert.h"

#include <cstdint>
#include <memory>

// Deleting rows, columns, cells or a whole table, splitting a table in two, the grid
// lines switch and the ribbon's placeholders of the table tab.

// Every selected row, last first; deleting all of them is Delete Table's job.
class TdxDeleteTableRowsCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  // Id, caption, description and image name are static, so they can be read without a command
  // object. They are found through the class named at the call, and a derived class that declares
  // its own hides them rather than overriding them.
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\DeleteTableRows.png"; }
  // A derived command has to override this again, or its objects would report the class of their
  // base.
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableRowsCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;

  // The list holds row pointers, not indexes, so removing one row does not renumber the others
  // still to be removed.
  virtual void PerformModifyModelCore(const std::vector<TdxTableRow*>& ARows);
  virtual void UpdateUIStateEnabled(IdxCommandUIState* AState);
};

// Shown only while whole rows are selected.
class TdxDeleteTableRowsMenuCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  // Caption and description are forwarded, so both entries show the same text although this class
  // does not derive from the rows command.
  static TdxString GetMenuCaption() { return TdxDeleteTableRowsCommand::GetMenuCaption(); }
  static TdxString GetDescription() { return TdxDeleteTableRowsCommand::GetDescription(); }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableRowsMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // The deletion is not inherited here, unlike in the columns menu command below, so this class
  // needs an ExecuteCore of its own.
  void ExecuteCore() override;
};

// The caret goes to the table's first row at the leftmost deleted column.
class TdxDeleteTableColumnsCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\DeleteTableColumns.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableColumnsCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

  // Works from the selected cells, which describe the table as it is before the deletion. It
  // returns nothing, so its result has to stay in the object.
  virtual void CalculateNewLogPosition(const TdxSelectedCellsCollection& ASelectedCells);
  virtual bool CanDeleteTableColumns();
  virtual void PerformModifyModelCore(const TdxSelectedCellsCollection& ASelectedCells);

private:
  // Private, so the menu command derived from this class reaches it through the inherited methods
  // alone.
  int32_t FNewLogPosition = 0;
  bool FIsNotEmptySelectedCells = false;
};

// Shown only while whole columns are selected.
class TdxDeleteTableColumnsMenuCommand : public TdxDeleteTableColumnsCommand {
public:
  using TdxDeleteTableColumnsCommand::TdxDeleteTableColumnsCommand;
  // Deletion, caret handling and texts come from the base; the id, the reported class and the
  // state are what differ.
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableColumnsMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The table of the first selected cell goes with its text.
class TdxDeleteTableCoreCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableCoreCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;

private:
  // A plain pointer, null until a table has been noted. The class declares no destructor, so the
  // table is not freed along with the command.
  TdxTable* FDeletedTable = nullptr;
};

// Adds an id and an image to the core command, which declares neither. State, texts and the
// deletion itself are inherited unchanged.
class TdxDeleteTableCommand : public TdxDeleteTableCoreCommand {
public:
  using TdxDeleteTableCoreCommand::TdxDeleteTableCoreCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetImageName() { return u"DiveDizu\\DeleteTable.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableCommand>();
  }
};

// The rest of each row closes up on the widths measured before; whole rows go as rows,
// the whole table as the table.
class TdxDeleteTableCellsWithShiftToTheHorizontallyCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableCellsWithShiftToTheHorizontallyCommand>();
  }
  void PerformModifyModel() override;

  virtual void DeleteEntireRow(TdxTableRow& ARow);
  virtual void DeleteEntireTable();
  // An interval lies within one row, so the question is put row by row: one selection can take a
  // whole row and just a few cells of the next.
  virtual bool IsSelectedEntireRow(const TdxSelectedCellsIntervalInRow& AInterval) const;
  virtual bool IsSelectedEntireTable(const TdxSelectedCellsCollection& ASelectedCells) const;

private:
  // The widths are passed in read-only because they have to be measured before the first cell
  // goes; afterwards the remaining cells no longer tell how the row was laid out.
  void DeleteCellsOfInterval(const TdxSelectedCellsIntervalInRow& AInterval, const TdxTableWidthsContainer& AWidths,
                             IdxInnerDiveDizuDocumentServerOwner& AServer);
};

// The cells below move up into the selection.
class TdxDeleteTableCellsWithShiftToTheVerticallyCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableCellsWithShiftToTheVerticallyCommand>();
  }
  // There is no UpdateUIStateCore here or in the horizontal variant, so both take their state from
  // the base class.
  void PerformModifyModel() override;
};

// Supplies the commands among which CreateOperationCommand of the base chooses by the requested
// cell operation. Ownership passes to the caller, which runs the command once and then destroys
// it. The result is used without a null test, so each of the four methods has to return a command.
class TdxDeleteTableCellsDispatcherCommand : public TdxInsertDeleteTableCellsDispatcherCommandBase {
public:
  using TdxInsertDeleteTableCellsDispatcherCommandBase::TdxInsertDeleteTableCellsDispatcherCommandBase;
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxDeleteTableCellsDispatcherCommand>();
  }
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheHorizontally() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithShiftToTheVertically() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithRow() override;
  std::unique_ptr<TzaDiveDizuMenuItemSimpleCommand> TableCellsOperationWithColumn() override;
};

// The row of the first selected cell begins a new table; the caret stays where it began.
class TdxSplitTableCommand : public TdxTableSelectionCommandBase {
public:
  using TdxTableSelectionCommandBase::TdxTableSelectionCommandBase;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\SplitTable.png"; }
  const TdxControlCommandClass& GetCommandClass() const override { return TdxControlCommandClass::Of<TdxSplitTableCommand>(); }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void PerformModifyModel() override;
  int32_t ChangePosition(const TdxDocumentModelPosition& APos) override;

private:
  // Log positions start at 0, so -1 can stand for no position noted yet.
  int32_t FFirstCellLogPosition = -1;
};

// ---- switches and placeholders ----

// Auto counts as hidden: the first toggle shows the lines.
class TdxToggleShowTableGridLinesCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  static TdxString GetImageName() { return u"DiveDizu\\ViewTableGridlines.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleShowTableGridLinesCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  void ExecuteCore() override;
};

class TdxToggleTableAutoFitPlaceholderCommand : public TzaDiveDizuMenuItemSimpleCommand {
public:
  using TzaDiveDizuMenuItemSimpleCommand::TzaDiveDizuMenuItemSimpleCommand;
  static TzaDiveDizuCommandId Id();
  static TdxString GetMenuCaption();
  static TdxString GetDescription();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableAutoFitPlaceholderCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
  // Empty, so choosing the item changes nothing; the class is there for its id, texts and state.
  void ExecuteCore() override {}
};

// Differs from its base in id, reported class and state. The empty ExecuteCore is inherited, so
// this entry changes nothing either.
class TdxToggleTableAutoFitPlaceholderMenuCommand : public TdxToggleTableAutoFitPlaceholderCommand {
public:
  using TdxToggleTableAutoFitPlaceholderCommand::TdxToggleTableAutoFitPlaceholderCommand;
  static TzaDiveDizuCommandId Id();
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxToggleTableAutoFitPlaceholderMenuCommand>();
  }
  void UpdateUIStateCore(IdxCommandUIState* AState) override;
};

// The styles gallery of the ribbon: it only shows.
class TdxTableStylesGalleryCommand : public TzaDiveDizuCommand {
public:
  using TzaDiveDizuCommand::TzaDiveDizuCommand;
  static TdxString GetMenuCaption();
  static TdxString GetDescription() { return {}; }
  static TdxString GetImageName() { return u"Actions\\FormatAsTable.png"; }
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TdxTableStylesGalleryCommand>();
  }
  // Leaves the state as the caller set it, so the selection has no say in whether the gallery is
  // offered.
  void UpdateUIStateCore(IdxCommandUIState*) override {}
  // Overridden as empty, so a call touches neither the document nor the state.
  void ForceExecute(IdxCommandUIState*) override {}
};
