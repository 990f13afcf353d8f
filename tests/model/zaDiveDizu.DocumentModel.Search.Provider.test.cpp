/*
 * Drives the search providers through whole searches, one FindNextPosition call at a time. The
 * text is searched in stretches set by the caret or selection, and a null match marks the end of a
 * stretch, not necessarily the end of the search. State, scope, next start and match count are
 * kept in the model's search context, so each call can come from a new provider. The expectations
 * follow that context through both directions, plain and regular expression patterns, replacing,
 * and hidden text.
 */
#include "model/zaDiveDizu.DocumentModel.Search.Provider.h"

#include "TestSearchStory.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmo::test::TSearchStory;
using TAction = TdxSearchAction;
using TDirection = TzaDiveDizuSearchDirection;
using TState = TdxSearchState;
using TScope = TdxSearchScope;

// Holds one story with its parameters and runs one search over it. A test adds its text first,
// then calls Begin, then Next or All.
class SearchProvider : public ::testing::Test {
protected:
  // Starts a search with the selection AStart..AEnd.
  void Begin(const std::u16string& ASearchString, int32_t AStart, int32_t AEnd, TAction AAction = TAction::Find,
             TDirection ADirection = TDirection::Forward) {
    // Parameters is handed to a new provider at each Next, so a test may still change the pattern
    // after Begin, and the following call uses the new one.
    Parameters.SetSearchString(ASearchString);
    Story.Model.GetSelection()->SetStart(AStart);
    Story.Model.GetSelection()->SetEnd(AEnd);
    Direction = ADirection;
    Context().BeginSearch(AAction, ADirection);
    Begun = true;
  }
  void TearDown() override {
    // Ends the search even when a call has thrown. A test that runs searches on its own stories
    // leaves Begun false and has to end them itself.
    if (Begun) Context().EndSearch();
  }
  TdxSearchContext& Context() { return *Story.Model.SearchContext(); }

  // One call of a new provider, as a command makes it: the match as "start..end" or "none".
  std::string Next() {
    const std::unique_ptr<TdxTextSearchProvider> provider =
        Direction == TDirection::Forward
            ? TdxTextSearchProvider::CreateForwardProvider(Story.PieceTable(), Parameters, Context())
            : TdxTextSearchProvider::CreateBackwardProvider(Story.PieceTable(), Parameters, Context());
    const std::unique_ptr<TdxRunInfo> match = provider->FindNextPosition();
    if (!match) return "none";
    return std::to_string(match->Start().LogPosition()) + ".." + std::to_string(match->End().LogPosition());
  }
  // Calls until the search finishes, at most ACalls.
  std::vector<std::string> All(int ACalls = 20) {
    // The end is checked before each call, so the last "none", the call that finishes the search,
    // is still in the list. ACalls keeps a search that does not advance from looping forever.
    std::vector<std::string> result;
    while (ACalls-- > 0 && !Context().GetEndOfSearch()) result.push_back(Next());
    return result;
  }

  TSearchStory Story;
  TdxSearchParameters Parameters;
  TDirection Direction = TDirection::Forward;
  bool Begun = false;
};

}  // namespace

TEST_F(SearchProvider, FromTheCaretOnThenWrapsAroundToTheTextBeforeIt) {
  Story.Add(u"one two one");
  Begin(u"one", 7, 7);
  EXPECT_EQ(Next(), "8..11");
  EXPECT_EQ(Context().GetSearchState(), TState::FindAfterCaret);
  EXPECT_EQ(Context().GetSearchScope(), TScope::BelowSelectedText);
  // The next start is one character after the match's start 8, not its end 11, so an overlapping
  // match could still be found.
  EXPECT_EQ(Context().GetStartAt(), 9);
  // Nothing is left below the caret. This call returns no match but moves the state on, and the
  // call after it searches the text before the caret.
  EXPECT_EQ(Next(), "none");
  EXPECT_EQ(Context().GetSearchState(), TState::FindBeforeCaret);
  EXPECT_TRUE(Context().GetStartOfIntervalSearch());
  EXPECT_EQ(Next(), "0..3");
  EXPECT_EQ(Context().GetSearchScope(), TScope::AboveSelectedText);
  EXPECT_EQ(Next(), "none");
  EXPECT_EQ(Context().GetSearchState(), TState::FindFinish);
  EXPECT_EQ(Next(), "none");
  EXPECT_EQ(Context().GetMatchCount(), 2);
}

TEST_F(SearchProvider, FromTheDocumentStartThereIsNoSecondStretch) {
  Story.Add(u"one two one");
  Begin(u"one", 0, 0);
  // With the caret at 0 there is no text before it, so one "none" ends the search.
  EXPECT_EQ(All(), (std::vector<std::string>{"0..3", "8..11", "none"}));
}

