/*
 * Holds a document model, its own or an adopted one, turns the model's notifications into public
 * events and can keep a layout formatted in the background. After construction, BeginInitialize
 * and then EndInitialize must run, since the model, the options and the drawing strategy are set
 * up there. Each model update suspends the formatter, collects change actions, invalidates the
 * layout and hands the actions to the owner, while PerformRaiseDeferredEventsCore turns such
 * actions into events. A lifetime record shared with the deferred raisings tells them when the
 * server is gone.
 */
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"

#include "control/zaDiveDizu.Control.DocumentChangesHandler.h"
#include "control/zaDiveDizu.Control.LayoutService.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"

#include <algorithm>
#include <limits>

namespace {

using A = TdxDocumentModelChangeAction;
using R = TdxDocumentLayoutResetType;

// Runs AAction inside the updates of AUpdatable, closed also when it raises.
template <class F>
void InUpdate(IdxBatchUpdatable& AUpdatable, F&& AAction) {
  // This call stands outside the try, so an update that failed to begin is not ended.
  AUpdatable.BeginUpdate();
  try {
    AAction();
  } catch (...) {
    AUpdatable.EndUpdate();
    throw;
  }
  // The normal EndUpdate stands outside the try as well. If it raises, the exception goes to the
  // caller and EndUpdate is not called a second time.
  AUpdatable.EndUpdate();
}

}  // namespace

// ---- construction ----

TdxInnerDiveDizuDocumentServer::TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner,
                                                               float ADpiX, float ADpiY)
    : FOwner(AOwner),
      FMeasurementUnit(TzaDiveDizuDocumentUnit::Document),
      FDpiX(ADpiX),
      FDpiY(ADpiY),
      FLayoutCalculationMode(TdxCalculationModeType::Manual) {
  // Deferred raisings find the server through this shared record and not through a captured
  // pointer, so the destructor can cut them off.
  FLifetime->Server = this;
}

TdxInnerDiveDizuDocumentServer::TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner)
    : TdxInnerDiveDizuDocumentServer(AOwner, TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY()) {}

// The model is only borrowed: it must not be null, because its DPI is read at once, and it must
// outlive the server, because the destructor removes handlers from it. It comes into use in
// BeginInitialize.
TdxInnerDiveDizuDocumentServer::TdxInnerDiveDizuDocumentServer(IdxDocumentServerOwner* AOwner,
                                                               TdxDocumentModel* ADocumentModel)
    : TdxInnerDiveDizuDocumentServer(AOwner, ADocumentModel->ScreenDpiX(), ADocumentModel->ScreenDpiY()) {
  FExistingDocumentModel = ADocumentModel;
}

// The order follows the dependencies. The formatter stops first because it works on the model and
// the layout, the handlers come off while the model still exists, and an owned model goes after
// the drawing strategy that was created from it. An adopted model lives on, so no handler pointing
// at this server may stay in it.
TdxInnerDiveDizuDocumentServer::~TdxInnerDiveDizuDocumentServer() {
  {
    // From here on a deferred raising, queued or running elsewhere, does nothing.
    const std::lock_guard lock(FLifetime->Monitor);
    FLifetime->IsDisposed = true;
    FLifetime->Server = nullptr;
  }
  DisposeBackgroundFormatter();
  FOptions.reset();
  // The model is null when BeginInitialize never got as far as setting it, and then there is
  // nothing to unregister or unsubscribe.
  if (FDocumentModel) TdxDocumentServerLayoutService::Unregister(*this);
  if (FDocumentModel) UnsubscribeDocumentModelEvents();
  FDocumentDeferredChanges.reset();
  FDocumentDeferredChangesOnIdle.reset();
  FMeasurementAndDrawingStrategy.reset();
  FOwnDocumentModel.reset();
  FDocumentModelTemplate.reset();
}

// The first half of the setup. The model comes before its subscriptions and services, and the
// options come last because the owner receives this server while creating them.
void TdxInnerDiveDizuDocumentServer::BeginInitialize() {
  FLayoutCalculationMode = GetDefaultLayoutCalculationMode();
  FBatchUpdateHelper = std::make_unique<TdxBatchUpdateHelper>(static_cast<IdxBatchUpdateHandler*>(this));
  FThreadId = std::this_thread::get_id();
  FPredefinedFontSizeCollection = TdxPredefinedFontSizeCollection::Create();
  // FDocumentModel is the pointer used everywhere, whoever owns the model. FOwnDocumentModel is
  // filled only for a model created here, so an adopted one is never deleted.
  if (FExistingDocumentModel) {
    FDocumentModel = FExistingDocumentModel;
  } else {
    FOwnDocumentModel = CreateDocumentModelCore();
    FDocumentModel = FOwnDocumentModel.get();
  }
  SubscribeDocumentModelEvents();
  AddFormatServices();
  // The options hold the server by a shared reference that does not own it.
  FOptions = FOwner->CreateOptions(std::shared_ptr<IzaDiveDizuDocumentServer>(this, [](IzaDiveDizuDocumentServer*) {}));
}

