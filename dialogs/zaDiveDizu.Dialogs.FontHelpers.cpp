#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace {

using S = TdxSupportedFontStyle;
using F = TdxFontDialogFontStyle;

constexpr std::array<const TdxResourceString*, 4> GFontStyleTexts{
    &szaDiveDizuFontDialogFontStyleRegular, &szaDiveDizuFontDialogFontStyleItalic, &szaDiveDizuFontDialogFontStyleBold,
    &szaDiveDizuFontDialogFontStyleBoldItalic};

constexpr int32_t MinHalfPoints = 1;
constexpr int32_t MaxHalfPoints = 3276;

TdxString Trimmed(const TdxString& AText) {
  const size_t first = AText.find_first_not_of(u' ');
  if (first == TdxString::npos) return {};
  return AText.substr(first, AText.find_last_not_of(u' ') - first + 1);
}

// Digits with at most one decimal point or comma; nothing else.
std::optional<double> ParseUnsignedNumber(const TdxString& AText) {
  const TdxString text = Trimmed(AText);
  std::string ascii;
  bool separator = false;
  for (char16_t c : text) {
    if (c >= u'0' && c <= u'9') {
      ascii.push_back(static_cast<char>(c));
      continue;
    }
    if ((c != u'.' && c != u',') || separator) return std::nullopt;
    separator = true;
    ascii.push_back('.');
  }
  if (ascii.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  // Not strtod: the C locale's decimal separator must not decide.
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
  return value;
}

TdxHelperCheckState ToCheckState(bool AChecked) {
  return AChecked ? TdxHelperCheckState::Checked : TdxHelperCheckState::Unchecked;
}

TdxNullableValue<bool> CheckStateToNullableBool(TdxHelperCheckState AState) {
  if (AState == TdxHelperCheckState::Grayed) return std::nullopt;
  return AState == TdxHelperCheckState::Checked;
}

void SetGrayed(IdxHelperCheckBox* ABox) {
  ABox->SetAllowGrayed(true);
  ABox->SetState(TdxHelperCheckState::Grayed);
}

}  // namespace

TdxString GetFontDialogFontStyleText(TdxFontDialogFontStyle AStyle) {
  return GetResString(*GFontStyleTexts.at(static_cast<size_t>(AStyle)));
}

TdxSupportedFontStyles GetFontFaceStyles(const TdxSupportedFontStylesInfo& AInfo) {
  TdxSupportedFontStyles faces;
  if (AInfo.SupportedStyles.Contains(S::Regular) && AInfo.SupportedStyles.Contains(S::Bold)) faces.Include(S::Regular);
  for (S style : {S::Bold, S::Italic, S::BoldItalic})
    if (AInfo.NativeStyles[static_cast<size_t>(style)]) faces.Include(style);
  return faces;
}

// ---- TzaDiveDizuFontNameHelper ----

TzaDiveDizuFontNameHelper::TzaDiveDizuFontNameHelper(IdxHelperTextEdit* AEditControl,
                                                     IdxHelperItemsListBox* AListControl)
    : TdxCustomListBoxHelper(AEditControl, AListControl), FItems(AListControl) {}

void TzaDiveDizuFontNameHelper::PopulateItems() {
  UnsubscribeControlsEvents();
  FItems->BeginUpdate();
  FItems->Clear();
  for (const auto& [name, info] : TdxFontCache::CreateSystemTrueTypeFonts()) FItems->AddItem(name, info->FontType());
  FItems->EndUpdate();
  SubscribeControlsEvents();
}

// ---- TdxFontStyleEditHelper ----

TdxFontStyleEditHelper::TdxFontStyleEditHelper(IdxHelperTextEdit* AEditControl, IdxHelperItemsListBox* AListControl)
    : TdxCustomListBoxHelper(AEditControl, AListControl),
      FItems(AListControl),
      FFontsList(TdxFontCache::CreateSystemTrueTypeFonts()) {}

