/*
 * Joins a document server to its owner's window by building the views, running a background
 * formatter for the active one and turning model, option and zoom changes into calls on the owner.
 * BeginInitialize must come before EndInitialize, which creates the scroll bars, then the views,
 * then the rulers. A view switch deactivates the old view with its formatter and activates the new
 * one with a fresh formatter, inside one update. Window work asked for during an update gathers in
 * FDeferredChanges and is done at the last EndUpdate. Event subscriptions are kept as closures
 * that undo them.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "control/zaDiveDizu.Control.AutoCorrectService.h"
#include "control/zaDiveDizu.Control.DocumentChangesHandler.h"
#include "control/zaDiveDizu.Control.InnerControl.Hyperlinks.h"
#include "control/zaDiveDizu.Control.InnerControl.Options.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.BackgroundThreadUIUpdater.h"
#include "foundation/zaDiveDizu.Utils.ThreadPoolService.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "spelling/dxSpellCheckerCore.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

using A = TdxDocumentModelChangeAction;

// A new or loaded document is shown from the top of its first page, wherever the one
// before was scrolled to.
void ResetAnchors(TdxPageViewInfoGenerator& AGenerator) {
  AGenerator.SetTopInvisibleHeight(0);
  AGenerator.FirstPageOffsetAnchor().SetPageIndex(0);
  AGenerator.FirstPageOffsetAnchor().SetVerticalOffset(0);
}

}  // namespace

// ---- construction ----

TdxInnerDiveDizuControl::TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner)
    : TdxInnerDiveDizuDocumentServer(AOwner), FOwner(AOwner) {
  Construct();
}

TdxInnerDiveDizuControl::TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner,
                                                 TdxDocumentModel* ADocumentModel)
    : TdxInnerDiveDizuDocumentServer(AOwner, ADocumentModel), FOwner(AOwner) {
  Construct();
}

void TdxInnerDiveDizuControl::Construct() {
  PopulateCommands(FCommandTable);
  // A spell checker that comes or goes switches the worker's controller.
  const TdxNotifyEvent::TToken token = TdxSpellCheckerInstance::RegisterListener([this](void*) { ResetSpellChecker(); });
  // The listener list is shared by the whole process and its entry captures this control, so the
  // destructor must run this closure. The token is copied into it and needs no field of its own.
  FSpellCheckerSubscription = [token] { TdxSpellCheckerInstance::UnregisterListener(token); };
}

TdxInnerDiveDizuControl::~TdxInnerDiveDizuControl() {
  // Subscriptions end first, so no event arrives while the parts below are being taken down. This
  // one is set by every constructor and needs no test; the options and selection ones stay empty
  // when initialization never got that far.
  FSpellCheckerSubscription();
  if (FOptionsSubscription) FOptionsSubscription();
  TdxAutoCorrectService::Unregister(*this);
  if (FSelectionSubscription) FSelectionSubscription();
  // A queued procedure must not reach a control that is gone.
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
  // The formatter works on the active view's formatting controller, so it has to go before the
  // views do.
  DisposeBackgroundFormatter();
  DisposeViews();
  FBackgroundThreadUIUpdater.reset();
}

void TdxInnerDiveDizuControl::BeginInitialize() {
  TdxInnerDiveDizuDocumentServer::BeginInitialize();
  // This first updater only collects; SetBackgroundThreadUIUpdater later replays what it holds
  // into the one that replaces it.
  FBackgroundThreadUIUpdater = std::make_unique<TdxDeferredBackgroundThreadUIUpdater>();
  TdxNotifyEvent& selectionChanged = GetDocumentModel()->OnInnerSelectionChanged();
  const auto token = selectionChanged.Add([this](void*) { OnInnerSelectionChanged(); });
  FSelectionSubscription = [&selectionChanged, token] { selectionChanged.Remove(token); };
}

void TdxInnerDiveDizuControl::EndInitialize() {
  TdxBackgroundFormatter* formatter = GetFormatter();
  // The worker stands still while the base class finishes its initialization and resumes even when
  // that raises. The pointer is taken once, so the same formatter is suspended and resumed.
  if (formatter) formatter->SuspendWorkThread();
  TryFinally([this] { TdxInnerDiveDizuDocumentServer::EndInitialize(); },
             [formatter] {
               if (formatter) formatter->ResumeWorkThread();
             });
  // The bars must exist before CreateViews, because the views subscribe to them.
  FVerticalScrollbar = FOwner->CreateVerticalScrollBar();
  FHorizontalScrollbar = FOwner->CreateHorizontalScrollBar();
  AddServices();
  CreateViews();
  FHorizontalRuler = FOwner->CreateHorizontalRuler();
  FVerticalRuler = FOwner->CreateVerticalRuler();
  TdxAutoCorrectService::Register(*this);
  // This needs the formatter that CreateViews has just made, since its worker is held while the
  // managers are exchanged.
  RecreateSpellCheckerManager();
  // Subscribed last, so option changes made during initialization do not reach OnOptionsChanged
  // before the views and rulers are there.
  TzaDiveDizuNotificationOptionsChangedEvent& changed = GetOptions()->Changed();
  const auto token = changed.Add([this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
    OnOptionsChanged(AArgs);
  });
  FOptionsSubscription = [&changed, token] { changed.Remove(token); };
}

void TdxInnerDiveDizuControl::AddServices() {
  AddService(typeid(IdxThreadPoolService), std::make_shared<TdxBackgroundTaskController>());
}

void TdxInnerDiveDizuControl::SetBackgroundThreadUIUpdater(std::unique_ptr<TdxBackgroundThreadUIUpdater> AValue) {
  // The new updater is in place before the replay, and the old one lives until the method returns.
  // An old updater of another kind has nothing to hand over and is just released.
  std::unique_ptr<TdxBackgroundThreadUIUpdater> old = std::exchange(FBackgroundThreadUIUpdater, std::move(AValue));
  if (auto* collected = dynamic_cast<TdxDeferredBackgroundThreadUIUpdater*>(old.get()))
    collected->ReplayTo(*FBackgroundThreadUIUpdater);
}

void TdxInnerDiveDizuControl::StopFormatting() {
  if (FViews)
    for (int32_t i = 0; i < FViews->GetViewCount(); ++i) FViews->GetView(i)->StopFormatting();
  // The queue is cleared after the views have stopped, so anything queued for this owner during
  // the stop goes too.
  TdxUIThreadSyncService::Instance().RemoveOwner(this);
}

// ---- commands ----

std::unique_ptr<TdxControlCommand> TdxInnerDiveDizuControl::CreateCommand(TzaDiveDizuCommandId ACommandId) {
  return FCommandTable.Create(ACommandId, FOwner->GetDiveDizuControl());
}

std::unique_ptr<TdxCopySelectionManager> TdxInnerDiveDizuControl::CreateCopySelectionManager() {
  return std::make_unique<TdxCopySelectionManager>(this);
}

std::unique_ptr<TdxMouseCursorCalculator> TdxInnerDiveDizuControl::CreateMouseCursorCalculator() {
  // Null without an active view, so callers have to test the result.
  return FActiveView ? std::make_unique<TdxMouseCursorCalculator>(*FActiveView) : nullptr;
}

void TdxInnerDiveDizuControl::BeginDocumentRendering() {
  if (FActiveView) FActiveView->BeginDocumentRendering();
}

void TdxInnerDiveDizuControl::EndDocumentRendering() {
  if (FActiveView) FActiveView->EndDocumentRendering();
}

void TdxInnerDiveDizuControl::OnCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) {
  Events.CalculateDocumentVariable.Invoke(ASender, AArgs);
}

void TdxInnerDiveDizuControl::DoSearchComplete(TdxSearchCompleteEventArgs& AArgs) {
  // The cast picks the IdxInnerControl part of the object, whose address can differ from that of
  // this under multiple inheritance.
  if (FOnSearchComplete) FOnSearchComplete(static_cast<IdxInnerControl*>(this), AArgs);
}

// ---- views ----

TzaDiveDizuViewType TdxInnerDiveDizuControl::GetActiveViewType() {
  if (FActiveView) return FActiveView->GetType();
  return FActiveViewTypeBeforeActiveViewCreation.value_or(GetDefaultViewType());
}

void TdxInnerDiveDizuControl::SetActiveViewType(TzaDiveDizuViewType AValue) {
  if (!FActiveView) {
    FActiveViewTypeBeforeActiveViewCreation = AValue;
    return;
  }
  // Choosing the current type again does nothing: no view is torn down and no UI update is asked
  // for.
  if (FActiveView->GetType() == AValue) return;
  SetActiveView(FViews->GetViewByType(AValue));
  OnUpdateUI();
}

void TdxInnerDiveDizuControl::CreateViews() {
  FViews = FOwner->CreateViewRepository();
  // FActiveView is still null here, so GetActiveViewType answers with the remembered type or, when
  // none was set, the default one.
  SetActiveView(FViews->GetViewByType(GetActiveViewType()));
}

void TdxInnerDiveDizuControl::DisposeViews() {
  // FActiveView points into the repository without owning the view, so it is cleared before the
  // repository goes.
  FActiveView = nullptr;
  FViews.reset();
}

void TdxInnerDiveDizuControl::SetActiveView(TzaDiveDizuView* AView) {
  // The switch touches bars, caret and layout; the bracket lets the deferred window work run once
  // at its end, also when the switch raises.
  BeginUpdate();
  TryFinally([&] { SetActiveViewCore(AView); }, [this] { EndUpdate(); });
}

void TdxInnerDiveDizuControl::SetActiveViewCore(TzaDiveDizuView* AView) {
  // The old view is taken down while FActiveView still points to it, and its bounds pass on to the
  // new one. The first activation has no earlier view and starts from a 10 by 10 rectangle, which
  // the owner turns into the actual size.
  const TdxRect bounds = FActiveView ? DeactivateView(FActiveView) : TdxRect{0, 0, 10, 10};
  FActiveView = AView;
  const TdxRect actual = FOwner->CalculateActualViewBounds(bounds);
  // Only the size is kept: bounds running from 20 to 520 across become 0 to 500.
  ActivateView(AView, TdxRect{0, 0, actual.Width(), actual.Height()});
  Raise(Events.ActiveViewChanged);
  FOwner->RedrawEnsureSecondaryFormattingComplete();
  // By now the zoom handlers are subscribed, unlike at the correction that opens ActivateView, so
  // a zoom change announced here passes through them.
  AView->CorrectZoomFactor();
}

TdxRect TdxInnerDiveDizuControl::DeactivateView(TzaDiveDizuView* AView) {
  TdxDocumentModel& model = *GetDocumentModel();
  // Editing may have been in a header or another story. The main story becomes active again before
  // the view goes, and the event is raised only when there was such a change.
  if (!model.GetActivePieceTable()->GetIsMain()) {
    model.SetActivePieceTable(model.GetPieceTable(), nullptr);
    Events.FinishHeaderFooterEditing.Invoke(GetControl(), TdxHeaderFooterEditingEventArgs());
  }
  UnsubscribeActiveViewEvents();
  AView->Deactivate();
  // A formatter belongs to one view's formatting controller and can't be carried over, so
  // ActivateView makes a new one.
  DisposeBackgroundFormatter();
  return AView->GetBounds();
}

void TdxInnerDiveDizuControl::ActivateView(TzaDiveDizuView* AView, const TdxRect& ABounds) {
  AView->CorrectZoomFactor();
  FOwner->ActivateViewPlatformSpecific(AView);
  // The formatter is built from FActiveView, which the caller must already have set to AView. The
  // order then matters: the spell checking controller is installed before the view is activated,
  // and the worker starts only after the view has its bounds.
  InitializeBackgroundFormatter();
  GetFormatter()->SetSpellCheckerController(CreateSpellCheckerController());
  AView->Activate(ABounds);
  GetFormatter()->Start();
  SubscribeActiveViewEvents();
  // Without a window handle there is no caret to show and nothing to resize, but the view and its
  // formatter are already running.
  if (!FOwner->IsHandleCreated()) return;
  FOwner->GetDiveDizuControl()->EnsureCaretVisible(true);
  FOwner->OnResizeCore();
}

TdxDocumentFormattingController* TdxInnerDiveDizuControl::GetFormattingController() const {
  return FActiveView ? &FActiveView->FormattingController() : nullptr;
}

TdxDocumentLayout* TdxInnerDiveDizuControl::GetModelDocumentLayout() const {
  return FActiveView ? &FActiveView->DocumentLayout() : nullptr;
}

// The active view's formatter, which tells the server of every formatted page; started
// once the view is active.
void TdxInnerDiveDizuControl::InitializeBackgroundFormatter() {
  if (!FActiveView) return;
  auto formatter = std::make_unique<TdxBackgroundFormatter>(
      FActiveView->FormattingController(), TdxCommentPadding::GetDefaultCommentPadding(*GetDocumentModel()));
  // The handler is stored in the formatter's own event and disappears with it, so no closure for
  // removing it is kept.
  formatter->OnPageFormattingComplete().Add(
      [this](void*, const TdxPageFormattingCompleteEventArgs& AArgs) { OnPageFormattingComplete(AArgs); });
  SetFormatter(std::move(formatter));
}

void TdxInnerDiveDizuControl::SubscribeActiveViewEvents() {
  auto subscribe = [this](TzaDiveDizuView::TdxViewEvent& AEvent, std::function<void()> AHandler) {
    const auto token = AEvent.Add([AHandler](TzaDiveDizuView*) { AHandler(); });
    // The closure refers to an event inside the view, so it may run only while that view exists.
    // DeactivateView runs it before the next view takes over.
    FActiveViewSubscriptions.push_back([&AEvent, token] { AEvent.Remove(token); });
  };
  subscribe(FActiveView->OnZoomChanging(), [this] { OnActiveViewZoomChanging(); });
  subscribe(FActiveView->OnZoomChanged(), [this] { OnActiveViewZoomChanged(); });
  subscribe(FActiveView->OnBackColorChanged(), [this] { FOwner->OnBackColorChanged(); });
}

void TdxInnerDiveDizuControl::UnsubscribeActiveViewEvents() {
  for (const std::function<void()>& unsubscribe : FActiveViewSubscriptions) unsubscribe();
  FActiveViewSubscriptions.clear();
}

void TdxInnerDiveDizuControl::OnActiveViewZoomChanging() {
  // The bracket opened here is closed by OnActiveViewZoomChanged. The view must raise the two
  // events in pairs, or the control would stay locked.
  BeginUpdate();
  FOwner->OnZoomFactorChangingPlatformSpecific();
}

void TdxInnerDiveDizuControl::OnActiveViewZoomChanged() {
  FOwner->OnResizeCore();
  UpdateVerticalScrollBar(false);
  // The resize and the scroll bar update belong inside the bracket. It closes before OnZoomChanged
  // is raised, so subscribers run after the deferred window work unless an outer update is still
  // open.
  EndUpdate();
  Raise(OnZoomChanged);
}

// ---- the update brackets ----

void TdxInnerDiveDizuControl::OnFirstBeginUpdateCore() {
  // The record exists only between the outermost begin and end. DeferRedraw and DeferResize test
  // for it and do nothing outside an update.
  FDeferredChanges = std::make_unique<TDeferredChanges>();
  FOwner->HideCaret();
  // The bars are null until EndInitialize creates them, and stay null when the owner has none.
  if (FHorizontalScrollbar) FHorizontalScrollbar->BeginUpdate();
  if (FVerticalScrollbar) FVerticalScrollbar->BeginUpdate();
}

void TdxInnerDiveDizuControl::OnLastEndUpdateCore() {
  if (FVerticalScrollbar) FVerticalScrollbar->EndUpdate();
  if (FHorizontalScrollbar) FHorizontalScrollbar->EndUpdate();
  // The resize comes before the redraw, so that painting uses the new size. A redraw is limited to
  // the selection only when RedrawAction says so; its initial value, AllDocument, leads to
  // RedrawAfterEndUpdate.
  if (FDeferredChanges->Resize) FOwner->OnResizeCore();
  if (FDeferredChanges->Redraw) {
    if (FDeferredChanges->RedrawAction == TdxRefreshAction::Selection)
      FOwner->Redraw(TdxRefreshAction::Selection);
    else
      FOwner->RedrawAfterEndUpdate();
  }
  FOwner->ShowCaret();
  if (FDeferredChanges->RaiseUpdateUI) RaiseUpdateUI();
  // Dropped last, since the steps above still read it.
  FDeferredChanges.reset();
}

void TdxInnerDiveDizuControl::OnBeginDocumentUpdateCore() {
  if (FActiveView) FActiveView->OnBeginDocumentUpdate();
}

void TdxInnerDiveDizuControl::OnInnerSelectionChanged() {
  if (FActiveView) FActiveView->OnSelectionChanged();
}

void TdxInnerDiveDizuControl::OnEndDocumentUpdateCore(void* /*ASender*/, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  // The server's own processing runs even without a view; only the steps that need one are
  // skipped.
  const TdxDocumentModelChangeActions actions = ProcessEndDocumentUpdateCore(AArgs);
  if (!FActiveView) return;
  OnDocumentLayoutChanged(this, AArgs);
  // The layout has been told of the change by now. If the model is locked, the view is not told
  // that the update ended and the actions are not applied in this call.
  if (GetDocumentModel()->GetIsUpdateLocked()) return;
  // Stale selection layout and scroll anchors are cleared before OnEndDocumentUpdate, so the view
  // does not finish the update with them.
  if (actions.Contains(A::ResetSelectionLayout)) FActiveView->SelectionLayout().Invalidate();
  if (actions.Contains(A::ScrollToBeginOfDocument)) ResetAnchors(FActiveView->PageViewInfoGenerator());
  FActiveView->OnEndDocumentUpdate();
  // The flag holds just for the call below, so ApplyChangesCore reached by another path does not
  // move the view to the caret.
  FEnsureCaretVisible = AArgs.DeferredChanges()->EnsureCaretVisible();
  ApplyChangesCore(actions);
  FEnsureCaretVisible = false;
}

