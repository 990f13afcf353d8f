/*
 * Changes the range permissions of a piece table for grant, removal and deletion steps. The first
 * redo of a grant or removal sets the originals aside in FBefore and lets the piece table work on
 * clones; later undos and redos exchange the whole sets FBefore and FAfter. A deletion instead
 * moves one object between the collection and the item. All paths pass the touched interval or
 * runs to ReportChanges.
 */
#include "model/zaDiveDizu.DocumentModel.History.Protection.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <climits>

void TdxInsertRangePermissionHistoryItem::RedoCore() {
  if (FExecuted) {
    Swap(FBefore, FAfter);
    return;
  }
  FExecuted = true;
  FBefore = TakeOut();
  TdxRangePermissionCollection& permissions = GetPieceTable()->RangePermissions();
  // FBefore is ascending, so each index fits again when its turn comes: with 1 and 3 taken out of
  // four permissions, the clone for 1 goes in before the one for 3.
  for (const auto& [index, permission] : FBefore)
    permissions.Insert(index, static_cast<const TdxRangePermission&>(*permission).Clone());
  ApplyCore();
}

// The arguments are reversed against the redo: what is in the story now goes to FAfter, and
// FBefore returns.
void TdxInsertRangePermissionHistoryItem::UndoCore() { Swap(FAfter, FBefore); }

void TdxInsertRangePermissionHistoryItem::ApplyCore() {
  ReportChanges(GetPieceTable()->ApplyDocumentPermissionCore(ClampedStart(), ClampedEnd(), FIndexToInsert).get());
}

void TdxRemoveRangePermissionHistoryItem::ApplyCore() {
  ReportChanges(GetPieceTable()->RemoveDocumentPermissionCore(ClampedStart(), ClampedEnd(), FIndexToInsert).get());
}

TdxInsertRangePermissionHistoryItem::TdxPlacedPermissions TdxInsertRangePermissionHistoryItem::TakeOut() const {
  TdxRangePermissionCollection& permissions = GetPieceTable()->RangePermissions();
  TdxPlacedPermissions result;
  // Walking down keeps every recorded index equal to the position before the step, since a
  // deletion shifts only the entries behind it. Matches at 1 and 3 are collected as 3, 1 and
  // reversed to 1, 3.
  for (int32_t i = permissions.GetCount() - 1; i >= 0; --i)
    if (permissions.GetItem(i)->GetPropertiesIndex() == FIndexToInsert)
      result.emplace_back(i, permissions.Delete(i, false));
  std::reverse(result.begin(), result.end());
  return result;
}

void TdxInsertRangePermissionHistoryItem::PutBack(TdxPlacedPermissions& APermissions) const {
  TdxRangePermissionCollection& permissions = GetPieceTable()->RangePermissions();
  for (auto& [index, permission] : APermissions) permissions.Insert(index, std::move(permission));
  APermissions.clear();
}

void TdxInsertRangePermissionHistoryItem::Swap(TdxPlacedPermissions& AOut, TdxPlacedPermissions& AIn) const {
  AOut = TakeOut();
  int32_t startRun = INT32_MAX;
  int32_t endRun = -1;
  // Both sides are measured before PutBack, which moves the permissions out of AIn and clears it.
  for (const TdxPlacedPermissions* side : {&AOut, &AIn})
    for (const auto& placed : *side) {
      const TdxRunInfo& interval = static_cast<const TdxRangePermission&>(*placed.second).Interval();
      startRun = std::min(startRun, interval.GetNormalizedStart().RunIndex());
      endRun = std::max(endRun, interval.GetNormalizedEnd().RunIndex());
    }
  PutBack(AIn);
  // endRun is still -1 when both sides were empty; then there is no run to report.
  if (endRun >= 0) ReportChanges(startRun, endRun);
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
}

void TdxDeleteRangePermissionHistoryItem::UndoCore() {
  // The Add below empties the pointer, so after a later redo that finds no match it is still null
  // and this undo changes nothing.
  if (!FRemovedRangePermission) return;
  ReportChanges(&static_cast<TdxRangePermission&>(*FRemovedRangePermission).Interval());
  GetPieceTable()->RangePermissions().Add(std::move(FRemovedRangePermission));
}
