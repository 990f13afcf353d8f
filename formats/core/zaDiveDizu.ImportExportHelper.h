#pragma once

#include "formats/core/zaDiveDizu.Export.Services.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Dialogs.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The common work of the places that open, save or insert files.
class TdxImportExportHelper {
public:
  explicit TdxImportExportHelper(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  virtual ~TdxImportExportHelper() = default;

  TdxDocumentModel* DocumentModel() const { return FDocumentModel; }
  [[noreturn]] virtual void ThrowUnsupportedFormatException() const { TzaDiveDizuExceptions::ThrowUnsupportedFormatException(); }
  static TdxString CreateFilterString(const TdxFileDialogFilterCollection& AFilters) { return AFilters.CreateFilterString(); }

private:
  TdxDocumentModel* FDocumentModel;
};

// A file chosen in the open dialog and the importer that reads it.
template <class TImporter>
class TdxImportSource {
public:
  TdxImportSource(std::filesystem::path AFileName, std::shared_ptr<TImporter> AImporter)
      : FFileName(std::move(AFileName)), FImporter(std::move(AImporter)) {}
  const std::filesystem::path& FileName() const { return FFileName; }
  const std::shared_ptr<TImporter>& Importer() const { return FImporter; }
  // The whole file in memory.
  std::unique_ptr<TdxMemoryStream> GetStream() const {
    return std::make_unique<TdxMemoryStream>(ReadFileContents(FFileName));
  }

private:
  std::filesystem::path FFileName;
  std::shared_ptr<TImporter> FImporter;
};

// Chooses and runs importers; one shape for documents and for pictures.
template <class TImporter>
class TdxImportHelper : public TdxImportExportHelper {
public:
  using TFormat = typename TImporter::TFormatType;
  using TResult = typename TImporter::TResultType;
  using TImporterPtr = std::shared_ptr<TImporter>;
  using TImporters = std::vector<TImporterPtr>;
  using TService = TdxImportManagerService<TImporter>;
  using TdxImportExportHelper::TdxImportExportHelper;

  // Runs the format's importer with a fresh options object; no importer raises.
  TResult Import(TdxStream& AStream, TFormat AFormat, const TdxEncoding* AEncoding, const TService* AService,
                 const TdxString& ASourceUri);
  TImporterPtr AutodetectImporter(const std::filesystem::path& AFileName, const TService* AService,
                                  bool AUseFormatFallback) const {
    const TImporters importers = AService ? AService->GetImporters() : TImporters();
    return importers.empty() ? nullptr : ChooseImporter(AFileName, -1, AUseFormatFallback, importers);
  }
  // No result when no importer fits the name.
  TResult ImportFromFileAutodetectFormat(const std::filesystem::path& AFileName, const TService* AService);
  // None when cancelled.
  std::unique_ptr<TdxImportSource<TImporter>> InvokeImportDialog(void* AParent, const TService* AService);

  // By the name's last extension (in lower case), else by the position in the list,
  // else by the fallback format or, without fallback, by the undefined one.
  TImporterPtr ChooseImporter(const std::filesystem::path& AFileName, int32_t AFilterIndex, bool AUseFormatFallback,
                              const TImporters& AImporters) const;

  // The open dialog lists all files, all readable files, then one entry per importer:
  // the entry at this 1-based position belongs to the first importer.
  static constexpr int FirstImporterFilterIndex = 3;

protected:
  // Runs the reader; a document's model tells its handlers first.
  virtual TResult LoadAnnounced(TFormat, const std::shared_ptr<IdxImporterOptions>&,
                                const std::function<TResult()>& ALoad) const {
    return ALoad();
  }
  virtual void ApplyEncoding(IdxImporterOptions&, const TdxEncoding&) const {}
  virtual TdxFileDialogFilterCollection CreateImportFilters(const TdxFileDialogFilterCollection& AFilters) const;
  virtual TdxFileDialogOptions CreateOpenFileDialog(const TdxFileDialogFilterCollection& AFilters) const;
  virtual TFormat GetFallbackFormat() const = 0;
  TdxFileDialogFilterCollection GetLoadDocumentDialogFileFilters(const TImporters& AImporters) const;
  virtual const IdxImporterOptions* GetPredefinedOptions(TFormat) const { return nullptr; }
  virtual TFormat GetUndefinedFormat() const = 0;
  virtual bool EqualsFormat(TFormat A, TFormat B) const { return A == B; }
  virtual std::optional<TdxFileDialogResult> ShowOpenFileDialog(const TdxFileDialogOptions& ADialog,
                                                                void* AParent) const {
    return GetFileDialogs().Execute(ADialog, AParent);
  }
};

// A file name's extension as the filters list it: lower case, without the dot.
TdxString GetFilterExtension(const std::filesystem::path& AFileName);
bool FilterListsExtension(const TdxFileDialogFilter& AFilter, const TdxString& AExtension);

class TdxDocumentImportHelper : public TdxImportHelper<IdxDocumentImporter> {
public:
  using TdxImportHelper::TdxImportHelper;

