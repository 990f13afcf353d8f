/*
 * Lets a caller edit the story's range permissions through a separate list. The Begin call copies
 * the permissions into a new collection and leaves the model alone; the End call deletes the
 * existing ones and applies the list within one model update. No update is open between the two
 * calls.
 */
#include "api/zaDiveDizu.NativeRangePermissions.h"
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

TdxApiRef<IzaDiveDizuRangePermissionCollection> TdxNativeSubDocument::BeginUpdateRangePermissions() {
  CheckValid(this);
  TdxReference<TdxNativeRangePermissionCollection> result(new TdxNativeRangePermissionCollection());
  const TdxRangePermissionCollection& permissions = GetPieceTable()->RangePermissions();
  for (int32_t i = 0; i < permissions.GetCount(); ++i) {
    const TdxRangePermission& permission = *permissions.GetItem(i);
    const int32_t start = permission.GetStart();
    const int32_t length = permission.GetEnd() - start;
    // A permission that covers nothing still gets an entry, with both ends at its start, so it is
    // not lost from the list.
    const TRangeRef range = length < 1 ? CreateZeroLengthRange(start) : CreateRange(start, length);
    const TdxApiRef<IzaDiveDizuRangePermission> item = result->CreateRangePermission(range.Get());
    item->SetUserName(permission.GetUserName());
    item->SetGroup(permission.GetGroup());
    result->Add(item);
  }
  return TdxApiRef<IzaDiveDizuRangePermissionCollection>(result.Get());
}

// The story's permissions are replaced by the list's as one undo step; an item with
// neither user nor group grants nothing and is dropped.
void TdxNativeSubDocument::EndUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection* APermissions) {
  CheckValid(this);
  TdxPieceTable& pieceTable = *GetPieceTable();
  InUpdate(*GetDocumentModel(), [&] {
    TdxRangePermissionCollection& permissions = pieceTable.RangePermissions();
    // Runs from the last to the first, since a deletion would shift the indexes of the items after
    // it.
    for (int32_t i = permissions.GetCount() - 1; i >= 0; --i) pieceTable.DeleteRangePermission(*permissions.GetItem(i));
    // Leaves just the lambda; the update still closes. A null list thus removes the story's
    // permissions and adds none.
    if (!APermissions) return;
    for (int32_t i = 0; i < APermissions->GetCount(); ++i)
      ApplyNewRangePermission(ApiCast<const TdxNativeRangePermission>(APermissions->GetItem(i).Get()));
  });
}

void TdxNativeSubDocument::ApplyNewRangePermission(const TdxNativeRangePermission& APermission) {
  const TdxRangePermissionInfo& info = APermission.Info();
  if (info.GetUserName().empty() && info.GetGroup().empty()) return;
  const TRangeRef range = APermission.GetRange();
  // Raises if the item's range belongs to another story. The positions below are clamped, so
  // neither end can lie beyond the final mark.
  CheckDocumentRange(range.Get());
  GetPieceTable()->ApplyDocumentPermission(NormalizeLogPosition(range->GetStart()->GetLogPosition()),
                                           NormalizeLogPosition(range->GetEnd()->GetLogPosition()), info);
}

// Nothing has to be undone: the Begin call made a copy and opened no update, so the caller can
// simply drop the list.
void TdxNativeSubDocument::CancelUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection*) {}
