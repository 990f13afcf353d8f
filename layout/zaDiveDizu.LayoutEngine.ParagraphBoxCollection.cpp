#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include "layout/zaDiveDizu.LayoutEngine.CommonTypeCast.h"

#include <typeinfo>

TdxParagraphBoxCollection& TdxParagraphBoxCollection::Of(TdxSimpleParagraph& AParagraph) {
  if (auto* boxes = CastCommonFirst<TdxParagraphBoxCollection, TdxParagraphBoxCollection>(&AParagraph.BoxCollection()))
    return *boxes;
  auto boxes = std::make_unique<TdxParagraphBoxCollection>();
  TdxParagraphBoxCollection& result = *boxes;
  AParagraph.SetBoxCollection(std::move(boxes));
  return result;
}

void TdxParagraphBoxCollection::Add(TdxBox* ABox) {
  FBoxCollection.Add(ABox);
  // Text and spaces, nearly every box, are neither kind: their exact type answers first.
  const std::type_info& type = typeid(*ABox);
  if (type == typeid(TdxTextBox) || type == typeid(TdxSingleSpaceBox)) return;
  if (dynamic_cast<TdxLayoutDependentTextBox*>(ABox)) FContainsLayoutDependentBox = true;
  if (dynamic_cast<TdxFloatingObjectAnchorBox*>(ABox)) FContainsFloatingObjectAnchorBox = true;
}

void TdxParagraphBoxCollection::Clear() {
  FBoxCollection.Clear();
  FNumberingListBox.Reset();
  FContainsLayoutDependentBox = false;
  FContainsFloatingObjectAnchorBox = false;
  TdxSimpleParagraphBoxCollection::Clear();
}

void TdxParagraphBoxCollection::InvalidateBoxes() {
  FNumberingListBox.Reset();
  TdxSimpleParagraphBoxCollection::InvalidateBoxes();
}

void TdxParagraphBoxCollection::OffsetRunIndices(int32_t ADelta) {
  for (int32_t i = 0; i < FBoxCollection.GetCount(); ++i) FBoxCollection.GetItem(i)->OffsetRunIndices(ADelta);
  if (FNumberingListBox) FNumberingListBox->OffsetRunIndices(ADelta);
}

TdxBox* TdxParagraphBoxCollection::GetBox(const TdxBoxInfo& ABoxInfo) const {
  for (int32_t i = 0; i < FBoxCollection.GetCount(); ++i) {
    TdxBox* box = FBoxCollection.GetItem(i);
    if (box->GetStartPos() == ABoxInfo.StartPos() && box->GetEndPos() == ABoxInfo.EndPos()) return box;
  }
  return nullptr;
}

TdxNumberingListBox* TdxParagraphBoxCollection::NumberingListBox() const {
  return static_cast<TdxNumberingListBox*>(FNumberingListBox.Get());
}

void TdxParagraphBoxCollection::SetNumberingListBox(TdxNumberingListBox* AValue) {
  if (FNumberingListBox.Get() != AValue) FNumberingListBox = TdxReference<TdxBox>(AValue);
}
