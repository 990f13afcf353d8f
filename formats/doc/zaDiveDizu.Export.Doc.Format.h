/*
 * Connects DOC saving to the export registry: TdxExportDocFormat is the registered entry and hands
 * out a TdxDocDocumentExporter for saving through the interface, or a model exporter for direct
 * use. The entry must be registered before the registry can offer the format.
 */
#pragma once

// The DOC entry of the export registry and its save-path exporter.

#include "model/zaDiveDizu.Export.Core.h"

#include <memory>

// Holds no state of its own; options and target stream arrive with each call.
class TdxDocDocumentExporter : public IdxExporter {
public:
  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::Doc(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Doc; }
  bool SupportsEncryption() const override { return false; }
  std::shared_ptr<IdxExporterOptions> SetupSaving() const override;
  bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) override;
};

class TdxExportDocFormat : public TdxExportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Doc; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override;
  // Each call makes a new exporter, which the caller shares in owning.
  std::shared_ptr<IdxExporter> GetDocumentExporter() override { return std::make_shared<TdxDocDocumentExporter>(); }
};

void RegisterDocExportFormat();
// Removes the entry by its format, so no pointer to the registered object has to be kept.
void UnregisterDocExportFormat();
