#include "formats/core/zaDiveDizu.Export.Services.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<TdxExportFileFormat>>& ExportFileFormats() {
  static std::vector<std::unique_ptr<TdxExportFileFormat>> formats;
  return formats;
}

auto FindExportFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  auto& formats = ExportFileFormats();
  return std::find_if(formats.begin(), formats.end(),
                      [&](const auto& AEntry) { return AEntry->GetDocumentFormat() == AFormat; });
}

}  // namespace

void TdxExportFileFormats::RegisterFileFormat(std::unique_ptr<TdxExportFileFormat> AFormat) {
  if (!GetExportFileFormat(AFormat->GetDocumentFormat())) ExportFileFormats().push_back(std::move(AFormat));
}

void TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  const auto entry = FindExportFileFormat(AFormat);
  if (entry != ExportFileFormats().end()) ExportFileFormats().erase(entry);
}

TdxExportFileFormat* TdxExportFileFormats::GetExportFileFormat(TzaDiveDizuDocumentFormat AFormat) {
  const auto entry = FindExportFileFormat(AFormat);
  return entry != ExportFileFormats().end() ? entry->get() : nullptr;
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportFileFormats::GetExporter(
    TzaDiveDizuDocumentFormat AFormat, TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  TdxExportFileFormat* format = GetExportFileFormat(AFormat);
  return format ? format->GetExporter(ADocumentModel, std::move(AOptions)) : nullptr;
}

TdxString TdxExportFileFormats::GetFileExtension(TzaDiveDizuDocumentFormat AFormat) {
  TdxExportFileFormat* format = GetExportFileFormat(AFormat);
  if (!format) return {};
  const auto& extensions = format->GetDocumentExporter()->Filter()->Extensions();
  return extensions.empty() ? TdxString() : extensions.front();
}

void TdxExportFileFormats::RegisterDocumentExportFormats(TdxExportManagerService& AExportManager) {
  for (const auto& format : ExportFileFormats()) AExportManager.RegisterExporter(format->GetDocumentExporter());
}

void TdxExportManagerService::RegisterExporter(std::shared_ptr<IdxExporter> AExporter) {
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