TEST_F(SearchProvider, BackwardFromTheCaretThenWrapsAroundToTheTextAfterIt) {
  Story.Add(u"one two one");
  // Searching backward swaps the order: the text above the caret comes first, then the text below
  // it.
  Begin(u"one", 7, 7, TAction::Find, TDirection::Backward);
  EXPECT_EQ(Next(), "0..3");
  EXPECT_EQ(Context().GetSearchScope(), TScope::AboveSelectedText);
  EXPECT_EQ(All(), (std::vector<std::string>{"none", "8..11", "none"}));
}

TEST_F(SearchProvider, InTheSelectionThenAfterItReachingBackIntoIt) {
  Story.Add(u"abcde");
  Parameters.SetFindInSelection(true);
  Begin(u"cde", 1, 4);
  // The selection 1..4 holds "bcd", and "cde" at 2..5 runs past its end. It is not a match inside
  // the selection.
  EXPECT_EQ(Next(), "none");
  EXPECT_EQ(Context().GetSearchState(), TState::FindAfterSelection);
  // The scope still names the stretch just searched, while the state already names the next one.
  EXPECT_EQ(Context().GetSearchScope(), TScope::SelectedText);
  // The stretch after the selection has to begin before the selection's end at 4, or a match lying
  // across that edge would be missed by both stretches.
  EXPECT_EQ(Next(), "2..5");
  EXPECT_EQ(Context().GetSearchScope(), TScope::BelowSelectedText);
}

TEST_F(SearchProvider, InTheSelectionGoesThroughEveryStretchOnce) {
  Story.Add(u"ab ab ab ab");
  Parameters.SetFindInSelection(true);
  Begin(u"ab", 3, 5);
  // Each "none" closes a stretch: the selection, the text after it, the text before it. Reaching
  // back into the selection does not report 3..5 a second time, so the count is 4.
  EXPECT_EQ(All(), (std::vector<std::string>{"3..5", "none", "6..8", "9..11", "none", "0..2", "none"}));
  EXPECT_EQ(Context().GetMatchCount(), 4);
}

TEST_F(SearchProvider, PlainMatchesMayOverlap) {
  Story.Add(u"aaaa");
  Begin(u"aa", 0, 0);
  EXPECT_EQ(All(), (std::vector<std::string>{"0..2", "1..3", "2..4", "none"}));
}

TEST_F(SearchProvider, AnEmptyRegularExpressionMatchMovesOnByOneCharacter) {
  Story.Add(u"ab");
  Parameters.SetUseRegularExpression(true);
  // An empty match has no length to move past, so going on from its end would find it again. After
  // 0..0 the search continues at 1.
  Begin(u"x*", 0, 0);
  // The story's end is no place to go on from.
  EXPECT_EQ(All(), (std::vector<std::string>{"0..0", "1..1", "none"}));
}

TEST_F(SearchProvider, ARegularExpressionMatchIsKeptInTheContext) {
  Story.Add(u"a1 b2");
  Parameters.SetUseRegularExpression(true);
  Begin(u"(\\w)(\\d)", 0, 0);
  EXPECT_EQ(Next(), "0..2");
  const auto* match = dynamic_cast<const TdxBufferedRegexSearchMatch*>(Context().MatchInfo());
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->Result(u"$2$1"), u"1a");
  // A regular expression search goes on from the match's end, 2, where a plain one would go on
  // from 1.
  EXPECT_EQ(Context().GetStartAt(), 2);
  EXPECT_EQ(Next(), "3..5");
}

TEST_F(SearchProvider, ForwardReplaceGoesOnBehindTheReplacement) {
  // StartAt is where the search goes on once the match at 10 has been replaced. It depends on the
  // length of the resulting text, not of the template: "$2$1$1" gives "baa", so 10 + 3 = 13. An
  // empty replacement for "abc" leaves 10. An empty match replaced by nothing still moves on by
  // one, to 11.
  const struct {
    std::u16string Pattern;
    bool Regex;
    std::u16string Replacement;
    int32_t StartAt;
  } cases[] = {
      {u"abc", false, u"XYZ", 13},
      {u"abc", false, u"", 10},
      {u"(a)(b)c", true, u"$2$1$1", 13},
      {u"(?=a)", true, u"", 11},
      {u"(?=a)", true, u"Q", 11},
  };
  for (const auto& c : cases) {
    TSearchStory story;
    story.Add(u"0123456789abc");
    TdxSearchParameters parameters;
    parameters.SetSearchString(c.Pattern);
    parameters.SetUseRegularExpression(c.Regex);
    parameters.SetReplaceString(c.Replacement);
    story.Model.GetSelection()->SetStart(0);
    story.Model.GetSelection()->SetEnd(0);
    TdxSearchContext& context = *story.Model.SearchContext();
    context.BeginSearch(TAction::Replace, TDirection::Forward);
    const auto match = TdxTextSearchProvider::CreateForwardProvider(story.PieceTable(), parameters, context)
                           ->FindNextPosition();
    ASSERT_TRUE(match) << std::string(c.Pattern.begin(), c.Pattern.end());
    EXPECT_EQ(match->Start().LogPosition(), 10);
    EXPECT_EQ(context.GetStartAt(), c.StartAt) << std::string(c.Pattern.begin(), c.Pattern.end());
    context.EndSearch();
  }
}

