/*
 * Supplies what differs between the width and the row height helper: the combo box entries, the
 * type shown when none is chosen, and what a user's change of type does. Locking and the widget
 * refresh come from the base template.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesHelpers.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Strs.h"

#include <array>
#include <utility>

namespace {

using U = TzaDiveDizuDocumentUnit;

// The name of a user-interface unit in the unit combo boxes; empty for any other unit.
TdxString UnitCaption(U AUnit) {
  // Holds pointers to the resource strings rather than their texts, so each call looks the caption
  // up afresh.
  static const std::array<std::pair<U, const TdxResourceString*>, 4> captions{{
      {U::Inch, &szaDiveDizuCaptionUnitInches},
      {U::Millimeter, &szaDiveDizuCaptionUnitMillimeters},
      {U::Centimeter, &szaDiveDizuCaptionUnitCentimeters},
      {U::Point, &szaDiveDizuCaptionUnitPoints},
  }};
  for (const auto& [unit, caption] : captions)
    if (unit == AUnit) return GetResString(*caption);
  return {};
}

}  // namespace

// ---- the width helper ----

void TdxTableSizeHelper::PopulateComboBox() {
  AddItem(GetResString(szaDiveDizuCaptionUnitPercent), TdxWidthUnitType::FiftiethsOfPercent);
  AddItem(UnitCaption(FUnitType), TdxWidthUnitType::ModelUnits);
}

// With no type chosen the editor keeps its present unit and limits.
void TdxTableSizeHelper::RefreshMeasurementUnit() {
  const TdxNullableValue<TdxWidthUnitType> type = WidthType();
  if (!type) return;
  if (*type == TdxWidthUnitType::FiftiethsOfPercent)
    SetPercentEditor(FMaxPercentValue);
  else
    SetMeasurementEditor();
}

// A null type, like any type other than percent, is shown as model units. The percent flag is set
// before UpdateControlCore, because the OnSetValueToEditor callback run from there may ask for it.
void TdxTableSizeHelper::UpdateControl() {
  const TdxWidthUnitType unit = WidthType() == TdxWidthUnitType::FiftiethsOfPercent
                                    ? TdxWidthUnitType::FiftiethsOfPercent
                                    : TdxWidthUnitType::ModelUnits;
  FIsValueInPercent = unit == TdxWidthUnitType::FiftiethsOfPercent;
  UpdateControlCore(unit);
}

// The shown width is converted into the newly chosen kind of unit.
void TdxTableSizeHelper::ComboBoxValueChange() {
  if (IsLocked()) return;
  // The combo box already gives the new type, while the number and FIsValueInPercent still belong
  // to the old one when the conversion runs. ForceDeferredUpdate must follow BeginUpdate, which
  // clears the flag. Without it a result equal to the old number, such as null for null, would
  // leave the controls unrefreshed.
  BeginUpdate();
  RefreshMeasurementUnit();
  SetWidth(FCalculateValue(Width(), WidthType()));
  ForceDeferredUpdate();
  EndUpdate();
}

// ---- the row height helper ----

void TdxTableRowHeightHelper::PopulateComboBox() {
  AddItem(GetResString(szaDiveDizuTablePropertiesHeightTypeExact), TdxHeightUnitType::Exact);
  AddItem(GetResString(szaDiveDizuTablePropertiesHeightTypeMinimum), TdxHeightUnitType::Minimum);
}

void TdxTableRowHeightHelper::UpdateControl() {
  UpdateControlCore(ValueType() == TdxHeightUnitType::Exact ? TdxHeightUnitType::Exact : TdxHeightUnitType::Minimum);
}

// The number means the same under both height types, so nothing is converted and the change is
// only reported.
void TdxTableRowHeightHelper::ComboBoxValueChange() {
  if (IsLocked()) return;
  DoPropertiesChanged();
}
