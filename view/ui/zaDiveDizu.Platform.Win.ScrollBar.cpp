/*
 * Adapts Qt's scroll bar to an interface with its own maximum, batched updates and scroll events.
 * Range changes go through SetScrollParams, which turns maximum and page size into the range Qt
 * works with. Between BeginUpdate and EndUpdate the setters write only to FData, and the outermost
 * EndUpdate applies it in one go. User input travels the other way: Qt's signals and the mouse
 * overrides call ExecuteScroll, and the position its handlers leave is put back into the slider.
 */
#include "view/ui/zaDiveDizu.Platform.Win.ScrollBar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The scroll event each of the slider's actions raises.
constexpr std::array<std::pair<QAbstractSlider::SliderAction, TdxScrollEventType>, 7> ActionScrollEventTypes{{
    {QAbstractSlider::SliderSingleStepAdd, TdxScrollEventType::SmallIncrement},
    {QAbstractSlider::SliderSingleStepSub, TdxScrollEventType::SmallDecrement},
    {QAbstractSlider::SliderPageStepAdd, TdxScrollEventType::LargeIncrement},
    {QAbstractSlider::SliderPageStepSub, TdxScrollEventType::LargeDecrement},
    {QAbstractSlider::SliderToMinimum, TdxScrollEventType::First},
    {QAbstractSlider::SliderToMaximum, TdxScrollEventType::Last},
    {QAbstractSlider::SliderMove, TdxScrollEventType::ThumbTrack},
}};

// Empty for SliderNoAction, which the table leaves out and which therefore raises no event.
std::optional<TdxScrollEventType> ScrollEventTypeOf(int AAction) {
  for (const auto& [action, type] : ActionScrollEventTypes)
    if (action == AAction) return type;
  return std::nullopt;
}

int32_t ClampChange(int32_t AValue) {
  return std::clamp(AValue, TdxOfficeScrollbar::MinChange, TdxOfficeScrollbar::MaxChange);
}

// The page size for a large change: at most the range, never negative.
int32_t PageSizeOf(int32_t ALargeChange, int32_t AMinimum, int32_t AMaximum) {
  // Widened first, because the distance between two 32-bit limits may not fit 32 bits. With a
  // large change of 10, the range 0..100 gives a page of 10, 0..5 gives 5 and a reversed range
  // gives 0.
  const int64_t range = static_cast<int64_t>(AMaximum) - AMinimum;
  return static_cast<int32_t>(std::clamp<int64_t>(range, 0, ALargeChange));
}

}  // namespace

TdxOfficeScrollbar::TdxOfficeScrollbar(Qt::Orientation AOrientation, QWidget* AOwner) : QScrollBar(AOrientation, AOwner) {
  setSingleStep(MinChange);
  SetScrollParams(0, 100, 0, 0);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int AAction) { OnActionTriggered(AAction); });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnSliderReleased(); });
}

TdxOfficeScrollbarData TdxOfficeScrollbar::ControlData() const {
  // WA_ForceDisabled holds the bar's own setting; isEnabled() would also be false under a disabled
  // parent, and an update could then write that back as the bar's own state.
  return {!testAttribute(Qt::WA_ForceDisabled), FLargeChange, FMaximum, minimum(), singleStep(), value()};
}

void TdxOfficeScrollbar::SetScrollParams(int32_t AMinimum, int32_t AMaximum, int32_t APosition, int32_t APageSize) {
  FMaximum = AMaximum;
  setPageStep(APageSize);
  // The thumb covers APageSize units of the range, so it stops there.
  const int64_t lastValue = static_cast<int64_t>(AMaximum) - std::max(APageSize - 1, 0);
  // For 0..100 a page of 10 puts the last value at 91, and a page of 0 or 1 leaves it at 100. A
  // maximum below the minimum collapses the range to the minimum alone.
  setRange(AMinimum, static_cast<int32_t>(std::max<int64_t>(AMinimum, lastValue)));
  // Must follow setRange, as Qt clamps the value to the range in force at the time.
  setValue(APosition);
}

void TdxOfficeScrollbar::ISetEnabled(bool AValue) {
  if (FLockCount > 0)
    FData.Enabled = AValue;
  else
    setEnabled(AValue);
}

