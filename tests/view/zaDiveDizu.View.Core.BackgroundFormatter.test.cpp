/*
 * Checks how layout work is shared between a worker thread and the thread that edits and paints,
 * and what state each edit, paint, failure or shutdown leaves behind. A test usually fills a
 * document with pages, takes the formatter from the fixture, and then either starts the worker or
 * lets waits and paints run the steps on its own thread. Both threads change the same pages,
 * positions and pending commands, so a test suspends the worker, or stays inside an update or a
 * paint, before it looks at them while the worker may be running. An edit resets the controller
 * first and notifies the formatter afterwards.
 */
#include "view/TestBackgroundFormatter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.UIThreadSync.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <thread>

namespace velmo::test {
namespace {

using TCommand = TdxBackgroundFormatter::TCommand;
// Listed in order of priority, so that an element's index is also the expected value of its
// enumerator. The same index pairs a command with its saved pending flag in the unknown reset type
// test.
constexpr std::array AllCommands = {TCommand::Shutdown, TCommand::PerformSecondaryLayout,
                                    TCommand::PerformPrimaryLayout, TCommand::None};

// ---- the token ----

TEST_F(TBackgroundFormatterTest, ANestedSuspensionAnswersFalseAndOnlyTheOutermostResumeHandsTheTokenBack) {
  FillPages(20);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  WaitForWorker(formatter, 2);
  // True marks the outermost suspension and false a nested one. Both kinds count, so each needs
  // its own resume.
  ASSERT_TRUE(formatter.SuspendWorkThread());
  // On a busy machine the worker may have finished between its second step and the suspension.
  const bool workLeft = !formatter.PrimaryLayoutComplete();
  // From here on, a worker step counts in StepsWhileUIHeld, which has to stay 0.
  formatter.UIHolds = true;
  // The flag tells of nesting, not of suspension as such: it is still false after the first
  // suspension and turns true with the second.
  EXPECT_FALSE(formatter.GetAlreadySuspended());
  EXPECT_FALSE(formatter.SuspendWorkThread());
  EXPECT_TRUE(formatter.GetAlreadySuspended());
  formatter.ResumeWorkThread();
  // The outer suspension is still in force after the inner resume, so the counter can be read
  // without a race.
  const int32_t steps = formatter.WorkerSteps;
  // The worker would have taken many steps by now if the inner resume had handed the token over.
  for (int32_t i = 0; i < 200; ++i) CheckSynchronize(1);
  EXPECT_EQ(formatter.WorkerSteps, steps);
  formatter.ReleaseToken();
  WaitForWorker(formatter);
  EXPECT_TRUE(formatter.PrimaryLayoutComplete());
  // A worker that had already finished has no step left to take, so growth of the counter can be
  // asked for only if work was left.
  if (workLeft) {
    EXPECT_GT(formatter.WorkerSteps, steps);
  }
  EXPECT_EQ(formatter.StepsWhileUIHeld, 0);
}

TEST_F(TBackgroundFormatterTest, ConcurrentSuspensionsNeverOverlapAWorkerStep) {
  FillPages(30);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  // The worker sets the flag during its step: it is read under the token only.
  for (;;) {
    // Yielding while the token is held gives the worker a chance to run into it. A step taken in
    // that window would show up in StepsWhileUIHeld.
    formatter.HoldToken();
    const bool complete = formatter.PrimaryLayoutComplete();
    std::this_thread::yield();
    formatter.ReleaseToken();
    // The loop is left only after the release. Leaving it earlier would end the test with the
    // token still held.
    if (complete) break;
  }
  EXPECT_GT(formatter.WorkerSteps, 0);
  EXPECT_EQ(formatter.StepsWhileUIHeld, 0);
}

// ---- commands ----

TEST(TBackgroundFormatterCommands, TheOrderOfTheCommandsIsTheirPriority) {
  // Shutdown is 0 and comes first, secondary layout is 1 and goes ahead of primary layout at 2,
  // and None is 3. Reordering the enumeration would change which pending command is served first.
  for (size_t i = 0; i < AllCommands.size(); ++i) EXPECT_EQ(static_cast<size_t>(AllCommands[i]), i);
}

// Position -1 lies before the document, and page -1 means that no page waits for its secondary
// formatting to be refreshed. The thread is created but not started, which lets other tests run
// the steps on their own thread.
TEST_F(TBackgroundFormatterTest, TheConstructorRequestsPrimaryAndSecondaryLayout) {
  TTestBackgroundFormatter& formatter = Background();
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformSecondaryLayout));
  EXPECT_FALSE(formatter.IsCommandPending(TCommand::Shutdown));
  EXPECT_FALSE(formatter.IsCommandPending(TCommand::None));
  EXPECT_EQ(formatter.CurrentPosition().LogPosition(), -1);
  EXPECT_EQ(formatter.ResetSecondaryLayoutFromPage(), -1);
  EXPECT_FALSE(formatter.WorkThread()->Started());
}

