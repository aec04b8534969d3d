/*
 * Checks the order in which an event calls its listeners and what happens when the list changes,
 * between invokes or in the middle of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenEvent.h"

using namespace Platform::Tween;

namespace {

TEST(TweenEventTest, ListenersRunInOrderUntilRemoved) {
    TweenEvent event;
    std::vector<std::string> log;
    event.AddListener([&] { log.push_back("a"); });
    int b = event.AddListener([&] { log.push_back("b"); });
    event.Invoke();
    event.RemoveListener(b);
    // Removing the same id twice must do no harm.
    event.RemoveListener(b);
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(TweenEventTest, ChangesDuringAnInvokeApplyToItsRemainingListenersAndTheNextInvoke) {
    TweenEvent event;
    std::vector<std::string> log;
    // Declared before the first listener, which reads it by reference when the event fires; by
    // then it holds the second listener's id.
    int second = 0;
    event.AddListener([&] {
        log.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { log.push_back("added"); });
    });
    second = event.AddListener([&] { log.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "removed before its turn; the newcomer waits";
    log.clear();
    // The first listener runs again: its removal now finds nothing, and it adds another newcomer.
    // Only the one added during the previous invoke logs.
    event.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"})) << "the one added just now waits again";
}

}  // namespace
