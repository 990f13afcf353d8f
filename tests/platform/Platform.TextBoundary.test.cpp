/*
 * Checks the steps from one user-perceived character to the next and back in UTF-16 text, running
 * a table of cases in both directions from the same offset.
 */
#include "platform/Platform.TextBoundary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TBoundaryCase {
  // Becomes part of the test's name in gtest, so it must be unique and hold no spaces.
  const char* Name;
  std::u16string Text;
  // Offsets count UTF-16 units: in "a\U0001F600b" the emoji takes units 1 and 2, and b stands at
  // 3.
  int32_t Offset;
  int32_t Next;
  int32_t Previous;
};

class TTextBoundaryTest : public ::testing::TestWithParam<TBoundaryCase> {};

TEST_P(TTextBoundaryTest, StepsByUserPerceivedCharacters) {
  const TBoundaryCase& c = GetParam();
  EXPECT_EQ(TdxTextBoundary::NextGraphemeBoundary(c.Text, c.Offset), c.Next);
  EXPECT_EQ(TdxTextBoundary::PreviousGraphemeBoundary(c.Text, c.Offset), c.Previous);
}

// The joined sequence is one character of 2 + 1 + 2 = 5 units. At either end of the text a step
// stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TTextBoundaryTest,
    ::testing::Values(TBoundaryCase{"PlainLetters", u"abc", 1, 2, 0},
                      TBoundaryCase{"SurrogatePair", u"a\U0001F600b", 1, 3, 0},
                      TBoundaryCase{"InsideASurrogatePair", u"a\U0001F600b", 2, 3, 1},
                      TBoundaryCase{"CombiningAccent", u"e\u0301x", 2, 3, 0},
                      TBoundaryCase{"ZwjSequence", u"\U0001F468\u200D\U0001F469x", 0, 5, 0},
                      TBoundaryCase{"VariationSelector", u"\u2764\uFE0Fx", 0, 2, 0},
                      TBoundaryCase{"LoneSurrogate", u"a\xD83D" u"b", 1, 2, 0},
                      TBoundaryCase{"AtTheEnd", u"ab", 2, 2, 1}),
    [](const ::testing::TestParamInfo<TBoundaryCase>& AInfo) { return std::string(AInfo.param.Name); });

TEST(TTextBoundary, TheHalvesOfAPairAreNoBoundary) {
  const std::u16string text = u"a\U0001F600";
  EXPECT_TRUE(TdxTextBoundary::IsGraphemeBoundary(text, 1));
  EXPECT_FALSE(TdxTextBoundary::IsGraphemeBoundary(text, 2));
  EXPECT_TRUE(TdxTextBoundary::IsGraphemeBoundary(text, 3));
}

}  // namespace
