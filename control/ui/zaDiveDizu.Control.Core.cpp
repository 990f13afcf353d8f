/*
 * Joins a Qt widget to the inner control through which it reaches the document model, the views
 * and the formatter. Calls go inward mostly as plain forwards, and the inner control calls back
 * through TInnerControlOwner, which passes the calls on to the widget. Setup has two stages,
 * Construct and then InitializeControl for the window; FinalizeControl takes down the window part
 * and DisposeCommon the inner control with what depends on it. Procedures for the user-interface
 * thread pass through an exchangeable updater under FUIUpdaterLock. Redraws asked for inside an
 * update bracket are deferred until it closes.
 */
#include "control/ui/zaDiveDizu.Control.Core.h"

#include "control/ui/zaDiveDizu.Control.Painter.h"

#include "commands/zaDiveDizu.Commands.Selection.CaretPlacement.h"
#include "control/zaDiveDizu.Control.Options.h"
#include "commands/zaDiveDizu.Commands.Selection.EnsureCaretVisible.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Timer.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"
#include "view/zaDiveDizu.View.Core.ViewPainter.h"
#include "view/zaDiveDizu.View.Draft.h"
#include "view/zaDiveDizu.View.NotPrintableGraphicsBoxExporter.h"
#include "view/zaDiveDizu.View.PrintLayout.h"
#include "view/zaDiveDizu.View.Simple.h"

namespace {

using A = TdxDocumentModelChangeAction;

// Both intervals are milliseconds, as QTimer takes them: the vertical scroll bar is refreshed
// every 3 seconds and pending typed text is flushed up to ten times a second.
constexpr int32_t ScrollBarUpdateInterval = 3000;
constexpr int32_t FlushPendingTextInputInterval = 100;

// The three views of the control, one per view type.
class TdxControlViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;

protected:
  void CreateViews() override {
    AddView(TzaDiveDizuView::Create<TdxSimpleView>(DiveDizuControl()));
    AddView(TzaDiveDizuView::Create<TdxDraftView>(DiveDizuControl()));
    AddView(TzaDiveDizuView::Create<TdxPrintLayoutView>(DiveDizuControl()));
  }
};

// The name without a trailing point; empty when it has an extension of its own.
std::optional<TdxString> NameWithoutExtension(const TdxString& AFileName) {
  // A point starts an extension only when it stands after the last separator of either kind.
  // "dir.v2/report" comes back whole, "report." gives "report", and "report.txt" gives no value. A
  // name such as ".profile" counts as having an extension, because its point is accepted at
  // position 0.
  const size_t separator = AFileName.find_last_of(u"/\\");
  const size_t point = AFileName.rfind(u'.');
  const bool hasPoint = point != TdxString::npos && (separator == TdxString::npos || point > separator);
  if (!hasPoint) return AFileName;
  if (point + 1 == AFileName.size()) return AFileName.substr(0, point);
  return std::nullopt;
}

}  // namespace

// ---- the inner control's owner ----

class TzaDiveDizuControlBase::TInnerControlOwner : public IdxInnerDiveDizuControlOwner {
public:
  // Only stores the reference: the owner is created in the control's initializer list, before
  // Construct has made the inner control, so nothing may be called on the control here.
  explicit TInnerControlOwner(TzaDiveDizuControlBase& AControl) : C(AControl) {}

