#pragma once

#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"

// The document model's way to the registered readers and writers: each call runs the
// import or export helper with manager services made from the registries as they are.
class TdxDocumentFileService : public IdxDocumentFileService {
public:
  bool LoadDocument(TdxDocumentModel& AModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                    const TdxEncoding* AEncoding, const TdxString& ASourceUri) override;
  // Every try goes through the model's own LoadDocument.
  TzaDiveDizuDocumentFormat LoadDocumentFile(TdxDocumentModel& AModel, const std::filesystem::path& AFileName) override;
  bool SaveDocument(TdxDocumentModel& AModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                    const TdxEncoding* AEncoding, const TdxString& ATargetUri) override;
  TzaDiveDizuDocumentFormat AutodetectDocumentFormat(const TdxDocumentModel& AModel, const TdxString& AFileName,
                                                     bool AUseFormatFallback) override;
};
