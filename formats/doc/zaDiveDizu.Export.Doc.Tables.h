#pragma once

// The writer's view of the tables being written: the nesting depth and, per open
// table, the column grid its row marks describe.

#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxParagraph;
class TdxTable;
class TdxTableCell;
class TdxTableRow;

class TdxDocTablesExporter {
public:
  // Opens ATable: one level deeper, its grid on top.
  void AdvanceNext(TdxTable& AInfo);
  // Closes the innermost table.
  void FinishTable();
  bool InTable() const { return FCurrentTableDepth > 0; }
  int32_t CurrentTableDepth() const { return FCurrentTableDepth; }
  // The character that ends a cell's last paragraph and a row: 0x0007 at depth 1.
  char16_t GetTableUnitMark() const { return FCurrentTableDepth == 1 ? u'\u0007' : u'\r'; }

  // The paragraph's own modifiers, then its cell's at the current depth.
  std::vector<uint8_t> GetTableCellPropertyModifiers(const TdxParagraph& AParagraph) const;
  // Those of an empty paragraph that closes ACell at the current depth.
  std::vector<uint8_t> GetTableCellEndModifiers(const TdxTableCell& ACell) const;
  // The row's modifiers against the innermost grid, then the table's; the internal
  // error outside a table.
  std::vector<uint8_t> GetTableRowPropertyModifiers(const TdxTableRow& ARow, int32_t ATableStyleIndex) const;
  // The page width less the side margins of the section that holds the table's first cell.
  static int32_t GetParentSectionWidthInModelUnits(const TdxTable& ATable);
  // The innermost grid; only while a table is open.
  const TdxTableGrid& CurrentGrid() const { return *FGrids.back(); }

private:
  int32_t FCurrentTableDepth = 0;
  std::vector<std::unique_ptr<TdxTableGrid>> FGrids;
};
