#pragma once

#include "formats/core/zaDiveDizu.Utils.FileDialogFilter.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.Export.Core.h"

#include <map>
#include <memory>
#include <vector>

class TdxDocumentModel;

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

class TdxExportManagerService;

// An entry of the export registry.
class TdxExportFileFormat {
public:
  virtual ~TdxExportFileFormat() = default;
  virtual TzaDiveDizuDocumentFormat GetDocumentFormat() const = 0;
  virtual std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxDocumentModel* ADocumentModel,
                                                                      std::shared_ptr<IdxExporterOptions> AOptions) = 0;
  virtual std::shared_ptr<IdxExporter> GetDocumentExporter() = 0;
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
                                                                     TdxDocumentModel* ADocumentModel,
                                                                     std::shared_ptr<IdxExporterOptions> AOptions);
  // The first extension of the format's filter, without a dot; empty when unknown.
  static TdxString GetFileExtension(TzaDiveDizuDocumentFormat AFormat);
  static void RegisterDocumentExportFormats(TdxExportManagerService& AExportManager);
};

// The exporters of one document model, by format.
class TdxExportManagerService {
public:
  virtual ~TdxExportManagerService() = default;

  // A second exporter for a format raises "Duplicates not allowed".
  void RegisterExporter(std::shared_ptr<IdxExporter> AExporter);
  void UnregisterExporter(const IdxExporter* AExporter) {
    if (AExporter) FExporters.erase(AExporter->Format());
  }
  void UnregisterAllExporters() { FExporters.clear(); }
  std::shared_ptr<IdxExporter> GetExporter(TzaDiveDizuDocumentFormat AFormat) const;
  // In format order.
  TdxExporterList GetExporters() const;

protected:
  virtual void RegisterNativeFormats() = 0;

private:
  std::map<TzaDiveDizuDocumentFormat, std::shared_ptr<IdxExporter>> FExporters;
};

class TdxDocumentExportManagerService : public TdxExportManagerService {
public:
  TdxDocumentExportManagerService() { RegisterNativeFormats(); }

protected:
  void RegisterNativeFormats() override { TdxExportFileFormats::RegisterDocumentExportFormats(*this); }
};
