/*
 * Checks how scroll bar adapters keep 64-bit values in step with a bar that holds scaled 32-bit
 * ones, using a recording bar. Values set on an adapter are checked against each other, multiplied
 * by a factor and pushed; raw values are divided by that factor on the way back. The horizontal
 * adapter pushes as soon as it is told to apply, while the vertical one marks its values as
 * pending until it is synchronised, a raw value is read or the bar scrolls. Activation subscribes
 * to the bar and takes over its values, so tests activate before setting their own.
 */
#include "view/zaDiveDizu.View.Core.ScrollBarAdapter.h"

#include "support/TestSupport.h"
#include "view/support/RecordingScrollBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using velmo::test::MessageOf;
using velmo::test::TRecordingScrollBar;

namespace {

struct TAdapterValues {
  int64_t Minimum;
  int64_t Maximum;
  int64_t LargeChange;
  int64_t Value;
};

// Sets all four inside one update, so they are validated together at the end. One by one, a value
// could be cut down to a maximum that is about to be replaced.
void SetValues(TdxScrollBarAdapter& AAdapter, const TAdapterValues& AValues) {
  AAdapter.BeginUpdate();
  AAdapter.SetMinimum(AValues.Minimum);
  AAdapter.SetMaximum(AValues.Maximum);
  AAdapter.SetLargeChange(AValues.LargeChange);
  AAdapter.SetValue(AValues.Value);
  AAdapter.EndUpdate();
}

// Both adapters drive the same FBar, so a push by one is seen by the other. FBar and FPlatform are
// declared first because the adapters are built from them.
class ScrollBarAdapterTest : public testing::Test {
protected:
  TRecordingScrollBar FBar;
  std::shared_ptr<TdxWinFormsScrollBarAdapter> FPlatform = std::make_shared<TdxWinFormsScrollBarAdapter>();
  TdxHorizontalScrollBarAdapter FHorizontal{&FBar, FPlatform};
  TdxVerticalScrollBarAdapter FVertical{&FBar, FPlatform};
};

TEST_F(ScrollBarAdapterTest, LargeMaximumsAreScaledIntoTheBarsRange) {
  struct TCase {
    int64_t Maximum;
    double Factor;
    int32_t RawMaximum;
  } cases[] = {
      {1000, 1.0, 1000},
      {32767, 1.0, 32767},
      {32768, 1.0 / (32768.0 / 32767 + 1), 16384},
      {100000, 1.0 / (100000.0 / 32767 + 1), 24680},
  };
  for (const TCase& c : cases) {
    SetValues(FHorizontal, {0, c.Maximum, 0, 0});
    FHorizontal.ApplyValuesToScrollBar();
    EXPECT_DOUBLE_EQ(FHorizontal.Factor(), c.Factor) << c.Maximum;
    EXPECT_EQ(FBar.Maximum, c.RawMaximum) << c.Maximum;
  }
  EXPECT_NEAR(TdxWinFormsScrollBarAdapter::CalculateFactor(100000), 0.2468, 0.0001);
}

TEST_F(ScrollBarAdapterTest, EveryValueIsPushedScaledAndARawValueComesBackUnscaled) {
  SetValues(FHorizontal, {0, 100000, 20000, 50000});
  FHorizontal.SetSmallChange(400);
  FHorizontal.SetEnabled(true);
  // Starts out opposite to the adapter, so the check below proves that the flag was pushed.
  FBar.Enabled = false;
  FHorizontal.ApplyValuesToScrollBar();
  const double factor = FHorizontal.Factor();
  EXPECT_EQ(FBar.LargeChange, std::lround(20000 * factor));
  EXPECT_EQ(FBar.SmallChange, std::lround(400 * factor));
  EXPECT_EQ(FBar.Value, std::lround(50000 * factor));
  EXPECT_TRUE(FBar.Enabled);
  // One update on the bar with no setter outside it: the bar never shows a mix of old and new
  // values.
  EXPECT_EQ(FBar.Updates, 1);
  EXPECT_EQ(FBar.SetsOutsideUpdate, 0);

  // The return value tells whether the bar changed, so the same raw value a second time gives
  // false. Unscaled, 1234 / 0.2468 is about 5000.
  EXPECT_TRUE(FHorizontal.SetRawScrollBarValue(1234));
  EXPECT_EQ(FBar.Value, 1234);
  EXPECT_EQ(FHorizontal.Value(), std::llround(1234 / factor));
  EXPECT_FALSE(FHorizontal.SetRawScrollBarValue(1234));
}

TEST_F(ScrollBarAdapterTest, TheSmallChangeNeverExceedsTheLargeChangeJustPushed) {
  SetValues(FHorizontal, {0, 999, 100, 0});
  FHorizontal.SetSmallChange(500);
  // The adapter's small change of 500 is limited to the large change of 100 on its way to the bar.
  FHorizontal.ApplyValuesToScrollBar();
  EXPECT_EQ(FBar.LargeChange, 100);
  EXPECT_EQ(FBar.SmallChange, 100);
}

TEST_F(ScrollBarAdapterTest, ValidationPullsTheValuesIntoTheirRange) {
  struct TCase {
    TAdapterValues Given;
    TAdapterValues Expected;
  } cases[] = {
      {{10, 5, 0, 0}, {10, 10, 0, 10}},          // maximum below minimum
      {{0, 99, 500, 0}, {0, 99, 100, 0}},        // large change beyond the range
      {{0, 999, 100, 5000}, {0, 999, 100, 900}},  // value beyond the last page
      {{10, 999, 100, -3}, {10, 999, 100, 10}},   // value below the minimum
      {{0, 999, 100, 450}, {0, 999, 100, 450}},
  };
  for (const TCase& c : cases) {
    TdxHorizontalScrollBarAdapter adapter(&FBar, FPlatform);
    SetValues(adapter, c.Given);
    EXPECT_EQ(adapter.Minimum(), c.Expected.Minimum);
    EXPECT_EQ(adapter.Maximum(), c.Expected.Maximum);
    EXPECT_EQ(adapter.LargeChange(), c.Expected.LargeChange);
    EXPECT_EQ(adapter.Value(), c.Expected.Value);
  }
}

TEST_F(ScrollBarAdapterTest, ValuesAreValidatedOnlyOutsideAnUpdate) {
  SetValues(FHorizontal, {0, 999, 100, 0});
  FHorizontal.BeginUpdate();
  // Inside an update 5000 stands although the maximum is still 999. When the update ends the
  // maximum is 9999 and the last value 9900, so 5000 is kept, while the 20000 set later is cut at
  // once.
  FHorizontal.SetValue(5000);
  EXPECT_EQ(FHorizontal.Value(), 5000);
  FHorizontal.SetMaximum(9999);
  FHorizontal.EndUpdate();
  EXPECT_EQ(FHorizontal.Value(), 5000);  // within the range as it is at the end
  FHorizontal.SetValue(20000);
  EXPECT_EQ(FHorizontal.Value(), 9900);
}

TEST_F(ScrollBarAdapterTest, ANegativeLargeChangeRaisesTheArgumentError) {
  EXPECT_EQ(MessageOf([&] { FHorizontal.SetLargeChange(-5); }), u"'-5' is not a valid value for 'LargeChange'");
  TdxVerticalScrollBarAdapter adapter(&FBar, FPlatform);
  adapter.BeginUpdate();
  adapter.SetLargeChange(-5);
  // Inside an update the error comes from EndUpdate, not from the setter. The lock has to be
  // released all the same, or the adapter would stay locked and stop validating.
  EXPECT_EQ(MessageOf([&] { adapter.EndUpdate(); }), u"'-5' is not a valid value for 'LargeChange'");
  EXPECT_FALSE(adapter.GetIsUpdateLocked());
}

TEST_F(ScrollBarAdapterTest, PageStepsStopAtTheEndsOfTheRawRange) {
  struct TCase {
    int32_t Value;
    int32_t PageUp;
    int32_t PageDown;
  } cases[] = {
      {0, 0, 100}, {50, 0, 150}, {450, 350, 550}, {850, 750, 900}, {900, 800, 900},
  };
  // Paging works on the bar's raw numbers, so they are set on the bar itself. From 850 a page down
  // would reach 950 and stops at 900, from 50 a page up stops at 0.
  FBar.Maximum = 999;
  FBar.LargeChange = 100;
  for (const TCase& c : cases) {
    FBar.Value = c.Value;
    EXPECT_EQ(FHorizontal.GetPageUpRawScrollBarValue(), c.PageUp) << c.Value;
    EXPECT_EQ(FHorizontal.GetPageDownRawScrollBarValue(), c.PageDown) << c.Value;
  }
}

TEST_F(ScrollBarAdapterTest, TheVerticalAdapterPushesOnlyWhenAskedToSynchronise) {
  FVertical.RefreshValuesFromScrollBar();
  EXPECT_TRUE(FVertical.GetSynchronized());
  SetValues(FVertical, {0, 999, 100, 300});
  FVertical.ApplyValuesToScrollBar();
  // Applying just marks the values as pending; the bar sees no update until EnsureSynchronized,
  // which returns true when it had something to push.
  EXPECT_FALSE(FVertical.GetSynchronized());
  EXPECT_EQ(FBar.Updates, 0);
  EXPECT_TRUE(FVertical.EnsureSynchronized());
  EXPECT_EQ(FBar.Updates, 1);
  EXPECT_EQ(FBar.Maximum, 999);
  EXPECT_EQ(FBar.Value, 300);
  EXPECT_FALSE(FVertical.EnsureSynchronized());
  EXPECT_EQ(FBar.Updates, 1);

  // Reading a raw value brings the bar up to date first.
  FVertical.SetValue(600);
  FVertical.ApplyValuesToScrollBar();
  EXPECT_EQ(FVertical.GetRawScrollBarValue(), 600);
  EXPECT_EQ(FBar.Updates, 2);
}

TEST_F(ScrollBarAdapterTest, TheHorizontalAdapterIsAlwaysSynchronisedAndPushesAtOnce) {
  SetValues(FHorizontal, {0, 999, 100, 300});
  FHorizontal.ApplyValuesToScrollBar();
  EXPECT_TRUE(FHorizontal.GetSynchronized());
  EXPECT_EQ(FBar.Updates, 1);
  EXPECT_EQ(FBar.Value, 300);
  EXPECT_FALSE(FHorizontal.EnsureSynchronized());
}

TEST_F(ScrollBarAdapterTest, PendingValuesThatWouldMoveTheThumbForwardWait) {
  struct TCase {
    // The thumb's place is value / (maximum - large change + 1), so 450 of 900 is 0.5. 950 of 1900
    // is the same place and is pushed; 1000 of 1900 is further on and waits.
    int32_t RawValue;  // of 0..999 with a large change of 100
    int64_t Value;     // of 0..1999 with a large change of 100
    bool Pushed;
  } cases[] = {
      {450, 950, true},    // 0.5 against 0.5
      {450, 1000, false},  // 0.5 against 0.526
      {450, 300, true},
      {0, 1, false},
      {0, 0, true},
  };
  for (const TCase& c : cases) {
    TRecordingScrollBar bar;
    bar.Maximum = 999;
    bar.LargeChange = 100;
    bar.Value = c.RawValue;
    TdxVerticalScrollBarAdapter adapter(&bar, FPlatform);
    SetValues(adapter, {0, 1999, 100, c.Value});
    adapter.ApplyValuesToScrollBar();
    EXPECT_EQ(adapter.SynchronizeScrollBarAvoidJump(), c.Pushed) << c.Value;
    // The maximum of 1999 is small enough for a factor of 1, so a pushed value reaches the bar
    // unchanged.
    EXPECT_EQ(bar.Value, c.Pushed ? c.Value : c.RawValue) << c.Value;
    EXPECT_EQ(adapter.GetSynchronized(), c.Pushed) << c.Value;
  }
  // Nothing pending, nothing to push.
  FVertical.RefreshValuesFromScrollBar();
  EXPECT_FALSE(FVertical.SynchronizeScrollBarAvoidJump());
}

TEST_F(ScrollBarAdapterTest, AScrollOfTheBarComesBackAsTheAdaptersScroll) {
  FBar.Maximum = 999;
  FBar.LargeChange = 100;
  FVertical.Activate();
  SetValues(FVertical, {0, 1999, 200, 400});
  FVertical.ApplyValuesToScrollBar();

  std::vector<TdxScrollEventType> types;
  void* sender = nullptr;
  int32_t maximumSeen = 0;
  FVertical.ScrollEvent().Add([&](void* ASender, TdxScrollEventArgs& AArgs) {
    sender = ASender;
    types.push_back(AArgs.Type());
    maximumSeen = FBar.Maximum;
    // The handler's change has to travel back to the bar, which is why the scroll to 700 ends at
    // 701.
    AArgs.SetNewValue(AArgs.NewValue() + 1);
  });
  EXPECT_EQ(FBar.UserScroll(TdxScrollEventType::ThumbTrack, 700), 701);
  EXPECT_EQ(types, std::vector<TdxScrollEventType>{TdxScrollEventType::ThumbTrack});
  // The sender is the bar, not the adapter. It arrives as a void pointer, so it is compared with
  // the bar's interface pointer, whose address may differ from that of the whole object.
  EXPECT_EQ(sender, static_cast<IdxOfficeScrollbar*>(&FBar));
  EXPECT_EQ(maximumSeen, 1999);  // pending values reached the bar before the scroll was passed on

  FVertical.Deactivate();
  EXPECT_EQ(FBar.Subscribers(), 0u);
  EXPECT_EQ(FBar.UserScroll(TdxScrollEventType::ThumbTrack, 700), 700);
  EXPECT_EQ(types.size(), 1u);
}

TEST_F(ScrollBarAdapterTest, AScrollReportedOnStaleValuesIsRebasedOntoThePushedOnes) {
  FBar.Maximum = 999;
  FBar.LargeChange = 100;
  FBar.SmallChange = 10;
  FBar.Value = 300;
  FVertical.Activate();
  SetValues(FVertical, {0, 99999, 20000, 30000});
  std::vector<TdxScrollEventArgs> scrolls;
  FVertical.ScrollEvent().Add([&](void*, TdxScrollEventArgs& AArgs) { scrolls.push_back(AArgs); });
  const double factor = TdxWinFormsScrollBarAdapter::CalculateFactor(99999);
  // The factor is about 0.2468, so 30000 becomes 7404, the large change 4936 and the small change
  // of 10, read from the bar on activation, 2.
  const int32_t value = static_cast<int32_t>(std::lround(30000 * factor));
  const int32_t largeChange = static_cast<int32_t>(std::lround(20000 * factor));
  const int32_t smallChange = static_cast<int32_t>(std::lround(10 * factor));
  const int32_t last = static_cast<int32_t>(std::lround(99999 * factor)) - largeChange;
  struct TCase {
    TdxScrollEventType Type;
    int32_t StaleNewValue;
    int32_t NewValue;
  } cases[] = {
      {TdxScrollEventType::SmallIncrement, 310, value + smallChange},
      {TdxScrollEventType::SmallDecrement, 290, value - smallChange},
      {TdxScrollEventType::LargeIncrement, 400, value + largeChange},
      {TdxScrollEventType::LargeDecrement, 200, value - largeChange},
      {TdxScrollEventType::First, 0, 0},
      {TdxScrollEventType::Last, 899, last},
      {TdxScrollEventType::ThumbTrack, 500, 500},
  };
  for (const TCase& c : cases) {
    // The previous case has synchronised the bar, so both lines are needed to make it stale again.
    FBar.Value = 300;
    FVertical.ApplyValuesToScrollBar();  // pending again, the bar back at its stale value
    scrolls.clear();
    EXPECT_EQ(FBar.UserScroll(c.Type, c.StaleNewValue), c.NewValue) << int(c.Type);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].OldValue(), value) << int(c.Type);
    EXPECT_EQ(scrolls[0].NewValue(), c.NewValue) << int(c.Type);
  }
  // A bar already up to date reports as it is.
  scrolls.clear();
  EXPECT_EQ(FBar.UserScroll(TdxScrollEventType::SmallIncrement, 1), 1);
  EXPECT_EQ(scrolls[0].OldValue(), value);
}

