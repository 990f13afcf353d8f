/*
 * Scrolls the view until the caret's row, and then the caret itself, lies inside it; while the
 * model is locked for updates it just marks the request in the deferred changes. The vertical
 * command first tests whether the caret is visible, and that test also stores the page, row and
 * page view info which the scrolling steps read, so it has to run before them. The offset then
 * comes from two steps: which bounds must show, and how far to scroll for them. The commands for
 * page moves and document edges replace these steps to show more than the row or to align it
 * differently.
 */
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.ScrollByPhysicalHeightCalculator.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <cmath>
#include <optional>

using TLevel = TdxDocumentLayoutDetailsLevel;

namespace {

// Where a row lies against the view. PageOffScreen means that its page has no page view info, so
// there are no coordinates to compare.
enum TdxScrollDirection : int32_t { Visible = 0, PageOffScreen = 1, RowAbove = 2, RowBelow = 3 };

// Touching edges count as inside, so a rectangle contains itself.
bool ContainsRect(const TdxRect& AOuter, const TdxRect& AInner) {
  return AInner.Left >= AOuter.Left && AInner.Right <= AOuter.Right && AInner.Top >= AOuter.Top &&
         AInner.Bottom <= AOuter.Bottom;
}

// Left and right are left out on purpose: a row wider than the view must not cause vertical
// scrolling.
bool ContainsVertically(const TdxRect& AOuter, const TdxRect& AInner) {
  return AInner.Top >= AOuter.Top && AInner.Bottom <= AOuter.Bottom;
}

TdxRect MovedTo(const TdxRect& ARect, int32_t ALeft) {
  return TdxRect::CreateSize(ALeft, ARect.Top, ARect.Width(), ARect.Height());
}

TdxRect OffsetVertically(const TdxRect& ARect, int32_t ADelta) {
  return TdxRect{ARect.Left, ARect.Top + ADelta, ARect.Right, ARect.Bottom + ADelta};
}

// Both commands report themselves enabled, visible and unchecked, whatever the state of the
// document.
void SetEnabledUnchecked(IdxCommandUIState* AState) {
  AState->SetEnabled(true);
  AState->SetVisible(true);
  AState->SetChecked(false);
}

TdxString InternalErrorText() { return GetResString(szaDiveDizuExceptionThrowInternalException); }

}  // namespace

// During a locked update nothing is scrolled here, and the flag set in the deferred changes stands
// for the call. With ACheckCaretVisibility a selection that is not empty leaves the view where it
// is.
void EnsureCaretVisible(IzaDiveDizuControl& AControl, bool ACheckCaretVisibility) {
  TdxDocumentModel& model = *AControl.GetDocumentModel();
  if (model.GetIsUpdateLocked()) {
    model.GetDeferredChanges()->SetEnsureCaretVisible(true);
    return;
  }
  if (ACheckCaretVisibility && model.GetSelection()->GetLength() != 0) return;
  // Vertical goes first: the horizontal command tests all four edges of the caret, so a caret
  // still above or below the view would make it compute a new horizontal position as well.
  TdxEnsureCaretVisibleVerticallyCommand(&AControl).Execute();
  TdxEnsureCaretVisibleHorizontallyCommand(&AControl).Execute();
}

// ---- TdxEnsureCaretVisibleHorizontallyCommand ----

TdxString TdxEnsureCaretVisibleHorizontallyCommand::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxEnsureCaretVisibleHorizontallyCommand::GetDescription() { return InternalErrorText(); }

void TdxEnsureCaretVisibleHorizontallyCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  SetEnabledUnchecked(AState);
}

// The caret's horizontal place is needed here, hence the Character level; the vertical command
// makes do with Row. Without a page view info or caret bounds the view stays as it is.
void TdxEnsureCaretVisibleHorizontallyCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  UpdateCaretPosition(TLevel::Character);
  TdxCaretPosition& caret = GetCaretPosition();
  const TdxPageViewInfo* pageViewInfo = caret.PageViewInfo();
  if (!pageViewInfo || !caret.HasCaretBounds()) return;
  TzaDiveDizuView& view = *GetActiveView();
  const TdxRect visible = view.CreateLogicalRectangle(*pageViewInfo, view.GetBounds());
  const TdxRect caretBounds = caret.CalculateCaretBounds();
  if (ContainsRect(visible, caretBounds)) return;
  ScrollToMakeCaretVisible(visible, caretBounds);
}

