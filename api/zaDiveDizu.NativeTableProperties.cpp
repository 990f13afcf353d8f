/*
 * Carries reads and writes of table and cell formatting from the public API to model properties
 * objects. A getter first tests the use flag of its property and gives an empty optional when the
 * flag is off, so callers can tell "not set here" from a real value. A setter given a value writes
 * it to the model object; given an empty optional it goes through the masked Reset, which
 * translates the API option to the model's mask. Lengths and border thicknesses pass through the
 * document's unit conversion on the way in and out.
 */
#include "api/zaDiveDizu.NativeTableProperties.h"

#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeSubDocument.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <cmath>

namespace {

using TableMask = TdxTablePropertiesOptions;
using CellMask = TdxTableCellPropertiesOptions;

// TValue appears only in the return type, so the compiler cannot deduce it; callers therefore name
// both TProperties and TValue.
template <class TProperties, class TValue, class TGetter>
std::optional<TValue> ReadIfUsed(const TProperties& AProperties, int32_t AMask, TGetter AGetter) {
  // A value the model object may hold while its flag is off is not reported, so the getter must
  // not run before this test.
  if (!AProperties.GetUse(AMask)) return std::nullopt;
  return AGetter(AProperties);
}

// Takes the flag already read, because the flag belongs to the properties object while the number
// lies in one of its sub-objects.
std::optional<float> ReadLength(const TdxNativeSubDocument& ADocument, bool AUsed, const TdxWidthUnit& AUnit) {
  if (!AUsed) return std::nullopt;
  return ADocument.ModelUnitsToUnits(AUnit.GetValue());
}

// Both writes are needed: with the number alone, a margin of another kind would keep that kind and
// the converted length would be read under it.
void WritePadding(const TdxNativeSubDocument& ADocument, TdxWidthUnit& AMargin, float AValue) {
  AMargin.SetValue(ADocument.UnitsToModelUnits(AValue));
  AMargin.SetType(TdxWidthUnitType::ModelUnits);
}

// Raises before the model is touched; both Reset overloads of the default table properties end
// here.
[[noreturn]] void ThrowCantResetDefaults() {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionCantResetDefaultProperties));
}

}  // namespace

// ---- borders ----

float TdxNativeBorderBase::GetLineThickness() const {
  // The width is a whole number of model units; going through float lets the result be a fraction
  // of a point.
  return FDocument->ModelUnitsToPointsF(static_cast<float>(GetLineThicknessCore()));
}

// Rounds instead of truncating: 7.9 model units are stored as 8, where a plain cast would give 7.
// With the default rounding mode halves go to the even number, so 8.5 also gives 8. A thickness
// read back can thus differ a little from the one written.
void TdxNativeBorderBase::SetLineThickness(float AValue) {
  SetLineThicknessCore(static_cast<int32_t>(std::nearbyint(FDocument->PointsToModelUnitsF(AValue))));
}

// ---- table properties ----

#define ZADIVEDIZU_TABLE_PADDING(AName, AMargin, AMask, AOption)                                          \
  std::optional<float> TdxNativeTablePropertiesBase::Get##AName() const {                                \
    return ReadLength(Document(), GetProperties().GetUse(TableMask::AMask),                              \
                      GetProperties().CellMargins().AMargin());                                          \
  }                                                                                                      \
  void TdxNativeTablePropertiesBase::Set##AName(const std::optional<float>& AValue) {                    \
    if (!AValue) return Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::AOption}); \
    WritePadding(Document(), GetProperties().CellMargins().AMargin(), *AValue);                          \
  }
// Each use makes a getter and setter pair, and its four arguments must name the same side. This
// one reads Bottom() under MaskUseBottomMargin, and an empty value resets UseBottomPadding.
ZADIVEDIZU_TABLE_PADDING(BottomPadding, Bottom, MaskUseBottomMargin, UseBottomPadding)
ZADIVEDIZU_TABLE_PADDING(LeftPadding, Left, MaskUseLeftMargin, UseLeftPadding)
ZADIVEDIZU_TABLE_PADDING(RightPadding, Right, MaskUseRightMargin, UseRightPadding)
ZADIVEDIZU_TABLE_PADDING(TopPadding, Top, MaskUseTopMargin, UseTopPadding)
#undef ZADIVEDIZU_TABLE_PADDING

std::optional<TzaDiveDizuTableRowAlignment> TdxNativeTablePropertiesBase::GetTableAlignment() const {
  return ReadIfUsed<TdxTableProperties, TzaDiveDizuTableRowAlignment>(
      GetProperties(), TableMask::MaskUseTableAlignment, [](const TdxTableProperties& AP) { return AP.GetTableAlignment(); });
}

