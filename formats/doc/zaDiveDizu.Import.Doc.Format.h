#pragma once

#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.Import.Core.h"

#include <cstdint>
#include <memory>

// The DOC entry of the format registry, its open-path importer and its probe.

class TdxDocDocumentImporter : public IdxDocumentImporter, public IdxFormatRatingCalculator {
public:
  // What a compound file rates; anything else rates 0.
  static constexpr int32_t CompoundFileRate = 0x7FFF;

  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::Doc(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Doc; }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override;
  // A file that cannot be read raises the reader's error and leaves the model empty.
  bool LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) override;
  // Looks at the first 8 bytes and leaves the stream where it was. Every compound
  // file passes: one without a Word document fails later, when it is read.
  int32_t Calculate(TdxStream& AStream) override;
};

class TdxImportDocFormat : public TdxImportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Doc; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override;
  std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() override {
    return std::make_shared<TdxDocDocumentImporter>();
  }
};

void RegisterDocFormats();
void UnregisterDocFormats();
