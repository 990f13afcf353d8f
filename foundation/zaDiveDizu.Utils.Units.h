#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

enum class TdxUnitType : uint8_t {
  Pixel = 1, Point = 2, Pica = 3, Inch = 4, Mm = 5, Cm = 6, Percentage = 7, Em = 8, Ex = 9, Deg = 10, Fd = 11, Emu = 12
};

// A number with the unit text written after it.
class TdxValueInfo {
public:
  TdxValueInfo() = default;
  TdxValueInfo(float AValue, TdxString AUnit) : FUnit(std::move(AUnit)), FValue(AValue), FIsValidNumber(true) {}
  // A unit without a valid number.
  explicit TdxValueInfo(TdxString AUnit) : FUnit(std::move(AUnit)) {}
  static TdxValueInfo Empty() { return {}; }

  void Clear() { *this = {}; }
  const TdxString& Unit() const { return FUnit; }
  float Value() const { return FValue; }
  bool IsValidNumber() const { return FIsValidNumber; }
  bool IsEmpty() const { return GetIsEmpty(); }
  bool GetIsEmpty() const { return FUnit.empty() && FValue == 0 && !FIsValidNumber; }
  // Units compare ignoring letter case; a NaN value is never equal.
  bool operator==(const TdxValueInfo& AOther) const;

private:
  TdxString FUnit;
  float FValue = 0;
  bool FIsValidNumber = false;
};

class TdxStringValueParser {
public:
  struct TSplitResult {
    TdxString Value;
    TdxString Unit;
  };
  static TdxValueInfo TryParse(std::u16string_view AValue);
  // The number part ends at the last digit or full stop; the rest, blanks
  // included, is the unit.
  static TSplitResult SplitUnitFromValue(std::u16string_view AValue);
  static TdxValueInfo Parse(const TSplitResult& ASplit);
};

// A length or an angle with its unit. Values out of range raise the internal
// error; unknown units raise the argument error for 'UnitType'.
class TdxUnitBase {
public:
  virtual ~TdxUnitBase() = default;
  float Value() const { return FValue; }
  TdxUnitType Type() const { return FType; }
  // A new unit parsed with this class's unit table.
  virtual std::unique_ptr<TdxUnitBase> Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const = 0;

protected:
  TdxUnitBase() = default;
  TdxUnitBase(int32_t AValue, TdxUnitType AType, float AMinValue, float AMaxValue);
  TdxUnitBase(float AValue, TdxUnitType AType, float AMinValue, float AMaxValue);
  TdxUnitBase(float AValue, TdxUnitType AType);
  // The text constructors: called from a subclass's constructor body, where Parse
  // is already that subclass's.
  void ParseText(std::u16string_view AValue, float AMinValue, float AMaxValue);

  static void ValidateValueRange(float AValue, float AMinValue, float AMaxValue);
  // Pixels and EMUs are whole numbers.
  static float ObtainValue(TdxUnitType AType, float AValue);

private:
  float FValue = 0;
  TdxUnitType FType{};
};

// A CSS length.
class TdxUnit : public TdxUnitBase {
public:
  TdxUnit() : TdxUnitBase(0.0f, TdxUnitType::Pixel) {}
  explicit TdxUnit(std::u16string_view AValue);
  TdxUnit(float AValue, TdxUnitType AType, float AMinValue, float AMaxValue)
      : TdxUnitBase(AValue, AType, AMinValue, AMaxValue) {}
  TdxUnit(float AValue, TdxUnitType AType) : TdxUnit(AValue, AType, -32768, 32767) {}
  TdxUnit(int32_t AValue, float AMinValue, float AMaxValue)
      : TdxUnitBase(AValue, TdxUnitType::Pixel, AMinValue, AMaxValue) {}
  explicit TdxUnit(int32_t AValue) : TdxUnit(AValue, -32768, 2047) {}
  explicit TdxUnit(float AValue) : TdxUnit(AValue, TdxUnitType::Pixel) {}

  std::unique_ptr<TdxUnitBase> Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const override;
};

// A rotation angle: plain degrees or fixed-point degrees ("fd").
class TdxRotationUnit : public TdxUnitBase {
public:
  TdxRotationUnit() : TdxUnitBase(0.0f, TdxUnitType::Deg) {}
  explicit TdxRotationUnit(std::u16string_view AValue);
  TdxRotationUnit(float AValue, TdxUnitType AType, float AMinValue, float AMaxValue)
      : TdxUnitBase(AValue, AType, AMinValue, AMaxValue) {}

  std::unique_ptr<TdxUnitBase> Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const override;
};

// A VML length; a bare number is EMUs.
class TdxVmlUnit : public TdxUnitBase {
public:
  TdxVmlUnit() : TdxUnitBase(0.0f, TdxUnitType::Emu) {}
  explicit TdxVmlUnit(std::u16string_view AValue);
  TdxVmlUnit(float AValue, TdxUnitType AType, float AMinValue, float AMaxValue)
      : TdxUnitBase(AValue, AType, AMinValue, AMaxValue) {}
  TdxVmlUnit(float AValue, TdxUnitType AType) : TdxVmlUnit(AValue, AType, -2147483648.0f, 2147483648.0f) {}

  std::unique_ptr<TdxUnitBase> Parse(std::u16string_view AValue, float AMinValue, float AMaxValue) const override;
  // The text written into files: "." as decimal separator whatever the culture,
  // so that the readers take it back.
  TdxString ToString() const;
  TdxString GetSuffix() const;
};

class TdxStringUnitValueParser {
public:
  struct TUnitName {
    std::u16string_view Name;  // lower case
    TdxUnitType Type;
  };
  static std::span<const TUnitName> UnitNames();
  static std::span<const TUnitName> RotationUnitNames();
  static std::span<const TUnitName> VmlUnitNames();

  static std::unique_ptr<TdxUnit> GetUnit(std::u16string_view AInputValue);
  static std::unique_ptr<TdxUnit> GetUnit(std::u16string_view AInputValue, float AMinValue, float AMaxValue);
  static std::unique_ptr<TdxRotationUnit> GetRotationUnitType(std::u16string_view AInputValue, float AMinValue,
                                                              float AMaxValue);
  static std::unique_ptr<TdxVmlUnit> GetVmlUnitType(std::u16string_view AInputValue, float AMinValue,
                                                    float AMaxValue);

  static TdxUnitType GetTypeFromString(std::u16string_view AUnit);
  static TdxUnitType GetRotationUnitTypeFromString(std::u16string_view AUnit);
  static TdxUnitType GetVmlUnitTypeFromString(std::u16string_view AUnit);
};