  // The pointer travels as void*, so whoever casts it back must name TzaDiveDizuControlBase
  // itself; a base class part such as the one GetDiveDizuControl returns may lie at another
  // address.
  void* GetControl() override { return static_cast<TzaDiveDizuControlBase*>(&C); }
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) override {
    return C.CreateMeasurementAndDrawingStrategy(ADocumentModel);
  }
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) override {
    return C.CreateOptions(ADocumentServer);
  }
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) override {
    C.RaiseDeferredEvents(AChangeActions);
  }
  bool GetEnabled() override { return C.GetEnabled(); }
  IzaDiveDizuControl* GetDiveDizuControl() override { return &C; }
  IdxOfficeScrollbar* CreateVerticalScrollBar() override { return C.CreateVerticalScrollBar(); }
  IdxOfficeScrollbar* CreateHorizontalScrollBar() override { return C.CreateHorizontalScrollBar(); }
  IdxRulerControl* CreateVerticalRuler() override { return C.CreateVerticalRuler(); }
  IdxRulerControl* CreateHorizontalRuler() override { return C.CreateHorizontalRuler(); }
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() override { return C.CreateViewRepository(); }
  void ActivateViewPlatformSpecific(TzaDiveDizuView* AView) override { C.ActivateViewPlatformSpecific(AView); }
  TdxRect CalculateActualViewBounds(const TdxRect& ABounds) override { return C.CalculateActualViewBounds(ABounds); }
  bool IsHandleCreated() override { return C.IsHandleCreated(); }
  void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) override {
    C.OnOptionsChangedPlatformSpecific(AArgs);
  }
  void RedrawEnsureSecondaryFormattingComplete() override { C.RedrawEnsureSecondaryFormattingComplete(); }
  void OnResizeCore() override { C.OnResizeCore(); }
  void UpdateRulers() override { C.UpdateRulers(); }
  void Redraw(TdxRefreshAction AAction) override { C.Redraw(AAction); }
  void RedrawAfterEndUpdate() override { C.RedrawAfterEndUpdate(); }
  void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions& AActions) override {
    C.ApplyChangesCorePlatformSpecific(AActions);
  }
  void ShowCaret() override { C.ShowCaret(); }
  void HideCaret() override { C.HideCaret(); }
  const TdxControlFont& GetFont() override { return C.GetControlFont(); }
  void ApplyFont(TdxCharacterProperties& ACharacterProperties, const TdxControlFont& AFont) override {
    C.ApplyFont(ACharacterProperties, AFont);
  }
  bool ShouldApplyForeColor() override { return C.ShouldApplyForeColor(); }
  bool ShouldApplyFont() override { return C.ShouldApplyFont(); }
  // The rulers come with the custom control.
  void UpdateHorizontalRuler() override { C.UpdateHorizontalRuler(); }
  void UpdateVerticalRuler() override { C.UpdateVerticalRuler(); }
  void BoundsChanged() override { C.BoundsChanged(); }
  void Redraw() override { C.Redraw(); }
  // Deliberately empty: the widget takes no step of its own while the zoom is about to change.
  void OnZoomFactorChangingPlatformSpecific() override {}
  void OnBackColorChanged() override { C.OnBackColorChanged(); }
  void ResizeView(bool AEnsureCaretVisibleOnResize) override { C.OnResizeCore(AEnsureCaretVisibleOnResize); }

private:
  TzaDiveDizuControlBase& C;
};

// ---- construction and destruction ----

TzaDiveDizuControlBase::TzaDiveDizuControlBase(QWidget* AParent)
    : TzaDiveDizuControlBase(AParent, TDeferredConstruction{}) {
  // The delegated constructor has finished, but a derived class's part does not exist yet, so any
  // virtual call made inside Construct reaches this class's version. The constructor with the tag
  // leaves the call to Construct to its user.
  Construct();
}

// Makes the owner and nothing else. Construct must follow before the control is used, as it
// supplies the inner control, the caret timer, the painter and the caret.
TzaDiveDizuControlBase::TzaDiveDizuControlBase(QWidget* AParent, TDeferredConstruction)
    : TdxVCLControl(AParent), FOwner(std::make_unique<TInnerControlOwner>(*this)) {}

void TzaDiveDizuControlBase::Construct() {
  resize(300, 200);
  // Without it the platform's input method keeps dead keys and compose sequences to itself.
  setAttribute(Qt::WA_InputMethodEnabled);
  UpdateDialogKeys();
  SetBorderStyle(TcxControlBorderStyle::cxcbsDefault);
  // The inner control must exist before the steps below, which all go through it: SetLayoutUnit
  // would do nothing without it and the mouse controller could not be looked up.
  FInnerControl = CreateInnerControl();
  FInnerControl->BeginInitialize();
  SetLayoutUnit(DefaultLayoutUnit());
  // Subscribed before EndInitialize, so that an event raised while initialization ends is already
  // passed on.
  SubscribeInnerControlEvents();
  FInnerControl->EndInitialize();
  InitializeMouseController();
  FCaretTimer = CreateTimer();
  FCaretTimer->SetOnTimer([this] { CaretTimerHandler(); });
  FPainter = CreatePainter();
  FCaret = std::make_unique<TdxCaret>();
}

TzaDiveDizuControlBase::~TzaDiveDizuControlBase() {
  // Formatting ends before anything is taken down, so that the background work does not go on over
  // a document and views that are being destroyed.
  StopFormatting();
  DestroyControl();
  FCaretTimer->Stop();
  DestroyCaret();
  FVerticalScrollBarUpdateTimer.reset();
  // Destroys the inner control while FOwner is still alive. FOwner goes with the remaining
  // members, after this body has ended.
  DisposeCommon();
  FDragCaret.reset();
  FPainter.reset();
  FCaret.reset();
}

