/*
 * Turns a section into a stack of bare text pages and shows them in a scrolling view. The view
 * creates the formatting controller, which in turn builds the page, column and rows controllers;
 * the page and column controllers supply the calculators that decide where text may go. Bounds
 * start at the section's text size, and a page is cut or stretched to its content once its primary
 * formatting ends. Painting, clipping and point lookup then work with those final bounds, across
 * the full viewport rather than the page's own width.
 */
#include "view/zaDiveDizu.View.Draft.h"

#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <algorithm>
#include <cmath>

// ---- TdxDraftViewPageController ----------------------------------------------------------

void TdxDraftViewPageController::FinalizePagePrimaryFormatting(TdxPage& APage, bool ADocumentEnded) {
  // A page without areas keeps the bounds it has. Otherwise the last area decides: bottom starts
  // at 0 and grows to the lowest column, so an area with no columns gives the page height 0.
  if (TdxPageArea* area = APage.Areas().Last()) {
    int32_t bottom = 0;
    for (int32_t i = 0; i < area->Columns().GetCount(); ++i)
      bottom = std::max(bottom, GetColumnBottom(APage, *area->Columns().GetItem(i)));
    const TdxRect& page = APage.Bounds();
    // Left, top and width stay; bottom goes in as the new height. Content reaching 240 on a page
    // 900 high leaves a page 240 high, and the next page can follow without a gap.
    APage.SetBounds(TdxRect::CreateSize(page.Left, page.Top, page.Width(), bottom));
    const TdxRect& client = APage.ClientBounds();
    APage.SetClientBounds(TdxRect::CreateSize(client.Left, client.Top, client.Width(), bottom));
    const TdxRect& bounds = area->Bounds();
    // The area may grow but does not shrink here: at height 500, a bottom of 620 makes it 620,
    // while a bottom of 240 leaves it at 500.
    if (bounds.Height() < bottom) area->SetBounds(TdxRect::CreateSize(bounds.Left, bounds.Top, bounds.Width(), bottom));
  }
  // The base runs last so that it sees the page with its final height.
  TdxNonPrintViewPageControllerBase::FinalizePagePrimaryFormatting(APage, ADocumentEnded);
}

std::unique_ptr<TdxPageBoundsCalculator> TdxDraftViewPageController::CreatePageBoundsCalculator() const {
  return std::make_unique<TdxDraftPageBoundsCalculator>(GetDocumentModel().ToDocumentLayoutUnitConverter());
}

TdxRect TdxDraftPageBoundsCalculator::CalculatePageBounds(const TdxSection& ASection) const {
  // The call names the base class on purpose. This class overrides CalculatePageClientBounds to
  // return CalculatePageBounds, so an unqualified call would recurse without end. A text area from
  // (100, 80) to (700, 980) comes out as (0, 0) to (600, 900).
  const TdxRect text = TdxPageBoundsCalculator::CalculatePageClientBounds(ASection);
  return TdxRect::CreateSize(0, 0, text.Width(), text.Height());
}

// ---- columns -----------------------------------------------------------------------------------

void TdxDraftViewColumnsBoundsCalculator::PopulateEqualWidthColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                                                                          int32_t ASpace, int32_t ACount) const {
  // The base fills a local list, so the columns after the first don't reach AResult. The list must
  // not be empty when front() is read, so ACount has to be at least 1.
  TdxRectList all;
  TdxColumnsBoundsCalculator::PopulateEqualWidthColumnsBounds(all, ABounds, ASpace, ACount);
  AResult.push_back(all.front());
}

void TdxDraftViewColumnsBoundsCalculator::PopulateColumnsBounds(TdxRectList& AResult, const TdxRect& ABounds,
                                                                const TdxColumnInfoCollection& AColumns) const {
  // No listed columns means the section's text runs over the whole width of ABounds.
  if (AColumns.empty()) {
    AResult.push_back(ABounds);
    return;
  }
  // Column widths are kept in model units and need converting before they can join ABounds, which
  // is in layout units. Columns of 200 and 300 give one column as wide as the first; the spacing
  // and the second are dropped.
  const int32_t width = UnitConverter().ToLayoutUnits(AColumns.front().GetWidth());
  AResult.push_back(TdxRect::CreateSize(ABounds.Left, ABounds.Top, width, ABounds.Height()));
}

std::unique_ptr<TdxColumnsBoundsCalculator> TdxDraftViewColumnController::CreateColumnBoundsCalculator() const {
  return std::make_unique<TdxDraftViewColumnsBoundsCalculator>(GetPageController().GetDocumentModel().ToDocumentLayoutUnitConverter());
}

// ---- TdxDraftViewDocumentFormattingController ----------------------------------------------

TdxDraftViewDocumentFormattingController::TdxDraftViewDocumentFormattingController(TdxDocumentLayout& ADocumentLayout,
                                                                                   TdxPieceTable& APieceTable)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable) {
  // Called here and not left to the base constructor: while a base constructor runs, virtual calls
  // don't reach this class's Create methods.
  Initialize();
}

