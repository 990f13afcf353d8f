// The main story of a document laid out on pages as the print layout does, each page with its
// header and footer: what the readers' and layout benchmarks lay out.
#pragma once

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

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
