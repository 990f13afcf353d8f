#pragma once

// The Font dialog's controller: the selection's merged character formatting as
// nullable working values (no value = mixed or left empty), written back on OK with
// the use bits of what the user changed or confirmed.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TdxFontFormController : public TdxFormController {
public:
  explicit TdxFontFormController(const TdxFontFormControllerParameters& AControllerParameters);

  void ApplyChanges() override;
  // What OK hands back: the merged properties with the applied values and use bits.
  const TdxFontFormControllerParameters& Parameters() const { return FParameters; }
  const TdxMergedCharacterProperties& SourceCharacterProperties() const { return FParameters.Values; }

  TdxNullableValue<bool> AllCaps() const { return FAllCaps; }
  void SetAllCaps(TdxNullableValue<bool> AValue) { FAllCaps = AValue; }
  TdxNullableValue<TdxCharacterFormattingScript> Script() const { return FScript; }
  void SetScript(TdxNullableValue<TdxCharacterFormattingScript> AValue) { FScript = AValue; }
  TdxNullableValue<TzaDiveDizuStrikeoutType> FontStrikeoutType() const { return FFontStrikeoutType; }
  void SetFontStrikeoutType(TdxNullableValue<TzaDiveDizuStrikeoutType> AValue) { FFontStrikeoutType = AValue; }
  TdxNullableValue<bool> FontBold() const { return FFontBold; }
  void SetFontBold(TdxNullableValue<bool> AValue) { FFontBold = AValue; }
  TdxNullableValue<bool> FontItalic() const { return FFontItalic; }
  void SetFontItalic(TdxNullableValue<bool> AValue) { FFontItalic = AValue; }
  // Half points.
  TdxNullableValue<int32_t> DoubleFontSize() const { return FDoubleFontSize; }
  void SetDoubleFontSize(TdxNullableValue<int32_t> AValue) { FDoubleFontSize = AValue; }
  TdxNullableValue<TdxAlphaColor> ForeColor() const { return FForeColor; }
  void SetForeColor(TdxNullableValue<TdxAlphaColor> AValue) { FForeColor = AValue; }
  TdxNullableValue<TdxAlphaColor> UnderlineColor() const { return FUnderlineColor; }
  void SetUnderlineColor(TdxNullableValue<TdxAlphaColor> AValue) { FUnderlineColor = AValue; }
  TdxNullableValue<bool> Hidden() const { return FHidden; }
  void SetHidden(TdxNullableValue<bool> AValue) { FHidden = AValue; }
  // Empty: mixed or left empty.
  const TdxString& FontName() const { return FFontName; }
  void SetFontName(const TdxString& AValue) { FFontName = AValue; }

  TdxNullableValue<TzaDiveDizuUnderlineType> FontUnderlineType() const { return FFontUnderlineType; }
  TdxNullableValue<bool> UnderlineWordsOnly() const { return FUnderlineWordsOnly; }
  // Another style than Single while words only is on switches words only off.
  void SetFontUnderlineType(TdxNullableValue<TzaDiveDizuUnderlineType> AValue);
  // On selects Single and remembers the style before it; off restores that style.
  void SetUnderlineWordsOnly(TdxNullableValue<bool> AValue);
  // The list's style and the words-only box together: a changed style wins.
  void SetFontUnderline(TdxNullableValue<TzaDiveDizuUnderlineType> AType, TdxNullableValue<bool> AWordsOnly);

private:
  void InitializeController();

  TdxFontFormControllerParameters FParameters;
  TdxNullableValue<bool> FAllCaps;
  TdxNullableValue<TdxCharacterFormattingScript> FScript;
  TdxNullableValue<TzaDiveDizuStrikeoutType> FFontStrikeoutType;
  TdxNullableValue<bool> FFontBold;
  TdxNullableValue<bool> FFontItalic;
  TdxNullableValue<int32_t> FDoubleFontSize;
  TdxNullableValue<TdxAlphaColor> FForeColor;
  TdxNullableValue<TdxAlphaColor> FUnderlineColor;
  TdxNullableValue<TzaDiveDizuUnderlineType> FFontUnderlineType;
  TdxNullableValue<bool> FUnderlineWordsOnly;
  TdxNullableValue<bool> FHidden;
  TdxString FFontName;
  TdxNullableValue<TzaDiveDizuUnderlineType> FPrevFontUnderlineType;
  bool FInitUnderlineWordsOnly = true;
};
