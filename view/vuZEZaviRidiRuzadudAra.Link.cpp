/*
 * Builds a paged report from a document model or a control and sends it to a printer, either while
 * the layout is still running or afterwards from the finished report. ConstructReport drives a
 * run: BeforeCreateDocument clears the old pages and makes the printable and a new report,
 * CreateDocument has the printable fill it, and AfterCreateDocument keeps the page count and unit
 * and frees the printable. AddPage adds one FPages entry per report page, so the same index serves
 * both lists. Under ConstructAndPrint a printing thread takes the pages through PageBuilt; Print
 * draws a report that has already been constructed.
 */
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include "view/vuZEZaviRidiRuzadudAra.Printing.h"
#include "view/vuZEZaviRidiRuzadudAra.PrintingThread.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <string>

namespace {

int32_t AreaHeight(const TdxPageArea* AArea) { return AArea ? AArea->Bounds().Height() : 0; }

TdxRect UnionOf(const TdxRect& A, const TdxRect& B) {
  return TdxRect{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                 std::max(A.Bottom, B.Bottom)};
}

// The orientation comes from the section of the page's first area, not from comparing the sides. A
// page with no area, or an area with no section, counts as portrait.
bool IsLandscape(const TdxPage& APage) {
  const TdxPageArea* area = APage.Areas().First();
  const TdxSection* section = area ? area->Section() : nullptr;
  return section && section->Page().GetLandscape();
}

}  // namespace

// ---- render infos ---------------------------------------------------------------------------

int32_t TcxDiveDizuControlReportLinkRenderInfo::PageRowCount() const {
  // Without a link one page is reported.
  return FLink ? FLink->DocumentPageCount() : 1;
}

TdxSize TcxDiveDizuControlReportLinkRenderInfo::PageContentSize(int32_t AIndex) const {
  const TdxReportCell& page = FLink->Report().Page(AIndex);
  return {page.Width(), page.Height()};
}

// Turns a length at ADPI units per inch into thousandths of an inch or of a millimetre. At 1440
// DPI a length of 720 gives 720 * 1000 / 1440 = 500, or 720 * 25400 / 1440 = 12700.
int32_t TcxDiveDizuControlReportLinkPageRenderInfo::ConvertLength(int32_t AValue, int32_t ADPI,
                                                                  TdxPrinterMeasurementUnits AUnits) {
  return TdxRounding::MulDiv(AValue, AUnits == TdxPrinterMeasurementUnits::Inches ? 1000 : 25400, ADPI);
}

void TcxDiveDizuControlReportLinkPageRenderInfo::ApplyTo(const TzaDiveDizuControlReportLinkPageInfo& APage,
                                                         TdxPrinterPageSettings& APrinterPage) {
  const auto convert = [&](int32_t AValue) { return ConvertLength(AValue, APage.DPI, APrinterPage.Units); };
  // The size goes over as stored by AddPage, portrait way round, with the Landscape flag beside
  // it. The margins belong to the page as laid out, so the sides are swapped back below before the
  // margins are checked against them.
  APrinterPage.PageSize = {convert(APage.Width), convert(APage.Height)};
  APrinterPage.Landscape = APage.Landscape;
  APrinterPage.Margins = TdxRect{convert(APage.Margins.Left), convert(APage.Margins.Top),
                                 convert(APage.Margins.Right), convert(APage.Margins.Bottom)};
  APrinterPage.Header = convert(APage.Header);
  APrinterPage.Footer = convert(APage.Footer);
  // Margins that fall outside the paper come back inside it.
  const TdxSize paper = APrinterPage.Landscape ? TdxSize{APrinterPage.PageSize.cy, APrinterPage.PageSize.cx}
                                               : APrinterPage.PageSize;
  TdxRect& margins = APrinterPage.Margins;
  // Left and top are limited first, and the opposite margin gets at most what they leave, so a
  // pair never exceeds the paper. With a width of 8500, a left of 6000 and a right of 4000, left
  // stays 6000 and right becomes 2500.
  margins.Left = std::clamp(margins.Left, 0, paper.cx);
  margins.Right = std::clamp(margins.Right, 0, paper.cx - margins.Left);
  margins.Top = std::clamp(margins.Top, 0, paper.cy);
  margins.Bottom = std::clamp(margins.Bottom, 0, paper.cy - margins.Top);
}

// ---- the link -------------------------------------------------------------------------------

TzaDiveDizuControlReportLink::TzaDiveDizuControlReportLink(IdxInnerControl& AControl)
    : FControl(&AControl), FDocumentModel(AControl.GetDocumentModel()), FReport(std::make_unique<TdxReport>()) {}

