#pragma once

#include "formats/core/zaDiveDizu.Export.Services.h"
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include <memory>
#include <string>

// The document as plain text: paragraphs and sections end with CR LF, the text of
// hidden runs and field codes only on request, notes after the main text.
class TdxPlainTextExporter : public TdxDocumentModelExporter {
public:
  // Without options the defaults apply.
  TdxPlainTextExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions);

  // The whole text without its final line break.
  std::unique_ptr<TdxChunkedStringBuilder> ExportSaveMemory() override;
  // The model's internal interface encodes the text (ExportSaveMemory); a stream export
  // writes nothing.
  void Export(TdxStream&) override {}
  using TdxDocumentModelExporter::Export;

protected:
  int32_t ExportParagraph(TdxParagraph& AParagraph) override;
  void ExportSectionHeadersFooters(TdxSection&) override {}
  void ExportTextRun(TdxTextRun& ARun) override;
  void ExportParagraphRun(TdxParagraphRun&) override { FSb += u"\r\n"; }
  void ExportSectionRun(TdxSectionRun&) override { FSb += u"\r\n"; }
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override;
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override;
  void ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) override;
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override;
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override;
  bool ShouldExportHiddenText() const override { return FOptions->ExportHiddenText(); }
  virtual void ExportFootNoteRunReference(const TdxFootNoteExportInfo& AInfo, const TdxString& AFormat);

private:
  void AppendMarker(const TdxString& AMarker);
  // A reference in the main story records its note; one in a note's story repeats
  // the note's reference.
  void ExportNoteReference(TdxFootNoteExportInfoList& AInfos, const TdxString& AFormat,
                           const std::function<std::unique_ptr<TdxFootNoteExportInfo>()>& ACreateInfo);
  void ExportNotes(const TdxFootNoteExportInfoList& AInfos, const TdxString& ASeparator);

  std::shared_ptr<TdxPlainTextDocumentExporterOptions> FOptions;
  std::u16string FSb;
};

// The save dialog's plain-text writer.
class TdxPlainTextDocumentExporter : public IdxExporter {
public:
  TdxFileDialogFilterPtr Filter() const override;
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  bool SupportsEncryption() const override { return false; }
  std::shared_ptr<IdxExporterOptions> SetupSaving() const override;
  bool SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxExporterOptions* AOptions) override;
};

class TdxExportPlainTextFormat : public TdxExportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxCustomDocumentModelExporter> GetExporter(TdxCustomDocumentModel* ADocumentModel,
                                                              std::shared_ptr<IdxExporterOptions> AOptions) override;
  std::shared_ptr<IdxExporter> GetDocumentExporter() override { return std::make_shared<TdxPlainTextDocumentExporter>(); }
};

