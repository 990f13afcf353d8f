/*
 * Checks how a counter numbers log positions and how a named set of counters passes resets on to
 * its members. A new position takes the next number and a repeated one gets back the number it
 * has, so laying out the same text again does not count it twice.
 */
#include "layout/zaDiveDizu.LayoutEngine.Counters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TStep {
  enum TKind { Increment, ResetFrom } Kind;
  int32_t LogPosition;
  int32_t Expected;  // the value returned, or the last value after a partial reset
};

}  // namespace

TEST(Counter, NumbersPositionsOnceEachAndResumesAfterAPartialReset) {
  TdxCounter counter;
  EXPECT_EQ(counter.LastValue(), 0);
  counter.Reset();
  // After a partial reset the last value is the number the next new position takes: ResetFrom(15)
  // keeps 10 and drops 20 and 30, giving 2, which position 25 then gets.
  const std::vector<TStep> steps = {
      {TStep::Increment, 10, 1}, {TStep::Increment, 20, 2}, {TStep::Increment, 10, 1},
      {TStep::Increment, 30, 3}, {TStep::Increment, 20, 2}, {TStep::ResetFrom, 15, 2},
      {TStep::Increment, 25, 2}, {TStep::ResetFrom, 99, 3}, {TStep::ResetFrom, 0, 1},
      {TStep::Increment, 20, 1},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const TStep& step = steps[i];
    if (step.Kind == TStep::Increment) {
      EXPECT_EQ(counter.Increment(step.LogPosition), step.Expected) << i;
    } else {
      counter.ResetFrom(step.LogPosition);
      EXPECT_EQ(counter.LastValue(), step.Expected) << i;
    }
  }
}

TEST(Counter, APositionSeenOutOfOrderStaysFindable) {
  TdxCounter counter;
  counter.Reset();
  EXPECT_EQ(counter.Increment(50), 1);
  EXPECT_EQ(counter.Increment(5), 2);
  EXPECT_EQ(counter.Increment(50), 1);
  EXPECT_EQ(counter.Increment(5), 2);
  // Items are kept in order of position, not of numbering: 5 came second and holds number 2, yet
  // stands first.
  ASSERT_EQ(counter.Items().size(), 2u);
  EXPECT_EQ(counter.Items().front().FLogPosition, 5);
}

TEST(Counters, RegisterLookUpResetAndRemoveByName) {
  TdxCounters counters;
  EXPECT_EQ(counters.GetCounter(u"_counter_footnotes"), nullptr);
  TdxCounter* footnotes = counters.RegisterCounter(u"_counter_footnotes");
  TdxCounter* endnotes = counters.RegisterCounter(u"_counter_endnotes");
  EXPECT_EQ(counters.GetCounter(u"_counter_footnotes"), footnotes);
  counters.Reset();
  EXPECT_EQ(footnotes->Increment(3), 1);
  EXPECT_EQ(endnotes->Increment(3), 1);
  EXPECT_EQ(footnotes->Increment(8), 2);
  // Position 3 stays and 8 is dropped, so the next footnote would again be 2.
  counters.ResetFrom(4);
  EXPECT_EQ(footnotes->LastValue(), 2);
  counters.Reset();
  EXPECT_EQ(footnotes->Increment(8), 1);
  counters.UnregisterCounter(u"_counter_endnotes");
  // Removing a name that was not registered must leave the set usable.
  counters.UnregisterCounter(u"missing");
  EXPECT_EQ(counters.GetCounter(u"_counter_endnotes"), nullptr);
  counters.Clear();
  EXPECT_EQ(counters.GetCounter(u"_counter_footnotes"), nullptr);
}
