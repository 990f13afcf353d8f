#include "control/zaDiveDizu.Control.InnerControl.h"

#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "control/zaDiveDizu.Control.AutoCorrectService.h"
#include "control/zaDiveDizu.Control.DocumentChangesHandler.h"
#include "control/zaDiveDizu.Control.InnerControl.Hyperlinks.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "control/zaDiveDizu.Control.InnerControl.Options.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

using A = TdxDocumentModelChangeAction;

}  // namespace

// ---- construction ----

TdxInnerDiveDizuControl::TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner)
    : TdxInnerDiveDizuDocumentServer(AOwner), FOwner(AOwner) {
  PopulateCommands(FCommandTable);
}

TdxInnerDiveDizuControl::TdxInnerDiveDizuControl(IdxInnerDiveDizuControlOwner* AOwner,
                                                 TdxDocumentModel* ADocumentModel)
    : TdxInnerDiveDizuDocumentServer(AOwner, ADocumentModel), FOwner(AOwner) {
  PopulateCommands(FCommandTable);
}

TdxInnerDiveDizuControl::~TdxInnerDiveDizuControl() {
  if (FOptionsSubscription) FOptionsSubscription();
  TdxAutoCorrectService::Unregister(*this);
  DisposeBackgroundFormatter();
  DisposeViews();
}

void TdxInnerDiveDizuControl::EndInitialize() {
  TdxInnerDiveDizuDocumentServer::EndInitialize();
  FVerticalScrollbar = FOwner->CreateVerticalScrollBar();
  FHorizontalScrollbar = FOwner->CreateHorizontalScrollBar();
  CreateViews();
  FHorizontalRuler = FOwner->CreateHorizontalRuler();
  FVerticalRuler = FOwner->CreateVerticalRuler();
  TdxAutoCorrectService::Register(*this);
  TzaDiveDizuNotificationOptionsChangedEvent& changed = GetOptions()->Changed();
  const auto token = changed.Add([this](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
    OnOptionsChanged(AArgs);
  });
  FOptionsSubscription = [&changed, token] { changed.Remove(token); };
}

// ---- commands ----

std::unique_ptr<TdxControlCommand> TdxInnerDiveDizuControl::CreateCommand(TzaDiveDizuCommandId ACommandId) {
  return FCommandTable.Create(ACommandId, FOwner->GetDiveDizuControl());
}

std::unique_ptr<TdxCopySelectionManager> TdxInnerDiveDizuControl::CreateCopySelectionManager() {
  return std::make_unique<TdxCopySelectionManager>(this);
}

std::unique_ptr<TdxMouseCursorCalculator> TdxInnerDiveDizuControl::CreateMouseCursorCalculator() {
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
  if (FActiveView->GetType() == AValue) return;
  SetActiveView(FViews->GetViewByType(AValue));
  OnUpdateUI();
}

void TdxInnerDiveDizuControl::CreateViews() {
  FViews = FOwner->CreateViewRepository();
  SetActiveView(FViews->GetViewByType(GetActiveViewType()));
}

void TdxInnerDiveDizuControl::DisposeViews() {
  FActiveView = nullptr;
  FViews.reset();
}

void TdxInnerDiveDizuControl::SetActiveView(TzaDiveDizuView* AView) {
  BeginUpdate();
  TryFinally([&] { SetActiveViewCore(AView); }, [this] { EndUpdate(); });
}

void TdxInnerDiveDizuControl::SetActiveViewCore(TzaDiveDizuView* AView) {
  const TdxRect bounds = FActiveView ? DeactivateView(FActiveView) : TdxRect{0, 0, 10, 10};
  FActiveView = AView;
  const TdxRect actual = FOwner->CalculateActualViewBounds(bounds);
  ActivateView(AView, TdxRect{0, 0, actual.Width(), actual.Height()});
  Raise(Events.ActiveViewChanged);
  FOwner->RedrawEnsureSecondaryFormattingComplete();
  AView->CorrectZoomFactor();
}

TdxRect TdxInnerDiveDizuControl::DeactivateView(TzaDiveDizuView* AView) {
  TdxDocumentModel& model = *GetDocumentModel();
  if (!model.GetActivePieceTable()->GetIsMain()) {
    model.SetActivePieceTable(model.GetPieceTable(), nullptr);
    Events.FinishHeaderFooterEditing.Invoke(GetControl(), TdxHeaderFooterEditingEventArgs());
  }
  UnsubscribeActiveViewEvents();
  AView->Deactivate();
  DisposeBackgroundFormatter();
  return AView->GetBounds();
}