TzaDiveDizuControlReportLink::TzaDiveDizuControlReportLink(TdxDocumentModel& ADocumentModel)
    : FDocumentModel(&ADocumentModel), FReport(std::make_unique<TdxReport>()) {}

TzaDiveDizuControlReportLink::~TzaDiveDizuControlReportLink() = default;

std::unique_ptr<TzaDiveDizuPrinterBase> TzaDiveDizuControlReportLink::CreatePrintable() const {
  if (FControl) return std::make_unique<TzaDiveDizuControlPrinter>(*FControl);
  return std::make_unique<TzaDiveDizuPrinter>(*FDocumentModel);
}

void TzaDiveDizuControlReportLink::ConstructReport() {
  BeforeCreateDocument();
  try {
    CreateDocument();
    if (FPrinting) {
      FPrinting->EndDocument();
      // A print copy's pictures are drawn from it: every page is drawn before it goes. The
      // pages own the rest of what they draw, so that the printable is freed while the
      // last pages are drawn and the printer ends its document.
      if (FPrintable->ExportDocumentModel()) FPrinting->WaitUntilDrawn();
    }
  } catch (...) {
    // The printing thread object goes before AfterCreateDocument frees the printable, since pages
    // handed to it may draw from that printable's document.
    FPrinting.reset();
    AfterCreateDocument();
    throw;
  }
  AfterCreateDocument();
  if (FPrinting) FPrinting->Finish();
}

void TzaDiveDizuControlReportLink::ConstructAndPrint(IdxPrinter& APrinter, TdxPrinterMeasurementUnits AUnits) {
  FPrinter = &APrinter;
  FPrinterUnits = AUnits;
  // FPrinter is set just for this run: BeforeCreateDocument takes it as the sign to create the
  // printing thread. Both pointers are cleared even when construction throws, so a later
  // ConstructReport builds without printing.
  TryFinally([this] { ConstructReport(); },
             [this] {
               FPrinting.reset();
               FPrinter = nullptr;
             });
}

void TzaDiveDizuControlReportLink::BeforeCreateDocument() {
  FVerticalDelimiters.clear();
  FPages.clear();
  FPrintable = CreatePrintable();
  // Made before the layout, which may fill it page by page; its unit is the printed
  // layout's, documents, whatever is printed.
  FReport = std::make_unique<TdxReport>(FPrintable->DocumentDPI());
  if (FPrinter) FPrinting = std::make_unique<TdxReportPrintingThread>(*FReport, *FPrinter);
  FPrintable->Initialize(*this);
}

// Needs FPrinting, and AddPage must already have run for this page: the newest page is the last in
// the report, and its settings are read from FPages at the same index.
void TzaDiveDizuControlReportLink::PageBuilt() {
  const int32_t index = FReport->PageCount() - 1;
  FPrinting->Add(FReport->Page(index), GetPageSettings(index, FPrinterUnits));
}

void TzaDiveDizuControlReportLink::CreateDocument() {
  FPrintable->CreateArea(*this);
  FReport->ReportProgress(100);
}

// Also runs after a failed CreateDocument, so it works with however many pages were added.
void TzaDiveDizuControlReportLink::AfterCreateDocument() {
  TdxReportCell& root = FReport->RootCell();
  TdxRect bounds;
  // The first cell seeds the bounds, which keeps the default rectangle out of the union.
  for (int32_t i = 0; i < root.CellCount(); ++i)
    bounds = i == 0 ? root.Cell(i).BoundsRect() : UnionOf(bounds, root.Cell(i).BoundsRect());
  root.SetBoundsRect(bounds);
  root.SetClipChildren(false);
  // Both values are copied while the printable still exists; ConvertCoords later needs the DPI as
  // its divisor.
  FDocumentPageCount = FPrintable->GetPageCount();
  FDocumentDPI = FPrintable->DocumentDPI();
  FPrintable->Finalize(*this);
  FPrintable.reset();
}

