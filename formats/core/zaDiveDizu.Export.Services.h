#pragma once

#include "model/zaDiveDizu.Export.Core.h"

#include <map>
#include <memory>
#include <vector>

// The exporters of one document model, by format.
class TdxExportManagerService {
public:
  virtual ~TdxExportManagerService() = default;

  // A second exporter for a format raises "Duplicates not allowed".
  void RegisterExporter(std::shared_ptr<IdxExporter> AExporter);
  void UnregisterExporter(const IdxExporter* AExporter) {
    if (AExporter) FExporters.erase(AExporter->Format());
  }
  void UnregisterAllExporters() { FExporters.clear(); }
  std::shared_ptr<IdxExporter> GetExporter(TzaDiveDizuDocumentFormat AFormat) const;
  // In format order.
  TdxExporterList GetExporters() const;

protected:
  virtual void RegisterNativeFormats() = 0;

private:
  std::map<TzaDiveDizuDocumentFormat, std::shared_ptr<IdxExporter>> FExporters;
};

class TdxDocumentExportManagerService : public TdxExportManagerService {
public:
  TdxDocumentExportManagerService() { RegisterNativeFormats(); }

protected:
  void RegisterNativeFormats() override;
};
