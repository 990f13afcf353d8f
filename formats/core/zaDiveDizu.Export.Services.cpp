/*
 * Keeps a model's exporters in a map keyed by format; the document service fills it on
 * construction from the global format list, and callers then look up one format or list them.
 */
#include "formats/core/zaDiveDizu.Export.Services.h"

void TdxDocumentExportManagerService::RegisterNativeFormats() {
  // Formats that return no document exporter are skipped.
  for (TdxExportFileFormat* format : TdxExportFileFormats::GetExportFileFormats())
    if (auto exporter = format->GetDocumentExporter()) RegisterExporter(std::move(exporter));
}

void TdxExportManagerService::RegisterExporter(std::shared_ptr<IdxExporter> AExporter) {
  // Emplace keeps the first exporter when the format is taken.
  if (!FExporters.emplace(AExporter->Format(), AExporter).second) throw EPlatformException(u"Duplicates not allowed");
}

std::shared_ptr<IdxExporter> TdxExportManagerService::GetExporter(TzaDiveDizuDocumentFormat AFormat) const {
  const auto found = FExporters.find(AFormat);
  return found != FExporters.end() ? found->second : nullptr;
}

TdxExporterList TdxExportManagerService::GetExporters() const {
  TdxExporterList result;
  for (const auto& [format, exporter] : FExporters) result.push_back(exporter);
  return result;
}
