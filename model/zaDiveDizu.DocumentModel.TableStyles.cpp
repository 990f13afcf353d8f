#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.Table.h"

#include <vector>

namespace {

using T = TdxConditionalType;
using R = TdxConditionalRowType;
using C = TdxConditionalColumnType;

// A change of a style's formatting touches the whole story.
template <class TProperties>
TProperties& AnswerWholeStory(TProperties& AProperties) {
  AProperties.OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
    E.SetStart(0);
    E.SetEnd(0x7FFFFFFF);
  });
  return AProperties;
}

template <class TProperties, class... TArgs>
TProperties& LazyCreate(std::unique_ptr<TProperties>& AProperties, TArgs&&... AArgs) {
  if (!AProperties)
    AnswerWholeStory(*(AProperties = std::make_unique<TProperties>(std::forward<TArgs>(AArgs)...)));
  return *AProperties;
}

// The part types that apply to a cell of the row and column types, by precedence.
std::vector<T> Candidates(R ARowType, C AColumnType) {
  std::vector<T> result;
  const bool firstColumn = AColumnType == C::FirstColumn;
  if ((firstColumn || AColumnType == C::LastColumn) && (ARowType == R::FirstRow || ARowType == R::LastRow)) {
    if (ARowType == R::FirstRow) result.push_back(firstColumn ? T::TopLeftCell : T::TopRightCell);
    else result.push_back(firstColumn ? T::BottomLeftCell : T::BottomRightCell);
  }
  if (ARowType == R::FirstRow) result.push_back(T::FirstRow);
  if (ARowType == R::LastRow) result.push_back(T::LastRow);
  if (AColumnType == C::FirstColumn) result.push_back(T::FirstColumn);
  if (AColumnType == C::LastColumn) result.push_back(T::LastColumn);
  if (AColumnType == C::EvenColumnBand) result.push_back(T::EvenColumnBanding);
  if (AColumnType == C::OddColumnBand) result.push_back(T::OddColumnBanding);
  if (ARowType == R::EvenRowBand) result.push_back(T::EvenRowBanding);
  if (ARowType == R::OddRowBand) result.push_back(T::OddRowBanding);
  result.push_back(T::WholeTable);
  return result;
}

void CheckNotDeletedStyle(const TdxStyleBase& AStyle) {
  if (AStyle.Deleted()) TzaDiveDizuExceptions::ThrowInternalException();
}

// The use bits of AMask set on the properties, values kept.
template <class TProperties>
void SetUseBits(TProperties& AProperties, int32_t AMask) {
  auto info = AProperties.GetInfoForModification();
  info->SetValue(info->Value() | AMask);
  AProperties.ReplaceInfo(*info, {});
}

int32_t Twips(const TdxCustomDocumentModel& AModel, int32_t AValue) {
  return AModel.UnitConverter().TwipsToModelUnits(AValue);
}

void SetMargin(TdxMarginUnitBase& AMargin, int32_t AValue) {
  AMargin.SetType(TdxWidthUnitType::ModelUnits);
  AMargin.SetValue(AValue);
}

// Left and right cell margins of 108 twips, single borders of 10 twips on all six sides.
template <class TProperties>
void FormatSimpleStyle(const TdxCustomDocumentModel& AModel, TProperties& AProperties, int32_t AMarginsMask) {
  SetMargin(AProperties.CellMargins().Left(), Twips(AModel, 108));
  SetMargin(AProperties.CellMargins().Right(), Twips(AModel, 108));
  for (int32_t side = 0; side <= static_cast<int32_t>(TdxTableBorderSide::InsideVertical); ++side) {
    TdxBorderBase& border = AProperties.Borders().Border(static_cast<TdxTableBorderSide>(side));
    border.SetStyle(TdxBorderLineStyle::Single);
    border.SetWidth(Twips(AModel, 10));
  }
  SetUseBits(AProperties, AMarginsMask);
}

// The built-in styles come without undo items.
template <class F>
void WithoutHistory(TdxCustomDocumentModel& AModel, F&& AAction) {
  TdxDocumentHistory* history = AModel.History();
  if (history) history->DisableHistory();
  TryFinally(AAction, [&] {
    if (history) history->EnableHistory();
  });
}

