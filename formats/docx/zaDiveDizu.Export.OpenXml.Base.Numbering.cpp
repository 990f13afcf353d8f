// The numbering part's content: abstract and concrete lists and their levels.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::ExportAbstractNumberingLists() {}
void TdxWordProcessingMLBaseExporter::ExportNumberingLists() {}
void TdxWordProcessingMLBaseExporter::ExportNumberingCore() {
  WriteWpElement(GetWordProcessingMLValue(TdxWordProcessingMLValue("numbering", "lists")), [] {});
}
void TdxWordProcessingMLBaseExporter::ExportLevels(const TdxListLevelCollection&) {}
void TdxWordProcessingMLBaseExporter::ExportOverrideLevels(const TdxListLevelCollection&) {}
void TdxWordProcessingMLBaseExporter::ExportLevel(const IdxListLevel&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportLevelProperties(const IdxListLevel&, int32_t) {}
int32_t TdxWordProcessingMLBaseExporter::GetNumberingListIndexForExport(int32_t ANumberingListIndex) {
  return ANumberingListIndex == -2 ? 0 : ANumberingListIndex + 1;
}
TdxString TdxWordProcessingMLBaseExporter::ConvertFormatString(const TdxString& AFormat) { return AFormat; }
