#pragma once

// Lays the document out while the user works. A worker thread takes small steps, one
// row of primary layout or one pass of secondary (final) formatting and spell checking,
// and hands a token back after each. The user-interface thread takes the token around
// every document change and every paint, and formats missing rows itself while it
// holds it. The token is the only mutual exclusion the layout has.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Events.h"
#include "platform/Platform.MulticastEvent.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class TdxDocumentFormatter;
class TdxDocumentFormattingController;
class TdxParagraphFinalFormatter;
class TdxPieceTable;
class TdxSpellCheckerControllerBase;
struct TdxFormattingProcessResult;

using TdxDocumentModelPositionPredicate = std::function<bool(const TdxDocumentModelPosition&)>;
// The page-formatting-complete notification with its sender.
using TdxPageFormattingCompleteNotifyEvent =
    TdxMulticastEvent<void* /*ASender*/, const TdxPageFormattingCompleteEventArgs&>;

class TdxBackgroundFormatter {
public:
  // The order is the priority: the lowest pending command runs first.
  enum class TCommand : uint8_t { Shutdown = 0, PerformSecondaryLayout = 1, PerformPrimaryLayout = 2, None = 3 };
  static constexpr size_t CommandCount = 4;
  // The worker's waits wake this often to notice that it was told to end.
  static constexpr int32_t WorkThreadWaitTimeoutMs = 1000;

  class TWorkThread {
  public:
    explicit TWorkThread(TdxBackgroundFormatter& AFormatter) : FFormatter(&AFormatter) {}
    TWorkThread(const TWorkThread&) = delete;
    TWorkThread& operator=(const TWorkThread&) = delete;
    // Waits for the thread to end.
    ~TWorkThread();

    void Start();
    void Terminate() { FTerminated.store(true); }
    bool Terminated() const { return FTerminated.load(); }
    bool Started() const { return FThread.joinable(); }

  private:
    void Execute();
    bool WorkBody();
    // True with the token taken; false when the thread is to end.
    bool WaitForContinueLayoutAllowed();
    // The command to run, or nothing when the thread is to end (the token given back).
    std::optional<TCommand> WaitForCommand();
    std::array<TdxSyncEvent*, CommandCount> GetWaitCommandHandles() const;
    std::array<TdxSyncEvent*, 2> GetWaitContinueLayoutHandles() const;

    TdxBackgroundFormatter* FFormatter;
    std::atomic<bool> FTerminated{false};
    std::thread FThread;
  };

  // The worker exists but waits for Start.
  TdxBackgroundFormatter(TdxDocumentFormattingController& AController, const TdxCommentPadding& ACommentPadding);
  TdxBackgroundFormatter(const TdxBackgroundFormatter&) = delete;
  TdxBackgroundFormatter& operator=(const TdxBackgroundFormatter&) = delete;
  virtual ~TdxBackgroundFormatter();

  virtual void Start();

  // The token, nested: true only for the outermost suspension, which waits for it.
  virtual bool SuspendWorkThread();
  virtual void ResumeWorkThread();
  bool GetAlreadySuspended() const { return FThreadSuspendCount > 1; }

  void BeginDocumentUpdate() { SuspendWorkThread(); }
  void EndDocumentUpdate() { ResumeWorkThread(); }
  // A document update for the scope's life, ended also when the work in it raises; nothing
  // without a formatter. What the worker reads changes inside one.
  class TDocumentUpdateScope {
  public:
    explicit TDocumentUpdateScope(TdxBackgroundFormatter* AFormatter) : FFormatter(AFormatter) {
      if (FFormatter) FFormatter->BeginDocumentUpdate();
    }
    ~TDocumentUpdateScope() {
      if (FFormatter) FFormatter->EndDocumentUpdate();
    }
    TDocumentUpdateScope(const TDocumentUpdateScope&) = delete;
    TDocumentUpdateScope& operator=(const TDocumentUpdateScope&) = delete;

