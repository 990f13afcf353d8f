#pragma once

// What the style dialogs share: the checks of a style name and a font size, the rule
// by which a changed property is stored on a style only where it differs from what the
// style inherits, and the table look a set of conditional-style areas asks for.

#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <memory>
#include <optional>

class TdxCharacterPropertyAccessor;
class TdxParagraphPropertyAccessor;
class TdxStyleBase;
class TdxStyleCollectionBase;
class TdxTable;

class TdxEditStyleHelper {
public:
  static constexpr int32_t MinFontSize = 1;     // in half points
  static constexpr int32_t MaxFontSize = 3276;

  // An unchanged name (or a deleted source) is always valid; otherwise no style of the
  // collection, deleted ones included, may have exactly that name.
  static bool IsValidStyleName(const TdxString& AName, const TdxStyleBase& ASourceStyle,
                               const TdxStyleCollectionBase& ACollection);
  static bool IsValidFontSize(int32_t AHalfPoints) {
    return AHalfPoints >= MinFontSize && AHalfPoints <= MaxFontSize;
  }
  // The edit value as half points; false with the range or the not-a-number message.
  static bool IsFontSizeValid(const TdxString& AEditValue, TdxString& AMessage, int32_t& AHalfPoints);
  static bool IsFontSizeValid(const TdxString& AEditValue, TdxString& AMessage);
  // Adds to the table's look what the areas need.
  static void ChangeConditionalType(TdxTable& ATable, const TzaDiveDizuConditionalTableStyleFormattingTypes& AAreas);
  static TzaDiveDizuTableLookTypes GetTableLookTypes(const TzaDiveDizuConditionalTableStyleFormattingTypes& AAreas);

  // What the Font and Paragraph dialogs changed: each property of ANow that differs
  // from AWas goes through the accessor; the first-line indent type and the line
  // spacing type are set directly on AOwn.
  static void CopyCharacterPropertiesFromMerged(TdxCharacterPropertyAccessor& AAccessor,
                                                const TdxCharacterFormattingInfo& AWas,
                                                const TdxCharacterFormattingInfo& ANow);
  static void CopyParagraphPropertiesFromMerged(TdxParagraphPropertyAccessor& AAccessor, TdxParagraphProperties& AOwn,
                                                const TdxParagraphFormattingInfo& AWas,
                                                const TdxParagraphFormattingInfo& ANow);
};

// Each change clears the style's own use flag of the property and sets the value again
// only where the style would not inherit it: no parent, a different parent value, or
// (paragraphs) a parent that does not use the property.
class TdxCharacterPropertyAccessor {
public:
  TdxCharacterPropertyAccessor(TdxCharacterProperties& ACharacterProperties,
                               std::unique_ptr<TdxCharacterFormattingInfo> AParentCharacterProperties);

  void ChangeFontName(const TdxString& AValue);
  void ChangeDoubleFontSize(int32_t AValue);
  void ChangeFontBold(bool AValue);
  void ChangeFontItalic(bool AValue);
  void ChangeForeColor(TdxAlphaColor AValue);
  void ChangeFontUnderlineType(TzaDiveDizuUnderlineType AValue);
  void ChangeUnderlineColor(TdxAlphaColor AValue);
  void ChangeFontStrikeoutType(TzaDiveDizuStrikeoutType AValue);
  void ChangeUnderlineWordsOnly(bool AValue);
  void ChangeScript(TdxCharacterFormattingScript AValue);
  void ChangeAllCaps(bool AValue);
  void ChangeHidden(bool AValue);

private:
  template <auto AGetter, auto ASetter, class T>
  void Change(TzaDiveDizuUsedCharacterFormattingOption AUse, const T& AValue, bool AResetToDefault);

  TdxCharacterProperties& FCharacterProperties;
  std::unique_ptr<TdxCharacterFormattingInfo> FParentCharacterProperties;
};

class TdxParagraphPropertyAccessor {
public:
  TdxParagraphPropertyAccessor(TdxParagraphProperties& AParagraphProperties,
                               std::unique_ptr<TdxParagraphFormattingInfo> AParentParagraphProperties);
  TdxParagraphPropertyAccessor(TdxParagraphProperties& AParagraphProperties,
                               std::unique_ptr<TdxParagraphFormattingInfo> AParentParagraphProperties,
                               const TdxParagraphFormattingOptions& AParentParagraphOptions);

  void ChangeAlignment(TzaDiveDizuParagraphAlignment AValue);
  void ChangeLeftIndent(int32_t AValue);
  void ChangeRightIndent(int32_t AValue);
  void ChangeSpacingBefore(int32_t AValue);
  void ChangeSpacingAfter(int32_t AValue);
  void ChangeLineSpacing(float AValue);
  void ChangeFirstLineIndent(int32_t AValue);
  void ChangeSuppressHyphenation(bool AValue);
  void ChangeSuppressLineNumbers(bool AValue);
  void ChangeContextualSpacing(bool AValue);
  void ChangePageBreakBefore(bool AValue);
  void ChangeBeforeAutoSpacing(bool AValue);
  void ChangeAfterAutoSpacing(bool AValue);
  void ChangeKeepWithNext(bool AValue);
  void ChangeKeepLinesTogether(bool AValue);
  void ChangeWidowOrphanControl(bool AValue);
  void ChangeOutlineLevel(int32_t AValue);
  void ChangeBackColor(TdxAlphaColor AValue);

  // False without parent options.
  bool GetOptionsUseValue(TzaDiveDizuUsedParagraphFormattingOption AOption) const;

private:
  template <auto AGetter, auto ASetter, class T>
  void Change(TzaDiveDizuUsedParagraphFormattingOption AUse, const T& AValue);

  TdxParagraphProperties& FParagraphProperties;
  std::unique_ptr<TdxParagraphFormattingInfo> FParentParagraphProperties;
  std::optional<TdxParagraphFormattingOptions> FParentParagraphOptions;
};

class TdxTableCellPropertyAccessor {
public:
  TdxTableCellPropertyAccessor(TdxTableCellProperties& ATableCellProperties,
                               std::unique_ptr<TdxTableCellGeneralSettingsInfo> AParentCellProperties,
                               const TdxTableCellPropertiesOptions& AParentTableCellOptions);

  void ChangeBackgroundColor(TdxAlphaColor AValue);
  void ChangeVerticalAlignment(TdxVerticalAlignment AValue);

private:
  template <auto AGetter, auto ASetter, class T>
  void Change(int32_t AMask, const T& AValue);

  TdxTableCellPropertiesOptions FParentTableCellOptions;
  TdxTableCellProperties& FTableCellProperties;
  std::unique_ptr<TdxTableCellGeneralSettingsInfo> FParentCellProperties;
};
