/*
 * Checks the two plain-text searchers against hand-counted positions and against the standard
 * library's string search. A test builds a story from runs, then goes through Forward or Backward,
 * which search a range of the story's piece table and reduce the result to the match's start
 * position or nullopt. Forward is expected to give the first match in the range and Backward the
 * last. The range is half-open, with positions counted from the story's start, hidden characters
 * included.
 */
#include "model/zaDiveDizu.DocumentModel.Search.BoyerMoore.h"

#include "TestSearchStory.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using velmo::test::TSearchStory;

// Builds a new searcher for each call, so no state passes from one expectation to the next.
std::optional<int32_t> Forward(TSearchStory& AStory, const std::u16string& APattern, bool ACaseSensitive,
                               int32_t AStart, int32_t AEnd) {
  const auto found = TdxBMTextSearchForward(AStory.PieceTable(), APattern, ACaseSensitive).Search(AStart, AEnd);
  return found ? std::optional(found->LogPosition()) : std::nullopt;
}

std::optional<int32_t> Backward(TSearchStory& AStory, const std::u16string& APattern, bool ACaseSensitive,
                                int32_t AStart, int32_t AEnd) {
  const auto found = TdxBMTextSearchBackward(AStory.PieceTable(), APattern, ACaseSensitive).Search(AStart, AEnd);
  return found ? std::optional(found->LogPosition()) : std::nullopt;
}

// Turns npos into nullopt, so that a find or rfind result compares directly with what Forward and
// Backward return.
std::optional<int32_t> Expected(size_t AFound) {
  return AFound == std::u16string::npos ? std::nullopt : std::optional(static_cast<int32_t>(AFound));
}

}  // namespace

TEST(BMTextSearch, FindsAPatternWhoseSuffixRepeatsItsPrefix) {
  TSearchStory story;
  story.Add(u"xxabcabxx");
  EXPECT_EQ(Forward(story, u"abcab", true, 0, story.End()), 2);
  EXPECT_EQ(Backward(story, u"abcab", true, 0, story.End()), 2);
}

TEST(BMTextSearch, IgnoresLetterCaseUnlessCaseSensitive) {
  TSearchStory story;
  story.Add(u"xx ABC abc");
  EXPECT_EQ(Forward(story, u"AbC", false, 0, story.End()), 3);
  EXPECT_EQ(Backward(story, u"AbC", false, 0, story.End()), 7);
  EXPECT_EQ(Forward(story, u"AbC", true, 0, story.End()), std::nullopt);
  EXPECT_EQ(Backward(story, u"AbC", true, 0, story.End()), std::nullopt);
}

TEST(BMTextSearch, OneCharacterPatternShiftsByOne) {
  TSearchStory story;
  const TdxBMTextSearchForward searcher(story.PieceTable(), u"a", true);
  // With one character there is nothing to skip by: both a matching and a foreign character move
  // the search on by 1, and the suffix table has a single entry.
  EXPECT_EQ(searcher.BadCharacterShiftTable()[u'a'], 1);
  EXPECT_EQ(searcher.BadCharacterShiftTable()[u'\uFFFF'], 1);
  EXPECT_EQ(searcher.GoodSuffixShiftTable(), std::vector<int32_t>{1});
}

TEST(BMTextSearch, ReportsOnlyMatchesWhollyInsideTheRange) {
  TSearchStory story;
  story.Add(u"abcabc");
  // The range 1..5 covers "bcab", which cuts both occurrences. The second one, 3..6, needs the end
  // at 6, and the first needs the start at 0.
  EXPECT_EQ(Forward(story, u"abc", true, 1, 5), std::nullopt);
  EXPECT_EQ(Forward(story, u"abc", true, 1, 6), 3);
  EXPECT_EQ(Backward(story, u"abc", true, 1, 5), std::nullopt);
  EXPECT_EQ(Backward(story, u"abc", true, 0, 5), 0);
}

TEST(BMTextSearch, BackwardFindsOverlappingMatchesOneAfterAnother) {
  TSearchStory story;
  story.Add(u"abababab");
  std::vector<int32_t> found;
  int32_t end = story.End();
  while (const auto start = Backward(story, u"abab", true, 0, end)) {
    found.push_back(*start);
    // The new end is one less than the end of the match just found. That shuts out the same match
    // but still allows one overlapping it: ends 8, 7 and 5 give 4, 2 and 0, and end 3 leaves too
    // little text, which ends the loop.
    end = *start + 4 - 1;
  }
  EXPECT_EQ(found, (std::vector<int32_t>{4, 2, 0}));
}

TEST(BMTextSearch, MatchesAcrossHiddenTextAndRuns) {
  TSearchStory story;
  story.Add(u"xa").Add(u"b").Hidden(u"X").Add(u"cy");
  // The hidden X sits at position 3 between b and c. The visible text reads "xabcy", so "abc"
  // matches from 1, while a pattern that spells out the X finds nothing.
  EXPECT_EQ(Forward(story, u"abc", true, 0, story.End()), 1);
  EXPECT_EQ(Backward(story, u"abc", true, 0, story.End()), 1);
  EXPECT_EQ(Forward(story, u"bXc", true, 0, story.End()), std::nullopt);
}

TEST(BMTextSearch, AgreesWithAPlainScanOnRandomText) {
  // The fixed seed gives the same texts on each run, so a failing round can be repeated.
  std::mt19937 random(67);
  const std::u16string alphabet = u"abAB";
  const auto text = [&](size_t ALength, size_t ALetters) {
    std::u16string result;
    for (size_t i = 0; i < ALength; ++i) result += alphabet[random() % ALetters];
    return result;
  };
  for (int round = 0; round < 300; ++round) {
    const bool caseSensitive = round % 2 == 0;
    // Few letters and short patterns make repeats and partial matches frequent. Case-sensitive
    // rounds draw from "ab" alone; the others use all four letters, so that case has to be ignored
    // to agree with the folded copies.
    const std::u16string content = text(1 + random() % 40, caseSensitive ? 2 : 4);
    const std::u16string pattern = text(1 + random() % 6, caseSensitive ? 2 : 4);
    TSearchStory story;
    story.Add(content);
    std::u16string folded = content, foldedPattern = pattern;
    if (!caseSensitive)
      for (std::u16string* s : {&folded, &foldedPattern})
        for (char16_t& ch : *s) ch = ch == u'A' ? u'a' : ch == u'B' ? u'b' : ch;
    const auto end = static_cast<int32_t>(content.size());
    EXPECT_EQ(Forward(story, pattern, caseSensitive, 0, end), Expected(folded.find(foldedPattern)))
        << std::string(content.begin(), content.end()) << " / " << std::string(pattern.begin(), pattern.end());
    EXPECT_EQ(Backward(story, pattern, caseSensitive, 0, end), Expected(folded.rfind(foldedPattern)))
        << std::string(content.begin(), content.end()) << " / " << std::string(pattern.begin(), pattern.end());
  }
}

TEST(BMTextSearch, AnEmptyPatternRaisesPattern) {
  TSearchStory story;
  try {
    // Constructing the searcher is enough to raise the error; Search is not reached.
    TdxBMTextSearchForward(story.PieceTable(), u"", true);
    FAIL() << "no error";
  } catch (const EPlatformException& E) {
    EXPECT_EQ(E.Message(), u"pattern");
  }
}
