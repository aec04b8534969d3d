/*
 * Checks ReactiveProperty as a stream of its own value: a subscriber gets the current value at
 * once, then each change. The tests subscribe, set values and compare the log, where the first
 * entry comes from subscribing. Two of them set the property again from inside a handler, since
 * the order in which nested changes reach subscribers is the hardest rule to keep.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "tests/platform/reactive/Recorder.h"

using namespace Platform::Reactive;
using ReactiveTesting::Log;
using ReactiveTesting::Recorder;

namespace {

TEST(ReactivePropertyTest, PublishesOnlyChanges) {
    Recorder r;
    ReactiveProperty<int> property(1);
    r.Record<int>(property);
    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    property.SetValue(1);
    EXPECT_EQ(r.log, (Log{"1", "2", "1"}));
    EXPECT_EQ(property.Value(), 1);
}

TEST(ReactivePropertyTest, HandsTheCurrentValueToEachNewSubscriber) {
    Recorder r;
    ReactiveProperty<std::string> property;
    // The property starts with a default-constructed string, so the first entry is the bare
    // prefix.
    r.Record<std::string>(property, "a:");
    property.SetValue("x");
    r.Record<std::string>(property, "b:");
    EXPECT_EQ(r.log, (Log{"a:", "a:x", "b:x"}));
}

TEST(ReactivePropertyTest, AValueSetByAnEarlierSubscriberIsWhatLaterOnesEndOn) {
    ReactiveProperty<int> volume(0);
    volume.Subscribe([&](int v) {
        if (v > 10) volume.SetValue(10);  // a clamp
    });
    Recorder label;
    label.Record<int>(volume);
    // The clamp is subscribed first, so it sees 50 first and sets 10 inside that call. The label
    // receives the nested 10, and the outer 50 must then be withheld from it, or it would end on a
    // value the property no longer has.
    volume.SetValue(50);
    EXPECT_EQ(volume.Value(), 10);
    EXPECT_EQ(label.log, (Log{"0", "10"})) << "the label never shows the stale 50 last";
}

TEST(ReactivePropertyTest, ForcedNotifyPublishesAnEqualValue) {
    Recorder r;
    ReactiveProperty<int> property(3);
    r.Record<int>(property);
    property.SetValueAndForceNotify(3);
    EXPECT_EQ(r.log, (Log{"3", "3"}));
}

TEST(ReactivePropertyTest, AChangeMadeWhileHandingOverTheValueFollowsIt) {
    Recorder r;
    ReactiveProperty<int> property(1);
    property.Subscribe([&](int v) {
        r.log.push_back(std::to_string(v));
        // This runs while Subscribe is still handing over the 1, so the new subscription must
        // already be able to receive the 2.
        if (v == 1) property.SetValue(2);
    });
    EXPECT_EQ(r.log, (Log{"1", "2"}));
}

TEST(ReactivePropertyTest, ReadOnlyViewFollowsTheProperty) {
    Recorder r;
    ReactiveProperty<int> property(1);
    ReadOnlyReactiveProperty<int> view = property;
    r.Record<int>(view);
    property.SetValue(5);
    EXPECT_EQ(view.Value(), 5);
    EXPECT_EQ(r.log, (Log{"1", "5"}));
}

TEST(ReactivePropertyTest, DisposingEndsTheSubscription) {
    Recorder r;
    ReactiveProperty<int> property(1);
    auto subscription = r.Record<int>(property.Select([](int v) { return v * 2; }));
    subscription->Dispose();
    // Without the Dispose this would log "4"; the "2" in the log is the doubled starting value.
    property.SetValue(2);
    EXPECT_EQ(r.log, (Log{"2"}));
}

}  // namespace
