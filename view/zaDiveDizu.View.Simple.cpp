/*
 * Lays a document out on one growing page and shows it, with the view's width driving the layout.
 * A resize or zoom change turns the view's bounds into a page width, which goes into the page
 * controller's FPageSize; the bounds calculator hands that size to the page, and the single column
 * and its rows follow from it. Once a page's rows are placed, its height is replaced by the bottom
 * of its content. The page view info generator then collects the widest content for scrolling, and
 * the painters draw on a practically unlimited width. FInternalWordWrap is the flag the rows
 * consult for wrapping, so changing it has to be followed by a relayout. The page size must be set
 * before the formatting controller is reset, because the new layout reads it.
 */
#include "view/zaDiveDizu.View.Simple.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

// The rectangle from ABounds' top downwards without limit.
TdxRect ExtendDownwards(const TdxRect& ABounds) {
  // The height is chosen so that top plus height gives exactly INT_MAX: a top of 100 gets INT_MAX
  // - 100. This needs a top of zero or more, since a negative one would overflow the subtraction.
  return TdxRect::CreateSize(ABounds.Left, ABounds.Top, ABounds.Width(), INT_MAX - ABounds.Top);
}

// All four comparisons are strict, so rectangles that merely touch do not meet: one ending at y =
// 50 and one starting at y = 50 are apart.
bool Meets(const TdxRect& A, const TdxRect& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// Carries a running maximum, so calls can be chained over several lists, each taking the previous
// result as AResult. A null list, or one with nothing in the area, hands AResult back unchanged.
// The item type only needs ExtendedBounds, which lets floating objects and paragraph frames share
// the loop.
template <class TList>
int32_t MaxExtendedBottomIn(const TList* AList, const TdxRect& AArea, int32_t AResult) {
  if (!AList) return AResult;
  for (int32_t i = 0; i < AList->GetCount(); ++i) {
    const TdxRect& bounds = AList->GetItem(i)->ExtendedBounds();
    // An item that overlaps the area in part still counts with its whole bottom, even if it starts
    // above the area.
    if (Meets(bounds, AArea)) AResult = std::max(AResult, bounds.Bottom);
  }
  return AResult;
}

// Climbs from the cell's table to the cell that holds that table, and so on, until a table has no
// parent cell. For a cell in a table nested two deep it returns the table at the top, whose bottom
// covers both inner ones.
const TdxTableViewInfo& OutermostTable(const TdxTableCellViewInfo& ACell) {
  const TdxTableViewInfo* table = &ACell.TableViewInfo();
  while (const TdxTableCellViewInfo* parent = table->ParentTableCellViewInfo()) table = &parent->TableViewInfo();
  return *table;
}

}  // namespace

// ---- TdxNonPrintViewPageControllerBase ----------------------------------------------------

int32_t TdxNonPrintViewPageControllerBase::GetLastRowBottom(const TdxColumn& AColumn) {
  const TdxRowCollection& rows = AColumn.GetRows();
  // Zero lets GetColumnBottom go on with an empty column, where floating objects or frames alone
  // may then set the bottom.
  if (rows.IsEmpty()) return 0;
  const TdxRow& last = *rows.Last();
  // A table's anchors may still stand where its last piece began: the row itself is never lower.
  if (const TdxTableCellViewInfo* cell = last.GetCellViewInfo())
    return std::max(last.Bounds().Bottom, OutermostTable(*cell).GetTableBottom());
  return last.Bounds().Bottom;
}

