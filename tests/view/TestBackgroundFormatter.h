#pragma once

// A background formatter over a document laid out by the plain formatting controller,
// with probes in its steps: which thread took each step, whether the user-interface
// thread held the token then, and a step that raises on request.

#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "view/zaDiveDizu.View.Core.h"

#include <atomic>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velmo::test {

class TRecordingSpellCheckerController : public TdxSpellCheckerControllerBase {
public:
  void CheckPages(int32_t AFrom) override { CheckedFrom.push_back(AFrom); }
  void Reset() override {}
  void ResetCore() override { ++ResetCoreCount; }

  std::vector<int32_t> CheckedFrom;
  int32_t ResetCoreCount = 0;
};

// Raises from every row while Fail is set.
class TFailingFinalFormatter : public TdxParagraphFinalFormatter {
public:
  using TdxParagraphFinalFormatter::TdxParagraphFinalFormatter;
  bool Fail = false;

protected:
  void FormatCore(TdxRow& ARow) override {
    if (Fail) throw std::runtime_error("final formatting failed");
    TdxParagraphFinalFormatter::FormatCore(ARow);
  }
};

class TTestBackgroundFormatter : public TdxBackgroundFormatter {
public:
  explicit TTestBackgroundFormatter(TdxDocumentFormattingController& AController)
      : TdxBackgroundFormatter(AController, TdxCommentPadding(), TDeferredInitialization()) {
    Initialize();
    auto spelling = std::make_unique<TRecordingSpellCheckerController>();
    Spelling = spelling.get();
    SetSpellCheckerController(std::move(spelling));
  }
  ~TTestBackgroundFormatter() override { DoneWorkThread(); }

  using TdxBackgroundFormatter::WorkThread;

  void PerformSecondaryLayout() override {
    if (Logging) Log += 'S';
    TdxBackgroundFormatter::PerformSecondaryLayout();
  }
  void PerformSecondaryLayoutCore() override {
    Probe('C');
    TdxBackgroundFormatter::PerformSecondaryLayoutCore();
  }

  // Marks the stretch in which the user-interface thread holds the token for the probe.
  void HoldToken() {
    SuspendWorkThread();
    UIHolds = true;
  }
  void ReleaseToken() {
    UIHolds = false;
    ResumeWorkThread();
  }
  // Steps are logged only while the log is on: P a primary step, S a secondary step, C a secondary pass.
  std::string Log;
  bool Logging = false;
  int32_t FailAtPrimaryStep = 0;
  std::atomic<bool> UIHolds{false};
  std::atomic<int32_t> StepsWhileUIHeld{0};
  std::atomic<int32_t> WorkerSteps{0};
  int32_t CallerSteps = 0;
  int32_t CallerStepsOutsideUpdate = 0;
  TRecordingSpellCheckerController* Spelling = nullptr;
  TFailingFinalFormatter* FinalFormatter = nullptr;
  std::thread::id CallerThread = std::this_thread::get_id();

protected:
  std::unique_ptr<TdxParagraphFinalFormatter> CreateParagraphFinalFormatter(TdxDocumentLayout& ALayout) override {
    auto formatter = std::make_unique<TFailingFinalFormatter>(ALayout);
    FinalFormatter = formatter.get();
    return formatter;
  }
  void PerformPrimaryLayoutCore() override {
    Probe('P');
    if (FailAtPrimaryStep > 0 && --FailAtPrimaryStep == 0) throw std::runtime_error("primary step failed");
    TdxBackgroundFormatter::PerformPrimaryLayoutCore();
  }

private:
  void Probe(char AStep) {
    if (Logging) Log += AStep;
    if (std::this_thread::get_id() == CallerThread) {
      ++CallerSteps;
      if (GetThreadSuspendCount() == 0) ++CallerStepsOutsideUpdate;
      return;
    }
    ++WorkerSteps;
    if (UIHolds) ++StepsWhileUIHeld;
  }
};

// Pages of short paragraphs, rows 12 pt apart: 54 rows, so 54 paragraphs, a page.
class TBackgroundFormatterTest : public TDocumentFormattingTest {
protected:
  static constexpr int32_t RowsPerPage = 54;

  void FillPages(int32_t APageCount) {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < APageCount * RowsPerPage; ++i) texts.push_back(u"Paragraph " + NumberText(i));
    SetParagraphs(texts);
    SetExactly12pt();
  }
  TTestBackgroundFormatter& Background() {
    if (!FBackground) FBackground = std::make_unique<TTestBackgroundFormatter>(Controller());
    return *FBackground;
  }
  void DestroyBackground() { FBackground.reset(); }
  // Waits on the user-interface thread until the worker has laid out APageCount pages or all.
  void WaitForWorker(TTestBackgroundFormatter& AFormatter, int32_t APageCount = std::numeric_limits<int32_t>::max()) {
    for (;;) {
      AFormatter.SuspendWorkThread();
      const bool reached = Pages().GetCount() >= APageCount || AFormatter.PrimaryLayoutComplete();
      AFormatter.ResumeWorkThread();
      if (reached) return;
      std::this_thread::yield();
    }
  }
  TdxDocumentModelPosition At(int32_t ALogPosition) {
    TdxDocumentModelPosition result(&Story());
    result.SetLogPosition(ALogPosition);
    return result;
  }
  TdxDocumentModelPosition ParagraphStart(int32_t AIndex) {
    return TdxDocumentModelPosition::FromParagraphStart(&Story(), AIndex);
  }
  // Page count and the first position of every row, page by page.
  std::vector<std::vector<int32_t>> RowStarts() { return RowStarts(Pages()); }
  std::vector<std::vector<int32_t>> RowStarts(TdxPageCollection& APages) {
    std::vector<std::vector<int32_t>> result;
    for (int32_t p = 0; p < APages.GetCount(); ++p) {
      std::vector<int32_t>& page = result.emplace_back();
      TdxRowCollection& rows = FirstColumnRows(*APages.GetItem(p));
      for (int32_t r = 0; r < rows.GetCount(); ++r)
        page.push_back(rows.GetItem(r)->GetFirstPosition(Story()).LogPosition());
    }
    return result;
  }

private:
  static std::u16string NumberText(int32_t AValue) {
    const std::string text = std::to_string(AValue);
    return std::u16string(text.begin(), text.end());
  }
  std::unique_ptr<TTestBackgroundFormatter> FBackground;
};

}  // namespace velmo::test
