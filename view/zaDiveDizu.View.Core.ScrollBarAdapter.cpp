#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>

namespace {

int32_t Scaled(int64_t AValue, double AFactor) {
  return TdxRounding::Round<int32_t>(static_cast<TdxExtended>(AValue) * AFactor);
}

// The position of a value within the range its thumb can take, from 0 to 1.
double RelativePosition(double AValue, double AMinimum, double AMaximum, double ALargeChange) {
  return AValue / std::max(1.0, AMaximum - ALargeChange - AMinimum + 1);
}

}  // namespace

// TdxWinFormsScrollBarAdapter

double TdxWinFormsScrollBarAdapter::CalculateFactor(int64_t AMaximum) {
  if (AMaximum <= MaxUnscaledMaximum) return 1.0;
  return 1.0 / (static_cast<double>(AMaximum) / MaxUnscaledMaximum + 1);
}

void TdxWinFormsScrollBarAdapter::OnScroll(TdxScrollBarAdapter& AAdapter, void*, TdxScrollEventArgs& AArgs) {
  if (AAdapter.EnsureSynchronized()) RebaseOnSynchronizedScrollBar(AAdapter, AArgs);
  AAdapter.RaiseScroll(AArgs);
}

void TdxWinFormsScrollBarAdapter::RebaseOnSynchronizedScrollBar(const TdxScrollBarAdapter& AAdapter,
                                                                TdxScrollEventArgs& AArgs) const {
  const IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  const int32_t value = scrollBar.IGetValue();
  int32_t newValue = AArgs.NewValue();
  switch (AArgs.Type()) {
    case TdxScrollEventType::SmallDecrement:
      newValue = std::max(scrollBar.IGetMinimum(), value - scrollBar.IGetSmallChange());
      break;
    case TdxScrollEventType::SmallIncrement:
      newValue = std::min(scrollBar.IGetMaximum() - scrollBar.IGetLargeChange() + 1, value + scrollBar.IGetSmallChange());
      break;
    case TdxScrollEventType::LargeDecrement:
      newValue = GetPageUpRawScrollBarValue(AAdapter);
      break;
    case TdxScrollEventType::LargeIncrement:
      newValue = GetPageDownRawScrollBarValue(AAdapter);
      break;
    case TdxScrollEventType::First:
      newValue = scrollBar.IGetMinimum();
      break;
    case TdxScrollEventType::Last:
      newValue = CreateLastScrollEventArgs(AAdapter).NewValue();
      break;
    default:  // the thumb stays where the user put it
      break;
  }
  AArgs = TdxScrollEventArgs(AArgs.Type(), value, newValue, AArgs.ScrollOrientation());
}

void TdxWinFormsScrollBarAdapter::ApplyValuesToScrollBarCore(TdxScrollBarAdapter& AAdapter) {
  const double factor = CalculateFactor(AAdapter.Maximum());
  AAdapter.SetFactor(factor);
  IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  DoInsideUpdate(scrollBar, [&] {
    scrollBar.ISetMinimum(Scaled(AAdapter.Minimum(), factor));
    scrollBar.ISetMaximum(Scaled(AAdapter.Maximum(), factor));
    scrollBar.ISetLargeChange(Scaled(AAdapter.LargeChange(), factor));
    // The large change just set: the bar reports pending values inside its update.
    scrollBar.ISetSmallChange(std::min(Scaled(AAdapter.SmallChange(), factor), scrollBar.IGetLargeChange()));
    scrollBar.ISetValue(Scaled(AAdapter.Value(), factor));
    scrollBar.ISetEnabled(AAdapter.Enabled());
  });
}

int32_t TdxWinFormsScrollBarAdapter::GetRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const {
  return AAdapter.ScrollBar()->IGetValue();
}

bool TdxWinFormsScrollBarAdapter::SetRawScrollBarValue(TdxScrollBarAdapter& AAdapter, int32_t AValue) {
  IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  if (scrollBar.IGetValue() == AValue) return false;
  scrollBar.ISetValue(AValue);
  AAdapter.SetValue(AAdapter.Unscaled(AValue));
  return true;
}

