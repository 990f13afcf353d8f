#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

namespace {

// An item whose run or paragraph no longer carries the properties it recorded would
// change some other object's index.
TdxIndexBasedObject& Found(TdxIndexBasedObject* AObject) {
  if (!AObject) TzaDiveDizuExceptions::ThrowInternalException();
  return *AObject;
}

}  // namespace

void TdxIndexChangedHistoryItemCore::UndoCore() { GetObject().SetIndex(FOldIndex, FChangeActions); }

void TdxIndexChangedHistoryItemCore::RedoCore() { GetObject().SetIndex(FNewIndex, FChangeActions); }

TdxIndexBasedObject& TdxRunPropertiesChangedHistoryItemBase::GetObject() {
  return Found(GetProperties(*PieceTable()->Runs()->GetItem(FRunIndex)));
}

TdxIndexBasedObject& TdxParagraphParagraphPropertiesChangedHistoryItem::GetObject() {
  return Found(PieceTable()->Paragraphs()->GetItemBase(FParagraphIndex)->GetParagraphProperties());
}
