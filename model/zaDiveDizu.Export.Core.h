#pragma once

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.FileDialogFilter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"
#include "platform/Platform.Stream.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class TdxCustomDocumentModel;
class TdxDocumentModel;
class TdxDocumentModelUnitConverter;
class TdxFolderReplacement;

// Runs AWrite on a stream in memory and, when it answers true, replaces AFileName with what it
// wrote; then the folders the export added (the pictures of an HTML page) take their places.
// A save that fails or is killed before leaves the file and those folders as they were.
// Whether the file was written.
bool SaveExportedFile(const std::filesystem::path& AFileName, const std::function<bool(TdxStream&)>& AWrite);
// A folder an export wrote beside its file, complete: put in place after the file that the
// save running on this thread writes, or at once when the export goes into a stream only.
void AddExportedFolder(std::unique_ptr<TdxFolderReplacement> AFolder);

// The base of every model-level writer: one object per save.
class TdxCustomDocumentModelExporter {
public:
  // A missing model raises EArgumentNilException "ADocumentModel".
  TdxCustomDocumentModelExporter(TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions,
                                 TdxProgressIndication::TClock AClock = std::chrono::steady_clock::now);
  TdxCustomDocumentModelExporter(const TdxCustomDocumentModelExporter&) = delete;
  TdxCustomDocumentModelExporter& operator=(const TdxCustomDocumentModelExporter&) = delete;
  virtual ~TdxCustomDocumentModelExporter();

  // The whole output as text; writers that cannot say so raise ENotSupportedException
  // "<class> doesn't implement ExportSaveMemory".
  virtual std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory();
  virtual void Export(TdxStream& AOutputStream) = 0;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  const std::shared_ptr<IdxExporterOptions>& Options() const { return FOptions; }
  TdxProgressIndication& ProgressIndication() const { return *FProgressIndication; }
  const TdxDocumentModelUnitConverter& GetUnitConverter() const;
  bool LastParagraphRunNotSelected() const { return FLastParagraphRunNotSelected; }
  void SetLastParagraphRunNotSelected(bool AValue) { FLastParagraphRunNotSelected = AValue; }
  bool KeepFieldCodeViewState() const { return FKeepFieldCodeViewState; }
  void SetKeepFieldCodeViewState(bool AValue) { FKeepFieldCodeViewState = AValue; }

private:
  TdxCustomDocumentModel* FDocumentModel;
  bool FLastParagraphRunNotSelected = false;
  bool FKeepFieldCodeViewState = false;
  std::shared_ptr<IdxExporterOptions> FOptions;
  std::unique_ptr<TdxProgressIndication> FProgressIndication;
};

// A writer as the save paths see it.
class IdxExporter {
public:
  virtual ~IdxExporter() = default;
  virtual TdxFileDialogFilterPtr Filter() const = 0;
  virtual TzaDiveDizuDocumentFormat Format() const = 0;
  virtual bool FormatEquals(TzaDiveDizuDocumentFormat AValue) const { return AValue == Format(); }
  virtual bool SupportsEncryption() const = 0;
  // A new options object for one save.
  virtual std::shared_ptr<IdxExporterOptions> SetupSaving() const = 0;
  virtual bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) = 0;
};

using TdxExporterList = std::vector<std::shared_ptr<IdxExporter>>;

// An entry of the export registry.
class TdxExportFileFormat {
public:
  virtual ~TdxExportFileFormat() = default;
  virtual TzaDiveDizuDocumentFormat GetDocumentFormat() const = 0;
  // A new writer of the format for the model with these options, or none.
  virtual std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                                      std::shared_ptr<IdxExporterOptions> AOptions) = 0;
  // A new exporter for the save paths; none for an entry that only writes a model.
  virtual std::shared_ptr<IdxExporter> GetDocumentExporter() { return nullptr; }
};

// The process-wide registry of export formats; one entry per format, the first
// registration wins.
class TdxExportFileFormats {
public:
  static void RegisterFileFormat(std::unique_ptr<TdxExportFileFormat> AFormat);
  // Removes the entry of the format, whatever its class; an absent format is ignored.
  static void UnRegisterFileFormat(TzaDiveDizuDocumentFormat AFormat);
  static TdxExportFileFormat* GetExportFileFormat(TzaDiveDizuDocumentFormat AFormat);
  static bool IsFormatSupported(TzaDiveDizuDocumentFormat AFormat) { return GetExportFileFormat(AFormat) != nullptr; }
  static std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TzaDiveDizuDocumentFormat AFormat,
                                                                     TdxCustomDocumentModel* ADocumentModel,
                                                                     std::shared_ptr<IdxExporterOptions> AOptions);
  // The entries in registration order.
  static std::vector<TdxExportFileFormat*> GetExportFileFormats();
  // The first extension of the format's filter, without a dot; empty when unknown.
  static TdxString GetFileExtension(TzaDiveDizuDocumentFormat AFormat);
};

// A named file and the exporter that writes it.
class TdxExportTarget {
public:
  TdxExportTarget(std::filesystem::path AFileName, std::shared_ptr<IdxExporter> AExporter)
      : FFileName(std::move(AFileName)), FExporter(std::move(AExporter)) {}

  const std::filesystem::path& FileName() const { return FFileName; }
  const std::shared_ptr<IdxExporter>& Exporter() const { return FExporter; }
  // SaveExportedFile with AWrite: a failed or shorter save never leaves old bytes behind.
  void Save(const std::function<void(TdxStream&)>& AWrite) const;

private:
  std::filesystem::path FFileName;
  std::shared_ptr<IdxExporter> FExporter;
};

// What the document model reports before a save; the writer then uses these very options.
class TdxBeforeExportEventArgs {
public:
  TdxBeforeExportEventArgs(TzaDiveDizuDocumentFormat AFormat, std::shared_ptr<IdxExporterOptions> AOptions)
      : FFormat(AFormat), FOptions(std::move(AOptions)) {}

  TzaDiveDizuDocumentFormat Format() const { return FFormat; }
  const std::shared_ptr<IdxExporterOptions>& Options() const { return FOptions; }

private:
  TzaDiveDizuDocumentFormat FFormat;
  std::shared_ptr<IdxExporterOptions> FOptions;
};