std::unique_ptr<TzaDiveDizuControlPainter> TzaDiveDizuControlBase::CreatePainter() {
  return std::make_unique<TzaDiveDizuControlPainter>(*this);
}

IdxInnerDiveDizuControlOwner* TzaDiveDizuControlBase::GetInnerControlOwner() const { return FOwner.get(); }

std::unique_ptr<TdxInnerDiveDizuControl> TzaDiveDizuControlBase::CreateInnerControl() {
  // The inner control gets a plain pointer to the owner while FOwner keeps the ownership, so the
  // owner has to outlive the inner control.
  return std::make_unique<TdxInnerDiveDizuControl>(FOwner.get());
}

void TzaDiveDizuControlBase::StopFormatting() {
  if (FInnerControl) FInnerControl->StopFormatting();
}

// The painters read the views and the views' procedures may still be queued: the
// painters go first, the queued procedures last, once nothing can queue any more.
void TzaDiveDizuControlBase::DisposeCommon() {
  // Also makes a second call do nothing, since the first one leaves FInnerControl null.
  if (!FInnerControl) return;
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
  FDocumentLayout.reset();
  // Each remover works on an event list of the inner control, either by reference or through
  // FInnerControl, so they have to run before it is reset.
  UnsubscribeInnerControlEvents();
  FViewPainter.reset();
  FBackgroundPainter.reset();
  // The address is kept as an owner key, because RaiseDeferredEvents queues its procedures under
  // it and FInnerControl is null once reset. It is not used to reach the object again.
  const void* inner = FInnerControl.get();
  FInnerControl.reset();
  // The scroll bars follow the inner control, which was handed plain pointers to them by the
  // factory methods and could still use them while it is destroyed.
  FHorizontalScrollBar.reset();
  FVerticalScrollBar.reset();
  TdxUIThreadSyncService::Instance().RemoveOwner(inner);
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
}

// ---- the window ----

void TzaDiveDizuControlBase::InitializeControl() {
  // Set before BeginUpdate, because GetIsUpdateLocked answers false until then; with the flag set,
  // the bracket below really holds back drawing during setup.
  FControlCreated = true;
  FWindowExists = true;
  TdxVCLControl::InitializeControl();
  setAcceptDrops(true);
  // The closing EndUpdate sits in the finally part, so a setup step that throws does not leave the
  // control locked.
  BeginUpdate();
  TryFinally(
      [this] {
        FInnerControl->ApplyFontAndForeColor();
        OnLookAndFeelChanged();
        // The timer is created stopped. UpdatePendingInput below decides whether it runs, and it
        // must come after this line since it returns at once while there is no timer.
        FFlushPendingTextInputTimer = std::make_unique<QTimer>();
        FFlushPendingTextInputTimer->setInterval(FlushPendingTextInputInterval);
        QObject::connect(FFlushPendingTextInputTimer.get(), &QTimer::timeout, this,
                         [this] { OnFlushPendingTextInputTimerTick(); });
        UpdatePendingInput();
        InitializeVerticalScrollBarUpdateTimer();
        // Until this point requests for the user-interface thread may have been collected; from
        // here on they go straight to the queue.
        PerformDeferredUIUpdates();
        InitializeScrollBars();
        OnResizeCore(true);
        FInnerControl->RaiseUpdateUI();
        UpdateControlAutoSize();
      },
      [this] { EndUpdate(); });
}

void TzaDiveDizuControlBase::FinalizeControl() {
  setAcceptDrops(false);
  // Cleared early, so that a redraw following an update no longer queues a refresh for a window
  // that is going away. FControlCreated stays set, and update locks are still reported.
  FWindowExists = false;
  FCaretTimer->Stop();
  DestroyCaret();
  // Both timers are destroyed and not just stopped, as InitializeControl makes new ones when the
  // window is created again.
  FVerticalScrollBarUpdateTimer.reset();
  FFlushPendingTextInputTimer.reset();
  // Without a window, requests are collected again until the next InitializeControl hands them
  // over. SetUIUpdater uses the inner control without testing it, hence the condition.
  if (FInnerControl) SetUIUpdater(std::make_unique<TdxDeferredBackgroundThreadUIUpdater>());
  TdxVCLControl::FinalizeControl();
}

