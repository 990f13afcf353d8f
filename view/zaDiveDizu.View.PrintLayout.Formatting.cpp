/*
 * Finds what lies under a point on a print layout page and drives the formatting of such pages
 * down to their rows. The document formatting controller builds a chain: the page area controller
 * is given the page controller, the column controller gets the page area controller, and the rows
 * controller gets the column controller. The page controller hands headers and footers to
 * short-lived formatters and notes to one formatter it keeps, whose cache it empties before moving
 * on, restarting or dropping content. The hit test tries the header and footer before the body,
 * and the requested story decides which may answer.
 */
#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "view/zaDiveDizu.View.PrintLayout.HeaderFooter.h"

using TLevel = TdxDocumentLayoutDetailsLevel;

// ---- hit testing ----------------------------------------------------------------------------

void TdxPrintLayoutViewBoxHitTestCalculator::ProcessPageAreaCollection(const TdxPageAreaCollection& ACollection) {
  const TzaDiveDizuHitTestRequest& request = HitTestRequest();
  // The page comes from the result being filled in, so the page level must be settled before this
  // call. With no page, header and footer are both null and the body areas are searched.
  TdxPage* page = HitTestResult().Page();
  TdxPageArea* header = page ? page->Header() : nullptr;
  TdxPageArea* footer = page ? page->Footer() : nullptr;
  // When any story may answer, the order is header, footer, body, and the first accepted area ends
  // the search.
  if (request.SearchAnyPieceTable) {
    if (ProcessSpecificPageArea(header, TPageAreaKind::Header)) return;
    if (ProcessSpecificPageArea(footer, TPageAreaKind::Footer)) return;
    return TdxBoxHitTestCalculator::ProcessPageAreaCollection(ACollection);
  }
  // A request for this header's own story ends here whether or not the area was accepted, so the
  // point never falls through to the body, which belongs to another story.
  if (header && header->GetPieceTable() == request.PieceTable) {
    ProcessSpecificPageArea(header, TPageAreaKind::Header);
    return;
  }
  if (footer && footer->GetPieceTable() == request.PieceTable) {
    ProcessSpecificPageArea(footer, TPageAreaKind::Footer);
    return;
  }
  // The request is for a story other than the main one, and it is neither this page's header nor
  // its footer. The page area is cleared so that the body does not answer for a story it does not
  // hold.
  if (request.PieceTable && !request.PieceTable->ContentType()->GetIsMain()) {
    HitTestResult().SetLevelItem(TLevel::PageArea, nullptr);
    return;
  }
  TdxBoxHitTestCalculator::ProcessPageAreaCollection(ACollection);
}

bool TdxPrintLayoutViewBoxHitTestCalculator::ProcessSpecificPageArea(TdxPageArea* AArea, TPageAreaKind AKind) {
  if (!AArea) return false;
  {
    // The inner block ends the manager's life before the result is read below.
    TdxPageAreaHitTestManager manager(*this, *AArea);
    manager.SetPageAreaKind(AKind);
    manager.CalcHitTest(false);
  }
  TzaDiveDizuHitTestResult& result = HitTestResult();
  // An exact hit is recorded at page area level and stops the caller's search.
  if (result.Accuracy().Contains(TdxHitTestAccuracy::ExactPageArea)) {
    result.SetLevelItem(TLevel::PageArea, AArea);
    result.IncreaseDetailsLevel(TLevel::PageArea);
    return true;
  }
  // The request insists on an exact area and the point missed this one. Clearing the level item
  // keeps a rejected area out of the result, and false lets the caller try the next one.
  if (HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactPageArea)) {
    result.SetLevelItem(TLevel::PageArea, nullptr);
    return false;
  }
  // Without that demand a near miss counts too, and the area is accepted as the calculation left
  // it.
  result.IncreaseDetailsLevel(TLevel::PageArea);
  return true;
}

// ---- page, column and page area controllers --------------------------------------------------

void TdxPrintLayoutViewPageController::FormatHeader(TdxPage& APage, bool AFirstPageOfSection) {
  // The formatter lives for this one call. What it produces stays in the page and in the two
  // shared layouts, and the current section index picks the margins and the header story.
  TdxPageHeaderFormatter(GetDocumentLayout(), FloatingObjectsLayout(), ParagraphFramesLayout(), APage,
                         GetCurrentSectionIndex())
      .Format(AFirstPageOfSection);
}

void TdxPrintLayoutViewPageController::FormatFooter(TdxPage& APage, bool AFirstPageOfSection) {
  TdxPageFooterFormatter(GetDocumentLayout(), FloatingObjectsLayout(), ParagraphFramesLayout(), APage,
                         GetCurrentSectionIndex())
      .Format(AFirstPageOfSection);
}

// Repeats only the narrowing of the client rectangle for a header the page already has; its rows
// are not laid out again.
void TdxPrintLayoutViewPageController::ApplyExistingHeaderAreaBounds(TdxPage& APage) {
  TdxPageHeaderFormatter(GetDocumentLayout(), FloatingObjectsLayout(), ParagraphFramesLayout(), APage,
                         GetCurrentSectionIndex())
      .ApplyExistingAreaBounds();
}

void TdxPrintLayoutViewPageController::ApplyExistingFooterAreaBounds(TdxPage& APage) {
  TdxPageFooterFormatter(GetDocumentLayout(), FloatingObjectsLayout(), ParagraphFramesLayout(), APage,
                         GetCurrentSectionIndex())
      .ApplyExistingAreaBounds();
}

