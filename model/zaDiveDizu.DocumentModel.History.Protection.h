#pragma once

// The undo items of range permissions: granting and removing a permission over a
// range (merged with the permissions of the same user or group), and deleting one.

#include "model/zaDiveDizu.DocumentModel.History.BookmarkHistory.h"

#include <memory>

// The index to insert is the permission's entry in the document's permission cache.
class TdxInsertRangePermissionHistoryItem : public TdxInsertDocumentIntervalHistoryItem {
public:
  using TdxInsertDocumentIntervalHistoryItem::TdxInsertDocumentIntervalHistoryItem;

protected:
  void RedoCore() override { Apply(); }
  void UndoCore() override { Remove(); }
  void Apply();
  void Remove();
};

class TdxRemoveRangePermissionHistoryItem : public TdxInsertRangePermissionHistoryItem {
public:
  using TdxInsertRangePermissionHistoryItem::TdxInsertRangePermissionHistoryItem;

protected:
  void RedoCore() override { Remove(); }
  void UndoCore() override { Apply(); }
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