void TzaDiveDizuControlBase::InitializeVerticalScrollBarUpdateTimer() {
  FVerticalScrollBarUpdateTimer = std::make_unique<QTimer>();
  FVerticalScrollBarUpdateTimer->setInterval(ScrollBarUpdateInterval);
  QObject::connect(FVerticalScrollBarUpdateTimer.get(), &QTimer::timeout, this,
                   [this] { OnVerticalScrollBarUpdateTimer(); });
  FVerticalScrollBarUpdateTimer->start();
}

void TzaDiveDizuControlBase::OnVerticalScrollBarUpdateTimer() {
  // A tick that falls into an update is dropped, not postponed; the next one comes 3 seconds
  // later.
  if (!GetIsUpdateLocked()) UpdateVerticalScrollBar(true);
}

void TzaDiveDizuControlBase::InitializeScrollBars() {
  // Both scroll bars are created hidden, and only the vertical one is shown at this point.
  if (FVerticalScrollBar) FVerticalScrollBar->show();
}

void TzaDiveDizuControlBase::LookAndFeelChanged() {
  // The painters are built by the view, so without an active view there is nothing to rebuild;
  // ActivateViewPlatformSpecific makes them once a view is activated.
  if (FInnerControl && FInnerControl->GetActiveView()) RecreatePainters(FInnerControl->GetActiveView());
  OnLookAndFeelChanged();
}

void TzaDiveDizuControlBase::ActivateViewPlatformSpecific(TzaDiveDizuView* AView) {
  RecreatePainters(AView);
  // Layout data taken from the previous view no longer applies, so the listeners are told on each
  // activation.
  RaiseDocumentLayoutInvalidated();
}

void TzaDiveDizuControlBase::RecreatePainters(TzaDiveDizuView* AView) {
  FBackgroundPainter = AView->CreateBackgroundPainter();
  FViewPainter = AView->CreatePainter();
}

// ---- painting ----

void TzaDiveDizuControlBase::Redraw(bool AAfterEndUpdate) {
  // Inside an update the request is only noted in the inner control. Otherwise a plain redraw
  // refreshes at once, while one that follows an update is queued, and then only if the window
  // exists and no refresh is running; a refresh that itself ends an update thus does not queue
  // another.
  if (GetIsUpdateLocked()) {
    FInnerControl->DeferRedraw();
    return;
  }
  if (!AAfterEndUpdate) return CustomRefresh();
  if (FWindowExists && !FIsInsideRefresh)
    UpdateUIFromBackgroundThread(this, std::make_shared<const std::function<void()>>([this] { CustomRefresh(); }));
}

void TzaDiveDizuControlBase::CustomRefresh() {
  // Keeps Redraw(true) from queuing a further refresh while this one runs. The finally part clears
  // it even if sizing or repainting throws; left set, it would suppress all later redraws after an
  // update.
  FIsInsideRefresh = true;
  TryFinally(
      [this] {
        UpdateControlAutoSize();
        RepaintDocument();
      },
      [this] { FIsInsideRefresh = false; });
}

void TzaDiveDizuControlBase::RedrawEnsureSecondaryFormattingComplete() {
  if (!GetIsUpdateLocked()) return CustomRefresh();
  // Nothing is drawn in this bracket: it is opened and closed for its effect on the formatter, and
  // the redraw itself waits for the end of the update.
  FInnerControl->BeginDocumentRendering();
  FInnerControl->EndDocumentRendering();
  FInnerControl->DeferRedraw();
}

void TzaDiveDizuControlBase::ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions& AActions) {
  // The listeners hear that the layout is invalid before the redraw starts, so they can drop what
  // they hold before it is painted. An action set can cause both steps, one or neither.
  if (TdxInnerDiveDizuDocumentServer::CalculateDocumentLayoutResetType(AActions) != TdxDocumentLayoutResetType::None)
    RaiseDocumentLayoutInvalidated();
  if (AActions.Contains(A::Redraw)) RedrawEnsureSecondaryFormattingComplete();
}

