// The row properties.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

namespace {

using RO = TdxTableRowPropertiesOptions;
using RP = TdxTableRowProperties;

// What a row takes from another that sets it, in this order.
constexpr TdxMergeStep<RP> RowMergeSteps[] = {
    {RO::MaskUseCantSplit, [](RP& T, const RP& S) { T.SetCantSplit(S.GetCantSplit()); }},
    {RO::MaskUseCellSpacing, [](RP& T, const RP& S) { CopyIndexOrValue(T.CellSpacing(), S.CellSpacing()); }},
    {RO::MaskUseGridAfter, [](RP& T, const RP& S) { T.SetGridAfter(S.GetGridAfter()); }},
    {RO::MaskUseGridBefore, [](RP& T, const RP& S) { T.SetGridBefore(S.GetGridBefore()); }},
    {RO::MaskUseHeader, [](RP& T, const RP& S) { T.SetHeader(S.GetHeader()); }},
    {RO::MaskUseHeight, [](RP& T, const RP& S) { CopyIndexOrValue(T.Height(), S.Height()); }},
    {RO::MaskUseHideCellMark, [](RP& T, const RP& S) { T.SetHideCellMark(S.GetHideCellMark()); }},
    {RO::MaskUseTableRowAlignment, [](RP& T, const RP& S) { T.SetTableRowAlignment(S.GetTableRowAlignment()); }},
    {RO::MaskUseWidthBefore, [](RP& T, const RP& S) { CopyIndexOrValue(T.WidthBefore(), S.WidthBefore()); }},
    {RO::MaskUseWidthAfter, [](RP& T, const RP& S) { CopyIndexOrValue(T.WidthAfter(), S.WidthAfter()); }},
};

}  // namespace

// The five parts are created with this object as their owner. A row has no margins or borders,
// hence the plain base class instead of the one with margins that tables and cells use.
TdxTableRowProperties::TdxTableRowProperties(TdxCustomPieceTable* ADocumentModelPart)
    : TdxPropertiesBase(ADocumentModelPart),
      FHeight(std::make_unique<TdxRowHeight>(ADocumentModelPart, *this)),
      FWidthBefore(std::make_unique<TdxWidthBefore>(ADocumentModelPart, *this)),
      FWidthAfter(std::make_unique<TdxWidthAfter>(ADocumentModelPart, *this)),
      FCellSpacing(std::make_unique<TdxCellSpacing>(ADocumentModelPart, *this)),
      FGeneralSettings(std::make_unique<TdxTableRowGeneralSettings>(ADocumentModelPart, *this)) {}

// Copies all five parts, also those the source does not set, and lets the mask tell which of them
// count. If the source sets only its height, the other four records still come over but stay
// marked as unset.
void TdxTableRowProperties::CopyFrom(const TdxTableRowProperties& AProperties) {
  InCopyUpdate([&] {
    CopyIndexOrValue(*FHeight, *AProperties.FHeight);
    CopyIndexOrValue(*FWidthBefore, *AProperties.FWidthBefore);
    CopyIndexOrValue(*FWidthAfter, *AProperties.FWidthAfter);
    CopyIndexOrValue(*FCellSpacing, *AProperties.FCellSpacing);
    CopyIndexOrValue(*FGeneralSettings, *AProperties.FGeneralSettings);
    // Has to follow the part copies, so that use bits touched by them don't remain and the row
    // ends with exactly the source's mask.
    ReplaceUseValue(AProperties.GetUseValue());
  });
}

// Keeps what this row sets and takes the rest from the source where the source sets it. The step
// list covers the whole row, so no separate calls for borders or margins are needed as in the cell
// and table versions.
void TdxTableRowProperties::Merge(const TdxTableRowProperties& AProperties) {
  InPropertiesUpdate([&] { MergeUnset<TdxTableRowProperties>(*this, AProperties, RowMergeSteps); });
}

// Goes through CopyFrom, so the row gets the default values together with the use mask of the
// defaults.
void TdxTableRowProperties::Reset() {
  ResetToDefaults([this](IdxDefaultTablePropertiesContainer& ADefaults) {
    CopyFrom(ADefaults.GetDefaultTableRowProperties());
  });
}

// Rows have their own cache of options, apart from those of tables and cells, since the masks
// belong to different option types.
TdxUniqueItemsCache<TdxTableRowPropertiesOptions>& TdxTableRowProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableRowPropertiesOptionsCache();
}
