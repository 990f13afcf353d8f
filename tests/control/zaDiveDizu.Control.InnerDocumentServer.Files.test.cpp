/*
 * Checks loading, saving, mail merging and event raising of the document server against real files
 * in a scratch folder. Helper servers write the bytes to be loaded, so the server under test sees
 * them as foreign content. The recorder in Services.Files lists the formats that a load tried, and
 * can be told to refuse them. Most failure tests start from one edited, password-protected
 * document and check afterwards that its text, name, format or password survived. The merges draw
 * on a small CSV source that the server itself holds.
 */
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"

#include "TestFileServer.h"
#include "TestInnerDocumentServer.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "fields/zaDiveDizu.DocumentModel.MailMergeHelper.h"
#include "formats/core/zaDiveDizu.Export.Services.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "tests/fields/TestFieldStory.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

// Several letters here lie outside Latin-1, so a merge or export that lost Unicode text on the way
// would make the later searches for these names fail.
const std::vector<std::u16string> Names{u"Jiří Novák", u"Žofie Černá", u"Řehoř Ťukal"};

// A merge data service whose start raises, as a failing data source would.
class TRaisingMailMergeDataService : public TdxMailMergeDataService {
public:
  using TdxMailMergeDataService::TdxMailMergeDataService;
  // Raises instead of returning a service, so a merge breaks off after it has begun its
  // preparations. That lets a test see whether those preparations are undone.
  std::shared_ptr<IdxMailMergeDataService> StartMailMerge(const TdxMailMergeOptions&) override {
    throw EzaDiveDizuException(u"the data source went away");
  }
};

// The server's options of a merge: three people from a CSV text.
class TMergingServer : public TTestInnerDocumentServer {
public:
  using TTestInnerDocumentServer::TTestInnerDocumentServer;
  // Ignores the options asked for and hands the caller a new object each time. The object only
  // points to People, which is a member here and so lives as long as the server that merges.
  std::unique_ptr<TdxMailMergeOptions> GetMailMergeOptions(const IzaDiveDizuMailMergeOptions*) override {
    auto options = std::make_unique<TdxMailMergeOptions>();
    options->SetDataSource(&People);
    return options;
  }
  // Public so that the fixture can fill it and can check after a merge that its controls are
  // enabled again.
  TdxCsvMailMergeDataSource People;
};

// Each test gets a new server, log, scratch folder and set of service doubles. The members are
// declared in the order they depend on each other, and the constructor body can already use the
// server's data source because it runs after all of them exist.
class InnerDocumentServerFiles : public ::testing::Test {
protected:
  // Runs once before the first test of the suite; the loads and saves below need the formats
  // registered.
  static void SetUpTestSuite() { RegisterAllFormats(); }
  // The first row is the column heading that the field MERGEFIELD Name refers to. The three rows
  // after it are the records, so each merge is expected to produce three letters.
  InnerDocumentServerFiles() { People().OpenText(u"Name\r\n" + Names[0] + u"\r\n" + Names[1] + u"\r\n" + Names[2]); }

  TdxDocumentModel& Model() { return *Server.GetDocumentModel(); }
  TdxCsvMailMergeDataSource& People() { return Server.People; }
  const TdxString& CurrentFileName() { return Model().DocumentSaveOptions().CurrentFileName(); }
  F CurrentFormat() { return Model().DocumentSaveOptions().CurrentFormat(); }
  TdxString Password() { return Model().GetEncryptionProperties()->Password(); }
  // The bytes AText makes in AFormat, written by a server of its own.
  static std::vector<uint8_t> DocumentBytes(const TdxString& AText, F AFormat) {
    // A separate owner, log and server keep this export out of the fixture's log and away from the
    // document under test.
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
    // The order matters. The load sets the current name and the format Rtf, and the text, modified
    // flag and password come after it, so that it can't overwrite them. The list of tried formats
    // is cleared last, which leaves just the tries of the load a test makes next.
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
  // Comes last because it is built from Owner and Log. Members are destroyed in reverse order, so
  // the server goes before the owner and log it was given.
  TMergingServer Server{Owner, Log};
};

}  // namespace