void TdxOfficeScrollbar::ISetLargeChange(int32_t AValue) {
  const int32_t largeChange = ClampChange(AValue);
  if (FLockCount > 0) {
    FData.LargeChange = largeChange;
    return;
  }
  FLargeChange = largeChange;
  SetScrollParams(minimum(), FMaximum, value(), PageSizeOf(largeChange, minimum(), FMaximum));
}

void TdxOfficeScrollbar::ISetMaximum(int32_t AValue) {
  if (FLockCount > 0)
    FData.Maximum = AValue;
  else
    SetScrollParams(minimum(), AValue, value(), pageStep());
}

void TdxOfficeScrollbar::ISetMinimum(int32_t AValue) {
  if (FLockCount > 0)
    FData.Minimum = AValue;
  else
    SetScrollParams(AValue, FMaximum, value(), pageStep());
}

void TdxOfficeScrollbar::ISetSmallChange(int32_t AValue) {
  if (FLockCount > 0)
    FData.SmallChange = ClampChange(AValue);
  else
    setSingleStep(ClampChange(AValue));
}

void TdxOfficeScrollbar::ISetValue(int32_t AValue) {
  if (FLockCount > 0)
    FData.Value = AValue;
  else
    setValue(AValue);
}

void TdxOfficeScrollbar::BeginUpdate() {
  // Only the outermost call takes the snapshot; a nested one would overwrite values already
  // pending.
  if (FLockCount++ == 0) FData = ControlData();
}

void TdxOfficeScrollbar::EndUpdate() {
  if (FLockCount == 0) return;
  if (FLockCount == 1 && FData != ControlData()) ApplyData(FData);
  // Lowered last, so getters called from signals raised by ApplyData still read the pending
  // values.
  --FLockCount;
}

void TdxOfficeScrollbar::ApplyData(const TdxOfficeScrollbarData& AData) {
  FLargeChange = AData.LargeChange;
  if (singleStep() != AData.SmallChange) setSingleStep(AData.SmallChange);
  SetScrollParams(AData.Minimum, AData.Maximum, AData.Value,
                  PageSizeOf(AData.LargeChange, AData.Minimum, AData.Maximum));
  // The attribute is the inverse of Enabled, so equal values mean that the two states differ.
  if (testAttribute(Qt::WA_ForceDisabled) == AData.Enabled) setEnabled(AData.Enabled);
  update();
}

void TdxOfficeScrollbar::OnActionTriggered(int AAction) {
  const std::optional<TdxScrollEventType> type = ScrollEventTypeOf(AAction);
  if (!type) return;
  FScrollInProgress = true;
  // The slider has moved, the value follows once this returns: a handler's answer
  // becomes the slider's position and so the value.
  int32_t position = sliderPosition();
  ExecuteScroll(*type, position);
  if (position != sliderPosition()) setSliderPosition(position);
}

void TdxOfficeScrollbar::OnSliderReleased() {
  int32_t position = sliderPosition();
  ExecuteScroll(TdxScrollEventType::ThumbPosition, position);
  if (position != value()) setValue(position);
}

void TdxOfficeScrollbar::mousePressEvent(QMouseEvent* AEvent) {
  // Keyboard and wheel actions set the flag too; clearing it before Qt handles the press keeps
  // them from causing an EndScroll for a click that scrolls nothing.
  FScrollInProgress = false;
  QScrollBar::mousePressEvent(AEvent);
}

void TdxOfficeScrollbar::mouseReleaseEvent(QMouseEvent* AEvent) {
  QScrollBar::mouseReleaseEvent(AEvent);
  // Qt's release handling has run by now, so a thumb drag reports ThumbPosition before EndScroll.
  if (!std::exchange(FScrollInProgress, false)) return;
  int32_t position = value();
  ExecuteScroll(TdxScrollEventType::EndScroll, position);
  if (position != value()) setValue(position);
}

void TdxOfficeScrollbar::ExecuteScroll(TdxScrollEventType AScrollCode, int32_t& AScrollPos) {
  if (FScroll.Empty()) return;
  // During an action value() is still the old one: a single step of 1 from 10 passes 10 and 11.
  TdxScrollEventArgs args(AScrollCode, value(), AScrollPos,
                          orientation() == Qt::Horizontal ? TdxScrollOrientation::HorizontalScroll
                                                          : TdxScrollOrientation::VerticalScroll);
  try {
    FScroll.Invoke(static_cast<IdxOfficeScrollbar*>(this), args);
  } catch (...) {
    AScrollPos = args.NewValue();
    throw;
  }
  AScrollPos = args.NewValue();
}
