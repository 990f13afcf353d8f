/*
 * Tests the native document as a whole: setting and loading text, default formatting, selection,
 * stories, protection, saving, mail merge and a save-and-load round trip. Doc() creates the
 * document over the fixture's server on first use, while Text(), Selection() and Model() look at
 * the same content from the model's side. Wrappers handed out earlier are kept over a change of
 * content to see that they raise instead of reading something else. Where a second document is
 * needed, it gets a server of its own, so the two share no model.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Stream.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace velmo::test;

namespace {

class NativeDocument : public TApiTest {
protected:
  // Before the server is built: its export service lists the formats registered then.
  static void SetUpTestSuite() {
    // The test runner calls this once per suite, and the round-trip suite below inherits it, so
    // registering a format twice in one process has to be harmless.
    RegisterRtfExportFormat();
    RegisterOpenXmlExportFormat();
  }
  ~NativeDocument() override {
    // The error code keeps a failed removal from throwing out of the destructor. A folder that was
    // never created is no error.
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
  }

  TdxNativeDocument& Doc() {
    // Created on first use and then kept. After FDoc has been reset, another call would build a
    // new document over the same server.
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  std::string FilePath(const std::string& AName) {
    // The folder is made on demand, so tests that touch no file leave nothing on disk. The file
    // itself is not created here.
    std::filesystem::create_directories(FFolder);
    return (FFolder / AName).string();
  }
  static std::string ReadAll(const std::string& AFileName) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, without an error.
    std::ifstream file(AFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  const TdxSelection& Selection() { return *Model().GetSelection(); }

  // As a member of the derived fixture it is released before the base fixture, and so before the
  // server it was created over.
  TdxReference<TdxNativeDocument> FDoc;
  // Processes side by side may place their fixtures at one address: the process id tells them apart.
  std::filesystem::path FFolder = std::filesystem::temp_directory_path() /
                                  ("velmo-api-doc-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(reinterpret_cast<uintptr_t>(this)));
};

TEST_F(NativeDocument, SetTextLeavesOnlyTheNewParagraphsAndDetachesTheOldOnes) {
  Doc().SetText(u"one\r\ntwo\r\nthree");
  TdxApiRef<IzaDiveDizuParagraph> old = Doc().GetParagraphs()->GetItem(1);
  Doc().SetText(u"alpha\r\nbeta");
  ASSERT_EQ(Doc().GetParagraphs()->GetCount(), 2);
  // The range of the last paragraph includes the final mark, yet the text read for it ends at
  // "beta".
  EXPECT_EQ(Doc().GetText(Doc().GetParagraphs()->GetItem(1)->GetRange().Get()), u"beta");
  // The new text has a paragraph at index 1 as well, but the old wrapper must not be carried over
  // to it: it belonged to "two".
  EXPECT_EQ(MessageOf([&] { old->GetAlignment(); }), u"Error: using deleted paragraph");
  EXPECT_EQ(MessageOf([&] { old->GetRange(); }), u"Error: using deleted paragraph");
}

TEST_F(NativeDocument, TheDefaultFormattingIsOneObjectEachThatRefusesAReset) {
  // Equal references mean that repeated calls hand out the same object, so a caller may compare or
  // keep it.
  EXPECT_EQ(Doc().GetDefaultCharacterProperties(), Doc().GetDefaultCharacterProperties());
  EXPECT_EQ(Doc().GetDefaultParagraphProperties(), Doc().GetDefaultParagraphProperties());
  EXPECT_EQ(Doc().GetDefaultTableProperties(), Doc().GetDefaultTableProperties());
  const std::u16string refused = u"Can not reset default style settings.";
  EXPECT_EQ(MessageOf([&] { Doc().GetDefaultCharacterProperties()->Reset(); }), refused);
  EXPECT_EQ(MessageOf([&] { Doc().GetDefaultParagraphProperties()->Reset(); }), refused);
  EXPECT_EQ(MessageOf([&] { Doc().GetDefaultTableProperties()->Reset(); }), refused);
  Doc().GetDefaultCharacterProperties()->SetFontSize(13.0f);
  // The model keeps twice the size, 2 * 13 = 26, and the change made through the wrapper has
  // reached it.
  EXPECT_EQ(Doc().GetDocumentModel()->GetDefaultCharacterProperties()->GetDoubleFontSize(), 26);
}

TEST_F(NativeDocument, LoadDetachesTheWrappersHandedOutBefore) {
  Doc().SetText(u"first\r\nsecond");
  TdxApiRef<IzaDiveDizuParagraph> old = Doc().GetParagraphs()->GetItem(0);
  const std::string rtf = "{\\rtf1 loaded}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  Doc().LoadDocument(stream, TzaDiveDizuDocumentFormat::Rtf);
  EXPECT_EQ(Text(), u"loaded\r");
  EXPECT_EQ(Doc().GetParagraphs()->GetCount(), 1);
  // The loaded document has a paragraph 0 too, so an answer instead of the error would mean the
  // wrapper had silently moved to other content.
  EXPECT_EQ(MessageOf([&] { old->GetAlignment(); }), u"Error: using deleted paragraph");
}

TEST_F(NativeDocument, AWrapperOutlivingItsDocumentRaises) {
  Doc().SetText(u"text");
  TdxApiRef<IzaDiveDizuParagraph> old = Doc().GetParagraphs()->GetItem(0);
  // The test still holds the paragraph, so the wrapper lives on. It has to know that its document
  // is gone and raise the same error as for a deleted paragraph.
  FDoc.Reset();
  EXPECT_EQ(MessageOf([&] { old->GetRange(); }), u"Error: using deleted paragraph");
}

TEST_F(NativeDocument, CaretPastTheEndGoesToTheFinalMark) {
  Doc().SetText(u"abc");
  Doc().SetCaretPosition(Doc().CreatePosition(40).Get());
  // The caret is a selection whose start and end coincide. "abc" fills 0 to 2, so position 40
  // comes down to the mark at 3.
  EXPECT_EQ(Selection().GetStart(), 3);
  EXPECT_EQ(Selection().GetEnd(), 3);
  EXPECT_EQ(Doc().GetCaretPosition()->GetLogPosition(), 3);
}

TEST_F(NativeDocument, AReversedRangeSelectsBackwardsAndReadsNormalized) {
  Doc().SetText(u"abcdefgh");
  // A negative length runs backwards: from 6 by -4 gives the end 2.
  const TdxApiRef<IzaDiveDizuDocumentRange> reversed = Doc().CreateRange(6, -4);
  Doc().SetSelection(reversed.Get());
  EXPECT_EQ(Selection().GetStart(), 6);
  EXPECT_EQ(Selection().GetEnd(), 2);
  // The model keeps the direction, 6 to 2, while the API gives the range in ascending order. The
  // caret is at the moving end, 2, and not at the larger position.
  EXPECT_EQ(Bounds(*Doc().GetSelection()), std::make_pair(2, 6));
  EXPECT_EQ(Doc().GetCaretPosition()->GetLogPosition(), 2);
}

TEST_F(NativeDocument, APositionOfAnotherStoryIsRefused) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  // Position 0 exists in the main story as well, so the number alone cannot be refused: the check
  // has to compare the stories.
  EXPECT_EQ(MessageOf([&] { Doc().SetCaretPosition(header->CreatePosition(0).Get()); }),
            u"Error: specified document position or range belongs to other document or subdocument");
}

TEST_F(NativeDocument, TheActiveHeaderIsANewSubDocumentOnEachCall) {
  // While the main story is active, the document returns itself. The cast gives both pointers the
  // same interface type for the comparison.
  EXPECT_EQ(Doc().GetActiveSubDocument().Get(), static_cast<IzaDiveDizuSubDocument*>(&Doc()));
  TdxPieceTable& header = HeaderStory();
  // The header is tied to the first section before it is made active, so that the active story
  // belongs to the section passed with it.
  Model().GetSections()->First()->Headers().SetObjectIndex(TzaDiveDizuHeaderFooterType::Odd, 0);
  Model().SetActivePieceTable(&header, Model().GetSections()->First());
  const TdxApiRef<IzaDiveDizuSubDocument> first = Doc().GetActiveSubDocument();
  // Both references are held at once, so the second object cannot take over the address of the
  // first and pass for it.
  const TdxApiRef<IzaDiveDizuSubDocument> second = Doc().GetActiveSubDocument();
  EXPECT_EQ(first->GetSubDocumentType(), TzaDiveDizuSubDocumentType::Header);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_NE(first.Get(), static_cast<IzaDiveDizuSubDocument*>(&Doc()));
}

TEST_F(NativeDocument, ClipboardAndStoryCommandsWithoutAControlDoNothing) {
  Doc().SetText(u"keep");
  // With everything selected, a Cut that did act would empty the story and be seen in the text
  // check.
  Doc().SelectAll();
  Doc().Copy();
  Doc().Cut();
  Doc().Paste();
  Doc().Paste(TzaDiveDizuDocumentFormat::Rtf);
  Doc().ChangeActiveDocument(CreateSubDocument(HeaderStory()).Get());
  EXPECT_EQ(Text(), u"keep\r");
  EXPECT_EQ(Model().GetActivePieceTable(), &MainStory());
}

TEST_F(NativeDocument, ProtectionAndEncryption) {
  EXPECT_FALSE(Doc().GetIsDocumentProtected());
  Doc().Protect(u"secret");
  EXPECT_TRUE(Doc().GetIsDocumentProtected());
  Doc().Unprotect();
  EXPECT_FALSE(Doc().GetIsDocumentProtected());
  // Protection and encryption are separate: protecting and unprotecting the document has set no
  // encryption password.
  EXPECT_FALSE(Doc().HasEncryptionPassword());
  Doc().SetEncryptionPassword(u"pw");
  EXPECT_TRUE(Doc().HasEncryptionPassword());
}

TEST_F(NativeDocument, NewDocumentIsEmpty) {
  Doc().SetText(u"text");
  EXPECT_FALSE(Doc().GetIsEmpty());
  Doc().CreateNewDocument();
  EXPECT_TRUE(Doc().GetIsEmpty());
  // An empty document still has one paragraph, the one that the final mark makes.
  EXPECT_EQ(Doc().GetParagraphs()->GetCount(), 1);
}

TEST_F(NativeDocument, AFailedSaveLeavesTheFileAsItWas) {
  const std::string path = FilePath("kept.txt");
  // The temporary stream closes at the end of this statement, so the old content is on disk before
  // the save is tried.
  std::ofstream(path, std::ios::binary) << "old content";
  Doc().SetText(u"new");
  // With no format given, the save raises. The target must not have been opened for writing by
  // then, since that alone would empty it.
  EXPECT_ANY_THROW(Doc().SaveDocument(path, TzaDiveDizuDocumentFormat::Undefined));
  EXPECT_EQ(ReadAll(path), "old content");
}

// Without a data source there is no record: the target is emptied, this document stays.
TEST_F(NativeDocument, MailMergeReplacesThePublicTargetDocument) {
  Doc().SetText(u"Dear reader");
  // The owner and the log are declared before the server, and the target document after it, so
  // they are destroyed in the reverse order and nothing outlives what it uses.
  TTestInnerDocumentServerOwner targetOwner;
  std::vector<std::string> targetLog;
  TTestInnerDocumentServer targetServer(targetOwner, targetLog);
  TdxReference<TdxNativeDocument> target = TdxNativeDocument::Create(&targetServer);
  // The target needs text of its own, or an empty result would not show that the merge replaced
  // anything.
  target->SetText(u"overwritten");
  Doc().MailMerge(target.Get());
  EXPECT_EQ(StoryText(*targetServer.GetDocumentModel()->GetPieceTable()), u"\r");
  EXPECT_EQ(Text(), u"Dear reader\r");
  EXPECT_EQ(MessageOf([&] { Doc().MailMerge(nullptr); }).empty(), false);
}

struct TRoundTripCase {
  TzaDiveDizuDocumentFormat Format;
  const char* FileName;
};

// A stable test name for the test runner's listing.
void PrintTo(const TRoundTripCase& ACase, std::ostream* AStream) { *AStream << ACase.FileName; }

// Inherits the folder, the document and the format registration of the plain fixture, and adds the
// case as parameter.
class NativeDocumentRoundTrip : public NativeDocument, public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(NativeDocumentRoundTrip, SavedAndLoadedBackKeepsTextAndFormatting) {
  // The last paragraph has no \par and still gets its mark. Only the second one is bold, so
  // formatting that spread or got lost would show.
  Doc().SetRtfText(u"{\\rtf1\\ansi Plain\\par \\b Bold line}");
  ASSERT_EQ(Text(), u"Plain\rBold line\r");
  const std::string path = FilePath(GetParam().FileName);
  Doc().SaveDocument(path, GetParam().Format);

  TTestInnerDocumentServerOwner otherOwner;
  std::vector<std::string> otherLog;
  TTestInnerDocumentServer otherServer(otherOwner, otherLog);
  TdxReference<TdxNativeDocument> loaded = TdxNativeDocument::Create(&otherServer);
  // Saved with a named format but loaded without one, so the format has to be recognised. The
  // separate server ensures that the content comes from the file.
  loaded->LoadDocument(path, TzaDiveDizuDocumentFormat::Undefined);
  EXPECT_EQ(StoryText(*otherServer.GetDocumentModel()->GetPieceTable()), u"Plain\rBold line\r");
  const TdxPieceTable& story = *otherServer.GetDocumentModel()->GetPieceTable();
  const TdxSimpleParagraph& second = *story.GetParagraphs()->GetItem(1);
  EXPECT_FALSE(story.GetRuns()->GetItem(0)->GetFontBold());
  // The first run of the second paragraph is looked up, because an import may split the text into
  // more runs than one per paragraph.
  EXPECT_TRUE(story.GetRuns()->GetItem(second.GetFirstRunIndex())->GetFontBold());

  // Skipping ends the test here, after the checks on the reloaded document; a failure among those
  // still counts.
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const std::vector<uint8_t> text = TOfficeConversion().Convert(GetParam().FileName, ReadAll(path), "txt");
  const std::string converted(text.begin(), text.end());
  // Searches for the words instead of comparing the whole output, which leaves line ends and other
  // additions of the converter open.
  EXPECT_NE(converted.find("Plain"), std::string::npos) << converted;
  EXPECT_NE(converted.find("Bold line"), std::string::npos) << converted;
}

INSTANTIATE_TEST_SUITE_P(Formats, NativeDocumentRoundTrip,
                         ::testing::Values(TRoundTripCase{TzaDiveDizuDocumentFormat::OpenXml, "round.docx"},
                                           TRoundTripCase{TzaDiveDizuDocumentFormat::Rtf, "round.rtf"}),
                         [](const ::testing::TestParamInfo<TRoundTripCase>& AInfo) {
                           // Test names may hold only letters, digits and underscores, so the file
                           // name with its dot cannot serve here.
                           return std::string(AInfo.param.Format == TzaDiveDizuDocumentFormat::Rtf ? "Rtf" : "Docx");
                         });

}  // namespace
