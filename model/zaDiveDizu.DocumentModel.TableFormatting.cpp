/*
 * Turns a table, row or cell format change into the set of document actions it calls for, and
 * keeps the masks that say which properties are set at a level. A setter calls BeginChanging,
 * which sets the use bit, then changes its value, then calls EndChanging; the value's actions
 * arrive through ApplyChanges. Between BeginPropertiesUpdate and EndPropertiesUpdate,
 * FSuspendCount redirects those actions into FDeferredChanges, and the outermost end reports them.
 * Begin and end calls must therefore pair up. The rest supplies the default records and finds the
 * document's info caches.
 */
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using A = TdxDocumentModelChangeAction;

constexpr uint32_t Layout = ChangeActionBits({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout});
constexpr uint32_t LayoutAndRuler = Layout | ChangeActionBits({A::ResetRuler});
// Set B of rows and cells: layout and selection.
constexpr uint32_t B = Layout | ChangeActionBits({A::ResetSelectionLayout});
// Set C of cells: B and both rulers.
constexpr uint32_t C = B | ChangeActionBits({A::ForceResetHorizontalRuler, A::ForceResetVerticalRuler});
// For cell colours and shading, which reset no layout. A table's background colour differs: it
// also resets the secondary layout.
constexpr uint32_t RedrawOnly = ChangeActionBits({A::Redraw});

// By TdxTableGeneralSettingsChangeType.
constexpr uint32_t TableGeneralSettingsActions[] = {
    0,                                                       // None
    LayoutAndRuler,                                          // TableLayout
    LayoutAndRuler,                                          // TableLook
    Layout,                                                  // TableStyleColumnBandSize
    Layout,                                                  // TableStyleRowBandSize
    Layout,                                                  // IsTableOverlap
    ChangeActionBits({A::Redraw, A::ResetSecondaryLayout}),  // BackgroundColor
    LayoutAndRuler,                                          // BatchUpdate
    LayoutAndRuler,                                          // TableAlignment
    Layout,                                                  // AvoidDoubleBorders
};
// Checks the number of entries only. The tables are indexed by enumerator value, so an entry in
// the wrong place still compiles and gives another change's actions; keep the rows in enum order.
static_assert(std::size(TableGeneralSettingsActions) == TdxTableGeneralSettingsChangeTypeCount);

// Every floating-position change but None: layout, selection and the ruler.
constexpr uint32_t FloatingPositionActions = B | ChangeActionBits({A::ResetRuler});

// By TdxTableRowChangeType.
constexpr uint32_t TableRowActions[] = {
    0,                                         // None
    B,                                         // Header
    B,                                         // HideCellMark
    B,                                         // CantSplit
    B | ChangeActionBits({A::ResetRuler}),     // TableRowAlignment
    B,                                         // TableRowConditionalFormatting
    B | ChangeActionBits({A::ResetRuler}),     // GridAfter
    B | ChangeActionBits({A::ResetRuler}),     // GridBefore
    B | ChangeActionBits({A::ResetRuler}),     // BatchUpdate
};
static_assert(std::size(TableRowActions) == TdxTableRowChangeTypeCount);

// By TdxTableCellChangeType.
constexpr uint32_t TableCellActions[] = {
    0,  // None
    B,  // HideCellMark
    C,  // NoWrap
    C,  // FitText
    B,  // TextDirection
    ChangeActionBits({A::Redraw, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetRuler}),  // VerticalAlignment
    C,           // ColumnSpan
    C,           // HorizontalMerging
    C,           // VerticalMerging
    C,           // ConditionalFormatting
    RedrawOnly,  // BackgroundColor
    RedrawOnly,  // ForegroundColor
    RedrawOnly,  // Shading
    C,           // BatchUpdate
};
static_assert(std::size(TableCellActions) == TdxTableCellChangeTypeCount);

// N is deduced from the table, so the bounds check follows its length. A value beyond the table
// gives the empty set instead of reading past the end. Example: the cell change BackgroundColor is
// 10, and entry 10 of TableCellActions is RedrawOnly.
template <class E, size_t N>
TdxDocumentModelChangeActions ActionsOf(const uint32_t (&AMap)[N], E AChangeType) {
  const auto index = static_cast<size_t>(AChangeType);
  return index < N ? TdxDocumentModelChangeActions::FromBits(AMap[index]) : TdxDocumentModelChangeActions();
}

}  // namespace

// Calculators

TdxDocumentModelChangeActions TdxTableGeneralSettingsChangeActionsCalculator::CalculateChangeActions(
    TdxTableGeneralSettingsChangeType AChangeType) {
  return ActionsOf(TableGeneralSettingsActions, AChangeType);
}

TdxDocumentModelChangeActions TdxTableFloatingPositionChangeActionsCalculator::CalculateChangeActions(
    TdxTableFloatingPositionChangeType AChangeType) {
  // No table is needed here, as values 1 to 12 share one set; None and anything from 13 up give no
  // actions.
  if (AChangeType == TdxTableFloatingPositionChangeType::None ||
      static_cast<size_t>(AChangeType) >= TdxTableFloatingPositionChangeTypeCount)
    return {};
  return TdxDocumentModelChangeActions::FromBits(FloatingPositionActions);
}