TdxOfficeBrick& TzaDiveDizuControlReportLink::AddPage(TdxPage& APage) {
  const TdxRect page = APage.Bounds();
  const TdxRect client = APage.ClientBounds();
  TzaDiveDizuControlReportLinkPageInfo info;
  info.Landscape = IsLandscape(APage);
  info.Width = page.Width();
  info.Height = page.Height();
  // Landscape pages are stored with their sides swapped: one laid out as 15840 by 12240 is kept as
  // 12240 by 15840. The report's own PaperSize below keeps the laid out sides.
  if (info.Landscape) std::swap(info.Width, info.Height);
  info.Margins = TdxRect{client.Left - page.Left, client.Top - page.Top, page.Right - client.Right,
                         page.Bottom - client.Bottom};
  info.Footer = AreaHeight(APage.Footer());
  info.Header = AreaHeight(APage.Header());
  info.DPI = FPrintable ? FPrintable->DocumentDPI() : FDocumentDPI;
  FPages.push_back(info);

  TdxReportPageSettings settings;
  settings.PaperSize = {page.Width(), page.Height()};
  settings.Orientation = info.Landscape ? TdxReportOrientation::Landscape : TdxReportOrientation::Portrait;
  settings.Margins = info.Margins;
  // The report stacks each page below the one before.
  TdxOfficeBrick& brick = FReport->AddPage<TdxOfficeBrick>({page.Width(), page.Height()}, settings);
  brick.SetTransparent(true);
  brick.SetClipChildren(false);
  // Two delimiters go in per page, top then bottom, in report coordinates.
  FVerticalDelimiters.push_back(brick.BoundsRect().Top);
  FVerticalDelimiters.push_back(brick.BoundsRect().Bottom);
  return brick;
}

// Rescales the report and the delimiters; with FDocumentDPI at 1440, a delimiter at 2880 becomes
// 600 for 300 units per inch. FDocumentDPI changes last because it is the old unit in that
// division. FPages stays as it is, as its entries carry their own DPI.
void TzaDiveDizuControlReportLink::ConvertCoords(int32_t AUnitsPerInch) {
  FReport->ConvertUnits(AUnitsPerInch);
  for (int32_t& y : FVerticalDelimiters) y = TdxRounding::MulDiv(y, AUnitsPerInch, FDocumentDPI);
  FDocumentDPI = AUnitsPerInch;
}

TdxPrinterPageSettings TzaDiveDizuControlReportLink::GetPageSettings(int32_t AIndex,
                                                                     TdxPrinterMeasurementUnits AUnits) const {
  TdxPrinterPageSettings settings;
  settings.Units = AUnits;
  TcxDiveDizuControlReportLinkPageRenderInfo::ApplyTo(FPages.at(static_cast<size_t>(AIndex)), settings);
  return settings;
}

bool TzaDiveDizuControlReportLink::IsApplyBackgroundToEntirePage() const {
  return FControl && FControl->GetOptions()->GetPrinting()->EnablePageBackgroundOnPrint();
}

int32_t TzaDiveDizuControlReportLink::GetCriticalSize() const {
  const TdxRect& bounds = FReport->RootCell().BoundsRect();
  return std::max(bounds.Width(), bounds.Height());
}

// Returns false and leaves both arguments untouched when there is no control or its active view is
// not page based.
bool TzaDiveDizuControlReportLink::GetViewPages(int32_t& APageCount, int32_t& ACurrentPageIndex) const {
  auto* view = FControl ? dynamic_cast<TdxPageBasedDiveDizuView*>(FControl->GetActiveView()) : nullptr;
  if (!view) return false;
  APageCount = view->GetPageCount();
  ACurrentPageIndex = view->GetCurrentPageIndex();
  return true;
}

bool TzaDiveDizuControlReportLink::PrintDialog(IdxPrintDialog& ADialog, TdxPrintDialogData& AData) {
  ConstructReport();
  int32_t count = 0;
  int32_t current = 0;
  if (GetViewPages(count, current)) {
    AData.MaxRange = count > 0 ? count : -1;
    AData.MinRange = count > 0 ? 1 : 0;
    AData.PageCount = count;
    AData.PageRange = count > 0 ? u"1-" + Utf8ToUtf16(std::to_string(count)) : std::u16string();
    // The view's index counts from zero and the dialog's from one: index 2 of 5 pages gives page 3
    // and the range "1-5". With no pages the upper limit is still 1, which keeps the clamp valid
    // and gives page 1.
    AData.CurrentPage = std::clamp(current + 1, 1, std::max(count, 1));
  } else {
    AData.PageRange.clear();
    AData.CurrentPageEnabled = AData.SelectionEnabled = AData.PageRangeEnabled = false;
    AData.CurrentPage = 1;
  }
  return ADialog.Execute(AData);
}

void TzaDiveDizuControlReportLink::Print(IdxPrinter& APrinter, TdxPrinterMeasurementUnits AUnits) const {
  for (int32_t i = 0; i < FReport->PageCount(); ++i) FReport->DrawPage(i, APrinter.NewPage(GetPageSettings(i, AUnits)));
  APrinter.EndDocument();
}
