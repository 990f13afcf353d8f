/*
 * Turns the text of a dialog's length editor into model units and back. TryParse cuts off the unit
 * text and reads the number, ReadMeasurement converts it to whole model units, and
 * ValidateMeasurement converts that result back to the editor's unit to compare it with the
 * bounds. The helper keeps its step and bounds as whole ten-thousandths and hands them out as
 * doubles. Integer editors take a separate path through CheckIntegerText, which knows no units.
 */
#include "dialogs/zaDiveDizu.Dialogs.MeasurementUnits.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "platform/Platform.Format.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

// Strips U+0020 only; a tab stays in the text and makes ParseInteger refuse it. A text of blanks
// alone must return early, since substr throws on npos.
TdxString Trimmed(const TdxString& AText) {
  const size_t first = AText.find_first_not_of(u' ');
  if (first == TdxString::npos) return {};
  return AText.substr(first, AText.find_last_not_of(u' ') - first + 1);
}

// The number text without the unit text at its end.
TdxString WithoutUnit(const TdxString& AText, const TdxString& AUnit) {
  // Both sides are trimmed so that a unit of " mm" matches "5mm" as well as "5 mm". The comparison
  // is case-sensitive: "5 MM" keeps its suffix and goes to the number parser whole.
  TdxString text = Trimmed(AText);
  const TdxString unit = Trimmed(AUnit);
  if (!unit.empty() && text.size() >= unit.size() && text.ends_with(unit)) text.resize(text.size() - unit.size());
  return text;
}

std::optional<double> ParseNumber(const TdxString& AText) {
  double value = 0;
  if (!TdxNumber::TryParseTyped(AText, value)) return std::nullopt;
  return value;
}

std::optional<int64_t> ParseInteger(const TdxString& AText) {
  const TdxString text = Trimmed(AText);
  size_t i = text.starts_with(u'-') || text.starts_with(u'+') ? 1 : 0;
  // Catches both an empty text and a sign with no digits after it.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i] - u'0');
    // Checked at each digit, so a long text cannot overflow value. The limit is 2147483648, one
    // above the int32_t maximum, to let the digits of -2147483648 through; the check after the
    // loop refuses them without the minus.
    if (value > std::numeric_limits<int32_t>::max() + int64_t{1}) return std::nullopt;
  }
  value = text.starts_with(u'-') ? -value : value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return value;
}

}  // namespace

TdxMeasurementType ToMeasurementType(TzaDiveDizuDocumentUnit AUnit) {
  switch (AUnit) {
    case TzaDiveDizuDocumentUnit::Inch: return TdxMeasurementType::mtInch;
    case TzaDiveDizuDocumentUnit::Millimeter: return TdxMeasurementType::mtMillimeter;
    case TzaDiveDizuDocumentUnit::Centimeter: return TdxMeasurementType::mtCentimeter;
    case TzaDiveDizuDocumentUnit::Point: return TdxMeasurementType::mtPoint;
    default: return TdxMeasurementType::mtCustom;
  }
}

TdxString GetUnitTypeDescription(TzaDiveDizuDocumentUnit AUnit) {
  return TdxUnitAbbreviationDictionary::GetUnitAbbreviation(AUnit);
}

float MeasurementToModelUnits(const IdxDocumentModelUnitConverter& AConverter, TdxMeasurementType AType, float AValue) {
  switch (AType) {
    case TdxMeasurementType::mtPoint: return AConverter.PointsToModelUnitsF(AValue);
    case TdxMeasurementType::mtInch: return AConverter.InchesToModelUnitsF(AValue);
    case TdxMeasurementType::mtMillimeter: return AConverter.MillimetersToModelUnitsF(AValue);
    case TdxMeasurementType::mtCentimeter: return AConverter.CentimetersToModelUnitsF(AValue);
    default: return AValue;
  }
}

float ModelUnitsToMeasurement(const IdxDocumentModelUnitConverter& AConverter, TdxMeasurementType AType, float AValue) {
  switch (AType) {
    case TdxMeasurementType::mtPoint: return AConverter.ModelUnitsToPointsF(AValue);
    case TdxMeasurementType::mtInch: return AConverter.ModelUnitsToInchesF(AValue);
    case TdxMeasurementType::mtMillimeter: return AConverter.ModelUnitsToMillimetersF(AValue);
    case TdxMeasurementType::mtCentimeter: return AConverter.ModelUnitsToCentimetersF(AValue);
    default: return AValue;
  }
}

float ModelUnitsToUIUnit(const IdxDocumentModelUnitConverter& AConverter, TzaDiveDizuDocumentUnit AUnit, float AValue) {
  // GetValidType comes first because ToMeasurementType would map Document to mtCustom, and the
  // value would then come back unconverted.
  return ModelUnitsToMeasurement(AConverter, ToMeasurementType(TdxUIUnit::GetValidType(AUnit)), AValue);
}

