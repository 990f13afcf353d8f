/*
 * Lays out the document one step at a time, on a low-priority worker thread or, when the user
 * interface needs a result at once, on the interface thread. Both use the same step methods, and
 * the FContinueLayout event is the token that lets one of them in: the worker holds it for one
 * command, SuspendWorkThread until the matching ResumeWorkThread. Primary steps format rows into
 * pages, and the secondary pass then finishes whole pages. A change moves the formatter back and
 * raises command events, which stay raised until the pass concerned is done or has failed.
 * Initialize must run before Start.
 */
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Application.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"

#include <algorithm>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Below normal, as far as the system lets an unprivileged thread go; layout is right
// whatever the priority, so a refusal changes nothing.
void LowerCurrentThreadPriority() {
  // A higher nice value means a lower priority; an ordinary thread starts at 0.
  constexpr int BelowNormal = 10;
  // Linux keeps the nice value per thread, so the thread id slows just the worker. The process id
  // would name the main thread instead.
  const auto threadId = static_cast<id_t>(syscall(SYS_gettid));
  [[maybe_unused]] const int ignored = setpriority(PRIO_PROCESS, threadId, BelowNormal);
}

}  // namespace

// ---- the worker ----

TdxBackgroundFormatter::TWorkThread::~TWorkThread() {
  // A worker that was never started has nothing to join. A running one must have been told to end
  // first, or this waits forever; DoneWorkThread does that.
  if (FThread.joinable()) FThread.join();
}

void TdxBackgroundFormatter::TWorkThread::Start() {
  // A second call does nothing, and a thread whose loop has ended stays joinable until joined, so
  // a finished worker is not started again either.
  if (!FThread.joinable()) FThread = std::thread([this] { Execute(); });
}

void TdxBackgroundFormatter::TWorkThread::Execute() {
  LowerCurrentThreadPriority();
  while (!Terminated())
    if (!WorkBody()) break;
}

// One round of the worker: take the token, wait for a command, run one step. False ends the
// thread, true asks for another round.
bool TdxBackgroundFormatter::TWorkThread::WorkBody() {
  if (!WaitForContinueLayoutAllowed()) return false;
  const std::optional<TCommand> command = WaitForCommand();
  if (!command) return false;
  try {
    return FFormatter->HandleCommand(*command);
  } catch (...) {
    // HandleCommand gives the token back on its normal paths, but an exception skips that, so it
    // is given back here. The failure is recorded first, and true keeps the worker alive for the
    // next edit.
    FFormatter->OnStepFailed(std::current_exception());
    FFormatter->FContinueLayout.Set();
    return true;
  }
}

// Passes two gates in turn: FWorkerMayTakeToken, which SuspendWorkThread closes, then the token
// itself. True means that the worker now holds the token; a timeout starts over, so a closed gate
// or a termination is noticed.
bool TdxBackgroundFormatter::TWorkThread::WaitForContinueLayoutAllowed() {
  if (Terminated()) return false;
  for (;;) {
    const int32_t allowed = WaitForAnyEvent(
        {&FFormatter->FWorkerMayTakeToken, &FFormatter->CommandEvent(TCommand::Shutdown)}, WorkThreadWaitTimeoutMs);
    if (allowed == 1) return false;
    if (allowed == 0) {
      const int32_t signalled = WaitForAnyEvent(GetWaitContinueLayoutHandles(), WorkThreadWaitTimeoutMs);
      // Index 0 is the token and index 1 is Shutdown, in the order of
      // GetWaitContinueLayoutHandles.
      if (signalled != WaitTimeout) return signalled == 0;
    }
    if (Terminated()) return false;
  }
}

// Runs with the token held, so an idle worker keeps it while it sleeps here. That is why
// SuspendWorkThread raises None: without a command to wake it, the worker would not let go.
std::optional<TdxBackgroundFormatter::TCommand> TdxBackgroundFormatter::TWorkThread::WaitForCommand() {
  for (;;) {
    const int32_t signalled = WaitForAnyEvent(GetWaitCommandHandles(), WorkThreadWaitTimeoutMs);
    if (Terminated()) {
      // An ending worker never keeps the token.
      FFormatter->FContinueLayout.Set();
      return std::nullopt;
    }
    if (signalled != WaitTimeout) return static_cast<TCommand>(signalled);
  }
}