// Starts from the rows and lets each list push the result further down. With the last row ending
// at 300, a picture from 250 to 420 that overlaps the column's width gives 420, while one beside
// the column changes nothing.
int32_t TdxNonPrintViewPageControllerBase::GetColumnBottom(const TdxPage& APage, const TdxColumn& AColumn) const {
  const TdxRect area = ExtendDownwards(AColumn.Bounds());
  int32_t result = GetLastRowBottom(AColumn);
  // Objects of a page being finished are still in the layouts; those of a finished page are on it.
  result = MaxExtendedBottomIn(&FloatingObjectsLayout().Items(), area, result);
  result = MaxExtendedBottomIn(&FloatingObjectsLayout().ForegroundItems(), area, result);
  result = MaxExtendedBottomIn(&FloatingObjectsLayout().BackgroundItems(), area, result);
  result = MaxExtendedBottomIn(&ParagraphFramesLayout().Items(), area, result);
  // An object found both in a layout and on the page does no harm, because taking the maximum
  // twice gives the same value.
  result = MaxExtendedBottomIn(APage.GetInnerFloatingObjects(), area, result);
  result = MaxExtendedBottomIn(APage.GetInnerForegroundFloatingObjects(), area, result);
  result = MaxExtendedBottomIn(APage.GetInnerBackgroundFloatingObjects(), area, result);
  return MaxExtendedBottomIn(APage.GetInnerParagraphFrames(), area, result);
}

// ---- TdxSimpleViewRowsControllerBase ------------------------------------------------------

std::unique_ptr<TdxTablesController> TdxSimpleViewRowsControllerBase::CreateTablesController() {
  // The flag becomes the tables controller's GetSimpleView, so a derived rows controller changes
  // the table indent rule by overriding GetTableGridInSimpleView alone.
  return std::make_unique<TdxSimpleViewTablesController>(ColumnController().GetPageAreaController().GetPageController(),
                                                         *this, GetTableGridInSimpleView());
}

std::unique_ptr<TdxFloatingObjectSizeAndPositionController>
TdxSimpleViewRowsControllerBase::CreateFloatingObjectSizeAndPositionController() {
  return std::make_unique<TdxSimpleViewFloatingObjectSizeAndPositionController>(*this);
}

TzaDiveDizuLineNumberingRestart TdxSimpleViewRowsControllerBase::GetEffectiveLineNumberingRestartType(
    const TdxSection& ASection) const {
  // Asks the non-virtual Base method for the unconverted value; calling
  // GetEffectiveLineNumberingRestartType from here would recurse without end.
  const TzaDiveDizuLineNumberingRestart result = GetEffectiveLineNumberingRestartTypeBase(ASection);
  return result == TzaDiveDizuLineNumberingRestart::NewPage ? TzaDiveDizuLineNumberingRestart::NewSection : result;
}

// ---- TdxSimpleViewTablesController ----------------------------------------------------------

TdxCanFitCurrentRowToColumnResult TdxSimpleViewTablesController::CanFitRowToColumn(int32_t ALastTextRowBottom,
                                                                                   const TdxColumn& AColumn) {
  // Rows in a table are accepted before anything is measured, so ALastTextRowBottom plays no part
  // for them.
  if (IsInsideTable()) return TdxCanFitCurrentRowToColumnResult::RowFitted;
  // The probe begins at the top of the current row, not at its bottom, and has the row's width. An
  // object beside the row's text therefore counts as well as one far below it.
  TdxRect below = ExtendDownwards(RowsController().CurrentRow().Bounds());
  if (!GetPageController().FloatingObjectsLayout().GetAllObjectsInRectangle(below).empty())
    return TdxCanFitCurrentRowToColumnResult::RowFitted;
  // Only a row outside tables with no object in the probe is measured against the column by the
  // base rule.
  return TdxTablesController::CanFitRowToColumn(ALastTextRowBottom, AColumn);
}

// ---- TdxSimpleViewFloatingObjectSizeAndPositionController -----------------------------------

TdxRect TdxSimpleViewFloatingObjectSizeAndPositionController::ValidateRotatedShapeHorizontalPosition(
    const TdxRect& AShapeBounds, const IdxFloatingObjectLocation& ALocation) const {
  // The shape is moved, not cut. With the origin at 0, a shape 200 wide starting at -30 goes from
  // -30..170 to 0..200, so its right edge shifts as well.
  const int32_t origin = CalculatePlacementInfo(&ALocation).FOriginX;
  if (AShapeBounds.Left >= origin) return AShapeBounds;
  return TdxRect::CreateSize(origin, AShapeBounds.Top, AShapeBounds.Width(), AShapeBounds.Height());
}