TdxDocumentModelChangeActions TdxTableRowChangeActionsCalculator::CalculateChangeActions(
    TdxTableRowChangeType AChangeType) {
  return ActionsOf(TableRowActions, AChangeType);
}

TdxDocumentModelChangeActions TdxTableCellChangeActionsCalculator::CalculateChangeActions(
    TdxTableCellChangeType AChangeType) {
  return ActionsOf(TableCellActions, AChangeType);
}

// TdxTablePropertiesOptions

int32_t TdxTablePropertiesOptions::OuterOrInside(int32_t AMask, bool AIsBorderCell) {
  // A cell at the table's edge uses the outer borders, so its mask passes unchanged.
  if (AIsBorderCell) return AMask;
  int32_t result = AMask;
  // Left and right both become the one inside vertical bit, top and bottom the inside horizontal
  // one. Example: left and top, 0x2000 | 0x8000 = 0xA000, become 0x40000 | 0x20000 = 0x60000.
  if (AMask & (MaskUseLeftBorder | MaskUseRightBorder)) result |= MaskUseInsideVerticalBorder;
  if (AMask & (MaskUseTopBorder | MaskUseBottomBorder)) result |= MaskUseInsideHorizontalBorder;
  // The outer bits go last, since the tests above read them from AMask; bits other than borders
  // stay in the result.
  return result & ~(MaskUseLeftBorder | MaskUseRightBorder | MaskUseTopBorder | MaskUseBottomBorder);
}

// TdxPropertiesBase

template <class TOptions>
std::optional<TdxBoolPropertyAccessor<TOptions>> TdxPropertiesBase<TOptions>::GetAccessor(
    TdxProperties AChangedProperty) {
  const auto bit = std::ranges::find(TOptions::UseBits, AChangedProperty, &TdxUseBit::Property);
  // A property missing from UseBits gives no accessor, such as Shading for a table. That differs
  // from an entry with mask 0, which gives an accessor that always reads as set.
  if (bit == std::end(TOptions::UseBits)) return std::nullopt;
  return TdxBoolPropertyAccessor<TOptions>(bit->Mask);
}