std::array<TdxSyncEvent*, TdxBackgroundFormatter::CommandCount>
TdxBackgroundFormatter::TWorkThread::GetWaitCommandHandles() const {
  // WaitForCommand casts the index of the signalled event to TCommand, so this order must match
  // the values of the enumerators.
  return {&FFormatter->CommandEvent(TCommand::Shutdown), &FFormatter->CommandEvent(TCommand::PerformSecondaryLayout),
          &FFormatter->CommandEvent(TCommand::PerformPrimaryLayout), &FFormatter->CommandEvent(TCommand::None)};
}

std::array<TdxSyncEvent*, 2> TdxBackgroundFormatter::TWorkThread::GetWaitContinueLayoutHandles() const {
  return {&FFormatter->FContinueLayout, &FFormatter->CommandEvent(TCommand::Shutdown)};
}

// ---- construction ----

TdxBackgroundFormatter::TdxBackgroundFormatter(TdxDocumentFormattingController& AController,
                                               const TdxCommentPadding& ACommentPadding)
    : TdxBackgroundFormatter(AController, ACommentPadding, TDeferredInitialization()) {
  Initialize();
}

// Sets up the command events but none of the formatters or the worker, so whoever uses this
// constructor must call Initialize before anything else. Destroying the object without it is fine,
// as DoneWorkThread returns when there is no worker.
TdxBackgroundFormatter::TdxBackgroundFormatter(TdxDocumentFormattingController& AController,
                                               const TdxCommentPadding& ACommentPadding, TDeferredInitialization)
    : FController(&AController), FCommentPadding(ACommentPadding) {
  for (auto& command : FCommands) command = std::make_unique<TdxManualResetEvent>(FEventMonitor, false);
}

void TdxBackgroundFormatter::Initialize() {
  TdxDocumentFormattingController& controller = *FController;
  FSpellCheckerController = std::make_unique<TdxEmptySpellCheckerController>();
  // By default the secondary pass waits until the whole primary layout is done; painting swaps in
  // a nearer goal for a while.
  FDefaultPredicate = [this](const TdxDocumentModelPosition& APosition) { return IsPrimaryLayoutComplete(APosition); };
  FPerformPrimaryLayoutUntil = FDefaultPredicate;
  FDocumentFormatter = std::make_unique<TdxDocumentFormatter>(controller);
  FSecondaryFormatter = CreateParagraphFinalFormatter(controller.DocumentLayout());
  FCurrentPosition = NoPosition();
  FSecondaryLayoutStart = TdxDocumentModelPosition(&controller.PieceTable());
  FSecondaryLayoutEnd = TdxDocumentModelPosition(&controller.PieceTable());
  FPredicatePos = TdxDocumentModelPosition(&controller.PieceTable());
  FPageFormattingCompleteToken = controller.OnPageFormattingComplete().Add(
      [this](const TdxPageFormattingCompleteEventArgs& AArgs) { OnControllerPageFormattingComplete(AArgs); });
  // Pages that an edit discards are kept back and released one per step by HandleCommand, rather
  // than all at once while the edit holds the token.
  controller.SetDeferPageDisposal(true);
  InitializeWorkThread();
  // These come last because they use the document formatter, the secondary formatter and the spell
  // checker controller made above. They leave both commands raised, so the worker has work as soon
  // as it starts.
  ResetPrimaryLayout();
  ResetSecondaryLayout();
}

TdxBackgroundFormatter::~TdxBackgroundFormatter() { DoneWorkThread(); }

std::unique_ptr<TdxParagraphFinalFormatter> TdxBackgroundFormatter::CreateParagraphFinalFormatter(
    TdxDocumentLayout& ADocumentLayout) {
  return std::make_unique<TdxParagraphFinalFormatter>(ADocumentLayout);
}

