/*
 * Writes exports by way of memory, so a target file is touched only after its writer has
 * succeeded, and answers format queries from the export registry. SaveExportedFile publishes a
 * list of folders for its thread while the callback runs. AddExportedFolder, when called from
 * within that callback, queues its folder there, and the queue is committed once the file is
 * saved. Without a published list the folder is committed at once.
 */
#include "model/zaDiveDizu.Export.Core.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.FileFormatRegistry.h"
#include "platform/Platform.FolderReplacement.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <cxxabi.h>

#include <algorithm>

#include <cstdlib>
#include <typeinfo>
#include <utility>

namespace {

// The name a class is declared with, without its namespaces, as messages show it.
TdxString ClassNameOf(const std::type_info& AType) {
  int status = 0;
  // The result is allocated with malloc and belongs to the caller, hence the free below. On
  // failure it is null, which free accepts, and the raw type name is used instead.
  char* demangled = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : AType.name();
  std::free(demangled);
  // For example, "model::TWriter" becomes "TWriter".
  if (const auto separator = name.rfind("::"); separator != std::string::npos) name.erase(0, separator + 2);
  return Utf8ToUtf16(name);
}

// The folders waiting for the file that the save on this thread writes.
thread_local std::vector<std::unique_ptr<TdxFolderReplacement>>* GWaitingFolders = nullptr;

// Makes AFolders the waiting list for the length of one export, also after a failure.
class TWaitingFoldersScope {
public:
  // Remembers the list that was current before, so a save started inside another one hands the
  // outer list back when it ends.
  explicit TWaitingFoldersScope(std::vector<std::unique_ptr<TdxFolderReplacement>>& AFolders)
      : FOuter(std::exchange(GWaitingFolders, &AFolders)) {}
  ~TWaitingFoldersScope() { GWaitingFolders = FOuter; }
  // A copy would restore the outer list a second time, possibly after a newer scope has set its
  // own.
  TWaitingFoldersScope(const TWaitingFoldersScope&) = delete;
  TWaitingFoldersScope& operator=(const TWaitingFoldersScope&) = delete;

private:
  std::vector<std::unique_ptr<TdxFolderReplacement>>* FOuter;
};

}  // namespace

bool SaveExportedFile(const std::filesystem::path& AFileName, const std::function<bool(TdxStream&)>& AWrite) {
  std::vector<std::unique_ptr<TdxFolderReplacement>> folders;
  TdxMemoryStream stream;
  {
    const TWaitingFoldersScope scope(folders);
    // Leaving here, or by an exception from the writer, destroys the queued folders without a
    // Commit and leaves the file untouched.
    if (!AWrite(stream)) return false;
  }
  // The file comes first: if saving it throws, no folder has been committed yet.
  SaveFileContents(AFileName, stream.Data().data(), stream.Data().size());
  for (const auto& folder : folders) folder->Commit();
  return true;
}

void AddExportedFolder(std::unique_ptr<TdxFolderReplacement> AFolder) {
  if (GWaitingFolders)
    GWaitingFolders->push_back(std::move(AFolder));
  else
    AFolder->Commit();
}

TdxCustomDocumentModelExporter::TdxCustomDocumentModelExporter(TdxCustomDocumentModel* ADocumentModel,
                                                               std::shared_ptr<IdxExporterOptions> AOptions,
                                                               TdxProgressIndication::TClock AClock)
    : FDocumentModel(ADocumentModel), FOptions(std::move(AOptions)) {
  // Must come before the next line, which dereferences the model.
  if (!ADocumentModel) throw EArgumentNilException(u"ADocumentModel");
  FProgressIndication = std::make_unique<TdxProgressIndication>(*ADocumentModel, std::move(AClock));
}

TdxCustomDocumentModelExporter::~TdxCustomDocumentModelExporter() = default;

const TdxDocumentModelUnitConverter& TdxCustomDocumentModelExporter::GetUnitConverter() const {
  return FDocumentModel->UnitConverter();
}

std::unique_ptr<TdxChunkedStringBuilder> TdxCustomDocumentModelExporter::ExportSaveMemory() {
  // typeid of *this yields the dynamic class, so the message names the derived writer and not this
  // base.
  throw ENotSupportedException(Format(u"%s doesn't implement ExportSaveMemory", {ClassNameOf(typeid(*this))}));
}

void TdxExportTarget::Save(const std::function<void(TdxStream&)>& AWrite) const {
  SaveExportedFile(FFileName, [&](TdxStream& AStream) {
    AWrite(AStream);
    // AWrite has no result to pass on, so only an exception can stop this save.
    return true;
  });
}

// ---- the export registry ----

using TExportRegistry = TdxFileFormatRegistry<TdxExportFileFormat>;

TdxString TdxExportFileFormats::GetFileExtension(TzaDiveDizuDocumentFormat AFormat) {
  TdxExportFileFormat* format = GetExportFileFormat(AFormat);
  // An unknown format and an entry without a document exporter both end in an empty extension.
  const std::shared_ptr<IdxExporter> exporter = format ? format->GetDocumentExporter() : nullptr;
  if (!exporter) return {};
  const auto& extensions = exporter->Filter()->Extensions();
  return extensions.empty() ? TdxString() : extensions.front();
}

std::vector<TdxExportFileFormat*> TdxExportFileFormats::GetExportFileFormats() { return TExportRegistry::All(); }

void TdxExportFileFormats::RegisterFileFormat(std::unique_ptr<TdxExportFileFormat> AFormat) {
  TExportRegistry::Register(std::move(AFormat));
}

void TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  TExportRegistry::UnRegister(AFormat);
}

TdxExportFileFormat* TdxExportFileFormats::GetExportFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  return TExportRegistry::Find(AFormat);
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportFileFormats::GetExporter(
    TzaDiveDizuDocumentFormat AFormat, TdxCustomDocumentModel* ADocumentModel,
    std::shared_ptr<IdxExporterOptions> AOptions) {
  TdxExportFileFormat* format = GetExportFileFormat(AFormat);
  // An unregistered format gives null, as may the entry itself, so callers have to check the
  // result.
  return format ? format->GetExporter(ADocumentModel, std::move(AOptions)) : nullptr;
}
