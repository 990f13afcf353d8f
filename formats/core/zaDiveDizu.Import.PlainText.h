#pragma once

#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.Import.Core.h"

// The open path's plain-text reader: the model's internal interface decodes the text
// and makes one paragraph per line.
class TdxPlainTextDocumentImporter : public IdxDocumentImporter, public IdxFormatRatingCalculator {
public:
  // "Text Files" with "txt", shared with the plain-text writer.
  static const TdxFileDialogFilterPtr& FFilter();

  TdxFileDialogFilterPtr Filter() const override { return FFilter(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override;
  bool LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) override;
  // Only a file named with exactly ".txt" rates; no content makes a stream plain text.
  int32_t Calculate(TdxStream& AStream) override;
};

class TdxImportPlainTextFormat : public TdxImportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  // Plain text has no model-level reader.
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel*,
                                                        std::shared_ptr<IdxImporterOptions>) override {
    return nullptr;
  }
  std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() override {
    return std::make_shared<TdxPlainTextDocumentImporter>();
  }
};

// The plain-text pair in both registries.
void RegisterPlainTextFormats();
void UnregisterPlainTextFormats();