TEST_F(ScrollBarAdapterTest, ActivationReadsTheBarsValuesUnscaled) {
  FBar.Maximum = 24680;
  FBar.LargeChange = 300;
  FBar.SmallChange = 7;
  FBar.Value = 1000;
  FBar.Enabled = false;
  // Reading divides by the factor: with 0.5 a raw 24680 becomes 49360.
  FVertical.SetFactor(0.5);
  FVertical.Activate();
  FVertical.Activate();  // a second activation does not subscribe twice
  EXPECT_EQ(FBar.Subscribers(), 1u);
  EXPECT_EQ(FVertical.Maximum(), 49360);
  EXPECT_EQ(FVertical.LargeChange(), 600);
  EXPECT_EQ(FVertical.SmallChange(), 14);
  EXPECT_EQ(FVertical.Value(), 2000);
  EXPECT_FALSE(FVertical.Enabled());
  EXPECT_TRUE(FVertical.GetSynchronized());
}

TEST_F(ScrollBarAdapterTest, EmulatedScrollsAreTheBarsOwnStepsInTheAdaptersOrientation) {
  FBar.Minimum = 5;
  FBar.Maximum = 999;
  FBar.LargeChange = 100;
  FBar.SmallChange = 20;
  FBar.Value = 300;
  struct TCase {
    TdxScrollEventType Type;
    int32_t NewValue;
  } cases[] = {
      {TdxScrollEventType::First, 5},
      {TdxScrollEventType::Last, 899},
      {TdxScrollEventType::SmallDecrement, 280},
      {TdxScrollEventType::SmallIncrement, 320},
  };
  FVertical.RefreshValuesFromScrollBar();
  for (const TCase& c : cases) {
    const TdxScrollEventArgs args = FVertical.CreateEmulatedScrollEventArgs(c.Type);
    EXPECT_EQ(args.Type(), c.Type);
    EXPECT_EQ(args.NewValue(), c.NewValue);
    EXPECT_EQ(args.ScrollOrientation(), TdxScrollOrientation::VerticalScroll);
  }
  EXPECT_EQ(FHorizontal.CreateEmulatedScrollEventArgs(TdxScrollEventType::Last).ScrollOrientation(),
            TdxScrollOrientation::HorizontalScroll);
  // Paging and thumb movements have no emulated form and end in the internal error.
  for (TdxScrollEventType type :
       {TdxScrollEventType::EndScroll, TdxScrollEventType::LargeDecrement, TdxScrollEventType::LargeIncrement,
        TdxScrollEventType::ThumbPosition, TdxScrollEventType::ThumbTrack})
    EXPECT_EQ(MessageOf([&] { FVertical.CreateEmulatedScrollEventArgs(type); }), u"An internal error occurred");
}

TEST(ScrollBarAdapter, WithoutAWindowScrollBarTheValuesStayInTheAdapter) {
  TdxVerticalScrollBarAdapter adapter(nullptr, std::make_shared<TdxWinFormsScrollBarAdapter>());
  adapter.Activate();
  SetValues(adapter, {0, 999, 100, 300});
  adapter.ApplyValuesToScrollBar();
  // Synchronising still reports the pending values as handled. Raw access has nothing to work on,
  // so reading gives 0 and writing gives false without touching the adapter's own 300.
  EXPECT_TRUE(adapter.EnsureSynchronized());
  EXPECT_EQ(adapter.GetRawScrollBarValue(), 0);
  EXPECT_FALSE(adapter.SetRawScrollBarValue(5));
  EXPECT_EQ(adapter.Value(), 300);
  adapter.Deactivate();
}

}  // namespace
