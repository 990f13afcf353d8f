/*
 * Connects plain text to the import and export registries and hands the loading itself to the
 * document model.
 */
#include "formats/core/zaDiveDizu.Import.PlainText.h"

#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <string_view>

const TdxFileDialogFilterPtr& TdxPlainTextDocumentImporter::FFilter() {
  // Built on the first call and then kept, so a later change of the resource string does not reach
  // it.
  static const TdxFileDialogFilterPtr filter =
      std::make_shared<const TdxFileDialogFilter>(GetResString(szaDiveDizuFileFilterDescription_TextFiles), u"txt");
  return filter;
}

std::shared_ptr<IdxImporterOptions> TdxPlainTextDocumentImporter::SetupLoading() const {
  return TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentImporterOptions>();
}

bool TdxPlainTextDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                                IdxImporterOptions* AOptions) {
  // The model reads plain text itself: its internal interface decodes and splits the lines.
  std::shared_ptr<TdxPlainTextDocumentImporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentImporterOptions>();
  // The caller's options are copied, not passed on. Null or options of another type leave the
  // defaults in place.
  if (auto* source = dynamic_cast<TdxPlainTextDocumentImporterOptions*>(AOptions)) options->Assign(source);
  ADocumentModel->InternalAPI()->LoadDocumentContent(TzaDiveDizuDocumentFormat::PlainText, AStream, options);
  // True says only that the load returned; no result of it is examined.
  return true;
}

int32_t TdxPlainTextDocumentImporter::Calculate(TdxStream& AStream) {
  const auto* file = dynamic_cast<const TdxNamedFileStream*>(&AStream);
  // Judged by the name alone, without reading the stream: "a.txt" rates 32767, "a.TXT" rates 0.
  // The latter can still end up as plain text, which CalculateDocumentFormatRating falls back to
  // when no importer rates the stream.
  return file && file->FileName().extension() == ".txt" ? 0x7FFF : 0;
}

// A file service that is already set is left as it is.
void RegisterPlainTextFormats() {
  // Plain text registers first, so it also gives the document models their way to the formats.
  if (!GetDocumentFileService()) SetDocumentFileService(std::make_shared<TdxDocumentFileService>());
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportPlainTextFormat>());
  TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportPlainTextFormat>());
}

// Takes out the two registry entries only; the file service set during registration stays.
void UnregisterPlainTextFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::PlainText);
  TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::PlainText);
}