// Needs the model chosen by BeginInitialize. The background formatter comes last because it starts
// working as soon as it is initialized.
void TdxInnerDiveDizuDocumentServer::EndInitialize() {
  CreateNewMeasurementAndDrawingStrategy();
  TdxDocumentServerLayoutService::Register(*this);
  if (FLayoutCalculationMode == TdxCalculationModeType::Automatic) InitializeBackgroundFormatter();
}

std::unique_ptr<TdxDocumentModel> TdxInnerDiveDizuDocumentServer::CreateDocumentModelCore() {
  return std::make_unique<TdxDocumentModel>();
}

void TdxInnerDiveDizuDocumentServer::CreateNewMeasurementAndDrawingStrategy() {
  // The old strategy is destroyed before its successor is made, so the two never exist together.
  // If the factory raises, the member stays null and GetMeasurer returns null.
  FMeasurementAndDrawingStrategy.reset();
  FMeasurementAndDrawingStrategy = FOwner->CreateMeasurementAndDrawingStrategy(FDocumentModel);
  FMeasurementAndDrawingStrategy->Initialize();
}

TdxBoxMeasurer* TdxInnerDiveDizuDocumentServer::GetMeasurer() const {
  return FMeasurementAndDrawingStrategy ? FMeasurementAndDrawingStrategy->GetMeasurer() : nullptr;
}

// ---- batch updates ----

bool TdxInnerDiveDizuDocumentServer::GetIsUpdateLocked() const {
  // Before BeginInitialize there is no helper. The server then counts as unlocked, and the begin,
  // end and cancel calls do nothing.
  return FBatchUpdateHelper && FBatchUpdateHelper->GetIsUpdateLocked();
}

void TdxInnerDiveDizuDocumentServer::BeginUpdate() {
  if (FBatchUpdateHelper) FBatchUpdateHelper->BeginUpdate();
}

void TdxInnerDiveDizuDocumentServer::EndUpdate() {
  if (FBatchUpdateHelper) FBatchUpdateHelper->EndUpdate();
}

void TdxInnerDiveDizuDocumentServer::CancelUpdate() {
  if (FBatchUpdateHelper) FBatchUpdateHelper->CancelUpdate();
}

// ---- model events ----

void TdxInnerDiveDizuDocumentServer::SubscribeDocumentModelEvents() {
  TdxDocumentModel& model = *FDocumentModel;
  // Each subscription leaves behind a function that removes it, so UnsubscribeDocumentModelEvents
  // needs no list of events to keep in step. The function holds a reference to the event, which
  // must therefore still exist when it runs.
  auto subscribe = [this](auto& AEvent, auto AHandler) {
    const auto token = AEvent.Add(std::move(AHandler));
    FModelSubscriptions.push_back([&AEvent, token] { AEvent.Remove(token); });
  };
  subscribe(model.OnBeginDocumentUpdate(),
            [this](void* ASender, const TdxEventArgs& AArgs) { OnBeginDocumentUpdate(ASender, AArgs); });
  subscribe(model.OnEndDocumentUpdate(),
            [this](void* ASender, const TdxEventArgs& AArgs) { OnEndDocumentUpdate(ASender, AArgs); });
  subscribe(model.OnSelectionChanged(), [this](void*) { OnSelectionChanged(); });
  // Coming straight from the model, the change suppresses nothing: the bindings are notified and
  // the user interface is updated.
  subscribe(model.OnContentChanged(), [this](void*, const TdxEventArgs&) { OnContentChangedCore(false, false); });
  subscribe(model.OnModifiedChanged(), [this](void*, const TdxEventArgs&) { OnModifiedChanged(); });
  subscribe(model.OnPageBackgroundChanged(),
            [this](void*, const TdxEventArgs&) { Raise(Events.PageBackgroundChanged); });
  subscribe(model.OnDocumentCleared(), [this](void* ASender, const TdxEventArgs& AArgs) {
    // The model's own sender is passed on here and for InvalidFormatException, whereas the
    // document variable event below names the control as sender.
    if (!Events.InitializeDocument.Empty()) Events.InitializeDocument.Invoke(ASender, AArgs);
  });
  subscribe(model.OnInvalidFormatException(), [this](void* ASender, const TdxEventArgs& AArgs) {
    if (!Events.InvalidFormatException.Empty()) Events.InvalidFormatException.Invoke(ASender, AArgs);
  });
  subscribe(model.OnCalculateDocumentVariable(), [this](void*, TdxCalculateDocumentVariableEventArgs& AArgs) {
    if (!Events.CalculateDocumentVariable.Empty()) Events.CalculateDocumentVariable.Invoke(GetControl(), AArgs);
  });
  TdxDocumentFileEvents& files = TdxDocumentFileEvents::Of(model);
  subscribe(files.OnBeforeImport(), [this](void*, TdxBeforeImportEventArgs& AArgs) { RaiseBeforeImport(AArgs); });
  subscribe(files.OnBeforeExport(),
            [this](void* ASender, TdxBeforeExportEventArgs& AArgs) { OnBeforeExport(ASender, AArgs); });
  subscribe(files.OnAfterExport(), [this](void* ASender, const TdxEventArgs&) { OnAfterExport(ASender); });
  subscribe(TdxMailMergeEvents::Of(model).OnMailMergeGetTargetDocument(),
            [this](void*, TdxMailMergeGetTargetDocumentEventArgs& AArgs) { RaiseMailMergeGetTargetDocument(AArgs); });
  // The server asks for no password: the reader's own rule for a refused prompt applies.
  model.SetOnEncryptionPasswordQuery({});
}

