/*
 * Connects a view's horizontal and vertical scroll positions with a scroll bar adapter. User
 * scrolls arrive through the adapter's event in OnScroll, which moves the adapter's value or the
 * view and then notifies the view. In the other direction, UpdateScrollBar copies the view's sizes
 * and position into the adapter and pushes them to the bar. Initialize has to come first, because
 * it creates the adapter that the other methods use unchecked; Activate and Deactivate then switch
 * event handling on and off.
 */
#include "view/zaDiveDizu.View.Core.ScrollController.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>

// TdxOfficeScrollControllerBase

TdxOfficeScrollControllerBase::~TdxOfficeScrollControllerBase() {
  // The adapter is null when Initialize never ran. The handler captures this, so it must not
  // outlive the controller.
  if (FScrollBarAdapter) UnsubscribeScrollBarAdapterEvents();
}

void TdxOfficeScrollControllerBase::Initialize() {
  // The derived class picks the adapter type, which a call from the base constructor could not
  // reach.
  FScrollBarAdapter = CreateScrollBarAdapter();
  FScrollBarAdapter->RefreshValuesFromScrollBar();
}

void TdxOfficeScrollControllerBase::Activate() {
  FScrollBarAdapter->Activate();
  SubscribeScrollBarAdapterEvents();
}

void TdxOfficeScrollControllerBase::Deactivate() {
  FScrollBarAdapter->Deactivate();
  UnsubscribeScrollBarAdapterEvents();
}

void TdxOfficeScrollControllerBase::SubscribeScrollBarAdapterEvents() {
  // A second Activate would otherwise add another handler, and the token of the first would be
  // lost.
  if (FAdapterSubscription) return;
  FAdapterSubscription = FScrollBarAdapter->ScrollEvent().Add(
      [this](void* ASender, TdxScrollEventArgs& AArgs) { OnScroll(ASender, AArgs); });
}

void TdxOfficeScrollControllerBase::UnsubscribeScrollBarAdapterEvents() {
  if (!FAdapterSubscription) return;
  FScrollBarAdapter->ScrollEvent().Remove(*FAdapterSubscription);
  FAdapterSubscription.reset();
}

void TdxOfficeScrollControllerBase::SynchronizeScrollbar() {
  // Only a subscription that was there comes back.
  const bool subscribed = FAdapterSubscription.has_value();
  // While the values are pushed the controller does not listen, so an event raised by the push is
  // not handled as a scroll by the user.
  UnsubscribeScrollBarAdapterEvents();
  try {
    FScrollBarAdapter->ApplyValuesToScrollBar();
  } catch (...) {
    // Without this, a failed push would leave the controller deaf to later scrolls.
    if (subscribed) SubscribeScrollBarAdapterEvents();
    throw;
  }
  if (subscribed) SubscribeScrollBarAdapterEvents();
}

void TdxOfficeScrollControllerBase::UpdateScrollBar() {
  // A view that is not active changes neither the adapter nor the bar.
  if (!GetScrollBar() || !FView.IsActiveView()) return;
  UpdateScrollBarAdapter();
  SynchronizeScrollbar();
}

bool TdxOfficeScrollControllerBase::IsScrollPossible() const {
  const TdxScrollBarAdapter& adapter = *FScrollBarAdapter;
  // The maximum is the last unit, so a total of 1000 with a large change of 200 gives a maximum of
  // 999 and a highest value of 999 - 200 + 1 = 800. With a total of 200 the maximum is 199, and
  // the page fills the range.
  return adapter.LargeChange() < adapter.Maximum() - adapter.Minimum() && adapter.Value() >= adapter.Minimum() &&
         adapter.Value() <= adapter.Maximum() - adapter.LargeChange() + 1;
}

void TdxOfficeScrollControllerBase::ScrollToAbsolutePositionCore(int64_t ATotalSize, int64_t AValue) {
  // Batched so that the value is validated against the new maximum, not the previous one.
  DoInsideUpdate(*FScrollBarAdapter, [&] {
    FScrollBarAdapter->SetMaximum(ATotalSize - 1);
    FScrollBarAdapter->SetValue(AValue);
  });
  SynchronizeScrollbar();
  // The vertical adapter defers its updates, so it is asked explicitly to bring the bar up to date
  // now.
  FScrollBarAdapter->EnsureSynchronized();
}

