/*
 * Checks the value types for minimum and maximum content widths: bounds combine independently, and
 * "empty" means zeros.
 */
#include "foundation/zaDiveDizu.Utils.WidthsInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(WidthsContentInfo, MaxTakesEachBoundSeparately) {
  // max(100, 200) = 200 and max(500, 300) = 500, so the result equals neither argument.
  const TdxWidthsContentInfo result = TdxWidthsContentInfo::Max({100, 500}, {200, 300});
  EXPECT_EQ(result, TdxWidthsContentInfo(200, 500));
  EXPECT_NE(result, TdxWidthsContentInfo(200, 300));
  EXPECT_EQ(TdxWidthsContentInfo::Empty(), TdxWidthsContentInfo(0, 0));
}

TEST(WidthsInfo, KeepsWidthsAndMargins) {
  const TdxWidthsInfo info(10, 20, 30);
  EXPECT_EQ(info.MinWidth(), 10);
  EXPECT_EQ(info.MaxWidth(), 20);
  EXPECT_EQ(info.TotalHorizontalMargins(), 30);
  EXPECT_EQ(TdxWidthsInfo::Empty().TotalHorizontalMargins(), 0);
}

}  // namespace
