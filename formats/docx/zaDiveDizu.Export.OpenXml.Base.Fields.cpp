// Field characters and codes, range permissions.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFieldCodeStartRun(ARun);
}
void TdxWordProcessingMLBaseExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFieldCodeEndRun(ARun);
}
void TdxWordProcessingMLBaseExporter::ExportFieldResultEndRun(TdxFieldResultEndRun&) {}
void TdxWordProcessingMLBaseExporter::ExportFieldChar(TdxTextRunBase&, std::string_view, bool) {}
void TdxWordProcessingMLBaseExporter::ExportRangePermissionStart(TdxRangePermission&) {}
void TdxWordProcessingMLBaseExporter::ExportRangePermissionEnd(TdxRangePermission&) {}
