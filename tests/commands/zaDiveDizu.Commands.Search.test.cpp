/*
 * Runs the find, replace and replace-all commands over short documents and checks the selection,
 * the text and the reports raised when a stretch of the search ends. A test sets the text and a
 * caret or selection, stores the search strings in the model's search parameters and then performs
 * commands. The model's search context carries the state and the counts from one step to the next.
 * At the end of a stretch the fixture's handler records a report and answers with GoOn, so that
 * flag has to be set before the step that reaches the end. Ranges are half-open character
 * positions: in "one two" the first word is [0, 3).
 */
#include "commands/zaDiveDizu.Commands.Search.h"

#include "EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace velmo::test;

namespace {

// A copy of what the search-complete event said, kept because the event arguments are only lent to
// the handler. The defaulted comparison lets a test compare a whole list of reports at once.
struct TReport {
  TdxSearchScope Scope;
  int32_t MatchCount;
  int32_t ReplaceCount;
  // True when the stretches searched so far cover the document. A search from position 4 reports
  // false for the part below and then true for the part above; one from position 0 reports true
  // straight away.
  bool EntireDocument;
  bool operator==(const TReport&) const = default;
};

// Both the model and the handler's records live in the fixture, so a test that loops over cases
// has to clear them between cases.
class TSearchCommandTest : public TEditingCommandTestBase, public ::testing::Test {
protected:
  // The default argument is needed because TEST_F constructs the fixture without arguments; the
  // derived fixture passes the other kind of control.
  explicit TSearchCommandTest(TCommandControl AKind = TCommandControl::Test) : TEditingCommandTestBase(AKind) {
    // The test control is its own inner control; the real one raises the event itself.
    Control.GetInnerControl()->SetOnSearchComplete([this](void*, TdxSearchCompleteEventArgs& AArgs) {
      // The handler captures the fixture, so GoOn is read when the event is raised and not when
      // the handler is set. The arguments come by reference, and FContinue is how the answer gets
      // back to the search.
      Reports.push_back({AArgs.FSearchScope, AArgs.FMatchCount, AArgs.FReplaceCount, AArgs.FEntireDocument});
      AArgs.FContinue = GoOn;
    });
  }
  TdxSearchParameters& Parameters() { return Model().SearchParameters(); }
  TdxSearchContext& Context() { return *Model().SearchContext(); }
  // Sets the two strings only. The regular expression switch keeps its value, so tests that need
  // it set it separately, and loops over cases set it in each round.
  void Search(const std::u16string& AFind, const std::u16string& AReplace = u"") {
    Parameters().SetSearchString(AFind);
    Parameters().SetReplaceString(AReplace);
  }
  // The story's text without its final paragraph mark.
  std::u16string Body() {
    std::u16string text = Text();
    // Needs at least one character in the story. A document whose words have all been replaced by
    // nothing still has its mark, so the result is then an empty string.
    text.pop_back();
    return text;
  }
  // A bare caret shows up as two equal positions, such as (4, 4).
  std::pair<int32_t, int32_t> Selected() { return {Selection().GetNormalizedStart(), Selection().GetNormalizedEnd()}; }
  void FindForward() { Perform<TdxFindAndSelectForwardCommand>(); }
  void ReplaceForward() { Perform<TdxReplaceForwardCommand>(); }
  void ReplaceAll() { Perform<TdxReplaceAllForwardCommand>(); }

  // The document's text replaced as the document objects replace it.
  virtual void ReplaceText(const std::u16string& AText) { Model().InternalAPI()->SetText(AText); }
  // Two finds, the text replaced, then a search of the new text from its caret at the
  // start, whose first stretch is the whole new document.
  void FindReplaceTheTextAndFindAgain();

