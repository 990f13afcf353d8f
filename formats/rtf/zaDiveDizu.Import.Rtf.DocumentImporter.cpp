/*
 * Ties the RTF reader to the format registry. Loading runs from the registry lookup by format,
 * through the entry's GetImporter, to a TdxRtfImporter that reads the stream, so LoadDocument
 * relies on RegisterRtfFormats having run. Probing takes its own path and creates no reader.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

namespace {

constexpr int32_t RtfRate = 0x7FFF;

}  // namespace

std::shared_ptr<IdxImporterOptions> TdxRtfDocumentImporter::SetupLoading() const {
  return TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
}

bool TdxRtfDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                          IdxImporterOptions* AOptions) {
  // The given options are copied into a fresh object, so the reader holds a set apart from the
  // caller's; a null AOptions leaves the defaults in force.
  auto options = TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
  if (AOptions) options->CopyFrom(AOptions);
  const auto importer = TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, ADocumentModel,
                                                          std::shared_ptr<IdxImporterOptions>(std::move(options)));
  if (!importer) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  importer->Import(&AStream);
  return true;
}

int32_t TdxRtfDocumentImporter::Calculate(TdxStream& AStream) {
  return FindRtfStart(AStream) ? RtfRate : 0;
}

std::unique_ptr<TdxDocumentModelImporter> TdxImportRtfFormat::GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                                          std::shared_ptr<IdxImporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  // The cast gives null for another kind of model. No reader is made then, and LoadDocument
  // reports a missing reader as an unsupported format.
  if (!model) return nullptr;
  return std::make_unique<TdxRtfImporter>(model, std::move(AOptions));
}

void RegisterRtfFormats() {
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportRtfFormat>());
  RegisterRtfExportFormat();
}

void UnregisterRtfFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf);
  UnregisterRtfExportFormat();
}
