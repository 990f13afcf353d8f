#include "control/zaDiveDizu.Control.InnerDocumentServer.h"

#include "TestFileServer.h"
#include "TestInnerDocumentServer.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "formats/core/zaDiveDizu.Export.Services.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "tests/fields/TestFieldStory.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

const std::vector<std::u16string> Names{u"Jiří Novák", u"Žofie Černá", u"Řehoř Ťukal"};

// A merge data service whose start raises, as a failing data source would.
class TRaisingMailMergeDataService : public TdxMailMergeDataService {
public:
  using TdxMailMergeDataService::TdxMailMergeDataService;
  std::shared_ptr<IdxMailMergeDataService> StartMailMerge(const TdxMailMergeOptions&) override {
    throw EzaDiveDizuException(u"the data source went away");
  }
};

// The server's options of a merge: three people from a CSV text.
class TMergingServer : public TTestInnerDocumentServer {
public:
  using TTestInnerDocumentServer::TTestInnerDocumentServer;
  std::unique_ptr<TdxMailMergeOptions> GetMailMergeOptions(const IzaDiveDizuMailMergeOptions*) override {
    auto options = std::make_unique<TdxMailMergeOptions>();
    options->SetDataSource(&People);
    return options;
  }
  TdxCsvMailMergeDataSource People;
};

class InnerDocumentServerFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterAllFormats(); }
  InnerDocumentServerFiles() { People().OpenText(u"Name\r\n" + Names[0] + u"\r\n" + Names[1] + u"\r\n" + Names[2]); }

  TdxDocumentModel& Model() { return *Server.GetDocumentModel(); }
  TdxCsvMailMergeDataSource& People() { return Server.People; }
  const TdxString& CurrentFileName() { return Model().DocumentSaveOptions().CurrentFileName(); }
  F CurrentFormat() { return Model().DocumentSaveOptions().CurrentFormat(); }
  TdxString Password() { return Model().GetEncryptionProperties()->Password(); }
  // The bytes AText makes in AFormat, written by a server of its own.
  static std::vector<uint8_t> DocumentBytes(const TdxString& AText, F AFormat) {
    TTestInnerDocumentServerOwner owner;
    std::vector<std::string> log;
    TTestInnerDocumentServer server(owner, log);
    server.SetText(AText);
    TdxMemoryStream stream;
    server.SaveDocument(stream, AFormat);
    return stream.Data();
  }
  void WriteFile(const TdxString& AFileName, const std::vector<uint8_t>& ABytes) {
    SaveFileContents(std::filesystem::path(AFileName), ABytes.data(), ABytes.size());
  }
  // A document that was loaded from "old.rtf" and then changed.
  void OpenEditedDocument() {
    const TdxString old = Folder.File("old.rtf");
    WriteFile(old, DocumentBytes(u"old text", F::Rtf));
    Server.LoadDocument(old);
    Server.SetText(u"edited");
    Server.SetModified(true);
    Model().GetEncryptionProperties()->SetPassword(u"kept");
    Services.Files->Tried.clear();
  }

  TFileServices Services;
  TScratchFolder Folder;
  TTestInnerDocumentServerOwner Owner;
  std::vector<std::string> Log;
  TMergingServer Server{Owner, Log};
};

}  // namespace

// ---- loading ----

TEST_F(InnerDocumentServerFiles, ADocxNamedRtfLoadsAsOpenXmlUnderItsOwnName) {
  const TdxString name = Folder.File("a.rtf");
  WriteFile(name, DocumentBytes(u"from a package", F::OpenXml));
  Server.LoadDocument(name, F::Undefined);
  EXPECT_EQ(Server.GetText(), u"from a package");
  EXPECT_EQ(CurrentFileName(), name);
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
  EXPECT_EQ(Services.Files->Tried.front(), F::Rtf);
  EXPECT_EQ(Services.Files->Tried.back(), F::OpenXml);
}

TEST_F(InnerDocumentServerFiles, AWrongPasswordRaisesThePackagesErrorAndTriesNoOtherFormat) {
  OpenEditedDocument();
  Model().SetOnEncryptionPasswordQuery([](void*, TdxString& APassword) {
    APassword = u"wrong";
    return true;
  });
  const std::u16string message =
      MessageOf([&] { Server.LoadDocument(TdxString((DataPath() / "encrypted/standard-solrcell.docx").u16string())); });
  EXPECT_NE(message, u"<nothing raised>");
  EXPECT_EQ(Services.Files->Tried, (std::vector<F>{F::OpenXml}));
  EXPECT_EQ(Server.GetText(), u"edited");
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
  EXPECT_EQ(Password(), u"kept");
}

TEST_F(InnerDocumentServerFiles, TheRightPasswordOpensThePackage) {
  Model().SetOnEncryptionPasswordQuery([](void*, TdxString& APassword) {
    APassword = u"solrcell";
    return true;
  });
  Server.LoadDocument(TdxString((DataPath() / "encrypted/standard-solrcell.docx").u16string()));
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
  EXPECT_EQ(Password(), u"solrcell");
  EXPECT_FALSE(Server.GetText().empty());
}

