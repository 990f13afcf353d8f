/*
 * Runs a model's search context through sequences of find and replace commands and checks what
 * survives from one command to the next. Most tests share a fixture whose model holds a fixed text
 * and a starting selection. A command is bracketed by BeginSearch and EndSearch, and the counts,
 * positions and captured selection are set or read in between. Commands with the same logical
 * action continue one search, while a new direction, a selection change between commands or a
 * finished search starts it over. The mapping to logical actions and the option bits are tested
 * without the fixture.
 */
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

namespace {

using TAction = TdxSearchAction;
using TDirection = TzaDiveDizuSearchDirection;
using TLogical = TdxSearchLogicalAction;

class SearchContext : public ::testing::Test {
protected:
  void SetUp() override {
    // "one" starts at 0, 8 and 16 and the text ends at 19, so the positions 8 and 16 passed to
    // FindNext are real matches.
    Model.GetPieceTable()->InsertPlainText(0, u"one two one two one");
    // Covers the first "two". Its start, 4, is the start of no match of "one", so a captured start
    // of 4 can only come from this selection.
    Select(4, 7);
  }
  TdxSearchContext& Context() { return *Model.SearchContext(); }
  void Select(int32_t AStart, int32_t AEnd) {
    Model.GetSelection()->SetStart(AStart);
    Model.GetSelection()->SetEnd(AEnd);
  }
  // One command as the engine runs it: a successful step counts the match and
  // selects it, which must not clear the context.
  void FindNext(TDirection ADirection, int32_t AMatchStart) {
    Context().BeginSearch(TAction::Find, ADirection);
    Context().SetMatchCount(Context().GetMatchCount() + 1);
    Context().SetStartOfIntervalSearch(false);
    // The next search resumes behind the match: a match at 8 gives 11, the 3 being the length of
    // "one".
    Context().SetStartAt(AMatchStart + 3);
    // Has to stay before EndSearch. Once the outermost EndSearch has run, the context listens to
    // the selection, and this change would reset the count just raised.
    Select(AMatchStart, AMatchStart + 3);
    Context().EndSearch();
  }

  TdxDocumentModel Model;
};

}  // namespace

TEST_F(SearchContext, AFreshContextIsIdle) {
  EXPECT_EQ(Context().LogicalAction(), TLogical::None);
  EXPECT_TRUE(Context().GetStartOfSearch());
  EXPECT_EQ(Context().GetSearchScope(), TdxSearchScope::None);
  EXPECT_EQ(Context().GetMatchCount(), 0);
  EXPECT_EQ(Context().GetReplaceCount(), 0);
  EXPECT_TRUE(Context().GetStartOfIntervalSearch());
  EXPECT_EQ(Context().GetStartAt(), 0);
  EXPECT_FALSE(Context().GetIsExecuteLocked());
  EXPECT_FALSE(Context().HasSelectionAnchors());
  EXPECT_FALSE(Context().ListensToSelection());
  EXPECT_EQ(Context().PieceTable(), Model.GetPieceTable());
}

TEST(SearchLogicalAction, FindAndReplaceShareADirectionReplaceAllHasItsOwn) {
  const struct {
    TAction Action;
    TDirection Direction;
    TLogical Expected;
  } cases[] = {
      {TAction::Find, TDirection::Forward, TLogical::FindReplaceForward},
      {TAction::Find, TDirection::Backward, TLogical::FindReplaceBackward},
      {TAction::Replace, TDirection::Forward, TLogical::FindReplaceForward},
      {TAction::Replace, TDirection::Backward, TLogical::FindReplaceBackward},
      {TAction::ReplaceAll, TDirection::Forward, TLogical::ReplaceAllForward},
      {TAction::ReplaceAll, TDirection::Backward, TLogical::ReplaceAllBackward},
  };
  // The action and direction together choose the value: Find and Replace forward both give
  // FindReplaceForward, so switching between them does not look like a new search.
  for (const auto& c : cases) EXPECT_EQ(SearchLogicalAction(c.Action, c.Direction), c.Expected);
}

TEST_F(SearchContext, FindFindThenReplaceForwardKeepsTheContext) {
  FindNext(TDirection::Forward, 8);
  FindNext(TDirection::Forward, 16);
  EXPECT_EQ(Context().GetMatchCount(), 2);
  EXPECT_TRUE(Context().ListensToSelection());
  // Replace after two finds has the same logical action as they had, so the count of 2 and the
  // position 16 + 3 = 19 carry over although Action itself changes.
  Context().BeginSearch(TAction::Replace, TDirection::Forward);
  EXPECT_EQ(Context().LogicalAction(), TLogical::FindReplaceForward);
  EXPECT_EQ(Context().Action(), TAction::Replace);
  EXPECT_EQ(Context().GetMatchCount(), 2);
  EXPECT_EQ(Context().GetStartAt(), 19);
  EXPECT_FALSE(Context().GetStartOfIntervalSearch());
  // The selection captured at the first find.
  EXPECT_EQ(Context().GetStartSelection(), 4);
  EXPECT_EQ(Context().GetEndSelection(), 7);
  Context().SetReplaceCount(Context().GetReplaceCount() + 1);
  Context().EndSearch();
  EXPECT_EQ(Context().GetReplaceCount(), 1);
}

TEST_F(SearchContext, ADirectionChangeReinitialisesIt) {
  FindNext(TDirection::Forward, 8);
  // Same action but the other direction, so the logical action differs and the count of 1 from the
  // forward search drops to 0.
  Context().BeginSearch(TAction::Find, TDirection::Backward);
  EXPECT_EQ(Context().LogicalAction(), TLogical::FindReplaceBackward);
  EXPECT_EQ(Context().GetMatchCount(), 0);
  EXPECT_TRUE(Context().GetStartOfSearch());
  // Captured anew from the selection the last find left.
  EXPECT_EQ(Context().GetStartSelection(), 8);
  EXPECT_EQ(Context().GetEndSelection(), 11);
  Context().EndSearch();
}

