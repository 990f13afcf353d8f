#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

// The root of interfaces that a tagged value can hold.
class IdxUnknown {
public:
  virtual ~IdxUnknown() = default;
};

// A tagged value: nothing, a boolean, an integer, a 64-bit integer, a floating
// value (with the calendar meaning it was declared with), a string or an interface.
class TdxVariant {
public:
  enum class TKind : uint8_t { Empty, Boolean, Integer, Int64, Float, String, Interface };
  // What a floating value means; dates count days from 30 December 1899.
  enum class TFloatType : uint8_t { Double, DateTime, Date, Time };

  TdxVariant() = default;
  TdxVariant(bool AValue) : FValue(AValue) {}
  TdxVariant(int32_t AValue) : FValue(AValue) {}
  TdxVariant(int64_t AValue) : FValue(AValue) {}
  TdxVariant(double AValue, TFloatType AType = TFloatType::Double) : FValue(AValue), FFloatType(AType) {}
  TdxVariant(std::u16string AValue) : FValue(std::move(AValue)) {}
  TdxVariant(const char16_t* AValue) : FValue(std::u16string(AValue)) {}
  TdxVariant(std::shared_ptr<IdxUnknown> AValue) : FValue(std::move(AValue)) {}

  static TdxVariant DateTime(double AValue) { return TdxVariant(AValue, TFloatType::DateTime); }

  TKind Kind() const { return static_cast<TKind>(FValue.index()); }
  TFloatType FloatType() const { return FFloatType; }
  bool IsEmpty() const { return Kind() == TKind::Empty; }
  void Clear() { FValue = std::monostate{}; FFloatType = TFloatType::Double; }

  bool AsBoolean() const;
  int64_t AsInt64() const;
  double AsFloat() const;
  std::u16string AsString() const;
  const std::shared_ptr<IdxUnknown>& AsInterface() const;

  bool operator==(const TdxVariant& AOther) const = default;

private:
  std::variant<std::monostate, bool, int32_t, int64_t, double, std::u16string, std::shared_ptr<IdxUnknown>> FValue;
  TFloatType FFloatType = TFloatType::Double;
};
