// The table's floating position, the border groups and the table properties.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <algorithm>
#include <iterator>

namespace {

using I = TdxTableFloatingPositionInfo;
using CT = TdxTableFloatingPositionChangeType;
using TO = TdxTablePropertiesOptions;
using CO = TdxTableCellPropertiesOptions;

using TBorderFactory = std::unique_ptr<TdxBorderBase> (*)(TdxCustomPieceTable*, IdxPropertiesContainer*);

// Gives the constructors of the border classes one common signature, so that they can stand in an
// array of function pointers and be picked by side number.
template <class TBorder>
std::unique_ptr<TdxBorderBase> MakeBorder(TdxCustomPieceTable* APieceTable, IdxPropertiesContainer* AOwner) {
  // The pointer to the derived border converts to one to the base here, so callers see only
  // TdxBorderBase.
  return std::make_unique<TBorder>(APieceTable, AOwner);
}

// By TdxTableBorderSide.
constexpr TBorderFactory BorderFactories[] = {
    &MakeBorder<TdxTopBorder>,          &MakeBorder<TdxLeftBorder>,
    &MakeBorder<TdxRightBorder>,        &MakeBorder<TdxBottomBorder>,
    &MakeBorder<TdxInsideHorizontalBorder>, &MakeBorder<TdxInsideVerticalBorder>,
    &MakeBorder<TdxTopLeftDiagonalBorder>,  &MakeBorder<TdxTopRightDiagonalBorder>,
};
// Matched with BorderFactories by position: entry 0 is top, 1 left, 2 right, 3 bottom, then inside
// horizontal and inside vertical. An entry out of place would tie a border to the use bit of
// another side. The diagonals come last in the factories, so this list can simply stop before
// them.
constexpr int32_t TableBorderMasks[] = {
    TO::MaskUseTopBorder,    TO::MaskUseLeftBorder,           TO::MaskUseRightBorder,
    TO::MaskUseBottomBorder, TO::MaskUseInsideHorizontalBorder, TO::MaskUseInsideVerticalBorder,
};
// The first six entries follow the same order as the table list, which lets a table's and a cell's
// borders be copied or merged by index. There must not be more masks than factories, as the
// constructor of the group indexes the factories with the mask's position.
constexpr int32_t CellBorderMasks[] = {
    CO::MaskUseTopBorder,           CO::MaskUseLeftBorder,          CO::MaskUseRightBorder,
    CO::MaskUseBottomBorder,        CO::MaskUseInsideHorizontalBorder, CO::MaskUseInsideVerticalBorder,
    CO::MaskUseTopLeftDiagonalBorder, CO::MaskUseTopRightDiagonalBorder,
};

using TTableStep = TdxMergeStep<TdxTableProperties>;
using TP = TdxTableProperties;

// What a table takes from another that sets it, in this order. The borders and
// margins merge side by side before; avoiding double borders is not merged.
constexpr TTableStep TableMergeSteps[] = {
    {TO::MaskUseCellSpacing, [](TP& T, const TP& S) { CopyIndexOrValue(T.CellSpacing(), S.CellSpacing()); }},
    {TO::MaskUseTableOverlap, [](TP& T, const TP& S) { T.SetIsTableOverlap(S.GetIsTableOverlap()); }},
    {TO::MaskUsePreferredWidth, [](TP& T, const TP& S) { CopyIndexOrValue(T.PreferredWidth(), S.PreferredWidth()); }},
    {TO::MaskUseTableIndent, [](TP& T, const TP& S) { CopyIndexOrValue(T.TableIndent(), S.TableIndent()); }},
    {TO::MaskUseTableLayout, [](TP& T, const TP& S) { T.InnerSetTableLayout(S.GetTableLayout()); }},
    {TO::MaskUseTableLook, [](TP& T, const TP& S) { T.SetTableLook(S.GetTableLook()); }},
    {TO::MaskUseTableStyleColBandSize,
     [](TP& T, const TP& S) { T.SetTableStyleColBandSize(S.GetTableStyleColBandSize()); }},
    {TO::MaskUseTableStyleRowBandSize,
     [](TP& T, const TP& S) { T.SetTableStyleRowBandSize(S.GetTableStyleRowBandSize()); }},
    {TO::MaskUseFloatingPosition,
     [](TP& T, const TP& S) { CopyIndexOrValue(T.FloatingPosition(), S.FloatingPosition()); }},
    {TO::MaskUseBackgroundColor, [](TP& T, const TP& S) { T.SetBackgroundColor(S.GetBackgroundColor()); }},
    {TO::MaskUseTableAlignment, [](TP& T, const TP& S) { T.SetTableAlignment(S.GetTableAlignment()); }},
};

}  // namespace

