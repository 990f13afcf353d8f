/*
 * Moves the visible part of the view over the laid out pages and keeps the scroll bars in step.
 * Vertical scrolling generates the visible pages again with formatting suspended, while horizontal
 * scrolling only changes the left offset of the page generator. Both then ask the control for a
 * redraw that refreshes the transforms. The rest chooses a horizontal position that shows the text
 * when the pages are wider than the view, and passes scroll bar work on to the two scroll
 * controllers.
 */
#include "view/zaDiveDizu.View.Core.View.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- scrolling ------------------------------------------------------------------

int64_t TzaDiveDizuView::GetPhysicalLeftInvisibleWidth() const {
  // Without a horizontal controller nothing counts as scrolled away, so the coordinate transforms
  // that read this value still work.
  return FHorizontalScrollController ? FHorizontalScrollController->GetPhysicalLeftInvisibleWidth() : 0;
}

IdxOfficeScrollbar* TzaDiveDizuView::GetHorizontalScrollBar() const {
  // The inner control may be absent, and then there is no scroll bar to give out.
  IdxInnerControl* inner = FControl.GetInnerControl();
  return inner ? inner->GetHorizontalScrollBar() : nullptr;
}

IdxOfficeScrollbar* TzaDiveDizuView::GetVerticalScrollBar() const {
  IdxInnerControl* inner = FControl.GetInnerControl();
  return inner ? inner->GetVerticalScrollBar() : nullptr;
}

std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> TzaDiveDizuView::CreatePlatformSpecificScrollBarAdapter() const {
  return FControl.CreatePlatformSpecificScrollBarAdapter();
}

bool TzaDiveDizuView::IsActiveView() const {
  IdxInnerControl* inner = FControl.GetInnerControl();
  // Compares addresses: only the very object the inner control holds as its active view answers
  // true, and without an inner control none does.
  return inner && inner->GetActiveView() == this;
}

const TdxDocumentLayoutUnitConverter& TzaDiveDizuView::GetLayoutUnitConverter() const {
  return DocumentModel().LayoutUnitConverter();
}

void TzaDiveDizuView::OnVerticalScroll() {
  // The order matters: the pages are reset for the running height strategy, then the new height is
  // set, and only then are pages generated, since generation starts from that height.
  WithFormattingSuspended([this] {
    ResetPages(TdxPageGenerationStrategyType::RunningHeight);
    FPageViewInfoGenerator->SetTopInvisibleHeight(FVerticalScrollController->GetTopInvisibleHeight());
    GeneratePages();
  });
  FControl.RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction::Transforms);
}

void TzaDiveDizuView::OnHorizontalScroll() {
  FPageViewInfoGenerator->SetLeftInvisibleWidth(FHorizontalScrollController->GetLeftInvisibleWidth());
  FControl.RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction::Transforms);
}

void TzaDiveDizuView::ScrollToPage(int32_t APageIndex) {
  // Two passes: the first places the page at the top through its index and an offset of 0, the
  // second generates again by running height, the strategy OnVerticalScroll also works with. The
  // anchor has to be set before the first GeneratePages call.
  WithFormattingSuspended([&] {
    ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
    FPageViewInfoGenerator->FirstPageOffsetAnchor().SetPageIndex(APageIndex);
    FPageViewInfoGenerator->FirstPageOffsetAnchor().SetVerticalOffset(0);
    GeneratePages();
    ResetPages(TdxPageGenerationStrategyType::RunningHeight);
    GeneratePages();
  });
  // Comes after the page generation, so that the scroll bar shows the new place.
  UpdateVerticalScrollBar();
  FControl.RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction::Transforms);
}

void TzaDiveDizuView::SetOptimalHorizontalScrollbarPosition() {
  InDocumentModelUpdate([this] { SetOptimalHorizontalScrollbarPositionCore(); });
  // Inside an outer update the repaint waits for its end.
  if (DocumentModel().GetIsUpdateLocked())
    MainPieceTable().ApplyChangesCore(TdxDocumentModelChangeActions{TdxDocumentModelChangeAction::Redraw}, 0,
                                      std::numeric_limits<int32_t>::max());
}

