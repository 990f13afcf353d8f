#pragma once

// The RTF writer's entry: the registry entry, the save-path exporter and the
// document writer that puts the header (font, colour, style and list tables) in
// front of the body the content writer made.

#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"
#include "model/zaDiveDizu.Export.Core.h"

#include <memory>

class TdxRtfExporter : public TdxCustomDocumentModelExporter {
public:
  // Without options the defaults apply.
  TdxRtfExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions);
  ~TdxRtfExporter() override;

  TdxString Export();
  // The caller owns the result.
  std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory() override;
  // The document as bytes of the options' encoding, written once the export succeeded.
  void Export(TdxStream& AStream) override;

protected:
  virtual std::unique_ptr<TdxRtfContentExporter> CreateContentExporter(
      TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions,
      std::shared_ptr<TdxRtfExportHelper> AHelper);

private:
  void ExportCore();
  void WriteFontTable();
  void WriteFontEntry(int32_t AIndex, const TdxString& AName);
  void WriteColorTable();
  void WriteDefaultProperties(std::u16string_view ADestination, const TdxString& AText);
  void WriteGroupOfTexts(std::u16string_view ADestination, const std::vector<TdxString>& ATexts);
  void WriteUserTable();
  void WriteDocumentVariables();
  void WriteDocumentVariable(const TdxString& AName, const TdxString& AValue);

  std::shared_ptr<TdxRtfDocumentExporterOptions> FOptions;
  std::shared_ptr<TdxRtfExportHelper> FRtfExportHelper;
  std::unique_ptr<TdxRtfContentExporter> FContentExporter;
  std::unique_ptr<TdxRtfBuilder> FRtfBuilder;
};

class TdxRtfDocumentExporter : public IdxExporter {
public:
  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::Rtf(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  bool SupportsEncryption() const override { return false; }
  std::shared_ptr<IdxExporterOptions> SetupSaving() const override;
  bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) override;
};

class TdxExportRtfFormat : public TdxExportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override;
  std::shared_ptr<IdxExporter> GetDocumentExporter() override { return std::make_shared<TdxRtfDocumentExporter>(); }
};

void RegisterRtfExportFormat();
void UnregisterRtfExportFormat();
