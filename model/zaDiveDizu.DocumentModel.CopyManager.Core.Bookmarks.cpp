/*
 * Drops the bookmarks and range permissions that a deleted interval swallows, each kind by its own
 * test of the interval's bounds against the entry's. A story that is not a full one is passed
 * over.
 */
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

// What survives is moved by the run removals that follow.
void TdxDeleteContentOperation::DeleteBookmarks(const TdxRunInfo& AInfo) {
  const auto* pieceTable = dynamic_cast<const TdxPieceTable*>(FPieceTable);
  if (!pieceTable) return;
  const int32_t start = AInfo.Start().LogPosition();
  // The end is made exclusive: deleting characters 5 to 9 gives the bounds 5 and 10.
  const int32_t end = AInfo.End().LogPosition() + 1;
  DeleteBookmarksCore(pieceTable->Bookmarks(), [&](const TdxBookmarkBase& ABookmark) {
    return ShouldDeleteBookmark(start, end, static_cast<const TdxBookmark&>(ABookmark));
  });
  DeleteBookmarksCore(pieceTable->RangePermissions(), [&](const TdxBookmarkBase& APermission) {
    return CanDeleteRangePermission(start, end, static_cast<const TdxRangePermission&>(APermission));
  });
}

template <class TShouldDelete>
void TdxDeleteContentOperation::DeleteBookmarksCore(const TdxBookmarkBaseCollection& ACollection,
                                                    TShouldDelete AShouldDelete) {
  // Goes from the last entry down, so taking out entry i does not shift those still to be tested.
  for (int32_t i = ACollection.GetCount() - 1; i >= 0; --i) {
    TdxBookmarkBase& bookmark = *ACollection.GetBookmarkBase(i);
    if (AShouldDelete(bookmark)) bookmark.Delete(i);
  }
}

bool TdxDeleteContentOperation::ShouldDeleteBookmark(int32_t AStart, int32_t AEnd, const TdxBookmark& ABookmark) const {
  // With the bounds 5 and 10, an expandable bookmark over 5 to 10 goes. One that cannot expand
  // must lie strictly inside, so 6 to 9 goes and 5 to 10 stays.
  if (ABookmark.CanExpand()) return AStart <= ABookmark.GetStart() && ABookmark.GetEnd() <= AEnd;
  return AStart < ABookmark.GetStart() && ABookmark.GetEnd() < AEnd;
}

bool TdxDeleteContentOperation::CanDeleteRangePermission(int32_t AStart, int32_t AEnd,
                                                         const TdxRangePermission& APermission) const {
  return AStart < APermission.GetStart() && APermission.GetEnd() < AEnd;
}