// Picks the new visible rectangle, with the width and height of the old one. The limits are
// applied in order, so the page's right edge, coming last, wins over the column's left edge.
TdxRect TdxEnsureCaretVisibleHorizontallyCommand::CalculateTargetBounds(const TdxRect& AVisibleBounds,
                                                                        const TdxRect& ACaretBounds) const {
  const TdxDocumentLayoutPosition& position = GetCaretPosition().LayoutPosition();
  // Puts the caret two thirds across the view: with a visible width of 900 and the caret at 1000,
  // the left edge becomes 1000 - 600 = 400.
  TdxRect result = MovedTo(AVisibleBounds, ACaretBounds.Left - AVisibleBounds.Width() * 2 / 3);
  // Near the start of a column the two-thirds rule would show space to the left of it: width 900
  // and caret 500 give -100, which is raised to the column's left edge.
  if (const TdxColumn* column = position.Column(); column && result.Left < column->Bounds().Left)
    result = MovedTo(result, column->Bounds().Left);
  const int32_t pageRight = position.Page()->Bounds().Right;
  // The view does not run past the page: a left edge of 400 with width 900 ends at 1300, so on a
  // page ending at 1200 it moves back to 300.
  if (result.Right > pageRight) result = MovedTo(result, pageRight - result.Width());
  return result;
}

void TdxEnsureCaretVisibleHorizontallyCommand::ScrollToMakeCaretVisible(const TdxRect& AVisibleBounds,
                                                                        const TdxRect& ACaretBounds) {
  const TdxRect target = CalculateTargetBounds(AVisibleBounds, ACaretBounds);
  TzaDiveDizuView& view = *GetActiveView();
  TzaDiveDizuViewHorizontalScrollController& controller = view.HorizontalScrollController();
  TdxScrollBarAdapter& adapter = controller.ScrollBarAdapter();
  // The bar already stands at the target, so neither the page layout nor the view needs to be told
  // of a scroll.
  if (target.Left == adapter.Value()) return;
  adapter.SetValue(target.Left);
  adapter.ApplyValuesToScrollBar();
  // The invisible width is read from the controller after the bar has its new value, and the view
  // is notified last, when both agree.
  view.PageViewInfoGenerator().SetLeftInvisibleWidth(controller.GetLeftInvisibleWidth());
  view.OnHorizontalScroll();
}

// ---- TdxEnsureCaretVisibleVerticallyCommand ----

TdxString TdxEnsureCaretVisibleVerticallyCommand::GetMenuCaption() { return InternalErrorText(); }
TdxString TdxEnsureCaretVisibleVerticallyCommand::GetDescription() { return InternalErrorText(); }

void TdxEnsureCaretVisibleVerticallyCommand::UpdateUIStateCore(IdxCommandUIState* AState) { SetEnabledUnchecked(AState); }

// The fraction of the free height that is to lie above the caret's row: 0 puts the row at the top
// of the view, 1 at the bottom. Larger values become 1, while a negative one is kept and switches
// the placement off.
void TdxEnsureCaretVisibleVerticallyCommand::SetRelativeCaretPosition(float AValue) {
  if (AValue == FRelativeCaretPosition) return;
  FRelativeCaretPosition = AValue >= 0 ? std::min(AValue, 1.0f) : AValue;
}

// Scrolls if the caret's row is out of view; if it is in view, moves it just to honour a relative
// position that has been set. A position not valid down to the row ends the command before
// rendering begins.
void TdxEnsureCaretVisibleVerticallyCommand::ExecuteCore() {
  CheckExecutedAtUIThread();
  DiveDizuControl()->UpdateControlAutoSize();
  UpdateCaretPosition(TLevel::Row);
  if (!GetCaretPosition().LayoutPosition().IsValid(TLevel::Row)) return;
  IdxInnerControl& innerControl = *GetInnerControl();
  bool redraw = false;
  innerControl.BeginDocumentRendering();
  {
    // Tied to the inner block, so that rendering has ended before the caret position is updated
    // again and the control is redrawn.
    TdxFinally endRendering([&] { innerControl.EndDocumentRendering(); });
    // A row can be valid while its page has no page view info yet; a second update is tried now
    // that document rendering has begun.
    if (!GetCaretPosition().PageViewInfo()) UpdateCaretPosition(TLevel::Row);
    // Besides answering, this call stores the position that both scrolling branches work from.
    if (!IsCaretVisible()) {
      ScrollToMakeCaretVisible();
    } else if (FRelativeCaretPosition >= 0) {
      ScrollToSetRelativeCaretPosition();
      redraw = true;
    }
  }
  // The scroll may have changed the pages on screen, so the caret position is brought in line with
  // them.
  UpdateCaretPosition(TLevel::Row);
  if (redraw) DiveDizuControl()->Redraw(TdxRefreshAction::AllDocument);
}

