/*
 * Collects what CSS states about an element as values that know whether they were set, so a stated
 * zero and a missing value stay apart. A parser walks the text one character at a time: its
 * current state picks the handler for the next character, its fields hold the text gathered so
 * far, and the derived class's keyword table leads each declaration to code that fills a
 * TdxCssProperties. That bundle travels to the caller in a TdxCssElement, paired with one
 * selector. Merging two property holders builds a new one and leaves both sources as they were.
 */
#pragma once

// The format-neutral half of reading CSS: a character-driven reader of style sheets
// and style attributes that hands each declaration's values to a handler looked up by
// property name in the concrete parser's table, the bundle of properties a rule can
// set, and the holders of the HTML-only properties (list levels, borders, tables,
// rows, images). The concrete parsers (the HTML reader's, the VML style's) supply the
// keyword tables.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "foundation/zaDiveDizu.Utils.Units.h"
#include "formats/core/zaDiveDizu.Import.CssSelector.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class TdxAbstractListLevel;
class TdxCharacterFormattingBase;
class TdxCustomDocumentModel;
class TdxCustomPieceTable;
class TdxParagraphFormattingBase;
class IdxDocumentModelUnitConverter;

// A value with the flag that says it was set.
template <class T>
class TdxUsedValue {
public:
  TdxUsedValue() = default;
  // The default can be read through Value but does not count as set; only Set raises the flag. A
  // value built with 1 answers 1 from Value and false from Use.
  explicit TdxUsedValue(T ADefault) : FValue(std::move(ADefault)) {}
  const T& Value() const { return FValue; }
  bool Use() const { return FUse; }
  // Raises the flag even when the new value equals the default, so an explicit width of 0 is set
  // while an untouched width of 0 is not.
  void Set(T AValue) {
    FValue = std::move(AValue);
    FUse = true;
  }
  // Drops value and flag together. Without an argument the value becomes T(), not the default
  // given at construction: a field such as FStart, built with 1, needs that 1 passed again or it
  // falls to 0.
  void Reset(T ADefault = T()) { *this = TdxUsedValue(std::move(ADefault)); }
  // This value when set, else AOther when set, else ADefault unset.
  TdxUsedValue MergedWith(const TdxUsedValue& AOther, const T& ADefault) const {
    // The flags alone decide, not the values. A set 0 merged with a set 5 stays 0, and an unset 7
    // merged with a set 5 gives 5. With both sides unset the result is ADefault, so the unset 7 is
    // lost too.
    if (FUse) return *this;
    if (AOther.FUse) return AOther;
    return TdxUsedValue(ADefault);
  }

private:
  T FValue{};
  bool FUse = false;
};

// ---- HTML property holders ----

class TdxHtmlListLevelProperties {
public:
  // The getters answer without looking at the flag: an untouched holder gives start 1, format
  // Decimal and false for the outside position. Ask the matching Use method before treating an
  // answer as stated by the style.
  int32_t Start() const { return FStart.Value(); }
  // Negative raises naming "Start"; nothing changes then.
  void SetStart(int32_t AValue);
  TzaDiveDizuNumberingFormat Format() const { return FFormat.Value(); }
  void SetFormat(TzaDiveDizuNumberingFormat AValue) { FFormat.Set(AValue); }
  bool LevelPositionIsOutside() const { return FLevelPositionIsOutside.Value(); }
  void SetLevelPositionIsOutside(bool AValue) { FLevelPositionIsOutside.Set(AValue); }
  const TdxString& BulletFontName() const { return FBulletFontName.Value(); }
  void SetBulletFontName(const TdxString& AValue) { FBulletFontName.Set(AValue); }
  bool UseStart() const { return FStart.Use(); }
  bool UseFormat() const { return FFormat.Use(); }
  bool UseLevelPositionIsOutside() const { return FLevelPositionIsOutside.Use(); }
  bool UseBulletFontName() const { return FBulletFontName.Use(); }

