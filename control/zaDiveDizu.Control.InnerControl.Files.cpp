/*
 * Opens and saves documents through the file dialogs and the document server's own load and save.
 * Each entry point first flushes pending typing, so the model holds all the text before it is
 * replaced or written. A cancelled dialog ends the operation without touching the document.
 */
#include "control/zaDiveDizu.Control.InnerControl.h"

#include "formats/core/zaDiveDizu.ImportExportHelper.h"
#include "platform/Platform.Cursor.h"
#include "view/zaDiveDizu.View.Core.View.h"

void TdxInnerDiveDizuControl::LoadDocument(void* AParent) {
  FlushPendingTextInput();
  const auto service = GetDocumentModel()->GetService<TdxDocumentImportManagerService>();
  TdxDocumentImportHelper helper(GetDocumentModel());
  const std::unique_ptr<TdxImportSource<IdxDocumentImporter>> source = helper.InvokeImportDialog(AParent, service.get());
  if (!source) return;
  // Created after the dialog has closed, so the wait cursor covers only the loading.
  const TdxHourglassCursor cursor;
  TdxInnerDiveDizuDocumentServer::LoadDocument(TdxString(source->FileName().u16string()), source->Importer()->Format());
}

namespace {

// Writers read the model, and a DOCX table's grid is measured through the cells' layout
// measures, which the background layout uses too: it waits while the file is written.
void SaveWithLayoutPaused(TdxInnerDiveDizuControl& AControl, const TdxString& AFileName,
                          TzaDiveDizuDocumentFormat AFormat) {
  // The view is fetched once, so the one suspended is also the one resumed; without an active view
  // the file is simply written.
  TzaDiveDizuView* view = AControl.GetActiveView();
  if (view) view->SuspendFormatting();
  TryFinally([&] { AControl.TdxInnerDiveDizuDocumentServer::SaveDocument(AFileName, AFormat); },
             [&] {
               // Runs even when writing throws; otherwise the view's formatting would stay
               // suspended.
               if (view) view->ResumeFormatting();
             });
}

}  // namespace

bool TdxInnerDiveDizuControl::SaveDocument(void* AParent) {
  FlushPendingTextInput();
  const TdxDocumentSaveOptions& options = GetDocumentModel()->DocumentSaveOptions();
  // A document without a usable name or format, such as one never saved, goes to the dialog, and
  // its cancellation comes back as false.
  if (!options.CanSaveToCurrentFileName() || options.CurrentFileName().empty() ||
      options.CurrentFormat() == TzaDiveDizuDocumentFormat::Undefined)
    return SaveDocumentAs(AParent);
  SaveWithLayoutPaused(*this, options.CurrentFileName(), options.CurrentFormat());
  return true;
}

bool TdxInnerDiveDizuControl::SaveDocumentAs(void* AParent) {
  FlushPendingTextInput();
  const auto service = GetDocumentModel()->GetService<TdxDocumentExportManagerService>();
  TdxDocumentExportHelper helper(GetDocumentModel());
  const std::unique_ptr<TdxExportTarget> target = helper.InvokeExportDialog(AParent, service.get());
  if (!target) return false;
  const TdxHourglassCursor cursor;
  SaveWithLayoutPaused(*this, TdxString(target->FileName().u16string()), target->Exporter()->Format());
  return true;
}
