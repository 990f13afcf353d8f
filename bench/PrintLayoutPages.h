// The main story of a document laid out on pages as the print layout does, each page with its
// header and footer: what the readers' and layout benchmarks lay out.
#pragma once

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

#include <benchmark/benchmark.h>

class TPrintLayoutPages : public IdxBoxMeasurerProvider {
public:
  explicit TPrintLayoutPages(TdxDocumentModel& AModel) : FMeasurer(&AModel, FGraphics), FLayout(&AModel, this) {
    FMeasurer.SetPieceTable(AModel.GetPieceTable());
    TdxPrintLayoutViewDocumentFormattingController controller(FLayout, *AModel.GetPieceTable());
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }
  int32_t PageCount() const { return FLayout.Pages().GetCount(); }

private:
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  TdxDocumentLayout FLayout;
};

// AModel's pages laid out anew, timed by AState: the paragraphs' boxes are kept in the model,
// so they are dropped first, untimed, for every layout to measure them afresh.
inline int32_t PagesLaidOutAfresh(benchmark::State& AState, TdxDocumentModel& AModel) {
  AState.PauseTiming();
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetParagraphs()->GetCount(); ++i)
    story.GetParagraphs()->GetItem(i)->BoxCollection().InvalidateBoxes();
  AState.ResumeTiming();
  return TPrintLayoutPages(AModel).PageCount();
}