TEST_F(TBackgroundFormatterTest,
       WithSecondaryAndPrimaryPendingTheWorkerTakesSecondaryStepsThatArePrimaryRowsUntilThePredicateHolds) {
  FillPages(40);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Logging = true;
  formatter.Start();
  // Pages hold RowsPerPage one-row paragraphs, so this paragraph opens the fourth page and three
  // pages have to be laid out before the predicate can hold.
  const int32_t target = Paragraph(3 * RowsPerPage).GetLogPosition();
  formatter.BeginDocumentRendering(
      [target](const TdxDocumentModelPosition& APosition) { return APosition.LogPosition() > target; });
  // S is a secondary step, P a primary row and C the secondary pass itself. While the predicate
  // fails, each S lays out one row (SP). The S that finds it true runs the pass (SC), and rows may
  // follow because primary layout is still pending.
  EXPECT_TRUE(std::regex_match(formatter.Log, std::regex("(SP)+SCP*"))) << formatter.Log;
  EXPECT_GT(formatter.CurrentPosition().LogPosition(), target);
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  EXPECT_FALSE(formatter.IsCommandPending(TCommand::PerformSecondaryLayout));
  // The log is cleared before the paint ends, while the worker still cannot write to it.
  formatter.Log.clear();
  formatter.EndDocumentRendering();
  // Only primary layout is left, to the end of the document.
  formatter.WaitForPrimaryLayoutComplete();
  EXPECT_TRUE(std::regex_match(formatter.Log, std::regex("P*"))) << formatter.Log;
}

// A paint lays out what it shows on its own thread: it needs no worker to wait for.
TEST_F(TBackgroundFormatterTest, APaintTakesTheStepsItNeedsItselfAndLeavesTheRestToTheWorker) {
  FillPages(40);
  TTestBackgroundFormatter& formatter = Background();
  const int32_t target = Paragraph(3 * RowsPerPage).GetLogPosition();
  formatter.BeginDocumentRendering(
      [target](const TdxDocumentModelPosition& APosition) { return APosition.LogPosition() > target; });
  EXPECT_TRUE(formatter.SecondaryLayoutComplete());
  EXPECT_GT(formatter.CurrentPosition().LogPosition(), target);
  // One step lays out one row, so passing the first row of the fourth page takes more than three
  // pages of steps.
  EXPECT_GT(formatter.CallerSteps, 3 * RowsPerPage);
  EXPECT_EQ(formatter.CallerStepsOutsideUpdate, 0);
  EXPECT_EQ(formatter.WorkerSteps, 0);
  formatter.EndDocumentRendering();
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  // The paint left the primary command pending, and that is what the worker picks up once it
  // starts.
  formatter.Start();
  WaitForWorker(formatter);
  EXPECT_GT(formatter.WorkerSteps, 0);
}

// ---- resets ----

