// Event<Args...>: order, handles, and changes made while a dispatch runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {
namespace {

// Checks how Event treats its listeners by letting them append to a log or raise a counter and
// comparing the result. Subscribe returns a handle for Unsubscribe, while Connect returns an
// object that leaves when it is destroyed. The later tests change the list, dispatch again or
// destroy the event from inside a listener, and the running dispatch must still finish
// predictably.
TEST(Events, ListenersRunInSubscriptionOrderAndLeaveByHandle) {
    Event<int> e;
    std::vector<std::string> calls;
    EventHandle a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Invoke(1);
    e.Unsubscribe(a);
    e.Unsubscribe(a);  // twice is harmless
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Events, AnEventWithoutListenersDoesNothing) {
    Event<> e;
    EXPECT_FALSE(e.HasListeners());
    e.Invoke();
    EXPECT_FALSE(e.HasListeners());
}

TEST(Events, ChangesDuringADispatch) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared before the listeners, which capture them by reference and read them only during
    // Invoke, when both have been assigned.
    EventHandle self{}, later{};
    // 1: removes itself; 2: removes 4 before it runs and adds 5; 3: plain; 4: never runs now.
    self = e.Subscribe([&] {
        calls.push_back("1");
        e.Unsubscribe(self);
    });
    e.Subscribe([&] {
        calls.push_back("2");
        e.Unsubscribe(later);
        e.Subscribe([&] { calls.push_back("5"); });
    });
    e.Subscribe([&] { calls.push_back("3"); });
    later = e.Subscribe([&] { calls.push_back("4"); });

    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3"})) << "an added listener waits for the next dispatch";
    calls.clear();
    e.Invoke();
    // Listener 2 subscribes another 5 in this dispatch too, but that one waits again, so 5 appears
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"2", "3", "5"}));
}

TEST(Events, ANestedDispatchSeesTheSameRules) {
    Event<int> e;
    std::vector<int> calls;
    e.Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth == 0) e.Invoke(1);
    });
    e.Subscribe([&](int depth) { calls.push_back(10 + depth); });
    e.Invoke(0);
    // The nested dispatch runs to its end, logging 1 and 11, before the outer one reaches its
    // second listener and logs 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

TEST(Events, AListenerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // This destroys the event while its own Invoke is running. The counter lives outside the
    // owner, so the second listener can still use it.
    owner->changed.Subscribe([&] { owner.reset(); });
    owner->changed.Subscribe([&] { ++after; });
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1) << "the dispatch finishes on the state it started with";
}

TEST(Events, AScopedConnectionLeavesWhenItGoesAwayEvenAfterItsEvent) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    {
        ScopedConnection c = e->Connect([&] { ++calls; });
        e->Invoke();
    }
    // The connection left at the closing brace, so the count stays at 1.
    e->Invoke();
    EXPECT_EQ(calls, 1);
    ScopedConnection outlives = e->Connect([&] { ++calls; });
    e.reset();
    outlives.Disconnect();  // its event is gone: nothing happens
    SUCCEED();
}

}  // namespace
}  // namespace engine
