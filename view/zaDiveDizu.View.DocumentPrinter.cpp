#include "view/zaDiveDizu.View.DocumentPrinter.h"

#include "layout/zaDiveDizu.LayoutEngine.BookmarkBoxCalculator.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.PrintLayout.h"

#include <algorithm>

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
  const int32_t height = PerformPrimaryFormat(AMaxHeight);
  PerformFinalFormat();
  return std::min(height, AMaxHeight);
}

int32_t TdxBrickDocumentPrinter::PerformPrimaryFormat(int32_t AMaxHeight) {
  // Printed pages number themselves: a PAGE field shows the number of the page it is laid out on.
  return TdxSimplePieceTablePrimaryFormatter{&GetPieceTable(), &FController->RowsController(), nullptr}.Format(
      AMaxHeight, *FController);
}

void TdxBrickDocumentPrinter::PerformFinalFormat() {
  TdxParagraphFinalFormatter formatter(*FDocumentLayout);
  formatter.SetPieceTable(GetPieceTable());
  formatter.BookmarkCalculator().SetExportToPdf(true);
  formatter.FormatPages(FDocumentLayout->Pages());
}

void TdxBrickDocumentPrinter::Export(IdxSimpleDocumentLayoutExporter& AExporter) {
  if (TdxPageCollection* pages = GetPages())
    for (int32_t i = 0; i < pages->GetCount(); ++i) pages->GetItem(i)->ExportTo(AExporter);
}
