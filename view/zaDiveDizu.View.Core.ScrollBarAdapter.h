#pragma once

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

// Scroll bar adapters: a view's scroll state in 64-bit layout units on one side,
// a window scroll bar with 32-bit values and 16-bit changes on the other. The
// adapter validates and batches the values, scales them down to what the bar can
// hold and hands the bar's scroll notifications back to its owner.

enum class TdxScrollOrientation : uint8_t { HorizontalScroll = 0, VerticalScroll = 1 };

enum class TdxScrollEventType : uint8_t {
  EndScroll = 0,
  First = 1,
  LargeDecrement = 2,
  LargeIncrement = 3,
  Last = 4,
  SmallDecrement = 5,
  SmallIncrement = 6,
  ThumbPosition = 7,
  ThumbTrack = 8
};

// What a scroll bar reports; a handler may change the new value, and the bar takes it.
class TdxScrollEventArgs {
public:
  // Without an old value the old value reads as -1.
  TdxScrollEventArgs(TdxScrollEventType AType, int32_t ANewValue, TdxScrollOrientation AScrollOrientation)
      : TdxScrollEventArgs(AType, -1, ANewValue, AScrollOrientation) {}
  TdxScrollEventArgs(TdxScrollEventType AType, int32_t AOldValue, int32_t ANewValue,
                     TdxScrollOrientation AScrollOrientation)
      : FScrollOrientation(AScrollOrientation), FNewValue(ANewValue), FOldValue(AOldValue), FType(AType) {}

  TdxScrollOrientation ScrollOrientation() const { return FScrollOrientation; }
  int32_t NewValue() const { return FNewValue; }
  void SetNewValue(int32_t AValue) { FNewValue = AValue; }
  int32_t OldValue() const { return FOldValue; }
  TdxScrollEventType Type() const { return FType; }

private:
  TdxScrollOrientation FScrollOrientation;
  int32_t FNewValue;
  int32_t FOldValue;
  TdxScrollEventType FType;
};

using TdxScrollEvent = TdxMulticastEvent<void* /*ASender*/, TdxScrollEventArgs& /*AArgs*/>;

// The window scroll bar as the engine sees it: 32-bit values, the maximum being
// the last unit of the range (the thumb covers the large change), and a scroll
// event for the user's actions only. Setters between BeginUpdate and EndUpdate
// reach the window once.
class IdxOfficeScrollbar {
public:
  virtual ~IdxOfficeScrollbar() = default;
  virtual bool IGetEnabled() const = 0;
  virtual void ISetEnabled(bool AValue) = 0;
  virtual int32_t IGetLargeChange() const = 0;
  virtual void ISetLargeChange(int32_t AValue) = 0;
  virtual int32_t IGetMaximum() const = 0;
  virtual void ISetMaximum(int32_t AValue) = 0;
  virtual int32_t IGetMinimum() const = 0;
  virtual void ISetMinimum(int32_t AValue) = 0;
  virtual int32_t IGetSmallChange() const = 0;
  virtual void ISetSmallChange(int32_t AValue) = 0;
  virtual int32_t IGetValue() const = 0;
  virtual void ISetValue(int32_t AValue) = 0;
  virtual TdxScrollEvent& IGetScroll() = 0;
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// Runs AAction inside an update of AObject (a scroll bar, an adapter), ending it also when AAction raises.
template <class T, class F>
void DoInsideUpdate(T& AObject, F AAction) {
  AObject.BeginUpdate();
  try {
    AAction();
  } catch (...) {
    AObject.EndUpdate();
    throw;
  }
  AObject.EndUpdate();
}

class TdxScrollBarAdapter;

// The window-specific half of an adapter: how values are scaled onto the bar and
// how the bar's own ("raw") values are read and moved.
class IdxPlatformSpecificScrollBarAdapter {
public:
  virtual ~IdxPlatformSpecificScrollBarAdapter() = default;
  virtual void OnScroll(TdxScrollBarAdapter& AAdapter, void* ASender, TdxScrollEventArgs& AArgs) = 0;
  virtual void ApplyValuesToScrollBarCore(TdxScrollBarAdapter& AAdapter) = 0;
  virtual int32_t GetRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const = 0;
  // Whether the value changed.
  virtual bool SetRawScrollBarValue(TdxScrollBarAdapter& AAdapter, int32_t AValue) = 0;
  virtual int32_t GetPageUpRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const = 0;
  virtual int32_t GetPageDownRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const = 0;
  virtual TdxScrollEventArgs CreateLastScrollEventArgs(const TdxScrollBarAdapter& AAdapter) const = 0;
};

// Scales the values so that the bar's maximum stays within 32767.
class TdxWinFormsScrollBarAdapter : public IdxPlatformSpecificScrollBarAdapter {
public:
  static constexpr int64_t MaxUnscaledMaximum = 32767;

