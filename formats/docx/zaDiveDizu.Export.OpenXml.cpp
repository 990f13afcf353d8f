/*
 * Runs a DOCX save from the choice of options to the bytes in the output stream, and connects the
 * exporter to the format registry. Export picks the plain or the encrypted route from the model's
 * encryption properties. The plain route resets the exporter's state, has the parts added to an
 * in-memory archive and then copies the result to the stream. The registry's SaveDocument does not
 * build the exporter itself but passes the work to the model's internal API.
 */
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Zip.h"

namespace {

std::shared_ptr<TdxOpenXmlDocumentExporterOptions> DefaultOptions() {
  return TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentExporterOptions>();
}

// Null options or options of another format are replaced by defaults. GetOptions depends on this
// for its unchecked static_cast.
std::shared_ptr<IdxExporterOptions> ActualOptions(std::shared_ptr<IdxExporterOptions> AOptions) {
  if (std::dynamic_pointer_cast<TdxOpenXmlDocumentExporterOptions>(AOptions)) return AOptions;
  return DefaultOptions();
}

}  // namespace

// ---- TdxPairStringList ----

bool TdxPairStringList::TryGetValue(std::string_view AKey, std::string& AValue) const {
  for (const TItem& item : FItems)
    if (item.first == AKey) {
      AValue = item.second;
      return true;
    }
  // Clears whatever the caller's string held, so a miss never leaves an old value behind.
  AValue.clear();
  return false;
}

std::string TdxPairStringList::GetItems(std::string_view AKey) const {
  std::string value;
  TryGetValue(AKey, value);
  return value;
}

// A key stored with an empty value still counts as present.
bool TdxPairStringList::Contains(std::string_view AKey) const {
  std::string value;
  return TryGetValue(AKey, value);
}

// ---- TdxOpenXmlExporter ----

TdxOpenXmlExporter::TdxOpenXmlExporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions)
    : TdxWordProcessingMLBaseExporter(ADocumentModel, ActualOptions(std::move(AOptions))) {}

TdxOpenXmlExporter::~TdxOpenXmlExporter() = default;

const TdxOpenXmlDocumentExporterOptions& TdxOpenXmlExporter::GetOptions() const {
  return static_cast<const TdxOpenXmlDocumentExporterOptions&>(GetExporterOptions());
}

// The stream is borrowed and its pointer is kept after the call, so it must outlive any later
// Export() without an argument.
void TdxOpenXmlExporter::Export(TdxStream& AOutputStream) {
  FOutputStream = &AOutputStream;
  Export();
}

void TdxOpenXmlExporter::Export() {
  if (!FOutputStream) TzaDiveDizuExceptions::ThrowInvalidOperationException(u"OutputStream is nil");
  const TdxDocumentEncryptionProperties* encryption = Model().GetEncryptionProperties();
  if (encryption && encryption->IsEncrypted())
    ExportEncryptedPackage(*FOutputStream, encryption->Password());
  else
    ExportPackage(*FOutputStream);
}

void TdxOpenXmlExporter::ExportPackage(TdxStream& AStream) {
  // The archive has to exist before parts are added and is dropped even when one of them throws,
  // so GetPackage returns null outside a save.
  FPackage = std::make_unique<TdxZipArchiveWriter>();
  std::vector<uint8_t> archive;
  TryFinally(
      [&] {
        // Must precede the parts, which add to the tables and stacks it resets.
        InitializeExport();
        AddCompressedPackages();
        archive = FPackage->Finish();
      },
      [&] { FPackage.reset(); });
  // Only a complete archive reaches the stream.
  AStream.WriteBuffer(archive.data(), static_cast<int64_t>(archive.size()));
}

// ---- the registry ----

std::shared_ptr<IdxExporterOptions> TdxOpenXmlDocumentExporter::SetupSaving() const { return DefaultOptions(); }

bool TdxOpenXmlDocumentExporter::SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                              IdxExporterOptions* AOptions) {
  // The caller's settings are copied into a fresh object, so the caller's own is not shared with
  // the save. Null or foreign options leave the defaults in place.
  auto options = DefaultOptions();
  if (auto* source = dynamic_cast<TdxOpenXmlDocumentExporterOptions*>(AOptions)) options->Assign(source);
  ADocumentModel->InternalAPI()->SaveDocumentContent(TzaDiveDizuDocumentFormat::OpenXml, AStream, options);
  return true;
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportOpenXmlFormat::GetExporter(
    TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  return std::make_unique<TdxOpenXmlExporter>(model, std::move(AOptions));
}

void RegisterOpenXmlExportFormat() {
  TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportOpenXmlFormat>());
}

// Removes the entry by its format, the counterpart of RegisterOpenXmlExportFormat.
void UnregisterOpenXmlExportFormat() { TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::OpenXml); }
