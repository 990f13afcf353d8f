/*
 * Runs a document view over a layout it owns: the formatting controller lays pages out, a
 * generator turns them into page view infos, and the caret, selection and scroll bars follow those
 * infos. Zoom and resize reset the infos, apply the new value and generate them again, while the
 * formatter or the model is held. The controller's page events feed pages in as they are laid out,
 * and scroll bar updates from them are handed to the UI thread. Initialize has to run first,
 * because other methods dereference the members it creates without a check, and Activate and
 * Deactivate bracket the page events.
 */
#include "view/zaDiveDizu.View.Core.View.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ---- TzaDiveDizuControlPadding ----------------------------------------------------

void TzaDiveDizuControlPadding::SetAll(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
  // Equal values return before the event, and a real change stores the four sides first, so a
  // listener gets one call and sees the complete new padding.
  if (FLeft == ALeft && FTop == ATop && FRight == ARight && FBottom == ABottom) return;
  FLeft = ALeft;
  FTop = ATop;
  FRight = ARight;
  FBottom = ABottom;
  FOnChanged.Invoke();
}

// ---- construction ---------------------------------------------------------------

TzaDiveDizuView::TzaDiveDizuView(IzaDiveDizuControl& AControl) : FControl(AControl) {}

// Handlers that capture this come off first, so neither the options nor the controller can call
// into a view that is half torn down. The controller is dereferenced unchecked, so Initialize must
// have run.
TzaDiveDizuView::~TzaDiveDizuView() {
  UnsubscribeLayoutOptionsEvents();
  FFormattingController->OnResetSecondaryFormattingForPage().Remove(FResetSecondaryToken);
  // The caret and the page view infos hold layout objects: they go before the layout.
  FCaretPosition.reset();
  FSelectionLayout.reset();
  FPageViewInfoGenerator.reset();
  FViewInfo.reset();
  FHorizontalScrollController.reset();
  FVerticalScrollController.reset();
  // FDocumentLayout is not reset here. It goes with the remaining members after this body, when
  // the objects above that refer to it are gone.
  FFormattingController.reset();
}

// Second stage of construction, with an order that carries dependencies: the view info takes a
// reference to the layout, so the layout is made first, and the handlers are added last, when the
// members they reach exist. The token from the controller is kept for the destructor.
void TzaDiveDizuView::Initialize() {
  FAllowDisplayLineNumbers = false;
  FDocumentLayout = CreateDocumentLayout(DocumentModel(), FControl.GetInnerControl());
  FFormattingController = CreateDocumentFormattingController();
  FVerticalScrollController = FControl.CreateDiveDizuViewVerticalScrollController(this);
  FHorizontalScrollController = FControl.CreateDiveDizuViewHorizontalScrollController(this);
  FViewInfo = std::make_unique<TzaDiveDizuViewInfo>(*FDocumentLayout);
  FPageViewInfoGenerator = CreatePageViewInfoGenerator();
  FSelectionLayout = CreateSelectionLayout();
  FCaretPosition = CreateCaretPosition();
  FResetSecondaryToken = FFormattingController->OnResetSecondaryFormattingForPage().Add(
      [this](const TdxResetSecondaryFormattingForPageArgs& AArgs) {
        OnResetSecondaryFormattingForPage(*AArgs.Page, AArgs.PageIndex);
      });
  FPadding.OnChanged().Add([this] { OnViewPaddingChanged(); });
  SubscribeLayoutOptionsEvents();
}

std::unique_ptr<TdxDocumentLayout> TzaDiveDizuView::CreateDocumentLayout(TdxDocumentModel& ADocumentModel,
                                                                         IdxBoxMeasurerProvider* AMeasurerProvider) {
  return std::make_unique<TdxDocumentLayout>(&ADocumentModel, AMeasurerProvider);
}

// The class is chosen from the story that is active at the time of the call. The object does not
// change class later, so a switch of the active story has to build a new one, as
// OnActivePieceTableChanged does for this and for the caret.
std::unique_ptr<TdxSelectionLayout> TzaDiveDizuView::CreateSelectionLayout() {
  if (ActivePieceTable().GetIsTextBox()) return std::make_unique<TdxTextBoxSelectionLayout>(*this, 0);
  return std::make_unique<TdxSelectionLayout>(*this, 0);
}

void TzaDiveDizuView::AddHotZone(std::unique_ptr<TdxHotZone> AHotZone) { FSelectionLayout->AddHotZone(std::move(AHotZone)); }

std::unique_ptr<TdxCaretPosition> TzaDiveDizuView::CreateCaretPosition() {
  if (ActivePieceTable().GetIsTextBox()) return std::make_unique<TdxTextBoxCaretPosition>(*this, 0);
  return std::make_unique<TdxCaretPosition>(*this, 0);
}

TdxDocumentModel& TzaDiveDizuView::DocumentModel() const { return *FControl.GetDocumentModel(); }

IdxBatchUpdatable& TzaDiveDizuView::DocumentModelUpdates() const { return DocumentModel(); }

TdxCustomDocumentModel* TzaDiveDizuView::GetDocumentModel() const { return FControl.GetDocumentModel(); }

TdxPieceTable& TzaDiveDizuView::MainPieceTable() const { return *DocumentModel().GetPieceTable(); }

TdxPieceTable& TzaDiveDizuView::ActivePieceTable() const { return *DocumentModel().GetActivePieceTable(); }

// Gives the formatter only while this view is the active one and the formatter works on this
// view's own controller, otherwise null. Callers take null as nothing to notify or wait for. The
// answer can change with the active view, so it is asked for at each use and not stored.
TdxBackgroundFormatter* TzaDiveDizuView::Formatter() const {
  IdxInnerControl* inner = FControl.GetInnerControl();
  if (!inner || inner->GetActiveView() != this) return nullptr;
  TdxBackgroundFormatter* formatter = inner->GetFormatter();
  return formatter && &formatter->Controller() == FFormattingController.get() ? formatter : nullptr;
}