std::optional<TdxAlphaColor> TdxNativeTablePropertiesBase::GetTableBackgroundColor() const {
  return ReadIfUsed<TdxTableProperties, TdxAlphaColor>(
      GetProperties(), TableMask::MaskUseBackgroundColor, [](const TdxTableProperties& AP) { return AP.GetBackgroundColor(); });
}

// The creation has to wait for a call: CreateTableBorders is pure virtual here, so the constructor
// of this class could not reach the subclass's version.
TdxApiRef<IzaDiveDizuTableBorders> TdxNativeTablePropertiesBase::GetTableBorders() {
  if (!FTableBorders) FTableBorders = CreateTableBorders();
  return FTableBorders;
}

std::optional<float> TdxNativeTablePropertiesBase::GetTableCellSpacing() const {
  return ReadLength(Document(), GetProperties().GetUse(TableMask::MaskUseCellSpacing), GetProperties().CellSpacing());
}

std::optional<TzaDiveDizuTableLayoutType> TdxNativeTablePropertiesBase::GetTableLayout() const {
  return ReadIfUsed<TdxTableProperties, TzaDiveDizuTableLayoutType>(
      GetProperties(), TableMask::MaskUseTableLayout, [](const TdxTableProperties& AP) { return AP.GetTableLayout(); });
}

// An empty value resets this one property and leaves the others alone, since the mask holds a
// single option. The other setters with an empty case follow the same pattern.
void TdxNativeTablePropertiesBase::SetTableAlignment(const std::optional<TzaDiveDizuTableRowAlignment>& AValue) {
  if (!AValue) return Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::UseTableAlignment});
  GetProperties().SetTableAlignment(*AValue);
}

void TdxNativeTablePropertiesBase::SetTableBackgroundColor(const std::optional<TdxAlphaColor>& AValue) {
  if (!AValue) return Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::UseBackgroundColor});
  GetProperties().SetBackgroundColor(*AValue);
}

void TdxNativeTablePropertiesBase::SetTableCellSpacing(const std::optional<float>& AValue) {
  if (!AValue) return Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::UseCellSpacing});
  GetProperties().CellSpacing().SetValue(Document().UnitsToModelUnits(*AValue));
}

void TdxNativeTablePropertiesBase::SetTableLayout(const std::optional<TzaDiveDizuTableLayoutType>& AValue) {
  if (!AValue) return Reset(TzaDiveDizuUsedTableFormattingOptions{TzaDiveDizuUsedTableFormattingOption::UseTableLayout});
  GetProperties().InnerSetTableLayout(*AValue);
}

// API options have a numbering of their own, so the set is translated before the model sees it.
// The call from the setters is virtual, which lets a subclass change what writing an empty value
// does.
void TdxNativeTablePropertiesBase::Reset(const TzaDiveDizuUsedTableFormattingOptions& AMask) {
  GetProperties().ResetUse(TdxNativeProperties::ApiMaskToModelMask(AMask));
}

// The borders object points at the borders of the same model properties, so a border written
// through it changes the object this wrapper shows.
TdxApiRef<IzaDiveDizuTableBorders> TdxNativeStyleTableProperties::CreateTableBorders() {
  return MakeApiRef<IzaDiveDizuTableBorders>(new TdxNativeStyleTableBorders(Document(), GetProperties().Borders()));
}

void TdxNativeDefaultTableProperties::Reset() { ThrowCantResetDefaults(); }

// The inherited setters land here when given an empty value: SetTableLayout(std::nullopt) on
// default properties raises and leaves the model as it was.
void TdxNativeDefaultTableProperties::Reset(const TzaDiveDizuUsedTableFormattingOptions&) { ThrowCantResetDefaults(); }

// ---- cell properties ----

#define ZADIVEDIZU_CELL_PADDING(AName, AMargin, AMask, AOption)                                               \
  std::optional<float> TdxNativeTableCellPropertiesBase::Get##AName() const {                                \
    return ReadLength(Document(), GetProperties().GetUse(CellMask::AMask), GetProperties().CellMargins().AMargin()); \
  }                                                                                                          \
  void TdxNativeTableCellPropertiesBase::Set##AName(const std::optional<float>& AValue) {                    \
    if (!AValue)                                                                                             \
      return Reset(TzaDiveDizuUsedTableCellFormattingOptions{TzaDiveDizuUsedTableCellFormattingOption::AOption}); \
    WritePadding(Document(), GetProperties().CellMargins().AMargin(), *AValue);                              \
  }