  // The load chain: AFormat first; when it is Undefined or its load fails, the
  // detected format, then every rated one, the stream put back at its start after
  // each failure. ALoad reads the stream in one format and raises when it cannot.
  // An error of the encrypted package ends the chain. A ZIP package or a compound file
  // is never loaded as plain text. When no format loads, the failure raised again is the
  // named reader's when it refused the file as an invalid operation (a file of its format
  // it cannot open), else the detected reader's for a container, else the first failure.
  // Answers the format that loaded.
  static TzaDiveDizuDocumentFormat LoadWithFallback(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                                    IdxDocumentFormatRating& ARating,
                                                    const std::function<void(TzaDiveDizuDocumentFormat)>& ALoad);

protected:
  bool LoadAnnounced(TzaDiveDizuDocumentFormat AFormat, const std::shared_ptr<IdxImporterOptions>& AOptions,
                     const std::function<bool()>& ALoad) const override;
  void ApplyEncoding(IdxImporterOptions& AOptions, const TdxEncoding& AEncoding) const override;
  TzaDiveDizuDocumentFormat GetFallbackFormat() const override;
  const IdxImporterOptions* GetPredefinedOptions(TzaDiveDizuDocumentFormat AFormat) const override;
  TzaDiveDizuDocumentFormat GetUndefinedFormat() const override { return TzaDiveDizuDocumentFormat::Undefined; }
};

// Pictures: no fallback and no predefined options.
class TdxImageImportHelper : public TdxImportHelper<IdxPictureImporter> {
public:
  using TdxImportHelper::TdxImportHelper;

protected:
  TdxOfficeImageFormat GetFallbackFormat() const override { return TdxOfficeImageFormat::None; }
  TdxOfficeImageFormat GetUndefinedFormat() const override { return TdxOfficeImageFormat::None; }
};

// Chooses and runs the exporters of a document.
class TdxDocumentExportHelper : public TdxImportExportHelper {
public:
  using TExportersCollector = std::function<TdxExporterList(const TdxExportManagerService&)>;
  using TdxImportExportHelper::TdxImportExportHelper;

  // The exporter's result. When the user declines to drop the document's password
  // protection, raises the silent EPlatformAbort before anything is written.
  bool Export(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const TdxEncoding* AEncoding,
              const TdxExportManagerService* AService, const TdxString& ATargetUri);
  // None when cancelled.
  std::unique_ptr<TdxExportTarget> InvokeExportDialog(void* AParent, const TdxExportManagerService* AService,
                                                      const TExportersCollector& ACollector = nullptr);