void TdxBackgroundFormatter::InitializeWorkThread() { FWorkThread = std::make_unique<TWorkThread>(*this); }

// A derived class whose overrides the worker calls ends the worker in its own destructor.
void TdxBackgroundFormatter::DoneWorkThread() {
  // Makes a second call harmless: a derived destructor may end the worker, and the base destructor
  // then finds nothing to do.
  if (!FWorkThread) return;
  SuspendWorkThread();
  // The flag is set while the worker is held, before Shutdown wakes it, so that on waking it finds
  // itself terminated. The reset below joins the thread, and only then is the page handler
  // removed, so no worker step can be calling it.
  FWorkThread->Terminate();
  SetCommandEvent(TCommand::Shutdown);
  ResumeWorkThread();
  FWorkThread.reset();
  FController->OnPageFormattingComplete().Remove(FPageFormattingCompleteToken);
  FController->SetDeferPageDisposal(false);
}

void TdxBackgroundFormatter::Start() {
  CheckExecutedAtUIThread();
  FWorkThread->Start();
}

// ---- commands and the token ----

void TdxBackgroundFormatter::SetCommandEvent(TCommand ACommand) { SetCommandEvent(CommandEvent(ACommand)); }
void TdxBackgroundFormatter::SetCommandEvent(TdxManualResetEvent& AEvent) { AEvent.Set(); }
void TdxBackgroundFormatter::ResetCommandEvent(TCommand ACommand) { ResetCommandEvent(CommandEvent(ACommand)); }
void TdxBackgroundFormatter::ResetCommandEvent(TdxManualResetEvent& AEvent) { AEvent.Reset(); }

// Runs one step with the token held and returns false only for Shutdown. The command events are
// reset by hand, so a layout command stays raised, and one raise leads to as many steps as the
// pass needs.
bool TdxBackgroundFormatter::HandleCommand(TCommand ACommand) {
  CheckExecutedAtWorkerThread();
  // The pages an edit took out go one a step, so the token comes back soon.
  switch (ACommand) {
    case TCommand::Shutdown:
      FContinueLayout.Set();
      return false;
    case TCommand::PerformSecondaryLayout:
      // When a discarded page was released, the layout step is left for the next round; its
      // command is still raised.
      if (!FController->DisposeDiscardedPage()) PerformSecondaryLayout();
      break;
    case TCommand::PerformPrimaryLayout:
      if (!FController->DisposeDiscardedPage()) PerformPrimaryLayout();
      break;
    case TCommand::None:
      break;
  }
  FContinueLayout.Set();
  return true;
}

void TdxBackgroundFormatter::OnStepFailed(std::exception_ptr AException) {
  // Reported before the token goes back, so whoever takes it next finds the report queued.
  Queue([AException] { HandleApplicationException(AException); });
  // Without these resets the raised commands would make the worker repeat the failing step
  // endlessly. The flag below stops the loops that lay out on the interface thread, whose goal may
  // never be reached now.
  ResetCommandEvent(TCommand::PerformPrimaryLayout);
  ResetCommandEvent(TCommand::PerformSecondaryLayout);
  FLayoutFailed.Set();
}

// Takes the token for the interface thread, waiting for at most the step in progress. Calls nest
// and each needs its own ResumeWorkThread; true is returned for the outermost call alone.
bool TdxBackgroundFormatter::SuspendWorkThread() {
  CheckExecutedAtUIThread();
  if (++FThreadSuspendCount > 1) return false;
  // Closing the gate first keeps a worker that has just returned the token from taking it again
  // ahead of this thread. None then wakes one that holds the token while it waits for a command.
  FWorkerMayTakeToken.Reset();
  SetCommandEvent(TCommand::None);
  FContinueLayout.Wait();
  ResetCommandEvent(TCommand::None);
  // The gate can open again, since the token is now held here: the worker gets as far as waiting
  // for it and no further.
  FWorkerMayTakeToken.Set();
  return true;
}

