/*
 * Checks where matches and groups lie, how a scan moves from one match to the next, how options
 * and a start position affect matching, and how Result fills in a replacement. Positions and
 * lengths count UTF-16 units. Scan walks a text by handing each match back to NextMatch, until
 * none is found.
 */
#include "platform/Platform.RegularExpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TRegex = TdxRegularExpression;

// Index and length of every match of a scan by NextMatch, as "index+length".
std::vector<std::string> Scan(const TRegex& ARegex, std::u16string_view AText) {
  std::vector<std::string> found;
  // NextMatch needs the previous match, not just its end, to tell that an empty one must be
  // stepped over; otherwise the loop would find it again for ever.
  for (auto match = ARegex.Match(AText); match; match = ARegex.NextMatch(AText, *match))
    found.push_back(std::to_string(match->Index()) + "+" + std::to_string(match->Length()));
  return found;
}

}  // namespace

TEST(RegularExpression, AMatchKnowsWhereItLies) {
  const auto match = TRegex(u"b+").Match(u"aabbbc");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Index(), 2u);
  EXPECT_EQ(match->Length(), 3u);
  EXPECT_EQ(match->End(), 5u);
}

TEST(RegularExpression, AGroupKnowsWhereItBegins) {
  const auto match = TRegex(u"b(x)(y)?|(z)").Match(u"abxd");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->GroupIndex(0), 1u);
  EXPECT_EQ(match->GroupIndex(1), 2u);
  // Groups that took no part, and groups the expression does not have.
  EXPECT_EQ(match->GroupIndex(2), std::u16string::npos);
  EXPECT_EQ(match->GroupIndex(9), std::u16string::npos);
}

TEST(RegularExpression, TextBeforeTheStartIsLookBehindContext) {
  const TRegex word(u"\\bcat");
  // The search starts at the c, but the n before it is still seen, so there is no word boundary.
  EXPECT_FALSE(word.Match(u"concat", 3));
  EXPECT_TRUE(word.Match(u"con cat", 4));
  const auto behind = TRegex(u"(?<=x)y").Match(u"xy", 1);
  ASSERT_TRUE(behind);
  EXPECT_EQ(behind->Index(), 1u);
}

TEST(RegularExpression, SuccessiveMatchesStepOverEmptyOnes) {
  EXPECT_EQ(Scan(TRegex(u"ab"), u"abxabab"), (std::vector<std::string>{"0+2", "3+2", "5+2"}));
  // After "xx" at 1 comes an empty match at 3, before the b, and one at 4, the end of the text.
  EXPECT_EQ(Scan(TRegex(u"x*"), u"axxb"), (std::vector<std::string>{"0+0", "1+2", "3+0", "4+0"}));
  // A surrogate pair is one step, not two.
  EXPECT_EQ(Scan(TRegex(u"x*"), u"\U0001F600"), (std::vector<std::string>{"0+0", "2+0"}));
}

TEST(RegularExpression, MultiLineWithAnyLineBreakAnchorsAtParagraphMarks) {
  // A lone \r is no line break by default; AnyLineBreak adds it and \v, so b stands alone on its
  // line.
  EXPECT_FALSE(TRegex(u"^b", TRegex::MultiLine).Match(u"a\rb"));
  const auto match = TRegex(u"^b$", TRegex::MultiLine | TRegex::AnyLineBreak).Match(u"a\rb\vc");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->Index(), 2u);
}

TEST(RegularExpression, TextWithALoneSurrogateIsSearchedToo) {
  const std::u16string text = u"a\xD800 b\xDC00 cd";
  const auto match = TRegex(u"cd").Match(text);
  ASSERT_TRUE(match);
  // Each lone surrogate still counts as one unit, so c stays at index 6 of the original text.
  EXPECT_EQ(match->Index(), 6u);
  EXPECT_TRUE(TRegex(u"b").Match(text, 2));
  EXPECT_EQ(Scan(TRegex(u"\\w"), text), (std::vector<std::string>{"0+1", "3+1", "6+1", "7+1"}));
}

TEST(RegularExpression, ResultSubstitutesGroupReferences) {
  const auto match = TRegex(u"(?<first>\\w+) (\\w+)").Match(u"hello big world");
  ASSERT_TRUE(match);
  const struct {
    std::u16string Replacement;
    std::u16string Expected;
  } cases[] = {
      {u"$2 $1", u"big hello"},
      {u"${2}-${first}", u"big-hello"},
      {u"[$&]", u"[hello big]"},
      {u"$$1 costs $", u"$1 costs $"},
      {u"$9 ${nope} ${} $x", u"$9 ${nope} ${} $x"},
      {u"$10", u"hello0"},
      {u"", u""},
  };
  // There is no group 10, so "$10" reads as group 1 followed by a 0. References to groups that do
  // not exist stay as written.
  for (const auto& c : cases) EXPECT_EQ(match->Result(c.Replacement), c.Expected);
}