// Compares in physical coordinates. The top is tested first, so a row sticking out at both ends
// counts as above: in a view of 0 to 600, a row at -10 to 700 gives RowAbove, one at 590 to 620
// RowBelow.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CalculateScrollDirectionToCaret(const TdxCaretPosition& APosition) const {
  const TdxPageViewInfo* pageViewInfo = APosition.PageViewInfo();
  if (!pageViewInfo) return PageOffScreen;
  const TzaDiveDizuView& view = *GetActiveView();
  const TdxRect row = view.CreatePhysicalRectangle(*pageViewInfo, APosition.GetRowBoundsRelativeToPage());
  const TdxRect bounds = view.GetBounds();
  if (row.Top < bounds.Top) return RowAbove;
  if (row.Bottom > bounds.Bottom) return RowBelow;
  return Visible;
}

// Stores the scroll target on every path, not just when it returns false. The target is the
// caret's own row, or the row before it when a forward selection ends at the start of a row.
bool TdxEnsureCaretVisibleVerticallyCommand::IsCaretVisible() {
  const TdxCaretPosition& caret = GetCaretPosition();
  switch (CalculateScrollDirectionToCaret(caret)) {
    case RowAbove:
      if (ShouldAdjustCaretPosition()) {
        // The adjusted position is a temporary that ends with this statement; the page, row and
        // page view info live on in the fields, and the row bounds are copied.
        SaveCaretPosition(*CreateAdjustedCaretPosition());
        return false;
      }
      SaveCaretPosition(caret);
      return false;
    case Visible:
      // The caret's row is in view, but the row above may still be cut off, so the answer depends
      // on that one too.
      if (ShouldAdjustCaretPosition()) return IsAdjustedCaretVisible();
      SaveCaretPosition(caret);
      return true;
    // Below the view or on a page off screen, the caret's own row is the target; no adjustment is
    // tried.
    default:
      SaveCaretPosition(caret);
      return false;
  }
}

// The caret is visible; so must be the end of the row above that a forward selection's end is drawn at.
bool TdxEnsureCaretVisibleVerticallyCommand::IsAdjustedCaretVisible() {
  const TdxCaretPosition& caret = GetCaretPosition();
  const std::unique_ptr<TdxCaretPosition> adjusted = CreateAdjustedCaretPosition();
  switch (CalculateScrollDirectionToCaret(*adjusted)) {
    case Visible:
      SaveCaretPosition(caret);
      return true;
    case RowAbove:
    case RowBelow:
      // Aims at the neighbouring row if the caret's row can share the view with it; otherwise the
      // caret's own row takes precedence.
      SaveCaretPosition(BothPositionsWillValid(caret, *adjusted) ? *adjusted : caret);
      return false;
    default:
      SaveCaretPosition(caret);
      return false;
  }
}

// True for a selection running forward whose end falls on the first position of a row. An empty or
// backward selection, or a position without a row, gives false.
bool TdxEnsureCaretVisibleVerticallyCommand::ShouldAdjustCaretPosition() const {
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  if (selection.GetStart() >= selection.GetEnd()) return false;
  const TdxDocumentLayoutPosition& position = GetCaretPosition().LayoutPosition();
  const TdxRow* row = position.Row();
  return row && row->GetFirstPosition(*GetActivePieceTable()).LogPosition() == position.GetLogPosition();
}

// A separate caret position at the previous visible log position, which for a caret at the start
// of a row leads to the text before that row. The control's own caret position is not moved.
std::unique_ptr<TdxCaretPosition> TdxEnsureCaretVisibleVerticallyCommand::CreateAdjustedCaretPosition() const {
  const TdxCaretPosition& caret = GetCaretPosition();
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const int32_t previous = pieceTable.NavigationVisibleTextFilter().GetPrevVisibleLogPosition(caret.GetLogPosition(), true);
  std::unique_ptr<TdxCaretPosition> result = caret.CreateExplicitCaretPosition(previous);
  // Needed before the result is used: callers read its row bounds and page view info.
  result->Update(TLevel::Row);
  return result;
}

