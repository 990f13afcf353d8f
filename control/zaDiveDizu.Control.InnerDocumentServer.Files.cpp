/*
 * Loads documents into the model, saves them and runs mail merges, with streams or named files at
 * either end. The overloads narrow down to LoadDocumentCore, SaveDocumentCore and MailMergeCore,
 * which do the work through the format manager services kept in the model. A load with an import
 * service reads the stream twice, first into a scratch model to find a format that works and then
 * into the real one. A merge fills a target model, and the stream and file variants create that
 * target themselves and export it. A save needs the export service that AddFormatServices
 * supplies.
 */
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"

#include "fields/zaDiveDizu.DocumentModel.MailMergeHelper.h"
#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Stream.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"

#include <exception>
#include <filesystem>
#include <functional>

namespace {

using TFormat = TzaDiveDizuDocumentFormat;

template <class TService>
std::shared_ptr<TService> ServiceOf(TdxDocumentModel& ADocumentModel) {
  return ADocumentModel.GetService<TService>();
}

// A service the model already has is kept and AService is dropped, so a model that arrives with
// its own managers does not lose them.
template <class TService>
void AddServiceOnce(TdxDocumentModel& ADocumentModel, std::shared_ptr<TService> AService) {
  if (!ServiceOf<TService>(ADocumentModel)) ADocumentModel.AddService<TService>(std::move(AService));
}

// The same service object, or none, in another model.
template <class TService>
void ShareService(TdxDocumentModel& ASource, TdxDocumentModel& ATarget) {
  // Both models then share ownership of one instance. When the source has no such service the
  // target is left as it was.
  if (auto service = ServiceOf<TService>(ASource)) ATarget.AddService<TService>(std::move(service));
}

// What AWrite exports, as the file AFileName.
void WriteFile(const TdxString& AFileName, const std::function<void(TdxStream&)>& AWrite) {
  SaveExportedFile(std::filesystem::path(AFileName), [&](TdxStream& AStream) {
    // The callback returns true whenever AWrite returns, so a failed export reaches
    // SaveExportedFile only as an exception.
    AWrite(AStream);
    return true;
  });
}

}  // namespace

void TdxInnerDiveDizuDocumentServer::AddFormatServices() {
  AddServiceOnce(*FDocumentModel, std::make_shared<TdxDocumentImportManagerService>());
  AddServiceOnce(*FDocumentModel, std::make_shared<TdxDocumentExportManagerService>());
}

// ---- loading ----

void TdxInnerDiveDizuDocumentServer::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  // The empty source URI marks a stream without a name. This path records the format in the save
  // options but sets no current file name.
  LoadDocumentCore(AStream, ADocumentFormat, TdxString());
}

void TdxInnerDiveDizuDocumentServer::LoadDocumentTemplate(TdxStream& AStream,
                                                          TzaDiveDizuDocumentFormat ADocumentFormat) {
  // A stream has no file name to remember or to withhold, so a template is loaded here exactly as
  // a document is.
  LoadDocumentCore(AStream, ADocumentFormat, TdxString());
}

void TdxInnerDiveDizuDocumentServer::LoadDocument(const TdxString& AFileName) {
  LoadDocument(AFileName, TFormat::Undefined);
}

void TdxInnerDiveDizuDocumentServer::LoadDocument(const TdxString& AFileName,
                                                  TzaDiveDizuDocumentFormat ADocumentFormat) {
  LoadDocumentFile(AFileName, ADocumentFormat, false);
}

void TdxInnerDiveDizuDocumentServer::LoadDocumentTemplate(const TdxString& AFileName) {
  LoadDocumentTemplate(AFileName, TFormat::Undefined);
}

void TdxInnerDiveDizuDocumentServer::LoadDocumentTemplate(const TdxString& AFileName,
                                                          TzaDiveDizuDocumentFormat ADocumentFormat) {
  LoadDocumentFile(AFileName, ADocumentFormat, true);
}