void TdxInnerDiveDizuDocumentServer::UnsubscribeDocumentModelEvents() {
  for (const std::function<void()>& unsubscribe : FModelSubscriptions) unsubscribe();
  FModelSubscriptions.clear();
  // The password query is a single slot without a token, so it is released by storing an empty
  // function.
  FDocumentModel->SetOnEncryptionPasswordQuery({});
}

// ---- the update bracket ----

void TdxInnerDiveDizuDocumentServer::OnBeginDocumentUpdate(void*, const TdxEventArgs&) {
  // Each bracket starts with an empty collection. Actions left from an earlier locked end are kept
  // apart in FLockedChangeActions and are not lost here.
  FDocumentDeferredChanges = std::make_unique<TdxDocumentDeferredChanges>();
  // The formatter is stopped once per bracket. FSuspendedFormatter remembers which one it was,
  // because the formatter can be replaced or disposed of before the update ends.
  if (FFormatter && !FSuspendedFormatter) {
    FFormatter->BeginDocumentUpdate();
    FSuspendedFormatter = FFormatter.get();
  }
  BeginUpdate();
  OnBeginDocumentUpdateCore();
}

void TdxInnerDiveDizuDocumentServer::OnEndDocumentUpdate(void* ASender, const TdxEventArgs& AArgs) {
  try {
    // The cast is unchecked and relies on the model raising this event with its update-complete
    // arguments.
    OnEndDocumentUpdateCore(ASender, static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs));
  } catch (...) {
    ResumeSuspendedFormatter();
    throw;
  }
  // The formatter goes on only after OnEndDocumentUpdateCore has told the layout what changed.
  // Resumed earlier, it could continue on outdated pages.
  ResumeSuspendedFormatter();
  EndUpdate();
  // What a locked end collected waits for the next unlocked one instead of being lost.
  if (FDocumentDeferredChanges) FLockedChangeActions |= FDocumentDeferredChanges->FChangeActions;
  FDocumentDeferredChanges.reset();
}

void TdxInnerDiveDizuDocumentServer::OnEndDocumentUpdateCore(void*, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  // The layout is invalidated before the actions reach the owner, so a handler that looks at the
  // layout does not find the one from before the change.
  const TdxDocumentModelChangeActions actions = ProcessEndDocumentUpdateCore(AArgs);
  OnDocumentLayoutChanged(this, AArgs);
  ApplyChangesCore(actions);
}

TdxDocumentModelChangeActions TdxInnerDiveDizuDocumentServer::ProcessEndDocumentUpdateCore(
    const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  const TdxDocumentModelDeferredChanges& changes = *AArgs.DeferredChanges();
  TdxDocumentModelChangeActions actions = changes.ChangeActions();
  // A postponed update moves all its actions to the idle collection and returns an empty set, so
  // nothing is raised for it now.
  if (actions.Contains(A::PerformActionsOnIdle)) {
    if (!FDocumentDeferredChangesOnIdle)
      FDocumentDeferredChangesOnIdle = std::make_unique<TdxDocumentDeferredChanges>();
    TdxDocumentDeferredChanges& onIdle = *FDocumentDeferredChangesOnIdle;
    onIdle.FChangeActions |= actions;
    // The flag has to go, or applying the changes at idle time could postpone them again and
    // again.
    onIdle.FChangeActions.Exclude(A::PerformActionsOnIdle);
    // Several postponed updates merge into one run range that covers them all: runs 5 to 9
    // followed by runs 3 to 6 leave 3 to 9.
    onIdle.FStartRunIndex = std::min(onIdle.FStartRunIndex, changes.ChangeStart().RunIndex());
    onIdle.FEndRunIndex = std::max(onIdle.FEndRunIndex, changes.ChangeEnd().RunIndex());
    actions = {};
  }
  // The default formatting is set before the events of a new or loaded document go out. A
  // postponed update has no actions left at this point and skips it.
  if (actions.Contains(A::RaiseEmptyDocumentCreated) || actions.Contains(A::RaiseDocumentLoaded))
    ApplyFontAndForeColor();
  return actions;
}

