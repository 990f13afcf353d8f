/*
 * Builds and releases the two cache sets. Initialize fills the members one by one: the full set
 * runs the simple set's Initialize first, then adds its own caches, and a cache that needs a
 * default item is made after the info cache supplying it. Destruction goes the other way between
 * the classes, the full set's destructor emptying its members before the simple set's destructor
 * starts. Each destructor spells out its own release order.
 */
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <utility>

namespace {

// A cache of kind TCache with its first items.
template <class TCache, class... TArgs>
std::unique_ptr<TCache> MakeCache(TdxCustomDocumentModel& ADocumentModel, TArgs&&... AArgs) {
  // Create is a member template of a dependent type, hence the template keyword, and it is told
  // the concrete cache kind explicitly. The unit converter and the model come first for every
  // kind; extra arguments, such as a default item, are forwarded after them.
  return TCache::template Create<TCache>(ADocumentModel.UnitConverter(), &ADocumentModel,
                                         std::forward<TArgs>(AArgs)...);
}

// Releases the caches in the order given.
template <class... T>
void ReleaseInOrder(std::unique_ptr<T>&... ACaches) {
  (ACaches.reset(), ...);
}

}  // namespace

// TdxSimpleDocumentCache

TdxSimpleDocumentCache::~TdxSimpleDocumentCache() {
  // The comma fold runs left to right, so the order of this list is the order of release; without
  // it the members would go in reverse order of declaration. Each reset leaves null, so the member
  // destructors that follow have nothing left to free.
  ReleaseInOrder(FDocumentInfoCache, FCharacterFormattingCache, FCharacterFormattingInfoCache,
                 FParagraphFormattingInfoCache, FParagraphFormattingCache, FInlinePictureInfoCache,
                 FInlineCustomObjectInfoCache, FUnitInfoCache, FBorderInfoCache, FHeightUnitInfoCache,
                 FMergedParagraphFormattingInfoCache, FMergedCharacterFormattingInfoCache, FTabFormattingInfoCache,
                 FParagraphFrameFormattingCache);
}

void TdxSimpleDocumentCache::Initialize(TdxCustomDocumentModel& ADocumentModel) {
  TdxCustomDocumentModel& m = ADocumentModel;
  // Each assignment builds the new cache before dropping the one the member held. If a creation
  // throws, the members before it are already replaced and those after it still hold what they
  // held.
  FDocumentInfoCache = MakeCache<TdxDocumentInfoCache>(m);
  FMergedCharacterFormattingInfoCache = MakeCache<TdxCharacterFormattingInfoCache>(m);
  FCharacterFormattingInfoCache = MakeCache<TdxCharacterFormattingInfoCache>(m);
  // Reads the default item of the info cache filled just above. Placed earlier, it would
  // dereference null on a first call and take the item of the outgoing cache on a later one.
  FCharacterFormattingCache =
      MakeCache<TdxCharacterFormattingCache>(m, FCharacterFormattingInfoCache->GetDefaultItem());
  // Initialize is an ordinary method and not a constructor, so this virtual call reaches a derived
  // class's override.
  FParagraphFormattingInfoCache = CreateParagraphFormattingInfoCache(m);
  // Gets no default item: the frame info caches belong to the full set and are filled only after
  // this method returns.
  FParagraphFrameFormattingCache = MakeCache<TdxParagraphFrameFormattingCache>(m);
  FMergedParagraphFormattingInfoCache = CreateParagraphFormattingInfoCache(m);
  FParagraphFormattingCache = CreateParagraphFormattingCache(m);
  FInlinePictureInfoCache = MakeCache<TdxInlinePictureInfoCache>(m);
  FInlineCustomObjectInfoCache = MakeCache<TdxInlineCustomObjectInfoCache>(m);
  FUnitInfoCache = MakeCache<TdxWidthUnitInfoCache>(m);
  FBorderInfoCache = MakeCache<TdxBorderInfoCache>(m);
  FHeightUnitInfoCache = MakeCache<TdxHeightUnitInfoCache>(m);
  FTabFormattingInfoCache = MakeCache<TdxTabFormattingInfoCache>(m);
}

std::unique_ptr<TdxParagraphFormattingInfoCache> TdxSimpleDocumentCache::CreateParagraphFormattingInfoCache(
    TdxCustomDocumentModel& ADocumentModel) {
  return MakeCache<TdxParagraphFormattingInfoCache>(ADocumentModel);
}

std::unique_ptr<TdxParagraphFormattingCache> TdxSimpleDocumentCache::CreateParagraphFormattingCache(
    TdxCustomDocumentModel& ADocumentModel) {
  // Dereferences the info cache without a check, so Initialize has to fill that member before it
  // calls this.
  return MakeCache<TdxParagraphFormattingCache>(ADocumentModel, FParagraphFormattingInfoCache->GetDefaultItem());
}