TdxDocumentModelPosition TdxInnerDiveDizuControl::NotifyDocumentLayoutChanged(TdxPieceTable& APieceTable,
                                                                              TdxDocumentModelDeferredChanges& AChanges,
                                                                              TdxDocumentLayoutResetType AResetType) {
  // An active view is required here; OnEndDocumentUpdateCore returns before the layout step when
  // there is none.
  TdxControlDocumentChangesHandler handler(*FActiveView);
  return handler.NotifyDocumentChanged(APieceTable, AChanges, false, AResetType);
}

void TdxInnerDiveDizuControl::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions) {
  TdxDocumentModel& model = *GetDocumentModel();
  // The owner's share is skipped while the model is locked, but the base class gets the actions
  // either way.
  if (!model.GetIsUpdateLocked()) {
    FOwner->ApplyChangesCorePlatformSpecific(AActions);
    if (FEnsureCaretVisible) FOwner->GetDiveDizuControl()->EnsureCaretVisible(true);
  }
  TdxInnerDiveDizuDocumentServer::ApplyChangesCore(AActions);
  // This follows the base class call because a correction can change the text around the caret.
  if (FActiveView && AActions.Contains(A::ApplyAutoCorrect)) FActiveView->UpdateCaretPosition();
}

void TdxInnerDiveDizuControl::PerformRaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions) {
  // A forced resize stands in for the separate ruler updates: ForceResize with ResetRuler calls
  // only BoundsChanged, while ResetRuler alone calls UpdateRulers.
  if (AActions.Contains(A::ForceResize)) {
    FOwner->BoundsChanged();
  } else {
    if (AActions.Contains(A::ResetRuler)) FOwner->UpdateRulers();
    if (AActions.Contains(A::ForceResetHorizontalRuler)) FOwner->UpdateHorizontalRuler();
    if (AActions.Contains(A::ForceResetVerticalRuler)) FOwner->UpdateVerticalRuler();
  }
  TdxInnerDiveDizuDocumentServer::PerformRaiseDeferredEventsCore(AActions);
  // A protection change changes what may be checked.
  if (AActions.Contains(A::RaiseDocumentProtectionChanged) && GetFormatter())
    GetFormatter()->SpellCheckerController().Reset();
}

