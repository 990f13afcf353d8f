#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <string_view>

enum class TdxNumberStyle : uint8_t {
  AllowLeadingWhite = 0,
  AllowTrailingWhite = 1,
  AllowLeadingSign = 2,
  AllowTrailingSign = 3,
  AllowParentheses = 4,
  AllowDecimalPoint = 5,
  AllowThousands = 6,
  AllowExponent = 7,
  AllowCurrencySymbol = 8,
  AllowHexSpecifier = 9
};

// Only the white-space styles and AllowHexSpecifier change a result; the others
// are accepted for the callers' sake and have no effect.
class TdxNumberStyles : public TdxEnumSet<TdxNumberStyle, 10> {
public:
  using TStyle = TdxNumberStyle;
  using TdxEnumSet::TdxEnumSet;
  TdxNumberStyles(const TdxEnumSet& ASet) : TdxEnumSet(ASet) {}
};

// Try-parse operations for attribute texts. None raises; a false result leaves in
// AResult whatever the conversion had accumulated.
class TdxNumber {
public:
  // Optional blanks, an optional sign, then decimal digits or hexadecimal digits
  // after "$", "x", "X", "0x" or "0X"; nothing may follow.
  static bool TryParse(std::u16string_view AValue, int32_t& AResult);
  // An optional sign and decimal digits only, in the 32-bit range.
  static bool TryParseDecimal(std::u16string_view AValue, int32_t& AResult);
  // Trims as AStyles ask; with AllowHexSpecifier the text is read as hexadecimal.
  static bool TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, int32_t& AResult);
  static bool TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, int64_t& AResult);
  // Culture-independent: "." is the decimal point, an exponent is allowed, the
  // whole text must be consumed. AStyles is ignored.
  static bool TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, double& AResult);
  // With the decimal separator of the user's culture. AStyles is ignored.
  static bool TryParse(std::u16string_view AValue, TdxNumberStyles AStyles, float& AResult);
  // With the decimal separator of the user's culture, in double precision.
  static bool TryParseCultureDouble(std::u16string_view AValue, double& AResult);
  // A number as a user types it: the culture's decimal separator or a point, blanks
  // around it, in double precision.
  static bool TryParseTyped(std::u16string_view AValue, double& AResult);

  static TdxString GetValueText(std::u16string_view AValue, TdxNumberStyles AStyles);
};
