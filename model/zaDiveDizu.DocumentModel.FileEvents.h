#pragma once

// What a document model tells its listeners before a reader or a writer runs, with
// the options it will use (handlers may change them), and after a writer ran. Kept
// among the model's services.

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.MulticastEvent.h"

#include <functional>
#include <memory>

using TdxBeforeImportEvent = TdxMulticastEvent<void* /*ASender*/, TdxBeforeImportEventArgs& /*AArguments*/>;
using TdxBeforeExportEvent = TdxMulticastEvent<void* /*ASender*/, TdxBeforeExportEventArgs& /*AArguments*/>;

// The sender of every event is the model.
class TdxDocumentFileEvents {
public:
  explicit TdxDocumentFileEvents(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  static TdxDocumentFileEvents& Of(TdxCustomDocumentModel& ADocumentModel);

  TdxBeforeImportEvent& OnBeforeImport() { return FOnBeforeImport; }
  TdxBeforeExportEvent& OnBeforeExport() { return FOnBeforeExport; }
  TdxDocumentModelEvent& OnAfterExport() { return FOnAfterExport; }
  void RaiseBeforeImport(TdxBeforeImportEventArgs& AArguments) { FOnBeforeImport.Invoke(FDocumentModel, AArguments); }
  void RaiseBeforeExport(TdxBeforeExportEventArgs& AArguments) { FOnBeforeExport.Invoke(FDocumentModel, AArguments); }
  void RaiseAfterExport() { FOnAfterExport.Invoke(FDocumentModel, TdxEventArgs()); }
  // Raises before-import and runs ALoad. A reader that loads through the model's
  // internal interface is one load: only the outermost announcement raises.
  void AnnounceImport(TzaDiveDizuDocumentFormat AFormat, const std::shared_ptr<IdxImporterOptions>& AOptions,
                      const std::function<void()>& ALoad);

private:
  TdxCustomDocumentModel* FDocumentModel;  // not owned
  TdxBeforeImportEvent FOnBeforeImport;
  TdxBeforeExportEvent FOnBeforeExport;
  TdxDocumentModelEvent FOnAfterExport;
  bool FImportAnnounced = false;
};
