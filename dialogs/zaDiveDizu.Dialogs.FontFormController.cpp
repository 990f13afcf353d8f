/*
 * Loads merged character properties into nullable dialog fields and writes the fields back into
 * the same properties. A field without a value stands for a property whose use bit is off; for the
 * font name an empty string plays that part. The constructor loads, the underline setters keep the
 * type and the words-only flag consistent through a remembered previous type, and ApplyChanges
 * stores the result in FParameters.Values.
 */
#include "dialogs/zaDiveDizu.Dialogs.FontFormController.h"

#include <algorithm>

namespace {

using O = TzaDiveDizuUsedCharacterFormattingOption;
using TInfo = TdxCharacterFormattingInfo;

template <class T>
TdxNullableValue<T> ValueIfUsed(const TdxMergedCharacterProperties& AProperties, O AUse, T (TInfo::*AGet)() const) {
  if (!AProperties.Options().GetValue(AUse)) return std::nullopt;
  return (AProperties.Info().*AGet)();
}

// The use bit follows the apply rule; a set bit writes the value.
template <class T, class TGet, class TSet>
void ApplyValue(TdxMergedCharacterProperties& AProperties, const TdxNullableValue<T>& AValue, O AUse, TGet AGet,
                TSet ASet) {
  // The old value and the old use bit are both read before anything is written, since the rule
  // needs them. It may answer true only when AValue holds a value, because AValue is then
  // dereferenced. With the bit off, the stored value stays as it was.
  TInfo& info = AProperties.Info();
  const bool use = GetUseAfterApply(AValue, static_cast<T>((info.*AGet)()), AProperties.Options().GetValue(AUse));
  AProperties.Options().SetValue(AUse, use);
  if (use) (info.*ASet)(*AValue);
}

}  // namespace

TdxFontFormController::TdxFontFormController(const TdxFontFormControllerParameters& AControllerParameters)
    : FParameters(AControllerParameters) {
  InitializeController();
}

void TdxFontFormController::InitializeController() {
  const TdxMergedCharacterProperties& source = FParameters.Values;
  const TInfo& info = source.Info();
  FAllCaps = ValueIfUsed(source, O::UseAllCaps, &TInfo::GetAllCaps);
  FScript = ValueIfUsed(source, O::UseScript, &TInfo::GetScript);
  FFontStrikeoutType = ValueIfUsed(source, O::UseFontStrikeoutType, &TInfo::GetFontStrikeoutType);
  // Bold and italic are one style in the dialog: both known, or neither.
  const bool style = source.Options().GetValue(O::UseFontBold) && source.Options().GetValue(O::UseFontItalic);
  FFontBold = style ? TdxNullableValue<bool>(info.GetFontBold()) : std::nullopt;
  FFontItalic = style ? TdxNullableValue<bool>(info.GetFontItalic()) : std::nullopt;
  FDoubleFontSize = ValueIfUsed(source, O::UseDoubleFontSize, &TInfo::GetDoubleFontSize);
  FForeColor = ValueIfUsed(source, O::UseForeColor, &TInfo::GetForeColor);
  FUnderlineColor = ValueIfUsed(source, O::UseUnderlineColor, &TInfo::GetUnderlineColor);
  FHidden = ValueIfUsed(source, O::UseHidden, &TInfo::GetHidden);
  FFontName = source.Options().GetValue(O::UseFontName) ? info.GetFontName() : TdxString();
  // The type has to be loaded before the words-only flag. For Double with words-only set, this
  // order ends with Single and the flag on; the reverse order would let the Double clear the flag
  // again.
  SetFontUnderlineType(ValueIfUsed(source, O::UseFontUnderlineType, &TInfo::GetFontUnderlineType));
  SetUnderlineWordsOnly(ValueIfUsed(source, O::UseUnderlineWordsOnly, &TInfo::GetUnderlineWordsOnly));
}