  // Grows by one entry for each event and is never emptied by the handler, so the order of the
  // entries is the order of the stretches.
  std::vector<TReport> Reports;
  // What the search-complete handler answers.
  bool GoOn = false;
};

// The same over the real inner control, whose SetText the program calls.
class TSearchInnerControlTest : public TSearchCommandTest {
protected:
  TSearchInnerControlTest() : TSearchCommandTest(TCommandControl::Inner) {}
  void ReplaceText(const std::u16string& AText) override {
    // The cast to a reference throws std::bad_cast if the control is of another kind, so this
    // override depends on the constructor above asking for the inner control.
    dynamic_cast<TdxInnerDiveDizuControl&>(*Control.GetInnerControl()).SetText(AText);
  }
};

using TRange = std::pair<int32_t, int32_t>;
constexpr TdxSearchScope Below = TdxSearchScope::BelowSelectedText;
constexpr TdxSearchScope Above = TdxSearchScope::AboveSelectedText;

// Shared by two tests, which differ only in the virtual ReplaceText. The new text is shorter than
// the old match position 16, so a search that kept its old positions would point outside the
// document.
void TSearchCommandTest::FindReplaceTheTextAndFindAgain() {
  SetText(u"one two one two one");
  Caret(4);
  Search(u"one");
  GoOn = true;
  FindForward();
  FindForward();
  EXPECT_EQ(Selected(), TRange(16, 19));
  ReplaceText(u"one one");
  FormatAndShow();
  // Replacing the text must have put the context back to its starting state and dropped its hold
  // on the old selection before the next find runs.
  EXPECT_TRUE(Context().GetStartOfSearch());
  EXPECT_FALSE(Context().HasSelectionAnchors());
  EXPECT_FALSE(Context().ListensToSelection());
  FindForward();
  EXPECT_EQ(Selected(), TRange(0, 3));
  // The count begins again: without a new search this would be the third match.
  EXPECT_EQ(Context().GetMatchCount(), 1);
  FindForward();
  EXPECT_EQ(Selected(), TRange(4, 7));
  FindForward();
  // The new search began at position 0, so its single stretch is the whole document and no report
  // for the part above follows.
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 0, true}}));
  EXPECT_EQ(Selected(), TRange(0, 0));
}

// ---- find ----

TEST_F(TSearchCommandTest, FindForwardSelectsTheMatchesAfterTheCaretThenWrapsAndRestoresTheCaret) {
  // The matches lie at 0, 8 and 16. With the caret at 4, the last two belong to the stretch below
  // and the first to the stretch above.
  SetText(u"one two one two one");
  Caret(4);
  Search(u"one");
  GoOn = true;
  FindForward();
  EXPECT_EQ(Selected(), TRange(8, 11));
  FindForward();
  EXPECT_EQ(Selected(), TRange(16, 19));
  EXPECT_TRUE(Reports.empty());
  // One step does two things here: it reports the end of the lower stretch and, since the handler
  // goes on, continues from the top and selects the match at 0.
  FindForward();
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 0, false}}));
  EXPECT_EQ(Selected(), TRange(0, 3));
  FindForward();
  EXPECT_EQ(Reports.size(), 2u);
  // The match count runs on across the stretches, so the second report says 3 and not 1.
  EXPECT_EQ(Reports.back(), (TReport{Above, 3, 0, true}));
  EXPECT_EQ(Selected(), TRange(4, 4));
  // The finished search is ready to start anew, and the caret is back at 4, where it was before
  // the first find.
  EXPECT_EQ(Context().GetSearchState(), TdxSearchState::FindStart);
  EXPECT_TRUE(NothingUpdateLocked());
}

// GoOn stays false, so the second find only reports and leaves [8, 11) selected. The stop is not
// the end of the search: the third find continues in the part above and selects [0, 3).
TEST_F(TSearchCommandTest, AHandlerThatStopsLeavesTheLastMatchAndTheNextStepGoesOn) {
  SetText(u"one two one");
  Caret(4);
  Search(u"one");
  FindForward();
  EXPECT_EQ(Selected(), TRange(8, 11));
  FindForward();
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 1, 0, false}}));
  EXPECT_EQ(Selected(), TRange(8, 11));
  FindForward();
  EXPECT_EQ(Selected(), TRange(0, 3));
}

