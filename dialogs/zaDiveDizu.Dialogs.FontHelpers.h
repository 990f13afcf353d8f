#pragma once

// The helpers the Font dialog splits its controls among: the font-name list, the
// style list (only the styles the chosen font has), the size list and the effects
// check boxes. Each keeps its controls and a set of nullable values in step; the
// controls are seen through the small interfaces below, which dialogs/ui adapts.

#include "dialogs/zaDiveDizu.Dialogs.ControlHelpers.h"
#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "foundation/dxFontHelpers.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"

#include <optional>

class TdxCharacterFormattingDetailedOptions;

enum class TdxFontDialogFontStyle : uint8_t { Regular = 0, Italic = 1, Bold = 2, BoldItalic = 3 };

// The text of a style as the style list shows it.
TdxString GetFontDialogFontStyleText(TdxFontDialogFontStyle AStyle);

// A list whose entries each carry an integer, which a helper fills.
class IdxHelperItemsListBox : public IdxHelperListBox {
public:
  virtual void Clear() = 0;
  virtual void AddItem(const TdxString& AText, int32_t AValue) = 0;
  virtual int32_t ItemValue(int32_t AIndex) const = 0;
  virtual bool GetEnabled() const = 0;
  // Brackets a refill so that the list repaints once.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
};

enum class TdxHelperCheckState : uint8_t { Unchecked = 0, Checked = 1, Grayed = 2 };

class IdxHelperCheckBox {
public:
  virtual ~IdxHelperCheckBox() = default;
  virtual TdxHelperCheckState GetState() const = 0;
  virtual void SetState(TdxHelperCheckState AValue) = 0;
  virtual void SetAllowGrayed(bool AValue) = 0;
  virtual void SetEnabled(bool AValue) = 0;
  // A click by the user; setting the state raises nothing.
  virtual void SetOnClick(TdxHelperNotifyEvent AValue) = 0;
};

// Which faces a font really has; the font cache counts a regular face always, and a
// font has one exactly when its styles normalised to all four.
TdxSupportedFontStyles GetFontFaceStyles(const TdxSupportedFontStylesInfo& AInfo);

// ---- font names ----

class TzaDiveDizuFontNameHelper : public TdxCustomListBoxHelper {
public:
  TzaDiveDizuFontNameHelper(IdxHelperTextEdit* AEditControl, IdxHelperItemsListBox* AListControl);
  // Every installed TrueType font, sorted, each carrying its type bits.
  void PopulateItems();
  // Any typed name is accepted: the note says when it is not installed.
  bool Validate() override { return true; }

private:
  IdxHelperItemsListBox* FItems;
};

// ---- font styles ----

class TdxFontStyleEditHelper : public TdxCustomListBoxHelper {
public:
  // The installed fonts are read once, here.
  TdxFontStyleEditHelper(IdxHelperTextEdit* AEditControl, IdxHelperItemsListBox* AListControl);

  const TdxString& GetFontFamilyName() const { return FFontFamilyName; }
  void SetFontFamilyName(const TdxString& AValue);
  TdxNullableValue<bool> GetFontBold() const { return FFontBold; }
  void SetFontBold(TdxNullableValue<bool> AValue);
  TdxNullableValue<bool> GetFontItalic() const { return FFontItalic; }
  void SetFontItalic(TdxNullableValue<bool> AValue);
  // None when no entry is selected or the list is disabled.
  TdxNullableValue<TdxFontDialogFontStyle> GetFontStyles() const;
  // Selects the last entry of that style (none for no value) and shows its text.
  void SetFontStyles(TdxNullableValue<TdxFontDialogFontStyle> AValue);
  bool IsFontStyleAllowable(TdxFontDialogFontStyle AStyle) const;
  // The faces of the chosen family; none when it is no installed TrueType font.
  std::optional<TdxSupportedFontStyles> GetFontFaces() const;

  static TdxSupportedFontStyle ToSupportedFontStyle(bool ABold, bool AItalic);

  void SubscribeControlsEvents() override;

protected:
  void UpdateControlCore() override;
  void OnLastEndUpdate() override;

private:
  void InitItems();
  void PopulateFontStyleNames(const TdxString& AFamily);
  void PopulateByDefaultItems();
  void AddStyle(TdxFontDialogFontStyle AStyle);
  TdxTrueTypeFontInfo* FindFont(const TdxString& AFamily) const;
  void EditValueChanged();

