// The cell properties.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

namespace {

using CO = TdxTableCellPropertiesOptions;
using CP = TdxTableCellProperties;

// What a cell takes from another that sets it, in this order, after the borders and
// the margins. Shading, column span and vertical merging are not merged.
constexpr TdxMergeStep<CP> CellMergeSteps[] = {
    {CO::MaskUseCellConditionalFormatting,
     [](CP& T, const CP& S) { T.SetCellConditionalFormatting(S.GetCellConditionalFormatting()); }},
    {CO::MaskUseBackgroundColor, [](CP& T, const CP& S) { T.SetBackgroundColor(S.GetBackgroundColor()); }},
    {CO::MaskUseForegroundColor, [](CP& T, const CP& S) { T.SetForegroundColor(S.GetForegroundColor()); }},
    {CO::MaskUseFitText, [](CP& T, const CP& S) { T.SetFitText(S.GetFitText()); }},
    {CO::MaskUseHideCellMark, [](CP& T, const CP& S) { T.SetHideCellMark(S.GetHideCellMark()); }},
    {CO::MaskUseNoWrap, [](CP& T, const CP& S) { T.SetNoWrap(S.GetNoWrap()); }},
    {CO::MaskUsePreferredWidth, [](CP& T, const CP& S) { CopyIndexOrValue(T.PreferredWidth(), S.PreferredWidth()); }},
    {CO::MaskUseTextDirection, [](CP& T, const CP& S) { T.SetTextDirection(S.GetTextDirection()); }},
    {CO::MaskUseVerticalAlignment, [](CP& T, const CP& S) { T.SetVerticalAlignment(S.GetVerticalAlignment()); }},
};

}  // namespace

// Each part gets this object as its owner. The separate AOwner is kept as a plain pointer, so it
// has to outlive these properties.
TdxTableCellProperties::TdxTableCellProperties(TdxCustomPieceTable* ADocumentModelPart,
                                               IdxCellPropertiesOwner& AOwner)
    : TdxPropertiesWithMarginsBase(ADocumentModelPart),
      FPreferredWidth(std::make_unique<TdxPreferredWidth>(ADocumentModelPart, *this)),
      FOwner(&AOwner),
      FCellMargins(std::make_unique<TdxCellMargins>(ADocumentModelPart, *this)),
      FBorders(std::make_unique<TdxTableCellBorders>(ADocumentModelPart, *this)),
      FGeneralSettings(std::make_unique<TdxTableCellGeneralSettings>(ADocumentModelPart, *this)) {}

// Makes these properties carry the source's records and its use mask. The general settings and the
// preferred width are copied whether or not the source sets them, while the border group copies
// only the sides the source uses.
void TdxTableCellProperties::CopyFrom(const TdxTableCellProperties& AProperties) {
  InCopyUpdate([&] {
    CopyIndexOrValue(*FGeneralSettings, *AProperties.FGeneralSettings);
    FBorders->CopyFrom(*AProperties.FBorders);
    FCellMargins->CopyFrom(*AProperties.FCellMargins);
    CopyIndexOrValue(*FPreferredWidth, *AProperties.FPreferredWidth);
    // The mask goes last so that it ends up as the source's, whatever use bits the copies above
    // have touched. A border side the source leaves unset keeps its old record here but is no
    // longer marked as used.
    ReplaceUseValue(AProperties.GetUseValue());
  });
}

// Writes the outcome of a merge back into live properties. The merged object holds the values and
// the options apart, so both have to be taken over. Unlike the copy above, all the border sides
// are copied here, set or not.
void TdxTableCellProperties::CopyFrom(const TdxMergedTableCellProperties& AProperties) {
  const TdxCombinedCellPropertiesInfo& info = AProperties.Info();
  InPropertiesUpdate([&] {
    FGeneralSettings->CopyFrom(info.GeneralSettings());
    FBorders->CopyFrom(info.Borders());
    FCellMargins->CopyFrom(info.CellMargins());
    FPreferredWidth->CopyFrom(info.PreferredWidth());
    // Comes after the parts for the same reason as in the other CopyFrom: the merged options alone
    // decide which of the copied values count.
    ReplaceUseValue(AProperties.Options().Value());
  });
}

// Fills gaps only, so what this cell already sets wins over the source. If this cell sets its top
// border and the source sets top and left, only the left one is taken. When several sources are
// merged in turn, the first one that sets a property decides it.
void TdxTableCellProperties::Merge(const TdxTableCellProperties& AProperties) {
  InPropertiesUpdate([&] {
    // Borders and margins have no entry in CellMergeSteps; these two calls are what merges them.
    FBorders->Merge(*AProperties.FBorders);
    FCellMargins->Merge(*AProperties.FCellMargins);
    MergeUnset<TdxTableCellProperties>(*this, AProperties, CellMergeSteps);
  });
}

// The defaults come through the container that ResetToDefaults hands in, and CopyFrom then
// replaces the use mask along with the values.
void TdxTableCellProperties::Reset() {
  ResetToDefaults([this](IdxDefaultTablePropertiesContainer& ADefaults) {
    CopyFrom(ADefaults.GetDefaultTableCellProperties());
  });
}

// The options records are looked up in the document cache of the model passed in, not in one held
// by this object.
TdxUniqueItemsCache<TdxTableCellPropertiesOptions>& TdxTableCellProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableCellPropertiesOptionsCache();
}
