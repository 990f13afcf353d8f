#pragma once

// The Font dialog's mediator: it writes values into the dialog's controls and helpers,
// reads them back, checks the size and style texts, and turns any change of a control
// into one notification, held back while an update bracket is open.

#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"

// What the mediator needs of the dialog.
class IzaDiveDizuFontDialogForm {
public:
  virtual ~IzaDiveDizuFontDialogForm() = default;
  virtual TzaDiveDizuFontNameHelper& FontNameHelper() = 0;
  virtual TdxFontStyleEditHelper& FontStyleEditHelper() = 0;
  virtual TzaDiveDizuFontSizeHelper& FontSizeHelper() = 0;
  virtual TzaDiveDizuFontEffectsHelper& FontEffectsHelper() = 0;
  virtual TdxString GetFontNameText() const = 0;
  virtual void SetFontNameText(const TdxString& AValue) = 0;
  virtual TdxString GetFontSizeText() const = 0;
  virtual void SetFontSizeText(const TdxString& AValue) = 0;
  // No value: the picker is empty.
  virtual TdxNullableValue<TdxAlphaColor> GetForeColor() const = 0;
  virtual void SetForeColor(TdxNullableValue<TdxAlphaColor> AValue) = 0;
  virtual TdxNullableValue<TdxAlphaColor> GetUnderlineColor() const = 0;
  virtual void SetUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue) = 0;
  virtual TdxNullableValue<TzaDiveDizuUnderlineType> GetUnderlineType() const = 0;
  virtual void SetUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue) = 0;
  virtual void SetFontNameAllowed(bool AValue) = 0;
  // The handler of every child control's change; none detaches it.
  virtual void SetChildControlChangeHandler(TdxHelperNotifyEvent AHandler) = 0;
  // The checks of the size and style boxes: the error text, none when accepted.
  using TValidator = std::function<std::optional<TdxString>(const TdxString& AText)>;
  virtual void SetValidators(TValidator AFontSize, TValidator AFontStyle) = 0;
  // The controls' enabled states follow the values (the underline colour picker).
  virtual void UpdateControlStates() = 0;
};

class TzaDiveDizuFontHelper : public TdxCustomControlHelper {
public:
  explicit TzaDiveDizuFontHelper(IzaDiveDizuFontDialogForm& AOwner);
  ~TzaDiveDizuFontHelper() override;

  void BeginUpdate() override;
  void EndUpdate() override;
  void CancelUpdate() override;

  void SetOnFontControlChanged(TdxHelperNotifyEvent AValue) { FOnFontControlChanged = std::move(AValue); }
  // Raises the notification now (or when the bracket closes).
  void FontControlChanged();

  void SetAllCaps(TdxNullableValue<bool> AValue);
  void SetScript(TdxNullableValue<TdxCharacterFormattingScript> AValue);
  void SetStrikeout(TdxNullableValue<TzaDiveDizuStrikeoutType> AValue);
  // The style list follows the font.
  void SetFontName(const TdxString& AValue);
  void SetFontBold(TdxNullableValue<bool> AValue);
  void SetFontItalic(TdxNullableValue<bool> AValue);
  // In points; halves are kept.
  void SetFontSize(TdxNullableValue<float> AValue);
  void SetFontForeColor(TdxNullableValue<TdxAlphaColor> AValue);
  void SetFontUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue);
  void SetFontUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue);
  void SetHidden(TdxNullableValue<bool> AValue);
  void SetUnderlineWordsOnly(TdxNullableValue<bool> AValue);
  void SetDiveDizuControl(IzaDiveDizuControl* AValue);
  void SetFontNameAllowed(bool AValue) { FOwner.SetFontNameAllowed(AValue); }

  TdxNullableValue<bool> GetAllCaps() const { return FOwner.FontEffectsHelper().GetAllCaps(); }
  TdxNullableValue<TdxCharacterFormattingScript> GetScript() const { return FOwner.FontEffectsHelper().GetScript(); }
  TdxNullableValue<TzaDiveDizuStrikeoutType> GetStrikeout() const { return FOwner.FontEffectsHelper().GetStrikeout(); }
  TdxString GetFontName() const { return FOwner.GetFontNameText(); }
  TdxNullableValue<bool> GetFontBold() const { return FOwner.FontStyleEditHelper().GetFontBold(); }
  TdxNullableValue<bool> GetFontItalic() const { return FOwner.FontStyleEditHelper().GetFontItalic(); }
  // The size box in half points; none when empty or not a size.
  TdxNullableValue<int32_t> GetDoubleFontSize() const;
  TdxNullableValue<TdxAlphaColor> GetFontForeColor() const { return FOwner.GetForeColor(); }
  TdxNullableValue<TdxAlphaColor> GetFontUnderlineColor() const { return FOwner.GetUnderlineColor(); }
  TdxNullableValue<TzaDiveDizuUnderlineType> GetFontUnderlineType() const { return FOwner.GetUnderlineType(); }
  TdxNullableValue<bool> GetHidden() const { return FOwner.FontEffectsHelper().GetHidden(); }
  TdxNullableValue<bool> GetUnderlineWordsOnly() const { return FOwner.FontEffectsHelper().GetUnderlineWordsOnly(); }
  IzaDiveDizuControl* GetDiveDizuControl() const { return FDiveDizuControl; }

  static std::optional<TdxString> FontSizeValidating(const TdxString& AEditValue) {
    return ValidateFontSizeText(AEditValue);
  }
  std::optional<TdxString> FontStyleValidating(const TdxString& AEditValue) const;

  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

protected:
  void OnFirstBeginUpdate() override;
  void OnLastEndUpdate() override;

private:
  template <class F>
  void SetProperty(F AWrite);
  void SomeChildControlEditValueChanged();

  IzaDiveDizuFontDialogForm& FOwner;
  IzaDiveDizuControl* FDiveDizuControl = nullptr;
  TdxHelperNotifyEvent FOnFontControlChanged;
  bool FDeferredFontControlChanged = false;
  int32_t FSubscribeCount = 0;
};
