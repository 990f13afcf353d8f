#include "model/zaDiveDizu.DocumentModel.History.BookmarkHistory.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

TdxBookmarkBaseHistoryItem::TdxBookmarkBaseHistoryItem(TdxPieceTable* APieceTable)
    : TzaDiveDizuHistoryItem(APieceTable) {}

TdxPieceTable* TdxBookmarkBaseHistoryItem::GetPieceTable() const {
  return static_cast<TdxPieceTable*>(TzaDiveDizuHistoryItem::GetPieceTable());
}

void TdxBookmarkBaseHistoryItem::ReportChanges(int32_t AStartRunIndex, int32_t AEndRunIndex) const {
  if (AStartRunIndex < 0) return;
  using A = TdxDocumentModelChangeAction;
  GetPieceTable()->ApplyChangesCore({A::Redraw, A::ResetSecondaryLayout, A::RaiseContentChanged}, AStartRunIndex,
                                    AEndRunIndex);
}

void TdxBookmarkBaseHistoryItem::ReportChanges(const TdxRunInfo* ARunInfo) const {
  if (ARunInfo)
    ReportChanges(ARunInfo->GetNormalizedStart().RunIndex(), ARunInfo->GetNormalizedEnd().RunIndex());
  else
    ReportChanges(-1, -1);
}

int32_t TdxInsertDocumentIntervalHistoryItem::ClampedStart() const {
  return std::min(FPosition, GetPieceTable()->GetDocumentEndLogPosition());
}

int32_t TdxInsertDocumentIntervalHistoryItem::ClampedEnd() const {
  return std::min(FPosition + FLength, GetPieceTable()->GetDocumentEndLogPosition());
}

void TdxInsertBookmarkBaseHistoryItem::Execute() {
  ExecuteCore();
  TdxBookmarkBaseHistoryItem::Execute();
}

void TdxInsertBookmarkBaseHistoryItem::ExecuteCore() {
  FOwnedBookmark = CreateBookmark(ClampedStart(), ClampedEnd());
  if (FLength == 0) FOwnedBookmark->SetCanExpand(false);
  FBookmark = FOwnedBookmark.get();
}

void TdxInsertBookmarkBaseHistoryItem::RedoCore() {
  FIndexToInsert = GetBookmarkCollection().Add(std::move(FOwnedBookmark));
}

void TdxInsertBookmarkBaseHistoryItem::UndoCore() {
  std::unique_ptr<TdxDocumentInterval> taken = GetBookmarkCollection().Delete(FIndexToInsert, false);
  FOwnedBookmark.reset(static_cast<TdxBookmarkBase*>(taken.release()));
}

std::unique_ptr<TdxBookmarkBase> TdxInsertBookmarkHistoryItem::CreateBookmark(int32_t AStart, int32_t AEnd) {
  auto result = std::make_unique<TdxBookmark>(GetPieceTable(), AStart, AEnd, FForceUpdateInterval);
  result->SetName(FBookmarkName);
  return result;
}

TdxBookmarkBaseCollection& TdxInsertBookmarkHistoryItem::GetBookmarkCollection() const {
  return GetPieceTable()->Bookmarks();
}

void TdxDeleteBookmarkBaseHistoryItem::RedoCore() {
  FDeletedBookmark = GetBookmarkCollection().Delete(FDeletedBookmarkIndex, false);
}

void TdxDeleteBookmarkBaseHistoryItem::UndoCore() {
  GetBookmarkCollection().Insert(FDeletedBookmarkIndex, std::move(FDeletedBookmark));
}

TdxBookmarkBaseCollection& TdxDeleteBookmarkHistoryItem::GetBookmarkCollection() const {
  return GetPieceTable()->Bookmarks();
}