int32_t TdxWinFormsScrollBarAdapter::GetPageUpRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const {
  const IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  return std::max(scrollBar.IGetMinimum(), scrollBar.IGetValue() - scrollBar.IGetLargeChange());
}

int32_t TdxWinFormsScrollBarAdapter::GetPageDownRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const {
  const IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  return std::min(scrollBar.IGetMaximum() - scrollBar.IGetLargeChange() + 1,
                  scrollBar.IGetValue() + scrollBar.IGetLargeChange());
}

TdxScrollEventArgs TdxWinFormsScrollBarAdapter::CreateLastScrollEventArgs(const TdxScrollBarAdapter& AAdapter) const {
  const IdxOfficeScrollbar& scrollBar = *AAdapter.ScrollBar();
  return TdxScrollEventArgs(TdxScrollEventType::Last, scrollBar.IGetMaximum() - scrollBar.IGetLargeChange(),
                            TdxScrollOrientation::HorizontalScroll);
}

// TdxScrollBarAdapter

TdxScrollBarAdapter::TdxScrollBarAdapter(IdxOfficeScrollbar* AScrollBar,
                                         std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> AAdapter)
    : FScrollBar(AScrollBar),
      FBatchUpdateHelper(std::make_unique<TdxBatchUpdateHelper>(this)),
      FAdapter(std::move(AAdapter)) {}

TdxScrollBarAdapter::~TdxScrollBarAdapter() { UnsubscribeScrollbarEvents(); }

void TdxScrollBarAdapter::SetValidated(int64_t& AField, int64_t AValue) {
  if (AField == AValue) return;
  AField = AValue;
  ValidateValues();
}

void TdxScrollBarAdapter::SetMinimum(int64_t AValue) { SetValidated(FMinimum, AValue); }
void TdxScrollBarAdapter::SetMaximum(int64_t AValue) { SetValidated(FMaximum, AValue); }
void TdxScrollBarAdapter::SetValue(int64_t AValue) { SetValidated(FValue, AValue); }
void TdxScrollBarAdapter::SetLargeChange(int64_t AValue) { SetValidated(FLargeChange, AValue); }

void TdxScrollBarAdapter::OnLastEndUpdateCore() { ValidateValues(); }

void TdxScrollBarAdapter::ValidateValues() {
  if (!GetIsUpdateLocked()) ValidateValuesCore();
}

void TdxScrollBarAdapter::ValidateValuesCore() {
  if (FLargeChange < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"LargeChange", FLargeChange);
  FMaximum = std::max(FMaximum, FMinimum);
  FLargeChange = std::min(FLargeChange, FMaximum - FMinimum + 1);
  FValue = std::min(FMaximum - FLargeChange + 1, std::max(FMinimum, FValue));
}

void TdxScrollBarAdapter::SubscribeScrollbarEvents() {
  if (!FScrollBar || FScrollBarSubscription) return;
  FScrollBarSubscription =
      FScrollBar->IGetScroll().Add([this](void* ASender, TdxScrollEventArgs& AArgs) { OnScroll(ASender, AArgs); });
}

void TdxScrollBarAdapter::UnsubscribeScrollbarEvents() {
  if (!FScrollBarSubscription) return;
  FScrollBar->IGetScroll().Remove(*FScrollBarSubscription);
  FScrollBarSubscription.reset();
}

bool TdxScrollBarAdapter::ShouldSynchronize() const { return GetDeferredScrollBarUpdate() && !GetSynchronized(); }

void TdxScrollBarAdapter::OnScroll(void* ASender, TdxScrollEventArgs& AArgs) { FAdapter->OnScroll(*this, ASender, AArgs); }

void TdxScrollBarAdapter::ApplyValuesToScrollBarCore() {
  if (FScrollBar) FAdapter->ApplyValuesToScrollBarCore(*this);
  SetSynchronized(true);
}

void TdxScrollBarAdapter::RaiseScroll(TdxScrollEventArgs& AArgs) {
  if (!FOnScroll.Empty()) FOnScroll.Invoke(FScrollBar, AArgs);
}

void TdxScrollBarAdapter::Activate() {
  RefreshValuesFromScrollBar();
  SubscribeScrollbarEvents();
}

void TdxScrollBarAdapter::Deactivate() { UnsubscribeScrollbarEvents(); }

