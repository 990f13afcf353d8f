/*
 * Runs regular expression searches over a story through windows of buffered visible text, forward
 * and backward. A window is twice the guaranteed match length and moves by that length, so
 * neighbouring windows overlap by half and a match up to that length lies whole in one of them. A
 * match comes back with its window's document position and an index inside the window, which Place
 * combines into a story position. First runs one search in a range, and most expectations compare
 * its "start+length" text.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Regex.h"

#include "TestSearchStory.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmo::test::TSearchStory;

// Every pattern here gets AnyLineBreak, with AOptions added on top.
std::shared_ptr<const TdxRegularExpression> Regex(const std::u16string& APattern, uint8_t AOptions = 0) {
  return std::make_shared<const TdxRegularExpression>(APattern, AOptions | TdxRegularExpression::AnyLineBreak);
}

// Where the match lies in the story, as "start+length".
std::string Place(const TdxBufferedRegexSearchMatch* AMatch) {
  // The match index counts visible characters from the window's start, so adding it to Offset
  // would be wrong where hidden text lies between. A forward iterator placed at Offset does the
  // conversion, for matches of both directions. The length is in visible characters too.
  if (!AMatch) return "none";
  const TdxBufferedDocumentCharacterIteratorForward window(AMatch->Offset());
  return std::to_string(window.GetPosition(static_cast<int32_t>(AMatch->Match().Index())).LogPosition()) + "+" +
         std::to_string(AMatch->Match().Length());
}

template <class TSearch>
std::string First(TSearchStory& AStory, const std::u16string& APattern, int32_t AStart, int32_t AEnd,
                  uint8_t AOptions = 0) {
  TSearch search(AStory.PieceTable(), Regex(APattern, AOptions));
  const auto match = search.Match(AStart, AEnd);
  return Place(match.get());
}

using TForward = TdxBufferedRegexSearchForward;
using TBackward = TdxBufferedRegexSearchBackward;

}  // namespace

TEST(BufferedRegexSearch, AWindowIsTwiceTheGuaranteedLengthMovedByIt) {
  TSearchStory story;
  const TForward byDefault(story.PieceTable(), Regex(u"a"));
  EXPECT_EQ(byDefault.BufferSize(), 256);
  EXPECT_EQ(byDefault.BufferShiftSize(), 128);
  const TBackward byLength(story.PieceTable(), Regex(u"a"), 10);
  EXPECT_EQ(byLength.BufferSize(), 20);
  EXPECT_EQ(byLength.BufferShiftSize(), 10);
}

TEST(BufferedRegexSearch, AnEmptyMatchAtTheRangeStart) {
  TSearchStory story;
  story.Add(u"abc");
  EXPECT_EQ(First<TForward>(story, u"x*", 0, story.End()), "0+0");
  // Within the text the widening character before the start never starts the match.
  EXPECT_EQ(First<TForward>(story, u"x*", 1, story.End()), "1+0");
}

TEST(BufferedRegexSearch, BackwardFindsTheMatchNearestTheEnd) {
  TSearchStory story;
  story.Add(u"abc");
  EXPECT_EQ(First<TBackward>(story, u"c", 0, story.End()), "2+1");
  story.Add(u" abc");
  // Add appends to the same story, which now reads "abc abc". The range 0..5 cuts the second "ab",
  // which ends at 6, so the first one is found.
  EXPECT_EQ(First<TBackward>(story, u"ab", 0, story.End()), "4+2");
  EXPECT_EQ(First<TBackward>(story, u"ab", 0, 5), "0+2");
}

TEST(BufferedRegexSearch, TheCharactersBesideTheRangeAreContextOnly) {
  TSearchStory story;
  story.Add(u"concat cat");
  // The n at 2 is outside the range but still seen, so there is no word boundary at 3, and the
  // match is the separate word at 7. Without the bounds of the word in view, the "cat" inside
  // "concat" would pass as a whole word.
  EXPECT_EQ(First<TForward>(story, u"\\bcat", 3, story.End()), "7+3");
  EXPECT_EQ(First<TForward>(story, u"cat", 3, story.End()), "3+3");
  // This match would have to start on the context character itself, which is not allowed.
  EXPECT_EQ(First<TForward>(story, u"ncat", 3, story.End()), "none");
  // Here the context character is the t at 5. "cat" would need it to be complete, so the range
  // 0..5 has no match.
  EXPECT_EQ(First<TBackward>(story, u"cat\\b", 0, 5), "none");
  EXPECT_EQ(First<TBackward>(story, u"con", 0, 3), "0+3");
  EXPECT_EQ(First<TBackward>(story, u"conc", 0, 3), "none");
}

TEST(BufferedRegexSearch, ARangeStartingAtARunsStartMayStartAMatchThere) {
  TSearchStory story;
  story.Add(u"one ").Add(u"two");
  // Position 4 is both the end of the first run and the start of the second. The space before it
  // serves as context only, and "two" may start right at the range's start.
  EXPECT_EQ(First<TForward>(story, u"two", 4, story.End()), "4+3");
  EXPECT_EQ(First<TForward>(story, u"\\btwo", 4, story.End()), "4+3");
  EXPECT_EQ(First<TBackward>(story, u"one ", 0, 4), "0+4");
}

TEST(BufferedRegexSearch, AHiddenEdgeGivesNoContextCharacter) {
  TSearchStory story;
  story.Hidden(u"XY").Add(u"ab").Hidden(u"Z");
  // The character before the range is a hidden X, so there is no context character. The first
  // visible character, a at 2, must not be taken for one, or the match starting there would be
  // lost.
  EXPECT_EQ(First<TForward>(story, u"ab", 1, 4), "2+2");
  EXPECT_EQ(First<TBackward>(story, u"ab", 1, 4), "2+2");
}

TEST(BufferedRegexSearch, MultiLineForwardAnchorsAtParagraphMarks) {
  TSearchStory story;
  story.Add(u"ab\rb");
  // The b at 1 follows an a, so only the b behind the paragraph mark is at a line start.
  EXPECT_EQ(First<TForward>(story, u"^b", 0, story.End(), TdxRegularExpression::MultiLine), "3+1");
  EXPECT_EQ(First<TForward>(story, u"b$", 0, story.End(), TdxRegularExpression::MultiLine), "1+1");
}

// A match of exactly the guaranteed length starting where a later window begins (at a
// multiple of the shift) touches the end of the window before: it must not be lost.
TEST(BufferedRegexSearch, AMatchOfTheGuaranteedLengthAcrossAWindowBoundaryIsFound) {
  for (const int32_t start : {0, 100, 128, 200, 256}) {
    TSearchStory story;
    // With start 200 the first window, 0..256, holds just 56 characters of the match. Accepting
    // that part would give too short a match; the window from 128 to 384 holds all 128.
    story.Add(std::u16string(start, u'y') + u"x" + std::u16string(127, u'z') + std::u16string(300, u'q'));
    EXPECT_EQ(First<TForward>(story, u"xz+", 0, story.End()), std::to_string(start) + "+128") << start;
  }
  for (const int32_t after : {0, 100, 128, 200, 256}) {
    TSearchStory story;
    // The mirrored case: the match stays at 300..428, and the text behind it shifts where the
    // windows, counted from the end, cut it.
    story.Add(std::u16string(300, u'q') + std::u16string(127, u'z') + u"x" + std::u16string(after, u'y'));
    EXPECT_EQ(First<TBackward>(story, u"z+x", 0, story.End()), "300+128") << after;
  }
}

TEST(BufferedRegexSearch, ALongerMatchIsFoundWhereItFitsAWindow) {
  TSearchStory story;
  // The match takes 50..250, more than the guaranteed 128 characters, but it ends before the first
  // window does at 256.
  story.Add(std::u16string(50, u'y') + u"x" + std::u16string(199, u'z') + u"q");
  EXPECT_EQ(First<TForward>(story, u"xz+", 0, story.End()), "50+200");
}

TEST(BufferedRegexSearch, FindsMatchesAcrossRunsAndHiddenText) {
  TSearchStory story;
  story.Add(u"one t").Hidden(u"HIDDEN").Add(u"wo three");
  // The visible text reads "one two three". "two" starts at 4 and has 3 characters, though its
  // last two lie behind the hidden run.
  EXPECT_EQ(First<TForward>(story, u"t\\w+", 0, story.End()), "4+3");
  EXPECT_EQ(First<TBackward>(story, u"t\\w+", 0, story.End()), "14+5");
}

TEST(BufferedRegexSearch, TextWithALoneSurrogateIsSearched) {
  TSearchStory story;
  // The space also ends the hexadecimal escape. Without it, b and c would be read as further
  // digits.
  story.Add(u"a\xD800 bc");
  EXPECT_EQ(First<TForward>(story, u"bc", 0, story.End()), "3+2");
  EXPECT_EQ(First<TBackward>(story, u"a", 0, story.End()), "0+1");
}

TEST(BufferedRegexSearch, MatchesFindsEveryMatchOnceAcrossWindows) {
  TSearchStory story;
  story.Add(u"abababab ab");
  const auto places = [&](TdxBufferedRegexSearchBase& ASearch) {
    std::vector<std::string> result;
    for (const auto& match : ASearch.Matches(0, story.End())) result.push_back(Place(match.get()));
    return result;
  };
  // The small sizes make the eleven characters span several windows. Overlapping windows can see
  // the same match, and it still has to come out once.
  TForward forward(story.PieceTable(), Regex(u"ab"), 4, 2);
  EXPECT_EQ(places(forward), (std::vector<std::string>{"0+2", "2+2", "4+2", "6+2", "9+2"}));
  TBackward backward(story.PieceTable(), Regex(u"ab"), 4, 2);
  EXPECT_EQ(places(backward), (std::vector<std::string>{"9+2", "6+2", "4+2", "2+2", "0+2"}));
}

TEST(BufferedRegexSearch, AMatchKeepsItsGroupsForTheReplacement) {
  TSearchStory story;
  story.Add(u"name: Eva");
  TForward search(story.PieceTable(), Regex(u"(\\w+): (\\w+)"));
  const auto match = search.Match(0, story.End());
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Result(u"$2 ($1)"), u"Eva (name)");
  // Match leaves this at -1, so a position has to be worked out as Place does it.
  EXPECT_EQ(match->AbsolutePosition(), -1);
}