TEST_F(SearchContext, ACaretMoveBetweenCommandsClearsIt) {
  FindNext(TDirection::Forward, 8);
  Context().SetSearchState(TdxSearchState::FindAfterSelection);
  // Moves the selection from 8..11 to a caret at 2 while no command is open. The context drops its
  // count and its anchors and stops listening by itself.
  Select(2, 2);
  EXPECT_EQ(Context().LogicalAction(), TLogical::None);
  EXPECT_EQ(Context().GetMatchCount(), 0);
  EXPECT_TRUE(Context().GetStartOfSearch());
  EXPECT_FALSE(Context().HasSelectionAnchors());
  EXPECT_FALSE(Context().ListensToSelection());
  FindNext(TDirection::Forward, 8);
  EXPECT_EQ(Context().GetMatchCount(), 1);
  // The cleared context captures the selection again at the next BeginSearch, hence the caret at 2
  // and not the 4 from SetUp.
  EXPECT_EQ(Context().GetStartSelection(), 2);
}

TEST_F(SearchContext, ANestedBeginSearchOnlyCounts) {
  Context().BeginSearch(TAction::Find, TDirection::Forward);
  Context().SetMatchCount(1);
  // The inner call's action and direction are ignored. It only raises the lock to 2, so the first
  // EndSearch leaves the context locked and not listening, and the second releases it.
  Context().BeginSearch(TAction::ReplaceAll, TDirection::Backward);
  EXPECT_EQ(Context().Action(), TAction::Find);
  EXPECT_EQ(Context().Direction(), TDirection::Forward);
  EXPECT_EQ(Context().LogicalAction(), TLogical::FindReplaceForward);
  EXPECT_EQ(Context().GetMatchCount(), 1);
  Context().EndSearch();
  EXPECT_TRUE(Context().GetIsExecuteLocked());
  EXPECT_FALSE(Context().ListensToSelection());
  Context().EndSearch();
  EXPECT_FALSE(Context().GetIsExecuteLocked());
  EXPECT_TRUE(Context().ListensToSelection());
}

TEST_F(SearchContext, AFinishedSearchIsClearedByTheOutermostEnd) {
  Context().BeginSearch(TAction::Find, TDirection::Forward);
  Context().SetMatchCount(3);
  Context().StopSearching();
  EXPECT_TRUE(Context().GetEndOfSearch());
  // The arguments must be created before the outermost EndSearch, which clears the finished
  // context and with it the count of 3.
  const auto args = Context().CreateEventArgs(u"one", u"1");
  EXPECT_TRUE(args->FEntireDocument);
  EXPECT_FALSE(args->FContinue);
  EXPECT_FALSE(args->Cancel());
  EXPECT_EQ(args->FMatchCount, 3);
  EXPECT_EQ(args->FAction, TAction::Find);
  EXPECT_EQ(args->FSearchString, u"one");
  EXPECT_EQ(args->FReplaceString, u"1");
  Context().EndSearch();
  EXPECT_EQ(Context().LogicalAction(), TLogical::None);
  EXPECT_FALSE(Context().ListensToSelection());
  // The same logical action initialises again.
  Select(0, 3);
  Context().BeginSearch(TAction::Find, TDirection::Forward);
  EXPECT_EQ(Context().GetMatchCount(), 0);
  EXPECT_EQ(Context().GetStartSelection(), 0);
  // The new search has not been stopped, so its arguments no longer report the entire document.
  EXPECT_FALSE(Context().CreateEventArgs(u"", u"")->FEntireDocument);
  Context().EndSearch();
}

TEST_F(SearchContext, TheCapturedSelectionFollowsTheText) {
  FindNext(TDirection::Forward, 8);
  // The new paragraph mark takes one position in front of the captured range, so 4..7 becomes
  // 5..8.
  Model.GetPieceTable()->InsertParagraph(0);
  EXPECT_EQ(Context().GetStartSelection(), 5);
  EXPECT_EQ(Context().GetEndSelection(), 8);
}

TEST_F(SearchContext, ANewMatchReplacesTheHeldOne) {
  auto first = std::make_unique<TdxBufferedRegexSearchResult>();
  // The raw pointer is taken before the move, because first is empty afterwards and could not be
  // compared with what the context holds.
  TdxBufferedRegexSearchResult* held = first.get();
  Context().SetMatchInfo(std::move(first));
  EXPECT_EQ(Context().MatchInfo(), held);
  Context().SetMatchInfo(nullptr);
  EXPECT_EQ(Context().MatchInfo(), nullptr);
}

TEST(SearchParameters, TheOptionsAreBitsOfOneSet) {
  TdxSearchParameters parameters;
  EXPECT_FALSE(parameters.GetCaseSensitive());
  parameters.SetFindWholeWord(true);
  // Whole word is the bit with value 2 and case sensitivity the bit with value 1, so both together
  // give 3. Clearing one leaves the other set.
  EXPECT_EQ(parameters.SearchOptions().ToBits(), 2u);
  parameters.SetCaseSensitive(true);
  EXPECT_EQ(parameters.SearchOptions().ToBits(), 3u);
  parameters.SetFindWholeWord(false);
  EXPECT_TRUE(parameters.GetOption(TzaDiveDizuSearchOption::CaseSensitive));
  EXPECT_FALSE(parameters.GetFindWholeWord());
  TdxDocumentModel model;
  EXPECT_EQ(model.SearchParameters().SearchString(), u"");
}
