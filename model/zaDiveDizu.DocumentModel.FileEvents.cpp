/*
 * Creates a model's event hub on first request, keeps it among the model's services, and lets one
 * announcement cover the loads nested in it.
 */
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"

#include "model/zaDiveDizu.DocumentModel.History.h"

TdxDocumentFileEvents& TdxDocumentFileEvents::Of(TdxCustomDocumentModel& ADocumentModel) {
  std::shared_ptr<TdxDocumentFileEvents> events = ADocumentModel.GetService<TdxDocumentFileEvents>();
  if (!events) {
    events = std::make_shared<TdxDocumentFileEvents>(&ADocumentModel);
    ADocumentModel.AddService<TdxDocumentFileEvents>(events);
  }
  return *events;
}

void TdxDocumentFileEvents::AnnounceImport(TzaDiveDizuDocumentFormat AFormat,
                                           const std::shared_ptr<IdxImporterOptions>& AOptions,
                                           const std::function<void()>& ALoad) {
  if (FImportAnnounced) return ALoad();
  TdxBeforeImportEventArgs args(AFormat, AOptions);
  RaiseBeforeImport(args);
  // Set only after the handlers ran, so one that throws leaves no flag behind; a flag left set
  // would silence later imports.
  FImportAnnounced = true;
  TryFinally(ALoad, [&] { FImportAnnounced = false; });
}