void TdxInnerDiveDizuDocumentServer::ApplyChangesCore(const TdxDocumentModelChangeActions& AActions) {
  // While the model is still locked the actions are only collected. OnEndDocumentUpdate then moves
  // them to FLockedChangeActions for the next unlocked end.
  if (FDocumentModel->GetIsUpdateLocked()) {
    if (FDocumentDeferredChanges) FDocumentDeferredChanges->FChangeActions |= AActions;
    return;
  }
  // If a locked end left RaiseContentChanged behind and this one brings RaiseSelectionChanged, the
  // owner receives both in one set.
  const TdxDocumentModelChangeActions actions = AActions | FLockedChangeActions;
  // Cleared before the owner is called, because a handler may start another update and must not
  // meet the same actions again.
  FLockedChangeActions = {};
  FOwner->RaiseDeferredEvents(actions);
}

void TdxInnerDiveDizuDocumentServer::ResumeSuspendedFormatter() {
  // Only the formatter that was stopped may be resumed. One put in its place during the update
  // never had its BeginDocumentUpdate, so it must not receive the matching end.
  if (FSuspendedFormatter && FSuspendedFormatter == FFormatter.get()) FSuspendedFormatter->EndDocumentUpdate();
  FSuspendedFormatter = nullptr;
}

// The function holds a copy of the actions and a share of the lifetime record, so it can be queued
// and run even after the server has been destroyed.
std::function<void()> TdxInnerDiveDizuDocumentServer::CreateDeferredRaising(
    const TdxDocumentModelChangeActions& AActions) const {
  return [lifetime = FLifetime, AActions] {
    // The lock is held for the whole raising, so a destructor on another thread waits until the
    // handlers have returned.
    const std::lock_guard lock(lifetime->Monitor);
    if (!lifetime->IsDisposed) lifetime->Server->PerformRaiseDeferredEventsCore(AActions);
  };
}

void TdxInnerDiveDizuDocumentServer::RaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions) {
  // The immediate raising goes through the same guard as a queued one, so both follow the same
  // lifetime rule.
  CreateDeferredRaising(AActions)();
}

// The order is fixed: the events for a new or loaded document come first, so handlers of the
// content and selection events already meet a document that has been announced.
void TdxInnerDiveDizuDocumentServer::PerformRaiseDeferredEventsCore(const TdxDocumentModelChangeActions& AActions) {
  if (AActions.Contains(A::RaiseEmptyDocumentCreated)) OnEmptyDocumentCreated();
  if (AActions.Contains(A::RaiseDocumentLoaded)) OnDocumentLoaded();
  // When the selection changed too, the content event leaves out its own user interface update,
  // since OnSelectionChanged further down does it. A set with both actions thus avoids a duplicate
  // update.
  if (AActions.Contains(A::RaiseContentChanged))
    OnContentChangedCore(AActions.Contains(A::SuppressBindingsNotifications),
                         AActions.Contains(A::RaiseSelectionChanged));
  if (AActions.Contains(A::RaiseModifiedChanged)) OnModifiedChanged();
  if (AActions.Contains(A::ActivePieceTableChanged)) OnActivePieceTableChanged();
  if (AActions.Contains(A::RaiseSelectionChanged)) OnSelectionChanged();
  if (AActions.Contains(A::RaiseDocumentProtectionChanged)) Raise(Events.DocumentProtectionChanged);
}

// ---- raisings ----

void TdxInnerDiveDizuDocumentServer::Raise(const TdxNotifyEvent& AEvent) const {
  // The control is reported as sender, not this server, and an event without handlers is skipped.
  if (!AEvent.Empty()) AEvent.Invoke(GetControl());
}

void TdxInnerDiveDizuDocumentServer::OnContentChangedCore(bool ASuppressBindingNotifications, bool ASuppressUpdateUI) {
  Raise(Events.ContentChanged);
  if (!ASuppressBindingNotifications) RaiseBindingNotifications();
  if (!ASuppressUpdateUI) OnUpdateUI();
}

// The four bound properties are different forms of the same content, so a content change concerns
// all of them.
void TdxInnerDiveDizuDocumentServer::RaiseBindingNotifications() {
  Raise(Events.RtfTextChanged);
  Raise(Events.HtmlTextChanged);
  Raise(Events.OpenXmlBytesChanged);
  Raise(Events.PlainTextChanged);
}

void TdxInnerDiveDizuDocumentServer::OnSelectionChanged() {
  Raise(Events.SelectionChanged);
  OnUpdateUI();
}

void TdxInnerDiveDizuDocumentServer::OnModifiedChanged() {
  Raise(Events.ModifiedChanged);
  OnUpdateUI();
}

void TdxInnerDiveDizuDocumentServer::RaiseHeaderFooterEditing(const TdxHeaderFooterEditingEvent& AEvent) {
  if (!AEvent.Empty()) AEvent.Invoke(GetControl(), TdxHeaderFooterEditingEventArgs());
}

