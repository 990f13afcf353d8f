/*
 * Changes character formatting and maps each kind of change to the work the document must redo.
 * The setters check their input and hand over to SetProperty, while a constant table, indexed by
 * change type, supplies the matching action bits. Merging works on a separate value that fills
 * only properties whose use bit is clear, and the result is then copied back as a whole. Font
 * assignment goes through the same property interface, so the checks of the concrete setters apply
 * to it as well.
 */
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace {

using A = TdxDocumentModelChangeAction;

// Being constexpr, this lets the whole action table be built at compile time; entries combine such
// sets with a bitwise or.
constexpr uint32_t Bits(std::initializer_list<A> AActions) { return ChangeActionBits(AActions); }

// What a change of layout-relevant formatting redoes.
constexpr uint32_t L = Bits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                             A::ResetCaretInputPositionFormatting});
// Resets neither layout: a new text, underline or strikeout colour moves no character, so
// repainting is enough.
constexpr uint32_t ColorOnly = Bits({A::Redraw, A::ResetCaretInputPositionFormatting});
// Leaves the primary layout alone; background colour and the words-only flags use it.
constexpr uint32_t Secondary = Bits({A::Redraw, A::ResetSecondaryLayout, A::ResetCaretInputPositionFormatting});

// By TdxCharacterFormattingChangeType.
constexpr std::array<uint32_t, TdxCharacterFormattingChangeTypeCount> CharacterFormattingChangeActionsMap = {
    0,                                                                 // None
    L | Bits({A::SplitRunByCharset}),                                  // FontName
    L,                                                                 // FontSize
    L,                                                                 // FontBold
    L,                                                                 // FontItalic
    L,                                                                 // FontUnderlineType
    L,                                                                 // FontStrikeoutType
    L,                                                                 // AllCaps
    ColorOnly,                                                         // ForeColor
    Secondary,                                                         // BackColor
    ColorOnly,                                                         // UnderlineColor
    ColorOnly,                                                         // StrikeoutColor
    Secondary,                                                         // UnderlineWordsOnly
    Secondary,                                                         // StrikeoutWordsOnly
    L,                                                                 // Script
    L | Bits({A::SplitRunByCharset}),                                  // CharacterStyle
    L | Bits({A::ValidateSelectionInterval}),                          // Hidden
    L | Bits({A::ResetUncheckedIntervals, A::ValidateSelectionInterval}),  // NoProof
    L | Bits({A::ValidateSelectionInterval}),                          // BatchUpdate
    L,                                                                 // Spacing
};

}  // namespace

// TdxCharacterFormattingChangeActionsCalculator

TdxDocumentModelChangeActions TdxCharacterFormattingChangeActionsCalculator::CalculateChangeActions(
    TdxCharacterFormattingChangeType AChangeType) {
  // The enum value is the table index, so the table rows must keep the order of the enum; swapping
  // two rows would silently give both types the wrong actions.
  const auto index = static_cast<size_t>(AChangeType);
  // A value past the last row yields an empty action set instead of reading outside the table.
  if (index >= CharacterFormattingChangeActionsMap.size()) return {};
  return TdxDocumentModelChangeActions::FromBits(CharacterFormattingChangeActionsMap[index]);
}

// TdxCharacterProperties

TdxCharacterProperties::TdxCharacterProperties(IdxCharacterPropertiesContainer& AOwner)
    : TBase(AOwner.GetPieceTable()), FOwner(&AOwner) {}

void TdxCharacterProperties::SetDoubleFontSize(int32_t AValue) {
  // Checked before SetProperty, so a rejected size leaves the value and its use bit as they were.
  // Zero passes.
  if (AValue < 0) TzaDiveDizuExceptions::ThrowInternalException();
  SetProperty<P::DoubleFontSize>(AValue);
}

void TdxCharacterProperties::SetForeColor(TdxAlphaColor AValue) {
  // Spares the clone and the lookup when nothing would change.
  if (!GetIsUpdateLocked() && GetUseForeColor() && GetForeColor() == AValue) return;
  // Also reached when the colour is equal but its use bit is clear, since the write must still
  // turn an inherited colour into an explicit one.
  SetProperty<P::ForeColor>(AValue);
}

// Starts from this object's own values, so they win over AProperties. If bold is set here and
// AProperties sets bold and italic, the own bold stays and only italic is taken over. Working on a
// separate merged value lets CopyFrom apply the outcome in one step.
void TdxCharacterProperties::Merge(const TdxCharacterProperties& AProperties) {
  TdxMergedCharacterProperties merged(*this);
  merged.Merge(AProperties);
  CopyFrom(merged);
}

void TdxCharacterProperties::ApplyPropertiesDiff(TdxCharacterProperties& ATarget,
                                                 const TdxCharacterFormattingInfo& ATargetMergedInfo,
                                                 const TdxCharacterFormattingInfo& ASourceMergedInfo) {
  // ForEach passes one tag object per property; only its type matters, which decltype uses to
  // reach the static ApplyDiff. The comparison relies on the two infos given by the caller, not on
  // a new merge of ATarget.
  P::DiffOrder::ForEach(
      [&](auto AProperty) { decltype(AProperty)::ApplyDiff(ATarget, ATargetMergedInfo, ASourceMergedInfo); });
}

TdxUniqueItemsCache<TdxCharacterFormattingBase>& TdxCharacterProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).CharacterFormattingCache();
}

// TdxMergedCharacterProperties

TdxMergedCharacterProperties::TdxMergedCharacterProperties(const TdxCharacterProperties& AProperties)
    : TBase(AProperties.GetInfo().Info(), AProperties.GetInfo().Options()) {}

// Call order decides the result: with size 22 already set here, an argument holding 28 changes
// nothing.
void TdxMergedCharacterProperties::Merge(const TdxCharacterProperties& AProperties) {
  MergeUnset<TdxCharacterPropertyTable::MergeOrder>(AProperties.GetInfo().Info(), AProperties.GetInfo().Options());
}

// TdxCharacterPropertiesFontAssignmentHelper

void TdxCharacterPropertiesFontAssignmentHelper::AssignFont(IdxCharacterProperties& AProperties,
                                                            const TdxFontDescription& AFont) {
  // Widened before doubling, because 1,500,000,000 times 2 does not fit into 32 bits. A size of 11
  // gives 22.
  const int64_t doubleSize = static_cast<int64_t>(AFont.Size) * 2;
  AProperties.SetFontName(AFont.Name);
  // An oversized result stops at 2,147,483,647 instead of wrapping. A negative size stays
  // negative, so TdxCharacterProperties still rejects it.
  AProperties.SetDoubleFontSize(static_cast<int32_t>(std::clamp<int64_t>(
      doubleSize, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
  // A style missing from the set is written as false, not skipped, so an earlier bold is switched
  // off.
  AProperties.SetFontBold(AFont.Style.Contains(TdxFontStyle::Bold));
  AProperties.SetFontItalic(AFont.Style.Contains(TdxFontStyle::Italic));
  // The font style knows only on or off, so any other underline type held before is replaced by
  // Single or None.
  AProperties.SetFontUnderlineType(AFont.Style.Contains(TdxFontStyle::Underline) ? TzaDiveDizuUnderlineType::Single
                                                                                   : TzaDiveDizuUnderlineType::None);
  AProperties.SetFontStrikeoutType(AFont.Style.Contains(TdxFontStyle::StrikeOut) ? TzaDiveDizuStrikeoutType::Single
                                                                                   : TzaDiveDizuStrikeoutType::None);
}
