#include "model/zaDiveDizu.DocumentModel.History.Paragraph.h"

void TdxParagraphListHistoryItemBase::NotifyAdded(int32_t AListIndex) const {
  static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel()).NotifyNumberingListParagraphAdded(AListIndex);
}

void TdxParagraphListHistoryItemBase::NotifyRemoved(int32_t AListIndex) const {
  static_cast<TdxSimpleDocumentModel&>(*GetDocumentModel()).NotifyNumberingListParagraphRemoved(AListIndex);
}

// The old own level is kept too, so that undo gives the paragraph back the level it
// had in its old list.
void TdxAddParagraphToListHistoryItem::RedoCore() {
  TdxSimpleParagraph& paragraph = Paragraph();
  FOldOwnNumberingListIndex = paragraph.GetOwnNumberingListIndex();
  FOldOwnListLevelIndex = paragraph.GetOwnListLevelIndex();
  paragraph.SetNumberingListIndex(FNumberingListIndex);
  paragraph.SetListLevelIndex(FListLevelIndex);
  NotifyAdded(FNumberingListIndex);
  NotifyRemoved(FOldOwnNumberingListIndex);
}

void TdxAddParagraphToListHistoryItem::UndoCore() {
  TdxSimpleParagraph& paragraph = Paragraph();
  paragraph.ResetNumberingListIndex(FOldOwnNumberingListIndex);
  paragraph.SetListLevelIndex(FOldOwnListLevelIndex);
  NotifyRemoved(FNumberingListIndex);
  NotifyAdded(FOldOwnNumberingListIndex);
}

void TdxRemoveParagraphFromListHistoryItem::RedoCore() {
  TdxSimpleParagraph& paragraph = Paragraph();
  FNumberingListIndex = paragraph.GetOwnNumberingListIndex();
  FListLevelIndex = paragraph.GetOwnListLevelIndex();
  paragraph.ResetNumberingListIndex(paragraph.IsInNonStyleList() ? -1 : -2);
  paragraph.ResetListLevelIndex();
  NotifyRemoved(FNumberingListIndex);
}

void TdxRemoveParagraphFromListHistoryItem::UndoCore() {
  TdxSimpleParagraph& paragraph = Paragraph();
  paragraph.SetNumberingListIndex(FNumberingListIndex);
  paragraph.SetListLevelIndex(FListLevelIndex);
  NotifyAdded(FNumberingListIndex);
}
