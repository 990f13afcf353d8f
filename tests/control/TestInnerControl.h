/*
 * Runs a real inner control without a window. The rig builds host, owner and inner control in that
 * order and links them: views and commands reach the inner control through the host, while the
 * inner control's own requests go to the owner, which answers from its fields or appends a name to
 * Log. The rig stops after BeginInitialize, so a test sets the owner's flags first and then calls
 * EndInitialize.
 */
#pragma once

// The real inner control under a window control for tests: the host answers the views
// and commands as the editing control would (its engine, read-only, overtype and layout
// unit are the inner control's), and the owner records, in order, what the inner
// control asks of it.

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "platform/Platform.UIThreadSync.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Draft.h"
#include "view/zaDiveDizu.View.Simple.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {

// Inner is null until the rig has constructed the inner control, and again once the rig has
// destroyed it. Of the methods here only GetInnerControl and GetReadOnly allow for that, and the
// document then counts as read-only.
class TInnerControlHost : public TTestDiveDizuControl {
public:
  IdxInnerControl* GetInnerControl() override { return Inner; }
  bool GetReadOnly() override { return !Inner || Inner->GetReadOnly(); }
  void SetReadOnly(bool AValue) override { Inner->SetReadOnly(AValue); }
  bool GetOvertype() override { return Inner->GetOvertype(); }
  void SetOvertype(bool AValue) override { Inner->SetOvertype(AValue); }
  TdxDocumentLayoutUnit GetLayoutUnit() override { return Inner->GetLayoutUnit(); }
  void SetLayoutUnit(TdxDocumentLayoutUnit AValue) override { Inner->SetLayoutUnit(AValue); }
  TdxInnerDiveDizuControl* Inner = nullptr;
};

// The simple and draft views and the plain test view for print layout.
class TPlainPrintLayoutViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;

protected:
  void CreateViews() override {
    AddView(TzaDiveDizuView::Create<TdxSimpleView>(DiveDizuControl()));
    AddView(TzaDiveDizuView::Create<TdxDraftView>(DiveDizuControl()));
    AddView(TzaDiveDizuView::Create<TTestDiveDizuView>(DiveDizuControl()));
  }
};

class TTestInnerControlOwner : public IdxInnerDiveDizuControlOwner {
public:
  explicit TTestInnerControlOwner(TInnerControlHost& AHost) : FHost(AHost) {}
  // Work for the user-interface thread is queued under its owner, so this owner is taken off the
  // service before it goes away.
  ~TTestInnerControlOwner() override { TdxUIThreadSyncService::Instance().RemoveOwner(this); }

