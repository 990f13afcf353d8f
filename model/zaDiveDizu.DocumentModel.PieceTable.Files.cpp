#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.Export.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Stream.h"

#include <utility>

namespace {

IdxDocumentFileService& FileService() {
  IdxDocumentFileService* service = GetDocumentFileService();
  if (!service) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  return *service;
}

}  // namespace

bool TdxDocumentModel::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                    const TdxEncoding* AEncoding, const TdxString& ASourceUri) {
  IdxDocumentFileService& service = FileService();
  const bool modified = GetModified();
  // A handler of the invalid-format event would swallow the reader's error and leave an
  // empty document that looks loaded; the caller has to see the failure to try another format.
  TdxDocumentModelEvent handlers = std::exchange(FOnInvalidFormatException, TdxDocumentModelEvent());
  bool result = false;
  TryFinally([&] { result = service.LoadDocument(*this, AStream, AFormat, AEncoding, ASourceUri); },
             [&] { FOnInvalidFormatException = std::move(handlers); });
  // A new document's history starts unmodified without telling anyone.
  if (GetModified() != modified) OnHistoryModifiedChanged();
  return result;
}

bool TdxDocumentModel::SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                    const TdxEncoding* AEncoding, const TdxString& ATargetUri) {
  return FileService().SaveDocument(*this, AStream, AFormat, AEncoding, ATargetUri);
}

TzaDiveDizuDocumentFormat TdxDocumentModel::LoadDocumentFile(const TdxString& AFileName) {
  IdxDocumentFileService& service = FileService();
  const std::filesystem::path path(AFileName);
  // The chain runs on a scratch model: failed tries replace a document's content, and a
  // file that no format reads must leave this one as it was.
  TzaDiveDizuDocumentFormat format;
  {
    std::unique_ptr<TdxDocumentModel> scratch = CreateNew();
    scratch->DocumentImportOptions().Assign(&DocumentImportOptions());
    scratch->SetOnEncryptionPasswordQuery(
        [this](void*, TdxString& APassword) { return QueryEncryptionPassword(APassword); });
    format = service.LoadDocumentFile(*scratch, path);
    // The password that opened the file opens it again: the user is asked once.
    GetEncryptionProperties()->SetPassword(scratch->GetEncryptionProperties()->Password());
  }
  TdxMemoryStream stream(ReadFileContents(path));
  // The fields the load updates (FILENAME) already see the file the document comes from.
  const TdxString previousFileName = DocumentSaveOptions().CurrentFileName();
  DocumentSaveOptions().SetCurrentFileName(AFileName);
  bool loaded = false;
  TryFinally([&] { loaded = LoadDocument(stream, format, nullptr, AFileName); },
             [&] {
               if (!loaded) DocumentSaveOptions().SetCurrentFileName(previousFileName);
             });
  if (!loaded) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  SetDocumentFileName(AFileName);
  SetDocumentFormat(format);
  DocumentSaveOptions().SetCurrentFormat(format);
  SetModified(false);
  return format;
}

bool TdxDocumentModel::SaveDocumentFile(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  if (!SaveExportedFile(std::filesystem::path(AFileName),
                        [&](TdxStream& AStream) { return SaveDocument(AStream, AFormat, nullptr, AFileName); }))
    return false;
  SetDocumentFileName(AFileName);
  SetDocumentFormat(AFormat);
  DocumentSaveOptions().SetCurrentFileName(AFileName);
  DocumentSaveOptions().SetCurrentFormat(AFormat);
  SetModified(false);
  return true;
}
