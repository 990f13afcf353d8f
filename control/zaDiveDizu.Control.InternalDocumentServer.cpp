/*
 * Puts a windowless document server in front of one inner server: callers use this object, and
 * nearly every call is passed to FInnerServer. Create builds the object first and the inner server
 * second, with this object as the inner server's owner, so calls run both ways: outside requests
 * go in, while requests for strategies, options and deferred events come back out. Until
 * Initialize has run, and again during destruction, FInnerServer is null, so the forwarding
 * methods check it and fall back to null, zero, an empty string or no action. Layout access is
 * counted across nested calls, and the begin and end calls must pair up.
 */
#include "control/zaDiveDizu.Control.InternalDocumentServer.h"

#include "control/zaDiveDizu.Control.Options.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

// Construction happens in two steps: the object is already held by its shared pointer when
// Initialize passes it to the inner server as owner. A null model is passed on unchanged and makes
// CreateInnerServer choose the constructor without a model.
std::shared_ptr<TdxInternalDiveDizuDocumentServer> TdxInternalDiveDizuDocumentServer::Create(
    TdxDocumentModel* ADocumentModel) {
  auto server = std::make_shared<TdxInternalDiveDizuDocumentServer>();
  server->Initialize(ADocumentModel);
  return server;
}

// The handed-out servers may subscribe to models that outlive this one: they go first.
TdxInternalDiveDizuDocumentServer::~TdxInternalDiveDizuDocumentServer() {
  FHandedOutServers.clear();
  // reset empties the pointer before it deletes the inner server, so a call that comes back to
  // this owner during the deletion meets the null checks instead of a half-destroyed server.
  FInnerServer.reset();
}

void TdxInternalDiveDizuDocumentServer::Initialize(TdxDocumentModel* ADocumentModel) {
  // The pointer is stored before initialisation begins, so owner callbacks made between
  // BeginInitialize and EndInitialize already find the inner server here.
  FInnerServer = CreateInnerServer(ADocumentModel);
  FInnerServer->BeginInitialize();
  FInnerServer->EndInitialize();
}

// Both constructors receive this object as a plain owner pointer, so a server made here must not
// outlive it. Being virtual, this method also decides the type of the servers that
// CreateDocumentServer hands out.
std::unique_ptr<TdxInnerDiveDizuDocumentServer> TdxInternalDiveDizuDocumentServer::CreateInnerServer(
    TdxDocumentModel* ADocumentModel) {
  if (ADocumentModel) return std::make_unique<TdxInnerDiveDizuDocumentServer>(this, ADocumentModel);
  return std::make_unique<TdxInnerDiveDizuDocumentServer>(this);
}

std::shared_ptr<TdxInternalDiveDizuDocumentServer> TdxInternalDiveDizuDocumentServer::TryConvertInternalDiveDizuDocumentServer(
    const TdxVariant& AValue) {
  // The kind is tested first because AsInterface is read only for a value that holds an interface.
  if (AValue.Kind() != TdxVariant::TKind::Interface) return nullptr;
  const std::shared_ptr<IdxUnknown>& object = AValue.AsInterface();
  // The cast shares ownership with the variant's pointer, so the result stays alive after the
  // variant is gone. An object that is both a server and a provider is returned as itself. A null
  // interface fails both casts and gives null.
  if (auto server = std::dynamic_pointer_cast<TdxInternalDiveDizuDocumentServer>(object)) return server;
  auto* provider = dynamic_cast<IdxInternalDiveDizuDocumentServerProvider*>(object.get());
  return provider ? provider->GetInternalServer() : nullptr;
}

// ---- as the inner server's owner ----

std::unique_ptr<TdxMeasurementAndDrawingStrategy> TdxInternalDiveDizuDocumentServer::CreateMeasurementAndDrawingStrategy(
    TdxDocumentModel* ADocumentModel) {
  return std::make_unique<TdxServerGdiMeasurementAndDrawingStrategy>(ADocumentModel);
}

// Leaves the choice of options to the virtual CreateOptionsCore, so a subclass can change them
// without touching the owner interface.
std::unique_ptr<TzaDiveDizuControlOptionsBase> TdxInternalDiveDizuDocumentServer::CreateOptions(
    const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) {
  return CreateOptionsCore(ADocumentServer);
}

std::unique_ptr<TzaDiveDizuControlOptionsBase> TdxInternalDiveDizuDocumentServer::CreateOptionsCore(
    const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) {
  return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuDocumentServerOptions>(ADocumentServer);
}

