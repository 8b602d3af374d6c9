/*
 * Checks that a handler stays registered exactly as long as its subscription, including when
 * subscriptions change during a raise or outlast the event.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRunInOrderWhileTheirSubscriptionsLive) {
  Event<const std::string&> event;
  std::vector<std::string> calls;
  auto first = event.Add([&](const std::string& s) { calls.push_back("first " + s); });
  std::optional<Event<const std::string&>::Subscription> second =
      event.Add([&](const std::string& s) { calls.push_back("second " + s); });
  event.Invoke("a");
  second.reset();
  event.Invoke("b");
  // Moving hands the registration over without adding another, so "c" is recorded once and only
  // resetting the new holder ends it.
  auto moved = std::move(first);
  event.Invoke("c");
  moved.Reset();
  event.Invoke("d");
  EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second a", "first b", "first c"}));
  EXPECT_EQ(event.size(), 0u);
}

TEST(Event, RemovalDuringARaiseSkipsTheRemovedAndAdditionsWaitForTheNextRaise) {
  Event<> event;
  std::vector<int> calls;
  Event<>::Subscription second;
  Event<>::Subscription late;
  auto first = event.Add([&] {
    calls.push_back(1);
    // Runs before the second handler's turn in the first raise, so 2 is never recorded.
    second.Reset();
    // Added during raise one, this handler first runs in raise two, giving 1, then 1, 3.
    if (!late.active()) late = event.Add([&] { calls.push_back(3); });
  });
  second = event.Add([&] { calls.push_back(2); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
  Event<>::Subscription kept;
  {
    Event<> event;
    kept = event.Add([] {});
    EXPECT_TRUE(kept.active());
  }
  EXPECT_FALSE(kept.active());
  // Resetting after the event is gone must do no harm.
  kept.Reset();
}

}  // namespace