  // A start or a bullet font alone counts as default.
  bool IsDefaultProperties() const { return !UseFormat() && !UseLevelPositionIsOutside(); }
  // Takes over the flags along with the values, so whatever is unset in AValue becomes unset here
  // too. Nothing set earlier in this holder survives.
  void CopyFrom(const TdxHtmlListLevelProperties& AValue) { *this = AValue; }
  // The result is a third holder that belongs to the caller; neither source changes.
  std::unique_ptr<TdxHtmlListLevelProperties> MergeWith(const TdxHtmlListLevelProperties& AOther) const;
  // The position is not applied here.
  void ApplyPropertiesToListLevel(TdxAbstractListLevel& ALevel) const;

private:
  static constexpr int32_t DefaultStart = 1;
  TdxUsedValue<int32_t> FStart{DefaultStart};
  TdxUsedValue<TzaDiveDizuNumberingFormat> FFormat{TzaDiveDizuNumberingFormat::Decimal};
  TdxUsedValue<bool> FLevelPositionIsOutside;
  TdxUsedValue<TdxString> FBulletFontName;
};

class TdxHtmlBorderProperty {
public:
  // Model units.
  int32_t Width() const { return FWidth.Value(); }
  // Takes any number without raising, unlike the size setters of the list, table, row and image
  // holders. Zero and negative widths are stored as given and matter only when Apply runs.
  void SetWidth(int32_t AValue) { FWidth.Set(AValue); }
  TdxAlphaColor Color() const { return FColor.Value(); }
  void SetColor(TdxAlphaColor AValue) { FColor.Set(AValue); }
  TdxBorderLineStyle LineStyle() const { return FLineStyle.Value(); }
  void SetLineStyle(TdxBorderLineStyle AValue) { FLineStyle.Set(AValue); }
  bool UseWidth() const { return FWidth.Use(); }
  bool UseColor() const { return FColor.Use(); }
  bool UseLineStyle() const { return FLineStyle.Use(); }

  // A border with a stated width of 0 is not default. It has to be kept and applied like any
  // other, because that is how a style switches a line off.
  bool IsDefaultProperties() const { return !UseWidth() && !UseColor() && !UseLineStyle(); }
  void CopyFrom(const TdxHtmlBorderProperty& AValue) { *this = AValue; }
  std::unique_ptr<TdxHtmlBorderProperty> MergeWith(const TdxHtmlBorderProperty& AOther) const;
  // A set width of 0 or less draws no line: style None whatever the style says.
  void Apply(TdxBorderBase& ABorder) const;

private:
  TdxUsedValue<int32_t> FWidth;
  TdxUsedValue<TdxAlphaColor> FColor;
  TdxUsedValue<TdxBorderLineStyle> FLineStyle;
};

// The four sides of one box, each a separate holder. The owning pointers rule out plain copying
// and assignment, so contents go from one set to another through CopyFrom.
class TdxHtmlBordersProperties {
public:
  TdxHtmlBordersProperties();
  // Adopts the four borders, in the order top, right, bottom, left.
  TdxHtmlBordersProperties(std::unique_ptr<TdxHtmlBorderProperty> ATop, std::unique_ptr<TdxHtmlBorderProperty> ARight,
                           std::unique_ptr<TdxHtmlBorderProperty> ABottom,
                           std::unique_ptr<TdxHtmlBorderProperty> ALeft);

  // The accessors dereference without a check, so none of the pointers given to the adopting
  // constructor may be null. Constness does not reach the sides: a const set still hands out
  // borders that can be changed.
  TdxHtmlBorderProperty& TopBorder() const { return *FTopBorder; }
  TdxHtmlBorderProperty& LeftBorder() const { return *FLeftBorder; }
  TdxHtmlBorderProperty& BottomBorder() const { return *FBottomBorder; }
  TdxHtmlBorderProperty& RightBorder() const { return *FRightBorder; }

  bool IsDefaultProperties() const;
  void CopyFrom(const TdxHtmlBordersProperties& AValue);
  std::unique_ptr<TdxHtmlBordersProperties> MergeWith(const TdxHtmlBordersProperties& AOther) const;

private:
  std::unique_ptr<TdxHtmlBorderProperty> FTopBorder;
  std::unique_ptr<TdxHtmlBorderProperty> FLeftBorder;
  std::unique_ptr<TdxHtmlBorderProperty> FBottomBorder;
  std::unique_ptr<TdxHtmlBorderProperty> FRightBorder;
};

enum class TdxBorderCollapse : uint8_t { Separate = 0, Collapse = 1 };
// NotSet is the starting value, whereas None is a choice that somebody stated. Code that tests for
// a missing float must compare with NotSet, or ask the Use flag where the holder has one.
enum class TdxHtmlCssFloat : uint8_t { NotSet = 0, Left = 1, Right = 2, None = 3 };
// The image holder keeps this value without a Use flag, so None also stands for "not stated".
enum class TdxHtmlImageAlignment : uint8_t { None = 0, Left = 1, Right = 2, Middle = 3, Top = 4, Bottom = 5 };

