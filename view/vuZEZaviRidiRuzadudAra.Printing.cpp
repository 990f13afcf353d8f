/*
 * Lays a document out for printing and turns the laid-out pages into bricks of the link's report.
 * CalculatePrintDocumentLayout picks the document or a copy of it, formats it and keeps the
 * measurer, while the derived printer keeps the layout. The pages reach the report in one of two
 * ways: Initialize exports each one from the page handler when the link prints while building,
 * otherwise CreateArea exports them all afterwards. Finalize comes last and drops the layout
 * before the copy and the measurer it refers to.
 */
#include "view/vuZEZaviRidiRuzadudAra.Printing.h"

#include "view/vuZEZaviRidiRuzadudAra.DocumentExporter.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cmath>
#include <functional>

namespace {

// Ends the rendering also when the layout fails.
class TRenderingScope {
public:
  // AEnd is stored before ABegin runs. If ABegin throws, the object was never constructed, so its
  // destructor does not run and AEnd is not called.
  TRenderingScope(std::function<void()> ABegin, std::function<void()> AEnd) : FEnd(std::move(AEnd)) { ABegin(); }
  ~TRenderingScope() { FEnd(); }
  TRenderingScope(const TRenderingScope&) = delete;
  TRenderingScope& operator=(const TRenderingScope&) = delete;

private:
  std::function<void()> FEnd;
};

}  // namespace

TzaDiveDizuPrinterBase::~TzaDiveDizuPrinterBase() = default;

void TzaDiveDizuPrinterBase::Finalize(TzaDiveDizuControlReportLink&) { FreePrintCopy(); }

void TzaDiveDizuPrinterBase::FreePrintCopy() {
  FMeasurer.reset();
  FExportDocumentModel.reset();
}

TdxDocumentModel& TzaDiveDizuPrinterBase::PrintedModel() {
  // Copying a large document costs as much as laying it out; a model that no view lays out
  // in document units can be laid out for printing itself.
  if (!FPrintsCopy && FDocumentModel->LayoutUnit() == TdxDocumentLayoutUnit::Document) return *FDocumentModel;
  FExportDocumentModel = FDocumentModel->CreateDocumentModelForExport(
      [this](TdxDocumentModel& AModel) { InitializeEmptyDocumentModel(AModel); });
  return *FExportDocumentModel;
}

std::unique_ptr<TdxDocumentLayout> TzaDiveDizuPrinterBase::CalculatePrintDocumentLayout(
    TdxBrickDocumentPrinter::TdxPageFormattedEvent AOnPageFormatted) {
  // Declared first, so it is destroyed last: the rendering ends after the local printer is gone,
  // whether Format returns or throws.
  const TRenderingScope rendering([this] { BeginDocumentRendering(); }, [this] { EndDocumentRendering(); });
  TdxDocumentModel& printed = PrintedModel();
  const TdxDocumentLayoutUnitConverter& converter = printed.LayoutUnitConverter();
  // The resolution and font scale are set before Format, because a page handler runs during it and
  // may read them. Rounding turns 299.9 into 300, where the cast alone would give 299.
  FDocumentDPI = static_cast<int32_t>(std::lround(converter.GetDpi()));
  FFontScaleFactor = converter.GetFontSizeScaleForPrinting();
  const std::unique_ptr<TdxBrickDocumentPrinter> printer = CreateDocumentPrinter(printed);
  printer->SetOnPageFormatted(std::move(AOnPageFormatted));
  printer->Format();
  // Taken out of the local printer, which is destroyed on return, since the layout handed to the
  // caller still refers to the measurer.
  FMeasurer = printer->TakeMeasurer();
  return printer->TakeDocumentLayout();
}

// The layout refers to the copy and its measurer: it goes before them.
TzaDiveDizuPrinter::~TzaDiveDizuPrinter() { FDocumentLayout.reset(); }

void TzaDiveDizuPrinter::Initialize(TzaDiveDizuControlReportLink& ALink) {
  FPagesBuilt = ALink.PrintsWhileBuilding();
  if (!FPagesBuilt) {
    FDocumentLayout = CalculatePrintDocumentLayout();
    return;
  }
  // Each page's bricks as soon as its layout is final, for the link to print them meanwhile.
  TdxTextColors colors = TdxTextColors::Defaults();
  // Created at the first page, as the layout becomes known only through the handler. The colours
  // are declared before it and so outlive it.
  std::unique_ptr<TdxPrintingDocumentExporter> exporter;
  FDocumentLayout = CalculatePrintDocumentLayout([&](TdxDocumentLayout& ALayout, TdxPage& APage) {
    if (!exporter) {
      exporter = CreateExporter(ALayout, ALink, colors);
      exporter->BeginExport(ALayout, ALink.Report(), &ALink);
    }
    APage.ExportTo(*exporter);
    ALink.PageBuilt();
  });
}

void TzaDiveDizuPrinter::Finalize(TzaDiveDizuControlReportLink& ALink) {
  FDocumentLayout.reset();
  TzaDiveDizuPrinterBase::Finalize(ALink);
}

int32_t TzaDiveDizuPrinter::GetPageCount() const {
  const int32_t count = FDocumentLayout ? FDocumentLayout->Pages().GetCount() : 0;
  return count > 0 ? count : 1;
}

void TzaDiveDizuPrinter::CreateArea(TzaDiveDizuControlReportLink& ALink) {
  // Pages exported during Initialize are already in the report; exporting here again would add
  // each of them twice.
  if (!FDocumentLayout || FPagesBuilt) return;
  TdxTextColors colors = TdxTextColors::Defaults();
  CreateExporter(*FDocumentLayout, ALink, colors)->Export(*FDocumentLayout, ALink.Report(), &ALink);
}

std::unique_ptr<TdxPrintingDocumentExporter> TzaDiveDizuPrinter::CreateExporter(TdxDocumentLayout& ALayout,
                                                                                TzaDiveDizuControlReportLink& ALink,
                                                                                TdxTextColors& AColors) const {
  auto exporter = std::make_unique<TdxPrintingDocumentExporter>(ALayout.DocumentModel(), &AColors);
  exporter->SetApplyBackgroundToEntirePage(ALink.IsApplyBackgroundToEntirePage());
  return exporter;
}

TzaDiveDizuControlPrinter::TzaDiveDizuControlPrinter(IdxInnerControl& AControl)
    : TzaDiveDizuPrinter(*AControl.GetDocumentModel(), true), FControl(&AControl) {}

void TzaDiveDizuControlPrinter::BeginDocumentRendering() { FControl->BeginDocumentRendering(); }

void TzaDiveDizuControlPrinter::EndDocumentRendering() { FControl->EndDocumentRendering(); }
