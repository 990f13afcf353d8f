#pragma once

// Finding a row's cells by grid column (model spans and grid before) and the cells of a
// vertical merge group, for the structure commands.

#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <cstdint>

namespace TdxTableCellLookups {

// The cell that covers the column; none past the row's cells.
TdxTableCell* GetCellByColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
// The cell whose last column is the column.
TdxTableCell* GetCellByEndColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
// The first cell that starts at or after the column.
TdxTableCell* GetCellByStartColumnIndex(const TdxTableRow& ARow, int32_t AColumnIndex);
// The cells that cover any column of AStart..AEnd.
TdxTableCellList GetCellsByIntervalColumnIndex(const TdxTableRow& ARow, int32_t AStart, int32_t AEnd);
// The cell and the cells continuing its vertical merge below it.
TdxTableCellList GetVerticalSpanCells(TdxTableCell& ACell);

}  // namespace TdxTableCellLookups