// Measures from row top to row top: in a view 600 high, tops at 100 and 680 are 580 apart and
// pass, while 30 and 650 are 620 apart and fail. If either page has no page view info, the answer
// is false.
bool TdxEnsureCaretVisibleVerticallyCommand::BothPositionsWillValid(const TdxCaretPosition& ACaret,
                                                                   const TdxCaretPosition& AAdjusted) const {
  if (!AAdjusted.PageViewInfo() || !ACaret.PageViewInfo()) return false;
  const TzaDiveDizuView& view = *GetActiveView();
  const int32_t caretTop = view.CreatePhysicalRectangle(*ACaret.PageViewInfo(), ACaret.GetRowBoundsRelativeToPage()).Top;
  const int32_t adjustedTop =
      view.CreatePhysicalRectangle(*AAdjusted.PageViewInfo(), AAdjusted.GetRowBoundsRelativeToPage()).Top;
  return caretTop - adjustedTop <= view.GetBounds().Height();
}

// Sets the state shared by the scrolling steps. An empty FCurrentPageViewInfo tells them that the
// page is not laid out on screen and has to be looked up.
void TdxEnsureCaretVisibleVerticallyCommand::SaveCaretPosition(const TdxCaretPosition& APosition) {
  const TdxDocumentLayoutPosition& position = APosition.LayoutPosition();
  FCurrentPage = TdxReference<TdxPage>(position.Page());
  FCurrentRow = TdxCurrentRowInfo{TdxReference<TdxRow>(position.Row()), APosition.GetRowBoundsRelativeToPage()};
  FCurrentPageViewInfo = TdxReference<TdxPageViewInfo>(APosition.PageViewInfo());
}

// Without a page view info to map through, the height is the logical one times the scale factor,
// rounded: 200 at 0.5 gives 100.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CurrentRowPhysicalHeight() const {
  if (FCurrentPageViewInfo)
    return GetActiveView()->CreatePhysicalRectangle(*FCurrentPageViewInfo, FCurrentRow.BoundsRelativeToPage).Height();
  return static_cast<int32_t>(std::nearbyint(GetActiveView()->GetScaleFactor() * FCurrentRow.BoundsRelativeToPage.Height()));
}

void TdxEnsureCaretVisibleVerticallyCommand::ScrollToMakeCaretVisible() {
  TzaDiveDizuView& view = *GetActiveView();
  view.UpdateVerticalScrollBar();
  const TdxPageViewInfoGenerator& generator = view.PageViewInfoGenerator();
  // The hidden height above the view has reached the total height, so an offset from the present
  // pages is of no use; the pages are generated anew from the caret's page.
  if (generator.GetTopInvisibleHeight() >= generator.GetTotalHeight()) {
    ScrollToAlreadyFormattedContentCore(FCurrentRow.BoundsRelativeToPage.Top);
    return;
  }
  const int32_t offset = CalculatePhysicalOffsetToCaret();
  // A downward scroll leaves the row at the bottom of the view with all the free height above it,
  // an upward one leaves it at the top with none. This is the row's distance from the top that the
  // relative position then corrects.
  const int32_t freeHeight = offset >= 0 ? view.GetBounds().Height() - CurrentRowPhysicalHeight() : 0;
  // With a view of 600, a row of 20 and a relative position of 0.25, scrolling down adds 580 - 145
  // = 435 and scrolling up adds 0 - 145 = -145; both leave the row 145 below the top.
  ScrollVerticallyByPhysicalOffset(offset + CalculateOffsetToVisibleArea(freeHeight));
}

// If the page cannot be found, 0 is returned, which by itself asks for no scrolling.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CalculatePhysicalOffsetToCaret() {
  if (FCurrentPageViewInfo) return CalculatePhysicalOffsetForCaretPositionRowVisibilityCore(*FCurrentPageViewInfo, FCurrentRow);
  TdxReference<TdxPageViewInfo> pageViewInfo = LookupInvisiblePageWithCaret();
  if (!pageViewInfo) return 0;
  return CalculatePhysicalOffsetForCaretPositionRowVisibilityCore(*pageViewInfo, FCurrentRow);
}

