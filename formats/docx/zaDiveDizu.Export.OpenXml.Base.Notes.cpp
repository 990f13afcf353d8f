// Note references and the notes themselves.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportFootNoteRun(ARun);
}
void TdxWordProcessingMLBaseExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  TdxXmlBasedDocumentModelExporter::ExportEndNoteRun(ARun);
}
void TdxWordProcessingMLBaseExporter::ExportFootNoteCore(TdxXmlWriter&, TdxFootNote&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportFootNoteCore(TdxXmlWriter&, TdxFootNoteBase&, int32_t, std::string_view) {}
void TdxWordProcessingMLBaseExporter::ExportEndNoteCore(TdxXmlWriter&, TdxEndNote&, int32_t) {}
void TdxWordProcessingMLBaseExporter::ExportFootNoteReference(TdxFootNoteRun&) {}
void TdxWordProcessingMLBaseExporter::ExportFootNoteSelfReference(TdxFootNoteRun&) {}
void TdxWordProcessingMLBaseExporter::ExportEndNoteReference(TdxEndNoteRun&) {}
void TdxWordProcessingMLBaseExporter::ExportEndNoteSelfReference(TdxEndNoteRun&) {}