// While update-locked only the background: the document follows after the update.
void TzaDiveDizuControlBase::DoPaint() {
  TdxVCLControl::DoPaint();
  TdxGraphics& graphics = *GetGraphics();
  // Missing until a view has been activated, hence the test.
  if (FBackgroundPainter) FBackgroundPainter->Draw(graphics, FClientBounds);
  if (GetIsUpdateLocked()) {
    FInnerControl->DeferRedraw();
    return;
  }
  TdxCustomMarkExporter marks;
  // The paint holds the layout worker itself: the layout API's reads inside it must not
  // hand it back early.
  ++FLayoutAccessDepth;
  // With the depth raised from 0 to 1, a BeginLayoutAccess during the paint finds 1 and skips the
  // formatter, and its EndLayoutAccess returns to 1 and skips it too. The finally part restores
  // the depth even when drawing throws.
  TryFinally([&] { FPainter->Draw(graphics, &marks); }, [this] { --FLayoutAccessDepth; });
}

// ---- the update bracket ----

bool TzaDiveDizuControlBase::GetIsUpdateLocked() const {
  // False before InitializeControl, even inside an open bracket. A true answer also proves that
  // the inner control exists, which is why Redraw and DoPaint can call DeferRedraw without a test
  // of their own.
  return FControlCreated && FInnerControl && FInnerControl->GetIsUpdateLocked();
}

TdxBatchUpdateHelper* TzaDiveDizuControlBase::GetBatchUpdateHelper() const {
  return FInnerControl ? FInnerControl->GetBatchUpdateHelper() : nullptr;
}

void TzaDiveDizuControlBase::BeginUpdate() {
  if (FInnerControl) FInnerControl->BeginUpdate();
}

void TzaDiveDizuControlBase::EndUpdate() {
  if (FInnerControl) FInnerControl->EndUpdate();
}

void TzaDiveDizuControlBase::CancelUpdate() {
  if (FInnerControl) FInnerControl->CancelUpdate();
}

// ---- hand-over to the user-interface thread ----

void TzaDiveDizuControlBase::UpdateUIFromBackgroundThread(std::function<void()> AProc) {
  // The control itself is the owner here, so a procedure still queued when DisposeCommon runs is
  // removed by its RemoveOwner(this).
  UpdateUIFromBackgroundThread(this, std::make_shared<const std::function<void()>>(std::move(AProc)));
}

void TzaDiveDizuControlBase::UpdateUIFromBackgroundThread(const void* AOwner, TdxProcedureRef AProc) {
  // Held over both the lookup and the call, so that SetUIUpdater cannot replace and destroy the
  // updater in between. A request made without an inner control is dropped.
  const std::lock_guard<std::mutex> lock(FUIUpdaterLock);
  if (!FInnerControl) return;
  if (TdxBackgroundThreadUIUpdater* updater = FInnerControl->GetBackgroundThreadUIUpdater())
    updater->UpdateUI(AOwner, std::move(AProc));
}

// The collected requests are handed over in order under the lock, so a request made
// meanwhile comes after them.
void TzaDiveDizuControlBase::PerformDeferredUIUpdates() {
  SetUIUpdater(std::make_unique<TdxBeginInvokeBackgroundThreadUIUpdater>());
}

void TzaDiveDizuControlBase::SetUIUpdater(std::unique_ptr<TdxBackgroundThreadUIUpdater> AValue) {
  const std::lock_guard<std::mutex> lock(FUIUpdaterLock);
  FInnerControl->SetBackgroundThreadUIUpdater(std::move(AValue));
}

void TzaDiveDizuControlBase::RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) {
  if (AChangeActions.Contains(A::RaiseEmptyDocumentCreated) || AChangeActions.Contains(A::RaiseDocumentLoaded))
    OnBackColorChanged();
  // The back colour above is handled at once, but the events are raised later and need an inner
  // control that is not being taken down.
  if (GetIsDestroying() || !FInnerControl) return;
  // The raising is built from the change set now and runs later. It is queued under the inner
  // control's address and not the control's, so DisposeCommon has to remove that owner separately.
  UpdateUIFromBackgroundThread(
      FInnerControl.get(),
      std::make_shared<const std::function<void()>>(FInnerControl->CreateDeferredRaising(AChangeActions)));
}

// ---- events ----

template <class TEvent, class THandler>
void TzaDiveDizuControlBase::Republish(TEvent& AEvent, THandler& AHandler) {
  // The handler is captured by reference and tested on each event, so one assigned or cleared
  // after subscribing takes effect. The inner sender is replaced by the control, and the arguments
  // pass by reference, which lets a handler's changes reach whoever raised the event.
  const auto token = AEvent.Add([this, &AHandler](void*, auto&... AArgs) {
    if (AHandler) AHandler(static_cast<TzaDiveDizuControlBase*>(this), AArgs...);
  });
  FInnerControlSubscriptions.push_back([&AEvent, token] { AEvent.Remove(token); });
}