// The same family again changes nothing, so a style the user is typing stays for the
// check on OK.
void TdxFontStyleEditHelper::SetFontFamilyName(const TdxString& AValue) {
  if (AValue == FFontFamilyName && FItems->Count() > 0) return;
  FFontFamilyName = AValue;
  InitItems();
  UpdateControl();
}

void TdxFontStyleEditHelper::SetFontBold(TdxNullableValue<bool> AValue) {
  if (FFontBold == AValue) return;
  FFontBold = AValue;
  InitItems();
  UpdateControl();
}

void TdxFontStyleEditHelper::SetFontItalic(TdxNullableValue<bool> AValue) {
  if (FFontItalic == AValue) return;
  FFontItalic = AValue;
  InitItems();
  UpdateControl();
}

TdxNullableValue<TdxFontDialogFontStyle> TdxFontStyleEditHelper::GetFontStyles() const {
  const int32_t index = FItems->GetItemIndex();
  if (index < 0 || !FItems->GetEnabled()) return std::nullopt;
  return static_cast<TdxFontDialogFontStyle>(FItems->ItemValue(index));
}

void TdxFontStyleEditHelper::SetFontStyles(TdxNullableValue<TdxFontDialogFontStyle> AValue) {
  int32_t index = -1;
  if (AValue)
    for (int32_t i = FItems->Count() - 1; i >= 0 && index < 0; --i)
      if (FItems->ItemValue(i) == static_cast<int32_t>(*AValue)) index = i;
  FItems->SetItemIndex(index);
  EditControl()->SetText(index >= 0 ? FItems->Item(index) : TdxString());
  FFontStyles = AValue;
}

bool TdxFontStyleEditHelper::IsFontStyleAllowable(TdxFontDialogFontStyle AStyle) const {
  for (int32_t i = 0; i < FItems->Count(); ++i)
    if (FItems->ItemValue(i) == static_cast<int32_t>(AStyle)) return true;
  return false;
}

TdxSupportedFontStyle TdxFontStyleEditHelper::ToSupportedFontStyle(bool ABold, bool AItalic) {
  if (ABold && AItalic) return S::BoldItalic;
  if (ABold) return S::Bold;
  return AItalic ? S::Italic : S::Regular;
}

TdxTrueTypeFontInfo* TdxFontStyleEditHelper::FindFont(const TdxString& AFamily) const {
  if (AFamily.empty()) return nullptr;
  const TdxString family = TdxCharacter::LowerCase(AFamily, GetDefaultLanguage());
  for (const auto& [name, info] : FFontsList)
    if (TdxCharacter::LowerCase(name, GetDefaultLanguage()) == family) return info;
  return nullptr;
}

std::optional<TdxSupportedFontStyles> TdxFontStyleEditHelper::GetFontFaces() const {
  TdxTrueTypeFontInfo* font = FindFont(FFontFamilyName);
  if (!font) return std::nullopt;
  TdxSupportedFontStylesInfo info;
  font->GetStylesInfo(info);
  return GetFontFaceStyles(info);
}

void TdxFontStyleEditHelper::InitItems() {
  FItems->BeginUpdate();
  PopulateFontStyleNames(FFontFamilyName);
  FItems->EndUpdate();
}

void TdxFontStyleEditHelper::AddStyle(TdxFontDialogFontStyle AStyle) {
  FItems->AddItem(GetFontDialogFontStyleText(AStyle), static_cast<int32_t>(AStyle));
}

void TdxFontStyleEditHelper::PopulateByDefaultItems() {
  FItems->Clear();
  for (F style : {F::Regular, F::Italic, F::Bold, F::BoldItalic}) AddStyle(style);
  FOldFontDialogFontStyle.reset();
}

