#include "dialogs/zaDiveDizu.Dialogs.TableOptions.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <array>

namespace {

using TMarginGetter = TdxMarginUnitBase& (TdxTableRow::*)() const;
using TTableMargin = TdxMarginUnitBase& (TdxCellMargins::*)() const;

// One side: the row's margin after its exceptions, the margins' accessor and the use bit.
struct TMarginSide {
  TMarginGetter RowMargin;
  TTableMargin Margin;
  int32_t UseMask;
};

constexpr std::array<TMarginSide, 4> GSides{{
    {&TdxTableRow::GetLeftCellMarginConsiderExceptions, &TdxCellMargins::Left,
     TdxTablePropertiesOptions::MaskUseLeftMargin},
    {&TdxTableRow::GetRightCellMarginConsiderExceptions, &TdxCellMargins::Right,
     TdxTablePropertiesOptions::MaskUseRightMargin},
    {&TdxTableRow::GetTopCellMarginConsiderExceptions, &TdxCellMargins::Top,
     TdxTablePropertiesOptions::MaskUseTopMargin},
    {&TdxTableRow::GetBottomCellMarginConsiderExceptions, &TdxCellMargins::Bottom,
     TdxTablePropertiesOptions::MaskUseBottomMargin},
}};

void CopyWidth(TdxWidthUnit& ATarget, const TdxWidthUnitInfo& AValue) {
  if (!ATarget.GetInfo().Equals(AValue)) ATarget.CopyFrom(AValue);
}

template <class F>
void ForEachRow(const TdxTable& ATable, F&& AAction) {
  for (int32_t i = 0; i < ATable.Rows().Count(); ++i) AAction(*ATable.Rows().GetItem(i));
}

}  // namespace

TdxCellMargin::TdxCellMargin(const TdxMarginUnitBase& AMargin) : FType(AMargin.GetType()), FValue(AMargin.GetValue()) {}

void TdxCellMargin::CheckIdenticalMargins(const TdxMarginUnitBase& AOther) {
  FIdentical = FIdentical && AOther.GetType() == FType && AOther.GetValue() == FValue;
}

TdxNullableValue<int32_t> TdxCellMargin::ToNullable() const {
  return FIdentical ? TdxNullableValue<int32_t>(FValue) : std::nullopt;
}

TdxTableOptionsFormController::TdxTableOptionsFormController(const TdxTableOptionsFormControllerParameters& AParameters)
    : FSourceTable(AParameters.Values) {
  InitializeController();
}

void TdxTableOptionsFormController::InitializeController() {
  InitializeMargins();
  const TdxNullableValue<int32_t> spacing = GetCellSpacing();
  if (spacing) CellSpacing = *spacing * 2;
  // A mixed spacing counts as one that is not 0.
  AllowCellSpacing = CellSpacing != 0;
  ResizeToFitContent = FSourceTable->GetTableLayout() == TzaDiveDizuTableLayoutType::Autofit;
}

void TdxTableOptionsFormController::InitializeMargins() {
  std::array<TdxNullableValue<int32_t>*, 4> fields{&LeftMargin, &RightMargin, &TopMargin, &BottomMargin};
  const TdxTableRow& first = *FSourceTable->GetFirstRow();
  for (size_t side = 0; side < GSides.size(); ++side) {
    TdxCellMargin margin((first.*GSides[side].RowMargin)());
    ForEachRow(*FSourceTable, [&](const TdxTableRow& ARow) { margin.CheckIdenticalMargins((ARow.*GSides[side].RowMargin)()); });
    *fields[side] = margin.ToNullable();
  }
}

TdxNullableValue<int32_t> TdxTableOptionsFormController::GetCellSpacing() const {
  const TdxCellSpacing& first = FSourceTable->GetFirstRow()->GetCellSpacing();
  bool identical = true;
  ForEachRow(*FSourceTable, [&](const TdxTableRow& ARow) {
    const TdxCellSpacing& spacing = ARow.GetCellSpacing();
    identical = identical && spacing.GetType() == first.GetType() && spacing.GetValue() == first.GetValue();
  });
  if (!identical) return std::nullopt;
  return first.GetType() == TdxWidthUnitType::ModelUnits ? first.GetValue() : 0;
}