// The options come from the cell enum, whose numbers differ from the table's: UseBottomPadding is
// 5 here and 3 there. The two option types cannot be swapped.
ZADIVEDIZU_CELL_PADDING(CellBottomPadding, Bottom, MaskUseBottomMargin, UseBottomPadding)
ZADIVEDIZU_CELL_PADDING(CellLeftPadding, Left, MaskUseLeftMargin, UseLeftPadding)
ZADIVEDIZU_CELL_PADDING(CellRightPadding, Right, MaskUseRightMargin, UseRightPadding)
ZADIVEDIZU_CELL_PADDING(CellTopPadding, Top, MaskUseTopMargin, UseTopPadding)
#undef ZADIVEDIZU_CELL_PADDING

std::optional<TdxAlphaColor> TdxNativeTableCellPropertiesBase::GetCellBackgroundColor() const {
  return ReadIfUsed<TdxTableCellProperties, TdxAlphaColor>(GetProperties(), CellMask::MaskUseBackgroundColor,
                                                           [](const TdxTableCellProperties& AP) { return AP.GetBackgroundColor(); });
}

// Three outcomes: empty when not set here, false when wrapping is explicitly kept, true when it is
// turned off.
std::optional<bool> TdxNativeTableCellPropertiesBase::GetNoWrap() const {
  return ReadIfUsed<TdxTableCellProperties, bool>(GetProperties(), CellMask::MaskUseNoWrap,
                                                  [](const TdxTableCellProperties& AP) { return AP.GetNoWrap(); });
}

// Later calls return the object made by the first, so border wrappers cached inside it are shared
// by its callers.
TdxApiRef<IzaDiveDizuTableCellBorders> TdxNativeTableCellPropertiesBase::GetTableCellBorders() {
  if (!FTableCellBorders) FTableCellBorders = CreateTableCellBorders();
  return FTableCellBorders;
}

// The model's Both has no API value of its own: it reads as Top.
std::optional<TzaDiveDizuTableCellVerticalAlignment> TdxNativeTableCellPropertiesBase::GetVerticalAlignment() const {
  using A = TzaDiveDizuTableCellVerticalAlignment;
  // The use flag is tested before the switch runs, so an alignment that is not set stays empty and
  // does not turn into Top through the default case.
  return ReadIfUsed<TdxTableCellProperties, A>(GetProperties(), CellMask::MaskUseVerticalAlignment,
                                               [](const TdxTableCellProperties& AP) {
                                                 switch (AP.GetVerticalAlignment()) {
                                                   case TdxVerticalAlignment::Center: return A::Center;
                                                   case TdxVerticalAlignment::Bottom: return A::Bottom;
                                                   default: return A::Top;
                                                 }
                                               });
}

void TdxNativeTableCellPropertiesBase::SetCellBackgroundColor(const std::optional<TdxAlphaColor>& AValue) {
  if (!AValue)
    return Reset(TzaDiveDizuUsedTableCellFormattingOptions{TzaDiveDizuUsedTableCellFormattingOption::UseBackgroundColor});
  GetProperties().SetBackgroundColor(*AValue);
}

void TdxNativeTableCellPropertiesBase::SetNoWrap(const std::optional<bool>& AValue) {
  if (!AValue) return Reset(TzaDiveDizuUsedTableCellFormattingOptions{TzaDiveDizuUsedTableCellFormattingOption::UseNoWrap});
  GetProperties().SetNoWrap(*AValue);
}

void TdxNativeTableCellPropertiesBase::SetVerticalAlignment(
    const std::optional<TzaDiveDizuTableCellVerticalAlignment>& AValue) {
  if (!AValue)
    return Reset(
        TzaDiveDizuUsedTableCellFormattingOptions{TzaDiveDizuUsedTableCellFormattingOption::UseVerticalAlignment});
  // Indexed by the API value, so the order must follow the API enum: Center is 1 and picks the
  // second entry. A value added to that enum needs an entry here, or the index runs past the end.
  static constexpr TdxVerticalAlignment Model[] = {TdxVerticalAlignment::Top, TdxVerticalAlignment::Center,
                                                   TdxVerticalAlignment::Bottom};
  GetProperties().SetVerticalAlignment(Model[static_cast<size_t>(*AValue)]);
}

// Works like the table version, but picks the mask translation for cell options by the argument's
// type.
void TdxNativeTableCellPropertiesBase::Reset(const TzaDiveDizuUsedTableCellFormattingOptions& AMask) {
  GetProperties().ResetUse(TdxNativeProperties::ApiMaskToModelMask(AMask));
}

TdxApiRef<IzaDiveDizuTableCellBorders> TdxNativeStyleTableCellProperties::CreateTableCellBorders() {
  return MakeApiRef<IzaDiveDizuTableCellBorders>(
      new TdxNativeStyleTableCellBorders(Document(), GetProperties().Borders()));
}