  TdxInnerDiveDizuControl* Inner = nullptr;
  std::vector<std::string> Log;
  // Kept apart from Log, so the order between an applied change and a logged call cannot be read
  // from the two.
  std::vector<TdxDocumentModelChangeActions> AppliedActions;
  bool FailBounds = false;
  bool HandleCreated = false;
  bool PlainPrintLayout = false;
  bool ApplyForeColor = false;
  // Switches both ShouldApplyFont and ApplyFont; only the font's name is then applied, not its
  // size.
  bool ApplyFontName = false;
  TdxControlFont Font{u"Arial", 11, false, false, 0xFF204060};
  // Kept here, as the window control keeps its bars, so that the bar outlives the inner control's views.
  std::unique_ptr<IdxOfficeScrollbar> VerticalScrollBar;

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
    // Raised at once inside the caller's call and not queued, so Inner must already be set.
    Inner->RaiseDeferredEventsCore(AActions);
  }
  bool GetEnabled() override { return true; }
  const TdxControlFont& GetFont() override { return Font; }
  IzaDiveDizuControl* GetDiveDizuControl() override { return &FHost; }
  // The owner keeps ownership. The result is null unless a test has put a bar in VerticalScrollBar
  // beforehand.
  IdxOfficeScrollbar* CreateVerticalScrollBar() override { return VerticalScrollBar.get(); }
  IdxOfficeScrollbar* CreateHorizontalScrollBar() override { return nullptr; }
  IdxRulerControl* CreateVerticalRuler() override { return nullptr; }
  IdxRulerControl* CreateHorizontalRuler() override { return nullptr; }
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() override {
    // The flag counts only at the moment the repository is created; setting it later does not
    // change the views already made.
    if (PlainPrintLayout) return TzaDiveDizuCustomViewRepository::Create<TPlainPrintLayoutViewRepository>(FHost);
    return TzaDiveDizuCustomViewRepository::Create<TTestViewRepository>(FHost);
  }
  void ActivateViewPlatformSpecific(TzaDiveDizuView*) override { Log.push_back("ActivateView"); }
  TdxRect CalculateActualViewBounds(const TdxRect&) override {
    // Lets a test see what happens when the owner throws. Otherwise the view is 800 by 600 at 5,5,
    // whatever bounds are passed in.
    if (FailBounds) throw std::runtime_error("no bounds");
    return TdxRect{5, 5, 805, 605};
  }
  bool IsHandleCreated() override { return HandleCreated; }
  void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs&) override {}
  void RedrawEnsureSecondaryFormattingComplete() override { Log.push_back("RedrawEnsureSecondaryFormattingComplete"); }
  void OnResizeCore() override {}
  void ApplyFont(TdxCharacterProperties& AProperties, const TdxControlFont& AFont) override {
    if (ApplyFontName) AProperties.SetFontName(AFont.Name);
  }
  bool ShouldApplyForeColor() override { return ApplyForeColor; }
  bool ShouldApplyFont() override { return ApplyFontName; }
  void UpdateRulers() override { Log.push_back("UpdateRulers"); }
  void UpdateHorizontalRuler() override { Log.push_back("UpdateHorizontalRuler"); }
  void UpdateVerticalRuler() override { Log.push_back("UpdateVerticalRuler"); }
  void BoundsChanged() override { Log.push_back("BoundsChanged"); }
  void Redraw() override { Log.push_back("Redraw"); }
  void Redraw(TdxRefreshAction) override {}
  void RedrawAfterEndUpdate() override {}
  void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions& AActions) override {
    AppliedActions.push_back(AActions);
  }
  void OnZoomFactorChangingPlatformSpecific() override { Log.push_back("ZoomChanging"); }
  void OnBackColorChanged() override {}
  void ResizeView(bool) override { Log.push_back("ResizeView"); }
  // Logged as EndUpdate, and HideCaret as BeginUpdate, so a test that looks for the caret names in
  // Log finds nothing.
  void ShowCaret() override { Log.push_back("EndUpdate"); }
  void HideCaret() override { Log.push_back("BeginUpdate"); }

private:
  TInnerControlHost& FHost;
};

// A host, its owner and the inner control over the host's model, initialised up to
// BeginInitialize: a test sets what it needs and then calls EndInitialize.
template <class TInner = TdxInnerDiveDizuControl>
class TInnerControlRig {
public:
  TInnerControlRig() {
    // The inner control is built first, over the host's model. Both pointers are then set before
    // BeginInitialize, so that the owner and the host can reach it if they are called during
    // initialisation.
    Inner = std::make_unique<TInner>(&Owner, Host.GetDocumentModel());
    Owner.Inner = Inner.get();
    Host.Inner = Inner.get();
    Inner->BeginInitialize();
  }
  ~TInnerControlRig() {
    // Destroyed while the host and the owner still exist and the host still points to it; the
    // host's pointer is cleared afterwards, before the host's own destructor runs.
    Inner.reset();
    Host.Inner = nullptr;
  }

  // The order of these members matters: Owner keeps a reference to Host, and Inner is given both
  // the owner and the host's model.
  TInnerControlHost Host;
  TTestInnerControlOwner Owner{Host};
  std::unique_ptr<TInner> Inner;
};

}  // namespace velmo::test