TdxDocumentModelPosition TzaDiveDizuView::MainStart() const {
  return TdxDocumentModelPosition::FromParagraphStart(&MainPieceTable(), 0);
}

TdxDocumentModelPosition TzaDiveDizuView::MainEnd() const {
  TdxPieceTable& story = MainPieceTable();
  // The last paragraph is at count - 1, so the story must hold at least one paragraph.
  return TdxDocumentModelPosition::FromParagraphEnd(&story, story.GetParagraphs()->GetCount() - 1);
}

// ---- activation -----------------------------------------------------------------

void TzaDiveDizuView::Activate(const TdxRect& AViewBounds) {
  // Positions kept from an earlier activation may refer to pages that the resets below discard, so
  // they are dropped first.
  FCaretPosition->Invalidate();
  FCaretPosition->InvalidatePageViewInfo();
  FSelectionLayout->Invalidate();
  // This strategy holds until PerformResize, further down, resets the pages again with
  // FirstPageOffset.
  ResetPages(TdxPageGenerationStrategyType::RunningHeight);
  FFormattingController->Reset(false);
  ActivateScrollBars();
  // The handlers go in before the resize and the change notice, so that pages formatted because of
  // those two reach this view.
  SubscribeDocumentLayoutEvents();
  SubscribePageFormattingComplete();
  PerformResize(AViewBounds);
  ApplyChanges(MainPieceTable());
  UpdateSecondaryRange(MainStart(), MainEnd(), TdxDocumentLayoutResetType::AllPrimaryLayout);
}

// Undoes the steps of Activate in reverse order. The layout option handlers and the one for
// secondary resets stay in place, as Initialize added them for the life of the view.
void TzaDiveDizuView::Deactivate() {
  UnsubscribePageFormattingComplete();
  UnsubscribeDocumentLayoutEvents();
  DeactivateScrollBars();
}

// The suspension has no matching resume here, so the count stays one higher and later balanced
// pairs of SuspendFormatting and ResumeFormatting do not bring it back to zero.
void TzaDiveDizuView::StopFormatting() {
  SuspendFormatting();
  UnsubscribePageFormattingComplete();
  UnsubscribeLayoutOptionsEvents();
}

// ---- layout options -------------------------------------------------------------

namespace {

// The order of the groups is part of the contract: tokens are stored by index, so subscribing and
// unsubscribing have to walk the same sequence.
std::array<TzaDiveDizuNotificationOptions*, 3> ViewLayoutOptions(TzaDiveDizuLayoutOptions& AOptions) {
  return {&AOptions.DraftView(), &AOptions.SimpleView(), &AOptions.PrintLayoutView()};
}

}  // namespace

void TzaDiveDizuView::SubscribeLayoutOptionsEvents() {
  const auto groups = ViewLayoutOptions(DocumentModel().LayoutOptions());
  for (size_t i = 0; i < groups.size(); ++i)
    FLayoutOptionsTokens[i] = groups[i]->Changed().Add(
        [this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
          LayoutOptionsChanged(AArgs);
        });
}

void TzaDiveDizuView::UnsubscribeLayoutOptionsEvents() {
  TdxDocumentModel* model = FControl.GetDocumentModel();
  // Without a model there are no option groups to detach from, and the tokens are left as they
  // are.
  if (!model) return;
  const auto groups = ViewLayoutOptions(model->LayoutOptions());
  for (size_t i = 0; i < groups.size(); ++i) {
    groups[i]->Changed().Remove(FLayoutOptionsTokens[i]);
    FLayoutOptionsTokens[i] = 0;
  }
}

// The rows controller takes the view's own value while the worker is held, then the
// layout starts over: the worker may already have laid pages out with the old value.
void TzaDiveDizuView::LayoutOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  // One option action matters to this handler; a change that does not contain it costs no new
  // layout.
  if (!AArgs.Actions().Contains(TzaDiveDizuOptionsAction::MatchHorizontalTableIndentsToTextEdge)) return;
  InDocumentModelUpdate([this] {
    WithFormattingSuspended([this] {
      FFormattingController->RowsController().SetMatchHorizontalTableIndentsToTextEdge(
          GetMatchHorizontalTableIndentsToTextEdge());
    });
    // Comes after the worker has been released but still inside the outer model update, in which
    // the update that ApplyChanges opens is nested.
    ApplyChanges(MainPieceTable());
  });
}

void TzaDiveDizuView::SubscribePageFormattingComplete() {
  // Removing the old handlers first makes a repeated call replace them, so a page is not processed
  // twice.
  UnsubscribePageFormattingComplete();
  FPageFormattingStartedToken = FFormattingController->OnPageFormattingStarted().Add(
      [this](const TdxPageFormattingCompleteEventArgs& AArgs) { OnPageFormattingStarted(*AArgs.Page); });
  FPageFormattingCompleteToken = FFormattingController->OnPageFormattingComplete().Add(
      [this](const TdxPageFormattingCompleteEventArgs& AArgs) {
        OnPageFormattingComplete(*AArgs.Page, AArgs.DocumentFormattingComplete);
      });
}

void TzaDiveDizuView::UnsubscribePageFormattingComplete() {
  FFormattingController->OnPageFormattingStarted().Remove(FPageFormattingStartedToken);
  FFormattingController->OnPageFormattingComplete().Remove(FPageFormattingCompleteToken);
  FPageFormattingStartedToken = FPageFormattingCompleteToken = 0;
}

