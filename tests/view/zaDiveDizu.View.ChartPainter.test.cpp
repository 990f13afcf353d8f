// The value axis steps and the number formats of chart labels.
#include "view/zaDiveDizu.View.ChartPainter.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

// The axis takes in zero even when the data stay clear of it: 2.2..14.3 starts at 0 and -40..-10
// ends at 0. Expanding 0..100 with at most 10 steps gives 0..120 by 20, because one more step of
// 10 would be the eleventh. A range of 0..0 still yields a usable axis, 0..1 by 0.2.
TEST(ChartValueAxisScale, StepsAreOneTwoOrFiveTimesAPowerOfTenFromZeroWithRoomAboveTheHighestValue) {
  const struct {
    double Low, High;
    int MaxSteps;
    bool Expand;
    TdxChartAxisScale Scale;
  } cases[] = {
      {0, 5, 8, false, {0, 5, 1}},
      {0, 5, 8, true, {0, 6, 1}},
      {2.2, 14.3, 8, true, {0, 16, 2}},
      {0, 100, 10, false, {0, 100, 10}},
      {0, 100, 10, true, {0, 120, 20}},
      {-3, 7, 8, true, {-4, 8, 2}},
      {0.2, 0.9, 8, false, {0, 1, 0.2}},
      {0, 0, 5, false, {0, 1, 0.2}},
      {-40, -10, 8, true, {-50, 0, 10}},
      {1200, 4800, 8, false, {0, 5000, 1000}},
      {0.001, 0.0042, 8, false, {0, 0.005, 0.001}},
  };
  for (const auto& c : cases) {
    const TdxChartAxisScale scale = ChartValueAxisScale(c.Low, c.High, c.MaxSteps, c.Expand);
    const std::string name = std::to_string(c.Low) + ".." + std::to_string(c.High) + (c.Expand ? " expanded" : "");
    EXPECT_DOUBLE_EQ(scale.Min, c.Scale.Min) << name;
    EXPECT_DOUBLE_EQ(scale.Max, c.Scale.Max) << name;
    EXPECT_DOUBLE_EQ(scale.Step, c.Scale.Step) << name;
  }
}

TEST(ChartValueFormat, FollowsDecimalsPercentThousandsAndDatesOfTheFormat) {
  const struct {
    double Value;
    std::string_view Format;
    std::u16string_view Text;
  } cases[] = {
      {4.5999999999999996, "General", u"4.6"},
      {-2, "General", u"-2"},
      {0.25, "0%", u"25%"},
      {0.125, "0.0%", u"12.5%"},
      {1234.5, "#,##0.00", u"1,234.50"},
      {1234567, "#,##0", u"1,234,567"},
      {3, "0.0", u"3.0"},
      {1e-7, "General", u"0.0000001"},
      {37261, "m/d/yyyy", u"1/5/2002"},
      {37261, "[$-409]mmm\\-yy;@", u"Jan-02"},
      {37261.5, "d \"of\" mmmm h:mm", u"5 of January 12:00"},
      {-1e9, "m/d/yyyy", u"-1000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatChartValue(c.Value, c.Format), c.Text) << c.Value << " " << c.Format;
}

}  // namespace
}  // namespace velmo::test