void TzaDiveDizuView::SetOptimalHorizontalScrollbarPositionCore() {
  // Stays 0 when the whole width is visible or no page can be chosen, which also undoes an earlier
  // scroll. A negative proposal is raised to 0 as well.
  int64_t position = 0;
  if (FPageViewInfoGenerator->VisibleWidth() < FPageViewInfoGenerator->TotalWidth())
    if (TdxPageViewInfo* pageViewInfo = ChoosePageViewInfoForOptimalHorizontalScrollbarPosition())
      position = std::max(0, CalculateOptimalHorizontalScrollbarPosition(*pageViewInfo));
  FPageViewInfoGenerator->SetLeftInvisibleWidth(position);
  UpdateHorizontalScrollBar();
}

TdxPageViewInfo* TzaDiveDizuView::ChoosePageViewInfoForOptimalHorizontalScrollbarPosition() const {
  const TdxPageViewInfoRowCollection& rows = FPageViewInfoGenerator->ActiveGenerator().PageRows();
  // Without a page in the first row there is nothing to align to, and the caller keeps position 0.
  if (rows.GetCount() == 0 || rows.GetItem(0)->GetCount() == 0) return nullptr;
  const float scale = GetScaleFactor();
  TdxPageViewInfo* result = nullptr;
  double best = 0;
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    TdxPageViewInfo* first = rows.GetItem(i)->First();
    if (!first) continue;
    // The left edge of the page's client area in view units: a page at 10 with a client left of 50
    // gives 110 at scale 2. The first page with the largest edge wins, so a later equal one does
    // not replace it.
    const double edge = first->Bounds().Left + first->Page()->ClientBounds().Left * scale;
    if (!result || edge > best) {
      result = first;
      best = edge;
    }
  }
  return result;
}

int32_t TzaDiveDizuView::CalculateOptimalHorizontalScrollbarPosition(const TdxPageViewInfo& APageViewInfo) const {
  // The view's width is brought to logical units, because the page sizes below are unscaled.
  const int32_t width = static_cast<int32_t>(std::lround(FBounds.Width() / GetScaleFactor()));
  const int32_t gap = FPageViewInfoGenerator->GetHorizontalPageGap();
  const int32_t halfGap = gap / 2;
  const TdxPage& page = *APageViewInfo.Page();
  const int32_t pageWidth = page.Bounds().Width();
  const int32_t offset = GetFixedLeftTextBorderOffset();
  // Four cases, from roomy to narrow, for a width of 800, a gap of 20 and an offset of 10. A page
  // of 700 fits with its gap and gives 0. A page of 790 fits only without it and gives (810 - 800)
  // / 2 - 10 = -5, which the caller raises to 0. A page of 900 starting at 0 with a client left of
  // 120 needs 900 - 120 + 10 = 790, so its right end is shown: 920 - 800 - 10 = 110. With a client
  // left of 100 it needs 810, so the client's left edge is shown: 10 + 100 - 10 = 100.
  if (gap + pageWidth < width) return 0;
  if (pageWidth < width) return static_cast<int32_t>((gap + pageWidth - width) / 2.0 - offset);
  if (page.Bounds().Right - page.ClientBounds().Left + halfGap < width) return gap + pageWidth - width - offset;
  return halfGap + page.ClientBounds().Left - offset;
}

// The scroll bar methods from here on use the controllers directly, so both must have been created
// before any of them is called.
void TzaDiveDizuView::UpdateVerticalScrollBar() { FVerticalScrollController->UpdateScrollBar(); }

void TzaDiveDizuView::UpdateHorizontalScrollBar() { FHorizontalScrollController->UpdateScrollBar(); }

void TzaDiveDizuView::EnsureVerticalScrollBarSynchronized() { FVerticalScrollController->SynchronizeScrollbar(); }

void TzaDiveDizuView::ActivateScrollBars() {
  FHorizontalScrollController->Activate();
  FVerticalScrollController->Activate();
}

void TzaDiveDizuView::DeactivateScrollBars() {
  FHorizontalScrollController->Deactivate();
  FVerticalScrollController->Deactivate();
}
