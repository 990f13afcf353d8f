#pragma once

// The undo items of a story's tables: tables, rows and cells created, inserted and
// deleted, paragraphs turned into a row, cell ranges and style indexes changed, cell
// properties changed. An item owns what it took out of the document while it is out.
// Also the controller that clears the cached conditional types of rows and cells.

#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <memory>
#include <vector>

// Clears the conditional row and column types and the paragraphs' cached formatting
// whenever a table's shape or style changes.
class TdxTableConditionalFormattingController {
public:
  explicit TdxTableConditionalFormattingController(TdxTable& ATable) : FTable(&ATable) {}
  TdxSimplePieceTable* GetPieceTable() const { return FTable->GetPieceTable(); }
  // The rows from AFirstRowIndex to the end; appending a row resets the former last one too.
  void ResetCachedProperties(int32_t AFirstRowIndex) const;
  void ResetRowCachedProperties(TdxTableRow& ARow) const;
  void ResetParagraphsInCell(const TdxTableCell& ACell) const;
  static bool ShouldResetCellCachedIndexes() { return true; }

  static void ResetTableCachedProperties(TdxTable& ATable) {
    TdxTableConditionalFormattingController(ATable).ResetCachedProperties(0);
  }
  static void ResetTablesCachedProperties(const TdxCustomPieceTable& APieceTable);
  // Every story, unreferenced ones included.
  static void ResetTablesCachedProperties(const TdxCustomDocumentModel& ADocumentModel);

private:
  TdxTable* FTable;
};

// While it lives, the conditional-formatting resets of the tables added to it are
// gathered and done once per table when it ends, from the smallest row reset: deleting
// many rows of a long table stays linear. One made for every table adds each table that
// is reset while it is the innermost such scope: an undo or redo of a paste of a long
// table, cell by cell, stays linear too.
class TdxTableCachedPropertiesResetScope {
public:
  struct TEveryTable {};
  TdxTableCachedPropertiesResetScope() = default;
  explicit TdxTableCachedPropertiesResetScope(TEveryTable);
  TdxTableCachedPropertiesResetScope(const TdxTableCachedPropertiesResetScope&) = delete;
  TdxTableCachedPropertiesResetScope& operator=(const TdxTableCachedPropertiesResetScope&) = delete;
  ~TdxTableCachedPropertiesResetScope();
  void Add(TdxTable& ATable);
  // The innermost scope made for every table; none outside one.
  static TdxTableCachedPropertiesResetScope* EveryTableScope();

private:
  std::vector<TdxTable*> FTables;
  TdxTableCachedPropertiesResetScope* FOuterEveryTableScope = nullptr;
  bool FEveryTable = false;
};

class TdxCustomTableHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;

protected:
  TdxTableCollection& Tables() const { return TablesStoryOf(*GetPieceTable()).GetTables(); }
  TdxTableCellsManager& CellsManager() const { return TablesStoryOf(*GetPieceTable()).GetTableCellsManager(); }
  static void ResetCachedProperties(TdxTable& ATable, int32_t AFirstRowIndex) {
    TdxTableConditionalFormattingController(ATable).ResetCachedProperties(AFirstRowIndex);
  }
};

// A new table without rows, nested in the source cell (none: top level).
class TdxCreateEmptyTableHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxCreateEmptyTableHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableCell* ASourceCell);
  TdxTable* Table() const { return FTable; }
  int32_t InsertedTableIndex() const { return FInsertedTableIndex; }

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxTable* FTable;
  std::unique_ptr<TdxTable> FOwnedTable;
  int32_t FInsertedTableIndex = -1;
};

// A table over existing paragraphs, one paragraph per cell, row by row.
class TdxCreateTableHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxCreateTableHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFirstParagraphIndex, int32_t ARowCount,
                            int32_t ACellCount)
      : TdxCustomTableHistoryItem(APieceTable), FFirstParagraphIndex(AFirstParagraphIndex), FRowCount(ARowCount),
        FCellCount(ACellCount) {}
  void Execute() override;
  TdxTable* Table() const { return FTable; }

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  int32_t FFirstParagraphIndex;
  int32_t FRowCount;
  int32_t FCellCount;
  TdxTable* FTable = nullptr;
  std::unique_ptr<TdxTable> FOwnedTable;
};

class TdxInsertEmptyTableRowHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxInsertEmptyTableRowHistoryItem(TdxSimplePieceTable* APieceTable, TdxTable& ATable, int32_t ARowIndex)
      : TdxCustomTableHistoryItem(APieceTable), FTable(&ATable), FRowIndex(ARowIndex) {}
  void Execute() override;
  TdxTableRow* Row() const { return FRow; }
  int32_t RowIndex() const { return FRowIndex; }

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxTable* FTable;
  int32_t FRowIndex;
  TdxTableRow* FRow = nullptr;
  std::unique_ptr<TdxTableRow> FExtractedRow;
};

