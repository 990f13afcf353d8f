/*
 * Turns a changed list level setting into the layout work it calls for, and supplies the defaults,
 * hash, cloning and argument checks behind the cached numbering records. A properties object
 * refers to its record by index, and GetCache names the cache that index belongs to. Its setters
 * skip equal values; otherwise they write the new value and return the actions looked up in the
 * map below.
 */
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Unicode.h"

#include <array>

namespace {

using A = TdxDocumentModelChangeAction;

// What a change of the numbering text or its placement redoes.
constexpr uint32_t Relayout = (1u << static_cast<uint32_t>(A::Redraw)) |
                              (1u << static_cast<uint32_t>(A::ResetPrimaryLayout)) |
                              (1u << static_cast<uint32_t>(A::ResetSecondaryLayout));

// By TdxListLevelChangeType.
constexpr std::array<uint32_t, TdxListLevelChangeTypeCount> ListLevelChangeActionsMap = {
    0,         // None
    Relayout,  // Start
    Relayout,  // Format
    Relayout,  // Alignment
    Relayout,  // ConvertPreviousLevelNumberingToDecimal
    Relayout,  // Separator
    Relayout,  // SuppressRestart
    Relayout,  // SuppressBulletResize
    Relayout,  // DisplayFormatString
    Relayout,  // RelativeRestartLevel
    0,         // TemplateCode
    Relayout,  // Legacy
    Relayout,  // LegacySpace
    Relayout,  // LegacyIndent
    Relayout,  // BatchUpdate
};

}  // namespace

// TdxListLevelChangeActionsCalculator

TdxDocumentModelChangeActions TdxListLevelChangeActionsCalculator::CalculateChangeActions(
    TdxListLevelChangeType AChangeType) {
  const auto index = static_cast<size_t>(AChangeType);
  // The map has 15 entries, so a value of 15 or more gives the empty set instead of a read past
  // the end.
  if (index >= ListLevelChangeActionsMap.size()) return {};
  // The enum value is the position in the map, so both must keep the same order: TemplateCode is
  // 10 and finds 0, LegacyIndent is 13 and finds Relayout.
  return TdxDocumentModelChangeActions::FromBits(ListLevelChangeActionsMap[index]);
}

// TdxListLevelInfo

void TdxListLevelInfo::InitializeAsDefault() {
  // The other fields keep what they hold, so the full default record results only on a fresh
  // object.
  FValues.FStart = 1;
  FValues.FSeparator = u'\t';
  FValues.FDisplayFormatString = u"%0:s.";
  FValues.FRelativeRestartLevel = 0;
}

// Must agree with Equals: a field hashed here but not compared there would give equal records
// different hashes.
uint32_t TdxListLevelInfo::GetHashCode() const {
  const TValues& v = FValues;
  uint32_t result = ElfHash(v.FDisplayFormatString);
  for (const int32_t value :
       {v.FStart, static_cast<int32_t>(v.FFormat), static_cast<int32_t>(v.FAlignment),
        static_cast<int32_t>(v.FConvertPreviousLevelNumberingToDecimal), static_cast<int32_t>(v.FSeparator),
        static_cast<int32_t>(v.FSuppressRestart), static_cast<int32_t>(v.FSuppressBulletResize),
        v.FRelativeRestartLevel, v.FTemplateCode, v.FOriginalLeftIndent, static_cast<int32_t>(v.FLegacy),
        v.FLegacySpace, v.FLegacyIndent})
    result = CombineHashCode(result, static_cast<uint32_t>(value));
  return result;
}

// TdxListLevelInfoCache

std::unique_ptr<TdxListLevelInfo> TdxListLevelInfoCache::CreateDefaultItem(const IdxDocumentModelUnitConverter&) {
  auto result = std::make_unique<TdxListLevelInfo>();
  result->InitializeAsDefault();
  return result;
}

// TdxListLevelProperties

TdxListLevelProperties::TdxListLevelProperties(TdxCustomDocumentModel& ADocumentModel)
    : TBase(ADocumentModel.GetMainPart()) {}

std::unique_ptr<TdxListLevelProperties> TdxListLevelProperties::Clone(const TdxListLevelProperties* ASource) {
  if (!ASource) return nullptr;
  // An index has meaning only in its own document's cache, hence the source's model.
  auto result = std::make_unique<TdxListLevelProperties>(*ASource->GetDocumentModel());
  result->SetIndexInitial(ASource->GetIndex());
  return result;
}

void TdxListLevelProperties::SetStart(int32_t AValue) {
  // Zero passes. The record's own setter has no such check.
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Start", AValue);
  SetProperty<P::Start>(AValue);
}

void TdxListLevelProperties::SetRelativeRestartLevel(int32_t AValue) {
  if (AValue < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"RestartLevel", AValue);
  SetProperty<P::RelativeRestartLevel>(AValue);
}

TdxUniqueItemsCache<TdxListLevelInfo>& TdxListLevelProperties::GetCache(TdxCustomDocumentModel& ADocumentModel) const {
  // The cast is null when the cache set does not implement the list level interface.
  const auto* owner = dynamic_cast<const IdxListLevelInfoCacheOwner*>(ADocumentModel.Cache());
  if (!owner) TzaDiveDizuExceptions::ThrowInternalException();
  return owner->ListLevelInfoCache();
}

TdxDocumentModelChangeActions TdxListLevelProperties::GetBatchUpdateChangeActions() const {
  // The answer is the same whichever settings the batch touched, even the template code alone.
  return TdxListLevelChangeActionsCalculator::CalculateChangeActions(TdxListLevelChangeType::BatchUpdate);
}
