#pragma once

// The HTML reader's CSS translator: the table of CSS properties it understands, each
// with the handler that writes the declaration's values into a property holder
// (character, paragraph, list level, table, cell, row, border and image properties),
// the named colours and the length reader. Nothing here touches the document; the
// tags apply the holders later.

#include "formats/core/zaDiveDizu.Import.CSSParser.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "foundation/zaDiveDizu.Utils.Units.h"

#include <cstdint>
#include <span>
#include <string_view>

// A CSS length: points for absolute units, or for "em", "rem", "ex" and "%" the
// amount relative to the reference value in per cent (1.5em and 150% both give 150).
class TdxLengthValueParser {
public:
  enum class TUnit : uint8_t { None = 0, EM = 1, EX = 2, PT = 3, PC = 4, PX = 5, IN = 6, CM = 7, MM = 8 };

  // At the document model's resolution.
  explicit TdxLengthValueParser(std::u16string_view ALengthValue);
  TdxLengthValueParser(std::u16string_view ALengthValue, float ADpi);

  // The number as written, the unit as written.
  float GetValue() const { return FValueInfo.Value(); }
  const TdxString& GetUnit() const { return FValueInfo.Unit(); }
  bool GetIsDigit() const { return FValueInfo.IsValidNumber(); }
  float PointsValue() const { return FPointsValue; }
  bool IsRelativeUnit() const { return FIsRelativeUnit; }
  // "em", "rem", "ex", "%" or empty.
  const TdxString& RelativeUnit() const { return FRelativeUnit; }
  const TdxString& LengthValue() const { return FLengthValue; }
  float Dpi() const { return FDpi; }
  // False for an empty text; a text whose number does not parse succeeds without a value.
  bool Success() const { return FSuccess; }

private:
  void ParseLengthValue() { FSuccess = Parse(); }
  bool Parse();
  float GetLengthValueInPoints();

  float FPointsValue = 0;
  bool FIsRelativeUnit = false;
  TdxValueInfo FValueInfo;
  TdxString FRelativeUnit;
  TdxString FLengthValue;
  float FDpi = 0;
  bool FSuccess = false;
};

// One row of the keyword table: the property name (lower case, as CSS writes it) and its handler.
struct TdxCssKeywordRow {
  std::u16string_view Name;
  TdxCssPropertiesTranslateHandler Handler;
};

// A named colour; names are compared without regard to case.
struct TdxHtmlNamedColor {
  std::u16string_view Name;
  TdxAlphaColor Color;
};

class TdxCssParser : public TdxCustomCssParser {
public:
  // The font setter slots of the "font" shorthand, in the order it reads them.
  enum TFontSlot : int32_t { StyleSlot = 0, VariantSlot = 1, WeightSlot = 2, SizeSlot = 3, FamilySlot = 4 };

  using TdxCustomCssParser::TdxCustomCssParser;

  // The process-wide table, upper-case names to handlers, built once from KeywordRows.
  const TdxCssKeywordTable& GetCssKeywordTable() const override { return CssKeywordTable(); }
  static const TdxCssKeywordTable& CssKeywordTable();
  // The 103 properties in the order the table is built.
  static std::span<const TdxCssKeywordRow> KeywordRows();
  // The 148 named colours.
  static std::span<const TdxHtmlNamedColor> HtmlColors();

  // A named colour (any case), else the general colour parser; the empty colour when neither knows the text.
  static TdxAlphaColor GetColor(std::u16string_view AText);

  // The font setters return whether they accepted the word.
  static bool SetFontSize(TdxCssProperties& AProperties, std::u16string_view AText);
  static bool SetFontStyle(TdxCssProperties& AProperties, std::u16string_view AText);
  static bool SetFontVariant(TdxCssProperties& AProperties, std::u16string_view AText);
  static bool SetFontWeight(TdxCssProperties& AProperties, std::u16string_view AText);
  // Sets the font name, installed or not; true when it is installed.
  static bool SetFontFamily(TdxCssProperties& AProperties, std::u16string_view AText);
  static bool TrySetFontProperty(TdxCssProperties& AProperties, int32_t ASlot, std::u16string_view AText);
};