// The caret's page laid out beyond the page rows on screen, in the direction it lies.
TdxReference<TdxPageViewInfo> TdxEnsureCaretVisibleVerticallyCommand::LookupInvisiblePageWithCaret() const {
  TzaDiveDizuView& view = *GetActiveView();
  const TdxPageViewInfoRowCollection& screenRows = view.PageViewInfoGenerator().ActiveGenerator().PageRows();
  if (!FCurrentPage || screenRows.IsEmpty()) return {};
  // With pages 4 to 6 on screen the first invisible page backward is 3, so page 9 is searched for
  // downward from 7, and page 2 upward from 3.
  const bool down = FCurrentPage->PageIndex() >= CalculateFirstInvisiblePageIndexBackward(view) + 1;
  TdxInvisiblePageRowsGenerator generator(view.GetPages(), view.PageViewInfoGenerator());
  generator.SetFirstPageIndex(down ? CalculateFirstInvisiblePageIndexForward(view) : CalculateFirstInvisiblePageIndexBackward(view));
  // The bound lies one past the last page to generate: the page count going down, -1 going up.
  generator.SetFirstInvalidPageIndex(down ? view.GetPages().GetCount() : -1);
  std::optional<int32_t> origin;
  while (TdxReference<TdxPageViewInfoRow> row = generator.GenerateNextRow()) {
    // The top of the first generated row is the zero point for the shift below, so the generator
    // may start at any coordinate.
    if (!origin) origin = row->Bounds().Top;
    for (int32_t i = 0; i < row->GetCount(); ++i) {
      TdxPageViewInfo* pageViewInfo = row->GetItem(i);
      if (pageViewInfo->Page() != FCurrentPage.Get()) continue;
      // Below the last row as generated; above the first one with the generated order reversed.
      const int32_t delta = down ? screenRows.Last()->Bounds().Bottom - *origin
                                 : screenRows.First()->Bounds().Top - row->Bounds().Bottom + *origin - row->Bounds().Top;
      // Upward, rows generated at 0 to 300 and 300 to 600 with the first screen row at 100 must
      // end up stacked above it: the second shifts by 100 - 600 + 0 - 300 = -800 and lands at -500
      // to -200.
      pageViewInfo->SetBounds(OffsetVertically(pageViewInfo->Bounds(), delta));
      // The client bounds must follow the move, as the caller maps the caret's row through this
      // page view info.
      view.PageViewInfoGenerator().UpdatePageClientBounds(*pageViewInfo);
      return TdxReference<TdxPageViewInfo>(pageViewInfo);
    }
  }
  return {};
}

// The target bounds must be computed before the offset: for the document edges, the first step
// also chooses the alignment that the second one reads.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CalculatePhysicalOffsetForCaretPositionRowVisibilityCore(
    TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) {
  TzaDiveDizuView& view = *GetActiveView();
  const TdxRect physical = view.CreatePhysicalRectangle(APageViewInfo, CalculateTargetRowLogicalBounds(APageViewInfo, ARow));
  return CalculatePhysicalOffsetForRowBoundsVisibility(view.GetBounds(), physical);
}

// Cuts off what hangs below the page: on a page 1100 high, a row at 900 to 1150 becomes 900 to
// 1100. Both are measured from the page's top.
TdxRect TdxEnsureCaretVisibleVerticallyCommand::ValidateRowBounds(const TdxPage& APage, const TdxRect& ABounds) const {
  return TdxRect{ABounds.Left, ABounds.Top, ABounds.Right, std::min(ABounds.Bottom, APage.Bounds().Height())};
}

TdxRect TdxEnsureCaretVisibleVerticallyCommand::CalculateTargetRowLogicalBounds(TdxPageViewInfo& APageViewInfo,
                                                                               const TdxCurrentRowInfo& ARow) {
  return ValidateRowBounds(*APageViewInfo.Page(), ARow.BoundsRelativeToPage);
}

// The smallest scroll that brings the row to the nearer edge, negative for up. In a view of 0 to
// 600, a row at -30 to -10 gives -30 and one at 640 to 660 gives 60.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CalculatePhysicalOffsetForRowBoundsVisibility(const TdxRect& AViewBounds,
                                                                                           const TdxRect& ARowBounds) {
  if (ContainsVertically(AViewBounds, ARowBounds)) return 0;
  if (ARowBounds.Top < AViewBounds.Top) return ARowBounds.Top - AViewBounds.Top;
  return ARowBounds.Bottom - AViewBounds.Bottom;
}