void TzaDiveDizuControlBase::SubscribeInnerControlEvents() {
  auto& events = FInnerControl->Events;
  Republish(events.AfterExport, OnAfterExport);
  Republish(events.PlainTextChanged, OnPlainTextChanged);
  Republish(events.DocumentClosing, OnDocumentClosing);
  Republish(events.ContentChanged, OnContentChanged);
  Republish(events.ModifiedChanged, OnModifiedChanged);
  Republish(FInnerControl->OnHyperlinkClickEvent, OnHyperlinkClick);
  Republish(events.ActiveViewChanged, OnActiveViewChanged);
  Republish(events.PageBackgroundChanged, OnPageBackgroundChanged);
  Republish(events.EmptyDocumentCreated, OnEmptyDocumentCreated);
  Republish(events.DocumentLoaded, OnDocumentLoaded);
  Republish(events.DocumentProtectionChanged, OnDocumentProtectionChanged);
  Republish(events.SelectionChanged, OnSelectionChanged);
  Republish(events.CalculateDocumentVariable, OnCalculateDocumentVariable);
  // Goes to a method of the control instead of an assignable handler, so it does not use Republish
  // and registers its own remover.
  const auto readOnly = FInnerControl->OnReadOnlyChanged.Add([this](void*) { DoReadOnlyChanged(); });
  FInnerControlSubscriptions.push_back([this, readOnly] { FInnerControl->OnReadOnlyChanged.Remove(readOnly); });
}

void TzaDiveDizuControlBase::UnsubscribeInnerControlEvents() {
  for (const std::function<void()>& unsubscribe : FInnerControlSubscriptions) unsubscribe();
  // Emptied so that a later call does not remove the same tokens twice.
  FInnerControlSubscriptions.clear();
}

// ---- documents ----

// The characters typed but not yet inserted count: a close right after typing asks about them.
bool TzaDiveDizuControlBase::GetModified() {
  FlushPendingTextInput();
  return FInnerControl && FInnerControl->GetModified();
}

void TzaDiveDizuControlBase::SetModified(bool AValue) {
  if (FInnerControl) FInnerControl->SetModified(AValue);
}

bool TzaDiveDizuControlBase::CreateNewDocument(bool ARaiseDocumentClosing) {
  // Without an inner control there is no document that could object to closing, so the answer is
  // true.
  return !FInnerControl || FInnerControl->CreateNewDocument(ARaiseDocumentClosing);
}

void TzaDiveDizuControlBase::SaveDocument(const TdxString& AFileName) {
  if (!FInnerControl) return;
  // "report" and "report." both become "report", a point and the extension of the default format.
  // Any other name keeps its extension, and the format is detected from it. Either way the
  // overload with a format does the saving, including the flush of typed text.
  if (const std::optional<TdxString> name = NameWithoutExtension(AFileName)) {
    const TzaDiveDizuDocumentFormat format = GetOptions()->GetDocumentSaveOptions()->DefaultFormat();
    return SaveDocument(*name + u"." + TdxExportFileFormats::GetFileExtension(format), format);
  }
  SaveDocument(AFileName, GetDocumentModel()->AutodetectDocumentFormat(AFileName, true));
}

// What is saved holds the characters typed just before.
void TzaDiveDizuControlBase::SaveDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat) {
  FlushPendingTextInput();
  if (FInnerControl) FInnerControl->SaveDocument(AFileName, ADocumentFormat);
}

void TzaDiveDizuControlBase::SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  FlushPendingTextInput();
  if (FInnerControl) FInnerControl->SaveDocument(AStream, ADocumentFormat);
}

void TzaDiveDizuControlBase::LoadDocument(const TdxString& AFileName) {
  if (FInnerControl) FInnerControl->LoadDocument(AFileName);
}

void TzaDiveDizuControlBase::LoadDocument(const TdxString& AFileName, TzaDiveDizuDocumentFormat ADocumentFormat) {
  if (FInnerControl) FInnerControl->LoadDocument(AFileName, ADocumentFormat);
}

void TzaDiveDizuControlBase::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  if (FInnerControl) FInnerControl->LoadDocument(AStream, ADocumentFormat);
}

// ---- font ----

const TdxControlFont& TzaDiveDizuControlBase::GetControlFont() {
  // FFont is refilled from the widget on each call and returned by reference, so the values a
  // caller sees change with the next call.
  const QFont font = this->font();
  FFont.Name = font.family().toStdU16String();
  FFont.SizeInPoints = static_cast<float>(font.pointSizeF());
  FFont.Bold = font.bold();
  FFont.Italic = font.italic();
  FFont.Color = static_cast<TdxAlphaColor>(palette().color(QPalette::WindowText).rgba());
  return FFont;
}