void TdxInnerDiveDizuDocumentServer::OnActivePieceTableChanged() {
  const auto* active = static_cast<const TdxPieceTable*>(FDocumentModel->GetActivePieceTableCore());
  // Only the newly active table decides: a header or footer raises the start event and any other
  // table the finish event. The table that was left is not consulted.
  RaiseHeaderFooterEditing(active->GetIsHeaderFooter() ? Events.StartHeaderFooterEditing
                                                       : Events.FinishHeaderFooterEditing);
  OnUpdateUI();
}

// What the handlers set up is no edit of the user's. The document keeps its own history: the
// event comes after the load has returned, and the loader may have marked the document modified
// since (a document shown again after a failed opening is the user's unsaved work).
void TdxInnerDiveDizuDocumentServer::RaiseWithoutHistory(const TdxNotifyEvent& AEvent) {
  FDocumentModel->WithoutHistory([&] {
    // The defaults go in before the handlers run. The other way round, the reset inside would wipe
    // out default formatting that a handler had just set.
    ApplyFontAndForeColor();
    Raise(AEvent);
  });
}

void TdxInnerDiveDizuDocumentServer::OnEmptyDocumentCreated() { RaiseWithoutHistory(Events.EmptyDocumentCreated); }

void TdxInnerDiveDizuDocumentServer::OnDocumentLoaded() { RaiseWithoutHistory(Events.DocumentLoaded); }

// ---- default formatting ----

TdxCharacterProperties* TdxInnerDiveDizuDocumentServer::GetDefaultCharacterProperties() const {
  TdxCharacterStyleCollection* styles = FDocumentModel->GetCharacterStyles();
  // Null means that there are no character styles to take a default from, and
  // ApplyFontAndForeColor then has nothing to do.
  if (!styles || styles->Count() == 0) return nullptr;
  return &static_cast<TdxCharacterStyle*>(styles->DefaultItem())->CharacterProperties();
}

// Three brackets are nested here, history outside, then the model's update, then the properties'
// update, and each is closed again when something raises. History comes back last, so what happens
// as the updates end is not recorded either.
void TdxInnerDiveDizuDocumentServer::ApplyFontAndForeColor() {
  TdxCharacterProperties* properties = GetDefaultCharacterProperties();
  if (!properties) return;
  TdxDocumentHistory& history = *FDocumentModel->History();
  history.DisableHistory();
  try {
    // Inside the document's update: the background layout, which reads these defaults, waits.
    InUpdate(*FDocumentModel, [&] {
      properties->BeginUpdate();
      try {
        // Starting from reset properties keeps values of an earlier call from surviving when
        // ApplyFontAndForeColorCore does not set them again.
        properties->Reset();
        ApplyFontAndForeColorCore(*properties);
      } catch (...) {
        properties->EndUpdate();
        throw;
      }
      properties->EndUpdate();
    });
  } catch (...) {
    history.EnableHistory();
    throw;
  }
  history.EnableHistory();
}

// True only if a handler marked the exception as handled. Without a handler, or when the handler
// itself raises, the answer is false and the caller still has the original exception to deal with.
// The arguments only point to the exception, so they must not be kept beyond the call.
bool TdxInnerDiveDizuDocumentServer::RaiseUnhandledException(const std::exception& AException) {
  if (Events.UnhandledException.Empty()) return false;
  TzaDiveDizuUnhandledExceptionEventArgs args(&AException);
  try {
    Events.UnhandledException.Invoke(GetControl(), args);
  } catch (...) {
    return false;
  }
  return args.Handled();
}

// ---- the numbering-list template ----

TdxDocumentModel* TdxInnerDiveDizuDocumentServer::GetDocumentModelTemplate() {
  // Built on the first request and then kept, so it reflects the unit converter and default tab
  // width of that moment. The server owns the model, and the returned pointer is valid until the
  // server is destroyed.
  if (!FDocumentModelTemplate) FDocumentModelTemplate = CreateDocumentModelTemplate();
  return FDocumentModelTemplate.get();
}

// Always a model of its own: the lists never go into the document being edited.
std::unique_ptr<TdxDocumentModel> TdxInnerDiveDizuDocumentServer::CreateDocumentModelTemplate() {
  std::unique_ptr<TdxDocumentModel> result = CreateDocumentModelCore();
  result->BeginSetContent();
  // The unit converter and the tab width come from the edited document, so the list indents are
  // made to its measures and not to those of the new model.
  TdxDefaultNumberingListHelper::InsertNumberingLists(*result, FDocumentModel->UnitConverter(),
                                                      FDocumentModel->DocumentProperties().GetDefaultTabWidth());
  result->EndSetContent(TdxDocumentModelChangeType::None, false);
  return result;
}

// ---- idle ----