std::unique_ptr<TdxPageController> TdxDraftViewDocumentFormattingController::CreatePageController() {
  return std::make_unique<TdxDraftViewPageController>(DocumentLayout());
}

TdxReference<TdxColumnController> TdxDraftViewDocumentFormattingController::CreateColumnController() {
  // Built on the page area controller, which must exist by now; the rows controller in turn takes
  // this column controller.
  return TdxReference<TdxColumnController>(new TdxDraftViewColumnController(PageAreaController()));
}

std::unique_ptr<TdxRowsController> TdxDraftViewDocumentFormattingController::CreateRowController() {
  // The option is read once, when the rows controller is made. A later change takes effect with
  // the next rows controller, not in this one.
  const bool match = GetDocumentModel().LayoutOptions().DraftView().MatchHorizontalTableIndentsToTextEdge();
  return std::make_unique<TdxDraftViewRowsController>(PieceTable(), ColumnController(), match);
}

// ---- page view infos and painting ---------------------------------------------------------------

int32_t TdxDraftViewPageViewInfoGenerator::CalculatePageVisibleLogicalWidth(const TdxPageViewInfo&) const {
  // Dividing by the scale turns the viewport's width into unscaled units, rounded to the nearest:
  // 1001 at scale 1.5 gives 667. The scale factor must not be 0.
  return static_cast<int32_t>(std::lround(ViewPortBounds().Width() / static_cast<double>(ScaleFactor())));
}

TdxAlphaColor TdxDraftViewBackgroundPainter::GetActualPageBackColor() const {
  const TdxDocumentProperties& properties = View().DocumentModel().DocumentProperties();
  const TdxAlphaColor color = properties.GetPageBackColor();
  // Both conditions must hold: the document shows its background and its colour is visible. A
  // transparent or empty colour falls through to the view's own, so the background is not left
  // unpainted.
  if (properties.GetDisplayBackgroundShape() && !TdxAlphaColors::IsTransparentOrEmpty(color)) return color;
  return View().BackColor();
}

void TdxDraftViewBackgroundPainter::Draw(TdxGraphics& AGraphics, const TdxRect& ABounds) {
  Fill(AGraphics, ABounds, GetActualPageBackColor());
}

// ---- TdxDraftView ------------------------------------------------------------------------------

TdxDraftView::TdxDraftView(IzaDiveDizuControl& AControl) : TdxPageBasedDiveDizuView(AControl) {
  Padding().SetAll(DefaultPaddingLeft, DefaultPaddingTop, DefaultPaddingRight, DefaultPaddingBottom);
}

bool TdxDraftView::GetMatchHorizontalTableIndentsToTextEdge() const {
  return DocumentModel().LayoutOptions().DraftView().MatchHorizontalTableIndentsToTextEdge();
}

TdxRect TdxDraftView::CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const {
  const TdxRect bounds = TdxPageBasedDiveDizuView::CalculatePageContentClipBounds(APageViewInfo);
  // The left edge moves out to 0 at most: 12 becomes 0, while -30 stays. With unlimited width and
  // height, a table or picture that sticks out of the narrow text page is not cut off.
  return TdxRect::CreateSize(std::min(bounds.Left, 0), bounds.Top, TdxSimpleView::UnlimitedExtent,
                             TdxSimpleView::UnlimitedExtent);
}

TdxPageViewInfoRow* TdxDraftView::GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool) const {
  // The caller's wish for a strict search is dropped, and the base is asked for a loose one each
  // time.
  return TdxPageBasedDiveDizuView::GetPageViewInfoRowFromPoint(APoint, false);
}

void TdxDraftView::UpdateHorizontalScrollBar() {
  // The lambda names the base version; a plain call would come back into this override. The helper
  // gets the update as a callback so that it can act on what the update changed.
  UpdateHorizontalScrollBarAndResizeOnChange(*this, [this] { TdxPageBasedDiveDizuView::UpdateHorizontalScrollBar(); });
}

std::unique_ptr<TzaDiveDizuViewPainter> TdxDraftView::CreatePainter() { return std::make_unique<TdxDraftViewPainter>(*this); }

std::unique_ptr<TzaDiveDizuViewBackgroundPainter> TdxDraftView::CreateBackgroundPainter() {
  return std::make_unique<TdxDraftViewBackgroundPainter>(*this);
}

std::unique_ptr<TdxDocumentFormattingController> TdxDraftView::CreateDocumentFormattingController() {
  // Lays out the main piece table into the view's own document layout.
  return std::make_unique<TdxDraftViewDocumentFormattingController>(DocumentLayout(), MainPieceTable());
}

std::unique_ptr<TdxPageViewInfoGenerator> TdxDraftView::CreatePageViewInfoGenerator() {
  return std::make_unique<TdxDraftViewPageViewInfoGenerator>(*this, GetLayoutUnitConverter());
}

std::unique_ptr<TdxBoxHitTestCalculator> TdxDraftView::CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                               TzaDiveDizuHitTestResult& AResult) {
  return std::make_unique<TdxDraftViewBoxHitTestCalculator>(ARequest, AResult);
}