void TzaDiveDizuControlBase::ApplyFont(TdxCharacterProperties& ATarget, const TdxControlFont& AFont) {
  const TzaDiveDizuBaseValueSource source = GetOptions()->GetBehavior()->FontSource();
  // With the document as source its own font stays untouched. Control takes the widget's font, and
  // any remaining source takes the font passed in. The colour is not applied here in any case.
  if (source == TzaDiveDizuBaseValueSource::Document) return;
  const TdxControlFont& font = source == TzaDiveDizuBaseValueSource::Control ? GetControlFont() : AFont;
  ATarget.SetFontName(font.Name);
  // The model keeps twice the point size, so half points stay whole numbers; adding 0.5 before the
  // cast rounds to the nearest. 10.5 points give 21, and 11.25 points give 22.5, stored as 23.
  ATarget.SetDoubleFontSize(static_cast<int32_t>(font.SizeInPoints * 2 + 0.5f));
  ATarget.SetFontBold(font.Bold);
  ATarget.SetFontItalic(font.Italic);
}

bool TzaDiveDizuControlBase::ShouldApplyFont() {
  return GetOptions()->GetBehavior()->FontSource() == TzaDiveDizuBaseValueSource::Control;
}

bool TzaDiveDizuControlBase::ShouldApplyForeColor() {
  // The colour has a source setting separate from the font's, so one can come from the control
  // while the other comes from the document.
  return GetOptions()->GetBehavior()->ForeColorSource() == TzaDiveDizuBaseValueSource::Control;
}

// ---- views and units ----

TzaDiveDizuViewType TzaDiveDizuControlBase::GetActiveViewType() { return FInnerControl->GetActiveViewType(); }

void TzaDiveDizuControlBase::SetActiveViewType(TzaDiveDizuViewType AValue) {
  FInnerControl->SetActiveViewType(AValue);
}

std::unique_ptr<TzaDiveDizuCustomViewRepository> TzaDiveDizuControlBase::CreateViewRepository() {
  return TzaDiveDizuCustomViewRepository::Create<TdxControlViewRepository>(*this);
}

float TzaDiveDizuControlBase::GetDpiX() { return GetDocumentModel()->ScreenDpiX(); }

float TzaDiveDizuControlBase::GetDpiY() { return GetDocumentModel()->ScreenDpiY(); }

TdxDocumentLayoutUnit TzaDiveDizuControlBase::GetLayoutUnit() {
  return FInnerControl ? FInnerControl->GetLayoutUnit() : DefaultLayoutUnit();
}

void TzaDiveDizuControlBase::SetLayoutUnit(TdxDocumentLayoutUnit AValue) {
  if (FInnerControl) FInnerControl->SetLayoutUnit(AValue);
}

// A control without an inner control counts as read-only, since there is nothing to edit.
bool TzaDiveDizuControlBase::GetReadOnly() { return !FInnerControl || FInnerControl->GetReadOnly(); }

void TzaDiveDizuControlBase::SetReadOnly(bool AValue) {
  if (FInnerControl) FInnerControl->SetReadOnly(AValue);
}

TdxDocumentModel* TzaDiveDizuControlBase::GetDocumentModel() {
  return FInnerControl ? FInnerControl->GetDocumentModel() : nullptr;
}

TdxMeasurementAndDrawingStrategy* TzaDiveDizuControlBase::GetMeasurementAndDrawingStrategy() {
  return FInnerControl ? FInnerControl->GetMeasurementAndDrawingStrategy() : nullptr;
}

TdxRect TzaDiveDizuControlBase::GetPixelPhysicalBounds(TdxPageViewInfo* APageViewInfo, const TdxRect& ALogicalBounds) {
  TzaDiveDizuView* view = FInnerControl ? FInnerControl->GetActiveView() : nullptr;
  // An empty rectangle stands for no position: no page was given or no view is active.
  if (!APageViewInfo || !view) return {};
  return PhysicalToClientPixels(view->CreatePhysicalRectangle(*APageViewInfo, ALogicalBounds));
}