void TdxInnerDiveDizuDocumentServer::OnApplicationIdle() {
  if (!FDocumentDeferredChangesOnIdle) return;
  // The collection is taken out of the member before it is applied, because the end of the update
  // below may gather new idle changes there. Those wait for the next idle call instead of being
  // mixed with the ones being applied.
  const std::unique_ptr<TdxDocumentDeferredChanges> changes = std::move(FDocumentDeferredChangesOnIdle);
  InUpdate(*FDocumentModel, [&] {
    FDocumentModel->GetPieceTable()->ApplyChangesCore(changes->FChangeActions, changes->FStartRunIndex,
                                                      changes->FEndRunIndex);
  });
}

// ---- the server's own layout ----

TdxDocumentLayoutResetType TdxInnerDiveDizuDocumentServer::CalculateDocumentLayoutResetType(
    const TdxDocumentModelChangeActions& AActions) {
  // The stronger reset is tested first, so a set holding both ResetAllPrimaryLayout and
  // ResetPrimaryLayout gives AllPrimaryLayout.
  if (AActions.Contains(A::ResetAllPrimaryLayout)) return R::AllPrimaryLayout;
  if (AActions.Contains(A::ResetPrimaryLayout) || AActions.Contains(A::ResetSecondaryLayout))
    return R::PrimaryLayoutFormPosition;
  return R::None;
}

void TdxInnerDiveDizuDocumentServer::OnDocumentLayoutChanged(void*, const TdxDocumentUpdateCompleteEventArgs& AArgs) {
  // Without a layout there is nothing to invalidate and no event to raise.
  if (!GetModelDocumentLayout()) return;
  TdxDocumentModelDeferredChanges& changes = *AArgs.DeferredChanges();
  const TdxDocumentLayoutResetType resetType = CalculateDocumentLayoutResetType(changes.ChangeActions());
  if (FLayoutCalculationMode == TdxCalculationModeType::Manual) {
    if (resetType == R::None) return;
    // In manual mode nothing repairs the layout piece by piece, so the pointer is dropped and
    // everything from page 0 on is reported invalid. Further changes then return at the top of
    // this method, and the event is not repeated until there is a layout again.
    FModelDocumentLayout = nullptr;
    if (!Events.DocumentLayoutInvalidated.Empty())
      Events.DocumentLayoutInvalidated.Invoke(this, TdxPageFormattedEventArgs(0));
    return;
  }
  auto& pieceTable = *static_cast<TdxPieceTable*>(changes.ChangeStart().PieceTable());
  // The formatter is told about every change that gets here, even when the reset type is None.
  // Only the event below is left out in that case.
  const TdxDocumentModelPosition position = NotifyDocumentLayoutChanged(pieceTable, changes, resetType);
  if (resetType == R::None || Events.DocumentLayoutInvalidated.Empty()) return;
  Events.DocumentLayoutInvalidated.Invoke(this, TdxPageFormattedEventArgs(FindPageIndex(position)));
}

TdxDocumentModelPosition TdxInnerDiveDizuDocumentServer::NotifyDocumentLayoutChanged(
    TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges, TdxDocumentLayoutResetType AResetType) {
  // Requires a formatter. OnDocumentLayoutChanged gets here only outside manual mode, where
  // InitializeBackgroundFormatter creates the formatter together with the layout.
  TdxServerDocumentChangesHandler handler(*FFormatter);
  return handler.NotifyDocumentChanged(APieceTable, AChanges, false, AResetType);
}

// The page whose first position is the last one not after APosition; an insertion index
// when it lies before every page.
int32_t TdxInnerDiveDizuDocumentServer::FindPageIndex(const TdxDocumentModelPosition& APosition) const {
  const TdxPageCollection& pages = GetModelDocumentLayout()->Pages();
  const TdxCustomPieceTable& pieceTable = *FDocumentModel->GetPieceTable();
  // A binary search that relies on pages in document order. With pages holding positions 0 to 99,
  // 100 to 249 and 250 to 300, position 120 hits the middle page at once and gives 1. Position 400
  // moves low to 2 and then to 3, which is the page count and not the index of a page. With no
  // pages the loop is skipped and the result is 0.
  int32_t low = 0;
  int32_t high = pages.GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t first = pages.GetItem(middle)->GetFirstPosition(pieceTable).LogPosition();
    const int32_t last = pages.GetItem(middle)->GetLastPosition(pieceTable).LogPosition();
    if (APosition.LogPosition() < first)
      high = middle - 1;
    else if (APosition.LogPosition() > last)
      low = middle + 1;
    else
      return middle;
  }
  return low;
}

void TdxInnerDiveDizuDocumentServer::SetLayoutCalculationMode(TdxCalculationModeType AValue) {
  // Setting the mode already in force must not rebuild a running formatter and throw away the
  // pages it has finished.
  if (FLayoutCalculationMode == AValue) return;
  FLayoutCalculationMode = AValue;
  if (AValue == TdxCalculationModeType::Manual)
    DisposeBackgroundFormatter();
  else
    InitializeBackgroundFormatter();
}