class TdxInsertEmptyTableCellHistoryItem : public TdxCustomTableHistoryItem {
public:
  // A negative start raises naming "start", then a negative end naming "end".
  TdxInsertEmptyTableCellHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableRow& ARow, int32_t AInsertedIndex,
                                     int32_t AStartParagraphIndex, int32_t AEndParagraphIndex);
  void Execute() override;
  TdxTableCell* InsertedCell() const { return FInsertedCell; }

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxTableRow* FRow;
  int32_t FInsertedIndex;
  int32_t FStartParagraphIndex;
  int32_t FEndParagraphIndex;
  TdxTableCell* FInsertedCell = nullptr;
  std::unique_ptr<TdxTableCell> FExtractedCell;
};

// The table is found again by its index in the story's table collection.
class TdxChangeTableStyleIndexHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxChangeTableStyleIndexHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ATableIndex, int32_t AOldIndex,
                                      int32_t ANewIndex)
      : TdxCustomTableHistoryItem(APieceTable), FTableIndex(ATableIndex), FOldIndex(AOldIndex),
        FNewIndex(ANewIndex) {}

protected:
  void RedoCore() override { SetStyleIndex(FNewIndex); }
  void UndoCore() override { SetStyleIndex(FOldIndex); }
  virtual void SetStyleIndex(int32_t AValue) const { Table().SetTableStyleIndexCore(AValue); }
  TdxTable& Table() const { return *Tables().GetTable(FTableIndex); }

private:
  int32_t FTableIndex;
  int32_t FOldIndex;
  int32_t FNewIndex;
};

class TdxChangeTableCellStyleIndexHistoryItem : public TdxChangeTableStyleIndexHistoryItem {
public:
  TdxChangeTableCellStyleIndexHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ATableIndex, int32_t ARowIndex,
                                          int32_t AColumnIndex, int32_t AOldIndex, int32_t ANewIndex)
      : TdxChangeTableStyleIndexHistoryItem(APieceTable, ATableIndex, AOldIndex, ANewIndex), FRowIndex(ARowIndex),
        FColumnIndex(AColumnIndex) {}

protected:
  void SetStyleIndex(int32_t AValue) const override {
    Table().Rows().GetItem(FRowIndex)->Cells().GetItem(FColumnIndex)->SetTableCellStyleIndexCore(AValue);
  }

private:
  int32_t FRowIndex;
  int32_t FColumnIndex;  // the cell's index in its row
};

class TdxTableRowCollectionHistoryItemBase : public TdxCustomTableHistoryItem {
public:
  TdxTableRowCollectionHistoryItemBase(TdxSimplePieceTable* APieceTable, int32_t ATableIndex, int32_t ARowIndex)
      : TdxCustomTableHistoryItem(APieceTable), FTableIndex(ATableIndex), FRowIndex(ARowIndex) {}
  TdxTable& GetTable() const { return *Tables().GetTable(FTableIndex); }
  TdxTableRow& GetRow() const { return *GetTable().Rows().GetItem(FRowIndex); }

protected:
  int32_t FTableIndex;
  int32_t FRowIndex;
};

// The row's cells are gone already; everything from FRunIndex on is relaid out.
class TdxDeleteTableRowHistoryItem : public TdxTableRowCollectionHistoryItemBase {
public:
  TdxDeleteTableRowHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ATableIndex, int32_t ARowIndex)
      : TdxTableRowCollectionHistoryItemBase(APieceTable, ATableIndex, ARowIndex) {}
  int32_t FRunIndex = 0;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxTableRow> FExtractedRow;
};

class TdxDeleteEmptyTableCellHistoryItem : public TdxTableRowCollectionHistoryItemBase {
public:
  TdxDeleteEmptyTableCellHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ATableIndex, int32_t ARowIndex,
                                     int32_t ACellIndex);

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  int32_t FCellIndex;
  TdxTableCell* FCell;
  int32_t FStartParagraphIndex;
  int32_t FEndParagraphIndex;
  std::unique_ptr<TdxTableCell> FExtractedCell;
};

// Takes the table out of the collection and the cell index.
class TdxDeleteTableHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxDeleteTableHistoryItem(TdxSimplePieceTable* APieceTable, TdxTable& ATable)
      : TdxCustomTableHistoryItem(APieceTable), FDeletedTable(&ATable) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxTable* FDeletedTable;
  std::unique_ptr<TdxTable> FOwnedTable;
};