// ---- loading ----

TEST_F(InnerDocumentServerFiles, ADocxNamedRtfLoadsAsOpenXmlUnderItsOwnName) {
  const TdxString name = Folder.File("a.rtf");
  WriteFile(name, DocumentBytes(u"from a package", F::OpenXml));
  Log.clear();
  // Undefined leaves the choice of format to the server. Rtf is tried first, matching the
  // extension, and OpenXml last, because that is what the content is. The recorded format is the
  // one that read the file, not the one its name suggests.
  Server.LoadDocument(name, F::Undefined);
  EXPECT_EQ(Server.GetText(), u"from a package");
  // The tries on the scratch model raise nothing of this document's.
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "DocumentLoaded"), 1);
  EXPECT_EQ(CurrentFileName(), name);
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
  EXPECT_EQ(Services.Files->Tried.front(), F::Rtf);
  EXPECT_EQ(Services.Files->Tried.back(), F::OpenXml);
}

// The editor opens other programs' RTF as RTF, not as its source: after a byte-order mark,
// a line break or a blank, or with the keyword capitalized.
TEST_F(InnerDocumentServerFiles, AnRtfFileAfterAByteOrderMarkOrBlanksOpensAsRtf) {
  // The hex escapes in the first text end at the brace, which is no hex digit; a letter from a to
  // f there would be taken into the last escape.
  const std::string texts[] = {"\xEF\xBB\xBF{\\rtf1\\ansi Hello\\par}", "\r\n{\\rtf1\\ansi Hello\\par}",
                               " {\\rtf1\\ansi Hello\\par}", "{\\Rtf1\\ansi Hello\\par}"};
  // The four texts go one after another into the same file name, so a load must read the file
  // anew. The closing \par adds nothing to the expected text, which is plain "Hello" for each.
  for (const std::string& text : texts) {
    const TdxString name = Folder.File("other.rtf");
    WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
    Server.LoadDocument(name, F::Undefined);
    EXPECT_EQ(Server.GetText(), u"Hello") << text;
    EXPECT_EQ(CurrentFormat(), F::Rtf) << text;
  }
}

// A wrong password raises the package's error; a password not given, the silent abort. Either
// ends the load at the package's own reader and leaves the document as it was.
TEST_F(InnerDocumentServerFiles, AWrongPasswordOrNoneEndsTheLoadAndTriesNoOtherFormat) {
  // Both rounds write "wrong" into the password; what differs is the returned flag. With true the
  // password is tested and found incorrect, with false the string is ignored and the load is
  // aborted.
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given ? "wrong password" : "none given");
    OpenEditedDocument();
    Model().SetOnEncryptionPasswordQuery([given](void*, TdxString& APassword) {
      APassword = u"wrong";
      return given;
    });
    const std::u16string message =
        MessageOf([&] { Server.LoadDocument(TdxString((DataPath() / "encrypted/standard-solrcell.docx").u16string())); });
    EXPECT_EQ(message, given ? u"The password you supplied is not correct." : u"Operation aborted");
    // A single entry shows that the failure wasn't taken as a sign of a wrong format. Trying
    // further readers would replace the message about the password with an unrelated one.
    EXPECT_EQ(Services.Files->Tried, (std::vector<F>{F::OpenXml}));
    EXPECT_EQ(Server.GetText(), u"edited");
    EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
    // The password from the query must not reach the document's own properties when the load
    // fails.
    EXPECT_EQ(Password(), u"kept");
  }
}

// The counterpart of the failing case: the password given by the query ends up in the document's
// encryption properties once the load succeeds.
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

