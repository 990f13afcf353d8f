/*
 * Keeps one fixed list of the table command classes and registers each of them, in list order,
 * with the control it is given.
 */
#include "commands/zaDiveDizu.Commands.Tables.Registration.h"

#include "commands/zaDiveDizu.Commands.Tables.Delete.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <array>

std::span<const TdxControlCommandClass* const> TableCommandClasses() {
  using C = TdxControlCommandClass;
  // The size must match the entries: with fewer than 18 the rest would be null pointers, which
  // RegisterTableCommands dereferences. Core commands such as TdxInsertTableRowAboveCoreCommand
  // are not listed, since the listed commands name them as the class to run.
  static const std::array<const C*, 18> Result{
      &C::Of<TdxInsertTableCommand>(),
      &C::Of<TdxInsertTableRowBelowCommand>(),
      &C::Of<TdxInsertTableRowAboveCommand>(),
      &C::Of<TdxInsertTableInnerCommand>(),
      &C::Of<TdxDeleteTableRowsMenuCommand>(),
      &C::Of<TdxSplitTableCommand>(),
      &C::Of<TdxInsertTableColumnToTheLeftCommand>(),
      &C::Of<TdxInsertTableColumnToTheRightCommand>(),
      &C::Of<TdxDeleteTableCommand>(),
      &C::Of<TdxDeleteTableColumnsCommand>(),
      &C::Of<TdxDeleteTableRowsCommand>(),
      &C::Of<TdxSelectTableColumnsCommand>(),
      &C::Of<TdxSelectTableCellCommand>(),
      &C::Of<TdxSelectTableRowCommand>(),
      &C::Of<TdxDeleteTableColumnsMenuCommand>(),
      &C::Of<TdxToggleShowTableGridLinesCommand>(),
      &C::Of<TdxToggleTableAutoFitPlaceholderCommand>(),
      &C::Of<TdxToggleTableAutoFitPlaceholderMenuCommand>(),
  };
  // The span only points into the array, so the array has to be static to outlive this call.
  return Result;
}

void RegisterTableCommands(IdxInnerControl& AControl) {
  for (const TdxControlCommandClass* commandClass : TableCommandClasses()) AControl.RegisterCommand(*commandClass);
}