// AValue is the row's distance from the view's top, the result the further scroll that brings it
// to the relative position. With 580 free and 0.5 the row belongs at 290, so from 400 it scrolls
// by 110. It is 0 when no relative position is set or the row fills the view.
int32_t TdxEnsureCaretVisibleVerticallyCommand::CalculateOffsetToVisibleArea(int32_t AValue) const {
  if (FRelativeCaretPosition < 0) return 0;
  const int32_t freeHeight = GetActiveView()->GetBounds().Height() - CurrentRowPhysicalHeight();
  if (freeHeight <= 0) return 0;
  return AValue - static_cast<int32_t>(std::nearbyint(freeHeight * FRelativeCaretPosition));
}

// For a row already in view: its present distance from the view's top is the starting point, and
// nothing happens if it is in place.
void TdxEnsureCaretVisibleVerticallyCommand::ScrollToSetRelativeCaretPosition() {
  if (!FCurrentPageViewInfo) return;
  TzaDiveDizuView& view = *GetActiveView();
  const TdxRect row = view.CreatePhysicalRectangle(*FCurrentPageViewInfo, FCurrentRow.BoundsRelativeToPage);
  const int32_t offset = CalculateOffsetToVisibleArea(row.Top - view.GetBounds().Top);
  if (offset == 0) return;
  view.UpdateVerticalScrollBar();
  ScrollVerticallyByPhysicalOffset(offset);
}

void TdxEnsureCaretVisibleVerticallyCommand::ScrollToAlreadyFormattedContentCore(int32_t ARowTop) {
  TzaDiveDizuView& view = *GetActiveView();
  // The reset comes before the anchor is changed and the generation after it, since the new pages
  // are built from the anchor.
  view.ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
  if (FCurrentPageViewInfo) {
    TdxFirstPageOffsetFirstPageAnchor& anchor = view.PageViewInfoGenerator().FirstPageOffsetAnchor();
    const int32_t rowTop = view.CreatePhysicalPoint(*FCurrentPageViewInfo, TdxPoint{0, ARowTop}).Y;
    anchor.SetPageIndex(FCurrentPage->PageIndex());
    // A target above the start of the anchor page is held at 0. With no relative position set, the
    // correction is 0 and the anchor keeps its offset.
    anchor.SetVerticalOffset(std::max(0, anchor.VerticalOffset() + CalculateOffsetToVisibleArea(rowTop)));
  }
  view.GeneratePages();
}

void TdxEnsureCaretVisibleVerticallyCommand::ScrollVerticallyByPhysicalOffset(int32_t AOffset) {
  if (AOffset == 0) return;
  TdxScrollVerticallyByPhysicalOffsetEnsurePageGenerationCommand command(DiveDizuControl());
  command.SetPhysicalOffset(AOffset);
  command.Execute();
}

// ---- TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand ----

TdxRect TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand::CalculateFirstRowBounds(const TdxPage& APage) const {
  std::optional<TdxRect> result;
  const TdxPageArea* area = APage.Areas().First();
  if (!area) return {};
  for (int32_t i = 0; i < area->Columns().GetCount(); ++i) {
    const TdxRowCollection& rows = area->Columns().GetItem(i)->GetRows();
    if (rows.IsEmpty()) continue;
    const TdxRect bounds = rows.First()->Bounds();
    if (!result || bounds.Top < result->Top) result = bounds;
  }
  return result ? ValidateRowBounds(APage, *result) : TdxRect{};
}

// Shows the page from its first row when that lies above the target, even with the extra room
// added. With the first row at 100, a target at 400 and room of 50, 100 is above 350 and the first
// row is taken; a target at 100 becomes 50 and stays.
TdxRect TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand::CalculateTargetRowLogicalBounds(
    TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) {
  const TdxPage& page = *APageViewInfo.Page();
  TdxRect row = ValidateRowBounds(page, ARow.BoundsRelativeToPage);
  const int32_t room = static_cast<int32_t>(std::nearbyint(GetActiveView()->GetScaleFactor() * FPhysicalOffsetAboveTargetRow));
  row.Top = std::max(0, row.Top - room);
  const TdxRect first = CalculateFirstRowBounds(page);
  return first.Top < row.Top ? first : row;
}

int32_t TdxEnsureCaretVisibleVerticallyForMovePrevNextPageCommand::CalculatePhysicalOffsetForRowBoundsVisibility(
    const TdxRect& AViewBounds, const TdxRect& ARowBounds) {
  // Aligns with the view's top in both directions: in a view of 0 to 600, bounds at 640 to 660
  // give 640, not 60.
  return ContainsVertically(AViewBounds, ARowBounds) ? 0 : ARowBounds.Top - AViewBounds.Top;
}

