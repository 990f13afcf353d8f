#pragma once

#include <cstdint>

// -1, 0 or 1: the order of the engine's sorted integer lists.
constexpr int32_t CompareInteger(int32_t A, int32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

#include <cstring>
#include <type_traits>

// How two modifier values compare: integers, enumerations and references by their raw
// bits, floating values as numbers (a NaN equals nothing).
enum class TdxFastComparerType : uint8_t { Unknown, Shortint, Smallint, Integer, Int64, Single, Double, Extended, Currency };

template <class T>
class TdxFastComparer {
public:
  // Classifies T on the first use and keeps the kind in AComparerType.
  static bool IsValueEquals(TdxFastComparerType& AComparerType, const T& AValue1, const T& AValue2) {
    if (AComparerType == TdxFastComparerType::Unknown) AComparerType = Classify();
    switch (AComparerType) {
      case TdxFastComparerType::Single:
      case TdxFastComparerType::Double:
      case TdxFastComparerType::Extended:
        if constexpr (std::is_floating_point_v<T>) return AValue1 == AValue2;
        return false;
      case TdxFastComparerType::Unknown:
      case TdxFastComparerType::Currency:
        return false;
      default:
        return std::memcmp(&AValue1, &AValue2, sizeof(T)) == 0;
    }
  }

private:
  static constexpr TdxFastComparerType Classify() {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>,
                  "values of this type need their own comparison");
    if constexpr (std::is_floating_point_v<T>)
      return sizeof(T) == 4 ? TdxFastComparerType::Single
                            : (sizeof(T) == 8 ? TdxFastComparerType::Double : TdxFastComparerType::Extended);
    else if constexpr (std::is_pointer_v<T>)
      return TdxFastComparerType::Integer;
    else
      return sizeof(T) == 1 ? TdxFastComparerType::Shortint
                            : (sizeof(T) == 2 ? TdxFastComparerType::Smallint
                                              : (sizeof(T) == 4 ? TdxFastComparerType::Integer
                                                                : TdxFastComparerType::Int64));
  }
};