// Starts from a document that already has a name, since with an empty one a kept name could not be
// told from a cleared one. LoadDocument, by contrast, replaces the current name with that of the
// loaded file.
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
  // Text, not a package: a package's own reader alone says why it is refused.
  const TdxString other = Folder.File("other.docx");
  WriteFile(other, DocumentBytes(u"other", F::Rtf));
  // Set only now, because OpenEditedDocument loads a file itself and would be refused too.
  Services.Files->RefuseAll = true;
  const std::u16string message = MessageOf([&] { Server.LoadDocument(other); });
  ASSERT_FALSE(Services.Files->Tried.empty());
  // A refusing reader raises "reader " and the digit of its format. Rtf has the number 2, so if it
  // were tried last the message would be "reader 2". The sum with '0' gives a digit only for
  // format numbers from 0 to 9. The assertion before this line keeps back() from being called on
  // an empty list.
  EXPECT_EQ(message, u"reader " + std::u16string(1, static_cast<char16_t>(u'0' + static_cast<int>(Services.Files->Tried.back()))));
  // More than one try is needed for the message check to mean anything: with a single reader, the
  // first error and the last would be the same.
  EXPECT_GT(Services.Files->Tried.size(), 1u);
  EXPECT_EQ(Server.GetText(), u"edited");
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
  EXPECT_EQ(CurrentFormat(), F::Rtf);
  EXPECT_EQ(Password(), u"kept");
  EXPECT_TRUE(Server.GetModified());
}

// With an undefined format and an empty name, the bytes are all the server has to recognize the
// format by.
TEST_F(InnerDocumentServerFiles, AStreamLoadsInTheFormatItsContentShows) {
  const std::vector<uint8_t> bytes = DocumentBytes(u"streamed", F::OpenXml);
  TdxMemoryStream stream(bytes);
  EXPECT_TRUE(Server.LoadDocumentCore(stream, F::Undefined, u""));
  EXPECT_EQ(Server.GetText(), u"streamed");
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
}

// Bytes that begin like a format and break off: each loads in some format or fails
// leaving the document as it was.
TEST_F(InnerDocumentServerFiles, BrokenStreamsLoadSomehowOrChangeNothing) {
  // Inputs with zero bytes carry an explicit length, since a string built from the bare literal
  // would end at the first zero. The RTF text announces 99 binary bytes and ends long before them.
  const std::vector<std::string> inputs{std::string("PK\x03\x04\x14\x00", 6), "{\\rtf1\\bin99 x",
                                        std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00", 9),
                                        "<html><body><table><tr><td>", std::string(3, '\0')};
  // Five formats times five inputs make 25 loads. A wrongly stated format has to be survived as
  // well as a broken content.
  for (const F format : {F::Undefined, F::Rtf, F::OpenXml, F::Doc, F::Html}) {
    for (const std::string& input : inputs) {
      // Opened again for each load, because the one before may have succeeded and replaced the
      // text, the format and the modified flag.
      OpenEditedDocument();
      TdxMemoryStream stream(std::vector<uint8_t>(input.begin(), input.end()));
      // A load that returns is accepted with whatever it read. The state is compared only after an
      // exception, and one not derived from std::exception would fail the test.
      try {
        Server.LoadDocumentCore(stream, format, u"");
      } catch (const std::exception&) {
        EXPECT_EQ(Server.GetText(), u"edited");
        EXPECT_TRUE(Server.GetModified());
        EXPECT_EQ(CurrentFormat(), F::Rtf);
      }
    }
  }
}

// ---- saving ----

TEST_F(InnerDocumentServerFiles, SavingByNameRecordsTheNameAndFormatAfterWriting) {
  const TdxString name = Folder.File("saved.docx");
  Server.SetText(u"to keep");
  Server.SaveDocument(name, F::OpenXml);
  EXPECT_EQ(CurrentFileName(), name);
  EXPECT_EQ(CurrentFormat(), F::OpenXml);
  // Empties the document first, so that the text found after the load can have come only from the
  // file.
  Server.SetText(u"");
  Server.LoadDocument(name);
  EXPECT_EQ(Server.GetText(), u"to keep");
}

