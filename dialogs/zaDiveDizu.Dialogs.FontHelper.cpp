#include "dialogs/zaDiveDizu.Dialogs.FontHelper.h"

#include "platform/Platform.Character.h"

#include <cmath>

namespace {

// The platform's own complaint about a value its list does not hold.
constexpr const char16_t* InvalidInputText = u"Invalid input value";

TdxString FormatPoints(float AValue) { return FontSizeText(static_cast<int32_t>(std::lround(AValue * 2))); }

}  // namespace

TzaDiveDizuFontHelper::TzaDiveDizuFontHelper(IzaDiveDizuFontDialogForm& AOwner) : FOwner(AOwner) {
  FOwner.SetValidators(&TzaDiveDizuFontHelper::FontSizeValidating,
                       [this](const TdxString& AText) { return FontStyleValidating(AText); });
  SubscribeControlsEvents();
}

TzaDiveDizuFontHelper::~TzaDiveDizuFontHelper() { FOwner.SetChildControlChangeHandler(nullptr); }

void TzaDiveDizuFontHelper::BeginUpdate() {
  TdxCustomControlHelper::BeginUpdate();
  FOwner.FontStyleEditHelper().BeginUpdate();
  FOwner.FontEffectsHelper().BeginUpdate();
}

void TzaDiveDizuFontHelper::EndUpdate() {
  FOwner.FontStyleEditHelper().EndUpdate();
  FOwner.FontEffectsHelper().EndUpdate();
  TdxCustomControlHelper::EndUpdate();
}

void TzaDiveDizuFontHelper::CancelUpdate() {
  FOwner.FontStyleEditHelper().CancelUpdate();
  FOwner.FontEffectsHelper().CancelUpdate();
  TdxCustomControlHelper::CancelUpdate();
}

void TzaDiveDizuFontHelper::OnFirstBeginUpdate() {
  TdxCustomControlHelper::OnFirstBeginUpdate();
  FDeferredFontControlChanged = false;
}

void TzaDiveDizuFontHelper::OnLastEndUpdate() {
  if (DeferredUpdateControl()) FOwner.UpdateControlStates();
  if (std::exchange(FDeferredFontControlChanged, false) && FOnFontControlChanged) FOnFontControlChanged();
  SubscribeControlsEvents();
}

void TzaDiveDizuFontHelper::SubscribeControlsEvents() {
  if (FSubscribeCount++ == 0) FOwner.SetChildControlChangeHandler([this] { SomeChildControlEditValueChanged(); });
}

void TzaDiveDizuFontHelper::UnsubscribeControlsEvents() {
  if (FSubscribeCount == 0) return;
  if (--FSubscribeCount == 0) FOwner.SetChildControlChangeHandler(nullptr);
}

void TzaDiveDizuFontHelper::FontControlChanged() {
  if (GetIsUpdateLocked()) {
    FDeferredFontControlChanged = true;
    return;
  }
  if (FOnFontControlChanged) FOnFontControlChanged();
}

void TzaDiveDizuFontHelper::SomeChildControlEditValueChanged() {
  FOwner.UpdateControlStates();
  FontControlChanged();
}

template <class F>
void TzaDiveDizuFontHelper::SetProperty(F AWrite) {
  BeginUpdate();
  try {
    AWrite();
    UpdateControl();
    FontControlChanged();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TzaDiveDizuFontHelper::SetAllCaps(TdxNullableValue<bool> AValue) {
  SetProperty([&] { FOwner.FontEffectsHelper().SetAllCaps(AValue); });
}
void TzaDiveDizuFontHelper::SetScript(TdxNullableValue<TdxCharacterFormattingScript> AValue) {
  SetProperty([&] { FOwner.FontEffectsHelper().SetScript(AValue); });
}
void TzaDiveDizuFontHelper::SetStrikeout(TdxNullableValue<TzaDiveDizuStrikeoutType> AValue) {
  SetProperty([&] { FOwner.FontEffectsHelper().SetStrikeout(AValue); });
}
void TzaDiveDizuFontHelper::SetFontName(const TdxString& AValue) {
  SetProperty([&] {
    FOwner.SetFontNameText(AValue);
    FOwner.FontStyleEditHelper().SetFontFamilyName(AValue);
  });
}
void TzaDiveDizuFontHelper::SetFontBold(TdxNullableValue<bool> AValue) {
  SetProperty([&] { FOwner.FontStyleEditHelper().SetFontBold(AValue); });
}
void TzaDiveDizuFontHelper::SetFontItalic(TdxNullableValue<bool> AValue) {
  SetProperty([&] { FOwner.FontStyleEditHelper().SetFontItalic(AValue); });
}
// A box already showing that size keeps its text: a size the user typed that is no
// valid size reads as none, and must stay for the check on OK to report it.
void TzaDiveDizuFontHelper::SetFontSize(TdxNullableValue<float> AValue) {
  SetProperty([&] {
    const TdxNullableValue<int32_t> shown = GetDoubleFontSize();
    const bool same = AValue ? shown && *shown == static_cast<int32_t>(std::lround(*AValue * 2)) : !shown;
    if (!same) FOwner.SetFontSizeText(AValue ? FormatPoints(*AValue) : TdxString());
  });
}
void TzaDiveDizuFontHelper::SetFontForeColor(TdxNullableValue<TdxAlphaColor> AValue) {
  SetProperty([&] { FOwner.SetForeColor(AValue); });
}
void TzaDiveDizuFontHelper::SetFontUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue) {
  SetProperty([&] { FOwner.SetUnderlineColor(AValue); });
}
void TzaDiveDizuFontHelper::SetFontUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) {
  SetProperty([&] { FOwner.SetUnderlineType(AValue); });
}
void TzaDiveDizuFontHelper::SetHidden(TdxNullableValue<bool> AValue) {
  SetProperty([&] { FOwner.FontEffectsHelper().SetHidden(AValue); });
}
void TzaDiveDizuFontHelper::SetUnderlineWordsOnly(TdxNullableValue<bool> AValue) {
  SetProperty([&] { FOwner.FontEffectsHelper().SetUnderlineWordsOnly(AValue); });
}
void TzaDiveDizuFontHelper::SetDiveDizuControl(IzaDiveDizuControl* AValue) {
  SetProperty([&] {
    FDiveDizuControl = AValue;
    FOwner.FontSizeHelper().SetDiveDizuControl(AValue);
  });
}

TdxNullableValue<int32_t> TzaDiveDizuFontHelper::GetDoubleFontSize() const {
  int32_t halfSize = 0;
  const TdxString text = FOwner.GetFontSizeText();
  if (ValidateFontSizeText(text) || !TzaDiveDizuFontSizeHelper::TryGetHalfSizeValue(text, halfSize)) return std::nullopt;
  return halfSize;
}

std::optional<TdxString> TzaDiveDizuFontHelper::FontStyleValidating(const TdxString& AEditValue) const {
  if (AEditValue.empty()) return std::nullopt;
  const TdxFontStyleEditHelper& styles = FOwner.FontStyleEditHelper();
  const TdxString text = TdxCharacter::LowerCase(AEditValue, GetDefaultLanguage());
  for (int32_t i = 0; i < styles.ListControl()->Count(); ++i)
    if (TdxCharacter::LowerCase(styles.ListControl()->Item(i), GetDefaultLanguage()) == text) return std::nullopt;
  return TdxString(InvalidInputText);
}
