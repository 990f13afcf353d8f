#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldTypes.h"
#include "formats/core/zaDiveDizu.DocumentFileService.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.ServiceUtils.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using F = TzaDiveDizuDocumentFormat;
using TBytes = std::vector<uint8_t>;

using velmo::test::MessageOf;

TBytes BytesOf(std::string_view AText) { return TBytes(AText.begin(), AText.end()); }

// A compound-file signature with nothing behind it: only the DOC probe accepts it, and
// the DOC reader refuses it.
const std::string BrokenDoc = std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "not a compound file";

// The program's start-up registration, real files in a folder of the test's own.
class DocumentFileTest : public ::testing::Test {
protected:
  DocumentFileTest() {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterDocFormats();
    SetMessageBox(Dialogs);
    fs::create_directories(Folder);
    Model.GetPieceTable()->InsertText(0, u"previous");
    Model.SetDocumentFileName(Path("previous.txt"));
    Model.SetDocumentFormat(F::PlainText);
    Model.DocumentSaveOptions().SetCurrentFileName(Path("previous.txt"));
    Model.DocumentSaveOptions().SetCurrentFormat(F::PlainText);
  }
  ~DocumentFileTest() override {
    fs::remove_all(Folder);
    SetMessageBox(nullptr);
    UnregisterDocFormats();
    UnregisterRtfFormats();
    UnregisterPlainTextFormats();
  }

  std::u16string Path(const char* AName) const { return (Folder / AName).u16string(); }
  std::u16string Write(const char* AName, std::string_view AContent) const {
    std::ofstream(Folder / AName, std::ios::binary) << AContent;
    return Path(AName);
  }
  std::u16string Text() { return Model.InternalAPI()->GetText(); }
  void ExpectPreviousDocument() {
    EXPECT_EQ(Text(), u"previous");
    EXPECT_EQ(Model.DocumentFileName(), Path("previous.txt"));
    EXPECT_EQ(Model.DocumentFormat(), F::PlainText);
    EXPECT_EQ(Model.DocumentSaveOptions().CurrentFileName(), Path("previous.txt"));
    EXPECT_EQ(Model.DocumentSaveOptions().CurrentFormat(), F::PlainText);
  }

  fs::path Folder = fs::temp_directory_path() / ("velmo-document-files-" + std::to_string(getpid()));
  std::shared_ptr<TdxScriptedDialogs> Dialogs = std::make_shared<TdxScriptedDialogs>();
  TdxDocumentModel Model;
};

TEST_F(DocumentFileTest, AFileThatLoadsBecomesCurrent) {
  const struct {
    const char* Name;
    std::string_view Content;
    F Loaded;
    std::u16string Text;
  } cases[] = {
      {"a.txt", "one\r\ntwo", F::PlainText, u"one\r\ntwo"},
      {"b.rtf", "{\\rtf1 x}", F::Rtf, u"x"},
      // RTF that breaks off, named as text, is text
      {"c.txt", "{\\rtf1\\bin9 x}", F::PlainText, u"{\\rtf1\\bin9 x}"},
      // the DOC reader refuses words; no probe accepts them, so they are plain text
      {"c.doc", "just words", F::PlainText, u"just words"},
  };
  int modifiedChanges = 0;
  Model.OnModifiedChanged().Add([&](void*, const TdxEventArgs&) { ++modifiedChanges; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::u16string path = Write(c.Name, c.Content);
    Model.SetModified(true);
    modifiedChanges = 0;
    EXPECT_EQ(Model.LoadDocumentFile(path), c.Loaded);
    EXPECT_EQ(modifiedChanges, 1);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(Model.DocumentFileName(), path);
    EXPECT_EQ(Model.DocumentFormat(), c.Loaded);
    EXPECT_EQ(Model.DocumentSaveOptions().CurrentFileName(), path);
    EXPECT_EQ(Model.DocumentSaveOptions().CurrentFormat(), c.Loaded);
    EXPECT_FALSE(Model.GetModified());
  }
}

TEST_F(DocumentFileTest, TheFieldsALoadUpdatesSeeTheFileBeingLoaded) {
  // Only this model calculates fields, so the other tests' loads stay as they are.
  RegisterBuiltInFieldTypes();
  TdxDocumentModel model;
  TdxServiceUtils::ReplaceService<IdxFieldCalculatorService>(model, std::make_shared<TdxFieldCalculatorService>());
  const std::u16string path = Write("named.rtf", "{\\rtf1 {\\field{\\*\\fldinst FILENAME}{\\fldrslt cached}}}");
  ASSERT_EQ(model.LoadDocumentFile(path), F::Rtf);
  EXPECT_EQ(model.InternalAPI()->GetText(), u"named.rtf");
}

TEST_F(DocumentFileTest, AFileNoFormatReadsFailsWithTheReadersMessageAndNeverBecomesCurrent) {
  // An empty file named as DOC: the DOC reader refuses it and no probe rates an empty stream.
  TdxDocumentModel other;
  TdxMemoryStream nothing;
  const std::u16string readerMessage =
      MessageOf([&] { TdxDocDocumentImporter().LoadDocument(&other, nothing, nullptr); });
  ASSERT_NE(readerMessage, u"<nothing raised>");

  // A handler of the invalid-format event once swallowed the error: the load looked
  // successful, no other format was tried and the empty document took the file's name.
  int reported = 0;
  Model.OnInvalidFormatException().Add([&](void*, const TdxEventArgs&) { ++reported; });
  const std::u16string empty = Write("empty.doc", "");
  EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(empty); }), readerMessage);
  EXPECT_EQ(reported, 0);
  ExpectPreviousDocument();
  EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(Path("missing.txt")); }).substr(0, 16), u"Cannot open file");
  ExpectPreviousDocument();

  // The next save goes to the previous file; the refused one keeps its bytes.
  ASSERT_TRUE(Model.SaveDocumentFile(Model.DocumentSaveOptions().CurrentFileName(), F::PlainText));
  EXPECT_EQ(ReadFileContents(fs::path(empty)), TBytes());
  EXPECT_EQ(ReadFileContents(fs::path(Path("previous.txt"))), BytesOf("\xEF\xBB\xBFprevious"));
}

