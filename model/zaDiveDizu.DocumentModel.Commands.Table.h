#pragma once

// The table structure commands that add an empty table, row or cell: the building
// blocks of readers and of turning paragraphs into tables. Each is one update and one
// history transaction around one undo item.

#include "model/zaDiveDizu.DocumentModel.Commands.Core.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>

// A table change reports through its undo items, so the frame has nothing to add.
class TdxPieceTableTableBaseCommand : public TdxCustomPieceTableCommand {
public:
  explicit TdxPieceTableTableBaseCommand(TdxSimplePieceTable* APieceTable) : TdxCustomPieceTableCommand(APieceTable) {}

protected:
  TdxSimplePieceTable* SimplePieceTable() const { return static_cast<TdxSimplePieceTable*>(FPieceTable); }
  void CalculateExecutionParameters() override {}
  void CalculateApplyChangesParameters() override {}
  void ApplyChanges() override {}
};

class TdxPieceTableCreateEmptyTableCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableCreateEmptyTableCommand(TdxSimplePieceTable* APieceTable, TdxTableCell* ASourceCell)
      : TdxPieceTableTableBaseCommand(APieceTable), FSourceCell(ASourceCell) {}
  TdxTable* InsertedTable() const { return FInsertedTable; }

protected:
  void ExecuteCore() override;

private:
  TdxTable* FInsertedTable = nullptr;
  TdxTableCell* FSourceCell;
};

class TdxPieceTableCreateRowEmptyCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableCreateRowEmptyCommand(TdxSimplePieceTable* APieceTable, TdxTable& ATable, int32_t AIndex)
      : TdxPieceTableTableBaseCommand(APieceTable), FTable(&ATable), FIndex(AIndex) {}
  TdxTableRow* InsertedTableRow() const { return FInsertedTableRow; }

protected:
  void ExecuteCore() override;

private:
  TdxTableRow* FInsertedTableRow = nullptr;
  TdxTable* FTable;
  int32_t FIndex;
};

class TdxPieceTableCreateCellEmptyCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableCreateCellEmptyCommand(TdxSimplePieceTable* APieceTable, TdxTableRow& ARow, int32_t AInsertedIndex,
                                      int32_t AStartParagraphIndex, int32_t AEndParagraphIndex)
      : TdxPieceTableTableBaseCommand(APieceTable), FInsertedIndex(AInsertedIndex),
        FStartParagraphIndex(AStartParagraphIndex), FRow(&ARow), FEndParagraphIndex(AEndParagraphIndex) {}
  TdxTableCell* InsertedTableCell() const { return FInsertedTableCell; }

protected:
  void ExecuteCore() override;

private:
  int32_t FInsertedIndex;
  int32_t FStartParagraphIndex;
  TdxTableRow* FRow;
  int32_t FEndParagraphIndex;
  TdxTableCell* FInsertedTableCell = nullptr;
};

// The tables nested in a cell, then the cell itself; its paragraphs stay.
class TdxPieceTableDeleteTableCellWithNestedTablesCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableDeleteTableCellWithNestedTablesCommand(TdxSimplePieceTable* APieceTable, int32_t ATableIndex,
                                                      int32_t ARowIndex, int32_t ACellIndex)
      : TdxPieceTableTableBaseCommand(APieceTable), FTableIndex(ATableIndex), FRowIndex(ARowIndex),
        FCellIndex(ACellIndex) {}

protected:
  void ExecuteCore() override;

private:
  int32_t FTableIndex;
  int32_t FRowIndex;
  int32_t FCellIndex;
};