// TdxTableFloatingPosition

void TdxTableFloatingPosition::InnerSetBottomFromText(int32_t AValue) {
  // The getter, the setter and the change type have to name the same field. The number fields
  // share one signature, so a mixed-up pair would still compile. This holds for all the setters
  // below.
  SetPositionValue<&I::GetBottomFromText, &I::SetBottomFromText, CT::BottomFromText>(AValue);
}
void TdxTableFloatingPosition::InnerSetLeftFromText(int32_t AValue) {
  SetPositionValue<&I::GetLeftFromText, &I::SetLeftFromText, CT::LeftFromText>(AValue);
}
void TdxTableFloatingPosition::InnerSetTopFromText(int32_t AValue) {
  SetPositionValue<&I::GetTopFromText, &I::SetTopFromText, CT::TopFromText>(AValue);
}
void TdxTableFloatingPosition::InnerSetRightFromText(int32_t AValue) {
  SetPositionValue<&I::GetRightFromText, &I::SetRightFromText, CT::RightFromText>(AValue);
}
void TdxTableFloatingPosition::InnerSetTableHorizontalPosition(int32_t AValue) {
  // The position and the alignment on an axis are separate fields with separate change types;
  // setting one here does not touch the other.
  SetPositionValue<&I::GetTableHorizontalPosition, &I::SetTableHorizontalPosition, CT::TableHorizontalPosition>(
      AValue);
}
void TdxTableFloatingPosition::InnerSetTableVerticalPosition(int32_t AValue) {
  SetPositionValue<&I::GetTableVerticalPosition, &I::SetTableVerticalPosition, CT::TableVerticalPosition>(AValue);
}
void TdxTableFloatingPosition::InnerSetHorizontalAlign(TdxHorizontalAlignMode AValue) {
  SetPositionValue<&I::GetHorizontalAlign, &I::SetHorizontalAlign, CT::HorizontalAlign>(AValue);
}
void TdxTableFloatingPosition::InnerSetVerticalAlign(TdxVerticalAlignMode AValue) {
  SetPositionValue<&I::GetVerticalAlign, &I::SetVerticalAlign, CT::VerticalAlign>(AValue);
}
void TdxTableFloatingPosition::InnerSetHorizontalAnchor(TdxHorizontalAnchorTypes AValue) {
  SetPositionValue<&I::GetHorizontalAnchor, &I::SetHorizontalAnchor, CT::HorizontalAnchor>(AValue);
}
void TdxTableFloatingPosition::InnerSetVerticalAnchor(TdxVerticalAnchorTypes AValue) {
  SetPositionValue<&I::GetVerticalAnchor, &I::SetVerticalAnchor, CT::VerticalAnchor>(AValue);
}
void TdxTableFloatingPosition::InnerSetTextWrapping(TdxTextWrapping AValue) {
  // Passes its own change type like the other fields, so a change of wrapping can be told apart
  // from a move of the table.
  SetPositionValue<&I::GetTextWrapping, &I::SetTextWrapping, CT::TextWrapping>(AValue);
}

// Compares field values and not cache indexes, so it also works for positions whose records come
// from different caches.
bool TdxTableFloatingPosition::CompareTo(const TdxTableFloatingPosition* AObj) const {
  // A missing object counts as different, not as an error.
  if (!AObj) return false;
  const I& a = GetInfo();
  const I& b = AObj->GetInfo();
  return a.GetBottomFromText() == b.GetBottomFromText() && a.GetHorizontalAlign() == b.GetHorizontalAlign() &&
         a.GetHorizontalAnchor() == b.GetHorizontalAnchor() && a.GetLeftFromText() == b.GetLeftFromText() &&
         a.GetTableHorizontalPosition() == b.GetTableHorizontalPosition() &&
         a.GetTableVerticalPosition() == b.GetTableVerticalPosition() && a.GetTopFromText() == b.GetTopFromText() &&
         a.GetVerticalAlign() == b.GetVerticalAlign() && a.GetVerticalAnchor() == b.GetVerticalAnchor();
}

