// DrawingML: inline and floating pictures, text boxes with their VML fallback.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

void TdxOpenXmlExporter::WriteWp14DrawingStartElement(std::string_view) {}
void TdxOpenXmlExporter::WriteWpDrawingStartElement(std::string_view) {}
void TdxOpenXmlExporter::WriteADrawingStartElement(std::string_view) {}
void TdxOpenXmlExporter::WritePicDrawingStartElement(std::string_view) {}
void TdxOpenXmlExporter::WriteMcStartElement(std::string_view) {}
void TdxOpenXmlExporter::WriteWpsStartElement(std::string_view) {}
void TdxOpenXmlExporter::WriteWpDrawingEndElement() {}
void TdxOpenXmlExporter::WriteWp14DrawingEndElement() {}
void TdxOpenXmlExporter::WriteADrawingEndElement() {}
void TdxOpenXmlExporter::WritePicDrawingEndElement() {}
void TdxOpenXmlExporter::WriteMcEndElement() {}
void TdxOpenXmlExporter::WriteWpsEndElement() {}
void TdxOpenXmlExporter::ExportImageAsDrawing(TdxInlinePictureRun&) {}
void TdxOpenXmlExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun&) {}
void TdxOpenXmlExporter::WriteFloatingObjectDrawing(IdxOpenXMLDrawingObject&, IdxOpenXMLDrawingObjectContent&) {}
int32_t TdxOpenXmlExporter::WriteFloatingObjectAnchor(IdxOpenXMLDrawingObject&, TdxTextBoxFloatingObjectContent&) {
  return 0;
}
void TdxOpenXmlExporter::ExportFloatingObjectProperties(IdxOpenXMLDrawingObject&, const TdxString&, int32_t) {}
void TdxOpenXmlExporter::ExportRelativeSize(IdxOpenXMLDrawingObject&) {}
void TdxOpenXmlExporter::WriteFloatingObjectPercentPositionH2010(IdxOpenXMLDrawingObject&) {}
void TdxOpenXmlExporter::WriteFloatingObjectPercentPositionV2010(IdxOpenXMLDrawingObject&) {}
int64_t TdxOpenXmlExporter::ModelUnitsToEMU(int64_t AValue) { return AValue * 91440 / 144; }