  private:
    TdxBackgroundFormatter* FFormatter;
  };
  // The caller has already brought the formatting controller up to date and stored the
  // range with UpdateSecondaryPositions; raises the internal error for an unknown type.
  void NotifyDocumentChanged(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo,
                             TdxDocumentLayoutResetType AResetType);
  // Also from the formatting thread, through the page-formatting-complete handlers.
  void UpdateSecondaryPositions(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo);
  // Asks the worker for a secondary pass; also from the formatting thread.
  virtual void ResetSecondaryLayout();

  // A paint: holds the token and formats what the predicate asks for (an empty one: the
  // whole document) and gives those pages their secondary pass, on the calling thread.
  void BeginDocumentRendering(TdxDocumentModelPositionPredicate APerformPrimaryLayoutUntil = nullptr);
  void EndDocumentRendering();

  // Layout that is not there yet, formatted on the calling thread with the worker held.
  void WaitForPrimaryLayoutComplete();
  void WaitForPagePrimaryLayoutComplete(const TdxPage& APage);
  void WaitForPrimaryLayoutReachesLogPosition(int32_t ALogPosition);
  void WaitForPrimaryLayoutReachesPreferredPage(int32_t APageIndex);
  // Lets the worker give the range up to APosition its secondary pass.
  void WaitForSecondaryLayoutReachesPosition(const TdxDocumentModelPosition& APosition);
  // APage given both passes; the caller keeps it alive.
  void WaitForPageLayoutComplete(const TdxPage& APage);

  void ResetSecondaryFormattingForPage(TdxPage& APage, int32_t APageIndex);
  void SetSpellCheckerController(std::unique_ptr<TdxSpellCheckerControllerBase> AValue);
  virtual void OnNewMeasurementAndDrawingStrategyChanged();
  // Under the page monitor, from either thread.
  virtual void PerformPageSecondaryFormatting(TdxPage& APage);

  virtual bool IsPrimaryLayoutComplete(const TdxDocumentModelPosition& APosition) const;
  bool IsTableFormattingComplete(const TdxDocumentModelPosition& APosition) const;
  bool PredicateDocumentModelPosition(const TdxDocumentModelPosition& APosition) const;
  virtual bool ShouldResetPrimaryLayout(const TdxDocumentModelPosition& AFrom,
                                        const TdxDocumentModelPosition& ATo) const;
  virtual bool ShouldResetSecondaryLayout(const TdxDocumentModelPosition& AFrom,
                                          const TdxDocumentModelPosition& ATo) const;

  TdxDocumentLayout& GetDocumentLayout() const;
  TdxPieceTable& GetPieceTable() const;
  TdxDocumentFormattingController& Controller() const { return *FController; }
  TdxSpellCheckerControllerBase& SpellCheckerController() const { return *FSpellCheckerController; }
  const TdxDocumentModelPosition& CurrentPosition() const { return FCurrentPosition; }
  const TdxDocumentModelPosition& SecondaryLayoutStart() const { return FSecondaryLayoutStart; }
  const TdxDocumentModelPosition& SecondaryLayoutEnd() const { return FSecondaryLayoutEnd; }
  bool PrimaryLayoutComplete() const { return FPrimaryLayoutComplete; }
  bool SecondaryLayoutComplete() const { return FSecondaryLayoutComplete.IsSet(); }
  bool IsCommandPending(TCommand ACommand) const { return CommandEvent(ACommand).IsSet(); }
  int32_t ResetSecondaryLayoutFromPage() const { return FResetSecondaryLayoutFromPage; }
  int32_t GetThreadSuspendCount() const { return FThreadSuspendCount; }
  const TdxCommentPadding& CommentPadding() const { return FCommentPadding; }
  // A worker step raised: layout rests and waits for layout answer at once, until the
  // next document change lays the document out again.
  bool LayoutFailed() const { return FLayoutFailed.IsSet(); }
  TdxPageFormattingCompleteNotifyEvent& OnPageFormattingComplete() { return FOnPageFormattingComplete; }

protected:
  struct TDeferredInitialization {};
  // For a class that overrides the creators: its constructor calls Initialize.
  TdxBackgroundFormatter(TdxDocumentFormattingController& AController, const TdxCommentPadding& ACommentPadding,
                         TDeferredInitialization);
  void Initialize();