void TdxBackgroundFormatter::ResumeWorkThread() {
  CheckExecutedAtUIThread();
  // After two suspensions the first resume leaves the count at 1 and the worker held; the second
  // brings it to 0 and hands the token back.
  if (--FThreadSuspendCount == 0) FContinueLayout.Set();
}

// ---- steps ----

void TdxBackgroundFormatter::PerformSecondaryLayout() {
  // The pages can be finished once the goal is reached and no table is open. Until then each call
  // formats one more row and leaves the secondary command raised, so repeated calls arrive there.
  if (FPrimaryLayoutComplete ||
      (FPerformPrimaryLayoutUntil(FCurrentPosition) && IsTableFormattingComplete(FCurrentPosition)))
    PerformSecondaryLayoutCore();
  else
    PerformPrimaryLayout();
}

void TdxBackgroundFormatter::PerformPrimaryLayout() { PerformPrimaryLayoutCore(); }

void TdxBackgroundFormatter::PerformPrimaryLayoutCore() {
  // One row per call. Only on Finish is the command cleared, and the secondary range is then
  // stretched to the end of the last page; without pages it stays as it was.
  if (DoPerformPrimaryLayout().FormattingProcess != TdxFormattingProcess::Finish) return;
  ResetCommandEvent(TCommand::PerformPrimaryLayout);
  FPrimaryLayoutComplete = true;
  if (const TdxPage* last = Pages().Last()) FSecondaryLayoutEnd = last->GetLastPosition(MainPieceTable());
}

TdxFormattingProcessResult TdxBackgroundFormatter::DoPerformPrimaryLayout() {
  const TdxFormattingProcessResult result = FDocumentFormatter->FormatNextRow();
  FCurrentPosition = CalculateCurrentPosition(result);
  return result;
}

// Works out how far the layout has got, which the predicates and ShouldResetPrimaryLayout compare
// with. After ContinueFromParagraph that is the end of the paragraph before the one named in the
// result, otherwise the place of the box iterator.
TdxDocumentModelPosition TdxBackgroundFormatter::CalculateCurrentPosition(
    const TdxFormattingProcessResult& AResult) const {
  const bool fromParagraph = AResult.FormattingProcess == TdxFormattingProcess::ContinueFromParagraph;
  const int32_t paragraphIndex = fromParagraph ? AResult.ParagraphIndex - 1 : FDocumentFormatter->ParagraphIndex();
  if (paragraphIndex < 0) return NoPosition();
  TdxPieceTable& pieceTable = GetPieceTable();
  const TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(paragraphIndex);
  // The iterator may still stand in the paragraph before (the index has moved on) or be gone.
  const TdxParagraphBoxIterator* iterator = FDocumentFormatter->ParagraphFormatter().Iterator();
  const bool inParagraph = iterator && iterator->RunIndex() >= paragraph.GetFirstRunIndex() &&
                           iterator->RunIndex() <= paragraph.GetLastRunIndex();
  const int32_t runIndex = inParagraph ? iterator->RunIndex() : paragraph.GetFirstRunIndex();
  const int32_t endRun = fromParagraph ? paragraph.GetLastRunIndex() + 1 : runIndex;
  int32_t runStart = paragraph.GetLogPosition();
  // Sums the runs before the current one. In a paragraph that starts at 100 with runs of 5, 8 and
  // 4 characters, an iterator at offset 3 of the third run gives a run start of 113 and a position
  // of 116.
  for (int32_t run = paragraph.GetFirstRunIndex(); run < endRun; ++run)
    runStart += pieceTable.GetRuns()->GetItem(run)->GetLength();
  TdxDocumentModelPosition result(&pieceTable);
  result.SetParagraphIndex(paragraphIndex);
  result.SetRunIndex(runIndex);
  result.SetRunStartLogPosition(runStart);
  result.SetLogPosition(fromParagraph ? paragraph.GetEndLogPosition()
                                      : runStart + (inParagraph ? iterator->Offset() : 0));
  return result;
}