TEST_F(TBackgroundFormatterTest, AChangeThatPrimaryLayoutHasNotReachedResetsOnlyTheSecondaryLayoutAndTheCalculators) {
  FillPages(3);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutReachesLogPosition(Paragraph(10).GetLogPosition());
  // Finishing the secondary pass first clears its command, so finding it pending later proves that
  // the notification set it again.
  formatter.PerformSecondaryLayoutCore();
  const TdxDocumentModelPosition current = formatter.CurrentPosition();
  const int32_t resets = formatter.Spelling->ResetCoreCount;
  // Layout has got only a little past paragraph 10, so a change at 100 touches no finished row and
  // the controller needs no reset.
  ASSERT_FALSE(formatter.ShouldResetPrimaryLayout(ParagraphStart(100), ParagraphStart(101)));
  formatter.NotifyDocumentChanged(ParagraphStart(100), ParagraphStart(101),
                                  TdxDocumentLayoutResetType::PrimaryLayoutFormPosition);
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformSecondaryLayout));
  EXPECT_FALSE(formatter.SecondaryLayoutComplete());
  EXPECT_EQ(formatter.Spelling->ResetCoreCount, resets + 1);
  // The notification asks for a primary reset, yet the position stays, because it is moved back
  // only for a change that layout has already passed.
  EXPECT_EQ(formatter.CurrentPosition().LogPosition(), current.LogPosition());
  EXPECT_EQ(formatter.CurrentPosition().ParagraphIndex(), current.ParagraphIndex());
}

TEST_F(TBackgroundFormatterTest, AChangeBehindPrimaryLayoutRestartsItAtTheChangedParagraph) {
  FillPages(3);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  const auto expected = RowStarts();
  TdxDocumentModelPosition from = ParagraphStart(70);
  ASSERT_TRUE(formatter.ShouldResetPrimaryLayout(from, from));
  // The controller has to drop the rows from the change on before the formatter is told. The
  // notification then moves the current position back and makes the primary command pending again.
  Controller().ResetFrom(from, false);
  formatter.NotifyDocumentChanged(from, from, TdxDocumentLayoutResetType::PrimaryLayoutFormPosition);
  EXPECT_EQ(formatter.CurrentPosition().LogPosition(), Paragraph(70).GetLogPosition());
  EXPECT_EQ(formatter.CurrentPosition().ParagraphIndex(), 70);
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  // Set back to zero so that the bound below counts only the steps of the second layout.
  formatter.CallerSteps = 0;
  formatter.WaitForPrimaryLayoutComplete();
  EXPECT_EQ(RowStarts(), expected);
  // Only the rows from paragraph 70 on were laid out again.
  EXPECT_LT(formatter.CallerSteps, 3 * RowsPerPage - 60);
}

// The pages an edit takes out are destroyed by the worker's steps, not by the edit.
TEST_F(TBackgroundFormatterTest, TheWorkerDestroysThePagesAnEditTookOut) {
  FillPages(6);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  const auto expected = RowStarts();
  // This reference keeps the page alive, so its count can still be read after the controller has
  // let go of it.
  const TdxReference<TdxPage> last(Pages().GetItem(5));
  formatter.SuspendWorkThread();
  TdxDocumentModelPosition from = ParagraphStart(70);
  Controller().ResetFrom(from, false);
  formatter.NotifyDocumentChanged(from, from, TdxDocumentLayoutResetType::PrimaryLayoutFormPosition);
  // Four of the six pages are taken out: the first two stay, since paragraph 70 lies on the
  // second. The count of 2 is this test's reference plus that of the discarded pages.
  EXPECT_EQ(Controller().DiscardedPageCount(), 4);
  EXPECT_EQ(last->ReferenceCount(), 2);
  formatter.ResumeWorkThread();
  formatter.Start();
  WaitForWorker(formatter);
  // The counts are read under suspension because the worker is the one that changes them. A count
  // of 1 means that only the reference held here is left.
  formatter.SuspendWorkThread();
  EXPECT_EQ(Controller().DiscardedPageCount(), 0);
  EXPECT_EQ(last->ReferenceCount(), 1);
  EXPECT_EQ(RowStarts(), expected);
  formatter.ResumeWorkThread();
}

