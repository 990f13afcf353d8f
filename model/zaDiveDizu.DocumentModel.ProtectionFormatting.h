#pragma once

// The value records of document protection and of range permissions.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

class TdxRangePermissionInfo final : public TdxEmptyInfo<TdxRangePermissionInfo> {};
using TdxRangePermissionInfoCache = TdxPlainInfoCache<TdxRangePermissionInfo>;

class TdxDocumentProtectionInfo final : public TdxEmptyInfo<TdxDocumentProtectionInfo> {};
using TdxDocumentProtectionInfoCache = TdxPlainInfoCache<TdxDocumentProtectionInfo>;
