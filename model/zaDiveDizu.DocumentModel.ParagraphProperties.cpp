/*
 * Maps each kind of paragraph formatting change to the document actions it calls for, and
 * implements merging, comparing and diffing of paragraph properties. The first part is a constant
 * table read by the calculator. In the second, a properties object holds only an index into a
 * cache owned by its document, so operations read the current info and use bits through that
 * index. Merging goes through a detached merged object whose result is then copied back.
 */
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <array>

namespace {

using A = TdxDocumentModelChangeAction;

// Common base of R and I: Alignment reports these four actions plus ForceResize, while LeftIndent
// reports them plus the ruler reset and no ForceResize. PageBreak is built separately because it
// replaces ResetPrimaryLayout with ResetAllPrimaryLayout.
constexpr uint32_t Layout =
    ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout});
// Most changes, which may change the paragraph's size.
constexpr uint32_t R = Layout | ChangeActionBits({A::ForceResize});
// Indents, which move the ruler's marks.
constexpr uint32_t I = Layout | ChangeActionBits({A::ForceResetHorizontalRuler});
// A page break, which moves every following page.
constexpr uint32_t PageBreak = ChangeActionBits(
    {A::Redraw, A::ResetAllPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ForceResize});

// By TdxParagraphFormattingChangeType.
constexpr std::array<uint32_t, TdxParagraphFormattingChangeTypeCount> ParagraphFormattingChangeActionsMap = {
    0,          // None
    R,          // Alignment
    I,          // LeftIndent
    I,          // RightIndent
    R,          // SpacingBefore
    R,          // SpacingAfter
    R,          // LineSpacingType
    R,          // LineSpacing
    I,          // FirstLineIndentType
    I,          // FirstLineIndent
    R,          // SuppressHyphenation
    R,          // SuppressLineNumbers
    R,          // ContextualSpacing
    PageBreak,  // PageBreakBefore
    R,          // BeforeAutoSpacing
    R,          // AfterAutoSpacing
    R,          // KeepWithNext
    R,          // KeepLinesTogether
    R,          // WidowOrphanControl
    R,          // OutlineLevel
    R,          // BackColor
    R,          // ParagraphStyle
    R,          // BatchUpdate
    I,          // NumberingListIndex
    R,          // LeftBorder
    R,          // RightBorder
    R,          // TopBorder
    R,          // BottomBorder
    R,          // AutoSpaceAsianLatin
    R,          // AutoSpaceAsianDigits
};

}  // namespace

// TdxParagraphFormattingChangeActionsCalculator

TdxDocumentModelChangeActions TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(
    TdxParagraphFormattingChangeType AChange) {
  // The enum value is the table index, so rows must follow the enum's order; a row left out would
  // shift later ones and leave a trailing 0, meaning no actions. A negative value turns into a
  // huge index and fails the range check.
  const auto index = static_cast<size_t>(AChange);
  if (index >= ParagraphFormattingChangeActionsMap.size()) return {};
  return TdxDocumentModelChangeActions::FromBits(ParagraphFormattingChangeActionsMap[index]);
}

// TdxParagraphProperties

TdxParagraphProperties::TdxParagraphProperties(IdxParagraphPropertiesContainer& AOwner)
    : TBase(AOwner.GetPieceTable()), FOwner(&AOwner) {}

void TdxParagraphProperties::Merge(const TdxParagraphProperties& AProperties) {
  TdxMergedParagraphProperties merged(*this);
  // If this raises, CopyFrom is never reached and the object keeps its old value.
  merged.Merge(AProperties);
  CopyFrom(merged);
}

bool TdxParagraphProperties::Equals(const TdxParagraphProperties& AOther) const {
  // Indexes are comparable only inside one cache; the same number in two documents may stand for
  // different formatting.
  if (GetDocumentModel() == AOther.GetDocumentModel()) return GetIndex() == AOther.GetIndex();
  return GetInfo().Options() == AOther.GetInfo().Options() && GetInfo().Info().Equals(AOther.GetInfo().Info());
}

void TdxParagraphProperties::ApplyPropertiesDiff(TdxParagraphProperties& ATarget,
                                                 const TdxParagraphFormattingInfo& ATargetMergedInfo,
                                                 const TdxParagraphFormattingInfo& ASourceMergedInfo) {
  // AProperty serves only to carry a type. Differences are judged between the two merged infos,
  // while ATarget just receives the writes.
  P::DiffOrder::ForEach(
      [&](auto AProperty) { decltype(AProperty)::ApplyDiff(ATarget, ATargetMergedInfo, ASourceMergedInfo); });
}

TdxUniqueItemsCache<TdxParagraphFormattingBase>& TdxParagraphProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxSimpleDocumentCache::Of(ADocumentModel).ParagraphFormattingCache();
}

// TdxMergedParagraphProperties

TdxMergedParagraphProperties::TdxMergedParagraphProperties(const TdxParagraphProperties& AProperties)
    : TBase(AProperties.GetInfo().Info(), AProperties.GetInfo().Options()) {}

void TdxMergedParagraphProperties::Merge(const TdxParagraphProperties& AProperties) {
  // If a paragraph sets alignment and its style sets alignment and left indent, merging the style
  // second adds only the indent.
  MergeUnset<TdxParagraphPropertyTable::MergeOrder>(AProperties.GetInfo().Info(), AProperties.GetInfo().Options());
}
