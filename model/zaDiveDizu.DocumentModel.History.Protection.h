#pragma once

// The undo items of range permissions: granting and removing a permission over a
// range (merged with the permissions of the same user or group), and deleting one.

#include "model/zaDiveDizu.DocumentModel.History.BookmarkHistory.h"

#include <memory>
#include <utility>
#include <vector>

// The index to insert is the permission's entry in the document's permission cache.
// The first execution runs the piece table's grant; afterwards undo and redo swap the
// permissions of that user or group from before and after the step, the very objects
// at their indexes: undo gives back exactly what was there (a grant merged with its
// neighbours does not cut them, a removal that removed nothing adds nothing), and the
// ends that other undo items saved stay on the permissions they refer to.
class TdxInsertRangePermissionHistoryItem : public TdxInsertDocumentIntervalHistoryItem {
public:
  using TdxInsertDocumentIntervalHistoryItem::TdxInsertDocumentIntervalHistoryItem;

protected:
  void RedoCore() override;
  void UndoCore() override;
  // The piece table's operation over the clamped range.
  virtual void ApplyCore();

private:
  // Permissions out of the story with the indexes they had in it, ascending.
  using TdxPlacedPermissions = std::vector<std::pair<int32_t, std::unique_ptr<TdxDocumentInterval>>>;

  TdxPlacedPermissions TakeOut() const;
  void PutBack(TdxPlacedPermissions& APermissions) const;
  // AOut receives the permissions in the story, AIn goes back in.
  void Swap(TdxPlacedPermissions& AOut, TdxPlacedPermissions& AIn) const;

  TdxPlacedPermissions FBefore;  // out while the step is done
  TdxPlacedPermissions FAfter;   // out while it is undone
  bool FExecuted = false;
};

class TdxRemoveRangePermissionHistoryItem : public TdxInsertRangePermissionHistoryItem {
public:
  using TdxInsertRangePermissionHistoryItem::TdxInsertRangePermissionHistoryItem;

protected:
  void ApplyCore() override;
};

// Keeps a copy of the permission it deletes, to find it by, and the permission itself
// while it is out: undo puts back that same object, whose ends still carry what
// earlier undo steps need to put them back.
class TdxDeleteRangePermissionHistoryItem : public TdxBookmarkBaseHistoryItem {
public:
  TdxDeleteRangePermissionHistoryItem(TdxPieceTable* APieceTable, const TdxRangePermission& APermission);

protected:
  // The first permission of the same properties and range goes.
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxRangePermission> FDeletedRangePermission;
  std::unique_ptr<TdxDocumentInterval> FRemovedRangePermission;  // none when the redo found none
};