// A face missing beside a regular one is left out; without a regular face the first
// face stands in as "Regular".
void TdxFontStyleEditHelper::PopulateFontStyleNames(const TdxString& AFamily) {
  const std::optional<TdxSupportedFontStyles> faces = FindFont(AFamily) ? GetFontFaces() : std::nullopt;
  if (!faces) return PopulateByDefaultItems();
  if (FOldFontDialogFontStyle == *faces) return;
  FItems->Clear();
  const bool regular = faces->Contains(S::Regular);
  if (regular) AddStyle(F::Regular);
  if (faces->Contains(S::Bold)) AddStyle(regular ? F::Bold : F::Regular);
  if (faces->Contains(S::Italic)) AddStyle(regular ? F::Italic : F::Regular);
  if (faces->Contains(S::BoldItalic)) AddStyle(F::BoldItalic);
  FOldFontDialogFontStyle = *faces;
}

void TdxFontStyleEditHelper::UpdateControlCore() {
  const bool italic = FFontItalic.value_or(false), bold = FFontBold.value_or(false);
  TdxNullableValue<TdxFontDialogFontStyle> style;
  if (FFontItalic == true && FFontBold == true && IsFontStyleAllowable(F::BoldItalic))
    style = F::BoldItalic;
  else if (italic && IsFontStyleAllowable(F::Italic))
    style = F::Italic;
  else if (bold && IsFontStyleAllowable(F::Bold))
    style = F::Bold;
  else if (FFontItalic == false && FFontBold == false && IsFontStyleAllowable(F::Regular))
    style = F::Regular;
  SetFontStyles(style);
}

void TdxFontStyleEditHelper::OnLastEndUpdate() {
  if (DeferredUpdateControl())
    UpdateControl();
  else
    SubscribeControlsEvents();
}

void TdxFontStyleEditHelper::SubscribeControlsEvents() {
  TdxCustomListBoxHelper::SubscribeControlsEvents();
  ListControl()->SetOnClick([this] { EditValueChanged(); });
}

void TdxFontStyleEditHelper::EditValueChanged() {
  const int32_t index = FItems->GetItemIndex();
  if (index < 0) {
    SetFontBold(std::nullopt);
    SetFontItalic(std::nullopt);
    return;
  }
  const auto style = static_cast<F>(FItems->ItemValue(index));
  SetFontItalic(style == F::Italic || style == F::BoldItalic);
  SetFontBold(style == F::Bold || style == F::BoldItalic);
  const int32_t selected = FItems->GetItemIndex();
  if (selected < 0) return;
  DoUpdateEditControl(FItems->Item(selected));
  DoChange();
}

// ---- sizes ----

std::optional<TdxString> ValidateFontSizeText(const TdxString& AText) {
  if (Trimmed(AText).empty()) return std::nullopt;
  int32_t halfSize = 0;
  if (!TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(AText, halfSize)) return GetResString(szaDiveDizuInvalidNumber);
  if (halfSize < MinHalfPoints || halfSize > MaxHalfPoints)
    return Format(GetResString(szaDiveDizuInvalidSize), {MinHalfPoints, MaxHalfPoints / 2});
  return std::nullopt;
}

TdxString FontSizeText(int32_t AHalfPoints) {
  if (AHalfPoints % 2 == 0) return Format(u"%d", {AHalfPoints / 2});
  return Format(u"%.1f", {AHalfPoints / 2.0});
}

TzaDiveDizuFontSizeHelper::TzaDiveDizuFontSizeHelper(IdxHelperTextEdit* AEditControl,
                                                     IdxHelperItemsListBox* AListControl)
    : TdxCustomListBoxHelper(AEditControl, AListControl), FItems(AListControl) {}

void TzaDiveDizuFontSizeHelper::SetDiveDizuControl(IzaDiveDizuControl* AValue) {
  UnsubscribeControlsEvents();
  FDiveDizuControl = AValue;
  PopulateItems();
  SubscribeControlsEvents();
}

void TzaDiveDizuFontSizeHelper::PopulateItems() {
  if (FItems->Count() > 0 || !FDiveDizuControl) return;
  FItems->BeginUpdate();
  for (int32_t size : TdxPredefinedFontSizeCollection::DefaultSizes) FItems->AddItem(Format(u"%d", {size}), size);
  FItems->EndUpdate();
}