// The way back of a round trip: the inner server is given the change actions through its own
// RaiseDeferredEventsCore, which is where its subscribers are reached. Calls made while there is
// no inner server are dropped.
void TdxInternalDiveDizuDocumentServer::RaiseDeferredEvents(const TdxDocumentModelChangeActions& AChangeActions) {
  if (FInnerServer) FInnerServer->RaiseDeferredEventsCore(AChangeActions);
}

IzaDiveDizuDocumentContainer* TdxInternalDiveDizuDocumentServer::CreateDocumentServer(TdxDocumentModel* ADocumentModel) {
  // The vector holds unique pointers, so when it grows only the pointers move and the addresses
  // returned earlier stay valid. Entries are removed only by the destructor, so each call adds a
  // server that lives as long as this object. Callers must not delete the result.
  FHandedOutServers.push_back(CreateInnerServer(ADocumentModel));
  return FHandedOutServers.back().get();
}

// ---- services ----

std::shared_ptr<void> TdxInternalDiveDizuDocumentServer::GetService(std::type_index AServiceType) {
  return FInnerServer ? FInnerServer->GetService(AServiceType) : nullptr;
}

// Without an inner server the instance is released when this call returns, so services have to be
// added after Initialize.
void TdxInternalDiveDizuDocumentServer::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) {
  if (FInnerServer) FInnerServer->AddService(AServiceType, std::move(AServiceInstance));
}

void TdxInternalDiveDizuDocumentServer::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance,
                                                   bool APromote) {
  if (FInnerServer) FInnerServer->AddService(AServiceType, std::move(AServiceInstance), APromote);
}

void TdxInternalDiveDizuDocumentServer::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) {
  // The callback overloads go straight to the document model, while the instance overloads go
  // through the inner server. GetDocumentModel gives null without an inner server, so both kinds
  // do nothing in that case.
  if (TdxDocumentModel* model = GetDocumentModel()) model->AddService(AServiceType, ACallback);
}

void TdxInternalDiveDizuDocumentServer::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback,
                                                   bool APromote) {
  if (TdxDocumentModel* model = GetDocumentModel()) model->AddService(AServiceType, ACallback, APromote);
}

void TdxInternalDiveDizuDocumentServer::RemoveService(std::type_index AServiceType) {
  if (FInnerServer) FInnerServer->RemoveService(AServiceType);
}

void TdxInternalDiveDizuDocumentServer::RemoveService(std::type_index AServiceType, bool APromote) {
  if (FInnerServer) FInnerServer->RemoveService(AServiceType, APromote);
}

// ---- the document ----

TdxDocumentModel* TdxInternalDiveDizuDocumentServer::GetDocumentModel() const {
  return FInnerServer ? FInnerServer->GetDocumentModel() : nullptr;
}

// Without an inner server this says unlocked, which matches BeginUpdate having had no effect.
bool TdxInternalDiveDizuDocumentServer::GetIsUpdateLocked() const {
  return FInnerServer && FInnerServer->GetIsUpdateLocked();
}

TdxBatchUpdateHelper* TdxInternalDiveDizuDocumentServer::GetBatchUpdateHelper() const {
  return FInnerServer ? FInnerServer->GetBatchUpdateHelper() : nullptr;
}

// Each call needs its own EndUpdate or CancelUpdate. No count is kept here, so nesting is entirely
// the inner server's matter.
void TdxInternalDiveDizuDocumentServer::BeginUpdate() {
  if (FInnerServer) FInnerServer->BeginUpdate();
}

void TdxInternalDiveDizuDocumentServer::EndUpdate() {
  if (FInnerServer) FInnerServer->EndUpdate();
}

void TdxInternalDiveDizuDocumentServer::CancelUpdate() {
  if (FInnerServer) FInnerServer->CancelUpdate();
}

// Zero means that there is no inner server, so a caller that divides by the resolution must test
// for it first.
float TdxInternalDiveDizuDocumentServer::GetDpiX() const { return FInnerServer ? FInnerServer->GetDpiX() : 0; }

float TdxInternalDiveDizuDocumentServer::GetDpiY() const { return FInnerServer ? FInnerServer->GetDpiY() : 0; }

bool TdxInternalDiveDizuDocumentServer::GetModified() const { return FInnerServer && FInnerServer->GetModified(); }

void TdxInternalDiveDizuDocumentServer::SetModified(bool AValue) {
  if (FInnerServer) FInnerServer->SetModified(AValue);
}

// An empty result can mean an empty document or no inner server; GetInnerServer tells the two
// apart. The same holds for the RTF and HTML texts.
TdxString TdxInternalDiveDizuDocumentServer::GetText() const { return FInnerServer ? FInnerServer->GetText() : TdxString(); }

void TdxInternalDiveDizuDocumentServer::SetText(const TdxString& AValue) {
  if (FInnerServer) FInnerServer->SetText(AValue);
}