void TzaDiveDizuView::SubscribeDocumentLayoutEvents() {
  UnsubscribeDocumentLayoutEvents();
  // The pair of events holds the worker while the layout builds a detail row. Both go through the
  // suspend counter, so they can occur inside a suspension that is already in force.
  FBeforeCreateDetailRowToken = FDocumentLayout->OnBeforeCreateDetailRow().Add([this](void*) { SuspendFormatting(); });
  FAfterCreateDetailRowToken = FDocumentLayout->OnAfterCreateDetailRow().Add([this](void*) { ResumeFormatting(); });
}

void TzaDiveDizuView::UnsubscribeDocumentLayoutEvents() {
  FDocumentLayout->OnBeforeCreateDetailRow().Remove(FBeforeCreateDetailRowToken);
  FDocumentLayout->OnAfterCreateDetailRow().Remove(FAfterCreateDetailRowToken);
  FBeforeCreateDetailRowToken = FAfterCreateDetailRowToken = 0;
}

void TzaDiveDizuView::ApplyChanges(TdxPieceTable& APieceTable) {
  using A = TdxDocumentModelChangeAction;
  // The range passed below runs from 0 to the largest int32_t, so it covers the story whatever its
  // length.
  const TdxDocumentModelChangeActions actions{A::ResetAllPrimaryLayout, A::ResetSecondaryLayout,
                                              A::ResetSelectionLayout, A::ForceResetHorizontalRuler,
                                              A::ForceResetVerticalRuler};
  InDocumentModelUpdate([&] { APieceTable.ApplyChangesCore(actions, 0, std::numeric_limits<int32_t>::max()); });
}

// Tests the widest reset first. The set sent by ApplyChanges contains both ResetAllPrimaryLayout
// and ResetSecondaryLayout and so gives AllPrimaryLayout, while ResetSecondaryLayout alone gives
// PrimaryLayoutFormPosition, the type for which CalculateResetFromPosition moves the start back.
TdxDocumentLayoutResetType TzaDiveDizuView::CalculateDocumentLayoutResetType(
    const TdxDocumentModelChangeActions& AChanges) const {
  using A = TdxDocumentModelChangeAction;
  if (AChanges.Contains(A::ResetAllPrimaryLayout)) return TdxDocumentLayoutResetType::AllPrimaryLayout;
  if (AChanges.Contains(A::ResetPrimaryLayout) || AChanges.Contains(A::ResetSecondaryLayout))
    return TdxDocumentLayoutResetType::PrimaryLayoutFormPosition;
  return TdxDocumentLayoutResetType::None;
}

void TzaDiveDizuView::UpdateSecondaryRange(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo,
                                           TdxDocumentLayoutResetType AResetType) {
  // The secondary range is updated before the change notice, so it is in place when the notice
  // arrives. Without a formatter nothing is recorded for later.
  TdxBackgroundFormatter* formatter = Formatter();
  if (!formatter) return;
  formatter->UpdateSecondaryPositions(AFrom, ATo);
  formatter->NotifyDocumentChanged(AFrom, ATo, AResetType);
}

// ---- zoom -----------------------------------------------------------------------

float TzaDiveDizuView::GetScaleFactor() const { return FZoomFactor * FControl.GetScaleFactor(); }

// The comparison uses the clamped value: with the factor already at MaxZoomFactor, a larger
// request clamps to the same number and raises no events. Listeners to the first event still see
// the old factor, listeners to the second one the new factor.
void TzaDiveDizuView::SetZoomFactor(float AValue) {
  const float value = std::clamp(AValue, MinZoomFactor, MaxZoomFactor);
  if (value == FZoomFactor) return;
  OnZoomFactorChanging();
  FZoomFactor = value;
  OnZoomFactorChanged();
}

// Works out a factor from the behavior options without reading the current one. The minimum is
// raised to at least 1, and a maximum equal to the default, within rounding, counts as no limit. A
// minimum of 0.5 gives 1.0, and a non-default maximum of 0.8 then brings it down to 0.8, so the
// maximum wins over the floor.
void TzaDiveDizuView::CorrectZoomFactor() {
  const TzaDiveDizuBehaviorOptions& behavior = DocumentModel().BehaviorOptions();
  float value = std::max(behavior.MinZoomFactor(), 1.0f);
  const float max = behavior.MaxZoomFactor();
  const float defaultMax = TzaDiveDizuBehaviorOptions::DefaultMaxZoomFactor;
  if (std::fabs(max - defaultMax) > defaultMax * std::numeric_limits<float>::epsilon()) value = std::min(value, max);
  SetZoomFactorCore(value);
}

void TzaDiveDizuView::OnZoomFactorChanging() { FOnZoomChanging.Invoke(this); }

void TzaDiveDizuView::OnZoomFactorChanged() {
  // The page infos are rebuilt before the event is raised, so a listener that reads them finds the
  // pages for the new factor.
  PerformZoomFactorChanged();
  FOnZoomChanged.Invoke(this);
  FControl.RedrawEnsureSecondaryFormattingComplete(TdxRefreshAction::Zoom);
  if (IdxInnerControl* inner = FControl.GetInnerControl()) inner->RaiseUpdateUI();
}

void TzaDiveDizuView::PerformZoomFactorChanged() {
  // The worker adds to the same page infos through OnPageFormattingComplete, so it is held from
  // the reset until the infos are generated again.
  WithFormattingSuspended([this] {
    ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
    OnZoomFactorChangedCore();
    GeneratePages();
  });
  if (IdxInnerControl* inner = FControl.GetInnerControl()) {
    // Nothing is painted between the two calls. They come after the suspended block, when the
    // worker can run again, and before the scroll bar step, which then works with the new pages.
    inner->BeginDocumentRendering();
    inner->EndDocumentRendering();
  }
  SetOptimalHorizontalScrollbarPosition();
}

