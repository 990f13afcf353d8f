#pragma once

// Which table cells a selection covers: the run of adjacent cells selected in one row,
// the two table structures a selection keeps (the cell where a cell selection began,
// or a rectangle held as one row interval per row) and the calculator that fills the
// rectangle between two cells of one table.

#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxPieceTable;

// The log position of the cell's first character, and of its last (the end mark).
int32_t GetCellStartLogPosition(const TdxTableCell& ACell);
int32_t GetCellEndLogPosition(const TdxTableCell& ACell);
// The cell of ARow that covers grid column AColumn (grid-before counted), none when no cell does.
TdxTableCell* GetRowCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumn);

// Start and end stay as dragged; the Normalized accessors order them.
class TdxSelectedCellsIntervalInRow {
public:
  TdxSelectedCellsIntervalInRow(TdxTableRow* ARow, int32_t AStartCellIndex, int32_t AEndCellIndex)
      : FRow(ARow), FStartCellIndex(AStartCellIndex), FEndCellIndex(AEndCellIndex) {}
  virtual ~TdxSelectedCellsIntervalInRow() = default;

  TdxTableRow* Row() const { return FRow; }
  int32_t StartCellIndex() const { return FStartCellIndex; }
  int32_t EndCellIndex() const { return FEndCellIndex; }
  void SetStartCellIndex(int32_t AValue) { FStartCellIndex = AValue; }
  void SetEndCellIndex(int32_t AValue) { FEndCellIndex = AValue; }

  int32_t GetNormalizedStartCellIndex() const { return std::min(FStartCellIndex, FEndCellIndex); }
  int32_t GetNormalizedEndCellIndex() const { return std::max(FStartCellIndex, FEndCellIndex); }
  TdxTableCell* GetNormalizedStartCell() const { return FRow->Cells().GetItem(GetNormalizedStartCellIndex()); }
  TdxTableCell* GetNormalizedEndCell() const { return FRow->Cells().GetItem(GetNormalizedEndCellIndex()); }
  // None when the index is not below the row's cell count.
  TdxTableCell* GetStartCell() const { return CellOrNone(FStartCellIndex); }
  TdxTableCell* GetEndCell() const { return CellOrNone(FEndCellIndex); }
  TdxTableCell* GetLeftCell() const { return GetNormalizedStartCell(); }
  bool GetIsContainsOnlyOneCell() const { return FStartCellIndex == FEndCellIndex; }
  int32_t GetNormalizedLength() const { return GetNormalizedEndCellIndex() - GetNormalizedStartCellIndex(); }
  int32_t GetNormalizedColumnSpan() const;
  TdxTable* GetTable() const { return FRow->Table(); }
  virtual bool ContainsCell(const TdxTableCell* ACell) const;

private:
  TdxTableCell* CellOrNone(int32_t AIndex) const;

  TdxTableRow* FRow;
  int32_t FStartCellIndex;
  int32_t FEndCellIndex;
};

using TdxSelectedCellsIntervalInRowList = std::vector<std::unique_ptr<TdxSelectedCellsIntervalInRow>>;

// What a selection knows of the table cells it covers; shared by counted references.
class TdxSelectedTableStructureBase {
public:
  explicit TdxSelectedTableStructureBase(int32_t AOriginalStartLogPosition = 0)
      : FOriginalStartLogPosition(AOriginalStartLogPosition) {}
  virtual ~TdxSelectedTableStructureBase() = default;

  virtual TdxTableCell* GetFirstSelectedCell() const = 0;
  virtual bool GetIsNotEmpty() const = 0;
  virtual bool GetSelectedOnlyOneCell() const = 0;
  virtual int32_t GetRowsCount() const = 0;
  virtual void SetFirstSelectedCell(TdxTableCell* AStartCell, int32_t APos) = 0;

  int32_t OriginalStartLogPosition() const { return FOriginalStartLogPosition; }
  void SetOriginalStartLogPosition(int32_t AValue) { FOriginalStartLogPosition = AValue; }

private:
  int32_t FOriginalStartLogPosition;
};

using TdxSelectedTableStructurePtr = std::shared_ptr<TdxSelectedTableStructureBase>;

// Where a selection began while no rectangle of cells is selected yet.
class TdxStartSelectedCellInTable : public TdxSelectedTableStructureBase {
public:
  TdxStartSelectedCellInTable(TdxTableCell* AFirstSelectedCell, int32_t AOriginalStartLogPosition)
      : TdxSelectedTableStructureBase(AOriginalStartLogPosition), FFirstSelectedCell(AFirstSelectedCell) {}
  explicit TdxStartSelectedCellInTable(const TdxSelectedTableStructureBase& AOther)
      : TdxStartSelectedCellInTable(AOther.GetFirstSelectedCell(), AOther.OriginalStartLogPosition()) {}