// Table-wide settings with several targets: the table itself, its cells for the background, and
// character formatting. Each target has its own Apply method, so handling one of them does not
// cover the others.
class TdxHtmlTableProperties {
public:
  TdxHtmlTableProperties();
  // Delegates to the default constructor so that CopyFrom runs on a finished holder. The member
  // initialisers alone would leave FBordersProperties null.
  TdxHtmlTableProperties(const TdxHtmlTableProperties& AOther) : TdxHtmlTableProperties() { CopyFrom(AOther); }
  // An existing holder is overwritten through CopyFrom instead.
  TdxHtmlTableProperties& operator=(const TdxHtmlTableProperties&) = delete;

  const TdxWidthUnitInfo& Width() const { return FWidth.Value(); }
  // Negative values raise naming "Width", "CellMargins", "CellSpacing"; nothing changes then.
  void SetWidth(const TdxWidthUnitInfo& AValue);
  const TdxWidthUnitInfo& CellMargins() const { return FCellMargins.Value(); }
  void SetCellMargins(const TdxWidthUnitInfo& AValue);
  const TdxWidthUnitInfo& CellSpacing() const { return FCellSpacing.Value(); }
  void SetCellSpacing(const TdxWidthUnitInfo& AValue);
  const TdxWidthUnitInfo& Indent() const { return FIndent.Value(); }
  // Accepts negative values, unlike the width, the cell margins and the cell spacing.
  void SetIndent(const TdxWidthUnitInfo& AValue) { FIndent.Set(AValue); }
  TdxAlphaColor BackgroundColor() const { return FBackgroundColor.Value(); }
  void SetBackgroundColor(TdxAlphaColor AValue) { FBackgroundColor.Set(AValue); }
  TzaDiveDizuTableRowAlignment TableAlignment() const { return FTableAlignment.Value(); }
  void SetTableAlignment(TzaDiveDizuTableRowAlignment AValue) { FTableAlignment.Set(AValue); }
  TdxBorderCollapse BorderCollapse() const { return FBorderCollapse.Value(); }
  void SetBorderCollapse(TdxBorderCollapse AValue) { FBorderCollapse.Set(AValue); }
  // A getter in spite of its name; the setter is SetSetInnerBorders. The switch has no Use flag,
  // so false can mean either "switched off" or "never touched".
  bool SetInnerBorders() const { return FSetInnerBorders; }
  void SetSetInnerBorders(bool AValue) { FSetInnerBorders = AValue; }
  TdxHtmlBordersProperties& BordersProperties() const { return *FBordersProperties; }
  // Copies the borders.
  void SetBordersProperties(const TdxHtmlBordersProperties& AValue) { FBordersProperties->CopyFrom(AValue); }

  bool UseWidth() const { return FWidth.Use(); }
  bool UseCellMargins() const { return FCellMargins.Use(); }
  bool UseCellSpacing() const { return FCellSpacing.Use(); }
  bool UseIndent() const { return FIndent.Use(); }
  // Needs its own test: a table on which only the background was set still answers true from
  // IsDefaultProperties, so skipping a holder on that answer alone would drop the colour.
  bool UseBackgroundColor() const { return FBackgroundColor.Use(); }
  bool UseTableAlignment() const { return FTableAlignment.Use(); }
  bool UseBorderCollapse() const { return FBorderCollapse.Use(); }

  // The background colour and the inner-borders switch do not count.
  bool IsDefaultProperties() const;
  void CopyFrom(const TdxHtmlTableProperties& AValue);
  std::unique_ptr<TdxHtmlTableProperties> MergeWith(const TdxHtmlTableProperties& AOther) const;
  void ApplyPropertiesToTable(TdxTableProperties& AProperties) const;
  void ApplyBackgroundColorToCell(TdxTableCellProperties& ACellProperties) const;
  void ApplyPropertiesToCharacter(TdxCharacterFormattingBase& ACharacterFormatting) const;

private:
  TdxUsedValue<TdxWidthUnitInfo> FWidth;
  TdxUsedValue<TdxWidthUnitInfo> FCellMargins;
  TdxUsedValue<TdxWidthUnitInfo> FCellSpacing;
  TdxUsedValue<TdxWidthUnitInfo> FIndent;
  TdxUsedValue<TdxAlphaColor> FBackgroundColor;
  // Must stay non-null for the holder's whole life, since BordersProperties and
  // SetBordersProperties dereference it unchecked.
  std::unique_ptr<TdxHtmlBordersProperties> FBordersProperties;
  TdxUsedValue<TzaDiveDizuTableRowAlignment> FTableAlignment{TzaDiveDizuTableRowAlignment::Left};
  TdxUsedValue<TdxBorderCollapse> FBorderCollapse;
  bool FSetInnerBorders = false;
};