TEST_F(SearchProvider, BackwardGoesOnBeforeTheMatch) {
  Story.Add(u"abab");
  Begin(u"ab", 4, 4, TAction::Find, TDirection::Backward);
  EXPECT_EQ(Next(), "2..4");
  // One less than the match's end 4. The match 2..4 no longer fits, so the next one is 0..2.
  EXPECT_EQ(Context().GetStartAt(), 3);
  EXPECT_EQ(Next(), "0..2");
  EXPECT_EQ(Next(), "none");
}

TEST_F(SearchProvider, NextPositionsStepOverHiddenText) {
  Story.Add(u"ab").Hidden(u"XY").Add(u"ab");
  Begin(u"a", 0, 0);
  Parameters.SetUseRegularExpression(true);
  Parameters.SetSearchString(u"b");
  // A match ending at a run's end ends where the next visible run starts.
  EXPECT_EQ(Next(), "1..4");
  EXPECT_EQ(Context().GetStartAt(), 4);
  EXPECT_EQ(Next(), "5..6");
  const auto forward = std::make_unique<TdxTextSearchForwardProvider>(Story.PieceTable(), Parameters, Context());
  // The character after b is the a behind the hidden run, at 4.
  EXPECT_EQ(forward->GetNextVisiblePosition(1), 4);
  EXPECT_EQ(forward->GetNextVisiblePosition(0), 1);
  const auto backward = std::make_unique<TdxTextSearchBackwardProvider>(Story.PieceTable(), Parameters, Context());
  // Stepping back from 4 gives 2, the start of the hidden run and the place right behind b, not
  // b's own position 1. At 0 there is nowhere to go, and the result stays 0.
  EXPECT_EQ(backward->GetPrevVisiblePosition(4), 2);
  EXPECT_EQ(backward->GetPrevVisiblePosition(0), 0);
}

TEST_F(SearchProvider, StrategyErrorsPassThrough) {
  Story.Add(u"abc");
  Parameters.SetUseRegularExpression(true);
  Begin(u"[a", 0, 0);
  EXPECT_THROW(Next(), EIncorrectRegularExpressionException);
  Parameters.SetSearchString(u"");
  // The changed pattern takes effect here because Next makes a new provider.
  EXPECT_THROW(Next(), EPlatformException);
}

TEST_F(SearchProvider, StatesFollowTheirDirectionsTables) {
  Story.Add(u"abc");
  Begin(u"b", 1, 2);
  // "After" and "before" in a state follow the search direction, while the scope names the side of
  // the selection in the text. Below for one direction is therefore above for the other; only the
  // selection itself is the same for both.
  const struct {
    TState Type;
    TScope Forward, Backward;
  } cases[] = {
      {TState::FindInSelection, TScope::SelectedText, TScope::SelectedText},
      {TState::FindAfterSelection, TScope::BelowSelectedText, TScope::AboveSelectedText},
      {TState::FindBeforeSelection, TScope::AboveSelectedText, TScope::BelowSelectedText},
      {TState::FindAfterCaret, TScope::BelowSelectedText, TScope::AboveSelectedText},
      {TState::FindBeforeCaret, TScope::AboveSelectedText, TScope::BelowSelectedText},
  };
  auto forward = TdxTextSearchProvider::CreateForwardProvider(Story.PieceTable(), Parameters, Context());
  auto backward = TdxTextSearchProvider::CreateBackwardProvider(Story.PieceTable(), Parameters, Context());
  for (const auto& c : cases) {
    forward->ChangeState(c.Type);
    backward->ChangeState(c.Type);
    EXPECT_EQ(forward->State().GetType(), c.Type);
    EXPECT_EQ(forward->State().GetSearchScope(), c.Forward);
    EXPECT_EQ(backward->State().GetSearchScope(), c.Backward);
  }
  forward->ChangeState(TState::FindFinish);
  EXPECT_EQ(forward->State().GetNextStateType(), TState::FindStart);
  // The finished state does not search, so a further call returns no match instead of starting
  // over.
  EXPECT_FALSE(forward->State().GetShouldSearch());
  EXPECT_THROW(forward->ChangeState(static_cast<TState>(7)), EPlatformException);
}
