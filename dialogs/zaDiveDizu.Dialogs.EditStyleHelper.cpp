/*
 * Holds the rules for editing styles: checks of names and font sizes, table look flags for
 * conditional areas, the transfer of changed properties from a dialog, and accessors that write
 * single properties. The two copy functions compare the merged values before and after a dialog
 * and call an accessor for the differences, so untouched properties keep their state. Each
 * accessor's Change clears the property's use flag and then sets the value unless it counts as
 * inherited. What counts as inherited differs: the character accessor compares values alone, while
 * the paragraph and table cell accessors also need the parent's use option.
 */
#include "dialogs/zaDiveDizu.Dialogs.EditStyleHelper.h"

#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.Styles.Core.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

using C = TzaDiveDizuUsedCharacterFormattingOption;
using P = TzaDiveDizuUsedParagraphFormattingOption;
using TArea = TzaDiveDizuConditionalTableStyleFormattingType;
using TLook = TzaDiveDizuTableLookType;

// NaN never equals itself, so a plain comparison would report a change whenever both are NaN. Here
// NaN and NaN are the same, 1.5 and 1.5 are the same, and NaN and 1.5 differ.
bool SameLineSpacing(float A, float B) { return std::isnan(A) == std::isnan(B) && (std::isnan(A) || A == B); }

// The look flags each area adds; the column bandings and the whole table add none.
constexpr std::array<std::pair<TArea, std::array<TLook, 2>>, 11> GAreaLooks{{
    {TArea::FirstRow, {TLook::ApplyFirstRow, TLook::ApplyFirstRow}},
    {TArea::LastRow, {TLook::ApplyLastRow, TLook::ApplyLastRow}},
    {TArea::EvenRowBanding, {TLook::DoNotApplyRowBanding, TLook::DoNotApplyRowBanding}},
    {TArea::OddRowBanding, {TLook::DoNotApplyRowBanding, TLook::DoNotApplyRowBanding}},
    {TArea::FirstColumn, {TLook::ApplyFirstColumn, TLook::ApplyFirstColumn}},
    {TArea::LastColumn, {TLook::ApplyLastColumn, TLook::ApplyLastColumn}},
    {TArea::TopLeftCell, {TLook::ApplyFirstRow, TLook::ApplyFirstColumn}},
    {TArea::TopRightCell, {TLook::ApplyFirstRow, TLook::ApplyLastColumn}},
    {TArea::BottomLeftCell, {TLook::ApplyLastRow, TLook::ApplyFirstColumn}},
    {TArea::BottomRightCell, {TLook::ApplyLastRow, TLook::ApplyLastColumn}},
    {TArea::WholeTable, {}},
}};

}  // namespace

// ---- TdxEditStyleHelper ----

bool TdxEditStyleHelper::IsValidStyleName(const TdxString& AName, const TdxStyleBase& ASourceStyle,
                                          const TdxStyleCollectionBase& ACollection) {
  // The style's own current name is in the collection already, so it has to pass before the
  // lookup, which would find the style itself. A deleted source accepts every name.
  if (ASourceStyle.Deleted() || ASourceStyle.StyleName() == AName) return true;
  // A negative index means that no style has the name.
  return ACollection.GetStyleIndexByName(AName) < 0;
}

// The Font dialog's check, except that a style needs a size: an empty text is no number.
bool TdxEditStyleHelper::IsFontSizeValid(const TdxString& AEditValue, TdxString& AMessage, int32_t& AHalfPoints) {
  // The caller's variable starts from zero, so no earlier value survives in it when parsing fails.
  AHalfPoints = 0;
  const bool parsed = TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(AEditValue, AHalfPoints);
  // The validator's message takes precedence. The number message is used only when the text gave
  // no size and the validator still had no objection, as with an empty text.
  std::optional<TdxString> error = ValidateFontSizeText(AEditValue);
  if (!parsed && !error) error = GetResString(szaDiveDizuInvalidNumber);
  if (!error) return true;
  // Written on failure only; when the size is valid, AMessage keeps what the caller had in it.
  AMessage = *error;
  return false;
}

// For callers that need the verdict and not the size. The size is in half points, so 23 would be
// 11.5 points.
bool TdxEditStyleHelper::IsFontSizeValid(const TdxString& AEditValue, TdxString& AMessage) {
  int32_t halfPoints = 0;
  return IsFontSizeValid(AEditValue, AMessage, halfPoints);
}