// There is nothing above position 0, so the search ends after one report and the caret returns
// there.
TEST_F(TSearchCommandTest, WithTheCaretAtTheStartTheFirstStretchIsTheWholeDocument) {
  SetText(u"ab ab");
  Caret(0);
  Search(u"ab");
  GoOn = true;
  FindForward();
  FindForward();
  EXPECT_EQ(Selected(), TRange(3, 5));
  FindForward();
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 0, true}}));
  EXPECT_EQ(Selected(), TRange(0, 0));
}

TEST_F(TSearchCommandTest, FindBackwardSelectsTheMatchesBeforeTheCaret) {
  SetText(u"ab ab ab");
  // The caret stands directly behind the second match, [3, 5), and a match that ends at the caret
  // counts as lying before it.
  Caret(5);
  Search(u"ab");
  Perform<TdxFindAndSelectBackwardCommand>();
  EXPECT_EQ(Selected(), TRange(3, 5));
  Perform<TdxFindAndSelectBackwardCommand>();
  EXPECT_EQ(Selected(), TRange(0, 2));
}

TEST_F(TSearchCommandTest, ACaretMovedBetweenTwoStepsStartsANewSearch) {
  SetText(u"one one one");
  Caret(0);
  Search(u"one");
  FindForward();
  FindForward();
  EXPECT_EQ(Selected(), TRange(4, 7));
  EXPECT_EQ(Context().GetMatchCount(), 2);
  // Moving the caret away from the selected match is enough to drop the running search, so the
  // count goes back to 1 instead of rising to 3.
  Caret(0);
  FindForward();
  EXPECT_EQ(Selected(), TRange(0, 3));
  EXPECT_EQ(Context().GetMatchCount(), 1);
}

TEST_F(TSearchCommandTest, ReplacingTheDocumentsTextStartsANewSearchFromTheNewCaret) {
  FindReplaceTheTextAndFindAgain();
}

TEST_F(TSearchInnerControlTest, ReplacingTheControlsTextStartsANewSearchFromTheNewCaret) {
  FindReplaceTheTextAndFindAgain();
}

TEST_F(TSearchCommandTest, FindBackwardAfterFindForwardStartsAfresh) {
  SetText(u"one one one");
  // A match that begins exactly at the caret is found by a forward search.
  Caret(4);
  Search(u"one");
  FindForward();
  EXPECT_EQ(Selected(), TRange(4, 7));
  Perform<TdxFindAndSelectBackwardCommand>();
  // A new search from the selection [4, 7): the match before it.
  EXPECT_EQ(Selected(), TRange(0, 3));
  EXPECT_EQ(Context().GetMatchCount(), 1);
}

// Checks the find command and the core command separately. The core command is disabled but stays
// visible, and replace all neither changes the text nor raises a report.
TEST_F(TSearchCommandTest, AnEmptySearchStringDisablesTheStepAndFindsNothing) {
  SetText(u"abc");
  Caret(1);
  Search(u"");
  const TdxCommandUIStateReference state = StateOf<TdxFindAndSelectForwardCommand>();
  EXPECT_FALSE(state->GetEnabled());
  TdxFindAndSelectForwardCoreCommand core(&Control);
  const TdxCommandUIStateReference coreState = core.CreateDefaultCommandUIState();
  core.UpdateUIState(coreState.Get());
  EXPECT_FALSE(coreState->GetEnabled());
  EXPECT_TRUE(coreState->GetVisible());
  ReplaceAll();
  EXPECT_EQ(Body(), u"abc");
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TSearchCommandTest, AnInvalidRegularExpressionIsShownAndTheSearchIsClosed) {
  const auto dialogs = std::make_shared<TdxScriptedDialogs>();
  SetMessageBox(dialogs);
  SetText(u"abc");
  Caret(0);
  // The group is never closed, so the pattern cannot be compiled.
  Search(u"(b");
  Parameters().SetUseRegularExpression(true);
  FindForward();
  // Reset before the assertions, because a failing ASSERT_EQ leaves the test at once and would
  // otherwise leave the scripted dialogs in place.
  SetMessageBox(nullptr);
  ASSERT_EQ(dialogs->Informed.size(), 1u);
  EXPECT_FALSE(dialogs->Informed[0].second.empty());
  // The error must leave neither the context locked nor an update open, and the caret stays where
  // it was.
  EXPECT_FALSE(Context().GetIsExecuteLocked());
  EXPECT_EQ(Selected(), TRange(0, 0));
  EXPECT_TRUE(NothingUpdateLocked());
}