TdxString TdxInternalDiveDizuDocumentServer::GetRtfText() const {
  return FInnerServer ? FInnerServer->GetRtfText() : TdxString();
}

void TdxInternalDiveDizuDocumentServer::SetRtfText(const TdxString& AValue) {
  if (FInnerServer) FInnerServer->SetRtfText(AValue);
}

TdxString TdxInternalDiveDizuDocumentServer::GetHtmlText() const {
  return FInnerServer ? FInnerServer->GetHtmlText() : TdxString();
}

void TdxInternalDiveDizuDocumentServer::SetHtmlText(const TdxString& AValue) {
  if (FInnerServer) FInnerServer->SetHtmlText(AValue);
}

bool TdxInternalDiveDizuDocumentServer::CreateNewDocument() {
  // Gives true without an inner server, so true alone does not prove that a new document exists.
  return !FInnerServer || FInnerServer->CreateNewDocument(true);
}

TdxCalculationModeType TdxInternalDiveDizuDocumentServer::GetLayoutCalculationMode() {
  return FInnerServer ? FInnerServer->GetLayoutCalculationMode() : TdxCalculationModeType::Manual;
}

void TdxInternalDiveDizuDocumentServer::SetLayoutCalculationMode(TdxCalculationModeType AValue) {
  if (FInnerServer) FInnerServer->SetLayoutCalculationMode(AValue);
}

TzaDiveDizuControlOptionsBase* TdxInternalDiveDizuDocumentServer::GetOptions() const {
  return FInnerServer ? FInnerServer->GetOptions() : nullptr;
}

TdxInnerDiveDizuDocumentServer::TEvents* TdxInternalDiveDizuDocumentServer::GetEvents() const {
  // This is the address of a member of the inner server, so the pointer must not be kept beyond
  // that server's life.
  return FInnerServer ? &FInnerServer->Events : nullptr;
}

// ---- files and mail merge ----

void TdxInternalDiveDizuDocumentServer::LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  // WithInner runs the lambda before it returns, so capturing the arguments by reference is
  // enough. An exception from the inner server passes through to the caller, while a missing inner
  // server gives no sign at all.
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocument(AStream, ADocumentFormat); });
}

void TdxInternalDiveDizuDocumentServer::LoadDocument(const TdxString& AFileName) {
  // With no format given, the choice of format is left to the inner server.
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocument(AFileName); });
}

void TdxInternalDiveDizuDocumentServer::LoadDocument(const TdxString& AFileName,
                                                     TzaDiveDizuDocumentFormat ADocumentFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocument(AFileName, ADocumentFormat); });
}

void TdxInternalDiveDizuDocumentServer::LoadDocumentTemplate(TdxStream& AStream,
                                                             TzaDiveDizuDocumentFormat ADocumentFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocumentTemplate(AStream, ADocumentFormat); });
}

void TdxInternalDiveDizuDocumentServer::LoadDocumentTemplate(const TdxString& AFileName) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocumentTemplate(AFileName); });
}

void TdxInternalDiveDizuDocumentServer::LoadDocumentTemplate(const TdxString& AFileName,
                                                             TzaDiveDizuDocumentFormat ADocumentFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.LoadDocumentTemplate(AFileName, ADocumentFormat); });
}

void TdxInternalDiveDizuDocumentServer::SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat ADocumentFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.SaveDocument(AStream, ADocumentFormat); });
}

void TdxInternalDiveDizuDocumentServer::SaveDocument(const TdxString& AFileName,
                                                     TzaDiveDizuDocumentFormat ADocumentFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.SaveDocument(AFileName, ADocumentFormat); });
}

std::shared_ptr<IzaDiveDizuMailMergeOptions> TdxInternalDiveDizuDocumentServer::CreateMailMergeOptions() {
  // Null here means no inner server. The result is what the MailMerge overloads with AOptions
  // take, so the usual order is to create the options, adjust them and then merge.
  return FInnerServer ? FInnerServer->CreateMailMergeOptions() : nullptr;
}

void TdxInternalDiveDizuDocumentServer::MailMerge(TdxDocumentModel& ATargetModel) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(ATargetModel); });
}

void TdxInternalDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions,
                                                  TdxDocumentModel& ATargetModel) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(AOptions, ATargetModel); });
}

void TdxInternalDiveDizuDocumentServer::MailMerge(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(AFileName, AFormat); });
}

void TdxInternalDiveDizuDocumentServer::MailMerge(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(AStream, AFormat); });
}

void TdxInternalDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions,
                                                  const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(AOptions, AFileName, AFormat); });
}

