/*
 * Supplies default scales, copying, comparison and hashing for inline picture settings, default
 * scales for custom objects, and the cache lookup each properties class uses. Equality and hash
 * have to agree, so both draw on the same picture fields.
 */
#include "model/zaDiveDizu.DocumentModel.InlineObjectFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <cmath>

namespace {

// The scale rounded to the nearest integer, ties to even; a scale beyond 32 bits
// or not a number counts as 0.
uint32_t RoundedScale(float AScale) {
  const double rounded = std::nearbyint(static_cast<double>(AScale));
  // The negated test also catches NaN, for which every comparison is false.
  if (!(std::fabs(rounded) < 2147483648.0)) return 0;
  // Going through int32_t keeps negative scales defined, as converting a negative double straight
  // to unsigned is not: -1.0 becomes 0xFFFFFFFF.
  return static_cast<uint32_t>(static_cast<int32_t>(rounded));
}

}  // namespace

std::unique_ptr<TdxInlinePictureInfo> TdxInlinePictureInfo::CreateDefault() {
  auto result = std::make_unique<TdxInlinePictureInfo>();
  result->SetScaleX(100);
  result->SetScaleY(100);
  return result;
}

// A new field must be added here and in Equals, or copies would lose it.
void TdxInlinePictureInfo::CopyFrom(const TdxInlinePictureInfo& ASource) {
  CopyScalesFrom(ASource);
  FFillColor = ASource.FFillColor;
  FLockAspectRatio = ASource.FLockAspectRatio;
  FPseudoInline = ASource.FPseudoInline;
  FResizingShadowDisplayMode = ASource.FResizingShadowDisplayMode;
  FSizing = ASource.FSizing;
}

bool TdxInlinePictureInfo::Equals(const TdxInlinePictureInfo& AOther) const {
  return ScalesEqual(AOther) && FFillColor == AOther.FFillColor && FLockAspectRatio == AOther.FLockAspectRatio &&
         FPseudoInline == AOther.FPseudoInline && FResizingShadowDisplayMode == AOther.FResizingShadowDisplayMode &&
         FSizing == AOther.FSizing;
}

// Packs the fields by shift and OR, so scales of 100 and 100 contribute 100 + 409600 = 409700. A
// scale above 4095 overlaps its neighbours, so different infos can share a hash and only Equals
// settles identity.
uint32_t TdxInlinePictureInfo::GetHashCode() const {
  return RoundedScale(GetScaleX()) | (RoundedScale(GetScaleY()) << 12) | (static_cast<uint32_t>(FSizing) << 24) |
         (static_cast<uint32_t>(FResizingShadowDisplayMode) << 28) | (static_cast<uint32_t>(FLockAspectRatio) << 29) |
         (static_cast<uint32_t>(FPseudoInline) << 30) | (FFillColor << 31);
}

std::unique_ptr<TdxInlineCustomObjectInfo> TdxInlineCustomObjectInfo::CreateDefault() {
  auto result = std::make_unique<TdxInlineCustomObjectInfo>();
  result->SetScaleX(100);
  result->SetScaleY(100);
  return result;
}

TdxUniqueItemsCache<TdxInlinePictureInfo>& TdxInlinePictureProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).InlinePictureInfoCache();
}

TdxUniqueItemsCache<TdxInlineCustomObjectInfo>& TdxInlineCustomObjectProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).InlineCustomObjectInfoCache();
}