TdxRect TdxSimpleViewFloatingObjectSizeAndPositionController::ValidateRotatedShapeVerticalPosition(
    const TdxRect& AShapeBounds, const IdxFloatingObjectLocation& ALocation) const {
  // The same rule along y: only the top moves, and the horizontal position set by the other method
  // is kept.
  const int32_t origin = CalculatePlacementInfo(&ALocation).FOriginY;
  if (AShapeBounds.Top >= origin) return AShapeBounds;
  return TdxRect::CreateSize(AShapeBounds.Left, origin, AShapeBounds.Width(), AShapeBounds.Height());
}

// ---- columns ---------------------------------------------------------------------------------

TdxRectList TdxSimpleViewColumnsBoundsCalculator::Calculate(const TdxSection&, const TdxRect& ABounds) const {
  // The section is not consulted, so a section set up with several columns still gets one
  // rectangle covering all of ABounds.
  return {ABounds};
}

TdxRect TdxSimpleViewColumnController::CalculateColumnBoundsCore(int32_t) const {
  // The requested index is dropped because the bounds calculator yields a single rectangle, and
  // index 0 is the only one it can serve. A request for column 2 gets the bounds of column 0.
  return TdxColumnController::CalculateColumnBoundsCore(0);
}

std::unique_ptr<TdxColumnsBoundsCalculator> TdxSimpleViewColumnController::CreateColumnBoundsCalculator() const {
  return std::make_unique<TdxSimpleViewColumnsBoundsCalculator>(GetPageController().GetDocumentModel().ToDocumentLayoutUnitConverter());
}

void TdxSimpleViewBoxHitTestCalculator::ProcessColumnCollection(const TdxColumnCollection& ACollection) {
  // In the simple view the columns all take their bounds from column 0, so x cannot tell them
  // apart and the search has to go by y.
  FastHitTestAssumingArrangedVertically(ACollection, HitTestRequest().Accuracy.Contains(TdxHitTestAccuracy::ExactColumn));
}

// ---- TdxSimpleViewPageController ------------------------------------------------------------

TdxSimpleViewPageController::TdxSimpleViewPageController(TdxDocumentLayout& ADocumentLayout)
    : TdxNonPrintViewPageControllerBase(ADocumentLayout) {
  // Page bounds are computed from FPageSize, so it needs a usable value before the view first
  // calls SetPageWidth.
  ResetPageSize();
}

void TdxSimpleViewPageController::ResetPageSize() {
  const TdxDocumentLayoutUnitConverter& converter = GetDocumentLayout().GetUnitConverter();
  FPageSize = TdxSize{converter.DocumentsToLayoutUnits(DefaultPageWidthInDocuments),
                      converter.DocumentsToLayoutUnits(DefaultPageHeightInDocuments)};
  // Keeps the default width in layout units. SetPageWidth changes FPageSize.cx alone, so
  // MinPageWidth does not follow the control's width.
  FMinPageWidth = FPageSize.cx;
}

std::unique_ptr<TdxPageBoundsCalculator> TdxSimpleViewPageController::CreatePageBoundsCalculator() const {
  // The calculator keeps a reference to this controller and reads PageSize at each call. A later
  // SetPageWidth therefore takes effect without a new calculator, but the controller must outlive
  // it.
  return std::make_unique<TdxSimplePageBoundsCalculator>(GetDocumentModel().ToDocumentLayoutUnitConverter(), *this);
}

