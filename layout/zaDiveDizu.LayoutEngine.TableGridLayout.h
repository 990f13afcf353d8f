#pragma once

// The horizontal geometry of a table being formatted and the rules that settle a row's
// height: each cell's place in the grid, the vertical border positions of the grid
// (before and after the rows are aligned), the rectangles of cells and of their text,
// and the table breaks that make rows move on to the next column or stay where they are.

#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

enum class TdxTableBreakType : uint8_t { NoBreak = 0, NextPage = 1, InfinityHeight = 2 };
enum class TdxRestartFrom : uint8_t { NoRestart = 0, CellStart = 1, TableStart = 2 };

using TdxTableCellsBounds = std::unordered_map<const TdxTableCell*, TdxLayoutGridRectangle>;

// The x of every vertical border line of the grid relative to the column, sorted,
// each value once: as the grid gives them and after each row is shifted by its alignment.
struct TdxTableGridPositions {
  std::vector<int32_t> Initial;
  std::vector<int32_t> Aligned;
};

class TdxTableGridLayout {
public:
  // AGrid: the grid columns' widths in layout units.
  TdxTableGridLayout(TdxTable& ATable, const TdxTableGrid& AGrid);

  TdxTable& Table() const { return *FTable; }
  const TdxTableCellsBounds& CellsBounds() const { return FCellsBounds; }
  const TdxLayoutGridRectangle& GetGridBounds(const TdxTableCell& ACell) const;
  int32_t MaxTableWidth() const { return FMaxTableWidth; }
  void SetMaxTableWidth(int32_t AValue) { FMaxTableWidth = AValue; }
  int32_t TableRight() const { return FTableRight; }

  // Each cell's grid place with an empty rectangle; a vertical merge's first cell spans
  // the rows its continuation cells fill, a continuation cell none.
  void PrepareGridCellBounds();
  // Fills the cells' horizontal bounds and the rows' and cells' layout grid indices.
  TdxTableGridPositions PrepareCellsBounds(int32_t ALeftOffset, bool ASimpleView);
  // How far the row moves right for its alignment within the granted width.
  int32_t GetRowOffset(const TdxTableRow& ARow, bool ASimpleView) const;

  // Model units: half the first cell's left border; pulled out to the text edge unless
  // the table is nested or indents match the text edge.
  int32_t CalculateTableActualLeftRelativeOffset(bool AKeepBorderInside) const;

  // The cell's horizontal extent with its top at the text start below ATop (the anchor
  // plus its bottom text indent) less the top margin and border.
  TdxRect GetCellBounds(const TdxTableCell& ACell, int32_t ATop) const;
  // The text area inside ACellBounds, relative to it.
  TdxRect GetTextBounds(const TdxTableCell& ACell, const TdxRect& ACellBounds) const;

  // The bottom of a cell's row once its text reaches ATextBottom: plus the bottom margin,
  // then raised to a Minimum height or fixed at an Exact height (single-row cells only).
  int32_t CalculateCellBottom(const TdxTableCell& ACell, int32_t ACellTop, int32_t ATextBottom, bool& AExact) const;

  // Twice the row's spacing when it is in model units, else 0.
  static int32_t GetActualCellSpacing(const TdxTableRow& ARow);
  // The margin in model units when it is set in them, else 0; 0 for no cell.
  static int32_t GetActualCellLeftMargin(const TdxTableCell* ACell);
  static int32_t GetActualCellRightMargin(const TdxTableCell* ACell);
  static int32_t GetActualCellTopMargin(const TdxTableCell* ACell);
  static int32_t GetActualCellBottomMargin(const TdxTableCell* ACell);

  int32_t ToLayoutUnits(int32_t AModelValue) const { return FConverter->ToLayoutUnits(AModelValue); }
  int32_t GetLeftBorderWidth(const TdxTableCell& ACell) const;
  int32_t GetRightBorderWidth(const TdxTableCell& ACell) const;
  int32_t GetTopBorderWidth(const TdxTableCell& ACell) const;

private:
  int32_t GetRowSpan(const TdxTableCell& ACell, const TdxLayoutGridRectangle& ABounds) const;
  int32_t GridWidth(int32_t AFirstColumn, int32_t ACount) const;
  void CalculateInitialPositions(int32_t ALeftOffset, std::vector<int32_t>& APositions);
  void CalculateShiftedPositions(bool ASimpleView, std::vector<int32_t>& APositions);
  void ShiftRow(const TdxTableRow& ARow, int32_t AOffset, std::vector<int32_t>& APositions);
  TdxLayoutGridRectangle& Bounds(const TdxTableCell& ACell) { return FCellsBounds.at(&ACell); }

  TdxTable* FTable;
  std::vector<int32_t> FGridWidths;
  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  TdxTableBorderCalculator FBorderCalculator;
  TdxTableCellVerticalBorderCalculator FVerticalBordersCalculator;
  TdxTableCellsBounds FCellsBounds;
  int32_t FMaxTableWidth = 0;
  int32_t FTableRight = 0;
};

// Per table, pairs of (piece index, bottom): in that piece rows must end above the
// bottom. Per top-level piece an anchor index: rows up to it stay although they do not fit.
class TdxTableBreaks {
public:
  // Pairs of later pieces go: they came from a layout that is being redone.
  void AddTableBreak(const TdxTable& ATable, int32_t ATableViewInfoIndex, int32_t ABottomBounds);
  TdxTableBreakType GetTableBreak(const TdxTable& ATable, int32_t ATableViewInfoIndex, int32_t& ABottomBounds) const;
  void AddInfinityTableBreak(int32_t ATableViewInfoIndex, int32_t AAnchorIndex);
  bool IsInfinityHeight(int32_t ATableViewInfoIndex, int32_t& AAnchorIndex) const;
  void RemoveAllTableBreaks();

private:
  using TdxBreakPairs = std::vector<std::pair<int32_t, int32_t>>;
  std::unordered_map<const TdxTable*, TdxBreakPairs> FTableBreaks;
  std::unordered_map<int32_t, int32_t> FInfinityHeights;
};
