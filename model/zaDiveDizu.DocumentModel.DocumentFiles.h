#pragma once

#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <filesystem>
#include <memory>

class TdxDocumentModel;
class TdxEncoding;
class TdxStream;

// How a document model reads and writes whole documents. The format modules implement
// it and the program's format registration sets it once, so the model never depends on
// a reader or a writer.
class IdxDocumentFileService {
public:
  virtual ~IdxDocumentFileService() = default;

  // One try in one format; the reader's error reaches the caller.
  virtual bool LoadDocument(TdxDocumentModel& AModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                            const TdxEncoding* AEncoding, const TdxString& ASourceUri) = 0;
  // The load chain: the format the file name chooses, then the one the content shows,
  // then every format that rates the content; answers the format that loaded.
  virtual TzaDiveDizuDocumentFormat LoadDocumentFile(TdxDocumentModel& AModel,
                                                     const std::filesystem::path& AFileName) = 0;
  virtual bool SaveDocument(TdxDocumentModel& AModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                            const TdxEncoding* AEncoding, const TdxString& ATargetUri) = 0;
  // The format a file name chooses among the readers, else Undefined.
  virtual TzaDiveDizuDocumentFormat AutodetectDocumentFormat(const TdxDocumentModel& AModel,
                                                             const TdxString& AFileName,
                                                             bool AUseFormatFallback) = 0;
};

// Process-wide; none until a format module sets it.
IdxDocumentFileService* GetDocumentFileService();
void SetDocumentFileService(std::shared_ptr<IdxDocumentFileService> AService);