class TdxHtmlTableRowProperties {
public:
  const TdxHeightUnitInfo& Height() const { return FHeight.Value(); }
  // Negative raises naming "Height"; nothing changes then.
  void SetHeight(const TdxHeightUnitInfo& AValue);
  TdxAlphaColor BackgroundColor() const { return FBackgroundColor.Value(); }
  void SetBackgroundColor(TdxAlphaColor AValue) { FBackgroundColor.Set(AValue); }
  TdxVerticalAlignment VerticalAlignment() const { return FVerticalAlignment.Value(); }
  void SetVerticalAlignment(TdxVerticalAlignment AValue) { FVerticalAlignment.Set(AValue); }
  bool UseHeight() const { return FHeight.Use(); }
  bool UseBackgroundColor() const { return FBackgroundColor.Use(); }
  bool UseVerticalAlignment() const { return FVerticalAlignment.Use(); }

  // The background colour counts here, unlike in the table holder, so the two tests are not
  // interchangeable. A row with nothing but a colour is not default.
  bool IsDefaultProperties() const { return !UseHeight() && !UseBackgroundColor() && !UseVerticalAlignment(); }
  void CopyFrom(const TdxHtmlTableRowProperties& AValue) { *this = AValue; }
  std::unique_ptr<TdxHtmlTableRowProperties> MergeWith(const TdxHtmlTableRowProperties& AOther) const;
  void ApplyPropertiesToRow(TdxTableRowProperties& ARowProperties) const;
  void ApplyBackgroundColorToCell(TdxTableCellProperties& ACellProperties) const;
  void ApplyVerticalAlignmentToCell(TdxTableCellProperties& ACellProperties) const;
  void ApplyPropertiesToCharacter(TdxCharacterFormattingBase& ACharacterFormatting) const;

private:
  TdxUsedValue<TdxHeightUnitInfo> FHeight;
  TdxUsedValue<TdxAlphaColor> FBackgroundColor;
  TdxUsedValue<TdxVerticalAlignment> FVerticalAlignment;
};

class TdxHtmlImageProperties {
public:
  const TdxWidthUnitInfo& Width() const { return FWidth.Value(); }
  // Negative raises naming "Width" or "Height"; nothing changes then.
  void SetWidth(const TdxWidthUnitInfo& AValue);
  const TdxWidthUnitInfo& Height() const { return FHeight.Value(); }
  void SetHeight(const TdxWidthUnitInfo& AValue);
  TdxHtmlImageAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TdxHtmlImageAlignment AValue) { FAlignment = AValue; }
  TdxHtmlCssFloat CssFloat() const { return FCssFloat.Value(); }
  void SetCssFloat(TdxHtmlCssFloat AValue) { FCssFloat.Set(AValue); }
  // Taken out of the text flow ("position: absolute" or "fixed"), at Left and Top
  // (model units) from the page's corner.
  bool OutOfFlow() const { return FOutOfFlow.Value(); }
  void SetOutOfFlow(bool AValue) { FOutOfFlow.Set(AValue); }
  int32_t Left() const { return FLeft.Value(); }
  void SetLeft(int32_t AValue) { FLeft.Set(AValue); }
  int32_t Top() const { return FTop.Value(); }
  void SetTop(int32_t AValue) { FTop.Set(AValue); }
  // Float and position are the element's own: a picture takes neither from its parents.
  void ResetPlacement() {
    // Reset clears the flags as well, so UseCssFloat and UsePosition turn false and the holder can
    // become default again. Width, height and alignment keep what they have.
    FCssFloat.Reset(TdxHtmlCssFloat::NotSet);
    FOutOfFlow.Reset();
    FLeft.Reset();
    FTop.Reset();
  }
  bool UseWidth() const { return FWidth.Use(); }
  bool UseHeight() const { return FHeight.Use(); }
  bool UseCssFloat() const { return FCssFloat.Use(); }
  // One of the three is enough. A left of 0 set on its own makes this true while OutOfFlow still
  // answers false, so this query does not tell whether the picture leaves the text flow.
  bool UsePosition() const { return FOutOfFlow.Use() || FLeft.Use() || FTop.Use(); }

  bool IsDefaultProperties() const {
    // The alignment has no flag and is compared with None instead, so setting None explicitly
    // looks the same as never setting it.
    return !UseWidth() && !UseHeight() && !UseCssFloat() && !UsePosition() &&
           FAlignment == TdxHtmlImageAlignment::None;
  }
  void CopyFrom(const TdxHtmlImageProperties& AValue) { *this = AValue; }
  // The alignment always comes from this holder.
  std::unique_ptr<TdxHtmlImageProperties> MergeWith(const TdxHtmlImageProperties& AOther) const;