// Pages made for end notes and the notes on the last remaining page are removed first, so a
// repeated call replaces the end notes and does not add them twice. The pages must go before
// Last() is read, or the clearing would hit a page about to be removed.
void TdxPrintLayoutViewPageController::AddEndNotes() {
  RemoveEndNotePages();
  if (TdxPage* page = GetPages().Last()) page->EndNotes().Clear();
  FNotes.AddEndNotes();
}

// The notes cache is emptied before the base class goes on to another page, so the new page does
// not start from values kept for the previous one. Reset and ClearInvalidatedContent keep the same
// order.
TdxPage* TdxPrintLayoutViewPageController::GetNextPage(bool AKeepFloatingObjects) {
  FNotes.ClearCache();
  return TdxPageController::GetNextPage(AKeepFloatingObjects);
}

void TdxPrintLayoutViewPageController::Reset(bool AKeepFloatingObjects) {
  FNotes.ClearCache();
  TdxPageController::Reset(AKeepFloatingObjects);
}

TdxClearInvalidatedContentResult TdxPrintLayoutViewPageController::ClearInvalidatedContent(
    const TdxDocumentModelPosition& APos, int32_t AParagraphIndex, bool AEmptyCurrentRow, bool AKeepFloatingObjects) {
  FNotes.ClearCache();
  return TdxPageController::ClearInvalidatedContent(APos, AParagraphIndex, AEmptyCurrentRow, AKeepFloatingObjects);
}

// The base class finishes the page before the footnotes are arranged, because footnotes set below
// the text depend on where the last row ended.
void TdxPrintLayoutViewPageController::FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded) {
  TdxPageController::FinalizePagePrimaryFormatting(APage, ADocumentEnded);
  FNotes.ArrangeFootNotes(APage);
}

std::unique_ptr<TdxPageBoundsCalculator> TdxPrintLayoutViewPageController::CreatePageBoundsCalculator() const {
  return std::make_unique<TdxPageBoundsCalculator>(GetDocumentModel().ToDocumentLayoutUnitConverter());
}

std::unique_ptr<TdxBoxHitTestCalculator> TdxPrintLayoutViewPageController::CreateHitTestCalculator(
    const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult) const {
  return std::make_unique<TdxPrintLayoutViewBoxHitTestCalculator>(ARequest, AResult);
}

// The index is not checked here: it must lie within the calculated column bounds. A negative one
// would turn into a huge size_t.
TdxRect TdxPrintLayoutViewColumnController::CalculateColumnBoundsCore(int32_t AColumnIndex) const {
  return ColumnsBounds()[static_cast<size_t>(AColumnIndex)];
}

// Gives the controller a fresh default state that starts at area 0, replacing whatever state it
// was in.
void TdxPrintLayoutViewPageAreaController::SwitchToDefaultState() {
  SwitchToState(std::make_unique<TdxPrintLayoutViewDefaultPageAreaControllerState>(*this, 0));
}

// The state is switched before the base class runs, so its reset already works with the default
// state. Both restart methods below follow the same order.
void TdxPrintLayoutViewPageAreaController::Reset(TdxSection& ASection) {
  SwitchToDefaultState();
  TdxPageAreaController::Reset(ASection);
}

void TdxPrintLayoutViewPageAreaController::RestartFormattingFromTheStartOfSection(TdxSection& ASection,
                                                                                  int32_t ACurrentAreaIndex) {
  SwitchToDefaultState();
  TdxPageAreaController::RestartFormattingFromTheStartOfSection(ASection, ACurrentAreaIndex);
}

void TdxPrintLayoutViewPageAreaController::RestartFormattingFromTheMiddleOfSection(TdxSection& ASection,
                                                                                   int32_t ACurrentAreaIndex) {
  SwitchToDefaultState();
  TdxPageAreaController::RestartFormattingFromTheMiddleOfSection(ASection, ACurrentAreaIndex);
}

std::unique_ptr<TdxPageAreaControllerState> TdxPrintLayoutViewPageAreaController::CreateDefaultState(
    int32_t ACurrentAreaIndex) {
  return std::make_unique<TdxPrintLayoutViewDefaultPageAreaControllerState>(*this, ACurrentAreaIndex);
}

// ---- formatting controller ---------------------------------------------------------------

TdxPrintLayoutViewDocumentFormattingController::TdxPrintLayoutViewDocumentFormattingController(
    TdxDocumentLayout& ADocumentLayout, TdxPieceTable& APieceTable)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable) {
  // Called from this constructor and not left to the base class, because a virtual call made while
  // the base is being constructed would not reach the Create methods below.
  Initialize();
}

std::unique_ptr<TdxPageController> TdxPrintLayoutViewDocumentFormattingController::CreatePageController() {
  return std::make_unique<TdxPrintLayoutViewPageController>(DocumentLayout());
}

// Needs the page controller to exist already, just as the column controller below needs this one
// and the rows controller needs the column controller.
std::unique_ptr<TdxPageAreaController> TdxPrintLayoutViewDocumentFormattingController::CreatePageAreaController() {
  return std::make_unique<TdxPrintLayoutViewPageAreaController>(PageController());
}

TdxReference<TdxColumnController> TdxPrintLayoutViewDocumentFormattingController::CreateColumnController() {
  return TdxReference<TdxColumnController>(new TdxPrintLayoutViewColumnController(PageAreaController()));
}

std::unique_ptr<TdxRowsController> TdxPrintLayoutViewDocumentFormattingController::CreateRowController() {
  // The table indent option is read once, when the rows controller is built, and handed over as a
  // plain bool.
  const bool match = GetDocumentModel().LayoutOptions().PrintLayoutView().MatchHorizontalTableIndentsToTextEdge();
  return std::make_unique<TdxRowsController>(PieceTable(), ColumnController(), match);
}