// Builds the union of the flags of all the areas given. An empty set gives no flags.
TzaDiveDizuTableLookTypes TdxEditStyleHelper::GetTableLookTypes(
    const TzaDiveDizuConditionalTableStyleFormattingTypes& AAreas) {
  TzaDiveDizuTableLookTypes result;
  for (const auto& [area, looks] : GAreaLooks) {
    // WholeTable has an entry without flags, whose two slots hold zero-initialized values; it must
    // be skipped so that those are not included as if they were meant.
    if (!AAreas.Contains(area) || area == TArea::WholeTable) continue;
    // Each entry has two slots. A corner fills them with different flags, so TopLeftCell gives
    // ApplyFirstRow and ApplyFirstColumn; an edge repeats its one flag, and including it twice
    // changes nothing.
    for (TLook look : looks) result.Include(look);
  }
  return result;
}

void TdxEditStyleHelper::ChangeConditionalType(TdxTable& ATable,
                                               const TzaDiveDizuConditionalTableStyleFormattingTypes& AAreas) {
  // The new flags are joined to the table's present look, so flags set earlier stay: a table with
  // ApplyFirstRow that is given LastColumn ends up with both. Nothing is cleared here.
  ATable.Properties().SetTableLook(ATable.GetTableLook() | GetTableLookTypes(AAreas));
}

// AWas and ANow are merged values, so a difference means that the visible result changed, not that
// the style had a value of its own. If the size goes from 22 to 28 half points and the rest is
// equal, only ChangeDoubleFontSize runs. Writing equal values too would risk turning inherited
// properties into own ones.
void TdxEditStyleHelper::CopyCharacterPropertiesFromMerged(TdxCharacterPropertyAccessor& AAccessor,
                                                           const TdxCharacterFormattingInfo& AWas,
                                                           const TdxCharacterFormattingInfo& ANow) {
  if (ANow.GetFontName() != AWas.GetFontName()) AAccessor.ChangeFontName(ANow.GetFontName());
  if (ANow.GetFontBold() != AWas.GetFontBold()) AAccessor.ChangeFontBold(ANow.GetFontBold());
  if (ANow.GetFontItalic() != AWas.GetFontItalic()) AAccessor.ChangeFontItalic(ANow.GetFontItalic());
  if (ANow.GetDoubleFontSize() != AWas.GetDoubleFontSize()) AAccessor.ChangeDoubleFontSize(ANow.GetDoubleFontSize());
  if (ANow.GetForeColor() != AWas.GetForeColor()) AAccessor.ChangeForeColor(ANow.GetForeColor());
  if (ANow.GetFontUnderlineType() != AWas.GetFontUnderlineType())
    AAccessor.ChangeFontUnderlineType(ANow.GetFontUnderlineType());
  if (ANow.GetUnderlineColor() != AWas.GetUnderlineColor()) AAccessor.ChangeUnderlineColor(ANow.GetUnderlineColor());
  if (ANow.GetFontStrikeoutType() != AWas.GetFontStrikeoutType())
    AAccessor.ChangeFontStrikeoutType(ANow.GetFontStrikeoutType());
  if (ANow.GetUnderlineWordsOnly() != AWas.GetUnderlineWordsOnly())
    AAccessor.ChangeUnderlineWordsOnly(ANow.GetUnderlineWordsOnly());
  if (ANow.GetScript() != AWas.GetScript()) AAccessor.ChangeScript(ANow.GetScript());
  if (ANow.GetAllCaps() != AWas.GetAllCaps()) AAccessor.ChangeAllCaps(ANow.GetAllCaps());
  if (ANow.GetHidden() != AWas.GetHidden()) AAccessor.ChangeHidden(ANow.GetHidden());
}