template <class TStyle, class TCollection>
int32_t CopyStyle(const TStyle& AStyle, TCollection& ATargetStyles, TdxCustomDocumentModel& ATargetModel) {
  const int32_t existing = ATargetStyles.GetStyleIndexByName(AStyle.StyleName());
  if (existing >= 0) return existing;
  auto copy = std::make_unique<TStyle>(&ATargetModel);
  copy->CopyProperties(AStyle);
  copy->SetStyleNameCore(AStyle.StyleName());
  if (const TStyle* parent = AStyle.Parent())
    copy->SetParentStyleCore(ATargetStyles.GetItem(const_cast<TStyle*>(parent)->Copy(ATargetModel)));
  return ATargetStyles.AddNewStyle(std::move(copy));
}

IdxTableStylesContainer& TableStylesOf(TdxCustomDocumentModel& AModel) {
  return dynamic_cast<IdxTableStylesContainer&>(AModel);
}

}  // namespace

// ---- conditional part ----

TdxTableConditionalStyle::TdxTableConditionalStyle(TdxTableStyle& AOwner, TdxConditionalType AConditionType)
    : FConditionType(AConditionType), FOwner(&AOwner) {}

TdxTableConditionalStyle::~TdxTableConditionalStyle() = default;

TdxCustomPieceTable* TdxTableConditionalStyle::GetPieceTable() const { return FOwner->GetPieceTable(); }

TdxTableProperties& TdxTableConditionalStyle::TableProperties() {
  return IsWholeTable() ? FOwner->TableProperties() : LazyCreate(FTableProperties, GetPieceTable());
}

TdxTableRowProperties& TdxTableConditionalStyle::TableRowProperties() {
  return LazyCreate(FTableRowProperties, GetPieceTable());
}

TdxTableCellProperties& TdxTableConditionalStyle::TableCellProperties() {
  return IsWholeTable() ? FOwner->TableCellProperties() : LazyCreate(FTableCellProperties, GetPieceTable(), *this);
}

TdxParagraphProperties& TdxTableConditionalStyle::ParagraphProperties() {
  if (IsWholeTable()) return FOwner->ParagraphProperties();
  return LazyCreate(FParagraphProperties, static_cast<IdxParagraphPropertiesContainer&>(*this));
}

TdxCharacterProperties& TdxTableConditionalStyle::CharacterProperties() {
  if (IsWholeTable()) return FOwner->CharacterProperties();
  return LazyCreate(FCharacterProperties, static_cast<IdxCharacterPropertiesContainer&>(*this));
}

bool TdxTableConditionalStyle::HasTableProperties() const {
  return IsWholeTable() ? FOwner->HasTableProperties() : FTableProperties != nullptr;
}

bool TdxTableConditionalStyle::HasTableCellProperties() const {
  return IsWholeTable() ? FOwner->HasTableCellProperties() : FTableCellProperties != nullptr;
}

void TdxTableConditionalStyle::CopyFrom(TdxTableConditionalStyle& APart) {
  if (APart.HasTableProperties()) TableProperties().CopyFrom(APart.TableProperties());
  if (APart.HasTableRowProperties()) TableRowProperties().CopyFrom(APart.TableRowProperties());
  if (APart.HasTableCellProperties()) TableCellProperties().CopyFrom(APart.TableCellProperties());
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateParagraphPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), ParagraphProperties());
}

void TdxTableConditionalStyle::OnParagraphPropertiesChanged() { FOwner->NotifyStyleChanged(); }

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableConditionalStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), CharacterProperties());
}

void TdxTableConditionalStyle::OnCharacterPropertiesChanged() { FOwner->NotifyStyleChanged(); }

// ---- set of parts ----

void TdxTableConditionalStyleProperties::AddStyle(std::unique_ptr<TdxTableConditionalStyle> APart) {
  const T type = APart->ConditionType();
  FItems[Slot(type)] = std::move(APart);
  const bool columnBand = type == T::EvenColumnBanding || type == T::OddColumnBanding;
  const bool rowBand = type == T::EvenRowBanding || type == T::OddRowBanding;
  TdxTableProperties& properties = FOwner->TableProperties();
  if (columnBand && !properties.GetUse(TdxTablePropertiesOptions::MaskUseTableStyleColBandSize))
    properties.SetTableStyleColBandSize(1);
  if (rowBand && !properties.GetUse(TdxTablePropertiesOptions::MaskUseTableStyleRowBandSize))
    properties.SetTableStyleRowBandSize(1);
  if (TdxCustomPieceTable* active = FOwner->DocumentModel()->GetActivePieceTableCore();
      active && dynamic_cast<TdxTablesStory*>(active))
    TdxTableConditionalFormattingController::ResetTablesCachedProperties(*active);
}