// ---- appearance -----------------------------------------------------------------

void TzaDiveDizuView::SetBackColor(TdxAlphaColor AValue) {
  if (FBackColor == AValue) return;
  FBackColor = AValue;
  FOnBackColorChanged.Invoke(this);
}

void TzaDiveDizuView::SetAllowDisplayLineNumbers(bool AValue) {
  if (FAllowDisplayLineNumbers == AValue) return;
  FAllowDisplayLineNumbers = AValue;
  FControl.Redraw(TdxRefreshAction::AllDocument);
}

// ---- page view infos ------------------------------------------------------------

void TzaDiveDizuView::ResetPages(TdxPageGenerationStrategyType AStrategy) {
  TzaDiveDizuViewPageViewInfoCollection& infos = FViewInfo->PageViewInfos();
  // The old range is recorded only while there are infos, so a second reset before GeneratePages
  // keeps it. With pages 2 to 4 shown and two resets in a row, the second finds the collection
  // empty and leaves 2 and 4 for the comparison.
  if (!infos.IsEmpty()) {
    FOldFirstPageIndex = infos.First()->Index();
    FOldLastPageIndex = infos.Last()->Index();
  }
  // The caret holds a page view info, so it has to let go of it before the collection is cleared.
  FCaretPosition->InvalidatePageViewInfo();
  FViewInfo->Clear();
  // With both flags down, the page events take pages into account again; while the first is set,
  // OnPageFormattingStarted returns at once.
  FPageViewInfoGenerationIsAboutToComplete = false;
  FPageViewInfoGenerationComplete = false;
  FPageViewInfoGenerator->Reset(AStrategy);
}

void TzaDiveDizuView::GeneratePages() {
  // Cleared here too, so that a call without a reset before it does not add the same pages a
  // second time.
  FViewInfo->Clear();
  // The generator may give no result, and then the completion flag keeps its earlier value.
  if (const auto result = FPageViewInfoGenerator->GeneratePages(FDocumentLayout->Pages()))
    FPageViewInfoGenerationComplete = *result == TdxProcessPageResult::VisiblePagesGenerationComplete;
  TzaDiveDizuViewPageViewInfoCollection& infos = FViewInfo->PageViewInfos();
  if (!infos.IsEmpty()) {
    // The widths are worked out before the scroll bars are updated, so that the bars are set from
    // the pages now shown.
    FPageViewInfoGenerator->CalculateWidthParameters();
    UpdateVerticalScrollBar();
    UpdateHorizontalScrollBar();
    const TdxPieceTable& story = MainPieceTable();
    // Narrows the secondary range to the pages on view, from the start of the first to the end of
    // the last.
    UpdateSecondaryRange(infos.First()->Page()->GetFirstPosition(story), infos.Last()->Page()->GetLastPosition(story),
                         TdxDocumentLayoutResetType::SecondaryLayout);
    // Compares with the range that ResetPages recorded: going from pages 2 to 4 to pages 2 to 5
    // raises the event, while 2 to 4 again does not. Without a reset before this call both old
    // indices are -1, and the event is raised.
    if (infos.First()->Index() != FOldFirstPageIndex || infos.Last()->Index() != FOldLastPageIndex)
      if (IdxInnerControl* inner = FControl.GetInnerControl()) inner->RaiseVisiblePagesChanged();
  }
  FOldFirstPageIndex = -1;
  FOldLastPageIndex = -1;
}

// The queued call carries the plain view pointer, so the view has to outlive it. The method takes
// no arguments and reads the state of the view when it runs, not when it was queued.
void TzaDiveDizuView::QueueForUIThread(void (TzaDiveDizuView::*AMethod)()) {
  FControl.UpdateUIFromBackgroundThread([this, AMethod] { (this->*AMethod)(); });
}

void TzaDiveDizuView::OnPageFormattingStarted(TdxPage& APage) {
  // Once a page has been found to complete the visible ones, later pages are passed over until
  // ResetPages clears the flag.
  if (FPageViewInfoGenerationIsAboutToComplete) return;
  FPageViewInfoGenerationIsAboutToComplete =
      FPageViewInfoGenerator->PreProcessPage(APage, FDocumentLayout->Pages().GetCount() - 1) ==
      TdxProcessPageResult::VisiblePagesGenerationComplete;
}

void TzaDiveDizuView::OnPageFormattingComplete(TdxPage& APage, bool ADocumentFormattingComplete) {
  if (FControl.GetIsDestroying()) return;
  TzaDiveDizuViewPageViewInfoCollection& infos = FViewInfo->PageViewInfos();
  // The page is already the last one shown, so processing it again would add it twice. If it also
  // ends the document, the vertical scroll bar still needs its final synchronisation.
  if (!infos.IsEmpty() && infos.Last()->Page() == &APage) {
    if (ADocumentFormattingComplete) QueueForUIThread(&TzaDiveDizuView::EnsureVerticalScrollBarSynchronized);
    return;
  }
  // The earlier state is kept to detect the change: the width update and the end of the secondary
  // range below depend on this page being the one that flips the flag.
  const bool wasComplete = FPageViewInfoGenerationComplete;
  FPageViewInfoGenerationComplete =
      FPageViewInfoGenerator->ProcessPage(APage, FDocumentLayout->Pages().GetCount() - 1) ==
      TdxProcessPageResult::VisiblePagesGenerationComplete;
  if (wasComplete != FPageViewInfoGenerationComplete || ADocumentFormattingComplete) {
    FPageViewInfoGenerator->CalculateWidthParameters();
    QueueForUIThread(&TzaDiveDizuView::UpdateHorizontalScrollBar);
  }
  // Only the page that completes the visible ones ends the secondary range: pages laid out
  // beyond them would otherwise join it, and a paint would wait for the worker to give every
  // one of them its secondary pass; the paint gives its own pages theirs.
  if (FPageViewInfoGenerationComplete && !wasComplete)
    if (TdxBackgroundFormatter* formatter = Formatter()) {
      // The start of the range stays as it is and only its end moves, to the end of this page.
      formatter->UpdateSecondaryPositions(formatter->SecondaryLayoutStart(), APage.GetLastPosition(MainPieceTable()));
      formatter->ResetSecondaryLayout();
    }
  QueueForUIThread(&TzaDiveDizuView::UpdateVerticalScrollBar);
  if (ADocumentFormattingComplete) QueueForUIThread(&TzaDiveDizuView::EnsureVerticalScrollBarSynchronized);
}