bool TdxScrollBarAdapter::SynchronizeScrollBarAvoidJump() {
  if (!ShouldSynchronize()) return false;
  if (FScrollBar) {
    const double scrollBarPosition = RelativePosition(FScrollBar->IGetValue(), FScrollBar->IGetMinimum(),
                                                      FScrollBar->IGetMaximum(), FScrollBar->IGetLargeChange());
    const double adapterPosition = RelativePosition(static_cast<double>(FValue), static_cast<double>(FMinimum),
                                                    static_cast<double>(FMaximum), static_cast<double>(FLargeChange));
    if (scrollBarPosition < adapterPosition) return false;
  }
  ApplyValuesToScrollBarCore();
  return true;
}

bool TdxScrollBarAdapter::EnsureSynchronized() { return EnsureSynchronizedCore(); }

bool TdxScrollBarAdapter::EnsureSynchronizedCore() {
  if (!ShouldSynchronize()) return false;
  ApplyValuesToScrollBarCore();
  return true;
}

void TdxScrollBarAdapter::ApplyValuesToScrollBar() {
  if (GetDeferredScrollBarUpdate())
    SetSynchronized(false);
  else
    ApplyValuesToScrollBarCore();
}

int64_t TdxScrollBarAdapter::Unscaled(int32_t ARawValue) const {
  return TdxRounding::Round<int64_t>(ARawValue / static_cast<TdxExtended>(FFactor));
}

void TdxScrollBarAdapter::RefreshValuesFromScrollBar() {
  if (FScrollBar) {
    DoInsideUpdate(*this, [this] {
      SetMinimum(Unscaled(FScrollBar->IGetMinimum()));
      SetMaximum(Unscaled(FScrollBar->IGetMaximum()));
      SetLargeChange(Unscaled(FScrollBar->IGetLargeChange()));
      SetSmallChange(Unscaled(FScrollBar->IGetSmallChange()));
      SetValue(Unscaled(FScrollBar->IGetValue()));
      SetEnabled(FScrollBar->IGetEnabled());
    });
  }
  SetSynchronized(true);
}

TdxScrollEventArgs TdxScrollBarAdapter::CreateEmulatedScrollEventArgs(TdxScrollEventType AEventType) {
  EnsureSynchronized();
  if (!FScrollBar) TzaDiveDizuExceptions::ThrowInternalException();
  const TdxScrollOrientation orientation = GetScrollOrientation();
  switch (AEventType) {
    case TdxScrollEventType::First:
      return TdxScrollEventArgs(AEventType, FScrollBar->IGetMinimum(), orientation);
    case TdxScrollEventType::Last: {
      const TdxScrollEventArgs last = FAdapter->CreateLastScrollEventArgs(*this);
      return TdxScrollEventArgs(last.Type(), last.OldValue(), last.NewValue(), orientation);
    }
    case TdxScrollEventType::SmallDecrement:
      return TdxScrollEventArgs(AEventType, FScrollBar->IGetValue() - FScrollBar->IGetSmallChange(), orientation);
    case TdxScrollEventType::SmallIncrement:
      return TdxScrollEventArgs(AEventType, FScrollBar->IGetValue() + FScrollBar->IGetSmallChange(), orientation);
    default:
      TzaDiveDizuExceptions::ThrowInternalException();
  }
}

int32_t TdxScrollBarAdapter::GetRawScrollBarValue() {
  EnsureSynchronized();
  return FScrollBar ? FAdapter->GetRawScrollBarValue(*this) : 0;
}

bool TdxScrollBarAdapter::SetRawScrollBarValue(int32_t AValue) {
  return FScrollBar && FAdapter->SetRawScrollBarValue(*this, AValue);
}

int32_t TdxScrollBarAdapter::GetPageUpRawScrollBarValue() {
  EnsureSynchronized();
  return FScrollBar ? FAdapter->GetPageUpRawScrollBarValue(*this) : 0;
}

int32_t TdxScrollBarAdapter::GetPageDownRawScrollBarValue() {
  EnsureSynchronized();
  return FScrollBar ? FAdapter->GetPageDownRawScrollBarValue(*this) : 0;
}
