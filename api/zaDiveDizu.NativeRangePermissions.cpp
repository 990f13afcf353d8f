/*
 * Implements a range permission as a range plus its own model info object, which holds the user
 * name and group that the accessors read and write.
 */
#include "api/zaDiveDizu.NativeRangePermissions.h"

#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

TdxNativeRangePermission::TdxNativeRangePermission(TdxApiRef<IzaDiveDizuDocumentRange> ARange)
    : FRange(std::move(ARange)), FInfo(std::make_unique<TdxRangePermissionInfo>()) {}

// Defined here because the header merely forward-declares TdxRangePermissionInfo, and the
// unique_ptr needs the complete type to delete it.
TdxNativeRangePermission::~TdxNativeRangePermission() = default;

std::u16string TdxNativeRangePermission::GetGroup() const { return FInfo->GetGroup(); }
std::u16string TdxNativeRangePermission::GetUserName() const { return FInfo->GetUserName(); }
void TdxNativeRangePermission::SetGroup(const std::u16string& AValue) { FInfo->SetGroup(AValue); }
void TdxNativeRangePermission::SetUserName(const std::u16string& AValue) { FInfo->SetUserName(AValue); }

// Creates the permission without adding it to this collection; the caller has to do that.
TdxApiRef<IzaDiveDizuRangePermission> TdxNativeRangePermissionCollection::CreateRangePermission(
    const IzaDiveDizuDocumentRange* ARange) {
  return MakeApiRef<IzaDiveDizuRangePermission>(
      new TdxNativeRangePermission(TdxApiRef<IzaDiveDizuDocumentRange>(const_cast<IzaDiveDizuDocumentRange*>(ARange))));
}
