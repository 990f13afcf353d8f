#pragma once

// What the file tests of the document server share: every format registered, a
// document file service that records the formats tried (and can refuse them all),
// scripted dialogs, a busy-cursor backend that counts, and a scratch folder.

#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Cursor.h"
#include "platform/Platform.Dialogs.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

inline void RegisterAllFormats() {
  TdxFieldCalculatorService::InitializeClass();
  RegisterDocumentFormats();
}

class TRecordingFileService : public TdxDocumentFileService {
public:
  bool LoadDocument(TdxDocumentModel& AModel, TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                    const TdxEncoding* AEncoding, const TdxString& ASourceUri) override {
    Tried.push_back(AFormat);
    if (RefuseAll)
      throw EzaDiveDizuException(u"reader " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(AFormat))));
    return TdxDocumentFileService::LoadDocument(AModel, AStream, AFormat, AEncoding, ASourceUri);
  }
  std::vector<TzaDiveDizuDocumentFormat> Tried;
  bool RefuseAll = false;
};

class TCountingBusyCursor : public IdxBusyCursorBackend {
public:
  void BeginBusy() override { ++Depth; ++Shown; }
  void EndBusy() override { --Depth; }
  int32_t Depth = 0;
  int32_t Shown = 0;
};

// Installed for a test's lifetime; the defaults come back afterwards.
class TFileServices {
public:
  TFileServices() {
    SetDocumentFileService(Files);
    SetFileDialogs(Dialogs);
    SetMessageBox(Dialogs);
    SetBusyCursorBackend(Cursor);
  }
  ~TFileServices() {
    SetDocumentFileService(std::make_shared<TdxDocumentFileService>());
    SetFileDialogs(nullptr);
    SetMessageBox(nullptr);
    SetBusyCursorBackend(nullptr);
  }
  std::shared_ptr<TRecordingFileService> Files = std::make_shared<TRecordingFileService>();
  std::shared_ptr<TdxScriptedDialogs> Dialogs = std::make_shared<TdxScriptedDialogs>();
  std::shared_ptr<TCountingBusyCursor> Cursor = std::make_shared<TCountingBusyCursor>();
};

// A folder of its own, removed with its files.
class TScratchFolder {
public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-server-files-XXXXXX").string();
    FPath = mkdtemp(pattern.data());
  }
  ~TScratchFolder() { std::filesystem::remove_all(FPath); }
  std::u16string File(const char* AName) const { return (FPath / AName).u16string(); }

private:
  std::filesystem::path FPath;
};

}  // namespace velmo::test
