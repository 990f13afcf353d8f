/*
 * Exercises pasting, copying, cutting and dropping against a clipboard held in memory. A paste
 * tries the formats on offer in order of preference, and the tests give each format different
 * text, so the resulting story tells which one was used. Formats that throw are added through
 * derived commands to check rollback and the error message. Format registrations, the clipboard
 * and the HTML paste step are state of the whole process, so the fixtures and tests that change
 * them have to put them back. Dropped documents take a further path: the load is queued during the
 * drop and runs only when the control's UI queue is drained.
 */
#include "commands/zaDiveDizu.Commands.Clipboard.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Clipboard.Html.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Clipboard.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace velmo::test {
namespace {

TdxBytes Bytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// Writes each unit low byte first, so "a" becomes 61 00. No byte order mark and no closing zero
// are added; a caller that needs zeros has to have them in the string.
TdxBytes Utf16(const std::u16string& AText) {
  TdxBytes result;
  for (const char16_t unit : AText) {
    result.push_back(static_cast<uint8_t>(unit & 0xFF));
    result.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return result;
}

// ---- the "FileDrop" reader ----

TEST(FileDropListTest, TheReaderStaysWithinTheBlock) {
  // The strings with zeros inside are built with an explicit length, since a plain literal would
  // end at its first zero. The first case counts 18 units: 7, 3 and 7 for the names with their
  // zeros, and 1 for the closing zero.
  const struct {
    const char* Name;
    TdxBytes Data;
    std::vector<TdxString> Expected;
  } cases[] = {
      {"three names and the closing zero", Utf16(std::u16string(u"/a.png\0/b\0/c.txt\0\0", 18)),
       {u"/a.png", u"/b", u"/c.txt"}},
      {"no closing zero", Utf16(std::u16string(u"/a\0/b", 5)), {u"/a", u"/b"}},
      {"an odd last byte", [] {
         // Three units give six bytes, and the added "x" makes seven. The reader must ignore the
         // half unit at the end and still return the name before it.
         TdxBytes data = Utf16(std::u16string(u"/a\0", 3));
         data.push_back('x');
         return data;
       }(),
       {u"/a"}},
      {"empty", {}, {}},
      {"only the closing zero", Utf16(std::u16string(u"\0\0", 2)), {}},
      {"one byte", {0x41}, {}},
  };
  for (const auto& item : cases) EXPECT_EQ(ParseFileDropList(item.Data), item.Expected) << item.Name;
}

// ---- the commands over a clipboard of the process ----

class TClipboardCommandTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // Installs a new memory clipboard for each test, so the tests neither read nor overwrite the
  // clipboard of the desktop.
  TClipboardCommandTest() {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    SetClipboard(std::make_shared<TdxMemoryClipboard>());
    RegisterClipboardCommands(Control);
  }
  ~TClipboardCommandTest() override { SetClipboard(nullptr); }

  // Places the given formats on the clipboard within one open and close pair. Each name is turned
  // into a format identifier and the result is dereferenced unchecked, so only names with a known
  // identifier may be passed. A later call replaces the earlier content, which the test that
  // offers text alone after RTF relies on.
  static void PutOnClipboard(const std::map<TdxString, TdxBytes>& AFormats) {
    IdxClipboard& clipboard = GetClipboard();
    clipboard.Open();
    for (const auto& [name, data] : AFormats)
      clipboard.SetData(*TdxClipboardFormats::Instance().FormatId(name), data);
    clipboard.Close();
  }
  // Runs the paste command directly, because Perform gives no chance to set a format. The cached
  // caret position is invalidated first, so the paste does not start from one computed before the
  // text or selection was changed. Undefined leaves the choice of format to the command.
  void Paste(TzaDiveDizuDocumentFormat AFormat = TzaDiveDizuDocumentFormat::Undefined) {
    View->CaretPosition().Invalidate();
    TdxPasteSelectionCommand command(&Control);
    command.SetFormat(AFormat);
    command.Execute();
  }
  bool PasteEnabled(TzaDiveDizuDocumentFormat AFormat) {
    TdxPasteSelectionCommand command(&Control);
    command.SetFormat(AFormat);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state->GetEnabled();
  }
  bool BoldAt(int32_t APosition) { return CharacterAt(APosition).GetFontBold(); }
};

TEST_F(TClipboardCommandTest, RtfIsPastedBeforeText) {
  SetParagraphs({u"ab"});
  Caret(1);
  // The RTF and the plain text hold different words, so the result shows which was taken, and the
  // bold run shows that its formatting came along.
  PutOnClipboard({{u"Rich Text Format", Bytes("{\\rtf1\\ansi {\\b bold}}")}, {u"UnicodeText", Utf16(u"plain")}});
  Paste();
  EXPECT_EQ(Text(), u"aboldb\r");
  EXPECT_TRUE(BoldAt(1));
  EXPECT_FALSE(BoldAt(0));
}

TEST_F(TClipboardCommandTest, AFormatLeavesOnlyItsOwnCommands) {
  SetParagraphs({u"ab"});
  Caret(1);
  PutOnClipboard({{u"Rich Text Format", Bytes("{\\rtf1\\ansi {\\b bold}}")}, {u"UnicodeText", Utf16(u"plain")}});
  Paste(TzaDiveDizuDocumentFormat::PlainText);
  EXPECT_EQ(Text(), u"aplainb\r");
  EXPECT_FALSE(BoldAt(1));

  // With the text alone on the clipboard, asking for RTF must disable the command even though a
  // paste without a fixed format would still work.
  PutOnClipboard({{u"UnicodeText", Utf16(u"plain")}});
  EXPECT_FALSE(PasteEnabled(TzaDiveDizuDocumentFormat::Rtf));
  EXPECT_TRUE(PasteEnabled(TzaDiveDizuDocumentFormat::PlainText));
  EXPECT_TRUE(PasteEnabled(TzaDiveDizuDocumentFormat::Undefined));
}

TEST_F(TClipboardCommandTest, TwoLinesPastedMidParagraphSplitIt) {
  SetParagraphs({u"abcd"});
  Caret(2);
  // The CR LF pair must count as one paragraph break. The first line joins "ab" and the second
  // joins "cd", which gives "abone" and "twocd".
  PutOnClipboard({{u"UnicodeText", Utf16(u"one\r\ntwo")}});
  Paste();
  EXPECT_EQ(Text(), u"abone\rtwocd\r");
  EXPECT_EQ(Story().GetParagraphCount(), 2);
}

TEST_F(TClipboardCommandTest, OemTextAloneMakesPasteAvailableButInsertsNothing) {
  SetParagraphs({u"ab"});
  Caret(1);
  // OEM text is enough to enable the command, yet no format inserts it. The paste must then end
  // quietly, without an error message.
  PutOnClipboard({{u"OEMText", Bytes("oem")}});
  EXPECT_TRUE(PasteEnabled(TzaDiveDizuDocumentFormat::Undefined));
  Paste();
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_TRUE(Control.Messages.empty());
}

TEST_F(TClipboardCommandTest, AnEmptyClipboardDisablesPaste) {
  SetParagraphs({u"ab"});
  PutOnClipboard({});
  EXPECT_FALSE(PasteEnabled(TzaDiveDizuDocumentFormat::Undefined));
}

TEST_F(TClipboardCommandTest, PasteReplacesTheSelectionAndUndoesInOneStep) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  PutOnClipboard({{u"UnicodeText", Utf16(u"XY")}});
  Paste();
  EXPECT_EQ(Text(), u"aXYd\r");
  // Removing "bc" and inserting "XY" must form one undo step; if they were separate, a single undo
  // would leave "ad".
  Undo();
  EXPECT_EQ(Text(), u"abcd\r");
}