bool TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(const TdxString& AEditValue, int32_t& AHalfSize) {
  const std::optional<double> value = ParseUnsignedNumber(AEditValue);
  if (!value || *value <= 0 || *value > 1e6) return false;
  const double doubled = *value * 2;
  if (doubled != std::floor(doubled)) return false;
  AHalfSize = static_cast<int32_t>(doubled);
  return true;
}

// ---- TzaDiveDizuFontEffectsHelper ----

TzaDiveDizuFontEffectsHelper::TzaDiveDizuFontEffectsHelper(const TdxFontEffectsCheckBoxes& ACheckBoxes)
    : FBoxes(ACheckBoxes) {
  SubscribeControlsEvents();
  UpdateControl();
}

TzaDiveDizuFontEffectsHelper::~TzaDiveDizuFontEffectsHelper() { UnsubscribeControlsEvents(); }

template <class T>
void TzaDiveDizuFontEffectsHelper::SetValue(TdxNullableValue<T>& AField, TdxNullableValue<T> AValue) {
  if (AField == AValue) return;
  AField = AValue;
  UpdateControl();
  EffectsChanged();
}

void TzaDiveDizuFontEffectsHelper::SetAllCaps(TdxNullableValue<bool> AValue) { SetValue(FAllCaps, AValue); }
void TzaDiveDizuFontEffectsHelper::SetHidden(TdxNullableValue<bool> AValue) { SetValue(FHidden, AValue); }
void TzaDiveDizuFontEffectsHelper::SetScript(TdxNullableValue<TdxCharacterFormattingScript> AValue) {
  SetValue(FScript, AValue);
}
void TzaDiveDizuFontEffectsHelper::SetStrikeout(TdxNullableValue<TzaDiveDizuStrikeoutType> AValue) {
  SetValue(FStrikeout, AValue);
}
void TzaDiveDizuFontEffectsHelper::SetUnderlineWordsOnly(TdxNullableValue<bool> AValue) {
  SetValue(FUnderlineWordsOnly, AValue);
}

void TzaDiveDizuFontEffectsHelper::SetCharacterFormattingDetailedOptions(
    const TdxCharacterFormattingDetailedOptions* AValue) {
  if (FCharacterFormattingDetailedOptions == AValue) return;
  FCharacterFormattingDetailedOptions = AValue;
  UpdateControl();
}

void TzaDiveDizuFontEffectsHelper::EffectsChanged() {
  if (GetIsUpdateLocked()) {
    FDeferredEffectsChanged = true;
    return;
  }
  if (FOnEffectsChanged) FOnEffectsChanged();
}

void TzaDiveDizuFontEffectsHelper::OnLastEndUpdate() {
  if (DeferredUpdateControl()) UpdateControl();
  if (std::exchange(FDeferredEffectsChanged, false) && FOnEffectsChanged) FOnEffectsChanged();
  SubscribeControlsEvents();
}

void TzaDiveDizuFontEffectsHelper::UpdateControlCore() {
  if (!FStrikeout) {
    SetGrayed(FBoxes.Strikethrough);
    SetGrayed(FBoxes.DoubleStrikethrough);
  } else {
    FBoxes.Strikethrough->SetState(ToCheckState(*FStrikeout == TzaDiveDizuStrikeoutType::Single));
    FBoxes.DoubleStrikethrough->SetState(ToCheckState(*FStrikeout == TzaDiveDizuStrikeoutType::Double));
  }
  if (!FScript) {
    SetGrayed(FBoxes.Superscript);
    SetGrayed(FBoxes.Subscript);
  } else {
    FBoxes.Subscript->SetState(ToCheckState(*FScript == TdxCharacterFormattingScript::Subscript));
    FBoxes.Superscript->SetState(ToCheckState(*FScript == TdxCharacterFormattingScript::Superscript));
  }
  const std::pair<IdxHelperCheckBox*, const TdxNullableValue<bool>*> flags[] = {
      {FBoxes.AllCaps, &FAllCaps}, {FBoxes.Hidden, &FHidden}, {FBoxes.UnderlineWordsOnly, &FUnderlineWordsOnly}};
  for (const auto& [box, value] : flags) {
    if (!*value)
      SetGrayed(box);
    else
      box->SetState(ToCheckState(**value));
  }
  UpdateRestrictions();
}

