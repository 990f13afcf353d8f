/*
 * Lets a real inner control run where there is no window. The host hands out the inner control;
 * the owner supplies the measuring strategy, options, views and a fixed view area, and does
 * nothing when asked to redraw or to update rulers. Nothing here links the parts: a test builds
 * host, owner and inner control in that order and sets both Inner pointers before initialising.
 */
#pragma once

// An inner control's owner for tests: a test window control as the host, no window
// parts, deferred events raised at once.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "tests/view/support/TestDiveDizuControl.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <memory>

namespace velmo::test {

class TWindowlessInnerControlHost : public TTestDiveDizuControl {
public:
  IdxInnerControl* GetInnerControl() override { return Inner; }
  // Not owned. While it is null, the host reports that it has no inner control.
  IdxInnerControl* Inner = nullptr;
};

class TWindowlessInnerControlOwner : public IdxInnerDiveDizuControlOwner {
public:
  // Keeps a reference, so the host has to outlive the owner.
  explicit TWindowlessInnerControlOwner(TWindowlessInnerControlHost& AHost) : FHost(AHost) {}
  TdxInnerDiveDizuControl* Inner = nullptr;

  void* GetControl() override { return &FHost; }
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) override {
    return std::make_unique<TdxServerGdiMeasurementAndDrawingStrategy>(ADocumentModel);
  }
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) override {
    return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptionsBase>(ADocumentServer);
  }
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AActions) override {
    // There is no queue in between: Inner must already be set, and the events are raised before
    // the call returns.
    Inner->RaiseDeferredEventsCore(AActions);
  }
  bool GetEnabled() override { return true; }
  IzaDiveDizuControl* GetDiveDizuControl() override { return &FHost; }
  // With no window there are no scrollbars or rulers, so all four of these methods give null.
  IdxOfficeScrollbar* CreateVerticalScrollBar() override { return nullptr; }
  IdxOfficeScrollbar* CreateHorizontalScrollBar() override { return nullptr; }
  IdxRulerControl* CreateVerticalRuler() override { return nullptr; }
  IdxRulerControl* CreateHorizontalRuler() override { return nullptr; }
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() override {
    return TzaDiveDizuCustomViewRepository::Create<TzaDiveDizuViewRepository>(FHost);
  }
  void ActivateViewPlatformSpecific(TzaDiveDizuView*) override {}
  // The view is 800 by 600 at the origin, whatever bounds are passed in.
  TdxRect CalculateActualViewBounds(const TdxRect&) override { return TdxRect{0, 0, 800, 600}; }
  bool IsHandleCreated() override { return false; }
  void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs&) override {}
  void RedrawEnsureSecondaryFormattingComplete() override {}
  void OnResizeCore() override {}
  void UpdateRulers() override {}
  void Redraw(TdxRefreshAction) override {}
  void RedrawAfterEndUpdate() override {}
  void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions&) override {}
  void ShowCaret() override {}
  void HideCaret() override {}
  const TdxControlFont& GetFont() override { return FFont; }
  void ApplyFont(TdxCharacterProperties&, const TdxControlFont&) override {}
  bool ShouldApplyForeColor() override { return false; }
  // Answers no, in keeping with ApplyFont, which leaves the character properties as they are.
  bool ShouldApplyFont() override { return false; }
  void UpdateHorizontalRuler() override {}
  void UpdateVerticalRuler() override {}
  void BoundsChanged() override {}
  void Redraw() override {}
  void OnZoomFactorChangingPlatformSpecific() override {}
  void OnBackColorChanged() override {}
  void ResizeView(bool) override {}

private:
  TWindowlessInnerControlHost& FHost;
  // Stays as default-constructed. GetFont returns a reference, so the font has to live as long as
  // the owner.
  TdxControlFont FFont;
};

}  // namespace velmo::test