// The target is the very file the document was loaded from, so an export that opened it for
// writing before asking would destroy the user's copy. The password set by OpenEditedDocument is
// what makes the document encrypted and brings up the question.
TEST_F(InnerDocumentServerFiles, ARaisingExportLeavesTheOldFileByteForByte) {
  OpenEditedDocument();
  const TdxString name = Folder.File("old.rtf");
  const std::vector<uint8_t> before = ReadFileContents(std::filesystem::path(name));
  // An encrypted document saved as plain text asks first; the answer no aborts the export.
  Services.Dialogs->YesNoAnswers = {false};
  EXPECT_THROW(Server.SaveDocument(name, F::PlainText), EPlatformAbort);
  EXPECT_EQ(ReadFileContents(std::filesystem::path(name)), before);
  // Still Rtf and not PlainText: a save that was aborted must not change the recorded format.
  EXPECT_EQ(CurrentFormat(), F::Rtf);
}

TEST_F(InnerDocumentServerFiles, WithoutTheExportServiceSavingRaises) {
  // The service is removed by its concrete class, while the expected message names the interface
  // that the server looks up.
  Server.RemoveService(typeid(TdxDocumentExportManagerService));
  TdxMemoryStream stream;
  EXPECT_EQ(MessageOf([&] { Server.SaveDocument(stream, F::Rtf); }),
            u"Could not find service: IdxDocumentExportManagerService");
}

// ---- mail merge ----

TEST_F(InnerDocumentServerFiles, AMergeIntoAStreamLeavesThisDocumentAndLibreOfficeReadsEveryRecord) {
  // Without an installed converter this test fails; it is not skipped.
  ASSERT_TRUE(TOfficeConversion::Available());
  OpenEditedDocument();
  Server.SetText(u"");
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  // Clearing the flag after the field is built lets the later check tell a change made by the
  // merge from one made by this setup.
  Server.SetModified(false);
  const TdxString text = Server.GetText();
  TdxMemoryStream merged;
  Server.MailMerge(merged, F::OpenXml);
  EXPECT_EQ(Server.GetText(), text);
  EXPECT_EQ(CurrentFileName(), Folder.File("old.rtf"));
  EXPECT_FALSE(Server.GetModified());
  EXPECT_FALSE(People().ControlsDisabled());

  // Kept in a named variable because the string_view passed to the converter only points into it
  // and must stay valid for the whole call.
  const std::vector<uint8_t> bytes = merged.Data();
  const std::vector<uint8_t> converted =
      TOfficeConversion().Convert("merged.docx", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "txt");
  const std::string plain(converted.begin(), converted.end());
  for (const std::u16string& name : Names) EXPECT_NE(plain.find(Utf16ToUtf8(u"Dear " + name + u"!")), std::string::npos) << plain;
}

TEST_F(InnerDocumentServerFiles, AMergeIntoAFileWritesEveryRecord) {
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  const TdxString name = Folder.File("merged.rtf");
  Server.MailMerge(name, F::Rtf);
  // A second server reads the file back, so the names must come from what was written and not from
  // the state of the server that merged.
  TTestInnerDocumentServerOwner owner;
  std::vector<std::string> log;
  TTestInnerDocumentServer reader(owner, log);
  reader.LoadDocument(name);
  for (const std::u16string& person : Names)
    EXPECT_NE(reader.GetText().find(u"Dear " + person + u"!"), std::u16string::npos) << Utf16ToUtf8(reader.GetText());
}

TEST_F(InnerDocumentServerFiles, ARaisingMergeClosesTheTargetsUpdateAndEnablesTheControls) {
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  // The normal service has to go first, so that the merge finds the raising one under the same
  // interface type.
  Model().RemoveService(typeid(IdxMailMergeDataService));
  Model().AddService<IdxMailMergeDataService>(std::make_shared<TRaisingMailMergeDataService>(&Model()));
  TdxDocumentModel target;
  EXPECT_EQ(MessageOf([&] { Server.MailMerge(target); }), u"the data source went away");
  // The caller owns this target, so an update left open by the exception would keep it locked for
  // good. The data source's controls must be released in the same way.
  EXPECT_FALSE(target.GetIsUpdateLocked());
  EXPECT_FALSE(People().ControlsDisabled());
  EXPECT_TRUE(target.DocumentSaveOptions().CurrentFileName().empty());
}

