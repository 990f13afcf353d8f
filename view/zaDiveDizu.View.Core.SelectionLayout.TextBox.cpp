/*
 * Puts the frame of the text box that holds the active story among the selection items, next to
 * the text highlighted by the base walk. Creating the item layouts through the overridden factory
 * is what brings this frame into the general selection layout.
 */
#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.View.h"

using TLevel = TdxDocumentLayoutDetailsLevel;

bool TdxTextBoxDocumentSelectionLayout::UpdateCore() {
  AddTextBoxFrame();
  return TdxDocumentSelectionLayout::UpdateCore();
}

void TdxTextBoxDocumentSelectionLayout::ForceUpdateForEmptySelection() {
  TdxDocumentSelectionLayout::ForceUpdateForEmptySelection();
  // Added after the base call, which clears the collected items and reports success. The nested
  // update then replaces that success with its own result.
  AddTextBoxFrame();
  SetUpdatedSuccessfully(UpdateNestedItems());
}

void TdxTextBoxDocumentSelectionLayout::AddTextBoxFrame() {
  TzaDiveDizuView& view = SelectionLayout().View();
  TdxPieceTable& story = *view.DocumentModel().GetActivePieceTable();
  if (!story.GetIsTextBox()) return;
  TdxRunBase* anchor = static_cast<TdxTextBoxContentType&>(*story.ContentType()).AnchorRun();
  // Page level is enough because only the page indexes are compared. If either end has no page
  // yet, no frame is added.
  if (!anchor || !UpdatePosition(Start(), TLevel::Page) || !UpdatePosition(End(), TLevel::Page)) return;
  const TdxPageCollection& pages = view.GetDocumentLayout().Pages();
  for (int32_t i = Start().Page()->PageIndex(); i <= End().Page()->PageIndex() && i < pages.GetCount(); ++i) {
    const TdxPage& page = *pages.GetItem(i);
    TdxFloatingObjectBox* box = FindFloatingObjectBox(page, anchor);
    if (!box) continue;
    AddItem(page, CreateFloatingObjectFrame(view, *box, true));
    return;
  }
}

std::unique_ptr<TdxDocumentSelectionLayout> TdxTextBoxSelectionLayout::CreateDocumentSelectionLayout(
    std::unique_ptr<TdxDocumentLayoutPosition> AStart, std::unique_ptr<TdxDocumentLayoutPosition> AEnd) {
  return std::make_unique<TdxTextBoxDocumentSelectionLayout>(*this, std::move(AStart), std::move(AEnd),
                                                             *View().DocumentModel().GetActivePieceTable());
}
