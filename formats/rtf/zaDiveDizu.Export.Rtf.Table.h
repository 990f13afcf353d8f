#pragma once

// Tables in RTF's row model: each row's cell paragraphs closed by cell marks, then
// its row and cell properties with one right boundary per cell; nested tables with
// the nested-table control words.

#include "formats/rtf/zaDiveDizu.Export.Rtf.Properties.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <memory>
#include <optional>

class TdxRtfContentExporter;

class TdxRtfTableExporter {
public:
  explicit TdxRtfTableExporter(TdxRtfContentExporter& AExporter) : FExporter(AExporter) {}
  // Writes the outermost table around ATable; answers the index of its last paragraph.
  int32_t Export(TdxTable& ATable);

private:
  TdxRtfContentExporter& FExporter;
};

// One table being written at one nesting level (1: outermost).
class TdxRtfTableExporterState {
public:
  TdxRtfTableExporterState(TdxRtfContentExporter& AExporter, TdxTable& ATable, int32_t ANestingLevel);
  void Export();

private:
  void ExportRow(TdxTableRow& ARow, int32_t ARowIndex);
  void ExportCellParagraphs(TdxTableCell& ACell, bool AFirstCellOfRow);
  void WriteParagraphEndMark();
  void WriteCellEndAfterNestedTable();
  void ExportRowProperties(TdxTableRow& ARow);
  void ExportOwnRowProperties(TdxTableRow& ARow);
  void WriteTableBorders();
  void WriteTableFloatingPosition();
  void WriteTableCellMargins();
  void WriteTableLook();
  void ExportCellProperties(TdxTableCell& ACell, int32_t ARight);
  void WriteCellBackground(TdxTableCell& ACell);
  void WriteCellBorders(TdxTableCell& ACell);
  void WriteCellMargins(TdxTableCell& ACell);
  int32_t RowLeftOffset(TdxTableRow& ARow);
  const TdxTableGrid& Grid();
  int32_t GridWidth(int32_t AFirstColumn, int32_t ACount);
  // Where grid line AColumn stands from the text's left edge, in model units: "\trleft" and
  // every "\cellx" are positions on one line, not widths.
  int32_t GridLinePosition(TdxTableRow& ARow, int32_t AColumn);
  // The table holding paragraph AIndex, nested directly in ACell.
  TdxTable* NestedTableIn(const TdxTableCell& ACell, int32_t AParagraphIndex) const;
  bool IsOutermost() const { return FNestingLevel == 1; }

  TdxRtfContentExporter& FExporter;
  TdxTable& FTable;
  int32_t FNestingLevel;
  int32_t FTableStyleIndex = -1;
  TdxRtfPropertiesExporter FProperties;
  std::optional<TdxTableGrid> FGrid;
  std::optional<int32_t> FRowLeftOffset;
};
