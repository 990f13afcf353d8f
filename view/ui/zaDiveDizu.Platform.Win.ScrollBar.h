#pragma once

#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"

#include <QScrollBar>

#include <cstdint>

// The values of a scroll bar that an update collects before they reach the window.
struct TdxOfficeScrollbarData {
  bool Enabled = true;
  int32_t LargeChange = 1;
  int32_t Maximum = 0;
  int32_t Minimum = 0;
  int32_t SmallChange = 1;
  int32_t Value = 0;

  bool operator==(const TdxOfficeScrollbarData&) const = default;
};

// The window scroll bar. Its maximum is the last unit of the range and the thumb
// covers the page size (the large change, at most the range), so the value goes
// up to maximum - page size + 1; QScrollBar's own maximum is that last value.
// The large and small changes keep to 1..32767. The user's actions come out as
// scroll events, whose handlers may change the new value; values set by code
// raise none.
class TdxOfficeScrollbar : public QScrollBar, public IdxOfficeScrollbar {
public:
  static constexpr int32_t MinChange = 1;
  static constexpr int32_t MaxChange = 32767;

  explicit TdxOfficeScrollbar(Qt::Orientation AOrientation, QWidget* AOwner = nullptr);

  bool IsOverlapScrollBar() const { return false; }
  int32_t PageSize() const { return pageStep(); }

  // IdxOfficeScrollbar. Inside an update the getters give the values pending for the window.
  bool IGetEnabled() const override { return Current().Enabled; }
  void ISetEnabled(bool AValue) override;
  int32_t IGetLargeChange() const override { return Current().LargeChange; }
  void ISetLargeChange(int32_t AValue) override;
  int32_t IGetMaximum() const override { return Current().Maximum; }
  void ISetMaximum(int32_t AValue) override;
  int32_t IGetMinimum() const override { return Current().Minimum; }
  void ISetMinimum(int32_t AValue) override;
  int32_t IGetSmallChange() const override { return Current().SmallChange; }
  void ISetSmallChange(int32_t AValue) override;
  int32_t IGetValue() const override { return Current().Value; }
  void ISetValue(int32_t AValue) override;
  TdxScrollEvent& IGetScroll() override { return FScroll; }
  void BeginUpdate() override;
  void EndUpdate() override;

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
  TdxOfficeScrollbarData ControlData() const;
  TdxOfficeScrollbarData Current() const { return FLockCount > 0 ? FData : ControlData(); }
  void ApplyData(const TdxOfficeScrollbarData& AData);
  void SetScrollParams(int32_t AMinimum, int32_t AMaximum, int32_t APosition, int32_t APageSize);
  void OnActionTriggered(int AAction);
  void OnSliderReleased();
  // Runs the scroll handlers; they may change the position.
  void ExecuteScroll(TdxScrollEventType AScrollCode, int32_t& AScrollPos);

  TdxOfficeScrollbarData FData;
  int32_t FLockCount = 0;
  TdxScrollEvent FScroll;
  // The control's own state that QScrollBar has no place for.
  int32_t FMaximum = 0;
  int32_t FLargeChange = 1;
  bool FScrollInProgress = false;
};