// A plain load makes AFileName the document's current file name. A template load leaves the
// current name alone, though LoadDocumentCore still records the format that was read.
void TdxInnerDiveDizuDocumentServer::LoadDocumentFile(const TdxString& AFileName,
                                                      TzaDiveDizuDocumentFormat ADocumentFormat, bool ALoadAsTemplate) {
  // Undefined is resolved from the file, and an explicit format is taken as given. Either is only
  // a starting point when an import service exists: FindLoadableFormat may settle on another
  // format, which then replaces the one recorded below.
  const TFormat format =
      ADocumentFormat == TFormat::Undefined ? FDocumentModel->AutodetectDocumentFormat(AFileName, true) : ADocumentFormat;
  TdxDocumentSaveOptions& saveOptions = FDocumentModel->DocumentSaveOptions();
  TdxDocumentEncryptionProperties& encryption = *FDocumentModel->GetEncryptionProperties();
  const TdxString previousFileName = saveOptions.CurrentFileName();
  const TFormat previousFormat = saveOptions.CurrentFormat();
  const TdxString previousPassword = encryption.Password();
  // The previous document's password must not carry over into this load. It is kept in
  // previousPassword for the case that the load fails.
  encryption.SetPassword(TdxString());
  try {
    if (!ALoadAsTemplate) {
      saveOptions.SetCurrentFileName(AFileName);
      saveOptions.SetCurrentFormat(format);
    }
    // Reading the file sits inside the try, so an exception raised there also brings back the old
    // name, format and password. Holding the contents in memory lets the stream be rewound for the
    // second read.
    TdxMemoryStream stream(ReadFileContents(std::filesystem::path(AFileName)));
    LoadDocumentCore(stream, format, AFileName);
  } catch (...) {
    // Only the name, format and password are rolled back here. Keeping the old content when no
    // format fits is the job of the scratch model in FindLoadableFormat.
    saveOptions.SetCurrentFileName(previousFileName);
    saveOptions.SetCurrentFormat(previousFormat);
    encryption.SetPassword(previousPassword);
    throw;
  }
}

// With an import service the method returns true or raises. Without one it returns what the
// model's own loader reports.
bool TdxInnerDiveDizuDocumentServer::LoadDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat,
                                                      const TdxString& ASourceUri) {
  // No manager means no list of formats to fall back on, so the requested format is used as it
  // stands, in a single pass.
  if (!ServiceOf<TdxDocumentImportManagerService>(*FDocumentModel)) {
    const bool result = FDocumentModel->LoadDocument(AStream, ADocumentFormat, nullptr, ASourceUri);
    FDocumentModel->DocumentSaveOptions().SetCurrentFormat(ADocumentFormat);
    return result;
  }
  // The stream need not start at zero. If the caller hands it over at byte 128, the second read
  // must begin at byte 128 again.
  const int64_t start = AStream.Position();
  const TFormat format = FindLoadableFormat(AStream, ADocumentFormat, ASourceUri);
  // The format read the whole stream into the scratch model, so it reads it here too.
  AStream.SetPosition(start);
  if (!FDocumentModel->LoadDocument(AStream, format, nullptr, ASourceUri))
    TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  // The format that worked is recorded, not the one asked for, which may have been Undefined or
  // wrong.
  FDocumentModel->DocumentSaveOptions().SetCurrentFormat(format);
  return true;
}

// The tries fill a scratch model: a failed reader leaves behind an empty or half-read
// document, and a stream no format reads must leave this one as it was. When every
// format failed, the chain raises the failure that says best why (the named reader's
// refusal, a container's own reader's, else the first).
TzaDiveDizuDocumentFormat TdxInnerDiveDizuDocumentServer::FindLoadableFormat(TdxStream& AStream,
                                                                             TzaDiveDizuDocumentFormat ADocumentFormat,
                                                                             const TdxString& ASourceUri) {
  std::unique_ptr<TdxDocumentModel> scratch = FDocumentModel->CreateNew();
  // Both passes have to read under the same import options, or a format could pass the trial and
  // behave differently in the real load.
  scratch->DocumentImportOptions().Assign(&FDocumentModel->DocumentImportOptions());
  // The scratch model has no password handler of its own, so its question is passed on to the real
  // model.
  scratch->SetOnEncryptionPasswordQuery(
      [this](void*, TdxString& APassword) { return FDocumentModel->QueryEncryptionPassword(APassword); });
  // A reader that merely returns false is turned into an exception, so the fallback chain sees one
  // kind of failure.
  const auto tryLoad = [&](TFormat AFormat) {
    if (!scratch->LoadDocument(AStream, AFormat, nullptr, ASourceUri))
      TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  };
  // The service is dereferenced without a check, so a caller must first make sure that it exists,
  // as LoadDocumentCore does.
  const TFormat result = TdxDocumentImportHelper::LoadWithFallback(
      AStream, ADocumentFormat, *ServiceOf<TdxDocumentImportManagerService>(*FDocumentModel), tryLoad);
  // The password that opened the package opens it again: the user is asked once.
  FDocumentModel->GetEncryptionProperties()->SetPassword(scratch->GetEncryptionProperties()->Password());
  return result;
}

