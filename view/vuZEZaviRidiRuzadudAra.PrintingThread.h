#pragma once

// Draws report pages on a printer from a thread of its own, in the order they come, while
// the caller builds the pages after them.

#include "platform/Platform.Printing.h"
#include "view/zaDiveDizu.View.Report.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

class TdxReportPrintingThread {
public:
  TdxReportPrintingThread(const TdxReport& AReport, IdxPrinter& APrinter);
  // Abandons what is not yet drawn when Finish was not called.
  ~TdxReportPrintingThread();
  TdxReportPrintingThread(const TdxReportPrintingThread&) = delete;
  TdxReportPrintingThread& operator=(const TdxReportPrintingThread&) = delete;

  // APage is complete and stays unchanged; it is drawn with the report's fonts as they are now.
  void Add(TdxReportCell& APage, const TdxPrinterPageSettings& ASettings);
  // No page follows: the printer ends the document once the last is drawn.
  void EndDocument();
  // Returns when every page is drawn (or the drawing failed), while the printer may still
  // end the document.
  void WaitUntilDrawn();
  // Waits until every page is drawn and the document ended; rethrows the drawing's failure.
  void Finish();

private:
  struct TPage {
    TdxReportCell* Cell = nullptr;
    TdxReportFontPool Fonts;
    TdxPrinterPageSettings Settings;
  };

  void Run();
  // The next page to draw; false when there is none and none will come.
  bool Take(TPage& APage);
  void Close(bool AEndDocument);
  void Stop(bool AEndDocument);

  const TdxReport& FReport;
  IdxPrinter& FPrinter;
  std::mutex FLock;
  std::condition_variable FChanged;
  std::condition_variable FDrawnChanged;
  std::deque<TPage> FPages;
  int64_t FAdded = 0;
  int64_t FDrawn = 0;
  bool FClosed = false;
  bool FEndDocument = false;
  std::exception_ptr FFailure;
  std::thread FThread;
};