void TdxInnerDiveDizuControl::ActivateView(TzaDiveDizuView* AView, const TdxRect& ABounds) {
  AView->CorrectZoomFactor();
  FOwner->ActivateViewPlatformSpecific(AView);
  InitializeBackgroundFormatter();
  AView->Activate(ABounds);
  GetFormatter()->Start();
  SubscribeActiveViewEvents();
  if (FOwner->IsHandleCreated()) FOwner->OnResizeCore();
}

// The active view's formatter; started once the view is active.
void TdxInnerDiveDizuControl::InitializeBackgroundFormatter() {
  if (!FActiveView) return;
  SetFormatter(std::make_unique<TdxBackgroundFormatter>(FActiveView->FormattingController(),
                                                        TdxCommentPadding::GetDefaultCommentPadding(*GetDocumentModel())));
}

void TdxInnerDiveDizuControl::SubscribeActiveViewEvents() {
  auto subscribe = [this](TzaDiveDizuView::TdxViewEvent& AEvent, std::function<void()> AHandler) {
    const auto token = AEvent.Add([AHandler](TzaDiveDizuView*) { AHandler(); });
    FActiveViewSubscriptions.push_back([&AEvent, token] { AEvent.Remove(token); });
  };
  subscribe(FActiveView->OnZoomChanging(), [this] { OnActiveViewZoomChanging(); });
  subscribe(FActiveView->OnZoomChanged(), [this] { OnActiveViewZoomChanged(); });
}

void TdxInnerDiveDizuControl::UnsubscribeActiveViewEvents() {
  for (const std::function<void()>& unsubscribe : FActiveViewSubscriptions) unsubscribe();
  FActiveViewSubscriptions.clear();
}

void TdxInnerDiveDizuControl::OnActiveViewZoomChanging() { BeginUpdate(); }

void TdxInnerDiveDizuControl::OnActiveViewZoomChanged() {
  FOwner->OnResizeCore();
  EndUpdate();
}

// ---- the update brackets ----

void TdxInnerDiveDizuControl::OnFirstBeginUpdateCore() {
  FDeferredChanges = std::make_unique<TDeferredChanges>();
  FOwner->HideCaret();
}

void TdxInnerDiveDizuControl::OnLastEndUpdateCore() {
  if (FDeferredChanges->Resize) FOwner->OnResizeCore();
  if (FDeferredChanges->Redraw) {
    if (FDeferredChanges->RedrawAction == TdxRefreshAction::Selection)
      FOwner->Redraw(TdxRefreshAction::Selection);
    else
      FOwner->RedrawAfterEndUpdate();
  }
  FOwner->ShowCaret();
  if (FDeferredChanges->RaiseUpdateUI) RaiseUpdateUI();
  FDeferredChanges.reset();
}

void TdxInnerDiveDizuControl::OnBeginDocumentUpdateCore() {
  if (FActiveView) FActiveView->OnBeginDocumentUpdate();
}

void TdxInnerDiveDizuControl::OnEndDocumentUpdateCore(void* ASender, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  const TdxDocumentModelChangeActions actions = ProcessEndDocumentUpdateCore(AArgs);
  if (!FActiveView) return;
  OnDocumentLayoutChanged(this, AArgs);
  if (GetDocumentModel()->GetIsUpdateLocked()) return;
  if (actions.Contains(A::ResetSelectionLayout)) FActiveView->SelectionLayout().Invalidate();
  FActiveView->OnEndDocumentUpdate();
  ApplyChangesCore(actions);
}

TdxDocumentModelPosition TdxInnerDiveDizuControl::NotifyDocumentLayoutChanged(TdxPieceTable& APieceTable,
                                                                              TdxDocumentModelDeferredChanges& AChanges,
                                                                              TdxDocumentLayoutResetType AResetType) {
  TdxControlDocumentChangesHandler handler(*FActiveView);
  return handler.NotifyDocumentChanged(APieceTable, AChanges, false, AResetType);
}

void TdxInnerDiveDizuControl::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions) {
  if (!GetDocumentModel()->GetIsUpdateLocked()) FOwner->ApplyChangesCorePlatformSpecific(AActions);
  TdxInnerDiveDizuDocumentServer::ApplyChangesCore(AActions);
  if (FActiveView && AActions.Contains(A::ApplyAutoCorrect)) FActiveView->UpdateCaretPosition();
}

// ---- options ----

void TdxInnerDiveDizuControl::OnOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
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
  if (!AField || !AField->PieceTable()->HyperlinkInfos().TryGetHyperlinkInfo(AField->Index(), info)) return false;
  // The public link object comes with the public document; until then subscribers see the field's model.
  TdxHyperlinkClickEventArgs args(nullptr, PressedModifierKeys());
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
