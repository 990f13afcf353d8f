#pragma once

// Lengths in dialogs: the unit an editor reads its number in, the conversions
// between that unit and model units (twips), the helper that parses, formats and
// steps an editor's text, and the checks dialogs run on typed numbers.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"

#include <cstdint>
#include <optional>

enum class TdxMeasurementType : uint8_t { mtCustom = 0, mtPoint = 1, mtInch = 2, mtMillimeter = 3, mtCentimeter = 4 };

// Inch, Millimeter, Centimeter and Point to their types; Document to mtCustom.
TdxMeasurementType ToMeasurementType(TzaDiveDizuDocumentUnit AUnit);
// The suffix shown after numbers: the inch sign, " mm", " cm", " pt"; none for Document.
TdxString GetUnitTypeDescription(TzaDiveDizuDocumentUnit AUnit);

// A number in the editor's unit to model units (single precision); mtCustom unchanged.
float MeasurementToModelUnits(const IdxDocumentModelUnitConverter& AConverter, TdxMeasurementType AType, float AValue);
// Model units to the editor's unit (single precision); mtCustom unchanged.
float ModelUnitsToMeasurement(const IdxDocumentModelUnitConverter& AConverter, TdxMeasurementType AType, float AValue);
// Model units to AUnit (Document counts as inches).
float ModelUnitsToUIUnit(const IdxDocumentModelUnitConverter& AConverter, TzaDiveDizuDocumentUnit AUnit, float AValue);

// What a measurement-unit editor knows about its number: the unit text after it, the
// step, the decimals shown and the bounds, all in the editor's unit. Bounds and step
// are fixed-point with four decimals.
class TdxMeasurementUnitEditHelper {
public:
  TdxMeasurementUnitEditHelper(TdxString AUnitDescription, double AIncrement, int32_t ADecimals, double AMinValue,
                               double AMaxValue);

  const TdxString& UnitDescription() const { return FUnitDescription; }
  double Increment() const { return FromFixed(FIncrement); }
  int32_t Decimals() const { return FDecimals; }
  double MinValue() const { return FromFixed(FMinValue); }
  double MaxValue() const { return FromFixed(FMaxValue); }

  // The number of AText, which may end in the unit text; the culture's decimal
  // separator or a point; none when it is no number.
  std::optional<double> TryParse(const TdxString& AText) const;
  // AValue with at most Decimals() decimals (trailing zeros dropped) and the unit text.
  TdxString FormatValue(double AValue) const;
  // The value one step up or down from AValue, within the bounds; none when the text
  // is no number.
  std::optional<double> IncrementValue(const TdxString& AText, bool AUp) const;
  bool InRange(double AValue) const { return AValue >= MinValue() && AValue <= MaxValue(); }

private:
  static int64_t ToFixed(double AValue);
  static double FromFixed(int64_t AValue) { return static_cast<double>(AValue) / 10000.0; }

  TdxString FUnitDescription;
  int64_t FIncrement;
  int32_t FDecimals;
  int64_t FMinValue;
  int64_t FMaxValue;
};

// The model-unit value an editor's text stands for: null when it is no number or,
// with ACorrectRange, outside the helper's bounds; mtCustom passes the number on,
// the unit types give whole model units truncated toward zero.
std::optional<double> ReadMeasurement(const TdxMeasurementUnitEditHelper& AHelper, TdxMeasurementType AType,
                                      const IdxDocumentModelUnitConverter& AConverter, const TdxString& AText,
                                      bool ACorrectRange);
// The error text of an editor's text, none when it is valid: not a number, or its
// value (after truncation to whole model units, in the editor's unit) outside the
// helper's bounds, "The measurement must be between %s and %s." with the bounds.
std::optional<TdxString> ValidateMeasurement(const TdxMeasurementUnitEditHelper& AHelper, TdxMeasurementType AType,
                                             const IdxDocumentModelUnitConverter& AConverter, const TdxString& AText);

// The check of an integer editor's text against AMinValue..AMaxValue; a bound given
// as 0 is the editor's own (truncated), and a maximum of 0 then accepts any integer.
struct TdxIntegerCheck {
  bool Valid = true;
  TdxString ErrorText;  // "This is not a valid number." or "The number must be between %d and %d."
};
TdxIntegerCheck CheckIntegerText(const TdxString& AText, double AEditorMinValue, double AEditorMaxValue,
                                 int32_t AMinValue = 0, int32_t AMaxValue = 0);