// ---- saving ----

void TdxInnerDiveDizuDocumentServer::SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  // Writing to a stream changes neither the current file name nor the current format in the save
  // options.
  SaveDocumentCore(AStream, ADocumentFormat, TdxString());
}

void TdxInnerDiveDizuDocumentServer::SaveDocument(const TdxString& AFileName,
                                                  TzaDiveDizuDocumentFormat ADocumentFormat) {
  SaveDocument(AFileName, ADocumentFormat, FDocumentModel->DocumentSaveOptions());
}

// Only AOptions takes the new name and format. A caller that passes options of its own writes a
// copy, and the model's save options keep their values.
void TdxInnerDiveDizuDocumentServer::SaveDocument(const TdxString& AFileName,
                                                  TzaDiveDizuDocumentFormat ADocumentFormat,
                                                  IdxDocumentSaveOptions& AOptions) {
  WriteFile(AFileName, [&](TdxStream& AStream) { SaveDocumentCore(AStream, ADocumentFormat, AFileName); });
  // Only now has the file its name: the document is not named after one it may never become.
  AOptions.SetCurrentFileName(AFileName);
  AOptions.SetCurrentFormat(ADocumentFormat);
}

void TdxInnerDiveDizuDocumentServer::SaveDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat,
                                                      const TdxString& ATargetUri) {
  SaveDocumentCore(*FDocumentModel, AStream, ADocumentFormat, ATargetUri);
}

// Taking the model as a parameter lets MailMergeToStream export a merge result by the same route
// as the document itself. The export service comes from that model, and its absence raises before
// the exporter touches the stream.
void TdxInnerDiveDizuDocumentServer::SaveDocumentCore(TdxDocumentModel& ADocumentModel, TdxStream& AStream,
                                                      TzaDiveDizuDocumentFormat AFormat, const TdxString& ATargetUri) {
  const auto service = ServiceOf<TdxDocumentExportManagerService>(ADocumentModel);
  if (!service)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(u"Could not find service: IdxDocumentExportManagerService");
  // The local shared pointer keeps the manager alive while the helper works with the raw one.
  TdxDocumentExportHelper(&ADocumentModel).Export(AStream, AFormat, nullptr, service.get(), ATargetUri);
}

// ---- mail merge ----

std::unique_ptr<TdxMailMergeOptions> TdxInnerDiveDizuDocumentServer::GetMailMergeOptions(
    const IzaDiveDizuMailMergeOptions*) {
  return std::make_unique<TdxMailMergeOptions>();
}

void TdxInnerDiveDizuDocumentServer::MailMerge(TdxDocumentModel& ATargetModel) {
  // The temporary options live until the end of this statement, so the raw pointer stays valid for
  // the whole merge. The other overloads without options rely on the same rule.
  MailMerge(CreateMailMergeOptions().get(), ATargetModel);
}

void TdxInnerDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions,
                                               TdxDocumentModel& ATargetModel) {
  MailMergeCore(AOptions, ATargetModel);
}

void TdxInnerDiveDizuDocumentServer::MailMerge(IzaDiveDizuDocument* ATargetDocument) {
  MailMerge(CreateMailMergeOptions().get(), ATargetDocument);
}

void TdxInnerDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions,
                                               IzaDiveDizuDocument* ATargetDocument) {
  if (!ATargetDocument) TzaDiveDizuExceptions::ThrowArgumentException(u"ATargetDocument", nullptr);
  // The downcast is unchecked: the target document must be backed by a TdxDocumentModel.
  MailMergeCore(AOptions, static_cast<TdxDocumentModel&>(*ATargetDocument->GetDocumentModel()));
}

void TdxInnerDiveDizuDocumentServer::MailMerge(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  MailMerge(CreateMailMergeOptions().get(), AFileName, AFormat);
}

void TdxInnerDiveDizuDocumentServer::MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) {
  MailMerge(CreateMailMergeOptions().get(), AStream, AFormat);
}

void TdxInnerDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions,
                                               const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  // The name serves as the file to write and as the target URI of the export. The source
  // document's current file name does not change.
  WriteFile(AFileName, [&](TdxStream& AStream) { MailMergeToStream(AOptions, AStream, AFormat, AFileName); });
}

void TdxInnerDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                                               TzaDiveDizuDocumentFormat AFormat) {
  MailMergeToStream(AOptions, AStream, AFormat, TdxString());
}

// The target's update and the data set's controls are closed and enabled again on
// every path, so a failing merge leaves neither locked.
void TdxInnerDiveDizuDocumentServer::MailMergeCore(const IzaDiveDizuMailMergeOptions* AOptions,
                                                   TdxDocumentModel& ATargetModel) {
  TdxDocumentSaveOptions& targetSaveOptions = ATargetModel.DocumentSaveOptions();
  // The update begins outside the guarded part, so the cleanup calls EndUpdate only if BeginUpdate
  // has succeeded.
  ATargetModel.BeginUpdate();
  TryFinally(
      [&] {
        ATargetModel.InternalAPI()->CreateNewDocument();
        // The target carries the source's file name only while the merge runs. The cleanup empties
        // it, so the result ends up without a name.
        targetSaveOptions.SetCurrentFileName(FDocumentModel->DocumentSaveOptions().CurrentFileName());
        const std::unique_ptr<TdxMailMergeOptions> options = GetMailMergeOptions(AOptions);
        // The options may have no data source, hence the check before both control calls.
        TdxMailMergeDataSource* dataSource = options->GetDataSource();
        if (dataSource) dataSource->DisableControls();
        TdxMailMergeHelper helper(*FDocumentModel, *options);
        // The helper is local to the merge, so these handlers end with it and need no removal.
        helper.MailMergeStarted.Add([this](TdxMailMergeStartedEventArgs& AArgs) { RaiseMailMergeStarted(AArgs); });
        helper.MailMergeRecordStarted.Add(
            [this](TdxMailMergeRecordStartedEventArgs& AArgs) { RaiseMailMergeRecordStarted(AArgs); });
        helper.MailMergeRecordFinished.Add(
            [this](TdxMailMergeRecordFinishedEventArgs& AArgs) { RaiseMailMergeRecordFinished(AArgs); });
        helper.MailMergeFinished.Add([this](TdxMailMergeFinishedEventArgs& AArgs) { RaiseMailMergeFinished(AArgs); });
        // This inner cleanup runs before the outer one, so the controls are enabled again while
        // the target's update is still open.
        TryFinally([&] { helper.ExecuteMailMerge(ATargetModel); },
                   [&] {
                     if (dataSource) dataSource->EnableControls();
                   });
        // The copies moved the caret past the merged text; a window showing it starts at the top.
        ATargetModel.GetSelection()->SetInterval(0, 0);
      },
      [&] {
        targetSaveOptions.SetCurrentFileName(TdxString());
        ATargetModel.EndUpdate();
      });
}

void TdxInnerDiveDizuDocumentServer::MailMergeToStream(const IzaDiveDizuMailMergeOptions* AOptions,
                                                       TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                                       const TdxString& ATargetUri) {
  // The target exists only for this call. It is declared before the router, and so destroyed after
  // it.
  const std::unique_ptr<TdxDocumentModel> target = FDocumentModel->CreateNew();
  ShareService<TdxDocumentImportManagerService>(*FDocumentModel, *target);
  ShareService<TdxDocumentExportManagerService>(*FDocumentModel, *target);
  // DOCVARIABLE fields of the result ask this document's handlers.
  const TdxCalculateDocumentVariableEventRouter router(FDocumentModel);
  TdxCalculateDocumentVariableEvent& event = target->OnCalculateDocumentVariable();
  // The handler refers to the local router, which dies before the target does, so the cleanup
  // below removes the handler while both still exist.
  const auto token = event.Add([&router](void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) {
    router.OnCalculateDocumentVariable(ASender, AArgs);
  });
  TryFinally(
      [&] {
        target->DocumentExportOptions().Assign(&FDocumentModel->DocumentExportOptions());
        MailMergeCore(AOptions, *target);
        // MailMergeCore has already ended the target's update, so the export sees the finished
        // document.
        SaveDocumentCore(*target, AStream, AFormat, ATargetUri);
      },
      [&] { event.Remove(token); });
}