// Returns the mask with the property's bit brought to AUse, or nothing when the level lacks the
// property or the bit already has that state. Callers store the mask only when they get one, so
// repeated assignments add no mask change.
template <class TOptions>
std::optional<typename TdxPropertiesBase<TOptions>::TBase::TInfoForModification>
TdxPropertiesBase<TOptions>::ModifiedOptions(TdxProperties AChangedProperty, bool AUse) {
  const std::optional<TdxBoolPropertyAccessor<TOptions>> accessor = GetAccessor(AChangedProperty);
  if (!accessor) return std::nullopt;
  typename TBase::TInfoForModification options = this->GetInfoForModification();
  if (accessor->Get(*options) == AUse) return std::nullopt;
  accessor->Set(*options, AUse);
  return options;
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::BeginChanging(TdxProperties AChangedProperty) {
  const auto options = ModifiedOptions(AChangedProperty, true);
  TdxDocumentHistory* history = this->GetDocumentModel()->History();
  // Opened even when the bit was already set, because EndChanging closes a transaction without
  // knowing whether the mask changed. The suspend state must be the same at both calls, or the
  // levels no longer balance.
  if (!GetIsSuspendUpdateOptions() && history) history->BeginTransaction();
  // The first star opens the optional, the second the holder from GetInfoForModification. Storing
  // after BeginTransaction puts the mask change in the same transaction as the value change that
  // follows.
  if (options) this->ReplaceInfo(**options, GetBatchUpdateChangeActions());
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::EndChanging() {
  TdxDocumentHistory* history = this->GetDocumentModel()->History();
  if (!GetIsSuspendUpdateOptions() && history && history->TransactionLevel() > 0) history->EndTransaction();
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::BeginPropertiesUpdate() {
  // Only the outermost begin opens anything; nested ones just raise the count.
  if (++FSuspendCount > 1) return;
  this->GetDocumentModel()->History()->BeginTransaction();
  this->BeginUpdate();
  FDeferredChanges = {};
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::EndPropertiesUpdate() {
  // After two begins the first end lowers the count to 1 and returns; the second reaches 0 and
  // finishes the update.
  if (--FSuspendCount > 0) return;
  const auto applyDeferred = [this] {
    // Emptied before the report, so a failure there leaves no old actions behind for a later
    // update.
    const TdxDocumentModelChangeActions deferred = std::exchange(FDeferredChanges, {});
    if (!deferred.Empty()) TBase::ApplyChanges(deferred);
  };
  // Stores the mask's working copy as one history item.
  const auto endBatch = [this] { this->EndUpdate(); };
  const auto endTransaction = [this] { this->GetDocumentModel()->History()->EndTransaction(); };
  // Undoes the begin in reverse: actions are reported while the update and the transaction are
  // still open, then the update ends, then the transaction. The nesting makes both ends run even
  // when an earlier step fails.
  TryFinally([&] { TryFinally(applyDeferred, endBatch); }, endTransaction);
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::ResetPropertyUse(TdxProperties AChangedProperty) {
  // Clears the bit only; the sub-object keeps its value, which simply no longer counts as set
  // here.
  if (const auto options = ModifiedOptions(AChangedProperty, false))
    this->ReplaceInfo(**options, GetBatchUpdateChangeActions());
}

template <class TOptions>
void TdxPropertiesBase<TOptions>::ApplyChanges(const TdxDocumentModelChangeActions& AChangeActions) {
  if (GetIsSuspendUpdateOptions()) {
    // A union, so order and repeats don't matter. Example: a new table background followed by a
    // new table look leaves exactly LayoutAndRuler, which already contains the background's
    // actions.
    FDeferredChanges |= AChangeActions;
    return;
  }
  if (!AChangeActions.Empty()) TBase::ApplyChanges(AChangeActions);
}

// Replaces all bits at once, without going through UseBits. Example: with mask 0x2005,
// ResetUse(0x2000) passes 0x5 here.
template <class TOptions>
void TdxPropertiesBase<TOptions>::ReplaceUseValue(int32_t AValue) {
  const typename TBase::TInfoForModification options = this->GetInfoForModification();
  options->SetValue(AValue);
  this->ReplaceInfo(*options, GetBatchUpdateChangeActions());
}

template <class TOptions>
IdxDefaultTablePropertiesContainer& TdxPropertiesBase<TOptions>::DefaultPropertiesContainer() const {
  // The interface is unrelated to the model's static type, so only a run-time cast can find it; a
  // model that doesn't implement it ends in the internal error.
  auto* container = dynamic_cast<IdxDefaultTablePropertiesContainer*>(this->GetDocumentModel());
  if (!container) TzaDiveDizuExceptions::ThrowInternalException();
  return *container;
}

// The member templates are defined in this source file, and the header declares these instances
// extern. A further options type needs a line in both places, or its users fail to link.
template class TdxPropertiesBase<TdxTablePropertiesOptions>;
template class TdxPropertiesBase<TdxTableRowPropertiesOptions>;
template class TdxPropertiesBase<TdxTableCellPropertiesOptions>;

// Infos and their caches

std::unique_ptr<TdxTableGeneralSettingsInfo> TdxTableGeneralSettingsInfo::CreateDefaultItem() {
  // Table look, background colour and avoiding double borders keep the new record's empty values.
  auto result = std::make_unique<TdxTableGeneralSettingsInfo>();
  result->SetTableStyleColumnBandSize(1);
  result->SetTableStyleRowBandSize(1);
  result->SetIsTableOverlap(true);
  result->SetTableLayout(TzaDiveDizuTableLayoutType::Autofit);
  result->SetTableAlignment(TzaDiveDizuTableRowAlignment::Left);
  return result;
}

// Alignments stay None, so the numeric positions, both 0, apply relative to the page.
std::unique_ptr<TdxTableFloatingPositionInfo> TdxTableFloatingPositionInfo::CreateDefaultItem() {
  auto result = std::make_unique<TdxTableFloatingPositionInfo>();
  result->SetHorizontalAnchor(TdxHorizontalAnchorTypes::Page);
  result->SetVerticalAnchor(TdxVerticalAnchorTypes::Page);
  return result;
}

// Left must be set explicitly, because a new record's zero alignment means Both.
std::unique_ptr<TdxTableRowGeneralSettingsInfo> TdxTableRowGeneralSettingsInfo::CreateDefaultItem() {
  auto result = std::make_unique<TdxTableRowGeneralSettingsInfo>();
  result->SetTableRowAlignment(TzaDiveDizuTableRowAlignment::Left);
  return result;
}

// The column span needs no line here: a new record already has 1, the least value its setter
// accepts.
std::unique_ptr<TdxTableCellGeneralSettingsInfo> TdxTableCellGeneralSettingsInfo::CreateDefaultItem() {
  auto result = std::make_unique<TdxTableCellGeneralSettingsInfo>();
  result->SetCellConditionalFormatting(
      TzaDiveDizuConditionalTableStyleFormattingTypes{TzaDiveDizuConditionalTableStyleFormattingType::WholeTable});
  return result;
}

// Looks in the model passed in, not in a stored one, because an index has meaning only within its
// own document's cache.
TdxUniqueItemsCache<TdxTableGeneralSettingsInfo>& TdxTableGeneralSettings::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableGeneralSettingsInfoCache();
}

TdxUniqueItemsCache<TdxTableRowGeneralSettingsInfo>& TdxTableRowGeneralSettings::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableRowGeneralSettingsInfoCache();
}

TdxUniqueItemsCache<TdxTableCellGeneralSettingsInfo>& TdxTableCellGeneralSettings::GetCache(
    TdxCustomDocumentModel& ADocumentModel) const {
  return TdxDocumentCache::Of(ADocumentModel).TableCellGeneralSettingsInfoCache();
}