// Raised on the worker when a page that shows the number of pages has to be formatted
// again (the count changed). The page on screen still shows the old number: one repaint
// per batch of resets formats the pages again and shows the new one, without waiting for
// whatever paints next.
void TzaDiveDizuView::OnResetSecondaryFormattingForPage(TdxPage& APage, int32_t APageIndex) {
  TdxBackgroundFormatter* formatter = Formatter();
  if (!formatter) return;
  // Read before the call below records this page. A negative value means that no reset is waiting
  // for a paint: of two resets for pages 3 and 5 between paints, the first asks for the repaint
  // and the second relies on it.
  const bool firstSincePaint = formatter->ResetSecondaryLayoutFromPage() < 0;
  formatter->ResetSecondaryFormattingForPage(APage, APageIndex);
  if (firstSincePaint) FControl.UpdateUIFromBackgroundThread([this] { FControl.Redraw(TdxRefreshAction::AllDocument); });
}

// ---- layout synchronisation -----------------------------------------------------

// The worker places pages with the gaps as it lays them out: they change while it waits.
void TzaDiveDizuView::UpdatePageGapsFromSkinMargins() {
  if (!FControl.GetUseSkinMargins()) return;
  const TdxDocumentLayoutUnitConverter& converter = GetLayoutUnitConverter();
  const float scale = GetScaleFactor();
  const float dpi = FControl.GetDpiX();
  // Dividing by the scale keeps the gap the same size on screen at different zooms: a margin of 41
  // layout units at scale 2 gives 20.5, rounded up to 21, which is drawn about 41 wide. Rounding
  // up keeps the gap from falling short of the skin margins.
  const auto gap = [&](int32_t APixels) { return static_cast<int32_t>(std::ceil(converter.PixelsToLayoutUnits(APixels, dpi) / scale)); };
  const int32_t baseGap = static_cast<int32_t>(std::ceil(converter.DocumentsToLayoutUnits(30) / scale));
  // Left and right margins are added together because the gap lies between two neighbouring pages;
  // the result does not go below the base gap.
  const int32_t horizontal = std::max(baseGap, gap(FControl.GetSkinLeftMargin() + FControl.GetSkinRightMargin()));
  const int32_t vertical = std::max(baseGap, gap(FControl.GetSkinTopMargin() + FControl.GetSkinBottomMargin()));
  // This runs at each start of rendering, so unchanged gaps return before the worker is held.
  if (horizontal == FPageViewInfoGenerator->GetHorizontalPageGap() &&
      vertical == FPageViewInfoGenerator->GetVerticalPageGap())
    return;
  WithFormattingSuspended([&] {
    FPageViewInfoGenerator->SetHorizontalPageGap(horizontal);
    FPageViewInfoGenerator->SetVerticalPageGap(vertical);
  });
}

// Brings the visible pages to a state that can be painted. A call has to be matched by
// EndDocumentRendering even when this method returns early, since the formatter has then already
// begun.
void TzaDiveDizuView::BeginDocumentRendering() {
  // Comes before the formatter begins rendering, so the pages it waits for are placed with the
  // current gaps.
  UpdatePageGapsFromSkinMargins();
  TdxBackgroundFormatter* formatter = Formatter();
  if (!formatter) return;
  // The predicate ignores the position it is given and tells the formatter whether the visible
  // pages are complete.
  formatter->BeginDocumentRendering([this](const TdxDocumentModelPosition&) { return FPageViewInfoGenerationComplete; });
  // In a nested call the formatter is already held, and the outer call takes care of the pages.
  if (formatter->GetAlreadySuspended()) return;
  // No page landed in the visible area, so the view falls back to the end of the document. The
  // anchor is set after the reset and before the generation that starts from it.
  if (FViewInfo->PageViewInfos().IsEmpty()) {
    ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
    ResetFirstPageOffsetAnchorToLastRow();
    GeneratePages();
  }
  TzaDiveDizuViewPageViewInfoCollection& infos = FViewInfo->PageViewInfos();
  for (int32_t i = 0; i < infos.GetCount(); ++i) {
    TdxPage& page = *infos.GetItem(i)->Page();
    // Pages whose secondary pass the worker has not finished get it here, on the calling thread.
    if (!page.SecondaryFormattingComplete()) formatter->PerformPageSecondaryFormatting(page);
  }
}