TdxTableConditionalStyle& TdxTableConditionalStyleProperties::GetStyleSafe(TdxConditionalType AType) {
  auto& item = FItems[Slot(AType)];
  if (!item) item = std::make_unique<TdxTableConditionalStyle>(*FOwner, AType);
  return *item;
}

bool TdxTableConditionalStyleProperties::HasNonNullStyle() const {
  for (const auto& item : FItems)
    if (item) return true;
  return false;
}

void TdxTableConditionalStyleProperties::CopyFrom(const TdxTableConditionalStyleProperties& AOther) {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (!AOther.FItems[i]) {
      FItems[i].reset();
      continue;
    }
    GetStyleSafe(static_cast<T>(i)).CopyFrom(*AOther.FItems[i]);
  }
}

// ---- table style ----

TdxTableStyle::TdxTableStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                             TdxTableStyle* AParent)
    : TdxParagraphPropertiesBasedStyle(ADocumentModel, AStyleName, AParent),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(static_cast<IdxCharacterPropertiesContainer&>(*this))) {
  AnswerWholeStory(*FCharacterProperties);
}

// The parts go first.
TdxTableStyle::~TdxTableStyle() { FConditionalStyle.reset(); }

TdxTableProperties& TdxTableStyle::TableProperties() { return LazyCreate(FTableProperties, GetPieceTable()); }
TdxTableRowProperties& TdxTableStyle::TableRowProperties() { return LazyCreate(FTableRowProperties, GetPieceTable()); }

TdxTableCellProperties& TdxTableStyle::TableCellProperties() {
  std::lock_guard lock(FLock);
  return LazyCreate(FTableCellProperties, GetPieceTable(), static_cast<IdxCellPropertiesOwner&>(*this));
}

TdxTableConditionalStyleProperties& TdxTableStyle::ConditionalStyleProperties() {
  if (!FConditionalStyle) FConditionalStyle = std::make_unique<TdxTableConditionalStyleProperties>(*this);
  return *FConditionalStyle;
}

// The style's part of the type when it passes the test, else the nearest ancestor's.
TdxTableConditionalStyle* TdxTableStyle::FindPart(TdxConditionalType AType,
                                                  const std::function<bool(TdxTableConditionalStyle&)>& ATest) {
  for (TdxTableStyle* style = this; style; style = style->Parent()) {
    TdxTableConditionalStyle* part = style->ConditionalStyleProperties().GetItem(AType);
    if (part && ATest(*part)) return part;
  }
  return nullptr;
}

template <class TProperties, class TGet>
TProperties* TdxTableStyle::Lookup(int32_t AMask, TdxConditionalRowType ARowType,
                                   TdxConditionalColumnType AColumnType, TGet AGet) {
  CheckNotDeletedStyle(*this);
  if (FConditionalStyle) {
    const auto sets = [&](TdxTableConditionalStyle& APart) {
      TProperties* properties = AGet(APart);
      return properties && properties->GetUse(AMask);
    };
    for (const T type : Candidates(ARowType, AColumnType))
      if (TdxTableConditionalStyle* part = FindPart(type, sets)) return AGet(*part);
  }
  return nullptr;
}

TdxTableCellProperties* TdxTableStyle::GetTableCellProperties(int32_t AMask, TdxConditionalRowType ARowType,
                                                              TdxConditionalColumnType AColumnType) {
  auto get = [](TdxTableConditionalStyle& APart) {
    return APart.HasTableCellProperties() ? &APart.TableCellProperties() : nullptr;
  };
  if (auto* found = Lookup<TdxTableCellProperties>(AMask, ARowType, AColumnType, get)) return found;
  if (FTableCellProperties && FTableCellProperties->GetUse(AMask)) return FTableCellProperties.get();
  return Parent() ? Parent()->GetTableCellProperties(AMask, ARowType, AColumnType) : nullptr;
}

TdxTableRowProperties* TdxTableStyle::GetTableRowProperties(int32_t AMask, TdxConditionalRowType ARowType) {
  auto get = [](TdxTableConditionalStyle& APart) {
    return APart.HasTableRowProperties() ? &APart.TableRowProperties() : nullptr;
  };
  if (auto* found = Lookup<TdxTableRowProperties>(AMask, ARowType, C::Normal, get)) return found;
  if (FTableRowProperties && FTableRowProperties->GetUse(AMask)) return FTableRowProperties.get();
  return Parent() ? Parent()->GetTableRowProperties(AMask, ARowType) : nullptr;
}

