/*
 * Turns lengths typed or shown in the user interface into values and back, and converts them to
 * and from twips. Text is split into number and unit abbreviation, the number is checked against a
 * small grammar, and the result is kept as unsigned digits, a sign flag, a unit and a float value.
 * The converter then scales that value through a table of twips ratios, while ConvertValue goes
 * directly from unit to unit through a second table. Percent values share the same type but bypass
 * the unit scaling. The decimal separator comes from the current format settings throughout.
 */
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"

#include "foundation/zaDiveDizu.Utils.Number.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using U = TzaDiveDizuDocumentUnit;

// Size of both ratio tables and limit of the abbreviation search; a new unit needs a row and a
// column in the tables as well.
constexpr size_t UnitCount = 5;

size_t IndexOf(U AUnit) { return static_cast<size_t>(AUnit); }
// Must hold before a table is indexed, since an enum can carry a value outside its named ones.
bool IsKnownUnit(U AUnit) { return IndexOf(AUnit) < UnitCount; }

// A unit in twips as Mul / Div; Document has no twips ratio of its own here.
struct TTwipsRatio {
  // Multiplier and divisor stay separate so that the division comes last: 25.4 mm is 1440 * 25.4 /
  // 25.4, giving 1440 twips.
  float Mul;
  float Div;
};
// Entries follow the numeric order of the unit enum. The 0 in the first one would be a divisor in
// ToUIUnitF, so both twips conversions turn Document away before they read the table.
constexpr std::array<TTwipsRatio, UnitCount> GTwipsPerUnit{{
    {0, 1}, {1440, 1}, {1440, 25.4f}, {1440, 2.54f}, {20, 1},
}};

// value in ATo = Mul * value in AFrom / Div, indexed [AFrom][ATo].
constexpr std::array<std::array<TTwipsRatio, UnitCount>, UnitCount> GUnitRatios{{
    {{{1, 1}, {1, 300}, {127, 1500}, {127, 15000}, {6, 25}}},
    {{{300, 1}, {1, 1}, {25.4f, 1}, {2.54f, 1}, {72, 1}}},
    {{{1500, 127}, {1, 25.4f}, {1, 1}, {1, 10}, {72, 25.4f}}},
    {{{15000, 127}, {1, 2.54f}, {10, 1}, {1, 1}, {72, 2.54f}}},
    {{{25, 6}, {1, 72}, {25.4f, 72}, {2.54f, 72}, {1, 1}}},
}};

// Control characters such as tab and line feed count as blank too; a no-break space does not.
bool IsBlank(char16_t AChar) { return AChar <= u' '; }

TdxString Trim(const TdxString& AText) {
  const auto first = std::ranges::find_if_not(AText, IsBlank);
  const auto last = std::find_if_not(AText.rbegin(), AText.rend(), IsBlank).base();
  // For text made only of blanks, first is the end and last is the beginning, so the comparison
  // fails and an empty string results instead of an invalid range.
  return first < last ? TdxString(first, last) : TdxString();
}

// Only ASCII digits count; digits of other scripts make a number invalid.
bool IsDigit(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }
// True for empty text, which lets a number end in its separator with no fraction after it.
bool AllDigits(const TdxString& AText) { return std::ranges::all_of(AText, IsDigit); }

size_t SkipDigits(const TdxString& AText, size_t APos) {
  while (APos < AText.size() && IsDigit(AText[APos])) ++APos;
  // Returns the starting position itself when no digit stands there or the text has ended.
  return APos;
}

// The text of a rounded magnitude: up to 15 significant digits, the culture's separator.
TdxString FloatToText(double AValue) { return Format(u"%g", {AValue}); }

TdxString TrimEndInsignificantZeros(const TdxString& AValue) {
  // Without a separator the final zeros carry value: "100" must not become "1".
  if (AValue.find(TdxUIUnit::GetDecimalSeparator()) == TdxString::npos) return AValue;
  TdxString result = AValue;
  while (!result.empty() && result.back() == u'0') result.pop_back();
  // A fraction made only of zeros leaves the separator last, so it goes too: "3.00" becomes "3",
  // while "2.500" stops at "2.5".
  if (!result.empty() && result.back() == TdxUIUnit::GetDecimalSeparator()) result.pop_back();
  return result;
}