// AAccessor and AOwn have to refer to the same style's properties: most differences go through the
// accessor, but two types are written to AOwn directly.
void TdxEditStyleHelper::CopyParagraphPropertiesFromMerged(TdxParagraphPropertyAccessor& AAccessor,
                                                           TdxParagraphProperties& AOwn,
                                                           const TdxParagraphFormattingInfo& AWas,
                                                           const TdxParagraphFormattingInfo& ANow) {
  if (ANow.GetAlignment() != AWas.GetAlignment()) AAccessor.ChangeAlignment(ANow.GetAlignment());
  if (ANow.GetOutlineLevel() != AWas.GetOutlineLevel()) AAccessor.ChangeOutlineLevel(ANow.GetOutlineLevel());
  if (ANow.GetLeftIndent() != AWas.GetLeftIndent()) AAccessor.ChangeLeftIndent(ANow.GetLeftIndent());
  if (ANow.GetRightIndent() != AWas.GetRightIndent()) AAccessor.ChangeRightIndent(ANow.GetRightIndent());
  // The accessor offers no change method for this type, so it is set on the properties themselves,
  // before the amount that goes with it.
  if (ANow.GetFirstLineIndentType() != AWas.GetFirstLineIndentType())
    AOwn.SetFirstLineIndentType(ANow.GetFirstLineIndentType());
  if (ANow.GetFirstLineIndent() != AWas.GetFirstLineIndent()) AAccessor.ChangeFirstLineIndent(ANow.GetFirstLineIndent());
  if (ANow.GetSpacingBefore() != AWas.GetSpacingBefore()) AAccessor.ChangeSpacingBefore(ANow.GetSpacingBefore());
  if (ANow.GetSpacingAfter() != AWas.GetSpacingAfter()) AAccessor.ChangeSpacingAfter(ANow.GetSpacingAfter());
  // Set directly for the same reason as the first line indent type, and again ahead of its value.
  // The type can change while the number stays equal, so each has its own test.
  if (ANow.GetLineSpacingType() != AWas.GetLineSpacingType()) AOwn.SetLineSpacingType(ANow.GetLineSpacingType());
  // Line spacing is a float that may be NaN, hence the helper in place of !=.
  if (!SameLineSpacing(ANow.GetLineSpacing(), AWas.GetLineSpacing())) AAccessor.ChangeLineSpacing(ANow.GetLineSpacing());
  if (ANow.GetBeforeAutoSpacing() != AWas.GetBeforeAutoSpacing())
    AAccessor.ChangeBeforeAutoSpacing(ANow.GetBeforeAutoSpacing());
  if (ANow.GetAfterAutoSpacing() != AWas.GetAfterAutoSpacing())
    AAccessor.ChangeAfterAutoSpacing(ANow.GetAfterAutoSpacing());
  if (ANow.GetContextualSpacing() != AWas.GetContextualSpacing())
    AAccessor.ChangeContextualSpacing(ANow.GetContextualSpacing());
  if (ANow.GetKeepLinesTogether() != AWas.GetKeepLinesTogether())
    AAccessor.ChangeKeepLinesTogether(ANow.GetKeepLinesTogether());
  if (ANow.GetKeepWithNext() != AWas.GetKeepWithNext()) AAccessor.ChangeKeepWithNext(ANow.GetKeepWithNext());
  if (ANow.GetPageBreakBefore() != AWas.GetPageBreakBefore()) AAccessor.ChangePageBreakBefore(ANow.GetPageBreakBefore());
  if (ANow.GetSuppressLineNumbers() != AWas.GetSuppressLineNumbers())
    AAccessor.ChangeSuppressLineNumbers(ANow.GetSuppressLineNumbers());
  if (ANow.GetSuppressHyphenation() != AWas.GetSuppressHyphenation())
    AAccessor.ChangeSuppressHyphenation(ANow.GetSuppressHyphenation());
  if (ANow.GetWidowOrphanControl() != AWas.GetWidowOrphanControl())
    AAccessor.ChangeWidowOrphanControl(ANow.GetWidowOrphanControl());
  if (ANow.GetBackColor() != AWas.GetBackColor()) AAccessor.ChangeBackColor(ANow.GetBackColor());
}

// ---- TdxCharacterPropertyAccessor ----

TdxCharacterPropertyAccessor::TdxCharacterPropertyAccessor(
    TdxCharacterProperties& ACharacterProperties, std::unique_ptr<TdxCharacterFormattingInfo> AParentCharacterProperties)
    : FCharacterProperties(ACharacterProperties), FParentCharacterProperties(std::move(AParentCharacterProperties)) {}