TdxConditionalPropertiesMask TdxTableStyle::GetConditionalPropertiesMask(TdxConditionalRowType ARowType,
                                                                          TdxConditionalColumnType AColumnType) const {
  TdxConditionalPropertiesMask result = 0;
  if (!FConditionalStyle) return result;
  for (const T type : Candidates(ARowType, AColumnType))
    if (FConditionalStyle->ContainsStyle(type)) result |= static_cast<TdxConditionalPropertiesMask>(1u << static_cast<unsigned>(type));
  return result;
}

bool TdxTableStyle::HasRowStyle(TdxConditionalRowType ARowType) const {
  if (FConditionalStyle && (ARowType == R::FirstRow || ARowType == R::LastRow)) {
    const bool first = ARowType == R::FirstRow;
    for (const T type : first ? std::vector<T>{T::FirstRow, T::TopLeftCell, T::TopRightCell}
                              : std::vector<T>{T::LastRow, T::BottomLeftCell, T::BottomRightCell})
      if (FConditionalStyle->ContainsStyle(type)) return true;
  }
  return Parent() && Parent()->HasRowStyle(ARowType);
}

bool TdxTableStyle::HasColumnStyle(TdxConditionalColumnType AColumnType) const {
  if (FConditionalStyle && (AColumnType == C::FirstColumn || AColumnType == C::LastColumn)) {
    const bool first = AColumnType == C::FirstColumn;
    for (const T type : first ? std::vector<T>{T::FirstColumn, T::TopLeftCell, T::BottomLeftCell}
                              : std::vector<T>{T::LastColumn, T::TopRightCell, T::BottomRightCell})
      if (FConditionalStyle->ContainsStyle(type)) return true;
  }
  return Parent() && Parent()->HasColumnStyle(AColumnType);
}

void TdxTableStyle::MergePropertiesWithParent() {
  TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent();
  TdxTableStyle& parent = *Parent();
  if (parent.HasTableProperties()) TableProperties().Merge(parent.TableProperties());
  if (parent.HasTableRowProperties()) TableRowProperties().Merge(parent.TableRowProperties());
  if (parent.HasTableCellProperties()) TableCellProperties().Merge(parent.TableCellProperties());
  FCharacterProperties->Merge(parent.CharacterProperties());
}

void TdxTableStyle::CopyProperties(const TdxStyleBase& ASource) {
  TdxParagraphPropertiesBasedStyle::CopyProperties(ASource);
  auto& source = const_cast<TdxTableStyle&>(static_cast<const TdxTableStyle&>(ASource));
  TdxTableConditionalFormattingController::ResetTablesCachedProperties(*DocumentModel());
  if (source.HasTableProperties()) TableProperties().CopyFrom(source.TableProperties());
  if (source.HasTableRowProperties()) TableRowProperties().CopyFrom(source.TableRowProperties());
  if (source.HasTableCellProperties()) TableCellProperties().CopyFrom(source.TableCellProperties());
  if (source.FConditionalStyle) ConditionalStyleProperties().CopyFrom(*source.FConditionalStyle);
}

int32_t TdxTableStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  return CopyStyle(*this, *TableStylesOf(ATargetModel).GetTableStyles(), ATargetModel);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxTableStyle::OnCharacterPropertiesChanged() {
  DocumentModel()->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

// ---- table-cell style ----

TdxTableCellStyle::TdxTableCellStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                     TdxTableCellStyle* AParent)
    : TdxParagraphPropertiesBasedStyle(ADocumentModel, AStyleName, AParent),
      FCharacterProperties(std::make_unique<TdxCharacterProperties>(static_cast<IdxCharacterPropertiesContainer&>(*this))) {
  AnswerWholeStory(*FCharacterProperties);
}

TdxTableCellStyle::~TdxTableCellStyle() = default;

TdxTableCellProperties& TdxTableCellStyle::TableCellProperties() {
  return LazyCreate(FTableCellProperties, GetPieceTable(), static_cast<IdxCellPropertiesOwner&>(*this));
}

TdxTableCellProperties* TdxTableCellStyle::GetTableCellProperties(int32_t AMask) {
  CheckNotDeletedStyle(*this);
  if (FTableCellProperties && FTableCellProperties->GetUse(AMask)) return FTableCellProperties.get();
  return Parent() ? Parent()->GetTableCellProperties(AMask) : nullptr;
}