TdxString TrimBeginInsignificantZeros(const TdxString& AValue) {
  const size_t zeros = AValue.find_first_not_of(u'0');
  if (zeros == 0 || zeros == TdxString::npos) return AValue;
  // One zero is kept in front of a separator: "007.5" becomes "7.5", but "00.5" becomes "0.5".
  const size_t keep = IsDigit(AValue[zeros]) ? zeros : zeros - 1;
  return AValue.substr(keep);
}

TdxString GetValueOfDesiredLength(const TdxString& AValue, int32_t ALength) {
  const size_t length = static_cast<size_t>(std::max(ALength, 0));
  // Extra digits are cut, not rounded: "256" at length 2 gives "25", and "5" gives "50".
  if (AValue.size() >= length) return AValue.substr(0, length);
  return AValue + TdxString(length - AValue.size(), u'0');
}

// The number text in the culture's format; false when it is none.
bool TextToFloat(const TdxString& AText, float& AValue) { return TdxNumber::TryParse(AText, {}, AValue); }

}  // namespace

// Unit texts

bool TdxUnitAbbreviationDictionary::IsValidUnit(TzaDiveDizuDocumentUnit AUnit) {
  // A null entry marks a unit that exists but has no text, so it can be neither shown nor
  // recognized in input.
  return IsKnownUnit(AUnit) && DefaultAbbreviations[IndexOf(AUnit)] != nullptr;
}

TdxString TdxUnitAbbreviationDictionary::GetUnitAbbreviation(TzaDiveDizuDocumentUnit AUnit) {
  return IsValidUnit(AUnit) ? GetResString(*DefaultAbbreviations[IndexOf(AUnit)]) : TdxString();
}

// Length values

TdxUIUnit::TdxUIUnit(float AValue, TzaDiveDizuDocumentUnit AUnitType, const TdxUnitPrecisions& AUnitPrecisions)
    : FUnitType(GetValidType(AUnitType)), FUnitPrecisions(AUnitPrecisions), FValue(AValue), FIsNegative(AValue < 0) {
  // One digit more than the unit's precision is kept. With a precision of 1 the scale is 100, so
  // -1.256 gets the text "1.26"; FValue keeps the unrounded -1.256.
  const long double scale = std::pow(10.0L, FUnitPrecisions.GetUnitPrecision(FUnitType) + 1);
  // The text holds no sign; ToString adds it from FIsNegative.
  FStringValue = FloatToText(static_cast<double>(std::fabs(std::nearbyint(AValue * scale) / scale)));
}

TdxUIUnit::TdxUIUnit(const TdxString& AValue, TzaDiveDizuDocumentUnit AUnitType,
                     const TdxUnitPrecisions& AUnitPrecisions, bool AIsValueInPercent) {
  TzaDiveDizuDocumentUnit unitType;
  TdxString stringValue;
  GetUnitTypeAndStringValue(AValue, AUnitType, unitType, stringValue, AIsValueInPercent);
  // Text that is no number does not fail here but becomes zero; callers that must tell the
  // difference use TryParse.
  Init(stringValue, unitType, AUnitPrecisions);
  // Has to follow Init, which clears the flag.
  FIsValueInPercent = AIsValueInPercent;
}

// The value follows the text, so that a parsed length converts to twips.
TdxUIUnit::TdxUIUnit(const TdxString& AValue, TzaDiveDizuDocumentUnit AUnitType, bool AIsNegative)
    : FUnitType(GetValidType(AUnitType)), FStringValue(AValue), FIsNegative(AIsNegative) {
  if (TextToFloat(AValue, FValue) && FIsNegative) FValue = -FValue;
}

void TdxUIUnit::Init(const TdxString& AStringValue, TzaDiveDizuDocumentUnit AUnitType,
                     const TdxUnitPrecisions& AUnitPrecisions) {
  // Unit and precisions are set first because the number of digits kept below depends on both.
  FUnitType = GetValidType(AUnitType);
  FUnitPrecisions = AUnitPrecisions;
  // The result can be ignored: on failure the outputs are "0" and not negative.
  TryParseFloatValue(AStringValue, FStringValue, FIsNegative);
  // Digits beyond the limit are cut, whereas the float constructor rounds: with a precision of 1,
  // "1.256" becomes "1.25" here.
  FStringValue =
      TrimInsignificantZeros(GetValidValueString(FStringValue, FUnitPrecisions.GetUnitPrecision(FUnitType) + 1));
  if (TextToFloat(FStringValue, FValue) && FIsNegative) FValue = -FValue;
  FIsValueInPercent = false;
}

