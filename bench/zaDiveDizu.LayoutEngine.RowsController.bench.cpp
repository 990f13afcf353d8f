// Primary layout of text boxes nested in text boxes, read from DOCX (DrawingML and VML shapes)
// and RTF, from scratch: each box is laid out once, inside its parent, so the time grows with
// the depth (the fitted complexity says how).

#include "layout/TestNestedTextBoxes.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using velmo::test::TNestedBoxMarkup;

class TNestedBoxesDocument : public IdxBoxMeasurerProvider {
public:
  TNestedBoxesDocument(TNestedBoxMarkup AMarkup, int32_t ADepth) : FMeasurer(&FModel, FGraphics), FLayout(&FModel, this) {
    velmo::test::LoadNestedTextBoxes(FModel, AMarkup, ADepth);
    FMeasurer.SetPieceTable(FModel.GetPieceTable());
  }
  TdxBoxMeasurer& GetMeasurer() override { return FMeasurer; }

  // Every story cut and measured again, the main one laid out to its end.
  void FormatFromScratch() {
    for (TdxCustomPieceTable* story : FModel.GetPieceTables(false)) {
      TdxSimpleParagraphCollection& paragraphs = *static_cast<TdxPieceTable*>(story)->GetParagraphs();
      for (int32_t i = 0; i < paragraphs.GetCount(); ++i) paragraphs.GetItem(i)->BoxCollection().InvalidateBoxes();
    }
    FFormatter.reset();
    FController = std::make_unique<TdxPlainDocumentFormattingController>(FLayout, *FModel.GetPieceTable());
    FFormatter = std::make_unique<TdxDocumentFormatter>(*FController);
    while (FFormatter->FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }

private:
  TdxDocumentModel FModel;
  TdxMeasureGraphics FGraphics;
  TdxGdiBoxMeasurer FMeasurer;
  TdxDocumentLayout FLayout;
  std::unique_ptr<TdxPlainDocumentFormattingController> FController;
  std::unique_ptr<TdxDocumentFormatter> FFormatter;
};

void BM_LayoutOfNestedTextBoxes(benchmark::State& AState, TNestedBoxMarkup AMarkup) {
  const auto depth = static_cast<int32_t>(AState.range(0));
  TNestedBoxesDocument document(AMarkup, depth);
  for (auto _ : AState) document.FormatFromScratch();
  AState.SetComplexityN(depth);
}
BENCHMARK_CAPTURE(BM_LayoutOfNestedTextBoxes, DrawingML, TNestedBoxMarkup::DrawingML)
    ->Arg(8)->Arg(16)->Arg(32)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutOfNestedTextBoxes, Vml, TNestedBoxMarkup::Vml)
    ->Arg(8)->Arg(16)->Arg(32)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LayoutOfNestedTextBoxes, Rtf, TNestedBoxMarkup::Rtf)
    ->Arg(8)->Arg(16)->Arg(32)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
