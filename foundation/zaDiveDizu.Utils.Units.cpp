/*
 * Parses texts such as "12pt" into plain, rotation and VML units, and writes VML units back as
 * text. A text constructor calls ParseText, whose Parse call leads to the unit parser and
 * MakeUnit: the text is split, the number read, the suffix looked up in that family's table and
 * the range checked. ParseText then copies value and type from the temporary unit. An unreadable
 * number quietly gives the default unit, whereas an unknown suffix or a value out of range raises
 * an exception.
 */
#include "foundation/zaDiveDizu.Utils.Units.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

using TUnitName = TdxStringUnitValueParser::TUnitName;

constexpr std::array<TUnitName, 9> GUnitNames{{
    {u"px", TdxUnitType::Pixel}, {u"pt", TdxUnitType::Point}, {u"%", TdxUnitType::Percentage},
    {u"pc", TdxUnitType::Pica}, {u"in", TdxUnitType::Inch}, {u"mm", TdxUnitType::Mm},
    {u"cm", TdxUnitType::Cm}, {u"em", TdxUnitType::Em}, {u"ex", TdxUnitType::Ex},
}};

// Deg has no suffix here because it is the default for a bare number; "90deg" raises the argument
// error.
constexpr std::array<TUnitName, 1> GRotationUnitNames{{{u"fd", TdxUnitType::Fd}}};

// Also the suffixes that VML lengths are written with.
constexpr std::array<TUnitName, 6> GVmlUnitNames{{
    {u"px", TdxUnitType::Pixel}, {u"pt", TdxUnitType::Point}, {u"pc", TdxUnitType::Pica},
    {u"in", TdxUnitType::Inch}, {u"mm", TdxUnitType::Mm}, {u"cm", TdxUnitType::Cm},
}};

// No unit gives ADefault; a unit missing from ANames raises the argument error.
TdxUnitType TypeFromString(std::u16string_view AUnit, std::span<const TUnitName> ANames, TdxUnitType ADefault) {
  if (AUnit.empty()) return ADefault;
  const auto found = std::ranges::find_if(ANames, [&](const TUnitName& AName) { return AsciiSameText(AUnit, AName.Name); });
  // This has to throw: returning would let the next line dereference the end iterator.
  if (found == ANames.end()) TzaDiveDizuExceptions::ThrowArgumentException(u"UnitType", TdxString(AUnit));
  return found->Type;
}

// A text without a valid number gives the class's default unit.
template <class TUnit, TdxUnitType (*ATypeFromString)(std::u16string_view)>
std::unique_ptr<TUnit> MakeUnit(std::u16string_view AInputValue, float AMinValue, float AMaxValue) {
  const TdxValueInfo info = TdxStringValueParser::TryParse(AInputValue);
  // Tested before the suffix is looked up, so a text without a readable number doesn't raise the
  // unknown-unit error.
  if (!info.IsValidNumber()) return std::make_unique<TUnit>();
  return std::make_unique<TUnit>(info.Value(), ATypeFromString(info.Unit()), AMinValue, AMaxValue);
}

template <class T>
TdxString ToChars(T AValue, std::chars_format AFormat) {
  // Enough for the float values written here, which in fixed notation take at most about 48
  // characters; a caller with arbitrary doubles would need over 300. No terminator is written, so
  // result.ptr marks the end.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue, AFormat);
  return TdxString(buffer, result.ptr);
}

}  // namespace

bool TdxValueInfo::operator==(const TdxValueInfo& AOther) const {
  return AsciiSameText(FUnit, AOther.FUnit) && FValue == AOther.FValue && FIsValidNumber == AOther.FIsValidNumber;
}

TdxValueInfo TdxStringValueParser::TryParse(std::u16string_view AValue) {
  if (AValue.empty()) return TdxValueInfo::Empty();
  return Parse(SplitUnitFromValue(AValue));
}

TdxStringValueParser::TSplitResult TdxStringValueParser::SplitUnitFromValue(std::u16string_view AValue) {
  // The number ends at the last digit or point: "1.5pt" gives "1.5" and "pt". Without either, the
  // whole text is the unit. A space before the suffix stays in the unit, and a digit after it, as
  // in "12px3", draws everything into the number.
  const size_t last = AValue.find_last_of(u"0123456789.");
  if (last == std::u16string_view::npos) return {TdxString(), TdxString(AValue)};
  return {TdxString(AValue.substr(0, last + 1)), TdxString(AValue.substr(last + 1))};
}

TdxValueInfo TdxStringValueParser::Parse(const TSplitResult& ASplit) {
  double value = 0;
  if (!TdxNumber::TryParse(ASplit.Value, {}, value)) return TdxValueInfo(ASplit.Unit);
  return TdxValueInfo(static_cast<float>(value), ASplit.Unit);
}

// An int above 16777216 may be rounded by the float: 16777217 is stored as 16777216, and the range
// check sees the rounded value.
TdxUnitBase::TdxUnitBase(int32_t AValue, TdxUnitType AType, float AMinValue, float AMaxValue)
    : FValue(static_cast<float>(AValue)), FType(AType) {
  ValidateValueRange(FValue, AMinValue, AMaxValue);
}

TdxUnitBase::TdxUnitBase(float AValue, TdxUnitType AType, float AMinValue, float AMaxValue)
    : FValue(ObtainValue(AType, AValue)), FType(AType) {
  // Checks the value as given, not as stored: with a maximum of 32767, 32767.5 pixels is refused
  // although truncation would give 32767.
  ValidateValueRange(AValue, AMinValue, AMaxValue);
}