bool TdxUIUnit::TryParse(const TdxString& AText, TzaDiveDizuDocumentUnit ADefaultUnitType, TdxUIUnit& AResult,
                         bool AIsValueInPercent) {
  TzaDiveDizuDocumentUnit unitType;
  TdxString stringValue;
  GetUnitTypeAndStringValue(AText, ADefaultUnitType, unitType, stringValue, AIsValueInPercent);
  TdxString number;
  bool isNegative;
  // On failure AResult is left untouched. On success all the typed digits are kept, since no
  // precision is applied on this path.
  if (!TryParseFloatValue(stringValue, number, isNegative)) return false;
  AResult = TdxUIUnit(number, unitType, isNegative);
  AResult.FIsValueInPercent = AIsValueInPercent;
  return true;
}

TdxString TdxUIUnit::ToString() const {
  return (FIsNegative ? u"-" : u"") + TrimInsignificantZeros(FStringValue) +
         GetTextAbbreviation(FUnitType, FIsValueInPercent);
}

TdxString TdxUIUnit::GetTextAbbreviation(TzaDiveDizuDocumentUnit AUnitType, bool AIsValueInPercent) {
  return AIsValueInPercent ? GetResString(szaDiveDizuUnitsPercent)
                           : TdxUnitAbbreviationDictionary::GetUnitAbbreviation(AUnitType);
}

char16_t TdxUIUnit::GetDecimalSeparator() { return GetFormatSettings().DecimalSeparator; }

void TdxUIUnit::GetUnitTypeAndStringValue(const TdxString& AText, TzaDiveDizuDocumentUnit ADefaultUnitType,
                                          TzaDiveDizuDocumentUnit& AUnitType, TdxString& AStringValue,
                                          bool AIsValueInPercent) {
  // Text without a known abbreviation keeps the default unit and is passed on whole.
  AUnitType = ADefaultUnitType;
  AStringValue = AText;
  for (size_t i = 0; i < UnitCount; ++i) {
    const U unit = static_cast<U>(i);
    if (!TdxUnitAbbreviationDictionary::IsValidUnit(unit)) continue;
    // Trimming lets both "5cm" and "5 cm" match an abbreviation stored with a leading blank; a
    // blank left after the number is removed by TryParseFloatValue.
    const TdxString abbreviation = Trim(GetTextAbbreviation(unit, AIsValueInPercent));
    const size_t found = AText.rfind(abbreviation);
    // The abbreviation must stand at the very end, and the comparison is case-sensitive.
    if (found == TdxString::npos || found + abbreviation.size() != AText.size()) continue;
    AStringValue = AText.substr(0, found);
    AUnitType = unit;
    return;
  }
}

bool TdxUIUnit::TryParseFloatValue(const TdxString& AText, TdxString& AValue, bool& AIsNegative) {
  // Outputs are set before any check because Init relies on them after a failure.
  AValue = u"0";
  AIsNegative = false;
  const TdxString text = Trim(AText);
  const char16_t separator = GetDecimalSeparator();
  const bool hasSign = !text.empty() && (text[0] == u'+' || text[0] == u'-');
  const size_t start = hasSign ? 1 : 0;
  size_t pos = SkipDigits(text, start);
  if (pos < text.size() && text[pos] == separator) pos = SkipDigits(text, pos + 1);
  // Whatever remains after sign, digits, one separator and more digits makes the text invalid, so
  // grouping marks and exponents are refused. Empty text passes and yields an empty number.
  if (pos != text.size()) return false;
  AValue = text.substr(start);
  // A lone "-" or "-" with only a separator is accepted as unfinished input but does not count as
  // negative.
  AIsNegative = hasSign && text[0] == u'-' && !AValue.empty() && AValue != TdxString(1, separator);
  return true;
}

