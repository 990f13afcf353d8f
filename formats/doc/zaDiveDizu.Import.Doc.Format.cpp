/*
 * Hands DOC files to TdxDocImporter along two routes: LoadDocument runs the import at once, while
 * GetImporter returns the importer for the caller to run. Both pass it an options object made by
 * CopyOptions, which stays at its defaults when the caller gives none. Calculate only probes the
 * signature, and registration pairs the import entry with the export one.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"

#include "formats/doc/zaDiveDizu.Export.Doc.Format.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <array>

namespace {

constexpr std::array<uint8_t, 8> CompoundFileSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

std::shared_ptr<TdxDocDocumentImporterOptions> CopyOptions(const IdxImporterOptions* AOptions) {
  auto options = TzaDiveDizuNotificationOptions::Create<TdxDocDocumentImporterOptions>();
  if (AOptions) options->CopyFrom(AOptions);
  return options;
}

}  // namespace

std::shared_ptr<IdxImporterOptions> TdxDocDocumentImporter::SetupLoading() const { return CopyOptions(nullptr); }

bool TdxDocDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                          IdxImporterOptions* AOptions) {
  // ADocumentModel must not be null, as it is dereferenced here. The result is true whenever
  // Import returns, so a failure can only surface as an exception.
  TdxDocImporter(*ADocumentModel, CopyOptions(AOptions)).Import(&AStream);
  return true;
}

int32_t TdxDocDocumentImporter::Calculate(TdxStream& AStream) {
  return TdxPreprocessedStream(&AStream).CheckSignature(CompoundFileSignature) ? CompoundFileRate : 0;
}

std::unique_ptr<TdxDocumentModelImporter> TdxImportDocFormat::GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                                          std::shared_ptr<IdxImporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  // A null ADocumentModel also ends here, since dynamic_cast turns null into null.
  if (!model) return nullptr;
  return std::make_unique<TdxDocImporter>(*model, CopyOptions(AOptions.get()));
}

void RegisterDocFormats() {
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportDocFormat>());
  RegisterDocExportFormat();
}

void UnregisterDocFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Doc);
  UnregisterDocExportFormat();
}