TEST_F(DocumentFileTest, AContainerTheReaderRefusesIsNeverLoadedAsText) {
  TdxDocumentModel other;
  TdxMemoryStream broken(BytesOf(BrokenDoc));
  const std::u16string docMessage = MessageOf([&] { TdxDocDocumentImporter().LoadDocument(&other, broken, nullptr); });
  ASSERT_NE(docMessage, u"<nothing raised>");
  // Under any name, also one of plain text, the compound file's reader has the last word.
  for (const char* name : {"d.doc", "d.txt", "d.unknown"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(Write(name, BrokenDoc)); }), docMessage);
    ExpectPreviousDocument();
  }
}

// A damaged RTF file once opened as its source, with success.
TEST_F(DocumentFileTest, AnRtfFileTheReaderRefusesIsNeverLoadedAsText) {
  const std::string deep = "{\\rtf1" + std::string(200000, '{');
  for (const char* name : {"r.rtf", "r.doc", "r.unknown"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(Write(name, deep)); }), u"Invalid RTF file");
    ExpectPreviousDocument();
    EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(Write(name, "{\\rtf1\\bin9 x}")); }), u"Unexpected end of file");
    ExpectPreviousDocument();
  }
}

// Files of other programs that open as their source elsewhere: a byte-order mark, a line
// break or a blank before the group, or the keyword capitalized.
TEST_F(DocumentFileTest, AnRtfFileOpensAsRtfAfterAByteOrderMarkOrBlanks) {
  const char* const starts[] = {"\xEF\xBB\xBF{\\rtf1\\ansi Hello\\par}", "\r\n{\\rtf1\\ansi Hello\\par}",
                                " {\\rtf1\\ansi Hello\\par}",
                                "{\\Rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Hello\\par}"};
  for (const char* start : starts)
    for (const char* name : {"r.rtf", "r.doc", "r.unknown"}) {
      SCOPED_TRACE(std::string(name) + ": " + start);
      ASSERT_EQ(MessageOf([&] { Model.LoadDocumentFile(Write(name, start)); }), u"<nothing raised>");
      EXPECT_EQ(Text(), u"Hello");
      EXPECT_EQ(Model.DocumentFormat(), F::Rtf);
    }
}

// Past 64 MB a text file would take more memory to hold and lay out than a desktop has.
TEST_F(DocumentFileTest, ATextFileTooLargeToHoldIsRefusedBeforeItIsRead) {
  const std::u16string path = Write("big.txt", "");
  fs::resize_file(fs::path(path), (std::uintmax_t{64} << 20) + 1);  // sparse: nothing is written
  EXPECT_EQ(MessageOf([&] { Model.LoadDocumentFile(path); }), u"File too large");
  ExpectPreviousDocument();
  fs::resize_file(fs::path(path), 0);
}

// Text that cannot be decoded: the plain-text reader fails inside the model.
class TUndecodable : public TdxEncoding {
public:
  std::string GetBytes(std::u16string_view) const override { return {}; }
  std::u16string GetString(std::string_view) const override { throw EzaDiveDizuException(u"undecodable"); }
  int CodePage() const override { return 65001; }
};

