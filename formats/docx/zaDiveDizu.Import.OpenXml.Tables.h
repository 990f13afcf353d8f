#pragma once

// w:tbl: tables built while they are read. The table joins the current piece table
// when its element opens, each w:tr appends a row and each w:tc a cell; a cell learns
// its first and last paragraph when it closes. The paragraphs themselves are read by
// the ordinary paragraph reader, so the structure is laid over text already in place.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

#include <cstdint>
#include <vector>

class TdxTable;
class TdxTableRow;
class TdxTableCell;

// The widths of w:gridCol in file order, in twips.
using TdxTableGridWidths = std::vector<int32_t>;

class TdxTableDestination : public TdxElementDestination {
public:
  // Nested tables deeper than the RTF reader's limit are read as plain paragraphs.
  static int32_t MaxNestingLevel();

  // The table joins the current piece table at once, nested in AParentCell when given.
  TdxTableDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell* AParentCell = nullptr);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  // The reader of a w:tbl at the importer's current place: a table, or only its cell
  // paragraphs when the document takes no tables or the nesting is too deep.
  static TdxDestinationPtr Create(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell* AParentCell = nullptr);

  TdxTable& Table() const { return *FTable; }
  TdxTableGridWidths& TableGrid() { return FTableGrid; }

  // Fixed tables: Nil and Auto cell widths become the sum of the grid columns they span.
  static void EnsureTableCellsWidth(TdxTable& ATable, const TdxTableGridWidths& AGrid);
  static void EnsureRowCellsWidth(TdxTableRow& ARow, const TdxTableGridWidths& AGrid);
  // The width of AColumnSpan grid columns from AFirstColumn; columns without a width count 0.
  static int32_t CalculateCellWidth(const TdxTableGridWidths& AGrid, int32_t AFirstColumn, int32_t AColumnSpan);

private:
  TdxTable* FTable;
  TdxTableGridWidths FTableGrid;
};

// w:tblGrid
class TdxTableGridDestination : public TdxElementDestination {
public:
  TdxTableGridDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableGridWidths& AGrid)
      : TdxElementDestination(AImporter), FTableGrid(&AGrid) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxTableGridWidths& TableGrid() const { return *FTableGrid; }

private:
  TdxTableGridWidths* FTableGrid;
};

// w:gridCol
class TdxGridColumnDestination : public TdxLeafElementDestination {
public:
  TdxGridColumnDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableGridWidths& AGrid)
      : TdxLeafElementDestination(AImporter), FTableGrid(&AGrid) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxTableGridWidths* FTableGrid;
};

// w:tr
class TdxTableRowDestination : public TdxElementDestination {
public:
  TdxTableRowDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTable& ATable);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxTableRow& Row() const { return *FRow; }

private:
  TdxTableRow* FRow;
};

// w:tc
class TdxTableCellDestination : public TdxElementDestination {
public:
  TdxTableCellDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableRow& ARow);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxTableCell& Cell() const { return *FCell; }

private:
  static TdxDestinationPtr OnParagraph(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader& AReader);
  static TdxDestinationPtr OnTable(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader& AReader);

  TdxTableCell* FCell;
  int32_t FStartParagraphIndex;
  int32_t FEndParagraphIndex = -1;
};

// A table where the document takes none: its cell paragraphs, one after another.
class TdxTableDisabledDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

class TdxTableRowDisabledDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

class TdxTableCellDisabledDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};
