#include "model/zaDiveDizu.DocumentModel.History.Protection.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

void TdxInsertRangePermissionHistoryItem::Apply() {
  ReportChanges(GetPieceTable()->ApplyDocumentPermissionCore(ClampedStart(), ClampedEnd(), FIndexToInsert).get());
}

void TdxInsertRangePermissionHistoryItem::Remove() {
  ReportChanges(GetPieceTable()->RemoveDocumentPermissionCore(ClampedStart(), ClampedEnd(), FIndexToInsert).get());
}

TdxDeleteRangePermissionHistoryItem::TdxDeleteRangePermissionHistoryItem(TdxPieceTable* APieceTable,
                                                                         const TdxRangePermission& APermission)
    : TdxBookmarkBaseHistoryItem(APieceTable), FDeletedRangePermission(APermission.Clone()) {}

void TdxDeleteRangePermissionHistoryItem::RedoCore() {
  TdxRangePermissionCollection& permissions = GetPieceTable()->RangePermissions();
  const TdxRangePermission& kept = *FDeletedRangePermission;
  for (int32_t i = 0; i < permissions.GetCount(); ++i) {
    const TdxRangePermission& permission = *permissions.GetItem(i);
    if (permission.GetPropertiesIndex() != kept.GetPropertiesIndex() ||
        permission.GetNormalizedStart() != kept.GetNormalizedStart() ||
        permission.GetNormalizedEnd() != kept.GetNormalizedEnd())
      continue;
    ReportChanges(&permission.Interval());
    FRemovedRangePermission = permissions.Delete(i, false);
    return;
  }
  ReportChanges(-1, -1);
}

void TdxDeleteRangePermissionHistoryItem::UndoCore() {
  if (!FRemovedRangePermission) {
    ReportChanges(-1, -1);
    return;
  }
  ReportChanges(&static_cast<TdxRangePermission&>(*FRemovedRangePermission).Interval());
  GetPieceTable()->RangePermissions().Add(std::move(FRemovedRangePermission));
}