// ---- events ----

// Every event comes from the owner's control; a load that tries formats on a scratch
// model first is announced once, for the document itself.
TEST_F(InnerDocumentServerFiles, LoadsSavesAndMergesRaiseTheServersEvents) {
  std::vector<std::string> seen;
  // Adds a note to the entry when the sender is wrong, so that one comparison of the list covers
  // both the order of the events and where they come from.
  const auto from = [&](void* ASender) { return ASender == Owner.GetControl() ? "" : " from elsewhere"; };
  auto& events = Server.Events;
  events.BeforeImport.Add([&](void* ASender, TdxBeforeImportEventArgs& AArgs) {
    seen.push_back("before import " + std::to_string(static_cast<int>(AArgs.DocumentFormat())) +
                   (AArgs.Options() ? "" : " without options") + from(ASender));
  });
  events.BeforeExport.Add([&](void* ASender, TdxBeforeExportEventArgs& AArgs) {
    seen.push_back("before export " + std::to_string(static_cast<int>(AArgs.Format())) + from(ASender));
  });
  events.AfterExport.Add([&](void* ASender) { seen.push_back(std::string("after export") + from(ASender)); });
  events.MailMergeStarted.Add([&](void* ASender, TdxMailMergeStartedEventArgs&) {
    seen.push_back(std::string("merge started") + from(ASender));
  });
  events.MailMergeRecordStarted.Add([&](void*, TdxMailMergeRecordStartedEventArgs&) { seen.push_back("record"); });
  events.MailMergeRecordFinished.Add([&](void*, TdxMailMergeRecordFinishedEventArgs&) { seen.push_back("done"); });
  events.MailMergeFinished.Add([&](void*, TdxMailMergeFinishedEventArgs&) { seen.push_back("merge finished"); });
  events.MailMergeGetTargetDocument.Add([&](void* ASender, TdxMailMergeGetTargetDocumentEventArgs&) {
    seen.push_back(std::string("target asked") + from(ASender));
  });

  const TdxString name = Folder.File("a.rtf");
  // Written by another server, whose export therefore leaves no entry in the list.
  WriteFile(name, DocumentBytes(u"some text", F::Rtf));
  Server.LoadDocument(name, F::Undefined);
  // The number is the format's enum value: 2 for Rtf here, and 4 for OpenXml in the export below.
  EXPECT_EQ(seen, (std::vector<std::string>{"before import 2"}));
  seen.clear();
  TdxMemoryStream saved;
  Server.SaveDocument(saved, F::OpenXml);
  EXPECT_EQ(seen, (std::vector<std::string>{"before export 4", "after export"}));
  seen.clear();
  BuildField(*Model().GetPieceTable(), u"Dear { MERGEFIELD Name|}!");
  TdxDocumentModel target;
  Server.MailMerge(target);
  // Each of the three records gives a started and finished pair, enclosed by the events of the
  // whole merge. No target is asked for, since the caller passes one.
  EXPECT_EQ(seen, (std::vector<std::string>{"merge started", "record", "done", "record", "done", "record", "done",
                                            "merge finished"}));
  seen.clear();
  TdxMailMergeGetTargetDocumentEventArgs ask;
  // Raised on the model with the model as sender. The handler must still see the owner's control,
  // which shows that the server passes the event on with a sender of its own.
  TdxMailMergeEvents::Of(Model()).OnMailMergeGetTargetDocument().Invoke(&Model(), ask);
  EXPECT_EQ(seen, (std::vector<std::string>{"target asked"}));
}

}  // namespace velmo::test
