/*
 * Drives insertion, appending, replacement and deletion through the document API and checks the
 * result in the model below it. Content is set up with SetText or as RTF, an operation runs
 * through Document(), and then Text(), Bounds() and the runs or paragraphs of MainStory() show
 * what the story holds. A story ends in a paragraph mark that these operations keep, which is why
 * the expected texts end in \r. Bounds are start and exclusive end, counted in characters, with a
 * paragraph break as one character. The later tests also walk the undo history to see where one
 * step ends and the next begins.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

class NativeContent : public TApiTest {
protected:
  // The position may lie past the end of the story; it is the operation using it that brings it
  // back into range.
  TdxApiRef<IzaDiveDizuDocumentPosition> At(int32_t ALogPosition) { return Document()->CreatePosition(ALogPosition); }
  const TdxTextRunBase& RunAt(int32_t AIndex) { return *MainStory().GetRuns()->GetItem(AIndex); }
};

// Widens byte by byte without decoding, so the RTF passed in has to be plain ASCII, with other
// characters written as RTF escapes.
std::u16string Rtf(const std::string& AText) { return std::u16string(AText.begin(), AText.end()); }

TEST_F(NativeContent, EmptyTextInsertsNothing) {
  SetText(u"abc");
  // Position 100 is past the final mark at 3, so the insertion point becomes 3. Empty text still
  // gives a range, the empty one (3, 3), rather than a null result.
  const auto range = Document()->InsertText(At(100).Get(), u"");
  EXPECT_EQ(Bounds(*range), std::make_pair(3, 3));
  EXPECT_EQ(Text(), u"abc\r");
}

TEST_F(NativeContent, AppendTextGoesBeforeTheFinalMark) {
  SetText(u"ab");
  const auto range = Document()->AppendText(u"x");
  // In "ab\r" the mark stands at 2. The new character takes that place and pushes the mark to 3,
  // which the exclusive end leaves out of the range.
  EXPECT_EQ(Bounds(*range), std::make_pair(2, 3));
  EXPECT_EQ(Text(), u"abx\r");
}

TEST_F(NativeContent, TextBreaksIntoParagraphsButSingleLineTextDoesNot) {
  struct TCase {
    bool SingleLine;
    int32_t Paragraphs;
    std::u16string Text;
  };
  // InsertText turns the pair \r\n into one paragraph mark, giving two paragraphs. The single-line
  // call keeps both characters as text inside one paragraph.
  const TCase cases[] = {{false, 2, u"a\rb\r"}, {true, 1, u"a\r\nb\r"}};
  for (const TCase& item : cases) {
    // Each case needs an empty document, since text left by the case before would change both the
    // paragraph count and the expected text.
    FDocument.Reset();
    Model().InternalAPI()->CreateNewDocument();
    const auto start = At(0);
    const auto range = item.SingleLine ? Document()->InsertSingleLineText(start.Get(), u"a\r\nb")
                                       : Document()->InsertText(start.Get(), u"a\r\nb");
    EXPECT_EQ(MainStory().GetParagraphCount(), item.Paragraphs);
    EXPECT_EQ(Text(), item.Text);
    // The returned range begins where the text went in. A position at the insertion point, such as
    // start, is itself moved behind the new text, so the range cannot simply share it.
    EXPECT_EQ(range->GetStart()->GetLogPosition(), 0);
  }
  // The model still holds the last case, the single-line one, so this finds both break characters
  // within a single run.
  EXPECT_EQ(MainStory().GetRunText(0), u"a\r\nb");
}

TEST_F(NativeContent, AnRtfStreamAppendedEndsWithItsLastParagraphsFormatting) {
  SetText(u"x");
  // The two paragraphs differ in alignment, so the checks below can tell which source paragraph
  // gave its formatting to which paragraph of the story.
  const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\ql\\f0 one\\par\\pard\\qc\\b two\\par}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  const auto range = Document()->AppendDocumentContent(stream, TzaDiveDizuDocumentFormat::Rtf, {},
                                                       TzaDiveDizuInsertOptions::KeepSourceFormatting);
  EXPECT_EQ(Text(), u"x\rone\rtwo\r");
  // "x\r" fills 0 and 1, so the appended text starts at 2. "one\rtwo" is 7 characters long and
  // ends at 9, where the final mark stands outside the range.
  EXPECT_EQ(Bounds(*range), std::make_pair(2, 9));
  // The story's last paragraph must be centred like the last one of the stream. If it kept the
  // formatting of the old final paragraph, the \qc would be lost.
  const TdxSimpleParagraph& last = *MainStory().GetParagraphs()->Last();
  EXPECT_EQ(last.GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  EXPECT_EQ(MainStory().GetParagraphs()->GetItem(1)->GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
}

// The handlers of the document see a stream inserted into it as an import of their own.
TEST_F(NativeContent, AStreamInsertedRaisesTheBeforeImportOfTheTargetDocument) {
  std::vector<TzaDiveDizuDocumentFormat> modelSaw;
  std::vector<TzaDiveDizuDocumentFormat> serverSaw;
  // Two listeners are attached, one to the model and one to the server, because the event has to
  // reach both. They write to locals of this test and so may run only while it does.
  TdxDocumentFileEvents::Of(Model()).OnBeforeImport().Add(
      [&](void*, TdxBeforeImportEventArgs& AArgs) { modelSaw.push_back(AArgs.DocumentFormat()); });
  FServer.Events.BeforeImport.Add(
      [&](void*, TdxBeforeImportEventArgs& AArgs) { serverSaw.push_back(AArgs.DocumentFormat()); });
  const std::string rtf = "{\\rtf1\\ansi one\\par}";
  TdxMemoryStream stream(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  Document()->AppendDocumentContent(stream, TzaDiveDizuDocumentFormat::Rtf, {},
                                    TzaDiveDizuInsertOptions::KeepSourceFormatting);
  // Comparing whole vectors checks the count as well as the format: an import event raised twice
  // would leave two elements.
  EXPECT_EQ(modelSaw, std::vector<TzaDiveDizuDocumentFormat>{TzaDiveDizuDocumentFormat::Rtf});
  EXPECT_EQ(serverSaw, modelSaw);
}

TEST_F(NativeContent, AFailedAppendLeavesTheStoryUnchanged) {
  SetText(u"x");
  // The bytes begin with the signature of a ZIP package but hold no package behind it, so the
  // import fails on the content and not for want of a known format.
  const std::string damaged = "PK\x03\x04 not a package";
  TdxMemoryStream stream(std::vector<uint8_t>(damaged.begin(), damaged.end()));
  EXPECT_ANY_THROW(Document()->AppendDocumentContent(stream, TzaDiveDizuDocumentFormat::OpenXml, {},
                                                     TzaDiveDizuInsertOptions::MatchDestinationFormatting));
  // The append must not leave even the paragraph break that a successful one puts between the old
  // text and the new.
  EXPECT_EQ(Text(), u"x\r");
}

TEST_F(NativeContent, RtfTextIsInsertedAtThePosition) {
  SetText(u"ad");
  // The RTF has no \par, so its text joins the paragraph it lands in and no mark is added.
  const auto range = Document()->InsertRtfText(At(1).Get(), Rtf("{\\rtf1\\ansi \\b bc}"),
                                               TzaDiveDizuInsertOptions::KeepSourceFormatting);
  EXPECT_EQ(Text(), u"abcd\r");
  EXPECT_EQ(Bounds(*range), std::make_pair(1, 3));
  // The insertion splits the run "ad": run 0 is "a", run 1 the inserted "bc" with the bold of its
  // source, and "d" follows.
  EXPECT_TRUE(RunAt(1).GetFontBold());
}

TEST_F(NativeContent, ReplaceOfTheWholeStoryKeepsTheMark) {
  SetText(u"abc");
  // The result is the change in length. The range covers all four characters, but the final mark
  // is not replaced, so it is 1 - 3 = -2.
  EXPECT_EQ(Document()->Replace(Document()->GetRange().Get(), u"x"), -2);
  EXPECT_EQ(Text(), u"x\r");
}

TEST_F(NativeContent, DeleteOfTheWholeStoryLeavesTheMark) {
  SetText(u"abc\r\ndef");
  Document()->Delete(Document()->GetRange().Get());
  EXPECT_EQ(Text(), u"\r");
  // An empty range in a story that holds nothing but its mark is accepted and changes nothing.
  Document()->Delete(Document()->CreateRange(0, 0).Get());
  EXPECT_EQ(Text(), u"\r");
}

TEST_F(NativeContent, AppendedRangeKeepsEveryMarkAndIsExactlyTheAppendedText) {
  SetText(u"one\r\ntwo");
  struct TCase {
    int32_t Start, Length;
    std::u16string Appended;
  };
  // The cases build on each other, so their order matters. The first appends "on" behind
  // "one\rtwo\r"; the third reads 5 characters from 4, "two\ro", whose last "o" is what the first
  // case appended.
  const TCase cases[] = {{0, 2, u"on"}, {1, 6, u"ne\rtwo"}, {4, 5, u"two\ro"}};
  for (const TCase& item : cases) {
    const std::u16string before = Text();
    const auto range = Document()->AppendDocumentContent(Document()->CreateRange(item.Start, item.Length).Get(),
                                                         TzaDiveDizuInsertOptions::MatchDestinationFormatting);
    const std::u16string after = Text();
    // The former final mark stays as an ordinary paragraph end in front of the copy, and a new
    // final mark closes the story.
    EXPECT_EQ(after, before + item.Appended + u"\r");
    EXPECT_EQ(after.substr(range->GetStart()->GetLogPosition(), range->GetLength()), item.Appended);
  }
}

TEST_F(NativeContent, ACopyOfAnEmptyRangeInsertsNothing) {
  SetText(u"abc");
  const auto range = Document()->InsertDocumentContent(At(1).Get(), Document()->CreateRange(2, 0).Get(),
                                                       TzaDiveDizuInsertOptions::MatchDestinationFormatting);
  // An empty source must not add a paragraph mark either, so the text stays as it was.
  EXPECT_EQ(range->GetLength(), 0);
  EXPECT_EQ(Text(), u"abc\r");
}

TEST_F(NativeContent, InsertParagraphReResolvesAPositionKeptOverAContentReplacement) {
  SetText(u"a\r\nb\r\nc");
  // Position 4 is the "c" in the third paragraph of "a\rb\rc\r". After the replacement there is
  // only one paragraph, so the paragraph found for it earlier no longer exists.
  const auto kept = At(4);
  Model().InternalAPI()->SetText(u"xyz");
  const auto paragraph = Document()->InsertParagraph(kept.Get(), TzaDiveDizuInsertOptions::MatchDestinationFormatting);
  // The insertion lands at the end of the new text: "xyz" keeps its mark, and the paragraph
  // returned is the empty one after it, index 1.
  EXPECT_EQ(Text(), u"xyz\r\r");
  EXPECT_EQ(paragraph->GetIndex(), 1);
}

TEST_F(NativeContent, AppendParagraphGivesTheNewEmptyLastParagraph) {
  SetText(u"ab");
  const auto paragraph = Document()->AppendParagraph();
  EXPECT_EQ(paragraph->GetIndex(), 1);
  EXPECT_EQ(Text(), u"ab\r\r");
  // A paragraph's range includes its mark. "ab\r" takes 0 to 3, so the empty paragraph is just the
  // mark from 3 to 4.
  EXPECT_EQ(Bounds(*paragraph->GetRange()), std::make_pair(3, 4));
}

TEST_F(NativeContent, GetParagraphOfAPosition) {
  SetText(u"ab\r\ncd");
  // In "ab\rcd\r" the second paragraph starts at 3, so position 4 is inside it. Indexes count from
  // zero.
  EXPECT_EQ(Document()->GetParagraph(At(4).Get())->GetIndex(), 1);
  EXPECT_EQ(Document()->GetParagraph(At(0).Get())->GetIndex(), 0);
}

}  // namespace

namespace {

class NativeContentMore : public TApiTest {};

TEST_F(NativeContentMore, SingleLineTextAppendedAndAFileInserted) {
  SetText(u"ab");
  // The tab stays one character of the text, so "c\td" adds three: 2 to 5.
  EXPECT_EQ(Bounds(*Document()->AppendSingleLineText(u"c\td")), std::make_pair(2, 5));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmo-api-insert.rtf";
  {
    std::ofstream out(file, std::ios::binary);
    out << "{\\rtf1\\ansi X\\par}";
  }
  // The format is told by the file.
  const auto range = Document()->InsertDocumentContent(Document()->CreatePosition(1).Get(), file.string(),
                                                       TzaDiveDizuDocumentFormat::Undefined);
  std::filesystem::remove(file);
  EXPECT_EQ(Text(), u"aX\rbc\td\r");
  // The \par of the file comes along, so the range covers "X" and its mark, and "b" starts a new
  // paragraph. This differs from an append, whose range stops before the last mark.
  EXPECT_EQ(Bounds(*range), std::make_pair(1, 3));
  // The file was never created. The call has to raise instead of appending nothing, and the story
  // must stay as it was.
  EXPECT_ANY_THROW(Document()->AppendDocumentContent((file.string() + ".missing"), TzaDiveDizuDocumentFormat::Rtf));
  EXPECT_EQ(Text(), u"aX\rbc\td\r");
}

TEST_F(NativeContentMore, InsertParagraphKeepsOrDropsTheNumbering) {
  struct TCase {
    TzaDiveDizuInsertOptions Options;
    bool Numbered;
  };
  // The source paragraph is numbered. Matching the destination passes the numbering on to the new
  // paragraph, while keeping the source formatting leaves it without.
  const TCase cases[] = {{TzaDiveDizuInsertOptions::KeepSourceFormatting, false},
                         {TzaDiveDizuInsertOptions::MatchDestinationFormatting, true}};
  for (const TCase& item : cases) {
    FDocument.Reset();
    Model().InternalAPI()->SetRtfText(
        u"{\\rtf1\\ansi{\\*\\listtable{\\list\\listid1{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}}}"
        u"{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1 one\\par}");
    // A precondition: if the import had given no list, the case that expects no numbering would
    // pass without testing anything.
    ASSERT_TRUE(MainStory().GetParagraphs()->GetItem(0)->IsInList());
    const auto paragraph = Document()->InsertParagraph(Document()->CreatePosition(3).Get(), item.Options);
    EXPECT_EQ(paragraph->GetIndex(), 1);
    EXPECT_EQ(MainStory().GetParagraphs()->GetItem(1)->IsInList(), item.Numbered);
  }
}

// Each insertion is one undo step, also one that goes on where the one before it ended
// (a date, then a time at the caret); only the caller's own transaction joins them.
TEST_F(NativeContentMore, EachInsertionIsOneUndoStepUnlessTheCallerGroupsThem) {
  // Says what encloses the insertions: nothing, a history transaction around each, a model update
  // around each, or one transaction around both.
  enum class TFrame : uint8_t { None, OwnTransaction, OwnUpdate, OneTransaction };
  struct TCase {
    TFrame Frame;
    std::u16string First;
    std::u16string Second;
    std::vector<std::u16string> AfterEachUndo;
  };
  // AfterEachUndo holds the text after one Undo, then after the next. Two entries mean two steps;
  // the single entry of the last case means that one Undo takes back both insertions.
  const TCase cases[] = {
      {TFrame::None, u"ab", u"cd", {u"ab\r", u"\r"}},
      {TFrame::OwnTransaction, u"21.12.2026", u"17:45:00", {u"21.12.2026\r", u"\r"}},
      {TFrame::OwnUpdate, u"21.12.2026", u"17:45:00", {u"21.12.2026\r", u"\r"}},
      {TFrame::OneTransaction, u"ab", u"cd", {u"\r"}},
  };
  for (const TCase& item : cases) {
    FDocument.Reset();
    Model().InternalAPI()->CreateNewDocument();
    // A new document brings a new history.
    TdxDocumentHistory& history = *Model().History();
    const auto insert = [&](const std::u16string& AText, int32_t AAt) {
      const auto at = Document()->CreatePosition(AAt);
      if (item.Frame == TFrame::OwnTransaction) {
        // The transaction lasts until the end of this block, so the insertion runs nested in it
        // and both end together as one step.
        const TdxHistoryTransaction transaction(&history);
        Document()->InsertText(at.Get(), AText);
      } else if (item.Frame == TFrame::OwnUpdate) {
        InUpdate(Model(), [&] { Document()->InsertText(at.Get(), AText); });
      } else {
        Document()->InsertText(at.Get(), AText);
      }
    };
    const auto both = [&] {
      insert(item.First, 0);
      // The second text starts exactly where the first one ended, at 2 for "ab". That adjacency is
      // what could tempt the history to merge the two steps.
      insert(item.Second, static_cast<int32_t>(item.First.size()));
    };
    if (item.Frame == TFrame::OneTransaction) {
      // It has to close before the undo loop below starts, which the end of this block ensures.
      const TdxHistoryTransaction transaction(&history);
      both();
    } else {
      both();
    }
    EXPECT_EQ(Text(), item.First + item.Second + u"\r");
    for (const std::u16string& expected : item.AfterEachUndo) {
      history.Undo();
      EXPECT_EQ(Text(), expected);
    }
    // Nothing may be left over, so an insertion that recorded an additional step would show up
    // here.
    EXPECT_FALSE(history.GetCanUndo());
  }
}

// Text typed right behind an inserted one is not part of the insertion's step, nor is an
// insertion right behind typed text part of the typing's.
TEST_F(NativeContentMore, TypingBesideAnInsertionIsAStepOfItsOwn) {
  TdxDocumentHistory& history = *Model().History();
  // Stands in for typing: it writes straight to the story within its own transaction, without
  // going through the API document.
  const auto type = [&](int32_t AAt, const std::u16string& AText) {
    const TdxHistoryTransaction transaction(&history);
    MainStory().InsertText(AAt, AText, false);
  };
  // The three texts meet without a gap, at 2 and at 4, so both joints are tested: an insertion
  // behind typing and typing behind an insertion.
  type(0, u"ab");
  Document()->InsertText(Document()->CreatePosition(2).Get(), u"cd");
  type(4, u"ef");
  EXPECT_EQ(Text(), u"abcdef\r");
  for (const std::u16string expected : {u"abcd\r", u"ab\r", u"\r"}) {
    history.Undo();
    EXPECT_EQ(Text(), expected);
  }
}

TEST_F(NativeContentMore, ADeletedRangeBeyondTheEndKeepsTheFinalMark) {
  SetText(u"abc");
  // The range would reach to 101. It is cut off in front of the final mark, so only "bc" goes.
  Document()->Delete(Document()->CreateRange(1, 100).Get());
  EXPECT_EQ(Text(), u"a\r");
}

}  // namespace
