#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The rounding rules of the unit conversions. Intermediate values are extended
// precision; a result beyond the target type saturates at its bounds and NaN
// gives 0, so no input reaches an undefined conversion.
using TdxExtended = long double;

class TdxRounding {
public:
  // Toward zero.
  template <class T = int32_t>
  static T Trunc(TdxExtended AValue) {
    return Saturate<T>(std::trunc(AValue));
  }

  // To the nearest integer, halves to the even neighbour.
  template <class T = int32_t>
  static T Round(TdxExtended AValue) {
    return Saturate<T>(std::nearbyint(AValue));
  }

  // Away from zero by 0.99, so a whole value is not moved to the next unit.
  static int32_t Up(TdxExtended AValue) {
    return Trunc(AValue >= 0 ? AValue + 0.99L : AValue - 0.99L);
  }

  // AValue * AMul div ADiv: the product in 64 bits, the division truncating.
  template <class T = int32_t>
  static T MulDiv(int64_t AValue, int64_t AMul, int64_t ADiv) {
    return Saturate<T>(static_cast<TdxExtended>(AValue * AMul / ADiv));
  }

private:
  template <class T>
  static T Saturate(TdxExtended AValue) {
    if (std::isnan(AValue)) return 0;
    if (AValue <= static_cast<TdxExtended>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (AValue >= static_cast<TdxExtended>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(AValue);
  }
};