// TdxDocumentCache

TdxDocumentCache& TdxDocumentCache::Of(const TdxCustomDocumentModel& ADocumentModel) {
  auto* result = ADocumentModel.Cache() ? ADocumentModel.Cache()->AsDocumentCache() : nullptr;
  // The dereference below relies on this call throwing. A model without a cache set and one whose
  // set answers null to AsDocumentCache end here alike.
  if (!result) TzaDiveDizuExceptions::ThrowInternalException();
  return *result;
}

TdxDocumentCache::~TdxDocumentCache() {
  // The simple set's caches still exist during these releases, because the base destructor runs
  // after this body.
  ReleaseInOrder(FRangePermissionInfoCache, FDocumentProtectionInfoCache, FMarginsInfoCache, FColumnsInfoCache,
                 FPageInfoCache, FLineNumberingInfoCache, FPageNumberingInfoCache, FGeneralSectionInfoCache,
                 FParagraphFrameFormattingInfoCache, FMergedParagraphFrameFormattingInfoCache,
                 FTablePropertiesOptionsCache, FTableFloatingPositionInfoCache, FTableCellGeneralSettingsInfoCache,
                 FTableCellPropertiesOptionsCache, FTableGeneralSettingsInfoCache, FListLevelInfoCache,
                 FTableRowPropertiesOptionsCache, FTableRowGeneralSettingsInfoCache, FFootNoteInfoCache,
                 FFloatingObjectInfoCache, FFloatingObjectFormattingCache, FShapeInfoCache, FShapeFormattingCache,
                 FTextBoxInfoCache, FTextBoxFormattingCache);
}

void TdxDocumentCache::Initialize(TdxCustomDocumentModel& ADocumentModel) {
  // Without this call the simple caches would stay null and their accessors would dereference
  // null.
  TdxSimpleDocumentCache::Initialize(ADocumentModel);
  TdxCustomDocumentModel& m = ADocumentModel;
  FMarginsInfoCache = MakeCache<TdxMarginsInfoCache>(m);
  FColumnsInfoCache = MakeCache<TdxColumnsInfoCache>(m);
  FPageInfoCache = MakeCache<TdxPageInfoCache>(m);
  FGeneralSectionInfoCache = MakeCache<TdxGeneralSectionInfoCache>(m);
  FPageNumberingInfoCache = MakeCache<TdxPageNumberingInfoCache>(m);
  FLineNumberingInfoCache = MakeCache<TdxLineNumberingInfoCache>(m);
  FParagraphFrameFormattingInfoCache = MakeCache<TdxParagraphFrameFormattingInfoCache>(m);
  FMergedParagraphFrameFormattingInfoCache = MakeCache<TdxParagraphFrameFormattingInfoCache>(m);
  FTablePropertiesOptionsCache = MakeCache<TdxTablePropertiesOptionsCache>(m);
  FListLevelInfoCache = MakeCache<TdxListLevelInfoCache>(m);
  FTableGeneralSettingsInfoCache = MakeCache<TdxTableGeneralSettingsInfoCache>(m);
  FTableFloatingPositionInfoCache = MakeCache<TdxTableFloatingPositionInfoCache>(m);
  FTableCellGeneralSettingsInfoCache = MakeCache<TdxTableCellGeneralSettingsInfoCache>(m);
  FTableCellPropertiesOptionsCache = MakeCache<TdxTableCellPropertiesOptionsCache>(m);
  FTableRowGeneralSettingsInfoCache = MakeCache<TdxTableRowGeneralSettingsInfoCache>(m);
  FTableRowPropertiesOptionsCache = MakeCache<TdxTableRowPropertiesOptionsCache>(m);
  FRangePermissionInfoCache = MakeCache<TdxRangePermissionInfoCache>(m);
  FDocumentProtectionInfoCache = MakeCache<TdxDocumentProtectionInfoCache>(m);
  FFootNoteInfoCache = MakeCache<TdxFootNoteInfoCache>(m);
  FFloatingObjectInfoCache = MakeCache<TdxFloatingObjectInfoCache>(m);
  // Floating object, shape and text box formatting caches take no default item here, so their
  // arguments impose no order against their info caches.
  FFloatingObjectFormattingCache = MakeCache<TdxFloatingObjectFormattingCache>(m);
  FShapeInfoCache = MakeCache<TdxShapeInfoCache>(m);
  FShapeFormattingCache = MakeCache<TdxShapeFormattingCache>(m);
  FTextBoxInfoCache = MakeCache<TdxTextBoxInfoCache>(m);
  FTextBoxFormattingCache = MakeCache<TdxTextBoxFormattingCache>(m);
}