  // 1 up to the largest unscaled maximum, else 1 / (AMaximum / 32767 + 1).
  static double CalculateFactor(int64_t AMaximum);

  // Pushes pending values first; a scroll the bar reported on stale values is re-based
  // onto the values pushed (see RebaseOnSynchronizedScrollBar).
  void OnScroll(TdxScrollBarAdapter& AAdapter, void* ASender, TdxScrollEventArgs& AArgs) override;
  void ApplyValuesToScrollBarCore(TdxScrollBarAdapter& AAdapter) override;
  int32_t GetRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const override;
  bool SetRawScrollBarValue(TdxScrollBarAdapter& AAdapter, int32_t AValue) override;
  int32_t GetPageUpRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const override;
  int32_t GetPageDownRawScrollBarValue(const TdxScrollBarAdapter& AAdapter) const override;
  TdxScrollEventArgs CreateLastScrollEventArgs(const TdxScrollBarAdapter& AAdapter) const override;

private:
  // Steps become the bar's own steps from the value now shown, First and Last its ends;
  // thumb positions stay where the user put them.
  void RebaseOnSynchronizedScrollBar(const TdxScrollBarAdapter& AAdapter, TdxScrollEventArgs& AArgs) const;
};

// The 64-bit side. Validation runs outside an update only, so the last EndUpdate
// validates all the changes of a batch at once. Without a window scroll bar the
// adapter keeps its values and pushes nothing.
class TdxScrollBarAdapter : public IdxBatchUpdatable, public IdxBatchUpdateHandler {
public:
  TdxScrollBarAdapter(IdxOfficeScrollbar* AScrollBar, std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> AAdapter);
  ~TdxScrollBarAdapter() override;
  TdxScrollBarAdapter(const TdxScrollBarAdapter&) = delete;
  TdxScrollBarAdapter& operator=(const TdxScrollBarAdapter&) = delete;

  IdxOfficeScrollbar* ScrollBar() const { return FScrollBar; }
  IdxPlatformSpecificScrollBarAdapter* Adapter() const { return FAdapter.get(); }
  double Factor() const { return FFactor; }
  void SetFactor(double AValue) { FFactor = AValue; }

  int64_t Minimum() const { return FMinimum; }
  void SetMinimum(int64_t AValue);
  int64_t Maximum() const { return FMaximum; }
  void SetMaximum(int64_t AValue);
  int64_t Value() const { return FValue; }
  void SetValue(int64_t AValue);
  int64_t LargeChange() const { return FLargeChange; }
  void SetLargeChange(int64_t AValue);
  int64_t SmallChange() const { return FSmallChange; }
  void SetSmallChange(int64_t AValue) { FSmallChange = AValue; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  // Raised with the window scroll bar as sender and the bar's own values.
  TdxScrollEvent& ScrollEvent() { return FOnScroll; }

  // IdxBatchUpdatable
  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper->GetIsUpdateLocked(); }
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return FBatchUpdateHelper.get(); }
  void BeginUpdate() override { FBatchUpdateHelper->BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper->EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper->CancelUpdate(); }

