/*
 * Connects the document model to the import and export helpers, which pick a reader or writer from
 * manager services built for each call. Loading from a stream and saving pass straight through and
 * return the helper's result. Loading a file first guesses the format from its name, then tries
 * formats on one open stream through the model, and returns the format that LoadWithFallback
 * reports.
 */
#include "formats/core/zaDiveDizu.DocumentFileService.h"

#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

bool TdxDocumentFileService::LoadDocument(TdxDocumentModel& AModel, TdxStream& AStream,
                                          TzaDiveDizuDocumentFormat AFormat, const TdxEncoding* AEncoding,
                                          const TdxString& ASourceUri) {
  const TdxDocumentImportManagerService importers;
  return TdxDocumentImportHelper(&AModel).Import(AStream, AFormat, AEncoding, &importers, ASourceUri);
}

TzaDiveDizuDocumentFormat TdxDocumentFileService::LoadDocumentFile(TdxDocumentModel& AModel,
                                                                   const std::filesystem::path& AFileName) {
  TdxNamedFileStream stream(AFileName, TdxFileStream::TMode::OpenRead);
  TdxDocumentImportManagerService importers;
  // The last argument turns the format fallback off, so a name no importer claims gives null and
  // the search below starts from Undefined.
  const auto byName = TdxDocumentImportHelper(&AModel).AutodetectImporter(AFileName, &importers, false);
  const TdxString uri = AFileName.u16string();
  return TdxDocumentImportHelper::LoadWithFallback(
      stream, byName ? byName->Format() : TzaDiveDizuDocumentFormat::Undefined, importers,
      [&](TzaDiveDizuDocumentFormat AFormat) {
        // The callback returns nothing, so a refused load has to be reported as an exception.
        if (!AModel.LoadDocument(stream, AFormat, nullptr, uri)) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
      });
}

bool TdxDocumentFileService::SaveDocument(TdxDocumentModel& AModel, TdxStream& AStream,
                                          TzaDiveDizuDocumentFormat AFormat, const TdxEncoding* AEncoding,
                                          const TdxString& ATargetUri) {
  const TdxDocumentExportManagerService exporters;
  return TdxDocumentExportHelper(&AModel).Export(AStream, AFormat, AEncoding, &exporters, ATargetUri);
}

TzaDiveDizuDocumentFormat TdxDocumentFileService::AutodetectDocumentFormat(const TdxDocumentModel& AModel,
                                                                           const TdxString& AFileName,
                                                                           bool AUseFormatFallback) {
  const TdxDocumentImportManagerService importers;
  // The helper only reads the model's import options here.
  const auto importer = TdxDocumentImportHelper(const_cast<TdxDocumentModel*>(&AModel))
                            .AutodetectImporter(std::filesystem::path(AFileName), &importers, AUseFormatFallback);
  // Undefined tells the caller that no importer was found; nothing is thrown.
  return importer ? importer->Format() : TzaDiveDizuDocumentFormat::Undefined;
}