// The floating position is stored as a shared record like the other parts, in a cache of its own.
TdxUniqueItemsCache<TdxTableFloatingPositionInfo>& TdxTableFloatingPosition::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableFloatingPositionInfoCache();
}

// After a batch the actions are those of the general batch change type, whichever fields were set
// during the batch.
TdxDocumentModelChangeActions TdxTableFloatingPosition::GetBatchUpdateChangeActions() const {
  return TdxTableFloatingPositionChangeActionsCalculator::CalculateChangeActions(CT::BatchUpdate);
}

// TdxBordersBase

TdxBordersBase::TdxBordersBase(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner,
                               std::span<const int32_t> AMasks)
    : FOwner(&AOwner) {
  // The mask list alone decides how many sides a group has: six for a table, eight for a cell.
  FSides.reserve(AMasks.size());
  // Factory and mask are taken at the same index, so index i is the side with enum value i from
  // here on. The owner is given to each border and also kept as a plain pointer, so it has to
  // outlive the group.
  for (size_t i = 0; i < AMasks.size(); ++i) FSides.push_back({BorderFactories[i](APieceTable, &AOwner), AMasks[i]});
}

// Lets groups of different length work together. A table's six sides against a cell's eight give
// 6, so the cell's diagonals are left alone.
size_t TdxBordersBase::CommonSideCount(const TdxBordersBase& AOther) const {
  return std::min(FSides.size(), AOther.FSides.size());
}

void TdxBordersBase::CopyFrom(const TdxBordersBase& ABorders) {
  FOwner->BeginPropertiesUpdate();
  // The update is ended even if copying throws. Otherwise the owner would stay inside an update
  // that nobody closes.
  TryFinally([&] { CopyFromCore(ABorders); }, [this] { FOwner->EndPropertiesUpdate(); });
}

// Sides the source does not set are skipped, and the target keeps its own record for them. This
// differs from the general parts, which the callers copy regardless of the mask.
void TdxBordersBase::CopyFromCore(const TdxBordersBase& ABorders) {
  for (size_t i = 0; i < CommonSideCount(ABorders); ++i)
    if (ABorders.UseSide(i)) CopyIndexOrValue(*FSides[i].Border, *ABorders.FSides[i].Border);
}

// Opens no update of its own, unlike CopyFrom. The Merge methods of the cell and table properties
// call it inside InPropertiesUpdate.
void TdxBordersBase::Merge(const TdxBordersBase& ABorders) {
  // The target's own side wins. If the target sets top and the source sets top and bottom, only
  // bottom is copied.
  for (size_t i = 0; i < CommonSideCount(ABorders); ++i)
    if (!UseSide(i) && ABorders.UseSide(i)) CopyIndexOrValue(*FSides[i].Border, *ABorders.FSides[i].Border);
}

bool TdxBordersBase::AreSame(const TdxBordersBase& AOther) const {
  // Compares cache indexes, which is quick but only meaningful when both groups draw on the same
  // cache. Sides that only one group has are not compared.
  for (size_t i = 0; i < CommonSideCount(AOther); ++i)
    if (FSides[i].Border->GetIndex() != AOther.FSides[i].Border->GetIndex()) return false;
  return true;
}

TdxTableBorders::TdxTableBorders(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner)
    : TdxBordersBase(APieceTable, AOwner, TableBorderMasks) {}

TdxTableCellBorders::TdxTableCellBorders(TdxCustomPieceTable* APieceTable, IdxPropertiesContainerWithMask& AOwner)
    : TdxBordersBase(APieceTable, AOwner, CellBorderMasks) {}

// Copies all eight sides of the combined record without asking whether they are set, since that
// record carries no use mask. The caller, TdxTableCellProperties::CopyFrom, puts the right mask in
// place afterwards.
void TdxTableCellBorders::CopyFrom(const TdxCombinedCellBordersInfo& ABorders) {
  Owner().BeginPropertiesUpdate();
  TryFinally(
      [&] {
        for (size_t i = 0; i < SideCount(); ++i) {
          // The cast relies on the sides being stored in enum order, as the constructor of the
          // base class does.
          const auto side = static_cast<TdxTableBorderSide>(i);
          Border(side).CopyFrom(ABorders.Border(side));
        }
      },
      [this] { Owner().EndPropertiesUpdate(); });
}