// A format that inserts and then fails.
class TFailingPasteCommand : public TdxPastePlainTextCommand {
public:
  using TdxPastePlainTextCommand::TdxPastePlainTextCommand;
  const TdxControlCommandClass& GetCommandClass() const override {
    return TdxControlCommandClass::Of<TFailingPasteCommand>();
  }
  // Claims data whatever the clipboard holds, so this format is sure to be tried.
  bool IsDataAvailable() override { return true; }
  // Text goes in before the exception is thrown, so a missing rollback would leave "half" in the
  // document.
  void ModifyModel() override {
    GetActivePieceTable()->InsertPlainText(GetDocumentModel()->GetSelection()->GetEnd(), u"half");
    throw EPlatformException(u"the reader gave up");
  }
};

class TPasteWithFailingFirstFormat : public TdxPasteSelectionCoreCommand {
public:
  TPasteWithFailingFirstFormat(IzaDiveDizuControl* AControl, bool AWithText)
      : TdxPasteSelectionCoreCommand(AControl, std::make_shared<TdxClipboardPasteSource>()), FWithText(AWithText) {}

protected:
  // The order of the calls is the order of the attempts: the failing format comes first, and plain
  // text follows only on request, as the format that rescues the paste.
  void CreatePasteCommands() override {
    AddCommand(&TdxControlCommandClass::Of<TFailingPasteCommand>());
    if (FWithText) AddCommand(&TdxControlCommandClass::Of<TdxPastePlainTextCommand>());
  }

private:
  bool FWithText;
};