void TdxTableCellStyle::MergePropertiesWithParent() {
  TdxParagraphPropertiesBasedStyle::MergePropertiesWithParent();
  TdxTableCellStyle& parent = *Parent();
  if (parent.HasTableCellProperties()) TableCellProperties().Merge(parent.TableCellProperties());
  FCharacterProperties->Merge(parent.CharacterProperties());
}

void TdxTableCellStyle::CopyProperties(const TdxStyleBase& ASource) {
  TdxParagraphPropertiesBasedStyle::CopyProperties(ASource);
  auto& source = const_cast<TdxTableCellStyle&>(static_cast<const TdxTableCellStyle&>(ASource));
  if (source.HasTableCellProperties()) TableCellProperties().CopyFrom(source.TableCellProperties());
}

int32_t TdxTableCellStyle::Copy(TdxCustomDocumentModel& ATargetModel) {
  return CopyStyle(*this, *TableStylesOf(ATargetModel).GetTableCellStyles(), ATargetModel);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableCellStyle::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTableCellStyle::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(GetPieceTable(), *FCharacterProperties);
}

void TdxTableCellStyle::OnCharacterPropertiesChanged() {
  DocumentModel()->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::Character);
}

// ---- collections ----

TdxTableStyleCollection::TdxTableStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault)
    : TdxStyleCollectionT(ADocumentModel) {
  WithoutHistory(*ADocumentModel, [&] {
    auto normal = std::make_unique<TdxTableStyle>(ADocumentModel, DefaultTableStyleName);
    if (AChangeDefault) {
      TdxCellMargins& margins = normal->TableProperties().CellMargins();
      SetMargin(margins.Left(), Twips(*ADocumentModel, 108));
      SetMargin(margins.Top(), 0);
      SetMargin(margins.Right(), Twips(*ADocumentModel, 108));
      SetMargin(margins.Bottom(), 0);
    }
    auto simple = std::make_unique<TdxTableStyle>(ADocumentModel, TableSimpleStyleName, normal.get());
    FormatSimpleStyle(*ADocumentModel, simple->TableProperties(),
                      TdxTablePropertiesOptions::MaskUseTopMargin | TdxTablePropertiesOptions::MaskUseBottomMargin);
    AppendItem(std::move(normal));
    AppendItem(std::move(simple));
  });
}

int32_t TdxTableStyleCollection::GetTableSimpleStyle() const {
  const int32_t index = GetStyleIndexByName(TableSimpleStyleName);
  return index >= 0 && !GetItem(index)->Deleted() ? index : -1;
}

void TdxTableStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) {
  auto* story = dynamic_cast<TdxTablesStory*>(&APieceTable);
  if (!story) return;
  const int32_t index = IndexOf(&AStyle);
  story->GetTables().ForEach([index](TdxTable& ATable) {
    if (ATable.StyleIndex() == index) ATable.SetStyleIndex(DefaultItemIndex());
  });
}

TdxTableCellStyleCollection::TdxTableCellStyleCollection(TdxCustomDocumentModel* ADocumentModel, bool AChangeDefault)
    : TdxStyleCollectionT(ADocumentModel) {
  WithoutHistory(*ADocumentModel, [&] {
    auto normal = std::make_unique<TdxTableCellStyle>(ADocumentModel, DefaultTableCellStyleName);
    if (AChangeDefault) normal->TableCellProperties();
    auto simple = std::make_unique<TdxTableCellStyle>(ADocumentModel, TableCellSimpleStyleName, normal.get());
    FormatSimpleStyle(*ADocumentModel, simple->TableCellProperties(),
                      TdxTableCellPropertiesOptions::MaskUseTopMargin |
                          TdxTableCellPropertiesOptions::MaskUseBottomMargin);
    AppendItem(std::move(normal));
    AppendItem(std::move(simple));
  });
}

void TdxTableCellStyleCollection::NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable,
                                                                TdxStyleBase& AStyle) {
  auto* story = dynamic_cast<TdxTablesStory*>(&APieceTable);
  if (!story) return;
  const int32_t index = IndexOf(&AStyle);
  story->GetTables().ForEach([index](TdxTable& ATable) {
    ATable.ForEachCell([index](TdxTableCell& ACell) {
      if (ACell.StyleIndex() == index) ACell.SetStyleIndex(DefaultItemIndex());
    });
  });
}