// Shared by all the character properties. If the parent is bold, changing bold to true only clears
// the use flag and the style goes on inheriting; changing it to false stores an own false. Without
// parent values nothing counts as inherited, so the value is always stored.
template <auto AGetter, auto ASetter, class T>
void TdxCharacterPropertyAccessor::Change(C AUse, const T& AValue, bool AResetToDefault) {
  // Some properties put their own value back to the default first, so that an inherited result
  // leaves no old value in storage. The default item is a temporary that lives until the end of
  // this statement, long enough for the setter to read from it.
  if (AResetToDefault)
    (FCharacterProperties.*ASetter)((TdxCharacterFormattingInfo::CreateDefaultItem().get()->*AGetter)());
  // Comes after the default is written and before the inheritance test, so the last step alone
  // decides whether the style has a value of its own.
  FCharacterProperties.ResetUse(AUse);
  const bool inherited = FParentCharacterProperties && (FParentCharacterProperties.get()->*AGetter)() == AValue;
  if (!inherited) (FCharacterProperties.*ASetter)(AValue);
}

using I = TdxCharacterFormattingInfo;
using CP = TdxCharacterProperties;

// Getter, setter and use option must name the same property. The compiler checks types only: bold
// and italic are both bool, so a mixed-up pair would still compile. This method and the ones down
// to the underline type pass false and leave the stored value in place when it turns out to be
// inherited.
void TdxCharacterPropertyAccessor::ChangeFontName(const TdxString& AValue) {
  Change<&I::GetFontName, &CP::SetFontName>(C::UseFontName, AValue, false);
}
// Takes half points, the same unit that IsFontSizeValid returns, so a size parsed there can be
// passed on without conversion.
void TdxCharacterPropertyAccessor::ChangeDoubleFontSize(int32_t AValue) {
  Change<&I::GetDoubleFontSize, &CP::SetDoubleFontSize>(C::UseDoubleFontSize, AValue, false);
}
void TdxCharacterPropertyAccessor::ChangeFontBold(bool AValue) {
  Change<&I::GetFontBold, &CP::SetFontBold>(C::UseFontBold, AValue, false);
}
void TdxCharacterPropertyAccessor::ChangeFontItalic(bool AValue) {
  Change<&I::GetFontItalic, &CP::SetFontItalic>(C::UseFontItalic, AValue, false);
}
void TdxCharacterPropertyAccessor::ChangeForeColor(TdxAlphaColor AValue) {
  Change<&I::GetForeColor, &CP::SetForeColor>(C::UseForeColor, AValue, false);
}
void TdxCharacterPropertyAccessor::ChangeFontUnderlineType(TzaDiveDizuUnderlineType AValue) {
  Change<&I::GetFontUnderlineType, &CP::SetFontUnderlineType>(C::UseFontUnderlineType, AValue, false);
}
// From here to ChangeHidden the last argument is true, so the stored value returns to the default
// before the new one is considered.
void TdxCharacterPropertyAccessor::ChangeUnderlineColor(TdxAlphaColor AValue) {
  Change<&I::GetUnderlineColor, &CP::SetUnderlineColor>(C::UseUnderlineColor, AValue, true);
}
void TdxCharacterPropertyAccessor::ChangeFontStrikeoutType(TzaDiveDizuStrikeoutType AValue) {
  Change<&I::GetFontStrikeoutType, &CP::SetFontStrikeoutType>(C::UseFontStrikeoutType, AValue, true);
}
void TdxCharacterPropertyAccessor::ChangeUnderlineWordsOnly(bool AValue) {
  Change<&I::GetUnderlineWordsOnly, &CP::SetUnderlineWordsOnly>(C::UseUnderlineWordsOnly, AValue, true);
}
void TdxCharacterPropertyAccessor::ChangeScript(TdxCharacterFormattingScript AValue) {
  Change<&I::GetScript, &CP::SetScript>(C::UseScript, AValue, true);
}
void TdxCharacterPropertyAccessor::ChangeAllCaps(bool AValue) {
  Change<&I::GetAllCaps, &CP::SetAllCaps>(C::UseAllCaps, AValue, true);
}
void TdxCharacterPropertyAccessor::ChangeHidden(bool AValue) {
  Change<&I::GetHidden, &CP::SetHidden>(C::UseHidden, AValue, true);
}

// ---- TdxParagraphPropertyAccessor ----

TdxParagraphPropertyAccessor::TdxParagraphPropertyAccessor(
    TdxParagraphProperties& AParagraphProperties, std::unique_ptr<TdxParagraphFormattingInfo> AParentParagraphProperties)
    : FParagraphProperties(AParagraphProperties), FParentParagraphProperties(std::move(AParentParagraphProperties)) {}

