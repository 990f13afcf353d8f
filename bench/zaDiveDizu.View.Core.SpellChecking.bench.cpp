// Check as you type with Debian's cs_CZ dictionary over a generated Czech document: how
// long from the document's text going in until its visible pages are underlined. The
// worker lays out and checks only as far as the visible pages, so this must not grow
// with the document.

#include "GeneratedDocument.h"
#include "control/SpellCheckingControlTestSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int32_t VisiblePages = 2;

// Correct Czech with a misspelt and a repeated word in every sentence pair.
std::u16string CzechParagraph() {
  std::u16string text;
  while (text.size() < 450)
    text += u"Dnes r\u00e1no jsme \u0161li do m\u011bsta a koupili jsme chleba. Tohle je chzba a je je v textu. ";
  return text.substr(0, text.rfind(u' ', 450));
}

// The inner control of the tests over a generated document, the first pages visible.
class TCheckedDocument : public velmo::test::TInnerControlRig<> {
public:
  explicit TCheckedDocument(int32_t APageCount) {
    Inner->EndInitialize();
    // Held until the measurement starts: the worker begins with the whole text there.
    Formatter().BeginDocumentUpdate();
    TdxDocumentModel& model = *Inner->GetDocumentModel();
    const std::u16string text = CzechParagraph();
    model.BeginUpdate();
    for (int32_t page = 0; page < APageCount; ++page) velmo::bench::AddTextPage(model, text);
    model.EndUpdate();
  }

  void ReleaseWorker() { Formatter().EndDocumentUpdate(); }
  void WaitUntilVisiblePagesAreUnderlined() {
    Formatter().WaitForPrimaryLayoutReachesPreferredPage(VisiblePages - 1);
    // As a window of that height would show them; the tests' view has no window.
    Formatter().BeginDocumentUpdate();
    Layout().SetFirstVisiblePageIndex(0);
    Layout().SetLastVisiblePageIndex(VisiblePages - 1);
    Formatter().EndDocumentUpdate();
    TdxPage& last = *Layout().Pages().GetItem(VisiblePages - 1);
    Formatter().WaitForSecondaryLayoutReachesPosition(last.GetLastPosition(Story()));
  }
  // With the worker held: errors marked, nothing left unchecked on the visible pages.
  // (The pages' own checked flags come and go while the page count grows.)
  bool VisiblePagesUnderlined() {
    Formatter().BeginDocumentUpdate();
    const int32_t end = Layout().Pages().GetItem(VisiblePages - 1)->GetLastPosition(Story()).LogPosition();
    const TzaDiveDizuSpellCheckerManager& manager = Story().SpellCheckerManager();
    bool result = manager.MisspelledIntervals().GetCount() > 0;
    for (int32_t i = 0; i < manager.UncheckedIntervals().GetCount(); ++i)
      if (manager.UncheckedIntervals().GetItem(i)->GetStart() < end) result = false;
    Formatter().EndDocumentUpdate();
    return result;
  }
  int32_t PageCount() { return Layout().Pages().GetCount(); }
  int32_t ErrorCount() { return Story().SpellCheckerManager().MisspelledIntervals().GetCount(); }

private:
  TdxBackgroundFormatter& Formatter() { return *Inner->GetFormatter(); }
  TdxDocumentLayout& Layout() { return Inner->GetActiveView()->DocumentLayout(); }
  TdxPieceTable& Story() { return *Inner->GetDocumentModel()->GetPieceTable(); }
};

velmo::test::TCzechSpellChecker& Czech() {
  static velmo::test::TCzechSpellChecker checker;
  return checker;
}

void BM_VisiblePagesUnderlinedInAGeneratedCzechDocument(benchmark::State& AState) {
  Czech();
  int32_t pagesLaidOut = 0;
  int32_t errors = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    auto document = std::make_unique<TCheckedDocument>(static_cast<int32_t>(AState.range(0)));
    AState.ResumeTiming();
    document->ReleaseWorker();
    document->WaitUntilVisiblePagesAreUnderlined();
    AState.PauseTiming();
    if (!document->VisiblePagesUnderlined()) throw std::logic_error("the visible pages are not underlined");
    pagesLaidOut = document->PageCount();
    errors = document->ErrorCount();
    document.reset();
    AState.ResumeTiming();
  }
  AState.counters["pages laid out"] = pagesLaidOut;
  AState.counters["errors underlined"] = errors;
}
BENCHMARK(BM_VisiblePagesUnderlinedInAGeneratedCzechDocument)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
