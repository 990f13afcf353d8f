#pragma once

// Repairs a table's grid after cells of some rows were inserted, deleted or split. The
// helper is made before the change, from the grid as measured then and the changed
// ("pattern") cells; after the change it adds the changed rows' new boundaries to the
// grid, widens the other rows' cells over the new columns and gives the changed rows
// their spans on the new grid.

#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <vector>

class TdxWidthUnit;

// Where a pattern cell was before the change; columns count the row's grid before.
struct TdxTableCellParameters {
  int32_t IndexInRow = 0;
  int32_t RowIndex = 0;
  int32_t StartColumnIndex = 0;
  int32_t EndColumnIndex = 0;
};

// The grid column at a position: -1 when no column reaches it; IsExactly when the
// position is a column boundary (within the tolerance).
struct TdxColumnIndexParameters {
  int32_t ColumnIndex = -1;
  bool IsExactly = false;
};

// Positions from the grid's start, in layout units, ascending.
using TdxDistanceCollection = std::vector<int32_t>;

class TdxNormalizeTableGridHelperBase {
public:
  // AGridColumns is split in place; it must outlive the helper.
  TdxNormalizeTableGridHelperBase(TdxTable& ATable, bool AUseDelta, std::vector<TdxTableGridColumn>& AGridColumns,
                                  const TdxTableCellList& APatternCells);
  virtual ~TdxNormalizeTableGridHelperBase() = default;

  static constexpr int32_t DeltaBetweenColumnsUpdate = 4;

  // Before a cell of the row is removed or gets a neighbour: the vertical merges of the
  // cells right of it, whose columns will shift, are dissolved around them.
  void NormalizeVerticalMerging(const TdxTableCell& ACell);
  // After the change.
  void NormalizeColumnSpans();
  // After the table's own grid normalisation: every row's width after fills it up to
  // the widest row.
  void NormalizeWidthAfter(TdxTable& ATable);

  TdxColumnIndexParameters CalculateColumnIndexParameters(int32_t ADistance) const;
  const std::vector<TdxTableCellParameters>& PatternCellsParameters() const { return FPatternCellsParameters; }

protected:
  virtual void SnapDistanceToColumnGrid(TdxDistanceCollection& AMerged, std::vector<TdxDistanceCollection>& ALists) {
    (void)AMerged;
    (void)ALists;
  }
  std::vector<TdxDistanceCollection> CalculateDistancesToNewCells();
  virtual TdxDistanceCollection CalculateDistancesToNewCellsCore(const TdxTableCellParameters& AParameters);
  virtual int32_t GetColumnIndex(int32_t AColumnIndex, const TdxTableCell& ACell) const {
    (void)ACell;
    return AColumnIndex;
  }
  virtual int32_t CalculateDistance(int32_t ATotal, int32_t AWidth) const { return ATotal + AWidth; }
  std::vector<int32_t> GetRowContainsPatternCellIndexes() const;
  virtual int32_t GetIndex(int32_t AIndexInRow) const { return AIndexInRow; }
  virtual std::vector<int32_t> CalculateColumnSpansForNewCells(const TdxDistanceCollection& ADistances,
                                                               const TdxTableCellParameters& AParameters);
  // Model units and fiftieths of a percent count, other types 0.
  static int32_t GetActualWidthValue(const TdxWidthUnit& AWidth);
  static void ResetWidthAfter(TdxTableRowProperties& AProperties);

  int32_t ColumnCount() const { return static_cast<int32_t>(FGridColumns->size()); }
  int32_t ColumnWidth(int32_t AIndex) const { return (*FGridColumns)[static_cast<size_t>(AIndex)].FWidth; }

  int32_t FDeltaBetweenColumnsUpdate;
  TdxTable* FTable;

private:
  static TdxDistanceCollection MergeDistances(const std::vector<TdxDistanceCollection>& ALists);
  void NormalizeColumnSpansCore(const TdxDistanceCollection& AMerged, TdxTableRow& ARow);
  void RecalculateGridIntervals(const TdxDistanceCollection& AMerged);
  void NormalizeColumnSpansInRowContainingPatternCell(const std::vector<TdxDistanceCollection>& ALists);

  std::vector<TdxTableCellParameters> FPatternCellsParameters;
  std::vector<TdxTableGridColumn>* FGridColumns;
};

// A cell split into parts: the new boundaries cut its width evenly.
class TdxNormalizeTableGridAfterSplitCellHelper final : public TdxNormalizeTableGridHelperBase {
public:
  TdxNormalizeTableGridAfterSplitCellHelper(TdxTable& ATable, bool AUseDelta,
                                            std::vector<TdxTableGridColumn>& AGridColumns, int32_t APartsCount,
                                            const TdxTableCellList& APatternCells)
      : TdxNormalizeTableGridHelperBase(ATable, AUseDelta, AGridColumns, APatternCells), FPartsCount(APartsCount) {}

protected:
  // Split positions move onto a grid boundary within the tolerance and stay more than
  // the tolerance apart.
  void SnapDistanceToColumnGrid(TdxDistanceCollection& AMerged, std::vector<TdxDistanceCollection>& ALists) override;
  TdxDistanceCollection CalculateDistancesToNewCellsCore(const TdxTableCellParameters& AParameters) override;

private:
  static void ChangeDistance(std::vector<TdxDistanceCollection>& ALists, int32_t ADistance,
                             std::vector<size_t>& AProgress, int32_t ANewDistance);

  int32_t FPartsCount;
};

// A cell inserted beside the pattern cell, as wide as it: the boundaries from the
// pattern's on move right by its width.
class TdxNormalizeTableGridAfterInsertCellHelper final : public TdxNormalizeTableGridHelperBase {
public:
  using TdxNormalizeTableGridHelperBase::TdxNormalizeTableGridHelperBase;

protected:
  int32_t GetIndex(int32_t AIndexInRow) const override { return AIndexInRow + 1; }
  std::vector<int32_t> CalculateColumnSpansForNewCells(const TdxDistanceCollection& ADistances,
                                                       const TdxTableCellParameters& AParameters) override;
};

// The pattern cell deleted: the boundaries after it move left by its width.
class TdxNormalizeTableGridAfterDeleteCellHelper final : public TdxNormalizeTableGridHelperBase {
public:
  using TdxNormalizeTableGridHelperBase::TdxNormalizeTableGridHelperBase;

protected:
  int32_t GetColumnIndex(int32_t AColumnIndex, const TdxTableCell& ACell) const override {
    return AColumnIndex + ACell.GetColumnSpan();
  }
  int32_t CalculateDistance(int32_t ATotal, int32_t AWidth) const override { return ATotal - AWidth; }
};