// With the parent's options, a value equal to the parent's can count as inherited. The
// two-argument constructor leaves the options empty, and every change made through such an
// accessor is stored as the style's own value.
TdxParagraphPropertyAccessor::TdxParagraphPropertyAccessor(
    TdxParagraphProperties& AParagraphProperties, std::unique_ptr<TdxParagraphFormattingInfo> AParentParagraphProperties,
    const TdxParagraphFormattingOptions& AParentParagraphOptions)
    : FParagraphProperties(AParagraphProperties),
      FParentParagraphProperties(std::move(AParentParagraphProperties)),
      FParentParagraphOptions(AParentParagraphOptions) {}

// False when no options were given, which Change reads as not inherited, however well the values
// match.
bool TdxParagraphPropertyAccessor::GetOptionsUseValue(P AOption) const {
  return FParentParagraphOptions && FParentParagraphOptions->GetValue(AOption);
}

// The own value goes back to the default first, so an inherited value leaves none behind.
template <auto AGetter, auto ASetter, class T>
void TdxParagraphPropertyAccessor::Change(P AUse, const T& AValue) {
  (FParagraphProperties.*ASetter)((TdxParagraphFormattingInfo().*AGetter)());
  // Follows the write of the default, so that the flag is cleared last and only the final setter
  // can give the property an own value again.
  FParagraphProperties.ResetUse(AUse);
  // Three things must hold: parent values exist, the parent's value equals the new one, and the
  // parent's options mark the property as used. With a parent indent of 720 and its option on, 720
  // stays inherited and 360 is stored; without options 720 is stored as well.
  const bool inherited = FParentParagraphProperties &&
                         (FParentParagraphProperties.get()->*AGetter)() == AValue && GetOptionsUseValue(AUse);
  if (!inherited) (FParagraphProperties.*ASetter)(AValue);
}

using PI = TdxParagraphFormattingInfo;
using PP = TdxParagraphProperties;

// This and the methods below only pick the getter, setter and use option for Change. A new
// property needs all three to match, and a comparison in CopyParagraphPropertiesFromMerged if
// dialogs are to change it.
void TdxParagraphPropertyAccessor::ChangeAlignment(TzaDiveDizuParagraphAlignment AValue) {
  Change<&PI::GetAlignment, &PP::SetAlignment>(P::UseAlignment, AValue);
}
void TdxParagraphPropertyAccessor::ChangeLeftIndent(int32_t AValue) {
  Change<&PI::GetLeftIndent, &PP::SetLeftIndent>(P::UseLeftIndent, AValue);
}
void TdxParagraphPropertyAccessor::ChangeRightIndent(int32_t AValue) {
  Change<&PI::GetRightIndent, &PP::SetRightIndent>(P::UseRightIndent, AValue);
}
// Takes model units. The automatic spacing before is a separate property with its own use option,
// so changing one leaves the other alone.
void TdxParagraphPropertyAccessor::ChangeSpacingBefore(int32_t AValue) {
  Change<&PI::GetSpacingBefore, &PP::SetSpacingBefore>(P::UseSpacingBefore, AValue);
}
void TdxParagraphPropertyAccessor::ChangeSpacingAfter(int32_t AValue) {
  Change<&PI::GetSpacingAfter, &PP::SetSpacingAfter>(P::UseSpacingAfter, AValue);
}
void TdxParagraphPropertyAccessor::ChangeLineSpacing(float AValue) {
  Change<&PI::GetLineSpacing, &PP::SetLineSpacing>(P::UseLineSpacing, AValue);
}
// Changes the amount only. Its type is a separate property that callers set on the paragraph
// properties themselves, as CopyParagraphPropertiesFromMerged does.
void TdxParagraphPropertyAccessor::ChangeFirstLineIndent(int32_t AValue) {
  Change<&PI::GetFirstLineIndent, &PP::SetFirstLineIndent>(P::UseFirstLineIndent, AValue);
}
void TdxParagraphPropertyAccessor::ChangeSuppressHyphenation(bool AValue) {
  Change<&PI::GetSuppressHyphenation, &PP::SetSuppressHyphenation>(P::UseSuppressHyphenation, AValue);
}
void TdxParagraphPropertyAccessor::ChangeSuppressLineNumbers(bool AValue) {
  Change<&PI::GetSuppressLineNumbers, &PP::SetSuppressLineNumbers>(P::UseSuppressLineNumbers, AValue);
}
void TdxParagraphPropertyAccessor::ChangeContextualSpacing(bool AValue) {
  Change<&PI::GetContextualSpacing, &PP::SetContextualSpacing>(P::UseContextualSpacing, AValue);
}
void TdxParagraphPropertyAccessor::ChangePageBreakBefore(bool AValue) {
  Change<&PI::GetPageBreakBefore, &PP::SetPageBreakBefore>(P::UsePageBreakBefore, AValue);
}
// A false given here is a value like any other: it is stored as the style's own unless the
// parent's used value is false too.
void TdxParagraphPropertyAccessor::ChangeBeforeAutoSpacing(bool AValue) {
  Change<&PI::GetBeforeAutoSpacing, &PP::SetBeforeAutoSpacing>(P::UseBeforeAutoSpacing, AValue);
}
void TdxParagraphPropertyAccessor::ChangeAfterAutoSpacing(bool AValue) {
  Change<&PI::GetAfterAutoSpacing, &PP::SetAfterAutoSpacing>(P::UseAfterAutoSpacing, AValue);
}
void TdxParagraphPropertyAccessor::ChangeKeepWithNext(bool AValue) {
  Change<&PI::GetKeepWithNext, &PP::SetKeepWithNext>(P::UseKeepWithNext, AValue);
}
void TdxParagraphPropertyAccessor::ChangeKeepLinesTogether(bool AValue) {
  Change<&PI::GetKeepLinesTogether, &PP::SetKeepLinesTogether>(P::UseKeepLinesTogether, AValue);
}
void TdxParagraphPropertyAccessor::ChangeWidowOrphanControl(bool AValue) {
  Change<&PI::GetWidowOrphanControl, &PP::SetWidowOrphanControl>(P::UseWidowOrphanControl, AValue);
}
void TdxParagraphPropertyAccessor::ChangeOutlineLevel(int32_t AValue) {
  Change<&PI::GetOutlineLevel, &PP::SetOutlineLevel>(P::UseOutlineLevel, AValue);
}
// Colors are compared whole, alpha included, so two colors that differ only in alpha count as
// different from each other.
void TdxParagraphPropertyAccessor::ChangeBackColor(TdxAlphaColor AValue) {
  Change<&PI::GetBackColor, &PP::SetBackColor>(P::UseBackColor, AValue);
}