TEST_F(TBackgroundFormatterTest, AResetOfAllPrimaryLayoutPutsTheCurrentPositionBeforeTheDocument) {
  FillPages(2);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  // Unlike ResetFrom, this drops the whole layout. The notification of AllPrimaryLayout matches it
  // by putting the position back to -1, as after construction.
  Controller().Reset(false);
  formatter.NotifyDocumentChanged(ParagraphStart(0), ParagraphStart(0), TdxDocumentLayoutResetType::AllPrimaryLayout);
  EXPECT_EQ(formatter.CurrentPosition().LogPosition(), -1);
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  EXPECT_TRUE(formatter.IsCommandPending(TCommand::PerformSecondaryLayout));
  formatter.WaitForPrimaryLayoutComplete();
  EXPECT_EQ(Pages().GetCount(), 2);
}

TEST_F(TBackgroundFormatterTest, AnUnknownResetTypeRaisesTheInternalErrorAndChangesNothing) {
  FillPages(1);
  TTestBackgroundFormatter& formatter = Background();
  // Primary layout is stopped part of the way and the secondary pass is finished, so a partial
  // reset of either would show in the state compared below.
  formatter.WaitForPrimaryLayoutReachesLogPosition(Paragraph(5).GetLogPosition());
  formatter.PerformSecondaryLayoutCore();
  std::array<bool, 4> pending{};
  for (size_t i = 0; i < AllCommands.size(); ++i) pending[i] = formatter.IsCommandPending(AllCommands[i]);
  const TdxDocumentModelPosition current = formatter.CurrentPosition();
  const int32_t start = formatter.SecondaryLayoutStart().LogPosition();
  const int32_t end = formatter.SecondaryLayoutEnd().LogPosition();
  try {
    // The value 4 names no reset type the formatter handles. The type has to be rejected before
    // any command, position or range is touched.
    formatter.NotifyDocumentChanged(ParagraphStart(0), ParagraphStart(1), static_cast<TdxDocumentLayoutResetType>(4));
    FAIL() << "no exception";
  } catch (const EzaDiveDizuException& AError) {
    EXPECT_EQ(AError.Message(), u"An internal error occurred");
  }
  for (size_t i = 0; i < AllCommands.size(); ++i) EXPECT_EQ(formatter.IsCommandPending(AllCommands[i]), pending[i]);
  EXPECT_TRUE(formatter.SecondaryLayoutComplete());
  EXPECT_EQ(formatter.CurrentPosition().LogPosition(), current.LogPosition());
  EXPECT_EQ(formatter.SecondaryLayoutStart().LogPosition(), start);
  EXPECT_EQ(formatter.SecondaryLayoutEnd().LogPosition(), end);
}

// From and To are the log positions of a change, with both ends included.
struct TRangeCase {
  int32_t From, To;
  bool Overlaps;
};

TEST_F(TBackgroundFormatterTest, AChangeResetsSecondaryLayoutWhenItMeetsTheSecondaryRange) {
  TTestBackgroundFormatter& formatter = Background();
  // Touching an end of the range is enough. Against 10..20, a change of 0..10 meets it at 10 and
  // 20..30 at 20, while 0..9 and 21..30 miss it by one.
  formatter.UpdateSecondaryPositions(At(10), At(20));
  for (const TRangeCase& c : {TRangeCase{0, 9, false}, TRangeCase{0, 10, true}, TRangeCase{15, 16, true},
                              TRangeCase{20, 30, true}, TRangeCase{21, 30, false}, TRangeCase{0, 40, true}})
    EXPECT_EQ(formatter.ShouldResetSecondaryLayout(At(c.From), At(c.To)), c.Overlaps) << c.From << ".." << c.To;
}

// ---- secondary layout ----