class TPasteWithFailingFormats : public TdxPasteSelectionCommand {
public:
  TPasteWithFailingFormats(IzaDiveDizuControl* AControl, bool AWithText)
      : TdxPasteSelectionCommand(AControl), FWithText(AWithText) {}
  // Replaces the inner command that picks the formats, while the outer paste command keeps its own
  // handling of the selection, the history and errors.
  std::unique_ptr<TdxCommand> CreateInsertObjectCommand() override {
    return std::make_unique<TPasteWithFailingFirstFormat>(DiveDizuControl(), FWithText);
  }

private:
  bool FWithText;
};

TEST_F(TClipboardCommandTest, AFailedFormatIsRolledBackBeforeTheNextIsTried) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  PutOnClipboard({{u"UnicodeText", Utf16(u"XY")}});
  View->CaretPosition().Invalidate();
  TPasteWithFailingFormats(&Control, true).Execute();
  // "half" must be gone before the text is inserted, and "bc" must have been replaced only once. A
  // format that fails ahead of a successful one is not reported to the user.
  EXPECT_EQ(Text(), u"aXYd\r");
  EXPECT_TRUE(Control.Messages.empty()) << (Control.Messages.empty() ? "" : Utf16ToUtf8(Control.Messages[0].second));
  Undo();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TClipboardCommandTest, WhenEveryFormatFailsTheSelectionComesBackAndTheErrorIsShown) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  // Recorded so the check below can show that a paste that failed completely adds no history entry
  // the user could undo.
  const int32_t historyCount = Model().History()->GetCount();
  View->CaretPosition().Invalidate();
  TPasteWithFailingFormats(&Control, false).Execute();
  EXPECT_EQ(Text(), u"abcd\r");
  EXPECT_EQ(Selection().GetStart(), 1);
  EXPECT_EQ(Selection().GetEnd(), 3);
  EXPECT_EQ(Model().History()->GetCount(), historyCount);
  ASSERT_EQ(Control.Messages.size(), 1u);
  EXPECT_EQ(Control.Messages[0].first, TTestMessageKind::Error);
  EXPECT_EQ(Control.Messages[0].second, u"the reader gave up");
  EXPECT_TRUE(NothingUpdateLocked());
}

// ---- copy and cut ----

TEST_F(TClipboardCommandTest, CopyIsEnabledInAReadOnlyControlAndCutIsNot) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  // Copying does not change the document, so it stays available when the control is read-only;
  // cutting does change it. With the caret alone there is nothing to copy, and the command is
  // disabled.
  Control.SetReadOnly(true);
  EXPECT_TRUE(StateOf<TdxCopySelectionCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxCutSelectionCommand>()->GetEnabled());
  Control.SetReadOnly(false);
  EXPECT_TRUE(StateOf<TdxCutSelectionCommand>()->GetEnabled());
  Caret(1);
  EXPECT_FALSE(StateOf<TdxCopySelectionCommand>()->GetEnabled());
}

TEST_F(TClipboardCommandTest, CopyPutsTheSelectionOnTheClipboard) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  Perform<TdxCopySelectionCommand>();
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"bc");
  EXPECT_FALSE(TdxClipboard::GetRtf().empty());
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TClipboardCommandTest, CutCopiesAndDeletes) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  Perform<TdxCutSelectionCommand>();
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"bc");
  EXPECT_EQ(Text(), u"ad\r");
  // Pasting at the place of the cut must rebuild the original text, which shows that the clipboard
  // received what was deleted.
  Caret(1);
  Paste();
  EXPECT_EQ(Text(), u"abcd\r");
}

