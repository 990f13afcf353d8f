/*
 * Lays a story out on a single page with a single area, its columns stacked downwards, and reports
 * the height of the text. The page and area controllers hand back what already exists instead of
 * opening more, so formatting carries on in the same place. Format builds a layout and a
 * controller over it, formats row by row until the text ends or passes the height limit, then runs
 * the final pass over the columns. Column location and size have to be set before Format, since
 * the controller receives them on creation; GetColumns and GetEffectiveHeight read the result
 * afterwards.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

// The smallest rectangle holding both. An empty rectangle is not skipped: its corners count like
// any others.
TdxRect Union(const TdxRect& A, const TdxRect& B) {
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

// Takes ABottom as the floor and passes it through unchanged for a null or empty list, so calls
// can be chained over several lists.
int32_t LowestBottom(const TdxFloatingObjectBoxList* AObjects, int32_t ABottom) {
  if (!AObjects) return ABottom;
  for (int32_t i = 0; i < AObjects->GetCount(); ++i) ABottom = std::max(ABottom, AObjects->GetItem(i)->ExtendedBounds().Bottom);
  return ABottom;
}

}  // namespace

// ---- one page, one area, stacked columns ----------------------------------------------------

TdxPage* TdxPrintPageController::GetNextPage(bool AKeepFloatingObjects) {
  if (GetPages().IsEmpty()) return TdxPageController::GetNextPage(AKeepFloatingObjects);
  return GetPages().Last();
}

// Without a page there is nothing to complete, and Success lets formatting go on to create the
// first one.
TdxCompleteFormattingResult TdxPrintPageController::CompleteCurrentPageFormatting() {
  if (GetPages().IsEmpty()) return TdxCompleteFormattingResult::Success;
  return TdxPageController::CompleteCurrentPageFormatting();
}

TdxPageArea* TdxPrintPageAreaController::GetNextPageArea(bool AKeepFloatingObjects) {
  // Last gives null while there are no pages, hence the test before the areas are read.
  const TdxPage* page = GetPageController().GetPages().Last();
  if (page && !page->Areas().IsEmpty()) return page->Areas().Last();
  return TdxPageAreaController::GetNextPageArea(AKeepFloatingObjects);
}

// The base class is asked only while the page has no area yet. From then on the area counts as
// complete at any time, which fits GetNextPageArea returning the same one again.
TdxCompleteFormattingResult TdxPrintPageAreaController::CompleteCurrentAreaFormatting() {
  const TdxPage* page = GetPageController().GetPages().Last();
  if (page && !page->Areas().IsEmpty()) return TdxCompleteFormattingResult::Success;
  return TdxPageAreaController::CompleteCurrentAreaFormatting();
}

// AColumn is the column before the new one, null for the first. With FColumnLocation.Y at 100 and
// a last row ending at 340, the next column starts at 340 and still gets the full FSize.cy as its
// height. A previous column without rows passes on its own top, so the new one lies over it and
// leaves no gap.
TdxReference<TdxColumn> TdxPrintColumnController::GetNextColumnCore(TdxColumn* AColumn) {
  TdxReference<TdxColumn> column(new TdxColumn());
  int32_t top = FColumnLocation.Y;
  if (AColumn) {
    const TdxRow* last = AColumn->GetRows().Last();
    top = last ? last->Bounds().Bottom : AColumn->Bounds().Top;
  }
  column->SetBounds(TdxRect::CreateSize(FColumnLocation.X, top, FSize.cx, FSize.cy));
  return column;
}

// An existing column answers with its real, stacked position. An index past the end gets the
// starting rectangle, with no stacking worked in.
TdxRect TdxPrintColumnController::CalculateColumnBoundsCore(int32_t AColumnIndex) const {
  const TdxColumnCollection& columns = GetColumns();
  if (AColumnIndex < columns.GetCount()) return columns.GetItem(AColumnIndex)->Bounds();
  return TdxRect::CreateSize(FColumnLocation.X, FColumnLocation.Y, FSize.cx, FSize.cy);
}

// Stacked columns can run past the page's own bottom, so the page bounds are stretched to take in
// the current column: a page from 0 to 1000 and a column from 900 to 1900 give 0 to 1900.
TdxRect TdxPrintColumnController::GetCurrentPageBounds(const TdxPage& ACurrentPage, const TdxColumn& ACurrentColumn) const {
  return Union(TdxColumnController::GetCurrentPageBounds(ACurrentPage, ACurrentColumn), ACurrentColumn.Bounds());
}

TdxRect TdxPrintColumnController::GetCurrentPageClientBounds(const TdxPage& ACurrentPage,
                                                             const TdxColumn& ACurrentColumn) const {
  return Union(TdxColumnController::GetCurrentPageClientBounds(ACurrentPage, ACurrentColumn), ACurrentColumn.Bounds());
}

// ---- formatting controllers ---------------------------------------------------------------

TdxDocumentPrinterFormattingController::TdxDocumentPrinterFormattingController(TdxDocumentLayout& ADocumentLayout,
                                                                               TdxPieceTable& APieceTable,
                                                                               const TdxPoint& AColumnLocation,
                                                                               const TdxSize& AColumnSize)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable),
      FInitialColumnLocation(AColumnLocation),
      FInitialColumnSize(AColumnSize) {
  // Comes after the initial location and size are stored, because CreateColumnController reads
  // both.
  Initialize();
}

void TdxDocumentPrinterFormattingController::SetColumnLocation(const TdxPoint& AValue) {
  // An unchanged value leaves the formatting state alone; a changed one is stored first and then
  // resets it.
  if (ColumnLocation() == AValue) return;
  PrintColumnController().SetColumnLocation(AValue);
  Reset(false);
}

void TdxDocumentPrinterFormattingController::SetColumnSize(const TdxSize& AValue) {
  if (ColumnSize() == AValue) return;
  PrintColumnController().SetColumnSize(AValue);
  Reset(false);
}

std::unique_ptr<TdxPageController> TdxDocumentPrinterFormattingController::CreatePageController() {
  return std::make_unique<TdxPrintPageController>(DocumentLayout());
}

std::unique_ptr<TdxPageAreaController> TdxDocumentPrinterFormattingController::CreatePageAreaController() {
  return std::make_unique<TdxPrintPageAreaController>(PageController());
}

TdxReference<TdxColumnController> TdxDocumentPrinterFormattingController::CreateColumnController() {
  auto* controller = new TdxPrintColumnController(PageAreaController());
  // Set directly on the column controller, as this class's own setters would end in a Reset.
  controller->SetColumnLocation(FInitialColumnLocation);
  controller->SetColumnSize(FInitialColumnSize);
  return TdxReference<TdxColumnController>(controller);
}

std::unique_ptr<TdxRowsController> TdxDocumentPrinterFormattingController::CreateRowController() {
  const bool match = GetDocumentModel().LayoutOptions().PrintLayoutView().MatchHorizontalTableIndentsToTextEdge();
  return std::make_unique<TdxRowsController>(PieceTable(), ColumnController(), match);
}

std::unique_ptr<TdxPageController> TdxTextBoxDocumentPrinterFormattingController::CreatePageController() {
  return std::make_unique<TdxTextBoxPrintPageController>(DocumentLayout(), PieceTable());
}

// ---- printers -------------------------------------------------------------------------------

TdxSimpleDocumentPrinter::TdxSimpleDocumentPrinter(TdxDocumentModel& ADocumentModel) : FDocumentModel(&ADocumentModel) {}

TdxSimpleDocumentPrinter::~TdxSimpleDocumentPrinter() = default;

TdxPieceTable& TdxSimpleDocumentPrinter::GetPieceTable() const { return *FDocumentModel->GetPieceTable(); }

std::unique_ptr<TdxDocumentPrinterFormattingController> TdxSimpleDocumentPrinter::CreateDocumentPrinterFormattingController(
    TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable) {
  return std::make_unique<TdxDocumentPrinterFormattingController>(ADocumentLayout, APieceTable, FColumnLocation,
                                                                  FColumnSize);
}

int32_t TdxSimpleDocumentPrinter::Format(int32_t AMaxHeight) {
  FMeasurer = &CreateMeasurer();
  // The layout comes before the controller, which keeps working on it by reference. GetColumns
  // relies on this order too: a controller that is set means there is a layout to read.
  FDocumentLayout = std::make_unique<TdxDocumentLayout>(FDocumentModel, this);
  FController = CreateDocumentPrinterFormattingController(*FDocumentLayout, GetPieceTable());
  const int32_t height = PerformPrimaryFormat(AMaxHeight);
  PerformFinalFormat();
  // The last row formatted may reach below the limit, so the height is cut to AMaxHeight here; the
  // row itself stays in the layout.
  return std::min(height, AMaxHeight);
}

// Returns the uncut height, from FColumnLocation.Y to the bottom of the last row.
// FFrameParagraphIndex is both input and output: it names the paragraph to start at, -1 for a
// story that is no frame, and afterwards holds the paragraph where formatting stopped.
int32_t TdxSimpleDocumentPrinter::PerformPrimaryFormat(int32_t AMaxHeight) {
  TdxRowsController& rows = FController->RowsController();
  TdxDocumentFormatter formatter(*FController);
  // Page numbers in the content are those of the page it is printed on.
  formatter.ParagraphFormatter().SetPageNumberSource(GetPageNumberSource());
  // A frame's story is its paragraphs of the document: formatting starts at the first of them.
  if (FFrameParagraphIndex != -1) {
    // Both need the index: the rows controller to know that it lays out a frame, the formatter to
    // start at that paragraph.
    rows.SetFrameParagraphIndex(FFrameParagraphIndex);
    formatter.SetParagraphIndex(FFrameParagraphIndex);
  }
  int32_t height = 0;
  for (;;) {
    const bool finished = formatter.FormatNextRow().FormattingProcess == TdxFormattingProcess::Finish;
    // A last column that has no rows yet leaves the height of the previous round standing.
    if (const TdxColumnCollection* columns = GetColumns(); columns && !columns->IsEmpty())
      if (const TdxRow* last = columns->Last()->GetRows().Last()) height = GetRowBottom(*last) - FColumnLocation.Y;
    // Only a height above the limit stops the loop. With a limit of 500 and rows 200 high, the
    // heights run 200, 400, 600 and the loop ends at 600; at exactly 500 it would format one more
    // row.
    if (finished || height > AMaxHeight) break;
  }
  if (TdxPage* page = FDocumentLayout->Pages().First()) page->SetPageNumberSource(GetPageNumberSource());
  // The frame's last paragraph, for the caller to go on after it.
  if (rows.FrameParagraphIndex() != -1) FFrameParagraphIndex = formatter.ParagraphIndex();
  return height;
}

// Needs the rows of the primary pass; without a page or an area there are no columns and nothing
// happens.
void TdxSimpleDocumentPrinter::PerformFinalFormat() {
  TdxParagraphFinalFormatter formatter(*FDocumentLayout);
  formatter.SetPieceTable(GetPieceTable());
  if (TdxColumnCollection* columns = GetColumns())
    for (int32_t i = 0; i < columns->GetCount(); ++i) formatter.FormatColumn(*columns->GetItem(i));
}

TdxColumnCollection* TdxSimpleDocumentPrinter::GetColumns() const {
  // Null before the first Format, when the layout must not be dereferenced.
  if (!FController) return nullptr;
  const TdxPage* page = FDocumentLayout->Pages().First();
  return page && !page->Areas().IsEmpty() ? &page->Areas().First()->Columns() : nullptr;
}

// Counts floating objects as well as text: a last row ending at 300 and an object whose extended
// bounds end at 450 give 450. The result is a bottom coordinate of the layout, not a distance from
// FColumnLocation.Y.
int32_t TdxSimpleDocumentPrinter::GetEffectiveHeight() const {
  const TdxColumnCollection* columns = GetColumns();
  const TdxColumn* column = columns ? columns->Last() : nullptr;
  const TdxRow* row = column ? column->GetRows().Last() : nullptr;
  if (!row) return 0;
  // A story of one lone paragraph mark counts as empty. The test comes before the floating
  // objects, so their bounds do not matter in that case.
  if (columns->GetCount() == 1 && column->GetRows().GetCount() == 1 && row->Boxes().GetCount() == 1 &&
      dynamic_cast<const TdxParagraphMarkBox*>(row->Boxes().First()))
    return 0;
  const TdxPage& page = *FDocumentLayout->Pages().First();
  int32_t bottom = LowestBottom(page.GetInnerBackgroundFloatingObjects(), 0);
  bottom = LowestBottom(page.GetInnerFloatingObjects(), bottom);
  bottom = LowestBottom(page.GetInnerForegroundFloatingObjects(), bottom);
  return std::max(bottom, GetRowBottom(*row));
}

TdxTextBoxFloatingObjectContentPrinter::TdxTextBoxFloatingObjectContentPrinter(TdxContentTypeBase& ATextBoxContentType,
                                                                               TdxBoxMeasurer& AMeasurer,
                                                                               TdxPage* APageNumberSource)
    : TdxSimpleDocumentPrinter(*static_cast<TdxDocumentModel*>(ATextBoxContentType.PieceTable()->DocumentModel())),
      FTextBoxContentType(&ATextBoxContentType),
      // A header's page stands for the page the header is printed on.
      FPageNumberSource(APageNumberSource ? APageNumberSource->GetPageNumberSource() : nullptr),
      FMeasurer(&AMeasurer) {}

TdxPieceTable& TdxTextBoxFloatingObjectContentPrinter::GetPieceTable() const {
  return *static_cast<TdxPieceTable*>(FTextBoxContentType->PieceTable());
}

int32_t TdxTextBoxFloatingObjectContentPrinter::Format(int32_t AMaxHeight) {
  // The scope lives until the base Format has returned, so the measurer is tied to this box's
  // story through both passes.
  const TdxMeasurerPieceTableScope scope(*FMeasurer, &GetPieceTable());
  return TdxSimpleDocumentPrinter::Format(AMaxHeight);
}

std::unique_ptr<TdxDocumentPrinterFormattingController>
TdxTextBoxFloatingObjectContentPrinter::CreateDocumentPrinterFormattingController(TdxDocumentLayout& ADocumentLayout,
                                                                                  TdxPieceTable& APieceTable) {
  return std::make_unique<TdxTextBoxDocumentPrinterFormattingController>(ADocumentLayout, APieceTable,
                                                                         ColumnLocation(), ColumnSize());
}
