// The settings part's content that the body writer owns.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::WriteSettingsCore() {}
void TdxWordProcessingMLBaseExporter::ExportDocumentProtectionSettings() {}
void TdxWordProcessingMLBaseExporter::ExportDocumentVariablesSettings() {}
