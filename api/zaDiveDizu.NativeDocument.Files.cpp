#include "api/zaDiveDizu.NativeDocument.h"

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

#include <filesystem>

// ---- whole content ----

template <class TSetter>
void TdxNativeDocument::ReplaceContent(TSetter&& ASetter) {
  UnsubscribeInternalAPIEventsCore();
  try {
    ASetter(GetInternalAPI());
  } catch (...) {
    SubscribeInternalAPIEventsCore();
    throw;
  }
  SubscribeInternalAPIEventsCore();
}

TdxBytes TdxNativeDocument::GetDocBytes() { return GetInternalAPI().GetDocBytes(); }
TdxBytes TdxNativeDocument::GetOpenXmlBytes() { return GetInternalAPI().GetOpenXmlBytes(); }
std::u16string TdxNativeDocument::GetRtfText() { return GetInternalAPI().GetRtfText(); }
std::u16string TdxNativeDocument::GetText() { return GetInternalAPI().GetText(); }

void TdxNativeDocument::SetDocBytes(const TdxBytes& AValue) {
  ReplaceContent([&](TdxCustomInternalAPI& AApi) { AApi.SetDocBytes(AValue); });
}
void TdxNativeDocument::SetOpenXmlBytes(const TdxBytes& AValue) {
  ReplaceContent([&](TdxCustomInternalAPI& AApi) { AApi.SetOpenXmlBytes(AValue); });
}
void TdxNativeDocument::SetRtfText(const std::u16string& AValue) {
  ReplaceContent([&](TdxCustomInternalAPI& AApi) { AApi.SetRtfText(AValue); });
}
void TdxNativeDocument::SetText(const std::u16string& AValue) {
  ReplaceContent([&](TdxCustomInternalAPI& AApi) { AApi.SetText(AValue); });
}

bool TdxNativeDocument::GetIsEmpty() { return GetDocumentModel()->GetIsEmpty(); }

void TdxNativeDocument::CreateNewDocument() { GetInternalAPI().CreateNewDocument(); }

// ---- load and save ----

void TdxNativeDocument::LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  LoadDocument(AFileName, AFormat, Utf8ToUtf16(AFileName));
}

void TdxNativeDocument::LoadDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat,
                                     const std::u16string& ASourceUri) {
  if (AFormat == TzaDiveDizuDocumentFormat::Undefined)
    AFormat = GetDocumentModel()->AutodetectDocumentFormat(Utf8ToUtf16(AFileName), true);
  TdxMemoryStream stream(ReadFileContents(std::filesystem::path(AFileName)));
  LoadDocumentCore(stream, AFormat, ASourceUri);
}

void TdxNativeDocument::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) {
  LoadDocumentCore(AStream, AFormat, std::u16string());
}

void TdxNativeDocument::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                     const std::u16string& ASourceUri) {
  LoadDocumentCore(AStream, AFormat, ASourceUri);
}

// The server's load reads the stream into a scratch model first, so a stream no
// format reads leaves the document and every wrapper as they were.
void TdxNativeDocument::LoadDocumentCore(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                         const std::u16string& ASourceUri) {
  if (!GetDocumentModel()->GetService<TdxDocumentImportManagerService>())
    TzaDiveDizuExceptions::ThrowInvalidOperationException(u"Could not find service: IdxDocumentImportManagerService");
  GetServer()->LoadDocumentCore(AStream, AFormat, ASourceUri);
}

void TdxNativeDocument::SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) {
  TdxInnerDiveDizuDocumentServer::SaveDocumentCore(*GetDocumentModel(), AStream, AFormat, TdxString());
}

// A failed export must not destroy the file it would have replaced.
void TdxNativeDocument::SaveDocument(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  SaveExportedFile(std::filesystem::path(AFileName), [&](TdxStream& AStream) {
    TdxInnerDiveDizuDocumentServer::SaveDocumentCore(*GetDocumentModel(), AStream, AFormat, Utf8ToUtf16(AFileName));
    return true;
  });
}

// ---- mail merge: the server's, arguments unchanged ----

std::shared_ptr<IzaDiveDizuMailMergeOptions> TdxNativeDocument::CreateMailMergeOptions() {
  return GetServer()->CreateMailMergeOptions();
}

void TdxNativeDocument::MailMerge(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  GetServer()->MailMerge(Utf8ToUtf16(AFileName), AFormat);
}

void TdxNativeDocument::MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) {
  GetServer()->MailMerge(AStream, AFormat);
}

void TdxNativeDocument::MailMerge(IzaDiveDizuDocument* ATargetDocument) { GetServer()->MailMerge(ATargetDocument); }

void TdxNativeDocument::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, const std::string& AFileName,
                                  TzaDiveDizuDocumentFormat AFormat) {
  GetServer()->MailMerge(AOptions, Utf8ToUtf16(AFileName), AFormat);
}

void TdxNativeDocument::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                                  TzaDiveDizuDocumentFormat AFormat) {
  GetServer()->MailMerge(AOptions, AStream, AFormat);
}

void TdxNativeDocument::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, IzaDiveDizuDocument* ATargetDocument) {
  GetServer()->MailMerge(AOptions, ATargetDocument);
}
