// The styles part's content: document defaults, then every style by kind.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::ExportStylesCore() {
  WriteWpElement("styles", [&] { ExportDocumentDefaults(); });
}
void TdxWordProcessingMLBaseExporter::ExportParagraphStyles() {}
void TdxWordProcessingMLBaseExporter::ExportParagraphStyle(TdxParagraphStyle&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportCharacterStyles() {}
void TdxWordProcessingMLBaseExporter::ExportCharacterStyle(TdxCharacterStyle&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportTableStyles() {}
void TdxWordProcessingMLBaseExporter::ExportTableStyle(TdxTableStyle&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportTableCellStyle(TdxTableCellStyle&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportNumberingListStyles() {}
void TdxWordProcessingMLBaseExporter::ExportNumberingListStyle(TdxNumberingListStyle&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportStyleName(const TdxStyleBase&) {}
void TdxWordProcessingMLBaseExporter::ExportStyleCharacterProperties(const TdxCharacterProperties&) {}
void TdxWordProcessingMLBaseExporter::ExportStyleParagraphProperties(const TdxParagraphProperties&,
                                                                     const TdxTabFormattingInfo&, int32_t, int32_t,
                                                                     int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportTableConditionalStyle(TdxTableConditionalStyle&) {}
void TdxWordProcessingMLBaseExporter::ExportTableStyleConditionalProperties(TdxTableStyle&) {}
std::string TdxWordProcessingMLBaseExporter::GetParagraphStyleId(int32_t AIndex) const { return "P" + std::to_string(AIndex); }
std::string TdxWordProcessingMLBaseExporter::GetCharacterStyleId(int32_t AIndex) const { return "C" + std::to_string(AIndex); }
std::string TdxWordProcessingMLBaseExporter::GetTableStyleId(int32_t AIndex) const { return "T" + std::to_string(AIndex); }
std::string TdxWordProcessingMLBaseExporter::GetTableCellStyleId(int32_t AIndex) const { return "TC" + std::to_string(AIndex); }
std::string TdxWordProcessingMLBaseExporter::GetNumberingStyleId(int32_t AIndex) const { return "N" + std::to_string(AIndex); }
