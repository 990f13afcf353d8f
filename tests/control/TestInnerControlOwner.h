/*
 * Builds a fully initialised inner control over a test control's document, with no window behind
 * it. Commands reach the inner control through the host. The inner control turns to the owner,
 * which creates its measuring strategy, options and views, sends deferred events straight back,
 * and ignores requests to redraw or to show a caret.
 */
#pragma once

// An inner control over the test control's document, as the editing control would hold
// it: the test control hands commands the inner control as its engine, and the owner
// gives the views and nothing of a window.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "tests/view/support/TestDiveDizuControl.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <memory>

namespace velmo::test {

class TInnerControlHost : public TTestDiveDizuControl {
public:
  IdxInnerControl* GetInnerControl() override { return Inner; }
  // Still null while the inner control is being constructed; set just before it is initialised.
  IdxInnerControl* Inner = nullptr;
};

// What is not overridden here, such as GetFont, keeps the behaviour of
// IdxInnerDiveDizuControlOwner.
class TQuietInnerControlOwner : public IdxInnerDiveDizuControlOwner {
public:
  explicit TQuietInnerControlOwner(TInnerControlHost& AHost) : FHost(AHost) {}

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
    // Runs inside the call that asked for it, so Inner has to be set before initialisation starts.
    Inner->RaiseDeferredEventsCore(AActions);
  }
  bool GetEnabled() override { return true; }
  IzaDiveDizuControl* GetDiveDizuControl() override { return &FHost; }
  IdxOfficeScrollbar* CreateVerticalScrollBar() override { return nullptr; }
  IdxOfficeScrollbar* CreateHorizontalScrollBar() override { return nullptr; }
  IdxRulerControl* CreateVerticalRuler() override { return nullptr; }
  IdxRulerControl* CreateHorizontalRuler() override { return nullptr; }
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() override {
    return TzaDiveDizuCustomViewRepository::Create<TzaDiveDizuViewRepository>(FHost);
  }
  void ActivateViewPlatformSpecific(TzaDiveDizuView*) override {}
  // The bounds passed in are ignored: the view is 800 by 600 at 5,5.
  TdxRect CalculateActualViewBounds(const TdxRect&) override { return TdxRect{5, 5, 805, 605}; }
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

private:
  TInnerControlHost& FHost;
};

// The inner control, initialised: its views, formatter and services exist.
class TInnerControlOverTestControl {
public:
  TInnerControlOverTestControl() {
    // Both pointers are set before BeginInitialize, as the owner and the host may be called from
    // then on. Since EndInitialize runs here too, a test cannot change the owner or the host
    // between the two steps.
    Owner.Inner = Inner.get();
    Host.Inner = Inner.get();
    Inner->BeginInitialize();
    Inner->EndInitialize();
  }

  TInnerControlHost Host;
  TQuietInnerControlOwner Owner{Host};
  // Uses the two members above, so it must stay declared after them; that order also destroys it
  // before them.
  std::unique_ptr<TdxInnerDiveDizuControl> Inner =
      std::make_unique<TdxInnerDiveDizuControl>(&Owner, Host.GetDocumentModel());
};

}  // namespace velmo::test
