#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

namespace {

// A cache of kind TCache with its first items, made in the model's units.
template <class TCache, class... TArgs>
std::unique_ptr<TCache> MakeCache(TdxCustomDocumentModel& ADocumentModel, TArgs&&... AArgs) {
  return TCache::template Create<TCache>(ADocumentModel.UnitConverter(), &ADocumentModel,
                                         std::forward<TArgs>(AArgs)...);
}

}  // namespace

TdxSimpleDocumentCache::~TdxSimpleDocumentCache() {
  // A formatting cache's defaults share its info cache's default item.
  FCharacterFormattingCache.reset();
  FCharacterFormattingInfoCache.reset();
  FParagraphFormattingCache.reset();
  FParagraphFormattingInfoCache.reset();
}

void TdxSimpleDocumentCache::Initialize(TdxCustomDocumentModel& ADocumentModel) {
  FMergedCharacterFormattingInfoCache = MakeCache<TdxCharacterFormattingInfoCache>(ADocumentModel);
  FCharacterFormattingInfoCache = MakeCache<TdxCharacterFormattingInfoCache>(ADocumentModel);
  FCharacterFormattingCache =
      MakeCache<TdxCharacterFormattingCache>(ADocumentModel, FCharacterFormattingInfoCache->GetDefaultItem());
  FParagraphFormattingInfoCache = CreateParagraphFormattingInfoCache(ADocumentModel);
  FMergedParagraphFormattingInfoCache = CreateParagraphFormattingInfoCache(ADocumentModel);
  FParagraphFormattingCache = CreateParagraphFormattingCache(ADocumentModel);
  FUnitInfoCache = MakeCache<TdxWidthUnitInfoCache>(ADocumentModel);
  FBorderInfoCache = MakeCache<TdxBorderInfoCache>(ADocumentModel);
  FHeightUnitInfoCache = MakeCache<TdxHeightUnitInfoCache>(ADocumentModel);
  FTabFormattingInfoCache = MakeCache<TdxTabFormattingInfoCache>(ADocumentModel);
  FParagraphFrameFormattingCache = MakeCache<TdxParagraphFrameFormattingCache>(ADocumentModel);
}

std::unique_ptr<TdxParagraphFormattingInfoCache> TdxSimpleDocumentCache::CreateParagraphFormattingInfoCache(
    TdxCustomDocumentModel& ADocumentModel) {
  return MakeCache<TdxParagraphFormattingInfoCache>(ADocumentModel);
}

std::unique_ptr<TdxParagraphFormattingCache> TdxSimpleDocumentCache::CreateParagraphFormattingCache(
    TdxCustomDocumentModel& ADocumentModel) {
  return MakeCache<TdxParagraphFormattingCache>(ADocumentModel, FParagraphFormattingInfoCache->GetDefaultItem());
}
