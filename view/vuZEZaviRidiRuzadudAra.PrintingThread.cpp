/*
 * Hands finished report pages from the building thread to a printing thread through a queue under
 * FLock. Add queues a page and wakes Run, which takes the pages in order and draws each outside
 * the lock, so building goes on meanwhile. Closing the queue ends Run once it is empty, and a
 * drawing failure is kept until Finish rethrows it on the caller's thread.
 */
#include "view/vuZEZaviRidiRuzadudAra.PrintingThread.h"

#include <utility>

// FThread is declared last in the class, so everything Run uses is initialised before the thread
// starts.
TdxReportPrintingThread::TdxReportPrintingThread(const TdxReport& AReport, IdxPrinter& APrinter)
    : FReport(AReport), FPrinter(APrinter), FThread([this] { Run(); }) {}

TdxReportPrintingThread::~TdxReportPrintingThread() {
  if (FThread.joinable()) Stop(false);
}

void TdxReportPrintingThread::Add(TdxReportCell& APage, const TdxPrinterPageSettings& ASettings) {
  // The fonts are copied here: the builder adds to the report's pool while the page is drawn.
  TPage page{&APage, FReport.Fonts(), ASettings};
  {
    const std::lock_guard lock(FLock);
    FPages.push_back(std::move(page));
    ++FAdded;
  }
  FChanged.notify_one();
}

void TdxReportPrintingThread::EndDocument() {
  Close(true);
}

void TdxReportPrintingThread::WaitUntilDrawn() {
  std::unique_lock lock(FLock);
  // A failure also ends the wait, because a page that could not be drawn leaves FDrawn short of
  // FAdded for good.
  FDrawnChanged.wait(lock, [this] { return FDrawn == FAdded || FFailure; });
}

void TdxReportPrintingThread::Finish() {
  Stop(true);
  // Read without the lock, as the joined thread can no longer write it.
  if (FFailure) std::rethrow_exception(FFailure);
}

void TdxReportPrintingThread::Close(bool AEndDocument) {
  {
    const std::lock_guard lock(FLock);
    FClosed = true;
    FEndDocument = AEndDocument;
    if (!AEndDocument) FPages.clear();
  }
  FChanged.notify_one();
}

void TdxReportPrintingThread::Stop(bool AEndDocument) {
  Close(AEndDocument);
  FThread.join();
}

bool TdxReportPrintingThread::Take(TPage& APage) {
  std::unique_lock lock(FLock);
  FChanged.wait(lock, [this] { return !FPages.empty() || FClosed; });
  // An empty queue here means it was closed; pages queued before an orderly close are still handed
  // out first.
  if (FPages.empty()) return false;
  APage = std::move(FPages.front());
  FPages.pop_front();
  return true;
}

void TdxReportPrintingThread::Run() {
  try {
    TPage page;
    while (Take(page)) {
      FReport.DrawPage(*page.Cell, page.Fonts, FPrinter.NewPage(page.Settings));
      {
        const std::lock_guard lock(FLock);
        ++FDrawn;
      }
      FDrawnChanged.notify_all();
    }
    bool endDocument = false;
    {
      // Closed already, but Finish may close it once more meanwhile.
      const std::lock_guard lock(FLock);
      endDocument = FEndDocument;
    }
    if (endDocument) FPrinter.EndDocument();
  } catch (...) {
    // The builder learns of it at Finish; the pages still coming are not drawn.
    {
      const std::lock_guard lock(FLock);
      FFailure = std::current_exception();
      FPages.clear();
      FClosed = true;
    }
    FDrawnChanged.notify_all();
  }
}
