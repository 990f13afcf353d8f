#include "view/zaDiveDizu.View.Core.SelectionLayout.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.View.h"

using TLevel = TdxDocumentLayoutDetailsLevel;

namespace {

TdxFloatingObjectBox* FindBoxAnchoredBy(const TdxPage& APage, const TdxRunBase* AAnchor) {
  for (const TdxFloatingObjectBoxList* objects : {APage.GetInnerBackgroundFloatingObjects(),
                                                  APage.GetInnerFloatingObjects(),
                                                  APage.GetInnerForegroundFloatingObjects()})
    for (int32_t i = 0; objects && i < objects->GetCount(); ++i)
      if (objects->GetItem(i)->GetFloatingObjectRun() == AAnchor) return objects->GetItem(i);
  return nullptr;
}

}  // namespace

bool TdxTextBoxDocumentSelectionLayout::UpdateCore() {
  AddTextBoxFrame();
  return TdxDocumentSelectionLayout::UpdateCore();
}

void TdxTextBoxDocumentSelectionLayout::ForceUpdateForEmptySelection() {
  TdxDocumentSelectionLayout::ForceUpdateForEmptySelection();
  AddTextBoxFrame();
  SetUpdatedSuccessfully(UpdateNestedItems());
}

void TdxTextBoxDocumentSelectionLayout::AddTextBoxFrame() {
  TzaDiveDizuView& view = SelectionLayout().View();
  TdxPieceTable& story = *view.DocumentModel().GetActivePieceTable();
  if (!story.GetIsTextBox()) return;
  TdxRunBase* anchor = static_cast<TdxTextBoxContentType&>(*story.ContentType()).AnchorRun();
  if (!anchor || !UpdatePosition(Start(), TLevel::Page) || !UpdatePosition(End(), TLevel::Page)) return;
  const TdxPageCollection& pages = view.GetDocumentLayout().Pages();
  for (int32_t i = Start().Page()->PageIndex(); i <= End().Page()->PageIndex() && i < pages.GetCount(); ++i) {
    const TdxPage& page = *pages.GetItem(i);
    TdxFloatingObjectBox* box = FindBoxAnchoredBy(page, anchor);
    if (!box) continue;
    TdxCustomPieceTable* anchorStory = anchor->GetPieceTable();
    AddItem(page, TdxRectangularObjectSelectionLayout::CreateResizableLayout(
                      &view, box, anchorStory->GetRunLogPosition(anchor), anchorStory));
    return;
  }
}

std::unique_ptr<TdxDocumentSelectionLayout> TdxTextBoxSelectionLayout::CreateDocumentSelectionLayout(
    std::unique_ptr<TdxDocumentLayoutPosition> AStart, std::unique_ptr<TdxDocumentLayoutPosition> AEnd) {
  return std::make_unique<TdxTextBoxDocumentSelectionLayout>(*this, std::move(AStart), std::move(AEnd),
                                                             *View().DocumentModel().GetActivePieceTable());
}