TEST_F(InnerDocumentServerFiles, ATemplateFillsTheDocumentButKeepsThePreviousFileName) {
  OpenEditedDocument();
  const TdxString letter = Folder.File("letter.docx");
  WriteFile(letter, DocumentBytes(u"template text", F::OpenXml));
  Server.LoadDocumentTemplate(letter);
  EXPECT_EQ(Server.GetText(), u"template text");
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
}

TEST_F(InnerDocumentServerFiles, AFileNoFormatReadsRaisesTheLastReadersErrorAndChangesNothing) {
  OpenEditedDocument();
  const TdxString other = Folder.File("other.docx");
  WriteFile(other, DocumentBytes(u"other", F::OpenXml));
  Services.Files->RefuseAll = true;
  const std::u16string message = MessageOf([&] { Server.LoadDocument(other); });
  ASSERT_FALSE(Services.Files->Tried.empty());
  EXPECT_EQ(message, u"reader " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(Services.Files->Tried.back()))));
  EXPECT_GT(Services.Files->Tried.size(), 1u);
  EXPECT_EQ(Server.GetText(), u"edited");
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
  EXPECT_EQ(CurrentFormat(), F::Rtf);
  EXPECT_EQ(Password(), u"kept");
  EXPECT_TRUE(Server.GetModified());
}

TEST_F(InnerDocumentServerFiles, AStreamLoadsInTheFormatItsContentShows) {
  const std::vector<uint8_t> bytes = DocumentBytes(u"streamed", F::OpenXml);
  TdxMemoryStream stream(bytes);
  EXPECT_TRUE(Server.LoadDocumentCore(stream, F::Undefined, u""));
  EXPECT_EQ(Server.GetText(), u"streamed");
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
}

// ---- saving ----

TEST_F(InnerDocumentServerFiles, SavingByNameRecordsTheNameAndFormatAfterWriting) {
  const TdxString name = Folder.File("saved.docx");
  Server.SetText(u"to keep");
  Server.SaveDocument(name, F::OpenXml);
  EXPECT_EQ(CurrentFileName(), name);
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
  Server.SetText(u"");
  Server.LoadDocument(name);
  EXPECT_EQ(Server.GetText(), u"to keep");
}

TEST_F(InnerDocumentServerFiles, ARaisingExportLeavesTheOldFileByteForByte) {
  OpenEditedDocument();
  const TdxString name = Folder.File("old.rtf");
  const std::vector<uint8_t> before = ReadFileContents(std::filesystem::path(name));
  // An encrypted document saved as plain text asks first; the answer no aborts the export.
  Services.Dialogs->YesNoAnswers = {false};
  EXPECT_THROW(Server.SaveDocument(name, F::PlainText), EPlatformAbort);
  EXPECT_EQ(ReadFileContents(std::filesystem::path(name)), before);
  EXPECT_EQ(CurrentFormat(), F::Rtf);
}

TEST_F(InnerDocumentServerFiles, WithoutTheExportServiceSavingRaises) {
  Server.RemoveService(typeid(TdxDocumentExportManagerService));
  TdxMemoryStream stream;
  EXPECT_EQ(MessageOf([&] { Server.SaveDocument(stream, F::Rtf); }),
            u"Could not find service: IdxDocumentExportManagerService");
}

// ---- mail merge ----

TEST_F(InnerDocumentServerFiles, AMergeIntoAStreamLeavesThisDocumentAndLibreOfficeReadsEveryRecord) {
  ASSERT_TRUE(TOfficeConversion::Available());
  OpenEditedDocument();
  Server.SetText(u"");
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  Server.SetModified(false);
  const TdxString text = Server.GetText();
  TdxMemoryStream merged;
  Server.MailMerge(merged, F::OpenXml);
  EXPECT_EQ(Server.GetText(), text);
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
  EXPECT_FALSE(Server.GetModified());
  EXPECT_FALSE(People().ControlsDisabled());

  const std::vector<uint8_t> bytes = merged.Data();
  const std::vector<uint8_t> converted =
      TOfficeConversion().Convert("merged.docx", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "txt");
  const std::string plain(converted.begin(), converted.end());
  for (const std::u16string& name : Names) EXPECT_NE(plain.find(Utf16ToUtf8(u"Dear " + name + u"!")), std::string::npos) << plain;
}

TEST_F(InnerDocumentServerFiles, ARaisingMergeClosesTheTargetsUpdateAndEnablesTheControls) {
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  Model().RemoveService(typeid(IdxMailMergeDataService));
  Model().AddService<IdxMailMergeDataService>(std::make_shared<TRaisingMailMergeDataService>(&Model()));
  TdxDocumentModel target;
  EXPECT_EQ(MessageOf([&] { Server.MailMerge(target); }), u"the data source went away");
  EXPECT_FALSE(target.GetIsUpdateLocked());
  EXPECT_FALSE(People().ControlsDisabled());
  EXPECT_TRUE(target.DocumentSaveOptions().CurrentFileName().empty());
}

}  // namespace velmo::test