// ---- the editor helper ----

TdxMeasurementUnitEditHelper::TdxMeasurementUnitEditHelper(TdxString AUnitDescription, double AIncrement,
                                                           int32_t ADecimals, double AMinValue, double AMaxValue)
    : FUnitDescription(std::move(AUnitDescription)),
      FIncrement(ToFixed(AIncrement)),
      FDecimals(ADecimals),
      FMinValue(ToFixed(AMinValue)),
      FMaxValue(ToFixed(AMaxValue)) {}

// Rounds to the nearest ten-thousandth, halves away from zero: 1.23456 is kept as 12346 and read
// back as 1.2346.
int64_t TdxMeasurementUnitEditHelper::ToFixed(double AValue) { return std::llround(AValue * 10000.0); }

std::optional<double> TdxMeasurementUnitEditHelper::TryParse(const TdxString& AText) const {
  return ParseNumber(WithoutUnit(AText, FUnitDescription));
}

TdxString TdxMeasurementUnitEditHelper::FormatValue(double AValue) const {
  // The zeros are trimmed before the unit is added: 1.5 with two decimals is "1.50", then "1.5",
  // then "1.5 cm". TryParse accepts the result, as it ends in the same unit text.
  return TdxUIUnit::TrimInsignificantZeros(Format(u"%.*f", {FDecimals, AValue})) + FUnitDescription;
}

std::optional<double> TdxMeasurementUnitEditHelper::IncrementValue(const TdxString& AText, bool AUp) const {
  const std::optional<double> value = TryParse(AText);
  if (!value) return std::nullopt;
  // Steps from the typed number without snapping to a multiple of the step: 1.23 with a step of
  // 0.1 goes up to 1.33. A number beyond a bound lands on that bound: with a maximum of 22, 30
  // stepped down gives 22.
  const double stepped = *value + (AUp ? Increment() : -Increment());
  return std::min(std::max(stepped, MinValue()), MaxValue());
}

// ---- checks ----

std::optional<double> ReadMeasurement(const TdxMeasurementUnitEditHelper& AHelper, TdxMeasurementType AType,
                                      const IdxDocumentModelUnitConverter& AConverter, const TdxString& AText,
                                      bool ACorrectRange) {
  const std::optional<double> number = AHelper.TryParse(AText);
  // Without ACorrectRange a number outside the bounds is still converted; ValidateMeasurement
  // needs that to do its own comparison.
  if (!number || (ACorrectRange && !AHelper.InRange(*number))) return std::nullopt;
  if (AType == TdxMeasurementType::mtCustom) return number;
  const float modelUnits = MeasurementToModelUnits(AConverter, AType, static_cast<float>(*number));
  // One millimetre is 56.69 twips and is returned as 56.
  return TdxRounding::Trunc<int32_t>(modelUnits);
}

std::optional<TdxString> ValidateMeasurement(const TdxMeasurementUnitEditHelper& AHelper, TdxMeasurementType AType,
                                             const IdxDocumentModelUnitConverter& AConverter, const TdxString& AText) {
  // The bounds are applied to what remains after truncation, not to the typed number. With a
  // maximum of 1 mm, a typed 1.005 mm becomes 56 twips, which is about 0.988 mm, and is accepted.
  const std::optional<double> value = ReadMeasurement(AHelper, AType, AConverter, AText, false);
  bool error = !value;
  if (value) {
    // Back in the editor's own unit, so the bounds compare like with like.
    const double number = AType == TdxMeasurementType::mtCustom
                              ? *value
                              : ModelUnitsToMeasurement(AConverter, AType, static_cast<float>(*value));
    error = !AHelper.InRange(number);
  }
  if (!error) return std::nullopt;
  return Format(GetResString(szaDiveDizuInvalidMeasurementValue),
                {AHelper.FormatValue(AHelper.MinValue()), AHelper.FormatValue(AHelper.MaxValue())});
}

TdxIntegerCheck CheckIntegerText(const TdxString& AText, double AEditorMinValue, double AEditorMaxValue,
                                 int32_t AMinValue, int32_t AMaxValue) {
  const std::optional<int64_t> value = ParseInteger(AText);
  if (!value) return {false, GetResString(szaDiveDizuInvalidNumber)};
  // With both arguments 0 and editor bounds of 1 and 9.9, the range is 1 to 9: 10 is refused and
  // the message names 1 and 9.
  const int32_t minValue = AMinValue != 0 ? AMinValue : TdxRounding::Trunc<int32_t>(AEditorMinValue);
  const int32_t maxValue = AMaxValue != 0 ? AMaxValue : TdxRounding::Trunc<int32_t>(AEditorMaxValue);
  // A maximum of 0 skips the minimum as well, because it is tested first.
  if (maxValue == 0 || (*value >= minValue && *value <= maxValue)) return {};
  return {false, Format(GetResString(szaDiveDizuInvalidSize), {minValue, maxValue})};
}
