#pragma once

// The table structure commands that add rows, columns and cells beside existing ones
// and delete columns and cells with their content. Each is one update and one history
// transaction; after a change of the grid the table's spans, grid before and after and
// vertical merges are brought back in line.

#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"
#include "model/zaDiveDizu.DocumentModel.TableColumnWidths.h"

#include <cstdint>
#include <memory>

class TdxPieceTable;
class TdxSelectedCellsCollection;

// ---- rows ----

// A row of as many cells as the pattern row, with its properties and its cells'
// properties and first paragraphs' formatting.
class TdxPieceTableInsertTableRowCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableInsertTableRowCommand(TdxSimplePieceTable* APieceTable, TdxTableRow& APatternRow, bool AForceVisible)
      : TdxPieceTableTableBaseCommand(APieceTable), FPatternRow(&APatternRow), FForceVisible(AForceVisible) {}
  TdxTableRow* InsertedTableRow() const { return FInsertedTableRow; }

protected:
  void ExecuteCore() override;
  virtual void CorrectVerticalMerging(TdxTableRow& ANewRow, int32_t AIndex, const TdxTableCell& APatternCell,
                                      TdxTableCell& ANewCell) = 0;
  virtual void CopyPropertiesFromPatternCell(TdxTableCell& APatternCell, TdxTableCell& ANewCell) = 0;
  virtual void CopyCharacterAndParagraphFormattingFromPatternCell(const TdxTableCell& APatternCell,
                                                                  TdxTableCell& ANewCell);
  virtual void AfterParagraphsInserted() = 0;
  virtual TdxTableRow* GetNextRow(const TdxTableRow& ANewRow) const = 0;

  int32_t FNewRowStartParagraphIndex = 0;
  int32_t FPositionToParagraphsInsert = 0;
  int32_t FNewRowIndex = 0;
  TdxTableRow* FPatternRow;
  bool FForceVisible;
  TdxTableRow* FInsertedTableRow = nullptr;
};

class TdxPieceTableInsertTableRowBelowCommand final : public TdxPieceTableInsertTableRowCommand {
public:
  using TdxPieceTableInsertTableRowCommand::TdxPieceTableInsertTableRowCommand;

protected:
  void CalculateExecutionParameters() override;
  // Below a merge's start the new cell continues it; below a continued cell it goes on
  // merging only when the row after it does.
  void CorrectVerticalMerging(TdxTableRow& ANewRow, int32_t AIndex, const TdxTableCell& APatternCell,
                              TdxTableCell& ANewCell) override;
  // A continued cell hands on the properties of its merge's first cell.
  void CopyPropertiesFromPatternCell(TdxTableCell& APatternCell, TdxTableCell& ANewCell) override;
  void AfterParagraphsInserted() override;
  TdxTableRow* GetNextRow(const TdxTableRow& ANewRow) const override { return ANewRow.GetNext(); }
};

class TdxPieceTableInsertTableRowAboveCommand final : public TdxPieceTableInsertTableRowCommand {
public:
  using TdxPieceTableInsertTableRowCommand::TdxPieceTableInsertTableRowCommand;

protected:
  void CalculateExecutionParameters() override;
  // A row above a merge's start stays outside the merge.
  void CorrectVerticalMerging(TdxTableRow& ANewRow, int32_t AIndex, const TdxTableCell& APatternCell,
                              TdxTableCell& ANewCell) override;
  void CopyPropertiesFromPatternCell(TdxTableCell& APatternCell, TdxTableCell& ANewCell) override;
  // The new paragraphs lie before the pattern row: the cells that start there, down to
  // the pattern row's level, start after them.
  void AfterParagraphsInserted() override;
  TdxTableRow* GetNextRow(const TdxTableRow& ANewRow) const override { return ANewRow.GetPrevious(); }
};

// ---- columns ----