void TdxInternalDiveDizuDocumentServer::MailMerge(const IzaDiveDizuMailMergeOptions* AOptions, TdxStream& AStream,
                                                  TzaDiveDizuDocumentFormat AFormat) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.MailMerge(AOptions, AStream, AFormat); });
}

// ---- the layout ----

TdxDocumentLayout* TdxInternalDiveDizuDocumentServer::GetDocumentLayout() {
  // The inner server returns a reference, so a null result can only mean that there is no inner
  // server; any other failure leaves as an exception. The inner server is also passed as the
  // argument of its own call.
  return FInnerServer ? &FInnerServer->CalculatePrintDocumentLayout(FInnerServer.get()) : nullptr;
}

TdxDocumentLayout* TdxInternalDiveDizuDocumentServer::GetDocumentLayoutAsync() {
  // Unlike GetDocumentLayout, this asks for the layout the model has now and calls for no
  // calculation, so callers have to allow for null.
  return FInnerServer ? FInnerServer->GetModelDocumentLayout() : nullptr;
}

TdxEventToken TdxInternalDiveDizuDocumentServer::AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) {
  // Token 0 is returned when there is no inner server, and the handler is then dropped, not kept
  // for later. Subscribe after Initialize.
  return FInnerServer ? FInnerServer->Events.DocumentLayoutInvalidated.Add(std::move(AHandler)) : 0;
}

TdxEventToken TdxInternalDiveDizuDocumentServer::AddPageFormatted(TdxPageFormattedHandler AHandler) {
  return FInnerServer ? FInnerServer->Events.PageFormatted.Add(std::move(AHandler)) : 0;
}

TdxEventToken TdxInternalDiveDizuDocumentServer::AddDocumentFormatted(TdxNotifyHandler AHandler) {
  return FInnerServer ? FInnerServer->Events.DocumentFormatted.Add(std::move(AHandler)) : 0;
}

void TdxInternalDiveDizuDocumentServer::RemoveDocumentLayoutInvalidated(TdxEventToken AToken) {
  // The token must come from AddDocumentLayoutInvalidated, because the three events are separate
  // members and the token is looked up only in this one.
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.Events.DocumentLayoutInvalidated.Remove(AToken); });
}

void TdxInternalDiveDizuDocumentServer::RemovePageFormatted(TdxEventToken AToken) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.Events.PageFormatted.Remove(AToken); });
}

void TdxInternalDiveDizuDocumentServer::RemoveDocumentFormatted(TdxEventToken AToken) {
  WithInner([&](TdxInnerDiveDizuDocumentServer& A) { A.Events.DocumentFormatted.Remove(AToken); });
}

void TdxInternalDiveDizuDocumentServer::PerformPageSecondaryFormatting(TdxPage& APage) {
  // There may be no formatter even when there is an inner server, so both are checked and the page
  // is then left as it is.
  if (TdxBackgroundFormatter* formatter = FInnerServer ? FInnerServer->GetFormatter() : nullptr)
    formatter->PerformPageSecondaryFormatting(APage);
}

void TdxInternalDiveDizuDocumentServer::WaitForPrimaryLayoutComplete() {
  // Without a formatter this returns at once, so a return does not by itself show that a layout is
  // complete.
  if (TdxBackgroundFormatter* formatter = FInnerServer ? FInnerServer->GetFormatter() : nullptr)
    formatter->WaitForPrimaryLayoutComplete();
}

// The formatter's hand-over token is taken by the outermost access only.
void TdxInternalDiveDizuDocumentServer::BeginLayoutAccess() {
  // The old depth is tested and then raised: the first call sees 0, leaves 1 and goes on, while a
  // nested call sees 1, leaves 2 and returns. The depth is counted even when there is no
  // formatter, so the end calls still match.
  if (FLayoutAccessDepth++ > 0) return;
  // The pointer is remembered so that EndLayoutAccess releases the formatter that was taken and
  // not whichever one GetFormatter would give by then. That formatter has to stay alive until the
  // outermost end.
  FAccessedFormatter = FInnerServer ? FInnerServer->GetFormatter() : nullptr;
  if (FAccessedFormatter) FAccessedFormatter->BeginDocumentRendering();
}

void TdxInternalDiveDizuDocumentServer::EndLayoutAccess() {
  // An end without a begin stops at the first test, before the decrement, so the depth never goes
  // below 0. With depth 2 the call leaves 1 and returns; with depth 1 it reaches 0 and releases
  // the formatter.
  if (FLayoutAccessDepth == 0 || --FLayoutAccessDepth > 0) return;
  if (FAccessedFormatter) FAccessedFormatter->EndDocumentRendering();
  FAccessedFormatter = nullptr;
}
