/*
 * Checks plain and regular expression searches over the document, together with the replacements
 * built on them. A search object is stepped with FindNext, which sets the current result; Reset
 * puts it back before the first match. The cases concentrate on where the search goes on: after
 * overlapping matches, after empty matches and after a replacement that contains the text searched
 * for. ReplaceAll is checked for its count, its text, its single undo step and for closing the
 * model update on failure.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeSearchResults.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

using TStarts = std::vector<int32_t>;

TdxRegularExpressionReference Regex(const std::u16string& APattern) {
  return std::make_shared<const TdxRegularExpression>(APattern);
}

// Where each further match starts, at most ALimit of them.
TStarts Starts(IzaDiveDizuSearchResult& AResult, size_t ALimit = 20) {
  // The limit turns a search that fails to move on into a wrong list instead of a test that hangs.
  // A full run calls FindNext until it fails, so the caller finds the search at its end.
  TStarts result;
  while (result.size() < ALimit && AResult.FindNext()) result.push_back(AResult.GetCurrentResult()->Start()->GetLogPosition());
  return result;
}

class NativeSearch : public TApiTest {
protected:
  TdxApiRef<IzaDiveDizuSearchResult> Search(const std::u16string& AText, TzaDiveDizuSearchDirection ADirection) {
    return Document()->StartSearch(AText, {}, ADirection);
  }
};

struct TDirectionCase {
  const char* Name;
  TzaDiveDizuSearchDirection Direction;
  TStarts Expected;
};

// For "aa" in "aaaa". Each search moves on by one position and not by the length of the match, so
// the matches overlap and start at 0, 1 and 2.
const TDirectionCase DirectionCases[] = {
    {"Forward", TzaDiveDizuSearchDirection::Forward, {0, 1, 2}},
    {"Backward", TzaDiveDizuSearchDirection::Backward, {2, 1, 0}},
};

class NativeSearchDirection : public NativeSearch, public ::testing::WithParamInterface<TDirectionCase> {};

}  // namespace

TEST_P(NativeSearchDirection, FindsOverlappingMatchesAndStartsAgainAfterReset) {
  SetText(u"aaaa");
  const TdxApiRef<IzaDiveDizuSearchResult> result = Search(u"aa", GetParam().Direction);
  // No result is current until the first FindNext succeeds, and Reset returns to that state.
  EXPECT_FALSE(result->GetCurrentResult());
  EXPECT_EQ(Starts(*result), GetParam().Expected);
  EXPECT_FALSE(result->FindNext());
  // The last match stays current after a failed FindNext.
  EXPECT_EQ(result->GetCurrentResult()->GetLength(), 2);
  result->Reset();
  EXPECT_FALSE(result->GetCurrentResult());
  EXPECT_EQ(Starts(*result), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Directions, NativeSearchDirection, ::testing::ValuesIn(DirectionCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(NativeSearch, SearchesOnlyTheRangeGiven) {
  SetText(u"ab ab ab");
  // Covers positions 2 to 6. The match at 3 to 5 fits; the one at 0 starts too early, and the one
  // at 6 starts where the range ends.
  const TdxApiRef<IzaDiveDizuDocumentRange> range = Document()->CreateRange(2, 4);
  const TdxDocumentRangeList found = Document()->FindAll(u"ab", {}, range.Get());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(Bounds(*found[0]), std::make_pair(3, 5));
}

TEST_F(NativeSearch, AnEmptyFindTextRaisesAtTheFirstFindNext) {
  SetText(u"abc");
  // Starting the search accepts the empty text. The error comes with the first FindNext, so a
  // caller has to guard that call and not only StartSearch.
  const TdxApiRef<IzaDiveDizuSearchResult> result = Search(u"", TzaDiveDizuSearchDirection::Forward);
  EXPECT_EQ(MessageOf([&] { result->FindNext(); }), u"pattern");
}

TEST_F(NativeSearch, AnExpressionMatchingEmptyTextMatchesOncePerPositionAndStops) {
  SetText(u"abc");
  const TdxApiRef<IzaDiveDizuRegexSearchResult> result = Document()->StartSearch(Regex(u"x*"));
  // "x*" matches an empty stretch at every position, so the search has to step on by itself. It
  // yields 0, 1 and 2 and nothing at 3, where only the paragraph mark stands.
  EXPECT_EQ(Starts(*result), (TStarts{0, 1, 2}));
  EXPECT_EQ(result->GetMatch()->GetLength(), 0);
}

TEST_F(NativeSearch, AMatchHasItsGroupsWithPositionsAndValues) {
  SetText(u"abxd");
  const TdxApiRef<IzaDiveDizuRegexSearchResult> result = Document()->StartSearch(Regex(u"b(x)"));
  ASSERT_TRUE(result->FindNext());
  TdxApiRef<IzaDiveDizuRegexSearchMatch> match = result->GetMatch();
  EXPECT_EQ(match->GetValue(), u"bx");
  EXPECT_EQ(Bounds(*result->GetCurrentResult()), std::make_pair(1, 3));
  const TdxApiRef<IzaDiveDizuRegexSearchGroupCollection> groups = match->GetGroups();
  ASSERT_EQ(groups->GetCount(), 2);
  struct TGroup {
    int32_t Position;
    std::u16string Value;
  };
  // Group 0 is the whole match and group 1 the bracketed part. Positions are those of the document
  // and not offsets in the match: "x" is at 2.
  const TGroup expected[] = {{1, u"bx"}, {2, u"x"}};
  for (int32_t i = 0; i < 2; ++i) {
    const TdxApiRef<IzaDiveDizuRegexSearchGroup> group = groups->GetItem(i);
    EXPECT_EQ(group->GetPosition()->GetLogPosition(), expected[i].Position) << i;
    EXPECT_EQ(group->GetValue(), expected[i].Value) << i;
    EXPECT_EQ(group->GetLength(), static_cast<int32_t>(expected[i].Value.size())) << i;
    const int32_t end = expected[i].Position + static_cast<int32_t>(expected[i].Value.size());
    EXPECT_EQ(Bounds(*group->GetRange()), std::make_pair(expected[i].Position, end)) << i;
  }
  // Matches stay usable after the search moves on, and groups without their match.
  EXPECT_FALSE(result->FindNext());
  EXPECT_EQ(match->GetPosition()->GetLogPosition(), 1);
  result->Reset();
  // Gives up the match reference, so the group collection has to keep alive what it needs.
  match = {};
  EXPECT_EQ(groups->GetItem(1)->GetValue(), u"x");
}

TEST_F(NativeSearch, ReplaceAllIsOneUndoStep) {
  SetText(u"x a x b x");
  EXPECT_EQ(Document()->ReplaceAll(u"x", u"yy", {}), 3);
  EXPECT_EQ(Text(), u"yy a yy b yy\r");
  // Three replacements were made, yet a single undo restores all of them.
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"x a x b x\r");
}

TEST_F(NativeSearch, ReplaceAllWithAnExpressionSubstitutesGroups) {
  SetText(u"abxd bxe");
  // $1 stands for the text of the first group, so "bx" turns into "[x]" both times.
  EXPECT_EQ(Document()->ReplaceAll(Regex(u"b(x)"), u"[$1]"), 2);
  EXPECT_EQ(Text(), u"a[x]d [x]e\r");
}

TEST_F(NativeSearch, ReplaceAllClosesTheModelUpdateWhenItRaises) {
  SetText(u"abc");
  EXPECT_EQ(MessageOf([&] { Document()->ReplaceAll(u"", u"x", {}); }), u"pattern");
  // The replacement runs inside a model update, which has to be closed on the error path too.
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

struct TReplaceCase {
  const char* Name;
  TzaDiveDizuSearchDirection Direction;
};

class NativeSearchReplace : public NativeSearch, public ::testing::WithParamInterface<TReplaceCase> {};

// The search goes on behind (forward) or before (backward) the replacement, never inside it.
TEST_P(NativeSearchReplace, NeverSearchesInsideItsOwnReplacement) {
  // Forward, the first "aa" becomes "aaa" and the search goes on at 3, where the remaining "aa" is
  // the second and last match. That makes two replacements and six letters; looking inside the
  // replacement would find more. Backward mirrors this.
  SetText(u"aaaa");
  const TdxApiRef<IzaDiveDizuSearchResult> result = Search(u"aa", GetParam().Direction);
  int32_t count = 0;
  // The bound ends the loop if replacements keep producing new matches.
  while (count < 10 && result->FindNext()) {
    result->Replace(u"aaa");
    ++count;
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Text(), u"aaaaaa\r");
}

INSTANTIATE_TEST_SUITE_P(Directions, NativeSearchReplace,
                         ::testing::Values(TReplaceCase{"Forward", TzaDiveDizuSearchDirection::Forward},
                                           TReplaceCase{"Backward", TzaDiveDizuSearchDirection::Backward}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST_F(NativeSearch, AnExpressionSearchGoesOnBehindItsReplacement) {
  SetText(u"aaaa");
  // Same count as for plain text: 2 matches of two letters, each replaced by three, give six.
  EXPECT_EQ(Document()->ReplaceAll(Regex(u"aa"), u"aaa"), 2);
  EXPECT_EQ(Text(), u"aaaaaa\r");
}
