/*
 * Lays the model out through the printer on first demand and keeps the result until ResetLayout,
 * or a model update that resets layout, drops it. Callers find the service in the model, and the
 * model's update event calls back into it, so the subscription has to end before the server it
 * refers to goes. GetPageOrdinal reads only a layout that is already there;
 * CalculateDocumentLayout and GetLayoutDependentTexts make one when there is none.
 */
#include "control/zaDiveDizu.Control.LayoutService.h"

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.LayoutDependentText.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.DocumentPrinter.h"

namespace {

using A = TdxDocumentModelChangeAction;

// Null when the model holds no layout service or one of another class. The static cast names the
// interface because Register adds the service under that type.
std::shared_ptr<TdxDocumentServerLayoutService> ServerServiceOf(TdxDocumentModel& ADocumentModel) {
  return std::dynamic_pointer_cast<TdxDocumentServerLayoutService>(
      std::static_pointer_cast<IdxDocumentLayoutService>(ADocumentModel.GetService(typeid(IdxDocumentLayoutService))));
}

}  // namespace

TdxDocumentServerLayoutService::TdxDocumentServerLayoutService(TdxInnerDiveDizuDocumentServer& AServer)
    : FServer(AServer) {
  FSubscription = FServer.GetDocumentModel()->OnBeforeEndDocumentUpdate().Add(
      [this](void*, const TdxEventArgs& AArgs) { OnDocumentModelBeforeEndDocumentUpdate(AArgs); });
  FSubscribed = true;
}

TdxDocumentServerLayoutService::~TdxDocumentServerLayoutService() {
  Unsubscribe();
  FCachedLayout.reset();
  FMeasurer.reset();
}

void TdxDocumentServerLayoutService::Unsubscribe() {
  // The flag makes a second call do nothing, and keeps the destructor off FServer once Unregister
  // or RemoveService has unsubscribed.
  if (FSubscribed) FServer.GetDocumentModel()->OnBeforeEndDocumentUpdate().Remove(FSubscription);
  FSubscribed = false;
}

void TdxDocumentServerLayoutService::Register(TdxInnerDiveDizuDocumentServer& AServer) {
  TdxDocumentModel& model = *AServer.GetDocumentModel();
  if (ServerServiceOf(model)) model.RemoveService(typeid(IdxDocumentLayoutService));
  model.AddService<IdxDocumentLayoutService>(std::make_shared<TdxDocumentServerLayoutService>(AServer));
}

void TdxDocumentServerLayoutService::Unregister(TdxInnerDiveDizuDocumentServer& AServer) {
  TdxDocumentModel& model = *AServer.GetDocumentModel();
  const auto service = ServerServiceOf(model);
  // Another server may have registered its own service in this model since; that one stays.
  if (!service || &service->FServer != &AServer) return;
  service->Unsubscribe();
  model.RemoveService(typeid(IdxDocumentLayoutService));
}

void TdxDocumentServerLayoutService::OnDocumentModelBeforeEndDocumentUpdate(const TdxEventArgs& AArgs) {
  const TdxDocumentModelChangeActions& actions =
      static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  if (actions.Contains(A::ResetPrimaryLayout) || actions.Contains(A::ResetAllPrimaryLayout) ||
      actions.Contains(A::ResetSecondaryLayout))
    ResetLayout();
}

// Only what is laid out already: a field asking while the document changes must not lay it out.
int32_t TdxDocumentServerLayoutService::GetPageOrdinal(const TdxPieceTable& APieceTable, int32_t ALogPosition) {
  if (!FCachedLayout) return -1;
  const TdxPageCollection& pages = FCachedLayout->Pages();
  // The first page that ends at or after the position wins. With pages ending at 99 and 205,
  // position 100 fails the first test and gets the second page's ordinal; 206 gets -1.
  for (int32_t index = 0; index < pages.GetCount(); ++index) {
    const TdxPage& page = *pages.GetItem(index);
    if (ALogPosition <= page.GetLastPosition(APieceTable).LogPosition()) return page.PageOrdinal();
  }
  return -1;
}

TdxDocumentLayout* TdxDocumentServerLayoutService::CalculateDocumentLayout() {
  if (FCachedLayout) return FCachedLayout.get();
  TdxDocumentModel& model = *FServer.GetDocumentModel();
  // The server's own worker stays off the model while the printer reads it.
  TdxBackgroundFormatter* formatter = FServer.GetFormatter();
  if (formatter) formatter->BeginDocumentUpdate();
  TryFinally(
      [&] {
        model.ResetParagraphs();
        TdxBrickDocumentPrinter printer(model);
        printer.Format();
        // Reached only with no cached layout, so replacing FMeasurer takes it from no layout in
        // use. If Format raises, the cache stays empty and the next call tries again.
        FCachedLayout = printer.TakeDocumentLayout();
        FMeasurer = printer.TakeMeasurer();
      },
      [&] {
        model.ResetParagraphs();
        if (formatter) formatter->EndDocumentUpdate();
      });
  return FCachedLayout.get();
}

void TdxDocumentServerLayoutService::ResetLayout() { FCachedLayout.reset(); }

TdxLayoutDependentTexts TdxDocumentServerLayoutService::GetLayoutDependentTexts() {
  TdxDocumentLayout* layout = CalculateDocumentLayout();
  return layout ? CollectLayoutDependentTexts(*layout) : TdxLayoutDependentTexts{};
}

std::shared_ptr<IdxDocumentLayoutService> TdxDocumentServerLayoutService::CreateService(TdxDocumentModel& ADocumentModel) {
  auto server = std::make_unique<TdxInnerDiveDizuDocumentServer>(FServer.GetOwner(), &ADocumentModel);
  server->BeginInitialize();
  server->EndInitialize();
  const auto service = ServerServiceOf(ADocumentModel);
  // The service refers to this server, so it also keeps it alive until RemoveService.
  service->FOwnedServer = std::move(server);
  return service;
}

void TdxDocumentServerLayoutService::RemoveService(TdxDocumentModel& ADocumentModel) {
  const auto service = ServerServiceOf(ADocumentModel);
  if (!service) return;
  // Unsubscribing needs the server, so it comes before the server is freed. The local pointer
  // keeps the service alive after the model lets go of it.
  service->Unsubscribe();
  ADocumentModel.RemoveService(typeid(IdxDocumentLayoutService));
  // Its server leaves the adopted model alone.
  service->FOwnedServer.reset();
}
