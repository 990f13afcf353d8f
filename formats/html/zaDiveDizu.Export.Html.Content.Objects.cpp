#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"

// ---- footnotes and endnotes ----

void TdxHtmlContentExporter::ExportDocument() {
  TdxDocumentModelExporter::ExportDocument();
  ExportNotes(FootNoteExportInfos());
  ExportNotes(EndNoteExportInfos());
}

void TdxHtmlContentExporter::ExportNotes(const TdxFootNoteExportInfoList& AInfos) {
  // The list may not grow while it is walked: note texts only refer to their own records.
  for (size_t i = 0; i < AInfos.size(); ++i)
    PerformExportPieceTable(*AInfos[i]->FNote, [this] { ExportPieceTable(); });
}

void TdxHtmlContentExporter::ExportNoteReference(
    TdxFootNoteExportInfoList& AInfos, const TdxTextRunBase& ARun, const std::u16string& APrefix,
    const std::u16string& AFormat, const std::function<std::unique_ptr<TdxFootNoteExportInfo>()>& ACreateInfo) {
  if (PieceTable() != GetDocumentModel()->GetPieceTable()) {
    if (const TdxFootNoteExportInfo* info = FindFootNoteExportInfoByNote(AInfos, *PieceTable()))
      ExportFootNoteRunReference(*info, ARun, APrefix, AFormat);
    return;
  }
  std::unique_ptr<TdxFootNoteExportInfo> info = ACreateInfo();
  info->FId = static_cast<int32_t>(AInfos.size());
  AInfos.push_back(std::move(info));
  ExportFootNoteRunReference(*AInfos.back(), ARun, APrefix, AFormat);
}

void TdxHtmlContentExporter::ExportFootNoteRun(TdxFootNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->FootNotesAllowed()) return;
  if (PieceTable() == GetDocumentModel()->GetPieceTable()) TdxDocumentModelExporter::ExportFootNoteRun(ARun);
  ExportNoteReference(FootNoteExportInfos(), ARun, FOptions->ActualFootNoteNamePrefix(),
                      FOptions->ActualFootNoteNumberStringFormat(), [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxHtmlContentExporter::ExportEndNoteRun(TdxEndNoteRun& ARun) {
  if (!GetDocumentModel()->GetDocumentCapabilities()->EndNotesAllowed()) return;
  if (PieceTable() == GetDocumentModel()->GetPieceTable()) TdxDocumentModelExporter::ExportEndNoteRun(ARun);
  ExportNoteReference(EndNoteExportInfos(), ARun, FOptions->ActualEndNoteNamePrefix(),
                      FOptions->ActualEndNoteNumberStringFormat(), [&] { return CreateFootNoteExportInfo(ARun); });
}

void TdxHtmlContentExporter::ExportFootNoteRunReference(const TdxFootNoteExportInfo& AInfo, const TdxTextRunBase& ARun,
                                                        const std::u16string& APrefix, const std::u16string& AFormat) {
  const std::u16string id = IntToStr(AInfo.FId);
  const std::u16string goBack = APrefix + u"_GoBack" + id;
  const bool mainText = PieceTable() == GetDocumentModel()->GetPieceTable();
  TdxHtmlAnchor& anchor = FExportHelper->CreateAnchor();
  anchor.SetHRef(u"#" + (mainText ? APrefix + id : goBack));
  anchor.SetName(mainText ? goBack : APrefix + id);
  const std::u16string text = Format(AFormat, {AInfo.FNumberText, AInfo.FNumber, AInfo.FId});
  ExportInside(anchor, [&] {
    ExportCore(CreateHtmlExporterTextProperties(ARun),
               TdxHtmlStyleHelper::PreprocessHtmlContentText(text, FOptions->TabMarker()));
  });
  FLastCreatedTextControl = nullptr;
}