void TdxSimpleViewPageController::FinalizePagePrimaryFormatting(TdxPage& APage, bool ASkipAddingFloatingObjects) {
  // A page without areas, or whose last area has no columns, keeps the bounds it was created with
  // and goes straight to the base step.
  if (TdxPageArea* area = APage.Areas().Last(); area && !area->Columns().IsEmpty()) {
    TdxColumn& column = *area->Columns().First();
    const int32_t bottom = GetColumnBottom(APage, column);
    const TdxRect& page = APage.Bounds();
    // The bottom coordinate serves directly as the height, which works because the virtual page
    // starts at y = 0. The page can shrink as well as grow: content ending at 700 turns the
    // default height into 700.
    APage.SetBounds(TdxRect::CreateSize(page.Left, page.Top, page.Width(), bottom));
    APage.SetClientBounds(TdxRect{0, 0, page.Width(), bottom});
    // Area and column are only ever made taller, unlike the page. A column 4800 high with content
    // down to 700 stays at 4800; with content down to 6000 it becomes 6000.
    const auto grow = [bottom](TdxBox& ABox) {
      const TdxRect& bounds = ABox.Bounds();
      if (bounds.Height() < bottom) ABox.SetBounds(TdxRect::CreateSize(bounds.Left, bounds.Top, bounds.Width(), bottom));
    };
    grow(*area);
    grow(column);
  }
  // The base step comes last so that it works with the page's final bounds.
  TdxNonPrintViewPageControllerBase::FinalizePagePrimaryFormatting(APage, ASkipAddingFloatingObjects);
}

TdxRect TdxSimplePageBoundsCalculator::CalculatePageBounds(const TdxSection&) const {
  return TdxRect::CreateSize(0, 0, FController.PageSize().cx, FController.PageSize().cy);
}

TdxRect TdxSimplePageBoundsCalculator::CalculatePageClientBounds(const TdxSection& ASection) const {
  return CalculatePageBounds(ASection);
}

// ---- TdxSimpleViewDocumentFormattingController ----------------------------------------------

TdxSimpleViewDocumentFormattingController::TdxSimpleViewDocumentFormattingController(TdxSimpleView& AView,
                                                                                     TdxDocumentLayout& ADocumentLayout,
                                                                                     TdxPieceTable& APieceTable)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable), FView(AView) {
  // Called in this constructor's body, where FView is set and the Create overrides below are in
  // force. A virtual call made while the base class is being constructed would not reach them.
  Initialize();
}

std::unique_ptr<TdxPageController> TdxSimpleViewDocumentFormattingController::CreatePageController() {
  return std::make_unique<TdxSimpleViewPageController>(DocumentLayout());
}

TdxReference<TdxColumnController> TdxSimpleViewDocumentFormattingController::CreateColumnController() {
  return TdxReference<TdxColumnController>(new TdxSimpleViewColumnController(PageAreaController()));
}

std::unique_ptr<TdxRowsController> TdxSimpleViewDocumentFormattingController::CreateRowController() {
  // The option is passed by value when the rows controller is created, so a later change to it
  // does not reach an existing controller through this argument.
  const bool match = GetDocumentModel().LayoutOptions().SimpleView().MatchHorizontalTableIndentsToTextEdge();
  return std::make_unique<TdxSimpleViewRowsController>(*this, PieceTable(), ColumnController(), match);
}

// ---- TdxSimpleViewCurrentHorizontalPositionController / rows controller --------------------

bool TdxSimpleViewCurrentHorizontalPositionController::CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const {
  // The flag is read from the view at each call, so a change of word wrap acts on the next layout
  // without rebuilding the controllers. While it is off, the base measurement is not made at all.
  return !FView.InternalWordWrap() || TdxCurrentHorizontalPositionController::CanFitBoxToCurrentRow(ABoxSize);
}

int32_t TdxSimpleViewCurrentHorizontalPositionController::GetMaxBoxWidth() const {
  // Depends on the same flag as the fit test, so the two cannot disagree on whether lines wrap.
  return FView.InternalWordWrap() ? TdxCurrentHorizontalPositionController::GetMaxBoxWidth()
                                  : TdxRowsController::MaxBoxWidth;
}

std::unique_ptr<TdxCurrentHorizontalPositionController> TdxSimpleViewRowsController::CreateCurrentHorizontalPosition(
    int32_t APosition) {
  return std::make_unique<TdxSimpleViewCurrentHorizontalPositionController>(*this, FController.View(), APosition);
}

// ---- TdxSimpleViewPageViewInfoGenerator -------------------------------------------------------