// The anchor takes the last page at the top of the last row laid out on it.
void TzaDiveDizuView::ResetFirstPageOffsetAnchorToLastRow() {
  // With three pages and the last row at 500, the anchor becomes page index 2 with offset 500. If
  // the last area or its last column has no rows, the offset stays 0, the top of that page.
  // Without pages the anchor is left alone.
  const TdxPageCollection& pages = FDocumentLayout->Pages();
  if (pages.GetCount() == 0) return;
  TdxPage& page = *pages.Last();
  int32_t offset = 0;
  if (!page.Areas().IsEmpty()) {
    const TdxColumnCollection& columns = page.Areas().Last()->Columns();
    if (!columns.IsEmpty() && !columns.Last()->GetRows().IsEmpty()) offset = columns.Last()->GetRows().Last()->Bounds().Top;
  }
  TdxFirstPageOffsetFirstPageAnchor& anchor = FPageViewInfoGenerator->FirstPageOffsetAnchor();
  anchor.SetPageIndex(pages.GetCount() - 1);
  anchor.SetVerticalOffset(offset);
}

void TzaDiveDizuView::EndDocumentRendering() {
  if (TdxBackgroundFormatter* formatter = Formatter()) formatter->EndDocumentRendering();
}

void TzaDiveDizuView::EnforceFormattingCompleteForVisibleArea() {
  // Skipped while the model is inside an update; the caller cannot count on formatted pages in
  // that case.
  if (DocumentModel().GetIsUpdateLocked()) return;
  BeginDocumentRendering();
  EndDocumentRendering();
}

void TzaDiveDizuView::EnsureFormattingCompleteForLogPosition(int32_t ALogPosition) {
  // Without a formatter this returns at once, so the layout may not have reached the position when
  // the call ends.
  if (TdxBackgroundFormatter* formatter = Formatter()) formatter->WaitForPrimaryLayoutReachesLogPosition(ALogPosition);
}

void TzaDiveDizuView::EnsureFormattingCompleteForPreferredPage(int32_t APageIndex) {
  if (TdxBackgroundFormatter* formatter = Formatter()) formatter->WaitForPrimaryLayoutReachesPreferredPage(APageIndex);
}

void TzaDiveDizuView::EnsureFormattingCompleteForSelection() {
  EnsureFormattingCompleteForLogPosition(DocumentModel().GetSelection()->GetNormalizedEnd());
}

void TzaDiveDizuView::EnsurePageSecondaryFormattingComplete(TdxPage& APage) {
  TdxBackgroundFormatter* formatter = Formatter();
  if (!formatter) return;
  // Laying the page out may replace it with a new one; the old one is read after.
  const TdxReference<TdxPage> kept(&APage);
  formatter->WaitForPageLayoutComplete(APage);
}

void TzaDiveDizuView::SuspendFormatting() {
  // Suspensions nest: counts 0 to 1 begin the update, 1 to 2 and back change the number alone, and
  // 1 to 0 ends it.
  if (FSuspendFormattingCount++ == 0)
    if (TdxBackgroundFormatter* formatter = Formatter()) formatter->BeginDocumentUpdate();
}

void TzaDiveDizuView::ResumeFormatting() {
  // Needs a matching SuspendFormatting before it. An extra call would take the count to -1, and
  // the next suspension would then not start at 0 and would not hold the formatter.
  if (--FSuspendFormattingCount == 0)
    if (TdxBackgroundFormatter* formatter = Formatter()) formatter->EndDocumentUpdate();
}

// ---- painting -------------------------------------------------------------------

std::unique_ptr<TzaDiveDizuViewPainter> TzaDiveDizuView::CreatePainter() {
  return std::make_unique<TzaDiveDizuViewPainter>(*this);
}

std::unique_ptr<TzaDiveDizuViewBackgroundPainter> TzaDiveDizuView::CreateBackgroundPainter() {
  return std::make_unique<TzaDiveDizuViewBackgroundPainter>(*this);
}

// ---- resize ---------------------------------------------------------------------

void TzaDiveDizuView::SetBounds(const TdxRect& AValue) {
  // The top left corner is kept and only the size is raised to the minimum, so a control of zero
  // size still gives the view an area to work with.
  FBounds = TdxRect::CreateSize(AValue.Left, AValue.Top, std::max(AValue.Width(), MinWidth),
                                std::max(AValue.Height(), MinHeight));
}

void TzaDiveDizuView::OnResize(const TdxRect& ABounds, bool, bool AEnsureOptimalHorizontalScrollbarPosition) {
  // The unnamed flag has no effect here. The rendering pair comes before the optional scroll step,
  // which then sees pages formatted for the new size.
  PerformResize(ABounds);
  if (IdxInnerControl* inner = FControl.GetInnerControl()) {
    inner->BeginDocumentRendering();
    inner->EndDocumentRendering();
  }
  if (AEnsureOptimalHorizontalScrollbarPosition) SetOptimalHorizontalScrollbarPosition();
}

void TzaDiveDizuView::PerformResize(const TdxRect& ABounds) {
  InDocumentModelUpdate([&] {
    // The bounds are stored before the reset and the generation, so both work with the new size.
    SetBounds(ABounds);
    ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
    OnResizeCore();
    GeneratePages();
  });
}

// ---- selection and caret --------------------------------------------------------

void TzaDiveDizuView::OnSelectionChanged() {
  // The caret is hidden while its old position is still known and shown again once the positions
  // have been dropped.
  HideCaret();
  FCaretPosition->Invalidate();
  FCaretPosition->InvalidateInputPosition();
  FSelectionLayout->Invalidate();
  ShowCaret();
}

void TzaDiveDizuView::UpdateCaretPosition() { FCaretPosition->Update(TdxDocumentLayoutDetailsLevel::Character); }

void TzaDiveDizuView::ShowCaret() { FControl.ShowCaret(); }

void TzaDiveDizuView::HideCaret() { FControl.HideCaret(); }