TEST_F(TClipboardCommandTest, CutKeepsTheSelectionWhenTheCopyPutNothingOnTheClipboard) {
  SetParagraphs({u"abcd"});
  Select(1, 3);
  // Without the RTF exporter and the plain text formats the copy has nothing to write. Deleting
  // anyway would lose the user's text, so the cut has to leave it in place.
  UnregisterRtfExportFormat();
  UnregisterPlainTextFormats();
  Perform<TdxCutSelectionCommand>();
  // Registered again before the checks, because the registrations are shared by the process and
  // later tests depend on them.
  RegisterRtfFormats();
  RegisterPlainTextFormats();
  EXPECT_EQ(Text(), u"abcd\r");
  EXPECT_FALSE(TdxClipboard::ContainsData(u"UnicodeText"));
}

// ---- HTML ----

class THtmlPasteCommandTest : public TClipboardCommandTest {
protected:
  // The base constructor has registered the other formats by the time this runs, and the matching
  // destructor removes the HTML step before the base takes the clipboard away.
  THtmlPasteCommandTest() { InstallHtmlPasteCommand(); }
  ~THtmlPasteCommandTest() override { UninstallHtmlPasteCommand(); }
};

TEST_F(THtmlPasteCommandTest, TheCommandCarriesItsTexts) {
  EXPECT_EQ(TdxPasteHtmlTextCommand::GetMenuCaption(), u"HTML Format");
  EXPECT_EQ(TdxPasteHtmlTextCommand::GetDescription(), u"Inserts the contents of the Clipboard as HTML format.");
}

TEST_F(THtmlPasteCommandTest, HtmlIsOfferedAfterRtfAndFirstForABrowsersData) {
  SetParagraphs({u"ab"});
  // The fragment comments mark the part to insert, so only "web" arrives in the story, in bold.
  const TdxBytes html = Bytes("<html><body><!--StartFragment--><b>web</b><!--EndFragment--></body></html>");
  PutOnClipboard({{u"HTML Format", html}, {u"UnicodeText", Utf16(u"plain")}});
  Caret(1);
  Paste();
  EXPECT_EQ(Text(), u"awebb\r");
  EXPECT_TRUE(BoldAt(1));

  Clear();
  SetParagraphs({u"ab"});
  PutOnClipboard({{u"HTML Format", html}, {u"Rich Text Format", Bytes("{\\rtf1\\ansi rtf}")}});
  Caret(1);
  Paste();
  EXPECT_EQ(Text(), u"artfb\r");

  Clear();
  SetParagraphs({u"ab"});
  // The same HTML and RTF as in the round before, which pasted the RTF. Only the added source
  // address differs, and it moves HTML to the front.
  PutOnClipboard({{u"HTML Format", html},
                  {u"Rich Text Format", Bytes("{\\rtf1\\ansi rtf}")},
                  {u"msSourceUrl", Utf16(u"https://example.org/")}});
  Caret(1);
  Paste();
  EXPECT_EQ(Text(), u"awebb\r");
}

TEST_F(THtmlPasteCommandTest, WithoutTheInstallationPasteHasNoHtmlStep) {
  UninstallHtmlPasteCommand();
  SetParagraphs({u"ab"});
  PutOnClipboard({{u"HTML Format", Bytes("<b>web</b>")}});
  EXPECT_FALSE(PasteEnabled(TzaDiveDizuDocumentFormat::Undefined));
  // Installed again so that the destructor's uninstall has a counterpart, and to show that the
  // same clipboard content becomes pasteable.
  InstallHtmlPasteCommand();
  EXPECT_TRUE(PasteEnabled(TzaDiveDizuDocumentFormat::Html));
}

// ---- a dropped document ----

class TDropControl : public TTestDiveDizuControl {
public:
  // Plays the user's reply to the question about unsaved changes. An unmodified document may be
  // closed whatever Answer says, but the call is counted in both cases.
  bool CanCloseExistingDocument() override {
    ++Questions;
    return !GetModified() || Answer;
  }
  // Notes whether an update or transaction is still open before it loads. Loads is raised only
  // after the load returns, so an attempt that throws is not counted.
  void LoadDocument(const TdxString& AFileName) override {
    LoadedInsideUpdate = GetDocumentModel()->GetIsUpdateLocked() || GetDocumentModel()->History()->TransactionLevel() > 0;
    GetDocumentModel()->LoadDocumentFile(AFileName);
    ++Loads;
  }
  bool Answer = true;
  int32_t Questions = 0;
  int32_t Loads = 0;
  bool LoadedInsideUpdate = false;
};

