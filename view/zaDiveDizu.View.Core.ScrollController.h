#pragma once

#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"

#include <cstdint>
#include <memory>
#include <optional>

class TdxDocumentLayoutUnitConverter;

// What a scroll controller reads of its view and asks of it: the window scroll
// bars of the control, the page view info generator's scroll state (64-bit layout
// units) and the view's reaction to a scroll.
class IdxScrollControllerView {
public:
  virtual ~IdxScrollControllerView() = default;
  // The inner control's bars; none when the view has no control or the control no inner control.
  virtual IdxOfficeScrollbar* GetHorizontalScrollBar() const = 0;
  virtual IdxOfficeScrollbar* GetVerticalScrollBar() const = 0;
  virtual std::shared_ptr<IdxPlatformSpecificScrollBarAdapter> CreatePlatformSpecificScrollBarAdapter() const = 0;
  // Whether the view is the inner control's active view.
  virtual bool IsActiveView() const = 0;
  virtual float GetScaleFactor() const = 0;
  virtual const TdxDocumentLayoutUnitConverter& GetLayoutUnitConverter() const = 0;
  virtual int64_t GetTotalWidth() const = 0;
  virtual int64_t GetVisibleWidth() const = 0;
  virtual int64_t GetLeftInvisibleWidth() const = 0;
  virtual int64_t GetTotalHeight() const = 0;
  virtual int64_t GetVisibleHeight() const = 0;
  virtual int64_t GetTopInvisibleHeight() const = 0;
  virtual int64_t GetVerticalScrollBarLargeChange() const = 0;
  virtual void OnVerticalScroll() = 0;
  virtual void OnHorizontalScroll() = 0;
  // Runs the scroll-by-physical-offset command (the scroll bar is not updated before it).
  virtual void ScrollVerticallyByPhysicalOffset(int32_t AOffset) = 0;
};

// Translates between a view's scroll state and a window scroll bar through an
// adapter. Made with Create, which runs Initialize once the object is complete.
class TdxOfficeScrollControllerBase {
public:
  explicit TdxOfficeScrollControllerBase(IdxScrollControllerView& AView) : FView(AView) {}
  virtual ~TdxOfficeScrollControllerBase();
  TdxOfficeScrollControllerBase(const TdxOfficeScrollControllerBase&) = delete;
  TdxOfficeScrollControllerBase& operator=(const TdxOfficeScrollControllerBase&) = delete;

  template <class T>
  static std::unique_ptr<T> Create(IdxScrollControllerView& AView) {
    auto result = std::make_unique<T>(AView);
    result->Initialize();
    return result;
  }

  IdxScrollControllerView& View() const { return FView; }
  TdxScrollBarAdapter& ScrollBarAdapter() const { return *FScrollBarAdapter; }

  virtual IdxOfficeScrollbar* GetScrollBar() const = 0;
  virtual void Initialize();
  virtual void Activate();
  virtual void Deactivate();
  virtual std::unique_ptr<TdxScrollBarAdapter> CreateScrollBarAdapter() = 0;
  virtual void SubscribeScrollBarAdapterEvents();
  virtual void UnsubscribeScrollBarAdapterEvents();
  virtual void OnScroll(void* ASender, TdxScrollEventArgs& AArgs) = 0;
  // Pushes the adapter's values with the controller deaf to the bar meanwhile.
  virtual void SynchronizeScrollbar();
  virtual void UpdateScrollBarAdapter() = 0;
  // Only for the active view and when there is a bar.
  virtual void UpdateScrollBar();
  virtual bool IsScrollPossible() const;

protected:
  // Maximum := ATotalSize - 1 and value := AValue, pushed at once.
  void ScrollToAbsolutePositionCore(int64_t ATotalSize, int64_t AValue);
  // The adapter's range for a view: 0 to ATotalSize - 1 with ALargeChange a page,
  // enabled as the validated values allow.
  void UpdateScrollBarAdapterCore(int64_t ATotalSize, int64_t ALargeChange, int64_t AValue);

private:
  IdxScrollControllerView& FView;  // the owner
  std::unique_ptr<TdxScrollBarAdapter> FScrollBarAdapter;
  std::optional<TdxScrollEvent::TToken> FAdapterSubscription;
};