private:
  TdxUsedValue<TdxWidthUnitInfo> FWidth;
  TdxUsedValue<TdxWidthUnitInfo> FHeight;
  TdxHtmlImageAlignment FAlignment = TdxHtmlImageAlignment::None;
  TdxUsedValue<TdxHtmlCssFloat> FCssFloat{TdxHtmlCssFloat::NotSet};
  TdxUsedValue<bool> FOutOfFlow;
  TdxUsedValue<int32_t> FLeft;
  TdxUsedValue<int32_t> FTop;
};

// ---- relative lengths and unit conversion ----

// The units of the lengths that depend on the context ("em", "rem", "ex", "%"), so a
// reader can resolve them against the parent element.
class TdxRelativeProperties {
public:
  static bool IsRelative(std::u16string_view AUnit);

  bool HasRelativeProperties() const { return FHasRelativeProperties; }
  const TdxString& UnitRelativeFontSize() const { return FUnits[FontSize]; }
  const TdxString& UnitRelativeFirstLineIndent() const { return FUnits[FirstLineIndent]; }
  const TdxString& UnitRelativeLeftIndent() const { return FUnits[LeftIndent]; }
  const TdxString& UnitRelativeRightIndent() const { return FUnits[RightIndent]; }
  const TdxString& UnitRelativeLineSpacing() const { return FUnits[LineSpacing]; }
  const TdxString& UnitRelativeSpacingAfter() const { return FUnits[SpacingAfter]; }
  const TdxString& UnitRelativeSpacingBefore() const { return FUnits[SpacingBefore]; }
  const TdxString& UnitRelativeWidth() const { return FUnits[Width]; }
  const TdxString& UnitRelativeHeight() const { return FUnits[Height]; }
  void SetUnitRelativeFontSize(const TdxString& AUnit) { SetUnit(FontSize, AUnit); }
  void SetUnitRelativeFirstLineIndent(const TdxString& AUnit) { SetUnit(FirstLineIndent, AUnit); }
  void SetUnitRelativeLeftIndent(const TdxString& AUnit) { SetUnit(LeftIndent, AUnit); }
  void SetUnitRelativeRightIndent(const TdxString& AUnit) { SetUnit(RightIndent, AUnit); }
  void SetUnitRelativeLineSpacing(const TdxString& AUnit) { SetUnit(LineSpacing, AUnit); }
  void SetUnitRelativeSpacingAfter(const TdxString& AUnit) { SetUnit(SpacingAfter, AUnit); }
  void SetUnitRelativeSpacingBefore(const TdxString& AUnit) { SetUnit(SpacingBefore, AUnit); }
  void SetUnitRelativeWidth(const TdxString& AUnit) { SetUnit(Width, AUnit); }
  void SetUnitRelativeHeight(const TdxString& AUnit) { SetUnit(Height, AUnit); }
  // A plain number without a flag of its own. Because Clear leaves it alone, an old size can stand
  // beside a false HasRelativeProperties, so read the two together.
  float RelativeWidth() const { return FRelativeWidth; }
  void SetRelativeWidth(float AValue) { FRelativeWidth = AValue; }
  float RelativeHeight() const { return FRelativeHeight; }
  void SetRelativeHeight(float AValue) { FRelativeHeight = AValue; }