void TdxOfficeScrollControllerBase::UpdateScrollBarAdapterCore(int64_t ATotalSize, int64_t ALargeChange,
                                                               int64_t AValue) {
  // The four values limit one another; validating between the setters could clip the new value to
  // an outdated range.
  DoInsideUpdate(*FScrollBarAdapter, [&] {
    FScrollBarAdapter->SetMinimum(0);
    FScrollBarAdapter->SetMaximum(ATotalSize - 1);
    FScrollBarAdapter->SetLargeChange(ALargeChange);
    FScrollBarAdapter->SetValue(AValue);
  });
  // Judged on the validated values: a value beyond the last page is pulled back, not a reason to disable.
  FScrollBarAdapter->SetEnabled(IsScrollPossible());
}

// TzaDiveDizuViewHorizontalScrollController

std::unique_ptr<TdxScrollBarAdapter> TzaDiveDizuViewHorizontalScrollController::CreateScrollBarAdapter() {
  return std::make_unique<TdxHorizontalScrollBarAdapter>(GetScrollBar(), View().CreatePlatformSpecificScrollBarAdapter());
}

void TzaDiveDizuViewHorizontalScrollController::OnScroll(void*, TdxScrollEventArgs& AArgs) {
  // The adapter takes the new position before the view is told of the scroll.
  OnScrollCore(AArgs);
  View().OnHorizontalScroll();
}

void TzaDiveDizuViewHorizontalScrollController::UpdateScrollBarAdapter() {
  // Keeps a negative width from becoming the large change; the adapter's previous values stay.
  if (View().GetVisibleWidth() < 0) return;
  ScrollBarAdapter().SetSmallChange(View().GetLayoutUnitConverter().DocumentsToLayoutUnits(SmallChangeInDocuments));
  UpdateScrollBarAdapterCore(View().GetTotalWidth(), View().GetVisibleWidth(), View().GetLeftInvisibleWidth());
}

int64_t TzaDiveDizuViewHorizontalScrollController::GetPhysicalLeftInvisibleWidth() const {
  if (!GetScrollBar()) return 0;
  // Layout units times the scale factor: 300 units at a factor of 0.5 give 150.
  return TdxRounding::Round<int64_t>(static_cast<TdxExtended>(View().GetScaleFactor()) *
                                     View().GetLeftInvisibleWidth());
}

void TzaDiveDizuViewHorizontalScrollController::ScrollByLeftInvisibleWidthDelta(int64_t ADelta) {
  // Starts from the adapter's 64-bit value, not the bar's, which may be scaled down.
  ScrollToAbsolutePosition(ScrollBarAdapter().Value() + ADelta);
}

void TzaDiveDizuViewHorizontalScrollController::ScrollToAbsolutePosition(int64_t AValue) {
  ScrollToAbsolutePositionCore(View().GetTotalWidth(), AValue);
}

void TdxWinFormsDiveDizuViewHorizontalScrollController::OnScrollCore(TdxScrollEventArgs& AArgs) {
  // The event carries the bar's scaled value: at a factor of 0.25, 1000 on the bar stands for
  // about 4000 here.
  ScrollBarAdapter().SetValue(ScrollBarAdapter().Unscaled(AArgs.NewValue()));
}

// TzaDiveDizuViewVerticalScrollController

std::unique_ptr<TdxScrollBarAdapter> TzaDiveDizuViewVerticalScrollController::CreateScrollBarAdapter() {
  return std::make_unique<TdxVerticalScrollBarAdapter>(GetScrollBar(), View().CreatePlatformSpecificScrollBarAdapter());
}

void TzaDiveDizuViewVerticalScrollController::OnScroll(void*, TdxScrollEventArgs& AArgs) {
  // When UpdatePageNumberOnScroll returns true, the event ends here and nothing scrolls.
  if (UpdatePageNumberOnScroll(AArgs) || !IsScrollTypeValid(AArgs)) return;
  const int64_t delta = CalculateScrollDelta(AArgs);
  if (delta == 0) return;
  int32_t value;
  // The delta is in the bar's raw units, and a single unit means a line step, not a move by one
  // unit. From 100, an event for 101 scrolls one line and takes the value the bar then has, while
  // an event for 140 applies 140 itself.
  if (delta == 1)
    value = ScrollLineDown();
  else if (delta == -1)
    value = ScrollLineUp();
  else {
    value = AArgs.NewValue();
    ApplyNewScrollValue(value);
  }
  View().OnVerticalScroll();
  // The bar takes the new value from the arguments, so after a line step they must carry the
  // position reached, not the single unit first reported.
  ApplyNewScrollValueToScrollEventArgs(AArgs, value);
}