// Gives an empty rectangle when text is selected, when the caret's page has no view info, or when
// the layout gives no caret bounds. The update has to come first, as the page view info and the
// bounds are read from its result.
TdxRect TzaDiveDizuView::GetCursorBounds() {
  if (DocumentModel().GetSelection()->GetLength() != 0) return {};
  FCaretPosition->Update(TdxDocumentLayoutDetailsLevel::Character);
  TdxPageViewInfo* pageViewInfo = FCaretPosition->PageViewInfo();
  if (!pageViewInfo || !FCaretPosition->HasCaretBounds()) return {};
  return CreatePhysicalRectangle(*pageViewInfo, FCaretPosition->CalculateCaretBounds());
}

void TzaDiveDizuView::ProcessSelectionChanges(const TdxDocumentModelChangeActions& AChangeActions) {
  FCaretPosition->Invalidate();
  // Unlike OnSelectionChanged, this keeps the input position unless the change asks for it to be
  // dropped.
  if (AChangeActions.Contains(TdxDocumentModelChangeAction::ResetCaretInputPositionFormatting))
    FCaretPosition->InvalidateInputPosition();
  if (AChangeActions.Contains(TdxDocumentModelChangeAction::ValidateSelectionInterval)) ValidateSelectionInterval();
}

namespace {

// APosition itself in visible text, else the start of the visible text after it. A
// selection of everything ends past the last paragraph mark; an undo or redo that shortened
// the text may leave it further on still: it ends right past the mark then.
int32_t VisiblePosition(TdxPieceTable& AStory, int32_t ALogPosition) {
  // With the document end at 10, positions 11 and 15 both give 11, while 10 and lower go through
  // the filter.
  const int32_t end = AStory.GetDocumentEndLogPosition();
  if (ALogPosition > end) return end + 1;
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&AStory, ALogPosition);
  return AStory.VisibleTextFilter()->GetVisibleLogPosition(position);
}

}  // namespace

// Works for a caret, where VisiblePosition serves the ends of a range. With a visible run at 0 to
// 4 and a hidden one from 5, a caret at 5 stays there, while one at 7 moves to the position the
// filter gives.
int32_t TzaDiveDizuView::GetVisibleSelectionPosition() const {
  TdxPieceTable& story = ActivePieceTable();
  // A caret is never past the last paragraph mark.
  const int32_t start = std::min(DocumentModel().GetSelection()->GetStart(), story.GetDocumentEndLogPosition());
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&story, start);
  const IdxVisibleTextFilter& filter = *story.VisibleTextFilter();
  if (filter.IsRunVisible(position.RunIndex())) return start;
  // Right after visible text the caret stays where that text ends.
  const bool continuesVisibleRun = start == position.RunStartLogPosition() && position.RunIndex() > 0 &&
                                   filter.IsRunVisible(position.RunIndex() - 1);
  return continuesVisibleRun ? start : filter.GetVisibleLogPosition(position);
}

void TzaDiveDizuView::ValidateSelectionInterval() {
  TdxSelection& selection = *DocumentModel().GetSelection();
  TdxPieceTable& story = ActivePieceTable();
  int32_t start = selection.GetLength() == 0 ? GetVisibleSelectionPosition() : VisiblePosition(story, selection.GetStart());
  int32_t end = selection.GetLength() == 0 ? start : VisiblePosition(story, selection.GetEnd());
  // If moving the ends changed their order, the selection collapses to its start. A backward
  // selection from 7 to 3 with both ends moved to 9 no longer runs backward, so the end takes the
  // start.
  if ((start <= end) != (selection.GetStart() <= selection.GetEnd())) end = start;
  // Both ends are set inside one model update, so the state between the two assignments stays
  // within it.
  InDocumentModelUpdate([&] {
    selection.SetStart(start);
    selection.SetEnd(end);
  });
}

void TzaDiveDizuView::OnActivePieceTableChanged() {
  FSelectionLayout = CreateSelectionLayout();
  FCaretPosition = CreateCaretPosition();
}

// ---- layout unit ----------------------------------------------------------------

void TzaDiveDizuView::OnLayoutUnitChanging() {
  // Runs while the old unit is still in force: the infos are dropped and the generator gets the
  // old converter.
  ResetPages(TdxPageGenerationStrategyType::FirstPageOffset);
  FPageViewInfoGenerator->OnLayoutUnitChanging(GetLayoutUnitConverter());
}

// The selection layout held the old unit's converter, which went with it.
void TzaDiveDizuView::OnLayoutUnitChanged() {
  FSelectionLayout = CreateSelectionLayout();
  FCaretPosition->Invalidate();
  FCaretPosition->InvalidatePageViewInfo();
  // The generator now gets the new converter, before the controller starts over and the formatter
  // is told that the whole main story needs layout.
  FPageViewInfoGenerator->OnLayoutUnitChanged(GetLayoutUnitConverter());
  FFormattingController->Reset(false);
  UpdateSecondaryRange(MainStart(), MainEnd(), TdxDocumentLayoutResetType::AllPrimaryLayout);
}

// ---- where layout starts again --------------------------------------------------