// ---- replace ----

struct TStartReplaceCase {
  bool RegularExpression;
  std::u16string Expected;
  int32_t Replaced;
};

// The selected "ONE" equals "one" when letter case is ignored, so the plain search replaces it at
// once. "cat" has the same length, so the next match is at [4, 7) in both cases.
TEST_F(TSearchCommandTest, AtTheStartASelectionThatReadsAsTheSearchStringIsReplacedUnlessByRegularExpression) {
  const TStartReplaceCase cases[] = {
      {false, u"cat one one", 1},
      {true, u"ONE one one", 0},
  };
  for (const TStartReplaceCase& c : cases) {
    Clear();
    // Without this the second case could continue the search of the first and carry its replace
    // count along.
    Context().Clear();
    SetText(u"ONE one one");
    Select(0, 3);
    Search(u"one", u"cat");
    Parameters().SetUseRegularExpression(c.RegularExpression);
    ReplaceForward();
    EXPECT_EQ(Body(), c.Expected);
    EXPECT_EQ(Context().GetReplaceCount(), c.Replaced);
    // Either way the next match behind the old selection is selected.
    EXPECT_EQ(Selected(), TRange(4, 7));
  }
}

TEST_F(TSearchCommandTest, ASelectionOtherThanTheSearchStringIsNotReplacedAtTheStart) {
  SetText(u"one one");
  // Only "on" is selected. The search goes on behind the selection, so the match that starts at 0
  // is passed over and [4, 7) is selected.
  Select(0, 2);
  Search(u"one", u"x");
  ReplaceForward();
  EXPECT_EQ(Body(), u"one one");
  EXPECT_EQ(Selected(), TRange(4, 7));
}

TEST_F(TSearchCommandTest, ReplaceDuringASearchReplacesTheMatchAndSelectsTheNext) {
  SetText(u"one two one two");
  Caret(0);
  Search(u"one", u"three");
  FindForward();
  EXPECT_EQ(Selected(), TRange(0, 3));
  ReplaceForward();
  EXPECT_EQ(Body(), u"three two one two");
  // "three" is two characters longer than "one", so the second match has moved from 8 to 10.
  EXPECT_EQ(Selected(), TRange(10, 13));
  EXPECT_EQ(Context().GetReplaceCount(), 1);
}

TEST_F(TSearchCommandTest, ReplaceAfterAFindGoesOnBehindItsReplacement) {
  SetText(u"a b a");
  Caret(0);
  Search(u"a", u"aa");
  FindForward();
  EXPECT_EQ(Selected(), TRange(0, 1));
  ReplaceForward();
  EXPECT_EQ(Body(), u"aa b a");
  // The second "a" of the replacement, at 1, is not taken as a match; the next one is the old last
  // letter, moved from 4 to 5.
  EXPECT_EQ(Selected(), TRange(5, 6));
  ReplaceForward();
  EXPECT_EQ(Body(), u"aa b aa");
  EXPECT_EQ(Context().GetReplaceCount(), 0);  // the search finished and was cleared
  // The second replacement uses up the only stretch. The report still carries both counts,
  // although the context itself has been cleared by then.
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 2, true}}));
  EXPECT_EQ(Selected(), TRange(0, 0));
}