  IdxHelperItemsListBox* FItems;
  TdxTrueTypeFontList FFontsList;
  // None after a fill with the default entries, so that any font refills the list.
  std::optional<TdxSupportedFontStyles> FOldFontDialogFontStyle;
  TdxNullableValue<TdxFontDialogFontStyle> FFontStyles;
  TdxString FFontFamilyName;
  TdxNullableValue<bool> FFontItalic;
  TdxNullableValue<bool> FFontBold;
};

// ---- sizes ----

// A size text checked as the Font and Modify Style dialogs check it: none when valid
// (an empty text is), else the error text.
std::optional<TdxString> ValidateFontSizeText(const TdxString& AText);
// A size in half points as the size boxes show it: whole points or one decimal with the
// culture's separator ("11", "10,5").
TdxString FontSizeText(int32_t AHalfPoints);

class TzaDiveDizuFontSizeHelper : public TdxCustomListBoxHelper {
public:
  TzaDiveDizuFontSizeHelper(IdxHelperTextEdit* AEditControl, IdxHelperItemsListBox* AListControl);

  IzaDiveDizuControl* GetDiveDizuControl() const { return FDiveDizuControl; }
  void SetDiveDizuControl(IzaDiveDizuControl* AValue);
  // A positive number of points in whole or half points, as half points.
  static bool TryGetHalfSizeValue(const TdxString& AEditValue, int32_t& AHalfSize);

private:
  void PopulateItems();

  IdxHelperItemsListBox* FItems;
  IzaDiveDizuControl* FDiveDizuControl = nullptr;
};

// ---- effects ----

struct TdxFontEffectsCheckBoxes {
  IdxHelperCheckBox* AllCaps;
  IdxHelperCheckBox* DoubleStrikethrough;
  IdxHelperCheckBox* Hidden;
  IdxHelperCheckBox* Strikethrough;
  IdxHelperCheckBox* Subscript;
  IdxHelperCheckBox* Superscript;
  IdxHelperCheckBox* UnderlineWordsOnly;
};

class TzaDiveDizuFontEffectsHelper : public TdxCustomControlHelper {
public:
  explicit TzaDiveDizuFontEffectsHelper(const TdxFontEffectsCheckBoxes& ACheckBoxes);
  ~TzaDiveDizuFontEffectsHelper() override;

  TdxNullableValue<bool> GetAllCaps() const { return FAllCaps; }
  void SetAllCaps(TdxNullableValue<bool> AValue);
  TdxNullableValue<bool> GetHidden() const { return FHidden; }
  void SetHidden(TdxNullableValue<bool> AValue);
  TdxNullableValue<TdxCharacterFormattingScript> GetScript() const { return FScript; }
  void SetScript(TdxNullableValue<TdxCharacterFormattingScript> AValue);
  TdxNullableValue<TzaDiveDizuStrikeoutType> GetStrikeout() const { return FStrikeout; }
  void SetStrikeout(TdxNullableValue<TzaDiveDizuStrikeoutType> AValue);
  TdxNullableValue<bool> GetUnderlineWordsOnly() const { return FUnderlineWordsOnly; }
  void SetUnderlineWordsOnly(TdxNullableValue<bool> AValue);
  const TdxCharacterFormattingDetailedOptions* GetCharacterFormattingDetailedOptions() const {
    return FCharacterFormattingDetailedOptions;
  }
  void SetCharacterFormattingDetailedOptions(const TdxCharacterFormattingDetailedOptions* AValue);
  void SetOnEffectsChanged(TdxHelperNotifyEvent AValue) { FOnEffectsChanged = std::move(AValue); }

protected:
  void UpdateControlCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  void OnLastEndUpdate() override;

private:
  template <class T>
  void SetValue(TdxNullableValue<T>& AField, TdxNullableValue<T> AValue);
  void EffectsChanged();
  void UpdateRestrictions();
  void StrikeoutClick(IdxHelperCheckBox* ABox, TzaDiveDizuStrikeoutType AChecked);
  void ScriptClick(IdxHelperCheckBox* ABox, TdxCharacterFormattingScript AChecked);

  TdxFontEffectsCheckBoxes FBoxes;
  TdxNullableValue<bool> FAllCaps = false;
  TdxNullableValue<bool> FHidden = false;
  TdxNullableValue<bool> FUnderlineWordsOnly = false;
  TdxNullableValue<TzaDiveDizuStrikeoutType> FStrikeout = TzaDiveDizuStrikeoutType::None;
  TdxNullableValue<TdxCharacterFormattingScript> FScript = TdxCharacterFormattingScript::Normal;
  const TdxCharacterFormattingDetailedOptions* FCharacterFormattingDetailedOptions = nullptr;
  TdxHelperNotifyEvent FOnEffectsChanged;
  bool FDeferredEffectsChanged = false;
};