void TdxBackgroundFormatter::PerformSecondaryLayoutCore() {
  TdxPageCollection& pages = Pages();
  // An end that lies on no page falls back to the first or the last page, so the range gets wider
  // rather than losing pages. With no pages, last is -1 and the loop does not run.
  const int32_t first = FindPageIndex(FSecondaryLayoutStart.LogPosition(), 0);
  const int32_t last = FindPageIndex(FSecondaryLayoutEnd.LogPosition(), pages.GetCount() - 1);
  for (int32_t i = first; i <= last; ++i) {
    TdxPage& page = *pages.GetItem(i);
    if (!page.SecondaryFormattingComplete()) PerformPageSecondaryFormatting(page);
  }
  FSpellCheckerController->CheckPages(first);
  FSecondaryLayoutComplete.Set();
  ResetCommandEvent(TCommand::PerformSecondaryLayout);
}

// Binary search, which relies on the pages standing in document order. Both ends of a page count
// as on it; a position on no page gives ADefault.
int32_t TdxBackgroundFormatter::FindPageIndex(int32_t ALogPosition, int32_t ADefault) const {
  const TdxPageCollection& pages = Pages();
  const TdxCustomPieceTable& pieceTable = MainPieceTable();
  int32_t low = 0;
  int32_t high = pages.GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const TdxPage& page = *pages.GetItem(middle);
    if (ALogPosition < page.GetFirstPosition(pieceTable).LogPosition())
      high = middle - 1;
    else if (ALogPosition > page.GetLastPosition(pieceTable).LogPosition())
      low = middle + 1;
    else
      return middle;
  }
  return ADefault;
}

void TdxBackgroundFormatter::PerformPageSecondaryFormatting(TdxPage& APage) {
  std::lock_guard lock(FLock);
  FSecondaryFormatter->FormatPage(APage);
  // A page that is still being filled is not marked as done, so a later pass formats it again when
  // its rows are complete.
  APage.SetSecondaryFormattingComplete(APage.PrimaryFormattingComplete());
}

// ---- document changes ----