TdxString TdxUIUnit::GetValidValueString(const TdxString& AValue, int32_t APrecision) {
  if (AValue.empty()) return CreateZeroStringValue(APrecision);
  const char16_t separator = GetDecimalSeparator();
  const size_t first = AValue.find(separator);
  const bool hasFraction = first != TdxString::npos;
  // A second separator makes the text no number, and the zero text replaces it.
  if (hasFraction && AValue.find(separator, first + 1) != TdxString::npos) return CreateZeroStringValue(APrecision);
  TdxString integerPart = AValue.substr(0, first);
  const TdxString fractionPart = hasFraction ? AValue.substr(first + 1) : TdxString();
  if (integerPart.empty()) integerPart = u"0";
  // A sign is no digit, so it must have been removed before this call.
  if (!AllDigits(integerPart) || !AllDigits(fractionPart)) return CreateZeroStringValue(APrecision);
  if (APrecision <= 0) return integerPart;
  // The fraction has exactly APrecision digits: for 2, "7" becomes "7.00" and ".5" becomes "0.50".
  return integerPart + separator + GetValueOfDesiredLength(fractionPart, APrecision);
}

TdxString TdxUIUnit::CreateZeroStringValue(int32_t APrecision) {
  if (APrecision <= 0) return u"0";
  return TdxString(u"0") + GetDecimalSeparator() + TdxString(APrecision, u'0');
}

TdxString TdxUIUnit::TrimInsignificantZeros(const TdxString& AValue) {
  return TrimBeginInsignificantZeros(TrimEndInsignificantZeros(AValue));
}

// Twips and length texts

TdxUIUnit TdxUIUnitConverter::ToUIUnitF(float AValue, TzaDiveDizuDocumentUnit AType, bool AIsValueInPercent) const {
  // Percent values are stored unscaled; AType then only selects the precision.
  if (AIsValueInPercent) {
    TdxUIUnit result(AValue, AType, FUnitPrecisions);
    result.SetIsValueInPercent(true);
    return result;
  }
  if (!IsKnownUnit(AType) || AType == U::Document) return {};
  const TTwipsRatio& ratio = GTwipsPerUnit[IndexOf(AType)];
  // Inverse of ToTwipsUnitF: 720 twips in inches are 1 * 720 / 1440 = 0.5.
  return TdxUIUnit(ratio.Div * AValue / ratio.Mul, AType, FUnitPrecisions);
}

float TdxUIUnitConverter::ToTwipsUnitF(const TdxUIUnit& AValue, bool AIsValueInPercent) const {
  if (AIsValueInPercent) return AValue.Value();
  if (!IsKnownUnit(AValue.UnitType()) || AValue.UnitType() == U::Document) return 0;
  const TTwipsRatio& ratio = GTwipsPerUnit[IndexOf(AValue.UnitType())];
  return ratio.Mul * AValue.Value() / ratio.Div;
}

int32_t TdxUIUnitConverter::ToTwipsUnit(const TdxUIUnit& AValue, bool AIsValueInPercent) const {
  const float twips = ToTwipsUnitF(AValue, AIsValueInPercent);
  // Rounds away from zero, so a small nonzero length never collapses to nothing: 0.1 becomes 1 and
  // -0.1 becomes -1.
  return ToInt(twips >= 0 ? std::ceil(twips) : std::floor(twips));
}

int32_t TdxUIUnitConverter::ToInt(double AValue) {
  // The negated comparison is also true for NaN, which thus becomes INT32_MAX instead of reaching
  // a cast with undefined behavior.
  if (!(AValue <= INT32_MAX)) return INT32_MAX;
  if (AValue < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(AValue);
}

float ConvertValue(float AValue, TzaDiveDizuDocumentUnit AFrom, TzaDiveDizuDocumentUnit ATo) {
  // An unknown unit passes the value through unchanged, whereas the twips conversions answer it
  // with an empty length or 0.
  if (AFrom == ATo || !IsKnownUnit(AFrom) || !IsKnownUnit(ATo)) return AValue;
  const TTwipsRatio& ratio = GUnitRatios[IndexOf(AFrom)][IndexOf(ATo)];
  // From documents to points the entry is 6 / 25, so 300 documents give 72 points.
  return ratio.Mul * AValue / ratio.Div;
}