TEST_F(TBackgroundFormatterTest, AnEmptyDocumentFinishesInItsFirstStepsAndItsSecondaryPassCoversItsPage) {
  TTestBackgroundFormatter& formatter = Background();
  int32_t steps = 0;
  // The bound of ten steps makes a layout that never completes fail the test instead of hanging
  // it.
  while (!formatter.PrimaryLayoutComplete() && steps < 10) {
    formatter.PerformSecondaryLayout();
    ++steps;
  }
  EXPECT_LE(steps, 2);
  ASSERT_EQ(Pages().GetCount(), 1);
  EXPECT_FALSE(formatter.IsCommandPending(TCommand::PerformPrimaryLayout));
  EXPECT_EQ(formatter.SecondaryLayoutStart().LogPosition(), 0);
  EXPECT_EQ(formatter.SecondaryLayoutEnd().LogPosition(), Pages().First()->GetLastPosition(Story()).LogPosition());
  // The steps so far went into primary rows. With those complete, the next secondary step runs the
  // pass over the page and clears its command.
  formatter.PerformSecondaryLayout();
  EXPECT_TRUE(Pages().First()->SecondaryFormattingComplete());
  EXPECT_TRUE(formatter.SecondaryLayoutComplete());
  EXPECT_FALSE(formatter.IsCommandPending(TCommand::PerformSecondaryLayout));
  // CheckedFrom records the index of the page from which spelling is checked, one entry for each
  // pass.
  EXPECT_EQ(formatter.Spelling->CheckedFrom, std::vector<int32_t>{0});
}

// StartPage and EndPage place the ends of the secondary range. First and Last are the pages the
// pass is expected to format, both included.
struct TSecondaryRangeCase {
  const char* Name;
  int32_t StartPage, EndPage;  // -1: a position on no page
  int32_t First, Last;
};

// An end that lies on no page falls back to that end of the document: a lost start gives page 0
// and a lost end the last page. So 3 to -1 formats pages 3 to 5.
TEST_F(TBackgroundFormatterTest, TheSecondaryPassCoversThePagesOfItsRange) {
  FillPages(6);
  const TSecondaryRangeCase cases[] = {
      {"inside", 2, 3, 2, 3}, {"one page", 4, 4, 4, 4}, {"on no page", -1, -1, 0, 5}, {"to no page", 3, -1, 3, 5}};
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  ASSERT_EQ(Pages().GetCount(), 6);
  for (const TSecondaryRangeCase& c : cases) {
    formatter.Spelling->CheckedFrom.clear();
    auto positionOn = [&](int32_t APage) {
      // A position 100 past the end of the document lies on none of its pages.
      if (APage < 0) return At(Story().GetDocumentEndLogPosition() + 100);
      // Three positions into the page, so that the page has to be found from a position inside it
      // and not from its first one.
      return At(Pages().GetItem(APage)->GetFirstPosition(Story()).LogPosition() + 3);
    };
    formatter.UpdateSecondaryPositions(positionOn(c.StartPage), positionOn(c.EndPage));
    formatter.PerformSecondaryLayoutCore();
    for (int32_t p = 0; p < Pages().GetCount(); ++p)
      EXPECT_EQ(Pages().GetItem(p)->SecondaryFormattingComplete(), p >= c.First && p <= c.Last)
          << c.Name << " page " << p;
    EXPECT_EQ(formatter.Spelling->CheckedFrom, std::vector<int32_t>{c.First}) << c.Name;
    // The flags are cleared for the next case, which would otherwise find pages already marked
    // complete by this one.
    for (int32_t p = 0; p < Pages().GetCount(); ++p) Pages().GetItem(p)->SetSecondaryFormattingComplete(false);
  }
}

// ---- layout on demand ----

TEST_F(TBackgroundFormatterTest, WaitingForTheLastPageGoesOnUntilAnotherPageHasBegun) {
  FillPages(6);
  TTestBackgroundFormatter& formatter = Background();
  // A page counts as reached once a later page has begun. Waiting for page 1 therefore leaves
  // three pages, and waiting for page 2 makes a fourth.
  formatter.WaitForPrimaryLayoutReachesPreferredPage(1);
  const int32_t count = Pages().GetCount();
  EXPECT_EQ(count, 3);
  formatter.WaitForPrimaryLayoutReachesPreferredPage(count - 1);
  EXPECT_EQ(Pages().GetCount(), count + 1);
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  EXPECT_GT(formatter.CallerSteps, 0);
  EXPECT_EQ(formatter.CallerStepsOutsideUpdate, 0);
  // The wait has given back each suspension it took, so the worker would be free to go on.
  EXPECT_EQ(formatter.GetThreadSuspendCount(), 0);
}