// Every object here is built on the ones before it: the measurer, its provider, the layout, the
// controller and finally the formatter. DisposeBackgroundFormatter takes them down in the opposite
// order.
void TdxInnerDiveDizuDocumentServer::InitializeBackgroundFormatter() {
  FMeasurer = std::make_unique<TdxGdiBoxMeasurer>(FDocumentModel, FMeasureContext);
  FMeasurer->SetPieceTable(FDocumentModel->GetPieceTable());
  FMeasurerProvider = std::make_unique<TdxExplicitBoxMeasurerProvider>(*FMeasurer);
  FOwnModelDocumentLayout = std::make_unique<TdxDocumentLayout>(FDocumentModel, FMeasurerProvider.get());
  FModelDocumentLayout = FOwnModelDocumentLayout.get();
  FFormattingController = std::make_unique<TdxPrintLayoutViewDocumentFormattingController>(
      *FModelDocumentLayout, *FDocumentModel->GetPieceTable());
  FFormatter = std::make_unique<TdxBackgroundFormatter>(*FFormattingController,
                                                        TdxCommentPadding::GetDefaultCommentPadding(*FDocumentModel));
  // The handler is attached before Start, so the completion of the first page cannot be missed.
  FFormatter->OnPageFormattingComplete().Add(
      [this](void*, const TdxPageFormattingCompleteEventArgs& AArgs) { OnPageFormattingComplete(AArgs); });
  FFormatter->Start();
}

void TdxInnerDiveDizuDocumentServer::SetFormatter(std::unique_ptr<TdxBackgroundFormatter> AValue) { FFormatter = std::move(AValue); }

void TdxInnerDiveDizuDocumentServer::DisposeBackgroundFormatter() {
  // Cleared first, so that an update still open does not try to resume a formatter that no longer
  // exists.
  FSuspendedFormatter = nullptr;
  FFormatter.reset();
  FFormattingController.reset();
  FModelDocumentLayout = nullptr;
  FOwnModelDocumentLayout.reset();
  FMeasurerProvider.reset();
  FMeasurer.reset();
}

void TdxInnerDiveDizuDocumentServer::OnPageFormattingComplete(const TdxPageFormattingCompleteEventArgs& AArgs) {
  if (!Events.PageFormatted.Empty()) {
    const TdxPageCollection& pages = GetModelDocumentLayout()->Pages();
    // The search runs backwards because a page that was just completed tends to be near the end.
    // With five pages and the fourth one completed, the index goes from 4 to 3 and stops. A page
    // that is not in the collection ends at 0.
    int32_t index = pages.GetCount() - 1;
    while (index > 0 && pages.GetItem(index) != AArgs.Page) --index;
    Events.PageFormatted.Invoke(this, TdxPageFormattedEventArgs(index));
  }
  // This comes after the page event, so a listener hears of the last page before it hears that the
  // document is complete.
  if (AArgs.DocumentFormattingComplete && !Events.DocumentFormatted.Empty()) Events.DocumentFormatted.Invoke(this);
}

TdxDocumentLayout& TdxInnerDiveDizuDocumentServer::CalculatePrintDocumentLayout(TdxInnerDiveDizuDocumentServer*) {
  if (!GetModelDocumentLayout()) NotImplemented();
  return *GetModelDocumentLayout();
}

// ---- units ----

void TdxInnerDiveDizuDocumentServer::SetMeasurementUnit(TzaDiveDizuDocumentUnit AValue) {
  // Assigning the same unit raises nothing. Otherwise UnitChanging goes out while the old unit can
  // still be read, and UnitChanged once the new one is in place.
  if (FMeasurementUnit == AValue) return;
  Raise(Events.UnitChanging);
  FMeasurementUnit = AValue;
  Raise(Events.UnitChanged);
}

TzaDiveDizuDocumentUnit TdxInnerDiveDizuDocumentServer::GetUIUnit() const {
  // Document, the unit the server starts with, is replaced by inches for display, and any other
  // unit is passed through unchanged.
  return FMeasurementUnit == TzaDiveDizuDocumentUnit::Document ? TzaDiveDizuDocumentUnit::Inch : FMeasurementUnit;
}

TdxDocumentLayoutUnit TdxInnerDiveDizuDocumentServer::GetLayoutUnit() const { return FDocumentModel->LayoutUnit(); }

void TdxInnerDiveDizuDocumentServer::SetLayoutUnit(TdxDocumentLayoutUnit AValue) {
  if (FDocumentModel->LayoutUnit() == AValue) return;
  // The model's update is the inner one, so it ends, and its changes are processed, while the
  // server's own batch is still open.
  InUpdate(*this, [&] { InUpdate(*FDocumentModel, [&] { SetDocumentModelLayoutUnitCore(AValue); }); });
}