void TdxFontFormController::ApplyChanges() {
  TdxMergedCharacterProperties& target = FParameters.Values;
  ApplyValue(target, FAllCaps, O::UseAllCaps, &TInfo::GetAllCaps, &TInfo::SetAllCaps);
  // Turns the empty name back into "no value", so that an unknown font is not written as a name.
  ApplyValue(target, FFontName.empty() ? TdxNullableValue<TdxString>() : FFontName, O::UseFontName,
             &TInfo::GetFontName, &TInfo::SetFontName);
  ApplyValue(target, FFontBold, O::UseFontBold, &TInfo::GetFontBold, &TInfo::SetFontBold);
  ApplyValue(target, FFontItalic, O::UseFontItalic, &TInfo::GetFontItalic, &TInfo::SetFontItalic);
  // A size of 0 or below is raised to 1, while an unknown size stays unknown.
  const TdxNullableValue<int32_t> size =
      FDoubleFontSize ? TdxNullableValue<int32_t>(std::max(1, *FDoubleFontSize)) : std::nullopt;
  ApplyValue(target, size, O::UseDoubleFontSize, &TInfo::GetDoubleFontSize, &TInfo::SetDoubleFontSize);
  ApplyValue(target, FForeColor, O::UseForeColor, &TInfo::GetForeColor, &TInfo::SetForeColor);
  ApplyValue(target, FFontUnderlineType, O::UseFontUnderlineType, &TInfo::GetFontUnderlineType,
             &TInfo::SetFontUnderlineType);
  ApplyValue(target, FUnderlineColor, O::UseUnderlineColor, &TInfo::GetUnderlineColor, &TInfo::SetUnderlineColor);
  ApplyValue(target, FFontStrikeoutType, O::UseFontStrikeoutType, &TInfo::GetFontStrikeoutType,
             &TInfo::SetFontStrikeoutType);
  ApplyValue(target, FScript, O::UseScript, &TInfo::GetScript, &TInfo::SetScript);
  ApplyValue(target, FUnderlineWordsOnly, O::UseUnderlineWordsOnly, &TInfo::GetUnderlineWordsOnly,
             &TInfo::SetUnderlineWordsOnly);
  ApplyValue(target, FHidden, O::UseHidden, &TInfo::GetHidden, &TInfo::SetHidden);
}

void TdxFontFormController::SetFontUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) {
  FFontUnderlineType = AValue;
  // Words-only goes together with Single alone, so any other type, an unknown one included,
  // switches it off. The new type is also remembered; otherwise a later
  // SetUnderlineWordsOnly(false) would bring back an older one.
  if (FUnderlineWordsOnly != true || AValue == TzaDiveDizuUnderlineType::Single) return;
  FUnderlineWordsOnly = false;
  FPrevFontUnderlineType = AValue;
}

void TdxFontFormController::SetUnderlineWordsOnly(TdxNullableValue<bool> AValue) {
  FUnderlineWordsOnly = AValue;
  if (AValue == true) {
    // Double followed by words-only on shows Single and remembers Double; switching it off
    // restores Double. While FInitUnderlineWordsOnly is set, None is remembered instead of the
    // current type.
    FPrevFontUnderlineType = FInitUnderlineWordsOnly ? TzaDiveDizuUnderlineType::None : FFontUnderlineType;
    FFontUnderlineType = TzaDiveDizuUnderlineType::Single;
    return;
  }
  // Reached for false and for unknown; with no remembered type the current one stays.
  if (FPrevFontUnderlineType) FFontUnderlineType = FPrevFontUnderlineType;
}

void TdxFontFormController::SetFontUnderline(TdxNullableValue<TzaDiveDizuUnderlineType> AType,
                                             TdxNullableValue<bool> AWordsOnly) {
  // Stopping on an unchanged pair keeps a repeated "on" from storing Single as the previous type.
  if (AType == FFontUnderlineType && AWordsOnly == FUnderlineWordsOnly) return;
  // A changed type takes precedence, and AWordsOnly is not read on this path. Going from Single
  // with words-only to Double therefore ends with the flag off, whatever was passed.
  if (AType != FFontUnderlineType) return SetFontUnderlineType(AType);
  // Cleared first, so that the call below remembers the type actually shown and not None.
  FInitUnderlineWordsOnly = false;
  SetUnderlineWordsOnly(AWordsOnly);
}
