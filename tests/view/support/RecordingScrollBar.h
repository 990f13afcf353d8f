/*
 * Keeps scroll bar state in plain fields and counts how writes to it are batched. The setters
 * share Set, which consults the lock count that BeginUpdate and EndUpdate maintain. UserScroll
 * works the other way, raising an event to the subscribers of FScroll.
 */
#pragma once

#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"

#include <cstddef>
#include <cstdint>

namespace velmo::test {

// A window scroll bar that takes every value as it is and counts the batches that reach it.
class TRecordingScrollBar : public IdxOfficeScrollbar {
public:
  bool Enabled = true;
  int32_t LargeChange = 1;
  int32_t Maximum = 100;
  int32_t Minimum = 0;
  int32_t SmallChange = 1;
  int32_t Value = 0;
  int32_t Updates = 0;  // outermost EndUpdate calls
  int32_t SetsOutsideUpdate = 0;

  bool IGetEnabled() const override { return Enabled; }
  void ISetEnabled(bool AValue) override { Set(Enabled, AValue); }
  int32_t IGetLargeChange() const override { return LargeChange; }
  void ISetLargeChange(int32_t AValue) override { Set(LargeChange, AValue); }
  int32_t IGetMaximum() const override { return Maximum; }
  void ISetMaximum(int32_t AValue) override { Set(Maximum, AValue); }
  int32_t IGetMinimum() const override { return Minimum; }
  void ISetMinimum(int32_t AValue) override { Set(Minimum, AValue); }
  int32_t IGetSmallChange() const override { return SmallChange; }
  void ISetSmallChange(int32_t AValue) override { Set(SmallChange, AValue); }
  int32_t IGetValue() const override { return Value; }
  void ISetValue(int32_t AValue) override { Set(Value, AValue); }
  TdxScrollEvent& IGetScroll() override { return FScroll; }
  void BeginUpdate() override { ++FLockCount; }
  // Batches nest: two BeginUpdate and two EndUpdate calls add one to Updates, on the second
  // EndUpdate.
  void EndUpdate() override {
    if (--FLockCount == 0) ++Updates;
  }

  // The user's scroll as the window reports it; gives the value the handlers answered.
  int32_t UserScroll(TdxScrollEventType AType, int32_t ANewValue) {
    // Value goes in as the old position and is not written here, so the bar moves only if a
    // handler sets it.
    TdxScrollEventArgs args(AType, Value, ANewValue, TdxScrollOrientation::VerticalScroll);
    FScroll.Invoke(static_cast<IdxOfficeScrollbar*>(this), args);
    return args.NewValue();
  }
  size_t Subscribers() const { return FScroll.Count(); }

private:
  // Stores without a range check and at once, even inside a batch; the lock count only decides
  // whether the write is counted.
  template <class T>
  void Set(T& AField, T AValue) {
    AField = AValue;
    if (FLockCount == 0) ++SetsOutsideUpdate;
  }
  TdxScrollEvent FScroll;
  int32_t FLockCount = 0;
};

}  // namespace velmo::test