TEST_F(DocumentFileTest, OneLoadInOneFormatRaisesTheReadersErrorPastTheHandlers) {
  // The model's plain-text reading reports a failure to the invalid-format handlers when
  // there are any; a load that the caller may retry in another format must fail instead.
  int reported = 0;
  Model.OnInvalidFormatException().Add([&](void*, const TdxEventArgs&) { ++reported; });
  const TUndecodable undecodable;
  TdxMemoryStream words(BytesOf("words"));
  EXPECT_EQ(MessageOf([&] { Model.LoadDocument(words, F::PlainText, &undecodable, u""); }), u"undecodable");
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(Text(), u"previous");
  EXPECT_EQ(Model.OnInvalidFormatException().Count(), 1u);
  TdxMemoryStream stream(BytesOf(BrokenDoc));
  EXPECT_NE(MessageOf([&] { Model.LoadDocument(stream, F::Doc, nullptr, u""); }), u"<nothing raised>");
  EXPECT_EQ(reported, 0);
  TdxMemoryStream html(BytesOf("<p>x</p>"));
  EXPECT_EQ(MessageOf([&] { Model.LoadDocument(html, F::Html, nullptr, u""); }), u"File format is not supported");
  TdxMemoryStream text(BytesOf("a\nb"));
  EXPECT_TRUE(Model.LoadDocument(text, F::PlainText, nullptr, u""));
  EXPECT_EQ(Text(), u"a\r\nb");
}

TEST_F(DocumentFileTest, ASaveReplacesTheFileOnlyWhenItSucceeded) {
  const std::string old = "an old content much longer than the new one";
  const std::u16string path = Write("save.txt", old);

  EXPECT_EQ(MessageOf([&] { Model.SaveDocumentFile(path, F::Html); }), u"File format is not supported");
  EXPECT_EQ(ReadFileContents(fs::path(path)), BytesOf(old));

  Model.GetEncryptionProperties()->SetPassword(u"secret");
  Dialogs->YesNoAnswers = {false, true};
  EXPECT_THROW(Model.SaveDocumentFile(path, F::PlainText), EPlatformAbort);
  EXPECT_EQ(ReadFileContents(fs::path(path)), BytesOf(old));
  ExpectPreviousDocument();
  ASSERT_EQ(Dialogs->Asked.size(), 1u);
  EXPECT_EQ(Dialogs->Asked[0].second,
            u"This document is password protected. Saving it in a format other than a Word document will result in "
            u"the loss of this protection. Do you want to continue?");

  // Yes: the shorter text leaves nothing of the old one behind.
  EXPECT_TRUE(Model.SaveDocumentFile(path, F::PlainText));
  EXPECT_EQ(ReadFileContents(fs::path(path)), BytesOf("\xEF\xBB\xBFprevious"));
  EXPECT_EQ(Model.DocumentSaveOptions().CurrentFileName(), path);
  EXPECT_FALSE(fs::exists(fs::path(path + u".velmo-saving")));
}

TEST_F(DocumentFileTest, SaveThenLoadGivesTheSameParagraphs) {
  Model.GetPieceTable()->InsertParagraph(Model.GetPieceTable()->GetDocumentEndLogPosition());
  Model.GetPieceTable()->InsertText(Model.GetPieceTable()->GetDocumentEndLogPosition(), u"\u00e4\u20ac \U0001F600");
  const std::u16string path = Path("round.txt");
  ASSERT_TRUE(Model.SaveDocumentFile(path, F::PlainText));
  TdxDocumentModel loaded;
  EXPECT_EQ(loaded.LoadDocumentFile(path), F::PlainText);
  EXPECT_EQ(loaded.InternalAPI()->GetText(), u"previous\r\n\u00e4\u20ac \U0001F600");
  EXPECT_EQ(loaded.GetPieceTable()->GetParagraphs()->GetCount(), 2);
}

TEST_F(DocumentFileTest, TheModelChoosesTheFormatByTheFileNameAmongTheReaders) {
  const struct {
    const char16_t* Name;
    bool Fallback;
    F Format;
  } cases[] = {
      {u"x.doc.RTF", false, F::Rtf},   {u"x.txt", false, F::PlainText}, {u"x.DOC", false, F::Doc},
      {u"x.xyz", false, F::Undefined}, {u"x.xyz", true, F::PlainText},  {u"x", false, F::Undefined},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Model.AutodetectDocumentFormat(c.Name, c.Fallback), c.Format) << Utf16ToUtf8(c.Name);
  Model.DocumentImportOptions().SetFallbackFormat(F::Doc);
  EXPECT_EQ(Model.AutodetectDocumentFormat(u"x.xyz", true), F::Doc);
}

}  // namespace