TEST_F(TSearchCommandTest, ReplaceBackwardGoesOnBeforeItsReplacement) {
  SetText(u"ab ab");
  Caret(5);
  Search(u"b", u"bb");
  Perform<TdxFindAndSelectBackwardCommand>();
  EXPECT_EQ(Selected(), TRange(4, 5));
  Perform<TdxReplaceBackwardCommand>();
  EXPECT_EQ(Body(), u"ab abb");
  // The search goes on to the left of position 4, where the replacement begins, so neither "b" of
  // "bb" is found again and the one at 1 is selected.
  EXPECT_EQ(Selected(), TRange(1, 2));
}

TEST_F(TSearchCommandTest, AFindAfterAReplaceStepGoesOnBehindTheSelectedMatch) {
  SetText(u"aaaa");
  Caret(0);
  Search(u"a", u"xyz");
  // Nothing is selected yet, so this step replaces nothing and only selects the first match.
  ReplaceForward();
  EXPECT_EQ(Selected(), TRange(0, 1));
  // Not behind the replacement the match has not had yet.
  FindForward();
  EXPECT_EQ(Selected(), TRange(1, 2));
  ReplaceForward();
  // The letter at 1 gives way to three characters, so the next match begins at 4.
  EXPECT_EQ(Body(), u"axyzaa");
  EXPECT_EQ(Selected(), TRange(4, 5));
}

TEST_F(TSearchCommandTest, ARegularExpressionReplacementTakesTheMatchsGroups) {
  SetText(u"x 12-34 y");
  Caret(0);
  Search(u"(\\d+)-(\\d+)", u"$2-$1");
  Parameters().SetUseRegularExpression(true);
  FindForward();
  EXPECT_EQ(Selected(), TRange(2, 7));
  // The match "12-34" has the groups "12" and "34", so "$2-$1" becomes "34-12".
  ReplaceForward();
  EXPECT_EQ(Body(), u"x 34-12 y");
}

TEST_F(TSearchCommandTest, AReadOnlyControlDisablesReplace) {
  SetText(u"one");
  Select(0, 3);
  Search(u"one", u"two");
  Control.SetReadOnly(true);
  TdxReplaceCoreCommand core(&Control);
  const TdxCommandUIStateReference state = core.CreateDefaultCommandUIState();
  core.UpdateUIState(state.Get());
  EXPECT_FALSE(state->GetEnabled());
  Control.SetReadOnly(false);
  // The same command object is asked again, so the enabled state has to be worked out anew on each
  // call and not remembered.
  core.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetEnabled());
}

TEST_F(TSearchCommandTest, AProtectedSelectionDisablesReplace) {
  SetText(u"one");
  Select(0, 3);
  Search(u"one", u"two");
  // No range permission has been granted in this document, so the protection covers the whole
  // selection.
  Model().EnforceDocumentProtection(u"");
  TdxReplaceCoreCommand core(&Control);
  const TdxCommandUIStateReference state = core.CreateDefaultCommandUIState();
  core.UpdateUIState(state.Get());
  EXPECT_FALSE(state->GetEnabled());
  EXPECT_TRUE(state->GetVisible());
}

// ---- replace all ----

TEST_F(TSearchCommandTest, ReplaceAllIsOneUndoStepAndRestoresTheSelection) {
  SetText(u"cat dog cat dog cat");
  Select(4, 7);
  Search(u"cat", u"bird");
  // Both stretches must be allowed, since the selection in the middle splits the document in two.
  GoOn = true;
  ReplaceAll();
  EXPECT_EQ(Body(), u"bird dog bird dog bird");
  // Behind the selected "dog" lie two matches, before it one; the counts add up to 3 in the second
  // report.
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 2, false}, {Above, 3, 3, true}}));
  // "bird" is one character longer than "cat" and stands before the selection, so "dog" moves from
  // [4, 7) to [5, 8).
  EXPECT_EQ(Selected(), TRange(5, 8));
  Undo();
  EXPECT_EQ(Body(), u"cat dog cat dog cat");
}

