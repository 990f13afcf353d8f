/*
 * Edits a small document model and checks the runs, paragraphs, text buffer and undo history that
 * result. A fresh story holds just its closing paragraph mark, so the expected run lengths end in
 * a 1 for that mark. Edits go through the fixture's update helpers or an explicit BeginUpdate and
 * EndUpdate pair, after which the story is read back as run lengths and raw text. Case tables that
 * need a clean start build their own model for each case, while the others let the cases build on
 * one story. The last group adds a character style and one-letter runs to check how styles, own
 * settings and document defaults combine.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "TestSimpleModelFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The closing paragraph mark counts as a run, so a story with "abc" in one run gives {3, 1}.
std::vector<int32_t> RunLengths(const TdxSimplePieceTable& APieceTable) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < APieceTable.Runs()->GetCount(); ++i) result.push_back(APieceTable.Runs()->GetItem(i)->GetLength());
  return result;
}

// Joins the characters the buffer holds, not the text a run displays: a paragraph mark adds "\r",
// a separator adds "|", and an all-caps run keeps its typed case.
std::u16string StoryText(const TdxSimplePieceTable& APieceTable) {
  std::u16string result;
  for (int32_t i = 0; i < APieceTable.Runs()->GetCount(); ++i) result += APieceTable.GetRunNonEmptyText(i);
  return result;
}

// Adds typing at an input position to the fixture, whose Insert takes a plain log position
// instead.
class SimplePieceTable : public TSimpleModelTest<> {
protected:
  // Each call is an update of its own. The insertion moves APos behind the new text, so repeated
  // calls type onwards, and it uses the formatting APos carries. The final false leaves hidden
  // formatting hidden.
  void Type(TdxInputPosition& APos, const std::u16string& AText) {
    InUpdate([&] { Story().InsertTextCore(APos, AText, false); });
  }
};

}  // namespace

TEST_F(SimplePieceTable, EveryNonTextRunStandsInTheBufferAsItsOwnCharacter) {
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
  TdxSimplePieceTable& story = Story();
  // Takes the paragraph and buffer index from the run it replaces, so the section run stands at
  // the same place in the buffer. It answers 0 because it works on run 0 only.
  auto sectionMark = [&] {
    const TdxRunBase& mark = *story.Runs()->GetItem(0);
    auto run = std::make_unique<TdxSectionRun>(mark.Paragraph(), mark.StartIndex(), 1);
    Model.UnsafeEditor().ReplaceParagraphRunWithSectionRun(story, std::move(run), 0);
    return 0;
  };
  struct TCase {
    TdxRunKind Kind;
    char16_t Character;
    // Inserts a run of the kind at log position 0 and answers its index; none for the
    // kinds that only the full story makes.
    std::function<int32_t()> Insert;
  };
  // The cases share one story and run in this order. Each insertion goes to position 0 and pushes
  // the earlier runs back; the section case replaces the paragraph mark that the case before it
  // left at run 0.
  const std::vector<TCase> cases{
      {TdxRunKind::ParagraphMark, u'\x000D', [&] { return story.InsertParagraphCore(0, 0, false); }},
      {TdxRunKind::SectionMark, u'\x001D', sectionMark},
      {TdxRunKind::InlineObject, u'\xFFFC',
       [&] { return story.InsertInlineImageCore(0, 0, picture, 100, 100, 0, false, false)->GetRunIndex(); }},
      {TdxRunKind::FieldCodeStart, u'{', [&] { return story.InsertFieldCodeStartRunCore(0, 0, false); }},
      {TdxRunKind::FieldCodeEnd, u'}', [&] { return story.InsertFieldCodeEndRunCore(0, 0, false); }},
      {TdxRunKind::FieldResultEnd, u'\x203A', [&] { return story.InsertFieldResultEndRunCore(0, 0, false); }},
      {TdxRunKind::Separator, u'|', [&] { return story.InsertSeparatorTextRunCore(0, 0); }},
      {TdxRunKind::FloatingObjectAnchor, u'\x0008', nullptr},
      {TdxRunKind::LayoutDependentText, u'#', nullptr},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(RunKindCharacter(c.Kind), c.Character) << static_cast<int>(c.Kind);
    // An empty std::function tests as false, so the last two kinds are checked through
    // RunKindCharacter alone.
    if (!c.Insert) continue;
    int32_t runIndex = -1;
    InUpdate([&] { runIndex = c.Insert(); });
    // Goes from the run to its start index and from there to the buffer, so it checks the
    // character that was really stored, not the one the kind promises.
    EXPECT_EQ(story.TextBuffer().GetChar(story.Runs()->GetItem(runIndex)->StartIndex()), c.Character)
        << static_cast<int>(c.Kind);
  }
  EXPECT_EQ(TdxSeparatorTextRun::SeparatorText, u'|');
}

TEST_F(SimplePieceTable, TypingAtSuccessivePositionsMakesOneRunAndOneUndoStep) {
  TdxInputPosition pos(&Story());
  // Three separate updates, yet the text merges into one run and the history keeps a single item.
  for (const char16_t* c : {u"a", u"b", u"c"}) Type(pos, c);
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(StoryText(Story()), u"abc\r");
  EXPECT_EQ(pos.LogPosition(), 3);
  EXPECT_EQ(Model.History()->GetCount(), 1);
  // One undo takes away all three letters, which leaves the mark alone and a paragraph of length
  // 1.
  Model.Undo();
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{1}));
  EXPECT_EQ(Story().GetParagraphs()->First()->Length(), 1);
  Model.Redo();
  EXPECT_EQ(StoryText(Story()), u"abc\r");
}

TEST_F(SimplePieceTable, TypingWithOtherFormattingStartsANewRun) {
  TdxInputPosition pos(&Story());
  Type(pos, u"ab");
  // Changes only what is typed from here on. "ab" keeps its formatting, so "c" cannot merge into
  // it although it follows directly.
  pos.CharacterFormatting().SetFontBold(true);
  Type(pos, u"c");
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{2, 1, 1}));
  EXPECT_TRUE(Story().GetRuns()->GetItem(1)->GetMergedCharacterFormatting().GetFontBold());
}

TEST_F(SimplePieceTable, TypingMidRunGivesHeadNewRunAndTail) {
  TdxInputPosition pos(&Story());
  Type(pos, u"abcd");
  // Position 2 lies inside the run "abcd". Typing there cuts it into "ab" and "cd" with "X"
  // between them, hence 2, 1, 2 and the mark.
  pos.SetLogPosition(2);
  Type(pos, u"X");
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{2, 1, 2, 1}));
  EXPECT_EQ(StoryText(Story()), u"abXcd\r");
  // Position 0 is already the start of "ab", so the new run goes in front and the other lengths
  // stay as they were.
  Insert(0, u"S");
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{1, 2, 1, 2, 1})) << "at a run start nothing splits";
}

// Without something in between, "c" typed behind "ab" would lengthen that run. Each case puts a
// one-character run at position 2 first, so "c" has to start a run: 2, 1, 1 and the mark.
TEST_F(SimplePieceTable, AMarkPictureOrSeparatorResetsMerging) {
  TdxImageCache& images = Model.ImageCache();
  TdxOfficeImage* image = images.FindOrAdd(std::make_unique<TdxOfficeImage>());
  TdxOfficeImageReference reference(&images, image);
  struct TCase {
    const char* Name;
    std::function<void(TdxSimplePieceTable&)> InsertAt2;
    // The character that the inserted run occupies in the text buffer.
    char16_t StandIn;
    std::vector<int32_t> Lengths;
  };
  const std::vector<TCase> cases{
      {"paragraph", [](TdxSimplePieceTable& S) { S.InsertParagraphCore(0, 2, false); }, u'\r', {2, 1, 1, 1}},
      {"picture",
       [&](TdxSimplePieceTable& S) { S.InsertInlineImageCore(0, 2, reference, 50, 60, 0, false, false); }, u'\xFFFC',
       {2, 1, 1, 1}},
      {"separator", [](TdxSimplePieceTable& S) { S.InsertSeparatorTextRunCore(0, 2); }, u'|', {2, 1, 1, 1}},
  };
  for (const TCase& c : cases) {
    TTestSimpleDocumentModel model;
    TdxSimplePieceTable& story = model.Main();
    TdxInputPosition pos(&story);
    auto type = [&](const char16_t* AText) {
      model.BeginUpdate();
      story.InsertTextCore(pos, AText, false);
      model.EndUpdate();
    };
    type(u"ab");
    model.BeginUpdate();
    c.InsertAt2(story);
    model.EndUpdate();
    EXPECT_EQ(story.TextBuffer().GetChar(story.Runs()->GetItem(1)->StartIndex()), c.StandIn) << c.Name;
    // The paragraph has to be looked up again: after the paragraph case, position 3 lies in
    // paragraph 1, while after a picture or separator it is still in paragraph 0.
    pos.SetParagraphIndex(story.FindParagraphIndex(3));
    pos.SetLogPosition(3);
    type(u"c");
    EXPECT_EQ(RunLengths(story), c.Lengths) << c.Name;
  }
}

TEST_F(SimplePieceTable, APictureRunKeepsItsScalesAndImage) {
  TdxOfficeImage* image = Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>());
  TdxOfficeImageReference reference(&Model.ImageCache(), image);
  TdxInlinePictureRun* run = nullptr;
  InUpdate([&] { run = Story().InsertInlineImageCore(0, 0, reference, 50, 60, 0xFF0000FF, false, false); });
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetImage().Image(), image);
  EXPECT_EQ(run->GetScaleX(), 50);
  EXPECT_EQ(run->GetScaleY(), 60);
  EXPECT_EQ(run->GetFillColor(), 0xFF0000FFu);
  // A picture stands for a single buffer character, so its run cannot grow to 2.
  EXPECT_FALSE(run->CanSetLength(2));
}

// The run, its undo item and a redo all refer to this document's cache.
TEST_F(SimplePieceTable, APictureOfAnotherDocumentIsStoredInThisDocumentsCache) {
  // The image starts out in the cache of a second model, and the reference names that cache as its
  // owner.
  TTestSimpleDocumentModel other;
  TdxOfficeImage* foreign = other.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>());
  const TdxOfficeImageReference reference(&other.ImageCache(), foreign);
  InUpdate([&] { Story().InsertInlineImageCore(0, 0, reference, 100, 100, 0, false, false); });
  // The first pass looks at the run as inserted, the second at the run that undo and redo brought
  // back. The run is fetched anew in each pass because undo takes it out of the story.
  for (int i = 0; i < 2; ++i) {
    auto& run = dynamic_cast<TdxInlinePictureRun&>(*Story().GetRuns()->GetItem(0));
    EXPECT_EQ(run.GetImage().Owner(), &Model.ImageCache());
    // The document holds an image object of its own, not a pointer into the other model's cache.
    EXPECT_NE(run.GetImage().Image(), foreign);
    // Still 1 in the second pass, so redo does not store the picture a second time.
    EXPECT_EQ(Model.ImageCache().Count(), 1);
    Model.Undo();
    Model.Redo();
  }
  EXPECT_EQ(other.ImageCache().Count(), 1);
}

TEST_F(SimplePieceTable, ObtainAffectedRunInfoSplitsOnlyWhereARangeCutsARun) {
  struct TCase {
    int32_t Start;
    int32_t Length;
    std::vector<int32_t> Lengths;
    int32_t StartRun;
    int32_t EndRun;
  };
  // In the first case, start 2 cuts "abcdef" into "ab" and "cdef", and the end at 5 cuts that into
  // "cde" and "f". In the last case only the start cuts, since 4 + 2 is already the end of the
  // text.
  const std::vector<TCase> cases{
      {2, 3, {2, 3, 1, 1}, 1, 1},  // inside one run: split twice
      {0, 6, {6, 1}, 0, 0},        // on run boundaries: nothing
      {0, 2, {2, 4, 1}, 0, 0},
      {4, 2, {4, 2, 1}, 1, 1},
  };
  for (const TCase& c : cases) {
    TTestSimpleDocumentModel model;
    model.BeginUpdate();
    model.Main().InsertTextCore(0, 0, false, u"abcdef");
    // Splits the runs as a side effect, so it is called inside the update. Afterwards the range
    // consists of whole runs.
    std::unique_ptr<TdxRunInfo> info = model.Main().ObtainAffectedRunInfo(c.Start, c.Length);
    model.EndUpdate();
    EXPECT_EQ(RunLengths(model.Main()), c.Lengths) << c.Start;
    EXPECT_EQ(info->Start().RunIndex(), c.StartRun) << c.Start;
    // The end names the last run inside the range, not the one behind it: start 2 with length 3
    // covers just run 1, so start and end are equal.
    EXPECT_EQ(info->End().RunIndex(), c.EndRun) << c.Start;
    EXPECT_EQ(info->Start().RunStartLogPosition(), c.Start) << c.Start;
  }
}

TEST_F(SimplePieceTable, TryToJoinRunsJoinsEqualNeighboursButNeverTheParagraphMark) {
  Insert(0, u"abc");
  InUpdate([&] {
    // The last argument is an offset within the run. "abc" becomes "a" and "bc", then run 1
    // becomes "b" and "c".
    Story().SplitTextRun(0, 0, 1);
    Story().SplitTextRun(0, 1, 1);
  });
  ASSERT_EQ(RunLengths(Story()), (std::vector<int32_t>{1, 1, 1, 1}));
  // Length 4 takes in the three letters and the paragraph mark, so the join is offered the mark
  // too and has to leave it out.
  auto info = Story().FindRunInfo(0, 4);
  InUpdate([&] { Story().TryToJoinRuns(*info); });
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{3, 1}));
}

// "abc" "de" ¶: a run that starts at the position is answered as it is.
TEST_F(SimplePieceTable, SplittingAtALogPositionAnswersTheRunThatStartsThere) {
  const struct {
    int32_t LogPosition;
    int32_t RunIndex;
    std::vector<int32_t> Lengths;
  } cases[] = {
      {0, 0, {3, 2, 1}}, {1, 1, {1, 2, 2, 1}}, {3, 1, {3, 2, 1}}, {4, 2, {3, 1, 1, 1}}, {5, 2, {3, 2, 1}},
  };
  // Position 1 falls inside "abc", which becomes "a" and "bc", and the answer is run 1. Position 3
  // is where "de" starts, so nothing splits and the answer is again run 1. Position 5 answers the
  // run of the mark.
  for (const auto& c : cases) {
    TTestSimpleDocumentModel model;
    TdxSimplePieceTable& story = model.Main();
    model.BeginUpdate();
    story.InsertTextCore(0, 0, false, u"abcde");
    story.SplitTextRun(0, 0, 3);
    EXPECT_EQ(story.SplitRunAtLogPosition(0, c.LogPosition), c.RunIndex) << c.LogPosition;
    model.EndUpdate();
    EXPECT_EQ(RunLengths(story), c.Lengths) << c.LogPosition;
  }
}

TEST_F(SimplePieceTable, RunsJoinOnlyWithTheSameFormattingAndContiguousText) {
  Insert(0, u"ab");
  Insert(2, u"cd");  // merges: one run
  Insert(0, u"x");   // its text lies after "abcd" in the buffer
  auto& runs = *Story().GetRuns();
  // "x" stands first in the story but behind "abcd" in the buffer. A run is one stretch of the
  // buffer, so the two cannot be described by a single run.
  EXPECT_FALSE(runs.GetItem(0)->CanJoinWith(runs.GetItem(1)));
  // Cuts "abcd" into "ab" and "cd", two neighbours with the same formatting whose text still lies
  // side by side, which is what a join needs.
  InUpdate([&] { Story().SplitTextRun(0, 1, 2); });
  EXPECT_TRUE(runs.GetItem(1)->CanJoinWith(runs.GetItem(2)));
  // Only the formatting changes here, the text stays contiguous, so this alone makes the next
  // answer false.
  InUpdate([&] { runs.GetItem(2)->GetCharacterProperties()->SetFontItalic(true); });
  EXPECT_FALSE(runs.GetItem(1)->CanJoinWith(runs.GetItem(2)));
  EXPECT_FALSE(runs.GetItem(2)->CanJoinWith(runs.GetItem(3))) << "a paragraph mark never joins";
}

// A separator right behind the text in the buffer, formatted like it, stays a separator.
TEST_F(SimplePieceTable, TextNeverJoinsARunOfAnotherKind) {
  Insert(0, u"ab");
  InUpdate([&] { Story().InsertSeparatorTextRunCore(0, 2); });
  auto& runs = *Story().GetRuns();
  // Makes sure that the separator's character directly follows "ab" in the buffer. Otherwise the
  // refusal below could come from a gap in the text instead of the different kind.
  ASSERT_EQ(runs.GetItem(1)->StartIndex(), runs.GetItem(0)->StartIndex() + 2);
  EXPECT_FALSE(runs.GetItem(0)->CanJoinWith(runs.GetItem(1)));
  auto info = Story().FindRunInfo(0, 3);
  // Asks for the join over both runs, to see that it keeps to CanJoinWith and leaves the separator
  // in place.
  InUpdate([&] { Story().TryToJoinRuns(*info); });
  EXPECT_NE(dynamic_cast<TdxSeparatorTextRun*>(runs.GetItem(1)), nullptr);
}

// Joining would turn the neighbour's text into plain text and lose its kind, so only a
// run of the same kind joins, however contiguous the text.
TEST_F(SimplePieceTable, ATextRunJoinsAContiguousNeighbourOnlyOfItsOwnKind) {
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  // These runs are built by hand and never enter the story. This one covers buffer indexes 0 and
  // 1, and each neighbour starts at 2, so contiguity holds in every pair that begins with it.
  const TdxTextRun text(paragraph, 0, 2);
  const TdxTextRun plain(paragraph, 2, 1);
  const TdxSpecialTextRun special(paragraph, 2, 1);
  TdxSeparatorTextRun separator(paragraph);
  // The separator's constructor takes no start index, so it is set here to make the run contiguous
  // as well.
  separator.SetStartIndex(2);
  EXPECT_TRUE(text.CanJoinWith(&plain));
  EXPECT_FALSE(text.CanJoinWith(&special));
  EXPECT_FALSE(text.CanJoinWith(&separator));
  // The rule holds the other way round too: a special run does not take in plain text.
  EXPECT_FALSE(special.CanJoinWith(&plain));
}

TEST_F(SimplePieceTable, FailuresCarryTheirMessages) {
  struct TCase {
    const char* Name;
    std::function<void()> Action;
    std::u16string Message;
  };
  TdxInputPosition pos(&Story());
  // A run outside the story, needed only as the object on which CanJoinWith is called.
  TdxTextRun loose(Story().GetParagraphs()->First(), 0, 1);
  TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->First();
  // In a fresh story the single paragraph has index 0 and the text is one character long, so log
  // position 1 and paragraph index 1 are already out of range. A null argument is reported as
  // 'nil'.
  const std::vector<TCase> cases{
      {"negative range", [&] { Story().ObtainAffectedRunInfo(-1, 1); }, u"'-1' is not a valid value for 'logPosition'"},
      {"empty text", [&] { Story().InsertTextCore(0, 0, false, std::u16string()); }, u"'' is not a valid value for 'text'"},
      {"typed empty text", [&] { Story().InsertTextCore(pos, u"", false); }, u"'' is not a valid value for 'text'"},
      {"no neighbour", [&] { loose.CanJoinWith(nullptr); }, u"'nil' is not a valid value for 'nextRun'"},
      {"no paragraph to inherit", [&] { paragraph.InheritStyleAndFormattingFrom(nullptr); },
       u"'nil' is not a valid value for 'paragraph'"},
      {"no paragraph to inherit at once", [&] { paragraph.InheritStyleAndFormattingFromCore(nullptr); },
       u"'nil' is not a valid value for 'paragraph'"},
      {"no range to style", [&] { Story().ApplyHyperlinkStyle(nullptr, true); },
       u"'nil' is not a valid value for 'runInfo'"},
      {"past the end", [&] { pos.SetLogPosition(1); }, u"Bad LogPosition"},
      {"no paragraph", [&] { pos.SetParagraphIndex(1); }, u"Bad ParagraphIndex"},
  };
  for (const TCase& c : cases) {
    try {
      c.Action();
      // Reached only when the action returns normally, so a missing exception counts as a failure
      // too.
      ADD_FAILURE() << c.Name;
    } catch (const EPlatformException& E) {
      EXPECT_EQ(E.Message(), c.Message) << c.Name;
    }
  }
  // The rejected calls left the story untouched: it still holds nothing but its mark.
  EXPECT_EQ(StoryText(Story()), u"\r");
}

TEST_F(SimplePieceTable, AnInputPositionStartsAtTheStoryStartWithNothingSet) {
  TdxInputPosition pos(&Story());
  EXPECT_EQ(pos.LogPosition(), 0);
  EXPECT_EQ(pos.ParagraphIndex(), 0);
  EXPECT_EQ(pos.CharacterStyleIndex(), 0);
  // No option is in use, which means that the position sets no formatting of its own yet.
  EXPECT_TRUE(pos.CharacterFormatting().Options().Value().Empty());
  pos.SetLogPosition(0);
  pos.MergedCharacterFormatting().SetFontBold(true);
  // A clone takes the merged formatting along.
  auto copy = pos.Clone();
  EXPECT_TRUE(copy->MergedCharacterFormatting().GetFontBold());
  TdxInputPosition other(&Story());
  // Unlike Clone, this does not carry over the merged formatting, so the bold set on pos does not
  // reach other.
  other.CopyCharacterFormattingFrom(pos);
  EXPECT_FALSE(other.MergedCharacterFormatting().GetFontBold());
}

TEST_F(SimplePieceTable, TheTextRecordBelongsToOneStory) {
  Insert(0, u"ab");
  // Typing in the header comes between two insertions that would otherwise merge, as "c" goes
  // directly behind "ab" with the same formatting.
  Insert(0, u"h", &Model.Header());
  Insert(2, u"c");
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{2, 1, 1})) << "typing resumed in another story starts a run";
}

TEST_F(SimplePieceTable, CopyingTextIntoAHeaderTurnsPageBreaksIntoLineBreaks) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one.
  Insert(0, u"a\x000C" u"b");
  struct TCase {
    TdxSimplePieceTable* Target;
    std::u16string Expected;
  };
  // The header gets a line break (000B) in place of the page break (000C). The main story is then
  // copied into itself, where the break stays and the text appears twice before the mark.
  for (const TCase& c : {TCase{&Model.Header(), u"a\x000B" u"b\r"}, TCase{&Model.Main(), u"a\x000C" u"ba\x000C" u"b\r"}}) {
    TdxCustomDocumentModelCopyManager copyManager(&Story(), c.Target);
    // The copy goes to the manager's target position, so this has to be set before Copy is called.
    copyManager.TargetPosition() = TdxDocumentModelPosition::FromParagraphStart(c.Target, 0);
    TdxTextRunBase* copied = nullptr;
    InUpdate([&] { copied = Story().GetRuns()->GetItem(0)->Copy(copyManager); });
    // Copy answers the new run in the target, not the source run.
    EXPECT_EQ(copied, c.Target->GetRuns()->GetItem(0));
    EXPECT_EQ(StoryText(*c.Target), c.Expected);
  }
}

TEST_F(SimplePieceTable, CopyingASeparatorCompletesWithTheNewRun) {
  InUpdate([&] { Story().InsertSeparatorTextRunCore(0, 0); });
  TdxCustomDocumentModelCopyManager copyManager(&Story(), &Model.Header());
  copyManager.TargetPosition() = TdxDocumentModelPosition::FromParagraphStart(&Model.Header(), 0);
  TdxTextRunBase* copied = nullptr;
  InUpdate([&] { copied = Story().GetRuns()->GetItem(0)->Copy(copyManager); });
  ASSERT_NE(dynamic_cast<TdxSeparatorTextRun*>(copied), nullptr);
  EXPECT_EQ(copied, Model.Header().GetRuns()->GetItem(0));
  // The raw text shows the separator's "|", while GetRunText answers an empty string because a
  // separator has no text to display.
  EXPECT_EQ(StoryText(Model.Header()), u"|\r");
  EXPECT_EQ(Model.Header().GetRunText(0), u"");
}

TEST_F(SimplePieceTable, MarksAreCopiedByTheCopyManagerOnly) {
  TdxCustomDocumentModelCopyManager copyManager(&Story(), &Model.Header());
  // Run 0 of a fresh story is the paragraph mark, which refuses to copy itself.
  EXPECT_THROW(Story().GetRuns()->GetItem(0)->Copy(copyManager), EzaDiveDizuException);
  // A run made only for this check, as it too has no copy of its own. It fails with a different
  // exception type than the mark.
  TdxLineNumberCommonRun lineNumber(Story().GetParagraphs()->First(), 0, 1);
  EXPECT_THROW(lineNumber.Copy(copyManager), TdxNotImplementedException);
  EXPECT_EQ(StoryText(Model.Header()), u"\r");
}

TEST_F(SimplePieceTable, RunKindsAnswerTheirOwnText) {
  Insert(0, u"ab");
  InUpdate([&] { Story().InsertSeparatorTextRunCore(0, 2); });
  const auto& runs = *Story().GetRuns();
  const TdxChunkedStringBuilder& buffer = Story().TextBuffer();
  struct TCase {
    int32_t Run;
    std::u16string Raw;
    std::u16string Text;
    std::u16string Plain;
  };
  // Raw is what the buffer holds, Text is what the run displays and Plain is what it gives as
  // plain text. The paragraph mark differs in all three: "\r", nothing and "\r\n".
  for (const TCase& c : {TCase{0, u"ab", u"ab", u"ab"}, TCase{1, u"|", u"", u""}, TCase{2, u"\r", u"", u"\r\n"}}) {
    EXPECT_EQ(runs.GetItem(c.Run)->GetRawTextFast(buffer), c.Raw) << c.Run;
    EXPECT_EQ(runs.GetItem(c.Run)->GetText(), c.Text) << c.Run;
    EXPECT_EQ(runs.GetItem(c.Run)->GetPlainText(buffer), c.Plain) << c.Run;
    EXPECT_EQ(Story().GetRunTextPart(c.Run, 0, 2), c.Text) << c.Run;
    // A run that displays no text answers the null character instead of failing.
    EXPECT_EQ(Story().GetRunCharacter(c.Run, 0), c.Text.empty() ? u'\0' : c.Text.front()) << c.Run;
  }
  // A paragraph mark is always exactly one character, so 1 is the only length tried here that it
  // accepts.
  EXPECT_FALSE(runs.GetItem(2)->CanSetLength(2));
  EXPECT_TRUE(runs.GetItem(2)->CanSetLength(1));
}

// A run longer than a chunk of the text buffer is read in place, across the chunk
// boundaries, and its parts are clipped to the run.
TEST_F(SimplePieceTable, PartsOfARunLongerThanABufferChunkAreReadInPlace) {
  std::u16string text;
  // Neighbouring letters differ, so a part read one place off does not match the expected text.
  for (int32_t i = 0; i < 70000; ++i) text += static_cast<char16_t>(u'A' + i % 26);
  Insert(0, text);
  const TdxTextRunBase& run = *Story().GetRuns()->GetItem(0);
  ASSERT_EQ(run.GetLength(), 70000);
  // The run's offsets of the buffer's second and third chunk.
  const int32_t second = TdxChunkedStringBuilder::DefaultMaxChunkSize - run.StartIndex();
  const int32_t third = second + TdxChunkedStringBuilder::DefaultMaxChunkSize;
  struct TCase {
    int32_t From;
    int32_t Count;
    int32_t Expected;  // how many characters the part has
  };
  // The long part starts one character before the second chunk and ends with the first character
  // of the third, so it takes in a whole chunk and both boundaries. From 69998 only 2 of 5
  // characters are left. Offsets 70000 and -1 lie outside the run, and a count of 0 gives an empty
  // part.
  for (const TCase& c : {TCase{0, 3, 3}, TCase{second - 1, 1, 1}, TCase{second, 1, 1}, TCase{second - 2, 5, 5},
                         TCase{third - 1, 2, 2}, TCase{second - 1, third - second + 2, third - second + 2},
                         TCase{69998, 5, 2}, TCase{70000, 1, 0}, TCase{-1, 2, 0}, TCase{5, 0, 0}}) {
    // The check on Expected keeps From = -1 away from substr, which would see it as a huge
    // unsigned position and throw.
    const std::u16string expected = c.Expected ? text.substr(c.From, c.Expected) : u"";
    EXPECT_EQ(Story().GetRunTextPart(0, c.From, c.Count), expected) << c.From;
    // This depends on From alone, not on Count: offset 5 with count 0 has an empty part but still
    // a character.
    const char16_t character = c.From >= 0 && c.From < 70000 ? text[c.From] : u'\0';
    EXPECT_EQ(Story().GetRunCharacter(0, c.From), character) << c.From;
    EXPECT_EQ(run.GetNonEmptyChar(Story().TextBuffer(), c.From), character) << c.From;
  }
}

TEST_F(SimplePieceTable, AllCapsShowsUpperCaseWhileTheBufferKeepsTheTypedCase) {
  Insert(0, u"abc");
  TdxTextRunBase* run = Story().GetRuns()->GetItem(0);
  InUpdate([&] { run->GetCharacterProperties()->SetAllCaps(true); });
  // Capitals are made when the text is read. The stored letters do not change, so switching all
  // caps off can bring the typed case back.
  EXPECT_EQ(run->GetText(), u"ABC");
  EXPECT_EQ(Story().GetRunNonEmptyText(0), u"abc");
}

TEST_F(SimplePieceTable, MatchFormattingWithNothingSetMatchesAnyFormatting) {
  Insert(0, u"abc");
  const TdxTextRunBase* run = Story().GetRuns()->GetItem(0);
  TdxCharacterFormattingInfo info;
  info.SetFontBold(true);
  // The options say which values to compare. With none in use the bold in info is ignored, and
  // only the style index, 0 for this run, has to match.
  EXPECT_TRUE(run->MatchFormatting(info, TdxCharacterFormattingOptions(), 0));
  EXPECT_FALSE(run->MatchFormatting(info, TdxCharacterFormattingOptions(), 1));
}

TEST_F(SimplePieceTable, AMultipleRunSplitShiftsLaterParagraphsOnce) {
  // Inserting at position 0 five times leaves six paragraphs, each holding just its mark.
  for (int i = 0; i < 5; ++i) InUpdate([&] { Story().InsertParagraphCore(0, 0, false); });
  // Paragraph 2 now takes positions 2 to 5 and paragraphs 3 and 4 one each, so paragraph 5 starts
  // at 8, where the next insertion goes. By run, "xyz" is run 2 and "uvw" is run 6.
  Insert(2, u"xyz");  // paragraph 2
  Insert(8, u"uvw");  // paragraph 5
  auto* paragraphs = Story().GetParagraphs();
  ASSERT_EQ(paragraphs->GetCount(), 6);
  const int32_t firstRunOf6 = paragraphs->GetItem(5)->GetFirstRunIndex();
  InUpdate([&] {
    // From here until EndMultipleRunSplit, the run indexes of later paragraphs are not moved at
    // every split. They may lag behind the real runs, so callers must count the pending splits
    // themselves.
    Story().BeginMultipleRunSplit();
    Story().SplitTextRun(2, paragraphs->GetItem(2)->GetFirstRunIndex(), 1);
    EXPECT_EQ(paragraphs->GetItem(3)->GetFirstRunIndex(), 4) << "not shifted yet";
    // "uvw" was run 6 and the split of "xyz" put one more run before it, so it is now run 7,
    // although the paragraph still records the old index when the call is made.
    Story().SplitTextRun(5, 7, 1);  // the index after the first split
    EXPECT_EQ(paragraphs->GetItem(3)->GetFirstRunIndex(), 5) << "shifted when paragraph 5 changed";
    Story().EndMultipleRunSplit();
  });
  // Only the split in paragraph 2 moves its start, from 6 to 7. The split in paragraph 5 itself
  // adds a run behind that start and so moves only its last run.
  EXPECT_EQ(paragraphs->GetItem(5)->GetFirstRunIndex(), firstRunOf6 + 1);
  EXPECT_EQ(paragraphs->GetItem(5)->GetLastRunIndex(), Story().Runs()->GetCount() - 1);
}

TEST_F(SimplePieceTable, AParagraphIsHiddenWhenEveryRunIs) {
  Insert(0, u"ab");
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  EXPECT_FALSE(paragraph->IsHidden());
  InUpdate([&] {
    // Two runs, because the paragraph mark is a run as well and is hidden along with "ab".
    for (int32_t i = 0; i < 2; ++i) Story().GetRuns()->GetItem(i)->GetCharacterProperties()->SetHidden(true);
  });
  EXPECT_TRUE(paragraph->IsHidden());
  paragraph->BoxCollection().SetParagraphStartRunIndex(0);
  // Resetting with All also invalidates the box collection, which was given a start run just
  // above.
  paragraph->ResetCachedIndices(TdxResetFormattingCacheType::All);
  EXPECT_FALSE(paragraph->BoxCollection().GetIsValid());
}

TEST_F(SimplePieceTable, AStyleChangeIsOneUndoStepAndTheCurrentStyleAddsNone) {
  Insert(0, u"ab");
  TdxTextRunBase* run = Story().GetRuns()->GetItem(0);
  const int32_t steps = Model.History()->GetCount();
  // Style 0 is the one the run already has, so no history item is made.
  run->SetCharacterStyleIndex(0);
  EXPECT_EQ(Model.History()->GetCount(), steps);
  run->SetCharacterStyleIndex(3);
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  Model.Undo();
  EXPECT_EQ(run->CharacterStyleIndex(), 0);
  Model.Redo();
  EXPECT_EQ(run->CharacterStyleIndex(), 3);
}

TEST_F(SimplePieceTable, OnlyTheTextInserterMerges) {
  TdxParagraphInserter paragraphs(&Story());
  TdxSeparatorTextRunInserter separators(&Story());
  // The list type is spelled out because the two addresses have different types, from which a
  // plain braced list could not be deduced.
  for (TdxObjectInserter* inserter : std::initializer_list<TdxObjectInserter*>{&paragraphs, &separators}) {
    EXPECT_FALSE(inserter->CanMerge(0));
    // Merge is not a silent no-op for these inserters, so callers must ask CanMerge first.
    EXPECT_THROW(inserter->Merge(0, 0), EzaDiveDizuException);
  }
}

TEST_F(SimplePieceTable, ABackgroundColourAsksForHighlightUnlessItIsTransparent) {
  Insert(0, u"abc");
  TdxTextRunBase* run = Story().GetRuns()->GetItem(0);
  struct TCase {
    TdxAlphaColor Color;
    bool Highlight;
  };
  // The top byte is the alpha. 0x00FFFFFF has colour bits but an alpha of 0, so it asks for no
  // highlight, just as 0 does.
  for (const TCase& c : {TCase{0xFF00FF00, true}, TCase{0x00FFFFFF, false}, TCase{0, false}}) {
    InUpdate([&] { run->GetCharacterProperties()->SetBackColor(c.Color); });
    // The result is not used. The call brings the merged formatting up to date with the new colour
    // before the flags are read.
    run->GetMergedCharacterFormatting();
    EXPECT_EQ(run->GetRowProcessingFlags().Contains(TdxRowProcessingFlag::ProcessTextHighlight), c.Highlight) << c.Color;
  }
  // Both ends are included: offsets 1 to 2 of "abc" give "bc".
  EXPECT_EQ(Story().GetTextFromSingleRun({0, 1, 0}, {0, 2, 0}), u"bc");
}

// The text keeps its letters; the layout shows an all-caps run in capitals, Cyrillic ones too.
TEST_F(SimplePieceTable, TheLayoutShowsAnAllCapsRunInCapitals) {
  Insert(0, u"abc где");
  TdxTextRunBase* run = Story().GetRuns()->GetItem(0);
  InUpdate([&] { run->GetCharacterProperties()->SetAllCaps(true); });
  // Offsets 1 to 5 take in "bc", the space and the first two Cyrillic letters.
  EXPECT_EQ(Story().GetTextFromSingleRun({0, 1, 0}, {0, 5, 0}), u"BC ГД");
  EXPECT_EQ(Story().TextBuffer().ToString(run->StartIndex(), 7), u"abc где");
}

TEST_F(SimplePieceTable, ForcedVisibleTypingOfHiddenFormattingShowsTheTextAndNeverMerges) {
  TdxInputPosition pos(&Story());
  pos.CharacterFormatting().SetHidden(true);
  // The two letters have equal formatting and adjacent positions, yet each becomes a run of its
  // own because the last argument is true.
  for (const char16_t* c : {u"a", u"b"}) InUpdate([&] { Story().InsertTextCore(pos, c, true); });
  EXPECT_EQ(RunLengths(Story()), (std::vector<int32_t>{1, 1, 1}));
  for (int32_t i = 0; i < 2; ++i) EXPECT_FALSE(Story().GetRuns()->GetItem(i)->GetHidden()) << i;
  // The position still carries the hidden setting, so the same position types hidden text once the
  // last argument is false.
  InUpdate([&] { Story().InsertTextCore(pos, u"c", false); });
  EXPECT_TRUE(Story().GetRuns()->GetItem(2)->GetHidden());
}

TEST_F(SimplePieceTable, SettingContentSkipsTheCoreHooksButNotTheDoHooks) {
  struct TCase {
    bool SetContent;
    int CoreHooks;
  };
  // The same insertion runs once in each mode. In set-content mode the core hook count stays at 0,
  // while the Do hook is called once either way.
  for (const TCase& c : {TCase{false, 1}, TCase{true, 0}}) {
    TTestSimpleDocumentModel model;
    model.BeginUpdate();
    model.DeferredChanges()->SetIsSetContentMode(c.SetContent);
    model.Main().InsertTextCore(0, 0, false, u"a");
    model.EndUpdate();
    EXPECT_EQ(model.Main().CoreHooks, c.CoreHooks) << c.SetContent;
    EXPECT_EQ(model.Main().DoHooks, 1) << c.SetContent;
  }
}

TEST_F(SimplePieceTable, RunsWithEqualFormattingShareOneMergedResult) {
  Insert(0, u"abc");
  InUpdate([&] {
    Story().SplitTextRun(0, 0, 1);
    Story().SplitTextRun(0, 1, 1);
    Story().GetRuns()->GetItem(2)->GetCharacterProperties()->SetFontBold(true);
  });
  // Passed from run to run. It keeps the latest merged result so that the next run with the same
  // style and properties need not merge again.
  TdxRunMergedCharacterPropertiesCachedResult cached;
  const auto& runs = *Story().GetRuns();
  const TdxMergedCharacterProperties* first = &runs.GetItem(0)->GetMergedCharacterProperties(cached);
  // Compares addresses, not values: the second run answers the very same object.
  EXPECT_EQ(&runs.GetItem(1)->GetMergedCharacterProperties(cached), first) << "reused";
  // The bold run does not match the kept result, so it gets one of its own.
  EXPECT_TRUE(runs.GetItem(2)->GetMergedCharacterProperties(cached).Info().GetFontBold());
  runs.GetItem(2)->EnsureMergedCharacterFormattingCacheIndexCalculated(cached);
  EXPECT_TRUE(runs.GetItem(2)->GetFontBold());
}

TEST_F(SimplePieceTable, AParagraphMergesItsOwnPropertiesOverTheDefaultsOnce) {
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  EXPECT_EQ(paragraph->GetLeftIndent(), 0);
  const int32_t defaultIndex = paragraph->GetMergedParagraphFormattingCacheIndex();
  InUpdate([&] { paragraph->SetLeftIndent(720); });
  EXPECT_EQ(paragraph->GetLeftIndent(), 720);
  // The index identifies a merged result in the cache, so a different left indent leads to a
  // different index.
  EXPECT_NE(paragraph->GetMergedParagraphFormattingCacheIndex(), defaultIndex);
  EXPECT_EQ(paragraph->GetRightIndent(), 0);
  Model.Undo();
  EXPECT_EQ(paragraph->GetLeftIndent(), 0);
  // Undo leads back to the earlier index, not to a new entry with equal values.
  EXPECT_EQ(paragraph->GetMergedParagraphFormattingCacheIndex(), defaultIndex);
}

TEST_F(SimplePieceTable, ASimpleDocumentKeepsNoTabStops) {
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  const int32_t steps = Model.History()->GetCount();
  // The call is accepted but has no effect: it stores no tab stops and adds no history item, even
  // inside an update.
  InUpdate([&] { paragraph->SetOwnTabs(TdxTabFormattingInfo({TdxTabInfo(100), TdxTabInfo(500)})); });
  EXPECT_EQ(Model.History()->GetCount(), steps);
  EXPECT_EQ(paragraph->GetOwnTabs()->GetCount(), 0);
  EXPECT_EQ(paragraph->GetTabs()->GetCount(), 0);
}

TEST_F(SimplePieceTable, OwnFrameValuesAtTheDefaultItemAreNoFrame) {
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  EXPECT_FALSE(paragraph->HasMergedFrameProperties());
  // The paragraph now has a frame object, but its values equal the default item, and this does not
  // yet count as a frame in the merge.
  InUpdate([&] { paragraph->SetDefaultFrameProperties(); });
  EXPECT_TRUE(paragraph->HasFrameProperties());
  EXPECT_FALSE(paragraph->HasMergedFrameProperties());
  // One value that differs from the default is enough to make it a real frame.
  InUpdate([&] { paragraph->GetFrameProperties()->SetWidth(2000); });
  EXPECT_TRUE(paragraph->HasMergedFrameProperties());
  EXPECT_TRUE(paragraph->HasParagraphFrame());
  // Passing null removes the frame properties.
  paragraph->SetFrameProperties(nullptr);
  EXPECT_FALSE(paragraph->HasFrameProperties());
}

TEST_F(SimplePieceTable, AParagraphSplitInAFrameLeavesBothHalvesInIt) {
  TdxInputPosition pos(&Story());
  Type(pos, u"framed");
  InUpdate([&] {
    TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->First();
    paragraph.SetDefaultFrameProperties();
    paragraph.GetFrameProperties()->SetWidth(2000);
  });
  // Splits "framed" into "fra" and "med". The new paragraph must get the frame as well, or half of
  // the text would drop out of it.
  InUpdate([&] { Story().InsertParagraphCore(0, 3, false); });
  // Answers one entry per paragraph, so a comparison checks the number of paragraphs and their
  // frames together.
  const auto framed = [&] {
    std::vector<bool> result;
    for (int32_t i = 0; i < Story().GetParagraphs()->GetCount(); ++i)
      result.push_back(Story().GetParagraphs()->GetItem(i)->HasParagraphFrame());
    return result;
  };
  EXPECT_EQ(framed(), (std::vector<bool>{true, true}));
  Model.Undo();
  EXPECT_EQ(framed(), (std::vector<bool>{true}));
  Model.Redo();
  EXPECT_EQ(framed(), (std::vector<bool>{true, true}));
}

TEST_F(SimplePieceTable, AParagraphCopiesAnotherParagraphsFrameAndFormatting) {
  InUpdate([&] { Story().InsertParagraphCore(0, 0, false); });
  TdxSimpleParagraph* first = Story().GetParagraphs()->GetItem(0);
  TdxSimpleParagraph* second = Story().GetParagraphs()->GetItem(1);
  InUpdate([&] {
    first->SetSpacingAfter(240);
    // The frame properties have to exist before a value can be set on them.
    first->CreateFrameProperties();
    first->GetFrameProperties()->SetX(300);
    // The frame is handed over in a step of its own, next to the call that takes over the style
    // and formatting.
    second->SetFrameProperties(first->GetFrameProperties());
    second->InheritStyleAndFormattingFromCore(first);
  });
  EXPECT_EQ(second->GetSpacingAfter(), 240);
  EXPECT_EQ(second->GetMergedFrameProperties()->GetX(), 300);
  EXPECT_THROW(second->InheritStyleAndFormattingFromCore(nullptr), EzaDiveDizuException);
}

TEST_F(SimplePieceTable, EachParagraphFlagWriterShowsInItsEffectiveReader) {
  // Pairs a writer with the reader that must show its effect. The reader gives the effective
  // value, not just the paragraph's own setting.
  struct Case {
    void (TdxSimpleParagraph::*Set)(bool);
    bool (TdxSimpleParagraph::*Get)() const;
  };
  const std::vector<Case> cases{
      {&TdxSimpleParagraph::SetAfterAutoSpacing, &TdxSimpleParagraph::GetAfterAutoSpacing},
      {&TdxSimpleParagraph::SetBeforeAutoSpacing, &TdxSimpleParagraph::GetBeforeAutoSpacing},
      {&TdxSimpleParagraph::SetContextualSpacing, &TdxSimpleParagraph::GetContextualSpacing},
      {&TdxSimpleParagraph::SetKeepLinesTogether, &TdxSimpleParagraph::GetKeepLinesTogether},
      {&TdxSimpleParagraph::SetKeepWithNext, &TdxSimpleParagraph::GetKeepWithNext},
      {&TdxSimpleParagraph::SetPageBreakBefore, &TdxSimpleParagraph::GetPageBreakBefore},
      {&TdxSimpleParagraph::SetSuppressHyphenation, &TdxSimpleParagraph::GetSuppressHyphenation},
      {&TdxSimpleParagraph::SetSuppressLineNumbers, &TdxSimpleParagraph::GetSuppressLineNumbers},
      {&TdxSimpleParagraph::SetWidowOrphanControl, &TdxSimpleParagraph::GetWidowOrphanControl},
  };
  TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  for (size_t i = 0; i < cases.size(); ++i) {
    // Takes the opposite of the current value, so a writer that does nothing is noticed whatever
    // the default of the flag is.
    const bool value = !(paragraph->*cases[i].Get)();
    InUpdate([&] { (paragraph->*cases[i].Set)(value); });
    EXPECT_EQ((paragraph->*cases[i].Get)(), value) << i;
  }
}

TEST_F(SimplePieceTable, ASimpleParagraphIsInNoList) {
  const TdxSimpleParagraph* paragraph = Story().GetParagraphs()->First();
  // -1 stands for no list, while the level below is 0 even without one.
  EXPECT_EQ(paragraph->GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(paragraph->GetAbstractNumberingListIndex(), -1);
  EXPECT_EQ(paragraph->GetOwnListLevelIndex(), 0);
  EXPECT_TRUE(paragraph->GetNumberingListText().empty());
  EXPECT_FALSE(paragraph->IsInNonStyleList());
}

namespace {

// A story "abc" in three runs and a character style "Emphasis" that sets bold and italic.
class StylesInTheMerge : public SimplePieceTable {
protected:
  void SetUp() override {
    Insert(0, u"abc");
    InUpdate([&] {
      // Leaves "a", "b" and "c" as runs 0 to 2 and the paragraph mark as run 3.
      Story().SplitTextRun(0, 0, 1);
      Story().SplitTextRun(0, 1, 1);
    });
    auto& styles = *Model.GetCharacterStyles();
    // Keeps the index at which the style was added, since runs refer to a style by index.
    Emphasis = styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model, u"Emphasis"));
    InUpdate([&] {
      TdxCharacterProperties& properties = styles.GetItem(Emphasis)->CharacterProperties();
      properties.SetFontBold(true);
      properties.SetFontItalic(true);
    });
  }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  TdxSimpleParagraph& Paragraph() { return *Story().GetParagraphs()->First(); }
  // Answers the index of the new style, which is what SetParagraphStyleIndex expects.
  int32_t AddParagraphStyle(const TdxString& AName) {
    return Model.GetParagraphStyles()->AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model, AName));
  }

  int32_t Emphasis = -1;
};

}  // namespace

TEST_F(StylesInTheMerge, ARunShowsItsStyleUnderItsOwnSettingsAndTheDefaultsUnderBoth) {
  // Sets a value at every level: the style gives run 1 bold and italic, the run itself turns
  // italic off, and the document sets a font size and an indent that neither of them sets.
  InUpdate([&] {
    Run(1).SetCharacterStyleIndex(Emphasis);
    Run(1).GetCharacterProperties()->SetFontItalic(false);
    Model.GetDefaultCharacterProperties()->SetDoubleFontSize(30);
    Model.GetDefaultParagraphProperties()->SetLeftIndent(360);
  });
  EXPECT_TRUE(Run(1).GetFontBold()) << "the style's";
  EXPECT_FALSE(Run(1).GetFontItalic()) << "the run's own";
  EXPECT_EQ(Run(1).GetDoubleFontSize(), 30) << "the document's";
  // No level sets the font name, so it comes from the default item.
  EXPECT_EQ(Run(1).GetFontName(), TdxCharacterFormattingInfo::CreateDefaultItem()->GetFontName());
  EXPECT_FALSE(Run(0).GetFontBold());
  EXPECT_EQ(Run(0).GetDoubleFontSize(), 30);
  EXPECT_EQ(Paragraph().GetLeftIndent(), 360);
  // The paragraph's own indent wins over the document's 360.
  InUpdate([&] { Paragraph().SetLeftIndent(720); });
  EXPECT_EQ(Paragraph().GetLeftIndent(), 720);
}

TEST_F(StylesInTheMerge, AMergedResultIsReusedOnlyForTheSameStyleAndProperties) {
  InUpdate([&] { Run(1).SetCharacterStyleIndex(Emphasis); });
  TdxRunMergedCharacterPropertiesCachedResult cached;
  EXPECT_FALSE(Run(0).GetMergedCharacterProperties(cached).Info().GetFontBold());
  EXPECT_TRUE(Run(1).GetMergedCharacterProperties(cached).Info().GetFontBold()) << "another style";
  // The holder records the style its result was merged for, which is part of what decides whether
  // it can be reused.
  EXPECT_EQ(cached.CharacterStyleIndex(), Emphasis);
  const TdxMergedCharacterProperties* emphasised = &Run(1).GetMergedCharacterProperties(cached);
  EXPECT_EQ(&Run(1).GetMergedCharacterProperties(cached), emphasised) << "reused";
  // Run 2 has the same style as run 0, but the holder keeps only the latest result, which belongs
  // to Emphasis by now. It is merged again and the style index goes back to 0.
  EXPECT_FALSE(Run(2).GetMergedCharacterProperties(cached).Info().GetFontBold());
  EXPECT_EQ(cached.CharacterStyleIndex(), 0);
}

TEST_F(StylesInTheMerge, ChangingAParagraphsStyleIsOneUndoStepAndReportsIt) {
  const int32_t heading = AddParagraphStyle(u"Heading");
  const int32_t steps = Model.History()->CurrentIndex();
  // Drops what SetUp reported, so that only the style change can supply the expected entry.
  Model.Reported.clear();
  Paragraph().SetParagraphStyleIndex(heading);
  EXPECT_EQ(Paragraph().ParagraphStyleIndex(), heading);
  EXPECT_EQ(Paragraph().GetParagraphStyle(), Model.GetParagraphStyles()->GetItem(heading));
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  // 0 and 3 span the whole paragraph, the three letters and its mark.
  const TReportedChange expected{
      TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(TdxParagraphFormattingChangeType::ParagraphStyle),
      0, 3};
  EXPECT_NE(std::find(Model.Reported.begin(), Model.Reported.end(), expected), Model.Reported.end());
  Paragraph().SetParagraphStyleIndex(heading);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1) << "the current style adds nothing";
  Model.Undo();
  EXPECT_EQ(Paragraph().ParagraphStyleIndex(), 0);
  Model.Redo();
  EXPECT_EQ(Paragraph().ParagraphStyleIndex(), heading);
}

TEST_F(StylesInTheMerge, ResettingRunsRemovesWhatTheParagraphStyleAlsoSetsButNoProof) {
  using U = TzaDiveDizuUsedCharacterFormattingOption;
  const TdxCharacterFormattingOptions everything(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
  // A formatting in which every option counts as set, although the values are just the defaults.
  const TdxMergedCharacterProperties allSet(*TdxCharacterFormattingInfo::CreateDefaultItem(), everything);
  const int32_t everyStyle = AddParagraphStyle(u"Everything");
  const int32_t boldStyle = AddParagraphStyle(u"Bold");
  InUpdate([&] {
    Model.GetParagraphStyles()->GetItem(everyStyle)->CharacterProperties().CopyFrom(allSet);
    Model.GetParagraphStyles()->GetItem(boldStyle)->CharacterProperties().SetFontBold(true);
    // Only the three letters get the full formatting. The mark is neither prepared nor compared.
    for (int32_t i = 0; i < 3; ++i) Run(i).GetCharacterProperties()->CopyFrom(allSet);
  });
  struct TCase {
    int32_t Style;
    TdxUsedCharacterFormattingOptions Kept;
  };
  TdxUsedCharacterFormattingOptions allButBold = everything.Value();
  allButBold.Exclude(U::UseFontBold);
  // With the style that sets everything, only the no-proof option stays on the runs. With the bold
  // style, bold alone is removed and the rest is kept.
  for (const TCase& c : {TCase{everyStyle, {U::UseNoProof}}, TCase{boldStyle, allButBold}}) {
    // The style change and the reset share one update, so the single undo below reverts both and
    // the second case starts from fully set runs again.
    InUpdate([&] {
      Paragraph().SetParagraphStyleIndex(c.Style);
      Paragraph().ResetRunsCharacterFormatting();
    });
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Run(i).CharacterProperties().GetInfo().Options().Value(), c.Kept) << i;
    Model.Undo();
    EXPECT_EQ(Run(0).CharacterProperties().GetInfo().Options().Value(), everything.Value());
  }
}

TEST_F(StylesInTheMerge, InheritingAParagraphIsUndoable) {
  const int32_t heading = AddParagraphStyle(u"Heading");
  InUpdate([&] {
    Paragraph().SetParagraphStyleIndex(heading);
    Paragraph().SetLeftIndent(720);
  });
  InUpdate([&] { Story().InsertParagraphCore(0, 3, false); });
  TdxSimpleParagraph& second = *Story().GetParagraphs()->GetItem(1);
  ASSERT_EQ(second.GetLeftIndent(), 720) << "a new paragraph takes the formatting of the one it splits from";
  // Moves the second paragraph away from what it took over at the split. Otherwise inheriting
  // would change nothing and the checks below would prove nothing.
  InUpdate([&] {
    second.SetParagraphStyleIndex(0);
    second.SetLeftIndent(0);
  });
  InUpdate([&] { second.InheritStyleAndFormattingFrom(&Paragraph()); });
  EXPECT_EQ(second.ParagraphStyleIndex(), heading);
  EXPECT_EQ(second.GetLeftIndent(), 720);
  // A single undo takes back the inherited style and the inherited indent together.
  Model.Undo();
  EXPECT_EQ(second.ParagraphStyleIndex(), 0);
  EXPECT_EQ(second.GetLeftIndent(), 0);
  EXPECT_THROW(second.InheritStyleAndFormattingFrom(nullptr), EzaDiveDizuException);
}

TEST_F(StylesInTheMerge, ARunCopiedIntoASimpleDocumentKeepsItsOwnFormattingButNotItsStyle) {
  InUpdate([&] {
    // Gives the run formatting from two sources, bold through its style and a font size of its
    // own, to tell them apart in the copy.
    Run(1).SetCharacterStyleIndex(Emphasis);
    Run(1).GetCharacterProperties()->SetDoubleFontSize(40);
  });
  TTestSimpleDocumentModel target;
  TdxCustomDocumentModelCopyManager copyManager(&Story(), &target.Main());
  copyManager.TargetPosition() = TdxDocumentModelPosition::FromParagraphStart(&target.Main(), 0);
  TdxTextRunBase* copied = nullptr;
  // The edit takes place in the other model, so the update is opened there and not on the
  // fixture's model.
  target.BeginUpdate();
  copied = Run(1).Copy(copyManager);
  target.EndUpdate();
  EXPECT_EQ(copied->CharacterStyleIndex(), 0) << "a simple document has no character styles to copy into";
  EXPECT_EQ(copied->GetDoubleFontSize(), 40);
  // Bold came only from the style, so it is lost with it. The style's formatting is not turned
  // into settings of the run.
  EXPECT_FALSE(copied->GetFontBold());
}

TEST_F(StylesInTheMerge, AParagraphHasTheTabStopsOfItsStyle) {
  const int32_t tabbed = AddParagraphStyle(u"Tabbed");
  // The tab stop is stored on the style. Until the paragraph uses that style it has no tab stops,
  // as the next check shows.
  Model.GetParagraphStyles()->GetItem(tabbed)->OwnTabs().CopyFrom(TdxTabFormattingInfo({TdxTabInfo(720)}));
  EXPECT_EQ(Paragraph().GetTabs()->GetCount(), 0);
  Paragraph().SetParagraphStyleIndex(tabbed);
  // The paragraph stores no tab stops itself, so the one found here can only come from its style.
  const auto tabs = Paragraph().GetTabs();
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0).Position(), 720);
}
