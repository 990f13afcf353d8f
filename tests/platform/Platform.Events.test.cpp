/*
 * Checks auto-reset and manual-reset events, alone and in waits for any of several. Events are
 * built on a monitor, and those waited on together must share it. Most checks wait with a timeout
 * of 0, which polls the state without blocking.
 */
#include "platform/Platform.Events.h"

#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(PlatformEvents, AnAutoResetEventReleasesOneWaitAndTurnsUnsignalled) {
  TdxEventMonitor monitor;
  TdxAutoResetEvent event(monitor, true);
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.IsSet());
  EXPECT_FALSE(event.Wait(0));
}

TEST(PlatformEvents, AManualResetEventStaysSignalledUntilReset) {
  TdxEventMonitor monitor;
  TdxManualResetEvent event(monitor, false);
  EXPECT_FALSE(event.Wait(0));
  event.Set();
  EXPECT_TRUE(event.Wait(0));
  EXPECT_TRUE(event.Wait(0));
  event.Reset();
  EXPECT_FALSE(event.IsSet());
}

TEST(PlatformEvents, WaitForAnyAnswersTheLowestSignalledIndex) {
  TdxEventMonitor monitor;
  TdxManualResetEvent a(monitor, false), b(monitor, false), c(monitor, false);
  EXPECT_EQ(WaitForAnyEvent({&a, &b, &c}, 0), WaitTimeout);
  c.Set();
  b.Set();
  // Although c was set first, b answers: the position in the list decides, not the order of
  // setting.
  EXPECT_EQ(WaitForAnyEvent({&a, &b, &c}, 0), 1);
  a.Set();
  EXPECT_EQ(WaitForAnyEvent({&a, &b, &c}, 0), 0);
}

TEST(PlatformEvents, WaitForAnyConsumesOnlyTheAutoResetEventItAnswers) {
  TdxEventMonitor monitor;
  TdxAutoResetEvent token(monitor, true);
  TdxManualResetEvent shutdown(monitor, true);
  EXPECT_EQ(WaitForAnyEvent({&token, &shutdown}, 0), 0);
  EXPECT_FALSE(token.IsSet());
  // The first wait used up the token, so the same list now answers the next signalled event.
  EXPECT_EQ(WaitForAnyEvent({&token, &shutdown}, 0), 1);
  EXPECT_TRUE(shutdown.IsSet());
}

TEST(PlatformEvents, AWaitWakesWhenAnotherThreadSetsTheEvent) {
  TdxEventMonitor monitor;
  TdxAutoResetEvent event(monitor, false);
  std::thread setter([&] { event.Set(); });
  // Either thread may come first: an event set before the wait stays signalled until the wait
  // takes it.
  EXPECT_TRUE(event.Wait());
  setter.join();
}

TEST(PlatformEvents, EventsOfDifferentMonitorsCannotBeWaitedOnTogether) {
  TdxEventMonitor first, second;
  TdxManualResetEvent a(first, true), b(second, true);
  EXPECT_THROW(WaitForAnyEvent({&a, &b}, 0), EPlatformArgument);
}

}  // namespace
