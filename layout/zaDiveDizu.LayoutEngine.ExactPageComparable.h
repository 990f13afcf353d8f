#pragma once

// Finds the page, page area and column that hold a log position of a story: positive
// when the position lies before the item, 0 when the item holds it, negative after it.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <cstdint>
#include <optional>

class TdxTableCell;

class TdxExactPageComparable {
public:
  TdxExactPageComparable(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition)
      : FPieceTable(APieceTable), FLogPosition(ALogPosition) {}

  int32_t CompareTo(const TdxPage& APage) const { return ExactPageAndLogPositionCompare(APage); }
  int32_t CompareTo(const TdxPageArea& AArea) const { return ExactPageAreaAndLogPositionCompare(AArea); }
  int32_t CompareTo(const TdxColumn& AColumn) const { return ExactColumnAndLogPositionCompare(AColumn); }

  int32_t ExactPageAndLogPositionCompare(const TdxPage& APage) const;
  int32_t ExactPageAreaAndLogPositionCompare(const TdxPageArea& AArea) const;
  int32_t ExactColumnAndLogPositionCompare(const TdxColumn& AColumn) const;

private:
  // A container compares by its first position, then by its first child and, when the
  // position lies past that, by its last child.
  template <class TBox, class TChildren, class TCompareChild>
  int32_t CompareContainer(const TBox& ABox, const TChildren& AChildren, TCompareChild ACompareChild) const;

  // Of the position's cell and each cell around it, the first whose table lies in the
  // column; none when no such table does.
  std::optional<int32_t> CompareWithTables(const TdxColumn& AColumn) const;
  int32_t CompareWithCellRows(const TdxColumn& AColumn, const TdxTableCellViewInfo& ACell) const;
  // The piece of ACell's table and, when the piece holds one, ACell's view info.
  static const TdxTableViewInfo* FindTable(const TdxTableViewInfoCollection& ATables, const TdxTableCell& ACell,
                                           const TdxTableCellViewInfo*& ACellViewInfo);

  const TdxCustomPieceTable& FPieceTable;
  int32_t FLogPosition;
};