namespace {

const TdxParagraph& ParagraphOf(const TdxPieceTable& AStory, int32_t AIndex) {
  return static_cast<const TdxParagraph&>(*AStory.GetParagraphs()->GetItem(AIndex));
}

// Back over the paragraphs before AIndex whose last run is hidden.
int32_t EnsurePositionVisibleWhenHiddenTextNotShown(const TdxPieceTable& AStory, int32_t AIndex) {
  // Keeps layout from starting right behind a hidden paragraph end. If paragraph 5 changed and the
  // last runs of 4 and 3 are hidden but that of 2 is visible, the result is 3.
  const IdxVisibleTextFilter& filter = *AStory.VisibleTextFilter();
  while (AIndex > 0 && !filter.IsRunVisible(ParagraphOf(AStory, AIndex - 1).GetLastRunIndex())) --AIndex;
  return AIndex;
}

// A section break's own paragraph belongs with the paragraph before it.
int32_t EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(const TdxPieceTable& AStory, int32_t AIndex) {
  for (;;) {
    const TdxParagraph& paragraph = ParagraphOf(AStory, AIndex);
    const int32_t runIndex = paragraph.GetFirstRunIndex();
    // A paragraph counts as a lone section break when its length is 1 and its first run is a
    // section run. With such breaks at 6 and 5, index 6 goes back to 4. The test for run 0 ends
    // the loop at the start of the story, so the index does not drop below 0.
    if (runIndex <= 0 || paragraph.Length() != 1 ||
        !dynamic_cast<const TdxSectionRun*>(AStory.GetRuns()->GetItem(runIndex)))
      return AIndex;
    --AIndex;
  }
}

}  // namespace

// For a paragraph in a table, climbs to the outermost table and gives the start of its first cell,
// so that a change in a nested table restarts layout at the outer one. Otherwise it steps back
// over framed paragraphs: from 8, with 7 and 6 framed and 5 not, it gives 6.
int32_t TzaDiveDizuView::EnsureTopLevelParagraph(const TdxPieceTable& APieceTable, int32_t AParagraphIndex) const {
  if (TdxTableCell* cell = ParagraphOf(APieceTable, AParagraphIndex).GetCell()) {
    while (TdxTableCell* parent = cell->GetTable()->ParentCell()) cell = parent;
    return cell->GetTable()->Rows().First()->Cells().First()->StartParagraphIndex();
  }
  // A run of framed paragraphs is laid out again as a whole.
  while (AParagraphIndex > 0 && ParagraphOf(APieceTable, AParagraphIndex - 1).HasFrameProperties()) --AParagraphIndex;
  return AParagraphIndex;
}

TdxDocumentModelPosition TzaDiveDizuView::CalculateResetFromPosition(TdxPieceTable& APieceTable,
                                                                     const TdxDocumentModelDeferredChanges& AChanges,
                                                                     TdxDocumentLayoutResetType AResetType) const {
  // The other reset types need no adjusted start and take the start of the change as it is.
  if (AResetType != TdxDocumentLayoutResetType::PrimaryLayoutFormPosition) return AChanges.ChangeStart();
  int32_t index = AChanges.ChangeStart().ParagraphIndex();
  // The steps move the index back or leave it. The table step is last because the earlier ones may
  // land inside a table, and layout has to start at the beginning of that table.
  index = EnsurePositionVisibleWhenHiddenTextNotShown(APieceTable, index);
  index = EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(APieceTable, index);
  index = EnsureTopLevelParagraph(APieceTable, index);
  return TdxDocumentModelPosition::FromParagraphStart(&APieceTable, index);
}

// ---- view repository ------------------------------------------------------------

TzaDiveDizuView* TzaDiveDizuCustomViewRepository::GetViewByType(TzaDiveDizuViewType AType) const {
  // Searched from the back, so of two views with the same type the one added later is found. The
  // repository keeps ownership of the result, and null means that no view has this type.
  for (auto view = FViews.rbegin(); view != FViews.rend(); ++view)
    if ((*view)->GetType() == AType) return view->get();
  return nullptr;
}

// ---- page-based view ------------------------------------------------------------

template <class F>
auto TdxPageBasedDiveDizuView::UnderFormatterToken(F&& AAction) {
  // Runs the action with the worker held, so the layout does not change while it is read. The
  // action has to return a value, which is stored before the worker resumes, and an exception also
  // resumes the worker before it goes on.
  TdxBackgroundFormatter* formatter = Formatter();
  if (!formatter) return AAction();
  formatter->SuspendWorkThread();
  try {
    auto result = AAction();
    formatter->ResumeWorkThread();
    return result;
  } catch (...) {
    formatter->ResumeWorkThread();
    throw;
  }
}

void TdxPageBasedDiveDizuView::Activate(const TdxRect& AViewBounds) {
  TzaDiveDizuView::Activate(AViewBounds);
  // The inner lambda hands the event over to the UI, as the count changes during formatting. No
  // earlier token is removed here, so Deactivate has to come between two activations.
  FPageCountChangedToken = FormattingController().OnPageCountChanged().Add(
      [this] { Control().UpdateUIFromBackgroundThread([this] { FOnPageCountChanged.Invoke(); }); });
}

void TdxPageBasedDiveDizuView::Deactivate() {
  // The handler comes off before the base class detaches, the reverse of the order in Activate.
  FormattingController().OnPageCountChanged().Remove(FPageCountChangedToken);
  FPageCountChangedToken = 0;
  TzaDiveDizuView::Deactivate();
}

int32_t TdxPageBasedDiveDizuView::GetPageCount() {
  return UnderFormatterToken([this] { return FormattingController().GetPageCount(); });
}

int32_t TdxPageBasedDiveDizuView::GetCurrentPageIndex() {
  return UnderFormatterToken([this] {
    // Starts from the caret's layout position but updates a local one, so asking for the page
    // leaves the caret as it was.
    TdxDocumentLayoutPosition position(CaretPosition().LayoutPosition());
    const TdxPageCollection& pages = GetDocumentLayout().Pages();
    if (!position.IsValid(TdxDocumentLayoutDetailsLevel::Page))
      position.Update(pages, TdxDocumentLayoutDetailsLevel::Page);
    if (position.IsValid(TdxDocumentLayoutDetailsLevel::Page)) return position.Page()->PageIndex();
    // Without a valid page for the caret, a document of one page can still answer 0; otherwise -1
    // says that the page is not known.
    return pages.GetCount() == 1 ? 0 : -1;
  });
}
