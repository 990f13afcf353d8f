/*
 * Joins the model's options and file events to the readers and writers. On import it runs a load
 * inside the model's announcement and looks up the options for it; on export the dialog side
 * settles on a file name and an exporter, and Export writes a stream in a given format. A save
 * keeps a fixed order: find the exporter, ask about lost encryption, prepare the options, raise
 * the event before, write, raise the event after.
 */
#include "formats/core/zaDiveDizu.ImportExportHelper.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

// Drops the dot and lowers only A to Z, so the result does not depend on a locale: "Report.DOCX"
// gives "docx", while "README" or a name ending in a dot gives an empty string.
TdxString GetFilterExtension(const std::filesystem::path& AFileName) {
  TdxString extension = AFileName.extension().u16string();
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char16_t C) { return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C - u'A' + u'a') : C; });
  return extension;
}

// The comparison is exact, so AExtension must come in the form GetFilterExtension returns.
bool FilterListsExtension(const TdxFileDialogFilter& AFilter, const TdxString& AExtension) {
  const auto& extensions = AFilter.Extensions();
  return std::find(extensions.begin(), extensions.end(), AExtension) != extensions.end();
}

// ---- documents ----

bool TdxDocumentImportHelper::LoadAnnounced(TzaDiveDizuDocumentFormat AFormat,
                                            const std::shared_ptr<IdxImporterOptions>& AOptions,
                                            const std::function<bool()>& ALoad) const {
  bool result = false;
  // The load's result comes out through the captured variable, which stays false if the callback
  // is not run.
  TdxDocumentFileEvents::Of(*DocumentModel()).AnnounceImport(AFormat, AOptions, [&] { result = ALoad(); });
  return result;
}

void TdxDocumentImportHelper::ApplyEncoding(IdxImporterOptions& AOptions, const TdxEncoding& AEncoding) const {
  if (auto* options = dynamic_cast<TdxDocumentImporterOptions*>(&AOptions)) options->SetActualEncoding(&AEncoding);
}

TzaDiveDizuDocumentFormat TdxDocumentImportHelper::GetFallbackFormat() const {
  return DocumentModel() ? DocumentModel()->DocumentImportOptions().FallbackFormat()
                         : TzaDiveDizuDocumentFormat::PlainText;
}

const IdxImporterOptions* TdxDocumentImportHelper::GetPredefinedOptions(TzaDiveDizuDocumentFormat AFormat) const {
  return DocumentModel() ? DocumentModel()->DocumentImportOptions().GetOptions(AFormat) : nullptr;
}

// ---- export ----

TzaDiveDizuDocumentFormat TdxDocumentExportHelper::GetCurrentDocumentFormat() const {
  // Unlike the import helper, which copes without a model, the export helper must have one.
  const TdxDocumentSaveOptions& options = DocumentModel()->DocumentSaveOptions();
  return options.CurrentFormat() != TzaDiveDizuDocumentFormat::Undefined ? options.CurrentFormat()
                                                                         : options.DefaultFormat();
}

TdxString TdxDocumentExportHelper::GetFileNameForSaving() const {
  const TdxDocumentSaveOptions& options = DocumentModel()->DocumentSaveOptions();
  return options.CanSaveToCurrentFileName() && !options.CurrentFileName().empty() ? options.CurrentFileName()
                                                                                   : options.DefaultFileName();
}

const IdxExporterOptions* TdxDocumentExportHelper::GetPredefinedOptions(TzaDiveDizuDocumentFormat AFormat) const {
  return DocumentModel()->DocumentExportOptions().GetOptions(AFormat);
}

bool TdxDocumentExportHelper::Export(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                     const TdxEncoding* AEncoding, const TdxExportManagerService* AService,
                                     const TdxString& ATargetUri) {
  const std::shared_ptr<IdxExporter> exporter = AService ? AService->GetExporter(AFormat) : nullptr;
  // A missing service and an unregistered format end alike, before the stream is touched.
  if (!exporter) ThrowUnsupportedFormatException();
  const TdxDocumentEncryptionProperties* encryption = DocumentModel()->GetEncryptionProperties();
  // The question comes up only when the document is encrypted and the format cannot keep that; a
  // refusal raises the abort with nothing yet written.
  if (encryption && encryption->IsEncrypted() && !exporter->SupportsEncryption() &&
      !GetMessageBox().AskYesNo(GetApplicationTitle(),
                                GetResString(szaDiveDizuConfirmSaveDocumentWithPasswordProtection), nullptr))
    throw EPlatformAbort();
  const std::shared_ptr<IdxExporterOptions> options = exporter->SetupSaving();
  // The predefined options go in first, since a later CopyFrom could overwrite the target and
  // encoding given for this save.
  if (const IdxExporterOptions* predefined = GetPredefinedOptions(AFormat)) options->CopyFrom(predefined);
  options->SetTargetUri(ATargetUri);
  if (AEncoding) ApplyEncoding(*options, *AEncoding);
  TdxDocumentFileEvents& events = TdxDocumentFileEvents::Of(*DocumentModel());
  // The event gets the options once they are filled and before the exporter is given the same
  // object.
  TdxBeforeExportEventArgs args(AFormat, options);
  events.RaiseBeforeExport(args);
  const bool result = exporter->SaveDocument(DocumentModel(), AStream, options.get());
  // Reached for a false result too, but not when SaveDocument throws.
  events.RaiseAfterExport();
  return result;
}

