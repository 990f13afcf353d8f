/*
 * Checks replacing and resetting resource texts in the shared repository, and the order and timing
 * of calls in a multicast event. Texts can be replaced only while a registration for their product
 * exists, so the tests hold one as a local object.
 */
#include "platform/Platform.MulticastEvent.h"
#include "platform/Platform.ResourceStrings.h"

#include <gtest/gtest.h>

namespace {

const TdxResourceString sTestGreeting{"sTestGreeting", u"Hello"};
const TdxResourceString* const GTable[] = {&sTestGreeting};

TEST(ResourceStrings, ReplacedTextTakesEffectAtOnceAndResets) {
  TdxResourceTableRegistration registration("TestProduct", GTable);
  auto& repository = TdxResourceStringsRepository::Instance();
  EXPECT_EQ(GetResString(sTestGreeting), u"Hello");
  EXPECT_TRUE(repository.SetText("TestProduct", "sTestGreeting", u"Ahoj"));
  EXPECT_EQ(GetResString(sTestGreeting), u"Ahoj");
  EXPECT_EQ(repository.Texts("TestProduct").at("sTestGreeting"), u"Ahoj");
  // A reset drops the replacements but leaves the table registered.
  repository.ResetTexts("TestProduct");
  EXPECT_EQ(GetResString(sTestGreeting), u"Hello");
}

TEST(ResourceStrings, UnknownNamesAndUnregisteredTablesAreRefused) {
  auto& repository = TdxResourceStringsRepository::Instance();
  // Nothing is registered under this name yet: the registration of the test above ended with its
  // scope.
  EXPECT_FALSE(repository.SetText("TestProduct", "sTestGreeting", u"Ahoj"));
  {
    TdxResourceTableRegistration registration("TestProduct", GTable);
    EXPECT_FALSE(repository.SetText("TestProduct", "sNoSuchText", u"x"));
    EXPECT_FALSE(repository.SetText("OtherProduct", "sTestGreeting", u"x"));
  }
  EXPECT_TRUE(repository.Texts("TestProduct").empty());
}

TEST(MulticastEvent, CallsSubscribersInOrderAndHonoursRemoval) {
  TdxMulticastEvent<int> event;
  std::vector<int> calls;
  event.Add([&](int AValue) { calls.push_back(AValue); });
  // Add returns the handle by which Remove finds this subscriber; the others keep their order.
  auto second = event.Add([&](int AValue) { calls.push_back(AValue * 10); });
  event.Add([&](int AValue) { calls.push_back(AValue * 100); });
  event.Invoke(1);
  event.Remove(second);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 2, 200}));
}

TEST(MulticastEvent, SubscriberAddedDuringRaiseWaitsForTheNextRaise) {
  TdxMulticastEvent<> event;
  int late = 0;
  // Each raise adds one more inner subscriber. The second raise runs the one added by the first,
  // while the one it adds itself waits, so late is 1 and not 2.
  event.Add([&] { event.Add([&] { ++late; }); });
  event.Invoke();
  EXPECT_EQ(late, 0);
  event.Invoke();
  EXPECT_EQ(late, 1);
}

}  // namespace