void TdxSimpleViewPageViewInfoGenerator::Reset(TdxPageGenerationStrategyType AStrategy) {
  // UnsetWidth is the lowest 64-bit value, so in ProcessPage's maximum the first page wins
  // whatever its width: a page 500 wide gives 500.
  SetTotalWidth(UnsetWidth);
  SetVisibleWidth(UnsetWidth);
  TdxPageViewInfoGenerator::Reset(AStrategy);
}

void TdxSimpleViewPageViewInfoGenerator::CalculateWidthParameters() {
  // If no page was processed since the reset, the marker would still be here and enter the width
  // arithmetic as a huge negative number. A small positive width takes its place.
  if (TotalWidth() == UnsetWidth) SetTotalWidth(100);
  if (VisibleWidth() == UnsetWidth) SetVisibleWidth(100);
  // The total width is the widest page processed, not only the widest visible one.
  const int64_t total = TotalWidth();
  TdxPageViewInfoGenerator::CalculateWidthParameters();
  // Puts back the total from before the base call; the visible width keeps what the base worked
  // out.
  SetTotalWidth(total);
}

TdxProcessPageResult TdxNonPrintViewPageViewInfoGenerator::ProcessPage(TdxPage& APage, int32_t APageIndex) {
  const TdxProcessPageResult result = TdxPageViewInfoGenerator::ProcessPage(APage, APageIndex);
  // The total can only grow here, and does so whatever result the base returned. Pages 500, 800
  // and 600 wide leave it at 800 until the next reset.
  SetTotalWidth(std::max<int64_t>(TotalWidth(), CalculatePageLogicalTotalWidth(APage)));
  return result;
}

int32_t TdxNonPrintViewPageViewInfoGenerator::CalculatePageLogicalTotalWidth(const TdxPage& APage) const {
  // An unwrapped line can run past its page. With a page 600 wide and a line reaching 2000, the
  // result is 2000, which lets the scroll range cover the end of the line.
  return std::max(TdxPageViewInfoGenerator::CalculatePageLogicalTotalWidth(APage), TdxMaxWidthCalculator().GetMaxWidth(APage));
}

int64_t TdxSimpleViewPageViewInfoGenerator::GetVerticalScrollBarLargeChange() const {
  // The view port is measured on screen, so it is divided by the zoom to compare with layout
  // heights: 600 at zoom 2 is 300.
  const int64_t viewPort = std::llround(ViewPortBounds().Height() / static_cast<double>(View().ZoomFactor()));
  // When the visible content is shorter than the window, the window's height counts: content of
  // 100 in a view port of 300 gives 300.
  return std::max(GetVisibleHeight(), viewPort);
}

// ---- painters --------------------------------------------------------------------------------

TdxRect TdxSimpleViewPainter::GetPageBounds(const TdxPageViewInfo& APageViewInfo) const {
  const TdxRect bounds = TdxNonPrintViewPainter::GetPageBounds(APageViewInfo);
  return TdxRect::CreateSize(bounds.Left, bounds.Top, TdxSimpleView::UnlimitedExtent, bounds.Height());
}

TdxAlphaColor TdxSimpleViewBackgroundPainter::GetActualPageBackColor() const {
  const TdxAlphaColor color = View().DocumentModel().DocumentProperties().GetPageBackColor();
  // An empty or fully transparent page colour would leave nothing to paint with, so the view's own
  // background colour stands in for it.
  return color == TdxAlphaColors::Empty || TdxAlphaColors::IsTransparentOrEmpty(color) ? View().BackColor() : color;
}

void TdxSimpleViewBackgroundPainter::Draw(TdxGraphics& AGraphics, const TdxRect& ABounds) {
  Fill(AGraphics, ABounds, GetActualPageBackColor());
}

// ---- shared view rules -----------------------------------------------------------------------

bool HitsPageHorizontally(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) {
  const TdxRect& client = APageViewInfo.ClientBounds();
  return client.Left <= APoint.X && APoint.X <= client.Right;
}

