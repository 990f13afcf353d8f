// The document server's stream load on arbitrary bytes: the first byte names the
// format asked for, then detection and every rated format are tried. A load that
// fails leaves the document, its format and its modified flag as they were.

#include "FuzzSupport.h"
#include "TestInnerDocumentServer.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "platform/Platform.Stream.h"

#include <exception>

namespace {

const TdxString KeptText = u"kept";

bool RegisterFormats() {
  TdxFieldCalculatorService::InitializeClass();
  RegisterDocumentFormats();
  return true;
}

velmo::test::TTestInnerDocumentServer& Server() {
  static const bool registered = RegisterFormats();
  (void)registered;
  static velmo::test::TTestInnerDocumentServerOwner owner;
  static std::vector<std::string> log;
  static velmo::test::TTestInnerDocumentServer server(owner, log);
  static const bool withoutHistory = (server.GetDocumentModel()->SwitchToEmptyHistory(true), true);
  (void)withoutHistory;
  log.clear();
  return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize == 0) return 0;
  velmo::test::TTestInnerDocumentServer& server = Server();
  TdxDocumentModel& model = *server.GetDocumentModel();
  server.SetText(KeptText);
  server.SetModified(true);
  model.DocumentSaveOptions().SetCurrentFormat(TzaDiveDizuDocumentFormat::Rtf);
  const auto format = static_cast<TzaDiveDizuDocumentFormat>(AData[0] % 6);
  TdxMemoryStream stream(std::vector<uint8_t>(AData + 1, AData + ASize));
  try {
    server.LoadDocumentCore(stream, format, TdxString());
  } catch (const std::exception&) {
    Require(server.GetText() == KeptText, "a failed load keeps the content");
    Require(server.GetModified(), "a failed load keeps the modified flag");
    Require(model.DocumentSaveOptions().CurrentFormat() == TzaDiveDizuDocumentFormat::Rtf,
            "a failed load keeps the format");
  }
  return 0;
}
