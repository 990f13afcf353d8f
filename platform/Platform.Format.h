#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The separators that number texts use: those of the program's culture (Czech by
// default), replaceable as a whole.
struct TdxFormatSettings {
  char16_t DecimalSeparator = u',';
  char16_t ThousandSeparator = u'\u00A0';
};
TdxFormatSettings GetFormatSettings();
void SetFormatSettings(const TdxFormatSettings& ASettings);

// One argument of Format.
class TdxFormatArg {
public:
  TdxFormatArg(int AValue) : FValue(static_cast<int64_t>(AValue)) {}
  TdxFormatArg(long AValue) : FValue(static_cast<int64_t>(AValue)) {}
  TdxFormatArg(long long AValue) : FValue(static_cast<int64_t>(AValue)) {}
  TdxFormatArg(unsigned AValue) : FValue(static_cast<uint64_t>(AValue)) {}
  TdxFormatArg(unsigned long AValue) : FValue(static_cast<uint64_t>(AValue)) {}
  TdxFormatArg(unsigned long long AValue) : FValue(static_cast<uint64_t>(AValue)) {}
  TdxFormatArg(double AValue) : FValue(AValue) {}
  TdxFormatArg(char16_t AValue) : FValue(std::u16string(1, AValue)) {}
  TdxFormatArg(std::u16string_view AValue) : FValue(std::u16string(AValue)) {}
  TdxFormatArg(const std::u16string& AValue) : FValue(AValue) {}
  TdxFormatArg(const char16_t* AValue) : FValue(std::u16string(AValue)) {}

  using TValue = std::variant<int64_t, uint64_t, double, std::u16string>;
  const TValue& Value() const { return FValue; }

private:
  TValue FValue;
};

// Fills AFormat with AArgs. A specifier is
//   '%' [index ':'] ['-'] [width] ['.' precision] type
// with type d (decimal), u (unsigned), x (hexadecimal), e, f, g, n (floating:
// scientific, fixed, general, fixed with thousands), s (string); '*' as width or
// precision takes the next argument; "%%" is a percent sign. After an indexed
// specifier the following ones continue from the next argument. A specifier that
// does not fit its argument, or has none, raises EPlatformConversion.
std::u16string Format(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs);
std::u16string Format(std::u16string_view AFormat, std::initializer_list<TdxFormatArg> AArgs,
                      const TdxFormatSettings& ASettings);
// The same over arguments gathered at run time.
std::u16string Format(std::u16string_view AFormat, std::span<const TdxFormatArg> AArgs);