  // The flag and the unit texts; the relative sizes stay.
  void Clear();
  bool IsDefaultProperties() const;

private:
  // The entries index FUnits and UnitCount sizes it: Height is 8, so UnitCount is 9. A new unit
  // goes before UnitCount, or the array has no slot for it.
  enum TUnit : size_t { FontSize, FirstLineIndent, LeftIndent, RightIndent, LineSpacing, SpacingAfter, SpacingBefore,
                        Width, Height, UnitCount };
  // The public unit setters all write through this method, which makes it the one place to change
  // how a unit text is recorded.
  void SetUnit(TUnit AUnit, const TdxString& AValue);

  bool FHasRelativeProperties = false;
  std::array<TdxString, UnitCount> FUnits;
  float FRelativeWidth = 0;
  float FRelativeHeight = 0;
};

// The context a length is measured against. The member defaults apply when no context is known, so
// a caller that does know the parent's size or the resolution has to fill them in.
struct TdxUnitConversionParameters {
  int32_t BaseValue = 0;
  float EmFactor = 1.0f;
  float ExFactor = 0.5f;
  float Resolution = 96.0f;
};

// Empty means the member defaults, not zeros: base value 0, em factor 1, ex factor 0.5 and
// resolution 96.
inline TdxUnitConversionParameters CreateEmptyUnitConversionParameters() { return {}; }

// CSS lengths to points and model units. Results beyond the integer range saturate,
// so a length such as "1e30in" gives the largest value instead of undefined behaviour.
class TUnitConverter {
public:
  // Keeps only the address of AConverter, so that object must outlive this one; a temporary must
  // not be passed.
  explicit TUnitConverter(const IdxDocumentModelUnitConverter& AConverter) : FConverter(&AConverter) {}
  // Static because points do not depend on the model's unit, so no model converter is needed to
  // get them.
  static double ToPoints(const TdxUnitBase& AUnit, const TdxUnitConversionParameters& AParams);
  // For lengths without a context. It always passes base value 0, so a length that depends on a
  // parent belongs in the overload that takes parameters.
  int32_t ToModelUnits(const TdxUnitBase& AUnit) const {
    return ToModelUnits(AUnit, CreateEmptyUnitConversionParameters());
  }
  int32_t ToModelUnits(const TdxUnitBase& AUnit, const TdxUnitConversionParameters& AParams) const;
  int32_t DegreeToModelUnits(const TdxUnitBase& ARotation) const;
  int32_t FDToModelUnits(const TdxUnitBase& ARotation) const;

private:
  const IdxDocumentModelUnitConverter* FConverter;
};

// ---- the properties of a rule ----

class TdxCssProperties final : public IdxCellPropertiesOwner {
public:
  using TRawProperties = std::map<TdxString, TdxString>;

  explicit TdxCssProperties(TdxCustomPieceTable* APieceTable);
  TdxCssProperties(const TdxCssProperties&) = delete;
  TdxCssProperties& operator=(const TdxCssProperties&) = delete;
  // Declared here and defined in a source file because the paragraph and character formatting
  // classes are only forward-declared above, and a unique_ptr needs the complete type to delete
  // its object.
  ~TdxCssProperties();

  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

  // These accessors are const but return changeable references, so a const TdxCssProperties does
  // not protect the holders behind it.
  TdxCharacterFormattingBase& CharacterProperties() const { return *FCharacterProperties; }
  TdxParagraphFormattingBase& ParagraphProperties() const { return *FParagraphProperties; }
  TdxHtmlListLevelProperties& ListLevelProperties() const { return *FListLevelProperties; }
  TdxHtmlTableProperties& TableProperties() const { return *FTableProperties; }
  TdxHtmlTableRowProperties& RowProperties() const { return *FRowProperties; }
  TdxTableCellProperties& CellProperties() const { return *FCellProperties; }
  // A different object from the borders inside TableProperties. Setting a side here does not touch
  // the table's side, and the reverse holds too.
  TdxHtmlBordersProperties& BordersProperties() const { return *FBordersProperties; }
  TdxHtmlImageProperties& ImageProperties() const { return *FImageProperties; }
  TdxRelativeProperties& GetRelativeProperties() { return FRelativeProperties; }
  const TdxRelativeProperties& GetRelativeProperties() const { return FRelativeProperties; }
  // Kept apart from the float inside ImageProperties. SetCssFloat changes only this field, so code
  // that needs both must set both.
  TdxHtmlCssFloat CssFloat() const { return FCssFloat; }
  void SetCssFloat(TdxHtmlCssFloat AValue) { FCssFloat = AValue; }
  // Made on first use.
  TRawProperties& GetRawProperties();
  // Ask this before calling GetRawProperties just to look. That call creates the dictionary, and
  // an empty one already makes IsDefaultProperties false, although this query goes on answering
  // false for it.
  bool GetHasRawProperties() const { return FRawProperties && !FRawProperties->empty(); }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  const IdxDocumentModelUnitConverter& GetUnitConverter() const;