TEST_F(TBackgroundFormatterTest, WaitingForAPageGoesOnUntilItsRowsAreComplete) {
  FillPages(4);
  TTestBackgroundFormatter& formatter = Background();
  // This wait only makes sure that the first page exists. The next one goes on until the page's
  // own rows are done, and stops short of laying out the whole document.
  formatter.WaitForPrimaryLayoutReachesPreferredPage(0);
  TdxPage& first = *Pages().First();
  formatter.WaitForPagePrimaryLayoutComplete(first);
  EXPECT_TRUE(first.PrimaryFormattingComplete());
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
}

TEST_F(TBackgroundFormatterTest, WaitingForALogPositionStopsOnceLayoutHasPassedIt) {
  FillPages(2);
  TTestBackgroundFormatter& formatter = Background();
  const int32_t target = Paragraph(20).GetLogPosition();
  formatter.WaitForPrimaryLayoutReachesLogPosition(target);
  EXPECT_GT(formatter.CurrentPosition().LogPosition(), target);
  // The wait ends at the first step past the target, so the position may be at most two paragraphs
  // further on.
  EXPECT_LE(formatter.CurrentPosition().LogPosition(), Paragraph(22).GetLogPosition());
}

TEST_F(TBackgroundFormatterTest, AStepThatRaisesOnTheCallingThreadStillEndsTheDocumentUpdate) {
  FillPages(2);
  TTestBackgroundFormatter& formatter = Background();
  // The failure comes once, at the fifth primary step. The second wait below can therefore finish
  // although the setting is left as it is.
  formatter.FailAtPrimaryStep = 5;
  EXPECT_THROW(formatter.WaitForPrimaryLayoutComplete(), std::runtime_error);
  EXPECT_EQ(formatter.GetThreadSuspendCount(), 0);
  // True shows that this is an outermost suspension again, so the failed wait left no level of its
  // own behind.
  EXPECT_TRUE(formatter.SuspendWorkThread());
  formatter.ResumeWorkThread();
  formatter.WaitForPrimaryLayoutComplete();
  EXPECT_TRUE(formatter.PrimaryLayoutComplete());
}

TEST_F(TBackgroundFormatterTest, PageSecondaryFormattingThatRaisesLeavesTheMonitor) {
  FillPages(1);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  TdxPage& page = *Pages().First();
  formatter.FinalFormatter->Fail = true;
  // The exception reaches the caller and the page is not spoiled by it: the second call formats
  // the same page to the end.
  EXPECT_THROW(formatter.PerformPageSecondaryFormatting(page), std::runtime_error);
  formatter.FinalFormatter->Fail = false;
  // A monitor still held would block here.
  formatter.PerformPageSecondaryFormatting(page);
  EXPECT_TRUE(page.SecondaryFormattingComplete());
}

TEST_F(TBackgroundFormatterTest, ANestedPaintNeitherChangesThePredicateNorWaits) {
  FillPages(2);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Logging = true;
  ASSERT_TRUE(formatter.SuspendWorkThread());
  // The worker never started: an outermost paint would wait for ever.
  formatter.BeginDocumentRendering([](const TdxDocumentModelPosition&) { return true; });
  formatter.PerformSecondaryLayout();
  EXPECT_EQ(formatter.Log, "SP");
  formatter.EndDocumentRendering();
  formatter.ResumeWorkThread();
  // Ending the paint gives back one level and the resume the other.
  EXPECT_EQ(formatter.GetThreadSuspendCount(), 0);
}