  TdxTableCell* GetFirstSelectedCell() const override { return FFirstSelectedCell; }
  bool GetIsNotEmpty() const override { return FFirstSelectedCell != nullptr; }
  bool GetSelectedOnlyOneCell() const override { return true; }
  int32_t GetRowsCount() const override { return FFirstSelectedCell ? 1 : 0; }
  void SetFirstSelectedCell(TdxTableCell* AStartCell, int32_t APos) override;

private:
  TdxTableCell* FFirstSelectedCell;
};

// A rectangle of cells: one interval per row, in the order the rows were added (from
// the row where the selection started towards the one where it ends).
class TdxSelectedCellsCollection : public TdxSelectedTableStructureBase {
public:
  TdxSelectedCellsCollection() = default;
  TdxSelectedCellsCollection(TdxTableCell* AFirstSelectedCell, int32_t AOriginalStartLogPosition);
  explicit TdxSelectedCellsCollection(const TdxStartSelectedCellInTable& AOld)
      : TdxSelectedCellsCollection(AOld.GetFirstSelectedCell(), AOld.OriginalStartLogPosition()) {}

  int32_t GetRowsCount() const override { return static_cast<int32_t>(FInnerList.size()); }
  TdxSelectedCellsIntervalInRow* GetItem(int32_t AIndex) const { return FInnerList[AIndex].get(); }
  void SetItem(int32_t AIndex, std::unique_ptr<TdxSelectedCellsIntervalInRow> AValue);
  void Add(std::unique_ptr<TdxSelectedCellsIntervalInRow> AItem) { FInnerList.push_back(std::move(AItem)); }
  void Remove(const TdxSelectedCellsIntervalInRow* AItem);
  void AddSelectedCells(TdxTableRow* ARow, int32_t AStart, int32_t AEnd);
  void SetFirstSelectedCell(TdxTableCell* AStartCell, int32_t APos) override;

  TdxSelectedCellsIntervalInRow* GetFirst() const { return FInnerList.empty() ? nullptr : GetItem(0); }
  TdxSelectedCellsIntervalInRow* GetLast() const { return FInnerList.empty() ? nullptr : FInnerList.back().get(); }
  TdxTableCell* GetFirstSelectedCell() const override;
  int32_t GetTopRowIndex() const { return 0; }
  int32_t GetBottomRowIndex() const { return GetRowsCount() - 1; }
  // These three expect a collection that is not empty.
  int32_t GetNormalizedTopRowIndex() const;
  int32_t GetNormalizedBottomRowIndex() const;
  TdxSelectedCellsIntervalInRow* GetNormalizedLast() const { return GetItem(GetNormalizedBottomRowIndex()); }
  TdxSelectedCellsIntervalInRow* GetNormalizedFirst() const;
  TdxTableCell* GetTopLeftCell() const;
  bool GetSelectedOnlyOneCell() const override;
  bool GetIsNotEmpty() const override;
  std::vector<TdxTableRow*> GetSelectedTableRows() const;
  int32_t GetSelectedRowsCount(int32_t AColumnIndex) const;

  bool IsSquare() const;
  bool IsSelectedEntireTable() const;
  bool IsSelectedEntireTableRows() const;
  bool IsSelectedEntireTableColumns() const;
  // A single selected cell counts only when the model's selection holds its whole text
  // with the end mark.
  bool IsWholeCellSelected(const TdxTableCell* ACell) const;

private:
  TdxSelectedCellsIntervalInRowList FInnerList;
};

// Measures the tables of one story.
class TdxTableStructureBySelectionCalculator {
public:
  explicit TdxTableStructureBySelectionCalculator(TdxPieceTable* APieceTable) : FPieceTable(APieceTable) {}

  TdxSelectedTableStructurePtr SetStartCell(int32_t ALogPosition) const;
  // The two cells must be of one table; otherwise the internal error.
  std::shared_ptr<TdxSelectedCellsCollection> Calculate(TdxTableCell* AStartCell, TdxTableCell* AEndCell,
                                                        bool AIsColumnSelected = false) const;

private:
  static bool CalculateSelectedCells(TdxSelectedCellsCollection& ACollection, TdxTableRow* ARow,
                                     int32_t AStartColumn, int32_t AEndColumn, bool AForwards);

  TdxPieceTable* FPieceTable;
};