void UpdateHorizontalScrollBarAndResizeOnChange(TzaDiveDizuView& AView, const std::function<void()>& AUpdate) {
  // Has to be read before AUpdate runs, since the update may change the answer.
  const bool before = AView.HorizontalScrollController().IsScrollPossible();
  AUpdate();
  // Only a switch between possible and impossible queues a resize. Without this test, a resize
  // that updates the scroll bar again would queue the next one, and so on.
  if (AView.HorizontalScrollController().IsScrollPossible() == before) return;
  IzaDiveDizuControl& control = AView.Control();
  // The queued call holds a reference to the control and not to the view, so the control must
  // still exist when it runs.
  control.UpdateUIFromBackgroundThread([&control] { control.OnResizeCore(); });
}

// ---- TdxSimpleView ----------------------------------------------------------------------------

TdxSimpleView::TdxSimpleView(IzaDiveDizuControl& AControl) : TzaDiveDizuView(AControl) {
  Padding().SetAll(DefaultPaddingLeft, DefaultPaddingTop, DefaultPaddingRight, DefaultPaddingBottom);
}

bool TdxSimpleView::GetMatchHorizontalTableIndentsToTextEdge() const {
  return DocumentModel().LayoutOptions().SimpleView().MatchHorizontalTableIndentsToTextEdge();
}

void TdxSimpleView::Assign(const TzaDiveDizuView& ASource) {
  const auto* source = dynamic_cast<const TdxSimpleView*>(&ASource);
  // A view of another type leaves this one entirely unchanged.
  if (!source) return;
  // The cast is there to reach Padding on a const source; the values are only read.
  TzaDiveDizuControlPadding& padding = const_cast<TdxSimpleView&>(*source).Padding();
  Padding().SetAll(padding.Left(), padding.Top(), padding.Right(), padding.Bottom());
  // Goes through the setter, so assigning also relayouts this view, even when the value stays the
  // same.
  SetWordWrap(source->WordWrap());
}

// FWordWrap is the setting callers see, FInternalWordWrap the one layout obeys. They change
// together here, while CalcBestSize switches only the internal one for its measurement.
void TdxSimpleView::SetWordWrap(bool AValue) {
  FWordWrap = AValue;
  SetInternalWordWrap(AValue);
}

void TdxSimpleView::ApplyRelayoutChanges(bool AAlsoRedraw) {
  using A = TdxDocumentModelChangeAction;
  TdxDocumentModelChangeActions actions{A::ResetAllPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                                        A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler};
  if (AAlsoRedraw) actions.Include(A::Redraw);
  // The range from 0 to the largest position covers the active piece table whatever its length.
  ActivePieceTable().ApplyChangesCore(actions, 0, std::numeric_limits<int32_t>::max());
}