// TdxTableProperties

TdxTableProperties::TdxTableProperties(TdxCustomPieceTable* ADocumentModelPart)
    : TdxPropertiesWithMarginsBase(ADocumentModelPart),
      FCellMargins(std::make_unique<TdxCellMargins>(ADocumentModelPart, *this)),
      FCellSpacing(std::make_unique<TdxCellSpacing>(ADocumentModelPart, *this)),
      FIndent(std::make_unique<TdxTableIndent>(ADocumentModelPart, *this)),
      FPreferredWidth(std::make_unique<TdxPreferredWidth>(ADocumentModelPart, *this)),
      FGeneralSettings(std::make_unique<TdxTableGeneralSettings>(ADocumentModelPart, *this)),
      FBorders(std::make_unique<TdxTableBorders>(ADocumentModelPart, *this)),
      FFloatingPosition(std::make_unique<TdxTableFloatingPosition>(ADocumentModelPart, this)) {}

// The parts may be copied in any order, but the mask has to be replaced after them. Border sides
// the source does not set keep their old records and are marked unset by the new mask.
void TdxTableProperties::CopyFrom(const TdxTableProperties& ANewProperties) {
  InCopyUpdate([&] {
    FBorders->CopyFrom(*ANewProperties.FBorders);
    CopyIndexOrValue(*FGeneralSettings, *ANewProperties.FGeneralSettings);
    FCellMargins->CopyFrom(*ANewProperties.FCellMargins);
    CopyIndexOrValue(*FCellSpacing, *ANewProperties.FCellSpacing);
    CopyIndexOrValue(*FIndent, *ANewProperties.FIndent);
    CopyIndexOrValue(*FPreferredWidth, *ANewProperties.FPreferredWidth);
    CopyIndexOrValue(*FFloatingPosition, *ANewProperties.FFloatingPosition);
    ReplaceUseValue(ANewProperties.GetUseValue());
  });
}

// Fills in only what this table leaves unset, so merging from the most specific source to the most
// general one gives the specific values precedence.
void TdxTableProperties::Merge(const TdxTableProperties& AProperties) {
  InPropertiesUpdate([&] {
    // These two groups are merged side by side on their own, because TableMergeSteps has no
    // entries for them.
    FBorders->Merge(*AProperties.FBorders);
    FCellMargins->Merge(*AProperties.FCellMargins);
    MergeUnset<TdxTableProperties>(*this, AProperties, TableMergeSteps);
  });
}

// The table takes over the default table properties with their use mask, not just their values.
void TdxTableProperties::Reset() {
  ResetToDefaults([this](IdxDefaultTablePropertiesContainer& ADefaults) {
    CopyFrom(ADefaults.GetDefaultTableProperties());
  });
}

bool TdxTableProperties::AreSame(const TdxTableProperties& AOtherProperties) const {
  const TdxTableProperties& other = AOtherProperties;
  // The mask is part of the comparison: two tables with the same records but different set
  // properties are not the same. The parts are compared by cache index, so both tables should
  // belong to the same model. Both border groups have six sides, so none is left out.
  return GetUseValue() == other.GetUseValue() && FCellMargins->AreSame(*other.FCellMargins) &&
         FCellSpacing->GetIndex() == other.FCellSpacing->GetIndex() &&
         FIndent->GetIndex() == other.FIndent->GetIndex() &&
         FPreferredWidth->GetIndex() == other.FPreferredWidth->GetIndex() &&
         FGeneralSettings->GetIndex() == other.FGeneralSettings->GetIndex() && FBorders->AreSame(*other.FBorders) &&
         FFloatingPosition->GetIndex() == other.FFloatingPosition->GetIndex();
}

// Only the options record, that is the use mask, lives in this cache. The values of the parts are
// kept by the parts themselves.
TdxUniqueItemsCache<TdxTablePropertiesOptions>& TdxTableProperties::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TablePropertiesOptionsCache();
}