// Takes the table out of the collection only: its cells stay in the cell index, as
// when its rows are about to join another table.
class TdxDeleteTableFromTableCollectionHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxDeleteTableFromTableCollectionHistoryItem(TdxSimplePieceTable* APieceTable, TdxTable& ATable)
      : TdxCustomTableHistoryItem(APieceTable), FDeletedTable(&ATable) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  void InvalidateDocumentLayout() const;

  TdxTable* FDeletedTable;
  std::unique_ptr<TdxTable> FOwnedTable;
};

// Moves the row to the end of the target table; undo puts it back at its place in
// its former table. A row is never listed in two tables.
class TdxMoveTableRowToOtherTableHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxMoveTableRowToOtherTableHistoryItem(TdxSimplePieceTable* APieceTable, TdxTable& ATargetTable, TdxTableRow& ARow)
      : TdxCustomTableHistoryItem(APieceTable), FTargetTable(&ATargetTable), FPreviousTable(ARow.Table()),
        FRow(&ARow) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  static void MoveRow(TdxTable& AFrom, int32_t AFromIndex, TdxTable& ATo, int32_t AToIndex);

  TdxTable* FTargetTable;
  TdxTable* FPreviousTable;
  TdxTableRow* FRow;
  int32_t FPreviousRowIndex = -1;
};

// Appends one cell per paragraph to the row.
class TdxConvertParagraphsIntoTableRowHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxConvertParagraphsIntoTableRowHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableRow& ARow,
                                              int32_t AParagraphIndex, int32_t AParagraphCount)
      : TdxCustomTableHistoryItem(APieceTable), FRow(&ARow), FParagraphIndex(AParagraphIndex),
        FParagraphCount(AParagraphCount) {}
  void Execute() override;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxTableRow* FRow;
  int32_t FParagraphIndex;
  int32_t FParagraphCount;
  std::vector<std::unique_ptr<TdxTableCell>> FNewCells;  // while out of the row
};

// The cell is found again by table, row and cell index.
class TdxChangeCellParagraphIndexCoreHistoryItem : public TdxCustomTableHistoryItem {
public:
  TdxChangeCellParagraphIndexCoreHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableCell& ACell,
                                             int32_t AParagraphIndex);

protected:
  TdxTableCell& GetTableCell() const;
  int32_t FParagraphIndex;
  int32_t FPreviousParagraphIndex = -1;

private:
  int32_t FTableIndex;
  int32_t FTableRowIndex;
  int32_t FTableCellIndex;
};

class TdxChangeCellStartParagraphIndexHistoryItem : public TdxChangeCellParagraphIndexCoreHistoryItem {
public:
  TdxChangeCellStartParagraphIndexHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableCell& ACell,
                                              int32_t AParagraphIndex)
      : TdxChangeCellParagraphIndexCoreHistoryItem(APieceTable, ACell, AParagraphIndex) {
    FPreviousParagraphIndex = ACell.StartParagraphIndex();
  }

protected:
  void RedoCore() override { GetTableCell().SetStartParagraphIndex(FParagraphIndex); }
  void UndoCore() override { GetTableCell().SetStartParagraphIndex(FPreviousParagraphIndex); }
};

class TdxChangeCellEndParagraphIndexHistoryItem : public TdxChangeCellParagraphIndexCoreHistoryItem {
public:
  TdxChangeCellEndParagraphIndexHistoryItem(TdxSimplePieceTable* APieceTable, TdxTableCell& ACell,
                                            int32_t AParagraphIndex)
      : TdxChangeCellParagraphIndexCoreHistoryItem(APieceTable, ACell, AParagraphIndex) {
    FPreviousParagraphIndex = ACell.EndParagraphIndex();
  }

protected:
  void RedoCore() override { GetTableCell().SetEndParagraphIndex(FParagraphIndex); }
  void UndoCore() override { GetTableCell().SetEndParagraphIndex(FPreviousParagraphIndex); }
};

// The cell is found again by its first paragraph and its table's nesting level.
class TdxTableCellPropertiesChangedHistoryItem : public TdxIndexChangedHistoryItemCore {
public:
  // A negative paragraph index raises naming "firstCellParagraphIndex".
  TdxTableCellPropertiesChangedHistoryItem(TdxCustomPieceTable* APieceTable, int32_t AFirstCellParagraphIndex,
                                           int32_t ANestedLevel);
  TdxIndexBasedObject& GetObject() override;

private:
  int32_t FFirstCellParagraphIndex;
  int32_t FNestedLevel;
};
