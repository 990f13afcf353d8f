#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

TdxSimpleDocumentCache::~TdxSimpleDocumentCache() {
  // The formatting cache's defaults share the info cache's default item.
  FCharacterFormattingCache.reset();
  FCharacterFormattingInfoCache.reset();
  FMergedCharacterFormattingInfoCache.reset();
}

void TdxSimpleDocumentCache::Initialize(TdxCustomDocumentModel& ADocumentModel) {
  const TdxDocumentModelUnitConverter& unitConverter = ADocumentModel.UnitConverter();
  using TInfoCache = TdxUniqueItemsCache<TdxCharacterFormattingInfo>;
  using TFormattingCache = TdxUniqueItemsCache<TdxCharacterFormattingBase>;
  FMergedCharacterFormattingInfoCache =
      TInfoCache::Create<TdxCharacterFormattingInfoCache>(unitConverter, &ADocumentModel);
  FCharacterFormattingInfoCache = TInfoCache::Create<TdxCharacterFormattingInfoCache>(unitConverter, &ADocumentModel);
  FCharacterFormattingCache = TFormattingCache::Create<TdxCharacterFormattingCache>(
      unitConverter, &ADocumentModel, FCharacterFormattingInfoCache->GetDefaultItem());
  FUnitInfoCache = TdxUniqueItemsCache<TdxWidthUnitInfo>::Create<TdxWidthUnitInfoCache>(unitConverter, &ADocumentModel);
  FBorderInfoCache = TdxUniqueItemsCache<TdxBorderInfo>::Create<TdxBorderInfoCache>(unitConverter, &ADocumentModel);
  FHeightUnitInfoCache =
      TdxUniqueItemsCache<TdxHeightUnitInfo>::Create<TdxHeightUnitInfoCache>(unitConverter, &ADocumentModel);
}