  void CopyFrom(const TdxCssProperties& AValue);
  void Reset(TdxCustomDocumentModel& ADocumentModel);
  // Nothing set anywhere; an existing empty raw-property dictionary counts as set.
  bool IsDefaultProperties() const;

  // Character, paragraph and cell properties together.
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdateLocked() const;

private:
  void ResetCharacterProperties();

  TdxCustomPieceTable* FPieceTable;
  std::unique_ptr<TdxParagraphFormattingBase> FParagraphProperties;
  std::unique_ptr<TdxCharacterFormattingBase> FCharacterProperties;
  std::unique_ptr<TdxHtmlListLevelProperties> FListLevelProperties;
  std::unique_ptr<TdxHtmlTableProperties> FTableProperties;
  std::unique_ptr<TdxHtmlTableRowProperties> FRowProperties;
  std::unique_ptr<TdxTableCellProperties> FCellProperties;
  std::unique_ptr<TdxHtmlBordersProperties> FBordersProperties;
  std::unique_ptr<TdxHtmlImageProperties> FImageProperties;
  TdxRelativeProperties FRelativeProperties;
  // Null until GetRawProperties is first called, which is why GetHasRawProperties tests the
  // pointer before the contents. The map sorts by name, so walking it does not give the order of
  // the declarations.
  std::unique_ptr<TRawProperties> FRawProperties;
  TdxHtmlCssFloat FCssFloat = TdxHtmlCssFloat::NotSet;
};

// One selector with the properties it brings. A rule with several selectors needs one element for
// each, since an element holds a single selector.
class TdxCssElement {
public:
  TdxCssElement(int32_t AIndex, std::unique_ptr<TdxSelector> ASelector, TdxCustomPieceTable* APieceTable);
  int32_t Index() const { return FIndex; }
  TdxSelector& Selector() const { return *FSelector; }
  // Frees the previous selector, so references obtained from Selector() before the call are dead
  // afterwards. Null must not be passed, because Selector() dereferences without a check.
  void SetSelector(std::unique_ptr<TdxSelector> AValue) { FSelector = std::move(AValue); }
  TdxCssProperties& Properties() const { return *FProperties; }

private:
  int32_t FIndex;
  std::unique_ptr<TdxSelector> FSelector;
  std::unique_ptr<TdxCssProperties> FProperties;
};

// The elements go to the caller, who keeps or frees them.
using TdxCssElementCollection = std::vector<std::unique_ptr<TdxCssElement>>;

// ---- the reader ----

enum class TdxCssParserState : uint8_t {
  // The numbers are indexes into the handler table that ReadCharacter uses: 0 to 14 for its 15
  // entries. A new state needs a handler at the same position and a larger array, and reordering
  // the states means reordering the handlers.
  ReadSelector = 0, ReadPropertiesName = 1, WaitColonSymbol = 2, SkipProperties = 3, WaitPropertiesValue = 4,
  ReadPropertiesValueInQuotes = 5, ReadPropertiesValueInApostrophe = 6, ReadPropertiesValueInParentheses = 7,
  ReadPropertiesValue = 8, WaitPropertiesKeyword = 9, ReadPropertiesKeyword = 10, WaitStartComment = 11,
  ReadComment = 12, WaitEndComment = 13, SkipNestedProperties = 14
};

using TdxCssPropertiesTranslateHandler = void (*)(TdxCssProperties& ACssProperties,
                                                  std::span<const TdxString> APropertiesValue);
// Upper-case property names to their handlers. A parser that keeps what it reads in
// fields of its own builds its table per parser, with handlers bound to it.
using TdxCssKeywordHandler =
    std::function<void(TdxCssProperties& ACssProperties, std::span<const TdxString> APropertiesValue)>;
using TdxCssKeywordTable = std::unordered_map<TdxString, TdxCssKeywordHandler>;

// The state machine behind both entry points. A derived class must supply the keyword table, and
// it can also override the state change, the end of a property and the lookup. The character
// handlers are private and not virtual, so the syntax itself is fixed here.
class TdxCustomCssParser {
public:
  explicit TdxCustomCssParser(TdxCustomDocumentModel* ADocumentModel);
  TdxCustomCssParser(const TdxCustomCssParser&) = delete;
  TdxCustomCssParser& operator=(const TdxCustomCssParser&) = delete;
  virtual ~TdxCustomCssParser();