TEST_F(TBackgroundFormatterTest, APaintRefreshesThePagesWhoseSecondaryFormattingWasReset) {
  FillPages(3);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  formatter.BeginDocumentRendering();
  for (int32_t p = 0; p < Pages().GetCount(); ++p) EXPECT_TRUE(Pages().GetItem(p)->SecondaryFormattingComplete());
  // Clearing the flag marks the page as unformatted, and the call after it records the index from
  // which the next paint has to refresh. The flag alone would not tell the formatter where to
  // begin.
  Pages().GetItem(1)->SetSecondaryFormattingComplete(false);
  formatter.ResetSecondaryFormattingForPage(*Pages().GetItem(1), 1);
  formatter.EndDocumentRendering();
  formatter.BeginDocumentRendering();
  EXPECT_TRUE(Pages().GetItem(1)->SecondaryFormattingComplete());
  // The paint has used up the request, so the index is back at -1 and a further paint has nothing
  // to refresh.
  EXPECT_EQ(formatter.ResetSecondaryLayoutFromPage(), -1);
  formatter.EndDocumentRendering();
}

TEST_F(TBackgroundFormatterTest, TheResetOfPageSecondaryFormattingKeepsTheSmallestPageIndex) {
  FillPages(1);
  TTestBackgroundFormatter& formatter = Background();
  formatter.WaitForPrimaryLayoutComplete();
  TdxPage& page = *Pages().First();
  // Each pair is the index passed in and the index kept. The -1 of the start means no page and
  // must not win as the smallest: 5 replaces it, 7 changes nothing, 2 and 0 lower it, and 3 leaves
  // 0.
  const std::pair<int32_t, int32_t> steps[] = {{5, 5}, {7, 5}, {2, 2}, {0, 0}, {3, 0}};
  for (const auto& [index, kept] : steps) {
    formatter.ResetSecondaryFormattingForPage(page, index);
    EXPECT_EQ(formatter.ResetSecondaryLayoutFromPage(), kept) << index;
  }
}

TEST_F(TBackgroundFormatterTest, WaitingForSecondaryLayoutOfAPositionFormatsItsPageAndKeepsTheOldRange) {
  FillPages(5);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  formatter.WaitForPrimaryLayoutComplete();
  formatter.BeginDocumentUpdate();
  // The range is narrowed to the start of the document, so that page 3 lies outside it. The worker
  // is running, so the change needs the document update around it.
  formatter.UpdateSecondaryPositions(At(0), At(1));
  formatter.EndDocumentUpdate();
  const TdxDocumentModelPosition target = ParagraphStart(3 * RowsPerPage + 4);
  formatter.WaitForSecondaryLayoutReachesPosition(target);
  formatter.BeginDocumentUpdate();
  EXPECT_TRUE(Pages().GetItem(3)->SecondaryFormattingComplete());
  // The page of the target has been formatted, yet the range is 0..1 as before the wait.
  EXPECT_EQ(formatter.SecondaryLayoutStart().LogPosition(), 0);
  EXPECT_EQ(formatter.SecondaryLayoutEnd().LogPosition(), 1);
  formatter.EndDocumentUpdate();
}

TEST_F(TBackgroundFormatterTest, ThePageCompleteNotificationIsRaisedAgainWithTheFormatterAsSender) {
  FillPages(3);
  TTestBackgroundFormatter& formatter = Background();
  std::vector<std::pair<int32_t, bool>> pages;
  formatter.OnPageFormattingComplete().Add([&](void* ASender, const TdxPageFormattingCompleteEventArgs& AArgs) {
    EXPECT_EQ(ASender, &formatter);
    pages.emplace_back(AArgs.Page->PageIndex(), AArgs.DocumentFormattingComplete);
  });
  formatter.WaitForPrimaryLayoutComplete();
  ASSERT_FALSE(pages.empty());
  // Pages count from 0, so the last notification is for the third page and is the one that reports
  // the whole document as complete.
  EXPECT_EQ(pages.back(), std::make_pair(2, true));
}

// ---- a failing worker ----