int32_t TdxDocumentExportHelper::CalculateCurrentFilterIndex(const TdxExporterList& AExporters) const {
  const TzaDiveDizuDocumentFormat current = GetCurrentDocumentFormat();
  const auto found = std::find_if(AExporters.begin(), AExporters.end(),
                                  [&](const auto& AExporter) { return AExporter->FormatEquals(current); });
  return found != AExporters.end() ? static_cast<int32_t>(found - AExporters.begin()) : 0;
}

TdxFileDialogFilterCollection TdxDocumentExportHelper::CreateExportFilters(const TdxExporterList& AExporters) const {
  TdxFileDialogFilterCollection result;
  for (const auto& exporter : AExporters)
    if (!exporter->Filter()->Extensions().empty()) result.Add(exporter->Filter()->Clone());
  return result;
}

TdxFileDialogOptions TdxDocumentExportHelper::CreateSaveFileDialog(const TdxFileDialogFilterCollection& AFilters,
                                                                   int32_t AFilterIndex) const {
  TdxFileDialogOptions dialog;
  dialog.Save = true;
  dialog.Filter = CreateFilterString(AFilters);
  // An index out of range falls back to the first filter. The dialog counts from one, so 2 becomes
  // 3; with no filters the index is 0 and the count test below keeps it from being used.
  const int32_t index = AFilterIndex >= 0 && AFilterIndex < AFilters.Count() ? AFilterIndex : 0;
  dialog.FilterIndex = index + 1;
  if (AFilters.Count() > 0 && !AFilters[index].Extensions().empty())
    dialog.DefaultExtension = AFilters[index].Extensions().front();
  dialog.OverwritePrompt = true;
  dialog.PathMustExist = true;
  const std::filesystem::path name(GetFileNameForSaving());
  // Only the stem is proposed, without the extension: "reports/q1.docx" gives "q1" and the
  // absolute path of "reports". A bare name sets no directory.
  dialog.FileName = name.stem();
  if (name.has_parent_path()) dialog.InitialDirectory = std::filesystem::absolute(name.parent_path());
  return dialog;
}

std::unique_ptr<TdxExportTarget> TdxDocumentExportHelper::InvokeExportDialog(void* AParent,
                                                                             const TdxExportManagerService* AService,
                                                                             const TExportersCollector& ACollector) {
  if (!AService) ThrowUnsupportedFormatException();
  const TdxExporterList exporters = ACollector ? ACollector(*AService) : AService->GetExporters();
  if (exporters.empty()) ThrowUnsupportedFormatException();
  const auto answer = ShowSaveFileDialog(
      CreateSaveFileDialog(CreateExportFilters(exporters), CalculateCurrentFilterIndex(exporters)), AParent);
  // Null means the user gave no file name; having nothing to export with raises instead.
  if (!answer) return nullptr;
  std::shared_ptr<IdxExporter> exporter;
  // The extension in the answer comes before the selected filter: "memo.RTF" goes to the first
  // exporter in the list whose filter has "rtf", whichever filter was selected.
  const TdxString extension = GetFilterExtension(answer->FileName);
  for (const auto& candidate : exporters)
    if (!exporter && !extension.empty() && FilterListsExtension(*candidate->Filter(), extension)) exporter = candidate;
  if (!exporter && answer->FilterIndex >= 1 && answer->FilterIndex <= static_cast<int>(exporters.size()))
    exporter = exporters[answer->FilterIndex - 1];
  if (!exporter) ThrowUnsupportedFormatException();
  return std::make_unique<TdxExportTarget>(answer->FileName, std::move(exporter));
}