  // Pure virtual, so it must not be called while this base class is being constructed or
  // destroyed. It returns a reference, so the table has to live at least as long as it is in use.
  virtual const TdxCssKeywordTable& GetCssKeywordTable() const = 0;
  virtual void SetCssParserState(TdxCssParserState AState);
  virtual void EndProperty();
  virtual void FindKeywordInTable();
  // The declarations of one style attribute; null for an empty text. The list stays
  // the parser's, its elements are the caller's to take.
  virtual TdxCssElementCollection* ParseAttribute(std::u16string_view AText);
  // A whole style sheet; null for an empty text.
  virtual TdxCssElementCollection* Parse(std::u16string_view AText);

  // The keyword table holds upper-case names and its lookup is exact, so a name such as "color"
  // has to become "COLOR" before it is looked up.
  static TdxString ConvertKeyToUpper(std::u16string_view AKey);
  static bool CompareNoCase(std::u16string_view A, std::u16string_view B);

  TdxCssParserState State() const { return FState; }
  // Dereferences FCssProperties unchecked. Do not hold the reference across a point where that
  // pointer is replaced or given away.
  TdxCssProperties& CssProperties() const { return *FCssProperties; }
  // The list is open to change. Moving an element out leaves a null pointer in its slot, so a
  // later walk over the same list must expect nulls or clear it first.
  TdxCssElementCollection& CssElementCollection() { return FCssElementCollection; }

private:
  using THandler = void (TdxCustomCssParser::*)(char16_t);
  static const std::array<THandler, 15>& StateHandlers();

  // Uses the state as an index without a range check, so FState may hold nothing but the declared
  // enumerators. The state is read before the handler runs, so a change made by a handler takes
  // effect with the next character.
  void ReadCharacter(char16_t ACh) { (this->*StateHandlers()[static_cast<size_t>(FState)])(ACh); }
  // Bypasses the virtual SetCssParserState, so an override in a derived parser does not see this
  // change.
  void SetStateDirect(TdxCssParserState AState) { FState = AState; }
  // "/", ";", "{" and "}" inside declarations; true when taken.
  bool ReadGeneralCharacter(char16_t ACh);
  void EndRule();
  void AddCssElement(std::unique_ptr<TdxSelector> ASelector);
  void ClearDeclaration();
  void FinishInput();

  void ReadSelectorChar(char16_t ACh);
  void ReadPropertiesNameChar(char16_t ACh);
  void WaitColonSymbolChar(char16_t ACh);
  // Swallows the character and leaves the state as it is. Nothing in this handler can end the
  // skipping, so the change of state has to come from elsewhere.
  void SkipPropertiesChar(char16_t) {}
  void WaitPropertiesValueChar(char16_t ACh);
  void ReadValueInQuotesChar(char16_t ACh);
  void ReadValueInApostropheChar(char16_t ACh);
  void ReadValueInParenthesesChar(char16_t ACh);
  void ReadPropertiesValueChar(char16_t ACh);
  void ReadValueCharCore(char16_t ACh);
  void WaitPropertiesKeywordChar(char16_t ACh);
  void ReadPropertiesKeywordChar(char16_t ACh);
  void WaitStartCommentChar(char16_t ACh);
  void ReadCommentChar(char16_t ACh);
  void WaitEndCommentChar(char16_t ACh);
  void SkipNestedPropertiesChar(char16_t ACh);

  TdxCustomDocumentModel* FDocumentModel;
  TdxString FSelectorsText;
  // A list because one rule can name several selectors: "h1, h2" parses into two of them.
  TdxSelectorList FSelectors;
  TdxCssElementCollection FCssElementCollection;
  TdxCssParserState FState = TdxCssParserState::ReadSelector;
  TdxCssParserState FParentState = TdxCssParserState::ReadSelector;
  TdxString FProperties;
  TdxString FPropertiesValue;
  TdxString FPropertiesKeyword;
  // Handlers receive values as a span, which does not own the strings. A handler that wants to
  // keep a value beyond its call must copy it.
  std::vector<TdxString> FPropertiesValues;
  std::unique_ptr<TdxCssProperties> FCssProperties;
  int32_t FBracketCount = 0;
};
