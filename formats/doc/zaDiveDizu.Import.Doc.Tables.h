#pragma once

// Rebuilding the model's tables from a DOC story: the file has no table objects, only
// paragraphs marked with a table depth, cell marks and row marks whose properties carry
// the row's definition. The tables importer follows that stream for one piece table;
// the layout updater turns each row's cell boundaries and actions into grid spans,
// preferred widths, merging and cell properties when a table is finished.

#include "formats/doc/zaDiveDizu.Import.Doc.TableOperands.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TdxPieceTable;
class TdxParagraphBase;

// What the tables importer needs from the DOC importer that drives it.
class IdxDocTablesImportHost {
public:
  // A group of ACount cells from AFirstCellIndex that the file merges horizontally.
  virtual void AddCellsHorizontalMerging(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) = 0;
  virtual const IdxDocumentModelUnitConverter& GetUnitConverter() const = 0;
  // The reader's invalid-file failure.
  [[noreturn]] virtual void ThrowInvalidFile() = 0;

protected:
  ~IdxDocTablesImportHost() = default;
};

struct TdxDocTableCellHorizontalMerging {
  int32_t FFirstCellIndex = 0;
  int32_t FCount = 0;
};

// The horizontal merges recorded per row, applied when the rows' piece table is
// finished: each group becomes one cell spanning the group's columns with the summed
// width, the continuation cells' empty paragraphs removed.
class TdxDocCellsHorizontalMerging {
public:
  void Add(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount);
  // Applies and forgets the merges of the rows that lie in APieceTable.
  void Apply(TdxPieceTable& APieceTable);
  bool IsEmpty() const { return FMerges.empty(); }

private:
  static void MergeCellsHorizontally(TdxPieceTable& APieceTable, TdxTableRow& ARow,
                                     const TdxDocTableCellHorizontalMerging& AMerge);

  std::vector<TdxTableRow*> FRows;  // in the order of the first merge, for a stable walk
  std::unordered_map<TdxTableRow*, std::vector<TdxDocTableCellHorizontalMerging>> FMerges;
};

struct TdxRowLeftAndCellWidths {
  int32_t FRowLeft = 0;
  std::vector<int32_t> FCellWidths;
};

class TdxVerticalMergingStateUpdater {
public:
  void AddRowInfos(const TdxTableRow& ARow, const std::vector<TdxVerticalMergeInfo>& AInfos);
  void UpdateTable(const TdxTable& ATable) const;

private:
  std::unordered_map<const TdxTableRow*, std::vector<TdxVerticalMergeInfo>> FVerticalMergedCells;
};

class TdxTableCellPropertiesUpdater {
public:
  static void UpdateTableRow(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer,
                             const IdxDocumentModelUnitConverter& AUnitConverter);

private:
  static void ApplyMargins(TdxTableRow& ARow, TdxTableRowInfo& ARowInfo,
                           const IdxDocumentModelUnitConverter& AUnitConverter);
  static void ApplyShading(TdxTableRow& ARow, const TdxTableRowInfo& ARowInfo);
  static void ApplyCellColors(TdxTableRow& ARow, const TdxDocPropertyContainer& AContainer);
  static void ApplyBorders(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer,
                           const IdxDocumentModelUnitConverter& AUnitConverter);
};

class TdxDocTableLayoutUpdater {
public:
  explicit TdxDocTableLayoutUpdater(IdxDocTablesImportHost& AImporter);
  ~TdxDocTableLayoutUpdater();

  void PerformRowActions(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer);
  // Spans, then vertical merging.
  void UpdateLayout(TdxTable& ATable);

private:
  void ApplyCellDescriptors(TdxTableRow& ARow, const TdxTableDefinitionOperand& ADefinition);
  void RememberPreferredWidths(const TdxTableRow& ARow, TdxTableRowInfo& ARowInfo);
  void CalculateCellWidths(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer);
  void AddTablePositions(const TdxTable& ATable, const TdxRowLeftAndCellWidths& AWidths, const TdxTableRow& ARow);
  void UpdateSpans(TdxTable& ATable);
  void UpdateRowSpans(TdxTableRow& ARow, const std::vector<int32_t>& APositions, int32_t AMinRowLeft) const;
  void ApplyPreferredWidths(TdxTableRow& ARow) const;

  const IdxDocumentModelUnitConverter* FUnitConverter;
  TdxVerticalMergingStateUpdater FVerticalMergingUpdater;
  std::unordered_map<const TdxTable*, std::vector<int32_t>> FTableCellPositions;
  std::unordered_map<const TdxTableRow*, TdxRowLeftAndCellWidths> FRowCellWidths;
  std::unordered_map<const TdxTableRow*, std::vector<TdxTableCellWidthOperand>> FPreferredCellWidths;
  IdxDocTablesImportHost* FImporter;
};

// Follows one piece table's paragraphs and marks and builds its tables. Called after
// the paragraph concerned has been added to the piece table.
class TdxDocTablesImporter {
public:
  TdxDocTablesImporter(IdxDocTablesImportHost& AImporter, TdxPieceTable& APieceTable);
  ~TdxDocTablesImporter();

  void ParagraphAdded(const TdxParagraphBase& AParagraph, const TdxDocPropertyContainer* APropertyContainer);
  void CellEndReached(const TdxDocPropertyContainer* APropertyContainer);
  // The container's table style index is already the model's (-1: none).
  void RowEndReached(TdxDocPropertyContainer& APropertyContainer);
  void BeforeSectionAdded();
  // True when tables were still open.
  bool Finish();
  int32_t GetCurrentTableDepth() const;
  void SetLastAddedParagraphIndex(int32_t AValue) { FLastAddedParagraphIndex = AValue; }

private:
  void StartTable();
  void FinishTable(TdxTable& ATable);
  std::unique_ptr<TdxTableCell> PopCell();
  TdxTableCell& CurrentCell() const { return *FTableCells.back(); }
  // A row kept in FRows with a first cell from AFirstParagraphIndex, pushed.
  void StartRow(TdxTable& ATable, int32_t AFirstParagraphIndex);
  bool ShouldStartNewTable(const TdxTable& ATable, const TdxDocPropertyContainer& AContainer) const;
  void MoveRowToNewTable(TdxTableRow& ARow, int32_t ADepth);
  void ApplyRowProperties(TdxTableRow& ARow, TdxDocPropertyContainer& AContainer);
  // Out of FRows; none when the row is not pending.
  std::unique_ptr<TdxTableRow> TakeRow(const TdxTableRow& ARow);
  // A pending row is freed, its cells forgotten by the piece table.
  void DiscardRow(TdxTableRow& ARow);
  // A cell that never joined its row.
  void DiscardCell(std::unique_ptr<TdxTableCell> ACell);
  void DropTablesIn(const TdxTableCell& ACell);
  // Pops the current cell and finishes its table.
  void CloseCurrentTable();
  TdxTableCollection& Tables() const;

  IdxDocTablesImportHost* FImporter;
  TdxPieceTable* FPieceTable;
  std::vector<std::unique_ptr<TdxTableCell>> FTableCells;
  std::vector<std::unique_ptr<TdxTableRow>> FRows;
  std::unordered_set<const TdxTable*> FReferencedTables;
  TdxDocTableLayoutUpdater FTableLayoutUpdater;
  int32_t FLastAddedParagraphIndex = 0;
};