void TdxSimpleView::SetInternalWordWrap(bool AValue) {
  TdxDocumentModel& model = DocumentModel();
  model.BeginUpdate();
  try {
    // The flag is set before the changes are applied, so the relayout they cause sees the new
    // value. There is no test for an unchanged value: each call costs a full relayout.
    FInternalWordWrap = AValue;
    ApplyRelayoutChanges(true);
  } catch (...) {
    // Both ways out must match BeginUpdate with one EndUpdate, or the model would stay in its
    // update state after a failure.
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

int32_t TdxSimpleView::CalculatePageWidth() const {
  // Scaling back gives the width in layout terms, with the fraction dropped: 800 at a scale of 1.5
  // gives 533.
  const int32_t width = static_cast<int32_t>(GetBounds().Width() / GetScaleFactor());
  // A control that has no width yet would otherwise give a page of width 0, in which no text could
  // be laid out.
  return std::max(width, GetLayoutUnitConverter().DocumentsToLayoutUnits(4));
}

bool TdxSimpleView::ShouldUpdatePageWidth() const {
  // Compares with the width the layout was last given, so a resize that alters only the height
  // needs no relayout.
  return CalculatePageWidth() != SimpleFormattingController().SimplePageController().PageSize().cx;
}

// The order matters: the reset restores the default size in current layout units, the width then
// replaces the default one, and the controller restarts last so that it formats with the final
// size. The controller is a parameter because this also runs on one that is still being created.
void TdxSimpleView::UpdatePageWidthCore(TdxSimpleViewDocumentFormattingController& AController) {
  TdxSimpleViewPageController& pages = AController.SimplePageController();
  pages.ResetPageSize();
  pages.SetPageWidth(CalculatePageWidth());
  AController.Reset(false);
}

void TdxSimpleView::UpdatePageWidth() {
  TdxDocumentModel& model = DocumentModel();
  model.BeginUpdate();
  try {
    UpdatePageWidthCore(SimpleFormattingController());
    // Leaves the Redraw action out, unlike a change of word wrap.
    ApplyRelayoutChanges(false);
  } catch (...) {
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

std::unique_ptr<TdxDocumentFormattingController> TdxSimpleView::CreateDocumentFormattingController() {
  auto result = std::make_unique<TdxSimpleViewDocumentFormattingController>(*this, DocumentLayout(), MainPieceTable());
  // Without this the first layout would wrap at the default page width and not at the control's.
  UpdatePageWidthCore(*result);
  return result;
}

std::unique_ptr<TdxPageViewInfoGenerator> TdxSimpleView::CreatePageViewInfoGenerator() {
  return std::make_unique<TdxSimpleViewPageViewInfoGenerator>(*this, GetLayoutUnitConverter());
}

std::unique_ptr<TdxBoxHitTestCalculator> TdxSimpleView::CreateHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest,
                                                                                TzaDiveDizuHitTestResult& AResult) {
  return std::make_unique<TdxSimpleViewBoxHitTestCalculator>(ARequest, AResult);
}

std::unique_ptr<TzaDiveDizuViewPainter> TdxSimpleView::CreatePainter() {
  return std::make_unique<TdxSimpleViewPainter>(*this);
}

std::unique_ptr<TzaDiveDizuViewBackgroundPainter> TdxSimpleView::CreateBackgroundPainter() {
  return std::make_unique<TdxSimpleViewBackgroundPainter>(*this);
}

TdxRect TdxSimpleView::CalculatePageContentClipBounds(const TdxPageViewInfo& APageViewInfo) const {
  const TdxRect bounds = TzaDiveDizuView::CalculatePageContentClipBounds(APageViewInfo);
  // The left edge is moved to 0 at most, so content reaching left of the page is not cut: a left
  // of 15 becomes 0, and one of -20 stays. The top is kept, while right and bottom are practically
  // open.
  return TdxRect::CreateSize(std::min(bounds.Left, 0), bounds.Top, UnlimitedExtent, UnlimitedExtent);
}

TdxPageViewInfoRow* TdxSimpleView::GetPageViewInfoRowFromPoint(const TdxPoint& APoint, bool) const {
  // The caller's wish for a strict search is dropped, so a point below the content is not turned
  // away for lying outside a row.
  return TzaDiveDizuView::GetPageViewInfoRowFromPoint(APoint, false);
}

bool TdxSimpleView::PerformStrictPageViewInfoHitTest(const TdxPageViewInfo& APageViewInfo, const TdxPoint& APoint) const {
  return HitsPageHorizontally(APageViewInfo, APoint);
}

void TdxSimpleView::EnsureCaretVisible() { Control().EnsureCaretVisible(true); }

void TdxSimpleView::OnResize(const TdxRect& ABounds, bool AEnsureCaretVisibleOnResize,
                             bool AEnsureOptimalHorizontalScrollbarPosition) {
  TzaDiveDizuView::OnResize(ABounds, AEnsureCaretVisibleOnResize, AEnsureOptimalHorizontalScrollbarPosition);
  // Runs after the base has handled the new bounds, because the caret has to be made visible
  // within those.
  if (AEnsureCaretVisibleOnResize) EnsureCaretVisibleOnResize();
}

void TdxSimpleView::EnsureCaretVisibleOnResize() {
  // With no width or no height there is no area in which the caret could be shown, so nothing is
  // scrolled.
  if (GetBounds().Width() > 0 && GetBounds().Height() > 0) EnsureCaretVisible();
}

void TdxSimpleView::OnResizeCore() {
  TzaDiveDizuView::OnResizeCore();
  // The base comes first, then the width is checked; only a changed width leads to a new layout.
  if (ShouldUpdatePageWidth()) UpdatePageWidth();
}

void TdxSimpleView::OnZoomFactorChangedCore() {
  TzaDiveDizuView::OnZoomFactorChangedCore();
  // Unlike a resize, a zoom change relayouts without asking ShouldUpdatePageWidth.
  UpdatePageWidth();
}

void TdxSimpleView::PerformZoomFactorChanged() {
  TzaDiveDizuView::PerformZoomFactorChanged();
  EnsureCaretVisible();
}

void TdxSimpleView::OnAutoSizeModeChanged() {
  TdxDocumentModel& model = DocumentModel();
  model.BeginUpdate();
  try {
    // Formatting restarts with the page size as it stands; the width is not computed again here.
    FormattingController().Reset(false);
    ApplyRelayoutChanges(false);
  } catch (...) {
    model.EndUpdate();
    throw;
  }
  model.EndUpdate();
}

// Measures by changing the live layout and then putting it back: it takes note of the state, turns
// wrapping off if the width is free, waits for the whole layout, adds up the pages and restores.
// With AFixedWidth the current wrapping stays, so the height is the one needed at the present
// width.
TdxSize TdxSimpleView::CalcBestSize(bool AFixedWidth) {
  IzaDiveDizuControl& control = Control();
  control.BeginUpdate();
  const bool wordWrap = FInternalWordWrap;
  const int64_t topInvisibleHeight = PageViewInfoGenerator().GetTopInvisibleHeight();
  // Runs after success and failure alike. The generator is reset before the scroll offset is set,
  // so the reset cannot discard it. Wrapping is switched back only if it was changed, which spares
  // a relayout, and EndUpdate comes last so that the control stays in its update throughout.
  const auto restore = [&] {
    PageViewInfoGenerator().Reset(TdxPageGenerationStrategyType::RunningHeight);
    PageViewInfoGenerator().SetTopInvisibleHeight(topInvisibleHeight);
    if (FInternalWordWrap != wordWrap) SetInternalWordWrap(wordWrap);
    control.EndUpdate();
  };
  TdxSize result{};
  try {
    if (!AFixedWidth) SetInternalWordWrap(false);
    // The size of all the content, not of the part on screen.
    if (TdxBackgroundFormatter* formatter = Formatter()) formatter->WaitForPrimaryLayoutComplete();
    // The inner try closes the rendering bracket before restore runs, on failure too, so the
    // layout is not changed while it is still open.
    BeginDocumentRendering();
    try {
      const TdxPageCollection& pages = GetPages();
      const TdxMaxWidthCalculator calculator;
      int32_t width = 0;
      int64_t height = 0;
      for (int32_t i = 0; i < pages.GetCount(); ++i) {
        // Pages stand one below the other, so widths take the maximum and heights add up: pages of
        // 300 by 500 and 450 by 200 give 450 by 700.
        width = std::max(width, calculator.GetMaxWidth(*pages.GetItem(i)));
        height += pages.GetItem(i)->Bounds().Height();
      }
      // The sum is kept in 64 bits and capped, so a very long document gives the largest 32-bit
      // height and not a negative one.
      result = TdxSize{width, static_cast<int32_t>(std::min<int64_t>(height, INT32_MAX))};
    } catch (...) {
      EndDocumentRendering();
      throw;
    }
    EndDocumentRendering();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  const TdxDocumentLayoutUnitConverter& converter = GetLayoutUnitConverter();
  const TdxDocumentModel& model = DocumentModel();
  return converter.LayoutUnitsToPixels(result, model.ScreenDpiX(), model.ScreenDpiY());
}

void TdxSimpleView::UpdateHorizontalScrollBar() {
  // The lambda names the base method explicitly; an unqualified call would come back to this
  // override and recurse.
  UpdateHorizontalScrollBarAndResizeOnChange(*this, [this] { TzaDiveDizuView::UpdateHorizontalScrollBar(); });
}
