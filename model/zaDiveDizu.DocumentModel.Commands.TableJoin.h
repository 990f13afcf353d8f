#pragma once

// Joining consecutive tables into one: the rows of the later tables move to the end of
// the first one, and the grids the tables had before are merged into one grid, so that
// every row keeps its column boundaries.

#include "model/zaDiveDizu.DocumentModel.Commands.Table.h"

#include <cstdint>
#include <vector>

class TdxSection;
class TdxDocumentModelUnitToLayoutUnitConverter;

// The width of a section's first text column in layout units, as the layout lays it
// out; the layout engine defines it, so the model needs no layout type.
int32_t CalculateFirstColumnWidth(const TdxSection& ASection,
                                  const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter);

// Rewrites the grid before, spans and grid after of the first table's rows from the
// grids of several tables. Boundaries that lie within 5 layout units of each other
// become one; the rows of the first table come in groups, one group per grid.
class TdxTableGridMerger {
public:
  explicit TdxTableGridMerger(std::vector<TdxTable*> ATables) : FTables(std::move(ATables)) {}

  // AGrids[k] and ARowCounts[k] belong to the k-th group of rows; a row whose spans do
  // not fit its grid is the internal error.
  void MergeGrids(const std::vector<TdxTableGrid>& AGrids, const std::vector<int32_t>& ARowCounts);

  static constexpr int32_t Tolerance = 5;

  // A grid boundary, with the boundaries that the cells ending and starting there reach.
  struct TdxPositionInfo {
    int32_t FPosition = 0;
    int32_t FMinLeft = 0x7FFFFFFF;
    int32_t FMaxRight = 0x7FFFFFFF;
  };
  using TdxPositionInfos = std::vector<TdxPositionInfo>;

private:
  TdxPositionInfos CalculateAbsolutePositions(const TdxTableGrid& AGrid, int32_t AFirstRow, int32_t ARowCount) const;
  // Snaps near boundaries onto each other and answers the merged, sorted boundaries.
  static std::vector<int32_t> AdjustNearestPositions(std::vector<TdxPositionInfos>& APositions);
  static void AdjustPosition(TdxPositionInfos& APositions, size_t AIndex, std::vector<int32_t>& AMerged);
  struct TdxRowSpans {
    int32_t GridBefore = 0;
    std::vector<int32_t> CellSpans;
    int32_t GridAfter = 0;
  };
  std::vector<TdxRowSpans> MergedGridCore(const std::vector<int32_t>& AMerged, const std::vector<int32_t>& APositions,
                                          int32_t AFirstRow, int32_t ARowCount) const;

  std::vector<TdxTable*> FTables;
};

// Joins the tables into the first one, which keeps its properties; one undo step.
class TdxPieceTableJoinSeveralTablesCommand : public TdxPieceTableTableBaseCommand {
public:
  TdxPieceTableJoinSeveralTablesCommand(TdxSimplePieceTable* APieceTable, std::vector<TdxTable*> ATables);

protected:
  void ExecuteCore() override;

private:
  // The width of the first text column of the section at the join position, in layout
  // units; 0 in a story without sections.
  int32_t CalculateColumnWidth() const;

  std::vector<TdxTable*> FTables;
  int32_t FJoinPosition;
};

class TdxPieceTableJoinTablesCommand : public TdxPieceTableJoinSeveralTablesCommand {
public:
  TdxPieceTableJoinTablesCommand(TdxSimplePieceTable* APieceTable, TdxTable& ATopTable, TdxTable& ABottomTable)
      : TdxPieceTableJoinSeveralTablesCommand(APieceTable, {&ATopTable, &ABottomTable}) {}
};