void TdxTableOptionsFormController::ApplyChanges() {
  TdxCustomDocumentModel& model = *FSourceTable->GetDocumentModel();
  model.BeginUpdate();
  TryFinally(
      [&] {
        ApplyMargins();
        const TzaDiveDizuTableLayoutType layout =
            ResizeToFitContent == true ? TzaDiveDizuTableLayoutType::Autofit : TzaDiveDizuTableLayoutType::Fixed;
        if (FSourceTable->Properties().GetTableLayout() != layout) FSourceTable->Properties().InnerSetTableLayout(layout);
        ApplyCellSpacing();
      },
      [&] { model.EndUpdate(); });
}

void TdxTableOptionsFormController::ApplyMargins() {
  const std::array<const TdxNullableValue<int32_t>*, 4> fields{&LeftMargin, &RightMargin, &TopMargin, &BottomMargin};
  TdxCellMargins& margins = FSourceTable->Properties().CellMargins();
  for (size_t side = 0; side < GSides.size(); ++side)
    if (*fields[side]) CopyWidth((margins.*GSides[side].Margin)(), {TdxWidthUnitType::ModelUnits, **fields[side]});
  ResetPropertiesException();
}

// Rows that carry their own margin on a side the user set follow the table again.
void TdxTableOptionsFormController::ResetPropertiesException() {
  const std::array<const TdxNullableValue<int32_t>*, 4> fields{&LeftMargin, &RightMargin, &TopMargin, &BottomMargin};
  const TdxCellMargins& defaults =
      FSourceTable->GetDefaultTablePropertiesContainer().GetDefaultTableProperties().CellMargins();
  ForEachRow(*FSourceTable, [&](const TdxTableRow& ARow) {
    TdxTableProperties& exception = ARow.TablePropertiesException();
    for (size_t side = 0; side < GSides.size(); ++side) {
      if (!*fields[side] || !exception.GetUse(GSides[side].UseMask)) continue;
      CopyWidth((exception.CellMargins().*GSides[side].Margin)(), (defaults.*GSides[side].Margin)().GetInfo());
      exception.ResetUse(GSides[side].UseMask);
    }
  });
}

void TdxTableOptionsFormController::ApplyCellSpacing() {
  if (!CellSpacing) return;
  if (AllowCellSpacing == true && *CellSpacing != 0)
    ApplyCellSpacingCore();
  else
    ResetCellSpacing();
}

void TdxTableOptionsFormController::ApplyCellSpacingCore() {
  const TdxWidthUnitInfo spacing(TdxWidthUnitType::ModelUnits, *CellSpacing / 2);
  CopyWidth(FSourceTable->Properties().CellSpacing(), spacing);
  ForEachRow(*FSourceTable, [&](const TdxTableRow& ARow) { CopyWidth(ARow.Properties().CellSpacing(), spacing); });
}

void TdxTableOptionsFormController::ResetCellSpacing() {
  const TdxWidthUnitInfo defaults =
      FSourceTable->GetDefaultTablePropertiesContainer().GetDefaultTableProperties().CellSpacing().GetInfo();
  TdxTableProperties& properties = FSourceTable->Properties();
  CopyWidth(properties.CellSpacing(), defaults);
  properties.ResetUse(TdxTablePropertiesOptions::MaskUseCellSpacing);
  ForEachRow(*FSourceTable, [&](const TdxTableRow& ARow) {
    TdxTableRowProperties& row = ARow.Properties();
    if (!row.GetUse(TdxTableRowPropertiesOptions::MaskUseCellSpacing)) return;
    CopyWidth(row.CellSpacing(), defaults);
    row.ResetUse(TdxTableRowPropertiesOptions::MaskUseCellSpacing);
  });
}