// One new cell in every row, beside the cell at the pattern's column.
class TdxPieceTablePieceTableInsertColumnBase : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTablePieceTableInsertColumnBase(TdxSimplePieceTable* APieceTable, TdxTableCell& APatternCell,
                                          bool AForceVisible)
      : TdxPieceTableTableBaseCommand(APieceTable), FForceVisible(AForceVisible), FPatternCell(&APatternCell) {}

  // The fiftieths-of-a-percent widths of a row that add up to more than 100 % are
  // scaled back to 100 %.
  static void NormalizeTableCellWidth(TdxTable& ATable);

protected:
  void ExecuteCore() override;
  virtual void InsertColumnToTheLeft(TdxTableRow& ARow, TdxTableCell& ACell);
  virtual void InsertColumnToTheRight(TdxTableRow& ARow, TdxTableCell& ACell);
  virtual int32_t GetColumnIndex() const = 0;
  virtual TdxTableCell* GetCurrentCell(int32_t AColumnIndex, const TdxTableRow& ARow) const = 0;
  virtual void Modify(TdxTableRow& ARow, TdxTableCell* ACell) = 0;

  bool FForceVisible;
  TdxTableCell* FPatternCell;

private:
  void SetUpNewCell(TdxTableCell& ANewCell, const TdxTableCell& APropertiesSource, const TdxTableCell& AStyleSource);
};

class TdxPieceTableInsertColumnToTheLeft final : public TdxPieceTablePieceTableInsertColumnBase {
public:
  using TdxPieceTablePieceTableInsertColumnBase::TdxPieceTablePieceTableInsertColumnBase;

protected:
  int32_t GetColumnIndex() const override { return FPatternCell->GetStartColumnIndexConsiderRowGrid(); }
  TdxTableCell* GetCurrentCell(int32_t AColumnIndex, const TdxTableRow& ARow) const override;
  void Modify(TdxTableRow& ARow, TdxTableCell* ACell) override;
};

class TdxPieceTableInsertColumnToTheRight final : public TdxPieceTablePieceTableInsertColumnBase {
public:
  using TdxPieceTablePieceTableInsertColumnBase::TdxPieceTablePieceTableInsertColumnBase;

protected:
  int32_t GetColumnIndex() const override { return FPatternCell->GetEndColumnIndexConsiderRowGrid(); }
  TdxTableCell* GetCurrentCell(int32_t AColumnIndex, const TdxTableRow& ARow) const override;
  void Modify(TdxTableRow& ARow, TdxTableCell* ACell) override;
};

// ---- cells ----

// The commands that measure cells with the layout, through the document server's owner.
class TdxPieceTableTableDocumentServerOwnerCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableTableDocumentServerOwnerCommand(TdxSimplePieceTable* APieceTable,
                                               IdxInnerDiveDizuDocumentServerOwner& AServer)
      : TdxPieceTableTableBaseCommand(APieceTable), FServer(&AServer) {}

protected:
  IdxInnerDiveDizuDocumentServerOwner* FServer;
};

// A new cell beside the pattern cell in each row of the pattern's vertical merge; the
// grid is then repaired from the widths measured before.
class TdxPieceTableInsertTableCellsBase : public TdxPieceTableTableDocumentServerOwnerCommand {
public:
  TdxPieceTableInsertTableCellsBase(TdxSimplePieceTable* APieceTable, IdxInnerDiveDizuDocumentServerOwner& AServer,
                                    TdxTableCell& APatternCell, bool AForceVisible)
      : TdxPieceTableTableDocumentServerOwnerCommand(APieceTable, AServer),
        FPatternCell(&APatternCell),
        FForceVisible(AForceVisible) {}

  void SetCanCopyProperties(bool AValue) { FCanCopyProperties = AValue; }
  void SetCanNormalizeTable(bool AValue) { FCanNormalizeTable = AValue; }
  void SetCanNormalizeVerticalMerging(bool AValue) { FCanNormalizeVerticalMerging = AValue; }
  // The last cell inserted, in the pattern's merge's first row.
  TdxTableCell* InsertedTableCell() const { return FInsertedTableCell; }