TdxRect TzaDiveDizuControlBase::PhysicalToClientPixels(const TdxRect& ABounds) {
  TzaDiveDizuView* view = ActiveView();
  if (!view) return {};
  // The view's origin is added before the conversion because it is in layout units as well: a left
  // edge of 100 in a view starting at 50 becomes 150, and only then pixels.
  const TdxRect moved{ABounds.Left + FViewBounds.Left, ABounds.Top + FViewBounds.Top, ABounds.Right + FViewBounds.Left,
                      ABounds.Bottom + FViewBounds.Top};
  return view->GetLayoutUnitConverter().LayoutUnitsToPixels(moved, GetDpiX(), GetDpiY());
}

// ---- factories ----

std::unique_ptr<TdxMeasurementAndDrawingStrategy> TzaDiveDizuControlBase::CreateMeasurementAndDrawingStrategy(
    TdxDocumentModel* ADocumentModel) {
  return std::make_unique<TdxGdiMeasurementAndDrawingStrategy>(ADocumentModel);
}

std::unique_ptr<TzaDiveDizuControlOptionsBase> TzaDiveDizuControlBase::CreateOptions(
    const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) {
  return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlCustomOptions>(ADocumentServer);
}

IdxOfficeScrollbar* TzaDiveDizuControlBase::CreateVerticalScrollBar() {
  // The bar is a child widget but belongs to the unique_ptr; the caller only borrows it.
  // DisposeCommon deletes it before the QWidget destructor runs, and a deleted child leaves its
  // parent's list, so Qt does not delete it again.
  FVerticalScrollBar = std::make_unique<TdxOfficeScrollbar>(Qt::Vertical, this);
  FVerticalScrollBar->hide();
  return FVerticalScrollBar.get();
}

IdxOfficeScrollbar* TzaDiveDizuControlBase::CreateHorizontalScrollBar() {
  FHorizontalScrollBar = std::make_unique<TdxOfficeScrollbar>(Qt::Horizontal, this);
  FHorizontalScrollBar->hide();
  return FHorizontalScrollBar.get();
}

std::unique_ptr<TzaDiveDizuViewVerticalScrollController>
TzaDiveDizuControlBase::CreateDiveDizuViewVerticalScrollController(TzaDiveDizuView* AView) {
  return TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewVerticalScrollController>(*AView);
}

std::unique_ptr<TzaDiveDizuViewHorizontalScrollController>
TzaDiveDizuControlBase::CreateDiveDizuViewHorizontalScrollController(TzaDiveDizuView* AView) {
  return TdxOfficeScrollControllerBase::Create<TdxWinFormsDiveDizuViewHorizontalScrollController>(*AView);
}

std::unique_ptr<IdxPlatformSpecificScrollBarAdapter> TzaDiveDizuControlBase::CreatePlatformSpecificScrollBarAdapter() {
  return std::make_unique<TdxWinFormsScrollBarAdapter>();
}

// ---- caret, scrolling, messages ----

// After the current update, on the user-interface thread: the layout has settled then.
void TzaDiveDizuControlBase::EnsureCaretVisible(bool ACheckCaretVisibility) {
  if (!ActiveView()) return;
  // One procedure per flag value, slot 0 for false and slot 1 for true, is made on first use and
  // kept, so repeated calls hand over the same shared object.
  TdxProcedureRef& procedure = FEnsureCaretVisibleProcedures[ACheckCaretVisibility ? 1 : 0];
  if (!procedure)
    procedure = std::make_shared<const std::function<void()>>([this, ACheckCaretVisibility] {
      // The view is tested again because it may have gone by the time the queued procedure runs.
      // The leading :: picks the free function; the bare name would find this method.
      if (ActiveView()) ::EnsureCaretVisible(*this, ACheckCaretVisibility);
    });
  UpdateUIFromBackgroundThread(this, procedure);
}

void TzaDiveDizuControlBase::ScrollVerticallyByPhysicalOffset(int32_t AOffset) {
  // A negative offset scrolls up and a positive one down, as in PanBy.
  TdxScrollVerticallyByPhysicalOffsetCommand::ScrollLineUpDown(*this, AOffset);
}

void TzaDiveDizuControlBase::ShowWarningMessage(const TdxString& AText) {
  GetMessageBox().ShowWarning(GetApplicationTitle(), AText, this);
}

void TzaDiveDizuControlBase::ShowErrorMessage(const TdxString& AText) {
  // Failures of the input handlers end here: ShowingErrors and FailPendingInput turn the exception
  // into this message, so that it does not leave a Qt event handler.
  GetMessageBox().ShowError(GetApplicationTitle(), AText, this);
}