class TzaDiveDizuViewHorizontalScrollController : public TdxOfficeScrollControllerBase {
public:
  // The horizontal small change: 210 documents.
  static constexpr int32_t SmallChangeInDocuments = 210;

  using TdxOfficeScrollControllerBase::TdxOfficeScrollControllerBase;

  IdxOfficeScrollbar* GetScrollBar() const override { return View().GetHorizontalScrollBar(); }
  std::unique_ptr<TdxScrollBarAdapter> CreateScrollBarAdapter() override;
  void OnScroll(void* ASender, TdxScrollEventArgs& AArgs) override;
  void UpdateScrollBarAdapter() override;
  virtual void OnScrollCore(TdxScrollEventArgs&) {}

  int64_t GetLeftInvisibleWidth() const { return ScrollBarAdapter().Value(); }
  int64_t GetPhysicalLeftInvisibleWidth() const;
  void ScrollByLeftInvisibleWidthDelta(int64_t ADelta);
  void ScrollToAbsolutePosition(int64_t AValue);
};

class TdxWinFormsDiveDizuViewHorizontalScrollController : public TzaDiveDizuViewHorizontalScrollController {
public:
  using TzaDiveDizuViewHorizontalScrollController::TzaDiveDizuViewHorizontalScrollController;

  // The bar's value, unscaled.
  void OnScrollCore(TdxScrollEventArgs& AArgs) override;
};

// Scrolls one raw unit as a line of the layout and the rest by the bar's values.
class TzaDiveDizuViewVerticalScrollController : public TdxOfficeScrollControllerBase {
public:
  // One line: 50 documents.
  static constexpr int32_t LineOffsetInDocuments = 50;

  using TdxOfficeScrollControllerBase::TdxOfficeScrollControllerBase;

  IdxOfficeScrollbar* GetScrollBar() const override { return View().GetVerticalScrollBar(); }
  std::unique_ptr<TdxScrollBarAdapter> CreateScrollBarAdapter() override;
  void OnScroll(void* ASender, TdxScrollEventArgs& AArgs) override;
  void UpdateScrollBarAdapter() override;

  // Supplied by the window-specific controller.
  virtual bool IsScrollTypeValid(const TdxScrollEventArgs& AArgs);
  virtual int64_t CalculateScrollDelta(const TdxScrollEventArgs& AArgs);
  virtual void ApplyNewScrollValue(int32_t AValue);
  virtual void ApplyNewScrollValueToScrollEventArgs(TdxScrollEventArgs& AArgs, int32_t AValue);
  virtual bool UpdatePageNumberOnScroll(const TdxScrollEventArgs& AArgs);

  virtual void ScrollByTopInvisibleHeightDelta(int64_t ADelta);
  virtual void ScrollToAbsolutePosition(int64_t AValue);
  // Whether the raw value changed.
  virtual bool ScrollPageUp();
  virtual bool ScrollPageDown();
  // The raw value after scrolling one line.
  virtual int32_t ScrollLineUp();
  virtual int32_t ScrollLineDown();
  virtual int32_t ScrollLineUpDown(int32_t AOffset);

  int64_t GetTopInvisibleHeight() const { return ScrollBarAdapter().Value(); }
};

class TdxWinFormsDiveDizuViewVerticalScrollController : public TzaDiveDizuViewVerticalScrollController {
public:
  using TzaDiveDizuViewVerticalScrollController::TzaDiveDizuViewVerticalScrollController;

  // Every notification but the end of a scroll.
  bool IsScrollTypeValid(const TdxScrollEventArgs& AArgs) override;
  int64_t CalculateScrollDelta(const TdxScrollEventArgs& AArgs) override;
  void ApplyNewScrollValue(int32_t AValue) override;
  void ApplyNewScrollValueToScrollEventArgs(TdxScrollEventArgs& AArgs, int32_t AValue) override;
  bool UpdatePageNumberOnScroll(const TdxScrollEventArgs&) override { return false; }
};
