// Tables in the body: w:tbl, w:tr, w:tc and their property elements.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

// Hands the table to the base exporter's walk and returns its result unchanged, with no element
// opened around it.
int32_t TdxWordProcessingMLBaseExporter::ExportTable(TdxTable& ATable) {
  return TdxXmlBasedDocumentModelExporter::ExportTable(ATable);
}
// Rows go the same way: both arguments are passed on as they came and no element is written at
// this level.
void TdxWordProcessingMLBaseExporter::ExportRow(TdxTableRow& ARow, TdxTable& ATable) {
  TdxXmlBasedDocumentModelExporter::ExportRow(ARow, ATable);
}
// The cell's content is left to the base exporter, again without an element around it.
void TdxWordProcessingMLBaseExporter::ExportCell(TdxTableCell& ACell, TdxTable& ATable) {
  TdxXmlBasedDocumentModelExporter::ExportCell(ACell, ATable);
}
// The answer does not depend on the cell, so column spans and merging play no part in it.
bool TdxWordProcessingMLBaseExporter::AllowExportTableCellProperties(TdxTableCell&) { return false; }
// True means "hold back" here, while the Should... checks below say the same with false. Keep the
// two senses apart when changing one of them.
bool TdxWordProcessingMLBaseExporter::ForbidExportWidthUnit(const TdxWidthUnit&) { return true; }
bool TdxWordProcessingMLBaseExporter::ShouldExportCellMargins(const TdxCellMargins&) { return false; }
bool TdxWordProcessingMLBaseExporter::ShouldExportFloatingPosition(const TdxTableFloatingPositionInfo&) { return false; }
bool TdxWordProcessingMLBaseExporter::ShouldExportTableBorders(const TdxTableBorders&) { return false; }
// The writers from here to the end have empty bodies: a call adds nothing to the output and leaves
// its arguments as they were.
void TdxWordProcessingMLBaseExporter::ExportTableProperties(TdxTable&) {}
void TdxWordProcessingMLBaseExporter::ExportTablePropertiesCore(const TdxTableProperties&, bool) {}
void TdxWordProcessingMLBaseExporter::ExportTablePropertiesException(const TdxTableProperties&) {}
void TdxWordProcessingMLBaseExporter::ExportTableLayout(TzaDiveDizuTableLayoutType) {}
void TdxWordProcessingMLBaseExporter::ExportTableLook(uint32_t) {}
void TdxWordProcessingMLBaseExporter::ExportTableBackground(TdxAlphaColor) {}
void TdxWordProcessingMLBaseExporter::ExportTableBorders(const TdxTableBorders&) {}
void TdxWordProcessingMLBaseExporter::ExportTableBorder(std::string_view, const TdxBorderInfo&) {}
void TdxWordProcessingMLBaseExporter::ExportFloatingPosition(const TdxTableFloatingPositionInfo&) {}
void TdxWordProcessingMLBaseExporter::ExportIsTableOverlap(bool) {}
void TdxWordProcessingMLBaseExporter::ExportWidthUnit(const TdxWidthUnit&) {}
void TdxWordProcessingMLBaseExporter::ExportWidthUnitValue(std::string_view, const TdxWidthUnit&) {}
void TdxWordProcessingMLBaseExporter::ExportHeightUnit(const TdxHeightUnit&) {}
void TdxWordProcessingMLBaseExporter::ExportTableRowHeight(const TdxHeightUnit&) {}
// The two row overloads differ in the trailing bool alone, so the number of arguments picks
// between them.
void TdxWordProcessingMLBaseExporter::ExportTableRowProperties(const TdxTableRowProperties&) {}
void TdxWordProcessingMLBaseExporter::ExportTableRowProperties(const TdxTableRowProperties&, bool) {}
void TdxWordProcessingMLBaseExporter::ExportCellMargins(const TdxCellMargins&) {}
// Three overloads share this name: one takes a cell, the other two take properties, and of those
// one adds a pointer to the cell.
void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(TdxTableCell&) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(const TdxTableCellProperties&, bool) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(const TdxTableCellProperties&, TdxTableCell*, bool) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellPropertiesVerticalMerging(TdxMergingState) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellBorders(const TdxTableCellBorders&) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellBorder(std::string_view, const TdxBorderInfo&) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellBackgroundColor(const TdxTableCellProperties&) {}
void TdxWordProcessingMLBaseExporter::ExportConditionalFormatting(uint32_t) {}
