/*
 * Stores, compares and merges paragraph frame values and decides whether two paragraphs share a
 * frame. Bare value records are paired with use masks in cached formatting objects, and a frame
 * properties object refers to one of these by index, so setting a value means moving to another
 * cache item. To get effective values, a merged object starts from the paragraph's own values and
 * takes from later sources only what is still unset, so the order of merging decides who wins.
 * Both the stored and the merged form answer the shared-frame question through one helper, which
 * keeps their rules alike.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <array>

namespace {

using A = TdxDocumentModelChangeAction;
using O = TdxUsedParagraphFrameFormattingOption;
using TInfo = TdxParagraphFrameFormattingInfo;
using TOptions = TdxParagraphFrameFormattingOptions;

constexpr uint32_t FrameActions = ChangeActionBits(
    {A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler});

// Two consecutive paragraphs belong to one frame when they are placed and sized
// alike; an alignment counts only where neither gives an absolute position.
bool IsSameFrame(const TInfo& A1, const TOptions& AOptions1, const TInfo& A2, const TOptions& AOptions2) {
  // Values are compared here without their use masks, so an X that is unset and 0 matches an X set
  // to 0. The drop cap values and the anchor lock take no part.
  const bool placedAlike =
      A1.GetTextWrapType() == A2.GetTextWrapType() &&
      A1.GetHorizontalPositionType() == A2.GetHorizontalPositionType() &&
      A1.GetVerticalPositionType() == A2.GetVerticalPositionType() &&
      A1.GetVerticalPosition() == A2.GetVerticalPosition() &&
      A1.GetHorizontalPosition() == A2.GetHorizontalPosition() &&
      A1.GetHorizontalPadding() == A2.GetHorizontalPadding() && A1.GetVerticalPadding() == A2.GetVerticalPadding() &&
      A1.GetWidth() == A2.GetWidth() && A1.GetX() == A2.GetX() && A1.GetY() == A2.GetY();
  if (!placedAlike || A1.GetHorizontalRule() != A2.GetHorizontalRule()) return false;
  // Height has no meaning under the Auto rule: two Auto frames with heights 0 and 500 can still
  // join, while two Exact ones cannot.
  if (A1.GetHorizontalRule() != TdxParagraphFrameHorizontalRule::Auto && A1.GetHeight() != A2.GetHeight()) return false;
  // One side setting X is enough to skip the alignment, because the X values are already known to
  // be equal. With X set to 0 on one side only, Left against Center does not separate them.
  if (!AOptions1.GetValue(O::UseX) && !AOptions2.GetValue(O::UseX) &&
      A1.GetHorizontalPositionAlignment() != A2.GetHorizontalPositionAlignment())
    return false;
  return AOptions1.GetValue(O::UseY) || AOptions2.GetValue(O::UseY) ||
         A1.GetVerticalPositionAlignment() == A2.GetVerticalPositionAlignment();
}

}  // namespace

// TdxParagraphFrameFormattingInfo

TdxParagraphFrameFormattingInfo::TdxParagraphFrameFormattingInfo() {
  // Zero means Page in both position types, so these two need explicit values. The packed word
  // becomes 0x20 + 0x100 = 0x120.
  SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Column);
  SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
}

// The packed word covers seven enumerations and the anchor lock in one comparison. A value stored
// outside it must be added both here and to the hash.
bool TdxParagraphFrameFormattingInfo::Equals(const TdxParagraphFrameFormattingInfo& AOther) const {
  return FPackedValues == AOther.FPackedValues && FVerticalPosition == AOther.FVerticalPosition &&
         FHorizontalPosition == AOther.FHorizontalPosition && FHorizontalPadding == AOther.FHorizontalPadding &&
         FVerticalPadding == AOther.FVerticalPadding && FHeight == AOther.FHeight && FWidth == AOther.FWidth &&
         FX == AOther.FX && FY == AOther.FY && FDropCapVerticalHeightInLines == AOther.FDropCapVerticalHeightInLines;
}

// XOR ignores order and cancels pairs: swapping X and Y keeps the hash, and width 100 with height
// 100 adds nothing. Equal hashes therefore prove nothing without Equals.
uint32_t TdxParagraphFrameFormattingInfo::GetHashCode() const {
  uint32_t result = FPackedValues.Value();
  for (const int32_t field : {FVerticalPosition, FHorizontalPosition, FHorizontalPadding, FVerticalPadding, FHeight,
                              FWidth, FX, FY, FDropCapVerticalHeightInLines})
    result ^= static_cast<uint32_t>(field);
  return result;
}

// TdxParagraphFrameFormattingInfoCache

std::unique_ptr<TdxParagraphFrameFormattingInfo> TdxParagraphFrameFormattingInfoCache::CreateDefaultInfo() {
  auto result = std::make_unique<TdxParagraphFrameFormattingInfo>();
  result->SetWidth(0);
  result->SetHorizontalRule(TdxParagraphFrameHorizontalRule::Auto);
  result->SetX(0);
  result->SetY(0);
  result->SetTextWrapType(TdxParagraphFrameTextWrapType::Auto);
  // The two alignments are what set this record apart from a constructed one, turning the packed
  // word from 0x120 into 0x4320.
  result->SetHorizontalPositionAlignment(TdxParagraphFrameHorizontalPositionAlignment::Left);
  result->SetVerticalPositionAlignment(TdxParagraphFrameVerticalPositionAlignment::Inline);
  return result;
}

void TdxParagraphFrameFormattingInfoCache::InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) {
  // The base call puts item 0 in place first, so the default appended next lands at index 1.
  TdxUniqueItemsCache::InitItems(AUnitConverter);
  FDefaultItemIndex = AppendItem(CreateDefaultInfo());
}

// TdxParagraphFrameFormattingBase

std::unique_ptr<TdxParagraphFrameFormattingBase> TdxParagraphFrameFormattingBase::Clone() const {
  return std::make_unique<TdxParagraphFrameFormattingBase>(PieceTable(), Options(), &Info(), DocumentModel());
}

bool TdxParagraphFrameFormattingBase::CanSetPropertyValue() const {
  return DocumentModel()->DocumentCapabilities()->ParagraphFormattingAllowed();
}

// The mask counts as well as the values: cache items 0 and 1 hold the same values and differ by
// mask alone.
bool TdxParagraphFrameFormattingBase::PropertyEquals(const TFormatting& AOther) const {
  return Options() == AOther.Options() && Info().Equals(AOther.Info());
}

// TdxParagraphFrameFormattingCache

TdxParagraphFrameFormattingCache::TdxParagraphFrameFormattingCache(TdxCustomDocumentModel* ADocumentModel)
    : TdxUniqueItemsCache(ADocumentModel),
      FEmptyParagraphFrameFormattingInfo(std::make_unique<TdxParagraphFrameFormattingInfo>()),
      FDefaultParagraphFrameFormattingInfo(TdxParagraphFrameFormattingInfoCache::CreateDefaultInfo()) {}

void TdxParagraphFrameFormattingCache::InitItems(const IdxDocumentModelUnitConverter&) {
  TdxCustomDocumentModel* model = DocumentModel();
  // The order fixes the indexes. Without the repeated Root entry, DefaultFrameIndex, which is 2,
  // would have no item at start.
  for (const auto& options : {TOptions::Empty(), TOptions::Root(), TOptions::Root()})
    AppendItem(std::make_unique<TdxParagraphFrameFormattingBase>(
        model->GetMainPart(), TOptions(options), FDefaultParagraphFrameFormattingInfo.get(), model));
}

// TdxParagraphFrameFormattingChangeActionsCalculator

TdxDocumentModelChangeActions TdxParagraphFrameFormattingChangeActionsCalculator::CalculateChangeActions(
    TdxParagraphFrameFormattingChangeType AChangeType) {
  const auto index = static_cast<size_t>(AChangeType);
  // None and out-of-range values cause no actions; 1 to 18 all give the same set, so X (7) and
  // BatchUpdate (18) act alike.
  if (index == 0 || index >= TdxParagraphFrameFormattingChangeTypeCount) return {};
  return TdxDocumentModelChangeActions::FromBits(FrameActions);
}

// TdxFrameProperties

TdxFrameProperties::TdxFrameProperties(IdxParagraphPropertiesContainer& AOwner)
    : TBase(AOwner.GetPieceTable()), FOwner(&AOwner) {}

void TdxFrameProperties::Merge(const TdxFrameProperties& AProperties) {
  // Starting from this object's values protects them: with width 100 here, and width 200 and
  // height 50 in AProperties, the result is width 100 and height 50.
  TdxMergedFrameProperties merged(*this);
  merged.Merge(&AProperties);
  CopyFrom(merged);
}

void TdxFrameProperties::ApplyPropertiesDiff(const TdxParagraphFrameFormattingInfo& ATargetMergedInfo,
                                             const TdxParagraphFrameFormattingInfo& ASourceMergedInfo) {
  P::All::ForEach(
      [&](auto AProperty) { decltype(AProperty)::ApplyDiff(*this, ATargetMergedInfo, ASourceMergedInfo); });
}

// Looks at each side's own values only; a value coming from a style counts in the merged version
// instead.
bool TdxFrameProperties::CanMerge(const TdxFrameProperties& AProperties) const {
  return IsSameFrame(GetInfo().Info(), GetInfo().Options(), AProperties.GetInfo().Info(),
                     AProperties.GetInfo().Options());
}

bool TdxFrameProperties::Equals(const TdxFrameProperties& AOther) const {
  // An index has meaning only within its own document's cache. Items 1 and 2 compare as different
  // here, although their contents match.
  if (GetDocumentModel() == AOther.GetDocumentModel()) return GetIndex() == AOther.GetIndex();
  return GetInfo().Options() == AOther.GetInfo().Options() && GetInfo().Info().Equals(AOther.GetInfo().Info());
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFrameProperties::CreateIndexChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetDocumentModel()->GetMainPart(), *this);
}

// The cache comes from the model passed in, not from this object's own document.
TdxUniqueItemsCache<TdxParagraphFrameFormattingBase>& TdxFrameProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).ParagraphFrameFormattingCache();
}

// TdxMergedFrameProperties

TdxMergedFrameProperties::TdxMergedFrameProperties(const TdxFrameProperties& AInitialProperties)
    : TBase(AInitialProperties.GetInfo().Info(), AInitialProperties.GetInfo().Options()) {}

void TdxMergedFrameProperties::Merge(const TdxFrameProperties* AProperties) {
  if (AProperties)
    MergeUnset<TdxParagraphFramePropertyTable::All>(AProperties->GetInfo().Info(), AProperties->GetInfo().Options());
}

void TdxMergedFrameProperties::Merge(const TdxMergedFrameProperties* AProperties) {
  if (AProperties) MergeUnset<TdxParagraphFramePropertyTable::All>(AProperties->Info(), AProperties->Options());
}

bool TdxMergedFrameProperties::CanMerge(const TdxMergedFrameProperties& AProperties) const {
  return IsSameFrame(Info(), Options(), AProperties.Info(), AProperties.Options());
}

bool TdxMergedFrameProperties::IsParagraphFrame() const {
  const TInfo& info = Info();
  // A height of 300 with AtLeast makes a frame even at width 0; with Auto it is ignored.
  const bool noSize = info.GetWidth() == 0 &&
                      (info.GetHeight() == 0 || info.GetHorizontalRule() == TdxParagraphFrameHorizontalRule::Auto);
  // The two directions differ: horizontally only Column is neutral, while vertically both Page and
  // Margin are, and Paragraph makes a frame.
  const bool noPosition = info.GetX() == 0 && info.GetY() == 0 &&
                          info.GetHorizontalPositionType() == TdxParagraphFrameHorizontalPositionType::Column &&
                          info.GetVerticalPositionType() != TdxParagraphFrameVerticalPositionType::Paragraph;
  using HA = TdxParagraphFrameHorizontalPositionAlignment;
  using VA = TdxParagraphFrameVerticalPositionAlignment;
  // An unset alignment is ignored whatever it holds. Once its bit is set, even None counts as a
  // frame, since only Left and Inline are neutral.
  const bool noAlignment =
      (!Options().GetValue(O::UseHorizontalPositionAlignment) || info.GetHorizontalPositionAlignment() == HA::Left) &&
      (!Options().GetValue(O::UseVerticalPositionAlignment) || info.GetVerticalPositionAlignment() == VA::Inline);
  // One departure in size, position, alignment or wrapping is enough. Paddings and drop cap values
  // are not consulted.
  return !(noSize && noPosition && noAlignment && info.GetTextWrapType() == TdxParagraphFrameTextWrapType::Auto);
}