TEST_F(TBackgroundFormatterTest, AWorkerStepThatRaisesHandsTheTokenBackAndIsReportedOnce) {
  FillPages(3);
  std::vector<std::string> reported;
  // The handler fills a local vector by reference, so it has to be removed before the test
  // returns.
  SetApplicationExceptionHandler([&](std::exception_ptr AError) {
    try {
      std::rethrow_exception(AError);
    } catch (const std::exception& AException) {
      reported.push_back(AException.what());
    }
  });
  TTestBackgroundFormatter& formatter = Background();
  formatter.FailAtPrimaryStep = 20;
  formatter.Start();
  // Neither waits for ever.
  formatter.BeginDocumentRendering();
  formatter.EndDocumentRendering();
  EXPECT_TRUE(formatter.LayoutFailed());
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  // The outermost suspension is granted, which it could not be if the failed step had kept the
  // token.
  EXPECT_TRUE(formatter.SuspendWorkThread());
  formatter.ResumeWorkThread();
  // After a failure the wait returns without completing the layout, so a caller cannot take its
  // return as proof of a finished document.
  formatter.WaitForPrimaryLayoutComplete();
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  // The report waits in the queue of the user-interface thread. It has to be processed while the
  // handler is still set, or the vector would stay empty.
  TdxUIThreadSyncService::Instance().ProcessQueue();
  SetApplicationExceptionHandler(nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{"primary step failed"});
}

TEST_F(TBackgroundFormatterTest, AfterAFailedWorkerStepTheNextEditLaysTheDocumentOutAgain) {
  FillPages(3);
  SetApplicationExceptionHandler([](std::exception_ptr) {});
  TTestBackgroundFormatter& formatter = Background();
  formatter.FailAtPrimaryStep = 20;
  formatter.Start();
  formatter.BeginDocumentRendering();
  formatter.EndDocumentRendering();
  ASSERT_TRUE(formatter.LayoutFailed());
  formatter.BeginDocumentUpdate();
  // The controller is emptied before the notification, and both happen inside one update. This
  // full reset also ends the failed state, as LayoutFailed shows after the next paint.
  Controller().Reset(false);
  formatter.NotifyDocumentChanged(ParagraphStart(0), ParagraphStart(0), TdxDocumentLayoutResetType::AllPrimaryLayout);
  formatter.EndDocumentUpdate();
  // The worker itself lays the document out again: a paint waits for all of it.
  formatter.BeginDocumentRendering();
  EXPECT_FALSE(formatter.LayoutFailed());
  EXPECT_TRUE(formatter.PrimaryLayoutComplete());
  EXPECT_EQ(Pages().GetCount(), 3);
  formatter.EndDocumentRendering();
  // Delivers the queued report to the empty handler before that handler is taken away.
  TdxUIThreadSyncService::Instance().ProcessQueue();
  SetApplicationExceptionHandler(nullptr);
}

// ---- ending ----

TEST_F(TBackgroundFormatterTest, DestroyingAnIdleFormatterEndsTheWorker) {
  FillPages(2);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  formatter.BeginDocumentRendering();
  formatter.EndDocumentRendering();
  DestroyBackground();
  // Getting here is the result: an ending that waited for ever would never reach this line.
  SUCCEED();
}

TEST_F(TBackgroundFormatterTest, DestroyingTheFormatterInTheMiddleOfALongLayoutEndsTheWorker) {
  FillPages(500);
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  // Five steps are enough to know that the worker is at work, and far too few for 500 pages.
  WaitForWorker(formatter, 5);
  formatter.SuspendWorkThread();
  EXPECT_FALSE(formatter.PrimaryLayoutComplete());
  formatter.ResumeWorkThread();
  DestroyBackground();
  // The worker has ended, so the pages can be counted without a suspension. A full count would
  // mean that the shutdown had waited for the layout.
  EXPECT_LT(Pages().GetCount(), 500);
}

TEST_F(TBackgroundFormatterTest, AFormatterNeverStartedIsDestroyedAtOnce) {
  FillPages(1);
  // Shutdown must not wait here for an answer from the worker, since its thread has never run.
  Background();
  DestroyBackground();
  SUCCEED();
}

}  // namespace
}  // namespace velmo::test
