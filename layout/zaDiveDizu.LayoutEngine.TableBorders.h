#pragma once

// Which border is drawn where two cells (or a cell and the table's edge) meet, and how
// wide each border line style is: the line-style table, the border calculator and the
// vertical border calculator, which walks a row's cells by grid column. The table
// model and the grid calculation call them too.

#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>
#include <span>
#include <vector>

// The bands of one line style across its thickness, in units of which the multiplier
// is the whole thickness.
struct TdxTableBorderInfo {
  int32_t FWidthDivider = 1;
  int32_t FWidthMultiplier = 1;
  std::vector<int32_t> CompoundArray;
  // The same edges as fractions 0 .. 1 of the thickness.
  std::vector<float> DrawingCompoundArray;
  int32_t LineCount = 0;

  static TdxTableBorderInfo Create(std::span<const int32_t> ACompoundArray, int32_t AWidthDivider);
  // The drawn thickness of a border of width AWidth (model units).
  int32_t GetActualWidth(int32_t AWidth) const {
    return static_cast<int32_t>(static_cast<int64_t>(AWidth) * FWidthMultiplier / FWidthDivider);
  }
};

// Stateless; the line-style table is built once and only read afterwards.
class TdxTableBorderCalculator final : public IdxTableBorderCalculator {
public:
  // Nil, None and Disabled stay; a style without its own info (an art border) is drawn Single.
  static TdxBorderLineStyle GetActualBorderLineStyle(TdxBorderLineStyle AStyle);
  static bool LineStyleInfosContainsKey(TdxBorderLineStyle AStyle);
  // None for a style without an info.
  static const TdxTableBorderInfo* LineStyleInfosTryGetValue(TdxBorderLineStyle AStyle);

  // Model units; 0 for a style drawn as nothing.
  int32_t GetActualWidth(const TdxBorderInfo& ABorder) const override;
  static int32_t GetActualWidth(const TdxBorderBase& ABorder) { return GetActualWidth(ABorder.GetStyle(), ABorder.GetWidth()); }
  static int32_t GetActualWidth(TdxBorderLineStyle AStyle, int32_t AWidth);
  static int32_t GetLineCount(const TdxBorderInfo& ABorder);
  static std::span<const float> GetDrawingCompoundArray(TdxBorderLineStyle AStyle);
  static std::span<const float> GetDrawingCompoundArray(const TdxBorderInfo& ABorder) {
    return GetDrawingCompoundArray(ABorder.GetStyle());
  }
  // The style's ordinal times its line count; Disabled outweighs everything.
  static int32_t CalculateWeight(const TdxBorderInfo& ABorder);
  static bool IsVisuallyAdjacentBorder(const TdxBorderInfo* ABorder1, const TdxBorderInfo* ABorder2,
                                       bool ASameDirection);
  // The heavier border, then the larger style, then the darker colour; the first on a tie.
  const TdxBorderInfo* GetVerticalBorderSource(const TdxTable& ATable, const TdxBorderInfo* AFirst,
                                               const TdxBorderInfo* ASecond) const override;
};

// Look-ups over a row by grid column. "Layout" variants use the cells' and rows' layout
// spans and grid before, the others the model values.
class TdxTableCellVerticalBorderCalculator {
public:
  explicit TdxTableCellVerticalBorderCalculator(TdxTable& ATable) : FTable(&ATable) {}

  static TdxTableCell* GetCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
  // The cell whose last column is at or before AColumnIndex among those that reach it.
  static TdxTableCell* GetCellByEndColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
  static TdxTableCell* GetCellByStartColumnIndex(TdxTableRow& ARow, int32_t AStartColumnIndex, bool ALayoutIndex);
  static TdxTableCellList GetCellsByIntervalColumnIndex(const TdxTableRow& ARow, int32_t AStartColumnIndex,
                                                        int32_t AEndColumnIndex);
  static int32_t GetStartColumnIndex(TdxTableCell& ACell, bool ALayoutIndex);
  // The cell and the cells continuing its vertical merge below it.
  static TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell, bool ALayoutIndex);
  static TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell, int32_t AStartColumnIndex, bool ALayoutIndex);

  // The border drawn on the cell's side, its neighbour's when that wins (unless spaced).
  const TdxBorderInfo& GetLeftBorder(const TdxTableBorderCalculator& ACalculator, const TdxTableCell& ACell) const;
  const TdxBorderInfo& GetRightBorder(const TdxTableBorderCalculator& ACalculator, const TdxTableCell& ACell) const;
  // The widest over the cell's vertical merge group, in model units.
  int32_t GetLeftBorderWidth(const TdxTableBorderCalculator& ACalculator, TdxTableCell& ACell, bool ALayoutIndex) const;
  int32_t GetRightBorderWidth(const TdxTableBorderCalculator& ACalculator, TdxTableCell& ACell) const;

private:
  TdxTable* FTable;
};
