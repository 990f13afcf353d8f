#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

namespace {

TdxCustomPieceTable* MainPartOf(TdxCustomDocumentModel* ADocumentModel) {
  if (!ADocumentModel) TdxIndexBasedObjectExceptions::ThrowArgumentNull(u"ADocumentModel");
  return ADocumentModel->GetMainPart();
}

}  // namespace

// TdxDocumentProtectionProperties

TdxDocumentProtectionProperties::TdxDocumentProtectionProperties(TdxCustomDocumentModel* ADocumentModel)
    : TdxInfoProperties(MainPartOf(ADocumentModel)) {}

TdxUniqueItemsCache<TdxDocumentProtectionInfo>& TdxDocumentProtectionProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).DocumentProtectionInfoCache();
}

// TdxRangePermissionProperties

TdxUniqueItemsCache<TdxRangePermissionInfo>& TdxRangePermissionProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).RangePermissionInfoCache();
}
