/*
 * Runs the same searches through four strategies, plain string or regular expression, each forward
 * and backward. Find creates a strategy for the story, calls Match with options and a range, and
 * writes the result as "start..end" or "none". Expectations that hold for each kind loop over
 * AllKinds; the others name the kinds they apply to. The checks cover whole words, letter case,
 * paragraph marks, hidden text and objects, and errors that come out of Match.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Strategies.h"

#include "TestSearchStory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmo::test::TSearchStory;
using TOption = TzaDiveDizuSearchOption;

enum class TKind { StringForward, StringBackward, RegexForward, RegexBackward };

// The strategies are used through their base class, so a loop over kinds can treat them alike.
std::unique_ptr<TdxSearchStrategy> Strategy(TKind AKind, TdxPieceTable* APieceTable) {
  switch (AKind) {
    case TKind::StringForward: return std::make_unique<TdxTextSearchByStringForwardStrategy>(APieceTable);
    case TKind::StringBackward: return std::make_unique<TdxTextSearchByStringBackwardStrategy>(APieceTable);
    case TKind::RegexForward: return std::make_unique<TdxTextSearchByRegexForwardStrategy>(APieceTable);
    case TKind::RegexBackward: return std::make_unique<TdxTextSearchByRegexBackwardStrategy>(APieceTable);
  }
  return nullptr;
}

constexpr TKind AllKinds[] = {TKind::StringForward, TKind::StringBackward, TKind::RegexForward, TKind::RegexBackward};

// The match as "start..end", or "none".
std::string Find(TSearchStory& AStory, TKind AKind, const std::u16string& APattern,
                 TzaDiveDizuSearchOptions AOptions = {}, int32_t AStart = 0, int32_t AEnd = -1) {
  // A negative AEnd stands for the story's end, which a default argument could not work out from
  // AStory. The strategy is a temporary and is gone after this statement; the result is used on
  // its own from here.
  const auto result =
      Strategy(AKind, AStory.PieceTable())->Match(APattern, AOptions, AStart, AEnd < 0 ? AStory.End() : AEnd);
  if (!result->GetSuccess()) return "none";
  return std::to_string(result->Value()->Start().LogPosition()) + ".." +
         std::to_string(result->Value()->End().LogPosition());
}

const TzaDiveDizuSearchOptions WholeWord{TOption::WholeWord};

}  // namespace

TEST(SearchStrategies, EveryKindFindsAPlainWord) {
  TSearchStory story;
  story.Add(u"xxabcabxx");
  for (const TKind kind : AllKinds) EXPECT_EQ(Find(story, kind, u"abcab"), "2..7");
}

TEST(SearchStrategies, TheEndStepsOverHiddenText) {
  TSearchStory story;
  story.Add(u"ab").Hidden(u"X").Add(u"c d");
  // The three matched characters a, b and c take four positions because of the hidden X at 2, so
  // the end is 4 and not 0 + 3.
  for (const TKind kind : AllKinds) EXPECT_EQ(Find(story, kind, u"abc"), "0..4");
}

TEST(SearchStrategies, WholeWordSearchesOnPastPartsOfWords) {
  // A rejected hit does not end the search: in "concat cat" the hit at 3 follows an n, so the
  // search goes on to 7. Letters and digits next to the hit make it part of a word, as in "cats"
  // and "cat2". An underscore does not, which differs from the usual word boundary of regular
  // expressions.
  const struct {
    std::u16string Text;
    TKind Kind;
    std::string Expected;
  } cases[] = {
      {u"concat cat", TKind::StringForward, "7..10"},
      {u"concat cat", TKind::RegexForward, "7..10"},
      {u"cat concat", TKind::StringBackward, "0..3"},
      {u"cat concat", TKind::RegexBackward, "0..3"},
      {u"cat_", TKind::StringForward, "0..3"},
      {u"cats cat2 concat", TKind::StringForward, "none"},
      {u"(cat)", TKind::StringBackward, "1..4"},
      {u"cat", TKind::RegexBackward, "0..3"},
  };
  for (const auto& c : cases) {
    TSearchStory story;
    story.Add(c.Text);
    EXPECT_EQ(Find(story, c.Kind, u"cat", WholeWord), c.Expected) << std::string(c.Text.begin(), c.Text.end());
  }
}

TEST(SearchStrategies, AWordBesideAParagraphMarkIsWhole) {
  TSearchStory story;
  story.Add(u"cat\rcat");
  // From 1 on, the first word is cut, so the match is the second one, with the paragraph mark
  // before it and the story's end behind it.
  EXPECT_EQ(Find(story, TKind::StringForward, u"cat", WholeWord, 1), "4..7");
  // The end 6 cuts the second word, which would end at 7.
  EXPECT_EQ(Find(story, TKind::StringBackward, u"cat", WholeWord, 0, 6), "0..3");
}

TEST(SearchStrategies, ALineFeedBeforeACarriageReturnFindsAParagraphMark) {
  TSearchStory story;
  story.Add(u"ab\rcd");
  // The four pattern characters match three in the text: the line feed and carriage return
  // together stand for one paragraph mark, so the match is 1..4. The opposite order is not read
  // that way.
  for (const TKind kind : {TKind::StringForward, TKind::StringBackward})
    EXPECT_EQ(Find(story, kind, u"b\n\rc"), "1..4");
  EXPECT_EQ(Find(story, TKind::StringForward, u"b\r\nc"), "none");
}

TEST(SearchStrategies, LetterCaseCountsOnlyWhenAsked) {
  TSearchStory story;
  story.Add(u"Straße STRASSE");
  const TzaDiveDizuSearchOptions caseSensitive{TOption::CaseSensitive};
  for (const TKind kind : AllKinds) {
    // Ignoring case compares single characters, so "ss" does not match the one letter ß in the
    // first word, and the match is the second word.
    EXPECT_EQ(Find(story, kind, u"strasse"), "7..14");
    EXPECT_EQ(Find(story, kind, u"strasse", caseSensitive), "none");
    EXPECT_EQ(Find(story, kind, u"STRAßE"), "0..6");
  }
}

TEST(SearchStrategies, LettersWhoseCaseMappingChangesTheLengthStillFold) {
  TSearchStory story;
  // Full case mapping turns U+0130 into two characters in lower case and U+00DF into SS in upper
  // case. Folding that changed the length would shift every position behind such a letter; the
  // expected 2..10 and 11..14 count each as one character.
  story.Add(u"x \u0130stanbul \u00DF\u00DFa");
  for (const TKind kind : {TKind::StringForward, TKind::StringBackward}) {
    EXPECT_EQ(Find(story, kind, u"\u0130STANBUL"), "2..10");
    EXPECT_EQ(Find(story, kind, u"\u00DF\u00DFA"), "11..14");
  }
}

TEST(SearchStrategies, AnEmptyPatternRaisesPattern) {
  TSearchStory story;
  story.Add(u"abc");
  for (const TKind kind : AllKinds) {
    try {
      Find(story, kind, u"");
      // ADD_FAILURE lets the loop go on to the other kinds, where FAIL would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const EPlatformException& E) {
      EXPECT_EQ(E.Message(), u"pattern");
    }
  }
}

TEST(SearchStrategies, AnInvalidRegularExpressionSaysWhy) {
  TSearchStory story;
  story.Add(u"abc");
  for (const TKind kind : {TKind::RegexForward, TKind::RegexBackward}) {
    try {
      Find(story, kind, u"(ab");
      ADD_FAILURE() << "no error";
    } catch (const EIncorrectRegularExpressionException& E) {
      // Searching backward from position 0 can match only there, so this checks the start of the
      // message and leaves the explanation after it open. Position 3 is the end of "(ab", where
      // the closing parenthesis is missing.
      EXPECT_EQ(E.Message().rfind(u"Invalid regular expression at 3: ", 0), 0u);
    }
  }
}

TEST(SearchStrategies, ARegularExpressionResultKeepsItsMatch) {
  TSearchStory story;
  story.Add(u"x 12 y");
  auto result = Strategy(TKind::RegexForward, story.PieceTable())->Match(u"(\\d)(\\d)", {}, 0, story.End());
  // Match returns the base result type; the groups are reached through the derived one.
  auto* regexResult = dynamic_cast<TdxRegexSearchResult*>(result.get());
  ASSERT_NE(regexResult, nullptr);
  ASSERT_NE(regexResult->MatchInfo(), nullptr);
  EXPECT_EQ(regexResult->MatchInfo()->Result(u"$2$1"), u"21");
  // Clearing drops the success flag and the kept match together.
  regexResult->Clear();
  EXPECT_FALSE(regexResult->GetSuccess());
  EXPECT_EQ(regexResult->MatchInfo(), nullptr);
}

TEST(SearchStrategies, TheDocumentsGuaranteedLengthSizesTheWindow) {
  TSearchStory story;
  story.Add(std::u16string(40, u'y') + u"x" + std::u16string(30, u'z') + std::u16string(40, u'q'));
  EXPECT_EQ(Find(story, TKind::RegexForward, u"xz+"), "40..71");
  // Find creates its strategy afterwards, so the next search uses the new length. Windows are now
  // 20 characters, too small for the 31 of "xz+" at 40..71, while "xz{9}" has exactly 10 and is
  // found.
  story.Model.SearchOptions().SetRegExResultMaxGuaranteedLength(10);
  // A match longer than the guaranteed length may be missed.
  EXPECT_EQ(Find(story, TKind::RegexForward, u"xz+"), "none");
  EXPECT_EQ(Find(story, TKind::RegexForward, u"xz{9}"), "40..50");
}

TEST(SearchStrategies, APlainSearchForAnObjectCharacterFindsOnlyATypedOne) {
  TSearchStory story;
  story.Add(u"a").Picture().Add(u"b\uFFFCc");
  // The picture at 1 reads as the same character but does not count as a match, so the typed one
  // at 3 is found from both directions.
  EXPECT_EQ(Find(story, TKind::StringForward, u"\uFFFC"), "3..4");
  EXPECT_EQ(Find(story, TKind::StringBackward, u"\uFFFC"), "3..4");
  // The only place with a, an object character and b in a row has the picture in the middle, so a
  // longer pattern does not match it either.
  EXPECT_EQ(Find(story, TKind::StringForward, u"a\uFFFCb"), "none");
}