  // Every row's grid after shrinks by what all rows have past the narrowest row end.
  static void NormalizeTableGridAfter(TdxTable& ATable);

protected:
  void ExecuteCore() override;
  virtual TdxTableCell& Modify(TdxTableCell& ACell) = 0;

  TdxTableCell* FPatternCell;
  bool FCanCopyProperties = true;
  bool FCanNormalizeTable = true;
  bool FForceVisible;
  bool FCanNormalizeVerticalMerging = true;
  TdxTableCell* FInsertedTableCell = nullptr;
};

class TdxPieceTableInsertTableCellToTheLeft final : public TdxPieceTableInsertTableCellsBase {
public:
  using TdxPieceTableInsertTableCellsBase::TdxPieceTableInsertTableCellsBase;

protected:
  TdxTableCell& Modify(TdxTableCell& ACell) override;
};

class TdxPieceTableInsertTableCellToTheRight final : public TdxPieceTableInsertTableCellsBase {
public:
  using TdxPieceTableInsertTableCellsBase::TdxPieceTableInsertTableCellsBase;

protected:
  TdxTableCell& Modify(TdxTableCell& ACell) override;
};

// ---- deletions ----

// The cell (with the cells continuing its vertical merge) and its text; the rest of
// the row closes up on the grid measured before.
class TdxPieceTableDeleteTableCellWithContentCommand : public TdxPieceTableTableDocumentServerOwnerCommand {
public:
  TdxPieceTableDeleteTableCellWithContentCommand(TdxPieceTable* APieceTable,
                                                 IdxInnerDiveDizuDocumentServerOwner& AServer,
                                                 TdxTableCell& ADeletedCell);

  void SetCanNormalizeCellVerticalMerging(bool AValue) { FCanNormalizeCellVerticalMerging = AValue; }
  void SetCollectVerticalSpanCells(bool AValue) { FCollectVerticalSpanCells = AValue; }
  void SetUseDeltaBetweenColumnsUpdate(bool AValue) { FUseDeltaBetweenColumnsUpdate = AValue; }

protected:
  void ExecuteCore() override;
  virtual std::unique_ptr<TdxCustomTableColumnWidthCalculator> CreateTableColumnWidthCalculator(TdxTable& ATable);

  TdxTableCell* FDeletedCell;
  bool FCanNormalizeCellVerticalMerging = true;
  bool FCollectVerticalSpanCells = true;
  bool FUseDeltaBetweenColumnsUpdate = true;
};

// As the previous, on widths its caller measured once before several deletions.
class TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand final
    : public TdxPieceTableDeleteTableCellWithContentCommand {
public:
  TdxPieceTableDeleteTableCellWithContentKnownWidthsCommand(TdxPieceTable* APieceTable,
                                                            const TdxTableWidthsContainer& AContainer,
                                                            IdxInnerDiveDizuDocumentServerOwner& AServer,
                                                            TdxTableCell& ADeletedCell);

protected:
  std::unique_ptr<TdxCustomTableColumnWidthCalculator> CreateTableColumnWidthCalculator(TdxTable& ATable) override;

private:
  const TdxTableWidthsContainer* FContainer;
};

// The columns selected in every selected row, with their text; the whole table when
// the selection covers it.
class TdxPieceTableDeleteTableColumnsCommand final : public TdxPieceTableTableDocumentServerOwnerCommand {
public:
  TdxPieceTableDeleteTableColumnsCommand(TdxPieceTable* APieceTable, IdxInnerDiveDizuDocumentServerOwner& AServer,
                                         const TdxSelectedCellsCollection& ASelectedCells);

protected:
  void CalculateExecutionParameters() override;
  void ExecuteCore() override;
  void NormalizeCellVerticalMerging(TdxTable& ATable);
  bool IsAllCellsVerticalMergingContinue(TdxTableRow& ARow);

private:
  void DeleteCellsWithContent(const TdxTableCellList& ACells, const TdxTableWidthsContainer& AContainer);

  const TdxSelectedCellsCollection* FSelectedCells;
  int32_t FEndColumnIndex = 0;
  int32_t FStartColumnIndex = 0;
};
