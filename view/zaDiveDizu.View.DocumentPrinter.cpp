#include "view/zaDiveDizu.View.DocumentPrinter.h"

#include "layout/zaDiveDizu.LayoutEngine.BookmarkBoxCalculator.h"
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.ShapingLookahead.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

#include <algorithm>
#include <utility>

namespace {

// Whether a story shows text known only once every page is laid out (the page count).
bool CountsItsPages(const TdxDocumentModel& AModel) {
  for (TdxCustomPieceTable* story : AModel.GetPieceTables(false)) {
    const TdxTextRunCollection& runs = *static_cast<TdxSimplePieceTable*>(story)->GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const auto* run = dynamic_cast<const TdxLayoutDependentTextRun*>(runs.GetItem(i));
      if (run && run->FieldResultFormatting() && run->FieldResultFormatting()->GetRecalculateOnSecondaryFormatting())
        return true;
    }
  }
  return false;
}

}  // namespace

TdxPrintMeasurer::TdxPrintMeasurer(TdxDocumentModel& ADocumentModel) : FMeasurer(&ADocumentModel, FGraphics) {
  FMeasurer.SetPieceTable(ADocumentModel.GetPieceTable());
}

TdxBrickDocumentPrinter::TdxBrickDocumentPrinter(TdxDocumentModel& ADocumentModel) : FDocumentModel(&ADocumentModel) {}

// The controller works on the layout: it goes first.
TdxBrickDocumentPrinter::~TdxBrickDocumentPrinter() { FController.reset(); }

TdxPieceTable& TdxBrickDocumentPrinter::GetPieceTable() const { return *FDocumentModel->GetPieceTable(); }

int32_t TdxBrickDocumentPrinter::Format(int32_t AMaxHeight) {
  FMeasurer = std::make_unique<TdxPrintMeasurer>(*FDocumentModel);
  FDocumentLayout = std::make_unique<TdxDocumentLayout>(FDocumentModel, FMeasurer.get());
  FController = std::make_unique<TdxPrintLayoutViewDocumentFormattingController>(*FDocumentLayout, GetPieceTable());
  const TdxShapingLookahead lookahead(FMeasurer->GetMeasurer(), GetPieceTable());
  if (FOnPageFormatted) return std::min(FormatHandingPagesOver(AMaxHeight), AMaxHeight);
  const int32_t height = PerformPrimaryFormat(AMaxHeight);
  PerformFinalFormat();
  return std::min(height, AMaxHeight);
}

// The layout goes back only into the page in progress (a table's pages complete at its end),
// but balancing columns tries layouts that run on into a page after it, completing the page
// on the way: a page is final once the page after the next one has completed.
int32_t TdxBrickDocumentPrinter::FormatHandingPagesOver(int32_t AMaxHeight) {
  TdxPageCollection& pages = FDocumentLayout->Pages();
  TdxParagraphFinalFormatter formatter(*FDocumentLayout);
  PrepareFinalFormatter(formatter);
  int32_t handedOver = 0;
  const auto handOver = [&](int32_t ACount, bool AFormat) {
    for (; handedOver < ACount; ++handedOver) {
      TdxPage& page = *pages.GetItem(handedOver);
      if (AFormat) formatter.FormatPage(page);
      FOnPageFormatted(*FDocumentLayout, page);
    }
  };
  if (CountsItsPages(*FDocumentModel)) {
    const int32_t height = PerformPrimaryFormat(AMaxHeight);
    PerformFinalFormat();
    handOver(pages.GetCount(), false);
    return height;
  }
  const auto completed = [&](const TdxPageFormattingCompleteEventArgs& AArgs) {
    for (int32_t i = handedOver; i < pages.GetCount(); ++i)
      if (pages.GetItem(i) == AArgs.Page) return handOver(i - 1, true);
  };
  const auto token = FController->OnPageFormattingComplete().Add(completed);
  int32_t height = 0;
  TryFinally([&] { height = PerformPrimaryFormat(AMaxHeight); },
             [&] { FController->OnPageFormattingComplete().Remove(token); });
  handOver(pages.GetCount(), true);
  return height;
}

void TdxBrickDocumentPrinter::PrepareFinalFormatter(TdxParagraphFinalFormatter& AFormatter) const {
  AFormatter.SetPieceTable(GetPieceTable());
  AFormatter.BookmarkCalculator().SetExportToPdf(true);
}

int32_t TdxBrickDocumentPrinter::PerformPrimaryFormat(int32_t AMaxHeight) {
  // Printed pages number themselves: a PAGE field shows the number of the page it is laid out on.
  return TdxSimplePieceTablePrimaryFormatter{&GetPieceTable(), &FController->RowsController(), nullptr}.Format(
      AMaxHeight, *FController);
}

void TdxBrickDocumentPrinter::PerformFinalFormat() {
  TdxParagraphFinalFormatter formatter(*FDocumentLayout);
  PrepareFinalFormatter(formatter);
  formatter.FormatPages(FDocumentLayout->Pages());
}

void TdxBrickDocumentPrinter::Export(IdxSimpleDocumentLayoutExporter& AExporter) {
  if (TdxPageCollection* pages = GetPages())
    for (int32_t i = 0; i < pages->GetCount(); ++i) pages->GetItem(i)->ExportTo(AExporter);
}