  virtual bool GetDeferredScrollBarUpdate() const = 0;
  virtual bool GetSynchronized() const = 0;
  virtual void SetSynchronized(bool AValue) = 0;

  virtual void OnScroll(void* ASender, TdxScrollEventArgs& AArgs);
  virtual void ApplyValuesToScrollBarCore();
  virtual void RaiseScroll(TdxScrollEventArgs& AArgs);
  virtual void Activate();
  virtual void Deactivate();
  // Pushes pending values only when that does not move the thumb forward.
  virtual bool SynchronizeScrollBarAvoidJump();
  // Pushes pending values; whether it did.
  virtual bool EnsureSynchronized();
  virtual void ApplyValuesToScrollBar();
  virtual void RefreshValuesFromScrollBar();
  // A scroll as the bar would report it, for First, Last, SmallDecrement and SmallIncrement.
  virtual TdxScrollEventArgs CreateEmulatedScrollEventArgs(TdxScrollEventType AEventType);
  virtual int32_t GetPageUpRawScrollBarValue();
  virtual int32_t GetPageDownRawScrollBarValue();

  int32_t GetRawScrollBarValue();
  bool SetRawScrollBarValue(int32_t AValue);
  // A value of the bar in the adapter's units.
  int64_t Unscaled(int32_t ARawValue) const;

protected:
  virtual void OnLastEndUpdateCore();
  virtual void ValidateValues();
  virtual void ValidateValuesCore();
  virtual void SubscribeScrollbarEvents();
  virtual void UnsubscribeScrollbarEvents();
  virtual bool ShouldSynchronize() const;
  // The orientation emulated scroll events carry.
  virtual TdxScrollOrientation GetScrollOrientation() const = 0;

private:
  // IdxBatchUpdateHandler
  void OnFirstBeginUpdate() override {}
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { OnLastEndUpdateCore(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { OnLastEndUpdateCore(); }

  bool EnsureSynchronizedCore();
  void SetValidated(int64_t& AField, int64_t AValue);

  IdxOfficeScrollbar* FScrollBar;  // the window's, not owned
  std::unique_ptr<TdxBatchUpdateHelper> FBatchUpdateHelper;
  std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> FAdapter;
  double FFactor = 1.0;
  int64_t FMinimum = 0;
  int64_t FMaximum = 0;
  int64_t FValue = 0;
  int64_t FLargeChange = 0;
  int64_t FSmallChange = 0;
  bool FEnabled = false;
  TdxScrollEvent FOnScroll;
  std::optional<TdxScrollEvent::TToken> FScrollBarSubscription;
};

// Pushes its values only when asked to synchronise: the view updates it after
// every page the background formatter completes, and the thumb must not jump.
class TdxVerticalScrollBarAdapter : public TdxScrollBarAdapter {
public:
  using TdxScrollBarAdapter::TdxScrollBarAdapter;

  bool GetDeferredScrollBarUpdate() const override { return true; }
  bool GetSynchronized() const override { return FSynchronized; }
  void SetSynchronized(bool AValue) override { FSynchronized = AValue; }

protected:
  TdxScrollOrientation GetScrollOrientation() const override { return TdxScrollOrientation::VerticalScroll; }

private:
  bool FSynchronized = false;
};

// Always synchronised: pushes its values at once.
class TdxHorizontalScrollBarAdapter : public TdxScrollBarAdapter {
public:
  using TdxScrollBarAdapter::TdxScrollBarAdapter;

  bool GetDeferredScrollBarUpdate() const override { return false; }
  bool GetSynchronized() const override { return true; }
  void SetSynchronized(bool) override {}

protected:
  TdxScrollOrientation GetScrollOrientation() const override { return TdxScrollOrientation::HorizontalScroll; }
};