  TzaDiveDizuDocumentFormat GetCurrentDocumentFormat() const;
  TdxString GetFileNameForSaving() const;

protected:
  virtual void ApplyEncoding(IdxExporterOptions& AOptions, const TdxEncoding& AEncoding) const {
    AOptions.SetActualEncoding(&AEncoding);
  }
  virtual int32_t CalculateCurrentFilterIndex(const TdxExporterList& AExporters) const;
  virtual TdxFileDialogFilterCollection CreateExportFilters(const TdxExporterList& AExporters) const;
  virtual TdxFileDialogOptions CreateSaveFileDialog(const TdxFileDialogFilterCollection& AFilters,
                                                    int32_t AFilterIndex) const;
  virtual const IdxExporterOptions* GetPredefinedOptions(TzaDiveDizuDocumentFormat AFormat) const;
  virtual std::optional<TdxFileDialogResult> ShowSaveFileDialog(const TdxFileDialogOptions& ADialog,
                                                                void* AParent) const {
    return GetFileDialogs().Execute(ADialog, AParent);
  }
};

// ---- template members ----

template <class TImporter>
auto TdxImportHelper<TImporter>::Import(TdxStream& AStream, TFormat AFormat, const TdxEncoding* AEncoding,
                                        const TService* AService, const TdxString& ASourceUri) -> TResult {
  const TImporterPtr importer = AService ? AService->GetImporter(AFormat) : nullptr;
  if (!importer) ThrowUnsupportedFormatException();
  const std::shared_ptr<IdxImporterOptions> options = importer->SetupLoading();
  if (const IdxImporterOptions* predefined = GetPredefinedOptions(AFormat)) options->CopyFrom(predefined);
  options->SetSourceUri(ASourceUri);
  if (AEncoding) ApplyEncoding(*options, *AEncoding);
  return LoadAnnounced(AFormat, options, [&] { return importer->LoadDocument(DocumentModel(), AStream, options.get()); });
}

template <class TImporter>
auto TdxImportHelper<TImporter>::ImportFromFileAutodetectFormat(const std::filesystem::path& AFileName,
                                                                const TService* AService) -> TResult {
  const TImporterPtr importer = AutodetectImporter(AFileName, AService, true);
  if (!importer) return TResult{};
  TdxMemoryStream stream(ReadFileContents(AFileName));
  return Import(stream, importer->Format(), nullptr, AService, TdxString(AFileName.u16string()));
}

template <class TImporter>
auto TdxImportHelper<TImporter>::ChooseImporter(const std::filesystem::path& AFileName, int32_t AFilterIndex,
                                                bool AUseFormatFallback, const TImporters& AImporters) const
    -> TImporterPtr {
  if (const TdxString extension = GetFilterExtension(AFileName); !extension.empty())
    for (const auto& importer : AImporters)
      if (FilterListsExtension(*importer->Filter(), extension)) return importer;
  if (AFilterIndex >= 0 && AFilterIndex < static_cast<int32_t>(AImporters.size())) return AImporters[AFilterIndex];
  const TFormat format = AUseFormatFallback ? GetFallbackFormat() : GetUndefinedFormat();
  if (!EqualsFormat(format, GetUndefinedFormat()))
    for (const auto& importer : AImporters)
      if (EqualsFormat(importer->Format(), format)) return importer;
  return nullptr;
}

template <class TImporter>
TdxFileDialogFilterCollection TdxImportHelper<TImporter>::GetLoadDocumentDialogFileFilters(
    const TImporters& AImporters) const {
  TdxFileDialogFilterCollection result;
  for (const auto& importer : AImporters) result.Add(importer->Filter());
  return result;
}

template <class TImporter>
TdxFileDialogFilterCollection TdxImportHelper<TImporter>::CreateImportFilters(
    const TdxFileDialogFilterCollection& AFilters) const {
  TdxFileDialogFilterCollection result;
  result.Add(TdxFileDialogFilter::AllFiles()->Clone());
  std::vector<TdxString> readable;
  for (const auto& filter : AFilters.Items())
    readable.insert(readable.end(), filter->Extensions().begin(), filter->Extensions().end());
  result.Add(std::make_shared<const TdxFileDialogFilter>(TdxFileDialogFilter::AllFiles()->Description(), readable));
  for (const auto& filter : AFilters.Items())
    if (!filter->Extensions().empty()) result.Add(filter->Clone());
  return result;
}

template <class TImporter>
TdxFileDialogOptions TdxImportHelper<TImporter>::CreateOpenFileDialog(const TdxFileDialogFilterCollection& AFilters) const {
  TdxFileDialogOptions dialog;
  dialog.Filter = CreateFilterString(AFilters);
  dialog.FilterIndex = 2;
  dialog.FileMustExist = true;
  dialog.PathMustExist = true;
  return dialog;
}

template <class TImporter>
std::unique_ptr<TdxImportSource<TImporter>> TdxImportHelper<TImporter>::InvokeImportDialog(void* AParent,
                                                                                            const TService* AService) {
  const TImporters importers = AService ? AService->GetImporters() : TImporters();
  if (importers.empty()) ThrowUnsupportedFormatException();
  const auto answer = ShowOpenFileDialog(CreateOpenFileDialog(CreateImportFilters(GetLoadDocumentDialogFileFilters(importers))), AParent);
  if (!answer) return nullptr;
  TImporterPtr importer =
      ChooseImporter(answer->FileName, answer->FilterIndex - FirstImporterFilterIndex, true, importers);
  if (!importer) ThrowUnsupportedFormatException();
  return std::make_unique<TdxImportSource<TImporter>>(answer->FileName, std::move(importer));
}