void TzaDiveDizuFontEffectsHelper::UpdateRestrictions() {
  const TdxCharacterFormattingDetailedOptions* options = FCharacterFormattingDetailedOptions;
  if (!options) return;
  FBoxes.AllCaps->SetEnabled(options->AllCapsAllowed());
  FBoxes.UnderlineWordsOnly->SetEnabled(options->UnderlineWordsOnlyAllowed());
  FBoxes.Superscript->SetEnabled(options->ScriptAllowed());
  FBoxes.Subscript->SetEnabled(options->ScriptAllowed());
  FBoxes.Hidden->SetEnabled(options->HiddenAllowed());
  FBoxes.Strikethrough->SetEnabled(options->FontStrikeoutAllowed());
  FBoxes.DoubleStrikethrough->SetEnabled(options->FontStrikeoutAllowed());
}

void TzaDiveDizuFontEffectsHelper::StrikeoutClick(IdxHelperCheckBox* ABox, TzaDiveDizuStrikeoutType AChecked) {
  const TdxHelperCheckState state = ABox->GetState();
  if (state == TdxHelperCheckState::Grayed) return SetStrikeout(std::nullopt);
  SetStrikeout(state == TdxHelperCheckState::Checked ? AChecked : TzaDiveDizuStrikeoutType::None);
}

void TzaDiveDizuFontEffectsHelper::ScriptClick(IdxHelperCheckBox* ABox, TdxCharacterFormattingScript AChecked) {
  const TdxHelperCheckState state = ABox->GetState();
  if (state == TdxHelperCheckState::Grayed) return SetScript(std::nullopt);
  SetScript(state == TdxHelperCheckState::Checked ? AChecked : TdxCharacterFormattingScript::Normal);
}

void TzaDiveDizuFontEffectsHelper::SubscribeControlsEvents() {
  FBoxes.AllCaps->SetOnClick([this] { SetAllCaps(CheckStateToNullableBool(FBoxes.AllCaps->GetState())); });
  FBoxes.Hidden->SetOnClick([this] { SetHidden(CheckStateToNullableBool(FBoxes.Hidden->GetState())); });
  FBoxes.UnderlineWordsOnly->SetOnClick(
      [this] { SetUnderlineWordsOnly(CheckStateToNullableBool(FBoxes.UnderlineWordsOnly->GetState())); });
  FBoxes.Strikethrough->SetOnClick(
      [this] { StrikeoutClick(FBoxes.Strikethrough, TzaDiveDizuStrikeoutType::Single); });
  FBoxes.DoubleStrikethrough->SetOnClick(
      [this] { StrikeoutClick(FBoxes.DoubleStrikethrough, TzaDiveDizuStrikeoutType::Double); });
  FBoxes.Superscript->SetOnClick(
      [this] { ScriptClick(FBoxes.Superscript, TdxCharacterFormattingScript::Superscript); });
  FBoxes.Subscript->SetOnClick([this] { ScriptClick(FBoxes.Subscript, TdxCharacterFormattingScript::Subscript); });
}

void TzaDiveDizuFontEffectsHelper::UnsubscribeControlsEvents() {
  for (IdxHelperCheckBox* box : {FBoxes.AllCaps, FBoxes.DoubleStrikethrough, FBoxes.Hidden, FBoxes.Strikethrough,
                                 FBoxes.Subscript, FBoxes.Superscript, FBoxes.UnderlineWordsOnly})
    box->SetOnClick(nullptr);
}
