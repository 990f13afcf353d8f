#pragma once

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "foundation/zaDiveDizu.Utils.ProgressIndication.h"
#include "platform/Platform.Stream.h"

#include <filesystem>
#include <functional>
#include <memory>

class TdxCustomDocumentModel;
class TdxDocumentModelUnitConverter;
class IdxExporter;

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

// A named file and the exporter that writes it.
class TdxExportTarget {
public:
  TdxExportTarget(std::filesystem::path AFileName, std::shared_ptr<IdxExporter> AExporter)
      : FFileName(std::move(AFileName)), FExporter(std::move(AExporter)) {}

  const std::filesystem::path& FileName() const { return FFileName; }
  const std::shared_ptr<IdxExporter>& Exporter() const { return FExporter; }
  // Runs AWrite on a stream in memory and replaces the file with what it wrote only
  // when it succeeded: a failed or shorter save never leaves old bytes behind.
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