  virtual std::unique_ptr<TdxParagraphFinalFormatter> CreateParagraphFinalFormatter(TdxDocumentLayout& ADocumentLayout);
  virtual void CheckExecutedAtWorkerThread() const {}
  virtual void CheckExecutedAtUIThread() const {}
  virtual void InitializeWorkThread();
  virtual void DoneWorkThread();
  virtual void SetCommandEvent(TCommand ACommand);
  virtual void SetCommandEvent(TdxManualResetEvent& AEvent);
  virtual void ResetCommandEvent(TCommand ACommand);
  virtual void ResetCommandEvent(TdxManualResetEvent& AEvent);
  virtual void DoBeginDocumentRendering();
  virtual void PerformSecondaryLayout();
  virtual void PerformSecondaryLayoutCore();
  virtual void PerformPrimaryLayout();
  virtual void PerformPrimaryLayoutCore();
  virtual void ResetPrimaryLayout();
  virtual void ResetPrimaryLayout(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo);

  TdxFormattingProcessResult DoPerformPrimaryLayout();
  void ResetCalculators();
  void RefreshSecondaryLayout();
  TWorkThread* WorkThread() const { return FWorkThread.get(); }

private:
  // Runs one step of the command on the worker and gives the token back; false ends the worker.
  bool HandleCommand(TCommand ACommand);
  // A step of the worker or of a paint raised: nobody can take the failure, so it is shown
  // once and layout rests, rather than failing the same step again and again.
  void OnStepFailed(std::exception_ptr AException);
  void OnControllerPageFormattingComplete(const TdxPageFormattingCompleteEventArgs& AArgs);
  // Primary steps on the calling thread inside a document update until ADone holds,
  // primary layout is complete or has failed.
  void FormatPrimaryLayoutUntil(const std::function<bool()>& ADone);
  TdxDocumentModelPosition CalculateCurrentPosition(const TdxFormattingProcessResult& AResult) const;
  // The page whose main-story range holds ALogPosition; ADefault when none does.
  int32_t FindPageIndex(int32_t ALogPosition, int32_t ADefault) const;
  TdxManualResetEvent& CommandEvent(TCommand ACommand) const { return *FCommands[static_cast<size_t>(ACommand)]; }
  TdxCustomPieceTable& MainPieceTable() const;
  TdxPageCollection& Pages() const;
  TdxDocumentModelPosition NoPosition() const;

  std::mutex FLock;
  TdxEventMonitor FEventMonitor;
  std::unique_ptr<TWorkThread> FWorkThread;
  TdxAutoResetEvent FContinueLayout{FEventMonitor, true};
  TdxManualResetEvent FSecondaryLayoutComplete{FEventMonitor, false};
  std::array<std::unique_ptr<TdxManualResetEvent>, CommandCount> FCommands;
  TdxManualResetEvent FLayoutFailed{FEventMonitor, false};
  // Closed while the user-interface thread asks for the token: a condition variable wakes
  // no waiter first, so the worker would otherwise take the token straight back.
  TdxManualResetEvent FWorkerMayTakeToken{FEventMonitor, true};
  TdxDocumentModelPosition FCurrentPosition;
  std::unique_ptr<TdxDocumentFormatter> FDocumentFormatter;
  TdxDocumentModelPosition FSecondaryLayoutStart;
  TdxDocumentModelPosition FSecondaryLayoutEnd;
  std::unique_ptr<TdxParagraphFinalFormatter> FSecondaryFormatter;
  std::unique_ptr<TdxSpellCheckerControllerBase> FSpellCheckerController;
  TdxDocumentModelPositionPredicate FDefaultPredicate;
  TdxDocumentModelPositionPredicate FPerformPrimaryLayoutUntil;
  bool FPrimaryLayoutComplete = false;
  TdxDocumentFormattingController* FController;
  int32_t FResetSecondaryLayoutFromPage = -1;
  int32_t FThreadSuspendCount = 0;
  TdxCommentPadding FCommentPadding;
  TdxPageFormattingCompleteNotifyEvent FOnPageFormattingComplete;
  TdxPageFormattingCompleteEvent::TToken FPageFormattingCompleteToken = 0;
  TdxDocumentModelPosition FPredicatePos;
};