void TdxBackgroundFormatter::NotifyDocumentChanged(const TdxDocumentModelPosition& AFrom,
                                                   const TdxDocumentModelPosition& ATo,
                                                   TdxDocumentLayoutResetType AResetType) {
  // The resets below change state that the steps read, so the calls in this file are made while
  // the worker is suspended.
  CheckExecutedAtUIThread();
  // An edit may lay out where the last layout failed; a request for a range alone
  // (SecondaryLayout) would only fail again.
  if (AResetType == TdxDocumentLayoutResetType::AllPrimaryLayout ||
      AResetType == TdxDocumentLayoutResetType::PrimaryLayoutFormPosition)
    FLayoutFailed.Reset();
  switch (AResetType) {
    case TdxDocumentLayoutResetType::None:
      return;
    case TdxDocumentLayoutResetType::SecondaryLayout:
      ResetSecondaryLayout();
      return;
    case TdxDocumentLayoutResetType::AllPrimaryLayout:
      ResetSecondaryLayout();
      ResetPrimaryLayout();
      return;
    case TdxDocumentLayoutResetType::PrimaryLayoutFormPosition:
      ResetSecondaryLayout();
      // Where the layout has not yet reached the edit nothing has to be undone: the rows still to
      // come are formatted from the changed text.
      if (ShouldResetPrimaryLayout(AFrom, ATo)) ResetPrimaryLayout(AFrom, ATo);
      ResetCalculators();
      return;
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxBackgroundFormatter::UpdateSecondaryPositions(const TdxDocumentModelPosition& AFrom,
                                                      const TdxDocumentModelPosition& ATo) {
  FSecondaryLayoutStart = AFrom;
  FSecondaryLayoutEnd = ATo;
}

bool TdxBackgroundFormatter::ShouldResetPrimaryLayout(const TdxDocumentModelPosition& AFrom,
                                                      const TdxDocumentModelPosition& ATo) const {
  // With the layout at 500, an edit from 300 to 320 restarts it and one from 800 does not. Before
  // the first row the position is -1, which is below any real one, so nothing restarts.
  return FCurrentPosition.LogPosition() >= AFrom.LogPosition() || FCurrentPosition.LogPosition() >= ATo.LogPosition();
}

bool TdxBackgroundFormatter::ShouldResetSecondaryLayout(const TdxDocumentModelPosition& AFrom,
                                                        const TdxDocumentModelPosition& ATo) const {
  // True when the two ranges share a position, ends included: against 100 to 300, a change from
  // 300 to 320 counts and one from 301 does not.
  return AFrom.LogPosition() <= FSecondaryLayoutEnd.LogPosition() &&
         ATo.LogPosition() >= FSecondaryLayoutStart.LogPosition();
}

void TdxBackgroundFormatter::ResetSecondaryLayout() {
  FSecondaryLayoutComplete.Reset();
  SetCommandEvent(TCommand::PerformSecondaryLayout);
}

void TdxBackgroundFormatter::ResetPrimaryLayout() {
  FDocumentFormatter->ForgetBalancedColumns();
  // Index -1 stands before the first paragraph, so the layout begins again from the top of the
  // document.
  FDocumentFormatter->SetParagraphIndex(-1);
  FDocumentFormatter->ChangeState(TdxDocumentFormatterStateType::BeginParagraphFormatting);
  FCurrentPosition = NoPosition();
  FPrimaryLayoutComplete = false;
  SetCommandEvent(TCommand::PerformPrimaryLayout);
  ResetCalculators();
}

void TdxBackgroundFormatter::ResetPrimaryLayout(const TdxDocumentModelPosition& AFrom,
                                                const TdxDocumentModelPosition&) {
  const TdxDocumentModelPosition paragraphStart =
      TdxDocumentModelPosition::FromParagraphStart(&GetPieceTable(), AFrom.ParagraphIndex());
  FDocumentFormatter->ForgetBalancedColumns();
  // An edit inside a paragraph restarts at a row start the controller kept the rows before.
  if (AFrom.LogPosition() != paragraphStart.LogPosition()) {
    FDocumentFormatter->RestartFromTheStartOfRow(AFrom);
    // The position moves back along with the formatter; otherwise a predicate would take text that
    // is about to be formatted again as already reached.
    FCurrentPosition = AFrom;
  } else {
    FDocumentFormatter->Restart(AFrom);
    FDocumentFormatter->ChangeState(TdxDocumentFormatterStateType::BeginParagraphFormatting);
    FCurrentPosition = paragraphStart;
  }
  FPrimaryLayoutComplete = false;
  SetCommandEvent(TCommand::PerformPrimaryLayout);
}

void TdxBackgroundFormatter::ResetCalculators() {
  FSecondaryFormatter->BookmarkCalculator().Reset();
  FSecondaryFormatter->RangePermissionCalculator().Reset();
  FSpellCheckerController->ResetCore();
}

// ---- layout on demand ----

void TdxBackgroundFormatter::FormatPrimaryLayoutUntil(const std::function<bool()>& ADone) {
  // Formats rows on the calling thread with the worker held. It also stops at the end of the
  // document or after a failed layout, so a return does not prove that ADone came true.
  const TDocumentUpdateScope update(this);
  while (!FPrimaryLayoutComplete && !LayoutFailed() && !ADone()) PerformPrimaryLayoutCore();
}

void TdxBackgroundFormatter::WaitForPrimaryLayoutComplete() {
  FormatPrimaryLayoutUntil([] { return false; });
}

void TdxBackgroundFormatter::WaitForPagePrimaryLayoutComplete(const TdxPage& APage) {
  FormatPrimaryLayoutUntil([&APage] { return APage.PrimaryFormattingComplete(); });
}

void TdxBackgroundFormatter::WaitForPrimaryLayoutReachesLogPosition(int32_t ALogPosition) {
  FormatPrimaryLayoutUntil([this, ALogPosition] {
    // The position must be passed, not just met, and a table being laid out must be finished
    // first.
    return FCurrentPosition.LogPosition() > ALogPosition && IsTableFormattingComplete(FCurrentPosition);
  });
}

void TdxBackgroundFormatter::WaitForPrimaryLayoutReachesPreferredPage(int32_t APageIndex) {
  FormatPrimaryLayoutUntil([this, APageIndex] {
    // Waits until a page after the wanted one exists, since that shows the wanted one is full:
    // index 2 needs four pages. A shorter document ends the wait by being complete.
    return APageIndex < Pages().GetCount() - 1 && IsTableFormattingComplete(FCurrentPosition);
  });
}

void TdxBackgroundFormatter::WaitForSecondaryLayoutReachesPosition(const TdxDocumentModelPosition& APosition) {
  TdxDocumentModelPosition oldStart, oldEnd;
  {
    // This scope must close before BeginDocumentRendering, which lays out only when its own
    // suspension is the outermost. The range is widened to take in the position: 200 to 400 with a
    // position of 650 becomes 200 to 650.
    const TDocumentUpdateScope update(this);
    oldStart = FSecondaryLayoutStart;
    oldEnd = FSecondaryLayoutEnd;
    const TdxDocumentModelPosition start = APosition.LogPosition() < oldStart.LogPosition() ? APosition : oldStart;
    const TdxDocumentModelPosition end = APosition.LogPosition() > oldEnd.LogPosition() ? APosition : oldEnd;
    UpdateSecondaryPositions(start, end);
    NotifyDocumentChanged(start, end, TdxDocumentLayoutResetType::SecondaryLayout);
  }
  FPredicatePos = APosition;
  BeginDocumentRendering([this](const TdxDocumentModelPosition& APos) { return PredicateDocumentModelPosition(APos); });
  // The old range is restored and its command raised while the worker is still held, so the worker
  // goes on with that range once EndDocumentRendering lets it.
  UpdateSecondaryPositions(oldStart, oldEnd);
  NotifyDocumentChanged(oldStart, oldEnd, TdxDocumentLayoutResetType::SecondaryLayout);
  EndDocumentRendering();
}

// The page is read only while the worker is held: it may lay the page out anew, or give it
// its secondary pass, whenever it runs.
void TdxBackgroundFormatter::WaitForPageLayoutComplete(const TdxPage& APage) {
  TdxDocumentModelPosition last;
  {
    const TDocumentUpdateScope update(this);
    if (APage.PrimaryFormattingComplete() && APage.SecondaryFormattingComplete()) return;
    WaitForPagePrimaryLayoutComplete(APage);
    last = APage.GetLastPosition(MainPieceTable());
  }
  // Called after the scope has ended, because inside it BeginDocumentRendering would find the
  // worker already suspended and return without laying anything out.
  WaitForSecondaryLayoutReachesPosition(last);
}

// ---- painting ----

void TdxBackgroundFormatter::BeginDocumentRendering(TdxDocumentModelPositionPredicate APerformPrimaryLayoutUntil) {
  CheckExecutedAtUIThread();
  if (!APerformPrimaryLayoutUntil) APerformPrimaryLayoutUntil = FDefaultPredicate;
  // A nested call only adds to the suspension count and keeps the outer goal, but it still needs
  // its own EndDocumentRendering.
  if (!SuspendWorkThread()) return;
  // Replaced only after the suspension, as the worker reads this predicate in its secondary steps.
  FPerformPrimaryLayoutUntil = std::move(APerformPrimaryLayoutUntil);
  DoBeginDocumentRendering();
  if (FResetSecondaryLayoutFromPage < 0) return;
  RefreshSecondaryLayout();
  FResetSecondaryLayoutFromPage = -1;
}

// The paint takes the steps it waits for itself, as the worker would: the worker runs at a
// lower priority, and on a busy machine handing them to it would keep the paint waiting.
void TdxBackgroundFormatter::DoBeginDocumentRendering() {
  while (!FSecondaryLayoutComplete.IsSet() && !LayoutFailed()) {
    try {
      PerformSecondaryLayout();
    } catch (...) {
      // This records the failure, which ends the loop although the secondary layout was not
      // completed.
      OnStepFailed(std::current_exception());
    }
  }
}

void TdxBackgroundFormatter::RefreshSecondaryLayout() {
  TdxPageCollection& pages = Pages();
  for (int32_t i = 0; i < pages.GetCount(); ++i) {
    TdxPage& page = *pages.GetItem(i);
    // Pages after the first unfinished one are left to the ordinary secondary pass.
    if (!page.PrimaryFormattingComplete()) break;
    if (!page.SecondaryFormattingComplete()) PerformPageSecondaryFormatting(page);
  }
}

void TdxBackgroundFormatter::EndDocumentRendering() {
  CheckExecutedAtUIThread();
  // The default goal has to be back before the worker can run again.
  FPerformPrimaryLayoutUntil = FDefaultPredicate;
  ResumeWorkThread();
}

// ---- the rest ----

void TdxBackgroundFormatter::ResetSecondaryFormattingForPage(TdxPage&, int32_t APageIndex) {
  // Keeps the lowest page asked for, with -1 meaning none: requests for 7, 3 and 5 leave 3.
  // BeginDocumentRendering does the refresh and sets it back to -1.
  FResetSecondaryLayoutFromPage =
      FResetSecondaryLayoutFromPage < 0 ? APageIndex : std::min(FResetSecondaryLayoutFromPage, APageIndex);
}

void TdxBackgroundFormatter::SetSpellCheckerController(std::unique_ptr<TdxSpellCheckerControllerBase> AValue) {
  CheckExecutedAtUIThread();
  // AValue must not be null, as the secondary pass and ResetCalculators call it unchecked;
  // TdxEmptySpellCheckerController serves when there is no checker.
  FSpellCheckerController = std::move(AValue);
}

void TdxBackgroundFormatter::OnNewMeasurementAndDrawingStrategyChanged() {
  FDocumentFormatter->OnNewMeasurementAndDrawingStrategyChanged();
}

bool TdxBackgroundFormatter::IsPrimaryLayoutComplete(const TdxDocumentModelPosition&) const {
  return FPrimaryLayoutComplete;
}

bool TdxBackgroundFormatter::IsTableFormattingComplete(const TdxDocumentModelPosition&) const {
  // Looks at where the rows controller stands now and ignores the position passed in, so the
  // answer holds only for the current end of the layout.
  return !FController->RowsController().TablesController().IsInsideTable();
}

bool TdxBackgroundFormatter::PredicateDocumentModelPosition(const TdxDocumentModelPosition& APosition) const {
  // Strictly greater, so that the text at the wanted position is itself laid out: for 650 the
  // layout must have got to 651.
  return APosition.LogPosition() > FPredicatePos.LogPosition();
}

void TdxBackgroundFormatter::OnControllerPageFormattingComplete(const TdxPageFormattingCompleteEventArgs& AArgs) {
  if (!FOnPageFormattingComplete.Empty()) FOnPageFormattingComplete.Invoke(this, AArgs);
}

TdxDocumentLayout& TdxBackgroundFormatter::GetDocumentLayout() const { return FController->DocumentLayout(); }
TdxPieceTable& TdxBackgroundFormatter::GetPieceTable() const { return FController->PieceTable(); }
TdxCustomPieceTable& TdxBackgroundFormatter::MainPieceTable() const {
  return *FController->GetDocumentModel().GetMainPieceTable();
}
TdxPageCollection& TdxBackgroundFormatter::Pages() const { return FController->PageController().GetPages(); }

TdxDocumentModelPosition TdxBackgroundFormatter::NoPosition() const {
  TdxDocumentModelPosition result(&GetPieceTable());
  // -1 lies before every character, so comparisons with it read as "nothing laid out yet".
  result.SetLogPosition(-1);
  return result;
}
