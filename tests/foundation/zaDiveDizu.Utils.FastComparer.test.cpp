/*
 * Checks an equality test that picks its way of comparing from the storage of the type. The caller
 * owns the kind variable: it starts as Unknown, is set by the first comparison and is passed again
 * to later ones.
 */
#include "foundation/zaDiveDizu.Utils.FastComparer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

enum class TTestKind : uint16_t { A, B };

// The first call has to classify the type and the second runs with the kind already known, so both
// paths are covered. AValue and AOther must differ.
template <class T>
void ExpectComparison(T AValue, T AOther, TdxFastComparerType AKind) {
  TdxFastComparerType kind = TdxFastComparerType::Unknown;
  EXPECT_TRUE(TdxFastComparer<T>::IsValueEquals(kind, AValue, AValue));
  EXPECT_EQ(kind, AKind) << "classified on first use";
  EXPECT_FALSE(TdxFastComparer<T>::IsValueEquals(kind, AValue, AOther));
}

}  // namespace

// Classification goes by storage, not by the declared type: bool lands in Shortint and an enum
// over uint16_t in Smallint. A pointer is expected as Integer.
TEST(FastComparer, ClassifiesByStorageAndComparesEachKind) {
  int32_t x = 0;
  int32_t y = 0;
  ExpectComparison<bool>(true, false, TdxFastComparerType::Shortint);
  ExpectComparison<TTestKind>(TTestKind::A, TTestKind::B, TdxFastComparerType::Smallint);
  ExpectComparison<int32_t>(7, 8, TdxFastComparerType::Integer);
  ExpectComparison<int64_t>(1LL << 40, 1, TdxFastComparerType::Int64);
  ExpectComparison<int32_t*>(&x, &y, TdxFastComparerType::Integer);
  ExpectComparison<float>(10.5f, 10.0f, TdxFastComparerType::Single);
  ExpectComparison<double>(0.1, 0.2, TdxFastComparerType::Double);
}

TEST(FastComparer, ANaNEqualsNothing) {
  TdxFastComparerType kind = TdxFastComparerType::Unknown;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Both arguments hold the same bits, so a bytewise comparison would call them equal. The zeros
  // below are the reverse case: their sign bits differ, yet they are equal as floats.
  EXPECT_FALSE(TdxFastComparer<float>::IsValueEquals(kind, nan, nan));
  EXPECT_TRUE(TdxFastComparer<float>::IsValueEquals(kind, 0.0f, -0.0f));
}