// Performs no range check.
TdxUnitBase::TdxUnitBase(float AValue, TdxUnitType AType) : FValue(ObtainValue(AType, AValue)), FType(AType) {}

void TdxUnitBase::ParseText(std::u16string_view AValue, float AMinValue, float AMaxValue) {
  // Parsing into a temporary means that a text that raises leaves this object unchanged.
  const std::unique_ptr<TdxUnitBase> parsed = Parse(AValue, AMinValue, AMaxValue);
  FValue = parsed->FValue;
  FType = parsed->FType;
}

void TdxUnitBase::ValidateValueRange(float AValue, float AMinValue, float AMaxValue) {
  // NaN needs its own test because both comparisons are false for it. The bounds themselves are
  // accepted.
  if (std::isnan(AValue) || AValue < AMinValue || AValue > AMaxValue) TzaDiveDizuExceptions::ThrowInternalException();
}

float TdxUnitBase::ObtainValue(TdxUnitType AType, float AValue) {
  // Pixels and EMUs are kept whole, cut toward zero: 2.7 becomes 2 and -2.7 becomes -2. Other
  // types keep their fraction.
  return AType == TdxUnitType::Pixel || AType == TdxUnitType::Emu ? std::trunc(AValue) : AValue;
}

// ParseText is called from this body, where Parse already resolves to this class; from the base
// constructor it would not.
TdxUnit::TdxUnit(std::u16string_view AValue) { ParseText(AValue, -32768, 32767); }

std::unique_ptr<TdxUnitBase> TdxUnit::Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const {
  return TdxStringUnitValueParser::GetUnit(AValue, AMinValue, AMaxValue);
}

// Both bounds are powers of two in size, which a float holds exactly; 2147483647 would be rounded
// up to 2147483648 anyway.
TdxRotationUnit::TdxRotationUnit(std::u16string_view AValue) { ParseText(AValue, -2147483648.0f, 2147483648.0f); }

std::unique_ptr<TdxUnitBase> TdxRotationUnit::Parse(std::u16string_view AValue, float AMinValue,
                                                    float AMaxValue) const {
  return TdxStringUnitValueParser::GetRotationUnitType(AValue, AMinValue, AMaxValue);
}

TdxVmlUnit::TdxVmlUnit(std::u16string_view AValue) { ParseText(AValue, -2147483648.0f, 2147483648.0f); }

std::unique_ptr<TdxUnitBase> TdxVmlUnit::Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const {
  return TdxStringUnitValueParser::GetVmlUnitType(AValue, AMinValue, AMaxValue);
}

TdxString TdxVmlUnit::ToString() const {
  // Adding 0.0 turns negative zero into zero: -0.5 pixels truncates to -0 and would otherwise be
  // written "-0px".
  if (Type() == TdxUnitType::Emu || Type() == TdxUnitType::Pixel)
    return ToChars(std::trunc(static_cast<double>(Value())) + 0.0, std::chars_format::fixed) + GetSuffix();
  return ToChars(Value(), std::chars_format::fixed) + GetSuffix();
}

TdxString TdxVmlUnit::GetSuffix() const {
  const auto found = std::ranges::find(GVmlUnitNames, Type(), &TUnitName::Type);
  // Emu has no entry, so it is written as a bare number, which the VML parser reads back as Emu by
  // default.
  return found == GVmlUnitNames.end() ? TdxString() : TdxString(found->Name);
}

std::span<const TUnitName> TdxStringUnitValueParser::UnitNames() { return GUnitNames; }
std::span<const TUnitName> TdxStringUnitValueParser::RotationUnitNames() { return GRotationUnitNames; }
std::span<const TUnitName> TdxStringUnitValueParser::VmlUnitNames() { return GVmlUnitNames; }

std::unique_ptr<TdxUnit> TdxStringUnitValueParser::GetUnit(std::u16string_view AInputValue) {
  return GetUnit(AInputValue, -32768, 32767);
}

std::unique_ptr<TdxUnit> TdxStringUnitValueParser::GetUnit(std::u16string_view AInputValue, float AMinValue,
                                                          float AMaxValue) {
  return MakeUnit<TdxUnit, GetTypeFromString>(AInputValue, AMinValue, AMaxValue);
}

std::unique_ptr<TdxRotationUnit> TdxStringUnitValueParser::GetRotationUnitType(std::u16string_view AInputValue,
                                                                               float AMinValue, float AMaxValue) {
  return MakeUnit<TdxRotationUnit, GetRotationUnitTypeFromString>(AInputValue, AMinValue, AMaxValue);
}

std::unique_ptr<TdxVmlUnit> TdxStringUnitValueParser::GetVmlUnitType(std::u16string_view AInputValue,
                                                                     float AMinValue, float AMaxValue) {
  return MakeUnit<TdxVmlUnit, GetVmlUnitTypeFromString>(AInputValue, AMinValue, AMaxValue);
}

// The default for a missing suffix depends on the family: "100" is pixels here, Deg for rotations
// and Emu for VML.
TdxUnitType TdxStringUnitValueParser::GetTypeFromString(std::u16string_view AUnit) {
  return TypeFromString(AUnit, GUnitNames, TdxUnitType::Pixel);
}

TdxUnitType TdxStringUnitValueParser::GetRotationUnitTypeFromString(std::u16string_view AUnit) {
  return TypeFromString(AUnit, GRotationUnitNames, TdxUnitType::Deg);
}

TdxUnitType TdxStringUnitValueParser::GetVmlUnitTypeFromString(std::u16string_view AUnit) {
  return TypeFromString(AUnit, GVmlUnitNames, TdxUnitType::Emu);
}