TEST_F(TSearchCommandTest, ReplaceAllStopsAfterAStretchWhenTheHandlerSaysSo) {
  SetText(u"cat cat cat");
  Caret(4);
  Search(u"cat", u"x");
  ReplaceAll();
  // The stretch below starts at the caret and includes the match at 4; the first "cat" stays,
  // because the handler did not let the search go on to the top.
  EXPECT_EQ(Body(), u"cat x x");
  EXPECT_EQ(Reports, (std::vector<TReport>{{Below, 2, 2, false}}));
}

struct TReplaceAllCase {
  const char* Name;
  std::u16string Text;
  std::u16string Find;
  std::u16string Replace;
  bool RegularExpression;
  std::u16string Expected;
  int32_t Replaced;
};

// In "axb" the pattern x* also matches nothing at the start and at the end, but only the real "x"
// is replaced. In "xaxx" the runs "x" and "xx" each become one "-", giving "-a-" with a count of
// 2.
TEST_F(TSearchCommandTest, ReplaceAllReplacesEveryMatchOnceAndSkipsEmptyMatches) {
  const TReplaceAllCase cases[] = {
      {"its own text is not searched again", u"a a", u"a", u"aa", false, u"aa aa", 2},
      {"an empty replacement", u"abab", u"ab", u"", false, u"", 2},
      {"empty matches are skipped", u"axb", u"x*", u"yy", true, u"ayyb", 1},
      {"empty matches in a row", u"xaxx", u"x*", u"-", true, u"-a-", 2},
      {"letter case ignored", u"Cat cAT", u"cat", u"dog", false, u"dog dog", 2},
  };
  for (const TReplaceAllCase& c : cases) {
    Clear();
    Context().Clear();
    // Each case expects exactly one report, so those of the previous case must go.
    Reports.clear();
    SetText(c.Text);
    Caret(0);
    Search(c.Find, c.Replace);
    Parameters().SetUseRegularExpression(c.RegularExpression);
    ReplaceAll();
    EXPECT_EQ(Body(), c.Expected) << c.Name;
    // Guards the indexing below: on a mismatch the test ends here instead of reading an element
    // that does not exist.
    ASSERT_EQ(Reports.size(), 1u) << c.Name;
    EXPECT_EQ(Reports[0].ReplaceCount, c.Replaced) << c.Name;
    EXPECT_TRUE(Reports[0].EntireDocument) << c.Name;
  }
}

TEST_F(TSearchCommandTest, ReplaceAllLeavesProtectedMatchesAndDoesNotCountThem) {
  SetText(u"cat cat cat");
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  Story().ApplyDocumentPermission(0, 4, everyone);
  // The two permitted ranges leave out [4, 8), which holds the middle "cat".
  Story().ApplyDocumentPermission(8, 11, everyone);
  Model().EnforceDocumentProtection(u"");
  Caret(0);
  Search(u"cat", u"mouse");
  ReplaceAll();
  EXPECT_EQ(Body(), u"mouse cat mouse");
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].ReplaceCount, 2);
  // The protected match still counts as found, so three matches stand against two replacements.
  EXPECT_EQ(Reports[0].MatchCount, 3);
}

TEST_F(TSearchCommandTest, ReplaceAllBackwardGoesOnBeforeEachReplacement) {
  SetText(u"aaa");
  // From the end of the text a backward search has the whole document before it, so one stretch
  // and one report are enough.
  Caret(3);
  Search(u"a", u"b");
  Perform<TdxReplaceAllBackwardCommand>();
  EXPECT_EQ(Body(), u"bbb");
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].ReplaceCount, 3);
}

