/*
 * Runs a mail merge from the editor: the command opens the records dialog, and the confirmed
 * choice goes to MergeToNewDocument, which fills the merge options once and then branches by
 * destination. One branch merges into a document that an event handler supplies, the other into a
 * file picked in a save dialog. The file branch narrows the exporters once and uses that list for
 * the dialog's filters, the preselected filter and the final format lookup, so the three agree. A
 * missing document, missing options, an absent handler or an unanswered dialog ends the merge
 * without a message.
 */
#include "dialogs/zaDiveDizu.Dialogs.MailMerge.h"

#include "api/zaDiveDizu.NativeApi.Fields.h"
#include "api/zaDiveDizu.NativeDocument.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "formats/core/zaDiveDizu.Export.Services.h"
#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

// ---- the Merge Options controller ----

TdxMergeOptionsFormController::TdxMergeOptionsFormController(
    const TdxMergeOptionsFormControllerParameters& AControllerParameters)
    : FControl(AControllerParameters.Control()),
      FMergeDestination(AControllerParameters.Values.MergeDestination()),
      FMergeRecords(AControllerParameters.Values.MergeRecords()) {}

// ---- the merge command ----

namespace {

// The exporter the document saves with by default; the first one when none writes that format.
int32_t DefaultExporterIndex(const TdxExporterList& AExporters, TzaDiveDizuDocumentFormat AFormat) {
  const auto found = std::find_if(AExporters.begin(), AExporters.end(),
                                  [&](const auto& AExporter) { return AExporter->FormatEquals(AFormat); });
  // Zero also comes back for an empty list, so the caller has to check the list before indexing
  // with the result.
  return found != AExporters.end() ? static_cast<int32_t>(found - AExporters.begin()) : 0;
}

// Exporters without a filter of their own are not offered.
TdxExporterList ExportersWithFilters(const TdxExporterList& AExporters) {
  TdxExporterList result;
  // A filter without extensions is dropped too, because CreateSaveFileDialog takes the first
  // extension of the chosen one.
  for (const auto& exporter : AExporters)
    if (exporter->Filter() && !exporter->Filter()->Extensions().empty()) result.push_back(exporter);
  return result;
}

// A new file may be chosen: its folder must exist and an existing file is replaced only
// after the user agreed.
TdxFileDialogOptions CreateSaveFileDialog(const TdxExporterList& AExporters, TzaDiveDizuDocumentFormat ADefaultFormat) {
  TdxFileDialogFilterCollection filters;
  for (const auto& exporter : AExporters) filters.Add(exporter->Filter());
  TdxFileDialogOptions dialog;
  dialog.Save = true;
  dialog.Filter = filters.CreateFilterString();
  const int32_t index = DefaultExporterIndex(AExporters, ADefaultFormat);
  // The dialog counts filters from 1: an exporter at index 2 of the list is preselected as 3.
  dialog.FilterIndex = index + 1;
  // With no exporters index is 0 and points at nothing, hence the check.
  if (!AExporters.empty()) dialog.DefaultExtension = AExporters[index]->Filter()->Extensions().front();
  dialog.OverwritePrompt = true;
  dialog.PathMustExist = true;
  dialog.FileMustExist = false;
  return dialog;
}

}  // namespace

TzaDiveDizuDocumentFormat GetMailMergeFileFormat(const TdxString& AFileName, const TdxExporterList& AExporters) {
  const TdxString extension = GetFilterExtension(std::filesystem::path(AFileName));
  if (extension.empty()) return TzaDiveDizuDocumentFormat::Rtf;
  // List order decides when two exporters list the same extension: the first one wins. The filter
  // picked in the dialog plays no part here.
  for (const auto& exporter : AExporters)
    if (exporter->Filter() && FilterListsExtension(*exporter->Filter(), extension)) return exporter->Format();
  return TzaDiveDizuDocumentFormat::Rtf;
}

TdxMailMergeDataSource* TdxShowMergeFormCommandBase::GetDataSource() {
  // The cast gives null both for no data source and for one of another type, and UpdateUIStateCore
  // disables the command in either case.
  return dynamic_cast<TdxMailMergeDataSource*>(GetDocumentModel()->MailMergeOptions().DataSource());
}

void TdxShowMergeFormCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  const TdxMailMergeDataSource* dataSource = GetDataSource();
  AState->SetEnabled(dataSource && dataSource->Active() && dataSource->RecordCount() > 0);
  AState->SetVisible(true);
}

void TdxShowMergeFormCommandBase::ExecuteCore() {
  CheckExecutedAtUIThread();
  // The parameters passed here are only the dialog's starting choice; the callback gets the
  // confirmed one. It captures this, so the command must still exist when the dialog is confirmed.
  DiveDizuControl()->ShowMergeDatabaseRecordsForm(
      TdxMergeRecordsParameters(TzaDiveDizuMergeRecords::All, TdxMergeDestination::NewTab),
      [this](const TdxMergeRecordsParameters& AParameters) { MergeToNewDocument(AParameters); });
}

void TdxShowMergeFormCommandBase::MergeToNewDocument(const TdxMergeRecordsParameters& AParameters) {
  auto* document = dynamic_cast<IzaDiveDizuApiDocument*>(DiveDizuControl()->GetDocument());
  if (!document) return;
  const std::shared_ptr<IzaDiveDizuMailMergeOptions> options = document->CreateMailMergeOptions();
  if (!options) return;
  // Filled before the branch, so both destinations merge with the same settings.
  CalculateMailMergeOptions(*options, AParameters.MergeRecords());
  if (AParameters.MergeDestination() == TdxMergeDestination::NewTab)
    MailMergeToNewControl(*document, *options);
  else
    MailMergeToNewFile(*document, *options);
}

void TdxShowMergeFormCommandBase::CalculateMailMergeOptions(IzaDiveDizuMailMergeOptions& AOptions,
                                                            TzaDiveDizuMergeRecords AMergeRecords) {
  AOptions.SetDataSource(GetDataSource());
  AOptions.SetMergeMode(TzaDiveDizuMergeMode::NewSection);
  // Unlinked, so that the section made for a record does not take over the header and footer of
  // the section before it.
  AOptions.SetHeaderFooterLinkToPrevious(false);
  AOptions.SetMergeRecords(AMergeRecords);
}

void TdxShowMergeFormCommandBase::MailMergeToNewControl(IzaDiveDizuApiDocument& ADocument,
                                                        const IzaDiveDizuMailMergeOptions& AOptions) {
  TdxMailMergeGetTargetDocumentEvent& event =
      TdxMailMergeEvents::Of(*GetDocumentModel()).OnMailMergeGetTargetDocument();
  if (event.Empty()) return;
  TdxMailMergeGetTargetDocumentEventArgs args;
  event.Invoke(GetDocumentModel(), args);
  // The handler answers by setting the target in args; one that leaves it unset cancels the merge.
  if (args.TargetDocument()) ADocument.MailMerge(&AOptions, args.TargetDocument());
}

void TdxShowMergeFormCommandBase::MailMergeToNewFile(IzaDiveDizuApiDocument& ADocument,
                                                     const IzaDiveDizuMailMergeOptions& AOptions) {
  const auto service = GetDocumentModel()->GetService<TdxDocumentExportManagerService>();
  // A model without the export service counts as having no exporters: the dialog then has no
  // filters or default extension, and the format falls back to RTF.
  const TdxExporterList exporters = ExportersWithFilters(service ? service->GetExporters() : TdxExporterList());
  const TdxFileDialogOptions dialog =
      CreateSaveFileDialog(exporters, GetDocumentModel()->DocumentSaveOptions().DefaultFormat());
  const std::optional<TdxFileDialogResult> answer = GetFileDialogs().Execute(dialog, DiveDizuControl()->GetControl());
  if (!answer) return;
  // The UTF-16 name serves the extension lookup, while the merge call takes the same name in
  // UTF-8.
  const TdxString fileName = answer->FileName.u16string();
  ADocument.MailMerge(&AOptions, Utf16ToUtf8(fileName), GetMailMergeFileFormat(fileName, exporters));
}

TzaDiveDizuCommandId TdxShowMergeDatabaseRecordsFormCommand::Id() {
  return TzaDiveDizuCommandId::ShowMergeDatabaseRecordsForm;
}