void TdxInnerDiveDizuDocumentServer::SetDocumentModelLayoutUnitCore(TdxDocumentLayoutUnit AValue) {
  // The model gets its unit first because the new drawing strategy is created from the model.
  // Replacing the strategy also destroys the old one, so a measurer obtained earlier through
  // GetMeasurer must not be used any more.
  FDocumentModel->SetLayoutUnit(AValue);
  RecreateMeasurementAndDrawingStrategy();
  FMeasurementAndDrawingStrategy->OnLayoutUnitChanged();
}

void TdxInnerDiveDizuDocumentServer::RecreateMeasurementAndDrawingStrategy() {
  CreateNewMeasurementAndDrawingStrategy();
  // The range from 0 to the largest index covers every run, because a new strategy may measure all
  // text differently.
  FDocumentModel->GetPieceTable()->ApplyChangesCore({A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout}, 0,
                                                    std::numeric_limits<int32_t>::max());
}

// ---- closing ----

bool TdxInnerDiveDizuDocumentServer::CanCloseExistingDocument() {
  // DocumentClosing is raised only when CanCloseExistingDocumentCore does not already allow
  // closing.
  return CanCloseExistingDocumentCore() || RaiseDocumentClosing();
}

bool TdxInnerDiveDizuDocumentServer::RaiseDocumentClosing() {
  // Closing is allowed unless a handler sets the flag to false, so with no handler the answer is
  // true.
  bool canClose = true;
  if (!Events.DocumentClosing.Empty()) Events.DocumentClosing.Invoke(GetControl(), canClose);
  return canClose;
}

bool TdxInnerDiveDizuDocumentServer::CreateNewDocument(bool ARaiseDocumentClosing) {
  // Handlers are asked only if there are unsaved changes and the caller wants the question. A
  // refusal returns false before the document has been touched.
  if (GetModified() && ARaiseDocumentClosing && !RaiseDocumentClosing()) return false;
  FDocumentModel->InternalAPI()->CreateNewDocument();
  return true;
}

// ---- text ----

bool TdxInnerDiveDizuDocumentServer::GetModified() const {
  // Until BeginInitialize has set the model, the modified and text getters answer false or an
  // empty string, and the matching setters do nothing.
  return FDocumentModel && FDocumentModel->InternalAPI()->GetModified();
}

void TdxInnerDiveDizuDocumentServer::SetModified(bool AValue) {
  if (FDocumentModel) FDocumentModel->InternalAPI()->SetModified(AValue);
}

TdxString TdxInnerDiveDizuDocumentServer::GetText() const {
  return FDocumentModel ? FDocumentModel->InternalAPI()->GetText() : TdxString();
}

void TdxInnerDiveDizuDocumentServer::SetText(const TdxString& AValue) {
  if (FDocumentModel) FDocumentModel->InternalAPI()->SetText(AValue);
}

TdxString TdxInnerDiveDizuDocumentServer::GetRtfText() const {
  return FDocumentModel ? FDocumentModel->InternalAPI()->GetRtfText() : TdxString();
}

void TdxInnerDiveDizuDocumentServer::SetRtfText(const TdxString& AValue) {
  if (FDocumentModel) FDocumentModel->InternalAPI()->SetRtfText(AValue);
}

TdxString TdxInnerDiveDizuDocumentServer::GetHtmlText() const {
  return FDocumentModel ? FDocumentModel->InternalAPI()->GetHtmlText() : TdxString();
}

void TdxInnerDiveDizuDocumentServer::SetHtmlText(const TdxString& AValue) {
  if (FDocumentModel) FDocumentModel->InternalAPI()->SetHtmlText(AValue);
}

bool TdxInnerDiveDizuDocumentServer::GetIsDocumentProtected() const {
  // The model is dereferenced directly, so this may be called only after BeginInitialize.
  return FDocumentModel->ProtectionProperties().GetEnforceProtection();
}

// ---- services ----

std::shared_ptr<void> TdxInnerDiveDizuDocumentServer::GetService(std::type_index AServiceType) const {
  // Services live in the model and not in the server, so everything that uses the same model sees
  // the same set, and in an adopted model they outlast the server.
  return FDocumentModel ? FDocumentModel->GetService(AServiceType) : nullptr;
}

void TdxInnerDiveDizuDocumentServer::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) {
  // Before the model exists nothing is stored, and this call's share of the instance is released
  // on return.
  if (FDocumentModel) FDocumentModel->AddService(AServiceType, std::move(AServiceInstance));
}

void TdxInnerDiveDizuDocumentServer::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance,
                                                bool APromote) {
  if (FDocumentModel) FDocumentModel->AddService(AServiceType, std::move(AServiceInstance), APromote);
}

void TdxInnerDiveDizuDocumentServer::RemoveService(std::type_index AServiceType) {
  // Removal takes effect for every user of the model. A service removed from an adopted model is
  // gone for its owner as well.
  if (FDocumentModel) FDocumentModel->RemoveService(AServiceType);
}

void TdxInnerDiveDizuDocumentServer::RemoveService(std::type_index AServiceType, bool APromote) {
  if (FDocumentModel) FDocumentModel->RemoveService(AServiceType, APromote);
}
