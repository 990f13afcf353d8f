/*
 * Tracks the open tables during export and turns cell paragraphs, cell ends and rows into modifier
 * bytes. Opening a table raises the depth and pushes its column grid, and closing it undoes both,
 * so depth and grid count stay equal. Rows are described against the top grid, so a nested table
 * must be closed before the row around it is written.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.Tables.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <limits>

void TdxDocTablesExporter::AdvanceNext(TdxTable& AInfo) {
  ++FCurrentTableDepth;
  const TdxDocumentModelTwipsToLayoutTwipsConverter converter;
  TdxDocTableWidthsCalculator widths(converter);
  TdxTableGridCalculator calculator(widths, false, false, std::numeric_limits<int32_t>::max());
  // Even for a nested table the percent base is the section's text width, not that of the
  // enclosing cell.
  const int32_t percentBase = converter.ToLayoutUnits(GetParentSectionWidthInModelUnits(AInfo));
  FGrids.push_back(std::make_unique<TdxTableGrid>(calculator.CalculateTableGrid(AInfo, percentBase)));
}

void TdxDocTablesExporter::FinishTable() {
  // A surplus call does nothing, as popping an empty vector is undefined.
  if (FCurrentTableDepth == 0) return;
  --FCurrentTableDepth;
  FGrids.pop_back();
}

std::vector<uint8_t> TdxDocTablesExporter::GetTableCellPropertyModifiers(const TdxParagraph& AParagraph) const {
  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions(writer, AParagraph).CreateParagraphPropertyModifiers();
  const TdxTableCell& cell = *TdxDocumentModelExporter::WrittenCellOf(AParagraph);
  // Only the paragraph that ends the cell passes true: in a cell of paragraphs 4 to 6, just 6.
  TdxDocTableCellActions(writer, cell)
      .CreateTableCellPropertyModifiers(FCurrentTableDepth, cell.EndParagraphIndex() == AParagraph.GetIndex());
  return writer.Bytes();
}

std::vector<uint8_t> TdxDocTablesExporter::GetTableCellEndModifiers(const TdxTableCell& ACell) const {
  TdxDocBinaryWriter writer;
  TdxDocTableCellActions(writer, ACell).CreateTableCellPropertyModifiers(FCurrentTableDepth, true);
  return writer.Bytes();
}

std::vector<uint8_t> TdxDocTablesExporter::GetTableRowPropertyModifiers(const TdxTableRow& ARow,
                                                                        int32_t ATableStyleIndex) const {
  // Tested before CurrentGrid, which takes the vector's last element and so needs at least one
  // grid.
  if (FGrids.empty()) TzaDiveDizuExceptions::ThrowInternalException();
  TdxDocBinaryWriter writer;
  TdxDocTableRowActions(writer, CurrentGrid(), ARow).CreateTableRowPropertyModifiers(FCurrentTableDepth, ATableStyleIndex);
  TdxDocTableActions(writer, ARow).CreateTablePropertyModifiers();
  return writer.Bytes();
}

int32_t TdxDocTablesExporter::GetParentSectionWidthInModelUnits(const TdxTable& ATable) {
  const TdxTableCell& cell = *ATable.Rows().First()->GetFirstCell();
  const TdxSimplePieceTable& pieceTable = *ATable.GetPieceTable();
  const TdxCustomSectionCollection& sections = *pieceTable.DocumentModel()->Sections();
  // Stories outside the main text and the headers belong to no section: the first one stands in.
  const int32_t index =
      std::clamp(pieceTable.LookupSectionIndexByParagraphIndex(cell.StartParagraphIndex()), 0, sections.GetCount() - 1);
  // The clamp has turned a lookup result of -1 into 0, the first section.
  const auto& section = static_cast<const TdxSection&>(*sections.GetItem(index));
  // A page 12240 wide with side margins of 1440 each gives 9360.
  return section.Page().GetWidth() - section.Margins().GetLeft() - section.Margins().GetRight();
}
