#pragma once

#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.Import.Core.h"

// The RTF entry of the format registry, its open-path importer and its probe. The
// importer runs the model-level RTF reader the entry makes.
class TdxRtfDocumentImporter : public IdxDocumentImporter, public IdxFormatRatingCalculator {
public:
  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::Rtf(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override;
  // Without a reader raises "File format is not supported"; a reader's error is not
  // swallowed, so the load chain can try another format.
  bool LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) override;
  // 32767 when the stream starts with "{\rtf" exactly, else 0.
  int32_t Calculate(TdxStream& AStream) override;
};

class TdxImportRtfFormat : public TdxImportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  // The RTF reader; none for a model that is not a full document model.
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override;
  std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() override {
    return std::make_shared<TdxRtfDocumentImporter>();
  }
};

void RegisterRtfFormats();
void UnregisterRtfFormats();