// ---- the command table ----

TEST_F(TSearchCommandTest, TheCommandTableCreatesReplaceAndReplaceAllButNotTheFinds) {
  // The fixture does not register anything itself, so the table holds only what this call adds.
  RegisterSearchCommands(Control);
  const std::unique_ptr<TdxControlCommand> replace = Control.CreateCommand(TzaDiveDizuCommandId::ReplaceForward);
  ASSERT_NE(replace, nullptr);
  EXPECT_NE(dynamic_cast<TdxReplaceForwardCommand*>(replace.get()), nullptr);
  const std::unique_ptr<TdxControlCommand> all = Control.CreateCommand(TzaDiveDizuCommandId::ReplaceAllForward);
  EXPECT_NE(dynamic_cast<TdxReplaceAllForwardCommand*>(all.get()), nullptr);
  // The find classes do answer these identifiers, as the next test shows, but they are not
  // reachable through the table.
  EXPECT_EQ(Control.CreateCommand(TzaDiveDizuCommandId::FindForward), nullptr);
  EXPECT_EQ(Control.CreateCommand(TzaDiveDizuCommandId::FindBackward), nullptr);
}

// Holds a pointer to the class description, not to a command object, so no command has to be
// created to read its texts.
struct TTextsCase {
  const TdxControlCommandClass* Class;
  TzaDiveDizuCommandId Id;
  std::u16string Caption;
  std::u16string Description;
};

// A plain TEST without the fixture, as the texts are asked of the class and need neither a control
// nor a document.
TEST(SearchCommandTexts, EachClassAnswersItsIdentifierCaptionAndDescription) {
  using C = TdxControlCommandClass;
  // Identifiers are not unique among classes: the forward replace-all command and its core command
  // both answer ReplaceAllForward, and several others answer None.
  const TTextsCase cases[] = {
      {&C::Of<TdxFindAndSelectForwardCommand>(), TzaDiveDizuCommandId::FindForward, u"FindAndSelectForward",
       u"FindAndSelectForward"},
      {&C::Of<TdxFindAndSelectBackwardCommand>(), TzaDiveDizuCommandId::FindBackward, u"FindAndSelectBackward",
       u"FindAndSelectBackward"},
      {&C::Of<TdxReplaceForwardCommand>(), TzaDiveDizuCommandId::ReplaceForward, u"ReplaceForward", u"ReplaceForward"},
      {&C::Of<TdxReplaceBackwardCommand>(), TzaDiveDizuCommandId::None, u"ReplaceBackward", u"ReplaceBackward"},
      {&C::Of<TdxReplaceAllForwardCommand>(), TzaDiveDizuCommandId::ReplaceAllForward, u"ReplaceAllForwardDescription",
       u"ReplaceAllForwardDescription"},
      {&C::Of<TdxReplaceAllBackwardCommand>(), TzaDiveDizuCommandId::None, u"ReplaceAllBackward",
       u"ReplaceAllBackwardDescription"},
      {&C::Of<TdxReplaceAllForwardCoreCommand>(), TzaDiveDizuCommandId::ReplaceAllForward, u"InternalError",
       u"InternalError"},
      {&C::Of<TdxReplaceCoreCommand>(), TzaDiveDizuCommandId::None, u"InternalError", u"InternalError"},
      {&C::Of<TdxEndSearchCoreCommand>(), TzaDiveDizuCommandId::None, u"InternalError", u"InternalError"},
  };
  for (const TTextsCase& c : cases) {
    EXPECT_EQ(c.Class->Id(), c.Id);
    EXPECT_EQ(c.Class->GetMenuCaption(), c.Caption);
    EXPECT_EQ(c.Class->GetDescription(), c.Description);
    EXPECT_TRUE(c.Class->GetImageName().empty());
  }
}

}  // namespace
