/*
 * Creates, watches and resets the two scroll bars' option objects, each step after the base
 * class's own, and turns asynchronous HTML image loading off for the document server.
 */
#include "control/zaDiveDizu.Control.Options.h"

TzaDiveDizuDocumentServerOptions::TzaDiveDizuDocumentServerOptions(
    std::shared_ptr<IzaDiveDizuDocumentServer> ADocumentServer)
    : TzaDiveDizuControlOptionsBase(std::move(ADocumentServer)) {
  TzaDiveDizuDocumentImportOptions* import = GetImport();
  if (!import) return;
  import->Html().SetDefaultAsyncImageLoading(false);
  import->Html().SetAsyncImageLoading(false);
}

// Both objects must exist before SubscribeInnerOptionsEvents or DoReset runs, since those
// dereference them without a null check.
void TzaDiveDizuControlCustomOptions::CreateInnerOptions() {
  TzaDiveDizuControlOptionsBase::CreateInnerOptions();
  FVerticalScrollbar = TzaDiveDizuNotificationOptions::Create<TdxVerticalScrollbarOptions>();
  FHorizontalScrollbar = TzaDiveDizuNotificationOptions::Create<TdxHorizontalScrollbarOptions>();
}

void TzaDiveDizuControlCustomOptions::SubscribeInnerOptionsEvents() {
  TzaDiveDizuControlOptionsBase::SubscribeInnerOptionsEvents();
  WatchInnerOptions(*FVerticalScrollbar);
  WatchInnerOptions(*FHorizontalScrollbar);
}

void TzaDiveDizuControlCustomOptions::DoReset() {
  TzaDiveDizuControlOptionsBase::DoReset();
  ResetInnerOptions(*FVerticalScrollbar);
  ResetInnerOptions(*FHorizontalScrollbar);
}