void TzaDiveDizuViewVerticalScrollController::UpdateScrollBarAdapter() {
  if (View().GetVisibleHeight() < 0) return;
  const int64_t maximum = View().GetTotalHeight() - 1;
  const int64_t largeChange = View().GetVerticalScrollBarLargeChange();
  // With a total of 1000 and a large change of 300, the limit is 700 and a top of 850 is pulled
  // back to it. With a total of 200 the limit is -100, so the outer max has to come last to give
  // 0.
  const int64_t value = std::max<int64_t>(0, std::min(View().GetTopInvisibleHeight(), maximum - largeChange + 1));
  UpdateScrollBarAdapterCore(View().GetTotalHeight(), largeChange, value);
  // The view shows what the clamped value says: a document that fits goes back to the top.
  if (!ScrollBarAdapter().Enabled() && View().GetTopInvisibleHeight() != ScrollBarAdapter().Value())
    View().OnVerticalScroll();
}

// OnScroll relies on this hook and the four like it below; a class that leaves one as it is raises
// on the first scroll that reaches it.
bool TzaDiveDizuViewVerticalScrollController::IsScrollTypeValid(const TdxScrollEventArgs&) {
  throw EPlatformAbstractError();
}

int64_t TzaDiveDizuViewVerticalScrollController::CalculateScrollDelta(const TdxScrollEventArgs&) {
  throw EPlatformAbstractError();
}

void TzaDiveDizuViewVerticalScrollController::ApplyNewScrollValue(int32_t) { throw EPlatformAbstractError(); }

void TzaDiveDizuViewVerticalScrollController::ApplyNewScrollValueToScrollEventArgs(TdxScrollEventArgs&, int32_t) {
  throw EPlatformAbstractError();
}

bool TzaDiveDizuViewVerticalScrollController::UpdatePageNumberOnScroll(const TdxScrollEventArgs&) {
  throw EPlatformAbstractError();
}

void TzaDiveDizuViewVerticalScrollController::ScrollByTopInvisibleHeightDelta(int64_t ADelta) {
  ScrollToAbsolutePosition(ScrollBarAdapter().Value() + ADelta);
}

void TzaDiveDizuViewVerticalScrollController::ScrollToAbsolutePosition(int64_t AValue) {
  ScrollToAbsolutePositionCore(View().GetTotalHeight(), AValue);
}

bool TzaDiveDizuViewVerticalScrollController::ScrollPageUp() {
  // Moves the bar's raw value only and returns whether it changed; the view is not notified here.
  return ScrollBarAdapter().SetRawScrollBarValue(ScrollBarAdapter().GetPageUpRawScrollBarValue());
}

bool TzaDiveDizuViewVerticalScrollController::ScrollPageDown() {
  return ScrollBarAdapter().SetRawScrollBarValue(ScrollBarAdapter().GetPageDownRawScrollBarValue());
}

int32_t TzaDiveDizuViewVerticalScrollController::ScrollLineUp() {
  return ScrollLineUpDown(-View().GetLayoutUnitConverter().DocumentsToLayoutUnits(LineOffsetInDocuments));
}

int32_t TzaDiveDizuViewVerticalScrollController::ScrollLineDown() {
  return ScrollLineUpDown(View().GetLayoutUnitConverter().DocumentsToLayoutUnits(LineOffsetInDocuments));
}

int32_t TzaDiveDizuViewVerticalScrollController::ScrollLineUpDown(int32_t AOffset) {
  View().ScrollVerticallyByPhysicalOffset(AOffset);
  // Read back after the move, because the view decides how far it really scrolls.
  return ScrollBarAdapter().GetRawScrollBarValue();
}

// TdxWinFormsDiveDizuViewVerticalScrollController

bool TdxWinFormsDiveDizuViewVerticalScrollController::IsScrollTypeValid(const TdxScrollEventArgs& AArgs) {
  // EndScroll only marks the end of a scroll action, so it moves nothing.
  return AArgs.Type() != TdxScrollEventType::EndScroll;
}

int64_t TdxWinFormsDiveDizuViewVerticalScrollController::CalculateScrollDelta(const TdxScrollEventArgs& AArgs) {
  // Both values are the bar's own, so no scaling is needed; widening first keeps the subtraction
  // from overflowing 32 bits.
  return static_cast<int64_t>(AArgs.NewValue()) - ScrollBarAdapter().GetRawScrollBarValue();
}

void TdxWinFormsDiveDizuViewVerticalScrollController::ApplyNewScrollValue(int32_t AValue) {
  ScrollBarAdapter().SetRawScrollBarValue(AValue);
}

void TdxWinFormsDiveDizuViewVerticalScrollController::ApplyNewScrollValueToScrollEventArgs(TdxScrollEventArgs& AArgs,
                                                                                          int32_t AValue) {
  AArgs.SetNewValue(AValue);
}