// ---- options ----

void TdxInnerDiveDizuControl::OnOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
  // One change can match several reactions, which run one after another in table order. With no
  // match the loop does nothing, yet the owner and the UI are still told, after the model has been
  // dealt with.
  for (const TdxOptionsReaction* reaction : OptionsReactionsFor(AArgs.Actions())) {
    switch (reaction->Kind) {
      case TdxOptionsReactionKind::ApplyChanges:
        ApplyOptionsChanges(*this, *GetDocumentModel(), reaction->Changes);
        break;
      case TdxOptionsReactionKind::ApplyFontAndForeColor:
        ApplyFontAndForeColor();
        break;
      case TdxOptionsReactionKind::ResetSpellCheck:
        ResetSpellCheckOfAllStories(*GetDocumentModel());
        break;
    }
  }
  FOwner->OnOptionsChangedPlatformSpecific(AArgs);
  OnUpdateUI();
}

// ---- hyperlinks ----

bool TdxInnerDiveDizuControl::IsHyperlinkModifierKeysPress() {
  return IsHyperlinkModifierKeysPressed(GetOptions()->GetHyperlinks()->ModifierKeys(), PressedModifierKeys());
}

bool TdxInnerDiveDizuControl::OnHyperlinkClick(TdxField* AField, bool AAllowForModifiers) {
  TdxHyperlinkInfo* info = nullptr;
  // A null field, or one without hyperlink data, returns false before any event is raised, which
  // leaves the click to the caller.
  if (!AField || !AField->PieceTable()->HyperlinkInfos().TryGetHyperlinkInfo(AField->Index(), info)) return false;
  // The public link object comes with the public document; until then subscribers see the field's model.
  TdxHyperlinkClickEventArgs args(nullptr, PressedModifierKeys());
  // Subscribers come before the modifier test. A handled click returns true whatever keys are
  // down; an unhandled one with AAllowForModifiers set and the keys not pressed returns false,
  // although the event was raised. With AAllowForModifiers false the link opens without looking at
  // the keys.
  OnHyperlinkClickEvent.Invoke(GetControl(), args);
  if (args.Handled()) return true;
  if (AAllowForModifiers && !IsHyperlinkModifierKeysPress()) return false;
  OpenHyperlink(AField);
  return true;
}

void TdxInnerDiveDizuControl::OpenHyperlink(TdxField* AField) {
  TdxFollowHyperlinkCommand command(FOwner->GetDiveDizuControl(), AField);
  command.Execute();
}