// ---- TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand ----

bool TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::IsCaretVisible() {
  // The base test runs first because it stores the page view info and row used below. A visible
  // row is not enough here: the whole target around it must need no scrolling.
  if (!TdxEnsureCaretVisibleVerticallyCommand::IsCaretVisible()) return false;
  TdxPageViewInfo* page = CurrentPageViewInfo();
  return page && CalculatePhysicalOffsetForCaretPositionRowVisibilityCore(*page, CurrentRow()) == 0;
}

int32_t TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::CalculatePhysicalOffsetForRowBoundsVisibility(
    const TdxRect& AViewBounds, const TdxRect& ARowBounds) {
  // Reads the alignment that Target recorded for these same bounds; without it, the nearest edge
  // decides as usual.
  if (FAlignWithViewTop && !ContainsVertically(AViewBounds, ARowBounds)) return ARowBounds.Top - AViewBounds.Top;
  return TdxEnsureCaretVisibleVerticallyCommand::CalculatePhysicalOffsetForRowBoundsVisibility(AViewBounds, ARowBounds);
}

// Compares heights on screen, so the outcome changes with the zoom.
bool TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::FitsInView(TdxPageViewInfo& APageViewInfo,
                                                                      const TdxRect& ALogicalBounds) const {
  TzaDiveDizuView& view = *GetActiveView();
  return view.CreatePhysicalRectangle(APageViewInfo, ALogicalBounds).Height() <= view.GetBounds().Height();
}

// Passes the bounds through unchanged and records how to align them, so that both are chosen in
// one expression.
TdxRect TdxEnsureCaretVisibleVerticallyForDocumentEdgeCommand::Target(const TdxRect& ALogicalBounds,
                                                                       bool AAlignWithViewTop) {
  FAlignWithViewTop = AAlignWithViewTop;
  return ALogicalBounds;
}

// ---- TdxEnsureCaretVisibleVerticallyForDocumentStartCommand ----

// From the top of the room the page takes, the gap above it included, as an opened document shows.
TdxRect TdxEnsureCaretVisibleVerticallyForDocumentStartCommand::CalculateTargetRowLogicalBounds(
    TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) {
  const TdxRect row = ValidateRowBounds(*APageViewInfo.Page(), ARow.BoundsRelativeToPage);
  // A gap above the page shows up as a negative logical top: with -40 and a row at 100 to 130, the
  // target runs from -40 to 130. The minimum keeps the page's own top included.
  const int32_t top = std::min(0, GetActiveView()->CreateLogicalRectangle(APageViewInfo, APageViewInfo.Bounds()).Top);
  const TdxRect fromPageTop{row.Left, top, row.Right, row.Bottom};
  // If the view cannot hold everything down to the row, the row alone is the target, so that the
  // caret still comes into view.
  return FitsInView(APageViewInfo, fromPageTop) ? Target(fromPageTop, true) : Target(row, false);
}

// ---- TdxEnsureCaretVisibleVerticallyForDocumentEndCommand ----

TdxRect TdxEnsureCaretVisibleVerticallyForDocumentEndCommand::CalculateTargetRowLogicalBounds(
    TdxPageViewInfo& APageViewInfo, const TdxCurrentRowInfo& ARow) {
  // Tries three targets in turn: from the row down to the page's end, from the page's top down to
  // the row, and the row alone.
  const TdxRect row = ValidateRowBounds(*APageViewInfo.Page(), ARow.BoundsRelativeToPage);
  const TdxRect rest{row.Left, row.Top, row.Right, APageViewInfo.Page()->Bounds().Height()};
  // Aligning to the nearest edge brings the page's end to the bottom of the view when coming from
  // above. On a page 1100 high, a row at 1000 to 1020 gives a target of 1000 to 1100.
  if (FitsInView(APageViewInfo, rest)) return Target(rest, false);
  const TdxRect fromPageTop{row.Left, 0, row.Right, row.Bottom};
  // Serves a last row high on a tall page: at scale 1 in a view of 600, a row at 100 to 120 leaves
  // 1000 below it, too much, but 0 to 120 fits and is aligned with the view's top.
  return FitsInView(APageViewInfo, fromPageTop) ? Target(fromPageTop, true) : Target(row, false);
}
