/*
 * Serves DOC saving along two routes. SaveDocument hands the model's content to the internal API
 * under the Doc format, while GetExporter builds a TdxDocExporter directly for a caller that
 * drives it. Both fall back to DefaultOptions, so the code behind them gets options of the DOC
 * type.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.Format.h"

#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

std::shared_ptr<TdxDocDocumentExporterOptions> DefaultOptions() {
  return TzaDiveDizuNotificationOptions::Create<TdxDocDocumentExporterOptions>();
}

}  // namespace

std::shared_ptr<IdxExporterOptions> TdxDocDocumentExporter::SetupSaving() const { return DefaultOptions(); }

bool TdxDocDocumentExporter::SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                          IdxExporterOptions* AOptions) {
  auto options = DefaultOptions();
  // Null options or options of another format fail the cast, and the defaults then stay as they
  // are. Matching ones are assigned into the local object, so the caller's object is not the one
  // passed on.
  if (auto* source = dynamic_cast<TdxDocDocumentExporterOptions*>(AOptions)) options->Assign(source);
  ADocumentModel->InternalAPI()->SaveDocumentContent(TzaDiveDizuDocumentFormat::Doc, AStream, options);
  return true;
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportDocFormat::GetExporter(
    TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  // A null pointer or another format's options are replaced as a whole here.
  if (!std::dynamic_pointer_cast<TdxDocDocumentExporterOptions>(AOptions)) AOptions = DefaultOptions();
  return std::make_unique<TdxDocExporter>(model, std::move(AOptions));
}

void RegisterDocExportFormat() { TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportDocFormat>()); }

void UnregisterDocExportFormat() { TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Doc); }