// ---- TdxTableCellPropertyAccessor ----

TdxTableCellPropertyAccessor::TdxTableCellPropertyAccessor(
    TdxTableCellProperties& ATableCellProperties, std::unique_ptr<TdxTableCellGeneralSettingsInfo> AParentCellProperties,
    const TdxTableCellPropertiesOptions& AParentTableCellOptions)
    : FParentTableCellOptions(AParentTableCellOptions.Value()),
      FTableCellProperties(ATableCellProperties),
      FParentCellProperties(std::move(AParentCellProperties)) {}

// Follows the paragraph version but does not write a default first, and the use option is a bit
// mask. The value is left to inheritance only if the parent has the same value and its mask bit is
// set; a parent that merely holds an equal value without using it does not count.
template <auto AGetter, auto ASetter, class T>
void TdxTableCellPropertyAccessor::Change(int32_t AMask, const T& AValue) {
  // Cleared before the test, so that an inherited value leaves the cell's option off even if the
  // cell had its own value before.
  FTableCellProperties.ResetUse(AMask);
  const bool inherited = FParentCellProperties && (FParentCellProperties.get()->*AGetter)() == AValue &&
                         FParentTableCellOptions.GetVal(AMask);
  if (!inherited) (FTableCellProperties.*ASetter)(AValue);
}

// Mask, getter and setter must belong to the same property, since the mask serves twice: to clear
// the cell's own option and to read the parent's.
void TdxTableCellPropertyAccessor::ChangeBackgroundColor(TdxAlphaColor AValue) {
  Change<&TdxTableCellGeneralSettingsInfo::GetBackgroundColor, &TdxTableCellProperties::SetBackgroundColor>(
      TdxTableCellPropertiesOptions::MaskUseBackgroundColor, AValue);
}

// If the parent uses the same alignment, the cell drops its own and will follow the parent; any
// other alignment is stored on the cell.
void TdxTableCellPropertyAccessor::ChangeVerticalAlignment(TdxVerticalAlignment AValue) {
  Change<&TdxTableCellGeneralSettingsInfo::GetVerticalAlignment, &TdxTableCellProperties::SetVerticalAlignment>(
      TdxTableCellPropertiesOptions::MaskUseVerticalAlignment, AValue);
}