class TDropCommandTest : public ::testing::Test {
protected:
  TDropCommandTest() {
    RegisterPlainTextFormats();
    Control.SetActiveView(View.get());
    FillWithParagraphs(*Control.GetDocumentModel()->GetPieceTable(), {u"old"});
    // Marked as modified so that Answer decides; on an unmodified document a refusal would have no
    // effect.
    Control.GetDocumentModel()->SetModified(true);
  }
  ~TDropCommandTest() override {
    Control.SetActiveView(nullptr);
    std::filesystem::remove(File);
  }
  // Builds the block that the FileDrop reader expects, each name closed by a zero and the list by
  // one more, and runs the drop to its end. The load is still waiting in the UI queue on return,
  // so tests call DrainUIQueue to let it happen.
  void Drop(const std::vector<std::u16string>& ANames) {
    std::u16string list;
    for (const std::u16string& name : ANames) list += name + u'\0';
    list += u'\0';
    auto data = std::make_shared<TdxDragAndDropDataObject>();
    data->SetData(u"FileDrop", Utf16(list));
    // As a drop runs it: inside a transaction of its own.
    TdxCustomTransactedMultiCommand transacted(&Control, [&] {
      // A lambda called on the spot builds the collection, because the commands are held by
      // unique_ptr and cannot be copied out of an initializer list.
      TdxCommandCollection commands;
      commands.push_back(std::make_unique<TdxPasteDataObjectCoreCommand>(&Control, data));
      return commands;
    }(), TdxMultiCommandExecutionMode::ExecuteAllAvailable, TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable);
    transacted.Execute();
  }
  std::u16string Text() { return StoryText(*Control.GetDocumentModel()->GetPieceTable()); }

  // Has to stay ahead of View, which is created from it. Members are destroyed in reverse order,
  // so the view goes first, after the destructor has detached it.
  TDropControl Control;
  std::unique_ptr<TTestDiveDizuView> View = TzaDiveDizuView::Create<TTestDiveDizuView>(Control);
  // One file per process: CTest runs this fixture's tests side by side.
  std::filesystem::path File =
      std::filesystem::temp_directory_path() / ("velmo-dropped-document-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(TDropCommandTest, ADroppedDocumentLoadsAfterThePasteAndItsQuestion) {
  std::ofstream(File) << "new text";
  Drop({File.u16string()});
  // Nothing may load during the drop itself, since its transaction is still open at that time;
  // replacing the document has to wait for the queue.
  EXPECT_EQ(Control.Loads, 0);
  Control.DrainUIQueue();
  EXPECT_EQ(Control.Questions, 1);
  ASSERT_EQ(Control.Loads, 1);
  EXPECT_FALSE(Control.LoadedInsideUpdate);
  EXPECT_EQ(Text(), u"new text\r");
}

TEST_F(TDropCommandTest, ARefusedQuestionKeepsTheDocument) {
  std::ofstream(File) << "new text";
  Control.Answer = false;
  Drop({File.u16string()});
  Control.DrainUIQueue();
  EXPECT_EQ(Control.Questions, 1);
  EXPECT_EQ(Control.Loads, 0);
  EXPECT_EQ(Text(), u"old\r");
  EXPECT_TRUE(Control.GetModified());
}

TEST_F(TDropCommandTest, AFailedLoadKeepsTheDocumentAndShowsTheReadersMessage) {
  std::ofstream(File) << "new text";
  Drop({File.u16string()});
  // The file exists during the drop and is gone when the queued load runs, so the failure comes
  // from the reader. The old text and the modified flag must survive it.
  std::filesystem::remove(File);
  Control.DrainUIQueue();
  EXPECT_EQ(Text(), u"old\r");
  EXPECT_TRUE(Control.GetModified());
  ASSERT_EQ(Control.Messages.size(), 1u);
  EXPECT_EQ(Control.Messages[0].first, TTestMessageKind::Error);
  EXPECT_FALSE(Control.Messages[0].second.empty());
}

TEST_F(TDropCommandTest, TwoDocumentsAreNotOpened) {
  std::ofstream(File) << "new text";
  // Naming the same file twice is enough to make a list of two. No document is opened then, and
  // the user is not asked about closing the current one.
  Drop({File.u16string(), File.u16string()});
  Control.DrainUIQueue();
  EXPECT_EQ(Control.Questions, 0);
  EXPECT_EQ(Text(), u"old\r");
}

}  // namespace
}  // namespace velmo::test
